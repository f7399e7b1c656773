#pragma once
// The screen of a game played without windows (quick play of an automatic
// run, tests): it shows and plays nothing, never waits and never blocks.
// Where a person would be asked, the computer's answer stands: prompts take
// the computer manager's answer, manual dice are rolled by the logic and a
// window that would let a person put something right reports that none did.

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

  DecisionInput WaitForDecisionClick(DecisionPanel panel) override;
  void SetDecisionButtons(const DecisionButtons& buttons) override;
  void ShowDecisionCaption(DecisionPanel panel, std::string_view text) override;
  void Pause(int32_t milliseconds) override;
  void SetCardCoversVisible(bool visible) override;
  void ShowDefensePanel() override;
  void ShowScoreboard() override;
  void ShowBaseBoxText(int base, std::string_view text) override;
  void RefreshGameScreen() override;
  void LoadQuickPlayLinescore() override;
  void RefreshQuickPlayLinescore() override;
  void ClearAnnouncerLog() override;
  void ClearPitcherSheetHighlight() override;
  void ShowMessage(std::string_view text, std::string_view title) override;
  void ShowMainWindow() override;
  void ShowSettingsExitWindow() override;
  bool ShowHitterSubstitutionWindow(int16_t side) override;
  void ShowSubstitutionMenu() override;
  bool CloseRequested() const override;

  void PaintCardSheetCell(CardSheet sheet, std::optional<int> row, std::optional<int> column, bool highlight) override;
  void SetCardSheetsVisible(bool visible) override;
  void ShowPlayerCardPrompt(bool visible) override;
  void HighlightFlipCardLabel(std::string_view control, int index) override;
  bool AskBringInfieldIn() override;

  // Goes to ShowMessage, so a screen that passes messages on (to the
  // terminal, to a test's log) needs to take only that one.
  void ShowMessageBox(std::string_view text, std::string_view title, MessageIcon icon) override;
  bool ShowPitcherSubstitutionWindow(int16_t side) override;
  void ShowDefensiveChangeNotice() override;
  void StartEndOfGameDisplay(std::string_view winnerTeamName) override;
  // After a game of game mode 0 GAME waits at this window for a person; with
  // nobody to close it the wait would never end, so it fails at once.
  void ShowSettingsExitWindowAfterGame() override;

  std::string AskManagerQuestion(ManagerQuestion window, std::string_view question,
                                 std::string_view computerLetter) override;
  std::string AskDoubleStealBase(std::string_view question, std::string_view computerLetter) override;
  bool AskStealQuestion(std::string_view question, bool computerAnswer) override;
  void ShowComputerManagerWindow(const ComputerManagerContents& contents) override;
  void CloseComputerManagerWindow() override;

  void ShowBallParkCard(int column, int bpValue) override;
  void CloseBallParkCard() override;
  void ShowHittingFlipCard(const HittingFlipCard& card, bool pitcherDieOffFlipCardOn) override;
  void ShowFieldingFlipCard(const FieldingFlipCardRow& row, bool autoStealShown) override;
};

}  // namespace tvr
