/*
 * Builds small clubs on disk through the league fixture, asks for their pitching or hitting page
 * and compares the finished cells as text. The page functions get only the season folder, the
 * league code, the club and a sort code (plus a flag for hitters), so a test writes its records
 * and first positions before it builds the page. Listed players come first, then an empty row,
 * then TOTALS, so with n players TOTALS is rows[n + 1]. Two fixtures share this set-up: one adds a
 * four-man staff, the other three hitters with different first positions.
 */
#include "statistics/reports/team_pages.h"

#include <gtest/gtest.h>

#include "statistics/leaders/league_test_support.h"

namespace tvr::stats {
namespace {

using testing_support::Batting;
using testing_support::FixtureClub;
using testing_support::LeagueFixture;

using Row = std::vector<std::string>;

// Fields without an argument keep the record's defaults, and callers set them afterwards.
// `singles` is only part of the H column, which adds doubles, triples and home runs: 8 singles
// with 2, 1 and 2 of the others show as 13.
PitchingRecord Pitcher(float innings, int earnedRuns, int singles, int walks, int games, int wins, int losses,
                       int saves) {
  PitchingRecord r;
  r.SeasonInningsPitched = innings;
  r.SeasonEarnedRuns = static_cast<int16_t>(earnedRuns);
  r.SeasonSinglesAllowed = static_cast<int16_t>(singles);
  r.SeasonWalks = static_cast<int16_t>(walks);
  r.GamesPitched = static_cast<int16_t>(games);
  r.SeasonWins = static_cast<int16_t>(wins);
  r.SeasonLosses = static_cast<int16_t>(losses);
  r.SeasonSaves = static_cast<int16_t>(saves);
  return r;
}

// 1995 AL YANKEES' staff in roster order.
class TeamPitchingPageTest : public LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    FixtureClub yankees{"YANKEES", {}, {}, {}};
    // PTHREE's 8.999 innings must show as 9.00 and rank above PTWO's 8.0 although PTWO comes first
    // in the roster. PFOUR has no innings, so his rates have a zero divisor.
    yankees.pitchers = {{"PONE", Pitcher(45.333f, 10, 30, 12, 10, 4, 2, 0)},
                        {"PTWO", Pitcher(8.0f, 0, 1, 0, 3, 0, 0, 1)},
                        {"PTHREE", Pitcher(8.999f, 0, 9, 0, 2, 1, 0, 0)},
                        {"PFOUR", Pitcher(0.0f, 0, 0, 0, 0, 0, 0, 0)}};
    yankees.pitchers[0].record.GamesStarted = 8;
    AddClub(1, yankees);
  }
  // Builds a fresh page for the sort code and returns the players' names from column 0, top to
  // bottom.
  std::vector<std::string> Order(int sortColumn) {
    std::vector<std::string> names;
    const ReportPage page = TeamPitchingPage(SeasonFolder(1), 1, "YANKEES", sortColumn);
    // Stops before the empty row and TOTALS. The 2 is added to i rather than taken from size(),
    // because size() is unsigned and would wrap around on a page with fewer than two rows.
    for (size_t i = 0; i + 2 < page.rows.size(); ++i) names.push_back(page.rows[i][0]);
    return names;
  }
};

