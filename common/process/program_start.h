#pragma once
// The start of the programs that post into a season (DERIZOZ, Scorvex): the
// data root becomes the current folder, its database is opened, and a posting
// an interruption left half done is finished before anything reads the
// season's files.

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "common/storage/database.h"

namespace tvr {

struct ProgramStart {
  std::filesystem::path dataRoot;
  std::unique_ptr<Database> database;
};

// Nothing when the data root cannot be entered or the interrupted posting
// cannot be finished; the reason is printed, headed by `program` ("TVR").
std::optional<ProgramStart> StartInDataRoot(std::string_view program);

// True when the command line holds anything beyond the program's name; the
// usage line and what the program does are printed, and the caller ends with
// exit code 2 having read and written nothing.
bool RefuseArguments(int argc, std::string_view usage);

}  // namespace tvr
