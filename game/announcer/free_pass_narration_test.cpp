// Strikeouts, walks and hit batsmen as the announcer tells them.

#include "game/announcer/free_pass_narration.h"

#include <gtest/gtest.h>

#include "common/formats/game_side.h"
#include "game/announcer/narration_test_support.h"
#include "game/engine/score_sheet.h"
#include "game/plays/walks_strikeouts.h"

namespace tvr {
namespace {

using testing_support::NarrationFixture;
using LineList = std::vector<std::string>;

// Names the suite and takes its setup from the shared fixture. The announcer calls run on `told`,
// while PutRunners fills `game`, so runners reach the call only when game.state is copied into
// told.state or their fields are set by hand.
class StrikeoutNarration : public NarrationFixture {};

// The fixture's names lose their first two characters on the screen:
// DKKESSINGER shows as KESSINGER, the METS' TSEAVER as EAVER and JGROTE as
// ROTE, the CUBS' FJENKINS as ENKINS and RHUNDLEY as UNDLEY.
TEST_F(StrikeoutNarration, SequencesByRollDieAndBases) {
  // One row is one call. A field left out of the braces takes its default here: bases empty, no
  // outs, visitors batting.
  struct Case {
    int roll;
    // The decision die varies between rows to cover both low and high values; the expected lines
    // follow from the roll, the bases, the outs and the batting side.
    int16_t die;
    // The code PutRunners takes: 0 empty, 1 first, 2 second, 3 third, 6 second and third, 7
    // loaded; 4 and 5 are the two pairs that include first.
    int bases = 0;
    int16_t outs = 0;
    bool homeBats = false;
    LineList lines;
  };
  // The rows cover the choice from two sides: the same roll under different bases (46 and 97
  // appear twice), and rolls next to each other where the wording changes (96 against 97, 98
  // against 99). With a runner on third and fewer than two outs an extra line follows the phrase,
  // so roll 32 with the bases loaded expects two lines.
  const Case cases[] = {
      // roll 0: two lines, the batter's surname at the end
      {.roll = 0, .die = 3, .lines = {"THAT IS A STRIKE", "THAT'S ALL FOR KESSINGER"}},
      // roll 12, a called third strike: the pitcher's name inside
      {.roll = 12, .die = 8, .outs = 1, .lines = {"STRIKE THREE CALLED", "INSIDE PAINT BY EAVER!"}},
      // 46 with the bases empty: the third strike gets away from the catcher
      {.roll = 46,
       .die = 2,
       .lines = {"A SWING AND A MISS, IT GETS AWAY FROM ROTE", "HE PICKS IT UP AND THROWS TO FIRST FOR THE OUT"}},
      // 46 with a runner on: one line with the batter
      {.roll = 46, .die = 2, .bases = 1, .lines = {"A SWING AND A MISS, KESSINGER HAS STRUCK OUT"}},
      // 97, runner on third, one out, visitors: the catcher named twice
      {.roll = 97,
       .die = 1,
       .bases = 3,
       .outs = 1,
       .lines = {"CURVE BALL SWUNG ON AND TIPPED INTO THE GLOVE OF ROTE", "STRIKE THREE!",
                 "ROTE GETS A BIG OUT, NOW IT WILL TAKE A HIT TO BRING IN A RUN"}},
      // 97, no outs, the home team bats: line 59 names the catcher
      {.roll = 97,
       .die = 9,
       .bases = 6,
       .homeBats = true,
       .lines = {"UNDLEY CATCHES THE BALL ON THE OUTSIDE CORNER", "STRIKE THREE!", "THAT IS JUST WHAT UNDLEY NEEDED"}},
      // runner on third, no outs, the visitors bat: their club
      {.roll = 32,
       .die = 0,
       .bases = 7,
       .lines = {"SWING, STRUCK OUT ON A FASTBALL", "A BIG STRIKEOUT, IT KEEPS THE CUBS FROM SCORING"}},
      // second and third, one out, the home team bats: line 61
      {.roll = 31,
       .die = 0,
       .bases = 6,
       .outs = 1,
       .homeBats = true,
       .lines = {"A SWING AND A MISS ON A FASTBALL",
                 "ENKINS GETS THE STRIKEOUT HE NEEDED, NOW IT WILL TAKE A HIT TO BRING THE RUN HOME FROM THIRD"}},
      // the high bands' edges: 96 the pitcher's line, 97-98 and 99 the catcher's
      {.roll = 96, .die = 0, .lines = {"A SWING AND A MISS, STRIKE THREE"}},
      {.roll = 98, .die = 0, .lines = {"CURVE BALL SWUNG ON AND TIPPED INTO THE GLOVE OF ROTE", "STRIKE THREE!"}},
      {.roll = 99, .die = 0, .lines = {"FOUL TIPPED, ROTE HANGS ON TO IT", "KESSINGER IS DOWN SWINGING"}},
      // the home batter's name
      {.roll = 4, .die = 0, .homeBats = true, .lines = {"GEE SWINGS AT A PITCH OVER HIS HEAD AND STRIKES OUT"}},
  };
  // Rows are independent of each other: the log is emptied and the whole state is copied afresh,
  // so the home side set for one row does not carry into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    screen.log.clear();
    PutRunners(c.bases);
    // Copied after PutRunners, so that the runners come along, and before the speed, outs and die
    // are set, since the copy would overwrite them.
    told.state = game.state;
    // 500 puts the calls on the screen; a speed of 1 is quick play, where no line is told.
    told.state.AnnouncerSpeed = 500;
    told.state.Outs = c.outs;
    told.state.DecisionDieValue = c.die;
    if (c.homeBats) {
      SetBattingSide(told.state, Side::Home);
      // Slot 1 of the home order is TAGEE, whose name appears as GEE in the roll 4 row.
      told.state.HomeBattingSlot = 1;
    }
    // Scripts a single roll: up to three lines of a row come from this one value.
    Roll({c.roll});
    NarrateStrikeout(told);
    EXPECT_EQ(Lines(), c.lines);
    // The state keeps the roll just drawn, so this shows that the phrase was picked by the
    // scripted value.
    EXPECT_EQ(told.state.PhraseRollValue, c.roll);
  }
}

// The special pair of lines for a strikeout with the hit and run on. No roll is scripted, because
// the text does not depend on one.
TEST_F(StrikeoutNarration, HitAndRunTellsTwoLinesOnlyWithoutRollOrOutLine) {
  PutRunners(7);
  told.state = game.state;
  told.state.AnnouncerSpeed = 500;
  // With two outs an ordinary strikeout ends with the out line; the exact list of two lines below
  // proves that it is left out here, and so is the remark about the runner on third.
  told.state.Outs = 2;
  told.state.HitAndRunOn = 1;
  told.state.DecisionDieValue = 8;
  NarrateStrikeout(told);
  EXPECT_EQ(Lines(), (LineList{"KESSINGER TAKES A CALLED THIRD STRIKE!", "ROTE GUNS IT TO SECOND"}));
  EXPECT_TRUE(screen.Saw("chart 24"));
  // The catcher, position 2, is left as the current fielder; he is the one named in the throw to
  // second.
  EXPECT_EQ(told.state.FielderPosition[0], 2);
  EXPECT_EQ(told.state.GameOver, 0);
}

TEST_F(StrikeoutNarration, CountBandsAddThePitchersGameStrikeouts) {
  PitchingRecord r = Pitching("METS", "TSEAVER");
  // The call runs after the strikeout is booked, so the stored count already includes it: 1 is
  // read as the first, not as one before this.
  r.GameStrikeouts = 1;
  // The count is read from the pitcher's file and not from the game state, so the test has to
  // write the file before the call.
  WritePitchingRecord(PlayerFileName(season, "METS", "TSEAVER", PlayerFile::Pitching), r, true);
  // Roll 6 lies in a band that adds the count line; roll 4 in the table above tells its phrase
  // alone.
  Roll({6});
  NarrateStrikeout(told);
  EXPECT_EQ(Lines(), (LineList{"SWUNG ON AND MISSED FOR STRIKE THREE", "THAT'S THE FIRST STRIKEOUT FOR EAVER "}));
}

// Needs no fixture, as the line depends on the two arguments alone. The counts sit on both sides
// of each change of wording: 2 and 3 (ordinal to number), 9 and 10 (the number alone to "NOW
// HAS"), 18 and 19 (words to digits). Zero and a negative count give an empty string.
TEST(StrikeoutCount, LineByTheGameCount) {
  EXPECT_EQ(StrikeoutCountLine(0, "SEAVER"), "");
  EXPECT_EQ(StrikeoutCountLine(-1, "SEAVER"), "");
  EXPECT_EQ(StrikeoutCountLine(2, "SEAVER"), "SECOND STRIKEOUT FOR SEAVER ");
  EXPECT_EQ(StrikeoutCountLine(3, "SEAVER"), "SEAVER GETS STRIKEOUT NUMBER THREE");
  EXPECT_EQ(StrikeoutCountLine(9, "SEAVER"), "SEAVER GETS STRIKEOUT NUMBER NINE");
  EXPECT_EQ(StrikeoutCountLine(10, "SEAVER"), "SEAVER NOW HAS TEN STRIKEOUTS!");
  EXPECT_EQ(StrikeoutCountLine(18, "SEAVER"), "SEAVER NOW HAS EIGHTEEN STRIKEOUTS!");
  EXPECT_EQ(StrikeoutCountLine(19, "SEAVER"), "SEAVER NOW HAS 19 STRIKEOUTS!");
}

TEST_F(StrikeoutNarration, ThirdOutEndsWithTheOutLine) {
  told.state.Outs = 2;
  // PutRunners changes `game` only, and told.state is not copied over here, so the runner on third
  // is carried across by the three assignments below.
  PutRunners(3);
  told.state.RunnerOnThird = 1;
  told.state.RunnerNameThird = game.state.RunnerNameThird;
  told.state.BaseState = 3;
  Roll({0});
  NarrateStrikeout(told);
  const LineList lines = Lines();
  // Only the presence of something after the two phrase lines is checked, not its wording. The
  // assertion is fatal because the next checks index into the list.
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[0], "THAT IS A STRIKE");
  EXPECT_EQ(lines[1], "THAT'S ALL FOR KESSINGER");
  // No runner-on-third line with two outs.
  for (const std::string& line : lines) EXPECT_EQ(line.find("STRIKEOUT, IT KEEPS"), std::string::npos) << line;
}

