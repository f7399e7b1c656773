#pragma once
// frmSta11, the "Please Wait..." window: a message line over a progress bar,
// shown modeless while the statistics are saved, cleared or exported. It has
// no behaviour of its own; the long runs write into it through StatsProgress.

#include <QDialog>
#include <string_view>

#include "statistics/leaders/progress.h"

class QLabel;
class QProgressBar;

namespace tvr::stats {

class FrmSta11 : public QDialog, public StatsProgress {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmSta11";
  static constexpr const char* kTitle = "Please Wait...";

  explicit FrmSta11(QWidget* parent = nullptr);

  // Each repaints at once, so the window stays current during a long run.
  void SetMessage(std::string_view text) override;
  void SetRange(int minimum, int maximum) override;
  void SetValue(int value) override;

  QLabel* lblMessage;
  QProgressBar* ProgressBar1;
};

}  // namespace tvr::stats
