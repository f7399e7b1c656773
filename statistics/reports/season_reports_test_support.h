#pragma once
// A 1995 American League season of posted games for the report tests: the
// fourteen clubs of the standings page with zeroed files, games played by
// script (runs by inning for each side) and posted through DERIZOZ's own
// posting, as after each game of an automatic run.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "common/formats/schedule_files.h"
#include "statistics/posting/posting_test_support.h"
#include "statistics/reports/standings.h"

namespace tvr::stats::testing_support {

struct ScriptedGame {
  std::string visitor, home;
  std::vector<int> visitorInnings, homeInnings;  // runs of innings 1, 2, ...
  int month = 4;

  int VisitorRuns() const { return std::accumulate(visitorInnings.begin(), visitorInnings.end(), 0); }
  int HomeRuns() const { return std::accumulate(homeInnings.begin(), homeInnings.end(), 0); }
};

class PostedSeasonFixture : public FinishedGameFixture {
 public:
  static constexpr int kScheduledGames = 40;

  void SetUp() override {
    FinishedGameFixture::SetUp();
    // The two clubs of the hand-over start the season afresh.
    for (const char* team : {"TIGERS", "YANKEES"}) {
      const Roster roster = ReadRoster(PlayerFileName(season(), team, TeamFile::Roster));
      for (const RosterRecord& r : roster.Hitters)
        WriteBattingRecord(PlayerFileName(season(), team, TrimBlanks(r.BatterCode), PlayerFile::Batting), {});
      for (const RosterRecord& r : roster.Pitchers)
        WritePitchingRecord(PlayerFileName(season(), team, TrimBlanks(r.PitcherCode), PlayerFile::Pitching), {});
      WriteTeamRecord(PlayerFileName(season(), team, TeamFile::Team), {});
    }
    // Every other club of the page, with two hitters and a pitcher whose
    // file stems are their own.
    int n = 0;
    for (const StandingsDivision& d : StandingsLayoutOf(kFixtureCode)->divisions)
      for (const char* team : d.teams) {
        if (std::string(team) == "TIGERS" || std::string(team) == "YANKEES") continue;
        const std::string stem = "C" + std::to_string(++n);
        AddClub({team, {{stem + "HA", {}}, {stem + "HB", {}}}, {{stem + "P", {}}}, {}});
      }
    std::vector<ScheduleRecord> games(kScheduledGames, ScheduleRecord{1, 2, 4, 1});
    WriteSchedule(season() / "95al.sch", games);
  }

  // Writes the game's lines into both clubs' files and posts it as game
  // `gameNumber`.
  void Post(int gameNumber, const ScriptedGame& game) {
    std::vector<ScheduleRecord> games = ReadSchedule(season() / "95al.sch");
    games[gameNumber - 1].MonthNumber = static_cast<int16_t>(game.month);
    WriteSchedule(season() / "95al.sch", games);
    AutoSeriesRecord series;
    series.NextGameNumber = static_cast<int16_t>(gameNumber + 1);
    WriteAutoSeries(AutoSeriesFile(season()), kFixtureCode, series);

    state = GameState{};
    state.LeagueSeasonCode = kFixtureCode;
    state.SeasonFolder = "TVR95/";
    state.VisitorTeamName = game.visitor;
    state.HomeTeamName = game.home;
    state.GameMode = 3;
    state.GameOver = 1;
    const bool homeWins = game.HomeRuns() > game.VisitorRuns();
    state.InningValue = homeWins ? 8.5f : 9.0f;
    state.TeamRuns = {static_cast<int16_t>(game.VisitorRuns()), static_cast<int16_t>(game.HomeRuns())};
    for (size_t i = 0; i < game.visitorInnings.size(); ++i)
      state.VisitorLineScore[i + 1] = static_cast<int16_t>(game.visitorInnings[i]);
    for (size_t i = 0; i < game.homeInnings.size(); ++i)
      state.HomeLineScore[i + 1] = static_cast<int16_t>(game.homeInnings[i]);
    // The first hitter of each side scores and drives in every run; the
    // starters go the distance.
    auto side = [&](const std::string& team, int runs, int runsAllowed, float innings, bool visitors) {
      const Roster roster = ReadRoster(PlayerFileName(season(), team, TeamFile::Roster));
      const std::string hitter = TrimBlanks(roster.Hitters.front().BatterCode);
      const std::string pitcher = TrimBlanks(roster.Pitchers.front().PitcherCode);
      ChangeBattingRecord(PlayerFileName(season(), team, hitter, PlayerFile::Batting), [&](BattingRecord& b) {
        b.GameAtBats = 4;
        b.GameSingles = 1;
        b.GameRunsScored = static_cast<int16_t>(runs);
        b.GameRunsBattedIn = static_cast<int16_t>(runs);
      });
      ChangePitchingRecord(PlayerFileName(season(), team, pitcher, PlayerFile::Pitching), [&](PitchingRecord& p) {
        p.GameInningsPitched = innings;
        p.GameRunsAllowed = static_cast<int16_t>(runsAllowed);
        p.GameEarnedRuns = static_cast<int16_t>(runsAllowed);
        p.GameSinglesAllowed = 1;
      });
      (visitors ? state.VisitorPitchersUsed : state.HomePitchersUsed)[1] = pitcher;
      (visitors ? state.VisitorPitchersUsedCount : state.HomePitchersUsedCount) = 1;
      state.GamePlayersUsed[++state.GamePlayersUsedCount] = hitter;
      state.GamePlayersUsed[++state.GamePlayersUsedCount] = pitcher;
    };
    side(game.visitor, game.VisitorRuns(), game.HomeRuns(), homeWins ? 8.0f : 9.0f, true);
    side(game.home, game.HomeRuns(), game.VisitorRuns(), 9.0f, false);
    SaveHandOff();
    StatsProgram p = Program();
    const PostingOutcome outcome = PostFinishedGame(p, Posting());
    ASSERT_EQ(outcome.status, PostingOutcome::Status::Posted) << gameNumber << ": " << outcome.message;
  }

  // A small season: every club of the East and some others, over two months.
  static std::vector<ScriptedGame> DemoGames() {
    return {
        {"TIGERS", "YANKEES", {0, 2, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 3, 0, 0, 0, 1}, 4},
        {"RED SOX", "ORIOLES", {0, 0, 0, 0, 0, 0, 0, 0, 4}, {2, 0, 0, 0, 0, 1, 0, 0, 0}, 4},
        {"BLUE JAYS", "TIGERS", {1, 1, 1, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 3}, 4},
        {"YANKEES", "RED SOX", {0, 0, 0, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 1, 0, 0, 0, 0}, 4},
        {"MARINERS", "ANGELS", {3, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 2}, 4},
        {"ORIOLES", "BLUE JAYS", {0, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 3}, 5},
        {"INDIANS", "TWINS", {2, 2, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 1, 0, 0, 0, 0, 0}, 5},
        {"YANKEES", "TIGERS", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 1}, 5},
        {"RANGERS", "ATHLETICS", {0, 0, 5, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 4, 0, 0}, 5},
        {"WHITE SOX", "ROYALS", {0, 0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 2}, 5},
    };
  }

  void PostDemoGames() {
    int number = 0;
    for (const ScriptedGame& g : DemoGames()) {
      Post(++number, g);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
};

}  // namespace tvr::stats::testing_support
