#include "common/storage/file_unit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/formats/binary_record.h"
#include "common/formats/card_files.h"
#include "common/formats/player_files.h"
#include "common/storage/batch_read.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/stopped_games.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

class FileUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("file_unit_" + std::to_string(::getpid()) + "_" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Club");
    WriteFileAtomically(root_ / "Club" / "ABLE.BST", std::string(8, 'a'));
    WriteFileAtomically(root_ / "state.txt", "old state");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(FileUnitTest, ChangesReachTheDiskOnlyAtTheCommit) {
  Database db(root_ / "TVR.db", Database::OpenMode::CreateIfMissing);
  FileUnit unit(&db);
  const fs::path record = ResolveCaseInsensitive(root_, "club/able.bst");
  EXPECT_EQ(record, root_ / "Club" / "ABLE.BST");
  record_file::Write(record, RecordBytes(std::string("bbbb")), 2);
  WriteFileAtomically(root_ / "state.txt", "new state");
  WriteFileAtomically(root_ / "Club" / "NEW.PST", "made");

  // Read back through the unit; the disk still holds the old files.
  EXPECT_EQ(ReadWholeFile(record), "aaaabbbb");
  EXPECT_EQ(record_file::RecordCount(root_ / "Club" / "NEW.PST", 4), 1u);
  EXPECT_EQ(ResolveCaseInsensitive(root_, "CLUB/new.pst"), root_ / "Club" / "NEW.PST");
  EXPECT_TRUE(FileExists(root_ / "Club" / "NEW.PST"));
  EXPECT_FALSE(fs::exists(root_ / "Club" / "NEW.PST"));
  EXPECT_EQ(fs::file_size(record), 8u);

  unit.Commit();
  EXPECT_FALSE(unit.HasChanges());
  FileUnit::Active()->Discard();
  EXPECT_EQ(ReadWholeFile(record), "aaaabbbb");
  EXPECT_EQ(ReadWholeFile(root_ / "state.txt"), "new state");
  EXPECT_EQ(ReadWholeFile(root_ / "Club" / "NEW.PST"), "made");
}

TEST_F(FileUnitTest, AFileGivenTheBytesItHoldsIsNotRewritten) {
  Database db(root_ / "TVR.db", Database::OpenMode::CreateIfMissing);
  FileUnit unit(&db);
  const fs::path state = root_ / "state.txt";
  EXPECT_EQ(ReadWholeFile(state), "old state");
  WriteFileAtomically(state, "old state");
  EXPECT_FALSE(unit.HasChanges());
  // Changed, then changed back: still written, with the same bytes.
  WriteFileAtomically(state, "new state");
  WriteFileAtomically(state, "old state");
  EXPECT_TRUE(unit.HasChanges());
  // Not read before: written, whatever it holds.
  WriteFileAtomically(root_ / "Club" / "ABLE.BST", std::string(8, 'a'));
  size_t staged = 0;
  unit.Commit([&](PostingStep step, size_t) { staged += step == PostingStep::FileStaged; });
  EXPECT_EQ(staged, 2u);
  EXPECT_EQ(ReadWholeFile(state), "old state");
}

TEST_F(FileUnitTest, ADroppedUnitWritesNothing) {
  {
    Database db(root_ / "TVR.db", Database::OpenMode::CreateIfMissing);
    FileUnit unit(&db);
    WriteFileAtomically(root_ / "state.txt", "half a game");
    RemoveFile(root_ / "Club" / "ABLE.BST");
    EXPECT_FALSE(FileExists(root_ / "Club" / "ABLE.BST"));
  }
  EXPECT_EQ(FileUnit::Active(), nullptr);
  EXPECT_EQ(ReadWholeFile(root_ / "state.txt"), "old state");
  EXPECT_TRUE(fs::exists(root_ / "Club" / "ABLE.BST"));
}

// A commit stopped at each of its steps leaves the old files when it was
// stopped while it staged them, and the new ones after the next start
// finishes the list once the list is in the database, before any file is
// put in place. (A failure leaves the old ones too:
// AFailedCommitKeepsTheChangesAndTheDiskAsItWas.) Rows a commit stores with
// its files (CommitWith: a launch's kept files) are stored with them or not
// at all.
TEST_F(FileUnitTest, ACommitStoppedAtAnyStepIsAllOrNothing) {
  struct Stop {};
  const auto keep = [](int game) {
    return [game](Database& db) { KeepReadiedFiles(db, 1, game, {{"state.txt", "old state"}}); };
  };
  for (const bool withRows : {false, true})
    for (PostingStep stopAt : {PostingStep::FileStaged, PostingStep::Committed, PostingStep::FileMoved}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(stopAt)) + (withRows ? " with rows" : ""));
      WriteFileAtomically(root_ / "state.txt", "old state");
      WriteFileAtomically(root_ / "Club" / "ABLE.BST", std::string(8, 'a'));
      Database db(root_ / "TVR.db", Database::OpenMode::CreateIfMissing);
      ForgetReadiedFiles(db);
      {
        FileUnit unit(&db);
        WriteFileAtomically(root_ / "state.txt", "new state");
        WriteFileAtomically(root_ / "Club" / "ABLE.BST", std::string(8, 'z'));
        const PostingStepHook stop = [&](PostingStep step, size_t) {
          if (step == stopAt) throw Stop{};
        };
        EXPECT_THROW(withRows ? unit.CommitWith(keep(5), stop) : unit.Commit(stop), Stop);
      }
      FinishPendingPostings(db);
      const bool committed = stopAt != PostingStep::FileStaged;
      EXPECT_EQ(ReadWholeFile(root_ / "state.txt"), committed ? "new state" : "old state");
      EXPECT_EQ(ReadWholeFile(root_ / "Club" / "ABLE.BST"), std::string(8, committed ? 'z' : 'a'));
      EXPECT_EQ(ReadiedFilesOf(db, 1, 5).size(), withRows && committed ? 1u : 0u);
    }
  // With no file changed the rows are stored all the same.
  Database db(root_ / "TVR.db", Database::OpenMode::CreateIfMissing);
  FileUnit unit(&db);
  unit.CommitWith(keep(6));
  EXPECT_EQ(ReadiedFilesOf(db, 1, 6).size(), 1u);
}

