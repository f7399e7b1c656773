#include "game/announcer/home_run_descriptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/play_test_support.h"

namespace tvr {
namespace {

// Logs the dice of the home-run call as well as its lines.
class DiceScreen : public testing_support::PlayScreen {
 public:
  void ClearDicePictures() override { Log("clear dice"); }
  void PlaySound(std::string_view sound) override { Log("sound " + std::string(sound)); }
  void ShowDicePicture(DiceImage image, std::string_view picture) override {
    if (image == DiceImage::Decision) Log("red " + std::string(picture));
  }
  void WaitDiceTimer(int16_t milliseconds) override { Log("tick " + std::to_string(milliseconds)); }
  void WaitForEnter(bool manualChartsOn) override { Log(manualChartsOn ? "wait for enter" : "enter prompt"); }
};

// The home team in the field (their left, center and right fielders are
// LEFTY, CENTER and RIGHTY); the visitors' batter is AAKESSINGER.
class HomeRunDescription : public ::testing::Test {
 protected:
  void SetUp() override {
    GameState& s = game.state;
    s.AnnouncerSpeed = 500;
    s.VisitorBatting = 1;
    s.HomeBatting = 0;
    s.VisitorBattingSlot = 1;
    s.CurrentBatterName = "AAKESSINGER";
    const char* names[10] = {"",        "PPITCHER", "CCATCHER", "1BFIRST",  "2BSECOND",
                             "3BTHIRD", "SSSHORT",  "LFLEFTY",  "CFCENTER", "RFRIGHTY"};
    for (int slot = 1; slot <= 9; ++slot) {
      s.HomeLineup[slot] = names[slot];
      s.HomePositions[slot] = static_cast<int16_t>(slot);
    }
  }
  // A drive by a batter of this power and side to this fielder; the wording
  // stream gives the locator die, then the phrase roll.
  void Drive(int16_t power, char side, int16_t fielder, int die, int phrase) {
    game.HitterCardBuffer.Power = power;
    game.state.BatterSideCode = side;
    game.state.FielderPosition[0] = fielder;
    words.Push(die);
    words.Push(phrase);
    shown.log.clear();
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const std::string& entry : shown.log)
      if (entry.starts_with("line ")) lines.push_back(entry.substr(5));
    return lines;
  }

