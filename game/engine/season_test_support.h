/*
 * Test data starts as plain descriptions of hitters, pitchers and lineup lines, which the fixture
 * turns into real files in a folder of its own. SetUp points the Game at that folder and writes
 * both clubs; a test may then change the state or write a team, lineup or weather record again
 * before it runs the logic. What the logic did is read back from the recording screen, the
 * launcher, the files or the database, which is opened on request.
 */
#pragma once
// A small season for the tests of the lineups, the game start data and the
// end of the game: two clubs (the visiting BLUE JAYS, the home YANKEES) with
// rosters, hitter cards for both hands, pitcher and team files, lineup files
// against left- and right-handed starters and the home club's weather
// record; a screen that records what the logic showed; and a database in
// the temporary folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/player_files.h"
#include "common/formats/weather_record.h"
#include "common/process/program_launcher_test_support.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"

namespace tvr::testing_support {

namespace fs = std::filesystem;

// Everything the logic showed or opened, in order.
class RecordingScreen : public HeadlessScreen {
 public:
  // Announcer lines, messages and other events go to three separate lists. Order is kept within
  // each list but not between them.
  void WriteAnnouncerLine(std::string_view line) override { lines.emplace_back(line); }
  void ShowMessageBox(std::string_view text, std::string_view title, MessageIcon icon) override {
    messages.push_back({std::string(text), std::string(title), icon});
  }
  // Kept in the same list as the message boxes, with MessageIcon::None as the icon.
  void ShowMessage(std::string_view text, std::string_view title) override {
    messages.push_back({std::string(text), std::string(title), MessageIcon::None});
  }
  void PlaySound(std::string_view soundFile) override { events.push_back("sound " + std::string(soundFile)); }
  void StartEndOfGameDisplay(std::string_view winner) override {
    events.push_back("end display " + std::string(winner));
  }
  void CloseQuickPlayWindows() override { events.push_back("close quick play"); }
  void ShowMainWindow() override { events.push_back("main window"); }
  void ShowSubstitutionMenu() override { events.push_back("substitution menu"); }
  // The caller is told windowsOpen, so a test can set it to false to play a window that did not
  // open.
  bool ShowHitterSubstitutionWindow(int16_t side) override {
    events.push_back("hitter window " + std::to_string(side));
    return windowsOpen;
  }
  // The event is noted before the hook runs, and windowsOpen is read after it. The hook can
  // therefore make a substitution, or change the answer for this very call.
  bool ShowPitcherSubstitutionWindow(int16_t side) override {
    events.push_back("pitcher window " + std::to_string(side));
    if (onPitcherWindow) onPitcherWindow(side);
    return windowsOpen;
  }
  void ShowSettingsExitWindowAfterGame() override {
    events.push_back("settings after game");
    if (onSettingsWindow) onSettingsWindow();
  }
  // Returns without waiting; the length asked for is not recorded.
  void Pause(int32_t milliseconds) override {
    events.push_back("pause");
    if (onPause) onPause();
  }

