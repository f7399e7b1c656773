#pragma once
// The closing lines of the out line as tables. A phrasing is a list of
// half-innings, each with its rows; the first row that fits the game state,
// taking the half-innings in order, gives the line. A row's text holds fills
// in braces ({bat}, {half}, {batCity} ...) that are filled when the line is
// spoken, so that a club's city is looked up only for a line that names it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/engine/game.h"

namespace tvr::out_line {

// The runs of the half-inning (or, where a row says so, a side's total).
enum class RunCount : uint8_t {
  Any,
  None,     // 0
  One,      // exactly 1
  Some,     // 1 or more
  Several,  // 2 or more
};

// The score, as the side at bat sees it.
enum class Score : uint8_t {
  Any,
  Ahead,
  AheadOrLevel,
  Level,
  Behind,
  BehindOrLevel,
};

// Sets of base states: bit n stands for BaseState n.
using Bases = uint8_t;
inline constexpr Bases kAnyBases = 0xFF;
inline constexpr Bases kBasesEmpty = 1 << 0;
inline constexpr Bases kOneLeft = (1 << 1) | (1 << 2) | (1 << 3);  // first, second or third
inline constexpr Bases kTwoLeft =
    (1 << 4) | (1 << 5) | (1 << 6);  // first and third, first and second, second and third
inline constexpr Bases kLoaded = 1 << 7;
inline constexpr Bases kRunnersLeft = kOneLeft | kTwoLeft | kLoaded;

// One row: the situation it covers and its line.
struct Row {
  RunCount runs = RunCount::Any;
  Score score = Score::Any;
  Bases bases = kAnyBases;
  RunCount fieldingTotal = RunCount::Any;  // the fielding side's total runs
  const char* text = "";
};

// How a half-inning is recognised by InningValue.
enum class Test : uint8_t {
  Any,      // every value
  Below,    // InningValue < from
  Exactly,  // InningValue == from
  Within,   // a whole or half value from `from` to `to`
  AtLeast,  // InningValue >= from
  Above,    // InningValue > from
};

// Which side must be at bat.
enum class Half : uint8_t {
  Any,     // not looked at
  Top,     // VisitorBatting = 1 (and a whole value, where the test names values)
  Bottom,  // HomeBatting = 1 (and a half value, where the test names values)
  Own,     // the half that the value names: whole values top, half values bottom
  Either,  // one of the two flags is 1
};

struct HalfInning {
  Test test;
  float from;
  float to = 0;
  Half half = Half::Any;
};

struct Closing {
  HalfInning when;
  std::span<const Row> rows;
};

// The runs the side at bat scored in the half-inning in play.
int16_t HalfInningRuns(const GameState& s);

// The first row that fits, or nullptr.
const Row* FindRow(const GameState& s, std::span<const Closing> closings);

// A fill that the phrasing brings: {key} becomes text.
struct Fill {
  std::string_view key;
  std::string text;
};

// Fills a row's text. Beside the phrasing's own fills it knows:
//   {bat} {field} {visitors} {home}            club names, blanks trimmed
//   {batCity} {fieldCity} {visitorsCity} {homeCity}
//   {batRuns} {fieldRuns} {visitorsRuns} {homeRuns} {high} {low}
//   {half}                                     runs of the half-inning
//   {lead}  the score clause, the side ahead first, the side at bat on a tie:
//           name " - " runs " And " name " - " runs
std::string Compose(Game& g, std::string_view text, std::span<const Fill> fills = {});

// Finds the row and speaks it; false when no row fits (nothing is said).
bool SpeakClosingLine(Game& g, std::span<const Closing> closings, std::span<const Fill> fills = {});

// The batter who made the out as the lines name him: the lineup name with
// its blanks and its two-character prefix taken off.
std::string ShownBatterName(const GameState& s);

}  // namespace tvr::out_line
