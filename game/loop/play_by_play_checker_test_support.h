#pragma once
// The play-by-play checker of the soaks: a game told line by line with no
// display, and after every play (the stretch from one defense decision to
// the next) what its lines said, what the score sheet got and what the
// players' files counted, held against each other:
// - no count of any player's game line is below zero, nor are earned runs
//   above runs;
// - the fielder whose error count rose is of the side in the field, had his
//   error rating read and is named by a line of the play; a line that
//   charges or tells a misplay names a fielder charged; an "E" code names
//   the position of a fielder charged, and an error on a fly ball or a
//   grounder gets one; a fly ball's error check judges an outfielder;
// - "BACK TO BACK" follows a home run by the previous batting slot of the
//   same half-inning, on a play that is a home run;
// - a fielder named by a fielder's line (error rating, range, arm, double
//   play rating, charge) is on the field; a runner named by a runner's line
//   is on base, on the base the line says, or at bat; the steal check's
//   ratings name the pitcher or a runner;
// - the score sheet got a hit's, a walk's, a strikeout's and a hit by
//   pitch's code exactly when the batter's file counted one, and an out's
//   code only for a play that made the outs;
// - the scoreboard's runs, hits and errors moved as the files' did;
// - a one-two-three line closes a half-inning in which three batters came
//   up, and names the pitcher on the mound or the club at bat.
// After the game every box-score substitute line is a listed substitute,
// the score sheet's substitute rows hold the same players, and each of them
// batted, fielded or ran.

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/pages/box_score_batters.h"
#include "common/pages/box_score_model.h"
#include "common/pages/score_sheet_grid.h"
#include "common/storage/file_io.h"
#include "game/boxscore/box_score_renderer.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/loop/game_lines_test_support.h"

namespace tvr::testing_support {

// Where the game stood when a line was told.
struct LineContext {
  Side batting = Side::Visitors;
  float inning = 0;
  int16_t outs = 0;
  std::array<std::string, 4> bases;      // 1..3: the runners' trimmed codes
  std::array<std::string, 10> fielders;  // 1..9: the fielding side's order
  std::array<int16_t, 10> positions{};   // and their positions
  std::string fieldingPitcher;
  std::array<std::string, 10> batters;  // 1..9: the batting side's order
  std::string batter;                   // at the plate
  int16_t battingSlot = 0;              // his slot
  std::string cardResult;
  bool throwJudged = false;  // a dropped throw or a steal's throw is judged
  // The line belongs to the batted ball of the plate appearance (not to a
  // steal, a pickoff or a change before it).
  bool resolvingPlateAppearance = false;
};

struct PlayByPlayLine {
  std::string text;
  LineContext at;
};

inline LineContext PlayByPlayContextOf(const Game& g) {
  const GameState& s = g.state;
  LineContext c;
  c.batting = BattingSide(s);
  c.inning = s.InningValue;
  c.outs = s.Outs;
  c.bases = {"", TrimBlanks(s.RunnerNameFirst), TrimBlanks(s.RunnerNameSecond), TrimBlanks(s.RunnerNameThird)};
  const Side fielding = OtherSide(c.batting);
  for (int slot = 1; slot <= 9; ++slot) {
    c.fielders[slot] = TrimBlanks(Of(s, fielding, sides::Lineup)[slot]);
    c.positions[slot] = Of(s, fielding, sides::Positions)[slot];
    c.batters[slot] = TrimBlanks(Of(s, c.batting, sides::Lineup)[slot]);
  }
  c.fieldingPitcher = TrimBlanks(Of(s, fielding, sides::Pitcher));
  const int slot = Of(s, c.batting, sides::BattingSlot);
  c.batter = slot >= 1 && slot <= 9 ? c.batters[slot] : "";
  c.battingSlot = static_cast<int16_t>(slot);
  c.cardResult = s.CardResult;
  c.throwJudged =
      g.play.ErrorCheckKind.DroppedThrow != 0 || g.play.ErrorCheckKind.Steal != 0 || g.play.ErrorCheckKind.Pickoff != 0;
  return c;
}

// Keeps every line the game tells, with where the game stood.
class PlayByPlayScreen : public HeadlessScreen {
 public:
  void WriteAnnouncerLine(std::string_view line) override {
    LineContext at = game != nullptr ? PlayByPlayContextOf(*game) : LineContext{};
    at.resolvingPlateAppearance = resolvingPlateAppearance;
    lines.push_back({std::string(line), std::move(at)});
  }
  const Game* game = nullptr;
  // Set by the soak while the loop resolves the plate appearance's roll.
  bool resolvingPlateAppearance = false;
  std::vector<PlayByPlayLine> lines;
};

// A player's name as the lines show it: his code trimmed, less its two
// first-name letters.
inline std::string ShownInLines(std::string_view code) {
  const std::string trimmed = TrimBlanks(code);
  return trimmed.size() > 2 ? trimmed.substr(2) : trimmed;
}

// A code of the given kinds, whatever alternative or range check it came
// through.
inline bool IsCodeOf(std::string code, std::initializer_list<const char*> kinds) {
  if (code.rfind("RNG-", 0) == 0) code = code.substr(4);
  for (const char* kind : kinds)
    if (code.rfind(kind, 0) == 0) return true;
  return false;
}
inline bool IsFlyCode(const std::string& code) { return IsCodeOf(code, {"LF", "NF", "SF", "DF"}); }
inline bool IsGrounderCode(const std::string& code) { return IsCodeOf(code, {"HG", "RG", "SG"}); }

struct CheckerTotals {
  long games = 0, plays = 0, lines = 0;
  long errorsCharged = 0, flyErrorChecks = 0, backToBack = 0, homeRuns = 0;
  long namesChecked = 0, codesChecked = 0, substitutes = 0;
};

class PlayByPlayChecker {
 public:
  PlayByPlayChecker(Game& g, PlayByPlayScreen& screen, std::string label, CheckerTotals& totals)
      : g_(g), screen_(screen), label_(std::move(label)), totals_(totals) {
    teams_ = {TrimBlanks(g.state.VisitorTeamName), TrimBlanks(g.state.HomeTeamName)};
    for (int side = 0; side < 2; ++side) {
      const auto roster = ReadRoster(PlayerFileName(g.seasonFolder, teams_[side], TeamFile::Roster));
      for (const auto& r : roster.Hitters) {
        AddName(side, r.BatterCode);
        hitters_[side].insert(TrimBlanks(r.BatterCode));
      }
      for (const auto& r : roster.Pitchers) AddName(side, r.PitcherCode);
    }
    ++totals_.games;
    screen_.game = &g_;
  }

