/*
 * Checks the choice of winner, loser and saver at three levels. A table of games is turned into a
 * GameState and a set of pitcher records, handed to DecidePitchers, and the three picks are
 * compared with the expected ones. The save rule, the score after eight innings and a starter
 * listed twice are then tried on their own with hand-made values. The last test goes through the
 * season files, once for the texts alone and once posting, to show which of the two changes the
 * counts.
 */
#include "statistics/posting/pitching_decisions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "statistics/leaders/innings.h"
#include "statistics/posting/posting_test_support.h"

namespace tvr::stats {
namespace {

struct Arm {
  std::string name;
  // Thirds are written as decimals, so one out is .333f and two innings and an out are 2.33f.
  float innings = 0;
  int16_t runs = 0;
  // The score when he came in, from which his lead follows: HREL2 with entryHomeRuns = 3 and no
  // visitor runs enters three up. Cases that leave these at 0 describe an entry at 0-0.
  int16_t entryVisitorRuns = 0;
  int16_t entryHomeRuns = 0;
  int16_t entryBases = 0;
};

struct Pick {
  Side side;
  int index;
};

struct DecisionCase {
  const char* what;
  int16_t code;
  // The cases the home side wins use 8.5f; those won by the visitors or tied use a whole number.
  float inningValue;
  // May be shorter than the game: {2} means two runs in the first and none afterwards.
  std::vector<int16_t> visitorLine;  // innings 1..
  std::vector<int16_t> homeLine;
  std::vector<Arm> visitors;
  std::vector<Arm> home;
  std::vector<int> visitorPinchHitFor{};  // list places batted for
  // Left empty, a role is still checked: the case then fails if a pitcher is chosen for it.
  std::optional<Pick> winner, loser;
  std::optional<Pick> saver = std::nullopt;
};

constexpr Side V = Side::Visitors;
constexpr Side H = Side::Home;

// A 1-0 game won in the 30th inning, the last one GAME plays.
std::vector<int16_t> RunInTheThirtieth() {
  std::vector<int16_t> line(30, 0);
  // Index 29 is the 30th inning, because GameOf stores element k as inning k + 1.
  line[29] = 1;
  return line;
}

// Some cases work as pairs or hinge on one number. The two 3-2 games with a six-inning VSTART
// differ only in the pinch-hit flag, which moves the win from place 1 to place 2. In the tie case
// VSTART and VREL1 cover 5 + 1 = 6 innings, the home side levels at 2-2 in the sixth, and so VREL2
// wins with the run of the eighth.
const DecisionCase kCases[] = {
    {.what = "a complete-game shutout wins; the visitors' lone pitcher loses",
     .code = 1,
     .inningValue = 8.5f,
     .visitorLine = {0},
     .homeLine = {2},
     .visitors = {{"VSTART", 8.0f, 2}},
     .home = {{"HSTART", 9.0f, 0}},
     .winner = Pick{H, 1},
     .loser = Pick{V, 1}},
    {.what = "a starter of 4.67 innings does not win; the first reliever after whom the lead holds does, "
             "and the closer entering three up saves",
     .code = 1,
     .inningValue = 8.5f,
     .visitorLine = {0},
     .homeLine = {3},
     .visitors = {{"VSTART", 8.0f, 3}},
     .home = {{"HSTART", 4.67f, 0}, {"HREL1", 2.0f, 0}, {.name = "HREL2", .innings = 2.33f, .entryHomeRuns = 3}},
     .winner = Pick{H, 2},
     .loser = Pick{V, 1},
     .saver = Pick{H, 3}},
    {.what = "a tie in a later half-inning takes the win from every pitcher before it",
     .code = 1,
     .inningValue = 9.0f,
     .visitorLine = {2, 0, 0, 0, 0, 0, 0, 1},
     .homeLine = {0, 0, 0, 0, 0, 2},
     .visitors = {{"VSTART", 5.0f, 0}, {"VREL1", 1.0f, 2}, {"VREL2", 3.0f, 0}},
     .home = {{"HSTART", 9.0f, 3}},
     .winner = Pick{V, 3},
     .loser = Pick{H, 1}},
    {.what = "a visiting starter batted for in the seventh at 2-2 wins when his side scores then and holds on",
     .code = 1,
     .inningValue = 9.0f,
     .visitorLine = {2, 0, 0, 0, 0, 0, 1},
     .homeLine = {0, 0, 2},
     .visitors = {{"VSTART", 6.0f, 2}, {"VREL", 3.0f, 0}},
     .home = {{"HSTART", 9.0f, 3}},
     .visitorPinchHitFor = {1},
     .winner = Pick{V, 1},
     .loser = Pick{H, 1}},
    {.what = "without the pinch hitter the same starter gets nothing and the reliever wins",
     .code = 1,
     .inningValue = 9.0f,
     .visitorLine = {2, 0, 0, 0, 0, 0, 1},
     .homeLine = {0, 0, 2},
     .visitors = {{"VSTART", 6.0f, 2}, {"VREL", 3.0f, 0}},
     .home = {{"HSTART", 9.0f, 3}},
     .winner = Pick{V, 2},
     .loser = Pick{H, 1}},
    {.what = "a reliever with one out in the ninth loses by the runs charged though his innings stop at the eighth",
     .code = 1,
     .inningValue = 8.5f,
     .visitorLine = {3, 0, 0, 0, 1},
     .homeLine = {0, 3, 0, 0, 0, 0, 0, 0, 2},
     .visitors = {{"VSTART", 8.0f, 3}, {"VREL", .333f, 2}},
     .home = {{"HSTART", 8.0f, 4}, {"HREL", 1.0f, 0}},
     .winner = Pick{H, 2},
     .loser = Pick{V, 2}},
    {.what = "a tied game decides nothing for either side",
     .code = 1,
     .inningValue = 9.0f,
     .visitorLine = {1},
     .homeLine = {1},
     .visitors = {{"VSTART", 9.0f, 1}},
     .home = {{"HSTART", 9.0f, 1}},
     .winner = std::nullopt,
     .loser = std::nullopt},
    {.what = "a home reliever finishing a 3-2 win from a one-run lead, bases empty, saves when ahead after eight",
     .code = 1,
     .inningValue = 8.5f,
     .visitorLine = {2},
     .homeLine = {0, 0, 0, 0, 0, 0, 0, 3},
     .visitors = {{"VSTART", 8.0f, 3}},
     .home = {{"HSTART", 8.0f, 2}, {.name = "HREL", .innings = .333f, .entryVisitorRuns = 2, .entryHomeRuns = 3}},
     .winner = Pick{H, 1},
     .loser = Pick{V, 1},
     .saver = Pick{H, 2}},
    {.what = "a game at the inning limit is read to the 30th inning only",
     .code = 1,
     .inningValue = 30.0f,
     .visitorLine = RunInTheThirtieth(),
     .homeLine = {0},
     .visitors = {{"VSTART", 30.0f, 0}},
     .home = {{"HSTART", 30.0f, 1}},
     .winner = Pick{V, 1},
     .loser = Pick{H, 1}},
};

class DecisionTable : public ::testing::TestWithParam<DecisionCase> {};

// Builds the state a case describes. The line scores, pitcher lists and pinch-hit flags count from
// 1, hence the + 1 when copying from the vectors; the flag places are already given from 1.
GameState GameOf(const DecisionCase& c) {
  GameState s;
  s.InningValue = c.inningValue;
  for (size_t k = 0; k < c.visitorLine.size(); ++k) s.VisitorLineScore[k + 1] = c.visitorLine[k];
  for (size_t k = 0; k < c.homeLine.size(); ++k) s.HomeLineScore[k + 1] = c.homeLine[k];
  for (Side side : {V, H}) {
    const auto& arms = side == V ? c.visitors : c.home;
    for (size_t j = 0; j < arms.size(); ++j) Of(s, side, sides::PitchersUsed)[j + 1] = arms[j].name;
    Of(s, side, sides::PitchersUsedCount) = static_cast<int16_t>(arms.size());
  }
  for (int j : c.visitorPinchHitFor) s.VisitorPitcherPinchHitFlags[j] = true;
  // The totals are summed from the line scores, so a case cannot state a final score that
  // contradicts its innings. Index 0 is the visitors, 1 the home side.
  for (int k = 1; k <= 30; ++k) {
    s.TeamRuns[0] = static_cast<int16_t>(s.TeamRuns[0] + s.VisitorLineScore[k]);
    s.TeamRuns[1] = static_cast<int16_t>(s.TeamRuns[1] + s.HomeLineScore[k]);
  }
  return s;
}

// Keyed by name alone, without the side: a name used twice in one case would keep only the later
// record, so names must differ across both teams.
std::map<std::string, PitchingRecord> RecordsOf(const DecisionCase& c) {
  std::map<std::string, PitchingRecord> records;
  for (const auto* arms : {&c.visitors, &c.home})
    for (const Arm& a : *arms) {
      PitchingRecord r;
      r.GameInningsPitched = a.innings;
      r.GameRunsAllowed = a.runs;
      r.EntryVisitorRuns = a.entryVisitorRuns;
      r.EntryHomeRuns = a.entryHomeRuns;
      r.EntryBaseState = a.entryBases;
      records[a.name] = r;
    }
  return records;
}

void ExpectPick(const std::optional<DecisionPick>& got, const std::optional<Pick>& want, const char* role) {
  // The assertion leaves only this helper, so the other roles are still checked, and it guards the
  // dereference of got below.
  ASSERT_EQ(got.has_value(), want.has_value()) << role;
  if (want) {
    EXPECT_EQ(*got, (DecisionPick{want->side, want->index})) << role;
  }
}

TEST_P(DecisionTable, ChoosesThePitchersOfRecord) {
  const DecisionCase& c = GetParam();
  // The generated test names hold just an index, so this puts the case's description into a
  // failure message.
  SCOPED_TRACE(c.what);
  GameState s = GameOf(c);
  // The line score past the 30th inning is never read.
  s.VisitorLineScore[31] = 9;
  const auto records = RecordsOf(c);
  const PitchingRecord none;
  // The reference return type must be spelled out: a deduced one would return a copy, and the
  // lookup's reference would then point to a dead temporary. The records and `none` are locals
  // that outlive the call for the same reason.
  const PitchingDecisions d = DecidePitchers(s, c.code, [&](Side, const std::string& name) -> const PitchingRecord& {
    auto it = records.find(name);
    return it == records.end() ? none : it->second;
  });
  ExpectPick(d.winner, c.winner, "winner");
  ExpectPick(d.loser, c.loser, "loser");
  ExpectPick(d.saver, c.saver, "saver");
}

INSTANTIATE_TEST_SUITE_P(Games, DecisionTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DecisionCase>& info) {
                           // GoogleTest allows only letters, digits and underscores here, which
                           // rules out the descriptions. The number is the place in kCases from 0,
                           // so inserting a case renumbers those after it.
                           return "Case" + std::to_string(info.index);
                         });

// The rows below fill this by position, so the order of the fields matters.
struct SaveCase {
  const char* what;
  int16_t code;
  int lead;
  float innings;
  int16_t bases;
  bool saves;
};

// The 1995 and 1977 rows with 0.33 innings fit one pattern: a save when the lead is at most the
// runners on base plus two. Three up with one on gives 3 <= 1 + 2 and saves; three up with the
// bases empty gives 3 > 2 and does not. Five up needs the bases loaded, or three innings.
const SaveCase kSaveCases[] = {
    {"1964: any lead will do", 9, 7, 0.33f, 0, true},
    {"1956: a one-run lead", 21, 1, 0.0f, 0, true},
    {"1969: no lead, no save", 12, 0, 5.0f, 7, false},
    {"1995: a seven-run lead needs three innings", 1, 7, 1.0f, 0, false},
    {"1995: a seven-run lead and three innings", 1, 7, 3.0f, 0, true},
    {"1995: three up and an inning", 1, 3, 1.0f, 0, true},
    {"1995: two up, bases empty", 1, 2, 0.33f, 0, true},
    {"1995: three up, bases empty, one out", 1, 3, 0.33f, 0, false},
    {"1995: three up, a runner on", 1, 3, 0.33f, 1, true},
    {"1995: four up, two on", 1, 4, 0.33f, 5, true},
    {"1977: five up, bases loaded", 15, 5, 0.33f, 7, true},
    {"1977: five up, two on, one out", 15, 5, 0.33f, 5, false},
    {"1977: five up, two on, three innings", 15, 5, 3.0f, 5, true},
    {"2004: behind when he came in", 13, -1, 4.0f, 7, false},
};

TEST(SaveRule, BySeasonLeadInningsAndBases) {
  for (const SaveCase& c : kSaveCases) EXPECT_EQ(EarnsSave(c.code, c.lead, c.innings, c.bases), c.saves) << c.what;
  // An inning short by the sum of thirds counts as a whole one.
  EXPECT_TRUE(EarnsSave(1, 3, RoundInningsPitched(.999f), 0));
}

// The steps build on one state, so their order matters: 2-2 after eight, then a home run in the
// ninth that must not count, then one in the seventh that makes it 3-2 within the eight.
TEST(HomeNotAheadAfterEight, ComparesTheFirstEightInningsOnly) {
  GameState s;
  s.VisitorLineScore[1] = 2;
  s.HomeLineScore[8] = 2;
  EXPECT_TRUE(HomeNotAheadAfterEight(s));  // level
  s.HomeLineScore[9] = 1;
  EXPECT_TRUE(HomeNotAheadAfterEight(s));
  s.HomeLineScore[7] = 1;
  EXPECT_FALSE(HomeNotAheadAfterEight(s));
}

// The two real entries cover 3 + 3 = 6 innings, short of the run in the eighth. Were the starter's
// 3 innings counted again for his second entry, the sum would be 9 and would reach it.
TEST(RepeatedStarter, TheSecondEntryBecomesThePlaceholderOnceASearchReachesIt) {
  GameState s;
  s.InningValue = 8.5f;
  s.HomeLineScore[8] = 1;
  s.TeamRuns = {0, 1};
  s.VisitorPitchersUsed[1] = "VSTART";
  s.VisitorPitchersUsed[2] = "VREL";
  s.VisitorPitchersUsed[3] = "VSTART";
  s.VisitorPitchersUsedCount = 3;
  s.HomePitchersUsed[1] = "HSTART";
  s.HomePitchersUsedCount = 1;
  PitchingRecord starter;
  starter.GameInningsPitched = 3.0f;
  PitchingRecord reliever;
  reliever.GameInningsPitched = 3.0f;
  // Keeps each name the lookup is asked for, to show that the third entry is looked up as the
  // placeholder.
  std::vector<std::string> asked;
  const PitchingRecord none;
  const PitchingDecisions d = DecidePitchers(s, 1, [&](Side, const std::string& name) -> const PitchingRecord& {
    asked.push_back(name);
    // HSTART and the placeholder both fall through to the empty record with no innings.
    return name == "VSTART" ? starter : name == "VREL" ? reliever : none;
  });
  EXPECT_EQ(s.VisitorPitchersUsed[3], "DUMMYPV");
  EXPECT_NE(std::find(asked.begin(), asked.end(), "DUMMYPV"), asked.end());
  // The placeholder adds no innings, so no visiting pitcher's stint reaches
  // the run of the eighth: no decision at all.
  EXPECT_FALSE(d.winner || d.loser || d.saver);
}

// The counts and texts, through the season files of a finished game.
class DecisionCounts : public testing_support::FinishedGameFixture {};

TEST_F(DecisionCounts, ALonePitcherGetsCompleteGamesAndAShutoutOnlyWhenPosting) {
  // The YANKEES' JKEY goes all the way, 2-0; the TIGERS' JMORRIS too.
  state.TeamRuns = {0, 2};
  // Both lines are cleared first so that the innings add up to the 0-2 set in TeamRuns.
  state.VisitorLineScore = {};
  state.HomeLineScore = {};
  state.HomeLineScore[3] = 2;
  // With a count of 1 on each side, both starters finish their own games, which a complete game
  // requires.
  state.VisitorPitchersUsedCount = 1;
  state.HomePitchersUsedCount = 1;
  SaveHandOff();

  StatsProgram shown = Program();
  SeasonFileSet showFiles(season());
  DecidePitchingRecords(shown, showFiles, StatsMode::TextsOnly);
  // The text already includes this game's win, 5-2, although no file has changed; the posting
  // below brings the stored count to the same 5.
  EXPECT_TRUE(showFiles.ChangedFiles().empty());
  EXPECT_EQ(shown.pitchersOfRecord.WinningPitcher, "JKEY");
  EXPECT_EQ(shown.pitchersOfRecord.WinningPitcherRecord, "(W 5-2)");
  EXPECT_EQ(shown.pitchersOfRecord.LosingPitcherRecord, "(L 3-4)");
  EXPECT_EQ(shown.pitchersOfRecord.SavingPitcher, "");

  StatsProgram p = Program();
  // A fresh program and file set keep the first pass from influencing the counts checked here.
  SeasonFileSet files(season());
  DecidePitchingRecords(p, files, StatsMode::Post);
  const PitchingRecord& key = files.Pitching("YANKEES", "JKEY");
  EXPECT_EQ(key.SeasonWins, 5);
  EXPECT_EQ(key.CompleteGames, 1);
  EXPECT_EQ(key.Shutouts, 1);
  const PitchingRecord& morris = files.Pitching("TIGERS", "JMORRIS");
  EXPECT_EQ(morris.SeasonLosses, 4);
  EXPECT_EQ(morris.CompleteGames, 1);
  // The loser also went the distance, but the two runs he allowed rule out a shutout.
  EXPECT_EQ(morris.Shutouts, 0);
}

}  // namespace
}  // namespace tvr::stats
