/*
 * Checks the leader pages from the statistics files to the finished rows. Each test puts small
 * clubs into a league-season of the fixture, asks for a page and compares titles, positions and
 * formatted values with results worked out from the few counts it set. The hitting tests start
 * with two clubs added in SetUp, while the pitching tests start without any and add their own.
 * Because the pages read their files on every call, a test can change a file and simply ask again.
 */
#include "statistics/reports/leader_pages.h"

#include <gtest/gtest.h>

#include "statistics/leaders/league_test_support.h"

namespace tvr::stats {
namespace {

using testing_support::Batting;
using testing_support::FixtureClub;
using testing_support::LeagueFixture;

using Lines = std::vector<std::vector<std::string>>;

// The result points into the page, so the page must outlive it. A title that is not found throws,
// which fails the test with the title in the message.
const ReportSection& Section(const ReportPage& page, const std::string& title) {
  for (const ReportSection& s : page.sections)
    if (s.title == title) return s;
  throw std::out_of_range("no section " + title);
}

// Takes the record by value, so a freshly made one can be adjusted inside an initializer list and
// handed on. The change is a plain function pointer, so the lambdas passed in cannot capture
// anything.
BattingRecord With(BattingRecord r, void (*change)(BattingRecord&)) {
  change(r);
  return r;
}

// 1995 AL: YANKEES (3-2, so the batting qualifier is 15.5) and TIGERS. No
// club has pitchers, so every hitter record is listed.
class HittingLeadersTest : public LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    FixtureClub yankees{"YANKEES", {}, {}, {}};
    // Five games at 3.1 each make the qualifier 15.5. That lies between the 16 BSMITH reaches with
    // his hit by pitch and the 15 CBROWN has, so the two fall on opposite sides of it.
    yankees.record.Wins = 3;
    yankees.record.Losses = 2;
    yankees.hitters = {
        {"AJONES", Batting(20, 6, 2)},                                                       // .333, qualifies
        {"BSMITH", With(Batting(15, 3), [](BattingRecord& r) { r.SeasonHitByPitch = 1; })},  // 15 + 1 > 15.5
        {"CBROWN", Batting(15, 9)},                          // 15 is not above 15.5: no rates
        {"DWALK", Batting(4, 0, 4, 0, 0, 0, /*streak=*/3)},  // walks only
    };
    FixtureClub tigers{"TIGERS", {}, {}, {}};
    // EGREEN has 6 singles, 1 double and 2 home runs: 9 hits and 16 bases. One walk off 31 at-bats
    // leaves 30 official ones. His 9 hits tie with CBROWN, which the list-order check on the first
    // page needs.
    tigers.hitters = {{"EGREEN", With(Batting(31, 6, 1, 2), [](BattingRecord& r) {
                         r.SeasonDoubles = 1;
                         r.SeasonStrikeouts = 7;
                       })}};
    // The tests count on YANKEES being the league's first club: their record sets the qualifier
    // for TIGERS hitters too, and their hitters win ties.
    AddClub(1, yankees);
    AddClub(1, tigers);
  }
};

