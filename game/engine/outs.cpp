#include "game/engine/outs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "game/engine/fatigue.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

namespace {

constexpr int kLineScoreInnings = 30;

// BaseState by the runner flags, indexed first + 2 x second + 4 x third.
constexpr std::array<int16_t, 8> kBaseStateByFlags = {0, 1, 2, 5, 3, 4, 6, 7};

// Which starters' bonuses a league-season knows.
enum class StarterBonus : uint8_t {
  None,
  SeventhInning,           // after 7 innings with fewer than 2 earned runs
  FourthAndSeventhInning,  // also after 4 scoreless innings with fewer than 4 on base (the older rules)
};

StarterBonus StarterBonusOf(int code) {
  const auto season = FindLeagueSeason(code);
  if (!season) return StarterBonus::None;
  return season->facts.olderRules ? StarterBonus::FourthAndSeventhInning : StarterBonus::SeventhInning;
}

constexpr float kBonusEndurance = 3.0f;

// Twice the inning value when it is a whole number of half-innings, else -1.
int HalfInnings(float inningValue) {
  const float twice = inningValue * 2.0f;
  if (twice < 0 || twice != std::floor(twice)) return -1;
  return static_cast<int>(twice);
}

}  // namespace

void RecordOut(Game& g) {
  GameState& s = g.state;
  AddPitcherOut(g);
  ++s.Outs;
  if (s.Outs > 3) {
    // A play routine already counted this half-inning's third out.
    RemovePitcherOut(g);
    s.Outs = 3;
  }
  if (s.Outs != 3) return;

  s.HalfInningBatterCount = 0;
  AddLeftOnBase(g);
  UpdateLineScore(g);
  s.InningValue += 0.5f;
  if (s.InningValue == kLastInningValue) s.GameOver = 1;
  const float stop = s.QuickPlayStopInning;
  if ((stop == 5.0f || stop == 6.0f || stop == 7.0f || stop == 8.0f) && stop == s.InningValue) EndQuickPlay(g);
  ApplyStarterEnduranceBonus(g);

  SetBattingSide(s, FieldingSide(s));
  s.HalfInningStart = 1;
  s.VisitorCmPinchRunnerUsed = 0;
  s.HomeCmPinchRunnerUsed = 0;
  s.RunnerOnThird = 0;
  s.RunnerOnSecond = 0;
  s.RunnerOnFirst = 0;
  s.RunnerNameThird.clear();
  s.RunnerNameSecond.clear();
  s.RunnerNameFirst.clear();
  s.CmReliefRule1Flag = 0;
  s.InningErrorFlag = 0;
  s.Outs = 0;
  s.CmPitchingChangeThisHalf = 0;
  ClearSignalSlots(g);

  if (s.UnearnedRunnerCount != 0) {
    const int count = std::min<int>(s.UnearnedRunnerCount, static_cast<int>(s.UnearnedRunners.size()) - 1);
    for (int i = 1; i <= count; ++i) s.UnearnedRunners[i].clear();
    s.UnearnedRunnerCount = 0;
  }
  // The home-run chain is the half-inning's, unearned runners or not: kept,
  // it would join the next side's home run to this side's.
  for (int i = 1; i <= 4; ++i) s.BackToBackHomeRunTracker[i] = 0;
}

void UpdateBaseState(Game& g) {
  GameState& s = g.state;
  for (int16_t flag : {s.RunnerOnFirst, s.RunnerOnSecond, s.RunnerOnThird}) {
    if (flag != 0 && flag != 1) return;
  }
  s.BaseState = kBaseStateByFlags[s.RunnerOnFirst + 2 * s.RunnerOnSecond + 4 * s.RunnerOnThird];
}

void CheckGameOver(Game& g) {
  GameState& s = g.state;
  const int half = HalfInnings(s.InningValue);
  if (half < 0) return;
  const int16_t visitors = s.TeamRuns[0];
  const int16_t home = s.TeamRuns[1];
  const bool bottomHalf = half % 2 == 1;
  // From the bottom of the 9th on, every inning through the 30th: the home
  // team wins as soon as it leads in its half, the visitors once a bottom
  // half has ended with them ahead. The stop at 30.0 is RecordOut's.
  if (bottomHalf) {
    if (s.InningValue >= 8.5f && s.InningValue <= 29.5f && home > visitors) s.GameOver = 1;
    return;
  }
  if (s.InningValue >= 9.0f && s.InningValue <= 29.0f && s.HalfInningStart == 1 && visitors > home) s.GameOver = 1;
}

