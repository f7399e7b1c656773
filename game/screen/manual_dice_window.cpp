#include "game/screen/manual_dice_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr {

namespace {

// The main window's hidden marker frame FraTopMarker, which the window opens
// beside.
constexpr int kMarkerLeftTwips = 10080;
constexpr int kMarkerTopTwips = 7920;

struct DieList {
  const char* label;
  QStringList faces;
  int left;
  int top;
};

QComboBox* MakeList(QWidget* frame, const DieList& list) {
  PaintColours(MakeLabel(frame, QRect(list.left, list.top, 76, 16), list.label), kWhite, kDarkGreen);
  return MakeComboBox(frame, list.faces, QRect(list.left, list.top + 18, 70, 22));
}

}  // namespace

FrmTVR20::FrmTVR20(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmTVR20");
  setWindowTitle(kTitle);
  SetWindowFrame(*this, kNoControlBox);
  setModal(true);
  // As wide as its caption needs, so that no title bar cuts it.
  setFixedSize(std::max(Twips(2715), CaptionWidth(*this, kTitle)), Twips(2970));
  PaintBackground(this, kDarkGreen);

  QGroupBox* frame = MakeGroupBox(this, "", QRect(6, 2, width() - 12, height() - 8));
  PaintBackground(frame, kDarkGreen);
  cbWhiteDie = MakeList(frame, {"White Die", {"1", "2", "3", "4", "5", "6"}, 8, 12});
  cbBlackDie = MakeList(frame, {"Black Die", {"1", "2", "3", "4", "5", "6"}, 90, 12});
  cbRedDie = MakeList(frame, {"Red Die", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 8, 64});
  cbBlueDie = MakeList(frame, {"Pitcher Die", {"-3", "-2", "-1", "0", "1", "2D", "3E", "A", "B", "R"}, 90, 64});
  rollDice = MakeButton(frame, "Accept Roll", QRect(20, 128, frame->width() - 40, 30));
  connect(rollDice, &QPushButton::clicked, this, &FrmTVR20::AcceptRoll);
}

void FrmTVR20::SetLists(ManualDiceLists lists) {
  decisionDie_ = lists == ManualDiceLists::RedOnly;
  blackDie_ = lists == ManualDiceLists::BlackOnly;
  pitcherDie_ = lists == ManualDiceLists::PitcherOnly;
}

ManualDiceLists FrmTVR20::Mode() const {
  if (decisionDie_) return ManualDiceLists::RedOnly;
  if (blackDie_) return ManualDiceLists::BlackOnly;
  if (pitcherDie_) return ManualDiceLists::PitcherOnly;
  return ManualDiceLists::WhiteBlackRed;
}

void FrmTVR20::Load() {
  loaded_ = true;
  for (QComboBox* list : {cbWhiteDie, cbBlackDie, cbRedDie, cbBlueDie}) list->setCurrentIndex(0);
  const ManualDiceLists mode = Mode();
  const bool full = mode == ManualDiceLists::WhiteBlackRed;
  cbWhiteDie->setEnabled(full);
  cbBlackDie->setEnabled(full || mode == ManualDiceLists::BlackOnly);
  cbRedDie->setEnabled(full || mode == ManualDiceLists::RedOnly);
  cbBlueDie->setEnabled(mode == ManualDiceLists::PitcherOnly);
}

void FrmTVR20::showEvent(QShowEvent* event) {
  if (!loaded_) Load();
  QDialog::showEvent(event);
  switch (Mode()) {
    case ManualDiceLists::RedOnly:
      cbRedDie->setFocus();
      break;
    case ManualDiceLists::BlackOnly:
      cbBlackDie->setFocus();
      break;
    case ManualDiceLists::PitcherOnly:
      cbBlueDie->setFocus();
      break;
    case ManualDiceLists::WhiteBlackRed:
      cbWhiteDie->setFocus();
      break;
  }
}

void FrmTVR20::AcceptRoll() {
  if (!loaded_) Load();
  ManualDiceRoll roll;
  const ManualDiceLists mode = Mode();
  if (mode == ManualDiceLists::WhiteBlackRed) roll.White = static_cast<int16_t>(cbWhiteDie->currentText().toInt());
  if (mode == ManualDiceLists::WhiteBlackRed || mode == ManualDiceLists::BlackOnly)
    roll.Black = static_cast<int16_t>(cbBlackDie->currentText().toInt());
  if (mode == ManualDiceLists::WhiteBlackRed || mode == ManualDiceLists::RedOnly)
    roll.Red = static_cast<int16_t>(cbRedDie->currentText().toInt());
  if (mode == ManualDiceLists::PitcherOnly) roll.PitcherFace = Cp1252(cbBlueDie->currentText());
  roll_ = roll;
  accept();
}

void FrmTVR20::keyPressEvent(QKeyEvent* event) {
  // Escape does not dismiss the roll, and Enter accepts it only on the
  // focused button (which takes it itself), not from a list.
  const int key = event->key();
  if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FrmTVR20::closeEvent(QCloseEvent* event) {
  if (roll_)
    QDialog::closeEvent(event);
  else
    event->ignore();
}

std::optional<ManualDiceRoll> FrmTVR20::Roll(ManualDiceLists lists) {
  SetLists(lists);
  // At the marker's height, beside the flip-card panel that begins at the
  // marker's left edge: the window ends there, so that the flip card of the
  // play stays in sight. It has no frame of the window manager's (it draws
  // its own caption, having no control box).
  const QPoint marker = TwipsPoint(kMarkerLeftTwips, kMarkerTopTwips);
  const QWidget* main = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  const QPoint at = main != nullptr ? main->mapToGlobal(marker) : marker;
  move(at.x() - width(), at.y());
  exec();
  return roll_;
}

}  // namespace tvr
