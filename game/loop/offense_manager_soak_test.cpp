// Quick games of the demo season with both sides in the computer manager's
// hands: the offense manager calls steals, hits and runs, bunts and pinch
// moves, and its substitutions must leave sound lineups behind.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "common/formats/game_side.h"
#include "common/process/program_launcher_test_support.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/engine/take_back.h"
#include "game/loop/demo_suite_test_support.h"
#include "game/loop/plate_appearance_loop.h"
#include "game/loop/startup.h"
#include "seasondata/demo_season.h"
#include "seasondata/scheduled_game.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Plays quick games on one shared demo root and checks both lineups after each loop step once the
// game has started. The test schedules a game, then Play loads it and drives RunLoopStep until an
// end step, a fault or the step limit. LineupFault compares each lineup with the one seen a step
// earlier, while Counts gathers tallies across all games. Scheduling must come before Play, and
// Play clears the game's stats before the next one.
class OffenseManagerSoak : public testing_support::DemoSeasonSuite {
 protected:
  static void SetUpTestSuite() { MakeDemoRoot("tvr_offense_soak", 31); }
};

struct Counts {
  std::map<std::string, int> letters;  // the offense manager's letters
  int pinchHitters = 0;                // for a hitter
  int pitcherBattedFor = 0;
  int pinchRunners = 0;
};

// A lineup holds nobody twice, and nobody who left it comes back.
std::string LineupFault(const GameState& s, Side side, std::set<std::string>& gone,
                        std::array<std::string, 10>& before) {
  const auto& lineup = Of(s, side, sides::Lineup);
  std::set<std::string> seen;
  // Names are checked against departures from earlier steps, before this step's are added. Two
  // blank slots also count as a duplicate.
  for (int slot = 1; slot <= 9; ++slot) {
    const std::string name = TrimBlanks(lineup[slot]);
    if (!seen.insert(name).second) return name + " holds two slots";
    if (gone.contains(name)) return name + " came back after he left";
  }
  // A player who only changes slots is still in seen, so he has not left. If slot 4 goes from A to
  // B and A is nowhere else, A joins gone, and his later return in any slot is a fault.
  for (int slot = 1; slot <= 9; ++slot) {
    const std::string was = TrimBlanks(before[slot]);
    if (!was.empty() && !seen.contains(was)) gone.insert(was);
    before[slot] = lineup[slot];
  }
  return "";
}

std::string Play(const fs::path& root, uint64_t seed, Counts& counts) {
  SeededRandom rng(seed), wording(seed + 1);
  HeadlessScreen screen;
  RecordingLauncher launcher;
  launcher.answer = LaunchResult::Status::Skipped;
  Database db(root / "TVR.db");
  Game g(rng, wording, screen);
  g.dataRoot = root;
  g.database = &db;
  g.launcher = &launcher;
  LoopStep step = PrepareGame(g);
  std::array<std::set<std::string>, 2> gone;
  std::array<std::array<std::string, 10>, 2> before{};
  std::array<int16_t, 2> pinchRunnerUsed{};
  std::string fault;
  // The step limit turns a game that never finishes into a reported fault instead of a hang.
  for (int guard = 0; guard < 100000 && fault.empty(); ++guard) {
    if (step == LoopStep::ProgramEnds || step == LoopStep::GameOverInMenu || step == LoopStep::CloseRequested) break;
    const LoopStep was = step;
    step = RunLoopStep(g, step);
    const GameState& s = g.state;
    // Defense letters reach the dispatch step too, so the step before it is tested as well. The
    // letter is read now because dispatching may clear it.
    if (was == LoopStep::AwaitOffenseDecision && step == LoopStep::DispatchOffenseDecision) {
      ++counts.letters[s.DecisionLetter];
      if (s.DecisionLetter == "C" && s.CmPinchMoveThisBatter == 1) ++counts.pinchHitters;
      if (s.DecisionLetter == "C" && g.play.CmPitcherPinchHitDone != 0) ++counts.pitcherBattedFor;
    }
    for (Side side : {Side::Visitors, Side::Home}) {
      const int16_t used = Of(s, side, sides::CmPinchRunnerUsed);
      // Counted only when the flag changes to 1, since it can stay set over many steps.
      if (used == 1 && pinchRunnerUsed[SideNumber(side)] != 1) ++counts.pinchRunners;
      pinchRunnerUsed[SideNumber(side)] = used;
      if (s.GameStarted != 1) continue;
      const std::string lineup = LineupFault(s, side, gone[SideNumber(side)], before[SideNumber(side)]);
      if (!lineup.empty()) fault = TrimBlanks(Of(s, side, sides::TeamName)) + ": " + lineup;
    }
  }
  // GameOverInMenu, CloseRequested and the step limit all count as not ended; an earlier lineup
  // fault keeps its own message.
  if (step != LoopStep::ProgramEnds && fault.empty()) fault = "the game did not end";
  // The next game starts from clean game parts, as after posting.
  DeleteCurrentGameStats(g);
  return fault;
}

TEST_F(OffenseManagerSoak, TheManagerCallsEveryPlayAndKeepsLineupsSound) {
  Counts counts;
  int failures = 0;
  const int games = 60;
  for (int i = 0; i < games && failures < 5; ++i) {
    // 1995 AL with the designated hitter, 1977 AL, 1956 without it.
    const int code = (i % 3 == 0) ? 1 : (i % 3 == 1) ? 15 : 22;
    // Three consecutive games share a game number under different codes: i = 7 gives code 15, game
    // 3.
    demo::PrepareScheduledGame(*root_, code, 1 + (i / 3) % 40, 2);
    // The seed follows from the index, so failing game 12 can be replayed with 7012.
    const std::string fault = Play(*root_, 7000 + i, counts);
    if (!fault.empty()) {
      ++failures;
      ADD_FAILURE() << "game " << i << " (code " << code << "): " << fault;
    }
  }
  EXPECT_EQ(failures, 0);
  std::printf("offense letters in %d games:", games);
  for (const auto& [letter, count] : counts.letters) std::printf(" %s %d", letter.c_str(), count);
  std::printf("\npinch hitters %d, pitchers batted for %d, pinch runners %d\n", counts.pinchHitters,
              counts.pitcherBattedFor, counts.pinchRunners);
  // A letter never called is inserted here with 0, so the check fails cleanly.
  EXPECT_GT(counts.letters["H"], 0);
  EXPECT_GT(counts.letters["S"], 0);
  EXPECT_GT(counts.letters["R"], 0);
  EXPECT_GT(counts.letters["B"], 0);
  EXPECT_GT(counts.pinchHitters + counts.pitcherBattedFor, 0);
}

}  // namespace
}  // namespace tvr
