// Routine grounders that end with an out on a runner: double plays, double
// plays tried that get only the force at second, the force at the plate and
// the pitcher's forces. Always with fewer than two outs.

#include <array>
#include <cstdint>

#include "common/storage/file_io.h"
#include "game/announcer/ground_out_narration.h"
#include "game/announcer/grounder_narration_support.h"
#include "game/announcer/narration.h"
#include "game/engine/season_rules.h"

namespace tvr {

namespace {

using namespace grounder;

// ---- Double plays.
constexpr std::array<GBand, 7> kShortClosing = {{
    {29, {{{"DOUBLE PLAY!"}}}},
    {44, {{{"THEY GET TWO!"}}}},
    {59, {{{"THAT'S TWO!"}}}},
    {69, {{{"TWO!"}}}},
    {89, {{{"AN EASY DOUBLE PLAY"}}}},
    {94, {{{"THAT'S A TWIN KILLING!"}}}},
    {99, {{{"THAT'S TWO FOR THE PRICE OF ONE!"}}}},
}};
constexpr std::array<GBand, 7> kSecondClosing = {{
    {29, {{{"DOUBLE PLAY!"}}}},
    {44, {{{"THEY GET TWO!"}}}},
    {59, {{{"THAT'S TWO!"}}}},
    {69, {{{"TWO!"}}}},
    {89, {{{"OUT AT FIRST!"}}}},
    {94, {{{"THAT'S A TWIN KILLING"}}}},
    {99, {{{"THAT'S TWO FOR THE PRICE OF ONE!"}}}},
}};
// The slot for rolls 70 to 89 spells the play out as five, four, three, which agrees with the "DP
// 543" code its caller writes. With another code this line would contradict the score sheet.
constexpr std::array<GBand, 7> kThirdClosing = {{
    {29, {{{"DOUBLE PLAY!"}}}},
    {44, {{{"THEY GET TWO!"}}}},
    {59, {{{"THAT'S TWO!"}}}},
    {69, {{{"TWO!"}}}},
    {89, {{{"A FIVE FOUR THREE DOUBLE PLAY"}}}},
    {94, {{{"THAT'S A TWIN KILLING!"}}}},
    {99, {{{"THAT'S TWO FOR THE PRICE OF ONE!"}}}},
}};
// The first band passes kSecondBaseman with its last line because {F} there is the man making the
// relay, not the first baseman who fielded the ball. Rolls 50 to 74 mention no out and leave the
// result to the closing line.
constexpr std::array<GBand, 4> kFirstThrows = {{
    {24, {{{"HE BACKHANDS IT "}, {"THROWS TO SECOND FOR ONE"}, {"{F} WITH THE RELAY", kSecondBaseman}}}},
    {49, {{{"HE GOES TO SECOND"}, {"ON TO FIRST"}}}},
    {74, {{{"THIS SHOULD BE TWO"}}}},
    {99, {{{"HE FIRES TO SECOND"}, {"THE THROW TO FIRST"}}}},
}};
// The bounds are shifted against the other closing tables: the fifth line holds 60 to 89 here,
// thirty rolls in a hundred, but 70 to 89 elsewhere. A roll of 65 is "TWO!" on a grounder to short
// and the hard way on one to first.
constexpr std::array<GBand, 7> kFirstClosing = {{
    {19, {{{"DOUBLE PLAY!"}}}},
    {34, {{{"THEY GET TWO!"}}}},
    {49, {{{"THAT'S TWO!"}}}},
    {59, {{{"TWO!"}}}},
    {89, {{{"A DOUBLE PLAY THE HARD WAY!"}}}},
    {94, {{{"THAT'S A TWIN KILLING!"}}}},
    {99, {{{"THAT'S TWO FOR THE PRICE OF ONE!"}}}},
}};

// ---- The force at second alone. A middle infielder throws to the man
// covering, who becomes the fielder named.
constexpr std::array<GBand, 8> kShortForceOnly = {{
    {10, {{{"HE GOES TO SECOND FOR ONE"}, {"THAT'S ALL THEY'LL GET"}, {"IT JUST WASN'T HIT HARD ENOUGH"}}}},
    {24, {{{"TO SECOND - THAT'S ONE!"}, {"THE RELAY . . NOT IN TIME"}, {"THEY GET JUST THE ONE OUT"}}}},
    {40, {{{"THE THROW TO SECOND"}, {"OVER TO FIRST"}, {"SAFE AT FIRST!"}}}},
    {45, {{{"POSSIBLE DOUBLE PLAY BALL!"}, {"THEY GET ONE AT SECOND"}, {"THEY DO NOT GET TWO! IT HAD TO BE PERFECT"}}}},
    {69, {{{"HE FLIPS TO {F} FOR ONE"}, {"{B} BEATS THE RELAY THROW"}}}},
    {89, {{{"HE GOES TO {F}, THEY GET ONE"}, {"THE THROW TO FIRST"}, {"NOT IN TIME"}}}},
    {95,
     {{{"HE GOES TO {F}, THEY GET ONE"},
       {"THE THROW TO FIRST"},
       {"NOT IN TIME"},
       {"{F} DOUBLE-CLUTCHED AND THAT TOOK AWAY THE DOUBLE PLAY"}}}},
    {99, {{{"HE GOES TO {F}, THEY GET ONE"}, {"{F} IS TAKEN OUT!"}, {"THAT WAS GOOD HARD BASEBALL BY {R1}"}}}},
}};
// {F} appears from roll 46 on. By then TellForceOnly has made the shortstop the fielder named, so
// he is the one who takes the throw, double-clutches or is taken out. Only the last band, 96 to
// 99, uses {R1}.
constexpr std::array<GBand, 7> kSecondForceOnly = {{
    {20, {{{"HE GOES TO SECOND FOR ONE"}, {"THAT'S ALL THEY'LL GET"}, {"IT JUST WASN'T HIT HARD ENOUGH"}}}},
    {45, {{{"THE THROW TO SECOND"}, {"NOW TO FIRST"}, {"SAFE AT FIRST!"}}}},
    {69, {{{"HE FLIPS TO {F} FOR ONE"}, {"{B} BEATS THE RELAY THROW"}}}},
    {89, {{{"HE GOES TO {F}, THEY GET ONE"}, {"THE THROW TO FIRST"}, {"NOT IN TIME"}}}},
    {95,
     {{{"HE GOES TO {F}, THEY GET ONE"},
       {"THE THROW TO FIRST"},
       {"NOT IN TIME"},
       {"{F} DOUBLE-CLUTCHED AND THAT TOOK AWAY THE DOUBLE PLAY"}}}},
    {99, {{{"HE GOES TO {F} - THEY GET ONE"}, {"{F} IS TAKEN OUT!"}, {"THAT WAS GOOD HARD BASEBALL BY {R1}"}}}},
}};
// From this roll on the line names the runner who was on first.
constexpr int16_t kTakenOutFrom = 96;

// The third baseman stays the fielder named with this table, so {F} in the last band is the man
// who threw. In the middle infielders' tables {F} is the man who receives.
constexpr std::array<GBand, 7> kThirdForceOnly = {{
    {10, {{{"HE GOES TO SECOND FOR ONE"}, {"THAT'S ALL THEY'LL GET"}, {"IT JUST WASN'T HIT HARD ENOUGH"}}}},
    {19,
     {{{"HE GOES TO SECOND FOR ONE"}, {"THE THROW TO FIRST WILL BE LATE"}, {"NOT ENOUGH TIME TO GO AROUND THE HORN"}}}},
    {34, {{{"HE WILL GO TO SECOND"}, {"THE RELAY . . NOT IN TIME"}, {"THEY GET JUST THE ONE OUT"}}}},
    {49, {{{"HE WILL TRY FOR TWO"}, {"GOOD THROW TO SECOND BUT NO RELAY"}, {"THEY HAVE TO SETTLE FOR ONE"}}}},
    {64,
     {{{"HE RIFLES IT TO SECOND FOR THE OUT THERE"},
       {"THE PLAY AT FIRST . . . SAFE!"},
       {"SO THEY GET JUST THE FORCE AT SECOND"}}}},
    {94, {{{"THE THROW TO SECOND"}, {"THE THROW FIRST"}, {"SAFE AT FIRST!"}}}},
    {99,
     {{{"THE THROW TO SECOND - HE IS OUT"},
       {"NO RELAY"},
       {"{F}'S THROW WAS A LITTLE OFF-LINE MAKING IT TOO TOUGH OF A PIVOT TO TURN TWO"}}}},
}};
constexpr std::array<GBand, 6> kFirstForceOnly = {{
    {19, {{{"HE GOES TO SECOND FOR ONE"}, {"THAT'S ALL THEY'LL GET"}, {"IT JUST WASN'T HIT HARD ENOUGH"}}}},
    {34, {{{"HE WILL GO TO SECOND"}, {"THE RELAY . . NOT IN TIME"}, {"THEY GET JUST THE ONE OUT"}}}},
    {49,
     {{{"HE WILL TRY FOR TWO"},
       {"GOOD THROW TO SECOND BUT NO RELAY"},
       {"THEY HAD TO SETTLE FOR ONE - JUST NOT ENOUGH TIME TO TURN THE TOUGH DOUBLE PLAY!"}}}},
    {64,
     {{{"HE SIDE-ARMS IT TO SECOND FOR THE OUT THERE"},
       {"THE PLAY AT FIRST . . . SAFE!"},
       {"SO THEY GET JUST THE FORCE AT SECOND"}}}},
    {94, {{{"THE THROW TO SECOND"}, {"BACK TO FIRST"}, {"SAFE AT FIRST!"}}}},
    {99,
     {{{"THE THROW TO SECOND - HE IS OUT"},
       {"NO RELAY"},
       {"{F}'S THROW WAS A LITTLE OFF-LINE LEAVING NO CHANCE FOR THE DOUBLE PLAY"}}}},
}};

struct ForceOnly {
  int16_t position;
  bool coverManNamed;  // the man covering second becomes the fielder named
  // The bounds must rise and end at 99, so that each roll from 0 to 99 finds a band.
  std::span<const GBand> bands;
  const char* code;
};

// The lines are spoken only when the play is shown; the code is written in either case. One roll
// picks the band and also decides whether the runner's name length is set, so it is drawn once and
// kept.
void TellForceOnly(Game& g, const ForceOnly& call) {
  GameState& s = g.state;
  if (Shown(g)) {
    Open(g, call.position, kFourBandOpener);
    const int16_t roll = PhraseRoll(g);
    if (call.coverManNamed) {
      // The swap starts from the man who fielded the ball: second baseman 4 gives shortstop 6, in
      // step with "FC 4-6". It has to follow Open, whose line is about the first of the two.
      s.FielderPosition[0] = OtherMiddleInfielder(s.FielderPosition[0]);
      // A new position needs its name loaded, and before SayBand speaks a line with {F}.
      LoadFielderName(g);
    }
    SayBand(g, call.bands, roll);
    // Both middle infielders' tables end their last band but one at 95, so 96 to 99 is exactly the
    // band with {R1}; a roll of 95 leaves the length alone. Whoever moves that bound in either
    // table must move kTakenOutFrom too.
    if (call.coverManNamed && roll >= kTakenOutFrom)
      s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.RunnerNameFirst).size());
  }
  Code(g, call.code);
}

