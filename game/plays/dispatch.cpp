#include "game/plays/dispatch.h"

#include "game/engine/runners.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_io.h"
#include "game/announcer/out_line.h"
#include "game/cards/stat_recorders.h"
#include "game/engine/card_result.h"
#include "game/engine/outs.h"
#include "game/engine/pitcher_die.h"
#include "game/engine/score_sheet.h"
#include "game/engine/walks_strikeouts.h"
#include "game/plays/result_codes.h"

namespace tvr {

namespace {

constexpr int16_t kStrikeoutChart = 3;
constexpr int16_t kHitAndRunChart = 24;
constexpr int16_t kAbbreviationChart = 45;
constexpr float kOutEndurance = 0.67f;
constexpr float kExtraBaseEndurance = 1.0f;
constexpr int kHomePlate = 4;

constexpr int kDeepFlyRow = 5;
constexpr int kSingleRow = 6;
constexpr int kDoubleRow = 7;
constexpr int kTripleRow = 8;

constexpr int16_t kLeftSide = 76;   // "L"
constexpr int16_t kRightSide = 82;  // "R"

bool VisitorsBat(const GameState& s) { return s.VisitorBatting == 1; }

float& FieldingPitcherEndurance(GameState& s) {
  return VisitorsBat(s) ? s.HomePitcherEndurance : s.VisitorPitcherEndurance;
}

[[noreturn]] void ReportUnplayable(const Game& g, const std::string& code) {
  const std::string where = g.CardResultCell.empty() ? "a chart" : "the card's " + g.CardResultCell;
  throw DataFileError(g.CardResultFile, "the result \"" + code + "\" of " + where + " gives no play");
}

// The chart of abbreviations before a play, when the option asks for it.
void DrawFlipCardForPlay(Game& g) {
  DrawHittingFlipCard(g);
  g.screen.ProcessEvents();
  if (!IsQuickPlay(g) && g.state.AbbreviationChartOn) {
    ShowChart(g, kAbbreviationChart);
    WaitForEnterAndCloseChart(g);
  }
}

std::string CellName(int column, int row) { return "C" + std::to_string(column) + "R" + std::to_string(row); }
std::string ColumnName(int column) { return "C" + std::to_string(column); }

// Every runner moves up `bases` bases (a runner on second one more on a
// single), from third down so that no base is taken twice; the batter
// takes the base of his hit.
void AdvanceOnHit(Game& g, int bases) {
  GameState& s = g.state;
  for (int base = 3; base >= 1; --base) {
    if (RunnerFlag(s, base) != 1) continue;
    const int target = base + bases + (bases == 1 && base == 2 ? 1 : 0);
    const std::string runner = RunnerName(s, base);
    if (target >= kHomePlate) {
      ScoreRun(g, runner, true, 0);
    } else {
      RunnerFlag(s, target) = 1;
      RunnerName(s, target) = runner;
    }
    RunnerFlag(s, base) = 0;
    RunnerName(s, base).clear();
  }
  const std::string batter = BatterAtPlate(g);
  if (bases >= kHomePlate) {
    ScoreRun(g, batter, true, 0);
  } else {
    RunnerFlag(s, bases) = 1;
    RunnerName(s, bases) = batter;
  }
  UpdateBaseState(g);
}

struct HitKind {
  int bases;
  const char* scoreCode;
  void (*addBatter)(Game&);
  void (*addPitcher)(Game&);
};
constexpr std::array<HitKind, 4> kHitKinds = {{
    {1, "SNG", AddBatterSingle, AddPitcherSingleAllowed},
    {2, "DBL", AddBatterDouble, AddPitcherDoubleAllowed},
    {3, "TPL", AddBatterTriple, AddPitcherTripleAllowed},
    {4, "HR", AddBatterHomeRun, AddPitcherHomeRunAllowed},
}};

// TODO: the single, double, triple and home-run routines of the fielder.
void ResolveHit(Game& g, int bases, int16_t fielder) {
  GameState& s = g.state;
  const HitKind& kind = kHitKinds[bases - 1];
  if (fielder != 0) s.FielderPosition[0] = fielder;
  kind.addBatter(g);
  kind.addPitcher(g);
  if (bases > 1) FieldingPitcherEndurance(s) -= kExtraBaseEndurance;
  RecordScoreSheetCode(g, fielder != 0 ? std::string(kind.scoreCode) + " " + std::to_string(fielder) : kind.scoreCode,
                       0);
  AdvanceOnHit(g, bases);
}

enum class OutKind { Grounder, Fly, PopUp, Liner, FoulPop };

struct OutFamily {
  std::string_view letters;
  int highestDigit;
  int row;
  OutKind kind;
  int16_t lowestFielder;
  int16_t highestFielder;
  int16_t usualFielder;  // when the cell names no fielder of the family
  bool rangeCheck;       // an "RNG-" code exists for the family
};
constexpr std::array<OutFamily, 9> kOutFamilies = {{
    {"HG", 4, 1, OutKind::Grounder, 3, 6, 6, true},
    {"RG", 3, 1, OutKind::Grounder, 3, 6, 6, true},
    {"SG", 4, 1, OutKind::Grounder, 3, 6, 6, true},
    {"LF", 4, 2, OutKind::Fly, 7, 9, 8, true},
    {"NF", 4, 2, OutKind::Fly, 7, 9, 8, true},
    {"SF", 4, 2, OutKind::Fly, 7, 9, 8, false},
    {"PU", 2, 3, OutKind::PopUp, 2, 6, 6, false},
    {"LO", 2, 3, OutKind::Liner, 3, 6, 6, false},
    {"FP", 2, 4, OutKind::FoulPop, 2, 6, 2, false},
}};

struct PlainOut {
  const OutFamily* family;
  int column;
};

// A code made of a family's letters and a column digit.
std::optional<PlainOut> MatchPlainOut(std::string_view code) {
  if (code.size() != 3) return std::nullopt;
  for (const OutFamily& family : kOutFamilies) {
    const int digit = code[2] - '0';
    if (code.substr(0, 2) == family.letters && digit >= 1 && digit <= family.highestDigit)
      return PlainOut{&family, digit};
  }
  return std::nullopt;
}

int16_t FielderOfFamily(const OutFamily& family, int16_t fielder) {
  return fielder >= family.lowestFielder && fielder <= family.highestFielder ? fielder : family.usualFielder;
}

// TODO: the grounder, fly-out, pop-up, line-drive and foul-pop routines of
// the fielder, with their double plays, errors and runner advances.
void ResolveOut(Game& g, OutKind kind, int16_t fielder) {
  GameState& s = g.state;
  s.FielderPosition[0] = fielder;
  FieldingPitcherEndurance(s) -= kOutEndurance;
  const std::string f = std::to_string(fielder);
  const bool sacrificeFly = kind == OutKind::Fly && s.Outs < 2 && s.RunnerOnThird == 1;
  if (sacrificeFly) {
    RecordSacrificeFlyCode(g);
  } else {
    switch (kind) {
      case OutKind::Grounder:
        RecordScoreSheetCode(g, fielder == 3 ? "GO 3U" : "GO " + f + "-3", 0);
        break;
      case OutKind::Fly:
        RecordScoreSheetCode(g, "FLY " + f, 0);
        break;
      case OutKind::Liner:
        RecordScoreSheetCode(g, "LO " + f, 0);
        break;
      case OutKind::PopUp:
      case OutKind::FoulPop:
        RecordScoreSheetCode(g, "PO " + f, 0);
        break;
    }
  }
  AnnounceOut(g);
  RecordOut(g);
  if (sacrificeFly) {
    // Fewer than two outs before the catch: the runner on third tags up.
    const std::string runner = s.RunnerNameThird;
    AddBatterSacrificeFly(g);
    ScoreRun(g, runner, true, 0);
    s.RunnerOnThird = 0;
    s.RunnerNameThird.clear();
  }
  UpdateBaseState(g);
}

void ResolvePlainOut(Game& g, const PlainOut& out, bool highlight) {
  if (highlight) HighlightFlipCardCell(g, out.column, out.family->row, true);
  const int16_t fielder = GetFlipCardCellFielder(g, CellName(out.column, out.family->row));
  ResolveOut(g, out.family->kind, FielderOfFamily(*out.family, fielder));
}

// The twenty alternatives of a plain code and the batter card's result.
struct BatterAlternative {
  std::string_view code;
  std::string_view plain;
  bool batterFirst;  // "BTR" is the first-named alternative
};
constexpr std::array<BatterAlternative, 20> kBatterAlternatives = {{
    {"BTR/HG2", "HG2", true}, {"HG3/BTR", "HG3", false}, {"BTR/RG2", "RG2", true}, {"RG3/BTR", "RG3", false},
    {"BTR/SG2", "SG2", true}, {"SG3/BTR", "SG3", false}, {"BTR/LF2", "LF2", true}, {"LF3/BTR", "LF3", false},
    {"BTR/NF2", "NF2", true}, {"NF3/BTR", "NF3", false}, {"BTR/SF2", "SF2", true}, {"SF3/BTR", "SF3", false},
    {"BTR/PU1", "PU1", true}, {"PU2/BTR", "PU2", false}, {"BTR/LO1", "LO1", true}, {"LO2/BTR", "LO2", false},
    {"BTR/FP1", "FP1", true}, {"FP2/BTR", "FP2", false}, {"BTR/K", "K", true},     {"K/BTR", "K", false},
}};

void ResolveBatterAlternative(Game& g, const BatterAlternative& alternative, int16_t flag) {
  GameState& s = g.state;
  // From the batter's card the decision die chooses, from the pitcher's card
  // the bases.
  const bool firstChosen = flag == 0 ? s.DecisionDieValue >= 0 && s.DecisionDieValue <= 4 : s.BaseState == 0;
  const bool batterChosen = firstChosen == alternative.batterFirst;
  // A batter card's result that is itself such an alternative would choose
  // the same way for ever; the plain play is taken instead.
  const bool batterResultLoops = g.play.SavedCardResult.find("BTR") != std::string::npos;
  if (!batterChosen || batterResultLoops) {
    // With the die deciding the flag is 0 already; with the bases it stays.
    s.CardResult = std::string(alternative.plain);
    DispatchBattedBallCode(g, flag);
    return;
  }
  g.play.UseSavedCardResult = -1;
  s.CardResult = g.play.SavedCardResult;
  if (IsHitResultCode(s.CardResult)) {
    CreditHitAndDispatch(g);
  } else {
    DispatchBattedBallCode(g, flag);
  }
  g.play.UseSavedCardResult = 0;
}

// "DFO", "DFM", "DFL" with a column digit 1 or 2.
bool ResolveDeepFlyCode(Game& g, std::string_view code, int16_t flag) {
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
    DispatchBattedBallCode(g, flag);
    return true;
  }
  // TODO: the deep-fly routine, which may give a home run.
  HighlightFlipCardCell(g, column, kDeepFlyRow, true);
  const int16_t fielder = GetFlipCardCellFielder(g, CellName(column, kDeepFlyRow));
  ResolveOut(g, OutKind::Fly, fielder >= 7 && fielder <= 9 ? fielder : 8);
  return true;
}

// The plain codes that have a clutch twin ending in "-SPH".
constexpr std::array<std::string_view, 18> kClutchPlainCodes = {"HG2", "HG3", "RG2", "RG3", "SG2", "SG3",
                                                                "LF2", "LF3", "NF2", "NF3", "SF2", "SF3",
                                                                "PU1", "PU2", "LO1", "LO2", "FP1", "FP2"};

struct SplitHit {
  std::string_view code;
  std::string_view first;   // decision die 0..4
  std::string_view second;  // any other die
};
constexpr std::array<SplitHit, 4> kSplitHits = {
    {{"TP1/DB2", "TP1", "DB2"}, {"DB2/TP1", "DB2", "TP1"}, {"SN2/HBP", "SN2", "HBP"}, {"HBP/SN2", "HBP", "SN2"}}};

// The column digit of "DB1", "SN2-gb" and the like.
std::optional<int> ColumnDigit(std::string_view code, std::string_view prefix, std::string_view suffix, int highest) {
  if (code.size() != prefix.size() + 1 + suffix.size() || !code.starts_with(prefix) || !code.ends_with(suffix))
    return std::nullopt;
  const int digit = code[prefix.size()] - '0';
  if (digit < 1 || digit > highest) return std::nullopt;
  return digit;
}

}  // namespace

