#include "common/process/program_launcher.h"

#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/process/root_lock.h"

extern char** environ;

namespace tvr {

namespace {

bool IsBareFileName(std::string_view name) {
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

LaunchResult SiblingProgramLauncher::Launch(std::string_view programName) {
  if (!IsBareFileName(programName))
    return Problem(LaunchResult::Status::Failed, std::filesystem::path(std::string(programName)),
                   "\"" + std::string(programName) + "\" is not the name of a program of this suite.");
  const std::filesystem::path program = programFolder_ / std::string(programName);
  if (IsLaunchingDisabled()) {
    LaunchResult result;
    result.status = LaunchResult::Status::Skipped;
    result.program = program;
    return result;
  }

  std::error_code ec;
  if (!std::filesystem::is_regular_file(program, ec) || ::access(program.c_str(), X_OK) != 0)
    return Problem(
        LaunchResult::Status::Missing, program,
        std::string(programName) + " cannot be started: " + program.string() + " is not there (or not a program).");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int rc = 0;
  if (!workingFolder_.empty()) rc = posix_spawn_file_actions_addchdir_np(&actions, workingFolder_.c_str());
  // The data root stays locked through the hand-over: the sibling gets this
  // program's locked root folder and is told where to find it.
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::string_view(*e).rfind(std::string(kRootLockVariable) + "=", 0) != 0) environment.emplace_back(*e);
  if (const RootLock* lock = RootLock::Held(); lock != nullptr && rc == 0) {
    rc = posix_spawn_file_actions_adddup2(&actions, lock->Descriptor(), kRootLockHandOverDescriptor);
    environment.push_back(std::string(kRootLockVariable) + "=" + std::to_string(kRootLockHandOverDescriptor));
  }
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (rc == 0) {
    std::string path = program.string();
    std::vector<char*> argv = {path.data(), nullptr};
    rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
  }
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0)
    return Problem(LaunchResult::Status::Failed, program,
                   std::string(programName) + " could not be started from " + program.string() + " in " +
                       workingFolder_.string() + ": " + std::strerror(rc) + ".");

  LaunchResult result;
  result.status = LaunchResult::Status::Started;
  result.program = program;
  result.processId = pid;
  return result;
}

}  // namespace tvr