  // Before the play: what the files and the game hold.
  void StartPlay() { StartPlayFrom(ReadGameLines(g_.seasonFolder, {teams_[0], teams_[1]})); }

  // The play ends and the next begins with no step of the game between:
  // the next starts from the files the end read, not from a second reading.
  void EndPlayAndStartNext() {
    EndPlay();
    StartPlayFrom(after_);
  }

  // After the play: every check of the play.
  void EndPlay() {
    after_ = ReadGameLines(g_.seasonFolder, {teams_[0], teams_[1]});
    ++totals_.plays;
    totals_.lines += static_cast<long>(screen_.lines.size());
    for (const PlayByPlayLine& line : screen_.lines) NoteWhoPlayed(line.at);
    NoteWhoPlayed(start_);
    CheckCountsNeverNegative();
    CheckErrors();
    CheckBackToBack();
    CheckNamedPlayers();
    CheckScoreSheetCodes();
    CheckPlayTotals();
    CheckInOrderLines();
    RememberTurn();
    screen_.lines.clear();
  }

  // After the game: the substitutes of the box score and the score sheet.
  void EndGame() {
    const BoxScorePage page = RenderBoxScore(g_);
    const std::array<std::vector<std::string>, 2> boxRows = BoxScoreSubstituteNames(page);
    for (int side = 0; side < 2; ++side) {
      const Side s = side == 0 ? Side::Visitors : Side::Home;
      // Who has a box-score line as a substitute: a listed roster hitter
      // who did not start.
      std::vector<std::string> substitutes;
      for (int k = 0; k < 10; ++k) {
        const std::string code = TrimBlanks(Of(g_.state, s, sides::BoxScoreSubs)[k]);
        const auto& starters = Of(g_.state, s, sides::StartingLineup);
        const bool starter = std::any_of(starters.begin() + 1, starters.end(),
                                         [&](const std::string& c) { return TrimBlanks(c) == code; });
        if (!code.empty() && !starter && hitters_[side].count(code) != 0) substitutes.push_back(code);
      }
      std::multiset<std::string> boxNames, listedNames, sheetNames;
      for (const std::string& name : boxRows[side]) boxNames.insert(ToUpperAscii(name));
      for (const std::string& code : substitutes) listedNames.insert(ToUpperAscii(BoxScoreDisplayName(code)));
      if (boxNames != listedNames)
        Fault("end of game",
              teams_[side] + " box-score substitute lines " + Join(boxNames) + " for " + Join(listedNames));
      // The score sheet's rows hold the same players; its names are the
      // codes less their first-name letters.
      const ReportGrid sheet = DrawScoreSheet(g_.state, s);
      for (int row = 29; row < kScoreSheetRows; ++row) {
        const std::string name = TrimBlanks(sheet.At(row, 0).Text);
        if (!name.empty()) sheetNames.insert(name);
      }
      std::multiset<std::string> substituteNames;
      for (const std::string& code : substitutes) substituteNames.insert(ShownInLines(code));
      if (sheetNames != substituteNames)
        Fault("end of game",
              teams_[side] + " substitutes: box score " + Join(substituteNames) + ", score sheet " + Join(sheetNames));
      for (const std::string& code : substitutes) {
        ++totals_.substitutes;
        const auto b = after_.batting.find(teams_[side] + "/" + code);
        const bool batted = b != after_.batting.end() &&
                            b->second.GameAtBats + b->second.GameHitByPitch + b->second.GameSacrificeFlies > 0;
        if (!batted && fielded_.count(code) == 0 && ran_.count(code) == 0)
          Fault("end of game", teams_[side] + " substitute " + code + " (" + SubstituteEntry(s, code) +
                                   ") has a box-score line but never batted, fielded or ran");
      }
    }
  }

