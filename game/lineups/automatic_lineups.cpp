#include "game/lineups/automatic_lineups.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/formats/text_form.h"
#include "common/storage/file_io.h"
#include "game/engine/season_rules.h"
#include "game/lineups/lineup_side.h"

namespace tvr {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxCandidates = 20;
constexpr int16_t kDesignatedHitter = 10;
constexpr size_t kLineupNameField = 20;

// The advice of a lineup file naming a player the club does not have.
constexpr const char* kReplaceTheStranger =
    "In DIVEVED, put a player of the club's roster in his place in the club's lineups (Lineups).";

std::optional<OpposingHand> HandOf(std::string_view throws) {
  const std::string hand = TrimBlanks(throws);
  if (hand == "L") return OpposingHand::Left;
  if (hand == "R") return OpposingHand::Right;
  return std::nullopt;
}

// The hand of the starter the side's batters face.
std::string OpposingThrows(GameState& s, Side side) { return Of(s, OtherSide(side), sides::PitcherThrows); }

int LineupSize(const Game& g) { return IsDesignatedHitterInUse(g) ? 9 : 8; }

bool IsDesignatedHitterLine(int16_t position) { return position == 0 || position == kDesignatedHitter; }

// Whether the club has the player a lineup file names: he is on its roster.
bool OnRoster(const Roster& roster, const std::string& code) {
  return std::any_of(roster.Hitters.begin(), roster.Hitters.end(),
                     [&code](const RosterRecord& r) { return TrimBlanks(r.BatterCode) == code; });
}

// ---- Card ratings against the opposing hand.

float Slugging(const HitterCard& card, OpposingHand hand) {
  return RatingTextValue(hand == OpposingHand::Right ? card.SluggingVsRight : card.SluggingVsLeft);
}
float OnBase(const HitterCard& card, OpposingHand hand) {
  return RatingTextValue(hand == OpposingHand::Right ? card.OnBaseVsRight : card.OnBaseVsLeft);
}
float AveragePlusSlugging(const HitterCard& card, OpposingHand hand) {
  return RatingTextValue(card.Average) + Slugging(card, hand);
}
float SpeedTerm(const HitterCard& card) {
  if (card.AutoStealRating >= 2) return 0.1f;
  if (card.AutoStealRating < 0) return -0.1f;
  return 0.0f;
}
// A grade outside A..D adds nothing.
float GradeTerm(const HitterCard& card) {
  struct Row {
    char grade;
    float term;
  };
  static constexpr Row kTerms[] = {{'A', 0.5f}, {'B', 0.25f}, {'C', -0.25f}, {'D', -0.15f}};
  const std::string grade = TrimBlanks(card.GradeLetter);
  for (const Row& row : kTerms)
    if (grade.size() == 1 && grade[0] == row.grade) return row.term;
  return 0.0f;
}

enum class Rating { AveragePlusSlugging, Slugging, OnBasePlusSpeed, OnBasePlusGrade };

float Rate(const HitterCard& card, OpposingHand hand, Rating rating) {
  switch (rating) {
    case Rating::AveragePlusSlugging:
      return AveragePlusSlugging(card, hand);
    case Rating::Slugging:
      return Slugging(card, hand);
    case Rating::OnBasePlusSpeed:
      return OnBase(card, hand) + SpeedTerm(card);
    case Rating::OnBasePlusGrade:
      return OnBase(card, hand) + GradeTerm(card);
  }
  return 0.0f;
}

// The highest rating, ties to the lowest index; excluded indexes are passed
// over. Ratings are indexed from 1.
int BestIndex(const std::vector<float>& ratings, const std::vector<int>& excluded) {
  int best = 0;
  for (int k = 1; k < static_cast<int>(ratings.size()); ++k) {
    if (std::find(excluded.begin(), excluded.end(), k) != excluded.end()) continue;
    if (best == 0 || ratings[k] > ratings[best]) best = k;
  }
  return best;
}

HitterCard ReadCard(const Game& g, std::string_view team, OpposingHand hand, std::string_view code) {
  return ReadHitterCardFile(HitterCardPath(g.seasonFolder, team, hand, TrimBlanks(code)));
}

// `LoadLineupSlotCard`: a lineup name may be one the roster does not know
// (it stays in the lineup for the start-up check to show); it has no card
// and rates 0. A card that is there but damaged is reported by name.
std::optional<HitterCard> ReadSlotCard(const Game& g, std::string_view team, OpposingHand hand, std::string_view name) {
  const std::string code = TrimBlanks(name);
  if (code.empty()) return std::nullopt;
  fs::path file;
  try {
    file = HitterCardPath(g.seasonFolder, team, hand, code);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  if (!FileExists(file)) return std::nullopt;
  return ReadHitterCardFile(file);
}

bool PlaysPosition(const RosterRecord& record, int16_t position) {
  if (position <= 0) return false;
  for (int k = 1; k <= 4; ++k)
    if (record.Positions[k] == position) return true;
  return false;
}

bool IsInLineup(GameState& s, Side side, const std::string& code) {
  const auto& lineup = Of(s, side, sides::Lineup);
  for (int slot = 1; slot <= 9; ++slot)
    if (TrimBlanks(lineup[slot]) == code) return true;
  return false;
}

// The working flags of one availability check.
struct AvailabilityCheck {
  bool lineupChanged = false;
  bool replacingInactivePlayer = false;
};

// `ChooseLineupReplacement`: the best suitable bench player takes the slot;
// nobody suitable leaves it as it is.
void ChooseLineupReplacement(Game& g, Side side, const std::vector<RosterRecord>& hitters, int slot,
                             AvailabilityCheck& check) {
  GameState& s = g.state;
  const std::string team = TrimBlanks(Of(s, side, sides::TeamName));
  const int16_t position = Of(s, side, sides::Positions)[slot];
  const std::optional<OpposingHand> hand = HandOf(OpposingThrows(s, side));

  struct Candidate {
    std::string code;
    std::optional<HitterCard> card;
  };
  // A left-handed batter with little time against left-handers sits.
  auto platoonAllows = [&](const std::optional<HitterCard>& card) {
    return !(card && hand == OpposingHand::Left && TrimBlanks(card->Bats) == "LEFT" && card->CardAtBats < 20);
  };
  auto cardOf = [&](const std::string& code) -> std::optional<HitterCard> {
    if (!hand) return std::nullopt;
    return ReadCard(g, team, *hand, code);
  };

  // Players of `status` on the active roster who fit the slot.
  std::vector<Candidate> candidates;
  auto gather = [&](int16_t status) {
    for (const RosterRecord& record : hitters) {
      if (static_cast<int>(candidates.size()) >= kMaxCandidates) break;
      const std::string code = TrimBlanks(record.BatterCode);
      if (code.empty() || IsInLineup(s, side, code)) continue;
      const bool fits =
          record.BatterStatus == status && record.ActiveRosterFlag == 1 &&
          (PlaysPosition(record, position) || (position == kDesignatedHitter && record.Positions[1] != 0));
      if (!fits) continue;
      std::optional<HitterCard> card = cardOf(code);
      if (!platoonAllows(card)) continue;
      candidates.push_back({code, std::move(card)});
    }
  };
  // A designated hitter should be available too. An empty designated
  // hitter's slot (a club without one in its lineup file, batting in a park
  // that uses him) has no player to keep, and a lineup short of a hitter
  // cannot start the game: when nobody available can take it, the best
  // active hitter who may only pinch-hit bats, failing him one who may not.
  gather(0);
  const bool emptyDesignatedHitter =
      position == kDesignatedHitter && TrimBlanks(Of(s, side, sides::Lineup)[slot]).empty();
  if (candidates.empty() && emptyDesignatedHitter) gather(2);
  if (candidates.empty() && emptyDesignatedHitter) gather(1);

  // An inactive player's slot may fall back on a player who is listed at the
  // position but not available, rather than stay with a man off the roster.
  if (candidates.empty() && check.replacingInactivePlayer) {
    for (const RosterRecord& record : hitters) {
      const std::string code = TrimBlanks(record.BatterCode);
      if (code.empty() || IsInLineup(s, side, code)) continue;
      if ((record.BatterStatus != 1 && record.BatterStatus != 2) || !PlaysPosition(record, position)) continue;
      std::optional<HitterCard> card = cardOf(code);
      if (!platoonAllows(card)) continue;
      candidates.push_back({code, std::move(card)});
      break;
    }
  }
  if (candidates.empty()) return;

  size_t chosen = 0;
  if (candidates.size() > 1) {
    std::vector<float> ratings(candidates.size() + 1, 0.0f);
    for (size_t k = 0; k < candidates.size(); ++k) {
      const auto& card = candidates[k].card;
      if (!card) continue;
      ratings[k + 1] =
          position == kDesignatedHitter ? AveragePlusSlugging(*card, *hand) : static_cast<float>(card->CardAtBats);
    }
    chosen = static_cast<size_t>(BestIndex(ratings, {}) - 1);
  }
  Of(s, side, sides::Lineup)[slot] = candidates[chosen].code;
  check.lineupChanged = true;
}

// One step of the reordering: the target slot and what it is chosen by.
struct ReorderStep {
  int target;
  bool onlyWhenChanged;
  Rating rating;
  std::vector<int> excluded;
};

const std::vector<ReorderStep>& ReorderSteps() {
  static const std::vector<ReorderStep> kSteps = {
      {3, true, Rating::AveragePlusSlugging, {}},       {4, true, Rating::Slugging, {3}},
      {1, true, Rating::OnBasePlusSpeed, {3, 4}},       {5, false, Rating::Slugging, {3, 4, 1}},
      {6, false, Rating::Slugging, {3, 4, 1, 5}},       {2, false, Rating::OnBasePlusGrade, {3, 4, 1, 5, 6}},
      {7, false, Rating::Slugging, {3, 4, 1, 5, 6, 2}}, {8, false, Rating::Slugging, {3, 4, 1, 5, 6, 2, 7}},
  };
  return kSteps;
}

}  // namespace

float RatingTextValue(std::string_view text) {
  // Leading blanks, a sign, digits with one point; whatever follows is
  // ignored, and no number at all is 0.
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double value = 0;
  double scale = 0;
  bool anyDigit = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      anyDigit = true;
      if (scale == 0) {
        value = value * 10 + (c - '0');
      } else {
        value += (c - '0') * scale;
        scale /= 10;
      }
    } else if (c == '.' && scale == 0) {
      scale = 0.1;
    } else {
      break;
    }
  }
  if (!anyDigit) return 0.0f;
  return static_cast<float>(negative ? -value : value);
}

