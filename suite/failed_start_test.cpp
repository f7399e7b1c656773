// A start that does not become a game leaves the season as it was: whether
// DIVEVED refuses it (a file of a club that cannot be read) or GAME does (a
// lineup it cannot make, a card missing), every file of the data root and
// every row of its database are what they were before the person began, but
// for the note of the stopped game, which DIVEVED drops once it has told it.
// One test a road to a game and a kind of fault, through the built programs.

#include <map>

#include "common/formats/card_files.h"
#include "common/formats/lineup_files.h"
#include "common/storage/root_files_test_support.h"
#include "common/storage/stopped_games.h"
#include "suite/hand_over_test_support.h"

namespace tvr::hand_over {
namespace {

// The next scheduled game of a new demo root, and the clubs of the games
// off the schedule the roads below start.
constexpr const char* kScheduledVisitor = "INDIANS";
constexpr const char* kScheduledHome = "ATHLETICS";
constexpr const char* kOffScheduleHome = "YANKEES";

struct Road {
  const char* name;
  // DIVEVED's steps from its main window to the start: those to the point
  // where DIVEVED reads the clubs' files, then the rest; and those that take
  // the person back to the main window when DIVEVED refuses the start there.
  std::string steps;
  std::string rest;
  std::string back;
  const char* visitor;
  const char* home;
  // A game GAME plays with lineups of its own making: no lineup file is read.
  bool automaticLineups = false;
  // DIVEVED reads no file of the clubs before GAME starts.
  bool allStar = false;
  // A person is at the game from its start: GAME tells what is wrong with a
  // lineup and leaves the slot to the person; it refuses no start for it.
  bool byHand = false;
};

const std::string kScheduled =
    "click frmPre1 Menu>Schedule>Play Scheduled Game\nclick frmPre6 Play - Pre Set Season Game\n";

std::string PickTeams(const std::string& menuItem, const std::string& visitor) {
  return "click frmPre1 Menu>Game>" + menuItem + "\nchoose frmPre2 Hometeam " + kOffScheduleHome +
         "\nchoose frmPre2 visitorteam " + visitor + "\nclick frmPre2 OK\n";
}
// A run of quick games until the Yankees' game: its first is the scheduled one.
std::string UntilAClubPlays(const std::string& menuItem) {
  return kScheduled + "click frmPre8 Menu>Quick Game>" + menuItem +
         "\nchoose frmPre10 Rosters YANKEES\nclick frmPre10 OK\n";
}
constexpr const char* kGameConditions = "click frmPre9 JULY\nclick frmPre9 NIGHT\nclick frmPre9 Play TVR\n";

const Road kRoads[] = {
    {"QuickGame", kScheduled + "click frmPre8 Menu>Quick Game>Game\n", "", "close frmPre8\n", kScheduledVisitor,
     kScheduledHome},
    {"Series", kScheduled + "click frmPre8 Menu>Quick Game>Series\n", "", "close frmPre8\n", kScheduledVisitor,
     kScheduledHome},
    {"GameNumber", kScheduled + "click frmPre8 Menu>Quick Game>Game #\ntype frmPre18 GNUMBER 2\nclick frmPre18 OK\n",
     "", "close frmPre8\n", kScheduledVisitor, kScheduledHome},
    {"NonScheduled", PickTeams("Play Non Scheduled Game", "RED SOX"), kGameConditions, "close frmPre2\n", "RED SOX",
     kOffScheduleHome, true},
    {"Interleague", PickTeams("Play Interleague Game", "GIANTS"), kGameConditions, "close frmPre2\n", "GIANTS",
     kOffScheduleHome, true},
    {"AllStar", "click frmPre1 Menu>Game>Play All Star Game\n", "", "", "NL All Stars", "AL All Stars", true, true},
    {"Manual", kScheduled + "click frmPre8 Menu>Manual Game\n", "", "close frmPre8\n", kScheduledVisitor,
     kScheduledHome, false, false, true},
    {"BoardGame", kScheduled + "click frmPre8 Menu>Board Game\n", "", "close frmPre8\n", kScheduledVisitor,
     kScheduledHome, false, false, true},
    {"Team", UntilAClubPlays("Team"), "", "close frmPre8\n", kScheduledVisitor, kScheduledHome},
    {"OutOfTown", UntilAClubPlays("Out Of Town"), "", "close frmPre8\n", kScheduledVisitor, kScheduledHome},
};

enum class Fault {
  HomeLineupsMissing,   // both lineup files of the home club gone
  HomeLineupsCutShort,  // both lineup files of the home club cut short
  VisitorCardMissing,   // the cards of a visiting hitter gone
  VisitorFileCutShort,  // a visiting hitter's statistics file cut short
  HomeFileMissing,      // a home hitter's statistics file gone
  HomeLineupEmptySlot,  // the first line of both home lineup files without a name
  HomeLineupStranger,   // the first line of both home lineup files naming a player the club does not have
};

const struct {
  Fault fault;
  const char* name;
  // A lineup file: read by GAME alone. Else a player's file, which DIVEVED
  // reads first as it makes the clubs ready (but for the all-star game).
  bool lineup;
  // An empty slot, which automatic lineups fill from the roster before the
  // start-up check looks at it.
  bool emptySlot = false;
} kFaults[] = {
    {Fault::HomeLineupsMissing, "HomeLineupsMissing", true},
    {Fault::HomeLineupsCutShort, "HomeLineupsCutShort", true},
    {Fault::VisitorCardMissing, "VisitorCardMissing", false},
    {Fault::VisitorFileCutShort, "VisitorFileCutShort", false},
    {Fault::HomeFileMissing, "HomeFileMissing", false},
    {Fault::HomeLineupEmptySlot, "HomeLineupEmptySlot", true, true},
    {Fault::HomeLineupStranger, "HomeLineupStranger", true},
};

class FailedStartCell : public HandOverTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  // Every file of the root but the database (compared row by row) and the
  // journal files beside it, and the commits' staged files (the versions a
  // commit replaced, kept to be written over by the next).
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (auto entry = fs::recursive_directory_iterator(root_); entry != fs::recursive_directory_iterator(); ++entry) {
      if (entry->is_directory() && entry->path().filename() == ".posting") entry.disable_recursion_pending();
      if (!entry->is_regular_file()) continue;
      const std::string name = entry->path().lexically_relative(root_).generic_string();
      if (name.starts_with("TVR.db")) continue;
      files[name] = ReadText(entry->path());
    }
    return files;
  }