// Without the library the game goes on: one message naming the file, no
// phrase lines, the strikeout booked as ever.
TEST_F(StrikeoutNarration, MissingLibraryIsReportedOnceAndTheStrikeoutStillCounts) {
  // A path below a directory that the test does not create. `told` keeps a plain pointer to this
  // object, so it has to live through both calls.
  PhraseLibrary missing(root / "nowhere" / "libNarrantic.so");
  told.phraseLibrary = &missing;
  // Two strikeouts, so that a message repeated on the second failure would be counted.
  for (int i = 0; i < 2; ++i) {
    Roll({0});
    // Goes through the play routine and not the narration alone, since the outs must advance even
    // when there is nothing to tell.
    RecordStrikeout(told);
  }
  int messages = 0;
  // The log holds more than messages, so the entries are picked by their prefix, and the path must
  // stand in the text.
  for (const std::string& e : screen.log)
    if (e.starts_with("message ")) {
      ++messages;
      EXPECT_NE(e.find((root / "nowhere" / "libNarrantic.so").string()), std::string::npos) << e;
    }
  EXPECT_EQ(messages, 1);
  EXPECT_TRUE(Lines().empty());
  // One out for each of the two calls.
  EXPECT_EQ(told.state.Outs, 2);
  EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameStrikeouts),
            FieldOf(Batting("CUBS", "DKKESSINGER"), BattingField::GameStrikeouts));
}

