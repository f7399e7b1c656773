#pragma once
// Changing who is on a club's roster: drafting a batter or a pitcher,
// deleting one, and trading a player to another club. The roster keeps its
// layout: batters from record 1, pitchers right after them, the counts in
// record 100, at most 99 players.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/formats/player_files.h"

namespace tvr {

enum class RosterChange {
  Done,
  Nothing,         // an empty code
  NotOnRoster,     // a player who is not on the roster (a delete, a trade)
  AlreadyBatter,   // "Batter is already on the Roster!"
  AlreadyPitcher,  // "Pithcher is already on the Roster!"
  RosterFull,      // 99 players
  StemTaken,       // another player of the season has the same file stem
  NoTargetClub,    // a trade without a club to go to
  UnstorableCode,  // a code with a control character or a path separator
};

// The message a window shows for a change not made; empty for Done.
std::string RosterChangeMessage(RosterChange change, const std::string& otherPlayer = "");

// The code as the window stores it: upper case, at most 20 characters.
std::string RosterCode(const std::string& typed);

// A player of the season, other than `code` itself, whose code has the same
// seven-character file stem (his files would be the new player's), found in
// the rosters of the season folder's clubs.
std::optional<std::string> FindStemClash(const std::filesystem::path& seasonFolder, const std::string& code);

// Each reads and rewrites the roster file of `club` whole. A new player's
// record starts blank but for his code; his ratings come from the Player
// Ratings window and his statuses from the eligibility before a game.
RosterChange DraftBatter(const std::filesystem::path& seasonFolder, const std::string& club, const std::string& typed);
RosterChange DraftPitcher(const std::filesystem::path& seasonFolder, const std::string& club, const std::string& typed);
RosterChange DeleteRosterBatter(const std::filesystem::path& seasonFolder, const std::string& club,
                                const std::string& typed);
RosterChange DeleteRosterPitcher(const std::filesystem::path& seasonFolder, const std::string& club,
                                 const std::string& typed);
// Moves the player's batter record, pitcher record or both, whole, to the
// target club: a batter after the target's position players, a pitcher after
// its pitchers. The target is written before the player leaves his club.
RosterChange TradeRosterPlayer(const std::filesystem::path& seasonFolder, const std::string& club,
                               const std::string& player, const std::string& targetClub);

// Manual rosters: every player of every listed club on the active roster
// (statuses as they are); `progress` is told after each club.
void ActivateAllPlayers(const std::filesystem::path& seasonFolder, const std::vector<std::string>& clubs,
                        const std::function<void(int clubsDone)>& progress = {});

// A text printed at a print column: column n is the n-th character cell of
// the printer's font from the left edge.
struct PrintColumnText {
  int column = 1;
  std::string text;
  bool operator==(const PrintColumnText&) const = default;
};

// Lines printed one under the other from `top` twips down the page, each a
// row of texts at print columns, underlined or not.
struct PrintedLines {
  int top = 0;
  bool underlined = false;
  std::vector<std::vector<PrintColumnText>> lines;
};

// The printed eligibility list of a club, in the printer's own font: the
// title at 50 twips, centred on column 62; the heads at 300, underlined; from
// 500 the position players (the batter records before those of the
// pitchers) and, from 500 again beside them, the pitchers, each with an "X"
// under "Available" or "Not Available" by his ActiveRosterFlag (none for
// another value).
std::vector<PrintedLines> EligibilityListPage(const std::string& team, const Roster& roster);

// "Transfer Stats": copies the club's players' statistics files and its team
// file from the season folder itself into the club folder, overwriting them.
// The players are those of the club's roster file, not of the lists the
// window last showed, which may still be another club's. Returns the message
// to show: "Finished <club> Stats Transfer", or the file that could not be
// copied and why (the files before it stay copied): one "already transferred"
// for every failure would hide a missing or unwritable file.
std::string TransferTeamStats(const std::filesystem::path& seasonFolder, const std::string& club);

}  // namespace tvr
