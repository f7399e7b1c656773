#include "common/formats/game_state.h"

#include <algorithm>
#include <iterator>

#include "common/formats/game_state_file.h"

namespace tvr {

namespace {

// Items 1 to 195 that survive a deleted game: the semi-computer flags, the
// spare count 99, the game mode, the manual-dice and play-by-play settings,
// the per-season manual rosters and the options 188 to 191.
constexpr int kKeptThrough195[] = {39, 41, 99, 168, 169, 170, 173, 187, 188, 189, 190, 191};

bool KeptByReset(int number) {
  return std::find(std::begin(kKeptThrough195), std::end(kKeptThrough195), number) != std::end(kKeptThrough195);
}

}  // namespace

void ClearSubstituteLists(GameState& state) {
  for (size_t i = 0; i <= 9; ++i) {
    state.HomeBoxScoreSubs[i] = std::string(kBoxScoreSubWidth, ' ');
    state.HomeBoxScoreSubSlots[i] = 0;
    state.VisitorBoxScoreSubs[i] = std::string(kBoxScoreSubWidth, ' ');
    state.VisitorBoxScoreSubSlots[i] = 0;
  }
  state.HomeBoxScoreSubCount = 0;
  state.VisitorBoxScoreSubCount = 0;
  state.BoxScoreSubMarks.fill("");
}

void ResetGameState(GameState& state) {
  // Every element of each cleared item, also those the file does not carry.
  for (const StateItem& item : GameStateItems()) {
    const bool cleared = (item.number <= 195 && !KeptByReset(item.number)) || item.number == 205 || item.number == 206;
    if (cleared && item.reset) item.reset(state, item.width);
  }
  ClearSubstituteLists(state);
  state.GameDate.clear();
  state.OutOfTownScoreboardOn = false;
}

}  // namespace tvr
