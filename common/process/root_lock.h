#pragma once
// One program of the suite at a time on a data root. A program that works on
// a root holds an exclusive lock on the root folder itself (flock), which the
// kernel drops when the program ends, however it ends: a kill never leaves a
// root locked. The hand-over keeps the root locked from program to program:
// the launcher gives the started sibling the same open folder
// (TVR_ROOT_LOCK_FD names it), so the lock is shared by both until the
// starter ends and is never free in between. Any other start is refused with
// a message that names the program refused and the one holding the root.
// Nothing is created: the lock lives on the folder, so a refused start
// changes no file.
//
// A starter that stays open beside the program it started (DIVEVED beside
// DERIZOZ, DERIZOZ beside Scorvex) keeps its share of the lock, so no other
// program can come in between, and does no work on the root until the root
// is handed back: it keeps the reading end of a pipe whose writing end goes
// to the started program (TVR_ROOT_HAND_BACK names it) and on to every
// program that one hands the root to. The pipe ends when the last of them
// has ended.
//
// A process has one lock state, whatever module of it asks: the program
// shows it (TvrProcessRootLock) and the private copies of this code in its
// window modules find it there.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tvr {

class RootLock {
 public:
  ~RootLock();
  RootLock(const RootLock&) = delete;
  RootLock& operator=(const RootLock&) = delete;

  // The open root folder that carries the lock.
  int Descriptor() const { return fd_; }
  // Whether the program that started this one handed the root over: it was
  // started by another program of the suite, not by hand.
  bool HandedOver() const { return handedOver_; }

 private:
  friend std::unique_ptr<RootLock> TakeRootLock(const std::filesystem::path&, std::string_view, std::string*);
  RootLock(int fd, const std::vector<int>& handBacks, bool handedOver);
  int fd_;
  bool handedOver_;
  std::vector<int> handBacks_;
  int previous_;
  std::vector<int> previousHandBacks_;
};

// What this process holds of a data root: the open root folder that carries
// the lock (-1 when none) and the writing ends of the hand-back pipes of the
// starters waiting beside it. The launcher passes both on.
struct HeldRoot {
  int lock = -1;
  std::vector<int> handBacks;
};
HeldRoot HeldRootLock();

// The environment variables and the descriptor numbers a started sibling
// finds the lock and the hand-back ends under (62, 61, ... for these).
inline constexpr const char* kRootLockVariable = "TVR_ROOT_LOCK_FD";
inline constexpr const char* kRootHandBackVariable = "TVR_ROOT_HAND_BACK";
inline constexpr int kRootLockHandOverDescriptor = 63;
inline constexpr int kMostRootHandBacks = 8;

// Takes the lock of `dataRoot` for this process: the one the starting
// program handed over when TVR_ROOT_LOCK_FD names an open descriptor of this
// very folder that holds it (with the hand-back ends it passed), else a new
// one. Nothing when another program holds the root or the folder cannot be
// opened; `refusal` then says so, headed by `program` ("DIVEVED"), and names
// the holder.
std::unique_ptr<RootLock> TakeRootLock(const std::filesystem::path& dataRoot, std::string_view program,
                                       std::string* refusal);

// The program is done with the root: whatever it still does ends nothing of
// the root's (its windows taken down, Qt, sound). Its share of the lock and
// the hand-back ends it holds are let go now, so that a program started next
// is not refused, and a starter waiting beside it takes the root back, while
// this one is still ending; a program it started keeps the root. Call it
// once everything the program writes is written. The RootLock it took stays
// an object to end as before; HeldRootLock is empty from now on.
void LetRootGo();

// The program that holds the lock of `dataRoot` ("DERIZOZ (process 4711)"),
// found among the processes whose open folder carries it; empty when none is
// found (no holder, or one this user may not look at).
std::string RootLockHolder(const std::filesystem::path& dataRoot);
// Its process; 0 when none is found.
int64_t RootLockHolderProcess(const std::filesystem::path& dataRoot);

// The same process, asked for again and again (a program set aside looks
// several times a second): the search reads every open file of every
// process, which on a busy machine took the looking program most of its
// time, so the holder found is kept while it holds the lock, and only the
// processes started since are searched. A process joins the holders only by
// being started from one (the lock is held, by the looking program at
// least), so a newer holder is among those.
class RootLockHolderWatch {
 public:
  explicit RootLockHolderWatch(const std::filesystem::path& dataRoot);
  int64_t Holder();

 private:
  std::string key_;
  int64_t holder_ = 0;
  unsigned long long holderStarted_ = 0;
  // The processes seen at the last look.
  std::vector<int64_t> seen_;
};

// A descriptor above the hand-over numbers for the same open file, closed on
// exec; `fd` itself is closed. -1 when none can be had.
int AboveHandOverNumbers(int fd);

}  // namespace tvr

// The process's lock state, shown by each program for its window modules.
struct TvrProcessRootLockState {
  int lock;
  int handBackCount;
  int handBacks[tvr::kMostRootHandBacks];
};
extern "C" __attribute__((visibility("default"))) TvrProcessRootLockState* TvrProcessRootLock();