void LoadLineupFile(Game& g, Side side) {
  GameState& s = g.state;
  const int size = LineupSize(g);
  auto& lineup = Of(s, side, sides::Lineup);
  auto& positions = Of(s, side, sides::Positions);
  const std::string team = TrimBlanks(Of(s, side, sides::TeamName));

  std::array<LineupFileLine, 10> lines;
  fs::path file;
  try {
    file = LineupFilePath(g.seasonFolder, team, TrimBlanks(OpposingThrows(s, side)));
    lines = ReadLineupFile(file);
  } catch (const std::exception& e) {
    const std::string problem =
        "The " + SideWords(side) + " lineup (" + team + ") cannot be read from its lineup file: " + e.what();
    if (IsQuickPlay(g)) throw LineupError(problem, side, kSaveTheLineups);
    for (int slot = 1; slot <= size; ++slot) {
      lineup[slot].clear();
      positions[slot] = 0;
    }
    g.screen.ShowMessageBox(problem, "TVR", GameScreen::MessageIcon::Exclamation);
    return;
  }

  for (int k = 1; k <= size; ++k) {
    s.LineupFileNames[k] = lines[k].Name;
    s.LineupFilePositions[k] = lines[k].Position;
  }
  // Without the designated hitter his line is passed over, whichever side's
  // file it is in and whether it says 0 or 10, so that no fielder is lost.
  // A player the club does not have leaves his slot empty, as an empty line
  // does, and is told: where a person is, the start-up's check then asks
  // for a player; in quick play the game cannot start.
  const std::shared_ptr<const Roster> roster = ReadSharedRoster(PlayerFileName(g.seasonFolder, team, TeamFile::Roster));
  std::string strangers;
  int slot = 1;
  for (int k = 1; k <= 9 && slot <= size; ++k) {
    if (size == 8 && IsDesignatedHitterLine(lines[k].Position)) continue;
    std::string name = TrimBlanks(lines[k].Name);
    if (!name.empty() && !OnRoster(*roster, name)) {
      strangers += (strangers.empty() ? "line " : "; line ") + std::to_string(k) + " names " + name +
                   ", who is not on the club's roster";
      name.clear();
    }
    lineup[slot] = name;
    positions[slot] = lines[k].Position == 0 ? kDesignatedHitter : lines[k].Position;
    ++slot;
  }
  for (; slot <= size; ++slot) {
    lineup[slot].clear();
    positions[slot] = 0;
  }
  if (!strangers.empty()) {
    const std::string problem = "The " + SideWords(side) + " lineup (" + team +
                                ") names a player the club does not have: " + DataFileError(file, strangers).what();
    if (IsQuickPlay(g)) throw LineupError(problem, side, kReplaceTheStranger);
    g.screen.ShowMessageBox(problem + ". " + kReplaceTheStranger, "TVR", GameScreen::MessageIcon::Exclamation);
  }

  if (s.ResumeMarker != 0) CheckLineupAvailability(g, side);
}