class WalkNarration : public NarrationFixture {
 protected:
  // Sets up one walk and returns its lines. The score is not a parameter: it comes in with the
  // copy of game.state, so a test sets game.state.TeamRuns before calling this.
  LineList Walk(int bases, int16_t outs, std::initializer_list<int> rolls) {
    screen.log.clear();
    PutRunners(bases);
    told.state = game.state;
    told.state.AnnouncerSpeed = 500;
    told.state.Outs = outs;
    Roll(rolls);
    NarrateWalk(told);
    return Lines();
  }
};

// The leadoff wording needs both no outs and empty bases: roll 5 tells of a LEADOFF WALK at the
// start of an inning, but of a plain walk with one out, and roll 13 with a runner on second and no
// outs is plain too.
TEST_F(WalkNarration, BallFourLinesAndTheNewSituation) {
  struct Case {
    int bases = 0;
    int16_t outs = 0;
    // The first value picks the ball-four lines. A second one is listed where the new situation
    // has several wordings: a runner on first alone, a runner on second alone, or the bases
    // loaded. With first alone, 32 still moves the runner up, 33 to 65 name the club, and 66 names
    // the runners.
    std::vector<int> rolls;
    LineList lines;
  };
  const Case cases[] = {
      // leading off an inning: the leadoff variants
      {.rolls = {5}, .lines = {"BALL FOUR, KESSINGER DRAWS A LEADOFF WALK"}},
      {.rolls = {80}, .lines = {"THE PITCH IS OUTSIDE", "EAVER WALKS THE LEADOFF MAN"}},
      {.rolls = {86}, .lines = {"THE PITCH IS DOWN AND IN", "EAVER HAS PUT THE LEADOFF MAN ON"}},
      {.rolls = {99}, .lines = {"IT'S LOW, KESSINGER IS ON WITH A LEADOFF WALK"}},
      // an out made: the others
      {.outs = 1, .rolls = {5}, .lines = {"BALL FOUR, KESSINGER DRAWS A WALK"}},
      {.outs = 1, .rolls = {85}, .lines = {"IT'S OUTSIDE AND KESSINGER WALKS"}},
      {.outs = 1, .rolls = {89}, .lines = {"IT'S DOWN AND IN, KESSINGER WALKS"}},
      {.outs = 1, .rolls = {99}, .lines = {"TOO LOW, EAVER LOST HIM"}},
      // a runner on first: the runner moves up, or the next batter is named
      {.bases = 1, .rolls = {0, 10}, .lines = {"A FOUR-PITCH WALK BY EAVER", "ENKINS WILL MOVE UP TO SECOND"}},
      {.bases = 1, .rolls = {0, 32}, .lines = {"A FOUR-PITCH WALK BY EAVER", "ENKINS WILL MOVE UP TO SECOND"}},
      {.bases = 1,
       .rolls = {0, 33},
       .lines = {"A FOUR-PITCH WALK BY EAVER", "THAT PUTS CUBS AT FIRST AND SECOND FOR BECKERT"}},
      {.bases = 1,
       .rolls = {0, 65},
       .lines = {"A FOUR-PITCH WALK BY EAVER", "THAT PUTS CUBS AT FIRST AND SECOND FOR BECKERT"}},
      {.bases = 1,
       .rolls = {0, 40},
       .lines = {"A FOUR-PITCH WALK BY EAVER", "THAT PUTS CUBS AT FIRST AND SECOND FOR BECKERT"}},
      {.bases = 1,
       .rolls = {0, 66},
       .lines = {"A FOUR-PITCH WALK BY EAVER", "THAT PUTS RUNNERS ON FIRST AND SECOND, AND HERE'S BECKERT"}},
      // a runner on second: the outs before the walk
      {.bases = 2,
       .outs = 1,
       .rolls = {26, 50},
       .lines = {"KESSINGER CHECKS HIS SWING", "DID HE GO TOO FAR?", "NO, THE APPEAL IS DENIED",
                 "HE IS ON FIRST VIA THE WALK", "THE CUBS NOW HAVE RUNNERS ON FIRST AND SECOND WITH ONE OUT"}},
      {.bases = 2,
       .outs = 1,
       .rolls = {26, 10},
       .lines = {"KESSINGER CHECKS HIS SWING", "DID HE GO TOO FAR?", "NO, THE APPEAL IS DENIED",
                 "HE IS ON FIRST VIA THE WALK", "THE CUBS NOW HAVE RUNNERS ON FIRST AND SECOND WITH ONE OUT"}},
      {.bases = 2,
       .rolls = {13, 9},
       .lines = {"BALL FOUR, KESSINGER DRAWS A WALK", "WITH TWO ABOARD THE CUBS HAVE SOMETHING BREWING"}},
      {.bases = 3,
       .outs = 2,
       .rolls = {20},
       .lines = {"IT'S IN THE DIRT AND KESSINGER WALKS", "THAT PUTS RUNNERS ON THE CORNERS, AND HERE'S BECKERT"}},
      {.bases = 4, .rolls = {67}, .lines = {"IT'S HIGH AND KESSINGER WALKS", "THAT LOADS EM' UP FOR BECKERT"}},
      {.bases = 5, .rolls = {47}, .lines = {"IT'S CALLED A BALL", "EAVER WALKS HIM", "THE BASES ARE FULL"}},
      {.bases = 6, .rolls = {90}, .lines = {"KESSINGER TAKES IT LOW FOR BALL FOUR", "THE BASES ARE LOADED"}},
      // bases loaded: the runner forced home (his own name's length), or the pitcher
      {.bases = 7,
       .outs = 1,
       .rolls = {27, 0},
       .lines = {"IT ISN'T CLOSE", "KESSINGER IS ON WITH A WALK", "UNDLEY IS FORCED HOME FROM THIRD",
                 "AND THE BASES ARE STILL LOADED"}},
      {.bases = 7,
       .outs = 1,
       .rolls = {27, 49},
       .lines = {"IT ISN'T CLOSE", "KESSINGER IS ON WITH A WALK", "UNDLEY IS FORCED HOME FROM THIRD",
                 "AND THE BASES ARE STILL LOADED"}},
      {.bases = 7,
       .outs = 1,
       .rolls = {27, 50},
       .lines = {"IT ISN'T CLOSE", "KESSINGER IS ON WITH A WALK", "EAVER HAS WALKED IN A RUN"}},
  };
  for (const Case& c : cases) {
    // Several rows begin with the same roll; the base code printed with the comparison below helps
    // to tell them apart.
    SCOPED_TRACE(c.rolls.front());
    screen.log.clear();
    PutRunners(c.bases);
    told.state = game.state;
    told.state.AnnouncerSpeed = 500;
    told.state.Outs = c.outs;
    wording.script.assign(c.rolls.begin(), c.rolls.end());
    NarrateWalk(told);
    EXPECT_EQ(Lines(), c.lines) << c.bases;
    // A value left over would mean that the call drew fewer rolls than the row expects, for
    // example no second roll with the bases loaded.
    EXPECT_TRUE(wording.script.empty());
    // CurrentBatterName names the next batter afterwards.
    EXPECT_EQ(told.state.CurrentBatterName, "GBBECKERT");
  }
}

