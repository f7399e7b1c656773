#include "game/plays/dispatch.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_io.h"
#include "common/game_side.h"
#include "game/announcer/out_line.h"
#include "game/engine/outs.h"
#include "game/engine/runners.h"
#include "game/engine/score_sheet.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/card_result.h"
#include "game/plays/pitcher_die.h"
#include "game/plays/result_codes.h"
#include "game/plays/walks_strikeouts.h"

namespace tvr {

namespace {

constexpr int16_t kHitAndRunChart = 24;
constexpr float kOutEndurance = 0.67f;

enum class OutKind { Grounder, Fly, PopUp, Liner, FoulPop };

// TODO: the grounder, fly-out, pop-up, line-drive and foul-pop routines of
// the fielder, with their double plays, errors and runner advances.
void ResolveOut(Game& g, OutKind kind, int16_t fielder) {
  GameState& s = g.state;
  s.FielderPosition[0] = fielder;
  Fielding(s, sides::PitcherEndurance) -= kOutEndurance;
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

}  // namespace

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
