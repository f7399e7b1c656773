/*
 * Maps a base number to its flag and name in GameState, and books a scoring run for batter,
 * runner, pitcher and team.
 */
#include "game/engine/runners.h"

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

int16_t& RunnerFlag(GameState& s, int base) {
  // Any number other than 1 or 2 lands on third; there is no range check.
  return base == 1 ? s.RunnerOnFirst : base == 2 ? s.RunnerOnSecond : s.RunnerOnThird;
}

std::string& RunnerName(GameState& s, int base) {
  return base == 1 ? s.RunnerNameFirst : base == 2 ? s.RunnerNameSecond : s.RunnerNameThird;
}

std::string Surname(std::string_view lineupName) {
  const std::string trimmed = TrimBlanks(lineupName);
  // "DKKESSINGER" gives "KESSINGER"; two characters or fewer give an empty string.
  return trimmed.size() > 2 ? trimmed.substr(2) : std::string();
}

void ScoreRun(Game& g, const std::string& runner, bool runBattedIn, int16_t unearned) {
  GameState& s = g.state;
  if (runBattedIn) AddBatterRbi(g);
  s.CurrentBatterName = runner;
  AddRunScored(g);
  ChargeRunToPitcher(g, unearned);
  Runs(s, BattingSide(s)) += 1;
}

}  // namespace tvr
