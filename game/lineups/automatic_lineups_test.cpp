/*
 * Exercises the path from a lineup file to a finished batting order, and the parsing of card
 * ratings on its own. A typical case sets the designated hitter rule and the opposing starter's
 * hand, writes changed hitters to the season folder and then calls LoadLineupFile, which reads
 * those files, so the setup has to come before the call. ResumeMarker in the shared game state
 * decides whether the load goes on to replace unavailable players and sort the order again.
 * Because that sort moves players between slots, several cases look a player up by name and check
 * his fielding position instead of his slot.
 */
#include "game/lineups/automatic_lineups.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/formats/game_side.h"
#include "game/engine/season_test_support.h"
#include "game/lineups/lineup_side.h"

namespace tvr {
namespace {

using testing_support::DefaultHitters;
using testing_support::DefaultLineupVsLeft;
using testing_support::DefaultLineupVsRight;
using testing_support::DefaultPitchers;
using testing_support::LineupLine;
using testing_support::TestHitter;

using Names = std::vector<std::string>;
using Positions = std::vector<int16_t>;

// The helpers work on the visitors alone, whose batters face the home pitcher's hand. The game
// state lives in the fixture, while roster changes go through the team's files, so a change counts
// only from the next load.
class AutomaticLineupsTest : public testing_support::LineupSeasonFixture {
 protected:
  // The visitors face the home starter's hand.
  void FaceStarter(const char* hand) { g.state.HomePitcherThrows = hand; }

