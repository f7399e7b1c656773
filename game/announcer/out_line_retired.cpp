// The retired phrasing: the batter is retired, and at the third out he and
// his club, with what the club scored or the score.

#include <array>

#include "common/storage/file_io.h"
#include "game/announcer/out_line.h"
#include "game/announcer/out_line_rows.h"

namespace tvr {

namespace {

using namespace out_line;

constexpr Row kTopOfFirst[] = {
    /* no runs: both clubs by their cities */
    {.runs = RunCount::None,
     .text = "{batter} AND THE {bat} ARE RETIRED IN THE {inning} IT IS {visitorsCity} {visitorsRuns} AND {homeCity} IS "
             "COMING UP"},
    {.runs = RunCount::Some, .text = "{batter} AND THE {bat} ARE RETIRED IN THE {inning} BUT THEY DO SCORE {half}"},
};

constexpr Row kToTheNinth[] = {
    {.runs = RunCount::None, .text = "{batter} AND THE {bat} ARE RETIRED IN THE {inning} IT IS STILL {high} TO {low}"},
    {.runs = RunCount::Some, .text = "{batter} AND THE {bat} ARE RETIRED IN THE {inning} BUT THEY DO SCORE {half}"},
};

constexpr Row kBottomOfNinth[] = {
    {.runs = RunCount::None, .text = "{batter} AND THE {bat} ARE RETIRED IN THE {inning} IT IS STILL {high} TO {low}"},
    {.runs = RunCount::Some, .text = "{batter} AND THE {bat} ARE RETIRED IN THE {inning} THEY DO SCORE {half}"},
};

constexpr Row kExtraInnings[] = {
    {.text = "{batter} AND THE {bat} ARE RETIRED IN THE {inning}"},
};

constexpr Closing kClosings[] = {
    {{Test::Exactly, 0.0f}, kTopOfFirst},
    {{Test::Within, 0.5f, 8.0f}, kToTheNinth},
    {{Test::Exactly, 8.5f}, kBottomOfNinth},
    {{Test::AtLeast, 9.0f}, kExtraInnings},
};

}  // namespace

// The count word is not spoken by this phrasing.
void NarrateOutIsRetired(Game& g, const std::string& /*countWord*/, const std::string& inningWord) {
  GameState& s = g.state;
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.CurrentBatterName).size());
  if (IsQuickPlay(g)) return;
  const std::string batter = ShownBatterName(s);
  if (s.Outs < 2) {
    g.screen.WriteAnnouncerLine(batter + " IS RETIRED");
    return;
  }
  if (s.Outs != 2) return;
  const std::array<Fill, 2> fills{Fill{"batter", batter}, Fill{"inning", inningWord}};
  SpeakClosingLine(g, kClosings, fills);
}

}  // namespace tvr
