/*
 * Finds a player's hitter card, pitcher card or roster record in the season's team folders and
 * puts the result in the game context. The single-card readers pass through shared helpers that
 * use the active file unit when there is one and read the files directly otherwise. The team is
 * either the batting or fielding side's or CurrentTeam, which the caller must set first.
 * ReadCardResult joins two reads whose order matters: the batter's card tells which side he bats
 * from, and that side picks the pitcher's card.
 */
#include "game/engine/card_readers.h"

#include <algorithm>
#include <initializer_list>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

namespace {

constexpr int16_t kLeftSide = 76;   // "L"
constexpr int16_t kRightSide = 82;  // "R"

// Card fields may carry padding or mixed case; after this "both " compares equal to "BOTH".
std::string Upper(std::string_view text) { return ToUpperAscii(TrimBlanks(text)); }

const std::string& HitterTeam(const Game& g, bool fieldingSide) {
  return fieldingSide ? Fielding(g.state, sides::TeamName) : Batting(g.state, sides::TeamName);
}

// With a file unit open (a game under way) a card is found and decoded once
// and then read from memory; the cards never change during a game.
std::string CardKey(char kind, const Game& g, std::string_view team, OpposingHand hand, std::string_view name) {
  // Kind and hand take one character each, and a NUL divides folder, team and name, so that
  // different splits of the same letters cannot give the same key. The kind keeps a player's
  // hitter card apart from his pitcher card.
  std::string key(1, kind);
  key += hand == OpposingHand::Left ? 'L' : 'R';
  key += g.seasonFolder.native();
  key += '\0';
  key += team;
  key += '\0';
  key += name;
  return key;
}

HitterCard ReadHitter(Game& g, const std::string& team, OpposingHand hand, std::string_view playerName) {
  // Set before the file is looked for, so the length is updated even when the read then throws.
  g.state.CurrentBatterNameLength = FileStemLength(playerName);
  FileUnit* unit = FileUnit::Active();
  if (unit == nullptr) return ReadHitterCardFile(HitterCardPath(g.seasonFolder, team, hand, playerName));
  const std::filesystem::path& file = unit->Resolved(
      CardKey('H', g, team, hand, playerName), [&] { return HitterCardPath(g.seasonFolder, team, hand, playerName); });
  // The decoded card is returned by value: a caller that changes its buffer leaves the unit's copy
  // as it was.
  return unit->Decoded<HitterCard>(file, [&] { return ReadHitterCardFile(file); });
}

// Unlike ReadHitter, this takes no team and looks only in CurrentTeam's folder.
void ReadPitcher(Game& g, OpposingHand hand, std::string_view playerName) {
  g.state.CurrentBatterNameLength = FileStemLength(playerName);
  const std::string& team = g.state.CurrentTeam;
  FileUnit* unit = FileUnit::Active();
  if (unit == nullptr) {
    g.PitcherCardBuffer = *SharedPitcherCardOf(g.seasonFolder, team, hand, playerName);
    return;
  }
  const std::filesystem::path& file = unit->Resolved(
      CardKey('P', g, team, hand, playerName), [&] { return PitcherCardPath(g.seasonFolder, team, hand, playerName); });
  g.PitcherCardBuffer = unit->Decoded<PitcherCard>(file, [&] { return ReadPitcherCardFile(file); });
}

void ReadTeamHitter(Game& g, std::string_view playerName, OpposingHand kept) {
  // Both cards are read into locals before the context is touched. If either file is missing, the
  // exception leaves HitterCardBuffer and CardAtBatsTotal as they were.
  const HitterCard right = ReadHitter(g, g.state.CurrentTeam, OpposingHand::Right, playerName);
  const HitterCard left = ReadHitter(g, g.state.CurrentTeam, OpposingHand::Left, playerName);
  // The total does not depend on the hand kept: cards of 420 and 150 at-bats give 570 either way.
  g.CardAtBatsTotal = static_cast<int16_t>(right.CardAtBats + left.CardAtBats);
  g.HitterCardBuffer = kept == OpposingHand::Right ? right : left;
}

// Looks at entries 1 to 4 of Positions and skips entry 0. With {0, 3, 6, 0, 0} and 4 or 6 wanted,
// entry 2 matches.
bool ListedAt(const RosterRecord& record, std::initializer_list<int16_t> wanted) {
  for (int i = 1; i <= 4; ++i)
    if (std::find(wanted.begin(), wanted.end(), record.Positions[i]) != wanted.end()) return true;
  return false;
}

// Whether the player's first roster record lists one of these positions.
bool ListedAtAnyOf(const Game& g, std::string_view playerName, std::initializer_list<int16_t> wanted) {
  const auto roster = PlayerFileName(g.seasonFolder, g.state.CurrentTeam, TeamFile::Roster);
  // Both names are trimmed before comparing, since a roster code can be padded with blanks.
  const std::string name = TrimBlanks(playerName);
  if (FileUnit* unit = FileUnit::Active()) {
    // The whole roster was read and checked before the first play.
    for (const RosterRecord& record : unit->Decoded<Roster>(roster, [&] { return ReadRoster(roster); }).Hitters)
      if (TrimBlanks(record.BatterCode) == name) return ListedAt(record, wanted);
    return false;
  }
  // With no file unit the records are read one at a time, numbered from 1, and reading stops at
  // the first match.
  const RosterCounts counts = ReadRosterCounts(roster);
  for (int number = 1; number <= counts.Hitters; ++number) {
    const RosterRecord record = ReadRosterRecord(roster, number);
    if (TrimBlanks(record.BatterCode) == name) return ListedAt(record, wanted);
  }
  return false;
}

}  // namespace

