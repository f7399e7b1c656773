// Slow rollers, choppers and bunts that end in an out, a force or a play at
// the plate, as the announcer tells them. Each call writes its opener and
// fielding lines in a shown game, its score-sheet code in every mode, and
// its out line (shown games only) by its rule. The rolls that decide a code
// (the first baseman's call, the calls with a runner on first) are drawn in
// quick play too, from the wording stream like every other.

#include <string>
#include <string_view>

#include "common/formats/game_side.h"
#include "game/announcer/fly_narration.h"
#include "game/announcer/narration.h"
#include "game/announcer/out_call_lines.h"
#include "game/announcer/out_line.h"
#include "game/engine/score_sheet.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

using out_calls::CallBand;
using out_calls::CallBands;
using out_calls::CallLines;
using out_calls::SayBandOfRoll;
using out_calls::SayLines;

// Tells slow rollers from constant tables of phrases that a few shared routines walk through. A
// public call picks its routine and the record or tables of the fielder; the routine opens the
// play, which also loads the batter's and fielder's names for the lines that follow, then speaks
// the fielding lines, writes the code and, in some calls, applies an out-line rule. A band can
// carry a mark that its lines already told the out, and that mark travels to the rule. The order
// of the draws matters, as all wording comes from one stream: the opener's roll is first, the
// fielding roll second.
constexpr int16_t kPitcher = 1;
constexpr int16_t kCatcher = 2;
constexpr int16_t kFirstBaseman = 3;
constexpr int16_t kSecondBaseman = 4;
constexpr int16_t kThirdBaseman = 5;
constexpr int16_t kShortstop = 6;

// The chart shown when the die decides whether the first baseman goes to the bag himself or tosses
// to the pitcher.
constexpr int16_t kFirstBaseChoiceChart = 49;

// There is no quick-play check here, and callers must not put one around it: the score sheet needs
// the code in both modes.
void Code(Game& g, const char* code) { RecordScoreSheetCode(g, code, 0); }

// ---- Out-line rules; a slow roller's out line is spoken in a shown game
// only.
void UnlessTold(Game& g, bool told) {
  // With two outs the line comes even if the fielding lines told the out; with fewer it comes only
  // if they did not. So told with one out is silent, told with two outs is announced, and not told
  // is announced at any count.
  if (!IsQuickPlay(g) && (g.state.Outs == 2 || !told)) AnnounceOut(g);
}
void TwoOutsOnly(Game& g) {
  // For calls whose fielding lines state the out themselves, so that a further line is wanted only
  // when there are two outs.
  if (!IsQuickPlay(g) && g.state.Outs == 2) AnnounceOut(g);
}
void TwoOutsUnlessTold(Game& g, bool told) {
  // The narrowest of the three rules: both conditions must hold, so with fewer than two outs
  // nothing is added even when the lines stopped at the throw.
  if (!IsQuickPlay(g) && g.state.Outs == 2 && !told) AnnounceOut(g);
}

// The opener of a shown game: its roll, the batter, the fielder, the line.
void Open(Game& g, int16_t position, CallBands openers) {
  // Quick play leaves before the roll, so it draws one roll fewer here than a shown game, and it
  // loads no names either. Code that runs after this in quick play must not count on them.
  if (IsQuickPlay(g)) return;
  const int16_t roll = PhraseRoll(g);
  LoadBatterName(g);
  // The fielder has to be loaded before the line is spoken, because some openers name him, as in
  // "SLOW ROLLER TO {F}", and the fielding lines go on using the same name.
  LoadFielder(g, position);
  // The tables list their bands by rising upper limit and end at 99, so each roll from 0 to 99
  // finds a line. With the first base openers, roll 4 is the dribbler and roll 5 already the
  // chopper.
  SayLines(g, out_calls::BandOf(openers, roll).lines);
}

// ---- Bases empty or two outs.

constexpr CallBand kFirstOpeners[] = {
    {4, {{{"{B} DRIBBLES ONE DOWN TO FIRST"}}}},
    {9, {{{"CHOPPED TO FIRST"}}}},
    {19, {{{"HIGH CHOPPER , FIRST BASE"}}}},
    {24, {{{"HIGH CHOP OFF THE PLATE"}}}},
    {39, {{{"SLOW ROLLER TO FIRST"}}}},
    {54, {{{"HIT SLOWLY TO FIRST"}}}},
    {59, {{{"A SWINGING BUNT"}}}},
    {64, {{{"{B} BUNTS"}}}},
    {74, {{{"HIGH BOUNCER TO FIRST"}}}},
    {79, {{{"A LITTLE SQUIBBER UP THE FIRST BASE LINE"}}}},
    {84, {{{"FISTED ON THE GROUND TO FIRST"}}}},
    {89, {{{"A LITTLE TAPPER UP THE LINE"}}}},
    {99, {{{"GROUNDED WEAKLY TO FIRST"}}}},
};
// The first baseman takes it to the bag himself (die 4 to 9).
constexpr CallBand kFirstUnassisted[] = {
    {19, {{{"CHARGED BY {F}"}, {"HE'LL GO TO THE BAG HIMSELF"}}}},
    {39, {{{"{F} CHARGES IT - GLOVES IT"}, {"AND HE'LL TAKE IT TO FIRST HIMSELF"}}}},
    {59, {{{"{F} PICKS IT UP"}, {"HE RACES TO THE BAG"}}}},
    {79, {{{"{F} WILL PLAY IT"}, {"HE RACES TO THE BAG"}}}},
    {99, {{{"{F} FIELDS AND TAGS {B}"}}}, true},
};
// The pitcher covers first (die 0 to 3).
constexpr CallBand kFirstPitcherCovers[] = {
    {49, {{{"{F} WAITS FOR IT"}, {"HE TOSSES TO {F}", kPitcher}}}},
    {99, {{{"{F} IS UP WITH IT"}, {"HE TOSSES TO {F}", kPitcher}}}, true},
};

