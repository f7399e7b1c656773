// Linked into every test program: a step of the program (a suite's set-up, a
// test, what follows it) that runs longer than TVR_TEST_STEP_LIMIT seconds has
// hung, and the program says which and ends, failed. CTest gives each suite a
// limit of its own (cmake/SuiteTests.cmake); this one holds wherever a test
// program runs, run whole by hand or by a tool that waits for it.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

// What the alarm writes: made before each step, since the handler may only
// write what is ready.
char g_message[1024];
size_t g_length = 0;

void SayHungAndEnd(int) {
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, g_message, g_length);
  ::_exit(1);
}

class StepLimit : public testing::EmptyTestEventListener {
 public:
  void OnTestSuiteStart(const testing::TestSuite& suite) override { Arm(suite.name(), "", "its set-up"); }
  void OnTestStart(const testing::TestInfo& test) override { Arm(test.test_suite_name(), test.name(), ""); }
  void OnTestEnd(const testing::TestInfo& test) override {
    Arm(test.test_suite_name(), test.name(), "what follows it");
  }
  void OnTestSuiteEnd(const testing::TestSuite& suite) override { Arm(suite.name(), "", "what follows it"); }
  void OnTestProgramEnd(const testing::UnitTest&) override { ::alarm(0); }

 private:
  static void Arm(const char* suite, const char* test, const char* step) {
    ::alarm(0);
    const int n = std::snprintf(g_message, sizeof g_message,
                                "\n%s%s%s%s%s ran past the test program's limit of %d s a step: taken as hung\n", suite,
                                *test != '\0' ? "." : "", test, *step != '\0' ? ", " : "", step, TVR_TEST_STEP_LIMIT);
    g_length = n < 0 ? 0 : std::min(static_cast<size_t>(n), sizeof g_message - 1);
    ::alarm(TVR_TEST_STEP_LIMIT);
  }
};

[[maybe_unused]] const bool g_installed = [] {
  struct sigaction action {};
  action.sa_handler = SayHungAndEnd;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGALRM, &action, nullptr);
  testing::UnitTest::GetInstance()->listeners().Append(new StepLimit);
  return true;
}();

}  // namespace
