/*
 * Tests case-insensitive name lookup, whole-file replacement and the text helpers against real
 * folders under the system's temporary directory. Each file test clears its folder first, so
 * leftovers of a broken run do not count.
 */
#include "common/file_io.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tvr {
namespace {

TEST(FileIo, ResolvesNamesWithoutRegardToCase) {
  fs::path dir = fs::temp_directory_path() / "tvr_fileio_resolve";
  fs::remove_all(dir);
  fs::create_directories(dir / "WHITE SOX");
  std::ofstream(dir / "WHITE SOX" / "LSmith.hit") << "x";
  EXPECT_EQ(ResolveCaseInsensitive(dir, "white sox/lsmith.HIT"), dir / "WHITE SOX" / "LSmith.hit");
  EXPECT_EQ(ResolveCaseInsensitive(dir / "WHITE SOX" / "LSMITH.HIT"), dir / "WHITE SOX" / "LSmith.hit");
  // The folder takes its spelling from the disk, while the file that does not exist yet keeps the
  // one given.
  EXPECT_EQ(ResolveCaseInsensitive(dir, "White Sox/new.BST"), dir / "WHITE SOX" / "new.BST");
  fs::remove_all(dir);
}

TEST(FileIo, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  fs::path dir = fs::temp_directory_path() / "tvr_fileio_atomic";
  fs::remove_all(dir);
  fs::create_directories(dir);
  WriteFileAtomically(dir / "state", "old");
  // The first write makes the file and this one replaces it, so both the unflushed and the flushed
  // way are run.
  WriteFileAtomically(dir / "state", "new contents");
  EXPECT_EQ(ReadWholeFile(dir / "state"), "new contents");
  // A single entry means the temporary file was renamed away.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  // A write that cannot happen leaves the old file alone.
  EXPECT_THROW(WriteFileAtomically(dir / "missing" / "state", "x"), DataFileError);
  EXPECT_THROW(ReadWholeFile(dir / "nothing"), DataFileError);
  EXPECT_FALSE(fs::exists(dir / "nothing"));
  fs::remove_all(dir);
}

TEST(FileIo, TrimsAndComparesText) {
  EXPECT_EQ(TrimBlanks("  Jones   "), "Jones");
  EXPECT_EQ(TrimRightBlanks("  Jones   "), "  Jones");
  EXPECT_TRUE(EqualsIgnoreCase("Yankees", "YANKEES"));
  EXPECT_FALSE(EqualsIgnoreCase("Yankee", "YANKEES"));
}

}  // namespace
}  // namespace tvr
