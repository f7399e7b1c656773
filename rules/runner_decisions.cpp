#include "rules/runner_decisions.h"

#include <cstdint>

#include "common/formats/game_side.h"

namespace tvr {

namespace {

struct Situation {
  float inning;  // InningValue
  int margin;    // the deciding side's runs minus the other side's
  int16_t outs;
  int16_t threshold;  // AdvanceThreshold
};

Situation OffenseSituation(const GameState& s) {
  const bool visitorsBat = s.VisitorBatting == 1;
  const int batting = visitorsBat ? 0 : 1;
  return {s.InningValue, s.TeamRuns[batting] - s.TeamRuns[1 - batting], s.Outs, s.AdvanceThreshold};
}

Situation DefenseSituation(const GameState& s) {
  Situation situation = OffenseSituation(s);
  situation.margin = -situation.margin;
  return situation;
}

bool Between(float inning, float low, float high) { return inning >= low && inning <= high; }

// A rule that answered before this question was asked stands.
bool AlreadyAnswered(const GameState& s) { return s.DecisionLetter == "Y" || s.DecisionLetter == "N"; }

void Answer(GameState& s, bool yes) { s.DecisionLetter = yes ? "Y" : "N"; }

// The batting side is two or more down from the 9th on: only a sure thing
// is tried.
bool LateAndBehind(const Situation& x) { return x.inning >= 8.0f && x.margin <= -2; }

// The deficit that makes the runners of the third-base questions go.
bool DeepDeficitForThird(const Situation& x) {
  return (x.inning <= 4.0f && x.margin <= -5) || (Between(x.inning, 5.0f, 7.0f) && x.margin <= -3);
}

// "TRY TO SCORE?" limits at two outs, by batting slot and side.
struct TwoOutLimits {
  int16_t withDeficit;
  int16_t withLead;
  int16_t otherwise;
};
// Rows: slots 1-6, slot 7, slots 8-9. The visitors' and the home team's
// rows differ on purpose.
constexpr TwoOutLimits kVisitorsTwoOuts[3] = {{3, 6, 6}, {3, 4, 6}, {8, 4, 8}};
constexpr TwoOutLimits kHomeTwoOuts[3] = {{6, 3, 6}, {4, 3, 6}, {4, 8, 8}};

int SlotRow(int16_t slot) {
  if (slot == 7) return 1;
  if (slot == 8 || slot == 9) return 2;
  return 0;
}

}  // namespace

void DecideCmTryToScore(GameState& s) {
  if (AlreadyAnswered(s)) return;
  const Situation x = OffenseSituation(s);
  if (LateAndBehind(x)) return Answer(s, x.threshold == 0);
  const bool early = x.inning <= 4.5f;
  const bool middle = Between(x.inning, 5.0f, 7.5f);
  const bool deficit = (early && x.margin <= -5) || (middle && x.margin <= -3);
  const bool lead = (early && x.margin >= 5) || (middle && x.margin >= 3);
  int16_t limit;
  if (x.outs == 0) {
    limit = deficit ? 1 : 3;
  } else if (x.outs == 1) {
    limit = deficit ? 2 : 4;
  } else {
    const auto& limits = VisitorsBat(s) ? kVisitorsTwoOuts : kHomeTwoOuts;
    const TwoOutLimits& row = limits[SlotRow(Batting(s, sides::BattingSlot))];
    limit = deficit ? row.withDeficit : lead ? row.withLead : row.otherwise;
  }
  Answer(s, x.threshold <= limit);
}

void DecideCmTryForSecond(GameState& s) {
  if (AlreadyAnswered(s)) return;
  const Situation x = OffenseSituation(s);
  int16_t limit = 2;
  if (LateAndBehind(x))
    limit = 0;
  else if (Between(x.inning, 5.0f, 7.0f) && x.margin <= -3)
    limit = 1;
  Answer(s, x.threshold <= limit);
}

void DecideCmTryForThird(GameState& s) {
  if (AlreadyAnswered(s)) return;
  const Situation x = OffenseSituation(s);
  if (LateAndBehind(x)) return Answer(s, x.threshold == 0);
  const bool deficit = DeepDeficitForThird(x);
  switch (x.outs) {
    case 1:
      return Answer(s, x.threshold <= (deficit ? 1 : 3));
    case 2:
      return Answer(s, x.threshold <= (deficit ? 0 : 1));
    default:
      return Answer(s, false);
  }
}

void DecideCmOffenseTryForThird(GameState& s) {
  if (AlreadyAnswered(s)) return;
  const Situation x = OffenseSituation(s);
  if (!DeepDeficitForThird(x) && !LateAndBehind(x)) return Answer(s, false);
  Answer(s, x.threshold <= (x.outs == 1 ? 5 : 3));
}

void DecideCmDefenseTryForThird(GameState& s) { Answer(s, s.AdvanceThreshold >= 2); }

void DecideCmDefenseTryForHome(GameState& s) {
  if (AlreadyAnswered(s)) return;
  const Situation x = DefenseSituation(s);
  const bool fewOuts = x.outs < 2;
  int16_t limit;
  if (x.inning >= 8.0f) {
    limit = x.margin >= 2 ? 8 : 1;
  } else if ((Between(x.inning, 7.0f, 7.5f) && x.margin >= 2) || (Between(x.inning, 6.0f, 6.5f) && x.margin >= 3) ||
             (Between(x.inning, 4.0f, 5.0f) && x.margin >= 5)) {
    limit = fewOuts ? 5 : 4;
  } else {
    limit = fewOuts ? 3 : 2;
  }
  Answer(s, x.threshold >= limit);
}

}  // namespace tvr
