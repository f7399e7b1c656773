/*
 * Carries the season between the program state and the hand-over of the last game, and answers
 * from that state which season folder is in use, which game is at hand and what kind it was.
 */
#include "statistics/posting/stats_program.h"

#include "common/formats/schedule_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "common/storage/team_city.h"

namespace tvr::stats {

std::optional<std::filesystem::path> StatsProgram::SeasonPath() const {
  if (LeagueSeasonCode < 1 || LeagueSeasonCode > kLeagueSeasonCount || SeasonFolder.empty()) return std::nullopt;
  return SeasonFolderPath(dataRoot, SeasonFolder);
}

void ReadGameHandOff(StatsProgram& p) {
  // The season goes in before the read and is taken back after it, so the program and its
  // hand-over agree on the season afterwards.
  p.handOff.LeagueSeasonCode = p.LeagueSeasonCode;
  p.handOff.SeasonFolder = p.SeasonFolder;
  tvr::ReadGameHandOff(p.handOff, p.extras, p.dataRoot);
  p.LeagueSeasonCode = p.handOff.LeagueSeasonCode;
  p.SeasonFolder = p.handOff.SeasonFolder;
}

bool HasNoGame(const StatsProgram& p) { return p.handOff.TeamRuns[0] == 0 && p.handOff.TeamRuns[1] == 0; }

bool IsAllStarGame(const StatsProgram& p) {
  return IsAllStarClub(p.handOff.VisitorTeamName) || IsAllStarClub(p.handOff.HomeTeamName);
}

int16_t PostingGameNumber(const StatsProgram& p) {
  // The number is worked out from the season's folder, so without a season this throws instead of
  // returning 0.
  const auto folder = p.SeasonPath();
  if (!folder) throw DataFileError(ActiveDirPath(p.dataRoot), "no season is chosen");
  return static_cast<int16_t>(GameNumberAtHand(*folder, p.LeagueSeasonCode));
}

}  // namespace tvr::stats
