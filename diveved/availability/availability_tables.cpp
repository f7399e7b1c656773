/*
 * Looks up a club's section in a season table and runs its rows, in table order, against one
 * player's code, editing the caller's record in place. Both routines only write 0 to
 * ActiveRosterFlag, so the caller has to set the flag before the call. The batter routine also
 * rewrites the two counts it gets by reference, so each player needs fresh copies. With no section
 * or no matching row, nothing changes.
 */
#include "diveved/availability/availability_tables.h"

#include "common/storage/file_io.h"

namespace tvr {

namespace {

// Only the asked name is trimmed, so the table must hold its club names without outer blanks. The
// result points into `table`.
const ClubSection* FindClub(const SeasonAvailabilityTable& table, const std::string& club) {
  const std::string name = TrimBlanks(club);
  for (const ClubSection& section : table)
    if (section.Club == name) return &section;
  return nullptr;
}

}  // namespace

void ApplyBatterAvailability(const SeasonAvailabilityTable& table, const std::string& currentTeam, RosterRecord& record,
                             int16_t& teamGamesPlayed, int16_t& seasonLength) {
  const ClubSection* section = FindClub(table, currentTeam);
  if (!section) return;
  const std::string code = TrimBlanks(record.BatterCode);
  for (const AvailabilityRow& row : section->Rows) {
    if (row.PlayerCode != code) continue;
    // The count as the rows before left it; this row's test and its offset both start from it.
    const int16_t t = teamGamesPlayed;
    bool off = false;
    switch (row.Kind) {
      case AvailabilityRuleKind::DepartedAfter:
        off = t > row.LastGame;
        break;
      case AvailabilityRuleKind::ArrivedAt:
        off = t < row.FirstGame;
        break;
      case AvailabilityRuleKind::WithTeamBetween:
        off = t < row.FirstGame || t > row.LastGame;
        break;
      case AvailabilityRuleKind::AbsentBetween:
        // A player who left and came back is one row: a departure row followed
        // by an arrival row would take him off at every game and leave a
        // negative season length to pace him over.
        off = row.FirstGame <= t && t <= row.LastGame;
        break;
    }
    if (off) record.ActiveRosterFlag = 0;
    // An arrival at 60 with offset 59 turns game 60 into his first; before he arrives the count
    // can be negative.
    if (row.Kind != AvailabilityRuleKind::DepartedAfter) teamGamesPlayed = static_cast<int16_t>(t - row.GamesOffset);
    // Relative takes the row's length off: 162 - 30 = 132.
    seasonLength = row.Mode == LengthMode::Fixed ? row.OwnLength : static_cast<int16_t>(seasonLength - row.OwnLength);
  }
}

void ApplyPitcherAvailability(const SeasonAvailabilityTable& table, int16_t gameOffset, const std::string& club,
                              const std::string& currentTeam, RosterRecord& record, int16_t teamGamesPlayed) {
  // Offset 4 after 15 games tests game 19, still too early for an arrival at 20.
  const auto gameNumber = static_cast<int16_t>(gameOffset + teamGamesPlayed);
  const ClubSection* section = FindClub(table, club.empty() ? currentTeam : club);
  if (!section) return;
  const std::string code = TrimBlanks(record.PitcherCode);
  for (const AvailabilityRow& row : section->Rows) {
    if (row.PlayerCode != code) continue;
    const bool off = (row.Kind == AvailabilityRuleKind::ArrivedAt && gameNumber < row.FirstGame) ||
                     (row.Kind == AvailabilityRuleKind::DepartedAfter && gameNumber > row.LastGame) ||
                     (row.Kind == AvailabilityRuleKind::WithTeamBetween &&
                      (gameNumber < row.FirstGame || gameNumber > row.LastGame));
    if (off) record.ActiveRosterFlag = 0;
  }
}

}  // namespace tvr
