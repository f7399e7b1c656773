// The bookkeeping of the slow-roller, fly, line, pop and foul calls and of
// the dropped-ball calls, ahead of their wording: in every mode each call
// writes its score-sheet code, takes the decisions that its code or the
// runners depend on exactly as the quick game takes them, and hands over to
// the out line where its rule asks for one.
//
// The out line: the ground-ball calls (slow rollers) speak it only in a
// shown game; the fly, line, pop and foul calls call AnnounceOut in quick
// play too, where it says nothing but still ends a game that the third out
// decides.
//
// TODO: the lines of each call (opener and catch by phrase rolls from the
// wording stream, the fielders they name, the park lines of the home clubs,
// the hold line of a short fly, the new score after a run, the dropped-ball
// openers and runner lines) replace these as the announcer's out calls are
// written; their bookkeeping stays as it is here.

#include <array>
#include <string>
#include <string_view>

#include "common/file_io.h"
#include "common/game_side.h"
#include "game/announcer/fly_narration.h"
#include "game/announcer/out_line.h"
#include "game/baserunning/runner_moves.h"
#include "game/baserunning/runner_ratings.h"
#include "game/engine/outs.h"
#include "game/engine/runners.h"
#include "game/engine/score_sheet.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"
#include "game/errors/infield_errors.h"

namespace tvr {

namespace {

constexpr int16_t kFirstBaseScoringChart = 49;
constexpr int16_t kFlyBallErrorsChart = 60;

void Code(Game& g, std::string_view code) { RecordScoreSheetCode(g, code, 0); }

// A phrase roll; in quick play it is drawn only where a call's rule draws it.
void DrawPhraseRoll(Game& g) { g.state.PhraseRollValue = static_cast<int16_t>(g.wording.Below(100)); }

void LoadBatterName(Game& g) {
  GameState& s = g.state;
  s.CurrentBatterName = BatterAtPlate(g);
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.CurrentBatterName).size());
}

bool RunnerOnThird(const GameState& s) {
  return s.BaseState == 3 || s.BaseState == 4 || s.BaseState == 6 || s.BaseState == 7;
}

// ---- Out-line rules. The ground-ball rules speak only in a shown game.
void OutLineUnlessTold(Game& g) {
  if (!IsQuickPlay(g)) AnnounceOut(g);
}
void OutLineAtTwoOutsShown(Game& g) {
  if (!IsQuickPlay(g) && g.state.Outs == 2) AnnounceOut(g);
}
// The fly, line, pop and foul rules, in every mode.
void OutLineAtTwoOuts(Game& g) {
  if (g.state.Outs == 2) AnnounceOut(g);
}
// A normal or short fly: with a runner on third and fewer than two outs the
// play goes on to the tag-up instead.
void OutLineUnlessTagUp(Game& g) {
  const GameState& s = g.state;
  if (s.Outs == 2 || !RunnerOnThird(s)) AnnounceOut(g);
}

// ---- Slow rollers: the codes of each infielder's calls.
struct SlowRollerCalls {
  const char* runnerToThird;
  const char* forceAtSecond;
  const char* outAtFirst;    // with a runner on first
  const char* forceLetters;  // speeds that make the call a force at second
  const char* runnerHolds;
  const char* outAtPlate;
  const char* safeAtPlate;
  const char* runScores;
  const char* basesEmpty;  // the first baseman's is decided by the die
};

// First baseman, second baseman, third baseman, shortstop.
constexpr std::array<SlowRollerCalls, 4> kSlowRollerCalls = {{
    {"GO 3-1", "FC 3-4", "GO 3-1", "C", "GO 3U", "GO 3-2", "FC 3-2", "GO 3-1", nullptr},
    {"GO 4-3", "FC 4-6", "GO 4-3", "BC", "GO 4-3", "GO 4-2", "FC 4-2", "GO 4-3", "GO 4-3"},
    {"GO 5-3", "FC 5-4", "GO 5-3", "C", "GO 5-3", "GO 5-2", "FC 5-2", "GO 5-3", "GO 5-3"},
    {"GO 6-3", "FC 6-4", "GO 6-3", "BC", "GO 6-3", "GO 6-2", "FC 6-2", "GO 6-3", "GO 6-3"},
}};
constexpr int kFirst = 0, kSecond = 1, kThird = 2, kShort = 3;

void SlowRollerBasesEmpty(Game& g, int fielder) {
  // TODO: the opener and the fielding lines.
  Code(g, kSlowRollerCalls[fielder].basesEmpty);
  OutLineUnlessTold(g);
}

