#pragma once
// The team and player files of a season: the roster (.ROS), the batting
// (.BST), pitching (.PST) and team (.TST) statistics records, the rule that
// turns a team or player name into a file name, and the moves between the
// game part of a statistics record (what the current game has added) and
// its season part.
//
// Every record is decoded and encoded field by field at its file offset. All
// functions take the season folder and team name explicitly.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/formats/binary_record.h"

namespace tvr {

inline constexpr size_t kRosterRecordLength = 105;
inline constexpr size_t kBattingRecordLength = 66;
inline constexpr size_t kPitchingRecordLength = 72;
inline constexpr size_t kTeamRecordLength = 338;

// Record 100 of a roster carries the hitter and pitcher counts, so a roster
// holds at most 99 players.
inline constexpr int16_t kRosterCountsRecord = 100;
inline constexpr int kMaxRosterPlayers = 99;
// Result slots of a team record: games 1..162.
inline constexpr int kTeamResultSlots = 162;

// ---------------------------------------------------------------- records

// One record of a roster file. The rating and role fields carry the names of
// the boxes of the Player Ratings window that edits them. A role flag counts
// as set when it equals 1.
struct RosterRecord {
  int16_t BatterStatus = 0;            // 0 available "AVB", 1 does not play "DNP", 2 pinch hitter only "PH"
  int16_t PitcherStatus = 0;           // 1 available "AVP", 0 does not play "DNP"
  int16_t PST = 0;                     // starter (in the rotation)
  int16_t PFATIGUE = 0;                // starter fatigue
  int16_t PLREL = 0;                   // long reliever
  int16_t PLRR = 0;                    // long relief ranking
  int16_t PLRF = 0;                    // long relief fatigue
  int16_t PMR = 0;                     // middle reliever
  int16_t PMRR = 0;                    // middle relief ranking
  int16_t PMRF = 0;                    // middle relief fatigue
  int16_t PSMR = 0;                    // set-up man against right-handed batters
  int16_t PSMRR = 0;                   // set-up ranking against right-handed batters
  int16_t SetupFatigue = 0;            // boxes PSMRF and PSMLF share this one value
  int16_t PSML = 0;                    // set-up man against left-handed batters
  int16_t PSMLR = 0;                   // set-up ranking against left-handed batters
  int16_t PCR = 0;                     // closer against right-handed batters
  int16_t PCLR = 0;                    // closer ranking against LEFT-handed batters
  int16_t PCL = 0;                     // closer against left-handed batters
  int16_t PCRR = 0;                    // closer ranking against RIGHT-handed batters
  int16_t CloserFatigue = 0;           // boxes PCRF and PCLF share this one value
  int16_t SRANKING = 0;                // starter ranking
  int16_t BRRN = 0;                    // batting ranking vs right-handed pitchers, no runner in scoring position
  int16_t BRLN = 0;                    // vs left-handed pitchers, no runner in scoring position
  int16_t BRRS = 0;                    // vs right-handed pitchers, runner in scoring position
  int16_t BRLS = 0;                    // vs left-handed pitchers, runner in scoring position
  std::array<int16_t, 5> Positions{};  // POS1..POS4 at 1..4 (element 0 unused): 1 pitcher .. 9 right fielder
  int16_t HitterCount = 0;             // meaningful in record 100 only
  int16_t PitcherCount = 0;            // meaningful in record 100 only
  std::string BatterCode = std::string(20, ' ');   // as stored, 20 characters
  std::string PitcherCode = std::string(20, ' ');  // as stored, 20 characters
  std::string PTHROWS = " ";                       // "L" or "R"
  int16_t ActiveRosterFlag = 0;                    // 1 on the active roster

