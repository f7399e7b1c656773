// The outfielders' range checks on singles, triples and the long and normal
// flies, and what the outfield range checks share.

#include "game/baserunning/outfield_range_checks.h"

#include <cctype>
#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/announcer/out_line.h"
#include "game/announcer/range_single_narration.h"
#include "game/baserunning/outfield_singles.h"
#include "game/baserunning/range_checks.h"
#include "game/cards/ballpark_card.h"
#include "game/engine/card_readers.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/runners.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"
#include "game/plays/doubles.h"
#include "game/plays/fly_outs.h"
#include "game/plays/home_runs.h"
#include "game/plays/long_flies.h"
#include "game/plays/triples.h"

namespace tvr {

// ---- Shared

namespace {

// Borrows the shared fielder slot. LoadFielderName takes its position from FielderPosition[0] and
// leaves its answer in FielderName, so both are saved and put back. Without that, a line naming a
// second fielder, such as the shortstop in a bloop to center, would change whose play it is.
std::string NameOfFielder(Game& g, int16_t position) {
  GameState& s = g.state;
  const int16_t fielder = s.FielderPosition[0];
  const std::string name = s.FielderName;
  s.FielderPosition[0] = position;
  LoadFielderName(g);
  std::string found = s.FielderName;
  s.FielderPosition[0] = fielder;
  s.FielderName = name;
  return found;
}

// Replaces %1 to %9 with the name of the fielder at that position and %B with the batter's
// surname. "HERE COMES %8" becomes "HERE COMES " plus the center fielder's name. A % followed by
// anything else, or standing last in the line, is printed as it is. Inserted names are not scanned
// again.
std::string ExpandNames(Game& g, std::string_view line) {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '%' && i + 1 < line.size()) {
      const char c = line[i + 1];
      if (c >= '1' && c <= '9') {
        out += TrimBlanks(NameOfFielder(g, static_cast<int16_t>(c - '0')));
        // Steps over the marker's second character; the loop's own increment then passes it.
        ++i;
        continue;
      }
      if (c == 'B') {
        out += Surname(BatterAtPlate(g));
        ++i;
        continue;
      }
    }
    out += line[i];
  }
  return out;
}

}  // namespace

// Quick play leaves before any name is looked up, so it touches neither the announcer nor the
// fielder slot.
void SayRangePlayLines(Game& g, std::initializer_list<const char*> lines) {
  if (IsQuickPlay(g)) return;
  for (const char* line : lines) Say(g, ExpandNames(g, line));
}

// Both ends of a band count, and the first band holding the die wins. With the center single's
// bands a die of 4 picks 3 to 5. A die outside all bands says nothing.
void SayLinesForDie(Game& g, std::initializer_list<DieLines> bands, int16_t die) {
  for (const DieLines& band : bands)
    if (die >= band.from && die <= band.to) {
      SayRangePlayLines(g, band.lines);
      return;
    }
}

// Turns a hit into a fly out. The hit must already stand in the batting side's total, because one
// is taken off here. A ball that was never credited as a hit must not come this way, which is why
// the fly checks below use their own catch routines.
void CatchCountedHit(Game& g, int16_t fielder, std::initializer_list<DieLines> lines, const TagUps& tagUps) {
  GameState& s = g.state;
  s.ErrorCheckFlag = 0;
  Fielding(s, sides::PitcherEndurance) -= kRangeCatchEndurance;
  s.FielderPosition[0] = fielder;
  LoadFielderName(g);
  if (!IsQuickPlay(g)) {
    if (s.AnnouncerTextOn)
      SayLinesForDie(g, lines, s.DecisionDieValue);
    else
      ShowRangePlayDescriptionChart(g);
  }
  Batting(s, sides::Hits) -= 1;
  const std::string flyOut = "FLY " + std::to_string(fielder);
  // On the third out the code has to be written now, since the return after RecordOut skips the
  // later place that writes it.
  if (s.Outs == 2) {
    AnnounceOut(g);
    RecordScoreSheetCode(g, flyOut, 0);
  }
  RecordOut(g);
  // Outs standing at 0 straight after an out means that out ended the half-inning, so nobody tags
  // up.
  if (s.Outs == 0) return;

  UpdateBaseState(g);
  s.FielderPosition[0] = fielder;
  // Kept before the runner on third scores, so the tag-up table is read for the bases as they
  // stood at the catch.
  const int16_t bases = s.BaseState;
  // The runner on third scores on this catch whatever the table says; tagUps governs only the
  // runners on second and first. That is why the table can hold 0 for a lone runner on third.
  if (s.RunnerOnThird == 1) {
    s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.RunnerNameThird).size());
    ScoreSacrificeFlyFromThird(g, Surname(s.RunnerNameThird) + " SCORES");
  } else {
    RecordScoreSheetCode(g, flyOut, 0);
  }
  // A base state outside 0 to 7 moves nobody instead of reading past the table.
  const uint8_t moves = bases >= 0 && bases <= 7 ? tagUps[bases] : 0;
  // Second goes before first, so that second base is empty when the runner from first arrives.
  if ((moves & kSecondTags) && s.RunnerOnSecond == 1) MoveRunner(s, kSecondBase, kThirdBase);
  if ((moves & kFirstTags) && s.RunnerOnFirst == 1) MoveRunner(s, kFirstBase, kSecondBase);
  UpdateBaseState(g);
}

