/*
 * Builds the main entry window for one board game and carries what is typed there into the shared
 * program state p_. Control runs in a fixed order: a season is chosen, a valid line score names
 * winner and loser, a team button fills the player lists, and each Set button stores one player's
 * line in p_.lines. LockDown then posts the whole entry at once. SelectedTeam_ and the selected
 * player names tie the frames together, and p_.GameLockedDown decides whether closing asks first.
 * Several arrays of boxes, labels and values are matched by index alone, so their orders must
 * change together.
 */
#include "boardgame/ui/board_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QValidator>
#include <exception>

#include "boardgame/scorvex/line_score.h"
#include "boardgame/scorvex/lock_down.h"
#include "boardgame/ui/board_box_score_window.h"
#include "boardgame/ui/wait_window.h"
#include "common/formats/player_files.h"
#include "common/process/root_lock.h"
#include "common/storage/file_io.h"
#include "common/ui/message_boxes.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr::board {

namespace {

using Icon = ScorvexPrompts::Icon;

const QStringList kMonths = {"March", "April", "May", "June", "July", "August", "September", "October"};
const QStringList kDayNight = {"Day", "Night"};
const QStringList kWindDirections = {"No Wind",
                                     "Wind was blowing out to left",
                                     "Wind was blowing out to center",
                                     "Wind was blowing out to right",
                                     "Wind was blowing left to right",
                                     "Wind was blowing in from left",
                                     "Wind was blowing in from center",
                                     "Wind was blowing in from right",
                                     "Wind was blowing from right to left"};
// A hitter's line keeps the text of the chosen item, not its index, and HittersClick finds it
// again by that text. Rewording an item would therefore leave lines set under the old text without
// a match.
const QStringList kLineupOrders = {"1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",   "9",
                                   "PH1", "PH2", "PH3", "PH4", "PH5", "PH6", "PH7", "PH8", "PH9"};
const QStringList kPositions = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "NONE", "PR"};
// SetPitcherGameStats stores the index plus 1 while PitchersClick searches for the number as text.
// Both agree only while the items run 1, 2, 3 and so on without a gap: index 2 is stored as 3 and
// found again as "3".
const QStringList kAppearances = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// The first inning box that starts locked: innings 10 to 20 are extra.
constexpr int kFirstExtraInning = 9;

const QColor kGameNumberBack(192, 0, 0);
const QColor kOpenInning(255, 255, 255);

// A typed or pasted text is held to the box's kind and length; a text the
// box does not admit is refused whole and the box keeps what it held.
class EntryValidator : public QValidator {
 public:
  EntryValidator(EntryKind kind, int length, QObject* parent) : QValidator(parent), kind_(kind), length_(length) {}
  // The answer is never Intermediate, so each edit is judged as if it were final. A text that is
  // only valid once more characters follow cannot be typed unless EntryAccepts takes its
  // beginnings too.
  State validate(QString& input, int&) const override {
    return EntryAccepts(kind_, length_, input.toStdString()) ? Acceptable : Invalid;
  }

 private:
  EntryKind kind_;
  int length_;
};

// Only the Base role, the fill of an entry box, is replaced in a copy of the widget's own palette;
// its other colours stay.
void SetBack(QWidget* w, const QColor& back) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, back);
  w->setPalette(pal);
}

// A box's text becomes UTF-8, while a list's text goes through Cp1252. Club and player names come
// from lists and must take the second way, as TeamButtonClick does for the label it reads, so that
// the names can be compared with one another.
std::string Str(const QLineEdit* box) { return box->text().toStdString(); }
std::string Str(const QComboBox* list) { return Cp1252(list->currentText()); }
QString Num(int value) { return QString::number(value); }

// findText gives -1 for a text that is not in the list, and the maximum turns that into 0. An
// unknown text thus shows the first item and never an empty list box.
void SelectItem(QComboBox* list, const QString& text) { list->setCurrentIndex(std::max(0, list->findText(text))); }

// Every control of the window is known by the name of its member, as the
// boxes are.
template <class Widget>
Widget* Named(Widget* w, const char* name) {
  w->setObjectName(name);
  return w;
}

}  // namespace

void QtScorvexPrompts::Inform(QWidget* parent, Icon icon, const QString& text) {
  // The table is indexed by the numeric value of Icon, so its order must follow the order of the
  // enumerators. AskYesNo below holds the same table, and both change together.
  static constexpr QMessageBox::Icon kIcons[] = {QMessageBox::Information, QMessageBox::Critical, QMessageBox::Warning,
                                                 QMessageBox::Question};
  ShowMessageBox(parent, kIcons[static_cast<int>(icon)], kProgramTitle, text);
}

bool QtScorvexPrompts::AskYesNo(QWidget* parent, Icon icon, const QString& text) {
  static constexpr QMessageBox::Icon kIcons[] = {QMessageBox::Information, QMessageBox::Critical, QMessageBox::Warning,
                                                 QMessageBox::Question};
  // The namespace has to be written out: inside this method the plain name would find the method
  // itself, which hides the free function of the same name.
  return tvr::AskYesNo(parent, kIcons[static_cast<int>(icon)], kProgramTitle, text);
}

FrmScv1::FrmScv1(BoardProgram& p, Database& db, std::filesystem::path exportRoot, ScorvexPrompts* prompts,
                 QWidget* parent)
    : QMainWindow(parent), p_(p), db_(db), exportRoot_(std::move(exportRoot)), prompts_(prompts) {
  setObjectName("frmScv1");
  setWindowTitle(kCaption);
  SetWindowFrame(*this, {.taskBar = false});
  setFixedSize(TwipsSize(13410, 10485));
  CentreOnScreen(this);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
  setPalette(pal);
  setAutoFillBackground(true);

  // The toolbar makes ComboSeason and BuildLineScore makes txt_game, and both are used at the end
  // of this constructor. The builders therefore have to run before the season list is filled and
  // the focus is set.
  BuildToolbar();
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  QWidget* tab = AddPage("Board Game Stats");
  setCentralWidget(SSTab1);
  BuildLineScore(tab);
  BuildWeather(tab);
  BuildTeamFrames(tab);
  BuildHitterFrame(tab);
  BuildPitcherFrame(tab);
  BuildHitterSeasonTab(AddPage("Edit Hitter Season Stats"));
  BuildPitcherSeasonTab(AddPage("Edit Pitcher Season Stats"));
  BuildTeamSeasonTab(AddPage("Edit Team Season Stats"));
  // Connected only after the pages exist. Adding the first page to an empty tab widget already
  // changes the current tab, and the slot would then run before the boxes it focuses are made.
  connect(SSTab1, &QTabWidget::currentChanged, this, &FrmScv1::FocusFirstBoxOfTab);

  // Nothing has been entered yet, so a window closed straight away asks no question.
  // CmdTeamStatsClick sets this to false once a line score is accepted.
  p_.GameLockedDown = true;
  for (const std::string& item : FillBoardSeasonList(p_.dataRoot)) ComboSeason->addItem(Text(item));
  ComboSeason->setCurrentIndex(0);
  // The activated signal comes only from a choice by the user. Filling the list and setting its
  // index from code therefore chooses no season.
  connect(ComboSeason, &QComboBox::activated, this, [this](int) { ComboSeasonClick(ComboSeason->currentText()); });
  txt_game->setFocus();
}

