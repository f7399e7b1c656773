// One play for each base state, most of them a throw gone astray: the drive
// to the left-field wall, the steal throw into center, the bloop and the
// throw over everybody, the runner caught off third, the force jarred loose,
// the pickoff throw into center, the pitch off the catcher's glove, the
// collision at the plate. They are told in every shown game, out of town
// too.

#include <string>

#include "common/file_io.h"
#include "common/game_side.h"
#include "game/baserunning/outfield_range_checks.h"
#include "game/baserunning/runner_moves.h"
#include "game/baserunning/runner_ratings.h"
#include "game/engine/outs.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/wild_plays.h"

namespace tvr {

namespace {

constexpr int16_t kPitcher = 1;
constexpr int16_t kCatcher = 2;
constexpr int16_t kSecondBaseman = 4;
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
  if (WallFeet(wall) > kDoubleOverWallUpTo) {
    // TODO: WildPlays 273, 274 (empty), 275 (left fielder), 276 (batter).
    wild::Code(g, "SNG 7");
    AddBatterSingle(g);
    AddPitcherSingleAllowed(g);
    PutBatterOn(g, kFirstBase);
  } else {
    // TODO: WildPlays 269 to 272 (empty).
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
  // TODO: WildPlays 277 (runner on first), 278 (catcher), 279 (empty), 280
  // (runner on first).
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
  // TODO: WildPlays 281, 282 (empty), 283 (runner on second), 284 (center
  // fielder).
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
  if (s.Outs < 2) {
    // TODO: WildPlays 285 (third baseman), 286 (runner on third), 287, 288
    // (empty), 289 (runner on third), 290 (batter).
    ClearBase(s, kThirdBase);
    PutBatterOn(g, kSecondBase);
    wild::Code(g, "GO15262");
  } else {
    // TODO: WildPlays 291 and 292 (pitcher), 293 (first baseman), 294
    // (empty).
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
  if (!twoOuts) {
    // TODO: WildPlays 295 (shortstop), 296 and 297 (second baseman), 298,
    // 299 (empty), 300 (batter), 301 (runner on third), 302 (second
    // baseman).
    ClearBase(s, kThirdBase);
    ScoreRun(g, runner, true, kUnearned);
    s.CurrentBatterName = wild::Batter(g);
    ClearBase(s, kFirstBase);
    wild::Code(g, "FO 6-4");
    PutBatterOn(g, kSecondBase);
    RecordOut(g);
    wild::CountError(g, kSecondBaseman);
  } else {
    // TODO: WildPlays 303 (shortstop), 304 (second baseman), 305 (empty),
    // 306 (second baseman), 307 (runner on third), 308 (empty), 309 and 310
    // (second baseman).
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