// Everything that differs between two bases-empty calls. The code is fixed for the fielder, so the
// rolls here change only the wording and whether an out line is still needed.
struct BasesEmptyCall {
  int16_t position;
  CallBands openers;
  CallBands fielding;
  const char* code;
};

constexpr CallBand kSecondOpeners[] = {
    {4, {{{"HIGH CHOP OFF THE PLATE"}}}},    {9, {{{"CHOPPED TO SECOND"}}}},
    {19, {{{"HIGH CHOPPER - RIGHT SIDE"}}}}, {24, {{{"{B} DRIBBLES ONE DOWN TO SECOND"}}}},
    {39, {{{"SLOW ROLLER TO SECOND"}}}},     {44, {{{"FISTED ON THE GROUND TO SECOND"}}}},
    {54, {{{"HIT SLOWLY TO SECOND"}}}},      {59, {{{"A SWINGING BUNT"}}}},
    {69, {{{"HIGH BOUNCER TO SECOND"}}}},    {74, {{{"A LITTLE SQUIBBER"}}}},
    {84, {{{"A LITTLE TAPPER TO SECOND"}}}}, {89, {{{"CHECK SWING, SLOW ROLLER TO SECOND"}}}},
    {99, {{{"GROUNDED WEAKLY TO SECOND"}}}},
};
// The mark at the end of a band says that its lines told the out. Roll 10 ends with "HE GETS HIM"
// and is marked; roll 30 stops at "GOES TO FIRST" and is not, so the out line has to finish the
// play. In the last band the second name is the first baseman's, given by the position beside the
// line.
constexpr CallBand kSecondFielding[] = {
    {12, {{{"CHARGED BY {F}"}, {"HE GETS HIM"}}}, true},
    {24, {{{"BAREHANDED PICK-UP BY {F}"}, {"HE SNAPS IT OVER TO FIRST - IN TIME TO GET {B}"}}}, true},
    {37, {{{"{F} PICKS IT UP"}, {"GOES TO FIRST"}}}},
    {49, {{{"{F} WILL PLAY IT"}, {"HE THROWS HIM OUT"}}}, true},
    {62, {{{"{F} IS UP WITH IT"}, {"HE QUICKLY THROWS TO FIRST"}}}},
    {74, {{{"{F} CHARGES IT - GLOVES"}, {"HIS OFF BALANCE THROW TO FIRST"}}}},
    {89, {{{"{F} WAITS FOR IT"}, {"FIRES TO FIRST"}}}},
    {98, {{{"{F} FIELDS AND GUNS IT TO FIRST"}}}},
    {99, {{{"{F} CHARGES, HIS THROW IS WIDE"}, {"{F} STAYS ON THE BAG!", kFirstBaseman}}}, true},
};

constexpr CallBand kThirdOpeners[] = {
    {4, {{{"HIGH CHOP OFF THE PLATE"}}}},
    {9, {{{"CHOPPED TO THIRD"}}}},
    {19, {{{"HIGH CHOPPER TOWARDS THIRD"}}}},
    {24, {{{"{B} DRIBBLES ONE DOWN TO THIRD"}}}},
    {39, {{{"SLOW ROLLER TO THIRD"}}}},
    {44, {{{"FISTED ON THE GROUND TOWARDS THIRD"}}}},
    {54, {{{"HIT SLOWLY TO THIRD"}}}},
    {59, {{{"A SWINGING BUNT"}}}},
    {64, {{{"{B} BUNTS"}}}},
    {74, {{{"HIGH BOUNCER TO THIRD"}}}},
    {79, {{{"A LITTLE SQUIBBER UP THE THIRD BASE LINE"}}}},
    {89, {{{"A LITTLE TAPPER TO THIRD"}}}},
    {94, {{{"HALF SWING, SLOW ROLLER TO THIRD"}}}},
    {99, {{{"GROUNDED WEAKLY TO THIRD"}}}},
};
// The last two bands are one roll wide each, so the rescued bad throws come up on 98 and 99 only.
// Both name the first baseman in their second line and count as told.
constexpr CallBand kThirdFielding[] = {
    {11, {{{"CHARGED BY {F}"}, {"HE GETS HIM"}}}, true},
    // Two blanks before the name.
    {24, {{{"BAREHANDED PICK-UP BY  {F}"}, {"HE SNAPS IT OVER TO FIRST - IN TIME!"}}}, true},
    {37, {{{"{F} PICKS IT UP"}, {"AND HE THROWS HIM OUT"}}}, true},
    {49, {{{"{F} WILL PLAY IT"}, {"HE QUICKLY THROWS OVER TO FIRST"}}}, true},
    {59, {{{"{F} IS UP WITH IT"}, {"HE FIRES TO FIRST"}}}},
    {74, {{{"{F} WAITS"}, {"HE RIFLES IT TO FIRST"}}}},
    {86, {{{"{F} FIELDS AND GUNS IT TO FIRST"}}}},
    {97, {{{"{F} CHARGES IT - GLOVES IT"}, {"HE MAKES AN OFF BALANCE THROW TO FIRST"}}}},
    {98, {{{"{F} CHARGES IT - HIGH THROW!"}, {"{F} BRINGS IT DOWN!", kFirstBaseman}}}, true},
    {99, {{{"{F} BAREHANDS - THE THROW'S WIDE!"}, {"{F} MAKES THE STRETCH!", kFirstBaseman}}}, true},
};

