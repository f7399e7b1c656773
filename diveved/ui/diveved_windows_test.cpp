#include "diveved/ui/diveved_windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QWidgetAction>
#include <cstdlib>
#include <map>
#include <optional>

#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/shown_colours_test_support.h"
#include "common/ui/text.h"
#include "common/ui/window_geometry_test_support.h"
#include "common/ui/window_look_test_support.h"
#include "diveved/season/diveved_test_support.h"
#include "diveved/season/other_games.h"
#include "diveved/season/schedule_reader.h"
#include "diveved/season/schedule_views.h"
#include "diveved/ui/recap_windows.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

void Screenshot(QWidget& window, const char* name) { testing_support::LookAt(window, name); }

class DivevedWindows : public DivevedSeason {
 protected:
  void SetUp() override {
    DivevedSeason::SetUp();
    testing_support::EnsureQtApplication();
    previous_ = fs::current_path();
    fs::current_path(root_);  // the pictures are read from the data root
    view_.pauseMs = 0;
  }
  void TearDown() override {
    fs::current_path(previous_);
    DivevedSeason::TearDown();
  }
  Diveved& StartShown(int code) {
    shown_ = std::make_unique<Diveved>(root_, view_, launcher_);
    shown_->random = std::make_unique<SeededRandom>(3);
    EXPECT_TRUE(ChooseSeason(*shown_, *SeasonListText(code)));
    ui_ = std::make_unique<DivevedUi>(*shown_, view_);
    ui_->tell = [this](QWidget*, QMessageBox::Icon, const std::string& title, const std::string& text) {
      told_.push_back(title + ": " + text);
    };
    ui_->endProgram = [this] { ++ended_; };
    return *shown_;
  }
  int NextGame(int code) {
    return ReadAutoSeries(ResolveCaseInsensitive(shown_->SeasonFolderPath(), "AutoSeries"), code).NextGameNumber;
  }

  QtDivevedView view_;
  std::unique_ptr<Diveved> shown_;
  std::unique_ptr<DivevedUi> ui_;
  std::vector<std::string> told_;
  int ended_ = 0;
  fs::path previous_;
};

TEST_F(DivevedWindows, MainWindowListsSeasonsAndGuardsItsCommands) {
  StartShown(1);
  shown_->state.LeagueSeasonCode = 0;
  TVRFrame backdrop;
  DivevedMainWindow window(*ui_, &backdrop);
  QStringList entries;
  for (int i = 0; i < window.ComboSeason->count(); ++i) entries << window.ComboSeason->itemText(i);
  EXPECT_EQ(entries, (QStringList{"Select Season", "2002 NL", "2002 AL", "1995 NL", "1995 AL"}));
  EXPECT_EQ(window.ComboSeason->currentText(), "Select Season");
  // "Rosters" is never offered: the roster editing it opens is kept out of
  // the menu.
  QStringList offered;
  for (const QAction* menu : window.menuBar()->actions())
    if (menu->menu())
      for (const QAction* item : menu->menu()->actions())
        if (item->isVisible()) offered << item->text();
  EXPECT_TRUE(offered.contains("Roster Management")) << offered.join(", ").toStdString();
  EXPECT_FALSE(offered.contains("Rosters")) << offered.join(", ").toStdString();

  // With no season chosen the guarded commands start nothing
  // (EveryCommandOfTheSeasonDoesNothingWhileNoneIsChosen).
  window.TVRSITEM->trigger();
  EXPECT_TRUE(launcher_.launched.empty());

  window.ComboSeason->setCurrentText("2002 NL");
  EXPECT_EQ(ReadActiveDir(root_).LeagueSeasonCode, 8);
  window.TVRSITEM->trigger();
  EXPECT_EQ(launcher_.launched, std::vector<std::string>{"DERIZOZ"});
  Screenshot(window, "diveved_main_window");
}

// The main window ties the backdrop to the season's out-of-town flag: during
// an out-of-town run the backdrop stays out of sight, else it covers the
// screen behind the windows.
TEST_F(DivevedWindows, TheBackdropKeepsOutOfSightDuringAnOutOfTownRun) {
  StartShown(1);
  TVRFrame backdrop;
  DivevedMainWindow window(*ui_, &backdrop);
  shown_->state.OutOfTownFlag = true;
  backdrop.ShowBackdrop();
  EXPECT_FALSE(backdrop.isVisible());
  shown_->state.OutOfTownFlag = false;
  backdrop.ShowBackdrop();
  EXPECT_TRUE(backdrop.isVisible());
}

