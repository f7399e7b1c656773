#pragma once
// DIVEVED's team windows: Roster Management, Player Ratings and the All Star
// Draft.

#include <QDialog>
#include <array>
#include <map>
#include <string>

#include "common/ui/grid_reports.h"
#include "diveved/teams/roster_operations.h"
#include "diveved/ui/diveved_windows.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QTabWidget;
class QLineEdit;
class QRadioButton;
class QLabel;
class QPushButton;
class QPainter;

namespace tvr {

class RosterManagementWindow : public QDialog {
 public:
  RosterManagementWindow(DivevedUi& ui, QWidget* parent);
  QListWidget* Rosters;
  QListWidget* TEAMLIST1;
  QListWidget* Batters;
  QListWidget* Pitchers;
  // The frame of the draft controls: BATTER1 to DeleterRoster.
  QGroupBox* Frame1;
  QRadioButton* BATTER1;
  QRadioButton* PITCHER1;
  QLabel* ROSTERM;
  QLineEdit* PLAYERSN;
  QPushButton* DRBATTER;
  QPushButton* DELPLAYER;
  QPushButton* DeleterRoster;
  QLineEdit* TRADEP;
  QListWidget* teams;
  QPushButton* TRADEPT;
  QPushButton* CmdStats;
  void LoadRosterLists();

 private:
  void Report(RosterChange change);
  DivevedUi& ui_;
};

class PlayerRatingsWindow : public QDialog {
 public:
  PlayerRatingsWindow(DivevedUi& ui, QWidget* parent);
  QListWidget* Rosters;
  QRadioButton* BATTER2;
  QRadioButton* PITCHER2;
  QLabel* MRT;
  QLabel* MRT1;
  QListWidget* TEAMLIST2;
  QListWidget* TEAMLIST3;
  QPushButton* SaveRatings;
  std::map<std::string, QLineEdit*> boxes;  // by the box names of the record's fields
  QLineEdit* PTHROWS;

 private:
  void ShowPlayer(bool pitcher);
  void Save();
  DivevedUi& ui_;
};

class AllStarDraftWindow : public QDialog {
 public:
  AllStarDraftWindow(DivevedUi& ui, QWidget* parent);
  QListWidget* Rosters;
  QListWidget* Batters;
  QListWidget* Pitchers;
  QLabel* lblRosterSize;
  QListWidget* AllStarHitters;
  QListWidget* AllStarPitchers;
  QPushButton* DRBATTER;
  QPushButton* Command1;
  void ShowAllStarRosterLists();

 private:
  DivevedUi& ui_;
};

class LineupsWindow : public QDialog {
 public:
  LineupsWindow(DivevedUi& ui, QWidget* parent);
  QListWidget* Rosters;
  QLabel* TEAM4;
  QListWidget* TEAMLIST4;
  QRadioButton* LVSR;
  QRadioButton* LVSL;
  QButtonGroup* BP;  // batting slots, ids 0..8
  QButtonGroup* FP;  // fielding positions, ids 0..8
  std::array<QLineEdit*, 9> LUL, PLL, LUR, PRR;
  QPushButton* INSERT;
  QPushButton* llineups;
  QPushButton* slineups;
  QPushButton* FLINEUPS;
  void Insert();
  void Load();
  void Save();

 private:
  DivevedUi& ui_;
};

class RosterSettingsWindow : public QDialog {
 public:
  RosterSettingsWindow(DivevedUi& ui, QWidget* parent);
  QTabWidget* SSTab1;
  QRadioButton* OptRostersAutomatic;
  QRadioButton* OptRostersManual;
  QPushButton* CmdSelectTeam;
  QPushButton* CmdPrint;
  QListWidget* ListHitters;
  QLabel* lblHitter;
  QRadioButton* OptHitterOn;
  QRadioButton* OptHitterOff;
  QListWidget* ListPitchers;
  QLabel* LblPitcher;
  QRadioButton* OptPitcherOn;
  QRadioButton* OptPitcherOff;
  // "Print Team Eligible List" asks for the printer (Cancel prints nothing)
  // and shows a printer that fails; tests put their own here.
  AskPrinterDialog AskPrinter;
  ShowErrorBox ShowError;
  // The club whose players the tabs show (Select Team).
  void ShowClub();
  // Manual rosters for the season, every player of the league activated.
  void SetManual();
  void SetAutomatic();
  // Whenever the window becomes active (also back from Select Team): the
  // season's roster mode is selected again, and selecting it runs its
  // choice: automatic rosters are saved again, manual ones stand.
  void Activated();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowStatus(bool pitcher);
  void SetActive(bool pitcher, bool active);
  DivevedUi& ui_;
  bool showing_ = false;
};

// Prints a club's eligibility list (EligibilityListPage) in the font the
// painter has, a printer's own, each block of lines from its twips down the
// page; a text whose column lies left of where its line has got to goes on
// the next line.
void PaintEligibilityList(QPainter& painter, const std::vector<PrintedLines>& page);

class ActualLineupsWindow : public QDialog {
 public:
  ActualLineupsWindow(DivevedUi& ui, QWidget* parent);
  std::array<QCheckBox*, 20> chb_actuallineups;

 private:
  DivevedUi& ui_;
};

}  // namespace tvr