TEST_F(TeamPitchingPageTest, FirstShowingListsByInningsWithStaffTotals) {
  const ReportPage page = TeamPitchingPage(SeasonFolder(1), 1, "YANKEES", 0);
  EXPECT_EQ(page.title, "1995 YANKEES PITCHING STATS");
  // The pitching page clears this flag and the hitting page sets it, so the two TOTALS rows are
  // coloured differently.
  EXPECT_FALSE(page.totalsTakeTheEmptyRowsColour);
  EXPECT_EQ(page.headers, (Row{"Pitcher", "G", "GS", "IP", "H", "2B", "3B", "HR", "BB", "SO", "BR/9IP", "ER", "CG",
                               "ShO", "ERA", "W-L-S"}));
  EXPECT_EQ(page.widths.front(), 2000);
  EXPECT_EQ(page.widths.back(), 800);
  ASSERT_EQ(page.rows.size(), 6u);  // four pitchers, the empty row, TOTALS
  // ERA is 10 x 9 / 45.333 = 1.985, shown as 1.99; BR/9IP is (30 hits + 12 walks) x 9 / 45.333 =
  // 8.338, shown as 8.34.
  EXPECT_EQ(page.rows[0],
            (Row{"PONE", "10", "8", "45.33", "30", "0", "0", "0", "12", "0", "8.34", "10", "0", "0", "1.99", "4-2-0"}));
  EXPECT_EQ(page.rows[1],
            (Row{"PTHREE", "2", "0", "9.00", "9", "0", "0", "0", "0", "0", "9.00", "0", "0", "0", ".00", "1-0-0"}));
  // With no innings both rates come out as .00 instead of a failed division, and values below 1
  // have no leading zero.
  EXPECT_EQ(page.rows[3],
            (Row{"PFOUR", "0", "0", ".00", "0", "0", "0", "0", "0", "0", ".00", "0", "0", "0", ".00", "0-0-0"}));
  // Sixteen empty strings, one for each header. The unused TOTALS cells below differ: they hold a
  // single space.
  EXPECT_EQ(page.rows[4], Row(16));
  // 45.33 + 9 + 8 innings; ERA 90 / 62.33, base runners 52 / 62.33 x 9.
  EXPECT_EQ(page.rows[5],
            (Row{"TOTALS", " ", " ", "62.33", "40", "0", "0", "0", "12", "0", "7.5", "10", "0", "0", "1.44", "5-2-1"}));
}

// The BR/9IP keys are 0 for PFOUR, 9 x 1 / 8 = 1.125 for PTWO, 8.34 for PONE and 9.00 for PTHREE.
// Under ERA three pitchers tie at 0 and stay in roster order ahead of PONE. Codes on both sides of
// the 0 to 11 range must leave the roster order alone.
TEST_F(TeamPitchingPageTest, ClickedColumnOrdersTheRowsEqualKeysInRosterOrder) {
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {0, {"PONE", "PTHREE", "PTWO", "PFOUR"}},   // IP, most first
      {11, {"PTWO", "PTHREE", "PFOUR", "PONE"}},  // ERA lowest first: no innings means ERA 0
      {1, {"PFOUR", "PTWO", "PTHREE", "PONE"}},   // H, fewest first
      {7, {"PFOUR", "PTWO", "PONE", "PTHREE"}},   // BR/9IP lowest first: no innings first too
      {-2, {"PONE", "PTWO", "PTHREE", "PFOUR"}},  // G: no key, roster order
      {-1, {"PONE", "PTWO", "PTHREE", "PFOUR"}},  // GS: no key
      {12, {"PONE", "PTWO", "PTHREE", "PFOUR"}},  // W-L-S: no key
  };
  for (const auto& [column, order] : cases) EXPECT_EQ(Order(column), order) << "sort code " << column;
}

// Before its first game a staff has no key to sort by: roster order for every
// column, and a TOTALS row of zeros.
TEST_F(TeamPitchingPageTest, BeforeTheFirstGameEveryColumnKeepsRosterOrder) {
  AddClub(1, FixtureClub{"ORIOLES", {}, {{"PX", {}}, {"PY", {}}, {"PZ", {}}}, {}});
  // Codes 0, 6 and 10 sort most first, 7 and 11 lowest first, so ties are tried in both
  // directions.
  for (int code : {0, 6, 7, 10, 11}) {
    const ReportPage page = TeamPitchingPage(SeasonFolder(1), 1, "ORIOLES", code);
    ASSERT_EQ(page.rows.size(), 5u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(page.rows[i][0], std::string("P") + char('X' + i)) << code;
      // Columns 3, 10, 14 and 15 are IP, BR/9IP, ERA and W-L-S, the cells that are formatted
      // rather than plain counts.
      EXPECT_EQ(page.rows[i][3] + " " + page.rows[i][10] + " " + page.rows[i][14] + " " + page.rows[i][15],
                ".00 .00 .00 0-0-0");
    }
    EXPECT_EQ(page.rows[4],
              (Row{"TOTALS", " ", " ", ".00", "0", "0", "0", "0", "0", "0", ".0", "0", "0", "0", ".00", "0-0-0"}));
  }
}

