/*
 * Plays whole bunts with scripted dice and checks what they leave behind: bases, outs, score sheet
 * code, batting and fielding counts, the pitcher's endurance and the screen log. A test prepares
 * the bases, the outs and the batter's bunt rating, queues the dice in the order the play draws
 * them, then runs Play, which counts the at-bat and calls ResolveBunt. The counts are compared
 * with baselines that Prepare reads, so Prepare has to come before the play in every pass of a
 * loop. The last test needs no play and calls the score sheet routine directly on a bare Game.
 */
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
  // Logs the question before answering, so a test can tell both that the manager was asked and
  // what he was asked.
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
  // The bases argument is a code: 0 empty, 1 first, 2 second, 4 first and third, 5 first and
  // second. The baselines are read last, once the game stands ready, and the Added methods below
  // subtract them; without a new Prepare they would also count the plays of earlier passes.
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
    // The queue holds raw draws: red goes in as it is, while white and black are stored one lower
    // because the play counts those dice from 1. Roll(6, 4, 2) queues 2, 5, 3 and is read as roll
    // 64 with red 2. Dice for later checks must be pushed after this call.
    dice.Push(red);
    dice.Push(white - 1);
    dice.Push(black - 1);
  }
  // The bunt as the offense dispatch makes it: the at-bat counted first.
  void Play() {
    // ResolveBunt expects the at-bat to be counted already: a sacrifice takes it back, so its net
    // change is 0, while an out or a strikeout leaves it at 1.
    AddBatterAtBat(game);
    ResolveBunt(game);
  }
  // The same on a screen whose manager answers the squeeze question.
  void PlayAnswering(bool squeeze) {
    squeezeScreen.answer = squeeze;
    // A Game is tied to its screen when it is built, so a second one is made over the same dice
    // and word stream with the answering screen. What this play shows therefore lands in the log
    // of squeezeScreen, not of shown.
    Game other(dice, words, squeezeScreen);
    other.state = game.state;
    other.dataRoot = game.dataRoot;
    other.seasonFolder = game.seasonFolder;
    other.database = game.database;
    AddBatterAtBat(other);
    ResolveBunt(other);
    // Only the state comes back, which is enough for Bases() and Codes(); what the play left in
    // the other Game's play member is dropped with it.
    game.state = other.state;
  }
  int AtBatsAdded() { return CubsField("DKKESSINGER", BattingField::GameAtBats) - atBats; }
  // Sacrifice bunts are counted in the same batting field as sacrifice flies.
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
    // The card is written against both pitching hands, so the poor error rating holds whichever of
    // the two is read.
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
  // The later dice are drawn in order after the opening three: the first picks the fielder, and on
  // a roll of 66 with a known rating a second one decides between force, fielder's choice, pop-up
  // and double play. For example, 7 then 3 with a runner on first gives the catcher and the double
  // play 243.
  struct BuntRoll {
    int white, black, red;
    std::vector<int> later{};  // fresh red die, second red die
  };
  struct After {
    const char* bases;  // third second first
    int16_t outs;
    const char* code;
  };
  // To the batter's line, and the fielding team's double plays.
  struct AddedCounts {
    // The sacrifices and at-bats are net changes over the whole play, including the at-bat that
    // Play adds before the bunt.
    int atBats, sacrifices, strikeouts, doublePlays;
  };
  struct Case {
    const char* what;
    int bases;
    int16_t outs = 0;
    const char* rating;
    BuntRoll roll;
    After after;
    AddedCounts added;
    // The home pitcher's endurance after the play; 5.0 means that the bunt cost him nothing.
    float endurance;
  };
  // Blanks inside the codes are part of the check. The sacrifices and the lead-runner outs have
  // two after the kind, as in "FO  2-4", while the plays of roll 66 have one, as in "FO 1-4".
  const Case cases[] = {
      {.what = "sacrifice, first",
       .bases = 1,
       .rating = "Ex",
       .roll = {.white = 1, .black = 1, .red = 5, .later = {3}},
       .after = {.bases = "- FJENKINS -", .outs = 1, .code = "SF  1-3"},
       .added = {.atBats = 0, .sacrifices = 1, .strikeouts = 0, .doublePlays = 0},
       .endurance = 4.33f},
      {.what = "sacrifice, first and second",
       .bases = 5,
       .rating = "Vg",
       .roll = {.white = 5, .black = 5, .red = 4, .later = {5}},
       .after = {.bases = "DYOUNG FJENKINS -", .outs = 1, .code = "SF  3-4"},
       .added = {.atBats = 0, .sacrifices = 1, .strikeouts = 0, .doublePlays = 0},
       .endurance = 4.33f},
      // A runner on second alone: the pitcher is not tired by it.
      {.what = "sacrifice, second",
       .bases = 2,
       .outs = 1,
       .rating = "Fr",
       .roll = {.white = 5, .black = 1, .red = 4, .later = {0}},
       .after = {.bases = "DYOUNG - -", .outs = 2, .code = "SF  5-3"},
       .added = {.atBats = 0, .sacrifices = 1, .strikeouts = 0, .doublePlays = 0},
       .endurance = 5.0f},
      {.what = "sacrifice, first and third",
       .bases = 4,
       .rating = "Md",
       .roll = {.white = 1, .black = 1, .red = 4, .later = {8}},
       .after = {.bases = "RHUNDLEY FJENKINS -", .outs = 1, .code = "SF  2-3"},
       .added = {.atBats = 0, .sacrifices = 1, .strikeouts = 0, .doublePlays = 0},
       .endurance = 4.33f},
      {.what = "lead runner out, first",
       .bases = 1,
       .rating = "Pr",
       .roll = {.white = 4, .black = 3, .red = 4, .later = {8}},
       .after = {.bases = "- - DKKESSINGER", .outs = 1, .code = "FO  2-4"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .doublePlays = 0},
       .endurance = 4.33f},
      {.what = "lead runner out, first and second",
       .bases = 5,
       .outs = 1,
       .rating = "Md",
       .roll = {.white = 5, .black = 1, .red = 4, .later = {6}},
       .after = {.bases = "- FJENKINS DKKESSINGER", .outs = 2, .code = "FO  3-6"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .doublePlays = 0},
       .endurance = 4.33f},
      {.what = "lead runner out, second",
       .bases = 2,
       .rating = "Fr",
       .roll = {.white = 5, .black = 6, .red = 4, .later = {1}},
       .after = {.bases = "- - DKKESSINGER", .outs = 1, .code = "GO  5-6"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .doublePlays = 0},
       .endurance = 4.33f},
      {.what = "lead runner out, first and third",
       .bases = 4,
       .rating = "Fr",
       .roll = {.white = 5, .black = 6, .red = 4, .later = {2}},
       .after = {.bases = "RHUNDLEY - DKKESSINGER", .outs = 1, .code = "FO  1-4"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .doublePlays = 0},
       .endurance = 4.33f},
      // A strikeout keeps the roll's red die: no fresh die is drawn.
      {.what = "strikeout",
       .bases = 1,
       .rating = "Vg",
       .roll = {.white = 6, .black = 5, .red = 3},
       .after = {.bases = "- - FJENKINS", .outs = 1, .code = "K"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 1, .doublePlays = 0},
       .endurance = 4.33f},
      {.what = "force at second",
       .bases = 1,
       .rating = "Ex",
       .roll = {.white = 6, .black = 6, .red = 4, .later = {2, 8}},
       .after = {.bases = "- - DKKESSINGER", .outs = 1, .code = "FO 1-4"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .doublePlays = 0},
       .endurance = 5.0f},
      {.what = "force at third",
       .bases = 5,
       .rating = "Ex",
       .roll = {.white = 6, .black = 6, .red = 4, .later = {0, 7}},
       .after = {.bases = "- FJENKINS DKKESSINGER", .outs = 1, .code = "FO 5-6"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .doublePlays = 0},
       .endurance = 5.0f},
      {.what = "fielder's choice",
       .bases = 2,
       .rating = "Ex",
       .roll = {.white = 6, .black = 6, .red = 4, .later = {5, 9}},
       .after = {.bases = "- - DKKESSINGER", .outs = 1, .code = "FC 3-5"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .doublePlays = 0},
       .endurance = 5.0f},
      {.what = "pop-up",
       .bases = 5,
       .outs = 1,
       .rating = "Pr",
       .roll = {.white = 6, .black = 6, .red = 4, .later = {9, 9}},
       .after = {.bases = "- DYOUNG FJENKINS", .outs = 2, .code = "PO 2"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .doublePlays = 0},
       .endurance = 5.0f},
      {.what = "double play, first",
       .bases = 1,
       .rating = "Ex",
       .roll = {.white = 6, .black = 6, .red = 4, .later = {7, 3}},
       .after = {.bases = "- - -", .outs = 2, .code = "DP 243"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .doublePlays = 1},
       .endurance = 4.66f},
      {.what = "double play, first and second",
       .bases = 5,
       .rating = "Ex",
       .roll = {.white = 6, .black = 6, .red = 4, .later = {0, 0}},
       .after = {.bases = "- - DKKESSINGER", .outs = 2, .code = "DP 564"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .doublePlays = 1},
       .endurance = 4.66f},
      {.what = "double play, second",
       .bases = 2,
       .rating = "Ex",
       .roll = {.white = 6, .black = 6, .red = 4, .later = {6, 6}},
       .after = {.bases = "- - -", .outs = 2, .code = "DP 353"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .doublePlays = 1},
       .endurance = 4.66f},
      {.what = "double play, first and third",
       .bases = 4,
       .rating = "Ex",
       .roll = {.white = 6, .black = 6, .red = 4, .later = {3, 1}},
       .after = {.bases = "RHUNDLEY - -", .outs = 2, .code = "DP 143"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .doublePlays = 1},
       .endurance = 4.66f},
  };
  for (const auto& c : cases) {
    Prepare(c.bases, c.outs, c.rating);
    game.state.VisitorComputerManaged = true;  // first and third: no question
    Roll(c.roll.white, c.roll.black, c.roll.red);
    // Queued behind the opening roll, because the play draws them only after it has read the
    // chart.
    for (int die : c.roll.later) dice.Push(die);
    Play();
    const GameState& s = game.state;
    // An empty queue shows that the play drew as many dice as the case lists; a check that was
    // skipped would leave one over.
    EXPECT_EQ(dice.Left(), 0u) << c.what;
    EXPECT_EQ(Bases(), c.after.bases) << c.what;
    EXPECT_EQ(s.Outs, c.after.outs) << c.what;
    EXPECT_EQ(Codes(), c.after.code) << c.what;
    EXPECT_EQ(AtBatsAdded(), c.added.atBats) << c.what;
    EXPECT_EQ(SacrificesAdded(), c.added.sacrifices) << c.what;
    EXPECT_EQ(StrikeoutsAdded(), c.added.strikeouts) << c.what;
    // The outs credited to the pitcher must match the outs made, two for a double play. The
    // subtraction works because no case here reaches the third out, which would set Outs back to
    // 0.
    EXPECT_EQ(PitcherOutsAdded(), c.after.outs - c.outs) << c.what;
    // The endurance is the result of float arithmetic, so it is compared within a small margin and
    // not exactly.
    EXPECT_NEAR(s.HomePitcherEndurance, c.endurance, 1e-4) << c.what;
    EXPECT_EQ(DoublePlaysAdded(), c.added.doublePlays) << c.what;
    // No run scores on any of these plays, not even with a runner on third: he holds while the
    // play is made on the others.
    EXPECT_EQ(s.TeamRuns[0], 0) << c.what;
    EXPECT_FALSE(shown.Saw("ask Do you want to Suicide Squeeze?")) << c.what;
  }
}

