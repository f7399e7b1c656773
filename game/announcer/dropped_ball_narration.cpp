// A fly, foul pop or infield pop-up that a fielder drops, as the announcer
// tells it: the ball, the drop, the runners and who is charged. The dropped
// fly's call also moves the runners and the batter; the others move nobody.
// The codes and the moves are kept in every mode; the lines and their rolls
// only in a shown game.

#include <array>
#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/announcer/fly_narration.h"
#include "game/announcer/narration.h"
#include "game/announcer/out_call_lines.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/runners.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"
#include "game/errors/infield_errors.h"
#include "game/errors/throw_errors.h"

namespace tvr {

namespace {

using out_calls::CallBand;
using out_calls::CallLines;
using out_calls::SayBandOfRoll;
using out_calls::SayLines;

constexpr int16_t kFlyBallErrorsChart = 60;

bool Shown(const Game& g) { return !IsQuickPlay(g); }

// ---- The dropped fly.

// Chart 60's rows for a medium or short fly: two outs, first base open, a
// runner on first.
void MarkFlyBallErrorsRow(Game& g) {
  if (!Shown(g)) return;
  const GameState& s = g.state;
  const bool firstOpen = s.BaseState == 0 || s.BaseState == 2 || s.BaseState == 3 || s.BaseState == 6;
  const int top = s.Outs >= 2 ? 191 : firstOpen ? 149 : 170;
  g.screen.InvertChartRectangle(158, top, 143, 20);
  g.screen.ProcessEvents();
}

// The opener by the roll; {W} is the fielder's field ("RIGHT", "CENTER",
// "LEFT"), and a line that needs it is left out for any other fielder.
// `ownDrop`: the band tells the drop itself.
struct FlyErrorOpener {
  int16_t last;
  std::array<const char*, 2> lines;
  bool ownDrop = false;
};
constexpr FlyErrorOpener kFlyErrorOpeners[] = {
    {14, {"LAZY FLY BALL"}},
    {29, {"HIGH FLY, {W} FIELD"}},
    // Right center whatever the field.
    {44, {"SKYED TO RIGHT CENTER"}},
    {49, {"HIT WAY UP THERE", "THIS WILL COME DOWN SOMETIME!"}},
    {59, {"LINED TO {W}", "{F} IN HIS TRACKS - HE DROPS IT!"}, true},
    {64, {"SOFT LINER, {W} FIELD", "{F} IN HIS TRACKS - HE DROPS IT!"}, true},
    {79, {"TOWERING FLY BALL"}},
    {99, {"FLY BALL, MEDIUM {W}"}},
};

const char* FieldWord(int16_t fielder) {
  static constexpr const char* kFields[] = {"LEFT", "CENTER", "RIGHT"};
  return fielder >= 7 && fielder <= 9 ? kFields[fielder - 7] : nullptr;
}

// "E7".."E9" for the outfielder charged with the play's error; true when he
// was one.
bool RecordOutfieldErrorCode(Game& g) {
  const int16_t fielder = g.state.FielderPosition[0];
  if (fielder < 7 || fielder > 9) return false;
  RecordScoreSheetCode(g, "E" + std::to_string(fielder), 0);
  return true;
}

// Returns whether the opener told the drop.
bool SayFlyErrorOpener(Game& g, int16_t roll) {
  const FlyErrorOpener* band = &kFlyErrorOpeners[std::size(kFlyErrorOpeners) - 1];
  for (const FlyErrorOpener& b : kFlyErrorOpeners)
    if (roll <= b.last) {
      band = &b;
      break;
    }
  const char* field = FieldWord(g.state.FielderPosition[0]);
  for (const char* line : band->lines) {
    if (line == nullptr) continue;
    std::string text = line;
    const size_t word = text.find("{W}");
    if (word != std::string::npos) {
      if (field == nullptr) continue;
      text.replace(word, 3, field);
    }
    Announce(g, out_calls::Fill(g, text.c_str()));
  }
  return band->ownDrop;
}

constexpr CallBand kFlyDrops[] = {
    {19, {{{"{F} CAN'T FIND IT"}, {"IT BOUNCES OUT OF HIS GLOVE!"}}}},
    {99, {{{"{F} IS THERE"}, {"HE DROPS IT!"}}}},
};

// The runners' lines by base state, before anyone moves: each written
// always, with two outs, or when the batter takes second.
enum class When { Always, TwoOuts, BatterToSecond };
struct RunnerLine {
  When when;
  const char* text;
};
using RunnerLines = std::array<RunnerLine, 4>;
constexpr RunnerLines kFlyErrorRunnerLines[8] = {
    /* 0 */ {{{When::BatterToSecond, "{B} WILL BE IN AT SECOND"}}},
    /* 1 */ {{{When::TwoOuts, "{1} GOES ALL THE WAY TO THIRD"}, {When::BatterToSecond, "{B} IS IN AT SECOND"}}},
    /* 2 */ {{{When::TwoOuts, "{2} IS GONNA SCORE!"}, {When::BatterToSecond, "{B} WILL BE IN AT SECOND"}}},
    /* 3 */ {{{When::Always, "{3} WILL SCORE EASILY!"}, {When::BatterToSecond, "{B} ENDS UP AT SECOND"}}},
    /* 4 */
    {{{When::Always, "{3} SCORES!"},
      {When::TwoOuts, "{1} IS GOING TO THIRD"},
      {When::BatterToSecond, "AND {B} IS IN AT SECOND"}}},
    /* 5 */
    {{{When::TwoOuts, "{2} IS COMING HOME - HE SCORES!"},
      {When::TwoOuts, "{1} GOES TO THIRD"},
      {When::BatterToSecond, "{B} GOES TO SECOND"}}},
    /* 6 */
    {{{When::TwoOuts, "THIS WILL SCORE BOTH {3} AND {2}!"},
      {When::BatterToSecond, "{B} WILL GO ALL THE WAY TO SECOND"}}},
    /* 7 */
    {{{When::TwoOuts, "THIS WILL SCORE AT LEAST TWO!"},
      {When::TwoOuts, "{3} SCORES - {2} SCORES"},
      {When::TwoOuts, "{1} STOPS AT THIRD"},
      {When::BatterToSecond, "{B} WILL BE IN AT SECOND"}}},
};

void SayFlyErrorRunnerLines(Game& g, bool twoOuts, bool batterToSecond) {
  const int16_t bases = g.state.BaseState;
  if (bases < 0 || bases > 7) return;
  for (const RunnerLine& line : kFlyErrorRunnerLines[bases]) {
    if (line.text == nullptr) continue;
    const bool say = line.when == When::Always || (line.when == When::TwoOuts && twoOuts) ||
                     (line.when == When::BatterToSecond && batterToSecond);
    if (say) Announce(g, out_calls::Fill(g, line.text));
  }
}

// After the drop's lines: the batter's speed, the runners' lines and who is
// charged (when shown), the code and the moves.
void FinishDroppedFly(Game& g) {
  GameState& s = g.state;
  s.RunnerName = s.CurrentBatterName;
  ReadRunnerSpeed(g);
  const bool twoOutAdvance = s.Outs == 2;
  const bool firstBaseOpen = s.BaseState == 0 || s.BaseState == 2 || s.BaseState == 3 || s.BaseState == 6;
  const bool batterTakesSecond = s.RunnerSpeedLetter == kSpeedA && (twoOutAdvance || firstBaseOpen);
  if (Shown(g)) {
    // The speed reader cut the length to a file stem's.
    s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.CurrentBatterName).size());
    SayFlyErrorRunnerLines(g, twoOutAdvance, batterTakesSecond);
    WriteErrorChargeLine(g);
  }
  RecordOutfieldErrorCode(g);
  AdvanceRunnersOnFlyBallError(g, twoOutAdvance ? -1 : 0, batterTakesSecond ? -1 : 0);
}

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

