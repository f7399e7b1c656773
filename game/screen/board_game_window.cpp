#include "game/screen/board_game_window.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "common/ui/design_scroll_bar.h"
#include "common/ui/grid_reports.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "game/boxscore/end_of_game.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

constexpr double kScreenPixelsPerTwip = 1.0 / kTwipsPerPixel;
// Columns of the page's tabs: the widest row reaches column 132 plus its
// rest text, so a column is never wider than the page allows.
constexpr int kPageColumns = 140;

QFont PageFont() { return MakeFont("Arial", 9, true); }

// The sheet in the system's window colours: its background, and its text.
QImage BlankPage() {
  QImage page(Twips(kBoardPageWidth), Twips(kBoardPageHeight), QImage::Format_RGB32);
  page.fill(QApplication::palette().color(QPalette::Base));
  return page;
}

void UseWindowTextColour(QPainter& painter) { painter.setPen(QApplication::palette().color(QPalette::Text)); }

// The frame of the sheet. The sheet dragged with the mouse follows the
// pointer: the drag moves the two bars, and the sheet goes where they put it.
class SheetFrame : public QFrame {
 public:
  SheetFrame(QWidget* parent, DesignScrollBar* across, DesignScrollBar* down)
      : QFrame(parent), across_(across), down_(down) {}

 protected:
  // The sheet passes its mouse on to its frame.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return QFrame::mousePressEvent(event);
    grabbedAt_ = event->globalPosition().toPoint();
    grabbedValues_ = {across_->DesignValue(), down_->DesignValue()};
    dragging_ = true;
    setCursor(Qt::ClosedHandCursor);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!dragging_) return QFrame::mouseMoveEvent(event);
    const QPoint moved = event->globalPosition().toPoint() - grabbedAt_;
    across_->SetDesignValue(grabbedValues_.x() - moved.x() * kTwipsPerPixel);
    down_->SetDesignValue(grabbedValues_.y() - moved.y() * kTwipsPerPixel);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!dragging_ || event->button() != Qt::LeftButton) return QFrame::mouseReleaseEvent(event);
    dragging_ = false;
    unsetCursor();
  }

 private:
  DesignScrollBar* across_;
  DesignScrollBar* down_;
  bool dragging_ = false;
  QPoint grabbedAt_;
  QPoint grabbedValues_;
};

}  // namespace

void PaintPagePrints(QPainter& painter, const PagePrints& prints, double pixelsPerTwip) {
  QFont font = painter.font();
  const QFontMetricsF metrics(font, painter.device());
  const double lineHeight = metrics.height();
  const double column =
      std::min(metrics.averageCharWidth(), kBoardPageWidth * pixelsPerTwip / static_cast<double>(kPageColumns));
  double x = 0, y = 0;
  for (const PagePrint& p : prints) {
    if (p.x) x = *p.x * pixelsPerTwip;
    if (p.y) y = *p.y * pixelsPerTwip;
    if (p.tab > 0) {
      const double to = (p.tab - 1) * column;
      // A tab behind the current position goes on the next line.
      if (to + 0.5 < x) y += lineHeight;
      x = to;
    }
    if (!p.text.empty()) {
      QFont textFont = font;
      textFont.setUnderline(p.underline);
      const QString text = QString::fromStdString(p.text);
      // A text wider than its box is drawn smaller, to keep to the box.
      const double room = p.width * pixelsPerTwip;
      const double wide = QFontMetricsF(textFont, painter.device()).horizontalAdvance(text);
      if (p.width > 0 && wide > room) textFont.setPointSizeF(textFont.pointSizeF() * room / wide);
      painter.setFont(textFont);
      painter.drawText(QPointF(x, y + metrics.ascent()), text);
      x += QFontMetricsF(textFont, painter.device()).horizontalAdvance(text);
    }
    if (p.lineEnd) {
      x = 0;
      y += lineHeight;
    }
  }
  painter.setFont(font);
}

