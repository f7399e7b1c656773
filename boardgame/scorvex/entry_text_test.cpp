#include "boardgame/scorvex/entry_text.h"

#include <gtest/gtest.h>

namespace tvr::board {
namespace {

TEST(EntryText, BoxesAcceptOnlyWhatTheirKindAdmits) {
  struct Case {
    EntryKind kind;
    int length;
    const char* text;
    bool accepted;
  };
  const Case cases[] = {
      {EntryKind::Digits, 4, "0057", true},             // a game number with leading zeros
      {EntryKind::Digits, 4, "12345", false},           // a fifth digit
      {EntryKind::Digits, 2, "3a", false},              // a letter, typed or pasted
      {EntryKind::Digits, 3, "-1", false},              // minus in a digits box
      {EntryKind::Digits, 3, "1\n", false},             // Enter
      {EntryKind::DigitsMinus, 3, "-12", true},         // pitcher's hits
      {EntryKind::DigitsMinus, 3, "1.2", false},        // no point there
      {EntryKind::DigitsMinusPoint, 5, "6.2", true},    // innings
      {EntryKind::DigitsMinusPoint, 5, "1..2", true},   // the filter looks at characters only
      {EntryKind::DigitsMinusPoint, 5, "6.2 ", false},  // a blank
      {EntryKind::Digits, 2, "", true},                 // an emptied box
  };
  for (const Case& c : cases) EXPECT_EQ(EntryAccepts(c.kind, c.length, c.text), c.accepted) << c.text;
}

TEST(EntryText, CountsReadTheNumberAtTheStart) {
  EXPECT_EQ(EntryCount(""), 0);
  EXPECT_EQ(EntryCount("057"), 57);
  EXPECT_EQ(EntryCount("-3"), -3);
  EXPECT_EQ(EntryCount("12-"), 12);
  EXPECT_EQ(EntryCount("2.5"), 2);  // halves to even
  EXPECT_EQ(EntryCount("99999"), std::nullopt);
}

TEST(EntryText, TypedInningsAreReadFromTheDecimalText) {
  struct Case {
    const char* typed;
    std::optional<int> thirds;
  };
  const Case cases[] = {
      {"6.2", 19},      // one out past 6, like 45.2 below: the whole number makes no difference
      {"5.2", 16},      //
      {"45.2", 136},    //
      {"6.1", 18},      // up to .1: no out
      {"6.3", 19},      //
      {"45.45", 135},   // between the bands: no out
      {"6.7", 20},      // two outs
      {"45.666", 137},  //
      {"6.8", 18},      // between the bands
      {"45.999", 138},  // a whole inning
      {"7", 21},        //
      {".2", 1},        //
      {"", 0},          // an empty box
      {"-1", -3},       // a correction
      {"6.2.1", std::nullopt},
      {".", std::nullopt},
      {"1-2", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseTypedInnings(c.typed);
    ASSERT_EQ(parsed.has_value(), c.thirds.has_value()) << c.typed;
    if (parsed) {
      EXPECT_EQ(parsed->thirds, *c.thirds) << c.typed;
    }
  }
}

TEST(EntryText, SeasonInningsAddInThirds) {
  // 10.67 + 6.67 = 17.33
  EXPECT_FLOAT_EQ(InningsValue({StoredInnings(10.67f).thirds + ParseTypedInnings("6.67")->thirds}), 17.33f);
  EXPECT_EQ(StoredInnings(45.33f).thirds, 136);
  EXPECT_EQ(StoredInnings(0.0f).thirds, 0);
  EXPECT_EQ(FormatInnings(0.0f), ".00");
  EXPECT_EQ(FormatInnings(7.0f), "7.00");
  EXPECT_EQ(FormatInnings(16.67f), "16.67");
  EXPECT_EQ(FormatInnings(0.33f), ".33");
}

}  // namespace
}  // namespace tvr::board
