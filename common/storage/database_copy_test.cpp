#include "common/storage/database_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/storage/sentinel_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A source database with a table of rows, and its copy in a folder of its own.
class DatabaseCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tvr_dbcopy_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "export");
    ASSERT_EQ(sqlite3_open((dir / "TVR.db").c_str(), &source), SQLITE_OK);
    // As the suite keeps its databases: changes in a write-ahead log.
    Run("PRAGMA journal_mode = WAL");
    Run("CREATE TABLE Lines (Id INTEGER PRIMARY KEY, Player TEXT, Hits INTEGER)");
    Run("CREATE INDEX LinesByPlayer ON Lines (Player)");
    AddRows(0, 2000);
    folder = ::open((dir / "export").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
  }
  void TearDown() override {
    ::unsetenv("TVR_BOOT_ID");  // a test that names the machine's start names it for itself
    sqlite3_close(source);
    ::close(folder);
    fs::remove_all(dir);
  }

  void Run(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(source, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  void AddRows(int from, int to) {
    Run("BEGIN");
    for (int i = from; i < to; ++i)
      Run("INSERT INTO Lines (Player, Hits) VALUES ('player " + std::to_string(i) + "', " + std::to_string(i % 7) +
          ")");
    Run("COMMIT");
  }
  // The source as a copy holds it: its log's pages in, marked as a
  // database that keeps a rollback journal.
  std::string Image() const {
    const DatabaseImage image = ImageOf(source);
    return image ? std::string(reinterpret_cast<const char*>(image.bytes.get()), static_cast<size_t>(image.size))
                 : std::string();
  }
  // The copy as it stands, made whole from the source.
  void CopyWhole() { std::ofstream(Copy(), std::ios::binary | std::ios::trunc) << Image(); }
  fs::path Copy() const { return dir / "export" / "TVR.db"; }
  // The source's pages.
  uint32_t Pages() const { return static_cast<uint32_t>(Image().size() / 4096); }
  // Updates the copy, which is then the source again: the pages compared.
  uint32_t UpdateAndCount() {
    std::string why;
    PageCopyCount count;
    EXPECT_TRUE(UpdateCopyPageByPage(source, folder, Copy(), why, &count)) << why;
    EXPECT_TRUE(Bytes(Copy()) == Image());
    EXPECT_EQ(Read(Copy()), Read(dir / "TVR.db"));
    return count.pages;
  }
  fs::path Journal() const { return dir / "export" / "TVR.db-journal"; }

  // What a reader of the copy finds: its rows' sum and its integrity check.
  static std::string Read(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      const auto add = [](void* to, int n, char** values, char**) {
        for (int i = 0; i < n; ++i) *static_cast<std::string*>(to) += std::string(values[i] ? values[i] : "-") + " ";
        return 0;
      };
      sqlite3_exec(db, "SELECT COUNT(*), SUM(Hits) FROM Lines; PRAGMA integrity_check", add, &out, nullptr);
    }
    sqlite3_close(db);
    return out;
  }

  fs::path dir;
  sqlite3* source = nullptr;
  int folder = -1;
};

