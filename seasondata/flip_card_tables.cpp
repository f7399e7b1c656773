/*
 * Builds the flip-card decks and ballpark result columns from weighted choices and fixed
 * compositions, and stores them in the database. The hitting deck draws its plays card by card,
 * while the fielding deck shuffles whole columns with fixed totals. MakeFlipCardTables draws both
 * decks, then the results of the parks, from one random source, so changing the number or order of
 * draws changes what is drawn afterwards. The chance functions work from the same tables as the
 * decks, and the two functions for every text list what those tables can print on a card.
 */
#include "seasondata/flip_card_tables.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace tvr::demo {

namespace {

// ------------------------------------------------------------ draw helpers

template <typename T>
void Shuffle(std::vector<T>& items, RandomSource& rng) {
  // Walks down from the end and swaps each place with one drawn from those up to and including it;
  // the place is then settled. A list of n items takes n - 1 draws whatever it holds, so 100 cards
  // cost 99.
  for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[rng.Below(static_cast<int>(i))]);
}

struct Weighted {
  const char* text;
  int weight;
};

// Draws a number below the total weight and walks the table, taking off each weight passed. With
// kGrounderFielders a draw of 35 is not below 30, leaves 5, and 5 is below 28, so it gives 2B. The
// total must be above zero.
const char* Pick(std::span<const Weighted> choices, RandomSource& rng) {
  int total = 0;
  for (const auto& c : choices) total += c.weight;
  int draw = rng.Below(total);
  for (const auto& c : choices) {
    if (draw < c.weight) return c.text;
    draw -= c.weight;
  }
  return choices.back().text;
}

// A fixed composition: `count` cards carry `value`.
template <typename V>
struct Count {
  V value;
  int count;
};

// Lays the values out in table order, so a caller that deals cards shuffles the result first.
// Counts that don't add up to the deck size throw when the table is expanded. V is named at each
// call because it can't be deduced from an array passed as a span.
template <typename V>
std::vector<V> Expand(std::span<const Count<V>> counts) {
  std::vector<V> out;
  for (const auto& c : counts) out.insert(out.end(), c.count, c.value);
  if (out.size() != kFlipCardDeckSize) throw std::logic_error("a flip-card composition must cover 100 cards");
  return out;
}

// ------------------------------------------------------------ hitting deck

constexpr const char* kPitcherDieFaces[] = {"-3", "-2", "-1", "0", "1", "2D", "3E", "A", "B", "R"};

// Who fields the ball in each row. Rows 1 and 3 take infielders only (the
// grounder and line-drive plays have no routine for the catcher), row 4 the
// catcher and infielders, the others outfielders.
constexpr Weighted kGrounderFielders[] = {{"SS", 30}, {"2B", 28}, {"3B", 24}, {"1B", 18}};
constexpr Weighted kFlyFielders[] = {{"LF", 32}, {"CF", 38}, {"RF", 30}};
constexpr Weighted kPopUpFielders[] = {{"SS", 27}, {"2B", 27}, {"3B", 25}, {"1B", 21}};
constexpr Weighted kFoulPopFielders[] = {{"C", 40}, {"1B", 25}, {"3B", 25}, {"2B", 5}, {"SS", 5}};
constexpr Weighted kTripleFielders[] = {{"LF", 20}, {"CF", 40}, {"RF", 40}};

// Every single carries a kind, so that it is told as a liner or a bloop.
constexpr Weighted kSingleKinds[] = {{"hs", 30}, {"av", 30}, {"bl", 20}, {"aa", 20}};
// A double down the line goes to a corner outfielder only.
constexpr Weighted kCornerDoubleKinds[] = {{"dtl", 35}, {"otw", 30}, {"itg", 35}};
constexpr Weighted kCenterDoubleKinds[] = {{"otw", 45}, {"itg", 55}};
// The runner from first on a double: C the chart decides, 3 he holds, A or
// B he scores with that speed, O the outfield check first.
constexpr Weighted kDoubleAdvanceLetters[] = {{"A", 25}, {"B", 25}, {"C", 25}, {"3", 20}, {"O", 5}};

