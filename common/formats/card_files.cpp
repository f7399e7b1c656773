/*
 * Converts hitter and pitcher cards between fixed-width records and structs, finds the card file
 * for a player and reads it. Tables of offsets and member pointers drive both decoding and
 * encoding, so the two directions keep to one layout. A lookup goes from the player's name to a
 * path, then to a size-checked record view and last to a decoded card. While a file unit is
 * active, paths and decoded cards are kept in it under keys or file names; without one, each call
 * does the work anew. The functions at the end interpret single card texts.
 */
#include "common/formats/card_files.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <stdexcept>

#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/formats/text_form.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"

namespace tvr {

namespace {

// Ties a place in the record to the string member that holds it, so a field is described once for
// both directions.
template <typename Card>
struct TextField {
  size_t offset;
  size_t width;
  std::string Card::*member;
};

// Needs no width, as these numbers all take two bytes.
template <typename Card>
struct IntField {
  size_t offset;
  int16_t Card::*member;
};

// Offset plus width gives the start of the next field, which may stand in kHitterInts: Name fills
// bytes 0 to 15 and CardAtBats follows at 16. Bytes 66 to 605 are left to the result cells. A
// changed width would make neighbouring fields overlap or leave a gap.
constexpr TextField<HitterCard> kHitterTexts[] = {
    {0, 16, &HitterCard::Name},
    {18, 10, &HitterCard::PositionText},
    {28, 1, &HitterCard::ArmLetter},
    {33, 1, &HitterCard::SpeedLetter},
    {38, 5, &HitterCard::Bats},
    {45, 1, &HitterCard::GradeSelector},
    {46, 4, &HitterCard::BracketWord},
    {50, 4, &HitterCard::Unused50},
    {54, 4, &HitterCard::Average},
    {58, 4, &HitterCard::SecondAverage},
    {606, 4, &HitterCard::OnBaseVsRight},
    {610, 4, &HitterCard::OnBaseVsLeft},
    {614, 4, &HitterCard::SluggingVsRight},
    {618, 4, &HitterCard::SluggingVsLeft},
    {632, 1, &HitterCard::GradeLetter},
    {635, 2, &HitterCard::BuntRating},
};

constexpr IntField<HitterCard> kHitterInts[] = {
    {16, &HitterCard::CardAtBats},         {29, &HitterCard::RangeRating},
    {31, &HitterCard::ErrorRating},        {34, &HitterCard::StealRating},
    {36, &HitterCard::AutoStealRating},    {43, &HitterCard::Power},
    {62, &HitterCard::HomeRuns},           {64, &HitterCard::RunsBattedIn},
    {622, &HitterCard::GradeAdjustmentR},  {624, &HitterCard::GradeAdjustmentOther},
    {630, &HitterCard::RatingLevel},       {633, &HitterCard::DoublePlayRating},
    {637, &HitterCard::Unused637},         {639, &HitterCard::SecondRangeRating},
    {641, &HitterCard::SecondErrorRating},
};

constexpr size_t kHitterCellsOffset = 66;
// The one float of the card: it takes bytes 626 to 629, between the numbers at 624 and 630 in
// kHitterInts.
constexpr size_t kHitterGradeValueOffset = 626;

// Laid out like the hitter's table, with kPitcherInts filling the places between. Bytes 60 to 419
// belong to the three columns, and the last field, BalkRating, ends at byte 431.
constexpr TextField<PitcherCard> kPitcherTexts[] = {
    {0, 20, &PitcherCard::Name},        {20, 4, &PitcherCard::Unused20},    {24, 5, &PitcherCard::Era},
    {29, 5, &PitcherCard::WonLost},     {50, 5, &PitcherCard::Throws},      {55, 1, &PitcherCard::Unused55},
    {56, 4, &PitcherCard::BracketWord}, {420, 4, &PitcherCard::Unused420},  {424, 1, &PitcherCard::EarlyGrade},
    {425, 1, &PitcherCard::LateGrade},  {430, 2, &PitcherCard::BalkRating},
};

constexpr IntField<PitcherCard> kPitcherInts[] = {
    {34, &PitcherCard::Saves},           {36, &PitcherCard::Games},         {38, &PitcherCard::GamesStarted},
    {40, &PitcherCard::InningsPitched},  {42, &PitcherCard::HomeRunRating}, {44, &PitcherCard::HoldRating},
    {46, &PitcherCard::StealAdjustment}, {48, &PitcherCard::FatigueRating}, {426, &PitcherCard::WildPitchRating},
    {428, &PitcherCard::Unused428},
};

using PitcherColumn = std::array<std::string, kPitcherColumnEntryCount>;
// Points to a whole array of entries; the entry's place is worked out from the column's offset.
struct ColumnField {
  size_t offset;
  PitcherColumn PitcherCard::*member;
};
// The columns start 120 bytes apart, so each has 120 bytes for its entries.
constexpr ColumnField kPitcherColumns[] = {
    {60, &PitcherCard::HitColumn},
    {180, &PitcherCard::WalkColumn},
    {300, &PitcherCard::StrikeoutColumn},
};

// The table sizes are deduced from the arguments, so a new table entry is picked up here and in
// EncodeFields without further change. Texts keep their padding.
template <typename Card, size_t NT, size_t NI>
void DecodeFields(const RecordBytes& r, Card& card, const TextField<Card> (&texts)[NT],
                  const IntField<Card> (&ints)[NI]) {
  for (const auto& f : texts) card.*f.member = r.Text(f.offset, f.width);
  for (const auto& f : ints) card.*f.member = r.I16(f.offset);
}

// The mirror of DecodeFields. As decoded texts have their full width, an unchanged card gives back
// the same bytes for them.
template <typename Card, size_t NT, size_t NI>
void EncodeFields(RecordBytes& r, const Card& card, const TextField<Card> (&texts)[NT],
                  const IntField<Card> (&ints)[NI]) {
  for (const auto& f : texts) r.SetText(f.offset, f.width, card.*f.member);
  for (const auto& f : ints) r.SetI16(f.offset, card.*f.member);
}

// Throws invalid_argument and not DataFileError, because only the record is known here and no file
// can be named.
void CheckLength(const RecordBytes& r, size_t length, const char* what) {
  if (r.Length() != length)
    throw std::invalid_argument(std::string("a ") + what + " record is " + std::to_string(length) + " bytes, not " +
                                std::to_string(r.Length()));
}

// Builds the file name from the hand's letter, the stem and the extension: "Jones" with
// OpposingHand::Left and ".hit" gives "LJones.hit". The stem is checked before it is joined to the
// folder, so a separator or zero byte in a name is refused and cannot change the path.
std::filesystem::path CardPath(const std::filesystem::path& seasonFolder, std::string_view teamName, OpposingHand hand,
                               std::string_view playerName, const char* extension) {
  const std::string stem = CardFileStem(playerName);
  // A blank name would name the file "L.hit" and be reported missing.
  if (stem.empty())
    throw DataFileError(TeamFolder(seasonFolder, teamName),
                        std::string("a player with a blank name has no ") + extension +
                            " card; the roster or lineup that named him is damaged");
  // The stem must stay inside the team folder, as TeamFolder sees to for the team.
  if (stem.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
    throw std::invalid_argument("the player name \"" + ReadableText(stem) + "\" cannot form a file name");
  const std::string file = std::string(hand == OpposingHand::Left ? "L" : "R") + stem + extension;
  return TeamFilePath(seasonFolder, teamName, file);
}

// A key for what a unit keeps of a card: `kind`, the card's extension and
// hand, the season folder, team and player. Made in the caller's buffer, so
// that a card asked for before costs no allocation.
void MakeCardKey(std::string& key, std::string_view kind, const char* extension, OpposingHand hand,
                 const std::string& season, std::string_view teamName, std::string_view playerName) {
  key.assign(kind);
  key += extension;
  key += hand == OpposingHand::Left ? 'L' : 'R';
  key += season;
  // The zero bytes mark where one part ends. Without them team "AB" with player "C" and team "A"
  // with player "BC" would give the same key.
  key += '\0';
  key += teamName;
  key += '\0';
  key += playerName;
}

// The same, found once while a file unit is open (a game asks for the same
// cards again and again).
std::filesystem::path CachedCardPath(const std::filesystem::path& seasonFolder, std::string_view teamName,
                                     OpposingHand hand, std::string_view playerName, const char* extension) {
  FileUnit* unit = FileUnit::Active();
  const std::string& season = seasonFolder.native();
  // A relative season folder means another place once the working folder changes, so only absolute
  // ones are kept.
  if (unit == nullptr || season.empty() || season.front() != '/')
    return CardPath(seasonFolder, teamName, hand, playerName, extension);
  // One buffer for each thread keeps its capacity between calls; MakeCardKey overwrites the old
  // contents.
  thread_local std::string key;
  MakeCardKey(key, "card", extension, hand, season, teamName, playerName);
  return unit->Resolved(key, [&] { return CardPath(seasonFolder, teamName, hand, playerName, extension); });
}

// A card file is one record: a shorter file is damaged, a longer one no card.
// The bytes lie in `storage` or in the open file unit.
std::string_view CardRecordView(const std::filesystem::path& file, size_t length, std::string& storage) {
  // The view may point into `storage`, so the caller must keep that string alive and unchanged
  // while it uses the view.
  const std::string_view bytes = RecordFileView(file, length, 1, storage);
  if (bytes.empty()) throw DataFileError(file, "the card file is empty");
  return bytes;
}

}  // namespace

// The tens digit is the white die and the units digit the black one. Roll 34 gives (3 - 1) * 6 + 4
// = 16; the range runs from 11, cell 1, to 66, cell 36. A digit outside 1 to 6, as in 20 or 17,
// gives 0 for no cell.
int HitterCardCellOfRoll(int diceRoll) {
  const int white = diceRoll / 10;
  const int black = diceRoll % 10;
  if (white < 1 || white > 6 || black < 1 || black > 6) return 0;
  return (white - 1) * 6 + black;
}

const std::string& HitterCard::CellOfRoll(int diceRoll) const {
  const int k = HitterCardCellOfRoll(diceRoll);
  // Cell 0 is no result cell, so the roll is refused before it is used as an index.
  if (k == 0) throw std::out_of_range("no hitter card cell for the roll " + std::to_string(diceRoll));
  return Cells[k];
}

HitterCard DecodeHitterCard(const RecordBytes& record) {
  // With the length settled first, a wrong record is reported as such and not as a single field
  // outside it.
  CheckLength(record, kHitterCardLength, "hitter card");
  HitterCard card;
  DecodeFields(record, card, kHitterTexts, kHitterInts);
  // Cells are numbered from 1 to match HitterCardCellOfRoll, so cell 1 lies at the start of the
  // block and element 0 is left unset.
  for (int k = 1; k <= kHitterCardCellCount; ++k)
    card.Cells[k] = record.Text(kHitterCellsOffset + (k - 1) * kHitterCardCellWidth, kHitterCardCellWidth);
  card.GradeValue = record.F32(kHitterGradeValueOffset);
  return card;
}

RecordBytes EncodeHitterCard(const HitterCard& card) {
  RecordBytes record(kHitterCardLength);
  EncodeFields(record, card, kHitterTexts, kHitterInts);
  // The same numbering as in decoding; whatever stands in element 0 is not stored.
  for (int k = 1; k <= kHitterCardCellCount; ++k)
    record.SetText(kHitterCellsOffset + (k - 1) * kHitterCardCellWidth, kHitterCardCellWidth, card.Cells[k]);
  record.SetF32(kHitterGradeValueOffset, card.GradeValue);
  return record;
}

PitcherCard DecodePitcherCard(const RecordBytes& record) {
  CheckLength(record, kPitcherCardLength, "pitcher card");
  PitcherCard card;
  DecodeFields(record, card, kPitcherTexts, kPitcherInts);
  // Column entries count from 0, unlike the hitter's cells: entry i lies i widths after the
  // column's offset.
  for (const auto& column : kPitcherColumns)
    for (int i = 0; i < kPitcherColumnEntryCount; ++i)
      (card.*column.member)[i] = record.Text(column.offset + i * kPitcherColumnEntryWidth, kPitcherColumnEntryWidth);
  return card;
}

RecordBytes EncodePitcherCard(const PitcherCard& card) {
  RecordBytes record(kPitcherCardLength);
  EncodeFields(record, card, kPitcherTexts, kPitcherInts);
  for (const auto& column : kPitcherColumns)
    for (int i = 0; i < kPitcherColumnEntryCount; ++i)
      record.SetText(column.offset + i * kPitcherColumnEntryWidth, kPitcherColumnEntryWidth, (card.*column.member)[i]);
  return record;
}

// Trims first and cuts to seven characters afterwards, so "  Washington" gives "Washing". A cut
// that falls after a blank leaves that blank in the stem. A blank name gives an empty stem, which
// CardPath refuses.
std::string CardFileStem(std::string_view name) {
  const std::string trimmed = TrimBlanks(name);
  return trimmed.substr(0, std::min<size_t>(7, trimmed.size()));
}

std::filesystem::path HitterCardPath(const std::filesystem::path& seasonFolder, std::string_view teamName,
                                     OpposingHand hand, std::string_view playerName) {
  return CachedCardPath(seasonFolder, teamName, hand, playerName, ".hit");
}

std::filesystem::path PitcherCardPath(const std::filesystem::path& seasonFolder, std::string_view teamName,
                                      OpposingHand hand, std::string_view playerName) {
  return CachedCardPath(seasonFolder, teamName, hand, playerName, ".PIT");
}

namespace {

// A result cell's text is kept in the game-state file while its play is
// resolved (the cell of the last roll). A line break there would leave a file
// that no program reads back, and a double quote would stop its save: the
// game could be neither continued nor posted. A card is otherwise played as
// it stands: a rating level outside 1 to 5 marks no cell, and a cell the play
// does not know is named when a roll comes to it. Made on the bytes as they
// lie, so that a card can be checked without being decoded.
void CheckHitterCardBytes(const std::filesystem::path& file, std::string_view bytes) {
  const std::string_view cells = bytes.substr(kHitterCellsOffset, kHitterCardCellCount * kHitterCardCellWidth);
  const size_t at = cells.find_first_of(kUnquotableCharacters);
  if (at == std::string_view::npos) return;
  // Turns the position within the block into a cell: a match anywhere in the first cell's width
  // gives 0, which the message reports as cell 1.
  const size_t cell = at / kHitterCardCellWidth;
  throw DataFileError(file, "result cell " + std::to_string(cell + 1) + " holds \"" +
                                ReadableText(cells.substr(cell * kHitterCardCellWidth, kHitterCardCellWidth)) +
                                "\", expected no line break or double quote (a saved game keeps the cell's text)");
}

HitterCard DecodeHitterCardFile(const std::filesystem::path& file) {
  std::string storage;
  const std::string_view bytes = CardRecordView(file, kHitterCardLength, storage);
  // Checked on the raw bytes, so that a card with an unusable cell is refused before it is
  // decoded. The view and `storage` both last until the return, and the decoded card holds its own
  // strings.
  CheckHitterCardBytes(file, bytes);
  return DecodeHitterCard(RecordBytes(bytes));
}

PitcherCard DecodePitcherCardFile(const std::filesystem::path& file) {
  std::string storage;
  return DecodePitcherCard(RecordBytes(CardRecordView(file, kPitcherCardLength, storage)));
}

}  // namespace

// A unit decodes each card once and again only after it changes the file.
std::shared_ptr<const HitterCard> ReadSharedHitterCard(const std::filesystem::path& file) {
  // The unit keeps the shared pointer under the file's name. Callers hold the same card, which is
  // const so that none can change it for the others.
  if (FileUnit* unit = FileUnit::Active())
    return unit->Decoded<std::shared_ptr<const HitterCard>>(
        file, [&] { return std::make_shared<const HitterCard>(DecodeHitterCardFile(file)); });
  // With no unit there is nothing to keep the card in, so each call reads the file again.
  return std::make_shared<const HitterCard>(DecodeHitterCardFile(file));
}

std::shared_ptr<const PitcherCard> ReadSharedPitcherCard(const std::filesystem::path& file) {
  if (FileUnit* unit = FileUnit::Active())
    return unit->Decoded<std::shared_ptr<const PitcherCard>>(
        file, [&] { return std::make_shared<const PitcherCard>(DecodePitcherCardFile(file)); });
  return std::make_shared<const PitcherCard>(DecodePitcherCardFile(file));
}

namespace {

// The common way for both card kinds: `pathOf` finds the file, `read` decodes it, and the unit
// remembers the answer for the season, team, hand and player. `file` may be null; otherwise it
// receives the path of the card.
template <typename Card, typename PathOf, typename Read>
std::shared_ptr<const Card> SharedCardOf(const std::filesystem::path& seasonFolder, std::string_view teamName,
                                         OpposingHand hand, std::string_view playerName, std::filesystem::path* file,
                                         const char* extension, PathOf&& pathOf, Read&& read) {
  auto make = [&](std::filesystem::path& found) {
    found = pathOf(seasonFolder, teamName, hand, playerName);
    // Set before the read, so that a caller still learns which file was meant when the read
    // throws.
    if (file != nullptr) *file = found;
    return read(found);
  };
  FileUnit* unit = FileUnit::Active();
  const std::string& season = seasonFolder.native();
  if (unit == nullptr || season.empty() || season.front() != '/') {
    std::filesystem::path found;
    return make(found);
  }
  thread_local std::string key;
  // The kind differs from the "card" used by CachedCardPath, so a key for a decoded card never
  // equals one for a path.
  MakeCardKey(key, "read card", extension, hand, season, teamName, playerName);
  return unit->Answer<Card>(key, file, make);
}

}  // namespace

std::shared_ptr<const HitterCard> SharedHitterCardOf(const std::filesystem::path& seasonFolder,
                                                     std::string_view teamName, OpposingHand hand,
                                                     std::string_view playerName, std::filesystem::path* file) {
  // The extension given here goes only into the key; the one in the path comes from
  // HitterCardPath. Both must name the same card kind, or hitter and pitcher answers could share a
  // key.
  return SharedCardOf<HitterCard>(seasonFolder, teamName, hand, playerName, file, ".hit", HitterCardPath,
                                  ReadSharedHitterCard);
}

std::shared_ptr<const PitcherCard> SharedPitcherCardOf(const std::filesystem::path& seasonFolder,
                                                       std::string_view teamName, OpposingHand hand,
                                                       std::string_view playerName, std::filesystem::path* file) {
  return SharedCardOf<PitcherCard>(seasonFolder, teamName, hand, playerName, file, ".PIT", PitcherCardPath,
                                   ReadSharedPitcherCard);
}

// Applies the same tests as a read but builds no card.
void CheckHitterCardFile(const std::filesystem::path& file) {
  std::string storage;
  CheckHitterCardBytes(file, CardRecordView(file, kHitterCardLength, storage));
}

void CheckPitcherCardFile(const std::filesystem::path& file) {
  std::string storage;
  // The view is not needed: the call is made for the errors it throws. Pitcher cards have no check
  // of their texts here.
  CardRecordView(file, kPitcherCardLength, storage);
}

// Returns a copy, so the caller may alter it without touching the card that a unit shares.
HitterCard ReadHitterCardFile(const std::filesystem::path& file) { return *ReadSharedHitterCard(file); }

PitcherCard ReadPitcherCardFile(const std::filesystem::path& file) { return *ReadSharedPitcherCard(file); }

void WriteHitterCardFile(const std::filesystem::path& file, const HitterCard& card) {
  // A card file is one record, so replacing the file whole is the same as writing the card.
  record_file::WriteAll(file, {EncodeHitterCard(card)});
}

void WritePitcherCardFile(const std::filesystem::path& file, const PitcherCard& card) {
  record_file::WriteAll(file, {EncodePitcherCard(card)});
}

// Gives "*" when the level reaches the lowest one listed for the cell's text: "200(2)" is marked
// at levels 3, 4 and 5 and unmarked at 1 and 2. The text must match exactly, so a cell still
// padded with blanks finds no row.
std::string GetRatingLevelMark(std::string_view cellText, int ratingLevel) {
  struct Row {
    std::string_view text;
    int lowestLevel;
  };
  static constexpr Row kRows[] = {
      {"300(3)", 1}, {"300(2)", 2}, {"200(2)", 3}, {"300(1)", 4}, {"200(1)", 5},
  };
  // Without this a level above 5 would mark each text in the table.
  if (ratingLevel < 1 || ratingLevel > 5) return "";
  for (const auto& row : kRows)
    if (cellText == row.text) return ratingLevel >= row.lowestLevel ? "*" : "";
  return "";
}

// Colours a cell by the number in its last part. If characters 6 to 8 are "1 5" the blank is
// dropped and the value is 15, a hit; "41 " gives 41 and the other colour.
CardColor HitterCardCellColor(std::string_view storedCell) {
  // Characters 6 to 8; blanks are skipped and the leading number counts.
  const std::string_view part = storedCell.size() > 5 ? storedCell.substr(5, 3) : std::string_view();
  std::string digits;
  for (char c : part) {
    if (c == ' ' || c == '\t') continue;
    digits += c;
  }
  // Digits are read up to the first other character. With none, as in a cell of five characters or
  // fewer, the value stays 0 and falls outside 1 to 40.
  int value = 0;
  size_t i = 0;
  bool negative = false;
  // The index moves past the sign in the same step that notes it; a negative number always ends in
  // the other colour.
  if (i < digits.size() && (digits[i] == '-' || digits[i] == '+')) negative = digits[i++] == '-';
  for (; i < digits.size() && std::isdigit(static_cast<unsigned char>(digits[i])); ++i)
    value = value * 10 + (digits[i] - '0');
  if (negative) value = -value;
  return value >= 1 && value <= 40 ? kHitCellColor : kOtherCellColor;
}

bool HasSecondPositionRatings(int leagueSeasonCode) {
  return SeasonHas(leagueSeasonCode, &SeasonFacts::secondPositionRatings);
}

// A fix applies only when both the season code and the trimmed name match, with case counting. The
// first match in `fixes` wins, so the order matters if a name is listed twice; with no match the
// trimmed card name is the answer.
std::string GetFullPlayerName(std::string_view cardName, int leagueSeasonCode, std::span<const CardNameFix> fixes) {
  const std::string trimmed = TrimBlanks(cardName);
  for (const auto& fix : fixes)
    if (fix.LeagueSeasonCode == leagueSeasonCode && trimmed == fix.CardName) return fix.DisplayName;
  return trimmed;
}

}  // namespace tvr
