/*
 * Drafts club players into a season's all-star team and takes them off again, keeping the roster
 * file and the copied player files in step. No state is held between calls: each one reads the
 * roster from disk, and those that change it write it back whole. Drafting copies the files before
 * it writes the roster, and removing writes the roster before it deletes the files, so a stop
 * midway leaves spare files rather than a record without them. A drafted pitcher has a record in
 * both lists, which is why the size limit counts hitter records alone.
 */
#include "diveved/teams/all_star_draft.h"

#include <algorithm>

#include "common/formats/card_files.h"
#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

// The folder has to exist beforehand, since nothing here creates it; the roster file itself may
// still be absent.
fs::path AllStarRosterFile(const fs::path& seasonFolder, const std::string& team) {
  const fs::path folder = TeamFolder(seasonFolder, team);
  if (!fs::is_directory(folder)) throw DataFileError(folder, "the all-star team's folder is missing");
  return PlayerFileName(seasonFolder, team, TeamFile::Roster);
}

// No roster file yet means an empty team, so the first draft needs no special case and its write
// creates the file.
Roster ReadOrEmpty(const fs::path& file) { return fs::exists(file) ? ReadRoster(file) : Roster{}; }

// Only the record's side is trimmed here, so callers pass a code that is already trimmed. The
// member pointer selects which code of the record is compared.
bool Holds(const std::vector<RosterRecord>& records, const std::string& code, std::string RosterRecord::*field) {
  return std::any_of(records.begin(), records.end(),
                     [&](const RosterRecord& r) { return TrimBlanks(r.*field) == code; });
}

// The player's files of one kind, in the club folder and in the all-star folder.
std::vector<std::pair<fs::path, fs::path>> PlayerFiles(const fs::path& seasonFolder, const std::string& club,
                                                       const std::string& allStars, const std::string& code,
                                                       bool pitcher) {
  // Three files for each kind of record: a card against each pitching or batting hand, and the
  // statistics.
  std::vector<fs::path> from;
  for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
    from.push_back(pitcher ? PitcherCardPath(seasonFolder, club, hand, code)
                           : HitterCardPath(seasonFolder, club, hand, code));
  from.push_back(PlayerFileName(seasonFolder, club, code, pitcher ? PlayerFile::Pitching : PlayerFile::Batting));
  std::vector<std::pair<fs::path, fs::path>> files;
  // The copy keeps its file name, so removal can work out the same paths without knowing the club
  // the player came from.
  for (const fs::path& f : from) files.emplace_back(f, TeamFolder(seasonFolder, allStars) / f.filename());
  return files;
}

void CopyFiles(const std::vector<std::pair<fs::path, fs::path>>& files) {
  for (const auto& [from, to] : files) {
    if (!fs::exists(from)) throw DataFileError(from, "the drafted player's file is missing");
    // Replaced whole, never written through a link standing in the all-star folder.
    WriteFileAtomically(to, ReadWholeFile(from));
  }
}

// Only the second path of each pair is deleted; the club's own files are never touched through the
// first.
void DeleteFiles(const std::vector<std::pair<fs::path, fs::path>>& files) {
  for (const auto& [from, to] : files) RemoveFile(to);
}

// The checks run from the all-star roster to the club's, and the first that fails decides the
// answer. A pitcher passes through the hitter checks too, so one whose hitter record is present
// gets AlreadyHitter, whatever the pitcher list holds.
AllStarDraft Draft(const fs::path& seasonFolder, int leagueSeasonCode, const std::string& club,
                   const std::string& player, bool pitcher) {
  const std::string code = TrimBlanks(player);
  const std::string allStars = AllStarFolderOf(leagueSeasonCode);
  const fs::path file = AllStarRosterFile(seasonFolder, allStars);
  Roster roster = ReadOrEmpty(file);
  if (static_cast<int>(roster.Hitters.size()) >= kAllStarRosterSize) return AllStarDraft::RosterFull;
  if (Holds(roster.Hitters, code, &RosterRecord::BatterCode)) return AllStarDraft::AlreadyHitter;
  // A pitcher still on the roster whose hitter record was removed gets that
  // record back, and is then told he is there already.
  const bool pitcherThere = pitcher && Holds(roster.Pitchers, code, &RosterRecord::PitcherCode);
  const bool addPitcher = pitcher && !pitcherThere;
  // Both lists count towards 99. With 98 records in all, a batter still fits (99), while a new
  // pitcher, who adds two, is refused (100).
  if (roster.Hitters.size() + roster.Pitchers.size() + (addPitcher ? 2 : 1) > 99) return AllStarDraft::TooManyPlayers;

  const Roster clubRoster = ReadRoster(PlayerFileName(seasonFolder, TrimBlanks(club), TeamFile::Roster));
  const auto find = [&](const std::vector<RosterRecord>& records, std::string RosterRecord::*field) {
    return std::find_if(records.begin(), records.end(),
                        [&](const RosterRecord& r) { return TrimBlanks(r.*field) == code; });
  };
  const auto hitter = find(clubRoster.Hitters, &RosterRecord::BatterCode);
  // Required of pitchers as well, because their hitter record is drafted along with the pitcher
  // record.
  if (hitter == clubRoster.Hitters.end()) return AllStarDraft::NotOnClubRoster;
  const auto pitching = find(clubRoster.Pitchers, &RosterRecord::PitcherCode);
  // This check makes it valid to dereference the pitcher record below, which happens only when
  // addPitcher is set.
  if (addPitcher && pitching == clubRoster.Pitchers.end()) return AllStarDraft::NotOnClubRoster;

  // The copies first: a missing file leaves the roster as it was.
  CopyFiles(PlayerFiles(seasonFolder, TrimBlanks(club), allStars, code, false));
  if (addPitcher) CopyFiles(PlayerFiles(seasonFolder, TrimBlanks(club), allStars, code, true));
  roster.Hitters.push_back(*hitter);
  if (addPitcher) roster.Pitchers.push_back(*pitching);
  WriteRoster(file, roster);
  // AlreadyPitcher is returned after a write: the hitter record and its files have just been
  // restored.
  return pitcherThere ? AllStarDraft::AlreadyPitcher : AllStarDraft::Drafted;
}

