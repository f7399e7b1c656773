#pragma once
// The board game's box score: drawn as a page from what tab 0 holds and the
// season files as they stand (the box score window and the printer), and
// archived in the database with the game when it is locked down (BoxScore
// and its four child tables), so that the stored box-score pages show a
// board game like a game played on the computer.
//
// A club's lines are its own (game lines are kept by club); a club that is
// neither the winner nor the loser of the line score has no lines here.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "boardgame/scorvex/board_program.h"
#include "common/formats/player_files.h"
#include "common/pages/box_score_model.h"
#include "common/storage/database.h"
#include "common/storage/posting.h"

namespace tvr::board {

inline constexpr int kInningBoxes = 20;

// Innings 10 to 20 start closed.
constexpr std::array<bool, kInningBoxes> StartLockedInnings() {
  std::array<bool, kInningBoxes> locked{};
  for (int i = 9; i < kInningBoxes; ++i) locked[static_cast<size_t>(i)] = true;
  return locked;
}

// What tab 0 holds of the game besides the lines: the line score, the clubs'
// own LOB and DP, and the weather. Texts are the boxes' texts as they stand.
struct BoardGameEntry {
  std::string GameNumber;             // txt_game
  std::string VisitorTeam, HomeTeam;  // cmbVisitor, cmbHome
  std::array<std::string, kInningBoxes> VisitorInnings, HomeInnings;
  std::array<bool, kInningBoxes> VisitorLocked = StartLockedInnings();
  std::array<bool, kInningBoxes> HomeLocked = StartLockedInnings();
  std::string VisitorRuns, VisitorHits, VisitorErrors;
  std::string HomeRuns, HomeHits, HomeErrors;
  std::string VisitorLeftOnBase, VisitorDoublePlays;
  std::string HomeLeftOnBase, HomeDoublePlays;
  // Weather: empty while nothing is chosen.
  std::string Month, DayNight, WindDirection, WindSpeed, Temperature;
};

// The year text of a league-season ("1997") and its league flag (1 National,
// 0 American); an empty text and 0 outside 1..22.
struct BoardYear {
  std::string Text;
  int16_t League = 0;
};
BoardYear BoardSeasonYear(int leagueSeasonCode);

// A stored name in box scores: "J DOE" gives "Doe".
std::string BoxScoreName(std::string_view name);
// An all-star game's heading, without won-lost records, is taken when a
// club's name as it stands ends in "STARS", in capitals. (Scorvex lists no
// all-star club; the line score's city comes from the suite's lookup.)
bool IsAllStarHeading(std::string_view name);

// A club's won-lost text of the heading: "(52 -  40)".
std::string BoardRecordText(const TeamRecord& t);
// The year centred over the heading: n + 12 blanks, the year, n blanks, n
// half the heading's length (halves to even).
std::string BoardTitleText(const std::string& yearText, const std::string& headingText);

// The home club's ballpark for the title's year and the league, or empty.
std::string LookUpBoardBallPark(Database& db, int16_t code, const std::string& homeTeam, const std::string& titleText,
                                int16_t league);
// The three weather lines: day and park, wind, temperature.
std::array<std::string, 3> BuildBoardWeatherLines(const BoardGameEntry& e, const std::string& park);
// A club's city on the line score: the suite's one lookup (TeamCityOrName),
// so an all-star club's own name, and the trimmed name when neither league
// of the season has the club or it has no city on record.
std::string GetBoardTeamCity(Database& db, int16_t code, const std::string& team);

// Where the season figures come from: the files as they stand (the window),
// or the records the lock-down is about to store (the archive).
class BoardRecords {
 public:
  virtual ~BoardRecords() = default;
  virtual TeamRecord Team(const std::string& team) = 0;
  virtual BattingRecord Batting(const std::string& team, const std::string& name) = 0;
  virtual PitchingRecord Pitching(const std::string& team, const std::string& name) = 0;
};

class DiskBoardRecords : public BoardRecords {
 public:
  explicit DiskBoardRecords(std::filesystem::path season) : season_(std::move(season)) {}
  TeamRecord Team(const std::string& team) override;
  BattingRecord Batting(const std::string& team, const std::string& name) override;
  PitchingRecord Pitching(const std::string& team, const std::string& name) override;

 private:
  std::filesystem::path season_;
};

// The box score page. Sets BoardVisitorTeam and BoardHomeTeam from the
// entry. A file or the database that cannot be read is named in the page's
// Problems; the rest is drawn.
BoxScorePage DrawBoardBoxScore(BoardProgram& p, const BoardGameEntry& e, Database& db, BoardRecords& files);

// The rows of one archived game: the BoxScore row, then the child tables in
// the order they are stored.
struct BoardBoxScoreArchive {
  RowToInsert game;
  std::vector<RowToInsert> visitorHitters, visitorPitchers, homeHitters, homePitchers;
};

// Computes the archive from the entry, the lines and the season figures the
// game leaves. A file that cannot be read is a DataFileError naming it.
BoardBoxScoreArchive BuildBoardBoxScoreArchive(BoardProgram& p, const BoardGameEntry& e, int32_t gameNumber,
                                               Database& db, BoardRecords& files);

// Inserts the game row and its child rows under the new row's own key, and
// returns that key. Run it inside the posting's transaction, so that the
// game and its lines are stored together or not at all.
int64_t StoreBoardBoxScore(Database& db, const BoardBoxScoreArchive& archive);

}  // namespace tvr::board
