#pragma once
// frmTVR10, the Defensive Ratings window (one club's fielders over the
// ballpark diagram, a chooser of the two clubs), and frmTVR11, the notice of
// the computer manager's defensive change, which draws the side in the field
// and blinks the name at the position just replaced.

#include <QDialog>
#include <QString>
#include <array>

#include "common/formats/game_side.h"
#include "game/boxscore/defensive_ratings.h"
#include "game/engine/game.h"

class QComboBox;
class QLabel;
class QToolBar;

namespace tvr {

// The diagram and the 18 labels that both windows share.
class DefensiveDiagram : public QWidget {
 public:
  // `labelPlaces`: left, top in twips of dname and drate for positions 1..9.
  DefensiveDiagram(const Game& g, const std::array<std::array<int, 4>, 9>& labelPlaces, QWidget* parent);

  // Draws the side's fielders; before the game has started (when asked to
  // wait for it) the design captions stay.
  void Draw(Side side, bool onlyOnceStarted);

  std::array<QLabel*, 9> dname{};
  std::array<QLabel*, 9> drate{};
  QString Problems;  // what could not be read at the last drawing

 private:
  const Game& g_;
};

class FrmTVR10 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR10";

  explicit FrmTVR10(const Game& g, QWidget* parent = nullptr);

  QToolBar* Toolbar1;
  QComboBox* ComboDefense;  // entry 0 the home club, 1 the visitors
  DefensiveDiagram* DEFENSE;

 private:
  void ShowChosen();

  const Game& g_;
};

class FrmTVR11 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR11";

  explicit FrmTVR11(const Game& g, QWidget* parent = nullptr);

  DefensiveDiagram* DEFENSE;
};

void ShowDefensiveRatingsWindow(const Game& g, QWidget* parent);

// The defensive-change notice: shown, and from the second inning on the
// replaced position's name blinks three times, one announcer pause a change.
void ShowDefensiveChangeNotice(Game& g, QWidget* parent);

}  // namespace tvr
