/*
 * Settles a ground ball to an infielder with a runner on third: the run scores on an out at first,
 * the defense takes the sure out there, or the throw goes home and the runner is safe or out.
 * ResolveInfieldInPlayAtPlate picks the outcome from the kind of grounder, the runner's speed, the
 * defense's answer and the advance check. Each outcome is narrated first and applied to the bases,
 * runs and outs afterwards, because the calls read the name on third, the outs and the score as
 * they stood before the play. In quick play the lines are dropped, but the score-sheet code is
 * still recorded.
 */
#include "game/plays/infield_in.h"

#include <array>
#include <initializer_list>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/advance_charts.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/runners.h"
#include "game/engine/running_decisions.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

namespace {

// The first line of every call, by kind (1..3) and fielder (3..6).
constexpr std::array<std::array<const char*, 4>, 3> kOpeners = {{
    {"HARD GROUNDER TO FIRST", "HARD GROUNDER TO SECOND", "HARD GROUNDER TO THIRD", "HARD GROUNDER TO SHORT"},
    {"ROUTINE GROUNDER TO FIRST", "ROUTINE GROUNDER TO SECOND", "ROUTINE GROUNDER TO THIRD",
     "ROUTINE GROUNDER TO SHORT"},
    {"SLOW ROLLER TO FIRST", "SLOW ROLLER TO SECOND", "SLOW ROLLER TO THIRD", "SLOW ROLLER TO SHORT"},
}};

// Score-sheet codes by fielder 3..6.
constexpr std::array<const char*, 4> kOutAtPlateCodes = {"GO 3-2", "GO 4-2", "GO 5-2", "GO 6-2"};
constexpr std::array<const char*, 4> kFielderChoiceCodes = {"FC 3-2", "FC 4-2", "FC 5-2", "FC 6-2"};
// A first baseman makes this out himself, hence 3U; the other three throw to first.
constexpr std::array<const char*, 4> kOutAtFirstCodes = {"GO 3U", "GO 4-3", "GO 5-3", "GO 6-3"};

bool IsInfielder(int16_t fielder) { return fielder >= 3 && fielder <= 6; }

// The tables start at fielder 3, so the shortstop, 6, reads entry 3. Any other fielder would index
// outside them and gets no code.
void Code(Game& g, const std::array<const char*, 4>& codes) {
  const int16_t fielder = g.state.FielderPosition[0];
  if (IsInfielder(fielder)) RecordScoreSheetCode(g, codes[fielder - 3], 0);
}

// Every call loads the batter's and the fielder's names first.
void LoadNames(Game& g) {
  GameState& s = g.state;
  s.CurrentBatterName = BatterAtPlate(g);
  // The length leaves out the blanks, while the name itself is stored as BatterAtPlate returns it.
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.CurrentBatterName).size());
  LoadFielderName(g);
}

// The call's opener and its lines; none in quick play.
void Tell(Game& g, int16_t kind, std::initializer_list<std::string> lines) {
  if (IsQuickPlay(g)) return;
  const int16_t fielder = g.state.FielderPosition[0];
  // A kind or fielder outside the table loses only the opener; the lines that follow are still
  // written.
  if (kind >= 1 && kind <= 3 && IsInfielder(fielder)) g.screen.WriteAnnouncerLine(kOpeners[kind - 1][fielder - 3]);
  for (const std::string& line : lines) g.screen.WriteAnnouncerLine(line);
}

// Reads the name that LoadNames put in the state, so LoadNames has to run before the lines of a
// call are built.
std::string Fielder(const Game& g) { return TrimBlanks(g.state.FielderName); }
// Blank once third base has been cleared, so a call that names the runner must come before the
// bases change.
std::string Runner(const Game& g) { return Surname(g.state.RunnerNameThird); }
std::string Batter(const Game& g) { return Surname(BatterAtPlate(g)); }

void NarrateOutAtPlate(Game& g, int16_t kind) {
  LoadNames(g);
  Tell(g, kind,
       {"CHARGED BY " + Fielder(g), Runner(g) + " IS COMING HOME", "THE THROW IS THERE", "HE'S OUT AT THE PLATE!"});
  Code(g, kOutAtPlateCodes);
}

void NarrateFielderChoiceAtPlate(Game& g, int16_t kind) {
  LoadNames(g);
  Tell(g, kind,
       {"FIELDED BY " + Fielder(g), "THERE'S A PLAY AT THE PLATE!", Runner(g) + " IS SAFE!",
        Batter(g) + " IS ON WITH A FIELDERS CHOICE"});
  Code(g, kFielderChoiceCodes);
}

// The runner from third crosses the plate; the batter is credited with the
// run batted in.
void ScoreRunnerFromThird(Game& g) {
  GameState& s = g.state;
  // The run is charged by the name on third, so this comes before the name is cleared.
  ScoreRun(g, s.RunnerNameThird, true, 0);
  s.RunnerOnThird = 0;
  s.RunnerNameThird.clear();
}

// The batter out at first while the runner from third comes home: the run
// counts unless that out is the third. A runner on second stays.
void RunScoresOnOutAtFirst(Game& g) {
  GameState& s = g.state;
  // Tests the outs before RecordOut below adds this one: with one out the run counts, with two it
  // does not.
  if (s.Outs < 2) ScoreRunnerFromThird(g);
  // With two outs the scoring step was skipped, so third still has to be emptied here.
  s.RunnerOnThird = 0;
  s.RunnerNameThird.clear();
  s.RunnerOnFirst = 0;
  s.RunnerNameFirst.clear();
  RecordOut(g);
}

