#include "game/cards/flip_cards.h"

#include <array>
#include <cmath>
#include <optional>

#include "common/formats/number_format.h"
#include "common/storage/file_io.h"
#include "game/engine/game_screen.h"

namespace tvr {

namespace {

// The leading number of a text as the original read it: blanks are skipped,
// a sign and digits (and a fraction, rounded half to even) are taken up to
// the first other character; no number gives 0.
int16_t LeadingNumber(std::string_view text) {
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t') s += c;
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  double value = 0;
  bool any = false;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, any = true) value = value * 10 + (s[i] - '0');
  if (i < s.size() && s[i] == '.') {
    double scale = 0.1;
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, scale /= 10, any = true) value += (s[i] - '0') * scale;
  }
  if (!any) return 0;
  return RoundToInt16(negative ? -value : value);
}

std::string Mid(std::string_view text, size_t position, size_t length) {
  if (position < 1 || position > text.size()) return "";
  return std::string(text.substr(position - 1, length));
}

struct CodeRow {
  const char* text;
  int16_t code;
};
constexpr CodeRow kRangeCodes[] = {{"< 4", 4}, {"< 3", 3}, {"< 2", 2}, {"DNMP", 1}, {"MP", 0}};
constexpr CodeRow kOutfieldCheckCodes[] = {{"< 2", 2}, {"< 3", 3}, {"< 4", 4}, {"DNM", 1}, {"MP", 0}, {"Arm", -1}};

std::optional<int16_t> LookUpCode(const CodeRow* begin, const CodeRow* end, std::string_view text) {
  for (const CodeRow* r = begin; r != end; ++r)
    if (text == r->text) return r->code;
  return std::nullopt;
}

struct ErrorTag {
  const char* tag;
  size_t skip;  // the tag and its separator
};
constexpr ErrorTag kErrorTags[] = {{"GB", 3}, {"FB", 3}, {"POP", 4}, {"HIT", 4}, {"STL", 4}};
constexpr size_t kErrorValueWidth = 4;

constexpr const char* kNoPitcherDieNumber = "P. Die";

int16_t DrawCardNumber(RandomSource& random, int16_t& phraseRollValue) {
  phraseRollValue = static_cast<int16_t>(random.Below(kFlipCardCount));
  return phraseRollValue;
}

// Names a card in messages; the text is made only for a message.
struct CardName {
  const char* table;
  int16_t number;
  std::string Text() const { return "flip card " + std::to_string(number) + " of " + table; }
};

// The cells of a deck that the draws read, for each card number the first
// row (by rowid) that has it. Every cell's text sits in one block, so a
// deck of a hundred rows takes a few pages instead of an allocation per
// value. Kept for the connection (only the season maker writes the decks);
// a read that fails is tried again at the next draw.
struct DeckCells {
  const char* const* names = nullptr;         // the cell columns, in the order a draw reads them
  size_t width = 0;                           // how many
  std::array<int16_t, kFlipCardCount> rowOf;  // the kept row of each card number; -1: none
  std::vector<int> columnOf;                  // each cell column's place in the result; -1: it lacks it
  std::vector<uint32_t> ends;                 // per kept row and cell column: where its text ends
  std::vector<uint64_t> nulls;                // per kept row: a bit for each cell column that is NULL
  std::string text;
  size_t rows = 0;

  DeckCells(const char* const* cellNames, size_t cellCount) : names(cellNames), width(cellCount) { rowOf.fill(-1); }

  void Add(const DbCursor& row) {
    if (columnOf.empty())
      for (size_t k = 0; k < width; ++k) columnOf.push_back(row.ColumnIndex(names[k]));
    uint64_t nullBits = 0;
    for (size_t k = 0; k < width; ++k) {
      if (columnOf[k] < 0 || !row.AppendText(columnOf[k], text)) nullBits |= uint64_t{1} << k;
      ends.push_back(static_cast<uint32_t>(text.size()));
    }
    nulls.push_back(nullBits);
    ++rows;
  }

