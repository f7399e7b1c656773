#include "game/plays/rare_plays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/out_play_test_support.h"
#include "game/engine/runners.h"
#include "game/plays/wild_plays.h"
#include "rules/card_codes.h"

namespace tvr {
namespace {

class RarePlay : public testing_support::OutPlayFixture {
 protected:
  // The dice of one roll of the chart.
  void Roll(int roll) {
    dice.Push(roll / 10 - 1);
    dice.Push(roll % 10 - 1);
  }
  int16_t VisitorSlot() const { return game.state.VisitorBattingSlot; }

  // The home side at bat in the bottom of the 9th, the score tied, with
  // runners (the home nine's slots 7, 8, 9) on these bases.
  void HomeBatsTiedInTheNinth(int bases, int16_t outs) {
    Prepare(bases, outs);
    GameState& s = game.state;
    SetBattingSide(s, Side::Home);
    s.InningValue = 8.5f;
    s.HomeBattingSlot = 1;
    s.TeamRuns = {3, 3};
    s.HomeScoreSheet[s.ScoreSheetInningBase + 1] = {"        ", "        ", "        "};
    for (int base = 1; base <= 3; ++base)
      if (RunnerFlag(s, base) == 1) RunnerName(s, base) = s.HomeLineup[10 - base];
  }
  int16_t MetsErrors(const char* code) { return FieldOf(Batting("METS", code), BattingField::GameErrors); }
  int16_t SeaverEarnedRuns() { return SeaverField(PitchingField::GameEarnedRuns); }
  // The hits of the CUBS nine and those the home pitcher allowed, as the box
  // score adds them.
  int CubsHits() {
    int hits = 0;
    for (const testing_support::FixturePlayer& p : testing_support::kCubsLineup)
      for (BattingField field : {BattingField::GameSingles, BattingField::GameDoubles, BattingField::GameTriples,
                                 BattingField::GameHomeRuns})
        hits += CubsField(p.code, field);
    return hits;
  }
  int MetsFieldersErrors() {
    int errors = 0;
    for (const testing_support::FixturePlayer& p : testing_support::kMetsLineup) errors += MetsErrors(p.code);
    return errors;
  }
  int SeaverHitsAllowed() {
    int hits = 0;
    for (PitchingField field : {PitchingField::GameSinglesAllowed, PitchingField::GameDoublesAllowed,
                                PitchingField::GameTriplesAllowed, PitchingField::GameHomeRunsAllowed})
      hits += SeaverField(field);
    return hits;
  }
  int16_t SeaverRunsAllowed() { return SeaverField(PitchingField::GameRunsAllowed); }
};

bool Taken(int bases, int base) {
  static constexpr int kFlags[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                       {1, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}};
  return kFlags[bases][base - 1] == 1;
}

// The score-sheet code of each second roll (the runner on third of the
// fixture has speed C: roll 24 picks him off).
std::string ExpectedCode(int roll, int bases, int outs) {
  const bool first = Taken(bases, 1);
  const bool third = Taken(bases, 3);
  switch (roll) {
    case 11:
      return "";  // 70 to 79 degrees: no pitch
    case 12:
    case 13:
      return "K";
    case 14:
      return first ? "SNG 3" : "SNG 9";
    case 15:
      return bases == 1 && outs < 2 ? "DP 9-3" : "FO 3";
    case 16:
      return first ? "DBL 8" : "GO 4-6-3";
    case 21:
      return bases == 0 ? "GO 7-3-1" : "SNG 1";
    case 22:
    case 23:
      if (!first) return !third || outs == 2 ? "GO 1-6-3" : "SF 3";
      return outs == 2 ? "GO 1-4" : "DP 143";
    case 24:
      return bases == 3 ? "PO 1" : "PO 3";
    case 25:
      return bases == 4 ? "PK 1" : "FI 5";
    case 26:
      return first ? "E8" : "E3";
    case 31:
      switch (bases) {
        case 0:
          return "E1";
        case 1:
          return outs == 2 ? "LO 9" : "DP 9";
        case 4:
          return outs == 2 ? "FC 4" : "DP 4";
        case 5:
          return outs == 2 ? "FLY 8" : "E3";
        default:
          return "";  // the batter is hurt before the pitch
      }
    case 32:
      return "FLY 5-7";
    case 33:
      return first ? "DBL E2" : "K E1";
    case 34:
      return "";
    case 35:
    case 36:
    case 41:
      return outs == 2 ? "DBL 9" : "SNG 9";  // a day game in a park without a play of its own
    case 42:
      return "SNG 6";
    case 43:
      if (!third) return "SNG 3";
      return outs < 2 ? "FLY 9" : "";  // two out: the pickoff throw, no code
    case 44:
      return "TPL 8";  // the batter has speed C
    case 45:
    case 46:
    case 51:
      switch (bases) {
        case 0:
          return "HBP";
        case 1:
          return "CS 2-3";
        case 2:
          return "FC 6545";
        case 3:
          return outs < 2 ? "FC 1-2" : "CS 2-1";
        case 5:
          return outs == 0 ? "TP 543" : "FC 6-4";
        case 7:
          return "WP 705";
        default:
          return "SNG 9";
      }
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 61:
      switch (bases) {
        case 0:
          return "DBL 7";  // the park card has no wall height
        case 2:
        case 7:
          return "SNG 8";
        case 3:
          return outs < 2 ? "GO15262" : "GO 1-3";
        case 4:
          return outs < 2 ? "FO 6-4" : "E4";
        case 6:
          return "PO 2-1";
        default:
          return "";
      }
    case 62:
      return "K";
    case 63:
      return "INT 2-3";
    case 64:
      return "DBL 8";
    case 65:
      return "E8";
    case 66:
      return "";
    default:
      return "?";
  }
}

TEST_F(RarePlay, EverySecondRollKeepsEveryRunnerOnABaseScoredOrOut) {
  game.Weather.Temperature = 75;
  ForEveryRollBasesAndOuts([&](int16_t roll, int bases, int16_t outs) {
    GameState& s = game.state;
    s.AnnouncerSpeed = 1;
    const std::string what =
        "roll " + std::to_string(roll) + " bases " + std::to_string(bases) + " outs " + std::to_string(outs);

    std::set<std::string> players = {BatterAtPlate(game)};
    for (int base = 1; base <= 3; ++base)
      if (RunnerFlag(s, base) == 1) players.insert(RunnerName(s, base));
    const int before = static_cast<int>(players.size());
    const auto runsBefore = CubsRuns();
    const int outsBefore = SeaverOuts();
    const int16_t slot = VisitorSlot();
    const size_t cell = static_cast<size_t>(s.ScoreSheetInningBase + slot);
    const int hitsBefore = CubsHits();
    const int hitsAllowedBefore = SeaverHitsAllowed();
    const int runsAllowedBefore = SeaverRunsAllowed();
    const int errorsBefore = MetsFieldersErrors();
    const int16_t scoreboardErrorsBefore = s.HomeErrors;

    PlayRarePlaySecondRoll(game, roll);

    // The line score's hits and runs are the box score's: the sums of the
    // batters' and of the pitcher's.
    EXPECT_EQ(s.VisitorHits, CubsHits() - hitsBefore) << what;
    EXPECT_EQ(s.VisitorHits, SeaverHitsAllowed() - hitsAllowedBefore) << what;
    EXPECT_EQ(s.TeamRuns[0], SeaverRunsAllowed() - runsAllowedBefore) << what;
    // An error the play leaves charged reaches the scoreboard at the end of
    // the plate appearance.
    const int errorToTally = (s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2) && s.PlayErrorCharged ? 1 : 0;
    EXPECT_EQ(s.HomeErrors - scoreboardErrorsBefore + errorToTally, MetsFieldersErrors() - errorsBefore) << what;
    const int scored = static_cast<int>(ScoredSince(runsBefore).size());
    const int outsMade = SeaverOuts() - outsBefore;
    const int sameBatter = VisitorSlot() == slot - 1 ? 1 : 0;
    EXPECT_EQ(s.TeamRuns[0], scored) << what;
    EXPECT_LE(outs + outsMade, 3) << what;
    EXPECT_EQ(TrimBlanks(s.VisitorScoreSheet[cell][0]), ExpectedCode(roll, bases, outs)) << what;
    if (s.VisitorBatting == 1) {
      EXPECT_EQ(s.Outs, outs + outsMade) << what;
      std::set<std::string> onBase;
      for (int base = 1; base <= 3; ++base) {
        if (RunnerFlag(s, base) != 1) continue;
        EXPECT_TRUE(players.contains(RunnerName(s, base))) << what;
        onBase.insert(RunnerName(s, base));
      }
      int occupied = s.RunnerOnFirst + s.RunnerOnSecond + s.RunnerOnThird;
      EXPECT_EQ(static_cast<int>(onBase.size()), occupied) << what << ": a runner on two bases";
      EXPECT_EQ(occupied + scored + outsMade + sameBatter, before) << what;
    } else {
      EXPECT_EQ(outs + outsMade, 3) << what;
      EXPECT_LE(scored + outsMade + sameBatter, before) << what;
    }
  });
}

TEST_F(RarePlay, TheChartMarksTheFirstRollAndLeavesTheTextOptionAsItWas) {
  Prepare(0, 0);
  GameState& s = game.state;
  s.AnnouncerTextOn = false;
  Roll(11);
  Roll(12);
  RunRarePlayChart(game);
  EXPECT_TRUE(shown.Saw("chart 4"));
  EXPECT_TRUE(shown.Saw("mark 149,55,54,18"));
  EXPECT_FALSE(s.AnnouncerTextOn);
  EXPECT_EQ(Codes(), "K");
  EXPECT_EQ(s.Outs, 1);
}

// Each first roll plays the row of the chart it falls in, and the chart marks
// that row: the rolls at both ends of a row mark the same row, and every row
// its own.
TEST_F(RarePlay, EveryFirstRollPlaysTheRowItFallsIn) {
  const struct {
    std::vector<int> rolls;  // the ends of a row
    const char* code;        // with the bases empty and none out
  } rows[] = {
      {{11, 16}, "K"},  // the second roll (12 here) decides
      {{21}, "FLY 7"},      {{22}, "FLY 8"},  {{23}, "FLY 9"},      {{24}, "GO 1-3"},   {{25, 41}, "GO 1-3"},
      {{42, 45}, "GO 1-3"}, {{46}, "GO 1-3"}, {{51, 55}, "GO 1-3"}, {{56, 62}, "LO 1"}, {{63}, "GO 2-3"},
      {{64}, "PO 2"},       {{65}, "FO 7"},   {{66}, "FO 9"},
  };
  std::set<std::string> rowMarks;
  for (const auto& row : rows) {
    std::set<std::string> marks;
    for (int roll : row.rolls) {
      Prepare(0, 0);
      while (dice.Left() > 0) dice.scripted.Below(6);  // the last roll's spare dice
      Roll(roll);
      Roll(12);
      RunRarePlayChart(game);
      EXPECT_EQ(Codes(), row.code) << roll;
      EXPECT_EQ(game.state.Outs, 1) << roll;
      for (const std::string& entry : shown.log)
        if (entry.starts_with("mark ")) marks.insert(entry);
    }
    EXPECT_EQ(marks.size(), 1u) << row.rolls.front();
    rowMarks.insert(marks.begin(), marks.end());
  }
  EXPECT_EQ(rowMarks.size(), std::size(rows));
}

// The chart's own flies are short: nobody tags up on them.
TEST_F(RarePlay, NoRunnerTagsUpOnTheChartsFlies) {
  for (int roll : {21, 22, 23}) {
    Prepare(3, 0);
    shown.managerAnswers = {"Y"};
    while (dice.Left() > 0) dice.scripted.Below(6);
    Roll(roll);
    RunRarePlayChart(game);
    EXPECT_FALSE(shown.Saw("ask TRY TO SCORE?")) << roll;
    EXPECT_EQ(game.state.RunnerOnThird, 1) << roll;
    EXPECT_EQ(game.state.TeamRuns[0], 0) << roll;
    EXPECT_EQ(game.state.Outs, 1) << roll;
  }
}

TEST_F(RarePlay, ARollerToThePitcherWithTheBasesLoadedForcesTheRunnerAtThePlate) {
  Prepare(7, 1);
  GameState& s = game.state;
  const std::string third = s.RunnerNameThird;
  Roll(52);
  RunRarePlayChart(game);
  EXPECT_EQ(s.RunnerOnFirst + s.RunnerOnSecond + s.RunnerOnThird, 3);
  EXPECT_NE(s.RunnerNameThird, third);
  EXPECT_EQ(game.state.TeamRuns[0], 0);
  EXPECT_EQ(game.state.Outs, 2);
  EXPECT_EQ(Codes(), "GO 1-2");  // the pitcher's call notes the force as a ground out
}

TEST_F(RarePlay, ARollerToTheCatcherScoresTheRunnerFromThirdUnlessTwoAreOut) {
  Prepare(6, 0);
  const std::string second = game.state.RunnerNameSecond;
  Roll(63);
  RunRarePlayChart(game);
  EXPECT_EQ(game.state.TeamRuns[0], 1);
  EXPECT_EQ(Bases(), second + " - -");
  EXPECT_EQ(game.state.Outs, 1);

  Prepare(6, 2);
  Roll(63);
  RunRarePlayChart(game);
  EXPECT_EQ(game.state.TeamRuns[0], 0);
  EXPECT_EQ(game.state.Outs, 0);  // the third out changed sides
}

// The roller of 46 and the hard grounder of 24 are always checked for an
// error; those of 25 to 41 and 51 to 55 only when the plate appearance's
// decision die asked for it.
TEST_F(RarePlay, RollersAreCheckedForAnErrorOnFortySixAlwaysAndOtherwiseWhenAsked) {
  struct Case {
    int roll;
    int16_t asked;
    bool error;
  };
  const Case cases[] = {{46, 0, true}, {51, 0, false}, {51, 1, true}, {55, 0, false}, {24, 0, true}, {25, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.roll) + " asked " + std::to_string(c.asked));
    Prepare(0, 0);
    game.state.AnnouncerSpeed = 1;
    HitterCard pitcherCard;
    pitcherCard.Name = "TSEAVER";
    pitcherCard.ErrorRating = 1;
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
      WriteHitterCardFile(HitterCardPath(season, "METS", hand, "TSEAVER"), pitcherCard);
    testing_support::FieldingCardRow card;
    card.error = "GB:9   FB:9   POP:9  HIT:9   STL:9   ";
    UseFieldingCard(card);
    game.state.ErrorCheckFlag = c.asked;
    while (dice.Left() > 0) dice.scripted.Below(6);  // the last case's spare dice
    Roll(c.roll);
    for (int i = 0; i < 10; ++i) dice.Push(0);
    const int16_t errors = MetsErrors("TSEAVER");
    RunRarePlayChart(game);
    EXPECT_EQ(MetsErrors("TSEAVER") - errors, c.error ? 1 : 0);
    EXPECT_EQ(game.state.Outs, c.error ? 0 : 1);
  }
}

// The line drive to the pitcher is never checked for an error; with hit
// and run on the runner is doubled off unless the catch was the third out.
TEST_F(RarePlay, TheLineDriveToThePitcherDoublesOffTheRunnerUnlessItEndedTheInning) {
  struct Case {
    int16_t outs;
    int pitcherOuts;
  };
  for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{2, 1}}) {
    SCOPED_TRACE(c.outs);
    Prepare(1, c.outs);
    game.state.AnnouncerSpeed = 1;
    game.state.HitAndRunOn = 1;
    game.state.ErrorCheckFlag = 1;
    while (dice.Left() > 0) dice.scripted.Below(6);  // the last case's spare dice
    Roll(61);
    for (int i = 0; i < 10; ++i) dice.Push(0);
    const int before = SeaverOuts();
    RunRarePlayChart(game);
    EXPECT_EQ(SeaverOuts() - before, c.pitcherOuts);
    EXPECT_EQ(game.state.ErrorCheckFlag, 0);
  }
}

