/*
 * Plays out errors by outfielders on singles, doubles, triples and dropped flies: it picks a chart
 * row, tells the misplay, moves or scores the runners and places the batter. Hits roll the
 * decision die, and the face chooses the row and, on singles, how far everyone goes; dropped flies
 * go by outs, bases and speed letters instead. The base state is copied before anybody moves,
 * because runs then empty the bases one by one. Runs are taken lead runner first, so a run that
 * ends the game stops those behind it, and the batter is placed last.
 */
#include "game/errors/outfield_errors.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/advance_charts.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/runners.h"
#include "game/engine/running_decisions.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"
#include "game/errors/error_decision.h"
#include "game/errors/throw_errors.h"

namespace tvr {

namespace {

// Charts 58 and 59 serve more than one kind of hit: 58 has the one-base errors on singles and
// doubles and the error on a triple, 59 the two-base errors on singles and doubles. A row top
// means nothing without its chart.
constexpr int16_t kOneBaseHitErrorChart = 58;
constexpr int16_t kTwoBaseHitErrorChart = 59;
constexpr int16_t kFlyBallErrorChart = 60;

// Where the rows of the three charts lie on their pictures.
struct ChartColumn {
  // Left edge and width of the highlighted strip; the top comes from the row chosen for the play.
  int left;
  int width;
};
constexpr ChartColumn kOneBaseHitColumn = {68, 88};
constexpr ChartColumn kTwoBaseHitColumn = {72, 88};
constexpr ChartColumn kFlyBallColumn = {158, 143};
constexpr int kChartRowHeight = 20;

// ShowChart is called in quick play too; only the highlight and the event handling are left out
// there.
void ShowErrorChart(Game& g, int16_t chart, ChartColumn column, int rowTop) {
  ShowChart(g, chart);
  if (IsQuickPlay(g)) return;
  g.screen.InvertChartRectangle(column.left, rowTop, column.width, kChartRowHeight);
  g.screen.ProcessEvents();
}

// ---- Bases

bool Occupied(int16_t baseState, int base) {
  // Third, second, first by base state 0..7.
  static constexpr bool kOn[8][4] = {{false, false, false, false}, {false, true, false, false},
                                     {false, false, true, false},  {false, false, false, true},
                                     {false, true, false, true},   {false, true, true, false},
                                     {false, false, true, true},   {false, true, true, true}};
  // The second index is the base number, with column 0 unused, so state 4 reads as first and
  // third. A base state outside 0 to 7 counts as empty bases; the base itself is not checked and
  // must be 0 to 3.
  return baseState >= 0 && baseState <= 7 && kOn[baseState][base];
}
bool FirstBaseEmpty(int16_t baseState) { return !Occupied(baseState, kFirstBase); }

void ClearBases(GameState& s) {
  for (int base = kFirstBase; base <= kThirdBase; ++base) ClearBase(s, base);
}
// The batter alone on base.
void PutBatterAlone(Game& g, int base) {
  // The clearing has to come first, or it would take the batter off again. Runners still on base
  // are dropped without a run or an out, so callers settle them separately.
  ClearBases(g.state);
  PutBatterOn(g, base);
}

void LoadBatterName(Game& g) {
  GameState& s = g.state;
  // The name is stored as it comes, while the length counts it without its padding blanks.
  s.CurrentBatterName = BatterAtPlate(g);
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.CurrentBatterName).size());
}

// The speed letter of a player, read from his card.
int16_t SpeedOf(Game& g, const std::string& player) {
  // Overwrites RunnerName and RunnerSpeedLetter at each call, so a caller that needs several
  // speeds keeps each result, and one that needs a certain runner in those fields sets them again
  // afterwards.
  g.state.RunnerName = player;
  ReadRunnerSpeed(g);
  return g.state.RunnerSpeedLetter;
}

// ---- Runs

struct RunCharge {
  // Whether the batter is credited with driving the run in.
  bool runBattedIn;
  // Passed to ScoreRun as -1 for true and 0 for false.
  bool unearned;
};
constexpr RunCharge kMayBeEarned = {true, false};
constexpr RunCharge kUnearned = {true, true};
constexpr RunCharge kUnearnedNoRbi = {false, true};
// For a scorer who is not noted in ErrorRunners.
constexpr int kNoSlot = -1;

// The runner on `base` scores; `slot` is his entry among the batting side's
// runners who scored on the error.
void ScoreFrom(Game& g, int base, RunCharge charge, int slot) {
  // The name is copied before the base is cleared, so that ScoreRun still has the runner once his
  // base is empty. The slot is used as an index unchecked.
  GameState& s = g.state;
  const std::string runner = RunnerName(s, base);
  if (slot != kNoSlot) Batting(s, sides::ErrorRunners)[slot] = runner;
  ClearBase(s, base);
  ScoreRun(g, runner, charge.runBattedIn, charge.unearned ? -1 : 0);
}

// Call it after the run has been scored, since it runs the end-of-game check afresh and then reads
// GameOver.
bool GameEnded(Game& g) {
  CheckGameOver(g);
  return g.state.GameOver == 1;
}

// ---- Lines

void SayAll(Game& g, std::initializer_list<const char*> lines, const ErrorLineNames& names) {
  // Null entries are not filtered out here; they go on to SayErrorLine like the rest.
  for (const char* line : lines) SayErrorLine(g, line, names);
}

// The names for the lines, the fielder's loaded; none in quick play, which
// writes no line.
ErrorLineNames LoadLineNames(Game& g) {
  if (IsQuickPlay(g)) return {};
  LoadFielderName(g);
  return ErrorLineNamesNow(g);
}

// ---- A single misplayed in the outfield, one base. The faces of the
// decision die: the misplay told with first base open and only third taken
// or the bases empty ("quiet"), and otherwise; a thrown face is an errant
// throw at the lead runner, where there is one.

