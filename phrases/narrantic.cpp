/*
 * Turns a phrase number or code, a caller's fill and an object's stored values into a finished
 * sentence. CreatePhraseObject finds a ProgID in a fixed list and makes the object. Its setters
 * fill one Values member, and its phrase method hands a table row with those values to Build, by
 * way of NumberedPhrase where rows go by number. The fill is measured before a row is looked up,
 * so an overlong one fails whatever the number. Setters have to run before the phrase call that
 * should show their values.
 */
#include "phrases/narrantic.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <span>

#include "phrases/phrase_tables.h"

namespace tvr::narrantic {

namespace {

constexpr size_t kLongestFill = 32767;  // a 16-bit length
// Dice 0 to 6 choose the swinging sentence; 7 and above, and negative values, choose the called
// one.
constexpr int16_t kLastSwingingDie = 6;
// From this number on HomerunDes reads the walk table, with the number unchanged.
constexpr int16_t kFirstSharedHomeRunPhrase = 13;

// The result is a view into the argument, so it lives no longer than the caller's text. Only
// spaces are stripped, not tabs, and a text of nothing but spaces gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What every object stores; strings start empty and the die at 0.
struct Values {
  std::string homeTeam, visitorTeam, totalOuts, player2, fielder2;
  int16_t decisionDie = 0;
};

// The fill of one call, its trimmed length taken once before the index.
struct Fill {
  std::string_view asPassed;
  std::string_view trimmed;
};

PhraseStatus TakeFill(std::string_view strFill, Fill& fill) {
  fill.asPassed = strFill;
  fill.trimmed = TrimBlanks(strFill);
  // Blanks at the ends do not count: 32767 characters between them pass, 32768 overflow.
  return fill.trimmed.size() > kLongestFill ? PhraseStatus::Overflow : PhraseStatus::Ok;
}

// Builds a row's sentence: the tokens replaced, and upper-cased whole where
// the row says so.
PhraseStatus Build(const char* text, bool upcase, const Fill& fill, const Values& v, std::string& result) {
  // Assembled apart from result, so a failure at {S} leaves the caller's string as it was.
  std::string out;
  std::string_view rest = text == nullptr ? std::string_view() : std::string_view(text);
  while (!rest.empty()) {
    const size_t open = rest.find('{');
    // With no brace left, open is npos and this takes the whole remainder.
    out.append(rest.substr(0, open));
    if (open == std::string_view::npos) break;
    const size_t close = rest.find('}', open);
    const std::string_view token = rest.substr(open + 1, close - open - 1);
    rest = rest.substr(close + 1);
    // A token with none of the names below adds nothing to the sentence.
    if (token == "S") {
      // Checked only when the row holds {S}, so other rows accept a shorter fill. "RJSMITH" gives
      // "SMITH", and "RJ" gives an empty name.
      if (fill.trimmed.size() < 2) return PhraseStatus::InvalidArgument;
      out.append(fill.trimmed.substr(2));
    } else if (token == "F") {
      out.append(fill.asPassed);
    } else if (token == "P2") {
      out.append(v.player2);
    } else if (token == "F2") {
      out.append(v.fielder2);
    } else if (token == "HT") {
      out.append(v.homeTeam);
    } else if (token == "VT") {
      out.append(v.visitorTeam);
    } else if (token == "OUTS") {
      out.append(v.totalOuts);
    }
  }
  // Runs after the tokens are replaced, so stored values are raised too. The unsigned char
  // parameter matters: toupper is undefined for negative values other than EOF.
  if (upcase)
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  result = std::move(out);
  return PhraseStatus::Ok;
}

// A numbered phrase of a table: the empty sentence outside it.
PhraseStatus NumberedPhrase(std::span<const PhraseRow> rows, int16_t index, std::string_view strFill, const Values& v,
                            std::string& result, const std::function<const char*(const PhraseRow&)>& pick = nullptr) {
  Fill fill;
  if (const PhraseStatus s = TakeFill(strFill, fill); s != PhraseStatus::Ok) return s;
  // Row 0 is unused, so a table of 60 rows answers to 1 through 59. Testing for less than 1 first
  // keeps a negative index out of the unsigned cast.
  if (index < 1 || static_cast<size_t>(index) >= rows.size()) {
    result.clear();
    return PhraseStatus::Ok;
  }
  const PhraseRow& row = rows[index];
  // Without a pick the row's own text is used. A null text passes through Build as the empty
  // sentence with status Ok.
  return Build(pick ? pick(row) : row.text, row.upcase, fill, v, result);
}

// The properties that every class holds.
template <class Interface>
class Holder : public Interface {
 public:
  PhraseStatus HomeTeam(std::string_view value) override {
    v_.homeTeam = TrimBlanks(value);
    return PhraseStatus::Ok;
  }
  PhraseStatus VisitorTeam(std::string_view value) override {
    v_.visitorTeam = TrimBlanks(value);
    return PhraseStatus::Ok;
  }
  PhraseStatus TotalOuts(std::string_view value) override {
    // Kept with any blanks around it, unlike the team names.
    v_.totalOuts = value;
    return PhraseStatus::Ok;
  }

