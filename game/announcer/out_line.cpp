/*
 * Speaks the line that follows an out, or marks the game as over in its place. AnnounceOut goes
 * through its steps in order: the deciding third out, the one-two-three inning, the double play,
 * and last a phrase roll that the band table maps to a phrasing. The phrasings get their words
 * ready made in OutWords and read score, half and bases from GameState. Outs of 2 means that this
 * is the third out. InningValue is whole in the top half and ends in .5 in the bottom half, so 0.0
 * is the top of the 1st and 8.5 the bottom of the 9th.
 */
#include "game/announcer/out_line.h"

#include <array>
#include <cmath>
#include <functional>
#include <span>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/announcer/team_city.h"
#include "game/engine/outs.h"
#include "game/engine/season_rules.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

// Entry n is the word for inning n; the spellings are the broadcast's own.
constexpr std::array<const char*, 30> kInningOrdinalWords = {
    "",
    "FIRST",
    "SECOND",
    "THIRD",
    "FOURTH",
    "FIFTH",
    "SIXTH",
    "SEVENTH",
    "EIGHTH",
    "NINTH",
    "TENTH",
    "ELEVENTH",
    "TWELVTH",
    "THIRTEENTH",
    "FOURTEENTH",
    "FIFTHTEENTH",
    "SIXTEENTH",
    "SEVENTEENTH",
    "EIGHTTEENTH",
    "NINETEENTH",
    "TWENTY'TH",
    "TWENTYFIST",
    "TWENTYSECOND",
    "TWENTYTHIRD",
    "TWENTYFORTH",
    "TWENTYFITH",
    "TWENTYSIXTH",
    "TWENTYSEVENTH",
    "TWENTYEIGHTH",
    "TWENTYNINTH",
};

struct HalfInningWord {
  float inningValue;
  const char* word;
};

// Keyed by the half-inning that is ending: 3.0, the top of the 4th, gives "THREE AND A HALF", and
// 3.5, its bottom half, gives "FOUR INNINGS".
constexpr HalfInningWord kInningsCompletedWords[] = {
    {0.0f, "A HALF INNING"},    {0.5f, "ONE INNING"},    {1.0f, "ONE AND A HALF"},   {1.5f, "TWO INNINGS"},
    {2.0f, "TWO AND A HALF"},   {2.5f, "THREE INNINGS"}, {3.0f, "THREE AND A HALF"}, {3.5f, "FOUR INNINGS"},
    {4.0f, "FOUR AND A HALF"},  {4.5f, "FIVE INNINGS"},  {5.0f, "FIVE AND A HALF"},  {5.5f, "SIX INNINGS"},
    {6.0f, "SIX AND A HALF"},   {6.5f, "SEVEN INNINGS"}, {7.0f, "SEVEN AND A HALF"}, {7.5f, "EIGHT INNINGS"},
    {8.0f, "EIGHT AND A HALF"}, {8.5f, "NINE INNINGS"},
};

// Also keyed by the half-inning that is ending, but the word names the one after it: 0.5, the
// bottom of the 1st, gives "SECOND". There is no row for 8.5.
constexpr HalfInningWord kNextHalfInningWords[] = {
    {0.0f, "BOTTOM HALF OF THE FIRST"}, {0.5f, "SECOND"}, {1.0f, "BOTTOM HALF OF THE SECOND"}, {1.5f, "THIRD"},
    {2.0f, "HOME HALF OF THE THIRD"},   {2.5f, "FOURTH"}, {3.0f, "BOTTOM HALF OF THE FOURTH"}, {3.5f, "FIFTH"},
    {4.0f, "BOTTOM HALF OF THE FIFTH"}, {4.5f, "SIXTH"},  {5.0f, "BOTTOM HALF OF THE SIXTH"},  {5.5f, "SEVENTH"},
    {6.0f, "BOTTOM OF THE SEVENTH"},    {6.5f, "EIGHTH"}, {7.0f, "BOTTOM OF THE EIGHTH"},      {7.5f, "NINTH"},
    {8.0f, "BOTTOM OF THE NINTH"},
};

