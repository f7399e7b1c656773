// The muffed routine chance: a throw dropped at first, or a fly dropped in
// center that the batter runs past the runner on first to make.

#include <string>

#include "common/formats/game_side.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/wild_plays.h"

namespace tvr {

namespace {

constexpr int16_t kFirstBaseman = 3;
constexpr int16_t kShortstop = 6;
constexpr int16_t kCenterFielder = 8;

// A run on the muff: no run batted in unless `runBattedIn`.
void ScoreFrom(Game& g, int base, std::string_view text, bool runBattedIn) {
  GameState& s = g.state;
  const std::string runner = RunnerName(s, base);
  wild::LineOf(g, runner, text);
  ClearBase(s, base);
  wild::Run(g, runner, runBattedIn);
}

void TooManyAtTheStation(Game& g) {
  wild::Line(g, "OH MAMMA, TOO MANY AT THE STATION...");
  wild::Line(g, "AND NOT ENOUGH TICKETS");
}

// First base empty: the first baseman drops the throw and the batter is on.
void DroppedThrow(Game& g) {
  GameState& s = g.state;
  const bool twoOuts = s.Outs == 2;
  const bool holdAtThird = !twoOuts && s.InfieldIn != 0;
  const std::string batter = wild::Batter(g);
  switch (s.BaseState) {
    case 2:
      if (twoOuts) {
        wild::LineOf(g, s.RunnerNameSecond, " WILL HEAD TO THIRD");
        MoveRunner(s, kSecondBase, kThirdBase);
      }
      break;
    case 3:
      if (holdAtThird) {
        wild::LineOf(g, s.RunnerNameThird, " WILL HOLD AT THIRD");
      } else {
        ScoreFrom(g, kThirdBase, " WILL SCORE", false);
      }
      break;
    case 6:
      if (holdAtThird) {
        wild::LineOf(g, s.RunnerNameThird, " WILL HOLD AT THIRD");
      } else {
        ScoreFrom(g, kThirdBase, " WILL SCORE", false);
        if (twoOuts) {
          wild::LineOf(g, s.RunnerNameSecond, " WILL MOVE OVER TO THIRD");
          MoveRunner(s, kSecondBase, kThirdBase);
        } else {
          wild::LineOf(g, s.RunnerNameSecond, " WILL HOLD AT SECOND");
        }
      }
      break;
    default:
      break;
  }
  wild::LineOf(g, batter, " WILL BE ON FIRST");
  PutBatterOn(g, kFirstBase);
}

// A runner on first: the center fielder drops the fly. With two outs all
// were running; otherwise the batter passes the runner and is out.
void DroppedFly(Game& g) {
  GameState& s = g.state;
  const std::string batter = wild::Batter(g);
  if (s.Outs == 2) {
    const bool loaded = s.BaseState == 7;
    if (s.RunnerOnThird == 1) {
      ScoreFrom(g, kThirdBase, " WILL SCORE", loaded);
      if (loaded && wild::GameEnded(g)) {
        PlaceBatterAfterWinningRun(g, kFirstBase);
        return;
      }
    }
    if (s.RunnerOnSecond == 1) {
      ScoreFrom(g, kSecondBase, " WILL SCORE", loaded);
      if (loaded && wild::GameEnded(g)) {
        PlaceBatterAfterWinningRun(g, kFirstBase);
        return;
      }
    }
    wild::LineOf(g, s.RunnerNameFirst, " WILL BE ON THIRD");
    MoveRunner(s, kFirstBase, kThirdBase);
    wild::LineOf(g, batter, " WILL BE ON FIRST");
    PutBatterOn(g, kFirstBase);
    return;
  }
  wild::LineOf(g, s.RunnerNameFirst, " HASN'T SEEN IT");
  wild::LineOf(g, batter, " PASSES HIM UP");
  wild::LineOf(g, batter, " IS CALLED OUT ON THE PLAY");
  if (s.RunnerOnThird == 1) ScoreFrom(g, kThirdBase, " SCORES", false);
  if (s.RunnerOnSecond == 1) {
    wild::LineOf(g, s.RunnerNameSecond, " GOES TO THIRD");
    MoveRunner(s, kSecondBase, kThirdBase);
  }
  TooManyAtTheStation(g);
  RecordOut(g);
}

}  // namespace

void ResolveRarePlayErrorAndRunnerPassed(Game& g) {
  GameState& s = g.state;
  wild::Open(g, wild::kOutEndurance);
  const bool runnerOnFirst = s.RunnerOnFirst == 1;
  wild::Phrases lines(g);
  // The fielder of the error is named in every mode: he is charged with it.
  if (runnerOnFirst) {
    lines.Say({90});
    lines.SayFielder({91, 89}, kCenterFielder);
    wild::NameFielder(g, kCenterFielder);
  } else {
    lines.Say({87});
    lines.SayFielder({88}, kShortstop);
    lines.SayFielder({89}, kFirstBaseman);
    wild::NameFielder(g, kFirstBaseman);
  }
  wild::Code(g, runnerOnFirst ? "E8" : "E3");
  // The error is tallied with the plate appearance (ErrorCheckFlag 1).
  AddUnearnedRunner(g, wild::Batter(g));
  s.InningErrorFlag = 1;
  s.ErrorCheckFlag = 1;
  ChargeFieldingError(g);
  if (runnerOnFirst) {
    DroppedFly(g);
  } else {
    DroppedThrow(g);
  }
  UpdateBaseState(g);
}

}  // namespace tvr