constexpr CallBand kShortOpeners[] = {
    {4, {{{"CHOPPED OFF THE PLATE"}}}},          {9, {{{"CHOPPED TOWARDS SHORT"}}}},
    {19, {{{"HIGH CHOPPER - LEFT SIDE"}}}},      {24, {{{"FISTED ON THE GROUND TO SHORT"}}}},
    {39, {{{"SLOW ROLLER TO SHORT"}}}},          {44, {{{"{B} DRIBBLES ONE TOWARDS SHORT"}}}},
    {54, {{{"HIT SLOWLY TO SHORT"}}}},           {59, {{{"A SWINGING BUNT"}}}},
    {74, {{{"HIGH BOUNCER TO SHORT"}}}},         {79, {{{"A LITTLE SQUIBBER TOWARDS SHORT"}}}},
    {84, {{{"CHECK SWING, SLOW GROUND BALL"}}}}, {89, {{{"A LITTLE TAPPER TO SHORT"}}}},
    {99, {{{"GROUNDED WEAKLY TOWARDS SHORT"}}}},
};
// Rolls 50 to 62 name the first baseman as the one thrown to, but the lines end before the catch,
// so the band is left unmarked and the out line follows.
constexpr CallBand kShortFielding[] = {
    {12, {{{"CHARGED BY {F}"}, {"HE GETS HIM"}}}, true},
    {24, {{{"BAREHANDED PICK-UP BY {F}"}, {"HE SNAPS IT OVER TO FIRST - IN TIME TO GET {B} BY A STEP"}}}, true},
    {36, {{{"{F} PLAYS IT"}, {"HE THROWS HIM OUT"}}}, true},
    {49, {{{"{F} CHARGES IT - GLOVES IT"}, {"HIS OFF-BALANCE THROW"}}}, true},
    {62, {{{"{F} PICKS IT UP"}, {"HE QUICKLY THROWS TO {F}", kFirstBaseman}}}},
    {74, {{{"{F} IS UP WITH IT"}, {"HE FIRES TO FIRST"}}}},
    {84, {{{"{F} WAITS FOR IT"}, {"THE THROW TO FIRST"}}}},
    {89, {{{"{F} WAITS"}, {"SIDE-ARMS IT TO FIRST"}}}},
    {98, {{{"{F} FIELDS AND GUNS IT TO FIRST"}}}},
    {99, {{{"{F} CHARGES , HIS THROW IS LOW!"}, {"{F} SCOOPS IT ON ONE HOP!", kFirstBaseman}}}, true},
};

constexpr CallBand kCatcherOpeners[] = {
    {29, {{{"HIGH CHOPPER IN FRONT OF THE PLATE"}}}},
    {59, {{{"IT'S BUNTED UP THE THIRD BASELINE"}}}},
    {89, {{{"BUNTED UP THE FIRST BASELINE"}}}},
    {94, {{{"A LITTLE EXCUSE ME ROLLER IN FRONT OF THE PLATE"}}}},
    {99, {{{"{B} BUNTS"}}}},
};
// Four even quarters. Below 50 the lines tell the out and are marked; from 50 on they end with the
// throw and leave the out to the out line.
constexpr CallBand kCatcherFielding[] = {
    {24, {{{"GRABBED BY {F}"}, {"HE GETS HIM"}}}, true},
    {49, {{{"{F} WILL PLAY IT"}, {"HE THROWS HIM OUT"}}}, true},
    {74, {{{"{F} PICKS IT UP"}, {"HE FIRES TO FIRST"}}}},
    {99, {{{"{F} FIELDS AND GUNS IT TO FIRST"}}}},
};

// The middle two openers name the pitcher himself, which works because the opener loads the
// fielder before it speaks.
constexpr CallBand kPitcherOpeners[] = {
    {29, {{{"HIGH CHOPPER IN FRONT OF THE PLATE"}}}},
    {59, {{{"SLOW ROLLER TO {F}"}}}},
    {89, {{{"HIT SLOWLY TO {F}"}}}},
    {94, {{{"A LITTLE SWINGING BUNT IN FRONT OF THE MOUND"}}}},
    {99, {{{"{B} BUNTS"}}}},
};
constexpr CallBand kPitcherFielding[] = {
    {24, {{{"{F} IS OFF THE MOUND AND MAKES A BARE HANDED PICK-UP"}, {"HE GETS HIM"}}}, true},
    {49, {{{"{F} PLAYS IT"}, {"HE THROWS HIM OUT"}}}, true},
    {74, {{{"{F} IS UP WITH IT"}, {"HE FIRES TO FIRST"}}}},
    {99, {{{"{F} FIELDS AND GUNS IT TO FIRST"}}}},
};

// The code is the fielder's number followed by 3 for the first baseman's putout. The first baseman
// has no record here: his call needs the die and a chart to settle who makes the out, and its code
// changes with the answer.
constexpr BasesEmptyCall kSecondBasesEmpty = {kSecondBaseman, kSecondOpeners, kSecondFielding, "GO 4-3"};
constexpr BasesEmptyCall kThirdBasesEmpty = {kThirdBaseman, kThirdOpeners, kThirdFielding, "GO 5-3"};
constexpr BasesEmptyCall kShortBasesEmpty = {kShortstop, kShortOpeners, kShortFielding, "GO 6-3"};
constexpr BasesEmptyCall kCatcherBasesEmpty = {kCatcher, kCatcherOpeners, kCatcherFielding, "GO 2-3"};
constexpr BasesEmptyCall kPitcherBasesEmpty = {kPitcher, kPitcherOpeners, kPitcherFielding, "GO 1-3"};

void NarrateBasesEmpty(Game& g, const BasesEmptyCall& call) {
  Open(g, call.position, call.openers);
  // In quick play this stays false, which does no harm: the out-line rule tests for quick play
  // itself before it looks at the value.
  bool told = false;
  if (!IsQuickPlay(g)) told = SayBandOfRoll(g, call.fielding).tellsOut;
  Code(g, call.code);
  UnlessTold(g, told);
}

// ---- Runners on base: the short openers.

