/*
 * Settles plays on which a fielder errs: the error is told, the runners score or move up, and on a
 * plain error the batter is put on base. The two error resolvers branch on the play flags of the
 * game state; on a one-base grounder the fielder's position then picks an advance that can depend
 * on DecisionDieValue. The narration can roll that die and change the named fielder, so it has to
 * run before the advance. Lead runners are moved first, so that a base is empty when the next man
 * takes it. The infield-single and steal-error handlers move runners only and leave the batter
 * alone.
 */
#include "game/errors/infield_errors.h"

#include <string>
#include <string_view>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/announcer/fly_narration.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/runners.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

namespace {

// These are base numbers, not BaseState values, although both start at 1. BaseState 1 to 3 is a
// lone runner on that base, 4 is first and third, 5 first and second, 6 second and third, and 7
// bases loaded.
constexpr int kFirst = 1;
constexpr int kSecond = 2;
constexpr int kThird = 3;

bool Occupied(GameState& s, int base) { return RunnerFlag(s, base) == 1; }

// The runner on `base` scores on the error: unearned, no run batted in, and
// noted as the play's `nth` (0 or 1) scorer.
void ScoreOnError(Game& g, int base, int nth) {
  GameState& s = g.state;
  // The name is copied before ClearBase empties the base, because both the scorer's note and
  // ScoreRun still need it.
  const std::string runner = RunnerName(s, base);
  Batting(s, sides::ErrorRunners)[nth] = runner;
  ClearBase(s, base);
  ScoreRun(g, runner, false, -1);
}

// The first of two runs: true when it ended the game.
bool ScoreFirstOfTwo(Game& g, int base) {
  // Takes slot 0, so the caller must note a second scorer in slot 1. On true the caller has to
  // stop moving runners. The two-base advances don't use this helper because they note their first
  // scorer in slot 1.
  ScoreOnError(g, base, 0);
  CheckGameOver(g);
  return g.state.GameOver == 1;
}

void Line(Game& g, const std::string& line) { Say(g, line); }
// Returns a string of its own, so a name fetched before the runners move can still be told after
// his base is cleared.
std::string Name(GameState& s, int base) { return Surname(RunnerName(s, base)); }

// ---- Ground-ball kinds of the play code.
enum class GrounderKind { None, Hard, Routine, Slow };

// Matches whole codes only, so the caller trims the blanks first. No code stands in two tables, so
// the order of the searches doesn't matter. A code found in none of them gives None.
GrounderKind KindOf(std::string_view code) {
  static constexpr std::string_view kHard[] = {"HG1",     "HG2",     "HG3",     "HG4",     "HG2-SPH", "HG3-SPH",
                                               "HG3/BTR", "BTR/HG2", "RNG-HG1", "RNG-HG2", "RNG-HG3", "RNG-HG4"};
  static constexpr std::string_view kRoutine[] = {"RG1",     "RG2",     "RG3",     "RG2-SPH", "RG3-SPH",
                                                  "RG3/BTR", "BTR/RG2", "RNG-RG1", "RNG-RG2", "RNG-RG3"};
  static constexpr std::string_view kSlow[] = {"SN-inf",  "SG1",     "SG2",     "SG3",     "SG4",
                                               "SG2-SPH", "SG3-SPH", "SG3/BTR", "BTR/SG2", "RNG-SG1",
                                               "RNG-SG2", "RNG-SG3", "RNG-SG4"};
  for (std::string_view c : kHard)
    if (c == code) return GrounderKind::Hard;
  for (std::string_view c : kRoutine)
    if (c == code) return GrounderKind::Routine;
  for (std::string_view c : kSlow)
    if (c == code) return GrounderKind::Slow;
  return GrounderKind::None;
}

// Tells the error in the manner of the grounder's kind and returns that kind, which the one-base
// resolver turns into its hard and slow flags. With None nothing is told.
GrounderKind NarrateGrounderError(Game& g) {
  const GrounderKind kind = KindOf(TrimBlanks(g.play.CurrentPlayCode));
  switch (kind) {
    case GrounderKind::Hard:
      NarrateErrorOnHardGrounder(g);
      break;
    case GrounderKind::Routine:
      NarrateErrorOnRoutineGrounder(g);
      break;
    case GrounderKind::Slow:
      NarrateErrorOnSlowGrounder(g);
      break;
    case GrounderKind::None:
      break;
  }
  return kind;
}

// ---- The infielders' shared one-base rule: the runner from second takes
// an extra base with two outs, speed A and one of the fielder's faces.
struct ExtraBaseFaces {
  std::string_view always;
  std::string_view onHardGrounder;
  std::string_view unlessSlowGrounder;
};

void AdvanceOnInfieldError(Game& g, const ExtraBaseFaces& faces, bool hard, bool slow) {
  GameState& s = g.state;
  // The state is read once, before anyone moves, and chooses both the lines and the moves below.
  // It has to agree with the runner flags that Occupied reads.
  const int16_t state = s.BaseState;
  bool extra = false;
  if (Occupied(s, kSecond)) {
    MakeActiveRunner(g, kSecond);
    CheckRunnerSpeed(g, 0);
    // Turns the die into its digit so that it can be looked up in the face strings: 8 becomes '8',
    // which is in the second baseman's "08". This works for single-digit values only.
    const char face = static_cast<char>('0' + s.DecisionDieValue);
    const bool onFace = faces.always.find(face) != std::string_view::npos ||
                        (hard && faces.onHardGrounder.find(face) != std::string_view::npos) ||
                        (!slow && faces.unlessSlowGrounder.find(face) != std::string_view::npos);
    // All three conditions must hold. With two outs, speed A and an 8 on the second baseman's
    // error, the runner from second scores; with one out the same roll only sends him to third.
    extra = s.Outs == 2 && s.RunnerSpeedLetter == 'A' && onFace;
  }
  // Names are taken for all three bases, occupied or not, but each case uses only those of the
  // runners its state implies.
  const std::string r1 = Name(s, kFirst), r2 = Name(s, kSecond), r3 = Name(s, kThird);
  switch (state) {
    case 1:
      Line(g, r1 + " GOES TO SECOND!");
      MoveRunner(s, kFirst, kSecond);
      break;
    case 2:
      if (extra) {
        Line(g, r2 + " SCORES!");
        ScoreOnError(g, kSecond, 0);
      } else {
        Line(g, r2 + " GOES TO THIRD");
        MoveRunner(s, kSecond, kThird);
      }
      break;
    case 3:
      Line(g, "THIS WILL SCORE " + r3 + "!");
      ScoreOnError(g, kThird, 0);
      break;
    case 4:
      Line(g, "THIS WILL SCORE " + r3 + "!");
      ScoreOnError(g, kThird, 0);
      MoveRunner(s, kFirst, kSecond);
      break;
    case 5:
      if (extra) {
        Line(g, r2 + " SCORES!");
        ScoreOnError(g, kSecond, 0);
      } else {
        Line(g, "THE BASES ARE LOADED");
        MoveRunner(s, kSecond, kThird);
      }
      // Second is empty by now whether its runner scored or went to third. Only in the latter case
      // does the batter's arrival load the bases.
      MoveRunner(s, kFirst, kSecond);
      break;
    case 6:
    case 7:
      Line(g, "THIS WILL SCORE " + r3 + "!");
      if (extra) {
        // A first run that wins stops the play; the batter still reaches
        // first on the error, so that his turn ends on a base.
        if (ScoreFirstOfTwo(g, kThird)) return PlaceBatterAfterWinningRun(g, kFirst);
        Line(g, r2 + " ALSO SCORES!");
        // Slot 0 already holds the runner from third, so this one is noted in slot 1.
        ScoreOnError(g, kSecond, 1);
      } else {
        ScoreOnError(g, kThird, 0);
        Line(g, state == 6 ? r2 + " GOES TO THIRD!" : std::string("THE BASES REMAIN LOADED"));
        // Third was emptied by the run just scored. In state 7 the runner from first then fills
        // second and the batter first, which is why the bases remain loaded.
        MoveRunner(s, kSecond, kThird);
      }
      if (state == 7) MoveRunner(s, kFirst, kSecond);
      break;
    default:
      break;
  }
  // First is free here: states 1, 4, 5 and 7, the ones with a runner on it, have all moved him to
  // second.
  PutBatterOn(g, kFirst);
}

}  // namespace

