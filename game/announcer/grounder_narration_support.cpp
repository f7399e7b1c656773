// The shared steps of the ground-ball out calls, the short count of the outs
// and the double play that the batter beats.

#include "game/announcer/grounder_narration_support.h"

#include <array>
#include <string>

#include "game/announcer/ground_out_narration.h"
#include "game/announcer/narration.h"
#include "game/announcer/out_line.h"
#include "game/engine/runners.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"

namespace tvr::grounder {

namespace {

constexpr int16_t kTwoOutForceChart = 48;
constexpr int16_t kFirstBaseChoiceChart = 49;

// True for the base codes with a man on first: alone (1), with one other runner (4 and 5) and the
// bases loaded (7).
bool RunnerOnFirst(const GameState& s) {
  return s.BaseState == 1 || s.BaseState == 4 || s.BaseState == 5 || s.BaseState == 7;
}

struct ChartCell {
  int left, top, width, height;
};
void MarkChartCell(Game& g, const ChartCell& cell) {
  g.screen.InvertChartRectangle(cell.left, cell.top, cell.width, cell.height);
}

// The two-out force at second of a grounder to second, third or short.
struct TwoOutForce {
  int16_t fielder;
  int16_t highestDie;  // the force is taken on a decision die of 0 to this
  ChartCell forceCell;
  ChartCell otherCell;
};
// One row per infielder, in steps of 19 down the chart. The limits differ: a die of 4 gives the
// force to the third baseman and the shortstop, but not to the second baseman, who has it on 0 and
// 1 only. The two cells of a row touch, as 54 + 87 = 141.
constexpr std::array<TwoOutForce, 3> kTwoOutForces = {{
    /* second baseman */ {kSecondBaseman, 1, {54, 105, 87, 19}, {141, 105, 108, 19}},
    /* third baseman */ {kThirdBaseman, 4, {54, 67, 87, 19}, {141, 67, 108, 19}},
    /* shortstop */ {kShortstop, 6, {54, 86, 87, 19}, {141, 86, 108, 19}},
}};

// Replaces the place names in a phrase with names from the state at this moment, so the fielder
// has to be loaded first. The starred forms give a runner's name as stored, the plain ones his
// surname.
std::string Filled(const Game& g, const char* text) {
  const GameState& s = g.state;
  return Compose(text, {{"{F}", FielderShownName(g)},
                        {"{B}", ShownBatterName(g)},
                        {"{R1}", Surname(s.RunnerNameFirst)},
                        {"{R2}", Surname(s.RunnerNameSecond)},
                        {"{R3}", Surname(s.RunnerNameThird)},
                        {"{R1*}", s.RunnerNameFirst},
                        {"{R3*}", s.RunnerNameThird}});
}

// ---- The double play that the batter beats.
constexpr std::array<GBand, 4> kRelayThrow = {{
    {24, {{{"HE BACKHANDS IT "}, {"THROWS TO SECOND FOR ONE"}}}},  // then the relay man
    {49, {{{"HE GOES TO SECOND"}, {"ON TO FIRST"}}}},
    {74, {{{"THIS SHOULD BE TWO"}}}},
    {99, {{{"HE FIRES TO SECOND"}, {"THE THROW TO FIRST"}}}},
}};
// Must stay equal to the end of the first band of kRelayThrow: that phrase stops at the throw to
// second, and the relay man's line completes it.
constexpr int16_t kRelayManBandLast = 24;
constexpr std::array<GBand, 3> kRelayBeaten = {{
    {32, {{{"{B} BEATS THE RELAY"}}}},
    {65, {{{"SAFE AT FIRST"}, {"{B} WAS TOO QUICK DOWN THE LINE!"}}}},
    {99, {{{"TOO LATE! {B} IS ON AT FIRST"}}}},
}};
// The force at second by the fielder who fielded the ball.
struct RelayCode {
  int16_t fielder;
  const char* code;
};
constexpr std::array<RelayCode, 4> kRelayCodes = {{
    {kFirstBaseman, "FC 3-6"},
    {kSecondBaseman, "FC 4-6"},
    {kThirdBaseman, "FC 5-4"},
    {kShortstop, "FC 6-4"},
}};

// The middle infielder who takes second himself.
constexpr GLines kToSecondHimself = {{{"HE GOES TO SECOND HIMSELF"}, {"FIRES TO FIRST"}}};

}  // namespace

bool Shown(const Game& g) { return !IsQuickPlay(g); }

void Code(Game& g, const char* code) { RecordScoreSheetCode(g, code, 0); }

// Takes the first band whose end is not below the roll, so a table must be in rising order. In
// kRelayThrow 24 is still the first band and 25 the second. A negative roll, or one past the last
// band, gives null, which callers have to expect. The pointer leads into the caller's table.
const GBand* BandOf(std::span<const GBand> bands, int16_t roll) {
  if (roll < 0) return nullptr;
  for (const GBand& band : bands)
    if (roll <= band.last) return &band;
  return nullptr;
}

// An unused slot has no text and is skipped. A side other than 0 limits the line to batters with
// that side code. When the line names a fielder he is loaded before the text is filled in, or the
// previous man's name would be told.
void SayLine(Game& g, const GLine& line) {
  if (line.text == nullptr) return;
  if (line.side != 0 && line.side != g.state.BatterSideCode) return;
  if (line.names != 0) LoadFielder(g, line.names);
  Announce(g, Filled(g, line.text));
}

void SayLines(Game& g, const GLines& lines) {
  for (const GLine& line : lines) SayLine(g, line);
}

const GBand* SayBand(Game& g, std::span<const GBand> bands, int16_t roll) {
  const GBand* band = BandOf(bands, roll);
  if (band != nullptr) SayLines(g, band->lines);
  return band;
}

const GBand* RollAndSay(Game& g, std::span<const GBand> bands, int width) {
  return SayBand(g, bands, PhraseRoll(g, width));
}

// Draws the roll and loads both names without telling anything, so it can serve quick play too.
// Position 0 keeps the fielder already set; another value is stored before his name is loaded.
int16_t OpenQuietly(Game& g, int16_t position) {
  const int16_t roll = PhraseRoll(g);
  LoadBatterName(g);
  if (position != 0) g.state.FielderPosition[0] = position;
  LoadFielderName(g);
  return roll;
}

void Open(Game& g, int16_t position, std::span<const GBand> opener) { SayBand(g, opener, OpenQuietly(g, position)); }

int16_t OtherMiddleInfielder(int16_t position) {
  if (position == kSecondBaseman) return kShortstop;
  if (position == kShortstop) return kSecondBaseman;
  return position;
}

void EveryOut(Game& g) {
  if (Shown(g)) AnnounceOut(g);
}

// Leaves the out line away when the phrase has already told the out, except with two outs: this is
// then the third one, and it still gets its line.
void UnlessTold(Game& g, bool told) {
  if (told && g.state.Outs != 2) return;
  EveryOut(g);
}

void ShortRemark(Game& g) {
  if (Shown(g)) NarrateOutsRemark(g);
}

// Counts the team's double play whatever the outs. Only with one out before the play does it end
// the half-inning, and then the flag has to be set before the out line, which goes by it. With
// `flagOnlyOnScreen` the flag stays untouched in quick play.
void DoublePlayEnding(Game& g, bool flagOnlyOnScreen) {
  if (g.state.Outs == 1) {
    if (!flagOnlyOnScreen || Shown(g)) g.play.DoublePlayTurned = -1;
    if (Shown(g)) AnnounceOut(g);
  }
  AddTeamDoublePlay(g);
}

// Asks for two outs, a runner on first and a fielder listed in the table; otherwise no chart is
// shown and the answer is false. For example, a die of 3 on a ball to third takes the force, and a
// die of 5 does not.
bool TwoOutForceTaken(Game& g, int16_t fielder) {
  const GameState& s = g.state;
  if (s.Outs != 2 || !RunnerOnFirst(s)) return false;
  const TwoOutForce* force = nullptr;
  for (const TwoOutForce& row : kTwoOutForces)
    if (row.fielder == fielder) force = &row;
  if (force == nullptr) return false;
  // Decided the same way in quick play, so the score sheet never depends on
  // whether the game was shown.
  const bool taken = s.DecisionDieValue >= 0 && s.DecisionDieValue <= force->highestDie;
  if (Shown(g)) {
    ShowChart(g, kTwoOutForceChart);
    MarkChartCell(g, taken ? force->forceCell : force->otherCell);
    WaitForEnterAndCloseChart(g);
  }
  return taken;
}

// Decides by the die alone, in quick play as well, and only the chart depends on the display. A
// negative die leaves the play to the first baseman. The cells touch, as 97 + 44 = 141.
bool PitcherCovers(Game& g, int16_t pitcherCoversHighest, int cellTop) {
  const GameState& s = g.state;
  const bool covers = s.DecisionDieValue >= 0 && s.DecisionDieValue <= pitcherCoversHighest;
  if (Shown(g)) {
    ShowChart(g, kFirstBaseChoiceChart);
    MarkChartCell(g, covers ? ChartCell{97, cellTop, 44, 19} : ChartCell{141, cellTop, 88, 19});
    WaitForEnterAndCloseChart(g);
  }
  return covers;
}

void TellContinuation(Game& g, const Continuation& call) {
  const int16_t roll = PhraseRoll(g);
  // In quick play the band is looked up but not told. The roll is drawn either way, and the code
  // is written before the out line.
  const GBand* band = Shown(g) ? SayBand(g, call.bands, roll) : BandOf(call.bands, roll);
  Code(g, call.code);
  if (call.everyOut)
    EveryOut(g);
  else
    UnlessTold(g, band != nullptr && band->tellsOut);
}

// In quick play the opening roll is drawn, and the fielder stored, only for calls that ask for it.
// Then the force decides: without it the continuation takes over and writes its own code and out
// line, so this function must return at once to avoid a second code.
void TellOpenerWithForce(Game& g, const OpenerWithForce& call) {
  if (call.opensInQuickPlay) {
    const int16_t roll = OpenQuietly(g, call.storesPosition);
    if (Shown(g)) SayBand(g, call.opener, roll);
  } else if (Shown(g)) {
    Open(g, call.storesPosition, call.opener);
  }
  if (!TwoOutForceTaken(g, call.fielder)) {
    call.continuation(g);
    return;
  }
  const int16_t roll = PhraseRoll(g, call.forceWidth);
  const GBand* band = Shown(g) ? SayBand(g, call.force, roll) : BandOf(call.force, roll);
  // A band's own code goes before the call's general one, so the phrase told and the score sheet
  // agree; that is why the band is also looked up in quick play.
  Code(g, band != nullptr && band->code != nullptr ? band->code : call.forceCode);
  EveryOut(g);
}

void FinishDoublePlay(Game& g, DoublePlayEnd end) {
  switch (end) {
    case DoublePlayEnd::EndsInning:
      return DoublePlayEnding(g);
    case DoublePlayEnd::EndsInningOnScreen:
      return DoublePlayEnding(g, true);
    case DoublePlayEnd::TeamOnly:
      return AddTeamDoublePlay(g);
  }
}

// Tells a double play through second base. Either the pivot man goes to the bag himself, with the
// call's fixed code, or the roll chooses between the long way round and the flip to the other
// middle infielder. With `rollsFirst` the roll is drawn in both cases and the closing always
// follows; without it, a man who goes himself gets neither.
void TellMiddleDoublePlay(Game& g, const MiddleDoublePlay& call) {
  GameState& s = g.state;
  if (Shown(g)) Open(g, call.storesPosition, call.opener);
  int16_t roll = call.rollsFirst ? PhraseRoll(g) : 0;
  const bool closes = call.rollsFirst || g.play.PivotManOutFlag == 0;
  if (g.play.PivotManOutFlag != 0) {
    if (Shown(g)) SayLines(g, kToSecondHimself);
    Code(g, call.unassistedCode);
  } else {
    if (!call.rollsFirst) roll = PhraseRoll(g);
    // The code goes by the fielder the play routine left in quick play.
    const int16_t fielder = s.FielderPosition[0];
    const char* code = fielder == kSecondBaseman ? "DP 463" : fielder == kShortstop ? "DP 643" : nullptr;
    if (roll >= call.flipBelow) {
      if (Shown(g)) SayLines(g, call.aroundTheHorn);
      if (code != nullptr) Code(g, code);
    } else {
      // Written before the fielder changes: for a ball to the second baseman the code is DP 463,
      // and afterwards the shortstop is the man to be named. The change is made in quick play too.
      if (code != nullptr) Code(g, code);
      s.FielderPosition[0] = OtherMiddleInfielder(fielder);
      if (Shown(g)) {
        LoadFielderName(g);
        SayLines(g, call.flip);
      }
    }
  }
  if (closes && Shown(g)) RollAndSay(g, call.closing);
  FinishDoublePlay(g, DoublePlayEnd::EndsInning);
}

// The three rolls and the stored position belong to the screen only; quick play goes straight to
// the code and the team's count.
void TellDoublePlay(Game& g, const ToldDoublePlay& call) {
  if (Shown(g)) {
    Open(g, call.storesPosition, call.opener);
    RollAndSay(g, call.throws);
    RollAndSay(g, call.closing);
  }
  Code(g, call.code);
  FinishDoublePlay(g, call.end);
}

}  // namespace tvr::grounder