// Singles base advance, one set of choices per row of the card: row 1 holds
// the runners, row 3 sends them. The runner-on-first code "AB-cd (AB-cd)"
// (a try for third against the throw) is only pointed at by singles to
// center and right field, where the first-to-third chart has cells.
constexpr Weighted kRunnerFirstRow1[] = {{"2nd (2nd)", 50}, {"2nd (A-3rd)", 50}};
// The only row with the code that PickSingleRow must keep away from singles to left field.
constexpr Weighted kRunnerFirstRow2[] = {{"A-3rd (AB-3rd)", 50}, {"AB-cd (AB-cd)", 50}};
constexpr Weighted kRunnerFirstRow3[] = {{"AB-3rd (3rd)", 35}, {"AB-3rd (AB-3rd)", 35}, {"3rd (3rd)", 30}};
constexpr Weighted kTrailingRow1[] = {{"2nd (2nd)", 60}, {"2nd (A-3rd)", 40}};
constexpr Weighted kTrailingRow2[] = {{"2nd (A-3rd)", 50}, {"A-3rd (AB-3rd)", 50}};
constexpr Weighted kTrailingRow3[] = {{"AB-3rd (3rd)", 60}, {"3rd (3rd)", 40}};
constexpr Weighted kLeadRow1[] = {{"cd (cd)", 50}, {"cd (Hm)", 50}};
constexpr Weighted kLeadRow2[] = {{"cd (Hm)", 60}, {"Hm (Hm)", 40}};
constexpr Weighted kLeadRow3[] = {{"Hm (Hm)", 100}};
constexpr const char* kRunnerFirstTry = "AB-cd (AB-cd)";
// Share (in hundredths) of runner-on-first and trailing-runner codes that
// start the outfield check.
constexpr int kOutfieldCheckPercent = 8;
constexpr const char* kOutfieldCheckMark = " OF CK";

// The row of the singles-advance block a single to each field points at.
constexpr int kSingleRowWeights[3][3] = {
    {60, 25, 15},  // left field
    {35, 40, 25},  // center field
    {25, 40, 35},  // right field
};

// Makes its draw whether or not the mark is added, so the number of draws per card stays the same.
// Draws 0 to 7 add it.
std::string WithOutfieldCheck(std::string code, RandomSource& rng) {
  if (rng.Below(100) < kOutfieldCheckPercent) code += kOutfieldCheckMark;
  return code;
}

// Picks the row, 1 to 3, that a single to the given field points at, by the weights of that field.
// The card's singlesRunnerFirst must be filled before the call.
int PickSingleRow(int field, const HittingFlipCardRow& card, RandomSource& rng) {
  std::array<int, 3> weights{kSingleRowWeights[field][0], kSingleRowWeights[field][1], kSingleRowWeights[field][2]};
  // For left field a row with the try for third gets weight 0. If row 2 has it, the weights are
  // 60, 0 and 15 with a total of 75, and a draw of 62 leaves 2 after row 1, passes row 2 and gives
  // row 3. The prefix is tested because the outfield-check mark may follow the code.
  if (field == 0)
    for (int r = 0; r < 3; ++r)
      if (card.singlesRunnerFirst[r].starts_with(kRunnerFirstTry)) weights[r] = 0;
  const int total = weights[0] + weights[1] + weights[2];
  int draw = rng.Below(total);
  for (int r = 0; r < 3; ++r) {
    if (draw < weights[r]) return r + 1;
    draw -= weights[r];
  }
  return 1;
}

// ------------------------------------------------------------ fielding deck

// The fielder makes the play when his range rating is below the number.
constexpr Count<const char*> kRangeCounts[] = {{"MP", 10}, {"DNMP", 40}, {"< 2", 15}, {"< 3", 20}, {"< 4", 15}};

// Cards with a ballpark-card number and their values; the rest have none.
constexpr Count<int> kBpCounts[] = {{-4, 1}, {-3, 2}, {-2, 3}, {-1, 4}, {0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}};
constexpr int kNoBpValue = 99;

// Automatic steal numbers: the steal of second (two characters) and of third.
constexpr Count<const char*> kStealSecondCounts[] = {{"NA", 20}, {"-1", 3},  {"+1", 6}, {"+2", 10}, {"+3", 14},
                                                     {"+4", 15}, {"+5", 14}, {"+6", 9}, {"+7", 6},  {"+8", 3}};
constexpr Count<const char*> kStealThirdCounts[] = {{"NA", 60}, {"+3", 4}, {"+4", 6}, {"+5", 8},
                                                    {"+6", 8},  {"+7", 8}, {"+8", 6}};
constexpr int kStealOverrideCards = 5;  // "*": the attempt goes on despite the situation
constexpr int kStealErrorCards = 5;     // "E": the pickoff-throw error check first

constexpr Count<const char*> kOutfieldCheckCounts[] = {{"MP", 30}, {"< 4", 20}, {"< 3", 20},
                                                       {"< 2", 5}, {"DNMP", 5}, {"Arm", 20}};
constexpr int kOutfieldCheckZCards = 15;

// Error-line values per kind of play, chosen so that an average fielder errs
// on about a quarter of the ground-ball checks and rarely on the others.
constexpr Count<int> kGroundBallErrors[] = {{1, 5},  {2, 8},  {3, 10}, {4, 10}, {5, 11}, {6, 11}, {7, 5},
                                            {8, 5},  {9, 4},  {10, 4}, {11, 5}, {12, 4}, {13, 4}, {14, 4},
                                            {15, 3}, {16, 2}, {17, 2}, {18, 1}, {19, 2}};
