// The out-number phrasing: "OUT NUMBER ONE", "OUT NUMBER TWO", and at the
// third out that the side is retired, the runners left or the runs, and the
// score. The first procedure closes the first four innings (and two cases of
// the top of the 5th); the second the 5th to the 9th and a tied extra inning.

#include <array>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_rows.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

using namespace out_line;

// {it} is "IT IS " in the first inning and "IT REMAINS " after it. The score
// clause names the side ahead first, the side at bat on a tie.
constexpr Row kTopHalf[] = {
    /* 1, 2: no runs, bases empty */
    {.runs = RunCount::None,
     .score = Score::AheadOrLevel,
     .bases = kBasesEmpty,
     .text = "THE SIDE IS RETIRED, {it}{lead}"},
    {.runs = RunCount::None, .score = Score::Behind, .bases = kBasesEmpty, .text = "THE SIDE IS RETIRED, {it}{lead}"},
    /* 3: no runs, runners left, the side at bat leading or level */
    {.runs = RunCount::None,
     .score = Score::AheadOrLevel,
     .bases = kOneLeft,
     .text = "THE SIDE IS RETIRED, ONE MAN IS LEFT, {it}{lead}"},
    {.runs = RunCount::None,
     .score = Score::AheadOrLevel,
     .bases = kTwoLeft,
     .text = "THE SIDE IS RETIRED, TWO MEN ARE LEFT ON, {it}{lead}"},
    {.runs = RunCount::None,
     .score = Score::AheadOrLevel,
     .bases = kLoaded,
     .text = "THE SIDE IS RETIRED, THE {bat} STRAND THREE, {it}{lead}"},
    /* 4: no runs, runners left, the other side leading or level */
    {.runs = RunCount::None,
     .score = Score::BehindOrLevel,
     .bases = kOneLeft,
     .text = "THE SIDE IS RETIRED, ONE MAN IS LEFT, {it}{lead}"},
    {.runs = RunCount::None,
     .score = Score::BehindOrLevel,
     .bases = kTwoLeft,
     .text = "THE SIDE IS RETIRED, TWO MEN ARE LEFT ON, {it}{lead}"},
    {.runs = RunCount::None,
     .score = Score::BehindOrLevel,
     .bases = kLoaded,
     .text = "THE SIDE IS RETIRED, THE {bat} STRAND THREE, {it}{lead}"},
    /* 5 to 8: runs with the bases empty */
    {.runs = RunCount::One,
     .score = Score::AheadOrLevel,
     .bases = kBasesEmpty,
     .text = "THE SIDE IS RETIRED, BUT, THE {bat} SCORE {half} RUN And OUR SCORE IS {lead}"},
    {.runs = RunCount::One,
     .score = Score::BehindOrLevel,
     .bases = kBasesEmpty,
     .text = "THE SIDE IS RETIRED, BUT, THE {bat} SCORE {half} RUN And OUR SCORE IS {lead}"},
    {.runs = RunCount::Several,
     .score = Score::AheadOrLevel,
     .bases = kBasesEmpty,
     .text = "THE SIDE IS RETIRED, BUT, THE {bat} STRIKE FOR {half} RUNS And OUR SCORE IS {lead}"},
    {.runs = RunCount::Several,
     .score = Score::BehindOrLevel,
     .bases = kBasesEmpty,
     .text = "THE SIDE IS RETIRED, BUT, THE {bat} STRIKE FOR {half} RUNS And OUR SCORE IS {lead}"},
};

constexpr Row kBottomHalf[] = {
    /* 1, 2: no runs, bases empty */
    {.runs = RunCount::None,
     .score = Score::AheadOrLevel,
     .bases = kBasesEmpty,
     .text = "THE SIDE IS RETIRED, {it}{lead}"},
    {.runs = RunCount::None, .score = Score::Behind, .bases = kBasesEmpty, .text = "THE SIDE IS RETIRED, {it}{lead}"},
    /* 3: no runs, runners left, the side at bat leading or level */
    {.runs = RunCount::None,
     .score = Score::AheadOrLevel,
     .bases = kOneLeft,
     .text = "THE SIDE IS RETIRED, ONE MAN IS LEFT ON BASE, {it}{lead}"},
    {.runs = RunCount::None,
     .score = Score::AheadOrLevel,
     .bases = kTwoLeft,
     .text = "THE SIDE IS RETIRED, THE {bat} LEAVE TWO ON, {it}{lead}"},
    {.runs = RunCount::None,
     .score = Score::AheadOrLevel,
     .bases = kLoaded,
     .text = "THE SIDE IS RETIRED, THE {bat} STRAND THREE, {it}{lead}"},
    /* 4: no runs, runners left, the other side leading or level */
    {.runs = RunCount::None,
     .score = Score::BehindOrLevel,
     .bases = kOneLeft,
     .text = "THE SIDE IS RETIRED, ONE MAN IS LEFT ON BASE, {it}{lead}"},
    {.runs = RunCount::None,
     .score = Score::BehindOrLevel,
     .bases = kTwoLeft,
     .text = "THE SIDE IS RETIRED, THE {bat} LEAVE TWO ON, {it}{lead}"},
    {.runs = RunCount::None,
     .score = Score::BehindOrLevel,
     .bases = kLoaded,
     .text = "THE SIDE IS RETIRED, THE {bat} STRAND THREE, {it}{lead}"},
    /* 5 to 8: the same in both halves */
    kTopHalf[8],
    kTopHalf[9],
    kTopHalf[10],
    kTopHalf[11],
};

