/*
 * Checks the update of the league leaders file, the league lists it is built from, and the value
 * by which a hitter is ranked. The fixture tests share one small league: they build it, run the
 * update or the list functions on it, and compare the result. Where a test first lays down a
 * leaders file of recognisable old names, those names show which entries the update left alone.
 * The last test needs no league and hands batting records straight to LeaderCategoryValue.
 */
#include "statistics/leaders/leaders_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/storage/file_io.h"
#include "statistics/leaders/league_test_support.h"

namespace tvr::stats {
namespace {

using testing_support::Batting;
using testing_support::FixtureClub;
using testing_support::LeagueFixture;

// Code 1 writes to the second half of the leaders file and code 2 to the first, so the two
// together cover both halves.
constexpr int k1995AL = 1;
constexpr int k1995NL = 2;

class LeadersFileUpdate : public LeagueFixture {
 protected:
  // Two clubs of the 1995 AL and an all-star club. YANKEES went 6-4, so a
  // hitter qualifies for the rates with more than 31 at-bats plus hit by pitch.
  void MakeLeague() {
    FixtureClub yankees{"YANKEES", {}, {}, {}};
    yankees.record.Wins = 6;
    yankees.record.Losses = 4;
    // The at-bats given to Batting include walks, and the hits leave out home runs. JETER's 40,
    // 12, 4, 2 therefore mean 12 + 2 = 14 hits in 40 - 4 = 36 official at-bats.
    yankees.hitters = {
        {"JETER", Batting(40, 12, 4, 2, 10, 0, 5)},
        {"MARTINEZ", Batting(32, 13, 0, 0, 0, 3, 0)},
        {"SHORTAB", Batting(30, 20, 0, 0, 0, 0, 7)},
        // The last B batter records are the pitchers who bat; never listed.
        {"PETTITTE", Batting(60, 30, 0, 50, 50, 50, 50)},
    };
    yankees.hitters[2].record.SeasonHitByPitch = 1;  // 30 + 1 = 31: not past the qualifier
    // One pitcher against four batter records leaves 4 - 1 = 3 hitters listed. PETTITTE's 50s
    // would lead the counting categories if he slipped in.
    yankees.pitchers = {{"PETTITTE", {}}};
    // YANKEES must be added first: the update takes the qualifier for the whole league from the
    // first club listed, and only this club is given a won-lost record here.
    AddClub(k1995AL, yankees);
    AddClub(k1995AL, {"RED SOX", {{"VAUGHN", Batting(35, 9, 5, 3, 10, 0, 5)}}, {}, {}});
    AddTeamsRow(k1995AL, "AL Stars");
  }

  // A leaders file whose entries all read "OLD" and the half's index.
  void WriteOldLeaders() {
    RecordBytes old(kLeadersRecordLength);
    // 2800 bytes hold 140 entries of 20, 70 to a half, so entry 74 reads "OLD2-4": each name tells
    // its half and its place within it.
    for (size_t entry = 0; entry < kLeadersRecordLength / kLeaderNameWidth; ++entry)
      old.SetText(entry * kLeaderNameWidth, kLeaderNameWidth,
                  "OLD" + std::to_string(entry < 70 ? 1 : 2) + "-" + std::to_string(entry % 70));
    WriteFileAtomically(LeadersFile(SeasonFolder(k1995AL)), old.Bytes());
  }

