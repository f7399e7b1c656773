#pragma once
// Hitter and pitcher card files: each player has one card per hand of the
// opponent, a single fixed-length record in his team's folder of the season.
// Records are read and written field by field; texts keep their blanks as
// stored so that a card read and written again is byte for byte the same.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/formats/binary_record.h"

namespace tvr {

constexpr size_t kHitterCardLength = 643;
constexpr size_t kPitcherCardLength = 432;
constexpr int kHitterCardCellCount = 36;
constexpr size_t kHitterCardCellWidth = 15;
constexpr int kPitcherColumnEntryCount = 8;
constexpr size_t kPitcherColumnEntryWidth = 15;

// ".hit", against left- or right-handed pitchers.
struct HitterCard {
  std::string Name;             // 0, 16
  int16_t CardAtBats = 0;       // 16
  std::string PositionText;     // 18, 10
  std::string ArmLetter;        // 28, 1: A strongest .. D
  int16_t RangeRating = 0;      // 29: F
  int16_t ErrorRating = 0;      // 31: E, 20 = no error possible
  std::string SpeedLetter;      // 33, 1: BR, A fastest
  int16_t StealRating = 0;      // 34: SBR
  int16_t AutoStealRating = 0;  // 36: SBF
  std::string Bats;             // 38, 5: LEFT, RIGHT, BOTH
  int16_t Power = 0;            // 43
  std::string GradeSelector;    // 45, 1: "R" selects GradeAdjustmentR
  std::string BracketWord;      // 46, 4
  std::string Unused50;         // 50, 4
  std::string Average;          // 54, 4
  std::string SecondAverage;    // 58, 4
  int16_t HomeRuns = 0;         // 62
  int16_t RunsBattedIn = 0;     // 64
  // Result cells 1..36 at 66 + (k - 1) x 15; element 0 is not used.
  std::array<std::string, kHitterCardCellCount + 1> Cells;
  std::string OnBaseVsRight;         // 606, 4
  std::string OnBaseVsLeft;          // 610, 4
  std::string SluggingVsRight;       // 614, 4
  std::string SluggingVsLeft;        // 618, 4
  int16_t GradeAdjustmentR = 0;      // 622
  int16_t GradeAdjustmentOther = 0;  // 624
  float GradeValue = 0.0f;           // 626
  int16_t RatingLevel = 1;           // 630: 1..5; another level marks no cell
  std::string GradeLetter;           // 632, 1: HR rating letter, the batter's grade
  int16_t DoublePlayRating = 0;      // 633
  std::string BuntRating;            // 635, 2: Ex, Vg, Fr, Md, Pr
  int16_t Unused637 = 0;             // 637
  int16_t SecondRangeRating = -1;    // 639: F2, -1 none
  int16_t SecondErrorRating = -1;    // 641: E2, -1 none

