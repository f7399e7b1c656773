/*
 * Chooses and words the announcer's closing line from tables the caller passes in.
 * SpeakClosingLine drives both steps: FindRow matches the game state against the rows, then
 * Compose expands the braces of the chosen text before it goes to the screen. Matching only reads
 * GameState, while filling needs the whole Game because cities are looked up through it.
 * InningValue counts completed innings, with a half added for the bottom, so 8.0 is the top of the
 * ninth and 8.5 its bottom.
 */
#include "game/announcer/out_line_rows.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/announcer/team_city.h"

namespace tvr::out_line {

namespace {

// Doubling turns halves into whole numbers: 8.5 becomes 17 and passes, 8.25 becomes 16.5 and
// fails.
bool IsWholeOrHalf(float inningValue) {
  const float doubled = inningValue * 2;
  return std::floor(doubled) == doubled;
}
bool IsWhole(float inningValue) { return std::floor(inningValue) == inningValue; }

// Both ends of Within count: from 6 to 7.5 takes 6, 6.5, 7 and 7.5, but not 6.25.
bool InningFits(const HalfInning& h, float iv) {
  switch (h.test) {
    case Test::Any:
      return true;
    case Test::Below:
      return iv < h.from;
    case Test::Exactly:
      return iv == h.from;
    case Test::Within:
      return iv >= h.from && iv <= h.to && IsWholeOrHalf(iv);
    case Test::AtLeast:
      return iv >= h.from;
    case Test::Above:
      return iv > h.from;
  }
  return false;
}

// Batting flags must equal exactly 1. For tests that don't name a value, such as AtLeast, Top and
// Bottom rest on the flag alone.
bool SideFits(const HalfInning& h, const GameState& s) {
  // A half-inning named by its value is a top half at a whole value.
  const bool byValue = h.test == Test::Exactly || h.test == Test::Within;
  const bool topValue = !byValue || IsWhole(s.InningValue);
  const bool bottomValue = !byValue || !IsWhole(s.InningValue);
  switch (h.half) {
    case Half::Any:
      return true;
    case Half::Top:
      return topValue && s.VisitorBatting == 1;
    case Half::Bottom:
      return bottomValue && s.HomeBatting == 1;
    case Half::Own:
      return IsWhole(s.InningValue) ? s.VisitorBatting == 1 : s.HomeBatting == 1;
    case Half::Either:
      return s.VisitorBatting == 1 || s.HomeBatting == 1;
  }
  return false;
}

// Serves both the half-inning's runs and the fielding side's total; a negative count fits only
// Any.
bool RunsFit(RunCount want, int16_t runs) {
  switch (want) {
    case RunCount::Any:
      return true;
    case RunCount::None:
      return runs == 0;
    case RunCount::One:
      return runs == 1;
    case RunCount::Some:
      return runs > 0;
    case RunCount::Several:
      return runs > 1;
  }
  return false;
}

bool ScoreFits(Score want, int16_t bat, int16_t field) {
  switch (want) {
    case Score::Any:
      return true;
    case Score::Ahead:
      return bat > field;
    case Score::AheadOrLevel:
      return bat >= field;
    case Score::Level:
      return bat == field;
    case Score::Behind:
      return field > bat;
    case Score::BehindOrLevel:
      return field >= bat;
  }
  return false;
}

bool BasesFit(Bases want, int16_t baseState) {
  // The range check must precede the shift, which is undefined for a negative count. A state
  // outside 0 to 7 therefore fits no row, not even one with kAnyBases.
  return baseState >= 0 && baseState <= 7 && (want & (1u << baseState)) != 0;
}

std::string Number(int16_t n) { return std::to_string(n); }

std::string Name(const GameState& s, Side side) { return TrimBlanks(Of(s, side, sides::TeamName)); }

std::string City(Game& g, Side side) { return side == Side::Visitors ? GetVisitorTeamCity(g) : GetHomeTeamCity(g); }

// The fills that come from the game state.
std::optional<std::string> StateFill(Game& g, std::string_view key) {
  const GameState& s = g.state;
  const Side bat = BattingSide(s);
  const Side field = OtherSide(bat);
  const int16_t batRuns = Runs(s, bat);
  const int16_t fieldRuns = Runs(s, field);
  if (key == "bat") return Name(s, bat);
  if (key == "field") return Name(s, field);
  if (key == "visitors") return Name(s, Side::Visitors);
  if (key == "home") return Name(s, Side::Home);
  if (key == "batCity") return City(g, bat);
  if (key == "fieldCity") return City(g, field);
  if (key == "visitorsCity") return City(g, Side::Visitors);
  if (key == "homeCity") return City(g, Side::Home);
  if (key == "batRuns") return Number(batRuns);
  if (key == "fieldRuns") return Number(fieldRuns);
  if (key == "visitorsRuns") return Number(s.TeamRuns[0]);
  if (key == "homeRuns") return Number(s.TeamRuns[1]);
  if (key == "high") return Number(std::max(batRuns, fieldRuns));
  if (key == "low") return Number(std::min(batRuns, fieldRuns));
  if (key == "half") return Number(HalfInningRuns(s));
  if (key == "lead") {
    // The strict comparison leaves the side at bat first on a tie.
    const Side first = fieldRuns > batRuns ? field : bat;
    const Side second = OtherSide(first);
    return Name(s, first) + " - " + Number(Runs(s, first)) + " And " + Name(s, second) + " - " +
           Number(Runs(s, second));
  }
  // No value means an unknown key, which Compose can tell apart from a known fill that is empty.
  return std::nullopt;
}

}  // namespace

int16_t HalfInningRuns(const GameState& s) {
  const auto& lineScore = Batting(s, sides::LineScore);
  // Line scores are indexed from 1, so 8.0 and 8.5 both read slot 9.
  const double inning = std::floor(s.InningValue) + 1;
  // The negated test also catches NaN, and both bounds are checked before the cast, which is
  // undefined for values size_t can't hold.
  if (!(inning >= 1) || inning >= static_cast<double>(lineScore.size())) return 0;
  return lineScore[static_cast<size_t>(inning)];
}

const Row* FindRow(const GameState& s, std::span<const Closing> closings) {
  const int16_t halfRuns = HalfInningRuns(s);
  const int16_t bat = Runs(s, BattingSide(s));
  const int16_t field = Runs(s, FieldingSide(s));
  for (const Closing& c : closings) {
    // A half-inning that fits but has no fitting row doesn't end the search; later entries still
    // get their turn.
    if (!InningFits(c.when, s.InningValue) || !SideFits(c.when, s)) continue;
    for (const Row& row : c.rows) {
      if (RunsFit(row.runs, halfRuns) && ScoreFits(row.score, bat, field) && BasesFit(row.bases, s.BaseState) &&
          RunsFit(row.fieldingTotal, field))
        return &row;
    }
  }
  return nullptr;
}

std::string Compose(Game& g, std::string_view text, std::span<const Fill> fills) {
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('{', at);
    // A missing opening brace also leaves close at npos, so one check below copies the remaining
    // text in both cases.
    const size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      line += text.substr(at);
      break;
    }
    line += text.substr(at, open - at);
    const std::string_view key = text.substr(open + 1, close - open - 1);
    // The phrasing's own fills come first and can override a state key; among duplicates the first
    // wins. Inserted text isn't scanned for braces again.
    const auto own = std::find_if(fills.begin(), fills.end(), [&](const Fill& f) { return f.key == key; });
    if (own != fills.end()) {
      line += own->text;
    } else if (auto filled = StateFill(g, key)) {
      line += *filled;
    } else {
      // A key no one fills is shown as it stands rather than lost.
      line += text.substr(open, close - open + 1);
    }
    at = close + 1;
  }
  return line;
}

bool SpeakClosingLine(Game& g, std::span<const Closing> closings, std::span<const Fill> fills) {
  const Row* row = FindRow(g.state, closings);
  if (row == nullptr) return false;
  g.screen.WriteAnnouncerLine(Compose(g, row->text, fills));
  return true;
}

std::string ShownBatterName(const GameState& s) {
  const std::string name = TrimBlanks(s.CurrentBatterName);
  // Trimming comes first so that leading blanks aren't cut as the prefix: "  B.BONDS   " gives
  // "BONDS". Names of two characters or fewer give an empty string.
  return name.size() > 2 ? name.substr(2) : std::string();
}

}  // namespace tvr::out_line