QWidget* FrmScv1::AddPage(const QString& caption) {
  auto* page = new QWidget;
  // The page is made without a parent; the tab widget takes ownership of it here and deletes it
  // with itself.
  SSTab1->addTab(page, caption);
  // The pages keep the ordinary window colour; only the window around them is highlighted.
  QPalette pagePalette = page->palette();
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text})
    pagePalette.setColor(role, QApplication::palette().color(role));
  page->setPalette(pagePalette);
  // A plain child widget paints no background unless told to, and the highlighted window would
  // show through the page.
  page->setAutoFillBackground(true);
  return page;
}

void FrmScv1::BuildToolbar() {
  Toolbar1 = addToolBar("Toolbar1");
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->setMovable(false);
  Toolbar1->setFixedHeight(Twips(480));
  Toolbar1->setIconSize(QSize(20, 20));
  // Each row names the member that receives the action and the number that Toolbar1ButtonClick
  // switches on. A new button needs a row here and a case there.
  struct Button {
    QAction** action;
    const char* name;
    QStyle::StandardPixmap image;
    const char* tip;
    int index;
  };
  const Button buttons[] = {
      {&actNew, "actNew", QStyle::SP_FileIcon, "New Board Game Stats", kNew},
      {&actExit, "actExit", QStyle::SP_DialogCloseButton, "Exit", kExit},
      {&actBoxScore, "actBoxScore", QStyle::SP_FileDialogContentsView, "Box Score", kBoxScore},
      {&actLockDown, "actLockDown", QStyle::SP_DialogSaveButton, "Lock Down Game Stats", kLockDown},
  };
  for (const Button& b : buttons) {
    Toolbar1->addSeparator();
    *b.action = Toolbar1->addAction(style()->standardIcon(b.image), b.tip);
    (*b.action)->setObjectName(b.name);
    (*b.action)->setToolTip(b.tip);
    // The number is copied for the lambda because the table is local to this method and is gone
    // when the button is pressed.
    const int index = b.index;
    connect(*b.action, &QAction::triggered, this, [this, index] { Toolbar1ButtonClick(index); });
  }
  Toolbar1->addSeparator();
  auto* text1 = new QLabel("  Select Season:  ");
  text1->setFont(MakeFont("Arial", 10.5));
  Toolbar1->addWidget(text1);
  ComboSeason = new QComboBox;
  ComboSeason->setObjectName("ComboSeason");
  ComboSeason->setFont(MakeFont("Arial", 10.5));
  ComboSeason->setMinimumWidth(140);
  Toolbar1->addWidget(ComboSeason);
}

QLineEdit* FrmScv1::Box(QWidget* parent, const QRect& geometry, EntryKind kind, int length, bool selectOnFocus,
                        const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  box->setAlignment(Qt::AlignCenter);
  // The validator holds the length too: a maximum length would cut a pasted
  // text down to size instead of refusing it.
  box->setValidator(new EntryValidator(kind, length, box));
  // The property tells eventFilter which boxes select their text on entry. Boxes watched for
  // another reason, such as the game number and the innings, pass false here and install the
  // filter themselves, so they are watched without being selected by this rule.
  if (selectOnFocus) {
    box->setProperty("selectOnFocus", true);
    box->installEventFilter(this);
  }
  return box;
}

QLineEdit* FrmScv1::EntryBox(QWidget* parent, const QRect& geometry, EntryKind kind, int length, const QString& name) {
  QLineEdit* box = Box(parent, geometry, kind, length, true, name);
  SetBack(box, QApplication::palette().color(QPalette::ToolTipBase));
  return box;
}

void FrmScv1::BuildLineScore(QWidget* tab) {
  QGroupBox* frame = MakeGroupBox(tab, "Innings Line Score", QRect(5, 4, 878, 150));
  MakeLabel(frame, QRect(10, 20, 50, 22), "Game#");
  txt_game = Box(frame, QRect(62, 20, 60, 22), EntryKind::Digits, 4, false, "txt_game");
  txt_game->setText("0");
  txt_game->setStyleSheet("QLineEdit { color: white; background: rgb(192,0,0); }");
  txt_game->installEventFilter(this);

  // Inning columns are 24 apart and 22 wide from x = 250, so the twentieth starts at 250 + 19 * 24
  // = 706. The totals begin at 250 + 20 * 24 + 8 = 738 and follow at 768 and 798.
  const int innings0 = 250, step = 24;
  for (int i = 0; i < 20; ++i)
    MakeLabel(frame, QRect(innings0 + i * step, 22, 22, 18), Num(i + 1))->setAlignment(Qt::AlignCenter);
  const int rhe0 = innings0 + 20 * step + 8;
  const char* heads[] = {"R", "H", "E"};
  for (int i = 0; i < 3; ++i)
    MakeLabel(frame, QRect(rhe0 + i * 30, 22, 28, 18), heads[i])->setAlignment(Qt::AlignCenter);

  // One pass of the loop builds each club's row, and the prefix goes into the object names. The
  // inning boxes are numbered from 0, so the visitors' fourth inning is txtVINN3.
  struct Row {
    bool visitor;
    int y;
    const char* prefix;
  };
  for (const Row& row : {Row{true, 42, "V"}, Row{false, 92, "H"}}) {
    QComboBox* club = MakeComboBox(frame, {}, QRect(10, row.y, 230, 22));
    club->setObjectName(row.visitor ? "cmbVisitor" : "cmbHome");
    (row.visitor ? cmbVisitor : cmbHome) = club;
    // A reference is needed: the boxes stored through it must land in the member array, which
    // eventFilter and RecomputeRuns search later.
    auto& boxes = row.visitor ? txtVINN : txtHINN;
    for (int i = 0; i < 20; ++i) {
      QLineEdit* b = Box(frame, QRect(innings0 + i * step, row.y, 22, 22), EntryKind::Digits, 2, false,
                         QString("txt%1INN%2").arg(row.prefix).arg(i));
      b->setText("0");
      b->installEventFilter(this);
      // Index 9 is the tenth inning. A locked box is read-only and has the button colour, the same
      // pair of settings InningBoxClick gives a box it locks again, so both places must look
      // alike.
      if (i >= kFirstExtraInning) {
        b->setReadOnly(true);
        SetBack(b, palette().color(QPalette::Button));
      }
      boxes[i] = b;
    }
    QLineEdit* runs =
        Box(frame, QRect(rhe0, row.y, 28, 22), EntryKind::Digits, 2, false, QString("txt%1Runs").arg(row.prefix));
    QLineEdit* hits =
        Box(frame, QRect(rhe0 + 30, row.y, 28, 22), EntryKind::Digits, 2, false, QString("txt%1Hits").arg(row.prefix));
    QLineEdit* errors = Box(frame, QRect(rhe0 + 60, row.y, 28, 22), EntryKind::Digits, 2, false,
                            QString("txt%1Errors").arg(row.prefix));
    MakeLabel(frame, QRect(20, row.y + 26, 30, 20), "LOB");
    QLineEdit* lob =
        Box(frame, QRect(50, row.y + 26, 30, 20), EntryKind::Digits, 2, false, QString("txt%1LOB").arg(row.prefix));
    MakeLabel(frame, QRect(95, row.y + 26, 25, 20), "DP");
    QLineEdit* dp =
        Box(frame, QRect(120, row.y + 26, 30, 20), EntryKind::Digits, 2, false, QString("txt%1DP").arg(row.prefix));
    for (QLineEdit* b : {runs, hits, errors, lob, dp}) b->setText("0");
    if (row.visitor) {
      txtVRuns = runs, txtVHits = hits, txtVErrors = errors, txtVLOB = lob, txtVDP = dp;
    } else {
      txtHRuns = runs, txtHHits = hits, txtHErrors = errors, txtHLOB = lob, txtHDP = dp;
    }
  }
}

