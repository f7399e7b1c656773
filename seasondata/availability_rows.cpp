/*
 * Draws which bench players and relievers of a club arrive, leave or miss a stretch, and writes
 * the rows of all the given league-seasons together at the end. The rosters and both lineups are
 * read back from the season folder to find who may move. DrawStay then draws a stay without a
 * player, and the caller fills in his code. A club's draws come from a generator seeded for it, so
 * more draws for one club do not shift another's.
 */
#include "seasondata/availability_rows.h"

#include <algorithm>
#include <set>
#include <string>

#include "common/formats/lineup_files.h"
#include "common/formats/player_files.h"
#include "common/formats/season_availability.h"
#include "common/formats/season_catalogue.h"
#include "common/process/random_source.h"
#include "common/storage/file_io.h"
#include "seasondata/demo_season.h"
#include "seasondata/season_clubs.h"

namespace tvr::demo {

namespace fs = std::filesystem;

namespace {

using Kind = AvailabilityRuleKind;

int Between(RandomSource& rng, int low, int high) { return low + rng.Below(high - low + 1); }

// One player's stay with the club in a season of `length` games, in the
// relations a real season's rows show.
AvailabilityRow DrawStay(RandomSource& rng, int length, bool batter) {
  // The ranges below need a season of at least 70 games: in a shorter one the absence's range, 30
  // to length - 40, would be empty.
  AvailabilityRow row;
  const int roll = rng.Below(100);
  if (roll < 45) {
    const int last = Between(rng, 20, length - 20);
    row = {"", Kind::DepartedAfter, 0, static_cast<int16_t>(last), 0, static_cast<int16_t>(last), LengthMode::Fixed};
  } else if (roll < 90 || !batter) {
    // An arrival at game 60 is stored with 59, the games before it, and with 60 itself.
    const int first = Between(rng, 10, length - 15);
    row = {"",
           Kind::ArrivedAt,
           static_cast<int16_t>(first),
           0,
           static_cast<int16_t>(first - 1),
           static_cast<int16_t>(first),
           LengthMode::Relative};
    // The stretch ends 20 to 60 games after the arrival but no later than length - 10: with 162
    // games, first 140 and a draw of 30, last is 152 and not 170. The other numbers stay those of
    // the arrival, as the caller clears them for pitchers.
    if (!batter && roll >= 90) {  // a stretch with the club
      const int last = std::min(length - 10, first + Between(rng, 20, 60));
      row.Kind = Kind::WithTeamBetween;
      row.LastGame = static_cast<int16_t>(last);
    }
  } else if (roll < 98) {
    const int first = Between(rng, 10, length / 2);
    const int last = Between(rng, first + 20, length - 10);
    row = {"",
           Kind::WithTeamBetween,
           static_cast<int16_t>(first),
           static_cast<int16_t>(last),
           static_cast<int16_t>(first - 1),
           static_cast<int16_t>(last - first),
           LengthMode::Fixed};
  } else {
    const int first = Between(rng, 30, length - 40);
    const int last = first + Between(rng, 10, 25);
    // An absence from game 50 to game 60 gives 12 here.
    const auto away = static_cast<int16_t>(last - first + 2);
    row = {"",   Kind::AbsentBetween, static_cast<int16_t>(first), static_cast<int16_t>(last), away,
           away, LengthMode::Relative};
  }
  return row;
}

}  // namespace

void WriteDemoAvailability(const fs::path& seasonFolder, const std::vector<int>& codes, uint64_t seed) {
  // The first code answers for the whole list, so the codes must be of one year. Without
  // availability tables nothing is written, not even empty files.
  if (codes.empty() || !FindLeagueSeason(codes.front())->facts.availabilityTables) return;
  SeasonAvailability availability;
  for (int code : codes) {
    const int length = SeasonLength(code);
    for (const SeasonClub& club : ClubsOf(code)) {
      SeededRandom rng(PartSeed(seed, "availability " + std::to_string(code) + " " + club.team));
      const Roster roster = ReadRoster(PlayerFileName(seasonFolder, club.team, TeamFile::Roster));
      std::set<std::string> regulars;
      for (const char* hand : {"L", "R"}) {
        const auto lines = ReadLineupFile(LineupFilePath(seasonFolder, club.team, hand));
        for (int k = 1; k <= 9; ++k) regulars.insert(TrimBlanks(lines[static_cast<size_t>(k)].Name));
      }
      // Bench players: the position players of no lineup.
      std::vector<std::string> bench;
      // The roster lists the pitchers' batting records after the position players, so 25 hitters
      // and 11 pitchers leave the first 14. The min keeps the unsigned difference from wrapping
      // round.
      const size_t positionPlayers = roster.Hitters.size() - std::min(roster.Hitters.size(), roster.Pitchers.size());
      for (size_t i = 0; i < positionPlayers; ++i)
        if (!regulars.count(TrimBlanks(roster.Hitters[i].BatterCode)))
          bench.push_back(TrimBlanks(roster.Hitters[i].BatterCode));
      // Relievers who are no starter and no closer.
      std::vector<std::string> relievers;
      for (const RosterRecord& r : roster.Pitchers)
        if (r.PST == 0 && r.PCR == 0 && r.PCL == 0) relievers.push_back(TrimBlanks(r.PitcherCode));

      ClubSection batters{club.team, {}}, pitchers{club.team, {}};
      const int batterMoves = std::min<int>(static_cast<int>(bench.size()), rng.Below(3));
      for (int i = 0; i < batterMoves; ++i) {
        AvailabilityRow row = DrawStay(rng, length, true);
        row.PlayerCode = bench[static_cast<size_t>(i)];
        batters.Rows.push_back(row);
      }
      // About one club in three moves a pitcher, the last reliever on its roster.
      const int pitcherMoves = std::min<int>(static_cast<int>(relievers.size()), rng.Below(3) == 0 ? 1 : 0);
      for (int i = 0; i < pitcherMoves; ++i) {
        AvailabilityRow row = DrawStay(rng, length, false);
        row.PlayerCode = relievers[relievers.size() - 1 - static_cast<size_t>(i)];
        row.GamesOffset = row.OwnLength = 0;
        row.Mode = LengthMode::Fixed;
        pitchers.Rows.push_back(row);
      }
      if (!batters.Rows.empty()) availability.Batters.push_back(std::move(batters));
      if (!pitchers.Rows.empty()) availability.Pitchers.push_back(std::move(pitchers));
    }
  }
  WriteSeasonAvailability(seasonFolder, availability);
}

}  // namespace tvr::demo
