#pragma once
// The out line told at a chosen state: the CUBS (of CHICAGO) at the METS (of
// NEW YORK), names stored with blanks around them, B.BONDS the batter,
// J.SMOLTZ and R.CLEMENS pitching. A case sets the half-inning, the outs, the
// score, the runs of the half-inning and the runners left, and names the line
// the phrasing speaks and the pauses it makes itself.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "common/storage/database.h"
#include "game/announcer/out_line.h"
#include "game/engine/season_test_support.h"

namespace tvr::testing_support {

struct OutLineCase {
  float inningValue;
  int16_t outs;
  int16_t visitors, home;  // total runs
  int16_t halfRuns;        // the side at bat's runs in this half-inning
  int16_t bases;           // BaseState
  const char* line;        // nullptr: nothing is said
  size_t pauses;           // the phrasing's own announcer pauses
};

// The words AnnounceOut hands a phrasing for the out.
struct OutLineWords {
  std::string count, ordinal, inning;
};
using Phrasing = std::function<void(Game&, const OutLineWords&)>;

class OutLineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::temp_directory_path() /
           ("tvr_out_line_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    db = std::make_unique<Database>(root / "TVR.db", Database::OpenMode::CreateIfMissing);
    db->Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{1}, "CUBS", "CHICAGO"});
    db->Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{1}, "METS", "NEW YORK"});
    g.database = db.get();
    GameState& s = g.state;
    s.LeagueSeasonCode = 1;
    s.AnnouncerSpeed = 500;
    s.AnnouncerTextOn = true;
    s.VisitorTeamName = "CUBS    ";
    s.HomeTeamName = " METS";
    s.VisitorPitcher = "J.SMOLTZ";
    s.HomePitcher = "R.CLEMENS";
    s.CurrentBatterName = "  B.BONDS   ";
    s.CurrentBatterNameLength = 7;
  }
  void TearDown() override {
    g.database = nullptr;
    db.reset();
    std::filesystem::remove_all(root);
  }

  // The state of a case; the half-inning's value decides the side at bat.
  void At(const OutLineCase& c) {
    GameState& s = g.state;
    s.InningValue = c.inningValue;
    s.Outs = c.outs;
    s.TeamRuns = {c.visitors, c.home};
    const bool top = std::floor(c.inningValue) == c.inningValue;
    s.VisitorBatting = top ? 1 : 0;
    s.HomeBatting = top ? 0 : 1;
    s.VisitorLineScore.fill(0);
    s.HomeLineScore.fill(0);
    (top ? s.VisitorLineScore : s.HomeLineScore)[static_cast<size_t>(std::floor(c.inningValue)) + 1] = c.halfRuns;
    s.BaseState = c.bases;
  }

  OutLineWords Words() const {
    return {OutCountWords(g.state.Outs), OutOrdinalWords(g.state.Outs), InningOrdinalWords(g.state.InningValue)};
  }

  size_t Pauses() const { return static_cast<size_t>(std::count(screen.events.begin(), screen.events.end(), "pause")); }

  // Speaks every case through the phrasing and checks its line and pauses.
  void Expect(const Phrasing& speak, std::span<const OutLineCase> cases) {
    for (const OutLineCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "inning value " << c.inningValue << ", outs " << c.outs << ", " << c.visitors
                                      << "-" << c.home << ", half " << c.halfRuns << ", bases " << c.bases);
      At(c);
      screen.lines.clear();
      screen.events.clear();
      speak(g, Words());
      if (c.line == nullptr) {
        EXPECT_TRUE(screen.lines.empty()) << screen.lines.front();
      } else {
        ASSERT_EQ(screen.lines.size(), 1u);
        EXPECT_EQ(screen.lines[0], c.line);
      }
      EXPECT_EQ(Pauses(), c.pauses);
    }
    // Every city was found.
    EXPECT_TRUE(screen.messages.empty());
  }

  std::filesystem::path root;
  std::unique_ptr<Database> db;
  ScriptedRandom rng, wording;
  RecordingScreen screen;
  Game g{rng, wording, screen};
};

}  // namespace tvr::testing_support
