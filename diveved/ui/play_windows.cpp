/*
 * Collects what is needed to start a game, from the schedule or between two picked teams, and
 * starts it. PlayGameWindow runs the schedule's menu entries and opens the team chooser or
 * AutoPlayWindow where an entry needs more input; PickTeamsWindow and GameConditionsWindow serve
 * the other games. They share DivevedUi: its dv carries the season state, and its view is pointed
 * at a window's labels and dice before a start is made from it. Starts run inside Guarded, and a
 * launch goes to AfterLaunch once the outcome is known.
 */
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "common/storage/file_io.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "diveved/season/other_games.h"
#include "diveved/ui/diveved_windows.h"

namespace tvr {

namespace {

// A fixed dialog the person cannot move, with a close box or none.
constexpr WindowFrame kFixedInPlace{.movable = false};
constexpr WindowFrame kNoControlBoxInPlace{.closeBox = false, .movable = false};

// Makes the label that shows one die. Scaled contents stretch or shrink its picture to the given
// rectangle, whatever size the picture itself has.
QLabel* Die(QWidget* parent, const QRect& geometry) {
  QLabel* die = MakeLabel(parent, geometry);
  die->setScaledContents(true);
  return die;
}

}  // namespace

// ---- Play Game.

PlayGameWindow::PlayGameWindow(DivevedUi& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName("frmPre8");
  setWindowTitle("Play Game");
  // No border and no title bar: it is left through its menu only.
  SetWindowFrame(*this, {.titleBar = false, .closeBox = false, .movable = false, .taskBar = false});
  setFixedSize(TwipsSize(5400, 3300));
  PaintBackground(this, kDarkGreen);
  SetCaptionColour(this, Qt::white);  // black captions read badly on the dark green
  // A plain QDialog reserves no room for a menu bar, so it is laid along the top by hand below.
  // width() is already the final one there, because setFixedSize has resized the window.
  auto* bar = new QMenuBar(this);
  UseSystemColours(bar);  // as a window's menu bar is drawn, not dark text on the green
  QMenu* menu = bar->addMenu("Menu");
  mnuManualGame = menu->addAction("Manual Game");
  mnuBoardGame = menu->addAction("Board Game");
  QMenu* quick = menu->addMenu("Quick Game");
  mnuCurrentGame = quick->addAction("Game");
  mnuSeries = quick->addAction("Series");
  mnuTeam = quick->addAction("Team");
  mnuGameNumber = quick->addAction("Game #");
  mnuOutOfTown = quick->addAction("Out Of Town");
  bar->setGeometry(0, 0, width(), 22);

  const QColor yellow = BgrColor(kYellow);
  const QFont font = MakeFont("MS Sans Serif", 8.25, true);
  // The names are trimmed before they are joined, so that no padding stands around the @. The
  // visitor comes first.
  const std::string pairing =
      TrimBlanks(ui_.dv.WeatherBuffer.VisitorClub) + " @ " + TrimBlanks(ui_.dv.WeatherBuffer.HomeClub);
  lblGame =
      MakeLabel(this, TwipsRect(200, 450, 5000, 350), Text(pairing), yellow, Qt::transparent, font, Qt::AlignCenter);
  MakeLabel(this, TwipsRect(200, 900, 1500, 250), " Game", yellow, Qt::transparent, font);
  SCHGAME = MakeLabel(this, TwipsRect(200, 1150, 1500, 300), QString::number(ui_.dv.AutoSeriesBuffer.NextGameNumber),
                      Qt::white, Qt::transparent, font);
  MakeLabel(this, TwipsRect(1800, 900, 1500, 250), "Day/Night", yellow, Qt::transparent, font);
  // Day/Night and Month start out blank, while the game number is filled at once from
  // NextGameNumber. Play lends all three labels to the start through ui_.view.
  DNG = MakeLabel(this, TwipsRect(1800, 1150, 1500, 300), "", Qt::white, Qt::transparent, font);
  MakeLabel(this, TwipsRect(3400, 900, 1500, 250), "Month", yellow, Qt::transparent, font);
  MONTHG = MakeLabel(this, TwipsRect(3400, 1150, 1700, 300), "", Qt::white, Qt::transparent, font);
  QGroupBox* roll = MakeGroupBox(this, "Weather Roll", TwipsRect(1500, 1600, 2400, 1500));
  DICE1 = Die(roll, TwipsRect(250, 350, 850, 850));
  DICE2 = Die(roll, TwipsRect(1300, 350, 850, 850));

  // The 2002 and 2004 leagues share one schedule: no series of their own.
  mnuSeries->setEnabled(IsPlayEntryEnabled(ui_.dv.state.LeagueSeasonCode, PlayEntry::Series));
  // Ties an action to the entry it plays. The lambdas copy their pair, since this array is gone
  // when the constructor returns. Series is connected too even when it is disabled above; a
  // disabled action does not trigger.
  const struct {
    QAction* action;
    PlayEntry entry;
  } entries[] = {{mnuManualGame, PlayEntry::ManualGame},
                 {mnuBoardGame, PlayEntry::BoardGame},
                 {mnuCurrentGame, PlayEntry::QuickGame},
                 {mnuSeries, PlayEntry::Series},
                 {mnuTeam, PlayEntry::Team},
                 {mnuGameNumber, PlayEntry::GameNumber},
                 {mnuOutOfTown, PlayEntry::OutOfTown}};
  for (const auto& e : entries) connect(e.action, &QAction::triggered, this, [this, e] { Play(e.entry); });
}

// Runs one menu entry from the choice to the launch. The view pointers are set first, because the
// start functions are handed ui_.dv and none of this window's widgets. AutoPlayWindow sets no view
// of its own, so a start made there still finds the pointers set here.
void PlayGameWindow::Play(PlayEntry entry) {
  QtDivevedView& view = ui_.view;
  view.gameNumber = SCHGAME;
  view.pairing = lblGame;
  view.month = MONTHG;
  view.dayNight = DNG;
  view.whiteDie = DICE1;
  view.blackDie = DICE2;
  view.window = this;
  // Made outside the guarded lambda, so that it is still in scope when the outcome is known and
  // Keep can be decided on.
  HeldForAStart held(ui_.dv);
  PlayOutcome outcome;
  const bool ran = ui_.Guarded(this, [&] {
    switch (entry) {
      case PlayEntry::Team:
      case PlayEntry::OutOfTown: {
        // The chooser returns an empty string when it is closed without a choice, and that is
        // passed on as it is. Team and Out Of Town share this branch and differ only in the flag.
        const std::string team = ShowSelectTeamWindow(ui_, this);
        outcome = StartTeamAutoPlay(ui_.dv, entry == PlayEntry::OutOfTown, team);
        break;
      }
      case PlayEntry::GameNumber: {
        // The Auto Play window holds its own start.
        held.Keep();
        ui_.dv.state.OutOfTownFlag = false;
        // exec() blocks until the window closes. It passes its own launch to AfterLaunch, so the
        // return leaves outcome here as it was built.
        AutoPlayWindow autoPlay(ui_, this);
        autoPlay.exec();
        return;
      }
      default:
        outcome = PlayScheduledGame(ui_.dv, entry);
    }
  });
  // After a failed or refused start the hold is not kept. Any other outcome keeps it, together
  // with heldSinceTheSchedule when that is set, and this is settled before AfterLaunch runs.
  if (ran && outcome.kind != PlayOutcome::Kind::Refused) {
    held.Keep();
    if (heldSinceTheSchedule) heldSinceTheSchedule->Keep();
  }
  if (ran && outcome.kind == PlayOutcome::Kind::Launched) ui_.AfterLaunch(outcome.launch, this);
}

// ---- Select Team.

std::string ShowSelectTeamWindow(DivevedUi& ui, QWidget* parent) {
  // The window lives on the stack for a single exec() call, and the answer travels in chosen: the
  // trimmed club name after OK, an empty string after any other way out. The result of exec() is
  // therefore not looked at.
  QDialog window(parent);
  window.setObjectName("frmPre10");
  window.setWindowTitle("Select Team");
  SetWindowFrame(window, kFixedInPlace);
  window.setFixedSize(TwipsSize(3600, 4200));
  PaintBackground(&window, kDarkGreen);
  SetCaptionColour(&window, Qt::white);  // black captions read badly on the dark green
  auto* Rosters = new QListWidget(&window);
  Rosters->setObjectName("Rosters");
  Rosters->setGeometry(TwipsRect(300, 200, 3000, 3100));
  QPushButton* PTEAM = MakeButton(&window, "OK", TwipsRect(1200, 3450, 1200, 450));
  // The list is of the season that activeDir names now.
  ui.Guarded(&window, [&] {
    const int held = ui.dv.state.LeagueSeasonCode;
    const CurrentSeason current = ReadActiveDir(ui.dv.dataRoot);
    ui.dv.state.LeagueSeasonCode = current.LeagueSeasonCode;
    ui.dv.state.SeasonFolder = current.SeasonFolder;
    for (const std::string& club : FillSelectTeamList(ui.dv)) Rosters->addItem(Text(club));
    ui.dv.state.LeagueSeasonCode = static_cast<int16_t>(held);
  });
  std::string chosen;
  // The locals can be captured by reference because exec() returns before they go out of scope.
  // Without a selected club OK only warns, and the window stays open.
  QObject::connect(PTEAM, &QPushButton::clicked, &window, [&] {
    if (!Rosters->currentItem()) return ui.Warn(&window, kDivevedProgramName, kPleaseSelectTeam);
    chosen = TrimBlanks(Cp1252(Rosters->currentItem()->text()));
    window.accept();
  });
  window.exec();
  return chosen;
}

// ---- Auto Play.

AutoPlayWindow::AutoPlayWindow(DivevedUi& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName("frmPre18");
  setWindowTitle("Auto Play ");
  SetWindowFrame(*this, kNoControlBoxInPlace);
  setModal(true);
  setFixedSize(TwipsSize(2580, 1200));
  PaintBackground(this, kDarkGreen);
  SetCaptionColour(this, Qt::white);  // black captions read badly on the dark green
  // As wide as the room left of the button: the caption in a wider face than the design's.
  MakeLabel(this, TwipsRect(100, 120, 1380, 300), "Game Number", BgrColor(kYellow), Qt::transparent, font());
  GNUMBER = new QLineEdit(this);
  GNUMBER->setObjectName("GNUMBER");
  GNUMBER->setGeometry(TwipsRect(100, 450, 1200, 360));
  // Digits only, and never past the largest game number a record holds.
  GNUMBER->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,5}"), GNUMBER));
  DSCH = MakeButton(this, "OK", TwipsRect(1500, 300, 900, 450));
  connect(DSCH, &QPushButton::clicked, this, [this] {
    // toLong gives 0 for empty text, so a blank field, "0" and "000" all get the same request for
    // a number.
    const long target = GNUMBER->text().toLong();
    if (target == 0) {
      ui_.Tell(this, kDivevedTitle, kEnterAGameNumber);
      return;
    }
    // The validator limits only the count of digits: 40000 can be typed and is stopped here, while
    // 32767 passes.
    if (target > 32767) {
      ui_.Tell(this, kDivevedTitle, kEnterAGameNumberUpTo32767);
      return;
    }
    // PlayGameWindow::Play has kept its own hold before it opens this window, so this start needs
    // one of its own.
    HeldForAStart held(ui_.dv);
    PlayOutcome outcome;
    const bool ran = ui_.Guarded(this, [&] { outcome = StartAutoPlayToGame(ui_.dv, static_cast<int>(target)); });
    if (ran && outcome.kind != PlayOutcome::Kind::Refused) {
      held.Keep();
      // The cast gives null when the parent is some other widget; then there is no earlier hold to
      // keep.
      if (auto* play = dynamic_cast<PlayGameWindow*>(parentWidget()); play && play->heldSinceTheSchedule)
        play->heldSinceTheSchedule->Keep();
    }
    // Closes after a refused or failed start as well. It comes before AfterLaunch, which is given
    // the parent because this window is hidden by then.
    accept();
    if (ran && outcome.kind == PlayOutcome::Kind::Launched) ui_.AfterLaunch(outcome.launch, parentWidget());
  });
}

