#pragma once
// The two decks of flip cards (FlipCardHitting, FlipCardFielding, 100 cards
// each) and the results columns of the ballpark cards (Results1..Results3).
//
// The decks are drawn from fixed compositions: the pitcher's-die numbers are
// 0..99 once each, every pitcher's-die face is on ten cards, and the range,
// ballpark, error and outfield-check entries come in fixed counts that are
// only shuffled. So the chances the hitter cards are built on (a flip number
// at least some limit, a range check going against the batter) are the same
// for every seed.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/process/random_source.h"
#include "common/storage/database.h"

namespace tvr::demo {

inline constexpr int kFlipCardDeckSize = 100;

struct HittingFlipCardRow {
  int cardId = 0;
  std::string pitcherDie;  // `PDie`: "61 or 2D"
  // cells[column 1..4][row 1..8]; index 0 unused. Rows: 1 HG/RG/SG, 2 LF/NF/SF,
  // 3 PU/LO, 4 FP, 5 DF, 6 SN, 7 DB, 8 TP.
  std::array<std::array<std::string, 9>, 5> cells;
  std::array<std::string, 3> singlesRunnerFirst;          // SBAR1_1..3
  std::array<std::string, 3> singlesScoringRunnerFirst;   // SBAR1_SP_1..3
  std::array<std::string, 3> singlesScoringRunnerSecond;  // SBAR2_SP_1..3
};

struct FieldingFlipCardRow {
  int cardId = 0;
  std::optional<std::string> range;                 // "< 4", "< 3", "< 2", "DNMP", "MP"
  std::optional<std::string> bp;                    // "( BP # -4)"; none on most cards
  std::string optSteal;                             // "+3 (NA)"
  std::string error;                                // "GB:8*  FB:10  POP:2   HIT:3   STL:7   "
  std::optional<std::string> outfieldCheckSingles;  // "< 3", "DNMP Z", "Arm" ...
  std::optional<std::string> outfieldCheckDoubles;
};

// The three columns of a ballpark card, rows R0..R8 for BP +4 .. -4.
struct BallparkResults {
  std::array<std::string, 9> singles;
  std::array<std::string, 9> doubles;
  std::array<std::string, 9> triples;
};

std::vector<HittingFlipCardRow> MakeHittingDeck(RandomSource& rng);
std::vector<FieldingFlipCardRow> MakeFieldingDeck(RandomSource& rng);
// A park's results columns. A better fielder moves the BP value up, so the
// rows for the high values are outs and the low ones hits. `starredTexts`
// ("OUT*", "DOUBLE*", ...) replace a plain cell of their column each, for a
// park whose peculiarities the caller knows.
BallparkResults MakeBallparkResults(RandomSource& rng, std::span<const std::string> starredTexts = {});

// Writes both decks (replacing the cards already there) and, for every
// ResultsID of BallParkCards that has no Results1 row yet, the three
// results columns. All in one transaction.
void MakeFlipCardTables(Database& db, RandomSource& rng);

// Cards that between them hold every text the decks can put in each place
// of a card, for measuring the windows that show the cards: card k holds the
// k-th text of each place (a place out of texts starts again at its first),
// and the texts of a place come longest first, so card 0 holds the longest
// text of every place.
std::vector<HittingFlipCardRow> HittingCardsOfEveryText();
std::vector<FieldingFlipCardRow> FieldingCardsOfEveryText();

// ------------------------------------------------ chances every deck shares

// Share of hitting cards whose pitcher's-die number is at least `limit`.
double ShareOfFlipNumbersAtLeast(int limit);
// The chance that a range check decided by the fielding card goes against
// the batter (the fielder makes the play) for a range rating 1..4.
double RangeCheckOutChance(int rangeRating);
// The same for the mix of range ratings the clubs' fielders are given.
double ReferenceRangeCheckOutChance();
// Share of fielders of each range rating 1..4 (index 0 unused).
inline constexpr std::array<double, 5> kRangeRatingShares{0.0, 0.15, 0.35, 0.35, 0.15};

// The error-line values of the fielding deck for one kind of play, one per
// card before shuffling. An error happens when a fielder's error rating is
// below the value, so these fix how often a fielder of a given rating errs.
enum class ErrorKind { GroundBall, FlyBall, PopUp, Hit, Steal };
std::span<const int> ErrorLineValues(ErrorKind kind);
// Share of cards on which a fielder with this error rating makes an error.
double ErrorChance(ErrorKind kind, int errorRating);

}  // namespace tvr::demo
