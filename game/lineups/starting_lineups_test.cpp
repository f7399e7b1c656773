/*
 * Exercises lineup building, starter selection and the completion windows against season files and
 * a database written for each test. A test sets GameState fields and writes teams, weather or
 * stored rows through the fixture, calls ManageLineups or a single step, then reads the state and
 * the recorded screen events and messages. Order matters in the set-up: the season code comes
 * first, then UseStoredLineups, which opens the database, then Store. GameStarted stays 0 except
 * in the test of play under way, so repeated calls to ManageLineups build the lineups again.
 */
#include "game/lineups/starting_lineups.h"

#include <gtest/gtest.h>

#include "common/formats/schedule_files.h"
#include "game/engine/season_test_support.h"
#include "game/lineups/lineup_side.h"
#include "game/lineups/starting_pitchers.h"

namespace tvr {
namespace {

using testing_support::DefaultHitters;
using testing_support::DefaultLineupVsLeft;
using testing_support::DefaultLineupVsRight;
using testing_support::DefaultPitchers;
using testing_support::TestHitter;
using testing_support::TestPitcher;

using Names = std::vector<std::string>;
using Positions = std::vector<int16_t>;

// Adds stored lineup rows and a quick play switch to the season fixture, which supplies the game,
// the recording screen and the season folder.
class StartingLineupsTest : public testing_support::LineupSeasonFixture {
 protected:
  // One row of the Lineups table. Element 0 of bats and positions goes to Bat1 and Pos1, so index
  // 2 is batting slot 3. The default date is shared by all rows unless a test sets another.
  struct StoredRow {
    int seasonLeague;
    std::string team;
    std::vector<std::string> bats;
    std::vector<int16_t> positions;
    std::string pitcher;
    std::string date = "1995-05-02";
  };

  // The season uses the stored lineups of game 57.
  void UseStoredLineups() {
    g.state.ActualLineupFlags[g.state.LeagueSeasonCode] = true;
    AutoSeriesRecord series;
    // The next game is 58, so the game at hand is 57, which is also the default that Store writes.
    // Changing one without the other would leave the loader without rows.
    series.NextGameNumber = 58;
    WriteAutoSeries(AutoSeriesFile(season), g.state.LeagueSeasonCode, series);
    OpenDatabase();
  }
  void Store(const StoredRow& row, int game = 57) {
    // The values are bound in column order: four leading fields, nine names, nine positions and
    // the pitcher make the 23 placeholders. A row with fewer than nine names or positions would
    // not fit the statement.
    std::vector<DbValue> values = {int64_t{row.seasonLeague}, int64_t{game}, row.team, row.date};
    for (const std::string& bat : row.bats) values.push_back(bat);
    for (int16_t position : row.positions) values.push_back(int64_t{position});
    values.push_back(row.pitcher);
    db->Execute(
        "INSERT INTO Lineups (SeasonLeague, Game, Team, GameDate, Bat1, Bat2, Bat3, Bat4, Bat5, Bat6, Bat7, Bat8, "
        "Bat9, Pos1, Pos2, Pos3, Pos4, Pos5, Pos6, Pos7, Pos8, Pos9, Pitcher) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        values);
  }
  // A designated-hitter lineup by card name keys ("X" + surname).
  static StoredRow DesignatedHitterRow(int seasonLeague, std::string team, std::string pitcher) {
    // No position is 1, so the loader takes the starter from the Pitcher column; the ninth batter
    // holds position 10, the designated hitter.
    return {seasonLeague,
            std::move(team),
            {"XLEADOFF", "XSECOND", "XTHIRD", "XCLEANUP", "XFIFTH", "XSHORT", "XCATCHER", "XHOTCORNER", "XDESIG"},
            {8, 4, 3, 7, 9, 6, 2, 5, 10},
            std::move(pitcher)};
  }
  static StoredRow PitcherBatsNinthRow(int seasonLeague, std::string team) {
    // Position 1 in the ninth slot makes that batter the starter, so the Pitcher column stays
    // empty and is not consulted.
    return {seasonLeague,
            std::move(team),
            {"XLEADOFF", "XSECOND", "XTHIRD", "XCLEANUP", "XFIFTH", "XSHORT", "XCATCHER", "XHOTCORNER", "XACE"},
            {8, 4, 3, 7, 9, 6, 2, 5, 1},
            ""};
  }

  void QuickPlayMode(int16_t gameMode) {
    g.state.GameMode = gameMode;
    // An announcer speed of 1 is what makes it quick play: the menu tests below change this field
    // alone and the menu disappears.
    g.state.AnnouncerSpeed = 1;
    g.state.ResumeMarker = 1;
  }
};

// ---- The automatic path: starters from the rotation, lineups from the files.

class AutomaticStartTest : public StartingLineupsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AutomaticStartTest, BuildsBothLineupsForTheOpposingStartersHand) {
  const bool designatedHitter = GetParam();
  UseDesignatedHitter(designatedHitter);
  // The adjustment is negative, so a wrong sign would show: 20 - 4 is 16, not 24.
  WriteWeather(-4);
  QuickPlayMode(2);
  ManageLineups(g);
  const GameState& s = g.state;

