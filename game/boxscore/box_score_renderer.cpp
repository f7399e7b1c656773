/*
 * Turns a game and the player, team, schedule and weather files of its season folder into a
 * printable box score page. One drawing object makes one page: heading, line score, then batting
 * and pitching for the visitors and the home club, then the footer. The batting and pitching
 * passes gather notes that the footer prints, so the footer must come last. A file that cannot be
 * read does not stop the page: its error text joins the page's problem list and the drawing goes
 * on with blank or zero values, or leaves that line out.
 */
#include "game/boxscore/box_score_renderer.h"

#include <cmath>
#include <functional>
#include <optional>

#include "common/formats/number_format.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/formats/weather_record.h"
#include "common/pages/box_score_batters.h"
#include "common/pages/box_score_model.h"
#include "common/pages/box_score_sections.h"
#include "common/storage/file_io.h"
#include "game/cards/weather.h"
#include "game/engine/season_rules.h"

namespace tvr {

namespace {

std::string Whole(int value) { return std::to_string(value); }

// One drawing: the game, the page and the footer lists it fills.
class BoxScoreDrawing {
 public:
  explicit BoxScoreDrawing(const Game& g) : g_(g), s_(g.state) {}

  // Call it once per object, because it moves the finished page out.
  BoxScorePage Draw();

 private:
  // Turns an exception from a file or database read into an empty optional and records its message
  // on the page. Exceptions not derived from std::exception still pass through.
  template <typename Record>
  std::optional<Record> Read(const std::function<Record()>& read) {
    try {
      return read();
    } catch (const std::exception& e) {
      page_.Problems.push_back(e.what());
      return std::nullopt;
    }
  }
  // Nothing is cached here, unlike the rosters and team records, so each call reads the file
  // again.
  std::optional<BattingRecord> Batting(const std::string& team, const std::string& code) {
    return Read<BattingRecord>(
        [&] { return ReadBattingRecord(PlayerFileName(g_.seasonFolder, team, code, PlayerFile::Batting)); });
  }
  const std::vector<RosterRecord>& Hitters(Side side);
  TeamRecord Team(Side side);

  void Heading();
  std::string Month();
  void LineScore();
  void BatterLines(Side side);
  void BattingLine(const std::string& label, const BattingRecord& b);
  void CollectNotes(Side side);
  void PitcherLine(Side side, int k);
  void Footer();
  std::string TeamName(Side side) const { return TrimBlanks(Of(s_, side, sides::TeamName)); }

