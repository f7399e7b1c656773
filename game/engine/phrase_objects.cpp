/*
 * Loads the phrase library with dlopen and makes phrase objects through the factory function found
 * in it. CreatePhraseObject picks the game's own library or the program's, and Create loads it on
 * demand. A library tries to load once and remembers the outcome, and problemReported keeps its
 * failure message to one.
 */
#include "game/engine/phrase_objects.h"

#include <dlfcn.h>

#include <system_error>

namespace tvr {

namespace {

// An unreadable link gives an empty folder; a bare file name joined to it stays relative, and Load
// refuses it.
std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

PhraseLibrary::PhraseLibrary(std::filesystem::path file) : file_(std::move(file)) {}

bool PhraseLibrary::Load() {
  if (tried_) return factory_ != nullptr;
  // Set before the work, so a failure is as final as a success and problem_ keeps its reason.
  tried_ = true;
  // A full path: the loader searches nothing.
  if (!file_.is_absolute()) {
    problem_ = "its path is not a full path";
    return false;
  }
  // RTLD_NOW makes an unresolved function fail here rather than at its first call.
  handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    problem_ = why != nullptr ? why : "it cannot be loaded";
    return false;
  }
  factory_ = reinterpret_cast<PhraseFactory>(dlsym(handle_, kPhraseFactorySymbol));
  if (factory_ == nullptr) problem_ = std::string("it has no ") + kPhraseFactorySymbol;
  return factory_ != nullptr;
}

std::unique_ptr<PhraseObject> PhraseLibrary::Create(std::string_view progId) {
  if (!Load()) return nullptr;
  // A string_view need not end in a zero byte, so the factory gets a copy that lives until it
  // returns.
  return std::unique_ptr<PhraseObject>(factory_(std::string(progId).c_str()));
}

PhraseLibrary& ProgramPhraseLibrary() {
  // Loaded once for the program's life, like the program file itself.
  static PhraseLibrary program(ProgramFolder() / kPhraseLibraryFile);
  return program;
}

PhraseLibrary& PhraseLibraryOf(Game& g) {
  return g.phraseLibrary != nullptr ? *g.phraseLibrary : ProgramPhraseLibrary();
}

std::unique_ptr<PhraseObject> CreatePhraseObject(Game& g, const char* progId) {
  PhraseLibrary& library = PhraseLibraryOf(g);
  std::unique_ptr<PhraseObject> object = library.Create(progId);
  // With the library loaded, a null object means the factory made none for this ProgID, and
  // nothing is shown.
  if (object == nullptr && !library.Load() && !library.problemReported) {
    library.problemReported = true;
    g.screen.ShowMessage("The phrase library " + library.File().string() + " could not be loaded (" +
                             library.Problem() + "). The game goes on without the announcer's phrases.",
                         "TVR");
  }
  return object;
}

void WritePhraseLine(Game& g, PhraseStatus status, const std::string& phrase) {
  if (status == PhraseStatus::Ok) g.screen.WriteAnnouncerLine(phrase);
}

}  // namespace tvr
