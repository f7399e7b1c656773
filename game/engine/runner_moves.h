#pragma once
// The small steps every base-running routine is made of: a runner's line,
// a runner moving up, the batter taking a base, a run scoring, the fielding
// pitcher's endurance. Bases are numbered 1 first, 2 second, 3 third.

#include <string>
#include <string_view>

#include "game/engine/game.h"
#include "game/engine/runners.h"

namespace tvr {

inline constexpr int kFirstBase = 1;
inline constexpr int kSecondBase = 2;
inline constexpr int kThirdBase = 3;

inline constexpr int16_t kSpeedA = 'A';
inline constexpr int16_t kSpeedB = 'B';
inline constexpr int16_t kSpeedC = 'C';

// Endurance a runner thrown out gives back to the fielding pitcher; a hit
// takes a whole point.
inline constexpr float kRunnerThrownOutEndurance = 0.33f;
inline constexpr float kHitEndurance = 1.0f;

// A play-by-play line; none in quick play.
void Say(Game& g, const std::string& line);
// A line that must be seen, with the play-by-play text off too; none in
// quick play.
void SayForced(Game& g, const std::string& line);
// The runner on `base`: his surname and the text.
void SayRunner(Game& g, int base, std::string_view text);
// The batter at the plate: his surname and the text.
void SayBatter(Game& g, std::string_view text);

// The runner on `from` takes base `to` (flag and name); `from` is emptied.
void MoveRunner(GameState& s, int from, int to);
void ClearBase(GameState& s, int base);
// The batter's lineup name on the base, its flag 1.
void PutBatterOn(Game& g, int base);

// The runner on `base` scores, the batter credited with the run batted in;
// the base is emptied. With `gameCheck` CheckGameOver follows: true when it
// ended the game.
bool ScoreRunnerFrom(Game& g, int base, bool gameCheck);

// ActiveRunnerName (RunnerName) := the runner on `base`.
void MakeActiveRunner(Game& g, int base);
// ActiveRunnerName := the batter at the plate.
void MakeBatterActiveRunner(Game& g);

bool IsSpeedAOrB(int16_t speed);

// A choice of wording from the wording stream (draw only when lines are
// shown), kept in PhraseRollValue.
int16_t DrawPhrase(Game& g, int choices);

// A run that ended the game stops the play where it is; the batter still
// takes the base of his hit (`base`), and a runner standing there moves up
// one base ahead of him, so that every batter of the half-inning stays on a
// base, scored or out. Nothing happens unless GameOver is set and the batter
// is on no base yet.
void PlaceBatterAfterWinningRun(Game& g, int base);

}  // namespace tvr
