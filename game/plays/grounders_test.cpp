/*
 * Checks ground-ball play against tables of situations: first the double-play chart and the check
 * that reads it, then whole plays through the entry routines, then shared steps such as the error
 * check, the charts on screen and the infield single. The play tests set ratings, bases, outs and
 * tactics on the fixture's Game, queue any dice they need to fix, call the routine and compare
 * runs, outs, records and the score sheet with what stood before. One Game serves all the cases of
 * a test, so each loop has to reset what the last play may have changed before it measures the
 * next.
 */
#include "game/plays/grounders.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/engine/ground_play_test_support.h"

namespace tvr {
namespace {

using testing_support::GroundPlayFixture;

// ------------------------------------------------------ the double-play charts

TEST(DoublePlayChart, LimitsByBatterSpeedAndFielder) {
  // Speed rows A, B, C, D; columns first, second, third, short, then a
  // catcher and a left fielder, who never turn two.
  const struct {
    GrounderKind kind;
    char speed;
    // The marker cannot be -1, because that is a real limit: a routine grounder to first or third
    // with a speed-A batter turns two on a total of exactly -1 and on nothing else.
    std::array<int, 6> limits;  // -99: no double play
  } rows[] = {
      {GrounderKind::Hard, 'A', {6, 9, 6, 9, -99, -99}},
      {GrounderKind::Hard, 'B', {9, 9, 9, 9, -99, -99}},
      {GrounderKind::Hard, 'C', {9, 9, 9, 9, -99, -99}},
      {GrounderKind::Hard, 'D', {-99, -99, -99, -99, -99, -99}},
      {GrounderKind::Routine, 'A', {-1, 2, -1, 2, -99, -99}},
      {GrounderKind::Routine, 'B', {2, 6, 2, 6, -99, -99}},
      {GrounderKind::Routine, 'C', {6, 9, 6, 9, -99, -99}},
      {GrounderKind::Routine, 'D', {-99, -99, -99, -99, -99, -99}},
  };
  // The order has to match the columns of limits, since the same index reads both. The 2 and the 7
  // stand last and check that a fielder outside 3 to 6 gets no limit at any speed.
  const int16_t fielders[] = {3, 4, 5, 6, 2, 7};
  for (const auto& row : rows) {
    for (size_t i = 0; i < 6; ++i) {
      const std::optional<int16_t> limit = DoublePlayLimit(row.kind, row.speed, fielders[i]);
      if (row.limits[i] == -99) {
        EXPECT_FALSE(limit) << row.speed << " " << fielders[i];
      } else {
        // ASSERT rather than EXPECT, because the next line dereferences the optional: an empty one
        // has to end the test here.
        ASSERT_TRUE(limit) << row.speed << " " << fielders[i];
        EXPECT_EQ(*limit, row.limits[i]) << row.speed << " " << fielders[i];
      }
    }
  }
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class DoublePlayCheck : public GroundPlayFixture {};

// The total of the decision die and the pivot man's rating against the cell.
TEST_F(DoublePlayCheck, TotalFromMinusOneToTheLimitTurnsTwo) {
  // The cases stand on both sides of each edge. A routine grounder to first with speed A has the
  // limit -1, so die 0 with rating -1 is made, while totals of 0 and -2 both fail. A hard grounder
  // to first with speed A has the limit 6, so die 2 with rating 4 is made and die 3 with rating 4
  // is not.
  const struct {
    GrounderKind kind;
    int16_t fielder;
    const char* speed;
    int16_t die;
    int16_t rating;  // of the pivot man (the shortstop for first and second, the second baseman else)
    bool made;
  } cases[] = {
      {GrounderKind::Routine, 3, "A", 0, -1, true},   // exactly -1
      {GrounderKind::Routine, 3, "A", 2, -2, false},  // 0
      {GrounderKind::Routine, 3, "A", 0, -2, false},  // below -1
      {GrounderKind::Hard, 3, "A", 2, 4, true},       // 6
      {GrounderKind::Hard, 3, "A", 3, 4, false},      // 7
      {GrounderKind::Hard, 6, "C", 9, 1, false},      // 10
      {GrounderKind::Hard, 6, "C", 9, 0, true},       // 9
      {GrounderKind::Hard, 5, "C", 9, 0, true},       // the second baseman pivots
      {GrounderKind::Routine, 4, "B", 3, 3, true},    // 6
      {GrounderKind::Routine, 4, "B", 3, 4, false},   // 7
      {GrounderKind::Hard, 4, "D", 3, 0, false},      // a speed-D batter
      // A die of 1 sends a middle infielder to second himself: the rating
      // counts 0 and the total is 1.
      {GrounderKind::Routine, 6, "A", 1, 9, true},
      {GrounderKind::Routine, 3, "A", 1, 9, false},  // not at first base: the rating counts
  };
  for (const auto& c : cases) {
    // The rating goes to the man who should pivot and the other gets 0, so reading the wrong man
    // shows. For a routine grounder to second, speed B, die 3 and rating 4, the right man gives 7,
    // over the limit of 6; the other would give 3 and a double play.
    SetPivotRatings(c.fielder == 3 || c.fielder == 4 ? c.rating : 0, c.fielder == 5 || c.fielder == 6 ? c.rating : 0);
    SetBatterSpeed(c.speed);
    VisitorsBatWith(0);
    GameState& s = game.state;
    s.RunnerName = "DKKESSINGER";
    // The check is called directly here, without an entry routine before it, so the speed letter
    // that picks the chart row has to be set by hand.
    s.RunnerSpeedLetter = c.speed[0];
    s.FielderPosition[0] = c.fielder;
    s.DecisionDieValue = c.die;
    // Cleared for each case, or a -1 from an earlier one could pass for this one's result. The
    // last two cases depend on it: the shortstop with die 1 expects -1, the first baseman with die
    // 1 right after him expects 0.
    game.play.PivotManOutFlag = 0;
    const bool made =
        c.kind == GrounderKind::Hard ? CheckHardGrounderDoublePlay(game) : CheckRoutineGrounderDoublePlay(game);
    EXPECT_EQ(made, c.made) << c.speed << " fielder " << c.fielder << " die " << c.die << " rating " << c.rating;
    // The flag tells that the fielder took second himself, so it needs both a die of 1 and a
    // middle infielder. It is tested apart from the result because the total alone would not show
    // why the rating was left out.
    EXPECT_EQ(game.play.PivotManOutFlag, c.die == 1 && (c.fielder == 4 || c.fielder == 6) ? -1 : 0);
  }
}

TEST_F(DoublePlayCheck, ChartMarksTheSpeedRowAndFielderColumn) {
  GameState& s = game.state;
  // Any speed but quick play would serve to get the charts shown; the value 1 used further down is
  // quick play.
  s.AnnouncerSpeed = 500;
  s.RunnerSpeedLetter = 'B';
  s.FielderPosition[0] = 6;
  ShowRoutineGrounderDoublePlayChart(game);
  EXPECT_TRUE(shown.Saw("chart 13"));
  EXPECT_TRUE(shown.Saw("mark 351,84,45,19"));
  // The log only grows, so it is emptied before the next call; otherwise chart 13 from the first
  // call would satisfy the checks on a later one.
  shown.log.clear();
  s.RunnerSpeedLetter = 'A';
  s.FielderPosition[0] = 3;
  ShowHardGrounderDoublePlayChart(game);
  EXPECT_TRUE(shown.Saw("mark 87,66,45,19"));
  // A speed-D batter: the chart is shown and waited for, nothing is marked.
  shown.log.clear();
  s.RunnerSpeedLetter = 'D';
  ShowHardGrounderDoublePlayChart(game);
  EXPECT_TRUE(shown.Saw("chart 13"));
  EXPECT_TRUE(shown.Saw("close chart"));
  // rfind with position 0 can match only at the very start of the entry, so this rejects entries
  // that begin with "mark" and lets the word pass elsewhere in a line.
  for (const std::string& entry : shown.log) EXPECT_NE(entry.rfind("mark", 0), 0u) << entry;
  // Quick play shows nothing.
  shown.log.clear();
  s.AnnouncerSpeed = 1;
  ShowHardGrounderDoublePlayChart(game);
  EXPECT_TRUE(shown.log.empty());
}

// ------------------------------------------------- the plays by bases and outs

struct GrounderCase {
  const char* what;
  // The entry routine under test, called with nothing but the Game; all the other inputs reach it
  // through the state that RunCases prepares.
  void (*play)(Game&);
  // The runners as one number: 0 none, 1 first, 2 second, 3 third, 4 first and third, 5 first and
  // second, 6 second and third, 7 loaded. Note that 3 is a man on third alone and 4 is not the
  // loaded bases.
  int bases;
  int16_t outs;
  // Put into the state as the decision die already rolled, not queued as a draw; RunCases switches
  // the error check off, and with it the rerolling of this die.
  int16_t die;
  const char* speed;    // the batter's
  int16_t pivotRating;  // both pivot men's
  // 1 when the play is on. On a hard grounder to second with a man on first it takes over from the
  // chart: die 6 moves him to second on a GO 4-3, die 7 gives a DP 463. With the bases loaded it
  // changes nothing.
  int16_t hitAndRun;
  // Drawing in the whole infield and drawing in the corners are separate inputs and differ for the
  // middle infielders. On a routine grounder to short with men on first and third and die 5, the
  // corners in still gives a DP 643 and a run, while the infield in gives a GO 6-3 with the man on
  // third held.
  int16_t infieldIn;
  bool cornersIn;
  // Needed where a routine grounder to first draws to settle who makes the putout. With men on
  // first and third and the hit and run on, a draw of 10 gives GO 3U and a draw of 40 gives GO
  // 3-1.
  int playDraw;  // a draw of the play's own dice, -1 none
  // After the play.
  const char* bases_after;
  int runs;
  // Kept apart from runs because the two differ on a double play: with first and third and none
  // out the run scores on the DP 643, but the batter is credited with nothing. When the relay is
  // beaten he gets it.
  int runsBattedIn;
  int outsMade;
  int doublePlays;
  // The last code on the score sheet, compared in full, so it also fixes which fielders handled
  // the ball and in what order.
  const char* code;
  // What is left of the 5.0 that RunCases gives the pitcher before each play.
  float endurance;
};

// One play from a prepared situation per case; the bases, runs, outs, the
// pitcher's outs and endurance, the team's double plays and the code after.
class GrounderPlays : public GroundPlayFixture {
 protected:
  // Runs the whole table on one Game, so a row must not count on anything left by the row before
  // it.
  void RunCases(const std::vector<GrounderCase>& cases);
};

// Hard grounders go by the chart's hard rows. To short with speed C the limit is 9: die 3 and
// rating 0 total 3 and turn two, die 5 and rating 5 total 10 and the relay is beaten. A double
// play with none out lets the man on third score; with one out it ends the inning and his run does
// not count.
TEST_F(GrounderPlays, HardGroundersToTheInfielders) {
  // The usual price of a ground ball is 0.67 of the 5.0, and 0.34 for a double play, but the names
  // do not follow the outs in each row. A relay beaten after a grounder to short still ends at
  // 4.66, and the hit-and-run double play on die 7 ends at 4.33.
  const float out = 4.33f, dp = 4.66f;
  RunCases({
      {"bases empty", ResolveHardGrounderToShort, 0, 0, 5, "C", 0, 0, 0, false, -1, "- - -", 0, 0, 1, 0, "GO 6-3", out},
      {"first: double play", ResolveHardGrounderToShort, 1, 0, 3, "C", 0, 0, 0, false, -1, "- - -", 0, 0, 2, 1,
       "DP 643", dp},
      {"first: relay beaten", ResolveHardGrounderToShort, 1, 0, 5, "C", 5, 0, 0, false, -1, "- - B", 0, 0, 1, 0,
       "FC 6-4", dp},
      {"first to 1B: relay beaten", ResolveHardGrounderToFirst, 1, 0, 5, "C", 5, 0, 0, false, -1, "- - B", 0, 0, 1, 0,
       "FC 3-6", out},
      {"first to 1B: double play", ResolveHardGrounderToFirst, 1, 0, 3, "C", 0, 0, 0, false, -1, "- - -", 0, 0, 2, 1,
       "DP 343", dp},
      {"first to 1B, speed A, total 7", ResolveHardGrounderToFirst, 1, 0, 7, "A", 0, 0, 0, false, -1, "- - B", 0, 0, 1,
       0, "FC 3-6", out},
      {"first to 1B, speed A, total 6", ResolveHardGrounderToFirst, 1, 0, 6, "A", 0, 0, 0, false, -1, "- - -", 0, 0, 2,
       1, "DP 343", dp},
      {"first to 3B, speed D", ResolveHardGrounderToThird, 1, 0, 3, "D", 0, 0, 0, false, -1, "- - B", 0, 0, 1, 0,
       "FC 5-4", out},
      {"first and third, none out: the run counts", ResolveHardGrounderToShort, 4, 0, 3, "C", 0, 0, 0, false, -1,
       "- - -", 1, 0, 2, 1, "DP 643", dp},
      {"first and third, one out: the inning ends", ResolveHardGrounderToShort, 4, 1, 3, "C", 0, 0, 0, false, -1,
       "- - -", 0, 0, 2, 1, "DP 643", dp},
      {"first and third: relay beaten", ResolveHardGrounderToShort, 4, 0, 5, "C", 5, 0, 0, false, -1, "- - B", 1, 1, 1,
       0, "FC 6-4", dp},
      {"first and second: double play", ResolveHardGrounderToSecond, 5, 0, 3, "C", 0, 0, 0, false, -1, "2 - -", 0, 0, 2,
       1, "DP 463", dp},
      {"loaded: double play", ResolveHardGrounderToShort, 7, 0, 3, "C", 0, 0, 0, false, -1, "2 - -", 1, 0, 2, 1,
       "DP 643", dp},
      {"loaded: relay beaten", ResolveHardGrounderToShort, 7, 0, 5, "C", 5, 0, 0, false, -1, "2 - B", 1, 1, 1, 0,
       "FC 6-4", dp},
      {"2B hit and run, die 6", ResolveHardGrounderToSecond, 1, 0, 6, "C", 0, 1, 0, false, -1, "- 1 -", 0, 0, 1, 0,
       "GO 4-3", out},
      {"2B hit and run, die 7", ResolveHardGrounderToSecond, 1, 0, 7, "C", 0, 1, 0, false, -1, "- - -", 0, 0, 2, 1,
       "DP 463", out},
      {"1B hit and run: never two", ResolveHardGrounderToFirst, 1, 0, 7, "C", 0, 1, 0, false, -1, "- 1 -", 0, 0, 1, 0,
       "GO 3U", out},
      {"3B hit and run, first and second", ResolveHardGrounderToThird, 5, 0, 7, "C", 0, 1, 0, false, -1, "2 1 -", 0, 0,
       1, 0, "GO 5-3", out},
      {"SS hit and run, first and third", ResolveHardGrounderToShort, 4, 0, 3, "C", 0, 1, 0, false, -1, "3 1 -", 0, 0,
       1, 0, "GO 6-3", out},
      {"loaded: the hit and run is not looked at", ResolveHardGrounderToShort, 7, 0, 3, "C", 0, 1, 0, false, -1,
       "2 - -", 1, 0, 2, 1, "DP 643", dp},
      {"third, infield back: the run scores", ResolveHardGrounderToThird, 3, 0, 5, "C", 0, 0, 0, false, -1, "- - -", 1,
       1, 1, 0, "GO 5-3", out},
      {"third, corners in: held", ResolveHardGrounderToThird, 3, 0, 2, "C", 0, 0, 0, true, -1, "3 - -", 0, 0, 1, 0,
       "GO 5-3", out},
      {"third to 1B, corners in: scores", ResolveHardGrounderToFirst, 3, 0, 2, "C", 0, 0, 0, true, -1, "- - -", 1, 1, 1,
       0, "GO 3U", out},
      {"first and third to 1B, corners in: held", ResolveHardGrounderToFirst, 4, 0, 2, "C", 0, 0, 0, true, -1, "3 1 -",
       0, 0, 1, 0, "GO 3U", out},
      {"second and third to 3B: he holds at second", ResolveHardGrounderToThird, 6, 0, 5, "C", 0, 0, 0, false, -1,
       "- 2 -", 1, 1, 1, 0, "GO 5-3", out},
      {"second and third to 1B: he moves over", ResolveHardGrounderToFirst, 6, 0, 5, "C", 0, 0, 0, false, -1, "2 - -",
       1, 1, 1, 0, "GO 3U", out},
      {"second and third to 2B, infield in", ResolveHardGrounderToSecond, 6, 0, 2, "C", 0, 0, 1, false, -1, "3 2 -", 0,
       0, 1, 0, "GO 4-3", out},
      {"second and third to 2B, corners in only", ResolveHardGrounderToSecond, 6, 0, 7, "C", 0, 0, 0, true, -1, "2 - -",
       1, 1, 1, 0, "GO 4-3", out},
      {"loaded, infield in, 3B, speed B: force home", ResolveHardGrounderToThird, 7, 0, 2, "B", 0, 0, 1, false, -1,
       "2 1 B", 0, 0, 1, 0, "FO 5-2", out},
      {"loaded, infield in, 3B, speed A: home to first", ResolveHardGrounderToThird, 7, 0, 2, "A", 0, 0, 1, false, -1,
       "2 1 -", 0, 0, 2, 1, "DP 523", dp},
      {"loaded, infield in, SS, speed A: force home", ResolveHardGrounderToShort, 7, 0, 2, "A", 0, 0, 1, false, -1,
       "2 1 B", 0, 0, 1, 0, "FO 6-2", out},
      {"loaded, infield in, SS, speed C: home to first", ResolveHardGrounderToShort, 7, 0, 2, "C", 0, 0, 1, false, -1,
       "2 1 -", 0, 0, 2, 1, "DP 623", dp},
      {"loaded, corners in, 1B: home to first", ResolveHardGrounderToFirst, 7, 0, 2, "C", 0, 0, 0, true, -1, "2 1 -", 0,
       0, 2, 1, "DP 323", dp},
      {"second to SS: he stays", ResolveHardGrounderToShort, 2, 0, 5, "C", 0, 0, 0, false, -1, "- 2 -", 0, 0, 1, 0,
       "GO 6-3", out},
      {"second to 2B: he moves up", ResolveHardGrounderToSecond, 2, 0, 5, "C", 0, 0, 0, false, -1, "2 - -", 0, 0, 1, 0,
       "GO 4-3", out},
      {"second to 1B: he moves up", ResolveHardGrounderToFirst, 2, 0, 5, "C", 0, 0, 0, false, -1, "2 - -", 0, 0, 1, 0,
       "GO 3-1", out},
      {"two outs, loaded: the force at second", ResolveHardGrounderToShort, 7, 2, 5, "C", 0, 0, 0, false, -1, "- - -",
       0, 0, 1, 0, "FC 6-4", out},
      {"die 1 to 2B: he takes second himself", ResolveHardGrounderToSecond, 1, 0, 1, "C", 5, 0, 0, false, -1, "- - -",
       0, 0, 2, 1, "DP 4-3", dp},
      {"die 1 to 1B: the shortstop's rating counts", ResolveHardGrounderToFirst, 1, 0, 1, "C", 9, 0, 0, false, -1,
       "- - B", 0, 0, 1, 0, "FC 3-6", out},
      {"bases empty to 1B, die 0: the pitcher covers", ResolveHardGrounderToFirst, 0, 0, 0, "C", 0, 0, 0, false, -1,
       "- - -", 0, 0, 1, 0, "GO 3-1", out},
  });
}

// The routine rows of the chart are tighter, so the batter's speed matters more: die 5 with rating
// 0 to short turns two against speed C (limit 9) but only gets the force against speed A (limit
// 2). With men on second and third, the die also settles whether the second one moves up on a ball
// to short: he does on 8 and stays on 5.
TEST_F(GrounderPlays, RoutineGroundersToTheInfielders) {
  // In this table the two values do follow the outs: the double-play rows end at 4.66 and the rows
  // with a single out at 4.33.
  const float out = 4.33f, dp = 4.66f;
  RunCases({
      {"first: double play", ResolveRoutineGrounderToShort, 1, 0, 5, "C", 0, 0, 0, false, -1, "- - -", 0, 0, 2, 1,
       "DP 643", dp},
      {"first, speed A: force only", ResolveRoutineGrounderToShort, 1, 0, 5, "A", 0, 0, 0, false, -1, "- - B", 0, 0, 1,
       0, "FC 6-4", out},
      {"1B, speed A, total -1", ResolveRoutineGrounderToFirst, 1, 0, 0, "A", -1, 0, 0, false, -1, "- - -", 0, 0, 2, 1,
       "DP 343", dp},
      {"1B, speed A, total 0", ResolveRoutineGrounderToFirst, 1, 0, 1, "A", -1, 0, 0, false, -1, "- - B", 0, 0, 1, 0,
       "FC 3-4", out},
      {"3B, speed B, total 2", ResolveRoutineGrounderToThird, 1, 0, 2, "B", 0, 0, 0, false, -1, "- - -", 0, 0, 2, 1,
       "DP 543", dp},
      {"3B, speed B, total 3", ResolveRoutineGrounderToThird, 1, 0, 3, "B", 0, 0, 0, false, -1, "- - B", 0, 0, 1, 0,
       "FC 5-4", out},
      {"third, one out: the run scores", ResolveRoutineGrounderToThird, 3, 1, 5, "C", 0, 0, 0, false, -1, "- - -", 1, 1,
       1, 0, "GO 5-3", out},
      {"third, none out: the run scores", ResolveRoutineGrounderToThird, 3, 0, 5, "C", 0, 0, 0, false, -1, "- - -", 1,
       1, 1, 0, "GO 5-3", out},
      {"third, infield in: held", ResolveRoutineGrounderToSecond, 3, 0, 9, "C", 0, 0, 1, false, -1, "3 - -", 0, 0, 1, 0,
       "GO 4-3", out},
      {"second and third to SS, batting right, die 8", ResolveRoutineGrounderToShort, 6, 0, 8, "C", 0, 0, 0, false, -1,
       "2 - -", 1, 1, 1, 0, "GO 6-3", out},
      {"second and third to SS, batting right, die 5", ResolveRoutineGrounderToShort, 6, 0, 5, "C", 0, 0, 0, false, -1,
       "- 2 -", 1, 1, 1, 0, "GO 6-3", out},
      {"second and third to 3B: he holds", ResolveRoutineGrounderToThird, 6, 0, 5, "C", 0, 0, 0, false, -1, "- 2 -", 1,
       1, 1, 0, "GO 5-3", out},
      {"second and third to 2B, infield in: no single", ResolveRoutineGrounderToSecond, 6, 0, 9, "C", 0, 0, 1, false,
       -1, "3 2 -", 0, 0, 1, 0, "GO 4-3", out},
      {"first and third to 2B, hit and run: tried all the same", ResolveRoutineGrounderToSecond, 4, 0, 5, "C", 0, 1, 0,
       false, -1, "- - -", 1, 0, 2, 1, "DP 463", dp},
      {"first and third to 1B, hit and run", ResolveRoutineGrounderToFirst, 4, 0, 5, "C", 0, 1, 0, false, 10, "3 1 -",
       0, 0, 1, 0, "GO 3U", out},
      {"first and third to 1B, hit and run, the pitcher covers", ResolveRoutineGrounderToFirst, 4, 0, 5, "C", 0, 1, 0,
       false, 40, "3 1 -", 0, 0, 1, 0, "GO 3-1", out},
      {"first and third to 1B, corners in", ResolveRoutineGrounderToFirst, 4, 0, 5, "C", 0, 0, 0, true, 70, "3 1 -", 0,
       0, 1, 0, "GO 3U", out},
      {"first and third to SS, corners in: double play", ResolveRoutineGrounderToShort, 4, 0, 5, "C", 0, 0, 0, true, -1,
       "- - -", 1, 0, 2, 1, "DP 643", dp},
      {"first and third to SS, infield in", ResolveRoutineGrounderToShort, 4, 0, 5, "C", 0, 0, 1, false, -1, "3 1 -", 0,
       0, 1, 0, "GO 6-3", out},
      {"first and third, one out, double play", ResolveRoutineGrounderToShort, 4, 1, 5, "C", 0, 0, 0, false, -1,
       "- - -", 0, 0, 2, 1, "DP 643", dp},
      {"first and third: force only", ResolveRoutineGrounderToShort, 4, 0, 5, "A", 0, 0, 0, false, -1, "- - B", 1, 1, 1,
       0, "FC 6-4", out},
      {"loaded, infield in: force at home", ResolveRoutineGrounderToShort, 7, 0, 5, "A", 0, 0, 1, false, -1, "2 1 B", 0,
       0, 1, 0, "FC 6-2", out},
      {"loaded, corners in to 3B: force at home", ResolveRoutineGrounderToThird, 7, 1, 5, "C", 0, 0, 0, true, -1,
       "2 1 B", 0, 0, 1, 0, "FC 5-2", out},
      {"loaded: double play", ResolveRoutineGrounderToShort, 7, 0, 5, "C", 0, 0, 0, false, -1, "2 - -", 1, 0, 2, 1,
       "DP 643", dp},
      {"loaded, speed A: force only", ResolveRoutineGrounderToSecond, 7, 0, 5, "A", 0, 0, 0, false, -1, "2 - B", 1, 1,
       1, 0, "FC 4-6", out},
      {"first, hit and run", ResolveRoutineGrounderToShort, 1, 0, 5, "C", 0, 1, 0, false, -1, "- 1 -", 0, 0, 1, 0,
       "GO 6-3", out},
      {"first and second, hit and run", ResolveRoutineGrounderToThird, 5, 0, 5, "C", 0, 1, 0, false, -1, "2 1 -", 0, 0,
       1, 0, "GO 5-3", out},
      {"first and second: double play", ResolveRoutineGrounderToFirst, 5, 0, 5, "C", 0, 0, 0, false, -1, "2 - -", 0, 0,
       2, 1, "DP 343", dp},
      {"second to 3B: he stays", ResolveRoutineGrounderToThird, 2, 0, 5, "C", 0, 0, 0, false, -1, "- 2 -", 0, 0, 1, 0,
       "GO 5-3", out},
      {"second to 1B: he moves up", ResolveRoutineGrounderToFirst, 2, 0, 5, "C", 0, 0, 0, false, 0, "2 - -", 0, 0, 1, 0,
       "GO 3U", out},
      {"second to SS, die 8: he moves up", ResolveRoutineGrounderToShort, 2, 0, 8, "C", 0, 0, 0, false, -1, "2 - -", 0,
       0, 1, 0, "GO 6-3", out},
      {"two outs, loaded", ResolveRoutineGrounderToThird, 7, 2, 5, "C", 0, 0, 0, false, -1, "- - -", 0, 0, 1, 0,
       "GO 5-3", out},
      {"bases empty to 1B, die 3", ResolveRoutineGrounderToFirst, 0, 0, 3, "C", 0, 0, 0, false, -1, "- - -", 0, 0, 1, 0,
       "GO 3-1", out},
      {"bases empty to 1B, die 4", ResolveRoutineGrounderToFirst, 0, 0, 4, "C", 0, 0, 0, false, -1, "- - -", 0, 0, 1, 0,
       "GO 3U", out},
  });
}

// With fewer than two outs no run scores in these rows: the man on third holds, or is the force at
// home when the bases are loaded. A hard grounder with a man on first then gives two outs, a
// routine one only the lead force with the batter safe. With two outs both kinds take the plain
// out at first.
TEST_F(GrounderPlays, GroundersBackToThePitcher) {
  const float out = 4.33f, dp = 5.0f - 0.34f;
  RunCases({
      {"hard, loaded, none out", ResolveHardGrounderToPitcher, 7, 0, 5, "C", 0, 0, 0, false, -1, "2 1 -", 0, 0, 2, 1,
       "DP 123", dp},
      {"hard, loaded, one out", ResolveHardGrounderToPitcher, 7, 1, 5, "C", 0, 0, 0, false, -1, "- - -", 0, 0, 2, 1,
       "DP 123", dp},
      {"hard, first and third", ResolveHardGrounderToPitcher, 4, 0, 5, "C", 0, 0, 0, false, -1, "3 - -", 0, 0, 2, 1,
       "DP 163", dp},
      {"hard, first and second", ResolveHardGrounderToPitcher, 5, 0, 5, "C", 0, 0, 0, false, -1, "2 - -", 0, 0, 2, 1,
       "DP 143", dp},
      {"hard, first", ResolveHardGrounderToPitcher, 1, 0, 5, "C", 0, 0, 0, false, -1, "- - -", 0, 0, 2, 1, "DP 163",
       dp},
      {"hard, second and third", ResolveHardGrounderToPitcher, 6, 0, 5, "C", 0, 0, 0, false, -1, "3 2 -", 0, 0, 1, 0,
       "GO 1-3", out},
      {"hard, two outs, loaded", ResolveHardGrounderToPitcher, 7, 2, 5, "C", 0, 0, 0, false, -1, "- - -", 0, 0, 1, 0,
       "GO 1-3", out},
      {"routine, first", ResolveRoutineGrounderToPitcher, 1, 0, 5, "C", 0, 0, 0, false, -1, "- - B", 0, 0, 1, 0,
       "FO 1-4", out},
      {"routine, first and third", ResolveRoutineGrounderToPitcher, 4, 0, 5, "C", 0, 0, 0, false, -1, "3 - B", 0, 0, 1,
       0, "FO 1-4", out},
      {"routine, first and second", ResolveRoutineGrounderToPitcher, 5, 1, 5, "C", 0, 0, 0, false, -1, "2 - B", 0, 0, 1,
       0, "FO 1-4", out},
      {"routine, loaded", ResolveRoutineGrounderToPitcher, 7, 0, 5, "C", 0, 0, 0, false, -1, "2 1 B", 0, 0, 1, 0,
       "FO 1-2", out},
      {"routine, third", ResolveRoutineGrounderToPitcher, 3, 0, 5, "C", 0, 0, 0, false, -1, "3 - -", 0, 0, 1, 0,
       "GO 1-3", out},
      {"routine, two outs, first", ResolveRoutineGrounderToPitcher, 1, 2, 5, "C", 0, 0, 0, false, -1, "- - -", 0, 0, 1,
       0, "GO 1-3", out},
  });
}

// Prepares one situation per row, calls the routine and measures the change. The order matters:
// state first, then the queued draw, then the snapshot, and only then the play, so that nothing
// done in the setup is counted as the play's work.
void GrounderPlays::RunCases(const std::vector<GrounderCase>& cases) {
  GrounderPlays& f = *this;
  for (const GrounderCase& c : cases) {
    // Puts the row's description into the failure messages, which otherwise would point at the
    // same few lines for each row.
    SCOPED_TRACE(c.what);
    f.SetPivotRatings(c.pivotRating, c.pivotRating);
    f.SetBatterSpeed(c.speed);
    f.VisitorsBatWith(c.outs);
    f.PutRunners(c.bases);
    GameState& s = f.game.state;
    // The visitors bat, so it is the home pitcher who tires. He is put back to 5.0 for each row,
    // or the losses would add up down the table.
    s.HomePitcherEndurance = 5.0f;
    s.DecisionDieValue = c.die;
    s.HitAndRunOn = c.hitAndRun;
    // The tactics stay in the state until someone changes them, so they are written for each row
    // even when they are off.
    s.InfieldIn = c.infieldIn;
    s.CornersIn = c.cornersIn;
    s.RunOnContact = false;
    s.ErrorCheckFlag = 0;
    // Set for the infielders' rows too, where the scored codes still begin with the infielder's
    // own number: those routines do not depend on this value.
    s.FielderPosition[0] = 1;  // the pitcher's routines are told their fielder
    // Drops the flags of the previous play, such as DoublePlayTurned, which is tested below and
    // would otherwise carry over.
    f.game.play = PerPlayValues{};
    f.ClearScoreSheet();
    if (c.playDraw >= 0) f.dice.Push(c.playDraw);
    // Taken last before the call. The team and player records run on from row to row, so only
    // differences from this snapshot mean anything.
    const GroundPlayFixture::Counts before = f.Take();

    c.play(f.game);

    // Shows that a queued draw was really used. A row with a playDraw fails here if the play took
    // a path that does not draw.
    EXPECT_EQ(f.dice.Left(), 0u);
    const int outsMade = f.OutsMadeSince(before);
    EXPECT_EQ(outsMade, c.outsMade);
    // The first out of a double play is counted by separate statements for the inning and for the
    // pitcher, so this catches a path that adds one and misses the other.
    EXPECT_EQ(f.PitcherOutsSince(before), outsMade) << "every out is the pitcher's";
    // A play that ends the half-inning leaves no runners of its own to compare, so the bases count
    // only while the inning is the same. Rows that end it carry "- - -".
    if (s.InningValue == before.inning) {
      EXPECT_EQ(f.Bases(), c.bases_after);
    }
    EXPECT_EQ(s.TeamRuns[0] - before.runs, c.runs);
    EXPECT_EQ(f.CubsField("DKKESSINGER", BattingField::GameRunsBattedIn) - before.runsBattedIn, c.runsBattedIn);
    EXPECT_EQ(f.Team("METS").GameDoublePlays - before.teamDoublePlays, c.doublePlays);
    EXPECT_EQ(f.LastCode(), c.code);
    // Compared with a tolerance, since the endurance is reached by float subtraction and need not
    // equal the decimal in the table exactly.
    EXPECT_NEAR(s.HomePitcherEndurance, c.endurance, 0.001f);
    EXPECT_EQ(s.GroundBallPlay, 1);
    // A double play made with one out tells the out line that it ends the
    // half-inning.
    const std::string code = c.code;
    // Leaves out the double plays started by the pitcher and the one that goes home and back to
    // first, which this check does not cover. In the present tables it turns away one row, the DP
    // 123 with the bases loaded and one out.
    const bool endingCall = code != "DP 323" && !code.starts_with("DP 1");
    if (c.doublePlays == 1 && c.outs == 1 && endingCall) {
      EXPECT_EQ(f.game.play.DoublePlayTurned, -1);
    }
  }
}

// The man from first and the batter make the two outs, and whoever else was on base is stranded:
// one man with first and third, two with the bases loaded. The side has changed by the time the
// call returns, so this is read from the team's record and not from the bases.
TEST_F(GrounderPlays, ADoublePlayEndingTheHalfInningLeavesTheOtherRunnersOnBase) {
  const struct {
    const char* what;
    void (*play)(Game&);
    int bases;
    int16_t die;
    int leftOnBase;
  } cases[] = {
      {"hard, first and third", ResolveHardGrounderToShort, 4, 3, 1},
      {"hard, loaded", ResolveHardGrounderToShort, 7, 3, 2},
      {"hard, first and second", ResolveHardGrounderToSecond, 5, 3, 1},
      {"routine, first and third", ResolveRoutineGrounderToShort, 4, 5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetPivotRatings(0, 0);
    SetBatterSpeed("C");
    // One out, so that the double play makes the second and the third. The ratings of 0 and speed
    // C keep the totals at 3 and 5, well within the limit of 9.
    VisitorsBatWith(1);
    PutRunners(c.bases);
    GameState& s = game.state;
    s.DecisionDieValue = c.die;
    s.HitAndRunOn = 0;
    s.InfieldIn = 0;
    s.CornersIn = false;
    s.RunOnContact = false;
    s.ErrorCheckFlag = 0;
    game.play = PerPlayValues{};
    const int16_t leftBefore = Team("CUBS").GameLeftOnBase;
    const int16_t runsBefore = s.TeamRuns[0];
    c.play(game);
    // The home side batting shows that the visitors' half really ended; without that the
    // left-on-base count would prove nothing.
    EXPECT_EQ(s.HomeBatting, 1);
    EXPECT_EQ(s.TeamRuns[0], runsBefore);
    EXPECT_EQ(Team("CUBS").GameLeftOnBase - leftBefore, c.leftOnBase);
  }
}

// ------------------------------------------------------ the shared steps

// A hard grounder to second with a runner on first and the error check
// asked for: a decision die of 0, rolled again, moves the check to the
// shortstop covering second, whose rating then decides. An error so found
// is the second baseman's play, as the ball was his: the call names him, the
// sheet codes E4, his record takes the error and the runners move one base.
TEST_F(GrounderPlays, ErrorCheckMovesToThePivotManOnAZero) {
  // Fixes the fielding card, so that whether an error is made rests on the ratings set in each
  // case.
  UseFieldingCard({.error = "GB:9   FB:1   POP:1  HIT:1   STL:1   "});
  struct Case {
    const char* what;
    int16_t rerolled;          // the decision die rolled again
    int16_t shortstopRating;   // 20: he never errs
    int16_t secondBaseRating;  // 20: he never errs
    bool pivot;                // chart 26, the check on the shortstop
    bool error;
  };
  const Case cases[] = {
      {"a zero: the shortstop's check fails", 0, 0, 20, true, true},
      {"a zero: the shortstop's check holds, the second baseman's would not", 0, 20, 0, true, false},
      {"no zero: the second baseman's check holds, the shortstop's would not", 7, 0, 20, false, false},
      {"no zero: the second baseman's check fails", 7, 20, 0, false, true},
  };
  GameState& s = game.state;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One man gets 0 and the other 20 in each case, so the outcome shows whose rating was read:
    // had the check stayed with the wrong man, error and no error would change places.
    metsCards["BHARRELSON"].ErrorRating = c.shortstopRating;
    metsCards["AWEIS"].ErrorRating = c.secondBaseRating;
    WriteCard("METS", metsCards["BHARRELSON"]);
    WriteCard("METS", metsCards["AWEIS"]);
    shown.log.clear();
    ClearScoreSheet();
    VisitorsBatWith(0);
    PutRunners(1);
    s.AnnouncerSpeed = 500;
    s.ErrorCheckFlag = 1;
    // This 0 is not what decides. The routine rolls the die again and goes by the queued value, as
    // the cases with 7 show: they start from the same 0 and the check stays with the second
    // baseman.
    s.DecisionDieValue = 0;
    game.play = PerPlayValues{};
    // Has to come after the reset of game.play, which would overwrite it.
    game.play.CurrentPlayCode = "HG2";
    // Queued ahead of the zeros because the reroll is the first draw of the play; behind them each
    // case would reroll a 0.
    dice.Push(c.rerolled);
    // More draws than a case may need, as the number used depends on the path. The rest is drained
    // after the play so that it does not feed the next case.
    for (int draw = 0; draw < 12; ++draw) dice.Push(0);  // the flip card and the chart's die
    auto errors = [this](const char* player) { return FieldOf(Batting("METS", player), BattingField::GameErrors); };
    const int16_t shortstopErrors = errors("BHARRELSON");
    const int16_t secondBaseErrors = errors("AWEIS");
    const Counts before = Take();
    ResolveHardGrounderToSecond(game);
    while (dice.Left() > 0) dice.scripted.Below(100);
    EXPECT_EQ(shown.Saw("chart 26"), c.pivot);
    EXPECT_EQ(game.play.PivotManErrorFlag, c.pivot ? -1 : 0);
    EXPECT_EQ(errors("BHARRELSON") - shortstopErrors, 0) << "the shortstop only covered second";
    EXPECT_EQ(errors("AWEIS") - secondBaseErrors, c.error ? 1 : 0);
    if (c.error) {
      EXPECT_EQ(LastCode(), "E4");
      EXPECT_EQ(s.FielderPosition[0], 4) << "the second baseman's advance";
      // The man from first is on second and the batter on first: one base each, with no out made.
      EXPECT_EQ(Bases(), "- 1 B");
      EXPECT_EQ(OutsMadeSince(before), 0);
      EXPECT_TRUE(shown.Saw("chart 54")) << "the second baseman's description";
      EXPECT_FALSE(shown.Saw("chart 53"));
      // Only the rating line of the check names the shortstop.
      EXPECT_EQ(shown.Saw("line ARRELSON ERROR RATING = 0"), c.pivot);
      bool charged = false;
      for (const std::string& entry : shown.log) {
        if (entry.find("ERROR RATING") == std::string::npos) {
          EXPECT_EQ(entry.find("ARRELSON"), std::string::npos) << entry;
        }
        // Either wording counts, as the call may be phrased in both ways; what matters is that the
        // second baseman is the one named.
        charged = charged || entry == "line THAT'S AN ERROR ON EIS" || entry == "line EIS IS CHARGED WITH AN ERROR";
      }
      EXPECT_TRUE(charged);
    } else {
      EXPECT_NE(LastCode().substr(0, 1), "E");
      EXPECT_EQ(s.ErrorCheckFlag, 0);
      // At least one and not an exact number, since with the error check passed the grounder may
      // end in one out or two.
      EXPECT_GE(OutsMadeSince(before), 1) << "the play went on";
    }
  }
}

TEST_F(GrounderPlays, SituationChartsAndTheTwoOutForceOnScreen) {
  GameState& s = game.state;
  s.AnnouncerSpeed = 500;
  // A runner on first, none out: chart 36, then the double-play chart.
  VisitorsBatWith(0);
  PutRunners(1);
  s.DecisionDieValue = 3;
  game.play = PerPlayValues{};
  ResolveHardGrounderToShort(game);
  EXPECT_TRUE(shown.Saw("chart 36"));
  EXPECT_TRUE(shown.Saw("chart 13"));
  // Runners in scoring position on a routine grounder: chart 39.
  shown.log.clear();
  VisitorsBatWith(0);
  PutRunners(6);
  ResolveRoutineGrounderToThird(game);
  EXPECT_TRUE(shown.Saw("chart 39"));

  // Two outs and a runner on first: no situation chart; on screen a die in
  // the fielder's force range tells the force that ends the inning.
  const struct {
    void (*play)(Game&);
    int16_t die;
    const char* shownCode;
  } forces[] = {
      {ResolveHardGrounderToShort, 6, "FC 6-4"},     {ResolveHardGrounderToShort, 7, "GO 6-3"},
      {ResolveHardGrounderToThird, 4, "FC 5-4"},     {ResolveHardGrounderToThird, 5, "GO 5-3"},
      {ResolveHardGrounderToSecond, 1, "FC 4-6"},    {ResolveHardGrounderToSecond, 2, "GO 4-3"},
      {ResolveRoutineGrounderToSecond, 1, "FC 4-6"}, {ResolveRoutineGrounderToSecond, 2, "GO 4-3"},
  };
  for (const auto& c : forces) {
    // The same die is played on screen and in quick play, which must not change the outcome, only
    // what is shown.
    for (int32_t speed : {500, 1}) {
      shown.log.clear();
      s.AnnouncerSpeed = speed;
      VisitorsBatWith(2);
      PutRunners(1);
      s.DecisionDieValue = c.die;
      game.play = PerPlayValues{};
      ClearScoreSheet();
      c.play(game);
      EXPECT_FALSE(shown.Saw("chart 36"));
      // Quick play decides the force as the screen does; only the wording,
      // which may pick the notation, is not drawn the same way.
      EXPECT_EQ(LastCode().substr(0, 2), std::string(c.shownCode).substr(0, 2))
          << c.shownCode << " die " << c.die << " speed " << speed;
      if (speed != 1) {
        EXPECT_EQ(LastCode(), c.shownCode);
      }
      EXPECT_EQ(speed != 1, shown.Saw("chart 48"));
      // The third out has already turned the side over, so the count is back to 0 and not at 3.
      EXPECT_EQ(s.Outs, 0) << "the inning is over";
    }
  }
}

TEST_F(GrounderPlays, HardGrounderThroughTheDrawnInInfieldIsASingle) {
  // These cases queue no draws, so the seed keeps whatever the play draws the same from run to
  // run.
  dice.Seed(5);
  GameState& s = game.state;
  // The men drawn in must include the fielder: the corners in count for the third baseman (die 9,
  // a single to left) but not for the shortstop, who gets his out on the same die. The die has to
  // be high enough as well, as the second baseman lets 7 through and stops 4. A routine grounder
  // is stopped even on 9.
  const struct {
    void (*play)(Game&);
    int16_t infieldIn;
    bool cornersIn;
    int16_t die;
    int16_t outfielder;  // 0: no single
  } cases[] = {
      {ResolveHardGrounderToSecond, 1, false, 7, 9},    {ResolveHardGrounderToShort, 1, false, 5, 8},
      {ResolveHardGrounderToThird, 0, true, 9, 7},      {ResolveHardGrounderToFirst, 1, true, 6, 9},
      {ResolveHardGrounderToSecond, 1, false, 4, 0},    {ResolveHardGrounderToShort, 0, true, 9, 0},
      {ResolveRoutineGrounderToSecond, 1, false, 9, 0},
  };
  for (const auto& c : cases) {
    VisitorsBatWith(0);
    PutRunners(6);
    // Starts from 0 so that the hit can be read directly. Here the play itself has to count it for
    // the visitors.
    s.VisitorHits = 0;
    s.InfieldIn = c.infieldIn;
    s.CornersIn = c.cornersIn;
    s.RunOnContact = false;
    s.DecisionDieValue = c.die;
    game.play = PerPlayValues{};
    ClearScoreSheet();
    const Counts before = Take();
    c.play(game);
    EXPECT_EQ(s.VisitorHits, c.outfielder != 0 ? 1 : 0) << c.die;
    if (c.outfielder != 0) {
      // The fielder is changed from the infielder who was beaten to the outfielder who picks the
      // ball up, and the score sheet follows: die 7 past the second baseman gives 9 and SNG 9.
      EXPECT_EQ(s.FielderPosition[0], c.outfielder);
      // A single of the play, not of the cards: it is still called and scored.
      EXPECT_EQ(LastCode(), "SNG " + std::to_string(c.outfielder));
      EXPECT_EQ(OutsMadeSince(before), 0);
    } else {
      EXPECT_EQ(OutsMadeSince(before), 1);
    }
  }
}

TEST_F(GrounderPlays, InfieldSingleByTheDie) {
  GameState& s = game.state;
  // The die picks the fielder: 0 the first baseman, 2 and 4 the second baseman, 5 and 6 the
  // shortstop, 9 the third baseman. The last two cases put a man on base: from first he moves to
  // second, from third he scores.
  const struct {
    int bases;
    int16_t die;
    const char* after;
    const char* code;
  } cases[] = {
      {0, 2, "- - B", "SNG 4"}, {0, 0, "- - B", "SNG 3"}, {0, 6, "- - B", "SNG 6"},
      {0, 9, "- - B", "SNG 5"}, {1, 4, "- 1 B", "SNG 4"}, {3, 5, "- - B", "SNG 6"},
  };
  for (const auto& c : cases) {
    VisitorsBatWith(0);
    PutRunners(c.bases);
    s.HomePitcherEndurance = 5.0f;
    s.ErrorCheckFlag = 0;
    game.play = PerPlayValues{};
    ClearScoreSheet();
    // The routine rolls this die itself, so it is queued and not set in DecisionDieValue; the
    // check that no draw is left shows it was taken.
    dice.Push(c.die);
    const int16_t singles = CubsField("DKKESSINGER", BattingField::GameSingles);
    const Counts before = Take();
    ResolveInfieldSingle(game);
    EXPECT_EQ(Bases(), c.after) << c.die;
    EXPECT_EQ(LastCode(), c.code);
    // The single costs the pitcher a full point, from 5.0 to 4.0, more than the 0.67 of an
    // ordinary ground out.
    EXPECT_NEAR(s.HomePitcherEndurance, 4.0f, 0.001f);
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameSingles) - singles, 1);
    EXPECT_EQ(s.TeamRuns[0] - before.runs, c.bases == 3 ? 1 : 0);
    EXPECT_EQ(dice.Left(), 0u);
  }
  // The fielder of the die errs: the single stays booked, and the score
  // sheet shows it beside the error.
  metsCards["AWEIS"].ErrorRating = 0;
  WriteCard("METS", metsCards["AWEIS"]);
  UseFieldingCard({.error = "GB:9   FB:1   POP:1  HIT:1   STL:1   "});
  VisitorsBatWith(0);
  PutRunners(0);
  s.ErrorCheckFlag = 1;
  game.play = PerPlayValues{};
  game.play.CurrentPlayCode = "SN-inf";
  ClearScoreSheet();
  // Has to be the first draw, since it picks the man whose rating was just set to 0; the zeros
  // after it serve his error check.
  dice.Push(2);  // the second baseman
  for (int draw = 0; draw < 8; ++draw) dice.Push(0);
  {
    const int16_t singles = CubsField("DKKESSINGER", BattingField::GameSingles);
    ResolveInfieldSingle(game);
    // The flag still stands at 1 after an error, where a check that finds none leaves it at 0, so
    // a caller can tell the two apart.
    EXPECT_EQ(s.ErrorCheckFlag, 1);
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameSingles) - singles, 1);
    std::string codes;
    // Joins the filled cells of the inning's column in order, so the test proves that there are
    // exactly two entries and that the error comes before the single.
    for (const std::string& code : s.VisitorScoreSheet[s.ScoreSheetInningBase + 1])
      if (!TrimBlanks(code).empty()) codes += "|" + TrimBlanks(code);
    EXPECT_EQ(codes, "|E4|SNG 4");
  }
  while (dice.Left() > 0) dice.scripted.Below(100);
  // A range check chose the fielder: no die.
  s.ErrorCheckFlag = 0;
  VisitorsBatWith(0);
  PutRunners(0);
  game.play = PerPlayValues{};
  // Marks the fielder as already chosen, so the 5 set on the next line must survive the call and
  // appear in the code as SNG 5.
  game.play.RangePlayActive = -1;
  s.FielderPosition[0] = 5;
  ClearScoreSheet();
  ResolveInfieldSingle(game);
  EXPECT_EQ(LastCode(), "SNG 5");
  EXPECT_EQ(dice.Left(), 0u);
}

}  // namespace
}  // namespace tvr
