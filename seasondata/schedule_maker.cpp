#include "seasondata/schedule_maker.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "common/formats/season_catalogue.h"
#include "seasondata/season_clubs.h"

namespace tvr::demo {

namespace {

struct Match {
  int home;
  int visitor;
};

// Fisher-Yates with the season's random source, so the same seed gives the
// same schedule on every machine.
template <class T>
void Shuffle(std::vector<T>& v, RandomSource& rng) {
  for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(rng.Below(static_cast<int>(i)))]);
}

// The rounds of one league: a round robin by the circle method, in which
// every club meets every other once per cycle of n - 1 rounds, in an order
// drawn once. Every second cycle swaps the parks.
class LeagueRounds {
 public:
  LeagueRounds(std::vector<int> clubs, RandomSource& rng) : clubs_(std::move(clubs)) {
    if (clubs_.size() < 2 || clubs_.size() % 2 != 0)
      throw std::logic_error("a league of the season data needs an even number of clubs");
    Shuffle(clubs_, rng);
    for (int i = 0; i < RoundsPerCycle(); ++i) order_.push_back(i);
    Shuffle(order_, rng);
  }

  int RoundsPerCycle() const { return static_cast<int>(clubs_.size()) - 1; }
  // The cycle and the place in it of the next round.
  int Cycle() const { return played_ / RoundsPerCycle(); }
  int Place() const { return played_ % RoundsPerCycle(); }

  std::vector<Match> Next() {
    const int cycle = Cycle(), place = Place();
    ++played_;
    return Round(order_[static_cast<size_t>(place)], cycle % 2 == 1);
  }

 private:
  std::vector<Match> Round(int round, bool swapParks) const {
    const size_t n = clubs_.size();
    std::vector<int> a(n);
    a[0] = clubs_[0];
    for (size_t i = 1; i < n; ++i) a[i] = clubs_[1 + (i - 1 + static_cast<size_t>(round)) % (n - 1)];
    std::vector<Match> matches;
    for (size_t i = 0; i < n / 2; ++i) {
      int x = a[i], y = a[n - 1 - i];
      bool xHome = i == 0 ? round % 2 == 0 : i % 2 == 1;
      if (swapParks) xHome = !xHome;
      matches.push_back(xHome ? Match{x, y} : Match{y, x});
    }
    return matches;
  }

  std::vector<int> clubs_;
  std::vector<int> order_;
  int played_ = 0;
};

// The series lengths of the places of a cycle: 2 to 4 games, mostly 3. The
// cycles run in fours: the pattern, the pattern at the other parks, then its
// mirror (6 - length) at both parks, so that over four cycles every pair
// plays 12 games, 6 at each park.
std::vector<int> LengthPattern(int places, RandomSource& rng) {
  static constexpr int kChoices[] = {2, 3, 3, 3, 4};
  std::vector<int> pattern;
  for (int i = 0; i < places; ++i) pattern.push_back(kChoices[rng.Below(5)]);
  return pattern;
}

// Fits a series into the games every club has left: no series of one game.
int FitLength(int k, int left) {
  if (left <= 4) return left;
  if (left - k == 1) k += k < 4 ? 1 : -1;
  return k;
}

// The share of day games by season year.
int DayGamePercent(int year) {
  if (year < 1960) return 60;
  if (year < 1966) return 45;
  if (year < 1990) return 35;
  return 30;
}

// The leagues of a shared file meet in two blocks of three rounds in the
// early summer.
bool IsInterleagueRound(int round, int rounds) {
  const int first = rounds * 2 / 5, second = rounds * 11 / 20;
  return (round >= first && round < first + 3) || (round >= second && round < second + 3);
}

