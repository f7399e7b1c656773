/*
 * These tests cover the all-star teams from drafting to the start of the game, working on the
 * files of a season folder that the base fixture provides. Drafting copies records and card files
 * from a club to the league's all-star folder, and the tests look at both the lists and the files.
 * A drafted pitcher has two records, one among the hitters and one among the pitchers, which can
 * be removed separately; much of what is checked follows from that. The last test builds both
 * teams step by step until the launch succeeds, then reads back what was written.
 */
#include <functional>
#include <string>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "diveved/season/all_star_game.h"
#include "diveved/season/diveved_test_support.h"
#include "diveved/season/game_launch.h"
#include "diveved/teams/all_star_draft.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// The helpers use d_, so a test calls Start before them. They pick from the club's current lists,
// which makes the tests independent of particular player names.
class AllStars : public DivevedSeason {
 protected:
  // A club's first position player and first pitcher.
  std::string FirstBatter(const std::string& club) {
    // The lists hold codes padded with blanks, while drafting and file names take them trimmed.
    // at(0) throws for an empty club instead of reading past the end.
    return TrimBlanks(ShowDraftTeamRoster(d_->SeasonFolderPath(), club).batters.at(0));
  }
  std::string FirstPitcher(const std::string& club) {
    return TrimBlanks(ShowDraftTeamRoster(d_->SeasonFolderPath(), club).pitchers.at(0));
  }
};

// Whether a code is odd or even does not tell the league: 1 is American but 11 is National, and 12
// and 18 are American. The folder has to come from the catalogue.
TEST_F(AllStars, EachLeagueDraftsItsOwnTeam) {
  EXPECT_EQ(AllStarFolderOf(1), "AL All Stars");
  EXPECT_EQ(AllStarFolderOf(11), "NL All Stars");
  EXPECT_EQ(AllStarFolderOf(17), "NL All Stars");  // 1997 NL too
  EXPECT_EQ(AllStarFolderOf(18), "AL All Stars");
  for (int national : {19, 21}) EXPECT_EQ(AllStarFolderOf(national), "NL All Stars") << national;
  for (int american : {12, 20, 22}) EXPECT_EQ(AllStarFolderOf(american), "AL All Stars") << american;
  ASSERT_TRUE(AllStarPairingOf(13).has_value());
  EXPECT_STREQ(AllStarPairingOf(13)->home, "NL All Stars");
  EXPECT_EQ(AllStarPairingOf(14)->host, Club::Astros);
  EXPECT_STREQ(AllStarPairingOf(1)->home, "AL All Stars");
}

// The host is named in the season catalogue and found among the generators.
TEST(AllStarPairing, EverySeasonHasItsHostsParkAndNoOtherCodeHasOne) {
  // Runs over the full range of codes; 0 and the count plus one below test the first value outside
  // on either side.
  for (int code = 1; code <= kLeagueSeasonCount; ++code) EXPECT_TRUE(AllStarPairingOf(code).has_value()) << code;
  EXPECT_FALSE(AllStarPairingOf(0).has_value());
  EXPECT_FALSE(AllStarPairingOf(kLeagueSeasonCount + 1).has_value());
  struct Case {
    int code;
    const char* home;
    Club host;
  };
  // The home side follows the host's park and not the league of the code: 17 is a National League
  // code, yet its game has the American League team at home.
  const Case cases[] = {
      {2, "AL All Stars", Club::Rangers},  {4, "NL All Stars", Club::Phillies},  {10, "NL All Stars", Club::Mets},
      {17, "AL All Stars", Club::Yankees}, {20, "AL All Stars", Club::Senators},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(AllStarPairingOf(c.code)->home, c.home) << c.code;
    EXPECT_EQ(AllStarPairingOf(c.code)->host, c.host) << c.code;
  }
  // Both codes of a season play the same game in the same park.
  for (int code = 1; code < kLeagueSeasonCount; code += 2) {
    EXPECT_STREQ(AllStarPairingOf(code)->home, AllStarPairingOf(code + 1)->home) << code;
    EXPECT_STREQ(AllStarPairingOf(code)->visitor, AllStarPairingOf(code + 1)->visitor) << code;
    EXPECT_EQ(AllStarPairingOf(code)->host, AllStarPairingOf(code + 1)->host) << code;
  }
}

