// The steal attempt: ratings, the runner's decision, the steal roll with its
// pickoffs and balks, the stolen-base chart and the safe or out outcome.

#include "game/plays/steals.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/card_readers.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/season_rules.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"
#include "game/errors/error_decision.h"
#include "game/plays/running_game.h"
#include "rules/steal_charts.h"

namespace tvr {

namespace {

constexpr int16_t kStolenBaseChart = 11;
constexpr int16_t kCatcher = 2;
constexpr int16_t kPitcher = 1;
constexpr float kBothRunnersGoingPenalty = 2.5f;

// The stolen-base chart's highlight cell: the newer seasons' column, then
// the older seasons'.
constexpr int kStolenBaseCellNewerX = 130;
constexpr int kStolenBaseCellOlderX = 324;
constexpr int kStolenBaseCellWidth = 58;
constexpr int kStolenBaseCellHeight = 17;

// Computer-managed and not semi-computer: such a side is never asked.
bool FullyComputerManaged(const GameState& s, Side side) {
  return Of(s, side, sides::ComputerManaged) && !Of(s, side, sides::SemiComputer);
}

bool AutoStealOptionOn(const GameState& s) { return s.AutoStealFull || s.AutoStealMinimal; }

// "3", "2.5", "-0.5": a steal rating in its shortest form.
std::string FormatRating(float rating) {
  if (rating == std::floor(rating)) return std::to_string(static_cast<int>(rating));
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(rating));
  return text;
}

OpposingHand HandOf(std::string_view throws) {
  return ToUpperAscii(TrimBlanks(throws)) == "L" ? OpposingHand::Left : OpposingHand::Right;
}

// A hitter card of the batting side's player against the fielding pitcher's
// hand, into the hitter-card buffer.
const HitterCard& ReadBattingSideCard(Game& g, const std::string& player) {
  const GameState& s = g.state;
  g.HitterCardBuffer = *SharedHitterCardOf(g.seasonFolder, TrimBlanks(Batting(s, sides::TeamName)),
                                           HandOf(Fielding(s, sides::PitcherThrows)), player);
  return g.HitterCardBuffer;
}

void LineIfShown(Game& g, const std::string& line) {
  if (StealShown(g)) Say(g, line);
}

void ForcedLineIfShown(Game& g, const std::string& line) {
  if (StealShown(g)) SayForced(g, line);
}

// The flags an attempt leaves behind are cleared at its end, whatever way it
// ends: a later steal of the same half-inning must not take the qualified
// path or count as automatic because of this one.
void ClearAttemptFlags(Game& g) {
  GameState& s = g.state;
  s.StealSignalQualified = false;
  s.AutoStealActive = false;
}

// A run scored on the bases goes on the line score at once: a game won
// here ends before any plate appearance that would enter it.
void CheckGameOverOnTheBases(Game& g) {
  CheckGameOver(g);
  UpdateLineScore(g);
}

}  // namespace

bool StealShown(const Game& g) { return !IsQuickPlay(g) && !g.state.OutOfTownFlag; }

void EndStealAttempt(Game& g) {
  GameState& s = g.state;
  if (StealShown(g)) CheckGameOverAndYield(g);
  s.StealThrowMade = 0;
  s.DeepFlyHitPending = 0;
  s.HitAndRunOn = 0;
  s.InfieldIn = 0;
  g.steal.ErrorHandled = false;
  ClearAttemptFlags(g);
  CheckGameOverOnTheBases(g);
}

void SetStealRunnerByBaseState(Game& g) {
  GameState& s = g.state;
  switch (s.BaseState) {
    case 1:
    case 4:
      s.StealRunnerName = s.RunnerNameFirst;
      g.steal.TargetBase = 2;
      break;
    case 2:
    case 5:
      s.StealRunnerName = s.RunnerNameSecond;
      g.steal.TargetBase = 3;
      break;
    case 3:
    case 6:
    case 7:
      s.StealRunnerName = s.RunnerNameThird;
      g.steal.TargetBase = 4;
      break;
    default:
      break;
  }
}

