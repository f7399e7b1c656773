// The runner's jump (chart 46) and the pickoff and balk chart (44) of the
// steal attempt.

#include <stdexcept>
#include <string>

#include "game/engine/dice.h"
#include "game/engine/timings.h"
#include "game/engine/waits.h"
#include "game/plays/pickoffs.h"
#include "game/plays/steals.h"
#include "rules/steal_charts.h"

namespace tvr {

namespace {

constexpr int16_t kJumpChart = 46;
constexpr int16_t kPickoffBalkChart = 44;

// The jump chart's highlight cell by base, and its row height.
constexpr int kJumpCellSecondX = 63;
constexpr int kJumpCellSecondWidth = 53;
constexpr int kJumpCellThirdX = 169;
constexpr int kJumpCellThirdWidth = 58;
constexpr int kJumpCellHeight = 17;
constexpr int kPickoffBalkCellHeight = 18;

// Frame counts for a shown, animated roll; without animation RollJumpDice uses one frame for each
// of these two dice.
constexpr int kAnimatedWhiteRolls = 6;
constexpr int kAnimatedBlackRolls = 12;

int16_t SixSided(RandomSource& r) { return static_cast<int16_t>(r.Below(6) + 1); }

// Both bounds are inclusive. A manual value outside them throws before RollJumpDice stores any of
// the three dice, so a bad entry leaves the game state's dice as they were.
void CheckManualDie(int16_t value, int low, int high, const char* die) {
  if (value < low || value > high)
    throw std::logic_error(std::string("the manual dice window gave the ") + die + " die " + std::to_string(value));
}

}  // namespace

// Leaves its answer in StealAttemptMade: 1 when the runner goes, 0 when he holds. The chart is put
// up before the dice are thrown, with the row for StealSbfValue marked, and only for a single
// runner bound for second or third, the two bases that have a cell here.
void RollJumpChart(Game& g) {
  GameState& s = g.state;
  const int16_t target = g.steal.TargetBase;
  const bool bothGoing = s.StrikeoutOnPlayFlag == 1;
  if (StealShown(g) && !bothGoing && (target == 2 || target == 3)) {
    ShowChart(g, kJumpChart);
    const JumpChartRow row = JumpChartRowOf(s.StealSbfValue);
    if (target == 2)
      g.screen.InvertChartRectangle(kJumpCellSecondX, row.rowTop, kJumpCellSecondWidth, kJumpCellHeight);
    else
      g.screen.InvertChartRectangle(kJumpCellThirdX, row.rowTop, kJumpCellThirdWidth, kJumpCellHeight);
    // The chart stays up: the next chart replaces it, the end of the plate
    // appearance closes it.
    g.screen.ProcessEvents();
  }
  // A try for home, or both runners going, takes no jump roll: the attempt is on at once and no
  // dice are drawn.
  if (target != 4 && !bothGoing) {
    RollJumpDice(g);
    s.StealAttemptMade = JumpChartGoes(s.StealSbfValue, target, s.DiceRoll) ? 1 : 0;
  } else {
    s.StealAttemptMade = 1;
  }
}

// Fills the white, black and red dice by hand entry or by random draw, then combines the first two
// in DiceRoll. If the manual window returns nothing, the random draw takes over.
void RollJumpDice(Game& g) {
  GameState& s = g.state;
  const bool shown = StealShown(g);
  const bool animated = shown && s.DiceAnimationOn;
  const int whiteRolls = animated ? kAnimatedWhiteRolls : 1;
  const int blackRolls = animated ? kAnimatedBlackRolls : 1;
  std::optional<ManualDiceRoll> manual;
  if (!IsQuickPlay(g) && BattingSideRollsByHand(g)) manual = g.screen.EnterDiceManually(ManualDiceLists::WhiteBlackRed);
  if (manual) {
    // The jump roll leaves the error check alone.
    CheckManualDie(manual->White, 1, 6, "white");
    CheckManualDie(manual->Black, 1, 6, "black");
    CheckManualDie(manual->Red, 0, 9, "red");
    s.WhiteDieValue = manual->White;
    s.BlackDieValue = manual->Black;
    s.DecisionDieValue = manual->Red;
  } else {
    if (shown) PlayDiceRollSound(g);
    // Only the last frame of an animation counts; the others merely show.
    for (int frame = 1; frame <= whiteRolls; ++frame) {
      // Frames before the last draw from g.wording, so animation takes no extra numbers from
      // g.rng. A random jump roll thus costs g.rng one white, one black and one red draw, in that
      // order, shown or not.
      s.WhiteDieValue = SixSided(frame == whiteRolls ? g.rng : g.wording);
      if (shown) {
        ShowWhiteDie(g);
        g.screen.WaitDiceTimer(kDiceTick);
      }
      g.screen.ProcessEvents();
    }
    for (int frame = 1; frame <= blackRolls; ++frame) {
      s.BlackDieValue = SixSided(frame == blackRolls ? g.rng : g.wording);
      if (shown) {
        ShowBlackDie(g);
        g.screen.WaitDiceTimer(kDiceTick);
      }
      g.screen.ProcessEvents();
    }
    // The red die runs 0 to 9 and is drawn even when it is not displayed, which keeps the sequence
    // of g.rng the same.
    s.DecisionDieValue = static_cast<int16_t>(g.rng.Below(10));
    if (shown && s.GameStarted != 0) {
      ShowDecisionDie(g);
      g.screen.WaitDiceTimer(kDiceTick);
    }
  }
  // The dice are read as two digits, not summed: white 4 and black 3 give 43.
  s.DiceRoll = static_cast<int16_t>(s.WhiteDieValue * 10 + s.BlackDieValue);
  WaitForEnter(g);
}

// Returns true once a pickoff or balk has been resolved here, false when the chart gives neither.
// The marked cell and the result are looked up with the same rating and dice.
bool RollPickoffBalkChart(Game& g) {
  GameState& s = g.state;
  RollDecisionDie(g);
  const std::string& rating = g.steal.PitcherBalkRating;
  if (StealShown(g)) {
    ShowChart(g, kPickoffBalkChart);
    // Only a marked cell is waited for; otherwise the chart stays up.
    if (const std::optional<ChartCell> cell = PickoffBalkChartCell(rating, s.DiceRoll, s.DecisionDieValue)) {
      g.screen.InvertChartRectangle(cell->left, cell->top, cell->width, kPickoffBalkCellHeight);
      g.screen.ProcessEvents();
      WaitForEnterAndCloseChart(g);
    }
  }
  switch (PickoffBalkChart(rating, s.DiceRoll, s.DecisionDieValue)) {
    case PickoffBalkResult::Pickoff:
      ResolvePickoffOfLeadRunner(g);
      return true;
    case PickoffBalkResult::Balk:
      ResolveBalk(g);
      return true;
    case PickoffBalkResult::Neither:
      break;
  }
  return false;
}

}  // namespace tvr