// After each change of the source, the copy is the source's bytes again, and
// only the pages that changed were written.
TEST_F(DatabaseCopy, WritesOnlyTheChangedPagesAndEndsAsTheSource) {
  CopyWhole();
  struct Case {
    const char* what;
    std::function<void()> change;
    uint32_t mostWritten;  // pages
  };
  const Case cases[] = {
      {"nothing changed", [] {}, 0},
      {"one row changed", [&] { Run("UPDATE Lines SET Hits = 9 WHERE Id = 1000"); }, 4},
      {"rows added at the end", [&] { AddRows(2000, 2100); }, 12},
      {"rows removed and the file shrunk",
       [&] {
         Run("DELETE FROM Lines WHERE Id > 1500");
         Run("VACUUM");
       },
       1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    std::string why;
    PageCopyCount count;
    ASSERT_TRUE(UpdateCopyPageByPage(source, folder, Copy(), why, &count)) << why;
    EXPECT_EQ(Bytes(Copy()), Image());
    EXPECT_LE(count.written, c.mostWritten);
    EXPECT_LE(count.journalled, count.written + 1000);
    EXPECT_FALSE(fs::exists(Journal()));
    EXPECT_EQ(Read(Copy()), Read(dir / "TVR.db"));
    // Its reader keeps no log beside it: the copy is a database of its own.
    EXPECT_FALSE(fs::exists(dir / "export" / "TVR.db-wal"));
  }
}

// Once updated, the copy is marked with the log's frames it holds: the next
// update compares only the pages the later frames wrote, and ends as the
// source all the same. A mark that no longer tells the truth of the copy or
// of the log is passed over and every page compared.
TEST_F(DatabaseCopy, AMarkedCopyComparesOnlyThePagesTheLogWroteSince) {
  const fs::path mark = dir / "export" / "TVR.db-frames";
  const fs::path saved = dir / "saved";
  fs::create_directories(saved);
  struct Case {
    const char* what;
    std::function<void()> change;
    bool everyPage;
  };
  const Case cases[] = {
      {"a row changed", [&] { Run("UPDATE Lines SET Hits = 9 WHERE Id = 1000"); }, false},
      {"rows added past the copy's end", [&] { AddRows(3000, 3400); }, false},
      {"nothing changed", [] {}, false},
      {"the log started over after a change",
       [&] {
         Run("UPDATE Lines SET Hits = 8 WHERE Id = 10");
         Run("PRAGMA wal_checkpoint(TRUNCATE)");
         Run("UPDATE Lines SET Hits = 7 WHERE Id = 1900");
       },
       true},
      {"the copy changed in place by another hand",
       [&] {
         std::fstream copy(Copy(), std::ios::in | std::ios::out | std::ios::binary);
         copy.seekp(4096 * 3 + 100);
         copy.put('x');
       },
       true},
      {"the mark damaged", [&] { std::ofstream(mark, std::ios::trunc) << "1 2 3"; }, true},
      // The copy is written without a flush: a restart can leave old pages
      // in it under the same size and time.
      {"the machine restarted since", [&] { ::setenv("TVR_BOOT_ID", "another start", 1); }, true},
      {"the database put back as it was before the copy's update, and changed otherwise",
       [&] {
         sqlite3_close(source);
         for (const char* file : {"TVR.db", "TVR.db-wal"})
           fs::copy_file(saved / file, dir / file, fs::copy_options::overwrite_existing);
         fs::remove(dir / "TVR.db-shm");
         ASSERT_EQ(sqlite3_open((dir / "TVR.db").c_str(), &source), SQLITE_OK);
         Run("UPDATE Lines SET Hits = 5 WHERE Id % 3 = 0");
       },
       true},
  };
  ::setenv("TVR_BOOT_ID", "one start", 1);
  AddRows(2000, 20000);  // enough pages that a few stand out
  CopyWhole();
  UpdateAndCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // What the last case puts back: the database before the update below.
    for (const char* file : {"TVR.db", "TVR.db-wal"})
      fs::copy_file(dir / file, saved / file, fs::copy_options::overwrite_existing);
    Run("UPDATE Lines SET Hits = Hits + 1 WHERE Id = 1500");
    UpdateAndCount();
    ASSERT_TRUE(fs::exists(mark));
    c.change();
    const uint32_t compared = UpdateAndCount();
    if (c.everyPage)
      EXPECT_GE(compared, Pages());
    else
      EXPECT_LT(compared, Pages() / 4);
  }
}