TEST_F(BuntFixture, TheSpeedCheckPutsTheLeadRunnerOutBelowHisLimit) {
  // Roll 64 on an "Ex" bunter: the lead runner's speed and the roll's red die.
  const struct {
    // The rows sit on both sides of a limit: a runner of speed "A" is out on red 1 and safe on red
    // 2, "B" is out up to 4 and "C" up to 7, while "D" is out even on 9. Red 0 is kept out of the
    // table because it would also call for the error check.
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
    // Set before Prepare, so that the game is made ready with this speed.
    speed[c.runner] = c.speed;
    Prepare(c.bases, 0, "Ex");
    game.state.VisitorComputerManaged = true;
    Roll(6, 4, c.red);
    dice.Push(2);  // the fresh die: the pitcher fields it
    Play();
    const std::string what = std::string(c.runner) + " " + c.speed + " red " + std::to_string(c.red);
    EXPECT_EQ(SacrificesAdded(), c.out ? 0 : 1) << what;
    // When the lead runner is put out the batter stands on first; after a sacrifice he is out
    // himself and first is empty.
    EXPECT_EQ(game.state.RunnerNameFirst, c.out ? "DKKESSINGER" : "") << what;
    EXPECT_TRUE(shown.Saw("mark 14,79,58,17")) << what;  // the speed-check cell of "Ex"
    // Puts the runner back to "C", so that his speed does not carry over into the cases after him.
    speed[c.runner] = "C";
  }
}