void CountRangePlay(Game& g) { ++g.RangePlaysMade; }

// Returns the character just after the last closing parenthesis: a cell ending in ")O" gives 'O'.
// With no parenthesis, or nothing after it, the result is '\0', which callers must expect.
char DieSplitSecondLetter(std::string_view cell) {
  const size_t close = cell.rfind(')');
  return close == std::string_view::npos || close + 1 >= cell.size() ? '\0' : cell[close + 1];
}

// ---- Singles to the outfield (the card's single under a range check)

namespace {

// What differs between the three fields on a single; the routines below are shared and take one of
// these records.
struct SingleField {
  int16_t fielder;
  int lonerOnFirstTo;  // the runner on first, without one on second
  std::initializer_list<DieLines> catchLines;
};

// The bands together cover 0 to 9 without a gap, so every die in that range has a call.
const SingleField kSingleCenter = {
    8,
    kSecondBase,
    {{0, 2, {"STROKED INTO CENTER", "HERE COMES %8", "HE DIVES!", "AND HE'S GOT IT!  WHAT A PLAY!"}},
     {3, 5, {"LINE DRIVE TO CENTER", "%8 GOT A GREAT JUMP!", "HE RACES IN", "AND HE'LL GET THERE"}},
     {6, 7, {"SMASHED INTO CENTER", "%8 HAS HIM PLAYED PERFECTLY", "HE'S GOT IT"}},
     // The card has no lines for a 9 here; the 8's lines tell it.
     {8, 9, {"BLOOPED INTO CENTER", "%8 COMING ON", "%6 IS GOING OUT", "%8 GET'S THERE!"}}}};
const SingleField kSingleLeft = {
    7,
    kSecondBase,
    {{0, 2, {"SMOKED INTO LEFT", "HERE COMES %7", "%7 DIVES!", "AND HE'S GOT IT!  WHAT A PLAY!"}},
     {3, 5, {"LINE DRIVE TO LEFT", "%7 RACES IN", "AND HE'LL GET THERE"}},
     {6, 7, {"SMASHED INTO LEFT", "%7 HAS HIM PLAYED PERFECTLY", "HE'S GOT IT"}},
     {8, 9, {"BLOOPED INTO LEFT", "%7 COMING ON", "%6 IS GOING OUT", "%7 GET'S THERE!"}}}};
// Right field is the one that sends a lone runner on first to third instead of second.
const SingleField kSingleRight = {
    9,
    kThirdBase,
    {{0, 2, {"STROKED INTO RIGHT", "HERE COMES %9", "HE DIVES!", "AND HE'S GOT IT!  WHAT A PLAY!"}},
     {3, 5, {"LINE DRIVE TO RIGHT", "%9 GOT A GREAT JUMP!", "HE RACES IN", "AND HE'LL GET THERE"}},
     {6, 7, {"SMASHED INTO RIGHT", "%9 HAS HIM PLAYED PERFECTLY", "HE'S GOT IT"}},
     {8, 9, {"TEXAS LEAGUER INTO RIGHT", "%9 COMING ON", "%4 IS GOING OUT", "%9 GET'S THERE!"}}}};

// The runners on a single that fell in, by fixed rules: true when a run
// ended the game.
bool AdvanceRunnersOnRangeSingle(Game& g, const SingleField& field) {
  GameState& s = g.state;
  // Outs and names are taken before anyone moves. The lines below are mostly said after the runner
  // has left his base, when his name slot may no longer hold him.
  const bool twoOuts = s.Outs == 2;
  const std::string third = Surname(s.RunnerNameThird);
  const std::string second = Surname(s.RunnerNameSecond);
  // The cases show the coding: 1 first, 2 second, 3 third, 4 first and third, 5 first and second,
  // 6 second and third, 7 loaded. With 0 there is nobody to move.
  switch (s.BaseState) {
    case 1:
      MoveRunner(s, kFirstBase, field.lonerOnFirstTo);
      break;
    case 2:
      if (twoOuts) {
        ScoreRunnerFrom(g, kSecondBase, false);
        Say(g, second + " SCORES");
      } else {
        MoveRunner(s, kSecondBase, kThirdBase);
        Say(g, second + " WAITED FOR IT TO DROP AND MOVED OVER TO THIRD");
      }
      break;
    case 3:
      ScoreRunnerFrom(g, kThirdBase, false);
      Say(g, third + " SCORES");
      break;
    case 4:
      // Third must be cleared first, because on a single to right the runner from first goes all
      // the way there.
      ScoreRunnerFrom(g, kThirdBase, false);
      Say(g, third + " SCORES");
      MoveRunner(s, kFirstBase, field.lonerOnFirstTo);
      break;
    case 5:
      if (twoOuts) {
        // With two outs the runners take two bases: second scores and first reaches third. With
        // fewer outs, below, each takes one.
        ScoreRunnerFrom(g, kSecondBase, false);
        Say(g, second + " SCORES");
        MoveRunner(s, kFirstBase, kThirdBase);
      } else {
        // The lead runner moves first, so no runner is put on a base that is still occupied.
        MoveRunner(s, kSecondBase, kThirdBase);
        MoveRunner(s, kFirstBase, kSecondBase);
        Say(g, "BASES ARE JUICED");
      }
      break;
    case 6:
    case 7:
      if (twoOuts) {
        // These two calls are the ones whose answer is used. A true from either stops the play at
        // once: the remaining runners stay where they are, the scoring line is not said, and the
        // caller places the batter differently.
        if (ScoreRunnerFrom(g, kThirdBase, true)) return true;
        if (ScoreRunnerFrom(g, kSecondBase, true)) return true;
        Say(g, third + " AND " + second + " SCORE");
        // State 6 shares this branch with 7, so the runner on first has to be tested for.
        if (s.RunnerOnFirst == 1) MoveRunner(s, kFirstBase, kThirdBase);
      } else {
        ScoreRunnerFrom(g, kThirdBase, false);
        MoveRunner(s, kSecondBase, kThirdBase);
        if (s.RunnerOnFirst == 1) MoveRunner(s, kFirstBase, kSecondBase);
        Say(g, third + " SCORES");
      }
      break;
    default:
      break;
  }
  return false;
}

// The single's call by the new roll: a liner on a white die of 1 to 5, a
// bloop on a 6. It writes the single's code and leaves the outfielder as the
// play's fielder.
void NarrateSingleThatFellIn(Game& g, int16_t fielder) {
  struct Calls {
    void (*liner)(Game&);
    void (*bloop)(Game&);
  };
  static constexpr Calls kByField[] = {{NarrateRangeLinerToLeft, NarrateRangeBloopToLeft},
                                       {NarrateRangeLinerToCenter, NarrateRangeBloopToCenter},
                                       {NarrateRangeLinerToRight, NarrateRangeBloopToRight}};
  // The fielder must be 7, 8 or 9, giving index 0, 1 or 2; nothing here checks another value.
  const Calls& calls = kByField[fielder - 7];
  (g.state.DiceRoll >= 61 ? calls.bloop : calls.liner)(g);
}

// The order matters: roll, call, statistics, error check, runners, batter. The error check can
// take over the play, so no runner is moved before it.
void SingleFallsIn(Game& g, const SingleField& field) {
  GameState& s = g.state;
  Fielding(s, sides::PitcherEndurance) -= 1.0f;
  RollWhiteAndBlackDice(g);
  // White gives the tens and black the units: white 4 and black 2 make 42, a liner, while white 6
  // and black 2 make 62, a bloop.
  s.DiceRoll = static_cast<int16_t>(s.WhiteDieValue * 10 + s.BlackDieValue);
  NarrateSingleThatFellIn(g, field.fielder);
  s.FielderPosition[0] = field.fielder;
  LoadFielderName(g);
  AddBatterSingle(g);
  AddPitcherSingleAllowed(g);
  if (s.ErrorCheckFlag == 1) CheckErrorOnHit(g);
  // The flag is read again because the check may have changed it. If it is 1 or 2 now, neither the
  // runners nor the batter are placed here.
  if (s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2) return;

  // The runner rules switch on BaseState, so it must match the bases at this moment.
  UpdateBaseState(g);
  if (AdvanceRunnersOnRangeSingle(g, field)) {
    // A runner left standing on first moves up ahead of the batter.
    PlaceBatterAfterWinningRun(g, kFirstBase);
  } else {
    // The batter comes last; the runner on first has been moved off by then.
    PutBatterOn(g, kFirstBase);
  }
  UpdateBaseState(g);
}

void CheckOutfielderOnSingle(Game& g, const SingleField& field) {
  switch (DecideRangeCheck(g, field.fielder, 1, 2)) {
    case RangeOutcome::Hit:
      SingleFallsIn(g, field);
      return;
    case RangeOutcome::Out:
      CountRangePlay(g);
      // The empty table holds the runners on first and second. A runner on third still scores if
      // the catch is not the third out.
      CatchCountedHit(g, field.fielder, field.catchLines, TagUps{});
      return;
    // Nothing more is done here for this outcome: no hit, out or runner is handled.
    case RangeOutcome::StarredPark:
      return;
  }
}

}  // namespace

