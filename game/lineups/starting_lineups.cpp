/*
 * Builds both starting lineups before the first pitch and, once the game has started, routes
 * lineup work to the substitution menu or to ManageCmLineupChanges. ManageLineups makes that
 * choice from GameStarted. The build writes into the shared GameState, one set of fields per side
 * reached through Of(), either from the Lineups table or from the rotation and the lineup files,
 * and asks CompleteSide to fill gaps. Stored names are matched to the roster through keys made
 * from the hitters' cards. Starters have to be settled before lineup files are picked, before the
 * temperature is added and before the lists of used players are copied.
 */
#include "game/lineups/starting_lineups.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/formats/season_catalogue.h"
#include "common/formats/weather_record.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "game/engine/season_rules.h"
#include "game/lineups/automatic_lineups.h"
#include "game/lineups/cm_lineup_changes.h"
#include "game/lineups/lineup_side.h"
#include "game/lineups/starting_pitchers.h"

namespace tvr {

namespace {

// A batter at this position is the pitcher himself, so its presence in a stored row also tells
// that the row has no separate starter.
constexpr int16_t kPitcherPosition = 1;
// Season codes start at 1 and index the flags directly, so the array needs one element more than
// there are codes.
static_assert(std::tuple_size_v<decltype(GameState::ActualLineupFlags)> > kLeagueSeasonCount);

bool UsesStoredLineups(const GameState& s) {
  // The range is tested before the flag is read, so a code outside 1..kLeagueSeasonCount gives
  // false instead of an index past the array.
  const bool seasonUsesThem =
      s.LeagueSeasonCode >= 1 && s.LeagueSeasonCode <= kLeagueSeasonCount && s.ActualLineupFlags[s.LeagueSeasonCode];
  return seasonUsesThem && !s.NonScheduledGameFlag && !s.InterleagueFlag && !s.AllStarGameFlag;
}

// Applied to both sides of a name comparison, so "PO'NEILL" and "PONEILL" match.
std::string WithoutApostrophes(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\''), text.end());
  return text;
}

Database& GameDatabase(Game& g) {
  if (g.database == nullptr) throw std::logic_error("GAME has no database open for the stored lineups");
  return *g.database;
}

// `PlaceStoredLineupBatter`: the slot's position and, when the roster knows
// the name, its player; a name it does not know is reported and flagged.
void PlaceStoredLineupBatter(Game& g, Side side, const std::string& team, const std::string& name, int slot,
                             int16_t position) {
  GameState& s = g.state;
  // The position is stored before the name is looked up, so a slot whose player is unknown still
  // has its position when the completion window opens.
  Of(s, side, sides::Positions)[slot] = position;
  // The lookup overwrites its argument with the batter code; the copy keeps the stored name for
  // the message below.
  std::string code = name;
  if (FindRosterPlayerByCardName(g, team, code)) {
    Of(s, side, sides::Lineup)[slot] = code;
    // A pitcher who bats is found among the roster's hitters; his throws and endurance then come
    // from the pitcher records under the same code.
    if (position == kPitcherPosition) {
      Of(s, side, sides::Pitcher) = code;
      LoadStarterRosterData(g, side, team, code);
    }
    return;
  }
  (position == kPitcherPosition ? Of(s, side, sides::StarterMissing) : Of(s, side, sides::HittersMissing)) = true;
  // Several unknown hitters give one message apiece but share a single flag, so one window per
  // side follows.
  g.screen.ShowMessageBox(WithoutApostrophes(name) + " is not on the " + team + " roster", "GAME",
                          GameScreen::MessageIcon::Information);
}

