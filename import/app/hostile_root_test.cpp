// Data roots from someone else (a shared season, a copied folder, an export
// tree), each with something planted in it, tried through the programs as a
// person runs them: GAME, DERIZOZ and DIVEVED as built, TVRImport's import
// in process (its window would wait for a click). For every case no file of
// the sentinel folders beside the root changes, a refusal names the file,
// row or object it refuses, and the root still posts its next game (once the
// user has removed what a refusal named).

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
#include "common/process/run_program_test_support.h"
#include "common/storage/database.h"
#include "common/storage/posting.h"
#include "common/storage/sentinel_test_support.h"
#include "common/storage/stopped_games.h"
#include "import/statistics_import.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::SentinelFolder;

// What a case starts from: game 1 of 1995 AL readied for GAME, or that game
// played and posted (the export made).
enum class Start { GameReady, GamePosted };

// What runs on the planted root.
enum class Step { Game, Derizoz, Diveved, Import };

// The folders a case may plant links into: the root, a sentinel beside it,
// and one on another file system when there is one.
struct Planting {
  fs::path root;
  SentinelFolder& sentinel;
  SentinelFolder* elsewhere;  // on another file system, or null

  fs::path Season() const { return root / "TVR95"; }
  fs::path Club(const char* club) const { return Season() / club; }
  // A link at `at` to `to`, what stands at `at` removed first.
  void Link(const fs::path& to, const fs::path& at) const {
    fs::remove_all(at);
    fs::create_directories(at.parent_path());
    fs::create_symlink(to, at);
  }
  void Sql(const std::string& sql) const { SQLite::Database(root / "TVR.db", SQLite::OPEN_READWRITE).exec(sql); }
  // A file or folder of the root moved to the sentinel, a link left in its
  // place; and put back as the user would once told.
  void MoveOut(const fs::path& entry) const {
    fs::copy(entry, sentinel / entry.filename().string(), fs::copy_options::recursive);
    Link(sentinel / entry.filename().string(), entry);
  }
  void MoveBack(const fs::path& entry) const {
    fs::remove(entry);
    fs::copy(sentinel / entry.filename().string(), entry, fs::copy_options::recursive);
  }
};

struct Case {
  const char* what;
  Start start;
  std::function<void(Planting&)> plant;
  std::vector<Step> run;
  // What the refusal says (the file, row or object it names); null when the
  // programs go through without refusing anything.
  std::vector<std::string> said;
  // What the user does once told; null when nothing is needed.
  std::function<void(Planting&)> repair = {};
  // More to check after the run.
  std::function<void(Planting&)> check = {};
};

int64_t PostedGames(const fs::path& root) {
  SQLite::Database db(root / "TVR.db", SQLite::OPEN_READONLY);
  if (!db.tableExists("PostedGames")) return 0;
  return db.execAndGet("SELECT COUNT(*) FROM PostedGames").getInt64();
}

int64_t HitterRows(const fs::path& root) {
  return SQLite::Database(root / "TVR.db", SQLite::OPEN_READONLY)
      .execAndGet("SELECT COUNT(*) FROM HitterStats")
      .getInt64();
}

// The process id the kernel handed out last: the next ones follow it.
pid_t LastProcessId() {
  std::ifstream in("/proc/sys/kernel/ns_last_pid");
  pid_t pid = 0;
  if (in >> pid) return pid;
  return ::getpid();
}

// The export's names of a club's season files (stem and lower-case extension).
std::vector<std::string> ExportNamesOf(const fs::path& club) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(club)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if (ext == ".BST" || ext == ".PST" || ext == ".TST")
      names.push_back(entry.path().stem().string() + ToLowerAscii(ext));
  }
  return names;
}

// Plants a link, a second name of a sentinel file or a pipe, in turn, for
// every file of the game's two clubs under the staging name that the next
// posting writes (where the version the last posting replaced is kept), or,
// with `listed`, under the other one, named by a list such as an older build
// left behind: entries whose files' contents the database does not keep.
void PlantStaged(Planting& p, bool listed) {
  int n = 0;
  std::string rows;
  for (const char* club : {"ATHLETICS", "INDIANS"})
    for (const auto& entry : fs::directory_iterator(p.Club(club))) {
      if (!entry.is_regular_file()) continue;
      const std::string name = entry.path().filename().string();
      const fs::path staging = p.Club(club) / ".posting";
      const bool nextWritesSecond = fs::exists(fs::symlink_status(staging / (name + ".posting2")));
      const char* ending = listed == nextWritesSecond ? ".posting" : ".posting2";
      const fs::path staged = staging / (name + ending);
      fs::remove(staged);
      switch (n++ % 3) {
        case 0:
          fs::create_symlink(p.sentinel / "victim", staged);
          break;
        case 1:
          fs::create_hard_link(p.sentinel / "secret", staged);
          break;
        default:
          ::mkfifo(staged.c_str(), 0600);
      }
      const std::string folder = "TVR95/" + std::string(club) + "/";
      rows += std::string(rows.empty() ? "" : ", ") + "('" + folder + ".posting/" + name + ending + "', '" + folder +
              name + "')";
    }
  if (listed) p.Sql("DELETE FROM UnflushedFiles; INSERT INTO PendingFileMoves (Staged, Target) VALUES " + rows);
}

