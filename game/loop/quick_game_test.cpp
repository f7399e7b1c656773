// Whole quick games of the demo season, played in process with no display.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "common/formats/game_side.h"
#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
#include "common/process/program_launcher_test_support.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/loop/demo_suite_test_support.h"
#include "game/loop/game_lines_test_support.h"
#include "game/loop/headless_game_test_support.h"
#include "game/loop/plate_appearance_loop.h"
#include "game/loop/startup.h"
#include "seasondata/demo_season.h"
#include "seasondata/scheduled_game.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Notes how deep the stack is each time the loop lets events run, once per
// decision: a loop that recursed would go deeper with every batter.
class DepthScreen : public HeadlessScreen {
 public:
  void ProcessEvents() override {
    auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    if (first == 0) first = here;
    lowest = lowest == 0 ? here : std::min(lowest, here);
    last = here;
  }
  uintptr_t first = 0, lowest = 0, last = 0;
};

class QuickGame : public testing_support::DemoSeasonSuite {
 protected:
  static void SetUpTestSuite() { MakeDemoRoot("tvr_quick_game", 11); }
};

struct BoxCounts {
  // The batters': plate appearances as the records keep them (at-bats, which
  // include walks, hit by pitch and sacrifices), hits, runs, walks, strikeouts.
  int plateAppearances = 0, hits = 0, runs = 0, walks = 0, strikeouts = 0;
  // The pitchers'.
  int hitsAllowed = 0, runsAllowed = 0, earnedRuns = 0, walksAllowed = 0, strikeoutsAllowed = 0;
  int leftOnBase = 0;

  BoxCounts operator-(const BoxCounts& o) const {
    return {plateAppearances - o.plateAppearances,
            hits - o.hits,
            runs - o.runs,
            walks - o.walks,
            strikeouts - o.strikeouts,
            hitsAllowed - o.hitsAllowed,
            runsAllowed - o.runsAllowed,
            earnedRuns - o.earnedRuns,
            walksAllowed - o.walksAllowed,
            strikeoutsAllowed - o.strikeoutsAllowed,
            leftOnBase - o.leftOnBase};
  }
};

// A team's game counts: every player with a batting file (the pitchers
// included), its pitchers and its team record.
BoxCounts ReadBoxCounts(const fs::path& season, const std::string& team) {
  BoxCounts c;
  const auto roster = ReadRoster(PlayerFileName(season, team, TeamFile::Roster));
  std::set<std::string> players;
  for (const auto& p : roster.Hitters) players.insert(TrimBlanks(p.BatterCode));
  for (const auto& p : roster.Pitchers) {
    players.insert(TrimBlanks(p.PitcherCode));
    const auto r = ReadPitchingRecord(PlayerFileName(season, team, p.PitcherCode, PlayerFile::Pitching));
    c.hitsAllowed += r.GameSinglesAllowed + r.GameDoublesAllowed + r.GameTriplesAllowed + r.GameHomeRunsAllowed;
    c.runsAllowed += r.GameRunsAllowed;
    c.earnedRuns += r.GameEarnedRuns;
    c.walksAllowed += r.GameWalks;
    c.strikeoutsAllowed += r.GameStrikeouts;
  }
  for (const std::string& name : players) {
    const fs::path file = PlayerFileName(season, team, name, PlayerFile::Batting);
    if (!fs::exists(file)) continue;
    const auto b = ReadBattingRecord(file);
    c.plateAppearances += b.GameAtBats + b.GameHitByPitch + b.GameSacrificeFlies;
    c.hits += b.GameSingles + b.GameDoubles + b.GameTriples + b.GameHomeRuns;
    c.runs += b.GameRunsScored;
    c.walks += b.GameWalks;
    c.strikeouts += b.GameStrikeouts;
  }
  c.leftOnBase = ReadTeamRecord(PlayerFileName(season, team, TeamFile::Team)).GameLeftOnBase;
  return c;
}

