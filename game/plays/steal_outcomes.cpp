// The two ends of a steal throw: the runner safe (with a look at the throw
// for an error) or thrown out, and the calls of the out at each base.

#include <array>
#include <string>

#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/errors/error_checks.h"
#include "game/errors/infield_errors.h"
#include "game/errors/throw_errors.h"
#include "game/plays/steals.h"

namespace tvr {

namespace {

constexpr int16_t kPitcher = 1;
constexpr int16_t kCatcher = 2;

// The calls of an out on a steal, by base. The first line's third band and
// the second line's second band begin with a name (the fielder's, the
// runner's surname).
struct OutCall {
  const char* hitAndRunLine;
  std::array<const char*, 3> firstLines;  // rolls 0-32, 33-65, 66-99
  int16_t firstLineFielder;               // whose name leads the third band
  std::array<const char*, 3> secondLines;
};
constexpr OutCall kOutAtHome = {
    "HE'S OUT AT THE PLATE! A STRIKE HIM OUT, TAG HIM OUT, DOUBLE PLAY!",
    {"THE PITCH", "HERE'S THE THROW TO THE PLATE", " DELIVERS TO THE PLATE"},
    kPitcher,
    {"HE'S OUT AT HOME!", " IS OUT BY A MILE!", "THEY NAIL HIM!"},
};
constexpr OutCall kOutAtSecond = {
    "HE'S OUT AT SECOND! A STRIKE HIM OUT, THROW HIM OUT, DOUBLE PLAY!",
    {"THE THROW TO SECOND", "HERE'S THE THROW", " FIRES TO SECOND"},
    kCatcher,
    {"HE'S OUT AT SECOND!", " IS OUT BY A MILE!", "THEY GOT HIM!"},
};
constexpr OutCall kOutAtThird = {
    "HE'S OUT AT THIRD! A STRIKE HIM OUT, THROW HIM OUT, DOUBLE PLAY!",
    {"THE THROW TO THIRD", "HERE'S THE THROW", " FIRES TO THIRD"},
    kCatcher,
    {"HE'S OUT AT THIRD!", " IS OUT BY A CITY MILE!", "HE'S RUNG OUT TO DRY!"},
};

int Band(int16_t roll) { return roll <= 32 ? 0 : roll <= 65 ? 1 : 2; }

void NarrateOut(Game& g, const OutCall& call) {
  GameState& s = g.state;
  const bool shown = StealShown(g);
  if (s.HitAndRunOn == 1) {
    if (shown) Say(g, call.hitAndRunLine);
    return;
  }
  if (shown) {
    const int first = Band(DrawPhrase(g, 100));
    if (first == 2) {
      s.FielderPosition[0] = call.firstLineFielder;
      LoadFielderName(g);
      Say(g, TrimBlanks(s.FielderName) + call.firstLines[2]);
    } else {
      Say(g, call.firstLines[first]);
    }
  }
  const int second = Band(DrawPhrase(g, 100));
  if (!shown) return;
  if (second == 1)
    Say(g, Surname(s.StealRunnerName) + call.secondLines[1]);
  else
    Say(g, call.secondLines[second]);
}

void ScoreRunnerFromThird(Game& g) {
  GameState& s = g.state;
  const std::string runner = s.RunnerNameThird;
  ClearBase(s, kThirdBase);
  ScoreRun(g, runner, false, 0);
}

void ThrowLine(Game& g) {
  GameState& s = g.state;
  const int16_t target = g.steal.TargetBase;
  const int band = Band(DrawPhrase(g, 100));
  if (band == 0) {
    Say(g, target == 2 ? "THE THROW TO SECOND" : target == 3 ? "THE THROW TO THIRD" : "THE THROW TO HOME");
  } else if (band == 1) {
    Say(g, "HERE'S THE THROW");
  } else {
    s.FielderPosition[0] = kCatcher;
    LoadFielderName(g);
    if (target == 2) Say(g, TrimBlanks(s.FielderName) + " FIRES TO SECOND");
    if (target == 3) Say(g, TrimBlanks(s.FielderName) + " FIRES TO THIRD");
  }
}

void SafeLines(Game& g) {
  GameState& s = g.state;
  const std::string runner = Surname(s.StealRunnerName);
  const int16_t roll = DrawPhrase(g, 100);
  if (roll <= 29) {
    Say(g, "HE IS SAFE!");
  } else if (roll <= 64) {
    Say(g, runner + " HAS IT STOLEN");
  } else if (roll <= 74) {
    Say(g, runner + " IS IN THERE, IT LOOKED LIKE HE SLID UNDER THE TAG");
  } else {
    s.FielderPosition[0] = kCatcher;
    LoadFielderName(g);
    Say(g, "THE THROW BY " + TrimBlanks(s.FielderName) + " IS TOO LATE");
  }
  // The runner's record already holds this steal.
  const BattingRecord record =
      ReadBattingRecord(PlayerFileName(g.seasonFolder, BattingTeamName(g), s.StealRunnerName, PlayerFile::Batting));
  Say(g, "THAT IS STOLEN BASE NUMBER " + std::to_string(record.GameStolenBases + record.SeasonStolenBases) + " FOR " +
             runner);
}

bool ErrorOnTheThrow(const GameState& s) { return s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2; }

}  // namespace

void ResolveStolenBase(Game& g, bool forcedError) {
  GameState& s = g.state;
  const bool shown = StealShown(g);
  if (shown && s.HitAndRunOn == 0) ThrowLine(g);

  if (forcedError) {
    s.InningErrorFlag = 1;
    if (!IsQuickPlay(g)) NarrateErrorOnStealThrow(g);
    ChargeFieldingError(g);
    AdvanceRunnersOnStealError(g);
  } else if (s.ErrorCheckFlag == 1) {
    CheckStolenBaseError(g);
  }
  if (ErrorOnTheThrow(s)) {
    // The error has put the runners where they stand.
    g.steal.ErrorHandled = true;
    AddStolenBase(g);
    return;
  }

  AddStolenBase(g);
  s.StealThrowMade = 1;
  if (shown) SafeLines(g);

  UpdateBaseState(g);
  switch (s.BaseState) {
    case 1:
      MoveRunner(s, kFirstBase, kSecondBase);
      break;
    case 2:
      MoveRunner(s, kSecondBase, kThirdBase);
      break;
    case 3:
    case 6:
    case 7:
      ScoreRunnerFromThird(g);
      break;
    case 4:
      if (g.steal.TargetBase == 4) ScoreRunnerFromThird(g);
      MoveRunner(s, kFirstBase, kSecondBase);
      break;
    case 5:
      MoveRunner(s, kSecondBase, kThirdBase);
      if (s.DoubleStealChoiceSecond == 1 || s.DoubleStealChoiceThird == 1) MoveRunner(s, kFirstBase, kSecondBase);
      break;
    default:
      break;
  }
}

void ResolveCaughtStealing(Game& g) {
  GameState& s = g.state;
  if (s.ErrorCheckFlag == 1) {
    CheckStolenBaseError(g);
    if (ErrorOnTheThrow(s)) {
      AddStolenBase(g);
      return;
    }
  }
  Fielding(s, sides::PitcherEndurance) += kRunnerThrownOutEndurance;
  AddCaughtStealing(g);
  // Struck out and thrown out on a hit and run: the fielding team's double
  // play, as the call says.
  if (g.play.StealAfterStrikeout != 0) AddTeamDoublePlay(g);
  UpdateBaseState(g);
  switch (s.BaseState) {
    case 1:
      NarrateOutAtSecondOnSteal(g);
      ClearBase(s, kFirstBase);
      break;
    case 2:
      NarrateOutAtThirdOnSteal(g);
      ClearBase(s, kSecondBase);
      break;
    case 3:
    case 6:
    case 7:
      NarrateOutAtHomeOnSteal(g);
      ClearBase(s, kThirdBase);
      break;
    case 4:
      if (g.steal.TargetBase == 4) {
        NarrateOutAtHomeOnSteal(g);
        ClearBase(s, kThirdBase);
        MoveRunner(s, kFirstBase, kSecondBase);
      } else {
        NarrateOutAtSecondOnSteal(g);
        ClearBase(s, kFirstBase);
      }
      break;
    case 5:
      if (s.DoubleStealChoiceSecond == 1) {
        // The throw beat the runner from first; the runner from second made third.
        NarrateOutAtSecondOnSteal(g);
        MoveRunner(s, kSecondBase, kThirdBase);
        ClearBase(s, kFirstBase);
      } else if (s.DoubleStealChoiceThird == 1) {
        NarrateOutAtThirdOnSteal(g);
        ClearBase(s, kSecondBase);
        MoveRunner(s, kFirstBase, kSecondBase);
      } else {
        NarrateOutAtThirdOnSteal(g);
        ClearBase(s, kSecondBase);
      }
      break;
    default:
      break;
  }
  if (s.Outs == 2 && g.play.StealAfterStrikeout == 0) {
    // The batter at the plate leads off next time. After a strikeout his
    // plate appearance is over, and nobody would read the flag.
    s.InningEndedOnBases = true;
    Batting(s, sides::BattingSlot) -= 1;
  }
  RecordOut(g);
}

void NarrateOutAtHomeOnSteal(Game& g) { NarrateOut(g, kOutAtHome); }
void NarrateOutAtSecondOnSteal(Game& g) { NarrateOut(g, kOutAtSecond); }
void NarrateOutAtThirdOnSteal(Game& g) { NarrateOut(g, kOutAtThird); }

}  // namespace tvr