// Visitors bat and trail by one, two or three. After the walk one runner is on and the next batter
// stands for the second run, so only a deficit of two makes him the tying run; at one down the
// walked man is that run already.
TEST_F(WalkNarration, TyingRunOnlyWhenTwoRunsDown) {
  for (int16_t homeRuns : {1, 2, 3}) {
    // The visitors' runs come first, the home team's second. Set in game.state because Walk copies
    // it over `told`.
    game.state.TeamRuns = {0, homeRuns};
    // Roll 5 with one out gives a single ball-four line, so a second line can only be the remark
    // on the score.
    const LineList lines = Walk(0, 1, {5});
    EXPECT_EQ(lines.size(), homeRuns == 2 ? 2u : 1u) << homeRuns;
    if (homeRuns == 2) {
      EXPECT_EQ(lines.back(), "THAT WILL BRING THE TYING RUN UP TO THE PLATE");
    }
  }
}

TEST_F(WalkNarration, WinningRunOnlyInTheBottomOfTheNinthWithTheScoreTied) {
  // The half after the point is the bottom of an inning: 8.5 is the bottom of the ninth and 9.5
  // the bottom of the tenth. Both are exact in binary, so the comparison below with == holds.
  for (float inning : {8.5f, 9.5f}) {
    SCOPED_TRACE(inning);
    screen.log.clear();
    PutRunners(7);
    told.state = game.state;
    told.state.AnnouncerSpeed = 500;
    SetBattingSide(told.state, Side::Home);
    // The last place in the order, to check that the next batter wraps round to slot 1.
    told.state.HomeBattingSlot = 9;
    told.state.InningValue = inning;
    // Level before the walk, so the run forced in from third puts the home team ahead.
    told.state.TeamRuns = {3, 3};
    // Replaces the visiting runner's name that PutRunners left, as the home team is batting now.
    told.state.RunnerNameThird = "RHHUNDLEY";
    // The first 0 picks the four-pitch walk; the second is for the bases-loaded remark, where a
    // low value tells of the forced runner.
    Roll({0, 0});
    NarrateWalk(told);
    const LineList lines = Lines();
    // Fatal, because the first and the last element are read next.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "A FOUR-PITCH WALK BY ENKINS");
    if (inning == 8.5f)
      EXPECT_EQ(lines.back(), "ENKINS HAS WALKED IN THE WINNING RUN");
    else
      EXPECT_EQ(lines.back(), "AND THE BASES ARE STILL LOADED");
    // After slot 9 comes slot 1.
    EXPECT_EQ(told.state.CurrentBatterName, "TAGEE");
  }
}

