// Every window of GAME over a demo game in its fifth inning, shown at its
// size (the windows have fixed sizes, which are also their smallest): no
// text may be cut. With TVR_WINDOW_SHOTS set to a folder, a picture of each
// window is saved there for a person to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/formats/game_side.h"
#include "common/formats/game_state_file.h"
#include "common/process/program_launcher_test_support.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/ui/about_box.h"
#include "common/ui/box_score_window.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/picture_converter_window.h"
#include "common/ui/score_sheet_window.h"
#include "common/ui/text_fit_test_support.h"
#include "common/ui/widgets.h"
#include "common/ui/window_units.h"
#include "game/boxscore/box_score_renderer.h"
#include "game/cards/ballpark_card.h"
#include "game/engine/headless_screen.h"
#include "game/lineups/cm_lineup_changes.h"
#include "game/loop/demo_suite_test_support.h"
#include "game/loop/startup.h"
#include "game/screen/ballpark_card_window.h"
#include "game/screen/base_running_question_window.h"
#include "game/screen/board_game_window.h"
#include "game/screen/card_sheets.h"
#include "game/screen/card_view_test_support.h"
#include "game/screen/card_view_window.h"
#include "game/screen/chart_window.h"
#include "game/screen/computer_manager_window.h"
#include "game/screen/defensive_ratings_window.h"
#include "game/screen/double_steal_question_window.h"
#include "game/screen/double_steal_throw_window.h"
#include "game/screen/exit_game_window.h"
#include "game/screen/game_settings_window.h"
#include "game/screen/hitter_substitution_window.h"
#include "game/screen/infield_in_window.h"
#include "game/screen/main_window.h"
#include "game/screen/manual_dice_window.h"
#include "game/screen/out_of_town_window.h"
#include "game/screen/pitcher_substitution_window.h"
#include "game/screen/player_card_prompt.h"
#include "game/screen/qt_game_screen.h"
#include "game/screen/quick_play_line_score.h"
#include "game/screen/runner_substitution_window.h"
#include "game/screen/season_stats_window.h"
#include "game/screen/settings_exit_window.h"
#include "game/screen/steal_question_window.h"
#include "game/screen/stretch_for_triple_window.h"
#include "game/screen/substitution_menu_window.h"
#include "rules/chart_table.h"
#include "seasondata/flip_card_tables.h"
#include "seasondata/scheduled_game.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

using ScreenGame = testing_support::CardViewGame;

// Builds one demo game for the whole suite, puts the game's windows on the screen over it and
// gathers the texts they cut. The set-up plays the game without a screen, saves it under the demo
// root and prepares it again on a real screen; the tests reach that shared game through G().
// Window tests pass a window or a panel to Look or CutTexts, collect the complaints in a list and
// expect it to be empty at the end. A test that changes the shared game or its main window has to
// put it back for the next. The two tests of the board-game page work on pixels instead, painting
// values into an image and searching it for dark ink.
class GameWindowTexts : public testing_support::DemoSeasonSuite {
 protected:
  static void SetUpTestSuite() {
    // Qt needs its application object before a widget or a font is made, so this comes ahead of
    // the rest.
    testing_support::EnsureQtApplication();
    MakeDemoRoot("tvr_window_texts", 5);
    demo::PrepareScheduledGame(Root(), 1, 3, 2);
    {
      // Played without a screen to the fifth inning, then kept at the defense's
      // decision as a game played by hand, to be resumed on the screen.
      SeededRandom rng(2024), wording(2025);
      HeadlessScreen screen;
      // The database, launcher and game are local to this block, so they are gone before the
      // second game is opened on the same root.
      Database db(Root() / "TVR.db");
      RecordingLauncher launcher;
      launcher.answer = LaunchResult::Status::Skipped;
      Game g(rng, wording, screen);
      g.dataRoot = Root();
      g.database = &db;
      g.launcher = &launcher;
      LoopStep step = PrepareGame(g);
      // The bound ends the loop if the play never reaches the wanted decision, where an open loop
      // would hang the suite.
      for (int guard = 0; guard < 100000; ++guard) {
        // InningValue is 0 in the first inning, so 4.5 lies halfway through the fifth. The test
        // stands before RunLoopStep, so the defense's decision is still waiting to be made when
        // the game is saved.
        if (step == LoopStep::AwaitDefenseDecision && g.state.InningValue >= 4.5f) break;
        step = RunLoopStep(g, step);
      }
      // These fields are set before the save because the Game object ends with this block; the one
      // prepared below has just what was saved under the root to resume from.
      g.state.GameMode = 1;
      g.state.ResumeMarker = 100;
      g.state.VisitorComputerManaged = g.state.HomeComputerManaged = false;
      SaveGameState(g.state, Root());
    }
    game_ = new ScreenGame(Root(), 7);
    // Preparing the saved game has to lead back to the decision at which the loop above stopped.
    // Another step here means the game was not resumed from that point, and the windows would show
    // some other state.
    EXPECT_EQ(PrepareGame(game_->g), LoopStep::AwaitDefenseDecision);
  }
  static void TearDownTestSuite() {
    // The game was built on the demo root, so it is deleted before the base class tears its suite
    // down.
    delete game_;
    game_ = nullptr;
    DemoSeasonSuite::TearDownTestSuite();
  }