// The wild plays of the second rolls 12 to 25: who ends where, the runs and
// runs batted in, the batter's hit, strikeout or at-bat taken back, the
// outs the pitcher is credited with and his endurance.
TEST_F(RarePlay, TheWildPlaysOfTwelveToTwentyFiveCreditWhatTheyTell) {
  constexpr const char* kBatter = "DKKESSINGER";
  struct Case {
    const char* what;
    int roll, bases;
    int16_t outs;
    const char* after;  // third second first; "" once the side is out
    int runs, rbi, singles, doubles, strikeouts, pitcherOuts;
    const char* thirdSpeed = "C";  // the runner on third
    int die = -1;                  // the decision die the play rolls
    bool sameBatter = false;       // his at-bat taken back, up again
    float endurance = 0.67f;       // taken from the fielding pitcher
  };
  const Case cases[] = {
      {"ejected batter", 12, 0, 0, "- - -", 0, 0, 0, 0, 1, 1},
      {"runner hit, first and second", 14, 5, 0, "DYOUNG - DKKESSINGER", 0, 0, 1, 0, 0, 1, "C", -1, false, 0.0f},
      {"rundown, second and third", 14, 6, 0, "- - -", 2, 2, 1, 0, 0, 1, "C", -1, false, 0.0f},
      {"hidden ball, one out", 15, 1, 1, "", 0, 0, 0, 0, 0, 2},
      {"missed bag, loaded", 16, 7, 0, "- DKKESSINGER -", 2, 2, 0, 1, 0, 1},
      {"scribbler, loaded", 21, 7, 0, "DYOUNG FJENKINS DKKESSINGER", 1, 1, 1, 0, 0, 0},
      {"off the heel, first and third", 22, 4, 0, "- - -", 1, 1, 0, 0, 0, 2},
      {"off the heel, first and third, one out", 22, 4, 1, "", 0, 0, 0, 0, 0, 2},
      {"sacrifice fly, one out", 22, 3, 1, "- - -", 1, 1, 0, 0, 0, 1},
      {"out at first, two out", 22, 3, 2, "", 0, 0, 0, 0, 0, 1},
      {"steal of home", 24, 3, 0, "- - -", 1, 0, 0, 0, 0, 0, "A", -1, true},
      {"back into third", 24, 3, 0, "RHUNDLEY - -", 0, 0, 0, 0, 0, 0, "B", 4, true},
      {"tagged out", 24, 3, 0, "- - -", 0, 0, 0, 0, 0, 1, "B", 5, true},
      {"fake to third", 25, 4, 0, "RHUNDLEY - -", 0, 0, 0, 0, 0, 1, "C", -1, true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    speed["RHUNDLEY"] = c.thirdSpeed;
    Prepare(c.bases, c.outs);
    game.state.AnnouncerSpeed = 1;
    if (c.die >= 0) dice.Push(c.die);
    const int16_t atBats = CubsField(kBatter, BattingField::GameAtBats);
    const int16_t rbi = CubsField(kBatter, BattingField::GameRunsBattedIn);
    const int16_t singles = CubsField(kBatter, BattingField::GameSingles);
    const int16_t doubles = CubsField(kBatter, BattingField::GameDoubles);
    const int16_t strikeouts = CubsField(kBatter, BattingField::GameStrikeouts);
    const int16_t pitcherStrikeouts = SeaverField(PitchingField::GameStrikeouts);
    const int pitcherOuts = SeaverOuts();
    PlayRarePlaySecondRoll(game, static_cast<int16_t>(c.roll));
    if (std::string(c.after).empty()) {
      EXPECT_EQ(game.state.VisitorBatting, 0) << "the side is out";
    } else {
      EXPECT_EQ(Bases(), c.after);
    }
    EXPECT_EQ(game.state.TeamRuns[0], c.runs);
    EXPECT_EQ(CubsField(kBatter, BattingField::GameRunsBattedIn) - rbi, c.rbi);
    EXPECT_EQ(CubsField(kBatter, BattingField::GameSingles) - singles, c.singles);
    EXPECT_EQ(CubsField(kBatter, BattingField::GameDoubles) - doubles, c.doubles);
    EXPECT_EQ(CubsField(kBatter, BattingField::GameStrikeouts) - strikeouts, c.strikeouts);
    EXPECT_EQ(SeaverField(PitchingField::GameStrikeouts) - pitcherStrikeouts, c.strikeouts);
    EXPECT_EQ(SeaverOuts() - pitcherOuts, c.pitcherOuts);
    EXPECT_EQ(VisitorSlot(), c.sameBatter ? 0 : 1);
    EXPECT_EQ(CubsField(kBatter, BattingField::GameAtBats) - atBats, c.sameBatter ? -1 : 0);
    EXPECT_NEAR(5.0f - game.state.HomePitcherEndurance, c.endurance, 0.001f);
    game.state.VisitorBattingSlot = 1;
  }
  speed["RHUNDLEY"] = "C";
}

// The muffs, drops and appeals of the second rolls 26, 31, 32, 33, 34 and 42:
// who is charged with the error and when the team's count goes up, the runs
// and runs batted in, the outs, the batter's at-bat and the pitcher's
// endurance.
TEST_F(RarePlay, TheMuffsDropsAndAppealsChargeTheErrorAndMoveTheRunners) {
  constexpr const char* kBatter = "DKKESSINGER";
  struct Case {
    const char* what;
    int roll, bases;
    int16_t outs;
    bool infieldIn;
    const char* after;  // third second first
    int runs, rbi;
    const char* erred;  // the METS fielder charged, "" for none
    int teamErrorsNow;  // counted by the play itself
    int16_t errorFlag;  // left for the end of the plate appearance
    int outsMade, atBats, strikeouts;
    float endurance;
  };
  const Case cases[] = {
      {"dropped throw, bases empty", 26, 0, 0, false, "- - DKKESSINGER", 0, 0, "DCLENDENON", 0, 1, 0, 0, 0, 0.67f},
      {"runner on third holds, infield in", 26, 3, 1, true, "RHUNDLEY - DKKESSINGER", 0, 0, "DCLENDENON", 0, 1, 0, 0, 0,
       0.67f},
      {"runner on third scores, infield back", 26, 3, 1, false, "- - DKKESSINGER", 1, 0, "DCLENDENON", 0, 1, 0, 0, 0,
       0.67f},
      {"batter passes the runner", 26, 1, 0, false, "- - FJENKINS", 0, 0, "TAGEE", 0, 1, 1, 0, 0, 0.67f},
      {"all running, loaded, two out", 26, 7, 2, false, "FJENKINS - DKKESSINGER", 2, 2, "TAGEE", 0, 1, 0, 0, 0, 0.67f},
      {"batter passes the runner, loaded, one out", 26, 7, 1, false, "DYOUNG - FJENKINS", 1, 0, "TAGEE", 0, 1, 1, 0, 0,
       0.67f},
      {"strikeout by the catcher, two out", 33, 0, 2, false, "- - DKKESSINGER", 0, 0, "TSEAVER", 1, 0, 0, 0, 1, 1.0f},
      {"drop at the plate, loaded", 33, 7, 0, false, "- - -", 3, 3, "JGROTE", 1, 0, 1, 0, 0, 1.0f},
      {"injured pitcher", 34, 5, 1, false, "- DYOUNG FJENKINS", 0, 0, "", 0, 0, 0, -1, 0, 0.0f},
      {"pop among infielders, loaded", 42, 7, 0, false, "DYOUNG FJENKINS DKKESSINGER", 1, 1, "", 0, 0, 0, 0, 0, 1.0f},
      {"appeal at first, triple and a run", 31, 0, 0, false, "- - -", 1, 0, "TSEAVER", 0, 1, 0, 0, 0, 0.67f},
      {"rundown and race to first", 31, 4, 0, false, "- - -", 1, 1, "", 0, 0, 2, 0, 0, 0.67f},
      {"throw to the screen, one out", 31, 5, 1, false, "- FJENKINS -", 1, 0, "DCLENDENON", 0, 1, 1, 0, 0, 0.67f},
      {"batter hit by the return throw", 31, 7, 0, false, "RHUNDLEY DYOUNG FJENKINS", 0, 0, "", 0, 0, 0, -1, 0, 0.0f},
      {"juggled and caught", 32, 5, 0, false, "- DYOUNG FJENKINS", 0, 0, "", 0, 0, 1, 0, 0, 0.67f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prepare(c.bases, c.outs);
    GameState& s = game.state;
    s.AnnouncerSpeed = 1;
    s.InfieldIn = c.infieldIn ? 1 : 0;
    s.HomeErrors = 0;
    const int16_t erredBefore = std::string(c.erred).empty() ? 0 : MetsErrors(c.erred);
    const int16_t atBats = CubsField(kBatter, BattingField::GameAtBats);
    const int16_t rbi = CubsField(kBatter, BattingField::GameRunsBattedIn);
    const int16_t strikeouts = CubsField(kBatter, BattingField::GameStrikeouts);
    const int16_t pitcherStrikeouts = SeaverField(PitchingField::GameStrikeouts);
    const int pitcherOuts = SeaverOuts();
    PlayRarePlaySecondRoll(game, static_cast<int16_t>(c.roll));
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(s.TeamRuns[0], c.runs);
    EXPECT_EQ(CubsField(kBatter, BattingField::GameRunsBattedIn) - rbi, c.rbi);
    if (!std::string(c.erred).empty()) {
      EXPECT_EQ(MetsErrors(c.erred) - erredBefore, 1);
    }
    EXPECT_EQ(s.HomeErrors, c.teamErrorsNow);
    EXPECT_EQ(s.ErrorCheckFlag, c.errorFlag);
    EXPECT_EQ(SeaverOuts() - pitcherOuts, c.outsMade);
    EXPECT_EQ(s.Outs, c.outs + c.outsMade);
    EXPECT_EQ(CubsField(kBatter, BattingField::GameAtBats) - atBats, c.atBats);
    EXPECT_EQ(CubsField(kBatter, BattingField::GameStrikeouts) - strikeouts, c.strikeouts);
    EXPECT_EQ(SeaverField(PitchingField::GameStrikeouts) - pitcherStrikeouts, c.strikeouts);
    EXPECT_NEAR(5.0f - s.HomePitcherEndurance, c.endurance, 0.001f);
    EXPECT_EQ(VisitorSlot(), c.atBats < 0 ? 0 : 1) << "the same batter again after the injury";
    s.VisitorBattingSlot = 1;
  }
}

// The fake to third: the manager line names the team at bat, home or away.
TEST_F(RarePlay, TheFakeToThirdBlamesTheManagerOfTheTeamAtBat) {
  for (const Side side : {Side::Visitors, Side::Home}) {
    Prepare(4, 0);
    GameState& s = game.state;
    if (side == Side::Home) {
      SetBattingSide(s, Side::Home);
      s.HomeBattingSlot = 1;
      s.RunnerNameFirst = s.HomeLineup[9];
      s.RunnerNameThird = s.HomeLineup[7];
    }
    PlayRarePlaySecondRoll(game, 25);
    const std::vector<std::string> lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(side == Side::Home ? "METS" : "CUBS"), std::string::npos) << lines.back();
  }
}

// Roll 11 by the temperature: below 80 and from 70 the same batter bats
// again without an at-bat; below 70 the die picks an out of chart 41.
TEST_F(RarePlay, RollElevenGoesByTheTemperature) {
  constexpr const char* kBatter = "DKKESSINGER";
  for (int16_t degrees : {79, 70}) {
    Prepare(0, 0);
    game.Weather.Temperature = degrees;
    const int16_t atBats = CubsField(kBatter, BattingField::GameAtBats);
    PlayRarePlaySecondRoll(game, 11);
    EXPECT_EQ(VisitorSlot(), 0) << degrees;
    EXPECT_EQ(CubsField(kBatter, BattingField::GameAtBats), atBats - 1) << degrees;
    EXPECT_EQ(game.state.Outs, 0) << degrees;
    game.state.VisitorBattingSlot = 1;
  }
  Prepare(0, 0);
  game.state.AnnouncerSpeed = 1;
  game.Weather.Temperature = 69;
  dice.Push(5);
  for (int i = 0; i < 20; ++i) dice.Push(0);
  PlayRarePlaySecondRoll(game, 11);
  EXPECT_EQ(TrimBlanks(game.state.CardResult), "LF2");
}

// Below 70 degrees the out is the one chart 41 shows for the die, the same
// chart the pitcher's die sends a batter to.
TEST_F(RarePlay, RollElevenInTheColdPlaysTheOutOfChart41) {
  const struct {
    int die;
    const char* code;
  } cases[] = {{0, "HG3"}, {1, "RG2"}, {3, "RG2"}, {4, "RG3"}, {5, "LF2"},
               {6, "NF1"}, {7, "NF1"}, {8, "NF1"}, {9, "SF3"}};
  for (const auto& c : cases) {
    Prepare(0, 0);
    game.state.AnnouncerSpeed = 1;
    game.Weather.Temperature = 40;
    dice.scripted = ScriptedRandom{};
    dice.Push(c.die);
    for (int i = 0; i < 20; ++i) dice.Push(0);
    PlayRarePlaySecondRoll(game, 11);
    EXPECT_EQ(TrimBlanks(game.state.CardResult), c.code) << c.die;
    EXPECT_EQ(SpOutsCode(static_cast<int16_t>(c.die)), c.code) << c.die;
  }
}

TEST_F(RarePlay, APickoffThatEndsTheInningBringsTheSameVisitorUpNextInning) {
  // The fake to third and throw to first with two out: the batting slot
  // that goes back is the visitors', though the out changed sides.
  Prepare(4, 2);
  GameState& s = game.state;
  const int16_t visitorSlot = s.VisitorBattingSlot;
  const int16_t homeSlot = s.HomeBattingSlot;
  PlayRarePlaySecondRoll(game, 25);
  EXPECT_EQ(s.VisitorBatting, 0);
  EXPECT_EQ(s.VisitorBattingSlot, visitorSlot - 1);
  EXPECT_EQ(s.HomeBattingSlot, homeSlot);
}

TEST_F(RarePlay, ARunnerBreakingFromThirdNeverWaitsForHandDiceInQuickPlay) {
  // The home side rolls by hand while it bats; in quick play the computer
  // rolls the die of the rundown.
  Prepare(3, 0);
  GameState& s = game.state;
  SetBattingSide(s, Side::Home);
  s.InningValue = 2.5f;
  s.HomeManualDice = true;
  s.HomeBattingSlot = 1;
  s.AnnouncerSpeed = 1;
  s.RunnerNameThird = s.HomeLineup[7];
  speed[TrimBlanks(s.HomeLineup[7])] = "B";
  WritePlayerCards();
  shown.manualRolls.push_back(ManualDiceRoll{1, 1, 9});
  dice.Push(2);  // the computer's die: he sneaks back
  PlayRarePlaySecondRoll(game, 24);
  EXPECT_EQ(shown.manualRolls.size(), 1u);
  EXPECT_EQ(s.RunnerOnThird, 1);
  EXPECT_EQ(s.Outs, 0);
}

// Roll 24 without a lone runner on third: the first-base coach is in the
// way of a foul pop, the batter is out on the interference and the runners
// stay, told in the play's own five lines.
TEST_F(RarePlay, RollTwentyFourElseIsTheFirstBaseCoachsInterference) {
  const std::vector<std::string> told = {"POPPED FOUL, FIRST-BASE SIDE", "FIRST BASE COACH IS IN LENDENON'S WAY",
                                         "IT LANDS UNTOUCHED IN FOUL TERRITORY", "KESSINGER IS DECLARED OUT",
                                         "RULED INTERFERANCE!"};
  for (const int bases : {0, 1, 6, 7}) {
    SCOPED_TRACE(bases);
    Prepare(bases, 1);
    shown.log.clear();
    const std::string before = Bases();
    PlayRarePlaySecondRoll(game, 24);
    EXPECT_EQ(Lines(), told);
    EXPECT_EQ(Codes(), "PO 3");
    EXPECT_EQ(game.state.Outs, 2);
    EXPECT_EQ(Bases(), before);
    game.state.VisitorBattingSlot = 1;
  }
}

TEST_F(RarePlay, AMuffWithTheInfieldInHoldsTheRunnerOnThird) {
  Prepare(3, 1);
  GameState& s = game.state;
  s.InfieldIn = 1;
  const std::string third = s.RunnerNameThird;
  PlayRarePlaySecondRoll(game, 26);
  EXPECT_EQ(Bases(), third + " - " + BatterAtPlate(game));
  EXPECT_EQ(s.ErrorCheckFlag, 1);

  Prepare(3, 1);
  s.InfieldIn = 0;
  PlayRarePlaySecondRoll(game, 26);
  EXPECT_EQ(s.TeamRuns[0], 1);
  EXPECT_EQ(Bases(), "- - " + BatterAtPlate(game));
}

// The sore back, the gap double and the fly dropped in center: where the
// runners and the batter end, the runs, the outs and the center fielder's
// error, by his arm.
TEST_F(RarePlay, TheSoreBackTheGapDoubleAndTheDroppedFlyInCenter) {
  struct Case {
    const char* what;
    int roll, bases;
    int16_t outs;
    const char* centerArm;
    const char* after;  // third second first; "" once the side is out
    int runs, outsMade, centerErrors;
  };
  const Case cases[] = {
      {"sore back, two out", 62, 0, 2, "B", "", 0, 1, 0},
      {"gap double, first and second", 64, 5, 0, "B", "FJENKINS - -", 1, 1, 0},
      {"gap double, bases empty", 64, 0, 1, "B", "- - -", 0, 1, 0},
      {"dropped fly, arm B, loaded", 65, 7, 1, "B", "FJENKINS - -", 2, 1, 1},
      {"dropped fly, arm D, loaded", 65, 7, 0, "D", "FJENKINS DKKESSINGER -", 2, 0, 1},
      {"dropped fly, arm A, two out", 65, 7, 2, "A", "", 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    arm["TAGEE"] = c.centerArm;
    Prepare(c.bases, c.outs);
    GameState& s = game.state;
    const std::string batter = BatterAtPlate(game);
    const int pitcherOuts = SeaverOuts();
    const int16_t centerErrors = MetsErrors("TAGEE");
    PlayRarePlaySecondRoll(game, static_cast<int16_t>(c.roll));
    if (std::string(c.after).empty()) {
      EXPECT_EQ(s.VisitorBatting, 0) << "the side is out";
    } else {
      EXPECT_EQ(Bases(), c.after);
    }
    EXPECT_EQ(s.TeamRuns[0], c.runs);
    EXPECT_EQ(SeaverOuts() - pitcherOuts, c.outsMade);
    EXPECT_EQ(MetsErrors("TAGEE") - centerErrors, c.centerErrors);
    EXPECT_EQ(s.HomeErrors, c.centerErrors);
    EXPECT_EQ(s.VisitorLineup[1], batter) << "nobody replaces the batter with the sore back";
    EXPECT_EQ(s.PlayEventFlags[4], 0);
    s.HomeErrors = 0;
    s.VisitorBattingSlot = 1;
  }
  arm["TAGEE"] = "B";

  // Two out in the bottom of the ninth, tied, first and second: the run of
  // the gap double ends the game before the batter's out.
  HomeBatsTiedInTheNinth(5, 2);
  PlayRarePlaySecondRoll(game, 64);
  EXPECT_EQ(game.state.GameOver, 1);
  EXPECT_EQ(game.state.TeamRuns[1], 4);
  EXPECT_EQ(game.state.Outs, 2);
}

// Under a roof the lights go out and come back on, and both pitchers stay in
// the game; elsewhere it rains so long that both are to be replaced. Either
// way the same batter bats again.
TEST_F(RarePlay, TheDelayIsAPowerFailureUnderEveryRoofAndRainElsewhere) {
  const std::string power =
      "WHOA BABY! IT JUST GOT DARK IN HERE     LOOKS LIKE A POWER PROBLEM     MUST BE STORMS IN THE AREA     WELL THE "
      "LIGHTS HAVE JUST COME BACK ON";
  const std::string rain =
      "IT IS STARTING TO RAIN CATS AND DOGS HERE!     THE DELAY HAS BEEN TOO LONG - BOTH PITCHERS SHOULD BE REPLACED   "
      "  "
      "AND THAT'S A CRYING SHAME";
  for (const char* park : {"OLYMPIC STADIUM", "SKYDOME", "WRIGLEY FIELD"}) {
    SCOPED_TRACE(park);
    const bool roof = std::string(park) != "WRIGLEY FIELD";
    Prepare(0, 0);
    GameState& s = game.state;
    for (int element = 4; element <= 8; ++element) s.PlayEventFlags[element] = 0;
    // The ballpark of the game's state, not the weather record's park: a
    // resumed game has not read the weather again.
    game.Weather.ParkName = roof ? "WRIGLEY FIELD" : "SKYDOME";
    s.BallparkName = park;
    PlayRarePlaySecondRoll(game, 66);
    EXPECT_EQ(SawLine(power), roof);
    EXPECT_EQ(SawLine(rain), !roof);
    EXPECT_EQ(s.PlayEventFlags[kReplaceBothPitchers], roof ? 0 : 1) << "both pitchers are replaced after rain only";
    EXPECT_EQ(VisitorSlot(), 0);  // the same batter again
    s.VisitorBattingSlot = 1;
  }
}

// Each play that takes a player out of the game asks the lineups for his
// replacement by name; the loop serves the request before the next pitch.
TEST_F(RarePlay, PlaysThatTakeAPlayerOutAskForHisReplacement) {
  struct Case {
    int roll, bases;
    std::vector<int> requests;
    bool namesTheBatter;
  } cases[] = {
      {12, 0, {kReplaceNamedPlayer}, true},                          // the ejected batter
      {34, 0, {kReplaceInjuredPitcher}, false},                      // the injured pitcher
      {66, 0, {kReplaceBothPitchers}, false},                        // a rain delay
      {31, 2, {kReplaceBattingSidePlayer}, true},                    // hit by the return throw
      {43, 0, {kReplaceNamedPlayer, kReplacedRunnerOnFirst}, true},  // hurt on the drag bunt
  };
  for (const Case& c : cases) {
    Prepare(c.bases, 0);
    game.Weather.ParkName = "WRIGLEY FIELD";
    const std::string batter = BatterAtPlate(game);
    PlayRarePlaySecondRoll(game, c.roll);
    for (int element = 4; element <= 8; ++element) {
      const bool asked = std::find(c.requests.begin(), c.requests.end(), element) != c.requests.end();
      EXPECT_EQ(game.state.PlayEventFlags[element] == 1, asked) << c.roll << " element " << element;
    }
    if (c.namesTheBatter) {
      EXPECT_EQ(TrimBlanks(game.state.CurrentBatterName), TrimBlanks(batter)) << c.roll;
    }
    for (int element = 4; element <= 8; ++element) game.state.PlayEventFlags[element] = 0;
    game.state.VisitorBattingSlot = 1;  // some plays bring the same batter up again
  }
}

// ---- Plays of the park.

TEST_F(RarePlay, EveryParkWithAPlayOfItsOwnGetsItAndEveryOtherParkTheSunOrTheLights) {
  struct Case {
    const char* park;
    const char* dayNight;
    int16_t die;  // the red die of the plate appearance
    const char* code;
  };
  const Case cases[] = {
      {"CANDLESTICK PARK", "DAY", 0, "SNG 8"},
      {"PAC BELL PARK", "NIGHT", 0, "SNG 8"},
      {"WRIGLEY FIELD", "DAY", 5, "DBL 8"},  // lost in the ivy
      {"WRIGLEY FIELD", "DAY", 4, ""},       // the wind turns: no play
      {"FENWAY PARK", "NIGHT", 0, "SNG 7"},
      {"  FENWAY PARK ", "DAY", 0, "SNG 7"},  // blanks around the name do not count
      {"Fenway Park", "DAY", 0, "SNG 9"},     // letter case does
      {"MINUTE MAID PARK", "DAY", 0, "SNG 7"},
      {"SKYDOME", "DAY", 0, "DBL 7"},
      {"KINGDOME", "DAY", 0, "DBL 7"},
      {"ASTRODOME", "NIGHT", 0, "DBL 7"},
      {"METRODOME", "DAY", 0, "DBL 7"},
      {"OLYMPIC STADIUM", "DAY", 0, "DBL 7"},
      {"MILE HIGH STADIUM", "DAY", 0, "SNG 6"},
      {"COORS FIELD", "NIGHT", 0, "SNG 6"},  // the park's play, not the lights
      {"ALAMEDA COUNTY COLISEUM", "DAY", 0, "FO 3"},
      {"OAKLAND COLISEUM", "NIGHT", 0, "FO 3"},
      {"SHEA STADIUM", "DAY", 0, "K"},
      {"DODGER STADIUM", "DAY", 0, "SNG 9"},
      {"DODGER STADIUM", "NIGHT", 0, "SNG 7"},
      {"", "", 0, "SNG 9"},
  };
  for (const Case& c : cases) {
    game.state.VisitorBattingSlot = 1;
    Prepare(0, 0, false);
    GameState& s = game.state;
    s.BallparkName = c.park;
    s.DayNight = c.dayNight;
    s.DecisionDieValue = c.die;
    PlayRarePlaySecondRoll(game, 36);
    EXPECT_EQ(Codes(), c.code) << c.park << " " << c.dayNight;
  }
}

TEST_F(RarePlay, AFlyLostInTheSunIsADoubleWithTwoOutAndASingleOtherwise) {
  struct Case {
    int16_t outs;
    const char* code;
    int runs;
    const char* runLine;                   // after the surname of the runner from third
    int thirdSlot, secondSlot, firstSlot;  // visitors' slots on base afterwards, 0 none, 1 the batter
  };
  const Case cases[] = {
      {2, "DBL 9", 2, " AND OUNG SCORE", 9, 1, 0},  // YOUNG from second
      {1, "SNG 9", 1, " SCORES", 8, 9, 1},
  };
  for (const Case& c : cases) {
    Prepare(7, c.outs);
    GameState& s = game.state;
    s.DayNight = "DAY";
    const float endurance = s.HomePitcherEndurance;
    PlayRarePlaySecondRoll(game, 41);
    auto at = [&s](int slot) { return slot == 0 ? std::string("-") : s.VisitorLineup[slot]; };
    EXPECT_EQ(Codes(), c.code);
    EXPECT_EQ(s.TeamRuns[0], c.runs);
    EXPECT_TRUE(SawLine(Surname(s.VisitorLineup[7]) + c.runLine)) << c.code;
    EXPECT_EQ(Bases(), at(c.thirdSlot) + " " + at(c.secondSlot) + " " + at(c.firstSlot));
    EXPECT_EQ(s.VisitorHits, 1);
    EXPECT_FLOAT_EQ(s.HomePitcherEndurance, endurance - 1.0f);
  }
}

TEST_F(RarePlay, AWinningRunOnAParkPlayStopsThePlay) {
  // Two out, runners on second and third, the bottom of the 9th tied: the
  // run from third ends the game. The sun's double has its code already and
  // tells no run; the gale's pop-up tells both runs first and writes no code.
  for (const char* park : {"DODGER STADIUM", "CANDLESTICK PARK"}) {
    HomeBatsTiedInTheNinth(6, 2);
    GameState& s = game.state;
    s.BallparkName = park;
    s.DayNight = "DAY";
    const std::string third = Surname(s.RunnerNameThird);
    const std::string second = Surname(s.RunnerNameSecond);
    const std::string batter = BatterAtPlate(game);
    const std::string runnerOnSecond = s.RunnerNameSecond;
    PlayRarePlaySecondRoll(game, 35);
    const bool gale = std::string(park) == "CANDLESTICK PARK";
    EXPECT_EQ(s.GameOver, 1) << park;
    EXPECT_EQ(s.TeamRuns[1], 4) << park;
    // The sun's double puts the batter on second; after the gale's pop-up
    // the runner from second stands there, his run not counted.
    EXPECT_EQ(s.RunnerOnSecond, 1) << park;
    EXPECT_EQ(s.RunnerNameSecond, gale ? runnerOnSecond : batter)
        << park << (gale ? ": the runner from second did not score" : ": the batter is on second");
    EXPECT_EQ(SawLine(third + " SCORES"), gale) << park;
    EXPECT_EQ(SawLine(second + " SCORES"), gale) << park;
    EXPECT_EQ(TrimBlanks(s.HomeScoreSheet[s.ScoreSheetInningBase + 1][0]), gale ? "" : "DBL 9") << park;
  }
}

TEST_F(RarePlay, TheWindTurnsByTheWindOfTheDayAndTheBatterBatsAgain) {
  struct Case {
    const char* windText;
    int16_t direction;  // of the weather, when the wind text is empty
    int16_t adjustment;
  };
  const Case cases[] = {
      {"BLOWING OUT", 0, 5},
      {"NORMAL", 0, 5},
      {"BLOWING IN", 0, -5},
      {"GUSTY", 0, 0},
      {"", 0, 5},   // no wind
      {"", 2, 5},   // out to center
      {"", 6, -5},  // in from center
  };
  for (const Case& c : cases) {
    game.state.VisitorBattingSlot = 2;
    Prepare(1, 1, false);
    GameState& s = game.state;
    s.BallparkName = "WRIGLEY FIELD";
    s.WindText = c.windText;
    game.Weather.WindDirection = c.direction;
    s.DecisionDieValue = 0;
    game.WindShiftAdjustment = 0;
    const int16_t atBats = CubsField("GBBECKERT", BattingField::GameAtBats);
    PlayRarePlaySecondRoll(game, 35);
    EXPECT_EQ(game.WindShiftAdjustment, c.adjustment) << c.windText << c.direction;
    EXPECT_EQ(CubsField("GBBECKERT", BattingField::GameAtBats), atBats - 1);
    EXPECT_EQ(VisitorSlot(), 1);
    EXPECT_EQ(s.Outs, 1);
    EXPECT_EQ(s.RunnerOnFirst, 1);
    EXPECT_EQ(Codes(), "");
  }
}

// The gale's pop-up with two out and a runner on first alone: he steams
// into third and the batter is on first; the wind shift's third line is
// blank; the jet and the foul-territory catch end the half-inning with two
// out.
TEST_F(RarePlay, ParkPlaysOfTheGaleTheWindAndTheOuts) {
  Prepare(1, 2);
  GameState& s = game.state;
  s.BallparkName = "CANDLESTICK PARK";
  const std::string first = s.RunnerNameFirst;
  PlayRarePlaySecondRoll(game, 41);
  EXPECT_EQ(Bases(), first + " - " + BatterAtPlate(game));
  EXPECT_TRUE(SawLine(Surname(first) + " STEAMS INTO THIRD"));
  EXPECT_EQ(Codes(), "SNG 8");

  Prepare(0, 0);
  s.BallparkName = "WRIGLEY FIELD";
  s.WindText = "BLOWING OUT";
  s.DecisionDieValue = 2;
  PlayRarePlaySecondRoll(game, 35);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "");
  s.WindText = "";
  s.VisitorBattingSlot = 1;

  for (const char* park : {"SHEA STADIUM", "OAKLAND COLISEUM"}) {
    Prepare(2, 2);
    s.BallparkName = park;
    const int pitcherOuts = SeaverOuts();
    PlayRarePlaySecondRoll(game, 36);
    EXPECT_EQ(s.VisitorBatting, 0) << park;
    EXPECT_EQ(SeaverOuts() - pitcherOuts, 1) << park;
    s.VisitorBattingSlot = 1;
  }
}

TEST_F(RarePlay, ABallLostInTheIvyIsAGroundRuleDouble) {
  Prepare(0, 0);
  GameState& s = game.state;
  s.BallparkName = "WRIGLEY FIELD";
  s.DecisionDieValue = 9;
  PlayRarePlaySecondRoll(game, 35);
  EXPECT_EQ(Bases(), "- " + BatterAtPlate(game) + " -");

  Prepare(7, 0);
  const std::string first = s.RunnerNameFirst;
  PlayRarePlaySecondRoll(game, 35);
  EXPECT_EQ(s.TeamRuns[0], 2);
  EXPECT_TRUE(SawLine(Surname(s.VisitorLineup[7]) + " AND " + Surname(s.VisitorLineup[8]) + " SCORED"));
  EXPECT_EQ(Bases(), first + " " + BatterAtPlate(game) + " -");
}

// ---- Rolls 43 to 51.

TEST_F(RarePlay, RollFortyThreeByTheRunnerOnThirdAndTheOuts) {
  // Bases empty: the drag bunt single. First and third, one out: the fly
  // handed to a fan, the run batted in but no sacrifice fly. Loaded, two
  // out: the catcher's wild pickoff throw, an unearned run and the same
  // batter again.
  {
    Prepare(0, 0);
    PlayRarePlaySecondRoll(game, 43);
    EXPECT_EQ(Codes(), "SNG 3");
    EXPECT_EQ(Bases(), "- - " + BatterAtPlate(game));
    EXPECT_EQ(game.state.Outs, 0);
  }
  {
    Prepare(4, 1);
    const std::string first = game.state.RunnerNameFirst;
    const int16_t rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
    const int16_t flies = CubsField("DKKESSINGER", BattingField::GameSacrificeFlies);
    PlayRarePlaySecondRoll(game, 43);
    EXPECT_EQ(Codes(), "FLY 9");
    EXPECT_EQ(game.state.TeamRuns[0], 1);
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn), rbi + 1);
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameSacrificeFlies), flies);
    EXPECT_EQ(Bases(), "- " + first + " -");
    EXPECT_EQ(game.state.Outs, 2);
  }
  {
    Prepare(7, 2);
    GameState& s = game.state;
    const std::string second = s.RunnerNameSecond;
    const std::string first = s.RunnerNameFirst;
    const int16_t rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
    const int16_t atBats = CubsField("DKKESSINGER", BattingField::GameAtBats);
    const int16_t earned = SeaverEarnedRuns();
    const int16_t catcherErrors = MetsErrors("JGROTE");
    PlayRarePlaySecondRoll(game, 43);
    EXPECT_EQ(Codes(), "");
    EXPECT_EQ(s.TeamRuns[0], 1);
    EXPECT_EQ(SeaverEarnedRuns(), earned);
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn), rbi);
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameAtBats), atBats - 1);
    EXPECT_EQ(MetsErrors("JGROTE"), catcherErrors + 1);
    EXPECT_EQ(s.HomeErrors, 1);
    EXPECT_EQ(Bases(), second + " " + first + " -");
    EXPECT_EQ(s.Outs, 2);
    EXPECT_EQ(VisitorSlot(), 0);
    // The run scored on the catcher's error is noted for the relievers'
    // inherited runners.
    EXPECT_EQ(s.VisitorErrorRunners[0], s.VisitorLineup[7]);
  }
}