  // Every row of every table, as text.
  testing_support::RootRows Rows() const { return testing_support::RowsOf(root_ / "TVR.db"); }

  // A hitter of the club's roster, the first one.
  std::string FirstHitter(const std::string& club) const {
    const Roster roster = ReadRoster(PlayerFileName(root_ / "TVR95", club, TeamFile::Roster));
    return TrimBlanks(roster.Hitters.at(0).BatterCode);
  }

  void Plant(Fault fault, const Road& road) {
    const fs::path folder = root_ / "TVR95";
    switch (fault) {
      case Fault::HomeLineupsMissing:
        for (const char* hand : {"L", "R"}) fs::remove(LineupFilePath(folder, road.home, hand));
        break;
      case Fault::HomeLineupsCutShort:
        for (const char* hand : {"L", "R"}) {
          const fs::path file = LineupFilePath(folder, road.home, hand);
          fs::resize_file(file, fs::file_size(file) / 2);
        }
        break;
      case Fault::VisitorCardMissing:
        for (OpposingHand hand : {OpposingHand::Right, OpposingHand::Left})
          fs::remove(HitterCardPath(folder, road.visitor, hand, FirstHitter(road.visitor)));
        break;
      case Fault::VisitorFileCutShort: {
        const fs::path file = PlayerFileName(folder, road.visitor, FirstHitter(road.visitor), PlayerFile::Batting);
        fs::resize_file(file, fs::file_size(file) / 2);
        break;
      }
      case Fault::HomeFileMissing:
        fs::remove(PlayerFileName(folder, road.home, FirstHitter(road.home), PlayerFile::Batting));
        break;
      case Fault::HomeLineupEmptySlot:
      case Fault::HomeLineupStranger:
        for (const char* hand : {"L", "R"}) {
          const fs::path file = LineupFilePath(folder, road.home, hand);
          std::array<LineupFileLine, 10> lines = ReadLineupFile(file);
          lines[1].Name = fault == Fault::HomeLineupStranger ? "Z.NOBODY" : "";
          WriteLineupFile(file, lines);
        }
        break;
    }
  }
};