  // The text of cell column k of a kept row; a column the result lacks or a
  // NULL, as a row read by name would report it, when `required` (else a
  // NULL is nothing).
  std::optional<std::string_view> Cell(size_t row, size_t k, bool required, const Database& db,
                                       const CardName& card) const {
    if (columnOf[k] < 0) throw DatabaseError(db.File(), card.Text() + ": the column " + names[k] + " is missing");
    if (nulls[row] & (uint64_t{1} << k)) {
      if (required) throw DatabaseError(db.File(), card.Text() + ": the column " + names[k] + " is empty (NULL)");
      return std::nullopt;
    }
    const size_t at = row * width + k;
    const uint32_t begin = at == 0 ? 0 : ends[at - 1];
    return std::string_view(text).substr(begin, ends[at] - begin);
  }
};

// The hitting card's cells: "P1R1" .. "P4R8", "SBAR1_1" .. "SBAR2_SP_3", "PDie".
constexpr size_t kHittingCells = 4 * 8 + 9 + 1;
constexpr const char* kHittingCellNames[kHittingCells] = {
    "P1R1",       "P1R2",       "P1R3",       "P1R4",       "P1R5",       "P1R6",    "P1R7",    "P1R8",    "P2R1",
    "P2R2",       "P2R3",       "P2R4",       "P2R5",       "P2R6",       "P2R7",    "P2R8",    "P3R1",    "P3R2",
    "P3R3",       "P3R4",       "P3R5",       "P3R6",       "P3R7",       "P3R8",    "P4R1",    "P4R2",    "P4R3",
    "P4R4",       "P4R5",       "P4R6",       "P4R7",       "P4R8",       "SBAR1_1", "SBAR1_2", "SBAR1_3", "SBAR1_SP_1",
    "SBAR1_SP_2", "SBAR1_SP_3", "SBAR2_SP_1", "SBAR2_SP_2", "SBAR2_SP_3", "PDie"};
constexpr size_t kPitcherDieCell = kHittingCells - 1;

// The fielding card's cells, in the order a draw reads them.
enum FieldingCell : size_t { kRangeCell, kBpCell, kOfCheckSinglesCell, kOfCheckDoublesCell, kOptStealCell, kErrorCell };
constexpr const char* kFieldingCellNames[] = {"RANGE", "BP", "OF_CK_SNG", "OF_CK_DBL", "OPT_STEAL", "Error"};

struct DeckTable {
  const char* table;
  const char* const* cells;
  size_t cellCount;
  const char* byNumber;  // the query of one card by number, for a number outside the deck
};
constexpr DeckTable kHittingDeck{"FlipCardHitting", kHittingCellNames, kHittingCells,
                                 "SELECT * FROM FlipCardHitting WHERE CARDID = ? ORDER BY rowid LIMIT 1"};
constexpr DeckTable kFieldingDeck{"FlipCardFielding", kFieldingCellNames, std::size(kFieldingCellNames),
                                  "SELECT * FROM FlipCardFielding WHERE CARDID = ? ORDER BY rowid LIMIT 1"};

// The whole deck, read in one query the first time a card of it is asked for.
const DeckCells& CellsOfDeck(Database& db, const DeckTable& deck, const CardName& card) {
  static const std::string hittingKey = "rows of FlipCardHitting", fieldingKey = "rows of FlipCardFielding";
  return db.Kept<DeckCells>(&deck == &kHittingDeck ? hittingKey : fieldingKey, [&] {
    DeckCells cells(deck.cells, deck.cellCount);
    const std::string context = card.Text();
    int cardIdColumn = -1;
    db.ForEachRow(
        std::string("SELECT * FROM ") + deck.table + " ORDER BY rowid", {}, context, [&](const DbCursor& row) {
          if (cardIdColumn < 0) {
            cardIdColumn = row.ColumnIndex("CARDID");
            if (cardIdColumn < 0) throw DatabaseError(db.File(), context + ": the column CARDID is missing");
          }
          // A card number is a whole number (the column's type makes any
          // number stored there one); a row with anything else answers no
          // card, as the query by number would not find it.
          const DbValue value = row.Value(cardIdColumn);
          int64_t id = -1;
          if (const int64_t* i = std::get_if<int64_t>(&value))
            id = *i;
          else if (const double* d = std::get_if<double>(&value); d != nullptr && *d >= 0 && *d < kFlipCardCount)
            id = *d == std::floor(*d) ? static_cast<int64_t>(*d) : -1;
          if (id < 0 || id >= kFlipCardCount) return;
          int16_t& slot = cells.rowOf[static_cast<size_t>(id)];
          if (slot >= 0) return;
          slot = static_cast<int16_t>(cells.rows);
          cells.Add(row);
        });
    return cells;
  });
}

