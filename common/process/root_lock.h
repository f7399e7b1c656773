#pragma once
// One program of the suite at a time on a data root. A program that works on
// a root holds an exclusive lock on the root folder itself (flock), which the
// kernel drops when the program ends, however it ends: a kill never leaves a
// root locked. The cycle's hand-over keeps the root locked from program to
// program: the launcher gives the started sibling the same open folder
// (TVR_ROOT_LOCK_FD names it), so the lock is shared by both until the
// starter ends and is never free in between. Any other start is refused with
// a message that names the program holding the root. Nothing is created: the
// lock lives on the folder, so a refused start changes no file.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tvr {

class RootLock {
 public:
  ~RootLock();
  RootLock(const RootLock&) = delete;
  RootLock& operator=(const RootLock&) = delete;

  // The lock this process holds, if any: the launcher hands it on.
  static const RootLock* Held();
  // The open root folder that carries the lock.
  int Descriptor() const { return fd_; }

 private:
  friend std::unique_ptr<RootLock> TakeRootLock(const std::filesystem::path&, std::string_view, std::string*);
  explicit RootLock(int fd);
  int fd_;
  const RootLock* previous_;
};

// The environment variable and the descriptor number a started sibling
// finds the lock under.
inline constexpr const char* kRootLockVariable = "TVR_ROOT_LOCK_FD";
inline constexpr int kRootLockHandOverDescriptor = 63;

// Takes the lock of `dataRoot` for this process: the one the starting
// program handed over when TVR_ROOT_LOCK_FD names an open descriptor of this
// very folder that holds it, else a new one. Nothing when another program
// holds the root or the folder cannot be opened; `refusal` then says so,
// headed by `program` ("DIVEVED"), and names the holder.
std::unique_ptr<RootLock> TakeRootLock(const std::filesystem::path& dataRoot, std::string_view program,
                                       std::string* refusal);

// The program that holds the lock of `dataRoot` ("DERIZOZ (process 4711)"),
// found among the processes whose open folder carries it; empty when none is
// found (no holder, or one this user may not look at).
std::string RootLockHolder(const std::filesystem::path& dataRoot);

}  // namespace tvr
