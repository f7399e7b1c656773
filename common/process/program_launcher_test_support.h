#pragma once
// A launcher for tests: starts nothing and remembers what it was asked for.

#include <string>
#include <string_view>
#include <vector>

#include "common/process/program_launcher.h"

namespace tvr {

class RecordingLauncher : public ProgramLauncher {
 public:
  LaunchResult Launch(std::string_view programName) override {
    launched.emplace_back(programName);
    LaunchResult result;
    result.status = answer;
    result.program = std::string("/programs/") + std::string(programName);
    if (answer == LaunchResult::Status::Missing) result.message = std::string(programName) + " is not there.";
    return result;
  }
  std::vector<std::string> launched;
  LaunchResult::Status answer = LaunchResult::Status::Started;
};

}  // namespace tvr
