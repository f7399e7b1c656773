#include "seasondata/demo_season.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/formats/season_catalogue.h"
#include "common/formats/weather_record.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "seasondata/availability_rows.h"
#include "seasondata/ballpark_tables.h"
#include "seasondata/board_game_pictures.h"
#include "seasondata/club_maker.h"
#include "seasondata/demo_settings.h"
#include "seasondata/flip_card_tables.h"
#include "seasondata/manual.h"
#include "seasondata/parks.h"
#include "seasondata/pictures.h"
#include "seasondata/schedule_maker.h"
#include "seasondata/season_clubs.h"
#include "seasondata/sounds.h"
#include "seasondata/weather_defaults.h"

namespace tvr::demo {

namespace fs = std::filesystem;

uint64_t PartSeed(uint64_t seed, const std::string& part) {
  uint64_t h = 1469598103934665603ULL;  // FNV-1a of the part's name
  for (unsigned char c : part) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  uint64_t z = seed ^ h;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

bool UsesDesignatedHitter(const std::string& team, int leagueSeasonCode) {
  auto season = FindLeagueSeason(leagueSeasonCode);
  if (!season || !season->facts.designatedHitter) return false;
  auto park = HomeParkOf(team, leagueSeasonCode);
  return park && park->league == 0;
}

namespace {

// The codes of a season year, ascending.
std::vector<int> CodesOfYear(int year) {
  std::vector<int> codes;
  for (int code = 1; code <= kLeagueSeasonCount; ++code)
    if (FindLeagueSeason(code)->year == year) codes.push_back(code);
  return codes;
}

std::vector<int> SeasonYears(const DemoSeasonOptions& options) {
  std::vector<int> years;
  for (int code = 1; code <= kLeagueSeasonCount; ++code) {
    int year = FindLeagueSeason(code)->year;
    if (std::find(years.begin(), years.end(), year) != years.end()) continue;
    if (options.years.empty() || std::find(options.years.begin(), options.years.end(), year) != options.years.end())
      years.push_back(year);
  }
  for (int year : options.years)
    if (std::find(years.begin(), years.end(), year) == years.end())
      throw std::invalid_argument("there is no season " + std::to_string(year));
  return years;
}

void WriteTeams(Database& db, const std::vector<int>& years) {
  for (int code = 1; code <= kLeagueSeasonCount; ++code) {
    const auto season = FindLeagueSeason(code);
    if (std::find(years.begin(), years.end(), season->year) == years.end()) continue;
    for (const auto& club : ClubsOf(code))
      db.Execute(
          "INSERT INTO Teams (LeagueID, ScheduleID, Team, TeamCity, CardLogo, RunsScored, ERA) "
          "VALUES (?, ?, ?, ?, NULL, 0, 0)",
          {int64_t{code}, int64_t{club.scheduleId}, std::string(club.team), TeamCity(club.team, season->year)});
    // The league's all-star club has no schedule number; its city is its name.
    const std::string allStars = AllStarTeamOf(code);
    db.Execute(
        "INSERT INTO Teams (LeagueID, ScheduleID, Team, TeamCity, CardLogo, RunsScored, ERA) "
        "VALUES (?, NULL, ?, ?, NULL, 0, 0)",
        {int64_t{code}, allStars, allStars});
  }
}

std::string ScheduleIdName(int code, int scheduleId) {
  for (int c : ScheduleCodes(code))
    for (const auto& club : ClubsOf(c))
      if (club.scheduleId == scheduleId) return club.team;
  // Also the clubs of the partner league, as the team lookup does.
  for (const auto& club : ClubsOf(PartnerCode(code)))
    if (club.scheduleId == scheduleId) return club.team;
  throw std::logic_error("schedule number " + std::to_string(scheduleId) + " names no club");
}

// The first home game of every club of a schedule: the visitor and the time
// of day its weather record starts with.
struct FirstHomeGame {
  std::string visitor;
  int dayNightCode = 2;
};

std::map<std::string, FirstHomeGame> FirstHomeGames(int code, const std::vector<ScheduleRecord>& games) {
  std::map<std::string, FirstHomeGame> first;
  for (const auto& g : games) {
    const std::string home = ScheduleIdName(code, g.HomeScheduleId);
    if (!first.count(home)) first[home] = {ScheduleIdName(code, g.VisitorScheduleId), g.DayNightCode};
  }
  return first;
}

void MakeSeasonFolder(const fs::path& dataRoot, int year, const DemoSeasonOptions& options) {
  const std::vector<int> codes = CodesOfYear(year);
  const auto season = FindLeagueSeason(codes.front());
  const fs::path seasonFolder = dataRoot / SeasonFolderName(*season);
  fs::create_directories(seasonFolder);

  // Schedules: one file per league, or one for both leagues in 2002 and 2004.
  std::map<int, std::map<std::string, FirstHomeGame>> firstHomeGames;  // by code
  for (int code : codes) {
    const std::vector<int> shared = ScheduleCodes(code);
    if (shared.front() != code) continue;  // written with its partner
    const std::string name = *ScheduleFileName(code);
    SeededRandom rng(PartSeed(options.seed, "schedule " + name));
    const std::vector<ScheduleRecord> games = MakeSchedule(code, rng);
    WriteSchedule(seasonFolder / name, games);
    for (int c : shared) firstHomeGames[c] = FirstHomeGames(code, games);
  }

  // The automatic-series file: the records of the season's two codes, every
  // league at its first game.
  AutoSeriesRecord start;
  start.NextGameNumber = 1;
  for (int code : codes) WriteAutoSeries(AutoSeriesFile(seasonFolder), code, start);

  std::set<std::string> seasonStems;
  for (int code : codes) {
    for (const auto& club : ClubsOf(code)) {
      const fs::path folder = TeamFolder(seasonFolder, club.team);
      fs::create_directories(folder);
      const FirstHomeGame& first = firstHomeGames.at(code).at(club.team);
      const WeatherRecord weather =
          DefaultWeatherRecord(club.team, first.visitor, code, TimeOfDayOf(first.dayNightCode));
      // Both codes of the season: either may be current when the club is at home.
      for (int c : codes) WriteWeatherRecord(WeatherFilePath(seasonFolder, club.team), c, weather);

      SeededRandom rng(PartSeed(options.seed, "club " + std::to_string(code) + " " + club.team));
      MakeClub(ClubSpec{code, club.team, folder, UsesDesignatedHitter(club.team, code), &seasonStems}, rng);
    }
  }

  WriteDemoAvailability(seasonFolder, codes, options.seed);

  // The all-star clubs: an empty roster for the draft to fill, a team
  // statistics file for GAME to add the game to, and the home club's weather.
  for (int code : codes) {
    const std::string team = AllStarTeamOf(code);
    fs::create_directories(TeamFolder(seasonFolder, team));
    WriteRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster), Roster{});
    WriteTeamRecord(PlayerFileName(seasonFolder, team, TeamFile::Team), TeamRecord{}, /*create=*/true);
  }
  for (int code : codes) {
    const WeatherRecord weather = AllStarWeatherRecord(code);
    WriteWeatherRecord(WeatherFilePath(seasonFolder, AllStarGameOf(code).homeTeam), code, weather);
  }
}

}  // namespace