// Innings in thirds: 18 outs stored as 5.994 show 6.00, 6.66 shows 6.67, and
// two such pitchers make 13.33, which the staff's rates divide by. Equal
// shutouts keep roster order.
TEST_F(TeamPitchingPageTest, InningsInThirdsAndEqualKeysInRosterOrder) {
  AddClub(1, FixtureClub{"TIGERS",
                         {},
                         {{"PA", Pitcher(6.66f, 2, 5, 1, 1, 0, 0, 0)}, {"PB", Pitcher(6.67f, 4, 7, 2, 1, 0, 0, 0)}},
                         {}});
  const ReportPage tigers = TeamPitchingPage(SeasonFolder(1), 1, "TIGERS", 0);
  // 6.66 is 20 outs at .333 each, so it shows the same 6.67 as the other pitcher. Together they
  // make 40 outs, or 13.33 innings; adding the two displayed values would give 13.34.
  EXPECT_EQ(tigers.rows[0][3], "6.67");
  EXPECT_EQ(tigers.rows[1][3], "6.67");
  // ERA 54 / 13.33, base runners 15 / 13.33 x 9.
  EXPECT_EQ(tigers.rows[3][3] + " " + tigers.rows[3][14] + " " + tigers.rows[3][10], "13.33 4.05 10.1");

  PitchingRecord s = Pitcher(5.994f, 0, 0, 0, 1, 0, 0, 0), t = s, u = s;
  // PS and PU tie at 3 shutouts and PT has 1, so PT drops from second to last while PS stays ahead
  // of PU.
  s.Shutouts = 3, t.Shutouts = 1, u.Shutouts = 3;
  AddClub(1, FixtureClub{"ROYALS", {}, {{"PS", s}, {"PT", t}, {"PU", u}}, {}});
  const ReportPage royals = TeamPitchingPage(SeasonFolder(1), 1, "ROYALS", 10);  // ShO
  EXPECT_EQ(royals.rows[0][0] + royals.rows[1][0] + royals.rows[2][0], "PSPUPT");
  EXPECT_EQ(royals.rows[0][3], "6.00");
}

TEST_F(TeamPitchingPageTest, StaffWithoutPitchersHasTotalsOnly) {
  AddClub(1, FixtureClub{"TIGERS", {{"AHITTER", Batting(3, 1)}}, {}, {}});
  const ReportPage page = TeamPitchingPage(SeasonFolder(1), 1, "TIGERS", 0);
  ASSERT_EQ(page.rows.size(), 2u);
  // An empty staff still shows zeros in its sums, unlike the hitting page, which leaves them blank
  // when nobody is listed.
  EXPECT_EQ(page.rows[1],
            (Row{"TOTALS", " ", " ", ".00", "0", "0", "0", "0", "0", "0", ".0", "0", "0", "0", ".00", "0-0-0"}));
}

