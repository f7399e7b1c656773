#include "game/engine/headless_screen.h"

#include <stdexcept>

namespace tvr {

void HeadlessScreen::WriteAnnouncerLine(std::string_view) {}

bool HeadlessScreen::AskYesNo(std::string_view, std::string_view, bool computerAnswer) { return computerAnswer; }

void HeadlessScreen::ShowDicePicture(DiceImage, std::string_view) {}

void HeadlessScreen::ClearDicePictures() {}

void HeadlessScreen::HighlightHitterCardCell(int16_t) {}

void HeadlessScreen::ClearHitterCardCell(int16_t) {}

std::optional<ManualDiceRoll> HeadlessScreen::EnterDiceManually(ManualDiceLists) { return std::nullopt; }

void HeadlessScreen::PlaySound(std::string_view) {}

void HeadlessScreen::ProcessEvents() {}

void HeadlessScreen::WaitDiceTimer(int16_t) {}

void HeadlessScreen::WaitForEnter(bool) {}

void HeadlessScreen::ShowChart(int16_t) {}

void HeadlessScreen::InvertChartRectangle(int, int, int, int) {}

void HeadlessScreen::CloseChart() {}

void HeadlessScreen::CloseQuickPlayWindows() {}

void HeadlessScreen::ShowSettingsExitWindowAfterGame() {
  throw std::logic_error("The Settings/Exit window cannot open without a screen: a game of game mode 0 "
                         "played without windows must be played in quick play.");
}

}  // namespace tvr
