// A game played by hand and left for later is the same game when the person
// comes back to it, whatever they did meanwhile: one test a way of leaving
// it and a thing done meanwhile, each through the built programs as a person
// uses them. Each ends in one of two ways: the game continued is the game
// that was left (its mode, sides, lineups, score and box score) and, played
// out, is posted exactly once; or a new game's road abandons it, as it
// always has (every road that readies a game starts from a cleared state).

#include <map>
#include <set>

#include "common/formats/game_state_file.h"
#include "common/formats/lineup_files.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "diveved/season/all_star_game.h"
#include "diveved/season/diveved.h"
#include "diveved/season/season_choice.h"
#include "diveved/teams/all_star_draft.h"
#include "suite/hand_over_test_support.h"

namespace tvr::hand_over {
namespace {

// The road to the next scheduled game played by hand.
constexpr const char* kToAManualGame = R"(
dismiss frmTVRSplash
click frmPre1 Menu>Schedule>Play Scheduled Game
click frmPre6 Play - Pre Set Season Game
click frmPre8 Menu>Manual Game
)";

// Five innings played (quickly), then the game waits for the defence's
// decision in the sixth.
constexpr const char* kFiveInnings = R"(
click FrmTVR3 Continue Game
click frmTVR15 Menu>Quick Play Game>6th Inning
enabled frmTVR1 Normal Play
)";

// A game taken up again at its decision, played to its end from the
// substitution menu asked for while the game waits for the defence.
constexpr const char* kPlayItOut = R"(
enabled frmTVR1 Normal Play
click frmTVR1 Toolbar2>Substitution
click frmTVR15 Menu>Quick Play Game>Full Game
)";

// DERIZOZ's questions after a game played by hand, then back to DIVEVED,
// which is closed.
constexpr const char* kPostItAndClose = R"(
[DERIZOZ]
answer Score Sheet? => No
answer Update Stats? => Yes
answer Update Leaders? => Yes
click frmSta1 Menu>Diveved
[DIVEVED]
dismiss frmTVRSplash
close frmPre1
)";

// How the game was left.
enum class Leaving {
  ForLater,  // the Exit Game window's "Exit and Continue Current Game Later"
  Killed,    // GAME killed while it waits for a decision
};

// What the person did meanwhile, and how the game ends.
struct Meanwhile {
  const char* name;
  // Steps of DIVEVED's window before "Continue Saved Game", and the
  // sections of the programs they start (in the order they start).
  std::string divevedSteps;
  std::string sections;
  // Done first, with the programs closed between (programs started by hand).
  std::function<void(class LeftGameTest&)> before = nullptr;
  // A new game's road abandoned the game left: "Continue Saved Game" does
  // nothing and the game is never posted.
  bool abandons = false;
};

class LeftGameTest : public HandOverTest {
 public:
  // What the game is: every item of the state file but DIVEVED's own working
  // values and the flags of its windows, then the game lines of both clubs'
  // players.
  std::string SavedGame() const {
    GameState s = State();
    static const std::set<int> kNotTheGames = {56, 82, 122, 123, 124, 129, 146, 156, 161, 187, 203, 209};
    std::string text;
    const auto items = GameStateItems();
    state_file_detail::ForEachValue(items, [&](const StateItem& item, int row, int col) {
      if (kNotTheGames.count(item.number) != 0) return;
      text += state_file_detail::ValueLabel(item, row, col) + " = " +
              state_file_detail::FormatValue(item, s, row, col) + "\n";
    });
    const fs::path folder = root_ / "TVR95";
    for (const std::string& club : {TrimBlanks(s.VisitorTeamName), TrimBlanks(s.HomeTeamName)}) {
      const Roster roster = ReadRoster(PlayerFileName(folder, club, TeamFile::Roster));
      for (const RosterRecord& r : roster.Hitters) {
        const std::string code = TrimBlanks(r.BatterCode);
        const BattingRecord b = ReadBattingRecord(PlayerFileName(folder, club, code, PlayerFile::Batting));
        text += club + " " + code + ":";
        for (int v : {b.GameAtBats, b.GameSingles, b.GameDoubles, b.GameTriples, b.GameHomeRuns, b.GameSacrificeFlies,
                      b.GameWalks, b.GameHitByPitch, b.GameStrikeouts, b.GameStolenBases, b.GameCaughtStealing,
                      b.GameRunsBattedIn, b.GameRunsScored, b.GameErrors, b.GamePassedBalls})
          text += " " + std::to_string(v);
        text += "\n";
      }
      for (const RosterRecord& r : roster.Pitchers) {
        const std::string code = TrimBlanks(r.PitcherCode);
        const PitchingRecord p = ReadPitchingRecord(PlayerFileName(folder, club, code, PlayerFile::Pitching));
        text += club + " " + code + ": " + std::to_string(p.GameInningsPitched);
        for (int v : {p.GameSinglesAllowed, p.GameDoublesAllowed, p.GameTriplesAllowed, p.GameHomeRunsAllowed,
                      p.GameWalks, p.GameStrikeouts, p.GameEarnedRuns, p.GameWildPitches, p.GameRunsAllowed,
                      p.EntryBaseState, p.EntryVisitorRuns, p.EntryHomeRuns})
          text += " " + std::to_string(v);
        text += "\n";
      }
      const TeamRecord t = ReadTeamRecord(PlayerFileName(folder, club, TeamFile::Team));
      text += club + ": " + std::to_string(t.GameDoublePlays) + " " + std::to_string(t.GameLeftOnBase) + "\n";
    }
    return text;
  }