// Takes off one kind of record only. A pitcher removed from the pitcher list keeps his hitter
// record and its files, and still counts towards the 25, until he is removed as a batter too.
bool Remove(const fs::path& seasonFolder, int leagueSeasonCode, const std::string& player, bool pitcher) {
  const std::string code = TrimBlanks(player);
  // A blank code would otherwise match a record whose code is blank.
  if (code.empty()) return false;
  const std::string allStars = AllStarFolderOf(leagueSeasonCode);
  const fs::path file = AllStarRosterFile(seasonFolder, allStars);
  Roster roster = ReadOrEmpty(file);
  auto& list = pitcher ? roster.Pitchers : roster.Hitters;
  const auto field = pitcher ? &RosterRecord::PitcherCode : &RosterRecord::BatterCode;
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const RosterRecord& r) { return TrimBlanks(r.*field) == code; });
  if (found == list.end()) return false;
  list.erase(found);
  WriteRoster(file, roster);
  // The all-star team stands in for the club, as only the target paths matter here.
  DeleteFiles(PlayerFiles(seasonFolder, allStars, allStars, code, pitcher));
  return true;
}

}  // namespace

// An unknown code gives the empty text; any league other than the National gives the American
// team.
std::string AllStarFolderOf(int leagueSeasonCode) {
  const auto season = FindLeagueSeason(leagueSeasonCode);
  if (!season) return "";
  return season->league == League::National ? kNationalAllStars : kAmericanAllStars;
}

std::string AllStarDraftMessage(AllStarDraft result) {
  switch (result) {
    case AllStarDraft::RosterFull:
      return "Max Roster size is 25";
    case AllStarDraft::AlreadyHitter:
      return "Position Player is already on the Roster!";
    case AllStarDraft::AlreadyPitcher:
      return "Pithcher is already on the Roster!";
    case AllStarDraft::NotOnClubRoster:
      return "The player is not on his club's roster.";
    case AllStarDraft::TooManyPlayers:
      return "The roster already holds 99 players.";
    // Drafted ends here: success has no message.
    default:
      return "";
  }
}

ClubDraftLists ShowDraftTeamRoster(const fs::path& seasonFolder, const std::string& club) {
  const Roster roster = ReadRoster(PlayerFileName(seasonFolder, TrimBlanks(club), TeamFile::Roster));
  ClubDraftLists lists;
  if (roster.Hitters.empty()) return lists;  // no hitter records: nobody listed, pitchers neither
  // Counts on the pitchers' hitter records standing last in the list: 25 hitters and 10 pitchers
  // list the first 15 as batters. The min keeps the unsigned subtraction from wrapping when
  // pitchers outnumber hitters, giving 0.
  const size_t positionPlayers = roster.Hitters.size() - std::min(roster.Hitters.size(), roster.Pitchers.size());
  for (size_t i = 0; i < positionPlayers; ++i) lists.batters.push_back(roster.Hitters[i].BatterCode);
  for (const RosterRecord& r : roster.Pitchers) lists.pitchers.push_back(r.PitcherCode);
  return lists;
}

// The size is the figure the draft limit is held against, so pitchers are not added to it.
AllStarLists ShowAllStarRosterLists(const fs::path& seasonFolder, int leagueSeasonCode) {
  const Roster roster = ReadOrEmpty(AllStarRosterFile(seasonFolder, AllStarFolderOf(leagueSeasonCode)));
  AllStarLists lists;
  lists.rosterSize = static_cast<int>(roster.Hitters.size());
  for (const RosterRecord& r : roster.Hitters) lists.hitters.push_back(r.BatterCode);
  for (const RosterRecord& r : roster.Pitchers) lists.pitchers.push_back(r.PitcherCode);
  return lists;
}

// Here code is the league-season and player is the player's own code, whereas the header gives the
// name code to the latter.
AllStarDraft DraftAllStarBatter(const fs::path& seasonFolder, int code, const std::string& club,
                                const std::string& player) {
  return Draft(seasonFolder, code, club, player, false);
}

AllStarDraft DraftAllStarPitcher(const fs::path& seasonFolder, int code, const std::string& club,
                                 const std::string& player) {
  return Draft(seasonFolder, code, club, player, true);
}

bool RemoveAllStarBatter(const fs::path& seasonFolder, int code, const std::string& player) {
  return Remove(seasonFolder, code, player, false);
}

bool RemoveAllStarPitcher(const fs::path& seasonFolder, int code, const std::string& player) {
  return Remove(seasonFolder, code, player, true);
}

// Takes the team's folder name, not a league-season code. A pitcher is set in both loops, once for
// each of his records.
void PrepareAllStarRoster(const fs::path& seasonFolder, const std::string& team) {
  const fs::path file = AllStarRosterFile(seasonFolder, team);
  Roster roster = ReadOrEmpty(file);
  for (RosterRecord& r : roster.Hitters) {
    r.ActiveRosterFlag = 1;
    r.BatterStatus = 0;
  }
  for (RosterRecord& r : roster.Pitchers) {
    r.ActiveRosterFlag = 1;
    // The available value differs by list: 1 for a pitcher's status, 0 for a batter's.
    r.PitcherStatus = 1;
  }
  WriteRoster(file, roster);
}

}  // namespace tvr
