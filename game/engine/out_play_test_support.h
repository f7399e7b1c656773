#pragma once
// The fixture of the out plays (slow rollers, pop-ups, liners, flies, foul
// pops): the hit plays' fixture with the game shown (so that charts, lines
// and questions can be seen), both managers human, and one call that sets up
// the bases and outs of a play afresh.

#include <string>
#include <vector>

#include "game/engine/hit_test_support.h"

namespace tvr::testing_support {

class OutPlayFixture : public HitFixture {
 protected:
  // The visitors at bat with these bases and outs in a shown game; the
  // infield back, no hit and run, no error due, no runs yet, the home
  // pitcher at 5.0 and the batter's score-sheet cell empty. The cards are
  // written again from `speed`, `arm` and `range` unless `writeCards` is
  // false (a test that plays many plays on the same cards).
  void Prepare(int bases, int16_t outs, bool writeCards = true) {
    VisitorsBatWith(outs);
    PutRunners(bases);
    GameState& s = game.state;
    s.AnnouncerSpeed = 500;
    s.ErrorCheckFlag = 0;
    s.HitAndRunOn = 0;
    s.InfieldIn = 0;
    s.CornersIn = false;
    s.RunOnContact = false;
    s.ShortFlyFlag = 0;
    s.GroundBallPlay = s.LineDrivePlay = s.PopUpPlay = s.FlyBallPlay = s.FoulPopPlay = 0;
    s.HitCredited = 0;
    s.DeepFlyHitPending = 0;
    s.DeepFlyLeft = s.DeepFlyRight = s.DeepFlyCenter = 0;
    s.WindEffect = 0;
    s.TeamRuns = {0, 0};
    s.VisitorHits = 0;
    s.HomePitcherEndurance = 5.0f;
    s.VisitorScoreSheet[s.ScoreSheetInningBase + s.VisitorBattingSlot] = {"        ", "        ", "        "};
    game.play = PerPlayValues{};
    shown.log.clear();
    shown.managerAnswers.clear();
    if (writeCards) WritePlayerCards();
  }

  // Outs credited to the home pitcher this game.
  int SeaverOuts() { return static_cast<int>(Pitching("METS", "TSEAVER").GameInningsPitched / 0.333f + 0.5f); }

  // The home team's double plays this game.
  int16_t MetsDoublePlays() const { return ReadTeamRecord(TeamFilePath("METS")).GameDoublePlays; }

  // The codes of the batter's score-sheet cell, "|"-joined ("LO 5|DP 5U").
  std::string Codes() const {
    std::string codes;
    for (const std::string& code : BatterCell()) {
      const std::string trimmed = TrimBlanks(code);
      if (trimmed.empty()) continue;
      if (!codes.empty()) codes += "|";
      codes += trimmed;
    }
    return codes;
  }

  // The dice of the decision rolls to come.
  void Dice(const std::vector<int>& reds) {
    for (int red : reds) dice.Push(red);
  }

  // `play(roll, bases, outs)` for every roll of two dice (11..66) on every
  // bases and outs, each prepared afresh on the same cards with the first
  // slot's batter up (a play before may have kept its batter up) and dice
  // that roll 0 from then on.
  template <class Play>
  void ForEveryRollBasesAndOuts(Play play) {
    for (int white = 1; white <= 6; ++white) {
      for (int black = 1; black <= 6; ++black) {
        for (int bases = 0; bases <= 7; ++bases) {
          for (int16_t outs = 0; outs <= 2; ++outs) {
            game.state.VisitorBattingSlot = 1;
            Prepare(bases, outs, false);
            for (int i = 0; i < 40; ++i) dice.Push(0);
            play(static_cast<int16_t>(white * 10 + black), bases, outs);
          }
        }
      }
    }
  }
};

}  // namespace tvr::testing_support
