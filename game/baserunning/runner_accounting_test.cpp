// No runner is lost or counted twice: over every base state, number of outs
// and field, and the outcomes the charts, codes, arm checks and dice give,
// every runner and the batter end on a base, scored or out.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/baserunning/double_runners.h"
#include "game/baserunning/outfield_singles.h"
#include "game/engine/baserunning_test_support.h"
#include "game/engine/runners.h"

namespace tvr {
namespace {

using namespace testing_support;

// What the flip card and the play say about a hit.
struct Situation {
  std::string r1, spR1, spR2;  // singles-advance codes
  std::string doubleCode;      // DoubleAdvanceCode
  // Whatever a row leaves out keeps its default, so a row names only what sets it apart. By
  // IsOneBaseSingle, popUp makes a one-base single at any number of outs, while rangeCheckHit does
  // so only with fewer than two; with two outs, IsRunningSingle takes the range-check hit instead.
  bool popUp = false, hitAndRun = false, rangeCheckHit = false;
  // Bands 1 and 2 both mark the arm as checked; only band 2 also sets the low-band flag, which is
  // how InArmCheckSingleBand and InArmCheckLowBand tell them apart.
  int armBand = 0;  // 0 none, 1 single (or double) band, 2 low band
  bool zMarkers = false;
  int rangeCheckDouble = 0;  // entry 1..3 of PlayEventFlags
};

// The table is built once and handed out by reference, so Sweep can keep a reference to a row. The
// "odd (code)" row is well formed but on none of the code lists, which sends a trailing runner to
// the fielder rule. A failure names its row by index, so a row put in the middle renumbers those
// after it and shifts their dice seeds as well.
const std::vector<Situation>& Situations() {
  static const std::vector<Situation> situations = {
      {.r1 = "2nd (2nd)", .spR1 = "2nd (2nd)", .spR2 = "Hm (Hm)", .doubleCode = "33"},
      {.r1 = "2nd (A-3rd)", .spR1 = "2nd (A-3rd)", .spR2 = "cd (Hm)", .doubleCode = "CC"},
      {.r1 = "A-3rd (AB-3rd)", .spR1 = "A-3rd (AB-3rd)", .spR2 = "cd (cd)", .doubleCode = "AB"},
      {.r1 = "AB-3rd (3rd)", .spR1 = "AB-3rd (3rd)", .spR2 = "cd (cd)", .doubleCode = "BA"},
      {.r1 = "AB-3rd (AB-3rd)", .spR1 = "3rd (3rd)", .spR2 = "Hm (Hm)", .doubleCode = "C3"},
      {.r1 = "3rd (3rd)", .spR1 = "3rd (3rd)", .spR2 = "cd (Hm)", .doubleCode = "3C"},
      {.r1 = "AB-cd (AB-cd)", .spR1 = "2nd (2nd)", .spR2 = "cd (cd)", .doubleCode = "BB"},
      {.r1 = "odd (code)", .spR1 = "odd (code)", .spR2 = "odd (code)", .doubleCode = "XY"},
      {.r1 = "2nd (2nd) OF CK", .spR1 = "AB-3rd (3rd) OF CK", .spR2 = "cd (cd)", .doubleCode = "OO"},
      {.r1 = "AB-cd (AB-cd) OF CK", .spR1 = "2nd (A-3rd) OF CK", .spR2 = "cd (Hm)", .doubleCode = "AO"},
      {.r1 = "3rd (3rd)", .spR1 = "2nd (2nd)", .spR2 = "cd (cd)", .doubleCode = "CC", .popUp = true},
      {.r1 = "2nd (2nd)", .spR1 = "2nd (2nd)", .spR2 = "cd (cd)", .doubleCode = "CC", .hitAndRun = true},
      {.r1 = "2nd (2nd)", .spR1 = "2nd (2nd)", .spR2 = "cd (cd)", .doubleCode = "AA", .rangeCheckHit = true},
      {.r1 = "AB-cd (AB-cd)", .spR1 = "3rd (3rd)", .spR2 = "cd (cd)", .doubleCode = "33", .armBand = 1},
      {.r1 = "AB-cd (AB-cd)", .spR1 = "3rd (3rd)", .spR2 = "Hm (Hm)", .doubleCode = "CC", .armBand = 2},
      {.r1 = "2nd (2nd)", .spR1 = "2nd (2nd)", .spR2 = "cd (cd)", .doubleCode = "BB", .zMarkers = true},
      {.r1 = "2nd (2nd)", .spR1 = "2nd (2nd)", .spR2 = "cd (cd)", .doubleCode = "CC", .armBand = 1, .zMarkers = true},
      {.r1 = "2nd (2nd)", .spR1 = "2nd (2nd)", .spR2 = "cd (cd)", .doubleCode = "CC", .rangeCheckDouble = 1},
      {.r1 = "2nd (2nd)", .spR1 = "2nd (2nd)", .spR2 = "cd (cd)", .doubleCode = "CC", .rangeCheckDouble = 2},
  };
  return situations;
}

// Sweep drives the fixture: for each play it seeds the dice, lets Prepare build the position,
// notes who is on base, resolves the hit and hands the result to ExpectAccounted.
class RunnerAccounting : public BaseRunningFixture {
 protected:
  void SetUp() override {
    BaseRunningFixture::SetUp();
    // A deck whose outfield checks give every outcome, some with Z markers.
    db->Execute("DELETE FROM FlipCardFielding");
    const char* codes[] = {"MP", "< 2", "< 3", "< 4", "DNMP", "Arm"};
    for (int id = 0; id < 100; ++id) {
      // The two remainders pair every single outcome with every double outcome within the first 36
      // cards. Card 8, for example, has 8 % 6 = 2 and 8 / 6 = 1, so "< 3" for singles and "< 2"
      // for doubles.
      std::string singles = codes[id % 6], doubles = codes[(id / 6) % 6];
      // Multiples of 4 are even, so on singles the Z falls only on MP, < 3 and DNMP. Card 8 gets
      // "< 3 Z", while its double stays plain because 8 is no multiple of 3.
      if (id % 4 == 0) singles += " Z";
      if (id % 3 == 0) doubles += " Z";
      // The remaining columns are the same on every card, so the cards differ only in their id and
      // their two outfield checks.
      db->Execute(
          "INSERT INTO FlipCardFielding (CARDID, RANGE, BP, OPT_STEAL, Error, OF_CK_SNG, OF_CK_DBL) VALUES (?, ?, ?, "
          "?, ?, ?, ?)",
          {int64_t{id}, std::string("DNMP"), std::string("( BP #  0)"), std::string("NA"),
           std::string("GB:1   FB:1   POP:1  HIT:1   STL:1   "), singles, doubles});
    }
  }

