// The automatic steal check: the steal cell of a fielding flip card decides
// whether the lead runner tries, and the signal slots remember for the rest
// of the half-inning what the card said about each runner.

#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/cards/flip_card_showing.h"
#include "game/engine/card_readers.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/plays/running_game.h"
#include "game/plays/steals.h"
#include "rules/steal_charts.h"

namespace tvr {

namespace {

constexpr int kSignalSlots = 4;

bool AutoStealOptionOn(const GameState& s) { return s.AutoStealFull || s.AutoStealMinimal; }

// The part of the steal cell for the base: characters 1-2 for a steal of
// second, 3-9 for a steal of third.
std::string StealCodePart(const std::string& code, int16_t baseState, int16_t targetBase) {
  // The first two characters count only with the base state at 1; a target of third takes up to
  // seven characters from the third on. The size test matters because substr throws when its start
  // lies past the end of the string.
  if (targetBase == 2 && baseState == 1) return code.substr(0, 2);
  if (targetBase == 3) return code.size() > 2 ? code.substr(2, 7) : std::string();
  return std::string();
}

bool SlotIsBlank(const GameState& s, int slot) { return TrimBlanks(s.SignalSlotRunner[slot]).empty(); }

// Name and code go back to full-width blanks, which SlotIsBlank recognises after trimming, so the
// slot can be filled again.
void ClearSlot(GameState& s, int slot) {
  s.SignalSlotRunner[slot] = std::string(kSignalRunnerWidth, ' ');
  s.SignalSlotCode[slot] = std::string(kSignalCodeWidth, ' ');
  s.SignalSlotBase[slot] = 0;
  s.SignalSlotQualified[slot] = false;
}

// What the qualification tells a runner who does not qualify yet, by base
// state and his steal number against the automatic number N.
std::string NotQualifiedText(int16_t baseState, int16_t stealNumber, int16_t n) {
  // With N = 10 and a runner on first, 8 is too low for the inning, 9 will do with two outs, and
  // 10 or more is only waiting for the first out.
  if (baseState == 1) {
    if (stealNumber < n - 1) return " does not qualify for steal attempt for inning";
    if (stealNumber == n - 1) return " will qualify for steal attempt with 2 outs";
    return " will qualify for steal attempt with 1 or 2 outs";
  }
  if (baseState == 2)
    return stealNumber < n ? " does not qualify for steal attempt for inning"
                           : " will qualify for steal attempt with 1 out";
  return "";
}

// An empty text means there is nothing to announce; the caller then says no line, but the runner
// still counts as qualified.
std::string QualifiedText(int16_t baseState, int16_t stealNumber, int16_t n) {
  if (baseState == 1 && stealNumber >= n) return " qualifies for steal attempt for inning";
  if (baseState == 1 && stealNumber == n - 1) return " qualifies for steal attempt with 2 outs";
  if (baseState == 2 && stealNumber >= n) return " qualifies for steal attempt with 1 out";
  return "";
}

void LineIfShown(Game& g, const std::string& line) {
  if (StealShown(g) && !line.empty()) Say(g, line);
}

}  // namespace

// True means neither the card nor the situation holds the runner back; it does not yet send him,
// since StealAttemptMade is set in QualifyAutoStealRunner. A remembered signal is tried first, and
// a new card is drawn only for a runner without one.
bool CheckAutoSteal(Game& g) {
  GameState& s = g.state;
  s.AutoStealActive = false;
  if (!AutoStealOptionOn(s)) return false;
  if (s.BaseState != 1 && s.BaseState != 2) return false;
  LookUpStealSignal(g);
  // CheckAutoStealSituation answers true when the situation forbids a try, hence the negation. A
  // qualified runner needs no new card but must still pass the outs and score tests each time.
  if (s.StealSignalQualified) return !CheckAutoStealSituation(g);
  if (!g.steal.NewRunner) return false;

  if (g.database == nullptr) return false;
  // The card has to be drawn before the situation is judged, because its "*" can override that
  // judgement. When the situation stops the runner here, nothing is remembered, so he still counts
  // as new at the next check.
  const int16_t card = DrawStealFlipCard(*g.database, g.rng, g.FieldingCard, s.PhraseRollValue);
  // A "*" on the card lets the runner try despite the situation.
  if (CheckAutoStealSituation(g) && g.FieldingCard.RunnerStealCode.find('*') == std::string::npos) return false;
  // The card of the steal check is shown without a wait.
  DrawFieldingFlipCard(*g.database, g.rng, card, g.FieldingCard, s.PhraseRollValue, FlipCardShowingOf(g, true));
  // IsNoAttemptCode also sets StealRunnerName and TargetBase, which RememberStealRunner stores
  // below, so it has to run first.
  if (!IsNoAttemptCode(g)) return true;
  LineIfShown(g, "(NA) No Attempt");
  RememberStealRunner(g, false);
  return false;
}

// Returns true when the try is ruled out: a target other than second or third, a pitcher whose
// grade is too low, a try for third without exactly one out, or a score outside the inning's
// window.
bool CheckAutoStealSituation(Game& g) {
  GameState& s = g.state;
  UpdateBaseState(g);
  SetStealRunnerByBaseState(g);
  const int16_t target = g.steal.TargetBase;
  if (target != 2 && target != 3) return true;
  const std::string runner = TrimBlanks(s.StealRunnerName);
  if ((runner == TrimBlanks(s.VisitorPitcher) || runner == TrimBlanks(s.HomePitcher)) && !CanPitcherRunnerSteal(g))
    return true;
  if (target == 3 && s.Outs != 1) return true;
  // The margin is seen from the batting side: 3 runs against 5 gives -2.
  const int margin = Runs(s, BattingSide(s)) - Runs(s, FieldingSide(s));
  return !AutoStealScoreWindowAllows(s.InningValue, margin);
}

// Takes the runner's grade from his hitter card against the fielding pitcher's hand; any hand
// other than "L" is read as right. The grade is copied before ReadCardResult runs, so the answer
// does not depend on what that call leaves in HitterCardBuffer. A grade of -1 still passes.
bool CanPitcherRunnerSteal(Game& g) {
  GameState& s = g.state;
  const std::string throws = ToUpperAscii(TrimBlanks(Fielding(s, sides::PitcherThrows)));
  g.HitterCardBuffer = *SharedHitterCardOf(g.seasonFolder, TrimBlanks(Batting(s, sides::TeamName)),
                                           throws == "L" ? OpposingHand::Left : OpposingHand::Right, s.StealRunnerName);
  g.steal.RunnerGrade = g.HitterCardBuffer.AutoStealRating;
  const int16_t grade = g.steal.RunnerGrade;
  ReadCardResult(g);
  return grade >= -1;
}

// Besides testing the code, this points StealRunnerName and TargetBase at the lead runner. In base
// states other than 1 and 2 it changes neither and returns false.
bool IsNoAttemptCode(Game& g) {
  GameState& s = g.state;
  const std::string& code = g.FieldingCard.RunnerStealCode;
  std::string part;
  if (s.BaseState == 1) {
    s.StealRunnerName = s.RunnerNameFirst;
    g.steal.TargetBase = 2;
    part = StealCodePart(code, 1, 2);
  } else if (s.BaseState == 2) {
    s.StealRunnerName = s.RunnerNameSecond;
    g.steal.TargetBase = 3;
    part = StealCodePart(code, 2, 3);
  }
  return part.find("NA") != std::string::npos;
}

// Ends in one of three ways: no slot matches and NewRunner stays true; a qualified slot restores
// its code and sets StealSignalQualified; or an unqualified slot is measured again.
void LookUpStealSignal(Game& g) {
  GameState& s = g.state;
  s.StealSignalQualified = false;
  g.steal.NewRunner = true;
  std::string runner;
  int16_t base = 0;
  if (s.BaseState == 1) {
    runner = s.RunnerNameFirst;
    base = 2;
  } else if (s.BaseState == 2) {
    runner = s.RunnerNameSecond;
    base = 3;
  }
  // The steal number below is read for this runner's base, not for the base
  // of whatever attempt came before.
  if (base != 0) g.steal.TargetBase = base;
  const std::string wanted = TrimBlanks(runner);
  int found = -1;
  for (int slot = 0; slot < kSignalSlots; ++slot) {
    // Name and base must both match, so what was remembered for a runner's steal of second is not
    // used once he stands on second and aims for third.
    if (TrimBlanks(s.SignalSlotRunner[slot]) != wanted || s.SignalSlotBase[slot] != base) continue;
    if (s.SignalSlotQualified[slot]) {
      s.StealSignalQualified = true;
      g.steal.NewRunner = false;
      g.FieldingCard.RunnerStealCode = s.SignalSlotCode[slot];
      return;
    }
    found = slot;
    break;
  }
  if (found < 0) return;

  // A runner who did not qualify yet is measured again with the outs of now.
  g.steal.NewRunner = false;
  // The stored code must be back in FieldingCard before ReadAutoStealNumber, which reads it from
  // there. Likewise the runner's name is set before LoadStealRatings. With N = 12 and two outs the
  // bar is 11, so a runner at 11, refused with none out when it was 13, is now promoted in his
  // slot.
  g.FieldingCard.RunnerStealCode = s.SignalSlotCode[found];
  const int16_t n = ReadAutoStealNumber(g);
  const int16_t needed = AutoStealQualifyingNumber(n, s.Outs);
  s.StealRunnerName = runner;
  LoadStealRatings(g);
  if (s.StealSbfValue >= needed) {
    s.SignalSlotQualified[found] = true;
    s.StealSignalQualified = true;
  }
}

// The 'E' is looked for in the whole code, while the number comes only from the part for the
// current base.
int16_t ReadAutoStealNumber(Game& g) {
  const std::string& code = g.FieldingCard.RunnerStealCode;
  g.steal.CodeHasE = code.find('E') != std::string::npos;
  return AutoStealNumberOf(StealCodePart(code, g.state.BaseState, g.steal.TargetBase));
}

void RememberStealRunner(Game& g, bool qualified) {
  GameState& s = g.state;
  const std::string first = TrimBlanks(s.RunnerNameFirst);
  const std::string second = TrimBlanks(s.RunnerNameSecond);
  // Runners no longer on first or second make room.
  for (int slot = 0; slot < kSignalSlots; ++slot) {
    if (SlotIsBlank(s, slot)) continue;
    const std::string name = TrimBlanks(s.SignalSlotRunner[slot]);
    // A runner who has moved from first to second keeps his old entry, as only the name is
    // compared here.
    if (name != first && name != second) ClearSlot(s, slot);
  }
  for (int slot = 0; slot < kSignalSlots; ++slot) {
    // The first blank slot is taken; if none is free, nothing is stored.
    if (!SlotIsBlank(s, slot)) continue;
    s.SignalSlotRunner[slot] = FitText(s.StealRunnerName, kSignalRunnerWidth);
    s.SignalSlotBase[slot] = g.steal.TargetBase;
    s.SignalSlotCode[slot] = FitText(g.FieldingCard.RunnerStealCode, kSignalCodeWidth);
    s.SignalSlotQualified[slot] = qualified;
    return;
  }
}

// Compares the runner's steal number with N adjusted for the outs. Only the path that returns true
// leaves StealAttemptMade at 1; both refusals store the runner and end the attempt with him
// holding.
bool QualifyAutoStealRunner(Game& g, int16_t n, bool askPerson) {
  GameState& s = g.state;
  const int16_t needed = AutoStealQualifyingNumber(n, s.Outs);
  if (StealShown(g) && s.AutoStealFull) {
    // With N = 10 and none out the line reads "Auto Steal Number = 10 + 1 = 11"; with one out it
    // stops after the 10.
    std::string line = "Auto Steal Number = " + std::to_string(n);
    if (s.Outs == 0) line += " + 1 = " + std::to_string(needed);
    if (s.Outs == 2) line += " - 1 = " + std::to_string(needed);
    Say(g, line);
  }
  s.StealAttemptMade = 0;
  const std::string runner = Surname(s.StealRunnerName);
  const int16_t number = s.StealSbfValue;
  if (number < needed) {
    const std::string text = NotQualifiedText(s.BaseState, number, n);
    if (!text.empty()) LineIfShown(g, runner + text);
    RememberStealRunner(g, false);
    EndStealWithRunnerHolding(g);
    return false;
  }
  const std::string text = QualifiedText(s.BaseState, number, n);
  if (!text.empty()) LineIfShown(g, runner + text);
  // A declined runner is stored as qualified, so LookUpStealSignal can offer him again without a
  // new card or measurement.
  if (askPerson && !g.screen.AskYesNo("Attempt Steal Now?", "TVR II", true)) {
    RememberStealRunner(g, true);
    EndStealWithRunnerHolding(g);
    return false;
  }
  s.StealAttemptMade = 1;
  return true;
}

}  // namespace tvr
