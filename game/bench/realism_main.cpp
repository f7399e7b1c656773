// How close the demo leagues play to the real leagues of their years: plays
// seeded quick games of every league-season in process on a fresh demo data
// root, sums both teams' batting lines and prints them against the real
// league totals, with the ratios.
//
//   realism [GAMES] [--codes 1,2,..] [--seed N] [--seeds COUNT] [--data-seed N]
//           [--tsv] [--suggest [--step X]]
//
// Each league-season is played COUNT times (--seeds, 1 by default), with the
// game seeds N, N+1, .. (--seed, 1 by default), each time on a fresh demo
// data root made with the demo maker's seed (--data-seed, 1 by default: the
// root make-demo-season makes). The lines of all the seeds are pooled, and
// the goals are judged on the pooled line: one seed of a few hundred games
// leaves the steals, hit batsmen and sacrifice flies a tenth off by chance
// alone. The "+-" column is the standard error of the pooled figure, from
// the spread of the seeds' own figures (shown from two seeds on).
//
// --suggest prints, for each league-season played, the row of the demo
// maker's calibration table (seasondata/league_calibration.cpp) that moves
// its factors toward the real line: each factor times real over simulated
// to the power STEP (--step, 0.8 by default: a step short of the whole
// ratio keeps the games' noise out), the long flies by the sacrifice flies,
// the steal lean by the logarithm of the steals' ratio, the error lean by
// that of the runs' beyond what the line's correction gives (the speed lean
// stays). Play, paste the rows, rebuild, repeat.
//
// GAMES quick games of each league-season and seed (300 by default), from
// the first of its schedule on; where two leagues share a schedule (2002,
// 2004), each league-season counts only its own clubs' lines and plays on
// until it has GAMES times two of them. The games are played as a season's
// run plays them: after each one both clubs' results and their pitchers'
// rest are kept, so that the rotations turn over. Exits with 1 when a
// league-season misses a goal (AVG, OBP and SLG within 3 %, runs per game
// within 5 %, HR, BB, SO, HBP, SF and SB per game within 10 %; HBP and SF
// only where the real figure is known; at-bats per game within 3 % of those
// the league's cards hold, the pace of the automatic rosters) or when a
// game's box score does not add up. The batting records
// count sacrifice bunts and flies together; the sacrifice flies alone are
// counted from the score sheets ("SF 8"; a bunt's code starts with a blank),
// and the on-base average takes only them, as the real one does.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/process/program_launcher.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/engine/take_back.h"
#include "game/loop/startup.h"
#include "seasondata/demo_season.h"
#include "seasondata/league_calibration.h"
#include "seasondata/league_rates.h"
#include "seasondata/scheduled_game.h"
#include "seasondata/season_clubs.h"

namespace {

namespace fs = std::filesystem;

class NoLauncher : public tvr::ProgramLauncher {
 public:
  tvr::LaunchResult Launch(std::string_view) override {
    tvr::LaunchResult r;
    r.status = tvr::LaunchResult::Status::Skipped;
    return r;
  }
};

// Batting totals of many team games.
struct Line {
  long teamGames = 0;
  long atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, hitByPitch = 0, sacrifices = 0,
       sacrificeFlies = 0, strikeouts = 0, stolenBases = 0, runs = 0, earnedRuns = 0;
  double inningsPitched = 0;

  double PerGame(long n) const { return teamGames > 0 ? static_cast<double>(n) / teamGames : 0; }
  double Average() const { return atBats > 0 ? static_cast<double>(hits) / atBats : 0; }
  double OnBase() const {
    const long denominator = atBats + walks + hitByPitch + sacrificeFlies;
    return denominator > 0 ? static_cast<double>(hits + walks + hitByPitch) / denominator : 0;
  }
  double Slugging() const {
    return atBats > 0 ? static_cast<double>(hits + doubles + 2 * triples + 3 * homeRuns) / atBats : 0;
  }
  double Era() const { return inningsPitched > 0 ? 9.0 * earnedRuns / inningsPitched : 0; }

