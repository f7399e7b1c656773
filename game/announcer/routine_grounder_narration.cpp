// Routine grounders turned into one out at first, or with two outs and a
// runner on first into the force at second; and what the runners do on the
// out at first.

#include <array>
#include <cstdint>

#include "common/storage/file_io.h"
#include "game/announcer/ground_out_narration.h"
#include "game/announcer/grounder_narration_support.h"
#include "game/announcer/narration.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

using namespace grounder;

// ---- To second.
constexpr std::array<GBand, 8> kSecondOpener = {{
    {6, {{{"BOUNCED TO THE HOLE"}}}},
    {29, {{{"GROUNDED TO {F}"}}}},
    {38, {{{"HIT ON THE GROUND TO {F}"}}}},
    {67, {{{"BOUNCED TO {F}"}}}},
    {76, {{{"TWO HOPPER TO {F}"}}}},
    {89, {{{"ROUTINE GROUNDER TO {F}"}}}},
    {94, {{{"SWUNG ON AND BOUNCED TO {F}"}}}},
    {99, {{{"BROKEN BAT GROUND BALL TO {F}"}}}},
}};
// The bands stop at 26 because the force takes only the low rolls; the caller passes 27 as the
// limit. Each band carries "FC 4-6", since the shortstop takes the toss in all three.
constexpr std::array<GBand, 3> kSecondForce = {{
    {8, {{{"HE TAKES IT AND FLIPS IT TO {F} FOR THE FORCE AT SECOND", kShortstop}}}, false, "FC 4-6"},
    {17, {{{"HE HAS IT AND GOES TO SECOND FOR THE FORCE"}}}, false, "FC 4-6"},
    {26, {{{"HE GRABS IT ON ONE KNEE, AND TOSSES IT TO SECOND"}}}, false, "FC 4-6"},
}};
// This table runs the full 0 to 99, so the rolls that can tell a force also have an out at first.
// Its first three bounds equal those of kSecondForce, and a roll opens with the same words in
// both: 20 is "HE GRABS IT ON ONE KNEE" either way.
constexpr std::array<GBand, 17> kSecondOutAtFirst = {{
    {8, {{{"HE TAKES IT, THROWS TO FIRST"}}}},
    {17, {{{"HE HAS IT AND THROWS HIM OUT"}}}, true},
    {26, {{{"HE GRABS IT ON ONE KNEE, FLIPS IT TO FIRST"}}}},
    {35, {{{"HE GOBBLES IT UP AND FIRES TO FIRST FOR THE OUT"}}}},
    {39, {{{"HE THROWS TO FIRST FOR THE OUT"}}}},
    {44, {{{"HE GLOVES IT CLEANLY AND THROWS HIM OUT"}}}},
    {53, {{{"HE THROWS HIM OUT"}}}, true},
    {62, {{{"HE FIRES TO FIRST FOR THE OUT"}}}},
    {71, {{{"HE'S UP WITH IT AND THROWS HIM OUT"}}}, true},
    {80, {{{"HE BACKHANDS IT AND THROWS TO FIRST FOR THE OUT"}}}},
    {81, {{{"KNOCKED DOWN"}, {"HE TRAPS IT, HE GETS {B}!"}}}, true},
    {83, {{{"HE GETS IT BETWEEN HOPS"}, {"HE BOBBLES IT FOR A SECOND - STAYS WITH IT"}, {"THE THROW TO FIRST"}}}},
    {85, {{{"HE GRABS IT, HIGH THROW!"}, {"{F} COMES DOWN ON THE BAG!", kFirstBaseman}}}, true},
    {87, {{{"IT HANDCUFFS HIM"}, {"HE RECOVERS AND GETS {B}"}}}, true},
    {93, {{{"HE SCOOPS IT UP AND FLIPS TO FIRST"}}}},
    {97, {{{"HE TAKES IT ON THE BIG HOP, FLIPS IT TO FIRST"}}}},
    {99, {{{"TOUGH HOP - PLAYED NICELY - AND HE TOSSES IT TO FIRST"}}}},
}};