// Shown and active, the main window gives the keys to its season chooser,
// not to the caption beside it, which shows a text and takes none.
TEST_F(DivevedWindows, TheMainWindowGivesTheKeysToItsSeasonChooser) {
  StartShown(1);
  TVRFrame backdrop;
  DivevedMainWindow window(*ui_, &backdrop);
  window.show();
  window.activateWindow();
  for (int turn = 0; turn < 100 && QApplication::focusWidget() == nullptr; ++turn)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(QApplication::focusWidget(), window.ComboSeason);
}

// "Replay Cap", the last button of the toolbar, shows the chosen season's
// "Auto Series Re-cap" while the main window waits; with no season chosen
// it does nothing.
TEST_F(DivevedWindows, ReplayCapShowsTheChosenSeasonsRecapModally) {
  StartShown(1);
  shown_->state.LeagueSeasonCode = 0;
  TVRFrame backdrop;
  DivevedMainWindow window(*ui_, &backdrop);
  window.show();
  auto* toolbar = window.findChild<QToolBar*>("Toolbar1");
  ASSERT_NE(toolbar, nullptr);
  QStringList buttons;
  for (QAction* a : toolbar->actions())
    if (!a->isSeparator() && qobject_cast<QWidgetAction*>(a) == nullptr) buttons << a->text();
  EXPECT_EQ(buttons, (QStringList{"Exit", "Play Scheduled Game", "Continue Saved Game", "Stats", "Replay Cap"}));
  auto* replayCap = qobject_cast<QAbstractButton*>(toolbar->widgetForAction(toolbar->actions().back()));
  ASSERT_NE(replayCap, nullptr);

  // The clubs a recap of the season offers besides "All Teams".
  const auto clubsOf = [this](int code) {
    QStringList clubs{"All Teams"};
    Database db(shown_->DatabaseFile());
    for (const DbRow& row : db.Query(
             "SELECT Team FROM Teams WHERE LeagueID = ? AND ScheduleID IS NOT NULL ORDER BY rowid", {int64_t{code}}))
      clubs << Text(row.Text("Team"));
    return clubs.join(", ").toStdString();
  };
  struct Shown {
    bool modalOverTheMainWindow = false;
    QString title;
    std::string clubs;
  };
  const auto press = [&] {
    Shown shown;
    auto watch = testing_support::WhenModalShown<QDialog>([&](QDialog* dialog) {
      auto* recap = dynamic_cast<FrmPre12*>(dialog);
      if (recap == nullptr) {
        ADD_FAILURE() << "another window: " << dialog->windowTitle().toStdString();
        dialog->close();
        return;
      }
      shown.modalOverTheMainWindow = recap->isModal() && recap->parentWidget() == &window;
      shown.title = recap->windowTitle();
      QStringList clubs;
      for (int i = 0; i < recap->cb_Teams->count(); ++i) clubs << recap->cb_Teams->itemText(i);
      shown.clubs = clubs.join(", ").toStdString();
      recap->close();
    });
    replayCap->click();  // returns once the recap is closed
    return watch->opened ? std::optional<Shown>(shown) : std::nullopt;
  };

  EXPECT_FALSE(press()) << "no season chosen";
  for (const auto& [season, code] : {std::pair{"1995 AL", 1}, std::pair{"2002 NL", 8}}) {
    window.ComboSeason->setCurrentText(season);
    const std::optional<Shown> shown = press();
    ASSERT_TRUE(shown) << season;
    EXPECT_TRUE(shown->modalOverTheMainWindow) << season;
    EXPECT_EQ(shown->title, "Auto Series Re-cap") << season;
    EXPECT_EQ(shown->clubs, clubsOf(code)) << season;
  }
}

// A start that shows the main window after a run out of town (the schedule
// ended, or a game was left for later) shows it: the run's hidden windows
// would leave DIVEVED running with nothing to end it by.
TEST_F(DivevedWindows, TheMainWindowIsShownAtTheStartAfterARunOutOfTown) {
  StartShown(1);
  shown_->state.OutOfTownFlag = true;
  TVRFrame backdrop;
  DivevedMainWindow window(*ui_, &backdrop);
  window.ShowOnStart();
  EXPECT_TRUE(window.isVisible());
}

