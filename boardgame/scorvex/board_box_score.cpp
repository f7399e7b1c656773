/*
 * Turns a typed-in board game into a box score, once as a page to show and once as rows for the
 * database. Both paths take the club names from the entry, pick each club's lines by matching
 * those names with the winner and the loser in BoardProgram, and read season totals through
 * BoardRecords. They share the helpers for order, marks, averages and decisions, so page and
 * archive agree. They differ on failure: the page notes a problem and goes on, while the archive
 * lets the exception out. The archive is built whole first and stored by a separate call.
 */
#include "boardgame/scorvex/board_box_score.h"

#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "boardgame/scorvex/entry_text.h"
#include "common/formats/number_format.h"
#include "common/formats/season_catalogue.h"
#include "common/pages/box_score_batters.h"
#include "common/pages/box_score_sections.h"
#include "common/storage/file_io.h"

namespace tvr::board {

namespace {

using Columns = std::vector<std::pair<std::string, DbValue>>;

// A club's batting slots in the order of the box score: each starter, then
// the substitutes of his slot.
constexpr const char* kLineupSlots[] = {"1",   "PH1", "2",   "PH2", "3",   "PH3", "4",   "PH4", "5",
                                        "PH5", "6",   "PH6", "7",   "PH7", "8",   "PH8", "9",   "PH9"};
// A pitcher whose AppearanceOrder is outside 1 to 10 appears neither on the page nor in the
// archive.
constexpr int kAppearances = 10;

// A hitter's lists in the order his line is looked at, with the game value
// and the season total.
struct HitterRecap {
  // Pointers to members pair a game count with its season total, so one loop serves every list. A
  // new list needs a row in the table below, not more code.
  BoxScoreNote list;
  int16_t HitterGameLine::*game;
  int16_t BattingRecord::*season;
};
constexpr HitterRecap kHitterRecaps[] = {
    {BoxScoreNote::Errors, &HitterGameLine::Errors, &BattingRecord::SeasonErrors},
    {BoxScoreNote::HomeRuns, &HitterGameLine::HomeRuns, &BattingRecord::SeasonHomeRuns},
    {BoxScoreNote::RunsBattedIn, &HitterGameLine::RunsBattedIn, &BattingRecord::SeasonRunsBattedIn},
    {BoxScoreNote::StolenBases, &HitterGameLine::StolenBases, &BattingRecord::SeasonStolenBases},
    {BoxScoreNote::CaughtStealing, &HitterGameLine::CaughtStealing, &BattingRecord::SeasonCaughtStealing},
    {BoxScoreNote::Doubles, &HitterGameLine::Doubles, &BattingRecord::SeasonDoubles},
    {BoxScoreNote::Triples, &HitterGameLine::Triples, &BattingRecord::SeasonTriples},
    {BoxScoreNote::PassedBalls, &HitterGameLine::PassedBalls, &BattingRecord::SeasonPassedBalls},
};

// A hitter enters a list only with a game count above zero. With 2 doubles in the game and 31 in
// the season record, he is added to Doubles with 2 and 31.
void AddHitterRecaps(BoxScoreNotes& recaps, const HitterGameLine& l, const BattingRecord& b) {
  for (const HitterRecap& r : kHitterRecaps)
    if (l.*r.game > 0) recaps.Add(r.list, BoxScoreName(l.Name), l.*r.game, b.*r.season);
}

// A club's lines and the decisions its role keeps, or none for a club that
// is neither the winner nor the loser of the line score.
struct ClubSide {
  // Points into the program's lines and owns nothing, so it must not outlive the BoardProgram.
  // Null means the club has no lines to show, and the two functions that order the lines then
  // return empty lists.
  const ClubLines* lines = nullptr;
  GameRole role = GameRole::Winner;
};
// Names are compared without their surrounding blanks, and an empty name matches neither club.
// WinningTeam and LosingTeam must therefore be set before a box score is drawn or archived, or
// both clubs come out without players.
ClubSide SideOf(const BoardProgram& p, const std::string& club) {
  const std::string name = TrimBlanks(club);
  if (!name.empty() && name == TrimBlanks(p.WinningTeam)) return {&p.lines.Of(p.WinningTeam), GameRole::Winner};
  if (!name.empty() && name == TrimBlanks(p.LosingTeam)) return {&p.lines.Of(p.LosingTeam), GameRole::Loser};
  return {};
}

// The hitters of a club in box-score order.
std::vector<const HitterGameLine*> HittersInOrder(const ClubSide& side) {
  // The lines are scanned once per slot, so hitters sharing a slot such as "PH3" keep their stored
  // order. LineupOrder must equal the slot text exactly; a line with any other text is left out.
  // The pointers refer to the club's own lines.
  std::vector<const HitterGameLine*> out;
  if (!side.lines) return out;
  for (const char* slot : kLineupSlots)
    for (const HitterGameLine& l : side.lines->Hitters)
      if (!l.Name.empty() && l.LineupOrder == slot) out.push_back(&l);
  return out;
}

// The pitchers of a club in order of appearance, with the decisions the
// club's role keeps.
std::vector<PitcherGameLine> PitchersInOrder(const ClubSide& side) {
  // Returns copies, not pointers, because KeepFlagsOf gives a line adjusted to the club's role and
  // the stored line has to stay as it is.
  std::vector<PitcherGameLine> out;
  if (!side.lines) return out;
  for (int order = 1; order <= kAppearances; ++order)
    for (const PitcherGameLine& l : side.lines->Pitchers)
      if (!l.Name.empty() && l.AppearanceOrder == order) out.push_back(KeepFlagsOf(side.role, l));
  return out;
}

// The mark of a line by the position played as the box holds it: "NONE"
// came in to bat, "PR" to run, a position number is that position ("ss");
// empty for any other text.
std::string LineMark(const std::string& position) {
  // The two words are tested before the text is read as a number. A number with a fraction gets no
  // mark: 6.5 becomes code 6, which no longer equals 6.5.
  if (position == "NONE") return SubstituteMark(kCameInToPinchHit);
  if (position == "PR") return SubstituteMark(kCameInToPinchRun);
  const double n = LeadingNumber(position);
  const int code = static_cast<int>(n);
  return code == n ? PositionMark(code) : "";
}

// Season batting average: hits over at-bats less walks; 0 without an at-bat.
float SeasonAverage(const BattingRecord& b) {
  // The at-bats on record include the walks, so these come off first: 450 at-bats with 50 walks
  // and 120 hits give 120 / 400 = .300. The zero test keeps a player who has only walked from
  // dividing by zero.
  const int atBats = b.SeasonAtBats - b.SeasonWalks;
  if (atBats == 0) return 0.0f;
  const int hits = b.SeasonSingles + b.SeasonDoubles + b.SeasonTriples + b.SeasonHomeRuns;
  return static_cast<float>(hits) / static_cast<float>(atBats);
}

// Season earned-run average over the innings taken to thirds; 0 without one.
float SeasonEra(const PitchingRecord& r) {
  // The stored innings are converted to a value in thirds before dividing. With 20 earned runs in
  // 60 innings the result is 180 / 60 = 3.00.
  const float innings = InningsValue(StoredInnings(r.SeasonInningsPitched));
  if (innings == 0.0f) return 0.0f;
  return static_cast<float>(r.SeasonEarnedRuns * 9) / innings;
}

// A pitcher's game innings as thirds; a text that is no number counts none.
float GameInnings(const PitcherGameLine& l) {
  const auto thirds = ParseTypedInnings(l.InningsPitched);
  return thirds ? InningsValue(*thirds) : 0.0f;
}

// The decision text: win before loss before save; empty without one.
std::string DecisionText(const PitcherGameLine& l, const PitchingRecord& r) {
  // The order of the tests decides for a line with more than one flag set. Wins and losses come
  // from the season record, as in "(W 12-5)"; a save shows the season's saves alone, as in "(S
  // 30)".
  if (l.Win) return "(W " + std::to_string(r.SeasonWins) + "-" + std::to_string(r.SeasonLosses) + ")";
  if (l.Loss) return "(L " + std::to_string(r.SeasonWins) + "-" + std::to_string(r.SeasonLosses) + ")";
  if (l.Save) return "(S " + std::to_string(r.SeasonSaves) + ")";
  return "";
}

// ".##0": three decimals, a digit before the point only from 1 up.
std::string AverageText(float value) { return FormatRate(value, 3); }

// "#.##": innings and the ERA with up to two decimals and the point always
// there ("9.", "6.33", ".33", "." for none); innings from ten on with one.
std::string InningsText(float value) { return BoxScoreInningsText(value, BoxScoreInnings::UpToTwoDecimals); }
std::string EraText(float value) { return FormatUpToWithPoint(value, 2); }

// The number a box holds: its leading digits, 0 for an empty box.
int64_t BoxNumber(const std::string& text) {
  // Reading stops at the first character that is not a digit, so "12x" gives 12 and "-3" gives 0.
  // It also stops once the number has passed 100000000, which keeps a long run of digits from
  // overflowing.
  int64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || n > 100000000) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The boxes open from the first one up to the first closed one.
int OpenInnings(const std::array<bool, kInningBoxes>& locked) {
  // An open box behind a closed one is not counted: with the tenth closed the result is 9,
  // whatever the eleventh holds. The bound is tested before the index, so the array is never read
  // past its end.
  int n = 0;
  while (n < kInningBoxes && !locked[static_cast<size_t>(n)]) ++n;
  return n;
}

std::string HeadingText(const std::string& visitor, const std::string& visitorRecord, const std::string& home,
                        const std::string& homeRecord) {
  // One All-Star club is enough to leave out both records, since the heading then has no place for
  // either.
  if (IsAllStarClub(visitor) || IsAllStarClub(home)) return visitor + " @ " + home;
  return visitor + " " + visitorRecord + " @ " + home + " " + homeRecord;
}

// The league-season condition: both leagues of a combined schedule, lower
// code first; the season alone otherwise.
std::pair<int64_t, int64_t> SeasonPair(int16_t code) {
  // A season with a single code gives that code twice, so the queries can always bind two values
  // to IN (?, ?). ScheduleCodes must return at least one code, as front and back are taken
  // unchecked.
  const std::vector<int> codes = ScheduleCodes(code);
  return {codes.front(), codes.back()};
}

// League codes come in pairs, the odd one first: 5 gives 6, and 6 gives 5.
int16_t PartnerLeague(int16_t code) { return static_cast<int16_t>(code % 2 == 1 ? code + 1 : code - 1); }

// The team record's text, or empty with the problem named.
std::string RecordTextOf(BoardRecords& files, const std::string& team, BoxScorePage& page) {
  // Lets the page be drawn without a readable team record: the heading then lacks that record and
  // the reason stands in Problems. The archive calls BoardRecordText directly instead, so there
  // the same failure stops the build.
  try {
    return BoardRecordText(files.Team(team));
  } catch (const std::exception& e) {
    page.Problems.push_back(e.what());
    return "";
  }
}

}  // namespace

// ------------------------------------------------------------- names

BoardYear BoardSeasonYear(int leagueSeasonCode) {
  // An unknown code gives a default BoardYear. The league number, 1 for National and 0 otherwise,
  // is the one the ballpark look-up compares with BallParkCards.League.
  const auto season = FindLeagueSeason(leagueSeasonCode);
  if (!season) return {};
  return {std::to_string(season->year), static_cast<int16_t>(season->league == League::National ? 1 : 0)};
}

std::string BoxScoreName(std::string_view name) {
  // Skips the first two characters and writes the rest with one capital: "J.SMITH" becomes
  // "Smith", and "J.McGEE" becomes "Mcgee". A name under three characters gives an empty text,
  // which also keeps both substr calls within the name.
  const size_t length = name.size();
  if (length < 3) return "";
  const std::string rest = TrimBlanks(name.substr(2));
  const std::string tail = TrimBlanks(name.substr(3));
  return ToUpperAscii(rest.substr(0, 1)) + ToLowerAscii(tail);
}

// Looks at the last five characters exactly as they are: lower case or a trailing blank makes it
// an ordinary club. The length test comes first because size() - 5 would wrap around for a shorter
// name.
bool IsAllStarClub(std::string_view name) { return name.size() >= 5 && name.substr(name.size() - 5) == "STARS"; }

// The spacing is uneven, one blank before the dash and two after it: 10 wins and 5 losses give
// "(10 -  5)". The archived heading holds the same text.
std::string BoardRecordText(const TeamRecord& t) {
  return "(" + std::to_string(t.Wins) + " -  " + std::to_string(t.Losses) + ")";
}

// Pads the year by half the heading's length, halves rounded to the even number: 41 characters
// give n = 20, so 32 blanks, the year and 20 blanks. The ballpark look-up trims this text and uses
// it as the card's year, so nothing but blanks may surround the year.
std::string BoardTitleText(const std::string& yearText, const std::string& headingText) {
  const size_t n = static_cast<size_t>(RoundHalfEven(static_cast<double>(headingText.size()) / 2.0));
  return std::string(n + 12, ' ') + yearText + std::string(n, ' ');
}

// ------------------------------------------------------------- look-ups

std::string LookUpBoardBallPark(Database& db, int16_t code, const std::string& homeTeam, const std::string& titleText,
                                int16_t league) {
  // Two different codes mean a schedule shared by both leagues. The club is then looked for under
  // either code.
  const auto [first, second] = SeasonPair(code);
  // 2002 and 2004 take a card of either league.
  const bool shared = first != second;
  // A shared schedule binds 1 and 0 and so accepts both leagues' cards; otherwise the season's own
  // league is bound twice.
  const int64_t league1 = shared ? 1 : league;
  const int64_t league2 = shared ? 0 : league;
  // A card is filed by city and a club by name, so the join goes through Teams.TeamCity. Ordering
  // by rowid settles which card counts when several fit.
  const auto row = db.QueryFirst(
      "SELECT BallParkCards.BallPark AS BallPark FROM BallParkCards, Teams "
      "WHERE Teams.LeagueID IN (?, ?) AND Teams.Team = ? AND BallParkCards.Team = Teams.TeamCity "
      "AND BallParkCards.CardYear = ? AND BallParkCards.League IN (?, ?) ORDER BY BallParkCards.rowid",
      {first, second, TrimBlanks(homeTeam), TrimBlanks(titleText), league1, league2}, "the home club's ballpark");
  // No matching card and a card without a ballpark name both give an empty text, not an error.
  return row ? row->OptionalText("BallPark").value_or("") : "";
}

// "No Wind" has to match exactly to drop the speed; any other direction is followed by it, as in
// "Out at 10 mph". The values are put in as typed. With an empty park the first line ends after
// "game at ".
std::array<std::string, 3> BuildBoardWeatherLines(const BoardGameEntry& e, const std::string& park) {
  std::array<std::string, 3> lines;
  lines[0] = e.Month + " " + e.DayNight + " game at " + park;
  lines[1] = e.WindDirection == "No Wind" ? e.WindDirection : e.WindDirection + " at " + e.WindSpeed + " mph";
  lines[2] = "Temperature was " + e.Temperature + " degrees";
  return lines;
}

// Trying the partner league finds the city of a club from the other league, for example 6 after 5.
// If neither league has the club, its trimmed name is returned, so the line score still has a
// label.
std::string GetBoardTeamCity(Database& db, int16_t code, const std::string& team) {
  const std::string name = TrimBlanks(team);
  // The season's code first, then once the partner league's.
  for (int16_t c : {code, PartnerLeague(code)}) {
    const auto [first, second] = SeasonPair(c);
    if (const auto row = db.QueryFirst("SELECT TeamCity FROM Teams WHERE LeagueID IN (?, ?) AND Team = ?",
                                       {first, second, name}, "the club's city")) {
      // A club without a city on record is shown by its name.
      const std::string city = row->OptionalText("TeamCity").value_or("");
      // The first row found ends the search, even one without a city; the partner league is not
      // asked then.
      return city.empty() ? name : city;
    }
  }
  return name;
}

// Nothing is kept between calls: each request goes to the file again, so a caller gets the totals
// as they stand at that moment. That matters when a box score is made after a game has been
// posted.
TeamRecord DiskBoardRecords::Team(const std::string& team) {
  return ReadTeamRecord(PlayerFileName(season_, team, TeamFile::Team));
}
BattingRecord DiskBoardRecords::Batting(const std::string& team, const std::string& name) {
  return ReadBattingRecord(PlayerFileName(season_, team, name, PlayerFile::Batting));
}
PitchingRecord DiskBoardRecords::Pitching(const std::string& team, const std::string& name) {
  return ReadPitchingRecord(PlayerFileName(season_, team, name, PlayerFile::Pitching));
}

// ------------------------------------------------------------- drawing

BoxScorePage DrawBoardBoxScore(BoardProgram& p, const BoardGameEntry& e, Database& db, BoardRecords& files) {
  // Each failed look-up is caught where it happens and costs only its own part of the page, so a
  // caller has to look at page.Problems to know whether the page is complete.
  BoxScorePage page;
  BoxScoreNotes recaps(BoxScoreCounts::Signed);
  const BoardYear year = BoardSeasonYear(p.LeagueSeasonCode);
  // The names are copied into the program, and the references below refer to those copies.
  // Changing either field while the page is drawn would change the club being looked up.
  p.BoardVisitorTeam = e.VisitorTeam;
  p.BoardHomeTeam = e.HomeTeam;
  const std::string& visitor = p.BoardVisitorTeam;
  const std::string& home = p.BoardHomeTeam;
  // Runs one database look-up and replaces a failure by the fallback, with the reason added to
  // Problems: an empty ballpark, or the club's name in place of its city.
  const auto databaseValue = [&page](auto lookUp, std::string fallback) {
    try {
      return lookUp();
    } catch (const std::exception& ex) {
      page.Problems.push_back(ex.what());
      return fallback;
    }
  };

  // Title, heading and weather.
  const std::string heading =
      HeadingText(visitor, RecordTextOf(files, visitor, page), home, RecordTextOf(files, home, page));
  // The title has to exist before the ballpark is looked up, because the look-up takes the card's
  // year from it.
  const std::string title = BoardTitleText(year.Text, heading);
  page.AddEmpty(kSurfaceFont);  // before the heading sets a size
  page.Add(30, title, 12);
  page.Add(30, heading, 12);
  const std::string park = databaseValue(
      [&] { return LookUpBoardBallPark(db, p.LeagueSeasonCode, home, title, year.League); }, std::string());
  const auto weather = BuildBoardWeatherLines(e, park);
  page.AddEmpty();
  // The three weather lines step to the right, by 0, 2 and 4 blanks.
  for (size_t i = 0; i < weather.size(); ++i) page.Add(42, std::string(2 * i, ' ') + weather[i]);
  page.AddEmpty();
  page.AddEmpty();

  // Line score: the visitor's open innings decide the columns of both rows.
  struct LineRow {
    // The row only points at the entry's boxes, so one loop can handle visitor and home alike
    // without copying them.
    const std::string* team;
    const std::array<std::string, kInningBoxes>* innings;
    const std::array<bool, kInningBoxes>* locked;
    const std::string *runs, *hits, *errors;
  };
  std::vector<BoxScoreLineScoreRow> lineScore;
  for (const LineRow& r :
       {LineRow{&visitor, &e.VisitorInnings, &e.VisitorLocked, &e.VisitorRuns, &e.VisitorHits, &e.VisitorErrors},
        LineRow{&home, &e.HomeInnings, &e.HomeLocked, &e.HomeRuns, &e.HomeHits, &e.HomeErrors}}) {
    const std::string label =
        IsAllStarClub(*r.team)
            ? *r.team
            : databaseValue([&] { return GetBoardTeamCity(db, p.LeagueSeasonCode, *r.team); }, TrimBlanks(*r.team));
    // Each row hands over its own open boxes, so a home club with eight open innings has eight
    // cells even under nine columns. The texts go in as typed; only the archive turns them into
    // numbers.
    const int open = OpenInnings(*r.locked);
    lineScore.push_back(
        {label, std::vector<std::string>(r.innings->begin(), r.innings->begin() + open), *r.runs, *r.hits, *r.errors});
  }
  AddLineScore(page, OpenInnings(e.VisitorLocked), lineScore, BoxScoreCounts::Plain);
  page.AddEmpty();

  // Each club's hitters and pitchers.
  for (const std::string* team : {&visitor, &home}) {
    // A club without lines still gets its batting and pitching headings, with no players below
    // them.
    const ClubSide side = SideOf(p, *team);
    AddBattingHeading(page, team == &visitor);
    for (const HitterGameLine* l : HittersInOrder(side)) {
      // If the season record cannot be read, the hitter is skipped altogether: neither his line
      // nor his recaps appear, since both need season totals.
      BattingRecord b;
      try {
        b = files.Batting(*team, l->Name);
      } catch (const std::exception& ex) {
        page.Problems.push_back(ex.what());
        continue;
      }
      // The AB column leaves out walks, just as the season average does: 5 at-bats on the line
      // with 1 walk print as 4.
      AddBattingLine(page, {BoxScoreName(l->Name) + " " + LineMark(l->Position), l->AtBats - l->Walks, l->Runs, l->Hits,
                            l->RunsBattedIn, l->Walks, l->Strikeouts, AverageText(SeasonAverage(b))});
      // One recap collection serves both clubs and is written by the footer, so it must be filled
      // before the footer is added.
      AddHitterRecaps(recaps, *l, b);
    }
    page.AddEmpty();
    AddPitchingHeading(page);
    for (const PitcherGameLine& l : PitchersInOrder(side)) {
      PitchingRecord r;
      try {
        r = files.Pitching(*team, l.Name);
      } catch (const std::exception& ex) {
        page.Problems.push_back(ex.what());
        continue;
      }
      // Wild pitches are the one recap taken from pitchers; the others come from the hitters'
      // table.
      if (l.WildPitches > 0)
        recaps.Add(BoxScoreNote::WildPitches, BoxScoreName(l.Name), l.WildPitches, r.SeasonWildPitches);
      const std::string decision = DecisionText(l, r);
      AddPitchingLine(
          page, {BoxScoreName(l.Name) + (decision.empty() ? "" : " " + decision), InningsText(GameInnings(l)), l.Runs,
                 l.EarnedRuns, l.Hits, l.HomeRuns, l.Walks, l.Strikeouts, EraText(SeasonEra(r))});
    }
    if (team == &visitor) page.AddEmpty();
  }

  // Recap lines.
  AddBoxScoreFooter(page, recaps, BoxScoreClubsLine("DP - ", visitor, e.VisitorDoublePlays, home, e.HomeDoublePlays),
                    BoxScoreClubsLine("LOB - ", visitor, e.VisitorLeftOnBase, home, e.HomeLeftOnBase));
  return page;
}

// ------------------------------------------------------------- archive

BoardBoxScoreArchive BuildBoardBoxScoreArchive(BoardProgram& p, const BoardGameEntry& e, int32_t gameNumber,
                                               Database& db, BoardRecords& files) {
  // Nothing is caught here. A team, player or ballpark read that throws ends the build before
  // anything is returned, so no partly filled archive can reach StoreBoardBoxScore.
  BoardBoxScoreArchive a;
  a.game.Table = "BoxScore";
  // A reference to the game row's columns: whatever is pushed to it below becomes part of that
  // row, in that order.
  Columns& g = a.game.Values;
  const BoardYear year = BoardSeasonYear(p.LeagueSeasonCode);
  p.BoardVisitorTeam = e.VisitorTeam;
  p.BoardHomeTeam = e.HomeTeam;
  const std::string& visitor = p.BoardVisitorTeam;
  const std::string& home = p.BoardHomeTeam;
  g = {{"l_seasonleague", int64_t{p.LeagueSeasonCode}}, {"l_gamenumber", int64_t{gameNumber}}, {"vc_year", year.Text}};

  // Both team records are read before the heading is put together, so they must be readable even
  // for an All-Star game, whose heading leaves them out.
  const std::string heading =
      HeadingText(visitor, BoardRecordText(files.Team(visitor)), home, BoardRecordText(files.Team(home)));
  const std::string title = BoardTitleText(year.Text, heading);
  const auto weather = BuildBoardWeatherLines(e, LookUpBoardBallPark(db, p.LeagueSeasonCode, home, title, year.League));
  g.push_back({"vc_heading", heading});
  for (size_t i = 0; i < weather.size(); ++i) g.push_back({"vc_weather" + std::to_string(i + 1), weather[i]});

  // At most twenty innings; the home club's stop where either club's box is closed.
  g.push_back({"vc_visitorteam", visitor});
  // A closed inning gets no column at all, while an open but empty box is stored as 0. With the
  // tenth box closed, the columns run from l_vinn1 to l_vinn9.
  for (int k = 1; k <= kInningBoxes && !e.VisitorLocked[static_cast<size_t>(k - 1)]; ++k)
    g.push_back({"l_vinn" + std::to_string(k), BoxNumber(e.VisitorInnings[static_cast<size_t>(k - 1)])});
  g.push_back({"l_vruns", BoxNumber(e.VisitorRuns)});
  g.push_back({"l_vhits", BoxNumber(e.VisitorHits)});
  g.push_back({"l_verrors", BoxNumber(e.VisitorErrors)});
  g.push_back({"vc_hometeam", home});
  for (int k = 1; k <= kInningBoxes; ++k) {
    const auto i = static_cast<size_t>(k - 1);
    // Stopping at either club's closed box means the home club never has more inning columns than
    // the visitor.
    if (e.HomeLocked[i] || e.VisitorLocked[i]) break;
    g.push_back({"l_hinn" + std::to_string(k), BoxNumber(e.HomeInnings[i])});
  }
  g.push_back({"l_hruns", BoxNumber(e.HomeRuns)});
  g.push_back({"l_hhits", BoxNumber(e.HomeHits)});
  g.push_back({"l_herrors", BoxNumber(e.HomeErrors)});

  // These arrays run in parallel: index 0 is the visitor and index 1 the home club in each, and
  // the loops below rely on it.
  const ClubSide sides[] = {SideOf(p, visitor), SideOf(p, home)};
  const std::string* teams[] = {&visitor, &home};
  std::vector<RowToInsert>* hitterRows[] = {&a.visitorHitters, &a.homeHitters};
  std::vector<RowToInsert>* pitcherRows[] = {&a.visitorPitchers, &a.homePitchers};
  const char* hitterTables[] = {"BoxScore_Visitor_Hitters", "BoxScore_Home_Hitters"};
  const char* pitcherTables[] = {"BoxScore_Visitor_Pitchers", "BoxScore_Home_Pitchers"};
  // Here both clubs' hitters come before any pitcher, unlike on the page. The recaps still match,
  // because wild pitches have a list of their own and each list takes the visitor's names first.
  BoxScoreNotes recaps(BoxScoreCounts::Signed);
  for (size_t s = 0; s < 2; ++s)
    for (const HitterGameLine* l : HittersInOrder(sides[s])) {
      const BattingRecord b = files.Batting(*teams[s], l->Name);
      AddHitterRecaps(recaps, *l, b);
      hitterRows[s]->push_back({hitterTables[s],
                                {{"vc_hitter", BoxScoreName(l->Name)},
                                 {"vc_position", LineMark(l->Position)},
                                 {"l_ab", int64_t{l->AtBats - l->Walks}},
                                 {"l_r", int64_t{l->Runs}},
                                 {"l_h", int64_t{l->Hits}},
                                 {"l_bi", int64_t{l->RunsBattedIn}},
                                 {"l_bb", int64_t{l->Walks}},
                                 {"l_so", int64_t{l->Strikeouts}},
                                 {"s_bavg", static_cast<double>(SeasonAverage(b))}}});
    }
  for (size_t s = 0; s < 2; ++s)
    for (const PitcherGameLine& l : PitchersInOrder(sides[s])) {
      const PitchingRecord r = files.Pitching(*teams[s], l.Name);
      if (l.WildPitches > 0)
        recaps.Add(BoxScoreNote::WildPitches, BoxScoreName(l.Name), l.WildPitches, r.SeasonWildPitches);
      const std::string decision = DecisionText(l, r);
      // The innings as this game counts them, in thirds to two places ("6.2"
      // typed is 6.33), as DERIZOZ archives a computer game's, so a stored box
      // score reads alike whichever program wrote it.
      const double innings = std::round(static_cast<double>(GameInnings(l)) * 100.0) / 100.0;
      // A pitcher without a decision gets a single blank in vc_record, not an empty text; the
      // drawn page adds nothing after his name.
      pitcherRows[s]->push_back({pitcherTables[s],
                                 {{"vc_pitcher", BoxScoreName(l.Name)},
                                  {"vc_record", decision.empty() ? std::string(" ") : decision},
                                  {"s_ip", static_cast<double>(static_cast<float>(innings))},
                                  {"l_r", int64_t{l.Runs}},
                                  {"l_er", int64_t{l.EarnedRuns}},
                                  {"l_h", int64_t{l.Hits}},
                                  {"l_hr", int64_t{l.HomeRuns}},
                                  {"l_bb", int64_t{l.Walks}},
                                  {"l_so", int64_t{l.Strikeouts}},
                                  {"s_era", static_cast<double>(SeasonEra(r))}}});
    }

  // These two columns are written for every game, while the recap columns below depend on what the
  // lists hold.
  g.push_back({"vc_recap2", BoxScoreClubsLine("DP - ", visitor, e.VisitorDoublePlays, home, e.HomeDoublePlays)});
  g.push_back({"vc_recap3", BoxScoreClubsLine("LOB - ", visitor, e.VisitorLeftOnBase, home, e.HomeLeftOnBase)});
  // A list without text adds no column, so the set of columns in the game row varies from game to
  // game.
  for (BoxScoreNote list : kFooterOrder)
    if (const auto text = recaps.Text(list)) g.push_back({BoxScoreNotes::Column(list), *text});
  return a;
}

// Each player row names its own table, so the lists can be passed on as they are. They go by
// pointer, and the archive has to live until the call returns.
int64_t StoreBoardBoxScore(Database& db, const BoardBoxScoreArchive& archive) {
  return StoreBoxScoreRows(
      db, archive.game,
      {&archive.visitorHitters, &archive.visitorPitchers, &archive.homeHitters, &archive.homePitchers});
}

}  // namespace tvr::board
