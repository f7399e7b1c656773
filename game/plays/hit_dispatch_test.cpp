#include "game/plays/hit_dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/engine/hit_test_support.h"
#include "game/engine/outs.h"
#include "game/plays/pitcher_die.h"

namespace tvr {
namespace {

using testing_support::FieldingCardRow;
using testing_support::FlipCardRow;
using testing_support::HitFixture;
using testing_support::PlainFlipCard;

TEST(SplitHitCode, TheDieChoosesTheFirstOrTheSecondResult) {
  const struct {
    const char* code;
    const char* low;   // die 0..4
    const char* high;  // die 5..9
  } cases[] = {
      {"TP1/DB2", "TP1", "DB2"}, {"DB2/TP1", "DB2", "TP1"}, {"SN2/HBP", "SN2", "HBP"}, {"HBP/SN2", "HBP", "SN2"}};
  for (const auto& c : cases) {
    for (int16_t die = 0; die <= 9; ++die) {
      const std::optional<std::string_view> chosen = SplitHitCode(c.code, die);
      ASSERT_TRUE(chosen) << c.code;
      EXPECT_EQ(*chosen, die <= 4 ? c.low : c.high) << c.code << " " << die;
    }
  }
  EXPECT_FALSE(SplitHitCode("TP1", 3));
  EXPECT_FALSE(SplitHitCode("tp1/db2", 3));
}

TEST(HomeRunFielder, CenterWithNobodyInScoringPositionElseTheBattersSide) {
  for (int16_t bases = 0; bases <= 7; ++bases) {
    const bool scoringPosition = bases >= 2;
    EXPECT_EQ(HomeRunFielder(bases, 'L'), scoringPosition ? 7 : 8) << bases;
    EXPECT_EQ(HomeRunFielder(bases, 'R'), scoringPosition ? 9 : 8) << bases;
    EXPECT_EQ(HomeRunFielder(bases, 'S'), scoringPosition ? 0 : 8) << bases;
  }
}

class HitDispatch : public HitFixture {
 protected:
  void SetUp() override {
    HitFixture::SetUp();
    UseHittingCard(RoutingCard());
    VisitorsBatWith(0);
  }

  // The outfielders of each hit and what the cells tell of the hit.
  static FlipCardRow RoutingCard() {
    FlipCardRow card = PlainFlipCard(0, "P. Die");
    card.cells[1][5] = "LF";
    card.cells[2][5] = "RF";
    card.cells[1][6] = "LF 1 av";
    card.cells[2][6] = "CF 2 hs";
    card.cells[3][6] = "RF 3 bl";
    card.cells[1][7] = "LF dtl 33";
    card.cells[2][7] = "CF otw 33";
    card.cells[3][7] = "RF itg 33";
    card.cells[1][8] = "RF";
    for (int r = 0; r < 3; ++r) {
      card.singlesAdvance[0][r] = "2nd (2nd)";
      card.singlesAdvance[1][r] = "2nd (2nd)";
      card.singlesAdvance[2][r] = "cd (cd)";
    }
    return card;
  }

