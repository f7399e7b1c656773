// game-summary: prints the line score and the final score of the game in the
// current season's game-state file (the data root is TVR_HOME, or the first
// argument). With "--next-game CODE" it prints instead the next game of
// league-season CODE's schedule, as its automatic-series record holds it;
// with "--last-game CODE" the last game of CODE's schedule; with "--run CODE
// FIRST LAST" the posted games FIRST..LAST of CODE from the game log and the
// league's won-lost table from the clubs' team files.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/data_root.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/posting.h"

namespace {

// True when `game` of league-season `code` is the game at hand of an
// automatic run that was stopped before the game was posted (readied and
// never played, or played and never posted): it is still to come.
bool IsRunGameUnfinished(const std::filesystem::path& dataRoot, int code, int game) {
  if (game < 1) return false;
  tvr::GameState state;
  tvr::HandOverExtras extras;
  try {
    tvr::LoadDivevedState(state, extras, dataRoot);
  } catch (const std::exception&) {
    return false;  // no state to go on
  }
  if (state.LeagueSeasonCode != code || state.GameMode < 3 || state.GameMode > 5 || state.ResumeMarker == 100 ||
      state.AllStarGameFlag || state.NonScheduledGameFlag || state.InterleagueFlag)
    return false;
  const std::filesystem::path file = dataRoot / "TVR.db";
  if (!std::filesystem::exists(file)) return true;
  tvr::Database db(file);
  for (const int partner : tvr::ScheduleCodes(code))
    if (tvr::IsGamePosted(db, static_cast<int16_t>(partner), game)) return false;
  return true;
}

int PrintNextGame(const std::filesystem::path& dataRoot, const char* codeText, bool lastOfSchedule) {
  const int code = std::atoi(codeText);
  const auto season = tvr::FindLeagueSeason(code);
  if (!season) {
    std::fprintf(stderr, "game-summary: there is no league-season %s\n", codeText);
    return 1;
  }
  try {
    const std::filesystem::path folder = tvr::ResolveCaseInsensitive(dataRoot, tvr::SeasonFolderName(*season));
    if (lastOfSchedule) {
      const auto schedule = tvr::ScheduleFile(folder, code);
      if (!schedule) throw std::runtime_error("league-season " + std::to_string(code) + " has no schedule");
      const std::vector<tvr::ScheduleRecord> games = tvr::ReadSchedule(*schedule);
      size_t last = games.size();
      while (last > 0 && !games[last - 1].HasGame()) --last;
      std::printf("%zu\n", last);
      return 0;
    }
    const std::filesystem::path file = tvr::AutoSeriesFile(folder);
    int next = std::filesystem::exists(file) ? tvr::ReadAutoSeries(file, code).NextGameNumber : 0;
    if (IsRunGameUnfinished(dataRoot, code, next - 1)) --next;
    std::printf("%d\n", std::max(next, 1));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "game-summary: %s\n", e.what());
    return 1;
  }
  return 0;
}

