#include "statistics/posting/stats_startup.h"

#include <cstdio>
#include <exception>

#include "common/storage/file_unit.h"
#include "statistics/leaders/leaders_file.h"

namespace tvr::stats {

namespace {

constexpr const char* kMessageTitle = "TVR";

// The leaders of the program's season; a failure is told, and false. With
// `owed`, a refresh owes the file until it is noted made (ClearOwedRefresh),
// and it is written without a flush.
bool UpdateSeasonLeaders(StatsProgram& p, const PostingSetup& setup, PostingQuestions& questions,
                         StatsProgress* progress, bool owed) {
  const auto folder = p.SeasonPath();
  if (!folder) return true;
  try {
    // Every player's file is read once (in the caller's unit when one is
    // open), and the leaders file written as before when the unit commits.
    const FileUnitScope own = FileUnitScope::UnlessOneIsOpen(nullptr);
    UpdateLeaders(*setup.database, *folder, p.LeagueSeasonCode, progress);
    FileUnit::Active()->Commit({}, !owed);
  } catch (const std::exception& e) {
    questions.Inform(kMessageTitle, std::string("The leaders were not updated: ") + e.what());
    return false;
  }
  return true;
}

// The clubs' ranks, the export and the leaders of the season, made again
// from its files; true when all were written.
bool MakeSeasonFilesAgain(StatsProgram& p, const PostingSetup& setup, PostingQuestions& questions) {
  bool made = true;
  if (std::string trouble = RefreshAfterPosting(p, setup, true, &made); !trouble.empty())
    questions.Inform(kMessageTitle, trouble);
  return UpdateSeasonLeaders(p, setup, questions, setup.progress, true) && made;
}

// What an automatic posting owed and a stop left unmade is made first,
// whatever this start is for.
void MakeOwedFiles(StatsProgram& p, const PostingSetup& setup, PostingQuestions& questions) {
  if (p.LeagueSeasonCode < 1 || !IsRefreshOwed(*setup.database, p.LeagueSeasonCode)) return;
  const FileUnitScope reads(nullptr);
  if (MakeSeasonFilesAgain(p, setup, questions)) ClearOwedRefresh(*setup.database, p.LeagueSeasonCode);
}

// False when DIVEVED could not be started (said).
bool StartDiveved(PostingQuestions& questions, ProgramLauncher& launcher) {
  const LaunchResult result = launcher.Launch("DIVEVED");
  if (result.status != LaunchResult::Status::Missing && result.status != LaunchResult::Status::Failed) return true;
  questions.Inform(kMessageTitle, result.message);
  return false;
}

void TellTrouble(PostingQuestions& questions, const PostingOutcome& outcome) {
  if (!outcome.message.empty()) questions.Inform(kMessageTitle, outcome.message);
}

// "Update Stats?" answered Yes. False when the game was not posted or the
// leaders asked for could not be written (said).
bool PostAfterDialogue(StatsProgram& p, const PostingSetup& base, PostingQuestions& questions) {
  PostingSetup setup = base;
  // After an out-of-town run the Please Wait window is never shown; the
  // posting writes its lines and its progress all the same.
  StatsProgress unseen;
  setup.progress = p.handOff.OutOfTownFlag ? &unseen : questions.ShowProgress(kSavingGameStatsLine);
  const PostingOutcome outcome = PostFinishedGame(p, setup);
  if (!outcome.Posted()) {
    questions.CloseProgress();
    TellTrouble(questions, outcome);
    return false;
  }
  TellTrouble(questions, outcome);
  bool done = true;
  if (questions.AskYesNo("TVR Leaders", "Update Leaders?")) {
    questions.SetBusy(true);
    setup.progress->SetMessage(kUpdatingLeadersLine);
    done = UpdateSeasonLeaders(p, setup, questions, setup.progress, false);
    questions.SetBusy(false);
  }
  questions.CloseProgress();
  return done;
}

// False when the lines could not be thrown away (said).
bool DiscardLines(StatsProgram& p, const PostingSetup& setup, PostingQuestions& questions) {
  const PostingOutcome outcome = DiscardGameLines(p, setup);
  if (outcome.Posted()) return true;
  TellTrouble(questions, outcome);
  return false;
}

// How the program ends after the dialogue: with a failure when what it was
// started for was not done.
StartupNext EndAfter(bool done) { return done ? StartupNext::EndProgram : StartupNext::EndProgramOnFailure; }

StartupNext AfterGameDialogue(StatsProgram& p, const PostingSetup& setup, PostingQuestions& questions,
                              ProgramLauncher& launcher) {
  if (IsAllStarGame(p)) {
    // Shown, never posted. Its lines are thrown away now and the program
    // ends, rather than waiting hidden for a window that never closes.
    if (questions.AskYesNo("TVR BoxScore", "BoxScore?")) questions.ShowBoxScore(p, setup.database);
    p.DiscardGameFlag = true;
    return EndAfter(DiscardLines(p, setup, questions));
  }
  // A game posted already (DERIZOZ started again by hand on it) is said so
  // before any question: no answer could change anything.
  if (std::optional<std::string> posted = AlreadyPostedNotice(p, *setup.database)) {
    questions.Inform(kMessageTitle, *posted);
    if (p.handOff.GameMode == 2) return EndAfter(StartDiveved(questions, launcher));
    return StartupNext::MainWindow;
  }
  if (p.handOff.BoxScorePromptOn && questions.AskYesNo("TVR BoxScore", "BoxScore?"))
    questions.ShowBoxScore(p, setup.database);
  if (questions.AskYesNo("TVR Score Sheet", "Score Sheet?")) questions.ShowScoreSheet(p);
  const bool done = questions.AskYesNo("TVR Game Stats", "Update Stats?") ? PostAfterDialogue(p, setup, questions)
                                                                          : DiscardLines(p, setup, questions);
  // A quick game's DERIZOZ ends here; a manual game's goes on in its main
  // window, where the user was told what failed.
  if (p.handOff.GameMode == 2) return EndAfter(StartDiveved(questions, launcher) && done);
  return StartupNext::MainWindow;
}

}  // namespace

bool ConsolePostingQuestions::AskYesNo(std::string_view title, std::string_view question) {
  std::fprintf(stderr, "%.*s: %.*s No\n", static_cast<int>(title.size()), title.data(),
               static_cast<int>(question.size()), question.data());
  return false;
}

void ConsolePostingQuestions::Inform(std::string_view title, std::string_view text) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(), static_cast<int>(text.size()),
               text.data());
}

