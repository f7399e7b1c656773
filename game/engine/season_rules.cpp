#include "game/engine/season_rules.h"

#include <cmath>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace {

struct SeasonRules {
  bool designatedHitterByPark;  // the home park decides: an American League park plays with it
  bool olderSeason;
  bool notSeason64Or71;
  bool season64Or71;
  bool notSeason64Or71ForSteals;
};

// Rows by league-season code 1..22; row 0 is for any other code.
constexpr SeasonRules kSeasonRules[23] = {
    {true, false, false, false, true},  // any other code (designated hitter always)
    {true, false, true, false, true},   // 1 1995 AL
    {true, false, true, false, true},   // 2 1995 NL
    {true, false, true, false, true},   // 3 1996 AL
    {true, false, true, false, true},   // 4 1996 NL
    {false, true, false, true, false},  // 5 1971 AL
    {false, true, false, true, false},  // 6 1971 NL
    {true, false, true, false, true},   // 7 2002 AL
    {true, false, true, false, true},   // 8 2002 NL
    {false, true, false, true, false},  // 9 1964 AL
    {false, true, false, true, false},  // 10 1964 NL
    {false, true, true, false, true},   // 11 1969 NL
    {false, true, true, false, true},   // 12 1969 AL
    {true, false, true, false, true},   // 13 2004 AL
    {true, false, true, false, true},   // 14 2004 NL
    {true, true, true, false, true},    // 15 1977 AL
    {true, true, true, false, true},    // 16 1977 NL
    {true, false, true, false, true},   // 17 1997 NL
    {true, false, true, false, true},   // 18 1997 AL
    {false, true, true, false, true},   // 19 1962 NL
    {false, true, true, false, true},   // 20 1962 AL
    {false, true, true, false, true},   // 21 1956 NL
    {false, true, true, false, true},   // 22 1956 AL
};

const SeasonRules& RulesOf(int code) { return kSeasonRules[code >= 1 && code <= 22 ? code : 0]; }

// A lineup name as shown: trimmed, without its two-character prefix.
std::string ShownName(std::string_view lineupName) {
  const std::string trimmed = TrimBlanks(lineupName);
  return trimmed.size() > 2 ? trimmed.substr(2) : std::string();
}

// The fielding side's pitcher while the designated hitter bats for him;
// empty when neither side fields.
const std::string* FieldingPitcher(const GameState& s) {
  if (s.HomeBatting == 0) return &s.HomePitcher;
  if (s.VisitorBatting == 0) return &s.VisitorPitcher;
  return nullptr;
}

// The fielding side's lineup name at a position; slots 1..9 only.
const std::string* FieldingLineupNameAt(const GameState& s, int16_t position) {
  const auto& positions = Fielding(s, sides::Positions);
  const auto& lineup = Fielding(s, sides::Lineup);
  for (int slot = 1; slot <= 9; ++slot)
    if (positions[slot] == position) return &lineup[slot];
  return nullptr;
}

}  // namespace

bool IsDesignatedHitterInUse(int leagueSeasonCode, int homeLeague) {
  const bool inRange = leagueSeasonCode >= 1 && leagueSeasonCode <= 22;
  if (!inRange) return true;
  return RulesOf(leagueSeasonCode).designatedHitterByPark && homeLeague != 1;
}
bool IsOlderSeason(int leagueSeasonCode) { return RulesOf(leagueSeasonCode).olderSeason; }
bool IsNotSeason64Or71(int leagueSeasonCode) { return RulesOf(leagueSeasonCode).notSeason64Or71; }
bool IsSeason64Or71(int leagueSeasonCode) { return RulesOf(leagueSeasonCode).season64Or71; }
bool IsNotSeason64Or71ForSteals(int leagueSeasonCode) { return RulesOf(leagueSeasonCode).notSeason64Or71ForSteals; }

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
  static constexpr const char* kAbbrevs[] = {"", "P  ", "C  ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  const GameState& s = g.state;
  if (battingSlot < 1 || battingSlot > 9) return "";
  // A flag neither side's shows no position.
  if (s.VisitorBatting != 0 && s.VisitorBatting != 1) return "";
  const int16_t code = Batting(s, sides::Positions)[battingSlot];
  return code >= 1 && code <= 10 ? kAbbrevs[code] : "";
}

}  // namespace tvr
