#pragma once
// The wild plays of the rare-play chart's second roll, and the steps every
// one of them is made of. Each outcome is told in the play-by-play box only
// in a shown game that is not played out of town; its rolls, runner moves,
// runs, outs, statistics and score-sheet code are the same in every mode.
//
// Their phrase lines come from the phrase library's WildPlays(index, fill);
// the fixed lines in quotes are written here.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "common/formats/game_side.h"
#include "common/process/phrase_library.h"
#include "game/engine/game.h"

namespace tvr {

// ---- The outcomes, by second roll.
// Temperature and the ball players' tempers.
void ResolveRarePlayByTemperature(Game& g);            // 11
void ResolveRarePlayBatterEjected(Game& g);            // 12, 13
void ResolveRarePlayRunnerHitOrRundown(Game& g);       // 14
void ResolveRarePlayObstructionOrHiddenBall(Game& g);  // 15
void ResolveRarePlayGemOrMissedBag(Game& g);           // 16
// Around the pitcher and the foul lines.
void ResolveRarePlayBatterNotRunning(Game& g);              // 21
void ResolveRarePlayDeflectionOffPitcher(Game& g);          // 22, 23
void ResolveRarePlayCoachInterferenceOrRundown(Game& g);    // 24
void ResolveRarePlayFanInterferenceOrFakeToThird(Game& g);  // 25
// A muffed ball.
void ResolveRarePlayErrorAndRunnerPassed(Game& g);  // 26
// The appeal at first, the unassisted double plays, the batter hit by the
// catcher's return throw.
void ResolveRarePlayAppealOrUnassistedPlay(Game& g);  // 31
// Balls juggled, dropped and let fall, and the injured pitcher.
void ResolveRarePlayJuggledCatch(Game& g);             // 32
void ResolveRarePlayStrikeoutOrPlateDrop(Game& g);     // 33
void ResolveRarePlayPitcherInjured(Game& g);           // 34
void ResolveRarePlayPopDropsAmongInfielders(Game& g);  // 42
// What only happens in some parks (35, 36, 41): the park's own play, else a
// ball lost in the sun or, at night, in the lights.
void ResolveRarePlayBallparkSpecific(Game& g);
// Collisions and a fan's souvenir, and seven plays chosen by the bases.
void ResolveRarePlayCollisionOrFanBall(Game& g);  // 43
void ResolveRarePlayOutfieldCollision(Game& g);   // 44
void DispatchRarePlayByBaseState(Game& g);        // 45 to 51
// Throws gone astray, one play for each base state (52 to 61).
void ResolveRarePlayDriveToLeftWall(Game& g);          // bases empty
void ResolveRarePlayStealThrowIntoCenter(Game& g);     // first
void ResolveRarePlayBloopThrowingError(Game& g);       // second
void ResolveRarePlayRunnerCaughtOffThird(Game& g);     // third
void ResolveRarePlayForceJarredLoose(Game& g);         // first and third
void ResolveRarePlayPickoffThrowIntoCenter(Game& g);   // first and second
void ResolveRarePlayPitchOffGloveOutAtPlate(Game& g);  // second and third
void ResolveRarePlayCollisionAtPlate(Game& g);         // loaded
// The batter's sore back, his interference, the gap double and the
// rundown, the fly dropped in center, and the delay of the game.
void ResolveRarePlayBatterInjured(Game& g);       // 62
void ResolveRarePlayRunnerInterference(Game& g);  // 63
void ResolveRarePlayGapDoubleRundown(Game& g);    // 64
void ResolveRarePlayDroppedFlyCenter(Game& g);    // 65
void ResolveRarePlayDelay(Game& g);               // 66
// Parks under a roof: a power failure, never a rain delay.
bool IsDomedPark(std::string_view parkName);

// The wind the wind shift starts from: the game's wind text when it holds
// one, else the weather's wind ("NORMAL", "BLOWING OUT" or "BLOWING IN").
std::string WindConditionOf(const Game& g);

// After a batter charges the mound: the lines told and who is thrown out, by
// whether both benches had been warned (an earlier hit batsman of the side
// at bat) and the red die.
struct BeanballAftermath {
  bool benchesWarned;
  bool brawl;                    // the red die 0 or 6 to 9
  std::array<int16_t, 4> lines;  // WildPlays indices after 213 and 214; 0 ends
  bool batterEjected;            // a runner takes his place at first
  bool pitcherEjected;
};
const BeanballAftermath& BeanballAftermathOf(bool benchesWarned, int16_t decisionDie);
// Hit batsmen ("HBP") on the score sheet of the side at bat.
int HitBatsmenOnSheet(const GameState& s);

// What a wild play asks of the lineups in PlayEventFlags; the loop serves
// the requests at the end of the plate appearance.
inline constexpr int kReplaceNamedPlayer = 4;        // the player in CurrentBatterName, either side
inline constexpr int kReplaceInjuredPitcher = 5;     // the fielding side's pitcher
inline constexpr int kReplacedRunnerOnFirst = 6;     // the one replaced under 4 was the runner on first
inline constexpr int kReplaceBothPitchers = 7;       // after a long delay
inline constexpr int kReplaceBattingSidePlayer = 8;  // the player in CurrentBatterName, side at bat
inline void RequestReplacement(GameState& s, int element) { s.PlayEventFlags[element] = 1; }

namespace wild {

inline constexpr float kOutEndurance = 0.67f;

// Lines are written: a shown game, not played out of town.
bool Telling(const Game& g);
// A fixed line, when telling.
void Line(Game& g, const std::string& line);
// A player's surname and a fixed text, when telling.
void LineOf(Game& g, const std::string& lineupName, std::string_view text);
// The same in every shown game, out of town too (the plays that are told
// whenever the game is shown).
void SayOf(Game& g, const std::string& lineupName, std::string_view text);

// The common opening: fresh BaseState, the fielding pitcher's endurance
// down by `endurance`, CurrentBatterName the batter.
void Open(Game& g, float endurance);
void Code(Game& g, std::string_view code);
// The batter's single or double, with the team's hit and the pitcher's.
void CreditSingle(Game& g);
void CreditDouble(Game& g);
// A run of `runner`, earned unless he is among the unearned runners, with
// the batter's run batted in when `runBattedIn`; CurrentBatterName is the
// batter again afterwards. The base the runner stood on is for the caller.
void Run(Game& g, const std::string& runner, bool runBattedIn);
// An error the play counts itself: the fielding side's error and the
// fielder's at `position`.
void CountError(Game& g, int16_t position);
// CheckGameOver: true when the game is over.
bool GameEnded(Game& g);
// The first out of a double play: counted and credited to the pitcher; the
// second is RecordOut's.
void FirstOutOfDoublePlay(Game& g);
// The plate appearance does not count: the at-bat is taken back before the
// play's outs, and the slot of the side that was batting (`side`, taken
// before a third out changed sides) goes one lower once the play is over, so
// that the same batter comes up again.
void TakeBackAtBat(Game& g);
void SameBatterAgain(Game& g, Side side);
// The red die: by hand in a shown game (not played out of town) when the
// batting side rolls its own dice, else by the computer. Both sides get the
// quick-play guard, so no dice window ever opens in a game played without
// display (the runner breaking from third would otherwise open one for a
// home side rolling by hand).
void RollDecisionDieForWildPlay(Game& g);
// The lineup name of the batter at the plate.
std::string Batter(const Game& g);
// The fielder's name for a line about him (FielderPosition[0] := position).
void NameFielder(Game& g, int16_t position);

// When the phrase lines of a wild play are told.
enum class Told {
  WhenTelling,  // a shown game not played out of town
  WhenShown,    // every shown game, out of town too
};

// A wild play's phrase lines: the library's object is made at the first
// line told and goes with the routine. Nothing is made, set or written when
// the play is not told.
class Phrases {
 public:
  explicit Phrases(Game& g, Told when = Told::WhenTelling);
  ~Phrases();
  Phrases(const Phrases&) = delete;
  Phrases& operator=(const Phrases&) = delete;

  bool IsTold() const;
  // WildPlays(index, fill) for each index, as one line each.
  void Say(std::initializer_list<int16_t> indices, std::string_view fill = {});
  // The same with a fielder's name as the fill (FielderPosition[0] and
  // FielderName set to him).
  void SayFielder(std::initializer_list<int16_t> indices, int16_t position);
  // The second player (a lineup name) and fielder some lines name.
  void Player2(std::string_view lineupName);
  void Fielder2(std::string_view name);

 private:
  ClsNRT2* Object();
  Game& g_;
  Told when_;
  std::unique_ptr<ClsNRT2> object_;
};

}  // namespace wild

}  // namespace tvr
