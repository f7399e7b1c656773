// The game's transcribed tables: the announcer's phrase bands and the plays'
// (which roll tells which line), the charts' rows and the cells marked on
// their pictures, the weather's and the flip cards' bands. They were taken
// from the board game and its designs, and no rule of the game holds them: a
// band's edge moved by one or a marked row a pixel taller plays on as well as
// before. Each is checked against the copy accepted when it was taken.

#include <gtest/gtest.h>

#include "common/storage/transcribed_tables_test_support.h"

namespace tvr {
namespace {

TEST(TranscribedTables, TheGamesPhraseBandsAndChartsAreTheAcceptedOnes) {
  testing_support::ExpectAcceptedCopies(
      "game/announcer/testdata/transcribed_tables.txt",
      testing_support::TranscribedTables(
          {"game/announcer", "game/plays", "game/baserunning", "game/errors", "game/engine", "game/cards"}),
      "The game's phrase bands, chart rows and marked cells");
}

}  // namespace
}  // namespace tvr
