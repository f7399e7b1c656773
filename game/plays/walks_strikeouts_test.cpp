/*
 * Checks the strikeout, walk and hit by pitch, and the numbered codes that send the result to the
 * pitcher's card. The fixture prepares the cards, the die and a rested pitcher; tests then set
 * base state, rating level or CardResult by hand, call one function and read the shared game state
 * back. Dice are queued in the order the play draws them, and several tests require the queue to
 * be empty afterwards, which shows that no die was left undrawn. Most cases run in loops on the
 * same game, so they compare differences or clear what the last case wrote.
 */
#include "game/plays/walks_strikeouts.h"

#include <gtest/gtest.h>

#include "game/engine/card_readers.h"
#include "game/engine/play_test_support.h"

namespace tvr {
namespace {

using testing_support::ColumnEntry;
using testing_support::PlainFlipCard;
using testing_support::PlayFixture;

class WalksStrikeouts : public PlayFixture {
 protected:
  // The flip card and the die are in place before ReadCardResult runs, so that the card buffers
  // are filled for the batter and pitcher before a test begins.
  void SetUp() override {
    PlayFixture::SetUp();
    AddFlipCard(PlainFlipCard(0, "P. Die"));
    game.state.HomePitcherEndurance = 5.0f;
    game.state.DecisionDieValue = 5;
    ReadCardResult(game);
  }
  // Runner names on third, second, first ("-" for an empty base).
  std::string Bases() const {
    const GameState& s = game.state;
    // The flag decides whether a base is taken, not the name, so a name left behind on an empty
    // base does not show up in the result.
    auto name = [](int16_t flag, const std::string& n) { return flag == 1 ? n : std::string("-"); };
    return name(s.RunnerOnThird, s.RunnerNameThird) + " " + name(s.RunnerOnSecond, s.RunnerNameSecond) + " " +
           name(s.RunnerOnFirst, s.RunnerNameFirst);
  }
};

// The eight rows cover every base state. In state 6, with second and third taken and first open,
// nobody is forced; in state 4 only the runner from first moves; in state 7 all move and the man
// from third scores.
TEST_F(WalksStrikeouts, WalkForcesOnlyTheRunnersBehindTheBatter) {
  // Slots 7, 8, 9 are on third, second, first; the batter is DKKESSINGER.
  const struct {
    int bases;
    const char* after;
    int runs;
  } cases[] = {
      {0, "- - DKKESSINGER", 0},
      {1, "- FJENKINS DKKESSINGER", 0},
      {2, "- DYOUNG DKKESSINGER", 0},
      {3, "RHUNDLEY - DKKESSINGER", 0},
      {4, "RHUNDLEY FJENKINS DKKESSINGER", 0},
      {5, "DYOUNG FJENKINS DKKESSINGER", 0},
      {6, "RHUNDLEY DYOUNG DKKESSINGER", 0},
      {7, "DYOUNG FJENKINS DKKESSINGER", 1},
  };
  for (const auto& c : cases) {
    PutRunners(c.bases);
    // The visitors' runs carry over from row to row, so the score is compared with its value just
    // before the walk.
    const int16_t runs = game.state.TeamRuns[0];
    RecordWalk(game);
    EXPECT_EQ(Bases(), c.after) << "base state " << c.bases;
    EXPECT_EQ(game.state.TeamRuns[0], runs + c.runs) << "base state " << c.bases;
    EXPECT_EQ(game.state.BaseState, c.bases);  // the base state before the walk, until refreshed
  }
}

TEST_F(WalksStrikeouts, BasesLoadedWalkAndHitByPitchScoreTheRunAlike) {
  // The walk is played first and the hit by pitch second, in the same batter's slot. Both must add
  // one run, one run batted in and one run allowed, and both cost one point of endurance.
  for (bool hitByPitch : {false, true}) {
    PutRunners(7);
    shown.log.clear();
    game.state.AnnouncerSpeed = 500;
    const int16_t rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
    const int16_t scored = CubsField("RHUNDLEY", BattingField::GameRunsScored);
    const int16_t allowed = SeaverField(PitchingField::GameRunsAllowed);
    const int16_t atBats = CubsField("DKKESSINGER", BattingField::GameAtBats);
    const int16_t hitByPitches = CubsField("DKKESSINGER", BattingField::GameHitByPitch);
    const float endurance = game.state.HomePitcherEndurance;
    const int16_t runs = game.state.TeamRuns[0];
    if (hitByPitch) {
      game.state.VisitorHits = 4;  // the credited hit that the hit by pitch takes back
      AwardHitByPitch(game);
      EXPECT_EQ(game.state.VisitorHits, 3);
      EXPECT_TRUE(shown.Saw("line THIS WILL FORCE IN A RUN"));
      // The hit batsman loses a time at bat because the award takes one back; the walk below must
      // leave the number alone.
      EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameAtBats), atBats - 1);
      EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameHitByPitch), hitByPitches + 1);
    } else {
      RecordWalk(game);
      EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameAtBats), atBats);
    }
    EXPECT_EQ(game.state.TeamRuns[0], runs + 1) << hitByPitch;
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn), rbi + 1) << hitByPitch;
    EXPECT_EQ(CubsField("RHUNDLEY", BattingField::GameRunsScored), scored + 1) << hitByPitch;
    EXPECT_EQ(SeaverField(PitchingField::GameRunsAllowed), allowed + 1) << hitByPitch;
    EXPECT_FLOAT_EQ(game.state.HomePitcherEndurance, endurance - 1.0f);
    EXPECT_EQ(Bases(), "DYOUNG FJENKINS DKKESSINGER");
  }
  // The walk of the first pass took cell 0, so the second code stands in cell 1. Codes are padded
  // to eight characters.
  const std::string& code = game.state.VisitorScoreSheet[game.state.ScoreSheetInningBase + 1][1];
  EXPECT_EQ(code, "HBP     ");
}