void SlowRollerRunnerToThird(Game& g, int fielder) {
  Code(g, kSlowRollerCalls[fielder].runnerToThird);
  OutLineAtTwoOutsShown(g);
}

void SlowRollerRunnerOnFirst(Game& g, int fielder) {
  GameState& s = g.state;
  const SlowRollerCalls& calls = kSlowRollerCalls[fielder];
  bool force = false;
  if (s.HitAndRunOn == 1) {
    // The second baseman's single hit-and-run line needs no fielding roll.
    if (fielder != kSecond) DrawPhraseRoll(g);
  } else {
    DrawPhraseRoll(g);
    if (g.play.SlowRollerForcePlay != 0) {
      force = g.play.SlowRollerForcePlay == 2;
    } else {
      const std::string_view letters = calls.forceLetters;
      force =
          s.RunnerSpeedLetter != 0 && letters.find(static_cast<char>(s.RunnerSpeedLetter)) != std::string_view::npos;
    }
  }
  Code(g, force ? calls.forceAtSecond : calls.outAtFirst);
  OutLineAtTwoOutsShown(g);
}

// The plays at the plate: no roll in quick play, no out line.
void SlowRollerAtThePlate(Game& g, const char* code) { Code(g, code); }

// ---- Dropped balls.
// A run scored on a dropped fly: never earned, and the scorer noted among
// the runners who scored on an error.
void ScoreOnFlyBallError(Game& g, int base, int errorRunnerSlot) {
  GameState& s = g.state;
  const std::string runner = RunnerName(s, base);
  auto& errorRunners = Batting(s, sides::ErrorRunners);
  errorRunners[errorRunnerSlot] = runner;
  ClearBase(s, base);
  ScoreRun(g, runner, false, -1);
}

bool GameEnded(Game& g) {
  CheckGameOver(g);
  return g.state.GameOver == 1;
}

}  // namespace

// ------------------------------------------------------------ slow rollers

void NarrateSlowRollerToFirst(Game& g) {
  GameState& s = g.state;
  // The fielding roll is drawn in every mode; the die decides who covers.
  DrawPhraseRoll(g);
  const bool pitcherCovers = s.DecisionDieValue >= 0 && s.DecisionDieValue <= 3;
  if (!IsQuickPlay(g)) {
    ShowChart(g, kFirstBaseScoringChart);
    if (pitcherCovers) {
      g.screen.InvertChartRectangle(97, 48, 44, 19);
    } else {
      g.screen.InvertChartRectangle(141, 48, 88, 19);
    }
    g.screen.ProcessEvents();
    WaitForEnterAndCloseChart(g);
  }
  Code(g, pitcherCovers ? "GO 3-1" : "GO 3U");
  OutLineUnlessTold(g);
}
void NarrateSlowRollerToSecond(Game& g) { SlowRollerBasesEmpty(g, kSecond); }
void NarrateSlowRollerToThird(Game& g) { SlowRollerBasesEmpty(g, kThird); }
void NarrateSlowRollerToShort(Game& g) { SlowRollerBasesEmpty(g, kShort); }

void NarrateSlowRollerToFirstRunnerToThird(Game& g) { SlowRollerRunnerToThird(g, kFirst); }
void NarrateSlowRollerToSecondRunnerToThird(Game& g) { SlowRollerRunnerToThird(g, kSecond); }
void NarrateSlowRollerToThirdRunnerToThird(Game& g) { SlowRollerRunnerToThird(g, kThird); }
void NarrateSlowRollerToShortRunnerToThird(Game& g) { SlowRollerRunnerToThird(g, kShort); }

void NarrateSlowRollerToFirstRunnerOnFirst(Game& g) { SlowRollerRunnerOnFirst(g, kFirst); }
void NarrateSlowRollerToSecondRunnerOnFirst(Game& g) { SlowRollerRunnerOnFirst(g, kSecond); }
void NarrateSlowRollerToThirdRunnerOnFirst(Game& g) { SlowRollerRunnerOnFirst(g, kThird); }
void NarrateSlowRollerToShortRunnerOnFirst(Game& g) { SlowRollerRunnerOnFirst(g, kShort); }