// ---- Pick Teams and Game Conditions.

PickTeamsWindow::PickTeamsWindow(DivevedUi& ui, bool interleague, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName("frmPre2");
  setWindowTitle("Pick Teams");
  SetWindowFrame(*this, kFixedInPlace);
  setModal(true);
  setFixedSize(TwipsSize(6000, 4800));
  PaintBackground(this, kDarkGreen);
  SetCaptionColour(this, Qt::white);  // black captions read badly on the dark green
  const QColor yellow = BgrColor(kYellow);
  MakeLabel(this, TwipsRect(300, 150, 2500, 300), "Home Team", yellow, Qt::transparent, font());
  MakeLabel(this, TwipsRect(3200, 150, 2500, 300), "Visitor Team", yellow, Qt::transparent, font());
  // Both lists are filled from one call, so they offer the same clubs in the same order. Home
  // stands on the left and is also the first name given to PickTeams.
  Hometeam = new QListWidget(this);
  Hometeam->setObjectName("Hometeam");
  Hometeam->setGeometry(TwipsRect(300, 450, 2500, 3500));
  visitorteam = new QListWidget(this);
  visitorteam->setObjectName("visitorteam");
  visitorteam->setGeometry(TwipsRect(3200, 450, 2500, 3500));
  for (QListWidget* list : {Hometeam, visitorteam}) list->setFont(MakeFont("Arial", 7.5));
  ui_.Guarded(this, [&] {
    for (const std::string& club : FillPickTeamsLists(ui_.dv, interleague)) {
      Hometeam->addItem(Text(club));
      visitorteam->addItem(Text(club));
    }
  });
  PTEAM = MakeButton(this, "OK", TwipsRect(2400, 4100, 1200, 450));
  connect(PTEAM, &QPushButton::clicked, this, [this] {
    if (!Hometeam->currentItem() || !visitorteam->currentItem()) {
      ui_.Tell(this, kDivevedTitle, "Please pick a home team and a visiting team.");
      return;
    }
    // Stays false when PickTeams turns the pair down and also when it fails inside Guarded. Either
    // way the window stays open for another pick.
    bool picked = false;
    ui_.view.window = this;
    ui_.Guarded(this, [&] {
      picked = PickTeams(ui_.dv, Cp1252(Hometeam->currentItem()->text()), Cp1252(visitorteam->currentItem()->text()));
    });
    if (!picked) return;
    // Game Conditions only goes on to the game: a game left for later is
    // let go here, or kept and the road left.
    if (ui_.DropsGameLeftForLater(this))
      accept();
    else
      reject();
  });
}

