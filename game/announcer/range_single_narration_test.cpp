// Singles that fell in past a diving or racing outfielder, as the announcer
// tells them: the liner or bloop lines by field, the hit line and the
// batter's hitting streak.

#include "game/announcer/range_single_narration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/announcer/narration_test_support.h"

namespace tvr {
namespace {

using LineList = std::vector<std::string>;

class RangeSingleNarration : public testing_support::NarrationFixture {
 protected:
  void SetUp() override {
    NarrationFixture::SetUp();
    SetStreak(0);
  }

  std::filesystem::path BatterFile() const {
    return PlayerFileName(season, "CUBS", "DKKESSINGER", PlayerFile::Batting);
  }
  void SetStreak(int16_t games) {
    BattingRecord r = Batting("CUBS", "DKKESSINGER");
    r.CurrentHitStreak = games;
    WriteBattingRecord(BatterFile(), r, true);
  }
  void ClearCell() {
    GameState& s = told.state;
    s.VisitorScoreSheet[s.ScoreSheetInningBase + s.VisitorBattingSlot] = {"", "", ""};
  }
  int Messages() const {
    int n = 0;
    for (const std::string& e : screen.log) n += e.starts_with("message ") ? 1 : 0;
    return n;
  }
};

struct Call {
  void (*narrate)(Game&);
  int16_t outfielder;
  const char* name;  // his shown name
  const char* code;
};
const Call kBloopLeft = {NarrateRangeBloopToLeft, 7, "ONES", "SNG 7"};
const Call kBloopCenter = {NarrateRangeBloopToCenter, 8, "GEE", "SNG 8"};
const Call kBloopRight = {NarrateRangeBloopToRight, 9, "WOBODA", "SNG 9"};
const Call kLinerLeft = {NarrateRangeLinerToLeft, 7, "ONES", "SNG 7"};
const Call kLinerCenter = {NarrateRangeLinerToCenter, 8, "GEE", "SNG 8"};
const Call kLinerRight = {NarrateRangeLinerToRight, 9, "WOBODA", "SNG 9"};

// The lines by the phrase rolls. Whoever the lines name, the outfielder is
// the play's fielder again afterwards.
TEST_F(RangeSingleNarration, LinesByRollAndField) {
  struct Case {
    Call call;
    std::vector<int> rolls;
    LineList lines;
  };
  const Case cases[] = {
      {kBloopCenter, {19, 49, 29}, {"BLOOPED INTO CENTER", "NOBODY'S GONNA CATCH UP TO IT!", "BASE HIT"}},
      {kBloopLeft,
       {20, 50, 99},
       {"TEXAS LEAGUER INTO LEFT CENTER", "HERE COMES ONES", "HE CAN'T GET THERE!", "KESSINGER CATCHES A BREAK"}},
      // the second baseman races out; the pitcher gets the bad break
      {kBloopRight,
       {99, 75, 49, 90},
       {"A LITTLE FLARE INTO RIGHT CENTER", "EIS RACES OUT", "HE CAN'T REACH IT", "A BAD BREAK FOR EAVER"}},
      {kBloopCenter,
       {40, 99, 50, 89},
       {"LIFTED INTO SHORT CENTER", "ARRELSON RACES OUT", "HE CAN'T REACH IT", "A SINGLE FOR KESSINGER"}},
      {kBloopRight, {79, 24, 59}, {"POPPED UP, SHALLOW RIGHT FIELD", "IT'S GONNA DROP!", "KESSINGER HAS A HIT"}},
      {kBloopLeft,
       {60, 74, 94},
       {"POPPED UP, SHALLOW LEFT FIELD", "HERE COMES ONES", "HE CAN'T GET THERE!", "A BAD BREAK FOR EAVER"}},
      {kLinerCenter, {0, 0}, {"LINED INTO CENTER FIELD", "BASE HIT"}},
      {kLinerRight, {20, 50, 33}, {"LINED OVER ARRELSON INTO RIGHT CENTER", "BASE HIT"}},
      {kLinerLeft, {29, 49, 34}, {"LINED OVER EIS INTO LEFT CENTER", "KESSINGER HAS A HIT"}},
      {kLinerCenter, {30, 65}, {"STROKED INTO CENTER FIELD", "KESSINGER HAS A HIT"}},
      {kLinerRight, {54, 66}, {"DRIVEN INTO RIGHT", "A SINGLE FOR KESSINGER"}},
      // the center fielder cuts it off in left and center, the right fielder in right
      {kLinerLeft, {55, 99}, {"RIPPED INTO LEFT CENTER", "GEE CUTS IT OFF", "A SINGLE FOR KESSINGER"}},
      {kLinerCenter, {60, 0}, {"RIPPED INTO CENTER FIELD", "GEE CUTS IT OFF", "BASE HIT"}},
      {kLinerRight, {64, 0}, {"RIPPED INTO RIGHT CENTER", "WOBODA CUTS IT OFF", "BASE HIT"}},
      {kLinerLeft, {74, 0}, {"LACED INTO LEFT FIELD", "BASE HIT"}},
      {kLinerRight, {75, 0}, {"SOFT LINER, RIGHT FIELD", "BASE HIT"}},
      {kLinerCenter, {89, 0}, {"LOOPING DRIVE INTO CENTER", "IT FALLS IN", "BASE HIT"}},
      {kLinerLeft, {90, 0}, {"POKED INTO LEFT CENTER", "BASE HIT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    screen.log.clear();
    ClearCell();
    wording.script.assign(c.rolls.begin(), c.rolls.end());
    c.call.narrate(told);
    EXPECT_TRUE(wording.script.empty()) << "every scripted roll is drawn";
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Codes(), c.call.code);
    EXPECT_EQ(told.state.FielderPosition[0], c.call.outfielder);
    EXPECT_EQ(told.state.FielderName, c.call.name);
  }
}

TEST_F(RangeSingleNarration, AStreakOfFourOrMoreIsExtended) {
  struct Case {
    int16_t streak;
    const char* line;  // nullptr: none
  };
  const Case cases[] = {{0, nullptr},
                        {3, nullptr},
                        {4, "THAT EXTENDS HIS HIT STREAK TO 5 GAMES"},
                        {27, "THAT EXTENDS HIS HIT STREAK TO 28 GAMES"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.streak);
    SetStreak(c.streak);
    screen.log.clear();
    Roll({0, 0});
    NarrateRangeLinerToRight(told);
    LineList expected = {"LINED INTO RIGHT FIELD", "BASE HIT"};
    if (c.line != nullptr) expected.push_back(c.line);
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(Batting("CUBS", "DKKESSINGER").CurrentHitStreak, c.streak) << "the streak is only read";
  }
  // The bloop tells the streak after its hit line as well.
  SetStreak(9);
  screen.log.clear();
  Roll({0, 0, 0});
  NarrateRangeBloopToLeft(told);
  EXPECT_EQ(Lines(),
            (LineList{"BLOOPED INTO LEFT", "IT'S GONNA DROP!", "BASE HIT", "THAT EXTENDS HIS HIT STREAK TO 10 GAMES"}));
}

// A batting file that cannot be read is named once; the call still ends with
// its lines, its code and the outfielder as the play's fielder.
TEST_F(RangeSingleNarration, AnUnreadableBattingFileCostsTheStreakLineAlone) {
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "missing");
    std::filesystem::remove(BatterFile());
    if (damaged) WriteFileAtomically(BatterFile(), "short");
    screen.log.clear();
    ClearCell();
    Roll({0, 0});
    NarrateRangeLinerToCenter(told);
    EXPECT_EQ(Lines(), (LineList{"LINED INTO CENTER FIELD", "BASE HIT"}));
    ASSERT_EQ(Messages(), 1);
    bool named = false;
    for (const std::string& e : screen.log) named = named || (e.starts_with("message ") && e.find("DKKESSI") != e.npos);
    EXPECT_TRUE(named);
    EXPECT_EQ(Codes(), "SNG 8");
    EXPECT_EQ(told.state.FielderPosition[0], 8);
  }
}

// Quick play: the code alone; no roll of the wording, no look-up of the
// streak (a missing file goes unnoticed).
TEST_F(RangeSingleNarration, QuickPlayWritesOnlyTheCode) {
  told.state.AnnouncerSpeed = 1;
  std::filesystem::remove(BatterFile());
  for (const Call& c : {kBloopLeft, kBloopCenter, kBloopRight, kLinerLeft, kLinerCenter, kLinerRight}) {
    SCOPED_TRACE(c.code);
    ClearCell();
    told.state.FielderPosition[0] = 4;
    Roll({20, 20, 20});
    c.narrate(told);
    EXPECT_EQ(wording.script.size(), 3u);
    wording.script.clear();
    EXPECT_EQ(Codes(), c.code);
    EXPECT_EQ(told.state.FielderPosition[0], c.outfielder);
    EXPECT_EQ(told.state.FielderName, c.name);
  }
  AnnounceHitStreak(told);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Messages(), 0);
}

}  // namespace
}  // namespace tvr