constexpr Count<int> kFlyBallErrors[] = {{1, 15}, {2, 15}, {3, 15}, {4, 15}, {5, 20}, {6, 3},
                                         {7, 3},  {8, 2},  {9, 2},  {10, 2}, {11, 1}, {12, 1},
                                         {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {19, 1}};
constexpr Count<int> kPopUpErrors[] = {{1, 20}, {2, 20}, {3, 20}, {4, 15}, {5, 10}, {6, 8}, {7, 1},
                                       {8, 1},  {9, 1},  {10, 1}, {11, 1}, {13, 1}, {15, 1}};
constexpr Count<int> kHitErrors[] = {{1, 15}, {2, 15}, {3, 15}, {4, 12}, {5, 11}, {6, 10}, {7, 4},
                                     {8, 3},  {9, 2},  {10, 2}, {11, 2}, {12, 1}, {13, 2}, {14, 1},
                                     {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}};
constexpr Count<int> kStealErrors[] = {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10},
                                       {8, 10}, {9, 3},  {10, 3}, {11, 2}, {12, 2}, {13, 2}, {14, 2},
                                       {15, 2}, {16, 1}, {17, 1}, {18, 1}, {19, 1}};
// Cards whose value is a two-base error, per kind.
constexpr int kTwoBaseCards[] = {15, 30, 10, 25, 10};

// The lists are built on the first call and live until the program ends, so references and spans
// to them stay valid. They are indexed by the number of the ErrorKind, and the tags in
// ErrorLineText and kTwoBaseCards follow the same order.
const std::vector<int>& ErrorValuesOf(ErrorKind kind) {
  static const std::array<std::vector<int>, 5> values = {
      Expand<int>(kGroundBallErrors), Expand<int>(kFlyBallErrors), Expand<int>(kPopUpErrors),
      Expand<int>(kHitErrors),        Expand<int>(kStealErrors),
  };
  return values[static_cast<size_t>(kind)];
}

// A blank takes the place of the minus sign, so one-digit values give texts of the same width: -3
// becomes "( BP # -3)" and 2 becomes "( BP #  2)".
std::string BpText(int value) {
  // The number is read from characters 7 to 9.
  return std::string("( BP # ") + (value < 0 ? "-" : " ") + std::to_string(std::abs(value)) + ")";
}

// Pads to four characters: 7 becomes a 7 and three blanks, and a two-base 12 becomes 12* and one
// blank. The longest value, 19*, still fits.
std::string ErrorValueText(int value, bool twoBase) {
  std::string text = std::to_string(value) + (twoBase ? "*" : "");
  text.resize(4, ' ');
  return text;
}

// The error line of five values in the order GB, FB, POP, HIT, STL.
std::string ErrorLineText(const std::array<std::string, 5>& values) {
  static constexpr const char* kErrorTags[] = {"GB:", "FB:", "POP:", "HIT:", "STL:"};
  std::string line;
  for (size_t k = 0; k < values.size(); ++k) line += (k ? " " : "") + std::string(kErrorTags[k]) + values[k];
  return line;
}

// --------------------------------------------------------- ballpark cards

// A die split: the column's own hit on 0..last, the other result after it;
// a plain result when one range would be empty.
std::string DieSplit(int last, const char* hit, const char* plainHit, const char* other, const char* plainOther) {
  // The two ranges together cover 0 to 9. A last value of 4 with SGL and OUT gives "(0-4)SGL
  // (5-9)OUT"; 8 gives "(0-8)SGL (9)OUT", since a range of one number is written without a dash.
  if (last < 0) return plainOther;
  if (last >= 9) return plainHit;
  std::string first = last == 0 ? "(0)" : "(0-" + std::to_string(last) + ")";
  std::string second = last + 1 == 9 ? "(9)" : "(" + std::to_string(last + 1) + "-9)";
  return first + hit + " " + second + other;
}

// ------------------------------------------------------ every text of a deck

// The texts one place of a card can hold, longest first, each once.
using PlaceTexts = std::vector<std::string>;

// Sorting first brings equal texts together, which unique needs, and leaves texts of equal length
// in alphabetical order after the stable sort.
PlaceTexts LongestFirst(PlaceTexts texts) {
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  // Blanks that pad a text to its width count for nothing.
  const auto length = [](const std::string& text) { return text.find_last_not_of(' ') + 1; };
  std::stable_sort(texts.begin(), texts.end(),
                   [&](const std::string& a, const std::string& b) { return length(a) > length(b); });
  return texts;
}

