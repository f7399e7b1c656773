#pragma once
// The all-star teams of a season: "AL All Stars" and "NL All Stars" are team
// folders of the season folder whose rosters are drafted from the clubs'
// players, with copies of the drafted players' cards and statistics.

#include <filesystem>
#include <string>
#include <vector>

namespace tvr {

inline constexpr const char* kAmericanAllStars = "AL All Stars";
inline constexpr const char* kNationalAllStars = "NL All Stars";
// A roster of an all-star team holds at most this many hitter records (every
// drafted pitcher has one too).
inline constexpr int kAllStarRosterSize = 25;

// The all-star team a league-season drafts: its own league's ("NL All Stars"
// for every National League code, 1997 included: drafting 1997's National
// Leaguers into "AL All Stars" would field them as the American League team).
std::string AllStarFolderOf(int leagueSeasonCode);

enum class AllStarDraft {
  Drafted,
  RosterFull,       // "Max Roster size is 25"
  AlreadyHitter,    // "Position Player is already on the Roster!"
  AlreadyPitcher,   // "Pithcher is already on the Roster!"
  NotOnClubRoster,  // the club's roster has no such record
  TooManyPlayers,   // the roster file holds 99 players
};
std::string AllStarDraftMessage(AllStarDraft result);

// The club's position players and pitchers as the draft lists them.
struct ClubDraftLists {
  std::vector<std::string> batters;   // records 1 .. hitters - pitchers
  std::vector<std::string> pitchers;  // the pitcher records
};
ClubDraftLists ShowDraftTeamRoster(const std::filesystem::path& seasonFolder, const std::string& club);

struct AllStarLists {
  int rosterSize = 0;  // the hitter records
  std::vector<std::string> hitters;
  std::vector<std::string> pitchers;
};
AllStarLists ShowAllStarRosterLists(const std::filesystem::path& seasonFolder, int leagueSeasonCode);

// Drafts the club's player with his whole roster record (a pitcher with his
// hitter record too) and copies his files into the all-star folder. Every
// check is made before anything is written, but for a pitcher whose pitcher
// record is on the roster without his hitter record: that one is added back
// (AlreadyPitcher).
AllStarDraft DraftAllStarBatter(const std::filesystem::path& seasonFolder, int leagueSeasonCode,
                                const std::string& club, const std::string& code);
AllStarDraft DraftAllStarPitcher(const std::filesystem::path& seasonFolder, int leagueSeasonCode,
                                 const std::string& club, const std::string& code);

// Takes the player's hitter (or pitcher) record off the all-star roster and
// deletes the copies of that record's files. False when he is not on it.
bool RemoveAllStarBatter(const std::filesystem::path& seasonFolder, int leagueSeasonCode, const std::string& code);
bool RemoveAllStarPitcher(const std::filesystem::path& seasonFolder, int leagueSeasonCode, const std::string& code);

// Every player of the all-star team active and available, as the all-star
// game starts.
void PrepareAllStarRoster(const std::filesystem::path& seasonFolder, const std::string& team);

}  // namespace tvr
