#pragma once
// frmTVR16, the Hitter Substitution window: one side's batting order with
// its positions, the opposing pitcher and, on request, the bench. A click on
// a lineup slot puts the selected bench player in (or makes a double
// switch); before the first pitch a slot dragged onto another swaps them.

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "game/engine/game.h"
#include "game/lineups/lineup_side.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

namespace tvr {

class FrmTVR16 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR16";
  static constexpr const char* kTitle = "Hitter Substitution";

  // `menuButton` false hides Return to Sub Screen (opened without the menu).
  FrmTVR16(Game& g, Side side, QWidget* parent = nullptr, bool menuButton = true);

  std::array<QLabel*, 9> lb_hitter{};
  std::array<QFrame*, 9> sh_CurrentHitter{};
  std::array<QComboBox*, 9> Pos{};
  QTableWidget* flxgrdHitters;
  QLabel* lb_Pitcher;
  QLabel* lb_Throws;
  QLabel* lb_Fatigue;
  QLabel* lb_hitrl;
  QLabel* lb_walkrl;
  QLabel* lb_hitrr;
  QLabel* lb_walkrr;
  QLabel* TEAMNAME;
  QLabel* TEAMPIT;
  QCheckBox* chbIncludePitchers;
  QPushButton* Command3;  // "Roster Vs Righties"
  QPushButton* Command4;  // "Roster Vs Lefties"
  QPushButton* Command1;  // "Return to Sub Screen"
  QPushButton* Command6;  // "Return to Game"
  // The bench grid's pop-up menu "Hitters".
  QMenu* mnu_hitters;
  QAction* mnu_hittercards;  // "Show Hitter Card"
  QAction* mnu_hitterstats;  // "Show Player Season Stats"

  // The Yes/No questions ("Replace ... With ...", "Double Switch?"); the
  // game screen's message box unless a caller answers them itself.
  std::function<bool(const std::string& question, const std::string& title)> ask;

  // A click on lineup slot `index` (0..8), and a label dropped on another.
  void ClickSlot(int index);
  void DropSlot(int from, int to);

  // The tip of lineup slot `index` (0..8): the player's bats, positions and
  // figures against the hand the bench shows; "" for an empty slot or a
  // name the roster lacks.
  std::string SlotTip(int index) const;

  // Left with Return to Game during the game: the menu closes too.
  bool ReturnToGameRequested() const { return returnToGame_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Load();
  void FillBench(bool force, bool includePitchers);
  void ShowBenchHeadings();
  void ShowSlot(int index);
  void ColourSlot(int index);
  void Leave(bool toGame);
  // The bench player chosen put in at slot `index` (0..8), or, declined, a
  // double switch; nothing without a bench player chosen.
  void Substitute(int index);
  // "Please select a player from the bench.": a command of the bench with
  // no bench player chosen.
  void AskForABenchPlayer();
  std::string SelectedBenchPlayer() const;
  // The Card Image window with a hitter's or a pitcher's card of `team`.
  void ShowCard(bool pitcher, const std::string& player, const std::string& team);

  Game& g_;
  Side side_;
  int pressed_ = -1;
  bool vsRight_ = true;  // the bench shows figures against right-handers
  bool returnToGame_ = false;
};

// Shows the window modally for side 0 (visitors) or 1 (home); true when it
// was left with Return to Game during the game.
bool ShowHitterSubstitutionWindow(Game& g, int16_t side, QWidget* parent, bool menuButton = true);

}  // namespace tvr
