#include "game/plays/rare_plays.h"

#include <array>
#include <string>

#include "common/formats/game_side.h"
#include "game/announcer/fly_narration.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"
#include "game/plays/dispatch.h"
#include "game/plays/fly_outs.h"
#include "game/plays/foul_pops.h"
#include "game/plays/grounders.h"
#include "game/plays/line_drives.h"
#include "game/plays/popups.h"
#include "game/plays/wild_plays.h"

namespace tvr {

namespace {

constexpr int16_t kRarePlayChart = 4;
constexpr int kMarkLeft = 149;
constexpr int kMarkWidth = 54;
constexpr int kMarkHeight = 18;

// The play families a first-roll row sets.
enum Family : unsigned {
  kNoFamily = 0,
  kGround = 1u << 0,
  kFly = 1u << 1,
  kPopUp = 1u << 2,
  kFoulPop = 1u << 3,
  kShortFly = 1u << 4,
};

enum class ErrorCheck { AsRolled, Always };

// A band of first rolls. A roll between `first` and `last` that two dice
// cannot make never comes.
struct FirstRollRow {
  int16_t first;
  int16_t last;
  int rowTop;
  unsigned families;
  int16_t fielder;   // 0: the fielder stays as he is
  const char* code;  // nullptr: PlayCode stays as it is
  ErrorCheck errorCheck;
  void (*play)(Game&);  // nullptr: the second roll
};

constexpr std::array<FirstRollRow, 14> kFirstRolls = {{
    {11, 16, 55, kNoFamily, 0, nullptr, ErrorCheck::AsRolled, nullptr},
    {21, 21, 73, kFly | kShortFly, 7, nullptr, ErrorCheck::AsRolled, ResolveFlyOutToLeft},
    {22, 22, 91, kFly | kShortFly, 8, nullptr, ErrorCheck::AsRolled, ResolveFlyOutToCenter},
    {23, 23, 109, kFly | kShortFly, 9, nullptr, ErrorCheck::AsRolled, ResolveFlyOutToRight},
    {24, 24, 127, kGround, 1, "HG1", ErrorCheck::Always, ResolveHardGrounderToPitcher},
    {25, 41, 145, kGround, 1, "HG1", ErrorCheck::AsRolled, ResolveHardGrounderToPitcher},
    {42, 45, 163, kGround, 1, "RG1", ErrorCheck::AsRolled, ResolveRoutineGrounderToPitcher},
    {46, 46, 181, kGround, 1, "SG1", ErrorCheck::Always, ResolveRarePlayRollerToPitcher},
    {51, 55, 199, kGround, 1, "SG1", ErrorCheck::AsRolled, ResolveRarePlayRollerToPitcher},
    {56, 62, 217, kNoFamily, 1, nullptr, ErrorCheck::AsRolled, ResolveRarePlayLineOutToPitcher},
    {63, 63, 235, kGround, 2, nullptr, ErrorCheck::AsRolled, ResolveRarePlayRollerToCatcher},
    {64, 64, 253, kPopUp, 2, nullptr, ErrorCheck::AsRolled, ResolvePopUpToCatcher},
    {65, 65, 271, kFoulPop, 7, nullptr, ErrorCheck::AsRolled, ResolveSkiedFoulDownLeftLine},
    {66, 66, 289, kFoulPop, 9, nullptr, ErrorCheck::AsRolled, ResolveSkiedFoulDownRightLine},
}};

const FirstRollRow& FirstRollRowOf(int16_t roll) {
  for (const FirstRollRow& row : kFirstRolls)
    if (roll >= row.first && roll <= row.last) return row;
  return kFirstRolls.back();
}

// Rolls 52 to 61: one play for each base state.
constexpr std::array<void (*)(Game&), 8> kThrowPlaysByBases = {
    ResolveRarePlayDriveToLeftWall,          // 0 empty
    ResolveRarePlayStealThrowIntoCenter,     // 1 first
    ResolveRarePlayBloopThrowingError,       // 2 second
    ResolveRarePlayRunnerCaughtOffThird,     // 3 third
    ResolveRarePlayForceJarredLoose,         // 4 first and third
    ResolveRarePlayPickoffThrowIntoCenter,   // 5 first and second
    ResolveRarePlayPitchOffGloveOutAtPlate,  // 6 second and third
    ResolveRarePlayCollisionAtPlate,         // 7 loaded
};

void PlayThrowByBaseState(Game& g) {
  const int16_t bases = g.state.BaseState;
  if (bases < 0 || bases >= static_cast<int16_t>(kThrowPlaysByBases.size())) return;
  kThrowPlaysByBases[static_cast<size_t>(bases)](g);
}

struct SecondRollRow {
  int16_t first;
  int16_t last;
  void (*play)(Game&);
};

constexpr std::array<SecondRollRow, 25> kSecondRolls = {{
    {11, 11, ResolveRarePlayByTemperature},
    {12, 13, ResolveRarePlayBatterEjected},
    {14, 14, ResolveRarePlayRunnerHitOrRundown},
    {15, 15, ResolveRarePlayObstructionOrHiddenBall},
    {16, 16, ResolveRarePlayGemOrMissedBag},
    {21, 21, ResolveRarePlayBatterNotRunning},
    {22, 23, ResolveRarePlayDeflectionOffPitcher},
    {24, 24, ResolveRarePlayCoachInterferenceOrRundown},
    {25, 25, ResolveRarePlayFanInterferenceOrFakeToThird},
    {26, 26, ResolveRarePlayErrorAndRunnerPassed},
    {31, 31, ResolveRarePlayAppealOrUnassistedPlay},
    {32, 32, ResolveRarePlayJuggledCatch},
    {33, 33, ResolveRarePlayStrikeoutOrPlateDrop},
    {34, 34, ResolveRarePlayPitcherInjured},
    {35, 41, ResolveRarePlayBallparkSpecific},
    {42, 42, ResolveRarePlayPopDropsAmongInfielders},
    {43, 43, ResolveRarePlayCollisionOrFanBall},
    {44, 44, ResolveRarePlayOutfieldCollision},
    {45, 51, DispatchRarePlayByBaseState},
    {52, 61, PlayThrowByBaseState},
    {62, 62, ResolveRarePlayBatterInjured},
    {63, 63, ResolveRarePlayRunnerInterference},
    {64, 64, ResolveRarePlayGapDoubleRundown},
    {65, 65, ResolveRarePlayDroppedFlyCenter},
    {66, 66, ResolveRarePlayDelay},
}};

void SetFamilies(GameState& s, unsigned families) {
  if (families & kGround) s.GroundBallPlay = 1;
  if (families & kFly) s.FlyBallPlay = 1;
  if (families & kPopUp) s.PopUpPlay = 1;
  if (families & kFoulPop) s.FoulPopPlay = 1;
  if (families & kShortFly) s.ShortFlyFlag = 1;
}

// The chart's own grounders: the error check that the play brought, then
// the fielding pitcher's endurance and fresh bases. False when an error
// settled the play.
bool FieldOwnGrounder(Game& g) {
  GameState& s = g.state;
  s.GroundBallPlay = 1;
  LoadFielderName(g);
  if (s.ErrorCheckFlag == 2) return false;
  if (s.ErrorCheckFlag == 1) {
    CheckGroundBallError(g);
    if (s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2) return false;
  }
  Fielding(s, sides::PitcherEndurance) -= wild::kOutEndurance;
  UpdateBaseState(g);
  return true;
}

// The runner on third scores on the out at first.
void ScoreFromThird(Game& g) {
  GameState& s = g.state;
  const std::string runner = s.RunnerNameThird;
  ClearBase(s, kThirdBase);
  wild::Run(g, runner, true);
}

// What the chart's own rollers do by base state with fewer than two outs:
// the call (which notes the score-sheet code) and the runners' moves. With
// two outs the batter's out at first ends the half-inning and nobody moves.
struct RollerCase {
  void (*narrate)(Game&);
  bool runFromThird;
  bool secondToThird;
  bool firstToSecond;
  bool forcedAtHome;  // the runner from third is out, the batter on first
};
using RollerCases = std::array<RollerCase, 8>;

constexpr RollerCases kCatcherRoller = {{
    /* 0: empty */ {NarrateSlowRollerToCatcher, false, false, false, false},
    /* 1: first */ {NarrateSlowRollerToCatcherRunnerOnFirst, false, false, true, false},
    /* 2: second */ {NarrateSlowRollerToCatcherRunnerToThird, false, true, false, false},
    /* 3: third */ {NarrateSlowRollerToCatcherRunScores, true, false, false, false},
    /* 4: first and third */ {NarrateSlowRollerToCatcherRunScores, true, false, true, false},
    /* 5: first and second */ {NarrateSlowRollerToCatcherRunnerOnFirst, false, true, true, false},
    /* 6: second and third */ {NarrateSlowRollerToCatcherRunScores, true, true, false, false},
    /* 7: loaded */ {NarrateSlowRollerToCatcherRunScores, true, true, true, false},
}};
constexpr RollerCases kPitcherRoller = {{
    /* 0: empty */ {NarrateSlowRollerToPitcher, false, false, false, false},
    /* 1: first */ {NarrateSlowRollerToPitcherRunnersAdvance, false, false, true, false},
    /* 2: second */ {NarrateSlowRollerToPitcherRunnersAdvance, false, true, false, false},
    /* 3: third */ {NarrateSlowRollerToPitcher, false, false, false, false},
    /* 4: first and third */ {NarrateSlowRollerToPitcherRunnersAdvance, false, false, true, false},
    /* 5: first and second */ {NarrateSlowRollerToPitcherRunnersAdvance, false, true, true, false},
    /* 6: second and third */ {NarrateSlowRollerToPitcher, false, false, false, false},
    /* 7: loaded */ {NarrateSlowRollerToPitcherForceAtHome, false, true, true, true},
}};

void PlayOwnRoller(Game& g, const RollerCases& cases) {
  GameState& s = g.state;
  const RollerCase& play = cases[s.Outs < 2 ? static_cast<size_t>(s.BaseState & 7) : 0];
  play.narrate(g);
  if (play.runFromThird) ScoreFromThird(g);
  if (play.forcedAtHome) ClearBase(s, kThirdBase);
  if (play.secondToThird) MoveRunner(s, kSecondBase, kThirdBase);
  if (play.firstToSecond) MoveRunner(s, kFirstBase, kSecondBase);
  if (play.forcedAtHome) PutBatterOn(g, kFirstBase);
  RecordOut(g);
  UpdateBaseState(g);
}

}  // namespace

int RarePlayChartRowTop(int16_t firstRoll) { return FirstRollRowOf(firstRoll).rowTop; }

void RunRarePlayChart(Game& g) {
  GameState& s = g.state;
  RollPlayDice(g);
  s.DiceRoll = static_cast<int16_t>(s.WhiteDieValue * 10 + s.BlackDieValue);
  const FirstRollRow& row = FirstRollRowOf(s.DiceRoll);
  if (!IsQuickPlay(g)) {
    ShowChart(g, kRarePlayChart);
    g.screen.InvertChartRectangle(kMarkLeft, row.rowTop, kMarkWidth, kMarkHeight);
    g.screen.ProcessEvents();
    WaitForEnterAndCloseChart(g);
  }
  s.RunnerName = wild::Batter(g);

  SetFamilies(s, row.families);
  if (row.fielder != 0) s.FielderPosition[0] = row.fielder;
  if (row.code != nullptr) g.play.CurrentPlayCode = row.code;
  if (row.errorCheck == ErrorCheck::Always) s.ErrorCheckFlag = 1;
  if (row.play != nullptr) {
    row.play(g);
    return;
  }

  RollPlayDice(g);
  PlayRarePlaySecondRoll(g, static_cast<int16_t>(s.WhiteDieValue * 10 + s.BlackDieValue));
}

void PlayRarePlaySecondRoll(Game& g, int16_t secondRoll) {
  GameState& s = g.state;
  s.DiceRoll = secondRoll;
  UpdateBaseState(g);
  // A wild play is always told in a shown game, the text option aside.
  const bool forceText = !s.AnnouncerTextOn && !IsQuickPlay(g);
  if (forceText) s.AnnouncerTextOn = true;
  s.ErrorCheckFlag = 0;
  for (const SecondRollRow& row : kSecondRolls) {
    if (secondRoll >= row.first && secondRoll <= row.last) {
      row.play(g);
      break;
    }
  }
  if (forceText) s.AnnouncerTextOn = false;
}

void ResolveRarePlayRollerToCatcher(Game& g) {
  if (FieldOwnGrounder(g)) PlayOwnRoller(g, kCatcherRoller);
}

void ResolveRarePlayRollerToPitcher(Game& g) {
  if (FieldOwnGrounder(g)) PlayOwnRoller(g, kPitcherRoller);
}

void ResolveRarePlayLineOutToPitcher(Game& g) {
  GameState& s = g.state;
  s.ErrorCheckFlag = 0;
  s.FielderPosition[0] = 1;
  Fielding(s, sides::PitcherEndurance) -= wild::kOutEndurance;
  NarrateLineOutToPitcher(g);
  RecordOut(g);
  if (s.HitAndRunOn == 1 && s.Outs != 0) {
    if (!IsQuickPlay(g)) ShowHitAndRunChart(g);
    ResolveLineDriveDoublePlay(g);
  }
}

}  // namespace tvr
