#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
#include "common/process/program_launcher_test_support.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/ui/design_scroll_bar.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/score_sheet_window.h"
#include "common/ui/shown_colours_test_support.h"
#include "common/ui/widgets.h"
#include "common/ui/window_geometry_test_support.h"
#include "common/ui/window_units.h"
#include "game/engine/season_rules.h"
#include "game/lineups/cm_change_test_support.h"
#include "game/lineups/starting_lineups.h"
#include "game/screen/board_game_window.h"
#include "game/screen/card_sheets.h"
#include "game/screen/card_view_window.h"
#include "game/screen/defensive_ratings_window.h"
#include "game/screen/hitter_substitution_window.h"
#include "game/screen/pitcher_substitution_window.h"
#include "game/screen/qt_game_screen.h"
#include "game/screen/runner_substitution_window.h"
#include "game/screen/substitution_menu_window.h"
#include "rules/sound_files.h"
#include "seasondata/demo_season.h"
#include "seasondata/scheduled_game.h"

namespace tvr {
namespace {

using testing_support::EnsureQtApplication;

// A game under way, the visitors at bat in the top of the 7th, no
// designated hitter; the bench lists I.DESIG, J.BENCHSS, K.UTILITY ...
class SubstitutionWindowTest : public testing_support::CmChangeFixture {
 protected:
  void SetUp() override {
    CmChangeFixture::SetUp();
    EnsureQtApplication();
    g.state.VisitorComputerManaged = g.state.HomeComputerManaged = false;
  }

  // Answers the window's Yes/No questions in turn, noting each.
  void Script(FrmTVR16& window, std::deque<bool> answers) {
    answers_ = std::move(answers);
    window.ask = [this](const std::string& question, const std::string& title) {
      questions.push_back(title + ": " + question);
      const bool answer = !answers_.empty() && answers_.front();
      if (!answers_.empty()) answers_.pop_front();
      return answer;
    };
  }

  void SelectBenchRow(QTableWidget* grid, const std::string& player) {
    for (int r = 0; r < grid->rowCount(); ++r) {
      if (grid->item(r, 0) && grid->item(r, 0)->text().toStdString() == player) {
        grid->setCurrentCell(r, 0);
        return;
      }
    }
    FAIL() << player << " is not listed";
  }

  // The game as the state file keeps it.
  GameState Saved() {
    SaveGameState(g.state, root);
    GameState loaded;
    loaded.LeagueSeasonCode = g.state.LeagueSeasonCode;
    loaded.SeasonFolder = g.state.SeasonFolder;
    LoadGameState(loaded, root);
    return loaded;
  }

  // A picture of the window for a person to look at, when asked for.
  static void Snap(QWidget& window, const char* name) {
    if (const char* dir = std::getenv("TVR_WINDOW_SHOTS")) window.grab().save(QString(dir) + "/" + name + ".png");
  }

  std::vector<std::string> questions;

 private:
  std::deque<bool> answers_;
};

TEST_F(SubstitutionWindowTest, PinchHitterForThePitcherIsKeptInTheStateFile) {
  FrmTVR16 window(g, Side::Visitors);
  window.show();
  Script(window, {true});
  QTest::mouseClick(window.Command3, Qt::LeftButton);
  SelectBenchRow(window.flxgrdHitters, "I.DESIG");
  Snap(window, "hitter_substitution");
  QTest::mouseClick(window.lb_hitter[8], Qt::LeftButton);
  EXPECT_EQ(questions, std::vector<std::string>{"Substitution: Replace P.ACE With I.DESIG"});
  EXPECT_EQ(window.lb_hitter[8]->text(), "I.DESIG");

  const GameState s = Saved();
  EXPECT_EQ(TrimBlanks(s.VisitorLineup[9]), "I.DESIG");
  EXPECT_EQ(s.VisitorPositions[9], 1);
  EXPECT_EQ(TrimBlanks(s.GamePlayersUsed[s.GamePlayersUsedCount]), "I.DESIG");
  ASSERT_EQ(s.VisitorSubstitutionCount, 1);
  EXPECT_EQ(TrimBlanks(s.VisitorSubstitutionLog[0][0]), "I.DESIG");
  ASSERT_EQ(s.VisitorBoxScoreSubCount, 1);
  EXPECT_EQ(TrimBlanks(s.VisitorBoxScoreSubs[0]), "I.DESIG");
  EXPECT_EQ(s.VisitorBoxScoreSubSlots[0], 9);
  EXPECT_TRUE(s.VisitorPitcherPinchHitFlags[1]);

  // The new man left the bench.
  for (int r = 0; r < window.flxgrdHitters->rowCount(); ++r) {
    if (window.flxgrdHitters->item(r, 0)) {
      EXPECT_NE(window.flxgrdHitters->item(r, 0)->text(), "I.DESIG");
    }
  }
}

TEST_F(SubstitutionWindowTest, DoubleSwitchByHandAfterDecliningTheReplacement) {
  FrmTVR16 window(g, Side::Home);
  window.show();
  Script(window, {false, true});
  QTest::mouseClick(window.Command3, Qt::LeftButton);
  SelectBenchRow(window.flxgrdHitters, "J.BENCHSS");
  QTest::mouseClick(window.lb_hitter[5], Qt::LeftButton);  // F.SHORT, position 6
  EXPECT_EQ(questions,
            (std::vector<std::string>{"Substitution: Replace F.SHORT With J.BENCHSS", "TVR: Double Switch?"}));
  EXPECT_EQ(window.lb_hitter[8]->text(), "J.BENCHSS");
  EXPECT_EQ(window.Pos[8]->currentText(), "6");
  EXPECT_EQ(window.lb_hitter[5]->text(), "P.ACE");
  EXPECT_EQ(window.Pos[5]->currentText(), "1");

  const GameState s = Saved();
  EXPECT_EQ(TrimBlanks(s.HomeLineup[9]), "J.BENCHSS");
  EXPECT_EQ(TrimBlanks(s.HomeLineup[6]), "P.ACE");
  EXPECT_EQ(s.HomePositions[6], 1);
  EXPECT_EQ(s.HomeSubstitutionCount, 0);
  ASSERT_EQ(s.HomeBoxScoreSubCount, 1);
  EXPECT_EQ(s.HomeBoxScoreSubSlots[0], 9);
  EXPECT_TRUE(s.HomePitcherPinchHitFlags[1]);
}

// A bench player who has been in the game by the time he is chosen (the
// list shows him still) is refused by the replacement and by the double
// switch alike, with the reason, and nothing changes.
TEST_F(SubstitutionWindowTest, APlayerWhoHasBeenInTheGameIsRefusedWithTheReasonByEitherChange) {
  for (const bool doubleSwitch : {false, true}) {
    SCOPED_TRACE(doubleSwitch ? "double switch" : "replacement");
    screen.messages.clear();
    FrmTVR16 window(g, Side::Home);
    window.show();
    QTest::mouseClick(window.Command3, Qt::LeftButton);
    SelectBenchRow(window.flxgrdHitters, "J.BENCHSS");
    g.state.GamePlayersUsed[++g.state.GamePlayersUsedCount] = "J.BENCHSS";
    const GameState before = g.state;
    Script(window, doubleSwitch ? std::deque<bool>{false, true} : std::deque<bool>{true});
    QTest::mouseClick(window.lb_hitter[5], Qt::LeftButton);  // F.SHORT, position 6
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, "J.BENCHSS has already been in the game.");
    EXPECT_EQ(screen.messages[0].title, "TVR");
    EXPECT_EQ(screen.messages[0].icon, GameScreen::MessageIcon::Exclamation);
    EXPECT_EQ(g.state.HomeLineup, before.HomeLineup);
    EXPECT_EQ(g.state.HomePositions, before.HomePositions);
    EXPECT_EQ(g.state.HomeBoxScoreSubCount, before.HomeBoxScoreSubCount);
    EXPECT_EQ(window.lb_hitter[5]->text(), "F.SHORT");
    EXPECT_EQ(window.lb_hitter[8]->text(), "P.ACE");
    g.state = before;
    g.state.GamePlayersUsedCount--;
  }
}

// A double switch that cannot be made says why, as a replacement of a
// player already used does, and leaves the lineup as it was.
TEST_F(SubstitutionWindowTest, ADoubleSwitchThatCannotBeMadeSaysWhy) {
  const struct {
    const char* road;
    int16_t gameStarted;
    int slot;      // the label clicked
    int position;  // its position combo's number, as the person left it
    const char* said;
  } kRoads[] = {
      {"before the first pitch", 0, 5, 6, "A double switch can be made once the game has begun."},
      {"the pitcher's own slot", 1, 8, 1,
       "The pitcher's own slot cannot take part in a double switch: click the slot of the player who leaves."},
      {"no slot holds the position", 1, 5, 10, "No batting slot plays position 10."},
  };
  for (const auto& r : kRoads) {
    g.state.GameStarted = r.gameStarted;
    screen.messages.clear();
    questions.clear();
    FrmTVR16 window(g, Side::Home);
    window.show();
    const auto lineup = g.state.HomeLineup;
    Script(window, {false, true});
    QTest::mouseClick(window.Command3, Qt::LeftButton);
    SelectBenchRow(window.flxgrdHitters, "J.BENCHSS");
    window.Pos[r.slot]->setCurrentIndex(r.position - 1);
    QTest::mouseClick(window.lb_hitter[r.slot], Qt::LeftButton);
    EXPECT_EQ(questions.size(), 2u) << r.road;
    ASSERT_EQ(screen.messages.size(), 1u) << r.road;
    EXPECT_EQ(screen.messages[0].text, r.said) << r.road;
    EXPECT_EQ(screen.messages[0].title, "TVR") << r.road;
    EXPECT_EQ(screen.messages[0].icon, GameScreen::MessageIcon::Exclamation) << r.road;
    EXPECT_EQ(g.state.HomeLineup, lineup) << r.road;
    window.reject();
  }
}

// A command of a substitution window that needs a player chosen from its
// list, or a runner on the base, says so when there is none, and changes
// nothing.
TEST_F(SubstitutionWindowTest, ACommandThatNeedsAPlayerChosenSaysSoWhenNoneIs) {
  g.state.RunnerNameFirst = "B.SECOND";
  FrmTVR16 hitters(g, Side::Visitors);
  FrmTVR17 pitchers(g, Side::Visitors);
  FrmTVR18 runners(g);
  QTest::mouseClick(hitters.Command3, Qt::LeftButton);  // the bench listed, none chosen
  QTest::mouseClick(pitchers.Command3, Qt::LeftButton);
  Script(hitters, {});
  const struct {
    const char* command;
    QDialog* window;
    std::function<void()> give;
    const char* said;
  } kCommands[] = {
      {"a lineup slot clicked", &hitters, [&] { QTest::mouseClick(hitters.lb_hitter[0], Qt::LeftButton); },
       "Please select a player from the bench."},
      {"Show Hitter Card", &hitters, [&] { hitters.mnu_hittercards->trigger(); },
       "Please select a player from the bench."},
      {"Show Player Season Stats", &hitters, [&] { hitters.mnu_hitterstats->trigger(); },
       "Please select a player from the bench."},
      {"Insert New Pitcher", &pitchers, [&] { QTest::mouseClick(pitchers.Command2, Qt::LeftButton); },
       "Please select a pitcher from the bullpen."},
      {"Show Pitcher Card", &pitchers, [&] { pitchers.mnu_pitchercard->trigger(); },
       "Please select a pitcher from the bullpen."},
      {"Show Pitcher Season Stats", &pitchers, [&] { pitchers.mnu_pitcherstats->trigger(); },
       "Please select a pitcher from the bullpen."},
      {"Change Runner on 1st", &runners, [&] { QTest::mouseClick(runners.cmdRunners[0], Qt::LeftButton); },
       "Please select a runner from the list."},
      {"Change Runner on 2nd", &runners, [&] { QTest::mouseClick(runners.cmdRunners[1], Qt::LeftButton); },
       "There is no runner on 2nd."},
  };
  const auto opened = testing_support::WhenModalShown<QDialog>([](QDialog* w) { w->reject(); });
  const GameState before = g.state;
  for (const auto& c : kCommands) {
    // One window shown at a time: each is modal.
    for (QDialog* w : std::initializer_list<QDialog*>{&hitters, &pitchers, &runners}) w->setVisible(w == c.window);
    screen.messages.clear();
    c.give();
    ASSERT_EQ(screen.messages.size(), 1u) << c.command;
    EXPECT_EQ(screen.messages[0].text, c.said) << c.command;
    EXPECT_EQ(screen.messages[0].title, "TVR") << c.command;
    EXPECT_EQ(screen.messages[0].icon, GameScreen::MessageIcon::Exclamation) << c.command;
  }
  EXPECT_FALSE(opened->opened);
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(g.state.VisitorLineup, before.VisitorLineup);
  EXPECT_EQ(g.state.VisitorPitcher, before.VisitorPitcher);
  EXPECT_EQ(g.state.RunnerNameFirst, before.RunnerNameFirst);
}

TEST_F(SubstitutionWindowTest, LineupWithAPositionTwiceIsRefusedAndTheWindowStays) {
  FrmTVR16 window(g, Side::Visitors);
  window.show();
  window.Pos[0]->setCurrentIndex(3);  // A.LEADOFF to second base: no centre fielder
  QTest::mouseClick(window.Command6, Qt::LeftButton);
  ASSERT_FALSE(screen.messages.empty());
  EXPECT_EQ(screen.messages.back().text, "Need to check player positions!");
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.ReturnToGameRequested());

