/*
 * Plays card results through DispatchPlayCode and CreditHitAndDispatch and checks the game state
 * they leave behind. Within a test the plays run on one and the same game, so the loops set outs,
 * runners and code anew, while runs and sacrifice flies are compared as differences before and
 * after. Many plays can end in more than one way, so the checks mostly state what must hold
 * whichever way the dice fall: the players add up, and team and player runs agree. The last test
 * reads the error raised for an unknown code.
 */
#include "game/plays/dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/engine/card_readers.h"
#include "game/engine/hit_test_support.h"
#include "game/engine/outs.h"
#include "game/plays/pitcher_die.h"
#include "game/plays/result_codes.h"

namespace tvr {
namespace {

using testing_support::HitFixture;
using testing_support::PlainFlipCard;

// The plain dispatchers with seeded dice and a deck of 100 flip cards whose
// cells name every kind of fielder.
class PlainDispatch : public HitFixture {
 protected:
  void SetUp() override {
    HitFixture::SetUp();
    db->Execute("DELETE FROM FlipCardHitting");
    // A fixed seed makes a failing play come out the same on the next run.
    dice.Seed(20240611);
    const char* infield[] = {"1B", "2B", "3B", "SS", "C", "P", "LF"};
    const char* outfield[] = {"LF", "CF", "RF", "SS", ""};
    // The different steps in id and c keep the columns of a card from naming the same fielder
    // throughout: card 0, row 1 gets 2B, CF, 3B, SS and RF in columns 1 to 5. LF among the
    // infielders and SS among the outfielders give the dispatchers names from the wrong family.
    for (int id = 0; id < 100; ++id) {
      testing_support::FlipCardRow card = PlainFlipCard(id, "P. Die");
      for (int c = 1; c <= 4; ++c) {
        card.cells[c][1] = infield[(id + c) % 7];
        card.cells[c][2] = outfield[(id + c) % 5];
        card.cells[c][3] = infield[(id + 2 * c) % 7];
        card.cells[c][4] = infield[(id + 3 * c) % 7];
        card.cells[c][5] = outfield[(id + 2 * c) % 5];
        card.cells[c][6] = std::string(outfield[(id + c) % 5]) + " " + std::to_string(id % 3 + 1);
        card.cells[c][7] = std::string(outfield[(id + 3 * c) % 5]) + " dtl AC";
      }
      card.cells[1][8] = outfield[id % 5];
      AddFlipCard(card);
    }
    batter.Power = 3;
    WriteCards();
    ReadCardResult(game);
    game.state.HomePitcherEndurance = 5.0f;
  }

  // The runs scored in the batting files of the visitors' nine.
  std::map<std::string, int16_t> RunsScored() {
    std::map<std::string, int16_t> runs;
    for (int slot = 1; slot <= 9; ++slot) {
      const std::string& code = game.state.VisitorLineup[slot];
      runs[code] = CubsField(code.c_str(), BattingField::GameRunsScored);
    }
    return runs;
  }

