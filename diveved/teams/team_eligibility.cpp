/*
 * Works out from a club's wins and losses, its players' cards and their season records who may
 * play next, and stores the answer in the roster file. ComputeTeamEligibility drives it: hitters
 * first, then pitchers, each record being read through RosterPass, adjusted by the availability
 * table, given a status and written back before the next one is read. The status functions touch
 * no files and depend only on their arguments.
 */
#include "diveved/teams/team_eligibility.h"

#include "common/formats/card_files.h"
#include "common/formats/number_format.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace fs = std::filesystem;

// The 0 for an unknown code matters to both callers' rules: BatterStatusOf then holds nobody back,
// while PitcherStatusOf skips its innings test.
int16_t SeasonLengthOf(int code) {
  const auto season = FindLeagueSeason(code);
  return static_cast<int16_t>(season ? season->facts.gamesPerClub : 0);
}

float PaceFactorOf(int gamesPlayed) {
  static constexpr struct {
    int fromGames;
    float factor;
  } kPace[] = {{20, 1.03f}, {15, 1.07f}, {10, 1.1f}, {8, 1.25f}, {6, 1.5f}, {4, 2.0f}};
  // The first row that fits wins, so the rows must stay in descending order: 9 games skip 20, 15
  // and 10 and give 1.25.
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
  // Unlike the allowance, the limit uses the unrounded share. With 500 card at-bats after 40 of
  // 160 games the share is 125, the allowance 128.75 and the limit 137.5: 128 used gives 0, 129 to
  // 137 give 2, 138 gives 1.
  const float limit = 1.1f * (static_cast<float>(cardAtBats) * ratio);
  int16_t status = 0;
  if (usedAtBats > allowance && teamGamesPlayed >= 4) status = 1;
  // Must follow the test above, since it softens a 1 to a 2.
  if (usedAtBats > allowance && usedAtBats < limit && teamGamesPlayed >= 15) status = 2;
  return status;
}

int16_t PitcherStatusOf(int cardInnings, float seasonInnings, int restCounter, int teamGamesPlayed, int seasonLength) {
  int16_t status = 0;
  if (seasonLength > 0) {
    const double ratio = static_cast<double>(teamGamesPlayed) / seasonLength;
    const auto proRated = static_cast<float>(cardInnings * ratio);
    // The margin is rounded to whole innings: 180 card innings after 40 of 160 games give 45 plus
    // 1, so 46 innings still pass. A share of 16 gets no margin, as 0.48 rounds to 0.
    const auto allowance = static_cast<float>(proRated + RoundHalfEven(0.03 * proRated));
    if (seasonInnings <= allowance) status = 1;
  }
  // Rest can only grant availability here, never take it away, and it counts even without a season
  // length.
  if (teamGamesPlayed < 5 && restCounter >= 3) status = 1;
  return status;
}

namespace {

// A roster's records for the eligibility pass: decoded once when the whole
// roster is sound; otherwise each record is read on its own, so that a damaged
// one is reported when the pass comes to it, as a record-by-record read does.
// A record whose new bytes are those on the disk is not written again.
class RosterPass {
 public:
  explicit RosterPass(const fs::path& rosterFile) : file_(rosterFile), original_(ReadWholeFile(rosterFile)) {
    try {
      roster_ = ReadSharedRoster(rosterFile);
    } catch (const DataFileError&) {
      roster_.reset();
    }
  }

  RosterRecord Read(int number, int hitters) const {
    if (!roster_) return ReadRosterRecord(file_, number);
    const auto at = static_cast<size_t>(number - 1);
    // Numbers start at 1 and run through the hitters into the pitchers: with 3 hitters, number 5
    // is Pitchers[1]. The caller gets a copy, so its changes leave the shared roster alone.
    return number <= hitters ? roster_->Hitters[at] : roster_->Pitchers[at - static_cast<size_t>(hitters)];
  }

