/*
 * Drafts, deletes and trades follow one pattern: check the typed code, read whole rosters into
 * memory, change the hitter or pitcher list, and write whole rosters back. Refusals return before
 * the first write. A draft and a delete each have one shared routine, told by a flag which list
 * and which code member to use. The printed list is computed from a roster in memory alone, while
 * the stats transfer uses the roster's codes to name the files it copies.
 */
#include "diveved/teams/roster_operations.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "common/formats/number_format.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

// The limit counts records, not people: a pitcher who also has a batter record takes two of the 99
// places.
constexpr size_t kMostPlayers = 99;

size_t Players(const Roster& r) { return r.Hitters.size() + r.Pitchers.size(); }

// A roster file that is not there yet is an empty roster.
Roster ReadOrEmpty(const fs::path& file) { return fs::exists(file) ? ReadRoster(file) : Roster{}; }

fs::path RosterFile(const fs::path& seasonFolder, const std::string& club) {
  return PlayerFileName(seasonFolder, TrimBlanks(club), TeamFile::Roster);
}

// Trims the stored code but compares `code` as given, so a caller's trailing blank prevents a
// match. `field` is a pointer to the code member to look in. The iterator points into `records`
// and must be used before that vector changes.
template <class Code>
std::vector<RosterRecord>::iterator FindCode(std::vector<RosterRecord>& records, const std::string& code, Code field) {
  return std::find_if(records.begin(), records.end(),
                      [&](const RosterRecord& r) { return TrimBlanks(r.*field) == code; });
}

// The order of the checks decides which refusal is reported: a code already in this list comes
// before a full roster, and that before a stem clash. The other list is not searched, so one
// player can be drafted both as batter and as pitcher.
RosterChange Draft(const fs::path& seasonFolder, const std::string& club, const std::string& typed, bool batter) {
  const std::string code = RosterCode(typed);
  if (TrimBlanks(code).empty()) return RosterChange::Nothing;
  // No program could read the roster, or name the player's files, again.
  if (!IsStorableRosterCode(code)) return RosterChange::UnstorableCode;
  const fs::path file = RosterFile(seasonFolder, club);
  Roster roster = ReadOrEmpty(file);
  auto& list = batter ? roster.Hitters : roster.Pitchers;
  const auto field = batter ? &RosterRecord::BatterCode : &RosterRecord::PitcherCode;
  if (FindCode(list, code, field) != list.end())
    return batter ? RosterChange::AlreadyBatter : RosterChange::AlreadyPitcher;
  if (Players(roster) >= kMostPlayers) return RosterChange::RosterFull;
  // This reads the rosters of the whole season, so it comes after the checks that need just this
  // club's file. An equal code does not count as a clash, which lets a player have a second
  // record.
  if (FindStemClash(seasonFolder, code)) return RosterChange::StemTaken;
  RosterRecord record;
  record.*field = code;
  list.push_back(record);
  WriteRoster(file, roster);
  return RosterChange::Done;
}

// Touches one list only: deleting a pitcher leaves a batter record with the same code where it is.
// The roster is written whole afterwards, so the records behind the gap move up and the counts
// follow.
RosterChange Delete(const fs::path& seasonFolder, const std::string& club, const std::string& typed, bool batter) {
  const std::string code = RosterCode(typed);
  if (TrimBlanks(code).empty()) return RosterChange::Nothing;
  const fs::path file = RosterFile(seasonFolder, club);
  Roster roster = ReadOrEmpty(file);
  auto& list = batter ? roster.Hitters : roster.Pitchers;
  const auto found = FindCode(list, code, batter ? &RosterRecord::BatterCode : &RosterRecord::PitcherCode);
  if (found == list.end()) return RosterChange::NotOnRoster;
  list.erase(found);
  WriteRoster(file, roster);
  return RosterChange::Done;
}

}  // namespace

// `otherPlayer` matters for StemTaken alone: with "JOSMITH" the text ends in ": JOSMITH.", without
// a name in a full stop. Done falls to the default and gives an empty text.
std::string RosterChangeMessage(RosterChange change, const std::string& otherPlayer) {
  switch (change) {
    case RosterChange::Nothing:
      return "Please type or select a player.";
    case RosterChange::NotOnRoster:
      return "Player is not on the Roster!";
    case RosterChange::AlreadyBatter:
      return "Batter is already on the Roster!";
    case RosterChange::AlreadyPitcher:
      return "Pithcher is already on the Roster!";
    case RosterChange::RosterFull:
      return "The roster already holds 99 players.";
    case RosterChange::StemTaken:
      return "Another player of the season has files of the same name" +
             (otherPlayer.empty() ? std::string(".") : ": " + otherPlayer + ".");
    case RosterChange::NoTargetClub:
      return "Please select the team to trade the player to.";
    case RosterChange::UnstorableCode:
      return "A player code may not hold a control character or a path separator (/ or \\); the roster is "
             "unchanged.";
    default:
      return "";
  }
}