// ---- To third.
constexpr std::array<GBand, 9> kThirdOpener = {{
    {4, {{{"{B} POKES A BOUNCING BALL TO {F}", 0, kLeftSide}, {"{B} PULLS A BOUNCING BALL TO {F}", 0, kRightSide}}}},
    {19, {{{"GROUNDED TO {F}"}}}},
    {39, {{{"HIT ON THE GROUND TO {F}"}}}},
    {49, {{{"BOUNCED TO {F}"}}}},
    {69, {{{"TWO HOPPER TO {F}"}}}},
    {84, {{{"ROUTINE GROUNDER TO {F}"}}}},
    {89, {{{"SWUNG ON AND BOUNCED TO {F}"}}}},
    {94, {{{"BROKEN BAT GROUND BALL TO {F}"}}}},
    {99, {{{"GROUNDED WIDE OF THIRD TO {F}"}}}},
}};
// The roll settles the code along with the line, so the code has to sit in the band. A roll of 20
// is the unassisted "FC 5U"; a roll of 26 is already in the next band and gives "FC 5-4".
constexpr std::array<GBand, 7> kThirdForce = {{
    {8, {{{"HE TAKES IT - THROWS THE SHORT WAY TO SECOND"}}}, false, "FC 5-4"},
    {17, {{{"HE HAS IT AND THROWS TO {F} AND THEY GET THE FORCE AT SECOND", kSecondBaseman}}}, false, "FC 5-4"},
    // He steps on third himself.
    {25, {{{"HE GRABS IT ON ONE KNEE - AND HE GOES TO THIRD HIMSELF FOR THE FORCE"}}}, false, "FC 5U"},
    {33, {{{"HE GOBBLES IT UP AND SIDE-ARMS IT TO SECOND"}}}, false, "FC 5-4"},
    {41, {{{"HE GOES TO SECOND"}}}, false, "FC 5-4"},
    {49, {{{"HE THROWS TO SECOND - THEY GET THE FORCE"}}}, false, "FC 5-4"},
    {57, {{{"HE FIRES TO {F} FOR THE OUT AT SECOND", kSecondBaseman}}}, false, "FC 5-4"},
}};
// No band here sets tellsOut, unlike the tables for second and short. The two lines about the man
// at first pass kFirstBaseman, because the fielder of this play is the third baseman.
constexpr std::array<GBand, 16> kThirdOutAtFirst = {{
    {8, {{{"HE TAKES IT - THROWS ACROSS THE DIAMOND"}}}},
    {17, {{{"HE HAS IT AND THROWS HIM OUT"}}}},
    {25, {{{"HE GRABS IT ON ONE KNEE - THE LONG THROW"}}}},
    {33, {{{"HE GOBBLES IT UP AND FIRES TO FIRST"}}}},
    {41, {{{"HE THROWS TO FIRST"}}}},
    {49, {{{"HE THROWS HIM OUT"}}}},
    {57, {{{"HE FIRES TO FIRST"}}}},
    {65, {{{"HE GLOVES IT CLEANLY, AND CUTS DOWN {B}"}}}},
    {73, {{{"HE'S UP WITH IT AND THROWS HIM OUT"}}}},
    {80, {{{"HE BACKHANDS IT AND THROWS TO FIRST"}}}},
    {82, {{{"HE GETS IT BETWEEN HOPS"}, {"HE BOBBLES IT FOR A SECOND - STAYS WITH IT"}, {"THE THROW TO FIRST"}}}},
    {83, {{{"HE BACKHANDS IT, BAD THROW!"}, {"{F} COMES OFF THE BAG AND TAGS {B}!", kFirstBaseman}}}},
    {84, {{{"HE GRABS IT, THE THROW'S IN THE DIRT!"}, {"{F} SCOOPS IT OUT!", kFirstBaseman}}}},
    {86, {{{"IT HANDCUFFS HIM"}, {"HE GRABS IT AND GETS {B}"}}}},
    {94, {{{"HE SCOOPS IT UP AND THROWS HIM OUT"}}}},
    {99, {{{"HE TAKES IT ON THE BIG HOP - FIRES IT TO FIRST"}}}},
}};

