#include "diveved/season/other_games.h"

#include <algorithm>

#include "common/formats/season_catalogue.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "diveved/season/game_launch.h"
#include "diveved/teams/team_eligibility.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

constexpr int16_t kPreparingOtherGame = 4;

// The other league whose clubs an interleague game offers; the seasons
// without one offer their own league again. A code past the catalogue
// offers itself, one before it the arithmetic partner.
int InterleaguePartner(int code) {
  const auto season = FindLeagueSeason(code);
  const bool ownLeague = season ? !season->facts.interleagueOffersOtherLeague : code > kLeagueSeasonCount;
  return ownLeague ? code : OtherLeagueCode(code);
}

fs::path HomeWeatherFile(Diveved& d) { return WeatherFilePath(d.SeasonFolderPath(), TrimBlanks(d.state.HomeTeamName)); }

// The home club's weather record, with the two clubs of the game.
void ReadGameWeather(Diveved& d) {
  const fs::path weatherFile = HomeWeatherFile(d);
  if (!fs::exists(weatherFile)) throw DataFileError(weatherFile, "the home club's weather file is missing");
  d.WeatherBuffer = ReadWeatherRecord(weatherFile, d.state.LeagueSeasonCode);
  d.WeatherBuffer.VisitorClub = TrimBlanks(d.state.VisitorTeamName);
  d.WeatherBuffer.HomeClub = TrimBlanks(d.state.HomeTeamName);
  d.WeatherBuffer = DecodeWeatherRecord(EncodeWeatherRecord(d.WeatherBuffer));
}

}  // namespace

void BeginOtherGame(Diveved& d, bool interleague) {
  ResetDivevedState(d.state, d.extras);
  d.state.OutOfTownFlag = false;
  d.state.ResumeMarker = kPreparingOtherGame;
  d.state.NonScheduledGameFlag = !interleague;
  d.state.InterleagueFlag = interleague;
}

std::vector<std::string> FillPickTeamsLists(Diveved& d, bool interleague) {
  Database db(d.DatabaseFile());
  std::vector<std::string> clubs;
  std::vector<int> codes{d.state.LeagueSeasonCode};
  if (interleague) codes.push_back(InterleaguePartner(d.state.LeagueSeasonCode));
  for (int code : codes)
    for (const DbRow& row :
         db.Query("SELECT Team FROM Teams WHERE LeagueID = ? ORDER BY rowid", {int64_t{code}}, "Teams"))
      clubs.push_back(row.Text("Team"));
  return clubs;
}

bool PickTeams(Diveved& d, const std::string& home, const std::string& visitor) {
  if (TrimBlanks(home).empty() || TrimBlanks(visitor).empty()) return false;
  // One club on both sides would play with one set of roster and statistics
  // files, each side's lines counted into the other's.
  if (TrimBlanks(home) == TrimBlanks(visitor)) {
    d.view.Message(kDivevedTitle, "Please pick two different teams.");
    return false;
  }
  d.state.HomeTeamName = home;
  d.state.VisitorTeamName = visitor;
  // The clubs are made ready here on trial, so that a file that cannot be
  // read is told at the pick; nothing is written until the game is launched.
  ReadGameWeather(d);
  const FileUnit trial(nullptr);
  for (const std::string& club : {TrimBlanks(visitor), TrimBlanks(home)}) MakeClubReady(d, club, false);
  return true;
}

const std::vector<std::string>& GameConditionMonths() {
  static const std::vector<std::string> kMonths{"MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER"};
  return kMonths;
}

std::optional<LaunchResult> PlayOtherGame(Diveved& d, const std::string& month, const std::string& dayNight) {
  const auto& months = GameConditionMonths();
  // A game without a month or a time of day would get no weather at all.
  if (std::find(months.begin(), months.end(), month) == months.end() || (dayNight != "DAY" && dayNight != "NIGHT")) {
    d.view.Message(kDivevedTitle, "Please choose the month and day or night of the game.");
    return std::nullopt;
  }
  // Everything the game's launch writes reaches the disk together as GAME is
  // started (game_launch.h), or not at all.
  std::optional<Database> local;
  const FileUnitScope unit(&d.OpenDatabase(local));
  d.state.GameMode = 0;
  d.state.GameMonth = month;
  d.state.DayNight = dayNight;
  DropGameLeftForLater(d);
  const fs::path weatherFile = HomeWeatherFile(d);
  const int code = d.state.LeagueSeasonCode;
  ReadGameWeather(d);
  WriteWeatherRecord(weatherFile, code, d.WeatherBuffer);
  for (const std::string& club : {TrimBlanks(d.state.VisitorTeamName), TrimBlanks(d.state.HomeTeamName)})
    MakeClubReady(d, club);
  d.WeatherBuffer.TimeOfDay = dayNight == "DAY" ? "DAY  " : "NIGHT";
  WriteWeatherRecord(weatherFile, code, d.WeatherBuffer);
  // The home club's generator by its name, in either league of the season;
  // a home club none knows keeps the park and weather its record holds.
  DrawParkWeather(d, weatherFile,
                  [&](WeatherGenerator& w) { return w.GenerateHomeWeatherByName(TrimBlanks(d.state.HomeTeamName)); });
  WriteWeatherRecord(weatherFile, code, d.WeatherBuffer);
  SaveDivevedState(d.state, d.extras, d.dataRoot);
  return CommitAndLaunchGame(d);
}

}  // namespace tvr
