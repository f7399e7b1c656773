#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/storage/fingerprint_test_support.h"
#include "common/storage/posting.h"
#include "statistics/leaders/leaders_file.h"
#include "statistics/reports/leader_pages.h"
#include "statistics/reports/league_totals.h"
#include "statistics/reports/season_clear.h"
#include "statistics/reports/season_reports_test_support.h"
#include "statistics/reports/standings.h"
#include "statistics/reports/team_pages.h"

namespace tvr::stats {
namespace {

using testing_support::PostedSeasonFixture;
using testing_support::ScriptedGame;

class PostedSeasonReports : public PostedSeasonFixture {
 protected:
  StandingsSource Standings(int month = 0) { return {db.get(), season(), 1, month, true}; }
  LeagueTotalsRequest Totals(int sortColumn = 0) { return {db.get(), season(), 1, sortColumn, false}; }

  // Wins and losses over every club row of a standings page.
  static WinLoss Sum(const StatsGrid& g) {
    WinLoss sum;
    for (int r = 1; r < g.Rows(); ++r) {
      if (g.Text(r, 1).empty() || g.Text(r, 1) == "W" || g.IsMerged(r)) continue;
      sum.wins += std::stoi(g.Text(r, 1));
      sum.losses += std::stoi(g.Text(r, 2));
    }
    return sum;
  }
  static int Row(const StatsGrid& g, const std::string& team) {
    for (int r = 0; r < g.Rows(); ++r)
      if (g.Text(r, 0) == team) return r;
    return -1;
  }
};

TEST_F(PostedSeasonReports, StandingsAndTotalsAgreeWithTheGamesPosted) {
  PostDemoGames();
  ASSERT_FALSE(HasFatalFailure());
  const auto games = DemoGames();

  // Every game posted is one win and one loss.
  const auto season = BuildStandingsGrid(Standings(), "Season");
  EXPECT_EQ(Sum(*season), (WinLoss{10, 10}));
  int april = 0;
  for (const ScriptedGame& g : games) april += g.month == 4;
  EXPECT_EQ(Sum(*BuildStandingsGrid(Standings(4), "April")), (WinLoss{april, april}));
  EXPECT_EQ(Sum(*BuildStandingsGrid(Standings(5), "May")), (WinLoss{10 - april, 10 - april}));

  // Each club's runs are the sums of its line scores, and so are the league's.
  std::map<std::string, int> runs;
  int leagueRuns = 0;
  for (const ScriptedGame& g : games) {
    runs[g.visitor] += g.VisitorRuns();
    runs[g.home] += g.HomeRuns();
    leagueRuns += g.VisitorRuns() + g.HomeRuns();
  }
  const StatsGrid hitting = BuildLeagueHittingTotals(Totals());
  EXPECT_EQ(hitting.Rows(), 14 + 4);
  EXPECT_EQ(hitting.Text(17, 0), "TOTALS");
  // Coloured as the row after the last club (16, even) would be.
  EXPECT_EQ(hitting.At(17, 5).back, kWhiteRgb);
  EXPECT_EQ(hitting.At(15, 5).back, (Rgb{175, 228, 245}));
  EXPECT_EQ(hitting.Text(17, 11), std::to_string(leagueRuns));
  for (const auto& [team, r] : runs) EXPECT_EQ(hitting.Text(Row(hitting, team), 11), std::to_string(r)) << team;
  // Every count of the TOTALS line is the sum of the clubs' rows above it,
  // on both pages (the averages and rates aside).
  const StatsGrid pitching = BuildLeaguePitchingTotals(Totals());
  const struct {
    const char* page;
    const StatsGrid& grid;
    std::vector<int> counts;  // the columns of whole numbers
  } pages[] = {{"hitting", hitting, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}}, {"pitching", pitching, {1, 2, 3, 6}}};
  for (const auto& page : pages) {
    const int totalsRow = page.grid.Rows() - 1;
    ASSERT_EQ(page.grid.Text(totalsRow, 0), "TOTALS") << page.page;
    for (int c : page.counts) {
      int sum = 0;
      for (int r = 2; r < totalsRow - 1; ++r) sum += std::stoi(page.grid.Text(r, c));
      EXPECT_EQ(page.grid.Text(totalsRow, c), std::to_string(sum)) << page.page << " " << page.grid.Text(1, c);
    }
  }

