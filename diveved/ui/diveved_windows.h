#pragma once
// DIVEVED's windows: the splash, the backdrop, the main window with the
// season list, the schedule window with Set Game# and the season grid, the
// Play Game window with Select Team and Auto Play, and Pick Teams with Game
// Conditions for the games off the schedule.

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "common/process/program_launcher.h"
#include "common/ui/backdrop_window.h"
#include "common/ui/manual.h"
#include "diveved/season/diveved.h"
#include "diveved/season/play_modes.h"
#include "diveved/season/schedule_views.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QTextEdit;
class QAction;
class QButtonGroup;
class QProgressBar;
class QPushButton;

namespace tvr {

class PlayGameWindow;

// What DIVEVED shows while it launches a game, on the Play Game window or the
// Game Conditions window that is open.
class QtDivevedView : public DivevedView, public WeatherDiceView {
 public:
  void ShowGameNumber(int gameNumber) override;
  void ShowPairing(const std::string& text) override;
  void ShowMonth(const std::string& month) override;
  void ShowDayNight(const std::string& dayNight) override;
  void Message(const std::string& title, const std::string& text) override;
  void Warning(const std::string& title, const std::string& text) override;
  WeatherDiceView& Dice() override { return *this; }
  void SpinDelay() override;
  void ShowFaces(int white, int black) override;
  void Clear() override;
  void PlaySound() override;
  void Pause() override;

  // The labels and dice of the window the game is launched from.
  QLabel* gameNumber = nullptr;
  QLabel* pairing = nullptr;
  QLabel* month = nullptr;
  QLabel* dayNight = nullptr;
  QLabel* whiteDie = nullptr;
  QLabel* blackDie = nullptr;
  QWidget* window = nullptr;  // parent of the message boxes
  // Milliseconds of the pauses; 0 in tests.
  int pauseMs = 300;
};

// DIVEVED's running windows and what a command that starts a program does.
// What DIVEVED holds of the game state and the game read last when a start
// begins (the automatic-series record is read again by every start), given back when the scope ends unless the start is
// kept: a start refused, or left by the person, saves nothing of its own afterwards (a game left for later stays as it
// was).
class HeldForAStart {
 public:
  explicit HeldForAStart(Diveved& d)
      : d_(d), state_(d.state), extras_(d.extras), weather_(d.WeatherBuffer), agreed_(d.dropOfLeftGameAgreed) {}
  ~HeldForAStart() {
    if (kept_) return;
    d_.state = state_;
    d_.extras = extras_;
    d_.WeatherBuffer = weather_;
    d_.dropOfLeftGameAgreed = agreed_;
  }
  HeldForAStart(const HeldForAStart&) = delete;
  HeldForAStart& operator=(const HeldForAStart&) = delete;
  // The start launched GAME or ended a run: what it left stands.
  void Keep() { kept_ = true; }

 private:
  Diveved& d_;
  const GameState state_;
  const HandOverExtras extras_;
  const WeatherRecord weather_;
  const bool agreed_;
  bool kept_ = false;
};

struct DivevedUi {
  DivevedUi(Diveved& d, QtDivevedView& v) : dv(d), view(v) {}
  Diveved& dv;
  QtDivevedView& view;
  // Every road to GAME ends DIVEVED: the windows close and the program quits.
  bool ended = false;
  // Set when the program DIVEVED ended for could not be started (said):
  // DIVEVED then ends with exit status 1.
  bool launchFailed = false;
  std::function<void()> endProgram;
  // DERIZOZ was started beside DIVEVED and works on the root: DIVEVED does
  // nothing on it (its windows take no input, a close saves nothing) until
  // the root is handed back.
  bool setAside = false;
  // After a launch: a program that could not be started is named; DIVEVED
  // ends either way, the state being saved.
  void AfterLaunch(const LaunchResult& launch, QWidget* parent);
  // A message box (icon, title, text); tests put a recorder here.
  std::function<void(QWidget*, QMessageBox::Icon, const std::string&, const std::string&)> tell;
  void Tell(QWidget* parent, const std::string& title, const std::string& text,
            QMessageBox::Icon icon = QMessageBox::Information);
  // Starts the manual's viewer; tests put a recorder here.
  ProgramStarter startViewer = StartDetached;
  // A refused command: the exclamation icon.
  void Warn(QWidget* parent, const std::string& title, const std::string& text) {
    Tell(parent, title, text, QMessageBox::Warning);
  }
  // Runs a command; a damaged or missing file is named in a message box.
  bool Guarded(QWidget* parent, const std::function<void()>& command);
  // A question with Yes and No (true for Yes); tests put a recorder here.
  std::function<bool(QWidget*, const std::string&, const std::string&)> ask;
  // Asked by a road to a new game before it reaches a window that can only
  // go forward: with a game left for later in the season, whether the person
  // lets the new game drop it. False keeps it: the road stops there, having
  // written nothing.
  bool DropsGameLeftForLater(QWidget* parent);
};

class SplashWindow : public QDialog {
 public:
  explicit SplashWindow(QWidget* parent = nullptr);
  // Closes itself once it has been on the screen for `shown`: counted from
  // when the window is drawn, as a slow start must not eat the time a person
  // has to see it.
  void CloseWhenShownFor(std::chrono::milliseconds shown);
  QLabel* lblProductName;
  QLabel* lblVersion;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<std::chrono::milliseconds> shownFor_;
};

class DivevedMainWindow : public QMainWindow {
 public:
  DivevedMainWindow(DivevedUi& ui, TVRFrame* backdrop);
  // Selects the current season's entry (writing activeDir) and saves the state.
  void ShowSeasonAndSave();
  // Shows the window at DIVEVED's start, also after a run out of town: its
  // start shows the main window only when that run is over (or paused by a
  // game left for later), and a DIVEVED with no window would run on unseen.
  void ShowOnStart();
  QComboBox* ComboSeason;
  QAction* PNSGITEM;
  QAction* mnuInterleague;
  QAction* mnuAllStarGame;
  QAction* CSGITEM;
  QAction* mnuAllStarDraft;
  QAction* manageritem;
  QAction* rosteritem;
  QAction* mnuManualRosters;
  QAction* lineupitem;
  QAction* mnu_ActualLineups;
  QAction* PSGame;
  QAction* CSSchedule;
  QAction* TVRSITEM;
  QAction* mnuHelp;
  QAction* mnuAbout;
  // The toolbar buttons at positions 2, 4, 6, 8 and 10.
  QAction* toolExit;
  QAction* toolPlay;
  QAction* toolContinue;
  QAction* toolStats;
  QAction* toolRecap;