// ---- The dropped infield pop-up.

constexpr CallBand kPopUpErrorOpeners[] = {
    {34, {{{"POPPED UP"}}}},        {44, {{{"HIT STRAIGHT UP IN THE INFIELD"}}}},
    {69, {{{"THIS IS A POP UP"}}}}, {74, {{{"A MAJOR LEAGUE POP UP!"}}}},
    {99, {{{"POPS HIM UP"}}}},
};
constexpr CallBand kPopUpDrops[] = {
    {79, {{{"{F} WAITS"}, {"HE DROPPED THE BALL!"}}}},
    {99, {{{"{F} STAGGERS UNDER IT"}, {"HE DROPPED IT!"}}}},
};
// Every runner one base and the batter on first, told before they move.
constexpr CallLines kPopUpOneBaseLines[8] = {
    /* 0 */ {{{"{B} WILL BE ON AT FIRST"}}},
    /* 1 */ {{{"{1} GOES INTO SECOND"}, {"{B} IS SAFE AT FIRST"}}},
    /* 2 */ {{{"{2} IS IN AT THIRD"}, {"{B} WILL BE ON AT FIRST"}}},
    /* 3 */ {{{"{3} WILL SCORE!"}, {"{B} IS ON AT FIRST"}}},
    /* 4 */ {{{"{3} SCORES! - {1} IS SAFE AT SECOND"}, {"AND {B} WILL BE AT FIRST"}}},
    /* 5 */ {{{"{2} GOES TO THIRD"}, {"THE BASES ARE LOADED!"}}},
    // No blank before "GOES".
    /* 6 */ {{{"THIS WILL SCORE {3} AND {2}GOES TO THIRD!"}, {"{B} IS ON AT FIRST"}}},
    /* 7 */ {{{"THIS WILL SCORE {3}!"}, {"THE BASES REMAIN LOADED"}}},
};

