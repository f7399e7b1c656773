/*
 * Shows the log of played games, the stored box score of one of them and the notes kept with it.
 * FrmPre12 lists the games, by club if wanted, and a click opens FrmPre19, which can open FrmPre20
 * for the notes. The windows pass on the database path rather than an open connection: a read or
 * write opens its own Database inside a try block and closes it at the end. Error boxes, the print
 * dialog and child windows are reached through function members, which the constructors must set
 * before the first load can use them.
 */
#include "diveved/ui/recap_windows.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "diveved/season/diveved.h"

namespace tvr {

// The path is moved into databaseFile_, so the body must use the member and not the emptied
// parameter. ShowError has to be set before the notes are loaded, as the load may already report a
// failure.
FrmPre20::FrmPre20(std::filesystem::path databaseFile, int64_t boxScoreId, QWidget* parent)
    : QDialog(parent), databaseFile_(std::move(databaseFile)), id_(boxScoreId) {
  setObjectName(kId);
  setWindowTitle("Box Score Notes");
  SetWindowFrame(*this, {.taskBar = false});
  setModal(true);
  setFixedSize(TwipsSize(4680, 3195));
  CentreOnScreen(this);  // not over the re-cap, wherever that was moved
  auto* layout = new QVBoxLayout(this);
  txt_notes = new QPlainTextEdit(this);
  // Tab moves on to Save, as in every other box; it types no tab.
  txt_notes->setTabChangesFocus(true);
  layout->addWidget(txt_notes, 1);
  auto* buttons = new QHBoxLayout;
  cmd_save = new QPushButton("Save", this);
  cmd_cancel = new QPushButton("Cancel", this);
  buttons->addWidget(cmd_save);
  buttons->addWidget(cmd_cancel);
  layout->addLayout(buttons);
  ShowError = StandardErrorBox(this);
  connect(cmd_save, &QPushButton::clicked, this, [this] { Save(); });
  connect(cmd_cancel, &QPushButton::clicked, this, &QDialog::reject);
  // `LoadBoxScoreNotes`
  try {
    Database db(databaseFile_);
    txt_notes->setPlainText(Text(LoadBoxScoreNotes(db, id_)));
  } catch (const std::exception& e) {
    // With the text unread the box is empty, and saving it would overwrite the stored notes with
    // nothing. Both the box and Save are therefore shut off, which leaves Cancel.
    txt_notes->setEnabled(false);
    cmd_save->setEnabled(false);
    ShowError(Text(std::string("The notes could not be read: ") + e.what()), kDivevedTitle);
  }
}

// Writes the whole text back under the same box score id, turned from Qt's text into the Cp1252
// bytes that the load turned the other way.
void FrmPre20::Save() {
  try {
    Database db(databaseFile_);
    SaveBoxScoreNotes(db, id_, Cp1252(txt_notes->toPlainText()));
  } catch (const std::exception& e) {
    ShowError(Text(std::string("The notes were not saved: ") + e.what()), kDivevedTitle);
  }
  accept();
}

// Reuses the game's Box Score window. The base is built with an empty page, its toolbar and page
// position are adjusted, and the last step loads the stored game and shows it.
FrmPre19::FrmPre19(std::filesystem::path databaseFile, int64_t gameNumber, int leagueSeasonCode, QWidget* parent)
    : FrmTVR62(BoxScorePage{}, parent),
      databaseFile_(std::move(databaseFile)),
      gameNumber_(gameNumber),
      code_(leagueSeasonCode) {
  setObjectName(kId);
  // This window is designed on the ordinary window colour, not on the game's
  // Box Score window's active border.
  setBackgroundRole(QPalette::Window);
  // Its page stands at the frame's top left corner, until a bar moves it.
  PicBoxScoreDisplay->move(0, 0);
  Toolbar1->addSeparator();
  QAction* notes = Toolbar1->addAction(style()->standardIcon(QStyle::SP_FileIcon), "Box Score Notes");
  connect(notes, &QAction::triggered, this, [this] { ShowBoxScoreNotes(); });
  // The notes box is run through this member, so its modal exec() can be replaced without touching
  // ShowBoxScoreNotes.
  RunNotes = [](FrmPre20& window) { window.exec(); };
  DrawStoredBoxScore();
}

// Loads the game and shows it, also when the load fails: the page is then an empty one that
// carries the error text among its Problems, and no separate error box appears.
void FrmPre19::DrawStoredBoxScore() {
  StoredBoxScore stored;
  try {
    Database db(databaseFile_);
    // The tvr:: is needed, because inside the class the plain name finds this method, which hides
    // the free function.
    stored = tvr::DrawStoredBoxScore(db, gameNumber_, code_);
  } catch (const std::exception& e) {
    stored.page.Problems.push_back(e.what());
  }
  StoredBoxScoreId = stored.id;
  ShowPage(std::move(stored.page));
}

// Notes belong to the box score's id, which the last draw left in StoredBoxScoreId, not to the
// game number. The inner block destroys the notes box before the page is loaded afresh, which
// happens after Save and Cancel alike.
void FrmPre19::ShowBoxScoreNotes() {
  {
    FrmPre20 notes(databaseFile_, StoredBoxScoreId, this);
    RunNotes(notes);
  }
  DrawStoredBoxScore();
}

namespace {

const QStringList kRecapColumns = {"Game #",          "Out Come",       "Homeruns",
                                   "Winning Pitcher", "Losing Pitcher", "Save Pitcher"};
// One width for each heading above, in the same order; the loops take their count from
// kRecapColumns and index this array with it. The widths add up to 11200 twips, just under the
// window's opening width of 11535.
constexpr int kRecapColumnTwips[] = {900, 2900, 2900, 1500, 1500, 1500};

}  // namespace

// Builds the toolbar and the list without a layout; resizeEvent places them. FillRecapTeams comes
// last, since it needs the chooser, the list and ShowError to exist.
FrmPre12::FrmPre12(std::filesystem::path databaseFile, int leagueSeasonCode, QWidget* parent)
    : QDialog(parent), databaseFile_(std::move(databaseFile)), code_(leagueSeasonCode) {
  setObjectName(kId);
  setWindowTitle("Auto Series Re-cap");
  setModal(true);
  SetWindowFrame(*this, kCloseBoxOnly);  // sizeable, without minimise or maximise button
  resize(TwipsSize(11535, 7935));
  PaintBackground(this, kDarkGreen);
  Toolbar1 = new QToolBar(this);
  Toolbar1->setAutoFillBackground(true);
  Toolbar1->setIconSize(QSize(16, 16));
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Buttons 1 and 3 are separators, 2 "Exit" and 4 "Print", each with its
  // picture; the club chooser and the hint stand on the toolbar after them.
  Toolbar1->addSeparator();
  QAction* exit = Toolbar1->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), "Exit");
  Toolbar1->addSeparator();
  QAction* print = Toolbar1->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), "Print");
  cb_Teams = new QComboBox(Toolbar1);
  cb_Teams->setMinimumWidth(Twips(2400));
  Toolbar1->addWidget(cb_Teams);
  Text1 = new QLineEdit("Click on Game# to bring up Box Score.", Toolbar1);
  Text1->setReadOnly(true);
  Text1->setAlignment(Qt::AlignCenter);
  Text1->setMinimumWidth(Twips(3600));
  PaintColours(Text1, kBlack, 0x80FFFF);  // &H0080FFFF&, light yellow
  Toolbar1->addWidget(Text1);
  ListView1 = new QTreeWidget(this);
  ListView1->setRootIsDecorated(false);
  ListView1->setColumnCount(kRecapColumns.size());
  ListView1->setHeaderLabels(kRecapColumns);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int c = 0; c < kRecapColumns.size(); ++c) ListView1->setColumnWidth(c, Twips(kRecapColumnTwips[c]));

  AskPrinter = StandardPrintDialog(this);
  ShowError = StandardErrorBox(this);
  OpenStoredBoxScore = [this](int64_t game) {
    FrmPre19 window(databaseFile_, game, code_, this);
    window.exec();
  };
  connect(exit, &QAction::triggered, this, &QDialog::accept);
  connect(print, &QAction::triggered, this, [this] { PrintRecap(); });
  // activated fires only when the person picks an entry, not on setCurrentIndex. That is why
  // FillRecapTeams calls TeamChosen itself.
  connect(cb_Teams, &QComboBox::activated, this, [this] { TeamChosen(); });
  connect(ListView1, &QTreeWidget::itemClicked, this, [this] { OpenSelectedGame(); });
  FillRecapTeams();
}

