/*
 * Plays grounders against the drawn-in infield with fixed speeds, manager answers and die values,
 * then compares the announcer's lines, the score-sheet code, the bases, the runs and the outs. The
 * fixture lays out the situation and empties the records, each test adds an answer or a die where
 * the play asks for one, and the resolver then runs once on that state. One test enters through
 * the grounder routines instead, and the last checks the score line on a bare state.
 */
#include "game/plays/infield_in.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/ground_play_test_support.h"
#include "game/plays/grounders.h"

namespace tvr {
namespace {

using testing_support::GroundPlayFixture;

// The play at the plate with the home side fielding, managed by a person,
// on the screen; the runner on third is RHUNDLEY ("UNDLEY"), the fielders
// are the METS ("ARRELSON" at short, "LENDENON" at first).
class InfieldInPlay : public GroundPlayFixture {
 protected:
  void SetUp() override {
    GroundPlayFixture::SetUp();
    GameState& s = game.state;
    // Well above the quick-play value of 1 used further down, so the announcer's lines get written
    // and can be compared. With both computer flags off, the throw home is decided by the answer
    // queued in managerAnswers.
    s.AnnouncerSpeed = 500;
    s.HomeComputerManaged = false;
    s.HomeSemiComputer = false;
  }

  // The lines written since the start of the play, in order.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    // The log also holds entries such as "ask" and "chart"; only those starting with "line "
    // count, and substr(5) cuts off that five-character prefix.
    for (const std::string& entry : shown.log)
      if (entry.rfind("line ", 0) == 0) lines.push_back(entry.substr(5));
    return lines;
  }

  // The bases code is 3 for a runner on third and 6 for second and third. The log is emptied last,
  // so nothing written while setting up is taken for part of the play. InfieldIn, CornersIn and
  // RunOnContact are not set here; a test that depends on them sets them after this call.
  void Prepare(int bases, int16_t outs, int16_t fielder, const char* runnerSpeed) {
    VisitorsBatWith(outs);
    PutRunners(bases);
    SetCubsSpeed("RHUNDLEY", runnerSpeed);
    game.state.FielderPosition[0] = fielder;
    game.play = PerPlayValues{};
    ClearScoreSheet();
    shown.log.clear();
  }
};

// No answer and no die are queued, because speed B on a slow roller is settled without either. The
// out at first is only the second, so the run counts and the batter is credited with it.
TEST_F(InfieldInPlay, SlowRollerWithAFastRunnerScoresWithoutAPlay) {
  Prepare(3, 1, 6, "B");
  const Counts before = Take();
  ResolveInfieldInPlayAtPlate(game, kSlowRollerKind);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"CHECKING FOR POSSIBLE BASE ADVANCE BY UNDLEY", "SLOW ROLLER TO SHORT",
                                               "FIELDED BY ARRELSON", "THERE WILL NOT BE A PLAY AT THE PLATE!",
                                               "UNDLEY SCORES"}));
  EXPECT_EQ(game.state.TeamRuns[0] - before.runs, 1);
  EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn) - before.runsBattedIn, 1);
  EXPECT_EQ(LastCode(), "GO 6-3");
  EXPECT_EQ(game.state.Outs, 2);
  EXPECT_EQ(Bases(), "- - -");
  EXPECT_EQ(dice.Left(), 0u);
}

// Speed C does get a throw: 0 + 5 = 5 misses the 8 to 9 band, so the runner from third is out at
// the plate. The batter takes first, the runner on second stays, and the speed line is expected
// twice, not once as for the fast runner.
TEST_F(InfieldInPlay, SlowRollerWithASlowerRunnerAsksTheDefense) {
  Prepare(6, 0, 6, "C");
  shown.managerAnswers = {"Y"};
  dice.Push(0);  // 0 + 5: a speed-C runner is safe on 8 or 9 only
  ResolveInfieldInPlayAtPlate(game, kSlowRollerKind);
  int speedLines = 0;
  for (const std::string& line : Lines()) speedLines += line == "CHECKING FOR POSSIBLE BASE ADVANCE BY UNDLEY";
  EXPECT_EQ(speedLines, 2);
  EXPECT_TRUE(shown.Saw("ask DEFENSE TRY FOR HOME?"));
  EXPECT_TRUE(shown.Saw("chart 8"));
  EXPECT_EQ(LastCode(), "GO 6-2");
  EXPECT_EQ(Bases(), "- 2 B");
  EXPECT_EQ(game.state.Outs, 1);
}