  RecordBytes Leaders() { return RecordBytes(ReadWholeFile(LeadersFile(SeasonFolder(k1995AL)))); }
};

// The half is a byte offset, 0 or kLeadersHalfLength, and ranks count from 1. Trailing blanks are
// dropped, so an unfilled entry reads as an empty string.
std::string Entry(const RecordBytes& file, size_t half, int category, int rank) {
  return TrimRightBlanks(
      file.Text(half + LeaderListOffset(category) + kLeaderNameWidth * (rank - 1), kLeaderNameWidth));
}

TEST_F(LeadersFileUpdate, WritesTheLeagueOfTheCodeIntoItsHalfAtTheFileOffsets) {
  MakeLeague();
  WriteOldLeaders();
  const std::string before = ReadWholeFile(LeadersFile(SeasonFolder(k1995AL)));

  struct Progress : StatsProgress {
    void SetRange(int, int maximum) override { max = maximum; }
    void SetValue(int v) override { value = v; }
    // Starting from -1 makes a progress call that never came fail the checks at the end.
    int max = -1, value = -1;
  } progress;
  UpdateLeaders(*db, SeasonFolder(k1995AL), k1995AL, &progress);
  const RecordBytes file = Leaders();
  ASSERT_EQ(file.Length(), kLeadersRecordLength);

  // The American League's half; list order decides ties.
  const size_t al = kLeadersHalfLength;
  struct Row {
    int category;
    size_t offset;  // within the half
    std::vector<std::string> leaders;
  };
  // Rows stand in file order, where category 5 comes before category 4. SHORTAB's rates count as
  // 0, yet he still takes rank 4 because only four hitters are listed.
  const Row rows[] = {
      {1, 0, {"MARTINEZ", "VAUGHN", "JETER", "SHORTAB"}},     // 13/32, 12/30, 14/36; SHORTAB does not qualify
      {2, 200, {"VAUGHN", "JETER", "MARTINEZ", "SHORTAB"}},   // on-base
      {3, 400, {"VAUGHN", "JETER", "MARTINEZ", "SHORTAB"}},   // slugging
      {5, 600, {"JETER", "VAUGHN", "MARTINEZ", "SHORTAB"}},   // runs batted in, tied at 10
      {4, 800, {"VAUGHN", "JETER", "MARTINEZ", "SHORTAB"}},   // home runs
      {6, 1000, {"SHORTAB", "JETER", "VAUGHN", "MARTINEZ"}},  // current streak
      {7, 1200, {"MARTINEZ", "JETER", "SHORTAB", "VAUGHN"}},  // runs
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.category);
    EXPECT_EQ(LeaderListOffset(row.category), row.offset);
    for (size_t r = 0; r < row.leaders.size(); ++r) {
      const size_t at = al + row.offset + kLeaderNameWidth * r;
      // Compared untrimmed, so the blank padding to the full 20 characters is checked as well.
      EXPECT_EQ(file.Text(at, kLeaderNameWidth), row.leaders[r] + std::string(20 - row.leaders[r].size(), ' '));
    }
    // Four hitters listed: ranks 5 to 10 keep their earlier names.
    EXPECT_EQ(Entry(file, al, row.category, 5), "OLD2-" + std::to_string(row.offset / 20 + 4));
  }
  // The National League's half is untouched.
  EXPECT_EQ(file.Bytes().substr(0, kLeadersHalfLength), before.substr(0, kLeadersHalfLength));
  EXPECT_EQ(progress.max, 4 * 7);
  EXPECT_EQ(progress.value, 4 * 7);
}

TEST_F(LeadersFileUpdate, NationalLeagueCodeWritesTheFirstHalfOnly) {
  MakeLeague();
  FixtureClub cubs{"CUBS", {{"GRACE", Batting(10, 4)}}, {}, {}};
  AddClub(k1995NL, cubs);
  WriteOldLeaders();
  const std::string before = ReadWholeFile(LeadersFile(SeasonFolder(k1995AL)));

  // Leaders() reads through the American League code, so this test relies on both codes leading to
  // the same season folder.
  UpdateLeaders(*db, SeasonFolder(k1995NL), k1995NL);
  const RecordBytes file = Leaders();
  EXPECT_EQ(Entry(file, 0, 1, 1), "GRACE");
  EXPECT_EQ(Entry(file, 0, 1, 2), "OLD1-1");
  EXPECT_EQ(file.Bytes().substr(kLeadersHalfLength), before.substr(kLeadersHalfLength));
}

TEST_F(LeadersFileUpdate, MissingFileStartsBlankAndOddCodesWriteNothing) {
  MakeLeague();
  // Code 0 belongs to no half, so the update returns before it reads or creates anything.
  UpdateLeaders(*db, SeasonFolder(k1995AL), 0);
  EXPECT_FALSE(fs::exists(LeadersFile(SeasonFolder(k1995AL))));

  UpdateLeaders(*db, SeasonFolder(k1995AL), k1995AL);
  const RecordBytes file = Leaders();
  EXPECT_EQ(file.Bytes().substr(0, kLeadersHalfLength), std::string(kLeadersHalfLength, ' '));
  EXPECT_EQ(Entry(file, kLeadersHalfLength, 4, 1), "VAUGHN");
  EXPECT_EQ(Entry(file, kLeadersHalfLength, 4, 5), "");
}

TEST_F(LeadersFileUpdate, DamagedFileIsNamedAndLeftAsItWas) {
  MakeLeague();
  const fs::path file = LeadersFile(SeasonFolder(k1995AL));
  // Five bytes instead of 2800: the size is checked before the new lists are written, which is why
  // the old content must survive.
  WriteFileAtomically(file, "short");
  try {
    UpdateLeaders(*db, SeasonFolder(k1995AL), k1995AL);
    FAIL() << "a damaged leaders file was accepted";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.File(), file);
  }
  EXPECT_EQ(ReadWholeFile(file), "short");
}