namespace tvr {

using namespace grounder;

void NarrateOutsRemark(Game& g) {
  GameState& s = g.state;
  // Drawn before the outs are looked at, so it is used up even when the out line is told instead.
  // With fewer outs 49 still gives DOWN and 50 gives AWAY. The display is not checked here;
  // ShortRemark does that for its callers.
  const int16_t roll = PhraseRoll(g);
  if (s.Outs == 2) {
    AnnounceOut(g);
    return;
  }
  if (s.Outs != 0 && s.Outs != 1) return;
  // The outs after the play.
  const std::string word = s.Outs == 0 ? "ONE" : "TWO";
  Announce(g, word + (roll <= 49 ? " DOWN" : " AWAY"));
}

void NarrateRelayBeaten(Game& g) {
  GameState& s = g.state;
  // Kept aside because the relay may replace the fielder below, while the code must go by the man
  // who fielded the ball.
  const int16_t fielder = s.FielderPosition[0];
  if (Shown(g)) Open(g, 0, kHitToFielderOpener);
  const int16_t roll = PhraseRoll(g);
  if (Shown(g)) SayBand(g, kRelayThrow, roll);
  // The backhand phrase makes the man covering second the fielder named.
  if (roll <= kRelayManBandLast) {
    // The man who takes the throw at second: the shortstop for a ball to the right side, the
    // second baseman otherwise. A ball to first with roll 10 thus leaves the shortstop as the
    // fielder, and the code is still FC 3-6.
    s.FielderPosition[0] = fielder == kFirstBaseman || fielder == kSecondBaseman ? kShortstop : kSecondBaseman;
    if (Shown(g)) {
      LoadFielderName(g);
      Announce(g, FielderShownName(g) + " WITH THE RELAY");
    }
  }
  if (Shown(g)) RollAndSay(g, kRelayBeaten);
  const char* code = "FC ";
  for (const RelayCode& row : kRelayCodes)
    if (row.fielder == fielder) code = row.code;
  Code(g, code);
}

}  // namespace tvr