TEST_F(HittingLeadersTest, FirstPageRanksEveryCategoryWithItsMaskAndPlace) {
  const ReportPage page = HittingLeadersPage1(*db, SeasonFolder(1), 1);
  EXPECT_EQ(page.title, "1995 AMERICAN LEAGUE HITTING LEADERS");
  ASSERT_EQ(page.sections.size(), 15u);
  // Title, row top and print column of every block, in drawing order.
  const std::vector<std::tuple<std::string, int, int>> places = {{"Batting Average", 1000, 2},
                                                                 {"On Base Percentage", 1000, 42},
                                                                 {"Slugging Percentage", 1000, 82},
                                                                 {"At Bats", 3500, 2},
                                                                 {"Hits", 3500, 42},
                                                                 {"Singles", 3500, 82},
                                                                 {"Doubles", 6000, 2},
                                                                 {"Triples", 6000, 42},
                                                                 {"Homeruns", 6000, 82},
                                                                 {"Runs Scored", 8500, 2},
                                                                 {"RBIS", 8500, 42},
                                                                 {"Stolen Bases", 8500, 82},
                                                                 {"Caught Stealing", 11000, 2},
                                                                 {"Walks", 11000, 42},
                                                                 {"Stikeouts", 11000, 82}};
  // Compared by position, so a change in the order of the category table fails here even when
  // every block is still present.
  for (size_t i = 0; i < places.size(); ++i)
    EXPECT_EQ(std::make_tuple(page.sections[i].title, page.sections[i].top, page.sections[i].column), places[i]);

  // CBROWN does not pass the qualifier and DWALK has no official at-bat:
  // both show .000 after the qualifiers, in list order.
  EXPECT_EQ(Section(page, "Batting Average").rows, (Lines{{" 1: ", "AJONES", ".333"},
                                                          {" 2: ", "EGREEN", ".300"},
                                                          {" 3: ", "BSMITH", ".200"},
                                                          {" 4: ", "CBROWN", ".000"},
                                                          {" 5: ", "DWALK", ".000"}}));
  // AJONES has 6 hits and 2 walks in 20 at-bats, EGREEN 9 and 1 in 31, BSMITH 3 and 0 in 15.
  // BSMITH's hit by pitch helped him qualify but adds nothing to his rate, which stays 3 / 15 =
  // .200.
  EXPECT_EQ(Section(page, "On Base Percentage").rows, (Lines{{" 1: ", "AJONES", ".400"},
                                                             {" 2: ", "EGREEN", ".323"},
                                                             {" 3: ", "BSMITH", ".200"},
                                                             {" 4: ", "CBROWN", ".000"},
                                                             {" 5: ", "DWALK", ".000"}}));
  // 16 bases in 30 official at-bats. EGREEN passes AJONES here although he trails him in average,
  // because AJONES has only singles.
  EXPECT_EQ(Section(page, "Slugging Percentage").rows[0], (std::vector<std::string>{" 1: ", "EGREEN", ".533"}));
  // Equal counts rank in list order: YANKEES before TIGERS.
  EXPECT_EQ(Section(page, "Hits").rows, (Lines{{" 1: ", "CBROWN", "9"},
                                               {" 2: ", "EGREEN", "9"},
                                               {" 3: ", "AJONES", "6"},
                                               {" 4: ", "BSMITH", "3"},
                                               {" 5: ", "DWALK", "0"}}));
  EXPECT_EQ(Section(page, "Stikeouts").rows[0], (std::vector<std::string>{" 1: ", "EGREEN", "7"}));
  EXPECT_TRUE(page.notes.empty());
}

// DWALK has 4 at-bats and 4 walks, so the first page gives him 0 in every category. The second
// page sets no condition, which lets his streak of 3 take the lead.
TEST_F(HittingLeadersTest, SecondPageTakesEveryHitterWalksOnlyIncluded) {
  const ReportPage page = HittingLeadersPage2(*db, SeasonFolder(1), 1);
  EXPECT_EQ(page.title, "1995 AMERICAN LEAGUE HITTING LEADERS");
  ASSERT_EQ(page.sections.size(), 3u);
  EXPECT_EQ(page.sections[0].title, "Hit by Pitch");
  EXPECT_EQ(page.sections[0].rows[0], (std::vector<std::string>{" 1: ", "BSMITH", "1"}));
  EXPECT_EQ(page.sections[1].title, "Current Hitting Streak");
  EXPECT_EQ(page.sections[1].rows[0], (std::vector<std::string>{" 1: ", "DWALK", "3"}));
  EXPECT_EQ(page.sections[2].title, "Longest Hitting Streak");
  EXPECT_EQ(page.sections[2].column, 82);
}

