// The infielders' range checks: a ground-ball single that an infielder may
// run down (a defensive gem), the hard, routine and slow grounders that may
// get through, and the infield single that may become a slow-roller out.

#include <array>
#include <string>
#include <vector>

#include "common/formats/game_side.h"
#include "game/announcer/out_line.h"
#include "game/baserunning/outfield_singles.h"
#include "game/baserunning/range_checks.h"
#include "game/engine/card_readers.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/plays/grounders.h"
#include "game/plays/slow_rollers.h"

namespace tvr {

namespace {

// Lets an infielder's range overturn the result of a ground ball: a single may become an out, and
// a grounder may become a hit. Constant tables describe each play, with its narration, score sheet
// code, runner moves and follow-up routine, and a few shared functions carry them out.
// DecideRangeCheck gives the verdict, after which the hit total is corrected and the play goes to
// a gem, an ordinary grounder or a single. Names are collected before runners move, and the out is
// recorded last, since it can end the half-inning. FielderPosition[0] tells the follow-up routine
// who has the ball.
constexpr int16_t kFirstBaseman = 3;
constexpr int16_t kSecondBaseman = 4;
constexpr int16_t kThirdBaseman = 5;
constexpr int16_t kShortstop = 6;
constexpr int16_t kLeftFielder = 7;
constexpr int16_t kCenterFielder = 8;
constexpr int16_t kRightFielder = 9;

constexpr int16_t kRangePlayDescriptionsChart = 21;  // DescriptionsRPonHits
constexpr int16_t kHitsOnOutRangeChart = 22;
// Taken off the pitcher's endurance value on a gem, whereas a runner thrown out in a double play
// adds to the same field.
constexpr float kCatchEndurance = 0.67f;
constexpr int16_t kSinglesColumn = 1;
// Grounders pass this one, because getting through adds a hit; singles pass the other, because a
// gem takes back a hit already counted.
constexpr int16_t kCreditAddsHit = 1;
constexpr int16_t kCreditTakesHit = 2;

bool IsShown(const Game& g) { return !IsQuickPlay(g); }

// ---- Lines with names. "{F}" the fielder of the play, "{B}" the batter,
// "{1}" "{2}" "{3}" the runners on first, second and third before the play,
// "{1B}" "{3B}" "{SS}" the surname of the fielder at that position. A line
// naming the third baseman or the shortstop loads his name: FielderPosition
// [0] and FielderName follow him from there on.
enum class When { Always, NoOut, OneOut };
struct Line {
  const char* text;
  // The default lets a table entry consist of the text alone.
  When when = When::Always;
};
using Lines = std::vector<Line>;

// The first list is taken by value, so a shared line group can be extended for one row without
// changing it for the others.
Lines Join(Lines first, const Lines& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

struct PlayNames {
  std::string fielder, batter;
  // Entry 0 stays unused, so that a base number is the index.
  std::array<std::string, 4> runners;  // by base
};

PlayNames NamesBeforePlay(Game& g) {
  GameState& s = g.state;
  PlayNames names;
  names.fielder = TrimBlanks(s.FielderName);
  names.batter = Surname(BatterAtPlate(g));
  // Copied as strings, so later moves on the bases cannot change who a line is about.
  for (int base = kFirstBase; base <= kThirdBase; ++base) names.runners[base] = Surname(RunnerName(s, base));
  return names;
}

void LoadFielderAt(Game& g, int16_t position) {
  g.state.FielderPosition[0] = position;
  LoadFielderName(g);
}

std::string Expand(Game& g, std::string text, const PlayNames& names) {
  const auto replace = [&text](std::string_view token, const std::string& name) {
    // The search goes on behind the inserted name, so text that came from a name is not searched
    // again.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + name.size()))
      text.replace(at, token.size(), name);
  };
  const std::pair<const char*, std::string> tokens[] = {
      {"{F}", names.fielder},
      {"{B}", names.batter},
      {"{1}", names.runners[kFirstBase]},
      {"{2}", names.runners[kSecondBase]},
      {"{3}", names.runners[kThirdBase]},
      {"{1B}", Surname(GetFielderNameAt(g, kFirstBaseman))},
  };
  for (const auto& [token, name] : tokens) replace(token, name);
  for (const auto& [token, position] : {std::pair{"{3B}", kThirdBaseman}, std::pair{"{SS}", kShortstop}}) {
    // The fielder is loaded just for a line that names him, because loading also changes
    // FielderPosition[0]. In kShortC the third baseman is loaded for the first line and the
    // shortstop for the second, so the shortstop is the one left in place.
    if (text.find(token) == std::string::npos) continue;
    LoadFielderAt(g, position);
    replace(token, TrimBlanks(g.state.FielderName));
  }
  return text;
}

void SayLines(Game& g, const Lines& lines, const PlayNames& names, int16_t outsBefore) {
  if (!IsShown(g)) return;
  for (const Line& line : lines) {
    // The outs are those from before the play: a NoOut line needs 0 and a OneOut line needs 1, so
    // a row can hold both and tell one of them.
    if ((line.when == When::NoOut && outsBefore != 0) || (line.when == When::OneOut && outsBefore != 1)) continue;
    Say(g, Expand(g, line.text, names));
  }
}

// ---- Defensive gems on ground-ball singles.

// What a gem does with the runners, in this order: the run from third, the
// runner from second to third, the runner from first to second, the batter
// forcing the runner from first, the double play on the runner from first.
enum GemMove : unsigned {
  // The values are single bits, so a row combines them with |: a run, second to third and a force
  // make 1 + 2 + 8 = 11.
  kNoMove = 0,
  kRun = 1,  // the runner from third scores (no run batted in)
  kSecondToThird = 2,
  kFirstToSecond = 4,
  kForce = 8,        // the batter takes first, the runner from first is out at second
  kDoublePlay = 16,  // the runner from first is out at second, then the batter
  kRunIfNoOut = 32,  // the run scores only when the play began with no out
};

// One outcome of a gem: what is said, what goes on the score sheet and who moves. Rows for two
// outs or empty bases leave the moves at none.
struct GemRow {
  Lines lines;
  const char* code;
  unsigned moves = kNoMove;
  // A fielder whose name is loaded in quick play too, where no line is
  // written to load it.
  int16_t loadedUntold = 0;
};

struct Gem {
  // The position that makes the play, and the first fielder loaded for its lines.
  int16_t infielder;
  GemRow twoOutsLiner;   // two outs, decision die 0-7
  GemRow twoOutsGround;  // two outs, decision die 8-9
  GemRow emptyLiner;     // bases empty, roll 41-66
  GemRow emptyGround;
  // Indexed directly by base state, so entry 0 is an empty row that holds the place. From the
  // moves, 4 is first and third, 5 is first and second, 6 is second and third, and 7 is full.
  std::array<GemRow, 8> byBases;  // base states 1..7
  // Matters for the third out alone: PlayGem reads it in its two-out branch.
  bool announceOutInQuickPlay;
  // Where the ball goes when the infielder does not get to it.
  int16_t outfielder;
  void (*single)(Game&, bool);
};

void ScoreRunnerFromThird(Game& g) {
  GameState& s = g.state;
  // The name is copied first, because the base is cleared before the run is scored.
  const std::string runner = s.RunnerNameThird;
  s.RunnerName = BatterAtPlate(g);
  ClearBase(s, kThirdBase);
  ScoreRun(g, runner, false, 0);
}

void MakeGemMoves(Game& g, unsigned moves, int16_t outsBefore) {
  GameState& s = g.state;
  if (moves & kDoublePlay) {
    // The runner forced at second: his out is counted here, the batter's by
    // RecordOut, and both are the pitcher's.
    ClearBase(s, kFirstBase);
    // With no out this makes one and RecordOut makes two. With one out this makes two, and
    // RecordOut then brings the third.
    s.Outs += 1;
    AddPitcherOut(g);
    Fielding(s, sides::PitcherEndurance) += kRunnerThrownOutEndurance;
    AddTeamDoublePlay(g);
  }
  // The run comes before the other moves, so third is free for the runner from second, and second
  // is then free for the runner from first.
  if ((moves & kRun) || ((moves & kRunIfNoOut) && outsBefore == 0)) ScoreRunnerFromThird(g);
  // A double play with one out ends the half-inning: the runners stay where
  // they stood and are left on base (with the bases full the runner from
  // second would otherwise take third from the runner standing there).
  const bool endsHalfInning = (moves & kDoublePlay) && outsBefore == 1;
  if ((moves & kSecondToThird) && !endsHalfInning) MoveRunner(s, kSecondBase, kThirdBase);
  if (moves & kFirstToSecond) MoveRunner(s, kFirstBase, kSecondBase);
  // The batter takes the place of the forced runner on first; the one out of this play is left to
  // RecordOut.
  if (moves & kForce) PutBatterOn(g, kFirstBase);
}

void PlayGem(Game& g, const Gem& gem) {
  GameState& s = g.state;
  s.ErrorCheckFlag = 0;
  // The single was already counted as a hit, so the gem takes it back before anything is told or
  // recorded.
  Batting(s, sides::Hits) -= 1;
  s.FielderPosition[0] = gem.infielder;
  s.GroundBallPlay = 1;
  LoadFielderName(g);
  Fielding(s, sides::PitcherEndurance) -= kCatchEndurance;
  // BaseState picks the row further down, so it has to match the bases as they stand now.
  UpdateBaseState(g);
  if (!s.AnnouncerTextOn) ShowRangePlayDescriptionChart(g);

  const PlayNames names = NamesBeforePlay(g);
  const int16_t outsBefore = s.Outs;
  // The gem is the third out, so no runner is moved and the base state is not consulted; the
  // decision die chooses between liner and grounder.
  if (outsBefore == 2) {
    const GemRow& row = s.DecisionDieValue <= 7 ? gem.twoOutsLiner : gem.twoOutsGround;
    SayLines(g, row.lines, names, outsBefore);
    RecordScoreSheetCode(g, row.code, 0);
    if (IsShown(g) || gem.announceOutInQuickPlay) AnnounceOut(g);
    RecordOut(g);
    return;
  }
  // The roll matters with the bases empty: 45 picks the liner row and 23 the ground row. With
  // runners on, the base state alone decides.
  const bool liner = s.DiceRoll >= 41 && s.DiceRoll <= 66;
  const bool onBase = s.BaseState >= 1 && s.BaseState <= 7;
  const GemRow& row = onBase ? gem.byBases[s.BaseState] : liner ? gem.emptyLiner : gem.emptyGround;
  SayLines(g, row.lines, names, outsBefore);
  if (!IsShown(g) && row.loadedUntold != 0) LoadFielderAt(g, row.loadedUntold);
  MakeGemMoves(g, row.moves, outsBefore);
  // Written before RecordOut, which may close the half-inning to which the entry belongs.
  RecordScoreSheetCode(g, row.code, 0);
  RecordOut(g);
}

// Line groups of the gems.
const Lines kFirstGround = {{"GROUND SHOT RIGHT SIDE!"}, {"DIVING GRAB BY {F}!"}, {"HE FLIPS TO THE PITCHER!"}};
// Line groups must stay above the gems that use them. These constants are built from top to bottom
// when the program starts, and Join copies its parts at that moment.
const Lines kFirstG = Join(kFirstGround, {{"THEY GET HIM! HOLY COW!"}});
const Lines kFirstLiner = {{"LINE DRIVE!"}, {"LEAPING GRAB BY {F}!"}, {"OH MY!"}};

const Lines kSecondH = {
    {"HARD GROUND BALL"}, {"{F} DIVES ON THE GRASS"}, {"THROWS FROM HIS KNEES!"}, {"BANG BANG PLAY, HE'S OUTTTT!"}};
const Lines kSecondF = {{"HIGH HOPPER TARGETED FOR CENTER"},
                        {"{F} RANGES DEEP BEHIND THE BAG!"},
                        {"HE SHOVELS TO {SS}"},
                        {"THEY GET THE FORCE!"}};
const Lines kSecondRobbery = {{"SIZZLING LINE DRIVE!"}, {"DIVING GRAB BY {F}"}, {"THAT WAS HIGHWAY ROBBERY!"}};

const Lines kSecondT3 = {{"THIS ONE'S SCORCHED"}, {"DIVING STOP!"}, {"{F} THROWS TO FIRST"}};
const Lines kSecondT = Join(kSecondT3, {{"GOT HIM! TEXT-BOOK PLAY!"}});
// The shorter ending serves the rows with runners on second and third, where a scoring line still
// follows.
const Lines kSecondTShort = Join(kSecondT3, {{"GOT HIM!"}});
const Lines kSecondD = {{"LINE SHOT ONE HOPS {F}"}, {"HE SHAGS IT"}, {"IT'S AN EASY DP!"}};

const Lines kThirdB = {{"BULLET BETWEEN THIRD AND SHORT"},
                       {"DIVING STOP BY {F}!"},
                       {"HE GET'S TO HIS FEET AND GUNS HIM DOWN!"},
                       {"OUTSTANDING!"}};
const Lines kThirdR = {
    {"RIPPED INTO THE HOLE"}, {"{F} RANGES FAR TO HIS LEFT"}, {"TO SECOND FOR ONE"}, {"THE THROW TO FIRST - TWO!"}};
const Lines kThirdLiner = {{"THIS ONE IS SMASHED"}, {"LEAPING GRAB BY {F}!"}, {"WOW! HE ROBS {B} OF A HIT"}};

const Lines kShortS = {{"SLAPPED INTO THE HOLE!"},
                       {"DIVING STOP BY {F}!"},
                       {"HE GET'S TO HIS FEET AND GUNS HIM DOWN!"},
                       {"THAT WAS SWEEEET!"}};
const Lines kShortL = {{"LINE SHOT!"}, {"{F} LEAPS!"}, {"HE SNAGGED THAT ROPE!"}, {"{B} IS ROBBED!"}};
const Lines kShortC = {
    {"HIGH CHOPPER OVER {3B}"}, {"{SS} GETS TO IT!"}, {"JUMPS, TWIRLS, THROWS TO SECOND"}, {"HE GETS HIM!"}};

// Builds the same stop behind different opening words; the openings below differ just in a blank
// and in the number of exclamation marks.
Lines ShortK(const char* first) {
  return {{first},
          {"DIVING STOP BY {F}!"},
          {"HE GET'S TO HIS FEET AND GUNS HIM DOWN!"},
          {"YOU CAN HANG A STAR ON THAT ONE!"}};
}
const Lines kShortM = {{"SMASHED OVER THE MOUND"}, {"BACK-HANDED DIVING GRAB!"}, {"{F} FLIPS TO SECOND"}};
const Lines kShortU = {{"LINE DRIVE UP THE MIDDLE"}, {"CAUGHT!"}, {"{F} MAKES A DIVING GRAB!"}};
constexpr const char* kShortKNoBlank = "HARD HIT GROUNDER INTO CENTER- NO!";
constexpr const char* kShortKBlank = "HARD HIT GROUNDER INTO CENTER - NO!";
constexpr const char* kShortKTwice = "HARD HIT GROUNDER INTO CENTER - NO!!";

// The token is filled from the names taken before the play, so the line works although it is told
// ahead of the run itself.
const Line kScores = {"BUT {3} SCORES"};

// The out is made at first in the ground rows, so the runners on base move up. With the bases full
// the run scores, second goes to third and first goes to second, which leaves first empty.
const Gem kGemFirstRight = {
    kFirstBaseman,
    {Join(kFirstLiner, {{"THEY GET HIM!"}}), "LO 3"},
    {{{"GROUND SHOT RIGHT SIDE!"}, {"DIVING GRAB BY {F}!"}, {"HE FILPS TO THE PITCHER!"}, {"THEY GET HIM! HOLY COW!"}},
     "GO 3-1"},
    {kFirstLiner, "LO 3"},
    {kFirstG, "GO 3-1"},
    {{
        GemRow{},
        {Join(kFirstGround, {{"{1} GOES TO SECOND"}}), "GO 3-1", kFirstToSecond},
        {Join(kFirstG, {{"{2} GOES TO THIRD ON THE PLAY!"}}), "GO 3-1", kSecondToThird},
        {Join(kFirstG, {kScores}), "GO 3-1", kRun},
        {Join(kFirstGround, {{"BUT {3} SCORES ON THE PLAY!"}}), "GO 3-1", kRun | kFirstToSecond},
        {Join(kFirstG, {{"BOTH RUNNERS MOVE UP"}}), "GO 3-1", kSecondToThird | kFirstToSecond},
        {Join(kFirstG, {kScores}), "GO 3-1", kRun | kSecondToThird},
        {Join(kFirstG, {kScores}), "GO 3-1", kRun | kSecondToThird | kFirstToSecond},
    }},
    false,
    kRightFielder,
    ResolveSingleToRight,
};

// With a runner on first the play becomes a force at second. With the bases full one run scores,
// the runner from second takes third and the batter stands on first, for a single out.
const Gem kGemSecondCenter = {
    kSecondBaseman,
    {kSecondRobbery, "LO 4"},
    {kSecondH, "GO 4-3"},
    {kSecondRobbery, "LO 4"},
    {kSecondH, "GO 4-3"},
    {{
        GemRow{},
        {kSecondF, "FO 4-6", kForce},
        {Join(kSecondH, {{"{2} GOES TO THIRD"}}), "GO 4-3", kSecondToThird},
        {Join(kSecondH, {kScores}), "GO 4-3", kRun},
        {Join(kSecondF, {kScores}), "FO 4-6", kRun | kForce},
        {Join(kSecondF, {{"{2} MOVES OVER TO THIRD"}}), "FO 4-6", kSecondToThird | kForce},
        {Join(kSecondH, {kScores}), "GO 4-3", kRun | kSecondToThird},
        {Join(kSecondF, {kScores}), "FO 4-6", kRun | kSecondToThird | kForce},
    }},
    true,
    kCenterFielder,
    ResolveSingleToCenter,
};

// Base states 1 and 5 are double plays. In state 5 with no out the runner from second reaches
// third with two out; with one out he stays, since the inning is over. With a runner on third as
// well as first, the play goes to first base instead.
const Gem kGemSecondRight = {
    kSecondBaseman,
    {kSecondT, "GO 4-3"},
    {kSecondT, "GO 4-3"},
    {{{"SIZZLING LINE DRIVE!"}, {"LEAPING GRAB BY {F}"}, {"LET'S SEE THAT AGAIN!"}}, "LO 4"},
    {kSecondT, "GO 4-3"},
    {{
        GemRow{},
        {Join(kSecondD, {{"THAT'S ONE FOR THE BOOKS"}}), "DP 463", kDoublePlay},
        {Join(kSecondT, {{"{2} GOES TO THIRD"}}), "GO 4-3", kSecondToThird},
        {Join(kSecondT, {kScores}), "GO 4-3", kRun},
        {Join(kSecondT, {kScores}), "GO 4-3", kRun | kFirstToSecond},
        {Join(kSecondD,
              {{"{2} MOVES OVER TO THIRD", When::NoOut}, {"SLAMS THE DOOR SHUT ON THAT INNING", When::OneOut}}),
         "DP 463", kDoublePlay | kSecondToThird},
        {Join(kSecondTShort, {kScores}), "GO 4-3", kRun | kSecondToThird},
        {Join(kSecondTShort, {kScores}), "GO 4-3", kRun | kSecondToThird | kFirstToSecond},
    }},
    false,
    kRightFielder,
    ResolveSingleToRight,
};

// A runner alone on second holds, so that row moves nobody. In state 4 the double play lets the
// run from third count with no out before the play, but not with one out, when the batter is the
// third out.
const Gem kGemThirdLeft = {
    kThirdBaseman,
    {kThirdLiner, "LO 5"},
    {kThirdB, "GO 5-3"},
    {kThirdLiner, "LO 5"},
    {kThirdB, "GO 5-3"},
    {{
        GemRow{},
        {kThirdR, "DP 543", kDoublePlay},
        {Join(kThirdB, {{"{2} HOLDS AT SECOND"}}), "GO 5-3", kNoMove},
        {Join(kThirdB, {kScores}), "GO 5-3", kRun},
        {Join(kThirdR, {{"{3} SCORES", When::NoOut}}), "DP 543", kDoublePlay | kRunIfNoOut},
        {Join(kThirdR, {{"{2} MOVES OVER TO THIRD", When::NoOut}}), "DP 543", kDoublePlay | kSecondToThird},
        {Join(kThirdB, {kScores}), "GO 5-3", kRun},
        {Join(kThirdR, {{"{2} MOVES OVER TO THIRD", When::OneOut}, {"{3} SCORES", When::NoOut}}), "DP 543",
         kDoublePlay | kRunIfNoOut | kSecondToThird},
    }},
    false,
    kLeftFielder,
    ResolveSingleToLeft,
};

// State 3 is a caught liner on which the runner holds third. Elsewhere a runner on first means a
// force at second, and without one the throw goes to first.
const Gem kGemShortLeft = {
    kShortstop,
    {{{"LINE SHOT!"}, {"{F} LEAPS!"}, {"HE SNAGS THAT ROPE!"}, {"{B} IS ROBBED!"}}, "LO 6"},
    {kShortS, "GO 6-3"},
    {kShortL, "LO 6"},
    {kShortS, "GO 6-3"},
    {{
        GemRow{},
        {kShortC, "FO 6-4", kForce},
        {Join(kShortS, {{"{2} GOES TO THIRD"}}), "GO 6-3", kSecondToThird},
        {kShortL, "LO 6", kNoMove},
        {Join(kShortC, {kScores}), "FO 6-4", kRun | kForce},
        {Join(kShortC, {{"{2} MOVES OVER TO THIRD"}}), "FO 6-4", kSecondToThird | kForce},
        {Join(kShortS, {kScores}), "GO 6-3", kRun | kSecondToThird},
        {Join(kShortC, {kScores}), "FO 6-4", kRun | kSecondToThird | kForce, kThirdBaseman},
    }},
    false,
    kLeftFielder,
    ResolveSingleToLeft,
};

// Without a runner on first the out is made at first base by the ShortK play. With one it is a
// force at second, and the batter takes first.
const Gem kGemShortCenter = {
    kShortstop,
    {kShortU, "LO 6"},
    {ShortK(kShortKNoBlank), "GO 6-3"},
    {kShortU, "LO 6"},
    {ShortK(kShortKTwice), "GO 6-3"},
    {{
        GemRow{},
        {Join(kShortM, {{"THEY GET THE FORCE!"}}), "FO 6-4", kForce},
        {Join(ShortK(kShortKNoBlank), {{"{2} GOES TO THIRD"}}), "GO 6-3", kSecondToThird},
        {Join(ShortK(kShortKBlank), {kScores}), "GO 6-3", kRun},
        {Join(kShortM, {kScores}), "FO 6-4", kRun | kForce},
        {Join(kShortM, {{"OH MY!  HE SAVES A RUN!"}, {"{2} MOVES OVER TO THIRD"}}), "FO 6-4", kSecondToThird | kForce},
        {Join(ShortK(kShortKBlank), {kScores}), "GO 6-3", kRun | kSecondToThird},
        {Join(kShortM, {{"OH MY! HE SAVES A RUN!"}, kScores}), "FO 6-4", kRun | kSecondToThird | kForce},
    }},
    true,
    kCenterFielder,
    ResolveSingleToCenter,
};

// The infield check of a ground-ball single: the gem when the infielder
// gets to it, else the single to the outfielder behind him.
void CheckInfielderOnSingle(Game& g, const Gem& gem) {
  // The verdict also leaves the decision die from which PlayGem picks a row with two outs.
  switch (DecideRangeCheck(g, gem.infielder, kSinglesColumn, kCreditTakesHit)) {
    case RangeOutcome::Out:
      ++g.RangePlaysMade;
      PlayGem(g, gem);
      break;
    case RangeOutcome::Hit:
      // The outfielder has to be in place before the single is resolved, because the check itself
      // was about the infielder.
      g.state.FielderPosition[0] = gem.outfielder;
      gem.single(g, false);
      break;
    case RangeOutcome::StarredPark:
      // This outcome needs no further step here: no gem is played and no single is resolved.
      break;
  }
}

// The infielder a ground-ball single meets, by the batter's side and power
// (0-1, 2-3, 4 and more).
struct SingleRoute {
  // Used when the ball is not a ground hit, or when side or power gives no infielder.
  void (*outfielderCheck)(Game&);
  std::array<const Gem*, 3> batsRight;
  std::array<const Gem*, 3> batsLeft;
};
// Entries run from low to high power. A right-handed batter with power 3 lands in band 1 and meets
// the shortstop; a left-handed one with power 0 lands in band 0 and meets the third baseman.
const SingleRoute kRouteLeft = {CheckLeftFielderOnSingle,
                                {&kGemShortLeft, &kGemShortLeft, &kGemThirdLeft},
                                {&kGemThirdLeft, &kGemShortLeft, &kGemShortLeft}};
const SingleRoute kRouteCenter = {CheckCenterFielderOnSingle,
                                  {&kGemSecondCenter, &kGemShortCenter, &kGemShortCenter},
                                  {&kGemShortCenter, &kGemSecondCenter, &kGemSecondCenter}};
const SingleRoute kRouteRight = {CheckRightFielderOnSingle,
                                 {&kGemFirstRight, &kGemSecondRight, &kGemSecondRight},
                                 {&kGemSecondRight, &kGemSecondRight, &kGemFirstRight}};

void RouteRangeCheckSingle(Game& g, const SingleRoute& route) {
  // Read first, because the ground-hit flag tested below belongs to the card result.
  ReadCardResult(g);
  const GameState& s = g.state;
  const int16_t power = g.HitterCardBuffer.Power;
  const int16_t side = s.BatterSideCode;
  // A side code other than R or L, or a negative power, would have no entry in the tables, so it
  // goes to the outfielder's check.
  if (g.play.GroundHitFlag == 1 && (side == 'R' || side == 'L') && power >= 0) {
    // Powers 0 and 1 give 0, powers 2 and 3 give 1, and 4 or more gives 2, which keeps the index
    // inside the three entries.
    const size_t band = power <= 1 ? 0 : power <= 3 ? 1 : 2;
    CheckInfielderOnSingle(g, *(side == 'R' ? route.batsRight : route.batsLeft)[band]);
    return;
  }
  route.outfielderCheck(g);
}

// ---- Grounders that may get through.
enum class Grounder { Hard, Routine, Slow };

struct NarrationBand {
  // Both ends belong to the band.
  int16_t fromRoll, toRoll;
  Lines lines;
};

struct GrounderCheck {
  int16_t infielder;
  Grounder kind;
  // The ordinary grounder, played when the infielder handles the ball.
  void (*out)(Game&);
  bool cornerInfielder;  // the corners drawn in let a hard grounder through
  // Hard and routine grounders: the single behind him.
  int16_t outfielder;
  // Slow grounders hold no routine here; their branch ends in ResolveInfieldSingle before this
  // pointer would be called.
  void (*single)(Game&, bool);
  const char* code;
  // When false, the first narration band is told whatever DiceRoll holds, so such a check needs a
  // single band.
  bool rollsDice;
  std::vector<NarrationBand> narration;
};

// Chart 22 (HitsOnOutRangeCheck): the top of each family's row.
int ChartRowTop(Grounder kind) {
  switch (kind) {
    case Grounder::Hard:
      return 206;
    case Grounder::Routine:
      return 242;
    case Grounder::Slow:
      return 278;
  }
  // The switch covers each kind; this return serves a value outside the enumeration.
  return 0;
}

void ShowGrounderThroughChart(Game& g, Grounder kind) {
  if (!IsShown(g)) return;
  // The chart is left open by this call, so the row can be marked before the wait closes it.
  ShowHitsOnOutRangeChart(g);
  g.screen.InvertChartRectangle(14, ChartRowTop(kind), 62, 19);
  g.screen.ProcessEvents();
  WaitForEnterAndCloseChart(g);
}

void RollNarrationDice(Game& g) {
  RollWhiteAndBlackDice(g);
  // White gives the tens and black the ones, so white 3 and black 5 make 35. This replaces the
  // roll that was in DiceRoll before.
  g.state.DiceRoll = static_cast<int16_t>(g.state.WhiteDieValue * 10 + g.state.BlackDieValue);
}

void SayGrounderThrough(Game& g, const GrounderCheck& check) {
  if (!IsShown(g)) return;
  const PlayNames names = NamesBeforePlay(g);
  // The first matching band is told and ends the search; a roll outside the bands would leave the
  // play without lines.
  for (const NarrationBand& band : check.narration)
    if (!check.rollsDice || (g.state.DiceRoll >= band.fromRoll && g.state.DiceRoll <= band.toRoll)) {
      SayLines(g, band.lines, names, g.state.Outs);
      return;
    }
}

void CheckInfielderOnGrounder(Game& g, const GrounderCheck& check) {
  GameState& s = g.state;
  // InfieldIn counts for each of the four positions, CornersIn just for first and third. With the
  // corners in, a hard grounder to third is checked with no play allowed, while one to short is
  // checked as usual.
  const bool drawnIn = s.InfieldIn == 1 || (check.cornerInfielder && s.CornersIn);
  const bool noPlay = check.kind == Grounder::Hard && drawnIn;
  switch (DecideRangeCheck(g, check.infielder, kSinglesColumn, kCreditAddsHit, noPlay)) {
    // The card's out stands, so no hit is added and the ordinary grounder routine takes over.
    case RangeOutcome::Out:
      check.out(g);
      return;
    case RangeOutcome::StarredPark:
      return;
    case RangeOutcome::Hit:
      break;
  }
  // Counted when range changes the card's result: here that is a hit, and in the checks on singles
  // it is an out.
  ++g.RangePlaysMade;
  ShowGrounderThroughChart(g, check.kind);
  Batting(s, sides::Hits) += 1;
  // A slow grounder stays in the infield, so it needs no outfielder and no single code from the
  // table.
  if (check.kind == Grounder::Slow) {
    s.CurrentBatterName = BatterAtPlate(g);
    RollNarrationDice(g);
    SayGrounderThrough(g, check);
    // The infielder of the check stays the fielder of the hit.
    ResolveInfieldSingle(g);
    return;
  }
  s.RangeCheckDone = 1;
  if (check.rollsDice) RollNarrationDice(g);
  SayGrounderThrough(g, check);
  RecordScoreSheetCode(g, check.code, 0);
  // The hit was added to the batting total above; this marks it as done for the routines that
  // follow.
  s.HitCredited = 1;
  s.GroundBallPlay = 1;
  // Changed after the narration, which is still about the infielder who missed the ball.
  s.FielderPosition[0] = check.outfielder;
  check.single(g, false);
}

// Shared by the second baseman and the shortstop, since {F} is filled in when the line is spoken.
const Lines kThroughUpTheMiddle = {
    {"GROUND BALL"}, {"{F} RANGES BEHIND THE BAG"}, {"HE CAN'T REACH IT"}, {"BASE HIT CENTER FIELD"}};
const Lines kWaitsForIt = {{"{F} WAITS FOR IT"}, {"HE HAS NO PLAY"}, {"HE SHOULD HAVE TAKEN IT ON THE SHORT HOP"}};

// Two dice of 1 to 6 cannot show 37 to 40, so the two bands cover each possible roll.
const GrounderCheck kHardFirst = {kFirstBaseman,
                                  Grounder::Hard,
                                  ResolveHardGrounderToFirst,
                                  true,
                                  kRightFielder,
                                  ResolveSingleToRight,
                                  "SNG 9",
                                  true,
                                  {{11, 36, {{"HARD GROUNDER"}, {"PAST A DIVING {F}"}, {"BASE HIT RIGHT FIELD"}}},
                                   {41, 66, {{"LINE SMASH"}, {"ONE HOPS AND BY {F}"}, {"BASE HIT"}}}}};
// The dice are not rolled here, so the one band is told and DiceRoll keeps its value.
const GrounderCheck kHardSecond = {
    kSecondBaseman,
    Grounder::Hard,
    ResolveHardGrounderToSecond,
    false,
    kCenterFielder,
    ResolveSingleToCenter,
    "SNG 8",
    false,
    {{11, 66, {{"HARD GROUNDER OVER THE MOUND"}, {"{F} DIVES"}, {"BASE HIT CENTER FIELD"}}}}};
// As a corner infielder he is also drawn in by CornersIn, which lets the ball through to left
// field.
const GrounderCheck kHardThird = {kThirdBaseman,
                                  Grounder::Hard,
                                  ResolveHardGrounderToThird,
                                  true,
                                  kLeftFielder,
                                  ResolveSingleToLeft,
                                  "SNG 7",
                                  true,
                                  {{11, 36, {{"HARD GROUNDER"}, {"SMOKED PAST A DIVING {F}"}, {"BASE HIT LEFT FIELD"}}},
                                   {41, 66, {{"LINE SMASH"}, {"ONE HOPS AND PAST {F}"}, {"BASE HIT"}}}}};
const GrounderCheck kHardShort = {
    kShortstop, Grounder::Hard, ResolveHardGrounderToShort,
    false,      kCenterFielder, ResolveSingleToCenter,
    "SNG 8",    false,          {{11, 66, {{"SLASHED UP THE MIDDLE"}, {"{F} DIVES"}, {"BASE HIT CENTER FIELD"}}}}};

// Drawn-in infielders make no difference to a routine grounder: the forced miss is reserved for
// the hard kind.
const GrounderCheck kRoutineFirst = {
    kFirstBaseman,
    Grounder::Routine,
    ResolveRoutineGrounderToFirst,
    true,
    kRightFielder,
    ResolveSingleToRight,
    "SNG 9",
    false,
    {{11,
      66,
      {{"GROUND BALL, RIGHT SIDE"}, {"{F} RANGES TO HIS RIGHT"}, {"BUT IT GOES THROUGH"}, {"THAT BALL HAD EYES"}}}}};
const GrounderCheck kRoutineSecond = {kSecondBaseman,
                                      Grounder::Routine,
                                      ResolveRoutineGrounderToSecond,
                                      false,
                                      kCenterFielder,
                                      ResolveSingleToCenter,
                                      "SNG 8",
                                      false,
                                      {{11, 66, kThroughUpTheMiddle}}};
const GrounderCheck kRoutineThird = {
    kThirdBaseman,
    Grounder::Routine,
    ResolveRoutineGrounderToThird,
    true,
    kLeftFielder,
    ResolveSingleToLeft,
    "SNG 7",
    false,
    {{11,
      66,
      {{"GROUND BALL, LEFT SIDE"}, {"{F} DIVES TO HIS LEFT"}, {"BUT IT GOES THROUGH"}, {"THAT BALL HAD EYES"}}}}};
const GrounderCheck kRoutineShort = {kShortstop,
                                     Grounder::Routine,
                                     ResolveRoutineGrounderToShort,
                                     false,
                                     kCenterFielder,
                                     ResolveSingleToCenter,
                                     "SNG 8",
                                     false,
                                     {{11, 66, kThroughUpTheMiddle}}};

// The position and pointer after the corner flag are placeholders, since the slow branch returns
// before it would use them.
const GrounderCheck kSlowFirst = {
    kFirstBaseman,
    Grounder::Slow,
    ResolveSlowRollerToFirst,
    true,
    0,
    nullptr,
    "",
    true,
    {{11, 56, {{"{B} DRAG BUNTS!"}, {"{F} HAS THE ONLY PLAY"}, {"BUT HE'S SLOW REACTING"}, {"THEY HAVE NO PLAY"}}},
     {61, 66, {{"HIGH CHOPPER!"}, {"{F} HAS IT"}, {"BUT NO ONE IS COVERING FIRST!"}, {"HE SHOULD HAVE STAYED HOME"}}}}};
// The last two bands split the rolls with a white 6: black 1 to 3 gives the late throw, and black
// 4 to 6 gives the bunt.
const GrounderCheck kSlowSecond = {
    kSecondBaseman,
    Grounder::Slow,
    ResolveSlowRollerToSecond,
    false,
    0,
    nullptr,
    "",
    true,
    {{11, 26, Join({{"HIGH CHOPPER"}}, kWaitsForIt)},
     {31,
      46,
      {{"A LITTLE ROLLER TO THE RIGHT OF THE MOUND"},
       {"{F} WILL HAVE TO HURRY"},
       {"SAFE AT FIRST"},
       {"HE ELECTED TO USE THE GLOVE FIRST INSTEAD OF JUST BAREHANDING IT"}}},
     {51,
      63,
      {{"HIGH BOUNCER"},
       {"A TOUGH CHANCE FOR {F}"},
       {"HIS THROW IS OFFLINE AND LATE"},
       {"IT HAD TO BE PLAYED PERFECTLY AND IT WASN'T"}}},
     {64, 66, {{"BUNTED TO THE RIGHT SIDE"}, {"{F} CAN'T BAREHAND IT!"}, {"{B} HAS A BUNT SINGLE"}}}}};
// The bands part in the middle of the white 3 rolls: 34 is still the slow roller and 35 is the
// chopper.
const GrounderCheck kSlowThird = {
    kThirdBaseman,
    Grounder::Slow,
    ResolveSlowRollerToThird,
    true,
    0,
    nullptr,
    "",
    true,
    {{11, 34, {{"SLOW ROLLER THIRD BASE"}, {"{F} DOUBLE CLUTCHES"}, {"THROWS TO FIRST"}, {"NOT IN TIME! BASE HIT"}}},
     {35,
      56,
      {{"HIGH CHOPPER TOWARDS THIRD"},
       {"{F} WILL HAVE TO HURRY"},
       {"HIS THROW IS OFFLINE!"},
       {"THAT IS RULED A BASE HIT"}}},
     {61, 66, {{"BUNT!"}, {"{F} GOT A LATE BREAK"}, {"HE'LL HAVE TO EAT IT!"}, {"INFIELD HIT"}}}}};
// The last band also names the first baseman, whose name is looked up without making him the
// fielder of the play.
const GrounderCheck kSlowShort = {kShortstop,
                                  Grounder::Slow,
                                  ResolveSlowRollerToShort,
                                  false,
                                  0,
                                  nullptr,
                                  "",
                                  true,
                                  {{11, 26, Join({{"HIGH BOUNCER"}}, kWaitsForIt)},
                                   {31,
                                    46,
                                    {{"A LITTLE ROLLER PAST THE MOUND"},
                                     {"{F} WILL HAVE A TOUGH PLAY"},
                                     {"HE IS SAFE AT FIRST"},
                                     {"JUST THAT SLIGHT HESITATION IN THE EXCHANGE COST {F}"}}},
                                   {51,
                                    66,
                                    {{"HIGH BOUNCER OVER THE MOUND"},
                                     {"{F} GETS TO IT"},
                                     {"HIS THROW IS OFF LINE"},
                                     {"{1B} HAS TO COME OFF THE BAG"},
                                     {"OFFICIAL RULING, BASE HIT"}}}}};

// The infielder of an infield single under a range check, by decision die.
int16_t InfieldSingleFielder(int16_t die) {
  // Of the ten die values, 0 goes to first, 1 to 4 to second, 5 to 7 to short, and 8 and 9 to
  // third.
  if (die == 0) return kFirstBaseman;
  if (die <= 4) return kSecondBaseman;
  if (die <= 7) return kShortstop;
  return kThirdBaseman;
}

}  // namespace

void ShowRangePlayDescriptionChart(Game& g) {
  if (!IsShown(g)) return;
  ShowChart(g, kRangePlayDescriptionsChart);
  // Waits and closes the chart itself, unlike ShowHitsOnOutRangeChart, whose caller marks a row
  // and then closes it.
  WaitForEnterAndCloseChart(g);
}

void ShowHitsOnOutRangeChart(Game& g) {
  if (IsQuickPlay(g)) return;
  ShowChart(g, kHitsOnOutRangeChart);
}

void RangeCheckSingleLeft(Game& g) { RouteRangeCheckSingle(g, kRouteLeft); }
void RangeCheckSingleCenter(Game& g) { RouteRangeCheckSingle(g, kRouteCenter); }
void RangeCheckSingleRight(Game& g) { RouteRangeCheckSingle(g, kRouteRight); }

void RangeCheckHardGrounderFirst(Game& g) { CheckInfielderOnGrounder(g, kHardFirst); }
void RangeCheckHardGrounderSecond(Game& g) { CheckInfielderOnGrounder(g, kHardSecond); }
void RangeCheckHardGrounderThird(Game& g) { CheckInfielderOnGrounder(g, kHardThird); }
void RangeCheckHardGrounderShort(Game& g) { CheckInfielderOnGrounder(g, kHardShort); }
void RangeCheckRoutineGrounderFirst(Game& g) { CheckInfielderOnGrounder(g, kRoutineFirst); }
void RangeCheckRoutineGrounderSecond(Game& g) { CheckInfielderOnGrounder(g, kRoutineSecond); }
void RangeCheckRoutineGrounderThird(Game& g) { CheckInfielderOnGrounder(g, kRoutineThird); }
void RangeCheckRoutineGrounderShort(Game& g) { CheckInfielderOnGrounder(g, kRoutineShort); }
void RangeCheckSlowGrounderFirst(Game& g) { CheckInfielderOnGrounder(g, kSlowFirst); }
void RangeCheckSlowGrounderSecond(Game& g) { CheckInfielderOnGrounder(g, kSlowSecond); }
void RangeCheckSlowGrounderThird(Game& g) { CheckInfielderOnGrounder(g, kSlowThird); }
void RangeCheckSlowGrounderShort(Game& g) { CheckInfielderOnGrounder(g, kSlowShort); }

void RangeCheckInfieldSingle(Game& g) {
  // Rolled before the check, because the die chooses the infielder whose range is tested.
  RollDecisionDieForCheck(g);
  const int16_t infielder = InfieldSingleFielder(g.state.DecisionDieValue);
  switch (DecideRangeCheck(g, infielder, kSinglesColumn, kCreditTakesHit)) {
    case RangeOutcome::Hit:
      // The card's infield single stands, so the hit total is left alone.
      ResolveInfieldSingle(g);
      break;
    case RangeOutcome::Out:
      ++g.RangePlaysMade;
      ResolveRangeOutOnInfieldSingle(g);
      break;
    case RangeOutcome::StarredPark:
      break;
  }
}

void ResolveRangeOutOnInfieldSingle(Game& g) {
  GameState& s = g.state;
  // The infield single had counted as a hit; it is taken back because the play now ends as a
  // slow-roller out.
  Batting(s, sides::Hits) -= 1;
  if (!s.AnnouncerTextOn) ShowRangePlayDescriptionChart(g);
  // Ordered by position from first base, so that position 5 gives index 2, the third baseman.
  static constexpr void (*kSlowRollerOut[])(Game&) = {ResolveSlowRollerToFirst, ResolveSlowRollerToSecond,
                                                      ResolveSlowRollerToThird, ResolveSlowRollerToShort};
  const int16_t fielder = s.FielderPosition[0];
  // A position outside 3 to 6 falls back to index 0, the first baseman, which keeps the lookup
  // inside the table.
  kSlowRollerOut[fielder >= kFirstBaseman && fielder <= kShortstop ? fielder - kFirstBaseman : 0](g);
}

}  // namespace tvr