void CheckLeftFielderOnSingle(Game& g) { CheckOutfielderOnSingle(g, kSingleLeft); }
void CheckCenterFielderOnSingle(Game& g) { CheckOutfielderOnSingle(g, kSingleCenter); }
void CheckRightFielderOnSingle(Game& g) { CheckOutfielderOnSingle(g, kSingleRight); }

// ---- Triples

namespace {

// Every runner moves up one base on a triple caught at the wall.
constexpr TagUps kEveryRunnerUp = {
    0, kFirstTags, kSecondTags, 0, kFirstTags, kSecondTags | kFirstTags, kSecondTags, kSecondTags | kFirstTags};

// Unlike the singles there are no runner rules here; when the ball falls in, the field's triple
// routine takes the whole play.
struct TripleField {
  int16_t fielder;
  void (*triple)(Game&);
  std::initializer_list<DieLines> catchLines;
};

const TripleField kTripleCenter = {
    8,
    ResolveTripleToCenter,
    {{0,
      7,
      {"WELL HIT INTO DEEP CENTER!", "%8 GOT A LATE START", "HE CRASHES INTO THE WALL!", "YES!  HE HUNG ON TO IT!",
       "HE FLAT OUT-RAN THAT ONE!"}},
     {8, 9, {"THIS ONE'S SMOKED", "%8 RACES TOWARD THE CENTER FIELD WALL", "HE GETS THERE!"}}}};
const TripleField kTripleLeft = {7,
                                 ResolveTripleToLeft,
                                 {{0, 7, {"DRIVEN INTO LEFT!", "%7 RUNS TO THE CORNER", "HE TRACKS IT DOWN!"}},
                                  {8, 9, {"THIS ONE'S SMOKED", "%7 RACES TOWARD LEFT CENTER", "HE GETS THERE!"}}}};
const TripleField kTripleRight = {9,
                                  ResolveTripleToRight,
                                  {{0, 7, {"DRIVEN INTO DEEP RIGHT!", "%9 RUNS TO THE CORNER", "HE TRACKS IT DOWN!"}},
                                   {8, 9, {"RIPPED INTO RIGHT!", "%9 RACES TOWARD CENTER", "HE GETS THERE!"}}}};

void CheckOutfielderOnTriple(Game& g, const TripleField& field) {
  switch (DecideRangeCheck(g, field.fielder, 3, 2)) {
    case RangeOutcome::Hit:
      field.triple(g);
      return;
    case RangeOutcome::Out:
      CountRangePlay(g);
      // With the bases loaded and fewer than two outs, third scores, second goes to third and
      // first to second.
      CatchCountedHit(g, field.fielder, field.catchLines, kEveryRunnerUp);
      return;
    case RangeOutcome::StarredPark:
      return;
  }
}

}  // namespace

