#pragma once
// frmSta1, DERIZOZ's main window: the season chooser (which names the season
// every command works on and rewrites activeDir for the other programs) and
// the menu that shows, posts or discards the hand-over's game, opens the
// season reports, clears a season, starts Scorvex or goes back to DIVEVED.

#include <QDialog>
#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/process/program_launcher.h"
#include "common/storage/database.h"
#include "common/ui/backdrop_window.h"
#include "statistics/leaders/progress.h"
#include "statistics/posting/stats_program.h"
#include "statistics/ui/season_stats_window.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QToolBar;

namespace tvr::stats {

// The posting commands of the menu, carried out by DERIZOZ's posting on the
// program's current season.
class MainWindowPosting {
 public:
  virtual ~MainWindowPosting() = default;
  // The menu's "Save Game Stats" once "Up-date Stats?" is answered Yes: the
  // team result, the pitching decisions and the season totals with the
  // clubs' ranks (the window updates the leaders afterwards). An empty text
  // when done; otherwise a message for the user (the game was posted
  // already, a file is damaged), and the leaders are left alone.
  virtual std::string SaveGameStats(StatsProgress& progress) = 0;
  // Zeroes the unposted game lines of both clubs' players; the same texts.
  virtual std::string ClearGameStats() = 0;
};

// The questions and messages of the window, so tests can answer them.
class MainWindowPrompts {
 public:
  virtual ~MainWindowPrompts() = default;
  // Information icon, OK.
  virtual void Inform(QWidget* parent, const QString& title, const QString& text) = 0;
  // Question icon, Yes and No; true for Yes.
  virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
};

// Message boxes.
class QtMainWindowPrompts : public MainWindowPrompts {
 public:
  void Inform(QWidget* parent, const QString& title, const QString& text) override;
  bool AskYesNo(QWidget* parent, const QString& title, const QString& text) override;
};

// What the window works with besides the program state.
struct MainWindowServices {
  Database* database = nullptr;  // for the leaders update
  ProgramLauncher* launcher = nullptr;
  MainWindowPosting* posting = nullptr;
  MainWindowPrompts* prompts = nullptr;              // nullptr: message boxes
  TVRFrame* backdrop = nullptr;                      // kept in step with the window
  SeasonStatsDialogs* seasonStatsDialogs = nullptr;  // nullptr: the system's dialogs
  // Starts a document viewer (its full path) on a document, without a
  // shell; false when it could not be started. Empty: the system's start.
  std::function<bool(const std::filesystem::path& viewer, const std::filesystem::path& document)> startViewer = {};
  // Windows shown modally (the box score, the score sheet, the about box);
  // empty: exec(). Tests answer them here.
  std::function<void(QDialog& window)> runWindow = {};
};

// The document viewers looked for, by full path, in this order.
inline const char* const kDocumentViewers[] = {"/usr/bin/xdg-open", "/usr/local/bin/xdg-open", "/bin/xdg-open"};
// The manual in the data root.
inline constexpr const char* kManualFile = "TVRIIBoardCardManual.pdf";

// "1995 AL" for code 1 ... "1956 AL" for 22; nothing outside 1..22.
std::optional<std::string> SeasonChooserText(int leagueSeasonCode);
// The chooser's list: "Select Season", then for each installed season, newest
// first, its NL and then its AL entry. A season is installed when the data
// root holds its folder ("tvr95", matched without regard to case).
std::vector<std::string> SeasonChooserItems(const std::filesystem::path& dataRoot);

class FrmSta1 : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmSta1";
  static constexpr const char* kTitle = "Stats";
  static constexpr const char* kSelectSeason = "Select Season";

  // The chooser's choice replaces the program's LeagueSeasonCode and
  // SeasonFolder and rewrites activeDir.
  FrmSta1(StatsProgram& program, MainWindowServices services, QWidget* parent = nullptr);
  ~FrmSta1() override;

  // Fills the chooser again, "Select Season" shown.
  void FillSeasonList();
  // Shows the start-up season in the chooser (a code outside 1..22 leaves it).
  void SelectSeasonInList();
  // In menu use and after an all-star game: "Save Game Stats" and "Clear
  // Game Stats" go.
  void HideGamePostingItems();
  // True while "Select Season" shows.
  bool NoSeasonChosen() const;
  // Set when a command ends the program (Exit, Diveved).
  bool ProgramEnded() const { return programEnded_; }
  // True when the window ended the program to hand over to DIVEVED, which
  // could not be started (said): DERIZOZ then ends with exit status 1.
  bool HandOverFailed() const { return handOverFailed_; }
  bool CoverLoaded() const { return !cover_.isNull(); }
  // The team and sort column the Season Stats window's pages last used.
  const ReportSelection& Selection() const { return selection_; }

  QToolBar* Toolbar1;
  QLineEdit* Text1;
  QComboBox* ComboSeason;
  QMenu* mnuMenu;
  QMenu* gstatsitem;       // "Game Stats"
  QAction* pgstatitem;     // "Show Box Score"
  QAction* mnuScoreSheet;  // "Show Score Sheet"
  QAction* sgameitem;      // "Save Game Stats"
  QAction* cgstatitem;     // "Clear Game Stats"
  QAction* sitem;          // "Season Stats"
  QAction* cssitem;        // "Clear Season Stats"
  QMenu* mnuStatsUtility;  // "Stats Utility"
  QAction* mnuBGEdits;     // "Board Game Stats / Edit Stats"
  QAction* PGITEM;         // "Diveved"
  QAction* mnuExit;        // "Exit"
  QAction* mnuHelp;        // "Help"
  QAction* mnuAbout;       // "About"
  // Toolbar1's buttons: 2 "Exit", 4 "Season Stats" (nullptr for others).
  QAction* Toolbar1Button(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool SeasonGuard();
  bool GameGuard();
  void ShowBoxScore();
  void ShowScoreSheet();
  void SaveGameStats();
  void ClearGameStats();
  void SeasonStats();
  void ClearSeasonStats();
  void BoardGameStats();
  void Diveved();
  void EndProgram();
  void Help();
  void About();
  void RunWindow(QDialog& window);
  void ToolbarClicked(int index);
  void SeasonChosen(const QString& text);
  void Inform(const QString& title, const QString& text);
  bool AskYesNo(const QString& title, const QString& text);

  StatsProgram& p_;
  MainWindowServices services_;
  QtMainWindowPrompts qtPrompts_;
  QPixmap cover_;
  ReportSelection selection_;
  std::array<QAction*, 5> toolbarButtons_{};
  bool programEnded_ = false;
  bool handOverFailed_ = false;
  bool gameDiscarded_ = false;
};

}  // namespace tvr::stats