constexpr const char* kBobble = "$F BOBBLES IT!";
// In the lines $F stands for the fielder, $B for the batter and $1, $2 and $3 for the runner on
// that base; ErrorLineNames supplies the names.
constexpr const char* kErrantThrow = "$F MAKES ERRANT THROW ON LEAD BASERUNNER!";
constexpr const char* kOffBody = "BALL GOES OFF $F'S BODY";
constexpr const char* kDive = "$F MAKES A DIVING ATTEMPT - THE BALL IS DEFLECTED!";

struct OneBaseFace {
  const char* quietLine;
  const char* busyLine;
  // On a thrown face with busy bases every runner scores and the batter takes third; with quiet
  // bases the same face is told as a plain misplay and the batter takes second.
  bool thrown;
  // The chart row: by the outs (fewer than two, two) or by quiet and busy
  // bases.
  bool rowByOuts;
  // Entry 0 is for fewer than two outs or quiet bases, entry 1 for two outs or busy bases. Face 9
  // with a runner on first is busy and lights the row at 425; with the bases empty it lights 404.
  int rowTops[2];
};
// Indexed by the decision die, so the order of the rows is the rule itself: faces 2, 3, 6, 7 and 9
// are the thrown ones.
constexpr std::array<OneBaseFace, 10> kOneBaseFaces = {{
    /* 0 */ {kBobble, kBobble, false, true, {152, 173}},
    /* 1 */ {kBobble, kBobble, false, true, {152, 173}},
    /* 2 */ {kBobble, kErrantThrow, true, false, {194, 215}},
    /* 3 */ {kBobble, kErrantThrow, true, false, {194, 215}},
    /* 4 */ {kOffBody, kOffBody, false, true, {236, 257}},
    /* 5 */ {kOffBody, kOffBody, false, true, {236, 257}},
    /* 6 */ {kOffBody, kErrantThrow, true, false, {278, 299}},
    /* 7 */ {kOffBody, kErrantThrow, true, false, {278, 299}},
    /* 8 */ {kDive, kDive, false, true, {320, 362}},
    /* 9 */ {kDive, kErrantThrow, true, false, {404, 425}},
}};

// A runner on second alone makes the bases busy, although first is open: state 2 draws the errant
// throw on a thrown face.
bool QuietBases(int16_t baseState) { return baseState == 0 || baseState == 3; }

// The runners ahead of first who score whatever the misplay, and the line
// that tells them.
// The runner from third may be earned, the one from second never.
struct OneBaseLead {
  const char* line;
  // In state 5 this is entry 1, which leaves entry 0 to the runner from first should he score as
  // well.
  int secondSlot;   // the runner from second's entry among those who scored
  bool gameChecks;  // two runs: the end of the game is tested after each
};
// Indexed by base state. States 0 and 1 have nobody ahead of first, hence no line and no entry.
constexpr std::array<OneBaseLead, 8> kOneBaseLeads = {{
    /* 0 */ {nullptr, kNoSlot, false},
    /* 1 */ {nullptr, kNoSlot, false},
    /* 2 */ {"NOW $2 IS GONNA SCORE!", 0, false},
    /* 3 */ {"$3 SCORES ", kNoSlot, false},
    /* 4 */ {"$3 SCORES ", kNoSlot, false},
    /* 5 */ {"HERE COMES $2, HE SCORES!", 1, false},
    /* 6 */ {"THIS WILL SCORE BOTH $3 AND $2!", 0, true},
    /* 7 */ {"$3 SCORES, $2 SCORES", 0, true},
}};

// ---- Errors on doubles: every runner scores, the one from first never
// earned; the line that tells them (before the run with one runner, after
// the runs with two or more).

constexpr std::array<const char*, 8> kDoubleErrorRunLines = {
    nullptr,           "$1 SCORES",       "$2 SCORES",       "$3 SCORES",
    "$3 AND $1 SCORE", "$2 AND $1 SCORE", "$3 AND $2 SCORE", "CLEARS THE BASES",
};

// Scores the runners of an error on a double, lead runner first; true when
// a run ended the game.
bool ScoreRunnersOnDoubleError(Game& g) {
  // Works from a copy of the base state, which the caller must have refreshed before the call;
  // ScoreFrom empties the bases during the loop.
  const int16_t bases = g.state.BaseState;
  // States 4 to 7 hold two or more runners. With a single runner no test is made here and the
  // result is false.
  const bool gameChecks = bases >= 4;
  for (int base = kThirdBase; base >= kFirstBase; --base) {
    if (!Occupied(bases, base)) continue;
    // The runner from first is unearned and noted in entry 0; those from second and third may be
    // earned and are not noted.
    if (base == kFirstBase)
      ScoreFrom(g, base, kUnearned, 0);
    else
      ScoreFrom(g, base, kMayBeEarned, kNoSlot);
    // Leaves the trailing runners where they stand. Tied in the bottom of the ninth with the bases
    // loaded, the run from third ends the game and the other two do not score.
    if (gameChecks && GameEnded(g)) return true;
  }
  return false;
}

// ---- Dropped flies

// The lines of the runners a dropped fly moves, by base state; none where a
// base state has no such runner.
constexpr std::array<const char*, 8> kFlyThirdScores = {nullptr,      nullptr, nullptr,      "$3 WILL SCORE EASILY!",
                                                        "$3 SCORES!", nullptr, "$3 SCORES!", "$3 SCORES!"};
// Filled for the states with a runner on second: 2, 5, 6 and 7. He does not score on every such
// fly, so the planned advance is tested before a line is taken from here.
constexpr std::array<const char*, 8> kFairlyDeepSecondScores = {
    nullptr,      nullptr,     "$2 IS GONNA SCORE!", nullptr, nullptr, "$2 IS COMING HOME - HE SCORES!",
    "$2 SCORES!", "$2 SCORES!"};