// ---- To short.
constexpr std::array<GBand, 9> kShortOpener = {{
    {4, {{{"BOUNCED TO THE HOLE"}}}},
    {9, {{{"HIT TO DEEP SHORT"}}}},
    {24, {{{"GROUNDED TO {F}"}}}},
    {44, {{{"HIT ON THE GROUND TO {F}"}}}},
    {64, {{{"BOUNCED TO {F}"}}}},
    {74, {{{"TWO HOPPER TO {F}"}}}},
    {89, {{{"ROUTINE GROUNDER TO {F}"}}}},
    {94, {{{"SWUNG ON AND BOUNCED TO {F}"}}}},
    {99, {{{"BROKEN BAT GROUND BALL TO {F}"}}}},
}};
// The force bands reach 80 here against 26 for the second baseman, and share their bounds with the
// first ten bands of kShortOutAtFirst. Rolls 64 to 72 give "FC 6U", the others "FC 6-4".
constexpr std::array<GBand, 10> kShortForce = {{
    {8, {{{"HE TAKES IT, UNDERHANDS TO {F} FOR THE FORCE AT SECOND", kSecondBaseman}}}, false, "FC 6-4"},
    {17, {{{"HE HAS IT AND FLIPS IT TO SECOND FOR THE FORCE"}}}, false, "FC 6-4"},
    {26, {{{"HE GRABS IT ON ONE KNEE, TOSSES IT TO SECOND"}}}, false, "FC 6-4"},
    {33, {{{"HE GOBBLES IT UP AND MAKES THE SHORT TOSS TO SECOND FOR THE FORCE THERE"}}}, false, "FC 6-4"},
    {40, {{{"HE THROWS TO SECOND"}}}, false, "FC 6-4"},
    {47, {{{"HE SHOVELS IT TO {F} FOR THE FORCE AT SECOND", kSecondBaseman}}}, false, "FC 6-4"},
    {56, {{{"HE GLOVES IT CLEANLY, AND GOES THE SHORT WAY TO SECOND FOR THE FORCE"}}}, false, "FC 6-4"},
    {63, {{{"HE MAKES A QUICK TOSS TO SECOND - THEY GET THE FORCE"}}}, false, "FC 6-4"},
    // He takes second himself.
    {72, {{{"HE'S UP WITH IT AND HE'LL GO TO SECOND HIMSELF TO GET THE FORCE OUT THERE"}}}, false, "FC 6U"},
    {80, {{{"HE BACKHANDS IT - MAKES AN OFF-BALANCE TOSS TO SECOND - OUT AT SECOND!"}}}, false, "FC 6-4"},
}};
constexpr std::array<GBand, 17> kShortOutAtFirst = {{
    {8, {{{"HE TAKES IT, THROWS TO FIRST"}}}},
    {17, {{{"HE HAS IT AND THROWS HIM OUT"}}}, true},
    {26, {{{"HE GRABS IT ON ONE KNEE, THE THROW TO FIRST"}}}},
    {33, {{{"HE GOBBLES IT UP AND FIRES TO FIRST"}}}},
    {40, {{{"HE THROWS TO FIRST"}}}},
    {47, {{{"HE THROWS HIM OUT"}}}, true},
    {56, {{{"HE GLOVES IT CLEANLY, AND HIS THROW TO FIRST IS PERFECT"}}}},
    {63, {{{"HE FIRES TO FIRST"}}}},
    {72, {{{"HE'S UP WITH IT AND THROWS HIM OUT"}}}, true},
    {80, {{{"HE BACKHANDS IT AND THROWS TO FIRST"}}}},
    {81, {{{"IT GOES OFF HIS GLOVE"}, {"HE PICKS IT  UP, HE GETS {B}!"}}}, true},
    {83, {{{"HE GETS IT BETWEEN HOPS"}, {"HE BOBBLES IT FOR A SECOND - STAYS WITH IT"}, {"THE THROW TO FIRST"}}}},
    {85, {{{"HE GRABS IT, THE THROW'S IN THE DIRT!"}, {"{F} SCOOPS IT OUT!", kFirstBaseman}}}, true},
    {86, {{{"IT HANDCUFFS HIM"}, {"HE RECOVERS AND GETS {B}"}}}, true},
    {91, {{{"HE SCOOPS IT UP AND THROWS HIM OUT"}}}, true},
    {97, {{{"HE TAKES IT ON THE BIG HOP AND GOES TO FIRST FOR THE OUT"}}}, true},
    {99, {{{"A TOUGH HOP - PLAYED NICELY - AND HE GOES TO FIRST FOR THE OUT"}}}, true},
}};

