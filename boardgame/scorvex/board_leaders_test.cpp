#include "boardgame/scorvex/board_leaders.h"

#include <gtest/gtest.h>

#include "boardgame/scorvex/board_test_support.h"

namespace tvr::board {
namespace {

using namespace testing_support;

TEST(BoardLeaders, RateDivisorsTakeTheSeasonWalksOffAndKeepTheGameWalks) {
  BattingRecord r;
  r.SeasonAtBats = 10, r.SeasonWalks = 2, r.SeasonSingles = 4;
  r.GameAtBats = 4, r.GameWalks = 1, r.GameSingles = 2;
  EXPECT_FLOAT_EQ(LeaderCategoryValue(1, r, 0), 4.0f / 8);         // season fields only
  EXPECT_FLOAT_EQ(LeaderCategoryValue(2, r, 0), (6.0f + 3) / 14);  // hits and walks of both parts
  EXPECT_FLOAT_EQ(LeaderCategoryValue(3, r, 0), 6.0f / 12);
  EXPECT_FLOAT_EQ(LeaderCategoryValue(1, r, 12), 0.0f);  // not past the qualifier
  BattingRecord hitOnly;
  hitOnly.SeasonHitByPitch = 2;
  for (int category : {1, 2, 3}) EXPECT_EQ(LeaderCategoryValue(category, hitOnly, 0), 0.0f);
}

TEST(BoardLeaders, TiesKeepListOrder) {
  EXPECT_EQ(RankLeaderValues({1, 3, 3, 0, 2}), (std::vector<int>{1, 2, 4, 0, 3}));
}

TEST(BoardLeaders, WritesTheLeaguesHalfAndKeepsTheRest) {
  BoardSeason s("leaders");
  // A file whose other half and eleventh-rank-free entries must survive.
  const fs::path file = s.Season() / "Leaders";
  std::string bytes(kLeadersRecordLength, ' ');
  bytes.replace(0, 5, "NLEAD");                                                // the National League's half
  bytes.replace(kLeadersRecordLength / 2 + 6 * kLeaderNameWidth, 5, "OLDER");  // AL average, rank 7
  WriteFileAtomically(file, bytes);
  s.AddClub("ORIOLES", {{"BANDERSN", 50}, {"CRIPKEN", 60}, {"RPALMEIR", 70}}, {});
  ChangeBattingRecord(PlayerFileName(s.Season(), "ORIOLES", "CRIPKEN", PlayerFile::Batting),
                      [](BattingRecord& b) { b.SeasonHomeRuns = 30; });
  UpdateBoardLeaders(*s.db, s.Season(), kCode, nullptr);
  const std::string after = ReadWholeFile(file);
  EXPECT_EQ(after.substr(0, 5), "NLEAD");
  // Listed: roster records 1 .. hitters - pitchers of each club: DTRAMMEL,
  // none of the Yankees, the three Orioles. Home runs are the fifth list of the half.
  const size_t homeRuns = *LeadersHalfOffset(kCode) + LeaderListOffset(4);
  EXPECT_EQ(homeRuns, kLeadersRecordLength / 2 + 4 * 200);
  const char* expected[] = {"CRIPKEN", "DTRAMMEL", "BANDERSN", "RPALMEIR"};  // ties in list order
  for (int rank = 0; rank < 4; ++rank)
    EXPECT_EQ(TrimBlanks(after.substr(homeRuns + rank * kLeaderNameWidth, kLeaderNameWidth)), expected[rank]);
  // Only four hitters listed: rank 7 keeps its name.
  EXPECT_EQ(after.substr(kLeadersRecordLength / 2 + 6 * kLeaderNameWidth, 5), "OLDER");
}

TEST(BoardLeaders, ANationalLeagueGameWritesTheFirstHalfAndALeagueWithoutHittersWritesNothing) {
  BoardSeason s("leaders_nl");
  const fs::path file = s.Season() / "Leaders";
  // A league with no listed hitter leaves the file alone (here: not made).
  UpdateBoardLeaders(*s.db, s.Season(), 4, nullptr);
  EXPECT_FALSE(fs::exists(file));

  std::string bytes(kLeadersRecordLength, ' ');
  bytes.replace(kLeadersRecordLength / 2, 5, "ALEAD");  // the American League's half
  WriteFileAtomically(file, bytes);
  s.db->Execute("UPDATE Teams SET LeagueID = 2 WHERE Team = 'TIGERS'");
  UpdateBoardLeaders(*s.db, s.Season(), 2, nullptr);
  const LeadersRecord after(ReadWholeFile(file));
  EXPECT_EQ(after.RankOf(0, kHomeRunLeaders, "DTRAMMEL"), 1);
  EXPECT_EQ(ReadWholeFile(file).substr(kLeadersRecordLength / 2, 5), "ALEAD");
}

TEST(BoardLeaders, AHitterWithNoOfficialSeasonAtBatGetsNoRateFromHisGamePart) {
  BoardSeason s("leaders_walks");
  // Thirteen season at-bats, all of them walks: past the qualifier (four
  // games of the first club, 12.4) without an official at-bat. The game part
  // GAME left holds a home run in two at-bats; slugging must not take it
  // alone (it would rank him first with 4 / 2) while his average and on-base
  // are 0.
  s.AddClub("ORIOLES", {{"BANDERSN", 50}, {"WALKER", 13}}, {});
  ChangeBattingRecord(PlayerFileName(s.Season(), "ORIOLES", "WALKER", PlayerFile::Batting), [](BattingRecord& b) {
    b.SeasonWalks = 13, b.SeasonHomeRuns = 0;
    b.GameAtBats = 2, b.GameHomeRuns = 1;
  });
  UpdateBoardLeaders(*s.db, s.Season(), kCode, nullptr);
  const LeadersRecord after(ReadWholeFile(s.Season() / "Leaders"));
  // Listed: DTRAMMEL, BANDERSN, WALKER; WALKER's 0 puts him last.
  for (int category : {1, 2, 3}) EXPECT_EQ(after.RankOf(kLeadersHalfLength, category, "WALKER"), 3) << category;
}

}  // namespace
}  // namespace tvr::board