TEST_F(WalksStrikeouts, HitByPitchLinesByBases) {
  game.state.AnnouncerSpeed = 500;
  const char* lines[8] = {"",
                          "",
                          "",
                          "",
                          "line THE BASES ARE JUICED",
                          "line THE BASES ARE NOW FULL",
                          "line THIS LOADS EM UP",
                          "line THIS WILL FORCE IN A RUN"};
  // State 7 is left out because the loaded bases are played in the test above, but its line stays
  // in the table so that its absence can be checked here.
  for (int bases = 0; bases <= 6; ++bases) {
    PutRunners(bases);
    shown.log.clear();
    AwardHitByPitch(game);
    const bool hasLine = !std::string(lines[bases]).empty();
    // The bases' line follows the announcer's own lines of the hit batsman.
    ASSERT_GE(shown.log.size(), hasLine ? 2u : 1u) << bases;
    if (hasLine) {
      EXPECT_EQ(shown.log.back(), lines[bases]);
    } else {
      // With no line due, none of the four texts may appear, not just the one of this state. Empty
      // table entries name no line and are passed over.
      for (const char* line : lines) EXPECT_FALSE(*line != '\0' && shown.Saw(line)) << bases;
    }
  }
}

TEST_F(WalksStrikeouts, StrikeoutWithHitAndRun) {
  game.state.HitAndRunOn = 1;
  PutRunners(1);
  game.state.Outs = 1;
  // The runner's steal: red 5, white 1, black 6 (16 is safe at any rating).
  dice.Push(5);
  // White and black are queued one below their face, 0 for white 1 and 5 for black 6, while the
  // red die is queued as it reads.
  dice.Push(0);
  dice.Push(5);
  RecordStrikeout(game);
  EXPECT_EQ(game.state.Outs, 2);
  EXPECT_EQ(game.state.StrikeoutOnPlayFlag, 1);
  // The mark must be down again once the steal is over, or the next steal would count as one after
  // a strikeout.
  EXPECT_EQ(game.play.StealAfterStrikeout, 0);

  // The third out: no steal attempt follows.
  game.state.StrikeoutOnPlayFlag = 0;
  const float endurance = game.state.HomePitcherEndurance;
  const int16_t strikeouts = SeaverField(PitchingField::GameStrikeouts);
  RecordStrikeout(game);
  // Two outs and this strikeout make three, which the state shows as 0 after the half inning ends.
  EXPECT_EQ(game.state.Outs, 0);
  EXPECT_EQ(game.state.StrikeoutOnPlayFlag, 0);
  EXPECT_FLOAT_EQ(game.state.HomePitcherEndurance, endurance - 0.67f);
  EXPECT_EQ(SeaverField(PitchingField::GameStrikeouts), strikeouts + 1);
}

