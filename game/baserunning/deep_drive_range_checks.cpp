// Deep drives under a range check: the outfielder's range against the flip
// card alone (never the ballpark card) decides a catch at the wall; else the
// deep fly's home-run check, and a drive that stays in the park is a double
// off the wall that a fast batter alone on second may stretch into a triple.

#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/announcer/out_line.h"
#include "game/baserunning/outfield_range_checks.h"
#include "game/baserunning/range_checks.h"
#include "game/cards/ballpark_card.h"
#include "game/engine/advance_charts.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/runners.h"
#include "game/engine/score_sheet.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"
#include "game/plays/deep_flies.h"
#include "game/plays/doubles.h"
#include "rules/runner_decisions.h"

namespace tvr {

namespace {

enum class Wall { None, Center, Right };

struct DeepDriveField {
  int16_t fielder;
  void (*double_)(Game&, int16_t);
  bool secondTags;  // the runner on second tags up to third after a catch
  Wall wall;        // whose height picks the catch lines
  std::initializer_list<DieLines> highWallLines;
  std::initializer_list<const char*> lowWallLines;
  std::initializer_list<const char*> safeLines;  // after the runner's surname on the first
  std::initializer_list<const char*> outLines;
};

const DeepDriveField kCenter = {
    8,
    ResolveDoubleToCenter,
    true,
    Wall::Center,
    {{0,
      7,
      {"THIS ONE HAS A CHANCE!", "%8 RUNS BACK", "HE'S AT THE WALL, HE JUMPS!", "%8 COMES DOWN WITH IT!",
       "WHAT A PLAY!"}},
     {8, 9, {"DEEP DRIVE IN THE GAP!", "%8 RACES AFTER IT", "HE TAKES IT OFF THE TOP OF THE WALL!", "YESSSS!"}}},
    {"DEEP DRIVE IN THE GAP!", "%8 RACES AFTER IT", "HE TAKES IT AT THE WALL!", "OH,NILLY!"},
    {" IS IN THERE!"},
    {" OUT!"}};
const DeepDriveField kLeft = {
    7,
    ResolveDoubleToLeft,
    false,
    Wall::None,
    {{0, 7, {"THIS ONE IS WELL HIT!", "IT'S AT THE WALL", "IT'S CAUGHT!", "OH MY!", "%7 BROUGHT THAT ONE BACK"}},
     {8, 9, {"HIGH FLY LEFT CENTER!", "%7 IS ON HIS HORSE", "HE PULLS IT IN AT THE FENCE!", "OH YEAAA!"}}},
    {},
    {" IS GOING FOR THREE!", "HE'S IN UNDER THE TAG!"},
    {" IS GUNNED DOWN AT THIRD!"}};
const DeepDriveField kRight = {
    9,
    ResolveDoubleToRight,
    true,
    Wall::Right,
    {{0,
      7,
      {"THIS ONE IS HAMMERED!", "%9 GOES BACK", "BACK - BACK - HE LEAPS!", "HE CRUMBLES AT THE FENCE!",
       "HE HUNG ON TO IT!"}},
     {8, 9, {"BLASTED INTO RIGHT!", "%9 HAS HIM PLAYED WELL", "HE PULLS IT OFF THE FENCE!", "FANTASTIC!"}}},
    {"BLASTED INTO RIGHT!", "%9 HAS HIM PLAYED WELL", "HE PULLS IT IN AT THE FENCE!", "OH, MY!"},
    {" IS GOING FOR THREE!", "HE'LL BE IN STANDING!"},
    {" IS OUT BY A MILE!"}};

constexpr int kCenterWall = 2;
constexpr int kRightWall = 4;

void SayCatchAtWall(Game& g, const DeepDriveField& field) {
  bool highWall = true;
  if (field.wall != Wall::None)
    highWall = WallFeet(g.ParkCard.WallHeights[field.wall == Wall::Center ? kCenterWall : kRightWall]) >= 10;
  if (highWall)
    SayLinesForDie(g, field.highWallLines, g.state.DecisionDieValue);
  else
    SayRangePlayLines(g, field.lowWallLines);
}

void CatchDeepDriveAtWall(Game& g, const DeepDriveField& field) {
  GameState& s = g.state;
  // A fly ball, as for the deep fly caught without a range check: an error
  // on it is told, charged and scored as a dropped fly. Without the flag the
  // error routine would move the runners two bases with no word and no code.
  s.FlyBallPlay = 1;
  if (s.ErrorCheckFlag == 1) CheckFlyBallError(g);
  if (s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2) {
    // The error was played out: the batter reached on it, not on the hit
    // the scoreboard counted when the drive was dispatched.
    if (s.DeepFlyHitPending == 1) Batting(s, sides::Hits) -= 1;
    return;
  }
  Fielding(s, sides::PitcherEndurance) -= kRangeCatchEndurance;
  if (!IsQuickPlay(g)) {
    if (s.AnnouncerTextOn)
      SayCatchAtWall(g, field);
    else
      ShowRangePlayDescriptionChart(g);
  }
  RecordScoreSheetCode(g, "DF " + std::to_string(field.fielder), 0);
  if (s.DeepFlyHitPending == 1) {
    Batting(s, sides::Hits) -= 1;
    CountRangePlay(g);
  }
  if (s.Outs == 2) AnnounceOut(g);
  RecordOut(g);
  if (s.Outs == 0) return;

  const int16_t bases = s.BaseState;
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.RunnerNameThird).size());
  if (bases == 3 || bases == 4 || bases == 6 || bases == 7) {
    SayRunner(g, kThirdBase, " SCORES");
    const std::string runner = s.RunnerNameThird;
    ClearBase(s, kThirdBase);
    ScoreRun(g, runner, true, 0);
    // A catch that scores a run is a sacrifice fly, no at-bat: credited, so
    // that the plate appearance stays on the batter's line.
    AddBatterSacrificeFly(g);
    RemoveBatterAtBat(g);
  }
  if (field.secondTags && (bases == 2 || bases == 5 || bases == 6 || bases == 7)) {
    SayRunner(g, kSecondBase, " TAGS AND MOVES UP");
    MoveRunner(s, kSecondBase, kThirdBase);
  }
  UpdateBaseState(g);
}

