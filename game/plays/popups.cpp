/*
 * Settles a ball popped up to an infielder. Five thin entry points hand a fielder number and a
 * narrator to ResolvePopUp, which refreshes the base state and takes one of two routes: the
 * infield fly, which rules out an error, or the ordinary catch, where ErrorCheckFlag may stop the
 * play before an out. Both work on the shared GameState and charge the fielding pitcher's
 * endurance before RecordOut changes the outs.
 */
#include "game/plays/popups.h"

#include <array>
#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/announcer/fly_narration.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/errors/error_checks.h"

namespace tvr {

namespace {

constexpr float kOutEndurance = 0.67f;

struct PhraseBand {
  int16_t high;  // the band ends here; it starts after the one before
  const char* line;
};

// The infield fly's opener by phrase roll.
constexpr std::array<PhraseBand, 5> kInfieldFlyOpeners = {{
    {29, "POPPED UP"},
    {49, "HIT STRAIGHT UP IN THE INFIELD"},
    {74, "POPPED HIM UP"},
    {94, "THIS IS A POP UP"},
    {99, "A MAJOR LEAGUE POP UP!"},
}};

// The bands must rise, since the first one reaching the roll wins: 74 gives POPPED HIM UP, 75
// gives THIS IS A POP UP. A roll above 99 would give an empty line.
const char* BandLine(const std::array<PhraseBand, 5>& bands, int16_t roll) {
  for (const PhraseBand& band : bands)
    if (roll <= band.high) return band.line;
  return "";
}

int16_t PhraseRoll(Game& g) {
  g.state.PhraseRollValue = static_cast<int16_t>(g.wording.Below(100));
  return g.state.PhraseRollValue;
}

// The out the infield fly makes, told by a second roll; one out before it
// makes it the second.
void SayInfieldFlyOut(Game& g) {
  GameState& s = g.state;
  // Overwrites PhraseRollValue, so the caller keeps the opener's roll in a local.
  const int16_t roll = PhraseRoll(g);
  const bool noOutYet = s.Outs == 0;
  const std::string count = noOutYet ? "ONE" : "TWO";
  const std::string ordinal = noOutYet ? "FIRST" : "SECOND";
  if (roll <= 19) {
    Say(g, count + " AWAY");
  } else if (roll <= 39) {
    Say(g, count + " DOWN");
  } else if (roll <= 54) {
    s.FielderPosition[0] = 1;
    LoadFielderName(g);
    Say(g, TrimBlanks(s.FielderName) + " GETS THE " + ordinal + " OUT");
  } else if (roll <= 69) {
    Say(g, "OUT NUMBER " + count);
  } else if (roll <= 84) {
    Say(g, Surname(s.CurrentBatterName) + " IS THE " + ordinal + " OUT");
  } else {
    Say(g, count + (noOutYet ? " MAN IS DOWN" : " MEN ARE DOWN"));
  }
}

void ResolvePopUp(Game& g, int16_t fielder, void (*popOutCall)(Game&)) {
  GameState& s = g.state;
  s.PopUpPlay = 1;
  UpdateBaseState(g);
  if ((s.BaseState == 5 || s.BaseState == 7) && s.Outs != 2) {
    ApplyInfieldFlyRule(g);
    RecordOut(g);
    return;
  }
  s.FielderPosition[0] = fielder;
  if (s.ErrorCheckFlag == 2) return;
  if (s.ErrorCheckFlag == 1) {
    CheckGroundBallError(g);
    // Still 1 or 2 after the check means an error settled the play: no out, charge or call
    // follows.
    if (s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2) return;
  }
  // Taken before RecordOut, because a third out changes sides and Fielding would then mean the
  // other team's pitcher.
  Fielding(s, sides::PitcherEndurance) -= kOutEndurance;
  popOutCall(g);
  RecordOut(g);
}

}  // namespace

void ApplyInfieldFlyRule(Game& g) {
  GameState& s = g.state;
  if (s.Outs == 2) return;
  // An infield fly cannot be dropped.
  s.ErrorCheckFlag = 0;
  const int16_t opener = PhraseRoll(g);
  // Set before the telling, since SayInfieldFlyOut may read the name.
  s.CurrentBatterName = BatterAtPlate(g);
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.CurrentBatterName).size());
  // Quick play skips the text and the second roll, but the opener's roll, the charge and the code
  // remain.
  if (!IsQuickPlay(g)) {
    Say(g, BandLine(kInfieldFlyOpeners, opener));
    Say(g, "THE INFIELD FLY RULE IS CALLED");
    SayInfieldFlyOut(g);
  }
  Fielding(s, sides::PitcherEndurance) -= kOutEndurance;
  RecordScoreSheetCode(g, "PO (if)", 0);
}

void ResolvePopUpToCatcher(Game& g) { ResolvePopUp(g, 2, NarratePopOutToCatcher); }
void ResolvePopUpToFirst(Game& g) { ResolvePopUp(g, 3, NarratePopOutToFirst); }
void ResolvePopUpToSecond(Game& g) { ResolvePopUp(g, 4, NarratePopOutToSecond); }
void ResolvePopUpToThird(Game& g) { ResolvePopUp(g, 5, NarratePopOutToThird); }
void ResolvePopUpToShort(Game& g) { ResolvePopUp(g, 6, NarratePopOutToShort); }

}  // namespace tvr
