// Quick games per second, played in process on the demo season (the state
// files, statistics files and database are the real ones; no display).
//
//   quick-game-benchmark [google benchmark flags]

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "common/database.h"
#include "common/file_unit.h"
#include "common/game_state_file.h"
#include "common/program_launcher.h"
#include "common/random_source.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/engine/take_back.h"
#include "game/loop/startup.h"
#include "seasondata/demo_season.h"
#include "seasondata/scheduled_game.h"

namespace {

namespace fs = std::filesystem;

class NoLauncher : public tvr::ProgramLauncher {
 public:
  tvr::LaunchResult Launch(std::string_view) override {
    tvr::LaunchResult r;
    r.status = tvr::LaunchResult::Status::Skipped;
    return r;
  }
};

const fs::path& DemoRoot() {
  static const fs::path root = [] {
    fs::path r = fs::temp_directory_path() / ("tvr_quick_game_benchmark_" + std::to_string(::getpid()));
    fs::remove_all(r);
    tvr::demo::DemoSeasonOptions options;
    options.years = {1995};
    tvr::demo::MakeDemoSeason(r, options);
    return r;
  }();
  return root;
}

// One whole quick game: prepare it as DIVEVED would, play it, and clear its
// game parts again so that every iteration starts alike. With `unit` the
// game's files are held in a file unit and committed at its end, as GAME
// does; without it every change is written through at once.
void PlayQuickGames(benchmark::State& st, bool unit) {
  const fs::path& root = DemoRoot();
  uint64_t seed = 1;
  int game = 0;
  for (auto _ : st) {
    st.PauseTiming();
    tvr::demo::PrepareScheduledGame(root, 1, 1 + (game++ % 60), 2);
    st.ResumeTiming();
    tvr::SeededRandom rng(seed), wording(seed + 7);
    ++seed;
    tvr::HeadlessScreen screen;
    NoLauncher launcher;
    tvr::Database db(root / "TVR.db");
    tvr::Game g(rng, wording, screen);
    g.dataRoot = root;
    g.database = &db;
    g.launcher = &launcher;
    {
      std::optional<tvr::FileUnit> files;
      if (unit) files.emplace(&db);
      benchmark::DoNotOptimize(tvr::StartGameProgram(g));
      tvr::CommitOpenFileUnit();
    }
    st.PauseTiming();
    tvr::DeleteCurrentGameStats(g);
    st.ResumeTiming();
  }
  st.counters["games_per_second"] =
      benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}
void BM_QuickGameInProcess(benchmark::State& st) { PlayQuickGames(st, true); }
void BM_QuickGameInProcessWriteThrough(benchmark::State& st) { PlayQuickGames(st, false); }
BENCHMARK(BM_QuickGameInProcess)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_QuickGameInProcessWriteThrough)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