  bool operator==(const RosterRecord&) const = default;
};

// The values a roster reader takes, so that a writer can refuse the others
// before they reach the file (a roster that holds one cannot be read by any
// program). A fielding position is 0 (none) or 1 (pitcher) to 9 (right
// fielder).
bool IsRosterPosition(int value);
inline constexpr const char* kRosterPositionValues = "0 (none) or 1 to 9";
// Whether a player code can be put on a roster: no control character (the
// reader refuses the record) and no path separator (no file could be named
// after it).
bool IsStorableRosterCode(std::string_view code);

// A batting statistics record. The game fields hold the game being played,
// the season fields the posted games. At-bats include walks.
struct BattingRecord {
  int16_t GameAtBats = 0;
  int16_t GameSingles = 0;
  int16_t GameDoubles = 0;
  int16_t GameTriples = 0;
  int16_t GameHomeRuns = 0;
  int16_t GameSacrificeFlies = 0;
  int16_t GameWalks = 0;
  int16_t GameHitByPitch = 0;
  int16_t GameStrikeouts = 0;
  int16_t GameStolenBases = 0;
  int16_t GameCaughtStealing = 0;
  int16_t GameRunsBattedIn = 0;
  int16_t GameRunsScored = 0;
  int16_t CurrentHitStreak = 0;
  int16_t LongestHitStreak = 0;
  int16_t SeasonAtBats = 0;
  int16_t SeasonSingles = 0;
  int16_t SeasonDoubles = 0;
  int16_t SeasonTriples = 0;
  int16_t SeasonHomeRuns = 0;
  int16_t SeasonSacrificeFlies = 0;
  int16_t SeasonWalks = 0;
  int16_t SeasonHitByPitch = 0;
  int16_t SeasonStrikeouts = 0;
  int16_t SeasonStolenBases = 0;
  int16_t SeasonCaughtStealing = 0;
  int16_t SeasonRunsBattedIn = 0;
  int16_t SeasonRunsScored = 0;
  int16_t GameErrors = 0;
  int16_t SeasonErrors = 0;
  int16_t GamePassedBalls = 0;
  int16_t SeasonPassedBalls = 0;
  int16_t GamesPlayed = 0;

  bool operator==(const BattingRecord&) const = default;
};

// A pitching statistics record. Innings are sums of 0.333 per out.
struct PitchingRecord {
  float GameInningsPitched = 0;
  int16_t GameSinglesAllowed = 0;
  int16_t GameDoublesAllowed = 0;
  int16_t GameTriplesAllowed = 0;
  int16_t GameHomeRunsAllowed = 0;
  int16_t GameWalks = 0;
  int16_t GameStrikeouts = 0;
  int16_t GameEarnedRuns = 0;
  int16_t GameWins = 0;  // never set during a game; posted like the rest
  int16_t GameLosses = 0;
  int16_t GameSaves = 0;
  float SeasonInningsPitched = 0;
  int16_t SeasonSinglesAllowed = 0;
  int16_t SeasonDoublesAllowed = 0;
  int16_t SeasonTriplesAllowed = 0;
  int16_t SeasonHomeRunsAllowed = 0;
  int16_t SeasonWalks = 0;
  int16_t SeasonStrikeouts = 0;
  int16_t SeasonEarnedRuns = 0;
  int16_t SeasonWins = 0;
  int16_t SeasonLosses = 0;
  int16_t SeasonSaves = 0;
  int16_t EntryBaseState = 0;  // base state 0..7 at his last entry in relief
  int16_t GamesRested = 0;     // team games since he last pitched
  int16_t CompleteGames = 0;
  int16_t Shutouts = 0;
  int16_t GameWildPitches = 0;
  int16_t SeasonWildPitches = 0;
  int16_t GameRunsAllowed = 0;  // earned or not
  int16_t SeasonRunsAllowed = 0;
  int16_t GamesPitched = 0;
  int16_t GamesStarted = 0;
  int16_t EntryVisitorRuns = 0;  // the visitors' runs at his last entry in relief
  int16_t EntryHomeRuns = 0;     // the home team's runs at that moment

  bool operator==(const PitchingRecord&) const = default;
};

struct TeamRecord {
  int16_t Wins = 0;
  int16_t Losses = 0;
  std::array<int16_t, kTeamResultSlots + 1> GameResults{};  // game 1..162 (element 0 unused): 1 win, 0 loss
  int16_t GamesPlayed = 0;                                  // the n of the last result written
  int16_t GameDoublePlays = 0;
  int16_t SeasonDoublePlays = 0;
  int16_t GameLeftOnBase = 0;
  int16_t SeasonLeftOnBase = 0;

