// Quick games of the demo season in which the managers now and then steal,
// bunt, squeeze, hit and run and walk a batter on purpose: every batter is
// accounted for, the outs and double plays add up, and the running game's
// statistics stay within what was played.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/formats/game_side.h"
#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
#include "common/process/program_launcher.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/loop/demo_suite_test_support.h"
#include "game/loop/headless_game_test_support.h"
#include "game/loop/plate_appearance_loop.h"
#include "game/loop/startup.h"
#include "seasondata/demo_season.h"
#include "seasondata/scheduled_game.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

class SilentLauncher : public ProgramLauncher {
 public:
  LaunchResult Launch(std::string_view) override {
    LaunchResult r;
    r.status = LaunchResult::Status::Skipped;
    return r;
  }
};

// The managers at the bench: they choose among the buttons the main window
// enables, now and then something other than pitching and hitting away, and
// answer the squeeze question at random. Their choices come from a stream of
// their own, so the game's dice stay the game's.
class RunningGameManagers : public HeadlessScreen {
 public:
  explicit RunningGameManagers(uint64_t seed) : choices_(seed) {}

  void SetDecisionButtons(const DecisionButtons& buttons) override {
    if (buttons.Defense || buttons.Offense) buttons_ = buttons;
  }
  DecisionInput WaitForDecisionClick(DecisionPanel panel) override {
    DecisionInput in;
    const int r = choices_.Below(100);
    if (panel == DecisionPanel::Defense) {
      in.Letter = r < 4 ? "I" : "D";
      return in;
    }
    in.Letter = "H";
    if (r < 10 && buttons_.Steal) in.Letter = "S";
    if (r >= 10 && r < 20 && buttons_.Bunt) in.Letter = "B";
    if (r >= 20 && r < 25 && buttons_.HitAndRun) in.Letter = "R";
    return in;
  }
  bool AskYesNo(std::string_view question, std::string_view, bool computerAnswer) override {
    if (question != "Do you want to Suicide Squeeze?") return computerAnswer;
    const bool yes = choices_.Below(2) == 0;
    squeezesChosen += yes;
    return yes;
  }

  int squeezesChosen = 0;

 private:
  SeededRandom choices_;
  DecisionButtons buttons_;
};

class RunningGameSoak : public testing_support::DemoSeasonSuite {
 protected:
  static void SetUpTestSuite() { MakeDemoRoot("tvr_running_game_soak", 23); }
};

// The running game of one team's players in the current game.
struct RunningCounts {
  int stolenBases = 0, caughtStealing = 0, sacrifices = 0, walks = 0;
};
RunningCounts TeamRunningCounts(const fs::path& season, const std::string& team) {
  RunningCounts c;
  const auto roster = ReadRoster(PlayerFileName(season, team, TeamFile::Roster));
  std::set<std::string> players;
  for (const auto& p : roster.Hitters) players.insert(TrimBlanks(p.BatterCode));
  for (const auto& p : roster.Pitchers) players.insert(TrimBlanks(p.PitcherCode));
  for (const std::string& name : players) {
    const fs::path file = PlayerFileName(season, team, name, PlayerFile::Batting);
    if (!fs::exists(file)) continue;
    const BattingRecord r = ReadBattingRecord(file);
    c.stolenBases += r.GameStolenBases;
    c.caughtStealing += r.GameCaughtStealing;
    c.sacrifices += r.GameSacrificeFlies;
    c.walks += r.GameWalks;
  }
  return c;
}

// The stolen bases and caught stealing of these runners in the current game.
RunningCounts RunnersRunning(const fs::path& season, const std::string& team, const std::vector<std::string>& runners) {
  RunningCounts c;
  for (const std::string& name : runners) {
    const BattingRecord r = ReadBattingRecord(PlayerFileName(season, team, name, PlayerFile::Batting));
    c.stolenBases += r.GameStolenBases;
    c.caughtStealing += r.GameCaughtStealing;
  }
  return c;
}

