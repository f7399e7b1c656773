#pragma once
// Whole-file reading and writing, the error every reader raises for a damaged
// or missing file, and the case-insensitive name resolver for season folders.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tvr {

namespace fs = std::filesystem;

// A file that is missing, short or holds a value that cannot be read. The
// message always names the file so the user knows which one to look at.
class DataFileError : public std::runtime_error {
 public:
  DataFileError(const fs::path& file, const std::string& what);
  const fs::path& File() const { return file_; }

 private:
  fs::path file_;
};

// No cap on the size of a file read whole.
inline constexpr size_t kNoReadLimit = static_cast<size_t>(-1);

// Reads a whole file as bytes. A missing file, or anything that is not a
// regular file (a pipe, a device), is a DataFileError; nothing is created.
// A file larger than `limit` bytes is a DataFileError too, and no more than
// that is ever read. With a file unit open (file_unit.h) the unit's copy is read.
std::string ReadWholeFile(const fs::path& file, size_t limit = kNoReadLimit);
// The same without a copy of what a file unit holds: a view of the unit's
// bytes, or of `storage` into which the file was read. The view lasts while
// the unit keeps the file unchanged (or `storage` lives).
std::string_view ReadWholeFileView(const fs::path& file, size_t limit, std::string& storage);

// Replaces a file whole: the bytes go to a new temporary file of a name
// nobody can guess in the same folder, which is flushed and then renamed over
// the old one, so a crash mid-write leaves the old file as it was. The folder
// is reached from the data root (the working folder) without following a
// link, and a link standing for the file itself is refused: nothing is
// written through a link (root_folders.h). With a file unit open the bytes
// wait in the unit for its commit. A file that is made again from the
// database whenever it may have been lost (the files a refresh owes) is
// replaced without the flush: `flushReplaced` false.
void WriteFileAtomically(const fs::path& file, std::string_view bytes, bool flushReplaced = true);
// Writes `bytes` to `path` in place, flushed to the disk when `flush` is set;
// a link standing for the file is not written through. A failure is a
// DataFileError naming `named` (default: the path itself).
void WriteFileWhole(const fs::path& path, std::string_view bytes, bool flush, const fs::path& named = {});

// True when the file exists (in the open file unit, if any: see file_unit.h).
bool FileExists(const fs::path& file);
// Removes the file if it exists; with a file unit open, at its commit.
void RemoveFile(const fs::path& file);

// True when `path` is absolute and already in its normal form: no empty,
// "." or ".." part and no trailing slash, so lexically_normal keeps it as is.
bool IsNormalAbsolutePath(std::string_view path);

// Finds `name` inside `folder` without regard to case. Every component of a
// relative name ("WHITE SOX/LSMITH.hit") is matched in turn. When no entry
// matches, the path is returned as given so a writer can create it.
fs::path ResolveCaseInsensitive(const fs::path& folder, const fs::path& name);

// The same for a full path: the folder part is taken as it is, the last
// component is matched without regard to case.
fs::path ResolveCaseInsensitive(const fs::path& file);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ToUpperAscii(std::string_view s);
std::string ToLowerAscii(std::string_view s);
std::string TrimBlanks(std::string_view s);
std::string TrimRightBlanks(std::string_view s);
// TrimBlanks without a copy: the part of `s` it would return.
inline std::string_view TrimmedBlanks(std::string_view s) {
  size_t begin = 0;
  while (begin < s.size() && s[begin] == ' ') ++begin;
  size_t end = s.size();
  while (end > begin && (s[end - 1] == ' ' || s[end - 1] == '\0')) --end;
  return s.substr(begin, end - begin);
}

}  // namespace tvr
