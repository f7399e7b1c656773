// The men-down phrasing: "ONE MAN IS DOWN", "TWO MEN ARE DOWN", and at the
// third out all for the side at bat, with its runs in words that change from
// inning to inning; no score is told.

#include <array>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_rows.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

using namespace out_line;

constexpr Row kNoRuns = {.runs = RunCount::None,
                         .text = "THAT'S ALL FOR THE {bat} AS THEY DO NOT SCORE IN THE {inning}"};

// Innings 1, 3, 6, 7, 8 and 9: the number ends the line.
constexpr Row kScore[] = {
    kNoRuns,
    {.runs = RunCount::Some, .text = "THAT'S ALL FOR THE {bat} BUT THEY SCORE {half}"},
};
// The top of the 2nd and the bottom of the 5th.
constexpr Row kAcross[] = {
    kNoRuns,
    {.runs = RunCount::One, .text = "THAT'S ALL FOR THE {bat} BUT THEY PUT {half} RUN ACROSS"},
    {.runs = RunCount::Several, .text = "THAT'S ALL FOR THE {bat} BUT THEY PUT {half} RUNS ACROSS"},
};
// The bottom of the 2nd and the top of the 5th.
constexpr Row kOnTheBoard[] = {
    kNoRuns,
    {.runs = RunCount::One, .text = "THAT'S ALL FOR THE {bat} BUT THEY PUT {half} RUN ON THE BOARD"},
    {.runs = RunCount::Several, .text = "THAT'S ALL FOR THE {bat} BUT THEY PUT {half} RUNS ON THE BOARD"},
};
// The 4th inning.
constexpr Row kScoreRuns[] = {
    kNoRuns,
    {.runs = RunCount::One, .text = "THAT'S ALL FOR THE {bat} BUT THEY SCORE {half} RUN"},
    {.runs = RunCount::Several, .text = "THAT'S ALL FOR THE {bat} BUT THEY SCORE {half} RUNS"},
};

constexpr Row kSideRetired[] = {{.text = "THE SIDE IS RETIRED"}};

constexpr Closing kClosings[] = {
    {{Test::Below, 1.0f, 0, Half::Top}, kScore},
    {{Test::Below, 1.0f, 0, Half::Bottom}, kScore},
    {{Test::Exactly, 1.0f, 0, Half::Top}, kAcross},
    {{Test::Exactly, 1.5f, 0, Half::Bottom}, kOnTheBoard},
    {{Test::Within, 2.0f, 2.5f, Half::Own}, kScore},
    {{Test::Within, 3.0f, 3.5f, Half::Own}, kScoreRuns},
    {{Test::Exactly, 4.0f, 0, Half::Top}, kOnTheBoard},
    {{Test::Exactly, 4.5f, 0, Half::Bottom}, kAcross},
    {{Test::Within, 5.0f, 8.5f, Half::Own}, kScore},
    // From the top of the 10th on, whatever the side, the runs or the score.
    {{Test::Above, 8.5f}, kSideRetired},
};

}  // namespace

void NarrateOutMenDown(Game& g, const std::string& countWord, const std::string& inningWord) {
  const GameState& s = g.state;
  if (!IsQuickPlay(g)) {
    if (s.Outs == 0 || s.Outs == 1) {
      g.screen.WriteAnnouncerLine(countWord + (s.Outs == 0 ? " MAN IS DOWN" : " MEN ARE DOWN"));
      return;
    }
    if (s.Outs == 2) {
      const std::array<Fill, 1> fills{Fill{"inning", inningWord}};
      SpeakClosingLine(g, kClosings, fills);
    }
  }
  if (s.Outs == 2) WaitAnnouncerDelay(g);
}

}  // namespace tvr
