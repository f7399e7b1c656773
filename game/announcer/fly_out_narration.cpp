// Fly balls caught by an outfielder (long, normal, short and deep flies) as
// the announcer tells them: an opening roll, the catch by a second roll, and
// the out line. Quick play asks for no out line: it would say nothing, and a
// third out that decides the game ends it at the end of the plate appearance
// all the same. Only the short flies write their own code; the play routine
// writes the others'.

#include <string>

#include "common/formats/season_catalogue.h"
#include "game/announcer/fly_narration.h"
#include "game/announcer/narration.h"
#include "game/announcer/out_call_lines.h"
#include "game/announcer/out_line.h"
#include "game/engine/score_sheet.h"

namespace tvr {

namespace {

using out_calls::CallBand;
using out_calls::CallBands;
using out_calls::SayBandOfRoll;
using out_calls::SayLines;

// The outfielders' scoring numbers, the same digits that end the short-fly codes "FLY 7", "FLY 8"
// and "FLY 9". LoadFielder takes one before the lines that name {F}, and a line spoken earlier
// than that can carry one itself.
constexpr int16_t kLeftFielder = 7;
constexpr int16_t kCenterFielder = 8;
constexpr int16_t kRightFielder = 9;

// BaseState numbers the combinations of occupied bases: 3 is third alone, 4 first and third, 6
// second and third, 7 all three. States 1, 2 and 5 (first, second, first and second) leave third
// empty, so a plain comparison such as BaseState >= 3 would wrongly take in 5.
bool RunnerOnThird(const GameState& s) {
  return s.BaseState == 3 || s.BaseState == 4 || s.BaseState == 6 || s.BaseState == 7;
}

// ---- Out-line rules.
void TwoOutsOnly(Game& g) {
  // Outs does not yet include this catch, so 2 means that the catch is the third out. With 0 or 1
  // the call ends on the catch itself.
  if (g.state.Outs == 2 && !IsQuickPlay(g)) AnnounceOut(g);
}
// A normal or short fly: with a runner on third and fewer than two outs the
// play goes on to the tag-up instead. True when the out line is due.
bool TagUp(Game& g) {
  const GameState& s = g.state;
  // False comes back for one situation alone: a runner on third with 0 or 1 out. BaseState 3 with
  // one out gives false, the same state with two outs gives true, and BaseState 5 with none out
  // gives true.
  if (s.Outs == 2 || !RunnerOnThird(s)) {
    // Quick play skips the line but still returns true below, so the answer describes the
    // situation on the bases and not whether anything was spoken.
    if (!IsQuickPlay(g)) AnnounceOut(g);
    return true;
  }
  return false;
}

// ---- Long flies.

constexpr CallBand kLongLeftOpeners[] = {
    {17, {{{"WELL HIT TO LEFT FIELD"}}}},
    {19, {{{"WELL HIT TO LEFT FIELD"}, {"A GOOD RIDE!"}}}},
    {24, {{{"{B} JUST GOT UNDER THIS ONE"}}}},
    {44, {{{"LIFTED IN THE AIR TO FAIRLY DEEP LEFT FIELD"}}}},
    {59, {{{"LIFTED TO LEFT"}}}},
    {84, {{{"LONG FLY BALL, LEFT FIELD"}}}},
    {99, {{{"HIT TO LEFT FIELD"}}}},
};
// Each row's number is the last roll it covers and a row begins one past the row above, so the
// numbers must ascend and finish at 99. Here rolls 75 to 97 give the plain long fly ball, and 98
// and 99 add the good ride.
constexpr CallBand kLongCenterOpeners[] = {
    {14, {{{"WELL HIT TO CENTER FIELD"}}}},
    {29, {{{"HIT TO CENTER FIELD"}}}},
    {34, {{{"{B} JUST GOT UNDER THIS ONE"}}}},
    {49, {{{"LIFTED IN THE AIR TO FAIRLY DEEP CENTER FIELD"}}}},
    {74, {{{"LIFTED TO DEAD CENTER"}}}},
    {97, {{{"LONG FLY BALL, CENTER FIELD"}}}},
    {99, {{{"LONG FLY BALL, CENTER FIELD"}, {"A GOOD RIDE!"}}}},
};
// The good-ride row takes just rolls 68 and 69, next to the plain LIFTED TO RIGHT at 50 to 67.
// Raising one row's number takes rolls away from the row below it, so a change shifts how often
// both are heard.
constexpr CallBand kLongRightOpeners[] = {
    {19, {{{"WELL HIT TO RIGHT FIELD"}}}},
    {24, {{{"{B} JUST GOT UNDER THIS ONE"}}}},
    {49, {{{"LIFTED IN THE AIR TO FAIRLY DEEP RIGHT FIELD"}}}},
    {67, {{{"LIFTED TO RIGHT"}}}},
    {69, {{{"LIFTED TO RIGHT"}, {"IT'S A GOOD RIDE!"}}}},
    {79, {{{"HIT TO RIGHT FIELD"}}}},
    {99, {{{"LONG FLY BALL, RIGHT FIELD"}}}},
};

// The catch has a roll of its own, independent of the opener's, so a row here must read well after
// any of the long openers. {F} is the fielder loaded just before the table is used.
constexpr CallBand kLongLeftCatches[] = {
    {4, {{{"{F} HAS A PLAY"}, {"HE HAS IT"}}}},
    {9, {{{"{F} ON THE RUN"}, {"HE GRABS IT GOING AWAY"}}}},
    {15, {{{"{F} CAMPS UNDER IT"}, {"HE PUTS IT AWAY"}}}},
    {19, {{{"{F} HAS PLENTY OF ROOM"}, {"HE PUTS IT AWAY"}}}},
    {24, {{{"{F} IS RETREATING"}, {"HE'S GOT IT"}}}},
    {29, {{{"{F} GOES BACK"}, {"HE'S GOT IT"}}}},
    {34, {{{"{F} HAS A LONG WAY TO GO"}, {"HE MAKES THE CATCH"}}}},
    {39, {{{"{F} HAS A LONG WAY TO GO"}, {"IN FRONT OF THE TRACK"}, {"HE MAKES A RUNNING GRAB"}}}},
    {45, {{{"{F} ON THE MOVE"}, {"HE GLOVES IT FOR THE OUT"}}}},
    {49, {{{"{F} ON THE MOVE"}, {"HE REACHES UP AND MAKES THE CATCH"}}}},
    {55, {{{"{F} IS THERE"}, {"HE HAS IT"}}}},
    {59, {{{"{F} IS THERE"}, {"HE REACHES UP AND PULLS IT IN"}}}},
    {66, {{{"{F} BACKPEDALS, TURNS"}, {"HE MAKES THE CATCH"}}}},
    {69, {{{"{F} BACKPEDALS"}, {"HE MAKES A BASKET CATCH"}}}},
    {73, {{{"{F} HAULS IT IN"}}}},
    {77, {{{"{F} HAS A BEAD ON IT"}, {"HE PUTS IT AWAY"}}}},
    {81, {{{"{F} DRIFTS BACK"}, {"NOW TURNS AND MAKES THE CATCH"}}}},
    {85, {{{"{F} IS AFTER IT"}, {"AND HE'LL GET THERE"}}}},
    {89, {{{"{F} GOING BACK - IT'S PLAYABLE"}, {"{F} IS RIGHT THERE AND MAKES THE CATCH"}}}},
    {93, {{{"{F} HAS IT LINED UP"}, {"HE MAKES THE GRAB"}}}},
    {97, {{{"{F} HAS IT IN HIS SIGHTS"}, {"HE MAKES THE GRAB"}}}},
    {99, {{{"{F} RETREATS - HE STUMBLES!"}, {"HE RECOVERS AND MAKES THE GRAB"}}}},
};
// The three fields' tables are alike but not interchangeable. A roll of 37 gives the running grab
// in front of the track in left, while here it gives the plain catch after a long way to go,
// because those two rows stand in the opposite order.
constexpr CallBand kLongCenterCatches[] = {
    {3, {{{"{F} HAS A PLAY"}, {"HE HAS IT"}}}},
    {7, {{{"{F} ON THE RUN"}, {"HE GRABS IT GOING AWAY"}}}},
    {11, {{{"{F} GOING BACK - IT'S PLAYABLE"}, {"{F} IS RIGHT THERE AND MAKES THE CATCH"}}}},
    {15, {{{"{F} CAMPS UNDER IT"}, {"HE PUTS IT AWAY"}}}},
    {19, {{{"{F} HAS A BEAD ON IT"}, {"HE PUTS IT AWAY"}}}},
    {24, {{{"{F} IS RETREATING"}, {"HE'S GOT IT"}}}},
    {29, {{{"{F} GOES BACK"}, {"HE REACHES UP AND MAKES THE CATCH"}}}},
    {34, {{{"{F} HAS A LONG WAY TO GO"}, {"IN FRONT OF THE TRACK"}, {"HE MAKES A RUNNING GRAB"}}}},
    {39, {{{"{F} HAS A LONG WAY TO GO"}, {"HE MAKES THE CATCH"}}}},
    {45, {{{"{F} ON THE MOVE"}, {"HE GLOVES IT FOR THE OUT"}}}},
    {49, {{{"{F}, PLENTY OF ROOM"}, {"HE GLOVES IT FOR THE OUT"}}}},
    {55, {{{"{F} IS THERE"}, {"HE HAS IT"}}}},
    {59, {{{"{F} IS THERE"}, {"HE REACHES UP - HE MAKES THE CATCH"}}}},
    {66, {{{"{F} BACKPEDALS, TURNS"}, {"HE MAKES THE CATCH"}}}},
    {69, {{{"{F} BACKPEDALS"}, {"HE MAKES A BASKET CATCH"}}}},
    {74, {{{"{F} HAULS IT IN"}}}},
    {79, {{{"{F} HAS IT IN HIS SIGHTS"}, {"HE MAKES THE CATCH"}}}},
    {84, {{{"{F} DRIFTS BACK"}, {"NOW TURNS AND MAKES THE CATCH"}}}},
    {89, {{{"{F} IS AFTER IT"}, {"AND HE'LL GET THERE"}}}},
    {93, {{{"{F} HAS IT LINED UP"}, {"HE HAS IT"}}}},
    {97, {{{"{F} HAS IT IN HIS SIGHTS"}, {"HE HAS IT"}}}},
    {99, {{{"{F} BACKPEDALS, HE STUMBLES!"}, {"HE RECOVERS AND MAKES THE GRAB"}}}},
};
// The bounds differ from the other fields' as well: the row after 39 ends at 44 here and at 45 in
// the left and center tables. Copying a row across therefore means fitting its number to its new
// neighbours.
constexpr CallBand kLongRightCatches[] = {
    {4, {{{"{F} HAS A PLAY"}, {"HE HAS IT"}}}},
    {9, {{{"{F} ON THE RUN"}, {"HE GRABS IT GOING AWAY"}}}},
    {15, {{{"{F} CAMPS UNDER IT"}, {"HE PUTS IT AWAY"}}}},
    {19, {{{"{F} WITH ALL KINDS OF ROOM"}, {"AND HE PUTS IT AWAY"}}}},
    {24, {{{"{F} IS RETREATING"}, {"HE GLOVES IT FOR THE OUT"}}}},
    {29, {{{"{F} GOES BACK"}, {"HE'S GOT IT"}}}},
    {34, {{{"{F} HAS A LONG WAY TO GO"}, {"IN FRONT OF THE TRACK"}, {"HE MAKES A RUNNING GRAB"}}}},
    {39, {{{"{F} HAS A LONG WAY TO GO"}, {"HE MAKES THE CATCH"}}}},
    {44, {{{"{F} ON THE MOVE"}, {"HE'S GOT IT"}}}},
    {49, {{{"{F} GOING BACK - IT'S PLAYABLE"}, {"{F} IS RIGHT THERE AND MAKES THE CATCH"}}}},
    {51, {{{"{F} ON THE MOVE, ON THE MOVE..."}, {"HE REACHES UP AND BRINGS IT DOWN"}}}},
    {57, {{{"{F} IS THERE"}, {"HE HAS IT"}}}},
    {62, {{{"{F} IS THERE"}, {"HE REACHES UP AND HE HAS IT"}}}},
    {67, {{{"{F} BACKPEDALS, TURNS"}, {"HE MAKES THE CATCH"}}}},
    {70, {{{"{F} BACKPEDALS"}, {"HE MAKES A BASKET CATCH"}}}},
    {75, {{{"{F} HAULS IT IN"}}}},
    {79, {{{"{F} HAS A BEAD ON IT"}, {"HE PUTS IT AWAY"}}}},
    {84, {{{"{F} DRIFTS BACK"}, {"NOW TURNS AND MAKES THE CATCH"}}}},
    {89, {{{"{F} IS AFTER IT"}, {"AND HE'LL GET THERE"}}}},
    {93, {{{"{F} HAS IT LINED UP"}, {"HE HAS IT"}}}},
    {97, {{{"{F} HAS IT IN HIS SIGHTS"}, {"HE HAS IT"}}}},
    {99, {{{"{F} BACKPEDALS, HE STUMBLES!"}, {"HE RECOVERS AND MAKES THE GRAB"}}}},
};

// The catch in the center-field alley of the Giants' fifties park, told of
// the fielder the play routine left loaded.
constexpr CallBand kAlleyCatch = {
    99, {{{"WELL HIT TO CENTER FIELD GAP"}, {"{F} ON THE RUN"}, {"HE GRABS IT PINCHING OFF THE ALLEY!"}}}};

bool AlleyCatch(const GameState& s, int16_t starredParkPlay) {
  // All three conditions must hold: the Giants at home, a starred result (any nonzero value
  // counts), and a season whose facts include the fifties parks. The season is looked up last,
  // after the two cheaper tests have passed.
  return s.HomeTeamName == "GIANTS" && starredParkPlay != 0 &&
         SeasonHas(s.LeagueSeasonCode, &SeasonFacts::fiftiesParks);
}

// What one outfield direction needs for a call: who catches the ball, the rows for the first roll
// and the rows for the second. The narrating functions below are shared by the three fields and
// differ only through this record.
struct FlyField {
  int16_t position;
  CallBands openers;
  CallBands catches;
};
constexpr FlyField kLongLeft = {kLeftFielder, kLongLeftOpeners, kLongLeftCatches};
constexpr FlyField kLongCenter = {kCenterFielder, kLongCenterOpeners, kLongCenterCatches};
constexpr FlyField kLongRight = {kRightFielder, kLongRightOpeners, kLongRightCatches};

// Tells a long fly in a shown game and then applies the two-out rule. The left and right calls
// leave alleyCatch at its default, so the special catch can come up only on a ball to center. No
// code is written here in either mode.
void NarrateLongFly(Game& g, const FlyField& f, bool alleyCatch = false) {
  if (!IsQuickPlay(g)) {
    // The opening roll is drawn for an alley catch too, although its value is then not used. The
    // roll is kept in a local and turned into a band later by BandOf, once the batter's name is
    // ready for a {B} line.
    const int16_t roll = PhraseRoll(g);
    LoadBatterName(g);
    if (alleyCatch) {
      // These lines tell the hit and the catch together, so neither the opener nor the catch table
      // follows. Calling LoadFielder here would replace the fielder whom the play routine left for
      // {F}.
      SayLines(g, kAlleyCatch.lines);
    } else {
      SayLines(g, out_calls::BandOf(f.openers, roll).lines);
      // The fielder must be loaded before the catch rows, which name him by {F}; the long openers
      // name only the batter.
      LoadFielder(g, f.position);
      SayBandOfRoll(g, f.catches);
    }
  }
  TwoOutsOnly(g);
}

// ---- Normal flies. An opener that ends the call catches the ball in its
// own lines.

constexpr CallBand kLeftOpeners[] = {
    {6, {{{"THIS IS A CAN OF CORN TO LEFT"}}}},
    {14, {{{"LAZY FLY BALL TO LEFT"}}}},
    {24, {{{"HIGH FLY, LEFT FIELD"}}}},
    {29, {{{"THERE'S A HIGH FLY LEFT FIELD"}}}},
    {34, {{{"{B} FLOATS ONE TO LEFT FIELD"}}}},
    {44, {{{"SKYED TO LEFT CENTER"}}}},
    {49, {{{"HIT WAY UP THERE"}, {"THIS IS A MILE HIGH!"}}}},
    {54, {{{"{B} DRIVES IT TO LEFT"}}}},
    {59, {{{"LINED TO LEFT"}}}},
    {64, {{{"SOFT LINER, LEFT FIELD"}}}},
    {74, {{{"TOWERING FLY BALL INTO LEFT FIELD"}}}},
    {79, {{{"TOWERING FLY BALL, LEFT FIELD"}, {"{B} HIT IT OFF THE END OF THE BAT"}}}},
    {94, {{{"FLY BALL, MEDIUM LEFT"}}}},
    {96, {{{"HIT INTO LEFT, NOT DEEP"}, {"{F} DRIFTING TOWARD THE LINE", kLeftFielder}, {"HE'S GOT IT"}}}, false, true},
    {99, {{{"BREAKING BALL, FLY BALL"}}}},
};
// No row here ends the call, so a normal fly to center goes on to a catch row after any opener.
// The left table has one row that ends it and the right table two.
constexpr CallBand kCenterOpeners[] = {
    {3, {{{"HIT INTO CENTER"}, {"NOT DEEP"}}}},
    {6, {{{"THIS IS A CAN OF CORN TO CENTER"}}}},
    {14, {{{"LAZY FLY BALL INTO CENTER"}}}},
    {23, {{{"HIGH FLY, CENTER FIELD"}}}},
    {29, {{{"THERE'S A HIGH FLY CENTER FIELD"}}}},
    {34, {{{"{B} FLOATS ONE TO CENTER FIELD"}}}},
    {44, {{{"SKYED TO STRAIGHT AWAY CENTER FIELD"}}}},
    {49, {{{"{B} HITS THIS ONE WAY UP THERE"}, {"THIS WILL COME DOWN SOMETIME!"}}}},
    {54, {{{"{B} DRIVES THIS TO CENTER"}}}},
    {59, {{{"LINED TO CENTER"}}}},
    {64, {{{"SOFT LINER, CENTER FIELD"}}}},
    {74, {{{"TOWERING FLY BALL TO CENTER FIELD"}}}},
    {79, {{{"TOWERING FLY BALL, CENTER FIELD"}, {"{B} GOT IT OFF THE END OF THE BAT"}}}},
    {96, {{{"FLY BALL, MEDIUM CENTER"}}}},
    {99, {{{"BREAKING BALL, FLY BALL"}}}},
};
// The rows for rolls 45 to 49 and 95 to 96 already tell the catch, so they close the call without
// a second roll. Their {F} lines carry the right fielder's number because the openers are spoken
// before LoadFielder runs.
constexpr CallBand kRightOpeners[] = {
    {6, {{{"THIS IS A CAN OF CORN TO RIGHT"}}}},
    {14, {{{"LAZY FLY BALL TO RIGHT"}}}},
    {24, {{{"THIS IS A HIGH FLY, RIGHT FIELD"}}}},
    {29, {{{"THERE'S A HIGH FLY RIGHT FIELD"}}}},
    {34, {{{"{B} FLOATS ONE INTO RIGHT FIELD"}}}},
    {44, {{{"SKYED TO RIGHT CENTER"}}}},
    {49,
     {{{"FLY BALL, THIS IS A HIT A MILE HIGH!"},
       {"IT MAY BE TOUGH TO PLAY"},
       {"{F} SEEMS TO HAVE IT TRACKED", kRightFielder},
       {"AND HE HAS IT"}}},
     false,
     true},
    {54, {{{"{B} DRIVES IT INTO RIGHT"}}}},
    {59, {{{"LINED TO RIGHT"}}}},
    {64, {{{"SOFT LINER, RIGHT FIELD"}}}},
    {69, {{{"TOWERING FLY BALL, RIGHT FIELD"}, {"{B} GOT IT OFF THE END OF THE BAT"}}}},
    {79, {{{"A TOWERING FLY BALL INTO RIGHT"}}}},
    {94, {{{"FLY BALL, MEDIUM RIGHT"}}}},
    {96,
     {{{"POPPED UP INTO RIGHT, NOT DEEP"}, {"{F} DRIFTING TOWARD THE LINE", kRightFielder}, {"HE'S GOT IT"}}},
     false,
     true},
    {99, {{{"THE PITCH, FLY BALL, RIGHT FIELD"}}}},
};

// Used only after an opener that left the ball in the air. Several rows are a single line that
// must both name the fielder and complete the catch, since nothing else in the call says that he
// caught it.
constexpr CallBand kLeftCatches[] = {
    {4, {{{"{F} DRIFTS TO HIS LEFT"}, {"REACHING - AND HE HAS IT"}}}},
    {9, {{{"{F} DRIFTS TO HIS RIGHT"}, {"IS THERE AND HE'S GOT IT"}}}},
    {16, {{{"{F} IS UNDERNEATH IT"}, {"AND IT FALLS SOFTLY INTO HIS GLOVE"}}}},
    {24, {{{"NO PROBLEM FOR {F}"}, {"HE MAKES A SHOULDER HIGH GRAB"}}}},
    {39, {{{"{F} HAS IT"}}}},
    {44, {{{"{F} SETTING UP UNDER IT"}, {"AND HE TAKES FOR THE OUT"}}}},
    {49, {{{"EASY PLAY FOR {F}"}, {"AND HE MAKES IT"}}}},
    {54, {{{"A ROUTINE PLAY FOR {F}"}, {"HE TAKES IT"}}}},
    {64, {{{"{F} PUTS IT AWAY"}}}},
    {71, {{{"{F} IS THERE"}, {"HE TAKES IT IN"}}}},
    {74, {{{"{F} IS THERE AND HE WILL HAVE IT"}}}},
    {79, {{{"{F} COMES OVER AND IN A FEW STEPS, AND HE'S GOT IT"}}}},
    {84, {{{"{F} IS OVER"}, {"HE MAKES THE CATCH"}}}},
    {89, {{{"{F} GOES BACK, NOW COMES IN"}, {"HE'S THERE - HE HAS IT"}}}},
    {94, {{{"{F} MAKES A ONE-HANDED GRAB"}}}},
    {97, {{{"{F} HAS IT MEASURED"}}}},
    {99, {{{"{F} SHOULD HAVE THIS ONE, AND HE DOES"}}}},
};
// The routine-play row sits at rolls 25 to 29 here and in the right table, but at 50 to 54 in the
// left one. A roll of 27 is therefore a routine play in center and a plain HAS IT in left.
constexpr CallBand kCenterCatches[] = {
    {4, {{{"{F} DRIFTS TO HIS LEFT"}, {"AND HE PUTS IT AWAY"}}}},
    {9, {{{"{F} DRIFTS TO HIS RIGHT"}, {"AND HE'S GOT IT"}}}},
    {16, {{{"{F} IS UNDERNEATH IT"}, {"HE TAKES IT"}}}},
    {24, {{{"NO PROBLEM FOR {F}"}, {"HE TAKES IT IN"}}}},
    {29, {{{"A ROUTINE PLAY FOR {F}"}, {"HE TAKES IT"}}}},
    {39, {{{"{F} HAS IT"}}}},
    {44, {{{"{F} SETTING UP UNDER IT"}, {"AND HE HAS IT"}}}},
    {49, {{{"EASY PLAY FOR {F}"}, {"HE MAKES THE CATCH"}}}},
    {64, {{{"{F} PUTS IT AWAY"}}}},
    {71, {{{"{F} IS THERE"}, {"AND HAS IT"}}}},
    {74, {{{"{F} IS THERE AND HE MAKES THE CATCH"}}}},
    {79, {{{"{F} COMES OVER AND IN"}, {"WAITING - PUTS IT AWAY"}}}},
    {84, {{{"{F} IS OVER"}, {"AND HE MAKES THE TWO-HANDED CATCH"}}}},
    {89, {{{"{F} GOES BACK, NOW COMES IN"}, {"HE'S GOT IT"}}}},
    {94, {{{"{F} MAKES A ONE-HANDED GRAB"}}}},
    {97, {{{"{F} HAS IT MEASURED"}, {"AND TAKES IT"}}}},
    {99, {{{"{F} SHOULD HAVE THIS ONE, AND HE DOES"}}}},
};
// The row for rolls 65 to 74 is a single one here, where left and center split the same rolls at
// 71. As elsewhere, the last row must stay at 99 so that the highest roll still finds a catch.
constexpr CallBand kRightCatches[] = {
    {4, {{{"{F} DRIFTS TO HIS LEFT TOWARDS THE LINE"}, {"AND, HE MAKES THE CATCH"}}}},
    {9, {{{"{F} SLOWLY DRIFTS TO HIS RIGHT"}, {"HE MAKES THE SHOULDER-HIGH GRAB"}}}},
    {16, {{{"{F} IS UNDERNEATH IT"}, {"LOOKING UP - PUTS IT AWAY"}}}},
    {24, {{{"NO PROBLEM FOR {F}"}, {"HE HAS IT FOR THE OUT"}}}},
    {29, {{{"A ROUTINE PLAY FOR {F}"}, {"HE TAKES IT"}}}},
    {39, {{{"{F} HAS IT"}}}},
    {44, {{{"{F} SETS UP UNDERNEATH IT"}, {"AND HE BENDS DOWN WITH A KNEE-BEND TO MAKE THE CATCH"}}}},
    {49, {{{"EASY PLAY FOR {F}"}, {"AND HE MAKES IT"}}}},
    {64, {{{"{F} PUTS IT AWAY"}}}},
    {74, {{{"{F} IS THERE AND TAKES IT FOR THE OUT"}}}},
    {79, {{{"{F} COMES OVER AND IN AND HAS IT"}}}},
    {84, {{{"{F} IS OVER - HE PULLS IT IN"}}}},
    {89, {{{"{F} GOES BACK, NOW COMES IN"}, {"NOW HE'S THERE AND HE'S GOT IT"}}}},
    {94, {{{"{F} MAKES A ONE-HANDED GRAB"}}}},
    {97, {{{"{F} HAS IT MEASURED"}}}},
    {99, {{{"{F} SHOULD HAVE THIS ONE, AND HE DOES"}}}},
};

constexpr FlyField kNormalLeft = {kLeftFielder, kLeftOpeners, kLeftCatches};
constexpr FlyField kNormalCenter = {kCenterFielder, kCenterOpeners, kCenterCatches};
constexpr FlyField kNormalRight = {kRightFielder, kRightOpeners, kRightCatches};

// Tells a normal fly or passes the ball to the short-fly call of the same field. The caller must
// pair `f` with the matching `shortFly`: a mismatch would write the score-sheet code of another
// field.
void NarrateNormalFly(Game& g, const FlyField& f, void (*shortFly)(Game&)) {
  // The name is loaded ahead of the mode test and the hand-over, so quick play and the short-fly
  // route have it in the state too.
  LoadBatterName(g);
  // The short fly's own call writes its code, so it is handed over in
  // quick play too.
  if (g.state.ShortFlyFlag == 1) return shortFly(g);
  if (!IsQuickPlay(g)) {
    // The band is kept because it decides whether a catch follows. With a roll of 95 to left the
    // opener includes HE'S GOT IT and the catch table is skipped; with a roll of 50 the ball is
    // only driven to left and a second roll tells the catch.
    const CallBand& opener = SayBandOfRoll(g, f.openers);
    if (!opener.endsHere) {
      LoadFielder(g, f.position);
      SayBandOfRoll(g, f.catches);
    }
  }
  // The answer is not needed here: with a runner on third and fewer than two outs the call simply
  // stops after the catch, without the hold line that a short fly adds.
  TagUp(g);
}

// ---- Short flies: the code first; no runner tags up on them.

constexpr CallBand kShortLeftOpeners[] = {
    {14, {{{"BLOOPED TO LEFT"}}}},
    {34, {{{"SHORT FLY BALL, LEFT FIELD"}}}},
    {54, {{{"THIS IS LIFTED INTO SHALLOW LEFT"}}}},
    {64, {{{"A LITTLE FLARE INTO LEFT"}}}},
    {84, {{{"POPPED UP INTO LEFT"}}}},
    {89, {{{"BROKEN BAT BLOOPER"}}}},
    {99, {{{"WEAKLY HIT TO LEFT"}}}},
};
// These openers leave the catch untold, because a short fly goes on to a catch row whatever the
// opener was. A row that told the catch itself would have it told twice.
constexpr CallBand kShortCenterOpeners[] = {
    {14, {{{"BLOOPED TO CENTER"}}}},
    {34, {{{"SHORT FLY BALL, CENTER FIELD"}}}},
    {54, {{{"THIS IS LIFTED INTO SHALLOW CENTER"}}}},
    {64, {{{"A LITTLE FLARE INTO CENTER"}}}},
    {84, {{{"POPPED UP INTO CENTER"}}}},
    {89, {{{"BROKEN BAT BLOOPER"}}}},
    {99, {{{"WEAKLY HIT INTO CENTER"}}}},
};
// No short-fly row names the batter by {B}. NarrateShortFly does not load his name, so a row that
// used {B} would depend on the caller having done so.
constexpr CallBand kShortRightOpeners[] = {
    {14, {{{"BLOOPED TO RIGHT"}}}},
    {34, {{{"SHORT FLY BALL, RIGHT FIELD"}}}},
    {54, {{{"THIS IS LIFTED INTO SHALLOW RIGHT"}}}},
    {64, {{{"A LITTLE FLARE INTO RIGHT"}}}},
    {84, {{{"POPPED UP INTO RIGHT"}}}},
    {89, {{{"BROKEN BAT BLOOPER"}}}},
    {99, {{{"WEAKLY HIT TO RIGHT"}}}},
};

// Five equal bands of twenty rolls: 0 to 19, 20 to 39, and so on up to 99. The other two short
// catch tables use the same bounds.
constexpr CallBand kShortLeftCatches[] = {
    {19, {{{"{F} WILL GET THERE TO MAKE THE CATCH"}}}},
    {39, {{{"{F} HAS IT"}}}},
    {59, {{{"{F} COMES IN"}, {"HE PUTS IT AWAY"}}}},
    {79, {{{"{F} HAS AN EASY PLAY"}, {"AND HE TAKES IT IN FOR THE OUT"}}}},
    {99, {{{"{F} MAKES THE CATCH"}}}},
};
// The rows finish the catch without saying anything of the runner on third, whose holding is told
// afterwards by the hold line when it applies.
constexpr CallBand kShortCenterCatches[] = {
    {19, {{{"{F} WILL GET THERE"}, {"AND HE HAS IT"}}}},
    {39, {{{"{F} HAS IT"}}}},
    {59, {{{"{F} COMES IN"}, {"HE PUTS IT AWAY"}}}},
    {79, {{{"{F} HAS AN EASY PLAY"}, {"AND HE MAKES IT"}}}},
    {99, {{{"{F} MAKES THE CATCH"}}}},
};
constexpr CallBand kShortRightCatches[] = {
    {19, {{{"{F} SHOULD GET THERE"}, {"HE DOES FOR THE OUT"}}}},
    {39, {{{"{F} HAS IT"}}}},
    {59, {{{"{F} COMES IN"}, {"HE PUTS IT AWAY"}}}},
    {79, {{{"{F} HAS AN EASY PLAY"}, {"AND IT FALLS INTO HIS GLOVE FOR THE OUT"}}}},
    {99, {{{"{F} MAKES THE CATCH"}}}},
};

// The line when the runner on third holds: {R} is the runner, cut to his
// surname by CurrentBatterNameLength as the batter's name is.
struct ShortFlyField {
  // The position and the two tables, used as for the other flies; the remaining members are what a
  // short fly needs beyond them.
  FlyField field;
  // Its digit must agree with the position in `field`, since nothing derives one from the other.
  const char* code;
  const char* holdLine;
  // Must be true when holdLine contains {R}; otherwise the runner's name stays empty and the line
  // is spoken with a gap in its place.
  bool namesRunner;
};
constexpr ShortFlyField kShortLeft = {{kLeftFielder, kShortLeftOpeners, kShortLeftCatches},
                                      "FLY 7",
                                      "{R} WILL TAG, BUT HE STAYS PUT, IT JUST WASN'T HIT DEEP ENOUGH",
                                      true};
// The center line names nobody, so namesRunner is false and the length of the batter's name in the
// state is left alone.
constexpr ShortFlyField kShortCenter = {{kCenterFielder, kShortCenterOpeners, kShortCenterCatches},
                                        "FLY 8",
                                        "IT WASN'T HIT DEEP ENOUGH TO SCORE THE RUN",
                                        false};
constexpr ShortFlyField kShortRight = {
    {kRightFielder, kShortRightOpeners, kShortRightCatches}, "FLY 9", "IT ISN'T DEEP ENOUGH TO SCORE {R}", true};

// Writes the code in every mode, tells the opener and the catch in a shown game, then ends in one
// of two ways: the out line, or the hold line when a runner on third stays there with fewer than
// two outs.
void NarrateShortFly(Game& g, const ShortFlyField& f) {
  GameState& s = g.state;
  RecordScoreSheetCode(g, f.code, 0);
  if (!IsQuickPlay(g)) {
    SayBandOfRoll(g, f.field.openers);
    LoadFielder(g, f.field.position);
    SayBandOfRoll(g, f.field.catches);
  }
  // TagUp stands first because it also speaks the out line when that is due. What passes this test
  // is a shown game with a runner on third and 0 or 1 out, so RunnerNameThird is filled in only
  // for an occupied base.
  if (TagUp(g) || IsQuickPlay(g)) return;
  std::string runner;
  if (f.namesRunner) {
    // The length has to be set before ShownName, which cuts the name by it. The batter's length is
    // overwritten and not restored, so later lines about the batter need his name loaded again.
    s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.RunnerNameThird).size());
    runner = ShownName(g, s.RunnerNameThird);
  }
  // For center the runner is an empty string, which does no harm because that hold line has no {R}
  // to replace.
  Announce(g, Compose(f.holdLine, {{"{R}", runner}}));
}

