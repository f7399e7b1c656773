#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/formats/weather_record.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "common/storage/posting.h"
#include "diveved/season/diveved_test_support.h"
#include "diveved/season/game_launch.h"
#include "diveved/season/other_games.h"
#include "diveved/season/play_modes.h"
#include "diveved/season/schedule_reader.h"
#include "diveved/season/schedule_views.h"
#include "diveved/season/season_choice.h"
#include "diveved/season/startup.h"
#include "diveved/teams/team_eligibility.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// One demo data root for the whole suite (1995 and 2002); each test works on
// a copy of it.

TEST_F(DivevedSeason, SeasonListHoldsTheInstalledYearsNewestFirstNationalLeagueFirst) {
  EXPECT_EQ(FillSeasonCombo(root_),
            (std::vector<std::string>{"Select Season", "2002 NL", "2002 AL", "1995 NL", "1995 AL"}));
  struct Case {
    const char* text;
    int code;
  } cases[] = {{"1969 NL", 11}, {"1969 AL", 12}, {"1995 AL", 1}, {"2004 NL", 14}, {"1956 AL", 22}};
  for (const Case& c : cases) EXPECT_EQ(SeasonCodeOfListText(c.text), c.code) << c.text;

  // "Select Season" changes nothing and writes nothing.
  Diveved d(root_, view_, launcher_);
  fs::remove(ActiveDirPath(root_));
  EXPECT_FALSE(ChooseSeason(d, kSelectSeason));
  EXPECT_FALSE(fs::exists(root_ / "activeDir"));
  EXPECT_TRUE(ChooseSeason(d, "2002 NL"));
  EXPECT_EQ(ReadActiveDir(root_).LeagueSeasonCode, 8);
}

