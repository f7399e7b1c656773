#pragma once
// A game under way between the small season's two clubs, with a bullpen of
// named roles for the home club, for the tests of the computer manager's
// pitching changes and substitutions.

#include <string>
#include <vector>

#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "game/engine/season_test_support.h"

namespace tvr::testing_support {

struct BullpenArm {
  std::string code;
  std::string throws = "R";
  std::string role = {};  // "starter", "long", "middle", "setupR", "setupL", "closer"
  int16_t rank = 1;
  int16_t status = 1;
  int16_t active = 1;
};

// A copy of the fixture's game played on screen (not in quick play), whose
// Computer Manager window keeps each message once, in order, and what it
// showed last.
struct ShownCmGame {
  struct Screen : RecordingScreen {
    // Takes what the window would take of the contents.
    void ShowComputerManagerWindow(const ComputerManagerContents& contents) override {
      if (contents.FillMessage) {
        if (!contents.Message.empty() && (messages.empty() || messages.back() != contents.Message))
          messages.push_back(contents.Message);
        last.Message = contents.Message;
      }
      if (contents.FillVisitor) last.Visitor = contents.Visitor;
      if (contents.FillHome) last.Home = contents.Home;
    }
    std::vector<std::string> messages;
    ComputerManagerContents last;
  };
  ShownCmGame(const Game& from, RandomSource& rng, RandomSource& wording) : game(rng, wording, screen) {
    game.state = from.state;
    game.seasonFolder = from.seasonFolder;
    game.state.AnnouncerSpeed = 500;
  }
  Screen screen;
  Game game;
};

class CmChangeFixture : public LineupSeasonFixture {
 protected:
  void SetUp() override {
    LineupSeasonFixture::SetUp();
    GameState& s = g.state;
    s.AnnouncerSpeed = kQuickPlaySpeed;
    s.GameStarted = 1;
    s.HomeLeague = 1;  // no designated hitter: the pitchers bat
    s.VisitorComputerManaged = s.HomeComputerManaged = true;
    // The home team fields in the top of the 7th; the visitors bat.
    s.InningValue = 6.0f;
    SetBattingSide(s, Side::Visitors);
    const std::vector<std::pair<std::string, int16_t>> order = {{"A.LEADOFF", 8}, {"B.SECOND", 4},    {"C.THIRD", 3},
                                                                {"D.CLEANUP", 7}, {"E.FIFTH", 9},     {"F.SHORT", 6},
                                                                {"G.CATCHER", 2}, {"H.HOTCORNER", 5}, {"P.ACE", 1}};
    for (Side side : {Side::Visitors, Side::Home}) {
      for (int slot = 1; slot <= 9; ++slot) {
        Of(s, side, sides::Lineup)[slot] = order[slot - 1].first;
        Of(s, side, sides::Positions)[slot] = order[slot - 1].second;
        s.GamePlayersUsed[++s.GamePlayersUsedCount] = order[slot - 1].first;
      }
      Of(s, side, sides::Pitcher) = "P.ACE";
      Of(s, side, sides::PitcherThrows) = "R";
      Of(s, side, sides::PitcherEndurance) = 5.0f;
      Of(s, side, sides::PitchersUsedCount) = 1;
      Of(s, side, sides::PitchersUsed)[1] = "P.ACE";
      Of(s, side, sides::BattingSlot) = 1;
    }
  }

  // Replaces the home club's pitchers.
  void SetHomeBullpen(const std::vector<BullpenArm>& arms) {
    const fs::path file = PlayerFileName(season, "YANKEES", TeamFile::Roster);
    Roster roster = ReadRoster(file);
    roster.Pitchers.clear();
    for (const BullpenArm& arm : arms) {
      RosterRecord r;
      r.PitcherCode = arm.code;
      r.PitcherCode.resize(20, ' ');
      r.PTHROWS = arm.throws;
      r.PitcherStatus = arm.status;
      r.ActiveRosterFlag = arm.active;
      r.PFATIGUE = 20;
      const auto set = [&](int16_t RosterRecord::*flag, int16_t RosterRecord::*rank) {
        r.*flag = 1;
        r.*rank = arm.rank;
      };
      if (arm.role == "starter") set(&RosterRecord::PST, &RosterRecord::SRANKING);
      if (arm.role == "long") set(&RosterRecord::PLREL, &RosterRecord::PLRR);
      if (arm.role == "middle") set(&RosterRecord::PMR, &RosterRecord::PMRR);
      if (arm.role == "setupR") set(&RosterRecord::PSMR, &RosterRecord::PSMRR);
      if (arm.role == "setupL") set(&RosterRecord::PSML, &RosterRecord::PSMLR);
      if (arm.role == "closer") {
        set(&RosterRecord::PCR, &RosterRecord::PCRR);
        set(&RosterRecord::PCL, &RosterRecord::PCLR);
      }
      roster.Pitchers.push_back(r);
    }
    WriteRoster(file, roster);
  }

  // The home pitcher's game line in his statistics file.
  void SetHomePitcherLine(int16_t earnedRuns, int16_t homeRuns) {
    PitchingRecord record;
    record.GameEarnedRuns = earnedRuns;
    record.GameHomeRunsAllowed = homeRuns;
    const fs::path file = PlayerFileName(season, "YANKEES", g.state.HomePitcher, PlayerFile::Pitching);
    WritePitchingRecord(file, record, !fs::exists(file));
  }
};

}  // namespace tvr::testing_support
