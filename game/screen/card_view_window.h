#pragma once
// The card views in their grids: a card model (card_sheets.h) put into a
// QTableWidget, and frmTVR60, the "Card Image" window that shows the card
// of a player the user picks.

#include <QDialog>
#include <string>
#include <string_view>

#include "game/engine/game.h"
#include "game/screen/card_sheets.h"

class QLabel;
class QTableWidget;

namespace tvr {

// Rebuilds the grid from the model: sizes, texts, fonts, colours, the
// merged cells of the mergeable rows and the logo pictures. The grid is not
// repainted until it is whole.
void FillCardGrid(QTableWidget& grid, const CardSheetModel& m);

enum class CardKind { Hitter, Pitcher };

class FrmTVR60 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR60";
  static constexpr const char* kTitle = "Card Image";

  explicit FrmTVR60(QWidget* parent = nullptr);
  // Draws the card into CardSheet (always shown, whatever "Hide Player
  // Cards" says). A card that cannot be read shows why in the grid.
  void Draw(const CardSheetModel& m);

  QTableWidget* CardSheet = nullptr;
  QLabel* lblProblem = nullptr;
};

// `ShowHitterCard` / `ShowPitcherCard` for the Card Image window: draws the
// player's card of `team` and shows the window modally.
void ShowCardImageWindow(Game& g, CardKind kind, std::string_view playerName, std::string_view teamName,
                         QWidget* parent);

}  // namespace tvr