void BatterToFirst(Game& g) {
  g.state.RunnerOnFirst = 1;
  g.state.RunnerNameFirst = BatterAtPlate(g);
}

}  // namespace

// The score as it will stand after this run, larger number first. It adds the run itself, so it
// must be called before ScoreRun. Batting 3, fielding 3 gives "4 TO 3"; batting 1, fielding 4
// gives "4 TO 2".
std::string NewScoreLine(const GameState& s) {
  const int batting = Runs(s, BattingSide(s));
  const int fielding = Runs(s, FieldingSide(s));
  if (batting >= fielding) return "IT'S NOW " + std::to_string(batting + 1) + " TO " + std::to_string(fielding);
  return "IT'S NOW " + std::to_string(fielding) + " TO " + std::to_string(batting + 1);
}

void ResolveInfieldInPlayAtPlate(Game& g, int16_t kind) {
  GameState& s = g.state;
  s.RunnerName = s.RunnerNameThird;
  if (kind == kSlowRollerKind) {
    CheckRunnerSpeed(g, 0);
    // On a slow roller, a runner rated A or B scores without a throw home, and the defense is not
    // asked. Other ratings go on to the decision below, as the harder grounders do.
    if (s.RunnerSpeedLetter == 'A' || s.RunnerSpeedLetter == 'B') {
      NarrateNoPlayAtPlate(g);
      RunScoresOnOutAtFirst(g);
      return;
    }
  }
  CheckThirdToHome(g);
  AskDefenseTryForHome(g);
  // Only "N" takes the out at first; any other answer sends the throw home.
  if (s.DecisionLetter == "N") {
    ResolveSureOutAtFirst(g, kind);
    return;
  }
  CheckRunnerSpeedAdvance(g, kind);
  // Only 1 means safe; any other value is an out at the plate.
  if (s.AdvanceFlag == 1) {
    // Safe at the plate: no out was recorded for the play, so none is taken
    // back from the pitcher.
    if (kind == kHardGrounderKind) NarrateHardGrounderFielderChoiceAtPlate(g);
    if (kind == kRoutineGrounderKind) NarrateRoutineGrounderFielderChoiceAtPlate(g);
    if (kind == kSlowRollerKind) NarrateSlowRollerFielderChoiceAtPlate(g);
    ScoreRunnerFromThird(g);
    BatterToFirst(g);
    return;
  }
  if (kind == kHardGrounderKind) NarrateHardGrounderOutAtPlate(g);
  if (kind == kRoutineGrounderKind) NarrateRoutineGrounderOutAtPlate(g);
  if (kind == kSlowRollerKind) NarrateSlowRollerOutAtPlate(g);
  // Third is emptied without a run, and the batter takes first while the out goes to the runner.
  s.RunnerOnThird = 0;
  s.RunnerNameThird.clear();
  BatterToFirst(g);
  RecordOut(g);
}

void NarrateHardGrounderOutAtPlate(Game& g) { NarrateOutAtPlate(g, kHardGrounderKind); }
void NarrateRoutineGrounderOutAtPlate(Game& g) { NarrateOutAtPlate(g, kRoutineGrounderKind); }
void NarrateSlowRollerOutAtPlate(Game& g) { NarrateOutAtPlate(g, kSlowRollerKind); }
void NarrateHardGrounderFielderChoiceAtPlate(Game& g) { NarrateFielderChoiceAtPlate(g, kHardGrounderKind); }
void NarrateRoutineGrounderFielderChoiceAtPlate(Game& g) { NarrateFielderChoiceAtPlate(g, kRoutineGrounderKind); }
void NarrateSlowRollerFielderChoiceAtPlate(Game& g) { NarrateFielderChoiceAtPlate(g, kSlowRollerKind); }

void ResolveSureOutAtFirst(Game& g, int16_t kind) {
  // The call must precede the play's result: it tests the outs before this one and announces the
  // score with the run still to be added.
  NarrateSureOutAtFirst(g, kind);
  RunScoresOnOutAtFirst(g);
}

void NarrateSureOutAtFirst(Game& g, int16_t kind) {
  const GameState& s = g.state;
  LoadNames(g);
  // With two outs the out at first ends the half-inning and no run scores.
  if (s.Outs < 2) {
    Tell(g, kind,
         {Fielder(g) + " IS UP WITH IT", Runner(g) + " IS COMING HOME", Fielder(g) + " FIELDS AND THROWS IT TO FIRST",
          "HE TOOK THE SURE OUT", NewScoreLine(s)});
  } else {
    Tell(g, kind,
         {Fielder(g) + " IS UP WITH IT", Runner(g) + " IS COMING HOME", Fielder(g) + " FIELDS AND THROWS IT TO FIRST",
          "HE TOOK THE SURE OUT"});
  }
  Code(g, kOutAtFirstCodes);
}

void NarrateNoPlayAtPlate(Game& g) {
  LoadNames(g);
  // With two outs the out at first ends the half-inning before he scores.
  if (g.state.Outs < 2)
    Tell(g, kSlowRollerKind,
         {"FIELDED BY " + Fielder(g), "THERE WILL NOT BE A PLAY AT THE PLATE!", Runner(g) + " SCORES"});
  else
    Tell(g, kSlowRollerKind, {"FIELDED BY " + Fielder(g), "THERE WILL NOT BE A PLAY AT THE PLATE!"});
  // The batter is out at first here too, so the codes are those of the sure out, though the call
  // speaks only of the plate.
  Code(g, kOutAtFirstCodes);
}

}  // namespace tvr
