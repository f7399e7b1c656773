/*
 * Locks down a board game: turns its line score and players' lines into new season totals,
 * database rows and a box score, and commits them as one posting plan. LockDownGame checks the
 * entry first, then changes records that WorkingFiles holds in memory, so a refusal on the way
 * leaves the season files unwritten. Order counts: the rest counters go up before the pitchers'
 * lines reset them, and rows and texts are made from totals already raised. Refusals travel as
 * exceptions and end as the outcome's message. Export and leaders follow a successful posting and
 * cannot undo it.
 */
#include "boardgame/scorvex/lock_down.h"

#include <algorithm>
#include <exception>
#include <map>
#include <stdexcept>
#include <vector>

#include "boardgame/scorvex/board_leaders.h"
#include "boardgame/scorvex/entry_text.h"
#include "boardgame/scorvex/line_score.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/storage/file_io.h"
#include "common/storage/season_export.h"

namespace tvr::board {

namespace fs = std::filesystem;

namespace {

// A refusal with a message for the user; nothing has been written.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The season files one lock-down touches: read once, changed in memory, and
// handed to the posting whole when they differ from what was read.
class WorkingFiles {
 public:
  explicit WorkingFiles(fs::path season) : season_(std::move(season)) {}

  // Rosters are read for their pitcher codes and handed out const; ChangedFiles does not collect
  // them, so a lock-down does not rewrite them.
  const Roster& RosterOf(const std::string& team) {
    auto it = rosters_.find(team);
    if (it == rosters_.end())
      it = rosters_.emplace(team, ReadRoster(PlayerFileName(season_, team, TeamFile::Roster))).first;
    return it->second;
  }
  TeamRecord& Team(const std::string& team) {
    return Get(teams_, PlayerFileName(season_, team, TeamFile::Team), ReadTeamRecord);
  }
  BattingRecord& Batting(const std::string& team, const std::string& name) {
    return Get(batting_, PlayerFileName(season_, team, name, PlayerFile::Batting), ReadBattingRecord);
  }
  PitchingRecord& Pitching(const std::string& team, const std::string& name) {
    return Get(pitching_, PlayerFileName(season_, team, name, PlayerFile::Pitching), ReadPitchingRecord);
  }

  // Encodes the records as they stand at the moment of the call, so it has to come after the last
  // change to them.
  std::vector<ReplacedFile> ChangedFiles() const {
    std::vector<ReplacedFile> out;
    Collect(out, teams_);
    Collect(out, batting_);
    Collect(out, pitching_);
    return out;
  }

 private:
  // The untouched copy is what Collect compares with to tell a changed record from one that was
  // merely read.
  template <class Record>
  struct Entry {
    Record original, current;
  };
  // Reads a file on first use and afterwards gives out the same record for that path, so changes
  // made through separate calls add up: a pitcher's rest counter is raised by one method and reset
  // by another. A reader that throws leaves no entry. The reference stays valid while other
  // records are loaded, because std::map does not move its elements.
  template <class Record, class Reader>
  static Record& Get(std::map<fs::path, Entry<Record>>& map, const fs::path& file, Reader read) {
    auto it = map.find(file);
    if (it == map.end()) {
      const Record r = read(file);
      it = map.emplace(file, Entry<Record>{r, r}).first;
    }
    return it->second.current;
  }
  template <class Record>
  static void Collect(std::vector<ReplacedFile>& out, const std::map<fs::path, Entry<Record>>& map) {
    for (const auto& [file, e] : map) {
      // A record that was merely looked up, for instance for the box score, compares equal and
      // stays out of the plan.
      if (e.current == e.original) continue;
      const RecordBytes bytes = Encode(e.current);
      out.push_back({file, std::string(bytes.Bytes())});
    }
  }