// ---- To first with the bases empty or two outs: he steps on first, or
// the pitcher covers.
constexpr std::array<GBand, 8> kFirstOpener = {{
    {4, {{{"{B} POKES A BOUNCING BALL TO {F}", 0, kRightSide}, {"{B} PULLS A BOUNCING BALL TO {F}", 0, kLeftSide}}}},
    {20, {{{"GROUNDED TO {F}"}}}},
    {28, {{{"GROUNDED TO DEEP FIRST AT {F}"}}}},
    {47, {{{"HIT ON THE GROUND TO {F}"}}}},
    {66, {{{"BOUNCED TO {F}"}}}},
    {75, {{{"TWO HOPPER TO {F}"}}}},
    {94, {{{"ROUTINE GROUNDER TO {F}"}}}},
    {99, {{{"BROKEN BAT GROUND BALL TO {F}"}}}},
}};
// Each band has him take the base himself, as the "GO 3U" written with this table requires.
constexpr std::array<GBand, 5> kFirstTakesIt = {{
    {15, {{{"HE GOBBLES IT UP"}, {"HE'LL GO TO FIRST HIMSELF"}}}},
    {32, {{{"HE GLOVES IT"}, {"HE'LL GO TO FIRST HIMSELF"}}}},
    {72, {{{"DOWN ON ONE KNEE HE GRABS IT"}, {"AND STEPS ON FIRST"}}}},
    {89, {{{"HE HAS IT"}, {"AND STEPS ON FIRST"}}}},
    {99, {{{"HE GLOVES IT CLEANLY"}, {"AND STEPS ON FIRST"}}}},
}};
// {F} is given as kPitcher because the fielder of the play is still the first baseman when these
// lines are spoken.
constexpr std::array<GBand, 3> kFirstPitcherCovers = {{
    {42, {{{"A BIG HOP"}, {"HE UNDERHANDS TO {F} FOR THE OUT", kPitcher}}}, true},
    {52, {{{"HE TAKES IT"}, {"AND FLIPS TO {F} COVERING", kPitcher}}}},
    {99, {{{"HE IS UP WITH IT"}, {"AND FLIPS TO {F} COVERING", kPitcher}}}},
}};
constexpr int16_t kRoutinePitcherCoversHighestDie = 3;
constexpr int kRoutineChoiceCellTop = 48;