  testing_support::TestDice dice;
  testing_support::TestDice words;
  DiceScreen shown;
  Game game{dice, words, shown};
};

TEST_F(HomeRunDescription, TheDepthByPowerDieAndPull) {
  const struct {
    const char* what;
    int16_t power;
    char side;
    int16_t fielder;
    bool unadjusted;
    int die;
    int16_t dieAfter;
    const char* firstLine;  // r 60
  } cases[] = {
      // Pulled to right by a right-handed batter: 7 reads as 4.
      {"power 5 pulled", 5, 'R', 9, false, 7, 4, "HIT PRETTY WELL......."},
      {"power 5 to the opposite field", 5, 'R', 7, false, 7, 7, "THIS ONE IS CRUSHED!"},
      {"power 3 pulled", 3, 'L', 7, false, 9, 4, "HIT PRETTY WELL......."},
      {"power 1 to center", 1, 'L', 8, true, 8, 8, "HIT PRETTY WELL......."},
      {"power 1 pulled", 1, 'L', 7, false, 8, 0, "LEFTY TO THE FENCE - HE LOOKS UP"},
      {"power 4 to center", 4, 'R', 8, true, 5, 5, "HIT PRETTY WELL......."},
      {"power 9 monster", 9, 'R', 8, true, 9, 9, "WOW!"},
      // Center field is never pulled.
      {"power 9 pulled to right, unadjusted", 9, 'R', 9, true, 9, 9, "WOW!"},
  };
  for (const auto& c : cases) {
    Drive(c.power, c.side, c.fielder, c.die, 60);
    if (c.unadjusted)
      DescribeHomeRunDepthUnadjusted(game);
    else
      DescribeHomeRunDepth(game, 0);
    const auto lines = Lines();
    EXPECT_EQ(game.state.DecisionDieValue, c.dieAfter) << c.what;
    ASSERT_EQ(lines.size(), 3u) << c.what;
    EXPECT_EQ(lines[0], c.firstLine) << c.what;
    EXPECT_EQ(dice.Left(), 0u) << c.what;  // the game's dice are never touched
  }
}

TEST_F(HomeRunDescription, JustOverByPhraseAndCorner) {
  const struct {
    int phrase;
    int16_t corner;
    std::vector<std::string> lines;
  } cases[] = {
      {2,
       -1,
       {"LEFTY IS IN THE CORNER", "IT SCRAPES THE TOP OF WALL HOMERUN FOR KESSINGER!",
        "IT LANDS 1 TO 5 FEET BEHIND THE FENCE"}},
      {4,
       0,
       {"DID HE GET ENOUGH OF IT?", "IT SCRAPES THE TOP OF WALL HOMERUN FOR KESSINGER!",
        "IT LANDS 1 TO 5 FEET BEHIND THE FENCE"}},
      {5, -1, {"WILL IT STAY FAIR?", "IT'S A HOMERUN!", "JUST CLEARING THE WALL!"}},
      {50, 0, {"IT'S STILL GOING, STILL GOING,", "IT'S A HOMERUN!", "JUST CLEARING THE WALL!"}},
      {51, -1, {"ANGLING TOWARDS THE CORNER", "IT'S A HOMERUN!", "JUST BARELY OUT OF HERE!"}},
  };
  for (const auto& c : cases) {
    // A right-handed batter down the left-field line, power 0 die 0.
    Drive(0, 'R', 7, 0, c.phrase);
    DescribeHomeRunDepth(game, c.corner);
    EXPECT_EQ(Lines(), c.lines) << c.phrase;
  }
}

TEST_F(HomeRunDescription, TheLongerDepthsByPhrase) {
  const struct {
    int16_t power;
    int die;
    int phrase;
    std::vector<std::string> lines;
  } cases[] = {
      {1,
       9,
       0,
       {"CENTER IS RACING BACK", "BUT HE WON'T HAVE A CHANCE FOR THIS ONE", "HOMERUN - EASILY CLEARING THE WALL"}},
      {2, 8, 50, {"FOGET ABOUT IT", "IT'S A HOMERUN!", "A NO DOUBTER! - GOOD THIRTY TO FORTY ROWS BACK"}},
      {2, 9, 99, {"THIS ONE IS CRUSHED!", "CENTER WATCHES IT SAIL OUT", "OH MY! - WAY UP IN THE SEATS"}},
      {4,
       9,
       10,
       {"CENTER DOESN'T MOVE!", "HOMERUN!",
        "AN ABSOLUTE BOMB! THAT HAS TO BE ONE OF HIS LONGEST HOMERUNS OF THE YEAR"}},
  };
  for (const auto& c : cases) {
    Drive(c.power, 'R', 8, c.die, c.phrase);
    DescribeHomeRunDepthUnadjusted(game);
    EXPECT_EQ(Lines(), c.lines) << c.power << " " << c.die;
  }
}

TEST_F(HomeRunDescription, TheLocatorIsMarkedOnlyWhileItsChartIsShown) {
  // A left-handed batter's drive to left, power 4, die 9: the row of 7.
  game.state.HomerunLocatorChartsOn = true;
  Drive(4, 'L', 7, 9, 0);
  DescribeHomeRunDepth(game, 0);
  EXPECT_TRUE(shown.Saw("mark 130,400,44,19"));
  EXPECT_TRUE(shown.Saw("close chart"));
  Drive(2, 'L', 8, 9, 0);
  DescribeHomeRunDepthUnadjusted(game);
  EXPECT_TRUE(shown.Saw("mark 484,400,44,19"));

  game.state.HomerunLocatorChartsOn = false;
  Drive(4, 'L', 7, 9, 0);
  DescribeHomeRunDepth(game, 0);
  for (const std::string& entry : shown.log) EXPECT_FALSE(entry.starts_with("mark ")) << entry;
}

// The locator die is rolled on the screen as the red die always is: the
// pictures cleared, the dice sound, the red die, a tick, then Enter, before
// the crowd's roar; in quick play nothing is shown. Only the wording stream
// is drawn.
TEST_F(HomeRunDescription, TheLocatorDieIsRolledAsTheRedDie) {
  const std::vector<std::string> kRolled = {"clear dice", "sound dice.wav", "red rsevtensidedie.bmp",
                                            "tick 64",    "wait for enter", "sound crowd4.wav"};
  const struct {
    const char* what;
    int16_t speed;
    bool manualCharts;
    bool unadjusted;
    std::vector<std::string> dice;
  } cases[] = {
      {"to right field", 500, true, false, kRolled},
      {"to center", 500, true, true, kRolled},
      {"manual charts off",
       500,
       false,
       false,
       {"clear dice", "sound dice.wav", "red rsevtensidedie.bmp", "tick 64", "enter prompt", "sound crowd4.wav"}},
      {"quick play", 1, true, false, {}},
  };
  for (const auto& c : cases) {
    game.state.AnnouncerSpeed = c.speed;
    game.state.ManualChartsOn = c.manualCharts;
    Drive(5, 'L', c.unadjusted ? 8 : 9, 7, 60);
    if (c.unadjusted)
      DescribeHomeRunDepthUnadjusted(game);
    else
      DescribeHomeRunDepth(game, 0);
    std::vector<std::string> rolled;
    for (const std::string& entry : shown.log)
      if (!entry.starts_with("line ")) rolled.push_back(entry);
    EXPECT_EQ(rolled, c.dice) << c.what;
    EXPECT_EQ(game.state.DecisionDieValue, 7) << c.what;
    EXPECT_EQ(words.Left(), 0u) << c.what;
    EXPECT_EQ(dice.Left(), 0u) << c.what;
  }
}

TEST_F(HomeRunDescription, ANegativePowerTellsNothing) {
  Drive(-1, 'R', 9, 9, 0);
  DescribeHomeRunDepth(game, 0);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(game.state.DecisionDieValue, 9);
}

}  // namespace
}  // namespace tvr