// Runner from first reaching third; state 7 has its own line with two outs.
constexpr std::array<const char*, 8> kFairlyDeepFirstToThird = {nullptr,
                                                                "$1 GOES ALL THE WAY TO THIRD",
                                                                nullptr,
                                                                nullptr,
                                                                "$1 IS GOING TO THIRD",
                                                                "$1 GOES TO THIRD",
                                                                nullptr,
                                                                "$1 GOES TO THIRD"};

struct DroppedFlyKind {
  // The opener's texts by the phrase roll's band: 0-19, 20-24, 25-49, 50-74,
  // 75-99; "%" stands for the field (LEFT, CENTER, RIGHT).
  std::array<const char*, 5> openers;
  // Chart 60 rows: two outs, first base empty, a runner on first.
  int rowTwoOuts, rowFirstEmpty, rowFirstTaken;
};
constexpr DroppedFlyKind kFairlyDeepFly = {
    {"WELL HIT TO % FIELD", "$B JUST GOT UNDER THIS ONE", "LIFTED IN THE AIR TO FAIRLY DEEP % FIELD",
     "LIFTED TO DEAD %", "LONG FLY BALL"},
    275,
    212,
    233};
constexpr DroppedFlyKind kDeepFly = {{"WELL HIT TO DEEP % FIELD", "$B JUST GOT UNDER THIS ONE",
                                      "LIFTED IN THE AIR TO DEEP % FIELD", "LIFTED TO DEEP DEAD %", "DEEP FLY BALL"},
                                     338,
                                     296,
                                     317};

// Rolls below 0 fall in the first band and rolls above 99 in the last, so the result can index the
// five openers whatever the roll. A roll of 24 gives band 1, a roll of 25 band 2.
int OpenerBand(int16_t roll) { return roll < 20 ? 0 : roll < 25 ? 1 : roll < 50 ? 2 : roll < 75 ? 3 : 4; }

// Null for anyone but the three outfielders; RecordDroppedFlyCode uses that as its test for an
// outfielder.
const char* FieldWord(int16_t fielder) {
  switch (fielder) {
    case 7:
      return "LEFT";
    case 8:
      return "CENTER";
    case 9:
      return "RIGHT";
    default:
      return nullptr;
  }
}

// The opener, the drop and the preparation shared by both dropped flies;
// the speeds of the runners on second and first (0 for an empty base, the
// runner on second only when `readsSecond`) and of the batter.
struct FlySpeeds {
  int16_t batter = 0, first = 0, second = 0;
};

// Must run before any runner moves. It leaves BaseState refreshed, and the planning and advancing
// steps after it rely on that value. `names` is filled outside quick play only, while the speeds
// are read in both modes because the advance depends on them.
FlySpeeds StartDroppedFly(Game& g, const DroppedFlyKind& kind, bool readsSecond, ErrorLineNames& names) {
  GameState& s = g.state;
  // The opener goes by the roll the flip card left.
  const int16_t openerRoll = s.PhraseRollValue;
  UpdateBaseState(g);
  const int16_t bases = s.BaseState;
  // Two outs come before the bases: a fairly deep fly with two outs and a runner on first lights
  // 275, not 233.
  const int row = s.Outs >= 2 ? kind.rowTwoOuts : FirstBaseEmpty(bases) ? kind.rowFirstEmpty : kind.rowFirstTaken;
  ShowErrorChart(g, kFlyBallErrorChart, kFlyBallColumn, row);
  // Has to precede the speed reads, as the batter's speed is looked up by CurrentBatterName.
  LoadBatterName(g);

  FlySpeeds speeds;
  // Each speed is stored at once because the next read overwrites the shared speed letter.
  if (readsSecond && Occupied(bases, kSecondBase)) speeds.second = SpeedOf(g, s.RunnerNameSecond);
  if (Occupied(bases, kFirstBase)) speeds.first = SpeedOf(g, s.RunnerNameFirst);
  speeds.batter = SpeedOf(g, s.CurrentBatterName);

  if (!IsQuickPlay(g)) {
    LoadFielderName(g);
    s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.CurrentBatterName).size());
    names = ErrorLineNamesNow(g);
    const std::string opener = kind.openers[OpenerBand(openerRoll)];
    // An opener without the mark is said as it stands. One with the mark needs a field word, so
    // for a fielder other than 7, 8 or 9 it is left out entirely and the telling starts with the
    // drop. Only the first mark is replaced.
    const size_t field = opener.find('%');
    const char* word = FieldWord(s.FielderPosition[0]);
    if (field == std::string::npos)
      SayErrorLine(g, opener.c_str(), names);
    else if (word != nullptr)
      SayErrorLine(g, (opener.substr(0, field) + word + opener.substr(field + 1)).c_str(), names);
    // Draws 0 to 19 tell of a ball lost from sight, 20 to 99 of a plain drop; the choice affects
    // the wording only.
    if (DrawPhrase(g, 100) < 20)
      SayAll(g, {"$F CAN'T FIND IT", "IT BOUNCES OUT OF HIS GLOVE!"}, names);
    else
      SayAll(g, {"$F IS THERE", "HE DROPS IT!"}, names);
    s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.CurrentBatterName).size());
  }
  return speeds;
}

// The outfielder's error code and the runners' moves end both dropped flies.
void RecordDroppedFlyCode(Game& g) {
  // Gives E7, E8 or E9, in quick play as well, and nothing for a fielder outside the outfield.
  const int16_t fielder = g.state.FielderPosition[0];
  if (FieldWord(fielder) != nullptr) RecordScoreSheetCode(g, "E" + std::to_string(fielder), 0);
}