constexpr CallBand kSecondShortOpeners[] = {
    {29, {{{"HIGH CHOPPER"}}}},    {59, {{{"SLOW ROLLER TO SECOND"}}}}, {89, {{{"HIT SLOWLY TO SECOND"}}}},
    {94, {{{"A SWINGING BUNT"}}}}, {99, {{{"A SWINGING BUNT"}}}},
};
// The second baseman's call with the runner on second alone names him
// (two blanks before the name in the slow roller).
constexpr CallBand kSecondRunnerToThirdOpeners[] = {
    {29, {{{"HIGH CHOPPER"}}}},    {59, {{{"SLOW ROLLER TO  {F}"}}}}, {89, {{{"HIT SLOWLY TO {F}"}}}},
    {94, {{{"A SWINGING BUNT"}}}}, {99, {{{"A SWINGING BUNT"}}}},
};
// The last two bands read the same for the shortstop, as for the second baseman and the catcher;
// the first baseman, the third baseman and the pitcher have "{B} BUNTS" on 95 to 99.
constexpr CallBand kShortShortOpeners[] = {
    {29, {{{"HIGH CHOPPER"}}}},    {59, {{{"SLOW ROLLER TO SHORT"}}}}, {89, {{{"HIT SLOWLY TO SHORT"}}}},
    {94, {{{"A SWINGING BUNT"}}}}, {99, {{{"A SWINGING BUNT"}}}},
};
constexpr CallBand kThirdShortOpeners[] = {
    {29, {{{"HIGH CHOPPER"}}}},        {59, {{{"SLOW ROLLER TO THIRD"}}}},
    {89, {{{"HIT SLOWLY TO THIRD"}}}}, {94, {{{"A SWINGING BUNT"}}}},
    {99, {{{"{B} BUNTS"}}}},
};
constexpr CallBand kFirstShortOpeners[] = {
    {29, {{{"HIGH CHOPPER"}}}},        {59, {{{"SLOW ROLLER TO FIRST"}}}},
    {89, {{{"HIT SLOWLY TO FIRST"}}}}, {94, {{{"A SWINGING BUNT"}}}},
    {99, {{{"{B} BUNTS"}}}},
};
constexpr CallBand kCatcherShortOpeners[] = {
    {29, {{{"HIGH CHOPPER IN FRONT OF THE PLATE"}}}},
    {59, {{{"SLOW ROLLER UP THE THIRD BASELINE"}}}},
    {89, {{{"HIT SLOWLY UP THE FIRST BASELINE"}}}},
    {94, {{{"A SWINGING BUNT"}}}},
    {99, {{{"A SWINGING BUNT"}}}},
};
constexpr CallBand kPitcherShortOpeners[] = {
    {29, {{{"HIGH CHOPPER"}}}},    {59, {{{"SLOW ROLLER TO {F}"}}}}, {89, {{{"HIT SLOWLY TO {F}"}}}},
    {94, {{{"A SWINGING BUNT"}}}}, {99, {{{"{B} BUNTS"}}}},
};

// ---- The out at first and the force at second.

constexpr CallBand kOutAtFirstRunnerOnFirst[] = {
    {49, {{{"CHARGED BY {F}"}, {"HIS ONLY PLAY IS AT FIRST"}, {"{B} IS OUT"}}}},
    {99, {{{"{F} IS UP WITH IT"}, {"{1} WILL MOVE UP"}, {"HE GETS THE OUT AT FIRST"}}}},
};
// Matches the table for a runner on first except for the name in the upper half: {2} is the runner
// who moves up from second, so the two tables cannot be swapped.
constexpr CallBand kOutAtFirstRunnerOnSecond[] = {
    {49, {{{"CHARGED BY {F}"}, {"HIS ONLY PLAY IS AT FIRST"}, {"{B} IS OUT"}}}},
    {99, {{{"{F} IS UP WITH IT"}, {"{2} WILL MOVE UP"}, {"HE GETS THE OUT AT FIRST"}}}},
};
constexpr CallBand kCatcherOutAtFirstRunnerOnSecond[] = {
    {49, {{{"GRABBED BY {F}"}, {"HIS ONLY PLAY IS AT FIRST"}, {"{B} IS OUT"}}}},
    {99, {{{"{F} IS UP WITH IT"}, {"{2} WILL MOVE UP"}, {"HE GETS THE OUT AT FIRST"}}}},
};
// With runners on first and second the shortstop's force is the same play:
// the runner from first out at second, the runner from second on to third
// and the batter on first, as the play routine moves them.
constexpr CallBand kForceAtSecond[] = {
    {49, {{{"{F} WILL PLAY IT"}, {"HE GOES TO SECOND"}, {"THEY GET THE FORCE!"}, {"{B} IS ON AT FIRST"}}}},
    {99, {{{"{F} FIELDS AND THROWS TO SECOND"}, {"{1} IS OUT AT SECOND"}, {"{B} IS ON WITH A FIELDERS CHOICE"}}}},
};

constexpr CallBand kCatcherRunnerOnFirstAlone[] = {
    {49, {{{"{F} WILL PLAY IT"}, {"HE GOES TO FIRST"}, {"THEY GET HIM!"}, {"{1} GOES TO SECOND"}}}},
    {99, {{{"{F} FIELDS AND THROWS TO FIRST"}, {"{B} IS OUT AT FIRST"}, {"{1} GOES TO SECOND"}}}},
};
// With two runners on, the upper half speaks of the runners together and names neither; the table
// above is for the runner on first alone and tells him going to second.
constexpr CallBand kCatcherRunnersOnFirstAndSecond[] = {
    {49, {{{"GRABBED BY {F}"}, {"HIS ONLY PLAY IS AT FIRST"}, {"{B} IS OUT"}}}},
    {99, {{{"{F} IS UP WITH IT"}, {"RUNNERS WILL MOVE UP"}, {"HE GETS THE OUT AT FIRST"}}}},
};