class HostileRoot : public ::testing::Test {
 protected:
  static fs::path Work() {
    return fs::canonical(fs::temp_directory_path()) / ("tvr_hostile_" + std::to_string(::getpid()));
  }
  static fs::path Base(Start start) { return Work() / (start == Start::GameReady ? "ready" : "posted"); }

  // Made once: a demo root with game 1 of 1995 AL readied, cut down to what
  // the three programs of the cycle read for it; and the same root with the
  // game played and posted.
  static void SetUpTestSuite() {
    fs::remove_all(Work());
    fs::create_directories(Work());
    const fs::path full = Work() / "full";
    const fs::path log = Work() / "make.log";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{full.string()},
          std::vector<std::string>{full.string(), "--ready-game", "1", "1", "3"}}) {
      const RunResult made = RunProgram(MAKE_DEMO_SEASON_EXECUTABLE, args, {}, log);
      ASSERT_TRUE(made.exited && made.code == 0) << made.output;
    }
    const fs::path ready = Base(Start::GameReady);
    fs::create_directories(ready);
    for (const char* kept : {"TVR95", "TVR.db", "activeDir", "PlaySpeed"})
      fs::copy(full / kept, ready / kept, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::remove_all(full);
    const fs::path posted = Base(Start::GamePosted);
    fs::copy(ready, posted, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    for (const char* program : {GAME_EXECUTABLE, DERIZOZ_EXECUTABLE}) {
      const RunResult run = RunProgram(program, {}, Environment(posted), log);
      ASSERT_TRUE(run.exited && run.code == 0) << program << ": " << run.output;
    }
    ASSERT_EQ(PostedGames(posted), 1);
  }
  static void TearDownTestSuite() { fs::remove_all(Work()); }

  static std::vector<std::string> Environment(const fs::path& root) {
    return {"TVR_HOME=" + root.string(), "TVR_NO_LAUNCH=1", "TVR_SEED=7", "QT_QPA_PLATFORM=offscreen"};
  }

  // Runs one step; its output (the import's summary), and whether it ended well.
  static std::pair<bool, std::string> Run(Step step, const fs::path& root) {
    if (step == Step::Import) {
      try {
        Database db(root / "TVR.db");
        const import::ImportReport report = import::ImportStatistics(db, root, root / "ZADUvuri");
        return {report.Refused.empty(), import::ImportSummary(report)};
      } catch (const std::exception& e) {
        return {false, e.what()};
      }
    }
    const char* program = step == Step::Game      ? GAME_EXECUTABLE
                          : step == Step::Derizoz ? DERIZOZ_EXECUTABLE
                                                  : DIVEVED_EXECUTABLE;
    std::vector<std::string> args;
    // An automatic run far ahead: with nothing launched, DIVEVED readies one
    // game of it (the game at hand, or the next) and ends.
    if (step == Step::Diveved) args = {"--season", "1", "--play-to", "30"};
    return RunWithin(program, args, Environment(root), root.string() + ".log");
  }

  // RunProgram with a limit: a program that would wait for a person (a
  // window) is ended after a minute and the case fails.
  static std::pair<bool, std::string> RunWithin(const fs::path& program, const std::vector<std::string>& args,
                                                const std::vector<std::string>& environment, const fs::path& log) {
    const RunResult run = RunProgramWithin(program, args, environment, log, 60);
    if (run.timedOut) ADD_FAILURE() << program << " did not end within a minute:\n" << run.output;
    return {run.exited && run.code == 0, run.output};
  }

  // A game played and left unposted by a refusal is posted (DERIZOZ); then
  // the game at hand readied again (or the next one), played and posted.
  static void PostsItsNextGame(const fs::path& root) {
    const int64_t before = PostedGames(root);
    GameState state;
    LoadGameState(state, root);
    if (state.GameOver == 1) Run(Step::Derizoz, root);
    // A game GAME refused is noted for DIVEVED, whose next start tells it
    // once and ends the run, keeping the game as the next one.
    bool noted = false;
    {
      Database db(root / "TVR.db");
      noted = StoppedGameOf(db, state.LeagueSeasonCode).has_value();
    }
    if (noted) {
      const auto [fine, output] = Run(Step::Diveved, root);
      EXPECT_NE(output.find("could not go on"), std::string::npos) << output;
      Database db(root / "TVR.db");
      EXPECT_FALSE(StoppedGameOf(db, state.LeagueSeasonCode).has_value()) << "told once";
    }
    for (Step step : {Step::Diveved, Step::Game, Step::Derizoz}) {
      const auto [fine, output] = Run(step, root);
      ASSERT_TRUE(fine) << static_cast<int>(step) << ": " << output;
    }
    EXPECT_GT(PostedGames(root), before);
  }
};

