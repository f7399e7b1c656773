// The range check rule: the fielder's range rating against a new fielding
// flip card, or the home park's ballpark card when park effects are on and
// the flip card carries a BP value; and the starred park results that the
// ballpark card hands on.

#include <cctype>
#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/baserunning/outfield_singles.h"
#include "game/baserunning/range_checks.h"
#include "game/cards/ballpark_card.h"
#include "game/cards/flip_card_showing.h"
#include "game/engine/dice.h"
#include "game/engine/fielder_ratings.h"
#include "game/engine/runner_moves.h"
#include "game/engine/season_rules.h"
#include "game/engine/waits.h"
#include "game/plays/doubles.h"
#include "game/plays/foul_pops.h"
#include "game/plays/triples.h"

namespace tvr {

namespace {

constexpr int16_t kBallParkEffectsChart = 14;  // OptionalBPEffects
constexpr int16_t kNoBallParkValue = 5;
constexpr int16_t kStarredPlayFlag = 1;

constexpr int16_t kMadePlay = 0;  // "MP"
constexpr int16_t kNoPlay = 1;    // "DNMP"

// The plain hit text of each ballpark-card column.
constexpr const char* kColumnHit[] = {"", "SINGLE", "DOUBLE", "TRIPLE"};

// The first letter after the second ")" of a die split: the result of its
// second range.
std::string SecondResultLetter(std::string_view cell) {
  const size_t close = cell.rfind(')');
  return close == std::string_view::npos || close + 1 >= cell.size() ? std::string() : std::string(1, cell[close + 1]);
}

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Sets the state a starred park result asks for and plays it. False when
// the home park has no rule for the text, so nothing was played.
bool PlayStarredParkResult(Game& g, const std::string& cell, int16_t credit) {
  GameState& s = g.state;
  const StarredParkOutcome out =
      ApplyStarredParkResult(cell, credit, s.HomeTeamName, s.LeagueSeasonCode, s.DecisionDieValue);
  if (out.play == StarredParkPlay::None) return false;

  Batting(s, sides::Hits) += out.hitChange;
  if (out.hitChange != 0) ++g.RangePlaysMade;
  if (out.fielderPosition != 0) s.FielderPosition[0] = out.fielderPosition;
  if (out.doubleAdvanceCode) s.DoubleAdvanceCode = *out.doubleAdvanceCode;
  if (out.flyBallPlay) {
    s.FlyBallPlay = 1;
    s.GroundBallPlay = 0;
    g.play.LinerSingleFlag = 1;
    g.play.GroundHitFlag = 0;
  }
  if (out.parkResultApplied) s.ParkResultApplied = 1;

  switch (out.play) {
    case StarredParkPlay::None:
      break;
    case StarredParkPlay::FoulPopToCatcher:
      ResolveFoulPopToCatcher(g, kStarredPlayFlag);
      break;
    case StarredParkPlay::FoulPopToFirst:
      ResolveFoulPopToFirst(g, kStarredPlayFlag);
      break;
    case StarredParkPlay::FoulPopToThird:
      ResolveFoulPopToThird(g, kStarredPlayFlag);
      break;
    case StarredParkPlay::SingleToLeft:
      ResolveSingleToLeft(g, true);
      break;
    case StarredParkPlay::SingleToCenter:
      ResolveSingleToCenter(g, true);
      break;
    case StarredParkPlay::SingleToRight:
      ResolveSingleToRight(g, true);
      break;
    case StarredParkPlay::DoubleToLeft:
      ResolveDoubleToLeft(g, kStarredPlayFlag);
      break;
    case StarredParkPlay::DoubleToCenter:
      ResolveDoubleToCenter(g, kStarredPlayFlag);
      break;
    case StarredParkPlay::DoubleToRight:
      ResolveDoubleToRight(g, kStarredPlayFlag);
      break;
    case StarredParkPlay::TripleToCenter:
      ResolveTripleToCenter(g, kStarredPlayFlag);
      break;
  }
  return true;
}

RangeOutcome DecideByBallParkCard(Game& g, int column, int16_t starredCredit) {
  GameState& s = g.state;
  ApplyRangeToBallParkValue(g);
  const int16_t bp = g.FieldingCard.RangeCheckCard[kBpValue];
  // The window shows the same text that is read here, its cell marked.
  ShowBallParkCard(g.screen, IsQuickPlay(g), column, bp);
  const std::string cell = TrimBlanks(ParkCardCell(g.ParkCard, column, bp));
  CloseBallParkCard(g.screen, IsQuickPlay(g), s.ManualChartsOn, s.ChartSpeed);

  if (cell == kColumnHit[column]) return RangeOutcome::Hit;
  if (cell == "OUT") return RangeOutcome::Out;
  if (cell.find('*') != std::string::npos) {
    if (PlayStarredParkResult(g, cell, starredCredit)) return RangeOutcome::StarredPark;
    // No rule of this park: the ball is what the text says without its star.
    return cell.find("OUT") != std::string::npos ? RangeOutcome::Out : RangeOutcome::Hit;
  }
  std::string letter = SecondResultLetter(cell);  // a die in neither range takes the second result
  const bool firstRange = ChooseParkResultByDie(cell, s.DecisionDieValue, letter);
  g.play.ParkSplitLetter = LowerCase(letter);
  return firstRange ? RangeOutcome::Hit : RangeOutcome::Out;
}

}  // namespace

void StartRangeCheck(Game& g) {
  GameState& s = g.state;
  LoadFielderName(g);
  LoadFieldingSideFielderRange(g, false);
  const bool outfieldCheck = g.play.OutfieldCheck.SingleCheck != 0 || g.play.OutfieldCheck.DoubleCheck != 0;
  SayForced(g, std::string(outfieldCheck ? "OF CK RANGE RATING = " : "RANGE RATING = ") +
                   std::to_string(s.FielderPosition[1]));
  if (g.database != nullptr)
    DrawFieldingFlipCard(*g.database, g.rng, std::nullopt, g.FieldingCard, s.PhraseRollValue, FlipCardShowingOf(g));
}

int16_t MovedBallParkValue(int16_t bpValue, int16_t rangeRating) {
  static constexpr int16_t kMoveByRating[] = {0, 2, 1, -1, -2};
  const int16_t move = rangeRating >= 1 && rangeRating <= 4 ? kMoveByRating[rangeRating] : 0;
  const int moved = bpValue + move;
  return static_cast<int16_t>(moved > 4 ? 4 : moved < -4 ? -4 : moved);
}

void ApplyRangeToBallParkValue(Game& g) {
  if (!IsQuickPlay(g)) {
    ShowChart(g, kBallParkEffectsChart);
    WaitForEnterAndCloseChart(g);
  }
  int16_t& bp = g.FieldingCard.RangeCheckCard[kBpValue];
  bp = MovedBallParkValue(bp, g.state.FielderPosition[1]);
}

bool FielderMakesPlayOnFlipCard(int16_t rangeCode, int16_t rangeRating) {
  if (rangeCode == kMadePlay) return true;
  if (rangeCode == kNoPlay) return false;
  return rangeRating < rangeCode;
}

RangeOutcome DecideRangeCheck(Game& g, int16_t fielder, int column, int16_t starredCredit, bool flipCardNoPlay) {
  GameState& s = g.state;
  s.FielderPosition[0] = fielder;
  StartRangeCheck(g);
  const auto& card = g.FieldingCard.RangeCheckCard;
  if (s.ParkEffectsOn && card[kBpValue] != kNoBallParkValue && column >= 1 && column <= 3)
    return DecideByBallParkCard(g, column, starredCredit);
  if (flipCardNoPlay) return RangeOutcome::Hit;
  return FielderMakesPlayOnFlipCard(card[kRangeCode], s.FielderPosition[1]) ? RangeOutcome::Out : RangeOutcome::Hit;
}

}  // namespace tvr
