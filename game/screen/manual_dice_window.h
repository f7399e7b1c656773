#pragma once
// frmTVR20, the Manual Dice window: a side that rolls its own dice enters the
// faces it rolled. The caller makes a fresh window, sets at most one of
// DecisionDie, BlackDie and PitcherDie, and shows it modally; "Accept Roll"
// is the only way out, so a roll always ends with faces.

#include <QDialog>
#include <optional>

#include "common/formats/game_state.h"
#include "game/engine/game_screen.h"

class QComboBox;
class QPushButton;

namespace tvr {

class FrmTVR20 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR20";
  static constexpr const char* kTitle = "Manual Dice";

  explicit FrmTVR20(QWidget* parent = nullptr);

  // The caller's wishes, false in a fresh window; read when the window loads.
  void SetDecisionDie(bool on) { decisionDie_ = on; }
  void SetPitcherDie(bool on) { pitcherDie_ = on; }
  void SetBlackDie(bool on) { blackDie_ = on; }
  void SetLists(ManualDiceLists lists);

  // The mode by priority: the red die, then the black die, then the
  // pitcher's die, else the full roll.
  ManualDiceLists Mode() const;

  // What "Accept Roll" took: the faces of the mode's lists (the others keep
  // their first entries). Nothing before the roll is accepted.
  const std::optional<ManualDiceRoll>& AcceptedRoll() const { return roll_; }

  // The roll of a side that rolls by hand: a fresh window with `lists`,
  // placed at the height of its main window's dice marker (the parent's),
  // beside the flip cards, modal. Returns when the roll is accepted, its
  // only way out.
  std::optional<ManualDiceRoll> Roll(ManualDiceLists lists);

  QComboBox* cbWhiteDie;
  QComboBox* cbBlackDie;
  QComboBox* cbRedDie;
  QComboBox* cbBlueDie;   // the pitcher's die
  QPushButton* rollDice;  // "Accept Roll"

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Escape leaves the roll open.
  void reject() override {}

 private:
  void Load();
  void AcceptRoll();

  bool decisionDie_ = false;
  bool pitcherDie_ = false;
  bool blackDie_ = false;
  bool loaded_ = false;
  std::optional<ManualDiceRoll> roll_;
};

}  // namespace tvr