// ---- Forces at the plate.
constexpr GLines kForceAtPlate = {{{"HE'LL GO TO THE PLATE"}, {"OUT AT THE PLATE"}}};

// The throw home has one fixed wording, so no phrase roll is made here for it after the opener.
void TellForceAtHome(Game& g, int16_t position, const char* code) {
  if (Shown(g)) {
    Open(g, position, kSixBandOpener);
    SayLines(g, kForceAtPlate);
  }
  Code(g, code);
}

constexpr std::array<GBand, 4> kPitcherForceAtSecond = {{
    {24, {{{"HE THROWS TO SECOND FOR THE FORCE"}}}},
    {49, {{{"HE GUNS IT TO SECOND FOR THE FORCE"}}}},
    {69, {{{"HE FIRES TO SECOND FOR THE FORCE"}}}},
    {99, {{{"HE'S UP WITH IT AND THROWS HIM OUT AT SECOND"}}}},
}};
// The bounds equal those of the force at second, so a roll picks the matching phrase in both
// tables: 30 is "GUNS IT" either way.
constexpr std::array<GBand, 4> kPitcherForceAtHome = {{
    {24, {{{"HE THROWS HOME FOR THE FORCE"}}}},
    {49, {{{"HE GUNS IT HOME FOR THE FORCE"}}}},
    {69, {{{"HE FIRES TO THE PLATE FOR THE FORCE"}}}},
    {99, {{{"HE'S UP WITH IT AND THROWS HIM OUT AT HOME"}}}},
}};