// "Help" asks for no season and opens the data root's manual as GAME does:
// with the desktop's viewer found by its full path; no manual or no viewer
// is told under "TVR II" and starts nothing.
TEST_F(DivevedWindows, HelpOpensTheManualAsGameDoes) {
  StartShown(1);
  shown_->state.LeagueSeasonCode = 0;
  TVRFrame backdrop;
  DivevedMainWindow window(*ui_, &backdrop);
  const fs::path bin = root_ / "bin";
  fs::create_directories(bin);
  const fs::path viewer = bin / "xdg-open";
  WriteFileAtomically(viewer, "#!/bin/sh\nexit 0\n");
  fs::permissions(viewer, fs::perms::owner_all);
  struct KeepPath {
    std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    ~KeepPath() { ::setenv("PATH", path.c_str(), 1); }
  } keepPath;
  // A relative folder of PATH is never searched.
  ::setenv("PATH", (".:" + bin.string()).c_str(), 1);
  std::vector<std::pair<fs::path, std::vector<std::string>>> started;
  ui_->startViewer = [&](const fs::path& program, const std::vector<std::string>& arguments) {
    started.emplace_back(program, arguments);
    return true;
  };
  const fs::path manual = root_ / "TVRIIBoardCardManual.pdf";

  fs::remove(manual);
  window.mnuHelp->trigger();
  EXPECT_EQ(told_, std::vector<std::string>{"TVR II: The manual " + manual.string() + " is missing."});
  EXPECT_TRUE(started.empty());

  WriteFileAtomically(manual, "%PDF-1.4\n");
  window.mnuHelp->trigger();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].first, viewer);
  EXPECT_EQ(started[0].second, std::vector<std::string>{manual.string()});
  EXPECT_EQ(told_.size(), 1u);

  ::setenv("PATH", ".", 1);
  window.mnuHelp->trigger();
  ASSERT_EQ(told_.size(), 2u);
  EXPECT_EQ(told_[1], "TVR II: Please Install Acrobat Reader 5.0,6.0,7.0,8.0, or 9.0");
  EXPECT_EQ(started.size(), 1u);
}

TEST_F(DivevedWindows, ScheduleWindowLeadsToAQuickGame) {
  StartShown(1);
  ScheduleWindow schedule(*ui_, nullptr);
  EXPECT_EQ(schedule.windowTitle(), "95 AL");
  EXPECT_TRUE(schedule.future_game[5]->text().startsWith("Game 1 "));
  for (int k = 0; k < 5; ++k)  // the five games after it, the fifth too
    EXPECT_TRUE(schedule.future_game[k]->text().startsWith(QString("Game %1 ").arg(k + 2)))
        << schedule.future_game[k]->text().toStdString();
  EXPECT_TRUE(schedule.txtStarters->toPlainText().contains("Game 1"));
  Screenshot(schedule, "diveved_schedule_window");
  schedule.PPSGITEM->trigger();
  EXPECT_TRUE(schedule.playChosen);

  PlayGameWindow play(*ui_, nullptr);
  EXPECT_TRUE(play.mnuSeries->isEnabled());
  Screenshot(play, "diveved_play_game_window");
  play.Play(PlayEntry::QuickGame);
  EXPECT_EQ(launcher_.launched, std::vector<std::string>{"GAME"});
  EXPECT_EQ(ended_, 1);
  EXPECT_FALSE(ui_->launchFailed);
  EXPECT_EQ(NextGame(1), 2);
  EXPECT_EQ(play.SCHGAME->text(), "1");
  EXPECT_FALSE(play.MONTHG->text().isEmpty());
  // GAME not there: said, and DIVEVED ends saying by its end that it failed.
  LaunchResult missing;
  missing.status = LaunchResult::Status::Missing;
  missing.message = "GAME is not there.";
  ui_->AfterLaunch(missing, nullptr);
  EXPECT_EQ(told_.back(), "TVR Diveved: GAME is not there. The game is ready and saved.");
  EXPECT_TRUE(ui_->launchFailed);
  EXPECT_EQ(ended_, 2);
}