// ---------------------------------------------------------------- outcomes

void ResolveOneBaseError(Game& g) {
  GameState& s = g.state;
  if (s.GroundBallPlay == 1) {
    // Must come before the switch. The narration rolls the die that the advances read, and it can
    // put the man who fielded the ball back in FielderPosition[0] when the check was made on the
    // pivot man.
    const GrounderKind kind = NarrateGrounderError(g);
    // Flags are -1 for yes and 0 for no; the advances test only for nonzero. A routine grounder or
    // an unlisted code leaves both at 0.
    const int16_t hard = kind == GrounderKind::Hard ? -1 : 0;
    const int16_t slow = kind == GrounderKind::Slow ? -1 : 0;
    switch (s.FielderPosition[0]) {
      case 1:
        return AdvanceRunnersOnPitcherError(g, slow);
      case 2:
        return AdvanceRunnersOnCatcherError(g);
      case 3:
        return AdvanceRunnersOnFirstBaseError(g, hard);
      case 4:
        return AdvanceRunnersOnSecondBaseError(g, hard);
      case 5:
        return AdvanceRunnersOnThirdBaseError(g, hard, slow);
      case 6:
        return AdvanceRunnersOnShortstopError(g, hard);
      // Any position outside 1 to 6 takes the plain advance, which doesn't look at the die.
      default:
        return AdvanceRunnersOneBaseOnError(g);
    }
  }
  if (s.PopUpPlay == 1) NarrateErrorOnPopUp(g);
  AdvanceRunnersOneBaseOnError(g);
}