PlaceTexts ChoiceTexts(std::span<const Weighted> choices) {
  PlaceTexts texts;
  for (const Weighted& c : choices) texts.emplace_back(c.text);
  return LongestFirst(std::move(texts));
}

// A runner-on-first or trailing-runner code, plain and with the outfield check.
PlaceTexts WithOutfieldChecks(std::span<const Weighted> choices) {
  PlaceTexts texts;
  for (const Weighted& c : choices) {
    texts.emplace_back(c.text);
    texts.push_back(std::string(c.text) + kOutfieldCheckMark);
  }
  return LongestFirst(std::move(texts));
}

template <typename V>
PlaceTexts CountTexts(std::span<const Count<V>> counts, std::string (*text)(V)) {
  PlaceTexts texts;
  for (const auto& c : counts) texts.push_back(text(c.value));
  return LongestFirst(std::move(texts));
}

// Starts again from the first text when k runs past the end. The list must not be empty, as the
// remainder would divide by zero.
const std::string& Nth(const PlaceTexts& texts, size_t k) { return texts[k % texts.size()]; }

}  // namespace

// ======================================================== public functions

std::vector<HittingFlipCardRow> MakeHittingDeck(RandomSource& rng) {
  // Each number 0 to 99 appears on one card and each die face on ten, both shuffled separately.
  // All other texts are drawn card by card.
  std::vector<int> numbers(kFlipCardDeckSize);
  std::iota(numbers.begin(), numbers.end(), 0);
  Shuffle(numbers, rng);
  std::vector<const char*> faces;
  for (const char* face : kPitcherDieFaces) faces.insert(faces.end(), kFlipCardDeckSize / 10, face);
  Shuffle(faces, rng);

  std::vector<HittingFlipCardRow> deck(kFlipCardDeckSize);
  for (int id = 0; id < kFlipCardDeckSize; ++id) {
    HittingFlipCardRow& card = deck[id];
    card.cardId = id;
    card.pitcherDie = std::to_string(numbers[id]) + " or " + faces[id];

    // A braced list is evaluated from left to right, so the rows are drawn in order, and each Pick
    // comes before the check draw that follows it. This block must stand before the cells, whose
    // singles look at singlesRunnerFirst.
    card.singlesRunnerFirst = {WithOutfieldCheck(Pick(kRunnerFirstRow1, rng), rng),
                               WithOutfieldCheck(Pick(kRunnerFirstRow2, rng), rng),
                               WithOutfieldCheck(Pick(kRunnerFirstRow3, rng), rng)};
    card.singlesScoringRunnerFirst = {WithOutfieldCheck(Pick(kTrailingRow1, rng), rng),
                                      WithOutfieldCheck(Pick(kTrailingRow2, rng), rng),
                                      WithOutfieldCheck(Pick(kTrailingRow3, rng), rng)};
    card.singlesScoringRunnerSecond = {Pick(kLeadRow1, rng), Pick(kLeadRow2, rng), Pick(kLeadRow3, rng)};

    for (int col = 1; col <= 4; ++col) {
      // Columns and rows count from 1 here, as in the column names P1R1 to P4R8; index 0 is left
      // unused.
      auto& c = card.cells[col];
      c[1] = Pick(kGrounderFielders, rng);
      c[2] = Pick(kFlyFielders, rng);
      c[3] = Pick(kPopUpFielders, rng);
      c[4] = Pick(kFoulPopFielders, rng);
      c[5] = Pick(kFlyFielders, rng);
      // One draw per statement, so the order of the draws is fixed.
      const std::string singleFielder = Pick(kFlyFielders, rng);
      const int field = singleFielder == "LF" ? 0 : singleFielder == "CF" ? 1 : 2;
      const int singleRow = PickSingleRow(field, card, rng);
      const char* singleKind = Pick(kSingleKinds, rng);
      c[6] = singleFielder + " " + std::to_string(singleRow) + " " + singleKind;
      const std::string doubleFielder = Pick(kFlyFielders, rng);
      // Either table costs one draw, so the choice of fielder doesn't shift the draws that follow.
      const char* doubleKind = doubleFielder == "CF" ? Pick(kCenterDoubleKinds, rng) : Pick(kCornerDoubleKinds, rng);
      const char* runnerAlone = Pick(kDoubleAdvanceLetters, rng);
      const char* runnerBehind = Pick(kDoubleAdvanceLetters, rng);
      c[7] = doubleFielder + " " + doubleKind + " " + runnerAlone + runnerBehind;
      c[8] = Pick(kTripleFielders, rng);
    }
  }
  return deck;
}

