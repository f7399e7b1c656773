#pragma once
// The team pages of the Season Stats window: one club's pitchers or hitters
// with their season lines from the statistics files, ordered by the column
// the user clicked, and a TOTALS row. Column 0 is left-aligned, the others
// centred; the rows alternate colours by grid row.

#include <filesystem>
#include <string>

#include "statistics/reports/report_page.h"

namespace tvr::stats {

// `sortColumn` is the window's sort code: 0 when a team has just been
// chosen, else the clicked grid column less 3 (pitching) or less 2
// (hitting). A code that names no column keeps roster order.
//
// Pitching: 0 IP (most first), 1 H, 2 2B, 3 3B, 4 HR, 5 BB (fewest first),
// 6 SO (most first), 7 BR/9IP, 8 ER (fewest first), 9 CG, 10 ShO (most
// first), 11 ERA (lowest first). Hitting: 0 AB, 1 Avg., 2 H, 3 2B, 4 3B,
// 5 HR, 6 RBI, 7 R, 8 BB, 9 SO, 10 SB, 11 CS, 12 E, all most first. Equal
// keys keep roster order.
//
// A missing or damaged roster is a DataFileError naming it; a player whose
// statistics file cannot be read shows zeros and is named in the notes.

// "1995 YANKEES PITCHING STATS": every pitcher record of the roster, an
// empty row, then TOTALS.
ReportPage TeamPitchingPage(const std::filesystem::path& seasonFolder, int leagueSeasonCode, const std::string& team,
                            int sortColumn);

// "1995 YANKEES HITTING STATS": the hitter records whose first position is
// not pitcher; with `hittersOnly` false, "... HITTING STATS (Pitchers)" and
// every hitter record. A record never written is not listed. Then an empty
// row and TOTALS.
ReportPage TeamHittingPage(const std::filesystem::path& seasonFolder, int leagueSeasonCode, const std::string& team,
                           int sortColumn, bool hittersOnly);

}  // namespace tvr::stats