void FrmScv1::BuildWeather(QWidget* tab) {
  QGroupBox* frame = MakeGroupBox(tab, "Weather", QRect(5, 158, 878, 62));
  MakeLabel(frame, QRect(10, 16, 100, 16), "Month");
  cmbMonth = Named(MakeComboBox(frame, kMonths, QRect(10, 34, 110, 22)), "cmbMonth");
  MakeLabel(frame, QRect(135, 16, 100, 16), "Day/Night");
  cmbDayNight = Named(MakeComboBox(frame, kDayNight, QRect(135, 34, 90, 22)), "cmbDayNight");
  MakeLabel(frame, QRect(240, 16, 150, 16), "Wind Direction");
  cmbWindDirection = Named(MakeComboBox(frame, kWindDirections, QRect(240, 34, 250, 22)), "cmbWindDirection");
  MakeLabel(frame, QRect(510, 16, 130, 16), "Wind Speed(mph)");
  txtMPH = Box(frame, QRect(510, 34, 60, 22), EntryKind::Digits, 2, true, "txtMPH");
  MakeLabel(frame, QRect(660, 16, 160, 16), "Temperature (degrees)");
  txtTemperature = Box(frame, QRect(660, 34, 60, 22), EntryKind::Digits, 2, true, "txtTemperature");
  for (QLineEdit* b : {txtMPH, txtTemperature}) b->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Index -1 leaves the three lists without a choice, so an unset month or wind is not mistaken
  // for the first item. ClearBoardGameWindow returns them to this state.
  for (QComboBox* c : {cmbMonth, cmbDayNight, cmbWindDirection}) c->setCurrentIndex(-1);
}

void FrmScv1::BuildTeamFrames(QWidget* tab) {
  QGroupBox* team = MakeGroupBox(tab, "Game Team Stats", QRect(5, 224, 250, 132));
  const QFont bold = MakeFont("MS Sans Serif", 8.25, true);
  lblWinningTeam = Named(MakeLabel(team, QRect(10, 18, 230, 18), "Winning Team"), "lblWinningTeam");
  LlbWinningTeamRecord = Named(MakeLabel(team, QRect(10, 36, 230, 18), "00 - 00"), "LlbWinningTeamRecord");
  LblLosingTeam = Named(MakeLabel(team, QRect(10, 58, 230, 18), "Losing Team"), "LblLosingTeam");
  LblLosingTeamRecord = Named(MakeLabel(team, QRect(10, 76, 230, 18), "00 - 00"), "LblLosingTeamRecord");
  for (QLabel* l : {lblWinningTeam, LblLosingTeam}) l->setFont(bold);
  cmd_teamstats = Named(MakeButton(team, "Set Team Stats", QRect(10, 100, 230, 26)), "cmd_teamstats");
  connect(cmd_teamstats, &QPushButton::clicked, this, &FrmScv1::CmdTeamStatsClick);

  QGroupBox* select = MakeGroupBox(tab, "Select Team to update", QRect(5, 360, 250, 92));
  btnWinningTeam = Named(MakeButton(select, "", QRect(10, 20, 230, 30)), "btnWinningTeam");
  btnLosingTeam = Named(MakeButton(select, "", QRect(10, 54, 230, 30)), "btnLosingTeam");
  for (QPushButton* b : {btnWinningTeam, btnLosingTeam}) {
    b->setStyleSheet("QPushButton { background: white; } QPushButton:disabled { color: gray; }");
    // No line score is set yet, so neither club's entry can open.
    b->setEnabled(false);
  }
  connect(btnWinningTeam, &QPushButton::clicked, this, [this] { TeamButtonClick(true); });
  connect(btnLosingTeam, &QPushButton::clicked, this, [this] { TeamButtonClick(false); });
}

void FrmScv1::BuildHitterFrame(QWidget* tab) {
  FraHitterStats = Named(MakeGroupBox(tab, "Game Hitter Stats", QRect(260, 224, 623, 228)), "FraHitterStats");
  cbHitters = Named(MakeComboBox(FraHitterStats, {}, QRect(10, 22, 170, 24)), "cbHitters");
  // The list stays disabled until TeamButtonClick has filled it with a club's hitters. Its signal
  // is activated, so that filling it from code does not load a player.
  cbHitters->setEnabled(false);
  connect(cbHitters, &QComboBox::activated, this, [this](int) { HittersClick(); });
  CmdUpdateBatterStats =
      Named(MakeButton(FraHitterStats, "Set Hitter Game Stats", QRect(10, 54, 170, 28)), "CmdUpdateBatterStats");
  connect(CmdUpdateBatterStats, &QPushButton::clicked, this, &FrmScv1::SetHitterGameStats);
  cmd_clearteamhittergamestats = Named(MakeButton(FraHitterStats, "Clear Game Hitter Stats", QRect(10, 190, 170, 28)),
                                       "cmd_clearteamhittergamestats");
  connect(cmd_clearteamhittergamestats, &QPushButton::clicked, this, &FrmScv1::ClearGameHitterStats);

  struct Column {
    QLineEdit** box;
    const char* heading;
    const char* name;
    const char* label;
  };
  // The order of the rows is also the order of hitterSeasonLabels, HitterBoxes and the values
  // arrays in HittersClick and ShowHitterSeason. Those are matched by index only, so moving a row
  // here without the others would put numbers under the wrong heading.
  const Column columns[] = {
      {&TxtAtBats, "AB", "TxtAtBats", "LblSeasonAtBats"},
      {&txtRuns, "R", "txtRuns", "LblSeasonRuns"},
      {&TxtHits, "H", "TxtHits", "LlbSeasonHits"},
      {&TxtRBI, "RBI", "TxtRBI", "LblSeasonRBI"},
      {&TxtDouble, "2B", "TxtDouble", "LblSeasonDouble"},
      {&TxtTriples, "3B", "TxtTriples", "LlbSeasonTriples"},
      {&TxtHomerun, "HR", "TxtHomerun", "LblSeasonHomerun"},
      {&TxtWalks, "BB", "TxtWalks", "LblSeasonWalks"},
      {&TxtStrikeouts, "SO", "TxtStrikeouts", "LblSeasonStrikeouts"},
      {&TxtStolenBases, "SB", "TxtStolenBases", "LblSeasonStolenBases"},
      {&TxtCaughtStealing, "CS", "TxtCaughtStealing", "LblSeasonCaughtStealing"},
      {&TxtErrors, "E", "TxtErrors", "LblSeasonErrors"},
      {&TxtHitByPitch, "HBP", "TxtHitByPitch", "LblSeasonHitByPitch"},
      {&txtPB, "PB", "txtPB", "LblSeasonPB"},
  };
  // Two rows of seven columns: index 9 (SB) falls in column 9 % 7 = 2 of the lower row, at x = 195
  // + 2 * 60 = 315 and y = 92. The last box, PB, admits two characters and the others three.
  for (int i = 0; i < 14; ++i) {
    const int x = 195 + (i % 7) * 60, y = i < 7 ? 18 : 92;
    MakeLabel(FraHitterStats, QRect(x, y, 52, 16), columns[i].heading)->setAlignment(Qt::AlignCenter);
    *columns[i].box =
        EntryBox(FraHitterStats, QRect(x, y + 18, 52, 22), EntryKind::Digits, i == 13 ? 2 : 3, columns[i].name);
    QLabel* season = MakeLabel(FraHitterStats, QRect(x, y + 44, 52, 20), "000");
    season->setObjectName(columns[i].label);
    season->setFrameStyle(QFrame::Box | QFrame::Plain);
    season->setAlignment(Qt::AlignCenter);
    hitterSeasonLabels[i] = season;
  }
  MakeLabel(FraHitterStats, QRect(195, 170, 110, 18), "Order in Lineup");
  cbOrderInLineup = Named(MakeComboBox(FraHitterStats, kLineupOrders, QRect(195, 190, 90, 24)), "cbOrderInLineup");
  MakeLabel(FraHitterStats, QRect(330, 170, 170, 18), "Fielding Position Played");
  cmbPositionPlayed = Named(MakeComboBox(FraHitterStats, kPositions, QRect(330, 190, 90, 24)), "cmbPositionPlayed");
}

