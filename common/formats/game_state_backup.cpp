#include "common/formats/game_state_backup.h"

#include <array>
#include <span>

#include "common/formats/game_state_file.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

constexpr int kQuickPlaySpeed = 1;

// The tail after item 191: the two shown pitcher counts, the four signal
// slots in one pass (runner, base, code, qualified) and the lead runner's
// qualified signal.
const std::array<StateItem, 7>& Tail() {
  static const std::array<StateItem, 7> tail = {
      StateItem{0,
                "ShownVisitorPitchersUsedCount",
                ItemKind::Integer,
                0,
                {},
                {},
                false,
                [](GameState& s, int, int) -> ItemValueRef { return &s.ShownVisitorPitchersUsedCount; },
                nullptr},
      StateItem{0,
                "ShownHomePitchersUsedCount",
                ItemKind::Integer,
                0,
                {},
                {},
                false,
                [](GameState& s, int, int) -> ItemValueRef { return &s.ShownHomePitchersUsedCount; },
                nullptr},
      GameStateItem(219),
      GameStateItem(220),
      GameStateItem(221),
      GameStateItem(222),
      StateItem{0,
                "StealSignalQualified",
                ItemKind::Boolean,
                0,
                {},
                {},
                false,
                [](GameState& s, int, int) -> ItemValueRef { return &s.StealSignalQualified; },
                nullptr},
  };
  return tail;
}

std::span<const StateItem> BackupItems() { return GameStateItems().first(kBackupItemCount); }

std::string FormatBackup(const GameState& state) {
  const bool visitorsBat = state.VisitorBatting == 1;
  TextFormWriter writer;
  state_file_detail::ForEachValue(BackupItems(), [&](const StateItem& item, int r, int c) {
    // The side at bat's slot one less: after a take-back the next batter is
    // the one who was up when the backup was written.
    if (item.number == 23 && !visitorsBat)
      writer.Integer(state.HomeBattingSlot - 1);
    else if (item.number == 24 && visitorsBat)
      writer.Integer(state.VisitorBattingSlot - 1);
    else
      writer.Line(state_file_detail::FormatValue(item, state, r, c));
  });
  state_file_detail::ForEachValue(Tail(), [&](const StateItem& item, int r, int c) {
    writer.Line(state_file_detail::FormatValue(item, state, r, c));
  });
  return writer.Contents();
}

}  // namespace

std::optional<std::string> GameStateBackupFileName(int leagueSeasonCode) {
  std::optional<LeagueSeason> season = FindLeagueSeason(leagueSeasonCode);
  if (!season) return std::nullopt;
  return std::string("TVRRVAL") + season->yy + season->lg;
}

bool SaveGameStateBackup(const GameState& state, const fs::path& dataRoot) {
  if (state.AnnouncerSpeed == kQuickPlaySpeed) return false;
  std::optional<fs::path> file;
  try {
    file = SeasonStateFilePath(dataRoot, "TVRRVAL", state.LeagueSeasonCode, state.SeasonFolder);
  } catch (const std::exception&) {
  }
  try {
    WriteActiveDir(dataRoot, CurrentSeason{state.LeagueSeasonCode, state.SeasonFolder});
    if (!file) return false;  // a season code or folder that names no backup
    WriteFileAtomically(*file, FormatBackup(state));
    return true;
  } catch (const std::exception&) {
    // The backup on disk belongs to an earlier play now; a take-back must not
    // restore it.
    if (file) RemoveFile(*file);
    return false;
  }
}

bool LoadGameStateBackup(GameState& state, const fs::path& dataRoot) {
  if (state.AnnouncerSpeed == kQuickPlaySpeed) return false;
  try {
    const CurrentSeason season = ReadActiveDir(dataRoot);
    const fs::path file = SeasonStateFilePath(dataRoot, "TVRRVAL", season.LeagueSeasonCode, season.SeasonFolder);
    // Read into a copy: a backup that breaks off part-way changes nothing.
    GameState restored = state;
    restored.LeagueSeasonCode = season.LeagueSeasonCode;
    restored.SeasonFolder = season.SeasonFolder;
    state_file_detail::StrictLineReader reader(ReadWholeFile(file, kStateFileLimit), file);
    auto read = [&](const StateItem& item, int r, int c) { reader.Read(item, restored, r, c); };
    auto readInRange = [&](const StateItem& item, int r, int c) {
      // The side at bat's slot is stored one less, so 0 may come back as -1.
      if (item.number != 23 && item.number != 24) return reader.ReadInRange(item, restored, r, c);
      reader.Read(item, restored, r, c);
      const int16_t slot = item.number == 23 ? restored.HomeBattingSlot : restored.VisitorBattingSlot;
      if (slot < -1 || slot > 9) throw DataFileError(file, "a batting slot outside -1..9");
    };
    state_file_detail::ForEachValue(BackupItems(), readInRange);
    state_file_detail::ForEachValue(Tail(), read);
    reader.ExpectEnd();
    // The box-score substitutes (items 196 to 201) are not in the backup, and
    // a take-back leaves them as they are: so it leaves their marks.
    restored.BoxScoreSubMarks = state.BoxScoreSubMarks;
    state = std::move(restored);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace tvr
