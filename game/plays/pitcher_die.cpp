/*
 * Rolls the pitcher's die and turns its face into the play that follows. ApplyPitcherDieFace takes
 * a face from the flip card, a roll or an earlier call, then sends it to the starter's grade, the
 * hit column of the pitcher's card or straight to a credited hit. Each path ends in one dispatch,
 * so a helper that reports the face as handled must not be followed by another. The face, the card
 * result and the grade result travel in the shared game and play state.
 */
#include "game/plays/pitcher_die.h"

#include <algorithm>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/dice.h"
#include "game/engine/fatigue.h"
#include "game/engine/outs.h"
#include "game/engine/season_rules.h"
#include "game/engine/timings.h"
#include "game/engine/waits.h"
#include "game/plays/card_lookup.h"
#include "game/plays/card_result.h"
#include "game/plays/dispatch.h"
#include "game/plays/result_codes.h"

namespace tvr {

namespace {

// The order must match kPitcherDieFaces, because ShowPitcherDie uses the position of a face there
// as the index here.
constexpr std::array<const char*, 10> kFacePictures = {"PDie_M3.gif", "PDie_M2.gif", "PDie_M1.gif", "PDie_0.gif",
                                                       "PDie_1.gif",  "PDie_2D.gif", "PDie_3E.gif", "PDie_A.gif",
                                                       "PDie_B.gif",  "PDie_R.gif"};
constexpr int16_t kRangeCheckMark = 42;
constexpr int16_t kHitColumnGroup = 0;
constexpr int kReadEntries = 7;  // only the first seven entries of a column count

// The starter's grade cell on the pitcher card grid.
constexpr int kGradeRow = 7;
constexpr int kEarlyGradeColumn = 3;
constexpr int kLateGradeColumn = 6;

// InningValue counts from zero in steps of a half, so 0.0 and 0.5 are the first inning and 6.0 is
// the start of the seventh.
bool IsFirstInning(const GameState& s) { return s.InningValue == 0.0f || s.InningValue == 0.5f; }
bool IsLateInning(const GameState& s) { return s.InningValue >= 6.0f; }

// The letter faces and "2D", "3E" count in the first inning and from the
// seventh on, except in the 1964 and 1971 seasons.
bool SpecialFacesCount(const Game& g) {
  return IsNotSeason64Or71(g) && (IsFirstInning(g.state) || IsLateInning(g.state));
}

char LastCharacter(std::string_view text) { return text.empty() ? '\0' : text.back(); }

// The starter's grade letter for the inning, or none.
std::optional<std::string> StarterGradeLetter(Game& g) {
  const GameState& s = g.state;
  std::optional<std::string> letter;
  if (IsFirstInning(s)) letter = TrimBlanks(g.PitcherCardBuffer.EarlyGrade);
  if (IsLateInning(s)) letter = TrimBlanks(g.PitcherCardBuffer.LateGrade);
  // Asking for the letter also lights up its cell and waits, except in quick play or when the
  // inning has no grade.
  if (letter && !IsQuickPlay(g)) HighlightStarterGradeCell(g);
  return letter;
}

// The number of a face for the hit column: the face itself when it is a
// number, else its first character ("2D" gives 2).
std::optional<int16_t> FaceNumber(std::string_view face) {
  // "3E" gives 3, while "A" and "B" have no number and give none.
  if (IsNumericText(face)) return static_cast<int16_t>(ReadLeadingInteger(face).value_or(0));
  if (!face.empty() && face[0] >= '0' && face[0] <= '9') return static_cast<int16_t>(face[0] - '0');
  return std::nullopt;
}

}  // namespace

bool IsPitcherDieFace(std::string_view face) {
  return std::find(kPitcherDieFaces.begin(), kPitcherDieFaces.end(), face) != kPitcherDieFaces.end();
}

void RollPitcherDie(Game& g) {
  GameState& s = g.state;
  if (BattingSideRollsByHand(g)) {
    // When the window returns no roll, the code falls through to a random one. A face entered by
    // hand skips the sound, the picture and the wait.
    if (const std::optional<ManualDiceRoll> roll = g.screen.EnterDiceManually(ManualDiceLists::PitcherOnly)) {
      if (!IsPitcherDieFace(roll->PitcherFace))
        throw std::logic_error("the manual dice window gave the pitcher's die face \"" + roll->PitcherFace + "\"");
      s.PitcherDieFace = roll->PitcherFace;
      return;
    }
  }
  PlayDiceRollSound(g);
  g.screen.ProcessEvents();
  s.PitcherDieFace = std::string(kPitcherDieFaces[g.rng.Below(static_cast<int>(kPitcherDieFaces.size()))]);
  // The picture and its wait are for a game that has started; the face itself is stored either
  // way.
  if (!IsQuickPlay(g) && s.GameStarted != 0) {
    ShowPitcherDie(g);
    g.screen.WaitDiceTimer(kDiceTick);
  }
  g.screen.ProcessEvents();
}

void ShowPitcherDie(Game& g) {
  const auto face = std::find(kPitcherDieFaces.begin(), kPitcherDieFaces.end(), g.state.PitcherDieFace);
  if (face == kPitcherDieFaces.end()) return;
  g.screen.ShowDicePicture(DiceImage::Pitcher, kFacePictures[face - kPitcherDieFaces.begin()]);
}

void ApplyPitcherDieFace(Game& g, int16_t mode) {
  GameState& s = g.state;
  // Any other mode reuses the face already in the state without a new roll.
  if (mode == 0) {
    if (s.PitcherDieOffFlipCardOn) {
      // The blanks are trimmed because the face is compared whole below.
      s.PitcherDieFace = TrimBlanks(g.HittingCard.FlipCardPitcherDieFace);
    } else {
      RollPitcherDie(g);
    }
  }
  const std::string& face = s.PitcherDieFace;
  // This face leaves the range check mark and still credits the hit, whatever the inning or
  // season.
  if (face == "R") {
    s.RangeCheckMark = kRangeCheckMark;
    CreditHitAndDispatch(g);
    return;
  }
  if (face == "2D" || face == "3E") {
    // When the grade does not settle the play, "2D" and "3E" count as plain 2 and 3 in the hit
    // column.
    if (SpecialFacesCount(g) && ApplyStarterGradeFace(g)) return;
    LookupPitcherCardHitColumn(g);
    return;
  }
  if (face == "A" || face == "B") {
    if (SpecialFacesCount(g) && ApplyStarterGradeFace(g)) return;
    CreditHitAndDispatch(g);
    return;
  }
  LookupPitcherCardHitColumn(g);
}

// Returns true once it has dispatched the play, and false, with nothing dispatched, when a second
// pitcher has come in or the face has no grade letter. The grade works in opposite directions: a
// match on A or B takes the hit away, and a match on D or E grants it without a look at the hit
// column.
bool ApplyStarterGradeFace(Game& g) {
  GameState& s = g.state;
  if (IsQuickPlay(g)) s.StarterGradeApplied = 0;
  const bool starterPitches = Fielding(s, sides::PitchersUsedCount) == 1;
  if (!starterPitches) return false;
  const char last = LastCharacter(s.PitcherDieFace);
  if (last == 'A' || last == 'B') {
    // The checks only ever set this to 1, so an old result must be cleared first.
    g.play.StarterGradeResult = 0;
    CheckStarterGradeAB(g);
    // The starter's grade turns the hit into a scoring-position out.
    if (g.play.StarterGradeResult == 1) {
      RollSpOutsChart(g);
    } else {
      CreditHitAndDispatch(g);
    }
  } else if (last == 'D' || last == 'E') {
    g.play.StarterGradeResult = 0;
    CheckStarterGradeDE(g);
    if (g.play.StarterGradeResult == 1) {
      CreditHitAndDispatch(g);
    } else {
      LookupPitcherCardHitColumn(g);
    }
  } else {
    return false;
  }
  // Set after the dispatch and whether or not the grade matched the face.
  s.StarterGradeApplied = -1;
  return true;
}

void CheckStarterGradeAB(Game& g) {
  const std::optional<std::string> letter = StarterGradeLetter(g);
  if (!letter) return;
  const char face = LastCharacter(g.state.PitcherDieFace);
  // An A starter matches both faces, a B starter only "B"; other grades leave the result at 0.
  if ((*letter == "A" && (face == 'A' || face == 'B')) || (*letter == "B" && face == 'B'))
    g.play.StarterGradeResult = 1;
}

void CheckStarterGradeDE(Game& g) {
  const std::optional<std::string> letter = StarterGradeLetter(g);
  if (!letter) return;
  const char face = LastCharacter(g.state.PitcherDieFace);
  // The weaker grade matches more here: an E starter matches "2D" and "3E", a D starter only "2D".
  if ((*letter == "D" && face == 'D') || (*letter == "E" && (face == 'E' || face == 'D')))
    g.play.StarterGradeResult = 1;
}

void HighlightStarterGradeCell(Game& g) {
  // Callers come here in the first inning or from the seventh on, so whatever is not the first
  // uses the late column.
  const int column = IsFirstInning(g.state) ? kEarlyGradeColumn : kLateGradeColumn;
  g.screen.PaintCardSheetCell(CardSheet::Pitcher, kGradeRow, column, true);
  g.screen.ProcessEvents();
  WaitChartDelay(g);
}

// A matching entry replaces the hit with the play printed on the card, provided the pitcher is not
// fatigued. With no number, no match or a tired pitcher, the hit stands.
void LookupPitcherCardHitColumn(Game& g) {
  GameState& s = g.state;
  const std::optional<int16_t> n = FaceNumber(s.PitcherDieFace);
  if (!n) {
    // A face without a number has no cell in the hit column.
    CreditHitAndDispatch(g);
    return;
  }
  const std::optional<int> entry = FindPitcherColumnEntry(g.PitcherCardBuffer.HitColumn, *n);
  if (!IsQuickPlay(g)) HighlightPitcherCardRow(g, *n, kHitColumnGroup);
  if (entry) {
    // Fatigue is checked only after a match, since without one the hit stands anyway.
    CheckPitcherFatigue(g);
    if (s.PitcherFatigued != 1) {
      const std::string& text = g.PitcherCardBuffer.HitColumn[*entry];
      g.CardResultFile = g.PitcherCardFile;
      g.CardResultCell = "hit column entry " + std::to_string(*entry + 1) + " \"" + TrimBlanks(text) + "\"";
      // CardResult is overwritten only on this path, so the fallback below still dispatches the
      // result that was there before.
      s.CardResult = MapCardCellToResultCode(PitcherColumnEntryCell(text));
      DispatchPlayCode(g, -1);
      return;
    }
  }
  CreditHitAndDispatch(g);
}

void CreditHitAndDispatch(Game& g) {
  GameState& s = g.state;
  s.HitCredited = 1;
  // A saved card result, when flagged, takes precedence over the current one.
  g.play.CurrentPlayCode = g.play.UseSavedCardResult != 0 ? g.play.SavedCardResult : s.CardResult;
  ++Batting(s, sides::Hits);
  // The base state is refreshed before the dispatch so that the play starts from the current
  // runners.
  UpdateBaseState(g);
  DispatchHitCode(g);
}

void DispatchPlayCode(Game& g, int16_t flag) {
  g.play.CurrentPlayCode = g.state.CardResult;
  UpdateBaseState(g);
  DispatchBattedBallCode(g, flag);
}

// Returns the zero-based position of the first entry whose number equals n; later duplicates are
// ignored. The number is read from the second character on, so an entry shorter than two
// characters is skipped.
std::optional<int> FindPitcherColumnEntry(const std::array<std::string, kPitcherColumnEntryCount>& column, int16_t n) {
  for (int i = 0; i < kReadEntries && i < static_cast<int>(column.size()); ++i) {
    const std::string entry = TrimBlanks(column[i]);
    if (entry.size() < 2) continue;
    const std::optional<int> value = ReadLeadingInteger(std::string_view(entry).substr(1));
    if (value && *value == n) return i;
  }
  return std::nullopt;
}

std::string PitcherColumnEntryCell(std::string_view entry) {
  const std::string trimmed = TrimBlanks(entry);
  constexpr size_t kCellStart = 7;
  constexpr size_t kCellLength = 8;
  // The cell is characters 7 to 14 of the trimmed entry: 7 characters yield a single one, and
  // anything shorter yields an empty cell.
  if (trimmed.size() < kCellStart) return "";
  return trimmed.substr(kCellStart - 1, kCellLength);
}

}  // namespace tvr
