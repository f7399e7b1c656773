// Many quick games of the demo season with both sides in the computer
// manager's hands: its pitching changes must leave sound games behind.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/formats/game_side.h"
#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
#include "common/process/program_launcher_test_support.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/engine/season_rules.h"
#include "game/engine/take_back.h"
#include "game/loop/demo_suite_test_support.h"
#include "game/loop/plate_appearance_loop.h"
#include "game/loop/startup.h"
#include "seasondata/demo_season.h"
#include "seasondata/scheduled_game.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Runs up to 150 seeded games on one shared demo root and holds each to rules about its pitchers,
// lineups and outs. Play drives a game step by step, tallies outs by fielding side, notes each new
// pitcher, then sets that tally against the innings in the pitchers' files. The test sums the
// reports of sound games by era and checks the averages. Because the root is shared, Play has to
// clear the game's lines before it returns.
class DefenseManagerSoak : public testing_support::DemoSeasonSuite {
 protected:
  static void SetUpTestSuite() { MakeDemoRoot("tvr_defense_soak", 23); }
};

// The arrays are indexed by side number, 0 for the visitors and 1 for the home side.
struct GameReport {
  std::string fault;              // empty: a sound game
  std::array<int, 2> outsMade{};  // by fielding side
  std::array<float, 2> starterInnings{};
  std::array<int, 2> pitchersUsed{};
  std::array<bool, 2> closerUsed{};
  bool older = false;
};

// Innings are kept as a float in thirds, so the product is rounded, not cut: 6 2/3 innings gives
// 20 outs even if the stored value falls a hair short.
int PitcherOuts(const fs::path& season, const std::string& team, const std::string& pitcher) {
  const fs::path file = PlayerFileName(season, team, pitcher, PlayerFile::Pitching);
  return static_cast<int>(std::lround(ReadPitchingRecord(file).GameInningsPitched * 3));
}

// Every position of the side is held once by a named player.
std::string LineupFault(const Game& g, Side side) {
  const GameState& s = g.state;
  if (TrimBlanks(Of(s, side, sides::Pitcher)).empty()) return "no pitcher";
  const bool dh = IsDesignatedHitterInUse(g);
  // Nine slots have to cover nine position numbers, so a repeated position needs no check of its
  // own: two slots at 6 leave at most eight distinct numbers, and the loop below reports a missing
  // one.
  std::set<int> positions;
  for (int slot = 1; slot <= 9; ++slot) {
    if (TrimBlanks(Of(s, side, sides::Lineup)[slot]).empty()) return "slot " + std::to_string(slot) + " empty";
    positions.insert(Of(s, side, sides::Positions)[slot]);
  }
  // With the designated hitter the pitcher does not bat, so the lineup must cover 2 to 10 instead
  // of 1 to 9.
  for (int p = dh ? 2 : 1; p <= (dh ? 10 : 9); ++p)
    if (!positions.contains(p)) return "position " + std::to_string(p) + " empty";
  return "";
}

