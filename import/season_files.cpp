#include "import/season_files.h"

#include <map>
#include <set>
#include <system_error>

#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/formats/text_form.h"
#include "common/storage/file_io.h"
#include "common/storage/season_export.h"

namespace tvr::import {

namespace fs = std::filesystem;

namespace {

// The import takes 1971 first, then the other years in the order of the
// export. 1962 is exported like every other season and so comes back like
// them; leaving it out would lose that season's work to every import.
constexpr int kFirstImportedYear = 1971;

// The kinds of file a club's folder takes back.
struct FileKind {
  const char* extension;  // as the export names it
  const char* what;
  size_t length;
  // The export's record with the game part of the record in place.
  std::string (*keepGamePart)(const std::string& exported, const std::string& inPlace);
};

template <class Record, Record (*decode)(const RecordBytes&)>
std::string KeepGamePart(const std::string& exported, const std::string& inPlace) {
  Record record = decode(RecordBytes(exported));
  TakeGamePart(record, decode(RecordBytes(inPlace)));
  return Encode(record).Bytes();
}

constexpr FileKind kBatting{".bst", "batting file", kBattingRecordLength,
                            KeepGamePart<BattingRecord, DecodeBattingRecord>};
constexpr FileKind kPitching{".pst", "pitching file", kPitchingRecordLength,
                             KeepGamePart<PitchingRecord, DecodePitchingRecord>};
constexpr FileKind kTeam{".tst", "team file", kTeamRecordLength, KeepGamePart<TeamRecord, DecodeTeamRecord>};

// One file to bring back.
struct PlannedCopy {
  fs::path source;
  fs::path target;
  const FileKind* kind;
  std::string owner;  // "hitter SMITH of CUBS", for messages
  std::string code;   // the player's code or the club's name, trimmed
  bool allStar;
  std::string club;  // trimmed
};

bool IsAllStarTeam(std::string_view team) {
  return team.size() >= 5 && ToUpperAscii(team.substr(team.size() - 5)) == "STARS";
}

// True when `path` names an entry of `folder` itself, not the folder, not
// above it and not further down.
bool IsEntryOf(const fs::path& folder, const fs::path& path) {
  const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
  return !relative.empty() && relative != "." && relative.begin()->string() != ".." &&
         std::next(relative.begin()) == relative.end();
}

// The copies of one club. A club whose roster is missing or cannot be read
// (DIVEVED's Delete Roster leaves a club without one) still gets its team
// file; its players' files are passed over and named, and the import goes on.
void PlanClub(const fs::path& exportFolder, const fs::path& seasonFolder, const fs::path& teamFolder,
              const std::string& team, std::vector<PlannedCopy>& copies, std::vector<std::string>& skipped) {
  const auto add = [&](const std::string& code, const FileKind& kind, const std::string& who, auto target) {
    const std::string trimmed = TrimBlanks(code);
    if (trimmed.empty() || trimmed.find('\0') != std::string::npos) {
      skipped.push_back("a " + who + " of " + TrimBlanks(team) + " has no code in the roster");
      return;
    }
    const std::string owner = who + " " + trimmed + " of " + TrimBlanks(team);
    const std::string name = FileStem(code) + kind.extension;
    PlannedCopy copy{
        ResolveCaseInsensitive(exportFolder, name), {}, &kind, owner, trimmed, IsAllStarTeam(team), TrimBlanks(team)};
    try {
      copy.target = target(trimmed);
    } catch (const std::invalid_argument&) {
      throw ImportRefused(std::string("The ") + kind.what + " of " + owner + " would not stay inside " +
                          teamFolder.string() + "; nothing was imported.");
    }
    if (!IsEntryOf(exportFolder, copy.source) || !IsEntryOf(teamFolder, copy.target))
      throw ImportRefused("The file name \"" + name + "\" of " + owner +
                          " would leave its folder; nothing was imported.");
    copies.push_back(std::move(copy));
  };

  Roster roster;
  try {
    roster = ReadRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster));
  } catch (const DataFileError& e) {
    skipped.push_back(std::string(e.what()) + ": the players' files of " + TrimBlanks(team) +
                      " are not imported, its team file is.");
  }
  for (const RosterRecord& r : roster.Hitters)
    add(r.BatterCode, kBatting, "hitter",
        [&](const std::string& code) { return PlayerFileName(seasonFolder, team, code, PlayerFile::Batting); });
  for (const RosterRecord& r : roster.Pitchers)
    add(r.PitcherCode, kPitching, "pitcher",
        [&](const std::string& code) { return PlayerFileName(seasonFolder, team, code, PlayerFile::Pitching); });
  add(team, kTeam, "club", [&](const std::string&) { return PlayerFileName(seasonFolder, team, TeamFile::Team); });
}

// The flat export holds one file per name. Two different players bound for
// one name cannot both be right: neither is imported, and the pair is named
// once. An all-star club holds copies of its players' files; the file
// exported is the player's own club's, which goes back there and not over
// the all-star copy.
std::vector<PlannedCopy> ResolveClashes(std::vector<PlannedCopy> copies, const ImportSeason& season,
                                        std::vector<std::string>& skipped) {
  std::map<std::string, PlannedCopy*> byName;
  std::vector<bool> dropped(copies.size(), false);
  std::set<std::string> clashing;
  for (size_t i = 0; i < copies.size(); ++i) {
    PlannedCopy& copy = copies[i];
    const std::string name = ToLowerAscii(copy.source.filename().string());
    auto [it, added] = byName.emplace(name, &copy);
    if (added) continue;
    PlannedCopy& first = *it->second;
    if (first.target.lexically_normal() == copy.target.lexically_normal()) {
      dropped[i] = true;  // one player listed twice in a roster
    } else if (first.code == copy.code && first.allStar != copy.allStar) {
      if (copy.allStar) {
        dropped[i] = true;
      } else {
        dropped[&first - copies.data()] = true;
        it->second = &copy;
      }
    } else {
      if (clashing.insert(name).second)
        skipped.push_back(first.owner + " and " + copy.owner + " would both be read from " +
                          copy.source.filename().string() + " of " + season.folder + ": neither is imported.");
    }
  }
  std::vector<PlannedCopy> kept;
  for (size_t i = 0; i < copies.size(); ++i)
    if (!dropped[i] && !clashing.count(ToLowerAscii(copies[i].source.filename().string())))
      kept.push_back(std::move(copies[i]));
  return kept;
}

}  // namespace

