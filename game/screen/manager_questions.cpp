/*
 * Puts a question window in front of the manager and blocks until it is answered. The answer comes
 * back through the shared GameState that each window receives, not through the result of exec(),
 * so it is read only once exec() has returned.
 */
#include "game/screen/manager_questions.h"

#include <memory>

#include "game/screen/frm_tvr22.h"
#include "game/screen/frm_tvr24.h"
#include "game/screen/frm_tvr25.h"
#include "game/screen/frm_tvr9.h"

namespace tvr {

namespace {

std::unique_ptr<QuestionWindow> MakeWindow(GameState& state, ManagerQuestion window, QWidget* parent) {
  switch (window) {
    case ManagerQuestion::DoubleSteal:
      return std::make_unique<FrmTVR24>(state, parent);
    case ManagerQuestion::StretchForTriple:
      return std::make_unique<FrmTVR25>(state, parent);
    case ManagerQuestion::Advance:
      break;
  }
  // Advance leaves the switch to arrive here, so a value matching none of the cases also gets a
  // window, never null.
  return std::make_unique<FrmTVR9>(state, parent);
}

}  // namespace

std::string AskManagerQuestion(GameState& state, ManagerQuestion window, std::string_view question, QWidget* parent,
                               std::function<void()> turnFlipCard) {
  const std::unique_ptr<QuestionWindow> dialog = MakeWindow(state, window, parent);
  dialog->SetQuestion(question);
  // Must be set before exec(), which does not return while the question is open.
  dialog->SetFlipCardToggle(std::move(turnFlipCard));
  dialog->exec();
  return state.DecisionLetter;
}

std::string AskDoubleStealBase(GameState& state, std::string_view question, QWidget* parent) {
  FrmTVR22 dialog(state, parent);
  dialog.SetQuestion(question);
  dialog.exec();
  return state.DecisionLetter;
}

}  // namespace tvr
