#include "game/errors/error_decision.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/engine/play_test_support.h"

namespace tvr {
namespace {

using testing_support::FieldingCardRow;
using testing_support::PlayFixture;

// The METS third baseman judged while the CUBS bat.
class ErrorDecision : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    VisitorsBatWith(0);
    game.state.VisitorBattingSlot = 1;
    game.state.FielderPosition[0] = 5;
    dice.Seed(5);
  }
  void RateThirdBaseman(int16_t rating) {
    HitterCard card;
    card.Name = "EKCHARLES";
    card.ErrorRating = rating;
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
      WriteHitterCardFile(HitterCardPath(season, "METS", hand, "EKCHARLES"), card);
  }
};

struct DecisionCase {
  const char* playCode;
  int16_t baseState;
  int16_t rating;
  const char* errorLine;
  int16_t expectedFlag;
  const char* cardCell = "";
  bool hitCredited = false;
  bool steal = false;
  bool droppedThrow = false;
  bool pickoff = false;
};

TEST_F(ErrorDecision, ComparesTheRatingWithTheValueOfThePlay) {
  const DecisionCase cases[] = {
      // GB: strictly below is an error, the marker makes it two-base.
      {"HG1", 0, 7, "GB:8   FB:1   POP:1  HIT:1   STL:1   ", 1},
      {"HG1", 0, 8, "GB:8   FB:1   POP:1  HIT:1   STL:1   ", 0},
      {"HG1", 0, 7, "GB:8*  FB:1   POP:1  HIT:1   STL:1   ", 2},
      // A code outside its base-state group gets no error.
      {"HG3/BTR", 1, 0, "GB:8   FB:1   POP:1  HIT:1   STL:1   ", 0},
      {"BTR/HG2", 0, 0, "GB:8   FB:1   POP:1  HIT:1   STL:1   ", 0},
      {"RNG-HG3", 6, 0, "GB:8   FB:1   POP:1  HIT:1   STL:1   ", 1},
      {"LO1", 0, 0, "GB:9   FB:9   POP:9  HIT:9   STL:9   ", 0},
      // FB with the sacrifice-fly rule, POP by the foul pops too.
      {"LF1", 0, 3, "GB:1   FB:6*  POP:1  HIT:1   STL:1   ", 2},
      {"LF1", 0, 3, "GB:1   FB:6*  POP:1  HIT:1   STL:1   ", 1, "12-SF"},
      {"LF1", 0, 3, "GB:1   FB:6*  POP:1  HIT:1   STL:1   ", 1, "13 LF SF"},
      {"FP1", 3, 3, "GB:1   FB:1   POP:4* HIT:1   STL:1   ", 2},
      // A credited hit is judged by HIT.
      {"SN3-gb", 0, 3, "GB:1   FB:1   POP:1  HIT:4* STL:1   ", 2, "", true},
      // Throws: STL, two-base only on a pickoff.
      {"HG1", 1, 3, "GB:1   FB:1   POP:1  HIT:1   STL:4*  ", 1, "", false, true},
      {"HG1", 1, 3, "GB:1   FB:1   POP:1  HIT:1   STL:4*  ", 1, "", false, false, true},
      {"PKOFF", 1, 3, "GB:1   FB:1   POP:1  HIT:1   STL:4*  ", 2, "", false, false, false, true},
      // Rating 20: never an error.
      {"HG1", 0, 20, "GB:99  FB:1   POP:1  HIT:1   STL:1   ", 0},
  };
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE(std::string(c.playCode) + " bases " + std::to_string(c.baseState) + " rating " +
                 std::to_string(c.rating) + " " + c.errorLine + " " + c.cardCell);
    GameState& s = game.state;
    RateThirdBaseman(c.rating);
    FieldingCardRow card;
    card.error = c.errorLine;
    UseFieldingCard(card);
    PutRunners(c.baseState);
    s.UnearnedRunnerCount = 0;
    s.PlayErrorCharged = false;
    s.CardCellText = c.cardCell;
    s.HitCredited = c.hitCredited ? 1 : 0;
    game.play = PerPlayValues{};
    game.play.CurrentPlayCode = c.playCode;
    game.play.ErrorCheckKind.Steal = c.steal ? 1 : 0;
    game.play.ErrorCheckKind.DroppedThrow = c.droppedThrow ? 1 : 0;
    game.play.ErrorCheckKind.Pickoff = c.pickoff ? 1 : 0;
    const int16_t errorsBefore = FieldOf(Batting("METS", "EKCHARLES"), BattingField::GameErrors);
    ReadHomeFielderErrorRating(game, 0);
    DecideFieldingError(game);
    EXPECT_EQ(s.ErrorCheckFlag, c.expectedFlag);
    const bool error = c.expectedFlag != 0;
    EXPECT_EQ(s.PlayErrorCharged, error);
    EXPECT_EQ(FieldOf(Batting("METS", "EKCHARLES"), BattingField::GameErrors), errorsBefore + (error ? 1 : 0));
    // The batter reached on the error unless he hit safely or is still up.
    const bool batterReached = error && !c.hitCredited && !c.steal && !c.pickoff;
    EXPECT_EQ(s.UnearnedRunnerCount, batterReached ? 1 : 0);
  }
}

