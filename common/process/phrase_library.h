#pragma once
// The interface of Narrantic, the announcer's phrase library, as GAME and
// the library both compile it. The library is loaded at run time from the
// programs' folder; its objects are made by ProgID ("TVR.clsNRT1" ..
// "TVR.clsNRT7") through the one exported C factory below.
//
// Every member returns a status; a phrase comes back through the trailing
// output parameter. Properties are write-only: there is no way to read a
// value back. A failed call leaves the object as it was.

#include <cstdint>
#include <string>
#include <string_view>

namespace tvr {

enum class PhraseStatus {
  Ok,
  // A surname fill (or Player2) of fewer than two characters once trimmed.
  InvalidArgument,
  // A fill whose trimmed length does not fit a 16-bit integer.
  Overflow,
};

inline const char* PhraseStatusText(PhraseStatus status) {
  switch (status) {
    case PhraseStatus::Ok:
      return "";
    case PhraseStatus::InvalidArgument:
      return "Invalid procedure call or argument";
    case PhraseStatus::Overflow:
      return "Overflow";
  }
  return "";
}

// What every class holds: the two clubs and the outs word.
class PhraseObject {
 public:
  virtual ~PhraseObject() = default;
  // Stored trimmed.
  virtual PhraseStatus HomeTeam(std::string_view value) = 0;
  virtual PhraseStatus VisitorTeam(std::string_view value) = 0;
  // Stored as passed ("NOBODY", "ONE", "TWO").
  virtual PhraseStatus TotalOuts(std::string_view value) = 0;
};

// clsNRT2, clsNRT6 and clsNRT7 also hold a second player and fielder.
class SecondPlayerPhraseObject : public PhraseObject {
 public:
  // Stored trimmed and without its two-character lineup prefix; a value of
  // fewer than two characters fails and keeps the earlier one.
  virtual PhraseStatus Player2(std::string_view value) = 0;
  // Stored as passed.
  virtual PhraseStatus Fielder2(std::string_view value) = 0;
};

// Strikeouts: a pair entry gives its swinging sentence for DecisionDie 0-6,
// its called one otherwise.
class ClsNRT1 : public PhraseObject {
 public:
  virtual PhraseStatus DecisionDie(int16_t value) = 0;
  virtual PhraseStatus StrikeoutDes(int16_t Index, std::string_view strFill, std::string& result) = 0;
};

// Rare and wild plays.
class ClsNRT2 : public SecondPlayerPhraseObject {
 public:
  virtual PhraseStatus WildPlays(int16_t Index, std::string_view strFill, std::string& result) = 0;
};

// Walks.
class ClsNRT3 : public PhraseObject {
 public:
  virtual PhraseStatus WalkDes(int16_t Index, std::string_view strFill, std::string& result) = 0;
};

// Home runs (13-59 as the walks).
class ClsNRT4 : public PhraseObject {
 public:
  virtual PhraseStatus HomerunDes(int16_t Index, std::string_view strFill, std::string& result) = 0;
};

// Range plays: whole sentences without a fill.
class ClsNRT5 : public PhraseObject {
 public:
  virtual PhraseStatus RangeHitDes(int16_t DesIndex, std::string& result) = 0;
};

// The lines of the infield error descriptions.
class ClsNRT6 : public SecondPlayerPhraseObject {
 public:
  virtual PhraseStatus Errors(int16_t Index, std::string_view strFill, std::string& result) = 0;
};

// Infield singles, by a two-letter code compared with its letter case.
class ClsNRT7 : public SecondPlayerPhraseObject {
 public:
  virtual PhraseStatus InfieldSingle(std::string_view c_lookup, std::string_view strFill, std::string& result) = 0;
};

// The library's file name and its one exported factory.
inline constexpr const char* kPhraseLibraryFile = "libNarrantic.so";
inline constexpr const char* kPhraseFactorySymbol = "NarranticCreateObject";
// Makes an empty object of the class that the ProgID names (the caller
// owns it and deletes it through PhraseObject); null for an unknown ProgID.
using PhraseFactory = PhraseObject* (*)(const char* progId);

}  // namespace tvr