// The top of the 1st gives the visitors' runs alone and the home side as
// coming up when the visitors did not score.
constexpr Row kTopOfFirst[] = {
    /* 1, 2 */
    {.runs = RunCount::None,
     .bases = kBasesEmpty,
     .text = "THE SIDE IS RETIRED, IT IS {bat} - {batRuns} And THE {field} ARE COMING UP"},
    /* 3 */
    {.runs = RunCount::None,
     .score = Score::AheadOrLevel,
     .bases = kOneLeft,
     .text = "THE SIDE IS RETIRED, ONE MAN IS LEFT, IT IS {bat} - {batRuns} And THE {field} ARE COMING UP"},
    {.runs = RunCount::None,
     .score = Score::AheadOrLevel,
     .bases = kTwoLeft,
     .text = "THE SIDE IS RETIRED, TWO MEN ARE LEFT ON, IT IS {bat} - {batRuns} And THE {field} ARE COMING UP"},
    {.runs = RunCount::None,
     .score = Score::AheadOrLevel,
     .bases = kLoaded,
     .text = "THE SIDE IS RETIRED, THE {bat} STRAND THREE, IT IS {bat} - {batRuns} And THE {field} ARE COMING UP"},
    /* 5 to 8 */
    kTopHalf[8],
    kTopHalf[9],
    kTopHalf[10],
    kTopHalf[11],
};

// The top of the 5th that the first procedure closes itself: no runs with
// the bases empty and the home side ahead (2), no runs with runners left and
// the visitors leading or level (3).
constexpr std::span<const Row> kTopOfFifthShare = std::span<const Row>{kTopHalf}.subspan(1, 4);

constexpr Closing kFirstInnings[] = {
    {{Test::Below, 1.0f, 0, Half::Top}, kTopOfFirst},        {{Test::Below, 1.0f, 0, Half::Bottom}, kBottomHalf},
    {{Test::Within, 1.0f, 3.5f, Half::Top}, kTopHalf},       {{Test::Within, 1.0f, 3.5f, Half::Bottom}, kBottomHalf},
    {{Test::Exactly, 4.0f, 0, Half::Top}, kTopOfFifthShare},
};

constexpr Row kDeadlocked[] = {
    {.score = Score::Level, .bases = kBasesEmpty, .text = "THE SIDE IS RETIRED, AND WE ARE STILL DEAD-LOCKED!"},
};

constexpr Closing kLaterInnings[] = {
    {{Test::Within, 4.0f, 8.5f, Half::Top}, kTopHalf},
    {{Test::Within, 4.0f, 8.5f, Half::Bottom}, kBottomHalf},
    {{Test::Above, 8.5f}, kDeadlocked},
};

std::array<Fill, 1> ItFill(const GameState& s) { return {Fill{"it", s.InningValue < 1.0f ? "IT IS " : "IT REMAINS "}}; }

}  // namespace

void NarrateOutNumber(Game& g, const std::string& countWord, const std::string& inningWord) {
  const GameState& s = g.state;
  if (!IsQuickPlay(g)) {
    if (s.Outs < 2) {
      g.screen.WriteAnnouncerLine("OUT NUMBER " + countWord);
      return;
    }
    if (s.Outs == 2 && !SpeakClosingLine(g, kFirstInnings, ItFill(s)))
      NarrateOutNumberContinued(g, countWord, inningWord);
  }
  if (s.Outs == 2) WaitAnnouncerDelay(g);
}

// Neither word is spoken here.
void NarrateOutNumberContinued(Game& g, const std::string& /*countWord*/, const std::string& /*inningWord*/) {
  const GameState& s = g.state;
  if (IsQuickPlay(g)) return;
  if (s.Outs == 2) SpeakClosingLine(g, kLaterInnings, ItFill(s));
  if (s.Outs == 2) WaitAnnouncerDelay(g);
}

}  // namespace tvr