const std::vector<ImportSeason>& ImportSeasons() {
  static const std::vector<ImportSeason> seasons = [] {
    std::vector<ImportSeason> ordered;
    for (const SeasonExport& e : SeasonExports()) {
      const std::string yy = FindLeagueSeason(e.firstCode)->yy;
      const ImportSeason season{e.year, e.firstCode, e.secondCode, e.teamSlots, e.folder, "Importing " + yy + " Stats"};
      ordered.insert(e.year == kFirstImportedYear ? ordered.begin() : ordered.end(), season);
    }
    return ordered;
  }();
  return seasons;
}

std::set<std::string> ClubsOfGamesLeftForLater(const fs::path& dataRoot, const ImportSeason& season) {
  std::set<std::string> clubs;
  for (const int code : {season.firstCode, season.secondCode}) {
    GameState state;
    try {
      const CurrentSeason of{static_cast<int16_t>(code), SeasonFolderName(*FindLeagueSeason(code)) + "/"};
      if (!LoadSeasonGameState(state, dataRoot, of)) continue;
    } catch (const DataFileError&) {
      continue;  // a damaged state file holds no game to continue
    }
    if (!IsGameSavedInProgress(state)) continue;
    clubs.insert(TrimBlanks(state.VisitorTeamName));
    clubs.insert(TrimBlanks(state.HomeTeamName));
  }
  return clubs;
}

SeasonFilePlan PlanSeasonFiles(Database& db, const ImportSeason& season, const fs::path& exportFolder,
                               const fs::path& seasonFolder, std::vector<std::string>& skipped,
                               const std::function<void(int slot)>& onClub, bool replaceExisting,
                               const std::set<std::string>& clubsInPlay) {
  SeasonFilePlan plan;
  std::vector<PlannedCopy> copies;
  const std::vector<std::string> teams =
      ListTeamsOfLeaguePair(db, season.firstCode, season.secondCode, season.teamSlots);
  for (size_t t = 0; t < teams.size(); ++t) {
    if (onClub) onClub(static_cast<int>(t) + 1);
    const std::string& team = teams[t];
    fs::path teamFolder;
    try {
      teamFolder = TeamFolder(seasonFolder, team);
    } catch (const std::invalid_argument&) {
      throw ImportRefused("The club name \"" + ReadableText(team) +
                          "\" of the Teams table does not name a folder inside " + seasonFolder.string() +
                          "; nothing was imported.");
    }
    std::error_code ec;
    if (!fs::is_directory(teamFolder, ec)) {
      skipped.push_back("No folder " + teamFolder.string() + " for the club " + TrimBlanks(team) +
                        ": its files are not imported.");
      continue;
    }
    ++plan.Clubs;
    PlanClub(exportFolder, seasonFolder, teamFolder, team, copies, skipped);
  }

  for (const PlannedCopy& copy : ResolveClashes(std::move(copies), season, skipped)) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(copy.source, ec);
    if (!fs::exists(status)) {
      skipped.push_back("The " + std::string(copy.kind->what) + " of " + copy.owner + " is not in the export (" +
                        copy.source.string() + ").");
      continue;
    }
    if (!fs::is_regular_file(status))
      throw ImportRefused(copy.source.string() + " is not a plain file; nothing was imported.");
    std::string bytes;
    try {
      // No more than one record is read: a larger file is damaged.
      bytes = ReadWholeFile(copy.source, copy.kind->length);
    } catch (const DataFileError& e) {
      throw ImportRefused(std::string(e.what()) + "; a " + copy.kind->what + " holds " +
                          std::to_string(copy.kind->length) + " bytes. The export is damaged; nothing was imported.");
    }
    if (bytes.size() != copy.kind->length)
      throw ImportRefused(copy.source.string() + " holds " + std::to_string(bytes.size()) + " bytes; a " +
                          copy.kind->what + " holds " + std::to_string(copy.kind->length) +
                          ". The export is damaged; nothing was imported.");
    const fs::file_status targetStatus = fs::symlink_status(copy.target, ec);
    if (fs::exists(targetStatus)) {
      if (!fs::is_regular_file(targetStatus))
        throw ImportRefused(copy.target.string() + " is not a plain file; nothing was imported.");
      // A target of another size differs anyway and is replaced.
      if (fs::file_size(copy.target, ec) == bytes.size() && !ec) {
        const std::string inPlace = ReadWholeFile(copy.target, bytes.size());
        // A game left for later is in no export: its lines stay with the
        // files it was recorded in, to be played out and posted.
        if (clubsInPlay.count(copy.club) != 0) bytes = copy.kind->keepGamePart(bytes, inPlace);
        if (inPlace == bytes) {
          ++plan.Unchanged;
          continue;
        }
      }
      if (!replaceExisting) {
        ++plan.Kept;
        continue;
      }
    }
    plan.Files.push_back({copy.target, bytes});
  }
  return plan;
}

}  // namespace tvr::import
