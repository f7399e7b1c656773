/*
 * Derives the matchup letters through two chained card lookups: the pitcher's hand in the game
 * state picks the batter's card, and the side found there picks the pitcher's card. Each letter is
 * stored as soon as it is known, so stopping early keeps the ones already set.
 */
#include "game/engine/matchup_letters.h"

#include <stdexcept>

#include "common/formats/game_side.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

namespace {
constexpr int16_t kLeftSide = 76;   // "L"
constexpr int16_t kRightSide = 82;  // "R"
}  // namespace

std::string FieldingPitcherThrows(const GameState& s) {
  return ToUpperAscii(TrimBlanks(Fielding(s, sides::PitcherThrows)));
}

// Whatever is not exactly "L", even an empty string, counts as right, so callers check the letter
// first.
OpposingHand HandOf(std::string_view letter) { return letter == "L" ? OpposingHand::Left : OpposingHand::Right; }

void SetMatchupLetters(Game& g) {
  GameState& s = g.state;
  const std::string pitcherHand = FieldingPitcherThrows(s);
  std::shared_ptr<const HitterCard> batterCard;
  try {
    if (pitcherHand != "L" && pitcherHand != "R") return;
    batterCard = SharedHitterCardOf(g.seasonFolder, BattingTeamName(g), HandOf(pitcherHand), BatterAtPlate(g));
  } catch (const DataFileError&) {
    return;
  } catch (const std::invalid_argument&) {
    return;
  }
  const std::string bats = ToUpperAscii(TrimBlanks(batterCard->Bats));
  if (bats == "LEFT")
    s.BatterSideCode = kLeftSide;
  else if (bats == "RIGHT")
    s.BatterSideCode = kRightSide;
  else if (bats == "BOTH")
    s.BatterSideCode = pitcherHand == "R" ? kLeftSide : kRightSide;
  // Set even when the card's side is unrecognized; BatterSideCode then keeps its old value.
  s.BatterGradeLetter = SeasonHas(s.LeagueSeasonCode, &SeasonFacts::batterGradeAlwaysC) ? "C" : batterCard->GradeLetter;

  // The pitcher's card against the batter's side.
  OpposingHand batterSide;
  // A switch hitter takes the side opposite the pitcher's hand: against "R" he bats left, matching
  // the 76 stored above.
  if (bats == "LEFT")
    batterSide = OpposingHand::Left;
  else if (bats == "RIGHT")
    batterSide = OpposingHand::Right;
  else if (bats == "BOTH")
    batterSide = pitcherHand == "L" ? OpposingHand::Right : OpposingHand::Left;
  else
    return;
  // A failure here leaves only PitcherHandLetter unchanged; the batter's new letters stay.
  try {
    const std::shared_ptr<const PitcherCard> pitcherCard =
        SharedPitcherCardOf(g.seasonFolder, FieldingTeamName(g), batterSide, FieldingPitcher(g));
    s.PitcherHandLetter = std::string(TrimBlanks(pitcherCard->Throws) == "LEFT" ? "L" : "R");
  } catch (const DataFileError&) {
  } catch (const std::invalid_argument&) {
  }
}

}  // namespace tvr