int PrintRun(const std::filesystem::path& dataRoot, int code, int first, int last) {
  const auto season = tvr::FindLeagueSeason(code);
  if (!season) {
    std::fprintf(stderr, "game-summary: there is no league-season %d\n", code);
    return 1;
  }
  try {
    tvr::Database db(tvr::ResolveCaseInsensitive(dataRoot, "TVR.db"));
    for (const tvr::DbRow& row :
         db.Query("SELECT * FROM QPLog WHERE seasonLeague = ? AND Game BETWEEN ? AND ? ORDER BY Game",
                  {int64_t{code}, int64_t{first}, int64_t{last}}, "QPLog")) {
      std::string line = "Game " + row.Text("Game") + ": " + tvr::TrimBlanks(row.Text("VisitorTeam")) + " " +
                         row.Text("VisitorScore") + ", " + tvr::TrimBlanks(row.Text("HomeTeam")) + " " +
                         row.Text("HomeScore");
      for (const char* pitcher : {"winningPitcher", "losingPitcher", "savePitcher"})
        if (const std::string p = tvr::TrimBlanks(row.OptionalText(pitcher).value_or("")); !p.empty()) line += "  " + p;
      std::printf("%s\n", line.c_str());
    }
    // The league's clubs by winning percentage.
    const std::filesystem::path folder = tvr::ResolveCaseInsensitive(dataRoot, tvr::SeasonFolderName(*season));
    struct Club {
      std::string name;
      int wins, losses;
    };
    std::vector<Club> clubs;
    for (const tvr::DbRow& row :
         db.Query("SELECT Team FROM Teams WHERE LeagueID = ? ORDER BY rowid", {int64_t{code}}, "Teams")) {
      const std::string team = tvr::TrimBlanks(row.Text("Team"));
      if (team.size() >= 5 && team.substr(team.size() - 5) == "Stars") continue;
      const tvr::TeamRecord record = tvr::ReadTeamRecord(tvr::PlayerFileName(folder, team, tvr::TeamFile::Team));
      clubs.push_back({team, record.Wins, record.Losses});
    }
    const auto pct = [](const Club& c) { return c.wins + c.losses ? double(c.wins) / (c.wins + c.losses) : 0.0; };
    std::stable_sort(clubs.begin(), clubs.end(), [&](const Club& a, const Club& b) {
      return pct(a) != pct(b) ? pct(a) > pct(b) : a.wins > b.wins;
    });
    std::printf("\n%-14s %4s %4s\n", "", "W", "L");
    for (const Club& c : clubs) std::printf("%-14s %4d %4d\n", c.name.c_str(), c.wins, c.losses);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "game-summary: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::string(argv[2]) == "--run")
    return PrintRun(argv[1], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
  const bool last = argc > 2 && std::string(argv[argc - 2]) == "--last-game";
  const bool next = last || (argc > 2 && std::string(argv[argc - 2]) == "--next-game");
  const int plain = next ? argc - 2 : argc;
  const std::filesystem::path dataRoot = plain > 1 ? std::filesystem::path(argv[1]) : tvr::DataRoot();
  if (next) return PrintNextGame(dataRoot, argv[argc - 1], last);
  tvr::GameState s;
  try {
    tvr::LoadGameState(s, dataRoot);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "game-summary: %s\n", e.what());
    return 1;
  }
  // Innings begun, from InningValue (0 top of the 1st, +0.5 a half-inning);
  // a finished game whose last half-inning closed stands at the next whole value.
  const int begun = s.GameOver == 1 ? static_cast<int>(std::ceil(s.InningValue)) : static_cast<int>(s.InningValue) + 1;
  int innings = std::max(9, begun);
  innings = std::min(innings, 30);
  const std::string visitor = tvr::TrimBlanks(s.VisitorTeamName);
  const std::string home = tvr::TrimBlanks(s.HomeTeamName);
  std::printf("%-14s", "");
  for (int i = 1; i <= innings; ++i) std::printf("%3d", i);
  std::printf("   R  H  E\n");
  auto row = [&](const std::string& name, const auto& line, int runs, int hits, int errors) {
    std::printf("%-14s", name.c_str());
    for (int i = 1; i <= innings; ++i) std::printf("%3d", line[i]);
    std::printf("  %2d %2d %2d\n", runs, hits, errors);
  };
  row(visitor, s.VisitorLineScore, s.TeamRuns[0], s.VisitorHits, s.VisitorErrors);
  row(home, s.HomeLineScore, s.TeamRuns[1], s.HomeHits, s.HomeErrors);
  if (s.GameOver == 1) {
    const bool homeWins = s.TeamRuns[1] > s.TeamRuns[0];
    std::printf("Final: %s %d, %s %d\n", (homeWins ? home : visitor).c_str(), s.TeamRuns[homeWins ? 1 : 0],
                (homeWins ? visitor : home).c_str(), s.TeamRuns[homeWins ? 0 : 1]);
  } else {
    std::printf("The game is not over.\n");
  }
  return 0;
}