// Plays out a dropped fly's moves: the runs, lead runner first, each
// followed by the end-of-game test where `testAfterRunFrom` (by base) asks
// for it; then the runners left and the batter.
void ApplyDroppedFlyAdvance(Game& g, const DroppedFlyAdvance& a, const std::array<bool, 4>& testAfterRunFrom) {
  GameState& s = g.state;
  // Entry 0 is unused, so that a base number indexes its runner's destination directly.
  const std::optional<int> destinations[4] = {std::nullopt, a.first, a.second, a.third};
  for (int base = kThirdBase; base >= kFirstBase; --base) {
    if (destinations[base] != kScores) continue;
    // The entry follows the base: 0 for the runner from first, 1 from second, 2 from third. The
    // place in the list therefore does not tell the order of scoring.
    ScoreFrom(g, base, kUnearnedNoRbi, base - 1);
    if (testAfterRunFrom[base] && GameEnded(g)) {
      // The remaining moves of the plan are dropped once a run has ended the game; only the batter
      // is still given a place.
      PlaceBatterAfterWinningRun(g, kFirstBase);
      return;
    }
  }
  // Second goes before first, so that third or second is vacated before the runner behind arrives.
  // Third needs no turn here, since both plans send a runner on third home.
  for (int base = kSecondBase; base >= kFirstBase; --base)
    if (destinations[base] && *destinations[base] != kScores) MoveRunner(s, base, *destinations[base]);
  LoadBatterName(g);
  if (a.batter) PutBatterOn(g, *a.batter);
}

}  // namespace

// ------------------------------------------------------------ singles

void ResolveOutfieldHitErrorOneBase(Game& g) {
  // The batter takes second unless the face or his speed says otherwise. A thrown face with busy
  // bases scores everyone and sends him to third. With two outs and a speed A runner on first, the
  // other faces hand the finish to SendRunnerFromFirstAfterOutfieldError.
  GameState& s = g.state;
  RollDecisionDie(g);
  UpdateBaseState(g);
  const int16_t die = s.DecisionDieValue;
  const int16_t bases = s.BaseState;
  const bool twoOuts = s.Outs >= 2;
  // A die outside 0 to 9 is read as face 0, which keeps the index within the table.
  const OneBaseFace& face = kOneBaseFaces[die >= 0 && die <= 9 ? die : 0];
  const bool quiet = QuietBases(bases);
  ShowErrorChart(g, kOneBaseHitErrorChart, kOneBaseHitColumn,
                 face.rowTops[face.rowByOuts ? (twoOuts ? 1 : 0) : (quiet ? 0 : 1)]);
  const ErrorLineNames names = LoadLineNames(g);
  SayErrorLine(g, quiet ? face.quietLine : face.busyLine, names);

  // Where the misplay takes the batter, and whether the runner from first
  // tries to score.
  const bool runnerOnFirst = Occupied(bases, kFirstBase);
  bool everyoneScores = false;
  bool firstTriesToScore = false;
  int batterBase = kSecondBase;
  if (face.thrown) {
    everyoneScores = !quiet;
    if (everyoneScores) batterBase = kThirdBase;
  } else if (!twoOuts) {
    // With fewer than two outs a speed C batter is held at first if the bases are busy. Face 0,
    // one out, runner on first: the runner goes to third and the batter stays at first; with the
    // bases empty the same batter takes second.
    if (SpeedOf(g, BatterAtPlate(g)) == kSpeedC && !quiet) batterBase = kFirstBase;
  } else if (runnerOnFirst) {
    // Only speed A tries for home here; any other runner from first stops at third and the batter
    // takes second.
    firstTriesToScore = SpeedOf(g, s.RunnerNameFirst) == kSpeedA;
  }

  const OneBaseLead& lead = kOneBaseLeads[bases];
  SayErrorLine(g, lead.line, names);
  if (runnerOnFirst && !firstTriesToScore)
    SayErrorLine(g, everyoneScores ? "$1 WILL SCORE" : "$1 WILL NOW MAKE IT TO THIRD", names);
  // Nothing is said of the batter while the runner from first is trying to score, because his base
  // then depends on the throw: second if the runner holds or the throw is cut off, third if it
  // goes through.
  if (!firstTriesToScore)
    SayErrorLine(g,
                 batterBase == kThirdBase    ? "$B WILL  GO TO THIRD"
                 : batterBase == kSecondBase ? "$B WILL  GO TO SECOND"
                                             : "$B WILL NOT GO TO SECOND",
                 names);

  if (Occupied(bases, kThirdBase)) {
    if (lead.gameChecks) Batting(s, sides::ErrorRunners)[0] = s.RunnerNameSecond;
    ScoreFrom(g, kThirdBase, kMayBeEarned, kNoSlot);
    if (lead.gameChecks && GameEnded(g)) return PlaceBatterAfterWinningRun(g, kFirstBase);
  }
  if (Occupied(bases, kSecondBase)) {
    ScoreFrom(g, kSecondBase, kUnearned, lead.secondSlot);
    if (lead.gameChecks && GameEnded(g)) return PlaceBatterAfterWinningRun(g, kFirstBase);
  }
  if (runnerOnFirst) {
    // By now the runners from third and second are in, so the runner from first is alone on the
    // bases, as the throw home expects.
    if (firstTriesToScore) return SendRunnerFromFirstAfterOutfieldError(g);
    if (everyoneScores)
      ScoreFrom(g, kFirstBase, kMayBeEarned, 0);
    else
      MoveRunner(s, kFirstBase, kThirdBase);
  }
  // Comes last, when whoever stood on the batter's base has scored or moved on.
  PutBatterOn(g, batterBase);
}