  fs::path season_;
  std::map<std::string, Roster> rosters_;
  std::map<fs::path, Entry<TeamRecord>> teams_;
  std::map<fs::path, Entry<BattingRecord>> batting_;
  std::map<fs::path, Entry<PitchingRecord>> pitching_;
};

// The records as the lock-down leaves them, for the box score.
class WorkingRecords : public BoardRecords {
 public:
  // Keeps a reference, so the WorkingFiles object has to outlive this one.
  explicit WorkingRecords(WorkingFiles& files) : files_(files) {}
  // The getters return copies of the working records, so changing a returned record does not alter
  // what is posted.
  TeamRecord Team(const std::string& team) override { return files_.Team(team); }
  BattingRecord Batting(const std::string& team, const std::string& name) override {
    return files_.Batting(team, name);
  }
  PitchingRecord Pitching(const std::string& team, const std::string& name) override {
    return files_.Pitching(team, name);
  }

 private:
  WorkingFiles& files_;
};

// Adds to a 16-bit total; a sum past its range refuses the whole game.
void Add(int16_t& field, int delta, const std::string& who, const char* what) {
  // The sum is made in int and tested before it is stored: 32760 + 10 gives 32770, above 32767,
  // and the field keeps 32760. Adding in 16 bits would wrap to a negative total instead.
  const int sum = field + delta;
  if (sum < INT16_MIN || sum > INT16_MAX)
    throw Refusal("The " + std::string(what) + " of " + who + " would pass " + std::to_string(INT16_MAX) +
                  "; the game was not locked down.");
  field = static_cast<int16_t>(sum);
}

// Refuses on text that EntryCount cannot read rather than putting 0 in its place, which would post
// a wrong total unnoticed.
int16_t BoxCount(const std::string& text, const char* box) {
  const auto n = EntryCount(text);
  if (!n) throw Refusal(std::string("The ") + box + " box does not hold a number; the game was not locked down.");
  return *n;
}

DbValue Int(int v) { return int64_t{v}; }

// The hitters' lines of each club must add up to its row of the line score
// (runs, hits, errors): a game whose lines tell another game than its line
// score is refused, the difference named, rather than posted half right.
void CheckLinesAgainstLineScore(const BoardProgram& p, const LockDownEntry& entry) {
  struct Side {
    const std::string& club;
    const std::string &runs, &hits, &errors;
  };
  const Side sides[] = {{p.BoardVisitorTeam, entry.VisitorRuns, entry.VisitorHits, entry.VisitorErrors},
                        {p.BoardHomeTeam, entry.HomeRuns, entry.HomeHits, entry.HomeErrors}};
  // Mismatches of both clubs are gathered so that one message names them together. Hitters with 2,
  // 1 and 1 runs against a runs box of 5 give "TIGERS R: 4 in the hitters' lines, 5 in the line
  // score". A box that is not a number ends the comparison at once with its own refusal.
  std::string differences;
  for (const Side& side : sides) {
    int runs = 0, hits = 0, errors = 0;
    // A club without hitters' lines sums to 0 and passes only when its three boxes hold 0. The
    // pitchers' lines take no part in this comparison.
    for (const HitterGameLine& l : p.lines.Of(side.club).Hitters) {
      if (l.Name.empty()) continue;
      runs += l.Runs, hits += l.Hits, errors += l.Errors;
    }
    const struct {
      int lines;
      const std::string& box;
      const char* what;
    } counts[] = {{runs, side.runs, "R"}, {hits, side.hits, "H"}, {errors, side.errors, "E"}};
    for (const auto& c : counts) {
      const int16_t lineScore = BoxCount(c.box, c.what);
      if (c.lines == lineScore) continue;
      differences += std::string(differences.empty() ? "" : "; ") + TrimBlanks(side.club) + " " + c.what + ": " +
                     std::to_string(c.lines) + " in the hitters' lines, " + std::to_string(lineScore) +
                     " in the line score";
    }
  }
  if (!differences.empty())
    throw Refusal("The hitters' lines do not add up to the line score (" + differences +
                  "). The game was not locked down.");
}

// The key columns shared by the hitter, pitcher and game-log rows of one game. The month is the
// schedule's, not the day of entry.
struct GameKeys {
  int16_t code;
  int32_t game;
  int16_t month;
};

// The club's result, runners left on base and double plays of its own row of
// the line score.
std::string RecordTeamResult(WorkingFiles& files, const std::string& team, bool won, int16_t lob, int16_t dp) {
  TeamRecord& t = files.Team(team);
  const std::string who = TrimBlanks(team);
  // The games played also number the result slots, so the count is checked before it is raised.
  // Otherwise the new result would get a number past the last slot.
  if (t.GamesPlayed >= kTeamResultSlots || t.GamesPlayed < 0)
    throw Refusal(who + " already holds " + std::to_string(kTeamResultSlots) +
                  " results, so no further game can be recorded; the game was not locked down.");
  Add(won ? t.Wins : t.Losses, 1, who, won ? "wins" : "losses");
  Add(t.GamesPlayed, 1, who, "games played");
  // Needs the raised count: a club with 4 games played stores this result as number 5. Called
  // before the Add above, it would be given the number of the previous game.
  SetGameResult(t, t.GamesPlayed, won ? 1 : 0);
  Add(t.SeasonLeftOnBase, lob, who, "runners left on base");
  Add(t.SeasonDoublePlays, dp, who, "double plays");
  // The record after this game: a winner that stood at 2 - 2 returns "3 - 2", while
  // ValidateLineScore gives the record before it.
  return std::to_string(t.Wins) + " - " + std::to_string(t.Losses);
}

// Every pitcher of the staff one more game of rest; those who pitched are
// set back to 0 by their lines.
void BumpPitcherRestCounters(WorkingFiles& files, const std::string& team) {
  for (const RosterRecord& r : files.RosterOf(team).Pitchers) {
    // A roster row without a pitcher code names no pitching file and is passed over.
    const std::string code = TrimBlanks(r.PitcherCode);
    if (code.empty()) continue;
    Add(files.Pitching(team, code).GamesRested, 1, code, "rest counter");
  }
}

// Filled while the players' lines are posted, then used for the game-log row and for the board's
// own fields. An empty win, loss or save means that no line carried that decision.
struct PostedTexts {
  std::vector<std::string> homeRuns;
  std::string win, loss, save;
  std::string lastPitcherWinLossSave;
};

// The row holds season totals after the game, not the game's own counts: a hitter with 10 doubles
// who hits one more gets 11. It therefore has to be built after the additions.
RowToInsert HitterRow(const GameKeys& k, const std::string& name, const BattingRecord& b) {
  return {"HitterStats",
          {{"seasonLeague", Int(k.code)},
           {"Game", Int(k.game)},
           {"Month", Int(k.month)},
           {"Player", name},
           {"AtBats", Int(b.SeasonAtBats)},
           {"Singles", Int(b.SeasonSingles)},
           {"Doubles", Int(b.SeasonDoubles)},
           {"Triples", Int(b.SeasonTriples)},
           {"Homeruns", Int(b.SeasonHomeRuns)},
           {"SacFlys", Int(b.SeasonSacrificeFlies)},
           {"Walks", Int(b.SeasonWalks)},
           {"HitByPitch", Int(b.SeasonHitByPitch)},
           {"Strikeouts", Int(b.SeasonStrikeouts)},
           {"StolenBases", Int(b.SeasonStolenBases)},
           {"CaughtStealing", Int(b.SeasonCaughtStealing)},
           {"RunsBattedIn", Int(b.SeasonRunsBattedIn)},
           {"RunsScored", Int(b.SeasonRunsScored)},
           {"Errors", Int(b.SeasonErrors)},
           {"PassedBalls", Int(b.SeasonPassedBalls)}}};
}

RowToInsert PitcherRow(const GameKeys& k, const std::string& name, const PitchingRecord& r) {
  return {"PitcherStats",
          {{"seasonLeague", Int(k.code)},
           {"Game", Int(k.game)},
           {"Month", Int(k.month)},
           {"Player", name},
           {"InningsPitched", static_cast<double>(r.SeasonInningsPitched)},
           {"SinglesAllowed", Int(r.SeasonSinglesAllowed)},
           {"DoublesAllowed", Int(r.SeasonDoublesAllowed)},
           {"TriplesAllowed", Int(r.SeasonTriplesAllowed)},
           {"HomerunsAllowed", Int(r.SeasonHomeRunsAllowed)},
           {"Walks", Int(r.SeasonWalks)},
           {"Strikeouts", Int(r.SeasonStrikeouts)},
           // The earned runs, as the statistics pages read this column.
           {"RunsAllowed", Int(r.SeasonEarnedRuns)},
           {"WildPitch", Int(r.SeasonWildPitches)}}};
}

void PostHitter(WorkingFiles& files, const std::string& team, const HitterGameLine& l, const GameKeys& k,
                std::vector<RowToInsert>& rows, PostedTexts& texts) {
  BattingRecord& b = files.Batting(team, l.Name);
  const std::string& who = l.Name;
  // Lines carry hits of all kinds while the season record keeps singles apart: 4 hits with 1
  // double and 1 home run add 2 singles.
  const int singles = l.Hits - l.Doubles - l.Triples - l.HomeRuns;
  const std::pair<int16_t*, int> adds[] = {
      {&b.SeasonAtBats, l.AtBats},
      {&b.SeasonRunsScored, l.Runs},
      {&b.SeasonSingles, singles},
      {&b.SeasonRunsBattedIn, l.RunsBattedIn},
      {&b.SeasonDoubles, l.Doubles},
      {&b.SeasonTriples, l.Triples},
      {&b.SeasonHomeRuns, l.HomeRuns},
      {&b.SeasonWalks, l.Walks},
      {&b.SeasonStrikeouts, l.Strikeouts},
      {&b.SeasonStolenBases, l.StolenBases},
      {&b.SeasonCaughtStealing, l.CaughtStealing},
      {&b.SeasonErrors, l.Errors},
      {&b.SeasonHitByPitch, l.HitByPitch},
      {&b.SeasonPassedBalls, l.PassedBalls},
      {&b.GamesPlayed, 1},
  };
  // A refusal partway leaves the earlier fields raised in memory; they go away with the working
  // copies and are not written.
  for (const auto& [field, delta] : adds) Add(*field, delta, who, "season totals");
  // Comes after the additions, so the text includes this game: 2 home runs on top of 9 read "A
  // 2(11)". The cap limits just the list, which also bounds the log columns and the board's array;
  // hitters beyond it still get their totals.
  if (l.HomeRuns > 0 && texts.homeRuns.size() < kHomeRunListSize)
    texts.homeRuns.push_back(HomeRunText(who, l.HomeRuns, b.SeasonHomeRuns));
  // A hitter whose line has no hit falls back to 0, even without an at-bat; one without a line
  // keeps his streak.
  if (l.Hits >= 1)
    Add(b.CurrentHitStreak, 1, who, "hitting streak");
  else
    b.CurrentHitStreak = 0;
  // Follows the update of the current streak, so a streak going from 4 to 5 also lifts a longest
  // streak of 4 to 5.
  b.LongestHitStreak = std::max(b.LongestHitStreak, b.CurrentHitStreak);
  rows.push_back(HitterRow(k, who, b));
}

void PostPitcher(WorkingFiles& files, const std::string& team, GameRole role, const PitcherGameLine& typed,
                 const GameKeys& k, std::vector<RowToInsert>& rows, PostedTexts& texts) {
  // The role comes from the line score at lock-down, so a flag typed for the other role earns no
  // credit here.
  const PitcherGameLine l = KeepFlagsOf(role, typed);
  PitchingRecord& r = files.Pitching(team, l.Name);
  const std::string& who = l.Name;
  const auto innings = ParseTypedInnings(l.InningsPitched);
  if (!innings)
    throw Refusal("The innings pitched of " + who + " (\"" + l.InningsPitched +
                  "\") are not a number; the game was not locked down.");
  // Innings are added in whole thirds because the typed notation does not carry like a decimal:
  // 6.2 and 1.1 are 20 and 4 thirds, together 24, or 8 innings, where plain addition would give
  // 7.3.
  r.SeasonInningsPitched = InningsValue({StoredInnings(r.SeasonInningsPitched).thirds + innings->thirds});
  const int singles = l.Hits - l.Doubles - l.Triples - l.HomeRuns;
  const std::pair<int16_t*, int> adds[] = {
      {&r.SeasonSinglesAllowed, singles},    {&r.SeasonEarnedRuns, l.EarnedRuns},
      {&r.SeasonRunsAllowed, l.Runs},        {&r.SeasonWalks, l.Walks},
      {&r.SeasonStrikeouts, l.Strikeouts},   {&r.SeasonDoublesAllowed, l.Doubles},
      {&r.SeasonTriplesAllowed, l.Triples},  {&r.SeasonHomeRunsAllowed, l.HomeRuns},
      {&r.SeasonWildPitches, l.WildPitches},
  };
  for (const auto& [field, delta] : adds) Add(*field, delta, who, "season totals");
  // Has to follow the innings and the sums above. The rest, games and decision counters changed
  // below are not among its columns, so they may come later.
  rows.push_back(PitcherRow(k, who, r));

  // BumpPitcherRestCounters has already run: a pitcher at 3 stands at 4 here and goes to 0, while
  // a teammate who did not pitch keeps 4. In the other order he would start with one game of rest.
  r.GamesRested = 0;
  // The constant true makes each posted line count as a game pitched. The loop runs before the
  // texts below, which show the new record: a pitcher at 4-2 who wins reads "A(W 5-2)".
  const std::pair<bool, int16_t*> counts[] = {
      {l.Starter, &r.GamesStarted}, {true, &r.GamesPitched}, {l.CompleteGame, &r.CompleteGames},
      {l.Shutout, &r.Shutouts},     {l.Win, &r.SeasonWins},  {l.Loss, &r.SeasonLosses},
      {l.Save, &r.SeasonSaves},
  };
  for (const auto& [flag, field] : counts)
    if (flag) Add(*field, 1, who, "season totals");
  // A later line with the same decision stands in the game log; both are credited.
  if (l.Win) texts.win = WinText(who, r.SeasonWins, r.SeasonLosses);
  if (l.Save) texts.save = SaveText(who, r.SeasonSaves);
  if (l.Loss) texts.loss = LossText(who, r.SeasonWins, r.SeasonLosses);
  // Overwritten by each pitcher, so in the end it describes the last one posted: the losing club's
  // last pitcher, if that club has pitchers' lines.
  texts.lastPitcherWinLossSave = WinLossSaveText(r);
}

RowToInsert GameLogRow(const BoardProgram& p, const GameKeys& k, const PostedTexts& texts) {
  RowToInsert row{"QPLog",
                  {{"Game", Int(k.game)},
                   {"Month", Int(k.month)},
                   {"seasonLeague", Int(k.code)},
                   {"VisitorTeam", TrimBlanks(p.BoardVisitorTeam)},
                   {"HomeTeam", TrimBlanks(p.BoardHomeTeam)},
                   {"VisitorScore", Int(p.BoardVisitorRuns)},
                   {"HomeScore", Int(p.BoardHomeRuns)}}};
  // A pitcher of record left empty stays NULL.
  const std::pair<const char*, const std::string*> pitchers[] = {
      {"winningPitcher", &texts.win}, {"losingPitcher", &texts.loss}, {"savePitcher", &texts.save}};
  for (const auto& [column, text] : pitchers)
    if (!text->empty()) row.Values.push_back({column, *text});
  // Columns count from 1, so the first text goes into PlayerHr1.
  for (size_t i = 0; i < texts.homeRuns.size(); ++i)
    row.Values.push_back({"PlayerHr" + std::to_string(i + 1), texts.homeRuns[i]});
  return row;
}

// Also proves that the game exists: CheckGameNumber looks for earlier recordings and not at the
// schedule, so an unused number that names no game is stopped here.
int16_t ScheduledMonth(const fs::path& season, int16_t code, int32_t game) {
  const auto file = ScheduleFile(season, code);
  if (!file) throw Refusal("The season has no schedule; the game was not locked down.");
  const ScheduleRecord r = ReadScheduleGame(*file, game);
  if (!r.HasGame())
    throw Refusal("Game " + std::to_string(game) + " is not in the schedule " + file->string() +
                  "; the game was not locked down.");
  return r.MonthNumber;
}

}  // namespace

std::string WinText(const std::string& name, int wins, int losses) {
  return name + "(W " + std::to_string(wins) + "-" + std::to_string(losses) + ")";
}
// Wins stand first here too: a loser going from 3-4 to 3-5 reads "A(L 3-5)".
std::string LossText(const std::string& name, int wins, int losses) {
  return name + "(L " + std::to_string(wins) + "-" + std::to_string(losses) + ")";
}
std::string SaveText(const std::string& name, int saves) { return name + "(S " + std::to_string(saves) + ")"; }
std::string WinLossSaveText(const PitchingRecord& r) {
  return std::to_string(r.SeasonWins) + " - " + std::to_string(r.SeasonLosses) + " - " + std::to_string(r.SeasonSaves);
}
std::string HomeRunText(const std::string& name, int gameHomeRuns, int seasonHomeRuns) {
  return name + " " + std::to_string(gameHomeRuns) + "(" + std::to_string(seasonHomeRuns) + ")";
}

// Expects a database in the setup, which is dereferenced at once, and the clubs, runs, winner and
// loser that ValidateLineScore puts into the program. The status becomes Posted in one place,
// after the try block.
LockDownOutcome LockDownGame(BoardProgram& p, const LockDownEntry& entry, const LockDownSetup& setup) {
  LockDownOutcome out;
  Database& db = *setup.database;
  const auto season = p.SeasonPath();
  if (!season) {
    out.message = "Please Select a Season";
    return out;
  }
  try {
    std::string why;
    const auto game = CheckGameNumber(db, p.LeagueSeasonCode, entry.GameNumber, &why);
    if (!game) throw Refusal(why);
    if (p.WinningTeam.empty() || p.LosingTeam.empty() || p.WinningTeam == p.LosingTeam)
      throw Refusal("The line score names no winner; the game was not locked down.");
    // The posting loops below visit the winner and the loser alone, so lines kept under a third
    // club would be dropped silently without this refusal.
    for (const std::string& club : p.lines.ClubsWithLines())
      if (club != p.WinningTeam && club != p.LosingTeam)
        throw Refusal("Game lines were set for " + TrimBlanks(club) +
                      ", which is not in this game's line score; clear them or set the line score again. "
                      "The game was not locked down.");
    CheckLinesAgainstLineScore(p, entry);
    const GameKeys keys{p.LeagueSeasonCode, *game, ScheduledMonth(*season, p.LeagueSeasonCode, *game)};

    // Everything is computed before anything is written.
    WorkingFiles files(*season);
    // The boxes are laid out by visitor and home, the results by winner and loser. When the home
    // club wins, the winner's figures come from the home boxes and the loser's from the visitor
    // boxes.
    const bool visitorsWon = p.WinningTeam == p.BoardVisitorTeam;
    const int16_t winLob = BoxCount(visitorsWon ? entry.VisitorLeftOnBase : entry.HomeLeftOnBase, "LOB");
    const int16_t winDp = BoxCount(visitorsWon ? entry.VisitorDoublePlays : entry.HomeDoublePlays, "DP");
    const int16_t loseLob = BoxCount(visitorsWon ? entry.HomeLeftOnBase : entry.VisitorLeftOnBase, "LOB");
    const int16_t loseDp = BoxCount(visitorsWon ? entry.HomeDoublePlays : entry.VisitorDoublePlays, "DP");
    out.winnerRecord = RecordTeamResult(files, p.WinningTeam, true, winLob, winDp);
    out.loserRecord = RecordTeamResult(files, p.LosingTeam, false, loseLob, loseDp);
    BumpPitcherRestCounters(files, p.BoardVisitorTeam);
    BumpPitcherRestCounters(files, p.BoardHomeTeam);

    std::vector<RowToInsert> rows;
    PostedTexts texts;
    const std::pair<const std::string*, GameRole> clubs[] = {{&p.WinningTeam, GameRole::Winner},
                                                             {&p.LosingTeam, GameRole::Loser}};
    // Both clubs' hitters are posted before the pitchers, the winner's first, which sets the order
    // of the home run list and which names stay in it when it is full.
    for (const auto& [club, role] : clubs)
      for (const HitterGameLine& l : p.lines.Of(*club).Hitters)
        if (!l.Name.empty()) PostHitter(files, *club, l, keys, rows, texts);
    for (const auto& [club, role] : clubs)
      for (const PitcherGameLine& l : p.lines.Of(*club).Pitchers)
        if (!l.Name.empty()) PostPitcher(files, *club, role, l, keys, rows, texts);
    // The box score with the season figures the game leaves.
    WorkingRecords records(files);
    // Works on a copy because the entry is const; club names left empty are filled from the
    // program.
    BoardGameEntry boxScore = entry;
    if (boxScore.VisitorTeam.empty()) boxScore.VisitorTeam = p.BoardVisitorTeam;
    if (boxScore.HomeTeam.empty()) boxScore.HomeTeam = p.BoardHomeTeam;
    // Has to follow the players' loops, since it reads the working records. Storing the archive is
    // left to the callback passed to the commit.
    const BoardBoxScoreArchive archive = BuildBoardBoxScoreArchive(p, boxScore, keys.game, db, records);
    rows.push_back(GameLogRow(p, keys, texts));

    PostingPlan plan;
    plan.Mark = PostedMark{keys.code, keys.game, kPostedBy};
    plan.Files = files.ChangedFiles();
    plan.Rows = std::move(rows);
    try {
      const auto storeArchive = [&archive](Database& d) { StoreBoardBoxScore(d, archive); };
      // The commit has the last word on whether the game is already posted; CheckGameNumber looked
      // earlier, and a mark may have been set since.
      if (CommitPostingWith(db, plan, storeArchive, setup.stepHook) == PostingResult::AlreadyPosted)
        throw Refusal(kGameAlreadyRecorded);
    } catch (const std::exception& e) {
      // A refusal is a std::exception as well and has to leave here first. Otherwise an already
      // recorded game, whose mark exists, would pass the test below and be reported as posted now.
      // For other failures the mark tells whether the game was stored.
      if (dynamic_cast<const Refusal*>(&e)) throw;
      // Stored but not all put in place: finish it now, as a start-up would.
      if (!IsGamePosted(db, keys.code, keys.game))
        throw Refusal(std::string("The game was not locked down: ") + e.what());
      FinishPendingPostings(db);
    }

    // The board's fields change only once the game is posted, so a refusal leaves them alone.
    // Emptying the list first keeps names of the previous game from standing behind a shorter one.
    p.BoardHomeRunList = {};
    for (size_t i = 0; i < texts.homeRuns.size(); ++i) p.BoardHomeRunList[i] = texts.homeRuns[i];
    p.BoardHomeRunCount = static_cast<int16_t>(texts.homeRuns.size());
    if (!texts.win.empty()) p.BoardWinningPitcherText = texts.win;
    if (!texts.loss.empty()) p.BoardLosingPitcherText = texts.loss;
    if (!texts.save.empty()) p.BoardSavePitcherText = texts.save;
    out.lastPitcherWinLossSave = texts.lastPitcherWinLossSave;
  } catch (const Refusal& e) {
    // The records in the outcome may already be filled in when a later step refuses, so it is the
    // status that tells whether they count.
    out.message = e.what();
    return out;
  } catch (const DataFileError& e) {
    out.message = std::string("The game was not locked down: ") + e.what();
    return out;
  } catch (const std::invalid_argument& e) {
    out.message = std::string("The game was not locked down: ") + e.what();
    return out;
  }
  out.status = LockDownOutcome::Status::Posted;

  // The export and the leaders are computed again from the stored files; a
  // failure here leaves the game posted and is told.
  std::string trouble;
  const auto note = [&trouble](const std::string& what) { trouble += (trouble.empty() ? "" : "\n") + what; };
  // An empty export root turns the export off; otherwise each line it returns is added to the
  // trouble text.
  if (!setup.exportRoot.empty())
    for (const std::string& line :
         ExportAfterPosting(db, p.dataRoot, setup.exportRoot, p.LeagueSeasonCode, setup.progress))
      note(line);
  // Runs even when the export reported trouble, and its exception becomes a note, since the
  // posting already stands.
  try {
    if (setup.progress) setup.progress->SetMessage(kUpdatingLeadersLine);
    UpdateBoardLeaders(db, *season, p.LeagueSeasonCode, setup.progress);
  } catch (const std::exception& e) {
    note(std::string("The leaders were not updated: ") + e.what());
  }
  // The status stays Posted here, so a message in the outcome does not by itself mean that the
  // game was refused.
  if (!trouble.empty()) out.message = "The game was locked down, but:\n" + trouble;
  return out;
}

}  // namespace tvr::board