void LoadStealDefenseRatings(Game& g) {
  GameState& s = g.state;
  // The batter's card and, by his side, the fielding pitcher's.
  ReadCardResult(g);
  s.StealPitcherRating = g.PitcherCardBuffer.HoldRating;
  g.steal.PitcherBalkRating = TrimBlanks(g.PitcherCardBuffer.BalkRating);

  const Side fielding = FieldingSide(s);
  const std::string catcher = GetFielderNameAt(g, kCatcher);
  if (!TrimBlanks(catcher).empty()) {
    g.HitterCardBuffer = *SharedHitterCardOf(g.seasonFolder, TrimBlanks(Of(s, fielding, sides::TeamName)),
                                             HandOf(Batting(s, sides::PitcherThrows)), catcher);
    // An arm letter outside A..E leaves the rating as it was.
    if (const std::optional<int16_t> arm = CatcherArmRatingOf(g.HitterCardBuffer.ArmLetter)) s.StealCatcherArm = *arm;
  }

  UpdateBaseState(g);
  // Runner A is the one on third whenever third is taken; runner B trails
  // him with runners on second.
  const std::string* lead = nullptr;
  const std::string* trailing = nullptr;
  switch (s.BaseState) {
    case 1:
      lead = &s.RunnerNameFirst;
      break;
    case 2:
      lead = &s.RunnerNameSecond;
      break;
    case 3:
    case 4:
      lead = &s.RunnerNameThird;
      break;
    case 5:
      lead = &s.RunnerNameSecond;
      trailing = &s.RunnerNameFirst;
      break;
    case 6:
    case 7:
      lead = &s.RunnerNameThird;
      trailing = &s.RunnerNameSecond;
      break;
    default:
      break;
  }
  if (lead != nullptr && !TrimBlanks(*lead).empty())
    s.StealRunnerRating = static_cast<float>(ReadBattingSideCard(g, *lead).StealRating);
  if (trailing != nullptr && !TrimBlanks(*trailing).empty())
    s.StealRunnerRatingBase = ReadBattingSideCard(g, *trailing).StealRating;
}

void LoadStealRatings(Game& g) {
  GameState& s = g.state;
  ReadCardResult(g);
  g.steal.PitcherAdjustment = g.PitcherCardBuffer.StealAdjustment;
  g.steal.PitcherBalkRating = TrimBlanks(g.PitcherCardBuffer.BalkRating);
  if (TrimBlanks(s.StealRunnerName).empty()) return;
  const HitterCard& runner = ReadBattingSideCard(g, s.StealRunnerName);
  g.steal.RunnerGrade = runner.AutoStealRating;
  s.StealRunnerRating = static_cast<float>(runner.StealRating);
  s.StealSbfValue = IsNotSeason64Or71ForSteals(g)
                        ? static_cast<int16_t>(g.steal.RunnerGrade + g.steal.PitcherAdjustment)
                        : g.steal.RunnerGrade;
}

void RollStealDice(Game& g) {
  GameState& s = g.state;
  if (!IsQuickPlay(g) && BattingSideRollsByHand(g) && EnterDiceManually(g)) {
    ShowDecisionDie(g);
  } else {
    s.DecisionDieValue = static_cast<int16_t>(g.rng.Below(10));
    if (s.DecisionDieValue == 0) s.ErrorCheckFlag = 1;
    RollPlayDice(g);
  }
  s.DiceRoll = static_cast<int16_t>(s.WhiteDieValue * 10 + s.BlackDieValue);
  if (s.DiceRoll >= 13 && g.steal.TargetBase == 3) ++s.DiceRoll;
}

