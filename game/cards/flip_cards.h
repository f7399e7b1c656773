#pragma once
// The two decks of flip cards, kept as the database tables FlipCardHitting
// and FlipCardFielding (one row per card 0..99). A draw picks a card (the
// integer part of r x 100), reads its row and decodes it into the values the
// play routines read. Quick play and the shown game decode the same way; a
// shown game also shows the card on the main window (FlipCardShowing).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/process/random_source.h"
#include "common/storage/database.h"

namespace tvr {

class GameScreen;

inline constexpr int kFlipCardCount = 100;
inline constexpr size_t kFlipCardCellWidth = 10;

// The values of the last hitting card drawn.
struct HittingFlipCard {
  // Column 1..4, row 1..8 (index 0 unused): the trimmed cell fitted to 10
  // characters. Rows: 1 HG/RG/SG, 2 LF/NF/SF, 3 PU/LO, 4 FP, 5 DF, 6 SN, 7 DB, 8 TP.
  std::array<std::array<std::string, 9>, 5> FlipCardColumns;
  std::string FlipCardPitcherDieNumber;
  std::string FlipCardPitcherDieFace;
  // Groups: 0 runner on first alone (SBAR1_n), 1 runner on first with runners
  // in scoring position (SBAR1_SP_n), 2 runner on second (SBAR2_SP_n); rows
  // 0..2 are the card's rows 1..3. As read, untrimmed.
  std::array<std::array<std::string, 3>, 3> FlipCardSinglesAdvance;
};

// `RangeCheckCard` entries.
enum RangeCheckEntry : size_t {
  kRangeCode = 0,             // 4 "< 4", 3 "< 3", 2 "< 2", 1 "DNMP", 0 "MP"
  kBpValue = 1,               // -4..4; 5 = no ballpark-card number
  kOutfieldCheckSingles = 2,  // 4, 3, 2, 1 "DNM", 0 "MP", -1 "Arm"
  kOutfieldCheckDoubles = 3,
};

// `ErrorLine` parts, in the card's order.
enum ErrorLinePart : size_t { kErrorGB = 0, kErrorFB, kErrorPOP, kErrorHIT, kErrorSTL };

struct ErrorLineValues {
  std::array<int16_t, 5> Values{};
  std::array<bool, 5> TwoBase{};  // the value carried "*": a two-base error
  bool operator==(const ErrorLineValues&) const = default;
};

// The values of the last fielding (or steal) card drawn.
struct FieldingFlipCard {
  std::string RunnerStealCode = std::string(kFlipCardCellWidth, ' ');
  std::array<int16_t, 4> RangeCheckCard{};
  ErrorLineValues ErrorLine;
  std::array<std::string, 2> OutfieldCheck{"norm", "norm"};  // singles, doubles: "Z" or "norm"
};

// ------------------------------------------------------------- decoding

// Pads with blanks or cuts to the width.
std::string FitText(std::string_view text, size_t width);

struct PitcherDieReading {
  std::string number;  // `FlipCardPitcherDieNumber`
  std::string face;    // `FlipCardPitcherDieFace`
};
// Splits the card's `PDie` at the first lower-case "or". With the option
// "Pitcher Die off Flipcard" on the face is read off the card; off, the
// number stands for the face too, and a card without a number says "P. Die".
PitcherDieReading SplitPitcherDie(std::string_view pdie, bool pitcherDieOffFlipCardOn);

// The part of an error line ("GB:8*  FB:10  POP:12 HIT:9   STL:7   ") for
// one tag: the four characters after the tag and its separator, trimmed. A
// line without the tag gives an empty part.
std::string ExtractErrorLinePart(std::string_view errorText, ErrorLinePart part);
// All five parts: the leading number of each, with the two-base marker when
// it carries "*". A part without a number gives 0.
ErrorLineValues DecodeErrorLine(std::string_view errorText);

// Characters 7..9 of `BP` ("( BP # -4)" gives -4); 5 when null or blank.
int16_t DecodeBpValue(const std::optional<std::string>& bp);
// The RANGE code of the trimmed text; nothing for any other text.
std::optional<int16_t> DecodeRangeCode(std::string_view range);
// The outfield-check code of the first three characters, trimmed; nothing
// for any other text.
std::optional<int16_t> DecodeOutfieldCheckCode(std::string_view code);

// One FlipCardFielding row as read.
struct FieldingFlipCardRow {
  std::optional<std::string> range, bp, ofCheckSingles, ofCheckDoubles;
  std::string optSteal, error;
};
// Decodes a row into the card values. A RANGE or outfield-check text that is
// null or none of the codes leaves the previous code in place.
void DecodeFieldingFlipCard(const FieldingFlipCardRow& row, FieldingFlipCard& card);

// --------------------------------------------------------------- drawing

// Where a drawn card is shown: no screen in quick play (nothing is shown and
// nothing waits), else the game's screen and the settings its showing reads.
struct FlipCardShowing {
  GameScreen* screen = nullptr;
  bool pitcherDieOffFlipCardOn = false;
  bool autoStealShown = false;  // an automatic steal option is on
  bool manualChartsOn = false;  // a fielding card waits for Enter ...
  int32_t chartSpeed = 0;       // ... or pauses this long
  bool noWait = false;          // a fielding card shown without the wait
};

// `DrawHittingFlipCard`: draws card n (kept in `phraseRollValue`), reads its
// FlipCardHitting row and decodes it. Returns n. A missing row or an empty
// cell is a DatabaseError naming the card.
int16_t DrawHittingFlipCard(Database& db, RandomSource& random, bool pitcherDieOffFlipCardOn, HittingFlipCard& card,
                            int16_t& phraseRollValue, const FlipCardShowing& showing = {});

// `DrawStealFlipCard`: draws a card number, returns it and sets only
// `RunnerStealCode` from that card's OPT_STEAL.
int16_t DrawStealFlipCard(Database& db, RandomSource& random, FieldingFlipCard& card, int16_t& phraseRollValue);

// `DrawFieldingFlipCard`: always draws a number (so `phraseRollValue` moves);
// reads `cardNumber` when given, else the number drawn. Card 0 can be given
// like any other, so the card of a steal check is shown as drawn. Returns
// the card read.
int16_t DrawFieldingFlipCard(Database& db, RandomSource& random, std::optional<int16_t> cardNumber,
                             FieldingFlipCard& card, int16_t& phraseRollValue, const FlipCardShowing& showing = {});

}  // namespace tvr
