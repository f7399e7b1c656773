// The calls of errors on ground balls and pop-ups, and the infielders' error
// description charts. They write lines and score-sheet codes and roll the
// charts' die; they move no runner.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/process/phrase_library.h"
#include "common/storage/file_io.h"
#include "game/announcer/grounder_narration_support.h"
#include "game/announcer/narration.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/phrase_objects.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/errors/infield_errors.h"
#include "game/errors/throw_errors.h"
#include "rules/chart_table.h"

namespace tvr {

namespace {

// SayTwoBaseAdvance asks for all three bases at once, occupied or not, and then uses only the
// names its base state calls for.
std::string Runner(Game& g, int base) { return Surname(RunnerName(g.state, base)); }
std::string Batter(const Game& g) { return Surname(BatterAtPlate(g)); }
// The name comes from FielderName, not from FielderPosition[0], so after the position changes
// LoadFielderName must run before this gives the new man.
std::string Fielder(const Game& g) { return TrimBlanks(g.state.FielderName); }

// The lines that tell every runner and the batter two bases on.
void SayTwoBaseAdvance(Game& g) {
  const std::string b = Batter(g), r1 = Runner(g, 1), r2 = Runner(g, 2), r3 = Runner(g, 3);
  // BaseState is a code, not a bit mask: 1, 2 and 3 are a lone runner on that base, 4 is first and
  // third, 5 first and second, 6 second and third, 7 loaded. Each case names only runners who are
  // on base in that state, and the state is read as it stands, without a refresh.
  switch (g.state.BaseState) {
    case 0:
      Say(g, b + " WILL BE IN AT SECOND");
      break;
    case 1:
      Say(g, r1 + " GOES ALL THE WAY TO THIRD");
      Say(g, b + " IS IN AT SECOND");
      break;
    case 2:
      Say(g, r2 + " IS GONNA SCORE!");
      Say(g, b + " WILL BE IN AT SECOND");
      break;
    case 3:
      Say(g, r3 + " WILL SCORE EASILY!");
      Say(g, b + " ENDS UP AT SECOND");
      break;
    case 4:
      Say(g, r3 + " SCORES! - " + r1 + " IS GOING TO THIRD");
      Say(g, "AND " + b + " IS IN AT SECOND");
      break;
    case 5:
      Say(g, r2 + " IS COMING HOME - HE SCORES!");
      Say(g, r1 + " GOES TO THIRD AND " + b + " TO SECOND");
      break;
    case 6:
      Say(g, "THIS WILL SCORE BOTH " + r3 + " AND " + r2 + "!");
      Say(g, b + " WILL GO ALL THE WAY TO SECOND");
      break;
    case 7:
      Say(g, "THIS WILL SCORE AT LEAST TWO!");
      Say(g, r3 + " SCORES - " + r2 + " SCORES");
      Say(g, r1 + " STOPS AT THIRD AND " + b + " AT SECOND");
      break;
    default:
      break;
  }
}

// The description chart of the infielder at FielderPosition[0].
void DescribeInfieldError(Game& g, bool slowGrounder) {
  // Only the pitcher's and the third baseman's charts take this value; they test it for nonzero,
  // so -1 means slow.
  const int16_t slow = slowGrounder ? -1 : 0;
  switch (g.state.FielderPosition[0]) {
    case 1:
      return DescribePitcherError(g, slow);
    case 2:
      return DescribeCatcherError(g);
    case 3:
      return DescribeFirstBaseError(g);
    case 4:
      return DescribeSecondBaseError(g);
    case 5:
      return DescribeThirdBaseError(g, slow);
    case 6:
      return DescribeShortstopError(g);
    // A position outside 1 to 6 has no description chart here, so no die is rolled and nothing is
    // written.
    default:
      return;
  }
}

// The openers of the hard and routine grounders' errors: the text, then the
// fielder.
constexpr std::array<grounder::GBand, 6> kHardGrounderErrorOpener = {{
    {19, {{{"HIT HARD TO {F}"}}}},
    {39, {{{"HARD GROUNDER - {F}"}}}},
    {59, {{{"RIPPED ON THE GROUND TO {F}"}}}},
    {69, {{{"LINED ON ONE HOP TO {F}"}}}},
    {89, {{{"GROUNDED SHARPLY TO {F}"}}}},
    {99, {{{"GROUNDED HARD TO {F}"}}}},
}};
constexpr std::span<const grounder::GBand> kRoutineGrounderErrorOpener = grounder::kSixBandOpener;

// The hard and routine grounders' calls: the opener, a one-base error told
// by the fielder's chart or a two-base error by its wild throw, then the
// charge line and the code.
void NarrateFastGrounderError(Game& g, std::span<const grounder::GBand> opener, void (*twoBaseCall)(Game&)) {
  GameState& s = g.state;
  // A check moved to the pivot man covering second rated him, but the play
  // is the fielder's who fielded the grounder: the opener, his chart, the
  // charge line, the code and the runners' advance are all his, as his
  // record is (DecideFieldingError).
  if (g.play.PivotManErrorFlag != 0) s.FielderPosition[0] = grounder::OtherMiddleInfielder(s.FielderPosition[0]);
  // Saved after the pivot swap, so each later restore brings back the man who fielded the ball and
  // not the one who was rated.
  const int16_t fielder = s.FielderPosition[0];
  if (!IsQuickPlay(g)) grounder::Open(g, 0, opener);
  s.FielderPosition[0] = fielder;
  // This runs in quick play too, because Describe still rolls the decision die there before it
  // returns.
  if (s.ErrorCheckFlag == 1 && fielder >= 1 && fielder <= 6) DescribeInfieldError(g, false);
  if (s.ErrorCheckFlag == 2 && !IsQuickPlay(g)) {
    // This roll replaces the opener's in PhraseRollValue. The routine grounder's throw is chosen
    // by it, while the hard grounder's call draws once more, so a two-base error takes three rolls
    // on a routine grounder and four on a hard one, opener and charge line included.
    DrawPhrase(g, 100);
    twoBaseCall(g);
  }
  // The chart or the throw call may have left FielderPosition[0] on another man. If a shortstop's
  // chart ends on the first baseman, the position is 3 here; without the restore the charge line
  // would name the first baseman and the code would be E3 instead of E6.
  s.FielderPosition[0] = fielder;
  LoadFielderName(g);
  // Drawn outside any quick play test, so the roll is used up in both modes. The wording splits
  // evenly: 0 to 49 and 50 to 99.
  const int16_t roll = DrawPhrase(g, 100);
  const std::string name = Fielder(g);
  Say(g, roll <= 49 ? "THAT'S AN ERROR ON " + name : name + " IS CHARGED WITH AN ERROR");
  RecordInfieldErrorCode(g);
}

// ---- The description charts as data: a row's entries are phrases of the
// Errors table; an entry may first point FielderPosition[0] at another
// fielder, or be a fixed phrase that names nobody.
struct PhraseEntry {
  // Phrase numbers start at 1; 0 marks an unused slot and ends the row. Slots left out of a row's
  // braces are zeroed, so a row may list one, two or three phrases.
  int16_t index = 0;
  int16_t fielder = 0;  // 0: the fielder named last
  bool fixed = false;
};
using PhraseRow = std::array<PhraseEntry, 3>;

// The last two values come in pairs of rows with the same die range, so that one die value can
// lead to different phrases by the kind of grounder.
enum SlowRule : int8_t { kAnyGrounder, kNotSlow, kSlowOnly };

// Both die bounds are inclusive. Within each chart the rows cover 0 to 9 without a gap, and a new
// row must keep that, since a die that matches no row writes no description.
struct ChartRow {
  int16_t dieFrom, dieTo;
  SlowRule slow;
  PhraseRow noRunnerOnFirst, runnerOnFirst;
};

struct DescriptionChart {
  int16_t chartNumber;
  // True makes Describe refresh BaseState before the row is marked and the column chosen. The
  // catcher's chart can leave it false because its two columns hold the same phrases.
  bool readsBaseState;
  std::vector<ChartRow> rows;
};

constexpr PhraseEntry P(int16_t index) { return {index, 0, false}; }
// The change of fielder lasts beyond this entry: later entries of the row that name no fielder of
// their own would speak of the same man.
constexpr PhraseEntry At(int16_t index, int16_t fielder) { return {index, fielder, false}; }
constexpr PhraseEntry Fixed(int16_t index) { return {index, 0, true}; }

// With a runner on first, a die of 7 tells phrase 6 with the pitcher's name, phrase 7 with the
// second baseman's and phrase 8 with the center fielder's. On a slow grounder a die of 4 falls
// back to phrase 2, the one told for 1 to 3.
const DescriptionChart kPitcherChart{57,
                                     true,
                                     {
                                         {0, 0, kAnyGrounder, {P(1)}, {P(1)}},
                                         {1, 3, kAnyGrounder, {P(2)}, {P(2)}},
                                         {4, 4, kNotSlow, {P(3)}, {P(3)}},
                                         {4, 4, kSlowOnly, {P(2)}, {P(2)}},
                                         {5, 6, kAnyGrounder, {P(11), At(12, 3)}, {P(4), At(5, 4)}},
                                         {7, 8, kAnyGrounder, {P(13), At(14, 3)}, {P(6), At(7, 4), At(8, 8)}},
                                         {9, 9, kAnyGrounder, {P(9), Fixed(10)}, {P(9), Fixed(10)}},
                                     }};
const DescriptionChart kCatcherChart{56,
                                     false,
                                     {
                                         {0, 1, kAnyGrounder, {P(15)}, {P(15)}},
                                         {2, 4, kAnyGrounder, {P(16), At(17, 3)}, {P(16), At(17, 3)}},
                                         {5, 9, kAnyGrounder, {P(18), At(19, 3)}, {P(18), At(19, 3)}},
                                     }};
// Only the 7 to 8 row depends on first base: when it is empty the second phrase names the pitcher,
// otherwise a fixed phrase follows.
const DescriptionChart kFirstBaseChart{55,
                                       true,
                                       {
                                           {0, 0, kAnyGrounder, {P(20), Fixed(21)}, {P(20), Fixed(21)}},
                                           {1, 3, kAnyGrounder, {P(22), Fixed(23)}, {P(22), Fixed(23)}},
                                           {4, 6, kAnyGrounder, {P(24), Fixed(25)}, {P(24), Fixed(25)}},
                                           {7, 8, kAnyGrounder, {P(30), At(31, 1)}, {P(26), Fixed(27)}},
                                           {9, 9, kAnyGrounder, {P(28), Fixed(29)}, {P(28), Fixed(29)}},
                                       }};
// The 7 and 8 rows turn on who takes the throw: the first baseman when first is empty, the
// shortstop when a runner is there.
const DescriptionChart kSecondBaseChart{54,
                                        true,
                                        {
                                            {0, 0, kAnyGrounder, {P(32), Fixed(33)}, {P(32), Fixed(33)}},
                                            {1, 2, kAnyGrounder, {P(34), Fixed(35)}, {P(34), Fixed(35)}},
                                            {3, 6, kAnyGrounder, {P(36), Fixed(37)}, {P(36), Fixed(37)}},
                                            {7, 7, kAnyGrounder, {P(45), At(46, 3)}, {P(38), At(39, 6)}},
                                            {8, 8, kAnyGrounder, {P(47), At(48, 3)}, {P(40), At(41, 6), Fixed(42)}},
                                            {9, 9, kAnyGrounder, {P(43), Fixed(44)}, {P(43), Fixed(44)}},
                                        }};
const DescriptionChart kShortstopChart{53,
                                       true,
                                       {
                                           {0, 0, kAnyGrounder, {P(49), Fixed(50)}, {P(49), Fixed(50)}},
                                           {1, 1, kAnyGrounder, {P(51), Fixed(52)}, {P(51), Fixed(52)}},
                                           {2, 4, kAnyGrounder, {P(53), Fixed(54)}, {P(53), Fixed(54)}},
                                           {5, 6, kAnyGrounder, {P(55), At(56, 3)}, {P(57), At(58, 4), Fixed(59)}},
                                           {7, 8, kAnyGrounder, {P(60)}, {P(61), Fixed(62)}},
                                           {9, 9, kAnyGrounder, {P(63), Fixed(64)}, {P(65), Fixed(66)}},
                                       }};
// A slow grounder with a die of 3 gets phrases 69 and 70, the same as a die of 1 or 2; other
// grounders get 71 and 72.
const DescriptionChart kThirdBaseChart{52,
                                       true,
                                       {
                                           {0, 0, kAnyGrounder, {P(67), Fixed(68)}, {P(67), Fixed(68)}},
                                           {1, 2, kAnyGrounder, {P(69), Fixed(70)}, {P(69), Fixed(70)}},
                                           {3, 3, kNotSlow, {P(71), Fixed(72)}, {P(71), Fixed(72)}},
                                           {3, 3, kSlowOnly, {P(69), Fixed(70)}, {P(69), Fixed(70)}},
                                           {4, 4, kAnyGrounder, {P(73), Fixed(74)}, {P(73), Fixed(74)}},
                                           {5, 6, kAnyGrounder, {P(75), At(76, 3)}, {P(77), At(78, 4)}},
                                           {7, 8, kAnyGrounder, {P(79)}, {P(80), Fixed(81)}},
                                           {9, 9, kAnyGrounder, {P(82), Fixed(83)}, {P(84), Fixed(85)}},
                                       }};

// These are the four states with first base occupied; 0, 2, 3 and 6 take the other column.
bool RunnerOnFirstGroup(int16_t baseState) {
  return baseState == 1 || baseState == 4 || baseState == 5 || baseState == 7;
}

void Describe(Game& g, const DescriptionChart& chart, bool slowGrounder) {
  GameState& s = g.state;
  s.ChartNumber = chart.chartNumber;
  ShowChart(g, chart.chartNumber);
  LoadBatterName(g);
  // Loaded before the phrases are told, because a row's opening entry gives no fielder and so uses
  // the name already in FielderName.
  LoadFielderName(g);
  // Must come before both the marking of the row and the choice of column, which read BaseState.
  if (chart.readsBaseState) UpdateBaseState(g);
  // Rolled before the quick play exit, so both modes use up the same die. Quick play then leaves
  // without touching FielderPosition[0].
  RollDecisionDie(g);
  if (IsQuickPlay(g)) return;
  // The rolled row is marked and the chart ends before the description.
  if (const std::optional<ChartRect> cell =
          ErrorDescriptionChartCell(chart.chartNumber, s.DecisionDieValue, s.BaseState, slowGrounder ? 1 : 0))
    g.screen.InvertChartRectangle(cell->left, cell->top, cell->width, cell->height);
  g.screen.ProcessEvents();
  WaitForEnterAndCloseChart(g);
  const int16_t die = s.DecisionDieValue;
  std::unique_ptr<ClsNRT6> phrases = CreatePhraseObject<ClsNRT6>(g);
  for (const ChartRow& row : chart.rows) {
    if (die < row.dieFrom || die > row.dieTo) continue;
    // Where two rows share a die value, this picks the one that fits the grounder: a die of 4 on
    // the pitcher's chart matches two rows, and the slow flag rejects one of them.
    if ((row.slow == kNotSlow && slowGrounder) || (row.slow == kSlowOnly && !slowGrounder)) continue;
    const PhraseRow& entries = RunnerOnFirstGroup(s.BaseState) ? row.runnerOnFirst : row.noRunnerOnFirst;
    for (const PhraseEntry& entry : entries) {
      if (entry.index == 0) break;
      if (entry.fielder != 0) {
        // The new position is not put back here. Callers that charge the error afterwards must
        // save the original fielder first and restore him.
        s.FielderPosition[0] = entry.fielder;
        LoadFielderName(g);
      }
      // Without a phrase object no line is written, but the loop goes on, so the fielder changes
      // of the row still take effect.
      if (phrases == nullptr) continue;
      std::string line;
      WritePhraseLine(g, phrases->Errors(entry.index, entry.fixed ? "" : s.FielderName, line), line);
    }
    return;
  }
}

}  // namespace

// ------------------------------------------------------------- the calls

void NarrateErrorOnSlowGrounder(Game& g) {
  GameState& s = g.state;
  // Kept because the description chart may point the position at whoever receives the throw, while
  // the charge line and the code belong to this man.
  const int16_t fielder = s.FielderPosition[0];
  if (!IsQuickPlay(g)) {
    const int16_t roll = DrawPhrase(g, 100);
    LoadFielderName(g);
    const std::string f = Fielder(g);
    // Each bound is the last roll of its band, so 19 is still a high chopper and 20 is already a
    // slow roller. The order of the tests matters, as each relies on the lower rolls having been
    // taken.
    if (roll <= 19)
      Say(g, "HIGH CHOPPER, TO " + f);
    else if (roll <= 39)
      Say(g, "SLOW ROLLER TO " + f);
    else if (roll <= 54)
      Say(g, "HIT SLOWLY TO " + f);
    else if (roll <= 59)
      Say(g, "A SWINGING BUNT, " + f + " WILL PLAY IT");
    else if (roll <= 64)
      Say(g, Batter(g) + " BUNTS - " + f + " CHARGES IT");
    else if (roll <= 74)
      Say(g, "HIGH BOUNCER TO " + f);
    else if (roll <= 79)
      Say(g, "A LITTLE SQUIBBER TO " + f);
    else if (roll <= 89)
      Say(g, "A LITTLE TAPPER UP THE LINE TO " + f);
    else
      Say(g, "GROUNDED WEAKLY TO " + f);
  }
  if (s.ErrorCheckFlag == 1) DescribeInfieldError(g, true);
  if (s.ErrorCheckFlag == 2 && !IsQuickPlay(g)) {
    // A fresh roll for the throw: NarrateTwoBaseErrorOnSlowGrounder draws none itself and would
    // otherwise go by the opener's roll.
    DrawPhrase(g, 100);
    NarrateTwoBaseErrorOnSlowGrounder(g);
  }
  s.FielderPosition[0] = fielder;
  LoadFielderName(g);
  // The charge line's roll is drawn whether or not its line is written.
  if (IsQuickPlay(g)) DrawPhrase(g, 100);
  WriteErrorChargeLine(g);
  RecordInfieldErrorCode(g);
}

void NarrateErrorOnHardGrounder(Game& g) {
  NarrateFastGrounderError(g, kHardGrounderErrorOpener, NarrateTwoBaseErrorOnHardGrounder);
}
void NarrateErrorOnRoutineGrounder(Game& g) {
  NarrateFastGrounderError(g, kRoutineGrounderErrorOpener, NarrateTwoBaseErrorOnRoutineGrounder);
}

void NarrateShortFlyErrorOpener(Game& g) {
  // No draw is made here; the caller must have left its roll in PhraseRollValue.
  const int16_t roll = g.state.PhraseRollValue;
  const int16_t fielder = g.state.FielderPosition[0];
  // Tested ahead of the position because this line names no field. With 85 to 89 gone, the final
  // branch below is left with 90 and up.
  if (roll >= 85 && roll <= 89) return Say(g, "BROKEN BAT BLOOPER");
  // Keeps the index into the field names within 0 to 2: position 7 gives 0 for left and 9 gives 2
  // for right.
  if (fielder < 7 || fielder > 9) return;
  static constexpr std::array<std::string_view, 3> kField = {"LEFT", "CENTER", "RIGHT"};
  const std::string field(kField[fielder - 7]);
  if (roll <= 14)
    Say(g, "BLOOPED TO " + field);
  else if (roll <= 34)
    Say(g, "SHORT FLY BALL, " + field + " FIELD");
  else if (roll <= 54)
    Say(g, "THIS IS LIFTED INTO SHALLOW " + field);
  else if (roll <= 64)
    Say(g, "A LITTLE FLARE INTO " + field);
  else if (roll <= 84)
    Say(g, "POPPED UP INTO " + field);
  else
    Say(g, "WEAKLY HIT INTO " + field);
}

void NarrateTwoBaseErrorOnHardGrounder(Game& g) {
  const int16_t roll = DrawPhrase(g, 100);
  if (roll <= 79) {
    Say(g, "HE FIRES TO FIRST");
    Say(g, "HE THROWS IT AWAY!");
    Say(g, "IT ROLLS DOWN THE LINE!");
  } else if (roll >= 81) {
    Say(g, "HE THROWS IT INTO THE DUGOUT!");
  }
  SayTwoBaseAdvance(g);
}

void NarrateTwoBaseErrorOnRoutineGrounder(Game& g) {
  const int16_t roll = g.state.PhraseRollValue;
  // The overthrown man is the first baseman, so his name is loaded for the line. The position
  // stays at 3 on return, and the caller has to restore it before charging the error.
  g.state.FielderPosition[0] = 3;
  LoadFielderName(g);
  if (roll <= 79) {
    Say(g, "HE THROWS IT OVER " + Fielder(g) + "!");
    Say(g, "IT ROLLS DOWN THE LINE!");
  } else {
    Say(g, "HE THROWS IT INTO THE DUGOUT!");
  }
  SayTwoBaseAdvance(g);
}

void NarrateTwoBaseErrorOnSlowGrounder(Game& g) {
  if (g.state.PhraseRollValue <= 79) {
    Say(g, "HE THROWS IT AWAY!");
    Say(g, "IT ROLLS DOWN THE LINE!");
    Say(g, Batter(g) + " WILL GO TO SECOND");
  } else {
    Say(g, "HE THROWS IT INTO THE DUGOUT!");
  }
  SayTwoBaseAdvance(g);
}

void NarrateTwoBaseErrorOnPopUp(Game& g) {
  // The name is whatever FielderName holds, so the caller must have loaded the fielder already. No
  // roll is drawn, as the wording is fixed.
  Say(g, Fielder(g) + " FALLS DOWN!");
  Say(g, "IT GOES OFF HIS GLOVE AND ROLLS AWAY!");
  SayTwoBaseAdvance(g);
}

void RecordInfieldErrorCode(Game& g) {
  const int16_t fielder = g.state.FielderPosition[0];
  // The code is built from the position number, so 5 gives E5. Positions outside the infield,
  // pitcher and catcher record nothing here.
  if (fielder >= 1 && fielder <= 6) RecordScoreSheetCode(g, "E" + std::to_string(fielder), 0);
}

// ------------------------------------------------------------ the charts

void DescribePitcherError(Game& g, int16_t slowGrounder) { Describe(g, kPitcherChart, slowGrounder != 0); }
// This chart and those of first, second and short have no rows that depend on a slow grounder, so
// they always pass false.
void DescribeCatcherError(Game& g) { Describe(g, kCatcherChart, false); }
void DescribeFirstBaseError(Game& g) { Describe(g, kFirstBaseChart, false); }
void DescribeSecondBaseError(Game& g) { Describe(g, kSecondBaseChart, false); }
void DescribeThirdBaseError(Game& g, int16_t slowGrounder) { Describe(g, kThirdBaseChart, slowGrounder != 0); }
void DescribeShortstopError(Game& g) { Describe(g, kShortstopChart, false); }

}  // namespace tvr
