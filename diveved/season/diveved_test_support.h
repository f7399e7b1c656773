#pragma once
// A demo data root for DIVEVED's tests (1995 and 2002), made once per test
// program; each test works on its own copy.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/formats/schedule_files.h"
#include "common/process/program_launcher_test_support.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/posting.h"
#include "diveved/season/diveved.h"
#include "diveved/season/season_choice.h"
#include "diveved/season/startup.h"
#include "gtest/gtest.h"
#include "seasondata/demo_season.h"

namespace tvr {

class DivevedSeason : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    demo_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                      ("tvr-diveved-demo-" + std::to_string(getpid())));
    std::filesystem::remove_all(*demo_);
    demo::DemoSeasonOptions options;
    options.seed = 5;
    options.years = {1995, 2002};
    demo::MakeDemoSeason(*demo_, options);
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*demo_);
    delete demo_;
  }

  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("tvr-diveved-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::copy(*demo_, root_, std::filesystem::copy_options::recursive);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // A DIVEVED start on the season `code`, as after choosing it in the list.
  Diveved& Start(int code) {
    d_ = std::make_unique<Diveved>(root_, view_, launcher_);
    d_->random = std::make_unique<SeededRandom>(17);
    EXPECT_TRUE(ChooseSeason(*d_, *SeasonListText(code)));
    return *d_;
  }
  // The next DIVEVED start of an automatic run, which reads everything again.
  // By default the game last launched was played and posted first, as GAME
  // and DERIZOZ leave it (the game over in the state file, its posted mark);
  // with `played` false its GAME never finished it.
  StartOutcome Restart(bool played = true) {
    if (played) FinishLaunchedGame();
    d_ = std::make_unique<Diveved>(root_, view_, launcher_);
    d_->random = std::make_unique<SeededRandom>(launcher_.launched.size());
    return StartDiveved(*d_);
  }
  // What GAME and DERIZOZ leave of a game of an automatic run that DIVEVED
  // readied and launched; without `posted`, what GAME alone leaves.
  void FinishLaunchedGame(bool posted = true) {
    if (launcher_.launched.empty() || launcher_.launched.back() != "GAME") return;
    GameState state;
    HandOverExtras extras;
    LoadDivevedState(state, extras, root_);
    if (state.GameOver == 1 || state.GameMode < 3 || state.GameMode > 5) return;
    state.GameOver = 1;
    SaveDivevedState(state, extras, root_);
    if (!posted) return;
    const int game = Series(state.LeagueSeasonCode).NextGameNumber - 1;
    Database db(root_ / "TVR.db");
    EnsurePostingTables(db);
    db.Execute("INSERT INTO PostedGames (seasonLeague, Game, PostedBy) VALUES (?, ?, 'DERIZOZ')",
               {int64_t{state.LeagueSeasonCode}, int64_t{game}});
  }
  AutoSeriesRecord Series(int code) {
    return ReadAutoSeries(ResolveCaseInsensitive(d_->SeasonFolderPath(), "AutoSeries"), code);
  }
  void SetNextGame(int code, int next) {
    AutoSeriesRecord r = Series(code);
    r.NextGameNumber = static_cast<int16_t>(next);
    WriteAutoSeries(ResolveCaseInsensitive(d_->SeasonFolderPath(), "AutoSeries"), code, r);
  }
  // The games of the season's schedule, by number from 1.
  std::vector<ScheduleRecord> Schedule(int code) { return ReadSchedule(*ScheduleFile(d_->SeasonFolderPath(), code)); }

  static inline std::filesystem::path* demo_ = nullptr;
  std::filesystem::path root_;
  QuietDivevedView view_;
  RecordingLauncher launcher_;
  std::unique_ptr<Diveved> d_;
};

}  // namespace tvr
