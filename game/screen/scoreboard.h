#pragma once
// What the scoreboard of the main window shows: the team boxes, runs, hits
// and errors, outs, the three base boxes and the line score of the current
// ten-inning page. No Qt here: the main window shows the texts.

#include <array>
#include <string>
#include <string_view>

#include "game/engine/game.h"

namespace tvr {

// The inning boxes VI(0..9) and HI(0..9) of one window. They keep their
// texts from one update to the next, as the window's boxes do.
struct LineScoreBoxes {
  std::array<std::string, 10> Visitor;
  std::array<std::string, 10> Home;
};

// The three page steps of a scoreboard update: blank the page as it begins
// (the first two half-innings of the 11th and 21st), post the half-inning
// being played (`UpdateScoreboardLineScore`, which stores its runs with
// UpdateLineScore first), and fill the completed innings of the page.
void UpdateLineScorePage(Game& g, LineScoreBoxes& boxes);

struct ScoreboardTexts {
  std::string VISITORT, HOMET;
  std::string RV, RH, HV, HH, EV, EH;
  std::string TOUTS;
  // BASE1 .. BASE3 at 1..3; element 0 unused.
  std::array<std::string, 4> BASE;
};

// The boxes of ShowScoreboard apart from the line score.
ScoreboardTexts ScoreboardFor(Game& g);

// A team box: an all-star club by its name, any other by its city; a club
// the database cannot place shows its name.
std::string ScoreboardTeamName(Game& g, std::string_view teamName);

// `ShowBaseRunners` for one base 1..3: the runner's name without its prefix
// cut to 9 characters, his steal ratings SBR(SBF) and his speed letter from
// his card for the fielding pitcher's hand; empty for an empty base. A card
// that cannot be read leaves the ratings out.
std::string BaseRunnerText(Game& g, int base);

}  // namespace tvr
