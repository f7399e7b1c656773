#include "common/season_export.h"

#include <SQLiteCpp/Database.h>

#include <map>
#include <string_view>
#include <system_error>

#include "common/file_io.h"
#include "common/player_files.h"
#include "common/season_catalogue.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

// True for an all-star club: the last five characters, upper-cased, read "STARS".
bool IsAllStarTeam(std::string_view team) {
  if (team.size() < 5) return false;
  return ToUpperAscii(team.substr(team.size() - 5)) == "STARS";
}

constexpr SeasonExport kSeasonExports[] = {
    {1995, 1, 2, 28, "95Stats", "Exporting 95 Stats"},   {1996, 3, 4, 28, "96Stats", "Exporting 96 Stats"},
    {1971, 5, 6, 24, "71Stats", "Exporting 71 Stats"},   {2002, 7, 8, 30, "02Stats", "Exporting 02 Stats"},
    {1964, 9, 10, 24, "64Stats", "Exporting 64 Stats"},  // more slots than clubs: the spare passes copy nothing
    {1969, 11, 12, 24, "69Stats", "Exporting 69 Stats"}, {2004, 13, 14, 30, "04Stats", "Exporting 04 Stats"},
    {1977, 15, 16, 26, "77Stats", "Exporting 77 Stats"}, {1997, 17, 18, 28, "97Stats", "Exporting 97 Stats"},
    {1962, 19, 20, 20, "62Stats", "Exporting 62 Stats"}, {1956, 21, 22, 16, "56Stats", "Exporting 56 Stats"},
};

// One file to copy into the flat season folder.
struct PlannedCopy {
  fs::path source;
  std::string target;  // file name in the season folder
  std::string owner;   // "hitter SMITH of CUBS", for messages
  std::string code;    // the player's code or the club's name, trimmed
  bool allStar = false;
  bool dropped = false;
};

// The copies of one club: hitters' batting files, pitchers' pitching files,
// then the team file. A roster that cannot be read gives no player files.
std::vector<PlannedCopy> PlanTeam(const fs::path& seasonFolder, const std::string& team,
                                  std::vector<std::string>& skipped) {
  std::vector<PlannedCopy> copies;
  const auto add = [&](const std::string& code, const std::string& kind, auto makeSource, const char* extension) {
    const std::string who = kind + " " + TrimBlanks(code) + " of " + TrimBlanks(team);
    if (TrimBlanks(code).empty()) {
      skipped.push_back("a " + kind + " of " + TrimBlanks(team) + " has no code in the roster");
      return;
    }
    try {
      copies.push_back({makeSource(), FileStem(code) + extension, who, TrimBlanks(code), IsAllStarTeam(team)});
    } catch (const std::exception& e) {
      skipped.push_back("the file of " + who + " is not exported: " + e.what());
    }
  };
  try {
    const Roster roster = ReadRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster));
    for (const RosterRecord& r : roster.Hitters)
      add(
          r.BatterCode, "hitter",
          [&] { return PlayerFileName(seasonFolder, team, TrimBlanks(r.BatterCode), PlayerFile::Batting); }, ".bst");
    for (const RosterRecord& r : roster.Pitchers)
      add(
          r.PitcherCode, "pitcher",
          [&] { return PlayerFileName(seasonFolder, team, TrimBlanks(r.PitcherCode), PlayerFile::Pitching); }, ".pst");
  } catch (const std::exception& e) {
    skipped.push_back("no player files of " + TrimBlanks(team) + ": " + e.what());
  }
  add(
      team, "club", [&] { return PlayerFileName(seasonFolder, team, TeamFile::Team); }, ".tst");
  return copies;
}

// Two different files bound for one name would overwrite each other, and
// TVRImport would later copy the survivor into both clubs' folders: that
// refuses the export. An all-star club holds copies of its players' own
// files, made at the draft; the player's own club's file is the one
// exported and the all-star copy is dropped.
std::string FindNameClash(std::vector<PlannedCopy>& copies, const SeasonExport& season,
                          std::vector<std::string>& skipped) {
  std::map<std::string, PlannedCopy*> byName;
  for (PlannedCopy& copy : copies) {
    auto [it, added] = byName.emplace(ToLowerAscii(copy.target), &copy);
    PlannedCopy& first = *it->second;
    if (added || first.source.lexically_normal() == copy.source.lexically_normal()) continue;
    if (first.code == copy.code && first.allStar != copy.allStar) {
      PlannedCopy& draftCopy = first.allStar ? first : copy;
      draftCopy.dropped = true;
      it->second = first.allStar ? &copy : &first;
      skipped.push_back("the all-star copy of " + draftCopy.code + "'s file is not exported over his own");
      continue;
    }
    return first.owner + " and " + copy.owner + " would both be saved as " + copy.target + " in " + season.folder +
           ", one over the other.";
  }
  return {};
}

