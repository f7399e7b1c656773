/*
 * Converts the fixed-length records of rosters, batters, pitchers and clubs to structs and back,
 * finds their files and changes them on disk. Tables of member pointers drive the conversion and
 * the look-up by field; a second set pairs a game count with its season total for posting,
 * clearing and copying. Paths start from a team name that is trimmed and checked before it is
 * resolved. A change reads and checks the record, runs a callback on the struct and writes only if
 * nothing threw. While a FileUnit is open, it resolves the paths and holds the decoded rosters.
 */
#include "common/formats/player_files.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "common/formats/game_part.h"
#include "common/formats/text_form.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"

namespace tvr {

namespace {

// ------------------------------------------------------------ field tables
// One row per 16-bit field: the tables drive decoding, encoding and the
// look-up of a field by name, so a field's offset is written down once.

struct BattingRow {
  // The enumerator also gives the byte offset, through OffsetOf, so a row carries no separate
  // number for it.
  BattingField field;
  // Used in messages, such as the one for a sum that leaves the 16-bit range.
  std::string_view name;
  // A pointer to member lets one loop read or write whichever field the row names.
  int16_t BattingRecord::*member;
};

// The order of the rows has no effect on the bytes, since a value goes to the offset of its own
// enumerator.
constexpr BattingRow kBattingRows[] = {
    {BattingField::GameAtBats, "GameAtBats", &BattingRecord::GameAtBats},
    {BattingField::GameSingles, "GameSingles", &BattingRecord::GameSingles},
    {BattingField::GameDoubles, "GameDoubles", &BattingRecord::GameDoubles},
    {BattingField::GameTriples, "GameTriples", &BattingRecord::GameTriples},
    {BattingField::GameHomeRuns, "GameHomeRuns", &BattingRecord::GameHomeRuns},
    {BattingField::GameSacrificeFlies, "GameSacrificeFlies", &BattingRecord::GameSacrificeFlies},
    {BattingField::GameWalks, "GameWalks", &BattingRecord::GameWalks},
    {BattingField::GameHitByPitch, "GameHitByPitch", &BattingRecord::GameHitByPitch},
    {BattingField::GameStrikeouts, "GameStrikeouts", &BattingRecord::GameStrikeouts},
    {BattingField::GameStolenBases, "GameStolenBases", &BattingRecord::GameStolenBases},
    {BattingField::GameCaughtStealing, "GameCaughtStealing", &BattingRecord::GameCaughtStealing},
    {BattingField::GameRunsBattedIn, "GameRunsBattedIn", &BattingRecord::GameRunsBattedIn},
    {BattingField::GameRunsScored, "GameRunsScored", &BattingRecord::GameRunsScored},
    {BattingField::CurrentHitStreak, "CurrentHitStreak", &BattingRecord::CurrentHitStreak},
    {BattingField::LongestHitStreak, "LongestHitStreak", &BattingRecord::LongestHitStreak},
    {BattingField::SeasonAtBats, "SeasonAtBats", &BattingRecord::SeasonAtBats},
    {BattingField::SeasonSingles, "SeasonSingles", &BattingRecord::SeasonSingles},
    {BattingField::SeasonDoubles, "SeasonDoubles", &BattingRecord::SeasonDoubles},
    {BattingField::SeasonTriples, "SeasonTriples", &BattingRecord::SeasonTriples},
    {BattingField::SeasonHomeRuns, "SeasonHomeRuns", &BattingRecord::SeasonHomeRuns},
    {BattingField::SeasonSacrificeFlies, "SeasonSacrificeFlies", &BattingRecord::SeasonSacrificeFlies},
    {BattingField::SeasonWalks, "SeasonWalks", &BattingRecord::SeasonWalks},
    {BattingField::SeasonHitByPitch, "SeasonHitByPitch", &BattingRecord::SeasonHitByPitch},
    {BattingField::SeasonStrikeouts, "SeasonStrikeouts", &BattingRecord::SeasonStrikeouts},
    {BattingField::SeasonStolenBases, "SeasonStolenBases", &BattingRecord::SeasonStolenBases},
    {BattingField::SeasonCaughtStealing, "SeasonCaughtStealing", &BattingRecord::SeasonCaughtStealing},
    {BattingField::SeasonRunsBattedIn, "SeasonRunsBattedIn", &BattingRecord::SeasonRunsBattedIn},
    {BattingField::SeasonRunsScored, "SeasonRunsScored", &BattingRecord::SeasonRunsScored},
    {BattingField::GameErrors, "GameErrors", &BattingRecord::GameErrors},
    {BattingField::SeasonErrors, "SeasonErrors", &BattingRecord::SeasonErrors},
    {BattingField::GamePassedBalls, "GamePassedBalls", &BattingRecord::GamePassedBalls},
    {BattingField::SeasonPassedBalls, "SeasonPassedBalls", &BattingRecord::SeasonPassedBalls},
    {BattingField::GamesPlayed, "GamesPlayed", &BattingRecord::GamesPlayed},
};
// 33 rows of 2 bytes make 66. A row left out or added stops the build, but the check only counts:
// it cannot tell whether a row names the right member.
static_assert(std::size(kBattingRows) * 2 == kBattingRecordLength);

// Covers the 16-bit fields only. The two innings are 4-byte reals and are read and written by hand
// in the decoder and encoder.
struct PitchingRow {
  PitchingField field;
  std::string_view name;
  int16_t PitchingRecord::*member;
};

constexpr PitchingRow kPitchingRows[] = {
    {PitchingField::GameSinglesAllowed, "GameSinglesAllowed", &PitchingRecord::GameSinglesAllowed},
    {PitchingField::GameDoublesAllowed, "GameDoublesAllowed", &PitchingRecord::GameDoublesAllowed},
    {PitchingField::GameTriplesAllowed, "GameTriplesAllowed", &PitchingRecord::GameTriplesAllowed},
    {PitchingField::GameHomeRunsAllowed, "GameHomeRunsAllowed", &PitchingRecord::GameHomeRunsAllowed},
    {PitchingField::GameWalks, "GameWalks", &PitchingRecord::GameWalks},
    {PitchingField::GameStrikeouts, "GameStrikeouts", &PitchingRecord::GameStrikeouts},
    {PitchingField::GameEarnedRuns, "GameEarnedRuns", &PitchingRecord::GameEarnedRuns},
    {PitchingField::GameWins, "GameWins", &PitchingRecord::GameWins},
    {PitchingField::GameLosses, "GameLosses", &PitchingRecord::GameLosses},
    {PitchingField::GameSaves, "GameSaves", &PitchingRecord::GameSaves},
    {PitchingField::SeasonSinglesAllowed, "SeasonSinglesAllowed", &PitchingRecord::SeasonSinglesAllowed},
    {PitchingField::SeasonDoublesAllowed, "SeasonDoublesAllowed", &PitchingRecord::SeasonDoublesAllowed},
    {PitchingField::SeasonTriplesAllowed, "SeasonTriplesAllowed", &PitchingRecord::SeasonTriplesAllowed},
    {PitchingField::SeasonHomeRunsAllowed, "SeasonHomeRunsAllowed", &PitchingRecord::SeasonHomeRunsAllowed},
    {PitchingField::SeasonWalks, "SeasonWalks", &PitchingRecord::SeasonWalks},
    {PitchingField::SeasonStrikeouts, "SeasonStrikeouts", &PitchingRecord::SeasonStrikeouts},
    {PitchingField::SeasonEarnedRuns, "SeasonEarnedRuns", &PitchingRecord::SeasonEarnedRuns},
    {PitchingField::SeasonWins, "SeasonWins", &PitchingRecord::SeasonWins},
    {PitchingField::SeasonLosses, "SeasonLosses", &PitchingRecord::SeasonLosses},
    {PitchingField::SeasonSaves, "SeasonSaves", &PitchingRecord::SeasonSaves},
    {PitchingField::EntryBaseState, "EntryBaseState", &PitchingRecord::EntryBaseState},
    {PitchingField::GamesRested, "GamesRested", &PitchingRecord::GamesRested},
    {PitchingField::CompleteGames, "CompleteGames", &PitchingRecord::CompleteGames},
    {PitchingField::Shutouts, "Shutouts", &PitchingRecord::Shutouts},
    {PitchingField::GameWildPitches, "GameWildPitches", &PitchingRecord::GameWildPitches},
    {PitchingField::SeasonWildPitches, "SeasonWildPitches", &PitchingRecord::SeasonWildPitches},
    {PitchingField::GameRunsAllowed, "GameRunsAllowed", &PitchingRecord::GameRunsAllowed},
    {PitchingField::SeasonRunsAllowed, "SeasonRunsAllowed", &PitchingRecord::SeasonRunsAllowed},
    {PitchingField::GamesPitched, "GamesPitched", &PitchingRecord::GamesPitched},
    {PitchingField::GamesStarted, "GamesStarted", &PitchingRecord::GamesStarted},
    {PitchingField::EntryVisitorRuns, "EntryVisitorRuns", &PitchingRecord::EntryVisitorRuns},
    {PitchingField::EntryHomeRuns, "EntryHomeRuns", &PitchingRecord::EntryHomeRuns},
};
// 32 integers and the two 4-byte innings fill the 72 bytes.
static_assert(std::size(kPitchingRows) * 2 + 2 * 4 == kPitchingRecordLength);

struct TeamRow {
  TeamField field;
  std::string_view name;
  int16_t TeamRecord::*member;
};

// The results of the single games are an array and have no rows here; DecodeTeamRecord and Encode
// loop over them.
constexpr TeamRow kTeamRows[] = {
    {TeamField::Wins, "Wins", &TeamRecord::Wins},
    {TeamField::Losses, "Losses", &TeamRecord::Losses},
    {TeamField::GamesPlayed, "GamesPlayed", &TeamRecord::GamesPlayed},
    {TeamField::GameDoublePlays, "GameDoublePlays", &TeamRecord::GameDoublePlays},
    {TeamField::SeasonDoublePlays, "SeasonDoublePlays", &TeamRecord::SeasonDoublePlays},
    {TeamField::GameLeftOnBase, "GameLeftOnBase", &TeamRecord::GameLeftOnBase},
    {TeamField::SeasonLeftOnBase, "SeasonLeftOnBase", &TeamRecord::SeasonLeftOnBase},
};
// The result of game n lies at 4 + 2 * (n - 1), so game 1 is at byte 4 and game 10 at byte 22.
constexpr size_t kTeamResultsOffset = 4;
static_assert((std::size(kTeamRows) + kTeamResultSlots) * 2 == kTeamRecordLength);

// Holds a plain offset in place of an enumerator, so a roster field cannot be looked up through
// RowOf.
struct RosterRow {
  size_t offset;
  int16_t RosterRecord::*member;
};

// The gaps are filled by hand: bytes 50 to 57 are the four positions and 62 to 102 the text
// fields. The last row starts at the odd offset 103, right after a single text byte, so the record
// cannot be laid over a struct with ordinary alignment.
constexpr RosterRow kRosterRows[] = {
    {0, &RosterRecord::BatterStatus},  {2, &RosterRecord::PitcherStatus},
    {4, &RosterRecord::PST},           {6, &RosterRecord::PFATIGUE},
    {8, &RosterRecord::PLREL},         {10, &RosterRecord::PLRR},
    {12, &RosterRecord::PLRF},         {14, &RosterRecord::PMR},
    {16, &RosterRecord::PMRR},         {18, &RosterRecord::PMRF},
    {20, &RosterRecord::PSMR},         {22, &RosterRecord::PSMRR},
    {24, &RosterRecord::SetupFatigue}, {26, &RosterRecord::PSML},
    {28, &RosterRecord::PSMLR},        {30, &RosterRecord::PCR},
    {32, &RosterRecord::PCLR},         {34, &RosterRecord::PCL},
    {36, &RosterRecord::PCRR},         {38, &RosterRecord::CloserFatigue},
    {40, &RosterRecord::SRANKING},     {42, &RosterRecord::BRRN},
    {44, &RosterRecord::BRLN},         {46, &RosterRecord::BRRS},
    {48, &RosterRecord::BRLS},         {58, &RosterRecord::HitterCount},
    {60, &RosterRecord::PitcherCount}, {103, &RosterRecord::ActiveRosterFlag},
};
constexpr size_t kRosterPositionsOffset = 50;  // POS1..POS4, 2 bytes each
// The two codes take bytes 62 to 81 and 82 to 101, and the one-character PTHROWS follows at 102.
constexpr size_t kBatterCodeOffset = 62;
constexpr size_t kPitcherCodeOffset = 82;
constexpr size_t kCodeWidth = 20;
constexpr size_t kThrowsOffset = 102;
// These two offsets also stand in kRosterRows and must agree with it. CountsOf uses them to read
// the counts without decoding the rest of the record.
constexpr size_t kHitterCountOffset = 58;
constexpr size_t kPitcherCountOffset = 60;

// ------------------------------------------------ game part to season part

struct BattingPair {
  // Posting adds this field to the season field and then sets it to 0.
  int16_t BattingRecord::*game;
  int16_t BattingRecord::*season;
  // Only needed for the message when the season total would overflow.
  std::string_view seasonName;
};

// The two hit streaks and GamesPlayed have no pair, so posting does not add to them here;
// UpdateHitStreak handles the streaks. A new game count needs a row in this table too, or it would
// be neither posted nor cleared.
constexpr BattingPair kBattingGamePart[] = {
    {&BattingRecord::GameAtBats, &BattingRecord::SeasonAtBats, "SeasonAtBats"},
    {&BattingRecord::GameSingles, &BattingRecord::SeasonSingles, "SeasonSingles"},
    {&BattingRecord::GameDoubles, &BattingRecord::SeasonDoubles, "SeasonDoubles"},
    {&BattingRecord::GameTriples, &BattingRecord::SeasonTriples, "SeasonTriples"},
    {&BattingRecord::GameHomeRuns, &BattingRecord::SeasonHomeRuns, "SeasonHomeRuns"},
    {&BattingRecord::GameSacrificeFlies, &BattingRecord::SeasonSacrificeFlies, "SeasonSacrificeFlies"},
    {&BattingRecord::GameWalks, &BattingRecord::SeasonWalks, "SeasonWalks"},
    {&BattingRecord::GameHitByPitch, &BattingRecord::SeasonHitByPitch, "SeasonHitByPitch"},
    {&BattingRecord::GameStrikeouts, &BattingRecord::SeasonStrikeouts, "SeasonStrikeouts"},
    {&BattingRecord::GameStolenBases, &BattingRecord::SeasonStolenBases, "SeasonStolenBases"},
    {&BattingRecord::GameCaughtStealing, &BattingRecord::SeasonCaughtStealing, "SeasonCaughtStealing"},
    {&BattingRecord::GameRunsBattedIn, &BattingRecord::SeasonRunsBattedIn, "SeasonRunsBattedIn"},
    {&BattingRecord::GameRunsScored, &BattingRecord::SeasonRunsScored, "SeasonRunsScored"},
    {&BattingRecord::GameErrors, &BattingRecord::SeasonErrors, "SeasonErrors"},
    {&BattingRecord::GamePassedBalls, &BattingRecord::SeasonPassedBalls, "SeasonPassedBalls"},
};

// The pitching twin of BattingPair. The three Entry fields have no season total and so no pair;
// TakeGamePart copies them by name.
struct PitchingPair {
  int16_t PitchingRecord::*game;
  int16_t PitchingRecord::*season;
  std::string_view seasonName;
};

// The innings (offsets 0 and 24) are posted apart: they are reals and rounded.
constexpr PitchingPair kPitchingGamePart[] = {
    {&PitchingRecord::GameSinglesAllowed, &PitchingRecord::SeasonSinglesAllowed, "SeasonSinglesAllowed"},
    {&PitchingRecord::GameDoublesAllowed, &PitchingRecord::SeasonDoublesAllowed, "SeasonDoublesAllowed"},
    {&PitchingRecord::GameTriplesAllowed, &PitchingRecord::SeasonTriplesAllowed, "SeasonTriplesAllowed"},
    {&PitchingRecord::GameHomeRunsAllowed, &PitchingRecord::SeasonHomeRunsAllowed, "SeasonHomeRunsAllowed"},
    {&PitchingRecord::GameWalks, &PitchingRecord::SeasonWalks, "SeasonWalks"},
    {&PitchingRecord::GameStrikeouts, &PitchingRecord::SeasonStrikeouts, "SeasonStrikeouts"},
    {&PitchingRecord::GameEarnedRuns, &PitchingRecord::SeasonEarnedRuns, "SeasonEarnedRuns"},
    {&PitchingRecord::GameWins, &PitchingRecord::SeasonWins, "SeasonWins"},
    {&PitchingRecord::GameLosses, &PitchingRecord::SeasonLosses, "SeasonLosses"},
    {&PitchingRecord::GameSaves, &PitchingRecord::SeasonSaves, "SeasonSaves"},
    {&PitchingRecord::GameWildPitches, &PitchingRecord::SeasonWildPitches, "SeasonWildPitches"},
    {&PitchingRecord::GameRunsAllowed, &PitchingRecord::SeasonRunsAllowed, "SeasonRunsAllowed"},
};

struct TeamPair {
  int16_t TeamRecord::*game;
  int16_t TeamRecord::*season;
  std::string_view seasonName;
};

// Wins, losses, games played and the results are no game counts, so clearing or posting the game
// part leaves them alone.
constexpr TeamPair kTeamGamePart[] = {
    {&TeamRecord::GameDoublePlays, &TeamRecord::SeasonDoublePlays, "SeasonDoublePlays"},
    {&TeamRecord::GameLeftOnBase, &TeamRecord::SeasonLeftOnBase, "SeasonLeftOnBase"},
};

// -------------------------------------------------------------- helpers

template <class Rows, class Field>
const auto& RowOf(const Rows& rows, Field field) {
  // A linear search is enough for tables of at most 33 rows.
  for (const auto& row : rows)
    if (row.field == field) return row;
  // Reached when a number cast to the enumeration matches no row; the message gives that number as
  // the offset.
  throw std::invalid_argument("no record field at offset " + std::to_string(static_cast<size_t>(field)));
}

// A 16-bit sum, or nothing when it leaves the range of the field.
bool AddInt16(int16_t a, int16_t b, int16_t& sum) {
  // Added in 32 bits so that the overflow can be seen: 32767 + 1 gives 32768, which is refused. On
  // refusal the caller's sum is not set and must not be used.
  int32_t wide = int32_t{a} + int32_t{b};
  if (wide < std::numeric_limits<int16_t>::min() || wide > std::numeric_limits<int16_t>::max()) return false;
  sum = static_cast<int16_t>(wide);
  return true;
}

// Moves the counts pair by pair and throws at the first overflow, when earlier pairs have already
// been moved. The callers therefore pass a copy and take it over only when this returns.
template <class Record, class Pairs>
void PostPairs(Record& record, const Pairs& pairs) {
  for (const auto& p : pairs) {
    int16_t sum;
    if (!AddInt16(record.*(p.season), record.*(p.game), sum))
      throw std::overflow_error(std::string(p.seasonName) + " would leave the 16-bit range (" +
                                std::to_string(record.*(p.season)) + " + " + std::to_string(record.*(p.game)) + ")");
    record.*(p.season) = sum;
    // Zeroed once it is added, so posting the same record again adds nothing to the totals.
    record.*(p.game) = 0;
  }
}

// Touches the game side of the pairs only; the season totals stay.
template <class Record, class Pairs>
void ZeroGameFields(Record& record, const Pairs& pairs) {
  for (const auto& p : pairs) record.*(p.game) = 0;
}

template <class Record, class Pairs>
bool GameFieldsAreZero(const Record& record, const Pairs& pairs) {
  return std::all_of(std::begin(pairs), std::end(pairs), [&record](const auto& p) { return record.*(p.game) == 0; });
}

// Overwrites the game counts and does not add to them. The season totals of the target stay as
// they are.
template <class Record, class Pairs>
void CopyGameFields(Record& to, const Record& from, const Pairs& pairs) {
  for (const auto& p : pairs) to.*(p.game) = from.*(p.game);
}

// Record 1 of a one-record statistics file, after checking that the file is
// exactly one record long.
RecordBytes ReadSoleRecord(const fs::path& file, size_t length) {
  // The limit of one record makes a longer file fail in the read, and a partial record fails the
  // length check.
  std::vector<RecordBytes> records = ReadRecordFile(file, length, 1);
  // Zero bytes are a whole number of records, so an empty file passes the length check and has to
  // be caught here.
  if (records.empty()) throw DataFileError(file, "the file is empty: record 1 is missing");
  return std::move(records.front());
}

// With create, the file is written from this record alone and whatever stood there is not looked
// at. Without it, the file must already hold exactly one record of the same length.
void WriteSoleRecord(const fs::path& file, const RecordBytes& bytes, bool create) {
  if (create) {
    record_file::WriteAll(file, {bytes});
    return;
  }
  ReadSoleRecord(file, bytes.Length());  // refuses a missing or damaged file before writing into it
  record_file::Write(file, bytes, 1);
}

// The steps behind the Change functions: read and check, decode, change, write. If the callback
// throws, the write is never reached and the file keeps its old record. The returned record is the
// one just written.
template <class Record, class Decode>
Record ChangeRecord(const fs::path& file, size_t length, Decode decode, const std::function<void(Record&)>& change) {
  Record record = decode(ReadSoleRecord(file, length));
  change(record);
  record_file::Write(file, Encode(record), 1);
  return record;
}

// Builds the callback for AddToField, which adds a signed amount to one field.
template <class Record, class Field>
std::function<void(Record&)> AddDelta(const fs::path& file, Field field, int16_t delta) {
  // The file is captured by reference, so the callback must run while the caller's path still
  // exists. AddToField runs it within the same call; it must not be stored.
  return [&file, field, delta](Record& record) {
    // A reference into the record, so the assignment at the end changes the record itself.
    int16_t& value = FieldOf(record, field);
    int16_t sum;
    // Thrown from inside the callback, before ChangeRecord writes, which is what makes "nothing
    // was written" true.
    if (!AddInt16(value, delta, sum))
      throw DataFileError(file, std::string(FieldName(field)) + " would leave the 16-bit range (" +
                                    std::to_string(value) + " + " + std::to_string(delta) + "); nothing was written");
    value = sum;
  };
}

void RefuseSeparators(std::string_view name, std::string_view what) {
  // The length 3 is spelled out because the set contains a zero byte; without it the text would
  // end there and a zero byte in a name would not be found.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
    throw std::invalid_argument(std::string(what) + " \"" + ReadableText(name) +
                                "\" cannot name a file: it holds a path separator");
}

// The trimmed team name, checked so that it stays one folder inside the season folder.
std::string_view TeamFolderNameView(std::string_view teamName) {
  // The result points into the caller's text, so it may be used only while that text lives.
  const std::string_view trimmed = TrimmedBlanks(teamName);
  // An empty name would lead to the season folder itself, "." would too, and ".." to the folder
  // above it.
  if (trimmed.empty() || trimmed == "." || trimmed == "..")
    throw std::invalid_argument("team name \"" + ReadableText(teamName) + "\" cannot name a team folder");
  RefuseSeparators(trimmed, "team name");
  return trimmed;
}

// An owned copy, for a caller that needs a string and not a view.
std::string TeamFolderName(std::string_view teamName) { return std::string(TeamFolderNameView(teamName)); }

// "<team folder>/<file><extension>" resolved under the season folder; with a
// file unit open no path is made on the way (a game and a posting ask
// thousands of times).
fs::path ResolveTeamFile(const fs::path& seasonFolder, std::string_view folder, std::string_view file,
                         std::string_view extension = {}) {
  // One buffer per thread keeps its memory from call to call. assign replaces the old content, so
  // nothing is left over from the last path. A typical result is "BLUE JAYS/BLUE JA.ROS".
  thread_local std::string name;
  name.assign(folder);
  name += '/';
  name += file;
  name += extension;
  // An open unit takes the season folder and the relative name separately, so no path object is
  // built for the name here.
  if (FileUnit* unit = FileUnit::Active()) return unit->ResolveRelative(seasonFolder, name);
  return ResolveCaseInsensitive(seasonFolder, fs::path(name));
}

RosterCounts CountsOf(const RecordBytes& record100, const fs::path& file) {
  // Takes the counts from the raw bytes, so the caller must pass record 100 and no other.
  RosterCounts counts{record100.I16(kHitterCountOffset), record100.I16(kPitcherCountOffset)};
  // 60 hitters and 40 pitchers make 100 and are refused, since the counts themselves take the last
  // record. Once this passes, a loop over both counts stays within the records before it.
  if (counts.Hitters < 0 || counts.Pitchers < 0 || counts.Hitters + counts.Pitchers > kMaxRosterPlayers)
    throw DataFileError(file, "the roster is damaged: record 100 counts " + std::to_string(counts.Hitters) +
                                  " hitters and " + std::to_string(counts.Pitchers) +
                                  " pitchers, which do not fit in records 1 to 99");
  return counts;
}

// A roster is records 1..99 and the counts in record 100; anything shorter
// has lost its counts, anything longer is no roster.
std::vector<RecordBytes> ReadRosterRecords(const fs::path& rosterFile) {
  // Callers may index record 100 without a check of their own: a file that gets past this function
  // has exactly 100 records.
  std::vector<RecordBytes> records = ReadRecordFile(rosterFile, kRosterRecordLength, kRosterCountsRecord);
  if (records.size() < static_cast<size_t>(kRosterCountsRecord))
    throw DataFileError(rosterFile, "record 100 with the roster counts is missing (the file holds " +
                                        std::to_string(records.size()) + ")");
  return records;
}

// The values of a player's record whose meaning has a range; the other
// numbers are ratings the Player Ratings window takes as typed. A status
// other than the ones a roster defines colours no row and is otherwise taken
// as it stands. A code names the player's files: a control character there
// is refused, as the windows that write codes refuse it; and the game-state
// file keeps it, which holds no double quote.
void CheckRosterRecord(const RosterRecord& r, int number, const fs::path& rosterFile) {
  // Throws on each call, so the checks below stop at the first fault and report only that one.
  auto bad = [&](const std::string& item, const std::string& found, const char* expected) {
    throw DataFileError(
        rosterFile, "record " + std::to_string(number) + ": " + item + " holds " + found + ", expected " + expected);
  };
  // Positions are counted from 1; entry 0 of the array is not checked.
  for (size_t i = 1; i <= 4; ++i)
    if (!IsRosterPosition(r.Positions[i]))
      bad("position " + std::to_string(i), std::to_string(r.Positions[i]), kRosterPositionValues);
  // A zero byte is let through, though it counts as a control character, so code fields filled
  // with zeros are accepted.
  for (const auto* code : {&r.BatterCode, &r.PitcherCode})
    for (char ch : *code)
      if ((IsControlCharacter(ch) && ch != '\0') || ch == '"')
        bad(code == &r.BatterCode ? "the batter code" : "the pitcher code", "\"" + ReadableText(*code) + "\"",
            "printable text without a double quote");
}

}  // namespace

// Reads a file as a run of equal records without cutting it up. The view may point into storage,
// so the caller must keep storage alive and unchanged while using it.
std::string_view RecordFileView(const fs::path& file, size_t recordLength, size_t maxRecords, std::string& storage) {
  // The limit is the size of the largest file allowed, such as 100 roster records, so a huge file
  // is not taken in.
  const std::string_view bytes = ReadWholeFileView(file, recordLength * maxRecords, storage);
  // With 66-byte records, 132 bytes are two records and 140 are refused. A file of 0 bytes passes
  // as no records, so a caller that needs one must check for it.
  if (bytes.size() % recordLength != 0)
    throw DataFileError(file, "the file is damaged: its size " + std::to_string(bytes.size()) +
                                  " is not a whole number of " + std::to_string(recordLength) + "-byte records");
  return bytes;
}

std::vector<RecordBytes> ReadRecordFile(const fs::path& file, size_t recordLength, size_t maxRecords) {
  std::string storage;
  const std::string_view bytes = RecordFileView(file, recordLength, maxRecords, storage);
  std::vector<RecordBytes> records;
  records.reserve(bytes.size() / recordLength);
  // The length was checked to be a multiple, so the last piece is as long as the others.
  for (size_t at = 0; at < bytes.size(); at += recordLength) records.emplace_back(bytes.substr(at, recordLength));
  return records;
}

// Differs from a lineup position: 1 is accepted here and 10 is not.
bool IsRosterPosition(int value) { return value >= 0 && value <= 9; }

// For callers to test a code before storing it. It also refuses path separators, which
// CheckRosterRecord does not look for, because the code becomes part of a file name. An empty code
// passes, as there is no character to object to.
bool IsStorableRosterCode(std::string_view code) {
  return std::none_of(code.begin(), code.end(),
                      [](char ch) { return IsControlCharacter(ch) || ch == '/' || ch == '\\'; });
}

// ------------------------------------------------------------ field access

std::string_view FieldName(BattingField field) { return RowOf(kBattingRows, field).name; }
// Throws std::invalid_argument for a field that is in no row, as do the other look-ups by field.
std::string_view FieldName(PitchingField field) { return RowOf(kPitchingRows, field).name; }
std::string_view FieldName(TeamField field) { return RowOf(kTeamRows, field).name; }

// Returns a reference, so assigning to the result changes the record; the const version returns a
// copy of the value.
int16_t& FieldOf(BattingRecord& record, BattingField field) { return record.*(RowOf(kBattingRows, field).member); }
int16_t FieldOf(const BattingRecord& record, BattingField field) { return record.*(RowOf(kBattingRows, field).member); }
int16_t& FieldOf(PitchingRecord& record, PitchingField field) { return record.*(RowOf(kPitchingRows, field).member); }
int16_t FieldOf(const PitchingRecord& record, PitchingField field) {
  return record.*(RowOf(kPitchingRows, field).member);
}
int16_t& FieldOf(TeamRecord& record, TeamField field) { return record.*(RowOf(kTeamRows, field).member); }
int16_t FieldOf(const TeamRecord& record, TeamField field) { return record.*(RowOf(kTeamRows, field).member); }

// ---------------------------------------------------------------- decoding

RosterRecord DecodeRosterRecord(const RecordBytes& bytes) {
  RosterRecord r;
  for (const auto& row : kRosterRows) r.*(row.member) = bytes.I16(row.offset);
  // Position 1 is at byte 50 and position 4 at 56.
  for (size_t i = 1; i <= 4; ++i) r.Positions[i] = bytes.I16(kRosterPositionsOffset + 2 * (i - 1));
  // The texts are taken at their fixed width. Code that builds a file name from a code trims it
  // first, as AddClubRecordFiles does.
  r.BatterCode = bytes.Text(kBatterCodeOffset, kCodeWidth);
  r.PitcherCode = bytes.Text(kPitcherCodeOffset, kCodeWidth);
  r.PTHROWS = bytes.Text(kThrowsOffset, 1);
  return r;
}

// A batting record has nothing but 16-bit fields, so the table covers it from end to end.
BattingRecord DecodeBattingRecord(const RecordBytes& bytes) {
  BattingRecord r;
  for (const auto& row : kBattingRows) r.*(row.member) = bytes.I16(OffsetOf(row.field));
  return r;
}

PitchingRecord DecodePitchingRecord(const RecordBytes& bytes) {
  PitchingRecord r;
  // Read apart from the loop because the table can only point at 16-bit members.
  r.GameInningsPitched = bytes.F32(kGameInningsPitchedOffset);
  r.SeasonInningsPitched = bytes.F32(kSeasonInningsPitchedOffset);
  for (const auto& row : kPitchingRows) r.*(row.member) = bytes.I16(OffsetOf(row.field));
  return r;
}

TeamRecord DecodeTeamRecord(const RecordBytes& bytes) {
  TeamRecord r;
  for (const auto& row : kTeamRows) r.*(row.member) = bytes.I16(OffsetOf(row.field));
  // Slots are counted from 1 so that the index is the game number; entry 0 is not filled from the
  // file.
  for (int n = 1; n <= kTeamResultSlots; ++n) r.GameResults[n] = bytes.I16(kTeamResultsOffset + 2 * (n - 1));
  return r;
}

// The counterpart of DecodeRosterRecord. A new row in kRosterRows reaches both by itself, but a
// change to the positions or text fields must be made in both, or a value would be lost when a
// record is read and written back.
RecordBytes Encode(const RosterRecord& r) {
  RecordBytes bytes(kRosterRecordLength);
  for (const auto& row : kRosterRows) bytes.SetI16(row.offset, r.*(row.member));
  for (size_t i = 1; i <= 4; ++i) bytes.SetI16(kRosterPositionsOffset + 2 * (i - 1), r.Positions[i]);
  bytes.SetText(kBatterCodeOffset, kCodeWidth, r.BatterCode);
  bytes.SetText(kPitcherCodeOffset, kCodeWidth, r.PitcherCode);
  bytes.SetText(kThrowsOffset, 1, r.PTHROWS);
  return bytes;
}

RecordBytes Encode(const BattingRecord& r) {
  RecordBytes bytes(kBattingRecordLength);
  for (const auto& row : kBattingRows) bytes.SetI16(OffsetOf(row.field), r.*(row.member));
  return bytes;
}

RecordBytes Encode(const PitchingRecord& r) {
  RecordBytes bytes(kPitchingRecordLength);
  // Stored as 4-byte reals at the offsets the decoder reads, on top of the 32 integers.
  bytes.SetF32(kGameInningsPitchedOffset, r.GameInningsPitched);
  bytes.SetF32(kSeasonInningsPitchedOffset, r.SeasonInningsPitched);
  for (const auto& row : kPitchingRows) bytes.SetI16(OffsetOf(row.field), r.*(row.member));
  return bytes;
}

RecordBytes Encode(const TeamRecord& r) {
  RecordBytes bytes(kTeamRecordLength);
  for (const auto& row : kTeamRows) bytes.SetI16(OffsetOf(row.field), r.*(row.member));
  // Writes all slots, also those of games not played, so their stored values must be kept in the
  // struct.
  for (int n = 1; n <= kTeamResultSlots; ++n) bytes.SetI16(kTeamResultsOffset + 2 * (n - 1), r.GameResults[n]);
  return bytes;
}

// -------------------------------------------------------------- file names

int16_t FileStemLength(std::string_view name) {
  // Counts the name without its blanks and stops at 7: "YANKEES" gives 7, "BLUE JAYS" also 7, and
  // a blank name 0.
  return static_cast<int16_t>(std::min<size_t>(7, TrimmedBlanks(name).size()));
}

// The length comes from the trimmed name but the characters from the start of the name as given,
// so pass a name without leading blanks. "BLUE JAYS" gives "BLUE JA", with the blank inside kept.
std::string FileStem(std::string_view name) { return std::string(name.substr(0, FileStemLength(name))); }

// Uses the full trimmed name, where the files inside the folder use the stem of at most seven
// characters.
fs::path TeamFolder(const fs::path& seasonFolder, std::string_view teamName) {
  return ResolveCaseInsensitive(seasonFolder, TeamFolderName(teamName));
}

// For a file whose whole name is known; neither a stem nor an extension is added.
fs::path TeamFilePath(const fs::path& seasonFolder, std::string_view teamName, std::string_view fileName) {
  return ResolveTeamFile(seasonFolder, TeamFolderNameView(teamName), fileName);
}

// The stem is cut from the checked folder name, so it has no blanks in front and is not empty.
// "BLUE JAYS" leads to "BLUE JAYS/BLUE JA.ROS".
fs::path PlayerFileName(const fs::path& seasonFolder, std::string_view teamName, TeamFile kind) {
  const std::string_view folder = TeamFolderNameView(teamName);
  return ResolveTeamFile(seasonFolder, folder, folder.substr(0, FileStemLength(folder)),
                         kind == TeamFile::Roster ? ".ROS" : ".TST");
}

fs::path PlayerFileName(const fs::path& seasonFolder, std::string_view teamName, std::string_view playerCode,
                        PlayerFile kind) {
  const std::string_view folder = TeamFolderNameView(teamName);
  // Only the first seven characters count, so "RJOHNSON" gives "RJOHNSO". Codes of one club that
  // agree in those seven lead to the same file.
  const std::string_view stem = playerCode.substr(0, FileStemLength(playerCode));
  // A blank code would name the file ".BST" and be reported missing.
  if (stem.empty())
    throw DataFileError(ResolveCaseInsensitive(seasonFolder, std::string(folder)),
                        "a player with a blank name has no statistics file; the roster or lineup that named him "
                        "is damaged");
  // Checked on the stem, as that is the only part of the code that enters the path.
  RefuseSeparators(stem, "player code");
  return ResolveTeamFile(seasonFolder, folder, stem, kind == PlayerFile::Batting ? ".BST" : ".PST");
}

// ----------------------------------------------------------------- rosters

RosterRecord ReadRosterRecord(const fs::path& rosterFile, int number) {
  // Refused before the file is opened, and before number - 1 is used as an index.
  if (number < 1) throw DataFileError(rosterFile, "record " + std::to_string(number) + " does not exist");
  // The whole roster is read for one record, so a roster of the wrong length is refused even if
  // the wanted record is there.
  std::vector<RecordBytes> records = ReadRosterRecords(rosterFile);
  if (static_cast<size_t>(number) > records.size())
    throw DataFileError(rosterFile, "record " + std::to_string(number) + " is missing (the file holds " +
                                        std::to_string(records.size()) + ")");
  const RosterRecord record = DecodeRosterRecord(records[static_cast<size_t>(number - 1)]);
  // Record 100 holds the counts and no player, so the rules for positions and codes do not apply
  // to it.
  if (number != kRosterCountsRecord) CheckRosterRecord(record, number, rosterFile);
  return record;
}

RosterCounts ReadRosterCounts(const fs::path& rosterFile) {
  // Records are numbered from 1 and the vector from 0, so record 100 is element 99.
  return CountsOf(ReadRosterRecords(rosterFile)[kRosterCountsRecord - 1], rosterFile);
}

namespace {

Roster DecodeRosterFile(const fs::path& rosterFile) {
  std::vector<RecordBytes> records = ReadRosterRecords(rosterFile);
  // Taken first, because the counts alone tell where the hitters end and the pitchers begin.
  RosterCounts counts = CountsOf(records[kRosterCountsRecord - 1], rosterFile);
  Roster roster;
  // With 14 hitters and 11 pitchers, records 1 to 14 go to the hitters and 15 to 25 to the
  // pitchers. Records after that are neither decoded nor checked, so leftovers in them do no harm.
  for (int i = 0; i < counts.Hitters + counts.Pitchers; ++i) {
    RosterRecord record = DecodeRosterRecord(records[static_cast<size_t>(i)]);
    // Checked before the record is moved into the roster; one bad player refuses the whole roster.
    CheckRosterRecord(record, i + 1, rosterFile);
    (i < counts.Hitters ? roster.Hitters : roster.Pitchers).push_back(std::move(record));
  }
  return roster;
}

}  // namespace

// Callers within one unit may get the same object, which is why it is const. Use ReadRoster for a
// roster to be changed.
std::shared_ptr<const Roster> ReadSharedRoster(const fs::path& rosterFile) {
  // A unit decodes the roster once and again only after it changes the file.
  if (FileUnit* unit = FileUnit::Active())
    return unit->Decoded<std::shared_ptr<const Roster>>(
        rosterFile, [&] { return std::make_shared<const Roster>(DecodeRosterFile(rosterFile)); });
  // Without a unit nothing is kept, so each call reads and checks the file again.
  return std::make_shared<const Roster>(DecodeRosterFile(rosterFile));
}

// Copies the roster, so changes to the result reach neither the file nor other callers.
Roster ReadRoster(const fs::path& rosterFile) { return *ReadSharedRoster(rosterFile); }

// Appends to the list without clearing it, so a caller can gather several clubs. Hitters come
// first, then pitchers, in roster order. A blank code throws, and the list may then already hold
// some of the club's files.
void AddClubRecordFiles(const fs::path& seasonFolder, const std::string& team, std::vector<fs::path>& files) {
  const std::shared_ptr<const Roster> roster = ReadSharedRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster));
  for (const RosterRecord& r : roster->Hitters)
    files.push_back(PlayerFileName(seasonFolder, team, TrimBlanks(r.BatterCode), PlayerFile::Batting));
  for (const RosterRecord& r : roster->Pitchers)
    files.push_back(PlayerFileName(seasonFolder, team, TrimBlanks(r.PitcherCode), PlayerFile::Pitching));
}

