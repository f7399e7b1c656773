#pragma once
// What the ground-ball out calls share: their phrase tables, the way a band
// of a table is told, the out-line rules that end a call, the two-out force
// at second (chart 48) and the first baseman's choice (chart 49).
//
// Lines are written only on screen; the rolls come from the wording stream,
// so a game told and the same game quick-played end alike.

#include <array>
#include <cstdint>
#include <span>

#include "game/engine/game.h"

namespace tvr::grounder {

inline constexpr int16_t kPitcher = 1;
inline constexpr int16_t kCatcher = 2;
inline constexpr int16_t kFirstBaseman = 3;
inline constexpr int16_t kSecondBaseman = 4;
inline constexpr int16_t kThirdBaseman = 5;
inline constexpr int16_t kShortstop = 6;

inline constexpr int16_t kLeftSide = 'L';
inline constexpr int16_t kRightSide = 'R';

// One line of a call. Its tokens: {F} the fielder named last, {B} the
// batter's shown name, {R1} {R2} {R3} the runner on that base as shown
// (trimmed, less the prefix), {R1*} {R3*} that runner's name as stored.
struct GLine {
  const char* text = nullptr;
  int16_t names = 0;  // this fielder is stored and loaded before the line
  int16_t side = 0;   // written only when the batter swings from this side
};
using GLines = std::array<GLine, 4>;

// A band of a phrase roll: the lines of rolls up to `last`.
struct GBand {
  int16_t last;
  GLines lines;
  bool tellsOut = false;       // a line already tells the out
  const char* code = nullptr;  // the code of a band that decides it
};

// The opener of the double-play tries that go around the horn or home: the
// text, then the fielder.
inline constexpr std::array<GBand, 5> kHitToFielderOpener = {{
    {19, {{{"LINED ON ONE HOP TO {F}"}}}},
    {39, {{{"HIT HARD RIGHT TO {F}"}}}},
    {59, {{{"GROUNDED TO {F}"}}}},
    {79, {{{"RIPPED ON THE GROUND TO {F}"}}}},
    {99, {{{"HIT ON THE GROUND TO {F}"}}}},
}};

// The openers of the routine grounders with runners on: the text, then the
// fielder.
inline constexpr std::array<GBand, 6> kSixBandOpener = {{
    {24, {{{"GROUNDED TO {F}"}}}},
    {44, {{{"HIT ON THE GROUND TO {F}"}}}},
    {64, {{{"BOUNCED TO {F}"}}}},
    {74, {{{"TWO HOPPER TO {F}"}}}},
    {94, {{{"ROUTINE GROUNDER TO {F}"}}}},
    {99, {{{"BROKEN BAT GROUND BALL TO {F}"}}}},
}};
inline constexpr std::array<GBand, 4> kFourBandOpener = {{
    {24, {{{"BOUNCED TO {F}"}}}},
    {49, {{{"GROUND BALL TO {F}"}}}},
    {74, {{{"TWO HOPPER TO {F}"}}}},
    {99, {{{"ROUTINE GROUNDER TO {F}"}}}},
}};
inline constexpr std::array<GBand, 5> kFiveBandOpener = {{
    {19, {{{"BOUNCED TO {F}"}}}},
    {39, {{{"GROUND BALL TO {F}"}}}},
    {59, {{{"TWO HOPPER TO {F}"}}}},
    {79, {{{"ROUTINE GROUNDER TO {F}"}}}},
    {99, {{{"GROUNDED UP THE MIDDLE TO {F}"}}}},
}};

// The third baseman's throws on a double play, hard or routine.
inline constexpr std::array<GBand, 3> kThirdBasemanDoublePlayThrows = {{
    {32, {{{"HE BACKHANDS IT "}, {"THROWS TO SECOND FOR ONE"}, {"{F} WITH THE RELAY", kSecondBaseman}}}},
    {65, {{{"HE GOES TO SECOND"}, {"ON TO FIRST"}}}},
    {99, {{{"THIS SHOULD BE TWO"}, {"THEY GET ONE"}}}},
}};

bool Shown(const Game& g);
void Code(Game& g, const char* code);

// The first band that holds the roll; nullptr when none does.
const GBand* BandOf(std::span<const GBand> bands, int16_t roll);
void SayLine(Game& g, const GLine& line);
void SayLines(Game& g, const GLines& lines);
// Writes the lines of the band that holds `roll` and returns it.
const GBand* SayBand(Game& g, std::span<const GBand> bands, int16_t roll);
// A fresh phrase roll, then its band's lines.
const GBand* RollAndSay(Game& g, std::span<const GBand> bands, int width = 100);

// The opening of a call: a phrase roll, the batter's name, the fielder (at
// `position` when not 0, else where the play routine left him) and the
// opener's band. The caller decides whether it runs in quick play.
void Open(Game& g, int16_t position, std::span<const GBand> opener);
// The same without the opener's lines (a call that draws its opening roll in
// quick play too).
int16_t OpenQuietly(Game& g, int16_t position);

// The man who covers second when a middle infielder fields the ball.
int16_t OtherMiddleInfielder(int16_t position);

// ---- How a call ends. The out line is never spoken in quick play.
void EveryOut(Game& g);
// No out line at fewer than two outs when the band told the out.
void UnlessTold(Game& g, bool told);
// The short count of the outs, or the out line at two outs.
void ShortRemark(Game& g);
// With one out the double play ends the half-inning: the flag for the out
// line and the out line; then the fielding team's double play.
void DoublePlayEnding(Game& g, bool flagOnlyOnScreen = false);

// Chart 48 with two outs and a runner on first: true when the die makes it
// the force at second. The die decides in quick play too; only the chart is
// shown on screen.
bool TwoOutForceTaken(Game& g, int16_t fielder);
// The first baseman's choice on chart 49 (shown on screen, decided in every
// mode): the pitcher covers on a die of 0 to `pitcherCoversHighest`.
bool PitcherCovers(Game& g, int16_t pitcherCoversHighest, int cellTop);

// ---- Bases empty or two outs: the opener, the two-out force at second and
// the continuation, the out at first.
struct Continuation {
  std::span<const GBand> bands;
  const char* code;
  bool everyOut;  // else the out line unless the band told the out
};
// The continuation's roll is drawn in quick play too.
void TellContinuation(Game& g, const Continuation& call);

struct OpenerWithForce {
  int16_t fielder;         // the fielder of chart 48's row
  int16_t storesPosition;  // stored by the call (0: as the play routine left it)
  bool opensInQuickPlay;   // roll, names and fielder in quick play too
  std::span<const GBand> opener;
  int forceWidth;  // the force phrase is a roll below this
  std::span<const GBand> force;
  const char* forceCode;  // unless the force band has its own
  void (*continuation)(Game&);
};
void TellOpenerWithForce(Game& g, const OpenerWithForce& call);

// ---- Double plays.
enum class DoublePlayEnd : uint8_t {
  EndsInning,          // the double-play ending
  EndsInningOnScreen,  // the same, its flag set only on screen
  TeamOnly,            // no out line: only the team's double play
};
void FinishDoublePlay(Game& g, DoublePlayEnd end);

// A middle infielder's double play: to second himself, around the horn, or
// flipped to the man covering second (who becomes the fielder named).
struct MiddleDoublePlay {
  int16_t storesPosition;  // stored on screen (0: as the play routine left it)
  std::span<const GBand> opener;
  const char* unassistedCode;
  bool rollsFirst;  // the roll comes before the pivot step, and the closing after it
  int16_t flipBelow;
  GLines aroundTheHorn;  // written before the code
  GLines flip;           // written after the code and the change of fielder
  std::span<const GBand> closing;
};
void TellMiddleDoublePlay(Game& g, const MiddleDoublePlay& call);

// A double play told only on screen in three rolls: opener, throws,
// closing; then the code and the ending in every mode.
struct ToldDoublePlay {
  int16_t storesPosition;
  std::span<const GBand> opener;
  std::span<const GBand> throws;
  std::span<const GBand> closing;
  const char* code;
  DoublePlayEnd end;
};
void TellDoublePlay(Game& g, const ToldDoublePlay& call);

}  // namespace tvr::grounder
