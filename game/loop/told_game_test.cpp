// A game told on the screen (typewriter off, every line written) and the same
// game quick-played end alike: the announcer's wording draws only from the
// wording stream, so the dice of the game are the same.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/formats/game_state_file.h"
#include "common/process/program_launcher.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/loop/plate_appearance_loop.h"
#include "game/loop/startup.h"
#include "seasondata/demo_season.h"
#include "seasondata/scheduled_game.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

class NoLaunch : public ProgramLauncher {
 public:
  LaunchResult Launch(std::string_view) override {
    LaunchResult r;
    r.status = LaunchResult::Status::Skipped;
    return r;
  }
};

class CountingScreen : public HeadlessScreen {
 public:
  void WriteAnnouncerLine(std::string_view) override { ++lines; }
  int lines = 0;
};

struct Played {
  GameState saved;
  int lines = 0;
};

Played PlayGame(const fs::path& root, uint64_t seed, bool told) {
  SeededRandom rng(seed), wording(seed + 1);
  CountingScreen screen;
  NoLaunch launcher;
  Database db(root / "TVR.db");
  Game g(rng, wording, screen);
  g.dataRoot = root;
  g.database = &db;
  g.launcher = &launcher;
  LoopStep step = PrepareGame(g);
  if (told) {
    g.state.AnnouncerSpeed = 500;
    g.state.ChartSpeed = 300;
    g.state.AnnouncerTextOn = true;
    g.state.TypewriterMode = false;
  }
  for (int guard = 0; guard < 100000; ++guard) {
    if (step == LoopStep::ProgramEnds || step == LoopStep::GameOverInMenu || step == LoopStep::CloseRequested) break;
    step = RunLoopStep(g, step);
  }
  Played out;
  LoadGameState(out.saved, root);
  out.lines = screen.lines;
  return out;
}

// Values that only the telling writes: the display settings, the last roll
// of the wording, the fielder and batter a line named, and the last error
// rating read (a told play reads the rating of the fielder it names).
const std::set<std::string> kTellingOnly = {"AnnouncerSpeed",          "AnnouncerTextOn",   "PhraseRollValue",
                                            "FielderPosition",         "FielderName",       "CurrentBatterName",
                                            "CurrentBatterNameLength", "FielderErrorRating"};

TEST(ToldGame, EndsAsTheSameGameQuickPlayed) {
  const fs::path base = fs::temp_directory_path() / ("tvr_told_game_" + std::to_string(::getpid()));
  fs::remove_all(base);
  const fs::path quickRoot = base / "quick", toldRoot = base / "told";
  for (const fs::path& root : {quickRoot, toldRoot}) {
    demo::DemoSeasonOptions options;
    options.seed = 11;
    options.years = {1969};
    demo::MakeDemoSeason(root, options);
    demo::PrepareScheduledGame(root, 11, 1, 2);
  }
  const Played quick = PlayGame(quickRoot, 77, false);
  const Played told = PlayGame(toldRoot, 77, true);
  EXPECT_EQ(quick.lines, 0);
  EXPECT_GT(told.lines, 100);
  ASSERT_EQ(told.saved.GameOver, 1);

  std::vector<std::string> differences;
  state_file_detail::ForEachValue(GameStateItems(), [&](const StateItem& item, int row, int col) {
    if (item.at == nullptr || kTellingOnly.count(item.name) != 0) return;
    const std::string a = state_file_detail::FormatValue(item, quick.saved, row, col);
    const std::string b = state_file_detail::FormatValue(item, told.saved, row, col);
    // A force's notation ("FC 6U" or "FC 6-4") is the wording's choice.
    const std::string_view name = item.name;
    const bool scoreSheet = name == "VisitorScoreSheet" || name == "HomeScoreSheet";
    if (scoreSheet && a.rfind("\"FC ", 0) == 0 && b.rfind("\"FC ", 0) == 0) return;
    if (a != b) differences.push_back(state_file_detail::ValueLabel(item, row, col) + ": " + a + " / " + b);
  });
  std::string all;
  for (const std::string& d : differences) all += "\n  " + d;
  EXPECT_TRUE(differences.empty()) << all;
  fs::remove_all(base);
}

}  // namespace
}  // namespace tvr