constexpr CallBand kPitcherRunnersFielding[] = {
    {24, {{{"CHARGED BY {F}"}, {"HE GETS HIM"}}}, true},
    {49, {{{"{F} WILL PLAY IT"}, {"HE THROWS HIM OUT"}}}, true},
    {74, {{{"{F} IS UP WITH IT"}, {"HE FIRES TO FIRST"}}}},
    {99, {{{"{F} FIELDS AND GUNS IT TO FIRST"}}}},
};
// No band carries the told mark, because the force at home applies no out-line rule that could
// read it.
constexpr CallBand kPitcherForceAtHome[] = {
    {24, {{{"CHARGED BY {F}"}, {"HE FIRES HOME AND GETS HIM"}}}},
    {49, {{{"{F} PLAYS IT"}, {"HE THROWS HIM OUT AT THE PLATE"}}}},
    {74, {{{"{F} IS UP WITH IT"}, {"HE FIRES TO HOME FOR THE FORCE"}}}},
    {99, {{{"{F} FIELDS AND GUNS IT TO HOME"}}}},
};
// The runners' line of the pitcher's call by base state; it tells the out.
constexpr const char* kPitcherRunnersLine[8] = {
    /* 0 */ nullptr,
    /* 1 */ "{1} GOES TO SECOND",
    /* 2 */ "{2} GOES TO THIRD",
    /* 3 */ nullptr,
    /* 4 */ "{1} GOES TO SECOND",
    /* 5 */ "RUNNERS MOVE UP",
    /* 6 */ nullptr,
    /* 7 */ nullptr,
};

constexpr CallBand kCatcherRunScoresOpeners[] = {
    {29, {{{"HIGH CHOPPER IN FRONT OF THE PLATE"}}}},
    {59, {{{"BUNTED UP THE THIRD BASELINE"}}}},
    {89, {{{"BUNTED UP THE FIRST BASELINE"}}}},
    {94, {{{"A SWINGING BUNT"}}}},
    {99, {{{"{B} BUNTS"}}}},
};
// The runner from third scores in each band, so the mark concerns only the batter's out at first:
// set below 50, where the lines tell it, and clear from 50 on, where they end with the throw.
constexpr CallBand kCatcherRunScoresFielding[] = {
    {24, {{{"GRABBED BY {F}"}, {"HE GETS HIM"}, {"{3} SCORES"}}}, true},
    {49, {{{"{F} WILL PLAY IT"}, {"HE THROWS HIM OUT"}, {"{3} SCORES"}}}, true},
    {74, {{{"{F} IS UP WITH IT"}, {"HE FIRES TO FIRST"}, {"{3} SCORES"}}}},
    {99, {{{"{F} FIELDS AND GUNS IT TO FIRST"}, {"{3} SCORES"}}}},
};

// ---- The four infielders' calls with runners on.

struct InfielderCalls {
  // The records below are filled by position, with no field names, so a field moved or added here
  // must be moved or added at the same place in all four. Several neighbours share a type, and a
  // swap of two codes would still compile.
  int16_t position;
  CallBands shortOpeners;
  // Used when the runner is on second alone. It is a field of its own for the second baseman,
  // whose set names him; the other three records repeat their short openers.
  CallBands runnerToThirdOpeners;
  // With the hit and run on: the single line that replaces the fielding
  // roll (the second baseman's), or none.
  const char* hitAndRunLine;
  const char* forceLetters;  // the runner's speeds that make it the force
  const char* outAtFirst;    // the code of the out at first
  // Written instead of outAtFirst when the runner from first is the one put out. The batter is
  // then on base, hence the FC codes in the records.
  const char* forceAtSecond;
  // A runner on third: holds, out at the plate, safe there, scores.
  CallLines holds, outAtPlate, safeAtPlate, runScores;
  // Each of these four codes belongs to the lines of the same name above. The codes for holds and
  // runScores can differ: the first baseman takes it to the bag himself in one and goes to the
  // pitcher in the other, so he has "GO 3U" and "GO 3-1".
  const char* holdsCode;
  const char* outAtPlateCode;
  const char* safeAtPlateCode;
  const char* runScoresCode;
};

