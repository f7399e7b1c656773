/*
 * Tests the three archive windows against a small database built afresh for each test. SetUp
 * writes two leagues' clubs, four logged games and one archived box score, and each test then
 * opens the windows on that file. The tests replace the windows' callbacks (AskPrinter, ShowError,
 * OpenStoredBoxScore, RunNotes), so the printer choice, the error box and the notes window are
 * answered in code and nothing waits for a person. Checks read the list rows, the page text, the
 * drawn picture, the PDF or the database itself.
 */
#include "diveved/ui/recap_windows.h"

#include <unistd.h>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <filesystem>

#include "common/storage/database_file_test_support.h"
#include "common/storage/file_io.h"
#include "common/ui/box_score_painter.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/printed_pdf_test_support.h"
#include "common/ui/text.h"
#include "common/ui/window_look_test_support.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

void Screenshot(QWidget& window, const std::string& name) { testing_support::LookAt(window, name); }

// The expected lists and texts in the tests follow from the rows SetUp writes, so a row changed
// there changes what several tests expect.
class RecapWindows : public ::testing::Test {
 protected:
  // The Qt application has to exist before any widget is made. The process id and the test's name
  // in the file name keep runs side by side apart, and a file left by a broken run is removed
  // before the database is created.
  void SetUp() override {
    testing_support::EnsureQtApplication();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    file_ = fs::temp_directory_path() / ("tvr_recap_" + std::to_string(::getpid()) + "_" + info->name() + ".db");
    testing_support::RemoveDatabaseFile(file_);
    Database db(file_, Database::OpenMode::CreateIfMissing);
    // The two all-star teams are here so that the chooser test can show they are left out: league
    // 7 has three rows but offers two clubs.
    for (const auto& [league, team] :
         {std::pair{7, "TIGERS"}, {7, "AL All Stars"}, {7, "YANKEES"}, {8, "CUBS"}, {8, "METS"}, {8, "NL All Stars"}})
      db.Execute("INSERT INTO Teams (LeagueID, Team) VALUES (?, ?)", {int64_t{league}, std::string(team)});
    // Games of both leagues of 2002, posted under either code; the
    // pitchers with their records, as the posting writes them.
    const auto log = [&db](int game, int code, const char* visitor, const char* home, int v, int h, const char* hr) {
      db.Execute(
          "INSERT INTO QPLog (Game, seasonLeague, VisitorTeam, HomeTeam, VisitorScore, HomeScore, winningPitcher, "
          "losingPitcher, PlayerHr1) VALUES (?, ?, ?, ?, ?, ?, 'H.KNAPP(W 12-7)', 'J.MORRISON(L 10-11)', ?)",
          {int64_t{game}, int64_t{code}, std::string(visitor), std::string(home), int64_t{v}, int64_t{h},
           hr ? DbValue{std::string(hr)} : DbValue{}});
    };
    // Game 3 is logged under code 8 although the YANKEES belong to league 7, so a filter by club
    // finds all their games only when it reads the rows of both codes. A null home run text must
    // end as an empty column.
    log(1, 7, "TIGERS", "YANKEES", 3, 5, "JETER 1(1)");
    log(2, 8, "CUBS", "METS", 2, 1, nullptr);
    log(3, 8, "YANKEES", "CUBS", 7, 4, "SORIANO 1(9)");
    log(4, 7, "YANKEES", "TIGERS", 0, 2, nullptr);
    // Only game 3 gets a stored box score, under code 8, and its vc_notes is not set and so stays
    // NULL. Game 2 is in the log alone and serves as the game that was not archived.
    db.Execute(
        "INSERT INTO BoxScore (l_gamenumber, l_seasonleague, vc_year, vc_heading, vc_weather1, vc_weather2, "
        "vc_weather3, vc_visitorteam, vc_hometeam, l_vruns, l_vhits, l_verrors, l_hruns, l_hhits, l_herrors, "
        "l_vinn1, l_hinn1, l_vinn2, l_hinn2, l_vinn3, l_hinn3, l_vinn4, l_hinn4, l_vinn5, l_hinn5, l_vinn6, l_hinn6, "
        "l_vinn7, l_hinn7, l_vinn8, l_hinn8, l_vinn9, l_hinn9, vc_recap2, vc_recap3, vc_recap8) VALUES (3, 8, '2002', "
        "'YANKEES (2 -  1) @ CUBS (1 -  2)', 'April Day game at WRIGLEY FIELD', 'Wind was blowing out to left at 15 "
        "mph', 'Temperature was 61 degrees', 'New York', 'Chicago', 7, 11, 0, 4, 9, 1, 0, 0, 2, 0, 0, 1, 3, 0, 0, 0, "
        "1, 3, 0, 0, 1, 0, 0, 0, 'DP - Yankees 1 Cubs 0', 'LOB - Yankees 7 Cubs 8', 'HR - Oriano  1( 9)')");
    // Read at once, because the inserts below add rows of their own and would change the last row
    // id; the hitters and pitchers hang on this one.
    const int64_t id = db.LastInsertRowId();
    db.Execute(
        "INSERT INTO BoxScore_Visitor_Hitters (l_boxscoreid, vc_hitter, vc_position, l_ab, l_r, l_h, l_bi, l_bb, "
        "l_so, s_bavg) VALUES (?, 'Eter', 'ss', 5, 2, 3, 1, 0, 1, 0.315), (?, 'Oriano', '2b', 4, 1, 2, 3, 1, 0, 0.29)",
        {id, id});
    db.Execute(
        "INSERT INTO BoxScore_Home_Pitchers (l_boxscoreid, vc_pitcher, vc_record, s_ip, l_r, l_er, l_h, l_hr, l_bb, "
        "l_so, s_era) VALUES (?, 'Ood', '(L 1-2)', 6.33, 6, 5, 8, 1, 2, 7, 3.86)",
        {id});
    db.Execute(
        "INSERT INTO BoxScore_Visitor_Pitchers (l_boxscoreid, vc_pitcher, vc_record, s_ip, l_r, l_er, l_h, l_hr, "
        "l_bb, l_so, s_era) VALUES (?, 'Lemens', '(W 2-0)', 7, 3, 3, 7, 0, 1, 9, 2.25)",
        {id});
  }
  void TearDown() override { testing_support::RemoveDatabaseFile(file_); }

