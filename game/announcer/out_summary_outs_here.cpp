// The outs-here phrasing: "THERE'S ONE OUT HERE IN THE ...", and at the third
// out that the side at bat is done in this inning, what it scored, who comes
// up next and the score, told as leading, trailing or tied.

#include <array>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_rows.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

using namespace out_line;

// Every third-out line opens with "THE {bat} ARE DONE IN THE {inning}". The
// score is the side ahead's runs first.
constexpr Row kTopOfFirst[] = {
    {.runs = RunCount::None,
     .text = "THE {bat} ARE DONE IN THE {inning} AS THEY DO NOT SCORE AND THE {field} ARE COMING UP"},
    {.runs = RunCount::One,
     .text = "THE {bat} ARE DONE IN THE {inning} AS THEY SCORE FIRST WITH ONE RUN, THE {field} ARE COMING UP"},
    {.runs = RunCount::Several,
     .text = "THE {bat} ARE DONE IN THE {inning} AS THEY SCORE {half} FIRST INNING RUNS, THE {field} ARE COMING UP"},
};

// A home side that scores to tie gets no line.
constexpr Row kBottomOfFirst[] = {
    {.runs = RunCount::None,
     .score = Score::Behind,
     .text = "THE {bat} ARE DONE IN THE {inning}, THE {field} WILL BE DUE UP LEADING {high} TO {low}"},
    {.runs = RunCount::None,
     .score = Score::Level,
     .text = "THE {bat} ARE DONE IN THE {inning}, THE {field} WILL BE DUE UP WITH THE SCORE TIED {high} TO {low}"},
    {.runs = RunCount::Some,
     .score = Score::Ahead,
     .text = "THE {bat} ARE DONE IN THE {inning}, THE {field} WILL BE DUE UP NOW TRAILING {high} TO {low}"},
    /* "ONE RUN" whatever the runs */
    {.runs = RunCount::Some,
     .score = Score::Behind,
     .text =
         "THE {bat} ARE DONE IN THE {inning}, AS THEY SCORE  {half} ONE RUN, UP COME THE {field} NOW LEADING {high} TO "
         "{low}"},
};

// The top of the 2nd to the top of the 9th; {next} names the half-inning that
// follows.
constexpr Row kTemplate[] = {
    /* no runs, any score */
    {.runs = RunCount::None,
     .text = "THE {bat} ARE DONE IN THE {inning} AS THEY DO NOT SCORE AND THE {field} WILL BE COMING TO BAT IN THE "
             "{next}"},
    /* one run */
    {.runs = RunCount::One,
     .score = Score::Ahead,
     .text = "THE {bat} ARE DONE IN THE {inning}, AS THEY SCORE  A RUN, THE {field} WILL BE COMING UP IN THE {next} "
             "TRAILING BY A SCORE OF {high} TO {low}"},
    {.runs = RunCount::One,
     .score = Score::Level,
     .text =
         "THE {bat} ARE DONE IN THE {inning}, AS THEY SCORE  A RUN, THE {field} WILL BE COMING UP IN THE {next} NOW "
         "TIED {high} TO {low}"},
    {.runs = RunCount::One,
     .score = Score::Behind,
     .text = "THE {bat} ARE DONE IN THE {inning}, AS THEY SCORE  A RUN, THE {field} WILL BE COMING UP IN THE {next} "
             "LEADING BY A SCORE OF {high} TO {low}"},
    /* two or more runs */
    {.runs = RunCount::Several,
     .score = Score::Ahead,
     .text = "THE {bat} ARE DONE IN THE {inning}, AS THEY GET  {half} RUNS AND THE {field} WILL BE COMING UP IN THE "
             "{next} NOW TRAILING BY A SCORE OF {high} TO {low}"},
    {.runs = RunCount::Several,
     .score = Score::Level,
     .text = "THE {bat} ARE DONE IN THE {inning}, BUT THEY GET  {half} RUNS AND THE {field} WILL BE COMING UP IN THE "
             "{next} NOW TIED {high} TO {low}"},
    {.runs = RunCount::Several,
     .score = Score::Behind,
     .text = "THE {bat} ARE DONE IN THE {inning}, AS THEY GET  {half} RUNS BUT THE {field} WILL BE COMING UP IN THE "
             "{next} STILL LEADING BY A SCORE OF {high} TO {low}"},
};

