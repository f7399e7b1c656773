// The away phrasing: "ONE AWAY", "TWO AWAY", and at the third out that the
// inning is closed, the runners left or the runs, and the score. Three
// procedures hold the closing lines between them (the first four innings, the
// top of the 5th to the top of the 7th, the rest of the game); each hands a
// third out it has no line for to the next and pauses once after it.

#include <array>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_rows.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

using namespace out_line;

// The template of a half-inning. {open} and {strand} come from its wording.
constexpr Row kTemplate[] = {
    /* 1, 2: no runs, bases empty */
    {.runs = RunCount::None, .score = Score::AheadOrLevel, .bases = kBasesEmpty, .text = "{open}{lead}"},
    {.runs = RunCount::None, .score = Score::Behind, .bases = kBasesEmpty, .text = "{open}{lead}"},
    /* 3 to 16: no runs, runners left */
    {.runs = RunCount::None,
     .score = Score::AheadOrLevel,
     .bases = kRunnersLeft,
     .text = "THAT CLOSES OUT THE INNING, THE {bat}{strand}{lead}"},
    {.runs = RunCount::None,
     .score = Score::Behind,
     .bases = kRunnersLeft,
     .text = "THAT CLOSES OUT THE INNING, THE {bat}{strand}{lead}"},
    /* 17, 18: one run, bases empty */
    {.runs = RunCount::One,
     .score = Score::AheadOrLevel,
     .bases = kBasesEmpty,
     .text = "THAT CLOSES OUT THE INNING, HOWEVER, THE {bat} SCORE {half} RUN And OUR SCORE IS {lead}"},
    {.runs = RunCount::One,
     .score = Score::Behind,
     .bases = kBasesEmpty,
     .text = "THAT CLOSES OUT THE INNING, HOWEVER, THE {bat} SCORE {half} RUN And OUR SCORE IS {lead}"},
    /* 19, 20: two or more runs, bases empty */
    {.runs = RunCount::Several,
     .score = Score::AheadOrLevel,
     .bases = kBasesEmpty,
     .text = "THAT CLOSES OUT THE INNING, HOWEVER, THE {bat} STRIKE FOR {half} RUNS And OUR SCORE IS {lead}"},
    {.runs = RunCount::Several,
     .score = Score::Behind,
     .bases = kBasesEmpty,
     .text = "THAT CLOSES OUT THE INNING, HOWEVER, THE {bat} STRIKE FOR {half} RUNS And OUR SCORE IS {lead}"},
};
constexpr std::span<const Row> kAllRows{kTemplate};
// The top of the 7th is split: its last row belongs to the third procedure.
constexpr std::span<const Row> kAllButLastRow = kAllRows.first(7);
constexpr std::span<const Row> kLastRow = kAllRows.last(1);
// Rows 17 to 20.
constexpr std::span<const Row> kRunsRows = kAllRows.last(4);

// The top of the 1st names the visitors' runs alone and the home side as
// coming up; with no runs, every score gets the line.
constexpr Row kTopOfFirstWithoutRuns[] = {
    {.runs = RunCount::None,
     .bases = kBasesEmpty,
     .text =
         "THAT CLOSES OUT THE INNING, THE {bat} DO NOT SCORE IN THE FIRST, IT'S {bat} - {batRuns} And THE {field} ARE "
         "COMING UP FOR THEIR FIRST SHOT"},
    {.runs = RunCount::None,
     .score = Score::AheadOrLevel,
     .bases = kRunnersLeft,
     .text = "THAT CLOSES OUT THE INNING, THE {bat}{strand}{bat} DO NOT SCORE IN THE FIRST, IT'S {bat} - {batRuns} And "
             "THE {field} ARE COMING UP FOR THEIR FIRST SHOT"},
};

// From the 10th inning on only the runners left are told.
constexpr Row kExtraInnings[] = {
    {.bases = kOneLeft, .text = "THE {bat} STRAND ONE"},
    {.bases = (1 << 4) | (1 << 5), .text = "THE {bat} STRAND TWO"},  // first and third, first and second
    {.bases = 1 << 6, .text = "THE {bat} STRAND TWO RUNNERS IN SCORING POSITION"},
    {.bases = kLoaded, .text = "THE {bat} LEAVE EM' LOADED"},
};

