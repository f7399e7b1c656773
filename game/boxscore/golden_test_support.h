#pragma once
// Whole-output comparisons with the files under game/boxscore/testdata/.
// TVR_UPDATE_GOLDEN=1 writes the files afresh from what the code makes now;
// look at the difference before keeping it.

#include <string>

#include "common/storage/source_tree_test_support.h"

namespace tvr::testing_support {

inline void ExpectGolden(const std::string& name, const std::string& actual) {
  ExpectGoldenFile("game/boxscore/testdata/" + name, actual);
}

}  // namespace tvr::testing_support