TEST_F(BuntFixture, ARatingOffTheChartSacrificesAndMarksNothing) {
  Prepare(1, 0, "  ");
  // With a known rating, roll 66 would lead to the pop-up or double play and draw a second die.
  // Here it falls back to outcome 0, the sacrifice, so one fresh die is enough, and its 2 gives
  // the ball to the pitcher.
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
    // An announcer speed of 1 is what makes the game quick play in these tests.
    if (quick) game.state.AnnouncerSpeed = 1;
    // A value no phrase roll can give, so that anything from 0 up proves the play has written the
    // field.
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
      // An assertion that ends the test, since the next check reads the first line. Three openers
      // are accepted because the phrase roll comes from the word stream and not from the scripted
      // dice.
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
  // The same rating, roll and fielder as the "lead runner out, second" case, so the code must
  // match that one although nothing is told.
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
      // For an "Fr" bunter roll 11 is the sacrifice and 56 the out on the lead runner; red 0 then
      // sends either throw to the error check.
      Roll(c.white, c.black, 0);
      dice.Push(0);  // the fresh die: the third baseman
      dice.Push(0);  // the fielding flip card of the error check
      // Read just before the play, because each pass adds another error to the same fielder's
      // count.
      const int16_t errors = FieldOf(Batting("METS", "EKCHARLES"), BattingField::GameErrors);
      Play();
      EXPECT_EQ(dice.Left(), 0u);
      const std::string what = std::string(c.what) + (quick ? " quick" : " shown");
      EXPECT_EQ(Bases(), c.after) << what;
      EXPECT_EQ(game.state.Outs, 0) << what;
      EXPECT_EQ(AtBatsAdded(), c.atBats) << what;
      EXPECT_EQ(SacrificesAdded(), c.sacrifices) << what;
      // The pitcher's endurance changes with the outs of a bunt, and the error has taken the out
      // away.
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
  // Roll 66, the first baseman, then 0: with fewer outs this second die gives a double play. Here
  // the first out already ends the half inning, so only one out is credited and no double play is
  // counted.
  Roll(6, 6, 4);
  dice.Push(5);
  dice.Push(0);
  Play();
  const GameState& s = game.state;
  // The third out has changed sides, which clears the bases and sets Outs back to 0; the outs are
  // therefore checked through the pitcher's count.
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
  // The screen would answer yes, so a plain sacrifice proves that the question was never put.
  PlayAnswering(true);
  EXPECT_FALSE(squeezeScreen.Saw("ask Do you want to Suicide Squeeze? / GAME"));
  EXPECT_EQ(Codes(), "SF  1-3");
  EXPECT_EQ(Bases(), "RHUNDLEY FJENKINS -");

  // A manager at the bench is asked: No is the same sacrifice (chart 12),
  // Yes the squeeze (chart 23).
  for (bool squeeze : {false, true}) {
    // Both passes share this screen, so the log is emptied first; otherwise the question and the
    // chart of the first pass would still be found in the second.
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
    // Index 0 is the visitors, the side at bat.
    EXPECT_EQ(game.state.TeamRuns[0], squeeze ? 1 : 0) << squeeze;
  }
}