  window.Pos[0]->setCurrentIndex(7);
  QTest::mouseClick(window.Command6, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.ReturnToGameRequested());
}

TEST_F(SubstitutionWindowTest, DragBeforeTheGameSwapsSlotsWithThePitcherOnce) {
  g.state.GameStarted = 0;
  FrmTVR16 window(g, Side::Visitors);
  window.show();
  QTest::mousePress(window.lb_hitter[8], Qt::LeftButton);
  QTest::mouseRelease(window.lb_hitter[0], Qt::LeftButton);
  EXPECT_EQ(window.lb_hitter[0]->text(), "P.ACE");
  EXPECT_EQ(window.lb_hitter[8]->text(), "A.LEADOFF");
  const GameState s = Saved();
  EXPECT_EQ(TrimBlanks(s.VisitorLineup[1]), "P.ACE");
  EXPECT_EQ(TrimBlanks(s.VisitorLineup[9]), "A.LEADOFF");
  EXPECT_EQ(s.VisitorPositions[9], 8);

  // Opened again, the window keeps the pitcher where the drag put him, not
  // in slot 9 a second time over the batter there.
  FrmTVR16 again(g, Side::Visitors);
  again.show();
  EXPECT_EQ(again.lb_hitter[0]->text(), "P.ACE");
  EXPECT_EQ(again.lb_hitter[8]->text(), "A.LEADOFF");
  EXPECT_EQ(TrimBlanks(g.state.VisitorLineup[1]), "P.ACE");
  EXPECT_EQ(TrimBlanks(g.state.VisitorLineup[9]), "A.LEADOFF");
  EXPECT_EQ(g.state.VisitorPositions[9], 8);
}

// Before the first pitch without the designated hitter the side's pitcher
// bats ninth whatever slot 9 held (no other slot plays position 1); a label
// dropped on another with a bench player chosen first asks to put him in at
// the target, then swaps.
TEST_F(SubstitutionWindowTest, BeforeTheGameThePitcherBatsNinthAndADropAsksBeforeItSwaps) {
  g.state.GameStarted = 0;
  g.state.VisitorLineup[9] = "J.BENCHSS";
  g.state.VisitorPositions[9] = 6;
  FrmTVR16 window(g, Side::Visitors);
  window.show();
  EXPECT_EQ(window.lb_hitter[8]->text(), "P.ACE");
  EXPECT_EQ(window.Pos[8]->currentText(), "1");
  EXPECT_EQ(TrimBlanks(g.state.VisitorLineup[9]), "P.ACE");

  Script(window, {true});
  QTest::mouseClick(window.Command3, Qt::LeftButton);
  SelectBenchRow(window.flxgrdHitters, "K.UTILITY");
  QTest::mousePress(window.lb_hitter[1], Qt::LeftButton);
  QTest::mouseRelease(window.lb_hitter[0], Qt::LeftButton);
  EXPECT_EQ(questions, (std::vector<std::string>{"Substitution: Replace A.LEADOFF With K.UTILITY"}));
  // K.UTILITY took slot 1, then slots 1 and 2 traded places.
  EXPECT_EQ(window.lb_hitter[0]->text(), "B.SECOND");
  EXPECT_EQ(window.lb_hitter[1]->text(), "K.UTILITY");
  EXPECT_EQ(TrimBlanks(g.state.VisitorLineup[2]), "K.UTILITY");
}

