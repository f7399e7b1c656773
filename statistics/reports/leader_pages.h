#pragma once
// The league leader pages of the Season Stats window: two hitting pages (15
// categories, then 3 more) and one pitching page (14 categories), the top
// ten of each category computed from every listed player's statistics file
// when the page is asked for.
//
// Each page rebuilds the league's lists itself, so a page never shows the
// list another page or another season left behind.

#include <filesystem>

#include "common/storage/database.h"
#include "statistics/reports/report_page.h"

namespace tvr::stats {

// "1995 AMERICAN LEAGUE HITTING LEADERS" / "... PITCHING LEADERS"; empty for
// a code outside 1..22.
std::string LeaderPageTitle(int leagueSeasonCode, bool pitching);

// " 1: " .. " 9: ", "10: ".
std::string LeaderRankLabel(int rank);

// The pages of the league-season `leagueSeasonCode` whose files are in
// `seasonFolder`. A missing or damaged roster is a DataFileError naming it; a
// player whose statistics file cannot be read counts as zero in every
// category and is named in the page's notes.
ReportPage HittingLeadersPage1(Database& db, const std::filesystem::path& seasonFolder, int leagueSeasonCode);
ReportPage HittingLeadersPage2(Database& db, const std::filesystem::path& seasonFolder, int leagueSeasonCode);
ReportPage PitchingLeadersPage(Database& db, const std::filesystem::path& seasonFolder, int leagueSeasonCode);

}  // namespace tvr::stats