  // The recap's printer dialog answered with a PDF file.
  static void PrintInto(FrmPre12& recap, const fs::path& pdf) {
    // The path is captured by value, as the callback outlives this function. Returning true stands
    // for a dialog that was accepted.
    recap.AskPrinter = [pdf](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(pdf.string()));
      return true;
    };
  }

  // The game numbers in the order shown, read from the first column, so a comparison checks both
  // the filter and the sorting.
  static std::vector<int> Games(const FrmPre12& recap) {
    std::vector<int> games;
    for (int i = 0; i < recap.ListView1->topLevelItemCount(); ++i)
      games.push_back(recap.ListView1->topLevelItem(i)->text(0).toInt());
    return games;
  }

  fs::path file_;
};

TEST_F(RecapWindows, TheRecapListsBothLeaguesOf2002AndFiltersByClub) {
  for (int code : {7, 8}) {
    FrmPre12 recap(file_, code);
    recap.show();
    EXPECT_EQ(recap.windowTitle(), "Auto Series Re-cap");
    // The chooser holds this league's clubs only; the list both leagues' games.
    QStringList clubs;
    for (int i = 0; i < recap.cb_Teams->count(); ++i) clubs << recap.cb_Teams->itemText(i);
    // Each code offers its own two clubs after "All Teams", without the all-star team of that
    // league.
    EXPECT_EQ(clubs,
              code == 7 ? QStringList({"All Teams", "TIGERS", "YANKEES"}) : QStringList({"All Teams", "CUBS", "METS"}));
    EXPECT_EQ(Games(recap), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(recap.ListView1->topLevelItem(0)->text(1), "TIGERS  3  at  YANKEES  5");
    EXPECT_EQ(recap.ListView1->topLevelItem(0)->text(2), " JETER 1(1)");
    EXPECT_EQ(recap.ListView1->topLevelItem(1)->text(2), "");
    // A club: its games as visitor or home club, from both leagues' rows.
    recap.cb_Teams->setCurrentIndex(code == 7 ? 2 : 1);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it itself. Under code 7 index 2 is YANKEES with games 1, 3 and 4; under code 8 index 1
    // is CUBS with games 2 and 3.
    emit recap.cb_Teams->activated(recap.cb_Teams->currentIndex());
    EXPECT_EQ(Games(recap), code == 7 ? (std::vector<int>{1, 3, 4}) : (std::vector<int>{2, 3}));
    if (code == 7) Screenshot(recap, "recap_2002_yankees");
    recap.cb_Teams->setCurrentIndex(0);
    emit recap.cb_Teams->activated(0);
    EXPECT_EQ(Games(recap).size(), 4u);
  }
}

TEST_F(RecapWindows, AClickOpensTheGameAndTheListComesBackWhole) {
  FrmPre12 recap(file_, 7);
  recap.show();
  recap.cb_Teams->setCurrentIndex(1);  // TIGERS
  emit recap.cb_Teams->activated(1);
  std::vector<int64_t> opened;
  recap.OpenStoredBoxScore = [&opened](int64_t game) { opened.push_back(game); };
  recap.OpenSelectedGame();  // nothing selected: nothing opens
  EXPECT_TRUE(opened.empty());
  // With TIGERS chosen the list holds games 1 and 4, so row 1 is game 4. In the whole list the
  // same row would be game 2.
  recap.ListView1->setCurrentItem(recap.ListView1->topLevelItem(1));
  recap.OpenSelectedGame();
  EXPECT_EQ(opened, (std::vector<int64_t>{4}));
  EXPECT_EQ(recap.StoredBoxScoreGameNumber, 4);
  EXPECT_EQ(Games(recap).size(), 4u);  // every game again
  // The chooser keeps the club although the list shows all four games again.
  EXPECT_EQ(recap.cb_Teams->currentText(), "TIGERS");
}

TEST_F(RecapWindows, PrintingTheRecapWritesEveryGame) {
  FrmPre12 recap(file_, 8);
  recap.show();
  const fs::path pdf = fs::temp_directory_path() / ("tvr_recap_" + std::to_string(::getpid()) + ".pdf");
  PrintInto(recap, pdf);
  std::vector<QString> errors;
  // Errors are collected instead of shown, since a message box would hold the test up.
  recap.ShowError = [&errors](const QString& text, const QString&) { errors.push_back(text); };
  recap.PrintRecap();
  EXPECT_TRUE(errors.empty());
  EXPECT_GT(fs::file_size(pdf), 0u);
  fs::remove(pdf);
}

// The recap is printed in the printer's own font: it sets no face of its
// own, so the file names the face a printer starts in and no serif.
TEST_F(RecapWindows, TheRecapPrintsInThePrintersOwnFace) {
  FrmPre12 recap(file_, 8);
  recap.show();
  const fs::path pdf = fs::temp_directory_path() / ("tvr_recap_face_" + std::to_string(::getpid()) + ".pdf");
  PrintInto(recap, pdf);
  recap.PrintRecap();
  const std::string printed = ReadWholeFile(pdf);
  fs::remove(pdf);
  testing_support::ExpectOnlyThePrintersOwnFace(printed);
}

TEST_F(RecapWindows, TheStoredBoxScoreWindowRedrawsItsNotesAfterTheNotesWindow) {
  // The row is found by its game number even though the code differs.
  FrmPre19 window(file_, 3, 7);  // archived under 8, asked for under 7
  EXPECT_EQ(window.windowTitle(), "Box Score");
  EXPECT_NE(window.StoredBoxScoreId, 0);
  const std::string before = BoxScorePageText(window.Page());
  EXPECT_NE(before.find("New York"), std::string::npos);
  EXPECT_EQ(before.find("GAME NOTES:"), std::string::npos);
  Screenshot(window, "stored_box_score");

  const QString typed = "Jeter's \"dive\" in the 6th\nRain delay; 40 minutes";
  // Clicking the button inside the callback does the work of a person in the notes window;
  // ShowBoxScoreNotes draws the page again once the callback returns.
  window.RunNotes = [&typed](FrmPre20& notes) {
    EXPECT_EQ(notes.txt_notes->toPlainText(), "");  // Null notes: an empty box
    notes.txt_notes->setPlainText(typed);
    notes.cmd_save->click();
  };
  window.ShowBoxScoreNotes();
  const auto lines = BoxScoreTextLines(window.Page());
  // The size is asserted first because the indexes below count back from the end, and an unsigned
  // size below 3 would wrap round. Two typed lines give the heading and two rows, each indented by
  // 19 blanks.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], " GAME NOTES:");
  EXPECT_EQ(lines[lines.size() - 2], std::string(19, ' ') + "Jeter's \"dive\" in the 6th");
  EXPECT_EQ(lines[lines.size() - 1], std::string(19, ' ') + "Rain delay; 40 minutes");
  Screenshot(window, "stored_box_score_notes");

  // Opened again, the notes come back as typed; Cancel keeps them.
  window.RunNotes = [&typed](FrmPre20& notes) {
    EXPECT_EQ(notes.txt_notes->toPlainText(), typed);
    notes.txt_notes->setPlainText("thrown away");
    notes.cmd_cancel->click();
  };
  window.ShowBoxScoreNotes();
  // The whole page is compared, so the cancelled text must not show and the saved notes must still
  // be there.
  EXPECT_EQ(BoxScoreTextLines(window.Page()), lines);
}

// The "GAME#: " line is drawn before the page sets a size: the first time in
// the picture's own 8.25 points bold, after the notes window in the 8 points
// the first drawing left on the picture.
TEST_F(RecapWindows, TheGameNumberLineTakesThePicturesFontAsTheDrawingBeforeLeftIt) {
  QFont eight = BoxScorePictureFont();
  eight.setPointSizeF(8);
  FrmPre19 window(file_, 3, 8);
  // The first row carries no size of its own, so its look depends on the font the picture holds
  // when drawing starts.
  EXPECT_EQ(window.Page().Rows.front().FontSize, kSurfaceFont);
  EXPECT_EQ(window.Picture(), BoxScoreImage(window.Page(), BoxScorePictureFont()));
  EXPECT_EQ(window.PictureFont(), eight);  // what the redraw starts in

  window.RunNotes = [](FrmPre20& notes) { notes.cmd_cancel->click(); };
  window.ShowBoxScoreNotes();
  EXPECT_EQ(window.Picture(), BoxScoreImage(window.Page(), eight));
  EXPECT_EQ(window.PictureFont(), eight);

  // A box score window of any program starts in the picture's own font.
  FrmTVR62 empty(BoxScorePage{});
  EXPECT_EQ(empty.PictureFont(), BoxScorePictureFont());
}

TEST_F(RecapWindows, AGameNotArchivedShowsTheFixedPartsAndTouchesNoNotes) {
  FrmPre19 window(file_, 2, 8);
  EXPECT_EQ(window.StoredBoxScoreId, 0);
  window.RunNotes = [](FrmPre20& notes) {
    EXPECT_EQ(notes.txt_notes->toPlainText(), "");
    notes.txt_notes->setPlainText("nobody's game");
    // Saving with an id of 0 has to match no row, which the count below reads back from the
    // database.
    notes.cmd_save->click();
  };
  window.ShowBoxScoreNotes();
  Database db(file_);
  EXPECT_EQ(db.QueryFirst("SELECT count(*) AS n FROM BoxScore WHERE vc_notes IS NOT NULL")->Int("n"), 0);
}

}  // namespace
}  // namespace tvr