// The schedule window stands on the dark green of the suite's other green
// windows (RGB 0, 128, 0), seen in its picture where no control lies.
TEST_F(DivevedWindows, TheScheduleWindowIsDarkGreen) {
  StartShown(1);
  ScheduleWindow schedule(*ui_, nullptr);
  EXPECT_EQ(schedule.palette().color(QPalette::Window), QColor(0, 128, 0));
  const QImage picture = schedule.grab().toImage();
  EXPECT_EQ(picture.pixelColor(2, picture.height() - 3), QColor(0, 128, 0));
}

// The small windows of the play road, as they open.
TEST_F(DivevedWindows, TheSmallWindowsShowTheirCaptionsWhole) {
  StartShown(1);
  SplashWindow splash;
  Screenshot(splash, "diveved_splash");
  AutoPlayWindow autoPlay(*ui_, nullptr);
  Screenshot(autoPlay, "diveved_auto_play");
  PickTeamsWindow interleague(*ui_, true, nullptr);
  Screenshot(interleague, "diveved_pick_teams_interleague");
}

// The splash's seconds run from when it is on the screen: a start slow to
// show it (a busy machine) neither cuts them short nor leaves it up.
TEST_F(DivevedWindows, TheSplashClosesItselfItsTimeAfterItShows) {
  SplashWindow splash;
  splash.CloseWhenShownFor(std::chrono::milliseconds(300));
  QTest::qWait(600);  // the start, slower than the splash's time
  QElapsedTimer shown;
  splash.show();
  shown.start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 5000)) << "the splash stayed";
  EXPECT_GE(shown.elapsed(), 300) << "the splash closed before its time";
}

// A choice not made is told: the season with a plain box, the team of a team
// run with the exclamation icon. Nothing starts.
TEST_F(DivevedWindows, AChoiceNotMadeIsToldWithItsIcon) {
  StartShown(1);
  std::vector<QMessageBox::Icon> icons;
  ui_->tell = [&](QWidget*, QMessageBox::Icon icon, const std::string& title, const std::string& text) {
    told_.push_back(title + ": " + text);
    icons.push_back(icon);
  };
  TVRFrame backdrop;
  DivevedMainWindow window(*ui_, &backdrop);
  window.ComboSeason->setCurrentText("1995 AL");
  shown_->state.LeagueSeasonCode = 0;  // a season shown, none chosen
  window.mnuAllStarGame->trigger();
  EXPECT_EQ(told_, std::vector<std::string>{"DIVEVED: Please Select Season..."});
  EXPECT_EQ(icons, std::vector<QMessageBox::Icon>{QMessageBox::NoIcon});

  shown_->state.LeagueSeasonCode = 1;
  PlayGameWindow play(*ui_, nullptr);
  const auto selectTeam = testing_support::WhenModalShown<QDialog>([](QDialog* w) { w->reject(); });
  QString shown;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  testing_support::MessageBoxSteps box({[&](QMessageBox* b) {
    shown = b->windowTitle() + ": " + b->text();
    icon = b->icon();
    b->button(QMessageBox::Ok)->click();
  }});
  play.Play(PlayEntry::Team);
  EXPECT_TRUE(selectTeam->opened);
  ASSERT_TRUE(box.AllDone());
  EXPECT_EQ(shown, "DIVEVED: Please Select Team");
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_TRUE(launcher_.launched.empty());
}

// "OK" waits for a game number: an empty box or 0 starts nothing, asks for
// one, and the window stays.
TEST_F(DivevedWindows, AutoPlayWaitsForAGameNumber) {
  StartShown(1);
  AutoPlayWindow autoPlay(*ui_, nullptr);
  bool closed = false;
  QObject::connect(&autoPlay, &QDialog::finished, [&] { closed = true; });
  for (const char* typed : {"", "0", "000"}) {
    told_.clear();
    autoPlay.GNUMBER->setText(typed);
    autoPlay.DSCH->click();
    EXPECT_FALSE(closed) << typed;
    EXPECT_EQ(told_, std::vector<std::string>{"TVR Diveved: Please enter a game number."}) << '"' << typed << '"';
  }
  EXPECT_TRUE(launcher_.launched.empty());
}

