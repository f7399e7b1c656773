/*
 * Rebuilds the page of a played game from its saved database rows, and serves the notes and the
 * recap list that go with it. StoredPage finds the game's row first, because the id it yields
 * selects the hitter and pitcher lines, and then appends the sections from top to bottom to one
 * shared page. While drawing, a failed query becomes an entry in the page's Problems and the rest
 * is still drawn; the notes and recap functions catch nothing, so there a database exception
 * reaches the caller.
 */
#include "diveved/recap/stored_box_score.h"

#include <optional>

#include "common/formats/number_format.h"
#include "common/formats/season_catalogue.h"
#include "common/pages/box_score_sections.h"

namespace tvr {

namespace {

// The highest inning looked for in the l_vinn and l_hinn columns; a column the row lacks counts as
// holding nothing.
constexpr int kInnings = 30;

// Inning k stands at column 5k + 20.
int InningColumn(int k) { return 5 * k + 20; }

// A null row or an absent column gives nothing, so the drawing code can ask for fields of a game
// that was not found.
std::optional<std::string> TextOf(const DbRow* row, const std::string& column) {
  if (row == nullptr || !row->HasColumn(column)) return std::nullopt;
  return row->OptionalText(column);
}

// A whole number as the page draws it; nothing for no value.
std::optional<std::string> WholeOf(const DbRow* row, const std::string& column) {
  if (row == nullptr || !row->HasColumn(column) || row->IsNull(column)) return std::nullopt;
  const DbValue& v = row->Value(column);
  if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  // A cell stored as a real number is still printed without decimals.
  if (const auto* d = std::get_if<double>(&v)) return std::to_string(RoundHalfEven(*d));
  return row->OptionalText(column);
}

std::optional<double> RealOf(const DbRow& row, const std::string& column) {
  if (!row.HasColumn(column) || row.IsNull(column)) return std::nullopt;
  const DbValue& v = row.Value(column);
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
  // A text cell is read as a number from its start, so "3.5x" gives 3.5. Text that is no number,
  // or a value of another type, throws and ends up as nothing.
  try {
    return std::stod(std::get<std::string>(v));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A home cell that holds nothing or -1 is an inning the home side did not bat.
bool HomeBatted(const DbRow* game, int k) {
  const auto cell = WholeOf(game, "l_hinn" + std::to_string(k));
  return cell && *cell != "-1";
}

// Texts of one print: left out whole when any value holds nothing.
using Print = std::vector<std::pair<int, std::optional<std::string>>>;
// All values are checked before the first is added, so the row never gets half a print. One hitter
// with no l_so value, for instance, adds no text at all.
void AddPrint(BoxScoreRow& row, const Print& print) {
  for (const auto& [column, text] : print)
    if (!text) return;
  for (const auto& [column, text] : print) row.Texts.push_back({column, *text});
}

// Draws one page and is then spent: out_ gathers the result across the calls, and Draw moves it
// away at the end.
class StoredPage {
 public:
  StoredPage(Database& db, int64_t gameNumber, int code) : db_(db), gameNumber_(gameNumber), code_(code) {}

  StoredBoxScore Draw();

 private:
  std::vector<DbRow> Rows(const std::string& table);
  void LineScore(const DbRow* game);
  void Batting(const char* table);
  void Pitching(const char* table, bool home);
  void Footer(const DbRow& game);

  Database& db_;
  int64_t gameNumber_;
  int code_;
  StoredBoxScore out_;
};

// The table name goes into the SQL text because only values can be bound; the callers pass fixed
// names. Id 0 stands for no game found and asks the database nothing, which leaves a section with
// its heading alone.
std::vector<DbRow> StoredPage::Rows(const std::string& table) {
  if (out_.id == 0) return {};
  try {
    // The archive stores the lines in batting order and order of appearance.
    return db_.Query("SELECT * FROM \"" + table + "\" WHERE l_boxscoreid = ? ORDER BY rowid", {out_.id});
  } catch (const std::exception& e) {
    out_.page.Problems.push_back(e.what());
    return {};
  }
}

// Each section appends to the page, so the order of the calls is the order on paper. With no game
// found, the game number, the headings and an empty line score are still drawn.
StoredBoxScore StoredPage::Draw() {
  BoxScorePage& page = out_.page;
  std::optional<DbRow> found;
  try {
    // A combined schedule shares one run of game numbers: either league's row.
    const int pair = SchedulePartnerCode(code_);
    // Should both codes have a row for this number, the one with the lower l_boxscoreid is taken.
    found = db_.QueryFirst(
        "SELECT * FROM BoxScore WHERE l_gamenumber = ? AND (l_seasonleague = ? OR l_seasonleague = ?) "
        "ORDER BY l_boxscoreid",
        {gameNumber_, int64_t{code_}, int64_t{pair}});
  } catch (const std::exception& e) {
    page.Problems.push_back(e.what());
  }
  const DbRow* game = found ? &*found : nullptr;
  // Has to be set before Batting and Pitching run, as Rows selects by it.
  out_.id = game ? game->Int("l_boxscoreid") : 0;

  // In the font the picture has before the page sets a size: its own 8.25
  // points at first, the 8 points a drawing before left on it after that.
  page.Add(2, "GAME#: " + std::to_string(gameNumber_), kSurfaceFont);
  const std::string year = TextOf(game, "vc_year").value_or("");
  const std::string heading = TextOf(game, "vc_heading").value_or("");
  // Tests the last five letters whatever their case, so "AL All Stars" passes; one such side is
  // enough to make it an all-star game.
  const auto allStar = [](const std::string& name) {
    const std::string upper = ToUpperAscii(name);
    return upper.size() >= 5 && upper.compare(upper.size() - 5, 5, "STARS") == 0;
  };
  const bool allStarGame = game && (allStar(TextOf(game, "vc_visitorteam").value_or("")) ||
                                    allStar(TextOf(game, "vc_hometeam").value_or("")));
  page.Add(30, CentredYearLine(year, heading.size(), allStarGame), 12);
  page.Add(30, heading, 12);
  page.AddEmpty();
  if (game) {
    // The three weather lines are indented by 0, 2 and 4 blanks. A missing text does not stop the
    // lines after it.
    for (int i = 0; i < 3; ++i)
      page.Add(42, std::string(static_cast<size_t>(2 * i), ' ') +
                       TextOf(game, "vc_weather" + std::to_string(i + 1)).value_or(""));
  }
  page.AddEmpty();
  page.AddEmpty();
  LineScore(game);
  Batting("BoxScore_Visitor_Hitters");
  Pitching("BoxScore_Visitor_Pitchers", false);
  Batting("BoxScore_Home_Hitters");
  Pitching("BoxScore_Home_Pitchers", true);
  if (game) {
    // The row is read again, so notes saved since the first read show.
    std::optional<DbRow> again;
    try {
      again = db_.QueryFirst("SELECT * FROM BoxScore WHERE l_boxscoreid = ?", {out_.id});
    } catch (const std::exception& e) {
      page.Problems.push_back(e.what());
    }
    // If the second read fails or finds no row, the footer is left out and the page above it
    // stays.
    if (again) Footer(*again);
  }
  return std::move(out_);
}

// The header pass settles the last inning shown, and both sides then use the same columns for
// their totals, which keeps them under R, H and E.
void StoredPage::LineScore(const DbRow* game) {
  BoxScoreRow header{8, {}};
  // Nine innings are headed even for a shorter game or none; a later one needs a home cell that
  // shows the side batted.
  int last = 9;
  for (int k = 1; k <= kInnings; ++k) {
    if (k <= 9 || HomeBatted(game, k)) {
      header.Texts.push_back({InningColumn(k), std::to_string(k)});
      last = k;
    }
  }
  // After nine innings R, H and E stand at 70, 74 and 79; after eleven at 80, 84 and 89.
  const int r = 5 * last + 25, h = 5 * last + 29, e = 5 * last + 34;
  header.Texts.push_back({r, "R"});
  header.Texts.push_back({h, "H"});
  header.Texts.push_back({e, "E"});
  out_.page.Rows.push_back(header);
  if (game == nullptr) return;
  for (const char* side : {"v", "h"}) {
    const bool home = side[0] == 'h';
    BoxScoreRow row{8, {}};
    if (auto name = TextOf(game, home ? "vc_hometeam" : "vc_visitorteam")) row.Texts.push_back({2, *name});
    for (int k = 1; k <= kInnings; ++k) {
      const bool shown = k <= 9 || HomeBatted(game, k);
      // A home ninth that was not played stays blank instead of printing its -1. The visitors'
      // ninth is not held back by this test.
      if (!shown || (home && k == 9 && !HomeBatted(game, 9))) continue;
      // Inning cells are added one by one, so a missing one leaves a gap only in its own column,
      // while the three totals below appear together or not at all.
      if (auto cell = WholeOf(game, std::string("l_") + side + "inn" + std::to_string(k)))
        row.Texts.push_back({InningColumn(k), *cell});
    }
    const std::string prefix = std::string("l_") + side;
    AddPrint(row, {{r, WholeOf(game, prefix + "runs")},
                   {h, WholeOf(game, prefix + "hits")},
                   {e, WholeOf(game, prefix + "errors")}});
    out_.page.Rows.push_back(row);
  }
}

// The blank line and the column captions come first and do not depend on any hitter being found.
void StoredPage::Batting(const char* table) {
  out_.page.AddEmpty();
  out_.page.Rows.push_back({8, {{25, "AB"}, {30, "R"}, {36, "H"}, {41, "BI"}, {46, "BB"}, {51, "SO"}, {56, "BAvg"}}});
  for (const DbRow& hitter : Rows(table)) {
    const auto name = TextOf(&hitter, "vc_hitter");
    const auto position = TextOf(&hitter, "vc_position");
    const auto average = RealOf(hitter, "s_bavg");
    BoxScoreRow row{8, {}};
    // Name and position share one text, so a hitter lacking either loses his whole line, as he
    // does for any missing figure.
    AddPrint(row, {{2, name && position ? std::optional(*name + " " + *position + " ") : std::nullopt},
                   {25, WholeOf(&hitter, "l_ab")},
                   {30, WholeOf(&hitter, "l_r")},
                   {36, WholeOf(&hitter, "l_h")},
                   {41, WholeOf(&hitter, "l_bi")},
                   {46, WholeOf(&hitter, "l_bb")},
                   {51, WholeOf(&hitter, "l_so")},
                   {56, average ? std::optional(FormatRate(*average, 3)) : std::nullopt}});
    // A print that was left out gives an empty row, which is dropped here so that it makes no gap
    // in the list.
    if (!row.Texts.empty()) out_.page.Rows.push_back(std::move(row));
  }
}

void StoredPage::Pitching(const char* table, bool home) {
  out_.page.AddEmpty();
  out_.page.Rows.push_back(
      {8, {{25, "IP"}, {30, "R"}, {35, "ER"}, {40, "H"}, {45, "HR"}, {50, "BB"}, {55, "SO"}, {60, "ERA"}}});
  (void)home;  // both sides' averages are drawn to two places: ".00"
  for (const DbRow& pitcher : Rows(table)) {
    const auto name = TextOf(&pitcher, "vc_pitcher");
    // A missing record becomes empty text and costs nothing, whereas a missing name, innings or
    // average drops the pitcher's line.
    const std::string record = TextOf(&pitcher, "vc_record").value_or("");
    const auto innings = RealOf(pitcher, "s_ip");
    const auto era = RealOf(pitcher, "s_era");
    BoxScoreRow row{8, {}};
    AddPrint(row,
             {{2, name ? std::optional(*name + " " + record) : std::nullopt},
              {25, innings ? std::optional(BoxScoreInningsText(*innings, BoxScoreInnings::TwoDecimals)) : std::nullopt},
              {30, WholeOf(&pitcher, "l_r")},
              {35, WholeOf(&pitcher, "l_er")},
              {40, WholeOf(&pitcher, "l_h")},
              {45, WholeOf(&pitcher, "l_hr")},
              {50, WholeOf(&pitcher, "l_bb")},
              {55, WholeOf(&pitcher, "l_so")},
              {60, era ? std::optional(FormatRate(*era, 2)) : std::nullopt}});
    if (!row.Texts.empty()) out_.page.Rows.push_back(std::move(row));
  }
}

void StoredPage::Footer(const DbRow& game) {
  BoxScorePage& page = out_.page;
  page.AddEmpty();
  // E, DP, LOB, SB, CS, 2B, 3B, HR, RBIS, PB, WP: each column carries its caption.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 11, 9, 10})
    if (auto recap = TextOf(&game, "vc_recap" + std::to_string(n))) page.Add(2, *recap);
  page.AddEmpty();
  const auto notes = TextOf(&game, "vc_notes");
  // Without notes the caption is left out too.
  if (!notes) return;
  page.Add(2, "GAME NOTES:");
  // Every line of the notes at column 20; a line end is CR LF, or CR or LF
  // alone as a text box may hold them.
  std::string line;
  for (size_t i = 0; i < notes->size(); ++i) {
    const char c = (*notes)[i];
    if (c == '\r' || c == '\n') {
      page.Add(20, line);
      line.clear();
      // Skips the LF of a CR LF pair, which would otherwise end a second, empty line. Two line
      // ends in a row still give the blank line that was typed.
      if (c == '\r' && i + 1 < notes->size() && (*notes)[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  // Adds a last line that has no line end; notes that finish with one get no extra blank line.
  if (!line.empty()) page.Add(20, line);
}

}  // namespace

StoredBoxScore DrawStoredBoxScore(Database& db, int64_t gameNumber, int leagueSeasonCode) {
  return StoredPage(db, gameNumber, leagueSeasonCode).Draw();
}

// Gives the notes with LF line ends, the form SaveBoxScoreNotes takes back. A missing row or
// missing notes give empty text.
std::string LoadBoxScoreNotes(Database& db, int64_t boxScoreId) {
  const auto row = db.QueryFirst("SELECT vc_notes FROM BoxScore WHERE l_boxscoreid = ?", {boxScoreId});
  std::string notes = row ? row->OptionalText("vc_notes").value_or("") : "";
  std::string out;
  for (size_t i = 0; i < notes.size(); ++i) {
    // Drops a CR only before an LF: "A\r\nB" becomes "A\nB", and a CR standing alone is kept.
    if (notes[i] == '\r' && i + 1 < notes.size() && notes[i + 1] == '\n') continue;
    out += notes[i];
  }
  return out;
}

// Expects LF line ends, since a CR is put before every LF: "A\nB" is stored as "A\r\nB". An id
// that matches no row changes nothing.
void SaveBoxScoreNotes(Database& db, int64_t boxScoreId, const std::string& notes) {
  std::string stored;
  for (char c : notes) {
    if (c == '\n') stored += '\r';
    stored += c;
  }
  // The text is a bound value: apostrophes and quotes are stored as typed.
  db.Execute("UPDATE BoxScore SET vc_notes = ? WHERE l_boxscoreid = ?", {stored, boxScoreId});
}

std::vector<std::string> FillRecapTeams(Database& db, int leagueSeasonCode) {
  // This first entry is a label, not a club. FillRecapList takes empty text for all clubs, so the
  // label itself must not be passed to it as a name.
  std::vector<std::string> teams{"All Teams"};
  for (const DbRow& row :
       db.Query("SELECT Team FROM Teams WHERE LeagueID = ? ORDER BY rowid", {int64_t{leagueSeasonCode}})) {
    const std::string team = row.OptionalText("Team").value_or("");
    // The two all-star sides are left out by exact name; the others keep the order of their rows.
    if (team != "AL All Stars" && team != "NL All Stars") teams.push_back(team);
  }
  return teams;
}

// Lists the logged games of this season code and its schedule partner by game number, ties in row
// order. A named club matches as visitor or as home side, by exact text.
std::vector<RecapRow> FillRecapList(Database& db, int leagueSeasonCode, const std::string& club) {
  const int code = leagueSeasonCode;
  const int pair = SchedulePartnerCode(code);
  std::vector<DbRow> rows;
  if (club.empty())
    rows = db.Query("SELECT * FROM QPLog WHERE (seasonLeague = ? OR seasonLeague = ?) ORDER BY Game, rowid",
                    {int64_t{code}, int64_t{pair}});
  else
    rows = db.Query(
        "SELECT * FROM QPLog WHERE (seasonLeague = ? OR seasonLeague = ?) AND (VisitorTeam = ? OR HomeTeam = ?) "
        "ORDER BY Game, rowid",
        {int64_t{code}, int64_t{pair}, club, club});
  std::vector<RecapRow> list;
  for (const DbRow& row : rows) {
    RecapRow r;
    r.game = row.OptionalInt("Game").value_or(0);
    // Reads like "METS  3  at  CUBS  5"; a missing name or score leaves its place empty.
    r.outcome = row.OptionalText("VisitorTeam").value_or("") + "  " + row.OptionalText("VisitorScore").value_or("") +
                "  at  " + row.OptionalText("HomeTeam").value_or("") + "  " +
                row.OptionalText("HomeScore").value_or("");
    // Two hitters become " A , B"; slots from the second on that hold nothing are passed over.
    if (auto first = row.OptionalText("PlayerHr1")) r.homeRuns = " " + *first;
    for (int i = 2; i <= 10; ++i)
      if (auto next = row.OptionalText("PlayerHr" + std::to_string(i))) r.homeRuns += " , " + *next;
    r.winningPitcher = row.OptionalText("winningPitcher").value_or("");
    r.losingPitcher = row.OptionalText("losingPitcher").value_or("");
    r.savePitcher = row.OptionalText("savePitcher").value_or("");
    list.push_back(std::move(r));
  }
  return list;
}

// Each game takes 14 lines: five texts with a blank line after each, then the save line with three
// blanks to set off the next game. Empty fields still print their label, so the count per game is
// fixed.
std::vector<std::string> RecapPrintLines(const std::vector<RecapRow>& rows) {
  std::vector<std::string> lines;
  for (const RecapRow& r : rows) {
    for (const std::string& line : {"Game: " + std::to_string(r.game), "Outcome: " + r.outcome,
                                    "Homeruns; " + r.homeRuns, "WP: " + r.winningPitcher, "LP: " + r.losingPitcher}) {
      lines.push_back(line);
      lines.push_back("");
    }
    lines.push_back("SV: " + r.savePitcher);
    lines.push_back("");
    lines.push_back("");
    lines.push_back("");
  }
  return lines;
}

}  // namespace tvr
