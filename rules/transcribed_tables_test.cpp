// The charts and decision tables transcribed from the board game: a row's
// limits, a chart cell's place on its picture, a table's rolls. No rule of
// the game holds them but the copy accepted when they were taken.

#include <gtest/gtest.h>

#include "common/storage/transcribed_tables_test_support.h"

namespace tvr {
namespace {

TEST(TranscribedTables, TheChartsAreTheAcceptedOnes) {
  testing_support::ExpectAcceptedCopies("rules/testdata/transcribed_tables.txt",
                                        testing_support::TranscribedTables({"rules"}),
                                        "The charts' rows, cells and decision tables");
}

}  // namespace
}  // namespace tvr