TEST_F(ErrorDecision, RatingTwentyDrawsNoCardAndTheRatingLineIsShown) {
  GameState& s = game.state;
  s.AnnouncerSpeed = 3;
  s.AnnouncerTextOn = false;
  RateThirdBaseman(20);
  UseFieldingCard(FieldingCardRow{});
  game.play.CurrentPlayCode = "HG1";
  const int16_t roll = s.PhraseRollValue;
  ReadHomeFielderErrorRating(game, 0);
  DecideFieldingError(game);
  EXPECT_EQ(s.ErrorCheckFlag, 0);
  EXPECT_EQ(s.PhraseRollValue, roll);
  EXPECT_TRUE(shown.Saw("line CHARLES ERROR RATING = 20"));
}

// A rare-play ball has no column of its own: its kind flags choose the value.
TEST_F(ErrorDecision, RarePlayBallIsJudgedByItsKindFlags) {
  struct Case {
    const char* kind;
    int16_t expectedFlag;
  };
  // Each value of the card is high enough for an error and only FB is
  // marked, so the flag tells which value was used.
  const Case cases[] = {{"none", 0}, {"ground", 1}, {"fly", 2}, {"pop", 1}, {"foul pop", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    GameState& s = game.state;
    RateThirdBaseman(3);
    FieldingCardRow card;
    card.error = "GB:9   FB:9*  POP:9  HIT:0   STL:0   ";
    UseFieldingCard(card);
    game.play = PerPlayValues{};
    game.play.CurrentPlayCode = "RP/+WP";
    const std::string kind = c.kind;
    s.GroundBallPlay = kind == "ground" ? 1 : 0;
    s.FlyBallPlay = kind == "fly" ? 1 : 0;
    s.PopUpPlay = kind == "pop" ? 1 : 0;
    s.FoulPopPlay = kind == "foul pop" ? 1 : 0;
    const int16_t roll = s.PhraseRollValue;
    ReadHomeFielderErrorRating(game, 0);
    DecideFieldingError(game);
    EXPECT_EQ(s.ErrorCheckFlag, c.expectedFlag);
    if (c.expectedFlag == 0) {
      EXPECT_EQ(s.PhraseRollValue, roll) << "no flip card drawn";
    }
  }
}

// Quick play and the quiet flag silence the rating and steal lines; the
// decision does not change.
TEST_F(ErrorDecision, LinesAreWrittenOnlyOutsideQuickPlayAndTheDecisionIsTheSame) {
  struct Case {
    int16_t speed;
    int16_t quiet;
    bool ratingLine;
    bool stealLine;
  };
  const Case cases[] = {{3, 0, true, true}, {3, 1, false, true}, {1, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed) + " quiet " + std::to_string(c.quiet));
    GameState& s = game.state;
    s.AnnouncerSpeed = c.speed;
    s.AnnouncerTextOn = true;
    shown.log.clear();
    RateThirdBaseman(3);
    FieldingCardRow card;
    card.error = "GB:1   FB:1   POP:1  HIT:1   STL:12*";
    UseFieldingCard(card);
    game.play = PerPlayValues{};
    game.play.CurrentPlayCode = "HG1";
    game.play.ErrorCheckKind.Steal = 1;
    ReadHomeFielderErrorRating(game, c.quiet);
    DecideFieldingError(game);
    EXPECT_EQ(s.ErrorCheckFlag, 1);
    EXPECT_EQ(shown.Saw("line CHARLES ERROR RATING = 3"), c.ratingLine);
    EXPECT_EQ(shown.Saw("line STOLEN BASE ERROR IF 3 < 12"), c.stealLine);
  }
}

