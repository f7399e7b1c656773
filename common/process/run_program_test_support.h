#pragma once
// Runs one of the suite's programs as a user runs it, for the tests of the
// executables: its environment is this process's own without any TVR_, Qt
// platform or GTEST_ setting, plus the settings given.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace tvr {

struct RunResult {
  bool exited = false;    // false when a signal ended it
  int code = -1;          // the exit code, or the signal
  std::string output;     // stdout and stderr together
  bool timedOut = false;  // killed at the limit of RunProgramWithin
};

// Starts `program` with `args` and the environment given (on top of this
// process's own, without any TVR_, Qt platform or test runner setting of it:
// a test run in shards must not hand its shard to what it starts), its
// output into
// `outputFile`, in `folder` when one is given; its process id, or -1.
inline pid_t SpawnProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::vector<std::string>& environment, const std::filesystem::path& outputFile,
                          const std::filesystem::path& folder = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, 4) != "TVR_" && std::string_view(*e).substr(0, 16) != "QT_QPA_PLATFORM=" &&
        std::string_view(*e).substr(0, 6) != "GTEST_")
      env.emplace_back(*e);
  env.insert(env.end(), environment.begin(), environment.end());
  std::vector<std::string> argStrings{program.string()};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  auto pointers = [](std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (std::string& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
  };
  std::vector<char*> argv = pointers(argStrings), envp = pointers(env);

  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) ::_exit(126);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  return pid;
}

// Runs `program` as SpawnProgram starts it, and waits for its end; with a
// limit of `seconds`, one still running then (waiting for a person at a
// window, say) is killed and marked timedOut.
inline RunResult RunProgramWithin(const std::filesystem::path& program, const std::vector<std::string>& args,
                                  const std::vector<std::string>& environment, const std::filesystem::path& outputFile,
                                  int seconds) {
  const pid_t pid = SpawnProgram(program, args, environment, outputFile);
  RunResult result;
  int status = 0;
  if (pid < 0) return result;
  bool ended = false;
  for (int tick = 0; seconds > 0 && tick < seconds * 10 && !ended; ++tick) {
    ended = ::waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) ::usleep(100 * 1000);
  }
  if (!ended && seconds > 0) {
    result.timedOut = true;
    ::kill(pid, SIGKILL);
  }
  if (!ended && ::waitpid(pid, &status, 0) != pid) return result;
  result.exited = WIFEXITED(status);
  result.code = result.exited ? WEXITSTATUS(status) : WTERMSIG(status);
  std::ifstream in(outputFile);
  std::ostringstream text;
  text << in.rdbuf();
  result.output = text.str();
  return result;
}

inline RunResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                            const std::vector<std::string>& environment, const std::filesystem::path& outputFile) {
  return RunProgramWithin(program, args, environment, outputFile, 0);
}

// Writes the demo data root `root` as `make-demo-season ROOT` writes it (the
// maker's default seed), the maker's output in `outputFile`; with `kept`,
// only those entries of the root stay. Where the test run made that root
// once (TVR_TEST_DEMO_ROOT: a folder, or a name in the temporary folder; the
// CTest fixture tvr_demo_root), it is copied from there instead: the seed
// writes the same files every time, and a copy takes a quarter of the time.
inline RunResult MakeDemoRoot(const std::filesystem::path& maker, const std::filesystem::path& root,
                              const std::filesystem::path& outputFile, const std::vector<std::string>& kept = {}) {
  namespace fs = std::filesystem;
  fs::path made;
  if (const char* name = std::getenv("TVR_TEST_DEMO_ROOT"); name != nullptr && *name != '\0')
    made = fs::temp_directory_path() / name;  // an absolute name stays as it is
  std::error_code error;
  if (made.empty() || !fs::is_directory(made, error)) {
    RunResult result = RunProgram(maker, {root.string()}, {}, outputFile);
    if (result.exited && result.code == 0 && !kept.empty())
      for (const auto& entry : fs::directory_iterator(root))
        if (std::find(kept.begin(), kept.end(), entry.path().filename().string()) == kept.end())
          fs::remove_all(entry.path());
    return result;
  }
  fs::create_directories(root);
  for (const auto& entry : fs::directory_iterator(made))
    if (kept.empty() || std::find(kept.begin(), kept.end(), entry.path().filename().string()) != kept.end())
      fs::copy(entry.path(), root / entry.path().filename(), fs::copy_options::recursive);
  std::ofstream(outputFile) << "Demo data root copied from " << made.string() << "\n";
  RunResult result;
  result.exited = true;
  result.code = 0;
  result.output = "Demo data root copied from " + made.string() + "\n";
  return result;
}

}  // namespace tvr
