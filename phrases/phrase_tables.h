#pragma once
// The phrase tables of the seven classes, one row per phrase number. A row's
// text names where its fill and the object's values stand:
//   {S}    the surname fill: the trimmed fill less its two-character prefix
//   {F}    the plain fill, exactly as passed
//   {P2}   Player2, {F2} Fielder2, {HT} HomeTeam, {VT} VisitorTeam,
//   {OUTS} TotalOuts, each as stored.

#include <cstdint>
#include <span>
#include <string_view>

namespace tvr::narrantic {

struct PhraseRow {
  // Null: the number has no sentence.
  const char* text = nullptr;
  // A strikeout pair's called sentence (the swinging one is `text`).
  const char* called = nullptr;
  // Written in mixed case and upper-cased whole, fill included.
  bool upcase = false;
};

// Indexed by phrase number; row 0 is unused.
std::span<const PhraseRow> StrikeoutRows();  // 1-78
std::span<const PhraseRow> WildPlayRows();   // 1-310
std::span<const PhraseRow> WalkRows();       // 1-59
std::span<const PhraseRow> HomeRunRows();    // 1-12; 13-59 are the walk rows
std::span<const PhraseRow> RangeHitRows();   // 1-19
std::span<const PhraseRow> ErrorRows();      // 1-85

struct InfieldSingleRow {
  const char* code;
  const char* text;
};
// In the order of comparison.
std::span<const InfieldSingleRow> InfieldSingleRows();

}  // namespace tvr::narrantic
