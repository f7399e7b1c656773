#include "game/announcer/out_line_coming_up.h"

namespace tvr::out_line {

namespace {

// The template of a half-inning, by the runs of the half-inning and the score
// of the side coming up.
constexpr Row kTemplate[] = {
    /* no runs, any score */
    {.runs = RunCount::None,
     .text = "{open1}{batCity} DOES NOT SCORE AND {fieldCity} WILL BE COMING TO BAT IN THE {next}"},
    /* one run, the side coming up leads */
    {.runs = RunCount::One,
     .score = Score::Behind,
     .text =
         "{open2}{batCity} SCORES A RUN, {fieldCity} WILL BE COMING UP IN THE {next} LEADING BY A SCORE OF {high} TO "
         "{low}"},
    /* one run, the side coming up trails */
    {.runs = RunCount::One,
     .score = Score::Ahead,
     .text = "{open2}{batCity} SCORES A RUN, {fieldCity} WILL BE COMING UP IN THE {next} TRAILING BY A SCORE OF {high} "
             "TO {low}"},
    /* one run, tied */
    {.runs = RunCount::One,
     .score = Score::Level,
     .text = "{open2}{batCity} SCORES A RUN, {fieldCity} WILL BE COMING UP IN THE {next} NOW TIED {high} TO {low}"},
    /* two or more runs, the side coming up still leads */
    {.runs = RunCount::Several,
     .score = Score::Behind,
     .text =
         "{open2}{batCity} GETS {half} RUNS BUT {fieldCity} WILL BE COMING UP IN THE {next} STILL LEADING BY A SCORE "
         "OF {high} TO {low}"},
    /* two or more runs, the side coming up trails */
    {.runs = RunCount::Several,
     .score = Score::Ahead,
     .text =
         "{open2}{batCity} GETS {half} RUNS AND {fieldCity} WILL BE COMING UP IN THE {next} NOW TRAILING BY A SCORE "
         "OF {high} TO {low}"},
    /* two or more runs, tied */
    {.runs = RunCount::Several,
     .score = Score::Level,
     .text = "{open2}BUT {batCity} GETS {half} RUNS AND {fieldCity} WILL BE COMING UP IN THE {next} NOW TIED {high} TO "
             "{low}"},
};

// The half-innings whose wording departs from the template; the rest of
// their cases follow it.
constexpr Row kBottomOfSecond[] = {
    /* no runs: "TOP OF THE THIRD" */
    {.runs = RunCount::None,
     .text = "{open1}{batCity} DOES NOT SCORE AND {fieldCity} WILL BE COMING TO BAT IN THE TOP OF THE THIRD"},
    /* one run, the visitors trail: "SCORE A RUN" */
    {.runs = RunCount::One,
     .score = Score::Ahead,
     .text =
         "{open2}{batCity} SCORE A RUN, {fieldCity} WILL BE COMING UP IN THE {next} TRAILING BY A SCORE OF {high} TO "
         "{low}"},
    /* two or more runs, tied: the visitors by their name */
    {.runs = RunCount::Several,
     .score = Score::Level,
     .text = "{open2}BUT {batCity} GETS {half} RUNS AND THE {field} WILL BE COMING UP IN THE {next} NOW TIED {high} TO "
             "{low}"},
};

constexpr Row kTopOfFourth[] = {
    /* two or more runs, tied: "GET" */
    {.runs = RunCount::Several,
     .score = Score::Level,
     .text = "{open2}BUT {batCity} GET {half} RUNS AND {fieldCity} WILL BE COMING UP IN THE {next} NOW TIED {high} TO "
             "{low}"},
};

constexpr Row kBottomOfFifth[] = {
    /* one run, the visitors trail: "SCORE A RUN" */
    {.runs = RunCount::One,
     .score = Score::Ahead,
     .text =
         "{open2}{batCity} SCORE A RUN, {fieldCity} WILL BE COMING UP IN THE {next} TRAILING BY A SCORE OF {high} TO "
         "{low}"},
};

// The home side coming up in the bottom of the 9th with the lead has already
// won, so the top of the 9th has no such case.
constexpr Row kTopOfNinth[] = {
    /* no runs, any score */
    kTemplate[0],
    /* one run, the home side trails */
    {.runs = RunCount::One,
     .score = Score::Ahead,
     .text = "{open2}{batCity} SCORES A RUN, {fieldCity} WILL BE COMING UP FOR THEIR FINAL SHOT TRAILING BY A SCORE OF "
             "{high} TO {low}"},
    /* one run, tied */
    kTemplate[3],
    /* two or more runs, the home side trails */
    {.runs = RunCount::Several,
     .score = Score::Ahead,
     .text = "{open2}{batCity} GETS {half} RUNS AND {fieldCity} WILL BE COMING UP IN FOR THEIR FINAL SHOT NOW TRAILING "
             "BY A SCORE OF {high} TO {low}"},
    /* two or more runs, tied */
    kTemplate[6],
};

constexpr Closing kClosings[] = {
    {{Test::Exactly, 1.5f, 0, Half::Own}, kBottomOfSecond}, {{Test::Exactly, 3.0f, 0, Half::Own}, kTopOfFourth},
    {{Test::Exactly, 4.5f, 0, Half::Own}, kBottomOfFifth},  {{Test::Exactly, 8.0f, 0, Half::Own}, kTopOfNinth},
    {{Test::Within, 1.0f, 7.5f, Half::Own}, kTemplate},
};

struct NextWords {
  float inningValue;
  const char* words;
};

constexpr NextWords kNextWords[] = {
    {1.0f, "BOTTOM HALF OF THE SECOND"},  {1.5f, "TOP HALF OF THE THIRD"},
    {2.0f, "BOTTOM HALF OF THE THIRD"},   {2.5f, "TOP HALF OF THE FOURTH"},
    {3.0f, "BOTTOM HALF OF THE FOURTH"},  {3.5f, "TOP HALF OF THE FIFTH"},
    {4.0f, "BOTTOM HALF OF THE FIFTH"},   {4.5f, "TOP HALF OF THE SIXTH"},
    {5.0f, "BOTTOM HALF OF THE SIXTH"},   {5.5f, "TOP HALF OF THE SEVENTH"},
    {6.0f, "BOTTOM HALF OF THE SEVENTH"}, {6.5f, "TOP HALF OF THE EIGHTH"},
    {7.0f, "BOTTOM HALF OF THE EIGHTH"},  {7.5f, "NINTH"},  // no half named
    {8.0f, "BOTTOM HALF OF THE NINTH"},
};

}  // namespace

std::span<const Closing> ComingUpClosings() { return kClosings; }

std::string ComingUpNextWords(float inningValue) {
  for (const NextWords& row : kNextWords)
    if (row.inningValue == inningValue) return row.words;
  return "";
}

}  // namespace tvr::out_line
