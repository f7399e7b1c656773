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

void DecideCmInfieldPositioning(Game&) {}

}  // namespace tvr