// Select Team's "OK" with no club chosen asks for one and the window stays
// until a club is chosen.
TEST_F(DivevedWindows, SelectTeamWaitsForAClub) {
  StartShown(1);
  std::vector<std::string> toldWhileOpen;
  const auto selectTeam = testing_support::WhenModalShown<QDialog>([&](QDialog* w) {
    auto* ok = w->findChild<QPushButton*>();
    auto* clubs = w->findChild<QListWidget*>("Rosters");
    ASSERT_TRUE(ok && clubs);
    ok->click();
    EXPECT_TRUE(w->isVisible());
    toldWhileOpen = told_;
    clubs->setCurrentRow(0);
    ok->click();
  });
  const std::string chosen = ShowSelectTeamWindow(*ui_, nullptr);
  EXPECT_TRUE(selectTeam->opened);
  EXPECT_EQ(toldWhileOpen, std::vector<std::string>{"DIVEVED: Please Select Team"});
  EXPECT_FALSE(chosen.empty());
}

// The schedule's "Print" with no match-ups shown prints nothing and says
// so once the printer is chosen.
TEST_F(DivevedWindows, PrintingNoMatchUpsSaysSo) {
  StartShown(1);
  ScheduleWindow schedule(*ui_, nullptr);
  schedule.txtStarters->clear();
  told_.clear();
  const auto printer = testing_support::WhenModalShown<QDialog>([](QDialog* w) { w->accept(); });
  schedule.btnPrint->click();
  EXPECT_TRUE(printer->opened);
  EXPECT_EQ(told_, std::vector<std::string>{"TVR Diveved: There are no match-ups to print."});
}

