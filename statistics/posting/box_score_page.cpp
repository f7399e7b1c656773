#include "statistics/posting/box_score_page.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "common/file_io.h"
#include "common/game_side.h"
#include "common/number_format.h"
#include "common/season_catalogue.h"
#include "statistics/leaders/innings.h"
#include "statistics/posting/box_score_archive.h"
#include "statistics/posting/pitching_decisions.h"
#include "statistics/posting/season_files.h"

namespace tvr::stats {

namespace {

constexpr size_t kNoteEntries = 11;  // a footer list names at most 11 players

// The footer lists in the order a hitter is checked; wild pitches come from
// the pitchers' lines.
enum NoteList { kErrors, kHomeRuns, kRbis, kSteals, kCaught, kDoubles, kTriples, kPassedBalls, kWildPitches, kLists };
struct HitterNote {
  NoteList list;
  int16_t BattingRecord::*game;
  int16_t BattingRecord::*season;
};
constexpr HitterNote kHitterNotes[] = {
    {kErrors, &BattingRecord::GameErrors, &BattingRecord::SeasonErrors},
    {kHomeRuns, &BattingRecord::GameHomeRuns, &BattingRecord::SeasonHomeRuns},
    {kRbis, &BattingRecord::GameRunsBattedIn, &BattingRecord::SeasonRunsBattedIn},
    {kSteals, &BattingRecord::GameStolenBases, &BattingRecord::SeasonStolenBases},
    {kCaught, &BattingRecord::GameCaughtStealing, &BattingRecord::SeasonCaughtStealing},
    {kDoubles, &BattingRecord::GameDoubles, &BattingRecord::SeasonDoubles},
    {kTriples, &BattingRecord::GameTriples, &BattingRecord::SeasonTriples},
    {kPassedBalls, &BattingRecord::GamePassedBalls, &BattingRecord::SeasonPassedBalls},
};
// The footer rows after E, DP and LOB, with their prefixes.
constexpr std::pair<NoteList, const char*> kLowerFooter[] = {
    {kSteals, "SB - "},   {kCaught, "CS - "}, {kDoubles, "2B - "},     {kTriples, "3B - "},
    {kHomeRuns, "HR - "}, {kRbis, "RBIS - "}, {kPassedBalls, "PB - "}, {kWildPitches, "WP - "},
};
constexpr const char* kPositions[] = {"", "p", "c", "1b", "2b", "3b", "ss", "lf", "cf", "rf", "dh"};

std::string Whole(int n) { return std::to_string(n); }
// A count with room for its sign: " 7", "-1".
std::string Signed(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

bool EndsInStars(std::string_view name) {
  const std::string upper = ToUpperAscii(name);
  return upper.size() >= 5 && upper.compare(upper.size() - 5, 5, "STARS") == 0;
}

std::string Capitalized(std::string_view word) {
  return ToUpperAscii(word.substr(0, 1)) + ToLowerAscii(word.size() > 1 ? word.substr(1) : "");
}

struct Note {
  std::string name;
  int game = 0;
  int season = 0;
};

class PageDrawing {
 public:
  PageDrawing(const StatsProgram& p, Database* db) : p_(p), s_(p_.handOff), db_(db) {}

  BoxScorePage Draw();

 private:
  // Runs a read; what fails is named on the page and the read gives nothing.
  template <typename T>
  std::optional<T> Read(const std::function<T()>& read) {
    try {
      return read();
    } catch (const std::exception& e) {
      if (std::find(page_.Problems.begin(), page_.Problems.end(), e.what()) == page_.Problems.end())
        page_.Problems.push_back(e.what());
      return std::nullopt;
    }
  }
  std::string Team(Side side) const { return Of(s_, side, sides::TeamName); }
  TeamRecord TeamFile(Side side) {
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
  void AddNote(NoteList list, Note note) {
    if (notes_[list].size() < kNoteEntries) notes_[list].push_back(std::move(note));
  }
  void NoteRow(NoteList list, const char* prefix);

  StatsProgram p_;  // a copy: deciding the pitchers of record may rename a repeated starter
  const GameState& s_;
  Database* db_;
  std::optional<SeasonFileSet> files_;
  BoxScorePage page_;
  bool allStar_ = false;
  std::array<std::vector<Note>, kLists> notes_;
};

BoxScorePage PageDrawing::Draw() {
  const auto folder = p_.SeasonPath();
  if (!folder) {
    page_.Problems.push_back("No season is chosen.");
    return page_;
  }
  files_.emplace(*folder);
  allStar_ = EndsInStars(s_.VisitorTeamName) || EndsInStars(s_.HomeTeamName);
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
  problem.clear();
  const auto weather = BoxScoreWeather(p_, month, &problem);
  if (!problem.empty()) page_.Problems.push_back(problem);
  page_.AddEmpty();
  page_.Add(30, CentredYearLine(year, teams.size(), allStar_), 12);
  page_.Add(30, teams, 12);
  page_.AddEmpty();
  for (size_t i = 0; i < weather.size(); ++i) page_.Add(42, std::string(2 * i, ' ') + weather[i]);
  page_.AddEmpty();
}

void PageDrawing::LineScore() {
  // The half-inning the game ended in decides the columns of both clubs.
  const int n = std::clamp(static_cast<int>(std::floor(s_.InningValue - 0.5f)) + 1, 0,
                           static_cast<int>(s_.VisitorLineScore.size()) - 1);
  BoxScoreRow header{8, {}};
  for (int i = 1; i <= n; ++i) header.Texts.push_back({25 + 5 * (i - 1), Signed(i)});
  header.Texts.push_back({25 + 5 * n, "R"});
  header.Texts.push_back({29 + 5 * n, "H"});
  header.Texts.push_back({34 + 5 * n, "E"});
  page_.Rows.push_back(header);
  for (Side side : {Side::Visitors, Side::Home}) {
    std::string name = Team(side);
    if (!allStar_ && db_ != nullptr)
      name = Read<std::string>([&] { return BoxScoreTeamCity(*db_, p_.LeagueSeasonCode, name); }).value_or(name);
    BoxScoreRow row{8, {{2, name}}};
    const auto& lineScore = Of(s_, side, sides::LineScore);
    for (int i = 1; i <= n; ++i) row.Texts.push_back({25 + 5 * (i - 1), Whole(lineScore[static_cast<size_t>(i)])});
    row.Texts.push_back({25 + 5 * n, Whole(s_.TeamRuns[SideNumber(side)])});
    row.Texts.push_back({29 + 5 * n, Whole(Of(s_, side, sides::Hits))});
    row.Texts.push_back({34 + 5 * n, Whole(Of(s_, side, sides::Errors))});
    page_.Rows.push_back(row);
  }
}

void PageDrawing::BattingLine(const std::string& label, const BattingRecord& b) {
  const int gameHits = b.GameSingles + b.GameDoubles + b.GameTriples + b.GameHomeRuns;
  const double hits = gameHits + b.SeasonSingles + b.SeasonDoubles + b.SeasonTriples + b.SeasonHomeRuns;
  const double atBats = (b.GameAtBats + b.SeasonAtBats) - (b.GameWalks + b.SeasonWalks);
  const double average = atBats != 0 ? static_cast<float>(hits / atBats) : 0.0;
  page_.Rows.push_back({8,
                        {{2, label},
                         {25, Whole(b.GameAtBats - b.GameWalks)},
                         {30, Whole(b.GameRunsScored)},
                         {36, Whole(gameHits)},
                         {41, Whole(b.GameRunsBattedIn)},
                         {46, Whole(b.GameWalks)},
                         {51, Whole(b.GameStrikeouts)},
                         {56, FormatRate(average, 3)}}});
}

void PageDrawing::Batting(Side side) {
  const std::string team = Team(side);
  page_.AddEmpty();
  page_.Rows.push_back({8,
                        {{25, "AB"},
                         {30, "R"},
                         {36, "H"},
                         {41, "BI"},
                         {46, "BB"},
                         {51, "SO"},
                         {56, side == Side::Visitors ? "BAvg" : "Bavg"}}});
  const auto& starters = Of(s_, side, sides::StartingLineup);
  const auto& positions = Of(s_, side, sides::StartingPositions);
  const auto& subs = Of(s_, side, sides::BoxScoreSubs);
  const auto& subSlots = Of(s_, side, sides::BoxScoreSubSlots);
  const std::vector<RosterRecord> hitters = Hitters(side);
  auto isStarter = [&starters](const std::string& name) {
    return std::any_of(starters.begin() + 1, starters.end(),
                       [&name](const std::string& st) { return TrimBlanks(st) == name; });
  };
  for (int slot = 1; slot <= 9; ++slot) {
    const std::string& starter = starters[static_cast<size_t>(slot)];
    if (!TrimBlanks(starter).empty()) {
      const int16_t code = positions[static_cast<size_t>(slot)];
      const auto b = Read<BattingRecord>([&] { return files_->Batting(team, TrimBlanks(starter)); });
      if (b) BattingLine(BoxScoreDisplayName(starter) + " " + (code >= 1 && code <= 10 ? kPositions[code] : ""), *b);
    }
    for (size_t k = 0; k < subs.size(); ++k) {
      const std::string sub = TrimBlanks(subs[k]);
      if (subSlots[k] != slot || sub.empty() || isStarter(sub)) continue;
      for (const RosterRecord& r : hitters) {
        if (TrimBlanks(r.BatterCode) != sub) continue;
        const auto b = Read<BattingRecord>([&] { return files_->Batting(team, sub); });
        if (b) BattingLine(BoxScoreDisplayName(r.BatterCode) + " ph ", *b);
      }
    }
  }
  for (const RosterRecord& r : hitters) {
    const std::string code = TrimBlanks(r.BatterCode);
    if (code.empty()) continue;
    const auto b = Read<BattingRecord>([&] { return files_->Batting(team, code); });
    if (!b) continue;
    for (const HitterNote& rule : kHitterNotes)
      if ((*b).*rule.game >= 1)
        AddNote(rule.list, {BoxScoreDisplayName(r.BatterCode), (*b).*rule.game, (*b).*rule.game + (*b).*rule.season});
  }
}

void PageDrawing::Pitching(Side side) {
  const std::string team = Team(side);
  const PitchersOfRecord& of = p_.pitchersOfRecord;
  page_.AddEmpty();
  page_.Rows.push_back(
      {8, {{25, "IP"}, {30, "R"}, {35, "ER"}, {40, "H"}, {45, "HR"}, {50, "BB"}, {55, "SO"}, {60, "ERA"}}});
  const auto& used = Of(s_, side, sides::PitchersUsed);
  const int count = std::clamp<int>(Of(s_, side, sides::PitchersUsedCount), 0, static_cast<int>(used.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const std::string& code = used[static_cast<size_t>(i)];
    if (TrimBlanks(code).empty()) continue;
    const auto read = Read<PitchingRecord>([&] { return files_->Pitching(team, TrimBlanks(code)); });
    if (!read) continue;
    const PitchingRecord& r = *read;
    const float innings = RoundInningsPitched(r.GameInningsPitched);
    const float total = RoundInningsPitched(innings + RoundInningsPitched(r.SeasonInningsPitched));
    const double era = total == 0 ? 0.0 : static_cast<float>((r.SeasonEarnedRuns + r.GameEarnedRuns) * 9) / total;
    const int hits = r.GameSinglesAllowed + r.GameDoublesAllowed + r.GameTriplesAllowed + r.GameHomeRunsAllowed;
    const std::string name = BoxScoreDisplayName(code);
    // A pitcher who faced nobody has no line, but his wild pitches count.
    if (r.GameWildPitches >= 1)
      AddNote(kWildPitches, {name, r.GameWildPitches, r.GameWildPitches + r.SeasonWildPitches});
    if (innings == 0 && r.GameWalks == 0 && hits == 0) continue;
    std::string label = name;
    if (code == of.WinningPitcher)
      label += " " + of.WinningPitcherRecord;
    else if (code == of.LosingPitcher)
      label += " " + of.LosingPitcherRecord;
    else if (code == of.SavingPitcher)
      label += " " + of.SavingPitcherRecord;
    page_.Rows.push_back({8,
                          {{2, label},
                           {25, FormatRate(innings, 2)},
                           {30, Whole(r.GameRunsAllowed)},
                           {35, Whole(r.GameEarnedRuns)},
                           {40, Whole(hits)},
                           {45, Whole(r.GameHomeRunsAllowed)},
                           {50, Whole(r.GameWalks)},
                           {55, Whole(r.GameStrikeouts)},
                           {60, FormatRate(era, 2)}}});
  }
}

void PageDrawing::NoteRow(NoteList list, const char* prefix) {
  const auto& notes = notes_[list];
  if (notes.empty()) return;
  std::string text = prefix;
  for (size_t i = 0; i < notes.size(); ++i)
    text += (i ? " " : "") + notes[i].name + " " + Signed(notes[i].game) + "(" + Signed(notes[i].season) + ")";
  page_.Add(2, text);
}

void PageDrawing::Footer() {
  const TeamRecord visitors = TeamFile(Side::Visitors), home = TeamFile(Side::Home);
  const std::string visitorWord = Capitalized(Team(Side::Visitors));
  const std::string homeWord = Capitalized(Team(Side::Home));
  page_.AddEmpty();
  NoteRow(kErrors, "E - ");
  page_.Add(1, "  DP - " + visitorWord + " " + Whole(visitors.GameDoublePlays) + " " + homeWord + " " +
                   Whole(home.GameDoublePlays));
  page_.Add(1, "  LOB - " + visitorWord + " " + Whole(visitors.GameLeftOnBase) + " " + homeWord + " " +
                   Whole(home.GameLeftOnBase));
  for (const auto& [list, prefix] : kLowerFooter) NoteRow(list, prefix);
  // The page ends with the wild-pitch row's line end.
  if (notes_[kWildPitches].empty()) page_.AddEmpty();
}

}  // namespace

BoxScorePage DrawBoxScore(const StatsProgram& p, Database* db) { return PageDrawing(p, db).Draw(); }

}  // namespace tvr::stats
