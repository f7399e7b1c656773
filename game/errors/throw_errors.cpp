/*
 * Builds the announcer's lines for errors on throws from tables indexed by base state and, for
 * bunts, by error length. Each call loads the fielder's name, snapshots the names into
 * ErrorLineNames, then passes templates through SayErrorLine, which fills the $ marks and drops
 * the text in quick play. The charge line follows, and the dropped-throw and bunt calls end by
 * recording the infield error code. Loading must come before the snapshot, because the $F name is
 * copied from FielderName.
 */
#include "game/errors/throw_errors.h"

#include <array>

#include "common/storage/file_io.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/errors/infield_errors.h"

namespace tvr {

namespace {

// A cell's lines, one after the other; unused entries are null.
using Lines = std::array<const char*, 3>;
// One-base and two-base error (ErrorCheckFlag 1 and 2).
using ByErrorLength = std::array<Lines, 2>;

// Gives a table index, not a number of bases: 0 for a one-base error, 1 for a two-base one. Any
// flag other than 2 counts as one base, so the index stays in range.
int ErrorLength(const GameState& s) { return s.ErrorCheckFlag == 2 ? 1 : 0; }

// The bunt thrown away to the lead runner's base, by base state.
constexpr std::array<ByErrorLength, 8> kBuntThrowToBase = {{
    /* 0 */ {},
    /* 1 */ {{{"$F THROWS IT IN THE DIRT AT SECOND"}, {"$F THROWS IT INTO CENTER FIELD"}}},
    /* 2 */ {{{"$F THROWS IT IN THE DIRT AT THIRD"}, {"$F THROWS IT INTO THE LEFT FIELD BULLPEN"}}},
    /* 3 */ {{{"$F THROWS IT IN THE DIRT AT HOME"}, {"$F THROWS IT TO THE SCREEN BEHIND HOME PLATE"}}},
    /* 4 */ {{{"$F THROWS IT IN THE DIRT AT HOME"}, {"$F THROWS IT TO THE NETTING BEHIND HOME"}}},
    /* 5 */ {{{"$F THROWS IT IN THE DIRT AT THIRD"}, {"$F THROWS IT INTO THE LEFT FIELD BULLPEN"}}},
    /* 6 */ {{{"$F THROWS IT IN THE DIRT AT HOME"}, {"$F THROWS IT TO THE NETTING BEHIND HOME"}}},
    /* 7 */ {{{"$F THROWS IT IN THE DIRT AT HOME"}, {"$F THROWS IT TO THE NETTING BEHIND HOME"}}},
}};

// Where a bunt error sends the runners and the batter, by base state.
constexpr std::array<ByErrorLength, 8> kBuntAdvance = {{
    /* 0 */ {},
    /* 1 */ {{{"$1 GOES INTO SECOND", "$B IS SAFE AT FIRST"}, {"$1 GOES TO THIRD", "$B IS SAFE SECOND"}}},
    /* 2 */ {{{"$2 IS IN AT THIRD", "$B WILL BE ON AT FIRST"}, {"$2 WILL SCORE", "$B WILL BE IN AT SECOND"}}},
    /* 3 */ {{{"$3 WILL SCORE!", "$B IS ON AT FIRST"}, {"$3 WILL SCORE!", "$B IS ON AT SECOND"}}},
    /* 4 */
    {{{"$3 SCORES! - $1 IS SAFE AT SECOND", "AND $B WILL BE AT FIRST"},
      {"$3 SCORES! - $1 IS SAFE AT THIRD", "AND $B WILL BE AT SECOND"}}},
    /* 5 */ {{{"$2 GOES TO THIRD", "THE BASES ARE LOADED!"}, {"$2 SCORES", "$1 IS IN AT THIRD", "$B IS ON AT SECOND"}}},
    /* 6 */
    {{{"THIS WILL SCORE $3 AND $2 GOES TO THIRD!", "$B IS ON AT FIRST"}, {"$3 AND $2 SCORES", "$B GOES TO SECOND"}}},
    /* 7 */
    {{{"THIS WILL SCORE $3", "THE BASES REMAIN LOADED"},
      {"$3 AND $2 SCORES", "$1 IS IN AT THIRD", "$B GOES TO SECOND"}}},
}};

// A steal's throw: the catcher's wild throw or a drop, then where the
// runners go, by base state. The runner from first reaches third after a
// drop as after the throw, so both say so.
struct StealErrorRow {
  // Said when the catcher is charged; another fielder gets kDrop instead. Null means neither is
  // said, as with empty bases.
  const char* catcherLine;
  Lines runnerLines;
};
constexpr const char* kDrop = "$F DROPS THE BALL!";
constexpr std::array<StealErrorRow, 8> kStealErrors = {{
    /* 0 */ {nullptr, {}},
    /* 1 */ {"$F THROWS IT INTO CENTER FIELD!", {"$1 GOES INTO THIRD"}},
    /* 2 */ {"$F THROWS IT DOWN THE LINE AT THIRD!", {"$2 SCORES"}},
    /* 3 */ {kDrop, {"$3 SCORES"}},
    /* 4 */ {"$F THROWS IT INTO CENTER FIELD!", {"$3 SCORES! - $1 IS SAFE AT THIRD"}},
    /* 5 */ {"$F THROWS IT DOWN THE LINE AT THIRD!", {"$2 SCORES", "$1 GOES TO THIRD STANDING UP"}},
    /* 6 */ {kDrop, {"$3 SCORES", "$2 GOES TO THIRD"}},
    /* 7 */ {kDrop, {"$3 SCORES", "$2 GOES TO THIRD", "$1 GOES TO SECOND"}},
}};

constexpr int16_t kCatcher = 2;

// Null entries are skipped by SayErrorLine, so a cell may hold from zero to three lines.
void SayLines(Game& g, const Lines& lines, const ErrorLineNames& names) {
  for (const char* line : lines) SayErrorLine(g, line, names);
}

void LoadBatterName(Game& g) {
  GameState& s = g.state;
  s.CurrentBatterName = BatterAtPlate(g);
  // The length counts the name without its padding blanks, while CurrentBatterName itself is
  // stored untrimmed.
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.CurrentBatterName).size());
}

