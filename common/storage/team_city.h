#pragma once
// A club's city from the table Teams: the one lookup of every program, for
// line scores and headings, the ballpark card, the announcer's lines and the
// box scores kept in the archive.
//
//   if (auto city = LookUpTeamCity(db, "CUBS", 13)) ...   // "Chicago"
//   TeamCityOrName(db, "NOBODY", 13)                      // "NOBODY"

#include <optional>
#include <string>
#include <string_view>

namespace tvr {

class Database;

// An all-star club ("AL All Stars", "NL ALL STARS"): its name, trimmed and
// in capitals, ends in "STARS".
bool IsAllStarClub(std::string_view teamName);

// The club's `TeamCity` as stored. The name is trimmed; an all-star club
// answers with its own name, without a query; any other club is looked for
// in its league-season and then, once, in the other league of the same
// season (the visitors of an interleague game). Nothing when neither league
// lists the club: the caller tells so (TeamNotFoundMessage) or shows the
// club's name. A database that cannot be read throws as its queries do.
std::optional<std::string> LookUpTeamCity(Database& db, std::string_view teamName, int leagueSeasonCode);

// What a page shows for a club: its city, trimmed, or its own trimmed name
// when the club has no city on record or neither league lists it.
std::string TeamCityOrName(Database& db, std::string_view teamName, int leagueSeasonCode);

// "The club "TWINS" is in neither league of the 2004 season in the table Teams."
std::string TeamNotFoundMessage(std::string_view teamName, int leagueSeasonCode);

}  // namespace tvr
