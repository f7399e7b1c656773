/*
 * Builds the game's main window from fixed pixel rectangles and turns its clicks, keys and timer
 * ticks into flags that the game loop waits on. A user's choice is stored in Pending, usually as
 * one letter; RaiseDecision then sets DecisionMade and wakes the loop through waits_. The builders
 * create disabled decision buttons and empty labels, which SetDecisionButtons, ShowStatPanels and
 * ShowDefenseRow later enable and fill. An application-wide event filter sees keys and mouse
 * presses before the controls do, so Enter, the short-cut letters and clicks on plain labels are
 * handled centrally. game_ may be null before a game is attached, so handlers reachable that early
 * test it first.
 */
#include "game/screen/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTextEdit>
#include <QTime>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "common/ui/backdrop_window.h"
#include "common/ui/manual.h"
#include "common/ui/score_sheet_window.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "game/boxscore/season_strips.h"
#include "game/engine/game.h"
#include "game/engine/outs.h"
#include "game/engine/season_rules.h"
#include "game/engine/timings.h"
#include "game/engine/waits.h"
#include "game/screen/box_score_window.h"
#include "game/screen/defensive_ratings_window.h"
#include "game/screen/game_panels.h"
#include "game/screen/hitter_substitution_window.h"
#include "game/screen/out_of_town_window.h"
#include "game/screen/runner_substitution_window.h"
#include "game/screen/screen_colour.h"
#include "game/screen/season_stats_window.h"

