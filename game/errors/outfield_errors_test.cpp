// An outfielder's errors on hits and on long and deep flies: where every
// runner and the batter end, the runs and which of them are earned, the runs
// batted in and the error code, over base states, outs, speeds and dice.

#include "game/errors/outfield_errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/baserunning_test_support.h"
#include "game/errors/error_checks.h"

namespace tvr {
namespace {

using namespace testing_support;

class OutfieldErrors : public BaseRunningFixture {
 protected:
  // The visitors at bat with the runners of a base state and these outs;
  // the center fielder (TAGEE) made the error.
  void Prepare(int bases, int16_t outs) {
    VisitorsBatWith(outs);
    static constexpr bool kOn[8][3] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0},
                                       {1, 0, 1}, {0, 1, 1}, {1, 1, 0}, {1, 1, 1}};
    Runners(kOn[bases][0] ? kRunnerOnThird : "", kOn[bases][1] ? kRunnerOnSecond : "",
            kOn[bases][2] ? kRunnerOnFirst : "");
    GameState& s = game.state;
    s.TeamRuns = {0, 0};
    s.FielderPosition[0] = 8;
    s.VisitorErrorRunners = {};
    s.VisitorScoreSheet[s.ScoreSheetInningBase + s.VisitorBattingSlot] = {"        ", "        ", "        "};
    game.play = PerPlayValues{};
    earnedBefore = Pitching("METS", "TSEAVER").GameEarnedRuns;
    rbiBefore = CubsField(kBatter, BattingField::GameRunsBattedIn);
  }
  int16_t Earned() { return Pitching("METS", "TSEAVER").GameEarnedRuns - earnedBefore; }
  int16_t Rbi() { return CubsField(kBatter, BattingField::GameRunsBattedIn) - rbiBefore; }
  std::string Code() const { return TrimBlanks(BatterCell()[0]); }

  int16_t earnedBefore = 0;
  int16_t rbiBefore = 0;
};

// ---- Singles

TEST_F(OutfieldErrors, OneBaseErrorOnASingleByTheDieBasesAndOuts) {
  struct Case {
    int die, bases, outs;
    std::string batterSpeed, firstSpeed;
    std::string after;  // third second first
    int runs;
    std::string batterLine;  // where the announcer sends him; none when the runner from first tries to score
  };
  const std::string kThird = "KESSINGER WILL  GO TO THIRD", kSecond = "KESSINGER WILL  GO TO SECOND",
                    kStays = "KESSINGER WILL NOT GO TO SECOND";
  const std::vector<Case> cases = {
      {2, 1, 1, "C", "C", "DKKESSINGER - -", 1, kThird},          // the throw: every runner scores
      {0, 1, 1, "C", "C", "FJENKINS - DKKESSINGER", 0, kStays},   // a slow batter stays on first
      {0, 1, 1, "B", "C", "FJENKINS DKKESSINGER -", 0, kSecond},  //
      {5, 2, 0, "B", "C", "- DKKESSINGER -", 1, kSecond},         // the runner from second scores
      {3, 0, 0, "C", "C", "- DKKESSINGER -", 0, kSecond},         // nobody to throw at
      {9, 3, 0, "C", "C", "- DKKESSINGER -", 1, kSecond},         //
      {8, 7, 2, "C", "C", "FJENKINS DKKESSINGER -", 2, kSecond},  // two outs, a slow runner on first
      {6, 7, 0, "C", "C", "DKKESSINGER - -", 3, kThird},          //
      {4, 5, 1, "C", "C", "FJENKINS - DKKESSINGER", 1, kStays},   //
      {4, 1, 2, "C", "A", "- DKKESSINGER -", 1, ""},              // he tries to score, the throw cut off
      {1, 6, 1, "C", "C", "- - DKKESSINGER", 2, kStays},          //
  };
  ShowGame();
  for (const Case& c : cases) {
    SCOPED_TRACE("die " + std::to_string(c.die) + " bases " + std::to_string(c.bases));
    Speeds("C", "C", c.firstSpeed, c.batterSpeed);
    Prepare(c.bases, static_cast<int16_t>(c.outs));
    Dice({c.die});
    shown.log.clear();
    ResolveOutfieldHitErrorOneBase(game);
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(Runs(), c.runs);
    EXPECT_EQ(game.state.Outs, c.outs);
    for (const std::string& line : {kThird, kSecond, kStays}) EXPECT_EQ(SawLine(line), line == c.batterLine) << line;
  }
}

