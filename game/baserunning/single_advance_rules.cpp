/*
 * Works out from a singles-advance code, the outs, the runner's speed and the fielder how far the
 * runner from first goes on a single. A code is first brought to a plain form, then the outs pick
 * one of its two words, and the word with the speed letter gives the base. Where no listed code
 * applies, the fielder's position decides instead. MoveTrailingRunnerOnSingle joins these steps
 * and moves the runner, while the checks on the state sort out what kind of single it is.
 */
#include "game/baserunning/single_advance_rules.h"

#include <algorithm>
#include <array>

#include "common/storage/file_io.h"
#include "game/baserunning/single_runners.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

constexpr std::string_view kOutfieldCheckMark = "OF CK";

// Entries must be in the form PlainSinglesAdvanceCode returns, with one blank before the
// parenthesis, or they never match. "AB-cd (AB-cd)" is not among them, so a trailing runner is
// never given a try for third.
constexpr std::array<std::string_view, 5> kTrailingRunnerCodes = {"2nd (2nd)", "2nd (A-3rd)", "A-3rd (AB-3rd)",
                                                                  "AB-3rd (3rd)", "3rd (3rd)"};
constexpr std::array<std::string_view, 7> kRunnerOnFirstCodes = {
    "2nd (2nd)", "2nd (A-3rd)", "A-3rd (AB-3rd)", "AB-3rd (3rd)", "AB-3rd (AB-3rd)", "3rd (3rd)", "AB-cd (AB-cd)"};
constexpr std::array<std::string_view, 3> kLeadRunnerCodes = {"cd (cd)", "cd (Hm)", "Hm (Hm)"};

// What a word does with the runner from first: the speed letters that take
// the extra base ("*" every runner, "" none) and whether it is a try against
// a throw.
struct WordRule {
  std::string_view word;
  std::string_view speeds;
  // Given only to a runner whose speed qualifies; any other stops at second. For "2nd", with no
  // speeds listed, it is therefore never used.
  FirstRunnerGoes extraBase;
};
constexpr std::array<WordRule, 5> kWordRules = {{
    {"2nd", "", FirstRunnerGoes::Third},
    {"A-3rd", "A", FirstRunnerGoes::Third},
    {"AB-3rd", "AB", FirstRunnerGoes::Third},
    {"3rd", "*", FirstRunnerGoes::Third},
    {"AB-cd", "AB", FirstRunnerGoes::TryForThird},
}};

// By the fielder: left field takes third with speed A, center with A or B,
// right field always.
struct FielderRule {
  int16_t fielder;
  std::string_view speeds;
};
constexpr std::array<FielderRule, 3> kFielderRules = {{{7, "A"}, {8, "AB"}, {9, "*"}}};

bool SpeedQualifies(std::string_view speeds, int16_t speed) {
  if (speeds == "*") return true;
  // The range is checked before the cast to char, so a speed that was never read matches no
  // letters. 'B' qualifies under "AB" but not under "A".
  return speed >= 'A' && speed <= 'D' && speeds.find(static_cast<char>(speed)) != std::string_view::npos;
}

// Whether the rule depends on the runner's speed at all.
bool DependsOnSpeed(std::string_view speeds) { return !speeds.empty() && speeds != "*"; }

template <size_t N>
bool Listed(const std::array<std::string_view, N>& codes, std::string_view code) {
  // A malformed code turns into an empty string, which is in none of the lists.
  const std::string plain = PlainSinglesAdvanceCode(code);
  return std::find(codes.begin(), codes.end(), plain) != codes.end();
}

}  // namespace

bool IsOneBaseSingle(const GameState& s) { return s.PopUpPlay != 0 || (s.RangeCheckDone == 1 && s.Outs < 2); }

// Besides answering, this shows the hit-and-run chart, so a second call in the same play can show
// it again. The chart is left out on quick play and when the hit came from a range check.
bool IsRunningSingle(Game& g) {
  const GameState& s = g.state;
  const bool rangeCheckHit = s.RangeCheckDone == 1;
  if (!(s.HitAndRunOn == 1 || (rangeCheckHit && s.Outs == 2))) return false;
  if (s.HitAndRunOn == 1 && !rangeCheckHit && !IsQuickPlay(g)) ShowHitAndRunChart(g);
  return true;
}

bool InArmCheckSingleBand(const Game& g) {
  return g.state.OutfieldArmChecked != 0 && g.play.OutfieldCheck.ArmCheckLowBand == 0;
}

bool InArmCheckLowBand(const Game& g) {
  return g.state.OutfieldArmChecked != 0 && g.play.OutfieldCheck.ArmCheckLowBand != 0;
}

