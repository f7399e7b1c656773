#include "game/boxscore/out_of_town.h"

#include <algorithm>
#include <optional>

#include "common/formats/schedule_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace {

// The clubs whose two letters or three would mislead.
constexpr std::pair<const char*, const char*> kAbbreviations[] = {
    {"SAN FRANCISCO", "SF"},
    {"ST. LOUIS", "STL"},
    {"SAN DIEGO", "SD"},
    {"NEW YORK", "NY"},
};

// The runs of innings 1..innings of one side, or "-" when a column of them
// was never stored (a label left at its old text would show a wrong score).
std::string RunsThrough(const DbRow& row, const char* prefix, int innings) {
  int64_t runs = 0;
  for (int i = 1; i <= innings; ++i) {
    const auto value = row.OptionalInt(prefix + std::to_string(i));
    if (!value) return "-";
    runs += *value;
  }
  return std::to_string(runs);
}

std::string Final(const DbRow& row, const char* column) {
  const auto value = row.OptionalInt(column);
  return value ? std::to_string(*value) : "-";
}

}  // namespace

std::string AbbreviateClubName(const std::string& club) {
  for (const auto& [name, shown] : kAbbreviations)
    if (club == name) return shown;
  return ToUpperAscii(club.substr(0, 3));
}

OutOfTownBoard ShowOutOfTownScores(const Game& g) {
  const GameState& s = g.state;
  OutOfTownBoard board;
  int current = 0;
  try {
    current = GameNumberAtHand(g.seasonFolder, s.LeagueSeasonCode);
  } catch (const std::exception& e) {
    board.Problems.push_back(e.what());
    return board;
  }
  if (g.database == nullptr) return board;
  // A combined schedule keeps both leagues' games.
  const int code = s.LeagueSeasonCode;
  const bool bothLeagues = SeasonHas(code, &SeasonFacts::combinedSchedule);
  const int first = code % 2 != 0 ? code : code - 1;
  std::vector<std::string> shownClubs;
  size_t slot = 0;
  // The inning reached: 0 or 0.5 -> 1 .. 7 or 7.5 -> 8; from 8 on final.
  const float inning = s.InningValue;
  const bool final = inning >= 8.0f;
  const int reached = static_cast<int>(inning);
  const bool onAHalf = inning == static_cast<float>(reached) || inning == static_cast<float>(reached) + 0.5f;
  for (int game = current - 1; game >= s.OutOfTownStartGame && game >= 1; --game) {
    std::optional<DbRow> row;
    try {
      row = bothLeagues ? g.database->QueryFirst(
                              "SELECT * FROM BoxScore WHERE (l_seasonleague = ? OR l_seasonleague = ?) "
                              "AND l_gamenumber = ?",
                              {int64_t{first}, int64_t{first + 1}, int64_t{game}})
                        : g.database->QueryFirst("SELECT * FROM BoxScore WHERE l_seasonleague = ? AND l_gamenumber = ?",
                                                 {int64_t{code}, int64_t{game}});
    } catch (const std::exception& e) {
      board.Problems.push_back(e.what());
      return board;
    }
    if (!row) continue;
    const std::string visitor = row->OptionalText("vc_visitorteam").value_or("");
    const std::string home = row->OptionalText("vc_hometeam").value_or("");
    // A game is left out when either club is shown with a newer game.
    const bool shown = std::find(shownClubs.begin(), shownClubs.end(), visitor) != shownClubs.end() ||
                       std::find(shownClubs.begin(), shownClubs.end(), home) != shownClubs.end() || visitor.empty() ||
                       home.empty();
    if (shown) continue;
    shownClubs.push_back(visitor);
    shownClubs.push_back(home);
    if (slot >= board.Slots.size()) continue;  // sixteen games at most
    OutOfTownSlot& out = board.Slots[slot++];
    out.Visitor = AbbreviateClubName(visitor);
    out.Home = AbbreviateClubName(home);
    if (final) {
      out.Inning = "F";
      out.VisitorScore = Final(*row, "l_vruns");
      out.HomeScore = Final(*row, "l_hruns");
    } else if (onAHalf && reached >= 0) {
      out.Inning = std::to_string(reached + 1);
      out.VisitorScore = RunsThrough(*row, "l_vinn", reached + 1);
      out.HomeScore = RunsThrough(*row, "l_hinn", reached + 1);
    }
  }
  return board;
}

}  // namespace tvr