// Starts from a list with "All Teams" alone, so that after a failed read the chooser still has its
// first entry. A successful read replaces the whole list, and its first entry must again stand for
// all clubs, as TeamChosen takes index 0 that way.
void FrmPre12::FillRecapTeams() {
  std::vector<std::string> teams{"All Teams"};
  try {
    Database db(databaseFile_);
    teams = tvr::FillRecapTeams(db, code_);
  } catch (const std::exception& e) {
    ShowError(Text(std::string("The clubs could not be read: ") + e.what()), kDivevedTitle);
  }
  cb_Teams->clear();
  for (const std::string& team : teams) cb_Teams->addItem(Text(team));
  cb_Teams->setCurrentIndex(0);
  TeamChosen();
}

// Index 0 means no club filter and gives an empty name; so does -1, which Qt reports for a chooser
// without a selection.
void FrmPre12::TeamChosen() {
  FillRecapList(cb_Teams->currentIndex() <= 0 ? std::string() : Cp1252(cb_Teams->currentText()));
}

// An empty club lists every game. The old rows go before the read, so a failure leaves an empty
// list and not the rows of the club chosen before.
void FrmPre12::FillRecapList(const std::string& club) {
  ListView1->clear();
  std::vector<RecapRow> rows;
  try {
    Database db(databaseFile_);
    rows = tvr::FillRecapList(db, code_, club);
  } catch (const std::exception& e) {
    ShowError(Text(std::string("The game log could not be read: ") + e.what()), kDivevedTitle);
  }
  for (const RecapRow& r : rows) {
    // Giving the tree as parent appends the row and hands over its ownership.
    auto* item = new QTreeWidgetItem(ListView1);
    // The order must match kRecapColumns, and PrintRecap reads the same positions back.
    const std::string texts[] = {std::to_string(r.game), r.outcome,       r.homeRuns,
                                 r.winningPitcher,       r.losingPitcher, r.savePitcher};
    for (int c = 0; c < 6; ++c) item->setText(c, Text(texts[c]));
  }
  // A column is never narrower than its longest text, so that no pitcher's
  // record ("H.KNAPP(W 12-7)") or home-run list is cut; the list scrolls
  // sideways when the texts pass the window.
  for (int c = 0; c < kRecapColumns.size(); ++c) {
    // Measures first, then applies the minimum. If Twips(900) is 60 pixels, a text needing 45
    // leaves the column at 60 and one needing 80 widens it to 80. Widths the person has dragged
    // are reset at each refill.
    ListView1->resizeColumnToContents(c);
    ListView1->setColumnWidth(c, std::max(Twips(kRecapColumnTwips[c]), ListView1->columnWidth(c)));
  }
}

