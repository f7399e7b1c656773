// GAME started on a season whose database lacks a table, is empty or is no
// database at all stops before the first play with a message naming the
// database, and every file of the data root stays as it was.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/database.h"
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

// Checks that a damaged database ends the start of a game with a DatabaseError and leaves the data
// root untouched. One demo season with a scheduled game is built once, and each case works on its
// own copy of it. The order within a case matters: damage the copy, take a snapshot, start the
// game, then compare a second snapshot with the first.
class NoLaunch : public ProgramLauncher {
 public:
  LaunchResult Launch(std::string_view) override {
    LaunchResult r;
    r.status = LaunchResult::Status::Skipped;
    return r;
  }
};

// Maps each file's path relative to the root to its full contents, so two snapshots differ when a
// file is added, removed or altered. An empty file still gets an entry.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    files[fs::relative(e.path(), root).string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

TEST(GameDatabase, ADamagedDatabaseStopsTheGameBeforeAnythingIsWritten) {
  const fs::path base = fs::temp_directory_path() / ("tvr_game_database_" + std::to_string(::getpid()));
  fs::remove_all(base);
  const fs::path made = base / "made";
  demo::DemoSeasonOptions options;
  options.years = {1995};
  demo::MakeDemoSeason(made, options);
  demo::PrepareScheduledGame(made, 1, 1, 2);

  auto dropTable = [](const char* table) {
    return [table](const fs::path& db) {
      // The connection is local and closes when the lambda returns, so the drop is finished before
      // the snapshot is taken.
      SQLite::Database raw(db.string(), SQLite::OPEN_READWRITE);
      raw.exec(std::string("DROP TABLE \"") + table + "\"");
    };
  };
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* said;
  };
  const std::vector<Case> cases = {
      {"hitting flip cards dropped", dropTable("FlipCardHitting"), "the table FlipCardHitting is missing"},
      {"ballpark cards dropped", dropTable("BallParkCards"), "the table BallParkCards is missing"},
      {"zero bytes", [](const fs::path& db) { std::ofstream(db, std::ios::trunc); }, "empty (0 bytes)"},
      {"not a database", [](const fs::path& db) { std::ofstream(db, std::ios::trunc) << "just some notes\n"; },
       "cannot be opened"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const fs::path root = base / ("case" + std::to_string(++n));
    fs::copy(made, root, fs::copy_options::recursive);
    // The damage comes before the snapshot, so it belongs to the expected state and only what the
    // game itself writes can show as a difference.
    c.damage(root / "TVR.db");
    const auto before = Snapshot(root);

    SeededRandom rng(5), wording(6);
    HeadlessScreen screen;
    NoLaunch launcher;
    // Constructed outside the try block: the error is expected from starting the game, not from
    // this line.
    Database db(root / "TVR.db");
    Game g(rng, wording, screen);
    g.dataRoot = root;
    g.database = &db;
    g.launcher = &launcher;
    try {
      StartGameProgram(g);
      ADD_FAILURE() << c.name << ": the game was played";
    } catch (const DatabaseError& e) {
      const std::string what = e.what();
      // The message must name the file as well as the fault described by the case.
      EXPECT_NE(what.find("TVR.db"), std::string::npos) << c.name << ": " << what;
      EXPECT_NE(what.find(c.said), std::string::npos) << c.name << ": " << what;
    }
    EXPECT_EQ(Snapshot(root), before) << c.name << ": a file was changed";
  }
  fs::remove_all(base);
}

}  // namespace
}  // namespace tvr