// The lineup labels' tips and the bench's pop-up menu.
TEST_F(SubstitutionWindowTest, LineupTipsAndTheBenchMenu) {
  FrmTVR16 window(g, Side::Visitors);
  window.show();
  // The home pitcher throws right: figures against right-handers.
  EXPECT_EQ(window.SlotTip(5), "B/Right  SS AB 300 AVG .250 OBP .320 SLG .400");
  ASSERT_NE(window.mnu_hitters, nullptr);
  EXPECT_EQ(window.mnu_hittercards->text(), "Show Hitter Card");
  EXPECT_EQ(window.mnu_hitterstats->text(), "Show Player Season Stats");
  EXPECT_EQ(window.flxgrdHitters->contextMenuPolicy(), Qt::CustomContextMenu);
}

// The bench grid carries its headings from the first pitch on; before it
// the grid is bare until a Roster button lists the bench.
TEST_F(SubstitutionWindowTest, BenchHeadingsStandFromTheFirstPitchOrOnceListed) {
  const auto headings = [](const QTableWidget* grid) {
    std::vector<std::string> texts;
    for (int c = 0; c < grid->columnCount(); ++c) {
      const QTableWidgetItem* item = grid->horizontalHeaderItem(c);
      texts.push_back(item ? item->text().toStdString() : std::string());
    }
    return texts;
  };
  g.state.GameStarted = 0;
  FrmTVR16 before(g, Side::Visitors);
  const std::vector<std::string> bare = headings(before.flxgrdHitters);
  EXPECT_TRUE(std::all_of(bare.begin(), bare.end(), [](const std::string& h) { return h.empty(); }));
  QTest::mouseClick(before.Command3, Qt::LeftButton);
  EXPECT_EQ(headings(before.flxgrdHitters).front(), "Player");
  EXPECT_EQ(headings(before.flxgrdHitters).back(), "SB\\R");

  g.state.GameStarted = 1;
  FrmTVR16 during(g, Side::Visitors);
  EXPECT_EQ(headings(during.flxgrdHitters).front(), "Player");
}

// Insert New Pitcher names the new pitcher by his surname; a starter chosen
// before the first pitch is shown with the matchup drawn afresh for him,
// which gives the name as the lineups hold it.
// The bench, bullpen and runner lists, the score sheet and the card views
// have the widths their designs give their columns, not a few pixels more.
// (The score sheet's heading row grows past its 500 twips to the two lines
// of "PH Subs" where the carried face is larger than the design's.)
TEST_F(SubstitutionWindowTest, EveryGridHasTheSizesOfItsDesign) {
  FrmTVR16 bench(g, Side::Visitors);
  FrmTVR17 bullpen(g, Side::Home);
  FrmTVR18 runners(g);
  FrmTVR12 scoreSheet(g.state);
  FrmTVR60 hitterCard, pitcherCard;
  hitterCard.Draw(HitterCardSheet(g));
  pitcherCard.Draw(PitcherCardSheet(g));
  std::vector<int> scoreSheetColumns = {2000, 700};
  scoreSheetColumns.resize(32, 750);
  EXPECT_EQ(testing_support::GridSizeDifferences({
                {"frmTVR16 flxgrdHitters",
                 bench.flxgrdHitters,
                 {1600, 300, 1200, 550, 650, 600, 600, 600, 600, 400, 600, 600}},
                {"frmTVR17 flxgrdPitchers",
                 bullpen.flxgrdPitchers,
                 {1600, 1000, 300, 1200, 600, 600, 600, 1200, 600, 600, 600}},
                {"frmTVR18 flxgrdRunners", runners.flxgrdRunners, {1600, 600, 600, 600}},
                {"frmTVR12 MSFlexGrid1", scoreSheet.MSFlexGrid1, scoreSheetColumns},
                {"frmTVR60 CardSheet (hitter)",
                 hitterCard.CardSheet,
                 {50, 350, 950, 950, 450, 950, 950, 350, 950, 1050, 200}},
                {"frmTVR60 CardSheet (pitcher)",
                 pitcherCard.CardSheet,
                 {50, 350, 950, 950, 350, 950, 950, 350, 950, 1050, 50}},
            }),
            "");
}

TEST_F(SubstitutionWindowTest, InsertedPitcherIsNamedAsTheInsertionOrTheNewMatchupGivesIt) {
  struct Case {
    const char* what;
    int16_t gameStarted;
    bool completingTheStoredLineup;
    const char* shown;
  };
  const Case cases[] = {
      {"during the game", 1, false, "RELIEF"},
      {"completing a stored lineup", 0, true, "RELIEF"},
      {"choosing the starter", 0, false, "R.RELIEF"},
  };
  // The bullpen lists its pitchers from their cards and pitching lines.
  for (const char* pitcher : {"P.ACE", "Q.DEUCE", "R.RELIEF"}) {
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
      WritePitcherCardFile(PitcherCardPath(season, "YANKEES", hand, pitcher), PitcherCard{});
    WritePitchingRecord(PlayerFileName(season, "YANKEES", pitcher, PlayerFile::Pitching), PitchingRecord{}, true);
  }
  const GameState start = g.state;
  for (const Case& c : cases) {
    g.state = start;
    g.state.GameStarted = c.gameStarted;
    g.state.HomeStarterMissing = c.completingTheStoredLineup;
    FrmTVR17 window(g, Side::Home);
    QTest::mouseClick(window.Command3, Qt::LeftButton);
    SelectBenchRow(window.flxgrdPitchers, "R.RELIEF");
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    EXPECT_EQ(TrimBlanks(g.state.HomePitcher), "R.RELIEF") << c.what;
    EXPECT_EQ(window.lb_Pitcher->text().toStdString(), c.shown) << c.what;
  }
}

// A starter still to be chosen on either side (a lineup completed before the
// first pitch) leaves the pitcher window with "Done" and no way back to the
// substitution menu; with both starters in, it leads back to the game or the
// menu.
TEST_F(SubstitutionWindowTest, AStarterMissingOnEitherSideLeavesThePitcherWindowWithDoneAlone) {
  const GameState start = g.state;
  for (const auto& [visitorMissing, homeMissing] :
       {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
    SCOPED_TRACE(std::to_string(visitorMissing) + " " + std::to_string(homeMissing));
    g.state = start;
    g.state.VisitorStarterMissing = visitorMissing;
    g.state.HomeStarterMissing = homeMissing;
    FrmTVR17 window(g, Side::Home);
    window.show();
    const bool missing = visitorMissing || homeMissing;
    EXPECT_EQ(window.Command1->isHidden(), missing);
    EXPECT_EQ(window.Command5->text().toStdString(), missing ? "Done" : "Return to Game");
  }
}

// With the ninth batter at the plate the one on deck is the first.
TEST_F(SubstitutionWindowTest, PitcherWindowShowsTheFirstBatterOnDeckAfterTheNinth) {
  auto hitters = testing_support::DefaultHitters();
  for (auto& h : hitters)
    if (h.code == "A.LEADOFF") h.bats = "LEFT";
  WriteTeam("BLUE JAYS", hitters, testing_support::DefaultPitchers("R"));
  g.state.VisitorBattingSlot = 9;
  FrmTVR17 window(g, Side::Home);
  EXPECT_EQ(window.lb_currenthitterbats->text(), "RIGHT");
  EXPECT_EQ(window.lb_ondeckhitterbats->text(), "LEFT");
}

TEST_F(SubstitutionWindowTest, PinchRunnerTakesFirstBaseAndTheSlot) {
  g.state.RunnerNameFirst = "B.SECOND";
  FrmTVR18 window(g);
  window.show();
  EXPECT_EQ(window.lblR1st->text(), "SECOND");
  SelectBenchRow(window.flxgrdRunners, "J.BENCHSS");
  Snap(window, "runner_substitution");
  QTest::mouseClick(window.cmdRunners[0], Qt::LeftButton);
  EXPECT_EQ(window.lblR1st->text(), "J.BENCHSS");
  QTest::mouseClick(window.cmdRunners[1], Qt::LeftButton);  // nobody on second
  EXPECT_EQ(g.state.RunnerNameSecond, "");

  const GameState s = Saved();
  EXPECT_EQ(TrimBlanks(s.RunnerNameFirst), "J.BENCHSS");
  EXPECT_EQ(TrimBlanks(s.VisitorLineup[2]), "J.BENCHSS");
  EXPECT_EQ(s.VisitorPositions[2], 4);
  EXPECT_EQ(TrimBlanks(s.GamePlayersUsed[s.GamePlayersUsedCount]), "J.BENCHSS");
}

// A player who has been in the game cannot come back as a pinch runner; the
// list offers the pitchers who have pitched when it includes its pitchers,
// and picking one is refused with the reason, as the hitter window refuses.
TEST_F(SubstitutionWindowTest, AUsedPitcherPickedAsPinchRunnerIsRefusedWithTheReason) {
  g.state.RunnerNameFirst = "B.SECOND";
  FrmTVR18 window(g);
  window.show();
  QTest::mouseClick(window.chbIncludePitchers, Qt::LeftButton);
  SelectBenchRow(window.flxgrdRunners, "P.ACE");
  QTest::mouseClick(window.cmdRunners[0], Qt::LeftButton);
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].text, "P.ACE has already been in the game.");
  EXPECT_EQ(screen.messages[0].title, "TVR");
  EXPECT_EQ(screen.messages[0].icon, GameScreen::MessageIcon::Exclamation);
  EXPECT_EQ(window.lblR1st->text(), "SECOND");
  EXPECT_EQ(g.state.RunnerNameFirst, "B.SECOND");
  EXPECT_EQ(g.state.VisitorLineup[2], "B.SECOND");
}

