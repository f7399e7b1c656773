// The down phrasing: "ONE DOWN", "TWO DOWN", and at the third out who was
// retired, what they scored, who comes up next and the score, the clubs named
// by their cities.

#include <array>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_coming_up.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

using namespace out_line;

constexpr Row kTopOfFirst[] = {
    /* no runs */
    {.runs = RunCount::None,
     .text = "THAT'S THE FINAL OUT OF THE INNING, {visitorsCity} DOES NOT SCORE AND {homeCity} IS COMING UP"},
    /* one run */
    {.runs = RunCount::One,
     .text = "THAT'S THE FINAL OUT OF THE INNING, {visitorsCity} SCORES FIRST WITH ONE RUN, {homeCity} IS COMING UP"},
    /* two or more */
    {.runs = RunCount::Several,
     .text = "THAT'S THE FINAL OUT OF THE INNING, {visitorsCity} SCORES {half} FIRST INNING RUNS, {homeCity} IS COMING "
             "UP"},
};

// A home side that scores to tie in the bottom of the 1st gets no line.
constexpr Row kBottomOfFirst[] = {
    /* no runs, the visitors lead */
    {.runs = RunCount::None,
     .score = Score::Behind,
     .text = "THAT'S THE FINAL OUT OF THE INNING, {visitorsCity} IS COMING UP LEADING {visitorsRuns} TO {homeRuns}"},
    /* no runs, tied */
    {.runs = RunCount::None,
     .score = Score::Level,
     .text = "THAT'S THE FINAL OUT OF THE INNING, {visitorsCity} IS COMING UP WITH THE SCORE TIED {visitorsRuns} TO "
             "{homeRuns}"},
    /* runs, the home side leads */
    {.runs = RunCount::Some,
     .score = Score::Ahead,
     .text =
         "THAT'S THE FINAL OUT OF THE INNING, {visitorsCity} IS COMING UP NOW TRAILING {homeRuns} TO {visitorsRuns}"},
    /* runs, the visitors still lead: "ONE RUN" whatever the runs */
    {.runs = RunCount::Some,
     .score = Score::Behind,
     .text =
         "THAT'S THE FINAL OUT OF THE INNING, {homeCity} SCORES {half} ONE RUN, UP COMES {visitorsCity} NOW LEADING "
         "{visitorsRuns} TO {homeRuns}"},
};

constexpr Closing kFirstInning[] = {
    {{Test::Below, 1.0f, 0, Half::Top}, kTopOfFirst},
    {{Test::Below, 1.0f, 0, Half::Bottom}, kBottomOfFirst},
};

// From the bottom of the 9th on, only a half-inning without runs has a line.
constexpr Row kLaterInnings[] = {
    {.runs = RunCount::None,
     .text = "THAT'S THE FINAL OUT OF THE INNING, {batCity} DOES NOT SCORE AND {fieldCity} WILL BE COMING UP AS WE "
             "CONTINUE ON"},
};

constexpr Closing kLater[] = {
    {{Test::Above, 8.0f, 0, Half::Top}, kLaterInnings},
    {{Test::Above, 8.0f, 0, Half::Bottom}, kLaterInnings},
};

}  // namespace

// The inning word is not spoken by this phrasing.
void NarrateOutDown(Game& g, const std::string& countWord, const std::string& /*inningWord*/) {
  const GameState& s = g.state;
  if (IsQuickPlay(g)) return;
  if (s.Outs < 2) {
    g.screen.WriteAnnouncerLine(countWord + " DOWN");
    return;
  }
  if (s.Outs != 2) return;
  const std::array<Fill, 3> fills{Fill{"open1", "THAT'S THE FINAL OUT OF THE INNING, "},
                                  Fill{"open2", "THAT'S THE FINAL OUT OF THE INNING, "},
                                  Fill{"next", ComingUpNextWords(s.InningValue)}};
  SpeakClosingLine(g, kFirstInning) || SpeakClosingLine(g, ComingUpClosings(), fills) || SpeakClosingLine(g, kLater);
  WaitAnnouncerDelay(g);
}

}  // namespace tvr
