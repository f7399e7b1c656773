#include "game/baserunning/outfield_range_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/baserunning/range_checks.h"
#include "game/engine/baserunning_test_support.h"

namespace tvr::testing_support {
namespace {

class OutfieldRangeCheck : public BaseRunningFixture {
 protected:
  void SetUp() override {
    BaseRunningFixture::SetUp();
    dice.Seed(5);
  }
  void Start(int16_t outs, int baseState, int16_t hits) {
    game.play = PerPlayValues{};
    VisitorsBatWith(outs);
    PutRunners(baseState);
    game.state.VisitorHits = hits;
    game.state.ErrorCheckFlag = 0;
    for (auto& cell : game.state.VisitorScoreSheet) cell = {"", "", ""};
  }
  int16_t Field(BattingField field) { return CubsField("DKKESSINGER", field); }
  // The fielding card's RANGE entry; with a park cell, a BP value and that
  // cell in every row of the park card's column, which then decides.
  void CardAndPark(const char* range, const char* parkCell, std::array<std::string, 9>& column) {
    FieldingCardRow card;
    card.range = range;
    card.bp = parkCell != nullptr ? "( BP #  0)" : "";
    UseFieldingCard(card);
    game.state.ParkEffectsOn = parkCell != nullptr;
    if (parkCell != nullptr) column.fill(parkCell);
  }
};

// A triple caught at the wall: every runner moves up one base, the runner
// from third on a sacrifice fly; the counted hit is taken back.
TEST_F(OutfieldRangeCheck, ACaughtTripleMovesEveryRunnerUpOneBase) {
  struct Case {
    int baseState;
    const char* bases;
    int runs;
    const char* code;
  };
  const Case cases[] = {{0, "- - -", 0, "FLY 8"},
                        {1, "- FJENKINS -", 0, "FLY 8"},
                        {3, "- - -", 1, "SF 8"},
                        {5, "DYOUNG FJENKINS -", 0, "FLY 8"},
                        {7, "DYOUNG FJENKINS -", 1, "SF 8"}};
  Card("MP");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baseState);
    Start(1, c.baseState, 3);
    game.state.TeamRuns[0] = 0;
    const int16_t flies = Field(BattingField::GameSacrificeFlies);
    RangeCheckTripleCenter(game);
    EXPECT_EQ(game.state.Outs, 2);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(Runs(), c.runs);
    EXPECT_EQ(Field(BattingField::GameSacrificeFlies) - flies, c.runs);
    EXPECT_EQ(FirstCode(), c.code);
    EXPECT_EQ(game.state.VisitorHits, 2);
    EXPECT_EQ(game.RangePlaysMade, 1);
    game.RangePlaysMade = 0;
  }
}

// A double the fielder does not reach is played with its kind flag: down the
// line and to right with the ground-hit flag, to left and center in the gap;
// a die split of the ballpark card can make it a triple.
TEST_F(OutfieldRangeCheck, ADoubleThatGetsThroughIsPlayedWithItsKind) {
  struct Case {
    void (*check)(Game&);
    bool downTheLine;
    const char* parkCell;  // nullptr: the flip card decides
    int16_t die;
    bool groundHit, inTheGap;
    int16_t fielder;
    const char* bases;
  };
  const Case cases[] = {
      {RangeCheckDoubleRight, true, nullptr, 5, true, false, 9, "- DKKESSINGER -"},
      {RangeCheckDoubleRight, false, nullptr, 5, true, false, 9, "- DKKESSINGER -"},
      {RangeCheckDoubleLeft, false, nullptr, 5, false, true, 7, "- DKKESSINGER -"},
      {RangeCheckDoubleLeft, true, nullptr, 5, true, false, 7, "- DKKESSINGER -"},
      {RangeCheckDoubleCenter, false, "(0-5)DBL (6-9)TPL", 3, false, true, 8, "- DKKESSINGER -"},
      {RangeCheckDoubleCenter, false, "(0-5)DBL (6-9)TPL", 7, false, false, 8, "DKKESSINGER - -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.parkCell ? c.parkCell : "flip card") + " die " + std::to_string(c.die) +
                 (c.downTheLine ? " down the line" : ""));
    CardAndPark("DNMP", c.parkCell, game.ParkCard.DoublesColumn);
    Start(1, 0, 1);
    game.play.GroundHitFlag = c.downTheLine ? 1 : 0;
    game.state.DecisionDieValue = c.die;
    c.check(game);
    EXPECT_EQ(game.play.GroundHitFlag == 1, c.groundHit);
    EXPECT_EQ(game.play.InTheGapFlag == 1, c.inTheGap);
    EXPECT_EQ(game.state.FielderPosition[0], c.fielder);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(game.state.Outs, 1);
    EXPECT_EQ(game.state.VisitorHits, 1);
  }
  game.state.ParkEffectsOn = false;
}

