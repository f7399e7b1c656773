// Quick games per second, played in process on the demo season (the state
// files, statistics files and database are the real ones; no display).
//
//   quick-game-benchmark [google benchmark flags]
//   QUICK_GAME_ITERATIONS=20 quick-game-benchmark   (exactly 20 games a benchmark)

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "common/formats/game_state_file.h"
#include "common/process/program_launcher.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/storage/file_unit.h"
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

// The demo season the games are played on, made at the first game and
// removed when the program ends.
fs::path DemoRootPath() {
  return fs::temp_directory_path() / ("tvr_quick_game_benchmark_" + std::to_string(::getpid()));
}

const fs::path& DemoRoot() {
  static const fs::path root = [] {
    fs::path r = DemoRootPath();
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
      const tvr::FileUnitScope files(&db, unit);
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

}  // namespace

// QUICK_GAME_ITERATIONS=N plays exactly N games in one run of each
// benchmark (the same games every time, for an instruction count under
// callgrind); without it each benchmark runs five times for at least a
// second and reports the median.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const char* fixed = std::getenv("QUICK_GAME_ITERATIONS");
  const long games = fixed != nullptr ? std::strtol(fixed, nullptr, 10) : 0;
  if (fixed != nullptr && games < 1) {
    std::fprintf(stderr, "quick-game-benchmark: QUICK_GAME_ITERATIONS must be a whole number of games, 1 or more\n");
    return 1;
  }
  const std::pair<const char*, void (*)(benchmark::State&)> benchmarks[] = {
      {"BM_QuickGameInProcess", BM_QuickGameInProcess},
      {"BM_QuickGameInProcessWriteThrough", BM_QuickGameInProcessWriteThrough}};
  for (const auto& [name, run] : benchmarks) {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond);
    if (games > 0)
      b->Iterations(games);
    else
      b->MinTime(1.0)->Repetitions(5)->DisplayAggregatesOnly();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(DemoRootPath(), ec);
  return 0;
}
