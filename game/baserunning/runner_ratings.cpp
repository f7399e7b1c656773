/*
 * Reads a runner's speed letter or a fielder's arm letter from his hitter card and keeps it in the
 * game state as a character code. Each read replaces the card in the shared g.HitterCardBuffer,
 * and the letter is taken from it right away. Speed is read from the side at bat and, through
 * ReadFieldingSideArm, the arm from the side in the field. RunnerName or FielderPosition[0] must
 * be set before the call.
 */
#include "game/baserunning/runner_ratings.h"

#include <cctype>
#include <string>

#include "common/card_files.h"
#include "common/file_io.h"
#include "game/baserunning/runner_moves.h"

namespace tvr {

namespace {

// The card of the hand the player faces as a batter: the other side's
// pitcher's.
OpposingHand HandOf(const std::string& pitcherThrows) {
  // Anything but an L, a blank field included, counts as right-handed.
  const std::string hand = TrimBlanks(pitcherThrows);
  return hand == "L" || hand == "l" ? OpposingHand::Left : OpposingHand::Right;
}

void ReadCard(Game& g, bool homeTeam, std::string_view playerName) {
  const GameState& s = g.state;
  const std::string& team = homeTeam ? s.HomeTeamName : s.VisitorTeamName;
  const OpposingHand hand = HandOf(homeTeam ? s.VisitorPitcherThrows : s.HomePitcherThrows);
  g.state.CurrentBatterNameLength = FileStemLength(playerName);
  g.HitterCardBuffer = ReadHitterCardFile(HitterCardPath(g.seasonFolder, team, hand, playerName));
}

int16_t TrimmedLength(std::string_view name) { return static_cast<int16_t>(TrimBlanks(name).size()); }

void ReadFielderArm(Game& g, bool homeTeam) {
  GameState& s = g.state;
  const auto& positions = homeTeam ? s.HomePositions : s.VisitorPositions;
  const auto& lineup = homeTeam ? s.HomeLineup : s.VisitorLineup;
  for (int slot = 1; slot <= 9; ++slot) {
    if (positions[slot] != s.FielderPosition[0]) continue;
    const std::string fielder = lineup[slot];
    SayForced(g, "TRYING TO ADVANCE ON THE ARM OF " + Surname(fielder));
    ReadCard(g, homeTeam, fielder);
    // The old letter goes in as the fallback, so a card without a usable letter leaves it
    // standing.
    s.FielderArmLetter = RatingLetterCode(g.HitterCardBuffer.ArmLetter, s.FielderArmLetter);
    // ReadCard has put the length of the file stem here, so the trimmed name's length must be
    // written after it.
    s.CurrentBatterNameLength = TrimmedLength(fielder);
    return;
  }
  // Only outfielders are asked for, and they are always in the batting
  // order; a position nobody holds reads no card.
}

}  // namespace

// Gives 'A' to 'D' as a code: " b " becomes 66, while a blank, "E" or "AB" returns the previous
// value.
int16_t RatingLetterCode(std::string_view cardField, int16_t previous) {
  const std::string letter = TrimBlanks(cardField);
  if (letter.size() != 1) return previous;
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
  return upper >= 'A' && upper <= 'D' ? static_cast<int16_t>(upper) : previous;
}

void ReadRunnerSpeed(Game& g) {
  GameState& s = g.state;
  ReadCard(g, s.VisitorBatting != 1, s.RunnerName);
  s.RunnerSpeedLetter = RatingLetterCode(g.HitterCardBuffer.SpeedLetter, s.RunnerSpeedLetter);
}

// Only a silent value of 0 announces the check; the card is read either way.
void CheckRunnerSpeed(Game& g, int16_t silent) {
  GameState& s = g.state;
  if (silent == 0) SayForced(g, "CHECKING FOR POSSIBLE BASE ADVANCE BY " + Surname(s.RunnerName));
  ReadRunnerSpeed(g);
  s.CurrentBatterNameLength = TrimmedLength(s.RunnerName);
}

void ReadHomeFielderArm(Game& g) { ReadFielderArm(g, true); }

void ReadVisitorFielderArm(Game& g) { ReadFielderArm(g, false); }

void ReadFieldingSideArm(Game& g) {
  if (g.state.VisitorBatting == 1)
    ReadHomeFielderArm(g);
  else
    ReadVisitorFielderArm(g);
}

}  // namespace tvr
