#pragma once
// A club's two lineup files: the batting order with fielding positions
// against left-handed ("L") and right-handed ("R") starting pitchers, in the
// club's folder as the hand's letter and the club's file stem, no extension
// ("LYANKEES", "RBLUE JA"). Nine lines in batting order, each a quoted name
// (a roster batter code, blanks kept), a comma and the position: 2 catcher ..
// 9 right fielder, 10 or 0 the designated hitter.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tvr {

// A name is a roster batter code, 20 characters; nine such lines are a few
// hundred bytes, so a file many times larger is no lineup file.
inline constexpr size_t kLineupNameWidth = 20;
inline constexpr size_t kLineupFileLimit = 4096;

struct LineupFileLine {
  std::string Name;
  int16_t Position = 0;
};

// What the reader takes in a line, so that a writer can refuse the rest
// before it reaches the file: a position 2..10 or 0, and a name of at most
// kLineupNameWidth characters without a control character or a double quote.
bool IsLineupPosition(int value);
inline constexpr const char* kLineupPositionValues = "2 to 9, or 0 or 10 for the designated hitter";
// Why the reader would refuse the name; empty when it takes it.
std::string LineupNameFault(std::string_view name);

// <season folder>/<team>/<hand><stem>, matched without regard to case.
std::filesystem::path LineupFilePath(const std::filesystem::path& seasonFolder, std::string_view teamName,
                                     std::string_view hand);

// The nine lines, entries 1..9 (0 unused). A missing file, one that is no
// regular file or larger than kLineupFileLimit, fewer or more than nine
// lines, a line that is not a quoted name of at most 20 characters and a
// position (2..10 or 0), is a DataFileError naming the file and the line.
std::array<LineupFileLine, 10> ReadLineupFile(const std::filesystem::path& file);

// Replaces the file with lines 1..9 of `lines`. A name holding a double
// quote is refused (TextFormError) before anything is written.
void WriteLineupFile(const std::filesystem::path& file, const std::array<LineupFileLine, 10>& lines);

}  // namespace tvr