// A name in its white box keeps its first letter whole: the hook of a "J"
// reaches left of where the letter stands and the box's edge would cut it.
TEST_F(SubstitutionWindowTest, ANameInItsBoxKeepsItsFirstLetterWhole) {
  FrmTVR16 hitters(g, Side::Visitors);
  FrmTVR17 pitchers(g, Side::Home);
  FrmTVR18 runners(g);
  for (QLabel* box : {hitters.lb_hitter[0], pitchers.lb_hitter[0], runners.lblR1st}) {
    box->setText("J.BENDER");
    // Ink: what differs from the box's colour at its empty right end.
    const QImage drawn = box->grab().toImage();
    const int back = qGray(drawn.pixel(drawn.width() - 1, drawn.height() / 2));
    int firstInk = drawn.width();
    for (int x = 0; x < drawn.width() && firstInk == drawn.width(); ++x)
      for (int y = 0; y < drawn.height(); ++y)
        if (std::abs(qGray(drawn.pixel(x, y)) - back) > 64) firstInk = x;
    SCOPED_TRACE(box->window()->objectName().toStdString());
    EXPECT_GT(firstInk, 0);   // nothing drawn at the edge, where a cut letter would end
    EXPECT_LT(firstInk, 10);  // the name itself, at the box's left
  }
}

// Each lineup slot and each bench row shows its own hitter's status (green
// available, red does not play, yellow pinch hitter only), whatever the
// slots around it show; the red mark stands beside the batter at the plate
// alone, wherever he bats.
TEST_F(SubstitutionWindowTest, EachSlotAndBenchRowShowsItsOwnHittersStatusAndTheBatterHisMark) {
  const QColor green(0, 255, 0), red(255, 0, 0), yellow(255, 255, 0);
  const std::map<std::string, int16_t> statuses = {{"A.LEADOFF", 1}, {"B.SECOND", 0},  {"C.THIRD", 2},
                                                   {"D.CLEANUP", 2}, {"E.FIFTH", 1},   {"I.DESIG", 2},
                                                   {"J.BENCHSS", 1}, {"K.UTILITY", 0}, {"L.BACKUPC", 2}};
  std::vector<testing_support::TestHitter> hitters = testing_support::DefaultHitters();
  for (testing_support::TestHitter& h : hitters)
    if (const auto it = statuses.find(h.code); it != statuses.end()) h.status = it->second;
  WriteTeam("BLUE JAYS", hitters, testing_support::DefaultPitchers("R"));
  const auto colourOf = [&](const std::string& name) {
    const auto it = statuses.find(name);
    const int16_t status = it == statuses.end() ? 0 : it->second;
    return status == 1 ? red : status == 2 ? yellow : green;
  };

  for (const int atBat : {3, 8}) {
    SCOPED_TRACE(atBat);
    g.state.VisitorBattingSlot = static_cast<int16_t>(atBat);
    FrmTVR16 window(g, Side::Visitors);
    for (int i = 0; i < 9; ++i) {
      const std::string name = window.lb_hitter[i]->text().toStdString();
      SCOPED_TRACE(name);
      EXPECT_EQ(testing_support::ColoursOf(*window.lb_hitter[i]),
                (testing_support::ShownColours{Qt::black, colourOf(name)}))
          << testing_support::Named(testing_support::ColoursOf(*window.lb_hitter[i]));
      EXPECT_EQ(!window.sh_CurrentHitter[i]->isHidden(), i + 1 == atBat);
    }
    window.Command3->click();
    int listed = 0;
    for (int r = 0; r < window.flxgrdHitters->rowCount(); ++r) {
      const QTableWidgetItem* player = window.flxgrdHitters->item(r, 0);
      if (player == nullptr || player->text().isEmpty()) continue;
      ++listed;
      SCOPED_TRACE(player->text().toStdString());
      for (int c = 0; c < window.flxgrdHitters->columnCount(); ++c) {
        EXPECT_EQ(testing_support::ColoursOf(*window.flxgrdHitters, r, c).back, colourOf(player->text().toStdString()))
            << c;
        EXPECT_EQ(testing_support::PaintedBackOf(*window.flxgrdHitters, r, c), colourOf(player->text().toStdString()))
            << c;
      }
    }
    EXPECT_EQ(listed, 5);  // I.DESIG, J.BENCHSS, K.UTILITY, L.BACKUPC, M.FOURTHOF
  }

  // The position box with the focus is yellow, the one it left white again.
  FrmTVR16 window(g, Side::Visitors);
  const auto focus = [](QWidget* box, QEvent::Type type) {
    QFocusEvent event(type);
    QApplication::sendEvent(box, &event);
  };
  focus(window.Pos[2], QEvent::FocusIn);
  focus(window.Pos[2], QEvent::FocusOut);
  focus(window.Pos[5], QEvent::FocusIn);
  EXPECT_EQ(testing_support::ColoursOf(*window.Pos[5]).back, yellow);
  EXPECT_EQ(testing_support::ColoursOf(*window.Pos[2]).back, QColor(Qt::white));
  for (int i = 0; i < 9; ++i)
    if (i != 5) {
      EXPECT_NE(testing_support::ColoursOf(*window.Pos[i]).back, yellow) << i;
    }
}

// A status the roster does not define leaves the slot the colour it had, and
// so does a roster that cannot be read (the Roster buttons name the damage);
// a name the roster lacks has no status of its own and is white.
TEST_F(SubstitutionWindowTest, AnUnknownStatusOrAnUnreadableRosterLeavesTheColourAndANameOffTheRosterIsWhite) {
  std::vector<testing_support::TestHitter> hitters = testing_support::DefaultHitters();
  for (testing_support::TestHitter& h : hitters) {
    if (h.code == "A.LEADOFF") h.status = 1;
    if (h.code == "C.THIRD") h.status = 2;
  }
  WriteTeam("BLUE JAYS", hitters, testing_support::DefaultPitchers("R"));
  g.state.VisitorLineup[4] = "Z.STRANGER";
  FrmTVR16 window(g, Side::Visitors);
  const auto backs = [&] {
    std::vector<std::string> colours;
    for (QLabel* label : window.lb_hitter)
      colours.push_back(testing_support::ColoursOf(*label).back.name().toStdString());
    return colours;
  };
  const std::vector<std::string> shown = backs();
  // Red, green, yellow by status; Z.STRANGER white.
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
            (std::vector<std::string>{"#ff0000", "#00ff00", "#ffff00", "#ffffff"}));

  for (testing_support::TestHitter& h : hitters)
    if (h.code == "C.THIRD") h.status = 7;
  WriteTeam("BLUE JAYS", hitters, testing_support::DefaultPitchers("R"));
  window.ClickSlot(1);  // no bench row chosen: every slot is shown again
  EXPECT_EQ(backs(), shown);

  const std::filesystem::path rosterFile = PlayerFileName(g.seasonFolder, "BLUE JAYS", TeamFile::Roster);
  std::string bytes = ReadWholeFile(rosterFile);
  bytes.resize(bytes.size() - 1);
  WriteFileWhole(rosterFile, bytes, false);
  window.ClickSlot(1);  // no bench row chosen: every slot is shown again
  EXPECT_EQ(backs(), shown);
}

