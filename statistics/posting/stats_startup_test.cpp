/*
 * Runs the start-up on a season with one finished game, with scripted answers in place of the
 * windows and a recording launcher in place of DIVEVED. A typical StartupTest case changes
 * `state`, stores it with SaveHandOff and calls Start, which takes a new StatsProgram from
 * Program(). A change to `state` that is not saved before Start would not reach the run. The case
 * then compares the returned StartupNext, the questions, messages and launches, and what the
 * season's files and the database hold.
 */
#include "statistics/posting/stats_startup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/storage/posting.h"
#include "statistics/posting/posting_test_support.h"

namespace tvr::stats {
namespace {

using testing_support::kFixtureCode;
using testing_support::kFixtureGame;

// Answers from a table; records every question, message and window.
class ScriptedQuestions : public PostingQuestions {
 public:
  explicit ScriptedQuestions(std::map<std::string, bool> answers) : answers_(std::move(answers)) {}
  // The question is recorded before it is looked up, so one missing from the table still shows in
  // `asked`. It is answered No, which makes an empty table mean No to everything. The title is not
  // recorded.
  bool AskYesNo(std::string_view title, std::string_view question) override {
    asked.emplace_back(question);
    auto it = answers_.find(std::string(question));
    return it != answers_.end() && it->second;
  }
  void Inform(std::string_view title, std::string_view text) override { told.emplace_back(text); }
  void ShowBoxScore(const StatsProgram&, Database*) override { shown.push_back("box score"); }
  void ShowScoreSheet(const StatsProgram&) override { shown.push_back("score sheet"); }
  // The posting code writes messages through the returned pointer, so it must not be null. It
  // points to a member and stays valid as long as this object does.
  StatsProgress* ShowProgress(std::string_view message) override {
    shown.emplace_back(message);
    return &progress_;
  }
  void CloseProgress() override {}
  void SetBusy(bool) override {}

  std::vector<std::string> asked, told, shown;

 private:
  std::map<std::string, bool> answers_;
  StatsProgress progress_;
};

// Starts no process. The name is recorded whatever the answer, so `launched` counts attempts, not
// successes. A message is filled in for Missing because StartDiveved passes it on to the user.
class RecordingLauncher : public ProgramLauncher {
 public:
  LaunchResult Launch(std::string_view name) override {
    launched.emplace_back(name);
    LaunchResult r;
    r.status = answer;
    if (answer == LaunchResult::Status::Missing) r.message = std::string(name) + " is not there.";
    return r;
  }
  std::vector<std::string> launched;
  LaunchResult::Status answer = LaunchResult::Status::Started;
};

class StartupTest : public testing_support::FinishedGameFixture {
 protected:
  // The state is kept in the fixture's `program`, not in a local, so that a test can look
  // afterwards at what the run left there, such as DiscardGameFlag. A second Start replaces it.
  StartupNext Start(ScriptedQuestions& q, RecordingLauncher& launcher) {
    program = Program();
    return StartStatsProgram(program, Posting(), q, launcher);
  }
  bool Posted() { return IsGamePosted(*db, kFixtureCode, kFixtureGame); }

