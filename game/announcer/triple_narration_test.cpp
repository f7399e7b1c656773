// Triples as the announcer tells them, with the triple's code.

#include <gtest/gtest.h>

#include "game/announcer/hit_narration.h"
#include "game/announcer/narration_test_support.h"

namespace tvr {
namespace {

using LineList = std::vector<std::string>;

// The Game being narrated is `told`, and the batter DKKESSINGER of the CUBS is announced as
// KESSINGER. The tests script the phrase rolls, call one narrator, then compare the announced
// lines, the score-sheet code and the state left behind.
class TripleNarration : public testing_support::NarrationFixture {
 protected:
  // The parameter `season` hides the fixture's member of the same name, so the path needs
  // `this->season`. The record goes back to disk because the remark on the batter's triples
  // depends on this file.
  void BatterHasTriples(int16_t today, int16_t season) {
    BattingRecord r = Batting("CUBS", "DKKESSINGER");
    r.GameTriples = today;
    // The season figure leaves out today's triples: with 4 here and 1 today the announcer says
    // "TRIPLE NUMBER 5".
    r.SeasonTriples = season;
    WriteBattingRecord(PlayerFileName(this->season, "CUBS", "DKKESSINGER", PlayerFile::Batting), r, true);
  }
};

TEST_F(TripleNarration, DescriptionClosingAndCountByRollAndPark) {
  // The rows use designated initializers, which must follow the order of declaration, so moving a
  // field here means moving it in the rows too.
  struct Case {
    void (*call)(Game&, int16_t);
    const char* home = "METS";
    int16_t season = 11;
    int16_t starred = 0;
    int16_t bp = 0;
    const char* centerWall = "8";
    int bases = 0;
    const char* time;
    int16_t today, before;  // the batter's triples today (this one counted) and before the game
    // Phrase rolls in the order the narrator draws them. A row needs at least one, since the trace
    // below reads the first.
    std::vector<int> rolls;
    LineList lines;
    const char* code;
  };
  // Captureless lambdas give the three narrators one signature, so they fit the `call` pointer.
  // Only the narrator to center takes `starred`; the other two drop it.
  const auto center = [](Game& g, int16_t starred) { NarrateTripleToCenter(g, starred); };
  const auto left = [](Game& g, int16_t) { NarrateTripleToLeft(g); };
  const auto right = [](Game& g, int16_t) { NarrateTripleToRight(g); };
  // With the bases empty a triple to right draws three rolls. In {66, 10, 0} the 66 picks the
  // "HAMMERED INTO RIGHT" opener, 10 the chase that names WOBODA and 0 the closing "IT'S A
  // TRIPLE!"; the remark on his triples follows without a roll. With a runner on there is no
  // closing and no roll for it, so the center rows then script one roll instead of two.
  const Case cases[] = {
      // into the gap, bases empty: closing and the first triple of his year
      {.call = center,
       .time = "NIGHT",
       .today = 1,
       .before = 0,
       .rolls = {20, 0},
       .lines = {"DRIVEN DEEP INTO THE GAP!", "IT'S GOING IN BETWEEN THEM!", "IT ROLLS TO THE FENCE",
                 "KESSINGER IS AROUND SECOND AND HEADING FOR THIRD!", "A TRIPLE FOR KESSINGER!",
                 "KESSINGER HAS HIS FIRST TRIPLE OF THE YEAR!"},
       .code = "TPL 8"},
      // a runner on: the description alone; the center fielder throws it in
      {.call = left,
       .bases = 1,
       .time = "DAY",
       .today = 1,
       .before = 0,
       .rolls = {40, 35},
       .lines = {"LONG DRIVE! LEFT FIELD", "ONES RACES BACK", "IT'S OFF THE WALL!", "IT BOUNCES BEHIND ONES!",
                 "GEE THROWS IT IN"},
       .code = "TPL 7"},
      // to left at the first edges of its opener and its chase
      {.call = left,
       .bases = 1,
       .time = "DAY",
       .today = 1,
       .before = 0,
       .rolls = {32, 29},
       .lines = {"RIPPED DOWN THE LINE!", "IT'S A FAIR BALL!", "IT BOUNCES AWAY FROM ONES!",
                 "KESSINGER IS GOING TO THIRD!"},
       .code = "TPL 7"},
      {.call = left,
       .bases = 1,
       .time = "DAY",
       .today = 1,
       .before = 0,
       .rolls = {33, 30},
       .lines = {"LONG DRIVE! LEFT FIELD", "ONES RACES BACK", "IT'S OFF THE WALL!", "IT BOUNCES BEHIND ONES!",
                 "GEE THROWS IT IN"},
       .code = "TPL 7"},
      // to right, a chase roll of 70-84 tells nothing; the second today at night
      {.call = right,
       .time = "NIGHT",
       .today = 2,
       .before = 6,
       .rolls = {0, 75, 50},
       .lines = {"RIPPED DOWN THE LINE!", "HE HAS A STAND UP TRIPLE!",
                 "KESSINGER NOW HAS TWO TRIPLES IN TONIGHTS GAME!"},
       .code = "TPL 9"},
      // by day too: the second today wins over the season's number, and the
      // first of the year is told as at night
      {.call = right,
       .time = "DAY",
       .today = 2,
       .before = 3,
       .rolls = {0, 75, 50},
       .lines = {"RIPPED DOWN THE LINE!", "HE HAS A STAND UP TRIPLE!", "KESSINGER NOW HAS TWO TRIPLES IN TODAYS GAME!"},
       .code = "TPL 9"},
      {.call = right,
       .time = "DAY",
       .today = 1,
       .before = 0,
       .rolls = {0, 75, 50},
       .lines = {"RIPPED DOWN THE LINE!", "HE HAS A STAND UP TRIPLE!", "KESSINGER HAS HIS FIRST TRIPLE OF THE YEAR!"},
       .code = "TPL 9"},
      // the season's number is told in a day game only
      {.call = right,
       .time = "DAY",
       .today = 1,
       .before = 4,
       .rolls = {66, 10, 0},
       .lines = {"THIS IS HAMMERED INTO RIGHT!", "IT'S A FAIRBALL!", "IT BOUNCES AWAY FROM WOBODA!",
                 "KESSINGER IS GOING TO THIRD!", "IT'S A TRIPLE!",
                 "THAT IS TRIPLE NUMBER 5 FOR KESSINGER ON THE SEASON"},
       .code = "TPL 9"},
      {.call = right,
       .time = "NIGHT",
       .today = 1,
       .before = 4,
       .rolls = {66, 75, 0},
       .lines = {"THIS IS HAMMERED INTO RIGHT!", "IT'S A TRIPLE!"},
       .code = "TPL 9"},
      // a starred triple in the old Yankee Stadium with a BP of neither 1 nor 2
      {.call = center,
       .home = "YANKEES",
       .season = 22,
       .starred = -1,
       .bp = 3,
       .time = "NIGHT",
       .today = 1,
       .before = 3,
       .rolls = {5, 80},
       .lines = {"A STAND UP TRIPLE"},
       .code = "TPL 8"},
      {.call = center,
       .home = "YANKEES",
       .season = 22,
       .starred = -1,
       .bp = 1,
       .bases = 1,
       .time = "NIGHT",
       .today = 1,
       .before = 3,
       .rolls = {50},
       .lines = {"LONG DRIVE, CENTER FIELD", "GEE RACES BACK", "IT'S OFF THE WALL!", "IT GOES BEHIND GEE",
                 "ONES PLAYS IT BACK IN"},
       .code = "TPL 8"},
      {.call = center,
       .home = "MARLINS",
       .season = 7,
       .starred = -1,
       .bases = 1,
       .time = "DAY",
       .today = 1,
       .before = 3,
       .rolls = {90},
       .lines = {"DRIVEN DEEP INTO THE GAP!", "IT'S GOING IN BETWEEN THEM!",
                 "IT ROLLS ALL THE WAY TO THE 434ft CREVICE", "KESSINGER IS EASILY INTO THIRD"},
       .code = "TPL 8"},
      // an ordinary triple at the Marlins' park; the high and the low wall
      {.call = center,
       .home = "MARLINS",
       .season = 7,
       .centerWall = "10",
       .bases = 1,
       .time = "DAY",
       .today = 1,
       .before = 3,
       .rolls = {90},
       .lines = {"THIS IS HIT WELL INTO THE ALLEY!", "GEE IS AFTER IT", "HE LEAPS", "IT'S OFF THE WALL!",
                 "KESSINGER IS TRYING FOR THREE!"},
       .code = "TPL 8"},
      {.call = center,
       .bases = 1,
       .time = "DAY",
       .today = 1,
       .before = 3,
       .rolls = {90},
       .lines = {"LINED INTO RIGHT CENTER FIELD", "IT GETS BY GEE", "IT ROLLS TO THE FENCE",
                 "GEE FINALLY PLAYS IT IN OFF THE WALL"},
       .code = "TPL 8"},
  };
  for (const Case& c : cases) {
    // Several rows share a park and a first roll, such as the three METS rows that begin with 0,
    // so the trace narrows a failure down without always naming a single row.
    SCOPED_TRACE(std::string(c.home) + " " + std::to_string(c.rolls.front()));
    screen.log.clear();
    // The log and this score-sheet cell outlive a row; both are emptied so that the comparisons
    // below see only what this call wrote.
    told.state.VisitorScoreSheet[19] = {"", "", ""};
    PutRunners(c.bases);
    // The narrators are handed `told`, so the base state set up in `game` has to be copied across.
    told.state.BaseState = game.state.BaseState;
    told.state.HomeTeamName = c.home;
    told.state.LeagueSeasonCode = c.season;
    told.state.DayNight = c.time;
    // Written for every row, zero included, so that the 3 of one YANKEES row cannot carry over
    // into the next.
    told.FieldingCard.RangeCheckCard[kBpValue] = c.bp;
    told.ParkCard.WallHeights[2] = c.centerWall;
    BatterHasTriples(c.today, c.before);
    wording.script.assign(c.rolls.begin(), c.rolls.end());
    c.call(told, c.starred);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Codes(), c.code);
    // A roll left over would mean the narrator took a branch with fewer draws than the row
    // expects, even if the lines happened to match.
    EXPECT_TRUE(wording.script.empty());
    // Eleven is the length of DKKESSINGER, not of the announced KESSINGER, which has nine letters.
    EXPECT_EQ(told.state.CurrentBatterNameLength, 11);
  }
}

TEST_F(TripleNarration, QuickPlayWritesOnlyTheCodeAndReadsNoFile) {
  told.state.AnnouncerSpeed = 1;
  // An arbitrary marker: finding 42 again at the end shows that no new phrase roll was stored.
  told.state.PhraseRollValue = 42;
  // With the file gone, an attempt to read it would show up as a message in the log, as the next
  // test proves; the empty log below rules that out.
  std::filesystem::remove(PlayerFileName(season, "CUBS", "DKKESSINGER", PlayerFile::Batting));
  NarrateTripleToCenter(told, -1);
  EXPECT_EQ(Codes(), "TPL 8");
  EXPECT_TRUE(screen.log.empty());
  EXPECT_EQ(told.state.PhraseRollValue, 42);
}

TEST_F(TripleNarration, AMissingBatterFileIsNamedAndCostsOnlyTheRemark) {
  std::filesystem::remove(PlayerFileName(season, "CUBS", "DKKESSINGER", PlayerFile::Batting));
  // One roll each for the opener, the chase and the closing line.
  Roll({0, 0, 0});
  NarrateTripleToLeft(told);
  const LineList lines = Lines();
  // Stops the test here if nothing was announced, because back() on an empty vector is undefined.
  ASSERT_FALSE(lines.empty());
  // The remark would come after the closing line, so the closing being last shows that the remark
  // alone was dropped.
  EXPECT_EQ(lines.back(), "IT'S A TRIPLE!");
  bool named = false;
  for (const std::string& e : screen.log) named = named || (e.starts_with("message ") && e.find("DKKESSI") != e.npos);
  EXPECT_TRUE(named);
  EXPECT_EQ(Codes(), "TPL 7");
}

}  // namespace
}  // namespace tvr