std::vector<std::string> Runners(const GameState& s) {
  std::vector<std::string> names;
  if (s.RunnerOnFirst != 0) names.push_back(TrimBlanks(s.RunnerNameFirst));
  if (s.RunnerOnSecond != 0) names.push_back(TrimBlanks(s.RunnerNameSecond));
  if (s.RunnerOnThird != 0) names.push_back(TrimBlanks(s.RunnerNameThird));
  return names;
}

int PitcherOuts(const fs::path& season, const std::string& team) {
  float innings = 0;
  const auto roster = ReadRoster(PlayerFileName(season, team, TeamFile::Roster));
  for (const auto& p : roster.Pitchers)
    innings += ReadPitchingRecord(PlayerFileName(season, team, p.PitcherCode, PlayerFile::Pitching)).GameInningsPitched;
  return static_cast<int>(std::lround(innings * 3));
}

int RunnersOnBase(const GameState& s) {
  return (s.RunnerOnFirst != 0) + (s.RunnerOnSecond != 0) + (s.RunnerOnThird != 0);
}

struct SoakGame {
  bool ended = false;
  std::string fault;  // empty when every batter and out was accounted for
  GameState state;
  std::array<RunningCounts, 2> running{};  // by team at bat: 0 visitors, 1 home
  std::array<int, 2> outsMade{}, pitcherOuts{};
  int stealCalls = 0, stealAttempts = 0, outsOnSteals = 0, pickoffs = 0, bunts = 0, battersBackUp = 0,
      intentionalWalks = 0, squeezes = 0;
};