// The lines are counted from the end, so those written before the call don't matter; the size
// assertion keeps the index six from the end in range. From 2 to 2 the run makes it 3 to 2, and
// the first baseman's own out is coded 3U.
TEST_F(InfieldInPlay, NoThrowHomeTakesTheSureOutAndTellsTheNewScore) {
  Prepare(3, 0, 3, "C");
  game.state.TeamRuns = {2, 2};
  shown.managerAnswers = {"N"};
  const Counts before = Take();
  ResolveInfieldInPlayAtPlate(game, kRoutineGrounderKind);
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[lines.size() - 6], "ROUTINE GROUNDER TO FIRST");
  EXPECT_EQ(lines.back(), "IT'S NOW 3 TO 2");
  EXPECT_EQ(lines[lines.size() - 2], "HE TOOK THE SURE OUT");
  EXPECT_EQ(LastCode(), "GO 3U");
  EXPECT_EQ(game.state.TeamRuns[0], 3);
  EXPECT_EQ(OutsMadeSince(before), 1);
  EXPECT_EQ(Bases(), "- - -");
}

// Bases() reads third, second, first, so "- 2 B" is the runner from second still there and the
// batter on first. The die is the raw roll before the shift for the kind: for speed A a hard 5
// becomes 2 and is safe, while a hard 4 becomes 1 and is out.
TEST_F(InfieldInPlay, ThrowHomeBySpeedAndKind) {
  const struct {
    int16_t kind;
    int16_t fielder;
    int bases;
    const char* speed;
    int16_t die;
    bool safe;
    const char* code;
    const char* after;
  } cases[] = {
      {kHardGrounderKind, 5, 3, "C", 9, false, "GO 5-2", "- - B"},  // never safe
      {kHardGrounderKind, 5, 3, "A", 5, true, "FC 5-2", "- - B"},   // 5 - 3 = 2
      {kHardGrounderKind, 5, 3, "A", 4, false, "GO 5-2", "- - B"},
      {kRoutineGrounderKind, 4, 6, "A", 2, true, "FC 4-2", "- 2 B"},  // runners end on first and second
      {kRoutineGrounderKind, 4, 6, "B", 4, false, "GO 4-2", "- 2 B"},
      {kRoutineGrounderKind, 6, 3, "C", 8, true, "FC 6-2", "- - B"},
      {kSlowRollerKind, 3, 3, "C", 3, true, "FC 3-2", "- - B"},   // 3 + 5 = 8
      {kSlowRollerKind, 3, 3, "C", 5, false, "GO 3-2", "- - B"},  // 5 + 5 = 10: past the band
      {kSlowRollerKind, 3, 3, "D", 4, false, "GO 3-2", "- - B"},
  };
  for (const auto& c : cases) {
    Prepare(c.bases, 0, c.fielder, c.speed);
    shown.managerAnswers = {"Y"};
    dice.Push(c.die);
    // Taken after Prepare, so each row is measured from its own start and totals from earlier rows
    // drop out.
    const Counts before = Take();
    ResolveInfieldInPlayAtPlate(game, c.kind);
    SCOPED_TRACE(std::string(c.code) + " die " + std::to_string(c.die));
    EXPECT_EQ(LastCode(), c.code);
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(game.state.TeamRuns[0] - before.runs, c.safe ? 1 : 0);
    EXPECT_EQ(OutsMadeSince(before), c.safe ? 0 : 1);
    // No out was recorded when he is safe, so none is taken from the pitcher.
    EXPECT_EQ(PitcherOutsSince(before), c.safe ? 0 : 1);
    EXPECT_EQ(dice.Left(), 0u);
  }
}