TEST_F(RarePlay, TheOutfieldCollisionIsATripleOrForAFastBatterAnInsideTheParkHomeRun) {
  {
    Prepare(7, 0);
    PlayRarePlaySecondRoll(game, 44);
    EXPECT_EQ(Codes(), "TPL 8");
    EXPECT_EQ(game.state.TeamRuns[0], 3);
    EXPECT_TRUE(SawLine("CLEARS THE BASES"));
    EXPECT_EQ(Bases(), BatterAtPlate(game) + " - -");
  }
  speed["DKKESSINGER"] = "A";
  {
    Prepare(0, 0);
    const int16_t homeRuns = CubsField("DKKESSINGER", BattingField::GameHomeRuns);
    const int16_t rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
    PlayRarePlaySecondRoll(game, 44);
    EXPECT_EQ(Codes(), "HR");
    EXPECT_EQ(game.state.TeamRuns[0], 1);
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameHomeRuns), homeRuns + 1);
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn), rbi + 1);
    EXPECT_TRUE(SawLine("HE'S GOT AN INSIDE THE PARK HOMERUN!"));
    EXPECT_EQ(Bases(), "- - -");
  }
}

TEST_F(RarePlay, AnInsideTheParkHomeRunThatEndsTheGameStillCountsAsAHomeRun) {
  // The winning run is the runner's from third; the batter's home run and
  // the pitcher's home run allowed are recorded all the same.
  HomeBatsTiedInTheNinth(3, 1);
  GameState& s = game.state;
  const std::string batter = BatterAtPlate(game);
  speed[TrimBlanks(batter)] = "A";
  WritePlayerCards();
  auto homeRuns = [&] { return FieldOf(Batting("METS", TrimBlanks(batter)), BattingField::GameHomeRuns); };
  auto allowed = [&] { return FieldOf(Pitching("CUBS", "FJENKINS"), PitchingField::GameHomeRunsAllowed); };
  const int16_t before = homeRuns();
  const int16_t allowedBefore = allowed();
  PlayRarePlaySecondRoll(game, 44);
  EXPECT_EQ(s.GameOver, 1);
  EXPECT_EQ(s.TeamRuns[1], 4);
  EXPECT_EQ(homeRuns(), before + 1);
  EXPECT_EQ(allowed(), allowedBefore + 1);
  EXPECT_EQ(TrimBlanks(s.HomeScoreSheet[s.ScoreSheetInningBase + 1][0]), "HR");
  EXPECT_FALSE(SawLine("HE'S GOT AN INSIDE THE PARK HOMERUN!"));
}

