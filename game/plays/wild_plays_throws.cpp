// One play for each base state, most of them a throw gone astray: the drive
// to the left-field wall, the steal throw into center, the bloop and the
// throw over everybody, the runner caught off third, the force jarred loose,
// the pickoff throw into center, the pitch off the catcher's glove, the
// collision at the plate. They are told in every shown game, out of town
// too.

#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/cards/ballpark_card.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/wild_plays.h"

namespace tvr {

namespace {

constexpr int16_t kPitcher = 1;
constexpr int16_t kCatcher = 2;
constexpr int16_t kFirstBaseman = 3;
constexpr int16_t kSecondBaseman = 4;
constexpr int16_t kThirdBaseman = 5;
constexpr int16_t kShortstop = 6;
constexpr int16_t kLeftFielder = 7;
constexpr int16_t kCenterFielder = 8;
constexpr int16_t kUnearned = -1;

constexpr size_t kLeftFieldWall = 0;
constexpr int kDoubleOverWallUpTo = 10;  // feet: a wall this low lets the ball bounce over

// A fielder named for a line of a shown game; his name ("" in quick play).
std::string FielderForLine(Game& g, int16_t position) {
  if (IsQuickPlay(g)) return "";
  wild::NameFielder(g, position);
  return TrimBlanks(g.state.FielderName);
}

}  // namespace

void ResolveRarePlayDriveToLeftWall(Game& g) {
  GameState& s = g.state;
  s.FielderPosition[0] = kLeftFielder;
  Batting(s, sides::Hits) += 1;
  wild::Open(g, kHitEndurance);
  // A card without a height reads as a wall of 0 feet.
  std::string& wall = g.ParkCard.WallHeights[kLeftFieldWall];
  if (TrimBlanks(wall).empty()) wall = "0";
  wild::Phrases lines(g, wild::Told::WhenShown);
  if (WallFeet(wall) > kDoubleOverWallUpTo) {
    lines.Say({273, 274});
    lines.SayFielder({275}, kLeftFielder);
    lines.Say({276}, s.CurrentBatterName);
    wild::Code(g, "SNG 7");
    AddBatterSingle(g);
    AddPitcherSingleAllowed(g);
    PutBatterOn(g, kFirstBase);
  } else {
    lines.Say({269, 270, 271, 272});
    wild::Code(g, "DBL 7");
    AddBatterDouble(g);
    AddPitcherDoubleAllowed(g);
    PutBatterOn(g, kSecondBase);
  }
  UpdateBaseState(g);
}

void ResolveRarePlayStealThrowIntoCenter(Game& g) {
  GameState& s = g.state;
  const Side side = BattingSide(s);
  wild::TakeBackAtBat(g);
  wild::Phrases lines(g, wild::Told::WhenShown);
  lines.Say({277}, s.RunnerNameFirst);
  lines.SayFielder({278}, kCatcher);
  lines.Say({279});
  lines.Say({280}, s.RunnerNameFirst);
  s.FielderPosition[0] = kCenterFielder;
  ReadFieldingSideArm(g);
  const std::string runner = s.RunnerNameFirst;
  switch (s.FielderArmLetter) {
    case 'A':
    case 'B':
      Say(g, "HE'S THROWN OUT AT THIRD!");
      Say(g, FielderForLine(g, kCenterFielder) + " SAVES THE CATCHER FROM BEING TAGGED WITH AN ERROR");
      s.StealRunnerName = runner;
      AddStolenBase(g);
      ClearBase(s, kFirstBase);
      RecordOut(g);
      break;
    case 'C':
    case 'D':
      wild::SayOf(g, runner, " IS SAFE AT THIRD -");
      Say(g, "ON THE THROWING ERROR BY " + FielderForLine(g, kCatcher));
      wild::CountError(g, kCatcher);
      s.StealRunnerName = runner;
      AddStolenBase(g);
      MoveRunner(s, kFirstBase, kThirdBase);
      break;
    default:
      // No arm to go by: the runner stays on first and the batter, whose
      // at-bat was taken back, is still up.
      break;
  }
  wild::SameBatterAgain(g, side);
  UpdateBaseState(g);
}

void ResolveRarePlayBloopThrowingError(Game& g) {
  GameState& s = g.state;
  wild::Open(g, kHitEndurance);
  const std::string runner = s.RunnerNameSecond;
  const std::string batter = s.CurrentBatterName;
  wild::Phrases lines(g, wild::Told::WhenShown);
  lines.Say({281, 282});
  lines.Say({283}, runner);
  lines.SayFielder({284}, kCenterFielder);
  const std::string centerFielder = FielderForLine(g, kCenterFielder);
  wild::SayOf(g, runner, " SCORES");
  wild::SayOf(g, batter, " IS IN AT SECOND ON THE ERROR BY " + centerFielder);
  Batting(s, sides::Hits) += 1;
  wild::CountError(g, kCenterFielder);
  AddBatterSingle(g);
  AddPitcherSingleAllowed(g);
  ClearBase(s, kSecondBase);
  ScoreRun(g, runner, true, kUnearned);
  s.CurrentBatterName = batter;
  wild::Code(g, "SNG 8");
  PutBatterOn(g, kSecondBase);
  UpdateBaseState(g);
}

void ResolveRarePlayRunnerCaughtOffThird(Game& g) {
  GameState& s = g.state;
  wild::Open(g, kRunnerThrownOutEndurance);
  wild::Phrases lines(g, wild::Told::WhenShown);
  if (s.Outs < 2) {
    lines.SayFielder({285}, kThirdBaseman);
    lines.Say({286}, s.RunnerNameThird);
    lines.Say({287, 288});
    lines.Say({289}, s.RunnerNameThird);
    lines.Say({290}, s.CurrentBatterName);
    ClearBase(s, kThirdBase);
    PutBatterOn(g, kSecondBase);
    wild::Code(g, "GO15262");
  } else {
    lines.SayFielder({291, 292}, kPitcher);
    lines.SayFielder({293}, kFirstBaseman);
    lines.Say({294});
    // The batter's out ends the half-inning with the runner left on third.
    wild::Code(g, "GO 1-3");
  }
  RecordOut(g);
  UpdateBaseState(g);
}

void ResolveRarePlayForceJarredLoose(Game& g) {
  GameState& s = g.state;
  const bool twoOuts = s.Outs == 2;
  wild::Open(g, twoOuts ? kHitEndurance : wild::kOutEndurance);
  const std::string runner = s.RunnerNameThird;
  wild::Phrases lines(g, wild::Told::WhenShown);
  if (!twoOuts) {
    lines.SayFielder({295}, kShortstop);
    lines.SayFielder({296, 297}, kSecondBaseman);
    lines.Say({298, 299});
    lines.Say({300}, s.CurrentBatterName);
    lines.Say({301}, runner);
    lines.SayFielder({302}, kSecondBaseman);
    ClearBase(s, kThirdBase);
    ScoreRun(g, runner, true, kUnearned);
    s.CurrentBatterName = wild::Batter(g);
    ClearBase(s, kFirstBase);
    wild::Code(g, "FO 6-4");
    PutBatterOn(g, kSecondBase);
    RecordOut(g);
    wild::CountError(g, kSecondBaseman);
  } else {
    lines.SayFielder({303}, kShortstop);
    lines.SayFielder({304}, kSecondBaseman);
    lines.Say({305});
    lines.SayFielder({306}, kSecondBaseman);
    lines.Say({307}, runner);
    lines.Say({308});
    lines.SayFielder({309, 310}, kSecondBaseman);
    ClearBase(s, kThirdBase);
    wild::Run(g, runner, true);
    MoveRunner(s, kFirstBase, kSecondBase);
    PutBatterOn(g, kFirstBase);
    wild::Code(g, "E4");
    wild::CountError(g, kSecondBaseman);
    // The injured second baseman is replaced by name: he is of the side in
    // the field, which a request for the side at bat would never find.
    for (int slot = 1; slot <= 9; ++slot)
      if (Fielding(s, sides::Positions)[static_cast<size_t>(slot)] == kSecondBaseman)
        s.CurrentBatterName = Fielding(s, sides::Lineup)[static_cast<size_t>(slot)];
    RequestReplacement(s, kReplaceNamedPlayer);
  }
  UpdateBaseState(g);
}

void ResolveRarePlayPickoffThrowIntoCenter(Game& g) {
  GameState& s = g.state;
  const Side side = BattingSide(s);
  wild::TakeBackAtBat(g);
  Say(g, "PICK OFF PLAY IS ON!");
  Say(g, "IT'S THROWN INTO CENTER FIELD!");
  wild::SayOf(g, s.RunnerNameSecond, " GOES TO THIRD");
  wild::SayOf(g, s.RunnerNameFirst, " GOES TO SECOND");
  Say(g, "AN ERROR ON " + FielderForLine(g, kPitcher));
  MoveRunner(s, kSecondBase, kThirdBase);
  MoveRunner(s, kFirstBase, kSecondBase);
  wild::SameBatterAgain(g, side);
  wild::CountError(g, kPitcher);
  UpdateBaseState(g);
}

void ResolveRarePlayPitchOffGloveOutAtPlate(Game& g) {
  GameState& s = g.state;
  const Side side = BattingSide(s);
  wild::TakeBackAtBat(g);
  wild::NameFielder(g, kCatcher);
  Say(g, "THE PITCH IS OFF " + TrimBlanks(s.FielderName) + " GLOVE!");
  Say(g, "HERE COMES " + Surname(s.RunnerNameThird));
  Say(g, "IT'S GONNA BE CLOSE!");
  Say(g, "HE'S OUT AT THE PLATE!");
  wild::SayOf(g, s.RunnerNameSecond, " MOVES UP TO THIRD");
  ClearBase(s, kThirdBase);
  MoveRunner(s, kSecondBase, kThirdBase);
  wild::Code(g, "PO 2-1");
  RecordOut(g);
  wild::SameBatterAgain(g, side);
  UpdateBaseState(g);
}

void ResolveRarePlayCollisionAtPlate(Game& g) {
  GameState& s = g.state;
  wild::Open(g, kHitEndurance);
  const std::string batter = s.CurrentBatterName;
  const std::string catcher = FielderForLine(g, kCatcher);
  Say(g, "SPANKED IN TO CENTER FIELD");
  wild::SayOf(g, s.RunnerNameThird, " SCORES");
  Say(g, "THEY ARE WAVING " + Surname(s.RunnerNameSecond) + " HOME");
  Say(g, "HE CRASHES INTO " + catcher);
  Say(g, catcher + " DROPPED THE BALL!");
  wild::SayOf(g, batter, " IS GOING FOR SECOND");
  Say(g, "IT'S THROWN INTO CENTER FIELD");
  wild::SayOf(g, s.RunnerNameFirst, " SCORES");
  wild::SayOf(g, batter, " ENDS UP AT THIRD");
  Say(g, catcher + " IS GIVEN AN ERROR ON THE THROW");
  wild::Code(g, "SNG 8");
  wild::CreditSingle(g);
  bool gameOver = false;
  for (int base : {kThirdBase, kSecondBase, kFirstBase}) {
    const std::string runner = RunnerName(s, base);
    ClearBase(s, base);
    wild::Run(g, runner, true);
    gameOver = wild::GameEnded(g);
    if (gameOver) break;
  }
  if (gameOver) {
    PlaceBatterAfterWinningRun(g, kThirdBase);
  } else {
    PutBatterOn(g, kThirdBase);
  }
  // The catcher's error stands, also when a run has ended the game.
  wild::CountError(g, kCatcher);
  UpdateBaseState(g);
}

}  // namespace tvr
