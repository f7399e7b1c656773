// The late defensive replacement: taking the field for the 9th with a lead
// of one to three, the computer manager puts in at most one better fielder,
// looking at the middle of the field first.

#include <array>
#include <optional>
#include <stdexcept>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/card_readers.h"
#include "game/lineups/cm_lineup_changes.h"
#include "game/lineups/cm_pitcher_choice.h"
#include "game/manager/defense_steps.h"

namespace tvr {

namespace {

// Shortstop, second base, center field, left field, third base, right
// field, first base; the catcher and the pitcher stay.
constexpr std::array<int16_t, 7> kPositionsExamined = {6, 4, 8, 7, 5, 9, 3};

// Range rating 1 (best) .. 4 as points; other values count as they are.
constexpr std::array<int, 5> kRangePoints = {0, 20, 15, 10, 5};

std::optional<HitterCard> FielderCard(Game& g, const std::string& player) {
  const GameState& s = g.state;
  // The card against the hand of the pitcher the fielders face.
  const std::string hand = ToUpperAscii(TrimBlanks(Batting(s, sides::PitcherThrows)));
  try {
    return ReadHitterCardFile(HitterCardPath(g.seasonFolder, TrimBlanks(Fielding(s, sides::TeamName)),
                                             hand == "L" ? OpposingHand::Left : OpposingHand::Right,
                                             TrimBlanks(player)));
  } catch (const DataFileError&) {
    return std::nullopt;
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

// The value at a position; in the seasons with second ratings a player away
// from his first listed position is valued by them where his card has them.
std::optional<int> ValueAt(Game& g, const std::string& player, const RosterRecord* record, int16_t position) {
  const std::optional<HitterCard> card = FielderCard(g, player);
  if (!card) return std::nullopt;
  int range = card->RangeRating;
  int error = card->ErrorRating;
  if (HasSecondPositionRatings(g) && record && record->Positions[1] != position) {
    if (card->SecondRangeRating != -1) range = card->SecondRangeRating;
    if (card->SecondErrorRating != -1) error = card->SecondErrorRating;
  }
  return FieldingValue(range, error);
}

const RosterRecord* FindHitter(const Roster& roster, const std::string& player) {
  const std::string wanted = TrimBlanks(player);
  for (const RosterRecord& r : roster.Hitters)
    if (TrimBlanks(r.BatterCode) == wanted) return &r;
  return nullptr;
}

bool PlaysPosition(const RosterRecord& r, int16_t position) {
  for (int k = 1; k <= 4; ++k)
    if (r.Positions[k] == position) return true;
  return false;
}

}  // namespace

int FieldingValue(int range, int error) {
  const int points = range >= 1 && range <= 4 ? kRangePoints[range] : range;
  return points + error;
}

void DecideCmDefensiveReplacement(Game& g) {
  GameState& s = g.state;
  const Side side = FieldingSide(s);
  const std::shared_ptr<const Roster> heldRoster =
      ReadSharedRoster(PlayerFileName(g.seasonFolder, TrimBlanks(Of(s, side, sides::TeamName)), TeamFile::Roster));
  const Roster& roster = *heldRoster;
  for (int16_t position : kPositionsExamined) {
    s.FielderPosition[0] = position;
    const int slot = SlotOfPosition(s, side, position);
    // The side's queue fills this position right after: a replacement made
    // here would leave the game before a pitch.
    if (slot == 0 || IsPositionQueued(s, side, position)) continue;
    const std::string starter = Of(s, side, sides::Lineup)[slot];
    const std::optional<int> starterValue = ValueAt(g, starter, FindHitter(roster, starter), position);
    if (!starterValue) continue;
    for (const RosterRecord& r : roster.Hitters) {
      const std::string code = TrimBlanks(r.BatterCode);
      // The side's own queue: a player waiting to take the field stays put.
      if (code.empty() || r.ActiveRosterFlag == 0 || IsPlayerUsed(s, code) || IsQueued(s, side, code) ||
          !PlaysPosition(r, position))
        continue;
      const std::optional<int> value = ValueAt(g, code, &r, position);
      if (!value || *value <= *starterValue) continue;
      Of(s, side, sides::Lineup)[slot] = code;
      g.play.SlotsJustFilled |= static_cast<uint16_t>(1u << slot);
      // Listed with the substitutes of the box score and the score sheet,
      // so that his turns at bat are printed and named.
      if (AppendPlayerUsed(g, code)) RecordSubstitute(g, side, code, slot, position);
      if (!IsQuickPlay(g)) {
        // The notice blinks the position just changed (FielderPosition).
        g.screen.ShowDefensiveChangeNotice();
        g.screen.ShowDefensePanel();
      }
      return;
    }
  }
}

}  // namespace tvr
