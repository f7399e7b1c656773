#pragma once
// A small league on disk for the statistics tests: a data root with a season
// folder, clubs with rosters and statistics files, and the Teams rows.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/database.h"

namespace tvr::stats::testing_support {

namespace fs = std::filesystem;

struct FixtureHitter {
  std::string code;
  BattingRecord record;
};
struct FixturePitcher {
  std::string code;
  PitchingRecord record;
};
struct FixtureClub {
  std::string team;
  std::vector<FixtureHitter> hitters;
  std::vector<FixturePitcher> pitchers;
  TeamRecord record;
};

class LeagueFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() /
           ("tvr_leaders_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    fs::remove_all(root);
    fs::create_directories(root);
    db = std::make_unique<Database>(root / "TVR.db", Database::OpenMode::CreateIfMissing);
  }
  void TearDown() override {
    db.reset();
    fs::remove_all(root);
  }

  // The season folder of a code ("TVR95" for 1 and 2).
  // A code outside 1..22 names a folder that never exists.
  fs::path SeasonFolder(int code) const {
    const auto season = FindLeagueSeason(code);
    return season ? root / SeasonFolderName(*season) : root / "no-such-season";
  }

  // Writes the club's folder and files and its Teams row.
  void AddClub(int code, const FixtureClub& club) {
    const fs::path season = SeasonFolder(code);
    fs::create_directories(TeamFolder(season, club.team));
    Roster roster;
    for (const FixtureHitter& h : club.hitters) {
      RosterRecord r;
      r.BatterCode = h.code;
      roster.Hitters.push_back(r);
      WriteBattingRecord(PlayerFileName(season, club.team, h.code, PlayerFile::Batting), h.record, true);
    }
    for (const FixturePitcher& p : club.pitchers) {
      RosterRecord r;
      r.PitcherCode = p.code;
      roster.Pitchers.push_back(r);
      WritePitchingRecord(PlayerFileName(season, club.team, p.code, PlayerFile::Pitching), p.record, true);
    }
    WriteRoster(PlayerFileName(season, club.team, TeamFile::Roster), roster);
    WriteTeamRecord(PlayerFileName(season, club.team, TeamFile::Team), club.record, true);
    AddTeamsRow(code, club.team);
  }

  void AddTeamsRow(int code, const std::string& team, int runsRank = 0, int eraRank = 0) {
    db->Execute("INSERT INTO Teams (LeagueID, Team, RunsScored, ERA) VALUES (?, ?, ?, ?)",
                {int64_t{code}, team, int64_t{runsRank}, int64_t{eraRank}});
  }

  int64_t RankOf(int code, const std::string& team, const char* column) {
    const std::string sql = std::string("SELECT ") + column + " AS R FROM Teams WHERE LeagueID = ? AND Team = ?";
    return db->QueryFirst(sql, {int64_t{code}, team})->Int("R");
  }

  fs::path root;
  std::unique_ptr<Database> db;
};

// A batting record with season at-bats (walks included), hits as singles,
// walks, home runs, runs batted in, runs and the current streak.
inline BattingRecord Batting(int atBats, int singles, int walks = 0, int homeRuns = 0, int rbi = 0, int runs = 0,
                             int streak = 0) {
  BattingRecord r;
  r.SeasonAtBats = static_cast<int16_t>(atBats);
  r.SeasonSingles = static_cast<int16_t>(singles);
  r.SeasonWalks = static_cast<int16_t>(walks);
  r.SeasonHomeRuns = static_cast<int16_t>(homeRuns);
  r.SeasonRunsBattedIn = static_cast<int16_t>(rbi);
  r.SeasonRunsScored = static_cast<int16_t>(runs);
  r.CurrentHitStreak = static_cast<int16_t>(streak);
  return r;
}

// A batting record whose every season count differs from 0 and from the
// others, each linear in `k`: at-bats 100k (walks 3k among them), singles
// 10k, doubles 4k, triples k, home runs 2k (17k hits), runs batted in 7k,
// runs 6k, strikeouts 9k, stolen bases 5k, caught stealing 2k + 1, errors
// k + 2, games 20k.
inline BattingRecord BattingOfScale(int k) {
  BattingRecord r = Batting(100 * k, 10 * k, 3 * k, 2 * k, 7 * k, 6 * k);
  r.GamesPlayed = static_cast<int16_t>(20 * k);
  r.SeasonDoubles = static_cast<int16_t>(4 * k);
  r.SeasonTriples = static_cast<int16_t>(k);
  r.SeasonStrikeouts = static_cast<int16_t>(9 * k);
  r.SeasonStolenBases = static_cast<int16_t>(5 * k);
  r.SeasonCaughtStealing = static_cast<int16_t>(2 * k + 1);
  r.SeasonErrors = static_cast<int16_t>(k + 2);
  return r;
}

inline PitchingRecord Pitching(float innings, int earnedRuns) {
  PitchingRecord r;
  r.SeasonInningsPitched = innings;
  r.SeasonEarnedRuns = static_cast<int16_t>(earnedRuns);
  return r;
}

}  // namespace tvr::stats::testing_support
