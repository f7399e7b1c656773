#include "statistics/leaders/export_tree.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <set>

#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "common/storage/sentinel_test_support.h"
#include "statistics/leaders/league_test_support.h"

namespace tvr::stats {
namespace {

using testing_support::Batting;
using testing_support::FixtureClub;
using testing_support::LeagueFixture;
using testing_support::Pitching;

constexpr int k1995AL = 1;
constexpr int k1995NL = 2;

class ExportTree : public LeagueFixture {
 protected:
  void MakeSeason() {
    AddClub(k1995AL, {"WHITE SOX",
                      {{"THOMAS", Batting(30, 9)}, {"VENTURA", Batting(28, 7)}},
                      {{"MCDOWELL", Pitching(20.0f, 6)}},
                      {}});
    AddClub(k1995NL, {"CUBS", {{"GRACE", Batting(25, 8)}, {"SANDBERG", Batting(12, 3)}}, {}, {}});
    AddTeamsRow(k1995NL, "NL STARS");  // all-star rows are exported like any other; this one has no folder
  }

  fs::path ExportRoot() const { return root / "export"; }

  // The folder's names, but for `.posting`, where the versions the export
  // replaced are kept to be written over by the next.
  std::set<std::string> Listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename() != ".posting") names.insert(entry.path().filename().string());
    return names;
  }
};

TEST_F(ExportTree, CopiesBothLeaguesFlatIntoTheSeasonFolder) {
  MakeSeason();
  struct Progress : StatsProgress {
    void SetMessage(std::string_view text) override { message = text; }
    void SetRange(int, int maximum) override { max = maximum; }
    void SetValue(int v) override { value = v; }
    std::string message;
    int max = -1, value = -1;
  } progress;

  const ExportReport report = ExportSeasonStats(*db, root, ExportRoot(), k1995NL, &progress);
  EXPECT_EQ(report.Refused, "");
  EXPECT_EQ(Listing(ExportRoot()), (std::set<std::string>{"95Stats"}));
  // The club's stem keeps the blank of "WHITE SOX".
  EXPECT_EQ(Listing(ExportRoot() / "95Stats"),
            (std::set<std::string>{"THOMAS.bst", "VENTURA.bst", "MCDOWEL.pst", "WHITE S.tst", "GRACE.bst",
                                   "SANDBER.bst", "CUBS.tst"}));
  EXPECT_EQ(report.FilesCopied, 7);
  // The all-star club has no files: its copy is passed over and said so.
  EXPECT_FALSE(report.Skipped.empty());
  EXPECT_EQ(ReadWholeFile(ExportRoot() / "95Stats" / "GRACE.bst"),
            ReadWholeFile(PlayerFileName(SeasonFolder(k1995NL), "CUBS", "GRACE", PlayerFile::Batting)));
  EXPECT_EQ(progress.message, "Exporting 95 Stats");
  EXPECT_EQ(progress.max, 28);
  EXPECT_EQ(progress.value, 28);
  // Nothing but whole files: no temporary is left behind.
  for (const std::string& name : Listing(ExportRoot() / "95Stats")) EXPECT_NE(name[0], '.');
}

TEST_F(ExportTree, ReplacesEarlierFilesWithTheCurrentOnes) {
  MakeSeason();
  ExportSeasonStats(*db, root, ExportRoot(), k1995AL);
  WriteBattingRecord(PlayerFileName(SeasonFolder(k1995AL), "WHITE SOX", "THOMAS", PlayerFile::Batting),
                     Batting(31, 10));
  ExportSeasonStats(*db, root, ExportRoot(), k1995AL);
  EXPECT_EQ(ReadWholeFile(ExportRoot() / "95Stats" / "THOMAS.bst"),
            ReadWholeFile(PlayerFileName(SeasonFolder(k1995AL), "WHITE SOX", "THOMAS", PlayerFile::Batting)));
}

TEST_F(ExportTree, ARosterOfNobodyExportsOnlyTheTeamFile) {
  AddClub(k1995AL, {"ANGELS", {}, {}, {}});
  const ExportReport report = ExportSeasonStats(*db, root, ExportRoot(), k1995AL);
  EXPECT_EQ(report.Refused, "");
  EXPECT_TRUE(report.Skipped.empty());
  EXPECT_EQ(Listing(ExportRoot() / "95Stats"), (std::set<std::string>{"ANGELS.tst"}));
}