  // The lines of another seed's games, pooled into these.
  Line& operator+=(const Line& o) {
    teamGames += o.teamGames;
    atBats += o.atBats;
    hits += o.hits;
    doubles += o.doubles;
    triples += o.triples;
    homeRuns += o.homeRuns;
    walks += o.walks;
    hitByPitch += o.hitByPitch;
    sacrifices += o.sacrifices;
    sacrificeFlies += o.sacrificeFlies;
    strikeouts += o.strikeouts;
    stolenBases += o.stolenBases;
    runs += o.runs;
    earnedRuns += o.earnedRuns;
    inningsPitched += o.inningsPitched;
    return *this;
  }
};

// One team's game parts: its batters' (every player with a batting file,
// the pitchers included), its pitchers' and its team file's.
struct TeamBox {
  // sacrifices: bunts and flies, as the records keep them.
  int atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, hitByPitch = 0, sacrifices = 0,
      strikeouts = 0, stolenBases = 0, runs = 0;
  int sacrificeFlies = 0;  // from the score sheet
  int hitsAllowed = 0, runsAllowed = 0, earnedRuns = 0, walksAllowed = 0, strikeoutsAllowed = 0, outsPitched = 0;
  int leftOnBase = 0;
  // Plate appearances as the box score counts them: at-bats, walks, hit
  // batsmen and sacrifices.
  int PlateAppearances() const { return atBats + walks + hitByPitch + sacrifices; }
};

TeamBox ReadTeamBox(const fs::path& season, const std::string& team) {
  TeamBox box;
  const auto roster = tvr::ReadRoster(tvr::PlayerFileName(season, team, tvr::TeamFile::Roster));
  std::set<std::string> players;
  for (const auto& p : roster.Hitters) players.insert(tvr::TrimBlanks(p.BatterCode));
  for (const auto& p : roster.Pitchers) {
    players.insert(tvr::TrimBlanks(p.PitcherCode));
    const auto r = tvr::ReadPitchingRecord(tvr::PlayerFileName(season, team, p.PitcherCode, tvr::PlayerFile::Pitching));
    box.hitsAllowed += r.GameSinglesAllowed + r.GameDoublesAllowed + r.GameTriplesAllowed + r.GameHomeRunsAllowed;
    box.runsAllowed += r.GameRunsAllowed;
    box.earnedRuns += r.GameEarnedRuns;
    box.walksAllowed += r.GameWalks;
    box.strikeoutsAllowed += r.GameStrikeouts;
    // Innings are kept in thirds.
    box.outsPitched += static_cast<int>(std::lround(r.GameInningsPitched * 3));
  }
  for (const std::string& name : players) {
    const fs::path file = tvr::PlayerFileName(season, team, name, tvr::PlayerFile::Batting);
    if (!fs::exists(file)) continue;
    const auto b = tvr::ReadBattingRecord(file);
    // The records count walks among the at-bats.
    box.atBats += b.GameAtBats - b.GameWalks;
    box.hits += b.GameSingles + b.GameDoubles + b.GameTriples + b.GameHomeRuns;
    box.doubles += b.GameDoubles;
    box.triples += b.GameTriples;
    box.homeRuns += b.GameHomeRuns;
    box.walks += b.GameWalks;
    box.hitByPitch += b.GameHitByPitch;
    box.sacrifices += b.GameSacrificeFlies;
    box.strikeouts += b.GameStrikeouts;
    box.stolenBases += b.GameStolenBases;
    box.runs += b.GameRunsScored;
  }
  box.leftOnBase = tvr::ReadTeamRecord(tvr::PlayerFileName(season, team, tvr::TeamFile::Team)).GameLeftOnBase;
  return box;
}

// The sacrifice flies on a team's score sheet: "SF 7" .. "SF 9" (and "SF 3"
// for the foul fly the first baseman catches); a sacrifice bunt's code
// begins with a blank (" SF  1-3").
int SacrificeFlies(const tvr::ScoreSheetTable& sheet) {
  int flies = 0;
  for (const auto& cell : sheet)
    for (const std::string& code : cell)
      if (code.rfind("SF ", 0) == 0) ++flies;
  return flies;
}

void AddTeamGame(const TeamBox& box, Line& line) {
  line.atBats += box.atBats;
  line.hits += box.hits;
  line.doubles += box.doubles;
  line.triples += box.triples;
  line.homeRuns += box.homeRuns;
  line.walks += box.walks;
  line.hitByPitch += box.hitByPitch;
  line.sacrifices += box.sacrifices;
  line.sacrificeFlies += box.sacrificeFlies;
  line.strikeouts += box.strikeouts;
  line.stolenBases += box.stolenBases;
  line.runs += box.runs;
  // Earned runs and innings of the pitchers who faced this team's batters
  // are the other team's; over both teams of a game they add up alike.
  line.earnedRuns += box.earnedRuns;
  line.inningsPitched += box.outsPitched / 3.0;
  ++line.teamGames;
}

// What fails of the box score's identities for the batting team `bat`
// against the fielding team `field`: plate appearances = runs + left on base
// + outs made; hits, runs, walks and strikeouts alike for the batters, the
// pitchers and the scoreboard; earned runs within runs. Empty when all hold.
std::string BoxScoreFault(const TeamBox& bat, const TeamBox& field, int runs, int scoreboardHits, int lineScore) {
  std::string fault;
  const auto check = [&](bool holds, const std::string& what) {
    if (!holds) fault += " " + what + ";";
  };
  const auto pair = [](int a, int b) { return std::to_string(a) + "/" + std::to_string(b); };
  check(bat.PlateAppearances() == runs + bat.leftOnBase + field.outsPitched,
        "plate appearances " + std::to_string(bat.PlateAppearances()) + " for " + std::to_string(runs) + " R + " +
            std::to_string(bat.leftOnBase) + " LOB + " + std::to_string(field.outsPitched) + " outs");
  check(bat.hits == field.hitsAllowed && bat.hits == scoreboardHits,
        "hits " + pair(bat.hits, field.hitsAllowed) + "/" + std::to_string(scoreboardHits));
  check(bat.runs == runs && field.runsAllowed == runs && lineScore == runs,
        "runs " + pair(bat.runs, field.runsAllowed) + "/" + pair(lineScore, runs));
  check(bat.walks == field.walksAllowed, "walks " + pair(bat.walks, field.walksAllowed));
  check(bat.strikeouts == field.strikeoutsAllowed, "strikeouts " + pair(bat.strikeouts, field.strikeoutsAllowed));
  check(field.earnedRuns <= field.runsAllowed, "earned " + pair(field.earnedRuns, field.runsAllowed));
  return fault;
}

struct LeaguePlay {
  Line line;
  int gamesPlayed = 0;
  std::vector<std::string> faults;  // one line per game whose box score does not add up
};

// What the posting of a game leaves that the next games are played by: both
// clubs' results, which count their games played, and every pitcher's rest
// (0 for one who pitched, one game more for the others), by which the
// computer manager turns the rotation over. Without them each club's best
// starter would start every game, and the lines would be a rotation's best.
void KeepResultsAndRest(const tvr::Game& g, const tvr::demo::PreparedGame& prepared) {
  const tvr::GameState& s = g.state;
  for (const tvr::Side side : {tvr::Side::Visitors, tvr::Side::Home}) {
    const std::string& team = side == tvr::Side::Visitors ? prepared.visitorTeam : prepared.homeTeam;
    const auto& used = tvr::Of(s, side, tvr::sides::PitchersUsed);
    const int count = std::clamp<int>(tvr::Of(s, side, tvr::sides::PitchersUsedCount), 0, 15);
    const auto roster = tvr::ReadRoster(tvr::PlayerFileName(g.seasonFolder, team, tvr::TeamFile::Roster));
    for (const auto& pitcher : roster.Pitchers) {
      const std::string code = tvr::TrimBlanks(pitcher.PitcherCode);
      const bool pitched = std::any_of(used.begin() + 1, used.begin() + 1 + count,
                                       [&](const std::string& e) { return tvr::TrimBlanks(e) == code; });
      tvr::ChangePitchingRecord(tvr::PlayerFileName(g.seasonFolder, team, code, tvr::PlayerFile::Pitching),
                                [&](tvr::PitchingRecord& r) { r.GamesRested = pitched ? 0 : r.GamesRested + 1; });
    }
    const bool won = tvr::Runs(s, side) > tvr::Runs(s, tvr::OtherSide(side));
    tvr::ChangeTeamRecord(tvr::PlayerFileName(g.seasonFolder, team, tvr::TeamFile::Team),
                          [&](tvr::TeamRecord& r) { ++(won ? r.Wins : r.Losses); });
  }
}

// Plays quick games of one league-season on `root`, from the first game of
// its schedule on, until its own clubs have `games` times two team lines.
// Only the lines of the league's own clubs count, as the real league's
// totals sum its own clubs' lines: where two leagues share one schedule
// (2002, 2004), the games between two clubs of the other league are passed
// over and an interleague game gives one line.
LeaguePlay PlayLeague(const fs::path& root, int code, int games, uint64_t seed) {
  LeaguePlay play;
  NoLauncher launcher;
  tvr::Database db(root / "TVR.db");
  std::set<std::string> ownClubs;
  for (const auto& club : tvr::demo::ClubsOf(code)) ownClubs.insert(club.team);
  const long wantedLines = 2L * games;
  for (int i = 0; play.line.teamGames < wantedLines; ++i) {
    tvr::demo::PreparedGame prepared;
    try {
      prepared = tvr::demo::PrepareScheduledGame(root, code, 1 + i, 2);
    } catch (const std::invalid_argument&) {
      break;  // past the schedule's last game
    }
    const bool visitorsOwn = ownClubs.count(prepared.visitorTeam) > 0;
    const bool homeOwn = ownClubs.count(prepared.homeTeam) > 0;
    if (!visitorsOwn && !homeOwn) continue;
    const uint64_t gameSeed = seed * 1000003ULL + static_cast<uint64_t>(code) * 10007ULL + static_cast<uint64_t>(i);
    tvr::SeededRandom rng(gameSeed), wording(gameSeed + 7);
    tvr::HeadlessScreen screen;
    tvr::Game g(rng, wording, screen);
    g.dataRoot = root;
    g.database = &db;
    g.launcher = &launcher;
    {
      // The game's files are held and written once at its end, as GAME does.
      tvr::FileUnit files(&db);
      tvr::StartGameProgram(g);
      tvr::CommitOpenFileUnit();
    }
    ++play.gamesPlayed;
    TeamBox visitors = ReadTeamBox(g.seasonFolder, prepared.visitorTeam);
    TeamBox home = ReadTeamBox(g.seasonFolder, prepared.homeTeam);
    visitors.sacrificeFlies = SacrificeFlies(g.state.VisitorScoreSheet);
    home.sacrificeFlies = SacrificeFlies(g.state.HomeScoreSheet);
    if (visitorsOwn) AddTeamGame(visitors, play.line);
    if (homeOwn) AddTeamGame(home, play.line);
    int visitorLine = 0, homeLine = 0;
    for (int inning = 1; inning <= 30; ++inning) {
      visitorLine += g.state.VisitorLineScore[inning];
      homeLine += g.state.HomeLineScore[inning];
    }
    const std::string fault = BoxScoreFault(visitors, home, g.state.TeamRuns[0], g.state.VisitorHits, visitorLine) +
                              BoxScoreFault(home, visitors, g.state.TeamRuns[1], g.state.HomeHits, homeLine);
    if (!fault.empty())
      play.faults.push_back("game " + std::to_string(1 + i) + " (seed " + std::to_string(gameSeed) + "):" + fault);
    {
      tvr::FileUnit files(&db);
      KeepResultsAndRest(g, prepared);
      tvr::DeleteCurrentGameStats(g);
      tvr::CommitOpenFileUnit();
    }
  }
  return play;
}

struct Measure {
  const char* name;
  double simulated;
  double real;  // 0: no real figure
  double tolerance;
};

// The at-bats the league's own clubs' cards hold per team game: what the
// automatic rosters pace the hitters' at-bats by.
double CardAtBatsPerGame(const fs::path& root, int code) {
  const auto season = tvr::FindLeagueSeason(code);
  const fs::path folder = tvr::ResolveCaseInsensitive(root, tvr::SeasonFolderName(*season));
  double atBats = 0;
  int clubs = 0;
  for (const auto& club : tvr::demo::ClubsOf(code)) {
    const auto roster = tvr::ReadRoster(tvr::PlayerFileName(folder, club.team, tvr::TeamFile::Roster));
    for (const auto& hitter : roster.Hitters)
      for (const auto hand : {tvr::OpposingHand::Left, tvr::OpposingHand::Right})
        atBats += tvr::ReadHitterCardFile(tvr::HitterCardPath(folder, club.team, hand, hitter.BatterCode)).CardAtBats;
    ++clubs;
  }
  return clubs > 0 ? atBats / clubs / season->facts.gamesPerClub : 0;
}

std::vector<Measure> Measures(const Line& s, const tvr::demo::LeagueRates& r, double cardAtBatsPerGame) {
  return {
      {"R/G", s.PerGame(s.runs), r.runsPerGame, 0.05},
      {"AVG", s.Average(), r.avg, 0.03},
      {"OBP", s.OnBase(), r.obp, 0.03},
      {"SLG", s.Slugging(), r.slg, 0.03},
      {"HR/G", s.PerGame(s.homeRuns), r.homeRunsPerGame, 0.10},
      {"BB/G", s.PerGame(s.walks), r.walksPerGame, 0.10},
      {"SO/G", s.PerGame(s.strikeouts), r.strikeoutsPerGame, 0.10},
      {"HBP/G", s.PerGame(s.hitByPitch), r.hitByPitchPerGame, 0.10},
      {"SF/G", s.PerGame(s.sacrificeFlies), r.sacrificeFliesPerGame, 0.10},
      {"SB/G", s.PerGame(s.stolenBases), r.stolenBasesPerGame, 0.10},
      {"ERA", s.Era(), r.era, 0},  // shown, not a goal
      // Against the at-bats the cards hold (their "real" figure): a club whose
      // games take more than the pace allows runs out of hitters.
      {"AB/G", s.PerGame(s.atBats), cardAtBatsPerGame, 0.03},
      // Shown for the calibration of the demo maker; no real figure.
      {"2B/G", s.PerGame(s.doubles), 0, 0},
      {"3B/G", s.PerGame(s.triples), 0, 0},
      {"SAC/G", s.PerGame(s.sacrifices), 0, 0},  // bunts and flies
  };
}

// The calibration row for a league-season after a measured line, in the
// form of the table's rows.
std::string SuggestedCalibration(int code, const Line& s, const tvr::demo::LeagueRates& r, double step) {
  const auto toward = [step](double real, double simulated) {
    return real > 0 && simulated > 0 ? std::pow(real / simulated, step) : 1.0;
  };
  tvr::demo::LeagueCalibration c = tvr::demo::LeagueCalibrationOf(code);
  const double atBats = s.PerGame(s.atBats);
  if (atBats > 0) {
    const double homeRuns = s.PerGame(s.homeRuns) / atBats;
    const double doubles = s.PerGame(s.doubles) / atBats;
    const double triples = s.PerGame(s.triples) / atBats;
    const double realHomeRuns = r.homeRunsPerGame / atBats;
    // Extra bases besides the home runs', then the singles that make the
    // average with the home runs, doubles and triples to come.
    const double extraBases = doubles + 2 * triples;
    const double wantedExtraBases = r.slg - r.avg - 3 * realHomeRuns;
    const double extraFactor = toward(wantedExtraBases, extraBases);
    const double singles = s.Average() - homeRuns - doubles - triples;
    const double wantedSingles = r.avg - realHomeRuns - (doubles + triples) * extraFactor;
    c.single *= toward(wantedSingles, singles);
    c.dbl *= extraFactor;
    c.triple *= extraFactor;
    c.homeRun *= toward(r.homeRunsPerGame, s.PerGame(s.homeRuns));
  }
  c.walk *= toward(r.walksPerGame, s.PerGame(s.walks));
  c.strikeout *= toward(r.strikeoutsPerGame, s.PerGame(s.strikeouts));
  // The hit batsmen follow their card cells closely: whole steps.
  if (r.hitByPitchPerGame > 0 && s.hitByPitch > 0)
    c.hitByPitch *= std::pow(r.hitByPitchPerGame / s.PerGame(s.hitByPitch), step);
  if (r.sacrificeFliesPerGame > 0)
    c.longFly = std::clamp(c.longFly * toward(r.sacrificeFliesPerGame, s.PerGame(s.sacrificeFlies)), 0.3, 7.0);
  // Runs beyond what the line gives come from the fielders' errors: the
  // error lean takes only the runs that the line's own correction leaves
  // (runs per game go about as the on-base average to the power 1.5, more
  // batters coming up, times the slugging average), or a league whose runs
  // come from too many home runs would have its fielders made surer as well
  // as its home runs fewer, and swing past the real runs. The runners'
  // speed (the speed lean) is left as it stands: it moves the steals as much
  // as the runs.
  const double runs = s.PerGame(s.runs);
  if (runs > 0 && s.OnBase() > 0 && s.Slugging() > 0) {
    const double lineGap = 1.5 * std::log(r.obp / s.OnBase()) + std::log(r.slg / s.Slugging());
    c.errorLean = std::clamp(c.errorLean + 10 * step * (std::log(r.runsPerGame / runs) - lineGap), -3.0, 4.0);
  }
  // A whole step of the steal lean moves the logarithm of a league's steals
  // by about 0.6 (measured): 1.5 steps close a gap of 1.
  const double steals = s.PerGame(s.stolenBases);
  if (steals > 0)
    c.stealLean = std::clamp(c.stealLean + 1.5 * step * std::log(r.stolenBasesPerGame / steals), -5.0, 4.0);
  const auto season = tvr::FindLeagueSeason(code);
  char row[200];
  std::snprintf(row, sizeof row,
                "    /* %2d: %d %s */ {%.3f, %.3f, %.3f, %.3f, %.3f, %.3f, %.4f, %.2f, %.2f, %.2f, %.2f},", code,
                season->year, season->league == tvr::League::American ? "AL" : "NL", c.walk, c.single, c.dbl, c.triple,
                c.homeRun, c.strikeout, c.hitByPitch, c.stealLean, c.longFly, c.errorLean, c.speedLean);
  return row;
}

std::vector<int> ParseCodes(const std::string& text) {
  std::vector<int> codes;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    const int code = std::atoi(item.c_str());
    if (!tvr::FindLeagueSeason(code)) {
      std::fprintf(stderr, "realism: no league-season %s\n", item.c_str());
      std::exit(2);
    }
    codes.push_back(code);
  }
  return codes;
}