  std::vector<std::string> faults;

 private:
  void AddName(int side, const std::string& code) {
    const std::string trimmed = TrimBlanks(code);
    if (trimmed.empty()) return;
    const std::string shown = ShownInLines(trimmed);
    names_[side][shown].insert(trimmed);
  }

  // The names of the substitutes' lines of the box score, visitors first:
  // a line whose name ends in its mark and a blank ("Doe ph ").
  static std::array<std::vector<std::string>, 2> BoxScoreSubstituteNames(const BoxScorePage& page) {
    std::array<std::vector<std::string>, 2> names;
    int section = -1;
    for (const BoxScoreRow& row : page.Rows) {
      if (row.Texts.empty()) continue;
      if (std::any_of(row.Texts.begin(), row.Texts.end(), [](const BoxScoreText& t) { return t.Text == "AB"; })) {
        ++section;
        continue;
      }
      const std::string& label = row.Texts.front().Text;
      if (section < 0 || section > 1 || row.Texts.front().Column != 2 || label.empty() || label.back() != ' ') continue;
      const std::string trimmed = TrimBlanks(label);
      const size_t mark = trimmed.rfind(' ');
      if (mark != std::string::npos) names[section].push_back(trimmed.substr(0, mark));
    }
    return names;
  }

  // How and when a substitute came in, for the fault's text.
  std::string SubstituteEntry(Side side, const std::string& code) const {
    const GameState& s = g_.state;
    for (int k = 0; k < 10; ++k)
      if (TrimBlanks(Of(s, side, sides::BoxScoreSubs)[k]) == code)
        return "mark " + ShownBoxScoreSubMark(s, side, static_cast<size_t>(k)) + ", slot " +
               std::to_string(Of(s, side, sides::BoxScoreSubSlots)[k]);
    return "not listed";
  }

  static std::string Join(const std::multiset<std::string>& names) {
    std::string out = "{";
    for (const std::string& n : names) out += (out.size() > 1 ? ", " : "") + n;
    return out + "}";
  }

  void Fault(const std::string& check, const std::string& what) {
    std::string text = label_ + " inning " + std::to_string(start_.inning).substr(0, 4) + ", " + check + ": " + what;
    for (const PlayByPlayLine& line : screen_.lines) text += "\n    | " + line.text;
    faults.push_back(text);
  }

  void NoteWhoPlayed(const LineContext& at) {
    for (int slot = 1; slot <= 9; ++slot)
      if (!at.fielders[slot].empty()) fielded_.insert(at.fielders[slot]);
    for (int base = 1; base <= 3; ++base)
      if (!at.bases[base].empty()) ran_.insert(at.bases[base]);
  }

  // The players, by code, whose game errors rose in the play.
  std::vector<std::pair<int, std::string>> ErrorsCharged() const {
    std::vector<std::pair<int, std::string>> charged;
    for (const auto& [who, record] : after_.batting) {
      const auto was = before_.batting.find(who);
      const int before = was == before_.batting.end() ? 0 : was->second.GameErrors;
      const size_t slash = who.find('/');
      const int side = who.substr(0, slash) == teams_[0] ? 0 : 1;
      for (int n = before; n < record.GameErrors; ++n) charged.emplace_back(side, who.substr(slash + 1));
    }
    return charged;
  }

  // The codes the play wrote on a side's score sheet.
  std::vector<std::string> NewCodes(Side side) const {
    const auto& was = side == Side::Visitors ? state_.VisitorScoreSheet : state_.HomeScoreSheet;
    const auto& now = side == Side::Visitors ? g_.state.VisitorScoreSheet : g_.state.HomeScoreSheet;
    std::vector<std::string> codes;
    for (size_t cell = 0; cell < now.size(); ++cell)
      for (size_t k = 0; k < now[cell].size(); ++k)
        if (now[cell][k] != was[cell][k] && !TrimBlanks(now[cell][k]).empty())
          codes.push_back(TrimBlanks(now[cell][k]));
    return codes;
  }

