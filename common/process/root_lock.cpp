#include "common/process/root_lock.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

namespace tvr {

namespace fs = std::filesystem;

namespace {

// The state of this copy of the code; a program shows its own, and the
// copies in its window modules use the program's (State).
TvrProcessRootLockState gState{-1, 0, {}};

TvrProcessRootLockState& State() {
  static TvrProcessRootLockState* const state = [] {
    using Entry = TvrProcessRootLockState* (*)();
    if (void* entry = ::dlsym(RTLD_DEFAULT, "TvrProcessRootLock")) return reinterpret_cast<Entry>(entry)();
    return &gState;
  }();
  return *state;
}

void SetState(int lock, const std::vector<int>& handBacks) {
  TvrProcessRootLockState& state = State();
  state.lock = lock;
  state.handBackCount = 0;
  for (const int fd : handBacks)
    if (state.handBackCount < kMostRootHandBacks) state.handBacks[state.handBackCount++] = fd;
}

bool SameFolder(int fd, const struct stat& root) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == root.st_dev && st.st_ino == root.st_ino;
}

bool ParseDescriptor(std::string_view text, int* fd) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *fd);
  return ec == std::errc() && end == text.data() + text.size() && *fd >= 0;
}

// The hand-back ends the starting program passed with the lock ("62,61"):
// pipes, each kept under a number above the hand-over ones.
std::vector<int> HandedBackEnds(const char* value) {
  std::vector<int> ends;
  std::string_view rest = value == nullptr ? std::string_view() : std::string_view(value);
  while (!rest.empty() && static_cast<int>(ends.size()) < kMostRootHandBacks) {
    const size_t comma = rest.find(',');
    int fd = -1;
    struct stat st {};
    // Only the numbers a launch puts them under.
    if (ParseDescriptor(rest.substr(0, comma), &fd) && fd < kRootLockHandOverDescriptor &&
        fd >= kRootLockHandOverDescriptor - kMostRootHandBacks && ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode))
      if (const int kept = AboveHandOverNumbers(fd); kept >= 0) ends.push_back(kept);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return ends;
}

// The descriptor the starting program handed over, when it is this root's
// and carries the lock; -1 otherwise. The variables are used up either way,
// so nothing this program starts on its own inherits a stale number.
int HandedOverDescriptor(const struct stat& root, std::vector<int>* handBacks) {
  const char* value = std::getenv(kRootLockVariable);
  const std::string ends = std::getenv(kRootHandBackVariable) ? std::getenv(kRootHandBackVariable) : "";
  ::unsetenv(kRootHandBackVariable);
  if (value == nullptr) return -1;
  int fd = -1;
  const bool named = ParseDescriptor(value, &fd);
  ::unsetenv(kRootLockVariable);
  if (!named || !SameFolder(fd, root)) return -1;
  // The same open folder as the starter's: taking it again succeeds only
  // when that folder holds the lock (or nobody does).
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return -1;
  *handBacks = HandedBackEnds(ends.c_str());
  return AboveHandOverNumbers(fd);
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

int AboveHandOverNumbers(int fd) {
  // The hand-over numbers are where this program's own launches put the
  // lock and the hand-back ends for the next program; a descriptor already
  // there would not be handed.
  if (fd > kRootLockHandOverDescriptor) {
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
  }
  const int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, kRootLockHandOverDescriptor + 1);
  ::close(fd);
  return kept;
}

RootLock::RootLock(int fd, const std::vector<int>& handBacks, bool handedOver)
    : fd_(fd), handedOver_(handedOver), handBacks_(handBacks) {
  const HeldRoot before = HeldRootLock();
  previous_ = before.lock;
  previousHandBacks_ = before.handBacks;
  SetState(fd_, handBacks_);
}

RootLock::~RootLock() {
  if (State().lock == fd_) SetState(previous_, previousHandBacks_);
  for (const int fd : handBacks_) ::close(fd);
  ::close(fd_);
}

HeldRoot HeldRootLock() {
  const TvrProcessRootLockState& state = State();
  HeldRoot held;
  held.lock = state.lock;
  held.handBacks.assign(state.handBacks, state.handBacks + state.handBackCount);
  return held;
}

