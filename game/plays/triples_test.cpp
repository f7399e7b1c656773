/*
 * Plays triples on a prepared game and compares the game state, statistics and announcer output
 * before and after. The fixture seats a batter and fills the bases by a state number from 0 to 7;
 * a test then calls one of the resolvers, or the shared runner advance alone, and reads back what
 * changed. All results pass through the one shared GameState, so counters that carry over from
 * play to play are reset or compared as differences. Announcer lines are expected only where
 * AnnouncerSpeed is set first; otherwise the play must stay silent.
 */
#include "game/plays/triples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/engine/hit_test_support.h"

namespace tvr {
namespace {

using testing_support::HitFixture;

class Triple : public HitFixture {};

// Three fields, eight base states and two out counts give 48 plays on one game. The scorers table
// is indexed by base state, lead runner first: state 4 is third and first, so the runner from
// third is charged before the one from first.
TEST_F(Triple, EveryRunnerScoresAndTheBatterStandsOnThird) {
  // By base state: the runs charged, in order.
  const std::vector<std::vector<std::string>> scorers = {
      {},
      {"FJENKINS"},
      {"DYOUNG"},
      {"RHUNDLEY"},
      {"RHUNDLEY", "FJENKINS"},
      {"DYOUNG", "FJENKINS"},
      {"RHUNDLEY", "DYOUNG"},
      {"RHUNDLEY", "DYOUNG", "FJENKINS"},
  };
  const struct {
    // The pointer type takes only a Game, which selects the plain overload of
    // ResolveTripleToCenter and not the one with a starred park play.
    void (*resolve)(Game&);
    int16_t fielder;
    const char* code;
  } fields[] = {
      {ResolveTripleToCenter, 8, "TPL 8"}, {ResolveTripleToLeft, 7, "TPL 7"}, {ResolveTripleToRight, 9, "TPL 9"}};
  for (const auto& field : fields) {
    for (int bases = 0; bases <= 7; ++bases) {
      // A triple makes no out, so the count must come through unchanged, with two out as well as
      // with none.
      for (int16_t outs : {0, 2}) {
        VisitorsBatWith(outs);
        PutRunners(bases);
        GameState& s = game.state;
        // The list of charged runs is filled by count, so it starts over for each play; otherwise
        // the entries compared below would belong to earlier triples.
        s.RunsAgainstHomePitchersCount = 0;
        s.HomePitcherEndurance = 5.0f;
        s.ErrorCheckFlag = 0;
        // The batter's three score sheet cells are blanked because the same slot bats in each
        // pass, and a code left by the last triple would stand ahead of the new one.
        s.VisitorScoreSheet[s.ScoreSheetInningBase + s.VisitorBattingSlot] = {"        ", "        ", "        "};
        const auto runsBefore = CubsRuns();
        const int16_t rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
        const int16_t triples = CubsField("DKKESSINGER", BattingField::GameTriples);
        const int16_t allowed = SeaverField(PitchingField::GameTriplesAllowed);
        const int16_t teamRuns = s.TeamRuns[0];

        field.resolve(game);

        const std::string what = std::string(field.code) + " bases " + std::to_string(bases);
        const auto& expected = scorers[bases];
        const int runs = static_cast<int>(expected.size());
        EXPECT_EQ(s.TeamRuns[0] - teamRuns, runs) << what;
        EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn) - rbi, runs) << what;
        // This one stops the test on a mismatch, because the loop after it reads as many names as
        // the count promises. The names start at index 1, not 0.
        ASSERT_EQ(s.RunsAgainstHomePitchersCount, runs) << what;
        for (int i = 0; i < runs; ++i) EXPECT_EQ(s.RunsAgainstHomePitchers[1][i + 1], expected[i]) << what;
        EXPECT_EQ(ScoredSince(runsBefore).size(), expected.size()) << what;
        EXPECT_EQ(Bases(), "DKKESSINGER - -") << what;
        EXPECT_EQ(s.Outs, outs) << what;
        EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 4.0f) << what;
        EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameTriples) - triples, 1) << what;
        EXPECT_EQ(SeaverField(PitchingField::GameTriplesAllowed) - allowed, 1) << what;
        EXPECT_EQ(s.FielderPosition[0], field.fielder) << what;
        EXPECT_EQ(FirstCode(), field.code) << what;
      }
    }
  }
}