TEST_F(FileUnitTest, AFailedCommitKeepsTheChangesAndTheDiskAsItWas) {
  Database db(root_ / "TVR.db", Database::OpenMode::CreateIfMissing);
  FileUnit unit(&db);
  WriteFileAtomically(root_ / "state.txt", "new state");
  WriteFileAtomically(root_ / "Gone" / "X.BST", "cannot be made: no such folder");
  EXPECT_THROW(unit.Commit(), DataFileError);
  EXPECT_TRUE(unit.HasChanges());
  fs::path staged = StagedFileName(root_ / "state.txt");
  EXPECT_FALSE(fs::exists(staged));
  unit.Discard();
  EXPECT_EQ(ReadWholeFile(root_ / "state.txt"), "old state");
}

// The lookups a game repeats are answered from memory, and they answer as
// the disk would: a name in another case finds the file, a file made in the
// unit is found from then on, and what was decoded from a file follows its
// changes.
TEST_F(FileUnitTest, RememberedLookupsFollowTheFilesTheUnitChanges) {
  FileUnit unit(nullptr);
  EXPECT_EQ(unit.Resolve(root_, "club/able.bst"), root_ / "Club" / "ABLE.BST");
  EXPECT_EQ(unit.Resolve(root_, "club/able.bst"), ResolveCaseInsensitive(root_, "club/able.bst"));
  EXPECT_EQ(unit.Resolve(root_, "Club/Baker.BST"), root_ / "Club" / "Baker.BST") << "not there: as asked";
  WriteFileAtomically(root_ / "Club" / "BAKER.BST", "made");
  EXPECT_EQ(unit.Resolve(root_, "Club/Baker.BST"), root_ / "Club" / "BAKER.BST") << "made in the unit: found";

  int decodes = 0;
  auto decode = [&] {
    ++decodes;
    return ReadWholeFile(root_ / "Club" / "ABLE.BST").size();
  };
  const fs::path able = root_ / "Club" / "ABLE.BST";
  EXPECT_EQ(unit.Decoded<size_t>(able, decode), 8u);
  EXPECT_EQ(unit.Decoded<size_t>(root_ / "Club" / ".." / "Club" / "ABLE.BST", decode), 8u) << "one file, one key";
  EXPECT_EQ(decodes, 1);
  WriteFileAtomically(able, "longer than before");
  EXPECT_EQ(unit.Decoded<size_t>(able, decode), 18u);
  EXPECT_EQ(decodes, 2);
}

