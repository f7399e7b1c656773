#pragma once
// The context of GAME: every GAME function takes it as its first parameter
// (`Game& g`). It holds the game state, the two random streams, the screen,
// the folders, the database and the record buffers. Subsystems add their
// members here as they need them.

#include <cstdint>
#include <filesystem>

#include "common/card_files.h"
#include "common/game_state.h"
#include "common/random_source.h"
#include "game/cards/stat_recorders.h"
#include "game/engine/game_screen.h"

namespace tvr {

class Database;

struct Game {
  Game(RandomSource& rng, RandomSource& wording, GameScreen& screen) : rng(rng), wording(wording), screen(screen) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState state;

  // Every draw that can change a play.
  RandomSource& rng;
  // Draws that only choose wording or animate: showing a game never changes
  // its result.
  RandomSource& wording;

  GameScreen& screen;

  // The data root (the current folder of every program) and the season
  // folder that state.SeasonFolder names, resolved against it by start-up.
  std::filesystem::path dataRoot;
  std::filesystem::path seasonFolder;

  // TVR.db; it opens its connection on first use. Set by start-up.
  Database* database = nullptr;

  // The last card read by any card reader; a reader overwrites it whole.
  HitterCard HitterCardBuffer;
  PitcherCard PitcherCardBuffer;
  // Card at-bats of a player's two hitter cards, from the last team-card read.
  int16_t CardAtBatsTotal = 0;

  // ---- Engine rules: the undo marks of the current play (what its
  // recorders changed in the players' and teams' files).
  StatUndoFlags StatUndo;
};

// Quick play: no display, charts, sounds or waits.
inline bool IsQuickPlay(const Game& g) { return g.state.AnnouncerSpeed == 1; }

}  // namespace tvr