// The base is not fixed here. The table of throws and the code each carry it, so a caller must
// pass two that belong to the same base.
void TellPitcherForce(Game& g, std::span<const GBand> throws, const char* code) {
  if (Shown(g)) {
    Open(g, kPitcher, kSixBandOpener);
    RollAndSay(g, throws);
  }
  Code(g, code);
}

}  // namespace

// Two wordings of the pivot are handed over: the first names nobody, the second names the man at
// second through {F}. The code gives only the ends of the play, 6 and 3, and leaves out the pivot
// man.
void NarrateRoutineGrounderToShortDoublePlay(Game& g) {
  TellMiddleDoublePlay(g, {kShortstop,
                           kFiveBandOpener,
                           "DP 6-3",
                           true,
                           60,
                           {{{"HE GLOVES IT"}, {"THROWS TO SECOND - OUT"}, {"TO FIRST..."}}},
                           {{{"HE SHOVELS IT TO {F} FOR ONE"}, {"THE RELAY TO FIRST"}}},
                           kShortClosing});
}

void NarrateRoutineGrounderToSecondDoublePlay(Game& g) {
  TellMiddleDoublePlay(g, {kSecondBaseman,
                           kFiveBandOpener,
                           "DP 4-3",
                           true,
                           60,
                           {{{"HE GLOVES IT"}, {"THROWS TO SECOND, OUT"}, {"TO FIRST"}}},
                           {{{"HE FLIPS TO {F} FOR ONE"}, {"THE RELAY TO FIRST"}}},
                           kSecondClosing});
}