// The standard error of the mean of the seeds' own figures; 0 from fewer
// than two seeds.
double StandardError(const std::vector<double>& figures) {
  const size_t n = figures.size();
  if (n < 2) return 0;
  double mean = 0;
  for (double f : figures) mean += f;
  mean /= static_cast<double>(n);
  double squares = 0;
  for (double f : figures) squares += (f - mean) * (f - mean);
  return std::sqrt(squares / static_cast<double>(n - 1) / static_cast<double>(n));
}

// A league-season played with every seed: the pooled line, each seed's own.
struct SeasonPlay {
  Line pooled;
  std::vector<Line> bySeed;
  int gamesPlayed = 0;
  std::vector<std::string> faults;
  double cardAtBatsPerGame = 0;
};

const char* LeagueName(const tvr::demo::LeagueRates& r) { return r.league == tvr::League::American ? "AL" : "NL"; }

uint64_t ParseWhole(const char* text, const char* what) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (*text == '\0' || *end != '\0' || *text == '-') {
    std::fprintf(stderr, "realism: %s must be a whole number: %s\n", what, text);
    std::exit(2);
  }
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  int games = 300;
  uint64_t seed = 1;
  uint64_t seedCount = 1;
  uint64_t dataSeed = 1;
  bool tsv = false;
  bool suggest = false;
  double step = 0.8;
  std::vector<int> codes;
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg == "--codes" && a + 1 < argc) {
      codes = ParseCodes(argv[++a]);
    } else if (arg == "--seed" && a + 1 < argc) {
      seed = ParseWhole(argv[++a], "--seed");
    } else if (arg == "--seeds" && a + 1 < argc) {
      seedCount = ParseWhole(argv[++a], "--seeds");
    } else if (arg == "--data-seed" && a + 1 < argc) {
      dataSeed = ParseWhole(argv[++a], "--data-seed");
    } else if (arg == "--tsv") {
      tsv = true;
    } else if (arg == "--suggest") {
      suggest = true;
    } else if (arg == "--step" && a + 1 < argc) {
      step = std::clamp(std::atof(argv[++a]), 0.0, 1.0);
    } else if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos) {
      games = std::atoi(arg.c_str());
    } else {
      std::fprintf(stderr,
                   "usage: realism [GAMES] [--codes 1,2,..] [--seed N] [--seeds COUNT] [--data-seed N] [--tsv] "
                   "[--suggest [--step X]]\n");
      return 2;
    }
  }
  if (games < 1 || games > 600) {
    std::fprintf(stderr, "realism: GAMES must be 1..600 (the games are taken from the schedule's first ones)\n");
    return 2;
  }
  if (seedCount < 1 || seedCount > 1000) {
    std::fprintf(stderr, "realism: --seeds must be 1..1000\n");
    return 2;
  }
  if (codes.empty())
    for (int code = 1; code <= tvr::kLeagueSeasonCount; ++code) codes.push_back(code);

  std::vector<int> years;
  for (int code : codes) {
    const int year = tvr::FindLeagueSeason(code)->year;
    if (std::find(years.begin(), years.end(), year) == years.end()) years.push_back(year);
  }
  // In memory where the system has it: the games write many small files.
  const fs::path temp = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  const fs::path root = temp / ("tvr_realism_" + std::to_string(::getpid()));
  tvr::demo::DemoSeasonOptions options;
  options.years = years;
  options.seed = dataSeed;

  // Every seed plays on a fresh root: the games leave the clubs' results and
  // their pitchers' rest behind.
  std::vector<SeasonPlay> plays(codes.size());
  for (uint64_t s = 0; s < seedCount; ++s) {
    fs::remove_all(root);
    tvr::demo::MakeDemoSeason(root, options);
    for (size_t c = 0; c < codes.size(); ++c) {
      LeaguePlay play = PlayLeague(root, codes[c], games, seed + s);
      SeasonPlay& season = plays[c];
      season.pooled += play.line;
      season.bySeed.push_back(play.line);
      season.gamesPlayed += play.gamesPlayed;
      for (const std::string& f : play.faults) season.faults.push_back("seed " + std::to_string(seed + s) + ", " + f);
      // The cards are the data seed's, alike for every game seed.
      if (s == 0) season.cardAtBatsPerGame = CardAtBatsPerGame(root, codes[c]);
    }
  }
  fs::remove_all(root);

  bool allMet = true;
  if (tsv) std::printf("code\tyear\tleague\tseeds\tgames\tmeasure\tsimulated\tstderr\treal\tratio\tmet\n");
  for (size_t c = 0; c < codes.size(); ++c) {
    const int code = codes[c];
    const SeasonPlay& season = plays[c];
    const auto& real = tvr::demo::LeagueRatesOf(code);
    const Line& line = season.pooled;
    const auto measures = Measures(line, real, season.cardAtBatsPerGame);
    std::vector<std::vector<double>> bySeed(measures.size());
    for (const Line& l : season.bySeed) {
      const auto own = Measures(l, real, season.cardAtBatsPerGame);
      for (size_t m = 0; m < own.size(); ++m) bySeed[m].push_back(own[m].simulated);
    }
    const char* league = LeagueName(real);
    if (!tsv) {
      const long wanted = static_cast<long>(games) * static_cast<long>(seedCount);
      std::string seeds = "seed " + std::to_string(seed);
      if (seedCount > 1) seeds = "seeds " + std::to_string(seed) + ".." + std::to_string(seed + seedCount - 1);
      std::printf("%d %s (code %d), %d games a seed, %s (demo data seed %llu)", real.year, league, code, games,
                  seeds.c_str(), static_cast<unsigned long long>(dataSeed));
      if (season.gamesPlayed != wanted || line.teamGames != 2 * wanted)
        std::printf(", %d games played, %ld lines of its own clubs", season.gamesPlayed, line.teamGames);
      std::printf("\n  %-6s %9s %7s %9s %7s\n", "", "simulated", "+-", "real", "ratio");
    }
    std::string missed;
    for (size_t k = 0; k < measures.size(); ++k) {
      const Measure& m = measures[k];
      const double error = StandardError(bySeed[k]);
      const double ratio = m.real > 0 ? m.simulated / m.real : 0;
      const bool goal = m.tolerance > 0 && m.real > 0;
      const bool met = !goal || std::fabs(ratio - 1) <= m.tolerance;
      allMet = allMet && met;
      if (!met) missed += std::string(missed.empty() ? "" : ", ") + m.name;
      if (tsv) {
        std::printf("%d\t%d\t%s\t%llu\t%d\t%s\t%.4f\t%.4f\t%.4f\t%.4f\t%s\n", code, real.year, league,
                    static_cast<unsigned long long>(seedCount), season.gamesPlayed, m.name, m.simulated, error, m.real,
                    ratio,
                    !goal ? "-"
                    : met ? "yes"
                          : "NO");
        continue;
      }
      char spread[16] = "";
      if (seedCount > 1) std::snprintf(spread, sizeof spread, "%7.3f", error);
      if (m.real > 0) {
        std::printf("  %-6s %9.3f %7s %9.3f %7.3f%s\n", m.name, m.simulated, spread, m.real, ratio,
                    !goal ? ""
                    : met ? ""
                          : "  << missed");
      } else {
        std::printf("  %-6s %9.3f %7s %9s %7s\n", m.name, m.simulated, spread, "n/a", "");
      }
    }
    if (suggest) std::printf("%s\n", SuggestedCalibration(code, line, real, step).c_str());
    if (!season.faults.empty()) {
      allMet = false;
      missed += std::string(missed.empty() ? "" : ", ") + "box scores";
      if (!tsv) {
        std::printf("  %zu game(s) whose box score does not add up:\n", season.faults.size());
        for (const std::string& f : season.faults) std::printf("    %s\n", f.c_str());
      }
    }
    if (!tsv && !missed.empty()) std::printf("  goals missed: %s\n", missed.c_str());
    std::fflush(stdout);
  }
  if (!tsv) std::printf(allMet ? "Every goal met.\n" : "Some goals missed.\n");
  return allMet ? 0 : 1;
}