// A season is listed by its entry in the data root, whatever its letters'
// case and whether it is a folder or a file.
TEST(SeasonList, EveryInstalledYearByItsEntryOfAnyCaseFolderOrFile) {
  const fs::path root = fs::temp_directory_path() / ("tvr-season-list-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  EXPECT_EQ(FillSeasonCombo(root), std::vector<std::string>{kSelectSeason});
  for (const char* folder : {"tvr04", "TVR02", "Tvr96", "tvr95", "tvr77", "tvr71", "tvr69", "tvr64", "tvr62", "tvr56"})
    fs::create_directories(root / folder);
  WriteFileAtomically(root / "tvr97", "");  // a file counts as well
  fs::create_directories(root / "tvr80");   // no season of that year
  EXPECT_EQ(FillSeasonCombo(root),
            (std::vector<std::string>{"Select Season", "2004 NL", "2004 AL", "2002 NL", "2002 AL", "1997 NL",
                                      "1997 AL",       "1996 NL", "1996 AL", "1995 NL", "1995 AL", "1977 NL",
                                      "1977 AL",       "1971 NL", "1971 AL", "1969 NL", "1969 AL", "1964 NL",
                                      "1964 AL",       "1962 NL", "1962 AL", "1956 NL", "1956 AL"}));
  fs::remove_all(root);
}

TEST_F(DivevedSeason, SharedScheduleFindsTheOtherLeaguesClubsAndKeepsBothLeaguesAtOneGame) {
  Diveved& d = Start(7);  // 2002 AL reads the schedule of both leagues
  const auto games = Schedule(7);
  int nlGame = 0;
  for (size_t i = 0; i < games.size() && !nlGame; ++i)
    if (games[i].HomeScheduleId <= 16 && games[i].VisitorScheduleId <= 16) nlGame = static_cast<int>(i + 1);
  ASSERT_GT(nlGame, 0) << "the demo schedule of 2002 has no game between two National League clubs";
  ASSERT_TRUE(ReadCurrentScheduleGame(d, nlGame));
  EXPECT_EQ(TrimBlanks(d.WeatherBuffer.HomeClub), GetTeamByScheduleId(d, games[nlGame - 1].HomeScheduleId, 8));
  // And the other way: 2002 NL finds two American League clubs under 2002 AL.
  int alGame = 0;
  for (size_t i = 0; i < games.size() && !alGame; ++i)
    if (games[i].HomeScheduleId > 16 && games[i].VisitorScheduleId > 16) alGame = static_cast<int>(i + 1);
  ASSERT_GT(alGame, 0) << "the demo schedule of 2002 has no game between two American League clubs";
  Diveved nl(root_, view_, launcher_);
  ASSERT_TRUE(ChooseSeason(nl, "2002 NL"));
  ASSERT_TRUE(ReadCurrentScheduleGame(nl, alGame));
  EXPECT_EQ(TrimBlanks(nl.WeatherBuffer.VisitorClub), GetTeamByScheduleId(nl, games[alGame - 1].VisitorScheduleId, 7));
  EXPECT_EQ(TrimBlanks(nl.WeatherBuffer.HomeClub), GetTeamByScheduleId(nl, games[alGame - 1].HomeScheduleId, 7));

  ReadAutoSeriesBuffer(d);
  d.AutoSeriesBuffer.NextGameNumber = 40;
  d.AutoSeriesBuffer.StopAtTeam = AutoSeriesName("DIAMONDBACKS");
  d.AutoSeriesBuffer.TargetGameNumber = 99;
  StoreAutoSeries(d);
  EXPECT_EQ(Series(7).TargetGameNumber, 99);
  EXPECT_EQ(Series(8).NextGameNumber, 40);
  EXPECT_EQ(Series(8).StopAtTeam, "DIAMONDBA");
  EXPECT_NE(Series(8).TargetGameNumber, 99);  // each league keeps its own target
  // The buffer is left holding the other league's record as written.
  EXPECT_EQ(d.AutoSeriesBuffer, Series(8));

  EXPECT_FALSE(IsPlayEntryEnabled(7, PlayEntry::Series));
  EXPECT_FALSE(IsPlayEntryEnabled(14, PlayEntry::Series));
  EXPECT_TRUE(IsPlayEntryEnabled(1, PlayEntry::Series));
}

// A record never written is started at game 1 for both leagues of a shared
// schedule, and the caller goes on with its own league's record.
TEST_F(DivevedSeason, ASharedRecordStartedAtGameOneIsTheOwnLeaguesAfterwards) {
  Diveved& d = Start(7);
  const fs::path file = ResolveCaseInsensitive(d.SeasonFolderPath(), "AutoSeries");
  AutoSeriesRecord al = Series(7), nl = Series(8);
  al.NextGameNumber = nl.NextGameNumber = 0;
  al.TargetGameNumber = 5;
  nl.TargetGameNumber = 9;
  nl.SeriesHomeTeam = AutoSeriesName("GIANTS");
  WriteAutoSeries(file, 7, al);
  WriteAutoSeries(file, 8, nl);
  ReadAutoSeriesFromGameOne(d);
  EXPECT_EQ(d.AutoSeriesBuffer.NextGameNumber, 1);
  EXPECT_EQ(d.AutoSeriesBuffer, Series(7));
  EXPECT_EQ(d.AutoSeriesBuffer.TargetGameNumber, 5);
  EXPECT_EQ(Series(8).NextGameNumber, 1);
  EXPECT_EQ(Series(8).TargetGameNumber, 9);
  EXPECT_EQ(TrimBlanks(Series(8).SeriesHomeTeam), "GIANTS");
}

TEST_F(DivevedSeason, ScheduleReadsWriteNothing) {
  Diveved& d = Start(1);
  const ScheduleRecord game = Schedule(1)[4];
  const std::string home = GetTeamByScheduleId(d, game.HomeScheduleId, 1);
  const fs::path weatherFile = WeatherFilePath(d.SeasonFolderPath(), home);
  const WeatherRecord saved = ReadWeatherRecord(weatherFile, 1);
  ASSERT_TRUE(ReadCurrentScheduleGame(d, 5));
  EXPECT_EQ(ReadWeatherRecord(weatherFile, 1), saved);
  EXPECT_EQ(TrimBlanks(d.WeatherBuffer.HomeClub), home);
  EXPECT_EQ(TrimBlanks(d.WeatherBuffer.VisitorClub), GetTeamByScheduleId(d, game.VisitorScheduleId, 1));

  // One past the last game: no game, nothing changed but the schedule buffer.
  const WeatherRecord before = d.WeatherBuffer;
  EXPECT_FALSE(ReadCurrentScheduleGame(d, static_cast<int>(Schedule(1).size()) + 1));
  EXPECT_EQ(d.ScheduleBuffer, ScheduleRecord{});
  EXPECT_EQ(d.WeatherBuffer, before);
}

TEST_F(DivevedSeason, TemperatureAdjustmentBands) {
  struct Case {
    int temperature;
    const char* time;
    std::optional<int16_t> expected;
  } cases[] = {{55, "DAY", 0}, {56, "DAY", 2},    {77, "NIGHT", 2},  {78, "DAY", 0},
               {90, "DAY", 0}, {91, "DAY  ", -4}, {91, "NIGHT", -2}, {95, "", std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(TemperatureAdjustmentOf(c.temperature, c.time), c.expected) << c.temperature << " " << c.time;
}

TEST_F(DivevedSeason, QuickGameLaunchWritesTheWholeHandOver) {
  Diveved& d = Start(1);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  const ScheduleRecord game = Schedule(1)[0];
  const PlayOutcome outcome = PlayScheduledGame(d, PlayEntry::QuickGame);
  ASSERT_EQ(outcome.kind, PlayOutcome::Kind::Launched);
  EXPECT_EQ(launcher_.launched, std::vector<std::string>{"GAME"});
  EXPECT_EQ(Series(1).NextGameNumber, 2);

  GameState state;
  HandOverExtras extras;
  LoadDivevedState(state, extras, root_);
  EXPECT_EQ(state.GameMode, 2);
  EXPECT_TRUE(state.VisitorComputerManaged && state.HomeComputerManaged);
  EXPECT_EQ(state.HomeTeamName.size(), 12u);  // the record's whole field
  const std::string home = GetTeamByScheduleId(d, game.HomeScheduleId, 1);
  EXPECT_EQ(TrimBlanks(state.HomeTeamName), home);
  EXPECT_EQ(state.CurrentTeam, home);
  EXPECT_EQ(state.GameMonth, *GameMonthOf(game.MonthNumber));

  const WeatherRecord weather = ReadWeatherRecord(WeatherFilePath(d.SeasonFolderPath(), home), 1);
  EXPECT_EQ(TrimBlanks(weather.TimeOfDay), game.DayNightCode == 1 ? "DAY" : "NIGHT");
  EXPECT_EQ(weather.TemperatureEnduranceAdjustment, *TemperatureAdjustmentOf(weather.Temperature, weather.TimeOfDay));
  EXPECT_NE(TrimBlanks(weather.ParkName), "");
}

// Automatic rosters are made ready before each launch, the visitor's first;
// rosters kept by hand are left as they are.
TEST_F(DivevedSeason, LaunchMakesRostersReadyOnlyWhenTheyAreAutomatic) {
  Diveved& d = Start(1);
  const ScheduleRecord game = Schedule(1)[0];
  const fs::path folder = d.SeasonFolderPath();
  const fs::path visitor = PlayerFileName(folder, GetTeamByScheduleId(d, game.VisitorScheduleId, 1), TeamFile::Roster);
  const fs::path home = PlayerFileName(folder, GetTeamByScheduleId(d, game.HomeScheduleId, 1), TeamFile::Roster);
  const auto setFirstStatus = [](const fs::path& roster, int16_t status) {
    RosterRecord r = ReadRosterRecord(roster, 1);
    r.BatterStatus = status;
    WriteRosterRecord(roster, 1, r);
  };
  const auto launchGameOne = [&](bool manual) {
    SetNextGame(1, 1);
    d.state.ManualRosterFlags[1] = manual;
    EXPECT_TRUE(ReadNextGameForPlay(d));
    return PlayScheduledGame(d, PlayEntry::QuickGame);
  };
  for (const fs::path& roster : {visitor, home}) setFirstStatus(roster, 1);  // "do not play"

  const std::string visitorBefore = ReadWholeFile(visitor), homeBefore = ReadWholeFile(home);
  ASSERT_EQ(launchGameOne(true).kind, PlayOutcome::Kind::Launched);
  EXPECT_EQ(ReadWholeFile(visitor), visitorBefore);
  EXPECT_EQ(ReadWholeFile(home), homeBefore);

  ASSERT_EQ(launchGameOne(false).kind, PlayOutcome::Kind::Launched);
  EXPECT_EQ(ReadRosterRecord(visitor, 1).BatterStatus, 0);  // no team game played yet
  EXPECT_EQ(ReadRosterRecord(home, 1).BatterStatus, 0);

  // The visitor's roster comes first: with both damaged, it is the one named.
  for (const fs::path& roster : {visitor, home}) {
    RosterRecord r = ReadRosterRecord(roster, 1);
    r.Positions[1] = 12;
    WriteRosterRecord(roster, 1, r);
  }
  try {
    launchGameOne(false);
    ADD_FAILURE() << "a damaged roster was taken";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find(visitor.filename().string()), std::string::npos) << e.what();
  }
}

TEST_F(DivevedSeason, EligibilityWritesOnlyChangedRecordsAndNamesADamagedOneAtItsTurn) {
  Diveved& d = Start(1);
  const fs::path folder = d.SeasonFolderPath();
  const std::string club = GetTeamByScheduleId(d, Schedule(1)[0].HomeScheduleId, 1);
  const fs::path roster = PlayerFileName(folder, club, TeamFile::Roster);
  ComputeTeamEligibility(folder, 1, club, d.Availability());
  const std::string ready = ReadWholeFile(roster);

  // A second pass finds every record as it would write it: the file stays.
  struct stat before {};
  ASSERT_EQ(::stat(roster.c_str(), &before), 0);
  ComputeTeamEligibility(folder, 1, club, d.Availability());
  struct stat after {};
  ASSERT_EQ(::stat(roster.c_str(), &after), 0);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(ReadWholeFile(roster), ready);

  // A damaged record is named when the pass comes to it, in a unit or not,
  // and the records before it stay as they were.
  const RosterCounts counts = ReadRosterCounts(roster);
  for (int number : {1, 3, counts.Hitters + counts.Pitchers}) {
    for (bool inUnit : {false, true}) {
      RosterRecord damaged = ReadRosterRecord(roster, number);
      damaged.Positions[1] = 12;
      WriteRosterRecord(roster, number, damaged);
      const std::string written = ReadWholeFile(roster);
      try {
        FileUnitScope unit(nullptr, inUnit);
        ComputeTeamEligibility(folder, 1, club, d.Availability());
        if (unit.Unit() != nullptr) unit.Unit()->Commit();
        ADD_FAILURE() << "record " << number << " was taken";
      } catch (const DataFileError& e) {
        EXPECT_NE(std::string(e.what()).find("record " + std::to_string(number) + ": position 1 holds 12"),
                  std::string::npos)
            << e.what();
      }
      EXPECT_EQ(ReadWholeFile(roster), written) << number;
      WriteFileAtomically(roster, ready);
    }
  }
}

TEST_F(DivevedSeason, ManualRostersAreLaunchedAsTheyStand) {
  Diveved& d = Start(1);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  const ScheduleRecord game = Schedule(1)[0];
  std::vector<std::pair<fs::path, std::string>> rosters;
  for (int id : {game.VisitorScheduleId, game.HomeScheduleId}) {
    const fs::path file = PlayerFileName(d.SeasonFolderPath(), GetTeamByScheduleId(d, id, 1), TeamFile::Roster);
    // A choice the automatic pass would undo: a batter off the roster.
    RosterRecord first = ReadRosterRecord(file, 1);
    first.ActiveRosterFlag = 0;
    first.BatterStatus = 1;
    WriteRosterRecord(file, 1, first);
    rosters.emplace_back(file, ReadWholeFile(file));
  }
  d.state.ManualRosterFlags[1] = true;
  ASSERT_EQ(PlayScheduledGame(d, PlayEntry::QuickGame).kind, PlayOutcome::Kind::Launched);
  for (const auto& [file, bytes] : rosters) EXPECT_EQ(ReadWholeFile(file), bytes) << file;
}

// The launch reads the clubs' cards and records in one batch first: a card
// that is missing or damaged is still named by the eligibility pass, with the
// message an ordinary read of it gives, and nothing is written.
TEST_F(DivevedSeason, ALaunchNamesAMissingOrDamagedCardAsAnOrdinaryReadDoes) {
  struct Case {
    const char* what;
    bool pitcher;
    std::function<void(const fs::path&)> spoil;
  } cases[] = {
      {"missing hitter card", false, [](const fs::path& f) { fs::remove(f); }},
      {"short hitter card", false, [](const fs::path& f) { fs::resize_file(f, 40); }},
      {"short pitcher card", true, [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Diveved& d = Start(1);
    SetNextGame(1, 1);
    ASSERT_TRUE(ReadNextGameForPlay(d));
    const fs::path folder = d.SeasonFolderPath();
    const std::string home = GetTeamByScheduleId(d, Schedule(1)[0].HomeScheduleId, 1);
    const std::shared_ptr<const Roster> roster = ReadSharedRoster(PlayerFileName(folder, home, TeamFile::Roster));
    const fs::path card = c.pitcher
                              ? PitcherCardPath(folder, home, OpposingHand::Right, roster->Pitchers[0].PitcherCode)
                              : HitterCardPath(folder, home, OpposingHand::Right, roster->Hitters[0].BatterCode);
    const std::string cardBytes = fs::exists(card) ? ReadWholeFile(card) : std::string();
    c.spoil(card);
    std::string expected;
    try {
      c.pitcher ? (void)ReadSharedPitcherCard(card) : (void)ReadSharedHitterCard(card);
    } catch (const DataFileError& e) {
      expected = e.what();
    }
    ASSERT_FALSE(expected.empty());
    const fs::path series = ResolveCaseInsensitive(folder, "AutoSeries");
    const std::string seriesBefore = ReadWholeFile(series);
    try {
      PlayScheduledGame(d, PlayEntry::QuickGame);
      ADD_FAILURE() << "the launch took the spoilt card";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.what(), expected);
    }
    EXPECT_EQ(ReadWholeFile(series), seriesBefore);
    EXPECT_TRUE(launcher_.launched.empty());
    WriteFileAtomically(card, cardBytes);
  }
}

// The connection the start opened serves a launch's reads only when it is on
// the season's database.
TEST_F(DivevedSeason, TheStartsConnectionServesTheLaunchOnlyWhenItIsOnTheDatabase) {
  const fs::path elsewhere = root_ / "elsewhere.db";
  for (bool same : {true, false}) {
    SCOPED_TRACE(same ? "the season's database" : "another file");
    Diveved& d = Start(1);
    auto db = std::make_unique<Database>(same ? d.DatabaseFile() : elsewhere);
    const Database* const given = db.get();
    d.AdoptDatabase(std::move(db));
    {
      const SharedDatabaseScope scope(d);
      std::optional<Database> local;
      Database& used = d.OpenDatabase(local);
      EXPECT_EQ(&used == given, same);
      EXPECT_EQ(used.File(), d.DatabaseFile());
    }
    EXPECT_EQ(d.sharedDatabase, nullptr);  // let go with the scope
  }
}

TEST_F(DivevedSeason, LaunchThatFailsLeavesTheGameToPlayNext) {
  Diveved& d = Start(1);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  fs::remove_all(WeatherFilePath(d.SeasonFolderPath(), TrimBlanks(d.WeatherBuffer.HomeClub)).parent_path());
  EXPECT_THROW(PlayScheduledGame(d, PlayEntry::QuickGame), DataFileError);
  EXPECT_EQ(Series(1).NextGameNumber, 1);
  EXPECT_TRUE(launcher_.launched.empty());
}

// A home club that the season's park dispatch does not serve (here a National
// League club at home in the American League's schedule) is refused rather
// than played in an earlier game's park and weather.
TEST_F(DivevedSeason, LaunchAtAHomeClubWithoutAParkIsRefused) {
  Diveved& d = Start(1);
  std::vector<ScheduleRecord> games = Schedule(1);
  games[0].HomeScheduleId = 5;  // a 1995 National League club
  WriteSchedule(*ScheduleFile(d.SeasonFolderPath(), 1), games);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  EXPECT_THROW(PlayScheduledGame(d, PlayEntry::QuickGame), DataFileError);
  EXPECT_EQ(Series(1).NextGameNumber, 1);
  EXPECT_TRUE(launcher_.launched.empty());
}

// Plays an automatic run through as the cycle would (GAME and DERIZOZ leave
// the state as DIVEVED saved it): returns the games launched.
TEST_F(DivevedSeason, GameNumberRunPlaysUpToTheTargetAndStops) {
  Diveved& d = Start(1);
  SetNextGame(1, 3);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  EXPECT_EQ(StartAutoPlayToGame(d, 2).kind, PlayOutcome::Kind::Refused);
  EXPECT_EQ(view_.messages.back(), "TVR Diveved: Game Number must be equal or greater than currrent scheduled game");
  EXPECT_EQ(Series(1).NextGameNumber, 3);

  ASSERT_EQ(StartAutoPlayToGame(d, 6).kind, PlayOutcome::Kind::Launched);
  std::vector<int> shown = {view_.shownGameNumber};  // the Play Game window's " Game"
  StartOutcome last;
  for (int i = 0; i < 10; ++i) {
    if (!(last = Restart()).launched) break;
    shown.push_back(view_.shownGameNumber);
  }
  EXPECT_EQ(launcher_.launched.size(), 3u);  // games 3, 4 and 5
  EXPECT_EQ(shown, (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(Series(1).NextGameNumber, 6);
  EXPECT_EQ(d_->state.GameMode, 0);
  EXPECT_TRUE(d_->SequenceEnded);
  EXPECT_FALSE(last.showSplash);     // straight to the main window
  EXPECT_FALSE(Restart().launched);  // the saved GameMode 0 starts nothing

  // A target equal to the next game plays that game alone.
  ASSERT_TRUE(ReadNextGameForPlay(*d_));
  ASSERT_EQ(StartAutoPlayToGame(*d_, 6).kind, PlayOutcome::Kind::Launched);
  EXPECT_FALSE(Restart().launched);
  EXPECT_EQ(launcher_.launched.size(), 4u);
  EXPECT_EQ(Series(1).NextGameNumber, 7);
}

TEST_F(DivevedSeason, SeriesStopsAtTheFirstOtherPairing) {
  Diveved& d = Start(1);
  const auto games = Schedule(1);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  ASSERT_EQ(PlayScheduledGame(d, PlayEntry::Series).kind, PlayOutcome::Kind::Launched);
  for (int i = 0; i < 20; ++i)
    if (!Restart().launched) break;
  size_t sameSeries = 1;
  while (games[sameSeries].HomeScheduleId == games[0].HomeScheduleId &&
         games[sameSeries].VisitorScheduleId == games[0].VisitorScheduleId)
    ++sameSeries;
  EXPECT_EQ(launcher_.launched.size(), sameSeries);
  EXPECT_EQ(Series(1).NextGameNumber, static_cast<int>(sameSeries) + 1);
  EXPECT_EQ(d_->state.GameMode, 0);
}

TEST_F(DivevedSeason, TeamRunPlaysItsFirstGameAndStopsBeforeTheTeamsNextGame) {
  Diveved& d = Start(1);
  const auto games = Schedule(1);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  const std::string team = TrimBlanks(d.WeatherBuffer.HomeClub);  // plays in the first game
  EXPECT_EQ(StartTeamAutoPlay(d, false, "").kind, PlayOutcome::Kind::Refused);
  EXPECT_EQ(view_.messages.back(), "DIVEVED: Please Select Team");

  ASSERT_EQ(StartTeamAutoPlay(d, false, team).kind, PlayOutcome::Kind::Launched);
  for (int i = 0; i < 40; ++i)
    if (!Restart().launched) break;
  size_t next = 1;
  const int id = games[0].HomeScheduleId;
  while (games[next].HomeScheduleId != id && games[next].VisitorScheduleId != id) ++next;
  EXPECT_EQ(launcher_.launched.size(), next);
  EXPECT_EQ(Series(1).NextGameNumber, static_cast<int>(next) + 1);
  EXPECT_EQ(d_->state.GameMode, 0);
}

// Out of town: the quick games go on until the chosen club plays, and its
// game is then launched to be played by hand.
TEST_F(DivevedSeason, OutOfTownRunLaunchesTheTeamsGameAsAManualGame) {
  Diveved& d = Start(1);
  const auto games = Schedule(1);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  const std::string team = TrimBlanks(d.WeatherBuffer.HomeClub);  // plays in the first game
  ASSERT_EQ(StartTeamAutoPlay(d, true, team).kind, PlayOutcome::Kind::Launched);
  const auto saved = [&] {
    GameState state;
    HandOverExtras extras;
    LoadDivevedState(state, extras, root_);
    return state;
  };
  EXPECT_EQ(saved().GameMode, 4);  // its first game is a quick game all the same
  for (int i = 0; i < 40 && saved().GameMode == 4; ++i) ASSERT_TRUE(Restart().launched);
  size_t next = 1;
  const int id = games[0].HomeScheduleId;
  while (games[next].HomeScheduleId != id && games[next].VisitorScheduleId != id) ++next;
  EXPECT_EQ(launcher_.launched.size(), next + 1);  // the quick games and the team's game
  EXPECT_EQ(Series(1).NextGameNumber, static_cast<int>(next) + 2);
  const GameState last = saved();
  EXPECT_EQ(last.GameMode, 1);
  EXPECT_FALSE(last.VisitorComputerManaged || last.HomeComputerManaged);
  EXPECT_TRUE(last.OutOfTownFlag);
  EXPECT_EQ(last.OutOfTownStartGame, 1);
  EXPECT_FALSE(d_->SequenceEnded);
}

TEST_F(DivevedSeason, RunEndsWithTheSchedule) {
  Diveved& d = Start(1);
  const int last = static_cast<int>(Schedule(1).size());
  SetNextGame(1, last);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  ASSERT_EQ(StartAutoPlayToGame(d, 32000).kind, PlayOutcome::Kind::Launched);
  const StartOutcome next = Restart();
  EXPECT_FALSE(next.launched);
  EXPECT_TRUE(next.showSplash);  // the season is over, not a run stopped
  EXPECT_EQ(d_->state.GameMode, 0);
  EXPECT_EQ(launcher_.launched.size(), 1u);
}

// Every file of the data root but the database (with its log) and the
// postings' staging folders, by path.
std::map<std::string, std::string> RootFiles(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && it->path().filename() == kPostingStagingFolder) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && !it->path().filename().string().starts_with("TVR.db"))
      files[it->path().lexically_relative(root).string()] = ReadWholeFile(it->path());
  }
  return files;
}

void MarkPosted(const fs::path& root, int code, int game, const std::string& by) {
  Database db(root / "TVR.db");
  EnsurePostingTables(db);
  db.Execute("INSERT INTO PostedGames (seasonLeague, Game, PostedBy) VALUES (?, ?, ?)",
             {int64_t{code}, int64_t{game}, by});
}

TEST_F(DivevedSeason, AGameTheRunReadiedAndNeverPlayedIsReadiedAgain) {
  Diveved& d = Start(1);
  const auto games = Schedule(1);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  ASSERT_EQ(StartAutoPlayToGame(d, 4).kind, PlayOutcome::Kind::Launched);
  const std::string visitor = d.state.VisitorTeamName;
  // Its GAME was stopped before it wrote the game: the next start readies
  // game 1 again instead of going on to game 2.
  ASSERT_TRUE(Restart(false).launched);
  EXPECT_EQ(launcher_.launched, (std::vector<std::string>{"GAME", "GAME"}));
  EXPECT_EQ(Series(1).NextGameNumber, 2);
  EXPECT_EQ(d_->state.VisitorTeamName, visitor);
  EXPECT_EQ(d_->state.GameOver, 0);
  // Played this time, the run goes on with game 2 and ends before game 4.
  for (int i = 0; i < 5; ++i)
    if (!Restart().launched) break;
  EXPECT_EQ(launcher_.launched.size(), 4u);
  EXPECT_EQ(Series(1).NextGameNumber, 4);
  EXPECT_EQ(d_->state.GameMode, 0);
}

TEST_F(DivevedSeason, ALaunchWhoseGameCannotStartLeavesEveryFileAsItWas) {
  for (const PlayEntry entry : {PlayEntry::QuickGame, PlayEntry::Series}) {
    Diveved& d = Start(1);
    ASSERT_TRUE(ReadNextGameForPlay(d));
    const auto before = RootFiles(root_);
    launcher_.answer = LaunchResult::Status::Missing;
    EXPECT_EQ(PlayScheduledGame(d, entry).launch.status, LaunchResult::Status::Missing);
    EXPECT_EQ(RootFiles(root_), before);
  }
  Diveved& d = Start(1);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  const auto before = RootFiles(root_);
  EXPECT_EQ(StartAutoPlayToGame(d, 9).launch.status, LaunchResult::Status::Missing);
  EXPECT_EQ(RootFiles(root_), before);
}

// Games recorded on the board with Scorvex are posted already: every play
// entry, a single game as well as a run, passes over them to the next game
// still to play, and the schedule window shows that game as the next.
TEST_F(DivevedSeason, GamesPostedAlreadyAreNeitherPlayedNorReadied) {
  for (const PlayEntry entry : {PlayEntry::ManualGame, PlayEntry::QuickGame}) {
    SCOPED_TRACE(static_cast<int>(entry));
    Diveved& d = Start(1);
    const auto games = Schedule(1);
    SetNextGame(1, 3);
    MarkPosted(root_, 1, 3, "Scorvex");
    MarkPosted(root_, 1, 4, "Scorvex");
    ScheduleWindowModel shown;
    LoadScheduleWindow(d, shown);
    EXPECT_EQ(shown.nextGame.rfind("Game 5 ", 0), 0u) << shown.nextGame;
    launcher_.launched.clear();
    view_.messages.clear();
    ASSERT_EQ(PlayScheduledGame(d, entry).kind, PlayOutcome::Kind::Launched);
    EXPECT_EQ(launcher_.launched, std::vector<std::string>{"GAME"});
    EXPECT_EQ(Series(1).NextGameNumber, 6);
    EXPECT_EQ(view_.messages, (std::vector<std::string>{
                                  "TVR Diveved: Game 3 has already been posted (by Scorvex); it is passed over.",
                                  "TVR Diveved: Game 4 has already been posted (by Scorvex); it is passed over."}));
    EXPECT_EQ(TrimBlanks(d.state.HomeTeamName), GetTeamByScheduleId(d, games[4].HomeScheduleId, 1));
    Database(root_ / "TVR.db").Execute("DELETE FROM PostedGames");
  }

  // A run passes over them and readies game 5.
  Diveved& d = Start(1);
  SetNextGame(1, 3);
  MarkPosted(root_, 1, 3, "Scorvex");
  MarkPosted(root_, 1, 4, "Scorvex");
  ASSERT_TRUE(ReadNextGameForPlay(d));
  ASSERT_EQ(StartAutoPlayToGame(d, 8).kind, PlayOutcome::Kind::Launched);
  EXPECT_EQ(Series(1).NextGameNumber, 6);
  const auto& said = view_.messages;
  EXPECT_NE(std::find(said.begin(), said.end(),
                      "TVR Diveved: Game 4 has already been posted (by Scorvex); it is passed over."),
            said.end());
  EXPECT_EQ(TrimBlanks(d.state.HomeTeamName), GetTeamByScheduleId(d, Schedule(1)[4].HomeScheduleId, 1));
}

TEST_F(DivevedSeason, AHandOverWhoseMadeFilesAreOwedGoesToDerizozFirst) {
  Diveved& d = Start(1);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  ASSERT_EQ(StartAutoPlayToGame(d, 9).kind, PlayOutcome::Kind::Launched);
  FinishLaunchedGame();
  {
    Database db(root_ / "TVR.db");
    db.Execute("INSERT INTO PendingRefresh (seasonLeague) VALUES (1)");
  }
  ASSERT_TRUE(Restart(false).launched);
  EXPECT_EQ(launcher_.launched.back(), "DERIZOZ");
  {
    Database db(root_ / "TVR.db");
    ClearOwedRefresh(db, 1);
  }
  ASSERT_TRUE(Restart(false).launched);
  EXPECT_EQ(launcher_.launched.back(), "GAME");
  EXPECT_EQ(Series(1).NextGameNumber, 3);
}

// A finished game DERIZOZ cannot be started for stays as GAME left it: the
// run does not ready its next game over it, and the start says it failed.
TEST_F(DivevedSeason, AHandOverDerizozCannotTakeStaysAndTheStartFails) {
  Diveved& d = Start(1);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  ASSERT_EQ(StartAutoPlayToGame(d, 9).kind, PlayOutcome::Kind::Launched);
  FinishLaunchedGame(false);
  const auto before = RootFiles(root_);
  launcher_.answer = LaunchResult::Status::Missing;
  const StartOutcome start = Restart(false);
  EXPECT_TRUE(start.failed);
  EXPECT_FALSE(start.launched);
  EXPECT_EQ(launcher_.launched, (std::vector<std::string>{"GAME", "DERIZOZ"}));
  EXPECT_EQ(RootFiles(root_), before);
}

TEST_F(DivevedSeason, SavedGameInProgressContinuesNoRun) {
  Diveved& d = Start(1);
  d.state.GameMode = 3;
  d.state.ResumeMarker = 100;
  SaveDivevedState(d.state, d.extras, root_);
  const StartOutcome start = Restart();
  EXPECT_FALSE(start.launched);
  EXPECT_TRUE(start.showSplash);
  EXPECT_EQ(d_->state.ResumeMarker, 100);
  EXPECT_EQ(ShowSeasonAndSave(*d_), "1995 AL");
  ASSERT_TRUE(ContinueSavedGame(*d_).has_value());
  EXPECT_EQ(launcher_.launched, std::vector<std::string>{"GAME"});
}

TEST_F(DivevedSeason, NineteenNinetySevenIsRefusedWithAMessage) {
  Diveved d(root_, view_, launcher_);
  d.state.LeagueSeasonCode = 17;
  d.state.SeasonFolder = "TVR95/";  // any folder: nothing is read
  EXPECT_EQ(PlayScheduledGame(d, PlayEntry::QuickGame).kind, PlayOutcome::Kind::Refused);
  EXPECT_FALSE(view_.messages.empty());
  EXPECT_TRUE(launcher_.launched.empty());
  // A run of it ends rather than launching the clubs the buffers last held.
  d.state.GameMode = 5;
  d.AutoSeriesBuffer.NextGameNumber = 3;
  EXPECT_FALSE(LoadNextScheduledGame(d));
  EXPECT_EQ(d.state.GameMode, 0);
}

TEST_F(DivevedSeason, ClearSeasonScheduleResetsOnlyTheNextGame) {
  Diveved& d = Start(8);
  ReadAutoSeriesBuffer(d);
  d.AutoSeriesBuffer.NextGameNumber = 50;
  d.AutoSeriesBuffer.TargetGameNumber = 60;
  d.AutoSeriesBuffer.SeriesHomeTeam = "GIANTS";
  d.AutoSeriesBuffer.SeriesVisitorTeam = "DODGERS";
  d.AutoSeriesBuffer.StopAtTeam = "REDS";
  StoreAutoSeries(d);
  ClearSeasonSchedule(d);
  const AutoSeriesRecord cleared = Series(8);
  EXPECT_EQ(cleared.NextGameNumber, 1);
  EXPECT_EQ(cleared.TargetGameNumber, 60);
  EXPECT_EQ(TrimBlanks(cleared.SeriesHomeTeam), "GIANTS");
  EXPECT_EQ(TrimBlanks(cleared.SeriesVisitorTeam), "DODGERS");
  EXPECT_EQ(TrimBlanks(cleared.StopAtTeam), "REDS");
  EXPECT_EQ(Series(7).NextGameNumber, 50);
}

// Menu use is GameMode 0, but for a game left for later: it keeps its mode
// (a manual game played out then still goes to DERIZOZ to be posted).
TEST_F(DivevedSeason, StatisticsProgramStartsWithGameModeZeroSavedButForAGameLeftForLater) {
  const struct {
    int16_t mode, resumeMarker, gameOver, saved;
  } cases[] = {{3, 0, 0, 0}, {1, 0, 1, 0}, {1, 100, 0, 1}, {2, 100, 0, 2}, {0, 100, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", resume " << c.resumeMarker);
    Diveved& d = Start(1);
    d.state.GameMode = c.mode;
    d.state.ResumeMarker = c.resumeMarker;
    d.state.GameOver = c.gameOver;
    d.state.VisitorTeamName = "TIGERS";
    SaveDivevedState(d.state, d.extras, root_);
    launcher_.launched.clear();
    StartStatistics(d);
    EXPECT_EQ(launcher_.launched, std::vector<std::string>{"DERIZOZ"});
    GameState saved;
    HandOverExtras extras;
    LoadDivevedState(saved, extras, root_);
    EXPECT_EQ(saved.GameMode, c.saved);
    EXPECT_EQ(saved.ResumeMarker, c.resumeMarker);
    EXPECT_EQ(TrimBlanks(saved.VisitorTeamName), "TIGERS");
  }
}

// DIVEVED holds the state of the season it shows: a season chosen brings its
// own state file, so that a save never carries one season's game into
// another's file, and a game left for later in one season is never written
// over by the state held for another (choosing back and forth, saving
// between, as the Stats command and closing the window do).
TEST_F(DivevedSeason, ASeasonChosenBringsItsOwnStateAndEachKeepsItsGameLeftForLater) {
  Diveved& d = Start(1);
  const auto leaveAGame = [&](const char* visitor, const char* home) {
    d.state.ResumeMarker = 100;
    d.state.GameMode = 1;
    d.state.VisitorTeamName = visitor;
    d.state.HomeTeamName = home;
    SaveDivevedState(d.state, d.extras, root_);
  };
  leaveAGame("TIGERS", "YANKEES");
  d.state.ActualLineupFlags[2] = true;  // chosen in the Actual Lineups window, not saved yet
  // A season never saved holds no game of the other.
  ASSERT_TRUE(ChooseSeason(d, "1995 NL"));
  EXPECT_NE(d.state.ResumeMarker, 100);
  EXPECT_TRUE(TrimBlanks(d.state.VisitorTeamName).empty());
  EXPECT_TRUE(d.state.ActualLineupFlags[2]);
  leaveAGame("CUBS", "METS");
  ASSERT_TRUE(ChooseSeason(d, "1995 AL"));
  EXPECT_EQ(TrimBlanks(d.state.VisitorTeamName), "TIGERS");
  SaveDivevedState(d.state, d.extras, root_);
  ASSERT_TRUE(ChooseSeason(d, "1995 NL"));
  EXPECT_EQ(TrimBlanks(d.state.VisitorTeamName), "CUBS");
  EXPECT_EQ(d.state.ResumeMarker, 100);
  SaveDivevedState(d.state, d.extras, root_);
  // The same season chosen again keeps what is held.
  d.state.CurrentTeam = "METS";
  ASSERT_TRUE(ChooseSeason(d, "1995 NL"));
  EXPECT_EQ(TrimBlanks(d.state.CurrentTeam), "METS");

  for (const auto& [code, visitor] : {std::pair{1, "TIGERS"}, std::pair{2, "CUBS"}}) {
    WriteActiveDir(root_, {static_cast<int16_t>(code), "TVR95/"});
    GameState saved;
    HandOverExtras extras;
    LoadDivevedState(saved, extras, root_);
    EXPECT_EQ(saved.ResumeMarker, 100) << code;
    EXPECT_EQ(TrimBlanks(saved.VisitorTeamName), visitor) << code;
  }
}

// With no season, the start keeps "Select Season" and writes activeDir with
// code 0 and no state file.
TEST_F(DivevedSeason, NoSeasonShownWritesOnlyAnEmptyActiveDir) {
  Diveved d(root_, view_, launcher_);
  fs::remove(ActiveDirPath(root_));
  StartDiveved(d);
  EXPECT_EQ(ShowSeasonAndSave(d), kSelectSeason);
  EXPECT_EQ(ReadActiveDir(root_).LeagueSeasonCode, 0);
  EXPECT_TRUE(launcher_.launched.empty());
}

TEST_F(DivevedSeason, InterleagueGameOfTwoPickedClubs) {
  Diveved& d = Start(1);
  const std::vector<std::string> own = FillPickTeamsLists(d, false);
  const std::vector<std::string> both = FillPickTeamsLists(d, true);
  ASSERT_GT(both.size(), own.size());
  EXPECT_TRUE(std::equal(own.begin(), own.end(), both.begin()));            // the own league first
  EXPECT_NE(std::find(own.begin(), own.end(), "AL All Stars"), own.end());  // all-stars offered too
  {
    // 1956 has no games between the leagues: its own clubs are offered twice.
    Database db(root_ / "TVR.db");
    for (const auto& [code, team] : {std::pair{21, "GIANTS"}, {21, "DODGERS"}, {22, "YANKEES"}})
      db.Execute("INSERT INTO Teams (LeagueID, ScheduleID, Team) VALUES (?, 1, ?)", {int64_t{code}, team});
    Diveved nl56(root_, view_, launcher_);
    nl56.state.LeagueSeasonCode = 21;
    EXPECT_EQ(FillPickTeamsLists(nl56, true), (std::vector<std::string>{"GIANTS", "DODGERS", "GIANTS", "DODGERS"}));
  }

  BeginOtherGame(d, true);
  EXPECT_FALSE(PickTeams(d, "YANKEES", "YANKEES"));
  // Rosters kept by hand stay as they are; automatic ones are made ready for
  // the game, both clubs', when it is launched: the pick writes nothing.
  std::vector<fs::path> rosters;
  for (const char* club : {"DODGERS", "YANKEES"}) {
    rosters.push_back(PlayerFileName(d.SeasonFolderPath(), club, TeamFile::Roster));
    RosterRecord first = ReadRosterRecord(rosters.back(), 1);
    first.BatterStatus = 1;  // "do not play"
    WriteRosterRecord(rosters.back(), 1, first);
  }
  d.state.ManualRosterFlags[1] = true;
  ASSERT_TRUE(PickTeams(d, "YANKEES", "DODGERS"));
  ASSERT_TRUE(PlayOtherGame(d, "JULY", "NIGHT").has_value());
  for (const fs::path& roster : rosters) EXPECT_EQ(ReadRosterRecord(roster, 1).BatterStatus, 1) << roster;
  launcher_.launched.clear();
  d.state.ManualRosterFlags[1] = false;
  ASSERT_TRUE(PickTeams(d, "YANKEES", "DODGERS"));
  for (const fs::path& roster : rosters) EXPECT_EQ(ReadRosterRecord(roster, 1).BatterStatus, 1) << roster;
  EXPECT_FALSE(PlayOtherGame(d, "", "DAY").has_value());  // no month: nothing launched
  for (const fs::path& roster : rosters) EXPECT_EQ(ReadRosterRecord(roster, 1).BatterStatus, 1) << roster;
  ASSERT_TRUE(PlayOtherGame(d, "JULY", "NIGHT").has_value());
  for (const fs::path& roster : rosters) EXPECT_EQ(ReadRosterRecord(roster, 1).BatterStatus, 0) << roster;
  EXPECT_EQ(launcher_.launched, std::vector<std::string>{"GAME"});

  GameState state;
  HandOverExtras extras;
  LoadDivevedState(state, extras, root_);
  EXPECT_EQ(state.GameMode, 0);
  EXPECT_EQ(state.ResumeMarker, 4);
  EXPECT_TRUE(state.InterleagueFlag);
  EXPECT_FALSE(state.NonScheduledGameFlag);
  EXPECT_EQ(state.HomeTeamName, "YANKEES");  // as picked, not padded
  EXPECT_EQ(state.GameMonth, "JULY");
  const WeatherRecord weather = ReadWeatherRecord(WeatherFilePath(d.SeasonFolderPath(), "YANKEES"), 1);
  EXPECT_EQ(TrimBlanks(weather.VisitorClub), "DODGERS");
  EXPECT_EQ(weather.TimeOfDay, "NIGHT");
  EXPECT_EQ(weather.TemperatureEnduranceAdjustment, *TemperatureAdjustmentOf(weather.Temperature, "NIGHT"));
}

// A home club no generator knows (an all-star team picked as the home side)
// keeps the park and weather of its record; the pitchers' temperature class
// is still set from that temperature.
TEST_F(DivevedSeason, AnOtherGameAtAParkNoGeneratorKnowsStillGetsItsTemperatureClass) {
  Diveved& d = Start(1);
  d.state.ManualRosterFlags[1] = true;  // the all-star roster is not made ready here
  const fs::path weatherFile = WeatherFilePath(d.SeasonFolderPath(), "AL All Stars");
  WeatherRecord before;
  before.ParkName = "SUMMER PARK";
  before.ParkName.resize(30, ' ');
  before.Temperature = 95;
  before.TemperatureEnduranceAdjustment = 7;
  WriteWeatherRecord(weatherFile, 1, before);

  BeginOtherGame(d, false);
  ASSERT_TRUE(PickTeams(d, "AL All Stars", "YANKEES"));
  ASSERT_TRUE(PlayOtherGame(d, "JULY", "DAY").has_value());
  const WeatherRecord after = ReadWeatherRecord(weatherFile, 1);
  EXPECT_EQ(TrimBlanks(after.ParkName), "SUMMER PARK");
  EXPECT_EQ(after.Temperature, 95);
  EXPECT_EQ(after.TimeOfDay, "DAY  ");
  EXPECT_EQ(after.TemperatureEnduranceAdjustment, -4);
}

TEST_F(DivevedSeason, AnUnpostedGameGoesToDerizozAndLeftLinesAreDiscarded) {
  Diveved& d = Start(1);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  ASSERT_EQ(StartAutoPlayToGame(d, 5).kind, PlayOutcome::Kind::Launched);
  // GAME finished game 1 and saved it, but DERIZOZ never posted it.
  FinishLaunchedGame(false);
  launcher_.launched.clear();
  EXPECT_TRUE(Restart().launched);
  EXPECT_EQ(launcher_.launched, std::vector<std::string>{"DERIZOZ"});
  // Once DERIZOZ has posted it, the run goes on.
  {
    Database db(root_ / "TVR.db");
    EnsurePostingTables(db);
    db.Execute("INSERT INTO PostedGames (seasonLeague, Game, PostedBy) VALUES (1, 1, 'DERIZOZ')");
  }
  // A player of the next game's home club still holds lines of some game.
  ASSERT_TRUE(ReadCurrentScheduleGame(*d_, 2));
  const std::string home = TrimBlanks(d_->WeatherBuffer.HomeClub);
  const Roster roster = ReadRoster(PlayerFileName(d_->SeasonFolderPath(), home, TeamFile::Roster));
  const fs::path batting =
      PlayerFileName(d_->SeasonFolderPath(), home, TrimBlanks(roster.Hitters[0].BatterCode), PlayerFile::Batting);
  BattingRecord left = ReadBattingRecord(batting);
  left.GameAtBats = 3;
  WriteBattingRecord(batting, left);
  launcher_.launched.clear();
  view_.messages.clear();
  EXPECT_TRUE(Restart().launched);
  EXPECT_EQ(launcher_.launched, std::vector<std::string>{"GAME"});
  EXPECT_EQ(ReadBattingRecord(batting).GameAtBats, 0);
  ASSERT_EQ(view_.messages.size(), 1u);
  EXPECT_NE(view_.messages[0].find(home), std::string::npos) << view_.messages[0];
}

// A game played by hand or as one quick game and finished, whose DERIZOZ
// never ran: the next start hands it to DERIZOZ (which asks about it) rather
// than letting the next launch discard its lines. Posted, or its lines
// cleared by DERIZOZ when a person chose not to post it, it is done.
TEST_F(DivevedSeason, AFinishedGameOfAPersonThatWasNeverPostedGoesToDerizoz) {
  for (const PlayEntry entry : {PlayEntry::ManualGame, PlayEntry::QuickGame}) {
    SCOPED_TRACE(static_cast<int>(entry));
    Diveved& d = Start(1);
    ASSERT_TRUE(ReadNextGameForPlay(d));
    ASSERT_EQ(PlayScheduledGame(d, entry).kind, PlayOutcome::Kind::Launched);
    const int game = Series(1).NextGameNumber - 1;
    // GAME played it and saved it finished; one of the home club's batters
    // holds his line of it.
    GameState state;
    HandOverExtras extras;
    LoadDivevedState(state, extras, root_);
    state.GameOver = 1;
    SaveDivevedState(state, extras, root_);
    const std::string home = TrimBlanks(state.HomeTeamName);
    const Roster roster = ReadRoster(PlayerFileName(d.SeasonFolderPath(), home, TeamFile::Roster));
    const fs::path batting =
        PlayerFileName(d.SeasonFolderPath(), home, TrimBlanks(roster.Hitters[0].BatterCode), PlayerFile::Batting);
    BattingRecord line = ReadBattingRecord(batting);
    line.GameAtBats = 4;
    WriteBattingRecord(batting, line);

    launcher_.launched.clear();
    EXPECT_TRUE(Restart().launched);
    EXPECT_EQ(launcher_.launched, std::vector<std::string>{"DERIZOZ"});
    EXPECT_EQ(ReadBattingRecord(batting).GameAtBats, 4);

    // Posted: the main window comes up.
    MarkPosted(root_, 1, game, "DERIZOZ");
    launcher_.launched.clear();
    EXPECT_FALSE(Restart().launched);
    EXPECT_TRUE(launcher_.launched.empty());
    // Not posted, its lines cleared: the same.
    Database(root_ / "TVR.db").Execute("DELETE FROM PostedGames");
    line.GameAtBats = 0;
    WriteBattingRecord(batting, line);
    EXPECT_FALSE(Restart().launched);
    EXPECT_TRUE(launcher_.launched.empty());
  }
}

}  // namespace
}  // namespace tvr