// Every column is laid out in full and shuffled on its own, so the deck holds its exact totals for
// every seed while the combinations on a card change. The loop at the end only puts the columns
// together and draws nothing.
std::vector<FieldingFlipCardRow> MakeFieldingDeck(RandomSource& rng) {
  auto ranges = Expand<const char*>(kRangeCounts);
  Shuffle(ranges, rng);

  std::vector<int> bps;
  for (const auto& c : kBpCounts) bps.insert(bps.end(), c.count, c.value);
  // The table covers 25 cards; the remaining 75 are filled with the mark for no number.
  bps.resize(kFlipCardDeckSize, kNoBpValue);
  Shuffle(bps, rng);

  auto stealSecond = Expand<const char*>(kStealSecondCounts);
  auto stealThird = Expand<const char*>(kStealThirdCounts);
  Shuffle(stealSecond, rng);
  Shuffle(stealThird, rng);
  // 0 is no mark, 1 the star and 2 the E. One list for both keeps a card from getting two marks:
  // five cards have each, ninety have none.
  std::vector<int> stealMarks(kFlipCardDeckSize, 0);
  std::fill_n(stealMarks.begin(), kStealOverrideCards, 1);
  std::fill_n(stealMarks.begin() + kStealOverrideCards, kStealErrorCards, 2);
  Shuffle(stealMarks, rng);

  std::array<std::vector<int>, 5> errorValues;
  std::array<std::vector<int>, 5> twoBase;
  for (size_t k = 0; k < 5; ++k) {
    // A copy, so that the shuffle leaves the shared list in ErrorValuesOf as it is.
    errorValues[k] = ErrorValuesOf(static_cast<ErrorKind>(k));
    Shuffle(errorValues[k], rng);
    twoBase[k].assign(kFlipCardDeckSize, 0);
    std::fill_n(twoBase[k].begin(), kTwoBaseCards[k], 1);
    Shuffle(twoBase[k], rng);
  }

  auto checkSingles = Expand<const char*>(kOutfieldCheckCounts);
  auto checkDoubles = Expand<const char*>(kOutfieldCheckCounts);
  Shuffle(checkSingles, rng);
  Shuffle(checkDoubles, rng);
  std::vector<int> zSingles(kFlipCardDeckSize, 0), zDoubles(kFlipCardDeckSize, 0);
  std::fill_n(zSingles.begin(), kOutfieldCheckZCards, 1);
  std::fill_n(zDoubles.begin(), kOutfieldCheckZCards, 1);
  Shuffle(zSingles, rng);
  Shuffle(zDoubles, rng);

  std::vector<FieldingFlipCardRow> deck(kFlipCardDeckSize);
  for (int id = 0; id < kFlipCardDeckSize; ++id) {
    FieldingFlipCardRow& card = deck[id];
    card.cardId = id;
    card.range = ranges[id];
    if (bps[id] != kNoBpValue) card.bp = BpText(bps[id]);
    card.optSteal = std::string(stealSecond[id]) + " (" + stealThird[id] + ")";
    if (stealMarks[id] == 1) card.optSteal += "*";
    if (stealMarks[id] == 2) card.optSteal += " E";
    std::array<std::string, 5> values;
    for (size_t k = 0; k < 5; ++k) values[k] = ErrorValueText(errorValues[k][id], twoBase[k][id] != 0);
    card.error = ErrorLineText(values);
    card.outfieldCheckSingles = std::string(checkSingles[id]) + (zSingles[id] ? " Z" : "");
    card.outfieldCheckDoubles = std::string(checkDoubles[id]) + (zDoubles[id] ? " Z" : "");
  }
  return deck;
}

// Builds the three lists of nine results, for singles, doubles and triples, from one draw, so a
// park leans the same way in all of them.
BallparkResults MakeBallparkResults(RandomSource& rng, std::span<const std::string> starredTexts) {
  // A park plays a little tighter or looser than the standard card.
  const int shift = rng.Below(3) - 1;
  // With a shift of -1 to 1 the last values passed to DieSplit stay between 1 and 8, so both
  // ranges are always present. A shift of 1 turns the third singles column into "(0-3)SGL
  // (4-9)OUT".
  BallparkResults r;
  r.singles = {"OUT",
               "OUT",
               DieSplit(2 + shift, "SGL", "SINGLE", "OUT", "OUT"),
               DieSplit(4 + shift, "SGL", "SINGLE", "OUT", "OUT"),
               DieSplit(5 + shift, "SGL", "SINGLE", "OUT", "OUT"),
               DieSplit(7 + shift, "SGL", "SINGLE", "OUT", "OUT"),
               "SINGLE",
               "SINGLE",
               "SINGLE"};
  r.doubles = {"OUT",
               "OUT",
               DieSplit(3 + shift, "DBL", "DOUBLE", "OUT", "OUT"),
               DieSplit(5 + shift, "DBL", "DOUBLE", "OUT", "OUT"),
               DieSplit(7 + shift, "DBL", "DOUBLE", "OUT", "OUT"),
               "DOUBLE",
               "DOUBLE",
               DieSplit(7 + shift, "DBL", "DOUBLE", "TPL", "TRIPLE"),
               DieSplit(5 + shift, "DBL", "DOUBLE", "TPL", "TRIPLE")};
  r.triples = {"OUT",
               "OUT",
               DieSplit(2 + shift, "TPL", "TRIPLE", "OUT", "OUT"),
               DieSplit(4 + shift, "TPL", "TRIPLE", "OUT", "OUT"),
               DieSplit(6 + shift, "TPL", "TRIPLE", "OUT", "OUT"),
               "TRIPLE",
               "TRIPLE",
               "TRIPLE",
               "TRIPLE"};
  // The replaced columns hold the plain text for every shift, so no die split is lost. If two
  // texts go to the same column the later one stays, and a text that fits no column throws.
  for (const std::string& text : starredTexts) {
    if (text == "OUT**")
      r.singles[0] = text;
    else if (text == "OUT*")
      r.singles[1] = text;
    else if (text == "SINGLE*")
      r.singles[6] = text;
    else if (text == "DOUBLE*" || text == "*DOUBLE")
      r.doubles[5] = text;
    else if (text == "TRIPLE*" || text == "*TRIPLE")
      r.triples[5] = text;
    else
      throw std::invalid_argument("no ballpark-card column holds \"" + text + "\"");
  }
  return r;
}