// "2nd (A-3rd) OF CK" loses its mark and outer blanks and comes back as "2nd (A-3rd)". A code
// without both parentheses, or with nothing before or between them, comes back empty.
std::string PlainSinglesAdvanceCode(std::string_view code) {
  std::string text(code);
  const size_t mark = text.find(kOutfieldCheckMark);
  if (mark != std::string::npos) text.erase(mark, kOutfieldCheckMark.size());
  const size_t open = text.find('(');
  // The search starts at the opening parenthesis, so the length taken below cannot turn negative.
  const size_t close = text.find(')', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || close == std::string::npos) return "";
  const std::string before = TrimBlanks(std::string_view(text).substr(0, open));
  const std::string inside = TrimBlanks(std::string_view(text).substr(open + 1, close - open - 1));
  if (before.empty() || inside.empty()) return "";
  return before + " (" + inside + ")";
}

std::optional<std::string> SinglesAdvanceWord(std::string_view code, int16_t outs) {
  const std::string plain = PlainSinglesAdvanceCode(code);
  if (plain.empty()) return std::nullopt;
  const size_t open = plain.find(" (");
  // The word before the parenthesis holds for none or one out, the word inside for two. In "2nd
  // (A-3rd)" the blank is at 3 and the length is 11, so the second word starts at 5 and runs 11 -
  // 3 - 3 = 5 characters: "A-3rd".
  return outs < 2 ? plain.substr(0, open) : plain.substr(open + 2, plain.size() - open - 3);
}

// A word that is not in the table sends him to second, the base he has to reach anyway with the
// batter taking first.
FirstRunnerGoes FirstRunnerByWord(std::string_view word, int16_t speed) {
  for (const WordRule& rule : kWordRules)
    if (rule.word == word) return SpeedQualifies(rule.speeds, speed) ? rule.extraBase : FirstRunnerGoes::Second;
  return FirstRunnerGoes::Second;
}

FirstRunnerGoes FirstRunnerByFielder(int16_t fielder, int16_t speed) {
  for (const FielderRule& rule : kFielderRules)
    if (rule.fielder == fielder)
      return SpeedQualifies(rule.speeds, speed) ? FirstRunnerGoes::Third : FirstRunnerGoes::Second;
  return FirstRunnerGoes::Second;
}

// Tells the caller whether a card must be read at all: "2nd" and "3rd" give the same base at every
// speed.
bool WordReadsSpeed(std::string_view word) {
  for (const WordRule& rule : kWordRules)
    if (rule.word == word) return DependsOnSpeed(rule.speeds);
  return false;
}

bool FielderRuleReadsSpeed(int16_t fielder) {
  for (const FielderRule& rule : kFielderRules)
    if (rule.fielder == fielder) return DependsOnSpeed(rule.speeds);
  return false;
}

bool IsTrailingRunnerCode(std::string_view code) { return Listed(kTrailingRunnerCodes, code); }
bool IsRunnerOnFirstCode(std::string_view code) { return Listed(kRunnerOnFirstCodes, code); }
bool IsLeadRunnerCode(std::string_view code) { return Listed(kLeadRunnerCodes, code); }

void MoveTrailingRunnerOnSingle(Game& g, bool byFielder, bool speedRead, std::string_view thirdLine) {
  GameState& s = g.state;
  const std::string& code = g.play.SinglesAdvanceSpR1;
  // A code off the list moves him by the fielder, as the other branches do,
  // rather than leaving him where the batter is about to stand.
  const bool useCode = !byFielder && IsTrailingRunnerCode(code);
  // The optional can be read without a test because a listed code is never empty in its plain
  // form.
  const std::string word = useCode ? *SinglesAdvanceWord(code, s.Outs) : std::string();
  const int16_t fielder = s.FielderPosition[0];
  const bool needsSpeed = useCode ? WordReadsSpeed(word) : FielderRuleReadsSpeed(fielder);
  // A caller that passes speedRead as true must already have this runner's letter in
  // RunnerSpeedLetter, since it is used as it stands.
  if (needsSpeed && !speedRead) {
    // ReadRunnerSpeed goes by the active runner's name, so the man on first is made active before
    // it.
    MakeActiveRunner(g, kFirstBase);
    ReadRunnerSpeed(g);
  }
  const FirstRunnerGoes goes =
      useCode ? FirstRunnerByWord(word, s.RunnerSpeedLetter) : FirstRunnerByFielder(fielder, s.RunnerSpeedLetter);
  if (goes == FirstRunnerGoes::Second) {
    // The line finds the runner by his base, so it is told while he is still on first.
    SayRunner(g, kFirstBase, " ROUNDS SECOND AND GOES BACK TO THE BAG");
    MoveRunner(s, kFirstBase, kSecondBase);
  } else {
    SayRunner(g, kFirstBase, thirdLine);
    MoveRunner(s, kFirstBase, kThirdBase);
  }
}

}  // namespace tvr
