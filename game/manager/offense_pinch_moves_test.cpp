// The offense computer manager's pinch runners and pinch hitters: who comes
// in, who waits on the substitute list for the field, and when nobody does.

#include <gtest/gtest.h>

#include "common/pages/box_score_batters.h"
#include "game/engine/outs.h"
#include "game/lineups/cm_lineup_changes.h"
#include "game/manager/computer_manager.h"
#include "game/manager/offense_manager.h"
#include "game/manager/offense_manager_test_support.h"

namespace tvr {
namespace {

using testing_support::Bat;
using testing_support::OffenseFixture;
using testing_support::OffenseHitter;

// ------------------------------------------------------------ pinch runners

class PinchRunner : public OffenseFixture {
 protected:
  // The home shortstop (slot 6, speed C) on first in the bottom of the 9th,
  // one run down; the bench as given.
  void HomeRunnerOnFirst(std::vector<OffenseHitter> bench, int16_t runnerSlot = 6) {
    auto mets = Regulars("M");
    for (OffenseHitter& h : bench) mets.push_back(h);
    WriteTeam("METS", mets, Staff("M"));
    Runners(mets[runnerSlot - 1].code);
    AtBat(Side::Home, 8.5f, 2, 3, 1, 7);
    UpdateBaseState(g);
  }
  static OffenseHitter Benched(std::string code, std::initializer_list<int16_t> positions, std::string speed) {
    return Bat(std::move(code), positions, std::move(speed));
  }
};

TEST_F(PinchRunner, FastBenchManRunsAndAFielderWaitsForTheField) {
  HomeRunnerOnFirst({Benched("M.SLOWSS", {6}, "C"), Benched("M.FIRSTA", {3}, "A")});
  ChooseHomePinchRunner(g);
  const GameState& s = g.state;
  EXPECT_EQ(s.RunnerNameFirst, "M.FIRSTA");
  ASSERT_EQ(s.HomePinchPlayerCount, 1);
  EXPECT_EQ(s.HomePinchPlayers[1], "M.SLOWSS");
  EXPECT_EQ(s.HomePinchPlayerPositions[1], 6);
  EXPECT_EQ(s.HomeCmPinchRunnerUsed, 1);
  EXPECT_EQ(s.HomeLineup[6], "M.SHORT");  // the lineup changes when the side takes the field
  // He has played: he never comes back, and the box score and the score
  // sheet list him, as a runner.
  EXPECT_TRUE(IsPlayerUsed(s, "M.FIRSTA"));
  EXPECT_EQ(s.HomeBoxScoreSubCount, 1);
  EXPECT_EQ(TrimBlanks(s.HomeBoxScoreSubs[0]), "M.FIRSTA");
  EXPECT_EQ(ShownBoxScoreSubMark(s, Side::Home, 0), "pr");
  ASSERT_EQ(s.HomeSubstitutionCount, 1);
  EXPECT_EQ(s.HomeSubstitutionLog[0][0], "M.FIRSTA");
  EXPECT_EQ(s.HomeSubstitutionLog[0][1], " " + std::to_string(s.HomeBoxScoreSubSlots[0]));
}

TEST_F(PinchRunner, NoMoveCases) {
  struct Case {
    const char* what;
    std::vector<OffenseHitter> bench;
    int16_t runnerSlot;
    std::string runnerSpeed;
  };
  auto dnp = Benched("M.DNPA", {6}, "A");
  dnp.status = 1;
  auto inactive = Benched("M.AWAYA", {6}, "A");
  inactive.active = 0;
  const Case cases[] = {
      {"runner rated B", {Benched("M.SSA", {6}, "A")}, 6, "B"},
      {"runner bats fourth", {Benched("M.LFA", {7}, "A")}, 4, "C"},
      {"nobody can play short", {Benched("M.FIRSTA", {3}, "A")}, 6, "C"},
      {"nobody is fast", {Benched("M.SLOWSS", {6}, "C"), Benched("M.SLOWER", {3}, "D")}, 6, "C"},
      {"a man who does not play", {dnp}, 6, "C"},
      {"a man off the active roster", {inactive}, 6, "C"},
  };
  for (const Case& c : cases) {
    auto mets = Regulars("M");
    mets[c.runnerSlot - 1].speed = c.runnerSpeed;
    for (const OffenseHitter& h : c.bench) mets.push_back(h);
    WriteTeam("METS", mets, Staff("M"));
    Runners(mets[c.runnerSlot - 1].code);
    AtBat(Side::Home, 8.5f, 2, 3, 1, 7);
    UpdateBaseState(g);
    g.state.HomePinchPlayerCount = 0;
    ChooseHomePinchRunner(g);
    EXPECT_EQ(g.state.RunnerNameFirst, mets[c.runnerSlot - 1].code) << c.what;
    EXPECT_EQ(g.state.HomePinchPlayerCount, 0) << c.what;
    EXPECT_EQ(g.state.HomeCmPinchRunnerUsed, 0) << c.what;
  }
}

// The bench is read for speed even when nobody can take the runner's
// position: the speed letter and the name read are the last bench man's.
TEST_F(PinchRunner, TheBenchIsReadForSpeedWithoutAFielder) {
  const struct {
    const char* what;
    std::vector<OffenseHitter> bench;
    const char* lastRead;
    char letter;
  } cases[] = {
      {"the first man rated A", {Benched("M.FIRSTA", {3}, "A"), Benched("M.LEFTB", {7}, "B")}, "M.FIRSTA", 'A'},
      {"the first rated B in the second pass",
       {Benched("M.FIRSTB", {3}, "B"), Benched("M.LEFTD", {7}, "D")},
       "M.FIRSTB",
       'B'},
      {"nobody fast: the last man", {Benched("M.FIRSTD", {3}, "D"), Benched("M.LEFTC", {7}, "C")}, "M.LEFTC", 'C'},
      {"a lone slow man", {Benched("M.FIRSTD", {3}, "D")}, "M.FIRSTD", 'D'},
  };
  for (const auto& c : cases) {
    HomeRunnerOnFirst(c.bench);
    g.state.HomePinchPlayerCount = 0;
    ChooseHomePinchRunner(g);
    EXPECT_EQ(g.state.RunnerNameFirst, "M.SHORT") << c.what;
    EXPECT_EQ(g.state.HomePinchPlayerCount, 0) << c.what;
    EXPECT_EQ(TrimBlanks(g.state.RunnerName), c.lastRead) << c.what;
    EXPECT_EQ(g.state.RunnerSpeedLetter, c.letter) << c.what;
  }
}

TEST_F(PinchRunner, OneBenchManMayTakeBothRoles) {
  HomeRunnerOnFirst({Benched("M.SSA", {6}, "A"), Benched("M.FASTER", {6}, "A")});
  ChooseHomePinchRunner(g);
  EXPECT_EQ(g.state.RunnerNameFirst, "M.SSA");
  EXPECT_EQ(g.state.HomePinchPlayers[1], "M.SSA");
}

// The runner's position already has a fielder waiting (the pinch hitter he
// runs for was given one): that fielder takes it at the next half-inning;
// a second one would come in only to be replaced before a pitch.
TEST_F(PinchRunner, APositionWithAFielderWaitingGetsNoSecond) {
  HomeRunnerOnFirst({Benched("M.SSA", {6}, "A"), Benched("M.GLOVE", {6}, "C")});
  g.state.HomePinchPlayers[1] = "M.GLOVE";
  g.state.HomePinchPlayerPositions[1] = 6;
  g.state.HomePinchPlayerCount = 1;
  ChooseHomePinchRunner(g);
  EXPECT_EQ(g.state.RunnerNameFirst, "M.SSA");
  ASSERT_EQ(g.state.HomePinchPlayerCount, 1);
  EXPECT_EQ(g.state.HomePinchPlayers[1], "M.GLOVE");
}

// A runner for the pitcher takes his place in the order, as a pinch hitter
// for him does, so that the next half-inning starts with a pitching change;
// no bench player is listed to come in as pitcher only to be replaced.
TEST_F(PinchRunner, ARunnerForThePitcherTakesHisPlaceInTheOrder) {
  HomeRunnerOnFirst({Benched("M.SPEED", {8}, "A"), Benched("M.ARM", {1}, "C")}, 9);
  ChooseHomePinchRunner(g);
  const GameState& s = g.state;
  EXPECT_EQ(s.RunnerNameFirst, "M.SPEED");
  EXPECT_EQ(s.HomeLineup[9], "M.SPEED");
  EXPECT_EQ(s.HomePositions[9], 1);
  EXPECT_EQ(s.HomePinchPlayerCount, 0);
  EXPECT_EQ(ShownBoxScoreSubMark(s, Side::Home, 0), "pr");
}

TEST_F(PinchRunner, SecondPassTakesARunnerRatedB) {
  HomeRunnerOnFirst({Benched("M.SSC", {6}, "C"), Benched("M.BEE", {8}, "B"), Benched("M.DEE", {8}, "D")});
  ChooseHomePinchRunner(g);
  EXPECT_EQ(g.state.RunnerNameFirst, "M.BEE");
}

TEST_F(PinchRunner, AFullSubstituteListTakesNoMore) {
  HomeRunnerOnFirst({Benched("M.SSA", {6}, "A")});
  g.state.HomePinchPlayerCount = 10;
  ChooseHomePinchRunner(g);
  EXPECT_EQ(g.state.RunnerNameFirst, "M.SHORT");
  EXPECT_EQ(g.state.HomePinchPlayerCount, 10);
}

// A pinch runner a full substitute list stops is told, once a run; the
// game goes on.
TEST_F(PinchRunner, AFullSubstituteListIsToldOnce) {
  HomeRunnerOnFirst({Benched("M.SSA", {6}, "A")});
  g.state.HomePinchPlayerCount = 10;
  ChooseHomePinchRunner(g);
  ChooseHomePinchRunner(g);
  EXPECT_EQ(g.state.RunnerNameFirst, "M.SHORT");
  EXPECT_EQ(screen.messages, std::vector<std::string>{"TVR: The METS substitute list is full (10 players): the "
                                                      "computer manager brings in no pinch runner."});
}

// His base's box shows his name cut to nine letters and his steal rating.
TEST_F(PinchRunner, RunnerOnSecondIsAnnouncedOnScreen) {
  auto mets = Regulars("M");
  OffenseHitter fast = Benched("M.SPEEDSTERS", {6}, "A");
  fast.sbr = 4;
  mets.push_back(fast);
  WriteTeam("METS", mets, Staff("M"));
  Runners("", "M.SHORT");
  AtBat(Side::Home, 8.5f, 2, 3, 1, 7);
  UpdateBaseState(g);
  g.state.AnnouncerSpeed = 500;
  ChooseHomePinchRunner(g);
  EXPECT_EQ(g.state.RunnerNameSecond, "M.SPEEDSTERS");
  ASSERT_FALSE(screen.lines.empty());
  EXPECT_EQ(screen.lines.back(), "METS WILL BRING SPEEDSTERS IN TO RUN AT SECOND");
  EXPECT_EQ(screen.baseBoxes, (std::vector<std::string>{"2: SPEEDSTER 4"}));
}

// The entry sends the pinch runner in the 9th only, once a half-inning.
TEST_F(PinchRunner, OnlyInTheNinthAndOncePerHalfInning) {
  HomeRunnerOnFirst({Benched("M.SSA", {6}, "A"), Benched("M.SSB", {6}, "B")});
  g.state.InningValue = 9.5f;
  dice.Push(99);
  dice.Push(99);
  DecideCmOffense(g);
  EXPECT_EQ(g.state.RunnerNameFirst, "M.SHORT");

  HomeRunnerOnFirst({Benched("M.SSA", {6}, "A"), Benched("M.SSB", {6}, "B")});
  dice.Push(99);
  dice.Push(99);
  DecideCmOffense(g);
  EXPECT_EQ(g.state.RunnerNameFirst, "M.SSA");
  EXPECT_EQ(g.state.HomeCmPinchRunnerUsed, 1);
}

// ------------------------------------------------------------ pinch hitters

class PinchHitter : public OffenseFixture {
 protected:
  // The visitors' shortstop (slot 6) is up in the 7th, three runs down; his
  // ranking 6 and the bench as given.
  void VisitorsDown(std::vector<OffenseHitter> bench, int16_t outs, int16_t baseState, int16_t batterRanking = 6) {
    auto cubs = Regulars("C");
    cubs[5].ranking = batterRanking;
    for (OffenseHitter& h : bench) cubs.push_back(h);
    WriteTeam("CUBS", cubs, Staff("C"));
    AtBat(Side::Visitors, 6.0f, 1, 4, outs, 6);
    g.state.BaseState = baseState;
    g.state.VisitorPinchPlayerCount = 0;
  }
  static OffenseHitter Bench(std::string code, std::initializer_list<int16_t> positions, int16_t ranking,
                             int16_t status = 0) {
    OffenseHitter h = Bat(std::move(code), positions, "C", ranking);
    h.status = status;
    return h;
  }
};

TEST_F(PinchHitter, BestBatHitsAndAShortstopIsListedForTheField) {
  VisitorsDown({Bench("C.SSLATE", {6}, 9), Bench("C.PHONLY", {3}, 2, 2)}, 2, 6);
  DecideCmPinchHitter(g);
  const GameState& s = g.state;
  EXPECT_EQ(s.DecisionLetter, "C");
  EXPECT_EQ(s.VisitorLineup[6], "C.PHONLY");
  ASSERT_EQ(s.VisitorPinchPlayerCount, 1);
  EXPECT_EQ(s.VisitorPinchPlayers[1], "C.SSLATE");
  EXPECT_EQ(s.VisitorPinchPlayerPositions[1], 6);
  EXPECT_EQ(s.CmPinchMoveThisBatter, 1);
  EXPECT_EQ(s.CmOffensiveSubPending, 1);
  EXPECT_TRUE(IsPlayerUsed(s, "C.PHONLY"));
}

TEST_F(PinchHitter, WithOneOutOnlyAnAvailableShortstopHits) {
  VisitorsDown({Bench("C.SSLATE", {6}, 9), Bench("C.PHONLY", {3}, 2, 2)}, 1, 6);
  DecideCmPinchHitter(g);
  EXPECT_EQ(g.state.DecisionLetter, "");
  EXPECT_EQ(g.state.VisitorLineup[6], "C.SHORT");

  VisitorsDown({Bench("C.SSGOOD", {4, 6}, 4), Bench("C.PHONLY", {3}, 2, 2)}, 1, 6);
  DecideCmPinchHitter(g);
  EXPECT_EQ(g.state.DecisionLetter, "C");
  EXPECT_EQ(g.state.VisitorLineup[6], "C.SSGOOD");
  EXPECT_EQ(g.state.VisitorPinchPlayerCount, 0);  // he keeps the position
}

TEST_F(PinchHitter, WhoIsTaken) {
  struct Case {
    const char* what;
    std::vector<OffenseHitter> bench;
    int16_t batterRanking;
    const char* batter;  // in slot 6 afterwards
  };
  const Case cases[] = {
      {"batter ranked 2 stays", {Bench("C.ONE", {6}, 1)}, 2, "C.SHORT"},
      {"batter ranked 1 stays", {Bench("C.ONE", {6}, 1)}, 1, "C.SHORT"},
      {"4 does not beat 5 by two", {Bench("C.FOUR", {6}, 4)}, 5, "C.SHORT"},
      {"3 beats 5", {Bench("C.THREE", {6}, 3)}, 5, "C.THREE"},
      {"ties go to the earlier record", {Bench("C.EARLY", {6}, 2), Bench("C.LATER", {6}, 2)}, 6, "C.EARLY"},
      {"the better ranking first", {Bench("C.TWO", {6}, 2), Bench("C.ONE", {6}, 1)}, 6, "C.ONE"},
      {"ranked 0 never", {Bench("C.ZERO", {6}, 0)}, 6, "C.SHORT"},
      {"ranked 11 never", {Bench("C.ELEVEN", {6}, 11)}, 20, "C.SHORT"},
      {"a man who does not play", {Bench("C.DNP", {6}, 1, 1)}, 6, "C.SHORT"},
      {"nobody can take short afterwards", {Bench("C.FIRST", {3}, 1)}, 6, "C.SHORT"},
  };
  for (const Case& c : cases) {
    VisitorsDown(c.bench, 2, 7, c.batterRanking);
    DecideCmPinchHitter(g);
    EXPECT_EQ(g.state.VisitorLineup[6], c.batter) << c.what;
  }
}

TEST_F(PinchHitter, TheSituationDecides) {
  // 8th, tied, bases empty: the fielding chooser; 7th: nobody.
  VisitorsDown({Bench("C.SSGOOD", {6}, 1)}, 0, 0);
  g.state.TeamRuns = {0, 0};
  DecideCmPinchHitter(g);
  EXPECT_EQ(g.state.VisitorLineup[6], "C.SHORT");
  g.state.InningValue = 7.0f;
  DecideCmPinchHitter(g);
  EXPECT_EQ(g.state.VisitorLineup[6], "C.SSGOOD");
}

// The roster does not know the batter: he cannot be ranked, so he bats.
TEST_F(PinchHitter, UnknownBatterIsNotReplaced) {
  VisitorsDown({Bench("C.ONE", {6}, 1)}, 2, 7);
  g.state.VisitorLineup[6] = "C.STRANGER";
  DecideCmPinchHitter(g);
  EXPECT_EQ(g.state.VisitorLineup[6], "C.STRANGER");
  EXPECT_EQ(g.state.DecisionLetter, "");
}

TEST_F(PinchHitter, NeverForThePitcher) {
  VisitorsDown({Bench("C.ONE", {1, 6}, 1)}, 2, 7);
  g.state.VisitorBattingSlot = 9;
  DecideCmPinchHitter(g);
  EXPECT_EQ(g.state.VisitorLineup[9], "C.ACE");
}

TEST_F(PinchHitter, SemiComputerSideMayRefuse) {
  VisitorsDown({Bench("C.ONE", {6}, 1)}, 2, 7);
  GameState& s = g.state;
  s.VisitorSemiComputer = true;
  s.AnnouncerSpeed = 500;
  screen.answer = false;
  DecideCmPinchHitter(g);
  ASSERT_EQ(screen.questions.size(), 1u);
  EXPECT_EQ(screen.questions[0], "TVR: CM wants to bring in ONE to pinch hit, allow? (computer: Yes)");
  EXPECT_EQ(s.DecisionLetter, "");
  EXPECT_EQ(s.CmOffensiveSubPending, 0);
  EXPECT_FALSE(s.VisitorComputerManaged);
  EXPECT_FALSE(s.VisitorSemiComputer);
  EXPECT_TRUE(s.SemiComputerRestorePending[0]);
  EXPECT_EQ(s.VisitorLineup[6], "C.SHORT");

  // Quick play asks nobody.
  VisitorsDown({Bench("C.ONE", {6}, 1)}, 2, 7);
  s.VisitorComputerManaged = s.VisitorSemiComputer = true;
  s.AnnouncerSpeed = kQuickPlaySpeed;
  screen.questions.clear();
  DecideCmPinchHitter(g);
  EXPECT_TRUE(screen.questions.empty());
  EXPECT_EQ(s.VisitorLineup[6], "C.ONE");
}

// A pinch hitter a full list stops is told, once a run; the batter bats.
TEST_F(PinchHitter, AFullListIsToldOnce) {
  const struct {
    const char* what;
    bool substitutesFull;
    bool usedFull;
    const char* message;
  } cases[] = {
      {"substitute list", true, false,
       "TVR: The CUBS substitute list is full (10 players): the computer manager sends up no pinch hitter."},
      {"players used", false, true,
       "TVR: The list of players who have been in the game is full (120 names): the computer manager sends up no "
       "pinch hitter."},
  };
  for (const auto& c : cases) {
    VisitorsDown({Bench("C.SSLATE", {6}, 9), Bench("C.PHONLY", {3}, 2, 2)}, 2, 6);
    g.FullListsReported = 0;
    screen.messages.clear();
    if (c.substitutesFull) g.state.VisitorPinchPlayerCount = 10;
    if (c.usedFull) g.state.GamePlayersUsedCount = 120;
    DecideCmPinchHitter(g);
    DecideCmPinchHitter(g);
    EXPECT_EQ(g.state.VisitorLineup[6], "C.SHORT") << c.what;
    EXPECT_EQ(g.state.DecisionLetter, "") << c.what;
    EXPECT_EQ(screen.messages, std::vector<std::string>{c.message}) << c.what;
  }
}

TEST_F(PinchHitter, AFullSubstituteListTakesNoCover) {
  VisitorsDown({Bench("C.SSLATE", {6}, 9), Bench("C.PHONLY", {3}, 2, 2)}, 2, 6);
  g.state.VisitorPinchPlayerCount = 10;
  DecideCmPinchHitter(g);
  EXPECT_EQ(g.state.VisitorLineup[6], "C.SHORT");
  EXPECT_EQ(g.state.DecisionLetter, "");
}

}  // namespace
}  // namespace tvr
