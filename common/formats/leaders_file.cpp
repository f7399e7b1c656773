/*
 * Reads, ranks and rewrites the record of leader names. For an update, the record is read or
 * started blank, each hitter's batting record becomes one value per category, and the names behind
 * the ten highest values go into one league's half before the record is written back. Reading for
 * display uses the same record class but answers with nothing where the update path throws or
 * starts blank.
 */
#include "common/formats/leaders_file.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

// Offsets within a half of the seven lists, by category 1..7.
constexpr size_t kListOffsets[kLeaderCategories + 1] = {
    0,     // (no category 0)
    0,     // 1 batting average
    200,   // 2 on-base percentage
    400,   // 3 slugging percentage
    800,   // 4 home runs
    600,   // 5 runs batted in (stands before the home runs)
    1000,  // 6 current hitting streak
    1200,  // 7 runs scored
};

// `half` is added unchecked, so it must be 0 or kLeadersHalfLength. For half 1400, category 4 and
// rank 3 the entry starts at 1400 + 800 + 40 = 2240; the last one, category 7 rank 10, starts at
// 2780 and ends exactly at 2800.
size_t EntryOffset(size_t half, int category, int rank) {
  if (rank < 1 || rank > kLeaderRanks) throw std::out_of_range("no leader rank " + std::to_string(rank));
  return half + LeaderListOffset(category) + kLeaderNameWidth * static_cast<size_t>(rank - 1);
}

// A quotient of counts; 0 where the divisor is 0, which only counts that a
// damaged file made negative can bring about.
float Ratio(int numerator, int divisor) {
  return divisor == 0 ? 0.0f : static_cast<float>(static_cast<double>(numerator) / divisor);
}

}  // namespace

fs::path LeadersFile(const fs::path& seasonFolder) { return ResolveCaseInsensitive(seasonFolder, "Leaders"); }

std::optional<size_t> LeadersHalfOffset(int leagueSeasonCode) {
  const auto season = FindLeagueSeason(leagueSeasonCode);
  if (!season) return std::nullopt;
  return season->league == League::National ? 0 : kLeadersHalfLength;
}

// Throws for 0 instead of reading the table's filler entry, whose 0 would point at the batting
// average list.
size_t LeaderListOffset(int category) {
  if (category < 1 || category > kLeaderCategories)
    throw std::out_of_range("no leader category " + std::to_string(category));
  return kListOffsets[category];
}

LeadersRecord::LeadersRecord() : bytes_(std::string(kLeadersRecordLength, ' ')) {}

LeadersRecord::LeadersRecord(std::string_view bytes) : bytes_(bytes) {
  if (bytes.size() != kLeadersRecordLength)
    throw std::invalid_argument("a leaders record of " + std::to_string(bytes.size()) + " bytes");
}

std::string LeadersRecord::Name(size_t half, int category, int rank) const {
  return bytes_.Text(EntryOffset(half, category, rank), kLeaderNameWidth);
}

void LeadersRecord::SetName(size_t half, int category, int rank, std::string_view name) {
  bytes_.SetText(EntryOffset(half, category, rank), kLeaderNameWidth, name);
}

// Only the stored entry is trimmed, so `name` must come without surrounding blanks. An empty name
// matches the first blank entry, which in a new record is rank 1.
int LeadersRecord::RankOf(size_t half, int category, std::string_view name) const {
  for (int rank = 1; rank <= kLeaderRanks; ++rank)
    if (TrimBlanks(Name(half, category, rank)) == name) return rank;
  return 0;
}

std::optional<LeadersRecord> ReadLeadersToShow(const fs::path& seasonFolder) {
  try {
    const fs::path file = LeadersFile(seasonFolder);
    std::error_code ec;
    // The error_code overload answers false when the status cannot be read, where the other would
    // throw a filesystem_error past the catch below.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return LeadersRecord(record_file::Read(file, kLeadersRecordLength, 1).Bytes());
  } catch (const DataFileError&) {
    return std::nullopt;
  }
}

LeadersRecord ReadLeadersToUpdate(const fs::path& file, const std::function<std::string(size_t found)>& wrongSize) {
  if (!fs::exists(file)) return LeadersRecord();
  const std::string bytes = ReadWholeFile(file, kLeadersRecordLength);
  if (bytes.size() != kLeadersRecordLength) throw DataFileError(file, wrongSize(bytes.size()));
  return LeadersRecord(bytes);
}