// A double the fielder gets to: the outfielder's catch with its tag-ups, or
// the corner infielder's robbery by base state. The counted hit is taken
// back and a run scored on a robbery is batted in by nobody.
TEST_F(OutfieldRangeCheck, ADoubleCaughtOrRobbedByBaseState) {
  struct Case {
    const char* what;
    void (*check)(Game&);
    bool downTheLine;
    const char* parkCell;  // nullptr: the flip card's "MP"
    int16_t outs;
    int baseState;
    int16_t roll;
    const char* code;
    const char* bases;
    int runs;
  };
  const auto C = RangeCheckDoubleCenter;
  const auto L = RangeCheckDoubleLeft;
  const auto R = RangeCheckDoubleRight;
  const char* kSplitOut = "(0-4)DBL (5-9)OUT";
  const Case cases[] = {
      {"center catch, loaded", C, false, nullptr, 1, 7, 36, "SF 8", "DYOUNG FJENKINS -", 1},
      {"right catch, loaded", R, false, nullptr, 1, 7, 36, "SF 9", "DYOUNG FJENKINS -", 1},
      {"left catch, loaded: they hold", L, false, nullptr, 1, 7, 36, "SF 7", "- DYOUNG FJENKINS", 1},
      {"lone runner on first holds", C, false, nullptr, 0, 1, 36, "FLY 8", "- - FJENKINS", 0},
      {"first and second move up", C, false, nullptr, 0, 5, 36, "FLY 8", "DYOUNG FJENKINS -", 0},
      {"left split out: the catch", L, false, kSplitOut, 1, 0, 36, "FLY 7", "- - -", 0},
      {"left split out down the line: the robbery", L, true, kSplitOut, 1, 0, 36, "GO 5-3", "- - -", 0},
      {"first baseman, first and third", R, true, nullptr, 1, 4, 36, "GO 3-1", "- FJENKINS -", 1},
      {"third baseman, loaded: force at home", L, true, nullptr, 0, 7, 36, "FO 5-2", "DYOUNG FJENKINS DKKESSINGER", 0},
      {"third baseman, empty, roll 41", L, true, nullptr, 0, 0, 41, "LO 5", "- - -", 0},
      {"third baseman, empty, roll 40", L, true, nullptr, 0, 0, 40, "GO 5-3", "- - -", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CardAndPark("MP", c.parkCell, game.ParkCard.DoublesColumn);
    Start(c.outs, c.baseState, 1);
    game.state.TeamRuns[0] = 0;
    game.play.GroundHitFlag = c.downTheLine ? 1 : 0;
    game.state.DecisionDieValue = 6;
    game.state.DiceRoll = c.roll;
    const int16_t rbi = Field(BattingField::GameRunsBattedIn);
    c.check(game);
    EXPECT_EQ(FirstCode(), c.code);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(Runs(), c.runs);
    EXPECT_EQ(game.state.Outs, c.outs + 1);
    EXPECT_EQ(game.state.VisitorHits, 0);
    // A sacrifice fly drives its run in; a robbery's run is nobody's.
    EXPECT_EQ(Field(BattingField::GameRunsBattedIn) - rbi, c.code[0] == 'S' ? c.runs : 0);
  }
  game.state.ParkEffectsOn = false;
}

// A triple under a range check: the ballpark card's split or the flip card
// decides between the triple and the catch at the wall; a catch takes the
// hit back and moves every runner up one base unless it is the third out.
TEST_F(OutfieldRangeCheck, ATripleOrACatchAtTheWall) {
  struct Case {
    const char* what;
    void (*check)(Game&);
    const char* range;
    const char* parkCell;  // nullptr: the flip card decides
    int16_t die;
    int16_t outs;
    int baseState;
    const char* code;  // "" for the triple
    const char* bases;
    int runs;
    int16_t hits;
  };
  const auto L = RangeCheckTripleLeft;
  const auto C = RangeCheckTripleCenter;
  const auto R = RangeCheckTripleRight;
  const char* kSplit = "(0-4)tpl (5-9)out";
  const Case cases[] = {
      {"split, die 3: triple", C, "MP", kSplit, 3, 1, 0, "", "DKKESSINGER - -", 0, 1},
      {"split, die 7: catch", C, "DNMP", kSplit, 7, 1, 0, "FLY 8", "- - -", 0, 0},
      {"flip card MP: catch", C, "MP", nullptr, 5, 1, 0, "FLY 8", "- - -", 0, 0},
      {"flip card DNMP: triple", C, "DNMP", nullptr, 5, 1, 0, "", "DKKESSINGER - -", 0, 1},
      {"two outs: the third out", C, "MP", nullptr, 5, 2, 7, "FLY 8", "- - -", 0, 0},
      {"one out, loaded, right", R, "MP", nullptr, 5, 1, 7, "SF 9", "DYOUNG FJENKINS -", 1, 0},
      {"no out, first, left", L, "MP", nullptr, 5, 0, 1, "FLY 7", "- FJENKINS -", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CardAndPark(c.range, c.parkCell, game.ParkCard.TriplesColumn);
    Start(c.outs, c.baseState, 1);
    game.state.TeamRuns[0] = 0;
    game.state.DecisionDieValue = c.die;
    const int16_t rbi = Field(BattingField::GameRunsBattedIn);
    const int16_t atBats = Field(BattingField::GameAtBats);
    c.check(game);
    if (*c.code != '\0') {
      EXPECT_EQ(FirstCode(), c.code);
      // A sacrifice fly is no at-bat.
      EXPECT_EQ(Field(BattingField::GameAtBats) - atBats, c.runs == 1 ? -1 : 0);
    }
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(Runs(), c.runs);
    EXPECT_EQ(game.state.VisitorHits, c.hits);
    EXPECT_EQ(Field(BattingField::GameRunsBattedIn) - rbi, c.runs);
  }
  game.state.ParkEffectsOn = false;
}

// The catch at the wall is told by the decision die; with the play-by-play
// text off the descriptions chart stands in for the lines.
TEST_F(OutfieldRangeCheck, ACatchAtTheWallIsToldOrCharted) {
  ShowGame();
  Card("MP");
  for (const bool textOn : {true, false}) {
    SCOPED_TRACE(textOn);
    Start(0, 0, 1);
    game.state.AnnouncerTextOn = textOn;
    game.state.DecisionDieValue = 8;
    shown.log.clear();
    RangeCheckTripleLeft(game);
    EXPECT_EQ(SawLine("THIS ONE'S SMOKED"), textOn);
    EXPECT_EQ(SawLine("ONES RACES TOWARD LEFT CENTER"), textOn);
    EXPECT_EQ(SawLine("HE GETS THERE!"), textOn);
    EXPECT_EQ(shown.Saw("chart 21"), !textOn);
  }
}

TEST_F(OutfieldRangeCheck, ACatchForTheThirdOutMovesNobody) {
  Card("MP");
  Start(2, 7, 1);
  RangeCheckDoubleRight(game);
  EXPECT_EQ(FirstCode(), "FLY 9");
  EXPECT_EQ(game.state.Outs, 0);
  EXPECT_EQ(Runs(), 0);
  EXPECT_EQ(game.state.VisitorHits, 0);
}

// A single that falls in: the runners by fixed rules of base state and
// outs; the runner on first goes to third only in right field.
TEST_F(OutfieldRangeCheck, ASingleThatFallsInMovesTheRunnersByFixedRules) {
  struct Case {
    int16_t outs;
    int baseState;
    bool right;
    const char* bases;
    int runs;
  };
  const Case cases[] = {{1, 1, false, "- FJENKINS DKKESSINGER", 0},      {1, 1, true, "FJENKINS - DKKESSINGER", 0},
                        {0, 2, false, "DYOUNG - DKKESSINGER", 0},        {2, 2, false, "- - DKKESSINGER", 1},
                        {1, 5, false, "DYOUNG FJENKINS DKKESSINGER", 0}, {2, 7, false, "FJENKINS - DKKESSINGER", 2},
                        {0, 7, false, "DYOUNG FJENKINS DKKESSINGER", 1}};
  Card("DNMP");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.outs) + " out, base state " + std::to_string(c.baseState));
    Start(c.outs, c.baseState, 1);
    game.state.TeamRuns[0] = 0;
    const int16_t singles = Field(BattingField::GameSingles);
    c.right ? CheckRightFielderOnSingle(game) : CheckCenterFielderOnSingle(game);
    EXPECT_EQ(Field(BattingField::GameSingles) - singles, 1);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(Runs(), c.runs);
    EXPECT_EQ(game.state.Outs, c.outs);
    EXPECT_EQ(FirstCode(), c.right ? "SNG 9" : "SNG 8");
    EXPECT_EQ(game.state.VisitorHits, 1);
  }
}

