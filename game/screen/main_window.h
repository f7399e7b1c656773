#pragma once
// frmTVR1, GAME's main window: where a human manager plays. It is passive:
// its decision buttons, keys and toolbar only write a decision or raise a
// request flag, and its timers only raise flags; the game loop, waiting in
// one of the screen's waits, then acts. Controls keep the names of the
// window's design.

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/manual.h"
#include "game/engine/game_screen.h"
#include "game/screen/event_waits.h"
#include "game/screen/flip_card_panel.h"
#include "game/screen/game_panels.h"
#include "game/screen/play_by_play.h"
#include "game/screen/season_stats_window.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QToolBar;

namespace tvr {

struct Game;
class TVRFrame;

class FrmTVR1 : public QMainWindow {
 public:
  explicit FrmTVR1(EventWaits& waits, QWidget* parent = nullptr);
  ~FrmTVR1() override;

  // The game whose state the handlers read and write; set before the window
  // takes events.
  void Attach(Game& g) { game_ = &g; }

  // ---- The decision protocol. Handlers write the decision into `Pending`
  // (its ToolbarInterrupt is DecisionInterrupted) and raise DecisionMade; a
  // decision wait clears both when it starts.
  DecisionInput Pending;
  bool DecisionMade = false;
  bool EnterPressed = false;
  bool DiceTimerFired = false;
  bool ChartTimerFired = false;
  bool AnnouncerTimerFired = false;
  // The user closed the window; the loop stops at its next decision point.
  bool CloseRequested = false;
  // A wait for Enter is running (Enter then ends it instead of choosing the
  // decision button that has the focus).
  bool WaitingForEnter = false;

  // The play-by-play box's texts (rolling text, the log of the last play).
  PlayByPlayLog AnnouncerLog;

  // The program's backdrop, which follows the window: minimised with it,
  // maximised otherwise. None until the screen shows one.
  TVRFrame* Backdrop = nullptr;

  // Lets the window really close (the game has ended); until then closing
  // only raises CloseRequested.
  void AllowClose() { closeAllowed_ = true; }

  // `FocusDefenseButton`.
  void FocusDefenseButton();
  // Row k (0..8) of the defense column: the fielder (lup(9 + k)) and his
  // ratings (lbl_defratings(k)).
  void ShowDefenseRow(int k, const QString& player, const QString& ratings);
  // `ToggleFlipCardFrames`: the fielding and the hitting flip card change
  // places; nothing when neither shows.
  void ToggleFlipCardFrames();
  // The decision buttons and toolbar buttons of a decision step.
  void SetDecisionButtons(const DecisionButtons& b);

  // ---- Views. None of them ends a decision wait.
  // Clicking an average or the lineup frame switches the lineup column
  // between the card's averages and this replay season's; false at every
  // start, never saved.
  bool ReplayAveragesShown = false;
  // The lineup label last pressed (0..17) and the player of the label last
  // right-clicked (lineup name with its prefix).
  int16_t PopupLineupIndex = 0;
  std::string PopupPlayerName;
  // The Season Stats window's properties as this window last set them. A
  // label of the stat panels other than the two names sets none and shows
  // the window with these; the "c" key that closes the window lets go of
  // them.
  SeasonStatsChoice SeasonStatsKept;
  // Set by the screen: redraws the lineup column; shows a player's hitter
  // card in the Card Image window.
  std::function<void()> RedrawLineupPanel;
  std::function<void(const std::string& player, const std::string& team)> ShowHitterCardImage;
  // Starts a program with its arguments, never through a shell; false when
  // it could not be started. Tests put a recorder here.
  ProgramStarter StartProgram;
  // Help, "Manual": the manual in the data root, opened with the desktop's
  // PDF viewer.
  void ShowManual();
  // What the window does when it becomes active: the clock, the caption,
  // the board colours; hidden in the out-of-town mode.
  void Activated();

  // ---- Controls
  QToolBar* Toolbar2 = nullptr;
  // Toolbar2's buttons by their index 1, 3, .. 21 (the even indexes are
  // the separators between them).
  std::array<QAction*, 22> ToolbarButtons{};
  QMenu* mnuHelp = nullptr;
  // The lineup labels' popup menu and its two items.
  QMenu* mnu_hitters = nullptr;
  QAction* mnu_hittercard = nullptr;
  QAction* mnu_seasonstats = nullptr;