TEST_F(DivevedWindows, SetGameNumberAndTheSeasonGrid) {
  StartShown(8);
  ScheduleWindow schedule(*ui_, nullptr);
  PlayGameWindow play(*ui_, nullptr);
  EXPECT_FALSE(play.mnuSeries->isEnabled());  // 2002 shares one schedule

  SetGameWindow set(*ui_, schedule);
  Screenshot(set, "diveved_set_game");
  // "Set" is a picture button, in the system's button colour.
  EXPECT_FALSE(set.DSCH->icon().isNull());
  EXPECT_EQ(set.DSCH->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
  set.DSCH->click();  // an empty box stores nothing and the window stays (SetGameNumberSaysWhatItNeeds)
  EXPECT_FALSE(schedule.PPSGITEM->isEnabled());
  EXPECT_NE(set.result(), QDialog::Accepted);
  set.GNUMBER->setText("25");
  set.DSCH->click();
  EXPECT_EQ(NextGame(8), 25);
  EXPECT_EQ(NextGame(7), 25);
  schedule.Rebuild();
  EXPECT_TRUE(schedule.future_game[5]->text().startsWith("Game 25 "));
  EXPECT_TRUE(schedule.PPSGITEM->isEnabled());

  SeasonGridWindow grid(*ui_, nullptr);
  ASSERT_GT(grid.dp_teams->count(), 1);
  EXPECT_TRUE(grid.MSFlexGrid1->isHidden());
  // The progress bar goes through every game number read, then back to 0.
  std::vector<int> bar;
  QObject::connect(grid.pb_seasonschedule, &QProgressBar::valueChanged, [&bar](int value) { bar.push_back(value); });
  grid.dp_teams->setCurrentIndex(1);
  EXPECT_FALSE(grid.MSFlexGrid1->isHidden());
  // Ten columns of 800 twips and nineteen rows of 700, as the design sizes them.
  EXPECT_EQ(testing_support::GridSizeDifferences(
                {{"frmPre17 MSFlexGrid1", grid.MSFlexGrid1, std::vector<int>(10, 800), std::vector<int>(19, 700)}}),
            "");
  ASSERT_GT(bar.size(), 2u);
  EXPECT_EQ(bar.front(), 1);
  EXPECT_EQ(bar.back(), 0);
  EXPECT_EQ(bar[bar.size() - 2], static_cast<int>(bar.size()) - 1);  // one past the schedule's last game
  EXPECT_GT(bar.size(), 1000u);
  ASSERT_NE(grid.MSFlexGrid1->item(0, 0), nullptr);
  EXPECT_TRUE(grid.MSFlexGrid1->item(0, 0)->text().startsWith(QString::number(1)) ||
              grid.MSFlexGrid1->item(0, 0)->text().front().isDigit());
  // Games before the next game (25) are completed: yellow; the others cyan
  // at home, white away, each cell by its own game.
  EXPECT_EQ(grid.MSFlexGrid1->item(0, 0)->background().color(), QColor(255, 255, 0));
  {
    const std::vector<SeasonGridCell> cells =
        ShowTeamSeasonSchedule(*shown_, Cp1252(grid.dp_teams->currentText()), [](int) {});
    // The legend's colours.
    const std::map<SeasonGridCell::Colour, QColor> legend = {{SeasonGridCell::Colour::Completed, QColor(255, 255, 0)},
                                                             {SeasonGridCell::Colour::Home, QColor(0, 255, 255)},
                                                             {SeasonGridCell::Colour::Away, QColor(Qt::white)}};
    std::map<SeasonGridCell::Colour, int> kinds;
    for (size_t i = 0; i < cells.size(); ++i) {
      const QTableWidgetItem* cell = grid.MSFlexGrid1->item(static_cast<int>(i / 10), static_cast<int>(i % 10));
      ASSERT_NE(cell, nullptr) << i;
      EXPECT_EQ(cell->background().color(), legend.at(cells[i].colour)) << "game " << i + 1;
      // And as the grid paints it, where the person matches it to the legend.
      EXPECT_EQ(testing_support::Named(testing_support::PaintedBackOf(*grid.MSFlexGrid1, static_cast<int>(i / 10),
                                                                      static_cast<int>(i % 10))),
                testing_support::Named(legend.at(cells[i].colour)))
          << "game " << i + 1;
      ++kinds[cells[i].colour];
    }
    EXPECT_EQ(kinds.size(), 3u);  // the three kinds are all shown
    // The legend's squares as painted: the colours the cells are painted in.
    std::vector<std::string> squares;
    for (QLabel* label : grid.findChildren<QLabel*>()) {
      if (label->frameShape() != QFrame::Box) continue;
      const QImage square = label->grab().toImage();
      squares.push_back(testing_support::Named(square.pixelColor(square.width() / 2, square.height() / 2)));
    }
    EXPECT_EQ(squares, (std::vector<std::string>{"#00ffff", "#ffffff", "#ffff00"}));
  }
  {
    // The cells' text is raised: a light copy beside the dark text, where
    // dark text on the yellow alone gives no blue at all.
    const QRect cell = grid.MSFlexGrid1->visualItemRect(grid.MSFlexGrid1->item(0, 0)).adjusted(2, 2, -2, -2);
    const QImage shown = grid.MSFlexGrid1->viewport()->grab(cell).toImage();
    int light = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) light += qBlue(shown.pixel(x, y)) > 192;
    EXPECT_GT(light, 0);
  }
  // 162 games: sixteen whole rows and two cells, nothing after the last game.
  EXPECT_NE(grid.MSFlexGrid1->item(15, 9), nullptr);
  EXPECT_NE(grid.MSFlexGrid1->item(16, 1), nullptr);
  EXPECT_EQ(grid.MSFlexGrid1->item(16, 2), nullptr);
  Screenshot(grid, "diveved_season_grid");
  grid.dp_teams->setCurrentIndex(0);
  EXPECT_TRUE(grid.MSFlexGrid1->isHidden());
}

TEST_F(DivevedWindows, NonScheduledGameThroughPickTeamsAndGameConditions) {
  StartShown(1);
  BeginOtherGame(*shown_, false);
  PickTeamsWindow pick(*ui_, false, nullptr);
  ASSERT_GE(pick.Hometeam->count(), 2);
  // Nothing chosen, or one club only: nothing happens, and the window asks
  // for both.
  pick.PTEAM->click();
  pick.Hometeam->setCurrentRow(0);
  pick.PTEAM->click();
  EXPECT_NE(pick.result(), QDialog::Accepted);
  EXPECT_EQ(told_, std::vector<std::string>(2, "TVR Diveved: Please pick a home team and a visiting team."));
  told_.clear();
  pick.visitorteam->setCurrentRow(1);
  Screenshot(pick, "diveved_pick_teams");
  // The pick writes nothing: the game is not sure until it is launched.
  const std::filesystem::path weather =
      WeatherFilePath(shown_->SeasonFolderPath(), TrimBlanks(Cp1252(pick.Hometeam->item(0)->text())));
  const std::string weatherBefore = ReadWholeFile(weather);
  pick.PTEAM->click();
  EXPECT_EQ(pick.result(), QDialog::Accepted);
  EXPECT_EQ(ReadWholeFile(weather), weatherBefore);

  // Modal as Pick Teams: nothing of the main window (its "Continue Saved
  // Game") can be done on the way to the game.
  GameConditionsWindow conditions(*ui_, nullptr);
  EXPECT_TRUE(conditions.isModal());
  conditions.MON->buttons().at(3)->setChecked(true);       // JUNE
  conditions.DAYNIGHT->buttons().at(0)->setChecked(true);  // DAY
  conditions.TVRPLAY->click();
  Screenshot(conditions, "diveved_game_conditions");
  EXPECT_EQ(launcher_.launched, std::vector<std::string>{"GAME"});
  GameState state;
  HandOverExtras extras;
  LoadDivevedState(state, extras, root_);
  EXPECT_TRUE(state.NonScheduledGameFlag);
  EXPECT_EQ(state.GameMonth, "JUNE");
  EXPECT_EQ(state.DayNight, "DAY");
}

