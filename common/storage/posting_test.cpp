#include "common/storage/posting.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/storage/file_io.h"
#include "common/storage/sentinel_test_support.h"
#include "common/storage/stopped_games.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

struct SimulatedCrash {};

// Plays the program running in a given start of the machine.
class ScopedBoot {
 public:
  explicit ScopedBoot(const char* id) { ::setenv("TVR_BOOT_ID", id, 1); }
  ~ScopedBoot() { ::unsetenv("TVR_BOOT_ID"); }
  ScopedBoot(const ScopedBoot&) = delete;
  ScopedBoot& operator=(const ScopedBoot&) = delete;
};

class PostingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            ("tvr_posting_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "TIGERS");
    WriteFileAtomically(File("A.BST"), "old a");
    WriteFileAtomically(File("B.BST"), "old b");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path File(const std::string& name) const { return root_ / "TIGERS" / name; }
  fs::path DbFile() const { return root_ / "TVR.db"; }

  PostingPlan Plan(int32_t game) const {
    PostingPlan plan;
    plan.Mark = PostedMark{3, game, "DERIZOZ"};
    plan.Files = {{File("A.BST"), "new a"}, {File("B.BST"), "new b"}, {File("C.PST"), "new c"}};
    plan.Rows = {{"QPLog", {{"Game", int64_t{game}}, {"seasonLeague", int64_t{3}}, {"HomeTeam", "TIGERS"}}}};
    return plan;
  }

  int64_t Count(Database& db, const std::string& sql) { return db.QueryFirst(sql)->Int("n"); }

  // The slot the next posting of `file` stages under: the one holding the
  // version its last posting replaced.
  static int FreeSlotAfter(const fs::path& file) { return fs::exists(StagedFileName(file, 1)) ? 1 : 0; }

  // Every file either wholly old (with no row) or wholly new (with the row).
  void ExpectAllOrNothing(Database& db, bool posted) {
    EXPECT_EQ(ReadWholeFile(File("A.BST")), posted ? "new a" : "old a");
    EXPECT_EQ(ReadWholeFile(File("B.BST")), posted ? "new b" : "old b");
    EXPECT_EQ(fs::exists(File("C.PST")), posted);
    EXPECT_EQ(Count(db, "SELECT count(*) AS n FROM QPLog"), posted ? 1 : 0);
    EXPECT_EQ(IsGamePosted(db, 3, 7), posted);
    // Whatever the list still names is in place: nothing is left to finish,
    // and of a posting made no staged copy is left but the version each
    // file replaced, kept to be written over by its next posting.
    EXPECT_EQ(FinishPendingPostings(db), 0u);
    if (posted) {
      for (const char* name : {"A.BST", "B.BST", "C.PST"})
        for (int slot : {0, 1}) {
          const fs::path staged = StagedFileName(File(name), slot);
          if (fs::exists(staged)) {
            EXPECT_EQ(ReadWholeFile(staged), "old " + std::string(1, name[0] + 32)) << staged;
          }
        }
    }
  }

  fs::path root_;
};

TEST_F(PostingTest, PostsFilesRowsAndMarkThenRefusesTheSameGame) {
  Database db(DbFile(), Database::OpenMode::CreateIfMissing);
  EXPECT_EQ(CommitPosting(db, Plan(7)), PostingResult::Posted);
  ExpectAllOrNothing(db, true);
  EXPECT_FALSE(fs::exists(StagedFileName(File("A.BST"))));
  EXPECT_EQ(PostedByOf(db, 3, 7), "DERIZOZ");

  PostingPlan again = Plan(7);
  again.Files[0].Bytes = "newer a";
  EXPECT_EQ(CommitPosting(db, again), PostingResult::AlreadyPosted);
  ExpectAllOrNothing(db, true);
  EXPECT_FALSE(fs::exists(StagedFileName(File("A.BST"))));
  EXPECT_EQ(AlreadyPostedMessage(7, "DERIZOZ"),
            "Game 7 of this season has already been posted (by DERIZOZ); it is not posted again.");
  // Another game of the season is not held back by the mark.
  EXPECT_FALSE(IsGamePosted(db, 3, 8));
  EXPECT_FALSE(IsGamePosted(db, 4, 7));
}

// A game noted as stopped (its end could not be written) that is posted
// after all is stopped no more; a note of another game stays for DIVEVED.
TEST_F(PostingTest, AGamePostedAfterAllIsNoLongerNotedAsStopped) {
  Database db(DbFile(), Database::OpenMode::CreateIfMissing);
  NoteStoppedGame(db, {3, 7, "the disk was full"});
  EXPECT_EQ(CommitPosting(db, Plan(8)), PostingResult::Posted);
  ASSERT_TRUE(StoppedGameOf(db, 3).has_value());
  EXPECT_EQ(StoppedGameOf(db, 3)->GameNumber, 7);
  EXPECT_EQ(CommitPosting(db, Plan(7)), PostingResult::Posted);
  EXPECT_FALSE(StoppedGameOf(db, 3).has_value());
}