std::string FromTableOrOrdinal(std::span<const HalfInningWord> table, float inningValue) {
  // Exact float comparison works because halves have exact float values. A value without a row
  // falls through to the ordinal, so 9.0 gives "TENTH".
  for (const HalfInningWord& row : table)
    if (row.inningValue == inningValue) return row.word;
  return InningOrdinalWords(inningValue);
}

bool IsWholeInning(float inningValue) { return std::floor(inningValue) == inningValue; }

// Step 1: the result of the game is settled by this third out. Inning values
// hold only halves, so the tests are exact.
bool DecidesTheGame(const GameState& s) {
  const float iv = s.InningValue;
  const bool homeLeads = s.TeamRuns[1] > s.TeamRuns[0];
  const bool visitorsLead = s.TeamRuns[0] > s.TeamRuns[1];
  // In the top half the home side must lead, since it then need not bat; in the bottom half the
  // visitors must. A tie satisfies neither test and play goes on. The ranges run from the top of
  // the 9th to the top of the 20th and from the bottom of the 9th to the bottom of the 19th.
  if (iv >= 8.0f && iv <= 19.0f && IsWholeInning(iv) && homeLeads) return true;
  if (iv >= 8.5f && iv <= 18.5f && !IsWholeInning(iv) && visitorsLead) return true;
  return false;
}

void Say(Game& g, const std::string& line) { g.screen.WriteAnnouncerLine(line); }

std::string Runs(int16_t runs) { return std::to_string(runs); }

// The words handed to the phrasings.
struct OutWords {
  std::string count;
  std::string ordinal;
  std::string inning;
};

// Band A: the half-inning count.
void SayHalfInningCount(Game& g, const OutWords& w) {
  const GameState& s = g.state;
  if (IsQuickPlay(g)) return;
  // With one out already made in the top of the 3rd (Outs 1, InningValue 2.0) this says "TWO DOWN
  // IN THE TOP HALF OF THE THIRD".
  if (s.Outs < 2) {
    Say(g, w.count + (s.VisitorBatting == 1 ? " DOWN IN THE TOP HALF OF THE " : " DOWN IN THE HOME HALF OF THE ") +
               w.inning);
  } else if (!s.OneTwoThreeInning) {
    // After a one-two-three line nothing is said here, as that line has already closed the inning.
    Say(g, "INNING OVER");
  }
}

// Band B: the innings completed and the score.
void SayInningsCompleted(Game& g, const OutWords& w) {
  const GameState& s = g.state;
  if (IsQuickPlay(g)) return;
  if (s.Outs < 2) {
    Say(g, w.count + " AWAY");
    return;
  }
  if (s.InningValue >= 9.0f && !s.OneTwoThreeInning) {
    Say(g, "THE SIDE IS RETIRED");
    return;
  }
  const std::string done = InningsCompletedWords(s.InningValue);
  const int16_t visitors = s.TeamRuns[0];
  const int16_t home = s.TeamRuns[1];
  if (visitors == 0 && home == 0)
    Say(g, "AFTER " + done + ", THERE'S NO SCORE");
  else if (visitors > home)
    Say(g, "AFTER " + done + ", IT'S " + Runs(visitors) + " TO " + Runs(home) + " " + GetVisitorTeamCity(g));
  else if (home > visitors)
    Say(g, "AFTER " + done + ", IT'S " + Runs(home) + " TO " + Runs(visitors) + " " + GetHomeTeamCity(g));
  else
    Say(g, "AFTER " + done + ", WE ARE TIED AT " + Runs(visitors) + " ALL");
}