void ResolveTwoBaseError(Game& g) {
  GameState& s = g.state;
  if (s.GroundBallPlay == 1) {
    NarrateGrounderError(g);
  } else if (s.FlyBallPlay == 1) {
    NarrateErrorOnFlyBall(g);
    // A fly ball ends here, so the two-base advance below isn't applied to it.
    return;
  } else if (s.PopUpPlay == 1) {
    NarrateErrorOnPopUp(g);
  }
  AdvanceRunnersTwoBasesOnError(g);
}

// Everyone moves up exactly one base, from the lead runner back. With the bases loaded one run
// scores and the bases are loaded again.
void AdvanceRunnersOneBaseOnError(Game& g) {
  GameState& s = g.state;
  if (Occupied(s, kThird)) ScoreOnError(g, kThird, 0);
  if (Occupied(s, kSecond)) MoveRunner(s, kSecond, kThird);
  if (Occupied(s, kFirst)) MoveRunner(s, kFirst, kSecond);
  PutBatterOn(g, kFirst);
}

// With the bases loaded and no winning run, the runners from third and second score, the runner
// from first stops at third and the batter at second.
void AdvanceRunnersTwoBasesOnError(Game& g) {
  GameState& s = g.state;
  if (Occupied(s, kThird) && Occupied(s, kSecond)) {
    // The runner from third scores first but is noted second. A winning run
    // ends the play, the batter on the base he reached.
    ScoreOnError(g, kThird, 1);
    // Checked after each of the two runs, so that a winning first run keeps the second from being
    // counted.
    CheckGameOver(g);
    if (s.GameOver == 1) return PlaceBatterAfterWinningRun(g, kSecond);
    ScoreOnError(g, kSecond, 0);
    CheckGameOver(g);
    if (s.GameOver == 1) return PlaceBatterAfterWinningRun(g, kSecond);
  } else if (Occupied(s, kThird)) {
    ScoreOnError(g, kThird, 0);
  } else if (Occupied(s, kSecond)) {
    ScoreOnError(g, kSecond, 0);
  }
  if (Occupied(s, kFirst)) MoveRunner(s, kFirst, kThird);
  PutBatterOn(g, kSecond);
}

void AdvanceRunnersOnStealError(Game& g) {
  GameState& s = g.state;
  // Occupancy is noted before anyone moves. Asked again after the runner from second has gone to
  // third, second would look empty and the runner from first would be sent to third on top of him.
  const bool third = Occupied(s, kThird), second = Occupied(s, kSecond), first = Occupied(s, kFirst);
  if (third) {
    // The runner from third scores; the others take one base.
    ScoreOnError(g, kThird, 0);
    if (second) MoveRunner(s, kSecond, kThird);
    // With first and third occupied, second is empty and this runner goes on to third; with the
    // bases loaded he stops at second.
    if (first) MoveRunner(s, kFirst, second ? kSecond : kThird);
  } else if (second) {
    ScoreOnError(g, kSecond, 0);
    if (first) MoveRunner(s, kFirst, kThird);
  } else if (first) {
    MoveRunner(s, kFirst, kThird);
  }
}

// ------------------------------------------------------ infield singles

