#pragma once
// The flip cards on the main window: the hitting card (flipc(2)) with its
// 32 cells, the pitcher's-die reading and the "Singles Base Advance" block,
// and the fielding card (flipc(0)) with its range, ballpark number, steal,
// error and outfield-check lines. Controls keep the card's names.

#include <QColor>
#include <array>
#include <string_view>

#include "game/cards/flip_cards.h"

class QFrame;
class QLabel;

namespace tvr {

struct FlipCardPanel {
  // Builds the labels inside the two card frames (255 x 203 pixels).
  void Build(QFrame* hittingCard, QFrame* fieldingCard);

  // Fills the hitting card: the cells, the pitcher's-die labels as the
  // "Pitcher Die off Flipcard" option reads them, the singles-advance rows;
  // the colours are reset first.
  void FillHitting(const HittingFlipCard& card, bool pitcherDieOffFlipCardOn);
  // Fills the fielding card from the row as read; the steal line only when
  // an automatic steal option is on.
  void FillFielding(const FieldingFlipCardRow& row, bool autoStealShown);
  // The background of a hitting-card label ("P1".."P4" 1..8, "PDie" 0/9/10,
  // "SBA_R1", "SBA_SP_R1", "SBA_SP_R2" 0..2); nothing for another name.
  void SetLabelBackground(std::string_view control, int index, const QColor& colour);
  QLabel* Label(std::string_view control, int index) const;

  // Hitting card. P[c][0] is column c's header "c"; P[c][1..8] the cells.
  std::array<std::array<QLabel*, 9>, 5> P{};
  std::array<QLabel*, 11> PDie{};  // 0 number or face, 1..8 row captions, 9 "or", 10 face
  std::array<QLabel*, 3> SBA_R1{};
  std::array<QLabel*, 3> SBA_SP_R1{};
  std::array<QLabel*, 3> SBA_SP_R2{};
  // Fielding card.
  QLabel* lblFielderRating = nullptr;
  QLabel* lblBP = nullptr;
  std::array<QLabel*, 2> lbl_AutoSteal{};
  std::array<QLabel*, 1> lblError{};
  std::array<QLabel*, 2> lb_ofchk{};
};

}  // namespace tvr
