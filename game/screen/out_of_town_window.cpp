/*
 * Builds a modeless board of score labels and keeps a single copy of it open at a time. The
 * constructor asks ShowOutOfTownScores for the results once and lays out five labels per slot from
 * the twip table; nothing here refreshes them, so newer scores appear only in a window opened
 * afresh. ShowOutOfTownScoreboard remembers the open window between calls and either raises it or
 * builds a new one.
 */
#include "game/screen/out_of_town_window.h"

#include <QLabel>
#include <QPointer>

#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr {

namespace {

// Left, top (twips) of Inning, Visitor, Label1, VScore and HScore by slot.
constexpr std::array<std::array<std::array<int, 2>, 5>, kOutOfTownSlots> kPlaces = {{
    {{{720, 60}, {255, 405}, {255, 615}, {720, 360}, {720, 600}}},
    {{{1695, 60}, {1215, 405}, {1215, 615}, {1680, 360}, {1680, 600}}},
    {{{2625, 60}, {2190, 405}, {2190, 615}, {2655, 360}, {2655, 600}}},
    {{{3615, 60}, {3150, 405}, {3150, 615}, {3615, 360}, {3615, 600}}},
    {{{4620, 60}, {4140, 405}, {4140, 615}, {4605, 360}, {4605, 600}}},
    {{{5565, 60}, {5100, 405}, {5100, 615}, {5565, 360}, {5565, 600}}},
    {{{6525, 60}, {6060, 405}, {6060, 615}, {6525, 360}, {6525, 600}}},
    {{{7515, 60}, {7050, 405}, {7050, 615}, {7515, 360}, {7515, 600}}},
    {{{690, 1020}, {240, 1365}, {240, 1575}, {705, 1335}, {705, 1560}}},
    {{{1665, 1020}, {1200, 1365}, {1185, 1575}, {1665, 1335}, {1665, 1560}}},
    {{{2655, 1020}, {2190, 1365}, {2190, 1575}, {2655, 1335}, {2655, 1560}}},
    {{{3615, 1020}, {3150, 1365}, {3150, 1560}, {3615, 1335}, {3615, 1560}}},
    {{{4590, 1020}, {4125, 1365}, {4125, 1575}, {4590, 1335}, {4590, 1560}}},
    {{{5550, 1020}, {5085, 1365}, {5085, 1575}, {5550, 1335}, {5550, 1560}}},
    {{{6510, 1020}, {6045, 1365}, {6045, 1575}, {6510, 1335}, {6510, 1560}}},
    {{{7500, 1020}, {7035, 1365}, {7035, 1575}, {7500, 1335}, {7500, 1560}}},
}};

}  // namespace

OutOfTown::OutOfTown(const Game& g, QWidget* parent) : QDialog(parent) {
  setObjectName(kId);
  setWindowTitle("Out Of Town Scoreboard");
  SetWindowFrame(*this, kCloseBoxOnly);
  setModal(false);
  setFixedSize(TwipsSize(8070, 2130));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(66, 107, 74));
  setPalette(palette);
  setAutoFillBackground(true);
  const QFont font = MakeFont("Arial", 8.25, true);
  const QColor yellow = BgrColor(kYellow), white = BgrColor(kWhite);
  const OutOfTownBoard board = ShowOutOfTownScores(g);
  for (size_t k = 0; k < kOutOfTownSlots; ++k) {
    const auto& at = kPlaces[k];
    const OutOfTownSlot& slot = board.Slots[k];
    // `place` indexes the pairs in kPlaces[k]: 0 inning, 1 visitor, 2 home club, 3 and 4 the two
    // scores. For slot 0, place 3 gives left 720 and top 360 twips.
    auto label = [&](int place, int width, const std::string& text, const QColor& colour, bool centred) {
      QLabel* l = MakeLabel(
          this, TwipsRect(at[static_cast<size_t>(place)][0], at[static_cast<size_t>(place)][1], width, 255), Text(text),
          colour, Qt::transparent, font, centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
      return l;
    };
    Inning[k] = label(0, 315, slot.Inning, yellow, true);
    Visitor[k] = label(1, 390, slot.Visitor, white, false);
    Label1[k] = label(2, 390, slot.Home, white, false);
    VScore[k] = label(3, 315, slot.VisitorScore, white, true);
    HScore[k] = label(4, 315, slot.HomeScore, white, true);
    for (QLabel* box : {VScore[k], HScore[k]}) {
      box->setFrameStyle(QFrame::Box | QFrame::Plain);
      // setStyleSheet replaces the whole sheet, so the border is appended to whatever the label
      // already carries.
      box->setStyleSheet(box->styleSheet() + " border: 1px solid white;");
    }
  }
  QString problems;
  // The line feed goes only between entries: two problems "a" and "b" give "a\nb", and no problems
  // give an empty tip, which Qt does not show.
  for (const std::string& p : board.Problems) problems += (problems.isEmpty() ? "" : "\n") + Text(p);
  setToolTip(problems);
}

void ShowOutOfTownScoreboard(const Game& g, QWidget* mainWindow) {
  // QPointer turns null when the window is destroyed, so the next call builds a new one instead of
  // touching a dead object.
  static QPointer<OutOfTown> open;
  if (open) {
    open->raise();
    open->activateWindow();
    return;
  }
  open = new OutOfTown(g, mainWindow);
  // Closing has to delete the window, not just hide it: a hidden one would keep `open` set, and
  // later calls would raise it without showing it.
  open->setAttribute(Qt::WA_DeleteOnClose);
  if (mainWindow != nullptr) open->move(mainWindow->pos());
  open->show();
}

}  // namespace tvr