  void Write(int number, const RosterRecord& record) const {
    const size_t at = static_cast<size_t>(number - 1) * kRosterRecordLength;
    // The size check comes first because substr throws when it starts past the end; a record the
    // file does not fully hold is written.
    if (at + kRosterRecordLength <= original_.size() &&
        std::string_view(original_).substr(at, kRosterRecordLength) == Encode(record).Bytes())
      return;
    WriteRosterRecord(file_, number, record);
  }

 private:
  // Only a reference, so the caller's path must outlive the pass.
  const fs::path& file_;
  const std::string original_;
  std::shared_ptr<const Roster> roster_;
};

// A card is only looked at here. In a launch its bytes were read with the
// club's other files at once (the launch's PrefetchClubFiles) and are found
// held by the open unit.
int HitterCardAtBats(const fs::path& card) { return ReadSharedHitterCard(card)->CardAtBats; }

int PitcherCardInnings(const fs::path& card) { return ReadSharedPitcherCard(card)->InningsPitched; }

}  // namespace

void ComputeTeamEligibility(const fs::path& seasonFolder, int code, const std::string& club,
                            const SeasonAvailability& availability) {
  const std::string team = TrimBlanks(club);
  const TeamRecord teamRecord = ReadTeamRecord(PlayerFileName(seasonFolder, team, TeamFile::Team));
  const auto gamesPlayed = static_cast<int16_t>(teamRecord.Wins + teamRecord.Losses);
  const fs::path rosterFile = PlayerFileName(seasonFolder, team, TeamFile::Roster);
  const RosterCounts counts = ReadRosterCounts(rosterFile);
  const RosterPass roster(rosterFile);

  for (int r = 1; r <= counts.Hitters; ++r) {
    RosterRecord record = roster.Read(r, counts.Hitters);
    const std::string code20 = record.BatterCode;
    const int rightAtBats = HitterCardAtBats(HitterCardPath(seasonFolder, team, OpposingHand::Right, code20));
    const int cardAtBats =
        rightAtBats + HitterCardAtBats(HitterCardPath(seasonFolder, team, OpposingHand::Left, code20));
    const BattingRecord batting =
        ReadBattingRecord(PlayerFileName(seasonFolder, team, TrimBlanks(code20), PlayerFile::Batting));
    // Fresh copies for each hitter, because the availability table may change both the games and
    // the season length for him alone.
    int16_t teamGamesPlayed = gamesPlayed;
    // Pace follows the club's games, not the player's: at 20 club games a hitter left with 10
    // still gets 1.03.
    const float pace = PaceFactorOf(gamesPlayed);
    // Set before the table is applied, so that the table has the last word.
    record.ActiveRosterFlag = 1;
    int16_t seasonLength = SeasonLengthOf(code);
    ApplyBatterAvailability(availability.Batters, team, record, teamGamesPlayed, seasonLength);
    record.BatterStatus =
        BatterStatusOf(cardAtBats, batting.SeasonAtBats - batting.SeasonWalks, teamGamesPlayed, seasonLength, pace);
    roster.Write(r, record);
  }

  for (int r = counts.Hitters + 1; r <= counts.Hitters + counts.Pitchers; ++r) {
    RosterRecord record = roster.Read(r, counts.Hitters);
    record.ActiveRosterFlag = 1;
    ApplyPitcherAvailability(availability.Pitchers, 0, "", team, record, gamesPlayed);
    const std::string code20 = record.PitcherCode;
    const int cardInnings = PitcherCardInnings(PitcherCardPath(seasonFolder, team, OpposingHand::Right, code20));
    const PitchingRecord pitching =
        ReadPitchingRecord(PlayerFileName(seasonFolder, team, TrimBlanks(code20), PlayerFile::Pitching));
    // Pitchers are measured against the club's own games and the full season length, and one whom
    // the table took off the roster still gets a status.
    record.PitcherStatus = PitcherStatusOf(cardInnings, pitching.SeasonInningsPitched, pitching.GamesRested,
                                           gamesPlayed, SeasonLengthOf(code));
    roster.Write(r, record);
  }
}

}  // namespace tvr