bool IsAutomaticPosting(const StatsProgram& p) {
  return p.handOff.GameMode >= 3 && p.handOff.GameMode <= 5 && p.handOff.GameOver == 1;
}

StartupNext StartStatsProgram(StatsProgram& p, const PostingSetup& setup, PostingQuestions& questions,
                              ProgramLauncher& launcher) {
  const int16_t mode = p.handOff.GameMode;
  if (!IsAutomaticPosting(p)) MakeOwedFiles(p, setup, questions);
  // A game left for later is GAME's to finish: DERIZOZ shows its menu use
  // and never posts or clears it, whatever its mode.
  if (mode == 0 || IsGameSavedInProgress(p.handOff)) return StartupNext::MainWindowWithoutGamePosting;
  if ((mode == 1 || mode == 2) && p.handOff.GameOver == 1) return AfterGameDialogue(p, setup, questions, launcher);
  if (IsAutomaticPosting(p)) return EndAfter(RunAutomaticPosting(p, setup, questions, launcher));
  // An unfinished game, or a mode DERIZOZ does not know.
  return StartupNext::MainWindow;
}

bool RunAutomaticPosting(StatsProgram& p, const PostingSetup& setup, PostingQuestions& questions,
                         ProgramLauncher& launcher) {
  // The refresh after the posting and the leaders read the same files: one
  // unit holds them for both. It is opened empty, before the posting, and
  // reads nothing until the posting is on the disk.
  FileUnitScope reads(nullptr);
  const PostingOutcome outcome = PostFinishedGame(p, setup);
  TellTrouble(questions, outcome);
  if (outcome.status == PostingOutcome::Status::Refused) return false;
  bool made = true;
  if (outcome.status == PostingOutcome::Status::AlreadyPosted) {
    // An earlier run may have stopped after storing the game but before
    // these; they are computed from the files, so making them again is safe.
    made = MakeSeasonFilesAgain(p, setup, questions);
  } else {
    made = UpdateSeasonLeaders(p, setup, questions, setup.progress, true) && outcome.refreshed;
  }
  reads.Close();
  if (!made) {
    // The run stops here rather than go on with stale files: the next start
    // of DIVEVED (or of DERIZOZ) makes them again once they can be written.
    questions.Inform(kMessageTitle,
                     "The automatic run stops here: the files made from the posted games could not all be written. "
                     "Start DIVEVED again to make them and go on.");
    return false;
  }
  ClearOwedRefresh(*setup.database, p.LeagueSeasonCode);
  return StartDiveved(questions, launcher);
}

}  // namespace tvr::stats
