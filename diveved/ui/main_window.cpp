#include <QApplication>
#include <QAudioDevice>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMediaDevices>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QSoundEffect>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWindow>
#include <exception>

#include "common/storage/file_io.h"
#include "common/ui/about_box.h"
#include "common/ui/hand_back.h"
#include "common/ui/message_boxes.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "diveved/season/all_star_game.h"
#include "diveved/season/game_launch.h"
#include "diveved/season/other_games.h"
#include "diveved/season/season_choice.h"
#include "diveved/season/startup.h"
#include "diveved/ui/diveved_windows.h"
#include "diveved/ui/recap_windows.h"
#include "diveved/ui/team_windows.h"
#include "rules/sound_files.h"

namespace tvr {

namespace {

constexpr const char* kDieFaces[] = {"", "ONE", "TWO", "THR", "FOU", "FIV", "SIX"};
constexpr int kLongestDiceSoundMs = 5000;

void Wait(int ms) {
  if (ms <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void SetLabel(QLabel* label, const std::string& text) {
  if (label) label->setText(Text(text));
}

}  // namespace

// ---- The view of a launch.

void QtDivevedView::ShowGameNumber(int n) { SetLabel(gameNumber, std::to_string(n)); }
void QtDivevedView::ShowPairing(const std::string& text) { SetLabel(pairing, text); }
void QtDivevedView::ShowMonth(const std::string& text) { SetLabel(month, text); }
void QtDivevedView::ShowDayNight(const std::string& text) { SetLabel(dayNight, text); }

void QtDivevedView::Message(const std::string& title, const std::string& text) {
  ShowMessageBox(window, QMessageBox::Information, Text(title), Text(text));
}

void QtDivevedView::Warning(const std::string& title, const std::string& text) {
  ShowMessageBox(window, QMessageBox::Warning, Text(title), Text(text));
}

void QtDivevedView::SpinDelay() { Wait(pauseMs); }
void QtDivevedView::Pause() { Wait(pauseMs); }

void QtDivevedView::PlaySound() {
  // The rattle is played to its end before the roll goes on; without the
  // sound file or an audio output the dice roll in silence.
  const std::filesystem::path file = ResolveCaseInsensitive(std::string(sounds::kDiceRoll));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec) || QMediaDevices::audioOutputs().isEmpty()) return;
  QSoundEffect effect;
  QEventLoop loop;
  QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
    if (!effect.isPlaying()) loop.quit();
  });
  QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
    if (effect.status() == QSoundEffect::Error) loop.quit();
  });
  // A sound that never tells its end does not hold the launch.
  QTimer::singleShot(kLongestDiceSoundMs, &loop, &QEventLoop::quit);
  effect.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  effect.play();
  loop.exec();
}

void QtDivevedView::ShowFaces(int white, int black) {
  if (!whiteDie || !blackDie || white < 1 || white > 6 || black < 1 || black > 6) return;
  const auto face = [](const char* colour, int value) {
    return QPixmap(QString::fromStdString(
        ResolveCaseInsensitive(std::string(colour) + "DIE" + kDieFaces[value] + ".gif").string()));
  };
  whiteDie->setPixmap(face("W", white));
  blackDie->setPixmap(face("B", black));
  QApplication::processEvents();
}

void QtDivevedView::Clear() {
  if (whiteDie) whiteDie->clear();
  if (blackDie) blackDie->clear();
}

// ---- The program's roads to another program.

void DivevedUi::AfterLaunch(const LaunchResult& launch, QWidget* parent) {
  if (!launch.Started() && launch.status != LaunchResult::Status::Skipped) {
    Tell(parent, kDivevedTitle, launch.message + " The game is ready and saved.");
    launchFailed = true;
  }
  ended = true;
  if (endProgram) endProgram();
}

void DivevedUi::Tell(QWidget* parent, const std::string& title, const std::string& text, QMessageBox::Icon icon) {
  if (tell)
    tell(parent, icon, title, text);
  else
    ShowMessageBox(parent, icon, Text(title), Text(text));
}

bool DivevedUi::Guarded(QWidget* parent, const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::exception& e) {
    Tell(parent, kDivevedTitle, e.what());
    return false;
  }
}

bool DivevedUi::DropsGameLeftForLater(QWidget* parent) {
  std::optional<std::string> left;
  if (!Guarded(parent, [&] { left = GameLeftForLater(dv); })) return false;
  if (!left) return true;
  const std::string question = DropGameLeftForLaterQuestion(*left);
  dv.dropOfLeftGameAgreed = ask ? ask(parent, kDivevedTitle, question)
                                : AskYesNo(parent, QMessageBox::Question, Text(kDivevedTitle), Text(question));
  return dv.dropOfLeftGameAgreed;
}

