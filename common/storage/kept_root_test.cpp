// A root put back between trials must show every change a trial made, as a
// whole listing would, and lose every one of them when put back: else the
// trials that start from it would pass whatever the program did.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/storage/file_io.h"
#include "common/storage/root_files_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::FilesOf;
using testing_support::KeptRoot;

// Plays eight kinds of change, one per trial, on a root that KeptRoot fills from a small kept
// folder. After the change, and again after PutBack, KeptRoot's own listing is compared with one
// FilesOf takes of the root. Every trial uses the same root path, so each starts from what the one
// before put back. What a listing leaves out is checked by itself: file mode, the staging folder
// and the database.
TEST(KeptRoot, SeesAndPutsBackEveryKindOfChange) {
  const fs::path folder = fs::temp_directory_path() / ("kept_root_" + std::to_string(::getpid()));
  const fs::path kept = folder / "kept", root = folder / "root";
  fs::remove_all(folder);
  fs::create_directories(kept / "CUBS" / ".posting");
  for (const char* name : {"CUBS/roster", "CUBS/.posting/roster", "TVR.db", "activeDir"})
    WriteFileWhole(kept / name, std::string("held by ") + name, false);
  // Listed once before any trial, so a change that leaked into the kept folder could not alter
  // what is expected too.
  const auto keptFiles = FilesOf(kept);

  struct Change {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const std::vector<Change> changes{
      {"bytes of the same length written in place at once",
       [](const fs::path& r) {
         const int fd = ::open((r / "activeDir").c_str(), O_WRONLY);
         // Only the first byte changes, h to H: size, inode and name stay as they were.
         ASSERT_EQ(::pwrite(fd, "H", 1, 0), 1);
         ::close(fd);
       }},
      {"bytes written and the time of change set back",
       [](const fs::path& r) {
         struct stat st {};
         ::stat((r / "CUBS/roster").c_str(), &st);
         WriteFileWhole(r / "CUBS/roster", "held by CUBS/rosteX", false);
         // The new text is also 19 bytes long, so size and modification time both match the old
         // ones. utimensat cannot set the status change time, which still moves on.
         const struct timespec times[2] = {st.st_atim, st.st_mtim};
         ::utimensat(AT_FDCWD, (r / "CUBS/roster").c_str(), times, 0);
       }},
      {"a file put in place by a rename",
       [](const fs::path& r) {
         WriteFileWhole(r / "new", "held by activeDiX", false);
         // The replacement is 17 bytes like the old file, but brings its own inode.
         fs::rename(r / "new", r / "activeDir");
       }},
      {"a file added in a new folder",
       [](const fs::path& r) {
         fs::create_directory(r / "METS");
         WriteFileWhole(r / "METS" / "roster", "x", false);
       }},
      {"a file removed", [](const fs::path& r) { fs::remove(r / "CUBS/roster"); }},
      {"a folder removed", [](const fs::path& r) { fs::remove_all(r / "CUBS"); }},
      {"permissions", [](const fs::path& r) { fs::permissions(r / "activeDir", fs::perms::owner_read); }},
      {"a link in place of a file",
       [](const fs::path& r) {
         fs::remove(r / "activeDir");
         fs::create_symlink("TVR.db", r / "activeDir");
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    KeptRoot kept_root(root, kept);
    change.make(root);
    const auto seen = kept_root.Files();
    EXPECT_EQ(seen, FilesOf(root));
    // lstat looks at a link itself, and st_mode holds file type as well as permissions, so one
    // comparison covers both the link and the permissions trial.
    struct stat before {};
    struct stat after {};
    ::lstat((kept / "activeDir").c_str(), &before);
    kept_root.PutBack();
    EXPECT_EQ(kept_root.Files(), keptFiles);
    EXPECT_EQ(FilesOf(root), keptFiles);
    ::lstat((root / "activeDir").c_str(), &after);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_TRUE(fs::exists(root / "CUBS/.posting/roster"));
    EXPECT_FALSE(fs::exists(root / "METS"));
  }
  // Changes to the database's files and a staging folder are put back but
  // not listed, as FilesOf lists none of them.
  KeptRoot kept_root(root, kept);
  WriteFileWhole(root / "TVR.db", "other", false);
  WriteFileWhole(root / "CUBS/.posting/roster", "other", false);
  EXPECT_EQ(kept_root.Files(), keptFiles);
  kept_root.PutBack();
  // The listing was the same before PutBack, so only the bytes can show that these two files were
  // restored.
  EXPECT_EQ(ReadWholeFile(root / "TVR.db"), "held by TVR.db");
  EXPECT_EQ(ReadWholeFile(root / "CUBS/.posting/roster"), "held by CUBS/.posting/roster");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tvr
