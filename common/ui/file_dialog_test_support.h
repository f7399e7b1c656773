#pragma once
// The standard file dialogs of the windows as the person meets them: what a
// dialog shows as it opens (title, filters, the folder it opens in) and an answer typed into it, with the question it
// asks before it names a file that is already there.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <string>

#include "common/ui/dialog_test_support.h"
#include "common/ui/picture_files.h"

namespace tvr::testing_support {

struct FileDialogSeen {
  bool opened = false;
  QString title;
  QStringList filters;
  // The folder it opens in, absolute.
  QString folder;
  bool saves = false;
  // The question asked before a file that is there is named; empty when none.
  QString replaceQuestion;
};

// Runs `ask`, which shows a file dialog and waits for it. Once the dialog
// shows, what it shows is noted and `name` is typed into it and accepted; a
// question whether to replace a file is noted and answered Yes when
// `replace`, else No, and the dialog then cancelled. An empty name cancels.
inline FileDialogSeen AnswerFileDialog(const std::function<void()>& ask, const QString& name, bool replace = true) {
  FileDialogSeen seen;
  auto watch = WhenModalShown<QFileDialog>([&](QFileDialog* dialog) {
    seen.title = dialog->windowTitle();
    seen.filters = dialog->nameFilters();
    seen.folder = dialog->directory().absolutePath();
    seen.saves = dialog->acceptMode() == QFileDialog::AcceptSave;
    if (name.isEmpty()) {
      dialog->reject();
      return;
    }
    auto question = WhenModalShown<QMessageBox>([&](QMessageBox* box) {
      seen.replaceQuestion = box->text();
      box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    dialog->selectFile(name);
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);  // Save or Open pressed
    if (dialog->isVisible()) dialog->reject();
  });
  ask();
  seen.opened = watch->opened;
  return seen;
}

// A report's save command (`save`) as the person meets its save dialog with
// `folder`, the data root, as the current folder: titled `title`, for
// bitmaps, opening in the data root. A bare name is the bitmap of that name:
// when one is there the dialog asks first, and No keeps it, Yes replaces
// it; a new name is saved without a question. Cancel saves nothing. Leaves
// the folder without the two bitmaps.
inline void ExpectBitmapSaveDialog(const std::function<void()>& save, const QString& title,
                                   const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  const auto contents = [](const fs::path& file) {
    QFile f(QString::fromStdString(file.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
  };
  const auto bitmap = [](const fs::path& file) {
    QImage saved;
    return LoadPicture(file, saved).empty() && !saved.isNull();
  };
  const fs::path picture = folder / "Game12.bmp", fresh = folder / "Fresh.bmp";

  const FileDialogSeen cancelled = AnswerFileDialog(save, "");
  ASSERT_TRUE(cancelled.opened);
  EXPECT_EQ(cancelled.title, title);
  EXPECT_EQ(cancelled.filters, QStringList{"Report Files (*.bmp)"});
  EXPECT_TRUE(cancelled.saves);
  EXPECT_EQ(cancelled.folder.toStdString(), fs::canonical(folder).string());
  EXPECT_FALSE(fs::exists(picture) || fs::exists(fresh));

  {
    QFile earlier(QString::fromStdString(picture.string()));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier picture");
  }
  const FileDialogSeen kept = AnswerFileDialog(save, "Game12", false);
  EXPECT_TRUE(kept.replaceQuestion.contains("Game12.bmp")) << kept.replaceQuestion.toStdString();
  EXPECT_TRUE(contents(picture) == "an earlier picture") << "the bitmap there was replaced without a Yes";
  const FileDialogSeen replaced = AnswerFileDialog(save, "Game12", true);
  EXPECT_TRUE(replaced.replaceQuestion.contains("Game12.bmp")) << replaced.replaceQuestion.toStdString();
  EXPECT_TRUE(bitmap(picture));

  const FileDialogSeen saved = AnswerFileDialog(save, "Fresh", false);
  EXPECT_TRUE(saved.replaceQuestion.isEmpty()) << saved.replaceQuestion.toStdString();
  EXPECT_TRUE(bitmap(fresh));
  std::error_code ec;
  fs::remove(picture, ec);
  fs::remove(fresh, ec);
}

}  // namespace tvr::testing_support