// One side's row of the table; false when the table has none.
bool LoadStoredSide(Game& g, Side side, int gameNumber) {
  GameState& s = g.state;
  const std::string team = Of(s, side, sides::TeamName);
  Database& db = GameDatabase(g);
  // Should the table hold duplicate rows, the one with the lowest rowid counts, in both queries.
  std::optional<DbRow> row;
  // Some seasons keep the lineups of both leagues together.
  if (SeasonHas(s.LeagueSeasonCode, &SeasonFacts::combinedLineups))
    row = db.QueryFirst(
        "SELECT * FROM Lineups WHERE (SeasonLeague = ? OR SeasonLeague = ?) AND Game = ? AND Team = ? "
        "ORDER BY rowid LIMIT 1",
        {int64_t{s.LeagueSeasonCode}, int64_t{OtherLeagueCode(s.LeagueSeasonCode)}, int64_t{gameNumber}, team},
        "Lineups");
  else
    row = db.QueryFirst("SELECT * FROM Lineups WHERE SeasonLeague = ? AND Game = ? AND Team = ? ORDER BY rowid LIMIT 1",
                        {int64_t{s.LeagueSeasonCode}, int64_t{gameNumber}, team}, "Lineups");
  if (!row) return false;

  // Both sides write the same field and the home side is loaded second, so its date stands when
  // both have a row. A null date becomes empty text.
  s.GameDate = row->OptionalText("GameDate").value_or("");
  bool pitcherBats = false;
  for (int slot = 1; slot <= 9; ++slot) {
    const std::string n = std::to_string(slot);
    // A null position reads as 0 and so never counts as the pitcher; a null name reads as empty,
    // which matches nobody because empty keys are skipped.
    const auto position = static_cast<int16_t>(row->OptionalInt("Pos" + n).value_or(0));
    pitcherBats = pitcherBats || position == kPitcherPosition;
    PlaceStoredLineupBatter(g, side, team, row->OptionalText("Bat" + n).value_or(""), slot, position);
  }
  // A designated-hitter lineup names its starter apart.
  if (!pitcherBats) {
    // The starter too is searched among the hitters, since name keys are made from hitter cards.
    std::string pitcher = row->OptionalText("Pitcher").value_or("");
    if (FindRosterPlayerByCardName(g, team, pitcher)) {
      Of(s, side, sides::Pitcher) = pitcher;
      LoadStarterRosterData(g, side, team, pitcher);
    } else {
      // No message is shown here, unlike for an unknown batter; the flag alone brings up the
      // pitcher window later.
      Of(s, side, sides::StarterMissing) = true;
    }
  }
  return true;
}

std::string TeamOf(GameState& s, Side side) { return TrimBlanks(Of(s, side, sides::TeamName)); }

// Opens a completion window for the side; in quick play, or when no window
// can open, nobody can complete the lineup and the game cannot start.
void CompleteSide(Game& g, Side side, bool pitcher, const std::string& problem, const char* change) {
  GameState& s = g.state;
  const std::string message =
      "The " + SideWords(side) + " lineup (" + TeamOf(s, side) + ") cannot be completed: " + problem;
  // Quick play throws before CurrentSide or the flag is touched.
  if (IsQuickPlay(g)) throw LineupError(message, side, change);
  s.CurrentSide = SideNumber(side);
  // The window completes the lineup: the lineup files and the temperature
  // are the start-up's own steps, which follow.
  bool& completing = Of(s, side, sides::StarterMissing);
  // The flag is raised just for the time the pitcher window is open and then put back, so the
  // caller's own reading of the flags is not disturbed.
  const bool wasCompleting = completing;
  if (pitcher) completing = true;
  const bool shown = pitcher ? g.screen.ShowPitcherSubstitutionWindow(s.CurrentSide)
                             : g.screen.ShowHitterSubstitutionWindow(s.CurrentSide);
  completing = wasCompleting;
  if (!shown) throw LineupError(message, side, change);
}

