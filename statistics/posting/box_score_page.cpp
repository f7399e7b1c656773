/*
 * Builds the text page of one game's box score from the handed-over game state and the season's
 * club and player files. Draw opens the season files, has the pitchers of record decided on a
 * private copy of the program, then adds the sections in page order. Club and player files are
 * read through one wrapper that turns an exception into a named problem, so a missing file costs
 * its own lines and not the page. Batting and Pitching also gather notes as they go, which is why
 * the footer comes last.
 */
#include "statistics/posting/box_score_page.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "common/formats/game_side.h"
#include "common/formats/number_format.h"
#include "common/formats/season_catalogue.h"
#include "common/pages/box_score_batters.h"
#include "common/pages/box_score_sections.h"
#include "common/storage/file_io.h"
#include "statistics/leaders/innings.h"
#include "statistics/posting/box_score_archive.h"
#include "statistics/posting/pitching_decisions.h"
#include "statistics/posting/season_files.h"

namespace tvr::stats {

namespace {

std::string Whole(int n) { return std::to_string(n); }

// The length is tested first because size() - 5 would wrap around for a shorter name and make
// compare throw. Case does not matter, so "Allstars" matches too.
bool EndsInStars(std::string_view name) {
  const std::string upper = ToUpperAscii(name);
  return upper.size() >= 5 && upper.compare(upper.size() - 5, 5, "STARS") == 0;
}

// One object draws one page: Draw moves page_ out at the end. s_ refers into the object's own p_,
// so a copied object would go on reading the hand-over of the first.
class PageDrawing {
 public:
  // s_ binds to the copy and not to the caller's p, so a starter renamed while the decisions are
  // made is seen here as well. p_ must stay declared before s_.
  PageDrawing(const StatsProgram& p, Database* db) : p_(p), s_(p_.handOff), db_(db) {}

  BoxScorePage Draw();

 private:
  // Runs a read; what fails is named on the page and the read gives nothing.
  template <typename T>
  std::optional<T> Read(const std::function<T()>& read) {
    try {
      // Callers spell out T because it cannot be deduced from a lambda. The result is a copy, so
      // later code does not hold on to a record inside files_.
      return read();
    } catch (const std::exception& e) {
      // Batting may read one file twice, for the line and for the notes; its message is listed
      // once.
      if (std::find(page_.Problems.begin(), page_.Problems.end(), e.what()) == page_.Problems.end())
        page_.Problems.push_back(e.what());
      return std::nullopt;
    }
  }
  std::string Team(Side side) const { return Of(s_, side, sides::TeamName); }
  TeamRecord TeamFile(Side side) {
    // An unreadable club file gives a default record, so the footer still gets its two club lines.
    return Read<TeamRecord>([&] { return files_->Team(Team(side)); }).value_or(TeamRecord{});
  }
  std::vector<RosterRecord> Hitters(Side side) {
    return Read<std::vector<RosterRecord>>([&] { return files_->RosterOf(Team(side)).Hitters; })
        .value_or(std::vector<RosterRecord>{});
  }

  void Heading();
  void LineScore();
  void BattingLine(const std::string& label, const BattingRecord& b);
  void Batting(Side side);
  void Pitching(Side side);
  void Footer();