void RangeCheckTripleLeft(Game& g) { CheckOutfielderOnTriple(g, kTripleLeft); }
void RangeCheckTripleCenter(Game& g) { CheckOutfielderOnTriple(g, kTripleCenter); }
void RangeCheckTripleRight(Game& g) { CheckOutfielderOnTriple(g, kTripleRight); }

// ---- Long flies and normal flies

namespace {

// Chart rows share their left edge, width and height; only the top differs. A row is marked by
// inverting that rectangle.
constexpr int kChart22Left = 14;
constexpr int kChart22Width = 62;
constexpr int kChart22Height = 19;
// The double, triple and home run rows are picked by the same die bands that pick the play in
// CheckOutfielderOnLongFly; change the two together.
constexpr int kChart22DoubleRow = 98;
constexpr int kChart22TripleRow = 135;
constexpr int kChart22HomeRunRow = 153;
constexpr int kChart22SingleRow = 171;

// Expects the chart to be open already, so callers show it first. It also closes the chart, so it
// can mark one row per showing.
void MarkChart22Row(Game& g, int top) {
  if (IsQuickPlay(g)) return;
  g.screen.InvertChartRectangle(kChart22Left, top, kChart22Width, kChart22Height);
  g.screen.ProcessEvents();
  WaitForEnterAndCloseChart(g);
}

// White and black for the lines of a ball that fell in: the wording stream,
// so that the play's own roll stays what it was.
int16_t NarrationRoll(Game& g) {
  // Quick play draws nothing and returns 0, which is no real roll; callers use the result only
  // outside quick play.
  if (IsQuickPlay(g)) return 0;
  const int16_t white = static_cast<int16_t>(DrawPhrase(g, 6) + 1);
  // Each draw is raised by one to make a die face: draws of 2 and 4 give 3 and 5, so 35. The
  // result runs from 11 to 66 and its units are never 0 or 7 to 9, hence the gaps between the
  // bands.
  return static_cast<int16_t>(white * 10 + DrawPhrase(g, 6) + 1);
}

// What differs between the three fields on a long fly. The catch routine serves the ball that is
// caught; the double and triple routines serve the one that falls in.
struct LongFlyField {
  int16_t fielder;
  void (*catchFly)(Game&);
  void (*double_)(Game&, int16_t);
  void (*triple)(Game&);
  // Index into PlayEventFlags, set when the ball goes for a double.
  int playEventEntry;
  bool inTheGap;  // else off the wall
  const char* advanceCode;
  int wallIndex;                                 // into the park card's wall heights; -1 none
  std::initializer_list<const char*> lowLines;   // roll 11-33
  std::initializer_list<const char*> midLines;   // roll 34-56
  std::initializer_list<const char*> highLines;  // roll 61-66 (left and right: a wall of 10 feet or more)
  bool lowWallTellsMid;                          // a lower wall tells 61-66 with the 34-56 lines
};

// Gives the center field routine, which takes a second argument, the one-argument shape that
// catchFly needs.
void CatchLongFlyToCenter(Game& g) { ResolveLongFlyToCenter(g, 0); }

// With no wall index, center counts as having a high wall, so a roll of 61 to 66 gets the third
// set of lines and the last field is not consulted.
const LongFlyField kLongFlyCenter = {
    8,
    CatchLongFlyToCenter,
    ResolveDoubleToCenter,
    ResolveTripleToCenter,
    1,
    true,
    "BB",
    -1,
    {"LACED INTO RIGHT CENTER!", "%8 RUNS INTO THE ALLEY", "IT BOUNCES TO THE FENCE"},
    {"DRIVEN INTO LEFT CENTER!", "%8 MISJUDGED IT!", "HE ISN'T GOING TO GET THERE", "%B HAS A DOUBLE"},
    {"DRIVEN TO DEEP CENTER", "%8 RACES TOWARDS THE FENCE", "HE REACHES UP BUT CAN'T GET IT!", "%B GETS A DOUBLE"},
    false};
const LongFlyField kLongFlyLeft = {7,
                                   ResolveLongFlyToLeft,
                                   ResolveDoubleToLeft,
                                   ResolveTripleToLeft,
                                   2,
                                   false,
                                   "33",
                                   0,
                                   {"HAMMERED INTO LEFT!", "%7 RACES TO THE CORNER", "IT BOUNCES OFF THE WALL!",
                                    "THAT'S TWO BASES", "%7 LOOKED LIKE HE LOST IT"},
                                   {"THIS ONE'S RIPPED", "%7 RACES TOWARD LEFT CENTER", "HE'S NOT GOING TO GET THERE!",
                                    "HE CUTS IT OFF", "%B STILL HAS A DOUBLE"},
                                   {"BLASTED TO LEFT", "%7 RUNS TOWARD THE WALL", "HE LEAPS!", "BUT IT'S OFF THE WALL",
                                    "%B JOGS INTO SECOND", "%7 MISTIMED HIS LEAP"},
                                   true};
// The last field differs from left's: behind a wall under 10 feet, a roll of 61 to 66 is told here
// with the 11 to 33 lines, where left uses the 34 to 56 lines.
const LongFlyField kLongFlyRight = {9,
                                    ResolveLongFlyToRight,
                                    ResolveDoubleToRight,
                                    ResolveTripleToRight,
                                    3,
                                    false,
                                    "BB",
                                    4,
                                    {"HAMMERED INTO RIGHT!", "%9 RACES TO THE CORNER", "IT BOUNCES OFF THE WALL!",
                                     "THAT'S TWO BASES", "%9 LOOKED LIKE HE LOST IT"},
                                    {"THIS ONE'S RIPPED", "%9 RACES TOWARD RIGHT CENTER",
                                     "HE'S NOT GOING TO GET THERE!", "HE CUTS IT OFF", "%B STILL HAS A DOUBLE"},
                                    {"BLASTED TO RIGHT", "%9 RUNS TOWARD THE WALL", "HE LEAPS!",
                                     "BUT IT'S OFF THE WALL", "%B JOGS INTO SECOND", "%9 MISTIMED HIS LEAP"},
                                    false};

// The common end for every long fly held to two bases, whether by the first die, by speed or by
// power.
void ResolveLongFlyDouble(Game& g, const LongFlyField& field) {
  GameState& s = g.state;
  if (!IsQuickPlay(g)) {
    const int16_t roll = NarrationRoll(g);
    // The index is tested first, so -1 never reaches the wall heights.
    const bool highWall = field.wallIndex < 0 || WallFeet(g.ParkCard.WallHeights[field.wallIndex]) >= 10;
    if (roll <= 33)
      SayRangePlayLines(g, field.lowLines);
    else if (roll <= 56)
      SayRangePlayLines(g, field.midLines);
    else if (highWall)
      SayRangePlayLines(g, field.highLines);
    else
      SayRangePlayLines(g, field.lowWallTellsMid ? field.midLines : field.lowLines);
  }
  RecordScoreSheetCode(g, "DBL " + std::to_string(field.fielder), 0);
  // The event flag, the gap or wall flag, the fielder and the advance code are all set before the
  // double routine runs. It is passed only the game and a 0, so anything else it needs must
  // already be in the shared state.
  s.PlayEventFlags[field.playEventEntry] = 1;
  (field.inTheGap ? g.play.InTheGapFlag : g.play.OffTheWallFlag) = 1;
  s.FielderPosition[0] = field.fielder;
  s.DoubleAdvanceCode = field.advanceCode;
  field.double_(g, 0);
}

void CheckLongFlyTripleBySpeed(Game& g, const LongFlyField& field) {
  GameState& s = g.state;
  MakeBatterActiveRunner(g);
  CheckRunnerSpeed(g, 0);
  // A fresh die replaces the 4 or 5 that led here; the test below uses the new value.
  RollDecisionDie(g);
  // A batter slower than B (speed D included) is held to the double.
  const bool triple = s.RunnerSpeedLetter == kSpeedA || (s.RunnerSpeedLetter == kSpeedB && s.DecisionDieValue <= 2);
  // Speed A takes the triple on any die. Speed B needs 2 or less: a 2 is a triple, a 3 a double.
  if (triple) {
    s.FielderPosition[0] = field.fielder;
    field.triple(g);
  } else {
    ResolveLongFlyDouble(g, field);
  }
}

void CheckLongFlyHomeRunByPower(Game& g, const LongFlyField& field) {
  GameState& s = g.state;
  // A new die again, not the one that chose this branch. Both it and the batter's power are read
  // after their calls, never before.
  RollDecisionDie(g);
  ReadCardResult(g);
  const int16_t power = g.HitterCardBuffer.Power;
  const int16_t die = s.DecisionDieValue;
  // A power rating below the scale gives the double.
  const bool homeRun = power >= 4 || (power >= 2 && die <= 4) || (power >= 0 && power <= 1 && die == 0);
  // Power 4 or more is a home run on any die, 2 or 3 needs a die of 4 or less, and 0 or 1 needs
  // exactly 0. So power 3 with a die of 5 stays a double.
  if (homeRun) {
    s.FielderPosition[0] = field.fielder;
    ScoreHomeRun(g);
  } else {
    ResolveLongFlyDouble(g, field);
  }
}

// The doubles column read for a long fly: "DOUBLE", "DOUBLE*" and a die
// split's double or triple fall in; "OUT" and a split's out are caught.
bool LongFlyFallsIn(Game& g, int16_t fielder) {
  GameState& s = g.state;
  // StartRangeCheck is given no fielder, so the position must be set before it.
  s.FielderPosition[0] = fielder;
  StartRangeCheck(g);
  const int16_t bp = g.FieldingCard.RangeCheckCard[kBpValue];
  // With park effects off, or a value of 5, the flip card decides from the range code and the park
  // card is not opened.
  if (!s.ParkEffectsOn || bp == 5)
    return !FielderMakesPlayOnFlipCard(g.FieldingCard.RangeCheckCard[kRangeCode], s.FielderPosition[1]);
  // The value is read from the card again after this call, not from bp, because the range
  // adjustment may have changed it.
  ApplyRangeToBallParkValue(g);
  ShowBallParkCard(g.screen, IsQuickPlay(g), 2, g.FieldingCard.RangeCheckCard[kBpValue]);
  const std::string text = TrimBlanks(ParkCardCell(g.ParkCard, 2, g.FieldingCard.RangeCheckCard[kBpValue]));
  CloseBallParkCard(g.screen, IsQuickPlay(g), s.ManualChartsOn, s.ChartSpeed);
  if (text == "DOUBLE" || text == "DOUBLE*") return true;
  if (text == "OUT") return false;
  std::string letter;
  // True means the die took the split's first result, which counts as fallen in; only the second
  // result needs its letter examined.
  if (ChooseParkResultByDie(text, s.DecisionDieValue, letter)) return true;
  // The die outside the first range takes the second result, never a
  // letter left from an earlier split.
  letter = std::string(1, DieSplitSecondLetter(text));
  // Lowercased so that 'O' and 'o' both mean caught. The cast is needed because tolower is
  // undefined for negative char values. A cell with no second letter yields '\0', which is not
  // "o", so the ball falls in.
  g.play.ParkSplitLetter = std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0]))));
  return g.play.ParkSplitLetter != "o";
}

