// The demo seasons' availability tables against their clubs, over every game
// of every season: whoever the tables take off a club's roster, the club
// keeps a player for every place of its lineups and starters for its
// rotation, as a real league's tables leave its clubs.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/formats/lineup_files.h"
#include "common/formats/player_files.h"
#include "common/formats/season_availability.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "diveved/availability/availability_tables.h"
#include "gtest/gtest.h"
#include "seasondata/demo_season.h"
#include "seasondata/season_clubs.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

bool Lists(const RosterRecord& r, int16_t position) {
  for (int k = 1; k <= 4; ++k)
    if (r.Positions[k] == position) return true;
  return false;
}

TEST(DemoAvailability, EveryClubCanFieldItsLineupsAndRotationAtEveryGameOfItsSeason) {
  const fs::path root = fs::temp_directory_path() / ("tvr_demo_availability_" + std::to_string(::getpid()));
  fs::remove_all(root);
  demo::MakeDemoSeason(root, {});
  std::string faults;
  int clubsLooked = 0;
  for (int code = 1; code <= kLeagueSeasonCount; ++code) {
    const auto season = FindLeagueSeason(code);
    if (!season->facts.availabilityTables) continue;
    const fs::path folder = ResolveCaseInsensitive(root, SeasonFolderName(*season));
    const SeasonAvailability tables = LoadSeasonAvailability(folder);
    const auto length = static_cast<int16_t>(season->facts.gamesPerClub);
    for (const demo::SeasonClub& club : demo::ClubsOf(code)) {
      ++clubsLooked;
      const Roster roster = ReadRoster(PlayerFileName(folder, club.team, TeamFile::Roster));
      const auto left = ReadLineupFile(LineupFilePath(folder, club.team, "L"));
      const auto right = ReadLineupFile(LineupFilePath(folder, club.team, "R"));
      // The first game count a club falls short at is told.
      const size_t toldBefore = faults.size();
      for (int16_t played = 0; played < length && faults.size() == toldBefore; ++played) {
        // Who is on the active roster before the club's next game.
        std::vector<RosterRecord> hitters;
        for (RosterRecord r : roster.Hitters) {
          r.ActiveRosterFlag = 1;
          int16_t games = played, paced = length;
          ApplyBatterAvailability(tables.Batters, club.team, r, games, paced);
          if (r.ActiveRosterFlag == 1) hitters.push_back(r);
        }
        int starters = 0;
        for (RosterRecord r : roster.Pitchers) {
          r.ActiveRosterFlag = 1;
          ApplyPitcherAvailability(tables.Pitchers, 0, "", club.team, r, played);
          starters += r.ActiveRosterFlag == 1 && r.PST == 1;
        }
        const std::string where = std::to_string(code) + " " + club.team + " after " + std::to_string(played) + ": ";
        if (starters < 4) faults += where + std::to_string(starters) + " starters\n";
        // Each named place of each lineup: its player, or another who plays
        // there (any position player for the designated hitter).
        for (const auto* lines : {&left, &right})
          for (int k = 1; k <= 9; ++k) {
            const std::string name = TrimBlanks((*lines)[k].Name);
            if (name.empty()) continue;
            const int16_t position = (*lines)[k].Position;
            bool filled = false;
            for (const RosterRecord& r : hitters)
              filled = filled || TrimBlanks(r.BatterCode) == name ||
                       (position == 0 ? r.Positions[1] > 1 : Lists(r, position));
            if (!filled) faults += where + "nobody for " + name + "'s place " + std::to_string(position) + "\n";
          }
      }
    }
  }
  EXPECT_GT(clubsLooked, 200);
  EXPECT_EQ(faults, "");
  fs::remove_all(root);
}

}  // namespace
}  // namespace tvr