// Writes the one record and leaves the counts alone. A player put after the last counted record is
// not read by ReadRoster until record 100 counts him.
void WriteRosterRecord(const fs::path& rosterFile, int number, const RosterRecord& record) {
  if (number < 1) throw DataFileError(rosterFile, "record " + std::to_string(number) + " does not exist");
  record_file::Write(rosterFile, Encode(record), static_cast<size_t>(number));
}

void WriteRoster(const fs::path& rosterFile, const Roster& roster) {
  const size_t players = roster.Hitters.size() + roster.Pitchers.size();
  // Checked before anything is encoded. It also keeps the counts below small enough for 16 bits.
  if (players > static_cast<size_t>(kMaxRosterPlayers))
    throw std::length_error("a roster holds at most 99 players; this one has " + std::to_string(players));
  std::vector<RecordBytes> records;
  records.reserve(kRosterCountsRecord);
  // Hitters must go first, because reading splits the list by the counts and nothing in a record
  // is used to tell the two groups apart.
  for (const auto& r : roster.Hitters) records.push_back(Encode(r));
  for (const auto& r : roster.Pitchers) records.push_back(Encode(r));
  while (records.size() < static_cast<size_t>(kMaxRosterPlayers)) records.push_back(Encode(RosterRecord{}));
  // Blank records have filled the list up to 99, so this one lands at record 100. With 25 players,
  // 74 blanks come before it.
  RosterRecord counts;
  counts.HitterCount = static_cast<int16_t>(roster.Hitters.size());
  counts.PitcherCount = static_cast<int16_t>(roster.Pitchers.size());
  records.push_back(Encode(counts));
  record_file::WriteAll(rosterFile, records);
}

