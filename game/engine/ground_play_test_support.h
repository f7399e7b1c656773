#pragma once
// The play fixture with what the ground-ball plays read besides the bases:
// hitter cards for the fielding METS (range, double-play rating) and for the
// CUBS batter and runners (speed), the fielding pitcher at 5.00 endurance,
// and readings of the bases, runs and counts a play changes.

#include <cmath>
#include <map>
#include <string>

#include "game/engine/play_test_support.h"

namespace tvr::testing_support {

class GroundPlayFixture : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    batter.SpeedLetter = "C";
    WriteCards();
    for (const FixturePlayer& p : kMetsLineup) {
      HitterCard card;
      card.Name = p.code;
      card.RangeRating = 3;
      card.DoublePlayRating = 0;
      card.SpeedLetter = "C";
      card.ErrorRating = 20;  // no error unless a test sets one
      metsCards[p.code] = card;
      WriteCard("METS", card);
    }
    for (const FixturePlayer& p : kCubsLineup) {
      if (std::string(p.code) == "DKKESSINGER") continue;
      HitterCard card;
      card.Name = p.code;
      card.SpeedLetter = "C";
      WriteCard("CUBS", card);
    }
    game.state.HomePitcherEndurance = 5.0f;
    game.state.BatterSideCode = 82;
    game.state.VisitorBattingSlot = 1;
  }

  // Both of a player's hitter cards.
  void WriteCard(const std::string& team, const HitterCard& card) {
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
      WriteHitterCardFile(HitterCardPath(season, team, hand, card.Name), card);
  }

  // The double-play ratings of the METS shortstop and second baseman.
  void SetPivotRatings(int16_t shortstop, int16_t second) {
    metsCards["BHARRELSON"].DoublePlayRating = shortstop;
    metsCards["AWEIS"].DoublePlayRating = second;
    WriteCard("METS", metsCards["BHARRELSON"]);
    WriteCard("METS", metsCards["AWEIS"]);
  }

  void SetBatterSpeed(const char* letter) {
    batter.SpeedLetter = letter;
    WriteCards();
  }

  void SetCubsSpeed(const char* code, const char* letter) {
    HitterCard card;
    card.Name = code;
    card.SpeedLetter = letter;
    WriteCard("CUBS", card);
  }

  // The bases as "third second first": B the batter, 1, 2 and 3 the runners
  // PutRunners put on first, second and third, "-" an empty base.
  std::string Bases() const {
    const GameState& s = game.state;
    auto label = [&](int16_t flag, const std::string& name) -> std::string {
      if (flag != 1) return "-";
      if (name == "DKKESSINGER") return "B";
      if (name == s.VisitorLineup[9]) return "1";
      if (name == s.VisitorLineup[8]) return "2";
      if (name == s.VisitorLineup[7]) return "3";
      return "?" + name;
    };
    return label(s.RunnerOnThird, s.RunnerNameThird) + " " + label(s.RunnerOnSecond, s.RunnerNameSecond) + " " +
           label(s.RunnerOnFirst, s.RunnerNameFirst);
  }

  // What a play changed: taken before and compared after.
  struct Counts {
    int runs = 0;
    int runsBattedIn = 0;
    int teamDoublePlays = 0;
    float pitcherInnings = 0;
    float inning = 0;
    int16_t outs = 0;
  };
  Counts Take() {
    Counts c;
    c.runs = game.state.TeamRuns[0];
    c.runsBattedIn = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
    c.teamDoublePlays = Team("METS").GameDoublePlays;
    c.pitcherInnings = Pitching("METS", "TSEAVER").GameInningsPitched;
    c.inning = game.state.InningValue;
    c.outs = game.state.Outs;
    return c;
  }
  // Outs made since `before`, across a change of sides.
  int OutsMadeSince(const Counts& before) const {
    const GameState& s = game.state;
    if (s.InningValue != before.inning) return 3 - before.outs + s.Outs;
    return s.Outs - before.outs;
  }
  // Outs credited to the METS pitcher since `before`.
  int PitcherOutsSince(const Counts& before) {
    const float innings = Pitching("METS", "TSEAVER").GameInningsPitched - before.pitcherInnings;
    return static_cast<int>(std::lround(innings * 3));
  }

  // The last code written in the batter's score-sheet cell (the visitors'
  // slot 1 of the 3rd inning).
  std::string LastCode() const {
    const auto& cell = game.state.VisitorScoreSheet[game.state.ScoreSheetInningBase + 1];
    std::string last;
    for (const std::string& code : cell)
      if (!TrimBlanks(code).empty()) last = TrimBlanks(code);
    return last;
  }
  void ClearScoreSheet() {
    game.state.VisitorScoreSheet[game.state.ScoreSheetInningBase + 1].fill(std::string(kScoreSheetCodeWidth, ' '));
  }

  std::map<std::string, HitterCard> metsCards;
};

}  // namespace tvr::testing_support