// The opposing batter due up stands out in yellow on dark red once the game
// is under way, wherever he bats; the other slots are black on white. The
// bullpen's rows are green for a pitcher who may pitch, red for one who may
// not.
TEST_F(SubstitutionWindowTest, TheBatterDueUpStandsOutAndEachBullpenRowShowsItsPitchersStatus) {
  const testing_support::ShownColours due{QColor(255, 255, 0), QColor(128, 0, 0)}, other{Qt::black, Qt::white};
  for (const auto& [started, atBat] : {std::pair{1, 2}, std::pair{1, 9}, std::pair{0, 2}}) {
    SCOPED_TRACE(std::to_string(started) + " " + std::to_string(atBat));
    g.state.GameStarted = static_cast<int16_t>(started);
    g.state.VisitorBattingSlot = static_cast<int16_t>(atBat);
    FrmTVR17 window(g, Side::Home);
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(testing_support::ColoursOf(*window.lb_hitter[i]), started == 1 && i + 1 == atBat ? due : other)
          << i << ": " << testing_support::Named(testing_support::ColoursOf(*window.lb_hitter[i]));
  }

  g.state.GameStarted = 1;
  SetHomeBullpen({{"R.RESTED", "R", "long", 1, 1},
                  {"S.TIRED", "L", "middle", 1, 0},
                  {"T.READY", "R", "closer", 1, 1},
                  {"U.SORE", "R", "setupR", 1, 0}});
  for (const char* pitcher : {"R.RESTED", "S.TIRED", "T.READY", "U.SORE"}) {
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
      WritePitcherCardFile(PitcherCardPath(season, "YANKEES", hand, pitcher), PitcherCard{});
    WritePitchingRecord(PlayerFileName(season, "YANKEES", pitcher, PlayerFile::Pitching), PitchingRecord{}, true);
  }
  FrmTVR17 window(g, Side::Home);
  window.Command3->click();
  const std::map<std::string, QColor> expected = {{"R.RESTED", QColor(0, 255, 0)},
                                                  {"S.TIRED", QColor(255, 0, 0)},
                                                  {"T.READY", QColor(0, 255, 0)},
                                                  {"U.SORE", QColor(255, 0, 0)}};
  std::map<std::string, QColor> shown;
  for (int r = 0; r < window.flxgrdPitchers->rowCount(); ++r) {
    const QTableWidgetItem* pitcher = window.flxgrdPitchers->item(r, 0);
    if (pitcher == nullptr || pitcher->text().isEmpty()) continue;
    shown[pitcher->text().toStdString()] = testing_support::ColoursOf(*window.flxgrdPitchers, r, 0).back;
    for (int c = 1; c < window.flxgrdPitchers->columnCount(); ++c)
      EXPECT_EQ(testing_support::ColoursOf(*window.flxgrdPitchers, r, c).back, shown[pitcher->text().toStdString()]);
    for (int c = 0; c < window.flxgrdPitchers->columnCount(); ++c)
      EXPECT_EQ(testing_support::PaintedBackOf(*window.flxgrdPitchers, r, c), shown[pitcher->text().toStdString()])
          << c;
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(SubstitutionWindowTest, MenuHidesReachedInningsAndHandsTheGameToQuickPlay) {
  g.state.AnnouncerSpeed = 300;
  g.state.HomeComputerManaged = false;
  FrmTVR15 window(g);
  window.show();
  Snap(window, "substitution_menu");
  EXPECT_EQ(window.windowTitle(), "Subsitution");
  EXPECT_FALSE(window.mnu6Inning->isVisible());
  EXPECT_FALSE(window.mnu7Inning->isVisible());
  EXPECT_TRUE(window.mnu8Inning->isVisible());
  EXPECT_FALSE(window.brunitem->isEnabled());  // nobody on base
  window.mnu8Inning->trigger();
  EXPECT_FALSE(window.isVisible());
  const GameState& s = g.state;
  EXPECT_EQ(s.QuickPlayStopInning, 7.0f);
  EXPECT_TRUE(s.QuickPlayActive);
  EXPECT_TRUE(s.HomeComputerManaged);
  EXPECT_FALSE(s.SettingsBeforeQuickPlay.HomeComputerManaged);
  EXPECT_EQ(s.SettingsBeforeQuickPlay.AnnouncerSpeed, 300);
}

// In a board game Game and Quick Play Game are disabled, and the close box
// and Escape lead nowhere either: the menu is left through Board Game only.
// In any other game both go back to the game, as Game does.
TEST_F(SubstitutionWindowTest, TheCloseBoxAndEscapeOfABoardGamesMenuLeaveItOpen) {
  for (const bool boardGame : {true, false}) {
    SCOPED_TRACE(boardGame ? "board game" : "game on the screen");
    g.state.BoardGameFlag = boardGame;
    for (const bool escape : {false, true}) {
      SCOPED_TRACE(escape ? "Escape" : "close box");
      FrmTVR15 window(g);
      window.show();
      EXPECT_EQ(window.dsubitem->isEnabled(), !boardGame);
      EXPECT_EQ(window.mnuQuickPlayGame->isEnabled(), !boardGame);
      if (escape)
        QTest::keyClick(&window, Qt::Key_Escape);
      else
        window.close();
      EXPECT_EQ(window.isVisible(), boardGame);
      EXPECT_EQ(window.result(), QDialog::Rejected);
    }
  }
  g.state.BoardGameFlag = false;
}

// The quick-play items of innings already reached are hidden, and Base
// Runners is offered only after the first pitch with a runner on base.
TEST_F(SubstitutionWindowTest, MenuItemsByTheInningAndTheRunners) {
  struct Case {
    float inning;
    std::array<bool, 4> innings;  // 6th, 7th, 8th, 9th offered
    int16_t started;
    bool runnerOnFirst;
    bool baseRunners;
  };
  const Case cases[] = {
      {4.5f, {true, true, true, true}, 1, true, true},
      {5.0f, {false, true, true, true}, 1, false, false},
      {8.0f, {false, false, false, false}, 1, true, true},
      {0.0f, {true, true, true, true}, 0, true, false},  // before the first pitch
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inning);
    GameState& s = g.state;
    s.InningValue = c.inning;
    s.GameStarted = c.started;
    s.RunnerOnFirst = c.runnerOnFirst ? 1 : 0;
    s.RunnerNameFirst = c.runnerOnFirst ? "A.LEADOFF" : "";
    FrmTVR15 window(g);
    window.show();
    EXPECT_TRUE(window.mnuFullGame->isVisible());
    const std::array<bool, 4> shown = {window.mnu6Inning->isVisible(), window.mnu7Inning->isVisible(),
                                       window.mnu8Inning->isVisible(), window.mnu9Inning->isVisible()};
    EXPECT_EQ(shown, c.innings);
    EXPECT_EQ(window.brunitem->isEnabled(), c.baseRunners);
    EXPECT_EQ(window.mnuBR->isEnabled(), c.baseRunners);
    window.close();
  }
}

// ---- The pitcher and board-game windows on a game of the demo season, in
// the top of the 7th with the visitors batting and runners on first and
// second.

namespace fs = std::filesystem;

class DemoGameWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureQtApplication();
    root_ = new fs::path(fs::temp_directory_path() / ("tvr_subs_windows_" + std::to_string(::getpid())));
    fs::remove_all(*root_);
    demo::DemoSeasonOptions options;
    options.seed = 11;
    options.years = {1995};
    demo::MakeDemoSeason(*root_, options);
    demo::PrepareScheduledGame(*root_, 1, 1, 1);
  }
  static void TearDownTestSuite() {
    fs::remove_all(*root_);
    delete root_;
  }

  void SetUp() override {
    database = std::make_unique<Database>(*root_ / "TVR.db");
    g.dataRoot = *root_;
    g.database = database.get();
    g.launcher = &launcher;
    launcher.answer = LaunchResult::Status::Skipped;
    GameState& s = g.state;
    LoadGameState(s, *root_);
    saved_ = s;
    g.seasonFolder = *SeasonFolderPath(*root_, s.SeasonFolder);
    s.VisitorComputerManaged = s.HomeComputerManaged = false;
    s.AnnouncerSpeed = kQuickPlaySpeed;  // no pauses while the lineups are made
    ManageLineups(g);
    s.AnnouncerSpeed = 500;
    s.GameStarted = 1;
    s.InningValue = 6.0f;
    SetBattingSide(s, Side::Visitors);
    s.VisitorBattingSlot = 4;
    s.RunnerNameFirst = s.VisitorLineup[3];
    s.RunnerOnFirst = 1;
    s.RunnerNameSecond = s.VisitorLineup[2];
    s.RunnerOnSecond = 1;
    s.HalfInningBatterCount = 3;
  }
  // The next test starts from the game as it was prepared.
  void TearDown() override { SaveGameState(saved_, *root_); }

  // The game as the state file keeps it.
  GameState Saved() {
    SaveGameState(g.state, *root_);
    GameState loaded;
    LoadGameState(loaded, *root_);
    return loaded;
  }

  // A picture for a person to look at, when asked for.
  static void Snap(QWidget& window, const char* name) {
    if (const char* dir = std::getenv("TVR_WINDOW_SHOTS")) window.grab().save(QString(dir) + "/" + name + ".png");
  }

  static void SelectRow(QTableWidget* grid, const std::string& name) {
    for (int r = 0; r < grid->rowCount(); ++r) {
      if (grid->item(r, 0) && grid->item(r, 0)->text().toStdString() == name) {
        grid->setCurrentCell(r, 0);
        return;
      }
    }
    FAIL() << name << " is not listed";
  }

  // The first row of a listing is in sight, whole.
  static bool FirstRowInSight(const QTableWidget* grid) {
    return grid->item(0, 0) != nullptr && grid->viewport()->rect().contains(grid->visualItemRect(grid->item(0, 0)));
  }

  static std::vector<std::string> GridNames(QTableWidget* grid) {
    std::vector<std::string> names;
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->item(r, 0) && !grid->item(r, 0)->text().isEmpty())
        names.push_back(grid->item(r, 0)->text().toStdString());
    return names;
  }

  static fs::path* root_;
  GameState saved_;
  testing_support::RecordingScreen screen;
  SeededRandom rng{3}, wording{4};
  std::unique_ptr<Database> database;
  RecordingLauncher launcher;
  Game g{rng, wording, screen};
};

