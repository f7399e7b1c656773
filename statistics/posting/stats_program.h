#pragma once
// DERIZOZ's program state: the season it works on and the hand-over of the
// last game, read once at start-up from activeDir and the season's
// game-state file, plus the pitchers of record and the discard flag. Every
// routine of DERIZOZ takes it explicitly; the season is never read again from
// activeDir, so another program rewriting that file cannot redirect a run.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/formats/game_state.h"
#include "common/formats/game_state_file.h"

namespace tvr::stats {

// Whether a routine may change the pitchers' counts, or only builds the
// pitchers-of-record texts (the box score page, its printing, the archive).
enum class StatsMode { Post, TextsOnly };

// The winner, loser and saver of the game with their record texts, such as
// "(W 12-7)". A value is only ever set by a decision; none is cleared.
struct PitchersOfRecord {
  std::string WinningPitcher;
  std::string WinningPitcherRecord;
  std::string LosingPitcher;
  std::string LosingPitcherRecord;
  std::string SavingPitcher;
  std::string SavingPitcherRecord;
};

struct StatsProgram {
  std::filesystem::path dataRoot;
  // The current season: its code (0 when none) and the folder as activeDir
  // names it; the season chooser may replace both.
  int16_t LeagueSeasonCode = 0;
  std::string SeasonFolder;
  // The hand-over of the last game (items by their names in GameState).
  GameState handOff;
  HandOverExtras extras;
  PitchersOfRecord pitchersOfRecord;
  // Set after an all-star game: its lines are thrown away, never posted.
  bool DiscardGameFlag = false;

  // The season folder inside the data root, or nothing when no season is
  // chosen or activeDir names a folder outside the data root.
  std::optional<std::filesystem::path> SeasonPath() const;
};

// Reads activeDir and the season's game-state file once. Whatever cannot be
// read keeps its start value (0, False, empty), so a missing hand-over means
// menu use; nothing is reported.
void ReadGameHandOff(StatsProgram& p);

// Both teams scored nothing: the commands that need a game answer "No Game Stats".
bool HasNoGame(const StatsProgram& p);

// The last five characters of either club name, upper-cased, read "STARS".
bool IsAllStarGame(const StatsProgram& p);

// The game being posted: the season's next game number less one.
int16_t PostingGameNumber(const StatsProgram& p);

}  // namespace tvr::stats
