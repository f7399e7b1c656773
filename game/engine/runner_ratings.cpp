/*
 * Finds a runner's speed or a fielder's arm by loading his hitter card and turning one field of it
 * into a character code. The card is chosen by the throwing hand of the opposing side's pitcher.
 * RunnerName must be set before a speed is read, and FielderPosition[0] before an arm is. Each
 * card read replaces HitterCardBuffer and CurrentBatterNameLength, which all these routines share.
 */
#include "game/engine/runner_ratings.h"

#include <cctype>
#include <string>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/runner_moves.h"

namespace tvr {

namespace {

// The card of the hand the player faces as a batter: the other side's
// pitcher's.
OpposingHand HandOf(const std::string& pitcherThrows) {
  const std::string hand = TrimBlanks(pitcherThrows);
  // Anything but a trimmed "L" or "l", a blank included, counts as right-handed.
  return hand == "L" || hand == "l" ? OpposingHand::Left : OpposingHand::Right;
}

void ReadCard(Game& g, Side side, std::string_view playerName) {
  const GameState& s = g.state;
  const std::string& team = Of(s, side, sides::TeamName);
  const OpposingHand hand = HandOf(Of(s, OtherSide(side), sides::PitcherThrows));
  g.state.CurrentBatterNameLength = FileStemLength(playerName);
  g.HitterCardBuffer = *SharedHitterCardOf(g.seasonFolder, team, hand, playerName);
}

int16_t TrimmedLength(std::string_view name) { return static_cast<int16_t>(TrimBlanks(name).size()); }

}  // namespace

int16_t RatingLetterCode(std::string_view cardField, int16_t previous) {
  const std::string letter = TrimBlanks(cardField);
  // A blank field or one of several letters, such as "AB", keeps the previous rating.
  if (letter.size() != 1) return previous;
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
  return upper >= 'A' && upper <= 'D' ? static_cast<int16_t>(upper) : previous;
}

void ReadRunnerSpeed(Game& g) {
  GameState& s = g.state;
  ReadCard(g, BattingSide(s), s.RunnerName);
  s.RunnerSpeedLetter = RatingLetterCode(g.HitterCardBuffer.SpeedLetter, s.RunnerSpeedLetter);
}

void CheckRunnerSpeed(Game& g, int16_t silent) {
  GameState& s = g.state;
  if (silent == 0) SayForced(g, "CHECKING FOR POSSIBLE BASE ADVANCE BY " + Surname(s.RunnerName));
  ReadRunnerSpeed(g);
  // Replaces the file-stem length that ReadCard left: for "FJENKINS", 7 becomes 8.
  s.CurrentBatterNameLength = TrimmedLength(s.RunnerName);
}

void ReadFielderArm(Game& g, Side side) {
  GameState& s = g.state;
  const auto& positions = Of(s, side, sides::Positions);
  const auto& lineup = Of(s, side, sides::Lineup);
  for (int slot = 1; slot <= 9; ++slot) {
    // The first slot holding the position wins; the return below ends the search, so at most one
    // card is read.
    if (positions[slot] != s.FielderPosition[0]) continue;
    const std::string fielder = lineup[slot];
    SayForced(g, "TRYING TO ADVANCE ON THE ARM OF " + Surname(fielder));
    ReadCard(g, side, fielder);
    s.FielderArmLetter = RatingLetterCode(g.HitterCardBuffer.ArmLetter, s.FielderArmLetter);
    s.CurrentBatterNameLength = TrimmedLength(fielder);
    return;
  }
  // Only outfielders are asked for, and they are always in the batting
  // order; a position nobody holds reads no card.
}

void ReadFieldingSideArm(Game& g) { ReadFielderArm(g, FieldingSide(g.state)); }

}  // namespace tvr