// ---- Fewer than two outs with runners on: the out at first.
constexpr std::array<GBand, 5> kOutAtFirstThrow = {{
    {24, {{{"{F} THROWS TO FIRST"}}}},
    {49, {{{"{F} THROWS OUT {B}"}}}},
    {69, {{{"{F} FIRES TO FIRST"}}}},
    {89, {{{"{F} GETS THE OUT AT FIRST"}}}},
    {99, {{{"{F} GOES TO FIRST FOR THE OUT THERE"}}}},
}};
// Differs from kOutAtFirstThrow only in the word order of the line for rolls 25 to 49.
constexpr std::array<GBand, 5> kSecondOutAtFirstThrow = {{
    {24, {{{"{F} THROWS TO FIRST"}}}},
    {49, {{{"{F} THROWS {B} OUT"}}}},
    {69, {{{"{F} FIRES TO FIRST"}}}},
    {89, {{{"{F} GETS THE OUT AT FIRST"}}}},
    {99, {{{"{F} GOES TO FIRST FOR THE OUT THERE"}}}},
}};
// The first baseman's: the code goes with the band, in quick play too.
constexpr std::array<GBand, 3> kFirstOutAtFirst = {{
    {32, {{{"{F} GOES TO FIRST HIMSELF"}}}, false, "GO 3U"},
    {62, {{{"THE FLIP TO {F} COVERING", kPitcher}}}, false, "GO 3-1"},
    {99, {{{"{F} STEPS ON FIRST"}}}, false, "GO 3U"},
}};
constexpr std::array<GBand, 6> kPitcherThrow = {{
    {19, {{{"HE THROWS TO FIRST"}}}},
    {24, {{{"HE'LL UNDERHAND IT TO FIRST"}}}},
    {49, {{{"HE THROWS HIM OUT"}}}},
    {69, {{{"HE SOFTLY TOSSES IT TO FIRST"}}}},
    {89, {{{"HE HAS IT AND THROWS HIM OUT"}}}},
    {99, {{{"HE BACKHANDS IT AND THROWS TO FIRST"}}}},
}};

// The shortstop tells the runner on second going to third when his play
// routine sends him: the batter's side against the decision die.
struct SideDice {
  int16_t side;
  int16_t lowDie, highDie;
};
// The ranges do not overlap and the sides differ, so at most one row fits a play. A batter with
// kRightSide sends the runner on 7, 8 or 9, one with kLeftSide on 0 to 6.
constexpr std::array<SideDice, 2> kRunnerFromSecondGoes = {{
    {kRightSide, 7, 9},
    {kLeftSide, 0, 6},
}};

// Only speaks, and does nothing in quick play. The code and the out line are left to the callers,
// which need them in both modes.
void TellOutAtFirst(Game& g, int16_t position, std::span<const GBand> throws) {
  if (!Shown(g)) return;
  Open(g, position, kSixBandOpener);
  // The remark stands between opener and throw: RunnerOnThirdHeld reads the play's fielder, so the
  // opener for this position goes first, and the fielder looks at the runner before he lets the
  // ball go. With two outs it is left out.
  if (g.state.Outs != 2) NarrateRunnerRemark(g);
  RollAndSay(g, throws);
}

// ---- The runner remark: whether the runner on third is held. With the
// corners drawn in the line follows the play routine: the third baseman
// holds him, the first baseman too except with runners on second and third
// and the infield not in, the middle infielders let him score.
struct CornersHold {
  int16_t fielder;
  int16_t bases;  // 0: any base state with a runner on third
  bool onlyWithInfieldIn;
};
// The first row that fits both fielder and bases decides. A first baseman in state 3 stops at the
// second row and holds the runner; in state 6 he falls to the third row and holds him only with
// InfieldIn at 1.
constexpr std::array<CornersHold, 3> kCornersHold = {{
    {kThirdBaseman, 0, false},
    {kFirstBaseman, 3, false},
    {kFirstBaseman, 6, true},
}};

// Does not check that third base is occupied; the caller asks only in base states 3 and 6. With
// the corners back the answer rests on InfieldIn alone, whoever fields the ball.
bool RunnerOnThirdHeld(const GameState& s) {
  if (!s.CornersIn) return s.InfieldIn == 1;
  for (const CornersHold& row : kCornersHold) {
    if (row.fielder != s.FielderPosition[0] || (row.bases != 0 && row.bases != s.BaseState)) continue;
    return !row.onlyWithInfieldIn || s.InfieldIn == 1;
  }
  // With the corners in, a fielder without a row does not hold the runner, even when InfieldIn is
  // 1.
  return false;
}

}  // namespace