  // Each name a pattern caught, with the code of the side's player so shown
  // (empty when the side has none); a name two of its players share is
  // passed over.
  template <typename Check>
  void ForEachNamed(const std::smatch& m, int side, Check check) {
    for (size_t i = 1; i < m.size(); ++i) {
      if (!m[i].matched) continue;
      const std::optional<std::string> code = Named(side, m[i]);
      if (!code) continue;
      ++totals_.namesChecked;
      check(std::string(m[i]), *code);
    }
  }

  // The name stands in the line as a word of its own.
  static bool NamesWord(const std::string& line, const std::string& name) {
    for (size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
      const bool before = at == 0 || !std::isalpha(static_cast<unsigned char>(line[at - 1]));
      const size_t end = at + name.size();
      const bool after = end == line.size() || !std::isalpha(static_cast<unsigned char>(line[end]));
      if (before && after) return true;
    }
    return false;
  }

  static std::string BasesText(const LineContext& at) {
    return "1st " + at.bases[1] + ", 2nd " + at.bases[2] + ", 3rd " + at.bases[3];
  }

  // The fielder's position in the play: where the last line found him (he
  // may have come in after the play began), else where it began.
  int PositionInPlay(const std::string& code) const {
    for (auto it = screen_.lines.rbegin(); it != screen_.lines.rend(); ++it)
      if (const int position = PositionOf(it->at, code); position != 0) return position;
    return PositionOf(start_, code);
  }

  // The fielder at a position as the play began; empty for none.
  std::string FielderAtStart(int position) const {
    for (int slot = 1; slot <= 9; ++slot)
      if (start_.positions[slot] == position) return start_.fielders[slot];
    return "";
  }

  static int PositionOf(const LineContext& at, const std::string& code) {
    for (int slot = 1; slot <= 9; ++slot)
      if (at.fielders[slot] == code) return at.positions[slot];
    if (at.fieldingPitcher == code) return 1;
    return 0;
  }

  static bool OnTheField(const LineContext& at, const std::string& code) {
    return at.fieldingPitcher == code ||
           std::find(at.fielders.begin() + 1, at.fielders.end(), code) != at.fielders.end();
  }

  // The code of the player of `side` shown as `name`: empty when the club
  // has none, nothing when two of its players share the name.
  std::optional<std::string> Named(int side, const std::string& name) const {
    const auto it = names_[side].find(name);
    if (it == names_[side].end()) return std::string();
    if (it->second.size() != 1) return std::nullopt;
    return *it->second.begin();
  }

  void CheckCountsNeverNegative() {
    const std::string negative = NegativeGameCounts(after_);
    if (!negative.empty()) Fault("game lines below zero", negative);
  }