  // Both references point into the caller's game, which must outlive the drawing.
  const Game& g_;
  const GameState& s_;
  BoxScorePage page_;
  bool allStar_ = false;
  BoxScoreNotes notes_{BoxScoreCounts::Plain};
  // An empty optional means not read yet; after a failed read it holds an empty list, so the
  // failure is recorded once and not retried.
  std::array<std::optional<std::vector<RosterRecord>>, 2> rosters_;
  std::array<std::optional<TeamRecord>, 2> teams_;
};

// The reference points into the cache and stays valid for the life of the drawing, since a filled
// entry is not replaced.
const std::vector<RosterRecord>& BoxScoreDrawing::Hitters(Side side) {
  auto& roster = rosters_[SideNumber(side)];
  if (!roster) {
    const auto read =
        Read<Roster>([&] { return ReadRoster(PlayerFileName(g_.seasonFolder, TeamName(side), TeamFile::Roster)); });
    roster = read ? read->Hitters : std::vector<RosterRecord>{};
  }
  return *roster;
}

TeamRecord BoxScoreDrawing::Team(Side side) {
  auto& team = teams_[SideNumber(side)];
  if (!team) {
    const auto read = Read<TeamRecord>(
        [&] { return ReadTeamRecord(PlayerFileName(g_.seasonFolder, TeamName(side), TeamFile::Team)); });
    // A failed read is kept as a default record, so the heading and the footer work from the same
    // values.
    team = read.value_or(TeamRecord{});
  }
  return *team;
}

BoxScorePage BoxScoreDrawing::Draw() {
  // Set before anything is drawn, because the month, the year line and the line score depend on
  // it.
  allStar_ = IsAllStarClub(s_.VisitorTeamName) || IsAllStarClub(s_.HomeTeamName);
  Heading();
  page_.AddEmpty();
  LineScore();
  for (Side side : {Side::Visitors, Side::Home}) {
    page_.AddEmpty();
    AddBattingHeading(page_, side == Side::Visitors);
    BatterLines(side);
    CollectNotes(side);
    page_.AddEmpty();
    AddPitchingHeading(page_);
    const int pitchers = Of(s_, side, sides::PitchersUsedCount);
    // Pitchers are numbered from 1 and slot 0 is skipped; the size check keeps a too large count
    // from reading past the array.
    for (int k = 1; k <= pitchers && k < static_cast<int>(s_.VisitorPitchersUsed.size()); ++k) PitcherLine(side, k);
  }
  Footer();
  return std::move(page_);
}

std::string BoxScoreDrawing::Month() {
  if (allStar_) return "July";
  if (s_.GameMode == 0) return "";
  const auto month = Read<int>([&] {
    // Before the first game there is no record of it to read.
    const int game = GameNumberAtHand(g_.seasonFolder, s_.LeagueSeasonCode);
    if (game < 1) return 0;
    const auto file = ScheduleFile(g_.seasonFolder, s_.LeagueSeasonCode);
    if (!file) return 0;
    return static_cast<int>(ReadScheduleGame(*file, game).MonthNumber);
  });
  // A failed read gives an empty name, while a missing game or schedule passes month 0 on to the
  // name lookup.
  return month ? BoxScoreMonthName(*month) : "";
}

void BoxScoreDrawing::Heading() {
  const TeamRecord visitors = Team(Side::Visitors), home = Team(Side::Home);
  // The title is built before the year line, which is centred on the title's length.
  const std::string title = BoxScoreTitle(s_, visitors.Wins, visitors.Losses, home.Wins, home.Losses);
  const std::string yearLine = CentredYearLine(GetSeasonYear(s_.LeagueSeasonCode), title.size(), allStar_);
  const std::string month = Month();
  page_.AddEmpty(kSurfaceFont);  // before the heading sets a size
  page_.Add(30, yearLine, 12);
  page_.Add(30, title, 12);
  WeatherRecord weather;
  const auto read = Read<WeatherRecord>([&] {
    return ReadWeatherRecord(WeatherFilePath(g_.seasonFolder, TrimBlanks(s_.HomeTeamName)), s_.LeagueSeasonCode);
  });
  const auto lines = HeadingWeatherLines(month, read.value_or(WeatherRecord{}));
  page_.AddEmpty();
  // Each line is indented two blanks more than the one before: 0, 2, then 4.
  for (int i = 0; i < 3; ++i) page_.Add(42, std::string(static_cast<size_t>(2 * i), ' ') + lines[i]);
  page_.AddEmpty();
}

void BoxScoreDrawing::LineScore() {
  const int n = BoxScoreInningsShown(s_.InningValue);
  std::vector<BoxScoreLineScoreRow> rows;
  for (Side side : {Side::Visitors, Side::Home}) {
    std::string name = TeamName(side);
    if (!allStar_ && g_.database != nullptr) {
      const auto city =
          Read<std::optional<std::string>>([&] { return LookUpTeamCity(*g_.database, name, s_.LeagueSeasonCode); });
      // The outer optional is empty when the lookup threw, the inner one when it found no city;
      // both leave the team name in place.
      if (city && *city) name = **city;
      // A club in neither league of its season shows under its own name.
    }
    BoxScoreLineScoreRow row{
        name, {}, Whole(Runs(s_, side)), Whole(Of(s_, side, sides::Hits)), Whole(Of(s_, side, sides::Errors))};
    const auto& lineScore = Of(s_, side, sides::LineScore);
    // Innings start at slot 1. If more innings are shown than the array holds, the row simply ends
    // early.
    for (int i = 1; i <= n && i < static_cast<int>(lineScore.size()); ++i)
      row.innings.push_back(Whole(lineScore[static_cast<size_t>(i)]));
    rows.push_back(std::move(row));
  }
  AddLineScore(page_, n, rows, BoxScoreCounts::Plain);
}

void BoxScoreDrawing::BattingLine(const std::string& label, const BattingRecord& b) {
  const int gameHits = b.GameSingles + b.GameDoubles + b.GameTriples + b.GameHomeRuns;
  // Season sums are 16-bit in the files; the stored at-bats count walks.
  const int16_t seasonHits =
      static_cast<int16_t>(gameHits + b.SeasonSingles + b.SeasonDoubles + b.SeasonTriples + b.SeasonHomeRuns);
  // Walks come off both parts: 5 at-bats with 1 walk today and 95 with 9 before give 100 - 10 =
  // 90, so 27 hits make an average of .300.
  const int16_t atBats = static_cast<int16_t>(b.GameAtBats + b.SeasonAtBats - (b.GameWalks + b.SeasonWalks));
  const float average = atBats != 0 ? static_cast<float>(seasonHits) / static_cast<float>(atBats) : 0.0f;
  AddBattingLine(page_, {label, b.GameAtBats - b.GameWalks, b.GameRunsScored, gameHits, b.GameRunsBattedIn, b.GameWalks,
                         b.GameStrikeouts, FormatRate(average, 3)});
}

void BoxScoreDrawing::BatterLines(Side side) {
  for (const BoxScoreBatter& batter : BoxScoreBatters(s_, side, Hitters(side))) {
    const auto b = Batting(TeamName(side), batter.code);
    // A batter whose file cannot be read still gets a line, with zeros.
    BattingLine(BoxScoreBatterLabel(BoxScoreDisplayName(batter.code), batter), b.value_or(BattingRecord{}));
  }
}

void BoxScoreDrawing::CollectNotes(Side side) {
  // Goes through the whole roster, not just the batters listed above, and skips players whose file
  // cannot be read.
  for (const RosterRecord& r : Hitters(side)) {
    if (TrimBlanks(r.BatterCode).empty()) continue;
    const auto b = Batting(TeamName(side), r.BatterCode);
    if (b) notes_.AddBatting(BoxScoreDisplayName(r.BatterCode), *b);
  }
}

void BoxScoreDrawing::PitcherLine(Side side, int k) {
  const std::string& code = Of(s_, side, sides::PitchersUsed)[static_cast<size_t>(k)];
  if (TrimBlanks(code).empty()) return;
  const auto read = Read<PitchingRecord>(
      [&] { return ReadPitchingRecord(PlayerFileName(g_.seasonFolder, TeamName(side), code, PlayerFile::Pitching)); });
  if (!read) return;
  const PitchingRecord& p = *read;
  const float gameInnings = RoundInningsPitched(p.GameInningsPitched);
  // Today's innings are rounded before they are added to the rounded season innings, and the sum
  // is rounded again. With 3 earned runs in 9 innings the average is 27 / 9 = 3.00; zero innings
  // give 0.
  const float innings = RoundInningsPitched(gameInnings + RoundInningsPitched(p.SeasonInningsPitched));
  const int earnedRuns = p.GameEarnedRuns + p.SeasonEarnedRuns;
  const float era = innings != 0 ? static_cast<float>(earnedRuns * 9) / innings : 0.0f;
  const std::string name = BoxScoreDisplayName(code);
  // Noted before the check for an empty line below, so a pitcher left off the page for having no
  // innings, walks or hits still has his wild pitches in the footer.
  if (p.GameWildPitches >= 1)
    notes_.Add(BoxScoreNote::WildPitches, name, p.GameWildPitches, p.GameWildPitches + p.SeasonWildPitches);
  const int hits = p.GameSinglesAllowed + p.GameDoublesAllowed + p.GameTriplesAllowed + p.GameHomeRunsAllowed;
  if (gameInnings == 0 && p.GameWalks == 0 && hits == 0) return;
  AddPitchingLine(
      page_, {name, BoxScoreInningsText(gameInnings, BoxScoreInnings::TwoDecimals), p.GameRunsAllowed, p.GameEarnedRuns,
              hits, p.GameHomeRunsAllowed, p.GameWalks, p.GameStrikeouts, FormatRate(era, 2)});
}

// The team records come from the cache filled by the heading.
void BoxScoreDrawing::Footer() {
  const TeamRecord visitors = Team(Side::Visitors), home = Team(Side::Home);
  const std::string visitorName = TeamName(Side::Visitors);
  const std::string homeName = TeamName(Side::Home);
  AddBoxScoreFooter(
      page_, notes_,
      BoxScoreClubsLine("DP - ", visitorName, Whole(visitors.GameDoublePlays), homeName, Whole(home.GameDoublePlays)),
      BoxScoreClubsLine("LOB - ", visitorName, Whole(visitors.GameLeftOnBase), homeName, Whole(home.GameLeftOnBase)));
}

}  // namespace

BoxScorePage RenderBoxScore(const Game& g) { return BoxScoreDrawing(g).Draw(); }

std::string BoxScoreDisplayName(std::string_view code) {
  // The first two characters of a code are dropped: "12SMITH" becomes "Smith". A code of two
  // characters or fewer gives an empty name, and the size checks keep substr from throwing.
  const std::string first = code.size() > 2 ? TrimBlanks(code.substr(2)) : "";
  const std::string rest = code.size() > 3 ? TrimBlanks(code.substr(3)) : "";
  return ToUpperAscii(first.substr(0, 1)) + ToLowerAscii(rest);
}

std::string BoxScoreTitle(const GameState& s, int16_t visitorWins, int16_t visitorLosses, int16_t homeWins,
                          int16_t homeLosses) {
  const bool allStar = IsAllStarClub(s.VisitorTeamName) || IsAllStarClub(s.HomeTeamName);
  if (allStar || s.GameMode == 0) return s.VisitorTeamName + " @ " + s.HomeTeamName;
  auto record = [](int wins, int losses) { return "(" + Whole(wins) + " -  " + Whole(losses) + ")"; };
  std::string visitors, home;
  const int v = Runs(s, Side::Visitors), h = Runs(s, Side::Home);
  // The records passed in do not count this game, so it is added here: visitors at 10-5 who beat a
  // home club at 8-7 show as 11-5 and 8-8. With the score level both records stay empty.
  if (v > h) {
    visitors = record(visitorWins + 1, visitorLosses);
    home = record(homeWins, homeLosses + 1);
  } else if (h > v) {
    visitors = record(visitorWins, visitorLosses + 1);
    home = record(homeWins + 1, homeLosses);
  }
  return s.VisitorTeamName + " " + visitors + " @ " + s.HomeTeamName + " " + home;
}

// Rounds to the nearest whole inning, halves upward: 9.0 gives floor(8.5) + 1 = 9, and 9.5 gives
// floor(9.0) + 1 = 10.
int BoxScoreInningsShown(float inningValue) { return static_cast<int>(std::floor(inningValue - 0.5f)) + 1; }

}  // namespace tvr