// Every page lists its own league-season afresh, whatever page or season
// was shown before; at most ten lines, the tenth labelled "10: ".
TEST_F(HittingLeadersTest, EachPageRebuildsTheLeagueListAndShowsTenAtMost) {
  FixtureClub cubs{"CUBS", {}, {}, {}};
  // Ni hits i home runs, so the eleven values all differ: N11 leads, N2 is tenth and N1 is the one
  // who drops out.
  for (int i = 1; i <= 11; ++i) cubs.hitters.push_back({"N" + std::to_string(i), Batting(10, 1, 0, i)});
  AddClub(2, cubs);

  // The page is thrown away on purpose: it is built only so that anything kept from league-season
  // 1 would show up in the next one.
  HittingLeadersPage1(*db, SeasonFolder(1), 1);
  const ReportPage national = HittingLeadersPage1(*db, SeasonFolder(2), 2);
  EXPECT_EQ(national.title, "1995 NATIONAL LEAGUE HITTING LEADERS");
  const Lines& homeRuns = Section(national, "Homeruns").rows;
  ASSERT_EQ(homeRuns.size(), 10u);
  EXPECT_EQ(homeRuns.front(), (std::vector<std::string>{" 1: ", "N11", "11"}));
  EXPECT_EQ(homeRuns.back(), (std::vector<std::string>{"10: ", "N2", "2"}));
  // All eleven tie in the first category of this page, so list order decides and puts N1 on top,
  // the very player missing from the home run rows.
  EXPECT_EQ(HittingLeadersPage2(*db, SeasonFolder(2), 2).sections[0].rows[0][1], "N1");
}

TEST_F(HittingLeadersTest, UnreadableStatisticsFileCountsAsZeroAndIsNamed) {
  // Cut to 10 bytes, the file can no longer be read as a batting record. AJONES would lead with
  // .333; counted as zero he falls behind EGREEN's .300.
  std::filesystem::resize_file(PlayerFileName(SeasonFolder(1), "YANKEES", "AJONES", PlayerFile::Batting), 10);
  const ReportPage page = HittingLeadersPage1(*db, SeasonFolder(1), 1);
  EXPECT_EQ(Section(page, "Batting Average").rows[0][1], "EGREEN");
  ASSERT_EQ(page.notes.size(), 1u);
  // The note carries the text of the exception, so only the player's name is looked for, not the
  // full wording.
  EXPECT_NE(page.notes[0].find("AJONES"), std::string::npos) << page.notes[0];
}

// The rates take a hitter whose at-bats plus hit by pitch pass the first
// club's (wins + losses) x 3.1: 0 before its first game, 31 after ten.
TEST_F(HittingLeadersTest, RatesFollowTheFirstClubsQualifier) {
  struct Case {
    const char* what;
    int wins, losses;
    BattingRecord hitter;
    const char* average;
  };
  // Ten games make the qualifier 31. At 31 at-bats the hitter has not passed it and shows .000
  // instead of .323; at 32 he does, and 8 / 32 gives .250. With no games it is 0, so 1 hit in 1
  // at-bat counts as 1.000. These hitters have only singles and no walks, so all three rates come
  // out equal and one expected value serves them all.
  const Case cases[] = {
      {"no game played: any official at-bat qualifies", 0, 0, Batting(1, 1), "1.000"},
      {"at-bats exactly at the qualifier", 6, 4, Batting(31, 10), ".000"},
      {"one past it", 6, 4, Batting(32, 8), ".250"},
  };
  // Added once, with an empty record, to put the club and its hitter into the league; each case
  // then overwrites the team file and the batting file.
  AddClub(2, {"CUBS", {{"GRACE", {}}}, {}, {}});
  for (const Case& c : cases) {
    // Adds the case's description to any failure below, as all cases run through the same checks.
    SCOPED_TRACE(c.what);
    TeamRecord record;
    record.Wins = static_cast<int16_t>(c.wins);
    record.Losses = static_cast<int16_t>(c.losses);
    WriteTeamRecord(PlayerFileName(SeasonFolder(2), "CUBS", TeamFile::Team), record);
    WriteBattingRecord(PlayerFileName(SeasonFolder(2), "CUBS", "GRACE", PlayerFile::Batting), c.hitter);
    const ReportPage page = HittingLeadersPage1(*db, SeasonFolder(2), 2);
    for (const char* rate : {"Batting Average", "On Base Percentage", "Slugging Percentage"})
      EXPECT_EQ(Section(page, rate).rows, (Lines{{" 1: ", "GRACE", c.average}})) << rate;
    // The counts take him whatever the qualifier.
    EXPECT_EQ(Section(page, "Hits").rows[0][2], std::to_string(c.hitter.SeasonSingles));
  }
}

