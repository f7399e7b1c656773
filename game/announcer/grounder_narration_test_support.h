#pragma once
// The narration fixture set for a ground-ball out: the CUBS bat in the top
// of the 3rd (KESSINGER at the plate; runners ENKINS on first, OUNG on
// second, UNDLEY on third as the bases need them) against the METS in the
// field (EAVER pitching, ROTE catching, LENDENON at first, EIS at second,
// CHARLES at third, ARRELSON at short).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/announcer/narration_test_support.h"

namespace tvr::testing_support {

using LineList = std::vector<std::string>;

class GrounderNarrationFixture : public NarrationFixture {
 protected:
  // The outs before the play, the bases and the fielder as the play routine
  // stores him; the score-sheet cell, the play-by-play and the rolls empty.
  void Situation(int16_t outs, int bases, int16_t fielder) {
    PutRunners(bases);
    GameState& s = told.state;
    const GameState& put = game.state;
    s.RunnerOnFirst = put.RunnerOnFirst;
    s.RunnerOnSecond = put.RunnerOnSecond;
    s.RunnerOnThird = put.RunnerOnThird;
    s.RunnerNameFirst = put.RunnerNameFirst;
    s.RunnerNameSecond = put.RunnerNameSecond;
    s.RunnerNameThird = put.RunnerNameThird;
    s.BaseState = put.BaseState;
    s.Outs = outs;
    s.FielderPosition[0] = fielder;
    s.BatterSideCode = 'R';
    s.DecisionDieValue = 5;
    s.InfieldIn = 0;
    s.CornersIn = false;
    s.HitAndRunOn = 0;
    s.ErrorCheckFlag = 0;
    s.VisitorScoreSheet[s.ScoreSheetInningBase + s.VisitorBattingSlot] = {"", "", ""};
    told.play = PerPlayValues{};
    screen.log.clear();
    wording.script.clear();
  }

  // Tells the play with these wording rolls, then offers the out line one
  // more roll: true when the out line followed and drew it.
  bool Tell(void (*call)(Game&), const std::vector<int>& rolls) {
    wording.script.assign(rolls.begin(), rolls.end());
    wording.script.push_back(kOutLineRoll);
    call(told);
    return wording.script.empty();
  }

  // The lines written, less what an out line added after them.
  LineList LinesBefore(size_t count) const {
    LineList lines = Lines();
    if (lines.size() > count) lines.resize(count);
    return lines;
  }

  int TeamDoublePlays() { return Team("METS").GameDoublePlays; }

  // Tells one case and checks its lines, code and out line (which drew the
  // offered roll, or wrote after the call's lines: the line that ends a
  // half-inning on a double play draws none).
  template <typename Case>
  void Check(const Case& c) {
    const GameState before = told.state;
    const bool outLine = Tell(c.call, c.rolls) || Lines().size() > c.lines.size();
    // The play routine moves the runners and records the outs afterwards.
    const GameState& after = told.state;
    EXPECT_EQ(after.Outs, before.Outs);
    EXPECT_EQ(after.BaseState, before.BaseState);
    EXPECT_EQ(after.RunnerOnFirst + 2 * after.RunnerOnSecond + 4 * after.RunnerOnThird,
              before.RunnerOnFirst + 2 * before.RunnerOnSecond + 4 * before.RunnerOnThird);
    EXPECT_EQ(after.TeamRuns, before.TeamRuns);
    if (c.outLine)
      EXPECT_EQ(LinesBefore(c.lines.size()), c.lines);
    else
      EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Codes(), c.code);
    EXPECT_EQ(outLine, c.outLine);
  }

  static constexpr int kOutLineRoll = 0;
};

}  // namespace tvr::testing_support
