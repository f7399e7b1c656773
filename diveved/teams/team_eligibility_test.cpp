#include "diveved/teams/team_eligibility.h"

#include <unistd.h>

#include "common/formats/card_files.h"
#include "common/storage/file_io.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

TEST(TeamEligibility, BatterStatusAroundTheAllowanceAndTheLimit) {
  // 600 card at-bats, 81 of 162 games: pro-rated 300, allowance 309, limit 330.
  struct Case {
    int used, games;
    int16_t status;
  } cases[] = {{309, 81, 0}, {310, 81, 2}, {329, 81, 2}, {330, 81, 1}, {400, 81, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(BatterStatusOf(600, c.used, c.games, 162, PaceFactorOf(c.games)), c.status) << c.used;

  // Fewer than 4 games: nobody is held back; from 4 to 14 only "does not play".
  EXPECT_EQ(BatterStatusOf(600, 100, 3, 162, PaceFactorOf(3)), 0);
  // 10 games: pro-rated 37, allowance 40.7, limit 40.74: 41 is above both.
  EXPECT_EQ(BatterStatusOf(600, 40, 10, 162, PaceFactorOf(10)), 0);
  EXPECT_EQ(BatterStatusOf(600, 41, 10, 162, PaceFactorOf(10)), 1);
  // A table that leaves no season to pace over holds nobody back.
  EXPECT_EQ(BatterStatusOf(600, 500, 90, -70, 1.03f), 0);
}

TEST(TeamEligibility, PaceFactorBands) {
  struct Case {
    int games;
    float factor;
  } cases[] = {{0, 0}, {3, 0}, {4, 2}, {5, 2}, {6, 1.5f}, {8, 1.25f}, {10, 1.1f}, {14, 1.1f}, {15, 1.07f}, {20, 1.03f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(PaceFactorOf(c.games), c.factor) << c.games;
  EXPECT_EQ(SeasonLengthOf(1), 144);
  EXPECT_EQ(SeasonLengthOf(22), 154);
  EXPECT_EQ(SeasonLengthOf(17), 162);
}

TEST(TeamEligibility, PitcherStatusByInningsAndRest) {
  // 200 card innings at 81 of 162 games: 100 and 3 more.
  EXPECT_EQ(PitcherStatusOf(200, 103.0f, 0, 81, 162), 1);
  EXPECT_EQ(PitcherStatusOf(200, 103.34f, 0, 81, 162), 0);
  // Early in the season a rested pitcher is available whatever he pitched.
  EXPECT_EQ(PitcherStatusOf(200, 20.0f, 3, 4, 162), 1);
  EXPECT_EQ(PitcherStatusOf(200, 20.0f, 2, 4, 162), 0);
  EXPECT_EQ(PitcherStatusOf(200, 0.0f, 0, 0, 162), 1);
  // No games yet: nothing is allowed, so a pitcher who has pitched must be rested.
  EXPECT_EQ(PitcherStatusOf(200, 0.34f, 2, 0, 162), 0);
  EXPECT_EQ(PitcherStatusOf(200, 0.34f, 3, 0, 162), 1);
}

// One club of a 162-game season at 20 games played (pace 1.03), with a
// batter table that moves two batters' game counts below 15 and 4.
class EligibilityPass : public ::testing::Test {
 protected:
  void SetUp() override {
    season_ = fs::temp_directory_path() / ("tvr-eligibility-" + std::to_string(getpid()));
    fs::remove_all(season_);
    fs::create_directories(season_ / "CUBS");
    TeamRecord team;
    team.Wins = 12;
    team.Losses = 8;
    WriteTeamRecord(PlayerFileName(season_, "CUBS", TeamFile::Team), team, true);
    Roster roster;
    for (const auto& [code, used] : {std::pair{"REGULAR", 77}, {"LATEBAT", 41}, {"JUSTCAME", 300}}) {
      RosterRecord r;
      r.BatterCode = code;
      r.PitcherStatus = 1;  // a batter record keeps its pitcher status
      roster.Hitters.push_back(r);
      for (OpposingHand hand : {OpposingHand::Right, OpposingHand::Left}) {
        HitterCard card;
        card.CardAtBats = 300;
        WriteHitterCardFile(HitterCardPath(season_, "CUBS", hand, code), card);
      }
      BattingRecord batting;
      batting.SeasonAtBats = static_cast<int16_t>(used + 5);
      batting.SeasonWalks = 5;
      WriteBattingRecord(PlayerFileName(season_, "CUBS", code, PlayerFile::Batting), batting, true);
    }
    for (const auto& [code, innings] : {std::pair{"FRESHARM", 25.6f}, {"TIREDARM", 25.7f}, {"GONEARM", 0.0f}}) {
      RosterRecord r;
      r.PitcherCode = code;
      r.BatterStatus = 2;  // a pitcher record keeps its batter status
      roster.Pitchers.push_back(r);
      PitcherCard card;
      card.InningsPitched = 200;
      WritePitcherCardFile(PitcherCardPath(season_, "CUBS", OpposingHand::Right, code), card);
      PitchingRecord pitching;
      pitching.SeasonInningsPitched = innings;
      WritePitchingRecord(PlayerFileName(season_, "CUBS", code, PlayerFile::Pitching), pitching, true);
    }
    WriteRoster(PlayerFileName(season_, "CUBS", TeamFile::Roster), roster);
    using Kind = AvailabilityRuleKind;
    tables_.Batters = {{"CUBS",
                        {{"LATEBAT", Kind::ArrivedAt, 11, 0, 10, 152, LengthMode::Fixed},
                         {"JUSTCAME", Kind::ArrivedAt, 18, 0, 17, 145, LengthMode::Fixed}}}};
    tables_.Pitchers = {{"CUBS", {{"GONEARM", Kind::DepartedAfter, 0, 15}}}};
  }
  void TearDown() override { fs::remove_all(season_); }
  fs::path season_;
  SeasonAvailability tables_;
};

TEST_F(EligibilityPass, StatusesUseTheGamesTheTableLeavesAndThePaceOfTheClubsGames) {
  ComputeTeamEligibility(season_, 3, " CUBS ", tables_);
  const Roster roster = ReadRoster(PlayerFileName(season_, "CUBS", TeamFile::Roster));
  // Per player: his status, active flag and the status of the other kind,
  // which the pass leaves as it was.
  struct Expected {
    int16_t status, active, other;
  };
  const auto check = [](const std::vector<RosterRecord>& records, bool pitchers,
                        const std::vector<Expected>& expected) {
    ASSERT_EQ(records.size(), expected.size());
    for (size_t i = 0; i < records.size(); ++i) {
      const RosterRecord& r = records[i];
      const std::string who = pitchers ? r.PitcherCode : r.BatterCode;
      EXPECT_EQ(pitchers ? r.PitcherStatus : r.BatterStatus, expected[i].status) << who;
      EXPECT_EQ(r.ActiveRosterFlag, expected[i].active) << who;
      EXPECT_EQ(pitchers ? r.BatterStatus : r.PitcherStatus, expected[i].other) << who;
    }
  };
  // REGULAR: 600 at-bats over 20 of 162, pro-rated 74, allowance 76.2, limit
  // 81.5: 77 used pinch-hits. LATEBAT: 10 of 152 games, pro-rated 39, allowance
  // 40.2 (1.1, the pace of 10 games, would allow 42.9): 41 used does not play,
  // for 10 games are too few to pinch-hit. JUSTCAME: 3 games, held back by nothing.
  check(roster.Hitters, false, {{2, 1, 1}, {1, 1, 1}, {0, 1, 1}});
  // 200 innings over 20 of 162: 24.7 and 1 more. GONEARM left after game 15.
  check(roster.Pitchers, true, {{1, 1, 2}, {0, 1, 2}, {1, 0, 2}});
}

}  // namespace
}  // namespace tvr