struct PlayedGame {
  LoopOutcome outcome;
  GameState state;
  std::vector<std::string> launched;
  int plateAppearances = 0;
  std::string accountingFault;  // empty when every batter was accounted for
  uintptr_t depthFirst = 0, depthLowest = 0, depthLast = 0;
  // By fielding side (0 the visitors, 1 the home team): the outs made in the
  // field, the plays that made two of them, and what the files gained in
  // the game: the pitchers' innings (as outs) and the team's double plays.
  std::array<int, 2> outsMade{}, twoOutPlays{}, pitcherOuts{}, teamDoublePlays{};
  // By fielding side: the errors its fielders' files gained, and the runs and
  // earned runs its pitchers' files gained.
  std::array<int, 2> fielderErrors{}, runsAllowed{}, earnedRuns{};
  // By team (0 the visitors, 1 the home team): what its batters', its
  // pitchers' and its team file gained in the game.
  std::array<BoxCounts, 2> box{};
  // Plays where a range check changed what the cards made.
  int rangePlays = 0;
  // Any player's game count below zero (or earned runs above runs).
  std::string negativeCounts;
};

// What fails of the box score's identities for the team of `side`: plate
// appearances = runs + left on base + the other side's outs; hits, runs,
// walks and strikeouts alike for its batters, the other side's pitchers and
// the scoreboard; earned runs within runs. Empty when all hold.
std::string BoxScoreFault(const PlayedGame& game, int side) {
  const BoxCounts& bat = game.box[side];
  const BoxCounts& pitch = game.box[1 - side];
  const GameState& s = game.state;
  const int runs = s.TeamRuns[side];
  int lineScore = 0;
  for (int inning = 1; inning <= 30; ++inning)
    lineScore += side == 0 ? s.VisitorLineScore[inning] : s.HomeLineScore[inning];
  std::string fault;
  const auto check = [&](bool holds, const std::string& what) {
    if (!holds) fault += " " + what + ";";
  };
  const int scoreboardHits = side == 0 ? s.VisitorHits : s.HomeHits;
  check(bat.plateAppearances == runs + bat.leftOnBase + game.pitcherOuts[1 - side],
        "plate appearances " + std::to_string(bat.plateAppearances) + " for " + std::to_string(runs) + " runs, " +
            std::to_string(bat.leftOnBase) + " left on base, " + std::to_string(game.pitcherOuts[1 - side]) + " outs");
  check(bat.hits == scoreboardHits,
        "scoreboard hits " + std::to_string(scoreboardHits) + " batters " + std::to_string(bat.hits));
  check(bat.hits == pitch.hitsAllowed, "hits " + std::to_string(bat.hits) + "/" + std::to_string(pitch.hitsAllowed));
  check(bat.runs == runs && lineScore == runs && pitch.runsAllowed == runs,
        "runs " + std::to_string(bat.runs) + "/" + std::to_string(lineScore) + "/" + std::to_string(pitch.runsAllowed) +
            "/" + std::to_string(runs));
  check(bat.walks == pitch.walksAllowed,
        "walks " + std::to_string(bat.walks) + "/" + std::to_string(pitch.walksAllowed));
  check(bat.strikeouts == pitch.strikeoutsAllowed,
        "strikeouts " + std::to_string(bat.strikeouts) + "/" + std::to_string(pitch.strikeoutsAllowed));
  check(pitch.earnedRuns <= pitch.runsAllowed,
        "earned " + std::to_string(pitch.earnedRuns) + " of " + std::to_string(pitch.runsAllowed));
  if (fault.empty()) return fault;
  return std::string(side == 0 ? " visitors:" : " home:") + fault;
}

// A team's pitchers' game innings (as outs) and its game double plays.
std::pair<int, int> FieldingCounts(const fs::path& season, const std::string& team) {
  float innings = 0;
  const auto roster = ReadRoster(PlayerFileName(season, team, TeamFile::Roster));
  for (const auto& p : roster.Pitchers)
    innings += ReadPitchingRecord(PlayerFileName(season, team, p.PitcherCode, PlayerFile::Pitching)).GameInningsPitched;
  const int doublePlays = ReadTeamRecord(PlayerFileName(season, team, TeamFile::Team)).GameDoublePlays;
  return {static_cast<int>(std::lround(innings * 3)), doublePlays};
}

struct ErrorCounts {
  int fielderErrors = 0, runsAllowed = 0, earnedRuns = 0;
};