// A single run down by the outfielder: the counted hit is taken back; at the
// third out the fly-out code and nothing more, otherwise a sacrifice fly that
// scores the runner from third while the others hold.
TEST_F(OutfieldRangeCheck, ASingleCaughtIsAFlyOutOrASacrificeFly) {
  struct Case {
    int16_t outs;
    const char* code;
    int16_t outsAfter;
    int runs;
    const char* bases;  // when the half-inning goes on
    int atBats, sacrifices;
  };
  const Case cases[] = {
      {2, "FLY 8", 0, 0, nullptr, 0, 0},
      {1, "SF 8", 2, 1, "- DYOUNG FJENKINS", -1, 1},
  };
  Card("MP");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Start(c.outs, 7, 1);
    game.state.TeamRuns[0] = 0;
    const int16_t atBats = Field(BattingField::GameAtBats);
    const int16_t sacrifices = Field(BattingField::GameSacrificeFlies);
    CheckCenterFielderOnSingle(game);
    EXPECT_EQ(FirstCode(), c.code);
    EXPECT_EQ(game.state.Outs, c.outsAfter);
    EXPECT_EQ(Runs(), c.runs);
    EXPECT_EQ(game.state.VisitorHits, 0);
    if (c.bases != nullptr) {
      EXPECT_EQ(Bases(), c.bases);
    }
    EXPECT_EQ(Field(BattingField::GameAtBats) - atBats, c.atBats);
    EXPECT_EQ(Field(BattingField::GameSacrificeFlies) - sacrifices, c.sacrifices);
  }
}

