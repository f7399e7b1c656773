/*
 * This code picks the two all-star teams and the host's park for a season, checks that both teams
 * can field a side, and starts the game. The pairing comes from the season catalogue, and the
 * number of position players needed follows from it. StartAllStarGame runs the checks before it
 * changes anything, then resets the shared state, fills in teams, rosters and weather, saves and
 * launches. The order matters, because later steps overwrite parts of what earlier ones put into
 * the state and the weather buffer.
 */
#include "diveved/season/all_star_game.h"

#include <algorithm>
#include <string_view>

#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "diveved/season/game_launch.h"
#include "diveved/teams/all_star_draft.h"

namespace tvr {

namespace fs = std::filesystem;

// The host is named by folder in the catalogue and looked up among the clubs' rows to get its Club
// value. An unknown code gives nothing, and so does a host whose folder matches no row.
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

// The pairing holds plain character pointers, so the home name is compared through string_view: by
// its text, not its address.
int AllStarPositionPlayersNeeded(int leagueSeasonCode) {
  const auto season = FindLeagueSeason(leagueSeasonCode);
  const auto pairing = AllStarPairingOf(leagueSeasonCode);
  if (!season || !pairing) return 0;
  // The game is played in the home side's league's park: an American League
  // park of a season with the designated hitter bats nine, else eight
  // fielders bat with the pitcher.
  const bool designatedHitter =
      season->facts.designatedHitter && std::string_view(pairing->home) == std::string_view(kAmericanAllStars);
  return designatedHitter ? 9 : 8;
}

std::string AllStarTeamsShortOfAGame(const fs::path& seasonFolder, int leagueSeasonCode) {
  const auto pairing = AllStarPairingOf(leagueSeasonCode);
  if (!pairing) return {};
  const int needed = AllStarPositionPlayersNeeded(leagueSeasonCode);
  // The home team is looked at first, so when both are short the message speaks of the home team
  // alone.
  for (const char* team : {pairing->home, pairing->visitor}) {
    const fs::path roster = PlayerFileName(seasonFolder, team, TeamFile::Roster);
    RosterCounts counts;
    // Before the first draft there may be no roster file; the counts then keep their initial
    // values.
    if (fs::exists(roster)) counts = ReadRosterCounts(roster);
    // A pitcher's batting record is among the hitters.
    const int positionPlayers = std::max(0, counts.Hitters - counts.Pitchers);
    // Ten hitter records and one pitcher make 10 - 1 = 9 position players, enough for either rule.
    // A pitcher whose hitter record was removed could bring the difference to -1, which the max
    // above raises to 0.
    if (counts.Pitchers > 0 && positionPlayers >= needed) continue;
    const auto players = [](int n, const char* one, const char* many) {
      return (n == 0 ? std::string("no") : std::to_string(n)) + " " + (n == 1 ? one : many);
    };
    return std::string("The ") + team + " have " + players(positionPlayers, "position player", "position players") +
           " and " + players(counts.Pitchers, "pitcher", "pitchers") + ": an all-star team needs at least " +
           std::to_string(needed) + " position players and a pitcher. Draft them first.";
  }
  return {};
}

std::optional<LaunchResult> StartAllStarGame(Diveved& d) {
  const auto pairing = AllStarPairingOf(d.state.LeagueSeasonCode);
  if (!pairing) return std::nullopt;
  const fs::path folder = d.SeasonFolderPath();
  if (const std::string missing = AllStarTeamsShortOfAGame(folder, d.state.LeagueSeasonCode); !missing.empty()) {
    d.view.Message(kDivevedTitle, missing);
    return std::nullopt;
  }
  // Everything the launch writes reaches the disk together as GAME is
  // started (game_launch.h), or not at all.
  std::optional<Database> local;
  // `local` is declared before the unit so that it is destroyed after it; the unit may refer to
  // the database held there.
  const FileUnitScope unit(&d.OpenDatabase(local));
  // The reset precedes the settings below, which it could otherwise undo. The season code must
  // come through it, as it is read again further on.
  ResetDivevedState(d.state, d.extras);
  DropGameLeftForLater(d);
  d.state.AllStarGameFlag = true;
  d.state.GameMode = 1;
  d.state.HomeTeamName = pairing->home;
  d.state.VisitorTeamName = pairing->visitor;
  PrepareAllStarRoster(folder, pairing->home);
  PrepareAllStarRoster(folder, pairing->visitor);

  const int code = d.state.LeagueSeasonCode;
  const fs::path weatherFile = WeatherFilePath(folder, pairing->home);
  // The season code is also the record number, counted from 1: code 2 needs a file of at least two
  // records. With a shorter file the buffer in hand is used.
  if (fs::exists(weatherFile) &&
      record_file::RecordCount(weatherFile, kWeatherRecordLength) >= static_cast<size_t>(code))
    d.WeatherBuffer = ReadWeatherRecord(weatherFile, code);
  // Set after the read, which replaces the whole buffer and with it the clubs and time of day.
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
  // The callback stores the generator's buffer in this same record; this second write makes the
  // buffer in hand the final content.
  WriteWeatherRecord(weatherFile, code, d.WeatherBuffer);
  d.view.SpinDelay();
  SaveDivevedState(d.state, d.extras, d.dataRoot);
  return CommitAndLaunchGame(d);
}

}  // namespace tvr
