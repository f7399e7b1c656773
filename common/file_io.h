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

// Reads a whole file as bytes. A missing file is a DataFileError; nothing is created.
std::string ReadWholeFile(const fs::path& file);

// Replaces a file whole: the bytes go to a temporary file in the same folder,
// which is flushed and then renamed over the old one, so a crash mid-write
// leaves the old file as it was.
void WriteFileAtomically(const fs::path& file, std::string_view bytes);
// Writes `bytes` to `path` in place, flushed to the disk when `flush` is set.
// A failure is a DataFileError naming `named` (default: the path itself).
void WriteFileWhole(const fs::path& path, std::string_view bytes, bool flush, const fs::path& named = {});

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

}  // namespace tvr