// The card's own result here is an out, so a catch simply runs the normal fly routine, and the hit
// is credited only once the ball has fallen in.
void CheckOutfielderOnLongFly(Game& g, const LongFlyField& field) {
  GameState& s = g.state;
  if (!LongFlyFallsIn(g, field.fielder)) {
    field.catchFly(g);
    return;
  }
  // The count goes up when the check overturns the card: here on a hit, on singles and triples on
  // a catch.
  CountRangePlay(g);
  s.HitCredited = 1;
  ShowHitsOnOutRangeChart(g);
  // Copied because the speed and power checks roll the decision die again. A 3 or less is a
  // double, 4 or 5 goes to the speed check, and more goes to the power check. The marked row is
  // therefore only a chance: a 5 marks the triple row and may still end as a double.
  const int16_t die = s.DecisionDieValue;
  MarkChart22Row(g, die <= 3 ? kChart22DoubleRow : die <= 5 ? kChart22TripleRow : kChart22HomeRunRow);
  Batting(s, sides::Hits) += 1;
  s.CurrentBatterName = BatterAtPlate(g);
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.CurrentBatterName).size());
  if (die <= 3)
    ResolveLongFlyDouble(g, field);
  else if (die <= 5)
    CheckLongFlyTripleBySpeed(g, field);
  else
    CheckLongFlyHomeRunByPower(g, field);
}

