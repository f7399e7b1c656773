/*
 * Checks where names lie in the leaders record, how its file is read and replaced, and how hitters
 * are valued and ranked. The record tests work in memory and compare the full byte string, so a
 * stray write shows as well as a missing one. The file tests share a fixture that gives a test its
 * own temporary folder. The value tests build batting records by hand and compare the rates with
 * fractions worked out beside them.
 */
#include "common/formats/leaders_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "common/storage/file_io.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Code 1 selects the half that starts at byte 1400 and code 2 the half at byte 0, so the higher
// code lies first in the record.
constexpr int k1995AL = 1;
constexpr int k1995NL = 2;

TEST(LeadersRecord, EntriesLieAtTheirHalfListAndRank) {
  struct Case {
    int code, category, rank;
    size_t offset;
  };
  // An offset is the half's start, plus 200 for each list before this one, plus 20 for each rank
  // above. Rank 10 in home runs is 1400 + 800 + 9 * 20 = 2380.
  const Case cases[] = {
      {k1995NL, kBattingAverageLeaders, 1, 0},
      {k1995NL, kOnBaseLeaders, 2, 220},
      {k1995AL, kSluggingLeaders, 1, 1400 + 400},
      {k1995AL, kRunsBattedInLeaders, 1, 1400 + 600},  // before the home runs
      {k1995AL, kHomeRunLeaders, 10, 1400 + 800 + 180},
      {k1995NL, kHittingStreakLeaders, 3, 1000 + 40},
      {k1995AL, kRunsScoredLeaders, 10, 2780},  // the last entry ends the record
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    LeadersRecord record;
    const std::optional<size_t> half = LeadersHalfOffset(c.code);
    ASSERT_TRUE(half);
    record.SetName(*half, c.category, c.rank, "RJOHNSON");
    // The expected record is blank but for one name, so a name written at two places or over a
    // neighbour fails too.
    std::string expected(kLeadersRecordLength, ' ');
    expected.replace(c.offset, 8, "RJOHNSON");
    EXPECT_EQ(record.Bytes(), expected);
    EXPECT_EQ(record.Name(*half, c.category, c.rank), "RJOHNSON" + std::string(12, ' '));
  }
  // Codes without a half give no offset, where SetName below throws for a bad category or rank.
  EXPECT_EQ(LeadersHalfOffset(0), std::nullopt);
  EXPECT_EQ(LeadersHalfOffset(23), std::nullopt);
  LeadersRecord record;
  EXPECT_THROW(record.SetName(0, 8, 1, "X"), std::out_of_range);
  // An eleventh entry would start 200 bytes into the list, which is rank 1 of the next one.
  EXPECT_THROW(record.SetName(0, 1, 11, "X"), std::out_of_range);
  EXPECT_THROW(LeadersRecord("short"), std::invalid_argument);
}

TEST(LeadersRecord, NamesAreCutToTheirWidthAndFoundWithoutBlanks) {
  LeadersRecord record;
  // The name has 25 characters; the last five are dropped.
  record.SetName(0, kHomeRunLeaders, 1, "A NAME LONGER THAN TWENTY");
  record.SetName(0, kHomeRunLeaders, 2, "  GRIFFEY");
  record.SetName(0, kHomeRunLeaders, 3, "GRIFFEY");
  EXPECT_EQ(record.Name(0, kHomeRunLeaders, 1), "A NAME LONGER THAN T");
  EXPECT_EQ(record.Name(0, kHomeRunLeaders, 4), std::string(20, ' '));
  // Ranks 2 and 3 hold the same name once its leading blanks are ignored, and the first match
  // wins. A rank of 0 means the name is not in that list.
  EXPECT_EQ(record.RankOf(0, kHomeRunLeaders, "GRIFFEY"), 2);
  EXPECT_EQ(record.RankOf(0, kRunsBattedInLeaders, "GRIFFEY"), 0);
  EXPECT_EQ(record.RankOf(kLeadersHalfLength, kHomeRunLeaders, "GRIFFEY"), 0);
}

