#pragma once
// OutOfTown, the Out Of Town Scoreboard: sixteen game slots in two rows,
// filled once when the window opens. It is not modal: play goes on while it
// is open, and showing it again only brings it forward.

#include <QDialog>
#include <array>

#include "game/boxscore/out_of_town.h"
#include "game/engine/game.h"

class QLabel;

namespace tvr {

class OutOfTown : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "OutOfTown";

  explicit OutOfTown(const Game& g, QWidget* parent = nullptr);

  std::array<QLabel*, kOutOfTownSlots> Inning{};
  std::array<QLabel*, kOutOfTownSlots> Visitor{};
  std::array<QLabel*, kOutOfTownSlots> Label1{};  // the home club
  std::array<QLabel*, kOutOfTownSlots> VScore{};
  std::array<QLabel*, kOutOfTownSlots> HScore{};
};

// Shows the scoreboard at the main window's corner, or brings the open one
// forward.
void ShowOutOfTownScoreboard(const Game& g, QWidget* mainWindow);

}  // namespace tvr
