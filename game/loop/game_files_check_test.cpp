// Every card of both clubs is checked before the first play, the players who
// never come in as well: a damaged one stops the game at once, named, and
// nothing is written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "common/database.h"
#include "common/file_io.h"
#include "common/game_state_file.h"
#include "common/program_launcher.h"
#include "common/random_source.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/loop/startup.h"
#include "seasondata/demo_season.h"
#include "seasondata/scheduled_game.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Damages one card file in a fresh copy of a demo season and expects PrepareGame to throw a
// DataFileError that names the card and the fault. Each case edits the card's bytes in memory,
// writes them back and takes a snapshot, which must still match after the failed preparation. No
// loop step is run, so the error has to come from the preparation alone.
class NoLaunch : public ProgramLauncher {
 public:
  LaunchResult Launch(std::string_view) override {
    LaunchResult r;
    r.status = LaunchResult::Status::Skipped;
    return r;
  }
};

// Keyed by path relative to the root, with whole contents as values, so added, removed and altered
// files all show up in a comparison.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = ReadWholeFile(e.path());
  return files;
}

TEST(GameFilesCheck, ADamagedCardOfAnyPlayerStopsTheGameBeforeThePlay) {
  const fs::path base = fs::temp_directory_path() / ("tvr_game_files_check_" + std::to_string(::getpid()));
  fs::remove_all(base);
  const fs::path made = base / "made";
  demo::DemoSeasonOptions options;
  options.years = {1995};
  demo::MakeDemoSeason(made, options);
  demo::PrepareScheduledGame(made, 1, 1, 2);

  struct Case {
    const char* name;
    const char* extension;  // the last card of the home club's folder with it
    std::function<void(std::string&)> damage;
    const char* said;
  };
  // Result cells start at byte 66, 15 bytes apart and numbered from 1, so cell 21 is at 66 + 20 *
  // 15 = 366. Entry 3 of the walk column is at 180 + 3 * 15 = 225, with no 1 subtracted. Dropping
  // the last byte leaves a size that 432 no longer divides.
  const Case cases[] = {
      {"a control character in result cell 21", ".hit", [](std::string& b) { b[66 + 20 * 15] = '\x01'; },
       "result cell 21 holds"},
      {"rating level 0", ".hit", [](std::string& b) { b[630] = 0, b[631] = 0; },
       "the rating level (offset 630) holds 0, expected 1 to 5"},
      {"a control character in the walk column", ".PIT", [](std::string& b) { b[180 + 3 * 15] = '\x02'; },
       "entry 3 of the walk column holds"},
      {"one byte short", ".PIT", [](std::string& b) { b.pop_back(); }, "is not a whole number of 432-byte records"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path root = base / ("case" + std::to_string(++n));
    fs::copy(made, root, fs::copy_options::recursive);

    SeededRandom rng(5), wording(6);
    HeadlessScreen screen;
    NoLaunch launcher;
    Database db(root / "TVR.db");
    Game g(rng, wording, screen);
    g.dataRoot = root;
    g.database = &db;
    g.launcher = &launcher;
    // A separate state, loaded only to learn the home club's folder, because g is not prepared
    // until the card has been damaged.
    GameState state;
    LoadGameState(state, root);
    fs::path card;
    // Directory order is unspecified, so the greatest path is kept to pick the same card on every
    // run.
    for (const auto& e : fs::directory_iterator(root / "TVR95" / TrimBlanks(state.HomeTeamName)))
      if (e.path().extension() == c.extension && (card.empty() || e.path() > card)) card = e.path();
    ASSERT_FALSE(card.empty());
    std::string bytes = ReadWholeFile(card);
    c.damage(bytes);
    WriteFileWhole(card, bytes, false);
    const auto before = Snapshot(root);
    try {
      PrepareGame(g);
      ADD_FAILURE() << "the game was prepared";
    } catch (const DataFileError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(card.filename().string()), std::string::npos) << what;
      EXPECT_NE(what.find(c.said), std::string::npos) << what;
    }
    EXPECT_EQ(Snapshot(root), before);
  }
  fs::remove_all(base);
}

}  // namespace
}  // namespace tvr