void NarrateRoutineGrounderToThirdDoublePlay(Game& g) {
  TellDoublePlay(g, {kThirdBaseman, kFourBandOpener, kThirdBasemanDoublePlayThrows, kThirdClosing, "DP 543",
                     DoublePlayEnd::EndsInning});
}

// The first baseman starts and finishes the play, hence a 3 at each end of the code with the
// second baseman's 4 between them.
void NarrateRoutineGrounderToFirstDoublePlay(Game& g) {
  TellDoublePlay(g, {kFirstBaseman, kFourBandOpener, kFirstThrows, kFirstClosing, "DP 343", DoublePlayEnd::EndsInning});
}

void NarrateRoutineGrounderToSecondForceOnly(Game& g) {
  TellForceOnly(g, {kSecondBaseman, true, kSecondForceOnly, "FC 4-6"});
}
// False keeps the third baseman as the fielder named, which the off-line throw in kThirdForceOnly
// relies on. True would ask OtherMiddleInfielder about a man who is not a middle infielder.
void NarrateRoutineGrounderToThirdForceOnly(Game& g) {
  TellForceOnly(g, {kThirdBaseman, false, kThirdForceOnly, "FC 5-4"});
}
void NarrateRoutineGrounderToShortForceOnly(Game& g) {
  TellForceOnly(g, {kShortstop, true, kShortForceOnly, "FC 6-4"});
}
void NarrateRoutineGrounderToFirstForceOnly(Game& g) {
  TellForceOnly(g, {kFirstBaseman, false, kFirstForceOnly, "FC 3-4"});
}

// Position and code are passed separately and must agree: in these four calls the digit before the
// dash is the fielder, the 2 after it the catcher.
void NarrateRoutineGrounderToSecondForceAtHome(Game& g) { TellForceAtHome(g, kSecondBaseman, "FC 4-2"); }
void NarrateRoutineGrounderToThirdForceAtHome(Game& g) { TellForceAtHome(g, kThirdBaseman, "FC 5-2"); }
void NarrateRoutineGrounderToShortForceAtHome(Game& g) { TellForceAtHome(g, kShortstop, "FC 6-2"); }
void NarrateRoutineGrounderToFirstForceAtHome(Game& g) { TellForceAtHome(g, kFirstBaseman, "FC 3-2"); }

void NarrateRoutineGrounderToPitcherForceAtSecond(Game& g) { TellPitcherForce(g, kPitcherForceAtSecond, "FO 1-4"); }
void NarrateRoutineGrounderToPitcherForceAtHome(Game& g) { TellPitcherForce(g, kPitcherForceAtHome, "FO 1-2"); }

}  // namespace tvr
