// Hard grounders turned into double plays: around the horn, home and then
// first with the bases loaded, and back to the pitcher.

#include <array>
#include <cstdint>

#include "game/announcer/ground_out_narration.h"
#include "game/announcer/grounder_narration_support.h"
#include "game/announcer/narration.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

namespace {

using namespace grounder;

// ---- Around the horn by a middle infielder.
constexpr std::array<GBand, 3> kMiddleOpener = {{
    {39, {{{"HIT HARD TO {F}"}}}},
    {59, {{{"HARD GROUNDER UP THE MIDDLE"}, {"{F} IS UP WITH IT"}}}},
    {99, {{{"GROUNDED SHARPLY TO {F}"}}}},
}};
// By the time these lines are written the man covering second has become the fielder named, so {F}
// here is the one who takes the flip, not the one who fielded the ball.
constexpr GLines kFlipForOne = {{{"HE FLIPS TO {F} FOR ONE"}, {"THE RELAY TO FIRST"}}};
// Closing lines for the second baseman's double play. The first band whose `last` reaches the roll
// is taken, so the rows must stay in ascending order: a roll of 62 passes 29 and 49 and stops at
// 69, "THAT'S TWO!".
constexpr std::array<GBand, 7> kSecondExclamation = {{
    {29, {{{"DOUBLE PLAY!"}}}},
    {49, {{{"THEY GET TWO!"}}}},
    {69, {{{"THAT'S TWO!"}}}},
    {79, {{{"TWO!"}}}},
    {89, {{{"AN EASY DOUBLE PLAY"}}}},
    {95, {{{"THAT'S A TWIN KILLING"}}}},
    {99, {{{"THAT'S TWO FOR THE PRICE OF ONE!"}}}},
}};
// Same phrases as the second baseman's table but with other limits, so the two can't be merged. A
// roll of 62 gives "TWO!" here and "THAT'S TWO!" there; a roll of 95 gives "THAT'S TWO FOR THE
// PRICE OF ONE!" here and "THAT'S A TWIN KILLING" there.
constexpr std::array<GBand, 7> kShortExclamation = {{
    {29, {{{"DOUBLE PLAY!"}}}},
    {49, {{{"THEY GET TWO!"}}}},
    {59, {{{"THAT'S TWO!"}}}},
    {69, {{{"TWO!"}}}},
    {89, {{{"AN EASY DOUBLE PLAY"}}}},
    {94, {{{"THAT'S A TWIN KILLING"}}}},
    {99, {{{"THAT'S TWO FOR THE PRICE OF ONE!"}}}},
}};

// ---- Third to second to first, and first to second and back.
constexpr std::array<GBand, 7> kThirdExclamation = {{
    {29, {{{"DOUBLE PLAY!"}}}},
    {49, {{{"THEY GET TWO!"}}}},
    {59, {{{"THAT'S TWO!"}}}},
    {69, {{{"TWO!"}}}},
    {94, {{{"A FIVE FOUR THREE DOUBLE PLAY!"}}}},
    {97, {{{"THAT'S A TWIN KILLING"}}}},
    {99, {{{"THAT'S TWO FOR THE PRICE OF ONE!"}}}},
}};
// The relay line stores and loads the second baseman first, so its {F} is the man at the bag. The
// "HE" lines before it still mean the first baseman. After the other bands the first baseman stays
// the fielder named.
constexpr std::array<GBand, 4> kFirstThrows = {{
    {24, {{{"HE BACKHANDS IT "}, {"THROWS TO SECOND FOR ONE"}, {"{F} WITH THE RELAY", kSecondBaseman}}}},
    {49, {{{"HE GOES TO SECOND"}, {"ON TO FIRST"}}}},
    {74, {{{"THIS SHOULD BE TWO"}, {"THEY GET ONE"}}}},
    {99, {{{"HE FIRES TO SECOND"}, {"THE THROW BACK TO FIRST"}}}},
}};
constexpr std::array<GBand, 7> kFirstExclamation = {{
    {29, {{{"DOUBLE PLAY!"}}}},
    {49, {{{"THEY GET TWO!"}}}},
    {69, {{{"THAT'S TWO!"}}}},
    {79, {{{"A TEXT-BOOK DOUBLE PLAY!"}}}},
    {89, {{{"A DOUBLE PLAY THE HARD WAY!"}}}},
    {94, {{{"THAT'S A TWIN KILLING"}}}},
    {99, {{{"GOT HIM! A DOUBLE PLAY!"}}}},
}};

// ---- Home, then the catcher to first.
constexpr std::array<GBand, 4> kHomeThrows = {{
    {24, {{{"HE BACKHANDS IT "}, {"THROWS TO HOME FOR ONE"}, {"{F} THROWS TO FIRST", kCatcher}}}},
    {49, {{{"HE GOES TO HOME"}, {"ON TO FIRST"}}}},
    {74, {{{"THIS SHOULD BE TWO"}}}},
    {99, {{{"HE FIRES TO HOME"}, {"THE THROW TO FIRST"}}}},
}};
// Differs from kHomeThrows only in the second line for rolls 25 to 49, which is "TO FIRST" and not
// "ON TO FIRST". As above, the first band makes the catcher the fielder named for his throw.
constexpr std::array<GBand, 4> kFirstHomeThrows = {{
    {24, {{{"HE BACKHANDS IT "}, {"THROWS TO HOME FOR ONE"}, {"{F} THROWS TO FIRST", kCatcher}}}},
    {49, {{{"HE GOES TO HOME"}, {"TO FIRST"}}}},
    {74, {{{"THIS SHOULD BE TWO"}}}},
    {99, {{{"HE FIRES TO HOME"}, {"THE THROW TO FIRST"}}}},
}};
// The second and first basemen's.
constexpr std::array<GBand, 5> kHomeExclamation = {{
    {19, {{{"DOUBLE PLAY!"}}}},
    {39, {{{"THEY GET TWO!"}}}},
    {59, {{{"THAT'S TWO!"}}}},
    {79, {{{"AN EASY DOUBLE PLAY"}}}},
    {99, {{{"THAT'S A TWIN KILLING"}}}},
}};
// The third baseman's own limits for the closing after a throw home. A roll of 25 is still "DOUBLE
// PLAY!" here, while in the shortstop's table it has already passed 19 and gives "THEY GET TWO!".
constexpr std::array<GBand, 7> kThirdHomeExclamation = {{
    {35, {{{"DOUBLE PLAY!"}}}},
    {54, {{{"THEY GET TWO!"}}}},
    {69, {{{"THAT'S TWO!"}}}},
    {84, {{{"TWO!"}}}},
    {90, {{{"AN EASY DOUBLE PLAY"}}}},
    {94, {{{"THAT'S A TWIN KILLING"}}}},
    {99, {{{"THAT'S TWO FOR THE PRICE OF ONE!"}}}},
}};
constexpr std::array<GBand, 7> kShortHomeExclamation = {{
    {19, {{{"DOUBLE PLAY!"}}}},
    {39, {{{"THEY GET TWO!"}}}},
    {55, {{{"THAT'S TWO!"}}}},
    {69, {{{"TWO!"}}}},
    {85, {{{"AN EASY DOUBLE PLAY"}}}},
    {94, {{{"THAT'S A TWIN KILLING"}}}},
    {99, {{{"THAT'S TWO FOR THE PRICE OF ONE!"}}}},
}};

// ---- Back to the pitcher.
constexpr std::array<GBand, 4> kPitcherOpener143 = {{
    {24, {{{"A COME-BACKER - {F} SNAGS IT"}}}},
    {49, {{{"HARD GROUNDER - BACKHANDED BY {F}"}}}},
    {74, {{{"RIPPED ON THE GROUND - {F} FIELDS IT"}}}},
    {99, {{{"SCORCHED RIGHT BACK TO {F}"}}}},
}};
// No band here holds {F}, so the lines told after this opener have to name the pitcher themselves.
// With kPitcherOpener143 each band already names him.
constexpr std::array<GBand, 6> kPitcherOpener = {{
    {19, {{{"HIT HARD TO THE PITCHER"}}}},
    {39, {{{"HARD GROUNDER"}}}},
    {59, {{{"RIPPED ON THE GROUND"}}}},
    {69, {{{"LINED ON ONE HOP"}}}},
    {89, {{{"GROUNDED SHARPLY"}}}},
    {99, {{{"GROUNDED HARD TO THE PITCHER"}}}},
}};
// Can say "HE" at once because the opener used with it has just named the pitcher. The fourth slot
// of GLines stays empty.
constexpr GLines kPitcherLines143 = {{{"HE THROWS TO SECOND"}, {"OVER TO FIRST"}, {"DOUBLE PLAY!"}}};
// Starts with {F} because its opener leaves the fielder unnamed. All four slots are used, so a
// further line would need a larger GLines.
constexpr GLines kPitcherLines163 = {{{"{F} GRABS IT"}, {"{F} THROWS TO SECOND"}, {"OVER TO FIRST"}, {"DOUBLE PLAY!"}}};

// The pitcher's double play with a runner on first or the bases loaded: the
// lead throw and the code by the bases.
struct PitcherLead {
  // Compared with the game's BaseState, which is a state number: 1 is a runner on first, 7 is the
  // bases loaded.
  int16_t bases;
  const char* line;
  const char* code;
};
constexpr std::array<PitcherLead, 2> kPitcherLeads = {{
    /* runner on first */ {1, "{F} THROWS TO SECOND", "DP 163"},
    /* bases loaded */ {7, "{F} THROWS TO HOME", "DP 123"},
}};

// Common ending of the two fixed pitcher double plays. On screen it makes one phrase roll, in
// Open, which also stores the pitcher as the fielder; the lines that follow are fixed. The code
// and the team's double play stand outside the test because quick play must record them too. No
// out line is asked for here.
void TellPitcherDoublePlay(Game& g, std::span<const GBand> opener, const GLines& lines, const char* code) {
  if (Shown(g)) {
    Open(g, kPitcher, opener);
    SayLines(g, lines);
  }
  Code(g, code);
  AddTeamDoublePlay(g);
}

}  // namespace

