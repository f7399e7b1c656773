// Hard grounders on which the fielders get one out: the batter at first, or
// the runner from third forced at the plate.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "common/storage/file_io.h"
#include "game/announcer/ground_out_narration.h"
#include "game/announcer/grounder_narration_support.h"
#include "game/announcer/narration.h"
#include "game/engine/season_rules.h"

namespace tvr {

namespace {

using namespace grounder;

// ---- To second.
constexpr std::array<GBand, 8> kSecondOpener = {{
    {4,
     {{{"{B} SLICES A HARD GROUNDER TO SECOND", 0, kRightSide},
       {"{B} PULLS A HARD GROUNDER TO SECOND", 0, kLeftSide}}}},
    {19, {{{"HIT HARD TO SECOND"}}}},
    {39, {{{"HARD GROUNDER"}}}},
    {59, {{{"RIPPED ON THE GROUND"}}}},
    {69, {{{"LINED ON ONE HOP TO SECOND"}}}},
    {88, {{{"GROUNDED SHARPLY"}}}},
    {97, {{{"GROUNDED HARD TO SECOND"}}}},
    {99, {{{"GROUNDED SHARPLY OFF THE FIRST BASE SIDE OF THE MOUND"}}}},
}};
// Covers rolls 0 to 24, which must agree with the width of 25 passed by
// NarrateHardGrounderToSecond: a wider roll could fall past the last band and find no lines. Only
// the second band changes the fielder, to the shortstop who takes the throw; his name is loaded
// after the first line has named the second baseman.
constexpr std::array<GBand, 2> kSecondForce = {{
    {14, {{{"{F} HAS IT"}, {"HE GOES THE SHORT WAY TO SECOND FOR THE FORCE"}}}},
    {24, {{{"FIELDED CLEANLY BY {F}"}, {"HE UNDERHANDS TO {F} FOR THE FORCE AT SECOND", kShortstop}}}},
}};
// A band marked true has told the out itself, so with fewer than two outs the out line is left
// off. A roll of 20 lands in the band ending at 24, tells "HE THROWS HIM OUT" and is marked; a
// roll of 30 ends with "GOES TO FIRST" and leaves the result to the out line. In the band ending
// at 86 the first baseman is loaded for the second line, so {F} means two different men in one
// call.
constexpr std::array<GBand, 12> kSecondOutAtFirst = {{
    {7, {{{"{F} GIVES GROUND"}, {"HAS IT AND HE TOSSES TO FIRST FOR THE OUT"}}}},
    {15, {{{"{F} GETS A CONVENIENT HOP"}, {"HE THROWS TO FIRST"}}}},
    {24, {{{"RIGHT AT {F}"}, {"HE THROWS HIM OUT"}}}, true},
    {34, {{{"{F} HAS IT"}, {"GOES TO FIRST"}}}},
    {44, {{{"FIELDED CLEANLY BY {F}"}, {"HE MAKES THE SHORT THROW TO FIRST"}}}},
    {64, {{{"{F} FIELDS IT"}, {"FIRES TO FIRST"}}}},
    {79, {{{"{F} GLOVES IT"}, {"HE TOSSES TO FIRST"}}}},
    {84, {{{"IT SKIPS TO {F}"}, {"HE THROWS TO FIRST"}}}},
    {86, {{{"{F} GRABS IT, HIS THROW IS HIGH!"}, {"{F} STAYS ON THE BAG!", kFirstBaseman}}}, true},
    {89, {{{"{F} KNOCKS IT DOWN"}, {"HE PICKS IT UP"}, {"THE THROW TO FIRST"}}}},
    {94, {{{"{F} STABS IT"}, {"AND THROWS HIM OUT"}}}, true},
    {99, {{{"{F} PLAYS IT OFF TO THE SIDE"}, {"FLIPS IT TO FIRST"}}}},
}};

// ---- To third.
constexpr std::array<GBand, 8> kThirdOpener = {{
    {19, {{{"HIT HARD TO THIRD"}}}},
    {39, {{{"HARD GROUNDER"}}}},
    {59, {{{"RIPPED ON THE GROUND"}}}},
    {64,
     {{{"{B} SLICES A ONE HOP SHOT TO THIRD", 0, kLeftSide},
       {"{B} PULLS A HARD SHOT TO THE LEFT SIDE'", 0, kRightSide}}}},
    {69, {{{"{B} HITS A GROUNDER TO THIRD"}}}},
    {74, {{{"LINED ON ONE HOP TO THIRD"}}}},
    {89, {{{"GROUNDED SHARPLY"}}}},
    {99, {{{"GROUNDED HARD TO THIRD"}}}},
}};
// Ends at 55 to match the force width of 56 given by NarrateHardGrounderToThird. A roll of 20
// names the third baseman in "CONVENIENT HOP TO {F}", then loads the second baseman for the throw.
constexpr std::array<GBand, 5> kThirdForce = {{
    // Every band throws to the second baseman, who becomes the fielder named.
    {14, {{{"{F} GIVES GROUND"}, {"HE GOES TO SECOND FOR THE FORCE", kSecondBaseman}}}},
    {24, {{{"CONVENIENT HOP TO {F}"}, {"HE THROWS TO {F} FOR THE FORCE AT SECOND", kSecondBaseman}}}},
    {34, {{{"RIGHT AT {F}"}, {"HE MAKES THE SHORT THROW TO {F}", kSecondBaseman}}}},
    {45, {{{"{F} HAS IT"}, {"HE SIDE-ARMS IT TO {F}, THEY GET THE FORCE", kSecondBaseman}}}},
    {55, {{{"FIELDED CLEANLY BY {F}"}, {"HE THROWS IT TO {F} FOR THE FORCE", kSecondBaseman}}}},
}};
// Rolls 0 to 99 for the throw across. Narrow bands are rare plays: 87 and 88 each answer to a
// single roll, and both load the first baseman before the line about his catch. The batter's name
// {B} isn't affected by that change of fielder. When a line is reworded, check its flag too, since
// the flag and not the text decides whether the out line may be dropped.
constexpr std::array<GBand, 16> kThirdOutAtFirst = {{
    {9, {{{"{F} GIVES GROUND"}, {"HIS THROW TO FIRST IS PERFECT"}}}},
    {19, {{{"CONVENIENT HOP TO {F}"}, {"HE THROWS TO FIRST"}}}},
    {29, {{{"RIGHT AT {F}"}, {"THE LONG THROW"}}}},
    {38, {{{"{F} HAS IT"}, {"FIRES TO FIRST"}}}},
    {46, {{{"FIELDED CLEANLY BY {F}"}, {"HE GUNS IT TO {F} FOR THE OUT", kFirstBaseman}}}},
    {51, {{{"{F} GRABS IT DOWN ON BOTH KNEES"}, {"HE GETS UP AND GOES TO FIRST FOR THE OUT"}}}, true},
    {61, {{{"{F} FIELDS IT"}, {"HE FIRES TO FIRST"}}}},
    {69, {{{"FIELDED CLEANLY BY {F}"}, {"HE FIRES TO FIRST"}}}},
    {80, {{{"{F} GLOVES IT"}, {"AND THROWS HIM OUT"}}}, true},
    {84, {{{"WELL HIT BUT RIGHT TO {F}"}, {"AND HE'LL GET THE OUT AT FIRST"}}}, true},
    {86, {{{"{F} CAN'T FIND THE HANDLE - HE STAYS WITH IT"}, {"HE GUNS IT TO FIRST"}}}},
    {87,
     {{{"{F} BACKHANDS IT - HIS THROW IS WIDE OF THE BAG!"},
       {"{F} COMES OFF AND JUST BEATS {B} TO FIRST!", kFirstBaseman}}},
     true},
    {88, {{{"{F} GRABS IT, HIS THROW'S IN THE DIRT!"}, {"{F} DUG IT OUT!", kFirstBaseman}}}, true},
    {90, {{{"{F} KNOCKS IT DOWN"}, {"HE TRAPS IT"}, {"THE LONG THROW TO FIRST"}}}},
    {94, {{{"{F} STABS IT"}, {"THE THROW ACROSS THE DIAMOND"}}}},
    {99, {{{"{F} PLAYS IT OFF TO THE SIDE"}, {"PLENTY OF TIME"}}}},
}};

// ---- To short.
constexpr std::array<GBand, 9> kShortOpener = {{
    {4, {{{"GROUNDED HARD TO THE HOLE"}}}},
    {19, {{{"HIT HARD TO SHORT"}}}},
    {39, {{{"HARD GROUNDER"}}}},
    {59, {{{"RIPPED ON THE GROUND"}}}},
    {69, {{{"LINED ON ONE HOP"}}}},
    {86, {{{"GROUNDED SHARPLY"}}}},
    {89, {{{"GROUNDED HARD AND IT SKIPS OFF THE THIRD BASE SIDE OF THE MOUND"}}}},
    {94, {{{"GROUNDED HARD TO SHORT"}}}},
    {99, {{{"GROUNDED OVER THE MOUND"}}}},
}};
// Also ends at 55 for a width of 56. Only the bands ending at 14 and 34 load the second baseman,
// because their text names him. The others speak of the base alone, and the shortstop stays the
// fielder named.
constexpr std::array<GBand, 5> kShortForce = {{
    {14, {{{"{F} GIVES GROUND"}, {"HE HAS IT - AND UNDERHANDS TO {F} FOR THE FORCE", kSecondBaseman}}}},
    {24, {{{"CONVENIENT HOP TO {F}"}, {"HE GOES THE SHORT WAY TO SECOND"}}}},
    {34, {{{"RIGHT AT {F}"}, {"THE FLIPS IT TO {F} AT SECOND", kSecondBaseman}}}},
    {45, {{{"{F} HAS IT"}, {"GOES TO SECOND"}}}},
    {55, {{{"{F} FIELDS IT"}, {"HE THROWS TO SECOND FOR THE FORCE"}}}},
}};
// The bands from 70 to 95 are marked as telling the out, so an out line follows them only when two
// were out. Rolls 87 and 88 hand {F} to the first baseman for the second line. The last band, 96
// to 99, stops at the throw and needs the out line to finish the play.
constexpr std::array<GBand, 13> kShortOutAtFirst = {{
    {7, {{{"{F} GIVES GROUND"}, {"HE HAS IT - AND GETS THE OUT AT FIRST"}}}},
    {15, {{{"CONVENIENT HOP TO {F}"}, {"HE THROWS TO FIRST"}}}},
    {29, {{{"RIGHT AT {F}"}, {"THE THROW TO FIRST"}}}},
    {39, {{{"{F} HAS IT"}, {"FIRES TO FIRST"}}}},
    {49, {{{"FIELDED CLEANLY BY {F}"}, {"HE THROWS OUT {B} AT FIRST"}}}},
    {69, {{{"{F} FIELDS IT"}, {"FIRES TO FIRST"}}}},
    {84, {{{"{F} GLOVES IT"}, {"AND THROWS HIM OUT"}}}, true},
    {86, {{{"TOO {F} - IT GOES OFF HIS CHEST"}, {"HE HAS IT, HE GETS {B}!"}}}, true},
    {87, {{{"{F} BACKHANDS IT - HIGH THROW!"}, {"{F} BRINGS IT DOWN!", kFirstBaseman}}}, true},
    {88, {{{"{F} GRABS IT, HIS THROW ONE HOPS TO FIRST!"}, {"{F} SCOOPS IT OUT LIKE A GOALIE!", kFirstBaseman}}}, true},
    {90, {{{"{F} KNOCKS IT DOWN"}, {"HE RECOVERS"}, {"HE GETS HIM"}}}, true},
    {95, {{{"{F} STABS IT AND THROWS HIM OUT"}}}, true},
    {99, {{{"{F} PLAYS IT OFF TO THE SIDE"}, {"THE THROW TO FIRST"}}}},
}};

// ---- To first: he takes it himself, or the pitcher covers.
constexpr std::array<GBand, 7> kFirstOpener = {{
    {19, {{{"HIT HARD TO FIRST"}}}},
    {39, {{{"HARD GROUNDER TO FIRST"}}}},
    {59, {{{"RIPPED ON THE GROUND"}}}},
    {64,
     {{{"{B} SLICES A SHOT TO THE RIGHT SIDE", 0, kRightSide},
       {"{B} PULLS A GROUD SHOT TO THE RIGHT SIDE'", 0, kLeftSide}}}},
    {69, {{{"LINED ON ONE HOP"}}}},
    {89, {{{"GROUNDED SHARPLY "}}}},
    {99, {{{"GROUNDED HARD TO FIRST"}}}},
}};
// Read with the same roll as kFirstPitcherCovers; the die, not this roll, picks the table. A roll
// of 45 gives "{F} GLOVES IT CLEANLY AND WILL TAKE IT TO THE BAG" here, and "{F} GIVES GROUND" if
// the pitcher covers. Both tables must therefore reach 99.
constexpr std::array<GBand, 6> kFirstTakesIt = {{
    {9, {{{"CONVENIENT HOP TO {F}"}, {"HE TAKES IT TO THE BAG"}}}},
    {29, {{{"RIGHT TO {F}"}, {"HE JOGS TO THE BAG"}}}},
    {34, {{{"{F} GRABS IT ON ONE KNEE AND TAKES IT HIMSELF"}}}},
    {42, {{{"{F} HAS IT AND WILL TAKE IT TO THE BAG"}}}},
    {49, {{{"{F} GLOVES IT CLEANLY AND WILL TAKE IT TO THE BAG"}}}},
    {99, {{{"{F} GLOVES IT AND TAKES IT HIMSELF"}}}},
}};
// The first line names the first baseman; the pitcher is stored and loaded only before the second,
// which makes him the {F} who is covering.
constexpr std::array<GBand, 2> kFirstPitcherCovers = {{
    {49, {{{"{F} GIVES GROUND"}, {"HE GOES TO {F} COVERING", kPitcher}}}},
    {99, {{{"{F} FIELDS IT"}, {"HE FLIPS TO {F} COVERING", kPitcher}}}},
}};
// A die of 0 or 1 sends the throw to the pitcher; from 2 up the first baseman goes to the bag
// himself.
constexpr int16_t kHardPitcherCoversHighestDie = 1;
constexpr int kHardChoiceCellTop = 67;

// ---- Back to the pitcher.
constexpr std::array<GBand, 6> kPitcherOpener = {{
    {19, {{{"A COME-BACKER  - {F} SPEARS IT"}}}},
    {39, {{{"HARD GROUNDER - {F} BACKHANDS IT"}}}},
    {59, {{{"RIPPED ON THE GROUND - {F} HAS IT"}}}},
    {69, {{{"GROUNDED RIGHT BACK TO THE BOX"}}}},
    {89, {{{"GROUNDED SHARPLY - {F} SNAGS IT"}}}},
    {99, {{{"GROUNDED HARD TO {F}"}}}},
}};
// Drawn with the default width of 100, so the bands must reach 99. None is marked as telling the
// out, which suits a caller that always asks for the out line.
constexpr std::array<GBand, 3> kPitcherThrow = {{
    {29, {{{"HE THROWS TO FIRST"}}}},
    {69, {{{"HE FIRES TO FIRST"}}}},
    {99, {{{"THE THROW TO FIRST"}}}},
}};

// ---- Runners on: a line that the bases choose, and the calls made of them.
constexpr uint8_t Bases(std::initializer_list<int> states) {
  // Sets one bit for each base state listed: Bases({1, 4}) is 2 + 16 = 18. The states must lie
  // between 0 and 7, as a higher one would be cut off by the cast to eight bits and its line would
  // never show.
  uint8_t mask = 0;
  for (int state : states) mask = static_cast<uint8_t>(mask | (1u << state));
  return mask;
}
// All eight bits set, so a line without a mask of its own is written in each of the states 0 to 7.
constexpr uint8_t kAnyBases = 0xFF;

// One line of a runners-on call. A slot with no text is unused and is passed over, so calls with
// fewer than five lines can leave the rest of the array empty.
struct BasesLine {
  const char* text = nullptr;
  uint8_t bases = kAnyBases;  // written only in these base states
};
// ShortRemark follows the lines with the remark on the outs, on screen only; None ends the call
// with its last line.
enum class Ending : uint8_t { ShortRemark, None };
// Everything that differs between the runners-on calls, so that one routine can tell them all. The
// wording is fixed: the base state, not a phrase roll, selects the lines.
struct RunnersCall {
  int16_t position;  // stored by the call (0: as the play routine left it)
  std::array<BasesLine, 5> lines;
  const char* code;
  Ending ending;
  bool measuresRunnerOnFirst;  // leaves the name length at the runner on first's
};

constexpr const char* kHardGroundBall = "HARD GROUND BALL";
constexpr const char* kFieldedBy = "FIELDED BY {F}";

// At most one runner line is written, because the masks don't overlap. In state 5 the call reads
// "HARD GROUND BALL", the fielder, "BOTH RUNNERS WILL MOVE UP" and the throw; in state 1 or 4 the
// runner on first is named instead. This is the only call that asks for the name length to be
// taken from that runner.
constexpr RunnersCall kSecondRunnersAdvance = {0,
                                               {{{kHardGroundBall},
                                                 {kFieldedBy},
                                                 {"{R1} WILL MAKE IT TO SECOND", Bases({1, 4})},
                                                 {"BOTH RUNNERS WILL MOVE UP", Bases({5})},
                                                 {"{F} THROWS TO FIRST FOR THE OUT THERE"}}},
                                               "GO 4-3",
                                               Ending::ShortRemark,
                                               true};
// {R1*} shows the runner's name as stored, where the calls at second and short use the trimmed
// form without its prefix. The two aren't interchangeable if the text on screen is to stay the
// same.
constexpr RunnersCall kThirdRunnersAdvance = {kThirdBaseman,
                                              {{{kHardGroundBall},
                                                {kFieldedBy},
                                                {"{R1*} WILL MAKE IT TO SECOND", Bases({1, 4})},
                                                {"BOTH RUNNERS WILL ADVANCE", Bases({5})},
                                                {"{F} THROWS TO FIRST FOR THE OUT"}}},
                                              "GO 5-3",
                                              Ending::ShortRemark,
                                              false};
constexpr RunnersCall kShortRunnersAdvance = {kShortstop,
                                              {{{kHardGroundBall},
                                                {kFieldedBy},
                                                {"{R1} WILL MAKE IT TO SECOND", Bases({1, 4})},
                                                {"BOTH RUNNERS WILL MOVE UP", Bases({5})},
                                                {"{F} THROWS TO FIRST FOR THE OUT"}}},
                                              "GO 6-3",
                                              Ending::ShortRemark,
                                              false};
// The last line has the first baseman make the out unassisted, which is why the code is "GO 3U"
// and no throw is told.
constexpr RunnersCall kFirstRunnersAdvance = {kFirstBaseman,
                                              {{{kHardGroundBall},
                                                {kFieldedBy},
                                                {"{R1*} WILL MAKE IT TO SECOND", Bases({1, 4})},
                                                {"BOTH RUNNERS ARE MOVING UP", Bases({5})},
                                                {"{F} TAKES IT TO THE BAG HIMSELF"}}},
                                              "GO 3U",
                                              Ending::ShortRemark,
                                              false};
// One line serves all three states with a runner to hold, and only the man on third is named.
// State 4 is also in the mask of the "{R1} WILL MAKE IT TO SECOND" lines, so these numbers are
// codes for a situation and not sums of occupied bases.
constexpr RunnersCall kSecondRunnerHolds = {0,
                                            {{{kHardGroundBall},
                                              {kFieldedBy},
                                              {"{R3*} WILL HAVE TO HOLD AT THIRD", Bases({3, 4, 6})},
                                              {"{F} GOES TO FIRST FOR THE OUT"}}},
                                            "GO 4-3",
                                            Ending::ShortRemark,
                                            false};
constexpr RunnersCall kThirdRunnerHolds = {kThirdBaseman,
                                           {{{kHardGroundBall},
                                             {kFieldedBy},
                                             {"{R3*} WILL HOLD AT THIRD", Bases({3, 4, 6})},
                                             {"{F} THROWS TO FIRST FOR THE OUT"}}},
                                           "GO 5-3",
                                           Ending::ShortRemark,
                                           false};
// Here state 6 has a line of its own for both runners, so it must stay out of the mask above it,
// or two runner lines would be written.
constexpr RunnersCall kShortRunnersHold = {kShortstop,
                                           {{{kHardGroundBall},
                                             {kFieldedBy},
                                             {"{R3} WILL HAVE TO HOLD", Bases({3, 4})},
                                             {"BOTH RUNNERS WILL HAVE TO HOLD", Bases({6})},
                                             {"{F} THROWS TO FIRST FOR THE OUT"}}},
                                           "GO 6-3",
                                           Ending::ShortRemark,
                                           false};
// Names the runner only in state 4 and speaks of the runners in state 6; in other states the call
// goes straight from the fielder to the bag.
constexpr RunnersCall kFirstRunnersHold = {kFirstBaseman,
                                           {{{kHardGroundBall},
                                             {kFieldedBy},
                                             {"{R3*} WILL HAVE TO HOLD", Bases({4})},
                                             {"THE RUNNERS WILL HAVE TO HOLD", Bases({6})},
                                             {"{F} TAKES IT TO THE BAG HIMSELF"}}},
                                           "GO 3U",
                                           Ending::ShortRemark,
                                           false};
// The force at the plate: the same lines whoever fields it.
constexpr std::array<BasesLine, 5> kForceAtHomeLines = {
    {{kHardGroundBall}, {kFieldedBy}, {"{R3} IS HEADED FOR HOME"}, {"{F} THROWS HOME FOR THE FORCE"}}};
// The four plate calls share one set of lines, none limited by the bases, so {R3} is named
// whatever the state and a runner on third is taken for granted. Only the stored position and the
// code tell them apart.
constexpr RunnersCall kSecondForceAtHome = {0, kForceAtHomeLines, "FO 4-2", Ending::ShortRemark, false};
constexpr RunnersCall kThirdForceAtHome = {kThirdBaseman, kForceAtHomeLines, "FO 5-2", Ending::ShortRemark, false};
constexpr RunnersCall kShortForceAtHome = {kShortstop, kForceAtHomeLines, "FO 6-2", Ending::ShortRemark, false};
constexpr RunnersCall kFirstForceAtHome = {kFirstBaseman, kForceAtHomeLines, "FO 3-2", Ending::ShortRemark, false};
// No line has a mask, so the call relies on being used with a runner on second for {R2}. It ends
// without a remark on the outs, because its second line has already told that the batter is out.
constexpr RunnersCall kSecondRunnerToThird = {
    0,
    {{{"SCORCHED ON THE GROUND TO {F}"}, {"{B} IS THROWN OUT"}, {"{R2} MOVED UP TO THIRD ON THE PLAY"}}},
    "GO 4-3",
    Ending::None,
    false};
constexpr RunnersCall kFirstRunnerToThird = {
    kFirstBaseman,
    {{{"SCORCHED ON THE GROUND TO {F}"}, {"{B} IS THROWN OUT"}, {"{R2} MOVES UP TO THIRD"}}},
    "GO 3-1",
    Ending::None,
    false};
// The runner on second stays: the same lines at third and at short.
constexpr std::array<BasesLine, 5> kRunnerStaysLines = {
    {{"GROUNDED HARD TO {F}"}, {"HE FIRES TO FIRST FOR THE OUT"}, {"{R2} HAD TO STAY AT SECOND"}}};
// The position stored is what makes {F} the right man in the shared lines. Changing those lines
// changes the shortstop's call too.
constexpr RunnersCall kThirdRunnerStays = {kThirdBaseman, kRunnerStaysLines, "GO 5-3", Ending::ShortRemark, false};
constexpr RunnersCall kShortRunnerStays = {kShortstop, kRunnerStaysLines, "GO 6-3", Ending::ShortRemark, false};

// Tells a runners-on call from its row. Names, stored position and lines belong to the screen; in
// quick play only the code is recorded and the fielder stays as the play routine left him. The
// runners and the number of outs are not changed here.
void TellRunnersCall(Game& g, const RunnersCall& call) {
  GameState& s = g.state;
  if (Shown(g)) {
    LoadBatterName(g);
    // Must come before the fielder's name is loaded, or {F} would show whoever was stored earlier.
    if (call.position != 0) s.FielderPosition[0] = call.position;
    LoadFielderName(g);
    // Comes after the batter's name is loaded so that the runner's length is the one that remains.
    // A stored "ENKINS" followed by blanks counts as 6.
    if (call.measuresRunnerOnFirst)
      s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.RunnerNameFirst).size());
    for (const BasesLine& line : call.lines) {
      // An empty slot is skipped, not taken as the end. In state 4 the bit tested is 16: it is in
      // Bases({1, 4}), which is 18, so that line is written, but not in Bases({5}), which is 32.
      // BaseState has to be 0 to 7, since a bit above the mask would drop even the lines meant for
      // any bases.
      if (line.text == nullptr || (line.bases & (1u << s.BaseState)) == 0) continue;
      // Passing the text alone leaves the line's fielder and batting side at 0, so the fielder
      // loaded above stays named throughout and no line depends on how the batter swings.
      SayLine(g, {line.text});
    }
    if (call.ending == Ending::ShortRemark) NarrateOutsRemark(g);
  }
  // Stands outside the screen test so that the score sheet's code doesn't depend on how the game
  // is played.
  Code(g, call.code);
}

}  // namespace