void NarrateSlowRollerToFirstRunnerHolds(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kFirst].runnerHolds); }
void NarrateSlowRollerToSecondRunnerHolds(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kSecond].runnerHolds); }
void NarrateSlowRollerToThirdRunnerHolds(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kThird].runnerHolds); }
void NarrateSlowRollerToShortRunnerHolds(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kShort].runnerHolds); }
void NarrateSlowRollerToFirstOutAtPlate(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kFirst].outAtPlate); }
void NarrateSlowRollerToSecondOutAtPlate(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kSecond].outAtPlate); }
void NarrateSlowRollerToThirdOutAtPlate(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kThird].outAtPlate); }
void NarrateSlowRollerToShortOutAtPlate(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kShort].outAtPlate); }
void NarrateSlowRollerToFirstSafeAtPlate(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kFirst].safeAtPlate); }
void NarrateSlowRollerToSecondSafeAtPlate(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kSecond].safeAtPlate); }
void NarrateSlowRollerToThirdSafeAtPlate(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kThird].safeAtPlate); }
void NarrateSlowRollerToShortSafeAtPlate(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kShort].safeAtPlate); }
void NarrateSlowRollerToFirstRunScores(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kFirst].runScores); }
void NarrateSlowRollerToSecondRunScores(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kSecond].runScores); }
void NarrateSlowRollerToThirdRunScores(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kThird].runScores); }
void NarrateSlowRollerToShortRunScores(Game& g) { SlowRollerAtThePlate(g, kSlowRollerCalls[kShort].runScores); }

// --------------------------------------------------------------- fly balls

// The play routine writes the long fly's code ("FLY n", "LF n" or "SF n").
void NarrateLongFlyOutToLeft(Game& g) { OutLineAtTwoOuts(g); }
void NarrateLongFlyOutToCenter(Game& g, int16_t) { OutLineAtTwoOuts(g); }
void NarrateLongFlyOutToRight(Game& g) { OutLineAtTwoOuts(g); }

void NarrateFlyOutToLeft(Game& g) {
  LoadBatterName(g);
  if (g.state.ShortFlyFlag == 1) return NarrateShortFlyOutToLeft(g);
  OutLineUnlessTagUp(g);
}
void NarrateFlyOutToCenter(Game& g) {
  LoadBatterName(g);
  if (g.state.ShortFlyFlag == 1) return NarrateShortFlyOutToCenter(g);
  OutLineUnlessTagUp(g);
}
void NarrateFlyOutToRight(Game& g) {
  LoadBatterName(g);
  if (g.state.ShortFlyFlag == 1) return NarrateShortFlyOutToRight(g);
  OutLineUnlessTagUp(g);
}

// A short fly's code comes first; no runner tags up on it.
void NarrateShortFlyOutToLeft(Game& g) {
  Code(g, "FLY 7");
  OutLineUnlessTagUp(g);
}
void NarrateShortFlyOutToCenter(Game& g) {
  Code(g, "FLY 8");
  OutLineUnlessTagUp(g);
}
void NarrateShortFlyOutToRight(Game& g) {
  Code(g, "FLY 9");
  OutLineUnlessTagUp(g);
}

void NarrateDeepFlyOutToLeft(Game& g) { OutLineAtTwoOuts(g); }
void NarrateDeepFlyOutToCenter(Game& g) { OutLineAtTwoOuts(g); }
void NarrateDeepFlyOutToRight(Game& g) { OutLineAtTwoOuts(g); }

// ------------------------------------------------- line, pop and foul outs

void NarrateLineOutToFirst(Game& g) {
  Code(g, "LO 3");
  OutLineAtTwoOuts(g);
}
void NarrateLineOutToSecond(Game& g) {
  Code(g, "LO 4");
  OutLineAtTwoOuts(g);
}
void NarrateLineOutToThird(Game& g) {
  Code(g, "LO 5");
  OutLineAtTwoOuts(g);
}
void NarrateLineOutToShort(Game& g) {
  Code(g, "LO 6");
  OutLineAtTwoOuts(g);
}
void NarrateLineOutToPitcher(Game& g) {
  Code(g, "LO 1");
  OutLineAtTwoOuts(g);
}

// Every pop-out is followed by the out line.
void NarratePopOutToCatcher(Game& g) {
  Code(g, "PO 2");
  AnnounceOut(g);
}
void NarratePopOutToFirst(Game& g) {
  Code(g, "PO 3");
  AnnounceOut(g);
}
void NarratePopOutToSecond(Game& g) {
  Code(g, "PO 4");
  AnnounceOut(g);
}
void NarratePopOutToThird(Game& g) {
  Code(g, "PO 5");
  AnnounceOut(g);
}
void NarratePopOutToShort(Game& g) {
  Code(g, "PO 6");
  AnnounceOut(g);
}

