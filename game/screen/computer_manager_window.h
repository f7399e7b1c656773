#pragma once
// frmTVR14, the Computer Manager window: both lineups, the pitchers with
// their hands and fatigue, and the computer manager's message. It decides
// nothing; its caller fills it, waits (Enter with manual charts on, else the
// chart pause) and closes it.

#include <QDialog>
#include <array>

#include "common/formats/game_state.h"
#include "game/engine/game_screen.h"

class QLabel;

namespace tvr {

class FrmTVR14 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR14";
  static constexpr const char* kTitle = "Computer Manager";

  // Loading names the two lineups after the clubs of `state`.
  explicit FrmTVR14(const GameState& state, QWidget* parent = nullptr);

  void Fill(const ComputerManagerContents& contents);

  QLabel* Label1;  // "<visitors> Lineup"
  QLabel* Label2;  // "<home> Lineup"
  std::array<QLabel*, 9> SVIS{};
  std::array<QLabel*, 9> SHOM{};
  std::array<QLabel*, 9> CMPV{};
  std::array<QLabel*, 9> CMPH{};
  QLabel* SPVIS;
  QLabel* SPHOM;
  QLabel* VPTHROWS;
  QLabel* HPTHROWS;
  QLabel* CMFV;
  QLabel* CMFH;
  QLabel* COMMESG;

 signals:
  // The window has no key action of its own; Enter is passed on to the wait
  // that runs while it is shown.
  void EnterPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override {}
};

}  // namespace tvr
