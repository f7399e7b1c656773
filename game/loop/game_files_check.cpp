#include "game/loop/game_files_check.h"

#include "common/card_files.h"
#include "common/database.h"
#include "common/file_io.h"
#include "common/game_side.h"
#include "common/player_files.h"

namespace tvr {

namespace {

// A player kept off the field for the season does not appear.
constexpr int16_t kBatterDoesNotPlay = 1;
constexpr int16_t kPitcherDoesNotPlay = 0;

void CheckTeam(const Game& g, const std::string& team) {
  ReadTeamRecord(PlayerFileName(g.seasonFolder, team, TeamFile::Team));
  const std::shared_ptr<const Roster> heldRoster =
      ReadSharedRoster(PlayerFileName(g.seasonFolder, team, TeamFile::Roster));
  const Roster& roster = *heldRoster;
  for (const RosterRecord& hitter : roster.Hitters) {
    if (hitter.BatterStatus == kBatterDoesNotPlay) continue;
    const std::string code = TrimBlanks(hitter.BatterCode);
    ReadBattingRecord(PlayerFileName(g.seasonFolder, team, code, PlayerFile::Batting));
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
      CheckHitterCardFile(HitterCardPath(g.seasonFolder, team, hand, code));
  }
  for (const RosterRecord& pitcher : roster.Pitchers) {
    if (pitcher.PitcherStatus == kPitcherDoesNotPlay) continue;
    const std::string code = TrimBlanks(pitcher.PitcherCode);
    ReadPitchingRecord(PlayerFileName(g.seasonFolder, team, code, PlayerFile::Pitching));
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
      CheckPitcherCardFile(PitcherCardPath(g.seasonFolder, team, hand, code));
  }
}

}  // namespace

void CheckGameFiles(Game& g) {
  for (Side side : {Side::Visitors, Side::Home}) CheckTeam(g, TrimBlanks(Of(g.state, side, sides::TeamName)));
  // Opening the database checks its tables: one that is missing stops the
  // game here, before anything is written, not halfway through it.
  if (g.database != nullptr) g.database->Connection();
}

}  // namespace tvr