// The bunt calls: the throw line, the runners' lines, the charge and the
// code.
void NarrateBuntError(Game& g, const Lines& throwLines) {
  GameState& s = g.state;
  const int16_t fielder = s.FielderPosition[0];
  LoadBatterName(g);
  LoadFielderName(g);
  // Must follow LoadFielderName, or $F would carry whichever fielder was named before.
  const ErrorLineNames names = ErrorLineNamesNow(g);
  // Anything outside 0..7 becomes 0, whose advance row is all null, so no runner line is said.
  const int16_t bases = s.BaseState >= 0 && s.BaseState <= 7 ? s.BaseState : 0;
  SayLines(g, throwLines, names);
  // With base state 5 and ErrorCheckFlag 2 this reads row 5, index 1: the runner on second scores,
  // the one on first is in at third and the batter is on at second.
  SayLines(g, kBuntAdvance[bases][ErrorLength(s)], names);
  s.FielderPosition[0] = fielder;
  LoadFielderName(g);
  WriteErrorChargeLine(g);
  // Outside any quick-play test, so the code is noted even when the lines above were dropped.
  RecordInfieldErrorCode(g);
}

}  // namespace

ErrorLineNames ErrorLineNamesNow(Game& g) {
  GameState& s = g.state;
  // Filled by position, so the order must match the members of ErrorLineNames: first, second,
  // third, batter, fielder.
  return {Surname(s.RunnerNameFirst), Surname(s.RunnerNameSecond), Surname(s.RunnerNameThird),
          Surname(BatterAtPlate(g)), TrimBlanks(s.FielderName)};
}

// Copies the text character by character and swaps each two-character mark for a name: with OUNG
// on second, "$2 SCORES" becomes "OUNG SCORES". Inserted names are not scanned again, so a $
// inside a name would stay as it is.
std::string FillErrorLine(std::string_view text, const ErrorLineNames& names) {
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    // A $ that ends the text has no mark after it and is copied literally.
    if (text[i] == '$' && i + 1 < text.size()) {
      switch (text[++i]) {
        case '1':
          line += names.first;
          break;
        case '2':
          line += names.second;
          break;
        case '3':
          line += names.third;
          break;
        case 'B':
          line += names.batter;
          break;
        // Takes $F, and any mark not listed above, as the fielder.
        default:
          line += names.fielder;
          break;
      }
      continue;
    }
    line += text[i];
  }
  return line;
}

void SayErrorLine(Game& g, const char* text, const ErrorLineNames& names) {
  if (text != nullptr && !IsQuickPlay(g)) Say(g, FillErrorLine(text, names));
}

void WriteErrorChargeLine(Game& g) {
  if (IsQuickPlay(g)) return;
  // Reads the name rather than FielderPosition[0], so callers reload FielderName before coming
  // here.
  const std::string fielder = TrimBlanks(g.state.FielderName);
  Say(g, DrawPhrase(g, 100) <= 49 ? "THAT'S AN ERROR ON " + fielder : fielder + " IS CHARGED WITH AN ERROR");
}

void NarrateDroppedThrowError(Game& g) {
  LoadFielderName(g);
  // SayErrorLine already keeps quiet in quick play, but its argument would still draw a phrase
  // roll; this test prevents that.
  if (!IsQuickPlay(g)) {
    const ErrorLineNames names = ErrorLineNamesNow(g);
    SayErrorLine(g, DrawPhrase(g, 100) <= 49 ? "$F DROPS THE BALL" : "$F CAN'T HANG ON TO THE BALL", names);
  }
  WriteErrorChargeLine(g);
  RecordInfieldErrorCode(g);
}

void NarrateBuntErrorToFirst(Game& g) {
  // Index 1 is the two-base column, so comparing with 1 here means ErrorCheckFlag is 2.
  const bool twoBases = ErrorLength(g.state) == 1;
  NarrateBuntError(g, {twoBases ? "$F THROWS IT DOWN THE FIRST BASE LINE" : "$F THROWS IT IN THE DIRT AT FIRST"});
}

void NarrateBuntErrorToBase(Game& g) {
  const GameState& s = g.state;
  const int16_t bases = s.BaseState >= 0 && s.BaseState <= 7 ? s.BaseState : 0;
  // With empty bases the cell is all null, which leaves the charge line and the code.
  NarrateBuntError(g, kBuntThrowToBase[bases][ErrorLength(s)]);
}

void NarrateErrorOnStealThrow(Game& g) {
  GameState& s = g.state;
  const int16_t fielder = s.FielderPosition[0];
  LoadBatterName(g);
  LoadFielderName(g);
  const ErrorLineNames names = ErrorLineNamesNow(g);
  const StealErrorRow& row = kStealErrors[s.BaseState >= 0 && s.BaseState <= 7 ? s.BaseState : 0];
  // Rows 3, 6 and 7 hold kDrop as the catcher's line too, so with those bases a drop is told
  // whoever is charged. ErrorCheckFlag plays no part in a steal's lines.
  if (row.catcherLine != nullptr) SayErrorLine(g, fielder == kCatcher ? row.catcherLine : kDrop, names);
  SayLines(g, row.runnerLines, names);
  s.FielderPosition[0] = fielder;
  LoadFielderName(g);
  WriteErrorChargeLine(g);
}

}  // namespace tvr
