#include "game/plays/doubles.h"

#include <array>
#include <string>

#include "common/formats/game_side.h"
#include "game/announcer/hit_narration.h"
#include "game/baserunning/double_runners.h"
#include "game/baserunning/outfield_singles.h"
#include "game/baserunning/range_checks.h"
#include "game/baserunning/single_runners.h"
#include "game/engine/card_readers.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/runners.h"
#include "game/engine/running_decisions.h"
#include "game/engine/score_sheet.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"

namespace tvr {

namespace {

constexpr int16_t kCatcherErrorChart = 1;
constexpr int16_t kOutfieldCheckAdvanceChart = 28;
constexpr int16_t kGapDoubleChart = 51;
constexpr int kGapCellWidth = 34;
constexpr int kGapCellHeight = 18;

// Outfield-check codes of the fielding flip card.
constexpr int16_t kCheckArm = -1;
constexpr int16_t kCheckMustPlay = 0;
constexpr int16_t kCheckDoesNotMatter = 1;

// What differs between the three outfielders.
struct DoubleField {
  int16_t fielder;
  const char* scoreCode;  // written when no call tells the double
  void (*single)(Game&, bool);
  int rangeCheckDoubleFlag;  // PlayEventFlags entry: a range check told it
  void (*groundCall)(Game&);
  void (*wallCall)(Game&, int16_t);
  void (*gapCall)(Game&);
  void (*plainCall)(Game&);
};

// Down the line, off the wall, in the gap, none of them: the center
// fielder's double has no call down the line and none for a plain double.
const DoubleField kCenter = {.fielder = 8,
                             .scoreCode = "DBL 8",
                             .single = ResolveSingleToCenter,
                             .rangeCheckDoubleFlag = 1,
                             .groundCall = nullptr,
                             .wallCall = NarrateWallDoubleToCenter,
                             .gapCall = ShowGapDoubleChart,
                             .plainCall = nullptr};
const DoubleField kLeft = {.fielder = 7,
                           .scoreCode = "DBL 7",
                           .single = ResolveSingleToLeft,
                           .rangeCheckDoubleFlag = 2,
                           .groundCall = NarrateGroundDoubleToLeft,
                           .wallCall = NarrateWallDoubleToLeft,
                           .gapCall = NarrateGapDoubleToLeft,
                           .plainCall = nullptr};
const DoubleField kRight = {.fielder = 9,
                            .scoreCode = "DBL 9",
                            .single = ResolveSingleToRight,
                            .rangeCheckDoubleFlag = 3,
                            .groundCall = NarrateGroundDoubleToRight,
                            .wallCall = NarrateWallDoubleToRight,
                            .gapCall = NarrateGapDoubleToRight,
                            .plainCall = NarrateLineDoubleToRight};

bool ArmChecked(const GameState& s) { return s.OutfieldArmChecked != 0; }

// The outfield check of the double's advance code. True when it settled the
// play (a single, or a play the arm check re-ran); false when the double
// stands.
bool RunOutfieldCheck(Game& g, const DoubleField& field) {
  GameState& s = g.state;
  auto& check = g.play.OutfieldCheck;
  const std::string& code = s.DoubleAdvanceCode;
  if (check.SingleCheck == 0 && !ArmChecked(s) && !code.empty()) {
    const bool firstOnly = s.BaseState == 1 && code.front() == 'O';
    const bool others = s.BaseState >= 2 && s.BaseState <= 7 && code.back() == 'O';
    if (firstOnly || others) check.DoubleCheck = -1;
  }
  if (check.DoubleCheck == 0) return false;

  StartRangeCheck(g);
  if (g.FieldingCard.RangeCheckCard[kOutfieldCheckSingles] == kCheckArm) {
    CheckOutfieldArm(g);
    // Outside its low band the arm check has re-run the play.
    return check.ArmCheckLowBand == 0;
  }
  const int16_t limit = g.FieldingCard.RangeCheckCard[kOutfieldCheckDoubles];
  if (limit == kCheckDoesNotMatter) return false;
  if (limit == kCheckMustPlay || s.FielderPosition[1] < limit) {
    s.FlyBallPlay = 1;
    field.single(g, false);
    return true;
  }
  return false;
}

// The call of the double by where the flip card put it; the code alone when
// no call tells this kind of double, so the score sheet never loses it.
void CallDouble(Game& g, const DoubleField& field, int16_t starredParkPlay) {
  const PerPlayValues& p = g.play;
  if (p.GroundHitFlag == 1 && field.groundCall != nullptr) {
    field.groundCall(g);
  } else if (p.OffTheWallFlag == 1) {
    field.wallCall(g, starredParkPlay);
  } else if (p.InTheGapFlag == 1) {
    field.gapCall(g);
  } else if (field.plainCall != nullptr) {
    field.plainCall(g);
  } else {
    RecordScoreSheetCode(g, field.scoreCode, 0);
  }
}

void ResolveDouble(Game& g, const DoubleField& field, int16_t starredParkPlay) {
  GameState& s = g.state;
  UpdateBaseState(g);
  if (RunOutfieldCheck(g, field)) return;

  Fielding(s, sides::PitcherEndurance) -= kHitEndurance;
  AddBatterDouble(g);
  AddPitcherDoubleAllowed(g);
  // A range check that made this double has told it already.
  const bool toldByRangeCheck = s.PlayEventFlags[field.rangeCheckDoubleFlag] == 1;
  if (!toldByRangeCheck) CallDouble(g, field, starredParkPlay);

  if (s.ErrorCheckFlag == 2) return;
  if (s.ErrorCheckFlag == 1) {
    CheckOutfieldErrorOnDouble(g);
    if (s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2) return;
  }

  const bool afterCheck = g.play.OutfieldCheck.SingleCheck != 0 || ArmChecked(s);
  const bool chartBases = s.BaseState == 2 || s.BaseState == 6 || ArmChecked(s);
  if (!toldByRangeCheck && afterCheck && chartBases && !IsQuickPlay(g)) ShowChart(g, kOutfieldCheckAdvanceChart);
  AdvanceRunnersOnDouble(g);
  UpdateBaseState(g);
}

// ---- The runner from first

using RunnerRoute = void (*)(Game&, int16_t);

struct AdvanceLetter {
  char letter;
  RunnerRoute route;
};
// "O": the outfield check has been run by the double routine; he is sent.
constexpr std::array<AdvanceLetter, 5> kAdvanceLetters = {{
    {'C', SendRunnerFromFirstOnDouble},
    {'3', HoldRunnerAtThirdOnDouble},
    {'A', ScoreFastRunnerFromFirstOnDouble},
    {'B', ScoreRunnerFromFirstOnDouble},
    {'O', SendRunnerFromFirstOnDouble},
}};

// A letter the cards should not hold is taken as "C": the chart decides, so
// that the runner and the batter are always placed.
RunnerRoute RouteOfLetter(char letter) {
  for (const AdvanceLetter& a : kAdvanceLetters)
    if (a.letter == letter) return a.route;
  return SendRunnerFromFirstOnDouble;
}

bool OutfieldCheckPending(const Game& g) {
  return g.play.OutfieldCheck.SingleCheck != 0 || g.play.OutfieldCheck.DoubleCheck != 0;
}

// The bases after the play at the plate, by base state before the double:
// the runner from first and the runner he followed leave; second is the
// batter's.
struct PlateClearing {
  int16_t baseState;
  bool clearThird;
  bool setSecond;
  bool clearFirst;
};
constexpr std::array<PlateClearing, 4> kPlateClearings = {{
    {1, false, true, true},
    {4, true, true, true},
    {5, false, false, true},
    {7, true, false, true},
}};

void ClearBasesAfterPlay(Game& g, int16_t baseState) {
  GameState& s = g.state;
  for (const PlateClearing& c : kPlateClearings) {
    if (c.baseState != baseState) continue;
    if (c.clearThird) ClearBase(s, kThirdBase);
    if (c.setSecond) s.RunnerOnSecond = 1;
    if (c.clearFirst) ClearBase(s, kFirstBase);
  }
  s.RunnerNameSecond = BatterAtPlate(g);
}

constexpr std::array<const char*, 4> kThrowHomeLines = {"HERE'S THE THROW HOME", "HERE'S THE RELAY THROW TO THE PLATE",
                                                        "THE THROW GOES HOME", "THERE WILL BE A PLAY AT HOME"};
constexpr std::array<const char*, 2> kSafeAtPlate = {" IS SAFE!", " IS IN THERE WITH A HEAD FIRST DIVE!"};
constexpr std::array<const char*, 2> kOutAtPlate = {" IS OUT AT THE PLATE!", " IS GUNNED DOWN!"};
constexpr std::array<const char*, 3> kBatterToThird = {" GOES TO THIRD ON THE THROW", " ENDS UP AT THIRD ON THE THROW",
                                                       " GOES ALL THE WAY TO THIRD"};

void BatterTakesThird(Game& g) {
  GameState& s = g.state;
  const std::string batter = BatterAtPlate(g);
  if (!IsQuickPlay(g)) Say(g, Surname(batter) + kBatterToThird[DrawPhrase(g, 3)]);
  s.RunnerOnThird = 1;
  s.RunnerNameThird = batter;
  ClearBase(s, kSecondBase);
}

// The batter on second after the throw home: chart 19 and the decision die
// of the throw decide whether he takes third on it.
void BatterOnSecondOnThrowHome(Game& g) {
  GameState& s = g.state;
  ShowTrailingRunnerChart(g);
  const int16_t die = s.DecisionDieValue;
  if (die >= 8) {
    const std::string batter = BatterAtPlate(g);
    s.RunnerName = batter;
    CheckRunnerSpeed(g, 0);
    RollDecisionDie(g);
    const bool safe = (s.RunnerSpeedLetter == kSpeedA && s.DecisionDieValue >= 4) ||
                      (s.RunnerSpeedLetter == kSpeedB && s.DecisionDieValue >= 8);
    if (safe) {
      BatterTakesThird(g);
      return;
    }
    Say(g, Surname(batter) + " IS OUT TRYING TO ADVANCE");
    ClearBase(s, kSecondBase);
    RecordOut(g);
  } else if (die >= 5) {
    BatterTakesThird(g);
  }
}

}  // namespace

void ResolveDoubleToCenter(Game& g, int16_t starredParkPlay) { ResolveDouble(g, kCenter, starredParkPlay); }
void ResolveDoubleToLeft(Game& g, int16_t starredParkPlay) { ResolveDouble(g, kLeft, starredParkPlay); }
void ResolveDoubleToRight(Game& g, int16_t starredParkPlay) { ResolveDouble(g, kRight, starredParkPlay); }

std::optional<ChartCell> GapDoubleChartCell(int16_t batterSide, int16_t decisionDie) {
  constexpr ChartCell kLeftCenterL{150, 42}, kRightCenterL{238, 42};
  constexpr ChartCell kLeftCenterR{150, 60}, kRightCenterR{238, 60};
  if (batterSide == 'L') return decisionDie >= 0 && decisionDie <= 2 ? kLeftCenterL : kRightCenterL;
  if (batterSide == 'R') return decisionDie >= 7 && decisionDie <= 9 ? kRightCenterR : kLeftCenterR;
  return std::nullopt;
}

void ShowGapDoubleChart(Game& g) {
  GameState& s = g.state;
  ShowChart(g, kGapDoubleChart);
  ReadCardResult(g);
  if (!IsQuickPlay(g)) {
    if (const std::optional<ChartCell> cell = GapDoubleChartCell(s.BatterSideCode, s.DecisionDieValue))
      g.screen.InvertChartRectangle(cell->left, cell->top, kGapCellWidth, kGapCellHeight);
    g.screen.ProcessEvents();
    WaitForEnterAndCloseChart(g);
  }
  g.play.GapChartUsed = -1;
  NarrateGapDoubleToCenter(g);
}

void AdvanceRunnerFromFirstOnDouble(Game& g, int16_t baseState) {
  GameState& s = g.state;
  if (ArmChecked(s)) {
    if (g.play.OutfieldCheck.ArmCheckLowBand == 0) {
      SendRunnerFromFirstOnDouble(g, baseState);
    } else {
      HoldRunnerAtThirdOnDouble(g, baseState);
      ThrowOutBatterAtSecond(g);
    }
    return;
  }
  if (OutfieldCheckPending(g)) {
    SendRunnerFromFirstOnDouble(g, baseState);
    return;
  }
  const std::string& code = s.DoubleAdvanceCode;
  RouteOfLetter(code.empty() ? ' ' : code.front())(g, baseState);
}

void AdvanceTrailingRunnerOnDouble(Game& g, int16_t baseState) {
  GameState& s = g.state;
  if (ArmChecked(s) && g.play.OutfieldCheck.ArmCheckLowBand != 0) {
    HoldRunnerAtThirdOnDouble(g, baseState);
    ThrowOutBatterAtSecond(g);
    return;
  }
  if (OutfieldCheckPending(g)) {
    SendRunnerFromFirstOnDouble(g, baseState);
    return;
  }
  const std::string& code = s.DoubleAdvanceCode;
  RouteOfLetter(code.empty() ? ' ' : code.back())(g, baseState);
}

void AdvanceRunnersOnDoubleFirstAndSecond(Game& g) {
  GameState& s = g.state;
  const std::string batter = BatterAtPlate(g);
  if (s.HitAndRunOn != 1) {
    Say(g, "ONE RUN IS IN");
    // He keeps his entry on second until the batter takes it; the winning
    // run gives it to the batter at once, the runner from first staying.
    ScoreRun(g, s.RunnerNameSecond, true, 0);
    CheckGameOver(g);
    if (s.GameOver == 1) {
      s.RunnerNameSecond = batter;
      return;
    }
    s.CurrentBatterName = batter;
    if (TrailingRunnerTestHolds(g)) {
      SendTrailingRunnerHomeOnDouble(g);
    } else {
      AdvanceTrailingRunnerOnDouble(g, 5);
    }
    return;
  }
  // Both runners were running.
  if (!IsQuickPlay(g)) ShowHitAndRunChart(g);
  for (int base : {kSecondBase, kFirstBase}) {
    ScoreRun(g, RunnerName(s, base), true, 0);
    ClearBase(s, base);
    CheckGameOver(g);
    if (s.GameOver == 1) break;
  }
  s.RunnerOnSecond = 1;
  s.RunnerNameSecond = batter;
  if (s.GameOver != 1) Say(g, "THIS WILL SCORE TWO");
}

void ResolvePlayAtPlateOnDouble(Game& g, int16_t baseState) {
  GameState& s = g.state;
  const std::string batter = BatterAtPlate(g);
  const std::string runner = s.RunnerNameFirst;
  s.CurrentBatterName = batter;
  AskDefenseTryForHome(g);

  if (s.DecisionLetter == "N") {
    if (!IsQuickPlay(g)) {
      switch (DrawPhrase(g, 3)) {
        case 0:
          Say(g, "THE THROW GOES TO SECOND");
          Say(g, Surname(batter) + " IS IN AT SECOND");
          break;
        case 1:
          Say(g, Surname(runner) + " SCORES UNCONTESTED");
          Say(g, Surname(batter) + " SLIDES INTO SECOND WITH A DOUBLE");
          break;
        default:
          Say(g, Surname(runner) + " SCORES");
          Say(g, Surname(batter) + " HAS A DOUBLE");
          break;
      }
    }
    ScoreRun(g, runner, true, 0);
    ClearBasesAfterPlay(g, baseState);
    return;
  }

  if (!IsQuickPlay(g)) Say(g, kThrowHomeLines[DrawPhrase(g, 4)]);
  CheckDecisionDieThreshold(g);
  // A red 0 with a black 5 or 6: the catcher may drop the throw.
  if (s.DecisionDieValue == 0 && (s.BlackDieValue == 5 || s.BlackDieValue == 6)) {
    ShowChart(g, kCatcherErrorChart);
    s.FielderPosition[0] = 2;
    CheckDroppedThrowError(g);
    if (s.ErrorCheckFlag == 1) s.ThresholdSuccessFlag = 1;
  }

  if (s.ThresholdSuccessFlag == 1) {
    if (s.ErrorCheckFlag == 0 && !IsQuickPlay(g)) Say(g, Surname(runner) + kSafeAtPlate[DrawPhrase(g, 2)]);
    ScoreRun(g, runner, true, 0);
    ClearBasesAfterPlay(g, baseState);
    // A run that ends the game ends the play: the batter cannot be put out
    // after it.
    CheckGameOver(g);
    if (s.GameOver == 1) return;
  } else {
    if (!IsQuickPlay(g)) Say(g, Surname(runner) + kOutAtPlate[DrawPhrase(g, 2)]);
    ClearBasesAfterPlay(g, baseState);
    Fielding(s, sides::PitcherEndurance) += kRunnerThrownOutEndurance;
    const bool thirdOut = s.Outs >= 2;
    RecordOut(g);
    if (thirdOut) return;
  }
  BatterOnSecondOnThrowHome(g);
}

void ThrowOutBatterAtSecond(Game& g) {
  GameState& s = g.state;
  s.CurrentBatterName = BatterAtPlate(g);
  Say(g, Surname(s.CurrentBatterName) + " IS GUNNED DOWN AT SECOND");
  ClearBase(s, kSecondBase);
  RecordOut(g);
}

}  // namespace tvr
