// The runners on a single with a runner on second or third.

#include "game/baserunning/single_runners.h"

#include <string>

#include "game/baserunning/outfield_singles.h"
#include "game/baserunning/single_advance_rules.h"
#include "game/engine/advance_charts.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/runners.h"
#include "game/engine/running_decisions.h"

namespace tvr {

namespace {

// The lead-runner code sends the runner from second home against the throw
// ("cd" for these outs); any other code scores him outright.
bool LeadRunnerIsSent(const Game& g) {
  const std::string& code = g.play.SinglesAdvanceSpR2;
  // The list is tested before the word, so a text off the list, such as "xx", counts as scoring
  // outright. With two outs "cd (Hm)" gives "Hm", so he scores without a throw, while "cd (cd)"
  // gives "cd" with any number of outs.
  return IsLeadRunnerCode(code) && SinglesAdvanceWord(code, g.state.Outs) == "cd";
}

// Reads both names off the bases, so it has to run while the two runners still stand there.
std::string Surnames(GameState& s, int lead, int trailing, std::string_view joined) {
  return Surname(RunnerName(s, lead)) + " AND " + Surname(RunnerName(s, trailing)) + std::string(joined);
}

// Sends the runner on second home after the chart and the offense's answer;
// false when he was held.
bool RunnerOnSecondIsSent(Game& g) {
  GameState& s = g.state;
  // The chart check and the question that follows concern the active runner, so he is set before
  // either of them.
  MakeActiveRunner(g, kSecondBase);
  CheckSinglesRunnerAdvance(g);
  // A threshold of 0 leaves nothing to ask: he goes. The answer is still written as "Y", because
  // the return below reads DecisionLetter and would otherwise see whatever an earlier question
  // left in it.
  if (s.AdvanceThreshold != 0)
    AskTryToScore(g);
  else
    s.DecisionLetter = "Y";
  return s.DecisionLetter == "Y";
}

}  // namespace

void AdvanceRunnersOnSingle(Game& g) {
  // The base states are not sums of the occupied bases: 4 is first and third, 5 is first and
  // second. Empty bases and a runner on first alone fall to the default and move nobody here.
  switch (g.state.BaseState) {
    case 2:
      return AdvanceRunnerFromSecondOnSingle(g);
    case 3:
      return ScoreRunnerFromThirdOnSingle(g);
    case 4:
      return AdvanceRunnersOnSingleFirstAndThird(g);
    case 5:
      return AdvanceRunnersOnSingleFirstAndSecond(g);
    case 6:
      return AdvanceRunnersOnSingleSecondAndThird(g);
    case 7:
      return AdvanceRunnersOnSingleBasesLoaded(g);
    default:
      return;
  }
}

void ScoreRunnerFromThirdOnSingle(Game& g) {
  // The line finds its runner by his base, so it is told before the run takes him off third. The
  // same order holds wherever a runner is announced and then moved.
  SayRunner(g, kThirdBase, " SCORES");
  ScoreRunnerFrom(g, kThirdBase, false);
  PutBatterOn(g, kFirstBase);
}

void AdvanceRunnersOnSingleBasesLoaded(Game& g) {
  GameState& s = g.state;
  if (IsOneBaseSingle(s)) {
    // A true return means the play is over and nothing more may be moved here. The batter has not
    // been placed by this method at that point; the winning-run test finds him on first with the
    // forced runners moved up.
    if (ScoreRunnerFrom(g, kThirdBase, true)) return;
    Say(g, "ONE RUN SCORES");
    Say(g, "THE BASES REMAIN LOADED");
    // The lead runner moves first, so that each move frees the base the next runner takes.
    MoveRunner(s, kSecondBase, kThirdBase);
    MoveRunner(s, kFirstBase, kSecondBase);
    PutBatterOn(g, kFirstBase);
  } else if (IsRunningSingle(g)) {
    // Built before the runs are scored, since scoring empties the two bases it reads, but told
    // only after both runs are in and neither has ended the game.
    const std::string line = Surnames(s, kThirdBase, kSecondBase, " SCORE");
    if (ScoreRunnerFrom(g, kThirdBase, true)) return;
    if (ScoreRunnerFrom(g, kSecondBase, true)) return;
    Say(g, line);
    SayRunner(g, kFirstBase, " GOES ALL THE WAY TO THIRD");
    MoveRunner(s, kFirstBase, kThirdBase);
    PutBatterOn(g, kFirstBase);
  } else {
    // Told before the run is scored, so a run that wins the game is still announced.
    Say(g, "HERE'S ONE RUN");
    if (ScoreRunnerFrom(g, kThirdBase, true)) return;
    // With third base now empty the play is the same as first and second, and that method places
    // the remaining runners and the batter.
    AdvanceRunnersOnSingleFirstAndSecond(g);
  }
}

void AdvanceRunnersOnSingleSecondAndThird(Game& g) {
  GameState& s = g.state;
  if (IsOneBaseSingle(s)) {
    if (ScoreRunnerFrom(g, kThirdBase, true)) return;
    Say(g, "ONE RUN IS IN");
    MoveRunner(s, kSecondBase, kThirdBase);
    PutBatterOn(g, kFirstBase);
  } else if (IsRunningSingle(g)) {
    const std::string line = Surnames(s, kThirdBase, kSecondBase, " SCORE EASILY");
    if (ScoreRunnerFrom(g, kThirdBase, true)) return;
    if (ScoreRunnerFrom(g, kSecondBase, true)) return;
    Say(g, line);
    PutBatterOn(g, kFirstBase);
  } else {
    SayRunner(g, kThirdBase, " SCORES");
    if (ScoreRunnerFrom(g, kThirdBase, true)) return;
    // One-base and running singles were dealt with above, so what remains for the runner from
    // second is the arm check or his code.
    AdvanceRunnerFromSecondOnSingle(g);
  }
}

// The first rule that fits decides: kind of single, then the arm check's band, then the lead
// runner's code. It also finishes the bases-loaded single once the runner from third is in.
void AdvanceRunnersOnSingleFirstAndSecond(Game& g) {
  GameState& s = g.state;
  if (IsOneBaseSingle(s)) {
    MoveRunner(s, kSecondBase, kThirdBase);
    MoveRunner(s, kFirstBase, kSecondBase);
    PutBatterOn(g, kFirstBase);
    return;
  }
  if (IsRunningSingle(g)) {
    Say(g, "THIS WILL SCORE " + Surname(s.RunnerNameSecond));
    ScoreRunnerFrom(g, kSecondBase, false);
    MoveRunner(s, kFirstBase, kThirdBase);
    PutBatterOn(g, kFirstBase);
    return;
  }
  if (InArmCheckSingleBand(g)) {
    MakeActiveRunner(g, kSecondBase);
    ReadRunnerSpeed(g);
    // In this band speed replaces the codes. With A or B on second he scores and first goes to
    // third; with C he stops at third, which holds the runner from first at second even with a
    // "3rd (3rd)" code.
    if (IsSpeedAOrB(s.RunnerSpeedLetter)) {
      SayRunner(g, kSecondBase, " SCORES");
      ScoreRunnerFrom(g, kSecondBase, false);
      SayRunner(g, kFirstBase, " WILL BE IN AT THIRD");
      MoveRunner(s, kFirstBase, kThirdBase);
    } else {
      MoveRunner(s, kSecondBase, kThirdBase);
      SayRunner(g, kFirstBase, " ROUNDS SECOND AND GOES BACK TO THE BAG");
      MoveRunner(s, kFirstBase, kSecondBase);
    }
    PutBatterOn(g, kFirstBase);
    return;
  }
  if (InArmCheckLowBand(g)) {
    SayRunner(g, kSecondBase, " SCORES");
    ScoreRunnerFrom(g, kSecondBase, false);
    SayRunner(g, kFirstBase, " WILL BE IN AT THIRD");
    MoveRunner(s, kFirstBase, kThirdBase);
    // The batter is put on first before he is nailed, and the run is already in by then. From
    // first and second with none out this ends with one run, one out and only third occupied.
    PutBatterOn(g, kFirstBase);
    NailBatterStretchingSingle(g);
    return;
  }
  if (LeadRunnerIsSent(g)) {
    // From here the throw-home path places everybody, the batter included, so nothing may follow
    // it.
    SendLeadRunnerHomeOnSingle(g);
    return;
  }
  // He scores outright; the runner from first moves by the trailing-runner
  // code, or by the fielder when the lead code is none of the three.
  const bool byFielder = !IsLeadRunnerCode(g.play.SinglesAdvanceSpR2);
  SayRunner(g, kSecondBase, " SCORES");
  ScoreRunnerFrom(g, kSecondBase, false);
  MakeActiveRunner(g, kFirstBase);
  ReadRunnerSpeed(g);
  // The speed was read just above, hence the true for speedRead. With "2nd (A-3rd)" and two outs a
  // runner of speed A reaches third and one of speed B stops at second.
  MoveTrailingRunnerOnSingle(g, byFielder, true, " WILL BE IN AT THIRD");
  PutBatterOn(g, kFirstBase);
}

void SendLeadRunnerHomeOnSingle(Game& g) {
  GameState& s = g.state;
  // Held, he takes third and the other two move up behind him without a throw. Sent, he is still
  // on second when the throw is resolved.
  if (!RunnerOnSecondIsSent(g)) {
    SayRunner(g, kSecondBase, " STOP AT THIRD, THE BASES ARE LOADED");
    MoveRunner(s, kSecondBase, kThirdBase);
    MoveRunner(s, kFirstBase, kSecondBase);
    PutBatterOn(g, kFirstBase);
    return;
  }
  SayRunner(g, kSecondBase, " IS COMING HOME");
  ResolveThrowHomeOnSingleWithRunnerOnFirst(g);
}

void AdvanceRunnersOnSingleFirstAndThird(Game& g) {
  GameState& s = g.state;
  if (IsOneBaseSingle(s)) {
    SayRunner(g, kThirdBase, " SCORES");
    ScoreRunnerFrom(g, kThirdBase, false);
    MoveRunner(s, kFirstBase, kSecondBase);
    PutBatterOn(g, kFirstBase);
    return;
  }
  if (IsRunningSingle(g)) {
    SayRunner(g, kThirdBase, " SCORES");
    ScoreRunnerFrom(g, kThirdBase, false);
    MoveRunner(s, kFirstBase, kThirdBase);
    PutBatterOn(g, kFirstBase);
    return;
  }
  SayRunner(g, kThirdBase, " SCORES");
  if (ScoreRunnerFrom(g, kThirdBase, true)) return;
  if (InArmCheckSingleBand(g)) {
    MakeActiveRunner(g, kFirstBase);
    ReadRunnerSpeed(g);
    if (IsSpeedAOrB(s.RunnerSpeedLetter)) {
      SayRunner(g, kFirstBase, " GOES TO THIRD");
      MoveRunner(s, kFirstBase, kThirdBase);
    } else {
      SayRunner(g, kFirstBase, " ROUNDS SECOND AND GOES BACK TO THE BAG");
      MoveRunner(s, kFirstBase, kSecondBase);
    }
  } else if (InArmCheckLowBand(g)) {
    SayRunner(g, kFirstBase, " GOES TO THIRD");
    MoveRunner(s, kFirstBase, kThirdBase);
    PutBatterOn(g, kFirstBase);
    NailBatterStretchingSingle(g);
    return;
  } else {
    // Nobody has read this runner's speed yet, so the call is left to read it. No lead code
    // matters here, because the runner from third has scored already.
    MoveTrailingRunnerOnSingle(g, false, false, " GOES TO THIRD");
  }
  // Shared by the single band and the code branch. The low band returns earlier because it has to
  // place the batter before nailing him.
  PutBatterOn(g, kFirstBase);
}

void AdvanceRunnerFromSecondOnSingle(Game& g) {
  GameState& s = g.state;
  const bool rangeCheckHit = s.RangeCheckDone == 1;
  // The arm check outranks the range check and the code. A runner of speed C with "Hm (Hm)" still
  // stops at third in the single band.
  if (InArmCheckSingleBand(g)) {
    MakeActiveRunner(g, kSecondBase);
    ReadRunnerSpeed(g);
    if (IsSpeedAOrB(s.RunnerSpeedLetter)) {
      SayRunner(g, kSecondBase, " WILL SCORE");
      ScoreRunnerFrom(g, kSecondBase, false);
    } else {
      MoveRunner(s, kSecondBase, kThirdBase);
    }
  } else if (InArmCheckLowBand(g)) {
    SayRunner(g, kSecondBase, " WILL SCORE");
    ScoreRunnerFrom(g, kSecondBase, false);
    PutBatterOn(g, kFirstBase);
    NailBatterStretchingSingle(g);
    return;
  } else if (rangeCheckHit && s.Outs < 2) {
    // The code is not consulted: even speed A with "Hm (Hm)" stops at third on a range-check hit
    // with one out.
    SayRunner(g, kSecondBase, " STOPS AT THIRD");
    MoveRunner(s, kSecondBase, kThirdBase);
  } else if (!rangeCheckHit && LeadRunnerIsSent(g)) {
    SendRunnerHomeFromSecondOnSingle(g);
    return;
  } else {
    // Reached by a range-check hit with two outs, whatever the code says, and by codes that do not
    // send him against a throw.
    SayRunner(g, kSecondBase, " WILL SCORE");
    ScoreRunnerFrom(g, kSecondBase, false);
  }
  PutBatterOn(g, kFirstBase);
}

void SendRunnerHomeFromSecondOnSingle(Game& g) {
  GameState& s = g.state;
  // Asked once, here. The held runner and the batter are placed in this branch, while the throw
  // takes over the placing when he goes.
  if (!RunnerOnSecondIsSent(g)) {
    SayRunner(g, kSecondBase, " IS BEING STOPPED AT THIRD");
    MoveRunner(s, kSecondBase, kThirdBase);
    PutBatterOn(g, kFirstBase);
    return;
  }
  SayRunner(g, kSecondBase, " IS BEING WAVED HOME");
  ResolveThrowHomeOnSingle(g);
}

}  // namespace tvr
