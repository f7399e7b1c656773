/*
 * Fills the game state with the clubs and the ballpark of the coming game and checks lineups
 * before play goes on. LoadGameStartData reads the weather record first, because the club and the
 * league found there select the ballpark card, whose name and factors then replace the record's.
 * Both lineup checks look for empty names, then pass the positions to IsCompleteDefence; the
 * out-of-position check compares the fielding side with its roster file. The loader reports bad
 * data by throwing, the checks by a message box and their return value.
 */
#include "game/boxscore/game_start_data.h"

#include <limits>
#include <stdexcept>

#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/formats/weather_record.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/team_city.h"
#include "game/cards/weather.h"
#include "game/engine/season_rules.h"

namespace tvr {

namespace {

// These two are also the lowest and the highest position number that IsCompleteDefence accepts.
constexpr int16_t kPitcher = 1;
constexpr int16_t kDesignatedHitter = 10;

using Icon = GameScreen::MessageIcon;

// The whole number a position box starts with; 0 when none.
int16_t PositionTextValue(const std::string& text) {
  const std::string t = TrimBlanks(text);
  int value = 0;
  size_t i = 0;
  // Four digits at most keep the value within 9999, which fits int16_t. "10" gives 10, "7a" gives
  // 7, and "" or "x" gives 0, which no complete defence contains.
  for (; i < t.size() && i < 4 && t[i] >= '0' && t[i] <= '9'; ++i) value = value * 10 + (t[i] - '0');
  return static_cast<int16_t>(value);
}

int16_t HomeRunFactor(const DbRow& row, const char* column) {
  const int64_t value = row.Int(column);
  // Checked before the cast, since a stored 40000 would not survive the narrowing to 16 bits.
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
    throw std::out_of_range(std::string("BallParkCards.") + column + " is out of range");
  return static_cast<int16_t>(value);
}

}  // namespace

void LoadGameStartData(Game& g) {
  GameState& s = g.state;
  // The path is built from the caller's HomeTeamName, so the record must be read before that name
  // is overwritten below.
  const WeatherRecord weather =
      ReadGameWeatherRecord(WeatherFilePath(g.seasonFolder, s.HomeTeamName), s.LeagueSeasonCode);
  s.HomeTeamName = ToUpperAscii(TrimBlanks(weather.HomeClub));
  s.VisitorTeamName = ToUpperAscii(TrimBlanks(weather.VisitorClub));
  // The park's name and factors are provisional until the card is read. A throw further down
  // leaves them in the state.
  s.BallparkName = TrimBlanks(weather.ParkName);
  s.DayNight = TrimBlanks(weather.TimeOfDay);
  s.ParkHomeRunFactorRight = weather.HomeRunFactorRight;
  s.ParkHomeRunFactorLeft = weather.HomeRunFactorLeft;
  s.HomeLeague = weather.ParkLeague;
  g.Weather = weather;

  if (g.database == nullptr) throw std::logic_error("GAME has no database open for the ballpark card");
  Database& db = *g.database;
  const std::string year = GetSeasonYear(s.LeagueSeasonCode);
  // The cards are filed by city and not by club name, hence this step between the club and its
  // card.
  const std::optional<std::string> city = LookUpTeamCity(db, s.HomeTeamName, s.LeagueSeasonCode);
  if (!city) throw DatabaseError(db.File(), TeamNotFoundMessage(s.HomeTeamName, s.LeagueSeasonCode));
  // Where several cards match, the one with the lowest rowid is taken, so the choice is the same
  // on each run.
  const std::optional<DbRow> card = db.QueryFirst(
      "SELECT BallPark, HRRight, HRLeft FROM BallParkCards WHERE CardYear = ? AND Team = ? "
      "AND League = ? ORDER BY rowid LIMIT 1",
      {year, *city, int64_t{s.HomeLeague}}, "BallParkCards");
  if (!card)
    throw DatabaseError(db.File(), "BallParkCards holds no ballpark card of " + *city + " (league " +
                                       std::to_string(s.HomeLeague) + ") for " + year + ".");
  // Turns a factor out of range into an error that also carries the database file.
  try {
    s.BallparkName = card->Text("BallPark");
    s.ParkHomeRunFactorRight = HomeRunFactor(*card, "HRRight");
    s.ParkHomeRunFactorLeft = HomeRunFactor(*card, "HRLeft");
  } catch (const std::out_of_range& e) {
    throw DatabaseError(db.File(), e.what());
  }
}

bool IsCompleteDefence(const std::array<int16_t, 11>& positions, bool designatedHitter) {
  // Indexed by position number, so entry 0 stays unused.
  std::array<int, kDesignatedHitter + 1> filled{};
  for (int slot = 1; slot <= 9; ++slot) {
    const int16_t position = positions[slot];
    // Must come before the count, as the position is used as an index. A 10 passes here even
    // without a designated hitter and is caught below.
    if (position < kPitcher || position > kDesignatedHitter) return false;
    ++filled[position];
  }
  // Nine slots face nine required positions, so one of each leaves no room for a stray number.
  // With 2..10 and no designated hitter, filled[1] is 0 and the lineup fails.
  const int16_t first = designatedHitter ? 2 : kPitcher;
  const int16_t last = designatedHitter ? kDesignatedHitter : 9;
  for (int16_t position = first; position <= last; ++position)
    if (filled[position] != 1) return false;
  return true;
}

std::string CheckStartingLineups(Game& g) {
  const GameState& s = g.state;
  struct SideCheck {
    const char* result;
    const std::array<std::string, 10>& lineup;
    const std::array<int16_t, 11>& positions;
    const char* emptyMessage;
    const char* positionsMessage;
  };
  const SideCheck checks[] = {
      {"Visitor", s.VisitorLineup, s.VisitorPositions, "Need to add player to visitor lineup!",
       "Need to check visitor player positions!"},
      {"Home", s.HomeLineup, s.HomePositions, "Need to add player to home lineup!",
       "Need to check home player positions!"},
  };
  // Names of both clubs are checked before any position, so an empty home slot is reported ahead
  // of a wrong visitor position.
  for (const SideCheck& side : checks) {
    for (int slot = 1; slot <= 9; ++slot) {
      if (TrimBlanks(side.lineup[slot]).empty()) {
        g.screen.ShowMessageBox(side.emptyMessage, "TVR", Icon::Exclamation);
        return side.result;
      }
    }
  }
  const bool designatedHitter = IsDesignatedHitterInUse(g);
  for (const SideCheck& side : checks) {
    if (!IsCompleteDefence(side.positions, designatedHitter)) {
      g.screen.ShowMessageBox(side.positionsMessage, designatedHitter ? "Lineups" : "TVR", Icon::Exclamation);
      return side.result;
    }
  }
  return "";
}

bool CheckSubstitutionLineup(Game& g, const std::array<std::string, 9>& names,
                             const std::array<std::string, 9>& positionTexts) {
  for (const std::string& name : names) {
    if (TrimBlanks(name).empty()) {
      g.screen.ShowMessageBox("Need to add player to lineup!", "TVR", Icon::Exclamation);
      return true;
    }
  }
  std::array<int16_t, 11> positions{};
  // The window counts from 0 and IsCompleteDefence from 1: box 0 becomes slot 1.
  for (int k = 0; k < 9; ++k) positions[k + 1] = PositionTextValue(positionTexts[k]);
  const bool designatedHitter = IsDesignatedHitterInUse(g);
  if (!IsCompleteDefence(positions, designatedHitter)) {
    g.screen.ShowMessageBox("Need to check player positions!", designatedHitter ? "Lineups" : "TVR", Icon::Exclamation);
    return true;
  }
  return false;
}

bool CheckOutOfPosition(Game& g) {
  const GameState& s = g.state;
  const std::string& team = Fielding(s, sides::TeamName);
  const auto& lineup = Fielding(s, sides::Lineup);
  const auto& positions = Fielding(s, sides::Positions);

  Roster roster;
  try {
    roster = ReadRoster(PlayerFileName(g.seasonFolder, team, TeamFile::Roster));
  } catch (const std::exception& e) {
    // Counts as a warning, so a damaged roster is named a few times at most.
    g.screen.ShowMessageBox(std::string("The fielders' positions cannot be checked: ") + e.what(), "TVR",
                            Icon::Information);
    return true;
  }

  std::string text;
  for (int slot = 1; slot <= 9; ++slot) {
    const std::string name = TrimBlanks(lineup[slot]);
    const int16_t position = positions[slot];
    // A lineup name without a record among the hitters adds no line.
    for (const RosterRecord& record : roster.Hitters) {
      if (TrimBlanks(record.BatterCode) != name) continue;
      // Pitcher and designated hitter are accepted for everybody; other positions must be among
      // entries 1 to 4 of the record.
      bool allowed = position == kPitcher || position == kDesignatedHitter;
      for (int k = 1; k <= 4 && !allowed; ++k) allowed = record.Positions[k] == position;
      if (!allowed) {
        const std::string code = TrimBlanks(record.BatterCode);
        // Drops the first two characters of the code: "G.CATCHER" is shown as "CATCHER".
        text += (code.size() > 2 ? code.substr(2) : std::string()) + " is playing out of position\n";
      }
    }
  }
  if (text.empty()) return false;
  g.screen.ShowMessageBox(text, "TVR", Icon::Information);
  return true;
}

}  // namespace tvr