// ------------------------------------------------ bases empty or two outs

void NarrateHardGrounderToSecond(Game& g) {
  // The 25 is the force roll's width and must match the last band of kSecondForce. The force code
  // applies to both bands because neither carries one of its own. The function passed last tells
  // the out at first when the force isn't taken.
  TellOpenerWithForce(
      g, {kSecondBaseman, 0, false, kSecondOpener, 25, kSecondForce, "FC 4-6", NarrateHardGrounderToSecondContinued});
}
// The false lets a marked band silence the out line when fewer than two are out. The roll is drawn
// in quick play as well, so the flag of the band it falls in is known there too.
void NarrateHardGrounderToSecondContinued(Game& g) { TellContinuation(g, {kSecondOutAtFirst, "GO 4-3", false}); }

void NarrateHardGrounderToThird(Game& g) {
  // The first argument picks the third baseman's row on chart 48, while the 0 after it leaves the
  // stored fielder alone. The force roll is 0 to 55 here, against 0 to 24 at second.
  TellOpenerWithForce(
      g, {kThirdBaseman, 0, false, kThirdOpener, 56, kThirdForce, "FC 5-4", NarrateHardGrounderToThirdContinued});
}
void NarrateHardGrounderToThirdContinued(Game& g) { TellContinuation(g, {kThirdOutAtFirst, "GO 5-3", false}); }

