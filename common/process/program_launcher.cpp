/*
 * Turns a program's bare name into a running sibling process. Both ways of launching end in Start,
 * which checks the name, then the off switch, then the file, and only then collects what the child
 * gets: its current folder, the root's lock and hand-back ends as inherited descriptors, and an
 * environment that tells their numbers. From there on one error code, rc, runs through the steps:
 * once it is set nothing is spawned, but the cleanup still runs.
 */
#include "common/process/program_launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "common/process/root_lock.h"

extern char** environ;

namespace tvr {

namespace {

bool IsBareFileName(std::string_view name) {
  // A zero byte inside the name would end the path early where it is passed on as a C string, so
  // the program started would not be the one named.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

LaunchResult Problem(LaunchResult::Status status, std::filesystem::path program, std::string message) {
  LaunchResult result;
  result.status = status;
  result.program = std::move(program);
  result.message = std::move(message);
  return result;
}

}  // namespace

bool IsLaunchingDisabled() {
  const char* value = std::getenv("TVR_NO_LAUNCH");
  return value != nullptr && std::string_view(value) == "1";
}

SiblingProgramLauncher::SiblingProgramLauncher(std::filesystem::path programFolder, std::filesystem::path workingFolder)
    : programFolder_(std::move(programFolder)), workingFolder_(std::move(workingFolder)) {}

LaunchResult SiblingProgramLauncher::Launch(std::string_view programName) { return Start(programName, false); }

LaunchResult SiblingProgramLauncher::LaunchBeside(std::string_view programName) { return Start(programName, true); }

LaunchResult SiblingProgramLauncher::Start(std::string_view programName, bool beside) {
  if (!IsBareFileName(programName))
    return Problem(LaunchResult::Status::Failed, std::filesystem::path(std::string(programName)),
                   "\"" + std::string(programName) + "\" is not the name of a program of this suite.");
  const std::filesystem::path program = programFolder_ / std::string(programName);
  // Asked after the name check but before the file is looked for: a bad name is still Failed,
  // while a program that is not there comes back as Skipped.
  if (IsLaunchingDisabled()) {
    LaunchResult result;
    result.status = LaunchResult::Status::Skipped;
    result.program = program;
    return result;
  }

  std::error_code ec;
  // Both checks are needed: a folder can pass the X_OK test, and a regular file need not be
  // executable. With ec, a path that cannot be examined counts as missing instead of throwing.
  if (!std::filesystem::is_regular_file(program, ec) || ::access(program.c_str(), X_OK) != 0)
    return Problem(
        LaunchResult::Status::Missing, program,
        std::string(programName) + " cannot be started: " + program.string() + " is not there (or not a program).");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int rc = 0;
  if (!workingFolder_.empty()) rc = posix_spawn_file_actions_addchdir_np(&actions, workingFolder_.c_str());
  // The data root stays locked through the hand-over: the sibling gets this
  // program's locked root folder and is told where to find it, with the
  // hand-back ends of the starters waiting for the root (one more when this
  // program waits for it too).
  std::vector<std::string> environment;
  // This program may itself have been started with these two variables; their old values are
  // dropped so that the child sees just the ones added below, or none when no lock is held.
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    if (entry.rfind(std::string(kRootLockVariable) + "=", 0) != 0 &&
        entry.rfind(std::string(kRootHandBackVariable) + "=", 0) != 0)
      environment.emplace_back(*e);
  }
  HeldRoot held = HeldRootLock();
  int handBack[2] = {-1, -1};
  if (held.lock >= 0 && beside && rc == 0) {
    // A starter whose hand-back could not be passed on would go on at once.
    if (held.handBacks.size() >= static_cast<size_t>(kMostRootHandBacks)) {
      rc = EMFILE;
    } else if (::pipe2(handBack, O_CLOEXEC) != 0) {
      rc = errno;
    } else {
      handBack[0] = AboveHandOverNumbers(handBack[0]);
      handBack[1] = AboveHandOverNumbers(handBack[1]);
      // The child makes its copies one after another, so a source whose number equals an earlier
      // target would be overwritten before its turn.
      if (handBack[0] < 0 || handBack[1] < 0) rc = EMFILE;
      held.handBacks.push_back(handBack[1]);
    }
  }
  if (held.lock >= 0 && rc == 0) {
    rc = posix_spawn_file_actions_adddup2(&actions, held.lock, kRootLockHandOverDescriptor);
    environment.push_back(std::string(kRootLockVariable) + "=" + std::to_string(kRootLockHandOverDescriptor));
    std::string ends;
    int number = kRootLockHandOverDescriptor;
    // The ends take the numbers just below the lock's, counting down: if the lock's were 100, two
    // ends would become 99 and 98 and the variable would read "99,98".
    for (size_t i = 0; i < held.handBacks.size() && rc == 0; ++i) {
      rc = posix_spawn_file_actions_adddup2(&actions, held.handBacks[i], --number);
      ends += (ends.empty() ? "" : ",") + std::to_string(number);
    }
    if (!ends.empty()) environment.push_back(std::string(kRootHandBackVariable) + "=" + ends);
  }
  // Filled only once the environment is complete, because the pointers lead into its strings and a
  // later push_back could move them.
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (rc == 0) {
    std::string path = program.string();
    std::vector<char*> argv = {path.data(), nullptr};
    // The error comes back as the return value, not in errno; with glibc that includes a working
    // folder the child could not enter.
    rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
  }
  posix_spawn_file_actions_destroy(&actions);
  // The writing end is the started program's alone.
  if (handBack[1] >= 0) ::close(handBack[1]);
  // On success the reading end goes to the caller in the result; after a failure no one else would
  // close it.
  if (rc != 0 && handBack[0] >= 0) ::close(handBack[0]);
  if (rc != 0)
    return Problem(LaunchResult::Status::Failed, program,
                   std::string(programName) + " could not be started from " + program.string() + " in " +
                       workingFolder_.string() + ": " + std::strerror(rc) + ".");

  // A starter that stays open waits for what it started, so that a program
  // left and started again and again leaves no ended process behind it.
  if (beside)
    std::thread([pid] {
      // A signal can interrupt the wait before the child has ended, so only that case repeats it.
      while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();

  LaunchResult result;
  result.status = LaunchResult::Status::Started;
  result.program = program;
  result.processId = pid;
  result.handBack = handBack[0];
  return result;
}

}  // namespace tvr