// A team's fielders' game errors (every player with a batting file, the
// pitchers included) and its pitchers' game runs and earned runs.
ErrorCounts ErrorAndRunCounts(const fs::path& season, const std::string& team) {
  ErrorCounts counts;
  const auto roster = ReadRoster(PlayerFileName(season, team, TeamFile::Roster));
  std::set<std::string> players;
  for (const auto& p : roster.Hitters) players.insert(TrimBlanks(p.BatterCode));
  for (const auto& p : roster.Pitchers) {
    players.insert(TrimBlanks(p.PitcherCode));
    const auto r = ReadPitchingRecord(PlayerFileName(season, team, p.PitcherCode, PlayerFile::Pitching));
    counts.runsAllowed += r.GameRunsAllowed;
    counts.earnedRuns += r.GameEarnedRuns;
  }
  for (const std::string& name : players) {
    const fs::path file = PlayerFileName(season, team, name, PlayerFile::Batting);
    if (fs::exists(file)) counts.fielderErrors += ReadBattingRecord(file).GameErrors;
  }
  return counts;
}

// A game ends only where its result is decided: the home side ahead in or
// after a top half from the 9th inning on, the visitors ahead once a bottom
// half from the 9th on is over, or the 30-inning stop.
bool EndedWhereDecided(const GameState& s) {
  const float inning = s.InningValue;
  const bool bottomHalf = inning - static_cast<float>(static_cast<int>(inning)) == 0.5f;
  if (inning == 30.0f) return true;
  if (s.TeamRuns[1] > s.TeamRuns[0]) return bottomHalf && inning >= 8.5f;
  if (s.TeamRuns[0] > s.TeamRuns[1]) return !bottomHalf && inning >= 9.0f && s.Outs == 0;
  return false;
}

// The last roll of a game may come from a steal between pitches rather than
// from a plate appearance: a few frames apart, never a growing stack.
bool SameDepth(uintptr_t first, uintptr_t last) {
  constexpr uintptr_t kFewFrames = 1024;
  return (first > last ? first - last : last - first) < kFewFrames;
}

int RunnersOnBase(const GameState& s) {
  return (s.RunnerOnFirst != 0) + (s.RunnerOnSecond != 0) + (s.RunnerOnThird != 0);
}

