/*
 * Checks the bench and bullpen listings and their small text helpers against real files. The
 * fixture tests write rosters and cards for a small season, alter single fields by reading a file
 * and writing it back, then call the lister and compare cells by index. Files must be in place
 * before the listing is made, because the listers read them on each call. The last two tests need
 * no files and call the text functions directly.
 */
#include "game/lineups/bench_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/formats/card_files.h"
#include "game/lineups/cm_change_test_support.h"

namespace tvr {
namespace {

using testing_support::BullpenArm;
using testing_support::CmChangeFixture;
using testing_support::TestHitter;

// The small season's game with a bench of chosen players for the visitors.
class BenchListingTest : public CmChangeFixture {
 protected:
  // Adds the given players after the default hitters, writes the club's files and lists its bench
  // against right-handers. It writes the team anew each time, so changes to a card belong after
  // this call.
  std::vector<BenchRow> VisitorBench(bool includePitchers, const std::vector<TestHitter>& bench) {
    std::vector<TestHitter> hitters = testing_support::DefaultHitters();
    hitters.insert(hitters.end(), bench.begin(), bench.end());
    WriteTeam("BLUE JAYS", hitters, testing_support::DefaultPitchers("R"));
    return ListBenchRows(g.state, season, "BLUE JAYS", OpposingHand::Right, includePitchers);
  }
  // Only position slot 1 is set, the one the pitcher filter looks at: 0 makes him wait for Include
  // Pitchers, 4 or 7 does not.
  static TestHitter Hitter(const std::string& code, int16_t firstPosition) {
    TestHitter h;
    h.code = code;
    h.positions[1] = firstPosition;
    return h;
  }
  // The pointer refers into the caller's vector, so that vector must outlive it. Null means the
  // player was not listed.
  static const BenchRow* Row(const std::vector<BenchRow>& rows, const std::string& name) {
    const auto it = std::ranges::find_if(rows, [&](const BenchRow& r) { return r.cells[0] == name; });
    return it == rows.end() ? nullptr : &*it;
  }
  // Reads the card and writes it back so that the fields not named here keep their values. The
  // card must already exist, and only the one against right-handers changes.
  void SetCardRatings(const std::string& player, int16_t range, int16_t error, int16_t range2, int16_t error2) {
    const std::filesystem::path file = HitterCardPath(season, "BLUE JAYS", OpposingHand::Right, player);
    HitterCard card = ReadHitterCardFile(file);
    card.RangeRating = range;
    card.ErrorRating = error;
    card.SecondRangeRating = range2;
    card.SecondErrorRating = error2;
    WriteHitterCardFile(file, card);
  }
};

TEST_F(BenchListingTest, APlayerWithoutPositionsWaitsForIncludePitchersAndThenPlaysP) {
  const TestHitter noPosition = Hitter("Z.NOPOS", 0);
  EXPECT_EQ(Row(VisitorBench(false, {noPosition}), "Z.NOPOS"), nullptr);
  const std::vector<BenchRow> rows = VisitorBench(true, {noPosition});
  const BenchRow* row = Row(rows, "Z.NOPOS");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->cells[2], " P");
}

TEST_F(BenchListingTest, RatesOfOneOrMoreShowAsPointNineNineNine) {
  struct Case {
    std::string text, average, rate;  // average empty: as the card stores it
  };
  const Case cases[] = {
      {".287", ".287", ".287"}, {".999", ".999", ".999"}, {"1.000", ".999", ".999"},
      {"1.2", ".999", ".999"},  {"    ", "", ".000"},  // blank reads as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TestHitter h = Hitter("Z.RATES", 7);
    // One text feeds all three fields, which shows the average being passed through while the
    // other two are written anew.
    h.average = h.onBase = h.slugging = c.text;
    const std::vector<BenchRow> rows = VisitorBench(false, {h});
    const BenchRow* row = Row(rows, "Z.RATES");
    ASSERT_NE(row, nullptr);
    // The blank case has no fixed expectation: the average cell must equal whatever text the card
    // gives back when read.
    const std::string stored =
        ReadHitterCardFile(HitterCardPath(season, "BLUE JAYS", OpposingHand::Right, "Z.RATES")).Average;
    EXPECT_EQ(row->cells[6], c.average.empty() ? stored : c.average);
    EXPECT_EQ(row->cells[7], c.rate);
    EXPECT_EQ(row->cells[8], c.rate);
  }
}

TEST_F(BenchListingTest, SecondPositionRatingsShowInTheSeasonsThatHaveThem) {
  struct Case {
    int season;
    int16_t range2, error2;
    std::string range, error;
  };
  const Case cases[] = {
      {19, 4, -1, "2/4", "9/-1"},  // one second rating is enough for both pairs
      {22, -1, -1, "2", "9"},      // none: the first ratings alone
      {1, 4, 12, "2", "9"},        // a season without second ratings
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.season);
    // The season decides whether second ratings show, so it is set before the listing.
    g.state.LeagueSeasonCode = static_cast<int16_t>(c.season);
    // Called only for the files it writes; its rows are dropped because the ratings are not yet on
    // the card.
    VisitorBench(false, {Hitter("Z.UTIL", 4)});
    SetCardRatings("Z.UTIL", 2, 9, c.range2, c.error2);
    const std::vector<BenchRow> rows = ListBenchRows(g.state, season, "BLUE JAYS", OpposingHand::Right, false);
    const BenchRow* row = Row(rows, "Z.UTIL");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->cells[3], c.range);
    EXPECT_EQ(row->cells[4], c.error);
  }
}