void ResolveInfieldSingleOneBaseError(Game& g) {
  GameState& s = g.state;
  // The draw comes before PhraseRollValue is read: up to 20 he bobbles it, 21 to 89 he can't come
  // up with it cleanly, and from 90 he drops it.
  DrawPhrase(g, 100);
  const std::string f = TrimBlanks(s.FielderName);
  const std::string r1 = Name(s, kFirst), r2 = Name(s, kSecond), r3 = Name(s, kThird);
  if (s.PhraseRollValue <= 20)
    Line(g, f + " BOBBLES IT!");
  else if (s.PhraseRollValue <= 89)
    Line(g, f + " CAN'T COME UP WITH IT CLEANLY!");
  else
    Line(g, f + " DROPS IT! NOW HE CAN'T FIND IT!");
  switch (s.BaseState) {
    case 1:
      Line(g, r1 + " WILL GO TO SECOND");
      break;
    case 2:
      Line(g, "NOW " + r2 + " WILL GO TO THIRD");
      break;
    case 3:
      Line(g, r3 + " SCORES ");
      break;
    case 4:
      Line(g, r3 + " SCORES - " + r1 + " WILL MAKE IT TO SECOND");
      break;
    case 5:
      Line(g, "NOW " + r2 + " GOES TO THIRD AND " + r1 + " TO SECOND");
      break;
    case 6:
      Line(g, "THIS WILL SCORE " + r3 + "!");
      Line(g, r2 + " WILL GO TO THIRD");
      break;
    case 7:
      Line(g, r3 + " SCORES, " + r2 + " GOES TO THIRD");
      Line(g, r1 + " STOPS AT SECOND");
      break;
    default:
      break;
  }
  Line(g, "RULE IT A HIT AND AN ERROR ON " + f);
  if (Occupied(s, kThird)) ScoreOnError(g, kThird, 0);
  if (Occupied(s, kSecond)) MoveRunner(s, kSecond, kThird);
  if (Occupied(s, kFirst)) MoveRunner(s, kFirst, kSecond);
}

// Like the one-base version, but with a fixed opening line instead of a drawn one. Runners on
// second and third score and the runner from first goes to third.
void ResolveInfieldSingleTwoBaseError(Game& g) {
  GameState& s = g.state;
  const std::string f = TrimBlanks(s.FielderName);
  const std::string r1 = Name(s, kFirst), r2 = Name(s, kSecond), r3 = Name(s, kThird);
  Line(g, "IT GOES THROUGH " + f + "'S LEGS!");
  switch (s.BaseState) {
    case 1:
      Line(g, r1 + " WILL GO ALL THE WAY TO THIRD!");
      break;
    case 2:
      Line(g, "NOW " + r2 + " IS GONNA SCORE!");
      break;
    case 3:
      Line(g, r3 + " SCORES ");
      break;
    case 4:
      Line(g, r3 + " SCORES!");
      Line(g, r1 + " WILL MAKE IT ALL THE WAY TO THIRD");
      break;
    case 5:
      Line(g, r2 + " SCORES EASILY");
      Line(g, r1 + " WILL BE IN STANDING AT THIRD!");
      break;
    case 6:
      Line(g, r3 + " AND " + r2 + " WILL BOTH SCORE EASILY!");
      break;
    case 7:
      Line(g, "NOW AT LEAST TWO RUNS WILL SCORE!");
      Line(g, r3 + " SCORES, " + r2 + " SCORES");
      Line(g, r1 + " IS IN AT THIRD!");
      break;
    default:
      break;
  }
  Line(g, "RULE IT A HIT AND A TWO BASE ERROR ON " + f);
  if (Occupied(s, kThird) && Occupied(s, kSecond)) {
    // The runner from third scores first but is noted second; a run that
    // ends the game leaves the batter on first.
    ScoreOnError(g, kThird, 1);
    CheckGameOver(g);
    if (s.GameOver == 1) return;
    ScoreOnError(g, kSecond, 0);
    CheckGameOver(g);
    if (s.GameOver == 1) return;
  } else if (Occupied(s, kThird)) {
    ScoreOnError(g, kThird, 0);
  } else if (Occupied(s, kSecond)) {
    ScoreOnError(g, kSecond, 0);
  }
  if (Occupied(s, kFirst)) MoveRunner(s, kFirst, kThird);
}

// -------------------------------------------- the infielders' advances

