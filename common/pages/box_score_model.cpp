/*
 * Builds and flattens box score pages: rows of texts at columns become plain lines, and the shared
 * heading pieces (year, month, weather) are composed as strings. BoxScorePageText rests on
 * BoxScoreTextLines, which does the placing and wrapping.
 */
#include "common/pages/box_score_model.h"

#include "common/formats/number_format.h"
#include "common/storage/file_io.h"

namespace tvr {

void BoxScorePage::Add(int column, std::string text, int fontSize) {
  Rows.push_back(BoxScoreRow{fontSize, {BoxScoreText{column, std::move(text)}}});
}

void BoxScorePage::AddEmpty(int fontSize) { Rows.push_back(BoxScoreRow{fontSize, {}}); }

namespace {

void TrimRight(std::string& line) {
  const size_t end = line.find_last_not_of(' ');
  // A line of blanks only has no last character to keep and becomes empty.
  line.erase(end == std::string::npos ? 0 : end + 1);
}

}  // namespace

std::vector<std::string> BoxScoreTextLines(const BoxScorePage& page) {
  std::vector<std::string> lines;
  for (const BoxScoreRow& row : page.Rows) {
    std::string line;
    for (const BoxScoreText& t : row.Texts) {
      // Column 1 is index 0; columns below 1 are taken as 1.
      const size_t at = static_cast<size_t>(t.Column > 1 ? t.Column - 1 : 0);
      if (at < line.size()) {
        TrimRight(line);
        lines.push_back(line);
        line.clear();
      }
      // Also pads a line just begun, so a wrapped text keeps its column.
      line.resize(at, ' ');
      line += t.Text;
    }
    TrimRight(line);
    lines.push_back(line);
  }
  return lines;
}

std::string CentredYearLine(const std::string& year, size_t headingLength, bool allStarGame) {
  // 33 / 2 = 16.5 rounds to 16, while 47 / 2 = 23.5 rounds to 24.
  const std::string half(static_cast<size_t>(RoundHalfEven(static_cast<double>(headingLength) / 2.0)), ' ');
  if (allStarGame) return half + std::string(12, ' ') + year + half;
  std::string line = half + std::string(11, ' ') + year + half;
  if (line.size() < headingLength) line.insert(0, headingLength - line.size(), ' ');
  // For length 33 the 16 + 11 + 4 + 16 = 47 characters are cut to 33. A four-digit year shows
  // whole from length 29 on; below that its end is cut, and for very short headings all of it.
  line.resize(headingLength);
  return line;
}

std::string BoxScoreMonthName(int month) {
  static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
  return month >= 1 && month <= 12 ? kMonths[month - 1] : "";
}

std::array<std::string, 3> HeadingWeatherLines(const std::string& month, const WeatherRecord& weather) {
  // The second line by wind direction 0..8.
  static constexpr const char* kWind[] = {
      /* 0 */ "No Wind",
      /* 1 */ "Wind was blowing out to left at ",
      /* 2 */ "Wind was blowing out to center at ",
      /* 3 */ "Wind was blowing out to right at ",
      /* 4 */ "Wind was blowing left to right at ",
      /* 5 */ "Wind was blowing in from left at ",
      /* 6 */ "Wind was blowing in from center at ",
      /* 7 */ "Wind was blowing in from right at ",
      /* 8 */ "Wind was blowing from right to left at ",
  };
  std::array<std::string, 3> lines;
  const std::string dayOrNight = TrimBlanks(weather.TimeOfDay);
  // "NIGHT" becomes "Night". The empty case is tested because substr(1) on an empty string throws,
  // whereas substr(0, 1) does not.
  lines[0] = month + " " + dayOrNight.substr(0, 1) + ToLowerAscii(dayOrNight.empty() ? "" : dayOrNight.substr(1)) +
             " game at " + TrimBlanks(weather.ParkName);
  const int direction = weather.WindDirection;
  // Calm has no speed to tell. The range test below also guards the table, leaving the line empty
  // for other values.
  if (direction == 0)
    lines[1] = kWind[0];
  else if (direction >= 1 && direction <= 8)
    lines[1] = std::string(kWind[direction]) + std::to_string(weather.WindSpeed) + " mph";
  lines[2] = "Temperature was " + std::to_string(weather.Temperature) + " degrees";
  return lines;
}

std::string BoxScorePageText(const BoxScorePage& page) {
  std::string text;
  for (const std::string& line : BoxScoreTextLines(page)) text += line + "\n";
  return text;
}

}  // namespace tvr