void FrmPre12::OpenSelectedGame() {
  const QTreeWidgetItem* item = ListView1->currentItem();
  if (item == nullptr) return;
  // The number is copied out of the row before anything else, because the refill below deletes the
  // item.
  StoredBoxScoreGameNumber = item->text(0).toLongLong();
  OpenStoredBoxScore(StoredBoxScoreGameNumber);
  // Back from the box score the list shows every game again.
  FillRecapList("");
}

// Rebuilds the rows from the list on screen and not from the database, so a list narrowed to one
// club prints just that club's games.
void FrmPre12::PrintRecap() {
  std::vector<RecapRow> rows;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = ListView1->topLevelItem(i);
    rows.push_back({item->text(0).toLongLong(), Cp1252(item->text(1)), Cp1252(item->text(2)), Cp1252(item->text(3)),
                    Cp1252(item->text(4)), Cp1252(item->text(5))});
  }
  const std::vector<std::string> lines = RecapPrintLines(rows);
  PrintReport(
      AskPrinter, [&lines](QPrinter& printer, QString* error) { return PrintTextLines(printer, lines, error); },
      ShowError);
}

// Fills the list with every game on the first showing only. A later show event, as after the
// window was hidden, leaves the chosen club's rows alone.
void FrmPre12::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!shown_) FillRecapList("");  // the first activation
  shown_ = true;
}

// Gives the toolbar its preferred height across the full width and the list the rest: 500 high
// with a toolbar of 30 leaves 470. A window shorter than the toolbar gives 0, not a negative
// height. The constructor's resize() comes before Toolbar1 exists, but Qt holds back the event of
// a hidden window until it is shown.
void FrmPre12::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int toolbar = Toolbar1->sizeHint().height();
  Toolbar1->setGeometry(0, 0, width(), toolbar);
  ListView1->setGeometry(0, toolbar, width(), std::max(0, height() - toolbar));
}

// Prints the lines from the top, starting new pages as needed, and returns false when the printer
// cannot be opened; error may be null. Passing the printer to the metrics measures in its
// resolution and not the screen's.
bool PrintTextLines(QPrinter& printer, const std::vector<std::string>& lines, QString* error) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (error != nullptr) *error = "The printer could not be started.";
    return false;
  }
  // The printer's own font: the lines set no face or size of their own.
  const QFontMetrics metrics(painter.font(), &printer);
  const int bottom = static_cast<int>(printer.pageRect(QPrinter::DevicePixel).height());
  // y is the baseline, so the first line starts one ascent down to be fully on the page. With an
  // ascent of 80, a spacing of 100 and a height of 1000, the tenth line stands at 980; the
  // eleventh would be at 1080 and starts the next page at 80.
  int y = metrics.ascent();
  for (const std::string& line : lines) {
    if (y > bottom) {
      printer.newPage();
      y = metrics.ascent();
    }
    painter.drawText(0, y, Text(line));
    y += metrics.lineSpacing();
  }
  return painter.end();
}

}  // namespace tvr
