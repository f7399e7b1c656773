#include "game/loop/game_files_check.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"

namespace tvr {

namespace {

namespace fs = std::filesystem;

// A player kept off the field for the season does not appear.
constexpr int16_t kBatterDoesNotPlay = 1;
constexpr int16_t kPitcherDoesNotPlay = 0;

enum class PlayerFileKind { Batting, HitterCard, Pitching, PitcherCard };

// The statistics records and cards of every player of the team who may
// appear, in the order they are checked.
void ListPlayerFiles(const Game& g, const std::string& team, const Roster& roster, std::vector<fs::path>& files,
                     std::vector<PlayerFileKind>& kinds) {
  auto add = [&](fs::path file, PlayerFileKind kind) {
    files.push_back(std::move(file));
    kinds.push_back(kind);
  };
  for (const RosterRecord& hitter : roster.Hitters) {
    if (hitter.BatterStatus == kBatterDoesNotPlay) continue;
    const std::string code = TrimBlanks(hitter.BatterCode);
    add(PlayerFileName(g.seasonFolder, team, code, PlayerFile::Batting), PlayerFileKind::Batting);
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
      add(HitterCardPath(g.seasonFolder, team, hand, code), PlayerFileKind::HitterCard);
  }
  for (const RosterRecord& pitcher : roster.Pitchers) {
    if (pitcher.PitcherStatus == kPitcherDoesNotPlay) continue;
    const std::string code = TrimBlanks(pitcher.PitcherCode);
    add(PlayerFileName(g.seasonFolder, team, code, PlayerFile::Pitching), PlayerFileKind::Pitching);
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
      add(PitcherCardPath(g.seasonFolder, team, hand, code), PlayerFileKind::PitcherCard);
  }
}

void CheckTeam(const Game& g, const std::string& team) {
  ReadTeamRecord(PlayerFileName(g.seasonFolder, team, TeamFile::Team));
  const std::shared_ptr<const Roster> roster = ReadSharedRoster(PlayerFileName(g.seasonFolder, team, TeamFile::Roster));
  std::vector<fs::path> files;
  std::vector<PlayerFileKind> kinds;
  ListPlayerFiles(g, team, *roster, files, kinds);
  // Read together first, then checked one by one.
  if (FileUnit* unit = FileUnit::Active()) unit->Prefetch(files);
  for (size_t i = 0; i < files.size(); ++i) switch (kinds[i]) {
      case PlayerFileKind::Batting:
        ReadBattingRecord(files[i]);
        break;
      case PlayerFileKind::HitterCard:
        CheckHitterCardFile(files[i]);
        break;
      case PlayerFileKind::Pitching:
        ReadPitchingRecord(files[i]);
        break;
      case PlayerFileKind::PitcherCard:
        CheckPitcherCardFile(files[i]);
        break;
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
