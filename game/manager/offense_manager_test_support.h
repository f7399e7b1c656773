#pragma once
// A game at a decision of the offense computer manager: the visiting CUBS
// bat against the home METS, each with nine regulars, a bench and a staff
// whose cards carry the ratings the manager reads (speed, steal rating and
// grade, arm, hold). Quick play; the rolls are scripted.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/process/random_source.h"
#include "common/storage/file_io.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/engine/timings.h"

namespace tvr::testing_support {

namespace fs = std::filesystem;

struct OffenseHitter {
  std::string code;
  std::array<int16_t, 5> positions{};  // 1..4
  std::string speed = "C";
  int16_t sbr = 0;
  int16_t sbf = 0;
  std::string arm = "C";
  int16_t status = 0;  // 0 AVB, 1 DNP, 2 PH
  int16_t active = 1;
  int16_t ranking = 5;  // all four batting rankings
};

struct OffensePitcher {
  std::string code;
  std::string throws = "R";
  int16_t hold = 0;        // SBR
  int16_t adjustment = 0;  // SBF
  bool closer = false;
  int16_t status = 1;
  int16_t active = 1;
};

inline OffenseHitter Bat(std::string code, std::initializer_list<int16_t> positions, std::string speed = "C",
                         int16_t ranking = 5) {
  OffenseHitter h;
  h.code = std::move(code);
  int k = 1;
  for (int16_t p : positions) h.positions[k++] = p;
  h.speed = std::move(speed);
  h.ranking = ranking;
  return h;
}

// Asks are counted and answered as set; each is kept as "title: question
// (computer: Yes)", with the answer taken where nobody is asked.
class AskingScreen : public HeadlessScreen {
 public:
  bool AskYesNo(std::string_view question, std::string_view title, bool computerAnswer) override {
    questions.push_back(std::string(title) + ": " + std::string(question) +
                        " (computer: " + (computerAnswer ? "Yes" : "No") + ")");
    return answer;
  }
  void WriteAnnouncerLine(std::string_view line) override { lines.emplace_back(line); }
  void ShowBaseBoxText(int base, std::string_view text) override {
    baseBoxes.push_back(std::to_string(base) + ": " + std::string(text));
  }
  void ShowMessageBox(std::string_view text, std::string_view title, MessageIcon) override {
    messages.push_back(std::string(title) + ": " + std::string(text));
  }
  std::vector<std::string> questions;
  std::vector<std::string> messages;  // "title: text"
  std::vector<std::string> lines;
  std::vector<std::string> baseBoxes;  // "base: text"
  bool answer = true;
};

class OffenseFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string("tvr_offense_") + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    root = fs::temp_directory_path() / name;
    fs::remove_all(root);
    season = root / "TVR95";
    fs::create_directories(season);
    g.dataRoot = root;
    g.seasonFolder = season;
    GameState& s = g.state;
    s.LeagueSeasonCode = 1;  // a newer season
    s.HomeLeague = 1;        // no designated hitter: pitchers bat
    s.AnnouncerSpeed = kQuickPlaySpeed;
    s.VisitorTeamName = "CUBS";
    s.HomeTeamName = "METS";
    s.VisitorComputerManaged = s.HomeComputerManaged = true;
    s.InningValue = 2.0f;
    SetBattingSide(s, Side::Visitors);
    s.VisitorBattingSlot = s.HomeBattingSlot = 5;
    WriteTeam("CUBS", Regulars("C"), Staff("C"));
    WriteTeam("METS", Regulars("M"), Staff("M"));
  }
  void TearDown() override { fs::remove_all(root); }

  // Nine regulars in batting order (the starting pitcher, the staff's
  // first, bats ninth), then the bench.
  static std::vector<OffenseHitter> Regulars(const std::string& prefix) {
    return {Bat(prefix + ".LEAD", {8}),   Bat(prefix + ".SECOND", {4}), Bat(prefix + ".THIRD", {3}),
            Bat(prefix + ".FOURTH", {7}), Bat(prefix + ".FIFTH", {9}),  Bat(prefix + ".SHORT", {6}),
            Bat(prefix + ".CATCH", {2}),  Bat(prefix + ".HOT", {5}),    Bat(prefix + ".ACE", {1})};
  }
  static std::vector<OffensePitcher> Staff(const std::string& prefix) {
    return {{prefix + ".ACE", "R"}, {prefix + ".PEN", "L"}, {prefix + ".CLOSE", "R", 0, 0, true}};
  }

  // Rosters and cards; the first nine hitters form the lineup.
  void WriteTeam(const std::string& team, std::vector<OffenseHitter> hitters, std::vector<OffensePitcher> pitchers) {
    fs::create_directories(season / team);
    Roster roster;
    for (const OffenseHitter& h : hitters) {
      RosterRecord r;
      r.BatterCode = h.code;
      r.BatterCode.resize(20, ' ');
      r.BatterStatus = h.status;
      r.ActiveRosterFlag = h.active;
      r.Positions = h.positions;
      r.BRRN = r.BRLN = r.BRRS = r.BRLS = h.ranking;
      roster.Hitters.push_back(r);
      // Cards are written once per set of ratings: the writes are what make
      // a fixture slow.
      const std::string ratings = h.speed + "/" + std::to_string(h.sbr) + "/" + std::to_string(h.sbf) + "/" + h.arm;
      std::string& written = writtenCards[team + "/" + h.code];
      if (written == ratings) continue;
      written = ratings;
      for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
        HitterCard card;
        card.Name = h.code;
        card.Bats = "RIGHT";
        card.SpeedLetter = h.speed;
        card.StealRating = h.sbr;
        card.AutoStealRating = h.sbf;
        card.ArmLetter = h.arm;
        card.GradeLetter = "C";
        WriteHitterCardFile(HitterCardPath(season, team, hand, h.code), card);
      }
    }
    for (const OffensePitcher& p : pitchers) {
      RosterRecord r;
      r.PitcherCode = p.code;
      r.PitcherCode.resize(20, ' ');
      r.PTHROWS = p.throws;
      r.PitcherStatus = p.status;
      r.ActiveRosterFlag = p.active;
      r.PCR = p.closer ? 1 : 0;
      roster.Pitchers.push_back(r);
      const std::string ratings = p.throws + "/" + std::to_string(p.hold) + "/" + std::to_string(p.adjustment);
      std::string& written = writtenCards[team + "/" + p.code + ".PIT"];
      if (written == ratings) continue;
      written = ratings;
      for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
        PitcherCard card;
        card.Name = p.code;
        card.Throws = p.throws == "L" ? "LEFT" : "RIGHT";
        card.HoldRating = p.hold;
        card.StealAdjustment = p.adjustment;
        WritePitcherCardFile(PitcherCardPath(season, team, hand, p.code), card);
      }
    }
    WriteRoster(PlayerFileName(season, team, TeamFile::Roster), roster);
    const Side side = team == "CUBS" ? Side::Visitors : Side::Home;
    GameState& s = g.state;
    for (int slot = 1; slot <= 9 && slot <= static_cast<int>(hitters.size()); ++slot) {
      Of(s, side, sides::Lineup)[slot] = hitters[slot - 1].code;
      Of(s, side, sides::Positions)[slot] = hitters[slot - 1].positions[1];
    }
    Of(s, side, sides::Pitcher) = pitchers.front().code;
    Of(s, side, sides::PitcherThrows) = pitchers.front().throws;
    Of(s, side, sides::PitcherEndurance) = 5.0f;
    Of(s, side, sides::PitchersUsedCount) = 1;
    Of(s, side, sides::PitchersUsed)[1] = pitchers.front().code;
    // Both nines have played.
    s.GamePlayersUsedCount = 0;
    for (Side each : {Side::Visitors, Side::Home})
      for (int slot = 1; slot <= 9; ++slot)
        if (!Of(s, each, sides::Lineup)[slot].empty())
          s.GamePlayersUsed[++s.GamePlayersUsedCount] = Of(s, each, sides::Lineup)[slot];
  }

  // Runners by base (empty: none) and the base state they make.
  void Runners(const std::string& first, const std::string& second = "", const std::string& third = "") {
    GameState& s = g.state;
    s.RunnerNameFirst = first;
    s.RunnerNameSecond = second;
    s.RunnerNameThird = third;
    s.RunnerOnFirst = first.empty() ? 0 : 1;
    s.RunnerOnSecond = second.empty() ? 0 : 1;
    s.RunnerOnThird = third.empty() ? 0 : 1;
  }

  // A new plate appearance of the visitors or the home team in an inning,
  // with a score.
  void AtBat(Side side, float inning, int battingRuns, int fieldingRuns, int16_t outs = 0, int16_t slot = 5) {
    GameState& s = g.state;
    g.play = PerPlayValues{};
    s.CmPinchMoveThisBatter = 0;
    s.DecisionLetter.clear();
    SetBattingSide(s, side);
    s.InningValue = inning;
    Runs(s, side) = static_cast<int16_t>(battingRuns);
    Runs(s, OtherSide(side)) = static_cast<int16_t>(fieldingRuns);
    s.Outs = outs;
    Batting(s, sides::BattingSlot) = slot;
  }

  fs::path root, season;
  std::map<std::string, std::string> writtenCards;
  ScriptedRandom dice;
  SeededRandom wording{7};
  AskingScreen screen;
  Game g{dice, wording, screen};
};

}  // namespace tvr::testing_support
