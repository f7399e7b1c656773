// The entry checks of the play families: which fielder is judged, when the
// half-inning counts an error, and what each family leaves on the bases.

#include "game/errors/error_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/engine/ground_play_test_support.h"

namespace tvr {
namespace {

using testing_support::FieldingCardRow;
using testing_support::GroundPlayFixture;

class ErrorChecks : public GroundPlayFixture {
 protected:
  void SetUp() override {
    GroundPlayFixture::SetUp();
    VisitorsBatWith(0);
  }
  // The METS fielder at `code` errs on every value of the card; the others
  // never err.
  void ErringFielder(const char* code, const char* errorLine = "GB:9   FB:9   POP:9  HIT:9   STL:9   ") {
    metsCards[code].ErrorRating = 1;
    WriteCard("METS", metsCards[code]);
    FieldingCardRow card;
    card.error = errorLine;
    UseFieldingCard(card);
  }
  void Play(int bases, const char* playCode) {
    GameState& s = game.state;
    PutRunners(bases);
    s.VisitorBattingSlot = 1;
    s.InningErrorFlag = 0;
    s.TeamRuns = {0, 0};
    s.ErrorCheckFlag = 1;
    game.play = PerPlayValues{};
    game.play.CurrentPlayCode = playCode;
  }
  int16_t Errors(const char* code) { return FieldOf(Batting("METS", code), BattingField::GameErrors); }
};

// A dropped foul pop is charged but is no error of the half-inning: the
// batter stays up and nobody moves.
TEST_F(ErrorChecks, DroppedFoulPopKeepsTheBatterUpAndTheInningClean) {
  GameState& s = game.state;
  ErringFielder("DCLENDENON");
  Play(1, "FP1");
  s.FoulPopPlay = 1;
  s.FielderPosition[0] = 3;
  dice.Seed(7);
  const int16_t errors = Errors("DCLENDENON");
  CheckGroundBallError(game);
  EXPECT_NE(s.ErrorCheckFlag, 0);
  EXPECT_EQ(Errors("DCLENDENON"), errors + 1);
  EXPECT_EQ(s.InningErrorFlag, 0);
  EXPECT_EQ(s.VisitorBattingSlot, 0) << "the next batter is the same one";
  EXPECT_EQ(Bases(), "- - 1");
}

// CheckFlyBallError plays a one-base error exactly as a two-base one.
TEST_F(ErrorChecks, FlyErrorsOfOneAndTwoBasesArePlayedAlike) {
  struct Outcome {
    int16_t flag;
    std::string bases;
    int runs;
  };
  Outcome outcomes[2];
  for (int marked = 0; marked < 2; ++marked) {
    SCOPED_TRACE(marked);
    GameState& s = game.state;
    ErringFielder("CJONES", marked ? "GB:1   FB:9*  POP:1  HIT:1   STL:1   " : "GB:1   FB:9   POP:1  HIT:1   STL:1   ");
    Play(5, "LF1");
    s.FlyBallPlay = 1;
    s.FielderPosition[0] = 7;
    dice.Seed(11);
    words = SeededRandom{11};
    CheckFlyBallError(game);
    EXPECT_EQ(s.InningErrorFlag, 1);
    outcomes[marked] = {s.ErrorCheckFlag, Bases(), s.TeamRuns[0]};
  }
  EXPECT_EQ(outcomes[0].flag, 1);
  EXPECT_EQ(outcomes[1].flag, 2);
  EXPECT_EQ(outcomes[0].bases, outcomes[1].bases);
  EXPECT_EQ(outcomes[0].runs, outcomes[1].runs);
}

// An error on a credited hit or a triple does not mark the half-inning.
TEST_F(ErrorChecks, ErrorsOnHitsAndTriplesAreNoErrorsOfTheHalfInning) {
  for (void (*check)(Game&) : {CheckErrorOnHit, CheckErrorOnTriple}) {
    GameState& s = game.state;
    ErringFielder("TAGEE");
    Play(0, check == CheckErrorOnHit ? "SN8" : "TR8");
    s.HitCredited = 1;
    s.FielderPosition[0] = 8;
    dice.Seed(5);
    const int16_t errors = Errors("TAGEE");
    check(game);
    EXPECT_NE(s.ErrorCheckFlag, 0);
    EXPECT_EQ(Errors("TAGEE"), errors + 1);
    EXPECT_EQ(s.InningErrorFlag, 0);
    EXPECT_EQ(s.UnearnedRunnerCount, 0) << "he reached on the hit";
    s.HitCredited = 0;
  }
}

// The steal throw: the catcher's, or on a decision die of 0 the covering
// fielder's by the side the batter hits from.
TEST_F(ErrorChecks, StealThrowJudgesTheCatcherOrTheCoveringFielder) {
  struct Case {
    int die;
    char stance;
    int16_t judged;
  };
  const Case cases[] = {{4, 'L', 2}, {0, 'L', 6}, {0, 'R', 4}, {0, 'X', 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.die) + c.stance);
    GameState& s = game.state;
    UseFieldingCard(FieldingCardRow{});
    Play(1, "");
    s.BatterSideCode = c.stance;
    s.FielderPosition[0] = 9;
    dice.Push(c.die);
    CheckStolenBaseError(game);
    EXPECT_EQ(s.FielderPosition[0], c.judged);
    EXPECT_EQ(s.ErrorCheckFlag, 0) << "every METS rating is 20";
  }
}

// A bunt throw with an unknown target: no call, the runners still move.
TEST_F(ErrorChecks, BuntErrorOfAnUnknownThrowMovesTheRunnersSilently) {
  GameState& s = game.state;
  s.AnnouncerSpeed = 500;
  s.AnnouncerTextOn = true;
  ErringFielder("JGROTE");
  Play(1, "");
  s.FielderPosition[0] = 2;
  dice.Seed(2);
  shown.log.clear();
  CheckBuntError(game, 7);
  EXPECT_EQ(s.ErrorCheckFlag, 1);
  EXPECT_EQ(s.InningErrorFlag, 1);
  EXPECT_EQ(Bases(), "- 1 B");
  for (const std::string& entry : shown.log) {
    if (entry.starts_with("line ")) {
      EXPECT_EQ(entry, "line ROTE ERROR RATING = 1");
    }
  }
}

// In quick play a bunt error is neither told nor coded; the runners move.
TEST_F(ErrorChecks, QuickPlayBuntErrorLeavesNoCodeAndMovesTheRunners) {
  GameState& s = game.state;
  ErringFielder("JGROTE");
  ClearScoreSheet();
  Play(2, "");
  s.FielderPosition[0] = 2;
  dice.Seed(2);
  CheckBuntError(game, 0);
  EXPECT_EQ(s.ErrorCheckFlag, 1);
  EXPECT_EQ(Bases(), "2 - B");
  EXPECT_EQ(LastCode(), "");
}

// A wild pickoff throw with second and third taken: charged, nobody moves.
TEST_F(ErrorChecks, PickoffErrorWithSecondAndThirdTakenMovesNobody) {
  GameState& s = game.state;
  ErringFielder("TSEAVER");
  Play(6, "PKOFF");
  game.play.ErrorCheckKind.Pickoff = 1;
  s.FielderPosition[0] = 1;
  dice.Seed(4);
  const int16_t errors = Errors("TSEAVER");
  CheckPickoffThrowError(game);
  EXPECT_EQ(s.ErrorCheckFlag, 1);
  EXPECT_EQ(Errors("TSEAVER"), errors + 1);
  EXPECT_EQ(s.InningErrorFlag, 1);
  EXPECT_EQ(Bases(), "3 2 -");
  EXPECT_EQ(s.TeamRuns[0], 0);
  EXPECT_EQ(s.UnearnedRunnerCount, 0) << "the batter is still at the plate";
}

// Each error check leads the chart's answer to its own outcome: an error of
// one base or of two (the rating's two-base mark) moves the runners as that
// error does for the kind of play checked.
TEST_F(ErrorChecks, EveryCheckLeadsEachErrorToItsOwnAdvance) {
  enum Kind { kGrounder, kPopUp, kPickoff, kInfieldSingle, kOutfieldHit, kOther };
  struct Case {
    const char* what;
    std::function<void(Game&)> check;
    int bases;
    Kind kind;
    const char* code;  // the play's
    int16_t fielder;
    bool starred;       // the rating's two-base mark
    int16_t flag;       // the error decided
    const char* after;  // the bases afterwards
    int runs;
    bool batterReached = false;  // on the error, besides a grounder's and a pop-up's
  };
  const auto bunt = [](Game& g) { CheckBuntError(g, 0); };
  const auto steal = [this](Game& g) {
    dice.Push(4);  // the catcher's throw
    CheckStolenBaseError(g);
  };
  const Case cases[] = {
      {"grounder, one base", CheckGroundBallError, 1, kGrounder, "RG2", 4, false, 1, "- 1 B", 0},
      {"grounder, two bases", CheckGroundBallError, 1, kGrounder, "RG2", 4, true, 2, "1 B -", 0},
      {"pop-up, one base", CheckGroundBallError, 1, kPopUp, "PU1", 6, false, 1, "- 1 B", 0},
      {"pop-up, two bases", CheckGroundBallError, 1, kPopUp, "PU1", 6, true, 2, "1 B -", 0},
      {"infield single, one base", CheckErrorOnHit, 1, kInfieldSingle, "SN-inf", 6, false, 1, "- B -", 0},
      {"infield single, two bases", CheckErrorOnHit, 1, kInfieldSingle, "SN-inf", 6, true, 2, "B - -", 0},
      {"outfield single, one base", CheckErrorOnHit, 0, kOutfieldHit, "SN8", 8, false, 1, "- B -", 0},
      {"outfield single, two bases", CheckErrorOnHit, 0, kOutfieldHit, "SN8", 8, true, 2, "B - -", 0},
      {"triple", CheckErrorOnTriple, 0, kOutfieldHit, "TR8", 8, false, 1, "- - -", 1},
      {"bunt, one base", bunt, 1, kOther, "", 2, false, 1, "- 1 B", 0, true},
      {"bunt, two bases", bunt, 1, kOther, "", 2, true, 2, "1 B -", 0, true},
      {"steal throw", steal, 1, kOther, "", 2, false, 1, "1 - -", 0},
      {"steal throw with first and third", steal, 4, kOther, "", 2, false, 1, "1 - -", 1},
      {"dropped throw", CheckDroppedThrowError, 1, kOther, "", 3, false, 1, "- - 1", 0, true},
      {"pickoff on first, one base", CheckPickoffThrowError, 1, kPickoff, "PKOFF", 1, false, 1, "- 1 -", 0},
      {"pickoff on first, two bases", CheckPickoffThrowError, 1, kPickoff, "PKOFF", 1, true, 2, "1 - -", 0},
      {"pickoff on second, one base", CheckPickoffThrowError, 2, kPickoff, "PKOFF", 1, false, 1, "2 - -", 0},
      {"pickoff on second, two bases", CheckPickoffThrowError, 2, kPickoff, "PKOFF", 1, true, 2, "- - -", 1},
      {"pickoff on first and third, one base", CheckPickoffThrowError, 4, kPickoff, "PKOFF", 1, false, 1, "- 1 -", 1},
      {"pickoff on first and third, two bases", CheckPickoffThrowError, 4, kPickoff, "PKOFF", 1, true, 2, "1 - -", 1},
      {"pickoff on first and second, one base", CheckPickoffThrowError, 5, kPickoff, "PKOFF", 1, false, 1, "2 1 -", 0},
      {"pickoff on first and second, two bases", CheckPickoffThrowError, 5, kPickoff, "PKOFF", 1, true, 2, "1 - -", 1},
  };
  const char* const fielders[] = {"",          "TSEAVER",    "JGROTE", "DCLENDENON", "AWEIS",
                                  "EKCHARLES", "BHARRELSON", "CJONES", "TAGEE"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& s = game.state;
    ErringFielder(fielders[c.fielder],
                  c.starred ? "GB:9*  FB:9*  POP:9* HIT:9*  STL:9*  " : "GB:9   FB:9   POP:9  HIT:9   STL:9   ");
    Play(c.bases, c.code);
    s.GroundBallPlay = c.kind == kGrounder ? 1 : 0;
    s.PopUpPlay = c.kind == kPopUp ? 1 : 0;
    game.play.ErrorCheckKind.Pickoff = c.kind == kPickoff ? 1 : 0;
    // A hit has already put the batter where it sends him: an infield
    // single on first.
    s.HitCredited = c.kind == kInfieldSingle || c.kind == kOutfieldHit ? 1 : 0;
    game.play.InfieldSingleErrorCheck = c.kind == kInfieldSingle ? -1 : 0;
    if (c.kind == kInfieldSingle) s.RunnerNameFirst = "DKKESSINGER";
    s.FielderPosition[0] = c.fielder;
    s.UnearnedRunnerCount = 0;
    s.UnearnedRunners = {};
    dice.Seed(3);
    const int16_t errors = Errors(fielders[c.fielder]);
    const int16_t earnedRuns = SeaverField(PitchingField::GameEarnedRuns);
    c.check(game);
    EXPECT_EQ(s.ErrorCheckFlag, c.flag);
    EXPECT_EQ(Errors(fielders[c.fielder]), errors + 1);
    EXPECT_EQ(s.InningErrorFlag, s.HitCredited == 1 ? 0 : 1);  // an error after a hit is no error of the inning
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(s.TeamRuns[0], c.runs);
    // The earned-run bookkeeping of each kind: the batter who reached on the
    // error joins the unearned runners; one who reached on a hit, or is
    // still at the plate after a throw on a steal or a pickoff, does not;
    // no run scored on the error's advance is earned.
    const bool batterReached = c.kind == kGrounder || c.kind == kPopUp || c.batterReached;
    EXPECT_EQ(s.UnearnedRunnerCount, batterReached ? 1 : 0) << s.UnearnedRunners[1];
    if (batterReached) EXPECT_EQ(s.UnearnedRunners[1], BatterAtPlate(game));
    EXPECT_EQ(SeaverField(PitchingField::GameEarnedRuns), earnedRuns);
  }
  game.state.HitCredited = 0;
  game.state.GroundBallPlay = 0;
  game.state.PopUpPlay = 0;
}

}  // namespace
}  // namespace tvr
