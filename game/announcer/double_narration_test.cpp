// Doubles as the announcer tells them, with the double's code.

#include <gtest/gtest.h>

#include "game/announcer/hit_narration.h"
#include "game/announcer/narration_test_support.h"

namespace tvr {
namespace {

using LineList = std::vector<std::string>;

class DoubleNarration : public testing_support::NarrationFixture {};

TEST_F(DoubleNarration, StepsByRollAndTheParksWalls) {
  struct Case {
    void (*call)(Game&, int16_t);
    const char* home = "METS";
    int16_t starred = 0;
    int16_t season = 11;
    int bases = 0;
    std::vector<int> rolls;
    LineList lines;
    const char* code;
  };
  const Case cases[] = {
      // gap to left, bases empty: opener, fielder, closing
      {.call = [](Game& g, int16_t) { NarrateGapDoubleToLeft(g); },
       .rolls = {0, 50, 95},
       .lines = {"RIPPED INTO LEFT CENTER!", "ONES CAN'T CUT IT OFF", "KESSINGER WILL STAY AT SECOND WITH A DOUBLE"},
       .code = "DBL 7"},
      // the same at the other edges of its bands
      {.call = [](Game& g, int16_t) { NarrateGapDoubleToLeft(g); },
       .rolls = {24, 44, 29},
       .lines = {"RIPPED INTO LEFT CENTER!", "NOBODY'S GONNA CATCH UP TO IT!", "A STAND UP DOUBLE FOR KESSINGER"},
       .code = "DBL 7"},
      {.call = [](Game& g, int16_t) { NarrateGapDoubleToLeft(g); },
       .rolls = {25, 45, 30},
       .lines = {"HIT WELL INTO THE GAP!", "ONES CAN'T CUT IT OFF", "KESSINGER SLIDES INTO SECOND WITH A DOUBLE"},
       .code = "DBL 7"},
      // a runner on: no closing, no third roll
      {.call = [](Game& g, int16_t) { NarrateLineDoubleToRight(g); },
       .bases = 1,
       .rolls = {0, 40},
       .lines = {"IT'S BLOOPED DOWN THE RIGHT FIELD LINE!", "IT RATTLES AROUND IN THE CORNER",
                 "WOBODA THROWS IT BACK IN"},
       .code = "DBL 9"},
      // down the line to left past the third baseman, back to the outfielder
      {.call = [](Game& g, int16_t) { NarrateGroundDoubleToLeft(g); },
       .rolls = {80, 80, 75},
       .lines = {"LINED!", "PAST CHARLES INTO LEFT FIELD!", "ONES CAN'T CUT IT OFF!", "IT'LL BE A DOUBLE"},
       .code = "DBL 7"},
      // a starred wall double at the Reds' park: the first band and the scoreboard
      {.call = NarrateWallDoubleToCenter,
       .home = "REDS",
       .starred = -1,
       .rolls = {30, 80, 50},
       .lines = {"RIPPED TO CENTER", "GEE GOES BACK", "IT'S OVER HIS HEAD!", "HE PLAYS IT OFF THE WALL",
                 "THAT BALL WENT OFF THE 37 FOOT SCOREBOARD IN LEFT CENTER FIELD!"},
       .code = "DBL 8"},
      // the Red Sox' wall without a starred play
      {.call = NarrateWallDoubleToLeft,
       .home = "RED SOX",
       .bases = 1,
       .rolls = {0, 10},
       .lines = {"HIGH DRIVE!", "ONES GOES BACK", "IT'S OVER HIS HEAD!",
                 "IT RICOCHETS OFF THE GREEN MONSTER! ONES RETRIEVES IT"},
       .code = "DBL 7"},
      // a starred wall double at the Red Sox' park: off the Green Monster
      // to 80, off its top from 81
      {.call = NarrateWallDoubleToLeft,
       .home = "RED SOX",
       .starred = -1,
       .bases = 1,
       .rolls = {0, 80},
       .lines = {"HIGH DRIVE!", "IT IS OFF THE GREEN MONSTER! ONES RETRIEVES IT"},
       .code = "DBL 7"},
      {.call = NarrateWallDoubleToLeft,
       .home = "RED SOX",
       .starred = -1,
       .bases = 1,
       .rolls = {0, 81},
       .lines = {"HIGH DRIVE!", "IT IS . . .OFF THE TOP OF THE GREEN MONSTER! ONES RETRIEVES IT"},
       .code = "DBL 7"},
      // the Twins' wall is not told in an older season
      {.call = NarrateWallDoubleToRight,
       .home = "TWINS",
       .starred = -1,
       .season = 5,
       .bases = 1,
       .rolls = {0, 45},
       .lines = {"HIGH DRIVE!", "THIS IS GONNA BE EXTRA BASES!", "WOBODA PLAYS IT OFF THE WALL"},
       .code = "DBL 9"},
      {.call = NarrateWallDoubleToRight,
       .home = "DODGERS",
       .starred = -1,
       .season = 21,
       .bases = 1,
       .rolls = {0, 45},
       .lines = {"HIGH DRIVE!", "GOING BACK ON IT IS WOBODA", "HE LEAPS - IT'S OFF THE 38 FOOT WALL!"},
       .code = "DBL 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rolls.front());
    screen.log.clear();
    told.state.VisitorScoreSheet[19] = {"", "", ""};
    PutRunners(c.bases);
    told.state.BaseState = game.state.BaseState;
    told.state.HomeTeamName = c.home;
    told.state.LeagueSeasonCode = c.season;
    wording.script.assign(c.rolls.begin(), c.rolls.end());
    c.call(told, c.starred);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Codes(), c.code);
    EXPECT_TRUE(wording.script.empty());
  }
  // The ground double leaves the outfielder as the play's fielder.
  EXPECT_EQ(told.state.FielderPosition[0], 9);
}

// Over the third baseman: he stays the loaded fielder for the closing,
// while the play's position returns to the left fielder.
TEST_F(DoubleNarration, GroundDoubleOverTheThirdBasemanKeepsHisName) {
  Roll({0, 60, 0});
  NarrateGroundDoubleToLeft(told);
  EXPECT_EQ(Lines(), (LineList{"GROUNDED,", "OVER CHARLES", "IT ROLLS ALL THE WAY TO THE FENCE",
                               "KESSINGER WILL HAVE A DOUBLE"}));
  EXPECT_EQ(TrimBlanks(told.state.FielderName), "CHARLES");
  EXPECT_EQ(told.state.FielderPosition[0], 7);
  EXPECT_EQ(Codes(), "DBL 7");
}

TEST_F(DoubleNarration, QuickPlayWritesOnlyTheCode) {
  told.state.AnnouncerSpeed = 1;
  told.state.PhraseRollValue = 42;
  NarrateWallDoubleToCenter(told, -1);
  EXPECT_EQ(Codes(), "DBL 8");
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(told.state.PhraseRollValue, 42);
}

TEST_F(DoubleNarration, GapToCenterOpenerByTheBattersSideAndDie) {
  struct Case {
    int16_t side;
    int16_t die;
    const char* opener;
  };
  const Case cases[] = {{'L', 2, "RIPPED INTO THE LEFT CENTER FIELD GAP!"},
                        {'L', 3, "RIPPED INTO THE RIGHT CENTER FIELD GAP!"},
                        {'R', 6, "RIPPED INTO THE LEFT CENTER FIELD GAP!"},
                        {'R', 7, "RIPPED INTO THE RIGHT CENTER FIELD GAP!"},
                        {'S', 0, nullptr}};
  PutRunners(1);
  told.state.RunnerOnFirst = 1;
  for (const Case& c : cases) {
    screen.log.clear();
    told.state.BatterSideCode = c.side;
    told.state.DecisionDieValue = c.die;
    Roll({0, 0});
    NarrateGapDoubleToCenter(told);
    LineList expected = {"IT'S GONNA GO TO THE FENCE"};
    if (c.opener != nullptr) expected.insert(expected.begin(), c.opener);
    EXPECT_EQ(Lines(), expected) << c.side << c.die;
  }
}

}  // namespace
}  // namespace tvr