void DispatchHitCode(Game& g) {
  GameState& s = g.state;
  if (s.CardResult.find("HBP") == std::string::npos) DrawFlipCardForPlay(g);
  if (g.play.UseSavedCardResult != 0) s.CardResult = g.play.SavedCardResult;
  const std::string code = s.CardResult;

  for (const SplitHit& split : kSplitHits) {
    if (code != split.code) continue;
    s.CardResult = std::string(s.DecisionDieValue >= 0 && s.DecisionDieValue <= 4 ? split.first : split.second);
    g.play.UseSavedCardResult = 0;
    DispatchHitCode(g);
    return;
  }

  if (code == "HR") {
    int16_t fielder = 0;
    if (s.BaseState == 0 || s.BaseState == 1) {
      fielder = 8;
    } else if (s.BatterSideCode == kLeftSide) {
      fielder = 7;
    } else if (s.BatterSideCode == kRightSide) {
      fielder = 9;
    }
    ResolveHit(g, 4, fielder);
  } else if (const std::optional<int> column = ColumnDigit(code, "DFH", "", 2)) {
    // TODO: the deep-fly routine; until then "DFH1" is a double, "DFH2" a single.
    HighlightFlipCardCell(g, *column, kDeepFlyRow, true);
    ResolveHit(g, *column == 1 ? 2 : 1, GetFlipCardCellFielder(g, CellName(*column, kDeepFlyRow)));
  } else if (code == "TP1") {
    HighlightFlipCardCell(g, 1, kTripleRow, true);
    ResolveHit(g, 3, GetFlipCardCellFielder(g, CellName(1, kTripleRow)));
  } else if (const std::optional<int> column = ColumnDigit(code, "DB", "", 3)) {
    HighlightFlipCardCell(g, *column, kDoubleRow, true);
    const int16_t fielder = GetFlipCardCellFielder(g, CellName(*column, kDoubleRow));
    SetDoubleHitKindFlags(g, ColumnName(*column));
    SetDoubleAdvanceCode(g, ColumnName(*column));
    ResolveHit(g, 2, fielder);
  } else if (code == "SN-inf") {
    ResolveHit(g, 1, 0);
  } else if (const std::optional<int> column = ColumnDigit(code, "SN", "", 3)) {
    HighlightFlipCardCell(g, *column, kSingleRow, false);
    const int16_t fielder = GetFlipCardCellFielder(g, CellName(*column, kSingleRow));
    SetSingleHitCode(g, ColumnName(*column));
    SelectSinglesAdvanceEntries(g, ColumnName(*column));
    HighlightSinglesAdvanceEntry(g, ColumnName(*column));
    ResolveHit(g, 1, fielder);
  } else if (const std::optional<int> column = ColumnDigit(code, "SN", "-gb", 3)) {
    HighlightFlipCardCell(g, *column, kSingleRow, false);
    const int16_t fielder = GetFlipCardCellFielder(g, CellName(*column, kSingleRow));
    SelectSinglesAdvanceEntries(g, ColumnName(*column));
    HighlightSinglesAdvanceEntry(g, ColumnName(*column));
    g.play.GroundHitFlag = 1;
    ResolveHit(g, 1, fielder);
  } else if (code == "HBP") {
    AwardHitByPitch(g);
  } else {
    ReportUnplayable(g, code);
  }
}

