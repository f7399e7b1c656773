#pragma once
// The sections that every program's box score shares: the line score, each
// club's batting and pitching lines under their headings, and the footer
// lists around the double-play and left-on-base lines. Each program reads
// its own figures (the game state, the season files, the board's boxes) and
// hands them over; the columns, the order and the lists are the same on
// every page, and the lists are stored with an archived game in the same
// BoxScore columns.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/formats/player_files.h"
#include "common/pages/box_score_model.h"

namespace tvr {

// How a page writes the counts of its inning numbers and footer lists: as
// plain numbers ("2(12)"), or with room for a sign (" 2( 12)").
enum class BoxScoreCounts { Plain, Signed };

// The footer lists, in the order a hitter's counts are looked at.
enum class BoxScoreNote {
  Errors,
  HomeRuns,
  RunsBattedIn,
  StolenBases,
  CaughtStealing,
  Doubles,
  Triples,
  PassedBalls,
  WildPitches,
};
inline constexpr size_t kBoxScoreNoteLists = 9;
inline constexpr size_t kBoxScoreNoteEntries = 11;  // a list names at most 11 players

// The lists in the order the footer prints them and the archive stores them
// (the double-play and left-on-base lines stand after the errors).
inline constexpr BoxScoreNote kFooterOrder[kBoxScoreNoteLists] = {
    BoxScoreNote::Errors,       BoxScoreNote::StolenBases, BoxScoreNote::CaughtStealing,
    BoxScoreNote::Doubles,      BoxScoreNote::Triples,     BoxScoreNote::HomeRuns,
    BoxScoreNote::RunsBattedIn, BoxScoreNote::PassedBalls, BoxScoreNote::WildPitches};

class BoxScoreNotes {
 public:
  explicit BoxScoreNotes(BoxScoreCounts counts) : counts_(counts) {}

  // One more player on a list; a full list takes no more.
  void Add(BoxScoreNote list, std::string name, int game, int season);
  // A hitter's lists from his batting record: each count he has in this
  // game, with the season total including the game.
  void AddBatting(const std::string& name, const BattingRecord& b);

  bool Empty(BoxScoreNote list) const { return lists_[Index(list)].empty(); }
  // "HR - Doe 1(12) Roe 2(30)"; nothing for an empty list.
  std::optional<std::string> Text(BoxScoreNote list) const;

  // The list's column in a stored BoxScore row ("vc_recap8").
  static const char* Column(BoxScoreNote list);

 private:
  struct Entry {
    std::string name;
    int game = 0;
    int season = 0;
  };
  static size_t Index(BoxScoreNote list) { return static_cast<size_t>(list); }

  BoxScoreCounts counts_;
  std::array<std::vector<Entry>, kBoxScoreNoteLists> lists_;
};

// A club as the footer names it: its first letter in capitals, the rest in
// small letters ("RED SOX" gives "Red sox", "TIGERS" "Tigers").
std::string BoxScoreClubWord(std::string_view club);

// "DP - Tigers 1 Yankees 2": a prefix and a count for each club, the clubs
// named by BoxScoreClubWord.
std::string BoxScoreClubsLine(const std::string& prefix, const std::string& visitorClub,
                              const std::string& visitorCount, const std::string& homeClub,
                              const std::string& homeCount);

// The footer after an empty line: E, the DP and LOB lines (indented by two
// blanks), then SB, CS, 2B, 3B, HR, RBIS, PB and WP. The page ends with the
// WP row's line end, an empty line when nobody threw a wild pitch.
void AddBoxScoreFooter(BoxScorePage& page, const BoxScoreNotes& notes, const std::string& doublePlaysLine,
                       const std::string& leftOnBaseLine);

// One club's row of the line score.
struct BoxScoreLineScoreRow {
  std::string club;
  std::vector<std::string> innings;  // from the first inning
  std::string runs, hits, errors;
};
// The numbers of `innings` innings and R H E over the clubs' rows; the
// R H E columns follow the last numbered inning.
void AddLineScore(BoxScorePage& page, int innings, const std::vector<BoxScoreLineScoreRow>& rows,
                  BoxScoreCounts counts);

// "AB R H BI BB SO" and the average's heading ("BAvg" over the visitors,
// "Bavg" over the home club, as the pages have always had it).
void AddBattingHeading(BoxScorePage& page, bool visitors);
struct BoxScoreBattingLine {
  std::string label;  // name and position
  int atBats = 0, runs = 0, hits = 0, runsBattedIn = 0, walks = 0, strikeouts = 0;
  std::string average;
};
void AddBattingLine(BoxScorePage& page, const BoxScoreBattingLine& line);

// "IP R ER H HR BB SO ERA".
void AddPitchingHeading(BoxScorePage& page);
// How a page writes a pitcher's innings below ten: always with two decimals
// ("9.00", "6.33", ".33"), or with what they need and the point kept ("9.",
// "6.33", "."), as the board game's page has them.
enum class BoxScoreInnings { TwoDecimals, UpToTwoDecimals };
// A pitcher's innings as every box score writes them: from ten innings on
// with one decimal ("12.0" or "12.", "10.7"), as the innings column holds four
// characters before the runs beside it ("12.00" ran into them as "12.002").
std::string BoxScoreInningsText(double innings, BoxScoreInnings style);
struct BoxScorePitchingLine {
  std::string label;  // name and decision
  std::string innings;
  int runs = 0, earnedRuns = 0, hits = 0, homeRuns = 0, walks = 0, strikeouts = 0;
  std::string era;
};
void AddPitchingLine(BoxScorePage& page, const BoxScorePitchingLine& line);

}  // namespace tvr
