// Runs a program and every program it starts, and prints the processor time
// (user + system) and the wall time they took together:
//
//   tree-cpu-time PROGRAM [ARGS...]
//   -> "cpu 1.234 wall 2.345" on standard error, after the last of them ends
//
// The programs of the automatic cycle start each other and end without
// waiting, so the shell's `time` would count only the first. This process
// takes in every program of the chain that outlives its parent and waits for
// all of them, so their times are all counted. The answer is the program's
// own exit status.

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tree-cpu-time PROGRAM [ARGS...]\n");
    return 2;
  }
  if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
    std::fprintf(stderr, "tree-cpu-time: cannot collect the programs' times: %s\n", std::strerror(errno));
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t first = ::fork();
  if (first < 0) {
    std::fprintf(stderr, "tree-cpu-time: cannot start %s: %s\n", argv[1], std::strerror(errno));
    return 2;
  }
  if (first == 0) {
    ::execvp(argv[1], argv + 1);
    std::fprintf(stderr, "tree-cpu-time: cannot start %s: %s\n", argv[1], std::strerror(errno));
    ::_exit(127);
  }
  int answer = 0;
  for (;;) {
    int status = 0;
    const pid_t pid = ::wait(&status);
    if (pid < 0) {
      if (errno == EINTR) continue;
      break;  // no process of the chain is left
    }
    if (pid == first) answer = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  std::fprintf(stderr, "cpu %.4f wall %.4f\n", cpu, wall);
  return answer;
}
