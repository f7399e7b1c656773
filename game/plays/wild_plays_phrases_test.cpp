// The phrase lines of the wild plays: the library's sentences in the play's
// order, with the batter, runners and fielders they name, and when they are
// told.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/formats/game_side.h"
#include "common/storage/fingerprint_test_support.h"
#include "game/engine/out_play_test_support.h"
#include "game/engine/runners.h"
#include "game/plays/rare_plays.h"
#include "game/plays/wild_plays.h"

namespace tvr {
namespace {

using LineList = std::vector<std::string>;

class WildPlayPhrases : public testing_support::OutPlayFixture {};

TEST_F(WildPlayPhrases, TheEjectedBatterIsToldOnlyInAShownGameAtHome) {
  Prepare(0, 0);
  PlayRarePlaySecondRoll(game, 12);
  EXPECT_EQ(Lines(), (LineList{"STRIKEOUT LOOKING!", "KESSINGER IS YELLING AT THE UMP",
                               "KESSINGER IS THROWN OUT OF THE GAME!"}));

  // Out of town, and in quick play, the same play is silent.
  for (const bool quick : {false, true}) {
    Prepare(0, 0);
    game.state.OutOfTownFlag = !quick;
    if (quick) game.state.AnnouncerSpeed = 1;
    PlayRarePlaySecondRoll(game, 12);
    EXPECT_TRUE(Lines().empty()) << quick;
    EXPECT_EQ(Codes(), "K");
    game.state.OutOfTownFlag = false;
  }
}

TEST_F(WildPlayPhrases, TheSecondPlayerANamedLineSets) {
  // The hidden ball: the first baseman tags the runner from first.
  Prepare(1, 0);
  const std::string runner = Surname(game.state.RunnerNameFirst);
  PlayRarePlaySecondRoll(game, 15);
  EXPECT_EQ(Lines(),
            (LineList{"FLY BALL TO RIGHT", "WOBODA MAKES THE CATCH", "WOBODA FIRES IT BACK IN TO THE FIRST BASEMAN",
                      "LENDENON WALKS THE BALL BACK TO THE MOUND", "LENDENON HEADS BACK TO FIRST", "WHAT'S THIS!",
                      "LENDENON JUST TAGGED " + runner + " OUT", "LENDENON HAD THE BALL HIDDEN IN HIS GLOVE",
                      "THAT WAS AS GOOD AS ANY DETECTIVE MYSTERY"}));

  // Two outfielders collide: the left fielder, and the center fielder as
  // the second player, in capitals.
  Prepare(0, 0);
  PlayRarePlaySecondRoll(game, 44);
  const LineList lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "KESSINGER HITS A LONG DRIVE INTO LEFT CENTER");
  EXPECT_EQ(lines[1], "ONES AND GEE COLLIDE");
  EXPECT_EQ(game.state.FielderPosition[0], 7);
}

TEST_F(WildPlayPhrases, PlaysChosenByTheBasesAreToldOutOfTownToo) {
  // The triple play around the horn, its silent entry a blank line.
  Prepare(5, 0);
  game.state.OutOfTownFlag = true;
  PlayRarePlaySecondRoll(game, 46);
  EXPECT_EQ(Lines(),
            (LineList{"SMASHED ON ONE HOP TO CHARLES", "HE STEPS ON THIRD", "", "RIFLES IT TO SECOND", "ON TO FIRST"}));
  game.state.OutOfTownFlag = false;

  // The beanball after an earlier hit batsman, and a brawl: the batter is
  // named where the lines say so.
  Prepare(0, 0);
  game.state.VisitorScoreSheet[1] = {"HBP     ", "        ", "        "};
  dice.Push(0);
  PlayRarePlaySecondRoll(game, 47);
  EXPECT_EQ(Lines(), (LineList{"KESSINGER IS HIT BY A PITCH NEAR HIS HEAD", "HE GROGGILY GETS UP AND CHARGES THE MOUND",
                               "KESSINGER STARTS A BRAWL", "AFTER CALM IS RESTORED",
                               "THE BATTER, THE PITCHER AND THE DEFENSIVE MANAGER ARE ALL EJECTED",
                               "BOTH MANAGERS WERE PREVIOUSLY WARNED"}));
}

// The squeeze with fewer than two out: the pitcher fields it and throws
// home, where the catcher tags the runner from third; the pitcher is praised.
TEST_F(WildPlayPhrases, TheSqueezeTaggedOutAtThePlateIsToldByTheCatcher) {
  Prepare(3, 0);
  PlayRarePlaySecondRoll(game, 51);
  EXPECT_EQ(Codes(), "FC 1-2");
  EXPECT_EQ(Lines(), (LineList{"THE SQUEEZE IS ON!", "BUNTED HARD RIGHT TO EAVER", "EAVER SCOOPS IT UP AND...",
                               "THROWS TO ROTE", "ROTE TAGS OUT UNDLEY AT THE PLATE!", "FANTASTIC PLAY BY EAVER"}));
}

// The lines, sounds and charts of every wild play of the second roll, on
// every bases and outs, told on the screen: the phrases are asked for by
// their numbers and the players they name, which nothing else holds (a
// squeeze tagged out told as another play went unnoticed). Each is checked
// against the copy accepted when it was written.
//
// The plays of the chart's first rolls are told and held alike.
//
// The same plays again where what they go by differs from the fixture's
// (every fielder's arm B, every runner's speed C, 75 degrees, a day game, the
// infield back): each play told otherwise than with the fixture's is an entry
// of its own, so that lines said only then (the steal throw into center with
// an arm of C or D) are held as well.
TEST_F(WildPlayPhrases, EveryWildPlayIsToldAsAccepted) {
  game.Weather.Temperature = 75;
  std::vector<testing_support::AcceptedEntry> told;
  std::map<std::string, std::string> plainTold;
  const auto tell = [&](const std::function<void()>& before,
                        const std::function<void(const std::string&, const std::string&)>& note) {
    const auto noteShown = [&](const std::string& name) {
      std::string shownText = Codes();
      for (const std::string& entry : shown.log) shownText += "\n" + entry;
      note(name, shownText);
    };
    ForEveryRollBasesAndOuts([&](int16_t roll, int bases, int16_t outs) {
      words = SeededRandom(17);
      before();
      PlayRarePlaySecondRoll(game, roll);
      noteShown("roll_" + std::to_string(roll) + "_bases_" + std::to_string(bases) + "_outs_" + std::to_string(outs));
    });
    // The chart's first rolls that play a row of their own (11 to 16 lead
    // to the second roll above).
    ForEveryRollBasesAndOuts([&](int16_t roll, int bases, int16_t outs) {
      if (roll < 21) return;
      words = SeededRandom(17);
      before();
      while (dice.Left() > 0) dice.scripted.Below(6);
      dice.Push(roll / 10 - 1);
      dice.Push(roll % 10 - 1);
      for (int i = 0; i < 40; ++i) dice.Push(0);
      RunRarePlayChart(game);
      noteShown("first_roll_" + std::to_string(roll) + "_bases_" + std::to_string(bases) + "_outs_" +
                std::to_string(outs));
    });
  };
  tell([] {},
       [&](const std::string& name, const std::string& text) {
         plainTold[name] = text;
         told.emplace_back(name, testing_support::FingerprintText(testing_support::Fingerprint(text)));
       });
  const auto everyArm = [this](const char* letter) {
    return [this, letter] {
      for (auto& [player, given] : arm) given = letter;
      WritePlayerCards();
    };
  };
  const auto everySpeed = [this](const char* letter) {
    return [this, letter] {
      for (auto& [player, given] : speed) given = letter;
      WritePlayerCards();
    };
  };
  const auto degrees = [this](int16_t temperature) {
    return [this, temperature] { game.Weather.Temperature = temperature; };
  };
  const struct {
    const char* name;
    std::function<void()> once;    // before the plays
    std::function<void()> before;  // before each play, once it is prepared
  } variants[] = {
      {"arm_A", everyArm("A"), [] {}},
      {"arm_C", everyArm("C"), [] {}},
      {"arm_D", everyArm("D"), [] {}},
      {"speed_A", everySpeed("A"), [] {}},
      {"speed_B", everySpeed("B"), [] {}},
      {"speed_D", everySpeed("D"), [] {}},
      {"60_degrees", degrees(60), [] {}},
      {"85_degrees", degrees(85), [] {}},
      {"infield_in", [] {}, [this] { game.state.InfieldIn = 1; }},
      {"night", [] {}, [this] { game.state.DayNight = "NIGHT"; }},
  };
  const std::string dayOrNight = game.state.DayNight;
  for (const auto& variant : variants) {
    variant.once();
    tell(variant.before, [&](const std::string& name, const std::string& text) {
      if (text != plainTold.at(name))
        told.emplace_back(name + "_" + variant.name,
                          testing_support::FingerprintText(testing_support::Fingerprint(text)));
    });
    everyArm("B")();
    everySpeed("C")();
    game.Weather.Temperature = 75;
    game.state.DayNight = dayOrNight;
  }
  testing_support::ExpectAcceptedCopies("game/plays/testdata/wild_plays_told.txt", told,
                                        "The wild plays as they are told");
}

}  // namespace
}  // namespace tvr
