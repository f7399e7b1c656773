#pragma once
// The wording stream scripted draw by draw, for the tests of what a draw
// chooses to tell. Each scripted draw names the range it must come from
// (0..99 unless it says otherwise), so that a draw from another range fails
// as loudly as a wrong line; draws past the script come from a seeded
// stream. A told game shares a fixture's state, data and database and draws
// its wording from the script.

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/process/random_source.h"
#include "game/engine/game.h"

namespace tvr::testing_support {

// A draw of 0 .. of-1 that gives `value`.
struct WordingDraw {
  int value;
  int of = 100;
};

class ScriptedWording : public RandomSource {
 public:
  double Uniform() override { return seeded_.Uniform(); }
  int Below(int n) override {
    if (script.empty()) return seeded_.Below(n);
    const WordingDraw draw = script.front();
    script.pop_front();
    if (n != draw.of)
      throw std::logic_error("a wording draw of 0.." + std::to_string(n - 1) + " where one of 0.." +
                             std::to_string(draw.of - 1) + " was scripted");
    if (draw.value < 0 || draw.value >= n) throw std::logic_error("scripted wording draw out of its range");
    return draw.value;
  }
  template <class Draws>
  void Script(const Draws& draws) {
    script.assign(std::begin(draws), std::end(draws));
  }
  void Script(std::initializer_list<WordingDraw> draws) { script.assign(draws.begin(), draws.end()); }

  std::deque<WordingDraw> script;

 private:
  SeededRandom seeded_{11};
};

// `told` takes the state, the folders and the database of `from`.
inline void ShareGame(Game& told, const Game& from) {
  told.state = from.state;
  told.dataRoot = from.dataRoot;
  told.seasonFolder = from.seasonFolder;
  told.database = from.database;
}

// The announcer's lines of a screen's log (its "line ..." entries), in order.
inline std::vector<std::string> AnnouncerLines(const std::vector<std::string>& log) {
  std::vector<std::string> lines;
  for (const std::string& entry : log)
    if (entry.starts_with("line ")) lines.push_back(entry.substr(5));
  return lines;
}

// The lines of `lines` that are among `choices`, in order.
inline std::vector<std::string> LinesAmong(const std::vector<std::string>& lines,
                                           const std::vector<std::string>& choices) {
  std::vector<std::string> among;
  for (const std::string& line : lines)
    for (const std::string& choice : choices)
      if (line == choice) {
        among.push_back(line);
        break;
      }
  return among;
}

}  // namespace tvr::testing_support