  // The visitors' ace throws right, the home ace left.
  EXPECT_EQ(s.VisitorPitcher, "P.ACE");
  EXPECT_EQ(s.VisitorPitcherThrows, "R");
  EXPECT_EQ(s.HomePitcher, "P.ACE");
  EXPECT_EQ(s.HomePitcherThrows, "L");
  // Starter fatigue 20, four less in the heat.
  EXPECT_FLOAT_EQ(s.VisitorPitcherEndurance, 16.0f);
  EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 16.0f);

  // The visitors face a left-hander: their "L" file (first two swapped);
  // the home club faces a right-hander.
  Names visitors, home;
  for (const auto& line : DefaultLineupVsLeft()) visitors.push_back(line.name);
  for (const auto& line : DefaultLineupVsRight()) home.push_back(line.name);
  Positions visitorPositions = {4, 8, 3, 7, 9, 6, 2, 5, 10};
  Positions homePositions = {8, 4, 3, 7, 9, 6, 2, 5, 10};
  if (!designatedHitter) {
    // Without the designated hitter the file's ninth batter gives way to the pitcher, and position
    // 10 becomes 1.
    visitors.back() = home.back() = "P.ACE";
    visitorPositions.back() = homePositions.back() = 1;
  }
  EXPECT_EQ(NamesOf(s.VisitorLineup), visitors);
  EXPECT_EQ(PositionsOf(s.VisitorPositions), visitorPositions);
  EXPECT_EQ(NamesOf(s.HomeLineup), home);
  EXPECT_EQ(PositionsOf(s.HomePositions), homePositions);

