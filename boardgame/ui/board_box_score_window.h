#pragma once
// frmScv2, the board game's box score window: the page drawn from the game
// being entered, moved about in its frame by two scroll bars
// (common/ui/box_score_frame.h), and printed.
// Exit closes it; the next Box Score command draws a new one. Print asks for
// the printer first; Cancel prints nothing.
//
//   FrmScv2 window(page, printable, parent);
//   window.exec();

#include <QDialog>
#include <QString>
#include <functional>

#include "common/pages/box_score_model.h"
#include "common/ui/box_score_frame.h"

class QPrinter;
class QToolBar;

namespace tvr::board {

class FrmScv2 : public QDialog, public BoxScoreFrame {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "TVR Board Game Box Score";
  enum ToolbarButton { kExit = 2, kPrint = 4 };

  // `printable`: the line score has named a winner (Print does nothing before).
  FrmScv2(BoxScorePage page, bool printable, QWidget* parent = nullptr);

  void Toolbar1ButtonClick(int index);
  // The printer dialog, then the page on the printer.
  void PrintBoardBoxScore();

  const BoxScorePage& Page() const { return page_; }

  QToolBar* Toolbar1;

  // The printer dialog (false: Cancel) and the printer's trouble; tests put
  // their own here.
  std::function<bool(QPrinter& printer)> AskPrinter;
  std::function<void(const QString& text)> ShowError;

 private:
  BoxScorePage page_;
  bool printable_;
};

}  // namespace tvr::board