TEST_F(OutfieldErrors, TwoBaseErrorOnASingleScoresEveryRunner) {
  struct Case {
    int bases;
    std::string batterSpeed;
    std::string after;
    int runs, earned, rbi;
  };
  const std::vector<Case> cases = {
      {0, "B", "DKKESSINGER - -", 0, 0, 0},
      {1, "C", "DKKESSINGER - -", 1, 0, 0},  // the runner from first drives in no run
      {2, "C", "DKKESSINGER - -", 1, 0, 1},
      {3, "C", "DKKESSINGER - -", 1, 1, 1},  // only the run from third may be earned
      {7, "C", "DKKESSINGER - -", 3, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("bases " + std::to_string(c.bases));
    Speeds("C", "C", "C", c.batterSpeed);
    Prepare(c.bases, 1);
    Dice({5});
    ResolveTwoBaseOutfieldHitError(game);
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(Runs(), c.runs);
    EXPECT_EQ(Earned(), c.earned);
    EXPECT_EQ(Rbi(), c.rbi);
  }
  EXPECT_EQ(game.state.VisitorErrorRunners[0], kRunnerOnFirst);
  EXPECT_EQ(game.state.VisitorErrorRunners[1], kRunnerOnSecond);
}

TEST_F(OutfieldErrors, AFastBatterTriesForHomeAgainstTheThrow) {
  struct Case {
    std::string send;  // the offense's answer
    int throwDie;
    std::string after;
    int runs, outs;
  };
  const std::vector<Case> cases = {
      {"N", -1, "DKKESSINGER - -", 0, 1},
      {"Y", 7, "- - -", 1, 1},  // safe: unearned, with a run batted in
      {"Y", 2, "- - -", 0, 2},  // out at the plate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.send + " " + std::to_string(c.throwDie));
    Speeds("C", "C", "C", "A");
    Prepare(0, 1);
    ShowGame();
    game.state.VisitorComputerManaged = false;
    shown.managerAnswers = {c.send};
    Dice({5});
    if (c.throwDie >= 0) Dice({c.throwDie});
    ResolveTwoBaseOutfieldHitError(game);
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(Runs(), c.runs);
    EXPECT_EQ(game.state.Outs, c.outs);
    EXPECT_EQ(Earned(), 0);
    EXPECT_EQ(Rbi(), c.runs);
  }
}

// The defense lets the fast batter come home: he scores, unearned, with a
// run batted in.
TEST_F(OutfieldErrors, NoThrowHomeLetsTheBatterScoreWithARunBattedIn) {
  Prepare(0, 1);
  ShowGame();
  game.state.HomeComputerManaged = false;
  shown.managerAnswers = {"N"};
  ThrowBatterOutAtHome(game);
  EXPECT_EQ(Bases(), "- - -");
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(Earned(), 0);
  EXPECT_EQ(Rbi(), 1);
  EXPECT_EQ(game.state.Outs, 1);
}

// Bottom of the 9th, one run behind, bases loaded: the run from third ties,
// the run from second wins, the runner from first does not score.
TEST_F(OutfieldErrors, TwoBaseErrorOnASingleOneRunBehindEndsOnTheRunFromSecond) {
  GameState& s = game.state;
  SetBattingSide(s, Side::Home);
  s.InningValue = 8.5f;
  s.Outs = 1;
  s.HomeBattingSlot = 1;
  Runners("JGROTE", "AWEIS", "BHARRELSON");
  s.TeamRuns = {3, 2};
  s.FielderPosition[0] = 7;
  game.play = PerPlayValues{};
  Dice({5});
  ResolveTwoBaseOutfieldHitError(game);
  EXPECT_EQ(s.GameOver, 1);
  EXPECT_EQ(s.TeamRuns[1], 4);
  // The batter (TAGEE) takes first, the runner there stepping up ahead of him.
  EXPECT_EQ(Bases(), "- BHARRELSON TAGEE");
}

// ---- Doubles and triples

TEST_F(OutfieldErrors, ErrorsOnADoubleScoreEveryRunner) {
  for (int bases = 0; bases <= 7; ++bases) {
    for (const char* batterSpeed : {"C", "B"}) {
      for (int16_t flag : {1, 2}) {
        SCOPED_TRACE("bases " + std::to_string(bases) + " speed " + batterSpeed + " flag " + std::to_string(flag));
        Speeds("C", "C", "C", batterSpeed);
        Prepare(bases, 0);
        const int runners = (bases == 1 || bases == 2 || bases == 3) ? 1 : bases == 7 ? 3 : bases == 0 ? 0 : 2;
        const bool first = bases == 1 || bases == 4 || bases == 5 || bases == 7;
        Dice({3});
        if (flag == 1)
          ResolveOutfieldDoubleErrorOneBase(game);
        else
          ResolveOutfieldDoubleErrorTwoBase(game);
        const bool batterScores = flag == 2 && std::string(batterSpeed) != "C";
        EXPECT_EQ(Bases(), batterScores ? "- - -" : "DKKESSINGER - -");
        EXPECT_EQ(Runs(), runners + (batterScores ? 1 : 0));
        EXPECT_EQ(Earned(), runners - (first ? 1 : 0));  // never the runner from first or the batter
        EXPECT_EQ(Rbi(), runners);
        if (first) {
          EXPECT_EQ(game.state.VisitorErrorRunners[0], kRunnerOnFirst);
        }
      }
    }
  }
}

// The misplay and runner lines of the errors on a double, and where the
// batter ends: on third after a one-base error, home or on third (speed C)
// after a two-base error.
TEST_F(OutfieldErrors, ErrorsOnADoubleTellTheMisplayAndTheRuns) {
  struct Case {
    bool twoBase;
    int die, bases;
    int16_t offWall;
    const char* batterSpeed;
    const char* misplayEnd;  // the end of the misplay line
    const char* runsLine;    // nullptr: none
    const char* batterLine;  // nullptr: none
    const char* after;
    int runs;
    const char* slot0;
  };
  const Case cases[] = {
      {false, 3, 0, 1, "C", " PICKS IT UP AND FUMBLES THE BALL!", nullptr, nullptr, "DKKESSINGER - -", 0, ""},
      {false, 8, 7, 0, "C", "THROWS IT OVER THE CUT-OFF MAN!", "CLEARS THE BASES", nullptr, "DKKESSINGER - -", 3,
       kRunnerOnFirst},
      {true, 2, 2, 0, "C", " KICKS THE BALL NEAR THE WALL!", "CLEARS THE BASES!", "KESSINGER WILL STOP AT THIRD",
       "DKKESSINGER - -", 1, ""},
      {true, 9, 0, 1, "A", "IT IS DEFLECTED AWAY FROM EVERYONE!", nullptr, "KESSINGER SCORES", "- - -", 1,
       "DKKESSINGER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.twoBase ? "two-base" : "one-base") + " die " + std::to_string(c.die) + " bases " +
                 std::to_string(c.bases));
    Speeds("C", "C", "C", c.batterSpeed);
    Prepare(c.bases, 0);
    ShowGame();
    game.play.OffTheWallFlag = c.offWall;
    Dice({c.die});
    shown.log.clear();
    if (c.twoBase)
      ResolveOutfieldDoubleErrorTwoBase(game);
    else
      ResolveOutfieldDoubleErrorOneBase(game);
    bool misplay = false;
    for (const std::string& line : Lines()) misplay |= line.ends_with(c.misplayEnd);
    EXPECT_TRUE(misplay);
    if (c.runsLine) {
      EXPECT_TRUE(SawLine(c.runsLine));
    }
    if (c.batterLine) {
      EXPECT_TRUE(SawLine(c.batterLine));
    }
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(Runs(), c.runs);
    EXPECT_EQ(TrimBlanks(game.state.VisitorErrorRunners[0]), c.slot0);
  }
}

TEST_F(OutfieldErrors, AnErrorOnATripleScoresTheBatterUnearned) {
  for (int bases : {0, 3, 7}) {
    SCOPED_TRACE(bases);
    Prepare(bases, 1);
    Dice({8});
    ResolveTripleError(game);
    const int runners = bases == 0 ? 0 : bases == 3 ? 1 : 3;
    EXPECT_EQ(Bases(), "- - -");
    EXPECT_EQ(Runs(), runners + 1);
    EXPECT_EQ(Earned(), runners);
    EXPECT_EQ(Rbi(), runners);
  }
}

// ---- Dropped long and deep flies

std::string Describe(const DroppedFlyAdvance& a) {
  auto one = [](const std::optional<int>& to) {
    return !to ? std::string("-") : *to == kScores ? std::string("H") : std::to_string(*to);
  };
  return one(a.third) + " " + one(a.second) + " " + one(a.first) + " " + one(a.batter);
}

TEST(DroppedFlyAdvance, LongFlyMovesByTheOutsAndSpeeds) {
  struct Case {
    int bases, outs;
    char batter, first, second;
    const char* moves;  // third, second, first, batter: H scores
  };
  const Case cases[] = {
      {0, 0, 'A', 0, 0, "- - - 2"},     {0, 1, 'B', 0, 0, "- - - 2"},     {0, 0, 'C', 0, 0, "- - - 1"},
      {1, 1, 'A', 'C', 0, "- - 2 1"},   {1, 1, 'C', 'B', 0, "- - 3 1"},   {1, 2, 'A', 'C', 0, "- - 3 2"},
      {5, 1, 'A', 'A', 'C', "- 3 2 1"}, {5, 1, 'B', 'A', 'A', "- H 3 2"}, {7, 2, 'A', 'C', 'C', "H H 3 2"},
      {7, 2, 'C', 'C', 'C', "H H 3 1"}, {6, 0, 'B', 0, 'B', "H H - 2"},   {6, 0, 'B', 0, 'C', "H 3 - 2"},
      {4, 0, 'C', 'B', 0, "H - 3 1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Describe(FairlyDeepFlyErrorAdvance(c.bases, c.outs, c.batter, c.first, c.second)), c.moves)
        << c.bases << " " << c.outs;
}

TEST(DroppedFlyAdvance, DeepFlyMovesByTheOutsAndSpeeds) {
  struct Case {
    int bases, outs;
    char batter, first;
    const char* moves;
  };
  const Case cases[] = {
      {0, 2, 'A', 0, "- - - 3"},   {0, 2, 'B', 0, "- - - 2"},   {1, 2, 'B', 'A', "- - H 2"},
      {1, 2, 'A', 'A', "- - H 3"}, {1, 0, 'A', 'A', "- - H 2"}, {1, 0, 'A', 'C', "- - 3 2"},
      {7, 1, 'C', 'C', "H H 3 2"}, {6, 0, 'A', 0, "H H - 3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Describe(DeepFlyErrorAdvance(c.bases, c.outs, c.batter, c.first)), c.moves) << c.bases << " " << c.outs;
}

// Every base state and number of outs, shown and in quick play: the runners
// move as the plan says, every run unearned and without a run batted in,
// and the center fielder's "E8".
TEST_F(OutfieldErrors, DroppedFliesMoveTheRunnersTheSameShownOrNot) {
  Speeds("C", "B", "A", "B");
  for (bool deep : {false, true}) {
    for (int bases = 0; bases <= 7; ++bases) {
      for (int16_t outs = 0; outs <= 2; ++outs) {
        std::string after[2];
        for (bool quick : {true, false}) {
          SCOPED_TRACE(std::string(deep ? "deep " : "long ") + std::to_string(bases) + " " + std::to_string(outs));
          Prepare(bases, outs);
          game.state.AnnouncerSpeed = quick ? 1 : 500;
          const DroppedFlyAdvance plan =
              deep ? DeepFlyErrorAdvance(bases, outs, 'B', 'A') : FairlyDeepFlyErrorAdvance(bases, outs, 'B', 'A', 'B');
          if (deep) {
            game.state.DeepFlyHitPending = 1;
            NarrateErrorOnDeepFly(game);
          } else {
            NarrateErrorOnFairlyDeepFly(game);
          }
          int scored = 0;
          for (const auto& to : {plan.third, plan.second, plan.first}) scored += to == kScores;
          EXPECT_EQ(Runs(), scored);
          EXPECT_EQ(Earned(), 0);
          EXPECT_EQ(Rbi(), 0);
          EXPECT_EQ(Code(), "E8");
          after[quick ? 0 : 1] = Bases();
        }
        EXPECT_EQ(after[0], after[1]);
      }
    }
  }
}

// The two-base error on a double marks its row of chart 59 by the die and
// the hit's kind: off the wall before in the gap.
TEST_F(OutfieldErrors, TheTwoBaseDoubleErrorRowByHitKind) {
  Speeds("C", "C", "C", "C");
  const struct {
    int die;
    int16_t offWall, inGap;
    const char* mark;
  } cases[] = {
      {7, 1, 1, "mark 72,211,88,20"},
      {9, 1, 1, "mark 72,232,88,20"},
      {8, 0, 1, "mark 72,274,88,20"},
      {9, 0, 0, "mark 72,316,88,20"},
  };
  for (const auto& c : cases) {
    Prepare(0, 0);
    ShowGame();
    game.play.OffTheWallFlag = c.offWall;
    game.play.InTheGapFlag = c.inGap;
    Dice({c.die});
    shown.log.clear();
    ResolveOutfieldDoubleErrorTwoBase(game);
    EXPECT_TRUE(shown.Saw(c.mark)) << c.die << " " << c.offWall << " " << c.inGap;
  }
}

TEST_F(OutfieldErrors, DroppedFlyLinesTellTheMoves) {
  Speeds("C", "C", "C", "C");
  Prepare(7, 2);
  ShowGame();
  game.state.PhraseRollValue = 80;
  shown.log.clear();
  NarrateErrorOnFairlyDeepFly(game);
  EXPECT_TRUE(SawLine("LONG FLY BALL"));
  EXPECT_TRUE(SawLine("UNDLEY SCORES!"));
  EXPECT_TRUE(SawLine("OUNG SCORES!"));
  EXPECT_TRUE(SawLine("ENKINS STOPS AT THIRD"));
  EXPECT_TRUE(shown.Saw("chart 60"));
  EXPECT_TRUE(shown.Saw("mark 158,275,143,20"));
  EXPECT_EQ(Bases(), "FJENKINS - DKKESSINGER");
}

// The runner lines of a dropped fairly deep fly tell only the bases the
// advance gives: none for a batter who stays at first or a runner who stops
// at second.
TEST_F(OutfieldErrors, FairlyDeepFlyRunnerLinesOnlyForTheBasesGained) {
  struct Case {
    int bases;
    int16_t outs;
    std::string batterSpeed, firstSpeed;
    std::vector<std::string> runnerLines;
    std::string after;
  };
  const std::vector<Case> cases = {
      {0, 0, "A", "C", {"KESSINGER WILL BE IN AT SECOND"}, "- DKKESSINGER -"},
      {0, 0, "C", "C", {}, "- - DKKESSINGER"},
      {1, 1, "A", "C", {}, "- FJENKINS DKKESSINGER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bases) + " " + c.batterSpeed);
    Speeds("C", "C", c.firstSpeed, c.batterSpeed);
    Prepare(c.bases, c.outs);
    ShowGame();
    game.state.PhraseRollValue = 80;
    shown.log.clear();
    NarrateErrorOnFairlyDeepFly(game);
    // The opener, the two lines of the drop, the runners' lines, the charge.
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end() - 1), c.runnerLines);
    EXPECT_EQ(Bases(), c.after);
  }
}

// Bottom of the 9th, the home team tied, runners on second and third: the
// run from third wins it and the play stops there; the runner from second
// stays and the batter (TAGEE) still takes the base of his hit.
TEST_F(OutfieldErrors, AWinningRunStopsThePlayWithTheBatterOnHisBase) {
  struct Case {
    const char* play;
    void (*call)(Game&);
    int16_t deepFly;
    const char* after;
  };
  const Case cases[] = {
      {"long fly", NarrateErrorOnFairlyDeepFly, 0, "- AWEIS TAGEE"},
      {"deep fly", NarrateErrorOnDeepFly, 1, "- AWEIS TAGEE"},
      {"single, two bases", ResolveTwoBaseOutfieldHitError, 0, "- AWEIS TAGEE"},
      {"double, one base", ResolveOutfieldDoubleErrorOneBase, 0, "AWEIS TAGEE -"},
      {"triple", ResolveTripleError, 0, "TAGEE AWEIS -"},
  };
  speed["AWEIS"] = "A";
  WritePlayerCards();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.play);
    GameState& s = game.state;
    SetBattingSide(s, Side::Home);
    s.InningValue = 8.5f;
    s.Outs = 0;
    s.HomeBattingSlot = 1;
    s.GameOver = 0;
    Runners("JGROTE", "AWEIS", "");
    s.TeamRuns = {2, 2};
    s.FielderPosition[0] = 7;
    s.DeepFlyHitPending = c.deepFly;
    game.play = PerPlayValues{};
    Dice({1});
    c.call(game);
    EXPECT_EQ(s.GameOver, 1);
    EXPECT_EQ(s.TeamRuns[1], 3);
    EXPECT_EQ(Bases(), c.after);
  }
}

}  // namespace
}  // namespace tvr