fs::path* DemoGameWindowTest::root_ = nullptr;

TEST_F(DemoGameWindowTest, PitchingChangeWithRunnersOnIsKeptInTheStateFile) {
  GameState& s = g.state;
  const std::string starter = TrimBlanks(s.HomePitcher);
  const bool designatedHitter = IsDesignatedHitterInUse(g);
  const auto homeLineup = s.HomeLineup;
  FrmTVR17 window(g, Side::Home);
  window.show();
  EXPECT_EQ(window.lb_Pitcher->text().toStdString(), starter);
  EXPECT_EQ(window.PITFACE->text().toStdString(), TrimBlanks(s.VisitorTeamName) + " LINEUP");
  EXPECT_FALSE(window.lb_currenthitterbats->text().isEmpty());
  EXPECT_TRUE(GridNames(window.flxgrdPitchers).empty());  // the bullpen waits for a Roster button

  QTest::mouseClick(window.Command3, Qt::LeftButton);
  const std::vector<std::string> bullpen = GridNames(window.flxgrdPitchers);
  ASSERT_FALSE(bullpen.empty());
  EXPECT_EQ(std::count(bullpen.begin(), bullpen.end(), starter), 0);  // the pitcher in the game is not offered
  const std::string reliever = bullpen.front();
  SelectRow(window.flxgrdPitchers, reliever);
  Snap(window, "pitcher_substitution");
  QTest::mouseClick(window.Command2, Qt::LeftButton);
  EXPECT_EQ(window.lb_Pitcher->text().toStdString(), reliever.substr(2));  // by his surname
  const std::vector<std::string> after = GridNames(window.flxgrdPitchers);
  EXPECT_EQ(std::count(after.begin(), after.end(), reliever), 0);
  QTest::mouseClick(window.Command5, Qt::LeftButton);
  EXPECT_TRUE(window.ReturnToGameRequested());

  const GameState saved = Saved();
  EXPECT_EQ(TrimBlanks(saved.HomePitcher), reliever);
  ASSERT_EQ(saved.HomePitchersUsedCount, 2);
  EXPECT_EQ(TrimBlanks(saved.HomePitchersUsed[1]), starter);
  EXPECT_EQ(TrimBlanks(saved.HomePitchersUsed[2]), reliever);
  EXPECT_EQ(saved.HomePitcherEntryInning, 6.0f);
  EXPECT_EQ(TrimBlanks(saved.GamePlayersUsed[saved.GamePlayersUsedCount]), reliever);
  EXPECT_EQ(s.HalfInningBatterCount, 4);
  EXPECT_EQ(TrimBlanks(saved.VisitorInheritedRunnerNames[kInheritedFirst]), TrimBlanks(s.RunnerNameFirst));
  EXPECT_EQ(TrimBlanks(saved.VisitorInheritedRunnerNames[kInheritedSecond]), TrimBlanks(s.RunnerNameSecond));
  // A pitching change is no batting substitution: no score-sheet row, no
  // box-score substitute; the pitcher's slot bats the reliever without the
  // designated hitter.
  EXPECT_EQ(saved.HomeSubstitutionCount, 0);
  EXPECT_EQ(saved.HomeBoxScoreSubCount, 0);
  for (int slot = 1; slot <= 9; ++slot) {
    if (!designatedHitter && saved.HomePositions[slot] == 1) {
      EXPECT_EQ(TrimBlanks(saved.HomeLineup[slot]), reliever);
    } else {
      EXPECT_EQ(TrimBlanks(saved.HomeLineup[slot]), TrimBlanks(homeLineup[slot])) << slot;
    }
  }
}

// The bench of the side at bat in the demo game: every active position
// player not yet in the game, in sight at the top of the grid whichever
// Roster button is pressed; the pitchers only with Include Pitchers. One
// of them is taken by hand as a pinch hitter.
TEST_F(DemoGameWindowTest, BenchOffersTheUnusedHittersInSightAndOneIsTakenByHand) {
  GameState& s = g.state;
  const std::string team = TrimBlanks(s.VisitorTeamName);
  const Roster roster = ReadRoster(PlayerFileName(g.seasonFolder, team, TeamFile::Roster));
  const auto used = [&](const std::string& name) {
    for (int i = 1; i <= s.GamePlayersUsedCount; ++i)
      if (TrimBlanks(s.GamePlayersUsed[i]) == name) return true;
    return false;
  };
  std::vector<std::string> hitters, pitchers;
  for (const RosterRecord& r : roster.Hitters) {
    const std::string name = TrimBlanks(r.BatterCode);
    if (r.ActiveRosterFlag == 0 || used(name)) continue;
    (r.Positions[1] > 1 ? hitters : pitchers).push_back(name);
  }
  ASSERT_FALSE(hitters.empty());
  ASSERT_FALSE(pitchers.empty());

  {
    // Listed before the window shows, the bench is in sight all the same.
    FrmTVR16 early(g, Side::Visitors);
    early.Command3->click();
    early.show();
    QApplication::processEvents();
    EXPECT_TRUE(FirstRowInSight(early.flxgrdHitters));
  }
  s.HomePitcherEndurance = 0.5f;
  FrmTVR16 window(g, Side::Visitors);
  window.show();
  EXPECT_EQ(window.lb_Fatigue->text(), ".5");  // the opposing pitcher's, "##.0"
  QTableWidget* grid = window.flxgrdHitters;
  for (QPushButton* button : {window.Command3, window.Command4}) {
    SCOPED_TRACE(button->text().toStdString());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(GridNames(grid), hitters);
    EXPECT_TRUE(FirstRowInSight(grid));
  }
  window.chbIncludePitchers->setChecked(true);
  QTest::mouseClick(window.Command3, Qt::LeftButton);
  std::vector<std::string> everybody = hitters;
  everybody.insert(everybody.end(), pitchers.begin(), pitchers.end());
  EXPECT_EQ(GridNames(grid), everybody);
  EXPECT_TRUE(FirstRowInSight(grid));
  Snap(window, "hitter_substitution_bench");

  // The first bench player, chosen with the mouse, bats for the man at the plate.
  std::vector<std::string> asked;
  window.ask = [&](const std::string& question, const std::string&) {
    asked.push_back(question);
    return true;
  };
  // A slot clicked with no bench player chosen (the current cell right after
  // a listing is empty) asks nothing and leaves the list as it is, even
  // though a refresh now would drop the first bench player.
  s.GamePlayersUsed[++s.GamePlayersUsedCount] = hitters.front();
  QTest::mouseClick(window.lb_hitter[0], Qt::LeftButton);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(GridNames(grid), everybody);
  s.GamePlayersUsed[s.GamePlayersUsedCount--].clear();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
  const int slot = s.VisitorBattingSlot;
  const std::string batter = TrimBlanks(s.VisitorLineup[slot]);
  QTest::mouseClick(window.lb_hitter[slot - 1], Qt::LeftButton);
  EXPECT_EQ(asked, std::vector<std::string>{"Replace " + batter + " With " + hitters.front()});
  EXPECT_EQ(TrimBlanks(s.VisitorLineup[slot]), hitters.front());
  ASSERT_EQ(s.VisitorBoxScoreSubCount, 1);
  EXPECT_EQ(TrimBlanks(s.VisitorBoxScoreSubs[0]), hitters.front());
  // He has left the bench; the list keeps the pitchers the box asks for.
  everybody.erase(everybody.begin());
  EXPECT_EQ(GridNames(grid), everybody);
}