TEST_F(BenchListingTest, BullpenRolesAndTheScheduledStarterTag) {
  SetHomeBullpen({{.code = "S.SETUPL", .role = "setupL"},
                  {.code = "C.LEFTCL", .role = "closer"},
                  {.code = "T.THIRD", .role = "starter"}});
  // The closer is flagged against left-handed batters only.
  const std::filesystem::path file = PlayerFileName(season, "YANKEES", TeamFile::Roster);
  // The roster is changed after the fixture has written it; index 1 is C.LEFTCL, second in the
  // list above.
  Roster roster = ReadRoster(file);
  roster.Pitchers[1].PCR = 0;
  WriteRoster(file, roster);
  // One record serves all three pitchers, so their rest cells differ only by the starter tag.
  PitchingRecord rest;
  rest.GamesRested = 4;
  for (const char* code : {"S.SETUPL", "C.LEFTCL", "T.THIRD"}) {
    WritePitchingRecord(PlayerFileName(season, "YANKEES", code, PlayerFile::Pitching), rest, true);
    // The listing throws when a card cannot be read, so each arm needs one, even with default
    // figures.
    WritePitcherCardFile(PitcherCardPath(season, "YANKEES", OpposingHand::Right, code), PitcherCard{});
  }
  g.state.SpareTextPairs[3] = {"3", "X.OTHER T.THIRD"};  // due to start the third game ahead

  const std::vector<BullpenRow> rows = ListBullpenRows(g.state, season, "YANKEES", OpposingHand::Right);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].cells[3], "SU ");
  // With PCR cleared no role is left, so the cell is empty.
  EXPECT_EQ(rows[1].cells[3], "");
  EXPECT_EQ(rows[2].cells[3], "ST ");
  // The blank after the number stays when no tag follows.
  EXPECT_EQ(rows[0].cells[1], "4 ");
  EXPECT_EQ(rows[2].cells[1], "4 (SS3)");
}

TEST(BenchListing, PitcherRatingsAreTheFirstCellsSecondAndThirdCharacters) {
  EXPECT_EQ(PitcherRatingText("H-3:  51       "), "-3");
  EXPECT_EQ(PitcherRatingText("H 2:  51       "), " 2");
  EXPECT_EQ(PitcherRatingText("               "), "4");
  // A single character is too short to hold a rating and takes the same default as a blank cell.
  EXPECT_EQ(PitcherRatingText(" "), "4");
}

TEST(BenchListing, PositionTextsAndAbbreviations) {
  EXPECT_EQ(PositionText(4), " 2B");
  EXPECT_EQ(PositionText(10), " DH");
  EXPECT_EQ(PositionAbbreviation(6), "SS");
  // 0 and 11 lie just outside the valid range, and -1 would index before the table if unchecked.
  for (int outside : {0, 11, -1}) {
    EXPECT_EQ(PositionText(outside), "");
    EXPECT_EQ(PositionAbbreviation(outside), "");
  }
}

}  // namespace
}  // namespace tvr