 protected:
  Values v_;
};

// ... and the second player and fielder of three of them.
template <class Interface>
class SecondPlayerHolder : public Holder<Interface> {
 public:
  PhraseStatus Player2(std::string_view value) override {
    const std::string_view trimmed = TrimBlanks(value);
    // Rejected before the assignment, so the earlier player stays stored.
    if (trimmed.size() < 2) return PhraseStatus::InvalidArgument;
    // The base class depends on the template parameter, so v_ is found only through this.
    this->v_.player2 = trimmed.substr(2);
    return PhraseStatus::Ok;
  }
  PhraseStatus Fielder2(std::string_view value) override {
    // Stored whole: no prefix is dropped and no blanks are trimmed.
    this->v_.fielder2 = value;
    return PhraseStatus::Ok;
  }
};

class Strikeouts : public Holder<ClsNRT1> {
 public:
  PhraseStatus DecisionDie(int16_t value) override {
    v_.decisionDie = value;
    return PhraseStatus::Ok;
  }
  PhraseStatus StrikeoutDes(int16_t Index, std::string_view strFill, std::string& result) override {
    // Read at each call, so a die set later changes the next sentence but not one already built.
    const bool swinging = v_.decisionDie >= 0 && v_.decisionDie <= kLastSwingingDie;
    return NumberedPhrase(StrikeoutRows(), Index, strFill, v_, result, [swinging](const PhraseRow& row) {
      // A row without a called sentence says its text for every die.
      return row.called == nullptr || swinging ? row.text : row.called;
    });
  }
};

class WildPlayPhrases : public SecondPlayerHolder<ClsNRT2> {
 public:
  PhraseStatus WildPlays(int16_t Index, std::string_view strFill, std::string& result) override {
    return NumberedPhrase(WildPlayRows(), Index, strFill, v_, result);
  }
};

class Walks : public Holder<ClsNRT3> {
 public:
  PhraseStatus WalkDes(int16_t Index, std::string_view strFill, std::string& result) override {
    return NumberedPhrase(WalkRows(), Index, strFill, v_, result);
  }
};

class HomeRuns : public Holder<ClsNRT4> {
 public:
  PhraseStatus HomerunDes(int16_t Index, std::string_view strFill, std::string& result) override {
    // The home-run class tells its own sentences first and the walk
    // class's after them, under the same numbers.
    if (Index >= kFirstSharedHomeRunPhrase) return NumberedPhrase(WalkRows(), Index, strFill, v_, result);
    return NumberedPhrase(HomeRunRows(), Index, strFill, v_, result);
  }
};

class RangeHits : public Holder<ClsNRT5> {
 public:
  PhraseStatus RangeHitDes(int16_t DesIndex, std::string& result) override {
    // There is no fill to pass on, so a row with {S} would make the call fail.
    return NumberedPhrase(RangeHitRows(), DesIndex, "", v_, result);
  }
};

class ErrorPhrases : public SecondPlayerHolder<ClsNRT6> {
 public:
  PhraseStatus Errors(int16_t Index, std::string_view strFill, std::string& result) override {
    return NumberedPhrase(ErrorRows(), Index, strFill, v_, result);
  }
};

class InfieldSingles : public SecondPlayerHolder<ClsNRT7> {
 public:
  PhraseStatus InfieldSingle(std::string_view c_lookup, std::string_view strFill, std::string& result) override {
    Fill fill;
    if (const PhraseStatus s = TakeFill(strFill, fill); s != PhraseStatus::Ok) return s;
    // Codes are compared exactly, letter case included, and the first matching row wins.
    for (const InfieldSingleRow& row : InfieldSingleRows())
      if (c_lookup == row.code) return Build(row.text, false, fill, v_, result);
    // An unknown code is no failure: the sentence is emptied and the status is Ok.
    result.clear();
    return PhraseStatus::Ok;
  }
};

// The classes by ProgID.
struct ClassEntry {
  const char* progId;
  // A plain function pointer, which lets the list be a compile-time constant.
  std::unique_ptr<PhraseObject> (*make)();
};
template <class T>
std::unique_ptr<PhraseObject> Make() {
  return std::make_unique<T>();
}
constexpr std::array<ClassEntry, 7> kClasses = {{
    /* strikeouts */ {"TVR.clsNRT1", Make<Strikeouts>},
    /* rare and wild plays */ {"TVR.clsNRT2", Make<WildPlayPhrases>},
    /* walks */ {"TVR.clsNRT3", Make<Walks>},
    /* home runs */ {"TVR.clsNRT4", Make<HomeRuns>},
    /* range plays */ {"TVR.clsNRT5", Make<RangeHits>},
    /* infield errors */ {"TVR.clsNRT6", Make<ErrorPhrases>},
    /* infield singles */ {"TVR.clsNRT7", Make<InfieldSingles>},
}};

}  // namespace

std::unique_ptr<PhraseObject> CreatePhraseObject(std::string_view progId) {
  for (const ClassEntry& c : kClasses)
    if (progId == c.progId) return c.make();
  return nullptr;
}

}  // namespace tvr::narrantic
