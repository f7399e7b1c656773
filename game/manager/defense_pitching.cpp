// Whether the fielding side's pitcher stays: the tiring test and its hold
// rules, the early change of a tiring starter, and from the 7th the relief
// calls (closer, set-up man, matchups, left-handed specialist). None of them
// names the pitcher who comes in; "C" with the change pending hands that to
// the pitcher choice.

#include <filesystem>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/season_rules.h"
#include "game/lineups/cm_pitcher_choice.h"
#include "game/manager/defense_steps.h"
#include "rules/cm_defense_rules.h"

namespace tvr {

namespace {

namespace fs = std::filesystem;

CmSituation SituationOf(const GameState& s) { return {s.InningValue, s.BaseState, s.Outs, FieldingLead(s)}; }

std::string FieldingThrows(const GameState& s) { return ToUpperAscii(TrimBlanks(Fielding(s, sides::PitcherThrows))); }

void CallFor(GameState& s, int16_t GameState::*flag) {
  s.*flag = 1;
  s.DecisionLetter = "C";
}

// A pitcher of the fielding side who can come in: active, available, not
// yet used.
bool IsFree(const GameState& s, const RosterRecord& r) {
  return r.ActiveRosterFlag != 0 && r.PitcherStatus == 1 && !HasPitched(s, FieldingSide(s), TrimBlanks(r.PitcherCode));
}

bool Throws(const RosterRecord& r, const char* hand) { return ToUpperAscii(TrimBlanks(r.PTHROWS)) == hand; }

// The pitcher's game line; a pitcher without a statistics file has none.
PitchingRecord GameLine(const Game& g) {
  const GameState& s = g.state;
  const fs::path file = PlayerFileName(g.seasonFolder, TrimBlanks(Fielding(s, sides::TeamName)),
                                       TrimBlanks(Fielding(s, sides::Pitcher)), PlayerFile::Pitching);
  if (!FileExists(file)) return {};
  return ReadPitchingRecord(file);
}

// Clears the letter when a home run cannot tie and the pitcher bats soon.
void ApplyHoldRule(GameState& s, int battingDistance) {
  if (battingDistance <= 4 && s.HalfInningStart != 1 && Fielding(s, sides::PitcherEndurance) >= -1.0f &&
      CmHomeRunCannotTie(FieldingLead(s), s.BaseState))
    s.DecisionLetter.clear();
}

}  // namespace

void DecideCmPitchingChange(Game& g, bool older) {
  GameState& s = g.state;
  const PitchingRecord line = GameLine(g);
  const TiringLimits& limits = CmTiringLimits(older);
  const bool starter = Fielding(s, sides::PitchersUsedCount) == 1;
  const int runsAllowed = Runs(s, BattingSide(s));
  const bool noHomeRun = line.GameHomeRunsAllowed == 0;
  if (!g.play.PitchingChangeDeclined) {
    const bool tired =
        starter
            ? (runsAllowed >= limits.starterRunsWithoutHomeRun && noHomeRun) || runsAllowed >= limits.starterRuns
            : (s.InningValue >= 4.0f && line.GameEarnedRuns >= limits.relieverEarnedRunsWithoutHomeRun && noHomeRun) ||
                  line.GameEarnedRuns >= limits.relieverEarnedRuns;
    if (tired) s.DecisionLetter = "C";
  }

  if (!IsDesignatedHitterInUse(g)) {
    // The pitcher bats: a plain difference of slots, which may be negative.
    const int pitcherSlot = SlotOfPosition(s, FieldingSide(s), 1);
    if (pitcherSlot != 0) {
      const int distance = pitcherSlot - Fielding(s, sides::BattingSlot);
      if (s.InningValue < 7.0f) ApplyHoldRule(s, distance);
      if (s.InningValue >= 8.0f && s.InningValue < 9.0f && starter) ApplyHoldRule(s, distance);
    }
  }
  if (s.DecisionLetter == "C") s.CmSubstitutionPending = 1;
}

void DecideCmRandomChange(Game& g, bool older) {
  GameState& s = g.state;
  s.PhraseRollValue = static_cast<int16_t>(g.rng.Below(100));
  if (Fielding(s, sides::PitcherEndurance) < 2.0f && CmRandomChange(SituationOf(s), s.PhraseRollValue, older))
    CallFor(s, &GameState::CmReliefRule1Flag);
  DecideCmPitchingChange(g, older);
}

void HoldCmPitcherOnSafeLead(Game& g) {
  GameState& s = g.state;
  if (s.InningValue >= 6.0f && Fielding(s, sides::PitcherEndurance) >= -2.0f &&
      CmSafeLeadWithRunners(FieldingLead(s), s.BaseState))
    s.DecisionLetter.clear();
}

void DecideCmCloserCall(Game& g, const Roster& roster) {
  GameState& s = g.state;
  if (!CmCloserCallSituation(SituationOf(s))) return;
  for (int rank = 1; rank <= 5; ++rank)
    for (const RosterRecord& r : roster.Pitchers)
      if (IsFree(s, r) && ((r.PCR == 1 && r.PCRR == rank) || (r.PCL == 1 && r.PCLR == rank))) {
        CallFor(s, &GameState::CmPitchingChangeThisHalf);
        return;
      }
}

void DecideCmReliefForStarter(Game& g, const Roster& roster, bool older) {
  GameState& s = g.state;
  HoldCmPitcherOnSafeLead(g);
  if (s.CmPitchingChangeThisHalf == 1) return DecideCmPitchingChange(g, older);
  const bool tiredEnough = !older || Fielding(s, sides::PitcherEndurance) <= 0.0f;
  if (Fielding(s, sides::CmReliefCalled) != 1 && tiredEnough) DecideCmCloserCall(g, roster);
  if (s.CmSubstitutionPending == 1) return DecideCmPitchingChange(g, older);

  const std::string throws = FieldingThrows(s);
  const RosterRecord* specialist = nullptr;
  if (s.BatterBattingSide == kBatsBoth) {
    if (throws == "L") return DecideCmPitchingChange(g, older);
    for (const RosterRecord& r : roster.Pitchers)
      if (!specialist && Throws(r, "L") && r.PSML == 1 && IsFree(s, r)) specialist = &r;
  } else {
    if (throws == "R") return DecideCmPitchingChange(g, older);
    for (const RosterRecord& r : roster.Pitchers)
      if (!specialist && Throws(r, "R") && r.PSMR == 1 && IsFree(s, r)) specialist = &r;
    // The older seasons go to him one time in five, by the infield's draw.
    if (older && s.PhraseRollValue > 19) specialist = nullptr;
  }
  if (specialist)
    DecideCmRandomChange(g, older);
  else
    DecideCmPitchingChange(g, older);
}

void LoadNextBattersBattingSides(Game& g) {
  GameState& s = g.state;
  const int slot = Batting(s, sides::BattingSlot);
  const int onDeck = slot >= 9 ? 1 : slot + 1;
  const int inTheHole = onDeck >= 9 ? 1 : onDeck + 1;
  const auto& lineup = Batting(s, sides::Lineup);
  if (auto code = ReadBattingSideCode(g, lineup[onDeck])) s.OnDeckBattingSide = *code;
  if (auto code = ReadBattingSideCode(g, lineup[inTheHole])) s.InTheHoleBattingSide = *code;
}

void DecideCmReliefForReliever(Game& g, const Roster& roster, bool older) {
  GameState& s = g.state;
  if (s.CmPitchingChangeThisHalf == 1) return DecideCmPitchingChange(g, older);
  if (older) s.PhraseRollValue = static_cast<int16_t>(g.rng.Below(100));
  if (Fielding(s, sides::CmReliefCalled) != 1) DecideCmCloserCall(g, roster);

  const std::string throws = FieldingThrows(s);
  if (throws == "L" && (s.BatterBattingSide == kBatsLeft || s.BatterBattingSide == kBatsBoth))
    return DecideCmPitchingChange(g, older);
  if (throws != "L" && s.CmReliefRule1Flag == 1) return DecideCmPitchingChange(g, older);

  // The best set-up man against right-handed batters in the 8th with a
  // narrow lead.
  const int lead = FieldingLead(s);
  const bool setupSituation =
      s.InningValue >= 7.0f && s.InningValue < 8.0f && lead >= 1 && lead <= 3 && (!older || s.PhraseRollValue <= 49);
  for (const RosterRecord& r : roster.Pitchers)
    if (setupSituation && IsFree(s, r) && r.PSMR == 1 && r.PSMRR == 1) {
      CallFor(s, &GameState::CmReliefRule1Flag);
      return DecideCmPitchingChange(g, older);
    }

  LoadNextBattersBattingSides(g);
  const bool nextTwoLeft = s.OnDeckBattingSide == kBatsLeft && s.InTheHoleBattingSide == kBatsLeft;
  if (throws == "L" && lead >= -3 && lead <= 3 && s.BatterBattingSide != kBatsLeft && s.BaseState == 0 &&
      s.InningValue >= 6.0f && !nextTwoLeft)
    return DecideCmMatchupChange(g, roster, older);
  if (lead >= -5 && lead <= 5 && s.BaseState >= 2 && s.BaseState <= 7 && s.InningValue >= 6.0f)
    return DecideCmMatchupChange(g, roster, older);
  DecideCmPitchingChange(g, older);
}

void DecideCmMatchupChange(Game& g, const Roster& roster, bool older) {
  GameState& s = g.state;
  const std::string throws = FieldingThrows(s);
  if (s.BatterBattingSide == kBatsLeft) {
    if (s.CmSubstitutionPending != 1) {
      s.PhraseRollValue = static_cast<int16_t>(g.rng.Below(100));
      if (throws != "L") DecideCmLeftySpecialistChange(g, roster, older);
    }
    return DecideCmPitchingChange(g, older);
  }
  // A batter whose side is unknown: no change is considered at all.
  if (s.BatterBattingSide != kBatsBoth && s.BatterBattingSide != kBatsRight) return;
  if (s.CmSubstitutionPending != 1 && throws != "R") {
    const std::string pitcher = TrimBlanks(Fielding(s, sides::Pitcher));
    bool staysAsSetupMan = false;
    for (const RosterRecord& r : roster.Pitchers)
      if (TrimBlanks(r.PitcherCode) == pitcher && r.PSMR == 1) staysAsSetupMan = true;
    // Right-handed relief: set-up man, then middle, then long; a call made
    // earlier in the half-inning (or not yet carried out) ends the search.
    const struct {
      int16_t RosterRecord::*role;
      int16_t GameState::*call;
    } searches[] = {
        {&RosterRecord::PSMR, &GameState::CmReliefRule1Flag},   // set-up man against right-handed batters
        {&RosterRecord::PMR, &GameState::CmReliefRule2Flag},    // middle relief
        {&RosterRecord::PLREL, &GameState::CmReliefRule3Flag},  // long relief
    };
    bool done = staysAsSetupMan;
    for (const auto& search : searches) {
      for (const RosterRecord& r : roster.Pitchers) {
        if (done) break;
        if (Throws(r, "R") && r.ActiveRosterFlag == 1 && r.PitcherStatus == 1 && r.*search.role == 1 &&
            !HasPitched(s, FieldingSide(s), TrimBlanks(r.PitcherCode)))
          CallFor(s, search.call);
        done = s.*search.call == 1;
      }
    }
  }
  DecideCmPitchingChange(g, older);
}

void DecideCmLeftySpecialistChange(Game& g, const Roster& roster, bool older) {
  GameState& s = g.state;
  const bool homeFields = FieldingSide(s) == Side::Home;
  for (const RosterRecord& r : roster.Pitchers)
    if (Throws(r, "L") && IsFree(s, r) && r.PSML == 1 &&
        CmLeftySpecialistCall(SituationOf(s), homeFields, s.OnDeckBattingSide, s.InTheHoleBattingSide,
                              s.PhraseRollValue, older))
      CallFor(s, &GameState::CmReliefRule1Flag);
}

}  // namespace tvr
