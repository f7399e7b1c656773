// The play-by-play soak: seeded games of several seasons told line by line
// with no display, each play checked by the play-by-play checker. It plays
// PBP_SOAK_GAMES games from game PBP_SOAK_FIRST on (scripts/pbp-soak runs a
// longer soak than scripts/test).

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/engine/game.h"
#include "game/loop/headless_game_test_support.h"
#include "game/loop/plate_appearance_loop.h"
#include "game/loop/play_by_play_checker_test_support.h"
#include "game/loop/startup.h"
#include "seasondata/demo_season.h"
#include "seasondata/scheduled_game.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::CheckerTotals;
using testing_support::PlayByPlayChecker;
using testing_support::PlayByPlayScreen;

constexpr int kDefaultGames = 240;
constexpr size_t kFaultsShown = 12;

// Every told game saves its backup of the last play, which a disk syncs:
// the soak's root lives in memory where the system has such a place.
fs::path SoakRoot() {
  std::error_code error;
  const fs::path shm = "/dev/shm";
  const fs::path base =
      fs::is_directory(shm, error) && ::access(shm.c_str(), W_OK) == 0 ? shm : fs::temp_directory_path();
  return base / ("tvr_pbp_soak_" + std::to_string(::getpid()));
}

// A whole number from the environment, or the default.
int FromEnvironment(const char* name, int byDefault) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::max(0, std::atoi(value)) : byDefault;
}

// Plays the prepared game told, checking every play; the faults found.
std::vector<std::string> PlayChecked(const fs::path& root, uint64_t seed, const std::string& label,
                                     CheckerTotals& totals) {
  testing_support::HeadlessGameOn<PlayByPlayScreen> told(root, seed);
  Game& g = told.g;
  LoopStep step = PrepareGame(g);
  g.state.AnnouncerSpeed = 500;
  g.state.ChartSpeed = 300;
  g.state.AnnouncerTextOn = true;
  g.state.TypewriterMode = false;
  PlayByPlayChecker checker(g, told.screen, label, totals);
  bool playing = false;
  for (int guard = 0; guard < 100000; ++guard) {
    if (step == LoopStep::ProgramEnds || step == LoopStep::GameOverInMenu || step == LoopStep::CloseRequested) break;
    if (step == LoopStep::AwaitDefenseDecision) {
      if (playing)
        checker.EndPlayAndStartNext();
      else
        checker.StartPlay();
      playing = true;
    }
    told.screen.resolvingPlateAppearance = step == LoopStep::ResolvePlateAppearance;
    step = RunLoopStep(g, step);
  }
  if (playing) checker.EndPlay();
  checker.EndGame();
  if (step != LoopStep::ProgramEnds) checker.faults.push_back(label + ": the game did not end");
  return checker.faults;
}

TEST(PlayByPlaySoak, EveryPlaySaysWritesAndCountsTheSame) {
  const fs::path root = SoakRoot();
  fs::remove_all(root);
  demo::DemoSeasonOptions options;
  options.seed = 11;
  options.years = {1995, 1971, 1964, 1956};
  demo::MakeDemoSeason(root, options);
  // Both leagues of four seasons: designated hitter or not, older rules.
  constexpr std::array<int, 6> kCodes = {1, 6, 10, 22, 2, 9};
  const int games = FromEnvironment("PBP_SOAK_GAMES", kDefaultGames);
  const int first = FromEnvironment("PBP_SOAK_FIRST", 0);
  CheckerTotals totals;
  std::vector<std::string> faults;
  for (int i = first; i < first + games; ++i) {
    const int code = kCodes[static_cast<size_t>(i) % kCodes.size()];
    const int number = 1 + (i / static_cast<int>(kCodes.size())) % 60;
    demo::PrepareScheduledGame(root, code, number, 2);
    const std::string label = "game " + std::to_string(i) + " (season " + std::to_string(code) + ", game " +
                              std::to_string(number) + ", seed " + std::to_string(7000 + i) + ")";
    for (std::string& fault : PlayChecked(root, 7000 + static_cast<uint64_t>(i), label, totals))
      faults.push_back(std::move(fault));
    testing_support::ClearGameParts(root);
  }
  fs::remove_all(root);
  std::printf(
      "play-by-play: %ld games, %ld plays, %ld lines; %ld errors charged, %ld fly-ball error checks, %ld home runs, "
      "%ld back-to-back remarks, %ld names and %ld codes checked, %ld substitutes; %zu faults\n",
      totals.games, totals.plays, totals.lines, totals.errorsCharged, totals.flyErrorChecks, totals.homeRuns,
      totals.backToBack, totals.namesChecked, totals.codesChecked, totals.substitutes, faults.size());
  // How many faults each check found: the check's name follows the inning.
  std::map<std::string, int> byCheck;
  for (const std::string& fault : faults) {
    const size_t inning = fault.find(" inning ");
    const size_t from = fault.find(", ", inning == std::string::npos ? 0 : inning);
    const size_t to = fault.find(':', from == std::string::npos ? 0 : from);
    byCheck[from == std::string::npos || to == std::string::npos ? "other" : fault.substr(from + 2, to - from - 2)]++;
  }
  for (const auto& [check, count] : byCheck) std::printf("  %s: %d\n", check.c_str(), count);
  for (size_t k = 0; k < faults.size() && k < kFaultsShown; ++k) ADD_FAILURE() << faults[k];
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults";
  // The soak saw what it checks.
  if (games >= kDefaultGames) {
    EXPECT_GT(totals.errorsCharged, 0);
    EXPECT_GT(totals.flyErrorChecks, 0);
    EXPECT_GT(totals.backToBack, 0);
    EXPECT_GT(totals.substitutes, 0);
  }
}

}  // namespace
}  // namespace tvr