TEST_F(HittingLeadersTest, LeagueWithoutHittersShowsTheTitlesOnly) {
  // No club is added to league-season 3, so this also covers the path where no qualifier is read
  // and the list of teams has no first entry to use.
  for (const ReportPage& page :
       {HittingLeadersPage1(*db, SeasonFolder(3), 3), HittingLeadersPage2(*db, SeasonFolder(3), 3)}) {
    EXPECT_EQ(page.title, "1996 AMERICAN LEAGUE HITTING LEADERS");
    // Without this, a page with no sections would pass, because the loop below would have nothing
    // to check.
    ASSERT_FALSE(page.sections.empty());
    for (const ReportSection& s : page.sections) EXPECT_TRUE(s.rows.empty()) << s.title;
  }
}

// 9 and 10 sit on either side of the point where the leading blank is dropped.
TEST(LeaderRankLabel, LabelsAreFourCharactersWide) {
  for (const auto& [rank, label] : std::vector<std::pair<int, std::string>>{{1, " 1: "}, {9, " 9: "}, {10, "10: "}})
    EXPECT_EQ(LeaderRankLabel(rank), label);
}

// Sets only what the rate categories use. Every hit is a single, so the hits allowed equal the
// singles given here.
PitchingRecord Pitcher(float innings, int earnedRuns, int singles, int walks) {
  PitchingRecord r;
  r.SeasonInningsPitched = innings;
  r.SeasonEarnedRuns = static_cast<int16_t>(earnedRuns);
  r.SeasonSinglesAllowed = static_cast<int16_t>(singles);
  r.SeasonWalks = static_cast<int16_t>(walks);
  return r;
}

using PitchingLeadersTest = LeagueFixture;

