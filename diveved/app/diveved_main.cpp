// DIVEVED: the season and the next game. Started with no arguments (by a
// person, or by DERIZOZ after a posted game) it goes on with an automatic run
// at once, with no window, or shows its main window. Started as
//   DIVEVED --season CODE --play-to GAME
// it starts a "Game #" run of the league-season CODE from its next scheduled
// game up to game GAME (not included) with no window, as the play command does.
// With TVR_END_WHEN_STOPPED=1 a DIVEVED that would show its main window after
// a run has ended ends instead.
// The windows are in libDIVEVED_windows.so beside DIVEVED, loaded only when
// the main window is shown, so that the automatic runs start without Qt.

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "common/formats/season_catalogue.h"
#include "common/process/large_page_heap.h"
#include "common/process/program_start.h"
#include "common/process/window_module.h"
#include "common/storage/data_root.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "diveved/app/diveved_windows.h"
#include "diveved/season/play_modes.h"
#include "diveved/season/schedule_reader.h"
#include "diveved/season/season_choice.h"
#include "diveved/season/startup.h"

namespace {

using namespace tvr;

// Messages go to the terminal when there is no window to show them in.
class TerminalView : public QuietDivevedView {
 public:
  void Message(const std::string& title, const std::string& text) override {
    std::cerr << title << ": " << text << "\n";
  }
};

struct Options {
  std::optional<int> season;
  std::optional<int> playTo;
};

std::optional<int> Number(const char* text) {
  try {
    size_t used = 0;
    const int n = std::stoi(text, &used);
    if (used == std::string(text).size()) return n;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--season" || arg == "--play-to") && i + 1 < argc) {
      const auto n = Number(argv[++i]);
      if (!n) return false;
      (arg == "--season" ? options.season : options.playTo) = *n;
    } else {
      return false;
    }
  }
  return options.season.has_value() == options.playTo.has_value();
}

int Launched(const LaunchResult& launch) {
  if (launch.Started() || launch.status == LaunchResult::Status::Skipped) return 0;
  std::cerr << "DIVEVED: " << launch.message << "\n";
  return 1;
}

// A "Game #" run that was stopped goes on up to the game asked for: its
// last game becomes that one (the other runs keep their own end).
void AimRunAt(Diveved& d, int playTo) {
  if (d.state.GameMode != 5 || playTo < 1 || playTo > 32767) return;
  std::optional<Database> local;
  FileUnit unit(&d.OpenDatabase(local));
  ReadAutoSeriesBuffer(d);
  d.AutoSeriesBuffer.TargetGameNumber = static_cast<int16_t>(playTo);
  StoreAutoSeries(d);
  unit.Commit();
}

// A start that has nothing to play still does first what every start of
// DIVEVED does (StartDiveved) for a run of the season whose next start never
// came: the run goes on, up to the game asked for, or it ends and its end is
// saved, as the start DERIZOZ made would have saved it. The exit code when
// the start ended there (the run went on, or could not); none when it is
// left to say that nothing is to be played.
std::optional<int> FinishRunBetweenGames(Diveved& d, bool between, int playTo) {
  if (!between) return std::nullopt;
  AimRunAt(d, playTo);
  const StartOutcome start = StartDiveved(d);
  if (start.launched) {
    std::cerr << "DIVEVED: the automatic run that was stopped goes on\n";
    return Launched(start.launch);
  }
  if (start.failed) return 1;
  if (!start.stoppedAccount.empty()) {
    std::cerr << "DIVEVED: " << start.stoppedAccount << "\n";
    return 1;
  }
  ShowSeasonAndSave(d);
  return std::nullopt;
}

