#include "game/plays/card_result.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include "common/formats/game_side.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "game/engine/card_readers.h"
#include "game/engine/current_play.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/waits.h"
#include "game/plays/card_lookup.h"
#include "game/plays/dispatch.h"
#include "game/plays/pitcher_die.h"
#include "game/plays/result_codes.h"
#include "game/plays/walks_strikeouts.h"

namespace tvr {

namespace {

constexpr int16_t kStrikeoutChart = 3;
constexpr int16_t kWildPitchChart = 6;
constexpr int16_t kClutchHitChart = 16;

// Some seasons test the wild pitch on the at-bat's red die.
bool TestsWildPitchOnDecisionDie(const Game& g) {
  return SeasonHas(g.state.LeagueSeasonCode, &SeasonFacts::wildPitchOnDecisionDie);
}

std::string Upper(std::string_view text) { return ToUpperAscii(TrimBlanks(text)); }

// ---- Chart 16: the hit by power and roll.
struct ClutchBand {
  int16_t first;
  int16_t last;
  const char* code;
};
struct ClutchRow {
  int16_t lowestPower;
  std::array<ClutchBand, 5> bands;
};
// From the highest power down; the first row whose power is reached counts.
constexpr std::array<ClutchRow, 3> kClutchChart = {{
    {4, {{{11, 11, "HBP"}, {12, 44, "SN2"}, {45, 61, "DB2"}, {0, 0, "TP1"}, {62, 66, "HR"}}}},
    {2, {{{11, 11, "HBP"}, {12, 46, "SN2"}, {51, 63, "DB2"}, {0, 0, "TP1"}, {64, 66, "HR"}}}},
    {0, {{{11, 11, "HBP"}, {12, 53, "SN2"}, {54, 64, "DB2"}, {65, 65, "TP1"}, {66, 66, "HR"}}}},
}};
// The cell of the result on chart 16's picture: left edge by result, top by
// power.
constexpr std::array<std::pair<const char*, int>, 5> kClutchCellLeft = {
    {{"HBP", 39}, {"SN2", 92}, {"DB2", 145}, {"TP1", 198}, {"HR", 251}}};
constexpr int kClutchCellWidth = 53;
constexpr int kClutchCellHeight = 17;
int ClutchCellTop(int16_t power) { return power >= 4 ? 116 : power >= 2 ? 99 : 82; }

// ---- The hit route's pieces.

// The ten faces and "P. Die" carry no number of the flip card.
bool FaceCarriesNoNumber(std::string_view face) { return face == "P. Die" || IsPitcherDieFace(face); }

// The flip card's number for the grade limits: its number part, or, with the
// pitcher's die read off the card, a face that is no die face (a card that
// gives only a number).
std::string FlipCardNumberText(const Game& g) {
  const HittingFlipCard& card = g.HittingCard;
  if (!card.FlipCardPitcherDieNumber.empty()) return card.FlipCardPitcherDieNumber;
  if (!FaceCarriesNoNumber(TrimBlanks(card.FlipCardPitcherDieFace))) return TrimBlanks(card.FlipCardPitcherDieFace);
  return "";
}

int LeadingNumberOr0(std::string_view text) { return ReadLeadingInteger(text).value_or(0); }

std::string Mid(std::string_view text, size_t position, size_t length) {
  if (position < 1 || position > text.size()) return "";
  return std::string(text.substr(position - 1, length));
}

bool RunnersInScoringPosition(const GameState& s) { return s.BaseState >= 2 && s.BaseState <= 7; }

// Marks the pitcher's-die reading of the shown hitting card, then waits.
void HighlightFlipCardPitcherDie(Game& g) {
  if (IsQuickPlay(g)) return;
  g.screen.HighlightFlipCardLabel("PDie", 0);
  if (g.state.PitcherDieOffFlipCardOn) g.screen.HighlightFlipCardLabel("PDie", 10);
  g.screen.ProcessEvents();
  WaitForEnter(g);
}

// The batter's grade, the hitting flip card and the pitcher's die.
void ResolveHitRoute(Game& g) {
  GameState& s = g.state;
  const HitterCard& card = g.HitterCardBuffer;
  const int16_t adjustment = Upper(card.GradeSelector) == "R" ? card.GradeAdjustmentR : card.GradeAdjustmentOther;
  s.CardRangeText = LookupPitcherGradeText(adjustment, card.GradeValue);
  const std::string& grade = s.CardRangeText;
  HighlightHitterCardSide(g);

  const bool hasBracket = grade.find('(') != std::string::npos;
  const std::optional<int> gradeNumber = ReadLeadingInteger(grade);
  // A plain grade from 0 to 4 ("0.0" .. "4.0") is a low-average batter.
  const double gradeValue = std::strtod(grade.c_str(), nullptr);
  const bool lowAverage = !grade.empty() && !hasBracket && gradeValue >= 0.0 && gradeValue <= 4.0;
  if (!lowAverage && !(grade.empty() && !s.PitcherDieOffFlipCardOn)) {
    DrawHittingFlipCard(g);
    HighlightFlipCardPitcherDie(g);
  }

  const std::string numberText = FlipCardNumberText(g);
  const bool hasNumber = !numberText.empty();
  if (!(!grade.empty() && hasNumber) && !lowAverage) {
    ApplyPitcherDieFace(g, 0);
    return;
  }

  const int n = LeadingNumberOr0(numberText);
  if (!hasBracket) {
    if (lowAverage) {
      s.PitcherDieFace = RollLowAverageBatterCheck(g, card.GradeValue);
      ApplyPitcherDieFace(g, -1);
    } else if (n >= gradeNumber.value_or(0)) {
      CreditHitAndDispatch(g);
    } else {
      ApplyPitcherDieFace(g, 0);
    }
    return;
  }

  if (grade.front() == '(') {
    // One limit, for runners in scoring position only.
    const int limit = LeadingNumberOr0(Mid(grade, 2, 2));
    if (RunnersInScoringPosition(s) && n > limit) {
      ApplyScoringPositionGrade(g);
    } else {
      ApplyPitcherDieFace(g, 0);
    }
    return;
  }

  // Two limits: the first for the bases empty or a runner on first, the
  // bracketed one for runners in scoring position.
  const int limit = LeadingNumberOr0(Mid(grade, 1, 2));
  const int scoringLimit = LeadingNumberOr0(Mid(grade, grade.find('(') + 2, 2));
  if (RunnersInScoringPosition(s) && n > scoringLimit) {
    ApplyScoringPositionGrade(g);
  } else if (n >= limit) {
    CreditHitAndDispatch(g);
  } else {
    ApplyPitcherDieFace(g, 0);
  }
}

// The fielding side chooses its infield for the rare play.
void PositionInfieldForRarePlay(Game& g) {
  GameState& s = g.state;
  const bool computerManaged = Fielding(s, sides::ComputerManaged);
  const bool semiComputer = Fielding(s, sides::SemiComputer);
  // A semi-computer side is asked like a side managed by a person.
  if ((!computerManaged || semiComputer) && !IsQuickPlay(g)) {
    if (g.screen.AskBringInfieldIn()) s.InfieldIn = 1;
    if (s.InfieldIn == 1) {
      ShowDefenseChoice(g, "Infield In");
    } else if (s.CornersIn) {
      ShowDefenseChoice(g, "Corners In");
    }
    return;
  }
  DecideCmInfieldPositioning(g);
}

void ResolveRarePlayRoute(Game& g) {
  GameState& s = g.state;
  const bool quick = IsQuickPlay(g);
  if (s.BaseState != 0) {
    if (TestsWildPitchOnDecisionDie(g)) {
      if (!quick) g.screen.WriteAnnouncerLine("WP/PB: Third Die 0 to 6");
      if (s.DecisionDieValue >= 0 && s.DecisionDieValue <= 6) {
        RollDecisionDie(g);
        if (!quick) {
          ShowChart(g, kWildPitchChart);
          WaitForEnterAndCloseChart(g);
        }
        ResolveWildPitchOrPassedBall(g);
      }
    } else if (CheckWildPitchPassedBall(g)) {
      ResolveWildPitchOrPassedBall(g);
    }
    CheckGameOver(g);
    if (s.GameOver == 1) return;
    UpdateBaseState(g);
    const bool runnerOnThird = s.BaseState == 3 || s.BaseState == 4 || s.BaseState == 6 || s.BaseState == 7;
    if (s.Outs < 2 && runnerOnThird) PositionInfieldForRarePlay(g);
  }
  RunRarePlayChart(g);
}

// frmPlayerCardPrompt and the uncovered cards.
void RevealPlayerCards(Game& g) {
  const GameState& s = g.state;
  if (IsQuickPlay(g) || !s.HidePlayerCardsOn) return;
  const bool computerManaged = Batting(s, sides::ComputerManaged);
  if (!computerManaged && !BattingSideRollsByHand(g)) {
    g.screen.ShowPlayerCardPrompt(true);
    WaitForEnter(g);
    g.screen.ShowPlayerCardPrompt(false);
  }
  g.screen.SetCardCoversVisible(false);
  g.screen.SetCardSheetsVisible(true);
}

void RouteCardResult(Game& g) {
  GameState& s = g.state;
  const std::string code = s.CardResult;
  if (code == "RP/+WP") {
    ResolveRarePlayRoute(g);
  } else if (IsHitResultCode(code)) {
    ResolveHitRoute(g);
  } else if (code.starts_with("BB(")) {
    ResolveWalkWithNumber(g);
  } else if (code.starts_with("K(")) {
    ResolveStrikeoutWithNumber(g);
  } else if (code == "BB") {
    RecordWalk(g);
  } else if (code == "K") {
    ShowChart(g, kStrikeoutChart);
    WaitForEnterAndCloseChart(g);
    RecordStrikeout(g);
  } else {
    DispatchPlayCode(g, 0);
  }
}

}  // namespace

// ------------------------------------------------------------------ charts

void RollDecisionDieForChart(Game& g) {
  if (!IsQuickPlay(g) && BattingSideRollsByHand(g)) {
    if (const std::optional<ManualDiceRoll> roll = g.screen.EnterDiceManually(ManualDiceLists::RedOnly)) {
      if (roll->Red < 0 || roll->Red > 9)
        throw std::logic_error("the manual dice window gave the red die " + std::to_string(roll->Red));
      g.state.DecisionDieValue = roll->Red;
      return;
    }
  }
  RollDecisionDieAuto(g);
}

// ------------------------------------------------------- the plate appearance

void ResolvePlateAppearance(Game& g) {
  GameState& s = g.state;
  g.screen.ProcessEvents();
  RollAtBatDice(g);
  if (!IsQuickPlay(g)) g.screen.ClearAnnouncerLog();
  RevealPlayerCards(g);
  s.DiceRoll = static_cast<int16_t>(s.WhiteDieValue * 10 + s.BlackDieValue);
  s.CardRowIndex = s.DiceRoll;
  ReadCardResult(g);
  LookupHitterCardResult(g);
  UpdateBaseState(g);
  g.play.SavedCardResult = s.CardResult;
  RouteCardResult(g);
}

// ------------------------------------------------------------ scoring position

void ApplyScoringPositionGrade(Game& g) { RollScoringPositionOut(g); }

bool RollScoringPositionOut(Game& g) {
  GameState& s = g.state;
  // The cards are expected to give numbers; a deck without any would never
  // stop being drawn, so the search ends after every card could have come.
  constexpr int kMostDraws = 1000;
  int draws = 0;
  while (!IsNumericText(FlipCardNumberText(g))) {
    if (++draws > kMostDraws)
      throw std::runtime_error("no hitting flip card gives a pitcher's-die number for the scoring-position grade");
    DrawHittingFlipCard(g);
  }
  const int n = LeadingNumberOr0(FlipCardNumberText(g));
  const std::string& grade = s.CardRangeText;
  int limit = 0;
  const size_t bracket = grade.find('(');
  if (bracket != std::string::npos && s.BaseState > 1)
    limit = LeadingNumberOr0(bracket == 0 ? Mid(grade, 2, 2) : Mid(grade, bracket + 2, 2));
  if (n < limit) return false;
  // Chart 41 has one content, read here as by the starters' grades: a
  // decision die of 6 to 8 is "NF1".
  RollSpOutsChart(g);
  return true;
}

// ----------------------------------------------------------- clutch hit chart

std::optional<std::string> ClutchHitChartResult(int16_t power, int16_t diceRoll) {
  if (power < 0) return std::nullopt;
  for (const ClutchRow& row : kClutchChart) {
    if (power < row.lowestPower) continue;
    for (const ClutchBand& band : row.bands) {
      if (band.first != 0 && diceRoll >= band.first && diceRoll <= band.last) return band.code;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

void ResolveClutchHitChart(Game& g) {
  GameState& s = g.state;
  if (g.play.ClutchRollAnimated != 0) {
    RollPlayDice(g);
  } else {
    RollAtBatDice(g);
  }
  s.DiceRoll = static_cast<int16_t>(s.WhiteDieValue * 10 + s.BlackDieValue);
  ReadCardResult(g);
  const int16_t power = g.HitterCardBuffer.Power;
  const std::optional<std::string> hit = ClutchHitChartResult(power, s.DiceRoll);
  if (!IsQuickPlay(g)) {
    ShowChart(g, kClutchHitChart);
    if (hit) {
      for (const auto& [code, left] : kClutchCellLeft) {
        if (*hit == code)
          g.screen.InvertChartRectangle(left, ClutchCellTop(power), kClutchCellWidth, kClutchCellHeight);
      }
    }
    WaitForEnterAndCloseChart(g);
  }
  if (hit) g.play.SavedCardResult = *hit;
  g.play.UseSavedCardResult = -1;
  CreditHitAndDispatch(g);
  g.play.UseSavedCardResult = 0;
}

}  // namespace tvr
