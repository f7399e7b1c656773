/*
 * Rolls the dice into GameState, shows them, and turns the red die into yes-or-no flags for the
 * speed and threshold checks. A roll first asks the Manual Dice window when the batting side rolls
 * by hand; if that yields nothing, the computer draws. Draws that decide play come from g.rng in a
 * fixed order, white, black, red, while passing animation frames use g.wording, so a shown game
 * and a quick one consume the same play draws. The checks roll first, then compare
 * DecisionDieValue with a table or a threshold and store the flag, which they clear beforehand.
 */
#include "game/engine/dice.h"

#include <stdexcept>
#include <string>

#include "common/formats/game_side.h"
#include "game/engine/timings.h"
#include "game/engine/waits.h"
#include "rules/sound_files.h"

namespace tvr {

namespace {

constexpr const char* kWhiteDiePictures[] = {"WDIEONE.gif", "WDIETWO.gif", "WDIETHR.gif",
                                             "WDIEFOU.gif", "WDIEFIV.gif", "WDIESIX.gif"};
constexpr const char* kBlackDiePictures[] = {"BDIEONE.gif", "BDIETWO.gif", "BDIETHR.gif",
                                             "BDIEFOU.gif", "BDIEFIV.gif", "BDIESIX.gif"};
constexpr const char* kDecisionDiePictures[] = {
    "rzertensidedie.bmp", "ronetensidedie.bmp", "rtwotensidedie.bmp", "rthrtensidedie.bmp", "rfoutensidedie.bmp",
    "rfivtensidedie.bmp", "rsixtensidedie.bmp", "rsevtensidedie.bmp", "reigtensidedie.bmp", "rnintensidedie.bmp"};

// How many times each die is drawn in one roll; the last draw is the one that stands.
struct FrameCounts {
  int white;
  int black;
};

FrameCounts Frames(const Game& g) {
  // With one frame the first is also the last, so FrameSource picks g.rng and g.wording is not
  // touched. Animated, white takes 5 draws from g.wording and 1 from g.rng, black 11 and 1.
  if (!IsQuickPlay(g) && g.state.DiceAnimationOn) return {6, 12};
  return {1, 1};
}

// Only the last frame of an animation counts; the frames before it merely
// show and come from the wording stream.
RandomSource& FrameSource(Game& g, int frame, int frames) { return frame == frames ? g.rng : g.wording; }

// Below(6) yields 0 to 5, so a draw of 4 is face 5.
int16_t SixSided(RandomSource& r) { return static_cast<int16_t>(r.Below(6) + 1); }
int16_t TenSided(RandomSource& r) { return static_cast<int16_t>(r.Below(10)); }

// Throws on a value the die cannot have. RollByHand checks all the dice of a list before it stores
// the first, so a throw leaves the dice in the state as they were.
void CheckDie(int16_t value, int low, int high, const char* die) {
  if (value < low || value > high)
    throw std::logic_error(std::string("the manual dice window gave the ") + die + " die " + std::to_string(value));
}

// The Manual Dice window with these lists; the accepted values go to the
// dice of the lists. False when no person rolled.
bool RollByHand(Game& g, ManualDiceLists lists) {
  const std::optional<ManualDiceRoll> roll = g.screen.EnterDiceManually(lists);
  if (!roll) return false;
  GameState& s = g.state;
  switch (lists) {
    case ManualDiceLists::WhiteBlackRed:
      CheckDie(roll->White, 1, 6, "white");
      CheckDie(roll->Black, 1, 6, "black");
      CheckDie(roll->Red, 0, 9, "red");
      s.WhiteDieValue = roll->White;
      s.BlackDieValue = roll->Black;
      s.DecisionDieValue = roll->Red;
      break;
    case ManualDiceLists::BlackOnly:
      CheckDie(roll->Black, 1, 6, "black");
      s.BlackDieValue = roll->Black;
      break;
    case ManualDiceLists::RedOnly:
      CheckDie(roll->Red, 0, 9, "red");
      s.DecisionDieValue = roll->Red;
      break;
    case ManualDiceLists::PitcherOnly:
      s.PitcherDieFace = roll->PitcherFace;
      break;
  }
  return true;
}

void PauseForEnter(Game& g) {
  if (IsQuickPlay(g)) return;
  g.screen.WaitForEnter(g.state.ManualChartsOn);
}

}  // namespace

bool BattingSideRollsByHand(const Game& g) { return Batting(g.state, sides::ManualDice); }

void RollAtBatDice(Game& g) {
  GameState& s = g.state;
  const bool quick = IsQuickPlay(g);
  const FrameCounts frames = Frames(g);
  // The window is asked in quick play too. A hand roll skips the sound, the pictures and both
  // random streams, and EnterDiceManually has by then set DiceRoll and ErrorCheckFlag.
  if (BattingSideRollsByHand(g) && EnterDiceManually(g)) return;

  PlayDiceRollSound(g);
  g.screen.ProcessEvents();
  for (int frame = 1; frame <= frames.white; ++frame) {
    s.WhiteDieValue = SixSided(FrameSource(g, frame, frames.white));
    if (!quick) {
      ShowWhiteDie(g);
      g.screen.WaitDiceTimer(kDiceTick);
    }
    g.screen.ProcessEvents();
  }
  for (int frame = 1; frame <= frames.black; ++frame) {
    s.BlackDieValue = SixSided(FrameSource(g, frame, frames.black));
    if (!quick) {
      // DiceRoll still holds the previous frame's roll here, so this unmarks the cell marked last
      // time. It must run before DiceRoll is set below; the first frame has no earlier mark of
      // this roll.
      if (frame > 1) g.screen.ClearHitterCardCell(s.DiceRoll);
      ShowBlackDie(g);
      // White 5 and black 2 make 52.
      s.DiceRoll = static_cast<int16_t>(s.WhiteDieValue * 10 + s.BlackDieValue);
      g.screen.HighlightHitterCardCell(s.DiceRoll);
      g.screen.WaitDiceTimer(kCardCellTick);
    }
    g.screen.ProcessEvents();
  }
  // Set in quick play too, so the roll reads the same whether shown or not.
  s.DiceRoll = static_cast<int16_t>(s.WhiteDieValue * 10 + s.BlackDieValue);

  s.DecisionDieValue = TenSided(g.rng);
  // Before the game has started the red die is drawn but not shown, so the play stream moves on by
  // the same number of draws.
  if (!quick && s.GameStarted != 0) {
    ShowDecisionDie(g);
    g.screen.WaitDiceTimer(kDiceTick);
  }
  g.screen.ProcessEvents();

  // A second roll after a hit was credited keeps the error check as it is.
  if (s.HitCredited != 1) s.ErrorCheckFlag = s.DecisionDieValue == 0 ? 1 : 0;
}

bool EnterDiceManually(Game& g) {
  if (!RollByHand(g, ManualDiceLists::WhiteBlackRed)) return false;
  GameState& s = g.state;
  s.DiceRoll = static_cast<int16_t>(s.WhiteDieValue * 10 + s.BlackDieValue);
  // Unlike the computer's roll, this one sets the flag whatever HitCredited says, and a red 0
  // counts only once GameStarted is 1.
  s.ErrorCheckFlag = s.DecisionDieValue == 0 && s.GameStarted == 1 ? 1 : 0;
  return true;
}

// Sets the white and black values but leaves DiceRoll and ErrorCheckFlag alone, so callers must
// combine the two dice themselves.
void RollPlayDice(Game& g) {
  GameState& s = g.state;
  const bool quick = IsQuickPlay(g);
  const FrameCounts frames = Frames(g);
  // Only a shown game asks the window here. A hand roll also replaces the red value and returns
  // without the wait for Enter.
  if (!quick && BattingSideRollsByHand(g) && RollByHand(g, ManualDiceLists::WhiteBlackRed)) return;

  PlayDiceRollSound(g);
  for (int frame = 1; frame <= frames.white; ++frame) {
    s.WhiteDieValue = SixSided(FrameSource(g, frame, frames.white));
    if (!quick) {
      ShowWhiteDie(g);
      g.screen.WaitDiceTimer(kDiceTick);
    }
    g.screen.ProcessEvents();
  }
  for (int frame = 1; frame <= frames.black; ++frame) {
    s.BlackDieValue = SixSided(FrameSource(g, frame, frames.black));
    if (!quick) {
      ShowBlackDie(g);
      g.screen.WaitDiceTimer(kDiceTick);
    }
    g.screen.ProcessEvents();
  }
  // The red picture shows the current value; it is not rolled here.
  if (!quick) ShowDecisionDie(g);
  PauseForEnter(g);
}

void RollDecisionDie(Game& g) {
  if (BattingSideRollsByHand(g) && RollByHand(g, ManualDiceLists::RedOnly)) return;
  RollDecisionDieAuto(g);
}

void RollDecisionDieAuto(Game& g) { RollDecisionDieAuto(g, g.rng); }

// Both branches take exactly one draw from the source, so quick play and a shown game stay in
// step.
void RollDecisionDieAuto(Game& g, RandomSource& source) {
  GameState& s = g.state;
  if (IsQuickPlay(g)) {
    s.DecisionDieValue = TenSided(source);
  } else {
    // Takes away the white and black pictures of an earlier roll, so the red die stands alone.
    ClearDicePictures(g);
    PlayDiceRollSound(g);
    g.screen.ProcessEvents();
    s.DecisionDieValue = TenSided(source);
    ShowDecisionDie(g);
    g.screen.WaitDiceTimer(kDiceTick);
    g.screen.ProcessEvents();
  }
  PauseForEnter(g);
}

void RollDecisionDieForCheck(Game& g) {
  if (BattingSideRollsByHand(g)) {
    if (const std::optional<ManualDiceRoll> roll = g.screen.EnterDiceManually(ManualDiceLists::RedOnly)) {
      // A value outside 0 to 9 is passed over rather than thrown on. Then, as when nothing was
      // entered, RollDecisionDie below asks the window once more before the computer rolls.
      if (roll->Red >= 0 && roll->Red <= 9) {
        g.state.DecisionDieValue = roll->Red;
        ClearDicePictures(g);
        ShowDecisionDie(g);
        g.screen.ProcessEvents();
        WaitChartDelay(g);
        return;
      }
    }
  }
  RollDecisionDie(g);
}

// Changes BlackDieValue alone; DiceRoll keeps the roll it had.
void RollBlackDie(Game& g) {
  if (BattingSideRollsByHand(g) && RollByHand(g, ManualDiceLists::BlackOnly)) return;
  PlayDiceRollSound(g);
  g.screen.ProcessEvents();
  g.state.BlackDieValue = SixSided(g.rng);
  if (!IsQuickPlay(g)) {
    ShowBlackDie(g);
    g.screen.WaitDiceTimer(kDiceTick);
  }
  g.screen.ProcessEvents();
}

void RollWhiteAndBlackDice(Game& g) {
  // Only the sixth pair counts; the five before it do not touch the play
  // stream.
  constexpr int kPairs = 6;
  for (int pair = 1; pair <= kPairs; ++pair) {
    // Chosen once per pair, so both dice of a pair share a stream: ten draws from g.wording, then
    // two from g.rng. DiceRoll is not updated.
    RandomSource& source = FrameSource(g, pair, kPairs);
    g.state.WhiteDieValue = SixSided(source);
    g.state.BlackDieValue = SixSided(source);
  }
}

void PlayDiceRollSound(Game& g) {
  if (!IsQuickPlay(g)) g.screen.PlaySound(sounds::kDiceRoll);
}

void ShowWhiteDie(Game& g) {
  const int16_t v = g.state.WhiteDieValue;
  // Face 1 is at index 0. A value that is no face, such as 0, shows nothing and leaves the screen
  // as it is.
  if (v >= 1 && v <= 6) g.screen.ShowDicePicture(DiceImage::White, kWhiteDiePictures[v - 1]);
}

void ShowBlackDie(Game& g) {
  const int16_t v = g.state.BlackDieValue;
  if (v >= 1 && v <= 6) g.screen.ShowDicePicture(DiceImage::Black, kBlackDiePictures[v - 1]);
}

void ShowDecisionDie(Game& g) {
  const int16_t v = g.state.DecisionDieValue;
  // The range test matters because CheckRunnerSpeedAdvance stores shifted values in this field,
  // from -3 (0 - 3) up to 14 (9 + 5), which would index outside the pictures.
  if (v >= 0 && v <= 9) g.screen.ShowDicePicture(DiceImage::Decision, kDecisionDiePictures[v]);
}

void ClearDicePictures(Game& g) {
  if (IsQuickPlay(g)) return;
  g.screen.ClearDicePictures();
  g.screen.ProcessEvents();
}

// The die must lie between the letter's lowest value and 9. The upper limit matters for dice
// raised by a mode: a 6 raised to 11 fails for every letter.
bool RunnerSpeedAdvances(int16_t shiftedDie, int16_t speedLetter) {
  struct Band {
    char speed;
    int16_t lowestDie;
  };
  static constexpr Band kBands[] = {{'A', 2}, {'B', 5}, {'C', 8}};
  for (const auto& band : kBands)
    if (speedLetter == band.speed) return shiftedDie >= band.lowestDie && shiftedDie <= 9;
  return false;
}

std::optional<int16_t> SpeedVsArmThreshold(int16_t speedLetter, int16_t armLetter) {
  // Speed A..C by row, arm A..D by column.
  static constexpr int16_t kThresholds[3][4] = {
      {4, 3, 1, 0},
      {6, 5, 4, 3},
      {9, 8, 7, 6},
  };
  // Tested before the subtraction below, which would otherwise index outside the table. Speed B
  // against arm C reads row 1, column 2, giving 4.
  if (speedLetter < 'A' || speedLetter > 'C' || armLetter < 'A' || armLetter > 'D') return std::nullopt;
  return kThresholds[speedLetter - 'A'][armLetter - 'A'];
}

// The shifted die stays in DecisionDieValue for later readers. In mode 1 a B runner needs a rolled
// 8 (8 - 3 = 5), and a C runner cannot advance, since 9 - 3 = 6 is below 8. In mode 3 an A runner
// advances on a rolled 0 to 4. Other modes leave the die unchanged.
void CheckRunnerSpeedAdvance(Game& g, int16_t mode) {
  GameState& s = g.state;
  s.AdvanceFlag = 0;
  RollDecisionDie(g);
  if (mode == 1) s.DecisionDieValue = static_cast<int16_t>(s.DecisionDieValue - 3);
  if (mode == 3) s.DecisionDieValue = static_cast<int16_t>(s.DecisionDieValue + 5);
  s.AdvanceFlag = RunnerSpeedAdvances(s.DecisionDieValue, s.RunnerSpeedLetter) ? 1 : 0;
}

void CheckRunnerSpeedVsArm(Game& g) {
  GameState& s = g.state;
  s.AdvanceFlag = 0;
  RollDecisionDie(g);
  const std::optional<int16_t> threshold = SpeedVsArmThreshold(s.RunnerSpeedLetter, s.FielderArmLetter);
  // A letter outside the table gives no threshold and so no advance. A against D has threshold 0,
  // which any red die from 0 to 9 meets.
  s.AdvanceFlag = threshold && s.DecisionDieValue >= *threshold ? 1 : 0;
}

void CheckDecisionDieThreshold(Game& g) {
  GameState& s = g.state;
  s.ThresholdSuccessFlag = 0;
  RollDecisionDie(g);
  // The black die is left in BlackDieValue and has no part in the success test, so a red 0
  // succeeds only against a threshold of 0 or less.
  if (s.DecisionDieValue == 0) RollBlackDie(g);
  s.ThresholdSuccessFlag = s.DecisionDieValue >= s.AdvanceThreshold ? 1 : 0;
}

void PlayRallySounds(Game& g) {
  GameState& s = g.state;
  const bool quick = IsQuickPlay(g);
  // Both draws are made in quick play as well, so the wording stream moves on by two either way.
  // PhraseRollValue ends up holding the second.
  s.PhraseRollValue = static_cast<int16_t>(g.wording.Below(2));
  if (!quick) g.screen.PlaySound(s.PhraseRollValue == 0 ? sounds::kCharge : sounds::kChargeAgain);
  s.PhraseRollValue = static_cast<int16_t>(g.wording.Below(2));
  if (!quick) g.screen.PlaySound(s.PhraseRollValue == 0 ? sounds::kCrowdRoar : sounds::kCrowdCheer);
}

}  // namespace tvr
