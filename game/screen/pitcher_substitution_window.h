#pragma once
// frmTVR17, the Pitcher Substitution window: the lineup a side's pitcher
// faces, the pitcher now on the mound, the hands of the batter at the plate
// and on deck and, on request, the bullpen. "Insert New Pitcher" makes the
// selected bullpen pitcher the side's pitcher; before the first pitch it
// names the starter.

#include <QDialog>
#include <array>
#include <string>

#include "game/engine/game.h"
#include "game/lineups/lineup_side.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace tvr {

class FrmTVR17 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR17";
  static constexpr const char* kTitle = "Pitcher Substitution";

  // `menuButton` false hides Return to Sub Screen (opened without the menu).
  FrmTVR17(Game& g, Side side, QWidget* parent = nullptr, bool menuButton = true);

  std::array<QLabel*, 9> lb_hitter{};
  std::array<QLineEdit*, 9> PITPOS{};
  QLabel* PITFACE;
  QLabel* CURRENTP;
  QLabel* lb_Pitcher;
  QLabel* lb_Throws;
  QLabel* lb_Fatigue;
  QLabel* lb_currenthitterbats;
  QLabel* lb_ondeckhitterbats;
  QTableWidget* flxgrdPitchers;
  QPushButton* Command2;  // "Insert New Pitcher"
  QPushButton* Command3;  // "Roster Vs Righties"
  QPushButton* Command4;  // "Roster Vs Lefties"
  QPushButton* Command1;  // "Return to Sub Screen"
  QPushButton* Command5;  // "Return to Game", "Done" when completing a lineup
  QMenu* mnu_pitchers;
  QAction* mnu_pitchercard;
  QAction* mnu_pitcherstats;

  // Insert New Pitcher with the selected bullpen row.
  void InsertNewPitcher();
  // The selected bullpen row's name; "" when the selection is empty.
  std::string SelectedPitcher() const;

  // Left with Return to Game during the game: the menu closes too.
  bool ReturnToGameRequested() const { return returnToGame_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowPitchingMatchup();
  void FillBullpen(bool force);
  void ShowCard(bool pitcher, const std::string& player, const std::string& team);
  void ReturnToGame();
  // "Please select a pitcher from the bullpen.": a command of the bullpen
  // with no pitcher chosen.
  void AskForABullpenPitcher();

  Game& g_;
  Side side_;
  bool vsLeft_ = false;  // the bullpen shows the cards against left-handers
  bool returnToGame_ = false;
};

// Shows the window modally for side 0 (visitors) or 1 (home); true when it
// was left with Return to Game during the game.
bool ShowPitcherSubstitutionWindow(Game& g, int16_t side, QWidget* parent, bool menuButton = true);

}  // namespace tvr