// Blanks are kept and count towards the 20 characters. The cast to unsigned char is needed because
// toupper is undefined for negative values, which a plain char may hold.
std::string RosterCode(const std::string& typed) {
  std::string code = typed.substr(0, std::min<size_t>(typed.size(), 20));
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return code;
}

// Looks through the .ROS files one folder below the season folder and returns the first clashing
// code it meets. Directory order is unspecified, so with several clashes any of them may be the
// one returned.
std::optional<std::string> FindStemClash(const fs::path& seasonFolder, const std::string& code) {
  const std::string name = TrimBlanks(code);
  const std::string stem = FileStem(name);
  // With an error code the iterator's constructor does not throw: a folder that cannot be opened
  // gives an empty loop, and so no clash from there.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(seasonFolder, ec)) {
    if (!entry.is_directory()) continue;
    for (const auto& file : fs::directory_iterator(entry.path(), ec)) {
      std::string ext = file.path().extension().string();
      // The extension is compared in upper case, so "mets.ros" is found on a case-sensitive file
      // system too.
      for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (ext != ".ROS") continue;
      Roster roster;
      try {
        roster = ReadRoster(file.path());
      } catch (const DataFileError&) {
        continue;  // a damaged roster is reported where it is used
      }
      // Either list's records may carry a batter code, a pitcher code or both, so both are tried.
      // Blank codes are skipped, since they name nobody.
      for (const auto* list : {&roster.Hitters, &roster.Pitchers})
        for (const RosterRecord& r : *list)
          for (const std::string& other : {TrimBlanks(r.BatterCode), TrimBlanks(r.PitcherCode)})
            if (!other.empty() && other != name && FileStem(other) == stem) return other;
    }
  }
  return std::nullopt;
}

RosterChange DraftBatter(const fs::path& seasonFolder, const std::string& club, const std::string& typed) {
  return Draft(seasonFolder, club, typed, true);
}

RosterChange DraftPitcher(const fs::path& seasonFolder, const std::string& club, const std::string& typed) {
  return Draft(seasonFolder, club, typed, false);
}

RosterChange DeleteRosterBatter(const fs::path& seasonFolder, const std::string& club, const std::string& typed) {
  return Delete(seasonFolder, club, typed, true);
}

RosterChange DeleteRosterPitcher(const fs::path& seasonFolder, const std::string& club, const std::string& typed) {
  return Delete(seasonFolder, club, typed, false);
}

// `player` is trimmed but not upper-cased, so it must be given in the case the roster stores. The
// target club's name is put in upper case first.
RosterChange TradeRosterPlayer(const fs::path& seasonFolder, const std::string& club, const std::string& player,
                               const std::string& targetClub) {
  const std::string code = TrimBlanks(player);
  if (code.empty()) return RosterChange::Nothing;
  const std::string target = TrimBlanks(RosterCode(targetClub));
  // No club chosen, or the player's own: both rosters would be one file, and
  // writing the second copy would undo the first.
  if (target.empty() || target == TrimBlanks(club)) return RosterChange::NoTargetClub;
  const fs::path fromFile = RosterFile(seasonFolder, club);
  const fs::path toFile = RosterFile(seasonFolder, target);
  Roster from = ReadOrEmpty(fromFile);
  Roster to = ReadOrEmpty(toFile);
  // The code may be in one list or in both, and whatever is found moves together. The iterators
  // point into `from`, so the records are copied to the target before anything is erased.
  const auto batter = FindCode(from.Hitters, code, &RosterRecord::BatterCode);
  const auto pitcher = FindCode(from.Pitchers, code, &RosterRecord::PitcherCode);
  const bool moveBatter = batter != from.Hitters.end();
  const bool movePitcher = pitcher != from.Pitchers.end();
  if (!moveBatter && !movePitcher) return RosterChange::NotOnRoster;
  // A player with two records needs two places: a target holding 98 gives 98 + 2 = 100 and refuses
  // him whole, rather than taking half of him.
  if (Players(to) + (moveBatter ? 1 : 0) + (movePitcher ? 1 : 0) > kMostPlayers) return RosterChange::RosterFull;
  if (moveBatter) {
    // After the position players, ahead of the batter records of the pitchers.
    const size_t positionPlayers = to.Hitters.size() - std::min(to.Hitters.size(), to.Pitchers.size());
    // The split takes one batter record per pitcher at the list's end: 2 hitters and 1 pitcher
    // give index 1. It must be worked out before the pitcher is added below, which would shift it
    // by one. The min keeps the unsigned subtraction from wrapping when pitchers outnumber
    // hitters.
    to.Hitters.insert(to.Hitters.begin() + static_cast<std::ptrdiff_t>(positionPlayers), *batter);
  }
  if (movePitcher) to.Pitchers.push_back(*pitcher);
  if (movePitcher) from.Pitchers.erase(pitcher);
  if (moveBatter) from.Hitters.erase(FindCode(from.Hitters, code, &RosterRecord::BatterCode));
  // The player reaches his new club before he leaves the old one: a failure
  // between the two writes leaves him on both rosters, never on none.
  WriteRoster(toFile, to);
  WriteRoster(fromFile, from);
  return RosterChange::Done;
}