// -------------------------------------------------------- statistics files

BattingRecord ReadBattingRecord(const fs::path& file) {
  // Reading requires a file of exactly one record, so a file of another kind with a different
  // length is refused.
  return DecodeBattingRecord(ReadSoleRecord(file, kBattingRecordLength));
}
PitchingRecord ReadPitchingRecord(const fs::path& file) {
  return DecodePitchingRecord(ReadSoleRecord(file, kPitchingRecordLength));
}
TeamRecord ReadTeamRecord(const fs::path& file) { return DecodeTeamRecord(ReadSoleRecord(file, kTeamRecordLength)); }

// The record is encoded before the file is looked at, and its length then serves as the length the
// existing file must have.
void WriteBattingRecord(const fs::path& file, const BattingRecord& record, bool create) {
  WriteSoleRecord(file, Encode(record), create);
}
void WritePitchingRecord(const fs::path& file, const PitchingRecord& record, bool create) {
  WriteSoleRecord(file, Encode(record), create);
}
void WriteTeamRecord(const fs::path& file, const TeamRecord& record, bool create) {
  WriteSoleRecord(file, Encode(record), create);
}

// The callback gets the decoded record and may change any of its fields. An exception it throws
// passes on to the caller, with the file unchanged.
BattingRecord ChangeBattingRecord(const fs::path& file, const std::function<void(BattingRecord&)>& change) {
  return ChangeRecord<BattingRecord>(file, kBattingRecordLength, DecodeBattingRecord, change);
}
PitchingRecord ChangePitchingRecord(const fs::path& file, const std::function<void(PitchingRecord&)>& change) {
  return ChangeRecord<PitchingRecord>(file, kPitchingRecordLength, DecodePitchingRecord, change);
}
TeamRecord ChangeTeamRecord(const fs::path& file, const std::function<void(TeamRecord&)>& change) {
  return ChangeRecord<TeamRecord>(file, kTeamRecordLength, DecodeTeamRecord, change);
}

