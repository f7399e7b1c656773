// The line that closes a half-inning ended by a double play.

#include <array>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_coming_up.h"

namespace tvr {

namespace {

using namespace out_line;

// The first inning names the clubs by their names. In its bottom half the
// runs of the half-inning are the home side's total.
constexpr Row kTopOfFirst[] = {
    /* no runs */
    {.runs = RunCount::None,
     .text = "SO, THE DOUBLE PLAY ENDS THE INNING, THE {visitors} DO NOT SCORE IN THE FIRST, IT'S  {visitors} - "
             "{visitorsRuns} AND THE {home} ARE COMING UP"},
    /* one run */
    {.runs = RunCount::One,
     .text =
         "SO, THE DOUBLE PLAY ENDS THE INNING, THE {visitors} DO SCORE ONE RUN, IT'S  {visitors} - {visitorsRuns} AND "
         "THE {home} ARE COMING UP"},
    /* two or more */
    {.runs = RunCount::Several,
     .text =
         "SO, THE DOUBLE PLAY ENDS THE INNING, BUT THE {visitors} PUT UP {half} FIRST INNING RUNS, IT'S  {visitors} - "
         "{visitorsRuns} AND THE {home} ARE COMING UP"},
};

constexpr Row kBottomOfFirst[] = {
    /* no runs, the visitors none */
    {.runs = RunCount::None,
     .fieldingTotal = RunCount::None,
     .text =
         "SO, THE DOUBLE PLAY ENDS THE INNING, THE {home} DO NOT SCORE IN THE FIRST, WE'LL HEAD TO THE SECOND - WE ARE "
         "SCORELESS"},
    /* one run, the visitors none */
    {.runs = RunCount::One,
     .fieldingTotal = RunCount::None,
     .text = "SO, THE DOUBLE PLAY ENDS THE INNING, THE {home} DO PUT ONE RUN ACROSS, IT'S  {home} - {homeRuns} AND THE "
             "{visitors} - {visitorsRuns}"},
    /* one run, the visitors one */
    {.runs = RunCount::One,
     .fieldingTotal = RunCount::One,
     .text = "SO, THE DOUBLE PLAY ENDS THE INNING, BUT THE {home} TIE THIS ONE UP AT A RUN APIECE"},
    /* one run, the visitors two or more */
    {.runs = RunCount::One,
     .fieldingTotal = RunCount::Several,
     .text = "SO, THE DOUBLE PLAY ENDS THE INNING, AND THE {home} STILL TRAIL {visitorsRuns} TO {homeRuns}"},
    /* two or more, the home side leads */
    {.runs = RunCount::Several,
     .score = Score::Ahead,
     .text =
         "SO, THE DOUBLE PLAY ENDS THE INNING, BUT THE {home} STRIKE FOR {homeRuns} RUNS, IT'S  {home} - {homeRuns} "
         "AND THE {visitors} - {visitorsRuns}"},
    /* two or more, tied */
    {.runs = RunCount::Several,
     .score = Score::Level,
     .text = "SO, THE DOUBLE PLAY ENDS THE INNING, BUT THE {home} TIE THIS ONE UP AS THEY STRIKE FOR {homeRuns} RUNS"},
    /* two or more, the visitors lead */
    {.runs = RunCount::Several,
     .score = Score::Behind,
     .text = "SO, THE DOUBLE PLAY ENDS THE INNING, THE {home} PUT {homeRuns} RUNS ON THE BOARD BUT STILL TRAIL "
             "{visitorsRuns} TO {homeRuns} AFTER ONE"},
};

constexpr Closing kFirstInning[] = {
    {{Test::Below, 1.0f, 0, Half::Top}, kTopOfFirst},
    {{Test::Below, 1.0f, 0, Half::Bottom}, kBottomOfFirst},
};

// From the bottom of the 9th on, only a half-inning without runs has a line,
// and it tells no score.
constexpr Row kLaterInnings[] = {
    {.runs = RunCount::None,
     .text = "SO, THE DOUBLE PLAY ENDS THE INNING, {batCity} DOES NOT SCORE AND {fieldCity} WILL BE COMING UP AS WE "
             "CONTINUE ON"},
};

constexpr Closing kLater[] = {
    {{Test::Above, 8.0f, 0, Half::Top}, kLaterInnings},
    {{Test::Above, 8.0f, 0, Half::Bottom}, kLaterInnings},
};

// The openers of the coming-up lines by half-inning.
struct Openers {
  float from, to;
  const char* withoutRuns;
  const char* withRuns;
};

constexpr Openers kOpeners[] = {
    {1.0f, 2.5f, "THAT CLOSES OUT OF THE INNING, ", "THAT CLOSES OUT OF THE INNING, "},
    {3.0f, 4.5f, "AND THAT'LL DO IT, ", "AND THAT'LL DO IT, "},
    {5.0f, 6.5f, "SO MUCH FOR THE THREAT, ", "SO THAT ENDS  THE INNING, "},
    {7.0f, 8.0f, "THE DOUBLE PLAY CUTS THE INNING SHORT, ", "SO, THE DOUBLE PLAY ENDS THE INNING, "},
};

}  // namespace

// The inning word is accepted as the other phrasings get it; the wording of
// each half-inning is fixed.
void NarrateInningEndingDoublePlay(Game& g, const std::string& /*inningWord*/) {
  if (IsQuickPlay(g)) return;
  const float iv = g.state.InningValue;
  std::array<Fill, 3> fills{Fill{"open1", ""}, Fill{"open2", ""}, Fill{"next", ComingUpNextWords(iv)}};
  for (const Openers& o : kOpeners) {
    if (iv >= o.from && iv <= o.to) {
      fills[0].text = o.withoutRuns;
      fills[1].text = o.withRuns;
    }
  }
  SpeakClosingLine(g, kFirstInning) || SpeakClosingLine(g, ComingUpClosings(), fills) || SpeakClosingLine(g, kLater);
}

}  // namespace tvr
