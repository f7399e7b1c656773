/*
 * Keeps two records in the database: the note of a game that could not start, held by
 * league-season, and the earlier contents of the files a launch changed. The two writers call
 * EnsurePostingTables first, while the readers and droppers take a missing table as an empty one.
 * DropStoppedGame clears both records in one transaction.
 */
#include "common/storage/stopped_games.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "common/storage/posting.h"

namespace tvr {

void NoteStoppedGame(Database& db, const StoppedGame& game) {
  EnsurePostingTables(db);
  db.Execute("INSERT OR REPLACE INTO \"StoppedGames\" (\"seasonLeague\", \"Game\", \"Reason\") VALUES (?, ?, ?)",
             {int64_t{game.LeagueSeasonCode}, int64_t{game.GameNumber}, game.Reason});
}

std::optional<StoppedGame> StoppedGameOf(Database& db, int16_t leagueSeasonCode) {
  if (!db.HasTable("StoppedGames")) return std::nullopt;
  auto row = db.QueryFirst("SELECT \"Game\", \"Reason\" FROM \"StoppedGames\" WHERE \"seasonLeague\" = ?",
                           {int64_t{leagueSeasonCode}}, "stopped games");
  if (!row) return std::nullopt;
  // The narrowing loses nothing written by NoteStoppedGame, which widened an int32_t.
  return StoppedGame{leagueSeasonCode, static_cast<int32_t>(row->Int("Game")), row->Text("Reason")};
}

void ClearStoppedGame(Database& db, int16_t leagueSeasonCode) {
  if (!db.HasTable("StoppedGames")) return;
  db.Execute("DELETE FROM \"StoppedGames\" WHERE \"seasonLeague\" = ?", {int64_t{leagueSeasonCode}});
}

void KeepReadiedFiles(Database& db, int16_t leagueSeasonCode, int32_t game, const ReadiedFiles& files) {
  EnsurePostingTables(db);
  // There is no WHERE: the files of any earlier launch go, whatever their league-season, and an
  // empty list leaves nothing kept.
  db.Execute("DELETE FROM \"ReadiedGameFiles\"");
  // CAST leaves NULL as NULL, so a file that was not there stays distinct from one that was there
  // but empty.
  for (const auto& [file, bytes] : files)
    db.Execute(
        "INSERT INTO \"ReadiedGameFiles\" (\"seasonLeague\", \"Game\", \"Path\", \"Bytes\") "
        "VALUES (?, ?, ?, CAST(? AS BLOB))",
        {int64_t{leagueSeasonCode}, int64_t{game}, file.generic_string(),
         bytes ? DbValue(*bytes) : DbValue(std::monostate{})});
}

ReadiedFiles ReadiedFilesOf(Database& db, int16_t leagueSeasonCode, int32_t game) {
  ReadiedFiles files;
  if (!db.HasTable("ReadiedGameFiles")) return files;
  // The rowid order gives the files back as KeepReadiedFiles inserted them.
  for (const DbRow& row : db.Query("SELECT \"Path\", \"Bytes\" FROM \"ReadiedGameFiles\" WHERE \"seasonLeague\" = ? "
                                   "AND \"Game\" = ? ORDER BY rowid",
                                   {int64_t{leagueSeasonCode}, int64_t{game}}, "readied game files"))
    files.emplace_back(row.Text("Path"), row.OptionalText("Bytes"));
  return files;
}

void ForgetReadiedFiles(Database& db) {
  // Looking first spares a write when nothing is kept.
  if (!db.HasTable("ReadiedGameFiles") ||
      !db.QueryFirst("SELECT 1 FROM \"ReadiedGameFiles\" LIMIT 1", {}, "readied game files"))
    return;
  db.Execute("DELETE FROM \"ReadiedGameFiles\"");
}

void DropStoppedGame(Database& db, int16_t leagueSeasonCode) {
  db.EndReading();
  try {
    // If either delete throws, tx is destroyed uncommitted and SQLiteCpp rolls both back.
    SQLite::Transaction tx(db.Connection());
    ClearStoppedGame(db, leagueSeasonCode);
    ForgetReadiedFiles(db);
    tx.commit();
  } catch (const SQLite::Exception& e) {
    throw DatabaseError(db.File(), std::string("the statement failed: ") + e.what());
  }
}

}  // namespace tvr
