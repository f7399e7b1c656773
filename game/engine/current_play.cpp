/*
 * Resets the play's values and puts a side's choice on the screen. ClearCurrentPlay names the
 * GameState fields it resets one by one, so a field of GameState not listed there keeps its value
 * into the next play.
 */
#include "game/engine/current_play.h"

#include "game/engine/waits.h"

namespace tvr {

void ClearCurrentPlay(Game& g) {
  GameState& s = g.state;
  s.StealThrowMade = 0;
  s.DeepFlyHitPending = 0;
  s.HitAndRunOn = 0;
  s.InfieldIn = 0;
  s.RangeCheckMark = 0;
  s.CmPinchMoveThisBatter = 0;
  s.StrikeoutOnPlayFlag = 0;
  s.FoulPopPlay = 0;
  s.GroundBallPlay = 0;
  s.LineDrivePlay = 0;
  s.PopUpPlay = 0;
  s.FlyBallPlay = 0;
  s.HitCredited = 0;
  s.RangeCheckDone = 0;
  s.PitcherFatigued = 0;
  s.ParkResultApplied = 0;
  s.OutfieldArmChecked = 0;
  s.WindEffect = 0;
  s.DeepFlyLeft = 0;
  s.DeepFlyRight = 0;
  s.DeepFlyCenter = 0;
  s.ShortFlyFlag = 0;
  s.ChartNumber = 0;
  s.CornersIn = false;
  s.NormalPlayChosen = false;
  s.RunOnContact = false;
  // A fresh value resets the whole struct, so a member added to PerPlayValues needs no line of its
  // own here.
  g.play = PerPlayValues{};
}

void ShowDefenseChoice(Game& g, std::string_view text) {
  if (IsQuickPlay(g)) return;
  g.screen.ShowDecisionCaption(DecisionPanel::Defense, text);
  WaitAnnouncerDelay(g);
}

void ShowOffenseChoice(Game& g, std::string_view text) {
  if (IsQuickPlay(g)) return;
  g.screen.ShowDecisionCaption(DecisionPanel::Offense, text);
  WaitAnnouncerDelay(g);
}

}  // namespace tvr
