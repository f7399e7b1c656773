#include "game/plays/line_drives.h"

#include <string>

#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "game/announcer/fly_narration.h"
#include "game/baserunning/outfield_singles.h"
#include "game/engine/fielder_ratings.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/plays/grounders.h"

namespace tvr {

namespace {

constexpr float kOutEndurance = 0.67f;
// A double play made on a liner gives the pitcher this back; the hit-and-run
// double-off only the usual 0.33.
constexpr float kLinerDoublePlayEndurance = 1.67f;
constexpr float kHitAndRunDoubleOffEndurance = 0.33f;
constexpr int16_t kLineOutBaseAdvanceChart = 34;

struct LineDriveFielder {
  int16_t position;
  void (*lineOutCall)(Game&);
  bool cornerMan;  // drawn in by CornersIn as well as by InfieldIn
  // The runner on third going on contact is doubled up up to this die.
  int16_t contactDoublePlayHighestDie;
  const char* contactDoublePlayLine;  // after the fielder's name
  const char* contactDoublePlayCode;
  // The liner through the drawn-in infield.
  void (*single)(Game&, bool);
  int16_t singleFielder;
  // The runner doubled off at the fielder's own base.
  int doubledOffBase;
  bool rangeDecides;             // the middle infielders' range rating decides
  const char* doubledOffLead;    // before the fielder's name
  const char* doubledOffLine;    // after the fielder's name
  const char* doubledOffRunner;  // before the runner's name
  const char* doubledOffEnd;     // after it
  const char* doubledOffCode;
};

constexpr LineDriveFielder kFirstBaseman = {
    3,
    NarrateLineOutToFirst,
    true,
    4,
    " FIRES THE BALL TO THIRD",
    "DP 3-5",
    ResolveSingleToRight,
    9,
    kFirstBase,
    false,
    "",
    " STEPS ON THE BAG",
    "TO DOUBLE UP ",
    "",
    "DP 3U",
};
constexpr LineDriveFielder kSecondBaseman = {
    4,
    NarrateLineOutToSecond,
    false,
    4,
    " FIRES THE BALL TO THIRD",
    "DP 4-5",
    ResolveSingleToRight,
    9,
    kSecondBase,
    true,
    "AND ",
    " STEPS ON THE BAG",
    "TO DOUBLE OFF ",
    "!",
    "DP 6-4",
};
constexpr LineDriveFielder kThirdBaseman = {
    5,
    NarrateLineOutToThird,
    true,
    9,
    " STEPS ON THE BAG",
    "DP 5U",
    ResolveSingleToLeft,
    7,
    kThirdBase,
    false,
    "",
    " STEPS ON THE BAG",
    "TO DOUBLE UP ",
    "",
    "DP 5U",
};
constexpr LineDriveFielder kShortstop = {
    6,        NarrateLineOutToShort, false, 7,      " FIRES THE BALL TO THIRD", "DP 6-5",         ResolveSingleToCenter,
    8,        kSecondBase,           true,  "AND ", " STEPS ON THE BAG",        "TO DOUBLE OFF ", "!",
    "DP 6-4",
};

bool PlaysIn(const GameState& s, const LineDriveFielder& f) { return s.InfieldIn == 1 || (f.cornerMan && s.CornersIn); }

bool RunnerInScoringPositionOnSecond(int16_t baseState) {
  return baseState == 2 || baseState == 5 || baseState == 6 || baseState == 7;
}

// An out of the liner's play, counted: the second makes the play a double
// play of the team in the field, a third a triple play, which is none.
void RecordLinerOut(Game& g, int& outsMade) {
  ++outsMade;
  if (outsMade == 2) AddTeamDoublePlay(g);
  if (outsMade == 3) {
    AddToTeamField(g, PlayerFileName(g.seasonFolder, FieldingTeamName(g), TeamFile::Team), TeamField::GameDoublePlays,
                   -1);
  }
  RecordOut(g);
}

// The second out of a liner's double play: the code replaces the line out's.
void DoubleUp(Game& g, int& outsMade, int base, const char* firstLine, const char* secondLine, const char* lead,
              const char* end, const char* code) {
  GameState& s = g.state;
  LoadFielderName(g);
  Fielding(s, sides::PitcherEndurance) += kLinerDoublePlayEndurance;
  Say(g, std::string(lead) + TrimBlanks(s.FielderName) + firstLine);
  Say(g, std::string(secondLine) + Surname(RunnerName(s, base)) + end);
  RecordScoreSheetCode(g, code, -1);
  // Off the base before the out is counted: a third out counts the runners
  // left on base, and he is not one of them.
  ClearBase(s, base);
  RecordLinerOut(g, outsMade);
}

// The runner at the fielder's own base, caught off it.
void CheckDoubledOffAtBase(Game& g, const LineDriveFielder& f, int16_t baseStateBeforeHitAndRun, int& outsMade) {
  GameState& s = g.state;
  bool doubledOff = false;
  if (f.rangeDecides) {
    s.FielderPosition[0] = f.position;
    if (RunnerInScoringPositionOnSecond(baseStateBeforeHitAndRun)) LoadFieldingSideFielderRange(g, false);
    UpdateBaseState(g);
    const int16_t range = s.FielderPosition[1];
    const int16_t die = s.DecisionDieValue;
    const bool caught =
        ((range == 1 || range == 2) && (die == 0 || die == 1)) || ((range == 3 || range == 4) && die == 0);
    doubledOff = caught && RunnerInScoringPositionOnSecond(s.BaseState);
  } else {
    UpdateBaseState(g);
    doubledOff = RunnerFlag(s, f.doubledOffBase) == 1 && s.DecisionDieValue >= 0 && s.DecisionDieValue <= 3;
  }
  if (!doubledOff) return;
  ShowChart(g, kLineOutBaseAdvanceChart);
  WaitForEnterAndCloseChart(g);
  s.FielderPosition[0] = f.position;
  DoubleUp(g, outsMade, f.doubledOffBase, f.doubledOffLine, f.doubledOffRunner, f.doubledOffLead, f.doubledOffEnd,
           f.doubledOffCode);
}

void ResolveLineDrive(Game& g, const LineDriveFielder& f) {
  GameState& s = g.state;
  s.LineDrivePlay = 1;
  s.ErrorCheckFlag = 0;
  s.FielderPosition[0] = f.position;
  int outsMade = 0;

  if (PlaysIn(s, f)) {
    const bool runnerGoing = (s.BaseState == 3 || s.BaseState == 6) && s.RunOnContact;
    if (runnerGoing && s.DecisionDieValue >= 0 && s.DecisionDieValue <= f.contactDoublePlayHighestDie) {
      // The line out costs no endurance here; the double play gives 1.67.
      f.lineOutCall(g);
      RecordLinerOut(g, outsMade);
      if (s.Outs == 0) return;
      DoubleUp(g, outsMade, kThirdBase, f.contactDoublePlayLine, "TO DOUBLE UP ", "", "", f.contactDoublePlayCode);
      return;
    }
    ShowInfieldInChart(g);
    if (s.DecisionDieValue >= 7 && s.DecisionDieValue <= 9) {
      Batting(s, sides::Hits) += 1;
      s.FielderPosition[0] = f.singleFielder;
      // A liner through the drawn-in infield is told (and scored) as a line
      // single: the single routine tells and scores only a ground single or
      // a liner, and would leave this hit unsaid and off the score sheet.
      g.play.LinerSingleFlag = 1;
      f.single(g, false);
      return;
    }
  }

  Fielding(s, sides::PitcherEndurance) -= kOutEndurance;
  f.lineOutCall(g);
  RecordLinerOut(g, outsMade);
  const int16_t baseStateBeforeHitAndRun = s.BaseState;
  if (s.HitAndRunOn == 1 && s.Outs != 0) {
    if (!IsQuickPlay(g)) ShowHitAndRunChart(g);
    const int16_t outsBefore = s.Outs;
    ResolveLineDriveDoublePlay(g);
    if (s.Outs != outsBefore) ++outsMade;
  }
  if (s.Outs == 0) return;
  CheckDoubledOffAtBase(g, f, baseStateBeforeHitAndRun, outsMade);
}

}  // namespace

void ResolveLineDriveToFirst(Game& g) { ResolveLineDrive(g, kFirstBaseman); }
void ResolveLineDriveToSecond(Game& g) { ResolveLineDrive(g, kSecondBaseman); }
void ResolveLineDriveToThird(Game& g) { ResolveLineDrive(g, kThirdBaseman); }
void ResolveLineDriveToShort(Game& g) { ResolveLineDrive(g, kShortstop); }

void ResolveLineDriveDoublePlay(Game& g) {
  GameState& s = g.state;
  UpdateBaseState(g);
  int base = 0;
  const char* text = "";
  switch (s.BaseState) {
    case 1:
      base = kFirstBase;
      text = " IS DOUBLED OFF FIRST";
      break;
    case 2:
    case 5:
      base = kSecondBase;
      text = " IS DOUBLED OFF SECOND";
      break;
    case 3:
    case 4:
    case 6:
    case 7:
      base = kThirdBase;
      text = " IS DOUBLED OFF THIRD";
      break;
    default:
      // Nobody on base: nobody can be doubled off, so no out is made.
      return;
  }
  Fielding(s, sides::PitcherEndurance) += kHitAndRunDoubleOffEndurance;
  Say(g, Surname(RunnerName(s, base)) + text);
  ClearBase(s, base);
  // The batter was out before him: a double play of the team in the field.
  AddTeamDoublePlay(g);
  RecordOut(g);
}

}  // namespace tvr