// ---- Splash.

SplashWindow::SplashWindow(QWidget* parent) : QDialog(parent, Qt::Dialog) {
  setObjectName("frmTVRSplash");
  // A border with no caption and no buttons: no title bar, which X11 window
  // managers draw only together with the border.
  SetWindowFrame(*this, {.titleBar = false, .closeBox = false, .taskBar = false});
  // Any key ends it, Escape too.
  LetEveryKeyReach(*this);
  setFixedSize(TwipsSize(7380, 4245));
  CentreOnScreen(this);
  QFrame* frame = MakePanel(this, TwipsRect(0, 0, 7380, 4245), QColor(Qt::white));
  frame->setObjectName("Frame1");
  lblProductName = MakeLabel(frame, TwipsRect(2400, 1300, 4700, 800), "TVR II", Qt::black, Qt::transparent,
                             MakeFont("Arial", 32.25, true));
  lblVersion = MakeLabel(frame, TwipsRect(2400, 2500, 4700, 400), "Version 6.0.0", Qt::black, Qt::transparent,
                         MakeFont("Arial", 12, true), Qt::AlignRight | Qt::AlignVCenter);
  QLabel* imgLogo = MakeLabel(frame, TwipsRect(300, 700, 1900, 2800));
  imgLogo->setObjectName("imgLogo");
  imgLogo->setScaledContents(true);
  imgLogo->setPixmap(QPixmap("TVRCoverNoTitle.gif"));
}

void SplashWindow::keyPressEvent(QKeyEvent*) { close(); }
void SplashWindow::mousePressEvent(QMouseEvent*) { close(); }

void SplashWindow::CloseWhenShownFor(std::chrono::milliseconds shown) { shownFor_ = shown; }

void SplashWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shownFor_ && windowHandle() != nullptr) windowHandle()->installEventFilter(this);
}

// The time starts when the window is first on the screen (exposed), not when
// it is asked to show: the window manager of a busy machine may map it late.
bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && shownFor_ && windowHandle() != nullptr && windowHandle()->isExposed()) {
    QTimer::singleShot(*shownFor_, this, &QDialog::close);
    shownFor_.reset();
    windowHandle()->removeEventFilter(this);
  }
  return QDialog::eventFilter(watched, event);
}

// ---- The main window.

