/*
 * Reads and writes files as whole byte strings, and compares, trims and resolves the blank-padded
 * texts and names that go with them. WriteFileAtomically builds on WriteFileWhole: the bytes go to
 * a neighbouring temporary file, which a rename then puts in place. Failed reads and writes
 * surface as DataFileError with the path the caller knows. The functions share no state, so they
 * can be called in any order.
 */
#include "common/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tvr {

DataFileError::DataFileError(const fs::path& file, const std::string& what)
    : std::runtime_error(file.string() + ": " + what), file_(file) {}

std::string ReadWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataFileError(file, "the file is missing or cannot be read");
  std::ostringstream out;
  // An empty file inserts no characters, which sets failbit on `out` alone; the result is then an
  // empty string and no error.
  out << in.rdbuf();
  if (in.bad()) throw DataFileError(file, "the file cannot be read");
  return std::move(out).str();
}

void WriteFileWhole(const fs::path& path, std::string_view bytes, bool flush, const fs::path& named) {
  // `named` lets WriteFileAtomically report the target's name when the file being written is its
  // temporary one.
  const fs::path& shown = named.empty() ? path : named;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw DataFileError(shown, std::string("cannot be written: ") + std::strerror(errno));
  const char* p = bytes.data();
  size_t left = bytes.size();
  // One write may take fewer bytes than asked, so the loop goes on from where it stopped; an
  // interrupted call is simply repeated.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Kept before close, which may set errno itself.
      int err = errno;
      ::close(fd);
      throw DataFileError(shown, std::string("cannot be written: ") + std::strerror(err));
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if ((flush && ::fsync(fd) != 0) || ::close(fd) != 0) {
    int err = errno;
    throw DataFileError(shown, std::string("cannot be written: ") + std::strerror(err));
  }
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  fs::path temp = file;
  // The temporary file lies beside the target, since rename cannot cross file systems; the process
  // id keeps two programs from sharing one.
  temp += ".tmp" + std::to_string(::getpid());
  // Only a file that replaces an older one is flushed before the rename: a
  // crash must never leave the old contents lost and the new ones unwritten.
  // A new file has nothing to lose, and a season maker writes thousands.
  std::error_code ec;
  const bool replacing = fs::exists(file, ec);
  try {
    WriteFileWhole(temp, bytes, replacing, file);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    // Kept before unlink, which may set errno too.
    int err = errno;
    ::unlink(temp.c_str());
    throw DataFileError(file, std::string("cannot be replaced: ") + std::strerror(err));
  }
}

// Folds only the ASCII letters, whatever the locale; a byte above 127 matches only itself.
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

// Drops zero bytes as well as blanks from the end, but no tabs or line breaks.
std::string TrimRightBlanks(std::string_view s) {
  size_t end = s.size();
  while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\0')) --end;
  return std::string(s.substr(0, end));
}

std::string TrimBlanks(std::string_view s) {
  size_t begin = 0;
  while (begin < s.size() && s[begin] == ' ') ++begin;
  return TrimRightBlanks(s.substr(begin));
}

// An exact spelling wins over one that differs in case. Once a component is not found it is
// appended as given, and so are those after it, because there is no folder left to search.
fs::path ResolveCaseInsensitive(const fs::path& folder, const fs::path& name) {
  fs::path current = folder;
  for (const auto& part : name) {
    fs::path exact = current / part;
    std::error_code ec;
    if (fs::exists(exact, ec)) {
      current = exact;
      continue;
    }
    fs::path found;
    if (fs::is_directory(current, ec)) {
      const std::string wanted = part.string();
      for (const auto& entry : fs::directory_iterator(current, ec)) {
        if (EqualsIgnoreCase(entry.path().filename().string(), wanted)) {
          found = entry.path();
          break;
        }
      }
    }
    current = found.empty() ? exact : found;
  }
  return current;
}

fs::path ResolveCaseInsensitive(const fs::path& file) {
  // A path that is empty or ends in a separator has no last component to match.
  if (!file.has_filename()) return file;
  return ResolveCaseInsensitive(file.parent_path(), file.filename());
}

}  // namespace tvr
