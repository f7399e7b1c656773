// The collisions and the plays chosen by the bases: the drag bunt that ends
// in a collision at first, the fly handed to a fan, the catcher's wild
// pickoff throw; two outfielders colliding; and, by the runners on base, the
// beanball, the pickoff at first, the rundown, the squeeze or the play at
// the plate, the single off the fence, the triple play or the two wild
// throws, and the passed ball stopped with the mask.

#include <algorithm>
#include <array>
#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/wild_plays.h"

namespace tvr {

namespace {

constexpr int16_t kPitcher = 1;
constexpr int16_t kCatcher = 2;
constexpr int16_t kFirstBaseman = 3;
constexpr int16_t kThirdBaseman = 5;
constexpr int16_t kShortstop = 6;
constexpr int16_t kLeftFielder = 7;
constexpr int16_t kCenterFielder = 8;
constexpr int16_t kRightFielder = 9;
// The lines after the charge to the mound that name the batter.
constexpr std::array<int16_t, 3> kBeanballBatterLines = {215, 217, 219};
constexpr int16_t kUnearned = -1;

// The runners on first and second (those there) move up one base.
void RunnersUpOneBase(GameState& s) {
  if (s.RunnerOnSecond == 1) MoveRunner(s, kSecondBase, kThirdBase);
  if (s.RunnerOnFirst == 1) MoveRunner(s, kFirstBase, kSecondBase);
}

// No runner on third: the surprise drag bunt, and the batter hurt in the
// collision at first.
void DragBuntCollision(Game& g) {
  GameState& s = g.state;
  wild::Phrases lines(g);
  lines.Say({198}, s.CurrentBatterName);
  lines.SayFielder({199}, kFirstBaseman);
  lines.SayFielder({200}, kPitcher);
  lines.Say({201}, s.CurrentBatterName);
  lines.Say({202});
  lines.SayFielder({203}, kPitcher);
  lines.Say({204}, s.CurrentBatterName);
  lines.Say({205});
  wild::Code(g, "SNG 3");
  wild::CreditSingle(g);
  UpdateBaseState(g);
  RunnersUpOneBase(s);
  PutBatterOn(g, kFirstBase);
  s.CurrentBatterName = wild::Batter(g);
  // The injured batter's replacement runs for him at first.
  RequestReplacement(s, kReplaceNamedPlayer);
  RequestReplacement(s, kReplacedRunnerOnFirst);
}

// A runner on third and fewer than two out: the right fielder hands the
// ball to a fan, and the runner from third tags and scores.
void FlyHandedToFan(Game& g) {
  GameState& s = g.state;
  wild::Phrases lines(g);
  lines.Say({206}, s.CurrentBatterName);
  lines.SayFielder({207}, kRightFielder);
  lines.Say({208});
  wild::Code(g, "FLY 9");
  UpdateBaseState(g);
  const std::string runner = s.RunnerNameThird;
  wild::LineOf(g, runner, " SCORES");
  ClearBase(s, kThirdBase);
  wild::Run(g, runner, true);
  RunnersUpOneBase(s);
  RecordOut(g);
}

// A runner on third and two out: the catcher's pickoff throw sails over
// third and the runner scores on the error; the batter is still up.
void WildPickoffThrow(Game& g) {
  GameState& s = g.state;
  wild::Phrases lines(g);
  lines.SayFielder({209}, kCatcher);
  lines.Say({210});
  UpdateBaseState(g);
  const Side side = BattingSide(s);
  const std::string runner = s.RunnerNameThird;
  Batting(s, sides::ErrorRunners)[0] = runner;
  wild::Line(g, "THIS WILL SCORE " + Surname(runner) + "!");
  ClearBase(s, kThirdBase);
  ScoreRun(g, runner, false, kUnearned);
  RunnersUpOneBase(s);
  wild::CountError(g, kCatcher);
  wild::TakeBackAtBat(g);
  wild::SameBatterAgain(g, side);
}

// The collision's triple: every runner scores and the batter stands on
// third.
void ResolveRarePlayCollisionTriple(Game& g) {
  GameState& s = g.state;
  AddBatterTriple(g);
  AddPitcherTripleAllowed(g);
  Say(g, "HE STOPS AT THIRD WITH A TRIPLE!");
  wild::Code(g, "TPL 8");
  UpdateBaseState(g);
  std::array<std::string, 3> scorers;
  size_t count = 0;
  for (int base : {kThirdBase, kSecondBase, kFirstBase})
    if (RunnerFlag(s, base) == 1) scorers[count++] = RunnerName(s, base);
  if (count == 1) wild::SayOf(g, scorers[0], " SCORES");
  for (int base : {kThirdBase, kSecondBase, kFirstBase}) {
    if (RunnerFlag(s, base) != 1) continue;
    const std::string runner = RunnerName(s, base);
    ClearBase(s, base);
    wild::Run(g, runner, true);
    if (count >= 2 && wild::GameEnded(g)) {
      PlaceBatterAfterWinningRun(g, kThirdBase);
      return;
    }
  }
  if (count == 2) Say(g, Surname(scorers[0]) + " AND " + Surname(scorers[1]) + " SCORE");
  if (count == 3) Say(g, "CLEARS THE BASES");
  PutBatterOn(g, kThirdBase);
  UpdateBaseState(g);
}

// A fast batter comes all the way around: every runner scores and then he
// does, each run checked for the end of the game.
void ResolveRarePlayInsideTheParkHomeRun(Game& g) {
  GameState& s = g.state;
  const std::string batter = wild::Batter(g);
  s.RunnerName = batter;
  UpdateBaseState(g);
  const bool basesEmpty = s.BaseState == 0;
  // The home run counts even when a run ends the game before the batter's
  // own: the line is then left out.
  auto creditHomeRun = [&g](bool gameOver) {
    AddBatterHomeRun(g);
    AddPitcherHomeRunAllowed(g);
    if (!gameOver) Say(g, "HE'S GOT AN INSIDE THE PARK HOMERUN!");
    wild::Code(g, "HR");
  };
  for (int base : {kThirdBase, kSecondBase, kFirstBase}) {
    if (RunnerFlag(s, base) != 1) continue;
    const std::string runner = RunnerName(s, base);
    ClearBase(s, base);
    wild::Run(g, runner, true);
    if (wild::GameEnded(g)) {
      PlaceBatterAfterWinningRun(g, kThirdBase);
      creditHomeRun(true);
      return;
    }
  }
  wild::Run(g, batter, true);
  creditHomeRun(!basesEmpty && wild::GameEnded(g));
  UpdateBaseState(g);
}

// ---- Rolls 45 to 51, by the bases.

// Bases empty: the batter is hit near the head and charges the mound.
void ResolveRarePlayBeanballBrawl(Game& g) {
  GameState& s = g.state;
  const bool warned = HitBatsmenOnSheet(s) > 0;
  RollDecisionDie(g);
  RemoveBatterAtBat(g);
  PutBatterOn(g, kFirstBase);
  Fielding(s, sides::PitcherEndurance) -= kHitEndurance;
  const BeanballAftermath& aftermath = BeanballAftermathOf(warned, s.DecisionDieValue);
  wild::Phrases lines(g, wild::Told::WhenShown);
  const std::string batter = wild::Batter(g);
  lines.Say({213}, s.RunnerNameFirst);
  lines.Say({214});
  for (int16_t index : aftermath.lines) {
    if (index == 0) break;
    const bool namesBatter =
        std::find(kBeanballBatterLines.begin(), kBeanballBatterLines.end(), index) != kBeanballBatterLines.end();
    lines.Say({index}, namesBatter ? batter : "");
  }
  wild::Code(g, "HBP");
  // An ejected batter's replacement runs for him at first; the lineups
  // serve that request before the pitcher's.
  if (aftermath.batterEjected) {
    s.CurrentBatterName = wild::Batter(g);
    RequestReplacement(s, kReplaceNamedPlayer);
    RequestReplacement(s, kReplacedRunnerOnFirst);
  }
  if (aftermath.pitcherEjected) RequestReplacement(s, kReplaceInjuredPitcher);
}

// A runner on first: caught napping off first on the catcher's throw; the
// batter is still up.
void ResolveRarePlayPickoffAtFirst(Game& g) {
  GameState& s = g.state;
  const Side side = BattingSide(s);
  wild::TakeBackAtBat(g);
  wild::Phrases lines(g, wild::Told::WhenShown);
  lines.SayFielder({223}, kPitcher);
  lines.Say({224});
  lines.SayFielder({225}, kCatcher);
  lines.Say({226}, s.RunnerNameFirst);
  ClearBase(s, kFirstBase);
  wild::Code(g, "CS 2-3");
  RecordOut(g);
  wild::SameBatterAgain(g, side);
  UpdateBaseState(g);
}

// A runner on second: run down between second and third while the batter
// reaches first on the fielder's choice.
void ResolveRarePlayRundownFieldersChoice(Game& g) {
  GameState& s = g.state;
  wild::Open(g, wild::kOutEndurance);
  wild::Phrases lines(g, wild::Told::WhenShown);
  lines.SayFielder({227}, kShortstop);
  lines.Say({228}, s.RunnerNameSecond);
  lines.Say({229, 230, 231, 232});
  lines.Say({233}, wild::Batter(g));
  lines.Say({234});
  ClearBase(s, kSecondBase);
  PutBatterOn(g, kFirstBase);
  wild::Code(g, "FC 6545");
  RecordOut(g);
  UpdateBaseState(g);
}

// A runner on third: the squeeze tagged out at the plate, or with two out
// the ball back off the backstop and the runner nailed at home.
void ResolveRarePlaySqueezeOrPlayAtPlate(Game& g) {
  GameState& s = g.state;
  wild::Open(g, wild::kOutEndurance);
  wild::Phrases lines(g, wild::Told::WhenShown);
  if (s.Outs < 2) {
    lines.Say({235});
    lines.SayFielder({236, 237}, kPitcher);
    lines.SayFielder({238}, kCatcher);
    lines.Player2(s.RunnerNameThird);
    lines.SayFielder({239}, kCatcher);
    lines.SayFielder({240}, kPitcher);
    ClearBase(s, kThirdBase);
    PutBatterOn(g, kFirstBase);
    wild::Code(g, "FC 1-2");
    RecordOut(g);
  } else {
    lines.SayFielder({241}, kPitcher);
    lines.SayFielder({242}, kCatcher);
    lines.Say({243}, s.RunnerNameThird);
    lines.SayFielder({244}, kCatcher);
    lines.Player2(Fielding(s, sides::Pitcher));
    lines.SayFielder({245}, kCatcher);
    lines.Say({246}, s.RunnerNameThird);
    const Side side = BattingSide(s);
    ClearBase(s, kThirdBase);
    wild::Code(g, "CS 2-1");
    wild::TakeBackAtBat(g);
    RecordOut(g);
    wild::SameBatterAgain(g, side);
  }
  UpdateBaseState(g);
}

// First and third, or second and third: both runners score on the drive
// off the fence, and the batter, slow out of the box, is thrown out at
// second.
void ResolveRarePlayWallSingleBatterThrownOut(Game& g) {
  GameState& s = g.state;
  wild::Open(g, wild::kOutEndurance);
  wild::Phrases lines(g, wild::Told::WhenShown);
  lines.Say({261, 262}, s.CurrentBatterName);
  lines.Say({263});
  wild::CreditSingle(g);
  const int other = s.RunnerOnFirst == 1 ? kFirstBase : kSecondBase;
  Say(g, "BOTH " + Surname(s.RunnerNameThird) + " AND " + Surname(RunnerName(s, other)) + " SCORE");
  for (int base : {kThirdBase, other}) {
    const std::string runner = RunnerName(s, base);
    ClearBase(s, base);
    wild::Run(g, runner, false);
    if (wild::GameEnded(g)) {
      PlaceBatterAfterWinningRun(g, kFirstBase);
      wild::Code(g, "SNG 9");
      return;
    }
  }
  wild::Code(g, "SNG 9");
  RecordOut(g);
  UpdateBaseState(g);
}

// First and second: with nobody out the triple play around the horn; else
// two wild throws that bring both runners home and the batter to third.
void ResolveRarePlayTriplePlayOrWildThrows(Game& g) {
  GameState& s = g.state;
  wild::Phrases lines(g, wild::Told::WhenShown);
  if (s.Outs == 0) {
    lines.SayFielder({247}, kThirdBaseman);
    lines.Say({248, 249, 250, 251});
    // Both runners are out: none of them is left on base.
    ClearBase(s, kSecondBase);
    ClearBase(s, kFirstBase);
    s.Outs += 2;
    wild::Code(g, "TP 543");
    AddPitcherOut(g);
    AddPitcherOut(g);
    RecordOut(g);
    UpdateBaseState(g);
    return;
  }
  s.CurrentBatterName = wild::Batter(g);
  lines.Say({253});
  lines.SayFielder({254}, kShortstop);
  lines.Say({255}, s.RunnerNameSecond);
  lines.SayFielder({256}, kRightFielder);
  lines.Say({257}, s.RunnerNameSecond);
  lines.Say({258});
  lines.Say({259}, s.RunnerNameFirst);
  lines.Say({260}, s.CurrentBatterName);
  s.FielderPosition[0] = kShortstop;
  ChargeFieldingError(g);
  s.FielderPosition[0] = kRightFielder;
  ChargeFieldingError(g);
  Fielding(s, sides::Errors) += 2;
  for (int base : {kSecondBase, kFirstBase}) {
    const std::string runner = RunnerName(s, base);
    ClearBase(s, base);
    ScoreRun(g, runner, false, kUnearned);
    s.CurrentBatterName = wild::Batter(g);
    if (wild::GameEnded(g)) {
      PlaceBatterAfterWinningRun(g, kThirdBase);
      wild::Code(g, "FC 6-4");
      return;
    }
  }
  PutBatterOn(g, kThirdBase);
  wild::Code(g, "FC 6-4");
  UpdateBaseState(g);
}

// Bases loaded: the catcher stops a pitch in the dirt with his mask, and
// every runner moves up two bases.
void ResolveRarePlayRule705PassedBall(Game& g) {
  GameState& s = g.state;
  const Side side = BattingSide(s);
  wild::TakeBackAtBat(g);
  wild::Phrases lines(g, wild::Told::WhenShown);
  lines.Say({264});
  lines.SayFielder({265}, kCatcher);
  lines.Say({266, 267, 268});
  wild::SayOf(g, s.RunnerNameThird, " SCORES");
  wild::SayOf(g, s.RunnerNameSecond, " SCORES");
  wild::SayOf(g, s.RunnerNameFirst, " GOES TO THIRD");
  // The code goes into the batter's own cell before he is brought back up,
  // also when a run ends the game.
  for (int base : {kThirdBase, kSecondBase}) {
    const std::string runner = RunnerName(s, base);
    ClearBase(s, base);
    wild::Run(g, runner, false);
    if (wild::GameEnded(g)) break;
  }
  wild::Code(g, "WP 705");
  if (s.GameOver == 1) return;
  MoveRunner(s, kFirstBase, kThirdBase);
  wild::SameBatterAgain(g, side);
  UpdateBaseState(g);
}

// The bases pick the play of rolls 45 to 51.
using BaseStatePlay = void (*)(Game&);
constexpr std::array<BaseStatePlay, 8> kPlaysByBases = {
    ResolveRarePlayBeanballBrawl,              // 0 empty
    ResolveRarePlayPickoffAtFirst,             // 1 first
    ResolveRarePlayRundownFieldersChoice,      // 2 second
    ResolveRarePlaySqueezeOrPlayAtPlate,       // 3 third
    ResolveRarePlayWallSingleBatterThrownOut,  // 4 first and third
    ResolveRarePlayTriplePlayOrWildThrows,     // 5 first and second
    ResolveRarePlayWallSingleBatterThrownOut,  // 6 second and third
    ResolveRarePlayRule705PassedBall,          // 7 loaded
};

// What follows the charge to the mound.
constexpr std::array<BeanballAftermath, 4> kBeanballAftermaths = {{
    /* not warned, restrained */ {false, false, {215, 216, 0, 0}, false, false},
    /* not warned, a brawl */ {false, true, {217, 218, 219, 0}, true, false},
    /* warned, restrained: pitcher and manager thrown out */ {true, false, {215, 220, 221, 0}, false, true},
    /* warned, a brawl: everybody thrown out */ {true, true, {217, 218, 222, 221}, true, true},
}};
constexpr int16_t kRestrainedFrom = 1;  // the red die 1 to 5: he is held back
constexpr int16_t kRestrainedTo = 5;

}  // namespace

const BeanballAftermath& BeanballAftermathOf(bool benchesWarned, int16_t decisionDie) {
  const bool brawl = decisionDie < kRestrainedFrom || decisionDie > kRestrainedTo;
  for (const BeanballAftermath& row : kBeanballAftermaths)
    if (row.benchesWarned == benchesWarned && row.brawl == brawl) return row;
  return kBeanballAftermaths.front();
}

int HitBatsmenOnSheet(const GameState& s) {
  int count = 0;
  const ScoreSheetTable& sheet = Batting(s, sides::ScoreSheet);
  for (int cell = 1; cell <= kScoreSheetCells; ++cell)
    for (const std::string& code : sheet[static_cast<size_t>(cell)]) count += TrimBlanks(code) == "HBP";
  return count;
}

void ResolveRarePlayCollisionOrFanBall(Game& g) {
  GameState& s = g.state;
  wild::Open(g, kHitEndurance);
  if (s.RunnerOnThird != 1) {
    DragBuntCollision(g);
  } else if (s.Outs < 2) {
    FlyHandedToFan(g);
  } else {
    WildPickoffThrow(g);
  }
  UpdateBaseState(g);
}

void ResolveRarePlayOutfieldCollision(Game& g) {
  GameState& s = g.state;
  wild::Open(g, kHitEndurance);
  if (wild::Telling(g)) {
    wild::Phrases lines(g);
    lines.Say({211}, s.CurrentBatterName);
    wild::NameFielder(g, kCenterFielder);
    lines.Player2(GetFielderNameAt(g, kCenterFielder));
    lines.SayFielder({212}, kLeftFielder);
  }
  Batting(s, sides::Hits) += 1;
  s.RunnerName = wild::Batter(g);
  CheckRunnerSpeed(g, 0);
  if (s.RunnerSpeedLetter == kSpeedA) {
    ResolveRarePlayInsideTheParkHomeRun(g);
  } else {
    ResolveRarePlayCollisionTriple(g);
  }
}

void DispatchRarePlayByBaseState(Game& g) {
  UpdateBaseState(g);
  const int16_t bases = g.state.BaseState;
  if (bases < 0 || bases >= static_cast<int16_t>(kPlaysByBases.size())) return;
  kPlaysByBases[static_cast<size_t>(bases)](g);
}

}  // namespace tvr