// Every field of every row: two pitchers whose every count differs from
// each other count and from 0, each shown in its own column, and the staff's
// TOTALS summed over both.
TEST_F(TeamPitchingPageTest, EveryFieldOfEachPitchersRowAndOfTheTotalsIsShown) {
  // Scales a record by k. With k = 1 there are 8 + 2 + 1 + 2 = 13 hits and 5 walks, so 18 base
  // runners in 10 innings give 16.20; with k = 2 it is 34 in 20, or 15.30. ERA is 2.70 for both,
  // as runs and innings grow together.
  const auto pitcher = [](int k) {
    PitchingRecord r = Pitcher(10.0f * static_cast<float>(k), 3 * k, 8 * k, 4 * k + 1, 5 * k, 2 * k, k, k + 2);
    r.GamesStarted = static_cast<int16_t>(2 * k);
    r.SeasonDoublesAllowed = static_cast<int16_t>(2 * k);
    r.SeasonTriplesAllowed = static_cast<int16_t>(k);
    r.SeasonHomeRunsAllowed = static_cast<int16_t>(k + 1);
    r.SeasonStrikeouts = static_cast<int16_t>(6 * k);
    r.CompleteGames = static_cast<int16_t>(k + 1);
    r.Shutouts = static_cast<int16_t>(k);
    return r;
  };
  AddClub(1, FixtureClub{"ORIOLES", {}, {{"PONE", pitcher(1)}, {"PTWO", pitcher(2)}}, {}});
  const ReportPage page = TeamPitchingPage(SeasonFolder(1), 1, "ORIOLES", 0);
  ASSERT_EQ(page.rows.size(), 4u);
  // Most innings first; base runners (16k + 2) / 10k x 9.
  EXPECT_EQ(page.rows[0],
            (Row{"PTWO", "10", "4", "20.00", "25", "4", "2", "3", "9", "12", "15.30", "6", "3", "2", "2.70", "4-2-4"}));
  EXPECT_EQ(page.rows[1],
            (Row{"PONE", "5", "2", "10.00", "13", "2", "1", "2", "5", "6", "16.20", "3", "2", "1", "2.70", "2-1-3"}));
  // The staff's rate comes from the sums, 52 base runners x 9 / 30 innings = 15.6, not from
  // averaging 15.30 and 16.20.
  EXPECT_EQ(page.rows[3], (Row{"TOTALS", " ", " ", "30.00", "38", "6", "3", "5", "14", "18", "15.6", "9", "5", "3",
                               "2.70", "6-3-7"}));
}

// TIGERS: a center fielder, a pitcher who bats, a third baseman without an
// official at-bat.
class TeamHittingPageTest : public LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    // The first argument counts walks as well: 31 less 1 walk shows as 30 at-bats. Hits are 6
    // singles + 1 double + 2 home runs = 9, which gives .300.
    BattingRecord green = Batting(31, 6, 1, 2);
    green.SeasonDoubles = 1;
    green.SeasonErrors = 2;
    green.GamesPlayed = 9;
    AddClub(1, FixtureClub{
                   "TIGERS", {{"EGREEN", green}, {"FPITCH", Batting(3, 1)}, {"GNOBODY", Batting(2, 0, 2)}}, {}, {}});
    // Must follow AddClub, because it edits roster records that AddClub has written. Position 1 is
    // the pitcher, so only FPITCH is left out of the hitters' page.
    SetFirstPositions("TIGERS", {8, 1, 5});
  }
  // Gives the first records of the club's roster file these positions, in the order the hitters
  // were added.
  void SetFirstPositions(const std::string& team, const std::vector<int16_t>& positions) {
    const auto roster = PlayerFileName(SeasonFolder(1), team, TeamFile::Roster);
    for (size_t i = 0; i < positions.size(); ++i) {
      // Record numbers start at 1 while i starts at 0. The record is read first so that writing it
      // back keeps its other fields.
      RosterRecord r = ReadRosterRecord(roster, static_cast<int>(i) + 1);
      // The first position is the element at index 1, not index 0.
      r.Positions[1] = positions[i];
      WriteRosterRecord(roster, static_cast<int>(i) + 1, r);
    }
  }
};

TEST_F(TeamHittingPageTest, HittersOnlyLeavesThePitchersOut) {
  const ReportPage page = TeamHittingPage(SeasonFolder(1), 1, "TIGERS", 0, true);
  EXPECT_EQ(page.title, "1995 TIGERS HITTING STATS");
  EXPECT_TRUE(page.totalsTakeTheEmptyRowsColour);
  EXPECT_EQ(page.headers,
            (Row{"Hitter", "G", "AB", "Avg.", "H", "2B", "3B", "HR", "RBI", "R", "BB", "SO", "SB", "CS", "E"}));
  ASSERT_EQ(page.rows.size(), 4u);
  EXPECT_EQ(page.rows[0], (Row{"EGREEN", "9", "30", ".300", "9", "1", "0", "2", "0", "0", "1", "0", "0", "0", "2"}));
  // Both of his plate appearances were walks, so at-bats are 2 - 2 = 0 and the average is .000
  // rather than a division by zero.
  EXPECT_EQ(page.rows[1], (Row{"GNOBODY", "0", "0", ".000", "0", "0", "0", "0", "0", "0", "2", "0", "0", "0", "0"}));
  EXPECT_EQ(page.rows[2], Row(15));
  // Only G is a blank here. FPITCH's 3 at-bats are missing from the 30, so TOTALS covers the
  // listed hitters, not the whole roster.
  EXPECT_EQ(page.rows[3], (Row{"TOTALS", " ", "30", ".300", "9", "1", "0", "2", "0", "0", "3", "0", "0", "0", "2"}));
}

