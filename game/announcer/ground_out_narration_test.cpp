/*
 * Runs the ground-out calls directly, without the play routines, and checks what they leave
 * behind: the score-sheet code, the team's double plays, the inning-ending flag and the chart
 * marks. Most cases run both at speed 1, which is quick play, and at 500, which shows the game,
 * because the bookkeeping must agree in both. Each case is set up by Prepare, and values it
 * resets, such as those in game.play, have to be set after it.
 */
#include "game/announcer/ground_out_narration.h"

#include <gtest/gtest.h>

#include <string>

#include "game/engine/ground_play_test_support.h"

namespace tvr {
namespace {

using testing_support::GroundPlayFixture;

class GroundOutCalls : public GroundPlayFixture {
 protected:
  // Puts the visitors at bat, so the METS are the fielding team whose double plays are counted.
  // `fielder` is the man the play routine would have left as fielding the ball. The speed is left
  // to the test.
  void Prepare(int16_t outs, int bases, int16_t fielder) {
    VisitorsBatWith(outs);
    PutRunners(bases);
    game.state.FielderPosition[0] = fielder;
    // Clears the double-play flag and the pivot man's flag, which would otherwise carry over from
    // the case before.
    game.play = PerPlayValues{};
    ClearScoreSheet();
    shown.log.clear();
  }
};

TEST_F(GroundOutCalls, RelayBeatenIsCodedByTheFielderWhoseBallItWas) {
  const struct {
    int16_t fielder;
    const char* code;
  } cases[] = {{3, "FC 3-6"}, {4, "FC 4-6"}, {5, "FC 5-4"}, {6, "FC 6-4"}};
  for (const int32_t speed : {1, 500}) {
    for (const auto& c : cases) {
      game.state.AnnouncerSpeed = speed;
      Prepare(0, 1, c.fielder);
      // The team's count grows over the cases, so it is compared with its value just before the
      // call.
      const int doublePlays = Team("METS").GameDoublePlays;
      NarrateRelayBeaten(game);
      EXPECT_EQ(LastCode(), c.code);
      EXPECT_EQ(Team("METS").GameDoublePlays, doublePlays);
      // No out line: the play routine records the force at second.
      EXPECT_EQ(game.play.DoublePlayTurned, 0);
    }
  }
}

TEST_F(GroundOutCalls, DoublePlaysAddTheTeamsDoublePlayInEveryModeAndFlagTheInningsEnd) {
  const struct {
    void (*call)(Game&);
    int16_t fielder;
    const char* code;
    bool endsInningFlag;  // set with one out
  } cases[] = {
      {NarrateHardGrounderToSecondDoublePlay, 4, "DP 463", true},
      {NarrateHardGrounderToShortDoublePlay, 6, "DP 643", true},
      {NarrateHardGrounderToFirstDoublePlay, 3, "DP 343", true},
      {NarrateHardGrounderToShortDoublePlayHomeFirst, 6, "DP 623", true},
      {NarrateHardGrounderToFirstDoublePlayHomeFirst, 3, "DP 323", false},
      {NarrateHardGrounderToPitcherDoublePlay143, 1, "DP 143", false},
      {NarrateRoutineGrounderToThirdDoublePlay, 5, "DP 543", true},
      {NarrateRoutineGrounderToSecondDoublePlay, 4, "DP 463", true},
  };
  for (const int32_t speed : {1, 500}) {
    for (const int16_t outs : {0, 1}) {
      for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " outs " + std::to_string(outs) + " speed " + std::to_string(speed));
        game.state.AnnouncerSpeed = speed;
        // Code 5 has a runner on first and another on base, fewer than two outs, so each call has
        // a double play to tell.
        Prepare(outs, 5, c.fielder);
        const int doublePlays = Team("METS").GameDoublePlays;
        c.call(game);
        EXPECT_EQ(LastCode(), c.code);
        EXPECT_EQ(Team("METS").GameDoublePlays, doublePlays + 1);
        // The flag is -1 only when one out was already made, since two more then end the
        // half-inning. Two calls add the team's double play but leave the flag at 0.
        EXPECT_EQ(game.play.DoublePlayTurned, outs == 1 && c.endsInningFlag ? -1 : 0);
        EXPECT_EQ(game.state.Outs, outs) << "the call records no out";
      }
    }
  }
  // The middle infielder who takes second himself: each call's own code,
  // whichever middle infielder the play routine left as the fielder.
  game.state.AnnouncerSpeed = 1;
  const struct {
    void (*call)(Game&);
    const char* code;
  } unassisted[] = {{NarrateRoutineGrounderToShortDoublePlay, "DP 6-3"},
                    {NarrateRoutineGrounderToSecondDoublePlay, "DP 4-3"},
                    {NarrateHardGrounderToSecondDoublePlay, "DP 4-3"},
                    {NarrateHardGrounderToShortDoublePlay, "DP 6-3"}};
  for (const auto& c : unassisted) {
    for (const int16_t fielder : {4, 6}) {
      SCOPED_TRACE(std::string(c.code) + " fielder " + std::to_string(fielder));
      Prepare(0, 1, fielder);
      // Any value but 0 means that the man at second makes the play himself; the code then comes
      // from the call and not from the fielder, so 4 and 6 give the same one.
      game.play.PivotManOutFlag = -1;
      c.call(game);
      EXPECT_EQ(LastCode(), c.code);
    }
  }
}