// Each row gives a code, the hitter's level, the one cell on the pitcher's card and his endurance,
// then the expected outcome. The pairs at neighboring conditions show what decides: "K(1)" turns
// at level 5, and "BB(3)" turns from strikeout to walk when the pitcher is tired.
TEST_F(WalksStrikeouts, NumberedCodesAgainstThePitcherCard) {
  const struct {
    const char* code;
    int16_t level;
    int column;  // 1 walk, 2 strikeout, 0 no cell
    int16_t cellValue;
    float endurance;
    const char* result;  // "W", "K" or the code of the cell's play
  } cases[] = {
      {"K(-1)", 1, 2, -1, 5.0f, "NF1"},  {"K(-1)", 1, 0, 0, 5.0f, "K"},   {"K(1)", 4, 2, 1, 5.0f, "NF1"},
      {"K(1)", 5, 2, 1, 5.0f, "K"},     // counted at level 5
      {"K(2)", 2, 2, 2, -6.0f, "NF1"},  // the pitcher's fatigue plays no part
      {"BB(3)", 1, 1, 3, 5.0f, "K"},    // starred at every level: the strikeout
      {"BB(3)", 1, 1, 3, -6.0f, "W"},   // a tired pitcher walks him
      {"BB(3)*", 1, 1, 3, 5.0f, "K"},    {"BB(1)", 2, 1, 1, 5.0f, "NF1"}, {"BB(1)", 4, 1, 1, 5.0f, "K"},
      {"BB(-2)", 5, 1, -2, 5.0f, "NF1"}, {"BB(2)", 2, 0, 0, 5.0f, "W"},
  };
  for (const auto& c : cases) {
    PlayFixture::VisitorsBatWith(0);
    PutRunners(0);
    // Both columns are emptied first, so the only number that can be found is the one this row
    // places. With column 0 nothing is placed and the lookup must fail.
    for (auto* column : {&pitcher.WalkColumn, &pitcher.StrikeoutColumn})
      for (auto& entry : *column) entry = "";
    // The cell sits at index 3 here and at index 6 for strikeouts, while its number varies, so it
    // has to be found by its number and not by its position.
    if (c.column == 1) pitcher.WalkColumn[3] = ColumnEntry(c.cellValue, "82");
    if (c.column == 2) pitcher.StrikeoutColumn[6] = ColumnEntry(c.cellValue, "82");
    // The edited card goes straight into the buffer, which is where the resolvers look; changing
    // the fixture's own card alone would not reach them.
    game.PitcherCardBuffer = pitcher;
    game.HitterCardBuffer.RatingLevel = c.level;
    game.state.HomePitcherEndurance = c.endurance;
    game.state.CardResult = c.code;
    const bool cellPlay = std::string(c.result) == "NF1";
    // Only the play from the card draws a die. Together with the empty queue required below, this
    // shows that it was drawn.
    if (cellPlay) dice.Push(0);
    if (std::string(c.code).starts_with("K(")) {
      ResolveStrikeoutWithNumber(game);
    } else {
      ResolveWalkWithNumber(game);
    }
    // The bases were empty, so a runner on first can only be the walked batter. A play from the
    // card is known by the new CardResult, and what remains is taken for a strikeout, which the
    // score sheet must then confirm.
    std::string result = game.state.RunnerOnFirst == 1 ? "W" : cellPlay ? game.state.CardResult : "K";
    if (!cellPlay && result == "K") {
      const std::string& sheet = game.state.VisitorScoreSheet[game.state.ScoreSheetInningBase + 1][0];
      EXPECT_EQ(TrimBlanks(sheet), "K") << c.code;
    }
    EXPECT_EQ(result, c.result) << c.code << " at level " << c.level;
    EXPECT_EQ(dice.Left(), 0u);
    // The cells are cleared for the next row; a "K" left here would confirm a strikeout that never
    // happened.
    game.state.VisitorScoreSheet[game.state.ScoreSheetInningBase + 1] = {"        ", "        ", "        "};
  }
}