void BuildStartingLineups(Game& g) {
  GameState& s = g.state;
  if (!UsesStoredLineups(s)) {
    // The starters first: each lineup file is chosen by the hand of the
    // starter it faces.
    for (Side side : {Side::Visitors, Side::Home}) {
      ChooseStartingPitcher(g, side);
      if (TrimBlanks(Of(s, side, sides::Pitcher)).empty())
        CompleteSide(g, side, true, "it has no pitcher who can start.", kAddAStarter);
    }
    // While a lineup file loads, CurrentSide names the side of the opposing starter: 1 (home) for
    // the visitors' file, 0 for the home file. LoadStoredLineups does the same through OtherSide.
    s.CurrentSide = 1;
    LoadLineupFile(g, Side::Visitors);
    s.CurrentSide = 0;
    LoadLineupFile(g, Side::Home);
  } else {
    LoadStoredLineups(g);
    // Loading has already set the flags; the windows open visitors first, and the pitcher before
    // the hitters within a side.
    const struct {
      Side side;
      bool pitcher;
    } windows[] = {{Side::Visitors, true}, {Side::Visitors, false}, {Side::Home, true}, {Side::Home, false}};
    for (const auto& w : windows) {
      const bool missing = w.pitcher ? Of(s, w.side, sides::StarterMissing) : Of(s, w.side, sides::HittersMissing);
      if (missing)
        CompleteSide(g, w.side, w.pitcher,
                     w.pitcher ? "its starting pitcher is not on the roster." : "a player is not on the roster.",
                     kStoredLineupAdvice);
    }
    s.VisitorStarterMissing = s.VisitorHittersMissing = s.HomeStarterMissing = s.HomeHittersMissing = false;
  }
  // A side without any pitcher cannot take the field.
  for (Side side : {Side::Visitors, Side::Home}) {
    // Serves both paths. A window can be shown and closed without a pitcher being named, so the
    // field is tested again after it.
    if (!TrimBlanks(Of(s, side, sides::Pitcher)).empty()) continue;
    CompleteSide(g, side, true, "it has no starting pitcher.", kAddAStarter);
    if (TrimBlanks(Of(s, side, sides::Pitcher)).empty())
      throw LineupError("The " + SideWords(side) + " lineup (" + TeamOf(s, side) + ") has no starting pitcher.", side,
                        kAddAStarter);
  }

  // The adjustment is added to the endurance already stored, so it has to follow every step that
  // loads a starter; a later load would overwrite it.
  ApplyTemperatureToVisitorPitcher(g);
  ApplyTemperatureToHomePitcher(g);
  StartPlayersUsedLists(g);

  // These modes skip the menu even with a board game set up, which is why they are tested before
  // the quick play rule.
  if (s.GameMode >= 2 && s.GameMode <= 5) return;
  if (IsQuickPlay(g) && !s.BoardGameFlag) return;
  g.screen.ShowSubstitutionMenu();
}

void AddTemperature(Game& g, float& endurance) {
  const GameState& s = g.state;
  // The home team's weather file serves both starters, since the game is played there. The value
  // is added, so a second call would count it twice: 20 with -4 gives 16, then 12.
  const WeatherRecord weather = ReadWeatherRecord(WeatherFilePath(g.seasonFolder, s.HomeTeamName), s.LeagueSeasonCode);
  endurance += weather.TemperatureEnduranceAdjustment;
}

}  // namespace

void ManageLineups(Game& g) {
  GameState& s = g.state;
  // GameStarted is not assigned here; as long as it stays 0, another call builds the lineups
  // afresh.
  if (s.GameStarted == 0) {
    BuildStartingLineups(g);
    return;
  }
  // A request ends the call even in quick play, where no menu opens, so the CM changes do not run
  // in that call.
  if (s.SubstitutionRequested == 1) {
    if (!IsQuickPlay(g)) g.screen.ShowSubstitutionMenu();
    return;
  }
  ManageCmLineupChanges(g);
}

void LoadStoredLineups(Game& g) {
  GameState& s = g.state;
  const int gameNumber = GameNumberAtHand(g.seasonFolder, s.LeagueSeasonCode);

  // Both sides are tried first, because a side without a row may need the starter that the other
  // side's row supplies.
  std::vector<Side> withoutRow;
  for (Side side : {Side::Visitors, Side::Home})
    if (!LoadStoredSide(g, side, gameNumber)) withoutRow.push_back(side);

  // A side the table lacks plays its usual lineup: the starter from the
  // rotation, then the lineup file for the hand it faces.
  for (Side side : withoutRow) {
    if (!IsQuickPlay(g))
      g.screen.ShowMessageBox("No stored lineup of game " + std::to_string(gameNumber) + " for the " + TeamOf(s, side) +
                                  "; the lineup comes from the team's lineup file.",
                              "TVR", GameScreen::MessageIcon::Information);
    ChooseStartingPitcher(g, side);
  }
  // A separate loop: when both sides lack a row, both starters must be chosen before either file
  // is picked by the opposing hand.
  for (Side side : withoutRow) {
    s.CurrentSide = SideNumber(OtherSide(side));
    LoadLineupFile(g, side);
  }
}

bool FindRosterPlayerByCardName(Game& g, const std::string& team, std::string& name) {
  // The shared pointer keeps the roster alive for as long as the reference below is used.
  const std::shared_ptr<const Roster> heldRoster =
      ReadSharedRoster(PlayerFileName(g.seasonFolder, team, TeamFile::Roster));
  const Roster& roster = *heldRoster;
  // The wanted name is not capitalised while the keys are, so "poneill" finds nobody. With equal
  // keys the earlier roster record wins, and on failure the caller's name stays as it was.
  const std::string wanted = WithoutApostrophes(name);
  for (const RosterRecord& record : roster.Hitters) {
    // A card name without a blank has no key and matches nothing.
    const std::string key = WithoutApostrophes(GetCardNameKey(g, team, record.BatterCode));
    if (!key.empty() && key == wanted) {
      name = TrimBlanks(record.BatterCode);
      return true;
    }
  }
  return false;
}