  struct Message {
    std::string text;
    std::string title;
    MessageIcon icon;
  };
  std::vector<std::string> lines;
  std::vector<Message> messages;
  std::vector<std::string> events;
  bool windowsOpen = true;
  std::function<void(int16_t)> onPitcherWindow;
  std::function<void()> onSettingsWindow;
  // Called at each pause, while what paused is on screen.
  std::function<void()> onPause;
};

// One hitter as a test describes him. WriteTeam makes a roster record and two cards from it, so
// the defaults are those of an available regular with average figures on both cards.
struct TestHitter {
  std::string code;                    // "A.LEADOFF"
  // Index 0 is unused; a 0 in the others means no further position.
  std::array<int16_t, 5> positions{};  // 1..4
  int16_t status = 0;                  // 0 available, 1 do not play, 2 pinch hitter only
  int16_t active = 1;
  std::string bats = "RIGHT";
  int16_t atBats = 300;  // on both cards
  std::string average = ".250";
  std::string onBase = ".320";
  std::string slugging = ".400";
  int16_t sbf = 0;
  std::string grade = "C";
  // For "A.LEADOFF" the card name made is "X LEADOFF": the first two characters of the code are
  // replaced.
  std::string cardName;  // empty: made from the code
};

// One pitcher as a test describes him; the defaults make a right-handed, active starter of the
// first rank.
struct TestPitcher {
  std::string code;
  std::string throws = "R";
  int16_t starter = 1;  // PST
  int16_t rank = 1;     // SRANKING
  int16_t fatigue = 20;
  int16_t status = 1;
  int16_t active = 1;
  int16_t gamesRested = 0;  // none: no statistics file
  int16_t longRelief = 0;
  int16_t longRank = 0;
};

// Takes at most four positions, as the array has room for indexes 1 to 4. {3, 7} becomes 0, 3, 7,
// 0, 0.
inline TestHitter Hitter(std::string code, std::initializer_list<int16_t> positions) {
  TestHitter h;
  h.code = std::move(code);
  int k = 1;
  for (int16_t p : positions) h.positions[k++] = p;
  return h;
}

// The regulars in the batting order of the file against right-handers,
// the designated hitter last, then the bench and the pitchers' batting
// records.
inline std::vector<TestHitter> DefaultHitters() {
  // The two starters are listed here under the same codes as in DefaultPitchers; the reliever has
  // no batting record.
  return {Hitter("A.LEADOFF", {8}),        Hitter("B.SECOND", {4}),     Hitter("C.THIRD", {3}),
          Hitter("D.CLEANUP", {7}),        Hitter("E.FIFTH", {9}),      Hitter("F.SHORT", {6}),
          Hitter("G.CATCHER", {2}),        Hitter("H.HOTCORNER", {5}),  Hitter("I.DESIG", {3, 7}),
          Hitter("J.BENCHSS", {6, 4}),     Hitter("K.UTILITY", {5, 6}), Hitter("L.BACKUPC", {2}),
          Hitter("M.FOURTHOF", {7, 8, 9}), Hitter("P.ACE", {1}),        Hitter("Q.DEUCE", {1})};
}

inline std::vector<TestPitcher> DefaultPitchers(const std::string& aceThrows) {
  TestPitcher ace{"P.ACE", aceThrows, 1, 1, 20};
  // The second starter throws with the other hand: "R" for the ace gives "L" here, and anything
  // else gives "R". Each club thus has a starter of either hand.
  TestPitcher deuce{"Q.DEUCE", aceThrows == "R" ? "L" : "R", 1, 2, 18};
  TestPitcher relief{"R.RELIEF", "R", 0, 0, 0};
  relief.longRelief = 1;
  relief.longRank = 1;
  return {ace, deuce, relief};
}

struct LineupLine {
  std::string name;
  int16_t position;
};

// Against right-handers: the regulars in roster order, the designated hitter
// (0) last. Against left-handers the first two are swapped.
inline std::vector<LineupLine> DefaultLineupVsRight() {
  return {{"A.LEADOFF", 8}, {"B.SECOND", 4},  {"C.THIRD", 3},     {"D.CLEANUP", 7}, {"E.FIFTH", 9},
          {"F.SHORT", 6},   {"G.CATCHER", 2}, {"H.HOTCORNER", 5}, {"I.DESIG", 0}};
}
inline std::vector<LineupLine> DefaultLineupVsLeft() {
  auto lines = DefaultLineupVsRight();
  // Whole lines change places, so each player keeps his position and only the batting order
  // differs.
  std::swap(lines[0], lines[1]);
  return lines;
}

// Builds the season anew for each test and removes it afterwards, so no test sees files that
// another has changed.
class LineupSeasonFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number, suite and test name keep tests that run at the same time in separate
    // folders.
    std::string name =
        std::string("tvr_lineups_") + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name();
    // A slash in the name would be read as a directory separator and split the folder into several
    // levels.
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests
    root = fs::temp_directory_path() / name;
    // Clears what an earlier run with the same name may have left, since TearDown does not run
    // after a crash.
    fs::remove_all(root);
    season = root / "TVR95";
    fs::create_directories(season);
    g.dataRoot = root;
    g.seasonFolder = season;
    g.launcher = &launcher;
    GameState& s = g.state;
    s.LeagueSeasonCode = 1;  // 1995 AL: the park's league decides the designated hitter
    s.SeasonFolder = "TVR95/";
    s.AnnouncerSpeed = 500;
    s.AnnouncerTextOn = true;
    s.VisitorTeamName = "BLUE JAYS";
    s.HomeTeamName = "YANKEES";
    s.VisitorBatting = 1;
    // The teams come before the lineup files, because WriteTeam creates the club's folder and an
    // output stream would not create it.
    WriteTeam("BLUE JAYS", DefaultHitters(), DefaultPitchers("R"));
    WriteTeam("YANKEES", DefaultHitters(), DefaultPitchers("L"));
    for (const char* team : {"BLUE JAYS", "YANKEES"}) {
      WriteLineupFile(team, "R", DefaultLineupVsRight());
      WriteLineupFile(team, "L", DefaultLineupVsLeft());
    }
    // Needs the LeagueSeasonCode set above, which is passed on when the record is written.
    WriteWeather(0);
  }
  void TearDown() override { fs::remove_all(root); }

  // Works through the park's league, so it holds for a season that has the designated hitter, such
  // as code 1 set in SetUp.
  void UseDesignatedHitter(bool used) { g.state.HomeLeague = used ? 0 : 1; }

  // Creates the database on the first call; later calls hand back the same one. The fixture owns
  // it, and the game gets a plain pointer.
  Database& OpenDatabase() {
    if (!db) db = std::make_unique<Database>(root / "TVR.db", Database::OpenMode::CreateIfMissing);
    g.database = db.get();
    return *db;
  }

  // Can be called again for a club with other players. The roster is written anew, and the
  // statistics of the pitchers given and the team file are removed first, so they reflect this
  // call's arguments.
  void WriteTeam(const std::string& team, const std::vector<TestHitter>& hitters,
                 const std::vector<TestPitcher>& pitchers, int wins = 0, int losses = 0) {
    fs::create_directories(season / team);
    Roster roster;
    for (const TestHitter& h : hitters) {
      RosterRecord r;
      r.BatterCode = h.code;
      // Codes are stored 20 characters wide, padded with blanks; the file names below use the
      // unpadded code.
      r.BatterCode.resize(20, ' ');
      r.BatterStatus = h.status;
      r.ActiveRosterFlag = h.active;
      r.Positions = h.positions;
      roster.Hitters.push_back(r);
      // Both hands get the same card, so a test that needs a difference between them must write
      // its own.
      for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
        HitterCard card;
        card.Name = h.cardName.empty() ? "X " + h.code.substr(2) : h.cardName;
        card.CardAtBats = h.atBats;
        card.Bats = h.bats;
        card.Average = h.average;
        card.OnBaseVsLeft = card.OnBaseVsRight = h.onBase;
        card.SluggingVsLeft = card.SluggingVsRight = h.slugging;
        card.AutoStealRating = h.sbf;
        card.GradeLetter = h.grade;
        WriteHitterCardFile(HitterCardPath(season, team, hand, h.code), card);
      }
    }
    for (const TestPitcher& p : pitchers) {
      RosterRecord r;
      r.PitcherCode = p.code;
      r.PitcherCode.resize(20, ' ');
      r.PTHROWS = p.throws;
      r.PST = p.starter;
      r.SRANKING = p.rank;
      r.PFATIGUE = p.fatigue;
      r.PitcherStatus = p.status;
      r.ActiveRosterFlag = p.active;
      r.PLREL = p.longRelief;
      r.PLRR = p.longRank;
      roster.Pitchers.push_back(r);
      const fs::path statsFile = PlayerFileName(season, team, p.code, PlayerFile::Pitching);
      // Removed even when nothing is written below, so a pitcher with no rest days has no
      // statistics left from an earlier call.
      fs::remove(statsFile);
      if (p.gamesRested > 0) {
        PitchingRecord stats;
        stats.GamesRested = p.gamesRested;
        WritePitchingRecord(statsFile, stats, true);
      }
    }
    WriteRoster(PlayerFileName(season, team, TeamFile::Roster), roster);
    fs::remove(PlayerFileName(season, team, TeamFile::Team));
    // A club with no wins and no losses gets no team file at all, rather than one with zeros.
    if (wins + losses > 0) {
      TeamRecord record;
      record.Wins = static_cast<int16_t>(wins);
      record.Losses = static_cast<int16_t>(losses);
      WriteTeamRecord(PlayerFileName(season, team, TeamFile::Team), record, true);
    }
  }

  // As the Lineups window writes it: quoted name, comma, position, CR LF.
  void WriteLineupFile(const std::string& team, const std::string& hand, const std::vector<LineupLine>& lines) {
    std::string text;
    for (const LineupLine& line : lines) {
      std::string name = line.name;
      // An empty name stays empty instead of becoming 20 blanks, so its line begins with two
      // quotes and a comma.
      if (!name.empty()) name.resize(20, ' ');
      text += "\"" + name + "\"," + std::to_string(line.position) + "\r\n";
    }
    // Binary mode keeps the CR LF as built on every platform. The stream is a temporary, so the
    // file is closed by the end of the statement and can be read at once.
    std::ofstream(season / team / (hand + FileStem(team)), std::ios::binary) << text;
  }

  void WriteWeather(int16_t temperatureAdjustment) {
    WeatherRecord w;
    // Lower case here and the leading blank below make these differ from the team names in the
    // state; a plain comparison would not match them.
    w.HomeClub = "yankees";
    w.VisitorClub = " blue jays";
    w.ParkName = "YANKEE STADIUM";
    w.TimeOfDay = "NIGHT";
    w.HomeRunFactorRight = 3;
    w.HomeRunFactorLeft = 2;
    w.TemperatureEnduranceAdjustment = temperatureAdjustment;
    w.ParkLeague = 0;
    WriteWeatherRecord(WeatherFilePath(season, "YANKEES"), g.state.LeagueSeasonCode, w);
  }

  std::vector<std::string> NamesOf(const std::array<std::string, 10>& lineup) const {
    std::vector<std::string> names;
    // Starts at slot 1, as index 0 holds no batter, and trims the padding so names compare with
    // plain text.
    for (int slot = 1; slot <= 9; ++slot) names.push_back(TrimBlanks(lineup[slot]));
    return names;
  }
  std::vector<int16_t> PositionsOf(const std::array<int16_t, 11>& positions) const {
    // Copies indexes 1 to 9 of the eleven, leaving out index 0 and index 10.
    return std::vector<int16_t>(positions.begin() + 1, positions.begin() + 10);
  }

  fs::path root, season;
  ScriptedRandom rng, wording;
  RecordingScreen screen;
  RecordingLauncher launcher;
  // Declared after the random sources and the screen, which its constructor takes and which must
  // be built first.
  Game g{rng, wording, screen};
  std::unique_ptr<Database> db;
};

}  // namespace tvr::testing_support
