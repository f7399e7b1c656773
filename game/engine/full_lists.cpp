/*
 * Keeps one bit a list in the Game, set before the box opens, so a repeated report returns
 * silently.
 */
#include "game/engine/full_lists.h"

namespace tvr {

void ReportFullList(Game& g, FixedList list, std::string_view message) {
  const unsigned bit = 1u << static_cast<unsigned>(list);
  if ((g.FullListsReported & bit) != 0) return;
  g.FullListsReported |= bit;
  g.screen.ShowMessageBox(message, "TVR", GameScreen::MessageIcon::Exclamation);
}

}  // namespace tvr