void SendRunnerFromFirstAfterOutfieldError(Game& g) {
  GameState& s = g.state;
  // The runner must still be on first and the bases ahead of him empty. He is made the active
  // runner before the advance check that sets AdvanceThreshold.
  MakeActiveRunner(g, kFirstBase);
  CheckSinglesRunnerAdvance(g);
  // A threshold of 0 means there is nothing to decide: the runner is sent without asking.
  if (s.AdvanceThreshold != 0)
    AskTryToScore(g);
  else
    s.DecisionLetter = "Y";
  // Any answer other than Y holds him: runner on third, batter on second, no throw.
  if (s.DecisionLetter != "Y") {
    SayRunner(g, kFirstBase, " DOES NOT TRY TO SCORE");
    MoveRunner(s, kFirstBase, kThirdBase);
    PutBatterOn(g, kSecondBase);
    return;
  }
  SayRunner(g, kFirstBase, " IS TRYING TO SCORE");
  ResolveThrowHomeAfterError(g);
}

// Has three endings: the throw cut off (run scores, batter on second), the runner safe (run
// scores, batter on third) and the runner out (batter on third).
void ResolveThrowHomeAfterError(Game& g) {
  GameState& s = g.state;
  AskDefenseTryForHome(g);
  // Only N lets the run in unchallenged; any other letter brings the throw.
  if (s.DecisionLetter == "N") {
    SayRunner(g, kFirstBase, " WILL SCORE AS THE THROW IS CUT OFF");
    // The run is scored before PutBatterAlone, which empties the bases and would otherwise remove
    // the runner uncounted.
    ScoreFrom(g, kFirstBase, kUnearned, kNoSlot);
    PutBatterAlone(g, kSecondBase);
    return;
  }
  Say(g, "THE THROW'S COMING HOME");
  CheckDecisionDieThreshold(g);
  if (s.ThresholdSuccessFlag == 1) {
    SayRunner(g, kFirstBase, " IS SAFE!");
    ScoreFrom(g, kFirstBase, kUnearned, kNoSlot);
    PutBatterAlone(g, kThirdBase);
    return;
  }
  // A runner thrown out at home adds to the endurance of the fielding side's pitcher; the same is
  // done when the batter is thrown out there.
  Fielding(s, sides::PitcherEndurance) += kRunnerThrownOutEndurance;
  SayRunner(g, kFirstBase, " IS TAGGED OUT AT THE PLATE!");
  // Clears the retired runner off first as it places the batter, so RecordOut finds the bases
  // already settled.
  PutBatterAlone(g, kThirdBase);
  RecordOut(g);
}

void ResolveTwoBaseOutfieldHitError(Game& g) {
  GameState& s = g.state;
  RollDecisionDie(g);
  const int16_t die = s.DecisionDieValue;
  // Faces up to 3 light the first row, 4 to 6 the second and higher ones the third; the wording
  // below uses the same bands. Unlike the one-base error, the face does not change how far anyone
  // goes.
  ShowErrorChart(g, kTwoBaseHitErrorChart, kTwoBaseHitColumn, die <= 3 ? 148 : die <= 6 ? 169 : 190);
  UpdateBaseState(g);
  const int16_t bases = s.BaseState;
  const ErrorLineNames names = LoadLineNames(g);
  if (die <= 3)
    SayAll(g, {"IT GOES THROUGH $F'S LEGS!", "IT ROLLS TO THE WALL"}, names);
  else if (die <= 6)
    SayAll(g, {"$F CHARGES IT -", "HE OVERRUNS THE BALL!", "HE RETRIEVES IT NEAR THE WALL"}, names);
  else
    SayErrorLine(g, "$F KICKS THE BALL INTO WIDE OPEN SPACE!", names);
  LoadBatterName(g);
  // A speed A batter does not stop at third but tries for home once every runner is in.
  const bool batterRunsHome = SpeedOf(g, s.CurrentBatterName) == kSpeedA;

  static constexpr std::array<std::array<const char*, 3>, 8> kRunnerLines = {{
      /* 0 */ {nullptr, nullptr, nullptr},
      /* 1 */ {"$1 WILL COME ALL THE WAY HOME!", nullptr, nullptr},
      /* 2 */ {"$2 IS GONNA SCORE!", nullptr, nullptr},
      /* 3 */ {"$3 SCORES ", nullptr, nullptr},
      /* 4 */ {"$3 SCORES, HERE COMES $1!", nullptr, nullptr},
      /* 5 */ {"$2 SCORES EASILY", "NOW $1 IS COMING HOME!", nullptr},
      /* 6 */ {"$3 AND $2 WILL BOTH SCORE EASILY!", nullptr, nullptr},
      /* 7 */ {"NOW AT LEAST TWO RUNS WILL SCORE!", "$3 SCORES, $2 SCORES", "$1 IS ALSO GOING TO SCORE!"},
  }};
  // One row for each base state, filled from the left; unused places are null.
  const auto& lines = kRunnerLines[bases];
  SayAll(g, {lines[0], lines[1], lines[2]}, names);
  if (!batterRunsHome) SayErrorLine(g, "$B WILL GO ALL THE WAY TO THIRD!", names);

  // Only the run from third may be earned; the runner from first drives in
  // no run.
  const bool gameChecks = bases >= 4;
  static constexpr RunCharge kCharges[4] = {{}, kUnearnedNoRbi, kUnearned, kMayBeEarned};
  // The runner from first is noted in entry 0 and the one from second in entry 1, whichever of
  // them are on base; the runner from third, whose run may be earned, is not noted.
  static constexpr int kSlots[4] = {kNoSlot, 0, 1, kNoSlot};
  for (int base = kThirdBase; base >= kFirstBase; --base) {
    if (!Occupied(bases, base)) continue;
    ScoreFrom(g, base, kCharges[base], kSlots[base]);
    // The batter is placed from first base, the value of the single, because the game ended before
    // the error could carry him on.
    if (gameChecks && GameEnded(g)) return PlaceBatterAfterWinningRun(g, kFirstBase);
  }
  if (batterRunsHome) return SendBatterHomeOnHitError(g);
  PutBatterAlone(g, kThirdBase);
}