  // The games each club of the game has played.
  std::vector<int> GamesPlayed(const GameState& game) const {
    std::vector<int> played;
    for (const std::string& club : {game.VisitorTeamName, game.HomeTeamName})
      played.push_back(ReadTeamRecord(PlayerFileName(root_ / "TVR95", TrimBlanks(club), TeamFile::Team)).GamesPlayed);
    return played;
  }

  // Leaves the next scheduled game, played by hand into its sixth inning.
  void LeaveAGame(Leaving how) {
    const std::string leave = how == Leaving::ForLater ? R"(
close frmTVR1
click DialogExit Exit and Continue Current Game Later
[DIVEVED]
dismiss frmTVRSplash
close frmPre1
)"
                                                       : "die\n";
    const FlowResult left =
        Drive("DIVEVED", std::string("[DIVEVED]") + kToAManualGame + "[GAME]" + kFiveInnings + leave);
    ASSERT_TRUE(left.finished) << left.Story();
    for (const Ending& e : left.endings)
      EXPECT_EQ(e.code, how == Leaving::Killed && e.program == "GAME" ? 128 + SIGKILL : 0) << left.Story();
    ASSERT_TRUE(IsGameSavedInProgress(State())) << left.Story();
    ASSERT_GE(State().InningValue, 5.0f);
  }
};

std::vector<std::string> PostedBy(int game, const std::string& by) { return {std::to_string(game) + " " + by}; }

const Meanwhile kMeanwhile[] = {
    {.name = "Nothing; DIVEVED started again and closed", .divevedSteps = "close frmPre1\n"},
    {.name = "DIVEVED's Stats",
     .divevedSteps = "click frmPre1 Toolbar1>Stats\nwait frmPre1\nclose frmPre1\n",
     .sections = R"([DERIZOZ]
missing frmSta1 Menu>Game Stats>Save Game Stats
missing frmSta1 Menu>Game Stats>Clear Game Stats
click frmSta1 Menu>Exit
)"},
    {.name = "DIVEVED's TVR Stat Program",
     .divevedSteps = "click frmPre1 Menu>TVR Stat Program\nwait frmPre1\nclose frmPre1\n",
     .sections = R"([DERIZOZ]
missing frmSta1 Menu>Game Stats>Save Game Stats
missing frmSta1 Menu>Game Stats>Clear Game Stats
close frmSta1
)"},
};

class LeftGameCell : public LeftGameTest, public ::testing::WithParamInterface<std::tuple<Leaving, int>> {};

TEST_P(LeftGameCell, IsTheSameGameWhenContinuedOrAbandonedByANewGame) {
  const auto [how, row] = GetParam();
  const Meanwhile& meanwhile = kMeanwhile[row];
  MakeRoot();
  const int game = NextGame();
  ASSERT_NO_FATAL_FAILURE(LeaveAGame(how));
  const GameState left = State();
  const std::string savedGame = SavedGame();
  const std::vector<int> played = GamesPlayed(left);

  if (meanwhile.before) meanwhile.before(*this);
  if (!meanwhile.divevedSteps.empty()) {
    const FlowResult meantime =
        Drive("DIVEVED", "[DIVEVED]\ndismiss frmTVRSplash\n" + meanwhile.divevedSteps + meanwhile.sections);
    EXPECT_FLOW_WENT_WELL(meantime);
  }
  // Back through the menu in one half of the cells, the toolbar in the other.
  const std::string again = std::string("[DIVEVED]\ndismiss frmTVRSplash\nclick frmPre1 ") +
                            (row % 2 == 0 ? "Menu>Game>Continue Saved Game" : "Toolbar1>Continue Saved Game") + "\n";
  if (meanwhile.abandons) {
    EXPECT_FALSE(IsGameSavedInProgress(State()));
    // Nothing is continued.
    const FlowResult back = Drive("DIVEVED", again + "close frmPre1\n");
    EXPECT_FLOW_WENT_WELL(back);
    EXPECT_EQ(std::count(Posted().begin(), Posted().end(), std::to_string(game) + " DERIZOZ"), 0);
    return;
  }
  // What is continued is the game that was left; played out, it is posted
  // once.
  EXPECT_EQ(SavedGame(), savedGame);
  const FlowResult back = Drive("DIVEVED", again + "[GAME]\n" + kPlayItOut + kPostItAndClose);
  EXPECT_FLOW_WENT_WELL(back);
  EXPECT_EQ(Posted(), PostedBy(game, "DERIZOZ"));
  EXPECT_EQ(Logged(), 1);
  EXPECT_EQ(GamesPlayed(left), (std::vector<int>{played[0] + 1, played[1] + 1}));
}

std::string CellName(const ::testing::TestParamInfo<std::tuple<Leaving, int>>& info) {
  std::string name = std::get<0>(info.param) == Leaving::ForLater ? "LeftForLater_" : "KilledAtADecision_";
  for (const char c : std::string(kMeanwhile[std::get<1>(info.param)].name))
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, LeftGameCell,
                         ::testing::Combine(::testing::Values(Leaving::ForLater, Leaving::Killed),
                                            ::testing::Range(0, static_cast<int>(std::size(kMeanwhile)))),
                         CellName);

}  // namespace
}  // namespace tvr::hand_over