// Every field of every row: two hitters whose every count differs from each
// other count and from 0, each shown in its own column, and TOTALS summed
// over both.
TEST_F(TeamHittingPageTest, EveryFieldOfEachHittersRowAndOfTheTotalsIsShown) {
  const auto hitter = [](int k) { return testing_support::BattingOfScale(k); };
  AddClub(1, FixtureClub{"RED SOX", {{"HONE", hitter(1)}, {"HTWO", hitter(2)}}, {}, {}});
  SetFirstPositions("RED SOX", {8, 5});
  const ReportPage page = TeamHittingPage(SeasonFolder(1), 1, "RED SOX", 0, true);
  ASSERT_EQ(page.rows.size(), 4u);
  // Most at-bats (less walks) first; hits 17k of 97k.
  EXPECT_EQ(page.rows[0],
            (Row{"HTWO", "40", "194", ".175", "34", "8", "2", "4", "14", "12", "6", "18", "10", "5", "4"}));
  EXPECT_EQ(page.rows[1], (Row{"HONE", "20", "97", ".175", "17", "4", "1", "2", "7", "6", "3", "9", "5", "3", "3"}));
  // The average is again taken from the sums, 51 / 291 = .175.
  EXPECT_EQ(page.rows[3],
            (Row{"TOTALS", " ", "291", ".175", "51", "12", "3", "6", "21", "18", "9", "27", "15", "8", "7"}));
}

