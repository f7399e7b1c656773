// The computer manager's defense before each pitch: the late defensive
// replacement, queued replacements, a new pitcher for one batted for, the
// intentional walk, the infield, and whether the pitcher stays.

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/outs.h"
#include "game/engine/season_rules.h"
#include "game/lineups/cm_lineup_changes.h"
#include "game/lineups/cm_pitcher_choice.h"
#include "game/lineups/starting_lineups.h"
#include "game/manager/computer_manager.h"
#include "game/manager/defense_steps.h"
#include "game/plays/dispatch.h"
#include "rules/cm_defense_rules.h"

namespace tvr {

namespace {

void RequestPitchingChange(GameState& s) {
  s.DecisionLetter = "C";
  s.CmSubstitutionPending = 1;
}

// The tiring test, or from the 7th the relief rules of whoever pitches.
void DecidePitcherStays(Game& g, const Roster& roster, bool older) {
  const GameState& s = g.state;
  // InningValue counts from 0 with .5 for a bottom half, so 6.0 is the top of the 7th and 5.5 the
  // bottom of the 6th.
  if (s.InningValue < 6.0f)
    DecideCmPitchingChange(g, older);
  else if (Fielding(s, sides::PitchersUsedCount) == 1)
    DecideCmReliefForStarter(g, roster, older);
  else
    DecideCmReliefForReliever(g, roster, older);
}

// The fielding side's closer still pitches in a save situation.
bool CloserKeptInSaveSituation(const GameState& s, const Roster& roster, bool older) {
  // True sends the caller to the tiring test alone, so neither endurance nor the relief rules can
  // replace him. From the top of the 9th (8.0), a lead of 1 to 3 counts; the newer seasons also
  // need the side's closer call on record.
  const Side fielding = FieldingSide(s);
  const int lead = FieldingLead(s);
  if (s.InningValue < 8.0f || lead < 1 || lead > 3) return false;
  if (!older && Of(s, fielding, sides::CmReliefCalled) != 1) return false;
  const std::string pitcher = TrimBlanks(Of(s, fielding, sides::Pitcher));
  for (const RosterRecord& r : roster.Pitchers)
    if (TrimBlanks(r.PitcherCode) == pitcher && (r.PCR == 1 || r.PCL == 1)) return true;
  return false;
}

// A tired pitcher with a safe lead, bases empty and an out made: no
// automatic change; the rules decide.
bool SafeLeadException(const GameState& s, bool older) {
  const float endurance = Fielding(s, sides::PitcherEndurance);
  // The home team up 2 with endurance -1.5, one out and nobody on qualifies; visitors or an older
  // season would need 3. Endurance -2.0 is already too low, 0.0 still counts.
  const int needed = older || FieldingSide(s) == Side::Visitors ? 3 : 2;
  return endurance > -2.0f && endurance <= 0.0f && s.HalfInningStart != 1 && s.Outs >= 1 && s.BaseState == 0 &&
         FieldingLead(s) >= needed;
}

}  // namespace

int FieldingLead(const GameState& s) { return Runs(s, FieldingSide(s)) - Runs(s, BattingSide(s)); }

// Rolls nothing itself: the caller must have put a d100 in PhraseRollValue and brought BaseState
// up to date. It only ever sets "I" and leaves the letter alone otherwise.
void DecideCmIntentionalWalk(Game& g) {
  GameState& s = g.state;
  if (IsDesignatedHitterInUse(g) || s.Outs != 2) return;
  const int slot = Batting(s, sides::BattingSlot);
  // The ninth batter is followed by no slot 10.
  if (slot < 1 || slot >= 9 || Batting(s, sides::Positions)[slot + 1] != 1) return;
  const bool battingCloserUsed = Batting(s, sides::CmReliefCalled) == 1;
  if (CmIntentionalWalk({s.InningValue, s.BaseState, s.Outs, FieldingLead(s)}, s.PhraseRollValue, battingCloserUsed))
    s.DecisionLetter = "I";
}

// Not a plain query: on success it also records the pitcher against the present batter, which lets
// the next batter's check succeed.
bool HasPitcherFacedPreviousBatter(Game& g) {
  GameState& s = g.state;
  auto& faced = Batting(s, sides::PitcherFacedBySlot);
  const std::string pitcher = TrimBlanks(Fielding(s, sides::Pitcher));
  const int slot = Batting(s, sides::BattingSlot);
  if (slot < 1 || slot > 9) return false;
  // With nobody recorded in slot 1, the ninth slot is filled in, so a leadoff man in slot 1 finds
  // a match there and the chain can begin.
  if (faced[1].empty()) faced[9] = pitcher;
  const int previous = slot == 1 ? 9 : slot - 1;
  if (faced[previous] != pitcher) return false;
  faced[slot] = pitcher;
  return true;
}

// The order matters: fielders first, then a pitcher batted for, the walk, the infield and last the
// pitcher's staying. An early return leaves the later draws unmade.
void DecideCmDefenseWithRules(Game& g, bool older) {
  GameState& s = g.state;
  s.DecisionLetter.clear();
  LoadBatterBattingSide(g);

  const int lead = FieldingLead(s);
  if (s.HalfInningStart == 1 && lead >= 1 && lead <= 3 &&
      ((s.InningValue == 8.0f && FieldingSide(s) == Side::Home) ||
       (s.InningValue == 8.5f && FieldingSide(s) == Side::Visitors)))
    DecideCmDefensiveReplacement(g);

  if (s.HalfInningStart == 1) {
    if (FieldingSide(s) == Side::Home)
      QueueHomeDefensiveReplacements(g);
    else
      QueueVisitorDefensiveReplacements(g);
    if (Fielding(s, sides::PinchPlayerCount) > 0 && s.HalfInningStart == 1) ManageLineups(g);
  }

  // A pinch hitter took the pitcher's place in the batting order.
  if (!IsDesignatedHitterInUse(g)) {
    const int slot = SlotOfPosition(s, FieldingSide(s), 1);
    // Only the first seven characters of the names are compared.
    if (slot != 0 && Fielding(s, sides::Lineup)[slot].substr(0, 7) != Fielding(s, sides::Pitcher).substr(0, 7)) {
      RequestPitchingChange(s);
      return;
    }
  }

  UpdateBaseState(g);
  // The walk uses this draw; infield positioning then stores its own in the same field, where the
  // older seasons' relief rules look for it.
  s.PhraseRollValue = static_cast<int16_t>(g.rng.Below(100));
  DecideCmIntentionalWalk(g);
  if (s.DecisionLetter == "I") return;
  DecideCmInfieldPositioning(g);
  // A new pitcher is not taken out before he has faced a batter, however low his endurance.
  if (!HasPitcherFacedPreviousBatter(g)) return;

  s.CurrentTeam = Fielding(s, sides::TeamName);
  s.CurrentSide = SideNumber(FieldingSide(s));
  // Holds the shared roster alive for as long as the reference below is used.
  const std::shared_ptr<const Roster> heldRoster =
      ReadSharedRoster(PlayerFileName(g.seasonFolder, TrimBlanks(Fielding(s, sides::TeamName)), TeamFile::Roster));
  const Roster& roster = *heldRoster;

  if (CloserKeptInSaveSituation(s, roster, older)) {
    DecideCmPitchingChange(g, older);
    return;
  }
  if (SafeLeadException(s, older)) {
    if (s.InningValue < 6.0f)
      DecideCmPitchingChange(g, older);
    else
      DecidePitcherStays(g, roster, older);
    return;
  }
  // Set before the rules run so that their hold rules can still clear it. Endurance 0.0 asks for a
  // change, 0.1 does not, and a change already declined is not asked for again here.
  if (Fielding(s, sides::PitcherEndurance) <= 0.0f && !g.play.PitchingChangeDeclined) s.DecisionLetter = "C";
  DecidePitcherStays(g, roster, older);
}

void DecideCmDefense(Game& g) { DecideCmDefenseWithRules(g, false); }

void DecideCmDefenseOlderSeasons(Game& g) { DecideCmDefenseWithRules(g, true); }

}  // namespace tvr