// Every command of the season (each menu item and toolbar button but Help
// and About, Exit included) does nothing and says nothing while the list
// shows "Select Season": it starts, opens and ends nothing.
TEST_F(DivevedWindows, EveryCommandOfTheSeasonDoesNothingWhileNoneIsChosen) {
  StartShown(1);
  shown_->state.LeagueSeasonCode = 0;
  TVRFrame backdrop;
  DivevedMainWindow window(*ui_, &backdrop);
  ASSERT_EQ(window.ComboSeason->currentText(), "Select Season");
  const auto opened = testing_support::WhenModalShown<QDialog>([](QDialog* w) { w->reject(); });
  const struct {
    const char* command;
    QAction* DivevedMainWindow::*action;
  } kCommands[] = {
      {"Exit", &DivevedMainWindow::toolExit},
      {"Play Scheduled Game (toolbar)", &DivevedMainWindow::toolPlay},
      {"Continue Saved Game (toolbar)", &DivevedMainWindow::toolContinue},
      {"Stats", &DivevedMainWindow::toolStats},
      {"Replay Cap", &DivevedMainWindow::toolRecap},
      {"Play Non Scheduled Game", &DivevedMainWindow::PNSGITEM},
      {"Play Interleague Game", &DivevedMainWindow::mnuInterleague},
      {"Play All Star Game", &DivevedMainWindow::mnuAllStarGame},
      {"Continue Saved Game", &DivevedMainWindow::CSGITEM},
      {"All Star Draft", &DivevedMainWindow::mnuAllStarDraft},
      {"Player Ratings", &DivevedMainWindow::manageritem},
      {"Roster Management", &DivevedMainWindow::mnuManualRosters},
      {"Lineups", &DivevedMainWindow::lineupitem},
      {"Actual Lineups", &DivevedMainWindow::mnu_ActualLineups},
      {"Play Scheduled Game", &DivevedMainWindow::PSGame},
      {"Clear Season Schedule", &DivevedMainWindow::CSSchedule},
      {"TVR Stat Program", &DivevedMainWindow::TVRSITEM},
  };
  for (const auto& c : kCommands) {
    told_.clear();
    (window.*c.action)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(told_.empty()) << c.command;
  }
  EXPECT_FALSE(opened->opened);
  EXPECT_TRUE(launcher_.launched.empty());
  EXPECT_EQ(ended_, 0);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && w != &window && w != &backdrop) << w->objectName().toStdString() << " opened";
}

// "Continue Saved Game", from the toolbar and from the menu, with no game
// left for later in the season says so; nothing starts.
TEST_F(DivevedWindows, ContinueSavedGameWithoutAGameLeftForLaterSaysSo) {
  StartShown(1);
  TVRFrame backdrop;
  DivevedMainWindow window(*ui_, &backdrop);
  window.ShowSeasonAndSave();
  for (QAction* command : {window.toolContinue, window.CSGITEM}) {
    told_.clear();
    command->trigger();
    EXPECT_EQ(told_, std::vector<std::string>{"TVR Diveved: There is no saved game of 1995 AL to continue."})
        << command->text().toStdString();
  }
  EXPECT_TRUE(launcher_.launched.empty());
  EXPECT_EQ(ended_, 0);
}