// Plays the prepared game step by step. After every plate appearance the
// batters of the half-inning must all be on base, scored or out (or left on
// base once it ends).
PlayedGame Play(const fs::path& root, uint64_t seed) {
  SeededRandom rng(seed), wording(seed + 1);
  DepthScreen screen;
  RecordingLauncher launcher;
  launcher.answer = LaunchResult::Status::Skipped;
  Database db(root / "TVR.db");
  Game g(rng, wording, screen);
  g.dataRoot = root;
  g.database = &db;
  g.launcher = &launcher;
  PlayedGame out{};
  LoopStep step = PrepareGame(g);
  const std::array<std::string, 2> teams = {TrimBlanks(g.state.VisitorTeamName), TrimBlanks(g.state.HomeTeamName)};
  std::array<std::pair<int, int>, 2> countsBefore;
  std::array<ErrorCounts, 2> errorsBefore;
  std::array<BoxCounts, 2> boxBefore;
  for (int side = 0; side < 2; ++side) {
    countsBefore[side] = FieldingCounts(g.seasonFolder, teams[side]);
    errorsBefore[side] = ErrorAndRunCounts(g.seasonFolder, teams[side]);
    boxBefore[side] = ReadBoxCounts(g.seasonFolder, teams[side]);
  }
  float halfInning = g.state.InningValue;
  Side batting = BattingSide(g.state);
  int runsAtHalfStart = Runs(g.state, batting);
  int batters = 0;
  // The team file's left on base, to set against the batters not accounted
  // for at each half-inning's end.
  const auto fileLeftOnBase = [&](Side side) {
    return ReadTeamRecord(PlayerFileName(g.seasonFolder, teams[SideNumber(side)], TeamFile::Team)).GameLeftOnBase;
  };
  int leftOnBaseAtHalfStart = fileLeftOnBase(batting);
  const auto leftOnBaseFault = [&](int leftOnBase) -> std::string {
    const int counted = fileLeftOnBase(batting) - leftOnBaseAtHalfStart;
    if (counted == leftOnBase) return "";
    return "half-inning " + std::to_string(halfInning) + ": " + std::to_string(leftOnBase) + " left on base, " +
           std::to_string(counted) + " counted";
  };
  for (int guard = 0; guard < 100000; ++guard) {
    if (step == LoopStep::ProgramEnds || step == LoopStep::GameOverInMenu || step == LoopStep::CloseRequested) break;
    const LoopStep before = step;
    const bool bunt = step == LoopStep::DispatchOffenseDecision && g.state.DecisionLetter == "B";
    const int16_t outsBefore = g.state.Outs;
    const float inningBefore = g.state.InningValue;
    const int fielding = SideNumber(FieldingSide(g.state));
    // A dropped foul pop ends the plate appearance with the same batter
    // still at the plate.
    const bool batterStaysUp = step == LoopStep::EndPlateAppearance && g.state.FoulPopPlay == 1 &&
                               g.state.PlayErrorCharged && (g.state.ErrorCheckFlag == 1 || g.state.ErrorCheckFlag == 2);
    step = RunLoopStep(g, step);
    // Outs made by the step, across a change of sides too.
    const int made = g.state.InningValue != inningBefore ? 3 - outsBefore + g.state.Outs : g.state.Outs - outsBefore;
    out.outsMade[fielding] += made;
    if (made == 2) ++out.twoOutPlays[fielding];
    // A plate appearance ends at EndPlateAppearance, or straight after a bunt.
    const bool ended = before == LoopStep::EndPlateAppearance || (bunt && step == LoopStep::NextBatter);
    // A runner caught stealing or picked off for the third out ends the
    // half-inning between pitches: the batter at the plate has not batted.
    const bool endedOnBases = !bunt && before == LoopStep::DispatchOffenseDecision && step == LoopStep::NextBatter &&
                              g.state.InningValue != halfInning;
    if (endedOnBases) {
      const int leftOnBase = batters - (Runs(g.state, batting) - runsAtHalfStart) - 3;
      if (leftOnBase < 0 || leftOnBase > 3)
        out.accountingFault = "half-inning " + std::to_string(halfInning) +
                              " ended on the bases: " + std::to_string(batters) + " batters";
      else
        out.accountingFault = leftOnBaseFault(leftOnBase);
      halfInning = g.state.InningValue;
      batting = BattingSide(g.state);
      runsAtHalfStart = Runs(g.state, batting);
      leftOnBaseAtHalfStart = fileLeftOnBase(batting);
      batters = 0;
      if (!out.accountingFault.empty()) break;
    }
    if (!ended) continue;
    ++out.plateAppearances;
    if (!batterStaysUp) ++batters;
    const GameState& s = g.state;
    const int runs = Runs(s, batting) - runsAtHalfStart;
    if (s.InningValue != halfInning) {
      const int leftOnBase = batters - runs - 3;
      if (leftOnBase < 0 || leftOnBase > 3)
        out.accountingFault = "half-inning " + std::to_string(halfInning) + ": " + std::to_string(batters) +
                              " batters, " + std::to_string(runs) + " runs, 3 outs";
      else
        out.accountingFault = leftOnBaseFault(leftOnBase);
      halfInning = s.InningValue;
      batting = BattingSide(s);
      runsAtHalfStart = Runs(s, batting);
      leftOnBaseAtHalfStart = fileLeftOnBase(batting);
      batters = 0;
    } else if (batters != runs + s.Outs + RunnersOnBase(s)) {
      out.accountingFault = "inning " + std::to_string(halfInning) + ": " + std::to_string(batters) + " batters, " +
                            std::to_string(runs) + " runs, " + std::to_string(s.Outs) + " outs, " +
                            std::to_string(RunnersOnBase(s)) + " on base";
    }
    if (!out.accountingFault.empty()) break;
  }
  out.outcome = step == LoopStep::ProgramEnds ? LoopOutcome::ProgramEnds : LoopOutcome::CloseRequested;
  for (int side = 0; side < 2; ++side) {
    const std::pair<int, int> after = FieldingCounts(g.seasonFolder, teams[side]);
    out.pitcherOuts[side] = after.first - countsBefore[side].first;
    out.teamDoublePlays[side] = after.second - countsBefore[side].second;
    const ErrorCounts errorsAfter = ErrorAndRunCounts(g.seasonFolder, teams[side]);
    out.fielderErrors[side] = errorsAfter.fielderErrors - errorsBefore[side].fielderErrors;
    out.runsAllowed[side] = errorsAfter.runsAllowed - errorsBefore[side].runsAllowed;
    out.earnedRuns[side] = errorsAfter.earnedRuns - errorsBefore[side].earnedRuns;
    out.box[side] = ReadBoxCounts(g.seasonFolder, teams[side]) - boxBefore[side];
  }
  out.negativeCounts =
      testing_support::NegativeGameCounts(testing_support::ReadGameLines(g.seasonFolder, {teams[0], teams[1]}));
  out.state = g.state;
  out.rangePlays = g.RangePlaysMade;
  out.launched = launcher.launched;
  out.depthFirst = screen.first;
  out.depthLowest = screen.lowest;
  out.depthLast = screen.last;
  return out;
}