void CheckLineupPlayerFiles(Game& g) {
  for (Side side : {Side::Visitors, Side::Home}) {
    const std::string team = TrimBlanks(Of(g.state, side, sides::TeamName));
    const std::shared_ptr<const Roster> roster =
        ReadSharedRoster(PlayerFileName(g.seasonFolder, team, TeamFile::Roster));
    for (int slot = 1; slot <= 9; ++slot) {
      const std::string code = TrimBlanks(Of(g.state, side, sides::Lineup)[slot]);
      // A pitcher batting has his files read with the pitchers'.
      if (code.empty() || !OnRoster(*roster, code)) continue;
      try {
        ReadBattingRecord(PlayerFileName(g.seasonFolder, team, code, PlayerFile::Batting));
        for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
          CheckHitterCardFile(HitterCardPath(g.seasonFolder, team, hand, code));
      } catch (const DataFileError& e) {
        throw LineupError("The " + SideWords(side) + " lineup (" + team + ") names " + code +
                              ", whose files cannot be read: " + e.what(),
                          side, kReplaceTheStranger);
      }
    }
  }
}

void CheckLineupAvailability(Game& g, Side side) {
  GameState& s = g.state;
  AvailabilityCheck check;
  s.CurrentTeam = Of(s, side, sides::TeamName);
  const int size = LineupSize(g);
  auto& lineup = Of(s, side, sides::Lineup);
  const std::shared_ptr<const Roster> heldRoster =
      ReadSharedRoster(PlayerFileName(g.seasonFolder, Of(s, side, sides::TeamName), TeamFile::Roster));
  const Roster& roster = *heldRoster;

  // Each slot is judged once, by its own player's record: a replacement is
  // not judged again, so an inactive player never comes back into the slot
  // he was taken out of.
  for (int slot = 1; slot <= size; ++slot) {
    const std::string name = TrimBlanks(lineup[slot]);
    if (name.empty()) {
      ChooseLineupReplacement(g, side, roster.Hitters, slot, check);
    } else {
      for (const RosterRecord& record : roster.Hitters) {
        if (TrimBlanks(record.BatterCode) != name) continue;
        if (record.BatterStatus == 1 || record.BatterStatus == 2 || record.ActiveRosterFlag != 1) {
          if (record.ActiveRosterFlag != 1) check.replacingInactivePlayer = true;
          ChooseLineupReplacement(g, side, roster.Hitters, slot, check);
        }
        break;
      }
    }
    check.replacingInactivePlayer = false;
  }
  if (check.lineupChanged) ReorderAutomaticLineup(g, side);
}

