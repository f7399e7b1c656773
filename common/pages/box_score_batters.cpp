/*
 * Works out which batters a club's box score lists, in what order and with which mark.
 * BoxScoreBatters walks the nine slots, putting the starter first and then the substitutes of that
 * slot, and takes a substitute's mark from the game state, where BoxScoreSubMark gives write
 * access to it. "ph" is the fallback throughout for a substitute without a usable mark.
 */
#include "common/pages/box_score_batters.h"

#include <algorithm>

#include "common/storage/file_io.h"

namespace tvr {

namespace {

// The empty entry 0 lets a position number index the table directly.
constexpr const char* kPositionMarks[] = {"", "p", "c", "1b", "2b", "3b", "ss", "lf", "cf", "rf", "dh"};
constexpr const char* kPinchHitMark = "ph";
constexpr const char* kPinchRunMark = "pr";

// Item 27 holds the home list's marks in entries 1..10, the visitors' in
// 11..20.
size_t MarkIndex(Side side, size_t entry) { return (side == Side::Home ? 1 : 11) + entry; }

bool IsMark(const std::string& mark) {
  if (mark == kPinchHitMark || mark == kPinchRunMark) return true;
  // Starts past the empty entry, or a blank mark would count as valid.
  return std::any_of(std::begin(kPositionMarks) + 1, std::end(kPositionMarks),
                     [&mark](const char* position) { return mark == position; });
}

}  // namespace

std::string PositionMark(int position) { return position >= 1 && position <= 10 ? kPositionMarks[position] : ""; }

std::string SubstituteMark(int16_t role) {
  if (role == kCameInToPinchRun) return kPinchRunMark;
  const std::string position = PositionMark(role);
  // Pinch hitters need no case of their own: a role that is neither a pinch run nor a position
  // 1..10 ends here.
  return position.empty() ? kPinchHitMark : position;
}

// `entry` is not checked and must be 0..9: the home side's 9 is element 10, and 10 would already
// be the visitors' first.
std::string& BoxScoreSubMark(GameState& s, Side side, size_t entry) {
  return s.BoxScoreSubMarks[MarkIndex(side, entry)];
}

std::string ShownBoxScoreSubMark(const GameState& s, Side side, size_t entry) {
  // Must come before the lookup, which would otherwise read the other side's marks or past them.
  if (entry >= kBoxScoreSubEntries) return kPinchHitMark;
  const std::string mark = TrimBlanks(s.BoxScoreSubMarks[MarkIndex(side, entry)]);
  return IsMark(mark) ? mark : kPinchHitMark;
}

std::vector<BoxScoreBatter> BoxScoreBatters(const GameState& s, Side side, const std::vector<RosterRecord>& hitters) {
  const auto& starters = Of(s, side, sides::StartingLineup);
  const auto& positions = Of(s, side, sides::StartingPositions);
  const auto& subs = Of(s, side, sides::BoxScoreSubs);
  const auto& subSlots = Of(s, side, sides::BoxScoreSubSlots);
  // Element 0 of the lineup is skipped, as slots count from 1. `code` must come already trimmed.
  auto started = [&starters](const std::string& code) {
    return std::any_of(starters.begin() + 1, starters.end(),
                       [&code](const std::string& starter) { return TrimBlanks(starter) == code; });
  };
  std::vector<BoxScoreBatter> batters;
  for (int slot = 1; slot <= 9; ++slot) {
    const std::string& starter = starters[static_cast<size_t>(slot)];
    if (!TrimBlanks(starter).empty())
      batters.push_back({starter, PositionMark(positions[static_cast<size_t>(slot)]), false});
    // The whole list is scanned for each slot, which groups the substitutes by slot and keeps
    // their list order within it.
    for (size_t k = 0; k < subs.size(); ++k) {
      const std::string sub = TrimBlanks(subs[k]);
      if (subSlots[k] != slot || sub.empty() || started(sub)) continue;
      // The search goes on after a match, so two rostered hitters with the same code give two
      // lines, and a code not on the roster gives none.
      for (const RosterRecord& r : hitters)
        if (TrimBlanks(r.BatterCode) == sub) batters.push_back({r.BatterCode, ShownBoxScoreSubMark(s, side, k), true});
    }
  }
  return batters;
}

std::string BoxScoreBatterLabel(const std::string& shownName, const BoxScoreBatter& batter) {
  return shownName + " " + batter.mark + (batter.substitute ? " " : "");
}

}  // namespace tvr