// Returns four blocks in a fixed order: title, heads, hitters, pitchers. The last two are separate
// blocks because each starts again at the same height.
std::vector<PrintedLines> EligibilityListPage(const std::string& team, const Roster& roster) {
  const std::string title = "**** " + TrimBlanks(team) + " Eligibility List ****";
  // For METS the title has 31 characters: 15.5 rounds to the even 16, so it starts at column 62 -
  // 16 = 46.
  const int titleColumn = static_cast<int>(62 - RoundHalfEven(static_cast<double>(title.size()) / 2.0));
  PrintedLines heads{.top = 300, .underlined = true};
  heads.lines.push_back({{2, "Hitters"},
                         {32, "Available"},
                         {45, "Not Available"},
                         {62, "Pitchers"},
                         {92, "Available"},
                         {105, "Not Available"}});
  // A player's code at `columns[0]`, then his mark under "Available" (flag
  // 1, `columns[1]`) or "Not Available" (flag 0, `columns[2]`).
  const auto player = [](const std::array<int, 3>& columns, const std::string& code, int flag) {
    std::vector<PrintColumnText> line{{columns[0], code}};
    if (flag == 1 || flag == 0) line.push_back({flag == 1 ? columns[1] : columns[2], "X"});
    return line;
  };
  PrintedLines hitters{.top = 500};
  // The batter records at the end, one per pitcher, are left out, as those players appear in the
  // pitchers' block. With more pitchers than hitters the result is 0.
  const size_t positionPlayers = roster.Hitters.size() - std::min(roster.Hitters.size(), roster.Pitchers.size());
  for (size_t row = 0; row < positionPlayers; ++row)
    hitters.lines.push_back(player({2, 37, 51}, roster.Hitters[row].BatterCode, roster.Hitters[row].ActiveRosterFlag));
  // From the same first line, beside the hitters.
  PrintedLines pitchers{.top = 500};
  for (const RosterRecord& r : roster.Pitchers)
    pitchers.lines.push_back(player({62, 97, 111}, r.PitcherCode, r.ActiveRosterFlag));
  return {PrintedLines{.top = 50, .lines = {{{titleColumn, title}}}}, heads, hitters, pitchers};
}

// All names are gathered first, batters, then pitchers, then the team file, and copied in that
// order. A club without a roster file still has its team file copied. The first failure ends the
// run, so the files after it are not tried.
std::string TransferTeamStats(const fs::path& seasonFolder, const std::string& club) {
  const std::string team = TrimBlanks(club);
  std::vector<std::string> names;
  if (fs::exists(RosterFile(seasonFolder, team))) {
    const Roster roster = ReadRoster(RosterFile(seasonFolder, team));
    for (const RosterRecord& r : roster.Hitters) names.push_back(FileStem(TrimBlanks(r.BatterCode)) + ".bst");
    for (const RosterRecord& r : roster.Pitchers) names.push_back(FileStem(TrimBlanks(r.PitcherCode)) + ".pst");
  }
  names.push_back(FileStem(team) + ".tst");
  const fs::path clubFolder = TeamFolder(seasonFolder, team);
  for (const std::string& name : names) {
    // Names are matched without regard to case on both sides, so a copy replaces an existing file
    // whose name differs only in case.
    const fs::path from = ResolveCaseInsensitive(seasonFolder, name);
    if (!fs::exists(from)) return "Stats not transferred: " + from.string() + " is missing.";
    // Replaced whole, never written through a link standing in the club's folder.
    try {
      WriteFileAtomically(ResolveCaseInsensitive(clubFolder, name), ReadWholeFile(from));
    } catch (const DataFileError& e) {
      return "Stats not transferred: " + std::string(e.what()) + ".";
    }
  }
  return "Finished " + team + " Stats Transfer";
}

// Each club is written before the next is read, so an exception midway leaves the earlier clubs
// already changed.
void ActivateAllPlayers(const fs::path& seasonFolder, const std::vector<std::string>& clubs,
                        const std::function<void(int)>& progress) {
  int done = 0;
  for (const std::string& club : clubs) {
    const fs::path file = RosterFile(seasonFolder, club);
    Roster roster = ReadRoster(file);
    for (auto* list : {&roster.Hitters, &roster.Pitchers})
      for (RosterRecord& r : *list) r.ActiveRosterFlag = 1;
    WriteRoster(file, roster);
    // The count is passed on after the write, running 1, 2, 3. An empty std::function is skipped,
    // since calling it would throw.
    if (progress) progress(++done);
  }
}

}  // namespace tvr
