// The tips of the Hitter Substitution window's lineup slots.

#include <gtest/gtest.h>

#include "game/engine/season_test_support.h"
#include "game/lineups/bench_listing.h"

namespace tvr {
namespace {

using testing_support::DefaultHitters;
using testing_support::DefaultPitchers;

class LineupSlotTipTest : public testing_support::LineupSeasonFixture {};

TEST_F(LineupSlotTipTest, BatsPositionsAndFiguresAgainstTheHandShown) {
  auto hitters = DefaultHitters();
  for (auto& h : hitters) {
    if (h.code == "J.BENCHSS") {
      h.bats = "LEFT";
      h.slugging = "1.200";
    }
    if (h.code == "K.UTILITY") h.bats = "SWITCH?";
  }
  WriteTeam("BLUE JAYS", hitters, DefaultPitchers("R"));
  struct Case {
    const char* player;
    OpposingHand hand;
    const char* tip;
  };
  const Case cases[] = {
      {"I.DESIG", OpposingHand::Right, "B/Right  1B LF AB 300 AVG .250 OBP .320 SLG .400"},
      // A rate of 1 or more does not fit: ".999".
      {"J.BENCHSS", OpposingHand::Left, "B/Left  SS 2B AB 300 AVG .250 OBP .320 SLG .999"},
      // An unknown bats letter leaves the bats text empty.
      {"K.UTILITY", OpposingHand::Right, "  3B SS AB 300 AVG .250 OBP .320 SLG .400"},
      {"P.ACE", OpposingHand::Right, "B/Right  P AB 300 AVG .250 OBP .320 SLG .400"},
      {"Z.NOBODY", OpposingHand::Right, ""},
      {"", OpposingHand::Right, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LineupSlotTip(g.state, season, "BLUE JAYS", c.player, c.hand), c.tip) << c.player;
}

}  // namespace
}  // namespace tvr

namespace tvr {
namespace {

// The pinch runners offered: the position players (the roster's hitters
// less as many as it has pitchers) who are active and not yet used; with
// Include Pitchers the last records too, unfiltered.
TEST_F(LineupSlotTipTest, RunnerListOffersUnusedPositionPlayersAndWithTheBoxThePitchersUnfiltered) {
  auto hitters = DefaultHitters();
  for (auto& h : hitters)
    if (h.code == "L.BACKUPC") h.active = 0;
  WriteTeam("BLUE JAYS", hitters, DefaultPitchers("R"));
  GameState& s = g.state;
  s.GameStarted = 1;
  s.GamePlayersUsedCount = 0;
  for (const char* used : {"A.LEADOFF", "B.SECOND", "P.ACE"}) s.GamePlayersUsed[++s.GamePlayersUsedCount] = used;
  auto names = [&](bool includePitchers) {
    std::vector<std::string> listed;
    for (const RunnerRow& row : ListRunnerRows(s, season, "BLUE JAYS", includePitchers)) listed.push_back(row[0]);
    return listed;
  };
  // Fifteen hitter records, three pitchers: the first twelve are the
  // position players.
  const std::vector<std::string> positionPlayers = {"C.THIRD",     "D.CLEANUP", "E.FIFTH",   "F.SHORT",  "G.CATCHER",
                                                    "H.HOTCORNER", "I.DESIG",   "J.BENCHSS", "K.UTILITY"};
  EXPECT_EQ(names(false), positionPlayers);
  std::vector<std::string> withPitchers = positionPlayers;
  for (const char* p : {"M.FOURTHOF", "P.ACE", "Q.DEUCE"}) withPitchers.push_back(p);
  EXPECT_EQ(names(true), withPitchers);
  // Before the first pitch nobody has been used yet.
  s.GameStarted = 0;
  EXPECT_EQ(names(false).size(), 11u);
}

}  // namespace
}  // namespace tvr