void LetRootGo() {
  TvrProcessRootLockState& state = State();
  // Each number is made to name an empty file rather than closed: the
  // RootLock that holds the numbers closes them when it ends, and no file
  // opened meanwhile may come under them.
  const int blank = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (blank < 0) return;
  if (state.lock >= 0) ::dup3(blank, state.lock, O_CLOEXEC);
  for (int i = 0; i < state.handBackCount; ++i) ::dup3(blank, state.handBacks[i], O_CLOEXEC);
  ::close(blank);
  SetState(-1, {});
}

namespace {

// The key the lock of `dataRoot` is listed under ("fe:00:1234"); empty
// where the folder cannot be read.
std::string LockKey(const fs::path& dataRoot) {
  struct stat root {};
  if (::stat(dataRoot.c_str(), &root) != 0) return "";
  char key[64];
  std::snprintf(key, sizeof key, "%02x:%02x:%llu", major(root.st_dev), minor(root.st_dev),
                static_cast<unsigned long long>(root.st_ino));
  return key;
}

// The processes running but this one.
std::vector<int64_t> OtherProcesses() {
  std::vector<int64_t> pids;
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) return pids;
  const int64_t self = ::getpid();
  while (const dirent* entry = ::readdir(proc)) {
    int64_t pid = 0;
    const std::string_view name = entry->d_name;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (ec == std::errc() && end == name.data() + name.size() && pid > 0 && pid != self) pids.push_back(pid);
  }
  ::closedir(proc);
  return pids;
}

// The newest of the processes `pids` holding the lock listed as `key` over
// `*holder`, started at `*started`. During a hand-over two programs share
// the lock: the newer one is the one that goes on.
void FindNewestHolder(const std::vector<int64_t>& pids, const std::string& key, int64_t* holder,
                      unsigned long long* started) {
  for (const int64_t process : pids) {
    const std::string pid = std::to_string(process);
    if (!HoldsLock(pid, key)) continue;
    const unsigned long long at = StartTimeOf(pid);
    if (*holder == 0 || at >= *started) {
      *started = at;
      *holder = process;
    }
  }
}

// The process holding the lock of `dataRoot` and its program's name; none
// found: 0 and empty.
std::pair<int64_t, std::string> FindRootLockHolder(const fs::path& dataRoot) {
  const std::string key = LockKey(dataRoot);
  if (key.empty()) return {0, ""};
  int64_t holder = 0;
  unsigned long long started = 0;
  FindNewestHolder(OtherProcesses(), key, &holder, &started);
  if (holder == 0) return {0, ""};
  const std::string pid = std::to_string(holder);
  return {holder, ProgramOf(pid) + " (process " + pid + ")"};
}

}  // namespace

std::string RootLockHolder(const fs::path& dataRoot) { return FindRootLockHolder(dataRoot).second; }

int64_t RootLockHolderProcess(const fs::path& dataRoot) { return FindRootLockHolder(dataRoot).first; }

RootLockHolderWatch::RootLockHolderWatch(const fs::path& dataRoot) : key_(LockKey(dataRoot)) {}

int64_t RootLockHolderWatch::Holder() {
  if (key_.empty()) return 0;
  std::vector<int64_t> now = OtherProcesses();
  std::sort(now.begin(), now.end());
  // The holder kept while it holds the lock (the same process: a number
  // taken again is another's, started later); else all are searched.
  const std::string pid = std::to_string(holder_);
  if (holder_ == 0 || !HoldsLock(pid, key_) || StartTimeOf(pid) != holderStarted_) {
    holder_ = 0;
    holderStarted_ = 0;
    seen_.clear();
  }
  std::vector<int64_t> started;
  std::set_difference(now.begin(), now.end(), seen_.begin(), seen_.end(), std::back_inserter(started));
  FindNewestHolder(started, key_, &holder_, &holderStarted_);
  seen_ = std::move(now);
  return holder_;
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
  std::vector<int> handBacks;
  if (const int handed = HandedOverDescriptor(root, &handBacks); handed >= 0)
    return std::unique_ptr<RootLock>(new RootLock(handed, handBacks, true));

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
                  "; only one program may work on it at a time. " + name + " was not started; nothing was changed.");
  }
  const int kept = AboveHandOverNumbers(fd);
  if (kept < 0)
    return refuse("the data root " + dataRoot.string() + " cannot be locked (" + std::strerror(errno) + ")");
  return std::unique_ptr<RootLock>(new RootLock(kept, {}, false));
}

}  // namespace tvr

TvrProcessRootLockState* TvrProcessRootLock() { return &tvr::gState; }
