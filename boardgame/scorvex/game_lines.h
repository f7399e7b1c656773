#pragma once
// The hitter and pitcher lines of the board game being entered, held until
// the game is locked down or cleared. Lines are kept by club, so a line score
// corrected after the lines were typed (the other club now winning) still
// posts every line into its own club's files.
//
// Each club has a hitter table and a pitcher table of slots numbered from 0.
// One counter per kind hands out slot numbers for both clubs; a club's table
// grows to the counter when it gets a new line, so the slots the other club
// used stay empty in it. A slot with an empty name is unused. Within a club a
// name holds one slot of a table: setting it again replaces the slot.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tvr::board {

struct HitterGameLine {
  std::string Name;         // trimmed batter name; empty: unused slot
  std::string LineupOrder;  // "1".."9", "PH1".."PH9"
  std::string Position;     // "1".."10", "NONE", "PR"
  int16_t AtBats = 0;       // walks included, as the batting files keep them
  int16_t Runs = 0;
  int16_t Hits = 0;
  int16_t Doubles = 0;
  int16_t Triples = 0;
  int16_t HomeRuns = 0;
  int16_t RunsBattedIn = 0;
  int16_t Walks = 0;
  int16_t Strikeouts = 0;
  int16_t StolenBases = 0;
  int16_t CaughtStealing = 0;
  int16_t Errors = 0;
  int16_t HitByPitch = 0;
  int16_t PassedBalls = 0;

  bool operator==(const HitterGameLine&) const = default;
};

struct PitcherGameLine {
  std::string Name;  // trimmed pitcher name; empty: unused slot
  int16_t AppearanceOrder = 0;
  std::string InningsPitched;  // as typed ("6.2"); read by ParseTypedInnings
  int16_t EarnedRuns = 0;
  int16_t Runs = 0;  // all runs
  int16_t Hits = 0;
  int16_t Doubles = 0;
  int16_t Triples = 0;
  int16_t HomeRuns = 0;
  int16_t Walks = 0;
  int16_t Strikeouts = 0;
  int16_t WildPitches = 0;
  // Decisions. The winning club's lines keep Win, Save, Starter,
  // CompleteGame and Shutout; the losing club's Loss, Starter and
  // CompleteGame (the others are dropped when the line is set).
  bool Win = false;
  bool Loss = false;
  bool Save = false;
  bool Starter = false;
  bool CompleteGame = false;
  bool Shutout = false;

  bool operator==(const PitcherGameLine&) const = default;
};

enum class GameRole { Winner, Loser };

// The decision flags a role keeps; the others are cleared.
PitcherGameLine KeepFlagsOf(GameRole role, PitcherGameLine line);

struct ClubLines {
  std::vector<HitterGameLine> Hitters;
  std::vector<PitcherGameLine> Pitchers;
};

class BoardGameLines {
 public:
  // The slot of `name` (trimmed, case counts) in the club's table, or -1.
  int FindHitterSlot(const std::string& club, const std::string& name) const;
  int FindPitcherSlot(const std::string& club, const std::string& name) const;

  // Stores the line in the club's slot of its name, or in a new slot. Returns
  // the slot.
  int SetHitterGameLine(const std::string& club, HitterGameLine line);
  int SetPitcherGameLine(const std::string& club, PitcherGameLine line);

  // Blanks one kind of table of every club: each table is made anew with
  // slots 0..counter, all empty; the counters keep their values.
  void ClearHitterGameLines();
  void ClearPitcherGameLines();
  // Both kinds, for a new game.
  void ClearAll();

  // The line of a name, if set.
  const HitterGameLine* HitterLine(const std::string& club, const std::string& name) const;
  const PitcherGameLine* PitcherLine(const std::string& club, const std::string& name) const;

  // The club's tables (empty when the club has none); readers skip unused slots.
  const ClubLines& Of(const std::string& club) const;
  // Clubs that hold at least one used slot.
  std::vector<std::string> ClubsWithLines() const;

  int16_t HitterSlotCount() const { return hitterSlotCount_; }
  int16_t PitcherSlotCount() const { return pitcherSlotCount_; }

 private:
  std::map<std::string, ClubLines> clubs_;
  int16_t hitterSlotCount_ = 0;
  int16_t pitcherSlotCount_ = 0;
};

}  // namespace tvr::board