bool CheckStealPickoffThrowError(Game& g) {
  GameState& s = g.state;
  bool applies;
  if (s.AutoStealActive) {
    applies = g.steal.CodeHasE || g.FieldingCard.RunnerStealCode.find('E') != std::string::npos;
  } else {
    const int16_t bases = s.BaseState;
    applies = s.DecisionDieValue == 0 && (bases == 1 || bases == 2 || bases == 4 || bases == 5);
  }
  if (!applies || s.BlackDieValue % 2 != 0) return false;

  // The error decision draws the fielding flip card it judges by.
  s.FielderPosition[0] = kPitcher;
  s.GroundBallPlay = 0;
  // The throw is judged as a pickoff; the pitch that follows is judged by
  // its own play.
  const std::string playCode = g.play.CurrentPlayCode;
  g.play.CurrentPlayCode = "PKOFF";
  g.play.ErrorCheckKind.Pickoff = 1;
  CheckPickoffThrowError(g);
  g.play.ErrorCheckKind.Pickoff = 0;
  g.play.CurrentPlayCode = playCode;
  if (s.ErrorCheckFlag != 1 && s.ErrorCheckFlag != 2) return false;

  s.StealCheckDone = 1;
  if (StealShown(g)) CheckGameOverAndYield(g);
  s.StealThrowMade = 0;
  s.DeepFlyHitPending = 0;
  s.HitAndRunOn = 0;
  s.InfieldIn = 0;
  // Counted here, so the offense dispatch must not count it again.
  Fielding(s, sides::Errors) += 1;
  s.ErrorCheckFlag = 0;
  s.PlayErrorCharged = false;
  g.play.ErrorChargedSide = -1;
  ClearAttemptFlags(g);
  CheckGameOverOnTheBases(g);
  return true;
}

void EndStealWithRunnerHolding(Game& g) {
  GameState& s = g.state;
  s.StealCheckDone = 1;
  if (StealShown(g)) CheckGameOverAndYield(g);
  s.ErrorCheckFlag = 0;
  s.StealThrowMade = 0;
  s.DeepFlyHitPending = 0;
  s.HitAndRunOn = 0;
  s.InfieldIn = 0;
  ClearAttemptFlags(g);
  CheckGameOverOnTheBases(g);
}

void HighlightStolenBaseChart(Game& g, float rating) {
  if (!StealShown(g)) return;
  if (const std::optional<StolenBaseChartRow> row = StolenBaseChartRowOf(rating))
    g.screen.InvertChartRectangle(IsOlderSeason(g) ? kStolenBaseCellOlderX : kStolenBaseCellNewerX, row->rowTop,
                                  kStolenBaseCellWidth, kStolenBaseCellHeight);
  g.screen.ProcessEvents();
}

