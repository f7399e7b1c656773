/*
 * Builds a modal dialog that pairs each base with a label and a change button above a grid of
 * bench players. The constructor makes the widgets and then fills them from the game state; a
 * change button passes the grid's current player to ChangeRunnerByHand, and only a change that was
 * made updates the label and refills the grid. Refusals and list failures go to the game screen's
 * message box and leave the dialog open. The window holds a reference to the Game, which must
 * outlive it.
 */
#include "game/screen/runner_substitution_window.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <exception>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "game/lineups/bench_listing.h"
#include "game/lineups/manual_substitutions.h"

namespace tvr {
namespace {

constexpr int kRunnerGridRows = 39;  // below the heading row

QString Text(const std::string& s) { return QString::fromStdString(s); }

// The name as the labels show it on opening: without its two-character
// prefix.
QString ShownRunner(const std::string& name) {
  // A name of two characters or fewer gives an empty text, since substr(2) would throw on a single
  // character. "05Carter" becomes "Carter".
  const std::string trimmed = TrimBlanks(name);
  return Text(trimmed.size() > 2 ? trimmed.substr(2) : std::string());
}

}  // namespace

FrmTVR18::FrmTVR18(Game& g, QWidget* parent) : QDialog(parent), g_(g) {
  setObjectName(kId);
  setWindowTitle(kTitle);
  SetWindowFrame(*this, kCloseBoxOnly);
  setModal(true);
  setFixedSize(640, 420);
  PaintBackground(this, kDarkGreen);
  const QColor white(Qt::white), green(0, 128, 0);
  static constexpr const char* kBases[] = {"Runner on 1st", "Runner on 2nd", "Runner on 3rd"};
  static constexpr const char* kButtons[] = {"Change Runner on 1st", "Change Runner on 2nd", "Change Runner on 3rd"};
  std::array<QLabel*, 3> labels{};
  for (int k = 0; k < 3; ++k) {
    MakeLabel(this, QRect(20, 20 + k * 60, 180, 20), kBases[k], white, green, font());
    labels[k] = MakeLabel(this, QRect(20, 42 + k * 60, 180, 24), "", QColor(Qt::black), QColor(Qt::white), font());
    labels[k]->setIndent(kBoxedTextIndent);
    cmdRunners[k] = MakeButton(this, kButtons[k], QRect(210, 40 + k * 60, 190, 28));
    // k is captured by value because the loop variable is gone by the time a click arrives. It
    // runs from 0 for first base to 2 for third.
    connect(cmdRunners[k], &QPushButton::clicked, this, [this, k] { ChangeRunner(k); });
  }
  lblR1st = labels[0];
  lblR2nd = labels[1];
  lblR3rd = labels[2];
  flxgrdRunners = MakeListGrid(this, kRunnerGridRows, 4, QRect(20, 220, 420, 180));
  flxgrdRunners->setObjectName("flxgrdRunners");
  flxgrdRunners->setHorizontalHeaderLabels({"Runner", "BR", "SB", "SBF"});
  flxgrdRunners->setColumnWidth(0, Twips(1600));
  for (int c = 1; c < 4; ++c) flxgrdRunners->setColumnWidth(c, Twips(600));
  chbIncludePitchers = MakeCheckBox(this, "Include Pitchers", QRect(460, 220, 160, 24));
  Command2 = MakeButton(this, "Return to Game", QRect(460, 360, 160, 32));
  connect(chbIncludePitchers, &QCheckBox::clicked, this, [this] { ShowRunnerWindow(); });
  connect(Command2, &QPushButton::clicked, this, [this] {
    // Leaving by the close box skips this, so returnToGame_ stays false and the caller sees true
    // only after this button with GameStarted at 1.
    returnToGame_ = g_.state.GameStarted == 1;
    accept();
  });
  // Comes last because it writes to the labels, the grid and the check box made above.
  ShowRunnerWindow();
}

void FrmTVR18::ShowRunnerWindow() {
  const GameState& s = g_.state;
  const std::pair<QLabel*, const std::string*> bases[] = {
      {lblR1st, &s.RunnerNameFirst}, {lblR2nd, &s.RunnerNameSecond}, {lblR3rd, &s.RunnerNameThird}};
  for (const auto& [label, name] : bases) {
    // An empty base leaves its label untouched rather than clearing it.
    if (!TrimBlanks(*name).empty()) label->setText(ShownRunner(*name));
  }
  FillRunnerList();
}

void FrmTVR18::FillRunnerList() {
  // Removes the items but keeps the headings and the row count, so rows beyond a shorter new list
  // have no item.
  flxgrdRunners->clearContents();
  const GameState& s = g_.state;
  std::vector<RunnerRow> rows;
  try {
    rows = ListRunnerRows(s, g_.seasonFolder, TrimBlanks(Batting(s, sides::TeamName)), chbIncludePitchers->isChecked());
  } catch (const std::exception& e) {
    // After a failure rows is still empty, so the grid stays blank and the window remains usable.
    g_.screen.ShowMessageBox(e.what(), "TVR", GameScreen::MessageIcon::Exclamation);
  }
  // The grid has room for 39; further players are not shown.
  const int shown = std::min<int>(static_cast<int>(rows.size()), kRunnerGridRows);
  for (int r = 0; r < shown; ++r) {
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(Text(rows[r][c]));
      item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      // The grid takes ownership of the item, and the next clearContents deletes it.
      flxgrdRunners->setItem(r, c, item);
    }
  }
  // shown is also the index of the first row without an item: 0 for an empty list, 12 after twelve
  // players.
  PlaceCurrentCellBelowList(*flxgrdRunners, shown);
}

