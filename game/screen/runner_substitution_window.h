#pragma once
// frmTVR18, the Runner Substitution window: the batting side's manager puts
// a pinch runner in for a runner on base; he takes the runner's batting slot
// and fielding position.

#include <QDialog>
#include <array>

#include "game/engine/game.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tvr {

class FrmTVR18 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR18";
  static constexpr const char* kTitle = "Runner Substitution";

  explicit FrmTVR18(Game& g, QWidget* parent = nullptr);

  QLabel* lblR1st;
  QLabel* lblR2nd;
  QLabel* lblR3rd;
  std::array<QPushButton*, 3> cmdRunners{};  // first, second, third base
  QTableWidget* flxgrdRunners;
  QCheckBox* chbIncludePitchers;
  QPushButton* Command2;  // "Return to Game"

  bool ReturnToGameRequested() const { return returnToGame_; }

 private:
  void ShowRunnerWindow();
  void FillRunnerList();
  void ChangeRunner(int index);

  Game& g_;
  bool returnToGame_ = false;
};

// Shows the window modally; true when it was left during the game.
bool ShowRunnerSubstitutionWindow(Game& g, QWidget* parent);

}  // namespace tvr
