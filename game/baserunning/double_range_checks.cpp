// Range checks on doubles: a double down the line meets the corner
// infielder, any other the outfielder. A ball he gets to is a catch with
// tag-ups or, for the infielder, a robbery by base state; one he does not
// is the double, or a triple when a die split of the ballpark card says so.

#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/announcer/out_line.h"
#include "game/baserunning/outfield_range_checks.h"
#include "game/baserunning/range_checks.h"
#include "game/engine/card_readers.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/plays/doubles.h"
#include "game/plays/triples.h"

namespace tvr {

namespace {

constexpr int16_t kFirstBaseman = 3;
constexpr int16_t kThirdBaseman = 5;

// Tag-ups after a caught double, by base state; in left the runners on first
// and second hold with the bases loaded.
constexpr TagUps kDoubleTagUps = {
    0, 0, kSecondTags, 0, kFirstTags, kSecondTags | kFirstTags, kSecondTags, kSecondTags | kFirstTags};
// The index is the base state: 0 empty, 1 first, 2 second, 3 third, 4 first and third, 5 first and
// second, 6 second and third, 7 loaded. Entry 3 is 0 because the flags used here cover runners on
// first and second, not the one on third. State 5 gives both flags, so both runners tag up.
constexpr TagUps kLeftDoubleTagUps = {0, 0, kSecondTags, 0, kFirstTags, kSecondTags | kFirstTags, kSecondTags, 0};

// Selects which field of g.play is set to 1 before the double is played: InTheGapFlag or
// GroundHitFlag.
enum class KindFlag { InTheGap, GroundHit };

// One row of the decision table that CheckFielderOnDouble runs through. The man checked and the
// man who fields a ball that gets through are kept apart, since a corner infielder may be beaten
// and the outfielder behind him then plays it.
struct DoubleCheck {
  int16_t checkFielder;  // who the check is made on
  int16_t outfielder;
  KindFlag throughFlag;  // set when the ball gets through
  void (*double_)(Game&, int16_t);
  void (*triple)(Game&);
  void (*out)(Game&);       // "OUT" or the flip card's play
  void (*splitOut)(Game&);  // a die split's out
};

// ---- The catches

void CatchDoubleCenter(Game& g) {
  CountRangePlay(g);
  // The three bands 0-2, 3-6 and 7-9 meet without a gap or an overlap, so a value of 5 takes the
  // second set. Keep them so when adding lines.
  CatchCountedHit(
      g, 8,
      {{0,
        2,
        {"WELL HIT INTO RIGHT CENTER!", "%8 RACES INTO THE ALLEY", "HE MAKES THE CATCH!", "HE FLAT OUT-RAN THAT ONE!"}},
       {3, 6, {"TAGGED INTO LEFT CENTER!", "%7 GETS A LATE JUMP", "%8 MAKES A DIVING CATCH!", "HOLY TOLLLEEDOO!"}},
       {7,
        9,
        {"BLASTED TO CENTER", "%8 RACES TOWARDS THE FENCE", "HE'S GOT IT!", "AN OVER THE SHOULDER GOING-AWAY GRAB!",
         "UNREAL!"}}},
      kDoubleTagUps);
}

void CatchDoubleLeft(Game& g) {
  CountRangePlay(g);
  CatchCountedHit(g, 7,
                  {{0, 2, {"DRIVEN INTO LEFT!", "%7 SPRINTS TO THE CORNER", "HE TRACKS IT DOWN!"}},
                   {3, 6, {"THIS ONE'S SMOKED", "%7 RACES TOWARD LEFT CENTER", "HE GETS THERE!"}},
                   {7, 9, {"LACED TO LEFT", "%7 TURNS AND LEAPS", "HE BRINGS IT DOWN!", "PERFECT POSITIONING"}}},
                  kLeftDoubleTagUps);
}

void CatchDoubleRight(Game& g) {
  CountRangePlay(g);
  CatchCountedHit(g, 9,
                  {{0, 2, {"DRIVEN INTO DEEP RIGHT!", "%9 RACES TO THE CORNER", "HE TRACKS IT DOWN!"}},
                   {3, 6, {"RIPPED INTO RIGHT!", "%9 RACES TOWARD CENTER", "HE GETS THERE!"}},
                   {7, 9, {"ROPED TO RIGHT", "%9 TURNS AND LEAPS", "HE BRINGS IT DOWN!", "PERFECT POSITIONING"}}},
                  kDoubleTagUps);
}

// ---- The robberies down the line

// What both robberies start with; the infielder's name is FielderName.
void StartRobbery(Game& g, int16_t infielder) {
  // The double was already counted as a hit, so the hit is taken back here, once per robbery.
  // Callers go on to record the out themselves.
  GameState& s = g.state;
  s.ErrorCheckFlag = 0;
  Batting(s, sides::Hits) -= 1;
  s.FielderPosition[0] = infielder;
  g.play.GroundHitFlag = 1;
  LoadFielderName(g);
  Fielding(s, sides::PitcherEndurance) -= kRangeCatchEndurance;
  UpdateBaseState(g);
  // The chart stands in for the spoken lines: it is shown on the screen only when the announcer
  // text is off.
  if (!IsQuickPlay(g) && !s.AnnouncerTextOn) ShowRangePlayDescriptionChart(g);
}

// A run on a robbery: no run batted in.
void ScoreRobbedRun(Game& g) {
  // Needs a runner on third. His name is copied before the base is cleared, so that ScoreRun still
  // gets it.
  GameState& s = g.state;
  s.RunnerName = BatterAtPlate(g);
  const std::string runner = s.RunnerNameThird;
  ClearBase(s, kThirdBase);
  ScoreRun(g, runner, false, 0);
}

void SayDrilled(Game& g) {
  SayRangePlayLines(
      g, {"DRILLED DOWN THE LINE!", "DIVING GRAB BY %3!", "HE FLIPS TO THE PITCHER!", "ROBS HIM OF TWO BASES!"});
}
void SayGroundShot(Game& g) {
  SayRangePlayLines(g,
                    {"GROUND SHOT DOWN THE LINE!", "DIVING STOP BY %3!", "HE FLIPS TO THE PITCHER!", "THEY GET HIM!"});
}

void RobberyByFirstBaseman(Game& g) {
  GameState& s = g.state;
  CountRangePlay(g);
  StartRobbery(g, kFirstBaseman);
  // With two out this play ends the half inning, so no runner moves or scores and the bases are
  // not updated. A die value of 7 gives the drilled line, 8 the ground shot; both are scored GO
  // 3-1.
  if (s.Outs == 2) {
    if (s.DecisionDieValue <= 7) {
      SayDrilled(g);
    } else {
      SayGroundShot(g);
      Say(g, "EXECELLEEENNT!");
    }
    RecordScoreSheetCode(g, "GO 3-1", 0);
    AnnounceOut(g);
    RecordOut(g);
    return;
  }
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.RunnerNameThird).size());
  // With fewer than two out, the base state on entry decides the whole play. The copy keeps that
  // choice fixed while the runners are moved below.
  const int16_t bases = s.BaseState;
  // With the bases empty the dice roll picks the words: 52 gives the drilled line, 23 the ground
  // shot with an extra cheer. With anyone on base it is always the ground shot, because runners
  // advance on it.
  if (bases == 0 && s.DiceRoll >= 41) {
    SayDrilled(g);
  } else {
    SayGroundShot(g);
  }
  switch (bases) {
    case 0:
      if (s.DiceRoll < 41) Say(g, "EXECELLEEENNT!");
      break;
    case 1:
      SayRunner(g, kFirstBase, " GOES TO SECOND");
      MoveRunner(s, kFirstBase, kSecondBase);
      break;
    case 2:
      SayRunner(g, kSecondBase, " GOES TO THIRD");
      MoveRunner(s, kSecondBase, kThirdBase);
      break;
    case 5:
      Say(g, "BOTH RUNNERS MOVE UP");
      // The lead runner moves first, so that second is empty when the runner from first arrives.
      MoveRunner(s, kSecondBase, kThirdBase);
      MoveRunner(s, kFirstBase, kSecondBase);
      break;
    default:  // 3, 4, 6, 7: the runner from third scores, the others move up
      // The surname is said before ScoreRobbedRun clears third. With the bases loaded, the run
      // scores, then second goes to third and first to second; in state 3 neither test holds and
      // only the run counts.
      Say(g, "BUT " + Surname(s.RunnerNameThird) + " SCORES");
      ScoreRobbedRun(g);
      if (s.RunnerOnSecond == 1) MoveRunner(s, kSecondBase, kThirdBase);
      if (s.RunnerOnFirst == 1) MoveRunner(s, kFirstBase, kSecondBase);
      break;
  }
  RecordScoreSheetCode(g, "GO 3-1", 0);
  RecordOut(g);
  UpdateBaseState(g);
}