// A fly that falls in here can only be a single, so one hit routine is enough and no wall or speed
// data is kept.
struct NormalFlyField {
  int16_t fielder;
  void (*catchFly)(Game&);
  void (*single)(Game&, bool);
  std::initializer_list<const char*> lowLines;   // roll 11-23
  std::initializer_list<const char*> midLines;   // roll 24-36
  std::initializer_list<const char*> highLines;  // roll 41-66
};

const NormalFlyField kNormalFlyCenter = {
    8,
    ResolveFlyOutToCenter,
    ResolveSingleToCenter,
    {"FLY BALL INTO SHORT CENTER", "%8 IS OVER IN RIGHT CENTER", "IT'LL DROP IN"},
    {"FLY BALL INTO SHORT CENTER", "%8 IS OVER IN LEFT CENTER", "IT'LL DROP IN"},
    {"LINE DRIVE CENTER FIELD", "%8 BROKE THE WRONG WAY!", "THIS ONE WILL FALL IN"}};
const NormalFlyField kNormalFlyLeft = {
    7,
    ResolveFlyOutToLeft,
    ResolveSingleToLeft,
    {"FLY INTO LEFT", "%7 IS PLAYING DEEP", "THERE'S NO WAY HE'LL GET THERE", "BASE HIT"},
    {"LINE DRIVE LEFT FIELD", "%7 DOESN'T SEE IT", "IT FALLS IN"},
    {"FLY BALL LEFT FIELD", "%7 BROKE THE WRONG WAY!", "HE WON'T CATCH UP TO IT", "BASE HIT"}};