// An error on the single that fell in: the single is recorded, and the error
// routine, not the fixed rules, moves the runners.
TEST_F(OutfieldRangeCheck, AnErrorOnTheSingleLeavesTheRunnersToTheErrorRoutine) {
  errorRating["TAGEE"] = 0;
  WritePlayerCards();
  FieldingCardRow card;
  card.range = "DNMP";
  card.bp = "";
  card.error = "GB:1   FB:1   POP:1  HIT:5   STL:1   ";
  UseFieldingCard(card);
  ShowGame();
  Start(0, 5, 1);
  game.state.HitCredited = 1;  // counted as a hit when it was dispatched
  game.play.CurrentPlayCode = "SN2";
  game.state.ErrorCheckFlag = 1;
  game.state.DecisionDieValue = 0;
  const int16_t singles = Field(BattingField::GameSingles);
  CheckCenterFielderOnSingle(game);
  EXPECT_NE(game.state.ErrorCheckFlag, 0);
  EXPECT_EQ(Field(BattingField::GameSingles) - singles, 1);
  EXPECT_FALSE(SawLine("BASES ARE JUICED"));
}

// The run from third ends the game: the runner on first is not lost under
// the batter, who still takes first.
TEST_F(OutfieldRangeCheck, AWinningRunLeavesNoRunnerUnderTheBatter) {
  Card("DNMP");
  Start(2, 7, 1);
  SetBattingSide(game.state, Side::Home);
  game.state.InningValue = 8.5f;
  game.state.TeamRuns = {3, 3};
  game.state.HomeBattingSlot = 1;
  game.state.RunnerNameFirst = "CJONES";
  game.state.RunnerNameSecond = "BHARRELSON";
  game.state.RunnerNameThird = "DCLENDENON";
  CheckLeftFielderOnSingle(game);
  EXPECT_EQ(game.state.GameOver, 1);
  EXPECT_EQ(game.state.TeamRuns[1], 4);
  EXPECT_EQ(game.state.RunnerNameSecond, "CJONES");
  EXPECT_EQ(game.state.RunnerOnFirst, 1);
  EXPECT_EQ(game.state.RunnerNameFirst, BatterAtPlate(game));
}

