#include "common/storage/stopped_games.h"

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
  return StoppedGame{leagueSeasonCode, static_cast<int32_t>(row->Int("Game")), row->Text("Reason")};
}

void ClearStoppedGame(Database& db, int16_t leagueSeasonCode) {
  if (!db.HasTable("StoppedGames")) return;
  db.Execute("DELETE FROM \"StoppedGames\" WHERE \"seasonLeague\" = ?", {int64_t{leagueSeasonCode}});
}

}  // namespace tvr