// The values sit on each side of the limit: the pitcher covers up to a die of 1 on a hard grounder
// and up to 3 on a routine one. A mark is left, top, width and height, so the left edge 97 or 141
// tells the choice and the top tells the kind of grounder.
TEST_F(GroundOutCalls, TheFirstBasemansChoiceByTheDie) {
  const struct {
    void (*call)(Game&);
    int16_t die;
    const char* code;
    const char* mark;
  } cases[] = {
      {NarrateHardGrounderToFirst, 1, "GO 3-1", "mark 97,67,44,19"},
      {NarrateHardGrounderToFirst, 2, "GO 3U", "mark 141,67,88,19"},
      {NarrateRoutineGrounderToFirst, 3, "GO 3-1", "mark 97,48,44,19"},
      {NarrateRoutineGrounderToFirst, 4, "GO 3U", "mark 141,48,88,19"},
  };
  for (const int32_t speed : {1, 500}) {
    for (const auto& c : cases) {
      game.state.AnnouncerSpeed = speed;
      Prepare(0, 0, 3);
      game.state.DecisionDieValue = c.die;
      c.call(game);
      EXPECT_EQ(LastCode(), c.code);
      EXPECT_EQ(shown.Saw("chart 49"), speed != 1);
      EXPECT_EQ(shown.Saw(c.mark), speed != 1);
    }
  }
  // In quick play the fielder stays the first baseman even when the
  // pitcher covers.
  game.state.AnnouncerSpeed = 1;
  Prepare(0, 0, 3);
  game.state.DecisionDieValue = 0;
  NarrateHardGrounderToFirst(game);
  EXPECT_EQ(game.state.FielderPosition[0], 3);
}

// The roll is not scripted, so both endings are accepted; only the number, one more than the outs
// before the play, is fixed.
TEST_F(GroundOutCalls, TheOutsRemarkCountsTheOutsAfterThePlay) {
  game.state.AnnouncerSpeed = 500;
  for (const int16_t outs : {0, 1}) {
    Prepare(outs, 1, 4);
    NarrateOutsRemark(game);
    const std::string word = outs == 0 ? "ONE" : "TWO";
    EXPECT_TRUE(shown.Saw("line " + word + " DOWN") || shown.Saw("line " + word + " AWAY"));
  }
  // The code of a runners-advance call follows the remark; quick play
  // writes only the code.
  game.state.AnnouncerSpeed = 1;
  Prepare(0, 1, 4);
  NarrateHardGrounderToSecondRunnersAdvance(game);
  EXPECT_EQ(LastCode(), "GO 4-3");
  EXPECT_TRUE(shown.log.empty());
}

}  // namespace
}  // namespace tvr
