/*
 * Finds the fielder a play needs by his position in the lineup, reads his hitter card and takes
 * one rating from it. The public functions pick a side, bundle its lineup data with the opposing
 * pitcher's hand, and pass the bundle to a private reader. A range goes into FielderPosition[1], a
 * double-play rating is returned. Both readers take the ball's fielder from FielderPosition[0],
 * which must be set first, and both leave the card they read in the shared HitterCardBuffer.
 */
#include "game/engine/fielder_ratings.h"

#include <array>
#include <string>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/card_readers.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

constexpr int16_t kPivotManChart = 26;

// One side's fielders and the hand of the pitcher they face as batters.
struct Fielders {
  // The members are references, so a Fielders must not outlive the GameState it was made from, and
  // it shows later lineup changes.
  const std::array<int16_t, 11>& positions;
  const std::array<std::string, 10>& lineup;
  const std::string& team;
  const std::string& opposingThrows;
};

Fielders FieldersOf(const GameState& s, Side side) {
  return {Of(s, side, sides::Positions), Of(s, side, sides::Lineup), Of(s, side, sides::TeamName),
          Of(s, OtherSide(side), sides::PitcherThrows)};
}

// The lineup name at the first batting slot that plays this position.
std::optional<std::string> PlayerAt(const Fielders& side, int16_t position) {
  // Slots count from 1, so entry 0 is skipped. If two slots hold the same position, the earlier
  // one wins.
  for (int slot = 1; slot <= 9; ++slot)
    if (side.positions[slot] == position) return side.lineup[slot];
  return std::nullopt;
}

std::string ShownSurname(std::string_view lineupName) {
  const std::string trimmed = TrimBlanks(lineupName);
  // The first two characters are dropped, so "AWEIS" is shown as "EIS". A name of two characters
  // or fewer gives an empty text.
  return trimmed.size() > 2 ? trimmed.substr(2) : std::string();
}

// A line that is written with the play-by-play text switched off too.
void WriteForcedLine(Game& g, const std::string& line) {
  GameState& s = g.state;
  const bool textOn = s.AnnouncerTextOn;
  s.AnnouncerTextOn = true;
  g.screen.WriteAnnouncerLine(line);
  // Puts the person's own setting back, so forcing one line does not switch the text on for the
  // rest.
  s.AnnouncerTextOn = textOn;
}

// The player's card for the other team's pitcher's hand, into the buffer.
const HitterCard& ReadFielderCard(Game& g, const Fielders& side, const std::string& name) {
  const std::string throws = TrimBlanks(side.opposingThrows);
  // Only a leading L or l selects the left-hand card; a blank or any other text falls to the
  // right-hand one.
  const OpposingHand hand =
      !throws.empty() && (throws[0] == 'L' || throws[0] == 'l') ? OpposingHand::Left : OpposingHand::Right;
  g.state.CurrentBatterNameLength = FileStemLength(name);
  g.HitterCardBuffer = *SharedHitterCardOf(g.seasonFolder, TrimBlanks(side.team), hand, name);
  // The result refers to the shared buffer, so take what is needed from it before another card is
  // read.
  return g.HitterCardBuffer;
}

void ReadRange(Game& g, const Fielders& side, bool quiet) {
  GameState& s = g.state;
  const std::optional<std::string> name = PlayerAt(side, s.FielderPosition[0]);
  if (!name) return;
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(*name).size());
  if (!IsQuickPlay(g) && !quiet) WriteForcedLine(g, "CHECKING " + ShownSurname(*name) + " FOR RANGE PLAY");
  const HitterCard& card = ReadFielderCard(g, side, *name);
  int16_t range = card.RangeRating;
  // A second range of -1 means he has none. With ranges 2 and 4, a man listed first at short (6)
  // but playing second (4) gets 4; back at short he gets 2.
  if (HasSecondPositionRatings(g) && card.SecondRangeRating != -1) {
    // A player the roster lacks is taken to be at his first position.
    const int16_t secondRange = card.SecondRangeRating;
    const std::optional<RosterRecord> record = FindFieldingRosterRecord(g, *name);
    if (record && record->Positions[1] != s.FielderPosition[0]) range = secondRange;
  }
  s.FielderPosition[1] = range;
}

int16_t ReadPivotDpRating(Game& g, const Fielders& side) {
  GameState& s = g.state;
  const int16_t fielder = s.FielderPosition[0];
  // This comes before the search for a pivot man, so it holds even when no slot plays the other
  // middle position. A ball to first or third with a die of 1 goes on to the normal lookup.
  if (s.DecisionDieValue == 1 && (fielder == 4 || fielder == 6)) {
    if (!IsQuickPlay(g)) {
      ShowChart(g, kPivotManChart);
      WaitForEnterAndCloseChart(g);
    }
    // Tells this 0 apart from a card rating of 0. The other paths leave the flag untouched, so it
    // must be clear before the play.
    g.play.PivotManOutFlag = -1;
    return 0;
  }
  int16_t pivot = 0;
  if (fielder == 3 || fielder == 4) pivot = 6;
  if (fielder == 5 || fielder == 6) pivot = 4;
  if (pivot == 0) return 0;
  const std::optional<std::string> name = PlayerAt(side, pivot);
  if (!name) return 0;
  const int16_t rating = ReadFielderCard(g, side, *name).DoublePlayRating;
  if (IsQuickPlay(g)) return rating;
  WriteForcedLine(g, ShownSurname(*name) + " DP Rating is " + std::to_string(rating));
  return rating;
}

}  // namespace

void LoadFielderRange(Game& g, Side side, bool quiet) { ReadRange(g, FieldersOf(g.state, side), quiet); }
// The side is worked out at the call, so after a change of sides the other team's fielders are
// read.
void LoadFieldingSideFielderRange(Game& g, bool quiet) { LoadFielderRange(g, FieldingSide(g.state), quiet); }

int16_t LoadPivotDpRating(Game& g, Side side) { return ReadPivotDpRating(g, FieldersOf(g.state, side)); }
int16_t LoadFieldingSidePivotDpRating(Game& g) { return LoadPivotDpRating(g, FieldingSide(g.state)); }

std::optional<RosterRecord> FindFieldingRosterRecord(Game& g, std::string_view playerName) {
  const GameState& s = g.state;
  const std::string& team = Fielding(s, sides::TeamName);
  const std::filesystem::path roster = PlayerFileName(g.seasonFolder, team, TeamFile::Roster);
  const RosterCounts counts = ReadRosterCounts(roster);
  const std::string wanted = TrimBlanks(playerName);
  // Records are numbered from 1 and only the first Hitters of them are searched; a count of 0
  // finds nobody.
  for (int number = 1; number <= counts.Hitters; ++number) {
    RosterRecord record = ReadRosterRecord(roster, number);
    if (TrimBlanks(record.BatterCode) == wanted) return record;
  }
  return std::nullopt;
}

}  // namespace tvr