// The amount may be negative. The result is the full record after the change, so the caller need
// not read the file again.
BattingRecord AddToField(const fs::path& battingFile, BattingField field, int16_t delta) {
  return ChangeBattingRecord(battingFile, AddDelta<BattingRecord>(battingFile, field, delta));
}
PitchingRecord AddToField(const fs::path& pitchingFile, PitchingField field, int16_t delta) {
  return ChangePitchingRecord(pitchingFile, AddDelta<PitchingRecord>(pitchingFile, field, delta));
}
TeamRecord AddToField(const fs::path& teamFile, TeamField field, int16_t delta) {
  return ChangeTeamRecord(teamFile, AddDelta<TeamRecord>(teamFile, field, delta));
}

// Replaces the value whatever it was before. The type already limits it to 16 bits, so there is no
// range to check.
BattingRecord SetField(const fs::path& battingFile, BattingField field, int16_t value) {
  // Capturing by reference is enough, since the callback is finished before this function returns.
  return ChangeBattingRecord(battingFile, [&](BattingRecord& r) { FieldOf(r, field) = value; });
}
PitchingRecord SetField(const fs::path& pitchingFile, PitchingField field, int16_t value) {
  return ChangePitchingRecord(pitchingFile, [&](PitchingRecord& r) { FieldOf(r, field) = value; });
}
TeamRecord SetField(const fs::path& teamFile, TeamField field, int16_t value) {
  return ChangeTeamRecord(teamFile, [&](TeamRecord& r) { FieldOf(r, field) = value; });
}

