// The computer manager of the batting side: before every pitch it leaves one
// letter for the offense dispatch, which carries it out as it carries out a
// person's button.

#include "game/manager/offense_manager.h"

#include <string>

#include "common/formats/card_files.h"
#include "common/storage/file_io.h"
#include "game/engine/outs.h"
#include "game/engine/season_rules.h"
#include "game/manager/computer_manager.h"
#include "game/plays/steals.h"
#include "rules/offense_pinch_tables.h"

namespace tvr {

namespace {

// The card a batting-side player bats with against the fielding pitcher.
const HitterCard& ReadBattingSideHitterCard(Game& g, std::string_view player) {
  // The buffer in g is overwritten by each call, so the returned reference shows this player's
  // card only until the next read; both callers take one field at once. Just the hand "L" picks
  // the card against left-handers, and a blank or any other value picks the one against
  // right-handers.
  const GameState& s = g.state;
  const std::string hand = ToUpperAscii(TrimBlanks(Fielding(s, sides::PitcherThrows)));
  g.HitterCardBuffer = *SharedHitterCardOf(g.seasonFolder, TrimBlanks(Batting(s, sides::TeamName)),
                                           hand == "L" ? OpposingHand::Left : OpposingHand::Right, player);
  return g.HitterCardBuffer;
}

// The batter's lineup entry; a slot outside 1..9 (a damaged saved game)
// names nobody.
std::string BatterEntry(const GameState& s) {
  const int slot = Batting(s, sides::BattingSlot);
  return slot >= 1 && slot <= 9 ? Batting(s, sides::Lineup)[slot] : std::string();
}

// No steal is weighed while an automatic steal option decides steals.
bool AutoStealOn(const GameState& s) { return s.AutoStealFull || s.AutoStealMinimal; }

// The table steps write a letter only when they call their play, so whatever else stands here, an
// empty letter included, becomes "H".
void SetLetterUnlessCalled(GameState& s, const char* called) {
  if (s.DecisionLetter != called) s.DecisionLetter = "H";
}

// The table that decides the hit and run with a runner on first alone. The
// graded table takes the batter's grade letter too; no situation selects it
// yet, so the plain table decides every case.
constexpr bool kGradedHitAndRunOnFirstSelected = false;

// A bunt call overrides what stands, a hit-away call leaves an earlier "B" alone, and any other
// call changes nothing, which lets the chooser go on to steals and the hit and run.
void ApplyBuntCall(GameState& s, BuntCall call) {
  if (call == BuntCall::Bunt) s.DecisionLetter = "B";
  if (call == BuntCall::HitAway && s.DecisionLetter != "B") s.DecisionLetter = "H";
}

bool EndsPitcherBuntStep(const GameState& s) { return s.DecisionLetter == "B" || s.DecisionLetter == "H"; }

// The tables are handed the run difference (home minus visitors) as the
// chooser formed it; the situation carries the same value.
OffenseSituation SituationWith(const Game& g, int runDifference) {
  OffenseSituation x = CurrentOffenseSituation(g);
  x.runDifference = runDifference;
  return x;
}

}  // namespace

// A snapshot by value: UpdateBaseState and DrawOffenseRoll must have run before it is taken, since
// a later roll or base change does not reach a situation already built.
OffenseSituation CurrentOffenseSituation(const Game& g) {
  const GameState& s = g.state;
  OffenseSituation x;
  x.inning = s.InningValue;
  x.outs = s.Outs;
  x.baseState = s.BaseState;
  x.homeBats = !VisitorsBat(s);
  // Home minus visitors whichever side bats, so visitors trailing 0-5 give +5 and a home side
  // trailing 0-5 gives -5; homeBats tells the tables how to read the sign.
  x.runDifference = s.TeamRuns[1] - s.TeamRuns[0];
  x.slot = Batting(s, sides::BattingSlot);
  // The range check guards the array index; a slot outside 1..9 gets position 0.
  x.position = x.slot >= 1 && x.slot <= 9 ? Batting(s, sides::Positions)[x.slot] : 0;
  x.roll = s.PhraseRollValue;
  x.endurance = Batting(s, sides::PitcherEndurance);
  return x;
}

bool IsBatterOwnPitcher(const GameState& s) {
  return BatterEntry(s).substr(0, 4) == Batting(s, sides::Pitcher).substr(0, 4);
}

void DrawOffenseRoll(Game& g) { g.state.PhraseRollValue = static_cast<int16_t>(g.rng.Below(100)); }

// Leaves the letter untouched when the override does not apply, so callers test for "H"
// afterwards. Visitors down 0-5 in the top of the 7th get "H"; down 0-4 they go on to the chooser.
void DecideCmHitAwayWhenBehind(Game& g) {
  GameState& s = g.state;
  if (Batting(s, sides::ComputerManaged) && HitAwayWhenBehind(CurrentOffenseSituation(g))) s.DecisionLetter = "H";
}

void LoadRunnerOnFirstStealGrade(Game& g) {
  const GameState& s = g.state;
  // States 1 and 4 are first alone and first and third. In other states the grade of an earlier
  // runner stands, and the chooser still hands it to the steal of third.
  if (s.BaseState != 1 && s.BaseState != 4) return;
  g.steal.RunnerGrade = ReadBattingSideHitterCard(g, s.RunnerNameFirst).AutoStealRating;
}

void DecideCmOffense(Game& g) {
  GameState& s = g.state;
  // The steps below signal by leaving a letter, so one left from the previous pitch would pass for
  // a decision.
  s.DecisionLetter.clear();
  // This one roll serves the steps below until the chooser draws a fresh one for a hit and run.
  DrawOffenseRoll(g);
  UpdateBaseState(g);

  // A slow runner on first or second makes way in the ninth; the decision
  // goes on whether or not he did.
  const Side batting = BattingSide(s);
  if (Of(s, batting, sides::CmPinchRunnerUsed) != 1 && PinchRunnerSituation(CurrentOffenseSituation(g))) {
    ChoosePinchRunner(g, batting);
    UpdateBaseState(g);
  }
  // Loaded after the pinch runner step, so that the grade comes from the card of the man now on
  // first.
  LoadRunnerOnFirstStealGrade(g);

  // Without the designated hitter, once the pitcher has been batted for, the bunt, pinch-hit and
  // hit-away steps are all skipped. With the designated hitter in use the flag has no effect.
  if (!IsDesignatedHitterInUse(g) && g.play.CmPitcherPinchHitDone != 0) return ChooseCmPlay(g);

  DecideCmSacrificeBunt(g);
  if (s.DecisionLetter == "B") return;
  DecideCmPinchHitForPitcher(g);
  if (!IsOlderSeason(g)) DecideCmPinchHitForCloser(g);
  // Either pinch-hit step above may have left the "C". The flag set here is the one tested above
  // on later pitches.
  if (s.DecisionLetter == "C") {
    g.play.CmPitcherPinchHitDone = -1;
    s.CmOffensiveSubPending = 1;
    return;
  }
  // A pinch hitter has already been sent for this plate appearance, so no second one is weighed.
  if (s.CmPinchMoveThisBatter == 1) {
    DecideCmHitAwayWhenBehind(g);
    if (s.DecisionLetter == "H") return;
    return ChooseCmPlay(g);
  }
  // InningValue counts from zero in half steps: 6.0 is the top of the 7th, 7.5 the bottom of the
  // 8th.
  if (s.InningValue >= 6.0f) {
    DecideCmPinchHitter(g);
    if (s.DecisionLetter == "C") return;
    DecideCmHitAwayWhenBehind(g);
    if (s.DecisionLetter == "H") return;
  }
  ChooseCmPlay(g);
}

// ------------------------------------------------------------ play chooser

void ChooseCmPlay(Game& g) {
  GameState& s = g.state;
  LoadStealDefenseRatings(g);
  UpdateBaseState(g);
  SetStealRunnerByBaseState(g);
  // Formed after the ratings are loaded, and kept for the hit and run even though the steal of
  // second reloads the runner's rating. Hold 0, arm 0 and runner 2 give 2.0.
  const double composite = StealComposite(s.StealPitcherRating, s.StealCatcherArm, s.StealRunnerRating);
  const int runDifference = s.TeamRuns[1] - s.TeamRuns[0];
  const int16_t grade = g.steal.RunnerGrade;

  // 1 is first alone, 2 second alone, 4 first and third, 5 first and second.
  switch (s.BaseState) {
    case 1:
      DecideCmPitcherBuntRunnerOnFirst(g);
      if (EndsPitcherBuntStep(s)) return;
      // LoadBatterSpeedLetter looks up the player in RunnerName, so the batter must be put there
      // first.
      s.RunnerName = BatterEntry(s);
      if (!AutoStealOn(s)) {
        DecideCmStealSecond(g);
        if (s.DecisionLetter == "S") return;
      }
      LoadBatterSpeedLetter(g);
      // The hit and run gets its own roll, independent of the failed steal. With a fast runner in
      // a scoreless 3rd, 95 misses the steal; then 79 calls "R" and 80 ends as "H".
      DrawOffenseRoll(g);
      if (kGradedHitAndRunOnFirstSelected)
        DecideCmHitAndRunOnFirstByGrade(g, composite, g.steal.RunnerGrade, runDifference);
      else
        DecideCmHitAndRunOnFirst(g, composite, g.steal.RunnerGrade, runDifference);
      return SetLetterUnlessCalled(s, "R");
    case 2:
      DecideCmPitcherBuntRunnerOnSecond(g);
      if (EndsPitcherBuntStep(s)) return;
      if (s.StealCheckDone == 1 || AutoStealOn(s)) {
        s.DecisionLetter = "H";
        return;
      }
      s.DecisionLetter = StealThird(CurrentOffenseSituation(g), composite, grade) ? "S" : "H";
      return;
    case 4:
      if (IsBatterOwnPitcher(s)) {
        s.DecisionLetter = "H";
        return;
      }
      // Here a finished steal check rules out the hit and run too; with first alone it is only
      // passed to the steal tables.
      if (s.StealCheckDone == 1) {
        s.DecisionLetter = "H";
        return;
      }
      if (!AutoStealOn(s)) {
        DecideCmStealFirstAndThird(g, composite, grade, runDifference);
        if (s.DecisionLetter == "S") return;
      }
      s.RunnerName = BatterEntry(s);
      LoadBatterSpeedLetter(g);
      DrawOffenseRoll(g);
      DecideCmHitAndRunFirstAndThird(g, composite, grade, runDifference);
      return SetLetterUnlessCalled(s, "R");
    // No steal is weighed with first and second occupied.
    case 5:
      DecideCmPitcherBuntFirstAndSecond(g);
      if (EndsPitcherBuntStep(s)) return;
      s.RunnerName = BatterEntry(s);
      LoadBatterSpeedLetter(g);
      DrawOffenseRoll(g);
      DecideCmHitAndRunFirstAndSecond(g, composite, grade, runDifference);
      return SetLetterUnlessCalled(s, "R");
    default:
      // Bases empty, a runner on third alone, second and third, loaded.
      s.DecisionLetter = "H";
      return;
  }
}

void LoadBatterSpeedLetter(Game& g) {
  GameState& s = g.state;
  const std::string letter = TrimBlanks(ReadBattingSideHitterCard(g, s.RunnerName).SpeedLetter);
  // Stored as the character code, so "B" is kept as 'B'.
  if (letter == "A" || letter == "B" || letter == "C") s.RunnerSpeedLetter = static_cast<int16_t>(letter[0]);
}

void DecideCmStealFirstAndThird(Game& g, double composite, int16_t stealGrade, int runDifference) {
  GameState& s = g.state;
  if (StealFirstAndThird(SituationWith(g, runDifference), composite, stealGrade, s.StealCheckDone == 1))
    s.DecisionLetter = "S";
}

void DecideCmStealSecond(Game& g) {
  GameState& s = g.state;
  // The hold and arm as the matchup loader left them; the runner's rating
  // and steal number come fresh from his card.
  const int16_t hold = s.StealPitcherRating;
  const int16_t arm = s.StealCatcherArm;
  LoadStealRatings(g);
  const double composite = StealComposite(hold, arm, s.StealRunnerRating);
  if (StealSecondEarly(CurrentOffenseSituation(g), composite, s.StealSbfValue, s.StealCheckDone == 1))
    s.DecisionLetter = "S";
  // The late table sees the same roll as the early one, with the composite formed again from the
  // ratings now in the state.
  if (s.DecisionLetter != "S") DecideCmStealSecondLate(g);
}

void DecideCmStealSecondLate(Game& g) {
  GameState& s = g.state;
  const double composite = StealComposite(s.StealPitcherRating, s.StealCatcherArm, s.StealRunnerRating);
  if (StealSecondLate(CurrentOffenseSituation(g), composite, s.StealSbfValue, s.StealCheckDone == 1))
    s.DecisionLetter = "S";
}

void DecideCmHitAndRunOnFirst(Game& g, double composite, int16_t stealGrade, int runDifference) {
  GameState& s = g.state;
  if (HitAndRunOnFirst(SituationWith(g, runDifference), s.RunnerSpeedLetter, composite, stealGrade))
    s.DecisionLetter = "R";
}

void DecideCmHitAndRunOnFirstByGrade(Game& g, double composite, int16_t stealGrade, int runDifference) {
  GameState& s = g.state;
  if (HitAndRunOnFirstByGrade(SituationWith(g, runDifference), s.RunnerSpeedLetter, s.BatterGradeLetter, composite,
                              stealGrade))
    s.DecisionLetter = "R";
}

void DecideCmHitAndRunFirstAndThird(Game& g, double composite, int16_t stealGrade, int runDifference) {
  GameState& s = g.state;
  if (HitAndRunFirstAndThird(SituationWith(g, runDifference), s.RunnerSpeedLetter, composite, stealGrade))
    s.DecisionLetter = "R";
}

// The grade goes unnamed because this table does not take it.
void DecideCmHitAndRunFirstAndSecond(Game& g, double composite, int16_t, int runDifference) {
  GameState& s = g.state;
  if (HitAndRunFirstAndSecond(SituationWith(g, runDifference), s.RunnerSpeedLetter, composite)) s.DecisionLetter = "R";
}

// ------------------------------------------------------------ bunts

void DecideCmSacrificeBunt(Game& g) {
  // With a runner on second, none out, 2-2 in the 3rd and the second slot up, a roll of 12 bunts;
  // with one out it does not.
  if (SacrificeBunt(CurrentOffenseSituation(g))) g.state.DecisionLetter = "B";
}

// The three pitcher bunt steps share one body; the base state inside the situation tells the table
// which case it has.
void DecideCmPitcherBuntRunnerOnFirst(Game& g) {
  ApplyBuntCall(g.state, PitcherBunt(CurrentOffenseSituation(g), IsBatterOwnPitcher(g.state)));
}

void DecideCmPitcherBuntRunnerOnSecond(Game& g) {
  ApplyBuntCall(g.state, PitcherBunt(CurrentOffenseSituation(g), IsBatterOwnPitcher(g.state)));
}

void DecideCmPitcherBuntFirstAndSecond(Game& g) {
  ApplyBuntCall(g.state, PitcherBunt(CurrentOffenseSituation(g), IsBatterOwnPitcher(g.state)));
}

}  // namespace tvr