// The shortstop's opening roll and names are drawn in quick play too.
void NarrateHardGrounderToShort(Game& g) {
  // The position appears twice for two uses: the first picks the row of chart 48, the second is
  // stored as the fielder. The true makes the opening run in quick play, unlike the calls at
  // second and third.
  TellOpenerWithForce(
      g, {kShortstop, kShortstop, true, kShortOpener, 56, kShortForce, "FC 6-4", NarrateHardGrounderToShortContinued});
}
void NarrateHardGrounderToShortContinued(Game& g) { TellContinuation(g, {kShortOutAtFirst, "GO 6-3", false}); }

void NarrateHardGrounderToFirst(Game& g) {
  // The 0 means the fielder is the one the play routine stored; the opening roll is drawn only on
  // screen.
  if (Shown(g)) Open(g, 0, kFirstOpener);
  // Drawn once, before the choice and in every mode, because either table may need it. Moving it
  // inside the screen test would change how many wording rolls quick play uses.
  const int16_t roll = PhraseRoll(g);
  // Decided in quick play too, since it settles the code: with a die of 1 it is "GO 3-1", with a
  // die of 2 "GO 3U".
  if (PitcherCovers(g, kHardPitcherCoversHighestDie, kHardChoiceCellTop)) {
    if (Shown(g)) SayBand(g, kFirstPitcherCovers, roll);
    Code(g, "GO 3-1");
  } else {
    if (Shown(g)) SayBand(g, kFirstTakesIt, roll);
    Code(g, "GO 3U");
  }
  // Neither table marks a band as telling the out, so the out line is asked for on both paths.
  EveryOut(g);
}