class LeadersFileTest : public ::testing::Test {
 protected:
  // The process id and the test name keep tests that run side by side out of each other's folder.
  // Removing the folder first clears what a stopped run with the same id left behind.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tvr_leaders_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Passed to ReadLeadersToUpdate as the wording for a file of the wrong size; the update test
  // looks for this text in the exception.
  static std::string WrongSize(size_t found) { return "holds " + std::to_string(found) + " bytes"; }
  fs::path dir;
};

TEST_F(LeadersFileTest, ShowingTakesOnlyAWholeRecordAndNeverCreatesTheFile) {
  EXPECT_EQ(ReadLeadersToShow(dir), std::nullopt);
  EXPECT_FALSE(fs::exists(dir / "Leaders"));
  WriteFileAtomically(dir / "Leaders", "short");
  EXPECT_EQ(ReadLeadersToShow(dir), std::nullopt);
  LeadersRecord record;
  // The last entry of the record is used, so a read that stops early would lose it.
  record.SetName(kLeadersHalfLength, kRunsScoredLeaders, 10, "LAST");
  WriteLeaders(dir / "LEADERS", record);  // found in any letter case
  // With the five-byte file gone, the record can only come from the name in capitals.
  fs::remove(dir / "Leaders");
  const auto shown = ReadLeadersToShow(dir);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Bytes(), record.Bytes());
}

TEST_F(LeadersFileTest, AnUpdateStartsBlankOrFromAWholeRecordAndRefusesAnyOtherSize) {
  const fs::path file = dir / "Leaders";
  EXPECT_EQ(ReadLeadersToUpdate(file, WrongSize).Bytes(), std::string(kLeadersRecordLength, ' '));
  EXPECT_FALSE(fs::exists(file));
  // An existing file of 0 bytes is refused, unlike a missing one, which gives a blank record.
  for (const size_t size : {size_t{0}, size_t{5}, kLeadersRecordLength + 1}) {
    SCOPED_TRACE(size);
    WriteFileAtomically(file, std::string(size, 'x'));
    try {
      ReadLeadersToUpdate(file, WrongSize);
      // Reached only when the read did not throw. It does not end the test, so the other sizes
      // still run.
      ADD_FAILURE() << "taken";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.File(), file);
      if (size < kLeadersRecordLength) {
        EXPECT_NE(std::string(e.what()).find(WrongSize(size)), std::string::npos) << e.what();
      }
    }
  }
  WriteFileAtomically(file, std::string(kLeadersRecordLength, 'x'));
  EXPECT_EQ(ReadLeadersToUpdate(file, WrongSize).Bytes(), std::string(kLeadersRecordLength, 'x'));
}

BattingRecord Hitter(int seasonAtBats, int seasonWalks, int seasonSingles, int seasonHomeRuns) {
  BattingRecord r;
  r.SeasonAtBats = static_cast<int16_t>(seasonAtBats);
  r.SeasonWalks = static_cast<int16_t>(seasonWalks);
  r.SeasonSingles = static_cast<int16_t>(seasonSingles);
  r.SeasonHomeRuns = static_cast<int16_t>(seasonHomeRuns);
  return r;
}