void FrmScv1::BuildPitcherFrame(QWidget* tab) {
  FraPitcherStats = Named(MakeGroupBox(tab, "Game Pitcher Stats", QRect(5, 456, 878, 168)), "FraPitcherStats");
  cbPitchers = Named(MakeComboBox(FraPitcherStats, {}, QRect(10, 22, 170, 24)), "cbPitchers");
  cbPitchers->setEnabled(false);
  connect(cbPitchers, &QComboBox::activated, this, [this](int) { PitchersClick(); });
  CmdUpdatePStats =
      Named(MakeButton(FraPitcherStats, "Set Pitcher Game Stats", QRect(10, 54, 170, 28)), "CmdUpdatePStats");
  connect(CmdUpdatePStats, &QPushButton::clicked, this, &FrmScv1::SetPitcherGameStats);
  cmd_cleargamepitcherstats = Named(MakeButton(FraPitcherStats, "Clear Game Pitcher Stats", QRect(10, 130, 170, 28)),
                                    "cmd_cleargamepitcherstats");
  connect(cmd_cleargamepitcherstats, &QPushButton::clicked, this, &FrmScv1::ClearGamePitcherStats);

  struct Column {
    QLineEdit** box;
    const char* heading;
    const char* name;
    EntryKind kind;
    int length;
    const char* label;
  };
  // R stands before ER here, and pitcherSeasonLabels takes this order. The member TxtRunsAllowed
  // has the object name TxtEarnRuns2, so a search by object name must use that one. Kind and
  // length are given per column because innings need a point and some counts admit a minus.
  const Column columns[] = {
      {&TxtInningsPitched, "IP", "TxtInningsPitched", EntryKind::DigitsMinusPoint, 5, "LblSeasonInningsPitched"},
      {&TxtPHits, "H", "TxtPHits", EntryKind::DigitsMinus, 3, "LblSeasonPHits"},
      {&TxtRunsAllowed, "R", "TxtEarnRuns2", EntryKind::DigitsMinus, 3, "LblSeasonEarnRuns1"},
      {&TxtEarnRuns, "ER", "TxtEarnRuns", EntryKind::DigitsMinus, 3, "LblSeasonEarnRuns"},
      {&TxtPWalks, "BB", "TxtPWalks", EntryKind::DigitsMinus, 3, "LblSeasonPWalks"},
      {&TxtPStrikeouts, "SO", "TxtPStrikeouts", EntryKind::Digits, 3, "LblSeasonPStrikeouts"},
      {&TxtPDoubles, "2B", "TxtPDoubles", EntryKind::Digits, 3, "LblSeasonPDoubles"},
      {&TxtPTriples, "3B", "TxtPTriples", EntryKind::DigitsMinus, 3, "LblSeasonPTriples"},
      {&TxtPHomeruns, "HR's", "TxtPHomeruns", EntryKind::Digits, 3, "LblSeasonPHomeruns"},
      {&TxtPWP, "WP", "TxtPWP", EntryKind::Digits, 3, "LblSeasonPWP"},
  };
  for (int i = 0; i < 10; ++i) {
    const int x = 195 + i * 66;
    MakeLabel(FraPitcherStats, QRect(x, 18, 58, 16), columns[i].heading)->setAlignment(Qt::AlignCenter);
    *columns[i].box =
        EntryBox(FraPitcherStats, QRect(x, 36, 58, 22), columns[i].kind, columns[i].length, columns[i].name);
    QLabel* season = MakeLabel(FraPitcherStats, QRect(x, 62, 58, 20), "000");
    season->setObjectName(columns[i].label);
    season->setFrameStyle(QFrame::Box | QFrame::Plain);
    season->setAlignment(Qt::AlignCenter);
    pitcherSeasonLabels[i] = season;
  }
  LblSeasonWinLossSave = MakeLabel(FraPitcherStats, QRect(195, 90, 120, 20), "0 - 0 - 0");
  LblSeasonWinLossSave->setObjectName("LblSeasonWinLossSave");
  ChkWinningPitcher =
      Named(MakeCheckBox(FraPitcherStats, "Winning Pitcher", QRect(330, 92, 130, 20)), "ChkWinningPitcher");
  ChkLosingPitcher =
      Named(MakeCheckBox(FraPitcherStats, "Losing Pitcher", QRect(470, 92, 130, 20)), "ChkLosingPitcher");
  ChkSave = Named(MakeCheckBox(FraPitcherStats, "Save", QRect(610, 92, 90, 20)), "ChkSave");
  ChkStarter = Named(MakeCheckBox(FraPitcherStats, "Starter", QRect(330, 118, 130, 20)), "ChkStarter");
  ChkCompleteGame = Named(MakeCheckBox(FraPitcherStats, "Complete Game", QRect(470, 118, 130, 20)), "ChkCompleteGame");
  ChkShutout = Named(MakeCheckBox(FraPitcherStats, "Shutout", QRect(610, 118, 90, 20)), "ChkShutout");
  MakeLabel(FraPitcherStats, QRect(720, 92, 140, 18), "Order of Appearance");
  cmbInnAppeared = Named(MakeComboBox(FraPitcherStats, kAppearances, QRect(720, 114, 80, 24)), "cmbInnAppeared");
}

// Index 0 is at bats and index 7 walks; SetHitterGameStats relies on these places when it adds the
// two, and HittersClick fills the boxes in this order.
std::array<QLineEdit*, 14> FrmScv1::HitterBoxes() const {
  return {TxtAtBats,     txtRuns,        TxtHits,           TxtRBI,    TxtDouble,     TxtTriples, TxtHomerun, TxtWalks,
          TxtStrikeouts, TxtStolenBases, TxtCaughtStealing, TxtErrors, TxtHitByPitch, txtPB};
}

// ER comes before R here, unlike the columns on screen and the season labels. The callers only
// clear these boxes, so the order does not matter to them, but the list must not be paired by
// index with pitcherSeasonLabels.
std::array<QLineEdit*, 10> FrmScv1::PitcherBoxes() const {
  return {TxtInningsPitched, TxtPHits,    TxtEarnRuns, TxtRunsAllowed, TxtPWalks,
          TxtPStrikeouts,    TxtPDoubles, TxtPTriples, TxtPHomeruns,   TxtPWP};
}