void NarrateHardGrounderToPitcher(Game& g) {
  // Both rolls, the opener's and the throw's, are drawn only on screen, since nothing recorded
  // below depends on them. There is no force at second to decide on this call.
  if (Shown(g)) {
    Open(g, kPitcher, kPitcherOpener);
    RollAndSay(g, kPitcherThrow);
  }
  Code(g, "GO 1-3");
  EveryOut(g);
}

// ------------------------------------------------------------- runners on

void NarrateHardGrounderToSecondRunnersAdvance(Game& g) { TellRunnersCall(g, kSecondRunnersAdvance); }
void NarrateHardGrounderToThirdRunnersAdvance(Game& g) { TellRunnersCall(g, kThirdRunnersAdvance); }
void NarrateHardGrounderToShortRunnersAdvance(Game& g) { TellRunnersCall(g, kShortRunnersAdvance); }
void NarrateHardGrounderToFirstRunnersAdvance(Game& g) { TellRunnersCall(g, kFirstRunnersAdvance); }

// These calls differ from the advancing ones only in their rows: the lines speak of runners who
// hold, and the codes for the out at first are the same for each fielder.
void NarrateHardGrounderToSecondRunnerHolds(Game& g) { TellRunnersCall(g, kSecondRunnerHolds); }
void NarrateHardGrounderToThirdRunnerHolds(Game& g) { TellRunnersCall(g, kThirdRunnerHolds); }
void NarrateHardGrounderToShortRunnersHold(Game& g) { TellRunnersCall(g, kShortRunnersHold); }
void NarrateHardGrounderToFirstRunnersHold(Game& g) { TellRunnersCall(g, kFirstRunnersHold); }

// Here the out is made on the runner from third, so the codes begin with "FO" and end with the
// catcher's 2.
void NarrateHardGrounderToSecondForceAtHome(Game& g) { TellRunnersCall(g, kSecondForceAtHome); }
void NarrateHardGrounderToThirdForceAtHome(Game& g) { TellRunnersCall(g, kThirdForceAtHome); }
void NarrateHardGrounderToShortForceAtHome(Game& g) { TellRunnersCall(g, kShortForceAtHome); }
void NarrateHardGrounderToFirstForceAtHome(Game& g) { TellRunnersCall(g, kFirstForceAtHome); }

// The last four concern a runner on second. When he moves to third the call ends without a remark
// on the outs; when he stays, the remark follows.
void NarrateHardGrounderToSecondRunnerToThird(Game& g) { TellRunnersCall(g, kSecondRunnerToThird); }
void NarrateHardGrounderToFirstRunnerToThird(Game& g) { TellRunnersCall(g, kFirstRunnerToThird); }
void NarrateHardGrounderToThirdRunnerStays(Game& g) { TellRunnersCall(g, kThirdRunnerStays); }
void NarrateHardGrounderToShortRunnerStays(Game& g) { TellRunnersCall(g, kShortRunnerStays); }

}  // namespace tvr
