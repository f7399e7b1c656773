#pragma once
// frmPlayerCardPrompt: the small dark red window "Press Enter to show Player
// Cards" that stands while the covered card grids wait for the Enter key.

#include <QDialog>
#include <functional>

class QLabel;

namespace tvr {

class FrmPlayerCardPrompt : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmPlayerCardPrompt";
  static constexpr const char* kText = "Press Enter to show Player Cards";

  explicit FrmPlayerCardPrompt(QWidget* parent = nullptr);
  // Shown without waiting, centred on the screen.
  void ShowCentred();

  QLabel* Label1 = nullptr;
  // The Enter key pressed while the prompt has the keyboard.
  std::function<void()> OnEnter;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override {}
};

}  // namespace tvr