TEST_F(WalksStrikeouts, StarredNumbersByLevel) {
  // Rows are the number and columns the level. Level 0 lies below the valid range, so the first
  // column is false even for number 3, which counts at every level from 1 to 5.
  const bool walk[4][6] = {
      {false, false, false, false, false, false},  // 0
      {false, false, false, false, true, true},    // 1: levels 4, 5
      {false, false, true, true, true, true},      // 2: levels 2 .. 5
      {false, true, true, true, true, true},       // 3: every level
  };
  const bool strikeout[4][6] = {
      {false, false, false, false, false, false},
      {false, false, false, false, false, true},  // 1: level 5
      {false, false, false, true, true, true},    // 2: levels 3 .. 5
      {false, false, false, false, false, false},
  };
  for (int16_t level = 0; level <= 5; ++level) {
    game.HitterCardBuffer.RatingLevel = level;
    for (int16_t n = 0; n <= 3; ++n) {
      EXPECT_EQ(IsStarredWalkNumber(game, n), walk[n][level]) << n << " at level " << level;
      EXPECT_EQ(IsStarredStrikeoutNumber(game, n), strikeout[n][level]) << n << " at level " << level;
    }
    // Negative numbers occur in real codes and must be turned away before they are used as an
    // index.
    EXPECT_FALSE(IsStarredWalkNumber(game, -2));
    EXPECT_FALSE(IsStarredStrikeoutNumber(game, -3));
  }
}

// A pitcher's walk or strikeout cell that gives no play is told by the
// pitcher's card file and the column and entry it stands in.
TEST_F(WalksStrikeouts, APitcherColumnCellWithoutAPlayIsNamed) {
  const struct {
    const char* code;
    // Both cells are placed at index 3, and the message counts entries from 1, hence entry 4.
    const char* where;
  } cases[] = {{"BB(1)", "walk column entry 4"}, {"K(1)", "strikeout column entry 4"}};
  for (const auto& c : cases) {
    for (auto* column : {&pitcher.WalkColumn, &pitcher.StrikeoutColumn})
      for (auto& entry : *column) entry = "";
    pitcher.WalkColumn[3] = ColumnEntry(1, "153");
    pitcher.StrikeoutColumn[3] = ColumnEntry(1, "153");
    game.PitcherCardBuffer = pitcher;
    game.HitterCardBuffer.RatingLevel = 1;
    // The hitter's file is set on purpose, so the error can name the pitcher's file only if the
    // resolver changed it.
    game.CardResultFile = game.HitterCardFile;
    game.state.CardResult = c.code;
    // One die is on hand in case the play draws before the error is raised; the loop at the end
    // takes away whatever is left, so the next case starts with an empty queue.
    dice.Push(0);
    try {
      if (c.code[0] == 'K')
        ResolveStrikeoutWithNumber(game);
      else
        ResolveWalkWithNumber(game);
      // Reached only when the resolver returned normally, which means that the cell was accepted.
      ADD_FAILURE() << c.code << ": a cell without a play was played";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.File(), game.PitcherCardFile) << c.code;
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
    }
    while (dice.Left() > 0) dice.Below(10);
  }
}

}  // namespace
}  // namespace tvr
