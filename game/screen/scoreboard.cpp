/*
 * Turns the game state into the scoreboard's texts. The line score builds up in the caller's boxes
 * from one update to the next, so the same boxes must be passed as the game advances, while
 * ScoreboardFor makes its texts afresh on each call. A failed city lookup or card read costs only
 * that detail: the club's own name or the bare runner's name remains.
 */
#include "game/screen/scoreboard.h"

#include <stdexcept>

#include "common/formats/card_files.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/team_city.h"
#include "game/cards/weather.h"
#include "game/engine/matchup_letters.h"
#include "game/engine/outs.h"
#include "game/engine/runners.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

namespace {

// InningValue is the number of completed innings, plus a half in the bottom: 10.0 is the top of
// the 11th, 20.5 the bottom of the 21st. Halves are exact in a float, so == is reliable.
bool IsPageStart(float inning) { return inning == 10.0f || inning == 10.5f || inning == 20.0f || inning == 20.5f; }

}  // namespace

void UpdateLineScorePage(Game& g, LineScoreBoxes& boxes) {
  const GameState& s = g.state;
  const float inning = s.InningValue;
  if (IsPageStart(inning)) {
    boxes.Visitor.fill(" ");
    boxes.Home.fill(" ");
  }

  // Must run before the reads below, as it stores the runs of the half-inning in the state that s
  // refers to.
  UpdateLineScore(g);
  if (inning < 30.0f) {
    const int n = static_cast<int>(inning) + 1;
    // In the bottom of the 24th inning is 23.5, so n is 24 and box is 3. From 30.0 on nothing is
    // posted.
    const int box = (n - 1) % 10;
    const bool bottomHalf = inning != static_cast<float>(static_cast<int>(inning));
    if (!bottomHalf) {
      // A zero is held back while the visitors still bat; the bottom half writes it.
      if (s.VisitorLineScore[n] != 0) boxes.Visitor[box] = std::to_string(s.VisitorLineScore[n]);
    } else {
      boxes.Visitor[box] = std::to_string(s.VisitorLineScore[n]);
      if (s.HomeLineScore[n] != 0) boxes.Home[box] = std::to_string(s.HomeLineScore[n]);
    }
  }

  // The innings of the page before the one being played; none in the first
  // inning of a page.
  for (int first : {1, 11, 21}) {
    // For first = 11 this admits 11.0 to 19.5. At 12.5 the loop covers innings 11 and 12, boxes 0
    // and 1; box 9 is left to the posting above.
    if (inning < static_cast<float>(first) || inning > static_cast<float>(first + 8) + 0.5f) continue;
    for (int i = first; i <= static_cast<int>(inning); ++i) {
      boxes.Visitor[i - first] = std::to_string(s.VisitorLineScore[i]);
      boxes.Home[i - first] = std::to_string(s.HomeLineScore[i]);
    }
  }
}

std::string ScoreboardTeamName(Game& g, std::string_view teamName) {
  const std::string name = TrimBlanks(teamName);
  if (IsAllStarClub(name) || g.database == nullptr) return name;
  try {
    if (auto city = LookUpTeamCity(*g.database, name, g.state.LeagueSeasonCode)) return *city;
  } catch (const DataFileError&) {
    // The club's name stands in for a city the database cannot give.
  }
  return name;
}

std::string BaseRunnerText(Game& g, int base) {
  GameState& s = g.state;
  const std::string& runner = RunnerName(s, base);
  if (TrimBlanks(runner).empty()) return "";
  // Takes characters 2 to 10, so "03LONGFELLOWS" gives "LONGFELLO".
  std::string text = runner.size() > 2 ? runner.substr(2, 9) : "";
  try {
    // The name is already in text, so either exception caught below leaves it standing without
    // ratings.
    const HitterCard card = ReadHitterCardFile(
        HitterCardPath(g.seasonFolder, BattingTeamName(g), HandOf(FieldingPitcherThrows(s)), runner));
    text +=
        " " + std::to_string(card.StealRating) + "(" + std::to_string(card.AutoStealRating) + ")  " + card.SpeedLetter;
  } catch (const DataFileError&) {
  } catch (const std::invalid_argument&) {
  }
  return text;
}

ScoreboardTexts ScoreboardFor(Game& g) {
  const GameState& s = g.state;
  ScoreboardTexts t;
  // Each occupied base reads a card file on every call.
  for (int base = 1; base <= 3; ++base) t.BASE[base] = BaseRunnerText(g, base);
  t.VISITORT = ScoreboardTeamName(g, s.VisitorTeamName);
  t.HOMET = ScoreboardTeamName(g, s.HomeTeamName);
  t.RV = std::to_string(s.TeamRuns[0]);
  t.RH = std::to_string(s.TeamRuns[1]);
  t.HV = std::to_string(s.VisitorHits);
  t.HH = std::to_string(s.HomeHits);
  t.EV = std::to_string(s.VisitorErrors);
  t.EH = std::to_string(s.HomeErrors);
  t.TOUTS = std::to_string(s.Outs);
  return t;
}

}  // namespace tvr