void ResolveStealAttempt(Game& g) {
  GameState& s = g.state;
  const bool shown = StealShown(g);
  const bool automatic = s.AutoStealActive && !s.StealChosenByManager;
  // A qualification belongs to the automatic check that made it.
  if (!automatic) s.StealSignalQualified = false;

  s.DoubleStealChoiceSecond = 0;
  s.DoubleStealChoiceThird = 0;
  const bool askPerson = AutoStealOptionOn(s) && !FullyComputerManaged(s, BattingSide(s));
  if (s.HitAndRunOn == 1) s.StealAttemptMade = 1;

  LoadStealDefenseRatings(g);
  UpdateBaseState(g);
  SetStealRunnerByBaseState(g);
  const std::string pitcher = Surname(Fielding(s, sides::Pitcher));
  const bool hitAndRun = s.HitAndRunOn == 1;

  if (s.StealSignalQualified && !hitAndRun) {
    if (askPerson && !g.screen.AskYesNo("Attempt Steal Now?", "TVR II", true)) return EndStealWithRunnerHolding(g);
    s.StealAttemptMade = 1;
  } else {
    LoadStealRatings(g);
    const int16_t autoNumber = automatic ? ReadAutoStealNumber(g) : 0;
    if (automatic && !hitAndRun && shown && !s.AutoStealMinimal) Say(g, "****AUTO STEAL CHECK****");
    if (!hitAndRun && IsNotSeason64Or71ForSteals(g))
      ForcedLineIfShown(g, pitcher + " SBF RATING = " + std::to_string(g.steal.PitcherAdjustment));
    if (s.BaseState == 5) ResolveDoubleStealChoice(g);
    if (!hitAndRun)
      ForcedLineIfShown(g, Surname(s.StealRunnerName) + " SBF RATING = " + std::to_string(g.steal.RunnerGrade));
    if (!automatic) {
      if (!hitAndRun) RollJumpChart(g);
    } else if (!hitAndRun) {
      if (!QualifyAutoStealRunner(g, autoNumber, askPerson)) return;
    }
  }

  if (CheckStealPickoffThrowError(g)) return;

  if (s.StrikeoutOnPlayFlag == 1) {
    s.StealRunnerRating -= kBothRunnersGoingPenalty;
  } else if (s.StealAttemptMade == 0) {
    LineIfShown(g, Surname(s.StealRunnerName) + " HOLDS");
    return EndStealWithRunnerHolding(g);
  }

  const float rating = IsNotSeason64Or71ForSteals(g)
                           ? s.StealRunnerRating + static_cast<float>(s.StealCatcherArm + s.StealPitcherRating) / 2.0f
                           : s.StealRunnerRating + static_cast<float>(s.StealCatcherArm);
  if (shown) {
    SayForced(g, Surname(s.StealRunnerName) + " STEAL RATING = " + FormatRating(s.StealRunnerRating));
    if (IsNotSeason64Or71ForSteals(g))
      SayForced(g, pitcher + " STEAL RATING = " + std::to_string(s.StealPitcherRating));
    s.FielderPosition[0] = kCatcher;
    LoadFielderName(g);
    SayForced(g, TrimBlanks(s.FielderName) + " ARM RATING = " + std::to_string(s.StealCatcherArm));
  }

  if (!hitAndRun) {
    const std::string runner = Surname(s.StealRunnerName);
    const int16_t phrase = DrawPhrase(g, 100);
    if (shown) {
      if (phrase <= 32)
        Say(g, runner + " IS GOING");
      else if (phrase <= 65)
        Say(g, "THERE GOES " + runner);
      else
        Say(g, runner + " IS RUNNING");
    }
  }

  if (s.BaseState == 4 && shown && ResolveThrowThrough(g)) return EndStealAttempt(g);
  if (g.steal.TargetBase == 4) return ResolveStealOfHome(g);

  if (shown) {
    ShowChart(g, kStolenBaseChart);
    HighlightStolenBaseChart(g, rating);
    WaitForEnterAndCloseChart(g);
  }

  RollStealDice(g);
  UpdateBaseState(g);
  s.StealThrowMade = 0;
  // With both runners going there is no pickoff and no balk.
  if (s.StrikeoutOnPlayFlag == 1)
    while (s.DiceRoll >= 11 && s.DiceRoll <= 15) RollStealDice(g);

  const int16_t roll = s.DiceRoll;
  const std::string& balk = g.steal.PitcherBalkRating;
  if (roll == 11 || roll == 12 || (roll == 13 && (balk == "Ex" || balk == "Pr"))) {
    RollPickoffBalkChart(g);
    return EndStealAttempt(g);
  }
  if (roll == 13) {
    ResolveStolenBase(g, false);
  } else if (roll == 14 || roll == 15) {
    s.FielderPosition[0] = kCatcher;
    ReadFieldingSideErrorRating(g, 1);
    if (s.FielderErrorRating != 0) {
      ResolveStolenBase(g, false);
    } else {
      s.ErrorCheckFlag = 1;
      ResolveStolenBase(g, true);
    }
  } else if (StolenBaseChartSafe(rating, IsOlderSeason(g), roll)) {
    ResolveStolenBase(g, false);
  }
  if (s.StealThrowMade == 0 && !g.steal.ErrorHandled) ResolveCaughtStealing(g);
  EndStealAttempt(g);
}

}  // namespace tvr
