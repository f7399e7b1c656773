// Runs a program and every program it starts, and prints the processor time
// (user + system) and the wall time they took together:
//
//   tree-cpu-time [--no-times] PROGRAM [ARGS...]
//   -> "cpu 1.234 wall 2.345" on standard error, after the last of them ends
//
// The programs of the automatic cycle start each other and end without
// waiting, so the shell's `time` would count only the first. This process
// takes in every program of the chain that outlives its parent and waits for
// all of them, so their times are all counted. Each program of the chain that
// ends with a non-zero status is named on standard error ("DERIZOZ ended with
// exit status 1"), and the answer is the status of the first of them to end
// so, 0 when every one ended well. With --no-times the times are not printed:
// scripts/play runs the cycle under it to learn whether a program failed.

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// The name of a process that has ended but is not yet waited for.
std::string NameOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(in, name);
  return name.empty() ? "process " + std::to_string(pid) : name;
}

}  // namespace

int main(int argc, char** argv) {
  const bool times = !(argc > 1 && std::strcmp(argv[1], "--no-times") == 0);
  char** command = argv + (times ? 1 : 2);
  if (*command == nullptr) {
    std::fprintf(stderr, "usage: tree-cpu-time [--no-times] PROGRAM [ARGS...]\n");
    return 2;
  }
  // Started in the background of a script, which ignores these, the run
  // still ends on an interrupt from the terminal.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGQUIT, SIG_DFL);
  if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
    std::fprintf(stderr, "tree-cpu-time: cannot collect the programs' times: %s\n", std::strerror(errno));
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t first = ::fork();
  if (first < 0) {
    std::fprintf(stderr, "tree-cpu-time: cannot start %s: %s\n", command[0], std::strerror(errno));
    return 2;
  }
  if (first == 0) {
    ::execvp(command[0], command);
    std::fprintf(stderr, "tree-cpu-time: cannot start %s: %s\n", command[0], std::strerror(errno));
    ::_exit(127);
  }
  int answer = 0;
  for (;;) {
    // The ended program is looked at before it is waited for, while its
    // name can still be read.
    siginfo_t ended{};
    if (::waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT) != 0) {
      if (errno == EINTR) continue;
      break;  // no process of the chain is left
    }
    const pid_t pid = ended.si_pid;
    const std::string name = NameOf(pid);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) continue;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (code == 0) continue;
    if (WIFEXITED(status))
      std::fprintf(stderr, "%s ended with exit status %d\n", name.c_str(), code);
    else
      std::fprintf(stderr, "%s was ended by signal %d\n", name.c_str(), WTERMSIG(status));
    if (answer == 0) answer = code;
  }
  if (!times) return answer;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  std::fprintf(stderr, "cpu %.4f wall %.4f\n", cpu, wall);
  return answer;
}
