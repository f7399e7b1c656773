/*
 * Checks the rules the name lists must keep, and the spellings and draw order built on them.
 */
#include "seasondata/names.h"

#include <gtest/gtest.h>

#include <set>

namespace tvr::demo {
namespace {

TEST(NamesTest, ListsHoldPlainShortNames) {
  for (auto list : {FirstNames(), LastNames()}) {
    std::set<std::string> seen;
    for (const char* name : list) {
      const std::string text = name;
      EXPECT_TRUE(seen.insert(text).second) << text;
      // isalpha is undefined for a negative char, hence the cast to unsigned char.
      for (char c : text) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c))) << text;
    }
  }
  // The longest of each list are added up, since any first name can meet any surname.
  size_t longestFirst = 0, longestLast = 0;
  for (const char* n : FirstNames()) longestFirst = std::max(longestFirst, std::string(n).size());
  for (const char* n : LastNames()) longestLast = std::max(longestLast, std::string(n).size());
  // "First Last" fits the 16 characters of a hitter card's name.
  EXPECT_LE(longestFirst + 1 + longestLast, 16u);
}

TEST(NamesTest, CodeIsInitialPeriodAndSurnameInCapitals) {
  const PersonName name{"James", "Barker"};
  EXPECT_EQ(PlayerCode(name), "J.BARKER");
  EXPECT_EQ(CardName(name), "James Barker");
  // The scripted draws 0 and 1 differ, so swapping the two draws would fail the test.
  ScriptedRandom rng{0, 1};
  const PersonName drawn = DrawPersonName(rng);
  EXPECT_EQ(drawn.first, FirstNames()[0]);
  EXPECT_EQ(drawn.last, LastNames()[1]);
}

}  // namespace
}  // namespace tvr::demo