  // YANKEES: 5-3 over TIGERS, 2-1 at RED SOX, 0-1 at TIGERS.
  const int yankees = Row(*season, "YANKEES");
  EXPECT_EQ(season->Text(yankees, 1), "2");
  EXPECT_EQ(season->Text(yankees, 2), "1");
  EXPECT_EQ(season->Text(yankees, 6), "L1");
  EXPECT_EQ(season->Text(yankees, 7), "1 - 1");
  // The East leader: BLUE JAYS 2-0.
  EXPECT_EQ(season->Text(9, 0), "BLUE JAYS");
  EXPECT_EQ(season->Text(9, 4), ".");
  EXPECT_EQ(season->Text(9, 3), "1.000");
}

TEST_F(PostedSeasonReports, TotalsPagesSortByTheChosenColumn) {
  PostDemoGames();
  ASSERT_FALSE(HasFatalFailure());
  // Sort column 10: runs, most first; ties in Teams order.
  const StatsGrid byRuns = BuildLeagueHittingTotals(Totals(10));
  for (int r = 3; r <= 15; ++r) EXPECT_GE(std::stoi(byRuns.Text(r - 1, 11)), std::stoi(byRuns.Text(r, 11))) << r;
  // A column the page does not have: Teams order (TIGERS and YANKEES first).
  const StatsGrid unsorted = BuildLeagueHittingTotals(Totals(13));
  EXPECT_EQ(unsorted.Text(2, 0), "TIGERS");
  EXPECT_EQ(unsorted.Text(3, 0), "YANKEES");
  EXPECT_EQ(unsorted.Text(0, 0), "1995 AMERICAN LEAGUE HITTING TOTALS");
  // Headings and colours of the two palettes.
  EXPECT_EQ(unsorted.Text(1, 12), "Avg.");
  EXPECT_EQ(unsorted.At(1, 0).back, (Rgb{122, 181, 248}));
  EXPECT_EQ(unsorted.At(3, 5).back, (Rgb{175, 228, 245}));
  EXPECT_EQ(unsorted.At(2, 5).back, kWhiteRgb);

  // Pitching, sort column 6: ERA, lowest first; the league's ERA on TOTALS.
  LeagueTotalsRequest plain = Totals(6);
  plain.noColorGrid = true;
  const StatsGrid era = BuildLeaguePitchingTotals(plain);
  EXPECT_EQ(era.Text(0, 0), "1995 AMERICAN LEAGUE PITCHING TOTALS");
  EXPECT_EQ(era.Cols(), 8);
  for (int r = 3; r <= 15; ++r) EXPECT_LE(std::stod(era.Text(r - 1, 7)), std::stod(era.Text(r, 7))) << r;
  EXPECT_EQ(era.At(1, 0).back, (Rgb{243, 239, 239}));
  EXPECT_EQ(era.At(1, 0).fore, kBlackRgb);
  // Clubs that have not pitched show zeros.
  EXPECT_EQ(era.Text(2, 7), ".00");
  EXPECT_EQ(era.Text(2, 4), ".00");
}

// A page's order: the sort column's key in its direction, equal keys in Teams
// order; a column the page does not have keeps Teams order.
TEST_F(PostedSeasonReports, TotalsPagesOrderByTheKeyThenTeamsOrder) {
  PostDemoGames();
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<std::string> teams = ListLeagueTeams(*db, 1);
  ASSERT_EQ(teams.size(), 14u);
  const auto teamsPlace = [&](const std::string& team) {
    return std::find(teams.begin(), teams.end(), team) - teams.begin();
  };
  struct Case {
    const char* what;
    bool pitching;
    int sortColumn;
    int gridColumn;  // the key's column; -1 for Teams order
    bool ascending;
  };
  const Case cases[] = {
      {"at-bats at program start", false, 0, 1, false},
      {"strikeouts, fewest first", false, 6, 7, true},
      {"average", false, 11, 12, false},
      {"shutouts at program start", true, 0, 1, false},
      {"ERA, lowest first", true, 6, 7, true},
      {"a negative column", false, -1, -1, false},
      {"past the hitting columns", false, 13, -1, false},
      {"past the pitching columns", true, 7, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StatsGrid g =
        c.pitching ? BuildLeaguePitchingTotals(Totals(c.sortColumn)) : BuildLeagueHittingTotals(Totals(c.sortColumn));
    for (int r = 3; r <= 15; ++r) {
      const double before = c.gridColumn < 0 ? 0 : std::stod(g.Text(r - 1, c.gridColumn));
      const double after = c.gridColumn < 0 ? 0 : std::stod(g.Text(r, c.gridColumn));
      if (before != after)
        EXPECT_TRUE(c.ascending ? before < after : before > after) << r;
      else
        EXPECT_LT(teamsPlace(g.Text(r - 1, 0)), teamsPlace(g.Text(r, 0))) << r;
    }
  }
}

// ------------------------------------------------------------------ clearing

class SeasonClear : public PostedSeasonReports {
 protected:
  // Every file under a folder, by name (the versions a posting replaced
  // left out).
  static std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
      if (e.is_regular_file() && e.path().parent_path().filename() != kPostingStagingFolder)
        out[e.path().lexically_relative(folder).string()] = ReadWholeFile(e.path());
    return out;
  }
  int64_t Rows(const std::string& table, int code) {
    const std::string column = table.rfind("BoxScore", 0) == 0 ? "l_seasonleague" : "seasonLeague";
    return db->QueryFirst("SELECT count(*) AS n FROM \"" + table + "\" WHERE " + column + " = ?", {int64_t{code}})
        ->Int("n");
  }
  int64_t ChildRows() {
    int64_t n = 0;
    for (const char* t :
         {"BoxScore_Visitor_Hitters", "BoxScore_Home_Hitters", "BoxScore_Visitor_Pitchers", "BoxScore_Home_Pitchers"})
      n += db->QueryFirst(std::string("SELECT count(*) AS n FROM ") + t)->Int("n");
    return n;
  }
};

TEST_F(SeasonClear, ZeroesTheSeasonAndLeavesEverythingElseAsItWas) {
  PostDemoGames();
  ASSERT_FALSE(HasFatalFailure());
  // Another season's club and rows, an all-star club of this season, and a
  // finished game not yet posted.
  fs::create_directories(root / "TVR96");
  const fs::path otherSeason = root / "TVR96";
  fs::create_directories(TeamFolder(otherSeason, "TWINS"));
  fs::copy(season() / "TWINS", otherSeason / "TWINS", fs::copy_options::recursive);
  db->Execute("INSERT INTO Teams (LeagueID, Team) VALUES (3, 'TWINS')");
  db->Execute("INSERT INTO QPLog (seasonLeague, Game, Month, VisitorTeam, HomeTeam) VALUES (3, 1, 4, 'A', 'B')");
  db->Execute("INSERT INTO HitterStats (seasonLeague, Game, Player) VALUES (3, 1, 'X')");
  db->Execute("INSERT INTO BoxScore (l_seasonleague, l_gamenumber) VALUES (3, 1)");
  const int64_t otherBox = db->LastInsertRowId();
  db->Execute("INSERT INTO BoxScore_Home_Hitters (l_boxscoreid, vc_hitter) VALUES (?, 'X')", {otherBox});
  // Archived games of this season with their lines.
  for (int game : {1, 2}) {
    db->Execute("INSERT INTO BoxScore (l_seasonleague, l_gamenumber) VALUES (1, ?)", {int64_t{game}});
    const int64_t box = db->LastInsertRowId();
    for (const char* child : {"BoxScore_Visitor_Hitters", "BoxScore_Home_Pitchers"})
      db->Execute(std::string("INSERT INTO ") + child + " (l_boxscoreid) VALUES (?)", {box});
  }
  testing_support::ClubFiles stars{"AL All Stars", {{"STAR", {}}}, {{"STARP", {}}}, {}};
  stars.hitters[0].second.SeasonAtBats = 30;
  stars.record.Wins = 1;
  AddClub(stars);
  ChangeBattingRecord(PlayerFileName(season(), "TIGERS", "DTRAMMEL", PlayerFile::Batting), [](BattingRecord& b) {
    b.GameAtBats = 3;
    b.GameHomeRuns = 1;
    b.LongestHitStreak = 7;
  });
  ChangeTeamRecord(PlayerFileName(season(), "TIGERS", TeamFile::Team), [](TeamRecord& t) { t.GameLeftOnBase = 4; });
  const auto before = Files(season());
  const auto otherBefore = Files(otherSeason);
  ASSERT_GT(Rows("QPLog", 1), 0);

  // The bar runs over every Teams row of the league, the all-star club's too.
  struct Progress : StatsProgress {
    void SetRange(int, int maximum) override { max = maximum; }
    void SetValue(int v) override { value = v; }
    int max = -1, value = -1;
  } progress;
  ClearSeasonStats(*db, season(), 1, &progress);
  const int64_t clubs = db->QueryFirst("SELECT count(*) AS n FROM Teams WHERE LeagueID = 1")->Int("n");
  EXPECT_EQ(progress.max, clubs);
  EXPECT_EQ(progress.value, clubs);

  // Players' and clubs' season parts are zero; the game parts, the longest
  // streak and the all-star club keep theirs.
  for (const auto& [name, bytes] : before) {
    if (name.rfind("AL All Stars", 0) == 0) continue;
    const fs::path file = season() / name;
    const std::string ext = ToUpperAscii(file.extension().string());
    if (ext == ".BST") {
      BattingRecord b = ReadBattingRecord(file);
      const BattingRecord old = DecodeBattingRecord(RecordBytes(bytes));
      BattingRecord expected = old;
      ZeroSeasonPart(expected);
      EXPECT_EQ(b, expected) << name;
      EXPECT_EQ(b.SeasonAtBats, 0);
      EXPECT_EQ(b.LongestHitStreak, old.LongestHitStreak);
    } else if (ext == ".PST") {
      const PitchingRecord r = ReadPitchingRecord(file);
      EXPECT_EQ(r.SeasonInningsPitched, 0) << name;
      EXPECT_EQ(r.SeasonRunsAllowed, 0) << name;
      EXPECT_EQ(r.SeasonWins + r.SeasonLosses + r.GamesPitched + r.GamesStarted + r.CompleteGames, 0) << name;
    } else if (ext == ".TST") {
      const TeamRecord t = ReadTeamRecord(file);
      EXPECT_EQ(t.Wins + t.Losses + t.GamesPlayed, 0) << name;
      for (int g = 1; g <= kTeamResultSlots; ++g) ASSERT_EQ(t.GameResults[g], 0) << name;
    }
  }
  const BattingRecord trammell = Batting("TIGERS", "DTRAMMEL");
  EXPECT_EQ(trammell.GameAtBats, 3);
  EXPECT_EQ(trammell.GameHomeRuns, 1);
  EXPECT_EQ(trammell.LongestHitStreak, 7);
  EXPECT_EQ(Team("TIGERS").GameLeftOnBase, 4);
  std::map<std::string, std::string> starsBefore;
  for (const auto& [name, bytes] : before)
    if (name.rfind("AL All Stars/", 0) == 0) starsBefore[name.substr(13)] = bytes;
  EXPECT_EQ(Files(season() / "AL All Stars"), starsBefore);

  // The season's rows are gone, children with their games, and so are its
  // posted marks; the other season is untouched, byte for byte.
  for (const char* table : {"HitterStats", "PitcherStats", "QPLog", "BoxScore", "PostedGames"})
    EXPECT_EQ(Rows(table, 1), 0) << table;
  EXPECT_EQ(ChildRows(), 1);
  for (const char* table : {"HitterStats", "QPLog", "BoxScore"}) EXPECT_EQ(Rows(table, 3), 1) << table;
  EXPECT_EQ(Files(otherSeason), otherBefore);

  // Clearing again changes nothing; the season's games may be posted anew.
  const auto once = Files(season());
  ClearSeasonStats(*db, season(), 1);
  EXPECT_EQ(Files(season()), once);
  Post(1, DemoGames().front());
  EXPECT_EQ(Team("YANKEES").Wins, 1);
}

TEST_F(SeasonClear, ADamagedFileIsNamedAndNothingIsCleared) {
  PostDemoGames();
  ASSERT_FALSE(HasFatalFailure());
  const fs::path broken = PlayerFileName(season(), "RED SOX", "C5HA", PlayerFile::Batting);
  ASSERT_TRUE(fs::exists(broken)) << broken;
  WriteFileWhole(broken, "short", false);
  const auto before = Files(season());
  const int64_t logged = Rows("QPLog", 1);
  try {
    ClearSeasonStats(*db, season(), 1);
    FAIL() << "no error";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("C5HA"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Files(season()), before);
  EXPECT_EQ(Rows("QPLog", 1), logged);
}

// Every page of the reports, laid out from the demo season posted, against
// its accepted copy: one entry a row of a page (each cell's text, colours,
// font size and alignment, and whether the row is merged) and one for the
// column widths, so a failure names the page and the row that changed.
// Rules hold some of the figures (the tests above); the rest (captions,
// colours, widths, patterns, the order of equal keys) only these copies.
TEST_F(PostedSeasonReports, EveryPageAsAccepted) {
  PostDemoGames();
  ASSERT_FALSE(HasFatalFailure());
  std::vector<tvr::testing_support::AcceptedEntry> entries;
  const auto number = [](int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", n);
    return std::string(text);
  };
  const auto colour = [](const std::optional<Rgb>& c) {
    return c ? std::to_string(c->r) + "." + std::to_string(c->g) + "." + std::to_string(c->b) : std::string("-");
  };
  const auto grid = [&](const std::string& page, const StatsGrid& g) {
    std::string widths;
    for (int c = 0; c < g.Cols(); ++c) widths += std::to_string(g.ColumnWidth(c)) + ",";
    entries.emplace_back(page + " widths", widths);
    for (int r = 0; r < g.Rows(); ++r) {
      std::string row = g.IsMerged(r) ? "merged" : "";
      for (int c = 0; c < g.Cols(); ++c) {
        const StatsCell& cell = g.At(r, c);
        row += "|" + cell.text + "/" + colour(cell.back) + "/" + colour(cell.fore) + "/" +
               std::to_string(cell.fontSize) + "/" + std::to_string(static_cast<int>(cell.alignment));
      }
      entries.emplace_back(page + " row " + number(r),
                           tvr::testing_support::FingerprintText(tvr::testing_support::Fingerprint(row)));
    }
  };
  const auto report = [&](const std::string& page, const ReportPage& p) {
    std::string head = p.title + "|" + std::to_string(p.totalsTakeTheEmptyRowsColour);
    for (const std::string& h : p.headers) head += "|" + h;
    for (int w : p.widths) head += "|" + std::to_string(w);
    for (const std::string& n : p.notes) head += "|" + n;
    entries.emplace_back(page + " head",
                         tvr::testing_support::FingerprintText(tvr::testing_support::Fingerprint(head)));
    for (size_t r = 0; r < p.rows.size(); ++r) {
      std::string row;
      for (const std::string& cell : p.rows[r]) row += "|" + cell;
      entries.emplace_back(page + " row " + number(static_cast<int>(r)),
                           tvr::testing_support::FingerprintText(tvr::testing_support::Fingerprint(row)));
    }
    for (size_t s = 0; s < p.sections.size(); ++s) {
      const ReportSection& section = p.sections[s];
      std::string text = section.title + "|" + std::to_string(section.top) + "|" + std::to_string(section.column);
      for (const auto& line : section.rows) {
        text += "|";
        for (const std::string& cell : line) text += "/" + cell;
      }
      entries.emplace_back(page + " section " + number(static_cast<int>(s)),
                           tvr::testing_support::FingerprintText(tvr::testing_support::Fingerprint(text)));
    }
  };
  for (int month : {0, 4, 5, 6}) {
    StandingsSource source = Standings(month);
    for (bool averages : {false, true}) {
      source.withAverages = averages;
      const std::optional<StatsGrid> g = BuildStandingsGrid(source, month == 0 ? "SEASON" : "MONTH");
      ASSERT_TRUE(g);
      grid("standings month " + std::to_string(month) + (averages ? " averages" : ""), *g);
    }
  }
  for (int sort = 0; sort <= 14; ++sort)
    for (bool plain : {false, true}) {
      LeagueTotalsRequest request = Totals(sort);
      request.noColorGrid = plain;
      const std::string how = " sort " + number(sort) + (plain ? " plain" : "");
      grid("league hitting" + how, BuildLeagueHittingTotals(request));
      grid("league pitching" + how, BuildLeaguePitchingTotals(request));
    }
  for (const char* team : {"TIGERS", "YANKEES", "RED SOX"})
    for (int sort = 0; sort <= 13; ++sort) {
      const std::string how = std::string(" ") + team + " sort " + number(sort);
      report("team pitching" + how, TeamPitchingPage(season(), 1, team, sort));
      report("team hitting" + how, TeamHittingPage(season(), 1, team, sort, true));
      report("team hitting with pitchers" + how, TeamHittingPage(season(), 1, team, sort, false));
    }
  report("hitting leaders 1", HittingLeadersPage1(*db, season(), 1));
  report("hitting leaders 2", HittingLeadersPage2(*db, season(), 1));
  report("pitching leaders", PitchingLeadersPage(*db, season(), 1));
  tvr::testing_support::ExpectAcceptedCopies("statistics/reports/testdata/report_pages.txt", std::move(entries),
                                             "the report pages of the demo season");
}

}  // namespace
}  // namespace tvr::stats