void NarrateHardGrounderToSecondDoublePlay(Game& g) {
  // The fields are given by position, so their order matters: the around-the-horn lines come
  // before the flip lines, and since both are GLines a swap would still compile. The 0 keeps the
  // fielder the play routine left, and 55 is the flip limit for the pivot roll.
  TellMiddleDoublePlay(g, {0,
                           kMiddleOpener,
                           "DP 4-3",
                           false,
                           55,
                           {{{"TAILOR-MADE DOUBLE PLAY BALL"}, {"THROWS TO SECOND, OUT"}, {"OVER TO FIRST"}}},
                           kFlipForOne,
                           kSecondExclamation});
}

void NarrateHardGrounderToShortDoublePlay(Game& g) {
  // Unlike the second baseman's call, this one stores the fielder on screen, puts the flip limit
  // at 60 and has no "TAILOR-MADE" line before the throw to second.
  TellMiddleDoublePlay(g, {kShortstop,
                           kMiddleOpener,
                           "DP 6-3",
                           false,
                           60,
                           {{{"THROWS TO SECOND, OUT"}, {"OVER TO FIRST"}}},
                           kFlipForOne,
                           kShortExclamation});
}

// Its flag for the out line is set only on screen; the out line is its only
// reader.
void NarrateHardGrounderToThirdDoublePlay(Game& g) {
  // Opener, throws and closing are each told from a roll of their own, in the order given. All
  // three have the same span type, so exchanging two of them would compile and tell the play out
  // of order.
  TellDoublePlay(g, {0, kHitToFielderOpener, kThirdBasemanDoublePlayThrows, kThirdExclamation, "DP 543",
                     DoublePlayEnd::EndsInningOnScreen});
}