  // Gives the suite's one game by reference: what a test changes in it is still changed when the
  // next test runs.
  static Game& G() { return game_->g; }

  // Shows the window, saves its picture when asked, and tells what it cuts.
  static std::vector<std::string> Look(QWidget& window, const std::string& name) {
    window.show();
    // Showing a window only queues part of its work. Handling the waiting events lets it be laid
    // out and painted before it is pictured and measured.
    QApplication::processEvents();
    if (const char* dir = std::getenv("TVR_WINDOW_SHOTS"))
      window.grab().save(QString::fromStdString((fs::path(dir) / (name + ".png")).string()));
    return testing_support::CutTexts(window);
  }

  // Static because googletest makes a new fixture object for each test, while this game is made
  // once for the suite. It is owned here, and null before set-up and after tear-down.
  static inline ScreenGame* game_ = nullptr;
};

// The name serves twice, as the picture's file name and as the prefix of a complaint, so it should
// be unique and fit for a file name. The window is made by a function so that it comes into being
// when its turn comes.
struct WindowCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
};

TEST_F(GameWindowTexts, EveryWindowShowsItsTextsWhole) {
  Game& g = G();
  GameState& s = g.state;
  // Takes ownership of a window made with new. The parameter is generic because five window types
  // pass through here, and SetQuestion has to be called before the window is handed on as a plain
  // QWidget.
  const auto question = [&s](auto* window, const char* text) {
    window->SetQuestion(text);
    return std::unique_ptr<QWidget>(window);
  };
  // The functions hold g, s and question by reference, so they can be called only while this test
  // is running.
  const std::vector<WindowCase> cases = {
      {"settings_exit", [&] { return std::make_unique<FrmTVR3>(g); }},
      {"game_settings", [&] { return std::make_unique<FrmTVR4>(g); }},
      {"base_running_question",
       [&] { return question(new FrmTVR9(s), "SEND THE RUNNER HOME FROM SECOND ON THE SINGLE TO LEFT?"); }},
      {"double_steal_throw", [&] { return question(new FrmTVR22(s), "DEFENSE THROW TO SECOND OR THIRD?"); }},
      {"double_steal_question", [&] { return question(new FrmTVR24(s), "ATTEMPT A DOUBLE STEAL?"); }},
      {"stretch_for_triple", [&] { return question(new FrmTVR25(s), "STRETCH THE DOUBLE INTO A TRIPLE?"); }},
      {"steal_base", [&] { return question(new FrmTVR63(s), "WHICH BASE DO YOU WANT TO STEAL?"); }},
      {"infield_in", [&] { return std::make_unique<FrmInfieldIn>(s); }},
      {"computer_manager",
       [&] {
         auto w = std::make_unique<FrmTVR14>(s);
         ComputerManagerContents contents = ComputerManagerWindowContents(g);
         // The message alone is replaced, by a long sentence; the rest of the contents stays as
         // the game gives it.
         contents.Message = "YANKEES WILL BRING IN CHANDLER TO REPLACE WHITMAN";
         w->Fill(contents);
         return w;
       }},
      {"manual_dice", [&] { return std::make_unique<FrmTVR20>(); }},
      {"exit_game", [&] { return std::make_unique<DialogExit>(g); }},
      {"substitution_menu", [&] { return std::make_unique<FrmTVR15>(g); }},
      {"hitter_substitution",
       [&] {
         auto w = std::make_unique<FrmTVR16>(g, Side::Visitors);
         // The box is ticked before the click, and click() runs its handler at once, so the window
         // is returned already filled with the box taken into account.
         w->chbIncludePitchers->setChecked(true);
         w->Command3->click();
         return w;
       }},
      {"pitcher_substitution",
       [&] {
         auto w = std::make_unique<FrmTVR17>(g, Side::Home);
         w->Command3->click();
         return w;
       }},
      {"runner_substitution", [&] { return std::make_unique<FrmTVR18>(g); }},
      {"board_game_lineups",
       [&] {
         auto w = std::make_unique<FrmTVR27>(g);
         // Fires the menu's command as if it had been chosen. The same window is made afresh for
         // the score sheet below, so that each display is looked at by itself.
         w->mnuDisplayComputerLineups->trigger();
         return w;
       }},
      {"board_game_score_sheet",
       [&] {
         auto w = std::make_unique<FrmTVR27>(g);
         w->mnuDisplayScoreSheet->trigger();
         return w;
       }},
      {"defensive_ratings", [&] { return std::make_unique<FrmTVR10>(g); }},
      {"defensive_change", [&] { return std::make_unique<FrmTVR11>(g); }},
      {"score_sheet",
       [&] {
         auto w = std::make_unique<FrmTVR12>(s);
         // The picture that Save and Print make of it.
         if (const char* dir = std::getenv("TVR_WINDOW_SHOTS"))
           MakeGridPicture(w->Grid(), *w->MSFlexGrid1, true)
               .save(QString::fromStdString((fs::path(dir) / "score_sheet_picture.png").string()));
         return w;
       }},
      {"box_score", [&] { return std::make_unique<FrmTVR62>(RenderBoxScore(g)); }},
      {"picture_converter", [&] { return std::make_unique<FrmConverter>(); }},
      {"picture_converter_jpeg",
       [&] {
         auto w = std::make_unique<FrmConverter>();
         // Pages count from 0, so this is the fourth. A tab widget shows its current page alone,
         // hence a case of its own for this one.
         w->SSTab1->setCurrentIndex(3);
         return w;
       }},
      {"about", [&] { return std::make_unique<FrmAbout>("TVR Game"); }},
      {"season_stats_hitter", [&] { return std::make_unique<FrmTVR64>(g, true, false, "", ""); }},
      {"season_stats_pitcher", [&] { return std::make_unique<FrmTVR64>(g, false, true, "", ""); }},
      {"out_of_town", [&] { return std::make_unique<OutOfTown>(g); }},
      {"card_image_hitter",
       [&] {
         auto w = std::make_unique<FrmTVR60>();
         w->Draw(HitterCardSheet(g));
         return w;
       }},
      {"card_image_pitcher",
       [&] {
         auto w = std::make_unique<FrmTVR60>();
         w->Draw(PitcherCardSheet(g));
         return w;
       }},
      {"ballpark_card",
       [&] {
         auto w = std::make_unique<FrmTVR59>();
         w->Fill(ReadBallParkCardView(*g.database, s.HomeTeamName, s.LeagueSeasonCode, s.HomeLeague), 1, 2, g.dataRoot);
         return w;
       }},
      {"chart",
       [&] {
         auto w = std::make_unique<FrmCharts>();
         const ChartTableEntry chart = *LookUpChart(45);
         w->ShowPicture((g.dataRoot / chart.pictureFile).string(), chart.clientWidth, chart.clientHeight);
         return w;
       }},
      {"player_card_prompt", [&] { return std::make_unique<FrmPlayerCardPrompt>(); }},
      {"quick_play_line_score", [&] { return std::make_unique<FrmTVR53>(); }},
  };
  // Complaints from all the windows are gathered before the one check at the end, so a single run
  // names every window that cuts a text.
  std::vector<std::string> cut;
  // The main window belongs to the shared screen and is not made or destroyed here, so it is
  // looked at apart from the cases.
  for (const std::string& c : Look(game_->screen.Window(), "main_window")) cut.push_back("main_window: " + c);
  for (const WindowCase& c : cases) {
    const std::unique_ptr<QWidget> window = c.make();
    for (const std::string& text : Look(*window, c.name)) cut.push_back(std::string(c.name) + ": " + text);
    window->hide();
  }
  // The streamed part is evaluated only when the expectation fails, so the list is not joined in a
  // passing run.
  EXPECT_TRUE(cut.empty()) << [&] {
    std::string all;
    for (const std::string& c : cut) all += c + "\n";
    return all;
  }();
}

