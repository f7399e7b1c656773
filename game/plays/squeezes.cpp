#include "game/plays/squeezes.h"

#include <array>
#include <optional>
#include <string>

#include "common/formats/game_side.h"
#include "game/engine/card_readers.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/plays/bunts.h"
#include "rules/bunt_charts.h"

namespace tvr {

namespace {

constexpr int16_t kSuicideSqueezeChart = 23;
constexpr float kOutEndurance = 0.67f;
constexpr float kDoublePlayEndurance = 0.34f;

// One line of three by a fresh phrase roll (bands 0-32, 33-65, 66-99).
void SayByThirds(Game& g, const std::string& low, const std::string& middle, const std::string& high) {
  if (!IsNarratingBunt(g)) return;
  const int16_t r = BuntPhraseRoll(g);
  SayBuntLine(g, r <= 32 ? low : r <= 65 ? middle : high);
}

std::string RunnerOnThirdSurname(const Game& g) { return Surname(g.state.RunnerNameThird); }

// The runner from third is gone (scored or out); the runners behind him
// take one base each.
void MoveUpBehindRunnerFromThird(GameState& s) {
  ClearBase(s, kThirdBase);
  if (RunnerFlag(s, kSecondBase) == 1) MoveRunner(s, kSecondBase, kThirdBase);
  if (RunnerFlag(s, kFirstBase) == 1) MoveRunner(s, kFirstBase, kSecondBase);
}

// The double play's codes by fielder: the pop-up that doubles the runner
// off third, and the runner out at the plate with the batter out at first.
struct SqueezeDoublePlayCodes {
  int16_t fielder;
  const char* poppedUp;
  const char* atThePlate;
};
constexpr std::array<SqueezeDoublePlayCodes, 4> kDoublePlayCodes = {{
    {1, "DP 1-5", "DP 123"},  // pitcher
    {2, "DP 2-5", "DP 253"},  // catcher
    {3, "DP 3-5", "DP 354"},  // first baseman
    {5, "5-3", "DP 563"},     // third baseman
}};

}  // namespace

void ResolveSqueeze(Game& g) {
  GameState& s = g.state;
  s.CurrentBatterName = BatterAtPlate(g);
  if (IsNarratingBunt(g)) {
    SayBuntLine(g, BuntBatterSurname(g) + " SQUARES");
    SayBuntLine(g, "THE SQUEEZE IS ON!");
  }
  switch (ReadSuicideSqueezeChart(g)) {
    case 1:
      SqueezeMissedRunnerOut(g);
      break;
    case 2:
      SqueezeRunnerOutAtHome(g);
      break;
    case 3:
      SqueezeBuntStrikeout(g);
      break;
    case 4:
      SqueezeDoublePlay(g);
      break;
    default:
      SqueezeScoresRun(g);
      break;
  }
}

int16_t ReadSuicideSqueezeChart(Game& g) {
  GameState& s = g.state;
  const bool narrating = IsNarratingBunt(g);
  int16_t outcome = 0;
  RollBuntDice(g);
  if (narrating) ShowChart(g, kSuicideSqueezeChart);
  ReadCardResult(g);
  const std::string rating = g.HitterCardBuffer.BuntRating;
  const std::optional<SqueezeOutcome> result = SuicideSqueezeChartOutcome(rating, s.DiceRoll);
  if (narrating) {
    if (result) {
      if (const std::optional<ChartCell> cell = SuicideSqueezeChartCell(rating, *result))
        g.screen.InvertChartRectangle(cell->left, cell->top, cell->width, cell->height);
    }
    g.screen.ProcessEvents();
    WaitForEnterAndCloseChart(g);
  }
  if (result) outcome = static_cast<int16_t>(*result);
  // The runner out at home keeps the roll's red die for the fielder.
  if (outcome != 2) RollFreshBuntDie(g);
  s.FielderPosition[0] = BuntFielderForDie(s.DecisionDieValue);
  LoadFielderName(g);
  return outcome;
}

void SqueezeScoresRun(Game& g) {
  GameState& s = g.state;
  const std::string f = BuntFielder(g);
  std::string front = "IT'S HEADED TOWARDS " + f;
  if (s.FielderPosition[0] == 1) front = "IT'S BUNTED IN FRONT OF THE MOUND";
  if (s.FielderPosition[0] == 2) front = "IT'S BUNTED RIGHT IN FRONT OF THE PLATE";
  SayByThirds(g, "IT'S A GOOD BUNT", front, "HE LAYS IT DOWN");
  SayByThirds(g, "THE ONLY PLAY'S AT FIRST", f + " WILL GO TO FIRST", f + " LOOKS AT HOME, HE DOES'NT HAVE A CHANCE!");
  if (BuntThrowErred(g, 0)) {
    // The runners moved up on the bunt: a sacrifice, no at-bat, as when
    // the throw beats him, so that his plate appearance stays counted.
    RemoveBatterAtBat(g);
    AddBatterSacrificeFly(g);
    return;
  }
  const std::string b = BuntBatterSurname(g);
  SayByThirds(g, "THEY GET THE OUT AT FIRST", "CREDIT " + b + " WITH A SACRIFICE", b + " GET'S THE JOB DONE");
  ChangeFieldingEndurance(g, -kOutEndurance);
  RemoveBatterAtBat(g);
  const std::string runner = s.RunnerNameThird;
  MoveUpBehindRunnerFromThird(s);
  ScoreRun(g, runner, true, 0);
  AddBatterSacrificeFly(g);
  RecordBuntScoreSheetCode(g, " SF ", "3");
  RecordOut(g);
}

void SqueezeMissedRunnerOut(Game& g) {
  GameState& s = g.state;
  const std::string b = BuntBatterSurname(g), r = RunnerOnThirdSurname(g);
  SayByThirds(g, b + " MISSES THE BUNT!", "THE BUNT IS MISSED!", b + " DOES'NT MAKE CONTACT!");
  SayByThirds(g, r + " IS A DEAD DUCK!", r + " IS HUNG OUT TO DRY!, OH MY...", r + " IS HISTORY!, OH DOCTOR...");
  // He bats again: this turn is no at-bat, or his next one would count it
  // a second time.
  RemoveBatterAtBat(g);
  int16_t& slot = Batting(s, sides::BattingSlot);
  slot = static_cast<int16_t>(slot - 1);
  ClearBase(s, kThirdBase);
  RecordOut(g);
}

void SqueezeRunnerOutAtHome(Game& g) {
  GameState& s = g.state;
  const std::string f = BuntFielder(g);
  const bool catcher = s.FielderPosition[0] == 2;
  SayByThirds(g, catcher ? "IT'S BUNTED RIGHT IN FRONT OF THE PLATE" : "IT'S BUNTED TOO HARD TO " + f,
              catcher ? f + " WILL PLAY IT" : "IT'S BUNTED TO " + f, "NOT A GOOD BUNT, " + f + " FIELDS IT");
  SayByThirds(g, "THEY HAVE A PLAY AT HOME", "HE'LL GO TO THE PLATE", "THE THROW TO HOME");
  if (BuntThrowErred(g, 1)) return;
  SayByThirds(g, "OUT AT HOME!", "THEY GET THE OUT AT HOME!", "OUT EASILY AT THE PLATE");
  MoveUpBehindRunnerFromThird(s);
  ChangeFieldingEndurance(g, -kOutEndurance);
  PutBatterOn(g, kFirstBase);
  RecordBuntScoreSheetCode(g, " FO ", "2");
  RecordOut(g);
}

void SqueezeBuntStrikeout(Game& g) { StrikeOutBunting(g); }

void SqueezeDoublePlay(Game& g) {
  GameState& s = g.state;
  // The roll decides who is out, so it comes from the game's dice and is
  // made whether the game is shown or not.
  s.PhraseRollValue = static_cast<int16_t>(g.rng.Below(100));
  const bool atThePlate = s.PhraseRollValue >= 50;
  const std::string f = BuntFielder(g);
  if (atThePlate) {
    SayBuntLine(g, "IT'S BUNTED RIGHT TO " + f);
    SayBuntLine(g, RunnerOnThirdSurname(g) + " IS OUT AT THE PLATE!");
    SayBuntLine(g, "THEY THROW TO FIRST, DOUBLE PLAY!");
  } else {
    SayBuntLine(g, "HE POPS IT UP");
    SayBuntLine(g, f + " THROWS TO THIRD");
    SayBuntLine(g, "DOUBLE PLAY!");
  }
  const int16_t outsBefore = s.Outs;
  ChangeFieldingEndurance(g, -kDoublePlayEndurance);
  s.Outs = static_cast<int16_t>(s.Outs + 1);
  AddPitcherOut(g);
  if (atThePlate)
    MoveUpBehindRunnerFromThird(s);
  else
    ClearBase(s, kThirdBase);
  for (const SqueezeDoublePlayCodes& codes : kDoublePlayCodes)
    if (codes.fielder == s.FielderPosition[0])
      RecordScoreSheetCode(g, atThePlate ? codes.atThePlate : codes.poppedUp, 0);
  // With two out already only one out is made: no double play.
  if (outsBefore < 2) AddTeamDoublePlay(g);
  RecordOut(g);
}

}  // namespace tvr