DivevedMainWindow::DivevedMainWindow(DivevedUi& ui, TVRFrame* backdrop)
    : QMainWindow(nullptr), ui_(ui), backdrop_(backdrop) {
  if (backdrop_) backdrop_->OutOfTown = [this] { return ui_.dv.state.OutOfTownFlag; };
  setObjectName("frmPre1");
  setWindowTitle("Diveved ");
  SetWindowFrame(*this, {.minimizeBox = true, .movable = false});
  setFixedSize(TwipsSize(15120, 11220));
  CentreOnScreen(this);
  QLabel* cover = new QLabel(this);
  cover->setScaledContents(true);
  cover->setPixmap(QPixmap("TVRCoverNoTitle.gif"));
  setCentralWidget(cover);

  QToolBar* toolbar = addToolBar("Toolbar1");
  toolbar->setObjectName("Toolbar1");
  toolbar->setMovable(false);
  auto* caption = new QLineEdit("Select Season:", toolbar);
  caption->setReadOnly(true);
  caption->setFrame(false);
  // A caption: the keys go to the season chooser beside it.
  caption->setFocusPolicy(Qt::NoFocus);
  caption->setFixedWidth(110);
  toolbar->addWidget(caption);
  ComboSeason = new QComboBox(toolbar);
  ComboSeason->setObjectName("ComboSeason");
  ComboSeason->setFont(MakeFont("Arial", 10.5));
  for (const std::string& entry : FillSeasonCombo(ui_.dv.dataRoot)) ComboSeason->addItem(Text(entry));
  toolbar->addWidget(ComboSeason);
  // The buttons stand at the even positions; the odd ones are gaps.
  // Each button has its picture beside its caption.
  toolbar->setIconSize(QSize(16, 16));
  toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  const auto button = [this, toolbar](QStyle::StandardPixmap picture, const char* text) {
    toolbar->addSeparator();
    return toolbar->addAction(style()->standardIcon(picture), text);
  };
  toolExit = button(QStyle::SP_DialogCloseButton, "Exit");
  toolPlay = button(QStyle::SP_MediaPlay, "Play Scheduled Game");
  toolContinue = button(QStyle::SP_MediaSeekForward, "Continue Saved Game");
  toolStats = button(QStyle::SP_FileDialogContentsView, "Stats");
  toolRecap = button(QStyle::SP_FileDialogInfoView, "Replay Cap");

  QMenu* menu = menuBar()->addMenu("Menu");
  menu->setObjectName("mnuMenu");
  QMenu* game = menu->addMenu("Game");
  game->setObjectName("gameitem");
  PNSGITEM = game->addAction("Play Non Scheduled Game");
  mnuInterleague = game->addAction("Play Interleague Game");
  mnuAllStarGame = game->addAction("Play All Star Game");
  CSGITEM = game->addAction("Continue Saved Game");
  mnuAllStarDraft = menu->addAction("All Star Draft");
  menu->addSeparator();
  manageritem = menu->addAction("Player Ratings");
  mnuManualRosters = menu->addAction("Roster Management");
  rosteritem = menu->addAction("Rosters");
  // Never shown: the menu offers no way to this roster editing (drafts,
  // deletions, trades and a whole roster deleted at one click).
  rosteritem->setVisible(false);
  menu->addSeparator();
  lineupitem = menu->addAction("Lineups");
  mnu_ActualLineups = menu->addAction("Actual Lineups");
  menu->addSeparator();
  QMenu* schedule = menu->addMenu("Schedule");
  schedule->setObjectName("Schitem");
  PSGame = schedule->addAction("Play Scheduled Game");
  CSSchedule = schedule->addAction("Clear Season Schedule");
  menu->addSeparator();
  TVRSITEM = menu->addAction("TVR Stat Program");
  mnuHelp = menuBar()->addAction("Help");
  mnuAbout = menuBar()->addAction("About");

  connect(ComboSeason, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { ui_.Guarded(this, [&] { ChooseSeason(ui_.dv, Cp1252(text)); }); });
  // A command of the season does nothing and shows nothing while none is
  // chosen, Exit too: the list's "Select Season" says what is missing.
  auto guarded = [this](QAction* action, std::function<void()> command) {
    connect(action, &QAction::triggered, this, [this, command] {
      if (SeasonChosen()) command();
    });
  };
  guarded(toolExit, [] { QApplication::exit(0); });
  guarded(toolPlay, [this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    PlayScheduledGame();
    QApplication::restoreOverrideCursor();
  });
  guarded(PSGame, [this] { PlayScheduledGame(); });
  guarded(toolContinue, [this] { ContinueSaved(); });
  guarded(CSGITEM, [this] { ContinueSaved(); });
  guarded(toolStats, [this] { OpenStatistics(); });
  guarded(TVRSITEM, [this] { OpenStatistics(); });
  guarded(PNSGITEM, [this] { PlayOtherGame(false); });
  guarded(mnuInterleague, [this] { PlayOtherGame(true); });
  guarded(mnuAllStarGame, [this] {
    if (ui_.dv.state.LeagueSeasonCode == 0) {
      ui_.Tell(this, kDivevedProgramName, "Please Select Season...", QMessageBox::NoIcon);
      return;
    }
    HeldForAStart held(ui_.dv);
    if (!ui_.DropsGameLeftForLater(this)) return;
    ui_.dv.state.OutOfTownFlag = false;
    ui_.view.window = this;
    std::optional<LaunchResult> launch;
    if (ui_.Guarded(this, [&] { launch = StartAllStarGame(ui_.dv); }) && launch) {
      held.Keep();
      ui_.AfterLaunch(*launch, this);
    }
  });
  guarded(mnuAllStarDraft, [this] {
    AllStarDraftWindow draft(ui_, this);
    draft.exec();
  });
  guarded(manageritem, [this] {
    auto* ratings = new PlayerRatingsWindow(ui_, this);
    ratings->setAttribute(Qt::WA_DeleteOnClose);
    ratings->show();
  });
  const auto modeless = [this](QDialog* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
  };
  guarded(mnuManualRosters, [this, modeless] { modeless(new RosterSettingsWindow(ui_, this)); });
  guarded(lineupitem, [this, modeless] { modeless(new LineupsWindow(ui_, this)); });
  guarded(mnu_ActualLineups, [this] {
    ActualLineupsWindow window(ui_, this);
    window.exec();
  });
  guarded(rosteritem, [this] {
    ui_.dv.state.ResumeMarker = 1;
    RosterManagementWindow rosters(ui_, this);
    rosters.exec();
  });
  guarded(toolRecap, [this] {
    // The season's recap; the main window waits until it closes.
    std::filesystem::path database;
    if (!ui_.Guarded(this, [&] { database = ui_.dv.DatabaseFile(); })) return;
    FrmPre12 recap(database, ui_.dv.state.LeagueSeasonCode, this);
    recap.exec();
  });
  connect(mnuAbout, &QAction::triggered, this, [this] {
    FrmAbout about("TVR Diveved", this);
    about.exec();
  });
  guarded(CSSchedule, [this] { ui_.Guarded(this, [this] { ClearSeasonSchedule(ui_.dv); }); });
  connect(mnuHelp, &QAction::triggered, this, [this] {
    if (const std::optional<std::string> told = OpenManual(ui_.dv.dataRoot, ui_.startViewer))
      ui_.Tell(this, kManualTitle, *told);
  });
  if (ui_.dv.state.OutOfTownFlag) setVisible(false);
}

