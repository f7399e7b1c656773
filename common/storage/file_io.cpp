#include "common/storage/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/storage/file_unit.h"
#include "common/storage/root_folders.h"

namespace tvr {

namespace {

// A file's name as shown in a message: control characters (a name taken from
// a damaged file may hold any) become \xNN escapes and never reach the terminal.
std::string ShownName(const fs::path& file) {
  std::string out;
  for (char ch : file.string()) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c != 0x7f) {
      out += ch;
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  return out;
}

}  // namespace

DataFileError::DataFileError(const fs::path& file, const std::string& what)
    : std::runtime_error(ShownName(file) + ": " + what), file_(file) {}

namespace {

std::string TooLarge(size_t limit) {
  return "the file is larger than " + std::to_string(limit) + " bytes, more than this file can hold";
}

}  // namespace

std::string ReadWholeFile(const fs::path& file, size_t limit) {
  if (FileUnit::Active() != nullptr) {
    std::string unused;
    return std::string(ReadWholeFileView(file, limit, unused));
  }
  // Opened without waiting, so that a named pipe cannot hold the program up;
  // only a regular file is read.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw DataFileError(file, "the file is missing or cannot be read");
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw DataFileError(file, "this is not a regular file (a folder, pipe or device) and is not read");
  }
  if (limit != kNoReadLimit && static_cast<unsigned long long>(st.st_size) > limit) {
    ::close(fd);
    throw DataFileError(file, TooLarge(limit));
  }
  // Read straight into the result, one byte more than measured asked for,
  // so that a file read whole answers short and needs no second read.
  const size_t measured = static_cast<size_t>(st.st_size);
  std::string out(measured < limit ? measured + 1 : measured, '\0');
  size_t have = 0;
  for (;;) {
    if (have == out.size()) {
      // The file has grown since it was measured: at the limit, one byte
      // more makes it too large.
      if (have >= limit) {
        char probe = 0;
        ssize_t m = 0;
        do m = ::read(fd, &probe, 1);
        while (m < 0 && errno == EINTR);
        ::close(fd);
        if (m < 0) throw DataFileError(file, "the file cannot be read");
        if (m > 0) throw DataFileError(file, TooLarge(limit));
        return out;
      }
      out.resize(std::min(limit, std::max<size_t>(have * 2, 65536)));
    }
    const size_t asked = out.size() - have;
    const ssize_t n = ::read(fd, out.data() + have, asked);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      throw DataFileError(file, "the file cannot be read");
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
    // A regular file that answers a read with less than was asked for, once
    // its measured size is in, is at its end: no further read is needed.
    if (static_cast<size_t>(n) < asked && have >= measured) break;
  }
  ::close(fd);
  out.resize(have);
  return out;
}

std::string_view ReadWholeFileView(const fs::path& file, size_t limit, std::string& storage) {
  if (FileUnit* unit = FileUnit::Active()) {
    const std::string& bytes = unit->Read(file);
    if (bytes.size() > limit) throw DataFileError(file, TooLarge(limit));
    return bytes;
  }
  storage = ReadWholeFile(file, limit);
  return storage;
}

void WriteFileWhole(const fs::path& path, std::string_view bytes, bool flush, const fs::path& named) {
  const fs::path& shown = named.empty() ? path : named;
  // Written in place: a link standing there is not written through.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) throw DataFileError(shown, std::string("cannot be written: ") + std::strerror(errno));
  int err = WriteAll(fd, bytes) ? 0 : errno;
  if (err == 0 && flush && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) throw DataFileError(shown, std::string("cannot be written: ") + std::strerror(err));
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes, bool flushReplaced) {
  if (FileUnit* unit = FileUnit::Active()) {
    unit->Write(file, std::string(bytes));
    return;
  }
  RootFolders folders(GuardedRootOf(file));
  const auto [folder, name] = folders.FolderOf(file);
  // Only a file that replaces an older one is flushed before the rename: a
  // crash must never leave the old contents lost and the new ones unwritten.
  // A new file has nothing to lose, and a season maker writes thousands.
  struct stat st {};
  const bool replacing = ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  // A link is not replaced either: what the new contents were made from may
  // have been read through it.
  if (replacing && S_ISLNK(st.st_mode)) throw DataFileError(file, std::string(kLinkForAFile));
  ReplaceFileIn(folder, name, bytes, replacing && flushReplaced, file);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

std::string ToUpperAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return r;
}

std::string ToLowerAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return r;
}

std::string TrimRightBlanks(std::string_view s) {
  size_t end = s.size();
  while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\0')) --end;
  return std::string(s.substr(0, end));
}

std::string TrimBlanks(std::string_view s) { return std::string(TrimmedBlanks(s)); }

bool IsNormalAbsolutePath(std::string_view path) {
  if (path.size() < 2 || path.front() != '/' || path.back() == '/') return false;
  // Each part begins after a slash: none may be empty, "." or "..". The
  // slashes are found by memchr (every file a game touches is asked about).
  size_t partStart = 1;
  for (;;) {
    const size_t slash = path.find('/', partStart);
    const size_t end = slash == std::string_view::npos ? path.size() : slash;
    const size_t length = end - partStart;
    if (length == 0 || (length <= 2 && path[partStart] == '.' && (length == 1 || path[partStart + 1] == '.')))
      return false;
    if (slash == std::string_view::npos) return true;
    partStart = slash + 1;
  }
}

bool FileExists(const fs::path& file) {
  if (FileUnit* unit = FileUnit::Active()) return unit->Exists(file);
  std::error_code ec;
  return fs::exists(file, ec);
}

void RemoveFile(const fs::path& file) {
  if (FileUnit* unit = FileUnit::Active()) {
    unit->Remove(file);
    return;
  }
  RemoveFileInside(GuardedRootOf(file), file);
}

fs::path ResolveCaseInsensitive(const fs::path& folder, const fs::path& name) {
  // A unit answers from its index of each folder, read once.
  if (FileUnit* unit = FileUnit::Active()) return unit->Resolve(folder, name);
  // Names are mostly spelled as on the disk: one look at the whole path then
  // settles every part, where a look at each would take one a part.
  fs::path whole = folder;
  for (const auto& part : name) whole /= part;
  std::error_code wholeError;
  if (fs::exists(whole, wholeError)) return whole;
  fs::path current = folder;
  for (const auto& part : name) {
    fs::path exact = current / part;
    std::error_code ec;
    if (fs::exists(exact, ec)) {
      current = exact;
      continue;
    }
    // The first entry the folder lists that matches without regard to case
    // ("." and ".." are no entries); what is no folder lists nothing.
    fs::path found;
    if (DIR* dir = ::opendir(current.c_str())) {
      const std::string& wanted = part.native();
      while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") continue;
        if (EqualsIgnoreCase(name, wanted)) {
          found = current / name;
          break;
        }
      }
      ::closedir(dir);
    }
    current = found.empty() ? exact : found;
  }
  return current;
}

fs::path ResolveCaseInsensitive(const fs::path& file) {
  if (!file.has_filename()) return file;
  return ResolveCaseInsensitive(file.parent_path(), file.filename());
}

}  // namespace tvr