SoakGame Play(const fs::path& root, uint64_t seed, bool visitorsAtBench, bool homeAtBench) {
  SeededRandom rng(seed), wording(seed + 1);
  RunningGameManagers screen(seed + 2);
  SilentLauncher launcher;
  Database db(root / "TVR.db");
  Game g(rng, wording, screen);
  g.dataRoot = root;
  g.database = &db;
  g.launcher = &launcher;
  SoakGame out;
  LoopStep step = PrepareGame(g);
  GameState& s = g.state;
  // Quick play hands both sides to the computer; the managers take theirs back.
  s.VisitorComputerManaged = !visitorsAtBench;
  s.HomeComputerManaged = !homeAtBench;
  s.VisitorSemiComputer = false;
  s.HomeSemiComputer = false;
  const std::array<std::string, 2> teams = {TrimBlanks(s.VisitorTeamName), TrimBlanks(s.HomeTeamName)};
  std::array<int, 2> outsBefore{};
  for (int side = 0; side < 2; ++side) outsBefore[side] = PitcherOuts(g.seasonFolder, teams[side]);

  float halfInning = s.InningValue;
  Side batting = BattingSide(s);
  int runsAtHalfStart = Runs(s, batting);
  int batters = 0;
  std::array<RunningCounts, 2> runningSeen{};
  for (int guard = 0; guard < 100000; ++guard) {
    if (step == LoopStep::ProgramEnds || step == LoopStep::GameOverInMenu || step == LoopStep::CloseRequested) break;
    const LoopStep before = step;
    const std::string letter = s.DecisionLetter;
    const bool dispatch = step == LoopStep::DispatchOffenseDecision;
    const bool bunt = dispatch && letter == "B";
    const int16_t outsAtStart = s.Outs;
    const float inningBefore = s.InningValue;
    const int fielding = SideNumber(FieldingSide(s));
    const Side battingBefore = BattingSide(s);
    const int16_t slotBefore = Batting(s, sides::BattingSlot);
    const std::vector<std::string> runners = Runners(s);
    const int runnersBefore = static_cast<int>(runners.size());
    // Runners steal only in the offense dispatch (a steal, or the automatic
    // steal before hitting away) and in the play of a hit and run; only the
    // runners on base then can gain a stolen base or a caught stealing.
    const bool mayRun = runnersBefore > 0 && (dispatch || step == LoopStep::ResolvePlateAppearance);
    const std::string& battingTeam = teams[SideNumber(battingBefore)];
    const RunningCounts runningBefore = mayRun ? RunnersRunning(g.seasonFolder, battingTeam, runners) : RunningCounts{};
    if (dispatch && letter == "S") s.StealAttemptMade = 0;
    step = RunLoopStep(g, step);
    const int made = s.InningValue != inningBefore ? 3 - outsAtStart + s.Outs : s.Outs - outsAtStart;
    out.outsMade[fielding] += made;
    if (mayRun) {
      // What the runners' files gained in the step is what the bases allow.
      const RunningCounts now = RunnersRunning(g.seasonFolder, battingTeam, runners);
      const int stolen = now.stolenBases - runningBefore.stolenBases;
      const int caught = now.caughtStealing - runningBefore.caughtStealing;
      RunningCounts& seen = runningSeen[SideNumber(battingBefore)];
      seen.stolenBases += stolen;
      seen.caughtStealing += caught;
      // A runner put out in the offense dispatch without being caught
      // stealing was picked off.
      if (dispatch && (letter == "S" || letter == "H") && made > 0 && caught == 0) ++out.pickoffs;
      if (stolen < 0 || caught < 0 || caught > made || stolen + caught > runnersBefore)
        out.fault = "a step of " + letter + " booked " + std::to_string(stolen) + " stolen bases and " +
                    std::to_string(caught) + " caught stealing with " + std::to_string(runnersBefore) +
                    " on base and " + std::to_string(made) + " outs made";
    }
    if (dispatch && letter == "S") {
      ++out.stealCalls;
      if (s.StealAttemptMade == 1) ++out.stealAttempts;
      out.outsOnSteals += made;
    }
    if (dispatch && letter == "I") ++out.intentionalWalks;
    if (bunt) ++out.bunts;
    // A batter whose turn ended with his slot stepped back bats again (a
    // missed squeeze, a dropped foul pop): he is counted when he is done.
    const bool batterBackUp = Of(s, battingBefore, sides::BattingSlot) != slotBefore;
    if (bunt && batterBackUp) ++out.battersBackUp;
    const bool plateAppearance = before == LoopStep::ResolvePlateAppearance || bunt ||
                                 (dispatch && letter == "I" && step == LoopStep::EndPlateAppearance);
    if (plateAppearance && !batterBackUp) ++batters;
    const int runs = Runs(s, batting) - runsAtHalfStart;
    if (s.InningValue != halfInning) {
      const int leftOnBase = batters - runs - 3;
      if (leftOnBase < 0 || leftOnBase > 3)
        out.fault = "half-inning " + std::to_string(halfInning) + ": " + std::to_string(batters) + " batters, " +
                    std::to_string(runs) + " runs, 3 outs";
      halfInning = s.InningValue;
      batting = BattingSide(s);
      runsAtHalfStart = Runs(s, batting);
      batters = 0;
    } else if (batters != runs + s.Outs + RunnersOnBase(s)) {
      out.fault = "inning " + std::to_string(halfInning) + ": " + std::to_string(batters) + " batters, " +
                  std::to_string(runs) + " runs, " + std::to_string(s.Outs) + " outs, " +
                  std::to_string(RunnersOnBase(s)) + " on base after " + letter;
    }
    if (!out.fault.empty()) break;
  }
  out.ended = step == LoopStep::ProgramEnds;
  for (int side = 0; side < 2; ++side) {
    out.running[side] = TeamRunningCounts(g.seasonFolder, teams[side]);
    out.pitcherOuts[side] = PitcherOuts(g.seasonFolder, teams[side]) - outsBefore[side];
    // Every stolen base and caught stealing in the files was seen being made.
    if (out.fault.empty() && (out.running[side].stolenBases != runningSeen[side].stolenBases ||
                              out.running[side].caughtStealing != runningSeen[side].caughtStealing))
      out.fault = "stolen bases or caught stealing booked outside a play that lets runners run";
  }
  out.squeezes = screen.squeezesChosen;
  out.state = s;
  return out;
}