TEST_F(PostingTest, ACrashAtAnyStepEndsWithTheGamePostedOnceOrNotAtAll) {
  // Crash after the k-th step boundary, restart (finish the list, post
  // again), and the season holds the game exactly once; the same when an
  // earlier posting, stopped once its files were in place, left its list
  // naming the very files the crashed posting stages. Whether the database
  // keeps the files' contents (the machine's start is known) or each goes
  // through a staged file of its own (it is not).
  for (const char* boot : {"boot one", ""})
    for (bool earlierList : {false, true})
      for (int crashAt = 0;; ++crashAt) {
        SCOPED_TRACE(std::string(*boot ? "contents kept, " : "staged files only, ") +
                     (earlierList ? "after another posting, " : "") + "crash after step " + std::to_string(crashAt));
        SetUp();
        ScopedBoot scoped(boot);
        if (earlierList) {
          Database db(DbFile(), Database::OpenMode::CreateIfMissing);
          PostingPlan before;
          before.Files = {{File("A.BST"), "old a"}, {File("B.BST"), "old b"}, {File("C.PST"), "old c"}};
          ASSERT_THROW(CommitPosting(db, before,
                                     [](PostingStep step, size_t index) {
                                       if (step == PostingStep::FileMoved && index == 2) throw SimulatedCrash{};
                                     }),
                       SimulatedCrash);
        }
        int steps = 0;
        bool crashed = false;
        bool committed = false;
        {
          Database db(DbFile(), Database::OpenMode::CreateIfMissing);
          try {
            CommitPosting(db, Plan(7), [&](PostingStep step, size_t) {
              if (step == PostingStep::Committed) committed = true;
              if (steps++ == crashAt) throw SimulatedCrash{};
            });
          } catch (const SimulatedCrash&) {
            crashed = true;
          }
        }
        Database db(DbFile());
        FinishPendingPostings(db);
        // Before the commit the season is untouched; from the commit on, the
        // files follow the rows.
        if (!committed && earlierList) {
          for (const char* name : {"A.BST", "B.BST", "C.PST"})
            EXPECT_EQ(ReadWholeFile(File(name)), "old " + std::string(1, name[0] + 32)) << name;
          EXPECT_FALSE(IsGamePosted(db, 3, 7));
        } else {
          ExpectAllOrNothing(db, committed);
        }
        if (!committed) {
          EXPECT_EQ(CommitPosting(db, Plan(7)), PostingResult::Posted);
        }
        EXPECT_EQ(CommitPosting(db, Plan(7)), PostingResult::AlreadyPosted);
        ExpectAllOrNothing(db, true);
        if (!crashed) break;
      }
}

// Once its files are in place a posting's list is empty, on either path:
// nothing is left for a later start to put in place.
TEST_F(PostingTest, APostingsListIsEmptyOnceItsFilesAreInPlace) {
  for (const char* boot : {"boot one", ""}) {
    SCOPED_TRACE(*boot ? "contents kept" : "staged files only");
    SetUp();
    ScopedBoot scoped(boot);
    Database db(DbFile(), Database::OpenMode::CreateIfMissing);
    ASSERT_EQ(CommitPosting(db, Plan(7)), PostingResult::Posted);
    EXPECT_EQ(Count(db, "SELECT count(*) AS n FROM PendingFileMoves"), 0);
    PostingPlan next;
    next.Files = {{File("A.BST"), "newer a"}};
    ASSERT_EQ(CommitPosting(db, next), PostingResult::Posted);
    EXPECT_EQ(Count(db, "SELECT count(*) AS n FROM PendingFileMoves"), 0);
    // Stopped once every file was in place: a start only drops the list.
    next.Files[0].Bytes = "newest a";
    EXPECT_THROW(CommitPosting(db, next,
                               [](PostingStep step, size_t) {
                                 if (step == PostingStep::FileMoved) throw SimulatedCrash{};
                               }),
                 SimulatedCrash);
    EXPECT_EQ(Count(db, "SELECT count(*) AS n FROM PendingFileMoves"), 1);
    EXPECT_EQ(FinishPendingPostings(db), 0u);
    EXPECT_EQ(Count(db, "SELECT count(*) AS n FROM PendingFileMoves"), 0);
    EXPECT_EQ(ReadWholeFile(File("A.BST")), "newest a");
    // A file no posting put in place before, once files were posted again:
    // the list's entries now number more than the files whose contents are
    // kept, and the posting's own entries are cleared all the same.
    next.Files = {{File("A.BST"), "last a"}, {File("D.TST"), "new d"}};
    ASSERT_EQ(CommitPosting(db, next), PostingResult::Posted);
    EXPECT_EQ(Count(db, "SELECT count(*) AS n FROM PendingFileMoves"), 0);
  }
}

