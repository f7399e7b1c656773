/*
 * Builds a small season in a temporary folder and gives tests the means to change it and read it
 * back. SetUp calls MakeSeason, which writes the season files, the two clubs and the database and
 * then saves the hand-over from the state member. A test may alter state and save it again, then
 * takes a program from Program and the settings from Posting for the call under test. The reading
 * helpers go to the disk or the database on each call, so they show what was really stored.
 * MakeSeason may be called again within a test to start over.
 */
#pragma once
// A finished game as GAME leaves it for DERIZOZ, on disk: a data root with
// activeDir, the 1995 AL season folder (its automatic-series record and
// schedule), two clubs with rosters and statistics files whose game lines
// hold the game, their Teams rows, and the game-state file of the hand-over.
//
// The game: TIGERS 3 at YANKEES 5, the home side not batting in the ninth.
//   TIGERS   JMORRIS 7 innings, 5 runs; MHENNEMA 1 inning.
//   YANKEES  JKEY 8 innings, 3 runs; JWETTELAND 1 inning, entered 5-3 with
//            the bases empty. SSTARTER did not pitch.
// So JKEY wins, JMORRIS loses and JWETTELAND saves.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/formats/weather_record.h"
#include "common/storage/database.h"
#include "common/storage/posting.h"
#include "statistics/posting/post_game.h"
#include "statistics/posting/stats_program.h"

namespace tvr::stats::testing_support {

namespace fs = std::filesystem;

inline constexpr int16_t kFixtureCode = 1;  // 1995 AL
// One less than the NextGameNumber that MakeSeason writes, since the record already points at the
// following game.
inline constexpr int16_t kFixtureGame = 5;
inline constexpr int16_t kFixtureMonth = 4;

// Players are kept as a list and not a map, because their order here becomes the roster order and
// so the order of the posted rows.
struct ClubFiles {
  std::string team;
  std::vector<std::pair<std::string, BattingRecord>> hitters;
  std::vector<std::pair<std::string, PitchingRecord>> pitchers;
  TeamRecord record;
};

// Builds a batting record from the few figures the tests depend on. Runs scored in the game are
// set equal to its home runs, and fields not named here keep the record's defaults.
inline BattingRecord Hitter(int16_t gameAb, int16_t gameSingles, int16_t gameHr, int16_t gameWalks, int16_t seasonAb,
                            int16_t seasonHr, int16_t streak) {
  BattingRecord b;
  b.GameAtBats = gameAb;
  b.GameSingles = gameSingles;
  b.GameHomeRuns = gameHr;
  b.GameWalks = gameWalks;
  b.GameRunsScored = gameHr;
  b.SeasonAtBats = seasonAb;
  b.SeasonHomeRuns = seasonHr;
  b.CurrentHitStreak = streak;
  b.LongestHitStreak = 4;
  return b;
}

// The runs of the game are stored both as allowed and as earned, so records built here cannot show
// a mix-up of the two. The season's runs keep their default.
inline PitchingRecord Pitcher(float gameIp, int16_t gameRuns, float seasonIp, int16_t wins, int16_t losses,
                              int16_t saves, int16_t rested) {
  PitchingRecord r;
  r.GameInningsPitched = gameIp;
  r.GameRunsAllowed = gameRuns;
  r.GameEarnedRuns = gameRuns;
  r.SeasonInningsPitched = seasonIp;
  r.SeasonWins = wins;
  r.SeasonLosses = losses;
  r.SeasonSaves = saves;
  r.GamesRested = rested;
  return r;
}

// The members are public so that code outside the class, such as the spoil steps of the refusal
// cases, can use them through a reference.
class FinishedGameFixture : public ::testing::Test {
 public:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the suite and test names keep tests that run at the same time out of each
    // other's folders.
    root = fs::temp_directory_path() /
           ("tvr_post_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    MakeSeason();
  }
  void TearDown() override {
    // The connection is closed before its database file is deleted.
    db.reset();
    fs::remove_all(root);
  }