// With "C" as the force letters, a runner of speed B who would be forced on a ball to second or
// short is not forced on one to first. The null line means that a hit and run uses the ordinary
// lines of the out at first.
constexpr InfielderCalls kFirstCalls = {
    kFirstBaseman,
    kFirstShortOpeners,
    kFirstShortOpeners,
    nullptr,
    "C",
    "GO 3-1",
    "FC 3-4",
    {{{"{F} IS UP WITH IT"}, {"{3} IS HOLDING AT THIRD"}, {"{F} TAKES IT TO THE BAG"}}},
    {{{"CHARGED BY {F}"}, {"{3} IS COMING HOME"}, {"THE THROW IS THERE"}, {"HE'S OUT AT THE PLATE!"}}},
    {{{"FIELDED BY {F}"}, {"THERE'S A PLAY AT THE PLATE!"}, {"{3} IS SAFE!"}, {"{B} IS ON WITH A FIELDERS CHOICE"}}},
    {{{"{F} IS UP WITH IT"}, {"{3} IS COMING HOME"}, {"HE GOES TO {F} AT FIRST", kPitcher}, {"HE TOOK THE SURE OUT"}}},
    "GO 3U",
    "GO 3-2",
    "FC 3-2",
    "GO 3-1",
};
// The only record with a hit-and-run line. The codes for holds and for the run are the same, since
// both plays end with his throw to first; only the lines and the score tell them apart.
constexpr InfielderCalls kSecondCalls = {
    kSecondBaseman,
    kSecondShortOpeners,
    kSecondRunnerToThirdOpeners,
    "CHARGED BY {F} - HE HAS TO GO TO FIRST FOR THE OUT THERE",
    "BC",
    "GO 4-3",
    "FC 4-6",
    {{{"{F} IS UP WITH IT"}, {"{3} IS HOLDING AT THIRD"}, {"{F} FIELDS AND THROWS IT TO FIRST"}}},
    {{{"CHARGED BY {F}"}, {"{3} IS COMING HOME"}, {"THE THROW IS THERE!"}, {"HE'S OUT AT THE PLATE!"}}},
    {{{"FIELDED BY {F}"},
      {"THERE'S A PLAY AT THE PLATE!"},
      {"{3} IS SAFE AT THE PLATE!"},
      {"{B} IS ON WITH A FIELDERS CHOICE"}}},
    {{{"{F} IS UP WITH IT"}, {"{3} IS COMING HOME"}, {"{F} FIELDS AND THROWS IT TO FIRST"}, {"HE TOOK THE SURE OUT"}}},
    "GO 4-3",
    "GO 4-2",
    "FC 4-2",
    "GO 4-3",
};
constexpr InfielderCalls kThirdCalls = {
    kThirdBaseman,
    kThirdShortOpeners,
    kThirdShortOpeners,
    nullptr,
    "C",
    "GO 5-3",
    "FC 5-4",
    {{{"{F} IS UP WITH IT"}, {"{3} IS HOLDING AT THIRD"}, {"{F} FIELDS AND THROWS IT TO FIRST"}}},
    {{{"CHARGED BY {F}"}, {"{3} IS COMING HOME"}, {"THE THROW IS THERE!"}, {"HE'S OUT AT THE PLATE!"}}},
    {{{"FIELDED BY {F}"}, {"THERE'S A PLAY AT THE PLATE!"}, {"{3} IS SAFE!"}, {"{B} IS ON WITH A FIELDERS CHOICE"}}},
    {{{"{F} IS UP WITH IT"}, {"{3} IS COMING HOME"}, {"{F} FIELDS AND THROWS IT TO FIRST"}, {"HE TOOK THE SURE OUT"}}},
    "GO 5-3",
    "GO 5-2",
    "FC 5-2",
    "GO 5-3",
};
// The force letters "BC" match the second baseman's, so the two middle infielders get the force
// for the same runners.
constexpr InfielderCalls kShortCalls = {
    kShortstop,
    kShortShortOpeners,
    kShortShortOpeners,
    nullptr,
    "BC",
    "GO 6-3",
    "FC 6-4",
    {{{"{F} IS UP WITH IT"}, {"{3} IS HOLDING AT THIRD"}, {"{F} FIELDS AND THROWS IT TO FIRST"}}},
    {{{"CHARGED BY {F}"}, {"{3} IS COMING HOME"}, {"THE THROW IS THERE"}, {"HE'S OUT AT THE PLATE!"}}},
    {{{"FIELDED BY {F}"}, {"THERE'S A PLAY AT THE PLATE!"}, {"{3} IS SAFE!"}, {"{B} IS ON WITH A FIELDERS CHOICE"}}},
    {{{"{F} IS UP WITH IT"}, {"{3} IS COMING HOME"}, {"{F} FIELDS AND THROWS IT TO FIRST"}, {"HE TOOK THE SURE OUT"}}},
    "GO 6-3",
    "GO 6-2",
    "FC 6-2",
    "GO 6-3",
};

// The runner on second alone moves up while the batter is out at first.
void NarrateRunnerToThird(Game& g, const InfielderCalls& f) {
  Open(g, f.position, f.runnerToThirdOpeners);
  // Both bands end in the same out, so the code does not depend on this roll and quick play can
  // leave it undrawn.
  if (!IsQuickPlay(g)) SayBandOfRoll(g, kOutAtFirstRunnerOnSecond);
  Code(g, f.outAtFirst);
  TwoOutsOnly(g);
}

bool SpeedForces(int16_t speed, const char* letters) {
  // The speed is held as a character code: 'B' is found in "BC" but not in "C". Zero means no
  // force whatever the letters are.
  return speed != 0 && std::string_view(letters).find(static_cast<char>(speed)) != std::string_view::npos;
}

// A runner on first: the force at second or the out at first. The play
// routine's decision, when it made one, is the play told.
void NarrateRunnerOnFirst(Game& g, const InfielderCalls& f) {
  GameState& s = g.state;
  Open(g, f.position, f.shortOpeners);
  // Stays false through the whole hit-and-run branch: with that play on, the call is the out at
  // first, whatever the runner's speed or the play routine's decision.
  bool force = false;
  if (s.HitAndRunOn == 1) {
    if (f.hitAndRunLine != nullptr) {
      // The fixed line needs no roll, so the second baseman's hit and run draws one roll fewer
      // than the other infielders' do.
      SayLines(g, {{{f.hitAndRunLine}}});
    } else {
      // There is no quick-play check around this, unlike in the call with a runner on second, so
      // the roll is drawn in both modes.
      SayBandOfRoll(g, kOutAtFirstRunnerOnFirst);
    }
  } else {
    // Drawn before the play is settled and in both modes. It picks only the wording; the force
    // comes from the decision or the speed, never from the roll.
    const int16_t roll = PhraseRoll(g);
    // Zero means that no decision was made, and the runner's speed letter then settles it.
    // Otherwise 2 is the force and any other value the out at first. Taking the decision first
    // keeps the told play and the code in step with where the runners were moved.
    if (g.play.SlowRollerForcePlay != 0) {
      force = g.play.SlowRollerForcePlay == 2;
    } else {
      force = SpeedForces(s.RunnerSpeedLetter, f.forceLetters);
    }
    SayLines(g, out_calls::BandOf(force ? CallBands(kForceAtSecond) : CallBands(kOutAtFirstRunnerOnFirst), roll).lines);
  }
  // The same value picks the lines and the code, so the sheet cannot show a force where the out at
  // first was told.
  Code(g, force ? f.forceAtSecond : f.outAtFirst);
  TwoOutsOnly(g);
}

// "IT'S NOW " and the score after the run, the leading side's runs first.
std::string NewScoreLine(const GameState& s) {
  // The run being told is not yet in the score, hence the 1 added here. A caller that had already
  // counted it would get a score one too high.
  const int batting = Runs(s, BattingSide(s)) + 1;
  const int other = Runs(s, FieldingSide(s));
  // Taking the 1 off again asks whether the batting side was level or ahead before the run. From 2
  // to 2 it becomes 3 and comes first, "3 TO 2". From 1 to 3 it becomes 2 and the other side stays
  // first, also "3 TO 2". From 2 to 3 the score is level and the order makes no difference.
  const int first = batting - 1 >= other ? batting : other;
  const int second = batting - 1 >= other ? other : batting;
  return "IT'S NOW " + std::to_string(first) + " TO " + std::to_string(second);
}

