/*
 * Looks up, stores and blanks players' game lines in per-club tables. The hitter and pitcher
 * setters pass the club's table and the counter of its kind to one template, which reuses the slot
 * FindSlot reports or takes the counter's value as a new slot. Reading goes through Of, so asking
 * about an unknown club adds no entry to the map, while setting a line does.
 */
#include "boardgame/scorvex/game_lines.h"

#include <stdexcept>

#include "common/storage/file_io.h"

namespace tvr::board {

namespace {

template <class Line>
int FindSlot(const std::vector<Line>& table, const std::string& name) {
  // A blank name gives -1: unused slots are skipped before the comparison, or it would match the
  // first of them.
  const std::string key = TrimBlanks(name);
  for (size_t i = 0; i < table.size(); ++i)
    if (!table[i].Name.empty() && TrimBlanks(table[i].Name) == key) return static_cast<int>(i);
  return -1;
}

template <class Line>
int SetLine(std::vector<Line>& table, int16_t& counter, Line line) {
  line.Name = TrimBlanks(line.Name);
  if (line.Name.empty()) throw std::invalid_argument("a game line needs a player's name");
  const int found = FindSlot(table, line.Name);
  if (found >= 0) {
    table[found] = std::move(line);
    return found;
  }
  // Tested before the resize, so a refused line leaves the table as it was. Replacing a line
  // returns earlier and still works at the limit.
  if (counter == INT16_MAX) throw std::length_error("no more game lines can be set in this run of Scorvex");
  // With the counter at 3 and an empty table this makes slots 0 to 3, and the line goes into 3.
  // After a clear the size is already counter + 1.
  table.resize(counter + 1);
  table[counter] = std::move(line);
  return counter++;
}

template <class Line>
bool AnyUsed(const std::vector<Line>& table) {
  for (const Line& l : table)
    if (!l.Name.empty()) return true;
  return false;
}

}  // namespace

// Works on a copy, so the stored line keeps its flags and can be posted under either role.
PitcherGameLine KeepFlagsOf(GameRole role, PitcherGameLine line) {
  if (role == GameRole::Winner) {
    line.Loss = false;
  } else {
    line.Win = line.Save = line.Shutout = false;
  }
  return line;
}

int BoardGameLines::FindHitterSlot(const std::string& club, const std::string& name) const {
  return FindSlot(Of(club).Hitters, name);
}

int BoardGameLines::FindPitcherSlot(const std::string& club, const std::string& name) const {
  return FindSlot(Of(club).Pitchers, name);
}

int BoardGameLines::SetHitterGameLine(const std::string& club, HitterGameLine line) {
  return SetLine(clubs_[club].Hitters, hitterSlotCount_, std::move(line));
}

int BoardGameLines::SetPitcherGameLine(const std::string& club, PitcherGameLine line) {
  return SetLine(clubs_[club].Pitchers, pitcherSlotCount_, std::move(line));
}

void BoardGameLines::ClearHitterGameLines() {
  for (auto& [club, lines] : clubs_) lines.Hitters.assign(hitterSlotCount_ + 1, HitterGameLine{});
}

void BoardGameLines::ClearPitcherGameLines() {
  for (auto& [club, lines] : clubs_) lines.Pitchers.assign(pitcherSlotCount_ + 1, PitcherGameLine{});
}

void BoardGameLines::ClearAll() {
  ClearHitterGameLines();
  ClearPitcherGameLines();
}

const HitterGameLine* BoardGameLines::HitterLine(const std::string& club, const std::string& name) const {
  // The pointer leads into the club's vector; a later set or clear of this kind can invalidate it.
  const int slot = FindHitterSlot(club, name);
  return slot < 0 ? nullptr : &Of(club).Hitters[slot];
}

const PitcherGameLine* BoardGameLines::PitcherLine(const std::string& club, const std::string& name) const {
  const int slot = FindPitcherSlot(club, name);
  return slot < 0 ? nullptr : &Of(club).Pitchers[slot];
}

const ClubLines& BoardGameLines::Of(const std::string& club) const {
  static const ClubLines kNone;
  const auto it = clubs_.find(club);
  return it == clubs_.end() ? kNone : it->second;
}

std::vector<std::string> BoardGameLines::ClubsWithLines() const {
  std::vector<std::string> out;
  for (const auto& [club, lines] : clubs_)
    if (AnyUsed(lines.Hitters) || AnyUsed(lines.Pitchers)) out.push_back(club);
  return out;
}

}  // namespace tvr::board
