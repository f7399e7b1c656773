#include "import/season_files.h"

#include <gtest/gtest.h>

#include <vector>

namespace tvr::import {
namespace {

// The import takes 1971 first and the other years in the export's order; the
// progress window names each year by its export folder.
TEST(ImportSeasons, SeventyOneFirstThenTheExportOrder) {
  std::vector<int> years;
  for (const ImportSeason& s : ImportSeasons()) years.push_back(s.year);
  EXPECT_EQ(years, (std::vector<int>{1971, 1995, 1996, 2002, 1964, 1969, 2004, 1977, 1997, 1962, 1956}));

  struct Case {
    size_t index;
    int firstCode, secondCode, teamSlots;
    const char* folder;
    const char* caption;
  };
  const Case cases[] = {
      {0, 5, 6, 24, "71Stats", "Importing 71 Stats"},   {1, 1, 2, 28, "95Stats", "Importing 95 Stats"},
      {4, 9, 10, 24, "64Stats", "Importing 64 Stats"},  // more slots than the 20 clubs
      {8, 17, 18, 28, "97Stats", "Importing 97 Stats"}, {10, 21, 22, 16, "56Stats", "Importing 56 Stats"},
  };
  for (const Case& c : cases) {
    const ImportSeason& s = ImportSeasons()[c.index];
    EXPECT_EQ(s.firstCode, c.firstCode) << c.folder;
    EXPECT_EQ(s.secondCode, c.secondCode) << c.folder;
    EXPECT_EQ(s.teamSlots, c.teamSlots) << c.folder;
    EXPECT_EQ(s.folder, c.folder);
    EXPECT_EQ(s.caption, c.caption);
  }
}

}  // namespace
}  // namespace tvr::import
