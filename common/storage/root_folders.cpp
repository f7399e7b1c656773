/*
 * Turns paths into folder descriptors opened from a root downwards, and creates, overwrites,
 * exchanges, compares or removes files by descriptor and bare name. Paths are first judged as
 * text, then RootFolders walks them part by part, refusing links below the root and keeping each
 * opened folder until it is destroyed. The descriptors it hands out stay its own, so callers must
 * not close them or use them after the object is gone. The writing functions below take such a
 * descriptor; most report failure through their result and errno, so error paths save errno before
 * they clean up.
 */
#include "common/storage/root_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "common/storage/file_io.h"

namespace tvr {

namespace fs = std::filesystem;

// Judges the text alone and never looks at the disk; links are dealt with later, when Open walks
// the folders.
std::string WhyNotInside(std::string_view relative) {
  if (relative.empty()) return "is empty";
  if (relative.find('\0') != std::string_view::npos) return "holds a NUL character";
  if (relative.front() == '/') return "is an absolute path";
  size_t start = 0;
  for (;;) {
    const size_t slash = relative.find('/', start);
    // For "TVR95//X.BST" the second turn starts at 6 and finds a slash at 6, so the part is empty.
    // For "TVR95/" it starts at the very end and is empty too, which is how a trailing slash is
    // refused.
    const std::string_view part =
        relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // The whole part is compared, so a name such as "..data" passes.
    if (part == "..") return "has a \"..\" part";
    if (part.empty() || part == ".") return "has an empty or \".\" part";
    if (slash == std::string_view::npos) return {};
    start = slash + 1;
  }
}

std::optional<std::string> PathInside(const fs::path& root, const fs::path& path) {
  const std::string& rootText = root.native();
  const std::string& pathText = path.native();
  // Most paths a program writes are its root's own, already normal.
  if (IsNormalAbsolutePath(rootText) && IsNormalAbsolutePath(pathText)) {
    if (pathText == rootText) return std::string();
    // The slash test keeps a sibling with the same beginning out: with root "/srv/tvr", the path
    // "/srv/tvrx/X.BST" has 'x' at index 8, not a slash.
    if (pathText.size() > rootText.size() && pathText[rootText.size()] == '/' &&
        pathText.compare(0, rootText.size(), rootText) == 0)
      return pathText.substr(rootText.size() + 1);
    return std::nullopt;
  }
  // Anything else is made absolute and normal, then compared part by part:
  // "/srv/tvr/a/../TVR95/./X.BST" under "/srv/tvr" gives "TVR95/X.BST". This works on text only,
  // so links are not resolved here.
  std::error_code ec;
  const fs::path fullRoot = fs::absolute(root, ec).lexically_normal();
  const fs::path fullPath = fs::absolute(path, ec).lexically_normal();
  auto r = fullRoot.begin();
  auto p = fullPath.begin();
  for (; r != fullRoot.end(); ++r) {
    if (r->empty()) continue;  // a trailing separator
    if (p == fullPath.end() || *p != *r) return std::nullopt;
    ++p;
  }
  std::string inside;
  for (; p != fullPath.end(); ++p) {
    if (p->empty()) continue;
    if (!inside.empty()) inside += '/';
    inside += p->native();
  }
  return inside;
}

RootFolders::RootFolders(fs::path root) : root_(std::move(root)) {}

RootFolders::~RootFolders() {
  for (const auto& [relative, opened] : open_) ::close(opened.fd);
}

namespace {

// Why a folder could not be opened, told from what stands there.
std::string WhyNoFolder(int parent, const std::string& part, int err) {
  // Looks at the entry itself because errno is not enough: opening with O_DIRECTORY and O_NOFOLLOW
  // can fail alike for a link and for a plain file. The caller's `err` is passed in, as this call
  // may change errno.
  struct stat st {};
  if (::fstatat(parent, part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(st.st_mode))
      return "this is a symbolic link where the data folder holds a folder of its own; nothing is written through it";
    if (!S_ISDIR(st.st_mode)) return "this is not a folder";
  }
  if (err == ENOENT) return "the folder is missing";
  return std::string("the folder cannot be opened: ") + std::strerror(err);
}

}  // namespace

// Calls itself for the parent first, so "a/b/c" opens the root, "a", "a/b" and "a/b/c", each
// relative to the one before and each kept in `open_`. The pointer returned stays valid while the
// object lives: an unordered_map does not move its elements when it grows, and nothing is erased.
const RootFolders::Opened* RootFolders::Open(const std::string& relative, bool make, bool* made, bool missingOk) {
  if (auto it = open_.find(relative); it != open_.end()) return &it->second;
  int fd = -1;
  if (relative.empty()) {
    // The root is opened without O_NOFOLLOW, so it may itself be reached through a link, and it is
    // never made, even with `make`.
    fd = ::open(root_.empty() ? "." : root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw DataFileError(root_, std::string("the folder cannot be opened: ") + std::strerror(errno));
  } else {
    if (const std::string why = WhyNotInside(relative); !why.empty())
      throw DataFileError(root_ / relative, "the folder's name " + why + ", not a folder inside the data folder");
    const size_t slash = relative.rfind('/');
    const std::string part = slash == std::string::npos ? relative : relative.substr(slash + 1);
    // `made` is not passed on, so it speaks of the last part only; `missingOk` is, so a gap
    // anywhere on the way gives null.
    const Opened* parent =
        Open(slash == std::string::npos ? std::string() : relative.substr(0, slash), make, nullptr, missingOk);
    if (parent == nullptr) return nullptr;
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    fd = ::openat(parent->fd, part.c_str(), kFlags);
    if (fd < 0 && errno == ENOENT && make) {
      // Another process may make the folder between the open and this call. EEXIST is therefore no
      // failure: the folder is opened again, with the same refusal of links, and `made` stays
      // false.
      const bool madeHere = ::mkdirat(parent->fd, part.c_str(), 0755) == 0;
      if (made != nullptr) *made = madeHere;
      if (madeHere || errno == EEXIST) fd = ::openat(parent->fd, part.c_str(), kFlags);
    }
    if (fd < 0) {
      const int err = errno;
      struct stat st {};
      // Null needs a second look that also finds nothing under the name; whatever does stand there
      // is reported as an error instead.
      if (err == ENOENT && missingOk && ::fstatat(parent->fd, part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return nullptr;
      throw DataFileError(root_ / relative, WhyNoFolder(parent->fd, part, err));
    }
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    throw DataFileError(root_ / relative, std::string("the folder cannot be opened: ") + std::strerror(err));
  }
  // From here the map owns the descriptor, and the destructor closes it.
  return &open_.emplace(relative, Opened{fd, st.st_dev}).first->second;
}

int RootFolders::Folder(std::string_view relative, bool make, bool* made) {
  // Cleared first, because Open leaves `made` alone when the folder is already in its map or
  // exists on disk.
  if (made != nullptr) *made = false;
  return Open(std::string(relative), make, made)->fd;
}

int RootFolders::FolderIfThere(std::string_view relative) {
  // Only a missing folder gives -1; a link or a plain file on the way still throws.
  const Opened* opened = Open(std::string(relative), false, nullptr, true);
  return opened != nullptr ? opened->fd : -1;
}

std::pair<int, std::string> RootFolders::FolderOf(const fs::path& file, bool make, std::string* inside) {
  std::optional<std::string> path = PathInside(root_, file);
  // The root itself gives an empty path and is refused too, as it leaves no file name.
  if (!path || path->empty())
    throw DataFileError(file, "this lies outside the data folder " + root_.string() + "; nothing is written there");
  const size_t slash = path->rfind('/');
  std::pair<int, std::string> found =
      slash == std::string::npos
          ? std::pair{Folder({}, make), *path}
          : std::pair{Folder(std::string_view(*path).substr(0, slash), make), path->substr(slash + 1)};
  // Moved out last, since the folder and the name above are both cut from this text.
  if (inside != nullptr) *inside = std::move(*path);
  return found;
}

dev_t RootFolders::DeviceOf(int folder) const {
  // The map is keyed by path, so the descriptor is searched for one by one; one not found here is
  // asked of the system, with 0 for failure.
  for (const auto& [relative, opened] : open_)
    if (opened.fd == folder) return opened.device;
  struct stat st {};
  return ::fstat(folder, &st) == 0 ? st.st_dev : 0;
}

void RootFolders::RemoveFile(const fs::path& file) {
  // The result of unlinkat is not looked at, so a file already gone is no error. A link under the
  // name is removed itself, not what it leads to.
  try {
    const auto [folder, name] = FolderOf(file);
    ::unlinkat(folder, name.c_str(), 0);
  } catch (const DataFileError&) {
  }
}

void RemoveFileInside(const fs::path& root, const fs::path& file) { RootFolders(root).RemoveFile(file); }

fs::path GuardedRootOf(const fs::path& file) {
  std::error_code ec;
  const fs::path working = fs::current_path(ec);
  // The working folder is a data root when it holds the database (a tool
  // run elsewhere, such as the season maker, works in a folder of its own).
  struct stat st {};
  if (!ec && ::fstatat(AT_FDCWD, "TVR.db", &st, AT_SYMLINK_NOFOLLOW) == 0) {
    const std::optional<std::string> inside = PathInside(working, file);
    if (inside && !inside->empty()) return working;
  }
  // Elsewhere the file's own folder becomes the root, so FolderOf then finds the file directly in
  // it.
  const fs::path folder = fs::absolute(file, ec).lexically_normal().parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

namespace {

// Twelve letters nobody can guess: the kernel's random source, read without
// waiting; a temporary file is made exclusive anyway, so even a name that
// could be guessed would only make a retry.
std::string UnguessableSuffix() {
  unsigned char random[6] = {};
  size_t have = 0;
  while (have < sizeof random) {
    const ssize_t n = ::getrandom(random + have, sizeof random - have, GRND_NONBLOCK);
    // A short or failed read ends the loop instead of waiting; the bytes not filled stay zero.
    if (n <= 0) break;
    have += static_cast<size_t>(n);
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  uint64_t bits = 0;
  for (unsigned char byte : random) bits = (bits << 8) | byte;
  // Process id and processor time are mixed in when random bytes are lacking. That the file is new
  // rests on O_EXCL in CreateTemporaryFile, not on this text.
  if (have < sizeof random)
    bits ^= static_cast<uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(::clock());
  // Six bytes are 48 bits, which twelve digits of four bits use up, lowest first.
  for (int i = 0; i < 12; ++i, bits >>= 4) out += kDigits[bits & 15];
  return out;
}

}  // namespace

namespace {

// When the process `pid` started, in clock ticks since boot (as /proc gives
// it); nothing when no such process runs, when it has ended and waits only to
// be reaped, or when /proc cannot tell.
std::optional<unsigned long long> StartTimeOf(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // The program's name, in parentheses, may hold blanks: count from after it.
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  // The last ')' was searched for, since the program's name may hold one itself.
  std::istringstream fields(line.substr(close + 1));
  std::string state;
  if (!(fields >> state) || state == "Z" || state == "X") return std::nullopt;
  std::string field;
  // The state just read is field 3, so this loop ends with field 22, the start time, in `field`.
  for (int i = 4; i <= 22; ++i)
    if (!(fields >> field)) return std::nullopt;
  return std::strtoull(field.c_str(), nullptr, 10);
}

// Takes the decimal number that ends `text` (after a '-') off it.
std::optional<unsigned long long> TakeNumber(std::string_view& text) {
  const size_t dash = text.rfind('-');
  // The dash counts in the length, so at most 20 digits are taken, as many as the largest 64-bit
  // number has.
  if (dash == std::string_view::npos || dash + 1 == text.size() || text.size() - dash > 21) return std::nullopt;
  unsigned long long value = 0;
  for (char c : text.substr(dash + 1)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned long long>(c - '0');
  }
  // Shortened only on success, so the next call finds the number before this one.
  text = text.substr(0, dash);
  return value;
}

// A temporary name ends in "-<pid>-<start>-<12 hex digits>": the process that
// made it, when that process started (so that a number the system has given
// to another process since is not taken for its maker), then the unguessable
// part.
bool IsLeftTemporary(std::string_view name) {
  // The shortest tail is "-1-1-" and twelve digits, 17 characters; this also keeps the cuts below
  // within the name.
  if (name.size() < 17) return false;
  for (char c : name.substr(name.size() - 12))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  std::string_view rest = name.substr(0, name.size() - 12);
  if (rest.back() != '-') return false;
  rest.remove_suffix(1);
  // Read from the end: "Leaders.tmp-4194304-4711-0123456789ab" gives start 4711, then pid 4194304,
  // and leaves "Leaders.tmp".
  const std::optional<unsigned long long> start = TakeNumber(rest);
  const std::optional<unsigned long long> pid = start ? TakeNumber(rest) : std::nullopt;
  // kill() takes 0 as the caller's own process group and negative numbers as other groups, so only
  // numbers that fit a positive pid_t go on.
  if (!pid || *pid == 0 || *pid > 0x7fffffff) return false;
  if (!(rest.ends_with(".tmp") || rest.ends_with(".part"))) return false;
  // Only a file whose maker is gone was left by a crash.
  if (static_cast<pid_t>(*pid) == ::getpid()) return false;
  // Signal 0 only asks whether the process exists. A refusal for lack of rights means it does, so
  // only ESRCH counts as gone.
  if (::kill(static_cast<pid_t>(*pid), 0) != 0) return errno == ESRCH;
  // A maker killed a moment ago may still wait to be reaped: it is gone.
  const std::optional<unsigned long long> now = StartTimeOf(static_cast<long>(*pid));
  return !now || *now != *start;
}

// "-<pid>-<start>-": what a temporary name of this process carries before its
// unguessable part.
const std::string& ProcessTag() {
  static const std::string tag = [] {
    const pid_t self = ::getpid();
    // An unknown start time is written as 0, which SweepLeftTemporaries recognises by the ending
    // "-0-".
    return "-" + std::to_string(self) + "-" + std::to_string(StartTimeOf(self).value_or(0)) + "-";
  }();
  return tag;
}

// Removes the temporary files that killed programs left in `folder`, once a
// process per folder: a crash between making one and renaming it into place
// would otherwise leave it for good. Links under such names go too; folders
// never do.
void SweepLeftTemporaries(int folder) {
  // Without /proc a live maker cannot be told from a dead one: nothing goes.
  if (ProcessTag().ends_with("-0-")) return;
  struct stat self {};
  if (::fstat(folder, &self) != 0) return;
  static std::mutex guard;
  static std::set<std::pair<dev_t, ino_t>> swept;
  {
    const std::lock_guard<std::mutex> lock(guard);
    // Marked before the sweep and by device and inode, so two paths to one folder count once. A
    // sweep that fails later is not tried again, and another thread does not wait for one under
    // way.
    if (!swept.emplace(self.st_dev, self.st_ino).second) return;
  }
  // A fresh descriptor is opened because closedir closes the one it was given, and the caller's
  // must stay open with its own reading position.
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* dir = ::fdopendir(listing);
  if (dir == nullptr) {
    ::close(listing);
    return;
  }
  // Names are gathered first and removed after the listing is closed, so the folder does not
  // change while it is read.
  std::vector<std::string> left;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_type == DT_DIR || !IsLeftTemporary(entry->d_name)) continue;
    struct stat st {};
    // Some file systems leave d_type unknown, so the kind is asked for again before a name is
    // taken.
    if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
      left.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  for (const std::string& name : left) ::unlinkat(folder, name.c_str(), 0);
}

}  // namespace

int CreateTemporaryFile(int folder, std::string_view stem, std::string& name, mode_t mode) {
  SweepLeftTemporaries(folder);
  const std::string& process = ProcessTag();
  for (int attempt = 0; attempt < 64; ++attempt) {
    name.assign(stem);
    name += process;
    name += UnguessableSuffix();
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    // Only a name already in use is tried again; any other failure goes back at once with its
    // errno.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // A write may take fewer bytes than asked, so the loop goes on from where it stopped. Empty
    // `bytes` succeed without a call.
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

int OpenToWriteOver(int folder, const std::string& name, struct stat& st) {
  struct stat folderStat {};
  if (::fstat(folder, &folderStat) != 0) return -1;
  // There is no O_TRUNC, so the old content and its blocks stay; the caller must cut off what
  // remains beyond the new end, as WriteOver does.
  int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  // The checks are made on the open descriptor, so the file judged is the very one written to.
  if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_dev == folderStat.st_dev)
    return fd;
  if (fd >= 0) ::close(fd);
  ::unlinkat(folder, name.c_str(), 0);
  // O_EXCL makes this fail if something has taken the name since it was removed.
  fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    errno = err;
    return -1;
  }
  return fd;
}

bool FileHolds(int folder, const std::string& name, std::string_view bytes, std::string& buffer) {
  const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  buffer.resize(bytes.size() + 1);
  ssize_t n;
  do {
    n = ::read(fd, buffer.data(), buffer.size());
  } while (n < 0 && errno == EINTR);
  ::close(fd);
  // The length is compared first, so a failed read (-1) never matches and memcmp sees only bytes
  // that were read. For 5 bytes 6 are asked for; a 7-byte file answers 6 and differs.
  return n == static_cast<ssize_t>(bytes.size()) && std::memcmp(buffer.data(), bytes.data(), bytes.size()) == 0;
}

bool WriteOver(int folder, const std::string& name, std::string_view bytes, bool flush, const mode_t* mode,
               const struct timespec* changed) {
  struct stat st {};
  const int fd = OpenToWriteOver(folder, name, st);
  if (fd < 0) return false;
  // `err` keeps the first failure, and each later step but the close runs only while it is 0.
  int err = WriteAll(fd, bytes) ? 0 : errno;
  // `st` holds the size before writing: 60 bytes over a file of 100 leave 40 old ones to cut,
  // while an equal or shorter file needs no cut.
  if (err == 0 && static_cast<uint64_t>(st.st_size) > bytes.size() &&
      ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
    err = errno;
  if (err == 0 && mode != nullptr && ::fchmod(fd, *mode & 07777) != 0) err = errno;
  const struct timespec times[2] = {{0, UTIME_OMIT}, changed != nullptr ? *changed : timespec{0, UTIME_OMIT}};
  // Set after the writing and cutting, which would themselves move the time of change; the access
  // time is left as it is.
  if (err == 0 && changed != nullptr && ::futimens(fd, times) != 0) err = errno;
  if (err == 0 && flush && ::fdatasync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  errno = err;
  return err == 0;
}

bool ReplaceKeepingTheOld(int folder, int staging, const std::string& name, std::string_view bytes, mode_t mode,
                          const struct timespec* changed) {
  struct stat st {};
  // An exchange needs both names to exist, so a new file cannot be placed this way, and a negative
  // `staging` means there is no folder to keep the old version in.
  if (staging < 0 || ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
      st.st_nlink != 1)
    return false;
  const struct timespec now { 0, UTIME_NOW };
  // All writing happens in `staging`; the exchange is the one step that touches `folder`, so a
  // failure before it leaves the file in place as it was. Nothing is flushed here.
  return WriteOver(staging, name, bytes, false, &mode, changed != nullptr ? changed : &now) &&
         ::renameat2(staging, name.c_str(), folder, name.c_str(), RENAME_EXCHANGE) == 0;
}

void ReplaceFileIn(int folder, const std::string& name, std::string_view bytes, bool flush, const fs::path& shown) {
  std::string temp;
  // Made in the same folder as the target, so the rename stays within one directory and takes
  // effect at once.
  const int fd = CreateTemporaryFile(folder, name + ".tmp", temp);
  if (fd < 0) throw DataFileError(shown, std::string("cannot be written: ") + std::strerror(errno));
  int err = WriteAll(fd, bytes) ? 0 : errno;
  // Flushed before the rename, so that after a crash the name does not lead to content that never
  // reached the disk.
  if (err == 0 && flush && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    ::unlinkat(folder, temp.c_str(), 0);
    throw DataFileError(shown, std::string("cannot be written: ") + std::strerror(err));
  }
  if (::renameat(folder, temp.c_str(), folder, name.c_str()) != 0) {
    err = errno;
    ::unlinkat(folder, temp.c_str(), 0);
    throw DataFileError(shown, std::string("cannot be replaced: ") + std::strerror(err));
  }
}

}  // namespace tvr