TEST_F(TeamHittingPageTest, WithPitchersListsEveryHitterRecord) {
  const ReportPage page = TeamHittingPage(SeasonFolder(1), 1, "TIGERS", 12, false);  // by E
  EXPECT_EQ(page.title, "1995 TIGERS HITTING STATS (Pitchers)");
  ASSERT_EQ(page.rows.size(), 5u);
  EXPECT_EQ(page.rows[0][0], "EGREEN");
  // FPITCH and GNOBODY both have no errors, so they follow EGREEN's 2 in roster order.
  EXPECT_EQ(page.rows[1], (Row{"FPITCH", "0", "3", ".333", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
  // At-bats are 30 + 3 + 0 = 33 and hits 9 + 1 + 0 = 10, so the average is 10 / 33 = .303.
  EXPECT_EQ(page.rows[4][2], "33");
  EXPECT_EQ(page.rows[4][3], ".303");
}

TEST_F(TeamHittingPageTest, UnreadableStatisticsFileShowsZerosAndIsNamed) {
  // Cuts the file to 12 bytes, too short to be read as a batting record. The roster is untouched,
  // so the player is still listed.
  std::filesystem::resize_file(PlayerFileName(SeasonFolder(1), "TIGERS", "EGREEN", PlayerFile::Batting), 12);
  const ReportPage page = TeamHittingPage(SeasonFolder(1), 1, "TIGERS", 0, true);
  // His at-bats now count as 0, level with GNOBODY, and roster order keeps him on top.
  EXPECT_EQ(page.rows[0][0], "EGREEN");
  EXPECT_EQ(page.rows[0][2], "0");
  EXPECT_EQ(page.rows[3][2], "0");  // TOTALS
  ASSERT_EQ(page.notes.size(), 1u);
  EXPECT_NE(page.notes[0].find("EGREEN"), std::string::npos) << page.notes[0];
}

TEST_F(TeamHittingPageTest, NobodyListedLeavesTheSumsEmpty) {
  AddClub(1, FixtureClub{"ROYALS", {{"PONLY", Batting(3, 1)}}, {}, {}});
  SetFirstPositions("ROYALS", {1});
  const ReportPage page = TeamHittingPage(SeasonFolder(1), 1, "ROYALS", 0, true);
  ASSERT_EQ(page.rows.size(), 2u);
  // With nobody listed the sums are empty strings, not "0", while the average is still .000.
  EXPECT_EQ(page.rows[1], (Row{"TOTALS", " ", "", ".000", "", "", "", "", "", "", "", "", "", "", ""}));
}

// A club before its first game: every key is 0, so roster order whatever the
// column; averages .000, sums 0.
TEST_F(TeamHittingPageTest, BeforeTheFirstGameEveryColumnKeepsRosterOrder) {
  AddClub(1, FixtureClub{"ROYALS", {{"RA", {}}, {"RB", {}}, {"RC", {}}}, {}, {}});
  SetFirstPositions("ROYALS", {2, 3, 4});
  // Covers the first and last sort columns, the average, and -1, which names no column.
  for (int code : {0, 1, 12, -1}) {
    const ReportPage page = TeamHittingPage(SeasonFolder(1), 1, "ROYALS", code, true);
    ASSERT_EQ(page.rows.size(), 5u) << code;
    EXPECT_EQ(page.rows[0][0] + page.rows[1][0] + page.rows[2][0], "RARBRC") << code;
    EXPECT_EQ(page.rows[1][3], ".000");
    EXPECT_EQ(page.rows[4], (Row{"TOTALS", " ", "0", ".000", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
  }
}

// Who is listed: two records of one code both take the first one's first
// position; a record never written is listed on neither page; a roster
// without hitter records lists nobody.
TEST_F(TeamHittingPageTest, WhichRecordsAreListed) {
  AddClub(1, FixtureClub{"ANGELS", {{"DUP", Batting(10, 3)}, {"DUP", Batting(10, 3)}, {"LOST", {}}}, {}, {}});
  // The second DUP is given position 1 but still appears among the hitters, because the lookup by
  // code finds the first DUP and its 8. LOST gets 7, so its position is not what keeps it off the
  // page.
  SetFirstPositions("ANGELS", {8, 1, 7});
  const auto roster = PlayerFileName(SeasonFolder(1), "ANGELS", TeamFile::Roster);
  RosterRecord lost = ReadRosterRecord(roster, 3);
  // A code holding a single NUL character marks the record as never written. AddClub has to write
  // it under a real code first, and the roster is then changed in place.
  lost.BatterCode = std::string(1, '\0');
  WriteRosterRecord(roster, 3, lost);
  for (bool hittersOnly : {true, false}) {
    const ReportPage page = TeamHittingPage(SeasonFolder(1), 1, "ANGELS", 0, hittersOnly);
    ASSERT_EQ(page.rows.size(), 4u) << hittersOnly;
    EXPECT_EQ(page.rows[0][0] + page.rows[1][0], "DUPDUP");
    // Both DUP rows count in TOTALS: 10 + 10 at-bats.
    EXPECT_EQ(page.rows[3][2], "20");
  }
  // The club has a pitcher record only. Even with hittersOnly false the page reads hitter records
  // alone, so nobody is listed.
  AddClub(1, FixtureClub{"TWINS", {}, {{"PONLY", {}}}, {}});
  const ReportPage twins = TeamHittingPage(SeasonFolder(1), 1, "TWINS", 0, false);
  ASSERT_EQ(twins.rows.size(), 2u);
  EXPECT_EQ(twins.rows[1], (Row{"TOTALS", " ", "", ".000", "", "", "", "", "", "", "", "", "", "", ""}));
}

TEST_F(TeamHittingPageTest, MissingRosterIsNamed) {
  try {
    // This fixture adds no such club, so there is no roster to read. The call must throw a
    // DataFileError; reaching the next line fails the test.
    TeamHittingPage(SeasonFolder(1), 1, "ORIOLES", 0, true);
    FAIL() << "no error";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("ORIOLES"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tvr::stats
