/*
 * Resolves the season folder and database path from the data root and state, and hands out
 * database connections and availability tables on demand. Under a scope, reads reuse one lazily
 * opened connection; otherwise each caller's optional owns its own.
 */
#include "diveved/season/diveved.h"

#include "common/formats/season_catalogue.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"

namespace tvr {

std::filesystem::path Diveved::SeasonFolderPath() const {
  const auto folder = tvr::SeasonFolderPath(dataRoot, state.SeasonFolder);
  if (state.LeagueSeasonCode < 1 || state.LeagueSeasonCode > kLeagueSeasonCount || !folder ||
      state.SeasonFolder.empty())
    throw DataFileError(ActiveDirPath(dataRoot),
                        "no season is chosen, or its folder lies outside " + dataRoot.string());
  // activeDir names the folder with a trailing separator.
  const std::filesystem::path named = folder->has_filename() ? *folder : folder->parent_path();
  // A path ending in "TVR95/" has an empty filename, so parent_path() yields the one ending in
  // "TVR95".
  return ResolveCaseInsensitive(named);
}

std::filesystem::path Diveved::DatabaseFile() const { return ResolveCaseInsensitive(dataRoot, "TVR.db"); }

Database& Diveved::OpenDatabase(std::optional<Database>& local) {
  if (!shareDatabase) return local.emplace(DatabaseFile());
  if (!sharedDatabase) sharedDatabase = std::make_shared<Database>(DatabaseFile());
  return *sharedDatabase;
}

void Diveved::AdoptDatabase(std::unique_ptr<Database> db) {
  // Declined while a scope is open, because replacing sharedDatabase could destroy a connection
  // whose reference a caller still holds.
  if (db != nullptr && !shareDatabase && db->File() == DatabaseFile()) sharedDatabase = std::move(db);
}

SharedDatabaseScope::SharedDatabaseScope(Diveved& d) : d_(d), wasShared_(d.shareDatabase) { d.shareDatabase = true; }

SharedDatabaseScope::~SharedDatabaseScope() {
  // A nested scope leaves sharing on; only the outermost drops the connection, after which
  // references from OpenDatabase may dangle.
  if (wasShared_) return;
  d_.shareDatabase = false;
  d_.sharedDatabase.reset();
}

const SeasonAvailability& Diveved::Availability() {
  // If loading throws, the optional stays empty and the next call tries again.
  if (!availability) availability = LoadSeasonAvailability(SeasonFolderPath());
  return *availability;
}

}  // namespace tvr