  // The cell of a roll 11..66 (white x 10 + black), as stored.
  const std::string& CellOfRoll(int diceRoll) const;
};

// ".PIT", against left- or right-handed batters.
struct PitcherCard {
  std::string Name;             // 0, 20
  std::string Unused20;         // 20, 4
  std::string Era;              // 24, 5
  std::string WonLost;          // 29, 5
  int16_t Saves = 0;            // 34
  int16_t Games = 0;            // 36
  int16_t GamesStarted = 0;     // 38
  int16_t InningsPitched = 0;   // 40
  int16_t HomeRunRating = 0;    // 42
  int16_t HoldRating = 0;       // 44: SBR
  int16_t StealAdjustment = 0;  // 46: SBF
  int16_t FatigueRating = 0;    // 48
  std::string Throws;           // 50, 5: RIGHT, LEFT
  std::string Unused55;         // 55, 1
  std::string BracketWord;      // 56, 4
  // Rating columns, entries 0..7 of 15 characters each.
  std::array<std::string, kPitcherColumnEntryCount> HitColumn;        // 60
  std::array<std::string, kPitcherColumnEntryCount> WalkColumn;       // 180
  std::array<std::string, kPitcherColumnEntryCount> StrikeoutColumn;  // 300
  std::string Unused420;                                              // 420, 4 raw bytes
  std::string EarlyGrade;                                             // 424, 1
  std::string LateGrade;                                              // 425, 1
  int16_t WildPitchRating = 0;                                        // 426
  int16_t Unused428 = 0;                                              // 428
  std::string BalkRating;                                             // 430, 2
};

// Cell number 1..36 of a roll 11..66; 0 for a roll that is no pair of dice.
int HitterCardCellOfRoll(int diceRoll);

HitterCard DecodeHitterCard(const RecordBytes& record);
RecordBytes EncodeHitterCard(const HitterCard& card);
PitcherCard DecodePitcherCard(const RecordBytes& record);
RecordBytes EncodePitcherCard(const PitcherCard& card);

// The hand of the opponent a card is for: "L" or "R" before the stem.
enum class OpposingHand { Left, Right };

// The stem of a player or team name: its first min(7, trimmed length)
// characters after trimming.
std::string CardFileStem(std::string_view name);

// <season folder>/<trimmed team>/<L|R><stem>.hit and .PIT, matched without
// regard to case. A team or player name that would lead out of the team
// folder (a path separator, "." or "..") is refused (std::invalid_argument),
// as the other player files refuse it.
std::filesystem::path HitterCardPath(const std::filesystem::path& seasonFolder, std::string_view teamName,
                                     OpposingHand hand, std::string_view playerName);
std::filesystem::path PitcherCardPath(const std::filesystem::path& seasonFolder, std::string_view teamName,
                                      OpposingHand hand, std::string_view playerName);

// Record 1 of a card file. A missing or short file is a DataFileError that
// names it; nothing is created.
HitterCard ReadHitterCardFile(const std::filesystem::path& file);
PitcherCard ReadPitcherCardFile(const std::filesystem::path& file);
// The same without a copy: while a file unit is open, the card decoded once
// and shared until the unit changes the file (a holder keeps what it was
// given).
std::shared_ptr<const HitterCard> ReadSharedHitterCard(const std::filesystem::path& file);
std::shared_ptr<const PitcherCard> ReadSharedPitcherCard(const std::filesystem::path& file);
// ReadSharedHitterCard(HitterCardPath(...)) and the pitcher's in one: while
// a file unit is open, a card asked for again costs one lookup. With `file`
// the card's path is given too (set before the card is read, so that it
// names the card a read failed on).
std::shared_ptr<const HitterCard> SharedHitterCardOf(const std::filesystem::path& seasonFolder,
                                                     std::string_view teamName, OpposingHand hand,
                                                     std::string_view playerName,
                                                     std::filesystem::path* file = nullptr);
std::shared_ptr<const PitcherCard> SharedPitcherCardOf(const std::filesystem::path& seasonFolder,
                                                       std::string_view teamName, OpposingHand hand,
                                                       std::string_view playerName,
                                                       std::filesystem::path* file = nullptr);
// Checks a card file as reading it would (its size; a hitter's result cells
// hold nothing that a saved game cannot keep) without decoding a card: a check
// of every card before a game.
void CheckHitterCardFile(const std::filesystem::path& file);
void CheckPitcherCardFile(const std::filesystem::path& file);

// Replace a card file whole (season data makers).
void WriteHitterCardFile(const std::filesystem::path& file, const HitterCard& card);
void WritePitcherCardFile(const std::filesystem::path& file, const PitcherCard& card);

// "*" when the cell text is one of the numbered walk and strikeout results
// that count at this rating level, else "".
std::string GetRatingLevelMark(std::string_view cellText, int ratingLevel);

struct CardColor {
  uint8_t red, green, blue;
  friend bool operator==(const CardColor&, const CardColor&) = default;
};
constexpr CardColor kHitCellColor{255, 0, 0};
constexpr CardColor kOtherCellColor{0, 0, 255};

// Red for the hit results (numbers 1..40 in characters 6 to 8 of the stored
// cell), blue for everything else.
CardColor HitterCardCellColor(std::string_view storedCell);

// The seasons with a second range and error rating (1962 and 1956).
bool HasSecondPositionRatings(int leagueSeasonCode);

// A card name that the season data shows under another name.
struct CardNameFix {
  int LeagueSeasonCode;
  const char* CardName;
  const char* DisplayName;
};

// The display name of a name read from a card: the table's name when the
// trimmed card name is listed for the season, else the trimmed card name.
// The demo seasons list none.
std::string GetFullPlayerName(std::string_view cardName, int leagueSeasonCode, std::span<const CardNameFix> fixes = {});

}  // namespace tvr