  // Nine batters a side make 18; the two starters are added when they do not bat.
  EXPECT_EQ(s.GamePlayersUsedCount, designatedHitter ? 20 : 18);
  EXPECT_EQ(s.GamePlayersUsed[1], s.VisitorLineup[1]);
  // The home batters follow the nine visitors, so the first of them is at index 10.
  EXPECT_EQ(s.GamePlayersUsed[10], s.HomeLineup[1]);
  if (designatedHitter) {
    // Index 19 is the visitors' starter, right after the eighteen batters.
    EXPECT_EQ(s.GamePlayersUsed[19], "P.ACE");
  }
  EXPECT_EQ(s.VisitorPitchersUsedCount, 1);
  EXPECT_EQ(s.VisitorPitchersUsed[1], "P.ACE");
  EXPECT_EQ(s.HomePitchersUsedCount, 1);
  // Game mode 2 never shows the substitution menu.
  EXPECT_TRUE(screen.events.empty());
}

// Runs the test twice, with the parameter false and then true.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutDesignatedHitter, AutomaticStartTest, ::testing::Bool());

TEST_F(StartingLineupsTest, SubstitutionMenuOpensBeforeTheFirstPitchOnlyWhereAPersonPlays) {
  UseDesignatedHitter(true);
  struct Case {
    int16_t gameMode;
    int32_t announcerSpeed;
    bool boardGame;
    bool menu;
  };
  // Rows two and three differ only in the board game, which brings the menu back in quick play.
  // The last row shows that it does not do so in mode 5, because modes 2 to 5 return first.
  const Case cases[] = {
      {1, 500, false, true}, {1, 1, false, false}, {1, 1, true, true}, {2, 500, false, false}, {5, 1, true, false},
  };
  for (const Case& c : cases) {
    // The events are cleared for each row since the screen keeps recording; the lineups are built
    // anew every time because the game has not started.
    screen.events.clear();
    g.state.GameMode = c.gameMode;
    g.state.AnnouncerSpeed = c.announcerSpeed;
    g.state.BoardGameFlag = c.boardGame;
    ManageLineups(g);
    EXPECT_EQ(screen.events == std::vector<std::string>{"substitution menu"}, c.menu)
        << c.gameMode << " " << c.announcerSpeed << " " << c.boardGame;
  }
}

TEST_F(StartingLineupsTest, DuringPlayThePersonsRequestOpensTheMenuExceptInQuickPlay) {
  g.state.GameStarted = 1;
  g.state.SubstitutionRequested = 1;
  ManageLineups(g);
  EXPECT_EQ(screen.events, std::vector<std::string>{"substitution menu"});
  screen.events.clear();
  // The request is still 1 from above, so the announcer speed is the one thing that differs
  // between the two calls.
  g.state.AnnouncerSpeed = 1;
  ManageLineups(g);
  EXPECT_TRUE(screen.events.empty());
}

// ---- The rotation.

TEST_F(StartingLineupsTest, StarterComesFromTheRotationByRestStatusAndRank) {
  struct Case {
    const char* what;
    int games;
    TestPitcher ace, deuce;
    const char* starter;
  };
  // The defaults describe an available pitcher on the active roster, so a row spells out status or
  // active only where it departs from that.
  auto starter = [](const char* code, int16_t rank, int16_t rested, int16_t status = 1, int16_t active = 1) {
    TestPitcher p{code, "R", 1, rank, 20};
    p.gamesRested = rested;
    p.status = status;
    p.active = active;
    return p;
  };
  // After ten games a starter needs three games of rest, so 2 loses to 3 in the first row; after
  // two games a rest of 2 is enough. The order of choice is rested and available, then rested but
  // unavailable, then unrested but available. Rank decides within a group, and record order
  // decides equal ranks.
  const Case cases[] = {
      {"the rested one", 10, starter("P.ACE", 1, 2), starter("Q.DEUCE", 2, 3), "Q.DEUCE"},
      {"rank first among the rested", 10, starter("P.ACE", 1, 3), starter("Q.DEUCE", 2, 5), "P.ACE"},
      {"second game: two days do", 2, starter("P.ACE", 1, 2), starter("Q.DEUCE", 2, 0), "P.ACE"},
      {"rested but unavailable before unrested", 10, starter("P.ACE", 1, 3, 0), starter("Q.DEUCE", 2, 0), "P.ACE"},
      {"available and rested first", 10, starter("P.ACE", 1, 3, 0), starter("Q.DEUCE", 2, 3), "Q.DEUCE"},
      {"nobody rested: the best available", 10, starter("P.ACE", 1, 0, 0), starter("Q.DEUCE", 2, 0), "Q.DEUCE"},
      {"off the active roster never", 10, starter("P.ACE", 1, 5, 1, 0), starter("Q.DEUCE", 2, 0), "Q.DEUCE"},
      {"same rank: the earlier record", 10, starter("Q.DEUCE", 1, 3), starter("P.ACE", 1, 3), "Q.DEUCE"},
  };
  for (const Case& c : cases) {
    // The games are split into two counts that add up to the total, also for an odd number: 10
    // gives 5 and 5, 3 would give 1 and 2.
    WriteTeam("BLUE JAYS", DefaultHitters(), {c.ace, c.deuce}, c.games / 2, c.games - c.games / 2);
    // Clears what the previous row left behind, so every row begins without a starter.
    g.state.VisitorPitcher.clear();
    g.state.VisitorPitchersUsedCount = 0;
    ChooseStartingPitcher(g, Side::Visitors);
    EXPECT_EQ(g.state.VisitorPitcher, c.starter) << c.what;
    EXPECT_EQ(g.state.VisitorPitchersUsed[1], c.starter) << c.what;
    EXPECT_EQ(g.state.VisitorPitchingChanged, 1) << c.what;
    EXPECT_EQ(g.state.CurrentTeam, "BLUE JAYS");
    EXPECT_EQ(g.state.CurrentSide, 0);
  }
}

// The starter's statistics file notes his entry, bases empty and no score,
// in place of his last relief appearance's; nothing else of it changes.
TEST_F(StartingLineupsTest, TheStarterEntersWithEmptyBasesAndNoScore) {
  TestPitcher ace{"P.ACE", "R", 1, 1, 20};
  ace.gamesRested = 4;
  WriteTeam("BLUE JAYS", DefaultHitters(), {ace});
  const auto file = PlayerFileName(season, "BLUE JAYS", "P.ACE", PlayerFile::Pitching);
  // The record written by WriteTeam is read and changed rather than built anew, so its four games
  // of rest are there to be checked afterwards.
  PitchingRecord before = ReadPitchingRecord(file);
  // Values other than 0 are needed here, or the zeros expected below would prove nothing.
  before.EntryBaseState = 5;
  before.EntryVisitorRuns = 3;
  before.EntryHomeRuns = 2;
  before.SeasonStrikeouts = 41;
  WritePitchingRecord(file, before);
  ChooseStartingPitcher(g, Side::Visitors);
  ASSERT_EQ(g.state.VisitorPitcher, "P.ACE");
  const PitchingRecord after = ReadPitchingRecord(file);
  EXPECT_EQ(after.EntryBaseState, 0);
  EXPECT_EQ(after.EntryVisitorRuns, 0);
  EXPECT_EQ(after.EntryHomeRuns, 0);
  // The strikeouts and the rest show that the other fields checked here survive the rewrite of the
  // record.
  EXPECT_EQ(after.SeasonStrikeouts, 41);
  EXPECT_EQ(after.GamesRested, 4);
}

TEST_F(StartingLineupsTest, WithoutStartersALongRelieverStarts) {
  // He carries 0 where the rotation's pitchers carry 1, and rank 0, so nobody qualifies as a
  // starter and the choice falls to long relief.
  TestPitcher relief{"R.RELIEF", "L", 0, 0, 5};
  relief.longRelief = 1;
  relief.longRank = 2;
  WriteTeam("YANKEES", DefaultHitters(), {relief});
  ChooseStartingPitcher(g, Side::Home);
  EXPECT_EQ(g.state.HomePitcher, "R.RELIEF");
  EXPECT_FLOAT_EQ(g.state.HomePitcherEndurance, 11.0f);
  EXPECT_EQ(g.state.CurrentSide, 1);
}

TEST_F(StartingLineupsTest, ASideWithoutAnyPitcherEndsQuickPlay) {
  // An empty pitching staff leaves the home pitcher blank, so CompleteSide is reached, and quick
  // play makes it throw instead of opening a window.
  WriteTeam("YANKEES", DefaultHitters(), {});
  QuickPlayMode(3);
  // Caught by hand because the text is examined too; ADD_FAILURE covers the case where nothing is
  // thrown.
  try {
    ManageLineups(g);
    ADD_FAILURE() << "no LineupError";
  } catch (const LineupError& e) {
    EXPECT_NE(std::string(e.what()).find("YANKEES"), std::string::npos) << e.what();
  }
}

// ---- The stored lineups.

TEST_F(StartingLineupsTest, StoredDesignatedHitterLineupsNameTheirStartersApart) {
  UseDesignatedHitter(true);
  UseStoredLineups();
  g.state.GameMode = 2;
  Store(DesignatedHitterRow(1, "BLUE JAYS", "XDEUCE"));
  StoredRow home = DesignatedHitterRow(1, "YANKEES", "XACE");
  // The visitors keep the default date, so the date expected below shows that the home row, loaded
  // second, sets GameDate.
  home.date = "1995-06-01";
  Store(home);
  // This row names the other pitcher, so P.ACE as the home starter shows that the row of game 57
  // was used.
  Store(DesignatedHitterRow(1, "YANKEES", "XDEUCE"), 56);  // another game

  ManageLineups(g);
  const GameState& s = g.state;
  EXPECT_EQ(NamesOf(s.VisitorLineup), (Names{"A.LEADOFF", "B.SECOND", "C.THIRD", "D.CLEANUP", "E.FIFTH", "F.SHORT",
                                             "G.CATCHER", "H.HOTCORNER", "I.DESIG"}));
  EXPECT_EQ(PositionsOf(s.VisitorPositions), (Positions{8, 4, 3, 7, 9, 6, 2, 5, 10}));
  EXPECT_EQ(s.VisitorPitcher, "Q.DEUCE");
  EXPECT_EQ(s.VisitorPitcherThrows, "L");
  EXPECT_FLOAT_EQ(s.VisitorPitcherEndurance, 18.0f);
  EXPECT_EQ(s.HomePitcher, "P.ACE");
  EXPECT_EQ(s.HomePitcherThrows, "L");
  EXPECT_EQ(s.GameDate, "1995-06-01");
  EXPECT_EQ(s.GamePlayersUsedCount, 20);
  EXPECT_TRUE(screen.messages.empty());
}

TEST_F(StartingLineupsTest, AStoredPitcherKeepsTheSlotHeBatsIn) {
  UseDesignatedHitter(false);
  UseStoredLineups();
  g.state.GameMode = 2;
  Store(PitcherBatsNinthRow(1, "BLUE JAYS"));
  // The home pitcher bats third; the ninth batter is a hitter and stays.
  Store({1,
         "YANKEES",
         {"XLEADOFF", "XSECOND", "XACE", "XCLEANUP", "XFIFTH", "XSHORT", "XCATCHER", "XHOTCORNER", "XTHIRD"},
         {8, 4, 1, 7, 9, 6, 2, 5, 3},
         ""});
  ManageLineups(g);
  const GameState& s = g.state;
  EXPECT_EQ(s.VisitorPitcher, "P.ACE");
  EXPECT_FLOAT_EQ(s.VisitorPitcherEndurance, 20.0f);
  EXPECT_EQ(TrimBlanks(s.VisitorLineup[9]), "P.ACE");
  EXPECT_EQ(s.VisitorPositions[9], 1);
  EXPECT_EQ(s.HomePitcher, "P.ACE");
  // PitcherBattingSlot finds position 1 in slot 3, so the pitcher is written there again and
  // C.THIRD keeps the ninth slot.
  EXPECT_EQ(NamesOf(s.HomeLineup), (Names{"A.LEADOFF", "B.SECOND", "P.ACE", "D.CLEANUP", "E.FIFTH", "F.SHORT",
                                          "G.CATCHER", "H.HOTCORNER", "C.THIRD"}));
  EXPECT_EQ(PositionsOf(s.HomePositions), (Positions{8, 4, 1, 7, 9, 6, 2, 5, 3}));
  EXPECT_EQ(s.GamePlayersUsedCount, 18);
}

TEST_F(StartingLineupsTest, CardNameKeysIgnoreApostrophes) {
  auto hitters = DefaultHitters();
  hitters[0].cardName = "Pat O'Neill";
  hitters[1].cardName = "Cher";  // no blank: no key
  WriteTeam("BLUE JAYS", hitters, DefaultPitchers("R"));
  struct Case {
    std::string stored;
    bool found;
    const char* code;
  };
  // Stored names match with or without the apostrophe, but not in small letters, because the
  // wanted name is not capitalised. "CHER" fails since a card name of one word has no key, and an
  // empty name must not match such a card either.
  const Case cases[] = {{"PONEILL", true, "A.LEADOFF"}, {"PO'NEILL", true, "A.LEADOFF"},
                        {"poneill", false, ""},         {"CHER", false, ""},
                        {"XTHIRD", true, "C.THIRD"},    {"", false, ""}};
  for (const Case& c : cases) {
    std::string name = c.stored;
    EXPECT_EQ(FindRosterPlayerByCardName(g, "BLUE JAYS", name), c.found) << c.stored;
    if (c.found) {
      EXPECT_EQ(name, c.code) << c.stored;
    }
  }
  // The key itself keeps the apostrophe; it is dropped only when names are compared.
  EXPECT_EQ(GetCardNameKey(g, "BLUE JAYS", "A.LEADOFF"), "PO'NEILL");
  // A player without a card gives an empty key rather than an exception.
  EXPECT_EQ(GetCardNameKey(g, "BLUE JAYS", "Z.NOCARD"), "");
}

TEST_F(StartingLineupsTest, StoredPlayersNotOnTheRosterAreNamedAndCompleted) {
  UseDesignatedHitter(true);
  UseStoredLineups();
  g.state.GameMode = 2;
  // Both kinds of gap on one side: an unknown starter, which is flagged without a message, and an
  // unknown batter, which is reported. That is why one message but two windows are expected.
  StoredRow visitors = DesignatedHitterRow(1, "BLUE JAYS", "XNOBODY");
  visitors.bats[2] = "ZO'MISSING";
  Store(visitors);
  Store(DesignatedHitterRow(1, "YANKEES", "XACE"));
  // The pitcher window names a starter, as a person would.
  screen.onPitcherWindow = [&](int16_t side) {
    // Without a pitcher named here the check after the windows would ask again and then throw.
    g.state.VisitorPitcher = "Q.DEUCE";
    g.state.VisitorPitcherThrows = "L";
  };
  ManageLineups(g);
  ASSERT_EQ(screen.messages.size(), 1u);
  // The stored name is ZO'MISSING; the message shows it without its apostrophe.
  EXPECT_EQ(screen.messages[0].text, "ZOMISSING is not on the BLUE JAYS roster");
  EXPECT_EQ(screen.messages[0].title, "GAME");
  // The pitcher window comes before the hitter window, and 0 is the visitors' side number.
  EXPECT_EQ(screen.events, (std::vector<std::string>{"pitcher window 0", "hitter window 0"}));
  EXPECT_FALSE(g.state.VisitorHittersMissing || g.state.VisitorStarterMissing);

  // In quick play nobody can complete the lineup.
  screen.events.clear();
  QuickPlayMode(2);
  // Removes the starter the window handler chose in the first run.
  g.state.VisitorPitcher.clear();
  EXPECT_THROW(ManageLineups(g), LineupError);
  // The error is thrown before any window is opened.
  EXPECT_TRUE(screen.events.empty());
}

// A season set to its stored lineups plays a non-scheduled, interleague or
// all-star game with the automatic lineups: the table is not read.
TEST_F(StartingLineupsTest, GamesOutsideTheScheduleTakeTheAutomaticPath) {
  UseDesignatedHitter(true);
  UseStoredLineups();
  // The stored rows name Q.DEUCE while the rotation leads with P.ACE, so the starter tells which
  // path was taken.
  Store(DesignatedHitterRow(1, "BLUE JAYS", "XDEUCE"));
  Store(DesignatedHitterRow(1, "YANKEES", "XDEUCE"));
  for (const char* kind : {"non-scheduled", "interleague", "all-star"}) {
    SCOPED_TRACE(kind);
    GameState& s = g.state;
    // One flag is set per round and the other two are cleared, so each is shown to be enough by
    // itself.
    s.NonScheduledGameFlag = std::string(kind) == "non-scheduled";
    s.InterleagueFlag = std::string(kind) == "interleague";
    s.AllStarGameFlag = std::string(kind) == "all-star";
    QuickPlayMode(2);
    ManageLineups(g);
    // The aces of the rotation, not the stored starters.
    EXPECT_EQ(s.VisitorPitcher, "P.ACE");
    EXPECT_EQ(s.HomePitcher, "P.ACE");
    EXPECT_TRUE(screen.messages.empty());
  }
}

// Two stored players of one side missing from the roster: two messages, one
// Hitter Substitution window.
TEST_F(StartingLineupsTest, TwoMissingPlayersOfASideGiveTwoMessagesAndOneWindow) {
  UseDesignatedHitter(true);
  UseStoredLineups();
  g.state.GameMode = 2;
  StoredRow visitors = DesignatedHitterRow(1, "BLUE JAYS", "XDEUCE");
  // Indexes 2 and 5 are batting slots 3 and 6. Messages come in slot order, while both gaps set
  // the same flag and so lead to a single window.
  visitors.bats[2] = "ZFIRSTMISSING";
  visitors.bats[5] = "ZSECONDMISSING";
  Store(visitors);
  Store(DesignatedHitterRow(1, "YANKEES", "XDEUCE"));
  ManageLineups(g);
  ASSERT_EQ(screen.messages.size(), 2u);
  EXPECT_EQ(screen.messages[0].text, "ZFIRSTMISSING is not on the BLUE JAYS roster");
  EXPECT_EQ(screen.messages[1].text, "ZSECONDMISSING is not on the BLUE JAYS roster");
  EXPECT_EQ(screen.events, (std::vector<std::string>{"hitter window 0"}));
}

TEST_F(StartingLineupsTest, The2004LeaguesShareTheirStoredLineups) {
  g.state.LeagueSeasonCode = 13;
  // The temperature step reads the weather with the season code, which has just been changed to
  // 13.
  WriteWeather(0);
  UseDesignatedHitter(true);
  // Has to follow the change of season code, because the flag and the series record are written
  // for the code in force.
  UseStoredLineups();
  g.state.GameMode = 2;
  // The visitors' row stands under 14 and the home row under 13. Both are found from season 13
  // because its query accepts the other league's code as well.
  Store(DesignatedHitterRow(14, "BLUE JAYS", "XDEUCE"));
  Store(DesignatedHitterRow(13, "YANKEES", "XDEUCE"));
  ManageLineups(g);
  EXPECT_EQ(g.state.VisitorPitcher, "Q.DEUCE");
  EXPECT_EQ(g.state.HomePitcher, "Q.DEUCE");
  EXPECT_TRUE(screen.messages.empty());
}

TEST_F(StartingLineupsTest, ASideWithoutAStoredRowPlaysItsUsualLineup) {
  UseDesignatedHitter(true);
  UseStoredLineups();
  g.state.GameMode = 2;
  // Stored under the other league of the season: not this league's row.
  Store(DesignatedHitterRow(2, "BLUE JAYS", "XDEUCE"));
  Store(DesignatedHitterRow(1, "YANKEES", "XDEUCE"));
  ManageLineups(g);
  const GameState& s = g.state;
  // The visitors' ace from the rotation; their file against the home
  // starter, Q.DEUCE, who throws right.
  EXPECT_EQ(s.VisitorPitcher, "P.ACE");
  Names visitors;
  // The home starter comes from the stored row, and the visitors' file is picked by his hand, so
  // he must be loaded before it.
  for (const auto& line : DefaultLineupVsRight()) visitors.push_back(line.name);
  EXPECT_EQ(NamesOf(s.VisitorLineup), visitors);
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_NE(screen.messages[0].text.find("BLUE JAYS"), std::string::npos);
}

TEST_F(StartingLineupsTest, TemperatureIsAddedOncePerStarter) {
  WriteWeather(2);
  // Different starting values show that each function changes its own side: 10 + 2 is 12 and 7 + 2
  // is 9.
  g.state.VisitorPitcherEndurance = 10;
  g.state.HomePitcherEndurance = 7;
  ApplyTemperatureToVisitorPitcher(g);
  ApplyTemperatureToHomePitcher(g);
  EXPECT_FLOAT_EQ(g.state.VisitorPitcherEndurance, 12.0f);
  EXPECT_FLOAT_EQ(g.state.HomePitcherEndurance, 9.0f);
}

// As the games are posted (the starter's rest back to 0, everyone else's one
// more), five rested starters take turns: four in the newer seasons (three
// games of rest from the fourth game), three in the older (two games).
TEST_F(StartingLineupsTest, RotationTurnsOverAsGamesArePosted) {
  struct Case {
    int16_t season;
    std::vector<std::string> starters;
  };
  // The fourth game separates the two seasons. By then P.ONE has rested two games, which is enough
  // in season 21, so he starts again. Season 1 asks for three, which P.FOUR has, and P.ONE follows
  // in the fifth game.
  const Case cases[] = {
      {1, {"P.ONE", "P.TWO", "P.THREE", "P.FOUR", "P.ONE", "P.TWO"}},
      {21, {"P.ONE", "P.TWO", "P.THREE", "P.ONE", "P.TWO", "P.THREE"}},
  };
  const std::vector<std::string> rotation = {"P.ONE", "P.TWO", "P.THREE", "P.FOUR", "P.FIVE"};
  for (const Case& c : cases) {
    g.state.LeagueSeasonCode = c.season;
    // Nobody is rested at the start, so the first game falls to the best rank.
    std::vector<int16_t> rested(rotation.size(), 0);
    for (size_t game = 0; game < c.starters.size(); ++game) {
      std::vector<TestPitcher> pitchers;
      for (size_t k = 0; k < rotation.size(); ++k) {
        // Ranks run from 1 in the order of the list, so among rested pitchers the earlier name is
        // preferred.
        TestPitcher p{rotation[k], "R", 1, static_cast<int16_t>(k + 1), 20};
        p.gamesRested = rested[k];
        pitchers.push_back(p);
      }
      // The team is written again before each game with the rest carried over and the number of
      // games already played, 0 for the first.
      WriteTeam("BLUE JAYS", DefaultHitters(), pitchers, static_cast<int>(game), 0);
      g.state.VisitorPitcher.clear();
      g.state.VisitorPitchersUsedCount = 0;
      ChooseStartingPitcher(g, Side::Visitors);
      EXPECT_EQ(g.state.VisitorPitcher, c.starters[game]) << "season " << c.season << " game " << game + 1;
      // Stands in for posting the game: the starter drops to 0 and the others gain one. The result
      // feeds the next round, so a wrong choice would also upset the games after it.
      for (size_t k = 0; k < rotation.size(); ++k)
        rested[k] = rotation[k] == g.state.VisitorPitcher ? 0 : static_cast<int16_t>(rested[k] + 1);
    }
  }
}

}  // namespace
}  // namespace tvr
