#include "game/plays/batted_ball_dispatch.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "common/storage/file_io.h"
#include "game/baserunning/range_checks.h"
#include "game/engine/waits.h"
#include "game/plays/card_result.h"
#include "game/plays/deep_flies.h"
#include "game/plays/fly_outs.h"
#include "game/plays/foul_pops.h"
#include "game/plays/grounders.h"
#include "game/plays/line_drives.h"
#include "game/plays/long_flies.h"
#include "game/plays/pitcher_die.h"
#include "game/plays/popups.h"
#include "game/plays/result_codes.h"
#include "game/plays/slow_rollers.h"
#include "game/plays/walks_strikeouts.h"

namespace tvr {

namespace {

constexpr int16_t kStrikeoutChart = 3;
constexpr int16_t kAbbreviationChart = 45;
constexpr int16_t kRangeCheckMarkR = 42;  // the pitcher's die showed "R"
constexpr int kDeepFlyRow = 5;

using PlayRoutine = void (*)(Game&);

// A family of plain codes: its letters, its columns 1..highestColumn, the
// flip-card row its cell lies in and the routine of each fielder (2..9).
struct PlainFamily {
  std::string_view letters;
  int highestColumn;
  int row;
  std::array<PlayRoutine, 10> byFielder;
  int16_t usualFielder;
  bool shortFly;  // ShortFlyFlag is set before the outfielder's routine
};

const std::array<PlainFamily, 9> kPlainFamilies = {{
    {"HG",
     4,
     1,
     {nullptr, nullptr, nullptr, ResolveHardGrounderToFirst, ResolveHardGrounderToSecond, ResolveHardGrounderToThird,
      ResolveHardGrounderToShort, nullptr, nullptr, nullptr},
     6,
     false},
    {"RG",
     3,
     1,
     {nullptr, nullptr, nullptr, ResolveRoutineGrounderToFirst, ResolveRoutineGrounderToSecond,
      ResolveRoutineGrounderToThird, ResolveRoutineGrounderToShort, nullptr, nullptr, nullptr},
     6,
     false},
    {"SG",
     4,
     1,
     {nullptr, nullptr, nullptr, ResolveSlowRollerToFirst, ResolveSlowRollerToSecond, ResolveSlowRollerToThird,
      ResolveSlowRollerToShort, nullptr, nullptr, nullptr},
     6,
     false},
    {"LF",
     4,
     2,
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, ResolveLongFlyToLeft,
      [](Game& g) { ResolveLongFlyToCenter(g, 0); }, ResolveLongFlyToRight},
     8,
     false},
    {"NF",
     4,
     2,
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, ResolveFlyOutToLeft, ResolveFlyOutToCenter,
      ResolveFlyOutToRight},
     8,
     false},
    {"SF",
     4,
     2,
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, ResolveFlyOutToLeft, ResolveFlyOutToCenter,
      ResolveFlyOutToRight},
     8,
     true},
    {"PU",
     2,
     3,
     {nullptr, nullptr, ResolvePopUpToCatcher, ResolvePopUpToFirst, ResolvePopUpToSecond, ResolvePopUpToThird,
      ResolvePopUpToShort, nullptr, nullptr, nullptr},
     6,
     false},
    {"LO",
     2,
     3,
     {nullptr, nullptr, nullptr, ResolveLineDriveToFirst, ResolveLineDriveToSecond, ResolveLineDriveToThird,
      ResolveLineDriveToShort, nullptr, nullptr, nullptr},
     6,
     false},
    {"FP",
     2,
     4,
     {nullptr, nullptr, [](Game& g) { ResolveFoulPopToCatcher(g, 0); }, [](Game& g) { ResolveFoulPopToFirst(g, 0); },
      ResolveFoulPopToSecond, [](Game& g) { ResolveFoulPopToThird(g, 0); }, ResolveFoulPopToShort, nullptr, nullptr,
      nullptr},
     2,
     false},
}};

