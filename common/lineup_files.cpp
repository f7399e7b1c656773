/*
 * Finds, reads and writes a club's lineup file: nine lines, each a quoted name and a position
 * number. Lines are held in elements 1..9 of a ten-element array, so the index is the line number
 * and element 0 stays unused. Reading goes token by token and turns bad content into a
 * DataFileError.
 */
#include "common/lineup_files.h"

#include "common/file_io.h"
#include "common/player_files.h"
#include "common/text_form.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void BadLine(const fs::path& file, size_t line, const std::string& what) {
  throw DataFileError(file, "line " + std::to_string(line) + " of the lineup file " + what);
}

}  // namespace

fs::path LineupFilePath(const fs::path& seasonFolder, std::string_view teamName, std::string_view hand) {
  const std::string team = TrimBlanks(teamName);
  return ResolveCaseInsensitive(TeamFolder(seasonFolder, team), std::string(hand) + FileStem(team));
}

std::array<LineupFileLine, 10> ReadLineupFile(const fs::path& file) {
  TextFormReader reader(ReadWholeFile(file));
  std::array<LineupFileLine, 10> lines{};
  for (int k = 1; k <= 9; ++k) {
    std::optional<TextFormToken> name = reader.Next();
    // At this point k - 1 lines are complete: a file that ends after six fails at k = 7 and
    // reports 6.
    if (!name) throw DataFileError(file, "the lineup file has " + std::to_string(k - 1) + " lines, not 9");
    // Taken before the position is read, so that a position found on a later line is not paired
    // with this name.
    const size_t line = reader.Line();
    std::optional<TextFormToken> position = reader.Next();
    if (!position || reader.Line() != line) BadLine(file, line, "is not a name and a position");
    try {
      lines[k].Name = TokenToText(*name);
      lines[k].Position = TokenToInt16(*position);
    } catch (const TextFormValueError& e) {
      BadLine(file, line, std::string("holds a position that is not a number: ") + e.what());
    }
  }
  return lines;
}

void WriteLineupFile(const fs::path& file, const std::array<LineupFileLine, 10>& lines) {
  std::string text;
  for (int k = 1; k <= 9; ++k) text += FormatQuoted(lines[k].Name) + "," + FormatInteger(lines[k].Position) + "\r\n";
  WriteFileAtomically(file, text);
}

}  // namespace tvr