  // A play as the engine starts it: the hit counted, then dispatched.
  void Dispatch(const std::string& code, int bases, int16_t die) {
    PutRunners(bases);
    GameState& s = game.state;
    s.DecisionDieValue = die;
    s.CardResult = code;
    s.HitCredited = 0;
    s.ErrorCheckFlag = 0;
    s.VisitorScoreSheet[s.ScoreSheetInningBase + s.VisitorBattingSlot] = {"        ", "        ", "        "};
    game.play = PerPlayValues{};
    s.DeepFlyLeft = s.DeepFlyCenter = s.DeepFlyRight = 0;
    s.DeepFlyHitPending = 0;
    s.OutfieldArmChecked = 0;
    CreditHitAndDispatch(game);
  }
};

TEST_F(HitDispatch, EachCodeGoesToThePlayOfTheFielderOnTheFlipCard) {
  const struct {
    const char* code;
    int16_t die;
    int cardsDrawn;
    const char* scoreCode;
    const char* bases;
    int16_t fielder;
  } cases[] = {
      {"HR", 0, 1, "HR 8", "- - -", 8},
      {"TP1", 0, 1, "TPL 9", "DKKESSINGER - -", 9},
      {"DB1", 0, 1, "DBL 7", "- DKKESSINGER -", 7},
      {"DB2", 0, 1, "DBL 8", "- DKKESSINGER -", 8},
      {"DB3", 0, 1, "DBL 9", "- DKKESSINGER -", 9},
      {"SN1", 0, 1, "SNG 7", "- - DKKESSINGER", 7},
      {"SN2", 0, 1, "SNG 8", "- - DKKESSINGER", 8},
      {"SN3-gb", 0, 1, "SNG 9", "- - DKKESSINGER", 9},
      {"TP1/DB2", 4, 2, "TPL 9", "DKKESSINGER - -", 9},
      {"TP1/DB2", 5, 2, "DBL 8", "- DKKESSINGER -", 8},
      {"DB2/TP1", 4, 2, "DBL 8", "- DKKESSINGER -", 8},
      {"DB2/TP1", 9, 2, "TPL 9", "DKKESSINGER - -", 9},
      {"SN2/HBP", 2, 1, "SNG 8", "- - DKKESSINGER", 8},
      {"SN2/HBP", 7, 0, "HBP", "- - DKKESSINGER", 1},  // the call names the pitcher
      {"HBP/SN2", 0, 0, "HBP", "- - DKKESSINGER", 1},
      {"HBP/SN2", 8, 1, "SNG 8", "- - DKKESSINGER", 8},
      {"HBP", 0, 0, "HBP", "- - DKKESSINGER", 1},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < c.cardsDrawn; ++i) dice.Push(i);
    game.state.FielderPosition[0] = -1;
    const int16_t hits = game.state.VisitorHits;
    Dispatch(c.code, 0, c.die);
    const std::string what = std::string(c.code) + " die " + std::to_string(c.die);
    EXPECT_EQ(dice.Left(), 0u) << what << ": the flip cards drawn";
    EXPECT_EQ(FirstCode(), c.scoreCode) << what;
    EXPECT_EQ(Bases(), c.bases) << what;
    EXPECT_EQ(game.state.FielderPosition[0], c.fielder) << what;
    const bool hitByPitch = std::string(c.scoreCode) == "HBP";
    EXPECT_EQ(game.state.VisitorHits - hits, hitByPitch ? 0 : 1) << what;
  }
}

// A card whose rows and columns each name another outfielder, so that the
// fielder of a play tells which cell its code read; each hit code with the
// code it scores and the fielder of its cell.
struct OwnCellHit {
  const char* code;
  const char* scoreCode;  // played straight
  int16_t fielder;
  int16_t rangeFielder;  // who makes the range check that catches it
};
constexpr OwnCellHit kOwnCellHits[] = {
    {"DFH1", "HR 9", 9, 9},    {"DFH2", "HR 7", 7, 7},
    {"TP1", "TPL 7", 7, 7},    {"DB1", "DBL 9", 9, 3},  // down the right-field line on the ground: the first baseman's
    {"DB2", "DBL 7", 7, 7},    {"DB3", "DBL 8", 8, 8},
    {"SN1", "SNG 8", 8, 8},    {"SN2", "SNG 9", 9, 9},
    {"SN3", "SNG 7", 7, 7},    {"SN1-gb", "SNG 8", 8, 0},  // a ground single meets an infielder first
    {"SN2-gb", "SNG 9", 9, 0}, {"SN3-gb", "SNG 7", 7, 0},
};
FlipCardRow OwnCellCard() {
  FlipCardRow card = PlainFlipCard(0, "P. Die");
  const char* cells[9][4] = {{},
                             {},
                             {},
                             {},
                             {},
                             {"RF", "LF", "", ""},                         // deep drives
                             {"CF 1 av", "RF 2 hs", "LF 3 bl", ""},        // singles
                             {"RF dtl 33", "LF otw 33", "CF itg 33", ""},  // doubles
                             {"LF", "", "", ""}};                          // triples
  for (int row = 5; row <= 8; ++row)
    for (int column = 1; column <= 4; ++column)
      if (*cells[row][column - 1] != '\0') card.cells[column][row] = cells[row][column - 1];
  return card;
}

// Every hit code, played straight and under a range check the fielder does
// not win: the fielder of the play tells which cell the code read.
TEST_F(HitDispatch, EveryHitCodeReadsItsOwnCell) {
  UseHittingCard(OwnCellCard());
  pitcher.HomeRunRating = 10;  // a drive that beats the range check goes out
  WriteCards();
  const auto& cases = kOwnCellHits;
  for (bool rangeCheck : {false, true}) {
    for (const auto& c : cases) {
      game.state.RangeCheckMark = rangeCheck ? 42 : 0;
      dice.Seed(7);
      const int16_t hits = game.state.VisitorHits;
      Dispatch(c.code, 0, 0);
      const std::string what = std::string(c.code) + (rangeCheck ? " under a range check" : "");
      EXPECT_EQ(game.state.FielderPosition[0], c.fielder) << what;
      EXPECT_EQ(game.play.RangePlayActive, rangeCheck ? -1 : 0) << what;
      EXPECT_EQ(game.state.VisitorHits - hits, 1) << what;
      EXPECT_EQ(FirstCode(), c.scoreCode) << what;
    }
  }
}

// Under a range check the fielder wins, every hit is caught by the fielder
// of its cell (a double down the line by the corner infielder): the out,
// the hit taken back, nobody on.
TEST_F(HitDispatch, UnderARangeCheckTheFielderWinsEveryHitIsCaughtByTheFielderOfItsCell) {
  UseHittingCard(OwnCellCard());
  UseFieldingCard({.range = "MP"});
  WriteCards();
  for (const auto& c : kOwnCellHits) {
    if (c.rangeFielder == 0) continue;
    game.state.RangeCheckMark = 42;
    game.state.Outs = 0;
    dice.Seed(7);
    const int16_t hits = game.state.VisitorHits;
    Dispatch(c.code, 0, 0);
    EXPECT_EQ(game.state.Outs, 1) << c.code;
    EXPECT_EQ(game.state.VisitorHits - hits, 0) << c.code;
    EXPECT_EQ(game.state.FielderPosition[0], c.rangeFielder) << c.code;
    EXPECT_EQ(Bases(), "- - -") << c.code;
  }
}

// A code outside the table draws its flip card and plays nothing; an "HBP"
// pair draws none.
TEST_F(HitDispatch, AnUnknownCodeDrawsItsFlipCardAndPlaysNothing) {
  for (const char* code : {"XX1", "tp1", "SN4"}) {
    dice.Push(0);
    const int16_t outs = game.state.Outs;
    Dispatch(code, 0, 0);
    EXPECT_EQ(dice.Left(), 0u) << code;
    EXPECT_EQ(Bases(), "- - -") << code;
    EXPECT_EQ(game.state.Outs, outs) << code;
    EXPECT_EQ(FirstCode(), "") << code;
  }
}

TEST_F(HitDispatch, TheFlipCardCellTellsTheKindOfHit) {
  dice.Push(0);
  Dispatch("DB1", 0, 0);
  EXPECT_EQ(game.state.DoubleAdvanceCode, "33");
  EXPECT_EQ(game.play.GroundHitFlag, 1);
  dice.Push(0);
  Dispatch("DB3", 0, 0);
  EXPECT_EQ(game.play.InTheGapFlag, 1);
  EXPECT_EQ(game.play.GapChartUsed, 0) << "only a gap double to center uses chart 51";
  dice.Push(0);
  Dispatch("SN2", 0, 0);
  EXPECT_EQ(game.play.SingleHitCode, "hs");
  EXPECT_EQ(game.play.GroundHitFlag, 0);
  dice.Push(0);
  Dispatch("SN2-gb", 0, 0);
  EXPECT_EQ(game.play.SingleHitCode, "");
  EXPECT_EQ(game.play.GroundHitFlag, 1);
}

TEST_F(HitDispatch, TheHomeRunsFieldFollowsTheBattersSideWithRunnersInScoringPosition) {
  const struct {
    int bases;
    int16_t side;
    const char* code;
    int runs;
  } cases[] = {{0, 'L', "HR 8", 1}, {1, 'R', "HR 8", 2}, {2, 'L', "HR 7", 2},
               {6, 'R', "HR 9", 3}, {7, 'L', "HR 7", 4}, {5, 'R', "HR 9", 3}};
  for (const auto& c : cases) {
    dice.Push(0);
    game.state.BatterSideCode = c.side;
    const int16_t runs = game.state.TeamRuns[0];
    Dispatch("HR", c.bases, 0);
    EXPECT_EQ(FirstCode(), c.code) << c.bases << " " << c.side;
    EXPECT_EQ(game.state.TeamRuns[0] - runs, c.runs) << c.bases;
    EXPECT_EQ(Bases(), "- - -");
  }
}

TEST_F(HitDispatch, ACellThatNamesNoOutfielderSendsTheHitToCenter) {
  FlipCardRow card = RoutingCard();
  for (int c = 1; c <= 4; ++c) {
    card.cells[c][5] = "SS";
    card.cells[c][6] = "2B 1 hs";
    card.cells[c][7] = "3B otw 33";
    card.cells[c][8] = "XX";
  }
  UseHittingCard(card);
  const struct {
    const char* code;
    const char* scoreCode;
    const char* bases;
  } cases[] = {
      {"TP1", "TPL 8", "DKKESSINGER - -"}, {"DB2", "DBL 8", "- DKKESSINGER -"}, {"SN3", "SNG 8", "- - DKKESSINGER"}};
  for (const auto& c : cases) {
    dice.Push(0);
    Dispatch(c.code, 0, 0);
    EXPECT_EQ(game.state.FielderPosition[0], 8) << c.code;
    EXPECT_EQ(FirstCode(), c.scoreCode) << c.code;
    EXPECT_EQ(Bases(), c.bases) << c.code;
  }
  // A deep drive to nobody is a deep drive to center.
  dice.Seed(5);
  Dispatch("DFH1", 0, 0);
  EXPECT_EQ(game.state.FielderPosition[0], 8);
}

TEST_F(HitDispatch, ADeepDriveIsADeepFlyAlreadyCountedAsAHit) {
  for (const char* code : {"DFH1", "DFH2"}) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      VisitorsBatWith(0);
      dice.Seed(seed);
      const int16_t hits = game.state.VisitorHits;
      const int16_t homers = CubsField("DKKESSINGER", BattingField::GameHomeRuns);
      const int16_t outs = game.state.Outs;
      Dispatch(code, 0, static_cast<int16_t>(seed % 10));
      const bool left = std::string(code) == "DFH1";
      EXPECT_EQ(game.state.FielderPosition[0], left ? 7 : 9) << code;
      const bool homeRun = CubsField("DKKESSINGER", BattingField::GameHomeRuns) > homers;
      // The catch clears the field flags; a home run leaves them.
      if (homeRun) {
        EXPECT_EQ(left ? game.state.DeepFlyLeft : game.state.DeepFlyRight, 1) << code;
      }
      // A home run counts the hit once; a catch takes it back.
      EXPECT_EQ(game.state.VisitorHits - hits, homeRun ? 1 : 0) << code << " seed " << seed;
      if (!homeRun) {
        EXPECT_EQ(game.state.Outs, outs + 1) << code << " seed " << seed;
      }
      EXPECT_EQ(Bases(), "- - -") << code << " seed " << seed;
    }
  }
}

