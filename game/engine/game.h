#pragma once
// The context of GAME: every GAME function takes it as its first parameter
// (`Game& g`). It holds the game state, the two random streams, the screen,
// the folders, the database and the record buffers. Subsystems add their
// members here as they need them.

#include <cstdint>
#include <filesystem>

#include "common/card_files.h"
#include "common/weather_record.h"
#include "game/cards/ballpark_card.h"
#include "game/cards/flip_cards.h"
#include "common/game_state.h"
#include "common/random_source.h"
#include "game/cards/stat_recorders.h"
#include "game/engine/game_screen.h"

namespace tvr {

class Database;
class ProgramLauncher;

// Working values that live for one play only. Every play, base-running,
// error, narration and computer-manager routine keeps such values here, and
// the end of the plate appearance resets them all at once.
struct PerPlayValues {
  // A double play that makes the second and third outs is being narrated
  // (set by its narration before the out line, which then speaks its own).
  int16_t DoublePlayTurned = 0;

  // ---- Card-result routing and the pitcher's die.
  // The batter card's own result, as first looked up (the "BTR" alternatives
  // and the clutch chart dispatch it); UseSavedCardResult -1 while they do.
  std::string SavedCardResult;
  int16_t UseSavedCardResult = 0;
  std::string CurrentPlayCode;
  // -1 while the clutch-hit chart runs outside the plate appearance's roll.
  int16_t ClutchRollAnimated = 0;
  int16_t StarterGradeResult = 0;
  // Set only for the steal attempt that follows a strikeout on a hit and run.
  int16_t StealAfterStrikeout = 0;
  // What the flip-card cells of the hit say (kind of double or single, the
  // singles-advance entries that govern the runners).
  int16_t GroundHitFlag = 0;
  int16_t OffTheWallFlag = 0;
  int16_t InTheGapFlag = 0;
  int16_t LinerSingleFlag = 0;
  std::string SingleHitCode;
  std::string SinglesAdvanceR1;
  std::string SinglesAdvanceSpR1;
  std::string SinglesAdvanceSpR2;
};

struct Game {
  Game(RandomSource& rng, RandomSource& wording, GameScreen& screen) : rng(rng), wording(wording), screen(screen) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState state;

  // Every draw that can change a play.
  RandomSource& rng;
  // Draws that only choose wording or animate: showing a game never changes
  // its result.
  RandomSource& wording;

  GameScreen& screen;

  // The data root (the current folder of every program) and the season
  // folder that state.SeasonFolder names, resolved against it by start-up.
  std::filesystem::path dataRoot;
  std::filesystem::path seasonFolder;

  // TVR.db; it opens its connection on first use. Set by start-up.
  Database* database = nullptr;

  // The last card read by any card reader; a reader overwrites it whole.
  HitterCard HitterCardBuffer;
  PitcherCard PitcherCardBuffer;
  // Card at-bats of a player's two hitter cards, from the last team-card read.
  int16_t CardAtBatsTotal = 0;

  // ---- Engine rules: the undo marks of the current play (what its
  // recorders changed in the players' and teams' files).
  StatUndoFlags StatUndo;

  // ---- Card-result routing.
  // The hitting flip card drawn last.
  HittingFlipCard HittingCard;
  // The card files ReadCardResult read last, and the card cell that
  // CardResult was taken from ("" for a chart), so that a cell that gives no
  // play can be named.
  std::filesystem::path HitterCardFile;
  std::filesystem::path PitcherCardFile;
  std::filesystem::path CardResultFile;
  std::string CardResultCell;

  // ---- Lineups and the end of the game.
  // Starts DERIZOZ or DIVEVED when GAME hands over; none: the programs'
  // folder with the data root as current folder (TVR_NO_LAUNCH=1 starts
  // nothing). Tests put a recording launcher here.
  ProgramLauncher* launcher = nullptr;
  // Set when a hand-over has been done and GAME is to end (the end-of-game
  // window's "Stat Program" and the Exit Game window's two actions).
  bool ProgramEndRequested = false;
  // A club city the out lines could not find has been reported (once a run).
  bool CityLookupProblemReported = false;

  // ---- Start data: the home club's weather record and ballpark card.
  WeatherRecord Weather;
  ParkCardResults ParkCard;
  // The fielding flip card drawn last.
  FieldingFlipCard FieldingCard;

  // Values of the current play; EndPlateAppearance resets them all.
  PerPlayValues play;
};

// Quick play: no display, charts, sounds or waits.
inline bool IsQuickPlay(const Game& g) { return g.state.AnnouncerSpeed == 1; }

}  // namespace tvr
