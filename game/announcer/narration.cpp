/*
 * Prepares the names, rolls and text that announcer lines are built from. A caller loads the
 * batter or a fielder into the shared GameState first, because the shown-name functions read only
 * what was stored there; Compose then fills a template and Announce hands the line to the screen.
 */
#include "game/announcer/narration.h"

#include "common/storage/file_io.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

void LoadBatterName(Game& g) {
  GameState& s = g.state;
  s.CurrentBatterName = BatterAtPlate(g);
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.CurrentBatterName).size());
}

std::string ShownName(const Game& g, std::string_view lineupName) {
  const std::string trimmed = TrimBlanks(lineupName);
  const int keep = g.state.CurrentBatterNameLength - 2;
  if (keep <= 0) return {};
  // With a working length of 11, 9 characters are kept, so a 7-character name comes back whole,
  // its first two characters included.
  if (static_cast<size_t>(keep) >= trimmed.size()) return trimmed;
  return trimmed.substr(trimmed.size() - keep);
}

std::string ShownBatterName(const Game& g) { return ShownName(g, g.state.CurrentBatterName); }

int16_t PhraseRoll(Game& g, int width) {
  g.state.PhraseRollValue = static_cast<int16_t>(g.wording.Below(width));
  return g.state.PhraseRollValue;
}

void LoadFielder(Game& g, int16_t position) {
  g.state.FielderPosition[0] = position;
  LoadFielderName(g);
}

std::string FielderShownName(const Game& g) { return TrimBlanks(g.state.FielderName); }

std::string Compose(std::string_view line, std::initializer_list<std::pair<std::string_view, std::string_view>> fills) {
  std::string out;
  while (!line.empty()) {
    const size_t open = line.find('{');
    out.append(line.substr(0, open));
    if (open == std::string_view::npos) break;
    const size_t close = line.find('}', open);
    const std::string_view token = line.substr(open, close - open + 1);
    // A token that no fill names vanishes from the line. Inserted text is not scanned for further
    // tokens.
    for (const auto& [name, text] : fills)
      if (name == token) out.append(text);
    line = close == std::string_view::npos ? std::string_view() : line.substr(close + 1);
  }
  return out;
}

void Announce(Game& g, const std::string& line) { g.screen.WriteAnnouncerLine(line); }

}  // namespace tvr