  // Throws away the whole data root and builds it anew. A test that loops over cases calls it per
  // case; pointers to the old database, such as one in an earlier PostingSetup, are dead
  // afterwards.
  void MakeSeason() {
    db.reset();
    fs::remove_all(root);
    fs::create_directories(season());
    db = std::make_unique<Database>(root / "TVR.db", Database::OpenMode::CreateIfMissing);

    AutoSeriesRecord series;
    series.NextGameNumber = kFixtureGame + 1;
    WriteAutoSeries(AutoSeriesFile(season()), kFixtureCode, series);
    // Ten games, so number 11 is already past the end. The list counts from 0, which puts game 5
    // at index 4.
    std::vector<ScheduleRecord> games(10, ScheduleRecord{1, 2, 5, 1});
    games[kFixtureGame - 1].MonthNumber = kFixtureMonth;
    WriteSchedule(season() / "95al.sch", games);

    // LWHITAKR has an empty game line and a streak of 3, the case of a rostered hitter who did not
    // bat. CFIELDER has a hitless at bat and a walk, the case that ends a streak.
    ClubFiles tigers{
        "TIGERS",
        {{"DTRAMMEL", Hitter(4, 1, 1, 0, 100, 10, 2)},
         {"LWHITAKR", Hitter(0, 0, 0, 0, 90, 3, 3)},
         {"CFIELDER", Hitter(1, 0, 0, 1, 80, 12, 5)}},
        {{"JMORRIS", Pitcher(7.0f, 5, 5.67f, 3, 3, 0, 4)}, {"MHENNEMA", Pitcher(1.0f, 0, .33f, 1, 0, 2, 1)}},
        {}};
    // Two wins and two losses agree with four games played, so the next result belongs in slot 5.
    tigers.record.Wins = 2;
    tigers.record.Losses = 2;
    tigers.record.GamesPlayed = 4;
    tigers.record.GameDoublePlays = 1;
    tigers.record.GameLeftOnBase = 6;
    // SSTARTER has an empty game line and 3 games of rest, the case of a pitcher who only rests.
    ClubFiles yankees{"YANKEES",
                      {{"DMATTNGL", Hitter(4, 1, 2, 0, 110, 15, 1)},
                       {"BWILLIAM", Hitter(3, 1, 0, 1, 70, 0, 0)},
                       {"POWEILL", Hitter(4, 0, 0, 0, 60, 1, 2)}},
                      {{"JKEY", Pitcher(8.0f, 3, 10.67f, 4, 2, 0, 5)},
                       {"JWETTELAND", Pitcher(1.0f, 0, 3.0f, 0, 1, 7, 1)},
                       {"SSTARTER", Pitcher(0, 0, 6.0f, 1, 1, 0, 3)}},
                      {}};
    yankees.record.Wins = 3;
    yankees.record.Losses = 1;
    yankees.record.GamesPlayed = 4;
    yankees.record.GameLeftOnBase = 5;
    yankees.record.SeasonLeftOnBase = 20;
    // Entered 5-3 with the bases empty.
    yankees.pitchers[1].second.EntryVisitorRuns = 3;
    yankees.pitchers[1].second.EntryHomeRuns = 5;
    AddClub(tigers);
    AddClub(yankees);
    // The home club's weather of the game, for the box score heading.
    WeatherRecord weather;
    weather.ParkName = "YANKEE STADIUM";
    weather.TimeOfDay = "DAY";
    weather.Temperature = 70;
    WriteWeatherRecord(WeatherFilePath(season(), "YANKEES"), kFixtureCode, weather);

    // Starts from a blank state, so changes a test made to this member do not outlive a rebuild.
    state = GameState{};
    state.LeagueSeasonCode = kFixtureCode;
    state.SeasonFolder = "TVR95/";
    state.VisitorTeamName = "TIGERS";
    state.HomeTeamName = "YANKEES";
    state.GameMode = 3;
    state.GameOver = 1;
    state.InningValue = 8.5f;
    state.TeamRuns = {3, 5};
    // The line scores agree with TeamRuns: 2 + 1 = 3 for the visitors and 3 + 2 = 5 for the home
    // side.
    state.VisitorLineScore[1] = 2;
    state.VisitorLineScore[4] = 1;
    state.HomeLineScore[3] = 3;
    state.HomeLineScore[6] = 2;
    // Entries count from 1 and the first is the starter, so the count is also the index of the
    // last entry.
    state.VisitorPitchersUsed[1] = "JMORRIS";
    state.VisitorPitchersUsed[2] = "MHENNEMA";
    state.VisitorPitchersUsedCount = 2;
    state.HomePitchersUsed[1] = "JKEY";
    state.HomePitchersUsed[2] = "JWETTELAND";
    state.HomePitchersUsedCount = 2;
    // DMATTNGL is listed twice to show that a player still gets one game played. LWHITAKR and
    // SSTARTER are missing because they did not play.
    const char* used[] = {"DTRAMMEL", "CFIELDER", "DMATTNGL", "BWILLIAM",   "POWEILL",
                          "JMORRIS",  "JKEY",     "MHENNEMA", "JWETTELAND", "DMATTNGL"};
    // The count goes up before it is used as the index, so the first code lands in slot 1 and slot
    // 0 stays blank.
    for (const char* code : used) state.GamePlayersUsed[++state.GamePlayersUsedCount] = code;
    SaveHandOff();
  }

