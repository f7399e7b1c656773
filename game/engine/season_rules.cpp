/*
 * Answers rule questions from two sources: the season catalogue, looked up by league-season code,
 * and the lineups in the game state. The overloads taking a Game pass its season code on, and its
 * home league where needed, to the plain ones. The designated hitter rule also steers the fielder
 * lookups, since it decides whether the pitcher comes from the lineup or from the separate pitcher
 * field.
 */
#include "game/engine/season_rules.h"

#include <cmath>

#include "common/formats/game_side.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace {

// A lineup name as shown: trimmed, without its two-character prefix.
std::string ShownName(std::string_view lineupName) {
  // Trimming first matters, as leading blanks would otherwise be counted as the prefix: "  HAADAMS
  // " gives "ADAMS".
  const std::string trimmed = TrimBlanks(lineupName);
  return trimmed.size() > 2 ? trimmed.substr(2) : std::string();
}

// The fielding side's pitcher while the designated hitter bats for him;
// empty when neither side fields.
const std::string* FieldingPitcher(const GameState& s) {
  // A batting flag of 0 marks the side in the field. The home side is tested first, so it wins if
  // both flags are 0.
  if (s.HomeBatting == 0) return &s.HomePitcher;
  if (s.VisitorBatting == 0) return &s.VisitorPitcher;
  return nullptr;
}

// The fielding side's lineup name at a position; slots 1..9 only.
const std::string* FieldingLineupNameAt(const GameState& s, int16_t position) {
  // Positions and lineup run in parallel by slot; the first slot with the position is taken.
  const auto& positions = Fielding(s, sides::Positions);
  const auto& lineup = Fielding(s, sides::Lineup);
  for (int slot = 1; slot <= 9; ++slot)
    if (positions[slot] == position) return &lineup[slot];
  return nullptr;
}

}  // namespace

bool IsDesignatedHitterInUse(int leagueSeasonCode, int homeLeague) {
  // Any other code plays with the designated hitter.
  const auto season = FindLeagueSeason(leagueSeasonCode);
  if (!season) return true;
  return season->facts.designatedHitter && homeLeague != 1;
}
bool IsOlderSeason(int leagueSeasonCode) { return SeasonHas(leagueSeasonCode, &SeasonFacts::olderRules); }
// Not the plain opposite of IsSeason64Or71: the code must also be in the catalogue, so code 0 is
// false for both.
bool IsNotSeason64Or71(int leagueSeasonCode) {
  return FindLeagueSeason(leagueSeasonCode).has_value() && !IsSeason64Or71(leagueSeasonCode);
}
bool IsSeason64Or71(int leagueSeasonCode) { return SeasonHas(leagueSeasonCode, &SeasonFacts::plainPitcherCards); }
// Any other code adds the pitcher's hold adjustment.
bool IsNotSeason64Or71ForSteals(int leagueSeasonCode) { return !IsSeason64Or71(leagueSeasonCode); }

bool IsDesignatedHitterInUse(const Game& g) {
  return IsDesignatedHitterInUse(g.state.LeagueSeasonCode, g.state.HomeLeague);
}
bool IsOlderSeason(const Game& g) { return IsOlderSeason(g.state.LeagueSeasonCode); }
bool IsNotSeason64Or71(const Game& g) { return IsNotSeason64Or71(g.state.LeagueSeasonCode); }
bool IsSeason64Or71(const Game& g) { return IsSeason64Or71(g.state.LeagueSeasonCode); }
bool IsNotSeason64Or71ForSteals(const Game& g) { return IsNotSeason64Or71ForSteals(g.state.LeagueSeasonCode); }

float RoundInningsPitched(float inningsPitched) {
  const float whole = std::trunc(inningsPitched);
  const float fraction = inningsPitched - whole;
  struct Band {
    float low, high, added;
  };
  // The limits are inclusive, and a fraction between two bands adds nothing. Three outs, 0.999,
  // reach the last band and give 1.0, while 5.8 gives 5.0.
  static constexpr Band kBands[] = {
      {0.0f, 0.1f, 0.0f},
      {0.2f, 0.4f, 0.33f},
      {0.5f, 0.7f, 0.67f},
      {0.9f, 1.0f, 1.0f},
  };
  float added = 0.0f;
  for (const auto& band : kBands)
    if (fraction >= band.low && fraction <= band.high) added = band.added;
  return whole + added;
}

// The name found points into the state; a null pointer, when no one holds the position, becomes an
// empty FielderName.
void LoadFielderName(Game& g) {
  GameState& s = g.state;
  const int16_t position = s.FielderPosition[0];
  const std::string* name =
      IsDesignatedHitterInUse(g) && position == 1 ? FieldingPitcher(s) : FieldingLineupNameAt(s, position);
  s.FielderName = name ? ShownName(*name) : std::string();
}

std::string GetFielderNameAt(const Game& g, int16_t position) {
  const GameState& s = g.state;
  const std::string* name =
      IsDesignatedHitterInUse(g) && position == 1 ? FieldingPitcher(s) : FieldingLineupNameAt(s, position);
  return name ? *name : std::string();
}

std::string GetBatterPositionAbbrev(const Game& g, int16_t battingSlot) {
  // Indexed by position code, 1 for the pitcher to 10 for the designated hitter; index 0 is a
  // filler.
  static constexpr const char* kAbbrevs[] = {"", "P  ", "C  ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  const GameState& s = g.state;
  if (battingSlot < 1 || battingSlot > 9) return "";
  // A flag neither side's shows no position.
  if (s.VisitorBatting != 0 && s.VisitorBatting != 1) return "";
  const int16_t code = Batting(s, sides::Positions)[battingSlot];
  return code >= 1 && code <= 10 ? kAbbrevs[code] : "";
}

}  // namespace tvr
