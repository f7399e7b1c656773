#pragma once
// The players' and clubs' season files of an export tree and where they go
// back: for each season folder of the export ("95Stats"), every club of the
// season's two leagues (the Teams table, in its order) and every player of
// the club's roster. Nothing is copied here: the plan is checked whole first.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/storage/database.h"
#include "common/storage/posting.h"

namespace tvr::import {

// One season of the export, both leagues.
struct ImportSeason {
  int year;
  int firstCode, secondCode;  // the league-season pair
  int teamSlots;              // clubs taken from the Teams table, and the progress bar's maximum
  std::string folder;         // "95Stats"
  std::string caption;        // "Importing 95 Stats"
};

// The eleven seasons in the order of import.
const std::vector<ImportSeason>& ImportSeasons();

// Refuses the whole import; the message says which file or name and why.
class ImportRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The files of one season: the new contents of every file that changes.
struct SeasonFilePlan {
  std::vector<ReplacedFile> Files;
  int Unchanged = 0;  // files whose contents already equal the export's
  int Kept = 0;       // files that differ but were not to be replaced
  int Clubs = 0;      // clubs whose folder was found
};

// Plans the season's files from `exportFolder` into `seasonFolder`. A club
// without a folder, the players' files of a club whose roster is missing or
// unreadable (its team file still comes), a file missing from the export and
// two players of different clubs bound for one file name of the flat export
// (neither can be told from the other) are passed over and listed in
// `skipped`. A file of the wrong size, anything but a plain file or a name
// that would leave its folder throw ImportRefused. `onClub` is called
// with the slot number 1.. of each club. Without `replaceExisting` only the
// files the season lacks are planned; one that differs is counted as kept.
// The files of `clubsInPlay` keep their game part (the lines of a game left
// for later) and take the rest from the export.
SeasonFilePlan PlanSeasonFiles(Database& db, const ImportSeason& season, const std::filesystem::path& exportFolder,
                               const std::filesystem::path& seasonFolder, std::vector<std::string>& skipped,
                               const std::function<void(int slot)>& onClub = {}, bool replaceExisting = true,
                               const std::set<std::string>& clubsInPlay = {});

// The clubs of a game left for later in either league of the season (a
// game saved in progress in its state file): the lines it has recorded are
// in no export.
std::set<std::string> ClubsOfGamesLeftForLater(const std::filesystem::path& dataRoot, const ImportSeason& season);

}  // namespace tvr::import
