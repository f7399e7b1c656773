// The wild plays around the pitcher and the foul lines: the batter who does
// not run or the broken-bat scribbler, the ball off the pitcher, the coach's
// interference or the runner breaking from third, the fan's interference or
// the fake to third.

#include <string>

#include "common/formats/game_side.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/wild_plays.h"

namespace tvr {

namespace {

constexpr int16_t kSafeBackAtThird = 4;  // the decision die up to this
constexpr int16_t kPitcher = 1;
constexpr int16_t kCatcher = 2;
constexpr int16_t kFirstBaseman = 3;
constexpr int16_t kSecondBaseman = 4;
constexpr int16_t kThirdBaseman = 5;
constexpr int16_t kShortstop = 6;

// The name is copied out of the state first, so that Run can still be given it once third base has
// been cleared.
void ScoreFromThird(Game& g, std::string_view text, bool runBattedIn) {
  GameState& s = g.state;
  const std::string runner = s.RunnerNameThird;
  wild::LineOf(g, runner, text);
  ClearBase(s, kThirdBase);
  wild::Run(g, runner, runBattedIn);
}

// Tells the line and then moves the runner one base on; the name is read from the base he is
// leaving, so the line has to come first. It serves first and second only, since a runner on third
// goes home through ScoreFromThird. Callers work from the lead runner back, so that the base ahead
// is already free.
void MoveUp(Game& g, int from, std::string_view text) {
  GameState& s = g.state;
  wild::LineOf(g, RunnerName(s, from), text);
  MoveRunner(s, from, from + 1);
}

}  // namespace

void ResolveRarePlayBatterNotRunning(Game& g) {
  GameState& s = g.state;
  wild::Open(g, wild::kOutEndurance);
  wild::Phrases lines(g);
  // Only with the bases empty does this play end in an out; with anybody on, the batter gets a
  // single.
  if (s.BaseState == 0) {
    lines.Say({39}, s.CurrentBatterName);
    lines.Say({40});
    lines.Say({41}, s.CurrentBatterName);
    lines.Say({42});
    lines.SayFielder({43}, kPitcher);
    lines.Say({44, 45});
    wild::Code(g, "GO 7-3-1");
    RecordOut(g);
    UpdateBaseState(g);
    return;
  }
  lines.SayFielder({46, 47}, kPitcher);
  lines.Say({48});
  lines.Say({49}, s.CurrentBatterName);
  wild::CreditSingle(g);
  wild::Code(g, "SNG 1");
  // Runners on first and second: both lines are told before either man moves, because the names
  // are read from the bases, and the moves then run from the lead runner back.
  if (s.BaseState == 5) {
    wild::LineOf(g, s.RunnerNameFirst, " MOVES UP TO SECOND");
    wild::LineOf(g, s.RunnerNameSecond, " MOVES UP TO THIRD");
    MoveRunner(s, kSecondBase, kThirdBase);
    MoveRunner(s, kFirstBase, kSecondBase);
  } else {
    // State 2 is a runner on second alone, and it alters only the wording. With the bases loaded
    // the man on third scores, second goes to third and first to second, which leaves first open
    // for the batter.
    const bool alone = s.BaseState == 2;
    if (s.RunnerOnThird == 1) ScoreFromThird(g, " SCORES", true);
    if (s.RunnerOnSecond == 1) MoveUp(g, kSecondBase, alone ? " MOVES UP TO THIRD" : " GOES TO THIRD");
    if (s.RunnerOnFirst == 1) MoveUp(g, kFirstBase, " GOES TO SECOND");
  }
  PutBatterOn(g, kFirstBase);
  UpdateBaseState(g);
}

void ResolveRarePlayDeflectionOffPitcher(Game& g) {
  GameState& s = g.state;
  wild::Open(g, wild::kOutEndurance);
  const bool runnerOnFirst = s.RunnerOnFirst == 1;
  const bool runnerOnThird = s.RunnerOnThird == 1;
  wild::Phrases lines(g);
  // With first base empty, a runner on third matters only while a fly can still score him. Third
  // occupied and one out goes on to the sacrifice fly below; third occupied and two out is a plain
  // ground out here.
  if (!runnerOnFirst && (!runnerOnThird || s.Outs == 2)) {
    lines.SayFielder({50}, kPitcher);
    lines.SayFielder({51}, kShortstop);
    lines.Say({52, 53});
    wild::Code(g, "GO 1-6-3");
    RecordOut(g);
  } else if (!runnerOnFirst) {
    lines.Say({54});
    lines.SayFielder({55, 56}, kFirstBaseman);
    wild::Code(g, "SF 3");
    AddBatterSacrificeFly(g);
    ScoreFromThird(g, " TAGS UP AND SCORES", true);
    RecordOut(g);
  } else if (s.Outs == 2) {
    lines.SayFielder({57}, kPitcher);
    lines.SayFielder({58}, kSecondBaseman);
    lines.Say({59, 61});
    wild::Code(g, "GO 1-4");
    RecordOut(g);
  } else {
    lines.SayFielder({57}, kPitcher);
    lines.SayFielder({58}, kSecondBaseman);
    lines.Say({59, 60});
    wild::Code(g, "DP 143");
    // Outs still holds the count before the play. From none out the double play makes two, so the
    // other runners advance; from one out it makes three, and nobody scores or moves up.
    if (s.Outs == 0) {
      if (runnerOnThird) ScoreFromThird(g, " SCORES", true);
      if (s.RunnerOnSecond == 1)
        MoveUp(g, kSecondBase, s.BaseState == 7 ? " MOVES OVER TO THIRD" : " MOVES UP TO THIRD");
    }
    ClearBase(s, kFirstBase);
    wild::FirstOutOfDoublePlay(g);
    RecordOut(g);
  }
  UpdateBaseState(g);
}

void ResolveRarePlayCoachInterferenceOrRundown(Game& g) {
  GameState& s = g.state;
  wild::Open(g, wild::kOutEndurance);
  wild::Phrases lines(g);
  // Every base state except a runner on third alone ends with the batter out and the runners where
  // they were.
  if (s.BaseState != 3) {
    lines.Say({62});
    lines.SayFielder({63}, kFirstBaseman);
    lines.Say({64});
    lines.Say({65}, s.CurrentBatterName);
    lines.Say({66});
    wild::Code(g, "PO 3");
    RecordOut(g);
    UpdateBaseState(g);
    return;
  }

  // The runner on third breaks during the plate appearance; the batter
  // stays at the plate.
  const Side side = BattingSide(s);
  wild::TakeBackAtBat(g);
  const std::string runner = s.RunnerNameThird;
  // The name is set for the speed check, and the switch goes by the letter: A steals home, B
  // depends on the decision die, C and D are picked off. Any other letter leaves the runner on
  // third with nothing told.
  s.RunnerName = runner;
  CheckRunnerSpeed(g, 0);
  switch (s.RunnerSpeedLetter) {
    case 'A':
      lines.Say({67, 68}, runner);
      lines.Say({69});
      wild::Code(g, "SB 4");
      s.StealRunnerName = runner;
      AddStolenBase(g);
      ClearBase(s, kThirdBase);
      wild::Run(g, runner, false);
      break;
    case 'B':
      lines.Say({67}, runner);
      lines.Say({70});
      lines.SayFielder({71}, kCatcher);
      lines.SayFielder({72}, kThirdBaseman);
      wild::RollDecisionDieForWildPlay(g);
      // A die of 4 still gets him back, with no change to the bases; from 5 up he is tagged out.
      if (s.DecisionDieValue <= kSafeBackAtThird) {
        wild::LineOf(g, runner, " SNEAKS BACK INTO THIRD");
      } else {
        wild::NameFielder(g, kCatcher);
        wild::Line(g, Surname(runner) + " IS TAGGED OUT BY " + s.FielderName);
        ClearBase(s, kThirdBase);
        RecordOut(g);
      }
      break;
    case 'C':
    case 'D':
      lines.SayFielder({73, 74}, kPitcher);
      lines.Say({75}, runner);
      wild::Code(g, "PO 1");
      ClearBase(s, kThirdBase);
      RecordOut(g);
      break;
    default:
      break;
  }
  // Reached after every letter, whether he scored, was put out or stayed, so the same batter
  // resumes with the at-bat taken back above.
  wild::SameBatterAgain(g, side);
  UpdateBaseState(g);
}

void ResolveRarePlayFanInterferenceOrFakeToThird(Game& g) {
  GameState& s = g.state;
  // The base state is refreshed before the branch below relies on it. This play does not go
  // through Open, so the fan's interference takes the pitcher's endurance off itself, while the
  // pickoff takes none.
  UpdateBaseState(g);
  s.CurrentBatterName = wild::Batter(g);
  wild::Phrases lines(g);
  if (s.BaseState == 4) {
    lines.SayFielder({81, 82}, kPitcher);
    lines.Say({83, 84});
    lines.Say({85}, s.RunnerNameFirst);
    lines.Say({86}, Batting(s, sides::TeamName));
    const Side side = BattingSide(s);
    wild::TakeBackAtBat(g);
    wild::Code(g, "PK 1");
    ClearBase(s, kFirstBase);
    RecordOut(g);
    wild::SameBatterAgain(g, side);
  } else {
    lines.Say({76});
    lines.SayFielder({77}, kThirdBaseman);
    lines.Say({78});
    lines.Say({79}, s.CurrentBatterName);
    lines.Say({80});
    Fielding(s, sides::PitcherEndurance) -= wild::kOutEndurance;
    wild::Code(g, "FI 5");
    RecordOut(g);
  }
  UpdateBaseState(g);
}

}  // namespace tvr
