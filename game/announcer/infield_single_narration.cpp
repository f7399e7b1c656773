#include <array>
#include <string>

#include "common/process/phrase_library.h"
#include "game/announcer/hit_narration.h"
#include "game/announcer/narration.h"
#include "game/engine/dice.h"
#include "game/engine/phrase_objects.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

constexpr int16_t kInfieldSinglesChart = 42;
// The marked cell of chart 42.
constexpr int kCellWidth = 44;
constexpr int kCellHeight = 19;

// A play of chart 42: its lines are its letter with "a", "b" (and "c"),
// and the fielder's name fills one of them.
struct InfieldPlay {
  char letter;
  int16_t lines;
  int16_t fielderLine;  // 0 "a", 1 "b", 2 "c"
};
constexpr std::array<InfieldPlay, 17> kPlays = {{
    /* A slow roller he doesn't pick up */ {'A', 2, 0},
    /* B slow roller, no play */ {'B', 2, 0},
    /* C slow roller, a double-clutch */ {'C', 3, 0},
    /* D slow roller, a late throw */ {'D', 2, 0},
    /* E high chopper, a late throw */ {'E', 2, 0},
    /* F high chopper, no play */ {'F', 2, 0},
    /* G down the line, knocked down */ {'G', 3, 1},
    /* H in the hole, off line */ {'H', 3, 2},
    /* I in the hole, late */ {'I', 3, 2},
    /* J in the hole, no throw */ {'J', 3, 2},
    /* K chopper over the mound */ {'K', 2, 1},
    /* L up the middle, knocked down */ {'L', 2, 1},
    /* M right side, deflected */ {'M', 3, 2},
    /* N up the middle, no throw */ {'N', 2, 1},
    /* O up the middle, off line */ {'O', 2, 1},
    /* P up the middle, too late */ {'P', 2, 1},
    /* Q chopper over the mound, no play */ {'Q', 2, 1},
}};

// The play of each fielder by the new decision die, and the chart cell.
struct InfieldBand {
  int16_t fielder;
  int16_t lastDie;
  char play;
  int cellX;
  int cellY;
};
constexpr std::array<InfieldBand, 25> kBands = {{
    /* first baseman */
    {3, 0, 'G', 288, 182},
    {3, 1, 'M', 288, 201},
    {3, 3, 'D', 288, 220},
    {3, 8, 'B', 288, 239},
    {3, 9, 'A', 288, 258},
    /* second baseman */
    {4, 1, 'M', 288, 49},
    {4, 2, 'N', 288, 68},
    {4, 4, 'O', 288, 87},
    {4, 6, 'P', 288, 106},
    {4, 7, 'L', 288, 125},
    {4, 8, 'K', 288, 144},
    {4, 9, 'Q', 288, 163},
    /* third baseman */
    {5, 0, 'A', 112, 49},
    {5, 1, 'B', 112, 68},
    {5, 2, 'C', 112, 87},
    {5, 5, 'D', 112, 106},
    {5, 7, 'E', 112, 125},
    {5, 8, 'F', 112, 144},
    {5, 9, 'G', 112, 163},
    /* shortstop */
    {6, 0, 'H', 112, 182},
    {6, 3, 'I', 112, 201},
    {6, 4, 'J', 112, 220},
    {6, 5, 'E', 112, 239},
    {6, 7, 'K', 112, 258},
    {6, 9, 'L', 112, 277},
}};

const InfieldBand* BandOf(int16_t fielder, int16_t die) {
  for (const InfieldBand& b : kBands)
    if (b.fielder == fielder && die <= b.lastDie && die >= 0) return &b;
  return nullptr;
}

const InfieldPlay* PlayOf(char letter) {
  for (const InfieldPlay& p : kPlays)
    if (p.letter == letter) return &p;
  return nullptr;
}

// A new red die for the telling: the batting side's own roll when it rolls
// by hand, else a roll of the wording stream; it picks only the words, so
// the game's dice are not touched.
void RollTellingDie(Game& g) {
  if (BattingSideRollsByHand(g)) {
    if (const auto roll = g.screen.EnterDiceManually(ManualDiceLists::RedOnly)) {
      g.state.DecisionDieValue = roll->Red;
      return;
    }
  }
  ClearDicePictures(g);
  PlayDiceRollSound(g);
  g.screen.ProcessEvents();
  g.state.DecisionDieValue = static_cast<int16_t>(g.wording.Below(10));
  ShowDecisionDie(g);
  g.screen.WaitDiceTimer(kDiceTick);
  g.screen.ProcessEvents();
  WaitForEnter(g);
}

}  // namespace

void NarrateInfieldSingle(Game& g) {
  GameState& s = g.state;
  std::unique_ptr<ClsNRT7> phrases = CreatePhraseObject<ClsNRT7>(g);
  LoadFielder(g, s.FielderPosition[0]);
  RollTellingDie(g);
  ShowChart(g, kInfieldSinglesChart);
  const InfieldBand* band = BandOf(s.FielderPosition[0], s.DecisionDieValue);
  if (band != nullptr && !IsQuickPlay(g))
    g.screen.InvertChartRectangle(band->cellX, band->cellY, kCellWidth, kCellHeight);
  WaitForEnterAndCloseChart(g);
  if (band == nullptr || phrases == nullptr) return;
  const InfieldPlay* play = PlayOf(band->play);
  if (play == nullptr) return;
  for (int16_t line = 0; line < play->lines; ++line) {
    const std::string code{play->letter, static_cast<char>('a' + line)};
    std::string text;
    WritePhraseLine(g, phrases->InfieldSingle(code, line == play->fielderLine ? s.FielderName : "", text), text);
  }
}

}  // namespace tvr
