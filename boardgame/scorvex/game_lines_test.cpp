#include "boardgame/scorvex/game_lines.h"

#include <gtest/gtest.h>

namespace tvr::board {
namespace {

HitterGameLine Line(const std::string& name, int16_t hits) {
  HitterGameLine l;
  l.Name = name;
  l.Hits = hits;
  return l;
}

std::vector<std::string> Names(const std::vector<HitterGameLine>& table) {
  std::vector<std::string> out;
  for (const auto& l : table) out.push_back(l.Name);
  return out;
}

TEST(GameLines, SlotsAreSharedBetweenClubsAndReplacedByName) {
  BoardGameLines lines;
  EXPECT_EQ(lines.FindHitterSlot("TIGERS", "A"), -1);  // no slots yet
  lines.SetHitterGameLine("TIGERS", Line("A", 1));
  lines.SetHitterGameLine("TIGERS", Line("B", 1));
  lines.SetHitterGameLine("TIGERS", Line("C", 1));
  // The other club's first line takes the next slot; its slots 0..2 stay empty.
  EXPECT_EQ(lines.SetHitterGameLine("YANKEES", Line("D", 1)), 3);
  EXPECT_EQ(Names(lines.Of("YANKEES").Hitters), (std::vector<std::string>{"", "", "", "D"}));
  // Setting a name again replaces its slot; count and order stay.
  EXPECT_EQ(lines.SetHitterGameLine("TIGERS", Line(" B ", 2)), 1);
  EXPECT_EQ(lines.Of("TIGERS").Hitters[1].Hits, 2);
  EXPECT_EQ(lines.HitterSlotCount(), 4);
  // The same name on the other club is a line of its own; names differing in case too.
  EXPECT_EQ(lines.SetHitterGameLine("YANKEES", Line("A", 3)), 4);
  EXPECT_EQ(lines.SetHitterGameLine("TIGERS", Line("a", 3)), 5);
  EXPECT_EQ(lines.HitterLine("TIGERS", "A")->Hits, 1);
}

TEST(GameLines, ClearingOneKindBlanksEveryClubAndKeepsTheCounters) {
  BoardGameLines lines;
  lines.SetHitterGameLine("TIGERS", Line("A", 1));
  lines.SetHitterGameLine("YANKEES", Line("B", 1));
  PitcherGameLine p;
  p.Name = "P";
  lines.SetPitcherGameLine("TIGERS", p);
  lines.ClearPitcherGameLines();
  EXPECT_EQ(lines.PitcherLine("TIGERS", "P"), nullptr);
  EXPECT_NE(lines.HitterLine("YANKEES", "B"), nullptr);  // hitters untouched

  lines.ClearHitterGameLines();
  EXPECT_EQ(Names(lines.Of("TIGERS").Hitters), (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(lines.ClubsWithLines().empty());
  // The next new line takes the last blank slot.
  EXPECT_EQ(lines.SetHitterGameLine("TIGERS", Line("C", 1)), 2);
  EXPECT_EQ(lines.HitterSlotCount(), 3);
  EXPECT_EQ(lines.PitcherSlotCount(), 1);
}

TEST(GameLines, APitcherWhoBattedHasBothLinesAndEachClearKeepsTheOtherKindWhole) {
  BoardGameLines lines;
  HitterGameLine batted = Line("JKEY", 1);
  batted.Doubles = 1;
  batted.AtBats = 3;
  lines.SetHitterGameLine("YANKEES", batted);
  PitcherGameLine pitched;
  pitched.Name = "JKEY";
  pitched.InningsPitched = "8";
  EXPECT_EQ(lines.SetPitcherGameLine("YANKEES", pitched), 0);
  ASSERT_NE(lines.HitterLine("YANKEES", "JKEY"), nullptr);
  ASSERT_NE(lines.PitcherLine("YANKEES", "JKEY"), nullptr);

  lines.ClearPitcherGameLines();
  ASSERT_NE(lines.HitterLine("YANKEES", "JKEY"), nullptr);
  EXPECT_EQ(*lines.HitterLine("YANKEES", "JKEY"), batted);

  // A new game: every line gone, the counters go on from where they were.
  lines.ClearAll();
  EXPECT_TRUE(lines.ClubsWithLines().empty());
  EXPECT_EQ(lines.SetHitterGameLine("TIGERS", Line("A", 1)), 1);
  EXPECT_EQ(lines.SetPitcherGameLine("TIGERS", pitched), 1);
}

TEST(GameLines, EachRoleKeepsItsOwnDecisions) {
  PitcherGameLine all;
  all.Win = all.Loss = all.Save = all.Starter = all.CompleteGame = all.Shutout = true;
  const PitcherGameLine w = KeepFlagsOf(GameRole::Winner, all);
  EXPECT_TRUE(w.Win && w.Save && w.Starter && w.CompleteGame && w.Shutout);
  EXPECT_FALSE(w.Loss);
  const PitcherGameLine l = KeepFlagsOf(GameRole::Loser, all);
  EXPECT_TRUE(l.Loss && l.Starter && l.CompleteGame);
  EXPECT_FALSE(l.Win || l.Save || l.Shutout);
}

}  // namespace
}  // namespace tvr::board
