#include "diveved/season/all_star_game.h"

#include <string_view>

#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "diveved/season/game_launch.h"
#include "diveved/teams/all_star_draft.h"

namespace tvr {

namespace fs = std::filesystem;

std::optional<AllStarPairing> AllStarPairingOf(int code) {
  const auto season = FindLeagueSeason(code);
  if (!season) return std::nullopt;
  const SeasonFacts& facts = season->facts;
  // A club's own weather folder bears its name.
  for (const ClubRow& row : ClubRows())
    if (std::string_view(row.folder) == facts.allStarHost)
      return AllStarPairing{facts.allStarNationalAtHome ? kNationalAllStars : kAmericanAllStars,
                            facts.allStarNationalAtHome ? kAmericanAllStars : kNationalAllStars, row.club};
  return std::nullopt;
}

std::optional<LaunchResult> StartAllStarGame(Diveved& d) {
  const auto pairing = AllStarPairingOf(d.state.LeagueSeasonCode);
  if (!pairing) return std::nullopt;
  const fs::path folder = d.SeasonFolderPath();
  for (const char* team : {pairing->home, pairing->visitor}) {
    const fs::path roster = PlayerFileName(folder, team, TeamFile::Roster);
    if (!fs::exists(roster) || ReadRosterCounts(roster).Hitters == 0) {
      d.view.Message(kDivevedTitle, std::string("The ") + team + " have no players yet: draft them first.");
      return std::nullopt;
    }
  }
  ResetDivevedState(d.state, d.extras);
  d.state.AllStarGameFlag = true;
  d.state.GameMode = 1;
  d.state.HomeTeamName = pairing->home;
  d.state.VisitorTeamName = pairing->visitor;
  PrepareAllStarRoster(folder, pairing->home);
  PrepareAllStarRoster(folder, pairing->visitor);

  const int code = d.state.LeagueSeasonCode;
  const fs::path weatherFile = WeatherFilePath(folder, pairing->home);
  if (fs::exists(weatherFile) &&
      record_file::RecordCount(weatherFile, kWeatherRecordLength) >= static_cast<size_t>(code))
    d.WeatherBuffer = ReadWeatherRecord(weatherFile, code);
  d.WeatherBuffer.VisitorClub = pairing->visitor;
  d.WeatherBuffer.HomeClub = pairing->home;
  d.WeatherBuffer.TimeOfDay = "DAY  ";
  d.state.GameMonth = "JULY";
  // The host's park and a July day's weather, on the record in hand.
  DrawParkWeather(d, weatherFile, [&](WeatherGenerator& w) {
    w.GenerateParkWeather(pairing->host, -1);
    WriteWeatherRecord(weatherFile, code, w.WeatherBuffer);
    return std::optional<Club>(pairing->host);
  });
  WriteWeatherRecord(weatherFile, code, d.WeatherBuffer);
  d.view.SpinDelay();
  SaveDivevedState(d.state, d.extras, d.dataRoot);
  return d.launcher.Launch("GAME");
}

}  // namespace tvr