// Set Game#'s "Set" with no game number it can store says what it needs;
// nothing is stored and the window, which has no other way out, stays.
TEST_F(DivevedWindows, SetGameNumberSaysWhatItNeeds) {
  StartShown(1);
  ScheduleWindow schedule(*ui_, nullptr);
  SetGameWindow set(*ui_, schedule);
  const int next = NextGame(1);
  const struct {
    const char* typed;
    const char* said;
  } kTyped[] = {{"", "Please enter a game number."},
                {"0", "Please enter a game number."},
                {"000", "Please enter a game number."},
                {"40000", "Please enter a game number up to 32767."}};
  for (const auto& t : kTyped) {
    told_.clear();
    set.GNUMBER->setText(t.typed);
    set.DSCH->click();
    EXPECT_EQ(told_, std::vector<std::string>{std::string("TVR Diveved: ") + t.said}) << '"' << t.typed << '"';
    EXPECT_NE(set.result(), QDialog::Accepted) << '"' << t.typed << '"';
    EXPECT_EQ(NextGame(1), next) << '"' << t.typed << '"';
  }
}

// A road to a new game asks, with a game left for later in the season,
// before it reaches the window that only goes on to the game (Game
// Conditions, Play Game) or launches: No keeps the game left for later
// (the road ends there, nothing written), Yes goes on.
TEST_F(DivevedWindows, AGameLeftForLaterIsAskedAboutBeforeTheRoadOnlyGoesOn) {
  StartShown(1);
  GameState left = shown_->state;
  left.ResumeMarker = kGameSavedInProgress;
  left.VisitorTeamName = "INDIANS";
  left.HomeTeamName = "ATHLETICS";
  SaveDivevedState(left, shown_->extras, root_);
  const fs::path stateFile = SeasonStateFilePath(root_, "TVRVAL", 1, shown_->state.SeasonFolder);
  const std::string kept = ReadWholeFile(stateFile);
  std::vector<std::string> asked;
  bool answer = false;
  ui_->ask = [&](QWidget*, const std::string& title, const std::string& text) {
    asked.push_back(title + ": " + text);
    return answer;
  };
  const std::string question =
      "TVR Diveved: Playing this game drops the game left for later (INDIANS @ ATHLETICS): the new game takes its "
      "place, and its statistics are discarded. Play this game?";
  // Each road up to its question; whether it went on.
  const struct {
    const char* road;
    std::function<bool()> take;
  } kRoads[] = {
      {"Pick Teams' OK",
       [&] {
         BeginOtherGame(*shown_, false);
         PickTeamsWindow pick(*ui_, false, nullptr);
         pick.Hometeam->setCurrentRow(0);
         pick.visitorteam->setCurrentRow(1);
         pick.PTEAM->click();
         return pick.result() == QDialog::Accepted;
       }},
      {"Play - Pre Set Season Game",
       [&] {
         ScheduleWindow schedule(*ui_, nullptr);
         schedule.PPSGITEM->trigger();
         return schedule.playChosen && schedule.result() == QDialog::Accepted;
       }},
  };
  for (const auto& road : kRoads)
    for (const bool yes : {false, true}) {
      asked.clear();
      answer = yes;
      EXPECT_EQ(road.take(), yes) << road.road << (yes ? ", Yes" : ", No");
      EXPECT_EQ(asked, std::vector<std::string>{question}) << road.road;
      EXPECT_EQ(ReadWholeFile(stateFile), kept) << road.road;
    }
  // "Play All Star Game" launches at once: No launches nothing.
  LoadDivevedState(shown_->state, shown_->extras, root_);
  TVRFrame backdrop;
  DivevedMainWindow window(*ui_, &backdrop);
  {
    const QSignalBlocker shownOnly(window.ComboSeason);
    window.ComboSeason->setCurrentText("1995 AL");
  }
  // A box of the launch, had it gone on, is answered.
  const auto box = testing_support::WhenModalShown<QDialog>([](QDialog* w) { w->reject(); });
  asked.clear();
  answer = false;
  window.mnuAllStarGame->trigger();
  EXPECT_EQ(asked, std::vector<std::string>{question});
  EXPECT_TRUE(launcher_.launched.empty());
  EXPECT_EQ(ReadWholeFile(stateFile), kept);
  EXPECT_EQ(shown_->state.ResumeMarker, kGameSavedInProgress) << "the game left for later as DIVEVED holds it";
}

}  // namespace
}  // namespace tvr
