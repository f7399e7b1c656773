#pragma once
// What the schedule windows show: the next game and the five after it with
// the series' starting-pitcher match-ups, the Set Game# move, and one club's
// whole season as a grid. The windows draw these models.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "diveved/season/diveved.h"

namespace tvr {

// "95 AL" .. "56 AL"; both leagues of 2002 and 2004 show "02 NL_AL" and "04 NL_AL".
std::string ScheduleCaption(int leagueSeasonCode);

struct ScheduleWindowModel {
  std::string caption;
  std::string nextGame;                 // the top line, or "Season Completed"
  std::array<std::string, 5> nextFive;  // "Next 5 Games"
  std::string matchUps;                 // the series' starting pitchers, CR LF lines
  bool canPlay = true;                  // "Play - Pre Set Season Game"
};

inline constexpr const char* kSeasonCompleted = "Season Completed";

// Builds the schedule window, and again after Set Game#: the season's next
// game (a record never written starts at game 1), the following five, the
// match-ups of the series that starts with the next game (the games right
// after it at the same home club, seven at most) and ScheduledStarters for
// GAME. Games posted already are passed over. When the season is completed
// the five lines and the match-ups keep what they held. Leaves the next game
// in the buffers for the Play Game window.
void LoadScheduleWindow(Diveved& d, ScheduleWindowModel& model);

// Set Game#: `typedNumber` (its leading digits; empty is 0) becomes the
// season's next game (for 2002 and 2004 both leagues'). 0 stores nothing and
// returns false, the window staying open; a number that is no 16-bit game
// number is refused the same way. Fills the model's caption, the next game
// and the first three of the five lines as the window shows them at once.
bool SetNextGameNumber(Diveved& d, const std::string& typedNumber, ScheduleWindowModel& model);

// Why SetNextGameNumber stores nothing for `typedNumber`, for the person
// (the Auto Play window's refusals too); empty for a number it stores.
inline constexpr const char* kEnterAGameNumber = "Please enter a game number.";
inline constexpr const char* kEnterAGameNumberUpTo32767 = "Please enter a game number up to 32767.";
std::string SetGameNumberRefusal(const std::string& typedNumber);

// The short city of a club for the season grid ("Tor", "KC" for the
// Athletics of 1956 to 1964, ...); empty for a club it does not know.
std::string GetTeamAbbreviation(const std::string& club, int leagueSeasonCode);

// The clubs the Season Schedule window lists after "< Select Team >".
std::vector<std::string> FillScheduleTeamList(Diveved& d);

struct SeasonGridCell {
  std::string text;  // game number, CR LF, the opponent's abbreviation
  enum class Colour { Home, Away, Completed } colour = Colour::Home;
};

// The game numbers the season grid reads at most (its progress bar's end).
inline constexpr int kSeasonGridGames = 4212;

// One club's season in schedule order, ten cells a row of the grid.
// `progress` is told each game number before it is read, up to the first
// that holds no game.
std::vector<SeasonGridCell> ShowTeamSeasonSchedule(Diveved& d, const std::string& club,
                                                   const std::function<void(int game)>& progress = {});

}  // namespace tvr
