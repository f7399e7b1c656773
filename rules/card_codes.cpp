/*
 * Translates card cell texts into play codes and reads the batter's grade texts and two small
 * charts, all from constant tables. A cell passes through MapCardCellToResultCode, which strips
 * its marks, and then LookUpCode, which tries the single numbers, two unbroken runs of numbers and
 * last the forms with parentheses. The grade and chart lookups stand apart from that path and
 * search their own tables. No state is kept between calls, so the order of calls does not matter.
 * A grade or roll off its table gives an empty string and a die off chart 41 gives nullopt, which
 * the caller has to test for.
 */
#include "rules/card_codes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "common/storage/file_io.h"

namespace tvr {

namespace {

// ---------------------------------------------------------------- codes

// Whole-number cells: every number from `first` to `last` gives `code`.
struct NumberRow {
  // Both ends are included; a single number has first equal to last.
  int first;
  int last;
  const char* code;
};
// Searched before the two runs below, so a row for 116 to 152 here would hide their codes. The
// ranges must not overlap, since the first match wins. Numbers without a row, such as 8 to 11,
// have no code.
constexpr NumberRow kNumberCodes[] = {
    {0, 0, "RP/+WP"},      {1, 1, "HR"},          {2, 4, "DFH1"},        {5, 7, "DFH2"},        {12, 12, "TP1"},
    {13, 13, "TP1/DB2"},   {14, 14, "DB2/TP1"},   {15, 15, "TP1/DB2"},   {16, 16, "DB2/TP1"},   {17, 19, "DB1"},
    {20, 22, "DB2"},       {23, 25, "DB3"},       {26, 28, "DB2"},       {29, 29, "SN-inf"},    {30, 30, "SN1"},
    {31, 31, "SN1-gb"},    {32, 32, "SN2"},       {33, 33, "SN2-gb"},    {34, 34, "SN3"},       {35, 35, "SN3-gb"},
    {36, 36, "SN2"},       {37, 37, "SN2-gb"},    {38, 38, "SN2/HBP"},   {39, 39, "HBP/SN2"},   {40, 40, "HBP"},
    {41, 43, "DFO1"},      {44, 46, "DFO2"},      {47, 47, "DFM1"},      {48, 48, "DFM2"},      {49, 49, "DFL1"},
    {50, 50, "DFL2"},      {51, 51, "HG1"},       {52, 52, "HG2"},       {53, 53, "HG3"},       {54, 54, "HG4"},
    {55, 55, "BTR/HG2"},   {56, 56, "HG3/BTR"},   {57, 57, "HG2"},       {58, 58, "HG3"},       {59, 59, "RG1"},
    {60, 60, "RG2"},       {61, 61, "RG3"},       {62, 62, "BTR/RG2"},   {63, 63, "RG3/BTR"},   {64, 64, "RG2"},
    {65, 65, "RG3"},       {66, 66, "SG1"},       {67, 67, "SG2"},       {68, 68, "SG3"},       {69, 69, "SG4"},
    {70, 70, "BTR/SG2"},   {71, 71, "SG3/BTR"},   {72, 72, "SG2"},       {73, 73, "SG3"},       {74, 74, "LF1"},
    {75, 75, "LF2"},       {76, 76, "LF4"},       {77, 77, "LF3"},       {78, 78, "BTR/LF2"},   {79, 79, "LF3/BTR"},
    {80, 80, "LF2"},       {81, 81, "LF3"},       {82, 82, "NF1"},       {83, 83, "NF2"},       {84, 84, "NF4"},
    {85, 85, "NF3"},       {86, 86, "BTR/NF2"},   {87, 87, "NF3/BTR"},   {88, 88, "NF2"},       {89, 89, "NF3"},
    {90, 90, "SF1"},       {91, 91, "SF2"},       {92, 92, "SF4"},       {93, 93, "SF3"},       {94, 94, "BTR/SF2"},
    {95, 95, "SF3/BTR"},   {96, 96, "SF2"},       {97, 97, "SF3"},       {98, 98, "PU1"},       {99, 99, "PU2"},
    {100, 100, "BTR/PU1"}, {101, 101, "PU2/BTR"}, {102, 102, "PU1"},     {103, 103, "PU2"},     {104, 104, "LO2"},
    {105, 105, "LO1"},     {106, 106, "BTR/LO1"}, {107, 107, "LO2/BTR"}, {108, 108, "LO2"},     {109, 109, "LO1"},
    {110, 110, "FP1"},     {111, 111, "FP2"},     {112, 112, "BTR/FP1"}, {113, 113, "FP2/BTR"}, {114, 114, "FP1"},
    {115, 115, "FP2"},     {198, 198, "BTR/K"},   {199, 199, "K/BTR"},   {200, 200, "K"},       {300, 300, "BB"},
};

// 116 to 133 and 134 to 152, one code each in this order.
constexpr int kFirstClutchNumber = 116;
// The place in the list is the number less 116, so 125 is entry 9, "NF3-SPH". Inserting a code
// shifts the numbers of those after it.
constexpr std::array<const char*, 18> kClutchCodes = {"HG2-SPH", "HG3-SPH", "RG2-SPH", "RG3-SPH", "SG2-SPH", "SG3-SPH",
                                                      "LF2-SPH", "LF3-SPH", "NF2-SPH", "NF3-SPH", "SF2-SPH", "SF3-SPH",
                                                      "PU1-SPH", "PU2-SPH", "LO1-SPH", "LO2-SPH", "FP1-SPH", "FP2-SPH"};
// Follows directly on the run above, 116 + 18 = 134. That run is tried first, so one more code in
// it would take 134 away from "RNG-HG1".
constexpr int kFirstRangeNumber = 134;
// Same scheme from 134: number 140 is entry 6, "RNG-RG3".
constexpr std::array<const char*, 19> kRangeCodes = {
    "RNG-HG1", "RNG-HG2", "RNG-HG3", "RNG-HG4", "RNG-RG1", "RNG-RG2", "RNG-RG3", "RNG-SG1", "RNG-SG2", "RNG-SG3",
    "RNG-SG4", "RNG-LF1", "RNG-LF2", "RNG-LF3", "RNG-LF4", "RNG-NF1", "RNG-NF2", "RNG-NF3", "RNG-NF4"};

// The numbered strikeout and walk cells: "200(n)" and "300(n)".
struct NumberedRow {
  const char* number;  // before the parentheses
  // Both limits belong to the row: "200(2)" has a code, "200(3)" has none.
  int lowest;
  int highest;
  const char* code;  // before the parentheses
  // Tells MapCardCellToResultCode to turn a starred cell into a plain "K".
  bool strikeout;
};
constexpr NumberedRow kNumberedCodes[] = {{"200", -3, 2, "K", true}, {"300", -2, 3, "BB", false}};

// These are the distinct codes that kNumberCodes gives for 1 to 40, with "HBP" among them. A new
// hit code there has to be added here too, or IsHitResultCode will not know it.
constexpr std::array<std::string_view, 19> kHitCodes = {
    "HR",  "DFH1",   "DFH2", "TP1",    "TP1/DB2", "DB2/TP1", "DB1",     "DB2",     "DB3", "SN-inf",
    "SN1", "SN1-gb", "SN2",  "SN2-gb", "SN3",     "SN3-gb",  "SN2/HBP", "HBP/SN2", "HBP"};

// std::remove only moves the kept characters forward and returns their new end; erase then cuts
// off the leftover tail.
std::string RemoveAll(std::string text, char mark) {
  text.erase(std::remove(text.begin(), text.end(), mark), text.end());
  return text;
}

// A whole number written without leading zeros; "00" is taken apart.
std::optional<int> PlainNumber(std::string_view text) {
  // At most four digits keeps the value at 9999 or less, so the sum below cannot overflow.
  if (text.empty() || text.size() > 4) return std::nullopt;
  // "0" alone passes; "07" is refused and is not read as 7.
  if (text.size() > 1 && text[0] == '0') return std::nullopt;
  int value = 0;
  for (char c : text) {
    // A sign, blank or parenthesis ends the parse, which leaves texts such as "200(-1)" to the
    // numbered rows.
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// An empty code means that the text was not found.
struct Mapped {
  std::string code;
  bool strikeout = false;
};

Mapped LookUpCode(const std::string& text) {
  // Has to come before PlainNumber, which refuses the leading zero. The code is the same as for
  // "0".
  if (text == "00") return {"RP/+WP"};
  if (const std::optional<int> n = PlainNumber(text)) {
    for (const NumberRow& row : kNumberCodes) {
      // Among whole numbers only 200 counts as a strikeout. 198 and 199 do not, so "198*" keeps
      // its star and becomes "BTR/K*".
      if (*n >= row.first && *n <= row.last) return {row.code, *n == 200};
    }
    if (*n >= kFirstClutchNumber && *n < kFirstClutchNumber + static_cast<int>(kClutchCodes.size()))
      return {kClutchCodes[*n - kFirstClutchNumber]};
    if (*n >= kFirstRangeNumber && *n < kFirstRangeNumber + static_cast<int>(kRangeCodes.size()))
      return {kRangeCodes[*n - kFirstRangeNumber]};
    // A number without a code can stop here, because the forms below all need parentheses.
    return {};
  }
  for (const NumberedRow& row : kNumberedCodes) {
    for (int n = row.lowest; n <= row.highest; ++n) {
      // Builds each accepted text and compares it whole, so "200(-1)" gives "K(-1)" while
      // "200(+1)" matches nothing.
      const std::string inside = "(" + std::to_string(n) + ")";
      if (text == row.number + inside) return {row.code + inside, row.strikeout};
    }
  }
  return {};
}

// ------------------------------------------------------ grade and charts

struct GradeRow {
  float grade;
  // Indexed by the adjustment with its sign dropped.
  std::array<const char*, 4> texts;  // no adjustment, -1, -2, -3
};
// Grades 5.5 and 6.0 have an empty first text, so an empty result does not prove that the grade is
// off the table.
constexpr GradeRow kGradeTexts[] = {
    {4.5f, {"(88)", "(88)", "(75)", "(75)"}},      {5.0f, {"(88)", "(88)", "(77)", "88(66)"}},
    {5.5f, {"", "89(78)", "89(78)", "-67"}},       {6.0f, {"", "90(80)", "(70)", "(70)"}},
    {6.5f, {"89", "88(90)", "98(80)", "91(60)"}},  {7.0f, {"90", "90(91)", "(82)", "90(63)"}},
    {7.5f, {"81", "81(91)", "81(82)", "91(72)"}},  {8.0f, {"82", "82(92)", "82(85)", "92(74)"}},
    {8.5f, {"73", "73(92)", "73(85)", "91(75)"}},  {9.0f, {"77", "77(92)", "77(85)", "76(76)"}},
    {9.5f, {"69", "69(92)", "69(85)", "69(77)"}},  {10.0f, {"70", "70(93)", "70(86)", "70(78)"}},
    {10.5f, {"63", "63(93)", "63(86)", "63(78)"}}, {11.0f, {"68", "68(93)", "68(86)", "68(80)"}},
    {11.5f, {"57", "57(93)", "57(86)", "57(80)"}}, {12.0f, {"61", "61(94)", "61(88)", "61(82)"}},
    {12.5f, {"55", "55(94)", "55(88)", "55(81)"}}, {13.0f, {"59", "59(94)", "59(88)", "59(82)"}},
    {13.5f, {"52", "51(94)", "52(88)", "52(82)"}}, {14.0f, {"53", "53(95)", "53(89)", "53(83)"}},
    {14.5f, {"50", "50(95)", "50(89)", "49(83)"}}, {15.0f, {"51", "51(95)", "51(90)", "51(85)"}},
    {15.5f, {"46", "46(95)", "46(90)", "46(84)"}}, {16.0f, {"50", "50(95)", "50(90)", "50(85)"}},
    {16.5f, {"45", "45(95)", "45(90)", "45(85)"}}, {17.0f, {"49", "49(95)", "49(90)", "49(85)"}},
    {17.5f, {"44", "44(95)", "44(90)", "44(85)"}}, {18.0f, {"43", "43(96)", "43(91)", "43(87)"}},
    {18.5f, {"42", "42(96)", "42(91)", "42(87)"}},
};
// The low-average grades, which are their own text.
constexpr std::array<std::pair<float, const char*>, 9> kLowAverageGrades = {{
    {0.0f, "0.0"},
    {0.5f, "0.5"},
    {1.0f, "1.0"},
    {1.5f, "1.5"},
    {2.0f, "2.0"},
    {2.5f, "2.5"},
    {3.0f, "3.0"},
    {3.5f, "3.5"},
    {4.0f, "4.0"},
}};

// Chart 43: the band of rolls of each face; {0, 0} when the face has none.
struct Band {
  int16_t first;
  int16_t last;
};
// In the same order as LowAverageRow::bands; the two are matched by index.
constexpr std::array<const char*, 8> kLowAverageFaces = {"R", "-3", "-2", "-1", "0", "1", "2", "3"};
struct LowAverageRow {
  float grade;
  std::array<Band, 8> bands;
};
// Bands are compared as plain numbers, though the digits of a roll run from 1 to 6. Whether an
// impossible roll such as 37 gets a face therefore depends on the grade: at 1.0 it lies in 33 to
// 43, at 0.0 it falls between 36 and 41.
constexpr LowAverageRow kLowAverageChart[] = {
    {0.0f, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {11, 23}, {24, 36}, {41, 53}, {54, 66}}}},
    {0.5f, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {11, 23}, {24, 36}, {41, 53}, {54, 66}}}},
    {1.0f, {{{11, 21}, {0, 0}, {0, 0}, {0, 0}, {22, 32}, {33, 43}, {44, 54}, {55, 66}}}},
    {1.5f, {{{0, 0}, {0, 0}, {0, 0}, {11, 21}, {22, 32}, {33, 43}, {44, 54}, {55, 66}}}},
    {2.0f, {{{11, 16}, {0, 0}, {0, 0}, {21, 26}, {31, 36}, {41, 46}, {51, 56}, {61, 66}}}},
    {2.5f, {{{0, 0}, {0, 0}, {11, 16}, {21, 26}, {31, 36}, {41, 46}, {51, 56}, {61, 66}}}},
    {3.0f, {{{11, 15}, {0, 0}, {16, 24}, {25, 33}, {34, 42}, {43, 51}, {52, 56}, {61, 66}}}},
    {3.5f, {{{0, 0}, {11, 15}, {16, 24}, {25, 33}, {34, 42}, {43, 51}, {52, 56}, {61, 66}}}},
    {4.0f, {{{11, 14}, {15, 23}, {24, 31}, {32, 36}, {41, 44}, {45, 53}, {54, 61}, {62, 66}}}},
};

