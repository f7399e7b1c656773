#pragma once
// frmTVR12, the Score Sheet window: one club's score sheet as a grid, a
// chooser of the two clubs, and the grid report commands: save as a bitmap,
// print (the selected block only, when more than one cell is selected), and
// the picture conversion window. GAME shows it over the game in progress;
// DERIZOZ's frmSta10 is the same window over the game handed over, opening
// on the home club.

#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "common/formats/game_state.h"
#include "common/pages/report_grid.h"

class QCheckBox;
class QComboBox;
class QPrinter;
class QTableWidget;
class QToolBar;

namespace tvr {

// The report grid routines of a window's grid.
// `MakeGridPicture`: the whole grid, or the selected block when more than
// one cell is selected; without grid lines when the box is not ticked.
QImage MakeGridPicture(const ReportGrid& grid, const QTableWidget& shown, bool gridLines);

class FrmTVR12 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR12";

  // Opens on the sheet of the club at bat.
  explicit FrmTVR12(const GameState& s, QWidget* parent = nullptr);

  // Activation: the chooser is filled afresh and opens on the first sheet.
  void Activate();
  // The chooser's click: the sheet of the club whose name it shows.
  void ComboScoreSheetClick();
  void DrawScoreSheet();
  void SaveGrid();
  void PrintGrid();

  const ReportGrid& Grid() const { return grid_; }
  bool HomeSheetShown = false;
  bool VisitorSheetShown = false;
  bool PrintCancelled = false;

  QToolBar* Toolbar1;
  QComboBox* ComboScoreSheet;
  QCheckBox* chbx_gridlines;
  QTableWidget* MSFlexGrid1;

  // The dialogs the window asks; tests put their own here.
  std::function<QString()> ChooseSaveFile;
  std::function<bool(QPrinter& printer)> AskPrinter;
  std::function<void(const QString& text, const QString& title)> ShowError;
  std::function<void()> ShowConverter;

 protected:
  // Which sheet the chooser opens on at each activation.
  enum class FirstSheet { SideAtBat, HomeClub };
  FrmTVR12(const GameState& s, const char* id, FirstSheet first, QWidget* parent);

 private:
  void ShowGrid();

  const GameState& s_;
  const FirstSheet first_;
  ReportGrid grid_;
};

// GAME's window over the game in progress, shown modally.
void ShowScoreSheetWindow(const GameState& s, QWidget* parent);

}  // namespace tvr
