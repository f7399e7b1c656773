#pragma once
// DIVEVED's team windows: Roster Management, Player Ratings and the All Star
// Draft.

#include <QDialog>
#include <map>
#include <string>

#include "diveved/teams/roster_operations.h"
#include "diveved/ui/diveved_windows.h"

class QListWidget;
class QLineEdit;
class QRadioButton;
class QLabel;
class QPushButton;

namespace tvr {

class RosterManagementWindow : public QDialog {
 public:
  RosterManagementWindow(DivevedUi& ui, QWidget* parent);
  QListWidget* Rosters;
  QListWidget* TEAMLIST1;
  QListWidget* Batters;
  QListWidget* Pitchers;
  QRadioButton* BATTER1;
  QRadioButton* PITCHER1;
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

}  // namespace tvr