void SendBatterHomeOnHitError(Game& g) {
  GameState& s = g.state;
  LoadBatterName(g);
  // Speed A is set without reading the card: ResolveTwoBaseOutfieldHitError calls this only for a
  // speed A batter, and another caller has to make sure of the same. The batter is put into the
  // runner fields so that he is the one the check below judges.
  s.RunnerSpeedLetter = kSpeedA;
  s.RunnerName = s.CurrentBatterName;
  CheckDoublesBaseRunner(g, 1);
  // As with the runner from first, a threshold of 0 sends him without a question.
  if (s.AdvanceThreshold != 0)
    AskTryToScore(g);
  else
    s.DecisionLetter = "Y";
  if (s.DecisionLetter != "Y") {
    SayBatter(g, " WILL GO ALL THE WAY TO THIRD!");
    PutBatterAlone(g, kThirdBase);
    return;
  }
  if (!IsQuickPlay(g)) {
    static constexpr const char* kSent[3] = {"$B IS COMING HOME", "THEY'RE SENDING $B HOME", "$B IS TRYING TO SCORE"};
    SayErrorLine(g, kSent[DrawPhrase(g, 3)], ErrorLineNamesNow(g));
  }
  ThrowBatterOutAtHome(g);
}

// Settles the batter's try for home whether he is out, safe or not thrown at. The safe and the
// unchallenged batter share the scoring at the end; only the out returns early.
void ThrowBatterOutAtHome(Game& g) {
  GameState& s = g.state;
  const bool shown = !IsQuickPlay(g);
  const ErrorLineNames names = ErrorLineNamesNow(g);
  AskDefenseTryForHome(g);
  if (s.DecisionLetter == "N") {
    static constexpr const char* kNoThrow[3] = {"THE THROW GOES TO SECOND", "$B SCORES UNCONTESTED", "$B SCORES"};
    if (shown) SayErrorLine(g, kNoThrow[DrawPhrase(g, 3)], names);
  } else {
    static constexpr const char* kThrow[4] = {"HERE'S THE THROW HOME", "HERE'S THE RELAY THROW TO THE PLATE",
                                              "THE THROW GOES HOME", "THERE WILL BE A PLAY AT HOME"};
    if (shown) SayErrorLine(g, kThrow[DrawPhrase(g, 4)], names);
    // Runs in quick play too, since it decides the play; only the lines around it are skipped.
    CheckDecisionDieThreshold(g);
    if (s.ThresholdSuccessFlag != 1) {
      if (shown) SayErrorLine(g, DrawPhrase(g, 2) == 1 ? "$B IS GUNNED DOWN!" : "$B IS OUT AT THE PLATE!", names);
      // The batter was never put on a base here, so clearing the bases leaves them empty for the
      // out.
      ClearBases(s);
      Fielding(s, sides::PitcherEndurance) += kRunnerThrownOutEndurance;
      RecordOut(g);
      return;
    }
    if (shown) SayErrorLine(g, DrawPhrase(g, 2) == 1 ? "$B IS IN THERE WITH A HEAD FIRST DIVE!" : "$B IS SAFE!", names);
  }
  ClearBases(s);
  // Unearned, but credited as a run batted in, unlike the batter's run on a double or triple
  // error. It is not entered in ErrorRunners.
  ScoreRun(g, BatterAtPlate(g), true, -1);
}

// ------------------------------------------------------------ doubles and triples

void CheckOutfieldErrorOnDouble(Game& g) {
  // The error rating is read first because the decision rests on it. A flag of 1 leads to the
  // one-base error and 2 to the two-base error; with any other value the double stands untouched.
  GameState& s = g.state;
  ReadFieldingSideErrorRating(g, 0);
  DecideFieldingError(g);
  UpdateBaseState(g);
  if (s.ErrorCheckFlag == 1)
    ResolveOutfieldDoubleErrorOneBase(g);
  else if (s.ErrorCheckFlag == 2)
    ResolveOutfieldDoubleErrorTwoBase(g);
}

// Every runner scores and the batter goes on to third. The die picks only the story: up to 6 a
// fumble, told by where the ball went, above 6 a wild throw, told by whether first base is empty.
void ResolveOutfieldDoubleErrorOneBase(Game& g) {
  GameState& s = g.state;
  RollDecisionDie(g);
  UpdateBaseState(g);
  const int16_t die = s.DecisionDieValue;
  const int16_t bases = s.BaseState;
  const bool offWallOrGap = g.play.OffTheWallFlag != 0 || g.play.InTheGapFlag != 0;
  ShowErrorChart(g, kOneBaseHitErrorChart, kOneBaseHitColumn,
                 die <= 6 ? (offWallOrGap ? 446 : 467) : (FirstBaseEmpty(bases) ? 488 : 509));
  LoadBatterName(g);
  const ErrorLineNames names = LoadLineNames(g);
  if (die <= 6)
    SayErrorLine(g, offWallOrGap ? "$F PICKS IT UP AND FUMBLES THE BALL!" : "$F KICKS THE BALL AROUND IN THE CORNER!",
                 names);
  else if (FirstBaseEmpty(bases))
    SayAll(g, {"$F IS TRYING TO NAIL $B AT SECOND", "IT SAILS OVER THE SECOND BASEMAN!"}, names);
  else
    SayAll(g, {"$F IS TRYING TO NAIL THE RUNNER AT HOME", "$F THROWS IT OVER THE CUT-OFF MAN!"}, names);
  // With one runner the line comes before his run, with more it follows the runs; a run that ends
  // the game therefore leaves the longer line unsaid.
  if (bases <= 3) SayErrorLine(g, kDoubleErrorRunLines[bases], names);
  // The batter is placed from second, the base his double earned.
  if (ScoreRunnersOnDoubleError(g)) return PlaceBatterAfterWinningRun(g, kSecondBase);
  if (bases >= 4) SayErrorLine(g, kDoubleErrorRunLines[bases], names);
  PutBatterAlone(g, kThirdBase);
}

