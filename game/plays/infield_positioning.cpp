// The computer manager's infield with a runner on third and fewer than two
// outs: in, corners in, or as it is. It runs before the pitch and again when
// the card sends the play to the rare-play chart; each run draws its own
// d100 and only ever sets a flag.

#include "common/formats/game_side.h"
#include "game/engine/current_play.h"
#include "game/engine/outs.h"
#include "game/plays/dispatch.h"
#include "rules/cm_defense_rules.h"

namespace tvr {

void DecideCmInfieldPositioning(Game& g) {
  GameState& s = g.state;
  s.PhraseRollValue = static_cast<int16_t>(g.rng.Below(100));
  UpdateBaseState(g);
  const int lead = Runs(s, FieldingSide(s)) - Runs(s, BattingSide(s));
  switch (CmInfieldSetting({s.InningValue, s.BaseState, s.Outs, lead}, s.PhraseRollValue)) {
    case InfieldSetting::In:
      s.InfieldIn = 1;
      break;
    case InfieldSetting::CornersIn:
      s.CornersIn = true;
      break;
    case InfieldSetting::Normal:
      break;
  }
  if (IsQuickPlay(g)) return;
  if (s.InfieldIn == 1)
    ShowDefenseChoice(g, "Infield In");
  else if (s.CornersIn)
    ShowDefenseChoice(g, "Corners In");
  g.screen.ProcessEvents();
}

}  // namespace tvr