// Each text once, with the first case that showed it.
void NoteOnce(std::vector<std::string>& cut, const std::string& where, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    // An entry reads "where: text", so comparing its end finds the text whatever case it came
    // from: after "chart 3: Charts", the text "Charts" from chart 7 is not added. A match needs an
    // entry already in the list, so skipping a text can never leave the list empty.
    const bool seen = std::any_of(cut.begin(), cut.end(), [&](const std::string& c) { return c.ends_with(text); });
    if (!seen) cut.push_back(where + ": " + text);
  }
}

std::string Lines(const std::vector<std::string>& cut) {
  std::string all;
  for (const std::string& c : cut) all += c + "\n";
  return all;
}

// The flip cards on the main window show every text the decks can put on
// them, the pitcher's die read either way, and every caption beside them.
TEST_F(GameWindowTexts, TheFlipCardsShowEveryTextOfTheirDecksWhole) {
  FrmTVR1& w = game_->screen.Window();
  w.show();
  w.Frame3->show();
  // Brings the frame above its sibling widgets, so that none of them covers the cards.
  w.Frame3->raise();
  std::vector<std::string> cut;
  // The hitting cards are read from flipc[2] and the fielding cards from flipc[0]; each is shown
  // for its own loop and hidden for the other.
  w.flipc[0]->hide();
  w.flipc[2]->show();
  for (const demo::HittingFlipCardRow& row : demo::HittingCardsOfEveryText()) {
    HittingFlipCard card;
    // Columns and rows count from 1, which gives 4 x 8 = 32 texts a card.
    for (int c = 1; c <= 4; ++c)
      for (int r = 1; r <= 8; ++r)
        card.FlipCardColumns[c][r] = FitText(TrimBlanks(row.cells[c][r]), kFlipCardCellWidth);
    card.FlipCardSinglesAdvance = {row.singlesRunnerFirst, row.singlesScoringRunnerFirst,
                                   row.singlesScoringRunnerSecond};
    for (bool dieOffCard : {true, false}) {
      // The same flag goes to the split and to FillHitting, so the number and face shown agree
      // with the way the card is told to read them.
      const PitcherDieReading die = SplitPitcherDie(row.pitcherDie, dieOffCard);
      card.FlipCardPitcherDieNumber = die.number;
      card.FlipCardPitcherDieFace = die.face;
      w.FlipCards.FillHitting(card, dieOffCard);
      NoteOnce(cut, "hitting card " + std::to_string(row.cardId), testing_support::CutTexts(*w.flipc[2]));
    }
    // Taken after the inner loop, so the picture shows the card as its last pass left it, with
    // dieOffCard false.
    if (row.cardId == 0)
      if (const char* dir = std::getenv("TVR_WINDOW_SHOTS"))
        w.Frame3->grab().save(QString::fromStdString((fs::path(dir) / "hitting_flip_card.png").string()));
  }
  w.flipc[2]->hide();
  w.flipc[0]->show();
  for (const demo::FieldingFlipCardRow& row : demo::FieldingCardsOfEveryText()) {
    w.FlipCards.FillFielding(
        {row.range, row.bp, row.outfieldCheckSingles, row.outfieldCheckDoubles, row.optSteal, row.error}, true);
    NoteOnce(cut, "fielding card " + std::to_string(row.cardId), testing_support::CutTexts(*w.flipc[0]));
    if (row.cardId == 0)
      if (const char* dir = std::getenv("TVR_WINDOW_SHOTS"))
        w.Frame3->grab().save(QString::fromStdString((fs::path(dir) / "fielding_flip_card.png").string()));
  }
  w.flipc[0]->hide();
  // The main window outlives this test, so the card frame is put away again.
  w.Frame3->hide();
  EXPECT_TRUE(cut.empty()) << Lines(cut);
}

