#include "common/storage/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace tvr {
namespace {

TEST(FileIo, ResolvesNamesWithoutRegardToCase) {
  fs::path dir = fs::temp_directory_path() / ("tvr_fileio_resolve_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "WHITE SOX");
  std::ofstream(dir / "WHITE SOX" / "LSmith.hit") << "x";
  EXPECT_EQ(ResolveCaseInsensitive(dir, "white sox/lsmith.HIT"), dir / "WHITE SOX" / "LSmith.hit");
  EXPECT_EQ(ResolveCaseInsensitive(dir / "WHITE SOX" / "LSMITH.HIT"), dir / "WHITE SOX" / "LSmith.hit");
  EXPECT_EQ(ResolveCaseInsensitive(dir, "White Sox/new.BST"), dir / "WHITE SOX" / "new.BST");
  fs::remove_all(dir);
}

TEST(FileIo, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  fs::path dir = fs::temp_directory_path() / ("tvr_fileio_atomic_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  WriteFileAtomically(dir / "state", "old");
  WriteFileAtomically(dir / "state", "new contents");
  EXPECT_EQ(ReadWholeFile(dir / "state"), "new contents");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  // A write that cannot happen leaves the old file alone.
  EXPECT_THROW(WriteFileAtomically(dir / "missing" / "state", "x"), DataFileError);
  EXPECT_THROW(ReadWholeFile(dir / "nothing"), DataFileError);
  EXPECT_FALSE(fs::exists(dir / "nothing"));
  fs::remove_all(dir);
}

// Only a regular file is read, and never more of it than the caller's limit:
// a pipe would block the reader for ever and a device would fill the memory.
TEST(FileIo, ReadsOnlyRegularFilesUpToTheirLimit) {
  fs::path dir = fs::temp_directory_path() / ("tvr_fileio_limits_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "ten") << "0123456789";
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero");
  fs::create_symlink(dir / "ten", dir / "link");
  struct Case {
    const char* name;
    size_t limit;
    const char* message;  // part of the error, or null when the file is read
  } cases[] = {
      {"ten", 10, nullptr},               // exactly at the limit
      {"link", kNoReadLimit, nullptr},    // a link to a regular file is that file
      {"ten", 9, "larger than 9 bytes"},  // one byte over
      {"pipe", kNoReadLimit, "not a regular file"},
      {"zero", kNoReadLimit, "not a regular file"},
      {"folder", kNoReadLimit, "not a regular file"},
      {"missing", kNoReadLimit, "missing"},
  };
  for (const auto& c : cases) {
    try {
      EXPECT_EQ(ReadWholeFile(dir / c.name, c.limit), "0123456789") << c.name;
      EXPECT_EQ(c.message, nullptr) << c.name << ": read";
    } catch (const DataFileError& e) {
      ASSERT_NE(c.message, nullptr) << c.name << ": " << e.what();
      EXPECT_EQ(e.File(), dir / c.name);
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  fs::remove_all(dir);
}

// A name taken from a damaged file may hold control characters; the message
// shows them as escapes, and other characters as they are.
TEST(FileIo, ErrorsShowAFilesNameWithoutControlCharacters) {
  EXPECT_STREQ(DataFileError(fs::path("TVR\x1b[2J/\x07x\x7f"), "damaged").what(), "TVR\\x1B[2J/\\x07x\\x7F: damaged");
  EXPECT_STREQ(DataFileError(fs::path("/data/TVR95/Se\xc3\xb1or"), "damaged").what(),
               "/data/TVR95/Se\xc3\xb1or: damaged");
}

TEST(FileIo, TrimsAndComparesText) {
  EXPECT_EQ(TrimBlanks("  Jones   "), "Jones");
  EXPECT_EQ(TrimRightBlanks("  Jones   "), "  Jones");
  EXPECT_TRUE(EqualsIgnoreCase("Yankees", "YANKEES"));
  EXPECT_FALSE(EqualsIgnoreCase("Yankee", "YANKEES"));
}

TEST(FileIo, KnowsAPathAlreadyInItsNormalForm) {
  // A path in its normal form is a file's key as it stands; any other is
  // made normal first, so a wrong "normal" would give one file two keys.
  const std::pair<const char*, bool> cases[] = {
      {"/", false},
      {"/a", true},
      {"/TVR95/RED SOX/R.BST", true},
      {"a/b", false},
      {"", false},
      {"/a/", false},
      {"//a", false},
      {"/a//b", false},
      {"/./a", false},
      {"/a/.", false},
      {"/a/../b", false},
      {"/..", false},
      {"/a/.b", true},
      {"/a/..b", true},
      {"/a/b..", true},
      {"/.../a", true},
      {"/a/b/c.posting", true},
      {"/a/b/.", false},
      {"/a/./b", false},
  };
  for (const auto& [path, normal] : cases) EXPECT_EQ(IsNormalAbsolutePath(path), normal) << path;
}

// Only the 26 letters change case: the characters just outside them ('@',
// '[', '`', '{') and bytes past ASCII are left as they are, by every one of
// the three.
TEST(FileIo, ChangesTheCaseOfTheLettersAloneUpToTheirEdges) {
  const std::string edges = "@AMZ[`amz{ 09\xc9\xe9";
  EXPECT_EQ(ToUpperAscii(edges), "@AMZ[`AMZ{ 09\xc9\xe9");
  EXPECT_EQ(ToLowerAscii(edges), "@amz[`amz{ 09\xc9\xe9");
  const struct {
    const char* a;
    const char* b;
    bool same;
  } pairs[] = {
      {"a", "A", true},  {"z", "Z", true},        {"m", "M", true},  {"Az", "aZ", true}, {"`", "@", false},
      {"{", "[", false}, {"\xe9", "\xc9", false}, {"a", "b", false}, {"", "", true},     {"Z", "z ", false},
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(EqualsIgnoreCase(p.a, p.b), p.same) << p.a << " " << p.b;
    EXPECT_EQ(EqualsIgnoreCase(p.b, p.a), p.same) << p.b << " " << p.a;
  }
}

}  // namespace
}  // namespace tvr
