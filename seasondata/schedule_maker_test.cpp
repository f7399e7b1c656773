/*
 * Makes whole schedules from fixed seeds and checks them by their statistics instead of against
 * stored lists. Examine walks the games once, tests each record on its own and against the one
 * before it, and returns totals by club, by pair and by series. The tests then hold those totals
 * against the season catalogue and the club lists.
 */
#include "seasondata/schedule_maker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "common/formats/season_catalogue.h"
#include "seasondata/season_clubs.h"

namespace tvr::demo {
namespace {

struct ScheduleFacts {
  std::map<int, int> games, homeGames;           // by club
  // The smaller schedule number comes first in the key, so 3 at 7 and 7 at 3 count for the same
  // pair.
  std::map<std::pair<int, int>, int> pairGames;  // unordered pair
  std::vector<int> seriesLengths;
  int interleagueGames = 0;
};

ScheduleFacts Examine(int code, const std::vector<ScheduleRecord>& games) {
  std::map<int, int> leagueOf;
  for (int c : ScheduleCodes(code))
    for (const auto& club : ClubsOf(c)) leagueOf[club.scheduleId] = c;
  ScheduleFacts f;
  for (size_t i = 0; i < games.size(); ++i) {
    const auto& g = games[i];
    EXPECT_TRUE(leagueOf.count(g.VisitorScheduleId) && leagueOf.count(g.HomeScheduleId)) << "game " << i + 1;
    EXPECT_NE(g.VisitorScheduleId, g.HomeScheduleId);
    EXPECT_GE(g.MonthNumber, 4);
    EXPECT_LE(g.MonthNumber, 9);
    if (i > 0) {
      // Months may repeat but not go back, as game numbers follow the calendar.
      EXPECT_GE(g.MonthNumber, games[i - 1].MonthNumber);
    }
    EXPECT_TRUE(g.DayNightCode == 1 || g.DayNightCode == 2);
    ++f.games[g.VisitorScheduleId];
    ++f.games[g.HomeScheduleId];
    ++f.homeGames[g.HomeScheduleId];
    ++f.pairGames[{std::min(g.VisitorScheduleId, g.HomeScheduleId), std::max(g.VisitorScheduleId, g.HomeScheduleId)}];
    if (leagueOf[g.VisitorScheduleId] != leagueOf[g.HomeScheduleId]) ++f.interleagueGames;
    // A series is a run of games with the same home club and visitor. Two such series in a row
    // would be counted as one, and 3 + 3 would then break the limit of four games.
    const bool sameSeries = i > 0 && games[i - 1].HomeScheduleId == g.HomeScheduleId &&
                            games[i - 1].VisitorScheduleId == g.VisitorScheduleId;
    // Game 1 has no predecessor and always opens a series, so back() has an entry whenever it is
    // reached.
    if (sameSeries)
      ++f.seriesLengths.back();
    else
      f.seriesLengths.push_back(1);
  }
  return f;
}

TEST(MakeSchedule, EveryClubPlaysItsSeasonInSeriesOfTwoToFourGames) {
  for (int code = 1; code <= kLeagueSeasonCount; ++code) {
    if (ScheduleCodes(code).front() != code) continue;  // the shared file is made once
    SCOPED_TRACE(code);
    SeededRandom rng(static_cast<uint64_t>(code));
    const auto games = MakeSchedule(code, rng);
    const ScheduleFacts f = Examine(code, games);
    const int length = SeasonLength(code);
    size_t clubs = 0;
    for (int c : ScheduleCodes(code)) clubs += ClubsOf(c).size();
    // Each game fills a place in two clubs' seasons: 8 clubs with 154 games each make 8 * 154 / 2
    // = 616 games.
    EXPECT_EQ(games.size(), clubs * static_cast<size_t>(length) / 2);
    EXPECT_EQ(CountScheduledGames(games), static_cast<int>(games.size()));
    ASSERT_EQ(f.games.size(), clubs);
    for (const auto& [club, n] : f.games) {
      EXPECT_EQ(n, length) << "club " << club;
      // About half of a club's games at home.
      EXPECT_NEAR(f.homeGames.at(club), length / 2, length / 10) << "club " << club;
    }
    for (int n : f.seriesLengths) {
      EXPECT_GE(n, 2);
      EXPECT_LE(n, 4);
    }
    // The shared schedules of 2002 and 2004 alone hold games between the leagues.
    if (ScheduleCodes(code).size() == 2) {
      EXPECT_GT(f.interleagueGames, 0);
    } else {
      EXPECT_EQ(f.interleagueGames, 0);
    }
  }
}

TEST(MakeSchedule, PairsOfOneLeagueMeetAboutEquallyOften) {
  for (int code : {1, 5, 15, 16, 21}) {
    SCOPED_TRACE(code);
    SeededRandom rng(99);
    const ScheduleFacts f = Examine(code, MakeSchedule(code, rng));
    const size_t clubs = ClubsOf(code).size();
    // Every pair must have met at least once: 8 clubs form 8 * 7 / 2 = 28 pairs. Only the clubs of
    // this one code are counted, so the codes above must not be shared schedules.
    ASSERT_EQ(f.pairGames.size(), clubs * (clubs - 1) / 2);
    auto [lo, hi] = std::minmax_element(f.pairGames.begin(), f.pairGames.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LE(hi->second - lo->second, 6);
  }
}

TEST(MakeSchedule, TheSameSeedGivesTheSameSchedule) {
  // A generator moves on with every draw, so the repeat needs a second one with the same seed
  // rather than a reused.
  SeededRandom a(5), b(5), c(6);
  const auto first = MakeSchedule(8, a);
  EXPECT_EQ(first, MakeSchedule(8, b));
  EXPECT_NE(first, MakeSchedule(8, c));
}

}  // namespace
}  // namespace tvr::demo
