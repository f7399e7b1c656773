#pragma once
// The main window's strips of season figures: the batting club's place in
// its division with its league ranks, the batter's line of ten games back,
// the Season Stats window's hitter and pitcher lines, and the clubs' season
// averages. Each is computed afresh from the files and the database at
// every call; what cannot be read leaves the strip out (never a stale or
// invented value).

#include <optional>
#include <string>
#include <vector>

#include "common/pages/box_score_model.h"
#include "game/engine/game.h"

namespace tvr {

// `ShowDivisionStandings`: "2nd  45-30  .600  2.5 B#3  P#4" for the batting
// club, or nothing when it is in none of the season's division lists.
std::optional<std::string> ShowDivisionStandings(const Game& g);

// The divisions of a league-season code, each a list of club nicknames.
const std::vector<std::vector<const char*>>& SeasonDivisions(int leagueSeasonCode);

// `SortStandingPercentages`: the percentages in descending order (the
// stable bubble sort of the standings).
std::vector<float> SortStandingPercentages(std::vector<float> percentages);

// `GetTeamRankText`: "  B#3  P#4", "P#4", "  B#3  " or "".
std::string GetTeamRankText(const Game& g, const std::string& team);

// `ShowLastTenGames`: an empty line, "Stats Ten Games Back:" and the line
// of the batter's tenth newest posted game; nothing with fewer than ten.
std::vector<std::string> ShowLastTenGames(const Game& g);

// The Season Stats window's heading and line (columns as the page model
// places them). An empty player or team is the current one of the game.
BoxScorePage ShowHitterSeasonStrip(const Game& g, std::string player, std::string team);
BoxScorePage ShowPitcherSeasonStrip(const Game& g, std::string player, std::string team);

// A club's season earned-run average and batting average from its players'
// files (season fields only); 0 without innings or at-bats.
float GetTeamEra(const Game& g, const std::string& team);
double GetTeamBattingAverage(const Game& g, const std::string& team);

// The ranking label's other view: "BAVG: .263 ERA: 3.87".
std::string TeamAveragesText(const Game& g, const std::string& team);

// `LoadCardLogo`: the club's logo stem with its side suffix ("CUBS_A"; an
// empty stem gives "_A"), or nothing when the club has none (no row, a Null).
std::optional<std::string> LoadCardLogo(const Game& g, const std::string& club, int side);

}  // namespace tvr