// `AskStretchForTriple`: the batting side's manager, or the computer
// manager's answer, in DecisionLetter.
void AskStretchForTriple(Game& g) {
  GameState& s = g.state;
  s.DecisionLetter.clear();
  DecideCmTryForThird(s);
  const std::string computer = s.DecisionLetter;
  // A semi-computer side is asked like a person's (its computer-managed
  // flag is set too).
  if (!IsQuickPlay(g) && (!Batting(s, sides::ComputerManaged) || Batting(s, sides::SemiComputer)))
    s.DecisionLetter = g.screen.AskManagerQuestion(ManagerQuestion::StretchForTriple, "STRETCH FOR TRIPLE?", computer);
}

void StretchForThird(Game& g, const DeepDriveField& field) {
  GameState& s = g.state;
  const std::string batter = BatterAtPlate(g);
  if (s.GameOver == 1 || s.BaseState != 2 || s.RunnerNameSecond != batter) return;
  MakeBatterActiveRunner(g);
  CheckRunnerSpeed(g, 0);
  if (s.RunnerSpeedLetter != kSpeedA) return;
  MakeActiveRunner(g, kSecondBase);
  s.FielderPosition[0] = field.fielder;
  CheckFlyBallAdvance(g);
  if (s.AdvanceThreshold == 0)
    s.DecisionLetter = "Y";
  else
    AskStretchForTriple(g);
  if (s.DecisionLetter == "N") return;

  CheckRunnerSpeedVsArm(g);
  g.screen.ProcessEvents();
  WaitChartDelay(g);
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.RunnerNameSecond).size());
  const std::string runner = Surname(s.RunnerNameSecond);
  const bool safe = s.AdvanceFlag == 1;
  bool first = true;
  for (const char* line : safe ? field.safeLines : field.outLines) {
    Say(g, first ? runner + line : std::string(line));
    first = false;
  }
  if (safe) {
    MoveRunner(s, kSecondBase, kThirdBase);
    ClearBase(s, kFirstBase);
  } else {
    Fielding(s, sides::PitcherEndurance) -= kRangeCatchEndurance;
    for (int base = kFirstBase; base <= kThirdBase; ++base) ClearBase(s, base);
    RecordOut(g);
  }
  UpdateBaseState(g);
}

void CheckOutfielderOnDeepDrive(Game& g, const DeepDriveField& field) {
  GameState& s = g.state;
  StartRangeCheck(g);
  if (FielderMakesPlayOnFlipCard(g.FieldingCard.RangeCheckCard[kRangeCode], s.FielderPosition[1])) {
    CatchDeepDriveAtWall(g, field);
    return;
  }
  ResolveDeepFly(g, 0);
  if (s.HitCredited == 1) return;  // a home run, played whole

  s.HitCredited = 1;
  g.play.OffTheWallFlag = 1;
  s.FielderPosition[0] = field.fielder;
  // A deep-fly out code was not counted as a hit when it was dispatched.
  if (s.DeepFlyHitPending == 0) {
    Batting(s, sides::Hits) += 1;
    CountRangePlay(g);
  }
  field.double_(g, 0);
  UpdateBaseState(g);
  StretchForThird(g, field);
}

}  // namespace

void RangeCheckDeepDriveLeft(Game& g) { CheckOutfielderOnDeepDrive(g, kLeft); }
void RangeCheckDeepDriveCenter(Game& g) { CheckOutfielderOnDeepDrive(g, kCenter); }
void RangeCheckDeepDriveRight(Game& g) { CheckOutfielderOnDeepDrive(g, kRight); }

}  // namespace tvr