// A runner on third: the outcome's lines after the short opener; no roll
// and no out line.
void NarrateAtThePlate(Game& g, const InfielderCalls& f, const CallLines& lines, const char* code,
                       bool newScore = false) {
  Open(g, f.position, f.shortOpeners);
  SayLines(g, lines);
  // The score follows the outcome's lines, and the default of newScore keeps it away from the
  // three outcomes in which no such line is wanted.
  if (newScore && !IsQuickPlay(g)) Announce(g, NewScoreLine(g.state));
  Code(g, code);
}

}  // namespace

// ------------------------------------------------ bases empty or two outs

void NarrateSlowRollerToFirst(Game& g) {
  GameState& s = g.state;
  Open(g, kFirstBaseman, kFirstOpeners);
  // The fielding roll is drawn in every mode; the die decides who covers.
  const int16_t roll = PhraseRoll(g);
  // The die was settled before this call and is only read here. Values 0 to 3 bring the pitcher
  // over; anything else, also a value outside the die's range, counts as the first baseman's own
  // play.
  const bool pitcherCovers = s.DecisionDieValue >= 0 && s.DecisionDieValue <= 3;
  if (!IsQuickPlay(g)) {
    // The chart comes between the opener and the fielding lines and holds the game until Enter, so
    // the outcome is seen on the chart before it is told.
    ShowChart(g, kFirstBaseChoiceChart);
    if (pitcherCovers) {
      g.screen.InvertChartRectangle(97, 48, 44, 19);
    } else {
      // The two rectangles lie side by side: the first starts at 97 and is 44 wide, and this one
      // begins where it ends, at 141.
      g.screen.InvertChartRectangle(141, 48, 88, 19);
    }
    g.screen.ProcessEvents();
    WaitForEnterAndCloseChart(g);
  }
  // The two tables have two and five bands and so are arrays of different types; turning both into
  // CallBands gives the choice one type. With roll 45, die 2 has the pitcher's first band and die
  // 6 the first baseman's third.
  const CallBand& band =
      out_calls::BandOf(pitcherCovers ? CallBands(kFirstPitcherCovers) : CallBands(kFirstUnassisted), roll);
  SayLines(g, band.lines);
  Code(g, pitcherCovers ? "GO 3-1" : "GO 3U");
  // The band's own mark decides: with one out, roll 99 has told the play and nothing follows,
  // while roll 10 ends before the out is stated and gets the out line.
  UnlessTold(g, band.tellsOut);
}
void NarrateSlowRollerToSecond(Game& g) { NarrateBasesEmpty(g, kSecondBasesEmpty); }
void NarrateSlowRollerToThird(Game& g) { NarrateBasesEmpty(g, kThirdBasesEmpty); }
void NarrateSlowRollerToShort(Game& g) { NarrateBasesEmpty(g, kShortBasesEmpty); }
void NarrateSlowRollerToCatcher(Game& g) { NarrateBasesEmpty(g, kCatcherBasesEmpty); }
void NarrateSlowRollerToPitcher(Game& g) { NarrateBasesEmpty(g, kPitcherBasesEmpty); }

// -------------------------------------------------------- runners on base

void NarrateSlowRollerToFirstRunnerToThird(Game& g) { NarrateRunnerToThird(g, kFirstCalls); }
void NarrateSlowRollerToSecondRunnerToThird(Game& g) { NarrateRunnerToThird(g, kSecondCalls); }
void NarrateSlowRollerToThirdRunnerToThird(Game& g) { NarrateRunnerToThird(g, kThirdCalls); }
void NarrateSlowRollerToShortRunnerToThird(Game& g) { NarrateRunnerToThird(g, kShortCalls); }
// The catcher has no InfielderCalls record, so his tables and his code are given directly. The
// code is fixed, so the fielding roll is skipped in quick play, and no out-line rule is applied.
void NarrateSlowRollerToCatcherRunnerToThird(Game& g) {
  Open(g, kCatcher, kCatcherShortOpeners);
  if (!IsQuickPlay(g)) SayBandOfRoll(g, kCatcherOutAtFirstRunnerOnSecond);
  Code(g, "GO 2-3");
}

// The four infielders share the routine, but the same runner can give different plays: speed B is
// a force for the second baseman and the shortstop and an out at first for the other two, unless
// the play routine decided.
void NarrateSlowRollerToFirstRunnerOnFirst(Game& g) { NarrateRunnerOnFirst(g, kFirstCalls); }
void NarrateSlowRollerToSecondRunnerOnFirst(Game& g) { NarrateRunnerOnFirst(g, kSecondCalls); }
void NarrateSlowRollerToThirdRunnerOnFirst(Game& g) { NarrateRunnerOnFirst(g, kThirdCalls); }
void NarrateSlowRollerToShortRunnerOnFirst(Game& g) { NarrateRunnerOnFirst(g, kShortCalls); }
void NarrateSlowRollerToCatcherRunnerOnFirst(Game& g) {
  Open(g, kCatcher, kCatcherShortOpeners);
  // Drawn in quick play too.
  const int16_t roll = PhraseRoll(g);
  // Base state 1 is the runner on first alone. Every other state gets the lines for two runners,
  // so the caller must use this only with one of those two situations. The code is the same for
  // both.
  const CallBands bands =
      g.state.BaseState == 1 ? CallBands(kCatcherRunnerOnFirstAlone) : CallBands(kCatcherRunnersOnFirstAndSecond);
  SayLines(g, out_calls::BandOf(bands, roll).lines);
  Code(g, "GO 2-3");
}