class HitByPitchNarration : public NarrationFixture {};

TEST_F(HitByPitchNarration, CountedInEveryModeAndToldOnlyOnTheScreen) {
  // Read first, since the count comes from the player's file; later checks are relative to it.
  const int16_t before = CubsField("DKKESSINGER", BattingField::GameHitByPitch);
  // Quick play: the count, the roll and the cleared flag must come about with nothing shown.
  told.state.AnnouncerSpeed = 1;
  // Set by hand, so that the 0 checked afterwards can only come from the call.
  told.state.ErrorCheckFlag = 1;
  Roll({75});
  NarrateHitByPitch(told);
  EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameHitByPitch), before + 1);
  EXPECT_EQ(told.state.ErrorCheckFlag, 0);
  // The roll is drawn even though no line uses it.
  EXPECT_EQ(told.state.PhraseRollValue, 75);
  EXPECT_TRUE(Lines().empty());

  struct Case {
    int roll;
    LineList lines;
  };
  // One roll from each of four phrases, with one to four lines; the pitcher is named in some of
  // them and left out in others.
  const Case cases[] = {
      {0, {"KESSINGER IS HIT BY EAVER!", "HE STARES OUT AT EAVER", "HE LOOKS OK AND HEADS DOWN TO FIRST"}},
      {47,
       {"KESSINGER IS BEANED!", "HE IS STILL DOWN", "IT LOOKS LIKE EAVER HIT HIM ON THE HELMET",
        "KESSINGER IS NOW UP AND SEEMS TO BE OK"}},
      {94, {"THE TWO ONE PITCH  - INSIDE - AND IT HIT HIM!"}},
      {99,
       {"DID THAT HIT HIM? YES - IT LOOKS LIKE IT GOT HIS SHIRT!", "KESSINGER GET'S A PAIN-FREE FREE PASS TO FIRST!"}},
  };
  told.state.AnnouncerSpeed = 500;
  for (const Case& c : cases) {
    screen.log.clear();
    Roll({c.roll});
    NarrateHitByPitch(told);
    EXPECT_EQ(Lines(), c.lines) << c.roll;
  }
  // One hit batsman in quick play and four on the screen make five, so telling the lines adds no
  // second count.
  EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameHitByPitch), before + 5);
}

}  // namespace
}  // namespace tvr
