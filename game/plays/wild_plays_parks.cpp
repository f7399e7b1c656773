// The wild plays that belong to a park: the pop-up blown into short center,
// the wind shift or the ball lost in the ivy, the liner off the high
// left-field wall, the fly off a speaker under the roof, the bad hop on the
// thin air's hard infield, the catch in the huge foul territory, the called
// strike under the jet noise; anywhere else a ball lost in the sun or in the
// lights. They are told in every shown game, out of town too.

#include <array>
#include <string>
#include <string_view>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/wild_plays.h"

namespace tvr {

namespace {

constexpr int16_t kPitcher = 1;
constexpr int16_t kFirstBaseman = 3;
constexpr int16_t kSecondBaseman = 4;
constexpr int16_t kShortstop = 6;
constexpr int16_t kLeftFielder = 7;
constexpr int16_t kRightFielder = 9;

constexpr int16_t kWindShiftOut = 5;
constexpr int16_t kWindShiftIn = -5;
constexpr int16_t kWindDieLastFace = 4;  // the red die up to this turns the wind, above it the ivy

// Where the runners and the batter go on a ball that falls in. A runner on
// third always scores.
struct Advance {
  int firstTo;    // 2 or 3
  int secondTo;   // 3, or 4 for home
  int batterTo;   // 1 or 2
  bool steamsIn;  // a lone runner from first gets his " STEAMS INTO THIRD"
};
constexpr int kHome = 4;
constexpr Advance kOneBase = {2, 3, 1, false};
constexpr Advance kLeadRunnersHome = {2, kHome, 1, false};
constexpr Advance kTwoBases = {3, kHome, 2, false};
constexpr Advance kTwoOutSingle = {3, kHome, 1, true};

// How the runs are told: one line per run as it scores, or when two score,
// one line per runner before both runs or one line for both after them.
enum class TwoRuns { EachBefore, JoinedAfter };
struct RunLines {
  std::string_view one;     // " SCORES" or " SCORED"
  std::string_view joined;  // " SCORE" or " SCORED"
  TwoRuns two;
};
constexpr RunLines kScoresEachBefore = {" SCORES", " SCORE", TwoRuns::EachBefore};
constexpr RunLines kScoresJoined = {" SCORES", " SCORE", TwoRuns::JoinedAfter};
constexpr RunLines kScoredJoined = {" SCORED", " SCORED", TwoRuns::JoinedAfter};

// Moves everybody as `advance` says. When two runs score, each is checked
// for the end of the game and a run that ends it stops the play there (the
// batter still takes his base): false then.
bool AdvanceEverybody(Game& g, const Advance& advance, const RunLines& lines) {
  GameState& s = g.state;
  const std::string third = s.RunnerOnThird == 1 ? s.RunnerNameThird : "";
  const std::string second = s.RunnerOnSecond == 1 && advance.secondTo == kHome ? s.RunnerNameSecond : "";
  const bool twoRuns = !third.empty() && !second.empty();
  if (twoRuns && lines.two == TwoRuns::EachBefore) {
    wild::SayOf(g, third, lines.one);
    wild::SayOf(g, second, lines.one);
  }
  for (int base : {kThirdBase, kSecondBase}) {
    const std::string& runner = base == kThirdBase ? third : second;
    if (runner.empty()) continue;
    if (!twoRuns) wild::SayOf(g, runner, lines.one);
    ClearBase(s, base);
    wild::Run(g, runner, true);
    if (twoRuns && wild::GameEnded(g)) {
      PlaceBatterAfterWinningRun(g, advance.batterTo);
      return false;
    }
  }
  if (twoRuns && lines.two == TwoRuns::JoinedAfter)
    Say(g, Surname(third) + " AND " + Surname(second) + std::string(lines.joined));
  if (s.RunnerOnSecond == 1) MoveRunner(s, kSecondBase, advance.secondTo);
  if (s.RunnerOnFirst == 1) {
    if (advance.steamsIn && s.BaseState == 1) wild::SayOf(g, s.RunnerNameFirst, " STEAMS INTO THIRD");
    MoveRunner(s, kFirstBase, advance.firstTo);
  }
  PutBatterOn(g, advance.batterTo);
  return true;
}

// A fielder named for a line of a shown game.
void NameForLine(Game& g, int16_t position) {
  if (!IsQuickPlay(g)) wild::NameFielder(g, position);
}

// A ball that an outfielder loses: a double with two out, else a single.
struct LostBall {
  int16_t fielder;
  const char* doubleCode;
  const char* singleCode;
  int16_t batterLine, fielderLine;
  std::array<int16_t, 2> closingLines;  // 0 ends
};

void PlayLostBall(Game& g, const LostBall& ball) {
  GameState& s = g.state;
  wild::Open(g, kHitEndurance);
  NameForLine(g, ball.fielder);
  wild::Phrases lines(g, wild::Told::WhenShown);
  lines.Say({ball.batterLine}, s.CurrentBatterName);
  lines.Say({ball.fielderLine}, s.FielderName);
  for (int16_t index : ball.closingLines)
    if (index != 0) lines.Say({index});
  if (s.Outs == 2) {
    wild::CreditDouble(g);
    wild::Code(g, ball.doubleCode);
    AdvanceEverybody(g, kTwoBases, kScoresJoined);
  } else {
    wild::CreditSingle(g);
    wild::Code(g, ball.singleCode);
    AdvanceEverybody(g, kOneBase, kScoresJoined);
  }
  UpdateBaseState(g);
}

// A phrase line of a park's play; `batter`: it names the batter.
struct ParkLine {
  int16_t index;
  bool batter;
};

// A ground-rule double: everybody moves up two bases.
void PlayGroundRuleDouble(Game& g, const char* code, const std::array<ParkLine, 4>& phrases) {
  wild::Open(g, kHitEndurance);
  wild::Phrases lines(g, wild::Told::WhenShown);
  for (const ParkLine& line : phrases) lines.Say({line.index}, line.batter ? g.state.CurrentBatterName : "");
  wild::Code(g, code);
  wild::CreditDouble(g);
  AdvanceEverybody(g, kTwoBases, kScoredJoined);
  UpdateBaseState(g);
}

void ResolveRarePlayFlyLostInSun(Game& g) { PlayLostBall(g, {kRightFielder, "DBL 9", "SNG 9", 191, 192, {193, 194}}); }

void ResolveRarePlayLinerLostInLights(Game& g) {
  PlayLostBall(g, {kLeftFielder, "DBL 7", "SNG 7", 188, 189, {190, 0}});
}

void ResolveRarePlayOffHighLeftFieldWall(Game& g, int16_t hugeWallPhrase) {
  GameState& s = g.state;
  wild::Open(g, kHitEndurance);
  NameForLine(g, kLeftFielder);
  wild::Phrases lines(g, wild::Told::WhenShown);
  lines.Say({hugeWallPhrase != 0 ? int16_t{170} : int16_t{167}}, s.CurrentBatterName);
  lines.Say({168}, s.FielderName);
  lines.Say({169}, s.CurrentBatterName);
  wild::Code(g, "SNG 7");
  wild::CreditSingle(g);
  UpdateBaseState(g);
  AdvanceEverybody(g, kLeadRunnersHome, kScoresEachBefore);
  UpdateBaseState(g);
}

void ResolveRarePlayBadHopOverShortstop(Game& g) {
  wild::Open(g, kHitEndurance);
  NameForLine(g, kShortstop);
  wild::Phrases lines(g, wild::Told::WhenShown);
  lines.Say({175}, g.state.FielderName);
  lines.Say({176, 177});
  // The ball bounces over the shortstop: a single to short, not to right.
  wild::Code(g, "SNG 6");
  wild::CreditSingle(g);
  UpdateBaseState(g);
  AdvanceEverybody(g, kOneBase, kScoresJoined);
  UpdateBaseState(g);
}

void ResolveRarePlayJetNoiseCalledStrike(Game& g) {
  wild::Open(g, wild::kOutEndurance);
  NameForLine(g, kPitcher);
  const GameState& s = g.state;
  wild::Phrases lines(g, wild::Told::WhenShown);
  lines.Say({182});
  lines.Say({183}, s.CurrentBatterName);
  lines.Say({184}, s.FielderName);
  lines.Say({185, 186});
  lines.Say({187}, s.CurrentBatterName);
  wild::Code(g, "K");
  AddBatterStrikeout(g);
  AddPitcherStrikeout(g);
  RecordOut(g);
}

void ResolveRarePlayWindShift(Game& g) {
  const std::string wind = WindConditionOf(g);
  wild::Phrases lines(g, wild::Told::WhenShown);
  if (wind == "NORMAL" || wind == "BLOWING OUT") {
    g.WindShiftAdjustment = kWindShiftOut;
    lines.Say({158, 159, 160});
  } else if (wind == "BLOWING IN") {
    g.WindShiftAdjustment = kWindShiftIn;
    lines.Say({158, 161, 162});
  }
  const Side side = BattingSide(g.state);
  wild::TakeBackAtBat(g);
  wild::SameBatterAgain(g, side);
}

void ResolveRarePlayBallLostInIvy(Game& g) {
  PlayGroundRuleDouble(g, "DBL 8", {{{163, true}, {164, false}, {165, true}, {166, false}}});
}

void ResolveRarePlayWindOrIvy(Game& g) {
  if (g.state.DecisionDieValue <= kWindDieLastFace) {
    ResolveRarePlayWindShift(g);
  } else {
    ResolveRarePlayBallLostInIvy(g);
  }
}

void ResolveRarePlayOffDomeSpeaker(Game& g) {
  PlayGroundRuleDouble(g, "DBL 7", {{{171, true}, {172, false}, {173, false}, {174, false}}});
}

void ResolveRarePlayWindBlownPopUp(Game& g) {
  GameState& s = g.state;
  wild::Open(g, kHitEndurance);
  NameForLine(g, kSecondBaseman);
  wild::Phrases lines(g, wild::Told::WhenShown);
  lines.Say({154}, s.CurrentBatterName);
  lines.Fielder2(s.FielderName);
  NameForLine(g, kShortstop);
  lines.Say({155}, s.FielderName);
  lines.Say({156, 157});
  wild::CreditSingle(g);
  UpdateBaseState(g);
  // The code follows the runners: a run that ends the game leaves none.
  if (!AdvanceEverybody(g, s.Outs >= 2 ? kTwoOutSingle : kOneBase, kScoresEachBefore)) return;
  wild::Code(g, "SNG 8");
  UpdateBaseState(g);
}

void ResolveRarePlayFoulTerritoryCatch(Game& g) {
  wild::Open(g, wild::kOutEndurance);
  NameForLine(g, kFirstBaseman);
  const GameState& s = g.state;
  wild::Phrases lines(g, wild::Told::WhenShown);
  lines.Say({178}, s.CurrentBatterName);
  lines.Say({179}, s.FielderName);
  lines.Say({180, 181});
  wild::Code(g, "FO 3");
  RecordOut(g);
}

// The parks with a play of their own, tried in this order; a name matches
// only as written here, letter case included.
struct ParkPlay {
  std::array<std::string_view, 5> names;  // "" pads a group
  void (*play)(Game&);
};
const std::array<ParkPlay, 8> kParkPlays = {{
    /* the bay's gale */ {{"CANDLESTICK PARK", "PAC BELL PARK"}, ResolveRarePlayWindBlownPopUp},
    /* the lake's wind or the ivy */ {{"WRIGLEY FIELD"}, ResolveRarePlayWindOrIvy},
    /* the famous wall */ {{"FENWAY PARK"}, [](Game& g) { ResolveRarePlayOffHighLeftFieldWall(g, 0); }},
    /* the huge wall */ {{"MINUTE MAID PARK"}, [](Game& g) { ResolveRarePlayOffHighLeftFieldWall(g, -1); }},
    /* under a roof */
    {{"SKYDOME", "KINGDOME", "ASTRODOME", "METRODOME", "OLYMPIC STADIUM"}, ResolveRarePlayOffDomeSpeaker},
    /* the thin air's hard infield */ {{"MILE HIGH STADIUM", "COORS FIELD"}, ResolveRarePlayBadHopOverShortstop},
    /* the huge foul territory */
    {{"ALAMEDA COUNTY COLISEUM", "OAKLAND COLISEUM"}, ResolveRarePlayFoulTerritoryCatch},
    /* under the flight path */ {{"SHEA STADIUM"}, ResolveRarePlayJetNoiseCalledStrike},
}};

// The wind text a wind direction of the weather stands for (0 no wind,
// 1 to 3 out, 5 to 7 in, 4 and 8 across the field).
constexpr std::array<const char*, 9> kWindByDirection = {"NORMAL",      "BLOWING OUT", "BLOWING OUT",
                                                         "BLOWING OUT", "NORMAL",      "BLOWING IN",
                                                         "BLOWING IN",  "BLOWING IN",  "NORMAL"};

}  // namespace

std::string WindConditionOf(const Game& g) {
  const std::string text = TrimBlanks(g.state.WindText);
  if (!text.empty()) return text;
  const int16_t direction = g.Weather.WindDirection;
  if (direction < 0 || direction >= static_cast<int16_t>(kWindByDirection.size())) return "";
  return kWindByDirection[static_cast<size_t>(direction)];
}

void ResolveRarePlayBallparkSpecific(Game& g) {
  const std::string park = TrimBlanks(g.state.BallparkName);
  for (const ParkPlay& row : kParkPlays) {
    for (std::string_view name : row.names) {
      if (!name.empty() && name == park) {
        row.play(g);
        return;
      }
    }
  }
  if (TrimBlanks(g.state.DayNight) == "NIGHT") {
    ResolveRarePlayLinerLostInLights(g);
  } else {
    ResolveRarePlayFlyLostInSun(g);
  }
}

}  // namespace tvr