// ---- The dropped foul pop.

// The third band lets the ball drift from fair ground; the fielder the
// error check charged drops it, so that the lines, the code and his error
// agree in every mode.
constexpr CallBand kFoulPopDrops[] = {
    {44, {{{"POPPED UP, FOUL TERRITORY"}, {"{F} DROPS IT!"}}}},
    {89, {{{"THIS ONE'S POPPED UP IN FOUL GROUND"}, {"{F} DROPS IT!"}}}},
    {99, {{{"POPS HIM UP, FAIR TERRITORY"}, {"NOW IT DRIFTS INTO FOUL GROUND"}, {"{F} DROPPED THE BALL!"}}}},
};

}  // namespace

// ------------------------------------------------------------ dropped fly

void NarrateErrorOnFlyBall(Game& g) {
  GameState& s = g.state;
  UpdateBaseState(g);
  if (g.play.LongFlyFlag != 0) return NarrateErrorOnFairlyDeepFly(g);
  if (s.DeepFlyHitPending != 0) return NarrateErrorOnDeepFly(g);
  ShowChart(g, kFlyBallErrorsChart);
  MarkFlyBallErrorsRow(g);
  LoadBatterName(g);
  if (Shown(g)) {
    const int16_t roll = PhraseRoll(g);
    LoadFielderName(g);
    bool dropTold = false;
    if (s.ShortFlyFlag == 1) {
      NarrateShortFlyErrorOpener(g);
    } else {
      dropTold = SayFlyErrorOpener(g, roll);
    }
    if (!dropTold) SayBandOfRoll(g, kFlyDrops);
  }
  FinishDroppedFly(g);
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
        // Two runs: a game decided by the first ends the play there, with
        // the batter safe on the error (left on base, not lost).
        const auto batterSafe = [&] {
          PlaceBatterAfterWinningRun(g, batterTakesSecond != 0 && s.RunnerOnSecond == 0 ? kSecondBase : kFirstBase);
        };
        ScoreOnFlyBallError(g, kThirdBase, 1);
        if (GameEnded(g)) return batterSafe();
        ScoreOnFlyBallError(g, kSecondBase, 0);
        if (GameEnded(g)) return batterSafe();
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

// ------------------------------------------------------ dropped pop-ups

void NarrateErrorOnFoulPop(Game& g) {
  if (Shown(g)) {
    const int16_t roll = PhraseRoll(g);
    LoadBatterName(g);
    LoadFielderName(g);
    SayLines(g, out_calls::BandOf(kFoulPopDrops, roll).lines);
  }
  // A skied foul dropped down a line is the outfielder's error, charged to
  // his record: the score sheet gets his E7 or E9 as an infielder's drop
  // gets its code, or it would hold no error where the box score has one.
  if (!RecordOutfieldErrorCode(g)) RecordInfieldErrorCode(g);
}

void NarrateErrorOnPopUp(Game& g) {
  GameState& s = g.state;
  if (Shown(g)) {
    const int16_t roll = PhraseRoll(g);
    LoadBatterName(g);
    LoadFielderName(g);
    SayLines(g, out_calls::BandOf(kPopUpErrorOpeners, roll).lines);
    if (s.ErrorCheckFlag == 2) {
      NarrateTwoBaseErrorOnPopUp(g);
    } else {
      SayBandOfRoll(g, kPopUpDrops);
      if (s.BaseState >= 0 && s.BaseState <= 7) SayLines(g, kPopUpOneBaseLines[s.BaseState]);
    }
    WriteErrorChargeLine(g);
  }
  RecordInfieldErrorCode(g);
}

}  // namespace tvr
