#pragma once
// frmSta10, DERIZOZ's Score Sheet window: the score sheet of either club of
// the game handed over, the home club's first; saved as a bitmap, printed or
// handed to the picture conversion window.

#include <QDialog>

#include "common/game_side.h"
#include "common/game_state.h"
#include "common/report_grid.h"
#include "common/ui/grid_reports.h"

class QCheckBox;
class QComboBox;
class QTableWidget;
class QToolBar;

namespace tvr::stats {

// One club's score sheet as a 44 x 32 grid: the batting order down, the
// innings 1..30 across, the pinch hitters and substitutes under them.
ReportGrid ScoreSheetGrid(const GameState& s, Side side);

class FrmSta10 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmSta10";

  explicit FrmSta10(const GameState& handOff, QWidget* parent = nullptr);

  // `Form_Activate`: both clubs in the chooser, the home club's sheet shown.
  void Activate();
  // The chooser's click: the sheet of the club it shows.
  void ComboScoreSheetClick();
  void SaveGrid();
  void PrintGrid();

  const ReportGrid& Grid() const { return grid_; }

  QToolBar* Toolbar1;
  QComboBox* ComboScoreSheet;
  QCheckBox* chbx_gridlines;
  QTableWidget* MSFlexGrid1;

  ChooseSaveFileDialog ChooseSaveFile;
  AskPrinterDialog AskPrinter;
  ShowErrorBox ShowError;
  std::function<void()> ShowConverter;

 private:
  QImage Picture() const;

  const GameState& s_;
  ReportGrid grid_;
};

}  // namespace tvr::stats
