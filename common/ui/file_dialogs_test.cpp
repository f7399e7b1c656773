// The save and open dialogs of the shared windows as the person meets them:
// their titles and filters, the folder they open in (the data root, the
// programs' current folder), and a bare name saved under its ".bmp" only
// after the question whether to replace the bitmap of that name.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/formats/game_state.h"
#include "common/ui/box_score_window.h"
#include "common/ui/file_dialog_test_support.h"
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

}  // namespace
}  // namespace tvr
