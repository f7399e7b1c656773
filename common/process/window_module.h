#pragma once
// A program's windows live in a module beside its executable
// (libGAME_windows.so next to GAME), loaded only when a window is about to be
// shown, so that the runs that show none start without Qt. The module takes
// over the on-screen path whole: it is handed plain values (the command line,
// the data root, a seed) in a block of the program's own and returns the
// program's exit code. Nothing opened on one side is used on the other.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tvr {

// A window module loaded, or why it was not. Its entry is
// `extern "C" int Entry(const Start*)` (TVR_WINDOW_MODULE_ENTRY).
struct LoadedWindowModule {
  void* entry = nullptr;       // the entry's address; null when loading failed
  std::filesystem::path file;  // the full path that was tried
  std::string problem;         // why it failed (the loader's own words)
};

// Loads the module `fileName` from `folder` (a full path; the loader searches
// nothing else) with every symbol bound now and kept to the module, and looks
// up `entry`. The module stays loaded for the program's life.
LoadedWindowModule LoadWindowModule(const std::filesystem::path& folder, std::string_view fileName, const char* entry);

// The same from the folder of the running executable.
LoadedWindowModule LoadWindowModule(std::string_view fileName, const char* entry);

// The message for a module that could not be loaded, headed by `program`.
std::string WindowModuleFailure(std::string_view program, const LoadedWindowModule& module);

// Tells that message (TellFailure); returns 1, the programs' exit code for it.
int ReportWindowModuleFailure(std::string_view program, const LoadedWindowModule& module);

// Calls the entry of a loaded module with `start`; its result is the
// program's exit code.
template <class Start>
int CallWindowModule(const LoadedWindowModule& module, const Start& start) {
  return reinterpret_cast<int (*)(const Start*)>(module.entry)(&start);
}

// Loads the module beside the executable and calls its entry with `start`.
// When it cannot be loaded the reason is printed (naming the module) and the
// result is 1, with no window shown.
template <class Start>
int RunWindowModule(std::string_view program, std::string_view fileName, const char* entry, const Start& start) {
  const LoadedWindowModule module = LoadWindowModule(fileName, entry);
  if (module.entry == nullptr) return ReportWindowModuleFailure(program, module);
  return CallWindowModule(module, start);
}

// A person at a desktop: a display to show windows on, and Qt not told to
// draw off screen. Automatic runs and tests have neither.
bool HasDisplay();

// What libTVR_messages.so shows.
struct MessageWindowStart {
  const char* title;
  const char* text;
  int64_t bringForward;  // the program whose window gets the keys after the box; 0 for none
};
inline constexpr std::string_view kMessageWindowModule = "libTVR_messages.so";
inline constexpr const char* kMessageWindowEntry = "TvrMessageWindow";

// Shows `text` in a message box when there is a display (HasDisplay), from
// the message module beside the executable, and waits until it is closed;
// without a display, or when the module cannot be loaded, nothing is shown.
// `bringForward` names a program (another process) whose window the box was
// shown beside: once the box is answered, that program's topmost window is
// brought forward (BringProgramForward, common/ui/hand_back.h), unless it is
// minimised, so that the keys do not go nowhere as this program ends.
void ShowMessageWindow(std::string_view title, std::string_view text, int64_t bringForward = 0);

// A program that ends on an error says why: "<program>: <text>" on the
// terminal and, where there is a display, in a message box headed by the
// program as well, so that a person who started it from another program's
// window is not left before an empty screen without a word.
void TellFailure(std::string_view program, std::string_view text);

}  // namespace tvr

// Marks a module's entry: the one symbol it shows.
#define TVR_WINDOW_MODULE_ENTRY extern "C" __attribute__((visibility("default")))
