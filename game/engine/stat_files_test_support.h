#pragma once
// A small season folder for the tests of the recorders and the engine
// rules: two teams (the visiting CUBS, the home METS) with rosters, batting,
// pitching and team files written through common/formats/player_files.h, and a game
// between them in the top of the 1st with both lineups set.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/formats/player_files.h"
#include "common/process/random_source.h"
#include "common/storage/file_io.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"

namespace tvr::testing_support {

namespace fs = std::filesystem;

struct FixturePlayer {
  const char* code;
  int16_t position;  // in the lineup; 0 for a pitcher who is not in it
};

// Batting order 1..9 with positions, then the relievers (pitchers only).
inline const std::vector<FixturePlayer> kCubsLineup = {{"DKKESSINGER", 6}, {"GBBECKERT", 4}, {"BWILLIAMS", 7},
                                                       {"RSSANTO", 5},     {"EBANKS", 3},    {"JHHICKMAN", 9},
                                                       {"RHUNDLEY", 2},    {"DYOUNG", 8},    {"FJENKINS", 1}};
inline const std::vector<const char*> kCubsRelievers = {"PREGAN", "TABERNATHY"};
inline const std::vector<FixturePlayer> kMetsLineup = {{"TAGEE", 8},      {"BHARRELSON", 6}, {"CJONES", 7},
                                                       {"DCLENDENON", 3}, {"RSWOBODA", 9},   {"EKCHARLES", 5},
                                                       {"JGROTE", 2},     {"AWEIS", 4},      {"TSEAVER", 1}};
inline const std::vector<const char*> kMetsRelievers = {"TMCGRAW", "RTAYLOR"};

// A screen that remembers the chart calls.
class ChartLogScreen : public HeadlessScreen {
 public:
  void ShowChart(int16_t chartNumber) override { log.push_back("chart " + std::to_string(chartNumber)); }
  void InvertChartRectangle(int left, int top, int width, int height) override {
    log.push_back("mark " + std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(width) + "," +
                  std::to_string(height));
  }
  void CloseChart() override { log.push_back("close chart"); }
  void CloseQuickPlayWindows() override { log.push_back("close quick play"); }
  void ShowMainWindow() override { log.push_back("main window"); }
  std::vector<std::string> log;
};

class StatFilesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps two test runs on one machine out of each other's folders.
    root = fs::temp_directory_path() /
           (std::string("tvr_rules_") + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(getpid()));
    fs::remove_all(root);
    season = root / "TVR69";
    fs::create_directories(season);
    g.dataRoot = root;
    g.seasonFolder = season;
    GameState& s = g.state;
    s.LeagueSeasonCode = 11;  // 1969 NL: no designated hitter
    s.SeasonFolder = season.string() + "/";
    s.AnnouncerSpeed = 500;
    s.VisitorTeamName = "CUBS";
    s.HomeTeamName = "METS";
    WriteTeam("CUBS", kCubsLineup, kCubsRelievers, 100);
    WriteTeam("METS", kMetsLineup, kMetsRelievers, 300);
    for (int slot = 1; slot <= 9; ++slot) {
      s.VisitorLineup[slot] = kCubsLineup[slot - 1].code;
      s.VisitorPositions[slot] = kCubsLineup[slot - 1].position;
      s.HomeLineup[slot] = kMetsLineup[slot - 1].code;
      s.HomePositions[slot] = kMetsLineup[slot - 1].position;
    }
    s.VisitorPitcher = "FJENKINS";
    s.HomePitcher = "TSEAVER";
    s.VisitorPitchersUsed[1] = "FJENKINS";
    s.HomePitchersUsed[1] = "TSEAVER";
    s.VisitorPitchersUsedCount = 1;
    s.HomePitchersUsedCount = 1;
    s.VisitorBatting = 1;
    s.HomeBatting = 0;
    s.VisitorBattingSlot = 1;
    s.HalfInningStart = 1;
    s.GameStarted = 1;
  }
  void TearDown() override { fs::remove_all(root); }

  // Every field gets a distinct value that is not 0, game part included, as
  // in a game under way.
  void WriteTeam(const std::string& team, const std::vector<FixturePlayer>& lineup,
                 const std::vector<const char*>& relievers, int seed) {
    fs::create_directories(season / team);
    Roster roster;
    int value = seed;
    for (const FixturePlayer& p : lineup) {
      RosterRecord r;
      r.BatterCode = p.code;
      r.Positions[1] = p.position;
      roster.Hitters.push_back(r);
    }
    std::vector<std::string> pitchers = {lineup.back().code};
    pitchers.insert(pitchers.end(), relievers.begin(), relievers.end());
    for (const std::string& code : pitchers) {
      RosterRecord r;
      r.PitcherCode = code;
      roster.Pitchers.push_back(r);
    }
    WriteRoster(PlayerFileName(season, team, TeamFile::Roster), roster);
    // Hitters and pitchers alike have a batting file.
    std::vector<std::string> batters;
    for (const FixturePlayer& p : lineup) batters.push_back(p.code);
    batters.insert(batters.end(), relievers.begin(), relievers.end());
    for (const std::string& code : batters) {
      BattingRecord b;
      for (int offset = 0; offset < 66; offset += 2) FieldOf(b, static_cast<BattingField>(offset)) = ++value % 50 + 1;
      WriteBattingRecord(PlayerFileName(season, team, code, PlayerFile::Batting), b, true);
    }
    for (const std::string& code : pitchers) {
      PitchingRecord p;
      p.GameInningsPitched = 2.664f;
      p.SeasonInningsPitched = 120.33f;
      for (int offset = 4; offset < 72; offset += 2) {
        if (offset == 24 || offset == 26) continue;  // season innings
        FieldOf(p, static_cast<PitchingField>(offset)) = ++value % 40 + 1;
      }
      WritePitchingRecord(PlayerFileName(season, team, code, PlayerFile::Pitching), p, true);
    }
    TeamRecord t;
    t.Wins = 40;
    t.Losses = 30;
    t.GamesPlayed = 70;
    t.GameDoublePlays = 1;
    t.SeasonDoublePlays = 80;
    t.GameLeftOnBase = 3;
    t.SeasonLeftOnBase = 400;
    WriteTeamRecord(PlayerFileName(season, team, TeamFile::Team), t, true);
  }

  fs::path BattingFile(const std::string& team, const std::string& code) const {
    return PlayerFileName(season, team, code, PlayerFile::Batting);
  }
  fs::path PitchingFile(const std::string& team, const std::string& code) const {
    return PlayerFileName(season, team, code, PlayerFile::Pitching);
  }
  fs::path TeamFilePath(const std::string& team) const { return PlayerFileName(season, team, TeamFile::Team); }

  BattingRecord Batting(const std::string& team, const std::string& code) const {
    return ReadBattingRecord(BattingFile(team, code));
  }
  PitchingRecord Pitching(const std::string& team, const std::string& code) const {
    return ReadPitchingRecord(PitchingFile(team, code));
  }
  TeamRecord Team(const std::string& team) const { return ReadTeamRecord(TeamFilePath(team)); }

  // The bytes of every file of both team folders.
  std::map<fs::path, std::string> Snapshot() const {
    std::map<fs::path, std::string> files;
    for (const char* team : {"CUBS", "METS"}) {
      for (const auto& entry : fs::directory_iterator(season / team)) files[entry.path()] = ReadWholeFile(entry.path());
    }
    return files;
  }

  // The files whose bytes differ between two snapshots.
  static std::vector<fs::path> Changed(const std::map<fs::path, std::string>& before,
                                       const std::map<fs::path, std::string>& after) {
    std::vector<fs::path> changed;
    for (const auto& [file, bytes] : after) {
      auto it = before.find(file);
      if (it == before.end() || it->second != bytes) changed.push_back(file);
    }
    return changed;
  }

  fs::path root;
  fs::path season;
  ChartLogScreen screen;
  ScriptedRandom rng;
  ScriptedRandom wording;
  Game g{rng, wording, screen};
};

}  // namespace tvr::testing_support
