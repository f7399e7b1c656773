/*
 * Tells how far a home run carried: a die and the hitter's power give one of four depths, and each
 * depth has its own three-line texts. Both entry points store the die in DecisionDieValue, mark it
 * on the chart and then run Describe, which loads the fielder's name and makes the wording roll
 * before choosing a depth method. Those methods roll nothing themselves; they read PhraseRollValue
 * and, for some texts, FielderName, so a direct call needs both set first. Only
 * DescribeHomeRunDepth may adjust the die and pass on a corner flag.
 */
#include "game/announcer/home_run_descriptions.h"

#include <optional>
#include <string>

#include "common/storage/file_io.h"
#include "game/announcer/hit_narration.h"
#include "game/engine/dice.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/season_rules.h"
#include "game/engine/waits.h"
#include "rules/home_run_depth.h"

namespace tvr {

namespace {

constexpr int16_t kLeftFielder = 7;
constexpr int16_t kRightFielder = 9;

// A left-handed batter's drive to left, a right-handed batter's to right.
bool IsPulled(const GameState& s) {
  return (s.BatterSideCode == 'L' && s.FielderPosition[0] == kLeftFielder) ||
         (s.BatterSideCode == 'R' && s.FielderPosition[0] == kRightFielder);
}

// The locator die is rolled only when the home run is told on the screen, so
// it comes from the narration stream: a shown game and a quick one roll the
// game's own dice alike. On the screen it is rolled as the red die always is.
void RollLocatorDie(Game& g) {
  GameState& s = g.state;
  if (!IsQuickPlay(g) && BattingSideRollsByHand(g)) {
    // An entry counts only from 0 to 9. When none comes back, or one out of range, control falls
    // through to the automatic roll, so the call goes on with a die either way.
    if (const std::optional<ManualDiceRoll> roll = g.screen.EnterDiceManually(ManualDiceLists::RedOnly)) {
      if (roll->Red >= 0 && roll->Red <= 9) {
        s.DecisionDieValue = roll->Red;
        return;
      }
    }
  }
  RollDecisionDieAuto(g, g.wording);
}

// Marks the die's cell on the locator chart, which the home-run call shows
// while the locator charts are on, and closes the chart.
void MarkLocator(Game& g, bool leftHandLocator) {
  const GameState& s = g.state;
  if (IsQuickPlay(g) || !s.HomerunLocatorChartsOn) return;
  // Without a cell nothing is highlighted, but the chart still waits for Enter and is closed.
  if (const std::optional<ChartCell> cell =
          HomeRunLocatorCell(g.HitterCardBuffer.Power, s.DecisionDieValue, leftHandLocator))
    g.screen.InvertChartRectangle(cell->left, cell->top, cell->width, cell->height);
  g.screen.ProcessEvents();
  WaitForEnterAndCloseChart(g);
}

void Describe(Game& g, int16_t cornerFlag) {
  GameState& s = g.state;
  LoadFielderName(g);
  // Rolled once, before the switch, because the depth method reads it from the state to pick its
  // wording.
  s.PhraseRollValue = static_cast<int16_t>(g.wording.Below(100));
  const std::optional<HomeRunDepth> depth = HomeRunDepthFor(g.HitterCardBuffer.Power, s.DecisionDieValue);
  // Without a depth no lines are told, yet the crowd below still plays.
  if (depth) {
    switch (*depth) {
      case HomeRunDepth::JustOver:
        DescribeHomeRunJustOver(g, cornerFlag);
        break;
      case HomeRunDepth::IntoTheStands:
        DescribeHomeRunIntoStands(g);
        break;
      case HomeRunDepth::DeepInTheSeats:
        DescribeHomeRunDeepInSeats(g);
        break;
      case HomeRunDepth::Monster:
        DescribeHomeRunMonster(g);
        break;
    }
  }
  if (!IsQuickPlay(g)) PlayHomeRunCrowdSound(g);
}

std::string FielderText(const Game& g) { return TrimBlanks(g.state.FielderName); }

void SayAll(Game& g, const std::string& first, const std::string& second, const std::string& third) {
  Say(g, first);
  Say(g, second);
  Say(g, third);
}

}  // namespace

void DescribeHomeRunDepth(Game& g, int16_t cornerFlag) {
  GameState& s = g.state;
  const bool pulled = IsPulled(s);
  RollLocatorDie(g);
  // Stored back before the chart is marked, so that the highlighted cell and the depth told come
  // from the same die.
  if (pulled) s.DecisionDieValue = PulledHomeRunDie(g.HitterCardBuffer.Power, s.DecisionDieValue);
  MarkLocator(g, true);
  Describe(g, cornerFlag);
}

void DescribeHomeRunDepthUnadjusted(Game& g) {
  RollLocatorDie(g);
  MarkLocator(g, false);
  Describe(g, 0);
}

void DescribeHomeRunJustOver(Game& g, int16_t cornerFlag) {
  const int16_t r = g.state.PhraseRollValue;
  const std::string f = FielderText(g);
  // The flag changes only the first of the three lines; the other two are the same in the corner
  // and elsewhere.
  const bool corner = cornerFlag != 0;
  // Rolls 0 to 4 give the rare wording, 5 to 50 the second and 51 to 99 the third. The other
  // depths have two wordings, split after 50.
  if (r <= 4)
    SayAll(g, corner ? f + " IS IN THE CORNER" : "DID HE GET ENOUGH OF IT?",
           "IT SCRAPES THE TOP OF WALL HOMERUN FOR " + Surname(g.state.CurrentBatterName) + "!",
           "IT LANDS 1 TO 5 FEET BEHIND THE FENCE");
  else if (r <= 50)
    SayAll(g, corner ? "WILL IT STAY FAIR?" : "IT'S STILL GOING, STILL GOING,", "IT'S A HOMERUN!",
           "JUST CLEARING THE WALL!");
  else
    SayAll(g, corner ? "ANGLING TOWARDS THE CORNER" : f + " TO THE FENCE - HE LOOKS UP", "IT'S A HOMERUN!",
           "JUST BARELY OUT OF HERE!");
}

void DescribeHomeRunIntoStands(Game& g) {
  if (g.state.PhraseRollValue <= 50)
    SayAll(g, FielderText(g) + " IS RACING BACK", "BUT HE WON'T HAVE A CHANCE FOR THIS ONE",
           "HOMERUN - EASILY CLEARING THE WALL");
  else
    SayAll(g, "HIT PRETTY WELL.......", "GONE!", "A GOOD FIFTEEN TO TWENTY ROWS DEEP INTO THE STANDS");
}

void DescribeHomeRunDeepInSeats(Game& g) {
  if (g.state.PhraseRollValue <= 50)
    SayAll(g, "FOGET ABOUT IT", "IT'S A HOMERUN!", "A NO DOUBTER! - GOOD THIRTY TO FORTY ROWS BACK");
  else
    SayAll(g, "THIS ONE IS CRUSHED!", FielderText(g) + " WATCHES IT SAIL OUT", "OH MY! - WAY UP IN THE SEATS");
}

void DescribeHomeRunMonster(Game& g) {
  if (g.state.PhraseRollValue <= 50)
    SayAll(g, FielderText(g) + " DOESN'T MOVE!", "HOMERUN!",
           "AN ABSOLUTE BOMB! THAT HAS TO BE ONE OF HIS LONGEST HOMERUNS OF THE YEAR");
  else
    SayAll(g, "WOW!", "A MONSTER HOMERUN!", "IT HAD TO BE AT LEAST 450 FEET");
}

}  // namespace tvr