// In the seasons with second position ratings a fielder away from his first
// listed position is judged by his second E, when he has one.
TEST_F(ErrorDecision, SecondPositionSeasonsUseTheSecondRatingAwayFromTheFirstPosition) {
  struct Case {
    int16_t playedPosition;
    int16_t secondRating;
    int16_t expectedRating;
  };
  // EKCHARLES lists third base (5) first; the second case puts him at short.
  const Case cases[] = {{5, 14, 6}, {6, 14, 14}, {6, -1, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE("at " + std::to_string(c.playedPosition) + " second E " + std::to_string(c.secondRating));
    GameState& s = game.state;
    s.LeagueSeasonCode = 19;
    ASSERT_TRUE(HasSecondPositionRatings(19));
    HitterCard card;
    card.Name = "EKCHARLES";
    card.ErrorRating = 6;
    card.SecondRangeRating = 3;
    card.SecondErrorRating = c.secondRating;
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
      WriteHitterCardFile(HitterCardPath(season, "METS", hand, "EKCHARLES"), card);
    // Slot 2 (BHARRELSON, short) and slot 6 (EKCHARLES, third) trade places.
    s.HomePositions[2] = static_cast<int16_t>(c.playedPosition == 6 ? 5 : 6);
    s.HomePositions[6] = c.playedPosition;
    s.FielderPosition[0] = c.playedPosition;
    ReadHomeFielderErrorRating(game, 1);
    EXPECT_EQ(s.FielderErrorRating, c.expectedRating);
  }
}

TEST_F(ErrorDecision, ColumnsGoByPlayCodeAndBaseState) {
  EXPECT_EQ(ErrorColumnFor("HG3/BTR", 0), kErrorGB);
  EXPECT_EQ(ErrorColumnFor("HG3/BTR", 1), std::nullopt);
  EXPECT_EQ(ErrorColumnFor("HG2-SPH", 5), std::nullopt);
  EXPECT_EQ(ErrorColumnFor("BTR/NF2", 7), kErrorFB);
  EXPECT_EQ(ErrorColumnFor("FP2/BTR", 1), kErrorPOP);
  EXPECT_EQ(ErrorColumnFor("PU2/BTR", 1), std::nullopt);
  EXPECT_EQ(ErrorColumnFor("PKOFF", 6), kErrorSTL);
  EXPECT_EQ(ErrorColumnFor("LO2", 0), std::nullopt);
}

// Every play code of the cards is judged by its family's value: the
// grounders by GB, the flies by FB, the pop-ups and foul pops by POP, and the
// liners, strikeouts and hits by none. A clutch code is judged so only where
// it stays its plain play (the bases empty or a runner on first alone); a
// pair with the batter's own result only where the plain play is the one
// taken: the first-named with runners on, the second-named with the bases
// empty (a foul pop's with a runner on first alone too).
TEST_F(ErrorDecision, EveryPlayCodeIsJudgedByItsFamilysValue) {
  const auto familyPart = [](std::string_view family) -> std::optional<ErrorLinePart> {
    if (family == "HG" || family == "RG" || family == "SG") return kErrorGB;
    if (family == "LF" || family == "NF" || family == "SF" || family == "DF") return kErrorFB;
    if (family == "PU" || family == "FP") return kErrorPOP;
    return std::nullopt;
  };
  struct Code {
    std::string code;
    std::string family;
    unsigned bases;  // the base states (bits 0..7) where the family's value judges it
  };
  constexpr unsigned kAny = 0xFF, kEmpty = 0x01, kEmptyOrFirst = 0x03, kRunnersOn = 0xFE;
  std::vector<Code> codes;
  // The plain codes by family and the highest column of each, and the range
  // codes of the families that have them.
  const std::pair<const char*, int> plainFamilies[] = {{"HG", 4}, {"RG", 3}, {"SG", 4}, {"LF", 4}, {"NF", 4},
                                                       {"SF", 4}, {"PU", 2}, {"LO", 2}, {"FP", 2}};
  for (const auto& [family, columns] : plainFamilies)
    for (int column = 1; column <= columns; ++column) {
      const std::string plain = family + std::to_string(column);
      codes.push_back({plain, family, kAny});
      if (std::string_view("HG RG SG LF NF").find(family) != std::string_view::npos)
        codes.push_back({"RNG-" + plain, family, kAny});
    }
  for (const char* code : {"DFO1", "DFO2", "DFM1", "DFM2", "DFL1", "DFL2"}) codes.push_back({code, "DF", kAny});
  for (const char* clutch : {"HG2", "HG3", "RG2", "RG3", "SG2", "SG3", "LF2", "LF3", "NF2", "NF3", "SF2", "SF3", "PU1",
                             "PU2", "LO1", "LO2", "FP1", "FP2"})
    codes.push_back({std::string(clutch) + "-SPH", std::string(clutch, 2), kEmptyOrFirst});
  for (const char* family : {"HG", "RG", "SG", "LF", "NF", "SF"}) {
    codes.push_back({std::string("BTR/") + family + "2", family, kRunnersOn});
    codes.push_back({std::string(family) + "3/BTR", family, kEmpty});
  }
  codes.push_back({"BTR/PU1", "PU", kRunnersOn});
  codes.push_back({"PU2/BTR", "PU", kEmpty});
  codes.push_back({"BTR/FP1", "FP", kRunnersOn});
  codes.push_back({"FP2/BTR", "FP", kEmptyOrFirst});
  codes.push_back({"BTR/LO1", "LO", kAny});
  codes.push_back({"LO2/BTR", "LO", kAny});
  for (const char* code : {"K", "BTR/K", "K/BTR", "HR", "DB2", "SN1", "TP1", "SN2-gb", "RP/+WP"})
    codes.push_back({code, "", kAny});
  for (const Code& c : codes) {
    for (int16_t bases = 0; bases <= 7; ++bases) {
      const bool judged = (c.bases & (1u << bases)) != 0;
      const std::optional<ErrorLinePart> expected = judged ? familyPart(c.family) : std::nullopt;
      EXPECT_EQ(ErrorColumnFor(c.code, bases), expected) << c.code << " bases " << bases;
    }
  }
  EXPECT_EQ(ErrorColumnFor("PKOFF", 3), kErrorSTL);
}

// A bunt is judged by GB and a deep drive not yet settled by FB, whatever
// the code of the play.
TEST_F(ErrorDecision, ABuntAndADeepDriveAreJudgedByTheirOwnValue) {
  struct Case {
    const char* kind;
    int16_t expectedFlag;
  };
  // Only FB is marked, so the flag tells which value was used.
  const Case cases[] = {{"bunt", 1}, {"deep drive", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    GameState& s = game.state;
    RateThirdBaseman(3);
    FieldingCardRow card;
    card.error = "GB:9   FB:9*  POP:0  HIT:0   STL:0   ";
    UseFieldingCard(card);
    game.play = PerPlayValues{};
    game.play.CurrentPlayCode = "LO1";  // a code no value judges
    const bool bunt = std::string(c.kind) == "bunt";
    game.play.ErrorCheckKind.Bunt = bunt ? 1 : 0;
    s.DeepFlyHitPending = bunt ? 0 : 1;
    ReadHomeFielderErrorRating(game, 0);
    DecideFieldingError(game);
    EXPECT_EQ(s.ErrorCheckFlag, c.expectedFlag);
  }
}

}  // namespace
}  // namespace tvr
