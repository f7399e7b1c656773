#pragma once
// The manager's question windows as the Qt screen opens them: the window is
// made fresh for each question, filled, shown modally and answered through
// DecisionLetter, which these functions also return.

#include <functional>
#include <string>
#include <string_view>

#include "common/game_state.h"
#include "game/engine/game_screen.h"

class QWidget;

namespace tvr {

// frmTVR9, frmTVR24 or frmTVR25 with `question`: "Y" or "N". `turnFlipCard`
// is what the key "f" does meanwhile (the main window's flip card).
std::string AskManagerQuestion(GameState& state, ManagerQuestion window, std::string_view question, QWidget* parent,
                               std::function<void()> turnFlipCard);

// frmTVR22 with `question`: "2" or "3".
std::string AskDoubleStealBase(GameState& state, std::string_view question, QWidget* parent);

}  // namespace tvr