  // Goes by the occupied flags, so a name left behind on an empty base does not count as a runner.
  std::vector<std::string> OnBase() const {
    const GameState& s = game.state;
    std::vector<std::string> names;
    if (s.RunnerOnFirst == 1) names.push_back(s.RunnerNameFirst);
    if (s.RunnerOnSecond == 1) names.push_back(s.RunnerNameSecond);
    if (s.RunnerOnThird == 1) names.push_back(s.RunnerNameThird);
    return names;
  }
};

TEST_F(PlainDispatch, NoRunnerIsLostOrDoubled) {
  const char* hits[] = {"HR",  "DFH1",   "DFH2", "TP1",    "TP1/DB2", "DB2/TP1", "DB1",     "DB2",
                        "DB3", "SN-inf", "SN1",  "SN2-gb", "SN3",     "HBP",     "SN2/HBP", "HBP/SN2"};
  const char* others[] = {"HG1",     "HG4",     "RG2",     "SG3",     "LF1",     "NF4",     "SF2",
                          "PU1",     "LO2",     "FP1",     "DFO1",    "DFM2",    "DFL1",    "DFL2",
                          "BTR/HG2", "HG3/BTR", "BTR/K",   "K/BTR",   "BTR/SF2", "LO2/BTR", "K",
                          "HG2-SPH", "FP1-SPH", "RNG-HG1", "RNG-SG4", "RNG-NF3", "RNG-LF2"};
  // What the batter's own card said, for the "BTR" alternatives.
  const char* batterResults[] = {"SN1", "NF2", "DB2/TP1", "K"};
  int played = 0;
  for (int bases = 0; bases <= 7; ++bases) {
    for (int16_t die = 0; die <= 9; die += 3) {
      // The flag travels with the code because hits and other results enter by different calls. A
      // base state and die give 16 hits plus 27 other codes under two flags, 70 plays.
      std::vector<std::pair<std::string, bool>> codes;
      for (const char* code : hits) codes.emplace_back(code, true);
      for (const char* code : others) codes.emplace_back(code, false);
      for (const auto& [code, hit] : codes) {
        for (int16_t flag : {int16_t{0}, int16_t{-1}}) {
          // CreditHitAndDispatch takes no card flag, so a hit is played once only.
          if (hit && flag != 0) continue;
          VisitorsBatWith(0);
          PutRunners(bases);
          GameState& s = game.state;
          s.DecisionDieValue = die;
          s.CardResult = code;
          // Clears what the previous play left, and so has to come before the saved result is set.
          // As 70 leaves 2 when divided by 4, plays with flag 0 get SN1 or DB2/TP1 here and those
          // with flag -1 get NF2 or K.
          game.play = PerPlayValues{};
          game.play.SavedCardResult = batterResults[played % 4];
          s.HitCredited = 0;
          s.VisitorHits = 0;

          // Taken after PutRunners and before the play; with the batter added, these are the
          // players who must be accounted for afterwards.
          std::vector<std::string> before = OnBase();
          before.push_back(BatterAtPlate(game));
          const std::map<std::string, int16_t> runsBefore = RunsScored();
          const int16_t teamRuns = s.TeamRuns[0];

          if (hit) {
            CreditHitAndDispatch(game);
          } else {
            DispatchPlayCode(game, flag);
          }
          ++played;
          const std::string what = std::string(code) + " from base state " + std::to_string(bases) + " die " +
                                   std::to_string(die) + " flag " + std::to_string(flag);

          // Every runner is on one base, scored or out, and only once.
          const std::vector<std::string> after = OnBase();
          // The set drops repeated names, so it is smaller than the list when one player stands on
          // two bases.
          std::set<std::string> seen(after.begin(), after.end());
          EXPECT_EQ(seen.size(), after.size()) << what;
          const std::map<std::string, int16_t> runsAfter = RunsScored();
          int scored = 0;
          for (const auto& [player, runs] : runsAfter) {
            // The batting files keep adding up over the plays, so only the difference belongs to
            // this one. Nobody can score twice on a play.
            const int16_t added = runs - runsBefore.at(player);
            ASSERT_TRUE(added == 0 || added == 1) << player << " " << what;
            if (added == 0) continue;
            ++scored;
            EXPECT_FALSE(seen.contains(player)) << player << " scored and is on base: " << what;
            EXPECT_NE(std::find(before.begin(), before.end(), player), before.end()) << what;
            seen.insert(player);
          }
          for (const std::string& player : after)
            EXPECT_NE(std::find(before.begin(), before.end(), player), before.end()) << player << " " << what;
          EXPECT_EQ(s.TeamRuns[0] - teamRuns, scored) << what;
          // Outs started at 0, so they are this play's own. With the bases loaded four players are
          // involved: a double play that scores one run leaves 1 on base + 1 run + 2 outs = 4.
          EXPECT_EQ(static_cast<int>(after.size()) + scored + s.Outs, static_cast<int>(before.size())) << what;
          UpdateBaseState(game);
          // BaseState has its own numbering: a lone runner on third is 3 there but 4 in this sum.
          // Only occupied against empty can be compared.
          EXPECT_EQ(s.RunnerOnFirst + 2 * s.RunnerOnSecond + 4 * s.RunnerOnThird > 0, s.BaseState > 0) << what;
          EXPECT_EQ(game.play.UseSavedCardResult, 0) << what;
        }
      }
    }
  }
}

TEST_F(PlainDispatch, ARunnerScoringOnAFlyOutIsASacrificeFly) {
  // The runner on third tags up or holds by his speed and the fielder's arm;
  // a run that scores on the catch is the batter's sacrifice fly, and with
  // two out the catch ends the inning and nobody scores.
  for (int16_t outs : {0, 1, 2}) {
    VisitorsBatWith(outs);
    PutRunners(3);
    const int16_t runs = game.state.TeamRuns[0];
    const int16_t flies = CubsField("DKKESSINGER", BattingField::GameSacrificeFlies);
    game.state.CardResult = "NF2";
    DispatchPlayCode(game, 0);
    const int scored = game.state.TeamRuns[0] - runs;
    // Holds whether the runner tags up or stays, 1 and 1 or 0 and 0, so the test does not depend
    // on the dice.
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameSacrificeFlies) - flies, scored) << outs;
    if (outs == 2) {
      // Needed besides the comparison above, which a run with its sacrifice fly would also
      // satisfy.
      EXPECT_EQ(scored, 0);
    }
  }
  // A grounder with the bases loaded and none out scores the runner from
  // third: with the double play (two out, a runner on third) or with the
  // force at second (one out, the bases still loaded).
  VisitorsBatWith(0);
  PutRunners(7);
  // Keeps a value left by the flies above from carrying over into the grounder.
  game.state.ErrorCheckFlag = 0;
  game.state.CardResult = "HG1";
  const int16_t runs = game.state.TeamRuns[0];
  DispatchPlayCode(game, 0);
  EXPECT_EQ(game.state.TeamRuns[0], runs + 1);
  EXPECT_TRUE((game.state.Outs == 2 && OnBase().size() == 1u) || (game.state.Outs == 1 && OnBase().size() == 3u));
}