void NarrateFoulOutToCatcher(Game& g, int16_t) {
  Code(g, "FO 2");
  OutLineAtTwoOuts(g);
}
void NarrateFoulOutToFirst(Game& g, int16_t) {
  Code(g, "FO 3");
  OutLineAtTwoOuts(g);
}
void NarrateFoulOutToSecond(Game& g) {
  Code(g, "FO 4");
  OutLineAtTwoOuts(g);
}
void NarrateFoulOutToThird(Game& g, int16_t) {
  Code(g, "FO 5");
  OutLineAtTwoOuts(g);
}
void NarrateFoulOutToShort(Game& g) {
  Code(g, "FO 6");
  OutLineAtTwoOuts(g);
}

// ----------------------------------------------------------- dropped balls

void NarrateErrorOnFlyBall(Game& g) {
  UpdateBaseState(g);
  if (g.play.LongFlyFlag != 0) return NarrateErrorOnFairlyDeepFly(g);
  if (g.state.DeepFlyHitPending != 0) return NarrateErrorOnDeepFly(g);
  // TODO: the chart's cell (HighlightOutFieldFlyBallErrorsMedium) and the
  // lines of the drop and the runners.
  ShowChart(g, kFlyBallErrorsChart);
  ScoreDroppedFlyBall(g);
}

void ScoreDroppedFlyBall(Game& g) {
  GameState& s = g.state;
  LoadBatterName(g);
  s.RunnerName = s.CurrentBatterName;
  ReadRunnerSpeed(g);
  const bool twoOutAdvance = s.Outs == 2;
  const bool firstBaseOpen = s.BaseState == 0 || s.BaseState == 2 || s.BaseState == 3 || s.BaseState == 6;
  const bool batterTakesSecond = s.RunnerSpeedLetter == kSpeedA && (twoOutAdvance || firstBaseOpen);
  const int16_t fielder = s.FielderPosition[0];
  if (fielder >= 7 && fielder <= 9) Code(g, "E" + std::to_string(fielder));
  AdvanceRunnersOnFlyBallError(g, twoOutAdvance ? -1 : 0, batterTakesSecond ? -1 : 0);
}

void AdvanceRunnersOnFlyBallError(Game& g, int16_t twoOutAdvance, int16_t batterTakesSecond) {
  GameState& s = g.state;
  const bool twoOuts = twoOutAdvance != 0;
  switch (s.BaseState) {
    case 1:
      MoveRunner(s, kFirstBase, twoOuts ? kThirdBase : kSecondBase);
      break;
    case 2:
      if (twoOuts) {
        ScoreOnFlyBallError(g, kSecondBase, 0);
      } else {
        MoveRunner(s, kSecondBase, kThirdBase);
      }
      break;
    case 3:
      ScoreOnFlyBallError(g, kThirdBase, 0);
      break;
    case 4:
      ScoreOnFlyBallError(g, kThirdBase, 0);
      MoveRunner(s, kFirstBase, twoOuts ? kThirdBase : kSecondBase);
      break;
    case 5:
      if (twoOuts) {
        ScoreOnFlyBallError(g, kSecondBase, 0);
        MoveRunner(s, kFirstBase, kThirdBase);
      } else {
        MoveRunner(s, kSecondBase, kThirdBase);
        MoveRunner(s, kFirstBase, kSecondBase);
      }
      break;
    case 6:
    case 7:
      if (twoOuts) {
        // Two runs: a game decided by the first ends the play there.
        ScoreOnFlyBallError(g, kThirdBase, 1);
        if (GameEnded(g)) return;
        ScoreOnFlyBallError(g, kSecondBase, 0);
        if (GameEnded(g)) return;
        if (s.BaseState == 7) MoveRunner(s, kFirstBase, kThirdBase);
      } else {
        ScoreOnFlyBallError(g, kThirdBase, 0);
        MoveRunner(s, kSecondBase, kThirdBase);
        if (s.BaseState == 7) MoveRunner(s, kFirstBase, kSecondBase);
      }
      break;
    default:
      break;
  }
  const bool toSecond = batterTakesSecond != 0 && s.RunnerOnSecond == 0;
  PutBatterOn(g, toSecond ? kSecondBase : kFirstBase);
}

// TODO: the lines of the drop (one of them names the first baseman, whose
// error it then is); the quick game's call charges the fielder under the
// ball.
void NarrateErrorOnFoulPop(Game& g) { RecordInfieldErrorCode(g); }

// TODO: the opener, the drop or the two-base fall, the one-base advance
// lines and the attribution line.
void NarrateErrorOnPopUp(Game& g) { RecordInfieldErrorCode(g); }

}  // namespace tvr
