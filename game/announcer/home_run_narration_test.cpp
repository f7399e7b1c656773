// Home runs as the announcer tells them: the field call, the sounds, the
// announcement, the remarks, the score line and the code.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "game/announcer/hit_narration.h"
#include "game/announcer/narration.h"
#include "game/announcer/narration_test_support.h"
#include "rules/home_run_depth.h"

namespace tvr {
namespace {

using LineList = std::vector<std::string>;
using Call = HomeRunCall;

// Drives the announcer's home run on the game `told` with every roll given in advance. `Roll`
// scripts the wording stream, which supplies the phrases, the crowd's reaction and the score line;
// `dice` supplies the black die of the locator chart. What was shown and played is read back from
// `screen.log`, so a test that loops over cases clears the log between them, or an earlier case's
// lines would be counted again.
class HomeRunNarration : public testing_support::NarrationFixture {
 protected:
  // The defaults tell of a plain home run: a right-handed batter drives to left by day for his
  // 30th, one today and 29 before. One homer in the game matches no row of the remarks table, so
  // no remark is made unless a test changes the count or the back-to-back count.
  void SetUp() override {
    NarrationFixture::SetUp();
    BatterHasHomers(1, 29);
    told.state.DayNight = "DAY";
    told.state.BatterSideCode = 'R';
    told.state.FielderPosition[0] = 7;
  }
  // Writes the record file that the narration reads back for its number and its remark. The
  // announced number is the sum of both counts, so `today` must already include the home run being
  // told: 1 and 29 give "NUMBER 30".
  void BatterHasHomers(int16_t today, int16_t season) {
    BattingRecord r = Batting("CUBS", "DKKESSINGER");
    r.GameHomeRuns = today;
    r.SeasonHomeRuns = season;
    // The parameter `season` hides the fixture's member of the same name, so the file name needs
    // `this->season`.
    WriteBattingRecord(PlayerFileName(this->season, "CUBS", "DKKESSINGER", PlayerFile::Batting), r, true);
  }
  // `PutRunners` leaves the base state in `game`, while the narration runs on `told`; without the
  // copy the announcement and the runs added to the score would go by the old bases.
  void Bases(int bases) {
    PutRunners(bases);
    told.state.BaseState = game.state.BaseState;
  }
  std::vector<std::string> Sounds() const {
    std::vector<std::string> sounds;
    for (const std::string& e : screen.log)
      if (e.starts_with("sound ")) sounds.push_back(e.substr(6));
    return sounds;
  }
};

// Calls the pure choice without a fixture. The row is the fielder less 7; with the chart the
// column is (black - 1) / 2, so black 6 for fielder 9 gives column 2, the right-field line.
// Fielder 6 gives row -1 and black 0 is off the die, and both give None.
TEST(HomeRunCall, ByTheFielderAndTheDice) {
  struct Case {
    int16_t fielder;
    bool locator;
    int16_t black, red;
    Call call;
  };
  // Some rows carry a die that must be ignored. Fielder 7 with red 7 would be left-center without
  // the chart, but with it black 2 gives column 0, the line; red 9 moves only the right fielder's
  // drive, not the left fielder's.
  const Case cases[] = {
      // without the chart: the red die moves drives to left and right into the alleys
      {7, false, 1, 7, Call::ToLeftCenter},
      {7, false, 1, 9, Call::ToLeft},
      {8, false, 1, 7, Call::ToCenter},
      {9, false, 1, 9, Call::ToRightCenter},
      {9, false, 1, 7, Call::ToRight},
      {6, false, 1, 7, Call::None},
      // with the chart: the black die's part of the field
      {7, true, 2, 7, Call::DownLeftFieldLine},
      {7, true, 3, 0, Call::ToLeft},
      {7, true, 6, 0, Call::ToLeftCenter},
      {8, true, 1, 0, Call::ToLeftCenter},
      {8, true, 4, 0, Call::ToCenter},
      {8, true, 5, 0, Call::ToRightCenter},
      {9, true, 2, 0, Call::ToRightCenter},
      {9, true, 4, 0, Call::ToRight},
      {9, true, 6, 9, Call::DownRightFieldLine},
      {9, true, 0, 0, Call::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseHomeRunCall(c.fielder, c.locator, c.black, c.red), c.call)
        << c.fielder << " " << c.locator << " " << c.black << " " << c.red;
}

// In quick play the field call is still chosen and made for its score sheet code, but nothing is
// shown and no phrase is drawn. The code goes by the call and not by the fielder: a drive to
// center with black 1 becomes left-center and is written as HR 7, with black 6 right-center and HR
// 9.
TEST_F(HomeRunNarration, QuickPlayWritesTheCallsCodeOnly) {
  struct Case {
    int16_t fielder;
    bool locator;
    int black;  // the black die rolled for the chart
    int16_t red;
    const char* code;
  };
  const Case cases[] = {
      {7, false, 0, 7, "HR 7"},
      {8, false, 0, 7, "HR 8"},
      {9, false, 0, 9, "HR 9"},
      {6, false, 0, 0, ""},
      {8, true, 1, 0, "HR 7"},
      {8, true, 6, 0, "HR 9"},
      {7, true, 2, 0, "HR 7"},
      // every call once: to left and right by the die, the lines and the
      // fields by the chart
      {7, false, 0, 0, "HR 7"},
      {9, false, 0, 0, "HR 9"},
      {7, true, 4, 0, "HR 7"},
      {8, true, 3, 0, "HR 8"},
      {9, true, 3, 0, "HR 9"},
      {9, true, 5, 0, "HR 9"},
  };
  told.state.AnnouncerSpeed = 1;
  for (const Case& c : cases) {
    // Emptied for each case so that a code from the case before can't stand in for this one; the
    // fielder 6 case expects none at all.
    told.state.VisitorScoreSheet[19] = {"", "", ""};
    // A marker value: a phrase drawn in quick play would overwrite it, and the check after the
    // call would see that.
    told.state.PhraseRollValue = 42;
    told.state.FielderPosition[0] = c.fielder;
    told.state.HomerunLocatorChartsOn = c.locator;
    told.state.DecisionDieValue = c.red;
    // The scripted die counts from zero, so a black die of 6 is pushed as 5. It is pushed only
    // with the chart on, because otherwise the black die isn't rolled and the value would be left
    // for the next case.
    if (c.locator) dice.Push(c.black - 1);
    NarrateHomeRun(told);
    EXPECT_EQ(Codes(), c.code) << c.fielder << " " << c.black;
    EXPECT_EQ(told.state.PhraseRollValue, 42);
    if (c.locator) {
      EXPECT_EQ(told.state.BlackDieValue, c.black);
    }
  }
  // The log isn't cleared between the cases, so this one check covers them all: no line, sound,
  // chart or mark in any of them.
  EXPECT_TRUE(screen.log.empty());
}

TEST_F(HomeRunNarration, ASoloShotToLeftTheWholeWay) {
  told.state.BatterSideCode = 'L';
  // In the order they are drawn: 0 opens the call to left, 37 picks its ending, 40 picks the score
  // line. The visitors are batting, so the crowd's groan draws nothing. Roll 40 falls in the band
  // up to 65, where an empty-base homer from 0-0 gives "NOW LEAD 1 TO 0".
  Roll({0, 37, 40});
  NarrateHomeRun(told);
  EXPECT_EQ(Lines(), (LineList{"DEEP DRIVE!  LEFT FIELD", "TELL IT GOODBYE!", "AN OPPOSITE FIELD HOMERUN!",
                               "HOMERUN NUMBER 30 FOR KESSINGER", "THE CUBS NOW LEAD 1 TO 0"}));
  EXPECT_EQ(Sounds(), (LineList{"batmono.wav", "crowd4.wav"}));
  EXPECT_EQ(Codes(), "HR 7");
  // The score line's roll is the last one drawn, so its value is the one that stays.
  EXPECT_EQ(told.state.PhraseRollValue, 40);
  EXPECT_EQ(told.state.CurrentBatterNameLength, 11);
  // An empty script shows that each scripted roll was drawn; one left over would mean a step was
  // skipped.
  EXPECT_TRUE(wording.script.empty());
}

TEST_F(HomeRunNarration, AnnouncementAndRemarkByBasesAndTheBattersHomers) {
  struct Case {
    int bases;
    int16_t today, before;
    const char* time;
    int16_t backToBack;
    LineList lines;  // after the call's two lines
  };
  // The bases choose the announcement: state 1 brings in two runs and names the number, 4 and 5
  // bring in three, 7 four. The back-to-back remark comes first and replaces the one on a second
  // homer. "DUSK" matches neither the day nor the night row, so a third homer then passes without
  // a remark.
  const Case cases[] = {
      {1, 1, 29, "DAY", 0, {"HOMERUN NUMBER 30 FOR KESSINGER"}},
      {4, 1, 29, "DAY", 0, {"A THREE RUN SHOT FOR KESSINGER!"}},
      {7, 2, 29, "NIGHT", 0, {"A GRAND SLAM FOR KESSINGER!", "KESSINGER HAS HIT HIS SECOND HOMERUN OF THE GAME!"}},
      {0, 2, 29, "DAY", 2, {"HOMERUN NUMBER 31 FOR KESSINGER", "BACK TO BACK HOME RUNS BY THE CUBS!!"}},
      {0,
       3,
       0,
       "DAY",
       0,
       {"HOMERUN NUMBER 3 FOR KESSINGER",
        "WOW! THREE HOMERUNS FOR KESSINGER IN THIS GAME! THIS IS A DAY HE WILL ALWAYS REMEMBER!"}},
      {0, 3, 0, "DUSK", 0, {"HOMERUN NUMBER 3 FOR KESSINGER"}},
      {5,
       4,
       0,
       "NIGHT",
       0,
       {"A THREE RUN SHOT FOR KESSINGER!", "WHAT CAN YOU SAY? WE HAVE SEEN HISTORY HERE TODAY!",
        "KESSINGER WITH HIS FOURTH HOMERUN IN TONIGHTS GAME HAS TIED THE MAJOR LEAGUE RECORD!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today);
    screen.log.clear();
    Bases(c.bases);
    BatterHasHomers(c.today, c.before);
    told.state.DayNight = c.time;
    told.play.BackToBackCount = c.backToBack;
    // The call to left's own two lines, then a score line that speaks only
    // after a solo shot.
    Roll({85, 50});
    NarrateHomeRun(told);
    LineList lines = Lines();
    // Guards the index and the `begin() + 2` below, which would be out of range if the call had
    // told fewer than two lines.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "HIT TO LEFT");
    LineList middle(lines.begin() + 2, lines.end());
    // Roll 50 lies in the band whose rows all need empty bases, so only a solo shot has a score
    // line to drop here.
    if (c.bases == 0) middle.pop_back();  // the score line of a solo shot
    EXPECT_EQ(middle, c.lines);
  }
}

// Without the record the home run number is unknown, so the announcement is left out for one or
// two runs. The three-run and grand slam wordings hold no number and are still told.
TEST_F(HomeRunNarration, AMissingBatterFileIsNamedAndNoNumberIsMadeUp) {
  std::filesystem::remove(PlayerFileName(season, "CUBS", "DKKESSINGER", PlayerFile::Batting));
  for (const auto& [bases, announcement] : {std::pair{0, ""}, std::pair{4, "A THREE RUN SHOT FOR KESSINGER!"},
                                            std::pair{7, "A GRAND SLAM FOR KESSINGER!"}}) {
    screen.log.clear();
    Bases(bases);
    told.state.VisitorScoreSheet[19] = {"", "", ""};
    // Roll 99 is in the last band, which has a row for a lead, a deficit and a tie whatever the
    // bases. There is thus a score line in each case, and the `pop_back` below drops that and
    // nothing else.
    Roll({85, 99});
    NarrateHomeRun(told);
    LineList expected = {"HIT TO LEFT", "GONE!  A HOMERUN FOR KESSINGER!"};
    if (*announcement != '\0') expected.push_back(announcement);
    LineList lines = Lines();
    lines.pop_back();  // the score line
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(Codes(), "HR 7");
    // The missing file is reported exactly once for each home run, by a message naming the batter.
    EXPECT_EQ(
        std::count_if(screen.log.begin(), screen.log.end(),
                      [](const std::string& e) { return e.starts_with("message ") && e.find("DKKESSI") != e.npos; }),
        1);
  }
}

// The roll picks a band, 0-32, 33-65 or 66-99, and the first row of that band that fits the score
// speaks; if none fits, the line is left out. The runs in the cases are those before the home run,
// and the narration adds its own: 1-6 with state 1 and the visitors batting becomes 3-6.
TEST_F(HomeRunNarration, TheScoreLineByRollAndScore) {
  struct Case {
    bool homeBats;
    int16_t visitors, home;
    int bases;
    int roll;
    const char* line;  // null: none
  };
  // Rolls 65 and 66 test a band's edge: at 0-6 with a runner on, 65 is silent because its band
  // needs empty bases, while 66 tells 6 to 2. The clubs' wordings differ too: the visitors' tie in
  // the last band is "5 APIECE", the home team's "5 TO 5".
  const Case cases[] = {
      {false, 3, 5, 1, 10, nullptr},  // a tie with runners on is not told in the first band
      {false, 3, 5, 1, 80, "WE ARE KNOTTED UP AT 5 APIECE"},
      {false, 4, 5, 0, 10, "THIS GAME IS ALL TIED 5 TO 5"},
      {false, 2, 2, 0, 20, nullptr},  // breaking a tie: no line in the first band
      {false, 2, 2, 0, 40, "THE CUBS NOW LEAD 3 TO 2"},
      {false, 2, 1, 4, 0, "THE CUBS EXTEND THEIR LEAD TO 5 TO 1"},
      {false, 1, 6, 1, 32, "THE CUBS CUT THE DEFICIT TO 6 TO 3"},
      {false, 1, 2, 7, 20, "THE CUBS HAVE TAKEN THE LEAD 5 TO 2"},
      {false, 0, 6, 0, 65, "THE CUBS NOW TRAIL 6 TO 1"},
      {false, 0, 6, 1, 65, nullptr},
      {false, 0, 6, 1, 66, "THAT MAKES IT 6 TO 2 METS"},
      {true, 2, 2, 0, 40, "THE METS NOW LEAD 3 TO 2"},
      {true, 1, 6, 1, 99, "THAT MAKES IT 8 TO 1 METS"},
      {true, 6, 1, 1, 0, "THE METS CUT INTO THE LEAD IT'S NOW 6 TO 3"},
      {true, 5, 4, 0, 50, "WE HAVE US A TIE BALLGAME 5 TO 5"},
      {true, 5, 4, 0, 70, "WE ARE KNOTTED UP AT 5 TO 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.visitors) + "-" + std::to_string(c.home) + " roll " + std::to_string(c.roll));
    screen.log.clear();
    Bases(c.bases);
    SetBattingSide(told.state, c.homeBats ? Side::Home : Side::Visitors);
    told.state.HomeBattingSlot = 1;
    told.state.TeamRuns = {c.visitors, c.home};
    // The Mets' leadoff man has no home run before this one.
    BattingRecord agee = Batting("METS", "TAGEE");
    // A single homer in the game brings no remark, so the home side's cases tell as many lines as
    // the visitors' do.
    agee.GameHomeRuns = 1;
    WriteBattingRecord(PlayerFileName(season, "METS", "TAGEE", PlayerFile::Batting), agee, true);
    // The call to left's own ending, the home crowd's roll, then the score.
    Roll({85});
    // Only the home crowd draws a roll, here 0 for the plain cheer. Scripted for the visitors too,
    // it would be taken as the score line's roll.
    if (c.homeBats) Roll({0});
    Roll({c.roll});
    NarrateHomeRun(told);
    const LineList lines = Lines();
    ASSERT_GE(lines.size(), 3u);
    const std::string& last = lines.back();
    if (c.line == nullptr) {
      // Two lines of the call and one announcement make three; a fourth would be a score line
      // where none is expected.
      EXPECT_EQ(lines.size(), 3u) << last;
    } else {
      EXPECT_EQ(last, c.line);
    }
    EXPECT_TRUE(wording.script.empty());
  }
}

// Calls the field narrations directly, without the steps `NarrateHomeRun` puts around them. The
// first roll picks the opening and a second, where there is one, the flight; cases with a single
// roll end within the opening's own phrase. The home club and the season code also change the
// wording: the same rolls for the Twins add the baggie line in season 1 but not in 5.
TEST_F(HomeRunNarration, FieldCallsAndTheirFlights) {
  struct Case {
    void (*call)(Game&);
    const char* home;
    int16_t season;
    int16_t side;
    std::vector<int> rolls;
    LineList lines;
    const char* code;
  };
  const Case cases[] = {
      // to right, 10-18: no opening; the White Sox' cheer ends at 81
      {NarrateHomeRunToRight,
       "WHITE SOX",
       11,
       'L',
       {12, 82},
       {"WOBODA RACES BACK", "HE IS GOING TO RUN OUT OF ROOM!", "HOMERUN!",
        "INTO THE PICNIC AREA! KESSINGER INTERRUPTED SOMEBODY'S HAPPY HOUR WITH THAT SHOT!"},
       "HR 9"},
      {NarrateHomeRunToRight,
       "WHITE SOX",
       11,
       'R',
       {0, 80},
       {"DEEP DRIVE!  RIGHT FIELD", "WOBODA RACES BACK", "HE IS GOING TO RUN OUT OF ROOM!",
        "YOU CAN PUT IT ON THE BOARD, YES!!", "KESSINGER HAS GONE THE OTHER WAY WITH AN OPPOSITE FIELD SHOT!"},
       "HR 9"},
      {NarrateHomeRunToRight,
       "METS",
       11,
       'L',
       {30, 28},
       {"HIGH FLY!  RIGHT FIELD", "SEE YA LATER!", "INTO THE BULLPEN!"},
       "HR 9"},
      // the Twins' baggie only in the seasons it stood
      {NarrateHomeRunToRight,
       "TWINS",
       5,
       'L',
       {45, 12},
       {"A TOWERING DRIVE TO RIGHT!", "IT IS STILL GOING, STILL GOING", "IT IS A HOME RUN!"},
       "HR 9"},
      {NarrateHomeRunToRight,
       "TWINS",
       1,
       'L',
       {45, 12},
       {"A TOWERING DRIVE TO RIGHT!", "IT IS STILL GOING, STILL GOING", "IT IS A HOME RUN!",
        "THAT JUST CLEARED THE HUGE PURPLE BAGGEY IN RIGHT!"},
       "HR 9"},
      // to left, the flight's first rows: 1-4 the retreat, from 5 a chance
      {NarrateHomeRunToLeft,
       "METS",
       11,
       'R',
       {0, 4},
       {"DEEP DRIVE!  LEFT FIELD", "ONES IS RETREATING", "HE'S IN THE CORNER", "HOMERUN FOR KESSINGER!"},
       "HR 7"},
      {NarrateHomeRunToLeft,
       "METS",
       11,
       'R',
       {0, 5},
       {"DEEP DRIVE!  LEFT FIELD", "THIS ONE HAS A CHANCE!", "IT IS GONE!"},
       "HR 7"},
      // from the left-center alley the chase is told for either side
      {NarrateHomeRunToLeftCenter,
       "METS",
       11,
       'R',
       {0, 2},
       {"DEEP DRIVE!  LEFT-CENTER FIELD", "ONES IS RACING BACK INTO LEFT-CENTER",
        "HE WON'T GET IT AND IT IS A HOMERUN!", "KESSINGER TAKES ONE OUT TO THE OPPOSITE FIELD!"},
       "HR 7"},
      {NarrateHomeRunToLeftCenter,
       "METS",
       11,
       'L',
       {95},
       {"HIT HIGH!", "HIT LONG!", "HOMERUN!", "ONES COULD ONLY WATCH THAT ONE",
        "KESSINGER TOOK IT THE OTHER WAY AND IT LEFT THE BALLPARK"},
       "HR 7"},
      // the corner retreat from the call to left, by the phrase library
      {NarrateHomeRunToLeft,
       "CUBS",
       11,
       'R',
       {64, 0},
       {"SWUNG ON - HIT DEEP TO LEFT!", "ONES IS RETREATING", "HE'S IN THE CORNER", "HOMERUN FOR KESSINGER!"},
       "HR 7"},
      {NarrateHomeRunToLeft,
       "CUBS",
       11,
       'R',
       {75, 59},
       {"BLASTED TO DEEP LEFT!", "IT'S WAY OUT OF HERE!", "ON TO WAVELAND AVENUE!", "WOW! WHAT A BLAST!"},
       "HR 7"},
      {NarrateHomeRunToLeft,
       "CUBS",
       11,
       'L',
       {99},
       {"HIT HIGH!", "HIT LONG!", "HOMERUN!", "ONES COULD ONLY WATCH THAT ONE!",
        "KESSINGER TAKES ONE OUT TO THE OPPOSITE FIELD!"},
       "HR 7"},
      {NarrateHomeRunToCenter,
       "YANKEES",
       11,
       'L',
       {0, 3},
       {"DEEP DRIVE!  CENTER FIELD", "THIS ONE HAS A CHANCE!", "IT IS GONE!",
        "THAT ONE LANDED RIGHT AMONGST THE FAMOUS YANKEE STADIUM MONUMENTS!"},
       "HR 8"},
      {NarrateHomeRunToCenter,
       "ASTROS",
       8,
       'L',
       {89, 27},
       {"SWUNG ON - HIT DEEP TO CENTER!", "SEE YA LATER!", "INTO THE FLOWER BED JUST BEYOND THE CENTER FIELD FENCE!"},
       "HR 8"},
      {NarrateHomeRunToRightCenter,
       "METS",
       11,
       'R',
       {90},
       {"HIT HIGH!", "HIT LONG!", "HOMERUN!", "WOBODA COULD ONLY WATCH THAT ONE!",
        "KESSINGER TAKES ONE OUT TO THE OPPOSITE FIELD!"},
       "HR 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.home) + " " + std::to_string(c.rolls.front()));
    screen.log.clear();
    told.state.VisitorScoreSheet[19] = {"", "", ""};
    told.state.HomeTeamName = c.home;
    told.state.LeagueSeasonCode = c.season;
    told.state.BatterSideCode = c.side;
    // `NarrateHomeRun` loads the name before its field call; called directly, the narration needs
    // it done here, after the state is set.
    LoadBatterName(told);
    // Replaces the script and doesn't add to it, so a roll left by a failed case can't shift the
    // next one.
    wording.script.assign(c.rolls.begin(), c.rolls.end());
    c.call(told);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Codes(), c.code);
    // The crowd alone is heard: the crack of the bat belongs to `NarrateHomeRun`, which isn't run
    // here.
    EXPECT_EQ(Sounds(), LineList{"crowd4.wav"});
    EXPECT_TRUE(wording.script.empty());
  }
}

// The roll of 0 to 2 is stored plus one, and only a stored 3 plays the gun followed by the roar; 1
// and 2 both play the cheer.
TEST_F(HomeRunNarration, TheHomeCrowdByItsRoll) {
  SetBattingSide(told.state, Side::Home);
  told.state.HomeBattingSlot = 1;
  for (const auto& [roll, sounds] : {std::pair{0, LineList{"crowd2.wav"}}, std::pair{1, LineList{"crowd2.wav"}},
                                     std::pair{2, LineList{"biggun.wav", "crowd3.wav"}}}) {
    screen.log.clear();
    Roll({roll});
    PlayHomeRunCrowdSound(told);
    EXPECT_EQ(Sounds(), sounds);
    EXPECT_EQ(told.state.PhraseRollValue, roll + 1);
  }
}

// An alley drive on the chart: the left fielder's is pulled by a
// left-handed batter (the depth's die shifted), the center fielder's is not.
TEST_F(HomeRunNarration, AnAlleyDriveIsPulledOnlyWhenItWasTheCornerOutfieldersDrive) {
  told.state.HomerunLocatorChartsOn = true;
  told.state.BatterSideCode = 'L';
  told.HitterCardBuffer.Power = 1;
  // Looks for the first die that the pull changes at power 1. With a die it leaves alone, the
  // pulled and the unpulled drive would end with the same value and the test would prove nothing;
  // the assert below rules that out.
  int16_t die = 0;
  while (die < 9 && PulledHomeRunDie(1, die) == die) ++die;
  ASSERT_NE(PulledHomeRunDie(1, die), die);
  // Both drives reach the same call, fielder 8 by black 1 (column 0) and fielder 7 by black 5
  // (column 2). Their opening line and code are therefore equal, and only the depth's die tells
  // them apart.
  for (const auto& [fielder, black, pulled] : {std::tuple{8, 1, false}, std::tuple{7, 5, true}}) {
    SCOPED_TRACE(fielder);
    screen.log.clear();
    told.state.VisitorScoreSheet[19] = {"", "", ""};
    told.state.FielderPosition[0] = static_cast<int16_t>(fielder);
    // The black die comes from the game's dice, while the depth's red die comes from the wording
    // stream with the phrases.
    dice.Push(black - 1);
    Roll({die, 0, 50});  // the depth's die, its phrase roll, the score line
    NarrateHomeRun(told);
    EXPECT_EQ(Lines().front(), "DEEP DRIVE!  LEFT CENTER FIELD");
    EXPECT_EQ(told.state.DecisionDieValue, pulled ? PulledHomeRunDie(1, die) : die);
    EXPECT_EQ(Codes(), "HR 7");
    EXPECT_TRUE(wording.script.empty());
  }
}

// Checks the order of the showing: chart, marked block, call, crowd. The block comes from the same
// two values as the call: fielder 8 gives x 306 and black 1 gives y 172, with a size of 42 by 19.
TEST_F(HomeRunNarration, WithTheLocatorChartTheBlackDiePlacesTheDrive) {
  told.state.HomerunLocatorChartsOn = true;
  told.state.FielderPosition[0] = 8;
  dice.Push(0);  // black die 1: left-center
  // The depth's red die and roll, then the score line.
  Roll({0, 0, 50});
  NarrateHomeRun(told);
  const LineList lines = Lines();
  ASSERT_GE(lines.size(), 1u);
  EXPECT_EQ(lines.front(), "DEEP DRIVE!  LEFT CENTER FIELD");
  EXPECT_EQ(Codes(), "HR 7");
  // Gives the entry's place in the log, or the log's size if it isn't there.
  const auto at = [&](const std::string& entry) {
    return std::find(screen.log.begin(), screen.log.end(), entry) - screen.log.begin();
  };
  EXPECT_LT(at("chart 50"), at("mark 306,172,42,19"));
  EXPECT_LT(at("mark 306,172,42,19"), at("line DEEP DRIVE!  LEFT CENTER FIELD"));
  EXPECT_LT(at("line DEEP DRIVE!  LEFT CENTER FIELD"), at("sound crowd4.wav"));
  // A missing crowd sound would get the log's size and still pass the comparison before this one,
  // so its presence is checked separately. The cast keeps both sides signed.
  EXPECT_LT(at("sound crowd4.wav"), static_cast<long>(screen.log.size()));
  EXPECT_TRUE(wording.script.empty());
}

}  // namespace
}  // namespace tvr
