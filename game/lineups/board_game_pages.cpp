/*
 * Composes two printed pages, the computer's lineups with bench, bullpen and weather, and a board
 * game score sheet, as lists of text pieces with places in twips. The lineups page alternates a
 * placement with tabbed pieces that follow it, while the sheet gives each piece its own box. They
 * treat failure differently: the lineups page prints blank figures or the error's text and goes
 * on, whereas the sheet stops at the first error, keeps what it has and reports the message.
 * Building the lineups page also changes the current team and side in the game state.
 */
#include "game/lineups/board_game_pages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "common/formats/number_format.h"
#include "common/formats/schedule_files.h"
#include "common/formats/text_form.h"
#include "common/formats/weather_record.h"
#include "common/storage/file_io.h"
#include "game/engine/season_rules.h"
#include "game/lineups/bench_listing.h"

namespace tvr {
namespace {

// The page's places, in twips, per side: visitors first.
struct PageBlock {
  int headerY;     // "<club> LINEUP" and "BENCH"
  int lineupY;     // the batting order, then the starter
  int benchY;      // the bench's two columns of ten
  int bullpenHdY;  // "BULLPEN"
  int bullpenY;    // the bullpen's two columns of fifteen
};
// Indexed by SideNumber. The home block is the visitors' moved down by 5932 twips throughout (1263
// to 7195, 3904 to 9836), so a change to one side's spacing needs the same change in the other.
constexpr PageBlock kBlocks[] = {
    {1263, 1488, 1488, 3682, 3904},  // visitors
    {7195, 7420, 7420, 9614, 9836},  // home
};
constexpr int kBenchPerColumn = 10;
constexpr int kBenchOnPage = 20;  // a third column would print over the second
constexpr int kBullpenPerColumn = 15;

// Tab columns of a bench row and a bullpen row, first and second column.
struct RowTabs {
  // The tab named more takes the positions on the bench and the roles in the bullpen. The bench
  // has no rest column, so its tables hold 0 there.
  int status, name, hand, more, rest;
};
constexpr RowTabs kBenchTabs[] = {{51, 56, 73, 75, 0}, {95, 100, 117, 119, 0}};
constexpr RowTabs kBullpenTabs[] = {{51, 56, 73, 75, 87}, {99, 104, 120, 122, 132}};

// Indexed by the weather record's wind direction, so the order is fixed; WeatherLines checks the
// range 0 to 8 before it looks here.
constexpr const char* kWindSentences[] = {
    "THERE IS NO WIND",                    // 0
    "THE WIND IS BLOWING OUT TO LEFT",     // 1
    "THE WIND IS BLOWING OUT TO CENTER",   // 2
    "THE WIND IS BLOWING OUT TO RIGHT",    // 3
    "THE WIND IS BLOWING LEFT TO RIGHT",   // 4
    "THE WIND IS BLOWING IN FROM LEFT",    // 5
    "THE WIND IS BLOWING IN FROM CENTER",  // 6
    "THE WIND IS BLOWING IN FROM RIGHT",   // 7
    "THE WIND IS BLOWING RIGHT TO LEFT",   // 8
};

// The score sheet's boxes (left, top in twips) for batting slots 1..9:
// range, arm, error, base running, position, player.
using SlotPlaces = std::array<std::array<std::array<int, 2>, 6>, 9>;
// Read as [slot - 1][box][0 for left, 1 for top]. The steps between rows are uneven, 450 then 435
// twips for the first range boxes, so the places are listed rather than computed.
constexpr SlotPlaces kVisitorPlaces = {{
    {{{540, 1125}, {960, 1125}, {1365, 1095}, {1755, 1110}, {2205, 1125}, {2520, 1125}}},  // 1
    {{{540, 1575}, {945, 1560}, {1365, 1560}, {1770, 1560}, {2175, 1575}, {2520, 1575}}},  // 2
    {{{555, 2010}, {945, 2010}, {1365, 2010}, {1770, 1995}, {2175, 2010}, {2520, 2010}}},  // 3
    {{{570, 2445}, {945, 2445}, {1365, 2445}, {1770, 2445}, {2175, 2445}, {2520, 2445}}},  // 4
    {{{570, 2895}, {930, 2895}, {1380, 2895}, {1770, 2895}, {2175, 2895}, {2520, 2895}}},  // 5
    {{{555, 3330}, {930, 3330}, {1350, 3330}, {1770, 3315}, {2175, 3330}, {2520, 3315}}},  // 6
    {{{525, 3780}, {930, 3765}, {1365, 3780}, {1755, 3780}, {2190, 3780}, {2520, 3780}}},  // 7
    {{{540, 4215}, {945, 4200}, {1365, 4200}, {1755, 4215}, {2190, 4215}, {2520, 4200}}},  // 8
    {{{540, 4650}, {945, 4650}, {1350, 4650}, {1755, 4650}, {2175, 4650}, {2520, 4650}}},  // 9
}};
constexpr SlotPlaces kHomePlaces = {{
    {{{540, 8175}, {960, 8175}, {1365, 8175}, {1755, 8175}, {2175, 8175}, {2520, 8175}}},        // 1
    {{{540, 8610}, {945, 8595}, {1365, 8595}, {1770, 8610}, {2175, 8610}, {2520, 8595}}},        // 2
    {{{540, 9030}, {930, 9030}, {1350, 9045}, {1755, 9045}, {2175, 9045}, {2520, 9030}}},        // 3
    {{{540, 9465}, {930, 9480}, {1350, 9465}, {1755, 9480}, {2175, 9480}, {2520, 9480}}},        // 4
    {{{540, 9930}, {930, 9930}, {1365, 9915}, {1770, 9930}, {2175, 9930}, {2520, 9930}}},        // 5
    {{{540, 10365}, {945, 10365}, {1365, 10350}, {1755, 10365}, {2175, 10365}, {2520, 10335}}},  // 6
    {{{540, 10815}, {930, 10800}, {1365, 10800}, {1755, 10815}, {2175, 10800}, {2520, 10815}}},  // 7
    {{{525, 11250}, {915, 11235}, {1350, 11250}, {1770, 11250}, {2175, 11250}, {2520, 11250}}},  // 8
    {{{555, 11700}, {930, 11685}, {1365, 11700}, {1770, 11700}, {2190, 11685}, {2520, 11685}}},  // 9
}};
// These index the six places of a slot, so their order must stay that of the inner arrays above.
enum SlotBox { kRange, kArm, kError, kRunning, kPosition, kPlayer };

// Team name, fatigue and pitcher boxes per side.
struct SideBoxes {
  std::array<int, 2> team, fatigue, pitcher;
  // Points at one of the constant tables above; nothing is owned.
  const SlotPlaces* slots;
};
constexpr SideBoxes kSheetSides[] = {
    {{450, 240}, {525, 6405}, {855, 6420}, &kVisitorPlaces},  // visitors
    {{450, 465}, {525, 13455}, {855, 13455}, &kHomePlaces},   // home
};
constexpr std::array<int, 2> kGameNumberBox = {8730, 330};
constexpr int kBoxGap = 45;  // twips between a box's text and the next box's

// A placement without text: it sets where the tabbed pieces after it begin.
PagePrint At(int x, int y) { return PagePrint{x, y, 0, "", false, false, 0}; }
// Carries no coordinates, only a tab column, so it depends on the At pushed before it. The piece
// that closes a printed line passes lineEnd.
PagePrint Tab(int tab, std::string text, bool lineEnd = false, bool underline = false) {
  return PagePrint{std::nullopt, std::nullopt, tab, std::move(text), lineEnd, underline, 0};
}
// Carries its own left and top, so boxes can be written in any order.
PagePrint Box(const std::array<int, 2>& place, std::string text, bool lineEnd = false) {
  return PagePrint{place[0], place[1], 0, std::move(text), lineEnd, false, 0};
}

// Cuts a text to n characters; a shorter one comes back whole.
std::string First(const std::string& text, size_t n) { return text.substr(0, std::min(n, text.size())); }

// A number with a blank where a minus sign would stand.
std::string Signed(int value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

// Catches whatever the reader throws, so an unreadable file or an empty lineup slot costs the page
// only this player's figures.
BattingRecord BattingOf(const Game& g, const std::string& team, const std::string& player) {
  try {
    return ReadBattingRecord(PlayerFileName(g.seasonFolder, team, TrimBlanks(player), PlayerFile::Batting));
  } catch (const std::exception&) {
    return {};  // a missing file prints zeros
  }
}

// Works like BattingOf: on failure the starter's line is printed from a default record.
PitchingRecord PitchingOf(const Game& g, const std::string& team, const std::string& player) {
  try {
    return ReadPitchingRecord(PlayerFileName(g.seasonFolder, team, TrimBlanks(player), PlayerFile::Pitching));
  } catch (const std::exception&) {
    return {};
  }
}

void AddBench(Game& g, PagePrints& page, Side side, const PageBlock& block) {
  GameState& s = g.state;
  const std::string team = TrimBlanks(Of(s, side, sides::TeamName));
  std::vector<BenchRow> rows;
  try {
    // Pitchers are left out and so is the current lineup, because the batting order is printed
    // beside the bench.
    rows = ListBenchRows(s, g.seasonFolder, team, OpposingHand::Right, false, &Of(s, side, sides::Lineup));
  } catch (const std::exception& e) {
    page.push_back(At(3339, block.benchY));
    // The error's text takes the place of the bench, and the rest of the page is still built.
    page.push_back(Tab(kBenchTabs[0].status, e.what(), true));
    return;
  }
  // Indexed by BenchAvailability, so the order must follow the enum; Unknown prints nothing.
  static constexpr const char* kStatus[] = {"AVB", "DNP", "PH", ""};
  // The listing may return thirty rows, but only the first twenty are printed.
  for (int k = 0; k < std::min<int>(static_cast<int>(rows.size()), kBenchOnPage); ++k) {
    // Rows 0 and 10 start a column, and both go back to the same top; the tabs alone move the
    // second column to the right.
    if (k % kBenchPerColumn == 0) page.push_back(At(3339, block.benchY));
    // Row 13 gives 13 / 10 = 1, the second column, where it is the fourth line.
    const RowTabs& t = kBenchTabs[k / kBenchPerColumn];
    const BenchRow& row = rows[k];
    page.push_back(Tab(t.status, kStatus[static_cast<int>(row.availability)]));
    page.push_back(Tab(t.name, First(row.cells[0], 10)));
    page.push_back(Tab(t.hand, row.cells[1]));
    page.push_back(Tab(t.more, row.cells[2], true));
  }
}

void AddBullpen(Game& g, PagePrints& page, Side side, const PageBlock& block) {
  GameState& s = g.state;
  const std::string team = TrimBlanks(Of(s, side, sides::TeamName));
  std::vector<BullpenRow> rows;
  try {
    rows = ListBullpenRows(s, g.seasonFolder, team, OpposingHand::Right, &Of(s, side, sides::Pitcher));
  } catch (const std::exception& e) {
    page.push_back(At(3342, block.bullpenY));
    page.push_back(Tab(kBullpenTabs[0].status, e.what(), true));
    return;
  }
  // The listing gives pitchers no pinch-hitter status; the third entry only keeps Unknown at index
  // 3.
  static constexpr const char* kStatus[] = {"AVP", "DNP", "", ""};
  for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
    if (k % kBullpenPerColumn == 0) page.push_back(At(3342, block.bullpenY));
    // Thirty rows at most give indexes 0 to 29 and so columns 0 and 1; the min keeps the index
    // inside the table if that limit grows.
    const RowTabs& t = kBullpenTabs[std::min(k / kBullpenPerColumn, 1)];
    const BullpenRow& row = rows[k];
    page.push_back(Tab(t.status, kStatus[static_cast<int>(row.availability)]));
    page.push_back(Tab(t.name, First(row.cells[0], 10)));
    page.push_back(Tab(t.hand, row.cells[2]));
    page.push_back(Tab(t.more, row.cells[3]));
    // The last tab takes the rest cell, which may carry the starter tag, as in "4 (SS3)".
    page.push_back(Tab(t.rest, row.cells[1], true));
  }
}

// Prints one club: headings, nine batters, the starter, then bench and bullpen. The blocks have
// fixed tops, so a short bench does not pull the bullpen up.
void AddSide(Game& g, PagePrints& page, Side side) {
  GameState& s = g.state;
  const PageBlock& block = kBlocks[SideNumber(side)];
  const std::string team = TrimBlanks(Of(s, side, sides::TeamName));
  page.push_back(At(25, block.headerY));
  page.push_back(Tab(2, team + " LINEUP", false, true));
  page.push_back(Tab(51, "BENCH", true, true));
  // Set once for the whole order; the line end of each batter's last piece leads on to the next
  // batter.
  page.push_back(At(50, block.lineupY));
  for (int slot = 1; slot <= 9; ++slot) {
    const std::string name = TrimBlanks(Of(s, side, sides::Lineup)[slot]);
    const BattingRecord record = BattingOf(g, team, name);
    page.push_back(Tab(2, PositionAbbreviation(Of(s, side, sides::Positions)[slot])));
    page.push_back(Tab(7, First(name, 10)));
    // Average, home runs, runs batted in and hit streak go out as one piece. Signed puts a blank
    // before numbers that are not negative, so 7 and -7 both take two characters.
    page.push_back(Tab(25,
                       SeasonBattingAverageText(record) + " " + Signed(record.SeasonHomeRuns) + " " +
                           Signed(record.SeasonRunsBattedIn) + " " + Signed(record.CurrentHitStreak),
                       true));
  }
  const std::string pitcher = TrimBlanks(Of(s, side, sides::Pitcher));
  const PitchingRecord pitching = PitchingOf(g, team, pitcher);
  // An empty line sets the starter apart from the ninth batter.
  page.push_back(Tab(0, "", true));
  page.push_back(Tab(2, First(pitcher, 10)));
  page.push_back(Tab(20, std::to_string(pitching.SeasonWins) + " - " + std::to_string(pitching.SeasonLosses)));
  page.push_back(Tab(30, StarterEraText(pitching), true));

  // This changes the caller's game state and is not undone. The home side is printed second, so
  // the state is left on the home club.
  s.CurrentTeam = Of(s, side, sides::TeamName);
  s.CurrentSide = SideNumber(side);
  AddBench(g, page, side, block);
  page.push_back(At(3317, block.bullpenHdY));
  page.push_back(Tab(51, "BULLPEN", true, true));
  AddBullpen(g, page, side, block);
}

}  // namespace

// The stored at-bats are taken to include walks, which come off first: 120 at-bats with 20 walks
// and 30 hits give 30 / 100, or ".300". When nothing is left to divide by, the rate is 0.
std::string SeasonBattingAverageText(const BattingRecord& record) {
  const int atBats = record.SeasonAtBats - record.SeasonWalks;
  const int hits = record.SeasonSingles + record.SeasonDoubles + record.SeasonTriples + record.SeasonHomeRuns;
  return FormatRate(atBats == 0 ? 0.0 : static_cast<double>(hits) / atBats);
}

// Adds the current game's earned runs to the season's before dividing: 4 and 36 over 90 innings
// give 360 / 90, or "4.00". Without innings the average is 0 rather than a division by zero.
std::string StarterEraText(const PitchingRecord& record) {
  const float innings = RoundInningsPitched(record.SeasonInningsPitched);
  // The runs times nine are a 16-bit product.
  const auto runs = static_cast<int16_t>((record.GameEarnedRuns + record.SeasonEarnedRuns) * 9);
  return FormatFixed(innings == 0 ? 0.0 : runs / static_cast<double>(innings), 2);
}

// Gives two to four lines. A time other than DAY or NIGHT drops the game line, direction 0 drops
// the speed line, and a direction outside 0 to 8 has no sentence but still prints the speed.
std::vector<std::string> WeatherLines(const std::string& gameMonth, const std::string& timeOfDay, int temperature,
                                      int windDirection, int windSpeed) {
  std::vector<std::string> lines;
  const std::string time = TrimBlanks(timeOfDay);
  if (time == "DAY" || time == "NIGHT") lines.push_back(TrimBlanks(gameMonth) + " " + time + " GAME");
  lines.push_back(std::to_string(temperature) + " DEGREES");
  if (windDirection >= 0 && windDirection <= 8) lines.push_back(kWindSentences[windDirection]);
  if (windDirection != 0) lines.push_back("THE WIND IS BLOWING AT " + std::to_string(windSpeed) + " MPH");
  return lines;
}

PagePrints ComputerLineupsPage(Game& g, int surfaceWidth) {
  GameState& s = g.state;
  PagePrints page;
  const std::string title = "TVR COMPUTER GENERATED LINEUPS";
  // Centres the title by taking 110 twips for a character: its 30 characters reach 15 * 110 = 1650
  // to the left, so a surface 12240 wide starts it at 6120 - 1650 = 4470.
  page.push_back(At(surfaceWidth / 2 - static_cast<int>(title.size() / 2) * 110, 50));
  page.push_back(Tab(0, title, true));
  AddSide(g, page, Side::Visitors);
  AddSide(g, page, Side::Home);

  page.push_back(At(25, 13127));
  page.push_back(Tab(2, TrimBlanks(s.BallparkName) + " WEATHER", false, true));
  page.push_back(At(50, 13352));
  WeatherRecord weather;
  try {
    // The weather is filed under the home club. The record is assigned only when the read
    // succeeds, so after a failure it still holds its defaults.
    weather = ReadWeatherRecord(WeatherFilePath(g.seasonFolder, TrimBlanks(s.HomeTeamName)), s.LeagueSeasonCode);
  } catch (const std::exception&) {
    // A missing weather record prints what a blank one gives.
    weather.TimeOfDay.clear();
  }
  for (const std::string& line :
       WeatherLines(s.GameMonth, weather.TimeOfDay, weather.Temperature, weather.WindDirection, weather.WindSpeed))
    page.push_back(Tab(2, line, true));
  return page;
}

// Fills the sheet in a fixed order: both club names, the game number, then the visitors' slots and
// pitcher, then the home side's. An error leaves everything pushed before it, so a fault in the
// home lineup still yields the complete visitors' half.
BoardScoreSheet FillBoardScoreSheet(Game& g) {
  GameState& s = g.state;
  BoardScoreSheet sheet;
  PagePrints& out = sheet.prints;
  try {
    for (Side side : {Side::Visitors, Side::Home})
      out.push_back(Box(kSheetSides[SideNumber(side)].team, TrimBlanks(Of(s, side, sides::TeamName)), true));
    out.push_back(Box(kGameNumberBox, std::to_string(GameNumberAtHand(g.seasonFolder, s.LeagueSeasonCode)), true));
    for (Side side : {Side::Visitors, Side::Home}) {
      const SideBoxes& boxes = kSheetSides[SideNumber(side)];
      const std::string team = TrimBlanks(Of(s, side, sides::TeamName));
      for (int slot = 1; slot <= 9; ++slot) {
        const auto& places = (*boxes.slots)[slot - 1];
        const std::string name = TrimBlanks(Of(s, side, sides::Lineup)[slot]);
        const HitterCard card = ReadHitterCardFile(HitterCardPath(g.seasonFolder, team, OpposingHand::Right, name));
        const int position = Of(s, side, sides::Positions)[slot];
        // Position 10 is the designated hitter, who does not field: his range, arm and error boxes
        // stay empty.
        if (position != 10) {
          out.push_back(Box(places[kRange], std::to_string(card.RangeRating)));
          // Catchers and outfielders show an arm letter, while second basemen and shortstops show
          // their double play rating in the same box. The two tests share no position, so the box
          // is written at most once; pitchers and the corner infielders leave it empty.
          if (position == 2 || position == 7 || position == 8 || position == 9)
            out.push_back(Box(places[kArm], TrimBlanks(card.ArmLetter)));
          if (position == 4 || position == 6) out.push_back(Box(places[kArm], std::to_string(card.DoublePlayRating)));
          out.push_back(Box(places[kError], std::to_string(card.ErrorRating)));
        }
        out.push_back(Box(places[kRunning], TrimBlanks(card.SpeedLetter)));
        out.push_back(Box(places[kPosition], PositionAbbreviation(position)));
        // A name too short to hold its initial stops the sheet at its box:
        // the slot's ratings, running and position are written.
        if (name.size() < 2) throw std::invalid_argument("the name \"" + name + "\" in the lineup is too short");
        // Drops the two-character prefix and then cuts to ten, so "T.THIRD" prints as "THIRD". The
        // check above matters because substr(2) throws on a shorter name.
        out.push_back(Box(places[kPlayer], First(name.substr(2), 10), true));
      }
      // To the hundredth, the finest step a fatigue takes: the shortest text
      // of a value worn down in steps kept the arithmetic's last digits and
      // ran over the pitcher's name ("7.9599996").
      // Its box is narrow: the text keeps to it, the pitcher's name beside it.
      const float fatigue = Of(s, side, sides::PitcherEndurance);
      // Traced: 7.9599996 times 100 rounds to 796, which gives 7.96.
      PagePrint fatigueBox = Box(boxes.fatigue, FormatReal(static_cast<float>(std::round(fatigue * 100.0) / 100.0)));
      // On both sides this comes to 855 - 525 - 45 = 285 twips.
      fatigueBox.width = boxes.pitcher[0] - boxes.fatigue[0] - kBoxGap;
      out.push_back(fatigueBox);
      const std::string pitcher = TrimBlanks(Of(s, side, sides::Pitcher));
      // Checked after the fatigue box is pushed, so a side that stops here still shows its
      // fatigue.
      if (pitcher.size() < 2) throw std::invalid_argument("the pitcher's name \"" + pitcher + "\" is too short");
      out.push_back(Box(boxes.pitcher, First(pitcher.substr(2), 10), true));
    }
  } catch (const std::exception& e) {
    // The message goes to the caller with the partial sheet instead of an exception; a sheet that
    // ran through leaves this field untouched.
    sheet.stopped = e.what();
  }
  return sheet;
}

}  // namespace tvr