void NarrateHardGrounderToFirstDoublePlay(Game& g) {
  TellDoublePlay(
      g, {kFirstBaseman, kHitToFielderOpener, kFirstThrows, kFirstExclamation, "DP 343", DoublePlayEnd::EndsInning});
}

void NarrateHardGrounderToSecondDoublePlayHomeFirst(Game& g) {
  // The 0 keeps the fielder stored by the play routine, as at third; the short and first base
  // calls store their own position.
  TellDoublePlay(g, {0, kHitToFielderOpener, kHomeThrows, kHomeExclamation, "DP 423", DoublePlayEnd::EndsInning});
}
void NarrateHardGrounderToThirdDoublePlayHomeFirst(Game& g) {
  TellDoublePlay(g, {0, kHitToFielderOpener, kHomeThrows, kThirdHomeExclamation, "DP 523", DoublePlayEnd::EndsInning});
}
void NarrateHardGrounderToShortDoublePlayHomeFirst(Game& g) {
  TellDoublePlay(
      g, {kShortstop, kHitToFielderOpener, kHomeThrows, kShortHomeExclamation, "DP 623", DoublePlayEnd::EndsInning});
}
// This one tells no out line and leaves the flag alone.
void NarrateHardGrounderToFirstDoublePlayHomeFirst(Game& g) {
  TellDoublePlay(
      g, {kFirstBaseman, kHitToFielderOpener, kFirstHomeThrows, kHomeExclamation, "DP 323", DoublePlayEnd::TeamOnly});
}

void NarrateHardGrounderToPitcherDoublePlay143(Game& g) {
  TellPitcherDoublePlay(g, kPitcherOpener143, kPitcherLines143, "DP 143");
}
void NarrateHardGrounderToPitcherDoublePlay163(Game& g) {
  TellPitcherDoublePlay(g, kPitcherOpener, kPitcherLines163, "DP 163");
}

// Its play routine calls it only with a runner on first or the bases
// loaded; other bases get neither the lead throw nor a code.
void NarrateHardGrounderToPitcherDoublePlay(Game& g) {
  // Looked up before the screen test because the code depends on it in quick play as well. The
  // rows have different base states, so at most one matches, and the pointer stays valid because
  // the table is a constant at namespace scope.
  const PitcherLead* lead = nullptr;
  for (const PitcherLead& row : kPitcherLeads)
    if (row.bases == g.state.BaseState) lead = &row;
  if (Shown(g)) {
    Open(g, kPitcher, kPitcherOpener);
    // The opener doesn't name the pitcher, so the lead throw is the line that does. With the bases
    // loaded the middle of the call reads "{F} THROWS TO HOME", then "THE THROW TO FIRST".
    SayLines(
        g, {{{"CONVENIENT HOP"}, {lead != nullptr ? lead->line : nullptr}, {"THE THROW TO FIRST"}, {"DOUBLE PLAY!"}}});
  }
  // Without a matching row there is no code to record, yet the fielding team is still credited
  // with the double play below.
  if (lead != nullptr) Code(g, lead->code);
  AddTeamDoublePlay(g);
}

}  // namespace tvr
