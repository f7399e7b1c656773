#pragma once
// frmSta11, TVRImport's one window: "Please Wait..." with the step's message
// over a progress bar of the season's clubs. It has no controls to use.

#include <QDialog>
#include <string_view>

#include "import/import_progress.h"

class QLabel;
class QProgressBar;

namespace tvr::import {

class FrmSta11 : public QDialog, public ImportProgress {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = "Please Wait...";

  explicit FrmSta11(QWidget* parent = nullptr);

  // Each repaints at once, so the window stays current during the import.
  void SetMessage(std::string_view text) override;
  void SetRange(int minimum, int maximum) override;
  void SetValue(int value) override;
  void ShowBar(bool shown) override;

  QLabel* lblMessage;
  QProgressBar* ProgressBar1;
};

}  // namespace tvr::import