// The range-check twins of the grounder and fly families ("RNG-HG1" ..).
const std::array<PlainFamily, 5> kRangeFamilies = {{
    {"HG",
     4,
     1,
     {nullptr, nullptr, nullptr, RangeCheckHardGrounderFirst, RangeCheckHardGrounderSecond, RangeCheckHardGrounderThird,
      RangeCheckHardGrounderShort, nullptr, nullptr, nullptr},
     6,
     false},
    {"RG",
     3,
     1,
     {nullptr, nullptr, nullptr, RangeCheckRoutineGrounderFirst, RangeCheckRoutineGrounderSecond,
      RangeCheckRoutineGrounderThird, RangeCheckRoutineGrounderShort, nullptr, nullptr, nullptr},
     6,
     false},
    {"SG",
     4,
     1,
     {nullptr, nullptr, nullptr, RangeCheckSlowGrounderFirst, RangeCheckSlowGrounderSecond, RangeCheckSlowGrounderThird,
      RangeCheckSlowGrounderShort, nullptr, nullptr, nullptr},
     6,
     false},
    {"LF",
     4,
     2,
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, RangeCheckLongFlyLeft, RangeCheckLongFlyCenter,
      RangeCheckLongFlyRight},
     8,
     false},
    {"NF",
     4,
     2,
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, RangeCheckNormalFlyLeft, RangeCheckNormalFlyCenter,
      RangeCheckNormalFlyRight},
     8,
     false},
}};

struct FamilyCode {
  const PlainFamily* family;
  int column;
};

// Two letters and a column digit of one of the families.
template <size_t N>
std::optional<FamilyCode> MatchFamilyCode(const std::array<PlainFamily, N>& families, std::string_view code) {
  if (code.size() != 3) return std::nullopt;
  const int column = code[2] - '0';
  for (const PlainFamily& family : families)
    if (code.substr(0, 2) == family.letters && column >= 1 && column <= family.highestColumn)
      return FamilyCode{&family, column};
  return std::nullopt;
}

std::string CellName(int column, int row) { return "C" + std::to_string(column) + "R" + std::to_string(row); }

// The fielder of the code's cell, or the family's usual fielder when the
// family has no routine for the one the cell names (a short fly whose cell
// names an infielder is then caught in center, its flag set): calling
// nothing would end the plate appearance with no out and no play.
int16_t RoutedFielder(const Game& g, const FamilyCode& at) {
  const int16_t fielder = GetFlipCardCellFielder(g, CellName(at.column, at.family->row));
  const bool routed = fielder >= 0 && fielder <= 9 && at.family->byFielder[fielder] != nullptr;
  return routed ? fielder : at.family->usualFielder;
}

// The fielder of the cell is the fielder of the play from here on: the fly
// routines check for an error before they name their fielder, so without it
// the error would be judged and charged against whoever fielded last.
void DispatchToFielder(Game& g, const FamilyCode& at, int16_t fielder) {
  g.state.FielderPosition[0] = fielder;
  at.family->byFielder[fielder](g);
}

void DispatchPlainCode(Game& g, const FamilyCode& at) {
  HighlightFlipCardCell(g, at.column, at.family->row, true);
  const int16_t fielder = RoutedFielder(g, at);
  if (at.family->shortFly) g.state.ShortFlyFlag = 1;
  DispatchToFielder(g, at, fielder);
}

void DispatchRangeCode(Game& g, const FamilyCode& at) {
  const int16_t fielder = RoutedFielder(g, at);
  g.play.RangePlayActive = -1;
  DispatchToFielder(g, at, fielder);
}

// ---- Deep flies: "DFO", "DFM", "DFL" with column 1 or 2.
struct DeepDrive {
  int16_t fielder;
  int16_t GameState::*fieldFlag;
  void (*rangeCheck)(Game&);
};
constexpr std::array<DeepDrive, 3> kDeepDrives = {{
    {7, &GameState::DeepFlyLeft, RangeCheckDeepDriveLeft},
    {8, &GameState::DeepFlyCenter, RangeCheckDeepDriveCenter},
    {9, &GameState::DeepFlyRight, RangeCheckDeepDriveRight},
}};

