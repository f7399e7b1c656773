#pragma once
// The league leaders file "Leaders" of a season folder: one record of 2800
// bytes in two halves, the National League's first. Each half holds seven
// lists of ten names, rank 1 first, each name 20 characters, left-aligned and
// padded with blanks. DERIZOZ and Scorvex rewrite a league's half after a
// posted game; GAME shows a batter's rank when he stands in a list. The
// category values that decide the lists are here too, so that both writers
// rank by the same rules.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/formats/binary_record.h"
#include "common/formats/player_files.h"
#include "common/process/progress_sink.h"

namespace tvr {

inline constexpr size_t kLeadersRecordLength = 2800;
inline constexpr size_t kLeadersHalfLength = 1400;
inline constexpr size_t kLeaderNameWidth = 20;
inline constexpr int kLeaderRanks = 10;
inline constexpr int kLeaderCategories = 7;

// The categories 1..7 in the order they are computed. Within a half the
// runs-batted-in list stands before the home-run list.
enum LeaderCategory : int {
  kBattingAverageLeaders = 1,
  kOnBaseLeaders = 2,
  kSluggingLeaders = 3,
  kHomeRunLeaders = 4,
  kRunsBattedInLeaders = 5,
  kHittingStreakLeaders = 6,
  kRunsScoredLeaders = 7,
};

// The leaders file of a season folder ("Leaders", no extension).
std::filesystem::path LeadersFile(const std::filesystem::path& seasonFolder);

// Offset of the half of a league-season: 0 for a National League code,
// 1400 for an American League one, nothing for a code outside 1..22.
std::optional<size_t> LeadersHalfOffset(int leagueSeasonCode);

// Offset within a half of category 1..7's list; std::out_of_range for any
// other number.
size_t LeaderListOffset(int category);

// The file's one record.
class LeadersRecord {
 public:
  // Every entry blank.
  LeadersRecord();
  // The bytes of a file; std::invalid_argument unless they are one record.
  explicit LeadersRecord(std::string_view bytes);

  const std::string& Bytes() const { return bytes_.Bytes(); }

  // Entry `rank` (1..10) of the category's list in the half at `half`, as
  // stored (20 characters).
  std::string Name(size_t half, int category, int rank) const;
  // Left-aligned and padded with blanks; a longer name is cut to 20.
  void SetName(size_t half, int category, int rank, std::string_view name);
  // The first rank whose entry, without surrounding blanks, is `name`; 0 when
  // none is.
  int RankOf(size_t half, int category, std::string_view name) const;

 private:
  RecordBytes bytes_;
};

// The file as GAME shows it: nothing when it is missing, is not a regular
// file, or does not hold a whole record. Reading never creates it.
std::optional<LeadersRecord> ReadLeadersToShow(const std::filesystem::path& seasonFolder);

// The record an update starts from: a blank one when the file is missing.
// A file longer than a record is a DataFileError of ReadWholeFile; a shorter
// one is a DataFileError naming it with the text `wrongSize` makes of the
// size found (each program words it its own way).
LeadersRecord ReadLeadersToUpdate(const std::filesystem::path& file,
                                  const std::function<std::string(size_t found)>& wrongSize);

// Replaces the file whole (temporary file and rename).
// `flush` false for a file a refresh owes until it is made (posting.h).
void WriteLeaders(const std::filesystem::path& file, const LeadersRecord& record, bool flush = true);

// ------------------------------------------------------------ categories

// (wins + losses) x 3.1 of the team record of the league's first club: a
// hitter counts in the rate categories when his at-bats (walks included)
// plus hit by pitch pass it.
float BattingQualifier(const TeamRecord& firstClub);
// The same from the club's team file in the season folder.
float GetBattingQualifier(const std::filesystem::path& seasonFolder, const std::string& firstClub);

// The value of one hitter in category 1..7, 0 for any other number. The
// rates (1 average, 2 on-base, 3 slugging) are 0 unless the hitter passes
// the qualifier and his season at-bats exceed his season walks.
float LeaderCategoryValue(int category, const BattingRecord& record, float qualifier);

// The list positions of ranks 1..10 (at most the number of values): the
// highest value first, equal values in list order.
std::vector<int> RankLeaderValues(const std::vector<float>& values);

// A hitter of a league list: his code as the roster holds it, blanks cut,
// and his club's name as the Teams table holds it.
struct LeaguePlayer {
  std::string Name;
  std::string Team;
};

// Writes the seven categories of the listed hitters (their batting records
// in the same order) into the half at `half`. A rank no hitter reaches keeps
// the name it had. The bar takes one step per hitter and category.
void WriteLeaderLists(LeadersRecord& record, size_t half, const std::vector<LeaguePlayer>& hitters,
                      const std::vector<BattingRecord>& records, float qualifier, ProgressSink& bar);

}  // namespace tvr