// ---- Deep flies that stay in the park.

constexpr CallBand kDeepLeftOpeners[] = {
    {10, {{{"THIS IS HIT A TON TO LEFT"}}}},
    {19, {{{"{B} HAS GOTTEN A HOLD OF ONE!"}}}},
    {39, {{{"HIT WELL LEFT FIELD"}}}},
    {59, {{{"DEEP DRIVE! LEFT FIELD"}}}},
    {79, {{{"THIS ONE'S HIT WELL TO LEFT!"}}}},
    {94, {{{"HIGH FLY! LEFT FIELD"}}}},
    {99, {{{"THIS IS BELTED! DOWN THE LEFT FIELD LINE!"}}}},
};
// The rows sit two to a line here but are still read in order: left to right, then down. Rolls 11
// to 19 name the batter, 20 to 39 are HIT WELL and 40 to 59 the deep drive.
constexpr CallBand kDeepCenterOpeners[] = {
    {10, {{{"THIS IS HIT A TON TO CENTER"}}}},    {19, {{{"{B} HITS THIS ONE WELL!"}}}},
    {39, {{{"HIT WELL CENTER FIELD"}}}},          {59, {{{"DEEP DRIVE!  CENTER FIELD"}}}},  // two blanks
    {79, {{{"THIS ONE'S HIT WELL TO CENTER!"}}}}, {94, {{{"HIGH FLY!  CENTER FIELD"}}}},    // two blanks
    {99, {{{"THIS IS BELTED INTO CENTER!"}}}},
};
// The bounds match those of the other deep openers, so one roll gives the same kind of hit to each
// field. A roll of 97, for instance, is the belted ball in all three, down the line in left and
// right and simply into center here in the table above.
constexpr CallBand kDeepRightOpeners[] = {
    {10, {{{"THIS IS HIT A TON TO RIGHT"}}}},
    {19, {{{"{B} MAY HAVE GOTTEN ONE HERE!"}}}},
    {39, {{{"HIT WELL RIGHT FIELD"}}}},
    {59, {{{"DEEP DRIVE! RIGHT FIELD"}}}},
    {79, {{{"THIS ONE'S HIT WELL TO RIGHT!"}}}},
    {94, {{{"HIGH FLY! RIGHT FIELD"}}}},
    {99, {{{"BELTED! DOWN THE RIGHT FIELD LINE!"}}}},
};

