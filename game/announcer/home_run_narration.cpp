// The announcer's home run: the crack of the bat, the field call of the
// drive (chosen in every mode, for its code), then the announcement, a
// remark on the batter's or the club's home runs and a line on the score.

#include <array>
#include <optional>
#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/announcer/hit_narration.h"
#include "game/announcer/narration.h"
#include "game/engine/dice.h"
#include "game/engine/waits.h"
#include "rules/sound_files.h"

namespace tvr {

namespace {

constexpr int16_t kHomerunLocatorChart = 50;

// The field calls by the drive's fielder (7, 8, 9) and the black die's
// part of the locator chart (1-2, 3-4, 5-6).
constexpr std::array<std::array<HomeRunCall, 3>, 3> kLocatorCalls = {{
    /* 7 */ {HomeRunCall::DownLeftFieldLine, HomeRunCall::ToLeft, HomeRunCall::ToLeftCenter},
    /* 8 */ {HomeRunCall::ToLeftCenter, HomeRunCall::ToCenter, HomeRunCall::ToRightCenter},
    /* 9 */ {HomeRunCall::ToRightCenter, HomeRunCall::ToRight, HomeRunCall::DownRightFieldLine},
}};
// Without the chart: the red die moves a drive to left or right into its
// alley, else the fielder's field is called.
struct DieCall {
  int16_t die;
  int16_t fielder;
  HomeRunCall call;
};
constexpr std::array<DieCall, 2> kAlleyByDie = {
    {{7, 7, HomeRunCall::ToLeftCenter}, {9, 9, HomeRunCall::ToRightCenter}}};
constexpr std::array<HomeRunCall, 3> kFieldCalls = {HomeRunCall::ToLeft, HomeRunCall::ToCenter, HomeRunCall::ToRight};

// The fielder block of the drive on the locator chart: x by fielder, y by
// the black die's part.
constexpr std::array<int, 3> kBlockX = {86, 306, 528};
constexpr std::array<int, 3> kBlockY = {172, 191, 210};
constexpr int kBlockWidth = 42, kBlockHeight = 19;

void HighlightHomerunLocatorCharts(Game& g) {
  if (IsQuickPlay(g)) return;
  const GameState& s = g.state;
  const int fielder = s.FielderPosition[0] - 7, part = (s.BlackDieValue - 1) / 2;
  if (fielder < 0 || fielder > 2 || s.BlackDieValue < 1 || s.BlackDieValue > 6) return;
  g.screen.InvertChartRectangle(kBlockX[fielder], kBlockY[part], kBlockWidth, kBlockHeight);
  g.screen.ProcessEvents();
}

void CallTheField(Game& g, HomeRunCall call) {
  switch (call) {
    case HomeRunCall::None:
      break;
    case HomeRunCall::DownLeftFieldLine:
      NarrateHomeRunDownLeftFieldLine(g);
      break;
    case HomeRunCall::ToLeft:
      NarrateHomeRunToLeft(g);
      break;
    case HomeRunCall::ToLeftCenter:
      NarrateHomeRunToLeftCenter(g);
      break;
    case HomeRunCall::ToCenter:
      NarrateHomeRunToCenter(g);
      break;
    case HomeRunCall::ToRightCenter:
      NarrateHomeRunToRightCenter(g);
      break;
    case HomeRunCall::ToRight:
      NarrateHomeRunToRight(g);
      break;
    case HomeRunCall::DownRightFieldLine:
      NarrateHomeRunDownRightFieldLine(g);
      break;
  }
}

// The runs the home run brings in, by the bases before it.
constexpr std::array<int16_t, 8> kRunsIn = {1, 2, 2, 2, 3, 3, 3, 4};

// The announcement by the bases before it; {N} the batter's home runs.
constexpr std::array<const char*, 8> kAnnouncements = {
    "HOMERUN NUMBER {N} FOR {S}", "HOMERUN NUMBER {N} FOR {S}", "HOMERUN NUMBER {N} FOR {S}",
    "HOMERUN NUMBER {N} FOR {S}", "A THREE RUN SHOT FOR {S}!",  "A THREE RUN SHOT FOR {S}!",
    "A THREE RUN SHOT FOR {S}!",  "A GRAND SLAM FOR {S}!",
};

// The batter's home runs in this game, by the time of day.
struct GameHomersRemark {
  int16_t homers;
  const char* time;  // null: any
  std::array<const char*, 2> lines;
};
constexpr std::array<GameHomersRemark, 5> kGameHomersRemarks = {{
    {2, nullptr, {"{S} HAS HIT HIS SECOND HOMERUN OF THE GAME!"}},
    {3, "DAY", {"WOW! THREE HOMERUNS FOR {S} IN THIS GAME! THIS IS A DAY HE WILL ALWAYS REMEMBER!"}},
    {3, "NIGHT", {"WOW! THREE HOMERUNS FOR {S} IN THIS GAME! THIS IS A NIGHT HE WILL NOT FORGET!"}},
    {4,
     "DAY",
     {"WHAT CAN YOU SAY? WE HAVE SEEN HISTORY HERE TODAY!",
      "{S} WITH HIS FOURTH HOMERUN IN TODAYS GAME HAS TIED THE MAJOR LEAGUE RECORD!"}},
    {4,
     "NIGHT",
     {"WHAT CAN YOU SAY? WE HAVE SEEN HISTORY HERE TODAY!",
      "{S} WITH HIS FOURTH HOMERUN IN TONIGHTS GAME HAS TIED THE MAJOR LEAGUE RECORD!"}},
}};

// The score after the home run: B the batting club, O the other; runs
// before (0) and after (1); V and H the visitors' and the home team's.
struct Score {
  int b0, o0, b1, o1;
  bool basesEmpty;
};
struct ScoreLine {
  int16_t last;  // the roll band's end
  bool (*when)(const Score&);
  const char* visitors;  // the line when the visitors hit it
  const char* home;      // and when the home team did
};
constexpr const char* kVisitorsTie = "THIS GAME IS ALL TIED {V} TO {H}";
constexpr const char* kHomeTie = "WE HAVE US A TIE BALLGAME {H} TO {V}";
// Within its band the first row that holds speaks; a band with none is silent.
constexpr std::array<ScoreLine, 10> kScoreLines = {{
    {32, [](const Score& x) { return x.b0 > x.o0; }, "THE {B} EXTEND THEIR LEAD TO {B1} TO {O1}",
     "THE {B} EXTEND THEIR LEAD TO {B1} TO {O1}"},
    {32, [](const Score& x) { return x.b0 < x.o0 && x.b1 < x.o1; }, "THE {B} CUT THE DEFICIT TO {O1} TO {B1}",
     "THE {B} CUT INTO THE LEAD IT'S NOW {O1} TO {B1}"},
    {32, [](const Score& x) { return x.b0 < x.o0 && x.b1 > x.o1; }, "THE {B} HAVE TAKEN THE LEAD {B1} TO {O1}",
     "THE {B} HAVE TAKEN THE LEAD {B1} TO {O1}"},
    {32, [](const Score& x) { return x.b1 == x.o1 && x.basesEmpty; }, kVisitorsTie, kHomeTie},
    {65, [](const Score& x) { return x.basesEmpty && x.b1 > x.o1; }, "THE {B} NOW LEAD {B1} TO {O1}",
     "THE {B} NOW LEAD {B1} TO {O1}"},
    {65, [](const Score& x) { return x.basesEmpty && x.b1 < x.o1; }, "THE {B} NOW TRAIL {O1} TO {B1}",
     "THE {B} NOW TRAIL {O1} TO {B1}"},
    {65, [](const Score& x) { return x.basesEmpty && x.b1 == x.o1; }, kVisitorsTie, kHomeTie},
    // By the clubs' sides: V and H.
    {99, [](const Score& x) { return x.b1 > x.o1; }, "THAT MAKES IT {V} TO {H} {VC}", "THAT MAKES IT {H} TO {V} {HC}"},
    {99, [](const Score& x) { return x.b1 < x.o1; }, "THAT MAKES IT {H} TO {V} {HC}", "THAT MAKES IT {V} TO {H} {VC}"},
    {99, [](const Score& x) { return x.b1 == x.o1; }, "WE ARE KNOTTED UP AT {V} APIECE",
     "WE ARE KNOTTED UP AT {H} TO {V}"},
}};

void SayScoreLine(Game& g, int16_t roll) {
  const GameState& s = g.state;
  const Side batting = BattingSide(s);
  const int16_t bases = s.BaseState >= 0 && s.BaseState <= 7 ? s.BaseState : 0;
  const Score x{Runs(s, batting), Runs(s, OtherSide(batting)), Runs(s, batting) + kRunsIn[bases],
                Runs(s, OtherSide(batting)), bases == 0};
  const bool visitors = batting == Side::Visitors;
  const int v = visitors ? x.b1 : x.o1, h = visitors ? x.o1 : x.b1;
  int16_t band = -1;
  for (const ScoreLine& line : kScoreLines)
    if (roll <= line.last) {
      band = line.last;
      break;
    }
  for (const ScoreLine& line : kScoreLines) {
    if (line.last != band || !line.when(x)) continue;
    const std::string b = TrimBlanks(Of(s, batting, sides::TeamName));
    Announce(g, Compose(visitors ? line.visitors : line.home, {{"{B}", b},
                                                               {"{B1}", std::to_string(x.b1)},
                                                               {"{O1}", std::to_string(x.o1)},
                                                               {"{V}", std::to_string(v)},
                                                               {"{H}", std::to_string(h)},
                                                               {"{VC}", TrimBlanks(s.VisitorTeamName)},
                                                               {"{HC}", TrimBlanks(s.HomeTeamName)}}));
    return;
  }
}

void SayRemark(Game& g, const std::optional<BattingRecord>& record) {
  const GameState& s = g.state;
  if (g.play.BackToBackCount == 2) {
    Announce(g, "BACK TO BACK HOME RUNS BY THE " + TrimBlanks(Batting(s, sides::TeamName)) + "!!");
    return;
  }
  if (!record) return;
  const std::string time = TrimBlanks(s.DayNight);
  for (const GameHomersRemark& remark : kGameHomersRemarks) {
    if (remark.homers != record->GameHomeRuns || (remark.time != nullptr && time != remark.time)) continue;
    for (const char* line : remark.lines)
      if (line != nullptr) Announce(g, Compose(line, {{"{S}", ShownBatterName(g)}}));
    return;
  }
}

}  // namespace

HomeRunCall ChooseHomeRunCall(int16_t fielderPosition, bool locatorChartsOn, int16_t blackDie, int16_t decisionDie) {
  const int field = fielderPosition - 7;
  if (field < 0 || field > 2) return HomeRunCall::None;
  if (locatorChartsOn) {
    if (blackDie < 1 || blackDie > 6) return HomeRunCall::None;
    return kLocatorCalls[field][(blackDie - 1) / 2];
  }
  for (const DieCall& alley : kAlleyByDie)
    if (decisionDie == alley.die && fielderPosition == alley.fielder) return alley.call;
  return kFieldCalls[field];
}

void PlayBatSound(Game& g) { g.screen.PlaySound(sounds::kBatCrack); }

void PlayHomeRunCrowdSound(Game& g) {
  if (g.state.HomeBatting == 1) {
    const int16_t k = static_cast<int16_t>(PhraseRoll(g, 3) + 1);
    g.state.PhraseRollValue = k;
    if (k == 3) {
      g.screen.PlaySound(sounds::kBigGun);
      g.screen.PlaySound(sounds::kCrowdRoar);
    } else {
      g.screen.PlaySound(sounds::kCrowdCheer);
    }
  } else {
    g.screen.PlaySound(sounds::kCrowdGroan);
  }
}

void NarrateHomeRun(Game& g) {
  GameState& s = g.state;
  const bool told = !IsQuickPlay(g);
  if (told) {
    PlayBatSound(g);
    LoadBatterName(g);
  }
  if (s.HomerunLocatorChartsOn) {
    // The black die places the drive in every mode: the code goes by it.
    ShowChart(g, kHomerunLocatorChart);
    RollBlackDie(g);
    HighlightHomerunLocatorCharts(g);
  }
  CallTheField(g,
               ChooseHomeRunCall(s.FielderPosition[0], s.HomerunLocatorChartsOn, s.BlackDieValue, s.DecisionDieValue));
  if (!told) return;

  const std::optional<BattingRecord> record = ReadBatterRecordForRemarks(g);
  const int16_t bases = s.BaseState >= 0 && s.BaseState <= 7 ? s.BaseState : 0;
  // Without the batter's file his number is unknown: no number is made up.
  if (record || kRunsIn[bases] > 2)
    Announce(g, Compose(kAnnouncements[bases],
                        {{"{S}", ShownBatterName(g)},
                         {"{N}", record ? std::to_string(record->GameHomeRuns + record->SeasonHomeRuns) : ""}}));
  SayRemark(g, record);
  SayScoreLine(g, PhraseRoll(g));
}

}  // namespace tvr