// Both ways to the out at first are covered: speed A on a slow roller draws no throw, and speed C
// needs the answer "N". The second half may reuse the first count because neither play scores.
TEST_F(InfieldInPlay, WithTwoOutsTheOutAtFirstEndsTheInningBeforeTheRun) {
  Prepare(3, 2, 6, "A");
  const Counts before = Take();
  ResolveInfieldInPlayAtPlate(game, kSlowRollerKind);
  EXPECT_EQ(game.state.TeamRuns[0], before.runs);
  EXPECT_EQ(OutsMadeSince(before), 1);
  for (const std::string& line : Lines()) EXPECT_NE(line, "UNDLEY SCORES");

  Prepare(3, 2, 6, "C");
  shown.managerAnswers = {"N"};
  ResolveInfieldInPlayAtPlate(game, kHardGrounderKind);
  EXPECT_EQ(game.state.TeamRuns[0], before.runs);
  EXPECT_EQ(LastCode(), "GO 6-3");
}

TEST_F(InfieldInPlay, QuickPlayWritesNoLineButTheSameCode) {
  game.state.AnnouncerSpeed = 1;
  Prepare(3, 1, 6, "B");
  ResolveInfieldInPlayAtPlate(game, kSlowRollerKind);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(LastCode(), "GO 6-3");
  EXPECT_EQ(game.state.Outs, 2);
}

// The dice are seeded, not queued, so the throw and its result are left open and three codes are
// accepted: out at first, out at the plate, or safe there. The fielder is passed as 0 because the
// grounder routine sets it.
TEST_F(InfieldInPlay, TheGroundersHandOverWithRunOnContact) {
  GameState& s = game.state;
  s.AnnouncerSpeed = 1;
  dice.Seed(3);
  Prepare(6, 0, 0, "B");
  s.InfieldIn = 1;
  s.CornersIn = false;
  s.RunOnContact = true;
  s.DecisionDieValue = 7;  // the drawn-in infield is not tested for a single
  ResolveHardGrounderToSecond(game);
  EXPECT_TRUE(LastCode() == "GO 4-3" || LastCode() == "GO 4-2" || LastCode() == "FC 4-2") << LastCode();
  EXPECT_EQ(s.VisitorHits, 0);
  // Corners in: never the play at the plate.
  Prepare(3, 0, 0, "B");
  // Cleared by hand, since the first half left it at 1 and the play at the plate would still
  // apply.
  s.InfieldIn = 0;
  s.CornersIn = true;
  s.RunOnContact = true;
  s.DecisionDieValue = 2;
  ResolveHardGrounderToThird(game);
  EXPECT_EQ(LastCode(), "GO 5-3");
  EXPECT_EQ(Bases(), "3 - -");
}

// The run goes to the batting side before the two scores are ordered: visitors batting at 1 to 3
// reach 2, so the home side's 3 is named first. Home batting at 3 to 2 gives a tie.
TEST(NewScore, TheLeaderAfterTheRunComesFirst) {
  const struct {
    int16_t visitorBatting;
    int16_t visitors, home;
    const char* line;
  } cases[] = {
      {1, 2, 2, "IT'S NOW 3 TO 2"},
      {1, 1, 3, "IT'S NOW 3 TO 2"},
      {0, 3, 2, "IT'S NOW 3 TO 3"},
      {0, 0, 4, "IT'S NOW 5 TO 0"},
  };
  for (const auto& c : cases) {
    GameState s;
    s.VisitorBatting = c.visitorBatting;
    s.HomeBatting = c.visitorBatting == 1 ? 0 : 1;
    s.TeamRuns = {c.visitors, c.home};
    EXPECT_EQ(NewScoreLine(s), c.line);
  }
}

}  // namespace
}  // namespace tvr