// The band whose catch is left open with runners on and fewer than two
// outs (the play routine goes on to the runners).
constexpr int16_t kRoomBandLast = 64;
// The row ending at kRoomBandLast covers rolls 50 to 64 and stops at HE HAS ROOM, without a catch.
// NarrateDeepFly finds it by that number, so no other row may end there, and the constant must
// stay above 49 and below 74.
constexpr CallBand kDeepLeftCatches[] = {
    {11, {{{"BACK GOES {F}"}, {"TO THE TRACK"}, {"TO THE FENCE"}, {"HE HAS IT"}}}},
    {24,
     {{{"HE DIDN'T QUITE GET ALL OF IT"}, {"{F} WAITING ON THE WARNING TRACK"}, {"HE REACHES UP AND PULLS IT IN"}}}},
    {49, {{{"BUT IT'S GONNA STAY IN"}, {"{F} HAS IT ON THE TRACK"}}}},
    {kRoomBandLast, {{{"{F} RACES BACK"}, {"HE HAS ROOM"}}}},
    {74, {{{"{F} GOING BACK"}, {"BUT THIS ONE WILL BE CAUGHT - AND IT IS"}}}},
    {94, {{{"{F} WILL HAVE A PLAY"}, {"HE MAKES THE CATCH"}}}},
    {99, {{{"{F} RETREATS - HE LOOKS UP"}, {"HE'S GOT IT!"}}}},
};
// HE HAS ROOM is left open here as in left field; the other rows complete the catch in their own
// lines, so nothing needs to be added after them.
constexpr CallBand kDeepCenterCatches[] = {
    {11, {{{"BACK GOES {F}"}, {"TO THE TRACK"}, {"TO THE FENCE"}, {"HE HAS IT"}}}},
    {24, {{{"HE DIDN'T QUITE GET ALL OF IT"}, {"{F} WAITING FOR IT"}, {"HE'S GOT IT"}}}},
    {49, {{{"BUT IT'S GONNA STAY IN"}, {"{F} MAKES THE CATCH"}}}},
    {kRoomBandLast, {{{"{F} RACES BACK"}, {"HE HAS ROOM"}}}},
    {74, {{{"{F} GOING BACK"}, {"BUT THIS ONE WILL BE CAUGHT - AND IT IS"}}}},
    {94, {{{"{F} WILL HAVE A PLAY"}, {"HE MAKES THE CATCH"}}}},
    {99, {{{"{F} HOPES TO HAVE A PLAY"}, {"HE LOOKS UP AND HAS IT LEANING AGAINST THE FENCE"}}}},
};
// The row for rolls 12 to 24 names the batter as well as the fielder, so a deep fly's call needs
// the batter's name loaded even when its opener did not use it.
constexpr CallBand kDeepRightCatches[] = {
    {11, {{{"BACK GOES {F}"}, {"TO THE TRACK"}, {"TO THE FENCE"}, {"HE HAS IT"}}}},
    {24, {{{"{B} JUST GOT UNDER IT"}, {"{F} WAITING PATIENTLY ON THE TRACK"}, {"HE HAS IT"}}}},
    {49, {{{"BUT IT'S GONNA STAY IN"}, {"{F} HAS IT ON THE TRACK"}}}},
    {kRoomBandLast, {{{"{F} RACES BACK"}, {"HE HAS ROOM"}}}},
    {74, {{{"{F} GOING BACK"}, {"BUT THIS ONE SHOULD BE CAUGHT - AND IT IS"}}}},
    {94, {{{"{F} WILL HAVE A PLAY"}, {"HE MAKES THE CATCH"}}}},
    {99, {{{"{F} RETREATS - IN THE CORNER -"}, {"HE'S GOT IT!"}}}},
};