void SayLineDrive(Game& g) {
  SayRangePlayLines(g, {"LINE DRIVE!", "WHOA!  HE'S JUST BEEN ROBBED!", "%5 JUST MADE A DIVING GEM!",
                        "%5 JUST KEEPS GETTING BETTER"});
}
void SayBackhand(Game& g) { SayRangePlayLines(g, {"SMASHED!", "DIVING BACK-HANDED STOP!", "%5 GET'S ON HIS FEET"}); }
// `gotHim` is false where the caller goes straight on to the runner's advance instead of the
// cheer.
void SayThrowToFirst(Game& g, bool gotHim) {
  Say(g, "RIFLES IT TO FIRST!");
  if (gotHim) Say(g, "GOT HIM!");
}

// The batter on first after a force elsewhere.
void BatterTakesFirst(Game& g) {
  // First must already be vacated by a move or a ClearBase. Clearing it after this call would take
  // the batter off again.
  GameState& s = g.state;
  s.RunnerName = BatterAtPlate(g);
  s.RunnerOnFirst = 1;
  s.RunnerNameFirst = s.RunnerName;
}

// Unlike the first baseman's robbery, the score code follows the words: a line drive is LO 5, a
// throw to first GO 5-3, a force FO. Each branch therefore records its own code, and one RecordOut
// at the end serves every base state.
void RobberyByThirdBaseman(Game& g) {
  GameState& s = g.state;
  CountRangePlay(g);
  StartRobbery(g, kThirdBaseman);
  if (s.Outs == 2) {
    if (s.DecisionDieValue <= 7) {
      SayLineDrive(g);
      RecordScoreSheetCode(g, "LO 5", 0);
    } else {
      SayBackhand(g);
      SayThrowToFirst(g, true);
      RecordScoreSheetCode(g, "GO 5-3", 0);
    }
    AnnounceOut(g);
    RecordOut(g);
    return;
  }
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.RunnerNameThird).size());
  switch (s.BaseState) {
    case 0:
      // A roll of 41 or more is caught in the air, a lower one is thrown to first. Either way the
      // batter is out and the bases stay empty.
      if (s.DiceRoll >= 41) {
        SayLineDrive(g);
        RecordScoreSheetCode(g, "LO 5", 0);
      } else {
        SayBackhand(g);
        SayThrowToFirst(g, true);
        RecordScoreSheetCode(g, "GO 5-3", 0);
      }
      break;
    case 1:
      SayBackhand(g);
      SayThrowToFirst(g, false);
      SayRunner(g, kFirstBase, " GOES TO SECOND");
      MoveRunner(s, kFirstBase, kSecondBase);
      RecordScoreSheetCode(g, "GO 5-3", 0);
      break;
    case 2:
      SayBackhand(g);
      SayThrowToFirst(g, true);
      SayRunner(g, kSecondBase, " HOLDS");
      RecordScoreSheetCode(g, "GO 5-3", 0);
      break;
    case 3:
      // A caught line drive lets nobody advance, so the runner on third stays, as do both runners
      // in state 6.
      SayLineDrive(g);
      SayRunner(g, kThirdBase, " IS HELD AT BAY");
      RecordScoreSheetCode(g, "LO 5", 0);
      break;
    case 4:
      SayBackhand(g);
      Say(g, "THROWS IT TO SECOND");
      Say(g, "OUT AT SECOND!");
      // The run counts although the out is a force at second, because fewer than two were out
      // before the play.
      Say(g, "BUT " + Surname(s.RunnerNameThird) + " SCORES");
      ScoreRobbedRun(g);
      ClearBase(s, kFirstBase);  // forced at second
      BatterTakesFirst(g);
      RecordScoreSheetCode(g, "FO 5-4", 0);
      break;
    case 5:
      SayBackhand(g);
      Say(g, "HE RUNS TO THE BAG!");
      Say(g, "BEATS " + Surname(s.RunnerNameSecond) + " FOR THE FORCE");
      // The forced runner leaves second before the man from first moves there, and the batter
      // takes first last. State 5 is thus still state 5 afterwards, with one more out.
      ClearBase(s, kSecondBase);  // forced at third
      MoveRunner(s, kFirstBase, kSecondBase);
      BatterTakesFirst(g);
      RecordScoreSheetCode(g, "FO 5", 0);
      break;
    case 6:
      SayLineDrive(g);
      RecordScoreSheetCode(g, "LO 5", 0);
      break;
    case 7:
      SayBackhand(g);
      Say(g, "RIFLES IT TO HOME!");
      Say(g, "GOT HIM!");
      // The runner from third is out at the plate, so no run scores. The rest move up from the
      // lead runner back, and the bases are loaded again.
      ClearBase(s, kThirdBase);  // forced at home
      MoveRunner(s, kSecondBase, kThirdBase);
      MoveRunner(s, kFirstBase, kSecondBase);
      BatterTakesFirst(g);
      RecordScoreSheetCode(g, "FO 5-2", 0);
      break;
    default:
      break;
  }
  RecordOut(g);
  UpdateBaseState(g);
}