// A long fly that falls in on decision die 4-5 or 6-9 always ends in a hit:
// a batter of speed D and one with a power rating below the scale get the
// double.
TEST_F(OutfieldRangeCheck, ALongFlyThatFallsInAlwaysPlacesTheBatter) {
  struct Case {
    int16_t die;
    const char* speed;
    int16_t power;
    BattingField hit;
  };
  const Case cases[] = {{2, "C", 1, BattingField::GameDoubles},
                        {5, "A", 1, BattingField::GameTriples},
                        {5, "D", 1, BattingField::GameDoubles},
                        {8, "C", 5, BattingField::GameHomeRuns},
                        {8, "C", -1, BattingField::GameDoubles}};
  Card("DNMP");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.die) + " " + c.speed + " power " + std::to_string(c.power));
    speed[kBatter] = c.speed;
    batter.Power = c.power;
    batter.SpeedLetter = c.speed;
    WriteCards();
    Start(0, 0, 0);
    game.state.DecisionDieValue = c.die;
    game.state.FielderPosition[0] = 8;
    const int16_t before = Field(c.hit);
    RangeCheckLongFlyCenter(game);
    EXPECT_EQ(Field(c.hit) - before, 1);
    EXPECT_EQ(game.state.VisitorHits, 1);
    EXPECT_EQ(game.state.HitCredited, 1);
    if (c.hit != BattingField::GameHomeRuns) {
      EXPECT_NE(game.state.BaseState, 0);
    }
  }
}

// A long fly on the ballpark card's doubles column: a split's out letter is
// the catch; a split's triple and "DOUBLE*" fall in, the triple of the card
// text going to chart 22's row like any other. Quick play rolls no new white
// and black dice for the lines.
TEST_F(OutfieldRangeCheck, ALongFlyOnTheDoublesColumn) {
  struct Case {
    const char* cell;
    int16_t die;
    const char* code;  // the catch's; "" when it falls in
    BattingField hit;
  };
  const Case cases[] = {
      {"(0-4)DBL (5-9)OUT", 6, "LF 8", BattingField::GameDoubles},
      {"(0-5)DBL (6-9)TPL", 7, "", BattingField::GameHomeRuns},
      {"DOUBLE*", 2, "", BattingField::GameDoubles},
  };
  batter.Power = 5;  // a home run on chart 22's last row whatever the die
  WriteCards();
  FieldingCardRow card;
  card.range = "MP";
  card.bp = "( BP #  0)";
  UseFieldingCard(card);
  game.state.ParkEffectsOn = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    game.ParkCard.DoublesColumn.fill(c.cell);
    Start(1, 0, 0);
    game.state.DecisionDieValue = c.die;
    game.state.DiceRoll = 23;
    game.state.FielderPosition[0] = 8;
    const int16_t hits = Field(c.hit);
    RangeCheckLongFlyCenter(game);
    const bool caught = *c.code != '\0';
    if (caught) {
      EXPECT_EQ(FirstCode(), c.code);
      EXPECT_EQ(game.play.ParkSplitLetter, "o");
    }
    EXPECT_EQ(Field(c.hit) - hits, caught ? 0 : 1);
    EXPECT_EQ(game.state.VisitorHits, caught ? 0 : 1);
    EXPECT_EQ(game.state.DiceRoll, 23);
  }
  game.state.ParkEffectsOn = false;
}

