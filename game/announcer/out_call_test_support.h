#pragma once
// The narration fixture set for one out call at a time: the CUBS at bat
// (KESSINGER at the plate; runners UNDLEY on third, OUNG on second and
// ENKINS on first by base state) against the METS in the field (EAVER,
// ROTE, LENDENON, EIS, CHARLES, ARRELSON, ONES, GEE, WOBODA by position).
// The call's rolls are scripted and followed by one marker roll that only
// the out line can take, so a test sees whether the out line was asked for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/announcer/narration_test_support.h"

namespace tvr::testing_support {

using LineList = std::vector<std::string>;

class OutCallFixture : public NarrationFixture {
 protected:
  // A fresh play: bases 0..7, the outs before it, the lines, the batter's
  // score-sheet cell and the script emptied, the game shown.
  void Situation(int bases, int16_t outs) {
    GameState& s = told.state;
    static constexpr int kFlags[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                         {1, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}};
    s.RunnerOnFirst = static_cast<int16_t>(kFlags[bases][0]);
    s.RunnerOnSecond = static_cast<int16_t>(kFlags[bases][1]);
    s.RunnerOnThird = static_cast<int16_t>(kFlags[bases][2]);
    s.RunnerNameFirst = s.RunnerOnFirst ? s.VisitorLineup[9] : "";
    s.RunnerNameSecond = s.RunnerOnSecond ? s.VisitorLineup[8] : "";
    s.RunnerNameThird = s.RunnerOnThird ? s.VisitorLineup[7] : "";
    s.BaseState = static_cast<int16_t>(bases);
    s.Outs = outs;
    s.AnnouncerSpeed = 500;
    s.HitAndRunOn = 0;
    s.ShortFlyFlag = 0;
    s.ErrorCheckFlag = 0;
    s.GameOver = 0;
    s.HalfInningBatterCount = 0;
    s.OneTwoThreeInning = false;
    s.VisitorScoreSheet[s.ScoreSheetInningBase + s.VisitorBattingSlot] = {"", "", ""};
    told.play = PerPlayValues{};
    screen.log.clear();
    wording.script.clear();
  }
  void QuickPlay() { told.state.AnnouncerSpeed = 1; }
  // Quick play in the top of the 9th with the home club ahead, where a third
  // out ends the game, and a phrase roll left by an earlier call: an out line
  // asked for would draw a roll and end the game at once.
  void QuickPlayWhereTheThirdOutEndsTheGame() {
    QuickPlay();
    GameState& s = told.state;
    s.InningValue = 8.0f;
    s.TeamRuns[0] = 1;
    s.TeamRuns[1] = 2;
    s.PhraseRollValue = kEarlierRoll;
  }
  // No out line was asked for, by the script, the roll and the game's end.
  void ExpectNoOutLine() const {
    EXPECT_FALSE(OutLineAskedFor());
    EXPECT_EQ(told.state.PhraseRollValue, kEarlierRoll);
    EXPECT_EQ(told.state.GameOver, 0);
  }

  // The call's rolls, then the marker.
  void Script(const std::vector<int>& rolls) {
    wording.script.assign(rolls.begin(), rolls.end());
    wording.script.push_back(kOutLineMarker);
  }
  // Every roll of the script was drawn; the marker tells the out line.
  bool RollsUsed() const {
    return wording.script.empty() || (wording.script.size() == 1 && wording.script.front() == kOutLineMarker);
  }
  bool OutLineAskedFor() const { return wording.script.empty(); }

  // The call's own lines: all lines without the out line, else the first
  // `count` lines (the out line's follow).
  LineList CallLines(size_t count) const {
    LineList lines = Lines();
    if (OutLineAskedFor() && lines.size() > count) lines.resize(count);
    return lines;
  }

  static constexpr int kOutLineMarker = 1;
  static constexpr int16_t kEarlierRoll = 42;
};

}  // namespace tvr::testing_support