constexpr Closing kFirstInnings[] = {
    {{Test::Below, 1.0f, 0, Half::Top}, kTopOfFirstWithoutRuns},
    {{Test::Below, 1.0f, 0, Half::Top}, kRunsRows},
    {{Test::Below, 1.0f, 0, Half::Bottom}, kAllRows},
    {{Test::Within, 1.0f, 3.5f, Half::Own}, kAllRows},
};

constexpr Closing kMiddleInnings[] = {
    {{Test::Within, 4.0f, 5.5f, Half::Own}, kAllRows},
    {{Test::Exactly, 6.0f, 0, Half::Top}, kAllButLastRow},
};

constexpr Closing kLateInnings[] = {
    {{Test::Exactly, 6.0f, 0, Half::Top}, kLastRow},
    {{Test::Within, 6.5f, 8.5f, Half::Own}, kAllRows},
    {{Test::Above, 8.5f, 0, Half::Either}, kExtraInnings},
};

// The opener of rows 1 and 2 and the runners-left words, by base state.
struct Wording {
  const char* open;
  const char* strandOne;
  const char* strandTwo;
  const char* loaded;
};

constexpr Wording kStandard = {
    "THAT CLOSES OUT THE INNING, NO CHANGE IN OUR SCORE, IT'S STILL ",
    " STRAND ONE, NO CHANGE IN OUR SCORE, IT'S STILL ",
    " STRAND TWO, NO CHANGE IN OUR SCORE, IT'S STILL ",
    " LEAVE 'EM LOADED, NO CHANGE IN OUR SCORE, IT'S STILL ",
};
constexpr Wording kBottomOfFirst = {
    "THAT CLOSES OUT THE INNING, NO CHANGE IN OUR SCORE, IT'S  ",  // two blanks
    " STRAND ONE, NO CHANGE IN OUR SCORE, IT'S ",
    " STRAND TWO, NO CHANGE IN OUR SCORE, IT'S ",
    " LEAVE 'EM LOADED, NO CHANGE IN OUR SCORE, IT'S ",
};
constexpr Wording kTopOfFirst = {"", " STRAND ONE, THE ", " STRAND TWO, THE ", " LEAVE 'EM LOADED, THE "};

std::array<Fill, 2> WordingFills(const GameState& s) {
  const Wording& w = s.InningValue >= 1.0f ? kStandard : s.VisitorBatting == 1 ? kTopOfFirst : kBottomOfFirst;
  const char* strand = "";
  if (s.BaseState >= 1 && s.BaseState <= 3) strand = w.strandOne;
  if (s.BaseState >= 4 && s.BaseState <= 6) strand = w.strandTwo;
  if (s.BaseState == 7) strand = w.loaded;
  return {Fill{"open", w.open}, Fill{"strand", strand}};
}

// One procedure of the chain: its closing line, or the next procedure.
void CloseOrHandOn(Game& g, std::span<const Closing> closings, const std::string& countWord,
                   const std::string& inningWord, void (*next)(Game&, const std::string&, const std::string&)) {
  const bool thirdOut = g.state.Outs == 2;
  const bool spoken = thirdOut && SpeakClosingLine(g, closings, WordingFills(g.state));
  if (!spoken && next != nullptr) next(g, countWord, inningWord);
  if (thirdOut) WaitAnnouncerDelay(g);
}

}  // namespace

void NarrateOutAway(Game& g, const std::string& countWord, const std::string& inningWord) {
  if (IsQuickPlay(g)) return;
  if (g.state.Outs == 0 || g.state.Outs == 1) {
    g.screen.WriteAnnouncerLine(countWord + " AWAY");
    return;
  }
  CloseOrHandOn(g, kFirstInnings, countWord, inningWord, NarrateOutAwayContinued);
}

void NarrateOutAwayContinued(Game& g, const std::string& countWord, const std::string& inningWord) {
  if (IsQuickPlay(g)) return;
  CloseOrHandOn(g, kMiddleInnings, countWord, inningWord, NarrateOutAwayConcluded);
}

void NarrateOutAwayConcluded(Game& g, const std::string& countWord, const std::string& inningWord) {
  if (IsQuickPlay(g)) return;
  CloseOrHandOn(g, kLateInnings, countWord, inningWord, nullptr);
}

}  // namespace tvr
