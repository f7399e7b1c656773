/*
 * Brings the seasons of an export tree into the database and the season folders in two stages:
 * everything is read and planned first, and a single posting then makes the changes. For each
 * season, the games held on either side decide whether rows are added, files replaced, only
 * missing files filled in, or the season left alone. Files gather in one PostingPlan and new games
 * in one set, which are committed together after the last season. Results and refusals travel in
 * the ImportReport, which ImportSummary turns into text.
 */
#include "import/statistics_import.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <system_error>

#include "common/formats/season_catalogue.h"
#include "common/formats/text_form.h"
#include "common/storage/file_io.h"
#include "import/season_files.h"
#include "import/season_rows.h"

namespace tvr::import {

namespace fs = std::filesystem;

ImportReport ImportStatistics(Database& db, const fs::path& dataRoot, const fs::path& exportRoot,
                              ImportProgress* progress, const PostingStepHook& hook) {
  // Stands in when the caller passes no window, so the calls below need no null check.
  ImportProgress silent;
  ImportProgress& window = progress ? *progress : silent;
  ImportReport report;
  std::error_code ec;
  if (!fs::is_directory(exportRoot, ec)) {
    report.NothingToImport = "There is no export folder " + exportRoot.string() + "; nothing was imported.";
    return report;
  }

  PostingPlan plan;
  GameSet newGames;  // the export's games that the database holds nothing of
  bool committed = false;
  // The flag is set before the caller's hook runs, so a hook that throws at the commit still
  // leaves it recorded. The DataFileError handler below relies on this to tell a refusal from rows
  // already stored.
  const PostingStepHook noteCommit = [&](PostingStep step, size_t index) {
    if (step == PostingStep::Committed) committed = true;
    if (hook) hook(step, index);
  };
  try {
    // Comes before any reading, because the games held and the season's files are compared below
    // as they stand now.
    FinishPendingPostings(db);
    ExportDatabase exportDb(ResolveCaseInsensitive(exportRoot, "TVR.db"));
    for (const ImportSeason& season : ImportSeasons()) {
      window.SetMessage(season.caption);
      const std::string year = std::to_string(season.year);
      // A season goes by its games: the export's copy is newer only where it
      // holds games that this database lacks, and this one's own work (a
      // game posted or a note typed since the export) is never given up.
      const std::vector<int> codes = {season.firstCode, season.secondCode};
      const GameSet exported = exportDb.Games(codes);
      const GameSet held = HeldGames(db, codes);
      GameSet onlyExported, onlyHeld;
      // Both sets are ordered by league-season code and then game number, as set_difference
      // requires. With games 1 to 3 of code 5 exported and 1 to 4 held, onlyExported is empty and
      // onlyHeld is {(5, 4)}.
      std::set_difference(exported.begin(), exported.end(), held.begin(), held.end(),
                          std::inserter(onlyExported, onlyExported.end()));
      std::set_difference(held.begin(), held.end(), exported.begin(), exported.end(),
                          std::inserter(onlyHeld, onlyHeld.end()));
      if (!onlyExported.empty() && !onlyHeld.empty()) {
        // Season totals cannot be put together from two files: neither copy
        // is taken over the other.
        report.Skipped.push_back("The season " + year + " here holds " + GameNumbers(onlyHeld) +
                                 ", which the export lacks, and the export holds " + GameNumbers(onlyExported) +
                                 ", which this season lacks: nothing of " + year + " is imported.");
        continue;
      }

      const fs::path exportFolder = exportRoot / season.folder;
      const fs::file_status status = fs::symlink_status(exportFolder, ec);
      // New rows alone are enough to take a season; a usable pair of folders sets this further
      // down even without new games.
      bool taken = !onlyExported.empty();
      if (!fs::exists(status)) {
        if (taken)
          report.Skipped.push_back("The export holds no folder " + season.folder + ": the rows of " +
                                   GameNumbers(onlyExported) + " of " + year +
                                   " are imported, the players' and clubs' files are not.");
      } else if (!fs::is_directory(status)) {
        throw ImportRefused(exportFolder.string() + " is not a plain folder; nothing was imported.");
      } else if (const fs::path seasonFolder =
                     ResolveCaseInsensitive(dataRoot, SeasonFolderName(*FindLeagueSeason(season.firstCode)));
                 !fs::is_directory(seasonFolder, ec)) {
        report.Skipped.push_back("The export holds " + season.folder + " but the season " + year +
                                 " is not installed (no folder " + seasonFolder.string() +
                                 "); its files are not imported.");
      } else {
        window.ShowBar(true);
        window.SetRange(0, season.teamSlots);
        window.SetValue(0);
        // Existing files may be replaced only when the export brings new games; otherwise just the
        // files the season lacks are planned. A refusal thrown here can still end the whole
        // import, since seasons planned earlier have only been collected.
        SeasonFilePlan files = PlanSeasonFiles(
            db, season, exportFolder, seasonFolder, report.Skipped, [&](int slot) { window.SetValue(slot); },
            !onlyExported.empty(), ClubsOfGamesLeftForLater(dataRoot, season));
        // Fills the bar even when a season has fewer clubs than slots, as 1964 does with 20 clubs
        // for 24 slots.
        window.SetValue(season.teamSlots);
        if (files.Kept > 0)
          report.Skipped.push_back("The season " + year +
                                   " here holds every game of the export: " + std::to_string(files.Kept) +
                                   " of its files, which differ from the export's, are kept as they are.");
        for (ReplacedFile& file : files.Files) plan.Files.push_back(std::move(file));
        report.FilesUnchanged += files.Unchanged;
        taken = true;
      }
      if (!taken) continue;
      report.Seasons.push_back(season.year);
      newGames.insert(onlyExported.begin(), onlyExported.end());
    }
    if (report.Seasons.empty()) {
      report.Refused = "The export " + exportRoot.string() + " holds no season to import; nothing was imported.";
      // ImportSummary returns a refusal alone, so the reasons gathered per season are folded into
      // its text.
      for (const std::string& line : report.Skipped) report.Refused += "\n" + line;
      return report;
    }

    window.ShowBar(false);
    window.SetMessage(kImportingDatabaseLine);
    exportDb.CheckRows(newGames);  // every value is checked before anything changes
    CommitPostingWith(
        db, plan,
        [&](Database& d) {
          try {
            report.Rows = exportDb.AppendGames(d, newGames, report.Skipped);
          } catch (const DataFileError&) {
            // Passed on as it is, ahead of the wider handler, so its message is not wrapped a
            // second time.
            throw;
          } catch (const std::exception& e) {
            // Anything else undoes the change the same way.
            throw DatabaseError(d.File(), "the export's rows could not be stored: " + ReadableText(e.what(), 200));
          }
        },
        noteCommit);
    report.FilesReplaced = static_cast<int>(plan.Files.size());
  } catch (const ImportRefused& e) {
    report.Refused = e.what();
  } catch (const DataFileError& e) {
    // After the commit an error no longer means a refusal: the seasons and row counts stay in the
    // report.
    if (committed) {
      // The rows are in; the files left are put in place at the next start.
      report.FilesReplaced = static_cast<int>(plan.Files.size());
      report.Skipped.push_back(std::string(e.what()) +
                               "; the remaining files are put in place when TVRImport or DERIZOZ next starts.");
      return report;
    }
    report.Refused = std::string(e.what()) + "; nothing was imported.";
  }
  // Seasons and counts gathered before the failure would describe work that was not kept, so they
  // are cleared; Skipped stays.
  if (!report.Refused.empty()) {
    report.Seasons.clear();
    report.Rows.clear();
    report.FilesUnchanged = 0;
  }
  return report;
}

std::string ImportSummary(const ImportReport& report) {
  if (!report.Refused.empty()) return report.Refused;
  if (!report.NothingToImport.empty()) return report.NothingToImport;
  std::string years;
  for (int year : report.Seasons) years += (years.empty() ? "" : ", ") + std::to_string(year);
  // Sums over all tables, so one BoxScore row with 20 hitter lines counts as 21.
  int rows = 0;
  for (const auto& [table, count] : report.Rows) rows += count;
  std::string text = "Imported the seasons " + years + ": " + std::to_string(report.FilesReplaced) +
                     " files replaced, " + std::to_string(report.FilesUnchanged) + " already current, " +
                     std::to_string(rows) + " database rows.";
  for (const std::string& line : report.Skipped) text += "\n" + line;
  return text;
}

}  // namespace tvr::import
