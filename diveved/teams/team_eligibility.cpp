#include "diveved/teams/team_eligibility.h"

#include "common/card_files.h"
#include "common/file_io.h"
#include "common/number_format.h"

namespace tvr {

namespace fs = std::filesystem;

int16_t SeasonLengthOf(int code) {
  if (code < 1 || code > 22) return 0;
  if (code == 1 || code == 2) return 144;
  if (code == 21 || code == 22) return 154;
  return 162;
}

float PaceFactorOf(int gamesPlayed) {
  static constexpr struct {
    int fromGames;
    float factor;
  } kPace[] = {{20, 1.03f}, {15, 1.07f}, {10, 1.1f}, {8, 1.25f}, {6, 1.5f}, {4, 2.0f}};
  for (const auto& row : kPace)
    if (gamesPlayed >= row.fromGames) return row.factor;
  return 0;
}

int16_t BatterStatusOf(int cardAtBats, int usedAtBats, int teamGamesPlayed, int seasonLength, float paceFactor) {
  // A row that leaves no season to pace over cannot hold a batter back.
  if (seasonLength <= 0) return 0;
  const float ratio = static_cast<float>(teamGamesPlayed) / static_cast<float>(seasonLength);
  const auto proRated = static_cast<float>(RoundHalfEven(static_cast<float>(cardAtBats) * ratio));
  const float allowance = paceFactor * proRated;
  const float limit = 1.1f * (static_cast<float>(cardAtBats) * ratio);
  int16_t status = 0;
  if (usedAtBats > allowance && teamGamesPlayed >= 4) status = 1;
  if (usedAtBats > allowance && usedAtBats < limit && teamGamesPlayed >= 15) status = 2;
  return status;
}

int16_t PitcherStatusOf(int cardInnings, float seasonInnings, int restCounter, int teamGamesPlayed, int seasonLength) {
  int16_t status = 0;
  if (seasonLength > 0) {
    const double ratio = static_cast<double>(teamGamesPlayed) / seasonLength;
    const auto proRated = static_cast<float>(cardInnings * ratio);
    const auto allowance = static_cast<float>(proRated + RoundHalfEven(0.03 * proRated));
    if (seasonInnings <= allowance) status = 1;
  }
  if (teamGamesPlayed < 5 && restCounter >= 3) status = 1;
  return status;
}

void ComputeTeamEligibility(const fs::path& seasonFolder, int code, const std::string& club,
                            const SeasonAvailability& availability) {
  const std::string team = TrimBlanks(club);
  const TeamRecord teamRecord = ReadTeamRecord(PlayerFileName(seasonFolder, team, TeamFile::Team));
  const auto gamesPlayed = static_cast<int16_t>(teamRecord.Wins + teamRecord.Losses);
  const fs::path rosterFile = PlayerFileName(seasonFolder, team, TeamFile::Roster);
  const RosterCounts counts = ReadRosterCounts(rosterFile);

  for (int r = 1; r <= counts.Hitters; ++r) {
    RosterRecord record = ReadRosterRecord(rosterFile, r);
    const std::string code20 = record.BatterCode;
    const int cardAtBats =
        ReadHitterCardFile(HitterCardPath(seasonFolder, team, OpposingHand::Right, code20)).CardAtBats +
        ReadHitterCardFile(HitterCardPath(seasonFolder, team, OpposingHand::Left, code20)).CardAtBats;
    const BattingRecord batting =
        ReadBattingRecord(PlayerFileName(seasonFolder, team, TrimBlanks(code20), PlayerFile::Batting));
    int16_t teamGamesPlayed = gamesPlayed;
    const float pace = PaceFactorOf(gamesPlayed);
    record.ActiveRosterFlag = 1;
    int16_t seasonLength = SeasonLengthOf(code);
    ApplyBatterAvailability(availability.Batters, team, record, teamGamesPlayed, seasonLength);
    record.BatterStatus =
        BatterStatusOf(cardAtBats, batting.SeasonAtBats - batting.SeasonWalks, teamGamesPlayed, seasonLength, pace);
    WriteRosterRecord(rosterFile, r, record);
  }

  for (int r = counts.Hitters + 1; r <= counts.Hitters + counts.Pitchers; ++r) {
    RosterRecord record = ReadRosterRecord(rosterFile, r);
    record.ActiveRosterFlag = 1;
    ApplyPitcherAvailability(availability.Pitchers, 0, "", team, record, gamesPlayed);
    const std::string code20 = record.PitcherCode;
    const int cardInnings =
        ReadPitcherCardFile(PitcherCardPath(seasonFolder, team, OpposingHand::Right, code20)).InningsPitched;
    const PitchingRecord pitching =
        ReadPitchingRecord(PlayerFileName(seasonFolder, team, TrimBlanks(code20), PlayerFile::Pitching));
    record.PitcherStatus = PitcherStatusOf(cardInnings, pitching.SeasonInningsPitched, pitching.GamesRested,
                                           gamesPlayed, SeasonLengthOf(code));
    WriteRosterRecord(rosterFile, r, record);
  }
}

}  // namespace tvr