std::string GetCardNameKey(Game& g, const std::string& team, const std::string& code) {
  HitterCard card;
  // An unreadable card or a rejected code yields an empty key, so one bad card does not stop the
  // search through the roster.
  try {
    card = ReadHitterCardFile(HitterCardPath(g.seasonFolder, team, OpposingHand::Right, TrimBlanks(code)));
  } catch (const DataFileError&) {
    return "";
  } catch (const std::invalid_argument&) {
    return "";
  }
  const std::string cardName = TrimBlanks(card.Name);
  const size_t blank = cardName.find(' ');
  if (cardName.empty() || blank == std::string::npos) return "";
  // Everything after the first blank is kept, later blanks included: "Ab Cd Ef" gives "ACD EF".
  return ToUpperAscii(cardName.substr(0, 1) + cardName.substr(blank + 1));
}

void LoadStarterRosterData(Game& g, Side side, const std::string& team, const std::string& pitcher) {
  GameState& s = g.state;
  const std::shared_ptr<const Roster> heldRoster =
      ReadSharedRoster(PlayerFileName(g.seasonFolder, team, TeamFile::Roster));
  const Roster& roster = *heldRoster;
  const std::string wanted = TrimBlanks(pitcher);
  for (const RosterRecord& record : roster.Pitchers) {
    // Codes are compared without their blanks. If no record matches, the side keeps whatever
    // throws and endurance it had.
    if (TrimBlanks(record.PitcherCode) != wanted) continue;
    Of(s, side, sides::PitcherThrows) = record.PTHROWS;
    Of(s, side, sides::PitcherEndurance) = record.PFATIGUE;
    return;
  }
}

int PitcherBattingSlot(const GameState& s, Side side) {
  // The pitcher keeps the slot a stored lineup or a swap gave him; he is
  // never put in a second slot over a batter.
  const auto& positions = Of(s, side, sides::Positions);
  for (int slot = 1; slot <= 9; ++slot)
    if (positions[slot] == kPitcherPosition) return slot;
  return 9;
}

void StartPlayersUsedLists(Game& g) {
  GameState& s = g.state;
  const bool designatedHitter = IsDesignatedHitterInUse(g);
  // Once the game has started the lineup is left alone, and the lists are made from it as it
  // stands.
  if (!designatedHitter && s.GameStarted == 0) {
    for (Side side : {Side::Visitors, Side::Home}) {
      // A file lineup with a designated hitter ninth has no position 1, so slot 9 goes to the
      // pitcher. If a stored pitcher bats third, slot 3 is rewritten and the ninth batter stays.
      const int slot = PitcherBattingSlot(s, side);
      Of(s, side, sides::Lineup)[slot] = Of(s, side, sides::Pitcher);
      Of(s, side, sides::Positions)[slot] = kPitcherPosition;
    }
  }
  s.GamePlayersUsedCount = 0;
  auto append = [&](const std::string& name) {
    // The count goes up before the write, so the list starts at index 1: visitors 1..9, home
    // 10..18, and with the designated hitter the starters at 19 and 20.
    s.GamePlayersUsedCount = static_cast<int16_t>(s.GamePlayersUsedCount + 1);
    s.GamePlayersUsed[s.GamePlayersUsedCount] = name;
  };
  for (int slot = 1; slot <= 9; ++slot) append(s.VisitorLineup[slot]);
  for (int slot = 1; slot <= 9; ++slot) append(s.HomeLineup[slot]);
  // Without the designated hitter the starters already stand in the lineups and would be listed
  // twice.
  if (designatedHitter) {
    append(s.VisitorPitcher);
    append(s.HomePitcher);
  }
  s.VisitorPitchersUsed[1] = s.VisitorPitcher;
  s.VisitorPitchersUsedCount = 1;
  s.HomePitchersUsed[1] = s.HomePitcher;
  s.HomePitchersUsedCount = 1;
}

void ApplyTemperatureToVisitorPitcher(Game& g) { AddTemperature(g, g.state.VisitorPitcherEndurance); }

void ApplyTemperatureToHomePitcher(Game& g) { AddTemperature(g, g.state.HomePitcherEndurance); }

}  // namespace tvr