// GAME finds every sound it plays in the demo's data root.
TEST_F(DemoGameWindowTest, EverySoundGamePlaysIsFoundInTheDataRoot) {
  for (std::string_view name : sounds::kAll) {
    const std::optional<fs::path> file = FindSoundFile(*root_, name);
    ASSERT_TRUE(file.has_value()) << name;
    EXPECT_GT(fs::file_size(*file), 44u) << name;
  }
  EXPECT_FALSE(FindSoundFile(*root_, "nosuch.wav").has_value());
}

TEST_F(DemoGameWindowTest, BullpenAgainstLeftHandersAndAnEmptyMoundRefused) {
  g.state.VisitorPitcherEndurance = -0.04f;
  FrmTVR17 window(g, Side::Visitors);
  window.show();
  EXPECT_EQ(window.lb_Fatigue->text(), ".0");  // not "-0.0"
  QTest::mouseClick(window.Command4, Qt::LeftButton);
  QTableWidget* grid = window.flxgrdPitchers;
  ASSERT_GT(GridNames(grid).size(), 0u);
  EXPECT_TRUE(FirstRowInSight(grid));
  // So is the list of pinch runners.
  FrmTVR18 runners(g);
  runners.show();
  ASSERT_GT(GridNames(runners.flxgrdRunners).size(), 0u);
  EXPECT_TRUE(FirstRowInSight(runners.flxgrdRunners));
  for (int c = 0; c < grid->columnCount(); ++c) EXPECT_FALSE(grid->horizontalHeaderItem(c)->text().isEmpty()) << c;
  EXPECT_EQ(grid->horizontalHeaderItem(7)->text(), "W-L-S");
  for (int r = 0; grid->item(r, 0) && !grid->item(r, 0)->text().isEmpty(); ++r) {
    const QColor back = grid->item(r, 0)->background().color();
    EXPECT_TRUE(back == QColor(0, 255, 0) || back == QColor(255, 0, 0)) << r;
    EXPECT_FALSE(grid->item(r, 8)->text().isEmpty());  // HIT rating
  }
  Snap(window, "bullpen_vs_lefties");
  // Insert New Pitcher with no row chosen does nothing.
  const std::string before = g.state.VisitorPitcher;
  QTest::mouseClick(window.Command2, Qt::LeftButton);
  EXPECT_EQ(g.state.VisitorPitcher, before);

  g.state.VisitorPitcher.clear();
  QTest::mouseClick(window.Command5, Qt::LeftButton);
  ASSERT_FALSE(screen.messages.empty());
  EXPECT_EQ(screen.messages.back().text, "Need to put in a Pitcher");
  EXPECT_TRUE(window.isVisible());
}

// A right click on a name of either substitution window shows that player's
// card: in the hitter window a batter of the lineup, or the opposing
// pitcher; in the pitcher window the pitcher, or a batter he faces. A left
// click shows none, and nothing but a click does.
TEST_F(DemoGameWindowTest, ARightClickOnANameShowsThatPlayersCard) {
  GameState& s = g.state;
  // The name on each card shown; each is closed as it shows. A window that
  // shows a card for another event than the click would show one again for
  // every event the closed card leaves it, without end: its labels are cut
  // off from it then, so that the test fails instead of hanging.
  std::vector<std::string> shown;
  bool clicking = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* card = qobject_cast<FrmTVR60*>(QApplication::activeModalWidget());
    if (card == nullptr || !card->isVisible()) return;
    const QTableWidgetItem* name = card->CardSheet->item(1, 2);
    shown.push_back(name != nullptr ? name->text().toStdString() : "");
    if (QWidget* window = card->parentWidget(); window != nullptr && (!clicking || shown.size() > 1))
      for (QLabel* label : window->findChildren<QLabel*>()) label->removeEventFilter(window);
    card->reject();
  });
  closer.start(1);
  FrmTVR16 hitters(g, Side::Visitors);
  FrmTVR17 pitchers(g, Side::Home);
  hitters.show();
  pitchers.show();
  QApplication::processEvents();
  EXPECT_EQ(shown, std::vector<std::string>{}) << "cards shown without a click";

  const std::string visitors = TrimBlanks(s.VisitorTeamName), home = TrimBlanks(s.HomeTeamName);
  const auto hitter = [&](QLabel* label) {
    return std::vector<std::string>{
        HitterCardSheet(g, TrimBlanks(label->text().toStdString()), visitors).At(1, 2).Text};
  };
  const std::vector<std::string> homePitcher{PitcherCardSheet(g, TrimBlanks(s.HomePitcher), home).At(1, 2).Text};
  ASSERT_NE(hitter(hitters.lb_hitter[0]), hitter(hitters.lb_hitter[8]));
  struct Case {
    const char* what;
    QLabel* label;
    Qt::MouseButton button;
    std::vector<std::string> cards;
  };
  const Case cases[] = {
      {"the first batter", hitters.lb_hitter[0], Qt::RightButton, hitter(hitters.lb_hitter[0])},
      {"the ninth batter", hitters.lb_hitter[8], Qt::RightButton, hitter(hitters.lb_hitter[8])},
      {"the opposing pitcher", hitters.lb_Pitcher, Qt::RightButton, homePitcher},
      {"a batter, by the left button", hitters.lb_hitter[0], Qt::LeftButton, {}},
      {"the opposing pitcher, by the left button", hitters.lb_Pitcher, Qt::LeftButton, {}},
      {"the pitcher in his own window", pitchers.lb_Pitcher, Qt::RightButton, homePitcher},
      {"a batter he faces", pitchers.lb_hitter[2], Qt::RightButton, hitter(pitchers.lb_hitter[2])},
      {"the pitcher, by the left button", pitchers.lb_Pitcher, Qt::LeftButton, {}},
      {"a batter he faces, by the left button", pitchers.lb_hitter[2], Qt::LeftButton, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown.clear();
    clicking = true;
    QTest::mouseClick(c.label, c.button);
    QApplication::processEvents();
    clicking = false;
    EXPECT_EQ(shown, c.cards);
  }
}

TEST_F(DemoGameWindowTest, MenuClosesWhenThePitcherWindowReturnsToTheGame) {
  FrmTVR15 menu(g);
  menu.show();
  auto watch = testing_support::WhenModalShown<FrmTVR17>(
      [](FrmTVR17* window) { QTest::mouseClick(window->Command5, Qt::LeftButton); });
  menu.hpititem->trigger();
  EXPECT_TRUE(watch->opened);
  EXPECT_FALSE(menu.isVisible());
}

