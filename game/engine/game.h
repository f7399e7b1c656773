#pragma once
// The context of GAME: every GAME function takes it as its first parameter
// (`Game& g`). It holds the game state, the two random streams, the screen,
// the folders, the database and the record buffers. Subsystems add their
// members here as they need them.

#include <array>
#include <cstdint>
#include <filesystem>

#include "common/formats/card_files.h"
#include "common/formats/game_state.h"
#include "common/formats/weather_record.h"
#include "common/process/random_source.h"
#include "game/cards/ballpark_card.h"
#include "game/cards/flip_cards.h"
#include "game/engine/game_screen.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/timings.h"

namespace tvr {

class Database;
class PhraseLibrary;
class ProgramLauncher;

// Working values that live for one play only. Every play, base-running,
// error, narration and computer-manager routine keeps such values here, and
// the end of the plate appearance resets them all at once.
struct PerPlayValues {
  // A double play that makes the second and third outs is being narrated
  // (set by its narration before the out line, which then speaks its own).
  int16_t DoublePlayTurned = 0;

  // A person declined the computer manager's pitching change: no further
  // change is proposed in this plate appearance.
  bool PitchingChangeDeclined = false;

  // Bit n set: the fielding side's lineup slot n got a new fielder at this
  // half-inning's start (the queued and the late-inning replacements), who
  // is not to be taken out again by a double switch before a pitch.
  uint16_t SlotsJustFilled = 0;

  // -1 once the offense computer manager's pre-pitch steps ended with a
  // substitution: without the designated hitter the decision then goes
  // straight to the play chooser when the pitch restarts.
  int16_t CmPitcherPinchHitDone = 0;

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

  // ---- Base running: the outfield check of a single or a double (-1 on,
  // 0 off). Its arm-check flag is the saved item OutfieldArmChecked, the
  // range-check hit that skips the check is RangeCheckDone, and the codes and
  // Z markers come from the fielding flip card (RangeCheckCard,
  // FieldingFlipCard::OutfieldCheck).
  struct OutfieldCheckFlags {
    int16_t SingleCheck = 0;      // a single's outfield check is pending or under way
    int16_t DoubleCheck = 0;      // a double's outfield check started (and held it to a single)
    int16_t ArmCheckLowBand = 0;  // the arm check threw the batter out stretching
  };
  OutfieldCheckFlags OutfieldCheck;

  // ---- Hits: the hit dispatch, home runs, triples and doubles.
  // -1 from just before a range check of a hit runs (with
  // InfieldSingleRangePlay for an infield single under a range check).
  int16_t RangePlayActive = 0;
  int16_t InfieldSingleRangePlay = 0;
  // Home runs in a row ending with this one (the narration's back-to-back
  // line at 2).
  int16_t BackToBackCount = 0;
  // -1 once the gap chart of a double to center has been shown.
  int16_t GapChartUsed = 0;
  // The first letter of the result a ballpark-card die split picked for the
  // range check of this play (the second result's when the die lies in
  // neither range).
  std::string ParkSplitLetter;

  // ---- Ground balls and double plays.
  // -1 when the middle infielder takes the ball to second himself (the
  // double-play rating then counts 0 and the narration tells it so).
  int16_t PivotManOutFlag = 0;
  // -1 when a grounder's error check was moved to the pivot man.
  int16_t PivotManErrorFlag = 0;
  // -1 only during the hit error check of an infield single that a range
  // check chose.
  int16_t InfieldSingleErrorCheck = 0;

  // ---- Errors: what kind of throw the error decision judges (the error
  // checks raise the bunt, steal and dropped-throw flags around one decision;
  // the pickoff routine raises the pickoff flag for the plate appearance).
  struct ErrorCheckKindFlags {
    int16_t Bunt = 0;
    int16_t Steal = 0;
    int16_t DroppedThrow = 0;
    int16_t Pickoff = 0;
  };
  ErrorCheckKindFlags ErrorCheckKind;
  // The side in the field when ChargeFieldingError charged the play's error
  // (0 visitors, 1 home; -1 none): a third out later in the play changes
  // sides before the error is put on the scoreboard.
  int16_t ErrorChargedSide = -1;

