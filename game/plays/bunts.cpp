#include "game/plays/bunts.h"

#include <array>
#include <optional>
#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/card_readers.h"
#include "game/engine/current_play.h"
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
#include "game/plays/card_result.h"
#include "game/plays/running_game.h"
#include "game/plays/squeezes.h"
#include "rules/bunt_charts.h"

namespace tvr {

namespace {

constexpr int16_t kSacrificeBuntChart = 12;
constexpr float kOutEndurance = 0.67f;
constexpr float kDoublePlayEndurance = 0.34f;

enum class Situation { RunnerOnFirst = 0, RunnersOnFirstAndSecond = 1, RunnerOnSecond = 2 };

// The fielders who can field a bunt, in the order of the code tables.
constexpr std::array<int16_t, 4> kBuntFielderOrder = {1, 2, 3, 5};

// What differs between the three sacrifices.
struct SacrificeSituation {
  // The sacrifice: the fielder's opening line when it is the pitcher or the
  // catcher (empty: "IT'S HEADED TOWARDS" the fielder), the look before the
  // throw to first, and whether the out tires the pitcher.
  const char* pitcherFront;
  const char* catcherFront;
  const char* looksAndFires;
  bool sacrificeTiresPitcher;
  // The lead runner put out: the lines of the play, its code.
  std::array<const char*, 3> playAt;
  std::array<const char*, 3> outAt;
  const char* leadOutKind;
  const char* leadOutTarget;
  // Pop-up or double play: the force's line, the double play's two lines,
  // the codes by fielder (pitcher, catcher, first baseman, third baseman;
  // the catcher never makes a force).
  const char* forceLine;
  const char* doublePlayLead;
  const char* doublePlayRelay;
  std::array<const char*, 4> forceCodes;
  std::array<const char*, 4> doublePlayCodes;
};

constexpr std::array<SacrificeSituation, 3> kSituations = {{
    /* runner on first */ {
        "IT'S BUNTED IN FRONT OF THE MOUND",
        "IT'S BUNTED RIGHT IN FRONT OF THE PLATE",
        " LOOKS AT SECOND AND FIRES TO FIRST",
        true,
        {"THEY HAVE A PLAY AT SECOND", "HE'LL GO TO SECOND", "THE THROW TO SECOND"},
        {"OUT AT SECOND!", "THEY GET THE FORCE!", "OUT EASILY AT SECOND"},
        " FO ",
        "4",
        "HE GOES TO SECOND FOR THE OUT",
        "HE GOES TO SECOND, OUT",
        "THEY THROW TO FIRST, DOUBLE PLAY!",
        {"FO 1-4", "", "FO 3-4", "FO 5-4"},
        {"DP 143", "DP 243", "DP 343", "DP 543"},
    },
    /* runners on first and second */
    {
        "",
        "IT'S LAID DOWN IN FRONT OF THE PLATE",
        " LOOKS AT SECOND AND FIRES TO FIRST",
        true,
        {"THEY HAVE A PLAY AT THIRD!", "HE'LL GO TO THIRD", "THE THROW TO THIRD"},
        {"OUT AT THIRD!", "THEY GOT HIM!", "OUT EASILY AT THIRD"},
        " FO ",
        "6",
        "HE GOES TO THIRD FOR THE OUT",
        "HE GOES TO THIRD, OUT",
        "THEY THROW TO SECOND, DOUBLE PLAY!",
        {"FO 1-5", "", "FO 3-5", "FO 5-6"},
        {"DP 154", "DP 254", "DP 354", "DP 564"},
    },
    /* runner on second */
    {
        "",
        "IT'S BUNTED OFF TO THE SIDE OF THE PLATE",
        " LOOKS AT THIRD AND FIRES TO FIRST",
        false,
        {"THEY HAVE A PLAY AT THIRD", "HE'LL GO TO THIRD", "THE THROW TO THIRD"},
        {"OUT AT THIRD!", "THEY GET THE OUT AT THIRD!", "OUT EASILY AT THIRD"},
        " GO ",
        "5",
        "HE GOES TO THIRD FOR THE OUT",
        "HE GOES TO THIRD, OUT",
        "THEY THROW TO FIRST, DOUBLE PLAY!",
        {"FC 1-5", "", "FC 3-5", "FC 5-6"},
        {"DP 153", "DP 253", "DP 353", "DP 563"},
    },
}};

const SacrificeSituation& Table(Situation situation) { return kSituations[static_cast<size_t>(situation)]; }

// The column of the fielder in the code tables; nothing for a fielder who
// never fields a bunt.
std::optional<size_t> FielderColumn(int16_t position) {
  for (size_t i = 0; i < kBuntFielderOrder.size(); ++i)
    if (kBuntFielderOrder[i] == position) return i;
  return std::nullopt;
}

// The line of the band 0-32, 33-65 or 66-99 a phrase roll falls in.
const std::string& ByThirds(int16_t r, const std::string& low, const std::string& middle, const std::string& high) {
  if (r <= 32) return low;
  if (r <= 65) return middle;
  return high;
}

// One line of three by a fresh phrase roll; nothing unless narrating.
void SayByThirds(Game& g, const std::string& low, const std::string& middle, const std::string& high) {
  if (!IsNarratingBunt(g)) return;
  SayBuntLine(g, ByThirds(BuntPhraseRoll(g), low, middle, high));
}

int16_t Fielder(const Game& g) { return g.state.FielderPosition[0]; }

// ---- The four outcomes, by situation.

void SacrificeSucceeds(Game& g, Situation situation) {
  GameState& s = g.state;
  const SacrificeSituation& t = Table(situation);
  const std::string f = BuntFielder(g);
  std::string front = "IT'S HEADED TOWARDS " + f;
  if (Fielder(g) == 1 && *t.pitcherFront) front = t.pitcherFront;
  if (Fielder(g) == 2) front = t.catcherFront;
  SayByThirds(g, "IT'S A GOOD BUNT", front, "HE LAYS IT DOWN");
  SayByThirds(g, "THE ONLY PLAY'S AT FIRST", f + " WILL GO TO FIRST", f + t.looksAndFires);
  if (BuntThrowErred(g, 0)) {
    // The runners moved up on the bunt: a sacrifice, no at-bat, as when
    // the throw beats him, so that his plate appearance stays counted.
    RemoveBatterAtBat(g);
    AddBatterSacrificeFly(g);
    return;
  }
  const std::string b = BuntBatterSurname(g);
  SayByThirds(g, "THEY GET THE OUT AT FIRST", "CREDIT " + b + " WITH A SACRIFICE", b + " GET'S THE JOB DONE");
  if (t.sacrificeTiresPitcher) ChangeFieldingEndurance(g, -kOutEndurance);
  RemoveBatterAtBat(g);
  switch (situation) {
    case Situation::RunnerOnFirst:
      MoveRunner(s, kFirstBase, kSecondBase);
      break;
    case Situation::RunnersOnFirstAndSecond:
      MoveRunner(s, kSecondBase, kThirdBase);
      MoveRunner(s, kFirstBase, kSecondBase);
      break;
    case Situation::RunnerOnSecond:
      MoveRunner(s, kSecondBase, kThirdBase);
      break;
  }
  AddBatterSacrificeFly(g);
  RecordBuntScoreSheetCode(g, " SF ", "3");
  RecordOut(g);
}

void LeadRunnerPutOut(Game& g, Situation situation) {
  GameState& s = g.state;
  const SacrificeSituation& t = Table(situation);
  const std::string f = BuntFielder(g);
  const bool catcher = Fielder(g) == 2;
  SayByThirds(g, catcher ? "IT'S BUNTED RIGHT IN FRONT OF THE PLATE" : "IT'S BUNTED TOO HARD TO " + f,
              catcher ? f + " WILL PLAY IT" : "IT'S BUNTED TO " + f, "NOT A GOOD BUNT, " + f + " FIELDS IT");
  SayByThirds(g, t.playAt[0], t.playAt[1], t.playAt[2]);
  if (BuntThrowErred(g, 1)) return;
  SayByThirds(g, t.outAt[0], t.outAt[1], t.outAt[2]);
  ChangeFieldingEndurance(g, -kOutEndurance);
  switch (situation) {
    case Situation::RunnerOnFirst:
      break;  // the batter takes first in his place
    case Situation::RunnersOnFirstAndSecond:
      MoveRunner(s, kFirstBase, kSecondBase);  // the runner from second is out
      break;
    case Situation::RunnerOnSecond:
      ClearBase(s, kSecondBase);
      break;
  }
  PutBatterOn(g, kFirstBase);
  RecordBuntScoreSheetCode(g, t.leadOutKind, t.leadOutTarget);
  RecordOut(g);
}

void PopUpOrDoublePlay(Game& g, Situation situation) {
  GameState& s = g.state;
  const SacrificeSituation& t = Table(situation);
  const bool narrating = IsNarratingBunt(g);
  const std::string f = BuntFielder(g);
  // The fresh die of the chart decided the fielder: the catcher's is a pop-up.
  const bool popUp = s.DecisionDieValue >= 7;
  const std::string hardBunt = "IT'S BUNTED RIGHT TO " + f;
  SayBuntLine(g, popUp ? "HE POPS IT UP" : hardBunt);
  RollFreshBuntDie(g);
  const bool doublePlay = s.DecisionDieValue <= 6;
  if (narrating) {
    if (doublePlay) {
      SayBuntLine(g, hardBunt);
      SayBuntLine(g, t.doublePlayLead);
      SayBuntLine(g, t.doublePlayRelay);
    } else if (popUp) {
      SayBuntLine(g, "HE POPS IT UP");
      SayBuntLine(g, f + " HAS IT FOR THE OUT");
    } else {
      SayBuntLine(g, hardBunt);
      SayBuntLine(g, t.forceLine);
    }
  }
  const std::optional<size_t> column = FielderColumn(Fielder(g));
  auto code = [&](const std::array<const char*, 4>& codes) {
    if (column && *codes[*column]) RecordScoreSheetCode(g, codes[*column], 0);
  };
  if (!doublePlay && popUp) {
    RecordScoreSheetCode(g, "PO 2", 0);
    RecordOut(g);
    return;
  }
  if (!doublePlay) {
    if (situation == Situation::RunnersOnFirstAndSecond) MoveRunner(s, kFirstBase, kSecondBase);
    if (situation == Situation::RunnerOnSecond) ClearBase(s, kSecondBase);
    PutBatterOn(g, kFirstBase);
    code(t.forceCodes);
    RecordOut(g);
    return;
  }
  const int16_t outsBefore = s.Outs;
  ChangeFieldingEndurance(g, -kDoublePlayEndurance);
  s.Outs = static_cast<int16_t>(s.Outs + 1);
  AddPitcherOut(g);
  switch (situation) {
    case Situation::RunnerOnFirst:
      ClearBase(s, kFirstBase);
      break;
    case Situation::RunnersOnFirstAndSecond:
      ClearBase(s, kSecondBase);
      PutBatterOn(g, kFirstBase);
      break;
    case Situation::RunnerOnSecond:
      ClearBase(s, kSecondBase);
      break;
  }
  code(t.doublePlayCodes);
  // With two out already only one out is made: no double play.
  if (outsBefore < 2) AddTeamDoublePlay(g);
  RecordOut(g);
}

// Ends the bunt as the end of a plate appearance would: the offense
// dispatch goes straight on to the next batter. A run the bunt brought in
// is on the line score, a chart still shown closes, and the play's values
// (the infield's position, a hit and run) do not carry over to the next
// batter. The side charged with an error stays for the scoreboard.
void FinishBunt(Game& g) {
  GameState& s = g.state;
  UpdateLineScore(g);
  for (int i = 1; i <= 9; ++i) s.PlayEventFlags[i] = 0;
  if (!IsQuickPlay(g)) g.screen.CloseChart();
  const int16_t errorSide = g.play.ErrorChargedSide;
  ClearCurrentPlay(g);
  g.play.ErrorChargedSide = errorSide;
}

void RunSacrifice(Game& g, Situation situation) {
  GameState& s = g.state;
  s.CurrentBatterName = BatterAtPlate(g);
  // The opener's roll is drawn in quick play too.
  s.PhraseRollValue = static_cast<int16_t>(g.wording.Below(100));
  if (IsNarratingBunt(g))
    SayBuntLine(g, BuntBatterSurname(g) + ByThirds(s.PhraseRollValue, " IS BUNTING", " IS GONNA BUNT", " SQUARES"));
  switch (ReadSacrificeBuntChart(g)) {
    case 1:
      LeadRunnerPutOut(g, situation);
      break;
    case 2:
      StrikeOutBunting(g);
      break;
    case 3:
      PopUpOrDoublePlay(g, situation);
      break;
    default:
      SacrificeSucceeds(g, situation);
      break;
  }
}

}  // namespace

// ---- Entry

void ResolveBunt(Game& g) {
  GameState& s = g.state;
  switch (s.BaseState) {
    case 1:
      BuntWithRunnerOnFirst(g);
      break;
    case 2:
      BuntWithRunnerOnSecond(g);
      break;
    case 4: {
      // Only a manager at the bench is asked; the computer sacrifices.
      const bool squeeze =
          !Batting(s, sides::ComputerManaged) && g.screen.AskYesNo("Do you want to Suicide Squeeze?", "GAME", false);
      if (squeeze)
        ResolveSqueeze(g);
      else
        BuntWithRunnerOnFirst(g);
      break;
    }
    case 5:
      BuntWithRunnersOnFirstAndSecond(g);
      break;
    case 3:
    case 6:
    case 7:
      ResolveSqueeze(g);
      break;
    default:
      // Nobody on to move up: the batter swings away, so that his turn,
      // whose at-bat is counted already, has a result.
      ResolvePlateAppearance(g);
      break;
  }
  FinishBunt(g);
}

void BuntWithRunnerOnFirst(Game& g) { RunSacrifice(g, Situation::RunnerOnFirst); }
void BuntWithRunnersOnFirstAndSecond(Game& g) { RunSacrifice(g, Situation::RunnersOnFirstAndSecond); }
void BuntWithRunnerOnSecond(Game& g) { RunSacrifice(g, Situation::RunnerOnSecond); }

// ---- The chart

bool IsNarratingBunt(const Game& g) { return !IsQuickPlay(g) && !g.state.OutOfTownFlag; }

void RollBuntDice(Game& g) {
  GameState& s = g.state;
  if (!IsQuickPlay(g) && BattingSideRollsByHand(g) && EnterDiceManually(g)) {
    ShowDecisionDie(g);
    g.screen.ProcessEvents();
    return;
  }
  s.DecisionDieValue = static_cast<int16_t>(g.rng.Below(10));
  RollPlayDice(g);
  s.DiceRoll = static_cast<int16_t>(s.WhiteDieValue * 10 + s.BlackDieValue);
  // Set afresh, as the plate appearance's own roll does: a red 0 of an
  // earlier batter never calls for a check here.
  s.ErrorCheckFlag = s.DecisionDieValue == 0 ? 1 : 0;
}

int16_t ReadSacrificeBuntChart(Game& g) {
  GameState& s = g.state;
  const bool narrating = IsNarratingBunt(g);
  int16_t outcome = 0;
  RollBuntDice(g);
  if (narrating) ShowChart(g, kSacrificeBuntChart);
  ReadCardResult(g);
  const std::string rating = g.HitterCardBuffer.BuntRating;
  const std::optional<SacrificeBuntRow> row = SacrificeBuntChartRow(rating, s.DiceRoll);
  if (narrating && row) {
    if (const std::optional<ChartCell> cell = SacrificeBuntChartCell(rating, *row))
      g.screen.InvertChartRectangle(cell->left, cell->top, cell->width, cell->height);
    g.screen.ProcessEvents();
  }
  if (row == SacrificeBuntRow::SpeedCheck)
    outcome = CheckBuntRunnerSpeed(g) ? 1 : 0;
  else if (row)
    outcome = static_cast<int16_t>(*row);
  // A strikeout keeps the roll's red die for the fielder.
  if (outcome != 2) RollFreshBuntDie(g);
  s.FielderPosition[0] = BuntFielderForDie(s.DecisionDieValue);
  LoadFielderName(g);
  return outcome;
}

bool CheckBuntRunnerSpeed(Game& g) {
  GameState& s = g.state;
  UpdateBaseState(g);
  int lead = kThirdBase;
  if (s.BaseState == 1) lead = kFirstBase;
  if (s.BaseState == 2 || s.BaseState == 5) lead = kSecondBase;
  MakeActiveRunner(g, lead);
  ReadRunnerSpeed(g);
  return BuntLeadRunnerPutOut(s.RunnerSpeedLetter, s.DecisionDieValue);
}

// ---- The score sheet

void RecordBuntScoreSheetCode(Game& g, std::string_view kind, std::string_view target) {
  // The fielder's part, and the base that takes the throw when the fielder
  // would throw to his own base.
  struct Part {
    int16_t fielder;
    const char* middle;
    const char* ownBase;
    const char* coveredBy;
  };
  static constexpr Part kParts[] = {
      {1, " 1-", "", ""},    // pitcher
      {2, " 2-", "2", "1"},  // catcher: the pitcher covers home
      {3, " 3-", "3", "4"},  // first baseman: the second baseman covers first
      {5, " 5-", "5", "6"},  // third baseman: the shortstop covers third
  };
  for (const Part& part : kParts) {
    if (part.fielder != Fielder(g)) continue;
    const std::string_view base = target == part.ownBase ? std::string_view(part.coveredBy) : target;
    RecordScoreSheetCode(g, std::string(kind) + part.middle + std::string(base), 0);
    return;
  }
}

// ---- Outcome routines

void SacrificeAdvancesRunnerFromFirst(Game& g) { SacrificeSucceeds(g, Situation::RunnerOnFirst); }
void SacrificeAdvancesRunnersFromFirstAndSecond(Game& g) { SacrificeSucceeds(g, Situation::RunnersOnFirstAndSecond); }
void SacrificeAdvancesRunnerFromSecond(Game& g) { SacrificeSucceeds(g, Situation::RunnerOnSecond); }
void BuntLeadRunnerOutAtSecond(Game& g) { LeadRunnerPutOut(g, Situation::RunnerOnFirst); }
void BuntLeadRunnerOutAtThirdWithTwoOn(Game& g) { LeadRunnerPutOut(g, Situation::RunnersOnFirstAndSecond); }
void BuntLeadRunnerOutAtThirdFromSecond(Game& g) { LeadRunnerPutOut(g, Situation::RunnerOnSecond); }
void BuntStrikeoutRunnerOnFirst(Game& g) { StrikeOutBunting(g); }
void BuntStrikeoutRunnersOnFirstAndSecond(Game& g) { StrikeOutBunting(g); }
void BuntStrikeoutRunnerOnSecond(Game& g) { StrikeOutBunting(g); }
void BuntPopUpOrDoublePlayRunnerOnFirst(Game& g) { PopUpOrDoublePlay(g, Situation::RunnerOnFirst); }
void BuntPopUpOrDoublePlayRunnersOnFirstAndSecond(Game& g) { PopUpOrDoublePlay(g, Situation::RunnersOnFirstAndSecond); }
void BuntPopUpOrDoublePlayRunnerOnSecond(Game& g) { PopUpOrDoublePlay(g, Situation::RunnerOnSecond); }

void StrikeOutBunting(Game& g) {
  if (IsNarratingBunt(g)) {
    const int16_t r = BuntPhraseRoll(g);
    SayBuntLine(g, r <= 49 ? "HE BUNTS THROUGH IT FOR STRIKE THREE"
                           : "IT'S BUNTED FOUL " + BuntBatterSurname(g) + " IS OUT ON STRIKES");
  }
  ChangeFieldingEndurance(g, -kOutEndurance);
  AddBatterStrikeout(g);
  AddPitcherStrikeout(g);
  RecordScoreSheetCode(g, "K", 0);
  RecordOut(g);
}

// ---- Shared steps

void SayBuntLine(Game& g, const std::string& line) {
  if (IsNarratingBunt(g)) g.screen.WriteAnnouncerLine(line);
}

int16_t BuntPhraseRoll(Game& g) {
  if (!IsNarratingBunt(g)) return 0;
  return DrawPhrase(g, 100);
}

void RollFreshBuntDie(Game& g) {
  if (IsQuickPlay(g))
    RollDecisionDieAuto(g);
  else
    RollDecisionDieForCheck(g);
}

void ChangeFieldingEndurance(Game& g, float delta) { Fielding(g.state, sides::PitcherEndurance) += delta; }

bool BuntThrowErred(Game& g, int16_t throwToAnotherBase) {
  GameState& s = g.state;
  // The check runs whether the game is shown or not, so that the same dice
  // make the same game.
  if (s.ErrorCheckFlag != 1) return false;
  CheckBuntError(g, throwToAnotherBase);
  return s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2;
}

std::string BuntBatterSurname(const Game& g) { return Surname(BatterAtPlate(g)); }
std::string BuntFielder(const Game& g) { return TrimBlanks(g.state.FielderName); }

}  // namespace tvr
