// The batter's sore back, the batter hit by the catcher's throw, the gap
// double that ends in a rundown, the fly dropped in center, and the delay
// of the game by rain or by a power failure under a roof. Their lines are
// fixed texts, written in every shown game.

#include <array>
#include <string>
#include <string_view>

#include "common/formats/game_side.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/wild_plays.h"

namespace tvr {

namespace {

constexpr int16_t kCatcher = 2;
constexpr int16_t kCenterFielder = 8;

// Say (a line in every shown game) comes with the base-running steps.

// The first seven letters of the parks under a roof. Olympic Stadium is
// one of them, as for the park's own rare play: under its roof a delay is a
// power failure, never rain that would change both pitchers.
constexpr std::array<std::string_view, 5> kDomes = {"ASTRODO", "KINGDOM", "SKYDOME", "METRODO", "OLYMPIC"};

void SayOf(Game& g, const std::string& lineupName, std::string_view text) {
  Say(g, Surname(lineupName) + std::string(text));
}

// The runner on `base` scores (run batted in); true when that ended the
// game.
bool ScoreFrom(Game& g, int base) {
  GameState& s = g.state;
  const std::string runner = RunnerName(s, base);
  ClearBase(s, base);
  wild::Run(g, runner, true);
  return wild::GameEnded(g);
}

// Every runner on base moves up two bases. False when a run ended the game.
bool EveryRunnerTwoBases(Game& g) {
  GameState& s = g.state;
  UpdateBaseState(g);
  const bool two = s.RunnerOnThird == 1 && s.RunnerOnSecond == 1;
  const std::string third = s.RunnerNameThird;
  const std::string second = s.RunnerNameSecond;
  if (!two) {
    for (int base : {kThirdBase, kSecondBase}) {
      if (RunnerFlag(s, base) != 1) continue;
      SayOf(g, RunnerName(s, base), " SCORES");
      const std::string runner = RunnerName(s, base);
      ClearBase(s, base);
      wild::Run(g, runner, true);
    }
  } else {
    if (ScoreFrom(g, kThirdBase)) return false;
    if (ScoreFrom(g, kSecondBase)) return false;
    Say(g, Surname(third) + " AND " + Surname(second) + " SCORES");
  }
  if (s.RunnerOnFirst == 1) MoveRunner(s, kFirstBase, kThirdBase);
  return true;
}

void CountCenterFielderError(Game& g) {
  GameState& s = g.state;
  Fielding(s, sides::Errors) += 1;
  s.FielderPosition[0] = kCenterFielder;
  ChargeFieldingError(g);
}

// One typed-out line, in a shown game.
void TypeOut(Game& g, const std::string& line) {
  if (IsQuickPlay(g)) return;
  GameState& s = g.state;
  s.TypewriterMode = true;
  g.screen.WriteAnnouncerLine(line);
  s.TypewriterMode = false;
}

}  // namespace

bool IsDomedPark(std::string_view parkName) {
  const std::string_view prefix = parkName.substr(0, 7);
  for (std::string_view dome : kDomes)
    if (prefix == dome) return true;
  return false;
}

void ResolveRarePlayBatterInjured(Game& g) {
  GameState& s = g.state;
  wild::Open(g, wild::kOutEndurance);
  SayOf(g, s.CurrentBatterName, " TAKES A VISCIOUS CUT");
  Say(g, "HE'S OUT ON STRIKES");
  SayOf(g, s.CurrentBatterName, " GRABBED HIS BACK");
  Say(g, "HE MAY BE OUT WITH A MUSCLE PULL!");
  wild::Code(g, "K");
  AddBatterStrikeout(g);
  AddPitcherStrikeout(g);
  RecordOut(g);
}

void ResolveRarePlayRunnerInterference(Game& g) {
  GameState& s = g.state;
  wild::Open(g, wild::kOutEndurance);
  const std::string batter = s.CurrentBatterName;
  Say(g, "DRIBBLER IN FRONT OF THE PLATE");
  if (!IsQuickPlay(g)) {
    wild::NameFielder(g, kCatcher);
    Say(g, s.FielderName + " WILL HAVE AN EASY PLAY");
  }
  Say(g, "HIS THROW HITS " + Surname(batter) + "!");
  SayOf(g, batter, " IS CALLED OUT!");
  Say(g, "HE WAS INSIDE THE BASELINE");
  wild::Code(g, "INT 2-3");
  RecordOut(g);
}

void ResolveRarePlayGapDoubleRundown(Game& g) {
  GameState& s = g.state;
  wild::Open(g, 1.0f);
  Say(g, "IT'S RIPPED INTO THE GAP");
  SayOf(g, s.CurrentBatterName, " WILL GET AT LEAST TWO");
  Say(g, "HE'S HEADED FOR THIRD");
  Say(g, "NO!");
  Say(g, "HE'S HUNG UP IN A RUNDOWN");
  Say(g, "HE'S OUT TRYING TO GET BACK TO SECOND");
  wild::Code(g, "DBL 8");
  wild::CreditDouble(g);
  const std::string third = s.RunnerNameThird;
  const std::string second = s.RunnerNameSecond;
  const std::string first = s.RunnerNameFirst;
  // A run that ends the game leaves the batter on second with his double.
  auto scores = [&g](int base) {
    if (!ScoreFrom(g, base)) return false;
    PlaceBatterAfterWinningRun(g, kSecondBase);
    return true;
  };
  switch (s.BaseState) {
    case 1:
      SayOf(g, first, " GETS BACK TO THIRD");
      MoveRunner(s, kFirstBase, kThirdBase);
      break;
    case 2:
      SayOf(g, second, " SCORES");
      if (scores(kSecondBase)) return;
      break;
    case 3:
      SayOf(g, third, " SCORES");
      if (scores(kThirdBase)) return;
      break;
    case 4:
    case 5: {
      const int lead = s.BaseState == 4 ? kThirdBase : kSecondBase;
      const std::string runner = RunnerName(s, lead);
      if (scores(lead)) return;
      SayOf(g, runner, " SCORES");
      SayOf(g, first, " GETS BACK TO THIRD");
      MoveRunner(s, kFirstBase, kThirdBase);
      break;
    }
    case 6:
      if (scores(kThirdBase) || scores(kSecondBase)) return;
      Say(g, Surname(third) + " AND " + Surname(second) + " SCORE");
      break;
    case 7:
      if (scores(kThirdBase) || scores(kSecondBase) || scores(kFirstBase)) return;
      Say(g, "CLEARS THE BASES");
      break;
    default:
      break;
  }
  RecordOut(g);
  UpdateBaseState(g);
}

void ResolveRarePlayDroppedFlyCenter(Game& g) {
  GameState& s = g.state;
  wild::Open(g, 1.0f);
  Say(g, "SKYED INTO CENTER");
  if (!IsQuickPlay(g)) {
    wild::NameFielder(g, kCenterFielder);
    Say(g, s.FielderName + " DROPS THE BALL!");
  }
  SayOf(g, s.CurrentBatterName, " IS GOING FOR TWO");
  s.FielderPosition[0] = kCenterFielder;
  ReadFieldingSideArm(g);
  if (s.FielderArmLetter == 'A' || s.FielderArmLetter == 'B') {
    Say(g, "HE'S OUT!");
    CountCenterFielderError(g);
    wild::Code(g, "E8");
    RecordOut(g);
    EveryRunnerTwoBases(g);
  } else {
    Say(g, "HE'LL JUST BEAT THE THROW!");
    if (EveryRunnerTwoBases(g)) {
      PutBatterOn(g, kSecondBase);
    } else {
      PlaceBatterAfterWinningRun(g, kSecondBase);
    }
    CountCenterFielderError(g);
    wild::Code(g, "E8");
  }
  UpdateBaseState(g);
}

void ResolveRarePlayDelay(Game& g) {
  GameState& s = g.state;
  // The game's ballpark name is kept in the game-state file, so a resumed
  // game knows its roof too.
  if (IsDomedPark(s.BallparkName)) {
    TypeOut(g,
            "WHOA BABY! IT JUST GOT DARK IN HERE     LOOKS LIKE A POWER PROBLEM     MUST BE STORMS IN THE AREA     "
            "WELL THE LIGHTS HAVE JUST COME BACK ON");
  } else {
    TypeOut(g,
            "IT IS STARTING TO RAIN CATS AND DOGS HERE!     THE DELAY HAS BEEN TOO LONG - BOTH PITCHERS SHOULD BE "
            "REPLACED     AND THAT'S A CRYING SHAME");
    RequestReplacement(s, kReplaceBothPitchers);
  }
  const Side side = BattingSide(s);
  wild::TakeBackAtBat(g);
  wild::SameBatterAgain(g, side);
}

}  // namespace tvr