TEST_F(AllStars, DraftCopiesTheWholeRecordAndTheFilesAndRemovesThemAgain) {
  Diveved& d = Start(1);
  const fs::path folder = d.SeasonFolderPath();
  const std::string batter = FirstBatter("YANKEES");
  const std::string pitcher = FirstPitcher("YANKEES");
  ASSERT_EQ(DraftAllStarBatter(folder, 1, "YANKEES", batter), AllStarDraft::Drafted);
  // A second draft of the same batter is refused because his hitter record is already on the team.
  EXPECT_EQ(DraftAllStarBatter(folder, 1, "YANKEES", batter), AllStarDraft::AlreadyHitter);
  EXPECT_TRUE(fs::exists(HitterCardPath(folder, "AL All Stars", OpposingHand::Left, batter)));
  ASSERT_EQ(DraftAllStarPitcher(folder, 1, "YANKEES", pitcher), AllStarDraft::Drafted);
  EXPECT_TRUE(fs::exists(PlayerFileName(folder, "AL All Stars", pitcher, PlayerFile::Pitching)));

  AllStarLists lists = ShowAllStarRosterLists(folder, 1);
  EXPECT_EQ(lists.rosterSize, 2);  // the pitcher's hitter record counts
  EXPECT_EQ(lists.pitchers.size(), 1u);
  const Roster club = ReadRoster(PlayerFileName(folder, "YANKEES", TeamFile::Roster));
  const Roster stars = ReadRoster(PlayerFileName(folder, "AL All Stars", TeamFile::Roster));
  // Whole records are compared, so a field lost in copying from the club's roster would fail here.
  EXPECT_EQ(stars.Pitchers[0], club.Pitchers[0]);

  // The pitcher record goes, the hitter record stays until it is removed too.
  EXPECT_TRUE(RemoveAllStarPitcher(folder, 1, pitcher));
  EXPECT_FALSE(fs::exists(PitcherCardPath(folder, "AL All Stars", OpposingHand::Right, pitcher)));
  lists = ShowAllStarRosterLists(folder, 1);
  // The size counts hitter records, so it stays at 2 with the pitcher's own record gone: the
  // batter's and the pitcher's hitter records remain.
  EXPECT_EQ(lists.rosterSize, 2);
  EXPECT_TRUE(lists.pitchers.empty());
  // Drafting him again as a pitcher is refused whole: his hitter record is there.
  EXPECT_EQ(DraftAllStarPitcher(folder, 1, "YANKEES", pitcher), AllStarDraft::AlreadyHitter);
  EXPECT_FALSE(RemoveAllStarBatter(folder, 1, "NOBODY"));
}

// The reverse of the case before: here the hitter record is removed and the pitcher record stays.
// A new draft then repairs the team, where the other case was refused.
TEST_F(AllStars, APitcherWithoutHisHitterRecordGetsItBack) {
  Diveved& d = Start(1);
  const fs::path folder = d.SeasonFolderPath();
  const std::string batter = FirstBatter("YANKEES");
  const std::string pitcher = FirstPitcher("YANKEES");
  ASSERT_EQ(DraftAllStarPitcher(folder, 1, "YANKEES", pitcher), AllStarDraft::Drafted);
  ASSERT_EQ(DraftAllStarBatter(folder, 1, "YANKEES", batter), AllStarDraft::Drafted);
  // A hitter drafted after a pitcher stands between the hitters and the pitchers.
  const Roster stars = ReadRoster(PlayerFileName(folder, "AL All Stars", TeamFile::Roster));
  // The pitcher was drafted first, so his hitter record is at 0 and the batter's follows at 1,
  // both ahead of the pitcher record.
  ASSERT_EQ(stars.Hitters.size(), 2u);
  EXPECT_EQ(TrimBlanks(stars.Hitters[1].BatterCode), batter);
  EXPECT_EQ(TrimBlanks(stars.Pitchers[0].PitcherCode), pitcher);

  // Removing the pitcher as a batter takes away his hitter record and card only; his pitcher card
  // must survive.
  EXPECT_TRUE(RemoveAllStarBatter(folder, 1, pitcher));
  EXPECT_FALSE(fs::exists(HitterCardPath(folder, "AL All Stars", OpposingHand::Left, pitcher)));
  EXPECT_TRUE(fs::exists(PitcherCardPath(folder, "AL All Stars", OpposingHand::Left, pitcher)));
  AllStarLists lists = ShowAllStarRosterLists(folder, 1);
  EXPECT_EQ(lists.rosterSize, 1);
  EXPECT_EQ(lists.pitchers.size(), 1u);

  // AlreadyPitcher does not mean that nothing happened: the size rises from 1 to 2, the hitter
  // card is back, and the pitcher list still has one entry.
  EXPECT_EQ(DraftAllStarPitcher(folder, 1, "YANKEES", pitcher), AllStarDraft::AlreadyPitcher);
  lists = ShowAllStarRosterLists(folder, 1);
  EXPECT_EQ(lists.rosterSize, 2);
  EXPECT_EQ(TrimBlanks(lists.hitters.back()), pitcher);
  EXPECT_EQ(lists.pitchers.size(), 1u);  // not twice
  EXPECT_TRUE(fs::exists(HitterCardPath(folder, "AL All Stars", OpposingHand::Left, pitcher)));
}

