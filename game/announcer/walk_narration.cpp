/*
 * Announces a walk or a hit batsman, choosing the wording by a phrase roll from tables of bands. A
 * walk is told in two parts: the ball-four lines, then a remark that depends on the bases, the
 * score, the side at bat and in some cases a second roll. Its lines are phrase numbers that a
 * ClsNRT3 object turns into text, while the hit-by-pitch lines are spelled out here with
 * placeholders. Names are read from the game state at the moment a line is said, so the batter and
 * the pitcher must be loaded first.
 */
#include <array>

#include "common/formats/game_side.h"
#include "common/process/phrase_library.h"
#include "common/storage/file_io.h"
#include "game/announcer/free_pass_narration.h"
#include "game/announcer/narration.h"
#include "game/engine/phrase_objects.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

namespace {

constexpr int16_t kPitcher = 1;

// What a walk line is filled with: nothing, the batter's lineup name, the
// pitcher (FielderName trimmed), the next batter's lineup name, or the
// runner on first or third.
enum class WFill { None, Batter, Pitcher, NextBatter, RunnerOnFirst, RunnerOnThird };

struct WLine {
  int16_t phrase = 0;  // 0: no line
  WFill fill = WFill::None;
};

// A band of the ball-four roll: its lines, and the leadoff lines used
// instead when the bases are empty with none out (none: the same lines).
struct WBand {
  // Highest roll of the band, inclusive; the band begins just after the previous one ends.
  int16_t last;
  // Slots not listed stay at phrase 0, which Say skips, so a band may have fewer than four lines.
  std::array<WLine, 4> lines;
  std::array<WLine, 2> leadoff;
};

constexpr WFill E = WFill::None, B = WFill::Batter, P = WFill::Pitcher;

// Bands must stay in ascending order, since the first match wins. Roll 19 gives phrase 2, or 3
// with the bases empty and none out; roll 20 already belongs to the next band and gives phrase 4.
constexpr std::array<WBand, 20> kBallFour = {{
    /* 0-4 */ {4, {{{1, P}}}, {}},
    /* 5-19 */ {19, {{{2, B}}}, {{{3, B}}}},
    /* 20-23 */ {23, {{{4, B}}}, {}},
    /* 24-25 */ {25, {{{5, B}, {6, E}, {7, E}, {8, E}}}, {}},
    /* 26 */ {26, {{{9, B}, {10, E}, {11, E}, {12, E}}}, {}},
    /* 27-35 */ {35, {{{13, E}, {14, B}}}, {}},
    /* 36 */ {36, {{{15, E}, {16, B}}}, {}},
    /* 37-45 */ {45, {{{17, P}, {18, B}}}, {}},
    /* 46 */ {46, {{{19, P}, {20, B}}}, {}},
    /* 47-56 */ {56, {{{21, E}, {22, P}}}, {}},
    /* 57-65 */ {65, {{{23, E}, {24, B}}}, {}},
    /* 66 */ {66, {{{25, E}, {26, B}}}, {}},
    /* 67-75 */ {75, {{{27, B}}}, {}},
    /* 76 */ {76, {{{28, B}, {29, P}}}, {}},
    /* 77 */ {77, {{{30, E}, {31, B}}}, {}},
    /* 78-79 */ {79, {{{32, E}, {33, B}}}, {}},
    /* 80-85 */ {85, {{{34, B}}}, {{{35, E}, {36, P}}}},
    /* 86-89 */ {89, {{{37, B}}}, {{{38, E}, {39, P}}}},
    /* 90-94 */ {94, {{{40, B}}}, {}},
    /* 95-99 */ {99, {{{41, P}}}, {{{42, B}}}},
}};

// Takes the first band whose upper end reaches the roll. A roll above 99 falls back to the last
// band, so there is always a result.
const WBand& BallFourBand(int16_t roll) {
  for (const WBand& b : kBallFour)
    if (roll <= b.last) return b;
  return kBallFour.back();
}

// "NOBODY", "ONE", "TWO" for the outs before the walk.
constexpr std::array<const char*, 3> kOutsWords = {"NOBODY", "ONE", "TWO"};

class WalkTeller {
 public:
  explicit WalkTeller(Game& g) : g_(g), phrases_(CreatePhraseObject<ClsNRT3>(g)) {}

