#include "game/plays/pickoffs.h"

#include <array>
#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/season_rules.h"
#include "game/plays/steals.h"

namespace tvr {

namespace {

constexpr int16_t kPitcher = 1;

// The pickoff's four lines by the lead runner's base: the pitcher's name
// ($P) or the runner's surname ($R) starts each line that has one.
struct PickoffLines {
  const char* pitcherLine;  // after the pitcher's name
  const char* throwLine;
  const char* pickedOff;  // after the runner's surname
  const char* lastLine;   // after the runner's surname
};
constexpr std::array<PickoffLines, 4> kPickoffLines = {{
    /* 0: nobody on */ {nullptr, nullptr, nullptr, nullptr},
    /* 1: first */ {" STRADDLES THE MOUND", "TWIRLS AND THROWS TO FIRST", " IS PICKED OFF!", " WAS HUNG OUT TO DRY!"},
    /* 2: second */
    {" STEPS ON THE RUBBER", "SPINS AND THROWS TO SECOND", " IS PICKED OFF!", " WAS TOO FAR OFF THE BAG!"},
    /* 3: third */
    {" STRETCHES FOR THE PITCH", "SPINS AND THROWS TO THIRD", " IS PICKED OFF!", " IS CAUGHT SLEEPING!"},
}};

// The lead runner's base by base state: third whenever it is taken.
constexpr std::array<int, 8> kLeadBase = {0, 1, 2, 3, 3, 2, 3, 3};

}  // namespace

void ResolveBalk(Game& g) {
  GameState& s = g.state;
  s.StealThrowMade = 1;
  if (StealShown(g)) {
    Say(g, VisitorsBat(s) ? "A BALK HAS BEEN CALLED BY THE HOME PLATE UMPIRE!"
                          : Surname(s.VisitorPitcher) + " HAS BEEN CALLED FOR A BALK!");
  }
  UpdateBaseState(g);
  if (s.RunnerOnThird == 1) {
    const std::string runner = s.RunnerNameThird;
    if (StealShown(g)) Say(g, Surname(runner) + " SCORES");
    ClearBase(s, kThirdBase);
    ScoreRun(g, runner, false, 0);
  }
  if (s.RunnerOnSecond == 1) MoveRunner(s, kSecondBase, kThirdBase);
  if (s.RunnerOnFirst == 1) MoveRunner(s, kFirstBase, kSecondBase);
}

void ResolvePickoffOfLeadRunner(Game& g) {
  GameState& s = g.state;
  s.FielderPosition[0] = kPitcher;
  const int base = s.BaseState >= 0 && s.BaseState <= 7 ? kLeadBase[s.BaseState] : 0;
  if (!IsQuickPlay(g) && base != 0) {
    LoadFielderName(g);
    const PickoffLines& lines = kPickoffLines[base];
    const std::string runner = Surname(RunnerName(s, base));
    Say(g, TrimBlanks(s.FielderName) + lines.pitcherLine);
    Say(g, lines.throwLine);
    Say(g, runner + lines.pickedOff);
    Say(g, runner + lines.lastLine);
  }
  if (base != 0) ClearBase(s, base);
  if (s.Outs == 2 && g.play.StealAfterStrikeout == 0) {
    // The batter at the plate leads off his side's next half-inning; after a
    // strikeout his plate appearance is over and nobody waits for the flag.
    s.InningEndedOnBases = true;
    Batting(s, sides::BattingSlot) -= 1;
  }
  RecordOut(g);
}

}  // namespace tvr
