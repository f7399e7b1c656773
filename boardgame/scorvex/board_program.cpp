/*
 * Turns a chooser text into a league-season code and folder, lists the seasons and clubs to offer,
 * and empties the game being entered. Reading a season text searches the codes with the function
 * that writes the texts, so both directions share one spelling. A choice is written to activeDir
 * and then held in the BoardProgram, from which SeasonPath builds the folder path.
 */
#include "boardgame/scorvex/board_program.h"

#include "common/formats/game_state_file.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"

namespace tvr::board {

namespace fs = std::filesystem;

namespace {

// Any letter case: the season folders are named in capitals ("TVR95") while
// the chooser names them in small letters; on a file system that tells case
// apart an exact test would offer no season at all.
bool FolderInstalled(const fs::path& dataRoot, const std::string& name) {
  // With the error code, a data root that cannot be opened gives an empty loop and so "not
  // installed", instead of an exception.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dataRoot, ec))
    if (entry.is_directory(ec) && EqualsIgnoreCase(entry.path().filename().string(), name)) return true;
  return false;
}

}  // namespace

std::optional<fs::path> BoardProgram::SeasonPath() const {
  if (!HasSeason() || SeasonFolder.empty()) return std::nullopt;
  return SeasonFolderPath(dataRoot, SeasonFolder);
}

std::optional<std::string> BoardSeasonText(int code) {
  const auto ls = FindLeagueSeason(code);
  if (!ls) return std::nullopt;
  return std::to_string(ls->year) + " " + LeagueAbbreviation(ls->league);
}

std::optional<int16_t> BoardSeasonCode(const std::string& text) {
  // A code without a season gives an empty optional, which equals no text, so gaps need no test of
  // their own.
  for (int code = 1; code <= kLeagueSeasonCount; ++code)
    if (BoardSeasonText(code) == text) return static_cast<int16_t>(code);
  return std::nullopt;
}

std::vector<std::string> FillBoardSeasonList(const fs::path& dataRoot) {
  std::vector<std::string> items{kSelectSeason};
  for (int year : SeasonYearsNewestFirst()) {
    const auto nl = LeagueSeasonCodeOf(year, League::National);
    const auto al = LeagueSeasonCodeOf(year, League::American);
    // Both codes are checked before *nl is read. The National League entry's boardGames flag
    // decides for the whole year.
    if (!nl || !al || !FindLeagueSeason(*nl)->facts.boardGames) continue;
    if (!FolderInstalled(dataRoot, SeasonFolderName(*FindLeagueSeason(*nl)))) continue;
    items.push_back(*BoardSeasonText(*nl));
    items.push_back(*BoardSeasonText(*al));
  }
  return items;
}

bool ChooseSeason(BoardProgram& p, const std::string& text) {
  const auto code = BoardSeasonCode(text);
  if (!code) return false;
  const CurrentSeason season{*code, SeasonFolderName(*FindLeagueSeason(*code)) + "/"};
  // The file is written before the program changes: if this throws, p still holds its former
  // season.
  WriteActiveDir(p.dataRoot, season);
  p.LeagueSeasonCode = season.LeagueSeasonCode;
  p.SeasonFolder = season.SeasonFolder;
  return true;
}

std::vector<std::string> FillBoardTeamLists(Database& db, int code) {
  // A combined schedule keeps both leagues.
  const int partner = SchedulePartnerCode(code);
  std::vector<std::string> teams;
  // Code 7 or 8 fetches the same rows, since each is the other's partner; rowid keeps them in
  // table order.
  for (const DbRow& row : db.Query("SELECT Team FROM Teams WHERE LeagueID = ? OR LeagueID = ? ORDER BY rowid",
                                   {int64_t{code}, int64_t{partner}}, "the clubs of the season")) {
    // A NULL name becomes empty here and is dropped by the blank test below.
    const std::string team = row.OptionalText("Team").value_or("");
    // Exact letters: "STARS" in capitals is a club of its own.
    if (team.size() >= 5 && team.compare(team.size() - 5, 5, "Stars") == 0) continue;
    if (TrimBlanks(team).empty()) continue;
    teams.push_back(team);
  }
  return teams;
}

void ClearBoardGame(BoardProgram& p) {
  p.WinningTeam.clear();
  p.LosingTeam.clear();
  p.BoardVisitorTeam.clear();
  p.BoardHomeTeam.clear();
  p.BoardVisitorRuns = 0;
  p.BoardHomeRuns = 0;
  p.lines.ClearAll();
  // Blanks all ten slots, so no entry of an earlier game remains behind a smaller count.
  p.BoardHomeRunList = {};
  p.BoardHomeRunCount = 0;
  p.BoardWinningPitcherText.clear();
  p.BoardLosingPitcherText.clear();
  p.BoardSavePitcherText.clear();
}

}  // namespace tvr::board