// A die split's out in center can still be a grounder: with GroundHitFlag set, the first baseman
// makes the play instead of the center fielder. The flag has to be settled before the check runs.
void RobberyOrCatchInCenter(Game& g) {
  if (g.play.GroundHitFlag == 1)
    RobberyByFirstBaseman(g);
  else
    CatchDoubleCenter(g);
}

// ---- The checks

const DoubleCheck kCenterFielder = {
    8, 8, KindFlag::InTheGap, ResolveDoubleToCenter, ResolveTripleToCenter, CatchDoubleCenter, RobberyOrCatchInCenter};
// The third baseman is checked, but a ball past him belongs to the left fielder, 7. Both out
// entries are the same robbery, so a split's out and the flip card's out play alike.
const DoubleCheck kThirdBasemanDownTheLine = {
    kThirdBaseman,        7, KindFlag::GroundHit, ResolveDoubleToLeft, ResolveTripleToLeft, RobberyByThirdBaseman,
    RobberyByThirdBaseman};
const DoubleCheck kLeftFielder = {
    7, 7, KindFlag::InTheGap, ResolveDoubleToLeft, ResolveTripleToLeft, CatchDoubleLeft, CatchDoubleLeft};
const DoubleCheck kFirstBasemanDownTheLine = {
    kFirstBaseman,        9, KindFlag::GroundHit, ResolveDoubleToRight, ResolveTripleToRight, RobberyByFirstBaseman,
    RobberyByFirstBaseman};
