#pragma once
// frmTVR59, the "Ball Bark Card" window: the home park's card with its
// picture, home-run ratings, park results, peculiarities and field
// dimensions. A range check shows it with the consulted cell marked yellow;
// the Help menu shows it until the user closes it.

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/cards/ballpark_card.h"

class QLabel;

namespace tvr {

class FrmTVR59 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR59";
  static constexpr const char* kTitle = "Ball Bark Card";

  explicit FrmTVR59(QWidget* parent = nullptr);

  // Fills the window; the cell of `column` (1 Singles, 2 Doubles, 3
  // Triples) for the BP value -4..4 turns yellow. Returns the picture files
  // that could not be loaded (their frames stay empty).
  std::vector<std::filesystem::path> Fill(const BallParkCardView& card, int column, int bpValue,
                                          const std::filesystem::path& dataRoot);

  QLabel* lblCaption1 = nullptr;
  QLabel* img_ballparks = nullptr;
  QLabel* imgBPDiagram = nullptr;
  QLabel* lblHrLefties = nullptr;
  QLabel* lblHrRighties = nullptr;
  std::array<QLabel*, 9> Result1{};
  std::array<QLabel*, 9> Result2{};
  std::array<QLabel*, 9> Result3{};
  std::array<QLabel*, 3> lblPecularity{};
  std::array<QLabel*, 5> lb_dis{};
  std::array<QLabel*, 5> lb_wt{};

  // The Enter key, for the wait that closes the window.
  std::function<void()> OnEnter;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tvr
