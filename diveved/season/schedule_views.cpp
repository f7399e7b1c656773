/*
 * Builds the texts and colours of the schedule windows by reading games one after another through
 * the shared buffers of Diveved. Each successful read replaces the clubs that the line builders
 * take their names from, so a line is built right after its game is read, and the game to be
 * played is read last. Opening the window passes over posted games and then fills the lines and
 * match-ups, while typing a number stores it first and only then looks at the schedule. The season
 * grid walks the schedule from game 1 with the same reads.
 */
#include "diveved/season/schedule_views.h"

#include <cctype>

#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "diveved/season/play_modes.h"
#include "diveved/season/schedule_reader.h"
#include "diveved/season/starter_projection.h"

namespace tvr {

namespace {

// More than a test: a game that is found becomes the one in ScheduleBuffer and WeatherBuffer,
// which Home and Visitor then describe. When there is none, WeatherBuffer keeps the clubs of the
// game read before.
bool HasGame(Diveved& d, int gameNumber) {
  // 1997 has no schedule here; its games cannot be shown.
  return HasScheduleReader(d.state.LeagueSeasonCode) && gameNumber <= 32767 && ReadCurrentScheduleGame(d, gameNumber);
}

std::string Home(const Diveved& d) { return TrimBlanks(d.WeatherBuffer.HomeClub); }
std::string Visitor(const Diveved& d) { return TrimBlanks(d.WeatherBuffer.VisitorClub); }

// "Game 57 VISITOR @ HOME", with the stored date in an actual-lineup season.
std::string GameLine(Diveved& d, int gameNumber, bool actualLineups) {
  std::string line = "Game " + std::to_string(gameNumber) + " ";
  if (actualLineups) line += "[" + GetLineupGameDate(d, gameNumber) + "] ";
  return line + Visitor(d) + " @ " + Home(d);
}

// Expects game n to be in the buffers already. Its clubs are copied at once because the reads
// further down overwrite them.
void FillScheduleWindow(Diveved& d, ScheduleWindowModel& model) {
  const int n = d.AutoSeriesBuffer.NextGameNumber;
  const bool actualLineups = d.state.ActualLineupFlags[static_cast<size_t>(d.state.LeagueSeasonCode)];
  const std::string home = Home(d), visitor = Visitor(d);
  ProjectionRun run;
  model.matchUps.clear();
  if (actualLineups) {
    LoadListedStarters(d, n, home, visitor);
  } else {
    // The next five games of the two clubs that meet next, no pitcher twice.
    for (int k = 0; k <= 4; ++k) {
      // Emptied for each k so that the entry stored below names the starters of that one game; the
      // text returned by the projection is not needed here.
      run.StarterCodesText.clear();
      BuildProjectedMatchupText(d, run, n + k, home, visitor, k);
      SetScheduledStarters(d, k, k, run.StarterCodesText);
    }
  }
  // A run picks no pitcher twice, so the picks made for the five entries are dropped before the
  // displayed series is projected from its first game.
  run.EmptyChosen();
  int offset = 0;
  // `offset` advances only when a projected match-up is built, so game n gets 0 and the next game
  // of the series 1; the calls must therefore be made in schedule order.
  auto matchUp = [&](int game, const std::string& h, const std::string& v) {
    return actualLineups ? BuildListedMatchupText(d, game, h, v)
                         : BuildProjectedMatchupText(d, run, game, h, v, offset++);
  };
  model.matchUps += matchUp(n, home, visitor);
  bool seriesOpen = true;
  // Six games are read for five lines because a series may run to seven games, n to n + 6. A
  // missing game does not end the loop, so lines left from an earlier fill are cleared: with two
  // games left after n, lines three to five become empty.
  for (int i = 1; i <= 6; ++i) {
    if (!HasGame(d, n + i)) {
      if (i <= 5) model.nextFive[static_cast<size_t>(i - 1)].clear();
      continue;
    }
    if (seriesOpen && Home(d) == home)
      model.matchUps += matchUp(n + i, Home(d), Visitor(d));
    else
      seriesOpen = false;
    if (i <= 5) model.nextFive[static_cast<size_t>(i - 1)] = GameLine(d, n + i, actualLineups);
  }
  // The next game last, so that the buffers hold it for the Play Game window.
  HasGame(d, n);
  model.nextGame = GameLine(d, n, actualLineups);
}

// "Game#  57 VISITOR @ HOME": the number in its standard form, with a blank
// where a minus sign would stand.
std::string SetGameLine(const Diveved& d, int gameNumber) {
  return "Game#  " + std::to_string(gameNumber) + " " + Visitor(d) + " @ " + Home(d);
}

}  // namespace

std::string ScheduleCaption(int code) {
  const auto season = FindLeagueSeason(code);
  if (!season) return "";
  if (season->facts.combinedSchedule) return std::string(season->yy) + " NL_AL";
  return std::string(season->yy) + " " + LeagueAbbreviation(season->league);
}

void LoadScheduleWindow(Diveved& d, ScheduleWindowModel& model) {
  // The season's schedule must be there before the first game is stored.
  if (HasScheduleReader(d.state.LeagueSeasonCode)) ReadCurrentScheduleGame(d, 0);
  ReadAutoSeriesFromGameOne(d);
  model.caption = ScheduleCaption(d.state.LeagueSeasonCode);
  // Games posted already (recorded on the board with Scorvex, say) are
  // passed over: the next game shown is the one a play entry launches.
  while (HasGame(d, d.AutoSeriesBuffer.NextGameNumber) && GamePostedBy(d, d.AutoSeriesBuffer.NextGameNumber))
    d.AutoSeriesBuffer.NextGameNumber = static_cast<int16_t>(d.AutoSeriesBuffer.NextGameNumber + 1);
  // The skipping above changes the number in the buffer, and no store follows it here. Reading the
  // game again puts its clubs in place for FillScheduleWindow.
  if (!HasGame(d, d.AutoSeriesBuffer.NextGameNumber)) {
    model.canPlay = false;
    model.nextGame = kSeasonCompleted;
    return;
  }
  model.canPlay = true;
  FillScheduleWindow(d, model);
}

namespace {

// The game number typed: its leading digits, empty 0; past the largest
// game number a record holds, 32768.
long TypedGameNumber(const std::string& typedNumber) {
  long n = 0;
  for (char c : typedNumber) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    n = n * 10 + (c - '0');
    // Checked after each digit, so a long row of digits cannot overflow: "40000" stops here as
    // 32768, while "12a3" has already ended as 12.
    if (n > 32767) return 32768;
  }
  return n;
}

}  // namespace