// Replaces both decks but only adds results for parks that have none. The hitting deck, the
// fielding deck and then the parks by rising ResultsID are drawn in that order, on which the
// outcome of a seed depends.
void MakeFlipCardTables(Database& db, RandomSource& rng) {
  const auto hitting = MakeHittingDeck(rng);
  const auto fielding = MakeFieldingDeck(rng);

  SQLite::Database& conn = db.Connection();
  // If anything below throws, the transaction is rolled back when it goes out of scope, and the
  // deleted rows are back.
  SQLite::Transaction transaction(conn);

  conn.exec("DELETE FROM \"FlipCardHitting\"");
  {
    // The column list and the question marks grow together: 2 columns, 32 cells and 9 base-advance
    // texts make 43. The binding loops further down must go through the groups in the same order.
    std::string columns = "\"CARDID\", \"PDie\"";
    std::string marks = "?, ?";
    for (int c = 1; c <= 4; ++c)
      for (int r = 1; r <= 8; ++r) {
        columns += ", \"P" + std::to_string(c) + "R" + std::to_string(r) + "\"";
        marks += ", ?";
      }
    for (const char* group : {"SBAR1_", "SBAR1_SP_", "SBAR2_SP_"})
      for (int r = 1; r <= 3; ++r) {
        columns += std::string(", \"") + group + std::to_string(r) + "\"";
        marks += ", ?";
      }
    SQLite::Statement insert(conn, "INSERT INTO \"FlipCardHitting\" (" + columns + ") VALUES (" + marks + ")");
    for (const auto& card : hitting) {
      int i = 1;
      insert.bind(i++, card.cardId);
      insert.bind(i++, card.pitcherDie);
      for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 8; ++r) insert.bind(i++, card.cells[c][r]);
      for (const auto* group :
           {&card.singlesRunnerFirst, &card.singlesScoringRunnerFirst, &card.singlesScoringRunnerSecond})
        for (const std::string& text : *group) insert.bind(i++, text);
      insert.exec();
      insert.reset();
    }
  }

  conn.exec("DELETE FROM \"FlipCardFielding\"");
  {
    SQLite::Statement insert(conn,
                             "INSERT INTO \"FlipCardFielding\" (\"CARDID\", \"RANGE\", \"BP\", \"OPT_STEAL\", "
                             "\"Error\", \"OF_CK_SNG\", \"OF_CK_DBL\") VALUES (?, ?, ?, ?, ?, ?, ?)");
    // NULL has to be bound explicitly: a reset keeps the old bindings, so a card without a BP text
    // would otherwise store that of the card before.
    auto bindOptional = [&](int index, const std::optional<std::string>& value) {
      if (value)
        insert.bind(index, *value);
      else
        insert.bind(index);
    };
    for (const auto& card : fielding) {
      insert.bind(1, card.cardId);
      bindOptional(2, card.range);
      bindOptional(3, card.bp);
      insert.bind(4, card.optSteal);
      insert.bind(5, card.error);
      bindOptional(6, card.outfieldCheckSingles);
      bindOptional(7, card.outfieldCheckDoubles);
      insert.exec();
      insert.reset();
    }
  }

  // The results columns of every ballpark card that has none yet.
  std::vector<int64_t> ids;
  {
    // The inner NOT NULL matters, since NOT IN is never true for a list that holds a NULL. The
    // order fixes which park gets which draws, and the ids are collected before the loop adds rows
    // to Results1.
    SQLite::Statement query(conn,
                            "SELECT DISTINCT \"ResultsID\" FROM \"BallParkCards\" WHERE \"ResultsID\" IS NOT NULL "
                            "AND \"ResultsID\" NOT IN (SELECT \"ResultsID\" FROM \"Results1\" "
                            "WHERE \"ResultsID\" IS NOT NULL) ORDER BY \"ResultsID\"");
    while (query.executeStep()) ids.push_back(query.getColumn(0).getInt64());
  }
  for (int64_t id : ids) {
    const BallparkResults results = MakeBallparkResults(rng);
    const std::pair<const char*, const std::array<std::string, 9>*> tables[] = {
        {"Results1", &results.singles}, {"Results2", &results.doubles}, {"Results3", &results.triples}};
    for (const auto& [table, column] : tables) {
      SQLite::Statement insert(conn, std::string("INSERT INTO \"") + table +
                                         "\" (\"ResultsID\", \"R0\", \"R1\", \"R2\", \"R3\", \"R4\", \"R5\", "
                                         "\"R6\", \"R7\", \"R8\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
      insert.bind(1, id);
      for (int n = 0; n < 9; ++n) insert.bind(n + 2, (*column)[n]);
      insert.exec();
    }
  }
  transaction.commit();
}

