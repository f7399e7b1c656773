#pragma once
// Everything GAME's logic shows, plays, waits for or asks a person goes
// through this interface: play-by-play lines, pauses, pictures, sounds,
// prompts, dialogs and the manual dice window. The windows implement it in
// game/screen; HeadlessScreen serves quick play and tests.
//
// The logic keeps its own quick-play checks and calls the screen only where
// a game on the screen would show or wait; an implementation need not know
// whether the game is in quick play.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tvr {

// The four dice pictures of the main window: DICE1 .. DICE4.
enum class DiceImage { White, Black, Decision, Pitcher };

// Which lists of the Manual Dice window (frmTVR20) are enabled.
enum class ManualDiceLists {
  WhiteBlackRed,  // DecisionDie, PitcherDie and BlackDie all False
  BlackOnly,      // BlackDie True
  RedOnly,        // DecisionDie True
  PitcherOnly,    // PitcherDie True
};

// The values accepted with "Accept Roll". Only the enabled lists count.
struct ManualDiceRoll {
  int16_t White = 1;               // 1..6
  int16_t Black = 1;               // 1..6
  int16_t Red = 0;                 // 0..9
  std::string PitcherFace = "-3";  // "-3" .. "R"
};

class GameScreen {
 public:
  virtual ~GameScreen() = default;

  // ---- Play-by-play
  // One line of play-by-play (the screen upper-cases it, shows it when the
  // text is on and makes the announcer pause).
  virtual void WriteAnnouncerLine(std::string_view line) = 0;

  // ---- Prompts
  // A Yes/No question box. Where no person is asked (quick play without a
  // window), the computer manager's answer is taken.
  virtual bool AskYesNo(std::string_view question, std::string_view title, bool computerAnswer) = 0;

  // ---- Dice
  // Loads a picture file of the program folder into a dice image.
  virtual void ShowDicePicture(DiceImage image, std::string_view pictureFile) = 0;
  // All four dice images to no picture.
  virtual void ClearDicePictures() = 0;
  // Marks and restores the cell of a roll 11..66 on the hitter card grid.
  virtual void HighlightHitterCardCell(int16_t diceRoll) = 0;
  virtual void ClearHitterCardCell(int16_t diceRoll) = 0;
  // The Manual Dice window, modal. Nothing when no person can roll (a
  // headless game): the caller then rolls the dice itself.
  virtual std::optional<ManualDiceRoll> EnterDiceManually(ManualDiceLists lists) = 0;

  // ---- Sounds and waits
  // Plays a sound file of the program folder and returns when it has ended;
  // a missing file or no audio device plays nothing.
  virtual void PlaySound(std::string_view soundFile) = 0;
  // Lets pending window events run.
  virtual void ProcessEvents() = 0;
  // One tick of the dice timer: a pause of this many milliseconds.
  virtual void WaitDiceTimer(int16_t milliseconds) = 0;
  // "Press 'Enter' to Continue": with manual charts on, waits for the Enter
  // key (F turns the flip card meanwhile); otherwise shows and clears the
  // prompt at once.
  virtual void WaitForEnter(bool manualChartsOn) = 0;

  // ---- Charts and the quick-play windows (added for the fatigue charts and
  // the end of a quick-played stretch; a no-op by default so that test
  // screens need not override them).
  // Shows chart `chartNumber` of the chart table in the Charts window.
  virtual void ShowChart(int16_t chartNumber) {}
  // Inverts a rectangle of the shown chart's picture (pixels) to mark a row.
  virtual void InvertChartRectangle(int left, int top, int width, int height) {}
  // Unloads the Charts window.
  virtual void CloseChart() {}
  // Closes the Quick Play Linescore window and releases the substitution menu.
  virtual void CloseQuickPlayWindows() {}
};

}  // namespace tvr