// A file the export already holds unchanged stays as it is (same inode);
// a changed one, of the same size, or a link in its place is replaced.
TEST_F(ExportTree, OnlyChangedFilesAreCopiedAgain) {
  MakeSeason();
  ExportSeasonStats(*db, root, ExportRoot(), k1995AL);
  const fs::path folder = ExportRoot() / "95Stats";
  const auto inode = [](const fs::path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  const ino_t ventura = inode(folder / "VENTURA.bst");
  const ino_t thomas = inode(folder / "THOMAS.bst");
  WriteBattingRecord(PlayerFileName(SeasonFolder(k1995AL), "WHITE SOX", "THOMAS", PlayerFile::Batting),
                     Batting(31, 10));
  fs::remove(folder / "GRACE.bst");
  fs::create_symlink(folder / "SANDBER.bst", folder / "GRACE.bst");
  const ExportReport report = ExportSeasonStats(*db, root, ExportRoot(), k1995AL);
  EXPECT_EQ(report.Refused, "");
  EXPECT_EQ(report.FilesCopied, 7);
  EXPECT_EQ(inode(folder / "VENTURA.bst"), ventura);
  EXPECT_NE(inode(folder / "THOMAS.bst"), thomas);
  EXPECT_EQ(ReadWholeFile(folder / "THOMAS.bst"),
            ReadWholeFile(PlayerFileName(SeasonFolder(k1995AL), "WHITE SOX", "THOMAS", PlayerFile::Batting)));
  EXPECT_FALSE(fs::is_symlink(folder / "GRACE.bst"));
  EXPECT_EQ(ReadWholeFile(folder / "GRACE.bst"),
            ReadWholeFile(PlayerFileName(SeasonFolder(k1995NL), "CUBS", "GRACE", PlayerFile::Batting)));
  // The version replaced is kept aside and written over by the next change:
  // no file is dropped, so no blocks are freed.
  EXPECT_EQ(inode(folder / ".posting" / "THOMAS.bst"), thomas);
  WriteBattingRecord(PlayerFileName(SeasonFolder(k1995AL), "WHITE SOX", "THOMAS", PlayerFile::Batting),
                     Batting(32, 11));
  ExportSeasonStats(*db, root, ExportRoot(), k1995AL);
  EXPECT_EQ(inode(folder / "THOMAS.bst"), thomas);
  EXPECT_EQ(ReadWholeFile(folder / "THOMAS.bst"),
            ReadWholeFile(PlayerFileName(SeasonFolder(k1995AL), "WHITE SOX", "THOMAS", PlayerFile::Batting)));
}

// The export takes a season file's bytes from the open file unit when there
// is one and reads it itself otherwise: both leave the same tree. A copy
// keeps the source's permissions; a longer or shorter file of the same
// stem, or one the export holds no longer, is replaced.
TEST_F(ExportTree, WithOrWithoutAFileUnitTheTreeIsTheSame) {
  MakeSeason();
  const fs::path folder = ExportRoot() / "95Stats";
  const fs::path thomas = PlayerFileName(SeasonFolder(k1995AL), "WHITE SOX", "THOMAS", PlayerFile::Batting);
  const fs::path grace = PlayerFileName(SeasonFolder(k1995NL), "CUBS", "GRACE", PlayerFile::Batting);
  ::chmod(thomas.c_str(), 0600);
  struct Case {
    const char* what;
    std::function<void()> change;  // done to the export before the second run
  };
  const std::vector<Case> cases = {
      {"unchanged", [] {}},
      {"longer", [&] { WriteFileAtomically(folder / "GRACE.bst", ReadWholeFile(grace) + "x"); }},
      {"shorter", [&] { WriteFileAtomically(folder / "GRACE.bst", ReadWholeFile(grace).substr(1)); }},
      // Far more than the source: the comparison reads one byte past it.
      {"far longer", [&] { WriteFileAtomically(folder / "GRACE.bst", ReadWholeFile(grace) + std::string(4000, 'x')); }},
      {"one byte changed",
       [&] {
         std::string bytes = ReadWholeFile(grace);
         bytes[0] = static_cast<char>(bytes[0] ^ 1);
         WriteFileAtomically(folder / "GRACE.bst", bytes);
       }},
      {"removed", [&] { fs::remove(folder / "GRACE.bst"); }},
      {"a folder in its place",
       [&] {
         fs::remove(folder / "GRACE.bst");
         fs::create_directory(folder / "GRACE.bst");
       }},
  };
  for (const Case& c : cases) {
    for (bool withUnit : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (withUnit ? " with a unit" : " without a unit"));
      fs::remove_all(ExportRoot());
      ExportSeasonStats(*db, root, ExportRoot(), k1995AL);
      c.change();
      ExportReport report;
      {
        const FileUnitScope unit(nullptr, withUnit);
        report = ExportSeasonStats(*db, root, ExportRoot(), k1995AL);
      }
      const bool folderInPlace = std::string(c.what) == "a folder in its place";
      EXPECT_EQ(report.FilesCopied, folderInPlace ? 6 : 7);
      EXPECT_EQ(ReadWholeFile(folder / "THOMAS.bst"), ReadWholeFile(thomas));
      EXPECT_EQ(fs::status(folder / "THOMAS.bst").permissions(), fs::perms::owner_read | fs::perms::owner_write);
      if (!folderInPlace) {
        EXPECT_EQ(ReadWholeFile(folder / "GRACE.bst"), ReadWholeFile(grace));
      }
      for (const std::string& name : Listing(folder)) EXPECT_NE(name[0], '.');
    }
  }
}