namespace tvr {

namespace {

// The window: 15270 x 11520 twips.
constexpr int kWidth = 1018;
constexpr int kHeight = 768;
// An x position inside the lineup panel, shared by two methods: BuildLineup places the ratings
// labels here, and ShowDefenseRow uses it as the furthest right a row may be divided. Change it in
// one place only, or a redrawn row would no longer line up with a freshly built one.
constexpr int kDefenseRatingsLeft = Twips(3735);  // where the defense column divides name and ratings
// The scoreboard, its base boxes, the panels and the lineup frame share one
// colour: RGB(66, 107, 74).
const QColor kBoardColour(66, 107, 74);

// A scoreboard box: white on the board colour, framed.
QLabel* ScoreBox(QWidget* parent, const QRect& r, const QFont& font) {
  // The board colour is written into the style sheet as well as the text colour and border, so a
  // caller that later replaces the sheet of such a box has to repeat all three. Alignment is a
  // separate property and may be changed freely, as the base boxes do.
  QLabel* l = MakeLabel(parent, r);
  l->setFont(font);
  l->setAlignment(Qt::AlignCenter);
  l->setStyleSheet(QString("color: white; background-color: %1; border: 1px solid #c8c8c8;").arg(kBoardColour.name()));
  return l;
}

}  // namespace

// The central widget has to exist before the builders run, because they parent their frames to it.
// The order of the builders also sets the stacking of overlapping siblings, later ones on top. The
// event filter goes in last, since it reads labels and frames that the builders create, and
// installing it on the application makes it run for each event from then on.
FrmTVR1::FrmTVR1(EventWaits& waits, QWidget* parent) : QMainWindow(parent), waits_(waits) {
  setObjectName("frmTVR1");
  setWindowTitle("TVR");
  // Fixed single border, a minimize button but no maximize button; it stays
  // where it is put.
  SetWindowFrame(*this, {.minimizeBox = true, .movable = false});
  setFixedSize(kWidth, kHeight);
  auto* canvas = new QWidget(this);
  canvas->setAutoFillBackground(true);
  QPalette p = canvas->palette();
  p.setColor(QPalette::Window, BgrColor(colours::kWindowGreen));
  canvas->setPalette(p);
  canvas->setFont(MakeFont("MS Sans Serif", 9.75, true));
  setCentralWidget(canvas);

  BuildToolbar();
  BuildCardSheets();
  BuildControls();
  BuildScoreboard();
  BuildLineup();
  BuildPanels();
  BuildPictures();

  // These three fire once per start, so each wait has to start its timer again. Each handler sets
  // its flag before calling Notify, so that a wait woken by the call finds the flag already set.
  // Only the dice timer gets its interval here; the other two take theirs from whoever starts
  // them.
  for (QTimer* t : {&Dice_Timer, &t_charts, &AnnouncerTimer}) t->setSingleShot(true);
  Dice_Timer.setInterval(kDiceTick);
  QObject::connect(&Dice_Timer, &QTimer::timeout, this, [this] {
    DiceTimerFired = true;
    waits_.Notify();
  });
  QObject::connect(&t_charts, &QTimer::timeout, this, [this] {
    ChartTimerFired = true;
    waits_.Notify();
  });
  QObject::connect(&AnnouncerTimer, &QTimer::timeout, this, [this] {
    AnnouncerTimerFired = true;
    waits_.Notify();
  });
  // Unlike the three timers above, this one repeats. ShowClock is also called once directly,
  // otherwise the clock label would stay blank until the first interval had passed.
  Timer1.setInterval(kClockInterval);
  QObject::connect(&Timer1, &QTimer::timeout, this, [this] { ShowClock(); });
  Timer1.start();
  ShowClock();

  // ShowManual passes this function on to OpenManual, so the way a viewer is launched can be
  // replaced without touching the window.
  StartProgram = StartDetached;

  // Key preview: the window sees every key before its controls.
  qApp->installEventFilter(this);
}

// The filter is taken off before the members are destroyed. Events can still be delivered while
// the window is being torn down, and eventFilter would then read members that no longer exist.
FrmTVR1::~FrmTVR1() { qApp->removeEventFilter(this); }

// Creates the eleven toolbar actions and the Help menu. The position of a caption in the table
// decides its button number, and ToolbarClicked switches on that number, so inserting or
// reordering captions means changing the cases there and the numbers used in SetDecisionButtons.
void FrmTVR1::BuildToolbar() {
  Toolbar2 = new QToolBar(centralWidget());
  Toolbar2->setObjectName("Toolbar2");
  Toolbar2->setGeometry(0, 0, kWidth, Twips(840));
  Toolbar2->setMovable(false);
  Toolbar2->setIconSize(QSize(16, 16));
  Toolbar2->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  Toolbar2->setFont(MakeFont("MS Sans Serif", 7.5, true));
  Toolbar2->setAutoFillBackground(true);
  Toolbar2->setStyleSheet(
      "QToolBar { background-color: #d4d0c8; border-bottom: 1px solid #808080; }"
      "QToolButton { padding: 2px; }");
  Toolbar2->layout()->setSpacing(0);
  Toolbar2->layout()->setContentsMargins(2, 0, 2, 0);
  // Picture buttons: the tool tips name them; long captions take two lines
  // so that the whole toolbar fits across the window.
  struct ToolbarCaption {
    QStyle::StandardPixmap picture;
    const char* caption;
    const char* tip;
  };
  static constexpr std::array<ToolbarCaption, 11> kCaptions = {{
      {QStyle::SP_DialogCloseButton, "Settings /\nExit", "Settings / Exit"},
      {QStyle::SP_FileDialogDetailedView, "Box Score", "Box Score"},
      {QStyle::SP_MessageBoxInformation, "Weather", "Weather"},
      {QStyle::SP_FileDialogListView, "Score Sheet", "Score Sheet"},
      {QStyle::SP_MediaSkipBackward, "Last Play", "Last Play"},
      {QStyle::SP_BrowserReload, "Substitution", "Substitution"},
      {QStyle::SP_DirHomeIcon, "Defense", "Defense"},
      {QStyle::SP_TrashIcon, "Erase\nLast Play", "Erase Last Play"},
      {QStyle::SP_MediaSeekForward, "Base\nRunners", "Base Runners"},
      {QStyle::SP_DesktopIcon, "Out Of Town\nScoreboard", "Out Of Town Scoreboard"},
      {QStyle::SP_DialogHelpButton, "Help", "Help"},
  }};
  for (int i = 0; i < 11; ++i) {
    // Buttons carry odd numbers, with the even ones falling to the separators between them. Entry
    // 0 becomes 1 (Settings / Exit), entry 7 becomes 15 (Erase Last Play) and entry 10 becomes 21
    // (Help). The click handler captures the number by value, as the loop variable is gone by the
    // time of a click.
    const int index = 2 * i + 1;
    if (i > 0) Toolbar2->addSeparator();
    QAction* a =
        Toolbar2->addAction(style()->standardIcon(kCaptions[i].picture), QString::fromLatin1(kCaptions[i].caption));
    a->setToolTip(QString::fromLatin1(kCaptions[i].tip));
    QObject::connect(a, &QAction::triggered, this, [this, index] { ToolbarClicked(index); });
    ToolbarButtons[index] = a;
    // At 84 pixels each, eleven buttons take 924 of the 1018 pixels of the window, which leaves
    // room for the ten separators and the margins.
    if (QWidget* button = Toolbar2->widgetForAction(a)) button->setFixedWidth(84);
  }
  // Buttons that only one kind of decision may use start disabled.
  ToolbarButtons[15]->setEnabled(false);
  ToolbarButtons[19]->setEnabled(false);

  mnuHelp = new QMenu("Help", this);
  // A chart the user asks for stays until Enter, as with Manual Charts on;
  // closed after the chart pause it went before it could be read.
  auto chart = [this](int16_t number) {
    // The returned handler copies the chart number and the window pointer, because the outer
    // lambda is a local that is gone when the menu is used. WaitForEnter comes between showing and
    // closing, so the handler does not return to the menu until the wait has ended. Without a game
    // the entry does nothing.
    return [this, number] {
      if (game_ == nullptr) return;
      ShowChart(*game_, number);
      game_->screen.WaitForEnter(/*manualChartsOn=*/true);
      game_->screen.CloseChart();
    };
  };
  QObject::connect(mnuHelp->addAction("Abreviation Chart"), &QAction::triggered, this, chart(45));
  QObject::connect(mnuHelp->addAction("Doubles Base Advance Guide"), &QAction::triggered, this, chart(2));
  QObject::connect(mnuHelp->addAction("Manual"), &QAction::triggered, this, [this] { ShowManual(); });
  QObject::connect(mnuHelp->addAction("Pitchers Die Guide Line"), &QAction::triggered, this, chart(47));
  // The home park's card, nothing marked; it stays until the user closes it.
  QObject::connect(mnuHelp->addAction("Ball Park Card"), &QAction::triggered, this, [this] {
    if (game_ != nullptr) game_->screen.ShowBallParkCard(0, 0);
  });
  QObject::connect(mnuHelp->addAction("Short Cut Keys"), &QAction::triggered, this, [this] {
    QMessageBox::information(this, "TVR Shortcut Keys",
                             "'H' Key: Hitter Stats\r\n'P' Key: Pitcher Stats\r\n'C' Key: Clear Hitter/Pitcher "
                             "Stats\r\n'F' Key: Turn Over Flipcard\r\n");
  });
}

// Lays out the right-hand column from top to bottom. The five defense buttons stand at 42, 70, 98,
// 126 and 154 and end at 180, above the offense caption at 190. The six offense buttons run from
// 224 to 390, the four view buttons from 396 to 498, and the continue label fills 502 to 544 of
// the 548 pixels. Another row in any group would need the groups below it moved.
void FrmTVR1::BuildControls() {
  fraControls = MakePanel(centralWidget(), QRect(931, 58, 84, 548), BgrColor(colours::kWindowGreen));
  fraControls->setObjectName("fraControls");
  const QFont buttonFont = MakeFont("MS Sans Serif", 7, true);
  const QFont captionFont = MakeFont("MS Sans Serif", 8, true);
  DEFS = MakeLabel(fraControls, QRect(4, 4, 76, 34), "", BgrColor(colours::kWhite), BgrColor(colours::kDarkRed),
                   captionFont, Qt::AlignCenter);
  DEFS->setWordWrap(true);
  DEFS->setObjectName("DEFS");

  // The pointer to member says which field of the window receives the button, so one table row
  // both describes a button and assigns it. The connections further down use those fields, so they
  // have to come after the rows have been made.
  struct ButtonRow {
    QPushButton* FrmTVR1::*member;
    const char* name;
    const char* caption;
    const char* tip;
  };
  auto make = [&](const ButtonRow& row, int y, int height) {
    QPushButton* b = MakeButton(fraControls, QString::fromLatin1(row.caption), QRect(4, y, 76, height));
    b->setObjectName(row.name);
    b->setToolTip(QString::fromLatin1(row.tip));
    b->setFont(buttonFont);
    // Every button of the column starts disabled; SetDecisionButtons enables the ones that the
    // current step accepts. Until then a click does nothing and EnterTarget finds no button to
    // press.
    b->setEnabled(false);
    b->setStyleSheet("QPushButton { padding: 0px; }");
    this->*(row.member) = b;
    return b;
  };
  const std::array<ButtonRow, 5> defense = {{
      {&FrmTVR1::cmdPitch, "cmdPitch", "Pitch", "Pitch"},
      {&FrmTVR1::cmdNormalPlay, "cmdNormalPlay", "Normal Play", "Normal Play"},
      {&FrmTVR1::CmdFieldIn, "CmdFieldIn", "Field In", "Field In"},
      {&FrmTVR1::CmdCornersIn, "CmdCornersIn", "Corners In", "Corners In"},
      {&FrmTVR1::CmdIntentionalWalk, "CmdIntentionalWalk", "Int. Walk", "Intentional Walk"},
  }};
  int y = 42;
  for (const auto& row : defense) {
    make(row, y, 26);
    y += 28;
  }
  OFFS = MakeLabel(fraControls, QRect(4, 190, 76, 30), "", BgrColor(colours::kWhite), BgrColor(colours::kWindowGreen),
                   captionFont, Qt::AlignCenter);
  OFFS->setWordWrap(true);
  OFFS->setObjectName("OFFS");
  OFFS->setStyleSheet(ColourStyle(BgrColor(colours::kWhite), BgrColor(colours::kWindowGreen)) +
                      "border: 1px solid white;");
  // In a Qt button caption a single ampersand marks the next character as a keyboard mnemonic, so
  // the doubled one is needed to show "Hit & Run". The tool tip is plain text and spells the word
  // out.
  const std::array<ButtonRow, 6> offense = {{
      {&FrmTVR1::CmdHitaway, "CmdHitaway", "Hit Away", "Hit Away"},
      {&FrmTVR1::CmdHitRun, "CmdHitRun", "Hit && Run", "Hit and Run"},
      {&FrmTVR1::CmdSteal, "CmdSteal", "Steal", "Steal"},
      {&FrmTVR1::CmdBunt, "CmdBunt", "Bunt", "Bunt"},
      {&FrmTVR1::CmdOffIntentionalWalk, "CmdOffIntentionalWalk", "Int. Walk", "Intentional Walk"},
      {&FrmTVR1::cmdOffRunContact, "cmdOffRunContact", "Run Contact", "Run on Contact"},
  }};
  y = 224;
  for (const auto& row : offense) {
    make(row, y, 26);
    y += 28;
  }
  const std::array<ButtonRow, 4> views = {{
      {&FrmTVR1::cmdVisitorBatters, "cmdVisitorBatters", "Vis Batters", "Visitor Batters"},
      {&FrmTVR1::cmdVisitorPitchers, "cmdVisitorPitchers", "Vis Pitchers", "Visitor Pitchers"},
      {&FrmTVR1::cmdHomeBatters, "cmdHomeBatters", "Home Batters", "Home Batters"},
      {&FrmTVR1::cmdHomePitchers, "cmdHomePitchers", "Home Pitchers", "Home Pitchers"},
  }};
  y = 396;
  for (const auto& row : views) {
    make(row, y, 24);
    y += 26;
  }
  lbl_continue = MakeLabel(fraControls, QRect(4, 502, 76, 42), "", BgrColor(colours::kYellow),
                           BgrColor(colours::kBlack), captionFont, Qt::AlignCenter);
  lbl_continue->setWordWrap(true);
  lbl_continue->setObjectName("lbl_continue");

  // The letter handed to Decide is what the waiting step reads. Defense and offense share "I" for
  // an intentional walk: the two buttons are enabled in different steps, so the step that is
  // waiting tells the two meanings apart.
  QObject::connect(cmdPitch, &QPushButton::clicked, this, [this] { Decide("D"); });
  QObject::connect(cmdNormalPlay, &QPushButton::clicked, this, [this] {
    // No letter: the defense step takes "D" and the offense step "H".
    Pending.NormalPlayChosen = true;
    RaiseDecision();
  });
  QObject::connect(CmdFieldIn, &QPushButton::clicked, this, [this] { Decide("F"); });
  QObject::connect(CmdCornersIn, &QPushButton::clicked, this, [this] { Decide("Z"); });
  QObject::connect(CmdIntentionalWalk, &QPushButton::clicked, this, [this] { Decide("I"); });
  QObject::connect(CmdHitaway, &QPushButton::clicked, this, [this] { Decide("H"); });
  QObject::connect(cmdOffRunContact, &QPushButton::clicked, this, [this] {
    // Run Contact sends the same "H" as Hit Away, and this flag is what distinguishes the two. It
    // is set before Decide because Decide wakes the loop, which should find the choice complete.
    Pending.RunOnContact = true;
    Decide("H");
  });
  QObject::connect(CmdHitRun, &QPushButton::clicked, this, [this] {
    // "R" only with a runner on; the decision is made either way.
    if (game_ != nullptr) {
      // BaseState is a summary of the runners, so it is refreshed before the test; otherwise the
      // button could act on the bases as they stood at an earlier point.
      UpdateBaseState(*game_);
      if (game_->state.BaseState != 0) Pending.Letter = "R";
    }
    RaiseDecision();
  });
  QObject::connect(CmdSteal, &QPushButton::clicked, this, [this] { Decide("S"); });
  QObject::connect(CmdBunt, &QPushButton::clicked, this, [this] { Decide("B"); });
  QObject::connect(CmdOffIntentionalWalk, &QPushButton::clicked, this, [this] { Decide("I"); });
  // The four view buttons open their club's substitution window; "X" then
  // lets the decision wait again with the changed lineup.
  const std::pair<QPushButton*, int16_t> batters[] = {{cmdVisitorBatters, 0}, {cmdHomeBatters, 1}};
  // The substitution window is modal, so the lines after it run once it has closed, whatever the
  // user did there. These handlers use game_ without a null test and rely on the buttons being
  // disabled: Roster must not be enabled through SetDecisionButtons before a game is attached.
  for (const auto& [button, side] : batters) {
    QObject::connect(button, &QPushButton::clicked, this, [this, side] {
      ShowHitterSubstitutionWindow(*game_, side, this, /*menuButton=*/false);
      FocusDefenseButton();
      Pending.Letter = "X";
      RaiseDecision();
    });
  }
  const std::pair<QPushButton*, int16_t> pitchers[] = {{cmdVisitorPitchers, 0}, {cmdHomePitchers, 1}};
  for (const auto& [button, side] : pitchers) {
    QObject::connect(button, &QPushButton::clicked, this, [this, side] {
      game_->screen.ShowPitcherSubstitutionWindow(side);
      FocusDefenseButton();
      Pending.Letter = "X";
      RaiseDecision();
    });
  }
}

// Makes two card grids of equal size side by side below the toolbar, the pitcher's on the left and
// the hitter's on the right, and a green cover for each. Grids and covers start hidden; other code
// shows whichever is wanted.
void FrmTVR1::BuildCardSheets() {
  auto sheet = [this](const char* name, int left) {
    auto* t = new QTableWidget(23, 11, centralWidget());
    t->setObjectName(name);
    t->setGeometry(left, Twips(840), Twips(6855), Twips(5130));
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    // Without focus, selection or editing the grid is a pure display. A click on it therefore
    // leaves the keyboard focus on the decision button that Enter would press.
    t->setFocusPolicy(Qt::NoFocus);
    t->setFont(MakeFont("MS Sans Serif", 8, false));
    // The style's own minimum section size could be larger than the rows and columns of a card, so
    // it is lowered to 1 on both headers before any size is set.
    t->verticalHeader()->setMinimumSectionSize(1);
    t->horizontalHeader()->setMinimumSectionSize(1);
    t->verticalHeader()->setDefaultSectionSize(16);
    t->setStyleSheet("QTableWidget { background-color: white; gridline-color: #c0c0c0; border: 1px solid #404040; }");
    t->hide();
    return t;
  };
  PitcherSheet = sheet("PitcherSheet", Twips(135));
  HitterSheet = sheet("HitterSheet", Twips(7050));
  // A cover takes the exact rectangle of its grid and is created after it, so it lies on top and
  // hides the card whenever it is shown. It copies the geometry once, so a grid moved later would
  // need its cover moved too.
  auto cover = [this](QTableWidget* grid, const char* caption) {
    QFrame* f = MakePanel(centralWidget(), grid->geometry(), BgrColor(colours::kWindowGreen));
    auto* l = MakeLabel(f, QRect(0, 0, grid->width(), grid->height()), caption, BgrColor(colours::kYellow),
                        QColor(0, 0, 0, 0), MakeFont("Times New Roman", 18, true), Qt::AlignCenter);
    l->setObjectName(caption);
    f->hide();
    return f;
  };
  PitcherCover = cover(PitcherSheet, "Pitcher Cards");
  HitterCover = cover(HitterSheet, "Hitter Cards");
}

// Builds the line score and the base panel. The ten inning columns start at 118 and step by 22, so
// the last one begins at 316 and ends at 337, just short of the run totals at 344. Visitors use
// the upper row at 22 and the home club the lower one at 58; each column index is the same in VI
// and HI.
void FrmTVR1::BuildScoreboard() {
  fraScoreboard = MakePanel(centralWidget(), QRect(9, 402, 457, 96), kBoardColour);
  fraScoreboard->setObjectName("fraScoreboard");
  const QFont caption = MakeFont("MS Sans Serif", 8, true);
  const QFont boxFont = MakeFont("MS Sans Serif", 10, true);
  static constexpr std::array<const char*, 10> kInnings = {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " 0"};
  for (int i = 0; i < 10; ++i) {
    MakeLabel(fraScoreboard, QRect(118 + i * 22, 4, 21, 16), kInnings[i], BgrColor(colours::kYellow),
              QColor(0, 0, 0, 0), caption, Qt::AlignCenter);
    VI[i] = ScoreBox(fraScoreboard, QRect(118 + i * 22, 22, 21, 30), boxFont);
    HI[i] = ScoreBox(fraScoreboard, QRect(118 + i * 22, 58, 21, 30), boxFont);
    VI[i]->setObjectName(QString("VI%1").arg(i));
    HI[i]->setObjectName(QString("HI%1").arg(i));
  }
  VISITORT = ScoreBox(fraScoreboard, QRect(4, 22, 110, 30), boxFont);
  HOMET = ScoreBox(fraScoreboard, QRect(4, 58, 110, 30), boxFont);
  VISITORT->setObjectName("VISITORT");
  HOMET->setObjectName("HOMET");
  const std::array<std::pair<const char*, int>, 3> totals = {{{"R", 344}, {"H", 374}, {"E", 404}}};
  for (const auto& [text, x] : totals)
    MakeLabel(fraScoreboard, QRect(x, 4, 28, 16), text, BgrColor(colours::kYellow), QColor(0, 0, 0, 0), caption,
              Qt::AlignCenter);
  RV = ScoreBox(fraScoreboard, QRect(344, 22, 28, 30), boxFont);
  HV = ScoreBox(fraScoreboard, QRect(374, 22, 28, 30), boxFont);
  EV = ScoreBox(fraScoreboard, QRect(404, 22, 28, 30), boxFont);
  RH = ScoreBox(fraScoreboard, QRect(344, 58, 28, 30), boxFont);
  HH = ScoreBox(fraScoreboard, QRect(374, 58, 28, 30), boxFont);
  EH = ScoreBox(fraScoreboard, QRect(404, 58, 28, 30), boxFont);

  fraBases = MakePanel(centralWidget(), QRect(470, 402, 198, 96), kBoardColour);
  fraBases->setObjectName("fraBases");
  const QFont baseFont = MakeFont("MS Sans Serif", 8, true);
  const std::array<std::pair<const char*, QLabel * FrmTVR1::*>, 3> bases = {
      {{"1st", &FrmTVR1::BASE1}, {"2nd", &FrmTVR1::BASE2}, {"3rd", &FrmTVR1::BASE3}}};
  int y = 4;
  // The three base rows stand at 4, 27 and 50, and the loop leaves y at 73 for the Outs row
  // beneath them. Base boxes are set back to left alignment because they are wide and ScoreBox
  // centres its text.
  for (const auto& [text, member] : bases) {
    MakeLabel(fraBases, QRect(4, y, 32, 20), text, BgrColor(colours::kYellow), QColor(0, 0, 0, 0), caption);
    QLabel* box = ScoreBox(fraBases, QRect(38, y, 156, 20), baseFont);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    this->*member = box;
    y += 23;
  }
  BASE1->setObjectName("BASE1");
  BASE2->setObjectName("BASE2");
  BASE3->setObjectName("BASE3");
  MakeLabel(fraBases, QRect(4, y, 34, 20), "Outs", BgrColor(colours::kYellow), QColor(0, 0, 0, 0), caption);
  TOUTS = ScoreBox(fraBases, QRect(38, y, 26, 20), baseFont);
  TOUTS->setObjectName("TOUTS");
}

// Builds nine rows with the batting order on the left and the fielders on the right. One array
// holds both groups of names: lup[0] to lup[8] are the batting slots, lup[9] to lup[17] the
// fielding positions. LineupPressed, PopupTeam and ShowDefenseRow depend on that split at 9.
void FrmTVR1::BuildLineup() {
  lineup = MakePanel(centralWidget(), QRect(9, 502, Twips(5025), Twips(2895)), kBoardColour);
  lineup->setObjectName("lineup");
  auto* divider = new QFrame(lineup);
  divider->setGeometry(Twips(2500), 0, 2, lineup->height());
  divider->setStyleSheet(QString("background-color: %1;").arg(BgrColor(colours::kYellow).name()));
  const QFont header = MakeFont("MS Sans Serif", 7.5, true);
  const QFont names = MakeFont("MS Sans Serif", 8.25, true);
  lb_rankings[1] =
      MakeLabel(lineup, QRect(4, 1, Twips(2500) - 6, 15), "", BgrColor(colours::kYellow), QColor(0, 0, 0, 0), header);
  lb_rankings[0] = MakeLabel(lineup, QRect(Twips(2535), 1, lineup->width() - Twips(2535) - 2, 15), "",
                             BgrColor(colours::kYellow), QColor(0, 0, 0, 0), header);
  lb_rankings[0]->setToolTip("Click for Team Avg/Era");
  lb_rankings[1]->setToolTip("Click for Team Avg/Era");
  lineup->setToolTip("Click to toggle from actual to replay averages");
  mnu_hitters = new QMenu(this);
  mnu_hitters->setObjectName("mnu_hitters");
  mnu_hittercard = mnu_hitters->addAction("Show Hitter Card");
  mnu_seasonstats = mnu_hitters->addAction("Show Player Season Stats");
  // The menu acts on the name that LineupPressed stored when the menu was opened. The trimmed test
  // makes the command do nothing on an empty slot, whose name may consist of blanks. The card
  // display is also optional and is skipped while no function has been set.
  QObject::connect(mnu_hittercard, &QAction::triggered, this, [this] {
    if (game_ != nullptr && ShowHitterCardImage && !TrimBlanks(PopupPlayerName).empty())
      ShowHitterCardImage(PopupPlayerName, PopupTeam());
  });
  QObject::connect(mnu_seasonstats, &QAction::triggered, this, [this] {
    if (game_ != nullptr && !TrimBlanks(PopupPlayerName).empty())
      OpenSeasonStats({.hitter = true, .player = TrimBlanks(PopupPlayerName), .team = PopupTeam()});
  });
  // Row k fills lup[k - 1] for the batter and lup[8 + k] for the fielder: k = 1 gives 0 and 9, k =
  // 9 gives 8 and 17. Averages and ratings use k - 1, so all four labels of a row are found from
  // one number.
  for (int k = 1; k <= 9; ++k) {
    // The rows stand 296 twips apart, but for the last, at 2625.
    const int top = Twips(k == 9 ? 2625 : 255 + 296 * (k - 1));
    lup[k - 1] = MakeLabel(lineup, QRect(4, top, 118, 18), "", BgrColor(colours::kWhite), QColor(0, 0, 0, 0), names);
    bavg[k - 1] = MakeLabel(lineup, QRect(122, top, 42, 18), "", BgrColor(colours::kWhite), QColor(0, 0, 0, 0), names);
    lup[8 + k] = MakeLabel(lineup, QRect(Twips(2535), top, kDefenseRatingsLeft - Twips(2535), 18), "",
                           BgrColor(colours::kWhite), QColor(0, 0, 0, 0), names);
    lbl_defratings[k - 1] =
        MakeLabel(lineup, QRect(kDefenseRatingsLeft, top, lineup->width() - kDefenseRatingsLeft - 2, 18), "",
                  BgrColor(colours::kYellow), QColor(0, 0, 0, 0), names);
  }
  for (QLabel* l : lup) l->setToolTip("Right Click for Card Image or Hitter Stats");
  for (QLabel* l : bavg) l->setToolTip("Click to toggle from actual to replay averages");
}

// Builds the batter's panel and, below it, the pitcher's. The labels are reached by number through
// sb, and those numbers are the link to ShowStatPanels, which fills them, and to eventFilter,
// which treats 0 and 1 as the two names. The numbers are not in screen order and have gaps, so
// changing one means changing it in these places as well.
void FrmTVR1::BuildPanels() {
  const QFont caption = MakeFont("MS Sans Serif", 7.5, true);
  const QFont value = MakeFont("MS Sans Serif", 8, true);
  const QColor yellow = BgrColor(colours::kYellow), white = BgrColor(colours::kWhite);
  const QColor clear(0, 0, 0, 0);
  auto sbLabel = [&](QFrame* parent, int index, QRect r, const QString& text, const QColor& fore, const QFont& f) {
    sb[index] = MakeLabel(parent, r, text, fore, clear, f);
    sb[index]->setObjectName(QString("sb%1").arg(index));
  };

  Frame5 = MakePanel(centralWidget(), QRect(348, 502, 320, 118), kBoardColour);
  Frame5->setObjectName("Frame5");
  sbLabel(Frame5, 0, QRect(4, 2, 312, 15), "", white, MakeFont("MS Sans Serif", 9, true));
  sb[0]->setCursor(Qt::PointingHandCursor);
  // The four ranked columns hold their widest head ("OBP%", "H/STRK") and,
  // beside it, the widest rank mark ("*10*"); the at-bats column is narrow.
  const std::array<int, 6> columns = {4, 54, 84, 140, 196, 252};
  // One width for each column from the third on, matching the heads B/AVG and the three variable
  // ones. The mark goes one pixel after its head: for the first, 84 + 32 + 1 = 117, so a 20-pixel
  // mark ends at 137, before the next column at 140. The last one runs from 291 to 311 in a
  // 320-pixel frame.
  const std::array<int, 4> headWidths = {32, 32, 30, 38};
  constexpr int kMarkWidth = 20;
  // A value may be 48 pixels wide but must stop two pixels before the next column. Column 1 gets
  // 84 - 54 - 2 = 28, column 2 gets the full 48 because 54 are free, and the last column has no
  // neighbour and takes 48.
  const auto valueWidth = [&](size_t c) {
    return c + 1 < columns.size() ? std::min(48, columns[c + 1] - columns[c] - 2) : 48;
  };
  sbLabel(Frame5, 3, QRect(columns[0], 18, columns[1] - columns[0] - 2, 14), "SEASON:", yellow, caption);
  sbLabel(Frame5, 4, QRect(columns[1], 18, valueWidth(1), 14), "AB'S", yellow, caption);
  sbLabel(Frame5, 5, QRect(columns[2], 18, headWidths[0], 14), "B/AVG", yellow, caption);
  for (int i = 0; i < 3; ++i)
    sbLabel(Frame5, 6 + i, QRect(columns[3 + i], 18, headWidths[1 + i], 14), "", yellow, caption);
  // The rank marks stand beside the heads of B/AVG and the three columns.
  for (int i = 0; i < 4; ++i)
    sbLabel(Frame5, 44 + i, QRect(columns[2 + i] + headWidths[i] + 1, 18, kMarkWidth, 14), "", yellow, caption);
  for (int i = 0; i < 5; ++i)
    sbLabel(Frame5, 12 + i, QRect(columns[1 + i], 33, valueWidth(1 + i), 14), "", white, value);
  const QColor lightBlue = BgrColor(colours::kLightBlue);
  sbLabel(Frame5, 43, QRect(columns[1], 48, valueWidth(1), 14), "", lightBlue, value);
  sbLabel(Frame5, 48, QRect(columns[2], 48, valueWidth(2), 14), "", lightBlue, value);
  sbLabel(Frame5, 49, QRect(columns[3], 48, valueWidth(3), 14), "", lightBlue, value);
  sbLabel(Frame5, 50, QRect(columns[4], 48, valueWidth(4), 14), "", lightBlue, value);
  sbLabel(Frame5, 27, QRect(4, 63, 58, 14), "GAME:", yellow, caption);
  sbLabel(Frame5, 28, QRect(64, 63, 36, 14), "RBIS", yellow, caption);
  sbLabel(Frame5, 30, QRect(100, 63, 26, 14), "", white, value);
  sbLabel(Frame5, 29, QRect(130, 63, 36, 14), "RUNS", yellow, caption);
  sbLabel(Frame5, 31, QRect(166, 63, 26, 14), "", white, value);
  picPlays = MakeLabel(Frame5, QRect(4, 78, 312, 38), "", white, clear, MakeFont("Monospace", 7),
                       Qt::AlignLeft | Qt::AlignTop);
  picPlays->setObjectName("picPlays");

  Frame6 = MakePanel(centralWidget(), QRect(348, 624, 320, 72), kBoardColour);
  Frame6->setObjectName("Frame6");
  sbLabel(Frame6, 1, QRect(4, 2, 150, 15), "", white, MakeFont("MS Sans Serif", 9, true));
  sb[1]->setCursor(Qt::PointingHandCursor);
  sbLabel(Frame6, 2, QRect(158, 2, 120, 15), "", white, value);
  shpFatique = new QFrame(Frame6);
  shpFatique->setObjectName("shpFatique");
  shpFatique->setGeometry(290, 3, 24, 13);
  shpFatique->setStyleSheet("background-color: black; border: 1px solid black;");
  const std::array<std::pair<const char*, int>, 7> heads = {
      {{"ERA", 4}, {"W - L - S", 48}, {"IP", 128}, {"H", 172}, {"HR", 204}, {"W", 238}, {"K", 270}}};
  // Runs parallel to the heads above: entry i is the label number under head i, so both lists have
  // to be changed together. The won-lost-saved entry at i = 1 is given 78 pixels, which from 48
  // reaches 126, just before the innings at 128.
  const std::array<int, 7> seasonLabels = {17, 18, 23, 24, 52, 25, 26};
  for (size_t i = 0; i < heads.size(); ++i) {
    MakeLabel(Frame6, QRect(heads[i].second, 18, 76, 14), heads[i].first, yellow, clear, caption);
    sbLabel(Frame6, seasonLabels[i], QRect(heads[i].second, 33, i == 1 ? 78 : 44, 14), "", white, value);
  }
  MakeLabel(Frame6, QRect(4, 52, 44, 14), "GAME:", yellow, clear, caption);
  // Each entry holds the head, its x position and the label number of its value. The order follows
  // the screen rather than the numbers, which is why runs allowed, number 54, comes between 38 and
  // 39.
  const std::array<std::tuple<const char*, int, int>, 6> game = {
      {{"IP", 50, 38}, {"R", 104, 54}, {"ER", 140, 39}, {"H", 184, 40}, {"W", 226, 41}, {"K", 266, 42}}};
  for (const auto& [text, x, index] : game) {
    MakeLabel(Frame6, QRect(x, 52, 16, 14), text, yellow, clear, caption);
    // A little room between each head and its number.
    const int gap = std::string_view(text).size() == 2 ? 20 : 14;
    sbLabel(Frame6, index, QRect(x + gap, 52, index == 38 ? 34 : 22, 14), "", white, value);
  }
}

// Writes every variable label of both panels on each call, so an empty field in the argument
// clears what an earlier player left there. The fixed heads, such as "SEASON:" and "RBIS", are set
// once in BuildPanels and not touched here.
void FrmTVR1::ShowStatPanels(const StatPanels& p) {
  auto set = [&](int index, const std::string& text) { sb[index]->setText(Text(text)); };
  set(0, p.BatterName);
  set(1, p.PitcherName);
  set(2, p.PitcherFatigue);
  // Heads and columns are paired by i: head 6 + i stands above value 14 + i. The heads change with
  // the player, so a caller has to supply the two lists in the same order.
  for (int i = 0; i < 3; ++i) {
    set(6 + i, p.Heads[i]);
    set(14 + i, p.Columns[i]);
  }
  set(12, p.AtBats);
  set(13, p.Average);
  set(17, p.Era);
  set(18, p.WonLostSaves);
  set(23, p.SeasonInnings);
  set(24, p.SeasonHits);
  set(52, p.SeasonHomeRuns);
  set(25, p.SeasonWalks);
  set(26, p.SeasonStrikeouts);
  set(30, p.GameRunsBattedIn);
  set(31, p.GameRuns);
  set(38, p.GameInnings);
  set(39, p.GameEarnedRuns);
  set(54, p.GameRunsAllowed);
  set(40, p.GameHits);
  set(41, p.GameWalks);
  set(42, p.GameStrikeouts);
  set(43, p.CardAtBats);
  set(48, p.CardAverage);
  set(49, p.CardHomeRuns);
  set(50, p.CardRunsBattedIn);
  for (int i = 0; i < 4; ++i) set(44 + i, p.RankMarks[i]);
  // Setting a style sheet replaces the previous one entirely, so the border has to be given again
  // with the new colour or the light would lose its outline.
  shpFatique->setStyleSheet(
      QString("background-color: %1; border: 1px solid black;").arg(BgrColor(p.FatigueLight).name()));
}

// Builds the lower right of the window, the dice and the clock. Frame3 covers both the ballpark
// picture and the weather text: it starts at 402 and ends at 605, as the weather label does. It is
// created after them so that it lies on top when shown.
void FrmTVR1::BuildPictures() {
  QWidget* c = centralWidget();
  pic_ballpark = new QLabel(c);
  pic_ballpark->setObjectName("pic_ballpark");
  pic_ballpark->setGeometry(672, 402, 255, 150);
  pic_ballpark->setScaledContents(true);
  pic_ballpark->setStyleSheet("background-color: black;");
  lblWeather = MakeLabel(c, QRect(672, 553, 255, 52), "", BgrColor(colours::kWhite), QColor(0, 0, 0, 0),
                         MakeFont("MS Sans Serif", 7.5, true), Qt::AlignLeft | Qt::AlignTop);
  lblWeather->setObjectName("lblWeather");

  Frame3 = MakePanel(c, QRect(672, 402, 255, 203), BgrColor(colours::kWindowGreen));
  Frame3->setObjectName("Frame3");
  // The two flip cards, white cards in the green frame, one shown at a time
  // over the ballpark picture; the F key turns them over. Each is headed in
  // the frame's yellow on green.
  for (int i : {0, 2}) {
    // The cards occupy entries 0 and 2, and ToggleFlipCardFrames uses the same two numbers. Both
    // fill the whole of Frame3 and start hidden, so whoever shows the frame also has to show one
    // of them.
    flipc[i] = MakePanel(Frame3, QRect(0, 0, 255, 203), BgrColor(colours::kWhite));
    flipc[i]->setObjectName(QString("flipc%1").arg(i));
    MakeLabel(flipc[i], QRect(0, 0, 255, 15), i == 0 ? "Hit or Out Range Check" : "Hitting Flip Card",
              BgrColor(colours::kYellow), BgrColor(colours::kWindowGreen), MakeFont("MS Sans Serif", 7.5, true),
              Qt::AlignCenter);
    flipc[i]->hide();
  }
  FlipCards.Build(flipc[2], flipc[0]);
  Frame3->hide();
  FraTopMarker = new QFrame(c);
  FraTopMarker->setObjectName("FraTopMarker");
  FraTopMarker->setGeometry(Twips(10080), Twips(7920), 1, 1);
  FraTopMarker->hide();

  for (int i = 0; i < 4; ++i) {
    DICE[i] = new QLabel(c);
    // Object names count from 1 while the array counts from 0, so DICE[0] is found under the name
    // "DICE1".
    DICE[i]->setObjectName(QString("DICE%1").arg(i + 1));
    DICE[i]->setGeometry(420 + i * 62, 704, 56, 56);
    DICE[i]->setAlignment(Qt::AlignCenter);
  }
  CLOCK = MakeLabel(c, QRect(9, 704, 120, 20), "", BgrColor(colours::kWhite), QColor(0, 0, 0, 0),
                    MakeFont("MS Sans Serif", 9.75, true));
  CLOCK->setObjectName("CLOCK");

  txtPlayByPlay = new QTextEdit(c);
  txtPlayByPlay->setObjectName("txtPlayByPlay");
  txtPlayByPlay->setGeometry(Twips(10095), Twips(9135), Twips(5115), Twips(2385));
  txtPlayByPlay->setReadOnly(true);
  // Taking no focus keeps the keyboard on the decision buttons even after the user has clicked or
  // scrolled in the text.
  txtPlayByPlay->setFocusPolicy(Qt::NoFocus);
  txtPlayByPlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtPlayByPlay->setFont(MakeFont("Bookman Old Style", 9, true));
  txtPlayByPlay->setStyleSheet(ColourStyle(BgrColor(colours::kWhite), BgrColor(colours::kDarkBlue)));
}

void FrmTVR1::Decide(const std::string& letter) {
  Pending.Letter = letter;
  RaiseDecision();
}

// The common end of a choice. Whatever belongs to it in Pending must be stored beforehand, since
// Notify may let the waiting loop go on. DecisionMade is set first so that the loop sees a
// finished decision when it wakes.
void FrmTVR1::RaiseDecision() {
  DecisionMade = true;
  waits_.Notify();
}

// Used after a window that makes no choice of its own has closed. Outstanding events are handled
// first, which lets the main window repaint where the other window stood. The interrupt mark then
// tells the loop that this wake-up carries no decision, and the focus goes back to the default
// button.
void FrmTVR1::EndWaitAsInterrupted() {
  QCoreApplication::processEvents();
  Pending.ToolbarInterrupt = true;
  FocusDefenseButton();
  RaiseDecision();
}

// Commands fall into three groups. Some leave a letter in Pending and raise a decision, some open
// a window and end the wait as interrupted, and Last Play, Help and the out-of-town scoreboard let
// the wait continue. A new command has to pick one of these, since it settles whether the loop
// asks again.
void FrmTVR1::ToolbarClicked(int index) {
  if (game_ == nullptr) return;
  switch (index) {
    case 1:  // Settings / Exit
      game_->screen.ShowSettingsExitWindow();
      EndWaitAsInterrupted();
      break;
    case 5:  // Weather
      Pending.Letter = "W";
      FocusDefenseButton();
      RaiseDecision();
      break;
    case 9:  // Last Play: shown without ending the wait.
      txtPlayByPlay->show();
      txtPlayByPlay->setPlainText(Text(WithLineFeeds(AnnouncerLog.LastPlayText())));
      QCoreApplication::processEvents();
      // The wait goes on, so the decision made next is a real one: marking
      // the wait as interrupted would make the loop throw that choice away
      // and ask again (a steal became Hit Away at the next Enter).
      FocusDefenseButton();
      break;
    case 11:  // Substitution
      Pending.Letter = "C";
      FocusDefenseButton();
      RaiseDecision();
      break;
    case 15:  // Erase Last Play
      Pending.Letter = "E";
      RaiseDecision();
      break;
    case 21:  // Help
      // A button's geometry is relative to the toolbar, so its bottom left corner is mapped from
      // there to the screen and the menu opens right under the button. popup returns at once, so
      // the wait is not held up while the menu is open.
      mnuHelp->popup(Toolbar2->mapToGlobal(Toolbar2->widgetForAction(ToolbarButtons[21])->geometry().bottomLeft()));
      break;
    // Box Score, Score Sheet and Defense end the wait as interrupted once
    // their window closes: the loop asks for the defense again. Left waiting,
    // the mark would make the loop throw away the next choice made.
    case 3:  // Box Score
      ShowBoxScoreWindow(*game_, this);
      EndWaitAsInterrupted();
      break;
    case 7:  // Score Sheet
      ShowScoreSheetWindow(game_->state, this);
      EndWaitAsInterrupted();
      break;
    case 13:  // Defense
      ShowDefensiveRatingsWindow(*game_, this);
      EndWaitAsInterrupted();
      break;
    case 19:  // Out Of Town Scoreboard: not modal, the wait goes on
      ShowOutOfTownScoreboard(*game_, this);
      break;
    case 17:  // Base Runners
      ShowRunnerSubstitutionWindow(*game_, this);
      // As with the view buttons, "X" makes the decision wait start afresh, because the runners
      // may have changed.
      Pending.Letter = "X";
      RaiseDecision();
      break;
    default:
      break;
  }
}

// Fills the row of fielder k, counted from 0, and moves the border between name and ratings to
// suit the two texts. The style sheet is reset to white first, so a colour given to the name
// earlier does not stay with the next player.
void FrmTVR1::ShowDefenseRow(int k, const QString& player, const QString& ratings) {
  QLabel* name = lup[static_cast<size_t>(9 + k)];
  QLabel* values = lbl_defratings[static_cast<size_t>(k)];
  name->setStyleSheet("color: white;");
  name->setText(player);
  values->setText(ratings);
  // The ratings start where the column is divided unless they need more
  // room at the right edge, and the name takes what is left, but never less
  // than it needs: a long name and long ratings both show whole.
  const int right = values->geometry().right();
  // QRect::right is the last pixel inside, hence the + 1. With the right edge at 332 and ratings
  // 100 pixels wide, they would start at 333 - 100 - 2 = 231. A 50-pixel name starting at 169
  // needs up to 221, so the row is divided at 231. Ratings of 60 pixels would start at 271, which
  // the usual column position of 249 then caps.
  const int ratingsLeft = right + 1 - values->fontMetrics().horizontalAdvance(ratings) - 2;
  const int nameRight = name->x() + name->fontMetrics().horizontalAdvance(player) + 2;
  const int split = std::max(nameRight, std::min(ratingsLeft, kDefenseRatingsLeft));
  name->resize(split - name->x(), name->height());
  // The width is worked out from the old right edge, so that edge stays the same however often the
  // row is redrawn; only the left side moves.
  values->setGeometry(split, values->y(), right + 1 - split, values->height());
}

// Puts the focus on the default button of the current step, defense before offense. Normal Play is
// enabled together with Pitch, so testing cmdPitch covers both. With neither step open the focus
// stays where it is. The focus change also reaches eventFilter, which updates the caption above
// the buttons.
void FrmTVR1::FocusDefenseButton() {
  const bool normalPlayDefault = game_ != nullptr && game_->state.NormalPlayDefault;
  if (cmdPitch->isEnabled() && !normalPlayDefault)
    cmdPitch->setFocus();
  else if (cmdPitch->isEnabled() && normalPlayDefault)
    cmdNormalPlay->setFocus();
  else if (CmdHitaway->isEnabled())
    CmdHitaway->setFocus();
}

// The second test has to be an else: a plain if would find the card just shown and turn it
// straight back. isVisible is also false while the surrounding frame is hidden, so the key has no
// effect until a card is actually on screen.
void FrmTVR1::ToggleFlipCardFrames() {
  if (flipc[0]->isVisible()) {
    flipc[0]->hide();
    flipc[2]->show();
  } else if (flipc[2]->isVisible()) {
    flipc[2]->hide();
    flipc[0]->show();
  }
}

// Sets every decision button from one set of flags, so nothing stays enabled from the step before.
// Hit and run, steal, bunt and run on contact need both the offense step and their own flag. Erase
// Last Play follows the defense step, while the roster buttons depend on neither side's step.
void FrmTVR1::SetDecisionButtons(const DecisionButtons& b) {
  for (QPushButton* v : {cmdVisitorBatters, cmdVisitorPitchers, cmdHomeBatters, cmdHomePitchers})
    v->setEnabled(b.Roster);
  for (QPushButton* d : {cmdPitch, CmdFieldIn, CmdCornersIn, CmdIntentionalWalk, cmdNormalPlay})
    d->setEnabled(b.Defense);
  ToolbarButtons[15]->setEnabled(b.Defense);
  ToolbarButtons[19]->setEnabled(b.OutOfTownScoreboard);
  CmdHitaway->setEnabled(b.Offense);
  CmdOffIntentionalWalk->setEnabled(b.Offense);
  CmdHitRun->setEnabled(b.Offense && b.HitAndRun);
  CmdSteal->setEnabled(b.Offense && b.Steal);
  CmdBunt->setEnabled(b.Offense && b.Bunt);
  cmdOffRunContact->setEnabled(b.Offense && b.RunOnContact);
}

void FrmTVR1::ShowClock() {
  // The minute tick leaves the clock alone in quick play; an activation
  // always shows the time.
  if (game_ != nullptr && IsQuickPlay(*game_)) return;
  ShowTime();
}

// The format is the twelve-hour one: 19:05 is shown as "7:05 PM".
void FrmTVR1::ShowTime() { CLOCK->setText(QTime::currentTime().toString("h:mm AP")); }

// Looks the focused widget up in the table and writes its text above the defense or the offense
// group. A widget that is not listed, such as a view button, leaves both captions as they are, so
// they keep naming the last listed choice.
void FrmTVR1::ShowFocusCaption(QWidget* widget) {
  struct Caption {
    QPushButton* FrmTVR1::*button;
    bool defense;
    const char* text;
  };
  static constexpr std::array<Caption, 10> kCaptions = {{
      {&FrmTVR1::cmdPitch, true, "Normal Infield"},
      {&FrmTVR1::cmdNormalPlay, true, "Normal INF / Hit Away"},
      {&FrmTVR1::CmdFieldIn, true, "Infield In"},
      {&FrmTVR1::CmdCornersIn, true, "Corners In"},
      {&FrmTVR1::CmdIntentionalWalk, true, "Intentional Walk"},
      {&FrmTVR1::CmdHitaway, false, "Hit Away"},
      {&FrmTVR1::CmdHitRun, false, "Hit and Run"},
      {&FrmTVR1::CmdSteal, false, "Steal"},
      {&FrmTVR1::CmdBunt, false, "Bunt"},
      {&FrmTVR1::CmdOffIntentionalWalk, false, "Intentional Walk"},
  }};
  for (const Caption& c : kCaptions)
    if (this->*(c.button) == widget) (c.defense ? DEFS : OFFS)->setText(c.text);
}

// Returns true when the key is used up and must not reach the focused control. Enter serves two
// purposes: during a wait for Enter it just sets the flag, otherwise it also presses a decision
// button. In both cases Notify follows, so a loop waiting on either condition looks again.
bool FrmTVR1::HandleKey(QKeyEvent* key) {
  const QString text = key->text();
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (enter) {
    EnterPressed = true;
    if (!WaitingForEnter) {
      // Enter chooses the decision under the keyboard focus, or the step's
      // default one when the focus is elsewhere (a view button, a panel).
      if (QPushButton* target = EnterTarget()) target->click();
    }
    waits_.Notify();
    return true;
  }
  // Keys without a character (Tab, the arrows) move the focus as usual.
  if (text.isEmpty() || !text.at(0).isPrint()) return false;
  if (game_ != nullptr) {
    GameState& s = game_->state;
    // A focused button would normally take the space bar as a click. Because the key is consumed
    // here, it sets a request in the game state instead and cannot make a decision by accident.
    // Neither this request nor the one for "s" raises a decision or wakes the loop itself.
    if (text == " ")
      s.SettingsWindowRequested = true;
    else if (text == "s")
      s.SubstitutionMenuRequested = true;
    // The short-cut keys the Help menu lists as 'H', 'P' and 'F' work in
    // either case; "s" stays lower case only.
    else if (text == "f" || text == "F")
      ToggleFlipCardFrames();
    else if (text == "h" || text == "H")
      OpenSeasonStats({.hitter = true});
    else if (text == "p" || text == "P")
      OpenSeasonStats({.pitcher = true});
  }
  // Every character is consumed: no control receives it.
  return true;
}

// Runs for the events of every object in the application, so each branch first checks that the
// target belongs to this window. Focus events are only observed and passed on; a handled mouse
// press is swallowed by returning true. Without a game, mouse presses are left alone.
bool FrmTVR1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && watched->parent() == fraControls) {
    ShowFocusCaption(static_cast<QWidget*>(watched));
    return false;
  }
  if (event->type() == QEvent::MouseButtonPress && game_ != nullptr) {
    const GameState& s = game_->state;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Every label of the stat panels opens the Season Stats window: the
    // batter's and the pitcher's names with their season lines, any other
    // with the properties the window kept.
    for (size_t index = 0; index < sb.size(); ++index) {
      // The label numbers have gaps, 9 and 19 for example, so entries without a label are skipped.
      if (sb[index] == nullptr || watched != sb[index]) continue;
      OpenSeasonStats(index == 0   ? SeasonStatsChoice{.hitter = true}
                      : index == 1 ? SeasonStatsChoice{.pitcher = true}
                                   : SeasonStatsKept);
      return true;
    }
    // The rankings labels switch between the standings and the batting
    // club's averages.
    if (watched == lb_rankings[0] || watched == lb_rankings[1]) {
      // The state is kept as a property on the label itself. Before the first click the property
      // does not exist and reads as false, so that click shows the averages and the next one asks
      // for the standings. Either label may be clicked, but the text always appears in entry 1.
      const bool averages = !lb_rankings[1]->property(kTeamAveragesShown).toBool();
      lb_rankings[1]->setProperty(kTeamAveragesShown, averages);
      const std::string team = TrimBlanks(Batting(s, sides::TeamName));
      if (averages)
        lb_rankings[1]->setText(Text(TeamAveragesText(*game_, team)));
      else if (const auto standings = ShowDivisionStandings(*game_))
        lb_rankings[1]->setText(Text(*standings));
      return true;
    }
    if (LineupPressed(watched, mouse)) return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  // Qt hands a key to the native window object before the focused widget, and the filter sees
  // both. The cast drops the first, so a key is not handled twice. The window test leaves keys
  // typed in dialogs and menus to them.
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  return HandleKey(static_cast<QKeyEvent*>(event));
}

