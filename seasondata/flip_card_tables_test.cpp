/*
 * Generates flip-card decks and ballpark columns from fixed seeds and checks them against the
 * fixed compositions and texts they must be built from. Most entries are read back through the
 * game's own card decoders, so a text the generator writes but the game cannot read fails here.
 * The exact counts and chances must hold for any seed, while the tests that look for variety pool
 * many parks or several seeds. The last fixture runs the writer against a real database in a
 * temporary directory, then draws each card from it by number.
 */
#include "seasondata/flip_card_tables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>

#include "common/storage/file_io.h"
#include "game/cards/ballpark_card.h"
#include "game/cards/flip_cards.h"

namespace tvr::demo {
namespace {

namespace fs = std::filesystem;

// The fielder a flip-card cell names: its first two characters, the catcher
// only as a bare "C"; 0 for anything else.
int CellFielder(const std::string& cell) {
  // Two characters are kept, so "CF" gives 8 and a lone "C" gives 2, while a "C" followed by a
  // blank and more text is not found and gives 0.
  const std::string text = TrimBlanks(cell).substr(0, 2);
  static const std::map<std::string, int> kFielders = {{"C", 2},  {"1B", 3}, {"2B", 4}, {"3B", 5},
                                                       {"SS", 6}, {"LF", 7}, {"CF", 8}, {"RF", 9}};
  const auto it = kFielders.find(text);
  return it == kFielders.end() ? 0 : it->second;
}

// The two words of a singles-advance code: before the parenthesis and in it.
std::pair<std::string, std::string> AdvanceWords(std::string code) {
  const size_t open = code.find('(');
  const size_t close = code.find(')');
  // A code without a proper pair of parentheses gives two empty words. The caller then builds "
  // ()", which is in none of its sets, so the malformed code fails the check.
  if (open == std::string::npos || close == std::string::npos || close < open) return {};
  // Anything after the closing parenthesis is dropped: "AB-3rd (AB-3rd) OF CK" gives "AB-3rd"
  // twice, so the outfield-check mark does not affect the comparison of the code.
  return {TrimBlanks(code.substr(0, open)), TrimBlanks(code.substr(open + 1, close - open - 1))};
}

// Each test gets a fresh fixture and so the same deck, drawn again from the same seed. The
// generator must stay declared before the deck, because members are initialised in declaration
// order and the deck draws from it.
class HittingDeckTest : public ::testing::Test {
 protected:
  SeededRandom rng_{20240601};
  std::vector<HittingFlipCardRow> deck_ = MakeHittingDeck(rng_);
};

TEST_F(HittingDeckTest, PitcherDieNumbersAndFacesComeInFixedCounts) {
  ASSERT_EQ(deck_.size(), 100u);
  std::set<int> numbers;
  std::map<std::string, int> faces;
  for (const auto& card : deck_) {
    // With the option on: a number and a face; with it off the number
    // stands for the face too.
    const PitcherDieReading on = SplitPitcherDie(card.pitcherDie, true);
    const PitcherDieReading off = SplitPitcherDie(card.pitcherDie, false);
    ASSERT_FALSE(on.number.empty()) << card.pitcherDie;
    EXPECT_EQ(off.number, on.number);
    EXPECT_EQ(off.face, on.number);
    numbers.insert(std::stoi(on.number));
    ++faces[on.face];
  }
  // A hundred different numbers with lowest 0 and highest 99 can only be 0..99 once each.
  EXPECT_EQ(numbers.size(), 100u);
  EXPECT_EQ(*numbers.begin(), 0);
  EXPECT_EQ(*numbers.rbegin(), 99);
  const std::set<std::string> kFaces = {"-3", "-2", "-1", "0", "1", "2D", "3E", "A", "B", "R"};
  // Ten distinct faces, each found in the ten-member set, mean that no face is missing. Ten cards
  // for each then account for the whole deck.
  ASSERT_EQ(faces.size(), 10u);
  for (const auto& [face, count] : faces) {
    EXPECT_TRUE(kFaces.count(face)) << face;
    EXPECT_EQ(count, 10) << face;
  }
  // The numbers 61..99 are 39 of the 100 cards. Limits at or below 0 take in the whole deck, and a
  // limit of 100 lies above the highest number and takes in none.
  EXPECT_DOUBLE_EQ(ShareOfFlipNumbersAtLeast(61), 0.39);
  EXPECT_DOUBLE_EQ(ShareOfFlipNumbersAtLeast(0), 1.0);
  EXPECT_DOUBLE_EQ(ShareOfFlipNumbersAtLeast(-67), 1.0);
  EXPECT_DOUBLE_EQ(ShareOfFlipNumbersAtLeast(100), 0.0);
}

TEST_F(HittingDeckTest, EveryCellNamesAFielderThePlaysOfItsRowHandle) {
  // Rows 1 and 3: infielders; row 4: catcher or infielder; the rest outfielders.
  const std::set<int> infield = {3, 4, 5, 6}, foulPop = {2, 3, 4, 5, 6}, outfield = {7, 8, 9};
  const std::set<int>* rowFielders[9] = {nullptr,   &infield,  &outfield, &infield, &foulPop,
                                         &outfield, &outfield, &outfield, &outfield};
  for (const auto& card : deck_)
    for (int col = 1; col <= 4; ++col)
      for (int row = 1; row <= 8; ++row) {
        const std::string& cell = card.cells[col][row];
        EXPECT_LE(cell.size(), 10u) << cell;
        // A cell whose start names no fielder gives 0, which is in none of the row sets, so
        // unreadable cells fail here as well as misplaced fielders.
        EXPECT_TRUE(rowFielders[row]->count(CellFielder(cell)))
            << "card " << card.cardId << " C" << col << "R" << row << " \"" << cell << "\"";
      }
}

TEST_F(HittingDeckTest, SinglesAndDoublesCarryTheirMarks) {
  const std::set<std::string> firstOnly = {"2nd (2nd)",       "2nd (A-3rd)", "A-3rd (AB-3rd)", "AB-3rd (3rd)",
                                           "AB-3rd (AB-3rd)", "3rd (3rd)",   "AB-cd (AB-cd)"};
  const std::set<std::string> trailing = {"2nd (2nd)", "2nd (A-3rd)", "A-3rd (AB-3rd)", "AB-3rd (3rd)", "3rd (3rd)"};
  const std::set<std::string> lead = {"cd (cd)", "cd (Hm)", "Hm (Hm)"};
  // Rebuilds the code with exactly one blank before the parenthesis, so padding and a trailing
  // mark do not count as differences.
  auto code = [](const std::string& text) {
    const auto [before, inside] = AdvanceWords(text);
    return before + " (" + inside + ")";
  };
  int outfieldChecks = 0;
  for (const auto& card : deck_) {
    for (int r = 0; r < 3; ++r) {
      EXPECT_TRUE(firstOnly.count(code(card.singlesRunnerFirst[r]))) << card.singlesRunnerFirst[r];
      EXPECT_TRUE(trailing.count(code(card.singlesScoringRunnerFirst[r]))) << card.singlesScoringRunnerFirst[r];
      // The lead runner's code is compared as it stands, unlike the two above, so extra blanks or
      // an outfield-check mark would fail here.
      EXPECT_TRUE(lead.count(card.singlesScoringRunnerSecond[r])) << card.singlesScoringRunnerSecond[r];
      outfieldChecks += card.singlesRunnerFirst[r].find("OF CK") != std::string::npos;
    }
    for (int col = 1; col <= 4; ++col) {
      // Row 6: one row digit of the singles block and the kind of single.
      const std::string& single = card.cells[col][6];
      const int digits = static_cast<int>(std::count_if(single.begin(), single.end(), ::isdigit));
      // The digit picks one of the three singles rows and must be the only one in the cell. A
      // second digit would leave it open which row is meant.
      ASSERT_EQ(digits, 1) << single;
      const int row = single[single.find_first_of("123")] - '0';
      const bool kind = single.find("hs") != std::string::npos || single.find("av") != std::string::npos ||
                        single.find("bl") != std::string::npos || single.find("aa") != std::string::npos;
      EXPECT_TRUE(kind) << single;
      // A single to left never points at the try for third, which has no
      // left-field chart.
      if (CellFielder(single) == 7) {
        // The cell's digit counts from 1 and the array from 0: a 2 in the cell points at
        // singlesRunnerFirst[1].
        EXPECT_FALSE(card.singlesRunnerFirst[row - 1].starts_with("AB-cd")) << card.cardId;
      }
      // Row 7: the kind of double and the two advance letters at the end.
      const std::string& dbl = card.cells[col][7];
      const bool dtl = dbl.find("dtl") != std::string::npos;
      EXPECT_TRUE(dtl || dbl.find("otw") != std::string::npos || dbl.find("itg") != std::string::npos) << dbl;
      if (dtl) {
        // This kind of double may go to left or right but not to the center fielder, number 8.
        EXPECT_NE(CellFielder(dbl), 8) << dbl;
      }
      const std::string letters = dbl.substr(dbl.size() - 2);
      for (char c : letters) EXPECT_NE(std::string("C3ABO").find(c), std::string::npos) << dbl;
    }
  }
  // The deck has 300 of these codes, three on each card. The mark has to appear on some of them
  // but on fewer than 60.
  EXPECT_GT(outfieldChecks, 0);
  EXPECT_LT(outfieldChecks, 60);
}

TEST(FieldingDeckTest, EveryEntryDecodes) {
  SeededRandom rng(77);
  const auto deck = MakeFieldingDeck(rng);
  ASSERT_EQ(deck.size(), 100u);
  std::map<int16_t, int> ranges, bps;
  for (const auto& row : deck) {
    // Both halves matter: the entry must be present and must decode. The assertion ends the test
    // before the next line could dereference an empty result.
    ASSERT_TRUE(row.range && DecodeRangeCode(*row.range)) << row.cardId;
    ++ranges[*DecodeRangeCode(*row.range)];
    const int16_t bp = DecodeBpValue(row.bp);
    EXPECT_TRUE((bp >= -4 && bp <= 4) || bp == 5) << *row.bp;
    // The value 5 lies outside the real range -4..4 and stands for a card without a BP entry, so
    // it must appear exactly when the text is absent.
    EXPECT_EQ(bp == 5, !row.bp.has_value());
    ++bps[bp];
    ASSERT_TRUE(row.outfieldCheckSingles && DecodeOutfieldCheckCode(*row.outfieldCheckSingles)) << row.cardId;
    ASSERT_TRUE(row.outfieldCheckDoubles && DecodeOutfieldCheckCode(*row.outfieldCheckDoubles)) << row.cardId;
    EXPECT_LE(row.optSteal.size(), 10u) << row.optSteal;
    // The steal parts: characters 1-2 for second, 3-9 for third, each "NA"
    // or a number the automatic check reads.
    for (const std::string& part : {row.optSteal.substr(0, 2), row.optSteal.substr(2, 7)}) {
      static constexpr const char* kNumbers[] = {"-2", "-1", "0", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8"};
      // The number may stand anywhere in its part, so parentheses and blanks do not matter. "+3
      // (NA)" splits into "+3", which passes as a number, and " (NA)", which passes as NA.
      const bool number = std::any_of(std::begin(kNumbers), std::end(kNumbers),
                                      [&](const char* n) { return part.find(n) != std::string::npos; });
      EXPECT_TRUE(part.find("NA") != std::string::npos || number) << row.optSteal;
    }
    // The error line: five values of the deck's compositions.
    for (ErrorLinePart part : {kErrorGB, kErrorFB, kErrorPOP, kErrorHIT, kErrorSTL}) {
      const std::string text = ExtractErrorLinePart(row.error, part);
      ASSERT_FALSE(text.empty()) << row.error;
      // std::stoi stops at the first character that is not a digit, so "8*" is read as 8 and the
      // mark does no harm.
      EXPECT_GT(std::stoi(text), 0) << row.error;
    }
    // The decoded card is not looked at; the whole row only has to pass through the combined
    // decoder without an exception.
    FieldingFlipCard decoded;
    DecodeFieldingFlipCard(
        {row.range, row.bp, row.outfieldCheckSingles, row.outfieldCheckDoubles, row.optSteal, row.error}, decoded);
  }
  EXPECT_EQ(ranges[0], 10);  // MP
  EXPECT_EQ(ranges[1], 40);  // DNMP
  // Only the sum of the three "<" entries is checked here. With 10 and 40 above it makes up the
  // 100 cards.
  EXPECT_EQ(ranges[2] + ranges[3] + ranges[4], 50);
  // Three cards in four carry no BP entry, which leaves 25 that do.
  EXPECT_EQ(bps[5], 75);
  // The error values on the cards are those the chances are computed from.
  std::vector<int> gb;
  for (const auto& row : deck) gb.push_back(DecodeErrorLine(row.error).Values[kErrorGB]);
  // The begin and end iterators come from two separate calls, so both spans must view the same
  // stored values.
  std::vector<int> composition(ErrorLineValues(ErrorKind::GroundBall).begin(),
                               ErrorLineValues(ErrorKind::GroundBall).end());
  // The deck is shuffled, so both lists are sorted first. Equality then means the same values,
  // each the same number of times.
  std::sort(gb.begin(), gb.end());
  std::sort(composition.begin(), composition.end());
  EXPECT_EQ(gb, composition);
}

// The cards made to measure the windows against hold every text a drawn
// deck puts in each place, and the first of them the longest of each.
TEST(FlipCardTextsTest, TheCardsOfEveryTextHoldEveryTextOfADrawnDeck) {
  // Walks the cards and lets `place` split each one into named places, collecting the different
  // texts seen under each name. Repeated calls add to the same map, which is how several decks are
  // pooled.
  const auto every = [](auto& places, const auto& cards, auto place) {
    for (const auto& card : cards)
      place(card, [&](const std::string& where, const std::string& text) { places[where].insert(text); });
  };
  using Places = std::map<std::string, std::set<std::string>>;
  // The cells of a row share one name across the four columns, so a text counts as covered
  // whichever column it stands in. The singles codes stay apart by their index, because the three
  // rows may hold different texts.
  const auto hitting = [](const HittingFlipCardRow& card, auto add) {
    const PitcherDieReading die = SplitPitcherDie(card.pitcherDie, true);
    add("number", die.number);
    add("face", die.face);
    for (int col = 1; col <= 4; ++col)
      for (int row = 1; row <= 8; ++row) add("row " + std::to_string(row), card.cells[col][row]);
    for (int r = 0; r < 3; ++r) {
      add("first " + std::to_string(r), card.singlesRunnerFirst[r]);
      add("trailing " + std::to_string(r), card.singlesScoringRunnerFirst[r]);
      add("lead " + std::to_string(r), card.singlesScoringRunnerSecond[r]);
    }
  };
  const auto fielding = [](const FieldingFlipCardRow& card, auto add) {
    // A missing entry is recorded as a text of its own, so the made cards must also include one
    // without it if a drawn deck does.
    add("range", card.range.value_or("(none)"));
    add("bp", card.bp.value_or("(none)"));
    add("steal", card.optSteal);
    for (ErrorLinePart part : {kErrorGB, kErrorFB, kErrorPOP, kErrorHIT, kErrorSTL})
      add("error " + std::to_string(part), ExtractErrorLinePart(card.error, part));
    // The singles and doubles checks are pooled under one name, so a text found in either field
    // covers both.
    add("check", card.outfieldCheckSingles.value_or("(none)"));
    add("check", card.outfieldCheckDoubles.value_or("(none)"));
  };
  Places made, drawn;
  every(made, HittingCardsOfEveryText(), hitting);
  every(made, FieldingCardsOfEveryText(), fielding);
  for (uint64_t seed : {1, 2, 3, 20240601}) {
    SeededRandom rng(seed);
    every(drawn, MakeHittingDeck(rng), hitting);
    every(drawn, MakeFieldingDeck(rng), fielding);
  }
  // The test goes one way only: every drawn text must be among the made ones, but the made cards
  // may hold texts that these four seeds did not draw.
  for (const auto& [where, texts] : drawn)
    for (const std::string& text : texts) EXPECT_TRUE(made[where].count(text)) << where << ": \"" << text << "\"";

  // The first card should hold the longest text of each place, so a few known longest texts and
  // lengths are checked on it alone.
  const HittingFlipCardRow widest = HittingCardsOfEveryText().front();
  EXPECT_EQ(widest.singlesRunnerFirst[2], "AB-3rd (AB-3rd) OF CK");
  EXPECT_EQ(widest.cells[1][7].size(), 9u);
  const std::string error = FieldingCardsOfEveryText().front().error;
  for (ErrorLinePart part : {kErrorGB, kErrorFB, kErrorPOP, kErrorHIT, kErrorSTL})
    EXPECT_EQ(ExtractErrorLinePart(error, part).size(), 3u) << error;  // two digits and the two-base mark
}

TEST(FieldingDeckTest, ChancesFollowTheCompositions) {
  // These agree with the deck's range counts: the 10 MP cards alone give 0.10 for rating 4, and
  // with the 50 "<" cards added rating 1 reaches 0.60.
  EXPECT_DOUBLE_EQ(RangeCheckOutChance(1), 0.60);
  EXPECT_DOUBLE_EQ(RangeCheckOutChance(2), 0.45);
  EXPECT_DOUBLE_EQ(RangeCheckOutChance(3), 0.25);
  EXPECT_DOUBLE_EQ(RangeCheckOutChance(4), 0.10);
  // The shares weight the four chances: 0.09 + 0.1575 + 0.0875 + 0.015 = 0.35.
  EXPECT_NEAR(ReferenceRangeCheckOutChance(), 0.15 * 0.6 + 0.35 * 0.45 + 0.35 * 0.25 + 0.15 * 0.1, 1e-12);
  for (ErrorKind kind :
       {ErrorKind::GroundBall, ErrorKind::FlyBall, ErrorKind::PopUp, ErrorKind::Hit, ErrorKind::Steal}) {
    EXPECT_EQ(ErrorLineValues(kind).size(), 100u);
    // An error needs a rating below the card's value, so a chance of 0 at rating 20 means no value
    // in the composition is above 20.
    EXPECT_DOUBLE_EQ(ErrorChance(kind, 20), 0.0);
    // Raising the rating can only take cards away from the errors, so the chance may stay level
    // but must not rise.
    for (int rating = 1; rating < 19; ++rating) EXPECT_GE(ErrorChance(kind, rating), ErrorChance(kind, rating + 1));
  }
  // An average infielder misplays about a quarter of the checked grounders,
  // an average outfielder few flies.
  EXPECT_NEAR(ErrorChance(ErrorKind::GroundBall, 10), 0.25, 0.05);
  EXPECT_LT(ErrorChance(ErrorKind::FlyBall, 11), 0.10);
}

TEST(BallparkResultsTest, EveryCellIsAResultOrASplitTheGameReads) {
  const std::set<std::string> plain = {"SINGLE", "DOUBLE", "TRIPLE", "OUT"};
  SeededRandom rng(5);
  for (int park = 0; park < 30; ++park) {
    const auto results = MakeBallparkResults(rng);
    for (const auto* column : {&results.singles, &results.doubles, &results.triples})
      for (const std::string& cell : *column) {
        if (plain.count(cell)) continue;
        // A split covers every die: 0..k in the first range, the rest in the second.
        int first = 0;
        for (int die = 0; die <= 9; ++die) {
          // The placeholder shows whether the die was matched: if neither range of the split
          // covers it, the letter stays "?" and the check fails.
          std::string letter = "?";
          const bool inFirst = ChooseParkResultByDie(cell, static_cast<int16_t>(die), letter);
          EXPECT_NE(letter, "?") << cell << " die " << die;
          first += inFirst;
          if (die > 0 && inFirst) {
            // If a die is in the first range, the die below it must be too. Applied to each die in
            // turn, this makes the first range run from 0 without a gap.
            EXPECT_TRUE(ChooseParkResultByDie(cell, static_cast<int16_t>(die - 1), letter));
          }
        }
        // Both results of a split must be possible, so the first range has between 1 and 9 of the
        // ten dice.
        EXPECT_GT(first, 0) << cell;
        EXPECT_LT(first, 10) << cell;
      }
    // Better fielders move the value up, toward the outs.
    EXPECT_EQ(results.singles[0], "OUT");
    EXPECT_EQ(results.singles[8], "SINGLE");
    EXPECT_EQ(results.triples[8], "TRIPLE");
  }
  const std::vector<std::string> starred = {"OUT*", "DOUBLE*"};
  const auto withStars = MakeBallparkResults(rng, starred);
  // Row 1 is BP +3 and row 5 is BP -1. Each starred text goes into the column where its plain
  // result belongs, at a row that does not depend on the draws.
  EXPECT_EQ(withStars.singles[1], "OUT*");
  EXPECT_EQ(withStars.doubles[5], "DOUBLE*");
  const std::vector<std::string> unknown = {"HOMER*"};
  // A starred text that fits no column is refused with an exception rather than ignored.
  EXPECT_THROW(MakeBallparkResults(rng, unknown), std::invalid_argument);
}

// A park plays a little tighter or looser than the standard card: every
// split of its three columns gives the hit to one die more, one fewer, or the
// same as the standard card, all of them alike.
TEST(BallparkResultsTest, EachParkMovesEverySplitOfTheStandardCardAlike) {
  // The standard card's dice that give the hit, row by row (-1: no split).
  const std::array<int, 9> standard[3] = {
      {-1, -1, 3, 5, 6, 8, -1, -1, -1},   // singles
      {-1, -1, 4, 6, 8, -1, -1, 8, 6},    // doubles
      {-1, -1, 3, 5, 7, -1, -1, -1, -1},  // triples
  };
  SeededRandom rng(7);
  std::set<int> shifts;
  for (int park = 0; park < 30; ++park) {
    const auto results = MakeBallparkResults(rng);
    // Gathers the difference from the standard card for every split in this park. For a standard
    // 3, a split giving the hit on dice 0..3 has 4 hits and adds +1.
    std::set<int> moved;
    int column = 0;
    for (const auto* cells : {&results.singles, &results.doubles, &results.triples}) {
      for (size_t row = 0; row < 9; ++row) {
        const int want = standard[column][row];
        if (want < 0) continue;
        int hits = 0;
        for (int die = 0; die <= 9; ++die) {
          std::string letter;
          hits += ChooseParkResultByDie((*cells)[row], static_cast<int16_t>(die), letter);
        }
        moved.insert(hits - want);
      }
      // The column counter must keep step with the order of the list above, as it picks the row of
      // `standard` to compare with.
      ++column;
    }
    // A single distinct difference means all splits moved together. It must be asserted before the
    // set's first element is read below.
    ASSERT_EQ(moved.size(), 1u) << "park " << park;
    EXPECT_LE(std::abs(*moved.begin()), 1) << "park " << park;
    shifts.insert(*moved.begin());
  }
  // Over the 30 parks each of the three shifts has to turn up. Standard counts run from 3 to 8, so
  // shifted ones stay within 2..9 and no split loses either of its results.
  EXPECT_EQ(shifts, (std::set<int>{-1, 0, 1}));
}

// Gives each test an empty database file of its own. The tests insert and count without creating
// tables first, so opening with CreateIfMissing has to supply the schema.
class FlipCardTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes running side by side out of each other's
    // directories. Anything left there by an earlier run is removed before the database is
    // created.
    dir_ = fs::temp_directory_path() / ("tvr_flipcards_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    db_ = std::make_unique<Database>(dir_ / "TVR.db", Database::OpenMode::CreateIfMissing);
  }
  void TearDown() override {
    // The database is closed before its directory is deleted, so no open file is left in it.
    db_.reset();
    fs::remove_all(dir_);
  }
  int64_t Count(const char* table) {
    // COUNT(*) gives one row even for an empty table, so the first row can be read directly. The
    // table name is joined into the SQL, so pass only fixed names.
    return db_->QueryFirst(std::string("SELECT COUNT(*) AS n FROM ") + table)->Int("n");
  }

  fs::path dir_;
  std::unique_ptr<Database> db_;
};

TEST_F(FlipCardTablesTest, DecksAreWrittenWholeAndReadBackByTheDraws) {
  SeededRandom rng(3);
  MakeFlipCardTables(*db_, rng);
  MakeFlipCardTables(*db_, rng);  // a second run replaces the decks
  EXPECT_EQ(Count("FlipCardHitting"), 100);
  EXPECT_EQ(Count("FlipCardFielding"), 100);
  for (int n = 0; n < 100; ++n) {
    HittingFlipCard hitting;
    FieldingFlipCard fielding;
    int16_t phrase = 0;
    // The scripted source supplies n as the draw, so the card that comes back must be number n.
    // Over the loop this reaches every card from 0 to 99 in both decks.
    ScriptedRandom first{n};
    ASSERT_EQ(DrawHittingFlipCard(*db_, first, true, hitting, phrase), n);
    EXPECT_FALSE(hitting.FlipCardPitcherDieNumber.empty());
    ScriptedRandom second{n};
    ASSERT_EQ(DrawFieldingFlipCard(*db_, second, std::nullopt, fielding, phrase), n);
    EXPECT_GE(fielding.RangeCheckCard[kBpValue], -4);
    // The upper bound is 5 and not 4 because 5 marks a card without a BP entry.
    EXPECT_LE(fielding.RangeCheckCard[kBpValue], 5);
  }
}

TEST_F(FlipCardTablesTest, ResultsColumnsOnlyForCardsWithoutThem) {
  for (int id : {1, 2, 3})
    db_->Execute(
        "INSERT INTO BallParkCards (CardYear, Team, League, BallPark, ImageID, ResultsID) VALUES (?, ?, ?, ?, ?, ?)",
        {std::string("1995"), std::string("CITY") + std::to_string(id), int64_t{0}, std::string("PARK"),
         std::string("1"), int64_t{id}});
  // Card 2 already has its columns (with a starred cell of its park).
  for (const char* table : {"Results1", "Results2", "Results3"})
    db_->Execute(std::string("INSERT INTO ") + table +
                 " (ResultsID, R0, R1, R2, R3, R4, R5, R6, R7, R8) VALUES (2, 'OUT*', 'OUT', 'OUT', 'OUT', 'OUT', "
                 "'OUT', 'OUT', 'OUT', 'OUT')");
  SeededRandom rng(9);
  MakeFlipCardTables(*db_, rng);
  // One row was there before and two were added, for cards 1 and 3, in each of the three tables.
  for (const char* table : {"Results1", "Results2", "Results3"}) EXPECT_EQ(Count(table), 3) << table;
  // The row already present must keep its starred cell, which shows it was neither replaced nor
  // drawn again.
  EXPECT_EQ(db_->QueryFirst("SELECT R0 FROM Results1 WHERE ResultsID = 2")->Text("R0"), "OUT*");
  // By now all three cards have their columns, so another run must add no rows, even though it
  // replaces the decks.
  MakeFlipCardTables(*db_, rng);
  EXPECT_EQ(Count("Results1"), 3);
}

}  // namespace
}  // namespace tvr::demo
