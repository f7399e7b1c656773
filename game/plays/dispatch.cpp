/*
 * Puts up the hit-and-run chart, number 24, and holds the game until it is dismissed.
 */
#include "game/plays/dispatch.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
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

// The wait also closes the chart, so a caller has nothing to clean up and goes on with the chart
// gone.
void ShowHitAndRunChart(Game& g) {
  ShowChart(g, kHitAndRunChart);
  WaitForEnterAndCloseChart(g);
}

}  // namespace tvr