TEST_F(RarePlay, ABeanballIsAHitBatsmanAndEarlierOnesMeanBothBenchesWereWarned) {
  Prepare(0, 1);
  GameState& s = game.state;
  const int16_t atBats = CubsField("DKKESSINGER", BattingField::GameAtBats);
  dice.Push(3);
  PlayRarePlaySecondRoll(game, 45);
  EXPECT_EQ(Codes(), "HBP");
  EXPECT_EQ(Bases(), "- - " + BatterAtPlate(game));
  EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameAtBats), atBats - 1);
  EXPECT_EQ(s.Outs, 1);
  // That hit batsman is on the visitors' sheet now; the home side's holds
  // none.
  EXPECT_EQ(HitBatsmenOnSheet(s), 1);
  SetBattingSide(s, Side::Home);
  EXPECT_EQ(HitBatsmenOnSheet(s), 0);

  struct Case {
    bool warned;
    int16_t die;
    bool batterEjected;
    bool pitcherEjected;
  };
  const Case cases[] = {
      {false, 3, false, false}, {false, 0, true, false}, {true, 5, false, true},
      {true, 6, true, true},    {true, 1, false, true},  {false, 9, true, false},
  };
  for (const Case& c : cases) {
    const BeanballAftermath& row = BeanballAftermathOf(c.warned, c.die);
    EXPECT_EQ(row.batterEjected, c.batterEjected) << c.warned << c.die;
    EXPECT_EQ(row.pitcherEjected, c.pitcherEjected) << c.warned << c.die;
  }
}