void ReadHitterCardVsLeft(Game& g, std::string_view playerName, bool fieldingSide) {
  g.HitterCardBuffer = ReadHitter(g, HitterTeam(g, fieldingSide), OpposingHand::Left, playerName);
}

void ReadHitterCardVsRight(Game& g, std::string_view playerName, bool fieldingSide) {
  g.HitterCardBuffer = ReadHitter(g, HitterTeam(g, fieldingSide), OpposingHand::Right, playerName);
}

void ReadTeamHitterCardVsRight(Game& g, std::string_view playerName) {
  ReadTeamHitter(g, playerName, OpposingHand::Right);
}

void ReadTeamHitterCardVsLeft(Game& g, std::string_view playerName) {
  ReadTeamHitter(g, playerName, OpposingHand::Left);
}

void ReadPitcherCardVsRight(Game& g, std::string_view playerName) { ReadPitcher(g, OpposingHand::Right, playerName); }

void ReadPitcherCardVsLeft(Game& g, std::string_view playerName) { ReadPitcher(g, OpposingHand::Left, playerName); }

// The level is that of whichever hitter card was read last, so a card must be in the buffer first
// and another read can change the mark.
std::string GetRatingLevelMark(const Game& g, std::string_view cellText) {
  return GetRatingLevelMark(cellText, g.HitterCardBuffer.RatingLevel);
}

// Position numbers as in scorekeeping: 4 is second base, 6 shortstop.
bool HasMiddleInfieldPosition(const Game& g, std::string_view playerName) {
  return ListedAtAnyOf(g, playerName, {4, 6});
}

// 2 is the catcher, 7 to 9 the outfielders from left to right.
bool HasCatcherOrOutfieldPosition(const Game& g, std::string_view playerName) {
  return ListedAtAnyOf(g, playerName, {2, 7, 8, 9});
}

std::string GetFullPlayerName(const Game& g, std::string_view cardName) {
  return GetFullPlayerName(cardName, g.state.LeagueSeasonCode);
}

bool HasSecondPositionRatings(const Game& g) { return HasSecondPositionRatings(g.state.LeagueSeasonCode); }

void ReadCardResult(Game& g) {
  GameState& s = g.state;
  const std::string& battingTeam = Batting(s, sides::TeamName);
  const std::string& fieldingTeam = Fielding(s, sides::TeamName);
  const std::string pitcherHand = Upper(Fielding(s, sides::PitcherThrows));

  MeasureBatterFileStem(g);
  // Any hand other than "L", a blank one included, selects the card against right-handers. The
  // path goes into HitterCardFile, which the error below needs to name the file.
  g.HitterCardBuffer =
      *SharedHitterCardOf(g.seasonFolder, battingTeam, pitcherHand == "L" ? OpposingHand::Left : OpposingHand::Right,
                          BatterAtPlate(g), &g.HitterCardFile);

  const std::string bats = Upper(g.HitterCardBuffer.Bats);
  OpposingHand batterSide;
  if (bats == "LEFT") {
    s.BatterSideCode = kLeftSide;
    batterSide = OpposingHand::Left;
  } else if (bats == "RIGHT") {
    s.BatterSideCode = kRightSide;
    batterSide = OpposingHand::Right;
  } else if (bats == "BOTH") {
    // A switch hitter bats from the side opposite the pitcher's hand; a hand
    // that is neither counts as right, as it does for the batter's card.
    const bool againstLeft = pitcherHand == "L";
    // Against "L" a switch hitter gets 82 and the pitcher's card against right-handed batters;
    // against "R" he gets 76 and the card against left-handed ones.
    s.BatterSideCode = againstLeft ? kRightSide : kLeftSide;
    batterSide = againstLeft ? OpposingHand::Right : OpposingHand::Left;
  } else {
    // At this point the new batter's card is already in the buffer, but BatterSideCode, the
    // pitcher's card and PitcherHandLetter still hold their earlier values.
    throw DataFileError(g.HitterCardFile, "the bats field \"" + TrimBlanks(g.HitterCardBuffer.Bats) +
                                              "\" is none of LEFT, RIGHT and BOTH, so no pitcher card can be chosen");
  }

  MeasurePitcherFileStem(g);
  // Must follow the choice of batterSide, which comes from the batter's card just read.
  g.PitcherCardBuffer =
      *SharedPitcherCardOf(g.seasonFolder, fieldingTeam, batterSide, FieldingPitcher(g), &g.PitcherCardFile);
  // The letter comes from the throws field of the card just loaded, not from the PitcherThrows
  // value used above; anything but LEFT counts as "R".
  s.PitcherHandLetter = Upper(g.PitcherCardBuffer.Throws) == "LEFT" ? "L" : "R";
  g.screen.ProcessEvents();
}

}  // namespace tvr