  QFrame* fraControls = nullptr;
  QPushButton* cmdPitch = nullptr;
  QPushButton* cmdNormalPlay = nullptr;
  QPushButton* CmdFieldIn = nullptr;
  QPushButton* CmdCornersIn = nullptr;
  QPushButton* CmdIntentionalWalk = nullptr;
  QPushButton* CmdHitaway = nullptr;
  QPushButton* CmdHitRun = nullptr;
  QPushButton* CmdSteal = nullptr;
  QPushButton* CmdBunt = nullptr;
  QPushButton* CmdOffIntentionalWalk = nullptr;
  QPushButton* cmdOffRunContact = nullptr;
  QPushButton* cmdVisitorBatters = nullptr;
  QPushButton* cmdVisitorPitchers = nullptr;
  QPushButton* cmdHomeBatters = nullptr;
  QPushButton* cmdHomePitchers = nullptr;
  QLabel* DEFS = nullptr;
  QLabel* OFFS = nullptr;
  QLabel* lbl_continue = nullptr;

  // The card grids and the frames that cover them ("Pitcher Cards",
  // "Hitter Cards").
  QTableWidget* PitcherSheet = nullptr;
  QTableWidget* HitterSheet = nullptr;
  QFrame* PitcherCover = nullptr;
  QFrame* HitterCover = nullptr;

  // Scoreboard.
  QFrame* fraScoreboard = nullptr;
  QLabel* VISITORT = nullptr;
  QLabel* HOMET = nullptr;
  std::array<QLabel*, 10> VI{};
  std::array<QLabel*, 10> HI{};
  QLabel* RV = nullptr;
  QLabel* RH = nullptr;
  QLabel* HV = nullptr;
  QLabel* HH = nullptr;
  QLabel* EV = nullptr;
  QLabel* EH = nullptr;
  QFrame* fraBases = nullptr;
  QLabel* BASE1 = nullptr;
  QLabel* BASE2 = nullptr;
  QLabel* BASE3 = nullptr;
  QLabel* TOUTS = nullptr;

  // Lineup frame: lup(0..8) the batting order, lup(9..17) the defense;
  // bavg(0..8), lbl_defratings(0..8), lb_rankings(0..1).
  QFrame* lineup = nullptr;
  std::array<QLabel*, 18> lup{};
  std::array<QLabel*, 9> bavg{};
  std::array<QLabel*, 9> lbl_defratings{};
  std::array<QLabel*, 2> lb_rankings{};

  // Batter panel (Frame5) and pitcher panel (Frame6): the label array sb,
  // the batter's play box and the fatigue light.
  QFrame* Frame5 = nullptr;
  QFrame* Frame6 = nullptr;
  std::array<QLabel*, 55> sb{};
  QLabel* picPlays = nullptr;
  QFrame* shpFatique = nullptr;
  // Writes the panels' texts and the fatigue light (the play box aside).
  void ShowStatPanels(const StatPanels& p);

  // Ballpark picture with the weather caption, and the flip-card frame over
  // it: flipc(0) the fielding card, flipc(2) the hitting card.
  QLabel* pic_ballpark = nullptr;
  QLabel* lblWeather = nullptr;
  QFrame* Frame3 = nullptr;
  std::array<QFrame*, 3> flipc{};
  // The cards' labels inside flipc(2) and flipc(0).
  FlipCardPanel FlipCards;
  // Where the Manual Dice window places itself; never shown.
  QFrame* FraTopMarker = nullptr;

  // DICE1 .. DICE4 at 0..3.
  std::array<QLabel*, 4> DICE{};
  QLabel* CLOCK = nullptr;
  QTextEdit* txtPlayByPlay = nullptr;

  // Timers: their ticks only raise flags.
  QTimer Dice_Timer;
  QTimer t_charts;
  QTimer AnnouncerTimer;
  QTimer Timer1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildToolbar();
  void BuildControls();
  void BuildCardSheets();
  void BuildScoreboard();
  void BuildLineup();
  void BuildPanels();
  void BuildPictures();
  void Decide(const std::string& letter);
  void RaiseDecision();
  // A toolbar window has closed: the wait ends, marked as interrupted.
  void EndWaitAsInterrupted();
  void ToolbarClicked(int index);
  void ShowClock();
  void ShowTime();
  bool HandleKey(QKeyEvent* key);
  void ShowFocusCaption(QWidget* widget);
  // The decision button that Enter chooses while a step waits: the focused
  // decision button, else the step's default one.
  QPushButton* EnterTarget() const;
  bool LineupPressed(QObject* watched, const QMouseEvent* mouse);
  // The team of the lineup label last pressed.
  std::string PopupTeam() const;
  // The Season Stats window with these properties, kept for the next showing.
  void OpenSeasonStats(const SeasonStatsChoice& choice);

  EventWaits& waits_;
  Game* game_ = nullptr;
  bool closeAllowed_ = false;
};

}  // namespace tvr