  StatsProgram p_;  // a copy: deciding the pitchers of record may rename a repeated starter
  const GameState& s_;
  Database* db_;
  std::optional<SeasonFileSet> files_;
  BoxScorePage page_;
  bool allStar_ = false;
  BoxScoreNotes notes_{BoxScoreCounts::Signed};
};

BoxScorePage PageDrawing::Draw() {
  const auto folder = p_.SeasonPath();
  if (!folder) {
    page_.Problems.push_back("No season is chosen.");
    return page_;
  }
  files_.emplace(*folder);
  allStar_ = EndsInStars(s_.VisitorTeamName) || EndsInStars(s_.HomeTeamName);
  // Must run before Pitching, which compares names with the decided texts and walks the list in
  // which a repeated starter has been replaced. The 0 only gives Read a value to return; if the
  // decision throws, the page is still drawn.
  Read<int>([&] {
    DecidePitchingRecords(p_, *files_, StatsMode::TextsOnly);
    return 0;
  });
  Heading();
  page_.AddEmpty();
  LineScore();
  Batting(Side::Visitors);
  Pitching(Side::Visitors);
  Batting(Side::Home);
  Pitching(Side::Home);
  Footer();
  // page_ is a member, so without the explicit move it would be copied.
  return std::move(page_);
}

void PageDrawing::Heading() {
  const std::string teams = Read<std::string>([&] {
                              return BoxScoreTeamsLine(p_, *files_);
                            }).value_or(s_.VisitorTeamName + " @ " + s_.HomeTeamName);
  const auto season = FindLeagueSeason(p_.LeagueSeasonCode);
  const std::string year = season ? std::to_string(season->year) : "";
  std::string problem;
  const std::string month = BoxScoreMonthText(p_, PostingGameNumber(p_), &problem);
  if (!problem.empty()) page_.Problems.push_back(problem);
  // The weather call reports into the same string, so a month problem left in it could be listed
  // twice.
  problem.clear();
  const auto weather = BoxScoreWeather(p_, month, &problem);
  if (!problem.empty()) page_.Problems.push_back(problem);
  page_.AddEmpty(kSurfaceFont);  // before the heading sets a size
  page_.Add(30, CentredYearLine(year, teams.size(), allStar_), 12);
  page_.Add(30, teams, 12);
  page_.AddEmpty();
  // Each weather line starts two blanks further in than the one before: 0, 2, 4.
  for (size_t i = 0; i < weather.size(); ++i) page_.Add(42, std::string(2 * i, ' ') + weather[i]);
  page_.AddEmpty();
}

// A game ended at 8.5 gives floor(8.0) + 1 = 9 columns, and one ended at 9.0 gives floor(8.5) + 1
// = 9 as well. The upper limit is the last index of the line score array.
void PageDrawing::LineScore() {
  // The half-inning the game ended in decides the columns of both clubs.
  const int n = std::clamp(static_cast<int>(std::floor(s_.InningValue - 0.5f)) + 1, 0,
                           static_cast<int>(s_.VisitorLineScore.size()) - 1);
  std::vector<BoxScoreLineScoreRow> rows;
  for (Side side : {Side::Visitors, Side::Home}) {
    std::string name = Team(side);
    // The city replaces the club name in this section only; the other sections need the name as
    // the key to the files. An all-star game, no database or a failed read keeps the name.
    if (!allStar_ && db_ != nullptr)
      name = Read<std::string>([&] { return BoxScoreTeamCity(*db_, p_.LeagueSeasonCode, name); }).value_or(name);
    BoxScoreLineScoreRow row{name,
                             {},
                             Whole(s_.TeamRuns[SideNumber(side)]),
                             Whole(Of(s_, side, sides::Hits)),
                             Whole(Of(s_, side, sides::Errors))};
    const auto& lineScore = Of(s_, side, sides::LineScore);
    // Innings are counted from 1, so element 0 is passed over.
    for (int i = 1; i <= n; ++i) row.innings.push_back(Whole(lineScore[static_cast<size_t>(i)]));
    rows.push_back(std::move(row));
  }
  AddLineScore(page_, n, rows, BoxScoreCounts::Signed);
}

void PageDrawing::BattingLine(const std::string& label, const BattingRecord& b) {
  const int gameHits = b.GameSingles + b.GameDoubles + b.GameTriples + b.GameHomeRuns;
  const double hits = gameHits + b.SeasonSingles + b.SeasonDoubles + b.SeasonTriples + b.SeasonHomeRuns;
  // The at-bat counts include walks, so they are taken off here and in the AB column: 5 with 1
  // walk shows as 4. The average covers the season and this game together, and is 0 without
  // at-bats.
  const double atBats = (b.GameAtBats + b.SeasonAtBats) - (b.GameWalks + b.SeasonWalks);
  const double average = atBats != 0 ? static_cast<float>(hits / atBats) : 0.0;
  AddBattingLine(page_, {label, b.GameAtBats - b.GameWalks, b.GameRunsScored, gameHits, b.GameRunsBattedIn, b.GameWalks,
                         b.GameStrikeouts, FormatRate(average, 3)});
}

void PageDrawing::Batting(Side side) {
  const std::string team = Team(side);
  page_.AddEmpty();
  AddBattingHeading(page_, side == Side::Visitors);
  const std::vector<RosterRecord> hitters = Hitters(side);
  for (const BoxScoreBatter& batter : BoxScoreBatters(s_, side, hitters)) {
    const auto b = Read<BattingRecord>([&] { return files_->Batting(team, TrimBlanks(batter.code)); });
    if (b) BattingLine(BoxScoreBatterLabel(BoxScoreDisplayName(batter.code), batter), *b);
  }
  // The notes go through the whole roster and not just the batters listed above, so they do not
  // depend on who got a line.
  for (const RosterRecord& r : hitters) {
    const std::string code = TrimBlanks(r.BatterCode);
    if (code.empty()) continue;
    const auto b = Read<BattingRecord>([&] { return files_->Batting(team, code); });
    if (b) notes_.AddBatting(BoxScoreDisplayName(r.BatterCode), *b);
  }
}

void PageDrawing::Pitching(Side side) {
  const std::string team = Team(side);
  const PitchersOfRecord& of = p_.pitchersOfRecord;
  page_.AddEmpty();
  AddPitchingHeading(page_);
  const auto& used = Of(s_, side, sides::PitchersUsed);
  // The list is used from index 1, so the highest valid count is its size less one.
  const int count = std::clamp<int>(Of(s_, side, sides::PitchersUsedCount), 0, static_cast<int>(used.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const std::string& code = used[static_cast<size_t>(i)];
    if (TrimBlanks(code).empty()) continue;
    const auto read = Read<PitchingRecord>([&] { return files_->Pitching(team, TrimBlanks(code)); });
    if (!read) continue;
    const PitchingRecord& r = *read;
    const float innings = RoundInningsPitched(r.GameInningsPitched);
    const float total = RoundInningsPitched(innings + RoundInningsPitched(r.SeasonInningsPitched));
    // Nine times the earned runs over the innings, this game included: 30 runs in 90 innings give
    // 3.00. Without innings it is 0, even if runs were charged.
    const double era = total == 0 ? 0.0 : static_cast<float>((r.SeasonEarnedRuns + r.GameEarnedRuns) * 9) / total;
    const int hits = r.GameSinglesAllowed + r.GameDoublesAllowed + r.GameTriplesAllowed + r.GameHomeRunsAllowed;
    const std::string name = BoxScoreDisplayName(code);
    // A pitcher who faced nobody has no line, but his wild pitches count.
    if (r.GameWildPitches >= 1)
      notes_.Add(BoxScoreNote::WildPitches, name, r.GameWildPitches, r.GameWildPitches + r.SeasonWildPitches);
    // One walk or hit is enough for a line, even with nobody out.
    if (innings == 0 && r.GameWalks == 0 && hits == 0) continue;
    std::string label = name;
    // The decided names were taken from this same list, so the untrimmed code compares equal.
    if (code == of.WinningPitcher)
      label += " " + of.WinningPitcherRecord;
    else if (code == of.LosingPitcher)
      label += " " + of.LosingPitcherRecord;
    else if (code == of.SavingPitcher)
      label += " " + of.SavingPitcherRecord;
    AddPitchingLine(
        page_, {label, BoxScoreInningsText(innings, BoxScoreInnings::TwoDecimals), r.GameRunsAllowed, r.GameEarnedRuns,
                hits, r.GameHomeRunsAllowed, r.GameWalks, r.GameStrikeouts, FormatRate(era, 2)});
  }
}

void PageDrawing::Footer() {
  const TeamRecord visitors = TeamFile(Side::Visitors), home = TeamFile(Side::Home);
  const std::string visitorWord = Team(Side::Visitors);
  const std::string homeWord = Team(Side::Home);
  AddBoxScoreFooter(
      page_, notes_,
      BoxScoreClubsLine("DP - ", visitorWord, Whole(visitors.GameDoublePlays), homeWord, Whole(home.GameDoublePlays)),
      BoxScoreClubsLine("LOB - ", visitorWord, Whole(visitors.GameLeftOnBase), homeWord, Whole(home.GameLeftOnBase)));
}

}  // namespace

BoxScorePage DrawBoxScore(const StatsProgram& p, Database* db) { return PageDrawing(p, db).Draw(); }

}  // namespace tvr::stats