  // ---- Flies, pop-ups, liners, foul pops and slow rollers.
  // 1 for a long fly, 0 for a deep fly: the tag-ups and the fly-ball error
  // narration go by it.
  int16_t LongFlyFlag = 0;
  // A slow roller with a runner on first as its play decided it, so that the
  // call tells the play that was made: 0 not decided (the call goes by the
  // runner's speed), 1 the out at first, 2 the force at second.
  int16_t SlowRollerForcePlay = 0;
};

struct Game {
  Game(RandomSource& rng, RandomSource& wording, GameScreen& screen) : rng(rng), wording(wording), screen(screen) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState state;
  // The program has already read the game-state file into `state` (GAME
  // reads it before the game to learn how to play it); start-up then does
  // not read it again.
  bool stateLoaded = false;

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
  // Set from the offense dispatch until the loop is back at a decision: a
  // game left for later in the meantime is put back to that decision.
  bool PlayUnderWay = false;
  // Set when GAME ends without having done all it was asked: the program it
  // hands over to could not be started, or a game to be deleted could not be
  // taken out of every file (each said). GAME then ends with exit status 1.
  bool EndsInFailure = false;
  // A club city the out lines could not find has been reported (once a run).
  bool CityLookupProblemReported = false;
  // The lists of fixed size found full and told, one bit a list (FixedList,
  // game/engine/full_lists.h); each is told once a run.
  unsigned FullListsReported = 0;
  // The announcer's phrase library; none: the one beside the running
  // program. Tests put another here.
  PhraseLibrary* phraseLibrary = nullptr;

  // ---- Start data: the home club's weather record and ballpark card.
  WeatherRecord Weather;
  ParkCardResults ParkCard;
  // The rare plays' wind shift: added to the wind effect of every later deep
  // fly (5 or -5 once the wind has turned). It lasts as long as GAME runs and
  // is not saved.
  int16_t WindShiftAdjustment = 0;
  // The fielding flip card drawn last.
  FieldingFlipCard FieldingCard;

  // Values of the current play; EndPlateAppearance resets them all.
  PerPlayValues play;

  // ---- Steals: working values of the steal attempt and of the automatic
  // steal check that outlive a play (never in the game-state file).
  struct StealValues {
    int16_t TargetBase = 0;         // 2, 3 or 4: the base the lead runner tries for
    bool ErrorHandled = false;      // a throwing error settled the attempt: no out follows
    bool NewRunner = false;         // the last automatic check found the runner in no signal slot
    bool CodeHasE = false;          // the last steal number read found "E" in the steal cell
    int16_t RunnerGrade = 0;        // the runner's SBF
    int16_t PitcherAdjustment = 0;  // the fielding pitcher's SBF
    std::string PitcherBalkRating;  // the fielding pitcher's BK, as read with his hold rating
  };
  StealValues steal;

  // ---- Inherited runners: how each run of the runs-charged tables was
  // charged, by fielding side (0 visitors, 1 home), pitcher row and run
  // number as the tables of the game state hold them: 1 earned, -1 unearned,
  // 0 not known (charged before GAME started again). A run moved to the
  // pitcher who faced the runner moves as it was charged: by the time it is
  // moved the third out may have emptied the unearned runners.
  std::array<std::array<std::array<int8_t, 19>, 13>, 2> RunsChargedEarned{};

  // Plays in this game where a range check changed what the cards made (an
  // out that fell in, a hit that was run down); read by the soak tests.
  int RangePlaysMade = 0;
};

// Quick play: no display, charts, sounds or waits.
inline bool IsQuickPlay(const Game& g) { return g.state.AnnouncerSpeed == kQuickPlaySpeed; }

// A game a person plays (the board and manual games), even one handed to
// quick play from the substitution menu: the person is there at its start.
inline bool IsPlayedByHand(const GameState& s) { return s.GameMode == 0 || s.GameMode == 1; }

}  // namespace tvr
