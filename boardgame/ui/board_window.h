#pragma once
// frmScv1, Scorvex's main window: the season chooser and the entry of one
// board game on its first tab (game number, line score, weather, the clubs'
// result, every hitter's and pitcher's line), with the toolbar commands New,
// Exit, Box Score and Lock Down; the season editors of hitters, pitchers and
// clubs on the other three tabs.

#include <QMainWindow>
#include <QString>
#include <array>
#include <exception>
#include <filesystem>
#include <string>

#include "boardgame/scorvex/board_box_score.h"
#include "boardgame/scorvex/board_program.h"
#include "boardgame/scorvex/entry_text.h"
#include "boardgame/scorvex/season_editor.h"
#include "common/storage/database.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolBar;

namespace tvr::board {

// The questions and messages of the window, so tests can answer them. Every
// box is titled "Scorvex".
class ScorvexPrompts {
 public:
  enum class Icon { Information, Critical, Exclamation, Question };
  virtual ~ScorvexPrompts() = default;
  virtual void Inform(QWidget* parent, Icon icon, const QString& text) = 0;
  // Yes and No; true for Yes.
  virtual bool AskYesNo(QWidget* parent, Icon icon, const QString& text) = 0;
};

class QtScorvexPrompts : public ScorvexPrompts {
 public:
  void Inform(QWidget* parent, Icon icon, const QString& text) override;
  bool AskYesNo(QWidget* parent, Icon icon, const QString& text) override;
};

class FrmScv1 : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "TVR Board Game Stats";

  // Toolbar commands by the index the command handler tests.
  enum ToolbarButton { kNew = 2, kExit = 4, kBoxScore = 6, kLockDown = 8 };

  // `exportRoot`: where the statistics are exported after a lock-down (empty: not exported).
  FrmScv1(BoardProgram& p, Database& db, std::filesystem::path exportRoot, ScorvexPrompts* prompts = nullptr,
          QWidget* parent = nullptr);

  // The commands, as the toolbar, buttons and lists run them.
  void Toolbar1ButtonClick(int index);
  void ComboSeasonClick(const QString& text);
  void CmdTeamStatsClick();
  void TeamButtonClick(bool winning);
  void HittersClick();
  void PitchersClick();
  void SetHitterGameStats();
  void SetPitcherGameStats();
  void ClearGameHitterStats();
  void ClearGamePitcherStats();
  // Opens or locks an extra-inning box (members 9..19).
  void InningBoxClick(bool visitor, int member);
  // The runs box of a side from its inning boxes.
  void RecomputeRuns(bool visitor);

  QToolBar* Toolbar1;
  QAction* actNew;
  QAction* actExit;
  QAction* actBoxScore;
  QAction* actLockDown;
  QComboBox* ComboSeason;
  QTabWidget* SSTab1;

  QLineEdit* txt_game;
  QComboBox* cmbVisitor;
  QComboBox* cmbHome;
  std::array<QLineEdit*, 20> txtVINN;
  std::array<QLineEdit*, 20> txtHINN;
  QLineEdit *txtVRuns, *txtHRuns, *txtVHits, *txtHHits, *txtVErrors, *txtHErrors;
  QLineEdit *txtVLOB, *txtHLOB, *txtVDP, *txtHDP;

  QComboBox* cmbMonth;
  QComboBox* cmbDayNight;
  QComboBox* cmbWindDirection;
  QLineEdit* txtMPH;
  QLineEdit* txtTemperature;

  QLabel *lblWinningTeam, *LblLosingTeam, *LlbWinningTeamRecord, *LblLosingTeamRecord;
  QPushButton* cmd_teamstats;
  QPushButton *btnWinningTeam, *btnLosingTeam;

  QGroupBox* FraHitterStats;
  QComboBox* cbHitters;
  QPushButton* CmdUpdateBatterStats;
  QPushButton* cmd_clearteamhittergamestats;
  QComboBox* cbOrderInLineup;
  QComboBox* cmbPositionPlayed;
  QLineEdit *TxtAtBats, *txtRuns, *TxtHits, *TxtRBI, *TxtDouble, *TxtTriples, *TxtHomerun;
  QLineEdit *TxtWalks, *TxtStrikeouts, *TxtStolenBases, *TxtCaughtStealing, *TxtErrors, *TxtHitByPitch, *txtPB;
  std::array<QLabel*, 14> hitterSeasonLabels;  // LblSeasonAtBats .. LblSeasonPB, in box order

