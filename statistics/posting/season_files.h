#pragma once
// A working copy of the season files one posting touches. Every step of a
// posting reads and changes the records here; nothing reaches the disk until
// the whole posting is computed, and then only the records that changed go,
// together, through the crash-proof posting of common/storage/posting.h.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/formats/player_files.h"
#include "common/storage/posting.h"

namespace tvr::stats {

// Placeholders that stand in for a starter listed a second time.
inline constexpr std::string_view kVisitorPlaceholder = "DUMMYPV";
inline constexpr std::string_view kHomePlaceholder = "DUMMYPH";

class SeasonFileSet {
 public:
  explicit SeasonFileSet(std::filesystem::path seasonFolder) : seasonFolder_(std::move(seasonFolder)) {}

  const std::filesystem::path& SeasonFolder() const { return seasonFolder_; }

  // The team's roster, read once. Missing or damaged: DataFileError.
  const Roster& RosterOf(std::string_view team);

  // Record 1 of a player's or team's statistics file, read on first use.
  // A missing or damaged file is a DataFileError naming it, except for the
  // two placeholders, whose missing file reads as zeros (and is made when
  // the posting writes it).
  BattingRecord& Batting(std::string_view team, std::string_view code);
  PitchingRecord& Pitching(std::string_view team, std::string_view code);
  TeamRecord& Team(std::string_view team);

  // The records that differ from what was read, as whole new files.
  std::vector<ReplacedFile> ChangedFiles() const;

 private:
  template <class Record>
  struct Entry {
    Record original;
    Record current;
  };

  std::filesystem::path seasonFolder_;
  std::map<std::string, Roster> rosters_;
  std::map<std::filesystem::path, Entry<BattingRecord>> batting_;
  std::map<std::filesystem::path, Entry<PitchingRecord>> pitching_;
  std::map<std::filesystem::path, Entry<TeamRecord>> teams_;
};

}  // namespace tvr::stats