bool DispatchDeepFlyCode(Game& g, std::string_view code, int16_t pitcherCardFlag) {
  GameState& s = g.state;
  if (code.size() != 4 || !code.starts_with("DF")) return false;
  const char kind = code[2];
  const int column = code[3] - '0';
  if ((kind != 'O' && kind != 'M' && kind != 'L') || (column != 1 && column != 2)) return false;
  const int16_t die = s.DecisionDieValue;
  const bool staysDeep =
      kind == 'O' || (kind == 'M' && !(die >= 7 && die <= 9)) || (kind == 'L' && die >= 0 && die <= 2);
  if (!staysDeep) {
    s.CardResult = column == 1 ? "LF1" : "LF4";
    DispatchBattedBallCode(g, pitcherCardFlag);
    return true;
  }
  const int16_t reroll = kind == 'O' ? 0 : -1;
  HighlightFlipCardCell(g, column, kDeepFlyRow, true);
  // A cell naming no outfielder is a drive to center, so that the fly is
  // played out (and, under a range check, checked) like any other.
  int16_t fielder = GetFlipCardCellFielder(g, CellName(column, kDeepFlyRow));
  if (fielder < 7 || fielder > 9) fielder = 8;
  const DeepDrive& drive = kDeepDrives[fielder - 7];
  s.FielderPosition[0] = fielder;
  s.HitCredited = 1;
  s.*drive.fieldFlag = 1;
  if (s.RangeCheckMark == kRangeCheckMarkR) {
    g.play.RangePlayActive = -1;
    s.HitCredited = 0;
    drive.rangeCheck(g);
  } else {
    ResolveDeepFly(g, reroll);
  }
  return true;
}

// ---- The pairs of a plain code and the batter card's own result.
struct BatterPair {
  std::string_view code;
  std::string_view plain;
  bool batterFirst;  // "BTR" is the first-named alternative
};
constexpr std::array<BatterPair, 20> kBatterPairs = {{
    {"BTR/HG2", "HG2", true}, {"HG3/BTR", "HG3", false}, {"BTR/RG2", "RG2", true}, {"RG3/BTR", "RG3", false},
    {"BTR/SG2", "SG2", true}, {"SG3/BTR", "SG3", false}, {"BTR/LF2", "LF2", true}, {"LF3/BTR", "LF3", false},
    {"BTR/NF2", "NF2", true}, {"NF3/BTR", "NF3", false}, {"BTR/SF2", "SF2", true}, {"SF3/BTR", "SF3", false},
    {"BTR/PU1", "PU1", true}, {"PU2/BTR", "PU2", false}, {"BTR/LO1", "LO1", true}, {"LO2/BTR", "LO2", false},
    {"BTR/FP1", "FP1", true}, {"FP2/BTR", "FP2", false}, {"BTR/K", "K", true},     {"K/BTR", "K", false},
}};

const BatterPair* FindBatterPair(std::string_view code) {
  for (const BatterPair& pair : kBatterPairs)
    if (code == pair.code) return &pair;
  return nullptr;
}

void DispatchBatterPair(Game& g, const BatterPair& pair, int16_t pitcherCardFlag) {
  GameState& s = g.state;
  const bool takesBatterResult =
      BatterPairTakesBatterResult(pair.code, pitcherCardFlag, s.DecisionDieValue, s.BaseState);
  // A batter card's result that is itself such a pair would choose the
  // same way for ever: the plain play is taken instead.
  const bool batterResultIsPair = g.play.SavedCardResult.find("BTR") != std::string::npos;
  if (!takesBatterResult || batterResultIsPair) {
    s.CardResult = std::string(pair.plain);
    // Decided by the die the flag is 0 already; decided by the bases it stays.
    DispatchBattedBallCode(g, pitcherCardFlag);
    return;
  }
  g.play.UseSavedCardResult = -1;
  s.CardResult = g.play.SavedCardResult;
  if (IsHitResultCode(s.CardResult))
    CreditHitAndDispatch(g);
  else
    DispatchBattedBallCode(g, pitcherCardFlag);
  g.play.UseSavedCardResult = 0;
}

