#pragma once
// The screen of a game played without windows (quick play of an automatic
// run, tests): it shows and plays nothing, never waits and never blocks.
// Where a person would be asked, the computer's answer stands: prompts take
// the computer manager's answer and manual dice are rolled by the logic.

#include "game/engine/game_screen.h"

namespace tvr {

class HeadlessScreen : public GameScreen {
 public:
  void WriteAnnouncerLine(std::string_view line) override;
  bool AskYesNo(std::string_view question, std::string_view title, bool computerAnswer) override;
  void ShowDicePicture(DiceImage image, std::string_view pictureFile) override;
  void ClearDicePictures() override;
  void HighlightHitterCardCell(int16_t diceRoll) override;
  void ClearHitterCardCell(int16_t diceRoll) override;
  std::optional<ManualDiceRoll> EnterDiceManually(ManualDiceLists lists) override;
  void PlaySound(std::string_view soundFile) override;
  void ProcessEvents() override;
  void WaitDiceTimer(int16_t milliseconds) override;
  void WaitForEnter(bool manualChartsOn) override;
  void ShowChart(int16_t chartNumber) override;
  void InvertChartRectangle(int left, int top, int width, int height) override;
  void CloseChart() override;
  void CloseQuickPlayWindows() override;
  // After a game of game mode 0 GAME waits at this window for a person; with
  // nobody to close it the wait would never end, so it fails at once.
  void ShowSettingsExitWindowAfterGame() override;
};

}  // namespace tvr