TEST_F(DemoGameWindowTest, BoardGameWindowShowsTheLineupsPageAndTheScoreSheet) {
  FrmTVR27 window(g);
  int printed = 0;
  // The printer: a page of the screen's size and scale, in the page's font.
  QImage paper;
  window.print = [&](const std::function<void(QPainter&, double)>& draw) {
    ++printed;
    paper = QImage(window.Page().size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.setFont(MakeFont("Arial", 9, true));
    draw(painter, 1.0 / kTwipsPerPixel);
  };
  window.show();
  // Nothing shown yet: nothing printed, and the window says why.
  window.mnuPrint->trigger();
  window.mnuPrintScoreSheet->trigger();
  EXPECT_EQ(printed, 0);
  ASSERT_EQ(screen.messages.size(), 2u);
  EXPECT_EQ(screen.messages[0].text, "Please display the computer lineups first.");
  EXPECT_EQ(screen.messages[1].text, "Please display the score sheet first.");
  for (const auto& m : screen.messages) {
    EXPECT_EQ(m.title, "Tolvara");
    EXPECT_EQ(m.icon, GameScreen::MessageIcon::Information);
  }
  screen.messages.clear();

  window.mnuDisplayComputerLineups->trigger();
  EXPECT_TRUE(window.LineupsShown);
  EXPECT_FALSE(window.SheetShown);
  EXPECT_EQ(g.state.CurrentSide, 1);
  EXPECT_EQ(TrimBlanks(g.state.CurrentTeam), TrimBlanks(g.state.HomeTeamName));
  const QImage page = window.Page();
  int written = 0;
  for (int y = 0; y < page.height(); y += 2)
    for (int x = 0; x < page.width(); x += 2) written += page.pixelColor(x, y) != QColor(Qt::white);
  EXPECT_GT(written, 1000);  // the page holds text
  Snap(window, "board_game_lineups");
  Snap(*window.PicScoreSheet, "board_game_lineups_page");
  window.mnuPrint->trigger();
  EXPECT_EQ(printed, 1);
  // The printed page is the page shown.
  EXPECT_TRUE(paper == page) << "the printed lineups page differs from the one shown";
  if (const char* dir = std::getenv("TVR_WINDOW_SHOTS")) paper.save(QString(dir) + "/board_game_lineups_printed.png");

  window.mnuDisplayScoreSheet->trigger();
  EXPECT_TRUE(window.SheetShown);
  EXPECT_FALSE(window.LineupsShown);
  Snap(*window.PicScoreSheet, "board_game_score_sheet");
  // The sheet dragged with the mouse follows the pointer: the drag moves
  // the bars, which move the sheet.
  DesignScrollBar* down = window.VscScoreSheet;
  down->SetDesignValue(0);
  QTest::mousePress(window.PicScoreSheet, Qt::LeftButton, {}, QPoint(300, 300));
  QTest::mouseMove(window.PicScoreSheet, QPoint(300, 260));
  QTest::mouseRelease(window.PicScoreSheet, Qt::LeftButton, {}, QPoint(300, 260));
  EXPECT_EQ(down->DesignValue(), 40 * kTwipsPerPixel);
  EXPECT_EQ(window.PicScoreSheet->y(), -40);
  Snap(window, "board_game_dragged");
  window.mnuPrint->trigger();  // the lineups are no longer shown
  EXPECT_EQ(printed, 1);
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].text, "Please display the computer lineups first.");
  window.mnuPrintScoreSheet->trigger();
  EXPECT_EQ(printed, 2);
  EXPECT_TRUE(paper == window.Page()) << "the printed score sheet differs from the one shown";
  EXPECT_EQ(screen.messages.size(), 1u);

  window.mnuPlayBoardGame->trigger();
  EXPECT_TRUE(g.ProgramEndRequested);
  EXPECT_EQ(launcher.launched, std::vector<std::string>{"DIVEVED"});
}

// The sheet's two bars stand where the design puts them and run over the
// whole sheet, 100 twips a step and 1000 a page: the sheet's left edge goes
// to minus the across bar's value and its top to minus the down bar's, so at
// their ends it has gone out of its frame.
TEST_F(DemoGameWindowTest, BoardGameSheetBarsMoveTheSheetOverItsWholeSize) {
  FrmTVR27 window(g);
  window.show();
  window.mnuDisplayScoreSheet->trigger();
  struct Bar {
    DesignScrollBar* bar;
    QRect place;
    int maximum;
  };
  for (const Bar& b : {Bar{window.VscScoreSheet, TwipsRect(12690, 0, 252, 10215), 15840},
                       Bar{window.HscScoreSheet, TwipsRect(-30, 10200, 12975, 228), 12630}}) {
    EXPECT_EQ(b.bar->geometry(), b.place);
    EXPECT_TRUE(b.bar->isVisible());
    EXPECT_EQ(b.bar->DesignMinimum(), 0);
    EXPECT_EQ(b.bar->DesignMaximum(), b.maximum);
    EXPECT_EQ(b.bar->singleStep(), 100);
    EXPECT_EQ(b.bar->pageStep(), 1000);
    EXPECT_EQ(b.bar->DesignValue(), 0);
  }
  EXPECT_EQ(window.PicScoreSheetFrame->geometry(), TwipsRect(0, 0, 12765, 10230));
  EXPECT_EQ(window.PicScoreSheet->pos(), QPoint(0, 0));
  // The window holds its bars under the menu.
  const QPoint barsEnd = window.HscScoreSheet->mapTo(&window, window.HscScoreSheet->rect().bottomLeft());
  EXPECT_LT(barsEnd.y(), window.height());

  window.VscScoreSheet->triggerAction(QAbstractSlider::SliderPageStepAdd);
  window.HscScoreSheet->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(window.PicScoreSheet->pos(), -TwipsPoint(100, 1000));
  window.VscScoreSheet->SetDesignValue(15840);
  window.HscScoreSheet->SetDesignValue(12630);
  EXPECT_EQ(window.PicScoreSheet->pos(), -TwipsPoint(12630, 15840));
  Snap(window, "board_game_scrolled_out");
  window.VscScoreSheet->SetDesignValue(0);
  window.HscScoreSheet->SetDesignValue(0);
  EXPECT_EQ(window.PicScoreSheet->pos(), QPoint(0, 0));
}

// The sheet is drawn in the system's window colours, and a lineup name too
// short for its prefix stops the score sheet with the one message it has.
TEST_F(DemoGameWindowTest, BoardGameSheetTakesTheWindowColoursAndStopsWithItsMessage) {
  const QPalette before = QApplication::palette();
  QPalette palette = before;
  palette.setColor(QPalette::Base, QColor(250, 240, 200));
  palette.setColor(QPalette::Text, QColor(0, 0, 160));
  QApplication::setPalette(palette);
  {
    FrmTVR27 window(g);
    window.mnuDisplayComputerLineups->trigger();
    const QImage page = window.Page();
    EXPECT_EQ(page.pixelColor(0, 0), QColor(250, 240, 200));
    bool textInWindowTextColour = false;
    for (int y = 0; y < page.height() && !textInWindowTextColour; ++y)
      for (int x = 0; x < page.width() && !textInWindowTextColour; ++x)
        textInWindowTextColour = page.pixelColor(x, y) == QColor(0, 0, 160);
    EXPECT_TRUE(textInWindowTextColour);
  }
  QApplication::setPalette(before);

  g.state.VisitorLineup[3] = "C";
  FrmTVR27 window(g);
  window.mnuDisplayScoreSheet->trigger();
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].text, "Input Error: Please Input New Settings");
  EXPECT_EQ(screen.messages[0].title, "Tolvara");
  EXPECT_EQ(screen.messages[0].icon, GameScreen::MessageIcon::Information);
}

TEST_F(DemoGameWindowTest, DefensiveChangeNoticeBlinksOnlyAfterTheFirstInning) {
  const auto pauses = [this] { return std::count(screen.events.begin(), screen.events.end(), "pause"); };
  g.state.FielderPosition[0] = 6;
  g.screen.ShowDefensiveChangeNotice();  // the headless screen shows nothing
  EXPECT_EQ(pauses(), 0);
  ShowDefensiveChangeNotice(g, nullptr);
  EXPECT_EQ(pauses(), 6);  // three times dark and light again
  g.state.InningValue = 0.5f;
  ShowDefensiveChangeNotice(g, nullptr);
  EXPECT_EQ(pauses(), 6);
}

// The name that blinks is the replaced position's, wherever it stands on the
// diagram: dark at the first pause, white again at the next, three times;
// every other name stays white.
TEST_F(DemoGameWindowTest, DefensiveChangeNoticeBlinksTheReplacedPositionsNameAlone) {
  const QColor black(Qt::black), white(Qt::white);
  for (const int16_t position : {1, 6, 9}) {
    SCOPED_TRACE(position);
    g.state.FielderPosition[0] = position;
    std::vector<std::array<QColor, 9>> shown;
    screen.onPause = [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* notice = qobject_cast<FrmTVR11*>(w); notice != nullptr && notice->isVisible()) {
          std::array<QColor, 9> colours;
          for (size_t i = 0; i < 9; ++i) colours[i] = testing_support::ColoursOf(*notice->DEFENSE->dname[i]).text;
          shown.push_back(colours);
        }
    };
    ShowDefensiveChangeNotice(g, nullptr);
    screen.onPause = nullptr;
    ASSERT_EQ(shown.size(), 6u);
    for (size_t pause = 0; pause < shown.size(); ++pause)
      for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(shown[pause][i], static_cast<int>(i) == position - 1 && pause % 2 == 0 ? black : white)
            << "pause " << pause << ", name " << i << ": " << testing_support::Named(shown[pause][i]);
  }
}

// Before the first batter the ratings window shows the diagram's design
// captions and no ratings.
TEST_F(DemoGameWindowTest, DefensiveRatingsBeforeTheFirstBatterShowTheDesignCaptions) {
  g.state.GameStarted = 0;
  FrmTVR10 window(g);
  for (size_t k = 0; k < 9; ++k) {
    EXPECT_EQ(window.DEFENSE->dname[k]->text().toStdString(), kDefensiveDesignCaptions[k].Name) << k;
    EXPECT_EQ(window.DEFENSE->drate[k]->text().toStdString(), kDefensiveDesignCaptions[k].Ratings) << k;
  }
}

}  // namespace
}  // namespace tvr