void NarrateSlowRollerToPitcherRunnersAdvance(Game& g) {
  const GameState& s = g.state;
  Open(g, kPitcher, kPitcherShortOpeners);
  bool told = false;
  if (!IsQuickPlay(g)) {
    told = SayBandOfRoll(g, kPitcherRunnersFielding).tellsOut;
    // The range is tested before the table is read, so a state outside 0 to 7 means no runners'
    // line and not a read past the end. States 0, 3, 6 and 7 have no line either.
    const char* runners = s.BaseState >= 0 && s.BaseState <= 7 ? kPitcherRunnersLine[s.BaseState] : nullptr;
    if (runners != nullptr) {
      SayLines(g, {{{runners}}});
      // The runners' line counts as telling the out even if the fielding lines did not. With base
      // state 2 and roll 60 the throw goes to first, the runner goes to third and no out line
      // follows; with base state 3 and the same roll, two outs bring the out line.
      told = true;
    }
  }
  Code(g, "GO 1-3");
  TwoOutsUnlessTold(g, told);
}

void NarrateSlowRollerToPitcherForceAtHome(Game& g) {
  Open(g, kPitcher, kPitcherShortOpeners);
  // The band's mark is not kept, since nothing is announced after the code; the out at the plate
  // is left to these lines.
  if (!IsQuickPlay(g)) SayBandOfRoll(g, kPitcherForceAtHome);
  Code(g, "GO 1-2");
}

// ------------------------------------------------------ runner on third

void NarrateSlowRollerToFirstRunnerHolds(Game& g) {
  // Lines and code are taken from the same record under matching names, here and in the calls
  // below. Mixing records would tell one fielder's play and score another's.
  NarrateAtThePlate(g, kFirstCalls, kFirstCalls.holds, kFirstCalls.holdsCode);
}
void NarrateSlowRollerToSecondRunnerHolds(Game& g) {
  NarrateAtThePlate(g, kSecondCalls, kSecondCalls.holds, kSecondCalls.holdsCode);
}
void NarrateSlowRollerToThirdRunnerHolds(Game& g) {
  NarrateAtThePlate(g, kThirdCalls, kThirdCalls.holds, kThirdCalls.holdsCode);
}
void NarrateSlowRollerToShortRunnerHolds(Game& g) {
  NarrateAtThePlate(g, kShortCalls, kShortCalls.holds, kShortCalls.holdsCode);
}

void NarrateSlowRollerToFirstOutAtPlate(Game& g) {
  // The batter's out is not at stake here: the runner from third is put out, so the code ends in 2
  // for the catcher who takes the throw.
  NarrateAtThePlate(g, kFirstCalls, kFirstCalls.outAtPlate, kFirstCalls.outAtPlateCode);
}
void NarrateSlowRollerToSecondOutAtPlate(Game& g) {
  NarrateAtThePlate(g, kSecondCalls, kSecondCalls.outAtPlate, kSecondCalls.outAtPlateCode);
}
void NarrateSlowRollerToThirdOutAtPlate(Game& g) {
  NarrateAtThePlate(g, kThirdCalls, kThirdCalls.outAtPlate, kThirdCalls.outAtPlateCode);
}
void NarrateSlowRollerToShortOutAtPlate(Game& g) {
  NarrateAtThePlate(g, kShortCalls, kShortCalls.outAtPlate, kShortCalls.outAtPlateCode);
}

void NarrateSlowRollerToFirstSafeAtPlate(Game& g) {
  // No one is out on this play, so the code is a fielder's choice and the lines put the batter on
  // first.
  NarrateAtThePlate(g, kFirstCalls, kFirstCalls.safeAtPlate, kFirstCalls.safeAtPlateCode);
}
void NarrateSlowRollerToSecondSafeAtPlate(Game& g) {
  NarrateAtThePlate(g, kSecondCalls, kSecondCalls.safeAtPlate, kSecondCalls.safeAtPlateCode);
}
void NarrateSlowRollerToThirdSafeAtPlate(Game& g) {
  NarrateAtThePlate(g, kThirdCalls, kThirdCalls.safeAtPlate, kThirdCalls.safeAtPlateCode);
}
void NarrateSlowRollerToShortSafeAtPlate(Game& g) {
  NarrateAtThePlate(g, kShortCalls, kShortCalls.safeAtPlate, kShortCalls.safeAtPlateCode);
}

void NarrateSlowRollerToFirstRunScores(Game& g) {
  // The last argument asks for the new score after the lines. It has to be told before the run is
  // added to the state, because the score line adds it itself.
  NarrateAtThePlate(g, kFirstCalls, kFirstCalls.runScores, kFirstCalls.runScoresCode, true);
}
void NarrateSlowRollerToSecondRunScores(Game& g) {
  NarrateAtThePlate(g, kSecondCalls, kSecondCalls.runScores, kSecondCalls.runScoresCode, true);
}
void NarrateSlowRollerToThirdRunScores(Game& g) {
  NarrateAtThePlate(g, kThirdCalls, kThirdCalls.runScores, kThirdCalls.runScoresCode, true);
}
void NarrateSlowRollerToShortRunScores(Game& g) {
  NarrateAtThePlate(g, kShortCalls, kShortCalls.runScores, kShortCalls.runScoresCode, true);
}

// Unlike the infielders' calls with a run, this one rolls for its fielding lines and tells no new
// score; the run is told by the lines themselves.
void NarrateSlowRollerToCatcherRunScores(Game& g) {
  Open(g, kCatcher, kCatcherRunScoresOpeners);
  bool told = false;
  if (!IsQuickPlay(g)) told = SayBandOfRoll(g, kCatcherRunScoresFielding).tellsOut;
  Code(g, "GO 2-3");
  // With two outs, roll 60 leaves the batter's out untold and brings the out line, while roll 10
  // has told it and ends there. With fewer outs neither roll adds a line.
  TwoOutsUnlessTold(g, told);
}

}  // namespace tvr
