#include "game/plays/bunts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/formats/game_side.h"
#include "game/engine/out_play_test_support.h"
#include "game/engine/outs.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/running_game.h"

namespace tvr {
namespace {

// A screen whose manager answers the squeeze question.
class SqueezeAnswerScreen : public testing_support::PlayScreen {
 public:
  bool AskYesNo(std::string_view question, std::string_view title, bool) override {
    Log("ask " + std::string(question) + " / " + std::string(title));
    return answer;
  }
  bool answer = false;
};

// The visitors bunt: KESSINGER at the plate, RHUNDLEY on third, DYOUNG on
// second, FJENKINS on first as the bases say; the METS field.
class BuntFixture : public testing_support::OutPlayFixture {
 protected:
  void Prepare(int bases, int16_t outs, const char* rating) {
    batter.BuntRating = rating;
    OutPlayFixture::Prepare(bases, outs);
    UpdateBaseState(game);
    atBats = CubsField("DKKESSINGER", BattingField::GameAtBats);
    sacrifices = CubsField("DKKESSINGER", BattingField::GameSacrificeFlies);
    strikeouts = CubsField("DKKESSINGER", BattingField::GameStrikeouts);
    rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
    pitcherOuts = SeaverOuts();
    doublePlays = MetsDoublePlays();
  }
  // The bunt's roll: red first, then white and black.
  void Roll(int white, int black, int red) {
    dice.Push(red);
    dice.Push(white - 1);
    dice.Push(black - 1);
  }
  // The bunt as the offense dispatch makes it: the at-bat counted first.
  void Play() {
    AddBatterAtBat(game);
    ResolveBunt(game);
  }
  // The same on a screen whose manager answers the squeeze question.
  void PlayAnswering(bool squeeze) {
    squeezeScreen.answer = squeeze;
    Game other(dice, words, squeezeScreen);
    other.state = game.state;
    other.dataRoot = game.dataRoot;
    other.seasonFolder = game.seasonFolder;
    other.database = game.database;
    AddBatterAtBat(other);
    ResolveBunt(other);
    game.state = other.state;
  }
  int AtBatsAdded() { return CubsField("DKKESSINGER", BattingField::GameAtBats) - atBats; }
  int SacrificesAdded() { return CubsField("DKKESSINGER", BattingField::GameSacrificeFlies) - sacrifices; }
  int StrikeoutsAdded() { return CubsField("DKKESSINGER", BattingField::GameStrikeouts) - strikeouts; }
  int RbiAdded() { return CubsField("DKKESSINGER", BattingField::GameRunsBattedIn) - rbi; }
  int PitcherOutsAdded() { return SeaverOuts() - pitcherOuts; }
  int DoublePlaysAdded() { return MetsDoublePlays() - doublePlays; }

  // The third baseman errs on every bunt thrown.
  void ThirdBasemanErrs() {
    HitterCard card;
    card.Name = "EKCHARLES";
    card.Bats = "RIGHT";
    card.RatingLevel = 1;
    card.ErrorRating = 1;
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
      WriteHitterCardFile(HitterCardPath(season, "METS", hand, "EKCHARLES"), card);
    testing_support::FieldingCardRow row;
    row.error = "GB:9   FB:1   POP:1  HIT:1   STL:1   ";
    UseFieldingCard(row);
  }

