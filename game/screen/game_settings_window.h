#pragma once
// frmTVR4, the Game Settings window: who manages and who rolls for each
// side, the play-by-play and chart speeds (kept in the file PlaySpeed too)
// and the play options. The option boxes act at once when clicked; the
// managers, dice and speeds only with "Apply Settings", so closing the window
// with its close box drops them.

#include <QDialog>

#include "game/engine/game.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tvr {

class FrmTVR4 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR4";
  static constexpr const char* kTitle = "Game Settings";

  explicit FrmTVR4(Game& g, QWidget* parent = nullptr);

  // What the window does each time it is shown.
  void LoadManagerSettings();
  void LoadSpeedSettings();
  void LoadOptionSettings();
  // "Apply Settings".
  void ApplyManagerSettings();
  void SavePlaySpeed();

  // " Team Settings"
  QLabel* VISITORM;
  QRadioButton* ManualDiceRollVisitor;
  QRadioButton* ComputerDiceVisitor;
  QRadioButton* VisitorComputerManager;
  QRadioButton* VisitorSemiComputerManager;
  QRadioButton* VisitorHumanManager;
  QLabel* HOMEM;
  QRadioButton* ManualDiceRollhome;
  QRadioButton* ComputerDiceHome;
  QRadioButton* HomeComputerManager;
  QRadioButton* HomeSemiComputerManager;
  QRadioButton* HomeHumanManager;

  // "Play by Play and Chart Speeds"
  QLabel* LblGames;  // "Play by Play Speed: ..."
  QScrollBar* GAMES;
  QLabel* LblCharts;  // "Chart Book Speed: ..."
  QScrollBar* CHARTS;
  QCheckBox* chkPlayByPlayText;
  QCheckBox* ChkChartControl;
  QCheckBox* chbxAbbreviationchart;

  QCheckBox* ChkOBPA;                   // "Ball Park Affects"
  QCheckBox* chbxHomerunLocatorCharts;  //
  QCheckBox* chbxHRReroll;              //
  QCheckBox* chkHighColor;              // "Color"
  QCheckBox* ckbx_teamcolors;           //
  QCheckBox* chkbxNormalPlay;           // "Normal Play"
  QCheckBox* chkPlayerCards;            // "Player Cards"
  QCheckBox* ck_diceanimation;          // "Animation"
  QCheckBox* chbx_boxscore;             // "Box Score"

  // "Optional Settings"
  QCheckBox* chbxPitcherDieOffFlipcard;
  QRadioButton* rbtAutoStealOff;
  QRadioButton* rbtAutoSteal;
  QRadioButton* rbtAutoStealMin;

  QPushButton* DMANAGERS;  // "Apply Settings"

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowSpeedCaptions();
  void Refuse(const std::string& message);

  Game& g_;
};

// "Play by Play Speed: " / "Chart Book Speed: " captions: the seconds with
// one decimal and no leading zero (100 gives ".1 Seconds").
std::string SpeedSeconds(int milliseconds);

// Shows the Game Settings window modally.
void ShowGameSettingsWindow(Game& g, QWidget* parent);

}  // namespace tvr