TEST_F(RarePlay, RunnersOnFirstAndSecondGiveATriplePlayWithNobodyOutAndTwoWildThrowsOtherwise) {
  {
    Prepare(5, 0);
    const int outs = SeaverOuts();
    const int16_t leftOnBase = Team("CUBS").GameLeftOnBase;
    PlayRarePlaySecondRoll(game, 46);
    EXPECT_EQ(game.state.VisitorBatting, 0);
    EXPECT_EQ(SeaverOuts(), outs + 3);
    EXPECT_EQ(Team("CUBS").GameLeftOnBase, leftOnBase) << "the runners were put out, not left on base";
  }
  {
    Prepare(5, 1);
    GameState& s = game.state;
    const int16_t rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
    const int16_t earned = SeaverEarnedRuns();
    const int16_t shortstop = MetsErrors("BHARRELSON");
    const int16_t rightFielder = MetsErrors("RSWOBODA");
    PlayRarePlaySecondRoll(game, 46);
    EXPECT_EQ(s.TeamRuns[0], 2);
    EXPECT_EQ(SeaverEarnedRuns(), earned);
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn), rbi);
    EXPECT_EQ(MetsErrors("BHARRELSON"), shortstop + 1);
    EXPECT_EQ(MetsErrors("RSWOBODA"), rightFielder + 1);
    EXPECT_EQ(s.HomeErrors, 2);
    EXPECT_EQ(s.VisitorHits, 0);
    EXPECT_EQ(Bases(), BatterAtPlate(game) + " - -");
    EXPECT_EQ(s.Outs, 1);
  }
}

