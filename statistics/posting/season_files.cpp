/*
 * Loads season records on first use and keeps two copies of each, the one read and the one being
 * changed. The accessors hand out references to the second, so the steps of a posting see each
 * other's changes without touching the disk. ChangedFiles compares the copies at the end and
 * encodes those that differ.
 */
#include "statistics/posting/season_files.h"

#include "common/storage/file_io.h"

namespace tvr::stats {

namespace fs = std::filesystem;

namespace {

bool IsPlaceholder(std::string_view code) {
  const std::string trimmed = TrimBlanks(code);
  return trimmed == kVisitorPlaceholder || trimmed == kHomePlaceholder;
}

}  // namespace

// The trimmed name is the key, so a blank-padded team name finds the same roster.
const Roster& SeasonFileSet::RosterOf(std::string_view team) {
  const std::string key = TrimBlanks(team);
  auto it = rosters_.find(key);
  if (it == rosters_.end())
    it = rosters_.emplace(key, ReadRoster(PlayerFileName(seasonFolder_, team, TeamFile::Roster))).first;
  return it->second;
}

// References stay valid while more records are loaded, since std::map does not move its entries. A
// failed read throws before anything is stored.
BattingRecord& SeasonFileSet::Batting(std::string_view team, std::string_view code) {
  const fs::path file = PlayerFileName(seasonFolder_, team, code, PlayerFile::Batting);
  auto it = batting_.find(file);
  if (it == batting_.end()) {
    const BattingRecord r = ReadBattingRecord(file);
    it = batting_.emplace(file, Entry<BattingRecord>{r, r}).first;
  }
  return it->second.current;
}

PitchingRecord& SeasonFileSet::Pitching(std::string_view team, std::string_view code) {
  const fs::path file = PlayerFileName(seasonFolder_, team, code, PlayerFile::Pitching);
  auto it = pitching_.find(file);
  if (it == pitching_.end()) {
    std::error_code ec;
    // A missing placeholder file reads as zeros; it is made only when a
    // posting counts something into it.
    Entry<PitchingRecord> entry;
    // The error code overload does not throw; if the check fails, the placeholder counts as
    // missing.
    if (!IsPlaceholder(code) || fs::exists(file, ec)) entry.original = entry.current = ReadPitchingRecord(file);
    it = pitching_.emplace(file, entry).first;
  }
  return it->second.current;
}

TeamRecord& SeasonFileSet::Team(std::string_view team) {
  const fs::path file = PlayerFileName(seasonFolder_, team, TeamFile::Team);
  auto it = teams_.find(file);
  if (it == teams_.end()) {
    const TeamRecord r = ReadTeamRecord(file);
    it = teams_.emplace(file, Entry<TeamRecord>{r, r}).first;
  }
  return it->second.current;
}

// A record changed and then set back to its old values is not listed.
std::vector<ReplacedFile> SeasonFileSet::ChangedFiles() const {
  std::vector<ReplacedFile> out;
  auto collect = [&out](const auto& entries) {
    for (const auto& [file, entry] : entries)
      if (!(entry.current == entry.original)) out.push_back({file, Encode(entry.current).Bytes()});
  };
  collect(batting_);
  collect(pitching_);
  collect(teams_);
  return out;
}

}  // namespace tvr::stats
