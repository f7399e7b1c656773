// The gone phrasing: "ONE GONE", "TWO GONE", and at the third out that this
// does it for the club at bat, with the score.

#include <array>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_rows.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

using namespace out_line;

constexpr Row kToTheNinth[] = {
    {.runs = RunCount::None, .text = "THAT'LL DO IT FOR THE {bat} IN THE {inning}, THE SCORE REMAINS {high} TO {low}"},
    {.runs = RunCount::Some,
     .text = "THAT'LL DO IT FOR THE {bat} IN THE {inning}, IT'S NOW A {high} TO {low} BALLGAME"},
};

constexpr Row kExtraInnings[] = {
    {.text = "THAT'LL DO IT FOR THE {bat} IN THE {inning}"},
};

constexpr Closing kClosings[] = {
    {{Test::Within, 0.0f, 8.5f}, kToTheNinth},
    {{Test::AtLeast, 9.0f}, kExtraInnings},
};

}  // namespace

void NarrateOutGone(Game& g, const std::string& countWord, const std::string& inningWord) {
  const GameState& s = g.state;
  if (IsQuickPlay(g)) return;
  if (s.Outs == 0 || s.Outs == 1) {
    g.screen.WriteAnnouncerLine(countWord + " GONE");
  } else if (s.Outs == 2) {
    const std::array<Fill, 1> fills{Fill{"inning", inningWord}};
    SpeakClosingLine(g, kClosings, fills);
  }
  if (s.Outs == 2) WaitAnnouncerDelay(g);
}

}  // namespace tvr