  QGroupBox* FraPitcherStats;
  QComboBox* cbPitchers;
  QPushButton* CmdUpdatePStats;
  QPushButton* cmd_cleargamepitcherstats;
  QComboBox* cmbInnAppeared;
  QLineEdit *TxtInningsPitched, *TxtPHits, *TxtRunsAllowed, *TxtEarnRuns, *TxtPWalks, *TxtPStrikeouts;
  QLineEdit *TxtPDoubles, *TxtPTriples, *TxtPHomeruns, *TxtPWP;
  std::array<QLabel*, 10> pitcherSeasonLabels;  // LblSeasonInningsPitched .. LblSeasonPWP, in box order
  QLabel* LblSeasonWinLossSave;
  QCheckBox *ChkWinningPitcher, *ChkLosingPitcher, *ChkSave, *ChkStarter, *ChkCompleteGame, *ChkShutout;

  // Tab 1, "Edit Hitter Season Stats".
  QGroupBox* FraHitterSeasonStats;
  QListWidget* ListTeamsHitterSeason;
  QListWidget* lstRosterHitters;
  QLabel* LblCurrentBatter1;                                     // LblCurrentBatter(1)
  QPushButton* CmdUpdateBatterStats1;                            // CmdUpdateBatterStats(1), "Update Hitter"
  std::array<QLineEdit*, kHitterSeasonBoxes> hitterSeasonBoxes;  // TxtAtBats(1) .. txtGHitter(2), load order
  // Tab 2, "Edit Pitcher Season Stats".
  QGroupBox* FraPitcherSeasonStats;
  QListWidget* lstPitcherTeams;
  QListWidget* lstPitcherRoster;
  QLabel* LblCurrentPitcher1;                                      // LblCurrentPitcher(1)
  QPushButton* CmdUpdatePStats1;                                   // CmdUpdatePStats(1), "Update Pitcher"
  std::array<QLineEdit*, kPitcherSeasonBoxes> pitcherSeasonBoxes;  // TxtInningsPitched(1) .. TxtPGames(1)
  // Tab 3, "Edit Team Season Stats".
  QGroupBox* FraTeams;
  QListWidget* lstTeamStats;
  QLineEdit *txtTeamWins, *txtTeamLosses, *txtLOB, *txtDP;
  QPushButton* cmdTeamStat;

  // The season editors' commands, as their lists and buttons run them.
  void ListTeamHitters();
  void ListTeamPitchers();
  void LoadHitterSeasonLine();
  void LoadPitcherSeasonLine();
  void UpdateHitterSeasonLine();
  void UpdatePitcherSeasonLine();
  void LoadTeamSeasonTotals();
  void UpdateTeamSeasonTotals();

  // What tab 0 holds of the game besides the lines.
  BoardGameEntry EntryFromWindow() const;
  // The box score window of the game being entered, shown modally.
  void ShowBoxScore();

  // The game hitter boxes and the game pitcher boxes, in the order the
  // clearing routines empty them.
  std::array<QLineEdit*, 14> HitterBoxes() const;
  std::array<QLineEdit*, 10> PitcherBoxes() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildToolbar();
  void BuildLineScore(QWidget* tab);
  void BuildWeather(QWidget* tab);
  void BuildTeamFrames(QWidget* tab);
  void BuildHitterFrame(QWidget* tab);
  void BuildPitcherFrame(QWidget* tab);
  QWidget* AddPage(const QString& caption);
  void BuildHitterSeasonTab(QWidget* tab);
  void BuildPitcherSeasonTab(QWidget* tab);
  void BuildTeamSeasonTab(QWidget* tab);
  void FocusFirstBoxOfTab(int index);
  // A roster or team file that cannot be read while an editor lists or loads.
  void EditorLoadTrap(const std::exception& e);
  QLineEdit* Box(QWidget* parent, const QRect& geometry, EntryKind kind, int length, bool selectOnFocus,
                 const QString& name);
  // An entry box of the game lines or of the season editors: selected whole
  // when entered, on the system's tool-tip colour.
  QLineEdit* EntryBox(QWidget* parent, const QRect& geometry, EntryKind kind, int length, const QString& name);

  bool SeasonGuard();
  // Whether the club whose lists are shown is a team of the line score; it
  // says so when not, and a line of it is not set.
  bool OfTheLineScore();
  void Inform(ScorvexPrompts::Icon icon, const QString& text);
  bool Ask(ScorvexPrompts::Icon icon, const QString& text);
  bool CheckGameNumber();
  // Runs the line-score check and shows its outcome on the team labels and
  // buttons; `message` shown when it fails (none: empty).
  bool ValidateLineScore(const QString& message);
  void ShowNoResult();
  void ResetSeasonPages();
  void FillRosterList(QComboBox* list, bool hitters);
  void ShowHitterSeason();
  void ShowPitcherSeason();
  void ClearBoardGameWindow();
  void LockDown();
  std::string SelectedTeam_;

  BoardProgram& p_;
  Database& db_;
  std::filesystem::path exportRoot_;
  ScorvexPrompts* prompts_;
  bool rosterListsReady_ = false;
  std::string selectedHitterName_;
  std::string selectedPitcherName_;
};

}  // namespace tvr::board
