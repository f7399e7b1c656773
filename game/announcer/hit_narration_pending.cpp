// The triple and home-run calls' bookkeeping, ahead of their wording: each
// call writes the score-sheet code, in every mode, and nothing else yet.
//
// TODO: the lines of the triples and home runs (phrase rolls from the
// wording stream, the park lines of the home clubs, the triple and home-run
// count remarks, the crowd sounds, the field calls through the home-run
// phrases, the locator chart's highlight and the depth description) replace
// these; their bookkeeping stays as it is here.

#include <string>

#include "game/announcer/hit_narration.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/score_sheet.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

constexpr int16_t kHomerunLocatorChart = 50;

void RecordHitCode(Game& g, const char* kind, int16_t field) {
  RecordScoreSheetCode(g, std::string(kind) + " " + std::to_string(field), 0);
}

}  // namespace

// ---- Triples

void NarrateTripleToCenter(Game& g, int16_t) { RecordHitCode(g, "TPL", 8); }
void NarrateTripleToLeft(Game& g) { RecordHitCode(g, "TPL", 7); }
void NarrateTripleToRight(Game& g) { RecordHitCode(g, "TPL", 9); }

// ---- Home runs

int16_t HomeRunCallField(int16_t fielderPosition, bool locatorChartsOn, int16_t blackDie) {
  if (fielderPosition < 7 || fielderPosition > 9) return 0;
  if (!locatorChartsOn) return fielderPosition;
  // Locator chart: the black die places the drive within the field (1-2 to
  // the left of it, 5-6 to the right); left-center and everything left of it
  // is scored to the left fielder, right-center and to its right to the
  // right fielder.
  if (blackDie < 1 || blackDie > 6) return 0;
  const int band = (blackDie - 1) / 2;  // 0 left part, 1 middle, 2 right part
  static constexpr int16_t kField[3][3] = {{7, 7, 7}, {7, 8, 9}, {9, 9, 9}};
  return kField[fielderPosition - 7][band];
}

// TODO: the bat and crowd sounds, the field call's lines, the locator
// chart's highlight and the depth description, the home-run number, the
// back-to-back and multi-homer remarks and the score line.
void NarrateHomeRun(Game& g) {
  GameState& s = g.state;
  if (s.HomerunLocatorChartsOn) {
    ShowChart(g, kHomerunLocatorChart);
    RollBlackDie(g);
  }
  const int16_t field = HomeRunCallField(s.FielderPosition[0], s.HomerunLocatorChartsOn, s.BlackDieValue);
  if (field != 0) RecordHitCode(g, "HR", field);
}

}  // namespace tvr