void DispatchBattedBallCode(Game& g, int16_t pitcherCardFlag) {
  GameState& s = g.state;
  const std::string code = s.CardResult;
  if (code.find('K') == std::string::npos) DrawFlipCardForPlay(g);

  if (code == "K") {
    ShowChart(g, kStrikeoutChart);
    WaitForEnterAndCloseChart(g);
    RecordStrikeout(g);
    return;
  }
  if (const std::optional<PlainOut> out = MatchPlainOut(code)) {
    ResolvePlainOut(g, *out, true);
    return;
  }
  if (ResolveDeepFlyCode(g, code, pitcherCardFlag)) return;
  for (const BatterAlternative& alternative : kBatterAlternatives) {
    if (code == alternative.code) {
      ResolveBatterAlternative(g, alternative, pitcherCardFlag);
      return;
    }
  }
  constexpr std::string_view kClutchEnding = "-SPH";
  if (code.ends_with(kClutchEnding)) {
    const std::string plain = code.substr(0, code.size() - kClutchEnding.size());
    if (std::find(kClutchPlainCodes.begin(), kClutchPlainCodes.end(), plain) != kClutchPlainCodes.end()) {
      if (s.BaseState == 0 || s.BaseState == 1) {
        s.CardResult = plain;
        DispatchBattedBallCode(g, pitcherCardFlag);
      } else {
        g.play.ClutchRollAnimated = -1;
        ResolveClutchHitChart(g);
        g.play.ClutchRollAnimated = 0;
      }
      return;
    }
  }
  constexpr std::string_view kRangePrefix = "RNG-";
  if (code.starts_with(kRangePrefix)) {
    const std::optional<PlainOut> out = MatchPlainOut(std::string_view(code).substr(kRangePrefix.size()));
    if (out && out->family->rangeCheck) {
      // TODO: the range check of the fielder; until then no range play.
      ResolvePlainOut(g, *out, false);
      return;
    }
  }
  ReportUnplayable(g, code);
}

void ShowHitAndRunChart(Game& g) {
  ShowChart(g, kHitAndRunChart);
  WaitForEnterAndCloseChart(g);
}

// ------------------------------------------------------------- stand-ins

bool CheckWildPitchPassedBall(Game&) { return false; }

void ResolveWildPitchOrPassedBall(Game& g) {
  GameState& s = g.state;
  const bool wildPitch = s.DecisionDieValue >= 0 && s.DecisionDieValue <= 7;
  if (wildPitch) {
    AddPitcherWildPitch(g);
  } else {
    ChargePassedBall(g);
  }
  for (int base = 3; base >= 1; --base) {
    if (RunnerFlag(s, base) != 1) continue;
    const std::string runner = RunnerName(s, base);
    if (base == 3) {
      ScoreRun(g, runner, false, wildPitch ? 0 : 1);
    } else {
      RunnerFlag(s, base + 1) = 1;
      RunnerName(s, base + 1) = runner;
    }
    RunnerFlag(s, base) = 0;
    RunnerName(s, base).clear();
  }
}

void RunRarePlayChart(Game& g) { ResolveOut(g, OutKind::Grounder, 6); }

void DecideCmInfieldPositioning(Game&) {}

}  // namespace tvr
