/*
 * Fills box score pages row by row and turns them into plain text, padding each text out to its
 * column and starting a further line when a text would overlap what is already written.
 */
#include "common/box_score_model.h"

namespace tvr {

void BoxScorePage::Add(int column, std::string text, int fontSize) {
  Rows.push_back(BoxScoreRow{fontSize, {BoxScoreText{column, std::move(text)}}});
}

void BoxScorePage::AddEmpty(int fontSize) { Rows.push_back(BoxScoreRow{fontSize, {}}); }

namespace {

void TrimRight(std::string& line) {
  const size_t end = line.find_last_not_of(' ');
  line.erase(end == std::string::npos ? 0 : end + 1);
}

}  // namespace

std::vector<std::string> BoxScoreTextLines(const BoxScorePage& page) {
  std::vector<std::string> lines;
  for (const BoxScoreRow& row : page.Rows) {
    std::string line;
    for (const BoxScoreText& t : row.Texts) {
      // Column 1 is offset 0; a column below 1 is put there too.
      const size_t at = static_cast<size_t>(t.Column > 1 ? t.Column - 1 : 0);
      // An offset equal to the size is still free, so touching texts share a line.
      if (at < line.size()) {
        TrimRight(line);
        lines.push_back(line);
        line.clear();
      }
      line.resize(at, ' ');
      line += t.Text;
    }
    TrimRight(line);
    lines.push_back(line);
  }
  return lines;
}

std::string BoxScorePageText(const BoxScorePage& page) {
  std::string text;
  for (const std::string& line : BoxScoreTextLines(page)) text += line + "\n";
  return text;
}

}  // namespace tvr