// ------------------------------------------------ bases empty or two outs

void NarrateRoutineGrounderToSecond(Game& g) {
  // The limit 27 is one past the last bound of kSecondForce. The two belong together: a higher
  // limit would admit rolls for which that table has no band.
  TellOpenerWithForce(g, {kSecondBaseman, kSecondBaseman, false, kSecondOpener, 27, kSecondForce, "FC 4-6",
                          NarrateRoutineGrounderToSecondContinued});
}
void NarrateRoutineGrounderToSecondContinued(Game& g) { TellContinuation(g, {kSecondOutAtFirst, "GO 4-3", false}); }

void NarrateRoutineGrounderToThird(Game& g) {
  // Here the limit is 58, one past the bound 57 that ends kThirdForce. The fallback "FC 5-4" does
  // not cover the 5U band, which brings its own code.
  TellOpenerWithForce(g, {kThirdBaseman, kThirdBaseman, false, kThirdOpener, 58, kThirdForce, "FC 5-4",
                          NarrateRoutineGrounderToThirdContinued});
}
void NarrateRoutineGrounderToThirdContinued(Game& g) { TellContinuation(g, {kThirdOutAtFirst, "GO 5-3", true}); }

// The shortstop's opening roll and names are drawn in quick play too.
void NarrateRoutineGrounderToShort(Game& g) {
  // The limit 81 follows the bound 80 that ends kShortForce. The flag true, false in the calls for
  // second and third, is what keeps the opening roll in quick play.
  TellOpenerWithForce(g, {kShortstop, kShortstop, true, kShortOpener, 81, kShortForce, "FC 6-4",
                          NarrateRoutineGrounderToShortContinued});
}
void NarrateRoutineGrounderToShortContinued(Game& g) { TellContinuation(g, {kShortOutAtFirst, "GO 6-3", false}); }

// PitcherCovers, not the phrase roll, chooses between stepping on the base and the flip to the
// pitcher. The code follows that choice, and the roll only picks words within the table chosen.
void NarrateRoutineGrounderToFirst(Game& g) {
  if (Shown(g)) Open(g, kFirstBaseman, kFirstOpener);
  // Drawn outside the test for a shown play because the band's tellsOut is wanted at the end in
  // quick play too.
  const int16_t roll = PhraseRoll(g);
  // Stays null when he takes the base himself, which the last line reads as an out not yet told.
  const GBand* band = nullptr;
  if (PitcherCovers(g, kRoutinePitcherCoversHighestDie, kRoutineChoiceCellTop)) {
    band = BandOf(kFirstPitcherCovers, roll);
    if (Shown(g)) SayBand(g, kFirstPitcherCovers, roll);
    Code(g, "GO 3-1");
  } else {
    if (Shown(g)) SayBand(g, kFirstTakesIt, roll);
    Code(g, "GO 3U");
  }
  // With the pitcher covering, a roll of 30 falls in the band up to 42, whose line has told the
  // out, and passes true; a roll of 50 falls in the next band and passes false.
  UnlessTold(g, band != nullptr && band->tellsOut);
}

// -------------------------------------------- runners on, the out at first

void NarrateRoutineGrounderToFirstOutAtFirst(Game& g) {
  GameState& s = g.state;
  if (Shown(g)) {
    Open(g, kFirstBaseman, kSixBandOpener);
    if (s.Outs != 2) NarrateRunnerRemark(g);
  }
  // This roll settles the code in every mode, so it comes from the play's
  // own dice: the score sheet is the same whether the game is shown or not.
  const int roll = g.rng.Below(100);
  // Keeps the roll that picked both line and code in the state, in place of an earlier phrase
  // roll.
  s.PhraseRollValue = static_cast<int16_t>(roll);
  // The roll is at most 99 and the table ends at 99, so a band is found and can be used without a
  // null test. Rolls 33 to 62 give "GO 3-1", thirty in a hundred; the rest give "GO 3U".
  const GBand* band = BandOf(kFirstOutAtFirst, static_cast<int16_t>(roll));
  if (Shown(g)) SayLines(g, band->lines);
  Code(g, band->code);
  EveryOut(g);
}