// The Charts window at the size of every chart of the book: the narrowest
// still shows its caption whole.
TEST_F(GameWindowTexts, EveryChartShowsTheWindowsCaptionWhole) {
  std::vector<std::string> cut;
  for (const ChartTableEntry& chart : ChartTable()) {
    // A new window for each chart keeps the size of the last one from carrying over.
    FrmCharts window;
    window.ShowPicture((G().dataRoot / chart.pictureFile).string(), chart.clientWidth, chart.clientHeight);
    NoteOnce(cut, "chart " + std::to_string(chart.number), Look(window, "chart_" + std::to_string(chart.number)));
  }
  EXPECT_TRUE(cut.empty()) << Lines(cut);
}

// The batter's and the pitcher's panels with every column head the batter's
// panel takes (the middle innings change three) and a league rank beside
// every head that has one, the widest first.
TEST_F(GameWindowTexts, ThePanelsShowEveryHeadWithItsRankMarkWhole) {
  FrmTVR1& w = game_->screen.Window();
  w.show();
  // Kept so that the shared game can be given its own inning back at the end.
  const float inning = G().state.InningValue;
  std::vector<std::string> cut;
  // The first inning and the middle innings.
  for (float shown : {0.0f, 3.0f}) {
    G().state.InningValue = shown;
    // Made after the inning is changed, because the heads depend on it.
    StatPanels panels = BatterPitcherPanels(G());
    // Counting down puts the four characters of "*10*" before the three of "*9*", so a cut head is
    // noted with the widest mark that cuts it.
    for (int rank = 10; rank >= 1; --rank) {
      panels.RankMarks.fill("*" + std::to_string(rank) + "*");
      w.ShowStatPanels(panels);
      const std::string where = panels.Heads[0] + " rank " + std::to_string(rank);
      for (QFrame* panel : {w.Frame5, w.Frame6}) NoteOnce(cut, where, testing_support::CutTexts(*panel));
      if (rank == 10)
        if (const char* dir = std::getenv("TVR_WINDOW_SHOTS"))
          w.Frame5->grab().save(
              QString::fromStdString((fs::path(dir) / ("batter_panel_" + panels.Heads[0] + ".png")).string()));
    }
  }
  // The inning goes back first, so that the panels drawn next are those of the game as it really
  // stands.
  G().state.InningValue = inning;
  w.ShowStatPanels(BatterPitcherPanels(G()));
  EXPECT_TRUE(cut.empty()) << Lines(cut);
}