// Asks for the month and for day or night, then starts the game between the picked teams. The
// dialog is accepted when there is a launch and rejected when the start failed.
GameConditionsWindow::GameConditionsWindow(DivevedUi& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName("frmPre9");
  setWindowTitle("Game Conditions");
  SetWindowFrame(*this, kNoControlBoxInPlace);
  setModal(true);
  setFixedSize(TwipsSize(5400, 4300));
  PaintBackground(this, kDarkGreen);
  SetCaptionColour(this, Qt::white);  // black captions read badly on the dark green
  QGroupBox* months = MakeGroupBox(this, "MONTH", TwipsRect(200, 150, 2000, 3000));
  MON = new QButtonGroup(this);
  // Counts the rows down the frame: the first month stands at 300 twips, the second at 670, the
  // third at 1040. A seventh would end at 2850, inside the frame's 3000, but an eighth would end
  // at 3220 and be cut off.
  int row = 0;
  for (const std::string& month : GameConditionMonths())
    MakeRadioButton(months, MON, Text(month), TwipsRect(150, 300 + 370 * row++, 1700, 330));
  QGroupBox* time = MakeGroupBox(this, "", TwipsRect(2500, 150, 2600, 900));
  // Time has a button group apart from the months, so that choosing one does not clear the other.
  // The captions' leading blanks only space the text; they are trimmed off when the choice is
  // read.
  DAYNIGHT = new QButtonGroup(this);
  MakeRadioButton(time, DAYNIGHT, " DAY", TwipsRect(150, 150, 1100, 330));
  MakeRadioButton(time, DAYNIGHT, " NIGHT", TwipsRect(1300, 150, 1200, 330));
  QGroupBox* dice = MakeGroupBox(this, "", TwipsRect(2500, 1200, 2600, 1300));
  DICE1 = Die(dice, TwipsRect(200, 200, 900, 900));
  DICE2 = Die(dice, TwipsRect(1400, 200, 900, 900));
  TVRPLAY = MakeButton(this, "Play TVR ", TwipsRect(2900, 2900, 1800, 500));
  connect(TVRPLAY, &QPushButton::clicked, this, [this] {
    ui_.view.whiteDie = DICE1;
    ui_.view.blackDie = DICE2;
    ui_.view.window = this;
    // checkedButton is null while nothing is chosen, and PlayOtherGame then gets an empty string
    // for that condition.
    const QAbstractButton* month = MON->checkedButton();
    const QAbstractButton* time = DAYNIGHT->checkedButton();
    // Together with ran this tells three endings apart: a failure rejects the dialog, a launch
    // accepts it, and a call that returns without a launch leaves it open.
    std::optional<LaunchResult> launch;
    const bool ran = ui_.Guarded(this, [&] {
      launch = PlayOtherGame(ui_.dv, month ? TrimBlanks(Cp1252(month->text())) : "",
                             time ? TrimBlanks(Cp1252(time->text())) : "");
    });
    // A game that cannot be readied (a file that cannot be read) takes the
    // person back to the main window, nothing written.
    if (!ran) reject();
    if (launch) {
      accept();
      ui_.AfterLaunch(*launch, parentWidget());
    }
  });
}

}  // namespace tvr
