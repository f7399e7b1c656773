/*
 * Tells a pickoff error as a chain of lines picked from tables by base state and phrase rolls. One
 * roll in 0..99 selects the throw line, a second the way the ball gets away, and the charge line
 * draws its own wording last. Runners' names are captured before any line is said, and the lines
 * are filled through helpers from throw_errors.h. The game state is shared: FielderPosition[0] is
 * lent to the baseman while he is named, then goes back to the thrower before the charge line
 * reads FielderName.
 */
#include "game/errors/pickoff_error_narration.h"

#include <array>
#include <string>

#include "common/storage/file_io.h"
#include "game/engine/runner_moves.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/errors/throw_errors.h"

namespace tvr {

namespace {

// The throw's line after the pitcher's name, by a roll 0..99 (its band's
// highest roll first), to first or to second.
struct PickoffThrowBand {
  // Inclusive upper end of the band; its lower end is one past the previous row's value, so rows
  // must stay in ascending order.
  int16_t highest;
  const char* toFirst;
  const char* toSecond;
};
constexpr std::array<PickoffThrowBand, 6> kPickoffThrows = {{
    {19, " FIRES A THROW TO FIRST", " FIRES A THROW TO SECOND"},
    {39, " SPINS AND THROWS TO FIRST", " SPINS AND THROWS TO SECOND"},
    {59, " LOOKS OVER AT THE RUNNER ON FIRST - AND TOSSES OVER THERE",
     " LOOKS OVER AT THE RUNNER ON SECOND - AND TOSSES OVER THERE"},
    {69, " TURNS AND THROWS TO FIRST", " TURNS AND THROWS TO SECOND"},
    {89, " THROWS TO FIRST IN A CAT LIKE MOTION", " THROWS TO SECOND IN A CAT LIKE MOTION"},
    {99, " STEPS OFF THE RUBBER AND FIRES THE BALL TO FIRST", " STEPS OFF THE RUBBER AND FIRES THE BALL TO SECOND"},
}};

// How the ball gets away; the third band names the baseman instead.
constexpr int16_t kSailsOverBand = 2;
constexpr std::array<PickoffThrowBand, 4> kPickoffMisses = {{
    {14, "IT GOES UNDER THE GLOVE OF THE FIRST BASEMAN!", "IT GOES UNDER THE GLOVE OF THE SECOND BASEMAN!"},
    {48, "IT KICKS OFF THE FIRST BASEMANS GLOVE!", "IT KICKS OFF THE SECOND BASEMANS GLOVE!"},
    {83, "BAD THROW!", "BAD THROW!"},
    {99, "HE THROWS IT INTO THE STANDS!", "HE THROWS IT INTO CENTER FIELD!"},
}};

template <size_t N>
int BandOf(const std::array<PickoffThrowBand, N>& bands, int16_t roll) {
  // The first band whose top is not below the roll wins: in kPickoffThrows a roll of 20 fails 19,
  // passes 39 and gives index 1.
  for (size_t i = 0; i < N; ++i)
    if (roll <= bands[i].highest) return static_cast<int>(i);
  // A roll above the last band's top falls into the last band, so the result is a valid index for
  // any roll.
  return static_cast<int>(N) - 1;
}

// The runners' line by base state (first, second, third: $1, $2, $3), for a
// one-base and a two-base error; the states without a runner on first or
// second have none.
struct PickoffRunnerLines {
  // Null where the base state tells no runner line; SayErrorLine skips it.
  const char* oneBase;
  const char* twoBases;
};
constexpr std::array<PickoffRunnerLines, 8> kPickoffRunnerLines = {{
    /* 0 */ {nullptr, nullptr},
    /* 1 */ {"$1 GOES INTO SECOND", "$1 GOES TO THIRD"},
    /* 2 */ {"$2 GOES TO THIRD!", "$2 SCORES!"},
    /* 3 */ {nullptr, nullptr},
    /* 4 */ {"$3 SCORES! $1 IS SAFE AT SECOND", "$3 SCORES! $1 IS SAFE AT THIRD"},
    /* 5 */ {"$2 GOES TO THIRD! $1 IS SAFE AT SECOND", "$2 SCORES! $1 IS SAFE AT THIRD"},
    /* 6 */ {nullptr, nullptr},
    /* 7 */ {nullptr, nullptr},
}};

constexpr int16_t kPitcherPosition = 1;
constexpr int16_t kFirstBasemanPosition = 3;
constexpr int16_t kSecondBasemanPosition = 4;

}  // namespace

void NarrateErrorOnPickoffThrow(Game& g) {
  if (IsQuickPlay(g)) return;
  GameState& s = g.state;
  const int16_t thrower = s.FielderPosition[0];
  // Drawn before the bases are looked at, so this roll is used up even when no throw line follows.
  const int16_t throwRoll = DrawPhrase(g, 100);
  s.CurrentBatterName = BatterAtPlate(g);
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.CurrentBatterName).size());
  LoadFielderName(g);
  const ErrorLineNames names = ErrorLineNamesNow(g);
  // A base state outside 0..7 is read as empty bases, which keeps the table index in range and
  // leaves just the charge line.
  const int16_t bases = s.BaseState >= 0 && s.BaseState <= 7 ? s.BaseState : 0;
  // State 4 is first and third, state 5 is first and second: the throw goes to first in the former
  // and to second in the latter.
  const bool toFirst = bases == 1 || bases == 4;
  const bool toSecond = bases == 2 || bases == 5;
  if (toFirst || toSecond) {
    const PickoffThrowBand& line = kPickoffThrows[BandOf(kPickoffThrows, throwRoll)];
    Say(g, TrimBlanks(s.FielderName) + (toFirst ? line.toFirst : line.toSecond));
    const int miss = BandOf(kPickoffMisses, DrawPhrase(g, 100));
    Say(g, toFirst ? kPickoffMisses[miss].toFirst : kPickoffMisses[miss].toSecond);
    if (miss == kSailsOverBand) {
      // LoadFielderName looks the name up through FielderPosition[0], so the baseman borrows that
      // slot for one line.
      s.FielderPosition[0] = toFirst ? kFirstBasemanPosition : kSecondBasemanPosition;
      LoadFielderName(g);
      Say(g, TrimBlanks(s.FielderName) + " HAD THE BALL SAIL OVER HIS HEAD");
      s.FielderPosition[0] = kPitcherPosition;
    }
  }
  const PickoffRunnerLines& runners = kPickoffRunnerLines[bases];
  SayErrorLine(g, s.ErrorCheckFlag == 2 ? runners.twoBases : runners.oneBase, names);
  // FielderName may still hold the baseman here; without the restore and reload the charge would
  // go to him.
  s.FielderPosition[0] = thrower;
  LoadFielderName(g);
  WriteErrorChargeLine(g);
}

}  // namespace tvr