TEST_F(RarePlay, TheRunnerOnThirdNailedAtThePlateWithTwoOutBringsTheSameBatterBackNextInning) {
  Prepare(3, 2);
  const int16_t atBats = CubsField("DKKESSINGER", BattingField::GameAtBats);
  PlayRarePlaySecondRoll(game, 51);
  EXPECT_EQ(game.state.VisitorBatting, 0);
  EXPECT_EQ(VisitorSlot(), 0);
  EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameAtBats), atBats - 1);
}

TEST_F(RarePlay, APassedBallStoppedWithTheMaskMovesEveryRunnerUpTwoBases) {
  Prepare(7, 0);
  GameState& s = game.state;
  const std::string first = s.RunnerNameFirst;
  const int16_t rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
  const int16_t earned = SeaverEarnedRuns();
  PlayRarePlaySecondRoll(game, 51);
  EXPECT_EQ(s.TeamRuns[0], 2);
  EXPECT_EQ(SeaverEarnedRuns(), earned + 2);
  EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn), rbi);
  EXPECT_EQ(Bases(), first + " - -");
  EXPECT_EQ(VisitorSlot(), 0);
  EXPECT_EQ(TrimBlanks(s.VisitorScoreSheet[s.ScoreSheetInningBase + 1][0]), "WP 705") << "the batter's own cell";

  // In the bottom of the ninth, tied: the run from third ends the game; the
  // code is written, the runner from first stays and the slot is not
  // stepped back for a batter who will not come up again.
  HomeBatsTiedInTheNinth(7, 0);
  PlayRarePlaySecondRoll(game, 46);
  EXPECT_EQ(s.GameOver, 1);
  EXPECT_EQ(s.TeamRuns[1], 4);
  EXPECT_EQ(s.HomeBattingSlot, 1);
  EXPECT_EQ(s.RunnerOnFirst, 1);
  EXPECT_EQ(TrimBlanks(s.HomeScoreSheet[s.ScoreSheetInningBase + 1][0]), "WP 705");
}

