#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/ui/grid_reports.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "diveved/season/game_launch.h"
#include "diveved/ui/diveved_windows.h"

namespace tvr {

namespace {

constexpr uint32_t kDarkRed = 0x000080;

void WithHourglass(const std::function<void()>& work) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::processEvents();
  work();
  QApplication::restoreOverrideCursor();
  QApplication::processEvents();
}

// A grid cell's text in the raised style of the season grid: a light copy
// up and left and a dark one down and right of the text.
class RaisedTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    if (text.isEmpty()) return;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, cell.widget);
    painter->save();
    painter->setFont(cell.font);
    const struct {
      QPoint offset;
      QColor colour;
    } copies[] = {{{-1, -1}, Qt::white}, {{1, 1}, Qt::darkGray}, {{0, 0}, cell.palette.color(QPalette::Text)}};
    for (const auto& copy : copies) {
      painter->setPen(copy.colour);
      painter->drawText(area.translated(copy.offset), static_cast<int>(cell.displayAlignment), text);
    }
    painter->restore();
  }
};

// Digits and the backspace only: a game number typed.
void DigitsOnly(QLineEdit* box) {
  box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), box));
}

}  // namespace

// ---- The schedule window.

ScheduleWindow::ScheduleWindow(DivevedUi& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName("frmPre6");
  setWindowTitle("Schedule");
  SetWindowFrame(*this, {.movable = false});
  setModal(true);
  setFixedSize(TwipsSize(6165, 5970));
  PaintBackground(this, kDarkGreen);
  setFont(MakeFont("MS Sans Serif", 8.25, true));
  auto* bar = new QMenuBar(this);
  bar->setFont(MakeFont("MS Sans Serif", 8));
  // A menu bar in the system's colours, as a window's menu bar is drawn, not
  // dark text on the window's dark green; its three commands close enough
  // together to stand on the bar of this narrow window. Its current command
  // is lit, as a menu bar's is while it holds the keys (window_style.h): the
  // style sheet draws the items itself.
  UseSystemColours(bar);
  bar->setStyleSheet(
      "QMenuBar::item { padding: 2px 4px; }"
      "QMenuBar::item:selected { background: palette(highlight); color: palette(highlighted-text); }");
  PPSGITEM = bar->addAction("Play - Pre Set Season Game");
  SUSSITEM = bar->addAction("Set - Up Season Schedule");
  mnuSeasonSchedule = bar->addAction("Season Schedule");
  bar->setGeometry(0, 0, width(), 22);
  // A face wider than the design's would put the last command behind the
  // bar's overflow button: the font steps down until all three stand.
  for (QFont font = bar->font(); bar->sizeHint().width() > width() && font.pointSizeF() > 7;) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
    bar->setFont(font);
  }

  const QColor yellow = BgrColor(kYellow);
  const QFont font = MakeFont("MS Sans Serif", 8.25, true);
  future_game[5] = MakeLabel(this, TwipsRect(300, 450, 5490, 300), "", yellow, BgrColor(kDarkRed), font);
  MakeLabel(this, TwipsRect(300, 850, 5490, 250), "Next 5 Games", yellow, Qt::transparent, font);
  for (int i = 0; i < 5; ++i)
    future_game[static_cast<size_t>(i)] =
        MakeLabel(this, TwipsRect(300, 1120 + i * 300, 5490, 280), "", Qt::black, Qt::white, font);
  for (QLabel* label : future_game) label->setFrameShape(QFrame::Box);
  MakeLabel(this, TwipsRect(300, 2700, 5490, 250), "Current Series Starting Pitching Match-Ups", yellow,
            Qt::transparent, font);
  txtStarters = new QTextEdit(this);
  txtStarters->setObjectName("txtStarters");
  txtStarters->setReadOnly(true);
  txtStarters->setGeometry(TwipsRect(300, 2980, 5490, 2200));
  btnPrint = MakeButton(this, "Print", TwipsRect(2400, 5300, 1300, 400));
  btnPrint->setToolTip("Print current series Match-Ups");

  connect(PPSGITEM, &QAction::triggered, this, [this] {
    // Play Game only goes on to the game: a game left for later is let go
    // here, or kept and the road left.
    playChosen = ui_.DropsGameLeftForLater(this);
    if (playChosen)
      accept();
    else
      reject();
  });
  connect(SUSSITEM, &QAction::triggered, this, [this] {
    SetGameWindow set(ui_, *this);
    set.exec();
    WithHourglass([this] { Rebuild(); });
  });
  connect(mnuSeasonSchedule, &QAction::triggered, this, [this] {
    SeasonGridWindow grid(ui_, this);
    grid.exec();
  });
  connect(btnPrint, &QPushButton::clicked, this, [this] {
    QPrinter printer;
    // A cancelled dialog prints nothing; with no match-ups shown nothing is
    // printed, and the person is told.
    if (!StandardPrintDialog(this)(printer)) return;
    if (txtStarters->toPlainText().isEmpty()) return ui_.Tell(this, kDivevedTitle, "There are no match-ups to print.");
    txtStarters->print(&printer);
  });
  Rebuild();
}

void ScheduleWindow::Rebuild() {
  ui_.Guarded(this, [this] { LoadScheduleWindow(ui_.dv, model); });
  Show();
}

void ScheduleWindow::Show() {
  setWindowTitle(Text(model.caption.empty() ? "Schedule" : model.caption));
  future_game[5]->setText(Text(model.nextGame));
  for (size_t i = 0; i < 5; ++i) future_game[i]->setText(Text(model.nextFive[i]));
  txtStarters->setPlainText(Text(model.matchUps));
  PPSGITEM->setEnabled(model.canPlay);
}