// A card's cells and the row that holds it. A number outside the deck is
// read on its own into `outside`.
struct CardCells {
  const DeckCells& cells;
  size_t row;
};

CardCells CellsOfCard(Database& db, const DeckTable& deck, const CardName& card, const char* byNumber,
                      std::optional<DeckCells>& outside) {
  if (card.number >= 0 && card.number < kFlipCardCount) {
    const DeckCells& cells = CellsOfDeck(db, deck, card);
    const int16_t row = cells.rowOf[static_cast<size_t>(card.number)];
    if (row < 0) throw DatabaseError(db.File(), card.Text() + " is missing");
    return {cells, static_cast<size_t>(row)};
  }
  DeckCells& cells = outside.emplace(deck.cells, deck.cellCount);
  db.ForEachRow(byNumber, {int64_t{card.number}}, card.Text(), [&](const DbCursor& row) {
    if (cells.rows == 0) cells.Add(row);
  });
  if (cells.rows == 0) throw DatabaseError(db.File(), card.Text() + " is missing");
  return {cells, 0};
}

}  // namespace

std::string FitText(std::string_view text, size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

PitcherDieReading SplitPitcherDie(std::string_view pdie, bool pitcherDieOffFlipCardOn) {
  const size_t p = pdie.find("or");  // the lower-case word only
  PitcherDieReading r;
  if (p == std::string_view::npos) {
    r.face = pitcherDieOffFlipCardOn ? TrimBlanks(pdie) : kNoPitcherDieNumber;
    return r;
  }
  const std::string before = TrimBlanks(pdie.substr(0, p));
  const std::string after = TrimBlanks(pdie.substr(p + 2));
  r.number = before;
  r.face = pitcherDieOffFlipCardOn ? after : before;
  return r;
}

std::string ExtractErrorLinePart(std::string_view errorText, ErrorLinePart part) {
  const ErrorTag& t = kErrorTags[part];
  const size_t at = errorText.find(t.tag);
  // A line without the tag has no value for it (the original read whatever
  // stood near the start of the line instead).
  if (at == std::string_view::npos) return "";
  return TrimBlanks(Mid(errorText, at + 1 + t.skip, kErrorValueWidth));
}

ErrorLineValues DecodeErrorLine(std::string_view errorText) {
  ErrorLineValues line;
  for (size_t k = 0; k < 5; ++k) {
    const std::string text = ExtractErrorLinePart(errorText, static_cast<ErrorLinePart>(k));
    const size_t star = text.find('*');
    line.TwoBase[k] = star != std::string::npos;
    line.Values[k] = LeadingNumber(line.TwoBase[k] ? std::string_view(text).substr(0, star) : std::string_view(text));
  }
  return line;
}

int16_t DecodeBpValue(const std::optional<std::string>& bp) {
  constexpr int16_t kNoParkNumber = 5;
  if (!bp || TrimBlanks(*bp).empty()) return kNoParkNumber;
  return LeadingNumber(Mid(*bp, 7, 3));
}

std::optional<int16_t> DecodeRangeCode(std::string_view range) {
  return LookUpCode(std::begin(kRangeCodes), std::end(kRangeCodes), TrimBlanks(range));
}

std::optional<int16_t> DecodeOutfieldCheckCode(std::string_view code) {
  return LookUpCode(std::begin(kOutfieldCheckCodes), std::end(kOutfieldCheckCodes), TrimBlanks(code.substr(0, 3)));
}

void DecodeFieldingFlipCard(const FieldingFlipCardRow& row, FieldingFlipCard& card) {
  card.RunnerStealCode = FitText(row.optSteal, kFlipCardCellWidth);
  if (row.range)
    if (auto code = DecodeRangeCode(*row.range)) card.RangeCheckCard[kRangeCode] = *code;
  const std::optional<std::string>* checks[2] = {&row.ofCheckSingles, &row.ofCheckDoubles};
  for (size_t i = 0; i < 2; ++i) {
    const auto& text = *checks[i];
    card.OutfieldCheck[i] = text && text->find('Z') != std::string::npos ? "Z" : "norm";
    if (text)
      if (auto code = DecodeOutfieldCheckCode(*text)) card.RangeCheckCard[kOutfieldCheckSingles + i] = *code;
  }
  card.RangeCheckCard[kBpValue] = DecodeBpValue(row.bp);
  card.ErrorLine = DecodeErrorLine(row.error);
}

int16_t DrawHittingFlipCard(Database& db, RandomSource& random, bool pitcherDieOffFlipCardOn, HittingFlipCard& card,
                            int16_t& phraseRollValue, const FlipCardShowing& showing) {
  const int16_t n = DrawCardNumber(random, phraseRollValue);
  const CardName name{kHittingDeck.table, n};
  std::optional<DeckCells> outside;
  const CardCells c = CellsOfCard(db, kHittingDeck, name, kHittingDeck.byNumber, outside);
  // Every cell is checked before the card changes: a card that cannot be
  // read leaves the last one as it was.
  std::array<std::string_view, kHittingCells> cells;
  for (size_t k = 0; k < kHittingCells; ++k) cells[k] = *c.cells.Cell(c.row, k, true, db, name);
  for (auto& column : card.FlipCardColumns) column[0].clear();
  for (size_t r = 1; r <= 8; ++r) card.FlipCardColumns[0][r].clear();
  for (size_t col = 1; col <= 4; ++col)
    for (size_t r = 1; r <= 8; ++r) {
      std::string& cell = card.FlipCardColumns[col][r];
      cell.assign(TrimmedBlanks(cells[(col - 1) * 8 + (r - 1)]).substr(0, kFlipCardCellWidth));
      cell.resize(kFlipCardCellWidth, ' ');
    }
  for (size_t g = 0; g < 3; ++g)
    for (size_t r = 0; r < 3; ++r) card.FlipCardSinglesAdvance[g][r].assign(cells[32 + g * 3 + r]);
  PitcherDieReading die = SplitPitcherDie(cells[kPitcherDieCell], pitcherDieOffFlipCardOn);
  card.FlipCardPitcherDieNumber = std::move(die.number);
  card.FlipCardPitcherDieFace = std::move(die.face);
  if (showing.screen != nullptr) showing.screen->ShowHittingFlipCard(card, pitcherDieOffFlipCardOn);
  return n;
}

int16_t DrawStealFlipCard(Database& db, RandomSource& random, FieldingFlipCard& card, int16_t& phraseRollValue) {
  const int16_t n = DrawCardNumber(random, phraseRollValue);
  const CardName name{kFieldingDeck.table, n};
  std::optional<DeckCells> outside;
  const CardCells c =
      CellsOfCard(db, kFieldingDeck, name,
                  "SELECT OPT_STEAL FROM FlipCardFielding WHERE CARDID = ? ORDER BY rowid LIMIT 1", outside);
  card.RunnerStealCode = FitText(*c.cells.Cell(c.row, kOptStealCell, true, db, name), kFlipCardCellWidth);
  return n;
}

int16_t DrawFieldingFlipCard(Database& db, RandomSource& random, std::optional<int16_t> cardNumber,
                             FieldingFlipCard& card, int16_t& phraseRollValue, const FlipCardShowing& showing) {
  const int16_t drawn = DrawCardNumber(random, phraseRollValue);
  const int16_t n = cardNumber.value_or(drawn);
  const CardName name{kFieldingDeck.table, n};
  std::optional<DeckCells> outside;
  const CardCells c = CellsOfCard(db, kFieldingDeck, name, kFieldingDeck.byNumber, outside);
  auto optional = [&](FieldingCell k) -> std::optional<std::string> {
    if (auto text = c.cells.Cell(c.row, k, false, db, name)) return std::string(*text);
    return std::nullopt;
  };
  FieldingFlipCardRow fields;
  fields.range = optional(kRangeCell);
  fields.bp = optional(kBpCell);
  fields.ofCheckSingles = optional(kOfCheckSinglesCell);
  fields.ofCheckDoubles = optional(kOfCheckDoublesCell);
  fields.optSteal = *c.cells.Cell(c.row, kOptStealCell, true, db, name);
  fields.error = *c.cells.Cell(c.row, kErrorCell, true, db, name);
  DecodeFieldingFlipCard(fields, card);
  if (showing.screen != nullptr) {
    showing.screen->ShowFieldingFlipCard(fields, showing.autoStealShown);
    if (!showing.noWait) {
      if (showing.manualChartsOn)
        showing.screen->WaitForEnter(true);
      else
        showing.screen->Pause(showing.chartSpeed);
    }
    showing.screen->ProcessEvents();
  }
  return n;
}

}  // namespace tvr