TEST_F(QuickGame, PlaysToTheEndAndTheFilesAddUp) {
  const auto prepared = demo::PrepareScheduledGame(Root(), 1, 1, 2);
  const PlayedGame game = Play(Root(), 1234);
  ASSERT_TRUE(game.accountingFault.empty()) << game.accountingFault;
  EXPECT_EQ(BoxScoreFault(game, 0) + BoxScoreFault(game, 1), "");
  EXPECT_EQ(game.negativeCounts, "");
  EXPECT_EQ(game.outcome, LoopOutcome::ProgramEnds);
  ASSERT_EQ(game.launched, std::vector<std::string>{"DERIZOZ"});

  GameState saved;
  LoadGameState(saved, Root());
  EXPECT_EQ(saved.GameOver, 1);
  EXPECT_EQ(saved.ResumeMarker, 0);
  EXPECT_NE(saved.TeamRuns[0], saved.TeamRuns[1]);
  EXPECT_TRUE(EndedWhereDecided(saved)) << saved.InningValue;

  int lineVisitor = 0, lineHome = 0;
  for (int i = 1; i <= 30; ++i) {
    lineVisitor += saved.VisitorLineScore[i];
    lineHome += saved.HomeLineScore[i];
  }
  EXPECT_EQ(lineVisitor, saved.TeamRuns[0]);
  EXPECT_EQ(lineHome, saved.TeamRuns[1]);

  // The players' game parts add up to the team totals.
  const fs::path season = *SeasonFolderPath(Root(), saved.SeasonFolder);
  struct Totals {
    int runs = 0, hits = 0, walks = 0, strikeouts = 0, outsMade = 0;
    int walksAllowed = 0, strikeoutsAllowed = 0, hitsAllowed = 0;
    float innings = 0;
  };
  auto totals = [&](const std::string& team) {
    Totals t;
    const auto roster = ReadRoster(PlayerFileName(season, team, TeamFile::Roster));
    for (const auto& p : roster.Hitters) {
      const auto b = ReadBattingRecord(PlayerFileName(season, team, p.BatterCode, PlayerFile::Batting));
      t.runs += b.GameRunsScored;
      t.hits += b.GameSingles + b.GameDoubles + b.GameTriples + b.GameHomeRuns;
      t.walks += b.GameWalks;
      t.strikeouts += b.GameStrikeouts;
    }
    for (const auto& p : roster.Pitchers) {
      const auto r = ReadPitchingRecord(PlayerFileName(season, team, p.PitcherCode, PlayerFile::Pitching));
      t.innings += r.GameInningsPitched;
      t.walksAllowed += r.GameWalks;
      t.strikeoutsAllowed += r.GameStrikeouts;
      t.hitsAllowed += r.GameSinglesAllowed + r.GameDoublesAllowed + r.GameTriplesAllowed + r.GameHomeRunsAllowed;
    }
    return t;
  };
  const Totals visitors = totals(prepared.visitorTeam), home = totals(prepared.homeTeam);
  EXPECT_EQ(visitors.runs, saved.TeamRuns[0]);
  EXPECT_EQ(home.runs, saved.TeamRuns[1]);
  EXPECT_EQ(visitors.hits, saved.VisitorHits);
  EXPECT_EQ(home.hits, saved.HomeHits);
  EXPECT_EQ(visitors.hits, home.hitsAllowed);
  EXPECT_EQ(home.hits, visitors.hitsAllowed);
  EXPECT_EQ(visitors.walks, home.walksAllowed);
  EXPECT_EQ(home.walks, visitors.walksAllowed);
  EXPECT_EQ(visitors.strikeouts, home.strikeoutsAllowed);
  EXPECT_EQ(home.strikeouts, visitors.strikeoutsAllowed);

  // Three outs in every completed half-inning: the outs the pitchers got
  // are three per half-inning ended plus those of an unfinished last one.
  const int halfInningsEnded = static_cast<int>(std::lround(saved.InningValue * 2));
  const int outs = static_cast<int>(std::lround((visitors.innings + home.innings) * 3));
  EXPECT_EQ(outs, halfInningsEnded * 3 + saved.Outs);
}

