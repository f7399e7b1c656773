#include "game/cards/flip_cards.h"

#include <array>
#include <cmath>
#include <optional>

#include "common/file_io.h"
#include "common/number_format.h"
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

std::string CardContext(const char* table, int16_t number) {
  return "flip card " + std::to_string(number) + " of " + table;
}

// Every row of a deck's table, read in one query the first time a card of
// the deck is asked for: for each card number, the first row that has it.
// Kept for the connection like the decoded cards (only the season maker
// writes the decks); a read that fails is tried again at the next draw.
struct DeckRows {
  std::array<std::optional<DbRow>, kFlipCardCount> cards;
};

const DeckRows& RowsOfDeck(Database& db, const char* table, const std::string& context) {
  return db.Kept<DeckRows>(std::string("rows of ") + table, [&] {
    DeckRows deck;
    for (DbRow& row : db.Query(std::string("SELECT * FROM ") + table + " ORDER BY rowid", {}, context)) {
      // A card number is a whole number (the column's type makes any
      // number stored there one); a row with anything else answers no
      // card, as the query by number would not find it.
      const DbValue& value = row.Value("CARDID");
      int64_t id = -1;
      if (const int64_t* i = std::get_if<int64_t>(&value))
        id = *i;
      else if (const double* d = std::get_if<double>(&value); d != nullptr && *d >= 0 && *d < kFlipCardCount)
        id = *d == std::floor(*d) ? static_cast<int64_t>(*d) : -1;
      if (id < 0 || id >= kFlipCardCount) continue;
      std::optional<DbRow>& slot = deck.cards[static_cast<size_t>(id)];
      if (!slot) {
        row.SetContext(CardContext(table, static_cast<int16_t>(id)));
        slot = std::move(row);
      }
    }
    return deck;
  });
}