// ------------------------------------------------------------- events

bool FrmScv1::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box) return QMainWindow::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn && box->property("selectOnFocus").toBool())
    QTimer::singleShot(0, box, [box] {
      // The selection waits until the event has been handled, since the box's own treatment of a
      // mouse press would place the cursor and drop it. By then the focus may have moved on, hence
      // the second test. With the box as the timer's context, nothing runs once the box is gone.
      if (box->hasFocus()) box->selectAll();
    });
  // A box left behind shows no selection; it is selected again when entered.
  if (event->type() == QEvent::FocusOut && box->property("selectOnFocus").toBool()) box->deselect();
  if (event->type() == QEvent::FocusOut && box == txt_game) {
    // Leaving the game number selects what the next box holds.
    QTimer::singleShot(0, this, [] {
      // The cast gives null when the focus went to a list or button or to no widget of this
      // program, and then nothing is selected.
      if (auto* next = qobject_cast<QLineEdit*>(QApplication::focusWidget())) next->selectAll();
    });
  }
  // Whatever follows the losses box, the wins box is next.
  if (event->type() == QEvent::FocusOut && box == txtTeamLosses)
    QTimer::singleShot(0, this, [this] {
      // Not while a message box has taken the focus.
      if (SSTab1->currentIndex() == 3 && QApplication::activeModalWidget() == nullptr) txtTeamWins->setFocus();
    });
  // An inning box is known only by its place in one of the two arrays, so the search yields both
  // the club and the inning. A press may switch an extra inning's lock, and leaving any inning box
  // adds up that club's row again.
  for (bool visitor : {true, false}) {
    const auto& boxes = visitor ? txtVINN : txtHINN;
    for (int i = 0; i < 20; ++i) {
      if (boxes[i] != box) continue;
      if (event->type() == QEvent::MouseButtonPress) InningBoxClick(visitor, i);
      if (event->type() == QEvent::FocusOut) RecomputeRuns(visitor);
    }
  }
  // The events are watched and not consumed. The box still handles the press afterwards, so an
  // extra inning unlocked by it takes the cursor at once.
  return QMainWindow::eventFilter(watched, event);
}

// Each press on an extra inning switches its lock, while the first nine innings are left alone.
// Pressing an open box again locks it and sets it back to 0 whatever was typed, so a locked inning
// adds no runs. The club's total follows when the box loses the focus.
void FrmScv1::InningBoxClick(bool visitor, int member) {
  if (member < kFirstExtraInning || member > 19) return;
  QLineEdit* box = (visitor ? txtVINN : txtHINN)[member];
  if (box->isReadOnly()) {
    SetBack(box, kOpenInning);
    box->setReadOnly(false);
  } else {
    SetBack(box, palette().color(QPalette::Button));
    box->setReadOnly(true);
    box->setText("0");
  }
}

// All twenty boxes are added, locked ones included, which hold 0. The result overwrites the runs
// box, so a total typed there by hand lasts only until an inning box of the same club is left.
void FrmScv1::RecomputeRuns(bool visitor) {
  std::array<std::string, 20> innings;
  const auto& boxes = visitor ? txtVINN : txtHINN;
  for (int i = 0; i < 20; ++i) innings[i] = Str(boxes[i]);
  (visitor ? txtVRuns : txtHRuns)->setText(Num(SumOfInnings(innings)));
}

void FrmScv1::closeEvent(QCloseEvent* event) {
  // The question is asked only while an accepted line score is waiting to be locked down;
  // otherwise the first test is true and the window closes at once. A No ignores the event and
  // keeps everything open.
  if (p_.GameLockedDown || Ask(Icon::Information, "Scorvex not Locked Down,\nDo you want to exit?")) {
    // Scorvex ends with this window, having written all it writes: the root
    // is let go before the window goes.
    LetRootGo();
    event->accept();
  } else {
    event->ignore();
  }
}

// ------------------------------------------------------------- helpers

void FrmScv1::Inform(Icon icon, const QString& text) {
  // The fallback shows real message boxes and is used when no prompts were handed to the
  // constructor. A handed-in object is only pointed to, so it must outlive the window.
  QtScorvexPrompts fallback;
  (prompts_ ? *prompts_ : static_cast<ScorvexPrompts&>(fallback)).Inform(this, icon, text);
}

bool FrmScv1::Ask(Icon icon, const QString& text) {
  QtScorvexPrompts fallback;
  return (prompts_ ? *prompts_ : static_cast<ScorvexPrompts&>(fallback)).AskYesNo(this, icon, text);
}

bool FrmScv1::SeasonGuard() {
  // Both tests are needed. The list already shows the new text when ChooseSeason refuses it or
  // throws, so the text alone does not prove that the program has a season.
  if (ComboSeason->currentText() != kSelectSeason && p_.HasSeason()) return true;
  Inform(Icon::Information, "Please Select a Season");
  return false;
}

bool FrmScv1::CheckGameNumber() {
  std::string message;
  // The qualified name reaches the free function, which this method would otherwise hide. It fills
  // the message when it returns false, and the user sees that text.
  if (board::CheckGameNumber(db_, p_.LeagueSeasonCode, Str(txt_game), &message)) return true;
  Inform(Icon::Information, Text(message));
  return false;
}

// With the buttons disabled, TeamButtonClick returns early, so no club's lists can be opened from
// a line score that no longer holds.
void FrmScv1::ShowNoResult() {
  for (QLabel* l : {lblWinningTeam, LblLosingTeam, LlbWinningTeamRecord, LblLosingTeamRecord}) l->clear();
  for (QPushButton* b : {btnWinningTeam, btnLosingTeam}) {
    b->setText("");
    b->setEnabled(false);
  }
}

// Checks the clubs and runs shown and, if they are valid, shows the winner and loser that p_ now
// holds. On failure a problem named by the check is shown in preference to the caller's message,
// and an empty message adds nothing. LockDown passes an empty one because it reports the failure
// itself.
bool FrmScv1::ValidateLineScore(const QString& message) {
  const LineScoreEntry entry{Str(cmbVisitor), Str(cmbHome), Str(txtVRuns), Str(txtHRuns)};
  const LineScoreCheck check = board::ValidateLineScore(p_, entry);
  if (!check.valid) {
    ShowNoResult();
    if (!check.problem.empty()) {
      Inform(Icon::Critical, Text(check.problem));
    } else if (!message.isEmpty()) {
      // The icon depends on the exact text passed by CmdTeamStatsClick, so a change of wording
      // must be made in both places.
      Inform(message == "Score Input Error" ? Icon::Exclamation : Icon::Critical, message);
    }
    return false;
  }
  LlbWinningTeamRecord->setText(Text(check.winnerRecord));
  LblLosingTeamRecord->setText(Text(check.loserRecord));
  // TeamButtonClick reads the club back from this label and the one for the loser, so both must
  // hold the bare club name.
  lblWinningTeam->setText(Text(p_.WinningTeam));
  btnWinningTeam->setText(Text(p_.WinningTeam));
  LblLosingTeam->setText(Text(p_.LosingTeam));
  btnLosingTeam->setText(Text(p_.LosingTeam));
  btnWinningTeam->setEnabled(true);
  btnLosingTeam->setEnabled(true);
  return true;
}

// ------------------------------------------------------------- commands