// Flip numbers run from 0 to 99, so a limit of 70 leaves 30 of them and gives 0.3. Clamping gives
// 1 for limits below 0 and 0 for limits above 100.
double ShareOfFlipNumbersAtLeast(int limit) {
  const int clamped = std::clamp(limit, 0, kFlipCardDeckSize);
  return static_cast<double>(kFlipCardDeckSize - clamped) / kFlipCardDeckSize;
}

// Adds up the cards on which a fielder with this rating makes the play. Rating 2 gets the 10 MP
// cards, 20 of "< 3" and 15 of "< 4", together 0.45; rating 4 keeps only MP, 0.10.
double RangeCheckOutChance(int rangeRating) {
  int outs = 0;
  for (const auto& c : kRangeCounts) {
    const std::string_view code = c.value;
    if (code == "MP")
      outs += c.count;
    else if (code == "< 2" && rangeRating < 2)
      outs += c.count;
    else if (code == "< 3" && rangeRating < 3)
      outs += c.count;
    else if (code == "< 4" && rangeRating < 4)
      outs += c.count;
  }
  return static_cast<double>(outs) / kFlipCardDeckSize;
}

// Weights the chances of ratings 1 to 4, which are 0.60, 0.45, 0.25 and 0.10, by the share of each
// rating.
double ReferenceRangeCheckOutChance() {
  double chance = 0;
  for (int r = 1; r <= 4; ++r) chance += kRangeRatingShares[r] * RangeCheckOutChance(r);
  return chance;
}

std::span<const int> ErrorLineValues(ErrorKind kind) { return ErrorValuesOf(kind); }

// An error happens when the card's value is above the rating. For ground balls at rating 10 the
// values 11 to 19 are on 27 cards, which gives 0.27; for pop-ups only 3 cards are higher, 0.03. A
// rating of 19 already gives 0, as no value is higher.
double ErrorChance(ErrorKind kind, int errorRating) {
  if (errorRating >= 20) return 0.0;
  const auto& values = ErrorValuesOf(kind);
  const auto errors = std::count_if(values.begin(), values.end(), [&](int v) { return errorRating < v; });
  return static_cast<double>(errors) / kFlipCardDeckSize;
}