TEST_F(HitDispatch, UnderARangeCheckTheHitGoesToItsRangeCheck) {
  GameState& s = game.state;
  s.RangeCheckMark = 42;
  // The drive goes through its range check (a hit on the fixture's flip
  // card) to the home-run check, which this pitcher always loses.
  pitcher.HomeRunRating = 10;
  WriteCards();
  dice.Seed(9);
  const int16_t homers = CubsField("DKKESSINGER", BattingField::GameHomeRuns);
  // The home run with the bases empty: a deep drive to center, counted.
  dice.Push(0);
  Dispatch("HR", 0, 0);
  EXPECT_EQ(s.DeepFlyCenter, 1);
  EXPECT_EQ(s.FielderPosition[0], 8);
  EXPECT_EQ(game.play.RangePlayActive, -1);
  EXPECT_EQ(s.VisitorHits, 1);
  // With a runner in scoring position the field follows the batter's side,
  // and the hit is not counted twice either way.
  s.BatterSideCode = 'L';
  dice.Push(0);
  Dispatch("HR", 2, 0);
  EXPECT_EQ(s.DeepFlyLeft, 1);
  EXPECT_EQ(s.FielderPosition[0], 7);
  EXPECT_EQ(s.VisitorHits, 2);
  EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameHomeRuns) - homers, 2);
  for (const char* code : {"TP1", "DB2", "SN1"}) {
    dice.Push(0);
    Dispatch(code, 0, 0);
    EXPECT_EQ(game.play.RangePlayActive, -1) << code;
    EXPECT_NE(Bases(), "- - -") << code;
  }
  // On screen, the infield single the fielder could not reach is told, as
  // a plain infield single is.
  s.AnnouncerSpeed = 300;
  s.ManualChartsOn = 0;
  dice.Seed(9);
  Dispatch("SN-inf", 0, 0);
  EXPECT_EQ(Bases(), "- - DKKESSINGER");
  EXPECT_TRUE(shown.Saw("chart 42"));
}

