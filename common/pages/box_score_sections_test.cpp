/*
 * Checks the text that the shared box score sections produce, against strings spelled out to the
 * blank. The footer lists are filled through Add or AddBatting and read back one by one, or
 * printed together on a page. The line score and a pitching line go through a BoxScorePage and are
 * compared as text lines, so a column that shifts by one character fails here. The tests share no
 * state; each builds its own notes and pages.
 */
#include "common/pages/box_score_sections.h"

#include <gtest/gtest.h>

namespace tvr {
namespace {

TEST(BoxScoreSections, ANoteListKeepsElevenPlayersInEitherCountStyle) {
  BoxScoreNotes plain(BoxScoreCounts::Plain), signedCounts(BoxScoreCounts::Signed);
  // Thirteen players are offered, two more than a list holds. P0 to P10 stay, and P10 carries
  // season total 10 + 10 = 20.
  for (int i = 0; i < 13; ++i) {
    plain.Add(BoxScoreNote::HomeRuns, "P" + std::to_string(i), 1, 10 + i);
    signedCounts.Add(BoxScoreNote::HomeRuns, "P" + std::to_string(i), 1, 10 + i);
  }
  const std::string plainText = plain.Text(BoxScoreNote::HomeRuns).value_or("");
  EXPECT_EQ(plainText.substr(0, 21), "HR - P0 1(10) P1 1(11");
  EXPECT_NE(plainText.find("P10 1(20)"), std::string::npos);
  EXPECT_EQ(plainText.find("P11"), std::string::npos);  // the twelfth is left off
  EXPECT_EQ(signedCounts.Text(BoxScoreNote::HomeRuns).value_or("").substr(0, 15), "HR - P0  1( 10)");
  // A minus sign takes the blank kept for it, so -1 prints as "(-1)" where 10 above printed as "(
  // 10)".
  signedCounts.Add(BoxScoreNote::Errors, "Roe", 1, -1);
  EXPECT_EQ(signedCounts.Text(BoxScoreNote::Errors), "E - Roe  1(-1)");
  // An empty list gives no value at all rather than a bare "HR - " or "E - " prefix.
  EXPECT_FALSE(plain.Text(BoxScoreNote::Errors));
  EXPECT_STREQ(BoxScoreNotes::Column(BoxScoreNote::RunsBattedIn), "vc_recap11");
}

TEST(BoxScoreSections, AHittersGameCountsGoOnTheirListsWithTheSeasonIncludingTheGame) {
  BattingRecord b;
  b.GameHomeRuns = 2;
  b.SeasonHomeRuns = 10;
  // The season figure in the record excludes this game: 10 home runs before it and 2 in it print
  // as 2(12). The stolen base has no earlier season count, so it prints as 1(1).
  b.GameStolenBases = 1;
  b.SeasonErrors = 4;  // no error in this game: not on the list
  BoxScoreNotes notes(BoxScoreCounts::Plain);
  notes.AddBatting("Doe", b);
  EXPECT_EQ(notes.Text(BoxScoreNote::HomeRuns), "HR - Doe 2(12)");
  EXPECT_EQ(notes.Text(BoxScoreNote::StolenBases), "SB - Doe 1(1)");
  EXPECT_TRUE(notes.Empty(BoxScoreNote::Errors));
}

TEST(BoxScoreSections, TheFooterPutsDoublePlaysAndLeftOnBaseAfterTheErrorsAndEndsWithAWildPitchLine) {
  const std::string dp = BoxScoreClubsLine("DP - ", "TIGERS", "1", "Yankees", "2");
  EXPECT_EQ(dp, "DP - Tigers 1 Yankees 2");
  // Only the first letter of a club's whole name stays a capital.
  EXPECT_EQ(BoxScoreClubsLine("LOB - ", "RED SOX", "5", "WHITE SOX", "7"), "LOB - Red sox 5 White sox 7");
  const struct {
    const char* club;
    const char* word;
  } clubs[] = {{"BLUE JAYS", "Blue jays"},
               {"COLT45S", "Colt45s"},
               {"AL All Stars", "Al all stars"},
               {"devil rays", "Devil rays"},
               {"", ""}};
  for (const auto& c : clubs) EXPECT_EQ(BoxScoreClubWord(c.club), c.word) << c.club;
  BoxScoreNotes notes(BoxScoreCounts::Plain);
  // The lists are filled in a different order from the one printed: the stolen base comes last
  // here but stands before the double in the footer.
  notes.Add(BoxScoreNote::Errors, "Doe", 1, 3);
  notes.Add(BoxScoreNote::Doubles, "Roe", 1, 9);
  notes.Add(BoxScoreNote::StolenBases, "Poe", 1, 2);
  BoxScorePage page;
  AddBoxScoreFooter(page, notes, dp, "LOB - Tigers 5 Yankees 7");
  // Empty lists leave no line behind, except the last: without a wild pitch its line end remains,
  // which is the second of the two closing "\n".
  EXPECT_EQ(
      BoxScorePageText(page),
      "\n E - Doe 1(3)\n  DP - Tigers 1 Yankees 2\n  LOB - Tigers 5 Yankees 7\n SB - Poe 1(2)\n 2B - Roe 1(9)\n\n");
  notes.Add(BoxScoreNote::WildPitches, "Hoe", 2, 5);
  page = {};
  AddBoxScoreFooter(page, notes, dp, "LOB - Tigers 5 Yankees 7");
  EXPECT_TRUE(BoxScorePageText(page).ends_with("2B - Roe 1(9)\n WP - Hoe 2(5)\n"));
}

TEST(BoxScoreSections, TheLineScoresRunsHitsAndErrorsFollowTheLastNumberedInning) {
  BoxScorePage page;
  // New York has one inning to Detroit's two. Its missing inning must stay blank, nine blanks
  // after the "3", so that its runs still stand under R in column 34.
  AddLineScore(page, 2, {{"Detroit", {"0", "1"}, "1", "5", "0"}, {"New York", {"3"}, "3", "8", "1"}},
               BoxScoreCounts::Plain);
  const auto lines = BoxScoreTextLines(page);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(24, ' ') + "1    2    R   H    E");
  EXPECT_EQ(lines[1], " Detroit" + std::string(16, ' ') + "0    1    1   5    0");
  EXPECT_EQ(lines[2], " New York" + std::string(15, ' ') + "3         3   8    1");
  page = {};
  // The signed style puts a blank before the inning number, moving the digit from column 24 to 25.
  // R stands at column 29, five before its place above, because there is one inning less.
  AddLineScore(page, 1, {}, BoxScoreCounts::Signed);
  EXPECT_EQ(BoxScoreTextLines(page)[0], std::string(24, ' ') + " 1   R   H    E");
}

// From ten innings on a pitcher's innings keep one decimal, so that the
// runs beside them stand apart ("12.002" was twelve innings and two runs).
TEST(BoxScoreSections, InningsFromTenOnKeepOneDecimal) {
  // The two styles differ in whether closing zeros stay; the rounding is the same, so two thirds
  // ends in .67 below ten and .7 from ten on. A whole part of zero is not written.
  const struct {
    double innings;
    const char* twoDecimals;
    const char* upToTwo;
  } cases[] = {
      {0.0, ".00", "."},
      {1.0 / 3, ".33", ".33"},
      {6.0 + 2.0 / 3, "6.67", "6.67"},
      {9.0, "9.00", "9."},
      {10.0, "10.0", "10."},
      {10.0 + 2.0 / 3, "10.7", "10.7"},
      {12.0, "12.0", "12."},
      {17.0 + 1.0 / 3, "17.3", "17.3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BoxScoreInningsText(c.innings, BoxScoreInnings::TwoDecimals), c.twoDecimals) << c.innings;
    EXPECT_EQ(BoxScoreInningsText(c.innings, BoxScoreInnings::UpToTwoDecimals), c.upToTwo) << c.innings;
  }
  BoxScorePage page;
  // The innings start at column 24 and the runs at column 29, so four characters leave one blank
  // between them.
  AddPitchingLine(page, {"Lawson", BoxScoreInningsText(12.0, BoxScoreInnings::TwoDecimals), 2, 2, 5, 1, 3, 3, "1.50"});
  EXPECT_EQ(BoxScoreTextLines(page)[0], " Lawson" + std::string(17, ' ') + "12.0 2    2    5    1    3    3    1.50");
}

}  // namespace
}  // namespace tvr