// Band C: the half-inning that comes next.
void SayNextHalfInning(Game& g, const OutWords& w) {
  const GameState& s = g.state;
  if (IsQuickPlay(g)) return;
  if (s.Outs < 2) {
    Say(g, w.count + " AWAY");
    return;
  }
  const int16_t visitors = s.TeamRuns[0];
  const int16_t home = s.TeamRuns[1];
  // This test and the next must come before the table look-up, because the table ends at 8.0 and
  // later values would yield a bare ordinal.
  if (s.InningValue == 8.5f) {
    // A lead on either side has ended the game before this out.
    Say(g, "WE'RE HEADED FOR EXTRA INNINGS TIED AT " + Runs(visitors) + " ALL");
    return;
  }
  if (s.InningValue >= 9.0f) {
    Say(g, "THAT'LL END THE INNING");
    return;
  }
  const std::string next = NextHalfInningWords(s.InningValue);
  if (visitors == 0 && home == 0)
    Say(g, "WE'LL HEAD TO THE " + next + ", WE ARE SCORELESS");
  else if (visitors > home)
    Say(g,
        "WE'LL HEAD TO THE " + next + ", " + GetVisitorTeamCity(g) + " LEADS " + Runs(visitors) + " TO " + Runs(home));
  else if (home > visitors)
    Say(g, "WE'LL HEAD TO THE " + next + ", " + GetHomeTeamCity(g) + " LEADS " + Runs(home) + " TO " + Runs(visitors));
  else
    Say(g, "WE'LL HEAD TO THE " + next + ", IT'S A " + Runs(visitors) + " TO " + Runs(home) + " BALLGAME");
}

// The band table of the phrase roll (inclusive bands, tried from the top).
struct PhraseBand {
  int16_t low;
  int16_t high;
  void (*speak)(Game&, const OutWords&);
};

// The bands cover 0 to 99 without a gap or overlap, so each roll finds one phrasing; a changed
// bound must move its neighbour too. The lambdas give phrasings with and without the ordinal word
// one common signature.
constexpr PhraseBand kPhraseBands[] = {
    {0, 7, [](Game& g, const OutWords& w) { NarrateOutIsRetired(g, w.count, w.inning); }},
    {8, 15, [](Game& g, const OutWords& w) { NarrateOutGone(g, w.count, w.inning); }},
    {16, 23, [](Game& g, const OutWords& w) { NarrateOutAway(g, w.count, w.inning); }},
    {24, 32, [](Game& g, const OutWords& w) { NarrateOutDown(g, w.count, w.inning); }},
    {33, 39, [](Game& g, const OutWords& w) { NarrateOutGetsTheOut(g, w.count, w.ordinal, w.inning); }},
    {40, 47, [](Game& g, const OutWords& w) { NarrateOutNumber(g, w.count, w.inning); }},
    {48, 55, [](Game& g, const OutWords& w) { NarrateOutIsTheOut(g, w.count, w.ordinal, w.inning); }},
    {56, 65, [](Game& g, const OutWords& w) { NarrateOutMenDown(g, w.count, w.inning); }},
    {66, 73, [](Game& g, const OutWords& w) { NarrateOutThereAreOuts(g, w.count, w.inning); }},
    {74, 79, SayHalfInningCount},
    {80, 89, SayInningsCompleted},
    {90, 99, SayNextHalfInning},
};

// Step 2's line, by a roll of 0 to 3.
std::string OneTwoThreeLine(const GameState& s, int roll) {
  // The name is whatever fielder was loaded last, so the caller must load position 1 beforehand.
  const std::string& pitcher = s.FielderName;
  switch (roll) {
    case 0:
      return "IT'S A ONE,TWO,THREE INNING FOR " + pitcher;
    case 1:
      return pitcher + " RETIRES THE SIDE IN ORDER";
    case 2:
      return Batting(s, sides::TeamName) + " GO DOWN IN ORDER";
    default:
      return "IT'S A QUICK AND EASY INNING FOR " + pitcher;
  }
}

}  // namespace

std::string OutCountWords(int16_t outs) {
  static constexpr const char* kWords[] = {"ONE", "TWO", "THREE"};
  return outs >= 0 && outs <= 2 ? kWords[outs] : "";
}