TEST_P(FailedStartCell, LeavesTheSeasonAsItWas) {
  const auto [roadIndex, faultIndex] = GetParam();
  const Road& road = kRoads[roadIndex];
  const auto& fault = kFaults[faultIndex];
  if (road.automaticLineups && fault.lineup) GTEST_SKIP() << "no lineup file is read on this road";
  if (road.byHand && fault.lineup)
    GTEST_SKIP() << "a person is there from the first pitch: GAME tells what is wrong with the lineup and leaves "
                    "the slot to the person, and the start goes on";
  if (fault.emptySlot)
    GTEST_SKIP() << "the automatic lineups of a quick game fill an empty slot from the roster before the start-up "
                    "check, and the game is played";
  MakeRoot();
  if (road.allStar) ASSERT_NO_FATAL_FAILURE(DraftAllStarTeams());
  ASSERT_NO_FATAL_FAILURE(Plant(fault.fault, road));
  const auto files = Files();
  const auto rows = Rows();
  const int next = NextGame();

  // Whoever refuses the start, the person is back at DIVEVED's main window
  // and closes it: the first DIVEVED when it refused, else the DIVEVED that
  // GAME hands the person back to, which tells why.
  const bool divevedRefuses = !fault.lineup && !road.allStar;
  const std::string script = "[DIVEVED]\ndismiss frmTVRSplash\n" + road.steps +
                             (divevedRefuses ? "answer  => OK\n" + road.back + "close frmPre1\n"
                                             : road.rest + "[DIVEVED]\nanswer could not start => OK\nclose frmPre1\n");
  const FlowResult run = Drive("DIVEVED", script);
  ASSERT_TRUE(run.finished) << run.Story();
  const std::vector<std::string> programs =
      divevedRefuses ? std::vector<std::string>{"DIVEVED"} : std::vector<std::string>{"DIVEVED", "DIVEVED", "GAME"};
  EXPECT_EQ(run.Programs(), programs) << run.Story();
  for (const Ending& e : run.endings) {
    if (e.program == "DIVEVED") EXPECT_EQ(e.code, 0) << run.Story();
  }
  EXPECT_TRUE(run.gaps.empty()) << run.Story();

  EXPECT_EQ(NextGame(), next);
  const auto filesAfter = Files();
  for (const auto& [name, bytes] : files) {
    const auto found = filesAfter.find(name);
    if (found == filesAfter.end())
      ADD_FAILURE() << name << " is gone";
    else if (found->second != bytes)
      ADD_FAILURE() << name << " changed";
  }
  for (const auto& [name, bytes] : filesAfter)
    if (files.count(name) == 0) ADD_FAILURE() << name << " is new";
  EXPECT_EQ(Rows(), rows);
  EXPECT_TRUE(Posted().empty());
}

std::string FailedStartName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
  return std::string(kRoads[std::get<0>(info.param)].name) + "_" + kFaults[std::get<1>(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, FailedStartCell,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kRoads))),
                                            ::testing::Range(0, static_cast<int>(std::size(kFaults)))),
                         FailedStartName);

}  // namespace
}  // namespace tvr::hand_over
