#pragma once
// frmTVR27, the Board Game Computer Generated Lineups window: shows or
// prints the computer-generated lineups page and the board-game score sheet
// ("scoresheet.bmp" with the starters' ratings written into its boxes), and
// "Play Board Game" hands over to DIVEVED and ends GAME without saving.

#include <QDialog>
#include <QImage>
#include <functional>
#include <string>

#include "game/engine/game.h"
#include "game/lineups/board_game_pages.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QFrame;
class QPainter;

namespace tvr {

class DesignScrollBar;

// Carries out a page's prints on a painter whose units are pixels of a
// surface `pixelsPerTwip` pixels to a twip, in the painter's font.
void PaintPagePrints(QPainter& painter, const PagePrints& prints, double pixelsPerTwip);

class FrmTVR27 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR27";
  static constexpr const char* kTitle = "Board Game Computer Generated Lineups";

  explicit FrmTVR27(Game& g, QWidget* parent = nullptr);

  QMenuBar* menuBar;
  QMenu* mnuMenu;
  QAction* mnuDisplayComputerLineups;
  QAction* mnuPrint;
  QAction* mnuDisplayScoreSheet;
  QAction* mnuPrintScoreSheet;
  QAction* mnuPlayBoardGame;
  QFrame* PicScoreSheetFrame;
  QLabel* PicScoreSheet;
  // Move the sheet: its left edge to minus the across bar's value, its top
  // edge to minus the down bar's.
  DesignScrollBar* VscScoreSheet = nullptr;
  DesignScrollBar* HscScoreSheet = nullptr;

  bool LineupsShown = false;
  bool SheetShown = false;

  // The page as drawn on the screen.
  const QImage& Page() const { return page_; }
  // True once Play Board Game has ended GAME.
  bool GameEnded() const { return g_.ProgramEndRequested; }

  // Prints on a printer the person chose; a test puts its own in.
  std::function<void(const std::function<void(QPainter&, double pixelsPerTwip)>& draw)> print;

 private:
  void DisplayComputerLineups();
  void DisplayScoreSheet();
  void PrintComputerLineups();
  void PrintScoreSheet();
  // "Please display <page> first.": a Print item while its page is not shown.
  void TellToDisplayFirst(const std::string& page);
  void PlayBoardGame();
  void ShowPage();

  Game& g_;
  QImage page_;
};

// Shows the window modally; true when GAME is to end (Play Board Game).
bool ShowBoardGameLineupsWindow(Game& g, QWidget* parent);

}  // namespace tvr
