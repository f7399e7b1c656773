#pragma once
// frmTVR53, "Quick Play Linescore": in quick play the only sign of the game
// under way, a copy of the main window's line score that follows the game
// after every plate appearance. In the out-of-town mode it is kept up to date
// but never shown.
//
// QuickPlayScreen is the screen of a quick-played game with a display: it
// shows nothing else and asks nobody, as HeadlessScreen, but keeps this
// window.

#include <QDialog>
#include <array>
#include <memory>
#include <string>

#include "game/engine/headless_screen.h"
#include "game/screen/scoreboard.h"

class QFrame;
class QLabel;
class QLineEdit;

namespace tvr {

class FrmTVR53 : public QDialog {
 public:
  explicit FrmTVR53(QWidget* parent = nullptr);

  // The boxes, named as in the main window's scoreboard.
  QFrame* Picture1 = nullptr;
  QLabel* VISITORT = nullptr;
  QLabel* HOMET = nullptr;
  std::array<QLabel*, 10> VI{};
  std::array<QLabel*, 10> HI{};
  QLabel* RV = nullptr;
  QLabel* RH = nullptr;
  QLabel* HV = nullptr;
  QLabel* HH = nullptr;
  QLabel* EV = nullptr;
  QLabel* EH = nullptr;
  // Takes the keyboard focus after every plate appearance; never seen.
  QLineEdit* txtFocus = nullptr;

 protected:
  // No close box: the end of the game or of quick play closes the window.
  void reject() override {}
};

// The window and what it shows, kept from one plate appearance to the next.
class QuickPlayLineScore {
 public:
  QuickPlayLineScore();
  ~QuickPlayLineScore();

  // Loads the window, shown unless OutOfTownFlag is set, with the clubs'
  // names; a loaded window stays as it is.
  void Load(Game& g);
  // `UpdateQuickPlayScoreboard`: loads the window if it is not loaded, puts
  // the focus on txtFocus, writes the team names, runs, hits and errors and
  // runs the page steps of the line score.
  void Refresh(Game& g);
  // Unloads the window; the next Load or Refresh loads it anew.
  void Close();

  // The window while it is loaded.
  FrmTVR53* Window() const { return window_.get(); }

 private:
  std::unique_ptr<FrmTVR53> window_;
  LineScoreBoxes boxes_;
  // The team boxes look their cities up once per window.
  std::string visitorName_, homeName_;
};

// The screen of a quick-played game on a desktop: HeadlessScreen with the
// Quick Play Linescore window. Messages go to the terminal, as nobody is
// there to answer a message box in an unattended run.
class QuickPlayScreen : public HeadlessScreen {
 public:
  void LoadQuickPlayLinescore() override;
  void RefreshQuickPlayLinescore() override;
  void CloseQuickPlayWindows() override;
  void ProcessEvents() override;
  void ShowMessage(std::string_view text, std::string_view title) override;

  // The game shown; set right after the Game is made with this screen.
  void Attach(Game& g) { g_ = &g; }
  const QuickPlayLineScore& LineScore() const { return lineScore_; }

 private:
  Game* g_ = nullptr;
  QuickPlayLineScore lineScore_;
};

}  // namespace tvr