TEST_F(LeadersFileUpdate, LeagueListsSkipAllStarsAndThePitchersWhoBat) {
  MakeLeague();
  // One batter record and one pitcher: A - B is 0, so the club lists no
  // hitter, but its pitcher is still listed.
  AddClub(k1995AL, {"ORIOLES", {{"MUSSINA", Batting(3, 1)}}, {{"MUSSINA", {}}}, {}});
  const std::vector<std::string> teams = ListLeagueTeams(*db, k1995AL);
  EXPECT_EQ(teams, (std::vector<std::string>{"YANKEES", "RED SOX", "ORIOLES"}));
  std::vector<std::string> hitters;
  for (const LeaguePlayer& p : ListLeagueHitters(SeasonFolder(k1995AL), teams))
    hitters.push_back(p.Name + "/" + p.Team);
  EXPECT_EQ(hitters,
            (std::vector<std::string>{"JETER/YANKEES", "MARTINEZ/YANKEES", "SHORTAB/YANKEES", "VAUGHN/RED SOX"}));
  const auto pitchers = ListLeaguePitchers(SeasonFolder(k1995AL), teams);
  ASSERT_EQ(pitchers.size(), 2u);
  EXPECT_EQ(pitchers[0].Name, "PETTITTE");
  EXPECT_EQ(pitchers[1].Name + "/" + pitchers[1].Team, "MUSSINA/ORIOLES");
  EXPECT_FLOAT_EQ(GetBattingQualifier(SeasonFolder(k1995AL), "YANKEES"), 31.0f);
}

TEST(LeaderCategoryValue, RatesNeedTheQualifierAndOfficialAtBats) {
  struct Case {
    const char* what;
    BattingRecord record;
    float qualifier;
    float average;
  };
  // 12 at-bats less 12 walks leave no official at-bats to divide by, so even the on-base rate is
  // expected to be 0.
  BattingRecord onlyWalks = Batting(12, 0, 12);
  BattingRecord hitByPitch = Batting(30, 6);
  hitByPitch.SeasonHitByPitch = 2;  // his plate appearances pass the qualifier; his average is of his at-bats
  const Case cases[] = {
      {"qualifier 0 at the start of a season", Batting(4, 1), 0.0f, 0.25f},
      {"at-bats equal to walks", onlyWalks, 0.0f, 0.0f},
      {"exactly at the qualifier", Batting(31, 10), 31.0f, 0.0f},
      {"just past it", Batting(32, 8), 31.0f, 0.25f},
      {"past it with his hit batsmen", hitByPitch, 31.0f, 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without walks or extra-base hits the three rates coincide, so one expected value serves them
    // all. Hit by pitch stays out of on-base too: 6/30 = 0.2, not 8/32.
    for (int category : {1, 2, 3})
      EXPECT_FLOAT_EQ(LeaderCategoryValue(category, c.record, c.qualifier), c.average) << category;
  }
  // The counting categories take every hitter.
  EXPECT_FLOAT_EQ(LeaderCategoryValue(4, Batting(31, 10, 0, 6), 99.0f), 6.0f);
  // Categories run from 1 to 7; a number past them yields 0.
  EXPECT_FLOAT_EQ(LeaderCategoryValue(8, Batting(31, 10, 0, 6), 0.0f), 0.0f);
}

}  // namespace
}  // namespace tvr::stats