constexpr FlyField kDeepLeft = {kLeftFielder, kDeepLeftOpeners, kDeepLeftCatches};
constexpr FlyField kDeepCenter = {kCenterFielder, kDeepCenterOpeners, kDeepCenterCatches};
constexpr FlyField kDeepRight = {kRightFielder, kDeepRightOpeners, kDeepRightCatches};

// Tells a deep fly that is caught. After the catch roll there are three endings: the open band
// with runners on and fewer than two outs stops at once, the open band otherwise is closed by one
// more line, and any other band goes straight to the two-out rule.
void NarrateDeepFly(Game& g, const FlyField& f) {
  const GameState& s = g.state;
  if (!IsQuickPlay(g)) {
    const int16_t roll = PhraseRoll(g);
    LoadBatterName(g);
    SayLines(g, out_calls::BandOf(f.openers, roll).lines);
    LoadFielder(g, f.position);
    const CallBand& caught = SayBandOfRoll(g, f.catches);
    // The band is recognized by its last roll, not by its words. A catch roll of 57 falls in the
    // row for 50 to 64, whose last is 64, and so comes in here; a roll of 65 belongs to the next
    // row and does not.
    if (caught.last == kRoomBandLast) {
      // Leaving here skips the closing line, which would settle the play before the runners have
      // been dealt with. No out line is lost, since fewer than two outs would not have called for
      // one.
      if (s.Outs < 2 && s.BaseState != 0) return;
      // Reached with the bases empty or with two outs. With two outs and a runner on, this line is
      // followed by the out line; with the bases empty and one out it is the last thing said.
      Announce(g, "IT'S JUST A LONG OUT");
    }
  }
  // Quick play comes straight here and says nothing, so a deep fly's call then draws no roll,
  // loads no names and leaves the code to the play routine.
  TwoOutsOnly(g);
}

}  // namespace