// ------------------------------------------------ game part and season part

void ClearGamePart(BattingRecord& record) { ZeroGameFields(record, kBattingGamePart); }

// The innings are set apart because the pair table holds only 16-bit fields. The Entry fields are
// left as they are.
void ClearGamePart(PitchingRecord& record) {
  record.GameInningsPitched = 0;
  ZeroGameFields(record, kPitchingGamePart);
}

void ClearGamePart(TeamRecord& record) { ZeroGameFields(record, kTeamGamePart); }

bool GamePartIsEmpty(const BattingRecord& record) { return GameFieldsAreZero(record, kBattingGamePart); }

// A comparison with exactly 0 works because clearing and posting both set the innings to 0. The
// Entry fields do not count, so a record can be empty by this test and still hold them.
bool GamePartIsEmpty(const PitchingRecord& record) {
  return record.GameInningsPitched == 0 && GameFieldsAreZero(record, kPitchingGamePart);
}

bool GamePartIsEmpty(const TeamRecord& record) { return GameFieldsAreZero(record, kTeamGamePart); }

void TakeGamePart(BattingRecord& to, const BattingRecord& from) { CopyGameFields(to, from, kBattingGamePart); }

// Brings over the game part and leaves the season totals of the target. It includes the Entry
// fields, which have no pair in the table and need a line each.
void TakeGamePart(PitchingRecord& to, const PitchingRecord& from) {
  to.GameInningsPitched = from.GameInningsPitched;
  CopyGameFields(to, from, kPitchingGamePart);
  to.EntryBaseState = from.EntryBaseState;
  to.EntryVisitorRuns = from.EntryVisitorRuns;
  to.EntryHomeRuns = from.EntryHomeRuns;
}

