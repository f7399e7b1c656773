#include "seasondata/league_rates.h"

#include <stdexcept>
#include <string>

namespace tvr::demo {

namespace {

// League totals per season (runs, hits, walks, strikeouts and steals summed
// over the league's team lines; on-base average with hit batsmen and
// sacrifice flies).
constexpr LeagueRates kLeagueRates[] = {
    // year, league, teams, R/G, AVG, OBP, SLG, HR/G, BB/G, SO/G, SB/G, ERA[, HBP/G, SF/G]
    // (HBP and SF from the game logs, per team game of the schedule: 154 games
    // a club in 1956, 162 later, and the three-game playoff of 1962 NL)
    {1956, League::American, 8, 4.657, 0.260, 0.341, 0.394, 0.870, 4.061, 4.703, 0.282, 4.16, 0.228, 0.268},
    {1956, League::National, 8, 4.247, 0.256, 0.321, 0.401, 0.981, 3.206, 4.585, 0.299, 3.77, 0.162, 0.256},
    {1962, League::American, 10, 4.439, 0.255, 0.325, 0.394, 0.959, 3.505, 5.275, 0.346, 3.97, 0.207, 0.269},
    {1962, League::National, 10, 4.482, 0.261, 0.327, 0.393, 0.892, 3.242, 5.562, 0.485, 3.94, 0.229, 0.252},
    {1964, League::American, 10, 4.058, 0.247, 0.315, 0.382, 0.953, 3.211, 6.115, 0.332, 3.63, 0.226, 0.227},
    {1964, League::National, 10, 4.013, 0.254, 0.311, 0.374, 0.746, 2.706, 5.700, 0.392, 3.53, 0.202, 0.229},
    {1969, League::American, 12, 4.090, 0.246, 0.321, 0.369, 0.847, 3.614, 5.573, 0.531, 3.62, 0.226, 0.249},
    {1969, League::National, 12, 4.054, 0.250, 0.319, 0.369, 0.755, 3.287, 5.975, 0.420, 3.60, 0.228, 0.221},
    {1971, League::American, 12, 3.867, 0.247, 0.317, 0.364, 0.768, 3.352, 5.390, 0.448, 3.46},
    {1971, League::National, 12, 3.910, 0.252, 0.316, 0.366, 0.709, 3.117, 5.423, 0.463, 3.47},
    {1977, League::American, 14, 4.530, 0.266, 0.330, 0.405, 0.890, 3.214, 4.966, 0.646, 4.06},
    {1977, League::National, 12, 4.401, 0.262, 0.328, 0.396, 0.839, 3.337, 5.395, 0.800, 3.91},
    {1995, League::American, 14, 5.062, 0.270, 0.344, 0.427, 1.071, 3.749, 5.998, 0.659, 4.71},
    {1995, League::National, 14, 4.632, 0.263, 0.331, 0.408, 0.952, 3.311, 6.608, 0.795, 4.18},
    {1996, League::American, 14, 5.387, 0.277, 0.350, 0.445, 1.210, 3.792, 6.203, 0.642, 4.99},
    {1996, League::National, 14, 4.684, 0.262, 0.330, 0.408, 0.979, 3.307, 6.725, 0.787, 4.21},
    {1997, League::American, 14, 4.931, 0.271, 0.340, 0.428, 1.094, 3.517, 6.456, 0.659, 4.56},
    {1997, League::National, 14, 4.603, 0.263, 0.333, 0.410, 0.954, 3.397, 6.755, 0.801, 4.20},
    {2002, League::American, 14, 4.811, 0.264, 0.331, 0.424, 1.088, 3.235, 6.287, 0.546, 4.46},
    {2002, League::National, 16, 4.450, 0.259, 0.331, 0.410, 1.003, 3.447, 6.631, 0.585, 4.11},
    {2004, League::American, 14, 5.012, 0.270, 0.338, 0.433, 1.150, 3.304, 6.412, 0.553, 4.63},
    {2004, League::National, 16, 4.640, 0.263, 0.333, 0.423, 1.099, 3.373, 6.679, 0.516, 4.30},
};

}  // namespace

std::span<const LeagueRates> AllLeagueRates() { return kLeagueRates; }

const LeagueRates& LeagueRatesOf(int leagueSeasonCode) {
  const auto season = FindLeagueSeason(leagueSeasonCode);
  if (!season) throw std::out_of_range("no league-season " + std::to_string(leagueSeasonCode));
  for (const LeagueRates& r : kLeagueRates)
    if (r.year == season->year && r.league == season->league) return r;
  throw std::out_of_range("no league totals for league-season " + std::to_string(leagueSeasonCode));
}

}  // namespace tvr::demo