// ---- The clutch codes: the plain code with "-SPH" behind it.
constexpr std::string_view kClutchEnding = "-SPH";
constexpr std::array<std::string_view, 18> kClutchPlainCodes = {"HG2", "HG3", "RG2", "RG3", "SG2", "SG3",
                                                                "LF2", "LF3", "NF2", "NF3", "SF2", "SF3",
                                                                "PU1", "PU2", "LO1", "LO2", "FP1", "FP2"};

bool DispatchClutchCode(Game& g, std::string_view code, int16_t pitcherCardFlag) {
  GameState& s = g.state;
  if (!code.ends_with(kClutchEnding)) return false;
  const std::string_view plain = code.substr(0, code.size() - kClutchEnding.size());
  if (std::find(kClutchPlainCodes.begin(), kClutchPlainCodes.end(), plain) == kClutchPlainCodes.end()) return false;
  if (s.BaseState == 0 || s.BaseState == 1) {
    s.CardResult = std::string(plain);
    DispatchBattedBallCode(g, pitcherCardFlag);
  } else {
    g.play.ClutchRollAnimated = -1;
    ResolveClutchHitChart(g);
    g.play.ClutchRollAnimated = 0;
  }
  return true;
}

// A code that no table knows comes from a damaged card or chart: it is
// reported by its file and cell instead of passing the plate appearance
// silently with no play.
[[noreturn]] void ReportUnplayable(const Game& g, const std::string& code) {
  const std::string where = g.CardResultCell.empty() ? "a chart" : "the card's " + g.CardResultCell;
  throw DataFileError(g.CardResultFile, "the result \"" + code + "\" of " + where + " gives no play");
}

}  // namespace

void DispatchBattedBallCode(Game& g, int16_t pitcherCardFlag) {
  GameState& s = g.state;
  const std::string code = s.CardResult;
  if (code.find('K') == std::string::npos) {
    DrawHittingFlipCard(g);
    g.screen.ProcessEvents();
    if (!IsQuickPlay(g) && s.AbbreviationChartOn) {
      ShowChart(g, kAbbreviationChart);
      WaitForEnterAndCloseChart(g);
    }
  }

  if (code == "K") {
    ShowChart(g, kStrikeoutChart);
    WaitForEnterAndCloseChart(g);
    RecordStrikeout(g);
    return;
  }
  if (const std::optional<FamilyCode> plain = MatchFamilyCode(kPlainFamilies, code)) {
    DispatchPlainCode(g, *plain);
    return;
  }
  if (DispatchDeepFlyCode(g, code, pitcherCardFlag)) return;
  if (const BatterPair* pair = FindBatterPair(code)) {
    DispatchBatterPair(g, *pair, pitcherCardFlag);
    return;
  }
  if (DispatchClutchCode(g, code, pitcherCardFlag)) return;
  constexpr std::string_view kRangePrefix = "RNG-";
  if (code.starts_with(kRangePrefix)) {
    if (const std::optional<FamilyCode> range =
            MatchFamilyCode(kRangeFamilies, std::string_view(code).substr(kRangePrefix.size()))) {
      DispatchRangeCode(g, *range);
      return;
    }
  }
  ReportUnplayable(g, code);
}

std::string_view BatterPairPlainCode(std::string_view code) {
  const BatterPair* pair = FindBatterPair(code);
  return pair != nullptr ? pair->plain : std::string_view();
}

bool BatterPairTakesBatterResult(std::string_view code, int16_t pitcherCardFlag, int16_t decisionDie,
                                 int16_t baseState) {
  const BatterPair* pair = FindBatterPair(code);
  if (pair == nullptr) return false;
  const bool firstChosen = pitcherCardFlag == 0 ? decisionDie >= 0 && decisionDie <= 4 : baseState == 0;
  return firstChosen == pair->batterFirst;
}

}  // namespace tvr
