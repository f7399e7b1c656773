#pragma once
// What the panels under the scoreboard show: the lineup column of the side
// at bat and the defense column of the side in the field, the batter and
// pitcher statistics panels with the fatigue light, and the batter's plays
// of this game. No Qt here: the main window shows the texts.
//
// The panels read the players' card and statistics files afresh on every
// call. They only show: no game state, card buffer or current name changes,
// so showing a game never changes how it is played. A file that cannot be
// read leaves its texts empty.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/engine/game.h"

namespace tvr {

// ---- Lineup column (labels lup(0..8) and bavg(0..8)).
struct LineupRow {
  std::string Player;    // lup: position abbreviation, a blank, the name
  std::string Average;   // bavg
  bool AtPlate = false;  // shown green
};
// `ShowLineupPanel`: with `replayAverages` the averages of this replay
// season (files), else the card's printed average.
std::array<LineupRow, 9> LineupPanel(const Game& g, bool replayAverages);

// `ShowLineupHeaders`' header over the defense column: the fielding team and
// " DEFENSE".
std::string DefenseHeader(const GameState& s);

// ---- Defense column (labels lup(9..17) and lbl_defratings(0..8)).
struct DefenseRow {
  std::string Player;   // position abbreviation, a blank, the name (up to eleven letters, as the lineup)
  std::string Ratings;  // FieldingRatingText
};
// `ShowDefensePanel`. A position that no batting slot holds shows its
// abbreviation alone.
std::array<DefenseRow, 9> DefensePanel(Game& g);
// `FieldingRatingText`: a fielder's ratings at a position 1..9 from his card
// against right-handed pitchers, in his team's folder (the side in the field).
std::string FieldingRatingText(Game& g, std::string_view playerName, int16_t position);

// ---- Batter and pitcher statistics panels (labels sb(n)).
struct StatPanels {
  // sb(0), sb(1), sb(2): batter name and position, pitcher name, fatigue.
  std::string BatterName, PitcherName, PitcherFatigue;
  // The middle innings (top of the 4th to bottom of the 6th) change the
  // batter's last three columns.
  bool MiddleInnings = false;
  // sb(6..8): column heads.
  std::array<std::string, 3> Heads;
  // sb(12..16): at-bats, average and the three columns.
  std::string AtBats, Average;
  std::array<std::string, 3> Columns;
  // sb(17), sb(18): earned-run average, won-lost-saves.
  std::string Era, WonLostSaves;
  // sb(23), sb(24), sb(52), sb(25), sb(26): innings, hits, home runs,
  // walks and strikeouts, game and season together.
  std::string SeasonInnings, SeasonHits, SeasonHomeRuns, SeasonWalks, SeasonStrikeouts;
  // sb(44..47): `ShowLeaderRanks`' marks over B/AVG and the three columns.
  std::array<std::string, 4> RankMarks;
  // sb(30), sb(31): the batter's runs batted in and runs of this game.
  std::string GameRunsBattedIn, GameRuns;
  // sb(38), sb(39), sb(54), sb(40), sb(41), sb(42): the pitcher's game.
  std::string GameInnings, GameEarnedRuns, GameRunsAllowed, GameHits, GameWalks, GameStrikeouts;
  // sb(43), sb(48), sb(49), sb(50): the card line.
  std::string CardAtBats, CardAverage, CardHomeRuns, CardRunsBattedIn;
  // The batter's plays of this game as three print lines (or empty).
  std::array<std::string, 3> Plays;
  // shpFatique: &H00BBGGRR&.
  uint32_t FatigueLight = 0;
};
StatPanels BatterPitcherPanels(Game& g);

// `ShowLeaderRanks`: "*n*" over each of the four columns whose league list
// (batting average; home runs or on-base average; runs batted in or slugging
// average; hitting streak or runs scored in the middle innings) ranks
// `batterName` n-th, else empty. The league's half of the season's Leaders
// file is read; a missing or damaged file gives no marks.
std::array<std::string, 4> LeaderRanks(const Game& g, std::string_view batterName, bool middleInnings);

// `ShowFatigueLight`'s colour for an endurance: green above 0, yellow down
// to above -2, red at -2 and below.
uint32_t FatigueLightColour(float endurance);

// The play list of `ShowVisitorBatterPlays` / `ShowHomeBatterPlays`: at most
// `limit` codes of the batting slot's cells on the current ten-inning page,
// the latest innings taken first and printed earliest first, seven columns
// apart: line 1 "INN n", line 2 the code up to and including its first blank
// (the whole code when it has none), line 3 the rest ("GO 6-3" gives "GO "
// and "6-3").
std::array<std::string, 3> BatterPlayLines(const GameState& s, int limit);

// The main window's caption when it becomes active: "Game Date: " and the
// lineup's game date when there is one; else for the first game of the
// season (next game number 1 in the AutoSeries record), an interleague or a
// non-scheduled game: "<year> All Star Game" when "NL" stands in the home
// club's name after its first letter or anywhere in the visitors', else
// "InterLeague Game" or "Non Scheduled Game", else nothing (the caption
// stays); otherwise "Game#: " and the number of this game.
std::optional<std::string> MainWindowCaption(const Game& g);

}  // namespace tvr