  // Borrowed from the teller, which keeps ownership. It may be null, so callers test it before
  // use.
  ClsNRT3* phrases() { return phrases_.get(); }

  void Say(const WLine& line) {
    if (phrases_ == nullptr || line.phrase == 0) return;
    const GameState& s = g_.state;
    std::string fill;
    switch (line.fill) {
      case WFill::Batter:
      // Both fills read the same field. Which batter is named depends on whether NarrateWalk has
      // already moved CurrentBatterName on to the next man.
      case WFill::NextBatter:
        fill = s.CurrentBatterName;
        break;
      case WFill::Pitcher:
        fill = FielderShownName(g_);
        break;
      case WFill::RunnerOnFirst:
        fill = s.RunnerNameFirst;
        break;
      case WFill::RunnerOnThird:
        fill = s.RunnerNameThird;
        break;
      case WFill::None:
        break;
    }
    std::string text;
    WritePhraseLine(g_, phrases_->WalkDes(line.phrase, fill, text), text);
  }

 private:
  Game& g_;
  std::unique_ptr<ClsNRT3> phrases_;
};

// The batter after the one at the plate: slot 9 is followed by slot 1.
std::string NextBatter(const GameState& s) {
  const int16_t slot = Batting(s, sides::BattingSlot);
  // The lineup is counted from 1. Slot 8 gives 9, while 9 and also a slot below 1 give 1, which
  // keeps the index in range.
  return Batting(s, sides::Lineup)[slot >= 9 || slot < 1 ? 1 : slot + 1];
}

int16_t TrimmedLength(const std::string& name) { return static_cast<int16_t>(TrimBlanks(name).size()); }

}  // namespace

void NarrateWalk(Game& g) {
  GameState& s = g.state;
  WalkTeller teller(g);
  if (ClsNRT3* p = teller.phrases()) {
    p->HomeTeam(s.HomeTeamName);
    p->VisitorTeam(s.VisitorTeamName);
  }
  const int16_t roll = PhraseRoll(g);
  // The batter's name; its length is left as it was.
  s.CurrentBatterName = BatterAtPlate(g);
  // Must come before the lines are said, because the pitcher fill takes its name from the loaded
  // fielder.
  LoadFielder(g, kPitcher);

  const WBand& band = BallFourBand(roll);
  // The bases and outs are those before the walk. The first leadoff slot decides whether the band
  // has such lines, so they must be filled from the front.
  const bool leadoff = s.BaseState == 0 && s.Outs == 0 && band.leadoff[0].phrase != 0;
  if (leadoff) {
    for (const WLine& line : band.leadoff) teller.Say(line);
  } else {
    for (const WLine& line : band.lines) teller.Say(line);
  }

  // Only after the ball-four lines, which still name the man who walked. The remarks below speak
  // of the next batter, and the field keeps that name on return.
  s.CurrentBatterName = NextBatter(s);
  const bool visitors = VisitorsBat(s);
  // Positive when the side at bat trails: 3 runs against 5 gives 2. With the walked man on first,
  // the next batter is then the tying run.
  const int16_t behind = Runs(s, FieldingSide(s)) - Runs(s, BattingSide(s));
  switch (s.BaseState) {
    case 0:
      if (behind == 2) teller.Say({43, WFill::None});
      break;
    case 1: {
      // A second roll, drawn only in states 1, 2 and 7. Here 0-32 names the runner, 33-65 picks a
      // line by the side at bat, and higher rolls share one line.
      const int16_t r2 = PhraseRoll(g);
      s.CurrentBatterNameLength = TrimmedLength(s.RunnerNameFirst);
      if (r2 <= 32)
        teller.Say({44, WFill::RunnerOnFirst});
      else if (r2 <= 65)
        teller.Say({static_cast<int16_t>(visitors ? 45 : 46), WFill::NextBatter});
      else
        teller.Say({47, WFill::NextBatter});
      break;
    }
    case 2: {
      // The range test guards the three-entry table of words. The outs are handed over before the
      // line is said.
      if (ClsNRT3* p = teller.phrases(); p != nullptr && s.Outs >= 0 && s.Outs <= 2) p->TotalOuts(kOutsWords[s.Outs]);
      const int16_t r2 = PhraseRoll(g);
      s.CurrentBatterNameLength = TrimmedLength(s.RunnerNameFirst);
      if (r2 <= 9)
        teller.Say({static_cast<int16_t>(visitors ? 48 : 49), WFill::None});
      else
        teller.Say({static_cast<int16_t>(visitors ? 50 : 51), WFill::None});
      break;
    }
    case 3:
      teller.Say({52, WFill::NextBatter});
      break;
    case 4:
      teller.Say({53, WFill::NextBatter});
      break;
    case 5:
      teller.Say({54, WFill::None});
      break;
    case 6:
      teller.Say({55, WFill::None});
      break;
    case 7: {
      const int16_t r2 = PhraseRoll(g);
      s.CurrentBatterNameLength = TrimmedLength(s.RunnerNameThird);
      // The bottom of the ninth (not of an extra inning), the score tied.
      const bool winningRun = s.InningValue == 8.5f && !visitors && s.TeamRuns[0] == s.TeamRuns[1];
      // A walk with the bases full forces in a run, which here ends the game. This case outranks
      // the roll, though the roll has been drawn by then. The value 8.5 is exact in a float, so
      // comparing with == works.
      if (winningRun) {
        teller.Say({56, WFill::Pitcher});
      } else if (r2 <= 49) {
        teller.Say({57, WFill::RunnerOnThird});
        teller.Say({58, WFill::None});
      } else {
        teller.Say({59, WFill::Pitcher});
      }
      break;
    }
    default:
      break;
  }
}