// On screen the lines of a long fly's double to left follow the wall: the
// same roll that tells the high wall's lines tells the lower wall's with
// the middle band's.
TEST_F(OutfieldRangeCheck, ALongFlyDoubleToLeftIsToldByTheWall) {
  Card("DNMP");
  ShowGame();
  bool found = false;
  for (uint64_t seed = 1; seed < 400 && !found; ++seed) {
    std::vector<std::string> linesByWall[2];
    for (int wall = 0; wall < 2; ++wall) {
      game.ParkCard.WallHeights[0] = wall == 0 ? "37ft" : "8ft";
      words = SeededRandom{seed};
      dice.Seed(seed);
      Start(1, 0, 0);
      game.state.DecisionDieValue = 2;
      game.state.FielderPosition[0] = 7;
      shown.log.clear();
      RangeCheckLongFlyLeft(game);
      linesByWall[wall] = Lines();
      EXPECT_EQ(FirstCode(), "DBL 7");
    }
    const auto tells = [](const std::vector<std::string>& lines, const char* line) {
      return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    if (!tells(linesByWall[0], "BLASTED TO LEFT")) continue;
    found = true;
    EXPECT_FALSE(tells(linesByWall[1], "BLASTED TO LEFT"));
    EXPECT_TRUE(tells(linesByWall[1], "THIS ONE'S RIPPED"));
  }
  EXPECT_TRUE(found);
}

// A long fly that falls in on chart 22's triple or home-run row: a new
// decision die against the batter's speed or power.
class LongFlyFallsIn : public BaseRunningFixture {};

TEST_F(LongFlyFallsIn, TheNewDieAgainstSpeedOrPower) {
  struct Case {
    int16_t die;
    const char* speed;
    int16_t power;
    int newDie;
    BattingField hit;
  };
  const Case cases[] = {
      {5, "B", 1, 2, BattingField::GameTriples},  {5, "B", 1, 3, BattingField::GameDoubles},
      {5, "C", 1, 0, BattingField::GameDoubles},  {5, "A", 1, 9, BattingField::GameTriples},
      {8, "C", 3, 4, BattingField::GameHomeRuns}, {8, "C", 3, 5, BattingField::GameDoubles},
      {8, "C", 1, 0, BattingField::GameHomeRuns}, {8, "C", 1, 1, BattingField::GameDoubles},
      {8, "C", 5, 9, BattingField::GameHomeRuns},
  };
  Card("DNMP");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.die) + " " + c.speed + " power " + std::to_string(c.power) + " new die " +
                 std::to_string(c.newDie));
    speed[kBatter] = c.speed;
    batter.Power = c.power;
    batter.SpeedLetter = c.speed;
    WriteCards();
    game.play = PerPlayValues{};
    VisitorsBatWith(0);
    PutRunners(0);
    game.state.VisitorHits = 0;
    game.state.ErrorCheckFlag = 0;
    game.state.DecisionDieValue = c.die;
    game.state.FielderPosition[0] = 8;
    const int16_t before = CubsField(kBatter, c.hit);
    dice.Push(0);         // the fielding flip card
    dice.Push(c.newDie);  // the new decision die
    RangeCheckLongFlyCenter(game);
    EXPECT_EQ(CubsField(kBatter, c.hit) - before, 1);
    EXPECT_EQ(dice.Left(), 0u);
  }
}

// A deep-fly out code that the outfielder does not reach and that stays in
// the park is a double off the wall, counted as the batting side's hit.
TEST_F(OutfieldRangeCheck, ADoubleOffTheWallFromADeepFlyCodeCountsAsAHit) {
  pitcher.HomeRunRating = -10;  // never a home run
  WriteCards();
  Card("DNMP");
  Start(0, 0, 0);
  game.state.FielderPosition[0] = 7;
  game.state.DeepFlyLeft = 1;
  game.state.DeepFlyHitPending = 0;
  RangeCheckDeepDriveLeft(game);
  EXPECT_EQ(game.state.VisitorHits, 1);
  EXPECT_EQ(game.play.OffTheWallFlag, 1);
  EXPECT_EQ(Bases(), "- DKKESSINGER -");
}

// Caught at the wall with runners on second and third: in center the run
// scores (no at-bat) and the runner on second tags up; in left he stays.
TEST_F(OutfieldRangeCheck, ACatchAtTheWallScoresTheRunnerFromThird) {
  Card("MP");
  for (int16_t fielder : {8, 7}) {
    SCOPED_TRACE(fielder);
    Start(1, 6, 1);
    game.state.TeamRuns[0] = 0;
    game.state.DeepFlyHitPending = 1;
    game.state.FielderPosition[0] = fielder;
    const int16_t atBats = Field(BattingField::GameAtBats);
    const int16_t sacrificeFlies = Field(BattingField::GameSacrificeFlies);
    fielder == 8 ? RangeCheckDeepDriveCenter(game) : RangeCheckDeepDriveLeft(game);
    EXPECT_EQ(FirstCode(), "DF " + std::to_string(fielder));
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(Field(BattingField::GameAtBats) - atBats, -1);
    EXPECT_EQ(Field(BattingField::GameSacrificeFlies) - sacrificeFlies, 1);
    EXPECT_EQ(game.state.VisitorHits, 0);
    EXPECT_EQ(Bases(), fielder == 8 ? "DYOUNG - -" : "- DYOUNG -");
  }
}