  void Prepare(const Situation& x, int baseState, int16_t outs, int16_t fielder) {
    // This comes before everything else because the arm band, the check marks and the hit flags
    // below are written into game.play, and a later reset would wipe them. The game state is not
    // replaced as a whole, so a field that a play changes and that is not set again here carries
    // over into the next play.
    game.play = PerPlayValues{};
    GameState& s = game.state;
    s.PlayEventFlags = {};
    VisitorsBatWith(outs);
    // With the runs back at zero, TeamRuns[0] after the play is what this play alone brought in.
    s.TeamRuns = {0, 0};
    s.GameOver = 0;
    PutRunners(baseState);
    Codes(x.r1, x.spR1, x.spR2);
    s.DoubleAdvanceCode = x.doubleCode;
    s.PopUpPlay = x.popUp ? 1 : 0;
    s.HitAndRunOn = x.hitAndRun ? 1 : 0;
    s.RangeCheckDone = x.rangeCheckHit ? 1 : 0;
    s.OutfieldArmChecked = x.armBand != 0 ? -1 : 0;
    game.play.OutfieldCheck.ArmCheckLowBand = x.armBand == 2 ? -1 : 0;
    game.FieldingCard.OutfieldCheck = {x.zMarkers ? "Z" : "norm", x.zMarkers ? "Z" : "norm"};
    if (x.zMarkers) {
      game.play.OutfieldCheck.SingleCheck = -1;
      game.play.OutfieldCheck.DoubleCheck = -1;
    }
    if (x.rangeCheckDouble != 0) {
      s.PlayEventFlags[x.rangeCheckDouble] = 1;
      (x.rangeCheckDouble == 1 ? game.play.InTheGapFlag : game.play.OffTheWallFlag) = 1;
    }
    // The fielder rules for the runner from first read this entry: 7 is left, 8 center and 9 right
    // field.
    s.FielderPosition[0] = fielder;
    game.play.LinerSingleFlag = 1;
  }

