/*
 * Turns a shared object on disk into a callable entry address, or into a reason in words when that
 * fails, so callers test the entry for null and catch nothing. Failures go to stderr first and
 * then to a message box, whose own module is loaded the same way. If that module fails too, it is
 * dropped in silence: reporting it would lead back here without end.
 */
#include "common/process/window_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/storage/data_root.h"

namespace tvr {

LoadedWindowModule LoadWindowModule(const std::filesystem::path& folder, std::string_view fileName, const char* entry) {
  LoadedWindowModule module;
  module.file = folder / std::string(fileName);
  // An absolute file name would replace the folder in the join, so an empty folder is tested on
  // its own.
  if (folder.empty() || !module.file.is_absolute()) {
    module.problem = "the programs' folder is not known";
    return module;
  }
  void* handle = dlopen(module.file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    module.problem = why != nullptr ? why : "it cannot be loaded";
    return module;
  }
  // Clears any earlier error, so that the text read after dlsym belongs to this lookup.
  dlerror();
  module.entry = dlsym(handle, entry);
  if (module.entry == nullptr) {
    const char* why = dlerror();
    module.problem = why != nullptr ? why : std::string("it has no ") + entry;
    dlclose(handle);
  }
  return module;
}

LoadedWindowModule LoadWindowModule(std::string_view fileName, const char* entry) {
  return LoadWindowModule(ProgramFolder(), fileName, entry);
}

namespace {

std::string WindowModuleProblem(const LoadedWindowModule& module) {
  return "the window module " + module.file.string() + " cannot be loaded (" + module.problem +
         "). No window was shown.";
}

}  // namespace

std::string WindowModuleFailure(std::string_view program, const LoadedWindowModule& module) {
  return std::string(program) + ": " + WindowModuleProblem(module);
}

int ReportWindowModuleFailure(std::string_view program, const LoadedWindowModule& module) {
  TellFailure(program, WindowModuleProblem(module));
  return 1;
}

// With QT_QPA_PLATFORM=offscreen the answer is false even when DISPLAY is ":0"; an empty DISPLAY
// counts as unset.
bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr) {
    const std::string_view p = platform;
    if (p == "offscreen" || p == "minimal" || p == "vnc") return false;
  }
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

void ShowMessageWindow(std::string_view title, std::string_view text, int64_t bringForward) {
  if (!HasDisplay()) return;
  const LoadedWindowModule module = LoadWindowModule(kMessageWindowModule, kMessageWindowEntry);
  if (module.entry == nullptr) return;
  // The start block carries bare char pointers, so these copies supply the ending zero and must
  // outlive the call.
  const std::string titleText(title);
  const std::string bodyText(text);
  CallWindowModule(module, MessageWindowStart{titleText.c_str(), bodyText.c_str(), bringForward});
}

void TellFailure(std::string_view program, std::string_view text) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(program.size()), program.data(), static_cast<int>(text.size()),
               text.data());
  ShowMessageWindow(program, text);
}

}  // namespace tvr