  // An error line names the fielder whose error count rose, the "E" code
  // names his position, and a fly ball's error check judges an outfielder.
  void CheckErrors() {
    // The lines that charge an error, and those that tell a fielder's
    // misplay (a misplay on a hit charges none aloud).
    static const std::regex kCharge(
        R"(^(?:THAT'S AN ERROR ON (.+)|(.+) IS CHARGED WITH AN ERROR|RULE IT A HIT AND (?:A TWO BASE )?ERROR ON (.+)|AN ERROR ON (.+)|ON THE THROWING ERROR BY (.+)|(.+) IS GIVEN AN ERROR ON THE THROW)$)");
    static const std::regex kMisplay(
        R"(^(?:(.+) BOBBLES (?:IT!|THE BALL)|BALL GOES OFF (.+)'S BODY|(.+) MAKES ERRANT THROW ON LEAD BASERUNNER!|(.+) MAKES A DIVING ATTEMPT - THE BALL IS DEFLECTED!|(.+) IN HIS TRACKS - HE DROPS IT!|(.+) DROPS IT!.*|(.+) CAN'T COME UP WITH IT CLEANLY!|IT GOES THROUGH (.+)'S LEGS!|(.+) KICKS THE BALL .*|(.+) PICKS IT UP AND FUMBLES THE BALL!)$)");
    static const std::regex kRating(R"(^(.+) ERROR RATING = -?\d+$)");
    const auto charged = ErrorsCharged();
    totals_.errorsCharged += static_cast<long>(charged.size());
    const int fielding = SideNumber(OtherSide(start_.batting));
    std::set<std::string> rated, told, misplayed;
    // The kinds of play whose error checks were made: a fly ball's and a
    // grounder's error is scored "E" and the fielder's position.
    bool flyCheck = false, otherCheck = false, scoredCheck = false;
    for (const PlayByPlayLine& line : screen_.lines) {
      std::smatch m;
      if (std::regex_match(line.text, m, kRating)) {
        const std::string code = Named(SideNumber(OtherSide(line.at.batting)), m[1]).value_or("");
        rated.insert(m[1]);
        const bool batted = line.at.resolvingPlateAppearance && !line.at.throwJudged;
        const bool fly = batted && IsFlyCode(line.at.cardResult);
        flyCheck = flyCheck || fly;
        otherCheck = otherCheck || !fly;
        scoredCheck = scoredCheck || fly || (batted && IsGrounderCode(line.at.cardResult));
        if (fly) {
          ++totals_.flyErrorChecks;
          const int position = PositionOf(line.at, code);
          if (!code.empty() && (position < 7 || position > 9))
            Fault("fly-ball error check",
                  std::string(m[1]) + " (position " + std::to_string(position) + ") judged on " + line.at.cardResult);
        }
        continue;
      }
      const bool charge = std::regex_match(line.text, m, kCharge);
      if (!charge && !std::regex_match(line.text, m, kMisplay)) continue;
      for (size_t i = 1; i < m.size(); ++i)
        if (m[i].matched && m[i] != "HE") (charge ? told : misplayed).insert(m[i]);
    }
    std::set<std::string> chargedShown;
    for (const auto& [side, code] : charged) {
      const std::string shown = ShownInLines(code);
      chargedShown.insert(shown);
      if (side != fielding) Fault("error", code + " of the side at bat was charged with an error");
      // A grounder's check moved to the pivot man covering second rates him
      // and charges the middle infielder who fielded the ball.
      const int position = PositionInPlay(code);
      const bool pivotRated =
          (position == 4 || position == 6) && rated.count(ShownInLines(FielderAtStart(position == 4 ? 6 : 4))) != 0;
      if (rated.count(shown) == 0 && !pivotRated)
        Fault("error", code + " was charged without his error rating being read");
      // Not every telling of a misplay is a fixed phrase ("... CHARGES IT -",
      // "HE OVERRUNS THE BALL!"): he is named by a line of the play.
      const bool namedInPlay = std::any_of(screen_.lines.begin(), screen_.lines.end(), [&](const PlayByPlayLine& l) {
        return !std::regex_match(l.text, kRating) && NamesWord(l.text, shown);
      });
      if (told.count(shown) == 0 && misplayed.count(shown) == 0 && !namedInPlay)
        Fault("error", code + " was charged but no line of the play names him");
      if (flyCheck && !otherCheck) {
        if (position < 7 || position > 9)
          Fault("fly-ball error", code + " (position " + std::to_string(position) + ") charged on a fly ball");
      }
    }
    for (const std::set<std::string>* names : {&told, &misplayed})
      for (const std::string& name : *names)
        if (chargedShown.count(name) == 0)
          Fault("error", "a line names " + name + "'s error, the files charge " +
                             Join({chargedShown.begin(), chargedShown.end()}));
    // An "E" code names the position of a fielder charged; an error on a fly
    // ball or a grounder is always scored so.
    std::multiset<int> codePositions;
    std::set<int> chargedPositions;
    for (const std::string& code : NewCodes(start_.batting))
      if (code.size() == 2 && code[0] == 'E' && code[1] >= '1' && code[1] <= '9') codePositions.insert(code[1] - '0');
    for (const auto& [side, code] : charged) chargedPositions.insert(PositionInPlay(code));
    std::string written, counted;
    for (int p : codePositions) written += " E" + std::to_string(p);
    for (int p : chargedPositions) counted += " E" + std::to_string(p);
    ++totals_.codesChecked;
    for (int p : codePositions)
      if (chargedPositions.count(p) == 0) Fault("error code", "score sheet" + written + ", errors charged" + counted);
    if (scoredCheck && !otherCheck && !charged.empty() && codePositions.empty())
      Fault("error code", "no \"E\" code for the errors charged" + counted);
  }

  // "BACK TO BACK" follows a home run by the previous batter of the same
  // half-inning, and this play is the batter's home run.
  void CheckBackToBack() {
    const bool homeRun = HomeRunsHit() > 0;
    totals_.homeRuns += HomeRunsHit();
    bool remark = false;
    for (const PlayByPlayLine& line : screen_.lines)
      remark = remark || line.text.find("BACK TO BACK") != std::string::npos;
    if (!remark) return;
    ++totals_.backToBack;
    if (!homeRun) Fault("back to back", "no home run in the play");
    // The previous batter's turn: the latest play of the half-inning with
    // another batting slot (a pinch hitter bats in the slot he took).
    const Turn* previous = nullptr;
    for (auto it = turns_.rbegin(); it != turns_.rend(); ++it) {
      if (it->inning != start_.inning) break;
      if (it->slot != start_.battingSlot) {
        previous = &*it;
        break;
      }
    }
    if (previous == nullptr || !previous->homeRun)
      Fault("back to back", "the previous batter of the half-inning" +
                                std::string(previous == nullptr ? " is none" : " (" + previous->batter + ") hit none"));
  }

