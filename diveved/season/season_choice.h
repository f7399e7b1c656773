#pragma once
// Which league-season is current: the season list of the main window and the
// choice that names the season in activeDir.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "diveved/season/diveved.h"

namespace tvr {

inline constexpr const char* kSelectSeason = "Select Season";

// "1995 AL" for code 1, ... "1956 AL" for 22; nothing outside 1..22.
std::optional<std::string> SeasonListText(int leagueSeasonCode);
// The code of a list text; nothing for "Select Season" or any other text.
std::optional<int> SeasonCodeOfListText(const std::string& text);

// True when the data root holds an entry (a folder or a file) of that name.
// Names are matched without regard to case, as every name of the data root
// is: "tvr95" finds the folder "TVR95".
bool IsSeasonInstalled(const std::filesystem::path& dataRoot, const std::string& folderEntry);

// The season list: "Select Season", then for every installed year from the
// newest to the oldest its NL entry and then its AL entry.
std::vector<std::string> FillSeasonCombo(const std::filesystem::path& dataRoot);

// Choosing an entry of the list: sets LeagueSeasonCode and SeasonFolder and
// writes activeDir. "Select Season" (or any text that names no season)
// changes nothing and writes nothing. Returns whether a season was chosen.
// Another season than the one held brings its own state (TakeSeasonState).
bool ChooseSeason(Diveved& d, const std::string& listText);

// The state of the season now chosen, as its state file holds it: DIVEVED
// holds the state of the season it shows, so that what it saves never
// carries one season's game into another season's file, nor leaves a game
// left for later in a season to be written over by the state of another.
// A season with no state file holds no game. The actual-lineup choices
// held stay.
void TakeSeasonState(Diveved& d);

}  // namespace tvr
