/*
 * Turns a club's roster and card files into rows of display text for choosing a substitute hitter,
 * reliever or pinch runner, plus a one-line summary of a single hitter. The three listers read the
 * roster first, pass over players who do not qualify, and only then open the files of those who
 * remain, so a broken card matters only when its player would be listed. A reader's exception is
 * not caught here and ends the call without a partial list. Cells are known by position alone, so
 * headings, rows and callers that pick cells by index must keep one order.
 */
#include "game/lineups/bench_listing.h"

#include <algorithm>
#include <cstdlib>

#include "common/formats/number_format.h"
#include "common/storage/file_io.h"

namespace tvr {
namespace {

// A batting record whose first position is this or lower is a pitcher's.
constexpr int16_t kPitcherOnly = 1;

// The seasons whose cards keep the batting average in the second field.
constexpr int kSecondAverageSeasons[] = {5, 6, 9, 10, 19, 20, 21, 22};

// The leading number of a card text; blank reads as 0.
double LeadingNumber(const std::string& text) { return std::strtod(TrimBlanks(text).c_str(), nullptr); }

// Rates of 1 or more do not fit the column and show as ".999".
std::string CappedText(const std::string& text) { return LeadingNumber(text) >= 1 ? ".999" : text; }
// Unlike CappedText, which hands back the card's own text, this writes the number anew: "1.2"
// gives ".999" in both, but a blank stays blank there and becomes ".000" here.
std::string CappedRate(const std::string& text) {
  const double value = LeadingNumber(text);
  return value >= 1 ? ".999" : FormatRate(value);
}

// For hitters only. Pitcher statuses use 0 and 1 the other way round, so ListBullpenRows maps them
// itself.
BenchAvailability AvailabilityOf(int16_t status) {
  switch (status) {
    case 0:
      return BenchAvailability::Available;
    case 1:
      return BenchAvailability::DoesNotPlay;
    case 2:
      return BenchAvailability::PinchHitOnly;
    default:
      return BenchAvailability::Unknown;
  }
}

// Looks through the half-open range first..last. The entries are trimmed here but the name is not,
// so callers pass one already trimmed; an empty range gives false.
bool InList(const std::string& name, const std::string* first, const std::string* last) {
  return std::any_of(first, last, [&](const std::string& entry) { return TrimBlanks(entry) == name; });
}

}  // namespace

// The length test keeps substr from throwing on an empty cell, where start position 1 lies past
// the end. "H-3:" gives "-3", and "H 2:" keeps its blank as " 2".
std::string PitcherRatingText(const std::string& cell) {
  const std::string value = cell.size() > 1 ? cell.substr(1, 2) : std::string();
  return TrimBlanks(value).empty() ? "4" : value;
}

// The array is built on the first call and lives until the program ends, so callers may hold the
// reference.
const std::array<std::string, kBenchColumns>& BenchHeadings() {
  static const std::array<std::string, kBenchColumns> kHeadings = {"Player", "B",   "POS", "RNG", "E",    "AB",
                                                                   "AVG",    "OBP", "SLG", "SP",  "B\\R", "SB\\R"};
  return kHeadings;
}

// The leading blank lets callers join several positions without a separator: 3 then 7 gives " 1B
// LF", and an unused 0 adds nothing.
std::string PositionText(int position) {
  static constexpr const char* kTexts[] = {"", " P", " C", " 1B", " 2B", " 3B", " SS", " LF", " CF", " RF", " DH"};
  return position >= 1 && position <= 10 ? kTexts[position] : "";
}

std::vector<BenchRow> ListBenchRows(const GameState& s, const std::filesystem::path& seasonFolder,
                                    const std::string& team, OpposingHand hand, bool includePitchers,
                                    const std::array<std::string, 10>* lineupToSkip) {
  const Roster roster = ReadRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster));
  // Names of used players start at element 1, so an array of n elements holds at most n - 1 of
  // them. The clamp keeps a bad count from running the search past the end.
  const int usedCount = std::clamp<int>(s.GamePlayersUsedCount, 0, static_cast<int>(s.GamePlayersUsed.size()) - 1);
  const bool secondAverage =
      std::ranges::find(kSecondAverageSeasons, s.LeagueSeasonCode) != std::end(kSecondAverageSeasons);
  const bool secondRatings = HasSecondPositionRatings(s.LeagueSeasonCode);
  std::vector<BenchRow> rows;
  for (const RosterRecord& r : roster.Hitters) {
    // The limit counts rows listed, not records looked at, so skipped players do not use it up.
    if (static_cast<int>(rows.size()) >= kBenchRowLimit) break;
    const std::string name = TrimBlanks(r.BatterCode);
    if (r.ActiveRosterFlag == 0) continue;
    // With a count of 3 this searches elements 1 to 3; with 0 the range is empty and nobody is
    // skipped.
    if (InList(name, s.GamePlayersUsed.data() + 1, s.GamePlayersUsed.data() + 1 + usedCount)) continue;
    // Slots 1 to 9 hold the batting order; data() + 10 is the end of the range and is not read.
    if (lineupToSkip && InList(name, lineupToSkip->data() + 1, lineupToSkip->data() + 10)) continue;
    // A pitcher's batting record names no position, or the pitcher's alone
    // as the demo rosters write it; either way he waits for Include Pitchers.
    if (!includePitchers && r.Positions[1] <= kPitcherOnly) continue;
    const HitterCard card = ReadHitterCardFile(HitterCardPath(seasonFolder, team, hand, name));
    std::string positions;
    for (int i = 1; i <= 4; ++i) positions += PositionText(r.Positions[i]);
    if (positions.empty()) positions = " P";
    // -1 marks a missing second rating, and only when both are missing is the pair dropped. With 2
    // and 9 first and 4 and -1 second, the cells read "2/4" and "9/-1".
    const bool twoRatings = secondRatings && !(card.SecondRangeRating == -1 && card.SecondErrorRating == -1);
    const bool vsRight = hand == OpposingHand::Right;
    BenchRow row;
    row.availability = AvailabilityOf(r.BatterStatus);
    // The order must match BenchHeadings. The printed lineups page also takes the name, bats
    // letter and positions from cells 0, 1 and 2.
    row.cells = {
        name,
        TrimBlanks(card.Bats).substr(0, 1),
        positions,
        std::to_string(card.RangeRating) + (twoRatings ? "/" + std::to_string(card.SecondRangeRating) : ""),
        std::to_string(card.ErrorRating) + (twoRatings ? "/" + std::to_string(card.SecondErrorRating) : ""),
        std::to_string(card.CardAtBats),
        CappedText(secondAverage ? card.SecondAverage : card.Average),
        CappedRate(vsRight ? card.OnBaseVsRight : card.OnBaseVsLeft),
        CappedRate(vsRight ? card.SluggingVsRight : card.SluggingVsLeft),
        std::to_string(vsRight ? card.GradeAdjustmentR : card.GradeAdjustmentOther),
        TrimBlanks(card.SpeedLetter),
        std::to_string(card.StealRating),
    };
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string LineupSlotTip(const GameState& s, const std::filesystem::path& seasonFolder, const std::string& team,
                          const std::string& player, OpposingHand hand) {
  const std::string name = TrimBlanks(player);
  // An empty slot returns before any file is read, so it cannot fail on a missing roster.
  if (name.empty()) return "";
  const Roster roster = ReadRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster));
  const auto record =
      std::ranges::find_if(roster.Hitters, [&](const RosterRecord& r) { return TrimBlanks(r.BatterCode) == name; });
  // Leaving here also avoids asking for the card of a player the roster does not have.
  if (record == roster.Hitters.end()) return "";
  const HitterCard card = ReadHitterCardFile(HitterCardPath(seasonFolder, team, hand, name));
  const bool secondAverage =
      std::ranges::find(kSecondAverageSeasons, s.LeagueSeasonCode) != std::end(kSecondAverageSeasons);
  const bool vsRight = hand == OpposingHand::Right;
  std::string positions;
  for (int i = 1; i <= 4; ++i) positions += PositionText(record->Positions[i]);
  if (positions.empty()) positions = " P";
  const std::string batsField = ToUpperAscii(TrimBlanks(card.Bats));
  // A blank stands in for an empty field, since batsField[0] would not be a letter; it then
  // matches none of the three cases below.
  const char b = batsField.empty() ? ' ' : batsField[0];
  const std::string bats = b == 'B' ? "B/Both" : b == 'R' ? "B/Right" : b == 'L' ? "B/Left" : "";
  // The positions bring their own leading blank, so two blanks follow the bats text, as in "B/Left
  // 1B LF AB 312".
  return bats + " " + positions + " AB " + std::to_string(card.CardAtBats) + " AVG " +
         CappedText(secondAverage ? card.SecondAverage : card.Average) + " OBP " +
         CappedRate(vsRight ? card.OnBaseVsRight : card.OnBaseVsLeft) + " SLG " +
         CappedRate(vsRight ? card.SluggingVsRight : card.SluggingVsLeft);
}