DbRow ReadCardRow(Database& db, const char* sql, const char* table, int16_t number) {
  const std::string context = CardContext(table, number);
  if (number >= 0 && number < kFlipCardCount) {
    const std::optional<DbRow>& row = RowsOfDeck(db, table, context).cards[static_cast<size_t>(number)];
    if (!row) throw DatabaseError(db.File(), context + " is missing");
    return *row;
  }
  auto row = db.QueryFirst(sql, {int64_t{number}}, context);
  if (!row) throw DatabaseError(db.File(), context + " is missing");
  return std::move(*row);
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

namespace {

// A hitting card as read, before the pitcher-die option splits its PDie.
struct HittingCardRow {
  HittingFlipCard card;  // all but the pitcher die
  std::string pdie;
};

HittingCardRow ReadHittingCardRow(Database& db, int16_t n) {
  const DbRow row =
      ReadCardRow(db, "SELECT * FROM FlipCardHitting WHERE CARDID = ? ORDER BY rowid LIMIT 1", "FlipCardHitting", n);
  // The column names, made once: "P1R1" .. "P4R8", "SBAR1_1" .. "SBAR2_SP_3".
  static const auto columns = [] {
    std::array<std::array<std::string, 9>, 5> cells;
    for (int c = 1; c <= 4; ++c)
      for (int r = 1; r <= 8; ++r) cells[c][r] = "P" + std::to_string(c) + "R" + std::to_string(r);
    return cells;
  }();
  static const auto advances = [] {
    const char* groups[3] = {"SBAR1_", "SBAR1_SP_", "SBAR2_SP_"};
    std::array<std::array<std::string, 3>, 3> names;
    for (int g = 0; g < 3; ++g)
      for (int r = 0; r < 3; ++r) names[g][r] = groups[g] + std::to_string(r + 1);
    return names;
  }();
  HittingCardRow read;
  for (int c = 1; c <= 4; ++c)
    for (int r = 1; r <= 8; ++r)
      read.card.FlipCardColumns[c][r] = FitText(TrimmedBlanks(row.Text(columns[c][r])), kFlipCardCellWidth);
  for (int g = 0; g < 3; ++g)
    for (int r = 0; r < 3; ++r) read.card.FlipCardSinglesAdvance[g][r] = row.Text(advances[g][r]);
  read.pdie = row.Text("PDie");
  return read;
}

FieldingFlipCardRow ReadFieldingCardRow(Database& db, int16_t n) {
  const DbRow row =
      ReadCardRow(db, "SELECT * FROM FlipCardFielding WHERE CARDID = ? ORDER BY rowid LIMIT 1", "FlipCardFielding", n);
  FieldingFlipCardRow fields;
  fields.range = row.OptionalText("RANGE");
  fields.bp = row.OptionalText("BP");
  fields.ofCheckSingles = row.OptionalText("OF_CK_SNG");
  fields.ofCheckDoubles = row.OptionalText("OF_CK_DBL");
  fields.optSteal = row.Text("OPT_STEAL");
  fields.error = row.Text("Error");
  return fields;
}

std::string ReadStealCode(Database& db, int16_t n) {
  const DbRow row = ReadCardRow(db, "SELECT OPT_STEAL FROM FlipCardFielding WHERE CARDID = ? ORDER BY rowid LIMIT 1",
                                "FlipCardFielding", n);
  return row.Text("OPT_STEAL");
}

// The decks do not change during a game (only the season maker writes
// them), so each card is read from the database once; a card that cannot be
// read is asked for again and fails again.
template <typename Row>
using Deck = std::array<std::optional<Row>, kFlipCardCount>;

// The card as kept in the deck; a number outside the deck is read into
// `outside` (no such card: the read names it).
template <typename Row, typename Read>
const Row& CardOfDeck(Database& db, const char* deck, int16_t n, Read read, std::optional<Row>& outside) {
  if (n < 0 || n >= kFlipCardCount) return outside.emplace(read(db, n));
  std::optional<Row>& slot = db.Kept<Deck<Row>>(deck, [] { return Deck<Row>{}; })[static_cast<size_t>(n)];
  if (!slot) slot = read(db, n);
  return *slot;
}

}  // namespace

int16_t DrawHittingFlipCard(Database& db, RandomSource& random, bool pitcherDieOffFlipCardOn, HittingFlipCard& card,
                            int16_t& phraseRollValue, const FlipCardShowing& showing) {
  const int16_t n = DrawCardNumber(random, phraseRollValue);
  std::optional<HittingCardRow> outside;
  const HittingCardRow& row = CardOfDeck<HittingCardRow>(db, "FlipCardHitting", n, ReadHittingCardRow, outside);
  PitcherDieReading die = SplitPitcherDie(row.pdie, pitcherDieOffFlipCardOn);
  card = row.card;
  card.FlipCardPitcherDieNumber = std::move(die.number);
  card.FlipCardPitcherDieFace = std::move(die.face);
  if (showing.screen != nullptr) showing.screen->ShowHittingFlipCard(card, pitcherDieOffFlipCardOn);
  return n;
}

int16_t DrawStealFlipCard(Database& db, RandomSource& random, FieldingFlipCard& card, int16_t& phraseRollValue) {
  const int16_t n = DrawCardNumber(random, phraseRollValue);
  std::optional<std::string> outside;
  card.RunnerStealCode =
      FitText(CardOfDeck<std::string>(db, "FlipCardFielding OPT_STEAL", n, ReadStealCode, outside), kFlipCardCellWidth);
  return n;
}

int16_t DrawFieldingFlipCard(Database& db, RandomSource& random, std::optional<int16_t> cardNumber,
                             FieldingFlipCard& card, int16_t& phraseRollValue, const FlipCardShowing& showing) {
  const int16_t drawn = DrawCardNumber(random, phraseRollValue);
  const int16_t n = cardNumber.value_or(drawn);
  std::optional<FieldingFlipCardRow> outside;
  const FieldingFlipCardRow& fields =
      CardOfDeck<FieldingFlipCardRow>(db, "FlipCardFielding", n, ReadFieldingCardRow, outside);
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