// Both halves go out together, so an update must start from the record as read, or the other
// league's lists are replaced too.
void WriteLeaders(const fs::path& file, const LeadersRecord& record, bool flush) {
  WriteFileAtomically(file, record.Bytes(), flush);
}

float BattingQualifier(const TeamRecord& firstClub) {
  const int games = firstClub.Wins + firstClub.Losses;
  return static_cast<float>(games * 3.1);
}

float GetBattingQualifier(const fs::path& seasonFolder, const std::string& firstClub) {
  return BattingQualifier(ReadTeamRecord(PlayerFileName(seasonFolder, firstClub, TeamFile::Team)));
}

// SeasonAtBats includes walks, hence the subtraction: 50 hits in 220 with 20 walks average 50 /
// 200 = .250. The average uses the season fields alone, while on-base and slugging add the game
// fields.
float LeaderCategoryValue(int category, const BattingRecord& r, float qualifier) {
  const int seasonHits = r.SeasonSingles + r.SeasonDoubles + r.SeasonTriples + r.SeasonHomeRuns;
  const int gameHits = r.GameSingles + r.GameDoubles + r.GameTriples + r.GameHomeRuns;
  const int seasonBases = r.SeasonSingles + 2 * r.SeasonDoubles + 3 * r.SeasonTriples + 4 * r.SeasonHomeRuns;
  const int gameBases = r.GameSingles + 2 * r.GameDoubles + 3 * r.GameTriples + 4 * r.GameHomeRuns;
  const int officialAtBats = r.SeasonAtBats - r.SeasonWalks;
  // The rates count only hitters past the qualifier with an official at-bat
  // in the season; the game's walks stay in the divisors.
  const bool rated = r.SeasonAtBats + r.SeasonHitByPitch > qualifier && officialAtBats > 0;
  switch (category) {
    case kBattingAverageLeaders:
      return rated ? Ratio(seasonHits, officialAtBats) : 0.0f;
    case kOnBaseLeaders:
      return rated ? Ratio(gameHits + seasonHits + r.GameWalks + r.SeasonWalks, r.GameAtBats + r.SeasonAtBats) : 0.0f;
    case kSluggingLeaders:
      return rated ? Ratio(gameBases + seasonBases, officialAtBats + r.GameAtBats) : 0.0f;
    case kHomeRunLeaders:
      return r.SeasonHomeRuns;
    case kRunsBattedInLeaders:
      return r.SeasonRunsBattedIn;
    case kHittingStreakLeaders:
      return r.CurrentHitStreak;
    case kRunsScoredLeaders:
      return r.SeasonRunsScored;
    default:
      return 0.0f;
  }
}

// Sorts positions, not values, so the result can index the parallel hitter list. The values .250,
// .310, .310 give 1, 2, 0: the stable sort leaves the earlier of two equals in front.
std::vector<int> RankLeaderValues(const std::vector<float>& values) {
  std::vector<int> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[a] > values[b]; });
  if (order.size() > static_cast<size_t>(kLeaderRanks)) order.resize(kLeaderRanks);
  return order;
}

// `hitters` must be at least as long as `records`, since the ranked positions index it unchecked.
// A value of 0 still takes a rank: with twelve hitters of whom three have an average above 0,
// ranks 4 to 10 go to the others in list order.
void WriteLeaderLists(LeadersRecord& record, size_t half, const std::vector<LeaguePlayer>& hitters,
                      const std::vector<BattingRecord>& records, float qualifier, ProgressSink& bar) {
  int step = 0;
  for (int category = 1; category <= kLeaderCategories; ++category) {
    std::vector<float> values;
    values.reserve(records.size());
    for (const BattingRecord& r : records) {
      values.push_back(LeaderCategoryValue(category, r, qualifier));
      // The count runs on across the categories, so 30 hitters end at 210.
      bar.SetValue(++step);
    }
    const std::vector<int> ranked = RankLeaderValues(values);
    for (size_t rank = 0; rank < ranked.size(); ++rank)
      record.SetName(half, category, static_cast<int>(rank) + 1, hitters[ranked[rank]].Name);
  }
}

}  // namespace tvr