void MakeDemoSeason(const fs::path& dataRoot, const DemoSeasonOptions& options) {
  const std::vector<int> years = SeasonYears(options);
  std::error_code ec;
  if (fs::exists(dataRoot, ec) && !fs::is_empty(dataRoot, ec))
    throw DataFileError(dataRoot, "the folder is not empty; the demo season is written into a new folder only");
  fs::create_directories(dataRoot);

  for (int year : years) MakeSeasonFolder(dataRoot, year, options);

  Database db(dataRoot / "TVR.db", Database::OpenMode::CreateIfMissing);
  {
    SQLite::Transaction transaction(db.Connection());
    WriteTeams(db, years);
    const std::vector<BallParkCard> cards = BallParkCards();
    SeededRandom rng(PartSeed(options.seed, "ballpark cards"));
    WriteBallParkTables(db, cards, rng);
    WriteBallParkPictures(dataRoot, cards);
    transaction.commit();
  }
  SeededRandom rng(PartSeed(options.seed, "flip cards"));
  MakeFlipCardTables(db, rng);

  // GAME's pauses: 500 ms for the play-by-play, 300 ms for the charts.
  WriteFileAtomically(dataRoot / "PlaySpeed", "500\r\n300\r\n");
  WriteGamePictures(dataRoot);
  WriteGameSounds(dataRoot);
  WriteBoardGamePictures(db, dataRoot);
  WriteDemoManual(dataRoot);
  // Every league-season starts with the demo's settings, whichever a new
  // player picks; the first made is written last, so activeDir names it.
  for (auto year = years.rbegin(); year != years.rend(); ++year) {
    const auto codes = CodesOfYear(*year);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) WriteDemoSettings(dataRoot, *code);
  }
  // The new root's database stands alone, its log copied in.
  db.CloseWhole();
}

}  // namespace tvr::demo