// YANKEES are 5-5, so a pitcher needs more than 8 innings for ERA and the
// per-nine categories; the others get 50.00 and follow every qualifier.
TEST_F(PitchingLeadersTest, QualifiersLeadTheLowestFirstCategories) {
  FixtureClub yankees{"YANKEES", {}, {}, {}};
  yankees.record.Wins = 5;
  yankees.record.Losses = 5;
  // PONE qualifies with 45 1/3 innings. PTWO's real ERA would be 0, so only the strict comparison
  // with 8 keeps him from sharing the lead. PTHREE's 8.999 innings round to 9, and PFOUR would
  // divide by zero if his rates were computed.
  yankees.pitchers = {{"PONE", Pitcher(45.333f, 10, 30, 12)},
                      {"PTWO", Pitcher(8.0f, 0, 1, 0)},  // innings equal to the qualifier
                      {"PTHREE", Pitcher(8.999f, 0, 9, 0)},
                      {"PFOUR", Pitcher(0.0f, 0, 0, 0)}};
  // Wins are not among the helper's arguments, so they are set here, before the club is handed to
  // AddClub.
  yankees.pitchers[0].record.SeasonWins = 4;
  AddClub(1, yankees);

  const ReportPage page = PitchingLeadersPage(*db, SeasonFolder(1), 1);
  EXPECT_EQ(page.title, "1995 AMERICAN LEAGUE PITCHING LEADERS");
  ASSERT_EQ(page.sections.size(), 14u);
  EXPECT_EQ(
      Section(page, "ERA").rows,
      (Lines{
          {" 1: ", "PTHREE", ".00"}, {" 2: ", "PONE", "1.99"}, {" 3: ", "PTWO", "50.00"}, {" 4: ", "PFOUR", "50.00"}}));
  // Innings Pitched has no qualifier and ranks highest first, so PTWO and PFOUR show their own
  // innings here and not 50.00.
  EXPECT_EQ(
      Section(page, "Innings Pitched").rows,
      (Lines{
          {" 1: ", "PONE", "45.33"}, {" 2: ", "PTHREE", "9.00"}, {" 3: ", "PTWO", "8.00"}, {" 4: ", "PFOUR", ".00"}}));
  // 30 hits over 45.333 innings, times 9, is 5.96, ahead of PTHREE's 9 hits in 9 innings. With his
  // 12 walks added PONE rises to 8.34 and still leads, which leaves PTHREE second at 9.00 in the
  // next check.
  EXPECT_EQ(Section(page, "Hits per 9 Innings").rows[0], (std::vector<std::string>{" 1: ", "PONE", "5.96"}));
  EXPECT_EQ(Section(page, "Hits + Walks per 9 Innings").rows[1], (std::vector<std::string>{" 2: ", "PTHREE", "9.00"}));
  EXPECT_EQ(Section(page, "Wins").rows[0], (std::vector<std::string>{" 1: ", "PONE", "4"}));
  EXPECT_EQ(Section(page, "Runs Allowed").rows[0], (std::vector<std::string>{" 1: ", "PONE", "10"}));
  EXPECT_EQ(Section(page, "Hits + Walks per 9 Innings").column, 42);
  EXPECT_EQ(Section(page, "Hits + Walks per 9 Innings").top, 11000);
}

// Before the first club's first game the qualifier is 0: every pitcher with
// an out to his name qualifies, one without stays at 50.00. Innings show
// snapped to thirds.
TEST_F(PitchingLeadersTest, AtTheStartOfASeasonAnyInningQualifies) {
  // The club is given no wins or losses, which makes the qualifier 0. PA and PB lie a little off a
  // whole third, so their printed innings show the rounding.
  AddClub(1, {"YANKEES",
              {},
              {{"PA", Pitcher(45.667f, 5, 0, 0)}, {"PB", Pitcher(44.999f, 0, 0, 0)}, {"PC", Pitcher(0.0f, 0, 0, 0)}},
              {}});
  const ReportPage page = PitchingLeadersPage(*db, SeasonFolder(1), 1);
  // PA's 5 earned runs come to 45 / 45.667 = .985, printed as .99. PC has no innings, which is not
  // above 0, so he keeps 50.00 and nothing is divided by zero.
  EXPECT_EQ(Section(page, "ERA").rows, (Lines{{" 1: ", "PB", ".00"}, {" 2: ", "PA", ".99"}, {" 3: ", "PC", "50.00"}}));
  EXPECT_EQ(Section(page, "Innings Pitched").rows,
            (Lines{{" 1: ", "PA", "45.67"}, {" 2: ", "PB", "45.00"}, {" 3: ", "PC", ".00"}}));
}

// No club is added here, so the page must be built without reading a team record for the
// qualifier.
TEST_F(PitchingLeadersTest, EmptyLeagueShowsTheTitlesOnly) {
  const ReportPage page = PitchingLeadersPage(*db, SeasonFolder(1), 1);
  // The count is asserted first, so the loop is known to look at all 14 blocks.
  ASSERT_EQ(page.sections.size(), 14u);
  for (const ReportSection& s : page.sections) EXPECT_TRUE(s.rows.empty()) << s.title;
}

}  // namespace
}  // namespace tvr::stats