// Every exported file carries its source's time of change. An export by the
// stamps passes over a file whose stamp still matches its source, but
// replaces every file that changed on either side since, even a source
// rewritten with as many bytes at once after the export (within the clock's
// tick). An export by the contents reads every file: one changed under its
// old stamp (as a restart can leave one written without a flush) is
// replaced by it only.
TEST_F(ExportTree, TheStampsPassOverOnlyFilesThatDidNotChange) {
  MakeSeason();
  const fs::path folder = ExportRoot() / "95Stats";
  const fs::path thomas = PlayerFileName(SeasonFolder(k1995AL), "WHITE SOX", "THOMAS", PlayerFile::Batting);
  const auto changeOf = [](const fs::path& file) {
    struct stat st {};
    ::lstat(file.c_str(), &st);
    return std::pair{st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
  };
  const auto flipFirstByteInPlace = [](const fs::path& file) {
    std::string bytes = ReadWholeFile(file);
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.put(static_cast<char>(bytes[0] ^ 1));
  };
  const auto changeUnderOldStamp = [&] {
    const auto [sec, nsec] = changeOf(folder / "THOMAS.bst");
    flipFirstByteInPlace(folder / "THOMAS.bst");
    const struct timespec times[2] = {{0, UTIME_OMIT}, {sec, nsec}};
    ::utimensat(AT_FDCWD, (folder / "THOMAS.bst").c_str(), times, 0);
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    ExportCheck check;
    bool exportedAgain;  // the export holds the source's bytes after
  };
  const std::vector<Case> cases = {
      {"nothing changed", [] {}, ExportCheck::Stamps, true},
      {"the source rewritten at once, as long", [&] { WriteBattingRecord(thomas, Batting(31, 10)); },
       ExportCheck::Stamps, true},
      {"the export's file changed in place", [&] { flipFirstByteInPlace(folder / "THOMAS.bst"); }, ExportCheck::Stamps,
       true},
      {"the export's file changed under its old stamp", changeUnderOldStamp, ExportCheck::Stamps, false},
      {"the same, read by the contents", changeUnderOldStamp, ExportCheck::Contents, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBattingRecord(thomas, Batting(30, 9));
    fs::remove_all(ExportRoot());
    ExportSeasonStats(*db, root, ExportRoot(), k1995AL);
    EXPECT_EQ(changeOf(folder / "THOMAS.bst"), changeOf(thomas));
    c.change();
    const ExportReport report = ExportSeasonStats(*db, root, ExportRoot(), k1995AL, nullptr, c.check);
    EXPECT_EQ(report.FilesCopied, 7);
    EXPECT_EQ(ReadWholeFile(folder / "THOMAS.bst") == ReadWholeFile(thomas), c.exportedAgain);
    if (c.exportedAgain) {
      EXPECT_EQ(changeOf(folder / "THOMAS.bst"), changeOf(thomas));
    }
  }
}

// Two players bound for one file of the flat folder: neither file is
// exported, the clash is named in one line, and every other file goes.
TEST_F(ExportTree, TwoPlayersWithOneStemAreLeftOutAndNamedOnce) {
  MakeSeason();
  AddClub(k1995AL, {"YANKEES", {{"RODRIGUEZA", Batting(10, 2)}, {"JETER", Batting(12, 4)}}, {}, {}});
  AddClub(k1995NL, {"METS", {{"RODRIGUEZB", Batting(10, 3)}}, {}, {}});

  const ExportReport report = ExportSeasonStats(*db, root, ExportRoot(), k1995AL);
  EXPECT_EQ(report.Refused, "");
  std::vector<std::string> clashes;
  for (const std::string& line : report.Skipped)
    if (line.find("RODRIGU.bst") != std::string::npos) clashes.push_back(line);
  ASSERT_EQ(clashes.size(), 1u);
  EXPECT_EQ(clashes[0],
            "hitter RODRIGUEZA of YANKEES and hitter RODRIGUEZB of METS would both be saved as RODRIGU.bst in 95Stats: "
            "neither file is exported (every other file is).");
  EXPECT_FALSE(fs::exists(ExportRoot() / "95Stats" / "RODRIGU.bst"));
  EXPECT_EQ(ReadWholeFile(ExportRoot() / "95Stats" / "JETER.bst"),
            ReadWholeFile(PlayerFileName(SeasonFolder(k1995AL), "YANKEES", "JETER", PlayerFile::Batting)));
  EXPECT_TRUE(fs::exists(ExportRoot() / "95Stats" / "YANKEES.tst"));
  EXPECT_TRUE(fs::exists(ExportRoot() / "95Stats" / "METS.tst"));
  EXPECT_TRUE(fs::exists(ExportRoot() / "95Stats" / "THOMAS.bst"));
}

TEST_F(ExportTree, AllStarCopiesYieldToThePlayersOwnFiles) {
  MakeSeason();
  // The draft copied THOMAS's file into the all-star club, which comes later
  // in the Teams table; his own club's current file is the one exported.
  AddClub(k1995AL, {"AL All Stars", {{"THOMAS", Batting(5, 1)}}, {}, {}});
  const ExportReport report = ExportSeasonStats(*db, root, ExportRoot(), k1995AL);
  EXPECT_EQ(report.Refused, "");
  EXPECT_EQ(ReadWholeFile(ExportRoot() / "95Stats" / "THOMAS.bst"),
            ReadWholeFile(PlayerFileName(SeasonFolder(k1995AL), "WHITE SOX", "THOMAS", PlayerFile::Batting)));
  EXPECT_TRUE(fs::exists(ExportRoot() / "95Stats" / "AL All .tst"));
}

TEST_F(ExportTree, CodeOutsideTheSeasonsMakesOnlyTheRoot) {
  MakeSeason();
  const ExportReport report = ExportSeasonStats(*db, root, ExportRoot(), 0);
  EXPECT_EQ(report.Refused, "");
  EXPECT_TRUE(fs::is_directory(ExportRoot()));
  EXPECT_TRUE(Listing(ExportRoot()).empty());
}

TEST_F(ExportTree, RootThatIsAPlainFileRefusesWithItsName) {
  MakeSeason();
  WriteFileAtomically(ExportRoot(), "not a folder");
  const ExportReport report = ExportSeasonStats(*db, root, ExportRoot(), k1995AL);
  EXPECT_NE(report.Refused.find(ExportRoot().string()), std::string::npos) << report.Refused;
  EXPECT_NE(CopyDatabaseToExport(*db, ExportRoot()), "");
}

// The step after a posting: each failure is one line for the user, and the
// database is copied whatever became of the season's files.
TEST_F(ExportTree, TheStepAfterPostingTellsEachFailureAndStillCopiesTheDatabase) {
  MakeSeason();
  struct Case {
    const char* what;
    std::function<void()> before;
    std::vector<std::string> starts;  // how each line begins
    bool databaseCopied;
    int code = k1995AL;
  };
  const std::vector<Case> cases = {
      // The all-star row has no folder: its two files are passed over.
      {"a club without a folder", [] {}, {"Not exported: ", "Not exported: "}, true},
      {"two players with one stem",
       [&] {
         AddClub(k1995AL, {"YANKEES", {{"RODRIGUEZA", Batting(10, 2)}}, {}, {}});
         AddClub(k1995NL, {"METS", {{"RODRIGUEZB", Batting(10, 3)}}, {}, {}});
       },
       // the all-star row's roster, the clash in one line, the all-star row's team file
       {"Not exported: ", "Not exported: hitter RODRIGUEZA of YANKEES and hitter RODRIGUEZB", "Not exported: "},
       true},
      {"a plain file for the root",
       [&] { WriteFileAtomically(ExportRoot(), "not a folder"); },
       {"The statistics were not exported: ", "The database was not copied to the export folder: "},
       false},
      // No season chosen: no season's files, but the database is still copied.
      {"a code outside the seasons", [] {}, {}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(ExportRoot());
    c.before();
    const std::vector<std::string> lines = ExportAfterPosting(*db, root, ExportRoot(), c.code, nullptr);
    ASSERT_EQ(lines.size(), c.starts.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(c.starts[i], 0), 0u) << lines[i];
    EXPECT_EQ(fs::is_regular_file(ExportRoot() / "TVR.db"), c.databaseCopied);
  }
}

TEST_F(ExportTree, DatabaseCopyIsAWholeReadableDatabase) {
  MakeSeason();
  ASSERT_EQ(CopyDatabaseToExport(*db, ExportRoot()), "");
  AddTeamsRow(k1995AL, "TIGERS");
  ASSERT_EQ(CopyDatabaseToExport(*db, ExportRoot()), "");  // the older copy is replaced
  {
    // Read as the import reads it: a database of its own, with no log
    // beside it.
    SQLite::Database copy((ExportRoot() / "TVR.db").string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(copy.execAndGet("SELECT COUNT(*) FROM Teams").getInt(), 4);
    EXPECT_EQ(copy.execAndGet("PRAGMA journal_mode").getString(), "delete");
  }
  // Beside it only the mark of the log's frames it holds: no journal, no log.
  EXPECT_EQ(Listing(ExportRoot()), (std::set<std::string>{"TVR.db", "TVR.db-frames"}));
}

TEST_F(ExportTree, TeamListTakesTheFirstSlotsOfBothLeagues) {
  MakeSeason();
  EXPECT_EQ(ListTeamsOfLeaguePair(*db, k1995AL, k1995NL, 28),
            (std::vector<std::string>{"WHITE SOX", "CUBS", "NL STARS"}));
  EXPECT_EQ(ListTeamsOfLeaguePair(*db, k1995AL, k1995NL, 2), (std::vector<std::string>{"WHITE SOX", "CUBS"}));
  ASSERT_NE(FindSeasonExport(22), nullptr);
  EXPECT_EQ(FindSeasonExport(22)->folder, "56Stats");
  EXPECT_EQ(FindSeasonExport(23), nullptr);
}

// An export tree may come with links planted in it, or the season's own
// files may be links: nothing is written through them, nothing they point
// to is exported, and what cannot be used is named.
TEST_F(ExportTree, PlantedLinksAreNeverWrittenThroughOrExported) {
  using Sentinel = tvr::testing_support::SentinelFolder;
  struct Case {
    const char* what;
    std::function<void(const Sentinel&)> plant;
    const char* refused;  // part of the refusal, or null when the season is exported
    const char* skipped;  // part of a line passed over, or null
    bool databaseCopied;
  };
  const fs::path season = ExportRoot() / "95Stats";
  const fs::path thomas = PlayerFileName(SeasonFolder(k1995AL), "WHITE SOX", "THOMAS", PlayerFile::Batting);
  const auto link = [](const fs::path& to, const fs::path& at) {
    fs::create_directories(at.parent_path());
    fs::create_symlink(to, at);
  };
  const auto changeGrace = [&] {
    WriteBattingRecord(PlayerFileName(SeasonFolder(k1995NL), "CUBS", "GRACE", PlayerFile::Batting), Batting(26, 9));
  };
  const Case cases[] = {
      {"temporary names planted",
       [&](const auto& sentinel) {
         for (const char* name : {".THOMAS.bst.part", ".CUBS.tst.part", ".GRACE.bst.part"})
           link(sentinel / "victim", season / name);
         link(sentinel / "secret", ExportRoot() / ".TVR.db.part");
       },
       nullptr, nullptr, true},
      {"an exported file a link out", [&](const auto& sentinel) { link(sentinel / "victim", season / "THOMAS.bst"); },
       nullptr, nullptr, true},
      // A replace keeps the version it replaces in `.posting` and writes it
      // over next time: nothing planted there is written through.
      {"the kept versions' folder a link out",
       [&](const auto& sentinel) {
         ExportSeasonStats(*db, root, ExportRoot(), k1995AL);
         changeGrace();
         fs::remove_all(season / ".posting");
         link(sentinel.Path(), season / ".posting");
       },
       nullptr, nullptr, true},
      {"a kept version a link out, another a second name of a file out",
       [&](const auto& sentinel) {
         ExportSeasonStats(*db, root, ExportRoot(), k1995AL);
         changeGrace();
         WriteBattingRecord(thomas, Batting(33, 12));
         link(sentinel / "victim", season / ".posting" / "GRACE.bst");
         std::ofstream(sentinel / "secret") << "secret";
         fs::create_hard_link(sentinel / "secret", season / ".posting" / "THOMAS.bst");
       },
       nullptr, nullptr, true},
      {"the season folder a link out", [&](const auto& sentinel) { link(sentinel.Path(), season); }, "symbolic link",
       nullptr, true},
      {"the export root a link out", [&](const auto& sentinel) { link(sentinel.Path(), ExportRoot()); },
       "symbolic link", nullptr, false},
      {"a player's file a link out",
       [&](const auto& sentinel) {
         fs::copy_file(thomas, sentinel / "THOMAS.BST");
         fs::remove(thomas);
         link(sentinel / "THOMAS.BST", thomas);
       },
       nullptr, "is a symbolic link; what it points to is not exported", true},
      {"a club's folder a link out",
       [&](const auto& sentinel) {
         const fs::path club = thomas.parent_path();
         fs::copy(club, sentinel / "WHITE SOX", fs::copy_options::recursive);
         fs::remove_all(club);
         link(sentinel / "WHITE SOX", club);
       },
       nullptr, "no files of WHITE SOX", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    MakeSeason();
    Sentinel sentinel(root.string() + "_sentinel");
    c.plant(sentinel);
    const std::string before = sentinel.Snapshot();
    const ExportReport report = ExportSeasonStats(*db, root, ExportRoot(), k1995AL);
    const std::string copied = CopyDatabaseToExport(*db, ExportRoot());
    EXPECT_EQ(sentinel.Snapshot(), before);
    if (c.refused == nullptr) {
      EXPECT_EQ(report.Refused, "");
      EXPECT_FALSE(fs::is_symlink(season / "GRACE.bst"));
      EXPECT_EQ(ReadWholeFile(season / "GRACE.bst"),
                ReadWholeFile(PlayerFileName(SeasonFolder(k1995NL), "CUBS", "GRACE", PlayerFile::Batting)));
    } else {
      EXPECT_NE(report.Refused.find(c.refused), std::string::npos) << report.Refused;
    }
    bool said = c.skipped == nullptr;
    for (const std::string& line : report.Skipped) said = said || line.find(c.skipped) != std::string::npos;
    EXPECT_TRUE(said) << c.skipped;
    if (c.skipped != nullptr) {
      EXPECT_FALSE(fs::exists(season / "THOMAS.bst"));
    }
    EXPECT_EQ(copied.empty(), c.databaseCopied) << copied;
    if (c.databaseCopied) {
      EXPECT_FALSE(fs::is_symlink(ExportRoot() / "TVR.db"));
      EXPECT_EQ(Database(ExportRoot() / "TVR.db").QueryFirst("SELECT COUNT(*) AS N FROM Teams")->Int("N"), 3);
    }
  }
}

}  // namespace
}  // namespace tvr::stats