void DivevedMainWindow::ShowOnStart() { show(); }

bool DivevedMainWindow::SeasonChosen() const { return ComboSeason->currentText() != kSelectSeason; }

void DivevedMainWindow::ShowSeasonAndSave() {
  const QString text = Text(tvr::ShowSeasonAndSave(ui_.dv));
  QSignalBlocker block(ComboSeason);  // ShowSeasonAndSave has already chosen it
  ComboSeason->setCurrentText(text);
}

void DivevedMainWindow::PlayScheduledGame() {
  auto held = std::make_unique<HeldForAStart>(ui_.dv);
  ScheduleWindow schedule(ui_, this);
  schedule.exec();
  if (!schedule.playChosen) return;
  auto* play = new PlayGameWindow(ui_, this);
  play->heldSinceTheSchedule = std::move(held);
  play->setAttribute(Qt::WA_DeleteOnClose);
  play->show();
}

void DivevedMainWindow::ContinueSaved() {
  ui_.Guarded(this, [this] {
    if (auto launch = ContinueSavedGame(ui_.dv))
      ui_.AfterLaunch(*launch, this);
    else
      ui_.Tell(this, kDivevedTitle,
               "There is no saved game of " + Cp1252(ComboSeason->currentText()) + " to continue.");
  });
}

void DivevedMainWindow::OpenStatistics() {
  ui_.Guarded(this, [this] {
    const LaunchResult launch = StartStatistics(ui_.dv);
    if (!launch.Started() && launch.status != LaunchResult::Status::Skipped) {
      ui_.Tell(this, kDivevedTitle, launch.message);
      return;
    }
    // DIVEVED stays open beside DERIZOZ but leaves the root to it (and to
    // whatever it starts) until all of them have ended; then it reads the
    // state they leave, so that nothing it holds overwrites theirs.
    ui_.setAside = launch.handBack >= 0;
    SetAsideUntilHandedBack(launch.handBack, launch.processId, [this] {
      if (!ui_.setAside) return;
      ui_.setAside = false;
      ui_.Guarded(this, [this] {
        LoadDivevedState(ui_.dv.state, ui_.dv.extras, ui_.dv.dataRoot);
        ShowSeasonAndSave();
      });
    });
  });
}

void DivevedMainWindow::PlayOtherGame(bool interleague) {
  // Until the game is launched DIVEVED holds what it held before, a game
  // left for later with it: nothing of the new game is saved meanwhile.
  HeldForAStart held(ui_.dv);
  BeginOtherGame(ui_.dv, interleague);
  PickTeamsWindow pick(ui_, interleague, this);
  if (pick.exec() == QDialog::Accepted) {
    // Modal as Pick Teams is: nothing else is done on the way to the game.
    GameConditionsWindow conditions(ui_, this);
    conditions.exec();
  }
  if (ui_.ended) held.Keep();
}

void DivevedMainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && backdrop_) backdrop_->FollowMainWindow(*this);
  QMainWindow::changeEvent(event);
}

void DivevedMainWindow::closeEvent(QCloseEvent* event) {
  // Set aside, the state held here is not the root's any more.
  if (!ui_.ended && !ui_.setAside && SeasonChosen() && ui_.dv.state.LeagueSeasonCode != 0)
    ui_.Guarded(this, [this] { SaveDivevedState(ui_.dv.state, ui_.dv.extras, ui_.dv.dataRoot); });
  if (backdrop_) backdrop_->close();
  QMainWindow::closeEvent(event);
}

}  // namespace tvr