// The values written on the board-game score sheet (the clubs' names, the
// starters' ratings and names, the pitchers' fatigue) keep clear of the
// sheet's lines: no pixel of a value's ink lies on or next to a line of the
// empty sheet.
TEST_F(GameWindowTexts, TheBoardGameScoreSheetsValuesKeepOffItsLines) {
  const QImage sheet(QString::fromStdString((Root() / "scoresheet.bmp").string()));
  // A picture that failed to load has no pixels: the loops below would visit nothing and the test
  // would pass without having compared anything.
  ASSERT_FALSE(sheet.isNull());
  // The values are painted alone on a white image of the sheet's size, so a pixel here and the
  // pixel at the same place on the empty sheet can be compared directly.
  QImage values(sheet.size(), QImage::Format_RGB32);
  values.fill(Qt::white);
  QPainter painter(&values);
  painter.setFont(MakeFont("Arial", 9, true));
  PaintPagePrints(painter, FillBoardScoreSheet(G()).prints, 1.0 / kTwipsPerPixel);
  painter.end();
  // Darker than half grey counts as a line. The bounds check comes first because neighbours are
  // asked for too: ink at x = 0 asks about x = -1, which is simply no line.
  const auto line = [&sheet](int x, int y) { return sheet.rect().contains(x, y) && qGray(sheet.pixel(x, y)) < 128; };
  std::string touching;
  // Ink at (10, 20) is checked against the sheet at that point and at (9, 20), (11, 20), (10, 19)
  // and (10, 21); diagonal neighbours are not looked at.
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x)
      if (qGray(values.pixel(x, y)) < 128 &&
          (line(x, y) || line(x - 1, y) || line(x + 1, y) || line(x, y - 1) || line(x, y + 1)))
        touching += "(" + std::to_string(x) + ", " + std::to_string(y) + ") ";
  EXPECT_EQ(touching, "");
}

// A value printed into a narrow box of the board-game score sheet keeps to
// the box, where in the page's font it would run into the next one.
TEST(BoardGamePage, ATextKeepsToItsBox) {
  testing_support::EnsureQtApplication();
  // Paints one value with the given box width and returns the last column holding dark ink, or -1
  // if nothing was drawn.
  const auto rightmostInk = [](int boxWidth) {
    QImage page(200, 40, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(MakeFont("Arial", 9, true));
    // At 15 twips to the pixel, 525 and 150 put the value at (35, 10), well inside the page of 200
    // by 40.
    PagePrint fatigue{525, 150, 0, "17.96", false, false, boxWidth};
    PaintPagePrints(painter, {fatigue}, 1.0 / 15);
    painter.end();
    int rightmost = -1;
    for (int x = 0; x < page.width(); ++x)
      for (int y = 0; y < page.height(); ++y)
        if (qGray(page.pixel(x, y)) < 128) rightmost = std::max(rightmost, x);
    return rightmost;
  };
  // The box ends at 525 + 285 = 810 twips, which is pixel 54.
  const int boxEnd = Twips(525 + 285);
  // Shows that the value is wide enough to overrun the box by itself; otherwise the bounded check
  // would hold without the box width doing anything.
  EXPECT_GT(rightmostInk(0), boxEnd);  // unbounded, it runs on
  EXPECT_LE(rightmostInk(285), boxEnd);
}

}  // namespace
}  // namespace tvr
