#pragma once
// DIVEVED's windows over the box score archive: frmPre12, the series recap
// (the season's games from the game log, by club); frmPre19, the stored box
// score of the game clicked there; frmPre20, that game's notes.
//
//   FrmPre12 recap(databaseFile, leagueSeasonCode, parent);
//   recap.exec();

#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "common/ui/box_score_window.h"
#include "common/ui/grid_reports.h"
#include "diveved/recap/stored_box_score.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolBar;
class QTreeWidget;

namespace tvr {

// "Box Score Notes": the game's notes, stored again by Save.
class FrmPre20 : public QDialog {
 public:
  static constexpr const char* kId = "frmPre20";

  FrmPre20(std::filesystem::path databaseFile, int64_t boxScoreId, QWidget* parent = nullptr);

  // `cmd_save`: stores the notes as typed and closes. A database that
  // refuses is named; the row stays as it was.
  void Save();

  QPlainTextEdit* txt_notes;
  QPushButton* cmd_save;
  QPushButton* cmd_cancel;
  ShowErrorBox ShowError;

 private:
  std::filesystem::path databaseFile_;
  int64_t id_;
};

// "Box Score": the stored page of one game, saved, printed, converted, and
// drawn again after its notes were opened.
class FrmPre19 : public FrmTVR62 {
 public:
  static constexpr const char* kId = "frmPre19";

  FrmPre19(std::filesystem::path databaseFile, int64_t gameNumber, int leagueSeasonCode, QWidget* parent = nullptr);

  // `DrawStoredBoxScore` on the window's picture.
  void DrawStoredBoxScore();
  // Button 10: the notes window, then the page drawn again.
  void ShowBoxScoreNotes();

  int64_t StoredBoxScoreId = 0;
  // Runs the notes window; tests answer it here.
  std::function<void(FrmPre20& notes)> RunNotes;

 private:
  std::filesystem::path databaseFile_;
  int64_t gameNumber_;
  int code_;
};

// "Auto Series Re-cap".
class FrmPre12 : public QDialog {
 public:
  static constexpr const char* kId = "frmPre12";

  FrmPre12(std::filesystem::path databaseFile, int leagueSeasonCode, QWidget* parent = nullptr);

  // The season's games, of one club or (empty) of all.
  void FillRecapList(const std::string& club);
  // A row clicked: its game's stored box score.
  void OpenSelectedGame();
  void PrintRecap();

  QToolBar* Toolbar1;
  QComboBox* cb_Teams;
  QLineEdit* Text1;
  QTreeWidget* ListView1;

  int64_t StoredBoxScoreGameNumber = 0;
  // Shows the stored box score window; tests put their own here.
  std::function<void(int64_t gameNumber)> OpenStoredBoxScore;
  AskPrinterDialog AskPrinter;
  ShowErrorBox ShowError;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FillRecapTeams();
  void TeamChosen();

  std::filesystem::path databaseFile_;
  int code_;
  bool shown_ = false;
};

// Prints lines of text one under the other, page after page, in the
// printer's own font.
bool PrintTextLines(QPrinter& printer, const std::vector<std::string>& lines, QString* error);

}  // namespace tvr