std::string SetGameNumberRefusal(const std::string& typedNumber) {
  const long n = TypedGameNumber(typedNumber);
  // Zero stands for an empty text, for "000" and for a text that does not begin with a digit.
  if (n == 0) return kEnterAGameNumber;
  if (n > 32767) return kEnterAGameNumberUpTo32767;
  return "";
}

bool SetNextGameNumber(Diveved& d, const std::string& typedNumber, ScheduleWindowModel& model) {
  // Cleared before the check, so a refused number also leaves the model with nothing to play.
  model.canPlay = false;
  if (!SetGameNumberRefusal(typedNumber).empty()) return false;
  const long n = TypedGameNumber(typedNumber);
  // Read afresh so that the store changes the next game alone and writes back the other fields as
  // the file has them now. The cast below cannot wrap, since the refusal check has limited n to
  // 1..32767.
  ReadAutoSeriesBuffer(d);
  d.AutoSeriesBuffer.NextGameNumber = static_cast<int16_t>(n);
  StoreAutoSeries(d);
  // For a shared schedule the store leaves the other league's record in the buffer, so the own one
  // is fetched again.
  ReadAutoSeriesBuffer(d);
  model.caption = ScheduleCaption(d.state.LeagueSeasonCode);
  const int game = static_cast<int>(n);
  // The following games come first and the typed one last: for 500 the reads are 501, 502, 503 and
  // then 500, which stays in the buffers. Lines four and five are not touched.
  for (int k = 1; k <= 3; ++k) {
    const bool exists = HasGame(d, game + k);
    model.nextFive[static_cast<size_t>(k - 1)] = exists ? SetGameLine(d, game + k) : "";
  }
  if (HasGame(d, game)) {
    model.canPlay = true;
    model.nextGame = SetGameLine(d, game);
  } else {
    model.nextGame = kSeasonCompleted;
  }
  return true;
}