// Half-innings whose wording departs from the template.
constexpr Row kBottomOfSecond[] = {
    /* "TOP HALF" where the rest of the half-inning says "TOP OF THE THIRD" */
    {.runs = RunCount::Several,
     .score = Score::Level,
     .text =
         "THE {bat} ARE DONE IN THE {inning}, BUT THEY GET  {half} RUNS AND THE {field} WILL BE COMING UP IN THE TOP "
         "HALF OF THE THIRD NOW TIED {high} TO {low}"},
};
constexpr Row kTopOfSeventh[] = {
    /* no blank before WILL */
    {.runs = RunCount::Several,
     .score = Score::Ahead,
     .text =
         "THE {bat} ARE DONE IN THE {inning}, AS THEY GET  {half} RUNS AND THE {field}WILL BE COMING UP IN THE HOME "
         "HALF OF THE SEVENTH NOW TRAILING BY A SCORE OF {high} TO {low}"},
};
// The home side ahead after the visitors scored has no line here (see the
// head alone below); ahead in the bottom of the 9th it would have won.
constexpr Row kTopOfNinth[] = {
    kTemplate[0],
    {.runs = RunCount::One,
     .score = Score::Ahead,
     .text = "THE {bat} ARE DONE IN THE {inning}, AS THEY SCORE  A RUN, THE {field} WILL BE COMING UP FOR THEIR FINAL "
             "SHOT TRAILING BY A SCORE OF {high} TO {low}"},
    kTemplate[2],
    {.runs = RunCount::Several,
     .score = Score::Ahead,
     .text = "THE {bat} ARE DONE IN THE {inning}, AS THEY GET  {half} RUNS AND THE {field} WILL BE COMING UP IN FOR "
             "THEIR FINAL SHOT NOW TRAILING BY A SCORE OF {high} TO {low}"},
    kTemplate[5],
};

constexpr Row kVisitorsContinue[] = {
    {.text = "THE {bat} ARE DONE IN THE {inning} AS THEY DO NOT SCORE AND THE {field} WILL BE COMING UP AS WE CONTINUE "
             "ON"},
};
constexpr Row kHomeContinues[] = {
    {.text =
         "THE {bat} ARE DONE IN THE {inning},THEY DON'T SCORE  AND THE {field} WILL BE COMING UP AS WE CONTINUE ON"},
};
constexpr Row kHeadAlone[] = {{.text = "THE {bat} ARE DONE IN THE {inning}"}};

constexpr Closing kClosings[] = {
    {{Test::Below, 1.0f, 0, Half::Top}, kTopOfFirst},
    {{Test::Below, 1.0f, 0, Half::Bottom}, kBottomOfFirst},
    {{Test::Exactly, 1.5f, 0, Half::Bottom}, kBottomOfSecond},
    {{Test::Exactly, 6.0f, 0, Half::Top}, kTopOfSeventh},
    {{Test::Exactly, 8.0f, 0, Half::Top}, kTopOfNinth},
    {{Test::Within, 1.0f, 7.5f, Half::Own}, kTemplate},
    // From the bottom of the 9th on, whatever the runs and the score.
    {{Test::Above, 8.0f, 0, Half::Top}, kVisitorsContinue},
    {{Test::Above, 8.0f, 0, Half::Bottom}, kHomeContinues},
    // Last: the visitors at bat with no row above.
    {{Test::Any, 0.0f, 0, Half::Top}, kHeadAlone},
};

struct NextWords {
  float inningValue;
  const char* words;
};

constexpr NextWords kNextWords[] = {
    {1.0f, "HOME HALF OF THE SECOND"},  {1.5f, "TOP OF THE THIRD"},
    {2.0f, "HOME HALF OF THE THIRD"},   {2.5f, "TOP HALF OF THE FOURTH"},
    {3.0f, "HOME HALF OF THE FOURTH"},  {3.5f, "TOP HALF OF THE FIFTH"},
    {4.0f, "HOME HALF OF THE FIFTH"},   {4.5f, "TOP HALF OF THE SIXTH"},
    {5.0f, "HOME HALF OF THE SIXTH"},   {5.5f, "TOP HALF OF THE SEVENTH"},
    {6.0f, "HOME HALF OF THE SEVENTH"}, {6.5f, "TOP HALF OF THE EIGHTH"},
    {7.0f, "HOME HALF OF THE EIGHTH"},  {7.5f, "NINTH"},
    {8.0f, "HOME HALF OF THE NINTH"},
};

std::string NextWordsFor(float inningValue) {
  for (const NextWords& row : kNextWords)
    if (row.inningValue == inningValue) return row.words;
  return "";
}

}  // namespace

void NarrateOutThereAreOuts(Game& g, const std::string& countWord, const std::string& inningWord) {
  const GameState& s = g.state;
  if (!IsQuickPlay(g)) {
    if (s.Outs == 0 || s.Outs == 1) {
      if (s.VisitorBatting != 1 && s.HomeBatting != 1) return;
      const std::string side = Compose(g, "{bat}");
      g.screen.WriteAnnouncerLine("THERE'S " + countWord + (s.Outs == 0 ? " OUT HERE IN THE " : " OUTS HERE IN THE ") +
                                  side + " " + inningWord);
      return;
    }
    if (s.Outs == 2) {
      const std::array<Fill, 2> fills{Fill{"inning", inningWord}, Fill{"next", NextWordsFor(s.InningValue)}};
      SpeakClosingLine(g, kClosings, fills);
    }
  }
  if (s.Outs == 2) WaitAnnouncerDelay(g);
}

}  // namespace tvr
