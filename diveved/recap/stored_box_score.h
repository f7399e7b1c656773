#pragma once
// DIVEVED's view of the box score archive: the page of one stored game, its
// notes, and the season's game log for the recap list. The page is built
// from the stored rows alone; no season file is read and nothing is
// recomputed.

#include <cstdint>
#include <string>
#include <vector>

#include "common/pages/box_score_model.h"
#include "common/storage/database.h"

namespace tvr {

struct StoredBoxScore {
  BoxScorePage page;
  // The key of the BoxScore row drawn; 0 when the game was not found, so
  // that the notes of no other game are read or written.
  int64_t id = 0;
};

// `DrawStoredBoxScore`: game `gameNumber` of the league-season (either league
// of 2002 and 2004, which share one run of game numbers). A game not in the
// archive, or a database that cannot be read, gives the page's fixed parts
// only; the reason is in page.Problems.
StoredBoxScore DrawStoredBoxScore(Database& db, int64_t gameNumber, int leagueSeasonCode);

// `LoadBoxScoreNotes`: the notes of the row, with line ends as "\n"; empty
// for no notes or no row.
std::string LoadBoxScoreNotes(Database& db, int64_t boxScoreId);
// Stores the notes as typed (line ends "\r\n", as the archive holds them).
// Changes nothing for a key of no row. A DatabaseError when the database
// refuses.
void SaveBoxScoreNotes(Database& db, int64_t boxScoreId, const std::string& notes);

// One row of the recap list.
struct RecapRow {
  int64_t game = 0;
  std::string outcome;   // "TIGERS  3  at  YANKEES  5"
  std::string homeRuns;  // " <first> , <second> .."
  std::string winningPitcher;
  std::string losingPitcher;
  std::string savePitcher;
};

// `FillRecapTeams`: "All Teams", then the league's clubs in the table's
// order, the all-star clubs left out.
std::vector<std::string> FillRecapTeams(Database& db, int leagueSeasonCode);

// `FillRecapList`: the season's games in game-number order (both leagues of
// 2002 and 2004); with a club, only its games.
std::vector<RecapRow> FillRecapList(Database& db, int leagueSeasonCode, const std::string& club);

// `PrintRecapLines`: the printed list, one line a string.
std::vector<std::string> RecapPrintLines(const std::vector<RecapRow>& rows);

}  // namespace tvr
