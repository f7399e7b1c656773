/*
 * Settles the plate appearances that end without a fielder. A numbered code in CardResult is
 * looked up in a column of the pitcher's card, and the hitter's rating level decides whether it
 * becomes a strikeout or the entry found is dispatched as a new play; a walk code can also end as
 * a plain walk. The recording functions charge the pitcher's endurance, update statistics and
 * score sheet, and then move runners or record the out. Both card buffers must hold the current
 * batter and pitcher before a numbered code is resolved. A forced run has to be scored before the
 * runners move, since moving them overwrites the name on third.
 */
#include "game/plays/walks_strikeouts.h"

#include <array>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/announcer/free_pass_narration.h"
#include "game/engine/fatigue.h"
#include "game/engine/outs.h"
#include "game/engine/score_sheet.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/plays/card_lookup.h"
#include "game/plays/card_result.h"
#include "game/plays/pitcher_die.h"
#include "game/plays/result_codes.h"
#include "game/plays/running_game.h"

namespace tvr {

namespace {

constexpr int16_t kStrikeoutChart = 3;
constexpr int16_t kWalkColumnGroup = 1;
constexpr int16_t kStrikeoutColumnGroup = 2;
constexpr float kOutEndurance = 0.67f;
constexpr float kWalkEndurance = 1.0f;

// The lowest rating level at which a number counts, by number 1..3 (0: never).
constexpr std::array<int16_t, 4> kWalkStarredFromLevel = {0, 4, 2, 1};
// Number 1 counts at level 5 alone, number 2 from level 3 up, and number 3 at no level.
constexpr std::array<int16_t, 4> kStrikeoutStarredFromLevel = {0, 5, 3, 0};

// The lines of a hit by pitch by the bases before it.
constexpr std::array<const char*, 8> kHitByPitchLines = {
    "", "", "", "", "THE BASES ARE JUICED", "THE BASES ARE NOW FULL", "THIS LOADS EM UP", "THIS WILL FORCE IN A RUN"};

// The range check comes before the table is read, so a negative number such as -2 is simply not
// starred. For a walk, number 2 has the threshold 2: level 1 fails and levels 2 to 5 pass.
bool IsStarred(const std::array<int16_t, 4>& fromLevel, int16_t n, int16_t level) {
  if (n < 1 || n > 3 || level < 1 || level > 5) return false;
  return fromLevel[n] != 0 && level >= fromLevel[n];
}

// The number of a numbered code: the text after "(" up to ")" or "*".
int16_t CodeNumber(std::string_view code) {
  // For "BB(-2)" the reading starts at "-2)" and gives -2, sign included; for "BB(3)*" it gives 3.
  // A code without a parenthesis or without a number gives 0.
  const size_t open = code.find('(');
  if (open == std::string_view::npos) return 0;
  return static_cast<int16_t>(ReadLeadingInteger(code.substr(open + 1)).value_or(0));
}

void StrikeoutOnChart(Game& g) {
  ShowChart(g, kStrikeoutChart);
  WaitForEnterAndCloseChart(g);
  RecordStrikeout(g);
}

// CardResult from a pitcher card entry, dispatched as the pitcher's play.
void DispatchPitcherCardEntry(Game& g, const std::string& entry, const char* column, int index) {
  // File and cell are noted before the entry is mapped, so that an error about a cell without a
  // play names the pitcher's card. The entry is counted from 1: index 3 is told as entry 4.
  g.CardResultFile = g.PitcherCardFile;
  g.CardResultCell =
      std::string(column) + " column entry " + std::to_string(index + 1) + " \"" + TrimBlanks(entry) + "\"";
  g.state.CardResult = MapCardCellToResultCode(PitcherColumnEntryCell(entry));
  DispatchPlayCode(g, -1);
}

}  // namespace

void ForceRunnersForBatter(Game& g) {
  GameState& s = g.state;
  // The moves run from the lead runner back, because each name is copied before the one behind it
  // replaces it. A runner on second moves only if first is occupied too: with second alone taken
  // he stays, and with first and third taken the man on third stays.
  if (s.RunnerOnFirst == 1) {
    if (s.RunnerOnSecond == 1) {
      s.RunnerOnThird = 1;
      s.RunnerNameThird = s.RunnerNameSecond;
    }
    s.RunnerOnSecond = 1;
    s.RunnerNameSecond = s.RunnerNameFirst;
  }
  s.RunnerOnFirst = 1;
  s.RunnerNameFirst = BatterAtPlate(g);
}

void RecordStrikeout(Game& g) {
  GameState& s = g.state;
  Fielding(s, sides::PitcherEndurance) -= kOutEndurance;
  s.ErrorCheckFlag = 0;
  AddBatterStrikeout(g);
  AddPitcherStrikeout(g);
  RecordScoreSheetCode(g, "K", 0);
  if (!IsQuickPlay(g)) NarrateStrikeout(g);
  RecordOut(g);
  // The third out brings the count back to 0, so a nonzero count means the inning goes on. From
  // one out the strikeout makes two and the runner's steal is resolved; from two it ends the half
  // inning and there is no steal.
  if (s.Outs != 0 && s.HitAndRunOn == 1) {
    // The runner was going on the pitch.
    if (!IsQuickPlay(g)) ShowHitAndRunChart(g);
    s.StrikeoutOnPlayFlag = 1;
    // The flag is up only around this call, so that later steal attempts are not taken for one
    // that follows a strikeout.
    g.play.StealAfterStrikeout = 1;
    ResolveStealAttempt(g);
    g.play.StealAfterStrikeout = 0;
  }
}

void RecordWalk(Game& g) {
  GameState& s = g.state;
  Fielding(s, sides::PitcherEndurance) -= kWalkEndurance;
  s.ErrorCheckFlag = 0;
  AddBatterWalk(g);
  AddPitcherWalkAllowed(g);
  RecordScoreSheetCode(g, "W", 0);
  if (!IsQuickPlay(g)) NarrateWalk(g);
  // BaseState is refreshed from the runner flags just before it is tested. It is not refreshed
  // after the move, so on return it still tells the bases before the walk.
  UpdateBaseState(g);
  if (s.BaseState == 7) ScoreRunForcedByBasesLoaded(g);
  ForceRunnersForBatter(g);
}

void AwardHitByPitch(Game& g) {
  GameState& s = g.state;
  NarrateHitByPitch(g);
  // CreditHitAndDispatch counted a hit; a hit by pitch is none.
  --Batting(s, sides::Hits);
  Fielding(s, sides::PitcherEndurance) -= kWalkEndurance;
  RemoveBatterAtBat(g);
  UpdateBaseState(g);
  // Both the line and the forced run go by the bases before the batter takes first: states 4 to 6
  // have a line, state 7 has a line and a run, and 0 to 3 have neither.
  const int16_t bases = s.BaseState;
  if (!IsQuickPlay(g) && bases >= 0 && bases <= 7 && kHitByPitchLines[bases][0] != '\0')
    g.screen.WriteAnnouncerLine(kHitByPitchLines[bases]);
  // The forced-in run is scored as a walk's is: the batter's run batted in
  // and the run charged to the pitcher, so that the pitchers' runs add up to
  // the team's.
  if (bases == 7) ScoreRunForcedByBasesLoaded(g);
  ForceRunnersForBatter(g);
  RecordScoreSheetCode(g, "HBP", 0);
}

void ResolveStrikeoutWithNumber(Game& g) {
  const int16_t n = CodeNumber(g.state.CardResult);
  const auto& column = g.PitcherCardBuffer.StrikeoutColumn;
  const std::optional<int> entry = FindPitcherColumnEntry(column, n);
  if (!IsQuickPlay(g)) HighlightPitcherCardRow(g, n, kStrikeoutColumnGroup);
  // A number missing from the column is a strikeout, just as a starred one is. "K(1)" at level 4
  // plays the card entry, at level 5 it is a strikeout. The pitcher's fatigue is not consulted
  // here.
  if (!entry || IsStarredStrikeoutNumber(g, n)) {
    StrikeoutOnChart(g);
    return;
  }
  DispatchPitcherCardEntry(g, column[*entry], "strikeout", *entry);
}

void ResolveWalkWithNumber(Game& g) {
  GameState& s = g.state;
  const int16_t n = CodeNumber(s.CardResult);
  const auto& column = g.PitcherCardBuffer.WalkColumn;
  const std::optional<int> entry = FindPitcherColumnEntry(column, n);
  if (!IsQuickPlay(g)) HighlightPitcherCardRow(g, n, kWalkColumnGroup);
  if (entry) {
    // Fatigue matters only once an entry is found, and it is checked before the star: "BB(3)" is a
    // strikeout against a fresh pitcher but a walk from a tired one.
    CheckPitcherFatigue(g);
    if (s.PitcherFatigued != 1) {
      if (IsStarredWalkNumber(g, n)) {
        StrikeoutOnChart(g);
      } else {
        DispatchPitcherCardEntry(g, column[*entry], "walk", *entry);
      }
      return;
    }
  }
  // Reached when the card has no such number and when the pitcher is tired.
  RecordWalk(g);
}

bool IsStarredWalkNumber(const Game& g, int16_t n) {
  return IsStarred(kWalkStarredFromLevel, n, g.HitterCardBuffer.RatingLevel);
}

bool IsStarredStrikeoutNumber(const Game& g, int16_t n) {
  return IsStarred(kStrikeoutStarredFromLevel, n, g.HitterCardBuffer.RatingLevel);
}

}  // namespace tvr
