// GAME started on a damaged season stops before the first play with a
// message naming the damaged file, and every file of the data root stays as
// it was: a database that lacks a table, is empty or is no database at all,
// and a damaged card of any player, one who may never come in as well. A
// card the play can take as it stands is played.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/formats/damaged_file_test_support.h"
#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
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
  const auto after = Snapshot(root);
  std::vector<std::string> changed;
  for (const auto& [name, bytes] : after)
    if (auto was = before.find(name); was == before.end() || was->second != bytes) changed.push_back(name);
  for (const auto& [name, bytes] : before)
    if (!after.contains(name)) changed.push_back(name);
  EXPECT_TRUE(changed.empty()) << "changed: " << testing::PrintToString(changed);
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

// The card of `extension` that comes last in the home club's folder of
// `root`'s game, or every card of that kind there.
std::vector<fs::path> HomeCards(const fs::path& root, const char* extension, bool every) {
  GameState state;
  LoadGameState(state, root);
  std::vector<fs::path> cards;
  for (const auto& e : fs::directory_iterator(root / "TVR95" / TrimBlanks(state.HomeTeamName)))
    if (e.path().extension() == extension) cards.push_back(e.path());
  std::sort(cards.begin(), cards.end());
  if (!every && !cards.empty()) cards.erase(cards.begin(), cards.end() - 1);
  return cards;
}

void Damage(const fs::path& card, const std::function<void(std::string&)>& damage) {
  std::string bytes = ReadWholeFile(card);
  damage(bytes);
  WriteFileWhole(card, bytes, false);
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
      {"a line break in result cell 21", ".hit", [](std::string& b) { b[66 + 20 * 15 + 6] = '\n'; },
       "result cell 21 holds"},
      {"a double quote in result cell 36", ".hit", [](std::string& b) { b[66 + 35 * 15 + 1] = '"'; },
       "result cell 36 holds"},
      {"one byte short", ".PIT", [](std::string& b) { b.pop_back(); }, "is not a whole number of 432-byte records"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path root = base / ("case" + std::to_string(++n));
    fs::copy(made, root, fs::copy_options::recursive);
    const std::vector<fs::path> card = HomeCards(root, c.extension, false);
    ASSERT_EQ(card.size(), 1u);
    Damage(card[0], c.damage);
    ExpectStoppedBeforeThePlay(root, card[0].filename().string(), c.said);
  }
  fs::remove_all(base);
}

// The home club's folder of `root`'s game.
fs::path HomeFolder(const fs::path& root) {
  GameState state;
  LoadGameState(state, root);
  return root / "TVR95" / TrimBlanks(state.HomeTeamName);
}

void SetI16(std::string& b, size_t at, int16_t value) {
  b[at] = static_cast<char>(value & 0xff);
  b[at + 1] = static_cast<char>((value >> 8) & 0xff);
}

// What the files hold is played as it stands wherever a play can take it: a
// card's rating level outside 1 to 5 marks no cell, a wind direction outside
// the table tells no sentence and moves no ball, a time of day neither DAY nor
// NIGHT and a status a roster does not define are taken as they are, other
// texts are shown or read as they are. Every file of a kind of the home club
// is changed, so the game meets them.
TEST(DamagedSeason, WhatThePlayCanTakeAsItStandsIsPlayed) {
  const fs::path base = fs::temp_directory_path() / ("tvr_game_played_cards_" + std::to_string(::getpid()));
  const fs::path made = MadeSeason(base);
  const auto cards = [](const char* extension) {
    return [extension](const fs::path& root) { return HomeCards(root, extension, true); };
  };
  const auto weather = [](const fs::path& root) {
    return std::vector<fs::path>{ResolveCaseInsensitive(HomeFolder(root), "WEATHER.WST")};
  };
  const auto roster = [](const fs::path& root) {
    return std::vector<fs::path>{
        PlayerFileName(root / "TVR95", HomeFolder(root).filename().string(), TeamFile::Roster)};
  };
  // 1995 AL's weather is record 1 of the file.
  struct Case {
    const char* name;
    std::function<std::vector<fs::path>(const fs::path&)> files;
    std::function<void(std::string&)> change;
  };
  const Case cases[] = {
      {"rating level 0 of every hitter card", cards(".hit"), [](std::string& b) { SetI16(b, 630, 0); }},
      {"rating level 6 of every hitter card", cards(".hit"), [](std::string& b) { SetI16(b, 630, 6); }},
      // Cell 21 begins " 41-": the "-" of its prefix.
      {"a control character in the prefix of every hitter's result cell 21", cards(".hit"),
       [](std::string& b) { b[66 + 20 * 15 + 3] = '\x01'; }},
      {"a control character in every hitter card's name", cards(".hit"), [](std::string& b) { b[1] = '\x1b'; }},
      {"a control character in every pitcher's walk column", cards(".PIT"),
       [](std::string& b) { b[180 + 3 * 15] = '\x02'; }},
      {"a control character in every pitcher card's name", cards(".PIT"), [](std::string& b) { b[2] = '\x7f'; }},
      {"wind direction 9 at a speed of 20", weather, [](std::string& b) { SetI16(b, 54, 9), SetI16(b, 67, 20); }},
      {"a time of day of DUSK", weather, [](std::string& b) { b.replace(58, 5, "DUSK "); }},
      {"batter status 5 of every hitter", roster,
       [](std::string& b) {
         const int hitters = static_cast<unsigned char>(b[99 * 105 + 58]);
         for (int k = 0; k < hitters; ++k) SetI16(b, static_cast<size_t>(k) * 105, 5);
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path root = base / ("case" + std::to_string(++n));
    fs::copy(made, root, fs::copy_options::recursive);
    for (const fs::path& file : c.files(root)) Damage(file, c.change);
    testing_support::HeadlessGame game(root, 5);
    try {
      StartGameProgram(game.g);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the game stopped: " << e.what();
      continue;
    }
    EXPECT_EQ(game.g.state.GameOver, 1);
  }
  fs::remove_all(base);
}

}  // namespace
}  // namespace tvr