const DoubleCheck kRightFielder = {
    9, 9, KindFlag::GroundHit, ResolveDoubleToRight, ResolveTripleToRight, CatchDoubleRight, CatchDoubleRight};

void CheckFielderOnDouble(Game& g, const DoubleCheck& check) {
  GameState& s = g.state;
  // Cleared before the decision, so that a letter left from an earlier play cannot be taken for
  // this one's split.
  g.play.ParkSplitLetter.clear();
  switch (DecideRangeCheck(g, check.checkFielder, 2, 0)) {
    // Nothing more is done here for this outcome: no flag is set and no double, triple or out is
    // played.
    case RangeOutcome::StarredPark:
      return;
    case RangeOutcome::Hit:
      (check.throughFlag == KindFlag::InTheGap ? g.play.InTheGapFlag : g.play.GroundHitFlag) = 1;
      // Set before the double is played, and to the outfielder rather than the man checked: past
      // the first baseman, 3, it becomes 9.
      s.FielderPosition[0] = check.outfielder;
      check.double_(g, 0);
      return;
    case RangeOutcome::Out:
      break;
  }
  // A die split's second result: its out, or the triple.
  const std::string& split = g.play.ParkSplitLetter;
  // Out covers three cases. No letter means the fielder made the play, "o" means the split gave an
  // out, and any other letter means a triple, so a new letter would also end as a triple.
  if (split.empty()) {
    check.out(g);
  } else if (split == "o") {
    check.splitOut(g);
  } else {
    s.FielderPosition[0] = check.outfielder;
    check.triple(g);
  }
}

}  // namespace

void RangeCheckDoubleCenter(Game& g) { CheckFielderOnDouble(g, kCenterFielder); }

void RangeCheckDoubleLeft(Game& g) {
  // The card has to be read first, since GroundHitFlag then chooses between the third baseman and
  // the left fielder. The check in center makes no such choice and skips this read.
  ReadCardResult(g);
  CheckFielderOnDouble(g, g.play.GroundHitFlag == 1 ? kThirdBasemanDownTheLine : kLeftFielder);
}

void RangeCheckDoubleRight(Game& g) {
  ReadCardResult(g);
  CheckFielderOnDouble(g, g.play.GroundHitFlag == 1 ? kFirstBasemanDownTheLine : kRightFielder);
}

}  // namespace tvr
