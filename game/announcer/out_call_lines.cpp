/*
 * Picks a band by phrase roll and writes its lines, with names read from the game state as each
 * line is built. The roll is drawn even in quick play, where no line is written and no fielder is
 * loaded.
 */
#include "game/announcer/out_call_lines.h"

#include "game/announcer/narration.h"
#include "game/engine/runners.h"

namespace tvr::out_calls {

const CallBand& BandOf(CallBands bands, int16_t roll) {
  // Bands must rise by `last`: with 30, 60 and 99, a roll of 31 takes the second.
  for (const CallBand& band : bands)
    if (roll <= band.last) return band;
  // A roll above every band gets the last one, so the table must not be empty.
  return bands.back();
}

std::string Fill(Game& g, const char* text) {
  GameState& s = g.state;
  return Compose(text, {{"{B}", ShownBatterName(g)},
                        {"{F}", FielderShownName(g)},
                        {"{1}", Surname(s.RunnerNameFirst)},
                        {"{2}", Surname(s.RunnerNameSecond)},
                        {"{3}", Surname(s.RunnerNameThird)}});
}

void SayLines(Game& g, const CallLines& lines) {
  if (IsQuickPlay(g)) return;
  for (const CallLine& line : lines) {
    if (line.text == nullptr) continue;
    if (line.load != 0) LoadFielder(g, line.load);
    Announce(g, Fill(g, line.text));
  }
}

const CallBand& SayBandOfRoll(Game& g, CallBands bands) {
  const CallBand& band = BandOf(bands, PhraseRoll(g));
  SayLines(g, band.lines);
  return band;
}

}  // namespace tvr::out_calls