// A posting stopped while it put its files in place is finished by the next
// start, and only where it had not come yet: a file it had put in place and
// another writer changed since (a person, an import) keeps that writer's
// version, then and at every start after.
TEST_F(PostingTest, AFileChangedSinceItsPostingPutItInPlaceIsNeverPutBack) {
  for (const char* boot : {"boot one", ""})
    for (size_t stoppedAfter : {0u, 2u}) {
      SCOPED_TRACE(std::string(*boot ? "contents kept" : "staged files only") + ", stopped after file " +
                   std::to_string(stoppedAfter));
      SetUp();
      ScopedBoot scoped(boot);
      Database db(DbFile(), Database::OpenMode::CreateIfMissing);
      EXPECT_THROW(CommitPosting(db, Plan(7),
                                 [&](PostingStep step, size_t index) {
                                   if (step == PostingStep::FileMoved && index == stoppedAfter) throw SimulatedCrash{};
                                 }),
                   SimulatedCrash);
      WriteFileAtomically(File("A.BST"), "edited a");
      EXPECT_EQ(FinishPendingPostings(db), 2 - stoppedAfter);
      EXPECT_EQ(ReadWholeFile(File("A.BST")), "edited a");
      EXPECT_EQ(ReadWholeFile(File("B.BST")), "new b");
      EXPECT_EQ(ReadWholeFile(File("C.PST")), "new c");
      EXPECT_EQ(Count(db, "SELECT count(*) AS n FROM PendingFileMoves"), 0);
      EXPECT_EQ(FinishPendingPostings(db), 0u);
      PostingPlan next;
      next.Files = {{File("B.BST"), "newer b"}};
      EXPECT_EQ(CommitPosting(db, next), PostingResult::Posted);
      EXPECT_EQ(ReadWholeFile(File("A.BST")), "edited a");
      EXPECT_TRUE(IsGamePosted(db, 3, 7));
    }
}

// The contents the database kept for a file's earlier posting never stand
// for a later posting of it that went through a staged file of its own (the
// machine's start could not be told then): neither when that posting is
// finished nor after the machine restarts.
TEST_F(PostingTest, ContentsKeptForAnEarlierPostingNeverStandForALaterOne) {
  {
    ScopedBoot one("boot one");
    Database db(DbFile(), Database::OpenMode::CreateIfMissing);
    ASSERT_EQ(CommitPosting(db, Plan(7)), PostingResult::Posted);
  }
  {
    ScopedBoot unknown("");
    Database db(DbFile());
    PostingPlan next = Plan(8);
    next.Files = {{File("A.BST"), "newer a"}, {File("B.BST"), "newer b"}};
    EXPECT_THROW(CommitPosting(db, next,
                               [](PostingStep step, size_t) {
                                 if (step == PostingStep::Committed) throw SimulatedCrash{};
                               }),
                 SimulatedCrash);
    EXPECT_EQ(FinishPendingPostings(db), 2u);
    EXPECT_EQ(ReadWholeFile(File("A.BST")), "newer a");
    EXPECT_EQ(ReadWholeFile(File("B.BST")), "newer b");
  }
  ScopedBoot two("boot two");
  Database db(DbFile());
  FinishPendingPostings(db);
  EXPECT_EQ(ReadWholeFile(File("A.BST")), "newer a");
  EXPECT_EQ(ReadWholeFile(File("B.BST")), "newer b");
  EXPECT_EQ(ReadWholeFile(File("C.PST")), "new c");
}

TEST_F(PostingTest, APostingClearsItsListOnceInPlaceAndKeepsTheContentsUntilTheMachineRestarts) {
  ScopedBoot boot("boot one");
  Database db(DbFile(), Database::OpenMode::CreateIfMissing);
  auto listed = [&] {
    std::string all;
    for (const DbRow& row : db.Query("SELECT \"Staged\" FROM \"PendingFileMoves\" ORDER BY \"Id\""))
      all += fs::path(row.Text("Staged")).filename().string() + " ";
    return all;
  };
  auto kept = [&] {
    std::string all;
    for (const DbRow& row : db.Query("SELECT \"Target\", \"Boot\", \"Size\" FROM \"UnflushedFiles\" ORDER BY 1"))
      all += row.Text("Target") + " " + std::to_string(row.Int("Size")) + " (" + row.Text("Boot") + ") ";
    return all;
  };
  ASSERT_EQ(CommitPosting(db, Plan(7)), PostingResult::Posted);
  EXPECT_EQ(listed(), "");
  EXPECT_EQ(kept(), "TIGERS/A.BST 5 (boot one) TIGERS/B.BST 5 (boot one) TIGERS/C.PST 5 (boot one) ");
  PostingPlan next = Plan(8);
  next.Files.pop_back();
  next.Files[0].Bytes = "newer a";
  ASSERT_EQ(CommitPosting(db, next), PostingResult::Posted);
  EXPECT_EQ(kept(), "TIGERS/A.BST 7 (boot one) TIGERS/B.BST 5 (boot one) TIGERS/C.PST 5 (boot one) ");
  // A game refused changes nothing, and a start finds nothing to finish.
  EXPECT_EQ(CommitPosting(db, Plan(8)), PostingResult::AlreadyPosted);
  EXPECT_EQ(FinishPendingPostings(db), 0u);
  EXPECT_EQ(listed(), "");
  EXPECT_EQ(ReadWholeFile(File("A.BST")), "newer a");
}