  SqueezeAnswerScreen squeezeScreen;
  int atBats = 0, sacrifices = 0, strikeouts = 0, rbi = 0, pitcherOuts = 0, doublePlays = 0;
};

// Every outcome of the sacrifice chart in each of its base situations.
TEST_F(BuntFixture, TheSacrificeOutcomesByBases) {
  const struct {
    const char* what;
    int bases;
    int16_t outs;
    const char* rating;
    int white, black, red;
    std::vector<int> laterDice;  // fresh red die, second red die
    const char* after;
    int16_t outsAfter;
    const char* code;
    int atBats, sacrifices, strikeouts;
    float endurance;
    int doublePlays;
  } cases[] = {
      {"sacrifice, first", 1, 0, "Ex", 1, 1, 5, {3}, "- FJENKINS -", 1, "SF  1-3", 0, 1, 0, 4.33f, 0},
      {"sacrifice, first and second", 5, 0, "Vg", 5, 5, 4, {5}, "DYOUNG FJENKINS -", 1, "SF  3-4", 0, 1, 0, 4.33f, 0},
      // A runner on second alone: the pitcher is not tired by it.
      {"sacrifice, second", 2, 1, "Fr", 5, 1, 4, {0}, "DYOUNG - -", 2, "SF  5-3", 0, 1, 0, 5.0f, 0},
      {"sacrifice, first and third", 4, 0, "Md", 1, 1, 4, {8}, "RHUNDLEY FJENKINS -", 1, "SF  2-3", 0, 1, 0, 4.33f, 0},
      {"lead runner out, first", 1, 0, "Pr", 4, 3, 4, {8}, "- - DKKESSINGER", 1, "FO  2-4", 1, 0, 0, 4.33f, 0},
      {"lead runner out, first and second",
       5,
       1,
       "Md",
       5,
       1,
       4,
       {6},
       "- FJENKINS DKKESSINGER",
       2,
       "FO  3-6",
       1,
       0,
       0,
       4.33f,
       0},
      {"lead runner out, second", 2, 0, "Fr", 5, 6, 4, {1}, "- - DKKESSINGER", 1, "GO  5-6", 1, 0, 0, 4.33f, 0},
      {"lead runner out, first and third",
       4,
       0,
       "Fr",
       5,
       6,
       4,
       {2},
       "RHUNDLEY - DKKESSINGER",
       1,
       "FO  1-4",
       1,
       0,
       0,
       4.33f,
       0},
      // A strikeout keeps the roll's red die: no fresh die is drawn.
      {"strikeout", 1, 0, "Vg", 6, 5, 3, {}, "- - FJENKINS", 1, "K", 1, 0, 1, 4.33f, 0},
      {"force at second", 1, 0, "Ex", 6, 6, 4, {2, 8}, "- - DKKESSINGER", 1, "FO 1-4", 1, 0, 0, 5.0f, 0},
      {"force at third", 5, 0, "Ex", 6, 6, 4, {0, 7}, "- FJENKINS DKKESSINGER", 1, "FO 5-6", 1, 0, 0, 5.0f, 0},
      {"fielder's choice", 2, 0, "Ex", 6, 6, 4, {5, 9}, "- - DKKESSINGER", 1, "FC 3-5", 1, 0, 0, 5.0f, 0},
      {"pop-up", 5, 1, "Pr", 6, 6, 4, {9, 9}, "- DYOUNG FJENKINS", 2, "PO 2", 1, 0, 0, 5.0f, 0},
      {"double play, first", 1, 0, "Ex", 6, 6, 4, {7, 3}, "- - -", 2, "DP 243", 1, 0, 0, 4.66f, 1},
      {"double play, first and second", 5, 0, "Ex", 6, 6, 4, {0, 0}, "- - DKKESSINGER", 2, "DP 564", 1, 0, 0, 4.66f, 1},
      {"double play, second", 2, 0, "Ex", 6, 6, 4, {6, 6}, "- - -", 2, "DP 353", 1, 0, 0, 4.66f, 1},
      {"double play, first and third", 4, 0, "Ex", 6, 6, 4, {3, 1}, "RHUNDLEY - -", 2, "DP 143", 1, 0, 0, 4.66f, 1},
  };
  for (const auto& c : cases) {
    Prepare(c.bases, c.outs, c.rating);
    game.state.VisitorComputerManaged = true;  // first and third: no question
    Roll(c.white, c.black, c.red);
    for (int die : c.laterDice) dice.Push(die);
    Play();
    const GameState& s = game.state;
    EXPECT_EQ(dice.Left(), 0u) << c.what;
    EXPECT_EQ(Bases(), c.after) << c.what;
    EXPECT_EQ(s.Outs, c.outsAfter) << c.what;
    EXPECT_EQ(Codes(), c.code) << c.what;
    EXPECT_EQ(AtBatsAdded(), c.atBats) << c.what;
    EXPECT_EQ(SacrificesAdded(), c.sacrifices) << c.what;
    EXPECT_EQ(StrikeoutsAdded(), c.strikeouts) << c.what;
    EXPECT_EQ(PitcherOutsAdded(), c.outsAfter - c.outs) << c.what;
    EXPECT_NEAR(s.HomePitcherEndurance, c.endurance, 1e-4) << c.what;
    EXPECT_EQ(DoublePlaysAdded(), c.doublePlays) << c.what;
    EXPECT_EQ(s.TeamRuns[0], 0) << c.what;
    EXPECT_FALSE(shown.Saw("ask Do you want to Suicide Squeeze?")) << c.what;
  }
}

TEST_F(BuntFixture, TheSpeedCheckPutsTheLeadRunnerOutBelowHisLimit) {
  // Roll 64 on an "Ex" bunter: the lead runner's speed and the roll's red die.
  const struct {
    int bases;
    const char* runner;
    const char* speed;
    int red;
    bool out;
  } cases[] = {
      {1, "FJENKINS", "A", 1, true},
      {1, "FJENKINS", "A", 2, false},
      {1, "FJENKINS", "D", 9, true},
      {5, "DYOUNG", "B", 4, true},
      {5, "DYOUNG", "B", 5, false},
      // With first and third it is the runner on third whose speed counts.
      {4, "RHUNDLEY", "C", 7, true},
      {4, "RHUNDLEY", "C", 8, false},
  };
  for (const auto& c : cases) {
    speed[c.runner] = c.speed;
    Prepare(c.bases, 0, "Ex");
    game.state.VisitorComputerManaged = true;
    Roll(6, 4, c.red);
    dice.Push(2);  // the fresh die: the pitcher fields it
    Play();
    const std::string what = std::string(c.runner) + " " + c.speed + " red " + std::to_string(c.red);
    EXPECT_EQ(SacrificesAdded(), c.out ? 0 : 1) << what;
    EXPECT_EQ(game.state.RunnerNameFirst, c.out ? "DKKESSINGER" : "") << what;
    EXPECT_TRUE(shown.Saw("mark 14,79,58,17")) << what;  // the speed-check cell of "Ex"
    speed[c.runner] = "C";
  }
}

TEST_F(BuntFixture, ARatingOffTheChartSacrificesAndMarksNothing) {
  Prepare(1, 0, "  ");
  Roll(6, 6, 4);
  dice.Push(2);
  Play();
  EXPECT_EQ(Codes(), "SF  1-3");
  EXPECT_TRUE(shown.Saw("chart 12"));
  for (const std::string& entry : shown.log) EXPECT_FALSE(entry.starts_with("mark ")) << entry;
}

TEST_F(BuntFixture, TheShownBuntTellsItAndTheQuickOneDoesNot) {
  for (bool quick : {false, true}) {
    Prepare(1, 0, "Ex");
    if (quick) game.state.AnnouncerSpeed = 1;
    game.state.PhraseRollValue = -1;
    Roll(1, 1, 5);
    dice.Push(3);
    Play();
    const auto lines = Lines();
    EXPECT_EQ(Codes(), "SF  1-3") << quick;
    // The opener's phrase roll is drawn in quick play too.
    EXPECT_GE(game.state.PhraseRollValue, 0) << quick;
    if (quick) {
      EXPECT_TRUE(lines.empty());
      EXPECT_TRUE(shown.log.empty());
    } else {
      ASSERT_EQ(lines.size(), 4u);
      EXPECT_TRUE(lines[0] == "KESSINGER IS BUNTING" || lines[0] == "KESSINGER IS GONNA BUNT" ||
                  lines[0] == "KESSINGER SQUARES")
          << lines[0];
      EXPECT_TRUE(shown.Saw("chart 12"));
      EXPECT_TRUE(shown.Saw("mark 14,61,58,17"));
    }
  }
}

TEST_F(BuntFixture, AnOutOfTownBuntIsNotTold) {
  Prepare(2, 0, "Fr");
  game.state.OutOfTownFlag = true;
  Roll(5, 6, 4);
  dice.Push(1);
  Play();
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(shown.Saw("chart 12"));
  EXPECT_EQ(Codes(), "GO  5-6");
}

// A red 0 on the bunt's roll puts the throw through the error check, the
// same whether the game is shown or not.
TEST_F(BuntFixture, AnErrorOnTheThrowReplacesThePlay) {
  const struct {
    const char* what;
    int white, black;
    const char* after;
    int atBats, sacrifices;
  } cases[] = {
      // The sacrifice's throw to first: no out and no at-bat, but still a
      // sacrifice, so that the batter's plate appearance is counted.
      {"sacrifice", 1, 1, "- FJENKINS DKKESSINGER", 0, 1},
      // The throw on the lead runner: the at-bat stays.
      {"lead runner", 5, 6, "- FJENKINS DKKESSINGER", 1, 0},
  };
  for (const auto& c : cases) {
    for (bool quick : {false, true}) {
      Prepare(1, 0, "Fr");
      ThirdBasemanErrs();
      if (quick) game.state.AnnouncerSpeed = 1;
      Roll(c.white, c.black, 0);
      dice.Push(0);  // the fresh die: the third baseman
      dice.Push(0);  // the fielding flip card of the error check
      const int16_t errors = FieldOf(Batting("METS", "EKCHARLES"), BattingField::GameErrors);
      Play();
      EXPECT_EQ(dice.Left(), 0u);
      const std::string what = std::string(c.what) + (quick ? " quick" : " shown");
      EXPECT_EQ(Bases(), c.after) << what;
      EXPECT_EQ(game.state.Outs, 0) << what;
      EXPECT_EQ(AtBatsAdded(), c.atBats) << what;
      EXPECT_EQ(SacrificesAdded(), c.sacrifices) << what;
      EXPECT_FLOAT_EQ(game.state.HomePitcherEndurance, 5.0f) << what;
      EXPECT_EQ(FieldOf(Batting("METS", "EKCHARLES"), BattingField::GameErrors), errors + 1) << what;
      // Charged at the end of the plate appearance, to the side in the field.
      EXPECT_EQ(game.play.ErrorChargedSide, 1) << what;
    }
  }
}

TEST_F(BuntFixture, ADoublePlayWithTwoOutMakesOnlyTheThirdOut) {
  Prepare(5, 2, "Ex");
  game.state.VisitorComputerManaged = true;
  Roll(6, 6, 4);
  dice.Push(5);
  dice.Push(0);
  Play();
  const GameState& s = game.state;
  EXPECT_EQ(s.HomeBatting, 1);
  EXPECT_EQ(s.Outs, 0);
  EXPECT_EQ(PitcherOutsAdded(), 1);
  EXPECT_EQ(DoublePlaysAdded(), 0);
  EXPECT_EQ(Bases(), "- - -");
}

TEST_F(BuntFixture, FirstAndThirdAsksOnlyAManagerAtTheBench) {
  // The computer at bat: the sacrifice on the runner from first, no question.
  Prepare(4, 0, "Ex");
  game.state.VisitorComputerManaged = true;
  Roll(1, 1, 5);
  dice.Push(3);
  PlayAnswering(true);
  EXPECT_FALSE(squeezeScreen.Saw("ask Do you want to Suicide Squeeze? / GAME"));
  EXPECT_EQ(Codes(), "SF  1-3");
  EXPECT_EQ(Bases(), "RHUNDLEY FJENKINS -");

  // A manager at the bench is asked: No is the same sacrifice (chart 12),
  // Yes the squeeze (chart 23).
  for (bool squeeze : {false, true}) {
    squeezeScreen.log.clear();
    Prepare(4, 0, "Ex");
    game.state.VisitorComputerManaged = false;
    Roll(1, 1, 5);
    dice.Push(3);
    PlayAnswering(squeeze);
    EXPECT_TRUE(squeezeScreen.Saw("ask Do you want to Suicide Squeeze? / GAME")) << squeeze;
    EXPECT_TRUE(squeezeScreen.Saw(squeeze ? "chart 23" : "chart 12")) << squeeze;
    // The squeeze scores the runner from third; the runner from first
    // takes second either way.
    EXPECT_EQ(Bases(), squeeze ? "- FJENKINS -" : "RHUNDLEY FJENKINS -") << squeeze;
    EXPECT_EQ(game.state.TeamRuns[0], squeeze ? 1 : 0) << squeeze;
  }
}

TEST_F(BuntFixture, WithTheBasesEmptyTheBatterSwingsAway) {
  Prepare(0, 0, "Ex");
  game.state.AnnouncerSpeed = 1;
  BatterCardAll("200");  // a strikeout on any roll
  dice.AtBat(1, 1, 5);
  Play();
  EXPECT_EQ(game.state.Outs, 1);
  EXPECT_EQ(StrikeoutsAdded(), 1);
  EXPECT_EQ(AtBatsAdded(), 1);
}

TEST_F(BuntFixture, ASideThatRollsByHandRollsTheBuntOnlyInAShownGame) {
  for (bool quick : {false, true}) {
    Prepare(1, 0, "Ex");
    GameState& s = game.state;
    s.VisitorManualDice = true;
    if (quick) s.AnnouncerSpeed = 1;
    // By hand: roll 11 with red 5, then red 3 for the fielder.
    ManualDiceRoll roll;
    roll.White = 1;
    roll.Black = 1;
    roll.Red = 5;
    ManualDiceRoll fielder;
    fielder.Red = 3;
    shown.manualRolls = {roll, fielder};
    // The computer's: roll 66 with red 4, then red 9 and 9, a pop-up.
    Roll(6, 6, 4);
    dice.Push(9);
    dice.Push(9);
    Play();
    EXPECT_EQ(Codes(), quick ? "PO 2" : "SF  1-3") << quick;
    EXPECT_EQ(shown.manualRolls.size(), quick ? 2u : 0u) << quick;
    dice.scripted = ScriptedRandom{};
  }
}

TEST_F(BuntFixture, TheBuntLeavesNothingOfThePlayForTheNextBatter) {
  Prepare(1, 0, "Ex");
  GameState& s = game.state;
  s.InfieldIn = 1;
  s.CornersIn = true;
  Roll(1, 1, 5);
  dice.Push(3);
  Play();
  EXPECT_EQ(s.InfieldIn, 0);
  EXPECT_FALSE(s.CornersIn);
  EXPECT_TRUE(shown.Saw("close chart"));
}

TEST(BuntScoreSheetCode, TheFieldersPartAndTheBaseThatTakesTheThrow) {
  testing_support::TestDice dice;
  SeededRandom words(1);
  HeadlessScreen screen;
  Game g(dice, words, screen);
  GameState& s = g.state;
  s.VisitorBatting = 1;
  s.VisitorBattingSlot = 1;
  s.ScoreSheetInningBase = 0;
  const struct {
    int16_t fielder;
    const char* kind;
    const char* target;
    const char* code;
  } cases[] = {
      {1, " SF ", "3", " SF  1-3"}, {2, " SF ", "3", " SF  2-3"}, {3, " SF ", "3", " SF  3-4"},
      {5, " SF ", "3", " SF  5-3"}, {2, " FO ", "2", " FO  2-1"}, {5, " GO ", "5", " GO  5-6"},
      {5, " FO ", "6", " FO  5-6"}, {3, " FO ", "4", " FO  3-4"}, {4, " SF ", "3", ""},
  };
  for (const auto& c : cases) {
    s.VisitorScoreSheet[1] = {"", "", ""};
    s.FielderPosition[0] = c.fielder;
    RecordBuntScoreSheetCode(g, c.kind, c.target);
    EXPECT_EQ(s.VisitorScoreSheet[1][0], c.code) << c.fielder;
  }
}

}  // namespace
}  // namespace tvr