  StatsProgram program;
};

// The keys must equal the question texts letter for letter. A text changed in the start-up alone
// would find no entry and be answered No.
const std::map<std::string, bool> kYesToAll = {
    {"BoxScore?", true}, {"Score Sheet?", true}, {"Update Stats?", true}, {"Update Leaders?", true}};

// One row of ActsByGameMode. The defaults describe a run that asks nothing, launches nothing and
// was not left for later, so a row names just what differs.
struct ModeCase {
  const char* what;
  int16_t mode;
  int16_t gameOver;
  StartupNext next;
  bool posted;
  std::vector<std::string> asked{};
  std::vector<std::string> launched{};
  int16_t resumeMarker = 0;
};

// The blanks that pad a name must not count towards its last five characters, or the padded row
// would compare blanks. "NL All Star" fails because its last five are a blank and "Star".
TEST(AllStarGame, EitherClubsLastFiveLettersReadStarsInAnyCase) {
  struct Case {
    const char* visitor;
    const char* home;
    bool allStar;
  } cases[] = {
      {"TIGERS", "NL All Stars", true},
      {"AL ALL STARS", "YANKEES", true},
      {"al all stars        ", "YANKEES", true},  // padded to its field
      {"TIGERS", "NL All Star", false},
      {"STARS", "YANKEES", true},  // a name of five letters is its own tail
      {"TIGERS", "YANKEES", false},
  };
  for (const Case& c : cases) {
    StatsProgram p;
    p.handOff.VisitorTeamName = c.visitor;
    p.handOff.HomeTeamName = c.home;
    EXPECT_EQ(IsAllStarGame(p), c.allStar) << c.visitor << " @ " << c.home;
  }
}

// The rows also fix the order of the checks. Mode 0 gives menu use even with GameOver at 1, and a
// resume marker of 100 hides the posting items for modes 1 and 2, where an unfinished game without
// it gets the full main window. Mode 7 lies outside 3 to 5 and falls through to the main window.
TEST_F(StartupTest, ActsByGameMode) {
  const ModeCase cases[] = {
      {.what = "menu use",
       .mode = 0,
       .gameOver = 1,
       .next = StartupNext::MainWindowWithoutGamePosting,
       .posted = false},
      {.what = "an unfinished quick game", .mode = 2, .gameOver = 0, .next = StartupNext::MainWindow, .posted = false},
      {.what = "an unfinished automatic game",
       .mode = 4,
       .gameOver = 0,
       .next = StartupNext::MainWindow,
       .posted = false},
      {.what = "an unknown mode", .mode = 7, .gameOver = 1, .next = StartupNext::MainWindow, .posted = false},
      // A game left for later, whose statistics are looked at meanwhile: it
      // is GAME's to finish, so DERIZOZ offers neither posting nor clearing.
      {.what = "a manual game left for later",
       .mode = 1,
       .gameOver = 0,
       .next = StartupNext::MainWindowWithoutGamePosting,
       .posted = false,
       .resumeMarker = 100},
      {.what = "a quick game left for later",
       .mode = 2,
       .gameOver = 0,
       .next = StartupNext::MainWindowWithoutGamePosting,
       .posted = false,
       .resumeMarker = 100},
      {.what = "a finished manual game",
       .mode = 1,
       .gameOver = 1,
       .next = StartupNext::MainWindow,
       .posted = true,
       .asked = {"Score Sheet?", "Update Stats?", "Update Leaders?"}},
      {.what = "a finished quick game",
       .mode = 2,
       .gameOver = 1,
       .next = StartupNext::EndProgram,
       .posted = true,
       .asked = {"Score Sheet?", "Update Stats?", "Update Leaders?"},
       .launched = {"DIVEVED"}},
      {.what = "a finished automatic game asks nothing",
       .mode = 5,
       .gameOver = 1,
       .next = StartupNext::EndProgram,
       .posted = true,
       .launched = {"DIVEVED"}},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row needs a season whose game is not yet posted. Without this, the quick game would
    // find the manual game's posting and be told so instead of being asked.
    MakeSeason();
    state.GameMode = c.mode;
    state.GameOver = c.gameOver;
    state.ResumeMarker = c.resumeMarker;
    SaveHandOff();
    ScriptedQuestions q(kYesToAll);
    RecordingLauncher launcher;
    EXPECT_EQ(Start(q, launcher), c.next);
    EXPECT_EQ(Posted(), c.posted);
    EXPECT_EQ(q.asked, c.asked);
    EXPECT_EQ(launcher.launched, c.launched);
    // The streamed text is evaluated only when the check fails, that is when `told` has a first
    // element, so front() is not called on an empty list.
    EXPECT_TRUE(q.told.empty()) << q.told.front();
  }
}

TEST_F(StartupTest, BoxScorePromptAsksForTheBoxScoreFirst) {
  state.GameMode = 1;
  state.BoxScorePromptOn = true;
  SaveHandOff();
  ScriptedQuestions q({{"BoxScore?", true}});
  RecordingLauncher launcher;
  Start(q, launcher);
  // "Update Leaders?" is missing because it is asked only after a successful posting, and "Update
  // Stats?" is answered No here.
  EXPECT_EQ(q.asked, (std::vector<std::string>{"BoxScore?", "Score Sheet?", "Update Stats?"}));
  EXPECT_EQ(q.shown, std::vector<std::string>{"box score"});
}

TEST_F(StartupTest, UpdateStatsAnsweredNoThrowsTheLinesAway) {
  state.GameMode = 2;
  SaveHandOff();
  ScriptedQuestions q({});
  RecordingLauncher launcher;
  EXPECT_EQ(Start(q, launcher), StartupNext::EndProgram);
  EXPECT_FALSE(Posted());
  EXPECT_EQ(Count("QPLog"), 0);
  // Throwing away zeroes the game line and leaves the season line at its 100 at-bats. Looking at
  // both tells a discard from a posting, which would zero nothing without adding it to the season
  // first.
  EXPECT_EQ(Batting("TIGERS", "DTRAMMEL").GameAtBats, 0);
  EXPECT_EQ(Batting("TIGERS", "DTRAMMEL").SeasonAtBats, 100);
  EXPECT_EQ(launcher.launched, std::vector<std::string>{"DIVEVED"});
}

TEST_F(StartupTest, AnAllStarGameIsShownThenThrownAwayWithoutDiveved) {
  // Mode 2 would normally lead on to DIVEVED and the prompt flag would suppress the box score
  // question. The all-star branch comes before both, so the question is asked all the same and
  // nothing is launched.
  state.GameMode = 2;
  state.BoxScorePromptOn = false;
  state.HomeTeamName = "NL All Stars";
  SaveHandOff();
  // The clubs' own files hold the all-star lines.
  const fs::path roster = PlayerFileName(season(), "YANKEES", TeamFile::Roster);
  const fs::path team = PlayerFileName(season(), "YANKEES", TeamFile::Team);
  // The folder moves first. The roster and team files then lie in the new folder under their old
  // names, which is why the next two renames combine the new folder with the old file names.
  fs::rename(season() / "YANKEES", TeamFolder(season(), "NL All Stars"));
  fs::rename(TeamFolder(season(), "NL All Stars") / roster.filename(),
             PlayerFileName(season(), "NL All Stars", TeamFile::Roster));
  fs::rename(TeamFolder(season(), "NL All Stars") / team.filename(),
             PlayerFileName(season(), "NL All Stars", TeamFile::Team));
  ScriptedQuestions q(kYesToAll);
  RecordingLauncher launcher;
  EXPECT_EQ(Start(q, launcher), StartupNext::EndProgram);
  EXPECT_EQ(q.asked, std::vector<std::string>{"BoxScore?"});
  EXPECT_TRUE(program.DiscardGameFlag);
  EXPECT_FALSE(Posted());
  EXPECT_TRUE(launcher.launched.empty());
  EXPECT_EQ(Batting("TIGERS", "DTRAMMEL").GameAtBats, 0);
  EXPECT_TRUE(q.told.empty()) << q.told.front();
}

// The Please Wait window comes up while the game is saved, but never after
// an out-of-town run; the game is posted either way.
TEST_F(StartupTest, ThePleaseWaitWindowIsNeverShownAfterAnOutOfTownRun) {
  for (const bool outOfTown : {false, true}) {
    SCOPED_TRACE(outOfTown ? "out of town" : "at home");
    // The season is made anew for each pass. Otherwise the second pass would meet a posted game
    // and end before any window could be shown.
    MakeSeason();
    state.GameMode = 1;
    state.GameOver = 1;
    state.OutOfTownFlag = outOfTown;
    SaveHandOff();
    ScriptedQuestions q(kYesToAll);
    RecordingLauncher launcher;
    EXPECT_EQ(Start(q, launcher), StartupNext::MainWindow);
    EXPECT_TRUE(Posted());
    // For an out-of-town game the posting writes into a local progress object, so ShowProgress is
    // not called and its message is missing from `shown`.
    const std::vector<std::string> windows = outOfTown ? std::vector<std::string>{"score sheet"}
                                                       : std::vector<std::string>{"score sheet", "Saving Game Stats"};
    EXPECT_EQ(q.shown, windows);
  }
}

TEST_F(StartupTest, ASecondAutomaticRunSaysTheGameIsPostedAndGoesOnToDiveved) {
  state.GameMode = 3;
  SaveHandOff();
  ScriptedQuestions first({});
  RecordingLauncher launcher;
  Start(first, launcher);
  // Taken after the first run. The second run makes the ranks, export and leaders again from the
  // same totals, so the season's files must come out unchanged; a game added twice would show
  // here.
  const auto files = SeasonFiles();

  ScriptedQuestions second({});
  Start(second, launcher);
  EXPECT_EQ(second.told, std::vector<std::string>{
                             "Game 5 of this season has already been posted (by DERIZOZ); it is not posted again."});
  EXPECT_EQ(launcher.launched, (std::vector<std::string>{"DIVEVED", "DIVEVED"}));
  EXPECT_EQ(SeasonFiles(), files);
  EXPECT_EQ(Count("QPLog"), 1);
}

// DERIZOZ started again by hand on a game it posted after a game played by
// hand or as one quick game says so first and asks nothing: no answer could
// change anything. A quick game's DERIZOZ still goes on to DIVEVED.
TEST_F(StartupTest, AGameAlreadyPostedIsSaidSoBeforeAnyQuestion) {
  for (const int16_t mode : {1, 2}) {
    SCOPED_TRACE(mode);
    state.GameMode = mode;
    SaveHandOff();
    // The season is not made anew between the passes, so the game is posted in the first one, by
    // mode 1, and mode 2 then meets a game that is posted already.
    if (!Posted()) {
      ScriptedQuestions first(kYesToAll);
      RecordingLauncher launcher;
      Start(first, launcher);
      ASSERT_TRUE(Posted());
    }
    const auto files = SeasonFiles();
    ScriptedQuestions again(kYesToAll);
    RecordingLauncher launcher;
    EXPECT_EQ(Start(again, launcher), mode == 1 ? StartupNext::MainWindow : StartupNext::EndProgram);
    EXPECT_EQ(again.told, std::vector<std::string>{
                              "Game 5 of this season has already been posted (by DERIZOZ); it is not posted again."});
    EXPECT_TRUE(again.asked.empty()) << again.asked.front();
    EXPECT_TRUE(again.shown.empty());
    EXPECT_EQ(launcher.launched, mode == 1 ? std::vector<std::string>{} : std::vector<std::string>{"DIVEVED"});
    EXPECT_EQ(SeasonFiles(), files);
    EXPECT_EQ(Count("QPLog"), 1);
  }
}

TEST_F(StartupTest, AnAutomaticRunWhoseMadeFilesCannotBeWrittenStopsAndTheNextStartMakesThem) {
  state.GameMode = 5;
  SaveHandOff();
  // The export cannot be written: its root lies under a plain file.
  WriteFileAtomically(root / "blocked", "a file");
  PostingSetup blocked = Posting();
  blocked.exportRoot = root / "blocked" / "export";
  ScriptedQuestions first({});
  RecordingLauncher launcher;
  // Start would pass the ordinary Posting() setup, so the state is read here and the blocked setup
  // handed over directly.
  program = Program();
  EXPECT_EQ(StartStatsProgram(program, blocked, first, launcher), StartupNext::EndProgramOnFailure);
  EXPECT_TRUE(Posted());
  // The note that a refresh is owed is cleared only once all the files are written. It must
  // outlive this failure, because it is what tells a later start to make them.
  EXPECT_TRUE(IsRefreshOwed(*db, kFixtureCode));
  EXPECT_TRUE(launcher.launched.empty());
  ASSERT_FALSE(first.told.empty());
  EXPECT_NE(first.told.back().find("The automatic run stops here"), std::string::npos) << first.told.back();

  // Started again with room to write, it makes them and the run goes on.
  ScriptedQuestions second({});
  // An automatic start skips the owed files at first. It finds the game posted, makes the files on
  // that path, clears the note and then launches DIVEVED; the single QPLog row shows the game was
  // not stored again.
  Start(second, launcher);
  EXPECT_FALSE(IsRefreshOwed(*db, kFixtureCode));
  EXPECT_EQ(launcher.launched, std::vector<std::string>{"DIVEVED"});
  EXPECT_TRUE(fs::exists(root / "export" / "TVR.db"));
  EXPECT_EQ(Count("QPLog"), 1);
}

// A database copy that cannot be put in the export folder is told, not
// passed over: the game stays posted and the season's files are exported.
TEST_F(StartupTest, ADatabaseCopyThatCannotBeMadeIsTold) {
  state.GameMode = 1;
  SaveHandOff();
  // A folder, with something in it, stands where the copy would go.
  fs::create_directories(root / "export" / "TVR.db" / "in the way");
  ScriptedQuestions q(kYesToAll);
  RecordingLauncher launcher;
  Start(q, launcher);
  EXPECT_TRUE(Posted());
  // All messages are joined into one text, so the test does not depend on how many there are or on
  // which of them names the failed copy.
  const std::string told = ::testing::PrintToString(q.told);
  EXPECT_NE(told.find("The database was not copied to the export folder: "), std::string::npos) << told;
  EXPECT_NE(told.find((root / "export" / "TVR.db").string()), std::string::npos) << told;
  EXPECT_EQ(told.find("The statistics were not exported"), std::string::npos) << told;
  fs::remove_all(root / "export");
}

TEST_F(StartupTest, AMenuStartMakesWhatAStoppedAutomaticPostingOwed) {
  state.GameMode = 3;
  SaveHandOff();
  ScriptedQuestions first({});
  RecordingLauncher launcher;
  Start(first, launcher);
  // As if it had been stopped before the made files: the note is back.
  db->Execute("INSERT INTO PendingRefresh (seasonLeague) VALUES (?)", {int64_t{kFixtureCode}});
  fs::remove_all(root / "export");
  state.GameMode = 0;
  SaveHandOff();
  ScriptedQuestions menu({});
  // Owed files are made before the mode is looked at, so even menu use, which posts nothing, makes
  // them.
  EXPECT_EQ(Start(menu, launcher), StartupNext::MainWindowWithoutGamePosting);
  EXPECT_FALSE(IsRefreshOwed(*db, kFixtureCode));
  EXPECT_TRUE(fs::exists(root / "export" / "TVR.db"));
}

TEST_F(StartupTest, ARefusedAutomaticPostingEndsWithoutDiveved) {
  state.GameMode = 3;
  SaveHandOff();
  // With a pitcher's file missing the posting is refused. The run returns right after telling so,
  // before the leaders and before DIVEVED, hence exactly one message and no launch.
  fs::remove(PlayerFileName(season(), "YANKEES", "JKEY", PlayerFile::Pitching));
  ScriptedQuestions q({});
  RecordingLauncher launcher;
  EXPECT_EQ(Start(q, launcher), StartupNext::EndProgramOnFailure);
  ASSERT_EQ(q.told.size(), 1u);
  EXPECT_NE(q.told[0].find("JKEY.PST"), std::string::npos) << q.told[0];
  EXPECT_TRUE(launcher.launched.empty());
  EXPECT_FALSE(Posted());
}

// A DERIZOZ that ends by itself without having done what it was started
// for says so by its end: the game not posted, DIVEVED not started.
TEST_F(StartupTest, EndsOnFailureWhenWhatItWasStartedForIsNotDone) {
  const struct {
    const char* what;
    int16_t mode;
    bool damaged;  // a player's file of the game missing
    LaunchResult::Status diveved;
    bool posted;
    StartupNext next;
  } cases[] = {
      {"an automatic game posted", 5, false, LaunchResult::Status::Started, true, StartupNext::EndProgram},
      {"an automatic game posted, DIVEVED missing", 5, false, LaunchResult::Status::Missing, true,
       StartupNext::EndProgramOnFailure},
      {"a quick game posted", 2, false, LaunchResult::Status::Started, true, StartupNext::EndProgram},
      {"a quick game posted, DIVEVED missing", 2, false, LaunchResult::Status::Missing, true,
       StartupNext::EndProgramOnFailure},
      {"a quick game refused", 2, true, LaunchResult::Status::Started, false, StartupNext::EndProgramOnFailure},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakeSeason();
    state.GameMode = c.mode;
    SaveHandOff();
    if (c.damaged) fs::remove(PlayerFileName(season(), "YANKEES", "JKEY", PlayerFile::Pitching));
    // Leaders and score sheet are declined by being left out. The automatic rows ask nothing, so
    // the table matters to the quick games alone.
    ScriptedQuestions q({{"Update Stats?", true}});
    RecordingLauncher launcher;
    launcher.answer = c.diveved;
    // In the refused quick game DIVEVED is still started, and successfully. The failure comes from
    // the posting result combined with it, so a good launch must not hide a game that was not
    // posted.
    EXPECT_EQ(Start(q, launcher), c.next);
    EXPECT_EQ(Posted(), c.posted);
    // Silence and success go together: each failing row must have told the user something, and
    // each row that ends well must have told nothing.
    EXPECT_EQ(q.told.empty(), c.next == StartupNext::EndProgram);
  }
}

TEST_F(StartupTest, WithoutAHandOverDerizozStartsInMenuUse) {
  // activeDir but no game-state file: the season is known, there is no game.
  fs::remove(season() / "TVRVAL95al");
  ScriptedQuestions q(kYesToAll);
  RecordingLauncher launcher;
  // With no game-state file GameMode keeps its start value of 0, which is menu use, while the
  // season code still comes from activeDir.
  EXPECT_EQ(Start(q, launcher), StartupNext::MainWindowWithoutGamePosting);
  EXPECT_EQ(program.LeagueSeasonCode, kFixtureCode);
  EXPECT_TRUE(HasNoGame(program));
  // No activeDir either: no season.
  fs::remove(root / "activeDir");
  // The same questions and launcher serve both starts, so the two checks at the end cover both.
  // With the code at 0, SeasonPath yields nothing and the owed-files step returns without asking
  // the database.
  EXPECT_EQ(Start(q, launcher), StartupNext::MainWindowWithoutGamePosting);
  EXPECT_EQ(program.LeagueSeasonCode, 0);
  EXPECT_FALSE(program.SeasonPath());
  EXPECT_TRUE(q.asked.empty());
  EXPECT_TRUE(launcher.launched.empty());
}

}  // namespace
}  // namespace tvr::stats
