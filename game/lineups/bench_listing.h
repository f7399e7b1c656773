#pragma once
// The bench of a substitution window: the position players of a club who
// can still come into the game, in roster order, with the card figures a
// manager chooses by.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/game_state.h"
#include "common/formats/player_files.h"

namespace tvr {

inline constexpr int kBenchColumns = 12;
inline constexpr int kBenchRowLimit = 30;

// The row colour a batter status gives: 0 available, 1 does not play, 2
// pinch hitter only; any other status leaves the row as it is.
enum class BenchAvailability { Available, DoesNotPlay, PinchHitOnly, Unknown };

struct BenchRow {
  // "Player", "B", "POS", "RNG", "E", "AB", "AVG", "OBP", "SLG", "SP", "B\R", "SB\R".
  std::array<std::string, kBenchColumns> cells;
  BenchAvailability availability = BenchAvailability::Unknown;
};

// The headings of the bench grid's columns.
const std::array<std::string, kBenchColumns>& BenchHeadings();

// " P", " C", " 1B" ... " DH" for positions 1..10; "" otherwise.
std::string PositionText(int position);

// The club's bench: active players not yet in the game (nor in
// `lineupToSkip` when given), without the pitchers (first position 0 or 1)
// unless `includePitchers`, at most thirty. Figures from the card against
// `hand`. A roster or card that cannot be read throws DataFileError naming
// the file.
std::vector<BenchRow> ListBenchRows(const GameState& s, const std::filesystem::path& seasonFolder,
                                    const std::string& team, OpposingHand hand, bool includePitchers,
                                    const std::array<std::string, 10>* lineupToSkip = nullptr);

// The tip of a lineup slot's player in the Hitter Substitution window, from
// his card against `hand`: "B/Left  1B LF AB 312 AVG .285 OBP .350 SLG
// .470" (bats, his positions each after a blank, " P" for none, then the
// figures; a rate of 1 or more shows ".999"; an unknown bats letter leaves
// the bats text empty). Empty when the roster has no hitter of that name. A
// roster or card that cannot be read throws DataFileError naming the file.
std::string LineupSlotTip(const GameState& s, const std::filesystem::path& seasonFolder, const std::string& team,
                          const std::string& player, OpposingHand hand);

inline constexpr int kBullpenColumns = 11;

struct BullpenRow {
  // "Pitcher", "Rest", "T", "TYPE", "GMS", "GS", "ERA", "W-L-S", "HIT", "WALK", "HR".
  std::array<std::string, kBullpenColumns> cells;
  // Pitcher status 1 available, 0 does not play; any other leaves the row.
  BenchAvailability availability = BenchAvailability::Unknown;
};

// The HIT or WALK rating of a pitcher card column: characters 2 and 3 of
// its first cell as they stand (" 2", "-3"), "4" when they are blank.
std::string PitcherRatingText(const std::string& cell);

// The headings of the bullpen grid's columns.
const std::array<std::string, kBullpenColumns>& BullpenHeadings();

// "P", "C", "1B" ... "DH" for positions 1..10; "" otherwise.
std::string PositionAbbreviation(int position);

// "(SS2)" when the pitcher is due to start the second coming game, and so
// on for the four games ahead; "" when he is not due.
std::string ScheduledStarterTag(const GameState& s, const std::string& pitcher);

// The club's bullpen: active pitchers not yet in the game (nor
// `pitcherToSkip` when given), at most thirty, in roster order. Figures
// from the card against `hand`, the rest from his statistics file. A roster,
// card or statistics file that cannot be read throws DataFileError naming
// the file.
std::vector<BullpenRow> ListBullpenRows(const GameState& s, const std::filesystem::path& seasonFolder,
                                        const std::string& team, OpposingHand hand,
                                        const std::string* pitcherToSkip = nullptr);

// A row of the Runner Substitution window: "Runner", "BR", "SB", "SBF".
using RunnerRow = std::array<std::string, 4>;

// The club's possible pinch runners in roster order: the position players
// (the first hitters less the pitchers' batter records) who are active and,
// once the game has started, not yet in it; with `includePitchers` the
// pitchers' batter records too, unfiltered. Figures from the R card.
std::vector<RunnerRow> ListRunnerRows(const GameState& s, const std::filesystem::path& seasonFolder,
                                      const std::string& team, bool includePitchers);

}  // namespace tvr