const NormalFlyField kNormalFlyRight = {
    9,
    ResolveFlyOutToRight,
    ResolveSingleToRight,
    {"FLY INTO RIGHT", "%9 IS PLAYING DEEP", "THERE'S NO WAY HE'LL GET THERE", "BASE HIT"},
    {"LINE DRIVE RIGHT FIELD", "%9 DOESN'T SEE IT", "IT FALLS IN"},
    {"FLY BALL RIGHT FIELD", "%9 BROKE THE WRONG WAY!", "HE WON'T CATCH UP TO IT", "BASE HIT"}};

void CheckOutfielderOnNormalFly(Game& g, const NormalFlyField& field) {
  GameState& s = g.state;
  switch (DecideRangeCheck(g, field.fielder, 1, 1)) {
    case RangeOutcome::Out:
      field.catchFly(g);
      return;
    case RangeOutcome::StarredPark:
      return;
    case RangeOutcome::Hit:
      // Only a ball that falls in goes on past the switch.
      break;
  }
  CountRangePlay(g);
  s.HitCredited = 1;
  ShowHitsOnOutRangeChart(g);
  if (!IsQuickPlay(g)) {
    MarkChart22Row(g, kChart22SingleRow);
    const int16_t roll = NarrationRoll(g);
    // A roll of 23 takes the first lines, 24 the second and 41 the third.
    SayRangePlayLines(g, roll <= 23 ? field.lowLines : roll <= 36 ? field.midLines : field.highLines);
  }
  Batting(s, sides::Hits) += 1;
  // These flags and the fielder are set before the single routine runs, so that it finds them in
  // place.
  s.RangeCheckDone = 1;
  g.play.LinerSingleFlag = 1;
  s.FielderPosition[0] = field.fielder;
  field.single(g, false);
  // The code is written after the single has been played out, whereas the long fly's double writes
  // its code first.
  RecordScoreSheetCode(g, "SNG " + std::to_string(field.fielder), 0);
}

}  // namespace

// The public entries only choose a field's record. A change to the flow belongs in the shared
// routines, where it reaches all three fields.
void RangeCheckLongFlyLeft(Game& g) { CheckOutfielderOnLongFly(g, kLongFlyLeft); }
void RangeCheckLongFlyCenter(Game& g) { CheckOutfielderOnLongFly(g, kLongFlyCenter); }
void RangeCheckLongFlyRight(Game& g) { CheckOutfielderOnLongFly(g, kLongFlyRight); }
void RangeCheckNormalFlyLeft(Game& g) { CheckOutfielderOnNormalFly(g, kNormalFlyLeft); }
void RangeCheckNormalFlyCenter(Game& g) { CheckOutfielderOnNormalFly(g, kNormalFlyCenter); }
void RangeCheckNormalFlyRight(Game& g) { CheckOutfielderOnNormalFly(g, kNormalFlyRight); }

}  // namespace tvr