// Chart 41 by decision die 0..9.
constexpr std::array<const char*, 10> kSpOuts = {"HG3", "RG2", "RG2", "RG2", "RG3", "LF2", "NF1", "NF1", "NF1", "SF3"};

}  // namespace

std::string MapCardCellToResultCode(std::string_view cellText) {
  std::string text(cellText);
  // Must be noted before the next line drops the star from the text.
  bool starred = text.find('*') != std::string::npos;
  text = RemoveAll(text, '*');
  for (char mark : {'e', 'r', 's'}) text = RemoveAll(text, mark);
  // Comes after the marks are gone, because dropping one can leave a blank at the end: "45 e"
  // becomes "45 ", and the number parse takes digits only.
  text = TrimBlanks(text);
  Mapped mapped = LookUpCode(text);
  if (mapped.strikeout && starred) {
    // A strikeout counted at the batter's level is a plain strikeout.
    mapped.code = "K";
    // Keeps the star from being appended below.
    starred = false;
  }
  // "45*" becomes "DFO2*".
  if (starred) mapped.code += '*';
  return mapped.code;
}

bool IsHitResultCode(std::string_view code) {
  return std::find(kHitCodes.begin(), kHitCodes.end(), code) != kHitCodes.end();
}

std::string LookupPitcherGradeText(int16_t adjustment, float grade) {
  // Goes first because -4 would index a fifth text, and each row has four. It also covers the
  // low-average grades.
  if (adjustment < -3) return "";
  // The adjustment plays no part here: grade 2.5 at -2 is still "2.5".
  for (const auto& [low, text] : kLowAverageGrades) {
    if (grade == low) return text;
  }
  // A raised grade uses the unadjusted text. For -2 the column is 2, so grade 10.0 gives "70(86)".
  const size_t column = adjustment >= 0 ? 0 : static_cast<size_t>(-adjustment);
  for (const GradeRow& row : kGradeTexts) {
    // Exact float comparison works because halves have an exact binary form; a grade such as 10.25
    // matches no row.
    if (grade == row.grade) return row.texts[column];
  }
  return "";
}

std::string LowAverageBatterFace(float grade, int16_t diceRoll) {
  for (const LowAverageRow& row : kLowAverageChart) {
    if (grade != row.grade) continue;
    for (size_t face = 0; face < row.bands.size(); ++face) {
      const Band& band = row.bands[face];
      // The test for 0 keeps a roll of 0 from matching an empty {0, 0} band. Grade 2.5 with roll
      // 24 falls in 21 to 26, the fourth band, and gives "-1".
      if (band.first != 0 && diceRoll >= band.first && diceRoll <= band.last) return kLowAverageFaces[face];
    }
    // A grade has one row, so a roll outside its bands ends the search.
    return "";
  }
  return "";
}

std::optional<std::string> SpOutsCode(int16_t decisionDie) {
  // Keeps the index inside the ten entries of kSpOuts.
  if (decisionDie < 0 || decisionDie > 9) return std::nullopt;
  return kSpOuts[decisionDie];
}
}  // namespace tvr