void CheckGameOverAndYield(Game& g) {
  CheckGameOver(g);
  g.screen.ProcessEvents();
}

void UpdateLineScore(Game& g) {
  GameState& s = g.state;
  const int half = HalfInnings(s.InningValue);
  if (half < 0) return;
  const int inningsBefore = half / 2;  // whole innings before this half-inning
  if (inningsBefore >= kLineScoreInnings) return;
  const Side side = half % 2 == 1 ? Side::Home : Side::Visitors;
  auto& line = Of(s, side, sides::LineScore);
  const int16_t runs = Runs(s, side);
  int sum = 0;
  for (int inning = 1; inning <= inningsBefore; ++inning) sum += line[inning];
  line[inningsBefore + 1] = static_cast<int16_t>(runs - sum);
}

void ApplyStarterEnduranceBonus(Game& g) {
  GameState& s = g.state;
  // The half-inning just ended: the fielding side's pitcher is checked.
  const Side side = FieldingSide(s);
  const int16_t pitchersUsed = Of(s, side, sides::PitchersUsedCount);
  if (pitchersUsed != 1) return;
  const StarterBonus rule = StarterBonusOf(s.LeagueSeasonCode);
  if (rule == StarterBonus::None) return;

  const std::string& team = Of(s, side, sides::TeamName);
  const std::string& pitcher = Of(s, side, sides::Pitcher);
  s.CurrentBatterNameLength = FileStemLength(pitcher);
  const PitchingRecord record = ReadPitchingRecord(PlayerFileName(g.seasonFolder, team, pitcher, PlayerFile::Pitching));
  const float innings = RoundInningsPitched(record.GameInningsPitched);
  const int earnedRuns = record.GameEarnedRuns;
  const int onBase = record.GameSinglesAllowed + record.GameDoublesAllowed + record.GameTriplesAllowed +
                     record.GameHomeRunsAllowed + record.GameWalks;

  float& endurance = Of(s, side, sides::PitcherEndurance);
  if (rule == StarterBonus::FourthAndSeventhInning && innings == 4.0f && earnedRuns == 0 && onBase < 4) {
    ShowStarterFatigueChart(g, 0);
    endurance += kBonusEndurance;
  } else if (innings == 7.0f && earnedRuns < 2) {
    ShowStarterFatigueChart(g, 1);
    endurance += kBonusEndurance;
  }
}

void EndQuickPlay(Game& g) {
  GameState& s = g.state;
  const GameState::QuickPlaySettings& saved = s.SettingsBeforeQuickPlay;
  s.AnnouncerSpeed = saved.AnnouncerSpeed;
  s.ChartSpeed = saved.ChartSpeed;
  s.ResumeMarker = saved.ResumeMarker;
  s.VisitorComputerManaged = saved.VisitorComputerManaged;
  s.VisitorSemiComputer = saved.VisitorSemiComputer;
  s.HomeComputerManaged = saved.HomeComputerManaged;
  s.HomeSemiComputer = saved.HomeSemiComputer;
  s.QuickPlayActive = false;
  s.QuickPlayStopInning = 0;
  g.screen.CloseQuickPlayWindows();
  // The game goes on on the screen: a stretch chosen before the game began
  // never showed the main window, and the game would wait for a decision
  // with no window to make it in.
  if (!s.OutOfTownFlag) g.screen.ShowMainWindow();
}

void ClearSignalSlots(Game& g) {
  GameState& s = g.state;
  for (size_t i = 0; i < s.SignalSlotRunner.size(); ++i) {
    s.SignalSlotRunner[i] = std::string(kSignalRunnerWidth, ' ');
    s.SignalSlotBase[i] = 0;
    s.SignalSlotCode[i] = std::string(kSignalCodeWidth, ' ');
    s.SignalSlotQualified[i] = false;
  }
}

}  // namespace tvr