  int HomeRunsHit() const {
    int n = 0;
    for (const auto& [who, record] : after_.batting) {
      const auto was = before_.batting.find(who);
      n += record.GameHomeRuns - (was == before_.batting.end() ? 0 : was->second.GameHomeRuns);
    }
    return n;
  }

  void RememberTurn() { turns_.push_back({start_.inning, start_.battingSlot, start_.batter, HomeRunsHit() > 0}); }

  // A fielder named by a fielder's line is on the field, a runner named by a
  // runner's line on base (on the base the line says).
  void CheckNamedPlayers() {
    static const std::regex kFielder(
        R"(^(?:(.+) ERROR RATING = -?\d+|THAT'S AN ERROR ON (.+)|(.+) IS CHARGED WITH AN ERROR|CHECKING (.+) FOR RANGE PLAY|TRYING TO ADVANCE ON THE ARM OF (.+)|(.+) ARM RATING = -?\d+|(.+) DP Rating is -?\d+|RULE IT A HIT AND (?:A TWO BASE )?ERROR ON (.+))$)");
    static const std::regex kRunner(R"(^CHECKING FOR POSSIBLE BASE ADVANCE BY (.+)$)");
    // The steal check tells the fielding pitcher's figures and the runner's.
    static const std::regex kHoldOrJump(R"(^(.+) (?:SBF|STEAL) RATING = -?[\d.]+$)");
    // A pinch runner is told once he stands on his base.
    static const std::regex kPinchRunner(R"(^.+ WILL BRING (.+) IN TO RUN AT (FIRST|SECOND)$)");
    static const std::array<std::pair<const char*, int>, 6> kOnBase = {{{" WILL STAY PUT AT THIRD", 3},
                                                                        {" WILL BLUFF BUT HE STAYS AT THIRD", 3},
                                                                        {" WILL HOLD AT SECOND", 2},
                                                                        {" WILL NOT TRY TO ADVANCE TO THIRD", 2},
                                                                        {" WILL STAY AT FIRST", 1},
                                                                        {" HOLDS AT SECOND", 2}}};
    for (const PlayByPlayLine& line : screen_.lines) {
      const int fielding = SideNumber(OtherSide(line.at.batting));
      const int batting = 1 - fielding;
      std::smatch m;
      if (std::regex_match(line.text, m, kFielder))
        ForEachNamed(m, fielding, [&](const std::string& name, const std::string& code) {
          if (code.empty() || !OnTheField(line.at, code))
            Fault("fielder named", name + " is not in the field for " + teams_[fielding]);
        });
      if (std::regex_match(line.text, m, kRunner))
        ForEachNamed(m, batting, [&](const std::string& name, const std::string& code) {
          const bool onBase = std::find(line.at.bases.begin() + 1, line.at.bases.end(), code) != line.at.bases.end();
          if (code.empty() || (!onBase && code != line.at.batter))
            Fault("runner named", name + " is neither on base (" + BasesText(line.at) + ") nor at bat");
        });
      if (std::regex_match(line.text, m, kHoldOrJump)) {
        const std::optional<std::string> pitcher = Named(fielding, m[1]);
        const std::optional<std::string> runner = Named(batting, m[1]);
        if (pitcher && runner) {
          ++totals_.namesChecked;
          const bool onBase = std::find(line.at.bases.begin() + 1, line.at.bases.end(), *runner) != line.at.bases.end();
          if (*pitcher != line.at.fieldingPitcher && !onBase)
            Fault("runner named", std::string(m[1]) + " is neither the pitcher (" + line.at.fieldingPitcher +
                                      ") nor on base (" + BasesText(line.at) + ")");
        }
      }
      if (std::regex_match(line.text, m, kPinchRunner)) {
        const int base = m[2] == "FIRST" ? 1 : 2;
        const std::optional<std::string> code = Named(batting, m[1]);
        if (code) {
          ++totals_.namesChecked;
          if (code->empty() || line.at.bases[base] != *code)
            Fault("runner named",
                  std::string(m[1]) + " runs at base " + std::to_string(base) + " (" + line.at.bases[base] + ")");
        }
      }
      for (const auto& [ending, base] : kOnBase) {
        const std::string_view text = line.text;
        if (!text.ends_with(ending)) continue;
        const std::string name(text.substr(0, text.size() - std::string_view(ending).size()));
        const std::optional<std::string> code = Named(batting, name);
        if (!code) continue;
        ++totals_.namesChecked;
        if (code->empty() || line.at.bases[base] != *code)
          Fault("runner named", name + " is not on base " + std::to_string(base) + " (" + line.at.bases[base] + ")");
      }
    }
  }