std::string GetTeamAbbreviation(const std::string& club, int code) {
  // Where the clubs that moved played in the season's year.
  const auto season = FindLeagueSeason(code);
  const auto playedIn = [&](int fromYear, int toYear) {
    return season && season->year >= fromYear && season->year <= toYear;
  };
  static constexpr struct {
    const char* club;
    const char* abbreviation;
  } kAbbreviations[] = {
      {"BLUE JAYS", "Tor"}, {"ORIOLES", "Bal"},   {"RED SOX", "Bos"}, {"BREWERS", "Mil"},    {"YANKEES", "NY"},
      {"METS", "NY"},       {"INDIANS", "Cle"},   {"TIGERS", "Det"},  {"ROYALS", "KC"},      {"RANGERS", "Tex"},
      {"TWINS", "Min"},     {"MARINERS", "Sea"},  {"PILOTS", "Sea"},  {"WHITE SOX", "Chi"},  {"CUBS", "Chi"},
      {"SENATORS", "Was"},  {"CARDINALS", "Stl"}, {"EXPOS", "Mon"},   {"DEVIL RAYS", "Tam"}, {"DIAMONDBACKS", "Ari"},
      {"COLT45S", "Hou"},   {"ASTROS", "Hou"},    {"PIRATES", "Pit"}, {"PHILLIES", "Phi"},   {"GIANTS", "SF"},
      {"PADRES", "SD"},     {"DODGERS", "LA"},    {"REDS", "Cin"},    {"MARLINS", "Fla"},    {"ROCKIES", "Col"},
  };
  // Three clubs depend on the year and are settled before the table. ATHLETICS gives "KC" for a
  // 1960 season and "Oak" for 1968; a code without a season counts as outside the span and gets
  // the later city.
  if (club == "ATHLETICS") return playedIn(1955, 1967) ? "KC" : "Oak";
  if (club == "ANGELS") return playedIn(1961, 1965) ? "LA" : "Cal";
  if (club == "BRAVES") return playedIn(1953, 1965) ? "Mil" : "Atl";
  for (const auto& row : kAbbreviations)
    if (club == row.club) return row.abbreviation;
  return "";
}

std::vector<std::string> FillScheduleTeamList(Diveved& d) { return FillSelectTeamList(d); }

// `club` is compared exactly with the trimmed buffer names, so it must come without padding and be
// no longer than the 12 characters kept there. The buffers end up with the last game read, not the
// next one to play.
std::vector<SeasonGridCell> ShowTeamSeasonSchedule(Diveved& d, const std::string& club,
                                                   const std::function<void(int game)>& progress) {
  std::vector<SeasonGridCell> cells;
  ReadAutoSeriesBuffer(d);
  const int next = d.AutoSeriesBuffer.NextGameNumber;
  for (int g = 1; g <= kSeasonGridGames; ++g) {
    if (progress) progress(g);
    if (!HasGame(d, g)) break;
    const bool home = Home(d) == club;
    if (!home && Visitor(d) != club) continue;
    SeasonGridCell cell;
    cell.text = std::to_string(g) + "\r\n" + GetTeamAbbreviation(home ? Visitor(d) : Home(d), d.state.LeagueSeasonCode);
    // Completed takes precedence over home and away: with game 50 next, game 49 is completed and
    // game 50 shows its side. A record never written gives 0, so no game counts as completed.
    cell.colour = g < next ? SeasonGridCell::Colour::Completed
                           : (home ? SeasonGridCell::Colour::Home : SeasonGridCell::Colour::Away);
    cells.push_back(std::move(cell));
  }
  return cells;
}

}  // namespace tvr
