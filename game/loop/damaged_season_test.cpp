// GAME started on a damaged season stops before the first play with a
// message naming the damaged file, and every file of the data root stays as
// it was: a database that lacks a table, is empty or is no database at all,
// and a damaged card of any player, one who may never come in as well.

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

#include "common/formats/damaged_file_test_support.h"
#include "common/formats/game_state_file.h"
#include "common/storage/file_io.h"
#include "game/loop/headless_game_test_support.h"
#include "game/loop/startup.h"
#include "seasondata/demo_season.h"
#include "seasondata/scheduled_game.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || testing_support::IsLogIndex(e.path())) continue;
    std::ifstream in(e.path(), std::ios::binary);
    files[e.path().lexically_relative(root).string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The demo season with game 1 of 1995 AL ready, in `base`/made.
fs::path MadeSeason(const fs::path& base) {
  fs::remove_all(base);
  const fs::path made = base / "made";
  demo::DemoSeasonOptions options;
  options.years = {1995};
  demo::MakeDemoSeason(made, options);
  demo::PrepareScheduledGame(made, 1, 1, 2);
  return made;
}

// Starts the game on `root`, damaged by the caller, and expects it stopped
// before the first play with a message naming `named` and saying `said`.
void ExpectStoppedBeforeThePlay(const fs::path& root, const std::string& named, const std::string& said) {
  const auto before = Snapshot(root);
  testing_support::HeadlessGame game(root, 5);
  try {
    StartGameProgram(game.g);
    ADD_FAILURE() << "the game was played";
  } catch (const DataFileError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find(named), std::string::npos) << what;
    EXPECT_NE(what.find(said), std::string::npos) << what;
  }
  EXPECT_EQ(Snapshot(root), before) << "a file was changed";
}

TEST(DamagedSeason, ADamagedDatabaseStopsTheGameBeforeAnythingIsWritten) {
  const fs::path base = fs::temp_directory_path() / ("tvr_game_database_" + std::to_string(::getpid()));
  const fs::path made = MadeSeason(base);

  auto dropTable = [](const char* table) {
    return [table](const fs::path& db) {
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
    SCOPED_TRACE(c.name);
    const fs::path root = base / ("case" + std::to_string(++n));
    fs::copy(made, root, fs::copy_options::recursive);
    c.damage(root / "TVR.db");
    ExpectStoppedBeforeThePlay(root, "TVR.db", c.said);
  }
  fs::remove_all(base);
}

TEST(DamagedSeason, ADamagedCardOfAnyPlayerStopsTheGameBeforeThePlay) {
  const fs::path base = fs::temp_directory_path() / ("tvr_game_cards_" + std::to_string(::getpid()));
  const fs::path made = MadeSeason(base);
  struct Case {
    const char* name;
    const char* extension;  // the last card of the home club's folder with it
    std::function<void(std::string&)> damage;
    const char* said;
  };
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
    GameState state;
    LoadGameState(state, root);
    fs::path card;
    for (const auto& e : fs::directory_iterator(root / "TVR95" / TrimBlanks(state.HomeTeamName)))
      if (e.path().extension() == c.extension && (card.empty() || e.path() > card)) card = e.path();
    ASSERT_FALSE(card.empty());
    std::string bytes = ReadWholeFile(card);
    c.damage(bytes);
    WriteFileWhole(card, bytes, false);
    ExpectStoppedBeforeThePlay(root, card.filename().string(), c.said);
  }
  fs::remove_all(base);
}

}  // namespace
}  // namespace tvr
