#pragma once
// DIVEVED's context: the state it shares with GAME and DERIZOZ, its working
// copies of the game in hand, and what it shows, draws and starts.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/formats/game_state.h"
#include "common/formats/game_state_file.h"
#include "common/formats/schedule_files.h"
#include "common/formats/weather_record.h"
#include "common/process/program_launcher.h"
#include "common/process/random_source.h"
#include "diveved/availability/availability_tables.h"
#include "diveved/weather/weather_dice.h"

namespace tvr {

class Database;

// What DIVEVED shows while it prepares a game. The Play Game window fills its
// labels and shows the weather dice; an automatic run without a display uses
// QuietDivevedView.
class DivevedView {
 public:
  virtual ~DivevedView() = default;
  virtual void ShowGameNumber(int gameNumber) = 0;        // " Game"
  virtual void ShowPairing(const std::string& text) = 0;  // "VISITOR @ HOME"
  virtual void ShowMonth(const std::string& month) = 0;
  virtual void ShowDayNight(const std::string& dayNight) = 0;  // the five-character field
  // A message box with its title.
  virtual void Message(const std::string& title, const std::string& text) = 0;
  // A choice left unmade: the same box with the exclamation icon.
  virtual void Warning(const std::string& title, const std::string& text) { Message(title, text); }
  virtual WeatherDiceView& Dice() = 0;
  // The pause after the weather is drawn, before GAME starts.
  virtual void SpinDelay() = 0;
};

// Shows nothing and keeps the messages, for automatic runs and tests.
class QuietDivevedView : public DivevedView {
 public:
  void ShowGameNumber(int gameNumber) override { shownGameNumber = gameNumber; }
  void ShowPairing(const std::string& text) override { pairing = text; }
  void ShowMonth(const std::string& month) override { this->month = month; }
  void ShowDayNight(const std::string& dayNight) override { this->dayNight = dayNight; }
  void Message(const std::string& title, const std::string& text) override { messages.push_back(title + ": " + text); }
  WeatherDiceView& Dice() override { return dice_; }
  void SpinDelay() override {}

  int shownGameNumber = 0;
  std::string pairing, month, dayNight;
  std::vector<std::string> messages;

 private:
  HeadlessWeatherDiceView dice_;
};

struct Diveved {
  Diveved(std::filesystem::path root, DivevedView& v, ProgramLauncher& l)
      : dataRoot(std::move(root)), view(v), launcher(l) {}

  std::filesystem::path dataRoot;
  // The 227 items of the game-state file, with LeagueSeasonCode and
  // SeasonFolder from activeDir.
  GameState state;
  HandOverExtras extras;
  // The game last read from the schedule, and its clubs in the weather
  // record of the home club.
  ScheduleRecord ScheduleBuffer;
  AutoSeriesRecord AutoSeriesBuffer;
  WeatherRecord WeatherBuffer;
  // Set when an automatic run stops at this start: no splash window.
  bool SequenceEnded = false;
  // What the launch being readied tells the person once it is sure (a game
  // left for later that it drops).
  std::string launchNotice;
  // The person answered Yes to DropGameLeftForLaterQuestion on the road to
  // the game being readied: its launch says no more of the game it drops.
  bool dropOfLeftGameAgreed = false;
  DivevedView& view;
  ProgramLauncher& launcher;
  // The weather draws. Made at the launch, seeded for the game, unless a test
  // put its own here.
  std::unique_ptr<RandomSource> random;
  // The season's availability tables, read once a run (see Availability()).
  std::optional<SeasonAvailability> availability;
  // Club names by (league-season, schedule number), looked up once a run.
  std::map<std::pair<int, int>, std::string> clubsByScheduleId;
  // The connection the database reads share while a SharedDatabaseScope is
  // open (made at the first read, or the one the program's start opened,
  // given by AdoptDatabase).
  bool shareDatabase = false;
  std::shared_ptr<Database> sharedDatabase;

  // The current season folder; DataFileError when activeDir names none or a
  // folder outside the data root.
  std::filesystem::path SeasonFolderPath() const;
  // TVR.db in the data root.
  std::filesystem::path DatabaseFile() const;
  // The database to read: the shared connection while a SharedDatabaseScope
  // is open, otherwise one made in `local` for this use.
  Database& OpenDatabase(std::optional<Database>& local);
  // The connection the start opened to finish an interrupted posting serves
  // the first SharedDatabaseScope, so that a launch opens the database (and
  // reads and checks its schema) once. Ignored unless it is on DatabaseFile().
  void AdoptDatabase(std::unique_ptr<Database> db);
  // The availability tables of the current season folder.
  const SeasonAvailability& Availability();
};

// While one is open, DIVEVED's reads of the database share one connection, so
// that a step of an automatic run opens and reads the database's schema once
// instead of at every look-up. Closed at the end of the step: a DIVEVED left
// open with its windows sees the database as it is at each use.
class SharedDatabaseScope {
 public:
  explicit SharedDatabaseScope(Diveved& d);
  ~SharedDatabaseScope();
  SharedDatabaseScope(const SharedDatabaseScope&) = delete;
  SharedDatabaseScope& operator=(const SharedDatabaseScope&) = delete;

 private:
  Diveved& d_;
  bool wasShared_;
};

// The title of DIVEVED's message boxes.
inline constexpr const char* kDivevedTitle = "TVR Diveved";
// The title of the main and Play Game windows' messages: the executable's name.
inline constexpr const char* kDivevedProgramName = "DIVEVED";
// A command of a club while none is chosen.
inline constexpr const char* kPleaseSelectTeam = "Please Select Team";

}  // namespace tvr