// ---- Rolls 52 to 61.

TEST_F(RarePlay, ADriveToLeftWithTheBasesEmptyGoesByTheHeightOfTheWall) {
  struct Case {
    const char* height;
    const char* code;
    const char* stored;
  };
  const Case cases[] = {{"10", "DBL 7", "10"}, {"11", "SNG 7", "11"}, {"", "DBL 7", "0"}};
  for (const Case& c : cases) {
    Prepare(0, 0);
    game.ParkCard.WallHeights[0] = c.height;
    PlayRarePlaySecondRoll(game, 52);
    const bool single = std::string(c.code) == "SNG 7";
    EXPECT_EQ(Codes(), c.code) << c.height;
    EXPECT_EQ(Bases(), single ? "- - " + BatterAtPlate(game) : "- " + BatterAtPlate(game) + " -") << c.height;
    EXPECT_EQ(game.ParkCard.WallHeights[0], c.stored);
    EXPECT_EQ(game.state.VisitorHits, 1);
  }
}

TEST_F(RarePlay, TheStealThrowIntoCenterGoesByTheCenterFieldersArm) {
  struct Case {
    const char* arm;
    int16_t outs;  // made
    bool onThird;
    int16_t catcherErrors;
  };
  // The runner is credited with the steal of second either way; with no arm
  // to go by he stays on first.
  const Case cases[] = {{"C", 0, true, 1}, {"D", 0, true, 1}, {"A", 1, false, 0}, {"B", 1, false, 0}};
  for (const Case& c : cases) {
    arm["TAGEE"] = c.arm;
    Prepare(1, 0);
    GameState& s = game.state;
    const std::string runner = s.RunnerNameFirst;
    const int16_t steals = CubsField(runner.c_str(), BattingField::GameStolenBases);
    const int16_t atBats = CubsField("DKKESSINGER", BattingField::GameAtBats);
    const int16_t catcherErrors = MetsErrors("JGROTE");
    PlayRarePlaySecondRoll(game, 53);
    EXPECT_EQ(s.Outs, c.outs) << c.arm;
    EXPECT_EQ(Bases(), c.onThird ? runner + " - -" : "- - -") << c.arm;
    EXPECT_EQ(CubsField(runner.c_str(), BattingField::GameStolenBases), steals + 1) << c.arm;
    EXPECT_EQ(MetsErrors("JGROTE"), catcherErrors + c.catcherErrors) << c.arm;
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameAtBats), atBats - 1) << c.arm;
    EXPECT_EQ(VisitorSlot(), 0) << c.arm;
    EXPECT_EQ(Codes(), "") << c.arm;
    s.VisitorBattingSlot = 1;
  }
}