// Whether the export already holds the source's bytes in a plain file of
// its own: most of a season's files do not change with a game.
bool HoldsSameBytes(const fs::path& source, const fs::path& target) {
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(target, ec))) return false;
  try {
    const std::string bytes = ReadWholeFile(source);
    // The copy is read no further than one byte past the source's length.
    return ReadWholeFile(target, bytes.size() + 1) == bytes;
  } catch (const DataFileError&) {
    return false;
  }
}

// Copies whole under a temporary name and renames it into place, so the
// export never holds half a file. A file the export already holds unchanged
// is left as it is.
bool CopyWhole(const fs::path& source, const fs::path& target, std::string& why) {
  const fs::path part = target.parent_path() / ("." + target.filename().string() + ".part");
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) {
    why = source.string() + " is missing";
    return false;
  }
  if (HoldsSameBytes(source, target)) return true;
  fs::copy_file(source, part, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(part, target, ec);
  if (ec) {
    why = "copying " + source.string() + " to " + target.string() + " failed: " + ec.message();
    std::error_code ignored;
    fs::remove(part, ignored);
    return false;
  }
  return true;
}

bool MakeFolder(const fs::path& folder, std::string& why) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    why = "the export folder " + folder.string() + " cannot be made" + (ec ? ": " + ec.message() : "");
    return false;
  }
  return true;
}

}  // namespace

const SeasonExport* FindSeasonExport(int leagueSeasonCode) {
  for (const SeasonExport& row : kSeasonExports)
    if (row.firstCode == leagueSeasonCode || row.secondCode == leagueSeasonCode) return &row;
  return nullptr;
}

std::vector<std::string> ListTeamsOfLeaguePair(Database& db, int firstCode, int secondCode, int slots) {
  std::vector<std::string> teams;
  for (const DbRow& row : db.Query("SELECT Team FROM Teams WHERE LeagueID = ? OR LeagueID = ? ORDER BY rowid",
                                   {int64_t{firstCode}, int64_t{secondCode}}, "the clubs of a season")) {
    if (teams.size() >= static_cast<size_t>(slots)) break;
    teams.push_back(row.Text("Team"));
  }
  return teams;
}

ExportReport ExportSeasonStats(Database& db, const fs::path& dataRoot, const fs::path& exportRoot, int leagueSeasonCode,
                               ProgressSink* progress) {
  ExportReport report;
  if (!MakeFolder(exportRoot, report.Refused)) return report;
  const SeasonExport* season = FindSeasonExport(leagueSeasonCode);
  if (season == nullptr) return report;
  ProgressSink silent;
  ProgressSink& bar = progress ? *progress : silent;
  bar.SetMessage(season->message);

  std::vector<std::string> teams;
  try {
    teams = ListTeamsOfLeaguePair(db, season->firstCode, season->secondCode, season->teamSlots);
  } catch (const std::exception& e) {
    report.Skipped.push_back(std::string("no clubs to export: ") + e.what());
  }
  const fs::path seasonFolder = ResolveCaseInsensitive(dataRoot, SeasonFolderName(*FindLeagueSeason(leagueSeasonCode)));
  std::vector<PlannedCopy> copies;
  std::vector<int> teamOf;  // slot 1.. of each copy
  for (size_t t = 0; t < teams.size(); ++t) {
    for (PlannedCopy& copy : PlanTeam(seasonFolder, teams[t], report.Skipped)) {
      copies.push_back(std::move(copy));
      teamOf.push_back(static_cast<int>(t) + 1);
    }
  }
  report.Refused = FindNameClash(copies, *season, report.Skipped);
  if (!report.Refused.empty()) return report;
  const fs::path target = exportRoot / season->folder;
  if (!MakeFolder(target, report.Refused)) return report;

  bar.SetRange(0, season->teamSlots);
  bar.SetValue(0);
  size_t next = 0;
  for (int t = 1; t <= season->teamSlots; ++t) {
    bar.SetValue(t);
    for (; next < copies.size() && teamOf[next] == t; ++next) {
      const PlannedCopy& copy = copies[next];
      if (copy.dropped) continue;
      std::string why;
      if (CopyWhole(copy.source, target / copy.target, why))
        ++report.FilesCopied;
      else
        report.Skipped.push_back(why);
    }
  }
  return report;
}

std::string CopyDatabaseToExport(Database& db, const fs::path& exportRoot) {
  std::string why;
  if (!MakeFolder(exportRoot, why)) return why;
  const fs::path copy = exportRoot / "TVR.db";
  const fs::path part = exportRoot / ".TVR.db.part";
  std::error_code ec;
  fs::remove(part, ec);
  try {
    // The backup API copies a consistent state even while the database is in use.
    db.Connection().backup(part.c_str(), SQLite::Database::Save);
  } catch (const std::exception& e) {
    fs::remove(part, ec);
    return "the database could not be copied to " + copy.string() + ": " + e.what();
  }
  fs::rename(part, copy, ec);
  if (ec) {
    const std::string message = ec.message();
    fs::remove(part, ec);
    return "the database copy could not be put in place as " + copy.string() + ": " + message;
  }
  return {};
}

}  // namespace tvr