void ResolveOutfieldDoubleErrorTwoBase(Game& g) {
  GameState& s = g.state;
  RollDecisionDie(g);
  const int16_t die = s.DecisionDieValue;
  const bool offWall = g.play.OffTheWallFlag != 0;
  const bool inGap = g.play.InTheGapFlag != 0;
  // Above face 7 the wall is tested before the gap, so a ball with both flags set lights 232 and
  // not 274. The lines below test in the same order and must stay in step.
  ShowErrorChart(g, kTwoBaseHitErrorChart, kTwoBaseHitColumn, die <= 7 ? 211 : offWall ? 232 : inGap ? 274 : 316);
  UpdateBaseState(g);
  const int16_t bases = s.BaseState;
  const ErrorLineNames names = LoadLineNames(g);
  if (die <= 7)
    SayErrorLine(g, "$F KICKS THE BALL NEAR THE WALL!", names);
  else if (offWall)
    SayAll(g, {"$F DIVES FOR IT -", "IT IS DEFLECTED AWAY FROM EVERYONE!"}, names);
  else if (inGap)
    SayAll(g, {"$F MAKES A DIVING ATTEMPT -", "BUT COMES UP EMPTY AS THE BALL ROLLS TO THE WALL!"}, names);
  else
    SayAll(g, {"$F MAKES A HORRENDEOUS THROW -", "IT'S OVER THE SECOND BASEMANS HEAD!", "AND ROLLS AWAY FROM EVERYONE"},
           names);
  LoadBatterName(g);
  // Only a speed C batter stops at third; any other scores behind the runners.
  const bool batterStops = SpeedOf(g, s.CurrentBatterName) == kSpeedC;
  if (ScoreRunnersOnDoubleError(g)) return PlaceBatterAfterWinningRun(g, kSecondBase);
  ClearBases(s);
  LoadBatterName(g);
  if (batterStops) {
    PutBatterOn(g, kThirdBase);
  } else {
    auto& scored = Batting(s, sides::ErrorRunners);
    // Goes by what entry 0 holds, not by the bases. With a runner from first already noted there,
    // the batter goes into entry 1; otherwise he takes entry 0.
    scored[TrimBlanks(scored[0]).empty() ? 0 : 1] = s.CurrentBatterName;
    ScoreRun(g, s.CurrentBatterName, false, -1);
  }
  if (bases != 0) SayErrorLine(g, "CLEARS THE BASES!", names);
  SayErrorLine(g, batterStops ? "$B WILL STOP AT THIRD" : "$B SCORES", names);
}

// The batter scores after all the runners, whatever his speed; the die and the fielder choose only
// the row and the wording.
void ResolveTripleError(Game& g) {
  GameState& s = g.state;
  RollDecisionDie(g);
  LoadBatterName(g);
  const int16_t die = s.DecisionDieValue;
  const bool center = s.FielderPosition[0] == 8;
  ShowErrorChart(g, kOneBaseHitErrorChart, kOneBaseHitColumn, die <= 6 ? (center ? 551 : 572) : 593);
  const ErrorLineNames names = LoadLineNames(g);
  if (die > 6)
    SayAll(g, {"$F IS TRYING TO NAIL $B AT THIRD", "HE THROWS WILDLY OVER THIRD BASE!"}, names);
  else if (center)
    SayErrorLine(g, "$F BOBBLES THE BALL", names);
  else
    SayAll(g, {"$F IS IN THE CORNER", "$F CAN'T DIG IT OUT!"}, names);
  SayErrorLine(g, "$B WILL SCORE", names);
  s.RunnerName = s.CurrentBatterName;
  UpdateBaseState(g);
  const int16_t bases = s.BaseState;
  // With anyone on base, the game is tested after each runner's run and again after the batter's.
  const bool gameChecks = bases != 0;
  for (int base = kThirdBase; base >= kFirstBase; --base) {
    if (!Occupied(bases, base)) continue;
    ScoreFrom(g, base, kMayBeEarned, kNoSlot);
    // The runner's run won the game, so the batter keeps his triple and his own run is not scored.
    if (gameChecks && GameEnded(g)) return PlaceBatterAfterWinningRun(g, kThirdBase);
  }
  ScoreRun(g, BatterAtPlate(g), false, -1);
  if (gameChecks) CheckGameOver(g);
  ClearBases(s);
}

// ------------------------------------------------------------ dropped flies

DroppedFlyAdvance FairlyDeepFlyErrorAdvance(int16_t baseState, int16_t outs, int16_t batterSpeed, int16_t firstSpeed,
                                            int16_t secondSpeed) {
  // Changes no game state; it only plans. The lead runner is settled first because each man behind
  // may advance only if the base ahead stays free. One out, speed C on second and A on first: the
  // first goes to third, the second only to second, and the batter stays at first.
  const bool twoOuts = outs >= 2;
  DroppedFlyAdvance a;
  if (Occupied(baseState, kThirdBase)) a.third = kScores;
  if (Occupied(baseState, kSecondBase)) a.second = twoOuts || IsSpeedAOrB(secondSpeed) ? kScores : kThirdBase;
  if (Occupied(baseState, kFirstBase)) {
    // An empty second base leaves `a.second` without a value, which differs from third and so
    // counts as free; the test for the batter below works alike.
    const bool thirdFree = a.second != kThirdBase;
    a.first = (twoOuts || IsSpeedAOrB(firstSpeed)) && thirdFree ? kThirdBase : kSecondBase;
  }
  const bool secondFree = a.first != kSecondBase;
  a.batter = IsSpeedAOrB(batterSpeed) && secondFree ? kSecondBase : kFirstBase;
  return a;
}