TEST_F(RarePlay, AStealThrowWithNoArmToGoByKeepsTheRunnerOnFirstAndTheBatterUp) {
  arm["TAGEE"] = "?";
  Prepare(1, 0);
  GameState& s = game.state;
  s.FielderArmLetter = 0;
  const std::string runner = s.RunnerNameFirst;
  PlayRarePlaySecondRoll(game, 54);
  EXPECT_EQ(Bases(), "- - " + runner);
  EXPECT_EQ(s.Outs, 0);
  EXPECT_EQ(VisitorSlot(), 0) << "the batter whose at-bat was taken back bats again";
}

TEST_F(RarePlay, TheBloopAndTheThrowOverEverybodyScoreAnUnearnedRunBattedIn) {
  Prepare(2, 1);
  GameState& s = game.state;
  const int16_t rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
  const int16_t earned = SeaverEarnedRuns();
  const int16_t allowed = SeaverRunsAllowed();
  const int16_t centerFielder = MetsErrors("TAGEE");
  PlayRarePlaySecondRoll(game, 55);
  EXPECT_EQ(s.TeamRuns[0], 1);
  EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn), rbi + 1);
  EXPECT_EQ(SeaverRunsAllowed(), allowed + 1);
  EXPECT_EQ(SeaverEarnedRuns(), earned);
  EXPECT_EQ(Bases(), "- " + BatterAtPlate(game) + " -");
  EXPECT_EQ(MetsErrors("TAGEE"), centerFielder + 1);
  EXPECT_EQ(s.HomeErrors, 1);
}

TEST_F(RarePlay, AForceJarredLooseByTheOuts) {
  {
    Prepare(4, 1);
    GameState& s = game.state;
    const int16_t earned = SeaverEarnedRuns();
    const int16_t secondBaseman = MetsErrors("AWEIS");
    PlayRarePlaySecondRoll(game, 56);
    EXPECT_EQ(s.TeamRuns[0], 1);
    EXPECT_EQ(SeaverEarnedRuns(), earned);
    EXPECT_EQ(Bases(), "- " + BatterAtPlate(game) + " -");
    EXPECT_EQ(s.Outs, 2);
    EXPECT_EQ(MetsErrors("AWEIS"), secondBaseman + 1);
  }
  {
    Prepare(4, 2);
    GameState& s = game.state;
    const std::string first = s.RunnerNameFirst;
    const int16_t earned = SeaverEarnedRuns();
    const int16_t errors = s.HomeErrors;
    PlayRarePlaySecondRoll(game, 56);
    EXPECT_EQ(s.TeamRuns[0], 1);
    EXPECT_EQ(SeaverEarnedRuns(), earned + 1);
    EXPECT_EQ(Bases(), "- " + first + " " + BatterAtPlate(game));
    EXPECT_EQ(s.Outs, 2);
    EXPECT_EQ(s.HomeErrors, errors + 1);
  }
}

TEST_F(RarePlay, APickoffThrowIntoCenterMovesBothRunnersUpAndTheBatterStaysUp) {
  Prepare(5, 0);
  GameState& s = game.state;
  const std::string second = s.RunnerNameSecond;
  const std::string first = s.RunnerNameFirst;
  const int16_t pitcherErrors = MetsErrors("TSEAVER");
  PlayRarePlaySecondRoll(game, 61);
  EXPECT_EQ(Bases(), second + " " + first + " -");
  EXPECT_EQ(MetsErrors("TSEAVER"), pitcherErrors + 1);
  EXPECT_EQ(Codes(), "");
  EXPECT_EQ(VisitorSlot(), 0);
}

TEST_F(RarePlay, TheBatterOutOneThreeForTheThirdOutLeavesTheRunnerOnThird) {
  Prepare(3, 2);
  const int16_t leftOnBase = Team("CUBS").GameLeftOnBase;
  PlayRarePlaySecondRoll(game, 52);
  EXPECT_EQ(game.state.VisitorBatting, 0);
  EXPECT_EQ(Team("CUBS").GameLeftOnBase, leftOnBase + 1);
}

TEST_F(RarePlay, TheCollisionAtThePlateThatEndsTheGameStillChargesTheCatchersError) {
  HomeBatsTiedInTheNinth(7, 1);
  GameState& s = game.state;
  const int16_t catcherErrors = FieldOf(Batting("CUBS", "RHUNDLEY"), BattingField::GameErrors);
  PlayRarePlaySecondRoll(game, 61);
  EXPECT_EQ(s.GameOver, 1);
  EXPECT_EQ(s.TeamRuns[1], 4);
  EXPECT_EQ(s.VisitorErrors, 1);
  EXPECT_EQ(FieldOf(Batting("CUBS", "RHUNDLEY"), BattingField::GameErrors), catcherErrors + 1);
}

}  // namespace
}  // namespace tvr
