#include "common/process/root_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace tvr {

namespace fs = std::filesystem;

namespace {

const RootLock* gHeld = nullptr;

bool SameFolder(int fd, const struct stat& root) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == root.st_dev && st.st_ino == root.st_ino;
}

// The same open folder under a number above the hand-over one, closed on
// exec: the hand-over number is where this program's own launches put it
// for the next program, and a descriptor already there would not be handed.
int AboveHandOverNumber(int fd) {
  if (fd > kRootLockHandOverDescriptor) {
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
  }
  const int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, kRootLockHandOverDescriptor + 1);
  if (kept < 0) {
    ::close(fd);
    return -1;
  }
  ::close(fd);
  return kept;
}

// The descriptor the starting program handed over, when it is this root's
// and carries the lock; -1 otherwise. The variable is used up either way, so
// nothing this program starts on its own inherits a stale number.
int HandedOverDescriptor(const struct stat& root) {
  const char* value = std::getenv(kRootLockVariable);
  if (value == nullptr) return -1;
  const std::string_view text(value);
  int fd = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), fd);
  ::unsetenv(kRootLockVariable);
  if (ec != std::errc() || end != text.data() + text.size() || fd < 0) return -1;
  if (!SameFolder(fd, root)) return -1;
  // The same open folder as the starter's: taking it again succeeds only
  // when that folder holds the lock (or nobody does).
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return -1;
  return AboveHandOverNumber(fd);
}

// The name of a process's program ("DIVEVED"), from its executable.
std::string ProgramOf(const std::string& pid) {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/" + pid + "/exe", ec);
  if (!ec) return exe.filename().string();
  std::ifstream comm("/proc/" + pid + "/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

// When a process started, in clock ticks since boot (field 22 of its stat).
unsigned long long StartTimeOf(const std::string& pid) {
  std::ifstream in("/proc/" + pid + "/stat");
  std::string line;
  std::getline(in, line);
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  for (int i = 3; i < 22 && rest >> field; ++i) {
  }
  unsigned long long start = 0;
  rest >> start;
  return start;
}

// True when one of the process's open files carries a whole-file lock
// (flock) of the folder `key` ("fe:00:1234"): its fdinfo lists it.
bool HoldsLock(const std::string& pid, const std::string& key) {
  const std::string folder = "/proc/" + pid + "/fdinfo";
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return false;
  bool holds = false;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream info(folder + "/" + entry->d_name);
    std::string line;
    while (std::getline(info, line))
      if (line.rfind("lock:", 0) == 0 && line.find("FLOCK") != std::string::npos &&
          line.find(" " + key + " ") != std::string::npos) {
        holds = true;
        break;
      }
    if (holds) break;
  }
  ::closedir(dir);
  return holds;
}

}  // namespace

RootLock::RootLock(int fd) : fd_(fd), previous_(gHeld) { gHeld = this; }

RootLock::~RootLock() {
  if (gHeld == this) gHeld = previous_;
  ::close(fd_);
}

const RootLock* RootLock::Held() { return gHeld; }

std::string RootLockHolder(const fs::path& dataRoot) {
  struct stat root {};
  if (::stat(dataRoot.c_str(), &root) != 0) return "";
  char key[64];
  std::snprintf(key, sizeof key, "%02x:%02x:%llu", major(root.st_dev), minor(root.st_dev),
                static_cast<unsigned long long>(root.st_ino));
  const std::string self = std::to_string(::getpid());
  // During a hand-over two programs share the lock: the newer one is the
  // one that goes on.
  std::string holder;
  unsigned long long newest = 0;
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) return "";
  while (const dirent* entry = ::readdir(proc)) {
    const std::string pid = entry->d_name;
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos || pid == self) continue;
    if (!HoldsLock(pid, key)) continue;
    const unsigned long long started = StartTimeOf(pid);
    if (holder.empty() || started >= newest) {
      newest = started;
      holder = ProgramOf(pid) + " (process " + pid + ")";
    }
  }
  ::closedir(proc);
  return holder;
}

std::unique_ptr<RootLock> TakeRootLock(const fs::path& dataRoot, std::string_view program, std::string* refusal) {
  const std::string name(program);
  auto refuse = [&](const std::string& why) {
    if (refusal != nullptr) *refusal = name + ": " + why;
    return nullptr;
  };
  struct stat root {};
  if (::stat(dataRoot.c_str(), &root) != 0 || !S_ISDIR(root.st_mode))
    return refuse("the data root " + dataRoot.string() + " cannot be opened (" +
                  std::strerror(errno == 0 ? ENOTDIR : errno) + ")");
  if (const int handed = HandedOverDescriptor(root); handed >= 0)
    return std::unique_ptr<RootLock>(new RootLock(handed));

  const int fd = ::open(dataRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return refuse("the data root " + dataRoot.string() + " cannot be opened (" + std::strerror(errno) + ")");
  if (!SameFolder(fd, root)) {
    ::close(fd);
    return refuse("the data root " + dataRoot.string() + " changed while it was opened; nothing was changed.");
  }
  // A holder that is not found has just ended (the last program of a run,
  // say): the root is tried again before the start is refused.
  for (int attempt = 0; ::flock(fd, LOCK_EX | LOCK_NB) != 0; ++attempt) {
    const int error = errno;
    std::string holder = error == EWOULDBLOCK ? RootLockHolder(dataRoot) : "";
    if (error == EWOULDBLOCK && holder.empty() && attempt < 5) {
      ::usleep(20000);
      continue;
    }
    ::close(fd);
    if (error != EWOULDBLOCK)
      return refuse("the data root " + dataRoot.string() + " cannot be locked (" + std::strerror(error) + ")");
    if (holder.empty()) holder = "another program of the suite";
    return refuse(holder + " is working on the data root " + dataRoot.string() +
                  "; only one program may work on it at a time. Nothing was changed.");
  }
  const int kept = AboveHandOverNumber(fd);
  if (kept < 0)
    return refuse("the data root " + dataRoot.string() + " cannot be locked (" + std::strerror(errno) + ")");
  return std::unique_ptr<RootLock>(new RootLock(kept));
}

}  // namespace tvr