std::string OutOrdinalWords(int16_t outs) {
  static constexpr const char* kWords[] = {"FIRST", "SECOND", "THIRD"};
  return outs >= 0 && outs <= 2 ? kWords[outs] : "";
}

std::string InningOrdinalWords(float inningValue) {
  // Written as a negation so that NaN is turned away together with negative values.
  if (!(inningValue >= 0.0f)) return "";
  // Both halves share a number: 4.0 and 4.5 give 5, "FIFTH". The bound is checked before the cast
  // to an index, so a huge value cannot overflow it; 28.5 gives 29, the last entry, and 29.0 gives
  // an empty string.
  const double inning = std::floor(inningValue) + 1;
  return inning < static_cast<double>(kInningOrdinalWords.size()) ? kInningOrdinalWords[static_cast<size_t>(inning)]
                                                                  : "";
}

std::string InningsCompletedWords(float inningValue) { return FromTableOrOrdinal(kInningsCompletedWords, inningValue); }

std::string NextHalfInningWords(float inningValue) { return FromTableOrOrdinal(kNextHalfInningWords, inningValue); }

void AnnounceOut(Game& g) {
  GameState& s = g.state;
  const bool doublePlay = g.play.DoublePlayTurned != 0;

  // 1. A third out that decides the game ends it before anything is said.
  if (s.Outs == 2 || (s.Outs == 1 && doublePlay)) {
    // With one out already made, a double play brings the third out as well. The return also
    // applies when GameOver was set earlier, and it comes before any draw from the wording stream.
    if (DecidesTheGame(s)) s.GameOver = 1;
    if (s.GameOver == 1) return;
  }

  // 2. Three batters up, three down.
  if (s.HalfInningBatterCount == 3 && s.Outs == 2) s.OneTwoThreeInning = true;
  // The mark is set in quick play too, since it steers the double-play test and the phrase roll
  // below; only the line and its own roll are left out.
  if (s.OneTwoThreeInning && !IsQuickPlay(g)) {
    const int roll = g.wording.Below(4);
    s.PhraseRollValue = static_cast<int16_t>(roll);
    // The pitcher is loaded before the line is built, because OneTwoThreeLine reads his name from
    // FielderName.
    s.FielderPosition[0] = 1;
    LoadFielderName(g);
    Say(g, OneTwoThreeLine(s, roll));
  }

  // 3. and 4. A double play that ends the half-inning has its own line.
  OutWords words;
  words.inning = InningOrdinalWords(s.InningValue);
  if (doublePlay && !s.OneTwoThreeInning) {
    // This path returns before the phrase roll is drawn and before the count words are filled.
    NarrateInningEndingDoublePlay(g, words.inning);
    WaitAnnouncerDelay(g);
    return;
  }

  // 5. to 7.
  words.count = OutCountWords(s.Outs);
  words.ordinal = OutOrdinalWords(s.Outs);
  // After a one-two-three line only the half-inning summaries can follow.
  const int roll = s.OneTwoThreeInning ? 74 + g.wording.Below(25) : g.wording.Below(100);
  // After a one-two-three inning the roll is 74 plus 0 to 24, so 74 to 98, which reaches only the
  // last three bands. This replaces the 0 to 3 stored with the one-two-three line.
  s.PhraseRollValue = static_cast<int16_t>(roll);
  // The length is a shared working value that an earlier call may have changed, so it is measured
  // again from the whole trimmed name.
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.CurrentBatterName).size());
  // The phrasings choose their runners-left wording by BaseState, so it is brought up to date
  // before one of them speaks.
  UpdateBaseState(g);

  // 8.
  for (const PhraseBand& band : kPhraseBands) {
    if (roll >= band.low && roll <= band.high) {
      band.speak(g, words);
      break;
    }
  }

  // 9.
  if (s.Outs == 2) {
    // These two delays come on top of those a phrasing makes itself; the away phrasing, for one,
    // waits once in each procedure that a third out passes through.
    WaitAnnouncerDelay(g);
    WaitAnnouncerDelay(g);
  }
}

}  // namespace tvr