namespace {

// The hit-by-pitch lines by roll; {S} the batter's shown name, {P} the
// pitcher.
struct HbpBand {
  int16_t last;
  std::array<const char*, 4> lines;
};
// Unlisted lines are null and skipped. Roll 45 is past 44, so it lands in the band ending at 49
// and tells four lines.
constexpr std::array<HbpBand, 6> kHitByPitch = {{
    /* 0-22 */
    {22, {"{S} IS HIT BY {P}!", "HE STARES OUT AT {P}", "HE LOOKS OK AND HEADS DOWN TO FIRST"}},
    /* 23-44 */
    {44, {"{S} IS NAILED WITH THE PITCH!", "IT LOOKS LIKE HE'LL SHAKE IT OFF", "{S} STROLLS TO FIRST IN PAIN"}},
    /* 45-49 */
    {49,
     {"{S} IS BEANED!", "HE IS STILL DOWN", "IT LOOKS LIKE {P} HIT HIM ON THE HELMET",
      "{S} IS NOW UP AND SEEMS TO BE OK"}},
    /* 50-74 */ {74, {"{S} IS HIT BY THE PITCH!", "THAT LOOKED LIKE IT JUST GOT AWAY FROM {P}"}},
    /* 75-94 */ {94, {"THE TWO ONE PITCH  - INSIDE - AND IT HIT HIM!"}},
    /* 95-99 */
    {99, {"DID THAT HIT HIM? YES - IT LOOKS LIKE IT GOT HIS SHIRT!", "{S} GET'S A PAIN-FREE FREE PASS TO FIRST!"}},
}};

}  // namespace

void NarrateHitByPitch(Game& g) {
  GameState& s = g.state;
  s.CurrentBatterName = BatterAtPlate(g);
  // Counted ahead of the quick-play test, so the statistic is kept even when nothing is announced.
  AddBatterHitByPitch(g);
  LoadFielder(g, kPitcher);
  const int16_t roll = PhraseRoll(g);
  s.CurrentBatterNameLength = TrimmedLength(s.CurrentBatterName);
  if (!IsQuickPlay(g)) {
    const std::string batter = ShownBatterName(g);
    const std::string pitcher = FielderShownName(g);
    for (const HbpBand& band : kHitByPitch) {
      // Skips bands that end below the roll; the break further down then keeps later bands from
      // speaking as well.
      if (roll > band.last) continue;
      for (const char* line : band.lines)
        if (line != nullptr) Announce(g, Compose(line, {{"{S}", batter}, {"{P}", pitcher}}));
      break;
    }
  }
  // Cleared in quick play too, as it stands outside the announcing block.
  s.ErrorCheckFlag = 0;
}

}  // namespace tvr
