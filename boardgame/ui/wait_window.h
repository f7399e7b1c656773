#pragma once
// frmSta11, the "Please Wait..." window: a message line over a progress bar,
// shown modeless while a locked-down game's leaders are computed. It has no
// behaviour of its own; the lock-down writes into it through BoardProgress.

#include <QDialog>
#include <string_view>

#include "boardgame/scorvex/progress.h"

class QLabel;
class QProgressBar;

namespace tvr::board {

class FrmSta11 : public QDialog, public BoardProgress {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = "Please Wait...";

  explicit FrmSta11(QWidget* parent = nullptr);

  // Each repaints at once, so the window stays current during a long run.
  void SetMessage(std::string_view text) override;
  void SetRange(int minimum, int maximum) override;
  void SetValue(int value) override;

  QLabel* lblMessage;
  QProgressBar* ProgressBar1;
};

}  // namespace tvr::board