  bool operator==(const TeamRecord&) const = default;
};

// The 16-bit fields of the statistics records by name; each value is the
// field's file offset. The innings of a pitching record are 32-bit reals and
// are changed through ChangePitchingRecord.
enum class BattingField : uint16_t {
  GameAtBats = 0,
  GameSingles = 2,
  GameDoubles = 4,
  GameTriples = 6,
  GameHomeRuns = 8,
  GameSacrificeFlies = 10,
  GameWalks = 12,
  GameHitByPitch = 14,
  GameStrikeouts = 16,
  GameStolenBases = 18,
  GameCaughtStealing = 20,
  GameRunsBattedIn = 22,
  GameRunsScored = 24,
  CurrentHitStreak = 26,
  LongestHitStreak = 28,
  SeasonAtBats = 30,
  SeasonSingles = 32,
  SeasonDoubles = 34,
  SeasonTriples = 36,
  SeasonHomeRuns = 38,
  SeasonSacrificeFlies = 40,
  SeasonWalks = 42,
  SeasonHitByPitch = 44,
  SeasonStrikeouts = 46,
  SeasonStolenBases = 48,
  SeasonCaughtStealing = 50,
  SeasonRunsBattedIn = 52,
  SeasonRunsScored = 54,
  GameErrors = 56,
  SeasonErrors = 58,
  GamePassedBalls = 60,
  SeasonPassedBalls = 62,
  GamesPlayed = 64,
};

enum class PitchingField : uint16_t {
  GameSinglesAllowed = 4,
  GameDoublesAllowed = 6,
  GameTriplesAllowed = 8,
  GameHomeRunsAllowed = 10,
  GameWalks = 12,
  GameStrikeouts = 14,
  GameEarnedRuns = 16,
  GameWins = 18,
  GameLosses = 20,
  GameSaves = 22,
  SeasonSinglesAllowed = 28,
  SeasonDoublesAllowed = 30,
  SeasonTriplesAllowed = 32,
  SeasonHomeRunsAllowed = 34,
  SeasonWalks = 36,
  SeasonStrikeouts = 38,
  SeasonEarnedRuns = 40,
  SeasonWins = 42,
  SeasonLosses = 44,
  SeasonSaves = 46,
  EntryBaseState = 48,
  GamesRested = 50,
  CompleteGames = 52,
  Shutouts = 54,
  GameWildPitches = 56,
  SeasonWildPitches = 58,
  GameRunsAllowed = 60,
  SeasonRunsAllowed = 62,
  GamesPitched = 64,
  GamesStarted = 66,
  EntryVisitorRuns = 68,
  EntryHomeRuns = 70,
};
inline constexpr size_t kGameInningsPitchedOffset = 0;
inline constexpr size_t kSeasonInningsPitchedOffset = 24;

// The team record's single fields; the game results lie at 4 + 2 x (n - 1).
enum class TeamField : uint16_t {
  Wins = 0,
  Losses = 2,
  GamesPlayed = 328,
  GameDoublePlays = 330,
  SeasonDoublePlays = 332,
  GameLeftOnBase = 334,
  SeasonLeftOnBase = 336,
};

constexpr size_t OffsetOf(BattingField f) { return static_cast<size_t>(f); }
constexpr size_t OffsetOf(PitchingField f) { return static_cast<size_t>(f); }
constexpr size_t OffsetOf(TeamField f) { return static_cast<size_t>(f); }

// The field's name as the struct spells it ("GameAtBats").
std::string_view FieldName(BattingField field);
std::string_view FieldName(PitchingField field);
std::string_view FieldName(TeamField field);

// The member behind a field.
int16_t& FieldOf(BattingRecord& record, BattingField field);
int16_t FieldOf(const BattingRecord& record, BattingField field);
int16_t& FieldOf(PitchingRecord& record, PitchingField field);
int16_t FieldOf(const PitchingRecord& record, PitchingField field);
int16_t& FieldOf(TeamRecord& record, TeamField field);
int16_t FieldOf(const TeamRecord& record, TeamField field);

// --------------------------------------------------------- byte encoding

RosterRecord DecodeRosterRecord(const RecordBytes& bytes);
BattingRecord DecodeBattingRecord(const RecordBytes& bytes);
PitchingRecord DecodePitchingRecord(const RecordBytes& bytes);
TeamRecord DecodeTeamRecord(const RecordBytes& bytes);

RecordBytes Encode(const RosterRecord& record);
RecordBytes Encode(const BattingRecord& record);
RecordBytes Encode(const PitchingRecord& record);
RecordBytes Encode(const TeamRecord& record);

// ------------------------------------------------------------- file names

enum class TeamFile { Roster, Team };         // ".ROS", ".TST"
enum class PlayerFile { Batting, Pitching };  // ".BST", ".PST"

// The number of characters of a name that form its file stem: the smaller of
// 7 and the length of the name trimmed of blanks at both ends.
int16_t FileStemLength(std::string_view name);
// The first FileStemLength(name) characters of the name as given.
std::string FileStem(std::string_view name);

// The team's folder: the season folder, then the team name trimmed of blanks.
// An existing folder is matched without regard to case. A team name that is
// empty, ".", "..", or holds a path separator is refused (std::invalid_argument).
std::filesystem::path TeamFolder(const std::filesystem::path& seasonFolder, std::string_view teamName);

// <season folder>/<team folder>/<file>, both matched without regard to case
// as TeamFolder and PlayerFileName match theirs; the team name is refused as
// TeamFolder refuses it. `fileName` must hold no path separator.
std::filesystem::path TeamFilePath(const std::filesystem::path& seasonFolder, std::string_view teamName,
                                   std::string_view fileName);

// The team's roster or team statistics file: the stem of the trimmed team
// name with ".ROS" or ".TST". Two teams whose names agree in their first
// seven characters name the same file. Existing files are matched without
// regard to case; otherwise the path comes back spelled in capitals.
std::filesystem::path PlayerFileName(const std::filesystem::path& seasonFolder, std::string_view teamName,
                                     TeamFile kind);

// A player's batting or pitching file in his team's folder: the stem of his
// code with ".BST" or ".PST". A code holding a path separator is refused
// (std::invalid_argument); any other code, a placeholder included, forms a
// name like any other.
std::filesystem::path PlayerFileName(const std::filesystem::path& seasonFolder, std::string_view teamName,
                                     std::string_view playerCode, PlayerFile kind);

// ----------------------------------------------------------------- rosters

struct RosterCounts {
  int16_t Hitters = 0;
  int16_t Pitchers = 0;
};

// Hitters are records 1..H, pitchers H+1..H+P; record 100 holds the counts.
struct Roster {
  std::vector<RosterRecord> Hitters;
  std::vector<RosterRecord> Pitchers;
};

// Every record of a file of `recordLength`-byte records that holds at most
// `maxRecords`. A missing file, one that is no regular file, larger than the
// records it may hold or not a whole number of records is a DataFileError
// naming it; no more than that is ever read.
std::vector<RecordBytes> ReadRecordFile(const std::filesystem::path& file, size_t recordLength, size_t maxRecords);
// The same checks without splitting the file: its bytes, in `storage` or in
// the open file unit (ReadWholeFileView).
std::string_view RecordFileView(const std::filesystem::path& file, size_t recordLength, size_t maxRecords,
                                std::string& storage);

// Record `number` (1..) of a roster file. DataFileError when the file is
// missing, damaged, longer than 100 records or shorter, or a player's record
// holds a status, position or code outside its range.
RosterRecord ReadRosterRecord(const std::filesystem::path& rosterFile, int number);

// The two counts of record 100 (the only fields of it that are read).
// Counts that are negative or exceed 99 players together are a DataFileError.
RosterCounts ReadRosterCounts(const std::filesystem::path& rosterFile);

// The counts and then the hitter and pitcher records; whatever lies between
// the last pitcher and record 100 is not read.
Roster ReadRoster(const std::filesystem::path& rosterFile);
// The same without a copy: while a file unit is open, the roster decoded
// once and shared until the unit changes the file (a holder keeps what it
// was given).
std::shared_ptr<const Roster> ReadSharedRoster(const std::filesystem::path& rosterFile);

// The club's statistics records as its roster names them, added to `files`:
// each hitter's batting file, then each pitcher's pitching file (for reading
// them at once, FileUnit::Prefetch). Throws as reading the roster does.
void AddClubRecordFiles(const std::filesystem::path& seasonFolder, const std::string& team,
                        std::vector<std::filesystem::path>& files);

// Rewrites one player's record in place; the file must exist and hold it.
void WriteRosterRecord(const std::filesystem::path& rosterFile, int number, const RosterRecord& record);

// Writes a whole roster: the hitters, the pitchers, blank records up to 99
// and the counts in record 100, replacing the file at once. More than 99
// players are refused (std::length_error) and nothing is written.
void WriteRoster(const std::filesystem::path& rosterFile, const Roster& roster);

// ----------------------------------------------- statistics files (record 1)

// A statistics file holds exactly one record. A missing file, or one of any
// other size, is a DataFileError; nothing is created.
BattingRecord ReadBattingRecord(const std::filesystem::path& file);
PitchingRecord ReadPitchingRecord(const std::filesystem::path& file);
TeamRecord ReadTeamRecord(const std::filesystem::path& file);

// Writes record 1. Without `create` the file must already be a sound
// one-record file and is written in place; with `create` it is replaced
// whole (or made), as when a season's files are first written or copied.
void WriteBattingRecord(const std::filesystem::path& file, const BattingRecord& record, bool create = false);
void WritePitchingRecord(const std::filesystem::path& file, const PitchingRecord& record, bool create = false);
void WriteTeamRecord(const std::filesystem::path& file, const TeamRecord& record, bool create = false);

// Reads record 1, lets `change` alter it and writes it back in place at once.
// Returns the record as written. When `change` throws nothing is written.
BattingRecord ChangeBattingRecord(const std::filesystem::path& file, const std::function<void(BattingRecord&)>& change);
PitchingRecord ChangePitchingRecord(const std::filesystem::path& file,
                                    const std::function<void(PitchingRecord&)>& change);
TeamRecord ChangeTeamRecord(const std::filesystem::path& file, const std::function<void(TeamRecord&)>& change);

// Adds `delta` (negative to take back) to one 16-bit field of a statistics
// file and writes the record back. A sum outside the 16-bit range is a
// DataFileError naming the file and field, and nothing is written.
BattingRecord AddToField(const std::filesystem::path& battingFile, BattingField field, int16_t delta);
PitchingRecord AddToField(const std::filesystem::path& pitchingFile, PitchingField field, int16_t delta);
TeamRecord AddToField(const std::filesystem::path& teamFile, TeamField field, int16_t delta);

// Sets one 16-bit field of a statistics file and writes the record back.
BattingRecord SetField(const std::filesystem::path& battingFile, BattingField field, int16_t value);
PitchingRecord SetField(const std::filesystem::path& pitchingFile, PitchingField field, int16_t value);
TeamRecord SetField(const std::filesystem::path& teamFile, TeamField field, int16_t value);

// ------------------------------------------------ game part and season part

// The game part is what is recorded during a game: batting offsets 0..24, 56
// and 60; pitching 0..22, 56 and 60; team 330 and 334. Clearing a game
// zeroes exactly these fields.
void ClearGamePart(BattingRecord& record);
void ClearGamePart(PitchingRecord& record);
void ClearGamePart(TeamRecord& record);

// Puts the game part of `from` into `to`, a pitcher's with the state of his
// last entry in relief that the game's decisions read: a game not yet posted
// stays with the files it was recorded in when the rest of them is replaced.
void TakeGamePart(BattingRecord& to, const BattingRecord& from);
void TakeGamePart(PitchingRecord& to, const PitchingRecord& from);
void TakeGamePart(TeamRecord& to, const TeamRecord& from);

// The hitting streak after the game part's game: one hit or more extends the
// streak, none with an at-bat (walks count) ends it, no at-bat keeps it; the
// longest streak is raised when passed. Reads the game part, so it runs
// before the game part is posted.
void UpdateHitStreak(BattingRecord& record);

// Posting a game: every game field is added into its season field and then
// zeroed; for a batting record the hitting streaks are updated first. A
// season total that would pass 32767 is refused (std::overflow_error) and
// the record is left as it was.
void PostGamePart(BattingRecord& record);
void PostGamePart(TeamRecord& record);

// Pitching: season innings become round(round(game) + round(season)) with
// the innings rounding of the caller (whole innings and thirds).
using InningsRounding = float (*)(float);
void PostGamePart(PitchingRecord& record, InningsRounding roundInningsPitched);

// Writes the result of team game `gameNumber` (1 win, 0 loss). There are
// slots for games 1..162 only: any other number writes nothing and returns
// false, so a 163rd game never overwrites the games-played count.
bool SetGameResult(TeamRecord& record, int gameNumber, int16_t result);

}  // namespace tvr
