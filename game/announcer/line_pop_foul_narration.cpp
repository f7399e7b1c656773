// Line drives, pop-ups and foul pops caught by an infielder, the pitcher or
// the catcher, as the announcer tells them. Each call writes its code first
// (in every mode), then in a shown game an opening and a catch line by two
// rolls, and asks for the out line: a line or foul out only at the third
// out, a pop-out after every out. Quick play asks for no out line: it would
// say nothing, and a third out that decides the game ends it at the end of
// the plate appearance all the same.

#include <string>

#include "common/storage/file_io.h"
#include "game/announcer/fly_narration.h"
#include "game/announcer/narration.h"
#include "game/announcer/out_call_lines.h"
#include "game/announcer/out_line.h"
#include "game/engine/score_sheet.h"

namespace tvr {

namespace {

using out_calls::CallBand;
using out_calls::CallBands;
using out_calls::CallLines;
using out_calls::SayBandOfRoll;
using out_calls::SayLines;

// These are scorekeeping position numbers, the same digit that ends the codes below, so
// kFirstBaseman goes with "LO 3", "PO 3" and "FO 3". They are also what LoadFielder and the lines'
// own fielder entries take.
constexpr int16_t kPitcher = 1;
constexpr int16_t kCatcher = 2;
constexpr int16_t kFirstBaseman = 3;
constexpr int16_t kSecondBaseman = 4;
constexpr int16_t kThirdBaseman = 5;
constexpr int16_t kShortstop = 6;

// How a call ends: the out line at the third out only, or after every out.
enum class OutLine { TwoOutsOnly, EveryOut };

// Outs is read as the count before this out: 2 means the out being told is the third. With 0 or 1
// out a TwoOutsOnly call ends silently, while EveryOut asks at any count. Quick play is tested
// first, so it overrides both rules.
void EndCall(Game& g, OutLine rule) {
  if (IsQuickPlay(g)) return;
  if (rule == OutLine::EveryOut || g.state.Outs == 2) AnnounceOut(g);
}

// One call as data. NarrateAirOut reads these fields and nothing else about the play, so a new
// call needs a value of this type and no new code path.
struct AirOut {
  int16_t position;
  const char* code;
  // Picked by the first roll. The number that opens a band is the last roll it holds, so the bands
  // of a table must rise and the last must be 99: after {53} the band {63} holds 54 to 63.
  CallBands openers;
  // Picked by a second roll of its own, and not used at all when the opener ends the call or park
  // lines are told.
  CallBands catches;
  OutLine outLine;
};

// The frame of every call. `park`: the lines of a home ballpark, told in
// place of the opening and the catch when not null.
void NarrateAirOut(Game& g, const AirOut& call, const CallLines* park = nullptr) {
  // Stands outside the quick play test because the code belongs on the score sheet in both modes;
  // moved inside, quick play would lose it.
  RecordScoreSheetCode(g, call.code, 0);
  if (!IsQuickPlay(g)) {
    // Taken before the park lines are considered, so a park call still uses one roll, whose value
    // then picks nothing.
    const int16_t roll = PhraseRoll(g);
    // Must come before any line is said, since openers such as "{B} LINES IT ..." put the batter's
    // name in the text.
    LoadBatterName(g);
    if (park != nullptr) {
      // No fielder is loaded on this path: the park lines that hold {F} carry their own position.
      SayLines(g, *park);
    } else {
      // For a line out to first a roll of 54 is past 53 and within 63, so the opener is "{B} LINES
      // IT ...".
      const CallBand& opener = out_calls::BandOf(call.openers, roll);
      SayLines(g, opener.lines);
      // An opener that ends the call has already told the catch. A pop-out to second on 74 says "A
      // LITTLE LOOPER ..." and "CAUGHT IN THE AIR BY {F}"; going on would take a second roll and
      // catch the ball twice.
      if (!opener.endsHere) {
        // The catch tables mostly write {F} without a position, so the fielder has to be loaded
        // before the second roll picks a band. Loading him here lets one table serve several
        // positions.
        LoadFielder(g, call.position);
        SayBandOfRoll(g, call.catches);
      }
    }
  }
  // Reached on each path, whether the opener, the catch or the park lines told the out. It comes
  // last so that the out line follows the catch.
  EndCall(g, call.outLine);
}

// ---- Line outs.

constexpr CallBand kLineOpeners[] = {
    {17, {{{"HOT SMASH!"}}}}, {35, {{{"RIPPED ON A LINE!"}}}}, {53, {{{"LINE DRIVE"}}}}, {63, {{{"{B} LINES IT ..."}}}},
    {76, {{{"LINED!"}}}},     {89, {{{"LINE SMASH!"}}}},       {99, {{{"SOFT LINER"}}}},
};
// The pitcher's openers never name the batter, and the rolls freed by that widen "LINED!" to 54-71
// and "LINE SMASH!" to 72-89. A roll of 54 therefore opens differently here than for the other
// infielders.
constexpr CallBand kLineToPitcherOpeners[] = {
    {17, {{{"HOT SMASH!"}}}}, {35, {{{"RIPPED ON A LINE!"}}}}, {53, {{{"LINE DRIVE"}}}},
    {71, {{{"LINED!"}}}},     {89, {{{"LINE SMASH!"}}}},       {99, {{{"SOFT LINER"}}}},
};

// The last band of an infielder's line out names the pitcher, who is left
// loaded.
constexpr CallBand kLineToFirstCatches[] = {
    {21, {{{"SNAGGED BY {F}!"}}}},
    {44, {{{"RIGHT AT {F}"}}}},
    {84, {{{"CAUGHT BY {F}"}}}},
    {89, {{{"CAUGHT BY {F}"}, {"{F} TOOK THAT ONE RIGHT OFF HIS SHOE-TOPS!"}}}},
    {94, {{{"{F} HAS IT"}, {"HIT WELL BUT RIGHT AT {F}"}}}},
    {99, {{{"{F} PULLS IT IN"}, {"{F} CATCHES A BREAK", kPitcher}}}},
};
// In the last band the two lines use the same {F} for two men: the first is said with the second
// baseman loaded, then the position on the second line switches to the pitcher. The order of the
// lines matters for that reason.
constexpr CallBand kLineToSecondCatches[] = {
    {21, {{{"SNAGGED BY {F}!"}}}},
    {44, {{{"RIGHT AT {F}"}}}},
    {84, {{{"CAUGHT BY {F}"}}}},
    {89, {{{"CAUGHT BY {F}"}, {"{F} TOOK THAT ONE RIGHT OFF HIS SHOE-TOPS!"}}}},
    {94, {{{"{F} HAS IT"}, {"IT WAS HIT WELL BUT RIGHT AT {F}"}}}},
    {99,
     {{{"{F} PULLS IT IN"}, {"{F} BREATHES A SIGH OF RELIEF, THAT BALL HAD BASE-HIT WRITTEN ALL OVER IT", kPitcher}}}},
};
// The cuts are those of the other infielders' tables; the wording differs for 90-94 and for 95-99,
// where the relieved pitcher's line mentions left field.
constexpr CallBand kLineToThirdCatches[] = {
    {21, {{{"SNAGGED BY {F}!"}}}},
    {44, {{{"RIGHT AT {F}"}}}},
    {84, {{{"CAUGHT BY {F}"}}}},
    {89, {{{"CAUGHT BY {F}"}, {"{F} TOOK THAT ONE RIGHT OFF HIS SHOE-TOPS!"}}}},
    {94, {{{"{F} HAS IT"}, {"IT WAS HIT ON THE BUTTON BUT RIGHT TO {F}"}}}},
    {99, {{{"{F} PULLS IT IN!"}, {"SO, {F} CATCHES A BREAK AS THAT ONE WAS TICKETED TO LEFT FIELD", kPitcher}}}},
};
// Differs from the first baseman's table in the second line of 90-94 alone.
constexpr CallBand kLineToShortCatches[] = {
    {21, {{{"SNAGGED BY {F}!"}}}},
    {44, {{{"RIGHT AT {F}"}}}},
    {84, {{{"CAUGHT BY {F}"}}}},
    {89, {{{"CAUGHT BY {F}"}, {"{F} TOOK THAT ONE RIGHT OFF HIS SHOE-TOPS!"}}}},
    {94, {{{"{F} HAS IT"}, {"IT WAS HIT WELL BUT RIGHT AT {F}"}}}},
    {99, {{{"{F} PULLS IT IN"}, {"{F} CATCHES A BREAK", kPitcher}}}},
};
// Rolls 45 to 89 are a single band, as there is no shoe-tops line for the pitcher. The closing
// line has no {F} but still carries kPitcher, so this call too ends with the position the other
// line outs leave.
constexpr CallBand kLineToPitcherCatches[] = {
    {21, {{{"SNAGGED BY {F}!"}}}},
    {44, {{{"RIGHT AT {F}!"}}}},
    {89, {{{"CAUGHT BY {F}!"}}}},
    {94, {{{"{F} HAS IT!"}, {"THAT WAS A SHOT RIGHT AT {F}!"}}}},
    {99, {{{"{F} CAUGHT IT!"}, {"THAT WAS SELF-DEFENSE!", kPitcher}}}},
};

constexpr AirOut kLineToFirst = {kFirstBaseman, "LO 3", kLineOpeners, kLineToFirstCatches, OutLine::TwoOutsOnly};
constexpr AirOut kLineToSecond = {kSecondBaseman, "LO 4", kLineOpeners, kLineToSecondCatches, OutLine::TwoOutsOnly};
constexpr AirOut kLineToThird = {kThirdBaseman, "LO 5", kLineOpeners, kLineToThirdCatches, OutLine::TwoOutsOnly};
constexpr AirOut kLineToShort = {kShortstop, "LO 6", kLineOpeners, kLineToShortCatches, OutLine::TwoOutsOnly};
// The one line out with openers of its own; the other four share kLineOpeners and differ in their
// catches.
constexpr AirOut kLineToPitcher = {kPitcher, "LO 1", kLineToPitcherOpeners, kLineToPitcherCatches,
                                   OutLine::TwoOutsOnly};

// ---- Pop-outs. An opener that ends the call catches the ball itself.

constexpr CallBand kPopToFirstOpeners[] = {
    {4, {{{"JAMMED HIM, {B} POPS IT UP"}}}},
    {24, {{{"POPPED UP"}}}},
    {34, {{{"SWUNG ON AND POPPED UP"}}}},
    {44, {{{"HIT STRAIGHT UP IN THE INFIELD"}}}},
    {69, {{{"THIS IS A POP UP"}}}},
    {74, {{{"A MAJOR LEAGUE POP UP!"}}}},
    {89, {{{"POPS HIM UP"}}}},
    {99, {{{"A LITTLE WEAK POP UP TO FIRST"}, {"{F} QUICKLY PUTS IT AWAY", kFirstBaseman}}}, false, true},
};
// Two neighbouring bands end the call: 68-73 and 74-79. A roll of 67 or 80 lies just outside them
// and still needs a catch roll.
constexpr CallBand kPopToSecondOpeners[] = {
    {4, {{{"JAMMED HIM, {B} POPS IT UP"}}}},
    {19, {{{"POPPED UP"}}}},
    {29, {{{"SWUNG ON AND POPPED UP"}}}},
    {39, {{{"HIT STRAIGHT UP IN THE INFIELD"}}}},
    {54, {{{"POPPED HIM UP"}}}},
    {62, {{{"THIS IS A POP UP"}}}},
    {67, {{{"A MAJOR LEAGUE POP UP!"}}}},
    {73, {{{"A LITTLE WEAK POP UP TO SECOND"}, {"{F} QUICKLY PUTS IT AWAY", kSecondBaseman}}}, false, true},
    {79, {{{"A LITTLE LOOPER ..."}, {"CAUGHT IN THE AIR BY {F}", kSecondBaseman}}}, false, true},
    {89, {{{"POPPED UP, SHALLOW RIGHT FIELD"}}}},
    {99, {{{"IT'S SKYED TO THE CENTER OF THE DIAMOND"}}}},
};
// The band that ends the call, 70-79, is not the last one here: 80-99 says "POPS HIM UP" and goes
// on to a catch.
constexpr CallBand kPopToThirdOpeners[] = {
    {4, {{{"JAMMED HIM, {B} POPS IT UP"}}}},
    {14, {{{"POPPED UP"}}}},
    {20, {{{"SWUNG ON AND POPPED UP"}}}},
    {29, {{{"POPPED UP, LEFT SIDE"}}}},
    {39, {{{"HIT STRAIGHT UP IN THE INFIELD"}}}},
    {64, {{{"THIS IS A POP UP"}}}},
    {69, {{{"A MAJOR LEAGUE POP UP!"}}}},
    {79, {{{"A LITTLE WEAK POP UP TO THIRD"}, {"{F} QUICKLY PUTS IT AWAY", kThirdBaseman}}}, false, true},
    {99, {{{"POPS HIM UP"}}}},
};
// No band ends the call, so a pop-out to the catcher in a shown game takes two rolls whatever the
// first one is.
constexpr CallBand kPopToCatcherOpeners[] = {
    {4, {{{"JAMMED HIM, {B} POPS IT STRAIGHT UP"}}}},
    {34, {{{"POPPED UP"}}}},
    {44, {{{"THAT IS HIT STRAIGHT UP"}}}},
    {64, {{{"THIS IS A POP UP"}}}},
    {74, {{{"SWUNG ON AND POPPED UP"}}}},
    {79, {{{"A MAJOR LEAGUE POP UP!"}}}},
    {99, {{{"POPPED IN FRONT OF THE PLATE"}}}},
};
// The top ten rolls end the call, 90-94 with the weak pop and 95-99 with the looper. Both name the
// shortstop by position because he is not loaded yet when the opener is said.
constexpr CallBand kPopToShortOpeners[] = {
    {4, {{{"JAMMED HIM, {B} POPS IT UP"}}}},
    {15, {{{"POPPED UP"}}}},
    {24, {{{"POPPED UP, SHALLOW LEFT"}}}},
    {34, {{{"HIT STRAIGHT UP IN THE INFIELD"}}}},
    {49, {{{"THIS IS A POP UP"}}}},
    {54, {{{"A MAJOR LEAGUE POP UP!"}}}},
    {64, {{{"POPPED HIM UP"}}}},
    {69, {{{"SWUNG ON AND POPPED UP"}}}},
    {89, {{{"POPPED UP, CENTER OF THE DIAMOND"}}}},
    {94, {{{"WEAKLY POPPED TO SHORT"}, {"{F} QUICKLY PUTS IT AWAY", kShortstop}}}, false, true},
    {99, {{{"A LITTLE LOOPER INTO LEFT"}, {"IT IS CAUGHT BY {F}", kShortstop}}}, false, true},
};

// The rolls that no catch band holds (23 and 64 to third, 23 to short)
// write no catch line.
constexpr CallBand kPopToFirstCatches[] = {
    {15, {{{"{F} CAMPS UNDER IT"}, {"HE PUTS IT AWAY"}}}},
    {22, {{{"{F} BACKPEDALLING"}}}},
    {37, {{{"{F} SQUEEZES IT"}}}},
    {52, {{{"{F} IS CALLING FOR IT"}}}},
    {75, {{{"{F} WAITS"}}}},
    {89, {{{"{F} WAVES EVERYBODY OFF"}}}},
    {99, {{{"{F} COMES IN"}}}},
};
constexpr CallBand kPopToSecondCatches[] = {
    {14, {{{"{F} CAMPS UNDER IT"}, {"HE PUTS IT AWAY"}}}},
    {19, {{{"{F} BACKPEDALS"}}}},
    {31, {{{"{F} SQUEEZES IT"}}}},
    {44, {{{"{F} IS CALLING FOR IT"}}}},
    {65, {{{"{F} WAITS"}}}},
    {74, {{{"{F} TAKING CONTROL, WAVES EVERYONE OFF"}}}},
    {79, {{{"{F} STAGGERS, HE'S GOT IT"}}}},
    {99, {{{"{F} MOVES UNDER IT"}}}},
};
// The empty bands hold one roll each and must stay: without {23, {}} a roll of 23 would fall
// through to the band ending at 33 and say "{F} SQUEEZES IT". The out line is still asked for
// after such a silent catch.
constexpr CallBand kPopToThirdCatches[] = {
    {12, {{{"{F} CAMPS UNDER IT"}, {"{F} PUTS IT AWAY"}}}},
    {22, {{{"{F} BACKPEDALLING"}, {"NOW HE'S UNDER IT"}}}},
    {23, {}},
    {33, {{{"{F} SQUEEZES IT"}}}},
    {42, {{{"{F} IS CALLING FOR IT"}}}},
    {63, {{{"{F} WAITS"}}}},
    {64, {}},
    {79, {{{"{F} IS WAVING EVERYONE OFF"}}}},
    {89, {{{"{F} COMES IN"}}}},
    {99, {{{"{F} MOVES UNDER IT"}}}},
};
constexpr CallBand kPopToCatcherCatches[] = {
    {32, {{{"{F} CAMPS UNDER IT"}, {"HE PUTS IT AWAY"}}}},
    {62, {{{"{F} IS CALLING FOR IT"}}}},
    {99, {{{"{F} WAITS"}}}},
};
// The empty band is 23 alone; 64, silent for the third baseman, falls in 53-69 here and says "{F}
// WAITS". Rolls 13-22 split one sentence over two lines, the name standing in the first.
constexpr CallBand kPopToShortCatches[] = {
    {12, {{{"{F} CAMPS UNDER IT"}, {"HE PUTS IT AWAY"}}}},
    {22, {{{"{F} OUT"}, {"BACKPEDALLING, AND NOW HE'S UNDER IT"}}}},
    {23, {}},
    {38, {{{"{F} SQUEEZES IT"}}}},
    {52, {{{"{F} IS CALLING FOR IT"}}}},
    {69, {{{"{F} WAITS"}}}},
    {79, {{{"{F} WAVING EVERYONE OFF"}}}},
    {94, {{{"{F} MOVES UNDER IT"}}}},
    {99, {{{"{F} STAGGERS, HE HAS IT"}}}},
};

// With EveryOut the out line is asked for at 0, 1 or 2 outs, even when the opener has already told
// the catch.
constexpr AirOut kPopToFirst = {kFirstBaseman, "PO 3", kPopToFirstOpeners, kPopToFirstCatches, OutLine::EveryOut};
constexpr AirOut kPopToSecond = {kSecondBaseman, "PO 4", kPopToSecondOpeners, kPopToSecondCatches, OutLine::EveryOut};
constexpr AirOut kPopToThird = {kThirdBaseman, "PO 5", kPopToThirdOpeners, kPopToThirdCatches, OutLine::EveryOut};
constexpr AirOut kPopToCatcher = {kCatcher, "PO 2", kPopToCatcherOpeners, kPopToCatcherCatches, OutLine::EveryOut};
constexpr AirOut kPopToShort = {kShortstop, "PO 6", kPopToShortOpeners, kPopToShortCatches, OutLine::EveryOut};

// ---- Foul outs.

constexpr CallBand kFoulToFirstOpeners[] = {
    {44, {{{"POPPED UP, FOUL TERRITORY"}}}},
    {89, {{{"THIS ONE'S POPPED UP IN FOUL GROUND"}}}},
    {99,
     {{{"POPS HIM UP, FAIR TERRITORY"}, {"NOW IT DRIFTS INTO FOUL GROUND"}, {"{F} MAKES THE GRAB", kFirstBaseman}}},
     false,
     true},
};
// Rolls 90-99 end the call. The position stands on the third line, the one that holds {F}; the
// first two need no fielder.
constexpr CallBand kFoulToThirdOpeners[] = {
    {44, {{{"POPPED UP, FOUL TERRITORY"}}}},
    {89, {{{"THIS ONE'S POPPED UP IN FOUL GROUND"}}}},
    {99,
     {{{"POPPED UP THIRD BASE SIDE, FAIR GROUND"},
       {"NOW IT DRIFTS INTO FOUL GROUND"},
       {"{F} SQUEEZES IT", kThirdBaseman}}},
     false,
     true},
};
// Rolls from 60 up end the call, so a catch roll follows 0-59 alone. The last band's three lines
// also begin the Yankees' park lines.
constexpr CallBand kFoulToCatcherOpeners[] = {
    {29, {{{"POPPED UP, FOUL TERRITORY"}}}},
    {59, {{{"THIS ONE'S POPPED UP IN FOUL GROUND"}}}},
    {89, {{{"POPS HIM UP, BEHIND THE PLATE"}, {"{F} TOSSES THE MASK", kCatcher}, {"HE'S GOT IT"}}}, false, true},
    {99, {{{"POPPED STRAIGHT UP"}, {"BACK BY THE SCREEN"}, {"{F} HAS IT", kCatcher}}}, false, true},
};
// The last fifth of the rolls, 80-99, ends the call. The second line loads the fielder, and the
// third speaks of him as "HE".
constexpr CallBand kFoulToSecondOpeners[] = {
    {39, {{{"POPPED UP, FOUL TERRITORY"}}}},
    {79, {{{"THIS ONE'S POPPED UP IN FOUL GROUND"}}}},
    {99, {{{"POPPED FOUL, DOWN THE LINE"}, {"{F} IS GIVING CHASE", kSecondBaseman}, {"HE'S GOT IT!"}}}, false, true},
};
constexpr CallBand kFoulToShortOpeners[] = {
    {39, {{{"POPPED UP, FOUL TERRITORY"}}}},
    {79, {{{"THIS ONE'S POPPED UP IN FOUL GROUND"}}}},
    {99,
     {{{"POPS HIM UP, LEFT FIELD LINE"}, {"{F} GIVING CHASE", kShortstop}, {"INTO FOUL GROUND, HE'S GOT IT!"}}},
     false,
     true},
};

// The cuts near the top are fine ones: 95 is still in front of the stands, while 96 has him
// leaning over the railing.
constexpr CallBand kFoulToFirstCatches[] = {
    {39, {{{"IT'S PLAYABLE"}, {"{F} HAS IT"}}}},
    {49, {{{"{F} HAS ROOM"}, {"HE HAS IT IN FRONT OF THE DUGOUT"}}}},
    {84, {{{"{F} MAKES THE GRAB"}}}},
    {89, {{{"{F} BY THE COACHES BOX, AND HE TAKES IT IN"}}}},
    {95, {{{"{F} IS IN FRONT OF THE STANDS"}, {"HE MAKES THE CATCH"}}}},
    {99, {{{"{F} BY THE STANDS, HE LEANS OVER THE RAILING"}, {"HE'S GOT IT"}}}},
};
// Not shared with first base, since the cuts differ: 35-39 is by the coaches box here, and 47-49
// is the catch on the dugout rail.
constexpr CallBand kFoulToThirdCatches[] = {
    {34, {{{"IT'S PLAYABLE"}, {"{F} HAS IT"}}}},
    {39, {{{"BY THE COACHES BOX"}, {"{F} HAS IT"}}}},
    {46, {{{"{F} HAS ROOM"}, {"HE HAS IT IN FRONT OF THE DUGOUT"}}}},
    {49, {{{"IT LOOKS LIKE {F} WILL HAVE A PLAY"}, {"LEANING ON THE DUGOUT RAIL, HE'S GOT IT"}}}},
    {89, {{{"{F} MAKES THE GRAB"}}}},
    {99, {{{"{F} IS IN FRONT OF THE STANDS"}, {"HE MAKES THE CATCH"}}}},
};
// Second base, short and catcher.
constexpr CallBand kFoulCatches[] = {
    {39, {{{"IT'S PLAYABLE"}, {"{F} HAS IT"}}}},
    {49, {{{"{F} HAS ROOM"}, {"HE HAS IT IN FRONT OF THE DUGOUT"}}}},
    {89, {{{"{F} MAKES THE GRAB"}}}},
    {99, {{{"{F} IS IN FRONT OF THE STANDS"}, {"HE MAKES THE CATCH"}}}},
};

constexpr AirOut kFoulToFirst = {kFirstBaseman, "FO 3", kFoulToFirstOpeners, kFoulToFirstCatches, OutLine::TwoOutsOnly};
constexpr AirOut kFoulToSecond = {kSecondBaseman, "FO 4", kFoulToSecondOpeners, kFoulCatches, OutLine::TwoOutsOnly};
constexpr AirOut kFoulToThird = {kThirdBaseman, "FO 5", kFoulToThirdOpeners, kFoulToThirdCatches, OutLine::TwoOutsOnly};
// Shares kFoulCatches with second and short. That works because its lines hold {F} alone and
// NarrateAirOut has loaded this call's own fielder.
constexpr AirOut kFoulToCatcher = {kCatcher, "FO 2", kFoulToCatcherOpeners, kFoulCatches, OutLine::TwoOutsOnly};
constexpr AirOut kFoulToShort = {kShortstop, "FO 6", kFoulToShortOpeners, kFoulCatches, OutLine::TwoOutsOnly};

// The foul territory of three home parks, by the corner's fielder.
struct FoulTerritoryPark {
  // Compared whole with the trimmed home team name, so it has to be spelled in the same capitals
  // and without blanks.
  const char* club;
  // Told whole, without a second roll. Each set names its own fielder, as nobody is loaded before
  // it.
  CallLines firstBase;
  CallLines thirdBase;
};
// The Orioles' sets stop after two lines, with no line for the catch itself; the other two clubs
// have three.
constexpr FoulTerritoryPark kFoulTerritoryParks[] = {
    {"ATHLETICS",
     {{{"POPPED UP, FOUL TERRITORY"},
       {"{F} IS IN FRONT OF THE FIRST BASE STANDS", kFirstBaseman},
       {"HE MAKES THE CATCH IN THS ENORMOUS FOUL TERRITORY"}}},
     {{{"POPPED UP, FOUL TERRITORY"},
       {"{F} IS IN FRONT OF THE THIRD BASE STANDS", kThirdBaseman},
       {"HE MAKES THE CATCH IN THS ENORMOUS FOUL TERRITORY"}}}},
    {"GIANTS",
     {{{"POPPED UP, FOUL TERRITORY"},
       {"{F} IS IN FRONT OF THE FIRST BASE STANDS", kFirstBaseman},
       {"HE MAKES THE CATCH IN THS HUGE FOUL TERRITORY"}}},
     {{{"POPPED UP, FOUL TERRITORY"},
       {"{F} IS IN FRONT OF THE THIRD BASE STANDS", kThirdBaseman},
       {"HE MAKES THE CATCH IN THS HUGE FOUL TERRITORY"}}}},
    {"ORIOLES",
     {{{"POPPED UP, FOUL TERRITORY"}, {"{F} IS IN FRONT OF THE FIRST BASE STANDS", kFirstBaseman}}},
     {{{"POPPED UP, FOUL TERRITORY"}, {"{F} IS IN FRONT OF THE THIRD BASE STANDS", kThirdBaseman}}}},
};
// The room behind the plate at the Yankees' park.
constexpr CallLines kRoomBehindThePlate = {{{"POPPED STRAIGHT UP"},
                                            {"BACK BY THE SCREEN"},
                                            {"{F} HAS IT", kCatcher},
                                            {"PLENTY OF ROOM BEHIND THE DISH HERE AT THE STADIUM"}}};

// Null means no park lines, and the caller then tells the call by its rolls. The pointer leads
// into the constant table, so it stays valid after the return.
const FoulTerritoryPark* FoulTerritoryParkOf(const GameState& s, int16_t starredParkPlay) {
  // Any value but 0 counts as a starred park play; the sign and size make no difference.
  if (starredParkPlay == 0) return nullptr;
  // A name padded with blanks, such as "GIANTS   ", would otherwise match no club.
  const std::string club = TrimBlanks(s.HomeTeamName);
  for (const FoulTerritoryPark& park : kFoulTerritoryParks)
    if (club == park.club) return &park;
  return nullptr;
}

}  // namespace

// The public calls below just pair a name with its constant; wording and roll ranges are changed
// in the tables, the order of steps in NarrateAirOut.
void NarrateLineOutToFirst(Game& g) { NarrateAirOut(g, kLineToFirst); }
void NarrateLineOutToSecond(Game& g) { NarrateAirOut(g, kLineToSecond); }
void NarrateLineOutToThird(Game& g) { NarrateAirOut(g, kLineToThird); }
void NarrateLineOutToShort(Game& g) { NarrateAirOut(g, kLineToShort); }
void NarrateLineOutToPitcher(Game& g) { NarrateAirOut(g, kLineToPitcher); }

void NarratePopOutToCatcher(Game& g) { NarrateAirOut(g, kPopToCatcher); }
void NarratePopOutToFirst(Game& g) { NarrateAirOut(g, kPopToFirst); }
void NarratePopOutToSecond(Game& g) { NarrateAirOut(g, kPopToSecond); }
void NarratePopOutToThird(Game& g) { NarrateAirOut(g, kPopToThird); }
void NarratePopOutToShort(Game& g) { NarrateAirOut(g, kPopToShort); }

// The Yankees are tested here and not in the foul territory table because their lines are for the
// catcher: at their park a foul out to first or third is told by the rolls.
void NarrateFoulOutToCatcher(Game& g, int16_t starredParkPlay) {
  const bool yankees = starredParkPlay != 0 && TrimBlanks(g.state.HomeTeamName) == "YANKEES";
  NarrateAirOut(g, kFoulToCatcher, yankees ? &kRoomBehindThePlate : nullptr);
}
void NarrateFoulOutToFirst(Game& g, int16_t starredParkPlay) {
  const FoulTerritoryPark* park = FoulTerritoryParkOf(g.state, starredParkPlay);
  // The null test must come before the member's address is taken; null passed on selects the
  // rolled lines.
  NarrateAirOut(g, kFoulToFirst, park != nullptr ? &park->firstBase : nullptr);
}
// Takes no starred play, as no park has lines for second base; short is the same.
void NarrateFoulOutToSecond(Game& g) { NarrateAirOut(g, kFoulToSecond); }
void NarrateFoulOutToThird(Game& g, int16_t starredParkPlay) {
  const FoulTerritoryPark* park = FoulTerritoryParkOf(g.state, starredParkPlay);
  // The same lookup as for first base, but it takes the lines that name the third baseman.
  NarrateAirOut(g, kFoulToThird, park != nullptr ? &park->thirdBase : nullptr);
}
void NarrateFoulOutToShort(Game& g) { NarrateAirOut(g, kFoulToShort); }

}  // namespace tvr
