#pragma once
// The base-running fixture: the hit plays' fixture (cards for both nines,
// decks of flip cards) with the runners named by base, a hit's flip-card
// codes set directly and the outcome read back as bases, runs and outs.
// The CUBS bat in the top of the 3rd: RHUNDLEY is the runner on third,
// DYOUNG on second, FJENKINS on first, DKKESSINGER at the plate; the METS
// field with CJONES in left, TAGEE in center and RSWOBODA in right.

#include <string>
#include <vector>

#include "game/engine/hit_test_support.h"
#include "game/engine/outs.h"

namespace tvr::testing_support {

inline constexpr const char* kRunnerOnThird = "RHUNDLEY";
inline constexpr const char* kRunnerOnSecond = "DYOUNG";
inline constexpr const char* kRunnerOnFirst = "FJENKINS";
inline constexpr const char* kBatter = "DKKESSINGER";

class BaseRunningFixture : public HitFixture {
 protected:
  void SetUp() override {
    HitFixture::SetUp();
    GameState& s = game.state;
    s.VisitorComputerManaged = true;
    s.HomeComputerManaged = true;
    s.VisitorBattingSlot = 1;
    s.ErrorCheckFlag = 0;
  }

  // The singles-advance codes of the hit: runner on first alone, runner on
  // first behind a runner in scoring position, runner on second.
  void Codes(std::string r1, std::string spR1 = "2nd (2nd)", std::string spR2 = "Hm (Hm)") {
    game.play.SinglesAdvanceR1 = std::move(r1);
    game.play.SinglesAdvanceSpR1 = std::move(spR1);
    game.play.SinglesAdvanceSpR2 = std::move(spR2);
  }

  void Speeds(const std::string& third, const std::string& second, const std::string& first,
              const std::string& batter = "C") {
    const auto before = speed;
    speed[kRunnerOnThird] = third;
    speed[kRunnerOnSecond] = second;
    speed[kRunnerOnFirst] = first;
    speed[kBatter] = batter;
    if (speed != before) WritePlayerCards();
  }

  // The home team at bat in the bottom of the ninth, its leadoff man up.
  void HomeBatsInTheNinth(int16_t visitorRuns, int16_t homeRuns) {
    GameState& s = game.state;
    s.VisitorBatting = 0;
    s.HomeBatting = 1;
    s.InningValue = 8.5f;
    s.HomeBattingSlot = 1;
    s.TeamRuns = {visitorRuns, homeRuns};
  }

  void Arms(const std::string& letter) {
    const auto before = arm;
    for (const char* fielder : {"CJONES", "TAGEE", "RSWOBODA"}) arm[fielder] = letter;
    if (arm != before) WritePlayerCards();
  }

  // Runners by name on third, second and first ("" leaves the base empty).
  void Runners(const std::string& third, const std::string& second, const std::string& first) {
    GameState& s = game.state;
    s.RunnerOnThird = third.empty() ? 0 : 1;
    s.RunnerOnSecond = second.empty() ? 0 : 1;
    s.RunnerOnFirst = first.empty() ? 0 : 1;
    s.RunnerNameThird = third;
    s.RunnerNameSecond = second;
    s.RunnerNameFirst = first;
    UpdateBaseState(game);
  }

  // Every fielding flip card of the deck with this RANGE code ("MP", "DNMP",
  // "< 3" ...) and no BP value.
  void Card(const std::string& range) {
    FieldingCardRow card;
    card.range = range;
    card.bp = "";
    UseFieldingCard(card);
  }

  // The decision dice the play will roll, in order.
  void Dice(const std::vector<int>& dice) {
    for (int d : dice) this->dice.Push(d);
  }

  void ShowGame() {
    game.state.AnnouncerSpeed = 500;
    game.state.ChartSpeed = 300;
  }

  int16_t Runs() const { return game.state.TeamRuns[0]; }
};

}  // namespace tvr::testing_support
