// The save and open dialogs of the shared windows as the person meets them:
// their titles and filters, the folder they open in (the data root, the
// programs' current folder), and a bare name saved under its ".bmp" only
// after the question whether to replace the bitmap of that name.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/formats/game_state.h"
#include "common/process/alone_test_support.h"
#include "common/ui/box_score_window.h"
#include "common/ui/file_dialog_test_support.h"
#include "common/ui/grid_reports.h"
#include "common/ui/picture_converter_window.h"
#include "common/ui/score_sheet_window.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::AnswerFileDialog;
using testing_support::FileDialogSeen;

// A folder of the test's own as the current folder, as the data root is the
// programs' current folder.
class FileDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::EnsureQtApplication();
    root_ = fs::temp_directory_path() / ("tvr_file_dialogs_" + std::to_string(::getpid()));
    fs::create_directories(root_);
    previous_ = fs::current_path();
    fs::current_path(root_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(root_);
  }

  QString Root() const { return QString::fromStdString(fs::canonical(root_).string()); }

  fs::path root_;

 private:
  fs::path previous_;
};

// A window's command that saves its picture through its own save dialog.
struct SaveCase {
  const char* window;
  std::function<std::unique_ptr<QWidget>(std::function<void()>& save)> make;
  const char* title;
};

std::vector<SaveCase> SaveCases() {
  static const GameState game;
  return {
      {"frmTVR62",
       [](std::function<void()>& save) {
         BoxScorePage page;
         page.Add(30, "BLUE JAYS @ YANKEES", 12);
         auto window = std::make_unique<FrmTVR62>(page);
         save = [w = window.get()] { w->SaveBoxScorePicture(); };
         return window;
       },
       "Save Box Score"},
      {"frmTVR12",
       [](std::function<void()>& save) {
         auto window = std::make_unique<FrmTVR12>(game);
         save = [w = window.get()] { w->SaveGrid(); };
         return window;
       },
       "Save Stat Report"},
  };
}

TEST_F(FileDialogsTest, ASaveDialogOpensInTheDataRootAndAsksBeforeABareNameReplacesABitmap) {
  for (const SaveCase& c : SaveCases()) {
    SCOPED_TRACE(c.window);
    std::function<void()> save;
    const std::unique_ptr<QWidget> window = c.make(save);
    testing_support::ExpectBitmapSaveDialog(save, c.title, root_);
  }
}

// Each tab's browse button opens its own open dialog, in the data root, for
// the pictures the tab converts; the file chosen fills the tab's boxes.
TEST_F(FileDialogsTest, TheConverterBrowsesForEachTabsPicturesInTheDataRoot) {
  const struct {
    int tab;
    const char* title;
    const char* filter;
    const char* file;
    const char* target;
  } kTabs[] = {
      {0, "Open Gif to save as Bmp", "gif (*.gif)", "Game12.gif", "Game12.bmp"},
      {1, "Open Bmp to save as Gif", "bmp (*.bmp)", "Game12.bmp", "Game12.gif"},
      {2, "Open Jpg to save as Bmp", "jpg (*.jpg *.jpeg)", "Game12.jpg", "Game12.bmp"},
      {3, "Open Bmp to save as Jpg", "bmp (*.bmp)", "Game12.bmp", "Game12.jpg"},
  };
  for (const char* file : {"Game12.gif", "Game12.bmp", "Game12.jpg"}) {
    QFile f(QString::fromStdString((root_ / file).string()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  FrmConverter window;
  for (const auto& t : kTabs) {
    SCOPED_TRACE(t.title);
    const FileDialogSeen seen = AnswerFileDialog([&] { window.Browse[t.tab]->click(); }, t.file);
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.title, t.title);
    EXPECT_EQ(seen.filters, QStringList{t.filter});
    EXPECT_FALSE(seen.saves);
    EXPECT_EQ(seen.folder, Root());
    EXPECT_EQ(window.Source[t.tab]->text(), Root() + "/" + t.file);
    EXPECT_EQ(window.Target[t.tab]->text(), Root() + "/" + t.target);
  }
}

// A person who went to another folder in one dialog meets the next in the
// data root again: Qt opens a program's next file dialog where the last was
// left, unless told where, and a "New Folder" there wrote outside the root.
TEST_F(FileDialogsTest, EveryDialogOpensInTheDataRootWhereverTheLastWasLeft) {
  const fs::path elsewhere = fs::temp_directory_path() / ("tvr_file_dialogs_elsewhere_" + std::to_string(::getpid()));
  fs::create_directories(elsewhere);
  std::function<void()> save;
  const std::unique_ptr<QWidget> boxScore = SaveCases().front().make(save);
  FrmConverter converter;
  const std::pair<const char*, std::function<void()>> kDialogs[] = {
      {"the box score's save dialog", save},
      {"the converter's open dialog", [&] { converter.Browse[0]->click(); }},
  };
  for (const auto& [what, ask] : kDialogs) {
    SCOPED_TRACE(what);
    const auto leftElsewhere = testing_support::WhenModalShown<QFileDialog>([&](QFileDialog* dialog) {
      dialog->setDirectory(QString::fromStdString(elsewhere.string()));
      dialog->reject();
    });
    ask();
    ASSERT_TRUE(leftElsewhere->opened);
    const FileDialogSeen next = AnswerFileDialog(ask, "");
    ASSERT_TRUE(next.opened);
    EXPECT_EQ(next.folder.toStdString(), Root().toStdString());
  }
  fs::remove_all(elsewhere);
}

// A print to a file is offered in the data root: Qt offers the person's home
// where the current folder is not inside it, and Print wrote print.pdf there.
TEST_F(FileDialogsTest, APrintToAFileIsOfferedInTheDataRoot) {
  QString offered = "no file box";
  const auto watch = testing_support::WhenModalShown<QPrintDialog>([&](QPrintDialog* dialog) {
    if (const auto* file = dialog->findChild<QLineEdit*>("filename")) offered = file->text();
    dialog->reject();
  });
  QPrinter printer;
  EXPECT_FALSE(StandardPrintDialog(nullptr)(printer));
  ASSERT_TRUE(watch->opened);
  EXPECT_EQ(offered.toStdString(), (Root() + "/print.pdf").toStdString());
}

// The dialogs keep nothing in the person's settings: Qt writes what a file
// dialog showed last (QtProject.conf, in the home's .config) as it closes.
// In a process of its own, whose settings are read from the test's folder.
TEST_F(FileDialogsTest, TheDialogsKeepNothingInThePersonsSettings) {
  if (!testing_support::RunsInAProcessOfItsOwn()) return;
  const fs::path config = fs::temp_directory_path() / ("tvr_file_dialogs_config_" + std::to_string(::getpid()));
  fs::create_directories(config);
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  std::function<void()> save;
  const std::unique_ptr<QWidget> boxScore = SaveCases().front().make(save);
  EXPECT_TRUE(AnswerFileDialog(save, "").opened);
  FrmConverter converter;
  EXPECT_TRUE(AnswerFileDialog([&] { converter.Browse[0]->click(); }, "").opened);
  std::vector<std::string> written;
  for (const auto& entry : fs::recursive_directory_iterator(config)) written.push_back(entry.path().string());
  EXPECT_EQ(written, std::vector<std::string>{});
  fs::remove_all(config);
}

}  // namespace
}  // namespace tvr