TEST_F(Triple, TheRunnersLinesFollowTheBases) {
  GameState& s = game.state;
  s.AnnouncerSpeed = 500;
  const struct {
    int bases;
    std::vector<std::string> lines;  // before the batter's line
  } cases[] = {
      // Surnames drop the two-letter prefix of the lineup names (FJENKINS,
      // DYOUNG, RHUNDLEY on first, second and third).
      {0, {}},
      {1, {"ENKINS WILL SCORE"}},
      {2, {"OUNG SCORES"}},
      {3, {"UNDLEY SCORES"}},
      {4, {"UNDLEY SCORES", "HERE COMES ENKINS, HE SCORES"}},
      {5, {"OUNG AND ENKINS WILL BOTH SCORE"}},
      {6, {"UNDLEY AND OUNG WILL BOTH SCORE"}},
      {7, {"THREE RUNS WILL SCORE"}},
  };
  const std::vector<std::string> batterLines = {
      "IT'LL BE A TRIPLE FOR KESSINGER",         "KESSINGER IS SAFE AT THIRD!",
      "KESSINGER IS IN AT THIRD WITH A TRIPLE!", "KESSINGER SLIDES INTO THIRD WITH A TRIPLE!",
      "KESSINGER HAS A STAND UP TRIPLE!",        "KESSINGER GOES INTO THIRD WITH A TRIPLE!"};
  for (const auto& c : cases) {
    VisitorsBatWith(0);
    PutRunners(c.bases);
    shown.log.clear();
    // 77 lies outside the six phrases, so a changed value proves that a phrase was drawn and an
    // unchanged one that none was.
    s.PhraseRollValue = 77;
    if (c.bases == 0) {
      // The advance alone: the announcer's call of the triple has lines of
      // its own.
      AdvanceRunnersOnTriple(game);
      EXPECT_TRUE(Lines().empty()) << "no runner and no batter line with the bases empty";
      EXPECT_EQ(s.PhraseRollValue, 77);
      continue;
    }
    ResolveTripleToLeft(game);
    std::vector<std::string> lines = Lines();
    // The call of the triple comes first; the runners' lines and the
    // batter's close the play.
    ASSERT_GE(lines.size(), c.lines.size() + 1) << c.bases;
    // Only the closing lines are kept: one for each expected runner line plus the batter's. In
    // state 4 that is two and one, so the last three lines remain and the opening call is dropped.
    lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(c.lines.size() + 1));
    EXPECT_TRUE(std::equal(c.lines.begin(), c.lines.end(), lines.begin())) << c.bases;
    // The phrase is drawn by chance, so the expected text is looked up by the roll left in the
    // state. The two range checks must come first, as the roll indexes a list of six.
    ASSERT_GE(s.PhraseRollValue, 0);
    ASSERT_LE(s.PhraseRollValue, 5);
    EXPECT_EQ(lines.back(), batterLines[s.PhraseRollValue]) << c.bases;
  }
}

// Loaded bases are the state with the most to tell, so silence here covers the runners, the batter
// and the call of the triple together.
TEST_F(Triple, QuickPlayWritesNoLineAndDrawsNoPhrase) {
  VisitorsBatWith(0);
  PutRunners(7);
  game.state.PhraseRollValue = 77;
  ResolveTripleToRight(game);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(game.state.PhraseRollValue, 77);
  EXPECT_EQ(Bases(), "DKKESSINGER - -");
}

TEST_F(Triple, TheWinningRunEndsThePlayAtOnce) {
  GameState& s = game.state;
  // The home side is set up by hand, since VisitorsBatWith puts the other team at bat.
  s.VisitorBatting = 0;
  s.HomeBatting = 1;
  s.InningValue = 8.5f;  // bottom of the 9th
  s.HomeBattingSlot = 1;
  // With the score tied, the run from third makes it 4 to 3 and ends the game before the runner on
  // second is moved.
  s.TeamRuns = {3, 3};
  s.Outs = 1;
  s.RunnerOnSecond = 1;
  s.RunnerOnThird = 1;
  s.RunnerNameSecond = s.HomeLineup[8];
  s.RunnerNameThird = s.HomeLineup[7];
  ResolveTripleToCenter(game);
  EXPECT_EQ(s.GameOver, 1);
  EXPECT_EQ(s.TeamRuns[1], 4) << "the runner from second does not score";
  // Nobody is lost from the record: the runner from second stays there and
  // the batter stands on the base of his hit.
  EXPECT_EQ(s.RunnerOnSecond, 1);
  EXPECT_EQ(s.RunnerNameSecond, s.HomeLineup[8]);
  // Third was vacated by the winning run, so the flag is set again for the batter, who is in home
  // slot 1; the name on the next line tells him from the old runner.
  EXPECT_EQ(s.RunnerOnThird, 1);
  EXPECT_EQ(s.RunnerNameThird, s.HomeLineup[1]);
  EXPECT_EQ(s.RunnerOnFirst, 0);
}

TEST_F(Triple, AnErrorAlreadyMadeLeavesTheRunnersToTheErrorPlay) {
  VisitorsBatWith(0);
  PutRunners(5);
  GameState& s = game.state;
  // With the flag at 2 on entry the triple is still counted and the pitcher still pays his point
  // of endurance, but the advance is skipped: state 5 keeps its runners on second and first and no
  // run scores.
  s.ErrorCheckFlag = 2;
  const int16_t triples = CubsField("DKKESSINGER", BattingField::GameTriples);
  ResolveTripleToCenter(game);
  EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameTriples) - triples, 1);
  EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 4.0f);
  EXPECT_EQ(Bases(), "- DYOUNG FJENKINS");
  EXPECT_EQ(s.TeamRuns[0], 0);
}

TEST_F(Triple, TheErrorCheckRunsOnARedZero) {
  VisitorsBatWith(0);
  PutRunners(2);
  GameState& s = game.state;
  s.ErrorCheckFlag = 1;
  ResolveTripleToRight(game);
  // No error made: the triple is played out.
  EXPECT_EQ(s.ErrorCheckFlag, 0);
  EXPECT_EQ(Bases(), "DKKESSINGER - -");
  EXPECT_EQ(s.TeamRuns[0], 1);
}

}  // namespace
}  // namespace tvr