// Lists cards on which each text of each place appears at least once; it makes no attempt at every
// combination. All places step through their lists together and start again at the end, and the
// first card holds the longest text everywhere.
std::vector<HittingFlipCardRow> HittingCardsOfEveryText() {
  PlaceTexts numbers, faces;
  for (int n = 0; n < kFlipCardDeckSize; ++n) numbers.push_back(std::to_string(n));
  for (const char* face : kPitcherDieFaces) faces.emplace_back(face);
  numbers = LongestFirst(numbers);
  faces = LongestFirst(faces);
  PlaceTexts singles, doubles;
  for (const Weighted& fielder : kFlyFielders) {
    const std::string name = fielder.text;
    for (int row = 1; row <= 3; ++row)
      for (const Weighted& kind : kSingleKinds) singles.push_back(name + " " + std::to_string(row) + " " + kind.text);
    for (const Weighted& kind : name == "CF" ? std::span<const Weighted>(kCenterDoubleKinds) : kCornerDoubleKinds)
      for (const Weighted& alone : kDoubleAdvanceLetters)
        for (const Weighted& behind : kDoubleAdvanceLetters)
          doubles.push_back(name + " " + kind.text + " " + alone.text + behind.text);
  }
  // The empty first list makes the index equal to the row number; the loop below starts at row 1
  // and so never asks Nth for it.
  const std::array<PlaceTexts, 9> rows = {PlaceTexts{},
                                          ChoiceTexts(kGrounderFielders),
                                          ChoiceTexts(kFlyFielders),
                                          ChoiceTexts(kPopUpFielders),
                                          ChoiceTexts(kFoulPopFielders),
                                          ChoiceTexts(kFlyFielders),
                                          LongestFirst(singles),
                                          LongestFirst(doubles),
                                          ChoiceTexts(kTripleFielders)};
  const std::array<PlaceTexts, 3> runnerFirst = {
      WithOutfieldChecks(kRunnerFirstRow1), WithOutfieldChecks(kRunnerFirstRow2), WithOutfieldChecks(kRunnerFirstRow3)};
  const std::array<PlaceTexts, 3> trailing = {WithOutfieldChecks(kTrailingRow1), WithOutfieldChecks(kTrailingRow2),
                                              WithOutfieldChecks(kTrailingRow3)};
  const std::array<PlaceTexts, 3> lead = {ChoiceTexts(kLeadRow1), ChoiceTexts(kLeadRow2), ChoiceTexts(kLeadRow3)};

  size_t count = numbers.size();
  // The doubles, 200 texts, exceed the 100 numbers and set the count. The base-advance lists
  // aren't compared because they hold at most 6 texts.
  for (const PlaceTexts& place : rows) count = std::max(count, place.size());
  std::vector<HittingFlipCardRow> cards(count);
  for (size_t k = 0; k < count; ++k) {
    HittingFlipCardRow& card = cards[k];
    card.cardId = static_cast<int>(k);
    card.pitcherDie = Nth(numbers, k) + " or " + Nth(faces, k);
    for (int col = 1; col <= 4; ++col)
      for (int row = 1; row <= 8; ++row) card.cells[col][row] = Nth(rows[row], k);
    for (size_t r = 0; r < 3; ++r) {
      card.singlesRunnerFirst[r] = Nth(runnerFirst[r], k);
      card.singlesScoringRunnerFirst[r] = Nth(trailing[r], k);
      card.singlesScoringRunnerSecond[r] = Nth(lead[r], k);
    }
  }
  return cards;
}

// Works like the hitting version for the fielding card. The steal texts set the count, with 10
// times 7 times 3 giving 210.
std::vector<FieldingFlipCardRow> FieldingCardsOfEveryText() {
  const PlaceTexts ranges = CountTexts<const char*>(kRangeCounts, [](const char* t) { return std::string(t); });
  const PlaceTexts bps = CountTexts<int>(kBpCounts, BpText);
  PlaceTexts steals;
  for (const auto& second : kStealSecondCounts)
    for (const auto& third : kStealThirdCounts)
      for (const char* mark : {"", "*", " E"})
        steals.push_back(std::string(second.value) + " (" + third.value + ")" + mark);
  steals = LongestFirst(steals);
  std::array<PlaceTexts, 5> errorParts;
  for (size_t kind = 0; kind < errorParts.size(); ++kind) {
    for (int value : ErrorValuesOf(static_cast<ErrorKind>(kind)))
      for (bool twoBase : {false, true}) errorParts[kind].push_back(ErrorValueText(value, twoBase));
    errorParts[kind] = LongestFirst(errorParts[kind]);
  }
  PlaceTexts checks;
  for (const auto& c : kOutfieldCheckCounts)
    for (const char* z : {"", " Z"}) checks.push_back(std::string(c.value) + z);
  checks = LongestFirst(checks);

  // The extra 1 is for the card without a ballpark number, which has a turn of its own.
  size_t count = std::max({ranges.size(), bps.size() + 1, steals.size(), checks.size()});
  for (const PlaceTexts& part : errorParts) count = std::max(count, part.size());
  std::vector<FieldingFlipCardRow> cards(count);
  for (size_t k = 0; k < count; ++k) {
    FieldingFlipCardRow& card = cards[k];
    card.cardId = static_cast<int>(k);
    card.range = Nth(ranges, k);
    // Most cards carry no ballpark number: the last of each round has none.
    if (k % (bps.size() + 1) < bps.size()) card.bp = bps[k % (bps.size() + 1)];
    card.optSteal = Nth(steals, k);
    std::array<std::string, 5> values;
    for (size_t part = 0; part < values.size(); ++part) values[part] = Nth(errorParts[part], k);
    card.error = ErrorLineText(values);
    card.outfieldCheckSingles = Nth(checks, k);
    // One step ahead of the singles, so the two checks on a card differ.
    card.outfieldCheckDoubles = Nth(checks, k + 1);
  }
  return cards;
}

}  // namespace tvr::demo
