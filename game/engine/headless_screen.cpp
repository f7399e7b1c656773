/*
 * Carries a game through without a display: the drawing, sound and waiting calls have empty bodies
 * and return at once, while calls that need a reply hand back a value straight away. Replies come
 * either from the computer's answer passed in by the caller or from a constant here. No method
 * keeps state, so the calls need no particular order and a reply depends on the arguments alone.
 * The one call that refuses to go on is the exit window after a game, which throws.
 */
#include "game/engine/headless_screen.h"

#include <stdexcept>

namespace tvr {

void HeadlessScreen::WriteAnnouncerLine(std::string_view) {}

bool HeadlessScreen::AskYesNo(std::string_view, std::string_view, bool computerAnswer) { return computerAnswer; }

void HeadlessScreen::ShowDicePicture(DiceImage, std::string_view) {}

void HeadlessScreen::ClearDicePictures() {}

void HeadlessScreen::HighlightHitterCardCell(int16_t) {}

void HeadlessScreen::ClearHitterCardCell(int16_t) {}

// An empty optional, not a roll filled with zeros, lets the caller tell "nothing entered" from
// real dice.
std::optional<ManualDiceRoll> HeadlessScreen::EnterDiceManually(ManualDiceLists) { return std::nullopt; }

void HeadlessScreen::PlaySound(std::string_view) {}

void HeadlessScreen::ProcessEvents() {}

void HeadlessScreen::WaitDiceTimer(int16_t) {}

void HeadlessScreen::WaitForEnter(bool) {}

void HeadlessScreen::ShowChart(int16_t) {}

void HeadlessScreen::InvertChartRectangle(int, int, int, int) {}

void HeadlessScreen::CloseChart() {}

void HeadlessScreen::CloseQuickPlayWindows() {}

// The computer manager's plain choice: pitch, hit away.
DecisionInput HeadlessScreen::WaitForDecisionClick(DecisionPanel panel) {
  // Every panel other than Defense gets "H", so a panel added to the enum later would be answered
  // as offense too.
  return DecisionInput{panel == DecisionPanel::Defense ? "D" : "H"};
}

void HeadlessScreen::SetDecisionButtons(const DecisionButtons&) {}

void HeadlessScreen::ShowDecisionCaption(DecisionPanel, std::string_view) {}

void HeadlessScreen::Pause(int32_t) {}

void HeadlessScreen::SetCardCoversVisible(bool) {}

void HeadlessScreen::ShowDefensePanel() {}

void HeadlessScreen::ShowScoreboard() {}

void HeadlessScreen::ShowBaseBoxText(int, std::string_view) {}

void HeadlessScreen::RefreshGameScreen() {}

void HeadlessScreen::LoadQuickPlayLinescore() {}

void HeadlessScreen::RefreshQuickPlayLinescore() {}

void HeadlessScreen::ClearAnnouncerLog() {}

void HeadlessScreen::ClearPitcherSheetHighlight() {}

void HeadlessScreen::ShowMessage(std::string_view, std::string_view) {}

void HeadlessScreen::ShowMainWindow() {}

void HeadlessScreen::ShowSettingsExitWindow() {}

bool HeadlessScreen::ShowHitterSubstitutionWindow(int16_t) { return false; }

void HeadlessScreen::ShowSubstitutionMenu() {}

// Constant, so a loop that ends only on a close request would run forever with this screen.
bool HeadlessScreen::CloseRequested() const { return false; }

void HeadlessScreen::PaintCardSheetCell(CardSheet, std::optional<int>, std::optional<int>, bool) {}

void HeadlessScreen::SetCardSheetsVisible(bool) {}

void HeadlessScreen::ShowPlayerCardPrompt(bool) {}

void HeadlessScreen::HighlightFlipCardLabel(std::string_view, int) {}

// Unlike the other yes/no questions this one brings no computer answer along, so the reply is a
// fixed no.
bool HeadlessScreen::AskBringInfieldIn() { return false; }

void HeadlessScreen::ShowMessageBox(std::string_view text, std::string_view title, MessageIcon) {
  // The call is virtual: a derived screen's ShowMessage receives the text and title, but the icon
  // is dropped.
  ShowMessage(text, title);
}

bool HeadlessScreen::ShowPitcherSubstitutionWindow(int16_t) { return false; }

void HeadlessScreen::ShowDefensiveChangeNotice() {}

void HeadlessScreen::StartEndOfGameDisplay(std::string_view) {}

void HeadlessScreen::ShowSettingsExitWindowAfterGame() {
  throw std::logic_error(
      "The Settings/Exit window cannot open without a screen: a game of game mode 0 "
      "played without windows must be played in quick play.");
}

std::string HeadlessScreen::AskManagerQuestion(ManagerQuestion, std::string_view, std::string_view computerLetter) {
  // The view is copied into a string of its own, so the reply stays valid after the caller's
  // buffer is gone; "Y" in gives "Y" out.
  return std::string(computerLetter);
}

std::string HeadlessScreen::AskDoubleStealBase(std::string_view, std::string_view computerLetter) {
  return std::string(computerLetter);
}

bool HeadlessScreen::AskStealQuestion(std::string_view, bool computerAnswer) { return computerAnswer; }

void HeadlessScreen::ShowComputerManagerWindow(const ComputerManagerContents&) {}

void HeadlessScreen::CloseComputerManagerWindow() {}

void HeadlessScreen::ShowBallParkCard(int, int) {}
void HeadlessScreen::CloseBallParkCard() {}
void HeadlessScreen::ShowHittingFlipCard(const HittingFlipCard&, bool) {}
void HeadlessScreen::ShowFieldingFlipCard(const FieldingFlipCardRow&, bool) {}

}  // namespace tvr