// A mark is trusted only as written whole: one with any of its fields
// damaged, or cut short, or longer, is passed over and every page compared;
// the same mark untouched saves the comparing. Each case starts from a fresh
// mark; `restarted` first starts the log over right after the update and
// marks it closed (as an update after a long log does), so that the next
// log is read from its start on the mark's salt alone.
TEST_F(DatabaseCopy, AMarkWithAnyFieldDamagedIsPassedOver) {
  const fs::path mark = dir / "export" / "TVR.db-frames";
  // The mark's fields: version, closed, device, inode, size, seconds,
  // nanoseconds, salt, frames, two checksums, page size; then the boot.
  using Fields = std::vector<std::string>;
  const auto plus = [](const std::string& n, long long by) { return std::to_string(std::stoll(n) + by); };
  struct Case {
    const char* what;
    bool restarted;
    std::function<void(Fields&, std::string& boot)> damage;
    bool everyPage;
  };
  const Case cases[] = {
      {"the mark as it was left", false, [](Fields&, std::string&) {}, false},
      {"the closed mark as it was left", true, [](Fields&, std::string&) {}, false},
      {"another version", false, [](Fields& f, std::string&) { f[0] = "3"; }, true},
      {"closed neither 0 nor 1", true, [](Fields& f, std::string&) { f[1] = "2"; }, true},
      {"another device", false, [&](Fields& f, std::string&) { f[2] = plus(f[2], 1); }, true},
      {"another inode", false, [&](Fields& f, std::string&) { f[3] = plus(f[3], 1); }, true},
      {"another size", false, [&](Fields& f, std::string&) { f[4] = plus(f[4], 4096); }, true},
      {"another second", false, [&](Fields& f, std::string&) { f[5] = plus(f[5], -1); }, true},
      {"another nanosecond", false, [&](Fields& f, std::string&) { f[6] = plus(f[6], 1); }, true},
      {"the salt a digit short", true, [](Fields& f, std::string&) { f[7].pop_back(); }, true},
      {"the salt a digit short, the log going on", false, [](Fields& f, std::string&) { f[7].pop_back(); }, true},
      {"the salt a digit long", true, [](Fields& f, std::string&) { f[7] += "0"; }, true},
      {"the salt with a letter past f", true, [](Fields& f, std::string&) { f[7][15] = 'g'; }, true},
      {"the salt of the log before the last", true,
       [](Fields& f, std::string&) {
         char first[9];
         std::snprintf(first, sizeof first, "%08lx", std::stoul(f[7].substr(0, 8), nullptr, 16) - 1);
         f[7].replace(0, 8, first);
       },
       true},
      {"a frame more", false, [&](Fields& f, std::string&) { f[8] = plus(f[8], 1); }, true},
      {"a frame less", false, [&](Fields& f, std::string&) { f[8] = plus(f[8], -1); }, true},
      {"the first checksum", false, [&](Fields& f, std::string&) { f[9] = plus(f[9], 1); }, true},
      {"the second checksum", false, [&](Fields& f, std::string&) { f[10] = plus(f[10], 1); }, true},
      // The checksums are the log's own, as its frame header holds them: a
      // mark another build wrote, or one made from the log by hand, is taken.
      {"the checksums as the log's last frame holds them", false,
       [&](Fields& f, std::string&) {
         const std::string wal = Bytes(dir / "TVR.db-wal");
         const size_t at = 32 + (std::stoull(f[8]) - 1) * (24 + 4096) + 16;
         ASSERT_GE(wal.size(), at + 8);
         const auto big = [&](size_t from) {
           uint32_t v = 0;
           for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(wal[from + i]);
           return std::to_string(v);
         };
         f[9] = big(at);
         f[10] = big(at + 4);
       },
       false},
      {"another page size", false, [](Fields& f, std::string&) { f[11] = "1024"; }, true},
      {"another page size, closed", true, [](Fields& f, std::string&) { f[11] = "1024"; }, true},
      {"another boot", false, [](Fields&, std::string& boot) { boot = "one star"; }, true},
      {"no boot", false, [](Fields&, std::string& boot) { boot.clear(); }, true},
      {"cut after the salt", true, [](Fields& f, std::string& boot) { f.resize(8), boot.clear(); }, true},
      {"two lines", false, [](Fields&, std::string& boot) { boot += "\n2"; }, true},
  };
  ::setenv("TVR_BOOT_ID", "one start", 1);
  AddRows(2000, 20000);  // enough pages that a few stand out
  CopyWhole();
  UpdateAndCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run("UPDATE Lines SET Hits = Hits + 1 WHERE Id = 1500");
    UpdateAndCount();
    if (c.restarted) Run("PRAGMA wal_checkpoint(TRUNCATE)");
    std::istringstream in(Bytes(mark));
    Fields f(12);
    for (std::string& field : f) in >> field;
    std::string boot;
    std::getline(in >> std::ws, boot);
    ASSERT_EQ(boot, "one start");
    if (c.restarted) f[1] = "1";
    c.damage(f, boot);
    std::string text;
    for (const std::string& field : f) text += field + " ";
    std::ofstream(mark, std::ios::trunc) << text + boot + "\n";
    Run("UPDATE Lines SET Hits = Hits + 1 WHERE Id = 700");
    const uint32_t compared = UpdateAndCount();
    if (c.everyPage)
      EXPECT_GE(compared, Pages()) << text + boot;
    else
      EXPECT_LT(compared, Pages() / 4) << text + boot;
  }
}