const std::array<std::string, kBullpenColumns>& BullpenHeadings() {
  static const std::array<std::string, kBullpenColumns> kHeadings = {"Pitcher", "Rest",  "T",   "TYPE", "GMS", "GS",
                                                                     "ERA",     "W-L-S", "HIT", "WALK", "HR"};
  return kHeadings;
}

// The same positions as PositionText without the leading blank, for places that show a single
// position.
std::string PositionAbbreviation(int position) {
  static constexpr const char* kTexts[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  return position >= 1 && position <= 10 ? kTexts[position] : "";
}

std::string ScheduledStarterTag(const GameState& s, const std::string& pitcher) {
  std::string name = TrimBlanks(pitcher);
  // Stored lineups name pitchers without the two-character prefix.
  const int code = s.LeagueSeasonCode;
  // The season code indexes the flags, so it is checked against their size first. Where the flag
  // is set, "T.THIRD" is looked up as "THIRD"; a name of two characters or fewer becomes empty and
  // gets no tag.
  if (code >= 1 && code < static_cast<int>(s.ActualLineupFlags.size()) && s.ActualLineupFlags[code])
    name = name.size() > 2 ? name.substr(2) : std::string();
  if (name.empty()) return "";
  // Rows 1 to 4 are tried in order and the first that names him wins.
  for (size_t row = 1; row <= 4; ++row) {
    const auto& [order, names] = s.SpareTextPairs[row];
    // The row's text may hold several names, so he is looked for anywhere in it: order "3" with
    // "X.OTHER T.THIRD" gives "(SS3)" for T.THIRD.
    if (names.find(name) != std::string::npos) return "(SS" + TrimBlanks(order) + ")";
  }
  return "";
}

std::vector<BullpenRow> ListBullpenRows(const GameState& s, const std::filesystem::path& seasonFolder,
                                        const std::string& team, OpposingHand hand, const std::string* pitcherToSkip) {
  const Roster roster = ReadRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster));
  const int usedCount = std::clamp<int>(s.GamePlayersUsedCount, 0, static_cast<int>(s.GamePlayersUsed.size()) - 1);
  std::vector<BullpenRow> rows;
  for (const RosterRecord& r : roster.Pitchers) {
    if (static_cast<int>(rows.size()) >= kBenchRowLimit) break;
    const std::string name = TrimBlanks(r.PitcherCode);
    // A record without a pitcher's name has no files to list him by.
    if (name.empty() || r.ActiveRosterFlag == 0) continue;
    if (InList(name, s.GamePlayersUsed.data() + 1, s.GamePlayersUsed.data() + 1 + usedCount)) continue;
    // The pointer may be null, which skips nobody; the name behind it is trimmed here, so a padded
    // one still matches.
    if (pitcherToSkip && TrimBlanks(*pitcherToSkip) == name) continue;
    // Only the games rested come from this record; the other figures are the card's. Both files
    // must be readable or the whole listing throws.
    const PitchingRecord record = ReadPitchingRecord(PlayerFileName(seasonFolder, team, name, PlayerFile::Pitching));
    const PitcherCard card = ReadPitcherCardFile(PitcherCardPath(seasonFolder, team, hand, name));
    // A pitcher may hold several roles, and they are joined in this fixed order: starter and
    // closer together give "ST CL". One without a role gets an empty cell.
    std::string roles;
    if (r.PST == 1) roles += "ST ";
    if (r.PLREL == 1) roles += "LR ";
    if (r.PMR == 1) roles += "MR ";
    if (r.PSMR == 1 || r.PSML == 1) roles += "SU ";
    if (r.PCR == 1) roles += "CL";  // the closer against left-handers is not shown
    BullpenRow row;
    row.availability = r.PitcherStatus == 1   ? BenchAvailability::Available
                       : r.PitcherStatus == 0 ? BenchAvailability::DoesNotPlay
                                              : BenchAvailability::Unknown;
    // The order must match BullpenHeadings. The rest cell keeps the blank after the number even
    // without a tag, so four games' rest reads "4 " or "4 (SS3)".
    row.cells = {
        name,
        std::to_string(record.GamesRested) + " " + ScheduledStarterTag(s, name),
        TrimBlanks(card.Throws).substr(0, 1),
        roles,
        std::to_string(card.Games),
        std::to_string(card.GamesStarted),
        card.Era,
        TrimBlanks(card.WonLost) + "-" + std::to_string(card.Saves),
        PitcherRatingText(card.HitColumn[0]),
        PitcherRatingText(card.WalkColumn[0]),
        std::to_string(card.HomeRunRating),
    };
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<RunnerRow> ListRunnerRows(const GameState& s, const std::filesystem::path& seasonFolder,
                                      const std::string& team, bool includePitchers) {
  const Roster roster = ReadRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster));
  const int hitters = static_cast<int>(roster.Hitters.size());
  // The pitchers' batter records are taken to be the last ones, as many as there are pitchers: 25
  // hitters with 10 pitchers leaves indexes 0 to 14 as position players. The floor of 0 covers a
  // roster with more pitchers than hitters.
  const int positionPlayers = std::max(0, hitters - static_cast<int>(roster.Pitchers.size()));
  const int usedCount = std::clamp<int>(s.GamePlayersUsedCount, 0, static_cast<int>(s.GamePlayersUsed.size()) - 1);
  std::vector<RunnerRow> rows;
  for (int i = 0; i < (includePitchers ? hitters : positionPlayers); ++i) {
    const RosterRecord& r = roster.Hitters[i];
    const std::string name = TrimBlanks(r.BatterCode);
    // Past this index the records are pitchers', which are listed without a look at the active
    // flag or the used players.
    if (i < positionPlayers) {
      if (r.ActiveRosterFlag == 0) continue;
      // Before the game starts the used list is ignored, so players already on it are still
      // offered.
      if (s.GameStarted == 1 && InList(name, s.GamePlayersUsed.data() + 1, s.GamePlayersUsed.data() + 1 + usedCount))
        continue;
    }
    // Unlike the bench and bullpen, this list has no row limit, so a card is read for each runner
    // that gets this far.
    const HitterCard card = ReadHitterCardFile(HitterCardPath(seasonFolder, team, OpposingHand::Right, name));
    rows.push_back(
        {name, TrimBlanks(card.SpeedLetter), std::to_string(card.StealRating), std::to_string(card.AutoStealRating)});
  }
  return rows;
}

}  // namespace tvr
