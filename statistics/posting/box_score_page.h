#pragma once
// DERIZOZ's box score of the game GAME handed over: the heading with the
// clubs' records and the weather, the line score, both clubs' batting and
// pitching lines (the pitchers of record with their record texts) and the
// footer notes. Read from the season files as they stand, before the game
// is posted; nothing is written. The page is drawn by the Box Score window
// (common/ui/box_score_window.h) on the screen, into a picture or on paper.

#include "common/pages/box_score_model.h"
#include "common/storage/database.h"
#include "statistics/posting/stats_program.h"

namespace tvr::stats {

// `DrawBoxScore`. The pitchers of record are decided on a copy of the
// program (texts only), so no file and no count of `p` changes. What cannot
// be read is named in the page's Problems and left out of the page.
BoxScorePage DrawBoxScore(const StatsProgram& p, Database* db);

}  // namespace tvr::stats
