#pragma once
// The league totals pages of the Season Stats window: one row per club of the
// league with its season hitting or pitching totals, sorted by a column the
// user picks, and a TOTALS line for the league. Recomputed from the players'
// files every time.

#include <filesystem>

#include "common/storage/database.h"
#include "statistics/reports/stats_grid.h"

namespace tvr::stats {

// The sort column a page first shows and any column a click picks: the
// clicked grid column less 1. A value the page has no column for keeps the
// clubs in Teams order.
struct LeagueTotalsRequest {
  Database* database = nullptr;
  std::filesystem::path seasonFolder;
  int leagueSeasonCode = 0;
  int sortColumn = 0;
  bool noColorGrid = false;  // the plain palette of "No Color Grid"
};

// Title, headings, the clubs present (all-star clubs left out), an empty
// row and the TOTALS line. A missing or damaged roster or statistics file is
// a DataFileError naming it.
StatsGrid BuildLeagueHittingTotals(const LeagueTotalsRequest& request);
StatsGrid BuildLeaguePitchingTotals(const LeagueTotalsRequest& request);

}  // namespace tvr::stats
