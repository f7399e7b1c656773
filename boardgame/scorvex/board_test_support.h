#pragma once
// A season on disk for Scorvex's tests: a data root with the 1995 AL season
// folder, its schedule, two clubs with rosters, statistics files and Teams
// rows, and a board game typed in as a user types it:
//
//   TIGERS 1 at YANKEES 2, the line score what the hitters' lines add up to.
//   YANKEES  DMATTNGL 4 AB, 1 BB, 2 H (a double, a home run), 2 RBI, 1 R;
//            BWILLIAM 3 AB, no hit, 1 R. JKEY 8 innings, win, starter;
//            JWETTELAND 1 inning, save. SSTARTER did not pitch.
//   TIGERS   DTRAMMEL 4 AB, 1 H (a home run), 1 R; JMORRIS 6.2 innings, loss,
//            starter; MHENNEMA 1.1 innings.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boardgame/scorvex/board_program.h"
#include "boardgame/scorvex/lock_down.h"
#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"

namespace tvr::board::testing_support {

namespace fs = std::filesystem;

inline constexpr int16_t kCode = 1;  // 1995 AL
inline constexpr int kGame = 5;
inline constexpr int kMonth = 4;

// A whole data root in a temporary folder, removed again.
class BoardSeason {
 public:
  explicit BoardSeason(const std::string& name) {
    root = fs::temp_directory_path() / ("tvr_scorvex_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(root);
    fs::create_directories(Season());
    db = std::make_unique<Database>(root / "TVR.db", Database::OpenMode::CreateIfMissing);
    std::vector<ScheduleRecord> games(10, ScheduleRecord{1, 2, 5, 1});
    games[kGame - 1].MonthNumber = kMonth;
    WriteSchedule(Season() / "95al.sch", games);
    AddClub("TIGERS", {{"DTRAMMEL", 100}, {"LWHITAKR", 90}, {"CFIELDER", 80}},
            {{"JMORRIS", 5.67f}, {"MHENNEMA", .33f}});
    AddClub("YANKEES", {{"DMATTNGL", 110}, {"BWILLIAM", 70}, {"POWEILL", 60}},
            {{"JKEY", 10.67f}, {"JWETTELAND", 3.0f}, {"SSTARTER", 6.0f}});
  }
  ~BoardSeason() {
    db.reset();
    fs::remove_all(root);
  }

  fs::path Season() const { return root / "TVR95"; }

  void AddClub(const std::string& team, const std::vector<std::pair<std::string, int16_t>>& hitters,
               const std::vector<std::pair<std::string, float>>& pitchers) {
    fs::create_directories(Season() / team);
    Roster roster;
    int16_t n = 0;
    for (const auto& [code, atBats] : hitters) {
      RosterRecord r;
      r.BatterCode = code;
      r.Positions[1] = static_cast<int16_t>(2 + n++ % 8);  // catcher to right field
      roster.Hitters.push_back(r);
      BattingRecord b;
      b.SeasonAtBats = atBats;
      b.SeasonHomeRuns = 10;
      b.CurrentHitStreak = 3;
      b.LongestHitStreak = 3;
      b.GameAtBats = 2;  // a game part left by GAME, which a board game never touches
      WriteBattingRecord(PlayerFileName(Season(), team, code, PlayerFile::Batting), b, true);
    }
    for (const auto& [code, innings] : pitchers) {
      RosterRecord r;
      r.PitcherCode = code;
      r.Positions[1] = 1;
      roster.Pitchers.push_back(r);
      PitchingRecord p;
      p.SeasonInningsPitched = innings;
      p.SeasonWins = 4;
      p.SeasonLosses = 2;
      p.SeasonSaves = 1;
      p.GamesRested = 3;
      p.GameInningsPitched = 1.0f;
      WritePitchingRecord(PlayerFileName(Season(), team, code, PlayerFile::Pitching), p, true);
    }
    WriteRoster(PlayerFileName(Season(), team, TeamFile::Roster), roster);
    TeamRecord t;
    t.Wins = 2;
    t.Losses = 2;
    t.GamesPlayed = 4;
    t.SeasonLeftOnBase = 20;
    t.GameLeftOnBase = 6;
    WriteTeamRecord(PlayerFileName(Season(), team, TeamFile::Team), t, true);
    db->Execute("INSERT INTO Teams (LeagueID, Team, RunsScored, ERA) VALUES (?, ?, 0, 0)", {int64_t{kCode}, team});
  }

  // Scorvex with the season chosen.
  BoardProgram Program() const {
    BoardProgram p;
    p.dataRoot = root;
    p.LeagueSeasonCode = kCode;
    p.SeasonFolder = "TVR95/";
    return p;
  }

  // Every byte of the season folder and the rows of the posting tables.
  std::string Snapshot() const {
    std::string all;
    for (const auto& e : fs::recursive_directory_iterator(Season()))
      // A copy staged by a posting that never committed is a stray file the
      // next posting overwrites; the leaders are computed again from the
      // posted files by every lock-down.
      if (e.is_regular_file() && e.path().extension().string().rfind(".posting", 0) != 0 &&
          e.path().filename() != "Leaders")
        all += e.path().string() + "\n" + ReadWholeFile(e.path()) + "\n";
    for (const char* table : {"HitterStats", "PitcherStats", "QPLog", "BoxScore", "BoxScore_Visitor_Hitters",
                              "BoxScore_Visitor_Pitchers", "BoxScore_Home_Hitters", "BoxScore_Home_Pitchers"})
      all += std::string(table) + " " +
             std::to_string(db->QueryFirst(std::string("SELECT COUNT(*) AS n FROM ") + table)->Int("n")) + "\n";
    return all;
  }

  BattingRecord Batting(const std::string& team, const std::string& code) const {
    return ReadBattingRecord(PlayerFileName(Season(), team, code, PlayerFile::Batting));
  }
  PitchingRecord Pitching(const std::string& team, const std::string& code) const {
    return ReadPitchingRecord(PlayerFileName(Season(), team, code, PlayerFile::Pitching));
  }
  TeamRecord Team(const std::string& team) const {
    return ReadTeamRecord(PlayerFileName(Season(), team, TeamFile::Team));
  }

  fs::path root;
  std::unique_ptr<Database> db;
};

inline HitterGameLine Hitter(const std::string& name, int16_t atBats, int16_t walks, int16_t hits, int16_t doubles,
                             int16_t homeRuns, int16_t rbi, int16_t runs) {
  HitterGameLine l;
  l.Name = name;
  l.LineupOrder = "1";
  l.Position = "3";
  l.AtBats = static_cast<int16_t>(atBats + walks);
  l.Walks = walks;
  l.Hits = hits;
  l.Doubles = doubles;
  l.HomeRuns = homeRuns;
  l.RunsBattedIn = rbi;
  l.Runs = runs;
  return l;
}

inline PitcherGameLine Pitcher(const std::string& name, int16_t order, const std::string& innings, int16_t runs) {
  PitcherGameLine l;
  l.Name = name;
  l.AppearanceOrder = order;
  l.InningsPitched = innings;
  l.Runs = runs;
  l.EarnedRuns = runs;
  l.Hits = static_cast<int16_t>(runs + 2);
  return l;
}

// The fixture game's line score and lines, as Set Team Stats and the team
// buttons leave them.
inline void EnterFixtureGame(BoardProgram& p) {
  p.BoardVisitorTeam = "TIGERS";
  p.BoardHomeTeam = "YANKEES";
  p.BoardVisitorRuns = 1;
  p.BoardHomeRuns = 2;
  p.WinningTeam = "YANKEES";
  p.LosingTeam = "TIGERS";
  p.lines.SetHitterGameLine("YANKEES", Hitter("DMATTNGL", 4, 1, 2, 1, 1, 2, 1));
  p.lines.SetHitterGameLine("YANKEES", Hitter("BWILLIAM", 3, 0, 0, 0, 0, 0, 1));
  p.lines.SetHitterGameLine("TIGERS", Hitter("DTRAMMEL", 4, 0, 1, 0, 1, 1, 1));
  PitcherGameLine key = Pitcher("JKEY", 1, "8", 3);
  key.Win = key.Starter = true;
  PitcherGameLine wetteland = Pitcher("JWETTELAND", 2, "1", 0);
  wetteland.Save = true;
  PitcherGameLine morris = Pitcher("JMORRIS", 1, "6.2", 5);
  morris.Loss = morris.Starter = true;
  p.lines.SetPitcherGameLine("YANKEES", key);
  p.lines.SetPitcherGameLine("YANKEES", wetteland);
  p.lines.SetPitcherGameLine("TIGERS", morris);
  p.lines.SetPitcherGameLine("TIGERS", Pitcher("MHENNEMA", 2, "1.1", 0));
}

inline LockDownEntry FixtureEntry() {
  LockDownEntry e;
  e.GameNumber = std::to_string(kGame);
  e.VisitorTeam = "TIGERS";
  e.HomeTeam = "YANKEES";
  e.VisitorInnings = {"0", "0", "0", "0", "1", "0", "0", "0", "0"};
  e.HomeInnings = {"1", "0", "0", "1", "0", "0", "0", "0", "0"};
  for (size_t i = 9; i < e.VisitorInnings.size(); ++i) e.VisitorInnings[i] = e.HomeInnings[i] = "0";
  // What the hitters' lines add up to.
  e.VisitorRuns = "1", e.VisitorHits = "1", e.VisitorErrors = "0";
  e.HomeRuns = "2", e.HomeHits = "2", e.HomeErrors = "0";
  e.Month = "April", e.DayNight = "Night", e.WindDirection = "Wind was blowing out to left";
  e.WindSpeed = "12", e.Temperature = "68";
  e.VisitorLeftOnBase = "7";
  e.VisitorDoublePlays = "1";
  e.HomeLeftOnBase = "5";
  e.HomeDoublePlays = "2";
  return e;
}

}  // namespace tvr::board::testing_support