TEST_F(RunningGameSoak, EveryRunnerIsAccountedForAndTheRunningGameAddsUp) {
  // A thousand games take over a minute: each run plays every fourth of
  // them from a starting point of its own (TVR_SOAK_OFFSET 0..3 replays
  // one), so that the thousand are covered over a few runs.
  constexpr int kSeeds = 1000;
  constexpr int kGamesPerRun = 250;
  constexpr int kSpread = kSeeds / kGamesPerRun;
  int offset = static_cast<int>(::getpid() % kSpread);
  if (const char* chosen = std::getenv("TVR_SOAK_OFFSET")) offset = std::atoi(chosen) % kSpread;
  int failures = 0, played = 0;
  long stealCalls = 0, stealAttempts = 0, outsOnSteals = 0, pickoffs = 0, stolenBases = 0, caughtStealing = 0,
       bunts = 0, sacrifices = 0, squeezes = 0, battersBackUp = 0, intentionalWalks = 0;
  for (int n = 0; n < kGamesPerRun && failures < 5; ++n) {
    const int i = n * kSpread + offset;
    const int code = (i % 3 == 0) ? 1 : (i % 3 == 1) ? 15 : 22;
    demo::PrepareScheduledGame(Root(), code, 1 + (i / 3) % 40, 2);
    // Either side or both at the bench, the other with the computer.
    const bool visitorsAtBench = i % 3 != 1, homeAtBench = i % 3 != 0;
    const SoakGame game = Play(Root(), 5000 + i, visitorsAtBench, homeAtBench);
    ++played;
    std::string fault = game.fault;
    if (!game.ended || game.state.GameOver != 1) fault += " the game did not end";
    int lineVisitor = 0, lineHome = 0;
    for (int inning = 1; inning <= 30; ++inning) {
      lineVisitor += game.state.VisitorLineScore[inning];
      lineHome += game.state.HomeLineScore[inning];
    }
    if (lineVisitor != game.state.TeamRuns[0] || lineHome != game.state.TeamRuns[1])
      fault += " line score " + std::to_string(lineVisitor) + "-" + std::to_string(lineHome) + " for " +
               std::to_string(game.state.TeamRuns[0]) + "-" + std::to_string(game.state.TeamRuns[1]);
    for (int side = 0; side < 2; ++side) {
      // Every out made in the field is the pitchers'; a runner caught
      // stealing is one of the outs made against his side.
      if (game.pitcherOuts[side] != game.outsMade[side])
        fault += " outs " + std::to_string(game.outsMade[side]) + " pitchers " + std::to_string(game.pitcherOuts[side]);
      const RunningCounts& r = game.running[side];
      if (r.caughtStealing > game.outsMade[1 - side]) fault += " more caught stealing than outs";
      if (r.stolenBases < 0 || r.caughtStealing < 0) fault += " negative steals";
      stolenBases += r.stolenBases;
      caughtStealing += r.caughtStealing;
      sacrifices += r.sacrifices;
    }
    if (!fault.empty()) {
      ++failures;
      ADD_FAILURE() << "game " << i << " (code " << code << ", seed " << 5000 + i << "):" << fault;
    }
    stealCalls += game.stealCalls;
    stealAttempts += game.stealAttempts;
    outsOnSteals += game.outsOnSteals;
    pickoffs += game.pickoffs;
    bunts += game.bunts;
    squeezes += game.squeezes;
    battersBackUp += game.battersBackUp;
    intentionalWalks += game.intentionalWalks;
    testing_support::ClearGameParts(Root());
  }
  EXPECT_EQ(failures, 0);
  std::printf(
      "%d games (offset %d): %ld steal calls, %ld attempts, %ld stolen bases, %ld caught stealing, %ld outs on "
      "steal calls, %ld pickoffs; %ld bunts, %ld squeezes chosen, %ld missed squeezes, %ld sacrifices; %ld intentional "
      "walks\n",
      played, offset, stealCalls, stealAttempts, stolenBases, caughtStealing, outsOnSteals, pickoffs, bunts, squeezes,
      battersBackUp, sacrifices, intentionalWalks);
  EXPECT_GT(bunts, 0);
  EXPECT_GT(intentionalWalks, 0);
  EXPECT_GT(stealCalls, 0);
}

}  // namespace
}  // namespace tvr
