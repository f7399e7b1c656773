// The phrase library's sentences, by their numbers: the plays ask for a
// sentence by its number, so a sentence moved, changed or dropped is told
// in the wrong place with nothing else to show it. Checked against the copy
// accepted when they were taken.

#include <gtest/gtest.h>

#include "common/storage/transcribed_tables_test_support.h"

namespace tvr {
namespace {

TEST(TranscribedTables, ThePhrasesAreTheAcceptedOnes) {
  testing_support::ExpectAcceptedCopies("phrases/testdata/transcribed_tables.txt",
                                        testing_support::TranscribedTables({"phrases"}),
                                        "The phrase library's sentences");
}

}  // namespace
}  // namespace tvr