// A deep drive that the outfielder reaches and drops: the batter is on by
// the error, so the hit the scoreboard counted at the dispatch is taken
// back, as the batter's and the pitcher's lines have none.
TEST_F(OutfieldRangeCheck, AnErrorAtTheWallTakesTheCountedHitBack) {
  Card("MP");
  Start(1, 1, 1);
  game.state.DeepFlyHitPending = 1;
  game.state.FielderPosition[0] = 8;
  game.state.ErrorCheckFlag = 2;  // decided with the roll, played by the error routine
  const int16_t hits = Field(BattingField::GameSingles) + Field(BattingField::GameDoubles);
  RangeCheckDeepDriveCenter(game);
  EXPECT_EQ(game.state.VisitorHits, 0);
  EXPECT_EQ(Field(BattingField::GameSingles) + Field(BattingField::GameDoubles), hits);
}

// A deep drive the center fielder reaches and drops is a dropped fly: told,
// charged to him and scored "E8" like any other, not a silent two-base
// advance.
TEST_F(OutfieldRangeCheck, AnErrorAtTheWallIsScoredAsTheFieldersError) {
  for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
    const auto path = HitterCardPath(season, "METS", hand, "TAGEE");
    HitterCard card = ReadHitterCardFile(path);
    card.ErrorRating = 0;
    WriteHitterCardFile(path, card);
  }
  FieldingCardRow card;
  card.range = "MP";
  card.bp = "";
  card.error = "GB:1   FB:9   POP:1  HIT:1   STL:1   ";
  UseFieldingCard(card);
  Start(1, 2, 1);
  game.state.DeepFlyHitPending = 1;
  game.state.FielderPosition[0] = 8;
  game.play.CurrentPlayCode = "HR";
  game.state.ErrorCheckFlag = 1;
  const int16_t errors = FieldOf(Batting("METS", "TAGEE"), BattingField::GameErrors);
  RangeCheckDeepDriveCenter(game);
  EXPECT_NE(game.state.ErrorCheckFlag, 0);
  EXPECT_EQ(FieldOf(Batting("METS", "TAGEE"), BattingField::GameErrors), errors + 1);
  EXPECT_EQ(FirstCode(), "E8");
  EXPECT_EQ(game.state.VisitorHits, 0);
  EXPECT_EQ(Runs(), 1) << "the runner from second scores";
  EXPECT_TRUE(game.state.RunnerOnSecond == 1 || game.state.RunnerOnThird == 1) << "the batter is on";
}

// The deep drive's check reads the flip card alone, park effects or not: a
// catch at the wall takes back only a hit that was counted, and the home-run
// check of a drive the fielder does not reach plays a home run whole.
TEST_F(OutfieldRangeCheck, ADeepDriveIsCaughtOnTheFlipCardAloneOrGoesToTheHomeRunCheck) {
  struct Case {
    const char* what;
    void (*check)(Game&);
    int16_t fielder;
    const char* range;
    int16_t outs;
    int16_t hitPending;  // the drive was counted as a hit when dispatched
    int16_t hitsBefore;
    const char* code;  // "" for the home run
    int16_t hitsAfter;
  };
  const Case cases[] = {
      {"caught, a counted hit", RangeCheckDeepDriveCenter, 8, "MP", 1, 1, 1, "DF 8", 0},
      {"caught, a deep-fly code", RangeCheckDeepDriveCenter, 8, "MP", 1, 0, 0, "DF 8", 0},
      {"caught for the third out", RangeCheckDeepDriveRight, 9, "MP", 2, 0, 0, "DF 9", 0},
      {"not reached: home run", RangeCheckDeepDriveLeft, 7, "DNMP", 1, 0, 0, "", 1},
  };
  pitcher.HomeRunRating = 10;  // always a home run when not caught
  WriteCards();
  ShowGame();
  game.state.ParkEffectsOn = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldingCardRow card;
    card.range = c.range;
    card.bp = "( BP #  0)";  // never read by this check
    UseFieldingCard(card);
    game.ParkCard.DoublesColumn.fill(std::string(c.range) == "MP" ? "DOUBLE" : "OUT");
    Start(c.outs, 0, c.hitsBefore);
    game.state.DeepFlyHitPending = c.hitPending;
    game.state.FielderPosition[0] = c.fielder;
    shown.log.clear();
    const int16_t homeRuns = Field(BattingField::GameHomeRuns);
    const int16_t doubles = Field(BattingField::GameDoubles);
    c.check(game);
    EXPECT_FALSE(shown.Saw("chart 14"));
    EXPECT_EQ(game.state.VisitorHits, c.hitsAfter);
    EXPECT_EQ(Field(BattingField::GameDoubles), doubles);
    if (*c.code != '\0') {
      EXPECT_EQ(FirstCode(), c.code);
      EXPECT_EQ(Field(BattingField::GameHomeRuns), homeRuns);
    } else {
      EXPECT_EQ(Field(BattingField::GameHomeRuns) - homeRuns, 1);
      EXPECT_EQ(Bases(), "- - -");
    }
  }
  game.state.ParkEffectsOn = false;
}