  // Writes one club completely: the folder first, as the files go into it, then a statistics file
  // per player, the roster in the same order, the team record and the Teams row. Tests also use it
  // to add clubs beyond the first two.
  void AddClub(const ClubFiles& club) {
    fs::create_directories(season() / club.team);
    Roster roster;
    for (const auto& [code, record] : club.hitters) {
      RosterRecord r;
      r.BatterCode = code;
      roster.Hitters.push_back(r);
      WriteBattingRecord(PlayerFileName(season(), club.team, code, PlayerFile::Batting), record, true);
    }
    for (const auto& [code, record] : club.pitchers) {
      RosterRecord r;
      r.PitcherCode = code;
      roster.Pitchers.push_back(r);
      WritePitchingRecord(PlayerFileName(season(), club.team, code, PlayerFile::Pitching), record, true);
    }
    WriteRoster(PlayerFileName(season(), club.team, TeamFile::Roster), roster);
    WriteTeamRecord(PlayerFileName(season(), club.team, TeamFile::Team), club.record, true);
    db->Execute("INSERT INTO Teams (LeagueID, Team, RunsScored, ERA) VALUES (?, ?, 0, 0)",
                {int64_t{kFixtureCode}, club.team});
  }

  // Must be called after a change to state and before Program, which reads only the saved file.
  void SaveHandOff() { SaveGameState(state, root); }

  // DERIZOZ as it starts: the hand-over read once.
  StatsProgram Program() const {
    StatsProgram p;
    p.dataRoot = root;
    ReadGameHandOff(p);
    return p;
  }

  // The setup borrows the database pointer and does not own it, so it has to be taken again once
  // db is replaced. The export folder lies outside the season folder and therefore stays out of
  // SeasonFiles.
  PostingSetup Posting() {
    PostingSetup setup;
    setup.database = db.get();
    setup.exportRoot = root / "export";
    return setup;
  }

  fs::path season() const { return root / "TVR95"; }
  // Reads the file anew on each call, so changes that exist only in a SeasonFileSet do not show
  // here.
  BattingRecord Batting(const std::string& team, const std::string& code) const {
    return ReadBattingRecord(PlayerFileName(season(), team, code, PlayerFile::Batting));
  }
  PitchingRecord Pitching(const std::string& team, const std::string& code) const {
    return ReadPitchingRecord(PlayerFileName(season(), team, code, PlayerFile::Pitching));
  }
  TeamRecord Team(const std::string& team) const {
    return ReadTeamRecord(PlayerFileName(season(), team, TeamFile::Team));
  }
  // Rows of `table`; none when a refused start never made it.
  int64_t Count(const std::string& table) {
    if (!db->HasTable(table)) return 0;
    return db->QueryFirst("SELECT count(*) AS n FROM \"" + table + "\"")->Int("n");
  }

  // Every file of the two clubs' folders, by name, for whole-season comparisons.
  std::map<std::string, std::string> SeasonFiles() const {
    std::map<std::string, std::string> out;
    // The walk starts at the season folder, so files directly in it, such as the schedule, are
    // compared too. Files in a staging folder are skipped because they belong to the posting's own
    // work and not to the season.
    for (const auto& e : fs::recursive_directory_iterator(season()))
      if (e.is_regular_file() && e.path().parent_path().filename() != kPostingStagingFolder)
        out[e.path().lexically_relative(season()).string()] = ReadWholeFile(e.path());
    return out;
  }

  fs::path root;
  // Held by pointer so that it can be closed and reopened, as a rebuild and the crash test both
  // need.
  std::unique_ptr<Database> db;
  // The hand-over as it was last built or changed; it takes effect only through SaveHandOff.
  GameState state;
};

}  // namespace tvr::stats::testing_support