TEST_F(PlainDispatch, AlternativesFollowTheDieOrTheBases) {
  // With flag 0 the die chooses: 4 takes the first half, 5 the second. With flag -1 the bases
  // choose: empty takes the first, a runner on the second. The dice of the flag -1 rows point to
  // the other half on purpose, so a choice made by the die would fail there.
  const struct {
    const char* code;
    int16_t flag;
    int16_t die;
    int bases;
    bool batterCard;
  } cases[] = {
      {"BTR/HG2", 0, 4, 1, true},   {"BTR/HG2", 0, 5, 1, false}, {"BTR/HG2", -1, 9, 0, true},
      {"BTR/HG2", -1, 0, 1, false}, {"HG3/BTR", -1, 0, 2, true}, {"HG3/BTR", -1, 9, 0, false},
  };
  for (const auto& c : cases) {
    VisitorsBatWith(0);
    PutRunners(c.bases);
    game.state.DecisionDieValue = c.die;
    game.state.CardResult = c.code;
    // A single makes a hit and no out, the grounder an out and no hit, so the two counts tell
    // which half was played.
    game.play.SavedCardResult = "SN1";
    game.state.VisitorHits = 0;
    DispatchPlayCode(game, c.flag);
    EXPECT_EQ(game.state.VisitorHits == 1, c.batterCard) << c.code << " flag " << c.flag << " die " << c.die;
    // The plain grounder makes one out, or two on a double play.
    EXPECT_EQ(game.state.Outs >= 1, !c.batterCard) << c.code << " flag " << c.flag << " die " << c.die;
  }
  // A batter's result that is itself an alternative is not chosen again.
  VisitorsBatWith(0);
  PutRunners(0);
  // Die 0 picks the first half, which leads to the saved result, again BTR/LF2. Choosing by the
  // die once more would lead back to the same place; the play has to end on LF2 with one out.
  game.state.DecisionDieValue = 0;
  game.state.CardResult = "BTR/LF2";
  game.play.SavedCardResult = "BTR/LF2";
  DispatchPlayCode(game, 0);
  EXPECT_EQ(game.state.Outs, 1);
  EXPECT_EQ(game.state.CardResult, "LF2");
}

TEST_F(PlainDispatch, UnknownCodeNamesItsCardCell) {
  // The test fills in the card file and cell by hand, since no card is read here; the error has to
  // carry both.
  game.CardResultFile = game.PitcherCardFile;
  game.CardResultCell = "hit column entry 3 \"H 1:  HG2\"";
  game.state.CardResult = "HG2*";
  try {
    DispatchPlayCode(game, -1);
    // Reached only when nothing was thrown.
    FAIL() << "a starred grounder was played";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.File(), game.PitcherCardFile);
    EXPECT_NE(std::string(e.what()).find("hit column entry 3"), std::string::npos) << e.what();
    // Sought with its quotes and star, because the cell text also contains HG2 and must not
    // satisfy the check.
    EXPECT_NE(std::string(e.what()).find("\"HG2*\""), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tvr