void FrmScv1::ComboSeasonClick(const QString& text) {
  // The pages are reset only after a season was really taken. A refusal or an error leaves the
  // club lists and all entries as they were.
  try {
    if (!ChooseSeason(p_, Cp1252(text))) return;
  } catch (const std::exception& e) {
    Inform(Icon::Critical, Text(e.what()));
    return;
  }
  ResetSeasonPages();
}

void FrmScv1::ResetSeasonPages() {
  // The focus and all lists start over, because clubs and rosters belong to one season. If the
  // clubs cannot be read the loop adds none, and the lists stay empty after the message.
  SSTab1->setCurrentIndex(0);
  cmbVisitor->clear();
  cmbHome->clear();
  try {
    for (const std::string& team : FillBoardTeamLists(db_, p_.LeagueSeasonCode)) {
      cmbVisitor->addItem(Text(team));
      cmbHome->addItem(Text(team));
    }
  } catch (const std::exception& e) {
    Inform(Icon::Critical, Text(e.what()));
  }
  // Adding the first item to an empty list box selects it, so the choice is taken back here.
  // Otherwise the same first club would stand as both visitor and home team.
  cmbVisitor->setCurrentIndex(-1);
  cmbHome->setCurrentIndex(-1);
  // The three season tabs copy their clubs from the visitor list, so it must be complete before
  // this loop.
  for (QListWidget* list : {ListTeamsHitterSeason, lstPitcherTeams, lstTeamStats}) {
    list->clear();
    for (int i = 0; i < cmbVisitor->count(); ++i) list->addItem(cmbVisitor->itemText(i));
  }
  lstRosterHitters->clear();
  lstPitcherRoster->clear();
}

void FrmScv1::Toolbar1ButtonClick(int index) {
  // Every button, Exit included, needs a season first.
  if (!SeasonGuard()) return;
  switch (index) {
    case kNew:
      // The entry is emptied first and then counts as locked down, since nothing is left to lose
      // and closing need not ask.
      ClearBoardGameWindow();
      p_.GameLockedDown = true;
      break;
    case kExit:
      // This goes through closeEvent, so the question about a game not locked down is asked here
      // too and the window may stay open.
      close();
      break;
    case kBoxScore:
      if (!ValidateLineScore("Invalid Line Score!")) return;
      ShowBoxScore();
      break;
    case kLockDown:
      LockDown();
      break;
    default:
      break;
  }
}

void FrmScv1::CmdTeamStatsClick() {
  if (!SeasonGuard()) return;
  if (!CheckGameNumber()) return;
  // From here on the game counts as unsaved, and closeEvent asks before it lets the window go. A
  // refused line score leaves the flag as it was.
  if (ValidateLineScore("Score Input Error")) p_.GameLockedDown = false;
}

void FrmScv1::LockDown() {
  if (!CheckGameNumber()) return;
  if (!Ask(Icon::Question, "Lock Down Game Stats?")) return;
  // The season's files are shared: the game number is checked again after the question.
  if (!CheckGameNumber()) return;
  if (!ValidateLineScore({})) {
    Inform(Icon::Critical, "Scorvex not Saved; Input Error!");
    return;
  }
  // The wait window is lent to the lock-down as its progress display. It is a local declared
  // before the setup, so it lives as long as the pointer to it is used, and it is closed before
  // the result is reported.
  FrmSta11 wait(this);
  wait.show();
  LockDownSetup setup;
  setup.database = &db_;
  setup.exportRoot = exportRoot_;
  setup.progress = &wait;
  const LockDownEntry entry = EntryFromWindow();
  const LockDownOutcome out = LockDownGame(p_, entry, setup);
  wait.close();
  if (!out.Posted()) {
    // Nothing was written: the entry stays for the user to mend.
    Inform(Icon::Critical, Text(out.message));
    return;
  }
  LlbWinningTeamRecord->setText(Text(out.winnerRecord));
  LblLosingTeamRecord->setText(Text(out.loserRecord));
  // The pitcher frame shows the season record of the pitcher posted last.
  if (!out.lastPitcherWinLossSave.empty()) LblSeasonWinLossSave->setText(Text(out.lastPitcherWinLossSave));
  // The button stays off after a posting, so the same game cannot be posted a second time from
  // here; ClearBoardGameWindow turns it on again for the next game. The early return above skips
  // this, so a refused entry can be corrected and tried again.
  actLockDown->setEnabled(false);
  p_.GameLockedDown = true;
  // The game is posted either way at this point. A text here is something to tell the user about a
  // completed posting, hence the milder icon than for a refusal.
  if (out.message.empty()) {
    Inform(Icon::Information, "Scorvex are Updated");
  } else {
    Inform(Icon::Exclamation, Text(out.message));
  }
}

void FrmScv1::ClearBoardGameWindow() {
  actLockDown->setEnabled(true);
  ShowNoResult();
  txt_game->clear();
  for (QComboBox* c : {cmbDayNight, cmbHome, cmbVisitor, cmbMonth, cmbWindDirection}) c->setCurrentIndex(-1);
  FraHitterStats->setTitle("Game Hitter Stats");
  FraPitcherStats->setTitle("Game Pitcher Stats");
  cbHitters->clear();
  cbPitchers->clear();
  for (QLabel* l : hitterSeasonLabels) l->clear();
  for (QLabel* l : pitcherSeasonLabels) l->clear();
  LblSeasonWinLossSave->clear();
  for (auto* boxes : {&txtVINN, &txtHINN})
    for (QLineEdit* b : *boxes) b->setText("0");
  for (QLineEdit* b :
       {txtVRuns, txtHRuns, txtVHits, txtHHits, txtVErrors, txtHErrors, txtHDP, txtVDP, txtHLOB, txtVLOB})
    b->setText("0");
  txtMPH->clear();
  txtTemperature->clear();
  txt_game->setFocus();
  // Without a club and player names, nothing of the last game can be taken for the new one. The
  // player lists were emptied above, so the Set buttons return early until a team button is
  // pressed again.
  SelectedTeam_.clear();
  selectedHitterName_.clear();
  selectedPitcherName_.clear();
  ClearBoardGame(p_);
  for (QLineEdit* b : HitterBoxes()) b->clear();
  for (QLineEdit* b : PitcherBoxes()) b->clear();
}

void FrmScv1::TeamButtonClick(bool winning) {
  if (!SeasonGuard()) return;
  QPushButton* button = winning ? btnWinningTeam : btnLosingTeam;
  if (!button->isEnabled()) return;
  SelectedTeam_ = Cp1252((winning ? lblWinningTeam : LblLosingTeam)->text());
  FraHitterStats->setTitle(Text(SelectedTeam_) + " Hitter Stats");
  FraPitcherStats->setTitle(Text(SelectedTeam_) + " Pitcher Stats");
  // While the lists are being filled, HittersClick and PitchersClick return before they load a
  // player. The flag must be set again after both lists are done, or no choice would have an
  // effect.
  rosterListsReady_ = false;
  FillRosterList(cbHitters, true);
  FillRosterList(cbPitchers, false);
  rosterListsReady_ = true;
  cbHitters->setEnabled(true);
  cbPitchers->setEnabled(true);
}