TEST_F(OutfieldRangeCheck, ACatchAtALowCenterFieldWallIsToldByItsLines) {
  ShowGame();
  Card("MP");
  game.ParkCard.WallHeights[2] = "8ft";
  Start(0, 0, 0);
  game.state.AnnouncerTextOn = true;
  game.state.DecisionDieValue = 8;
  game.state.FielderPosition[0] = 8;
  shown.log.clear();
  RangeCheckDeepDriveCenter(game);
  const std::vector<std::string> lines = Lines();
  const std::vector<std::string> wanted = {"DEEP DRIVE IN THE GAP!", "GEE RACES AFTER IT", "HE TAKES IT AT THE WALL!",
                                           "OH,NILLY!"};
  EXPECT_NE(std::search(lines.begin(), lines.end(), wanted.begin(), wanted.end()), lines.end())
      << ::testing::PrintToString(lines);
}

// A double off the wall with the batter alone on second: a speed-A batter
// may stretch it, by chart 9 against the arm and a new die; thrown out, the
// out has no code of its own and his double stands.
class DeepDriveStretch : public BaseRunningFixture {};

TEST_F(DeepDriveStretch, ASpeedABatterAloneOnSecondMayTryForThird) {
  struct Case {
    const char* what;
    const char* speed;
    const char* arm;
    bool computer;
    bool semi;           // a semi-computer side is asked as a person's is
    const char* answer;  // a person's answer; "" when nobody is asked
    int newDie;          // -1: no die
    const char* bases;
    int16_t outs;
  };
  const Case cases[] = {
      {"arm C, die 1: safe", "A", "C", true, false, "", 1, "DKKESSINGER - -", 1},
      {"arm C, die 0: out", "A", "C", true, false, "", 0, "- - -", 2},
      {"arm D: always safe", "A", "D", true, false, "", 0, "DKKESSINGER - -", 1},
      {"speed B: no try", "B", "C", true, false, "", -1, "- DKKESSINGER -", 1},
      {"a person says no", "A", "C", false, false, "N", -1, "- DKKESSINGER -", 1},
      {"a semi-computer side says no", "A", "C", true, true, "N", -1, "- DKKESSINGER -", 1},
  };
  pitcher.HomeRunRating = -10;  // never a home run
  Card("DNMP");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    speed[kBatter] = c.speed;
    batter.SpeedLetter = c.speed;
    arm["TAGEE"] = c.arm;
    WriteCards();
    WritePlayerCards();
    game.play = PerPlayValues{};
    VisitorsBatWith(1);
    PutRunners(0);
    game.state.VisitorHits = 0;
    game.state.ErrorCheckFlag = 0;
    game.state.DeepFlyHitPending = 0;
    game.state.HitCredited = 0;  // the drive is no hit yet
    game.state.FielderPosition[0] = 8;
    game.state.VisitorComputerManaged = c.computer;
    game.state.VisitorSemiComputer = c.semi;
    const bool asked = !c.computer || c.semi;
    if (asked) ShowGame();
    shown.log.clear();
    shown.managerAnswers.clear();
    if (*c.answer != '\0') shown.managerAnswers = {c.answer};
    const int16_t doubles = CubsField(kBatter, BattingField::GameDoubles);
    dice.Push(0);  // the fielding flip card
    if (c.newDie >= 0) dice.Push(c.newDie);
    RangeCheckDeepDriveCenter(game);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(game.state.Outs, c.outs);
    EXPECT_EQ(CubsField(kBatter, BattingField::GameDoubles) - doubles, 1);
    EXPECT_EQ(shown.Saw("ask STRETCH FOR TRIPLE?"), asked);
    EXPECT_EQ(dice.Left(), 0u);
    game.state.AnnouncerSpeed = 1;
  }
}

TEST(DieSplitLetter, TheSecondResultsFirstLetter) {
  EXPECT_EQ(DieSplitSecondLetter("(0-4)DBL (5-9)out"), 'o');
  EXPECT_EQ(DieSplitSecondLetter("(0-5)DBL (6-9)TPL"), 'T');
  EXPECT_EQ(DieSplitSecondLetter("OUT"), '\0');
}

}  // namespace
}  // namespace tvr::testing_support