// An update that finds the log long starts it over once the copy holds all
// of it: the next update reads the next log from its start, and compares
// every page again only when the log started over once more since.
TEST_F(DatabaseCopy, ALongLogIsStartedOverAndTheNextOneReadFromItsStart) {
  ::setenv("TVR_BOOT_ID", "one start", 1);
  sqlite3_wal_autocheckpoint(source, 0);  // only the updates start the log over
  const auto closed = [&] { return Bytes(dir / "export" / "TVR.db-frames").rfind("2 1 ", 0) == 0; };
  CopyWhole();
  UpdateAndCount();
  for (bool again : {false, true}) {
    SCOPED_TRACE(again ? "the log started over once more" : "the next log");
    AddRows(40000, 70000);  // more than a megabyte of log
    UpdateAndCount();
    EXPECT_TRUE(closed());
    Run(std::string("UPDATE Lines SET Hits = ") + (again ? "5" : "3") + " WHERE Id = 17");
    if (again) {
      // The log starts over once more (pages far apart: the copy must take
      // both changes).
      int inLog = -1, copied = -1;
      ASSERT_EQ(sqlite3_wal_checkpoint_v2(source, "main", SQLITE_CHECKPOINT_TRUNCATE, &inLog, &copied), SQLITE_OK);
      Run("UPDATE Lines SET Hits = 4 WHERE Id = 39000");
    }
    const uint32_t compared = UpdateAndCount();
    if (again)
      EXPECT_GE(compared, Pages());
    else
      EXPECT_LT(compared, Pages() / 4);
    Run("DELETE FROM Lines WHERE Id > 40000");
    UpdateAndCount();
  }
}

// An update stopped at any moment leaves a journal that the copy's next
// reader plays back: the old copy, whole; the next update then makes the new.
TEST_F(DatabaseCopy, AStoppedUpdateLeavesTheOldCopyWhole) {
  for (const PageCopyStep stop : {PageCopyStep::Journalled, PageCopyStep::PageWritten}) {
    SCOPED_TRACE(static_cast<int>(stop));
    CopyWhole();
    const std::string before = Read(Copy());
    const std::string oldBytes = Bytes(Copy());
    // Changes in the middle and growth at once: pages journalled, pages past
    // the old end and a size to put back.
    Run("UPDATE Lines SET Hits = Hits + 1 WHERE Id % 50 = 0");
    AddRows(5000, 5400);
    std::string why;
    ASSERT_TRUE(
        UpdateCopyPageByPage(source, folder, Copy(), why, nullptr, [&](PageCopyStep step) { return step != stop; }));
    ASSERT_TRUE(fs::exists(Journal()));
    EXPECT_EQ(Read(Copy()), before);
    EXPECT_EQ(Bytes(Copy()), oldBytes);
    EXPECT_FALSE(fs::exists(Journal()));
    ASSERT_TRUE(UpdateCopyPageByPage(source, folder, Copy(), why)) << why;
    EXPECT_EQ(Bytes(Copy()), Image());
  }
}

// What cannot be updated in place is left to the whole copy, and nothing is
// written through a link.
TEST_F(DatabaseCopy, LeavesToTheWholeCopyWhatItCannotUpdateInPlace) {
  using Sentinel = testing_support::SentinelFolder;
  struct Case {
    const char* what;
    std::function<void(const Sentinel&)> plant;
    bool inPlace;
  };
  const Case cases[] = {
      {"no copy yet", [](const Sentinel&) {}, false},
      {"the copy a link", [&](const Sentinel& s) { fs::create_symlink(s / "victim", Copy()); }, false},
      {"the copy a second name of a file",
       [&](const Sentinel& s) {
         std::ofstream(s / "planted", std::ios::binary) << Image();
         fs::create_hard_link(s / "planted", Copy());
       },
       false},
      {"the copy no database", [&](const Sentinel&) { std::ofstream(Copy()) << "not a database"; }, false},
      {"the journal's name a link",
       [&](const Sentinel& s) {
         CopyWhole();
         fs::create_symlink(s / "secret", Journal());
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(Copy());
    fs::remove(Journal());
    Sentinel sentinel(dir / "sentinel");
    c.plant(sentinel);
    const std::string before = sentinel.Snapshot();
    Run("UPDATE Lines SET Hits = Hits + 1 WHERE Id = 7");
    std::string why;
    EXPECT_EQ(UpdateCopyPageByPage(source, folder, Copy(), why), c.inPlace) << why;
    EXPECT_EQ(sentinel.Snapshot(), before);
    if (c.inPlace) {
      EXPECT_EQ(Bytes(Copy()), Image());
      EXPECT_FALSE(fs::is_symlink(Journal()));
    }
  }
}

}  // namespace
}  // namespace tvr