void NarrateLongFlyOutToLeft(Game& g) { NarrateLongFly(g, kLongLeft); }
void NarrateLongFlyOutToCenter(Game& g, int16_t starredParkPlay) {
  // The starred result matters only together with the park and the season: in another home park a
  // nonzero value still gives the ordinary openers and catches.
  NarrateLongFly(g, kLongCenter, AlleyCatch(g.state, starredParkPlay));
}
void NarrateLongFlyOutToRight(Game& g) { NarrateLongFly(g, kLongRight); }

// The public short-fly call is passed on, so a ball arriving through ShortFlyFlag and one sent
// there directly run the same code and write "FLY 7" once.
void NarrateFlyOutToLeft(Game& g) { NarrateNormalFly(g, kNormalLeft, NarrateShortFlyOutToLeft); }
void NarrateFlyOutToCenter(Game& g) { NarrateNormalFly(g, kNormalCenter, NarrateShortFlyOutToCenter); }
void NarrateFlyOutToRight(Game& g) { NarrateNormalFly(g, kNormalRight, NarrateShortFlyOutToRight); }

void NarrateShortFlyOutToLeft(Game& g) { NarrateShortFly(g, kShortLeft); }
void NarrateShortFlyOutToCenter(Game& g) { NarrateShortFly(g, kShortCenter); }
void NarrateShortFlyOutToRight(Game& g) { NarrateShortFly(g, kShortRight); }

void NarrateDeepFlyOutToLeft(Game& g) { NarrateDeepFly(g, kDeepLeft); }
void NarrateDeepFlyOutToCenter(Game& g) { NarrateDeepFly(g, kDeepCenter); }
void NarrateDeepFlyOutToRight(Game& g) { NarrateDeepFly(g, kDeepRight); }

}  // namespace tvr
