/*
 * Drives the Game Settings window as a player would and compares what it shows with the game
 * state, the PlaySpeed file and the messages sent to the screen. The fixture supplies the game,
 * the season folder and a screen that records messages. Where a test depends on loaded values it
 * prepares the state or the file first and then shows the window, because showing is what loads
 * them. Option boxes and steal buttons are checked straight after a click, while managers, dice
 * and speeds are checked after Apply Settings or after the close box.
 */
#include "game/screen/game_settings_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <fstream>

#include "common/storage/file_io.h"
#include "common/ui/dialog_test_support.h"
#include "game/engine/season_test_support.h"

namespace tvr {
namespace {

using testing_support::EnsureQtApplication;

class GameSettingsWindowTest : public testing_support::LineupSeasonFixture {
 protected:
  void SetUp() override {
    LineupSeasonFixture::SetUp();
    EnsureQtApplication();
    // The two speeds differ from each other and from the bars' minimum of 100, so a swapped or
    // unloaded value shows up in the expectations.
    g.state.AnnouncerSpeed = 500;
    g.state.ChartSpeed = 300;
  }
  void WriteSpeedFile(const std::string& bytes) {
    // Binary mode keeps each "\r\n" as written, where text mode on Windows would add another
    // carriage return. Truncating removes what an earlier case of the same test wrote.
    std::ofstream out(root / "PlaySpeed", std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string SpeedFile() const { return ReadWholeFile(root / "PlaySpeed"); }
};

TEST_F(GameSettingsWindowTest, OpeningShowsTheClubsDiceAndManagersOfTheGameState) {
  struct Case {
    bool computer, semi;
    const char* selected;
  };
  // The manager is held in two flags: computer alone is the full computer manager, computer with
  // semi is the semi computer manager, and neither is the human one.
  const Case cases[] = {
      {true, false, "Computer Manager"}, {true, true, "Semi Computer Manager"}, {false, false, "Human Manager"}};
  for (const Case& c : cases) {
    GameState& s = g.state;
    // The name is padded with blanks to twelve characters, and the label is expected to show it
    // trimmed.
    s.VisitorTeamName = "BLUE JAYS   ";
    s.VisitorComputerManaged = c.computer;
    s.VisitorSemiComputer = c.semi;
    // The home side gets the opposite manager, and below it the opposite dice, so a window that
    // read the wrong side's flag would fail.
    s.HomeComputerManaged = !c.computer;
    s.HomeSemiComputer = false;
    s.VisitorManualDice = c.semi;
    s.HomeManualDice = !c.semi;
    FrmTVR4 window(g);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Game Settings");
    EXPECT_EQ(window.VISITORM->text(), "BLUE JAYS");
    EXPECT_EQ(window.HOMEM->text(), "YANKEES");
    const QRadioButton* visitor[] = {window.VisitorComputerManager, window.VisitorSemiComputerManager,
                                     window.VisitorHumanManager};
    // All three buttons are compared with the wanted caption, which proves that one is checked and
    // also that the other two are not.
    for (const QRadioButton* radio : visitor)
      EXPECT_EQ(radio->isChecked(), radio->text() == c.selected) << radio->text().toStdString();
    EXPECT_EQ(window.HomeComputerManager->isChecked(), !c.computer);
    EXPECT_EQ(window.HomeHumanManager->isChecked(), c.computer);
    EXPECT_EQ(window.ManualDiceRollVisitor->isChecked(), c.semi);
    EXPECT_EQ(window.ComputerDiceVisitor->isChecked(), !c.semi);
    EXPECT_EQ(window.ManualDiceRollhome->isChecked(), !c.semi);
  }
}

TEST_F(GameSettingsWindowTest, OptionBoxesShowAndWriteTheirItemAtOnce) {
  struct Option {
    // Pointers to members tie each box to the one flag it must show and write, so a single loop
    // can cover them on any window and any state.
    QCheckBox* FrmTVR4::*box;
    bool GameState::*item;
    const char* text;
  };
  const Option options[] = {
      {&FrmTVR4::chkPlayByPlayText, &GameState::AnnouncerTextOn, "Play by Play Text"},
      {&FrmTVR4::ChkChartControl, &GameState::ManualChartsOn, "Manual Charts "},
      {&FrmTVR4::chbxAbbreviationchart, &GameState::AbbreviationChartOn, "Abbreviation Chart "},
      {&FrmTVR4::ChkOBPA, &GameState::ParkEffectsOn, "Park Affects"},
      {&FrmTVR4::chbxHomerunLocatorCharts, &GameState::HomerunLocatorChartsOn, "Homerun Locator Charts"},
      {&FrmTVR4::chbxHRReroll, &GameState::HomerunRerollOn, "Homerun Reroll"},
      {&FrmTVR4::chkHighColor, &GameState::HighColorOn, "High Color Setting(>256)"},
      {&FrmTVR4::ckbx_teamcolors, &GameState::TeamColorsOn, "Team Colors"},
      {&FrmTVR4::chkbxNormalPlay, &GameState::NormalPlayDefault, "Normal Play as default"},
      {&FrmTVR4::chkPlayerCards, &GameState::HidePlayerCardsOn, "Hide Player Cards"},
      {&FrmTVR4::ck_diceanimation, &GameState::DiceAnimationOn, "Computer Dice Animation"},
      {&FrmTVR4::chbx_boxscore, &GameState::BoxScorePromptOn, "Box Score Prompt"},
      {&FrmTVR4::chbxPitcherDieOffFlipcard, &GameState::PitcherDieOffFlipCardOn, "Pitcher Die off Flipcard"},
  };
  // Every other option on, so a box that writes the wrong item shows.
  for (size_t i = 0; i < std::size(options); ++i) g.state.*options[i].item = i % 2 == 0;
  FrmTVR4 window(g);
  window.show();
  for (size_t i = 0; i < std::size(options); ++i) {
    const Option& o = options[i];
    QCheckBox* box = window.*o.box;
    SCOPED_TRACE(o.text);
    EXPECT_EQ(box->text(), o.text);
    EXPECT_EQ(box->isChecked(), i % 2 == 0);
    // The click flips the box, and the flag must follow without Apply Settings: box 0 starts on
    // and its flag ends off, box 1 starts off and its flag ends on.
    box->click();
    EXPECT_EQ(g.state.*o.item, i % 2 != 0);
  }
  // Closed with its close box, the window keeps them.
  window.close();
  for (size_t i = 0; i < std::size(options); ++i) EXPECT_EQ(g.state.*options[i].item, i % 2 != 0);
}

TEST_F(GameSettingsWindowTest, AutoStealButtonsSetTheFullAndMinimalFlags) {
  GameState& s = g.state;
  {
    FrmTVR4 window(g);
    window.show();
    // The test sets neither steal flag beforehand, so this relies on the fixture's state standing
    // at Off.
    EXPECT_TRUE(window.rbtAutoStealOff->isChecked());
    window.rbtAutoStealMin->click();
    EXPECT_FALSE(s.AutoStealFull);
    EXPECT_TRUE(s.AutoStealMinimal);
    // Applying must not disturb the steal choice already written; the second window below reads it
    // back from the state.
    window.DMANAGERS->click();
  }
  {
    FrmTVR4 window(g);
    window.show();
    EXPECT_TRUE(window.rbtAutoStealMin->isChecked());
    // Moving from minimal to full has to clear the minimal flag as well as set the full one, so
    // that the two are not left on together.
    window.rbtAutoSteal->click();
    EXPECT_TRUE(s.AutoStealFull);
    EXPECT_FALSE(s.AutoStealMinimal);
    window.rbtAutoStealOff->click();
    EXPECT_FALSE(s.AutoStealFull);
    EXPECT_FALSE(s.AutoStealMinimal);
  }
}

TEST_F(GameSettingsWindowTest, ApplySettingsWritesTheManagersTheDiceAndThePlaySpeedFile) {
  GameState& s = g.state;
  // Both sides start with the computer manager, so the clicks below are real changes for each
  // side.
  s.VisitorComputerManaged = true;
  s.HomeComputerManaged = true;
  FrmTVR4 window(g);
  window.show();
  window.VisitorSemiComputerManager->click();
  window.HomeHumanManager->click();
  window.ManualDiceRollhome->click();
  // Moving a bar updates its caption at once, before anything is applied: 1500 milliseconds read
  // as 1.5 seconds.
  window.GAMES->setValue(1500);
  window.CHARTS->setValue(2000);
  EXPECT_EQ(window.LblGames->text(), "Play by Play Speed: 1.5 Seconds");
  EXPECT_EQ(window.LblCharts->text(), "Chart Book Speed: 2.0 Seconds");
  QTest::mouseClick(window.DMANAGERS, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  // The semi computer manager is stored as both flags on, so the computer flag has to stay set
  // here.
  EXPECT_TRUE(s.VisitorComputerManaged);
  EXPECT_TRUE(s.VisitorSemiComputer);
  EXPECT_FALSE(s.HomeComputerManaged);
  EXPECT_FALSE(s.HomeSemiComputer);
  EXPECT_TRUE(s.HomeManualDice);
  // The visitor's dice were not touched, so applying must write them back unchanged.
  EXPECT_FALSE(s.VisitorManualDice);
  EXPECT_EQ(s.AnnouncerSpeed, 1500);
  EXPECT_EQ(s.ChartSpeed, 2000);
  // The play-by-play speed comes first and the chart speed second, each ended by a carriage return
  // and line feed.
  EXPECT_EQ(SpeedFile(), "1500\r\n2000\r\n");
  EXPECT_TRUE(screen.messages.empty());
}

TEST_F(GameSettingsWindowTest, TheCloseBoxDropsTheManagersDiceAndSpeeds) {
  GameState& s = g.state;
  s.VisitorComputerManaged = true;
  // These values differ from the fixture's 500 and 300, so the state can hold 800 and 900 only if
  // opening the window read the file.
  WriteSpeedFile("800\r\n900\r\n");
  FrmTVR4 window(g);
  window.show();
  window.VisitorHumanManager->click();
  window.ManualDiceRollVisitor->click();
  window.GAMES->setValue(4000);
  window.close();
  EXPECT_TRUE(s.VisitorComputerManaged);
  EXPECT_FALSE(s.VisitorManualDice);
  EXPECT_EQ(s.AnnouncerSpeed, 800);  // reloaded from the file when the window opened
  EXPECT_EQ(s.ChartSpeed, 900);
  EXPECT_EQ(SpeedFile(), "800\r\n900\r\n");
}

TEST_F(GameSettingsWindowTest, OpeningTakesTheSpeedsOfTheFileAndRefusesThoseOutOfRange) {
  // The bars show the game's speeds after the file's have been taken.
  struct Case {
    const char* file;  // nullptr: no file
    int announcer, chart;
    int barGames, barCharts;
    bool message;
  };
  // Each line is judged by itself against 100 to 5000: with 1500 and 7000 the first is taken, the
  // second is refused and the chart speed stays at 300. A missing file, or a missing second line,
  // raises no message.
  const Case cases[] = {
      {"1500\r\n2000\r\n", 1500, 2000, 1500, 2000, false},
      {nullptr, 500, 300, 500, 300, false},
      {"50\r\n7000\r\n", 500, 300, 500, 300, true},
      {"1500\r\n7000\r\n", 1500, 300, 1500, 300, true},
      {"0\r\n-1\r\n", 500, 300, 500, 300, true},
      {"fast\r\n", 500, 300, 500, 300, true},
      // The play-by-play speed alone: taken silently, the chart speed kept.
      {"1500\r\n", 1500, 300, 1500, 300, false},
      {"1500", 1500, 300, 1500, 300, false},
      {"1500\r\n\r\n", 1500, 300, 1500, 300, false},
      {"7000\r\n", 500, 300, 500, 300, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(missing)");
    // Removes the file of the previous case, so that the nullptr case really runs without one;
    // removing a file that is not there is no error.
    fs::remove(root / "PlaySpeed");
    if (c.file) WriteSpeedFile(c.file);
    // The speeds go back to known values for each case, because the window before this one may
    // have changed them.
    g.state.AnnouncerSpeed = 500;
    g.state.ChartSpeed = 300;
    screen.messages.clear();
    FrmTVR4 window(g);
    window.show();
    EXPECT_EQ(g.state.AnnouncerSpeed, c.announcer);
    EXPECT_EQ(g.state.ChartSpeed, c.chart);
    EXPECT_EQ(window.GAMES->value(), c.barGames);
    EXPECT_EQ(window.CHARTS->value(), c.barCharts);
    // An assertion, not an expectation, because the next lines read the first message and must not
    // run on an empty list.
    ASSERT_EQ(screen.messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_NE(screen.messages[0].text.find("PlaySpeed"), std::string::npos);
    }
    // Nothing is lost: the file stays as it was and a missing one is not made.
    EXPECT_EQ(fs::exists(root / "PlaySpeed"), c.file != nullptr);
    // A null pointer cannot be compared with a string, so the contents are checked only where the
    // case has a file.
    if (c.file) {
      EXPECT_EQ(SpeedFile(), c.file);
    }
  }
  // The refusal names the value.
  WriteSpeedFile("50\r\n300\r\n");
  // Only the 50 is out of range, the 300 beside it being valid, so exactly one message is
  // expected.
  screen.messages.clear();
  FrmTVR4 window(g);
  window.show();
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_NE(screen.messages[0].text.find("play-by-play speed 50 lies outside 100 to 5000"), std::string::npos);
}

TEST_F(GameSettingsWindowTest, APlaySpeedFileThatCannotBeWrittenIsReportedAndTheSpeedsStillApply) {
  // The folder makes both reading and writing fail, whatever the rights of the account that runs
  // the test.
  fs::create_directories(root / "PlaySpeed");  // a folder where the file should be
  FrmTVR4 window(g);
  window.show();
  screen.messages.clear();  // the folder cannot be read as the file either
  window.GAMES->setValue(2500);
  window.DMANAGERS->click();
  // The speed reaches the game although the save fails, and the window still closes; the failure
  // costs one message and nothing else.
  EXPECT_EQ(g.state.AnnouncerSpeed, 2500);
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_NE(screen.messages[0].text.find("could not be saved"), std::string::npos);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(GameSettingsWindowTest, SpeedCaptionsShowSecondsWithOneDecimalAndNoLeadingZero) {
  const std::pair<int, const char*> cases[] = {
      {100, ".1 Seconds"}, {900, ".9 Seconds"}, {1000, "1.0 Seconds"}, {1500, "1.5 Seconds"}, {5000, "5.0 Seconds"}};
  for (const auto& [milliseconds, text] : cases) EXPECT_EQ(SpeedSeconds(milliseconds), text);
  FrmTVR4 window(g);
  // This window is not shown, so the game's 500 has not been loaded and the caption still
  // describes the bar's minimum of 100.
  EXPECT_EQ(window.LblGames->text(), "Play by Play Speed: .1 Seconds");
  EXPECT_EQ(window.GAMES->minimum(), 100);
  EXPECT_EQ(window.GAMES->maximum(), 5000);
  // Steps of 100 milliseconds match the single decimal of the caption, so each step changes the
  // text.
  EXPECT_EQ(window.CHARTS->singleStep(), 100);
  EXPECT_EQ(window.CHARTS->pageStep(), 100);
}

}  // namespace
}  // namespace tvr