TEST_F(AllStars, TwentyFiveHittersAtMost) {
  Diveved& d = Start(2);
  const fs::path folder = d.SeasonFolderPath();
  // Only successful drafts are counted, so a refused one does not use up a place and the loops go
  // on to the next player.
  int drafted = 0;
  for (const std::string club : {"GIANTS", "DODGERS", "CUBS", "METS"})
    for (const std::string& code : ShowDraftTeamRoster(folder, club).batters)
      if (drafted < 25 && DraftAllStarBatter(folder, 2, club, TrimBlanks(code)) == AllStarDraft::Drafted) ++drafted;
  ASSERT_EQ(drafted, 25);
  // The pitcher list is still empty, but a pitcher also needs a hitter record, and the 25 places
  // for those are taken.
  EXPECT_EQ(DraftAllStarPitcher(folder, 2, "REDS", FirstPitcher("REDS")), AllStarDraft::RosterFull);
  EXPECT_EQ(AllStarDraftMessage(AllStarDraft::RosterFull), "Max Roster size is 25");
}

TEST_F(AllStars, GameNeedsBothTeamsAndIsAJulyDayAtTheHost) {
  Diveved& d = Start(2);
  const fs::path folder = d.SeasonFolderPath();
  // 1995 in an American League park: nine position players and a pitcher a side.
  ASSERT_EQ(AllStarPositionPlayersNeeded(2), 9);
  // An ASSERT inside the lambda leaves only the lambda, not the test; the failure is recorded and
  // the steps go on.
  const auto draftBatters = [&](int code, const std::string& club, size_t n) {
    const std::vector<std::string> batters = ShowDraftTeamRoster(folder, club).batters;
    ASSERT_GE(batters.size(), n) << club;
    for (size_t i = 0; i < n; ++i)
      ASSERT_EQ(DraftAllStarBatter(folder, code, club, TrimBlanks(batters[i])), AllStarDraft::Drafted) << club;
  };
  struct Step {
    const char* what;
    std::function<void()> draft;
    const char* refusal;  // empty: the game starts
  };
  // The steps build on one another: no roster is cleared between them, so their order is part of
  // the test. Each refusal names the American League team, which is at home and checked first,
  // even while the National League team is empty too.
  const std::vector<Step> steps = {
      {"nobody drafted", [] {}, "The AL All Stars have no position players and no pitchers"},
      {"a full side of hitters but no pitcher",
       [&] {
         // Both sides get nine batters, but only the visitors get a pitcher, which leaves the home
         // side's missing pitcher as the sole reason for refusal.
         draftBatters(1, "YANKEES", 9);
         draftBatters(2, "GIANTS", 9);
         ASSERT_EQ(DraftAllStarPitcher(folder, 2, "GIANTS", FirstPitcher("GIANTS")), AllStarDraft::Drafted);
       },
       "The AL All Stars have 9 position players and no pitchers: an all-star team needs at least 9 position "
       "players and a pitcher. Draft them first."},
      {"a pitcher but a hitter short",
       [&] {
         ASSERT_EQ(DraftAllStarPitcher(folder, 1, "YANKEES", FirstPitcher("YANKEES")), AllStarDraft::Drafted);
         // Nine batters and the pitcher's hitter record make 10; one batter removed leaves 9, and
         // less the one pitcher that is 8, one below the need.
         ASSERT_TRUE(RemoveAllStarBatter(folder, 1, FirstBatter("YANKEES")));
       },
       "The AL All Stars have 8 position players and 1 pitcher"},
      {"both sides whole",
       [&] {
         // A batter from another club brings the side back to nine without naming a player drafted
         // before.
         draftBatters(1, "RED SOX", 1);
         // Whatever the club rosters held, every all-star plays.
         const fs::path roster = PlayerFileName(folder, "AL All Stars", TeamFile::Roster);
         // The first hitter is made inactive with a changed status, so the loops at the end show
         // that the launch sets both fields anew.
         RosterRecord first = ReadRosterRecord(roster, 1);
         first.ActiveRosterFlag = 0;
         first.BatterStatus = 1;
         WriteRosterRecord(roster, 1, first);
       },
       ""},
  };
  // The launch under code 2 writes record 2 of the home team's weather file only.
  const fs::path weatherFile = WeatherFilePath(folder, "AL All Stars");
  // Kept from before the steps, to be compared with the file after the launch.
  const std::string weatherBefore = fs::exists(weatherFile) ? ReadWholeFile(weatherFile) : "";
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.draft();
    // Cleared so that the last message belongs to this step and not to an earlier refusal.
    view_.messages.clear();
    const bool started = StartAllStarGame(d).has_value();
    EXPECT_EQ(started, std::string(step.refusal).empty());
    if (!started) {
      ASSERT_FALSE(view_.messages.empty());
      EXPECT_NE(view_.messages.back().find(step.refusal), std::string::npos) << view_.messages.back();
      EXPECT_TRUE(launcher_.launched.empty());
    }
  }
  // Just one launch over all the steps: the refused attempts left no trace with the launcher.
  EXPECT_EQ(launcher_.launched, std::vector<std::string>{"GAME"});

  GameState state;
  HandOverExtras extras;
  // The state is read from disk into fresh objects, since the one in memory would not show whether
  // it was saved.
  LoadDivevedState(state, extras, root_);
  EXPECT_TRUE(state.AllStarGameFlag);
  EXPECT_EQ(state.GameMode, 1);
  EXPECT_EQ(state.GameMonth, "JULY");
  EXPECT_EQ(state.HomeTeamName, "AL All Stars");
  const WeatherRecord weather = ReadWeatherRecord(WeatherFilePath(folder, "AL All Stars"), 2);
  EXPECT_EQ(weather.TimeOfDay, "DAY  ");
  EXPECT_EQ(TrimBlanks(weather.VisitorClub), "NL All Stars");
  // Temperature and adjustment must belong together: the stored adjustment is the one the table
  // gives for the stored temperature by day.
  EXPECT_EQ(weather.TemperatureEnduranceAdjustment, *TemperatureAdjustmentOf(weather.Temperature, "DAY"));
  // Without a whole first record from before, the comparison below would prove nothing, so the
  // test stops here.
  ASSERT_GE(weatherBefore.size(), kWeatherRecordLength);
  EXPECT_EQ(ReadWholeFile(weatherFile).substr(0, kWeatherRecordLength), weatherBefore.substr(0, kWeatherRecordLength));
  for (const char* team : {"AL All Stars", "NL All Stars"}) {
    const Roster roster = ReadRoster(PlayerFileName(folder, team, TeamFile::Roster));
    // Covers players of both teams, among them the hitter made inactive above and the pitchers'
    // own hitter records.
    for (const RosterRecord& r : roster.Hitters) {
      EXPECT_EQ(r.ActiveRosterFlag, 1) << team;
      EXPECT_EQ(r.BatterStatus, 0) << team;
    }
    for (const RosterRecord& r : roster.Pitchers) {
      EXPECT_EQ(r.ActiveRosterFlag, 1) << team;
      EXPECT_EQ(r.PitcherStatus, 1) << team;
    }
  }
}

}  // namespace
}  // namespace tvr