FrmTVR27::FrmTVR27(Game& g, QWidget* parent) : QDialog(parent), g_(g) {
  setObjectName(kId);
  setWindowTitle(kTitle);
  SetWindowFrame(*this, kCloseBoxOnly);
  setModal(true);
  setFixedSize(TwipsSize(13155, 10605));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  menuBar = new QMenuBar(this);
  menuBar->setNativeMenuBar(false);
  layout->setMenuBar(menuBar);
  mnuMenu = menuBar->addMenu("Menu");
  mnuDisplayComputerLineups = mnuMenu->addAction("Display Computer Lineups");
  mnuPrint = mnuMenu->addAction("Print Computer Lineups");
  mnuMenu->addSeparator();
  mnuDisplayScoreSheet = mnuMenu->addAction("Display Score Sheet");
  mnuPrintScoreSheet = mnuMenu->addAction("Print Score Sheet");
  mnuMenu->addSeparator();
  mnuPlayBoardGame = mnuMenu->addAction("Play Board Game");
  connect(mnuDisplayComputerLineups, &QAction::triggered, this, [this] { DisplayComputerLineups(); });
  connect(mnuPrint, &QAction::triggered, this, [this] { PrintComputerLineups(); });
  connect(mnuDisplayScoreSheet, &QAction::triggered, this, [this] { DisplayScoreSheet(); });
  connect(mnuPrintScoreSheet, &QAction::triggered, this, [this] { PrintScoreSheet(); });
  connect(mnuPlayBoardGame, &QAction::triggered, this, [this] { PlayBoardGame(); });

  // Below the menu, the controls stand where the design puts them. The bars
  // run over the whole sheet: at their ends it has gone out of the frame and
  // the frame shows its colour.
  auto* client = new QWidget(this);
  layout->addWidget(client);
  VscScoreSheet = new DesignScrollBar(Qt::Vertical, {0, kBoardPageHeight, 100, 1000}, client);
  VscScoreSheet->setObjectName("VscScoreSheet");
  VscScoreSheet->setGeometry(TwipsRect(12690, 0, 252, 10215));
  HscScoreSheet = new DesignScrollBar(Qt::Horizontal, {0, kBoardPageWidth, 100, 1000}, client);
  HscScoreSheet->setObjectName("HscScoreSheet");
  HscScoreSheet->setGeometry(TwipsRect(-30, 10200, 12975, 228));
  PicScoreSheetFrame = new SheetFrame(client, HscScoreSheet, VscScoreSheet);
  PicScoreSheetFrame->setObjectName("PicScoreSheetFrame");
  PicScoreSheetFrame->setGeometry(TwipsRect(0, 0, 12765, 10230));
  PicScoreSheetFrame->setBackgroundRole(QPalette::Dark);
  PicScoreSheetFrame->setAutoFillBackground(true);
  PicScoreSheet = new QLabel(PicScoreSheetFrame);
  PicScoreSheet->setObjectName("PicScoreSheet");
  page_ = BlankPage();
  PicScoreSheet->setPixmap(QPixmap::fromImage(page_));
  PicScoreSheet->setFixedSize(page_.size());
  FollowDesignScrollBars(PicScoreSheet, HscScoreSheet, VscScoreSheet);
  // Both bars stand over the frame's edges, as designed.
  VscScoreSheet->raise();
  HscScoreSheet->raise();
  // The window grows where its menu leaves the bars too little room.
  setFixedHeight(std::max(height(), menuBar->sizeHint().height() + Twips(10200 + 228)));

  print = [this](const std::function<void(QPainter&, double)>& draw) {
    QPrinter printer;
    // Cancel prints nothing.
    if (!StandardPrintDialog(this)(printer)) return;
    QPainter painter;
    if (!painter.begin(&printer)) {
      QMessageBox::information(this, "Tolvara", "The printer could not be started.");
      return;
    }
    painter.setFont(PageFont());
    draw(painter, printer.resolution() / 1440.0);
    painter.end();
  };
}

void FrmTVR27::ShowPage() {
  PicScoreSheet->setPixmap(QPixmap::fromImage(page_));
  PicScoreSheet->setFixedSize(page_.size());
}

void FrmTVR27::DisplayComputerLineups() {
  LineupsShown = true;
  SheetShown = false;
  page_ = BlankPage();
  const PagePrints prints = ComputerLineupsPage(g_);
  QPainter painter(&page_);
  painter.setFont(PageFont());
  UseWindowTextColour(painter);
  PaintPagePrints(painter, prints, kScreenPixelsPerTwip);
  painter.end();
  ShowPage();
}

void FrmTVR27::DisplayScoreSheet() {
  SheetShown = true;
  LineupsShown = false;
  page_ = BlankPage();
  const fs::path file = ResolveCaseInsensitive(g_.dataRoot, "scoresheet.bmp");
  QImage sheet(QString::fromStdString(file.string()));
  QPainter painter(&page_);
  painter.setFont(PageFont());
  UseWindowTextColour(painter);
  if (!sheet.isNull()) {
    painter.drawImage(QRect(QPoint(0, 0), page_.size()), sheet);
  } else {
    // Without the picture the values still show, on a plain page.
    painter.drawText(QPointF(Twips(4000), Twips(200)), "scoresheet.bmp could not be loaded from the data folder.");
  }
  const BoardScoreSheet filled = FillBoardScoreSheet(g_);
  PaintPagePrints(painter, filled.prints, kScreenPixelsPerTwip);
  painter.end();
  ShowPage();
  if (!filled.stopped.empty())
    g_.screen.ShowMessageBox("Input Error: Please Input New Settings", "Tolvara", GameScreen::MessageIcon::Information);
}

void FrmTVR27::PrintComputerLineups() {
  // A print is of the page shown: with another page shown it says so.
  if (!LineupsShown) return TellToDisplayFirst("the computer lineups");
  print([this](QPainter& painter, double pixelsPerTwip) {
    const int width = static_cast<int>(painter.device()->width() / pixelsPerTwip);
    PaintPagePrints(painter, ComputerLineupsPage(g_, width), pixelsPerTwip);
  });
}

void FrmTVR27::TellToDisplayFirst(const std::string& page) {
  g_.screen.ShowMessageBox("Please display " + page + " first.", "Tolvara", GameScreen::MessageIcon::Information);
}

void FrmTVR27::PrintScoreSheet() {
  if (!SheetShown) return TellToDisplayFirst("the score sheet");
  // The sheet as it shows on the screen, in the page's size.
  print([this](QPainter& painter, double pixelsPerTwip) {
    painter.drawImage(QRectF(0, 0, kBoardPageWidth * pixelsPerTwip, kBoardPageHeight * pixelsPerTwip), page_);
  });
}

void FrmTVR27::PlayBoardGame() {
  // The game is played on the board: DIVEVED takes over and GAME ends
  // without saving the game. What GAME has written so far reaches the disk
  // first: after the hand-over the root is DIVEVED's.
  CommitOpenFileUnit();
  StartSiblingProgram(g_, "DIVEVED");
  g_.ProgramEndRequested = true;
  accept();
}

bool ShowBoardGameLineupsWindow(Game& g, QWidget* parent) {
  FrmTVR27 window(g, parent);
  window.exec();
  return window.GameEnded();
}

}  // namespace tvr