// One round between the leagues: each club of the smaller league meets a club
// of the larger one; the clubs of the larger league left over meet each other.
std::vector<Match> InterleagueRound(const std::vector<int>& small, const std::vector<int>& large, int shift,
                                    bool swapParks) {
  std::vector<Match> matches;
  const size_t n = large.size();
  for (size_t i = 0; i < small.size(); ++i) {
    int a = small[i], b = large[(i + static_cast<size_t>(shift)) % n];
    bool smallHome = (i % 2 == 0) != swapParks;
    matches.push_back(smallHome ? Match{a, b} : Match{b, a});
  }
  for (size_t i = small.size(); i + 1 < n; i += 2) {
    int a = large[(i + static_cast<size_t>(shift)) % n], b = large[(i + 1 + static_cast<size_t>(shift)) % n];
    matches.push_back(swapParks ? Match{b, a} : Match{a, b});
  }
  return matches;
}

std::vector<int> ScheduleIds(int code) {
  std::vector<int> ids;
  for (const auto& club : ClubsOf(code)) ids.push_back(club.scheduleId);
  return ids;
}

}  // namespace

std::vector<ScheduleRecord> MakeSchedule(int leagueSeasonCode, RandomSource& rng) {
  auto season = FindLeagueSeason(leagueSeasonCode);
  if (!season) throw std::invalid_argument("no league-season " + std::to_string(leagueSeasonCode));
  const std::vector<int> codes = ScheduleCodes(leagueSeasonCode);
  const int seasonLength = SeasonLength(leagueSeasonCode);
  const int dayPercent = DayGamePercent(season->year);

  std::vector<std::vector<int>> leagueIds;
  std::vector<LeagueRounds> leagues;
  for (int code : codes) {
    leagueIds.push_back(ScheduleIds(code));
    leagues.emplace_back(leagueIds.back(), rng);
  }
  const bool shared = leagues.size() == 2;
  // Each league plays its own series lengths; between the leagues, three games.
  std::vector<std::vector<int>> patterns;
  std::vector<int> left;  // the games each club of the league has still to play
  for (const auto& league : leagues) {
    patterns.push_back(LengthPattern(league.RoundsPerCycle(), rng));
    left.push_back(seasonLength);
  }
  // About the number of rounds: the season at three games a series.
  const int rounds = (seasonLength + 2) / 3;

  std::vector<ScheduleRecord> games;
  Match last{0, 0};
  int interleagueRounds = 0;
  for (int r = 0; std::any_of(left.begin(), left.end(), [](int n) { return n > 0; }); ++r) {
    std::vector<std::pair<Match, int>> series;  // the match and its games
    if (shared && IsInterleagueRound(r, rounds)) {
      const bool firstSmaller = leagueIds[0].size() <= leagueIds[1].size();
      const auto& small = firstSmaller ? leagueIds[0] : leagueIds[1];
      const auto& large = firstSmaller ? leagueIds[1] : leagueIds[0];
      const int k = FitLength(3, std::min(left[0], left[1]));
      for (const Match& m :
           InterleagueRound(small, large, interleagueRounds * 5 + rng.Below(3), interleagueRounds % 2 == 1))
        series.push_back({m, k});
      for (int& n : left) n -= k;
      ++interleagueRounds;
    } else {
      for (size_t l = 0; l < leagues.size(); ++l) {
        if (left[l] == 0) continue;
        int k = patterns[l][static_cast<size_t>(leagues[l].Place())];
        if (leagues[l].Cycle() / 2 % 2 == 1) k = 6 - k;
        k = FitLength(k, left[l]);
        left[l] -= k;
        for (const Match& m : leagues[l].Next()) series.push_back({m, k});
      }
    }
    Shuffle(series, rng);
    // The round's first series must not continue the series before it.
    if (series.front().first.home == last.home && series.front().first.visitor == last.visitor)
      std::swap(series.front(), series.back());

    const int16_t month = static_cast<int16_t>(4 + std::min(5, r * 6 / rounds));  // April .. September
    for (const auto& [m, k] : series) {
      for (int g = 0; g < k; ++g) {
        const bool lastOfSeries = g + 1 == k;
        const bool day = rng.Below(100) < dayPercent + (lastOfSeries ? 20 : 0);
        games.push_back(
            {static_cast<int16_t>(m.visitor), static_cast<int16_t>(m.home), month, static_cast<int16_t>(day ? 1 : 2)});
      }
      last = m;
    }
  }
  return games;
}

}  // namespace tvr::demo
