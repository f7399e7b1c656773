// The gets-the-out phrasing: the fielding side's pitcher gets the out, and at
// the third out the half-inning closes with the score or the runs, the clubs
// named by their cities.

#include <array>

#include "common/storage/file_io.h"
#include "game/announcer/out_line.h"
#include "game/announcer/out_line_rows.h"
#include "game/engine/season_rules.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

using namespace out_line;

constexpr Row kTopHalf[] = {
    {.runs = RunCount::None,
     .score = Score::Level,
     .text = "THAT ENDS THE TOP OF THE {inning} IT IS {batRuns} TO {fieldRuns}"},
    {.runs = RunCount::None,
     .score = Score::Ahead,
     .text = "THAT ENDS THE TOP OF THE {inning}, {batCity} LEADS THIS ONE {batRuns} TO {fieldRuns}"},
    {.runs = RunCount::None,
     .score = Score::Behind,
     .text = "THAT ENDS THE TOP OF THE {inning}, {fieldCity} LEADS THIS ONE {fieldRuns} TO {batRuns}"},
    {.runs = RunCount::Some, .text = "THAT ENDS THE TOP OF THE {inning} BUT {batCity} DOES SCORE {half}"},
};

constexpr Row kBottomHalf[] = {
    {.runs = RunCount::None, .score = Score::Level, .text = "THAT ENDS THE INNING, IT IS {batRuns} TO {fieldRuns}"},
    {.runs = RunCount::None,
     .score = Score::Ahead,
     .text = "THAT ENDS THE INNING, {batCity} LEADS THIS ONE {batRuns} TO {fieldRuns}"},
    {.runs = RunCount::None,
     .score = Score::Behind,
     .text = "THAT ENDS THE INNING, {fieldCity} LEADS THIS ONE {fieldRuns} TO {batRuns}"},
    {.runs = RunCount::Some, .text = "THAT ENDS THE INNING, BUT {batCity} DOES SCORE {half}"},
};

// The bottom of the 9th says its runs without "BUT".
constexpr Row kBottomOfNinth[] = {
    {.runs = RunCount::Some, .text = "THAT ENDS THE INNING, {batCity} DOES SCORE {half}"},
};

// Extra innings close only a tied half-inning.
constexpr Row kExtraTop[] = {
    {.score = Score::Level,
     .text = "{pitcher} GETS THE {ordinal} OUT AND THAT'LL END THE TOP OF THE {inning}; WE ARE STILL TIED"},
};
constexpr Row kExtraBottom[] = {
    {.score = Score::Level, .text = "{pitcher} GETS THE {ordinal} OUT AND THAT'LL END INNING; WE ARE STILL TIED"},
};

constexpr Closing kClosings[] = {
    {{Test::Below, 1.0f, 0, Half::Top}, kTopHalf},           {{Test::Below, 1.0f, 0, Half::Bottom}, kBottomHalf},
    {{Test::Within, 1.0f, 8.0f, Half::Top}, kTopHalf},       {{Test::Exactly, 8.5f, 0, Half::Bottom}, kBottomOfNinth},
    {{Test::Within, 1.5f, 8.5f, Half::Bottom}, kBottomHalf}, {{Test::AtLeast, 9.0f, 0, Half::Top}, kExtraTop},
    {{Test::AtLeast, 9.0f, 0, Half::Bottom}, kExtraBottom},
};

}  // namespace

// The count word is not spoken by this phrasing.
void NarrateOutGetsTheOut(Game& g, const std::string& /*countWord*/, const std::string& ordinalWord,
                          const std::string& inningWord) {
  GameState& s = g.state;
  if (!IsQuickPlay(g)) {
    s.FielderPosition[0] = 1;
    LoadFielderName(g);
    const std::string pitcher = TrimBlanks(s.FielderName);
    if (s.Outs < 2) {
      g.screen.WriteAnnouncerLine(pitcher + " GETS THE " + ordinalWord + " OUT");
    } else if (s.Outs == 2) {
      const std::array<Fill, 3> fills{Fill{"pitcher", pitcher}, Fill{"ordinal", ordinalWord},
                                      Fill{"inning", inningWord}};
      SpeakClosingLine(g, kClosings, fills);
    }
  }
  if (s.Outs == 2) WaitAnnouncerDelay(g);
}

}  // namespace tvr