// Finds the button that Enter presses. A focused decision button wins if it is enabled; otherwise
// the default of the open step is used. With the focus on Vis Batters during the defense step,
// Enter therefore presses Pitch, or Normal Play when that is the default, and does not open the
// roster. Null means that no step is open.
QPushButton* FrmTVR1::EnterTarget() const {
  const std::array<QPushButton*, 11> decisions = {
      cmdPitch,  cmdNormalPlay, CmdFieldIn, CmdCornersIn,          CmdIntentionalWalk, CmdHitaway,
      CmdHitRun, CmdSteal,      CmdBunt,    CmdOffIntentionalWalk, cmdOffRunContact};
  auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
  if (focused != nullptr && focused->isEnabled() &&
      std::find(decisions.begin(), decisions.end(), focused) != decisions.end())
    return focused;
  const bool normalPlayDefault = game_ != nullptr && game_->state.NormalPlayDefault;
  if (cmdPitch->isEnabled()) return normalPlayDefault ? cmdNormalPlay : cmdPitch;
  if (CmdHitaway->isEnabled()) return CmdHitaway;
  return nullptr;
}

void FrmTVR1::OpenSeasonStats(const SeasonStatsChoice& choice) {
  // A choice replaces the kept one whole: after a lineup label's menu, a
  // click on a name shows the batter's or the pitcher's own club, not the
  // club that menu named.
  SeasonStatsKept = choice;
  // A true result forgets the kept choice, while a false one leaves it for the next click on a
  // stat label other than the two names.
  if (ShowSeasonStatsWindow(*game_, this, choice)) SeasonStatsKept = SeasonStatsChoice{};
}