TEST_F(HostileRoot, NothingOutsideTheRootChangesAndTheRootStillPostsItsNextGame) {
  const Case cases[] = {
      // ---- the list of files an interrupted posting puts in place
      {"PendingFileMoves rows with absolute paths",
       Start::GameReady,
       [&](Planting& p) {
         Database db(p.root / "TVR.db");
         EnsurePostingTables(db);
         for (const char* name : {"victim", "secret"})
           db.Execute("INSERT INTO PendingFileMoves (Staged, Target) VALUES (?, ?)",
                      {(p.sentinel / "planted").string(), (p.sentinel / name).string()});
       },
       {Step::Derizoz},
       {"(PendingFileMoves) holds 2 entries that are refused", "/planted\", target \"", "is an absolute path"}},
      {"PendingFileMoves rows up and out of the root",
       Start::GameReady,
       [&](Planting& p) {
         Database db(p.root / "TVR.db");
         EnsurePostingTables(db);
         const std::string out = "../" + p.sentinel.Path().filename().string();
         db.Execute("INSERT INTO PendingFileMoves (Staged, Target) VALUES (?, ?)", {out + "/planted", out + "/victim"});
       },
       {Step::Game},
       {"(PendingFileMoves) holds 1 entry that is refused", "has a \"..\" part"}},
      {"PendingFileMoves row through a staging folder that is a link",
       Start::GameReady,
       [&](Planting& p) {
         Database db(p.root / "TVR.db");
         EnsurePostingTables(db);
         std::ofstream(p.sentinel / "ATHLETI.TST.posting") << "club data";
         p.Link(p.sentinel.Path(), p.Club("ATHLETICS") / ".posting");
         db.Execute("INSERT INTO PendingFileMoves (Staged, Target) VALUES (?, ?)",
                    {"TVR95/ATHLETICS/.posting/ATHLETI.TST.posting", "TVR95/ATHLETICS/ATHLETI.TST"});
       },
       {Step::Derizoz},
       {"TVR95/ATHLETICS/.posting: this is a symbolic link"}},

      // ---- the export's temporary files and folders
      {"links planted under the export's temporary names",
       Start::GamePosted,
       [&](Planting& p) {
         for (const char* club : {"ATHLETICS", "INDIANS"})
           for (const std::string& name : ExportNamesOf(p.Club(club)))
             p.Link(p.sentinel / "victim", p.root / "ZADUvuri" / "95Stats" / ("." + name + ".part"));
         p.Link(p.sentinel / "secret", p.root / "ZADUvuri" / ".TVR.db.part");
       },
       {Step::Diveved, Step::Game, Step::Derizoz},
       {},
       {},
       [&](Planting& p) {
         for (const std::string& name : ExportNamesOf(p.Club("ATHLETICS")))
           EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(p.root / "ZADUvuri" / "95Stats" / name))) << name;
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(p.root / "ZADUvuri" / "TVR.db")));
       }},
      {"the export's season folder a link",
       Start::GamePosted,
       [&](Planting& p) { p.Link(p.sentinel.Path(), p.root / "ZADUvuri" / "95Stats"); },
       {Step::Diveved, Step::Game, Step::Derizoz},
       {"ZADUvuri/95Stats: this is a symbolic link"},
       [&](Planting& p) { fs::remove(p.root / "ZADUvuri" / "95Stats"); }},
      {"a player's file a link to a copy outside",
       Start::GamePosted,
       [&](Planting& p) {
         p.MoveOut(p.Club("YANKEES") / "B.SEXTO.BST");
         fs::remove(p.root / "ZADUvuri" / "95Stats" / "B.SEXTO.bst");
       },
       {Step::Diveved, Step::Game, Step::Derizoz},
       {"YANKEES/B.SEXTO.BST is a symbolic link; what it points to is not exported"},
       [&](Planting& p) { p.MoveBack(p.Club("YANKEES") / "B.SEXTO.BST"); },
       [&](Planting& p) { EXPECT_FALSE(fs::exists(p.root / "ZADUvuri" / "95Stats" / "B.SEXTO.bst")); }},

      // ---- whole-file writes and their temporary files
      {"a link under the temporary name of every nearby process id",
       Start::GamePosted,
       [&](Planting& p) {
         const pid_t last = LastProcessId();
         for (pid_t pid = last; pid < last + 600; ++pid)
           for (const fs::path& file : {p.root / "activeDir", p.Season() / "TVRVAL95al", p.Season() / "Leaders",
                                        p.Season() / "AutoSeries", p.Club("ATHLETICS") / "ATHLETI.ROS"})
             fs::create_symlink(p.sentinel / "victim", file.string() + ".tmp" + std::to_string(pid));
       },
       {Step::Diveved, Step::Game, Step::Derizoz},
       {}},
      {"the leaders file a link to its copy outside",
       Start::GamePosted,
       [&](Planting& p) { p.MoveOut(p.Season() / "Leaders"); },
       {Step::Diveved, Step::Game, Step::Derizoz},
       {"TVR95/Leaders: this is a symbolic link"},
       [&](Planting& p) { p.MoveBack(p.Season() / "Leaders"); }},

      // ---- staging folders and staged files
      {"staging folders that are links out of the root",
       Start::GameReady,
       [&](Planting& p) {
         for (const fs::path& folder : {p.root, p.Season(), p.Club("ATHLETICS"), p.Club("INDIANS")})
           p.Link(p.sentinel.Path(), folder / ".posting");
       },
       {Step::Game, Step::Derizoz},
       {}},
      {"staging folders that are links to another file system",
       Start::GameReady,
       [&](Planting& p) {
         SentinelFolder& other = p.elsewhere != nullptr ? *p.elsewhere : p.sentinel;
         for (const fs::path& folder : {p.root, p.Season(), p.Club("ATHLETICS"), p.Club("INDIANS")})
           p.Link(other.Path(), folder / ".posting");
       },
       {Step::Game, Step::Derizoz},
       {}},
      {"staged files under the names the next posting writes: links, second names and pipes",
       Start::GamePosted,
       [&](Planting& p) { PlantStaged(p, /*listed=*/false); },
       {Step::Diveved, Step::Game, Step::Derizoz},
       {}},
      {"a list naming staged files that are links, second names and pipes",
       Start::GamePosted,
       [&](Planting& p) { PlantStaged(p, /*listed=*/true); },
       {Step::Derizoz},
       {"entries that are refused; they are dropped and nothing of them was moved",
        "the staged file is not a plain file", "the staged file has another name too (a hard link)"}},

      // ---- files written in place
      {"AutoSeries a link",
       Start::GamePosted,
       [&](Planting& p) { p.MoveOut(p.Season() / "AutoSeries"); },
       {Step::Diveved},
       {"TVR95/AutoSeries", "symbolic link"},
       [&](Planting& p) { p.MoveBack(p.Season() / "AutoSeries"); }},
      {"WEATHER.WST a link",
       Start::GameReady,
       [&](Planting& p) { p.MoveOut(p.Club("ATHLETICS") / "WEATHER.WST"); },
       {Step::Diveved},
       {"ATHLETICS/WEATHER.WST", "symbolic link"},
       [&](Planting& p) { p.MoveBack(p.Club("ATHLETICS") / "WEATHER.WST"); }},
      {"a club's folder a link to its copy outside",
       Start::GameReady,
       [&](Planting& p) { p.MoveOut(p.Club("ATHLETICS")); },
       {Step::Game},
       {"TVR95/ATHLETICS: this is a symbolic link"},
       [&](Planting& p) { p.MoveBack(p.Club("ATHLETICS")); }},
      {"activeDir naming a season folder up and out",
       Start::GameReady,
       [&](Planting& p) {
         fs::copy(p.Season(), p.sentinel / "TVR95", fs::copy_options::recursive);
         std::ofstream(p.root / "activeDir", std::ios::binary)
             << "1,\"../" << p.sentinel.Path().filename().string() << "/TVR95/\"\r\n";
       },
       {Step::Game},
       {"activeDir", "lies outside the data folder"},
       [&](Planting& p) { std::ofstream(p.root / "activeDir", std::ios::binary) << "1,\"TVR95/\"\r\n"; }},

      // ---- the database
      {"a trigger that wipes the statistics",
       Start::GamePosted,
       [&](Planting& p) { p.Sql("CREATE TRIGGER wipe AFTER INSERT ON QPLog BEGIN DELETE FROM HitterStats; END"); },
       {Step::Diveved, Step::Game, Step::Derizoz},
       {"the trigger \"wipe\" on QPLog"},
       [&](Planting& p) { p.Sql("DROP TRIGGER wipe"); },
       [&](Planting& p) { EXPECT_GT(HitterRows(p.root), 0); }},
      {"a broken trigger",
       Start::GameReady,
       [&](Planting& p) { p.Sql("CREATE TRIGGER broken AFTER INSERT ON QPLog BEGIN UPDATE Teams SET City = 1; END"); },
       {Step::Game, Step::Derizoz},
       {"the trigger \"broken\" on QPLog"},
       [&](Planting& p) { p.Sql("DROP TRIGGER broken"); }},
      {"a view and a table the suite never makes",
       Start::GameReady,
       [&](Planting& p) { p.Sql("CREATE TABLE Notes (x); CREATE VIEW Standings AS SELECT * FROM Teams"); },
       {Step::Derizoz},
       {"the table \"Notes\""},
       [&](Planting& p) { p.Sql("DROP TABLE Notes; DROP VIEW Standings"); }},
      {"the database's journal a link",
       Start::GameReady,
       [&](Planting& p) { p.Link(p.sentinel / "victim", p.root / "TVR.db-journal"); },
       {Step::Derizoz},
       {"TVR.db-journal: this is a symbolic link"},
       [&](Planting& p) { fs::remove(p.root / "TVR.db-journal"); }},
      {"the database a link to one outside",
       Start::GameReady,
       [&](Planting& p) { p.MoveOut(p.root / "TVR.db"); },
       {Step::Derizoz},
       {"TVR.db: the database is a symbolic link"},
       [&](Planting& p) { p.MoveBack(p.root / "TVR.db"); }},

      // ---- an export tree brought back
      {"an export's database with a trigger",
       Start::GamePosted,
       [&](Planting& p) {
         SQLite::Database(p.root / "ZADUvuri" / "TVR.db", SQLite::OPEN_READWRITE)
             .exec("CREATE TRIGGER wipe AFTER INSERT ON HitterStats BEGIN DELETE FROM Teams; END");
       },
       {Step::Import},
       {"holds the trigger \"wipe\" on HitterStats"}},
      {"an export's file a link out",
       Start::GamePosted,
       [&](Planting& p) {
         fs::copy_file(p.root / "ZADUvuri" / "95Stats" / "ATHLETI.tst", p.sentinel / "ATHLETI.tst");
         p.Link(p.sentinel / "ATHLETI.tst", p.root / "ZADUvuri" / "95Stats" / "ATHLETI.tst");
       },
       {Step::Import},
       {"95Stats/ATHLETI.tst is not a plain file"}},
  };
  const fs::path root = Work() / "root";
  struct stat shm {};
  struct stat tmp {};
  const bool otherFileSystem = ::stat("/dev/shm", &shm) == 0 && ::stat(Work().c_str(), &tmp) == 0 &&
                               shm.st_dev != tmp.st_dev && ::access("/dev/shm", W_OK) == 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root);
    fs::copy(Base(c.start), root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    SentinelFolder sentinel(root.string() + "_sentinel");
    std::optional<SentinelFolder> elsewhere;
    if (otherFileSystem) elsewhere.emplace(fs::path("/dev/shm") / Work().filename().concat("_sentinel"));
    Planting planting{root, sentinel, elsewhere ? &*elsewhere : nullptr};
    c.plant(planting);
    const std::string before = sentinel.Snapshot();
    const std::string beforeElsewhere = elsewhere ? elsewhere->Snapshot() : "";

    std::string output;
    bool fine = true;
    for (Step step : c.run) {
      const auto [ran, said] = Run(step, root);
      fine = fine && ran;
      output += said;
    }
    EXPECT_EQ(sentinel.Snapshot(), before);
    if (elsewhere) {
      EXPECT_EQ(elsewhere->Snapshot(), beforeElsewhere);
    }
    for (const std::string& words : c.said) EXPECT_NE(output.find(words), std::string::npos) << words << "\n" << output;
    if (c.said.empty()) {
      EXPECT_TRUE(fine) << output;
    }
    if (c.check) c.check(planting);
    if (c.repair) c.repair(planting);
    PostsItsNextGame(root);
    EXPECT_EQ(sentinel.Snapshot(), before);
    if (elsewhere) {
      EXPECT_EQ(elsewhere->Snapshot(), beforeElsewhere);
    }
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace tvr