// ---- Set Game#.

SetGameWindow::SetGameWindow(DivevedUi& ui, ScheduleWindow& schedule)
    : QDialog(&schedule), ui_(ui), schedule_(schedule) {
  setObjectName("frmPre7");
  setWindowTitle("Set Game#");
  SetWindowFrame(*this, {.closeBox = false, .movable = false});
  setModal(true);
  setFixedSize(TwipsSize(2580, 960));
  PaintBackground(this, kDarkGreen);
  // As wide as the room left of the button: the caption in a wider face than the design's.
  MakeLabel(this, TwipsRect(100, 120, 1380, 300), "Game Number", BgrColor(kYellow), Qt::transparent, font());
  GNUMBER = new QLineEdit(this);
  GNUMBER->setObjectName("GNUMBER");
  GNUMBER->setGeometry(TwipsRect(100, 450, 1200, 360));
  DigitsOnly(GNUMBER);
  DSCH = MakeButton(this, "Set", TwipsRect(1500, 300, 900, 450));
  MakeGraphical(DSCH, QStyle::SP_DialogApplyButton);  // a picture button, of no colour of its own
  connect(DSCH, &QPushButton::clicked, this, [this] {
    const std::string typed = Cp1252(GNUMBER->text());
    bool stored = false, ran = false;
    WithHourglass(
        [&] { ran = ui_.Guarded(this, [&] { stored = SetNextGameNumber(ui_.dv, typed, schedule_.model); }); });
    schedule_.PPSGITEM->setEnabled(schedule_.model.canPlay);
    if (stored) {
      accept();
      return;
    }
    // The window is left only with a number set: it says what it needs.
    if (const std::string refusal = SetGameNumberRefusal(typed); ran && !refusal.empty())
      ui_.Tell(this, kDivevedTitle, refusal);
  });
}

// ---- The season grid.

SeasonGridWindow::SeasonGridWindow(DivevedUi& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName("frmPre17");
  setWindowTitle("Season Schedule");
  SetWindowFrame(*this, kCloseBoxOnly);
  setModal(true);
  setFixedSize(TwipsSize(10215, 7905));
  PaintBackground(this, kWhite);
  dp_teams = MakeComboBox(this, {"< Select Team >"}, TwipsRect(120, 120, 2400, 330));
  pb_seasonschedule = new QProgressBar(this);
  pb_seasonschedule->setGeometry(TwipsRect(2700, 120, 7300, 300));
  pb_seasonschedule->setRange(0, kSeasonGridGames);
  pb_seasonschedule->setValue(0);
  const QFont font = MakeFont("MS Sans Serif", 8.25);
  const struct {
    QColor colour;
    const char* text;
  } legend[] = {{QColor(0, 255, 255), "Home"}, {Qt::white, "Away"}, {QColor(255, 255, 0), "Game Completed"}};
  for (int i = 0; i < 3; ++i) {
    QLabel* square = MakeLabel(this, TwipsRect(2700 + i * 2000, 520, 250, 250), "", Qt::black, legend[i].colour, font);
    square->setFrameShape(QFrame::Box);
    MakeLabel(this, TwipsRect(3000 + i * 2000, 520, 1600, 250), legend[i].text, Qt::black, Qt::transparent, font);
  }
  MSFlexGrid1 = new QTableWidget(19, 10, this);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  MSFlexGrid1->setGeometry(TwipsRect(120, 900, 9950, 6800));
  MSFlexGrid1->horizontalHeader()->hide();
  MSFlexGrid1->verticalHeader()->hide();
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1->setItemDelegate(new RaisedTextDelegate(MSFlexGrid1));
  for (int c = 0; c < 10; ++c) MSFlexGrid1->setColumnWidth(c, Twips(800));
  for (int r = 0; r < 19; ++r) MSFlexGrid1->setRowHeight(r, Twips(700));
  MSFlexGrid1->hide();
  ui_.Guarded(this, [this] {
    ui_.dv.state.LeagueSeasonCode = ReadActiveDir(ui_.dv.dataRoot).LeagueSeasonCode;
    ui_.dv.state.SeasonFolder = ReadActiveDir(ui_.dv.dataRoot).SeasonFolder;
    for (const std::string& club : FillScheduleTeamList(ui_.dv)) dp_teams->addItem(Text(club));
  });
  connect(dp_teams, &QComboBox::currentTextChanged, this, [this](const QString& club) {
    if (club == "< Select Team >")
      MSFlexGrid1->hide();
    else
      ShowTeam(club);
  });
}

void SeasonGridWindow::ShowTeam(const QString& club) {
  std::vector<SeasonGridCell> cells;
  // The bar follows the game numbers read, then goes back to 0 with the
  // grid drawn.
  ui_.Guarded(this, [&] {
    cells = ShowTeamSeasonSchedule(ui_.dv, Cp1252(club), [this](int game) { pb_seasonschedule->setValue(game); });
  });
  // Each club's season is drawn on a clean grid.
  MSFlexGrid1->clearContents();
  for (size_t i = 0; i < cells.size() && i < 190; ++i) {
    auto* item = new QTableWidgetItem(Text(cells[i].text).replace("\r\n", "\n"));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QColor colour = cells[i].colour == SeasonGridCell::Colour::Completed ? QColor(255, 255, 0)
                          : cells[i].colour == SeasonGridCell::Colour::Home    ? QColor(0, 255, 255)
                                                                               : QColor(Qt::white);
    item->setBackground(colour);
    MSFlexGrid1->setItem(static_cast<int>(i / 10), static_cast<int>(i % 10), item);
  }
  pb_seasonschedule->setValue(0);
  MSFlexGrid1->show();
}

}  // namespace tvr