void ReorderAutomaticLineup(Game& g, Side side) {
  GameState& s = g.state;
  const int size = LineupSize(g);
  auto& lineup = Of(s, side, sides::Lineup);
  const std::string team = TrimBlanks(Of(s, side, sides::TeamName));
  const std::optional<OpposingHand> hand = HandOf(OpposingThrows(s, side));

  // Slots 3, 4 and 1 are chosen again only when the check changed them.
  auto changed = [&](int slot) { return TrimBlanks(lineup[slot]) != TrimBlanks(s.LineupFileNames[slot]); };
  const bool changedSlot[10] = {false, changed(1), false, changed(3), changed(4)};

  for (const ReorderStep& step : ReorderSteps()) {
    if (step.onlyWhenChanged && !changedSlot[step.target]) continue;
    std::vector<float> ratings(size + 1, 0.0f);
    if (hand) {
      for (int slot = 1; slot <= size; ++slot)
        if (auto card = ReadSlotCard(g, team, *hand, lineup[slot])) ratings[slot] = Rate(*card, *hand, step.rating);
    }
    const int best = BestIndex(ratings, step.excluded);
    if (best != 0 && best != step.target) SwapLineupSlots(g, side, best, step.target);
  }
}

void SwapLineupSlots(Game& g, Side side, int a, int b) {
  GameState& s = g.state;
  auto& lineup = Of(s, side, sides::Lineup);
  auto& positions = Of(s, side, sides::Positions);
  std::string movedName = lineup[a];
  movedName.resize(kLineupNameField, ' ');
  const int16_t movedPosition = positions[a];
  lineup[a] = lineup[b];
  positions[a] = positions[b];
  lineup[b] = movedName;
  positions[b] = movedPosition;
}

}  // namespace tvr
