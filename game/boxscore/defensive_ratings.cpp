/*
 * Turns one side's current lineup into nine fielder names with their rating texts.
 * ReadDefensiveAlignment takes each position's player code from the game state, reads his hitter
 * card from the season folder and passes it to DefensiveRatingText, which picks the format by
 * position and league-season. A position without a player or a card that fails to read adds a
 * message to Problems and leaves its entry in place, so index position - 1 holds throughout.
 */
#include "game/boxscore/defensive_ratings.h"

#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"

namespace tvr {

const std::array<FielderRatings, 9> kDefensiveDesignCaptions = {{
    {"Pitcher", "D 1"},
    {"Cather", "D 2"},
    {"First Base", "D 3"},
    {"2nd Base", "D 4"},
    {"Third Base", "D 5"},
    {"Short Stop", "D 6"},
    {"Left Field", "D 7"},
    {"Center Field", "D 8"},
    {"Right Field", "D 9"},
}};

namespace {

std::string N(int value) { return std::to_string(value); }

// What a position's text shows after its range and error ratings.
enum class Tail { None, DoublePlay, Arm };

struct PositionRule {
  bool ShowsError;  // "E" (and E2) after the range
  Tail After;
};

// Positions 2..9; the pitcher and the 1995 catchers have texts of their own.
constexpr PositionRule kPositionRules[] = {
    /* 2 catcher */ {false, Tail::Arm},
    /* 3 first base */ {true, Tail::None},
    /* 4 second base */ {true, Tail::DoublePlay},
    /* 5 third base */ {true, Tail::None},
    /* 6 shortstop */ {true, Tail::DoublePlay},
    /* 7 left field */ {true, Tail::Arm},
    /* 8 center field */ {true, Tail::Arm},
    /* 9 right field */ {true, Tail::Arm},
};

}  // namespace

std::string DefensiveRatingText(int position, const HitterCard& card, int leagueSeasonCode) {
  const std::string arm = TrimBlanks(card.ArmLetter);
  if (position == 1) return "E" + N(card.ErrorRating);
  // Must come before the table lookup, whose catcher row would put the range first: "F 2 ARM B"
  // instead of "ARM B".
  if (position == 2 && SeasonHas(leagueSeasonCode, &SeasonFacts::catcherRatedByArm)) return "ARM " + arm;
  if (position < 2 || position > 9) return "";
  // The second pair is dropped only when both values are -1. With one present both are printed, so
  // ranges 2 and -1 with errors 9 and 14 give "F 2/-1 E 9/14".
  const bool second =
      HasSecondPositionRatings(leagueSeasonCode) && !(card.SecondRangeRating == -1 && card.SecondErrorRating == -1);
  // The range check above keeps this index within 0..7.
  const PositionRule& rule = kPositionRules[position - 2];
  std::string text = "F " + N(card.RangeRating) + (second ? "/" + N(card.SecondRangeRating) : "");
  if (rule.ShowsError) text += " E " + N(card.ErrorRating) + (second ? "/" + N(card.SecondErrorRating) : "");
  if (rule.After == Tail::DoublePlay) text += " DP " + N(card.DoublePlayRating);
  if (rule.After == Tail::Arm) text += " ARM " + arm;
  return text;
}

DefensiveAlignment ReadDefensiveAlignment(const Game& g, Side side) {
  const GameState& s = g.state;
  DefensiveAlignment alignment;
  const std::string team = TrimBlanks(Of(s, side, sides::TeamName));
  const auto& lineup = Of(s, side, sides::Lineup);
  const auto& positions = Of(s, side, sides::Positions);
  for (int position = 1; position <= 9; ++position) {
    std::string code;
    if (position == 1) {
      code = Of(s, side, sides::Pitcher);
    } else {
      // Slots count from 1, and the first non-empty code ends the search, so the lower slot wins a
      // duplicated position.
      for (int slot = 1; slot <= 9 && code.empty(); ++slot)
        if (positions[static_cast<size_t>(slot)] == position) code = lineup[static_cast<size_t>(slot)];
    }
    FielderRatings& f = alignment.Fielders[static_cast<size_t>(position - 1)];
    const std::string trimmed = TrimBlanks(code);
    if (trimmed.empty()) {
      alignment.Problems.push_back("No batting slot of " + team + " holds position " + N(position) + ".");
      continue;
    }
    // Set before the card is read, so the name remains if reading throws. "P.ACE" gives "ACE"; a
    // code of two characters or fewer gives an empty name.
    f.Name = trimmed.size() > 2 ? trimmed.substr(2) : "";
    try {
      const HitterCard card = ReadHitterCardFile(HitterCardPath(g.seasonFolder, team, OpposingHand::Right, trimmed));
      f.Ratings = DefensiveRatingText(position, card, s.LeagueSeasonCode);
    } catch (const std::exception& e) {
      // Caught inside the loop so that one bad card doesn't stop the remaining positions.
      alignment.Problems.push_back(e.what());
    }
  }
  return alignment;
}

}  // namespace tvr