void NarrateRoutineGrounderToSecondOutAtFirst(Game& g) {
  TellOutAtFirst(g, kSecondBaseman, kSecondOutAtFirstThrow);
  Code(g, "GO 4-3");
  EveryOut(g);
}

// Its twins make the out line after every out; so does this one (its
// callers never have two outs, so a two-out-only rule would never speak).
void NarrateRoutineGrounderToThirdOutAtFirst(Game& g) {
  TellOutAtFirst(g, kThirdBaseman, kOutAtFirstThrow);
  Code(g, "GO 5-3");
  EveryOut(g);
}

void NarrateRoutineGrounderToShortOutAtFirst(Game& g) {
  GameState& s = g.state;
  TellOutAtFirst(g, kShortstop, kOutAtFirstThrow);
  // The runner's advance is told after the throw, and only with the infield back.
  if (Shown(g) && s.InfieldIn == 0) {
    for (const SideDice& row : kRunnerFromSecondGoes) {
      // With kRightSide and a die of 7 the first row fits; with a die of 6 neither does, and
      // nothing is said about the runner.
      if (row.side != s.BatterSideCode || s.DecisionDieValue < row.lowDie || s.DecisionDieValue > row.highDie) continue;
      // A blank name trims to length 0, which stands for nobody on second: the line is then
      // dropped, so {R2} is not spoken without a name.
      s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.RunnerNameSecond).size());
      if (s.CurrentBatterNameLength != 0) SayLine(g, {"{R2} GOES TO THIRD"});
    }
  }
  Code(g, "GO 6-3");
  EveryOut(g);
}

// Makes no runner remark, unlike the calls for the other infielders' outs at first; the code and
// the out line come in quick play too.
void NarrateRoutineGrounderToPitcher(Game& g) {
  if (Shown(g)) {
    Open(g, kPitcher, kSixBandOpener);
    RollAndSay(g, kPitcherThrow);
  }
  Code(g, "GO 1-3");
  EveryOut(g);
}

// Does not look at the outs: its callers in this file leave it out when there are two. It tests
// for a shown play itself, so a direct call in quick play is silent.
void NarrateRunnerRemark(Game& g) {
  const GameState& s = g.state;
  if (!Shown(g)) return;
  if (s.BaseState == 3 || s.BaseState == 6) {
    // In state 6 with the corners in and InfieldIn not 1, a ball to the third baseman gives "HE
    // LOOKS THE RUNNER ON THIRD BACK", while the same ball to the first baseman gives "THIS WILL
    // PLATE {R3}".
    if (!RunnerOnThirdHeld(s))
      SayLine(g, {"THIS WILL PLATE {R3}"});
    else
      SayLine(g, {s.BaseState == 3 ? "HE LOOKS {R3} BACK" : "HE LOOKS THE RUNNER ON THIRD BACK"});
  }
  // The hit-and-run part is separate from the remark above. Its lines belong to states 1, 4 and 5,
  // so one call does not speak both kinds, but the chart is shown in any base state while
  // HitAndRunOn is 1.
  if (s.HitAndRunOn != 1) return;
  ShowHitAndRunChart(g);
  if (s.BaseState == 1 || s.BaseState == 4) SayLine(g, {"{R1} GOES TO SECOND"});
  if (s.BaseState == 5) SayLine(g, {"RUNNERS GO TO SECOND AND THIRD"});
}

}  // namespace tvr