void TakeGamePart(TeamRecord& to, const TeamRecord& from) { CopyGameFields(to, from, kTeamGamePart); }

// Must run while the game's hits are still in the record, and once per game, since a second run
// would add to the streak again.
void UpdateHitStreak(BattingRecord& record) {
  const int hits = record.GameSingles + record.GameDoubles + record.GameTriples + record.GameHomeRuns;
  // A hit adds one, at-bats without a hit end the streak, and a game with neither leaves it alone.
  // A streak of 8 becomes 9, 0 or stays 8.
  if (hits >= 1)
    record.CurrentHitStreak = static_cast<int16_t>(record.CurrentHitStreak + 1);
  else if (record.GameAtBats != 0)
    record.CurrentHitStreak = 0;
  // Compared after the change, so a streak that sets a new high is counted in the same game.
  if (record.CurrentHitStreak > record.LongestHitStreak) record.LongestHitStreak = record.CurrentHitStreak;
}

void PostGamePart(BattingRecord& record) {
  BattingRecord posted = record;  // changed apart so a refused sum leaves the record as it was
  // Comes before PostPairs, which sets the game's hits to 0; in the other order a hit would never
  // extend the streak.
  UpdateHitStreak(posted);
  PostPairs(posted, kBattingGamePart);
  record = posted;
}