// Batting slots belong to the club at bat and the fielding rows to the other one. The club is
// worked out when the menu command runs, from the index LineupPressed stored. Callers have to make
// sure that a game is attached.
std::string FrmTVR1::PopupTeam() const {
  const GameState& s = game_->state;
  return TrimBlanks(PopupLineupIndex < 9 ? Batting(s, sides::TeamName) : Fielding(s, sides::TeamName));
}

// Handles a press in the lineup panel and returns true when it was used. A press on a name is
// consumed with either button, but only the right one opens the menu. A press on an average or on
// bare panel switches between actual and replay averages.
bool FrmTVR1::LineupPressed(QObject* watched, const QMouseEvent* mouse) {
  const GameState& s = game_->state;
  for (int i = 0; i < 18; ++i) {
    if (watched != lup[static_cast<size_t>(i)]) continue;
    PopupLineupIndex = static_cast<int16_t>(i);
    if (mouse->button() == Qt::RightButton) {
      // The batting order by slot, then the fielders by position.
      PopupPlayerName = i < 9 ? Batting(s, sides::Lineup)[static_cast<size_t>(i + 1)]
                              : GetFielderNameAt(*game_, static_cast<int16_t>(i - 8));
      mnu_hitters->popup(mouse->globalPosition().toPoint());
    }
    return true;
  }
  const bool average = std::find(bavg.begin(), bavg.end(), watched) != bavg.end();
  // A press that a child label ignores is passed up to the panel and arrives here a second time.
  // The childAt test recognises such a press, so that clicking a ratings label, for example, does
  // not switch the averages.
  const bool frame = watched == lineup && lineup->childAt(mouse->position().toPoint()) == nullptr;
  if (!average && !frame) return false;
  ReplayAveragesShown = !ReplayAveragesShown;
  if (RedrawLineupPanel) RedrawLineupPanel();
  FocusDefenseButton();
  return true;
}

