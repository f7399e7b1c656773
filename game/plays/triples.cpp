#include "game/plays/triples.h"

#include <array>
#include <string>

#include "common/formats/game_side.h"
#include "game/announcer/hit_narration.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/stat_recorders.h"
#include "game/errors/error_checks.h"

namespace tvr {

namespace {

enum class LineTime { None, BeforeRuns, AfterRuns };

// By base state: the runners who score, lead runner first, and when their
// line comes.
struct TripleRunners {
  std::array<int, 3> scorers;  // bases, 0 ends the list
  LineTime lineTime;
};
constexpr std::array<TripleRunners, 8> kTripleRunners = {{
    {{0, 0, 0}, LineTime::None},
    {{1, 0, 0}, LineTime::BeforeRuns},
    {{2, 0, 0}, LineTime::BeforeRuns},
    {{3, 0, 0}, LineTime::BeforeRuns},
    {{3, 1, 0}, LineTime::AfterRuns},
    {{2, 1, 0}, LineTime::AfterRuns},
    {{3, 2, 0}, LineTime::AfterRuns},
    {{3, 2, 1}, LineTime::AfterRuns},
}};

// The lines of the runners scoring, by base state; `on` holds the
// surnames of the runners on first, second and third before the triple.
std::array<std::string, 2> RunnerLines(int16_t baseState, const std::array<std::string, 4>& on) {
  switch (baseState) {
    case 1:
      return {on[1] + " WILL SCORE", ""};
    case 2:
      return {on[2] + " SCORES", ""};
    case 3:
      return {on[3] + " SCORES", ""};
    case 4:
      return {on[3] + " SCORES", "HERE COMES " + on[1] + ", HE SCORES"};
    case 5:
      return {on[2] + " AND " + on[1] + " WILL BOTH SCORE", ""};
    case 6:
      return {on[3] + " AND " + on[2] + " WILL BOTH SCORE", ""};
    case 7:
      return {"THREE RUNS WILL SCORE", ""};
    default:
      return {"", ""};
  }
}

constexpr std::array<const char*, 6> kBatterLines = {
    "IT'LL BE A TRIPLE FOR ",         " IS SAFE AT THIRD!",
    " IS IN AT THIRD WITH A TRIPLE!", " SLIDES INTO THIRD WITH A TRIPLE!",
    " HAS A STAND UP TRIPLE!",        " GOES INTO THIRD WITH A TRIPLE!",
};

void SayLines(Game& g, const std::array<std::string, 2>& lines) {
  for (const std::string& line : lines)
    if (!line.empty()) Say(g, line);
}

template <typename Narrate>
void ResolveTriple(Game& g, int16_t fielder, Narrate narrate) {
  GameState& s = g.state;
  Fielding(s, sides::PitcherEndurance) -= kHitEndurance;
  AddBatterTriple(g);
  AddPitcherTripleAllowed(g);
  narrate(g);
  s.FielderPosition[0] = fielder;
  // An error on the triple is played out by the error routines.
  if (s.ErrorCheckFlag == 2) return;
  if (s.ErrorCheckFlag == 1) {
    CheckErrorOnTriple(g);
    if (s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2) return;
  }
  AdvanceRunnersOnTriple(g);
}

}  // namespace

void ResolveTripleToCenter(Game& g) { ResolveTripleToCenter(g, 0); }
void ResolveTripleToCenter(Game& g, int16_t starredParkPlay) {
  ResolveTriple(g, 8, [starredParkPlay](Game& game) { NarrateTripleToCenter(game, starredParkPlay); });
}
void ResolveTripleToLeft(Game& g) { ResolveTriple(g, 7, NarrateTripleToLeft); }
void ResolveTripleToRight(Game& g) { ResolveTriple(g, 9, NarrateTripleToRight); }

void AdvanceRunnersOnTriple(Game& g) {
  GameState& s = g.state;
  UpdateBaseState(g);
  const int16_t bases = s.BaseState;
  if (bases < 0 || bases > 7) return;
  const TripleRunners& row = kTripleRunners[bases];
  std::array<std::string, 4> names;
  std::array<std::string, 4> surnames;
  for (int base = 1; base <= 3; ++base) {
    names[base] = RunnerName(s, base);
    surnames[base] = Surname(names[base]);
  }
  const std::array<std::string, 2> lines = RunnerLines(bases, surnames);

  const std::string batter = BatterAtPlate(g);
  if (row.lineTime == LineTime::BeforeRuns) SayLines(g, lines);
  // A runner leaves his base as he scores; third base is then free for the
  // batter, even when a run ends the game and the runners behind it stay:
  // the batter stands on the base of his triple, so that the record of the
  // play (bases, score sheet, play-by-play) loses nobody.
  for (int base : row.scorers) {
    if (base == 0) break;
    ScoreRun(g, names[base], true, 0);
    ClearBase(s, base);
    CheckGameOver(g);
    if (s.GameOver == 1) {
      s.RunnerNameThird = batter;
      s.RunnerOnThird = 1;
      UpdateBaseState(g);
      return;
    }
  }
  if (row.lineTime == LineTime::AfterRuns) SayLines(g, lines);

  s.RunnerNameThird = batter;
  if (!IsQuickPlay(g) && bases != 0) {
    const int16_t roll = DrawPhrase(g, static_cast<int>(kBatterLines.size()));
    const std::string surname = Surname(batter);
    const char* text = kBatterLines[roll];
    Say(g, roll == 0 ? text + surname : surname + text);
  }
  s.RunnerOnThird = 1;
  UpdateBaseState(g);
}

}  // namespace tvr