  // The batter and the runners before the hit are each on a base, scored or
  // out; nobody else appears and nobody is on two bases.
  void ExpectAccounted(const std::string& what, const std::vector<std::string>& before, int16_t outsBefore) {
    const GameState& s = game.state;
    std::set<std::string> onBase;
    for (int base = 1; base <= 3; ++base) {
      const std::string& name = RunnerName(game.state, base);
      const int16_t flag = RunnerFlag(game.state, base);
      // A fatal check, since the branches below take any flag other than 0 as a runner; it leaves
      // this function, and Sweep then stops at HasFailure.
      ASSERT_TRUE(flag == 0 || flag == 1) << what;
      if (flag == 0) {
        EXPECT_TRUE(name.empty()) << what << ": a name left on empty base " << base;
        continue;
      }
      EXPECT_TRUE(std::find(before.begin(), before.end(), name) != before.end()) << what << ": " << name;
      // The insert fails on a name already in the set, so this works only while the batter and the
      // runners have different names.
      EXPECT_TRUE(onBase.insert(name).second) << what << ": " << name << " on two bases";
    }
    const int runs = s.TeamRuns[0];
    const int people = static_cast<int>(before.size());
    // Any other inning value is taken to mean that the side is out. The outs of the play are then
    // counted as 3 - outsBefore instead of being read from s.Outs.
    if (s.InningValue != 2.0f) {
      // The third out: runs and the outs of this play can account for no
      // more than the batter and the runners.
      EXPECT_TRUE(onBase.empty()) << what;
      // With the bases full and two out there are 4 people and one out to come, so at most 3 runs
      // may have scored. It is an upper bound because runners left on base are neither runs nor
      // outs.
      EXPECT_LE(runs + 3 - outsBefore, people) << what;
    } else {
      // While the inning goes on the sum must match exactly. With a runner on first and one out, a
      // single that puts him on third gives 2 on base + 0 runs + 0 new outs = 2 people.
      EXPECT_EQ(static_cast<int>(onBase.size()) + runs + (s.Outs - outsBefore), people) << what << ": " << Bases();
    }
  }

  // Goes through 19 situations, 8 base states, 3 counts of outs, 3 fielders and 2 kinds of hit,
  // 2736 plays in one call.
  void Sweep(uint64_t seed) {
    int play = 0;
    for (size_t i = 0; i < Situations().size(); ++i) {
      const Situation& x = Situations()[i];
      for (int baseState = 0; baseState <= 7; ++baseState) {
        for (int16_t outs = 0; outs <= 2; ++outs) {
          for (int16_t fielder = 7; fielder <= 9; ++fielder) {
            for (bool isDouble : {false, true}) {
              // Each play has its own seed, so its dice do not depend on how many rolls the plays
              // before it used.
              dice.Seed(seed + static_cast<uint64_t>(++play));
              Prepare(x, baseState, outs, fielder);
              // The names are taken after Prepare has put the runners on and before the hit moves
              // them; the batter is counted although he holds no base yet.
              std::vector<std::string> before = {kBatter};
              for (int base = 1; base <= 3; ++base)
                if (RunnerFlag(game.state, base) == 1) before.push_back(RunnerName(game.state, base));
              const std::string what = std::string(isDouble ? "double" : "single") + " to " + std::to_string(fielder) +
                                       ", situation " + std::to_string(i) + ", bases " + std::to_string(baseState) +
                                       ", outs " + std::to_string(outs);
              if (isDouble) {
                AdvanceRunnersOnDouble(game);
              } else if (fielder == 7) {
                ResolveSingleToLeft(game, false);
              } else if (fielder == 8) {
                ResolveSingleToCenter(game, false);
              } else {
                ResolveSingleToRight(game, false);
              }
              ExpectAccounted(what, before, outs);
              // Stops at the first play that fails, so that one broken rule does not report itself
              // for thousands of plays.
              if (HasFailure()) return;
            }
          }
        }
      }
    }
  }
};

// Each round mixes speeds that the "A" and "AB" rules accept with speeds they refuse. The starting
// seeds lie further apart than the 2736 plays of a sweep, so no seed is used twice.
TEST_F(RunnerAccounting, EveryRunnerEndsOnABaseScoredOrOut) {
  Speeds("A", "B", "C", "A");
  Arms("B");
  Sweep(100);
  Speeds("D", "C", "A", "C");
  Arms("D");
  Sweep(200000);
}

}  // namespace
}  // namespace tvr