namespace {

// The pitcher's and the catcher's one-base advances: who holds, and what a
// held runner on third is told.
struct BatteryHolds {
  bool secondHolds;      // a lone runner on second stays
  bool thirdHolds;       // a runner on third stays (with first empty)
  bool thirdHoldsFirst;  // a runner on third stays with a runner on first
  bool catcherLines;     // "RUNNER HOLDS AT THIRD!" rather than his name
};

// Shared by pitcher and catcher. The holds apply only where no runner is forced: in states 5 and 7
// everyone moves up whatever the flags say. At most one run scores, so slot 0 is enough.
void AdvanceOnBatteryError(Game& g, const BatteryHolds& holds) {
  GameState& s = g.state;
  const std::string r1 = Name(s, kFirst), r2 = Name(s, kSecond), r3 = Name(s, kThird);
  auto scoreThird = [&] {
    Line(g, "THIS WILL SCORE " + r3 + "!");
    ScoreOnError(g, kThird, 0);
  };
  switch (s.BaseState) {
    case 1:
      Line(g, r1 + " GOES TO SECOND!");
      MoveRunner(s, kFirst, kSecond);
      break;
    case 2:
      if (holds.secondHolds) {
        Line(g, r2 + " HOLDS AT SECOND");
      } else {
        Line(g, r2 + " GOES TO THIRD");
        MoveRunner(s, kSecond, kThird);
      }
      break;
    case 3:
      if (!holds.thirdHolds)
        scoreThird();
      else
        Line(g, holds.catcherLines ? std::string("RUNNER HOLDS AT THIRD!") : r3 + " HOLDS AT THIRD");
      break;
    case 4:
      if (!holds.thirdHoldsFirst) {
        scoreThird();
      } else {
        if (holds.catcherLines) Line(g, "RUNNER HOLDS AT THIRD!");
        Line(g, "THE BASES ARE LOADED");
      }
      // The runner from first moves in both branches, since the batter needs his base. If the man
      // on third held, that fills all three bases.
      MoveRunner(s, kFirst, kSecond);
      break;
    case 5:
      Line(g, "THE BASES ARE LOADED");
      MoveRunner(s, kSecond, kThird);
      MoveRunner(s, kFirst, kSecond);
      break;
    case 6:
      // One flag decides for both runners, because the man on second can't advance while third is
      // taken. The batter then fills first, hence the second line.
      if (holds.thirdHolds) {
        Line(g, "RUNNERS HOLD AT SECOND AND THIRD!");
        Line(g, "THE BASES ARE LOADED");
      } else {
        scoreThird();
        Line(g, r2 + " GOES TO THIRD!");
        MoveRunner(s, kSecond, kThird);
      }
      break;
    case 7:
      scoreThird();
      Line(g, "THE BASES REMAIN LOADED");
      MoveRunner(s, kSecond, kThird);
      MoveRunner(s, kFirst, kSecond);
      break;
    default:
      break;
  }
  PutBatterOn(g, kFirst);
}

}  // namespace

void AdvanceRunnersOnPitcherError(Game& g, int16_t slowGrounder) {
  // On a 5 that wasn't a slow grounder, a lone runner on second holds; on a slow one he goes to
  // third. On a 0 he goes to third either way, while a lone runner on third holds.
  const int16_t d = g.state.DecisionDieValue;
  const bool slow = slowGrounder != 0;
  const bool fiveOrSix = d == 5 || d == 6;
  // The runner from third holds on faces 0 and 9, and on 5-6 unless the
  // ball was a slow grounder; with a runner on first only on 0 and 9.
  AdvanceOnBatteryError(g, {!slow && fiveOrSix, d == 0 || d == 9 || (!slow && fiveOrSix), d == 0 || d == 9, false});
}

// The die matters only for a lone runner on second: a 3 sends him to third, a 7 keeps him where he
// is.
void AdvanceRunnersOnCatcherError(Game& g) {
  // The catcher's error never scores a runner from third but with the bases
  // loaded.
  AdvanceOnBatteryError(g, {g.state.DecisionDieValue >= 5, true, true, true});
}

void AdvanceRunnersOnFirstBaseError(Game& g, int16_t hardGrounder) {
  AdvanceOnInfieldError(g, {"0", "456", ""}, hardGrounder != 0, false);
}
// A 0 or 8 can bring the extra base on any grounder, 3 to 6 only on a hard one.
void AdvanceRunnersOnSecondBaseError(Game& g, int16_t hardGrounder) {
  AdvanceOnInfieldError(g, {"08", "3456", ""}, hardGrounder != 0, false);
}
void AdvanceRunnersOnShortstopError(Game& g, int16_t hardGrounder) {
  AdvanceOnInfieldError(g, {"078", "234", ""}, hardGrounder != 0, false);
}
// The faces for the extra base are 0, 3, 7 and 8 on a routine grounder, 4 as well on a hard one,
// and only 0, 7 and 8 on a slow one.
void AdvanceRunnersOnThirdBaseError(Game& g, int16_t hardGrounder, int16_t slowGrounder) {
  AdvanceOnInfieldError(g, {"078", "4", "3"}, hardGrounder != 0, slowGrounder != 0);
}

}  // namespace tvr
