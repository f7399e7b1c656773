#pragma once
// frmSta11, the "Please Wait..." window that DERIZOZ, Scorvex and TVRImport
// show modeless during a long run (and DIVEVED, as frmPre14, while manual
// rosters activate a league): a message line over a progress bar. It has
// no behaviour of its own; the runs write into it through the progress sink.
// The programs place the line and the bar apart (`Layout`).

#include <QDialog>
#include <QRect>
#include <string_view>

#include "common/process/progress_sink.h"

class QLabel;
class QProgressBar;

namespace tvr {

class FrmSta11 : public QDialog, public ProgressSink {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = "Please Wait...";

  // The window's client size and where the line and the bar lie, in twips.
  struct Layout {
    int width;
    int height;
    QRect message;
    QRect bar;
  };
  // DERIZOZ's window.
  static const Layout kStatistics;
  // Scorvex's and TVRImport's, the same form.
  static const Layout kImport;

  explicit FrmSta11(const Layout& layout, QWidget* parent = nullptr);

  // Each repaints at once, so the window stays current during a long run.
  void SetMessage(std::string_view text) override;
  void SetRange(int minimum, int maximum) override;
  void SetValue(int value) override;
  void ShowBar(bool shown) override;

  QLabel* lblMessage;
  QProgressBar* ProgressBar1;
};

}  // namespace tvr
