#pragma once
// GAME's side of Narrantic: the library is loaded once, on first use, from
// the folder of the running program (never by a search path), and the
// narrations make their phrase objects through it by ProgID. When it cannot
// be loaded GAME says so once, naming the file, and plays on: the phrase
// lines are left out and the narrations' bookkeeping is done as ever.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "common/process/phrase_library.h"
#include "game/engine/game.h"

namespace tvr {

class PhraseLibrary {
 public:
  explicit PhraseLibrary(std::filesystem::path file);
  PhraseLibrary(const PhraseLibrary&) = delete;
  PhraseLibrary& operator=(const PhraseLibrary&) = delete;
  // The library stays loaded for the program's life: objects it made may
  // still be held when this goes.
  ~PhraseLibrary() = default;

  const std::filesystem::path& File() const { return file_; }
  // Loads the file on the first call. False when it cannot be loaded or has
  // no factory; Problem() then says why.
  bool Load();
  const std::string& Problem() const { return problem_; }
  // An empty object of the class, or null (no library, unknown ProgID).
  std::unique_ptr<PhraseObject> Create(std::string_view progId);

  // The problem has been shown to the user.
  bool problemReported = false;

 private:
  std::filesystem::path file_;
  bool tried_ = false;
  void* handle_ = nullptr;
  PhraseFactory factory_ = nullptr;
  std::string problem_;
};

// The library beside the running program.
PhraseLibrary& ProgramPhraseLibrary();
// The library of this game: g.phraseLibrary, else the program's.
PhraseLibrary& PhraseLibraryOf(Game& g);

// "TVR.clsNRT1" .. "TVR.clsNRT7" by the interface they make.
template <class T>
constexpr const char* kProgId = nullptr;
template <>
inline constexpr const char* kProgId<ClsNRT1> = "TVR.clsNRT1";
template <>
inline constexpr const char* kProgId<ClsNRT2> = "TVR.clsNRT2";
template <>
inline constexpr const char* kProgId<ClsNRT3> = "TVR.clsNRT3";
template <>
inline constexpr const char* kProgId<ClsNRT4> = "TVR.clsNRT4";
template <>
inline constexpr const char* kProgId<ClsNRT5> = "TVR.clsNRT5";
template <>
inline constexpr const char* kProgId<ClsNRT6> = "TVR.clsNRT6";
template <>
inline constexpr const char* kProgId<ClsNRT7> = "TVR.clsNRT7";

// Makes a phrase object of the game's library. Null when the library is
// missing, after telling the user so the first time.
std::unique_ptr<PhraseObject> CreatePhraseObject(Game& g, const char* progId);
template <class T>
std::unique_ptr<T> CreatePhraseObject(Game& g) {
  // The ProgID fixes the class, so the object is of T.
  return std::unique_ptr<T>(static_cast<T*>(CreatePhraseObject(g, kProgId<T>).release()));
}

// Writes one phrase as the library returned it: an empty phrase is an
// empty line. Nothing when there is no object or the call failed.
void WritePhraseLine(Game& g, PhraseStatus status, const std::string& phrase);

}  // namespace tvr