void FrmTVR18::ChangeRunner(int index) {
  const int row = flxgrdRunners->currentRow();
  // No current row, or a row that was never filled, gives a null item and so an empty player,
  // which is refused below.
  const QTableWidgetItem* item = row >= 0 ? flxgrdRunners->item(row, 0) : nullptr;
  const std::string player = item ? TrimBlanks(item->text().toStdString()) : std::string();
  // A change with nobody on the base, or no runner chosen, says why.
  static constexpr const char* kBases[] = {"1st", "2nd", "3rd"};
  const std::string* runners[] = {&g_.state.RunnerNameFirst, &g_.state.RunnerNameSecond, &g_.state.RunnerNameThird};
  std::string refused;
  // The base is checked first, so with both an empty base and no player chosen the message names
  // the base.
  if (TrimBlanks(*runners[index]).empty())
    refused = std::string("There is no runner on ") + kBases[index] + ".";
  else if (player.empty())
    refused = kSelectARunner;
  if (!refused.empty()) {
    g_.screen.ShowMessageBox(refused, "TVR", GameScreen::MessageIcon::Exclamation);
    return;
  }
  // ChangeRunnerByHand counts bases from 1, so index 0 is passed as base 1. NotMade returns
  // without a message from here.
  switch (ChangeRunnerByHand(g_, index + 1, player)) {
    case RunnerChange::NotMade:
      return;
    case RunnerChange::AlreadyInGame:
      // Refused as the hitter window refuses him, and said so.
      g_.screen.ShowMessageBox(player + " has already been in the game.", "TVR", GameScreen::MessageIcon::Exclamation);
      return;
    case RunnerChange::Changed:
      break;
  }
  QLabel* labels[] = {lblR1st, lblR2nd, lblR3rd};
  // The grid's text goes in as it is; ShownRunner would cut its first two characters.
  labels[index]->setText(Text(player));
  FillRunnerList();
}

bool ShowRunnerSubstitutionWindow(Game& g, QWidget* parent) {
  FrmTVR18 window(g, parent);
  window.exec();
  return window.ReturnToGameRequested();
}

}  // namespace tvr