// The unit's index of a folder answers as the folder itself: a name spelt
// exactly finds that entry even when others differ from it only in case,
// any other spelling the first the folder lists; paths that are not yet in
// their normal form name the same files.
TEST_F(FileUnitTest, TheIndexAnswersAsTheFolderDoes) {
  for (const char* name : {"Mixed.TXT", "MIXED.txt", "mixed.TXT", "Other"})
    WriteFileAtomically(root_ / "Club" / name, name);
  const std::pair<fs::path, fs::path> cases[] = {
      {root_, "club/mixed.txt"},
      {root_, "CLUB/Mixed.TXT"},
      {root_, "Club/MIXED.txt"},
      {root_, "Club/mixed.TXT"},
      {root_, "club/OTHER"},
      {root_, "club/none"},
      {root_, "club/./other"},
      {root_, "club//other"},
      {root_, "nowhere/other"},
      {root_ / "Club" / "", "other"},
      {root_ / "." / "club", "ABLE.bst"},
      {root_ / "Club" / ".." / "Club", "able.BST"},
  };
  for (const auto& [folder, name] : cases) {
    SCOPED_TRACE(folder.string() + " + " + name.string());
    const fs::path plain = ResolveCaseInsensitive(folder, name);
    FileUnit unit(nullptr);
    EXPECT_EQ(ResolveCaseInsensitive(folder, name), plain);
    EXPECT_EQ(ResolveCaseInsensitive(folder, name), plain) << "answered again from memory";
    if (fs::exists(plain)) {
      // One file, one key, however its path is written.
      EXPECT_EQ(ReadWholeFile(plain.parent_path() / "." / plain.filename()), ReadWholeFile(plain));
    }
  }
}