// After a restart of the machine, what a posting put in place before it is
// read back from the disk: a file that lost its new contents (or its rename)
// is written again from the database; one that kept them is left as it is.
// Only then are the kept contents dropped. The files made from the posted
// ones and noted made before the restart are owed again.
TEST_F(PostingTest, ARestartThatLostPostedFilesFindsThemWrittenAgain) {
  std::optional<ScopedBoot> boot(std::in_place, "boot one");
  {
    Database db(DbFile(), Database::OpenMode::CreateIfMissing);
    PostingPlan plan = Plan(7);
    plan.RefreshOwed = 3;
    ASSERT_EQ(CommitPosting(db, plan), PostingResult::Posted);
    EXPECT_FALSE(RefreshMadeThisBoot(db, 3));
    ClearOwedRefresh(db, 3);
    EXPECT_TRUE(OwedRefreshes(db).empty());
    EXPECT_TRUE(RefreshMadeThisBoot(db, 3));
    EXPECT_FALSE(RefreshMadeThisBoot(db, 4));
  }
  // What the disk held after the restart: A as before the posting, C not
  // there at all, B as posted.
  WriteFileWhole(File("A.BST"), "old a", false);
  fs::remove(File("C.PST"));
  struct stat before {};
  ASSERT_EQ(::stat(File("B.BST").c_str(), &before), 0);
  boot.emplace("boot two");
  Database db(DbFile());
  EXPECT_EQ(OwedRefreshes(db), std::vector<int16_t>{3});
  EXPECT_FALSE(RefreshMadeThisBoot(db, 3));  // the export reads every file again
  EXPECT_EQ(FinishPendingPostings(db), 2u);
  EXPECT_EQ(ReadWholeFile(File("A.BST")), "new a");
  EXPECT_EQ(ReadWholeFile(File("C.PST")), "new c");
  struct stat after {};
  ASSERT_EQ(::stat(File("B.BST").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(Count(db, "SELECT count(*) AS n FROM UnflushedFiles"), 0);
  EXPECT_EQ(FinishPendingPostings(db), 0u);
  EXPECT_TRUE(IsGamePosted(db, 3, 7));
  ClearOwedRefresh(db, 3);
  EXPECT_TRUE(OwedRefreshes(db).empty());
  EXPECT_TRUE(RefreshMadeThisBoot(db, 3));
}

TEST_F(PostingTest, TheVersionAFileReplacedIsWrittenOverByItsNextPostingAndNothingElse) {
  Database db(DbFile(), Database::OpenMode::CreateIfMissing);
  auto inode = [](const fs::path& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    return st.st_ino;
  };
  const auto original = inode(File("A.BST"));
  PostingPlan first;
  first.Files = {{File("A.BST"), "a longer first version"}};
  ASSERT_EQ(CommitPosting(db, first), PostingResult::Posted);
  const auto firstVersion = inode(File("A.BST"));
  // The next posting writes into the file the first one replaced, shorter
  // than what it held, and keeps the first version in turn.
  PostingPlan second;
  second.Files = {{File("A.BST"), "second"}};
  ASSERT_EQ(CommitPosting(db, second), PostingResult::Posted);
  EXPECT_EQ(ReadWholeFile(File("A.BST")), "second");
  EXPECT_EQ(inode(File("A.BST")), original);
  EXPECT_EQ(inode(StagedFileName(File("A.BST"), 0)), firstVersion);

  // A kept version that is a link, or another name of some other file, is
  // made anew rather than written through.
  const fs::path elsewhere = root_ / "ELSEWHERE";
  WriteFileAtomically(elsewhere, "not the season's");
  struct Case {
    const char* what;
    void (*make)(const fs::path& kept, const fs::path& other);
  };
  const Case cases[] = {
      {"a link", [](const fs::path& kept, const fs::path& other) { fs::create_symlink(other, kept); }},
      {"a second name", [](const fs::path& kept, const fs::path& other) { fs::create_hard_link(other, kept); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path kept = StagedFileName(File("A.BST"), FreeSlotAfter(File("A.BST")));
    fs::remove(kept);
    c.make(kept, elsewhere);
    PostingPlan next;
    next.Files = {{File("A.BST"), c.what}};
    ASSERT_EQ(CommitPosting(db, next), PostingResult::Posted);
    EXPECT_EQ(ReadWholeFile(File("A.BST")), c.what);
    EXPECT_EQ(ReadWholeFile(elsewhere), "not the season's");
  }
}

// Contents kept for a listed file that cannot be unpacked are no contents:
// the entry is refused by its row, nothing of it is written, and the season
// posts its next game.
TEST_F(PostingTest, DamagedKeptContentsAreRefusedByTheirRow) {
  ScopedBoot boot("boot one");
  Database db(DbFile(), Database::OpenMode::CreateIfMissing);
  EXPECT_THROW(CommitPosting(db, Plan(7),
                             [](PostingStep step, size_t) {
                               if (step == PostingStep::Committed) throw SimulatedCrash{};
                             }),
               SimulatedCrash);
  db.Execute("UPDATE UnflushedFiles SET Bytes = CAST('not packed' AS BLOB) WHERE Target = 'TIGERS/A.BST'");
  try {
    FinishPendingPostings(db);
    ADD_FAILURE() << "finished";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("row 1 (staged \"TIGERS/.posting/A.BST.posting\", target \"TIGERS/A.BST\"): "
                                         "the contents kept for the file are damaged"),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(ReadWholeFile(File("A.BST")), "old a");
  EXPECT_EQ(ReadWholeFile(File("B.BST")), "new b");
  EXPECT_EQ(Count(db, "SELECT count(*) AS n FROM PendingFileMoves"), 0);
  EXPECT_EQ(CommitPosting(db, Plan(8)), PostingResult::Posted);
  EXPECT_EQ(ReadWholeFile(File("A.BST")), "new a");
}

// A list found wholly in place goes at once: a file written since by other
// means is never put back to what the list's posting kept.
TEST_F(PostingTest, AListFoundInPlaceGoesAndPutsNothingBackLater) {
  ScopedBoot boot("boot one");
  Database db(DbFile(), Database::OpenMode::CreateIfMissing);
  EXPECT_THROW(CommitPosting(db, Plan(7),
                             [](PostingStep step, size_t index) {
                               if (step == PostingStep::FileMoved && index == 2) throw SimulatedCrash{};
                             }),
               SimulatedCrash);
  EXPECT_EQ(FinishPendingPostings(db), 0u);
  EXPECT_EQ(Count(db, "SELECT count(*) AS n FROM PendingFileMoves"), 0);
  WriteFileAtomically(File("A.BST"), "edited a");
  EXPECT_EQ(FinishPendingPostings(db), 0u);
  PostingPlan next;
  next.Files = {{File("B.BST"), "newer b"}};
  EXPECT_EQ(CommitPosting(db, next), PostingResult::Posted);
  EXPECT_EQ(ReadWholeFile(File("A.BST")), "edited a");
}

TEST_F(PostingTest, ACopyOfTheRootFinishesItsOwnListOnly) {
  {
    // Stopped once committed: the list waits to be finished.
    Database db(DbFile(), Database::OpenMode::CreateIfMissing);
    EXPECT_THROW(CommitPosting(db, Plan(7),
                               [](PostingStep step, size_t) {
                                 if (step == PostingStep::Committed) throw SimulatedCrash{};
                               }),
                 SimulatedCrash);
  }
  const fs::path copy = root_.string() + "_copy";
  fs::remove_all(copy);
  fs::copy(root_, copy, fs::copy_options::recursive);
  // Files stand under the staged names in both roots; the copy's list must
  // neither move the first root's nor put what stands in the copy's place.
  fs::create_directories(StagedFileName(File("A.BST")).parent_path());
  WriteFileAtomically(StagedFileName(File("A.BST")), "uncommitted a");
  fs::create_directories(StagedFileName(copy / "TIGERS" / "B.BST").parent_path());
  WriteFileAtomically(StagedFileName(copy / "TIGERS" / "B.BST"), "staged b");
  {
    Database db(copy / "TVR.db");
    EXPECT_EQ(FinishPendingPostings(db), 3u);
  }
  EXPECT_EQ(ReadWholeFile(File("A.BST")), "old a");
  EXPECT_EQ(ReadWholeFile(StagedFileName(File("A.BST"))), "uncommitted a");
  EXPECT_EQ(ReadWholeFile(copy / "TIGERS" / "A.BST"), "new a");
  EXPECT_EQ(ReadWholeFile(copy / "TIGERS" / "B.BST"), "new b");
  fs::remove_all(copy);
}

TEST_F(PostingTest, AFolderOfTheEarlierListRemovedSinceHoldsNoPostingBack) {
  Database db(DbFile(), Database::OpenMode::CreateIfMissing);
  fs::create_directories(root_ / "TWINS");
  PostingPlan earlier;
  earlier.Files = {{root_ / "TWINS" / "X.BST", "x"}};
  ASSERT_EQ(CommitPosting(db, earlier), PostingResult::Posted);
  fs::remove_all(root_ / "TWINS");
  EXPECT_EQ(CommitPosting(db, Plan(7)), PostingResult::Posted);
  ExpectAllOrNothing(db, true);
}

TEST_F(PostingTest, ARowThatCannotBeStoredLeavesEverythingAsItWas) {
  Database db(DbFile(), Database::OpenMode::CreateIfMissing);
  PostingPlan plan = Plan(7);
  plan.Rows.push_back({"NoSuchTable", {{"x", int64_t{1}}}});
  EXPECT_THROW(CommitPosting(db, plan), DatabaseError);
  ExpectAllOrNothing(db, false);
  EXPECT_FALSE(fs::exists(StagedFileName(File("A.BST"))));
  EXPECT_FALSE(fs::exists(StagedFileName(File("C.PST"))));
}

TEST_F(PostingTest, AFileThatCannotBeWrittenLeavesEverythingAsItWas) {
  Database db(DbFile(), Database::OpenMode::CreateIfMissing);
  PostingPlan plan = Plan(7);
  // Past the files written before it, in a folder that is not there.
  plan.Files.push_back({root_ / "NO SUCH CLUB" / "D.BST", "new d"});
  EXPECT_THROW(CommitPosting(db, plan), DataFileError);
  ExpectAllOrNothing(db, false);
  for (const char* name : {"A.BST", "B.BST", "C.PST"}) EXPECT_FALSE(fs::exists(StagedFileName(File(name)))) << name;
}

TEST_F(PostingTest, APostingOfManyFilesPutsEveryOneInPlace) {
  // More files than are held open at once while they reach the disk.
  Database db(DbFile(), Database::OpenMode::CreateIfMissing);
  fs::create_directories(root_ / "TWINS");
  PostingPlan plan = Plan(7);
  for (int i = 0; i < 300; ++i)
    plan.Files.push_back(
        {root_ / (i % 2 ? "TIGERS" : "TWINS") / ("P" + std::to_string(i) + ".PST"), std::to_string(i)});
  EXPECT_EQ(CommitPosting(db, plan), PostingResult::Posted);
  ExpectAllOrNothing(db, true);
  for (int i = 0; i < 300; ++i) {
    const fs::path file = root_ / (i % 2 ? "TIGERS" : "TWINS") / ("P" + std::to_string(i) + ".PST");
    ASSERT_EQ(ReadWholeFile(file), std::to_string(i));
    ASSERT_FALSE(fs::exists(StagedFileName(file)));
  }
}

TEST_F(PostingTest, FilesOnAMemoryFileSystemArePutInPlaceToo) {
  // The database and its files on another file system than the tests'.
  struct stat tmp {};
  struct stat shm {};
  if (::stat("/dev/shm", &shm) != 0 || ::stat(root_.c_str(), &tmp) != 0 || shm.st_dev == tmp.st_dev)
    GTEST_SKIP() << "no second file system at /dev/shm";
  const fs::path other = fs::path("/dev/shm") / root_.filename();
  fs::remove_all(other);
  fs::create_directories(other / "TWINS");
  Database db(other / "TVR.db", Database::OpenMode::CreateIfMissing);
  PostingPlan plan = Plan(7);
  plan.Files.clear();
  auto target = [&](int i) { return other / "TWINS" / ("P" + std::to_string(i)); };
  for (int i = 0; i < 8; ++i) plan.Files.push_back({target(i), "first " + std::to_string(i)});
  EXPECT_EQ(CommitPosting(db, plan), PostingResult::Posted);
  PostingPlan next;
  next.Files = {{target(0), "newest 0"}};
  EXPECT_EQ(CommitPosting(db, next), PostingResult::Posted);
  EXPECT_EQ(FinishPendingPostings(db), 0u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(ReadWholeFile(target(i)), i == 0 ? "newest 0" : "first " + std::to_string(i)) << i;
    // Only the version the second posting replaced is kept.
    EXPECT_EQ(fs::exists(StagedFileName(target(i), 1)), i == 0) << i;
  }
  fs::remove_all(other);
}

TEST_F(PostingTest, APostingEndsTheReadsBeforeIt) {
  // A quick game reads in one transaction; its posting ends it and stores
  // everything for the other programs.
  Database db(DbFile(), Database::OpenMode::CreateIfMissing);
  EXPECT_FALSE(IsGamePosted(db, 3, 7));  // the posting's tables are made
  db.BeginReading();
  EXPECT_FALSE(IsGamePosted(db, 3, 7));
  EXPECT_EQ(CommitPosting(db, Plan(7)), PostingResult::Posted);
  ExpectAllOrNothing(db, true);
  Database other(DbFile());
  EXPECT_TRUE(IsGamePosted(other, 3, 7));
}

TEST_F(PostingTest, APlanWithoutAMarkIsNeitherCheckedNorMarked) {
  Database db(DbFile(), Database::OpenMode::CreateIfMissing);
  PostingPlan plan;
  plan.Files = {{File("A.BST"), "cleared"}};
  EXPECT_EQ(CommitPosting(db, plan), PostingResult::Posted);
  EXPECT_EQ(CommitPosting(db, plan), PostingResult::Posted);
  EXPECT_EQ(ReadWholeFile(File("A.BST")), "cleared");
  EXPECT_EQ(Count(db, "SELECT count(*) AS n FROM PostedGames"), 0);
}

TEST_F(PostingTest, NothingToFinishWithoutADatabase) {
  Database db(root_ / "missing.db");
  EXPECT_EQ(FinishPendingPostings(db), 0u);
  EXPECT_FALSE(fs::exists(root_ / "missing.db"));
}

// A list someone else left in the database: an entry that names a file
// outside the root, reaches one through a link or is no staged copy of its
// target is refused by its row and nothing of it moves; the sound entry
// beside it is finished, the list is dropped, and the season posts its next
// game.
TEST_F(PostingTest, AListEntryThatLeavesTheRootIsRefusedByRowAndMovesNothing) {
  struct Case {
    const char* what;
    std::string staged;
    std::string target;
    std::function<void(const testing_support::SentinelFolder&)> plant;
    const char* why;  // part of the refusal
  };
  const fs::path sentinelPath = root_.string() + "_sentinel";
  const std::string outside = "../" + sentinelPath.filename().string();
  const auto link = [](const fs::path& to, const fs::path& at) { fs::create_symlink(to, at); };
  const Case cases[] = {
      {"absolute paths",
       (sentinelPath / "planted").string(),
       (sentinelPath / "victim").string(),
       {},
       "is an absolute path"},
      {"paths up and out of the root", outside + "/planted", outside + "/victim", {}, "has a \"..\" part"},
      {"an empty part", "TIGERS//.posting/A.BST.posting", "TIGERS//A.BST", {}, "has an empty or \".\" part"},
      {"the staged copy of another file", "TIGERS/.posting/A.BST.posting", "TIGERS/B.BST",
       [&](const auto&) {
         fs::create_directories(root_ / "TIGERS" / ".posting");
         WriteFileAtomically(StagedFileName(File("A.BST")), "staged a");
       },
       "not a staged copy"},
      {"a staging folder that is a link out", "TIGERS/.posting/A.BST.posting", "TIGERS/A.BST",
       [&](const auto& sentinel) {
         WriteFileAtomically(sentinel / "A.BST.posting", "outside");
         link(sentinel.Path(), root_ / "TIGERS" / ".posting");
       },
       "symbolic link"},
      {"a club folder that is a link out", "LINKED/.posting/victim.posting", "LINKED/victim",
       [&](const auto& sentinel) {
         fs::create_directories(sentinel / ".posting");
         WriteFileAtomically(sentinel / ".posting/victim.posting", "outside");
         link(sentinel.Path(), root_ / "LINKED");
       },
       "symbolic link"},
      {"a staged file that is a link out", "TIGERS/.posting/A.BST.posting", "TIGERS/A.BST",
       [&](const auto& sentinel) {
         fs::create_directories(root_ / "TIGERS" / ".posting");
         link(sentinel / "victim", StagedFileName(File("A.BST")));
       },
       "not a plain file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    testing_support::SentinelFolder sentinel(sentinelPath);
    fs::create_directories(root_ / "TWINS" / ".posting");
    WriteFileAtomically(root_ / "TWINS" / ".posting" / "X.BST.posting", "listed x");
    if (c.plant) c.plant(sentinel);
    const std::string before = sentinel.Snapshot();
    Database db(DbFile(), Database::OpenMode::CreateIfMissing);
    EnsurePostingTables(db);
    db.Execute("INSERT INTO PendingFileMoves (Staged, Target) VALUES ('TWINS/.posting/X.BST.posting', 'TWINS/X.BST')");
    db.Execute("INSERT INTO PendingFileMoves (Staged, Target) VALUES (?, ?)", {c.staged, c.target});
    try {
      FinishPendingPostings(db);
      ADD_FAILURE() << "the list was finished";
    } catch (const DataFileError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("(PendingFileMoves) holds 1 entry that is refused"), std::string::npos) << message;
      EXPECT_NE(message.find("row 2 (staged \"" + c.staged + "\", target \"" + c.target + "\")"), std::string::npos)
          << message;
      EXPECT_NE(message.find(c.why), std::string::npos) << message;
      EXPECT_EQ(message.find("row 1 "), std::string::npos) << message;
    }
    EXPECT_EQ(ReadWholeFile(root_ / "TWINS" / "X.BST"), "listed x");
    EXPECT_EQ(sentinel.Snapshot(), before);
    EXPECT_EQ(Count(db, "SELECT count(*) AS n FROM PendingFileMoves"), 0);
    EXPECT_EQ(FinishPendingPostings(db), 0u);
    // The season goes on.
    EXPECT_EQ(CommitPosting(db, Plan(7)), PostingResult::Posted);
    EXPECT_EQ(ReadWholeFile(File("A.BST")), "new a");
    EXPECT_EQ(ReadWholeFile(File("C.PST")), "new c");
    EXPECT_TRUE(IsGamePosted(db, 3, 7));
    EXPECT_EQ(sentinel.Snapshot(), before);
  }
}

// A posting that finds such a list itself drops it and says so, posting
// nothing; posted again, it goes through.
TEST_F(PostingTest, APostingThatFindsARefusedListPostsNothingAndGoesThroughNextTime) {
  testing_support::SentinelFolder sentinel(root_.string() + "_sentinel");
  const std::string before = sentinel.Snapshot();
  Database db(DbFile(), Database::OpenMode::CreateIfMissing);
  EnsurePostingTables(db);
  db.Execute("INSERT INTO PendingFileMoves (Staged, Target) VALUES (?, ?)",
             {(sentinel / "planted").string(), (sentinel / "victim").string()});
  try {
    CommitPosting(db, Plan(7));
    ADD_FAILURE() << "posted";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("row 1 (staged \"" + (sentinel / "planted").string()), std::string::npos)
        << e.what();
    EXPECT_NE(std::string(e.what()).find("Nothing was posted"), std::string::npos) << e.what();
  }
  ExpectAllOrNothing(db, false);
  EXPECT_EQ(CommitPosting(db, Plan(7)), PostingResult::Posted);
  ExpectAllOrNothing(db, true);
  EXPECT_EQ(sentinel.Snapshot(), before);
}

// Whatever stands where a staging folder belongs and is not a folder of the
// root's own (a link out, a file, a link to another file system) is left
// alone and never written through: the files are staged beside their
// targets, and posting after posting goes through.
TEST_F(PostingTest, AStagingFolderThatIsNoFolderOfTheRootIsLeftAloneAndNeverWrittenThrough) {
  struct stat shm {};
  struct stat tmp {};
  const bool otherFileSystem =
      ::stat("/dev/shm", &shm) == 0 && ::stat(fs::temp_directory_path().c_str(), &tmp) == 0 && shm.st_dev != tmp.st_dev;
  struct Case {
    const char* what;
    fs::path sentinel;
    bool linked;  // the staging folder is a link to the sentinel; else a file
  };
  std::vector<Case> cases = {{"a link out of the root", root_.string() + "_sentinel", true},
                             {"a plain file", root_.string() + "_sentinel", false}};
  if (otherFileSystem)
    cases.push_back(
        {"a link to another file system", fs::path("/dev/shm") / (root_.filename().string() + "_shm"), true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    testing_support::SentinelFolder sentinel(c.sentinel);
    const fs::path staging = root_ / "TIGERS" / ".posting";
    if (c.linked)
      fs::create_symlink(sentinel.Path(), staging);
    else
      WriteFileAtomically(staging, "not a folder");
    const std::string before = sentinel.Snapshot();
    Database db(DbFile(), Database::OpenMode::CreateIfMissing);
    for (int game = 7; game <= 9; ++game) {
      PostingPlan plan = Plan(game);
      for (ReplacedFile& f : plan.Files) f.Bytes += " of game " + std::to_string(game);
      ASSERT_EQ(CommitPosting(db, plan), PostingResult::Posted) << game;
      EXPECT_EQ(ReadWholeFile(File("A.BST")), "new a of game " + std::to_string(game));
    }
    EXPECT_EQ(FinishPendingPostings(db), 0u);
    EXPECT_EQ(fs::is_symlink(staging), c.linked);
    EXPECT_EQ(sentinel.Snapshot(), before);
  }
}

// A posting names the files it replaces whole; one outside the root, or one
// a rename cannot replace, is refused before anything is written.
TEST_F(PostingTest, AFileOutsideTheRootOrOneNoRenameCanReplaceIsRefusedBeforeAnythingIsWritten) {
  testing_support::SentinelFolder sentinel(root_.string() + "_sentinel");
  fs::create_directories(root_ / "TIGERS" / "D.BST");
  fs::create_symlink(sentinel.Path(), root_ / "LINKED");
  fs::create_symlink(sentinel / "victim", root_ / "TIGERS" / "E.BST");
  const std::string before = sentinel.Snapshot();
  struct Case {
    const char* what;
    fs::path file;
    const char* why;
  };
  const Case cases[] = {
      {"outside the root", sentinel / "victim", "lies outside the data folder"},
      {"up and out of the root", root_ / "TIGERS" / ".." / ".." / sentinel.Path().filename() / "victim",
       "lies outside the data folder"},
      {"in a club folder that is a link", root_ / "LINKED" / "victim", "symbolic link"},
      {"a folder", root_ / "TIGERS" / "D.BST", "not a plain file"},
      {"a link out of the root", root_ / "TIGERS" / "E.BST", "symbolic link"},
  };
  Database db(DbFile(), Database::OpenMode::CreateIfMissing);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PostingPlan plan = Plan(7);
    plan.Files.push_back({c.file, "club data"});
    try {
      CommitPosting(db, plan);
      ADD_FAILURE() << "posted";
    } catch (const DataFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
    }
    ExpectAllOrNothing(db, false);
    EXPECT_EQ(sentinel.Snapshot(), before);
  }
}

}  // namespace
}  // namespace tvr