  // What the score sheet got agrees with what the batter's file counted.
  void CheckScoreSheetCodes() {
    const int side = SideNumber(start_.batting);
    const std::string key = teams_[side] + "/" + start_.batter;
    const auto was = before_.batting.find(key);
    const auto now = after_.batting.find(key);
    if (was == before_.batting.end() || now == after_.batting.end()) return;
    const BattingRecord& a = was->second;
    const BattingRecord& b = now->second;
    const std::vector<std::string> codes = NewCodes(start_.batting);
    auto wrote = [&](const char* prefix) {
      return std::any_of(codes.begin(), codes.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    };
    const struct {
      int gained;
      const char* code;
    } outcomes[] = {
        {b.GameSingles - a.GameSingles, "SNG"},     {b.GameDoubles - a.GameDoubles, "DBL"},
        {b.GameTriples - a.GameTriples, "TPL"},     {b.GameHomeRuns - a.GameHomeRuns, "HR"},
        {b.GameStrikeouts - a.GameStrikeouts, "K"}, {b.GameHitByPitch - a.GameHitByPitch, "HBP"},
    };
    for (const auto& o : outcomes) {
      ++totals_.codesChecked;
      if ((o.gained > 0) != wrote(o.code))
        Fault("score-sheet code", std::string(o.code) +
                                      (o.gained > 0 ? " counted but not written" : " written but not counted") +
                                      " for " + start_.batter + "; codes" + JoinCodes(codes));
    }
    // An out's code is written only for a play that made the outs.
    const int outsMade = OutsMade();
    for (const std::string& code : codes) {
      const std::string kind = code.substr(0, code.find(' '));
      static const std::set<std::string> kOuts = {"GO", "FLY", "LF", "LO", "PO", "FO", "DF", "K", "SF"};
      const int needed = kind == "DP" ? 2 : kind == "TP" ? 3 : kOuts.count(kind) != 0 ? 1 : 0;
      ++totals_.codesChecked;
      if (outsMade < needed)
        Fault("score-sheet code",
              "\"" + code + "\" written for a play that made " + std::to_string(outsMade) + " outs");
    }
    const bool walked = b.GameWalks > a.GameWalks;
    const bool walkCode =
        std::any_of(codes.begin(), codes.end(), [](const std::string& c) { return c == "W" || c == "IW"; });
    if (walked != walkCode)
      Fault("score-sheet code", std::string(walked ? "walk counted but not written" : "walk written but not counted") +
                                    " for " + start_.batter + "; codes" + JoinCodes(codes));
  }

  // Outs made by the play, across a change of sides too.
  int OutsMade() const {
    const GameState& s = g_.state;
    if (s.InningValue != state_.InningValue) return 3 - state_.Outs + s.Outs;
    return s.Outs - state_.Outs;
  }

  static std::string JoinCodes(const std::vector<std::string>& codes) {
    std::string out;
    for (const std::string& c : codes) out += " \"" + c + "\"";
    return out.empty() ? " none" : out;
  }

  // The play's runs, hits and errors are the same on the scoreboard, in the
  // batters' files and in the pitchers' (or fielders') files.
  void CheckPlayTotals() {
    const int bat = SideNumber(start_.batting);
    const int field = 1 - bat;
    int runs = 0, hits = 0, errors = 0, runsAllowed = 0, hitsAllowed = 0;
    for (const auto& [who, record] : after_.batting) {
      const auto was = before_.batting.find(who);
      const BattingRecord a = was == before_.batting.end() ? BattingRecord{} : was->second;
      const int side = who.substr(0, who.find('/')) == teams_[0] ? 0 : 1;
      if (side == bat) {
        runs += record.GameRunsScored - a.GameRunsScored;
        hits += (record.GameSingles + record.GameDoubles + record.GameTriples + record.GameHomeRuns) -
                (a.GameSingles + a.GameDoubles + a.GameTriples + a.GameHomeRuns);
      } else {
        errors += record.GameErrors - a.GameErrors;
      }
    }
    for (const auto& [who, record] : after_.pitching) {
      const auto was = before_.pitching.find(who);
      const PitchingRecord a = was == before_.pitching.end() ? PitchingRecord{} : was->second;
      const int side = who.substr(0, who.find('/')) == teams_[0] ? 0 : 1;
      if (side != field) continue;
      runsAllowed += record.GameRunsAllowed - a.GameRunsAllowed;
      hitsAllowed += (record.GameSinglesAllowed + record.GameDoublesAllowed + record.GameTriplesAllowed +
                      record.GameHomeRunsAllowed) -
                     (a.GameSinglesAllowed + a.GameDoublesAllowed + a.GameTriplesAllowed + a.GameHomeRunsAllowed);
    }
    const GameState& s = g_.state;
    const int scoreboardRuns = s.TeamRuns[bat] - state_.TeamRuns[bat];
    const int scoreboardHits = (bat == 0 ? s.VisitorHits - state_.VisitorHits : s.HomeHits - state_.HomeHits);
    const int scoreboardErrors =
        (field == 0 ? s.VisitorErrors - state_.VisitorErrors : s.HomeErrors - state_.HomeErrors);
    if (runs != scoreboardRuns || runsAllowed != scoreboardRuns)
      Fault("runs", "scoreboard " + std::to_string(scoreboardRuns) + ", runners " + std::to_string(runs) +
                        ", pitchers " + std::to_string(runsAllowed));
    if (hits != scoreboardHits || hitsAllowed != scoreboardHits)
      Fault("hits", "scoreboard " + std::to_string(scoreboardHits) + ", batters " + std::to_string(hits) +
                        ", pitchers " + std::to_string(hitsAllowed));
    if (errors != scoreboardErrors)
      Fault("errors", "scoreboard " + std::to_string(scoreboardErrors) + ", fielders " + std::to_string(errors));
  }

  // A one-two-three line closes a half-inning in which three batters came
  // up (a pinch hitter takes no turn of his own, nor does a batter who bats
  // again after a dropped foul pop), and names the pitcher on the mound or
  // the club at bat.
  void CheckInOrderLines() {
    if (start_.inning != halfInning_ || start_.batting != halfSide_) {
      halfInning_ = start_.inning;
      halfSide_ = start_.batting;
      lastSlot_ = 0;
      battersUp_ = 0;
    }
    if (start_.battingSlot != lastSlot_) {
      lastSlot_ = start_.battingSlot;
      ++battersUp_;
    }
    static const std::regex kPitcherLine(
        R"(^(?:IT'S A ONE,TWO,THREE INNING FOR (.+)|(.+) RETIRES THE SIDE IN ORDER|IT'S A QUICK AND EASY INNING FOR (.+))$)");
    static const std::regex kClubLine(R"(^(.+) GO DOWN IN ORDER$)");
    for (const PlayByPlayLine& line : screen_.lines) {
      std::smatch m;
      const bool pitcherLine = std::regex_match(line.text, m, kPitcherLine);
      std::smatch club;
      const bool clubLine = !pitcherLine && std::regex_match(line.text, club, kClubLine);
      if (!pitcherLine && !clubLine) continue;
      if (line.at.inning != halfInning_ || line.at.batting != halfSide_ || battersUp_ != 3)
        Fault("one-two-three", std::to_string(battersUp_) + " batters came up in this half-inning");
      const int batting = SideNumber(line.at.batting);
      if (clubLine) {
        if (TrimBlanks(std::string(club[1])) != teams_[batting])
          Fault("one-two-three", std::string(club[1]) + " is not at bat");
        continue;
      }
      ForEachNamed(m, 1 - batting, [&](const std::string& name, const std::string& code) {
        if (code != line.at.fieldingPitcher) Fault("one-two-three", name + " is not the pitcher on the mound");
      });
    }
  }

  void StartPlayFrom(GameLines files) {
    before_ = std::move(files);
    state_ = g_.state;
    start_ = PlayByPlayContextOf(g_);
    screen_.lines.clear();
  }

  struct Turn {
    float inning;
    int16_t slot;
    std::string batter;
    bool homeRun;
  };

  Game& g_;
  PlayByPlayScreen& screen_;
  std::string label_;
  CheckerTotals& totals_;
  std::array<std::string, 2> teams_;
  // By club: shown name -> the codes of the players shown so.
  std::array<std::map<std::string, std::set<std::string>>, 2> names_;
  std::array<std::set<std::string>, 2> hitters_;
  GameLines before_, after_;
  GameState state_;
  LineContext start_;
  std::vector<Turn> turns_;
  std::set<std::string> fielded_, ran_;
  // The half-inning under way and the batters who came up in it.
  float halfInning_ = -1;
  Side halfSide_ = Side::Visitors;
  int16_t lastSlot_ = 0;
  int battersUp_ = 0;
};

}  // namespace tvr::testing_support