TEST(LeaderCategoryValue, RatesNeedTheQualifierAndAnOfficialSeasonAtBat) {
  struct Case {
    const char* what;
    BattingRecord record;
    float qualifier;
    float average, onBase, slugging;
  };
  // Average uses the season alone: 4 / (10 - 2). On base adds both parts: (6 hits + 3 walks) / 14.
  // Slugging takes only the season's walks off the at-bats: 6 / (14 - 2).
  BattingRecord twoParts = Hitter(10, 2, 4, 0);
  twoParts.GameAtBats = 4, twoParts.GameWalks = 1, twoParts.GameSingles = 2;
  BattingRecord hitOnly;
  hitOnly.SeasonHitByPitch = 2;
  // Every season at-bat a walk, and a home run in the game part not yet
  // posted: slugging must not rank him on the game part alone.
  BattingRecord onlyWalks = Hitter(13, 13, 0, 0);
  // His 13 at-bats pass the qualifier of 12.4, so it is 13 - 13 = 0 official at-bats that brings
  // the rates to 0.
  onlyWalks.GameAtBats = 2, onlyWalks.GameHomeRuns = 1;
  // Counts made negative by a damaged file bring a divisor to 0.
  BattingRecord damaged = Hitter(5, 0, 2, 0);
  // On base and slugging divide by 5 - 5 = 0 and must give 0; the average leaves the game part out
  // and stays 2 / 5.
  damaged.GameAtBats = -5;
  const Case cases[] = {
      {"the game's walks stay in the divisors", twoParts, 0.0f, 4.0f / 8, 9.0f / 14, 6.0f / 12},
      {"exactly at the qualifier", Hitter(31, 0, 10, 0), 31.0f, 0, 0, 0},
      {"just past it", Hitter(32, 0, 8, 0), 31.0f, 0.25f, 0.25f, 0.25f},
      {"hit by pitch only", hitOnly, 0.0f, 0, 0, 0},
      {"no official season at-bat", onlyWalks, 12.4f, 0, 0, 0},
      {"a divisor of 0", damaged, 0.0f, 0.4f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(LeaderCategoryValue(kBattingAverageLeaders, c.record, c.qualifier), c.average);
    EXPECT_FLOAT_EQ(LeaderCategoryValue(kOnBaseLeaders, c.record, c.qualifier), c.onBase);
    EXPECT_FLOAT_EQ(LeaderCategoryValue(kSluggingLeaders, c.record, c.qualifier), c.slugging);
  }
  // The counting categories take every hitter.
  BattingRecord counts = Hitter(0, 0, 0, 6);
  // The four values differ, so a category that reads the wrong field fails.
  counts.SeasonRunsBattedIn = 7, counts.CurrentHitStreak = 8, counts.SeasonRunsScored = 9;
  EXPECT_EQ(LeaderCategoryValue(kHomeRunLeaders, counts, 99.0f), 6.0f);
  EXPECT_EQ(LeaderCategoryValue(kRunsBattedInLeaders, counts, 99.0f), 7.0f);
  EXPECT_EQ(LeaderCategoryValue(kHittingStreakLeaders, counts, 99.0f), 8.0f);
  EXPECT_EQ(LeaderCategoryValue(kRunsScoredLeaders, counts, 99.0f), 9.0f);
  // An unknown category is worth 0 and does not throw.
  EXPECT_EQ(LeaderCategoryValue(8, counts, 0.0f), 0.0f);
}

TEST(LeaderCategoryValue, TheQualifierIsTheGamesTimesThreePointOneInDoublePrecision) {
  TeamRecord club;
  club.Wins = 6, club.Losses = 4;
  EXPECT_EQ(BattingQualifier(club), 31.0f);
  // A product in single precision would fall just short of 1023 and let
  // 1023 at-bats pass.
  club.Wins = 200, club.Losses = 130;
  EXPECT_EQ(BattingQualifier(club), 1023.0f);
  // At-bats must exceed the qualifier, so exactly 1023 is not enough.
  EXPECT_EQ(LeaderCategoryValue(kBattingAverageLeaders, Hitter(1023, 0, 300, 0), BattingQualifier(club)), 0.0f);
}

TEST(RankLeaderValues, HighestFirstTiesInListOrderTenAtMost) {
  // The result holds indexes into the input, not values: the two 3s at 1 and 2 keep their order,
  // and a value of 0 is still ranked.
  EXPECT_EQ(RankLeaderValues({1, 3, 3, 0, 2}), (std::vector<int>{1, 2, 4, 0, 3}));
  EXPECT_EQ(RankLeaderValues({}), std::vector<int>{});
  const std::vector<float> twelve(12, 0.5f);
  EXPECT_EQ(RankLeaderValues(twelve), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace tvr