TEST_F(BuntFixture, WithTheBasesEmptyTheBatterSwingsAway) {
  Prepare(0, 0, "Ex");
  game.state.AnnouncerSpeed = 1;
  BatterCardAll("200");  // a strikeout on any roll
  // With nobody on there is no bunt, so the dice are queued for an ordinary at-bat. The at-bat
  // must still come out as one, the one counted by Play.
  dice.AtBat(1, 1, 5);
  Play();
  EXPECT_EQ(game.state.Outs, 1);
  EXPECT_EQ(StrikeoutsAdded(), 1);
  EXPECT_EQ(AtBatsAdded(), 1);
}

// The hand rolls and the computer's dice are both supplied but lead to different plays, so the
// code on the score sheet tells which were used: "SF  1-3" for the hand rolls, "PO 2" for the
// computer's.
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
    // The shown game uses up both hand rolls, the bunt's and the fielder's; quick play leaves
    // both.
    EXPECT_EQ(shown.manualRolls.size(), quick ? 2u : 0u) << quick;
    // The shown pass leaves the computer's five dice undrawn. They are thrown away here, or the
    // next pass would begin with them.
    dice.scripted = ScriptedRandom{};
  }
}

TEST_F(BuntFixture, TheBuntLeavesNothingOfThePlayForTheNextBatter) {
  Prepare(1, 0, "Ex");
  GameState& s = game.state;
  // Both defensive settings are switched on after Prepare, so finding them off afterwards is the
  // work of the play.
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
  // These three values point the routine at the visitors' slot 1, first cell, which is the one
  // read below.
  s.VisitorBatting = 1;
  s.VisitorBattingSlot = 1;
  s.ScoreSheetInningBase = 0;
  // The target moves when it is the fielder's own number: the first baseman's throw to 3 is
  // written 3-4, the third baseman's to 5 becomes 5-6, and the catcher's to 2 becomes 2-1. Fielder
  // 4 has no part in a bunt, so nothing is recorded for him.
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
    // Emptied for each case, so that the blank result expected for fielder 4 cannot be hidden by
    // an earlier code.
    s.VisitorScoreSheet[1] = {"", "", ""};
    s.FielderPosition[0] = c.fielder;
    RecordBuntScoreSheetCode(g, c.kind, c.target);
    EXPECT_EQ(s.VisitorScoreSheet[1][0], c.code) << c.fielder;
  }
}

}  // namespace
}  // namespace tvr