GameReport Play(const fs::path& root, uint64_t seed) {
  SeededRandom rng(seed), wording(seed + 1);
  HeadlessScreen screen;
  RecordingLauncher launcher;
  launcher.answer = LaunchResult::Status::Skipped;
  Database db(root / "TVR.db");
  Game g(rng, wording, screen);
  g.dataRoot = root;
  g.database = &db;
  g.launcher = &launcher;
  GameReport report;
  // Comes before the reads below, which take the team names and the starting pitchers from the
  // prepared state.
  LoopStep step = PrepareGame(g);
  report.older = IsOlderSeason(g);
  const std::array<std::string, 2> teams = {TrimBlanks(g.state.VisitorTeamName), TrimBlanks(g.state.HomeTeamName)};
  // The pitchers each side has had, in order: one who left never returns.
  std::array<std::vector<std::string>, 2> pitchers;
  for (int side = 0; side < 2; ++side)
    pitchers[side].push_back(TrimBlanks(Of(g.state, SideOfNumber(side), sides::Pitcher)));
  // The step limit turns a game that never finishes into a fault instead of a hang.
  for (int guard = 0; guard < 100000 && report.fault.empty(); ++guard) {
    if (step == LoopStep::ProgramEnds || step == LoopStep::GameOverInMenu || step == LoopStep::CloseRequested) break;
    const int16_t outsBefore = g.state.Outs;
    const float inningBefore = g.state.InningValue;
    // Taken before the step, since a step that ends the half-inning changes which side is in the
    // field.
    const int fielding = SideNumber(FieldingSide(g.state));
    step = RunLoopStep(g, step);
    // When the half turns, the old half is credited with its missing outs: from 2 outs to a new
    // half with 0, 3 - 2 + 0 = 1. If a step leaves Outs at 3 and the next one turns the half, that
    // next one adds 3 - 3 + 0 = 0, so nothing counts twice.
    report.outsMade[fielding] +=
        g.state.InningValue != inningBefore ? 3 - outsBefore + g.state.Outs : g.state.Outs - outsBefore;
    for (int side = 0; side < 2; ++side) {
      const std::string now = TrimBlanks(Of(g.state, SideOfNumber(side), sides::Pitcher));
      // Only a change from the latest name is recorded, so the list grows by one for each new
      // pitcher and its front stays the starter.
      if (now != pitchers[side].back()) {
        for (const std::string& earlier : pitchers[side])
          if (earlier == now) report.fault = now + " pitched again after he left";
        pitchers[side].push_back(now);
      }
      if (g.state.GameStarted == 1) {
        const std::string lineup = LineupFault(g, SideOfNumber(side));
        if (!lineup.empty()) report.fault = teams[side] + ": " + lineup;
      }
    }
  }
  // The loop also stops at GameOverInMenu and CloseRequested, but only ProgramEnds counts as a
  // finished game.
  if (step != LoopStep::ProgramEnds && report.fault.empty()) report.fault = "the game did not end";
  for (int side = 0; side < 2; ++side) {
    const Side s = SideOfNumber(side);
    // These records must be read before DeleteCurrentGameStats below clears the game parts.
    int outs = 0;
    for (const std::string& pitcher : pitchers[side]) outs += PitcherOuts(g.seasonFolder, teams[side], pitcher);
    if (outs != report.outsMade[side] && report.fault.empty())
      report.fault =
          teams[side] + ": pitchers got " + std::to_string(outs) + " outs of " + std::to_string(report.outsMade[side]);
    report.starterInnings[side] = PitcherOuts(g.seasonFolder, teams[side], pitchers[side].front()) / 3.0f;
    report.pitchersUsed[side] = Of(g.state, s, sides::PitchersUsedCount);
    report.closerUsed[side] = Of(g.state, s, sides::CmReliefCalled) == 1;
    if (report.pitchersUsed[side] != static_cast<int>(pitchers[side].size()) && report.fault.empty())
      report.fault = teams[side] + ": " + std::to_string(report.pitchersUsed[side]) + " pitchers listed, " +
                     std::to_string(pitchers[side].size()) + " pitched";
  }
  // The next game starts from clean game parts, as after posting.
  DeleteCurrentGameStats(g);
  return report;
}

TEST_F(DefenseManagerSoak, StartersGoDeepRelieversFollowAndNoSideIsLeftShort) {
  struct Group {
    int starters = 0, relieved = 0, closers = 0, games = 0;
    double innings = 0;
  };
  std::map<bool, Group> groups;
  int failures = 0;
  const int games = 150;
  for (int i = 0; i < games && failures < 5; ++i) {
    // 1995 AL with the designated hitter, 1977 AL, 1956 without it.
    const int code = (i % 3 == 0) ? 1 : (i % 3 == 1) ? 15 : 22;
    // Three consecutive games share a schedule number, one for each code: i = 119 gives 1 + 39 =
    // 40, and i = 120 wraps to 1 again, this time with another seed.
    demo::PrepareScheduledGame(*root_, code, 1 + (i / 3) % 40, 2);
    const GameReport report = Play(*root_, 5000 + i);
    if (!report.fault.empty()) {
      ++failures;
      ADD_FAILURE() << "game " << i << " (code " << code << "): " << report.fault;
      // A faulty game stays out of the averages.
      continue;
    }
    Group& group = groups[report.older];
    ++group.games;
    for (int side = 0; side < 2; ++side) {
      ++group.starters;
      group.innings += report.starterInnings[side];
      if (report.pitchersUsed[side] > 1) ++group.relieved;
      if (report.closerUsed[side]) ++group.closers;
    }
  }
  EXPECT_EQ(failures, 0);
  // Indexing creates an empty group if no game fell into it, so the assertions below stop the test
  // before the averages divide by zero.
  const Group& modern = groups[false];
  const Group& older = groups[true];
  ASSERT_GT(modern.starters, 0);
  ASSERT_GT(older.starters, 0);
  const double modernAverage = modern.innings / modern.starters, olderAverage = older.innings / older.starters;
  std::printf("modern seasons: %d games, starters %.2f innings, %d of %d relieved, %d closers\n", modern.games,
              modernAverage, modern.relieved, modern.starters, modern.closers);
  std::printf("older seasons: %d games, starters %.2f innings, %d of %d relieved, %d closers\n", older.games,
              olderAverage, older.relieved, older.starters, older.closers);
  EXPECT_GE(modernAverage, 5.0);
  EXPECT_LE(modernAverage, 8.0);
  EXPECT_GT(olderAverage, modernAverage);
  EXPECT_GT(modern.relieved, 0);
  EXPECT_GT(older.relieved, 0);
  EXPECT_GT(modern.closers + older.closers, 0);
}

}  // namespace
}  // namespace tvr