// A "Game #" run from the season's next game, as the schedule window and the
// Play Game window start it. A run of the season that was stopped before its
// game at hand was finished goes on first, up to the game asked for: that
// game is neither lost nor played twice.
int StartRun(Diveved& d, int season, int playTo) {
  const SharedDatabaseScope oneConnection(d);
  LoadDivevedState(d.state, d.extras, d.dataRoot);
  // The game at hand of the season activeDir named, if it is the one asked for.
  const bool unfinished = d.state.LeagueSeasonCode == season && HasUnfinishedRunGame(d);
  const bool between = !unfinished && d.state.LeagueSeasonCode == season && HasRunBetweenGames(d);
  if (!FindLeagueSeason(season) || !ChooseSeason(d, *SeasonListText(season))) {
    std::cerr << "DIVEVED: there is no league-season " << season << " (1 to 22)\n";
    return 2;
  }
  if (!HasScheduleReader(season)) {
    std::cerr << "DIVEVED: there is no schedule of this season to play from\n";
    return 2;
  }
  if (unfinished) {
    AimRunAt(d, playTo);
    std::cerr << "DIVEVED: the automatic run that was stopped goes on with game "
              << d.AutoSeriesBuffer.NextGameNumber - 1 << "\n";
    const StartOutcome start = StartDiveved(d);
    if (start.launched) return Launched(start.launch);
    if (!start.stoppedAccount.empty()) {
      std::cerr << "DIVEVED: " << start.stoppedAccount << "\n";
      return 1;
    }
    return 2;
  }
  if (!ReadNextGameForPlay(d)) {
    if (const auto code = FinishRunBetweenGames(d, between, playTo)) return *code;
    std::cerr << "DIVEVED: Season Completed\n";
    return 3;
  }
  // The command line's game is not included: once the season's next game is
  // that game, the run asked for is played, and asking again plays nothing
  // (the Game # window would play that game alone).
  if (d.AutoSeriesBuffer.NextGameNumber >= playTo) {
    const int16_t next = d.AutoSeriesBuffer.NextGameNumber;
    if (const auto code = FinishRunBetweenGames(d, between, playTo)) return *code;
    std::cerr << "DIVEVED: nothing to play: game " << next << " is next, and the run stops before game " << playTo
              << "\n";
    return 2;
  }
  const PlayOutcome outcome = StartAutoPlayToGame(d, playTo);
  if (outcome.kind != PlayOutcome::Kind::Launched) return 2;
  return Launched(outcome.launch);
}

}  // namespace

int main(int argc, char** argv) {
  tvr::UseLargePagesForTheHeap();
  Options options;
  // Nothing is read or written on a command line DIVEVED does not take.
  const ProgramRules rules{
      .program = "DIVEVED",
      .usage =
          "usage: DIVEVED [--season CODE --play-to GAME]\n"
          "  with no arguments DIVEVED opens its window on the season named in activeDir;\n"
          "  --season CODE --play-to GAME (both, whole numbers) plays league-season CODE (1 to 22)\n"
          "  automatically from its next game up to game GAME (not included).\n"
          "Nothing was played or written.\n",
      .takes = [&options](int count, char** words) { return ParseOptions(count, words, options); },
      // A launch is written as one unit of files, which a stop may leave
      // half put in place.
      .finishPostings = true,
  };
  ProgramStart start = StartProgram(rules, argc, argv);
  if (!start.Started()) return start.exitCode;
  const std::filesystem::path& root = start.dataRoot;
  TerminalView view;
  SiblingProgramLauncher launcher(ProgramFolder(), root);
  Diveved d(root, view, launcher);
  d.AdoptDatabase(std::move(start.database));
  try {
    if (options.season) return StartRun(d, *options.season, *options.playTo);
    const StartOutcome start = StartDiveved(d);
    if (start.launched) return Launched(start.launch);
    // A run stopped short of its last game says why where whoever started
    // it sees it: the terminal, and the main window's message box.
    if (!start.stoppedAccount.empty()) std::cerr << "DIVEVED: " << start.stoppedAccount << "\n";
    const char* end = std::getenv("TVR_END_WHEN_STOPPED");
    if (end && std::string(end) == "1") {
      if (start.failed) return 1;
      ShowSeasonAndSave(d);
      return start.stoppedAccount.empty() ? 0 : 1;
    }
    // The windows are in a module of their own, loaded only now: the
    // automatic runs start without them.
    d.random.reset();
    DivevedWindowStart windows;
    windows.argc = argc;
    windows.argv = argv;
    windows.dataRoot = root.c_str();
    windows.state = &d.state;
    windows.extras = &d.extras;
    windows.sequenceEnded = d.SequenceEnded;
    windows.showSplash = start.showSplash;
    windows.stoppedAccount = start.stoppedAccount.c_str();
    return RunWindowModule("DIVEVED", kDivevedWindowsModule, kDivevedWindowsEntry, windows);
  } catch (const std::exception& e) {
    // A damaged file, a name read from one that cannot name a folder, and
    // the like: said in a box as well, for whoever started DIVEVED from a
    // window has nothing else on the screen.
    TellFailure("DIVEVED", e.what());
    return 1;
  }
}