  void PlayScheduledGame();
  void ContinueSaved();
  void OpenStatistics();
  void PlayOtherGame(bool interleague);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool SeasonChosen() const;
  DivevedUi& ui_;
  TVRFrame* backdrop_;
};

class ScheduleWindow : public QDialog {
 public:
  ScheduleWindow(DivevedUi& ui, QWidget* parent);
  void Rebuild();
  std::array<QLabel*, 6> future_game;
  QTextEdit* txtStarters;
  QPushButton* btnPrint;
  QAction* PPSGITEM;
  QAction* SUSSITEM;
  QAction* mnuSeasonSchedule;
  ScheduleWindowModel model;
  // "Play - Pre Set Season Game" was chosen: the Play Game window follows.
  bool playChosen = false;

 private:
  void Show();
  DivevedUi& ui_;
};

class SetGameWindow : public QDialog {
 public:
  SetGameWindow(DivevedUi& ui, ScheduleWindow& schedule);
  QLineEdit* GNUMBER;
  QPushButton* DSCH;

 private:
  DivevedUi& ui_;
  ScheduleWindow& schedule_;
};

class SeasonGridWindow : public QDialog {
 public:
  SeasonGridWindow(DivevedUi& ui, QWidget* parent);
  QComboBox* dp_teams;
  QProgressBar* pb_seasonschedule;
  QTableWidget* MSFlexGrid1;
  void ShowTeam(const QString& club);

 private:
  DivevedUi& ui_;
};

class PlayGameWindow : public QDialog {
 public:
  PlayGameWindow(DivevedUi& ui, QWidget* parent);
  QLabel* lblGame;
  QLabel* SCHGAME;
  QLabel* DNG;
  QLabel* MONTHG;
  QLabel* DICE1;
  QLabel* DICE2;
  QAction* mnuManualGame;
  QAction* mnuBoardGame;
  QAction* mnuCurrentGame;
  QAction* mnuSeries;
  QAction* mnuTeam;
  QAction* mnuGameNumber;
  QAction* mnuOutOfTown;
  void Play(PlayEntry entry);
  // What DIVEVED held before the road to this window began (the starters the
  // schedule projects are among what the road changes): given back when the
  // window goes without a game launched or a run ended from it.
  std::unique_ptr<HeldForAStart> heldSinceTheSchedule;

 private:
  DivevedUi& ui_;
};

// Select Team: the chosen club, or empty when closed without a choice.
std::string ShowSelectTeamWindow(DivevedUi& ui, QWidget* parent);

class AutoPlayWindow : public QDialog {
 public:
  AutoPlayWindow(DivevedUi& ui, QWidget* parent);
  QLineEdit* GNUMBER;
  QPushButton* DSCH;

 private:
  DivevedUi& ui_;
};

class PickTeamsWindow : public QDialog {
 public:
  PickTeamsWindow(DivevedUi& ui, bool interleague, QWidget* parent);
  QListWidget* Hometeam;
  QListWidget* visitorteam;
  QPushButton* PTEAM;

 private:
  DivevedUi& ui_;
};

class GameConditionsWindow : public QDialog {
 public:
  GameConditionsWindow(DivevedUi& ui, QWidget* parent);
  QButtonGroup* MON;
  QButtonGroup* DAYNIGHT;
  QLabel* DICE1;
  QLabel* DICE2;
  QPushButton* TVRPLAY;

 private:
  DivevedUi& ui_;
};

}  // namespace tvr