// The card and roster readers decode a file once while a unit is open and
// again after the unit changes it; a damaged file fails on every read.
TEST_F(FileUnitTest, CardsAndRostersAreDecodedOnceAndFollowTheUnitsChanges) {
  FileUnit unit(nullptr);
  HitterCard card;
  card.Name = "ABLE";
  card.RatingLevel = 3;
  const fs::path cardFile = HitterCardPath(root_, "club", OpposingHand::Left, "ABLE");
  WriteHitterCardFile(cardFile, card);
  EXPECT_EQ(cardFile.parent_path(), root_ / "Club");
  EXPECT_EQ(TrimBlanks(ReadHitterCardFile(cardFile).Name), "ABLE");
  card.Name = "ABLE JR";
  WriteHitterCardFile(cardFile, card);
  EXPECT_EQ(TrimBlanks(ReadHitterCardFile(cardFile).Name), "ABLE JR");
  EXPECT_EQ(HitterCardPath(root_, "CLUB", OpposingHand::Left, "able"), cardFile);

  // A card asked for by its player follows the same changes, and a file made
  // later that the question matches better.
  fs::path found;
  EXPECT_EQ(TrimBlanks(SharedHitterCardOf(root_, "club", OpposingHand::Left, "Able", &found)->Name), "ABLE JR");
  EXPECT_EQ(found, cardFile);
  card.Name = "ABLE SR";
  WriteHitterCardFile(cardFile, card);
  EXPECT_EQ(TrimBlanks(SharedHitterCardOf(root_, "club", OpposingHand::Left, "Able")->Name), "ABLE SR");
  card.Name = "ABLE III";
  WriteHitterCardFile(root_ / "Club" / "LAble.hit", card);
  EXPECT_EQ(TrimBlanks(SharedHitterCardOf(root_, "club", OpposingHand::Left, "Able", &found)->Name), "ABLE III");
  EXPECT_EQ(found, root_ / "Club" / "LAble.hit");
  EXPECT_EQ(TrimBlanks(SharedHitterCardOf(root_, "club", OpposingHand::Left, "ABLE")->Name), "ABLE SR");
  EXPECT_THROW(SharedHitterCardOf(root_, "club", OpposingHand::Right, "Able", &found), DataFileError);
  EXPECT_EQ(found, root_ / "Club" / "RAble.hit") << "names the card that could not be read";

  Roster roster;
  RosterRecord player;
  player.BatterCode = "ABLE";
  roster.Hitters.push_back(player);
  const fs::path rosterFile = root_ / "Club" / "CLUB.ROS";
  WriteRoster(rosterFile, roster);
  EXPECT_EQ(ReadRoster(rosterFile).Hitters.size(), 1u);
  player.Positions[1] = 6;
  WriteRosterRecord(rosterFile, 1, player);
  EXPECT_EQ(ReadRoster(rosterFile).Hitters.at(0).Positions[1], 6);

  player.Positions[1] = 12;  // no position
  WriteRosterRecord(rosterFile, 1, player);
  for (int tries = 0; tries < 2; ++tries) EXPECT_THROW(ReadRoster(rosterFile), DataFileError);
}

// Files read ahead in a batch are held as a plain read would have found
// them; a file the folder does not list as a regular one (a link), or one
// the unit holds already, is left alone and read the ordinary way.
TEST_F(FileUnitTest, FilesReadAheadAreHeldAsAPlainReadFindsThem) {
  const fs::path club = root_ / "Club";
  WriteFileAtomically(club / "CARD.hit", std::string(643, 'c'));
  WriteFileAtomically(club / "EMPTY.BST", "");
  fs::create_symlink("ABLE.BST", club / "LINK.BST");
  auto overwrite = [](const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  };

  FileUnit unit(nullptr);
  WriteFileAtomically(club / "NEW.PST", "made in the unit");
  unit.Prefetch({club / "ABLE.BST", club / "CARD.hit", club / "EMPTY.BST", club / "LINK.BST", club / "NEW.PST",
                 club / "MISSING.BST", root_ / "Club" / ".." / "Club" / "ABLE.BST"});
  // Changed on the disk behind the unit's back: what was read ahead stays as
  // it was read; what was not is read now.
  overwrite(club / "ABLE.BST", "changed!");
  overwrite(club / "CARD.hit", "changed!");
  EXPECT_EQ(ReadWholeFile(club / "NEW.PST"), "made in the unit");
  EXPECT_EQ(ReadWholeFile(club / "LINK.BST"), "changed!");
  EXPECT_EQ(ReadWholeFile(club / "EMPTY.BST"), "");
  EXPECT_FALSE(FileExists(club / "MISSING.BST"));
  if (BatchReadsAvailable()) {
    EXPECT_EQ(ReadWholeFile(club / "ABLE.BST"), std::string(8, 'a'));
    EXPECT_EQ(ReadWholeFile(club / "CARD.hit"), std::string(643, 'c'));
  } else {
    EXPECT_EQ(ReadWholeFile(club / "CARD.hit"), "changed!");
  }
}

}  // namespace
}  // namespace tvr
