/*
 * Reads and writes the two comma-separated availability files of a season folder. Loading goes
 * line by line: a line is split into trimmed fields, checked for its field count, turned into a
 * row and added to its club's section. The first bad field ends the load with a DataFileError that
 * carries the line number. Batter and pitcher files share the same code, and a flag selects eight
 * fields or five.
 */
#include "common/formats/season_availability.h"

#include <fstream>
#include <sstream>

#include "common/formats/text_form.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

// The position in each list is the enum value: loading casts the index to the enum and writing
// indexes by it. Both lists must keep the order of AvailabilityRuleKind and LengthMode.
const char* const kKindNames[] = {"DepartedAfter", "ArrivedAt", "WithTeamBetween", "AbsentBetween"};
const char* const kModeNames[] = {"Fixed", "Relative"};
// Far more than the rows of any season's moves; a larger file is damaged.
constexpr size_t kAvailabilityFileLimit = 1 << 20;

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, ',')) fields.push_back(TrimBlanks(field));
  // getline yields no field after a final comma, so "a,b," would count as two. The empty third one
  // is added here to keep the field count true.
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

// stoi throws when there are no digits or the value does not fit an int. "12x" stops with used = 2
// of 3 characters, and 40000 fails the 16-bit range. All of these end in the one throw below.
int16_t Number(const std::string& text, const fs::path& file, int lineNumber) {
  try {
    size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == text.size() && value >= -32768 && value <= 32767) return static_cast<int16_t>(value);
  } catch (const std::exception&) {
  }
  throw DataFileError(file,
                      "line " + std::to_string(lineNumber) + ": \"" + ReadableText(text) + "\" is not a game number");
}

template <size_t N>
int IndexOf(const char* const (&names)[N], const std::string& text, const fs::path& file, int lineNumber) {
  for (size_t i = 0; i < N; ++i)
    if (text == names[i]) return static_cast<int>(i);
  throw DataFileError(file,
                      "line " + std::to_string(lineNumber) + ": \"" + ReadableText(text) + "\" is not known here");
}

SeasonAvailabilityTable LoadTable(const fs::path& folder, const char* name, bool batters) {
  SeasonAvailabilityTable table;
  const fs::path file = ResolveCaseInsensitive(folder, name);
  if (!FileExists(file)) return table;
  std::istringstream in(ReadWholeFile(file, kAvailabilityFileLimit));
  std::string line;
  int lineNumber = 0;
  const size_t fieldCount = batters ? 8 : 5;
  while (std::getline(in, line)) {
    ++lineNumber;
    // Rows end in "\r\n" and getline removes only the "\n".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lineNumber == 1 || TrimBlanks(line).empty()) continue;  // the heading
    const std::vector<std::string> f = SplitFields(line);
    if (f.size() != fieldCount || f[0].empty() || f[1].empty() || f[1].size() > 20)
      throw DataFileError(file, "line " + std::to_string(lineNumber) + " is not a row of " +
                                    std::to_string(fieldCount) + " fields with a club and a player code");
    AvailabilityRow row;
    row.PlayerCode = f[1];
    row.Kind = static_cast<AvailabilityRuleKind>(IndexOf(kKindNames, f[2], file, lineNumber));
    if (!batters && row.Kind == AvailabilityRuleKind::AbsentBetween)
      throw DataFileError(file, "line " + std::to_string(lineNumber) + ": a pitcher row cannot be AbsentBetween");
    row.FirstGame = Number(f[3], file, lineNumber);
    row.LastGame = Number(f[4], file, lineNumber);
    if (batters) {
      row.GamesOffset = Number(f[5], file, lineNumber);
      row.OwnLength = Number(f[6], file, lineNumber);
      row.Mode = static_cast<LengthMode>(IndexOf(kModeNames, f[7], file, lineNumber));
    }
    // The section is looked up afresh for each row, since emplace_back may move the sections and
    // leave an older pointer dangling. Rows of one club need not be adjacent: they gather in one
    // section, placed where the club first appeared.
    ClubSection* section = nullptr;
    for (ClubSection& s : table)
      if (s.Club == f[0]) section = &s;
    if (!section) section = &table.emplace_back(ClubSection{f[0], {}});
    section->Rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace

SeasonAvailability LoadSeasonAvailability(const fs::path& seasonFolder) {
  return {LoadTable(seasonFolder, kBatterAvailabilityFile, true),
          LoadTable(seasonFolder, kPitcherAvailabilityFile, false)};
}

void WriteSeasonAvailability(const fs::path& seasonFolder, const SeasonAvailability& availability) {
  const auto write = [&](const char* name, const SeasonAvailabilityTable& table, bool batters) {
    std::ostringstream out;
    out << (batters ? "club,player code,kind,first game,last game,games offset,own length,length mode"
                    : "club,player code,kind,first game,last game")
        << "\r\n";
    for (const ClubSection& section : table)
      for (const AvailabilityRow& row : section.Rows) {
        out << section.Club << ',' << row.PlayerCode << ',' << kKindNames[static_cast<int>(row.Kind)] << ','
            << row.FirstGame << ',' << row.LastGame;
        if (batters)
          out << ',' << row.GamesOffset << ',' << row.OwnLength << ',' << kModeNames[static_cast<int>(row.Mode)];
        out << "\r\n";
      }
    WriteFileAtomically(seasonFolder / name, out.str());
  };
  write(kBatterAvailabilityFile, availability.Batters, true);
  write(kPitcherAvailabilityFile, availability.Pitchers, false);
}

}  // namespace tvr