void FrmScv1::FillRosterList(QComboBox* list, bool hitters) {
  list->clear();
  // The placeholder takes index 0, which is why the handlers treat an index of 0 or less as no
  // player. It goes in before the early return, so the list holds it even without a season.
  list->addItem("<Select>");
  const auto season = p_.SeasonPath();
  if (!season) return;
  try {
    const Roster roster = ReadRoster(PlayerFileName(*season, SelectedTeam_, TeamFile::Roster));
    // Each item's data is the player's place in the roster counted from 1, which the order shown
    // does not change. A hitter at i = 4 keeps 5 wherever he appears. With Positions[1] = 6 the
    // comparison is false and he is taken in the first pass; with 1 it is true and he waits for
    // the second.
    if (hitters) {
      // Position players first, then the hitters listed as pitchers, each in roster order.
      for (bool pitchersLast : {false, true})
        for (size_t i = 0; i < roster.Hitters.size(); ++i)
          if ((roster.Hitters[i].Positions[1] <= 1) == pitchersLast)
            list->addItem(Text(TrimBlanks(roster.Hitters[i].BatterCode)), static_cast<int>(i + 1));
    } else {
      // Pitchers are numbered on from the hitters: with 14 hitters the third pitcher (i = 2) gets
      // 14 + 2 + 1 = 17.
      for (size_t i = 0; i < roster.Pitchers.size(); ++i)
        list->addItem(Text(TrimBlanks(roster.Pitchers[i].PitcherCode)),
                      static_cast<int>(roster.Hitters.size() + i + 1));
    }
  } catch (const std::exception& e) {
    Inform(Icon::Critical, Text(e.what()));
  }
  list->setCurrentIndex(0);
}

void FrmScv1::HittersClick() {
  // Reset before the tests, so the order and position of the previous hitter do not stay beside
  // the placeholder or beside a hitter without a line.
  cbOrderInLineup->setCurrentIndex(0);
  cmbPositionPlayed->setCurrentIndex(0);
  if (cbHitters->currentIndex() <= 0 || !rosterListsReady_) return;
  selectedHitterName_ = Str(cbHitters);
  // This empties the game boxes as well as showing the season, so it must run before the stored
  // line is filled in. A hitter without a line keeps the empty boxes.
  ShowHitterSeason();
  const HitterGameLine* line = p_.lines.HitterLine(SelectedTeam_, selectedHitterName_);
  if (!line) return;
  SelectItem(cbOrderInLineup, Text(line->LineupOrder));
  SelectItem(cmbPositionPlayed, Text(line->Position));
  // Stored at bats include the walks, and the box shows them without. Typing AB 4 and BB 1 stores
  // 5, and 5 - 1 = 4 is shown again. SetHitterGameStats does the adding, so the two must stay each
  // other's reverse.
  const int values[] = {line->AtBats - line->Walks,
                        line->Runs,
                        line->Hits,
                        line->RunsBattedIn,
                        line->Doubles,
                        line->Triples,
                        line->HomeRuns,
                        line->Walks,
                        line->Strikeouts,
                        line->StolenBases,
                        line->CaughtStealing,
                        line->Errors,
                        line->HitByPitch,
                        line->PassedBalls};
  const auto boxes = HitterBoxes();
  for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(Num(values[i]));
}

void FrmScv1::ShowHitterSeason() {
  for (QLineEdit* b : HitterBoxes()) b->clear();
  for (QLabel* l : hitterSeasonLabels) l->clear();
  const auto season = p_.SeasonPath();
  if (!season) return;
  try {
    const BattingRecord b =
        ReadBattingRecord(PlayerFileName(*season, SelectedTeam_, selectedHitterName_, PlayerFile::Batting));
    // The record keeps singles and not hits, and its at bats include walks. With 300 at bats and
    // 25 walks the label shows 275; 50 singles, 12 doubles, 3 triples and 10 home runs show as 75
    // hits. The order is that of the season labels.
    const int values[] = {b.SeasonAtBats - b.SeasonWalks,
                          b.SeasonRunsScored,
                          b.SeasonSingles + b.SeasonDoubles + b.SeasonTriples + b.SeasonHomeRuns,
                          b.SeasonRunsBattedIn,
                          b.SeasonDoubles,
                          b.SeasonTriples,
                          b.SeasonHomeRuns,
                          b.SeasonWalks,
                          b.SeasonStrikeouts,
                          b.SeasonStolenBases,
                          b.SeasonCaughtStealing,
                          b.SeasonErrors,
                          b.SeasonHitByPitch,
                          b.SeasonPassedBalls};
    for (size_t i = 0; i < hitterSeasonLabels.size(); ++i) hitterSeasonLabels[i]->setText(Num(values[i]));
  } catch (const std::exception& e) {
    Inform(Icon::Critical, Text(e.what()));
  }
}

void FrmScv1::PitchersClick() {
  cmbInnAppeared->setCurrentIndex(0);
  if (cbPitchers->currentText().isEmpty() || cbPitchers->currentIndex() <= 0 || !rosterListsReady_) return;
  selectedPitcherName_ = Str(cbPitchers);
  // Clears the boxes and check marks of the previous pitcher, so it has to come before the stored
  // line is shown.
  ShowPitcherSeason();
  const PitcherGameLine* line = p_.lines.PitcherLine(SelectedTeam_, selectedPitcherName_);
  if (!line) return;
  SelectItem(cmbInnAppeared, Num(line->AppearanceOrder));
  TxtInningsPitched->setText(Text(line->InningsPitched));
  const int values[] = {line->Hits,    line->EarnedRuns, line->Runs,     line->Walks,      line->Strikeouts,
                        line->Doubles, line->Triples,    line->HomeRuns, line->WildPitches};
  // This array pairs each box with the number at the same index above, ER before R in both.
  // Innings are a text and are set separately. The boxes themselves are not const, so the cast
  // below is valid.
  const QLineEdit* order[] = {TxtPHits,    TxtEarnRuns, TxtRunsAllowed, TxtPWalks, TxtPStrikeouts,
                              TxtPDoubles, TxtPTriples, TxtPHomeruns,   TxtPWP};
  for (size_t i = 0; i < std::size(values); ++i) const_cast<QLineEdit*>(order[i])->setText(Num(values[i]));
  // The boxes show what the club's role keeps.
  const PitcherGameLine shown = KeepFlagsOf(
      SelectedTeam_ == p_.LosingTeam && SelectedTeam_ != p_.WinningTeam ? GameRole::Loser : GameRole::Winner, *line);
  ChkWinningPitcher->setChecked(shown.Win);
  ChkLosingPitcher->setChecked(shown.Loss);
  ChkSave->setChecked(shown.Save);
  ChkStarter->setChecked(shown.Starter);
  ChkCompleteGame->setChecked(shown.CompleteGame);
  ChkShutout->setChecked(shown.Shutout);
}

