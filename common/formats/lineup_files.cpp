/*
 * Reads and writes a club's nine-line lineup file and finds its path. Reading takes tokens in
 * pairs, a name and then a position, and compares line numbers so that a pair cannot run over two
 * lines. Faults become a DataFileError, with the line where one can be named. A caller can test
 * its values beforehand with IsLineupPosition and LineupNameFault, the same checks the reader
 * uses.
 */
#include "common/formats/lineup_files.h"

#include "common/formats/player_files.h"
#include "common/formats/text_form.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

// Never returns, so code after a call may rely on the check having passed, as with *position
// below.
[[noreturn]] void BadLine(const fs::path& file, size_t line, const std::string& what) {
  throw DataFileError(file, "line " + std::to_string(line) + " of the lineup file " + what);
}

}  // namespace

// The gap at 1 is deliberate in the rule: 0 and 2 to 10 pass, 1 does not.
bool IsLineupPosition(int value) { return value == 0 || (value >= 2 && value <= 10); }

std::string LineupNameFault(std::string_view name) {
  if (name.size() > kLineupNameWidth)
    return "a player name of " + std::to_string(name.size()) + " characters (\"" + ReadableText(name) +
           "\"), expected at most " + std::to_string(kLineupNameWidth);
  for (char ch : name) {
    if (IsControlCharacter(ch)) return "a player name with a control character: \"" + ReadableText(name) + "\"";
    if (ch == '"') return "a player name with a double quote: \"" + ReadableText(name) + "\"";
  }
  return "";
}

fs::path LineupFilePath(const fs::path& seasonFolder, std::string_view teamName, std::string_view hand) {
  // Trimmed first, because FileStem takes its characters from the start of the name it is given.
  const std::string team = TrimBlanks(teamName);
  return ResolveCaseInsensitive(TeamFolder(seasonFolder, team), std::string(hand) + FileStem(team));
}

std::array<LineupFileLine, 10> ReadLineupFile(const fs::path& file) {
  TextFormReader reader(ReadWholeFile(file, kLineupFileLimit));
  std::array<LineupFileLine, 10> lines{};
  for (int k = 1; k <= 9; ++k) {
    std::optional<TextFormToken> name = reader.Next();
    if (!name) throw DataFileError(file, "the lineup file has " + std::to_string(k - 1) + " lines, not 9");
    // Kept before the position is read, since that moves the reader on.
    const size_t line = reader.Line();
    // A quote left open swallows the lines after it, so it is named on the
    // line it starts on.
    if (name->unclosed) BadLine(file, line, "holds a player name whose closing quote is missing");
    if (!name->quoted)
      BadLine(file, line, "does not start with a quoted player name: found \"" + ReadableText(name->text) + "\"");
    if (const std::string fault = LineupNameFault(name->text); !fault.empty()) BadLine(file, line, "holds " + fault);
    std::optional<TextFormToken> position = reader.Next();
    // Without the line comparison, a line with only a name would take the next line's name as its
    // position.
    if (!position || reader.Line() != line) BadLine(file, line, "holds a name but no position after it");
    lines[k].Name = TokenToText(*name);
    try {
      lines[k].Position = TokenToInt16(*position);
    } catch (const TextFormValueError& e) {
      BadLine(file, line,
              std::string("holds a position that cannot be read: ") + e.what() + ", expected " + kLineupPositionValues);
    }
    if (!IsLineupPosition(lines[k].Position))
      BadLine(file, line,
              "holds the position " + std::to_string(lines[k].Position) + ", expected " + kLineupPositionValues);
    // The look-ahead runs on a copy, so the next line's name is still there for the next round.
    TextFormReader peek = reader;
    if (peek.Next() && peek.Line() == line) BadLine(file, line, "holds more than a name and a position");
  }
  // Blank lines after the ninth are accepted; any other token is not.
  while (std::optional<TextFormToken> more = reader.Next())
    if (!more->Empty())
      throw DataFileError(file, "the lineup file goes on after its 9 lines, at line " + std::to_string(reader.Line()));
  return lines;
}

void WriteLineupFile(const fs::path& file, const std::array<LineupFileLine, 10>& lines) {
  std::string text;
  // The text is complete before the file is touched, so a name FormatQuoted refuses leaves the old
  // file as it was.
  for (int k = 1; k <= 9; ++k) text += FormatQuoted(lines[k].Name) + "," + FormatInteger(lines[k].Position) + "\r\n";
  WriteFileAtomically(file, text);
}

}  // namespace tvr