  // The visitors' roster with one change to the default hitters.
  void ChangeVisitors(const std::function<void(std::vector<TestHitter>&)>& change) {
    // Starting from the default hitters on each call keeps the cases of a loop independent: a
    // status or at-bats set for one case is gone in the next.
    auto hitters = DefaultHitters();
    change(hitters);
    WriteTeam("BLUE JAYS", hitters, DefaultPitchers("R"));
  }
  // The visitors' position of a player; 0 when he is not in the lineup.
  int16_t PositionOf(const std::string& code) const {
    for (int slot = 1; slot <= 9; ++slot)
      if (TrimBlanks(g.state.VisitorLineup[slot]) == code) return g.state.VisitorPositions[slot];
    // LoadLineupFile stores a file's 0 as 10, so a named player it loaded does not have position 0
    // and the value can stand for absence.
    return 0;
  }
  static TestHitter& Find(std::vector<TestHitter>& hitters, const std::string& code) {
    // The code must be that of a hitter in the list, since the iterator found is dereferenced
    // without a test for the end.
    return *std::find_if(hitters.begin(), hitters.end(), [&](const TestHitter& h) { return h.code == code; });
  }
};

// The file name is the hand followed by at most seven characters of the team name, while the
// folder keeps the whole name: BLUE JAYS gives LBLUE JA, and YANKEES fits uncut.
TEST_F(AutomaticLineupsTest, LineupFileIsNamedByHandAndTheTeamsStem) {
  EXPECT_EQ(LineupFilePath(season, "BLUE JAYS", "L"), season / "BLUE JAYS" / "LBLUE JA");
  EXPECT_EQ(LineupFilePath(season, "YANKEES", "R"), season / "YANKEES" / "RYANKEES");
}

TEST_F(AutomaticLineupsTest, ReadsTheNineLinesOfALineupFile) {
  auto lines = ReadLineupFile(LineupFilePath(season, "YANKEES", "R"));
  // The name comes back with its padding, 9 letters and 11 blanks making 20, which is why callers
  // trim it before comparing codes.
  EXPECT_EQ(lines[1].Name, "A.LEADOFF           ");
  EXPECT_EQ(lines[1].Position, 8);
  EXPECT_EQ(TrimBlanks(lines[9].Name), "I.DESIG");
  // The reader hands on the file's own 0; turning it into position 10 is left to LoadLineupFile.
  EXPECT_EQ(lines[9].Position, 0);
}

TEST_F(AutomaticLineupsTest, DamagedLineupFilesAreNamed) {
  const fs::path file = season / "YANKEES" / "RYANKEES";
  struct Case {
    const char* what;
    std::string contents;
  };
  const Case cases[] = {
      {"eight lines",
       std::string("\"A\",8\r\n") + "\"B\",4\r\n\"C\",3\r\n\"D\",7\r\n\"E\",9\r\n\"F\",6\r\n\"G\",2\r\n\"H\",5\r\n"},
      {"a name without a position",
       "\"A\"\r\n\"B\",4\r\n\"C\",3\r\n\"D\",7\r\n\"E\",9\r\n\"F\",6\r\n\"G\",2\r\n\"H\",5\r\n\"I\",0\r\n"},
      {"a position that is no number",
       "\"A\",LF\r\n\"B\",4\r\n\"C\",3\r\n\"D\",7\r\n\"E\",9\r\n\"F\",6\r\n\"G\",2\r\n\"H\",5\r\n\"I\",0\r\n"},
  };
  for (const Case& c : cases) {
    // The stream is a temporary, so the file is closed at the end of this statement and its
    // contents are on disk before the read below.
    std::ofstream(file, std::ios::binary) << c.contents;
    try {
      ReadLineupFile(file);
      // Reached only when the damaged file was read without an exception.
      ADD_FAILURE() << c.what;
    } catch (const DataFileError& e) {
      EXPECT_NE(std::string(e.what()).find("RYANKEES"), std::string::npos) << c.what;
    }
  }
  EXPECT_THROW(ReadLineupFile(season / "YANKEES" / "LNOSUCH"), DataFileError);
  // The failed read must not leave an empty file behind under the missing name.
  EXPECT_FALSE(fs::exists(season / "YANKEES" / "LNOSUCH"));
}

TEST_F(AutomaticLineupsTest, ManualLineupWithDesignatedHitterTakesTheFileForTheStartersHand) {
  UseDesignatedHitter(true);
  for (const char* hand : {"L", "R"}) {
    FaceStarter(hand);
    LoadLineupFile(g, Side::Visitors);
    const auto& file = std::string(hand) == "L" ? DefaultLineupVsLeft() : DefaultLineupVsRight();
    for (int slot = 1; slot <= 9; ++slot) {
      // Slots count from 1 and the default lines from 0. The names match without trimming because
      // LoadLineupFile stores them trimmed.
      EXPECT_EQ(g.state.VisitorLineup[slot], file[slot - 1].name) << hand << slot;
      // LineupFilePositions keeps the positions as read, so slot 9 holds the file's value here
      // while VisitorPositions holds 10.
      EXPECT_EQ(g.state.LineupFilePositions[slot], file[slot - 1].position) << hand << slot;
    }
    // The designated hitter's 0 stands for position 10.
    EXPECT_EQ(g.state.VisitorPositions[9], 10) << hand;
    EXPECT_EQ(g.state.VisitorPositions[1], file[0].position) << hand;
  }
}

TEST_F(AutomaticLineupsTest, WithoutDesignatedHitterHisLineIsPassedOverOnEitherSide) {
  UseDesignatedHitter(false);
  // Both hands are set because the visitors' file is chosen by the home pitcher and the home
  // team's file by the visiting pitcher.
  g.state.HomePitcherThrows = "R";
  g.state.VisitorPitcherThrows = "R";
  for (int16_t dhCode : {0, 10}) {
    for (Side side : {Side::Visitors, Side::Home}) {
      const std::string team = side == Side::Visitors ? "BLUE JAYS" : "YANKEES";
      WriteLineupFile(team, "R",
                      {{"A.LEADOFF", 8},
                       {"B.SECOND", 4},
                       {"I.DESIG", dhCode},
                       {"C.THIRD", 3},
                       {"D.CLEANUP", 7},
                       {"E.FIFTH", 9},
                       {"F.SHORT", 6},
                       {"G.CATCHER", 2},
                       {"H.HOTCORNER", 5}});
      auto& lineup = Of(g.state, side, sides::Lineup);
      auto& positions = Of(g.state, side, sides::Positions);
      // Slot 9 is the pitcher's when there is no designated hitter. The load fills slots 1 to 8
      // only, so this entry must still be there afterwards.
      lineup[9] = "P.ACE";
      positions[9] = 1;
      LoadLineupFile(g, side);
      EXPECT_EQ(NamesOf(lineup), (Names{"A.LEADOFF", "B.SECOND", "C.THIRD", "D.CLEANUP", "E.FIFTH", "F.SHORT",
                                        "G.CATCHER", "H.HOTCORNER", "P.ACE"}))
          << team << dhCode;
      EXPECT_EQ(PositionsOf(positions), (Positions{8, 4, 3, 7, 9, 6, 2, 5, 1})) << team << dhCode;
    }
  }
}

TEST_F(AutomaticLineupsTest, ManualLineupsKeepUnavailablePlayers) {
  UseDesignatedHitter(true);
  FaceStarter("R");
  ChangeVisitors([](auto& hitters) { Find(hitters, "F.SHORT").status = 1; });
  // With 0 the load ends before CheckLineupAvailability, so a player of status 1 stays and the
  // order is not sorted.
  g.state.ResumeMarker = 0;
  LoadLineupFile(g, Side::Visitors);
  EXPECT_EQ(TrimBlanks(g.state.VisitorLineup[6]), "F.SHORT");
}

TEST_F(AutomaticLineupsTest, AnUnavailablePlayerGivesWayToTheBenchPlayerWithTheMostAtBats) {
  UseDesignatedHitter(true);
  FaceStarter("R");
  g.state.ResumeMarker = 1;
  struct Case {
    int16_t benchShortstopAtBats;
    const char* chosen;
  };
  // K.UTILITY has 250; a tie goes to the one first on the roster (J.BENCHSS).
  for (const Case& c : {Case{200, "K.UTILITY"}, Case{250, "J.BENCHSS"}, Case{260, "J.BENCHSS"}}) {
    ChangeVisitors([&](auto& hitters) {
      Find(hitters, "F.SHORT").status = 1;
      Find(hitters, "J.BENCHSS").atBats = c.benchShortstopAtBats;
      Find(hitters, "K.UTILITY").atBats = 250;
    });
    LoadLineupFile(g, Side::Visitors);
    // The batting order is sorted again afterwards; he plays shortstop.
    EXPECT_EQ(PositionOf(c.chosen), 6) << c.benchShortstopAtBats;
    EXPECT_EQ(PositionOf("F.SHORT"), 0);
    // CheckLineupAvailability sets CurrentTeam, so this also shows that the check ran.
    EXPECT_EQ(g.state.CurrentTeam, "BLUE JAYS");
  }
}

TEST_F(AutomaticLineupsTest, PlatoonRuleKeepsLeftHandedBattersWithFewAtBatsAwayFromLeftHanders) {
  UseDesignatedHitter(true);
  g.state.ResumeMarker = 1;
  struct Case {
    const char* hand;
    int16_t atBats;
    const char* chosen;
  };
  // The limit is below 20 at-bats and applies only against a left-hander. At 19 J.BENCHSS is
  // barred and K.UTILITY gets the slot with 10; at 20, or against a right-hander, J.BENCHSS is a
  // candidate again and wins on at-bats.
  const Case cases[] = {{"L", 19, "K.UTILITY"}, {"L", 20, "J.BENCHSS"}, {"R", 19, "J.BENCHSS"}};
  for (const Case& c : cases) {
    ChangeVisitors([&](auto& hitters) {
      Find(hitters, "F.SHORT").status = 1;
      TestHitter& lefty = Find(hitters, "J.BENCHSS");
      lefty.bats = "LEFT";
      lefty.atBats = c.atBats;
      Find(hitters, "K.UTILITY").atBats = 10;
    });
    FaceStarter(c.hand);
    LoadLineupFile(g, Side::Visitors);
    EXPECT_EQ(PositionOf(c.chosen), 6) << c.hand << c.atBats;
    EXPECT_EQ(PositionOf("F.SHORT"), 0) << c.hand << c.atBats;
  }
}

TEST_F(AutomaticLineupsTest, DesignatedHitterIsReplacedByTheBestAverageAndSlugging) {
  UseDesignatedHitter(true);
  FaceStarter("R");
  g.state.ResumeMarker = 1;
  ChangeVisitors([](auto& hitters) {
    Find(hitters, "I.DESIG").status = 2;
    TestHitter& best = Find(hitters, "M.FOURTHOF");
    best.average = ".300";
    best.slugging = ".550";
  });
  // For position 10 a bench player needs only some first position on the roster, and candidates
  // are rated by average plus slugging, not by at-bats: M.FOURTHOF comes to .300 + .550 = .850.
  LoadLineupFile(g, Side::Visitors);
  EXPECT_EQ(PositionOf("M.FOURTHOF"), 10);
  EXPECT_EQ(PositionOf("I.DESIG"), 0);
}

TEST_F(AutomaticLineupsTest, AnEmptyDesignatedHittersSlotFallsBackOnHittersWhoMayOnlyPinchHitOrMayNotPlay) {
  // A club whose file has no designated hitter (its league bats the
  // pitcher), batting in a park that uses one.
  UseDesignatedHitter(true);
  FaceStarter("R");
  g.state.ResumeMarker = 1;
  auto file = DefaultLineupVsRight();
  // An empty name with position 0 loads as an empty slot at position 10, the one kind of slot for
  // which statuses 2 and 1 are tried after 0.
  file[8] = {"", 0};
  struct Case {
    int16_t benchStatus;     // of every bench player and pitcher
    int16_t fourthOfStatus;  // of M.FOURTHOF, the best hitter
    const char* expected;
  };
  // The best hitter of the first group that has one: available, then
  // pinch-hitter only, then does not play.
  const Case cases[] = {{0, 0, "M.FOURTHOF"}, {2, 1, "I.DESIG"}, {1, 2, "M.FOURTHOF"}, {1, 1, "M.FOURTHOF"}};
  // In the second case nobody has status 0, so status 2 is tried and I.DESIG wins with .450;
  // M.FOURTHOF would rate higher, but his status 1 is not reached once the earlier group has a
  // candidate.
  for (const Case& c : cases) {
    ChangeVisitors([&](auto& hitters) {
      for (size_t k = 8; k < hitters.size(); ++k) hitters[k].status = c.benchStatus;
      TestHitter& best = Find(hitters, "M.FOURTHOF");
      best.status = c.fourthOfStatus;
      best.average = ".300";
      best.slugging = ".550";
      Find(hitters, "I.DESIG").slugging = ".450";
    });
    WriteLineupFile("BLUE JAYS", "R", file);
    LoadLineupFile(g, Side::Visitors);
    EXPECT_EQ(PositionOf(c.expected), 10) << c.benchStatus << c.fourthOfStatus;
  }
  // A designated hitter in the file who may only pinch-hit keeps his slot
  // when nobody available can take it.
  ChangeVisitors([&](auto& hitters) {
    for (size_t k = 8; k < hitters.size(); ++k) hitters[k].status = 2;
  });
  WriteLineupFile("BLUE JAYS", "R", DefaultLineupVsRight());
  LoadLineupFile(g, Side::Visitors);
  // His slot is not empty and he is on the active roster, so neither fallback applies. Nothing is
  // replaced, and the order is not sorted either.
  EXPECT_EQ(PositionOf("I.DESIG"), 10);
}

TEST_F(AutomaticLineupsTest, AnInactiveShortstopFallsBackOnABenchShortstopWhoMayNotPlay) {
  UseDesignatedHitter(true);
  FaceStarter("R");
  g.state.ResumeMarker = 1;
  struct Case {
    int16_t active;  // of the lineup's shortstop, who has status 1
    const char* expected;
  };
  // Off the active roster: the first bench player of status 1 or 2 at
  // shortstop; on it, nobody of status 0 plays shortstop and he stays.
  for (const Case& c : {Case{0, "J.BENCHSS"}, Case{1, "F.SHORT"}}) {
    ChangeVisitors([&](auto& hitters) {
      TestHitter& regular = Find(hitters, "F.SHORT");
      regular.status = 1;
      regular.active = c.active;
      Find(hitters, "J.BENCHSS").status = 1;
      Find(hitters, "K.UTILITY").status = 2;
    });
    LoadLineupFile(g, Side::Visitors);
    EXPECT_EQ(PositionOf(c.expected), 6) << c.active;
  }
}

TEST_F(AutomaticLineupsTest, AReplacementInSlotSixReordersOnlyTheSlotsAfterTheFirstFour) {
  UseDesignatedHitter(true);
  FaceStarter("R");
  g.state.ResumeMarker = 1;
  ChangeVisitors([](auto& hitters) {
    // File order: slots 5 .450, 6 (replaced) .520, 2 on-base .380 and an A,
    // 7 .400, 8 .350, 9 .300; slot 4 hits less than the new man but keeps
    // his slot because the check did not change it.
    Find(hitters, "F.SHORT").status = 1;
    Find(hitters, "J.BENCHSS").status = 1;
    Find(hitters, "K.UTILITY").slugging = ".520";
    Find(hitters, "E.FIFTH").slugging = ".450";
    TestHitter& second = Find(hitters, "B.SECOND");
    second.slugging = ".300";
    second.onBase = ".380";
    second.grade = "A";
    Find(hitters, "G.CATCHER").slugging = ".400";
    Find(hitters, "H.HOTCORNER").slugging = ".350";
    Find(hitters, "I.DESIG").slugging = ".300";
  });
  LoadLineupFile(g, Side::Visitors);
  // K.UTILITY enters at slot 6 and, with .520, is swapped with E.FIFTH for slot 5. E.FIFTH's .450
  // then holds slot 6, B.SECOND keeps slot 2 with .380 + .5 for the A = .880, and .400 and .350
  // leave slots 7 and 8 as they are.
  EXPECT_EQ(NamesOf(g.state.VisitorLineup), (Names{"A.LEADOFF", "B.SECOND", "C.THIRD", "D.CLEANUP", "K.UTILITY",
                                                   "E.FIFTH", "G.CATCHER", "H.HOTCORNER", "I.DESIG"}));
  EXPECT_EQ(PositionsOf(g.state.VisitorPositions), (Positions{8, 4, 3, 7, 6, 9, 2, 5, 10}));
}

TEST_F(AutomaticLineupsTest, TiedSluggersGoToTheLowerSlot) {
  UseDesignatedHitter(true);
  FaceStarter("R");
  g.state.ResumeMarker = 1;
  ChangeVisitors([](auto& hitters) {
    Find(hitters, "F.SHORT").status = 1;
    Find(hitters, "J.BENCHSS").status = 1;
    // Slots 5 and 7 tie for the best slugging: slot 5 keeps its man.
    Find(hitters, "E.FIFTH").slugging = ".500";
    Find(hitters, "G.CATCHER").slugging = ".500";
  });
  LoadLineupFile(g, Side::Visitors);
  EXPECT_EQ(TrimBlanks(g.state.VisitorLineup[5]), "E.FIFTH");
  // Slot 5 is excluded when slot 6 is chosen, so G.CATCHER's .500 is now the best and he changes
  // places with the replacement there.
  EXPECT_EQ(TrimBlanks(g.state.VisitorLineup[6]), "G.CATCHER");
}

TEST_F(AutomaticLineupsTest, SwapKeepsPositionsWithTheirPlayers) {
  g.state.VisitorLineup[2] = "B.SECOND";
  g.state.VisitorPositions[2] = 4;
  g.state.VisitorLineup[5] = "E.FIFTH";
  g.state.VisitorPositions[5] = 9;
  SwapLineupSlots(g, Side::Visitors, 2, 5);
  EXPECT_EQ(g.state.VisitorLineup[2], "E.FIFTH");
  EXPECT_EQ(g.state.VisitorPositions[2], 9);
  // Only the name moved into the second slot is padded, here 8 characters and 12 blanks; the one
  // moved into the first slot is copied as it stood.
  EXPECT_EQ(g.state.VisitorLineup[5], "B.SECOND            ");
  EXPECT_EQ(g.state.VisitorPositions[5], 4);
}

TEST_F(AutomaticLineupsTest, MissingLineupFileEndsQuickPlayAndEmptiesTheSlotsOnTheScreen) {
  UseDesignatedHitter(true);
  FaceStarter("L");
  fs::remove(season / "BLUE JAYS" / "LBLUE JA");
  // At speed 1 the game counts as quick play, where the load throws instead of showing a message;
  // at 500, below, it does not.
  g.state.AnnouncerSpeed = 1;
  try {
    LoadLineupFile(g, Side::Visitors);
    ADD_FAILURE() << "no LineupError";
  } catch (const LineupError& e) {
    EXPECT_NE(std::string(e.what()).find("BLUE JAYS"), std::string::npos) << e.what();
  }

  g.state.AnnouncerSpeed = 500;
  // A name is put in first so that the empty slot afterwards proves the load cleared it. The load
  // returns right after its message, so no bench player fills the slot.
  g.state.VisitorLineup[1] = "A.LEADOFF";
  LoadLineupFile(g, Side::Visitors);
  EXPECT_TRUE(TrimBlanks(g.state.VisitorLineup[1]).empty());
  // One message in all means the quick play attempt showed none. The assertion ends the test
  // before the first message is read from an empty list.
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_NE(screen.messages[0].text.find("LBLUE JA"), std::string::npos) << screen.messages[0].text;
}

TEST(RatingTextValueTest, ReadsTheNumberATextStartsWith) {
  struct Case {
    const char* text;
    float value;
  };
  // A second point, a blank or a later sign ends the number, and a point without digits counts as
  // no number. The fraction is summed digit by digit, .285 as 2 x 0.1 + 8 x 0.01 + 5 x 0.001, so
  // the comparison allows for rounding.
  for (const Case& c : {Case{".285", 0.285f}, Case{" .3", 0.3f}, Case{"1.000", 1.0f}, Case{"-.5", -0.5f},
                        Case{".28x", 0.28f}, Case{"", 0.0f}, Case{"N/A", 0.0f}, Case{".", 0.0f},
                        // The number ends at the first character that cannot go on with it.
                        Case{".28x9", 0.28f}, Case{"1.5.5", 1.5f}, Case{"12 3", 12.0f}, Case{"+7-1", 7.0f}})
    EXPECT_FLOAT_EQ(RatingTextValue(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace tvr