void FrmScv1::ShowPitcherSeason() {
  for (QLineEdit* b : PitcherBoxes()) b->clear();
  // Taking the focus also makes eventFilter select the box's text, so the user can type the
  // innings at once.
  TxtInningsPitched->setFocus();
  for (QCheckBox* c : {ChkStarter, ChkWinningPitcher, ChkLosingPitcher, ChkSave, ChkCompleteGame, ChkShutout})
    c->setChecked(false);
  for (QLabel* l : pitcherSeasonLabels) l->clear();
  LblSeasonWinLossSave->clear();
  const auto season = p_.SeasonPath();
  if (!season) return;
  try {
    const PitchingRecord r =
        ReadPitchingRecord(PlayerFileName(*season, SelectedTeam_, selectedPitcherName_, PlayerFile::Pitching));
    pitcherSeasonLabels[0]->setText(Text(FormatInnings(InningsValue(StoredInnings(r.SeasonInningsPitched)))));
    // Nine counts for labels 1 to 9, since label 0 holds the innings: values[0], the hits, goes to
    // pitcherSeasonLabels[1]. Hits are added up from singles, doubles, triples and home runs. Runs
    // stand before earned runs here, following the columns and not PitcherBoxes.
    const int values[] = {
        r.SeasonSinglesAllowed + r.SeasonDoublesAllowed + r.SeasonTriplesAllowed + r.SeasonHomeRunsAllowed,
        r.SeasonRunsAllowed,
        r.SeasonEarnedRuns,
        r.SeasonWalks,
        r.SeasonStrikeouts,
        r.SeasonDoublesAllowed,
        r.SeasonTriplesAllowed,
        r.SeasonHomeRunsAllowed,
        r.SeasonWildPitches};
    for (size_t i = 0; i < std::size(values); ++i) pitcherSeasonLabels[i + 1]->setText(Num(values[i]));
    LblSeasonWinLossSave->setText(Text(WinLossSaveText(r)));
  } catch (const std::exception& e) {
    Inform(Icon::Critical, Text(e.what()));
  }
}

bool FrmScv1::OfTheLineScore() {
  // Lines belong to a club of the line score: one set again with other
  // clubs after the team button was pressed leaves the lists of a club whose
  // lines no lock-down would post.
  if (SelectedTeam_ == p_.WinningTeam || SelectedTeam_ == p_.LosingTeam) return true;
  Inform(Icon::Exclamation, Text("The line is not set: " + SelectedTeam_ +
                                 " is not a team of the line score. Press the team's button again."));
  return false;
}

void FrmScv1::SetHitterGameStats() {
  if (!SeasonGuard()) return;
  if (cbHitters->count() == 0 || cbHitters->currentIndex() <= 0) return;
  if (!OfTheLineScore()) return;
  const auto boxes = HitterBoxes();
  // All fourteen boxes are read before a line is built. One that is not a number ends the method
  // with a message, and a line set earlier for this hitter stays as it was.
  std::array<int16_t, 14> v{};
  for (size_t i = 0; i < boxes.size(); ++i) {
    const auto n = EntryCount(Str(boxes[i]));
    if (!n) {
      Inform(Icon::Critical, QString("\"%1\" is not a number.").arg(boxes[i]->text()));
      return;
    }
    v[i] = *n;
  }
  HitterGameLine line;
  line.Name = Str(cbHitters);
  line.LineupOrder = Str(cbOrderInLineup);
  line.Position = Str(cmbPositionPlayed);
  // v[7] is the walks box. Two boxes of three digits give at most 999 + 999 = 1998, which fits the
  // 16-bit field.
  line.AtBats = static_cast<int16_t>(v[0] + v[7]);
  line.Runs = v[1], line.Hits = v[2], line.RunsBattedIn = v[3], line.Doubles = v[4], line.Triples = v[5];
  line.HomeRuns = v[6], line.Walks = v[7], line.Strikeouts = v[8], line.StolenBases = v[9];
  line.CaughtStealing = v[10], line.Errors = v[11], line.HitByPitch = v[12], line.PassedBalls = v[13];
  try {
    p_.lines.SetHitterGameLine(SelectedTeam_, line);
  } catch (const std::exception& e) {
    Inform(Icon::Critical, Text(e.what()));
    return;
  }
  TxtAtBats->setFocus();
}

void FrmScv1::SetPitcherGameStats() {
  if (!SeasonGuard()) return;
  if (cbPitchers->currentText().isEmpty() || cbPitchers->count() == 0 || cbPitchers->currentIndex() <= 0) return;
  if (!OfTheLineScore()) return;
  // The parsed value is only tested here; the line keeps the text as typed, so PitchersClick can
  // show it again unchanged.
  if (!ParseTypedInnings(Str(TxtInningsPitched))) {
    Inform(Icon::Critical,
           QString("The innings pitched \"%1\" are not a number such as 6.33 or 7.").arg(TxtInningsPitched->text()));
    TxtInningsPitched->setFocus();
    return;
  }
  // This order belongs to the v indices used below: v[0] is earned runs, v[1] runs and v[2] hits.
  // It differs from both PitcherBoxes and the columns, so a box moved here needs its index changed
  // below.
  const QLineEdit* order[] = {TxtEarnRuns,  TxtRunsAllowed, TxtPHits,       TxtPDoubles, TxtPTriples,
                              TxtPHomeruns, TxtPWalks,      TxtPStrikeouts, TxtPWP};
  std::array<int16_t, 9> v{};
  for (size_t i = 0; i < std::size(order); ++i) {
    const auto n = EntryCount(Str(order[i]));
    if (!n) {
      Inform(Icon::Critical, QString("\"%1\" is not a number.").arg(order[i]->text()));
      return;
    }
    v[i] = *n;
  }
  PitcherGameLine line;
  line.Name = Str(cbPitchers);
  // Appearances count from 1, so the first item, index 0, is stored as 1.
  line.AppearanceOrder = static_cast<int16_t>(cmbInnAppeared->currentIndex() + 1);
  line.InningsPitched = Str(TxtInningsPitched);
  line.EarnedRuns = v[0], line.Runs = v[1], line.Hits = v[2], line.Doubles = v[3], line.Triples = v[4];
  line.HomeRuns = v[5], line.Walks = v[6], line.Strikeouts = v[7], line.WildPitches = v[8];
  line.Win = ChkWinningPitcher->isChecked();
  line.Loss = ChkLosingPitcher->isChecked();
  line.Save = ChkSave->isChecked();
  line.Starter = ChkStarter->isChecked();
  line.CompleteGame = ChkCompleteGame->isChecked();
  line.Shutout = ChkShutout->isChecked();
  // OfTheLineScore has already made sure that the club is one of the two, so a club that did not
  // win is the loser here.
  const GameRole role = SelectedTeam_ == p_.WinningTeam ? GameRole::Winner : GameRole::Loser;
  try {
    // The check marks go through KeepFlagsOf before they are stored, so the line holds only what
    // the club's role keeps. PitchersClick applies the same function when it shows the line.
    p_.lines.SetPitcherGameLine(SelectedTeam_, KeepFlagsOf(role, line));
  } catch (const std::exception& e) {
    Inform(Icon::Critical, Text(e.what()));
    return;
  }
  TxtInningsPitched->setFocus();
}

void FrmScv1::ClearGameHitterStats() {
  if (!SeasonGuard()) return;
  if (!Ask(Icon::Critical, "Clear All Game Hitter Stats?")) return;
  // Only a Yes gets here, and both the boxes on screen and the stored lines are cleared. The
  // season labels and the chosen hitter stay.
  for (QLineEdit* b : HitterBoxes()) b->clear();
  p_.lines.ClearHitterGameLines();
}

void FrmScv1::ClearGamePitcherStats() {
  if (!SeasonGuard()) return;
  if (!Ask(Icon::Critical, "Clear All Game Pitcher Stats?")) return;
  // The check marks are not among these boxes; they stay as they are until ShowPitcherSeason
  // unticks them for the next pitcher chosen.
  for (QLineEdit* b : PitcherBoxes()) b->clear();
  p_.lines.ClearPitcherGameLines();
}

}  // namespace tvr::board
