/*
 * Composes the parts of a box score below its heading: line score, batting and pitching tables,
 * and the footer of notes. BoxScoreNotes collects entries per list first, through Add or
 * AddBatting, and AddBoxScoreFooter then prints them, so the notes must be filled before the
 * footer is added. The table functions append rows to the page at once, so the order of calls is
 * the order on the page. Headings and lines share one set of column numbers, which keeps figures
 * under their titles.
 */
#include "common/pages/box_score_sections.h"

#include <algorithm>
#include <cctype>

#include "common/formats/number_format.h"

namespace tvr {

namespace {

// One list's two outlets: the words its text starts with, and the column name that Column()
// returns. The table is indexed by the enum value, so its order must follow BoxScoreNote.
struct NoteList {
  const char* prefix;
  const char* column;
};
// By BoxScoreNote.
constexpr NoteList kNoteLists[kBoxScoreNoteLists] = {
    {"E - ", "vc_recap1"},      // errors
    {"HR - ", "vc_recap8"},     // home runs
    {"RBIS - ", "vc_recap11"},  // runs batted in
    {"SB - ", "vc_recap4"},     // stolen bases
    {"CS - ", "vc_recap5"},     // caught stealing
    {"2B - ", "vc_recap6"},     // doubles
    {"3B - ", "vc_recap7"},     // triples
    {"PB - ", "vc_recap9"},     // passed balls
    {"WP - ", "vc_recap10"},    // wild pitches
};

// The lists a hitter's batting record fills, with his game and season counts.
struct BattingNote {
  // The member pointers let one loop serve all the lists, so a further list needs only a table
  // row.
  BoxScoreNote list;
  int16_t BattingRecord::*game;
  int16_t BattingRecord::*season;
};
// Wild pitches have no row here, so AddBatting never fills that list; its entries have to come
// through Add.
constexpr BattingNote kBattingNotes[] = {
    {BoxScoreNote::Errors, &BattingRecord::GameErrors, &BattingRecord::SeasonErrors},
    {BoxScoreNote::HomeRuns, &BattingRecord::GameHomeRuns, &BattingRecord::SeasonHomeRuns},
    {BoxScoreNote::RunsBattedIn, &BattingRecord::GameRunsBattedIn, &BattingRecord::SeasonRunsBattedIn},
    {BoxScoreNote::StolenBases, &BattingRecord::GameStolenBases, &BattingRecord::SeasonStolenBases},
    {BoxScoreNote::CaughtStealing, &BattingRecord::GameCaughtStealing, &BattingRecord::SeasonCaughtStealing},
    {BoxScoreNote::Doubles, &BattingRecord::GameDoubles, &BattingRecord::SeasonDoubles},
    {BoxScoreNote::Triples, &BattingRecord::GameTriples, &BattingRecord::SeasonTriples},
    {BoxScoreNote::PassedBalls, &BattingRecord::GamePassedBalls, &BattingRecord::SeasonPassedBalls},
};

std::string Count(int n, BoxScoreCounts counts) {
  // With room for the sign: " 1", "-1".
  if (counts == BoxScoreCounts::Signed && n >= 0) return " " + std::to_string(n);
  return std::to_string(n);
}

std::string Whole(int n) { return std::to_string(n); }

// The columns of the batting and the pitching lines, after the label at 2.
constexpr int kBattingColumns[] = {25, 30, 36, 41, 46, 51, 56};
// Labels start at column 2. In the text form, one longer than 23 characters reaches past column 25
// and sends the figures to the next line.
constexpr int kPitchingColumns[] = {25, 30, 35, 40, 45, 50, 55, 60};

// A row of a label (none on a heading) and texts at their columns.
template <size_t N>
void AddColumns(BoxScorePage& page, const std::string* label, const int (&columns)[N],
                const std::array<std::string, N>& texts) {
  // N comes from the column table: too many texts do not compile, but too few do, and leave the
  // last columns empty.
  BoxScoreRow row{8, {}};
  if (label != nullptr) row.Texts.push_back({2, *label});
  for (size_t i = 0; i < N; ++i) row.Texts.push_back({columns[i], texts[i]});
  page.Rows.push_back(std::move(row));
}

}  // namespace

void BoxScoreNotes::Add(BoxScoreNote list, std::string name, int game, int season) {
  auto& entries = lists_[Index(list)];
  // Entries beyond the limit are dropped without notice, so those added first are the ones shown.
  if (entries.size() < kBoxScoreNoteEntries) entries.push_back({std::move(name), game, season});
}

// The season figure shown is the record's season count plus this game's: 2 in the game and 14
// before it give 16. The record's season count must therefore not include the game yet, or it
// would count twice.
void BoxScoreNotes::AddBatting(const std::string& name, const BattingRecord& b) {
  for (const BattingNote& note : kBattingNotes)
    if (b.*note.game >= 1) Add(note.list, name, b.*note.game, b.*note.game + b.*note.season);
}

// An empty list gives no value rather than a bare prefix, so the caller can tell it apart. With
// signed counts an entry reads "Doe  2( 16)", otherwise "Doe 2(16)".
std::optional<std::string> BoxScoreNotes::Text(BoxScoreNote list) const {
  const auto& entries = lists_[Index(list)];
  if (entries.empty()) return std::nullopt;
  std::string text = kNoteLists[Index(list)].prefix;
  for (size_t i = 0; i < entries.size(); ++i)
    text += (i ? " " : "") + entries[i].name + " " + Count(entries[i].game, counts_) + "(" +
            Count(entries[i].season, counts_) + ")";
  return text;
}

const char* BoxScoreNotes::Column(BoxScoreNote list) { return kNoteLists[Index(list)].column; }

// Only the first character is raised, so "RED SOX" becomes "Red sox". The casts to unsigned char
// are needed because toupper and tolower are undefined for negative values other than EOF.
std::string BoxScoreClubWord(std::string_view club) {
  std::string word;
  for (const char c : club)
    word += word.empty() ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                         : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

// No blank is put after the prefix, so it must bring its own: "DP - " with CUBS 1 and TIGERS 0
// gives "DP - Cubs 1 Tigers 0".
std::string BoxScoreClubsLine(const std::string& prefix, const std::string& visitorClub,
                              const std::string& visitorCount, const std::string& homeClub,
                              const std::string& homeCount) {
  return prefix + BoxScoreClubWord(visitorClub) + " " + visitorCount + " " + BoxScoreClubWord(homeClub) + " " +
         homeCount;
}

void AddBoxScoreFooter(BoxScorePage& page, const BoxScoreNotes& notes, const std::string& doublePlaysLine,
                       const std::string& leftOnBaseLine) {
  page.AddEmpty();
  for (BoxScoreNote list : kFooterOrder) {
    // A list without entries takes no line, except wild pitches, which leaves an empty one.
    if (const auto text = notes.Text(list))
      page.Add(2, *text);
    else if (list == BoxScoreNote::WildPitches)
      page.AddEmpty();
    // Stands outside the test above, so the double play and left on base lines appear even in a
    // game without errors.
    if (list == BoxScoreNote::Errors) {
      page.Add(1, "  " + doublePlaysLine);
      page.Add(1, "  " + leftOnBaseLine);
    }
  }
}

void AddLineScore(BoxScorePage& page, int innings, const std::vector<BoxScoreLineScoreRow>& rows,
                  BoxScoreCounts counts) {
  // A negative count is taken as no innings, which puts R at column 25.
  const int n = std::max(innings, 0);
  BoxScoreRow heading{8, {}};
  for (int i = 1; i <= n; ++i) heading.Texts.push_back({25 + 5 * (i - 1), Count(i, counts)});
  // The totals move right with the innings: after nine, the last at column 65, they stand at 70,
  // 74 and 79.
  heading.Texts.push_back({25 + 5 * n, "R"});
  heading.Texts.push_back({29 + 5 * n, "H"});
  heading.Texts.push_back({34 + 5 * n, "E"});
  page.Rows.push_back(std::move(heading));
  for (const BoxScoreLineScoreRow& r : rows) {
    BoxScoreRow row{8, {{2, r.club}}};
    // The row's own number of innings counts here, while the totals go by the heading's. A row one
    // inning short leaves that column blank and its totals stay in line; a row with more than n
    // innings would run into the totals.
    for (size_t i = 0; i < r.innings.size(); ++i) row.Texts.push_back({25 + 5 * static_cast<int>(i), r.innings[i]});
    row.Texts.push_back({25 + 5 * n, r.runs});
    row.Texts.push_back({29 + 5 * n, r.hits});
    row.Texts.push_back({34 + 5 * n, r.errors});
    page.Rows.push_back(std::move(row));
  }
}

void AddBattingHeading(BoxScorePage& page, bool visitors) {
  // The last title differs in case between the two clubs, so comparisons of page text must expect
  // both spellings.
  AddColumns(page, nullptr, kBattingColumns, {"AB", "R", "H", "BI", "BB", "SO", visitors ? "BAvg" : "Bavg"});
}

void AddBattingLine(BoxScorePage& page, const BoxScoreBattingLine& line) {
  // The values must stand in the order of the titles in AddBattingHeading, as only position ties
  // them together. The average arrives as finished text.
  AddColumns(page, &line.label, kBattingColumns,
             {Whole(line.atBats), Whole(line.runs), Whole(line.hits), Whole(line.runsBattedIn), Whole(line.walks),
              Whole(line.strikeouts), line.average});
}

void AddPitchingHeading(BoxScorePage& page) {
  AddColumns(page, nullptr, kPitchingColumns, {"IP", "R", "ER", "H", "HR", "BB", "SO", "ERA"});
}

std::string BoxScoreInningsText(double innings, BoxScoreInnings style) {
  // One decimal from 10 on keeps the width even: 9.33 and 10.3 both take four characters. The
  // unrounded value decides.
  const int decimals = innings >= 10.0 ? 1 : 2;
  return style == BoxScoreInnings::TwoDecimals ? FormatRate(innings, decimals) : FormatUpToWithPoint(innings, decimals);
}

void AddPitchingLine(BoxScorePage& page, const BoxScorePitchingLine& line) {
  // Same order as the titles in AddPitchingHeading. Innings and ERA are taken as text, so the
  // caller formats them first, the innings for instance with BoxScoreInningsText.
  AddColumns(page, &line.label, kPitchingColumns,
             {line.innings, Whole(line.runs), Whole(line.earnedRuns), Whole(line.hits), Whole(line.homeRuns),
              Whole(line.walks), Whole(line.strikeouts), line.era});
}

}  // namespace tvr