// Every hit, from every base state, with every number of outs and a mix of
// speeds, arms, flip cards and range checks: each runner and the batter end
// on one base, scored or out, and the team's hits are the batter's.
TEST_F(HitDispatch, NoRunnerIsLostOrCountedTwice) {
  const char* outfield[] = {"LF", "CF", "RF", "LF", "SS"};
  const char* doubleKinds[] = {"dtl", "otw", "itg", ""};
  const char* letters = "C3ABOX";
  const char* runnerFirst[] = {"2nd (2nd)", "2nd (A-3rd)", "A-3rd (AB-3rd)", "AB-cd (AB-cd)", "3rd (3rd) OF CK"};
  const char* trailing[] = {"2nd (2nd)", "A-3rd (AB-3rd) OF CK", "AB-3rd (3rd)", "3rd (3rd)"};
  const char* lead[] = {"cd (cd)", "cd (Hm)", "Hm (Hm)"};
  SQLite::Transaction batch(db->Connection());
  db->Execute("DELETE FROM FlipCardHitting");
  for (int id = 0; id < 100; ++id) {
    FlipCardRow card = PlainFlipCard(id, "P. Die");
    for (int c = 1; c <= 4; ++c) {
      card.cells[c][5] = outfield[(id + c) % 5];
      card.cells[c][6] = std::string(outfield[(id + 2 * c) % 5]) + " " + std::to_string(id % 3 + 1) + " hs";
      card.cells[c][7] = std::string(outfield[(id + 3 * c) % 5]) + " " + doubleKinds[(id + c) % 4] + " " +
                         letters[id % 6] + letters[(id / 6 + c) % 6];
      card.cells[c][8] = outfield[(id + c) % 4];
    }
    for (int r = 0; r < 3; ++r) {
      card.singlesAdvance[0][r] = runnerFirst[(id + r) % 5];
      card.singlesAdvance[1][r] = trailing[(id + r) % 4];
      card.singlesAdvance[2][r] = lead[(id + r) % 3];
    }
    AddFlipCard(card);
  }
  const char* checks[] = {"MP", "DNM", "< 2", "< 3", "< 4", "Arm"};
  db->Execute("DELETE FROM FlipCardFielding");
  for (int id = 0; id < 100; ++id) {
    const std::string z = id % 4 == 0 ? "Z" : "";
    db->Execute(
        "INSERT INTO FlipCardFielding (CARDID, RANGE, BP, OPT_STEAL, Error, OF_CK_SNG, OF_CK_DBL) VALUES (?, ?, ?, ?, "
        "?, ?, ?)",
        {int64_t{id}, std::string("DNMP"), std::string("( BP #  0)"), std::string("NA"),
         std::string("GB:1   FB:1   POP:1  HIT:1   STL:1   "), checks[id % 6] + std::string(" ") + z,
         checks[(id / 6) % 6] + std::string(" ") + z});
  }
  batch.commit();

  const char* codes[] = {"HR",  "DFH1",   "DFH2", "TP1",    "TP1/DB2", "DB2/TP1", "DB1",     "DB2",
                         "DB3", "SN-inf", "SN1",  "SN2-gb", "SN3",     "HBP",     "SN2/HBP", "HBP/SN2"};
  const char* ratings = "ABCD";
  int played = 0;
  for (int bases = 0; bases <= 7; ++bases) {
    for (int16_t outs = 0; outs <= 2; ++outs) {
      // Speeds and arms change with the situation.
      for (size_t i = 0; i < testing_support::kCubsLineup.size(); ++i)
        speed[testing_support::kCubsLineup[i].code] = std::string(1, ratings[(i + bases + outs) % 4]);
      for (size_t i = 0; i < testing_support::kMetsLineup.size(); ++i) {
        arm[testing_support::kMetsLineup[i].code] = std::string(1, ratings[(i + 2 * bases + outs) % 4]);
        range[testing_support::kMetsLineup[i].code] = static_cast<int16_t>(1 + (i + bases) % 4);
      }
      WritePlayerCards();
      for (const char* code : codes) {
        for (bool rangeCheck : {false, true}) {
          VisitorsBatWith(outs);
          GameState& s = game.state;
          s.RangeCheckMark = rangeCheck ? 42 : 0;
          s.HitAndRunOn = played % 5 == 0 ? 1 : 0;
          s.BatterSideCode = played % 2 == 0 ? 'L' : 'R';
          s.TeamRuns = {0, 0};
          s.GameOver = 0;
          dice.Seed(1000 + played);
          std::vector<std::string> before;
          PutRunners(bases);
          if (s.RunnerOnFirst) before.push_back(s.RunnerNameFirst);
          if (s.RunnerOnSecond) before.push_back(s.RunnerNameSecond);
          if (s.RunnerOnThird) before.push_back(s.RunnerNameThird);
          before.push_back(BatterAtPlate(game));
          const auto runsBefore = CubsRuns();
          auto batterHits = [&] {
            const BattingRecord b = Batting("CUBS", "DKKESSINGER");
            return b.GameSingles + b.GameDoubles + b.GameTriples + b.GameHomeRuns;
          };
          const int hitsBefore = batterHits();
          const int16_t teamHits = s.VisitorHits;
          const float inning = s.InningValue;

          Dispatch(code, bases, static_cast<int16_t>(played % 10));
          ++played;

          const std::string what = std::string(code) + " bases " + std::to_string(bases) + " outs " +
                                   std::to_string(outs) + (rangeCheck ? " range" : "") +
                                   (s.HitAndRunOn ? " hit-and-run" : "") + " seed " + std::to_string(999 + played);
          const std::vector<std::string> scored = ScoredSince(runsBefore);
          EXPECT_EQ(s.TeamRuns[0], static_cast<int16_t>(scored.size())) << what;
          EXPECT_EQ(s.VisitorHits - teamHits, batterHits() - hitsBefore) << what;
          for (const std::string& runner : scored)
            EXPECT_NE(std::find(before.begin(), before.end(), runner), before.end()) << runner << " " << what;
          if (s.InningValue != inning) {
            // The third out: whoever did not score was out or left on base.
            EXPECT_LE(scored.size() + (3 - outs), before.size()) << what;
            continue;
          }
          std::vector<std::string> onBase;
          if (s.RunnerOnFirst) onBase.push_back(s.RunnerNameFirst);
          if (s.RunnerOnSecond) onBase.push_back(s.RunnerNameSecond);
          if (s.RunnerOnThird) onBase.push_back(s.RunnerNameThird);
          std::set<std::string> seen(onBase.begin(), onBase.end());
          EXPECT_EQ(seen.size(), onBase.size()) << what << ": " << Bases();
          for (const std::string& runner : onBase) {
            EXPECT_NE(std::find(before.begin(), before.end(), runner), before.end()) << runner << " " << what;
            EXPECT_EQ(std::find(scored.begin(), scored.end(), runner), scored.end())
                << runner << " scored and is on base: " << what;
          }
          EXPECT_EQ(onBase.size() + scored.size() + (s.Outs - outs), before.size()) << what << ": " << Bases();
          for (int base = 1; base <= 3; ++base) {
            const int16_t flag = base == 1 ? s.RunnerOnFirst : base == 2 ? s.RunnerOnSecond : s.RunnerOnThird;
            EXPECT_TRUE(flag == 0 || flag == 1) << what;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tvr