// The caller supplies the rounding, which is applied three times: to the game's innings, to the
// season's, and to their sum.
void PostGamePart(PitchingRecord& record, InningsRounding roundInningsPitched) {
  // Checked before the pointer is called, and before anything in the record changes.
  if (roundInningsPitched == nullptr) throw std::invalid_argument("posting innings needs an innings rounding");
  PitchingRecord posted = record;
  const float game = roundInningsPitched(posted.GameInningsPitched);
  const float season = roundInningsPitched(posted.SeasonInningsPitched);
  posted.SeasonInningsPitched = roundInningsPitched(game + season);
  // PostPairs does not know the innings, so they are cleared here; otherwise the next posting
  // would add them again.
  posted.GameInningsPitched = 0;
  PostPairs(posted, kPitchingGamePart);
  // Reached only if no sum overflowed. Until then the caller's record still has both its parts.
  record = posted;
}

void PostGamePart(TeamRecord& record) {
  TeamRecord posted = record;
  // Adds the game's double plays and runners left on base to the season. Wins, losses and results
  // are set elsewhere, through their own fields or SetGameResult.
  PostPairs(posted, kTeamGamePart);
  record = posted;
}

// A game number outside the slots returns false and changes nothing, so the caller must look at
// the result. A number in range overwrites what the slot held. The change is in memory only; the
// caller writes the record.
bool SetGameResult(TeamRecord& record, int gameNumber, int16_t result) {
  if (gameNumber < 1 || gameNumber > kTeamResultSlots) return false;
  record.GameResults[gameNumber] = result;
  return true;
}

}  // namespace tvr
