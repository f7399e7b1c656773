/*
 * Plays pop-ups through the public entry points on prepared bases and outs, then reads the
 * score-sheet codes, announcer lines, endurance and outs. Prepare sets the situation anew before
 * each play, so the cases in a loop do not lean on each other.
 */
#include "game/plays/popups.h"

#include <gtest/gtest.h>

#include <string>

#include "game/engine/out_play_test_support.h"

namespace tvr {
namespace {

class PopUp : public testing_support::OutPlayFixture {};

TEST_F(PopUp, TheInfieldFlyRuleByBasesAndOuts) {
  // An error is due on every play: only the ordinary pop-out checks for it.
  const struct {
    int bases;
    int16_t outs;
    bool infieldFly;
  } cases[] = {
      {5, 0, true},  {5, 1, true},  {7, 0, true},  {7, 1, true},  {5, 2, false},
      {7, 2, false}, {1, 0, false}, {4, 1, false}, {0, 0, false}, {6, 0, false},
  };
  for (const auto& c : cases) {
    Prepare(c.bases, c.outs);
    const std::string before = Bases();
    GameState& s = game.state;
    // The infield fly clears this outright; on the ordinary route the error check has to clear it,
    // or no out would be recorded.
    s.ErrorCheckFlag = 1;
    ResolvePopUpToSecond(game);
    const std::string what = "bases " + std::to_string(c.bases) + " outs " + std::to_string(c.outs);
    EXPECT_EQ(Codes(), c.infieldFly ? "PO (if)" : "PO 4") << what;
    EXPECT_EQ(shown.Saw("line THE INFIELD FLY RULE IS CALLED"), c.infieldFly) << what;
    EXPECT_EQ(s.ErrorCheckFlag, 0) << what;
    EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 4.33f) << what;
    // The third out ends the half-inning and the count starts again, so 2 becomes 0 while 0
    // becomes 1.
    EXPECT_EQ(s.Outs, c.outs == 2 ? 0 : c.outs + 1) << what;
    // Nobody moves on a caught pop-up.
    if (c.outs < 2) {
      EXPECT_EQ(Bases(), before) << what;
    }
  }
}

TEST_F(PopUp, TheInfieldFlysOutLineCountsTheOutBeingMade) {
  for (int16_t outs : {0, 1}) {
    // A wording roll picks the out line, so the play is repeated and the checks accept whichever
    // phrase comes.
    for (int repeat = 0; repeat < 8; ++repeat) {
      Prepare(7, outs);
      ResolvePopUpToCatcher(game);
      const auto lines = Lines();
      ASSERT_EQ(lines.size(), 3u);
      const std::string count = outs == 0 ? "ONE" : "TWO";
      const std::string ordinal = outs == 0 ? "FIRST" : "SECOND";
      const std::string& outLine = lines[2];
      EXPECT_TRUE(outLine.find(count) != std::string::npos || outLine.find(ordinal) != std::string::npos) << outLine;
      // The verb matters: TWO DOWN is a good line too and must not match.
      if (outLine.find(" ARE DOWN") != std::string::npos) {
        EXPECT_EQ(outLine, "TWO MEN ARE DOWN");
      }
      if (outLine.find(" IS DOWN") != std::string::npos) {
        EXPECT_EQ(outLine, "ONE MAN IS DOWN");
      }
    }
  }
}

TEST_F(PopUp, QuickPlayStillRollsChargesTheEnduranceAndScoresIt) {
  Prepare(5, 0);
  GameState& s = game.state;
  s.AnnouncerSpeed = 1;
  // Outside the roll's range of 0 to 99, so a value from 0 up proves that a roll was drawn.
  s.PhraseRollValue = -1;
  ResolvePopUpToThird(game);
  EXPECT_TRUE(Lines().empty());
  EXPECT_GE(s.PhraseRollValue, 0);
  EXPECT_EQ(Codes(), "PO (if)");
  EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 4.33f);
  EXPECT_EQ(s.Outs, 1);
}

TEST_F(PopUp, EachFielderWritesHisCode) {
  const struct {
    void (*resolve)(Game&);
    int16_t fielder;
    const char* code;
  } fielders[] = {{ResolvePopUpToCatcher, 2, "PO 2"},
                  {ResolvePopUpToFirst, 3, "PO 3"},
                  {ResolvePopUpToSecond, 4, "PO 4"},
                  {ResolvePopUpToThird, 5, "PO 5"},
                  {ResolvePopUpToShort, 6, "PO 6"}};
  for (const auto& f : fielders) {
    // A lone runner on first keeps the infield fly away, which would write PO (if) for every
    // fielder.
    Prepare(1, 0);
    f.resolve(game);
    EXPECT_EQ(Codes(), f.code);
    EXPECT_EQ(game.state.FielderPosition[0], f.fielder);
    EXPECT_EQ(game.state.PopUpPlay, 1);
  }
}

}  // namespace
}  // namespace tvr