TEST_F(QuickGame, SoakOfManyGamesEndsEveryGameWithAFlatStack) {
  const int games = 1000;
  int failures = 0;
  int played = 0;
  long rangePlays = 0;
  long errors = 0;
  for (int i = 0; i < games && failures < 5; ++i) {
    const int code = (i % 3 == 0) ? 1 : (i % 3 == 1) ? 15 : 22;
    demo::PrepareScheduledGame(Root(), code, 1 + (i / 3) % 40, 2);
    const PlayedGame game = Play(Root(), 1000 + i);
    ++played;
    rangePlays += game.rangePlays;
    errors += game.state.VisitorErrors + game.state.HomeErrors;
    int lineVisitor = 0, lineHome = 0;
    for (int inning = 1; inning <= 30; ++inning) {
      lineVisitor += game.state.VisitorLineScore[inning];
      lineHome += game.state.HomeLineScore[inning];
    }
    const bool lineScoreAddsUp = lineVisitor == game.state.TeamRuns[0] && lineHome == game.state.TeamRuns[1];
    const bool ok = game.outcome == LoopOutcome::ProgramEnds && game.accountingFault.empty() && lineScoreAddsUp &&
                    EndedWhereDecided(game.state) && game.state.GameOver == 1 &&
                    SameDepth(game.depthFirst, game.depthLast) && game.depthFirst - game.depthLowest < 64 * 1024;
    // Every out is a pitcher's, and every play that made two outs is one
    // double play of the team in the field.
    std::string fieldingFault;
    for (int side = 0; side < 2; ++side) {
      if (game.pitcherOuts[side] != game.outsMade[side] || game.teamDoublePlays[side] != game.twoOutPlays[side])
        fieldingFault += std::string(side == 0 ? " visitors" : " home") + ": " + std::to_string(game.outsMade[side]) +
                         " outs, pitchers " + std::to_string(game.pitcherOuts[side]) + "; " +
                         std::to_string(game.twoOutPlays[side]) + " two-out plays, double plays " +
                         std::to_string(game.teamDoublePlays[side]);
      // The errors on the scoreboard are the fielders' errors, and a side's
      // unearned runs are among the runs it gave up.
      const int16_t scoreboardErrors = side == 0 ? game.state.VisitorErrors : game.state.HomeErrors;
      const int unearned = game.runsAllowed[side] - game.earnedRuns[side];
      const int runsGivenUp = game.state.TeamRuns[1 - side];
      if (scoreboardErrors != game.fielderErrors[side] || unearned < 0 || unearned > runsGivenUp)
        fieldingFault += std::string(side == 0 ? " visitors" : " home") + ": " + std::to_string(scoreboardErrors) +
                         " errors, fielders " + std::to_string(game.fielderErrors[side]) + "; " +
                         std::to_string(unearned) + " unearned of " + std::to_string(runsGivenUp) + " runs";
    }
    for (int side = 0; side < 2; ++side) fieldingFault += BoxScoreFault(game, side);
    // No count of any player's game line is below zero.
    if (!game.negativeCounts.empty()) fieldingFault += " below zero:" + game.negativeCounts;
    if (!ok || !fieldingFault.empty()) {
      ++failures;
      ADD_FAILURE() << "game " << i << " (code " << code << "): " << game.accountingFault << " over "
                    << game.state.GameOver << " line score " << lineVisitor << "-" << lineHome << " for "
                    << game.state.TeamRuns[0] << "-" << game.state.TeamRuns[1] << " at " << game.state.InningValue
                    << " stack " << (game.depthFirst - game.depthLast) << fieldingFault;
    }
    testing_support::ClearGameParts(Root());
  }
  EXPECT_EQ(failures, 0);
  std::printf("range plays: %ld in %d games (%.2f a game)\n", rangePlays, played,
              played > 0 ? static_cast<double>(rangePlays) / played : 0.0);
  EXPECT_GT(rangePlays, 0);
  std::printf("errors: %ld in %d games (%.2f a game)\n", errors, played,
              played > 0 ? static_cast<double>(errors) / played : 0.0);
  EXPECT_GT(errors, 0);
}

}  // namespace
}  // namespace tvr
