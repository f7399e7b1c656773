#pragma once
// DERIZOZ's start-up: by the hand-over's game mode it opens the main window
// (menu use, an unfinished game), walks the after-game dialogue (a finished
// manual or quick game) or posts without a question or a window (a finished
// game of an automatic run), and after a quick or automatic game hands over to
// DIVEVED and ends.

#include <string_view>

#include "common/process/program_launcher.h"
#include "statistics/leaders/progress.h"
#include "statistics/posting/post_game.h"
#include "statistics/posting/stats_program.h"

namespace tvr::stats {

// What the after-game dialogue asks and shows. The Qt implementation lives
// with the windows; the automatic modes use ConsolePostingQuestions.
class PostingQuestions {
 public:
  virtual ~PostingQuestions() = default;
  // Question icon, Yes and No; true for Yes.
  virtual bool AskYesNo(std::string_view title, std::string_view question) = 0;
  // Information icon, OK.
  virtual void Inform(std::string_view title, std::string_view text) = 0;
  // The finished game's box score and score sheet, modal.
  virtual void ShowBoxScore(const StatsProgram& p, Database* db) = 0;
  virtual void ShowScoreSheet(const StatsProgram& p) = 0;
  // The "Please Wait..." window with its first message; the long runs write
  // into what it returns until CloseProgress.
  virtual StatsProgress* ShowProgress(std::string_view message) = 0;
  virtual void CloseProgress() = 0;
  // The hourglass while the leaders are computed.
  virtual void SetBusy(bool busy) = 0;
};

// No window and no question: messages go to the error output, questions are
// answered No. For the automatic modes, which may run with no display.
class ConsolePostingQuestions : public PostingQuestions {
 public:
  bool AskYesNo(std::string_view title, std::string_view question) override;
  void Inform(std::string_view title, std::string_view text) override;
  void ShowBoxScore(const StatsProgram&, Database*) override {}
  void ShowScoreSheet(const StatsProgram&) override {}
  StatsProgress* ShowProgress(std::string_view message) override { return &silent_; }
  void CloseProgress() override {}
  void SetBusy(bool busy) override {}

 private:
  StatsProgress silent_;
};

// Where the start-up leaves the program.
enum class StartupNext {
  MainWindow,                    // with every menu item
  MainWindowWithoutGamePosting,  // "Save Game Stats" and "Clear Game Stats" hidden
  EndProgram,
  // The program ends without having done what it was started for (the game
  // not posted or its lines not thrown away, the files made from it not
  // written, DIVEVED not started; each said): its exit status is 1, so that
  // whatever started it can tell.
  EndProgramOnFailure,
};

// A finished game of an automatic run (game modes 3 to 5): posted with no
// question and no window.
bool IsAutomaticPosting(const StatsProgram& p);

// Acts on the hand-over already read into `p` (ReadGameHandOff).
StartupNext StartStatsProgram(StatsProgram& p, const PostingSetup& setup, PostingQuestions& questions,
                              ProgramLauncher& launcher);

// The automatic posting: the game posted (a game posted already is said so
// and only its ranks and export are made again), the leaders computed, then
// DIVEVED started. A posting refused for a damaged or missing file ends the
// run without DIVEVED, so that the next game's lines never mix with this
// game's. False when the run stops here (said).
bool RunAutomaticPosting(StatsProgram& p, const PostingSetup& setup, PostingQuestions& questions,
                         ProgramLauncher& launcher);

}  // namespace tvr::stats
