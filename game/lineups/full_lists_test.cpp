// The game's lists of fixed size when full: nothing is written past their
// end, the change that wanted the entry stands, and the full list is told
// once, in a message that leaves the game going.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/engine/stat_recorders.h"
#include "game/lineups/cm_change_test_support.h"
#include "game/lineups/cm_lineup_changes.h"
#include "game/lineups/manual_substitutions.h"

namespace tvr {
namespace {

using testing_support::CmChangeFixture;

class FullListTest : public CmChangeFixture {};

TEST_F(FullListTest, AFullListIsToldOnceAndNeverWrittenPast) {
  const auto name = [](int i) { return "Q.FILL" + std::to_string(i); };
  const struct {
    const char* what;
    std::function<void(Game&)> fill;
    std::function<void(Game&, const std::string&)> addOneMore;
    std::function<int(const GameState&)> count;
    int full;
    const char* message;  // for the first name past the end, "Q.LATE"
  } cases[] = {
      {"players used",
       [&](Game& g) {
         while (g.state.GamePlayersUsedCount < 120) AppendPlayerUsed(g, name(g.state.GamePlayersUsedCount));
       },
       [](Game& g, const std::string& player) { EXPECT_FALSE(AppendPlayerUsed(g, player)); },
       [](const GameState& s) { return s.GamePlayersUsedCount; }, 120,
       "The list of players who have been in the game is full (120 names): Q.LATE is not entered in it."},
      {"unearned runners",
       [&](Game& g) {
         for (int i = 1; i <= 30; ++i) AddUnearnedRunner(g, name(i));
       },
       [](Game& g, const std::string& player) { EXPECT_FALSE(AddUnearnedRunner(g, player)); },
       [](const GameState& s) { return s.UnearnedRunnerCount; }, 30,
       "The list of unearned runners is full (30 names): Q.LATE is not entered in it, and a run he scores counts "
       "as earned."},
      // A substitution by hand past the sheet's fifteen rows: the player
      // still comes in.
      {"score sheet",
       [&](Game& g) {
         for (int i = 1; i <= 15; ++i) AddSubstitutionRow(g, Side::Home, name(i), 3);
       },
       [](Game& g, const std::string& player) {
         EXPECT_TRUE(ReplaceHitterByHand(g, Side::Home, 3, player, 3));
         EXPECT_EQ(g.state.HomeLineup[3], player);
       },
       [](const GameState& s) { return s.HomeSubstitutionCount; }, 15,
       "The YANKEES score sheet has room for 15 substitutions: Q.LATE is not written on it."},
  };
  const GameState start = g.state;
  for (const auto& c : cases) {
    g.state = start;
    g.FullListsReported = 0;
    c.fill(g);
    ASSERT_EQ(c.count(g.state), c.full) << c.what;
    screen.messages.clear();

    c.addOneMore(g, "Q.LATE");
    EXPECT_EQ(c.count(g.state), c.full) << c.what;
    ASSERT_EQ(screen.messages.size(), 1u) << c.what;
    EXPECT_EQ(screen.messages[0].text, c.message) << c.what;
    EXPECT_EQ(screen.messages[0].title, "TVR") << c.what;
    EXPECT_EQ(screen.messages[0].icon, GameScreen::MessageIcon::Exclamation) << c.what;

    // Told once: the next name past the end is dropped as quietly.
    c.addOneMore(g, "Q.LATER");
    EXPECT_EQ(c.count(g.state), c.full) << c.what;
    EXPECT_EQ(screen.messages.size(), 1u) << c.what;
  }
}

}  // namespace
}  // namespace tvr