// Refreshes the window when it becomes active. The time is shown even in quick play, where the
// timer leaves it alone. While the out-of-town flag is set the window hides itself again and keeps
// its title; the title also stays when no new caption is returned.
void FrmTVR1::Activated() {
  ShowTime();
  if (game_ == nullptr) return;
  if (game_->state.OutOfTownFlag) {
    hide();
    return;
  }
  if (const std::optional<std::string> caption = MainWindowCaption(*game_)) setWindowTitle(Text(*caption));
}

void FrmTVR1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Qt sends this event when the window gains activation and also when it loses it, so the second
  // test picks out the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
  if (event->type() == QEvent::WindowStateChange && Backdrop != nullptr) Backdrop->FollowMainWindow(*this);
}

// Without a game there is no data folder to give, so an empty path is passed. OpenManual returns a
// text only when there is something to tell the user.
void FrmTVR1::ShowManual() {
  const std::filesystem::path dataRoot = game_ != nullptr ? game_->dataRoot : std::filesystem::path();
  // GAME does not wait for the viewer.
  if (const std::optional<std::string> told = OpenManual(dataRoot, StartProgram))
    QMessageBox::information(this, kManualTitle, Text(*told));
}

// Closes at once only when closeAllowed_ has been set. Otherwise the close is refused, the request
// is noted, and Notify wakes a waiting loop so that it can act on the request without needing
// another key or click. The backdrop is closed together with the window, not on a refused attempt.
void FrmTVR1::closeEvent(QCloseEvent* event) {
  if (closeAllowed_) {
    event->accept();
    if (Backdrop != nullptr) Backdrop->close();
    return;
  }
  // A play is never left half played: the game loop stops at its next
  // decision point and asks how to leave the game.
  CloseRequested = true;
  event->ignore();
  waits_.Notify();
}

}  // namespace tvr