DroppedFlyAdvance DeepFlyErrorAdvance(int16_t baseState, int16_t outs, int16_t batterSpeed, int16_t firstSpeed) {
  // Runners on second and third score whatever their speed, so the speed of the one on second is
  // not a parameter. A runner on first scores at speed A and otherwise takes third.
  const bool twoOuts = outs >= 2;
  DroppedFlyAdvance a;
  if (Occupied(baseState, kThirdBase)) a.third = kScores;
  if (Occupied(baseState, kSecondBase)) a.second = kScores;
  const bool runnerOnFirst = Occupied(baseState, kFirstBase);
  if (runnerOnFirst) a.first = firstSpeed == kSpeedA ? kScores : kThirdBase;
  const bool batterFast = batterSpeed == kSpeedA;
  // With a runner on first, the batter reaches third only with two outs and both at speed A, and
  // that runner's speed is also what guarantees that third is empty. Both at speed A with one out:
  // the runner scores and the batter stops at second.
  const bool toThird = (!runnerOnFirst && batterFast) || (twoOuts && batterFast && firstSpeed == kSpeedA);
  a.batter = toThird ? kThirdBase : kSecondBase;
  return a;
}

// Does more than narrate: it also records the code and moves the runners. The plan made here
// serves the lines only; the advance call at the end works it out again from the same bases, outs
// and speeds, so nothing in between may change them.
void NarrateErrorOnFairlyDeepFly(Game& g) {
  GameState& s = g.state;
  ErrorLineNames names;
  const FlySpeeds speeds = StartDroppedFly(g, kFairlyDeepFly, true, names);
  const int16_t bases = s.BaseState;
  const DroppedFlyAdvance a = FairlyDeepFlyErrorAdvance(bases, s.Outs, speeds.batter, speeds.first, speeds.second);
  if (!IsQuickPlay(g)) {
    if (a.third == kScores) SayErrorLine(g, kFlyThirdScores[bases], names);
    if (a.second == kScores) SayErrorLine(g, kFairlyDeepSecondScores[bases], names);
    if (a.first == kThirdBase)
      SayErrorLine(g, bases == 7 && s.Outs >= 2 ? "$1 STOPS AT THIRD" : kFairlyDeepFirstToThird[bases], names);
    // Only a batter who reaches second gets a line; stopping at first is not told.
    if (a.batter == kSecondBase)
      SayErrorLine(g, bases <= 3 ? "$B WILL BE IN AT SECOND" : "AND $B IS IN AT SECOND", names);
    WriteErrorChargeLine(g);
  }
  // The code and the advance stand outside the quick-play test, so both happen in either mode.
  RecordDroppedFlyCode(g);
  AdvanceRunnersOnFairlyDeepFlyError(g, speeds.batter, speeds.first, speeds.second);
}

void NarrateErrorOnDeepFly(Game& g) {
  GameState& s = g.state;
  ErrorLineNames names;
  // The speed of the runner on second is not read, as he scores on a deep fly in any case.
  const FlySpeeds speeds = StartDroppedFly(g, kDeepFly, false, names);
  const int16_t bases = s.BaseState;
  const DroppedFlyAdvance a = DeepFlyErrorAdvance(bases, s.Outs, speeds.batter, speeds.first);
  if (!IsQuickPlay(g)) {
    if (a.third == kScores) SayErrorLine(g, kFlyThirdScores[bases], names);
    if (a.second == kScores) SayErrorLine(g, "$2 IS GONNA SCORE!", names);
    // The destination is empty when nobody was on first, and then no line is said.
    if (a.first) SayErrorLine(g, a.first == kScores ? "$1 WILL SCORE" : "$1 WILL BE IN AT THIRD", names);
    SayErrorLine(g, a.batter == kThirdBase ? "$B WILL BE IN AT THIRD" : "$B WILL BE IN AT SECOND", names);
    WriteErrorChargeLine(g);
  }
  RecordDroppedFlyCode(g);
  AdvanceRunnersOnDeepFlyError(g, speeds.batter, speeds.first);
}

void AdvanceRunnersOnFairlyDeepFlyError(Game& g, int16_t batterSpeed, int16_t firstSpeed, int16_t secondSpeed) {
  GameState& s = g.state;
  // Taken as it stands, not refreshed, so the caller must have run UpdateBaseState since the last
  // move.
  const int16_t bases = s.BaseState;
  const bool twoOuts = s.Outs >= 2;
  // The end of the game is tested after a run from third with a runner on
  // second behind it, and after the run from second with the bases loaded
  // or, with two outs, with runners on second and third.
  const bool secondAndThird = bases == 6 || bases == 7;
  // Indexed by base. The entry for first is false because on this fly the runner from first goes
  // no farther than third.
  const std::array<bool, 4> tests = {false, false, bases == 7 || (bases == 6 && twoOuts), secondAndThird};
  ApplyDroppedFlyAdvance(g, FairlyDeepFlyErrorAdvance(bases, s.Outs, batterSpeed, firstSpeed, secondSpeed), tests);
}

void AdvanceRunnersOnDeepFlyError(Game& g, int16_t batterSpeed, int16_t firstSpeed) {
  GameState& s = g.state;
  const int16_t bases = s.BaseState;
  const bool secondAndThird = bases == 6 || bases == 7;
  // On a deep fly the runner from first can score too, so with the bases loaded his run is tested
  // as well. In states other than 6 and 7 no test is made here.
  const std::array<bool, 4> tests = {false, secondAndThird, secondAndThird, secondAndThird};
  ApplyDroppedFlyAdvance(g, DeepFlyErrorAdvance(bases, s.Outs, batterSpeed, firstSpeed), tests);
}

}  // namespace tvr
