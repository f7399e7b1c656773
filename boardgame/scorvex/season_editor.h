#pragma once
// Season totals corrected by hand: a hitter's batting line, a pitcher's
// pitching line and a club's four team totals. A save writes only the fields
// the boxes show; every other byte of the record is written back as it was
// read. Nothing else is touched (no database row, leaders or export), and the
// board game being entered is neither read nor changed.
//
// Box texts are the boxes' texts as they stand; an empty box counts 0. A box
// whose number cannot be stored, or hits fewer than the extra-base hits they
// include (which would leave a negative singles count), refuse the whole save
// with a message and nothing is written.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/formats/player_files.h"

namespace tvr::board {

inline constexpr const char* kUpdateSeasonStats = "Update Season stats?";
inline constexpr const char* kUpdateTeamStats = "Update Team stats?";
// What the editors say when a team's roster or team file cannot be read.
inline constexpr const char* kFinishInputting = "Please finish inputing game stats";

inline constexpr size_t kHitterSeasonBoxes = 15;
inline constexpr size_t kPitcherSeasonBoxes = 17;
inline constexpr size_t kTeamSeasonBoxes = 4;

// In the order a load fills them: AB, R, H, RBI, 2B, 3B, HR, BB, SO, SB, CS,
// E, HBP, PB, G.
using HitterSeasonTexts = std::array<std::string, kHitterSeasonBoxes>;
// IP, H, ER, R, BB, SO, 2B, 3B, HR's, Wins, Losses, Saves, Complete Games,
// Shutouts, WP, GS, G.
using PitcherSeasonTexts = std::array<std::string, kPitcherSeasonBoxes>;
// Wins, Losses, LOB, DP.
using TeamSeasonTexts = std::array<std::string, kTeamSeasonBoxes>;

// The captions of the boxes, in the same orders.
extern const std::array<const char*, kHitterSeasonBoxes> kHitterSeasonCaptions;
extern const std::array<const char*, kPitcherSeasonBoxes> kPitcherSeasonCaptions;
extern const std::array<const char*, kTeamSeasonBoxes> kTeamSeasonCaptions;

HitterSeasonTexts HitterSeasonBoxes(const BattingRecord& b);
PitcherSeasonTexts PitcherSeasonBoxes(const PitchingRecord& r);
TeamSeasonTexts TeamSeasonBoxes(const TeamRecord& t);

// Sets the season fields the boxes show. An empty text when done; otherwise
// why the boxes cannot be stored, and the record is unchanged.
std::string ApplyHitterSeasonBoxes(const HitterSeasonTexts& boxes, BattingRecord& b);
std::string ApplyPitcherSeasonBoxes(const PitcherSeasonTexts& boxes, PitchingRecord& r);
std::string ApplyTeamSeasonBoxes(const TeamSeasonTexts& boxes, TeamRecord& t);

// The team's hitters (or pitchers) as the roster lists them, each code
// without surrounding blanks. A roster that cannot be read is a
// DataFileError naming it.
std::vector<std::string> ListTeamPlayers(const std::filesystem::path& season, const std::string& team, bool hitters);

// The roster's code of the first player whose trimmed code is the list's
// text, or nothing.
std::optional<std::string> FindRosterPlayer(const std::filesystem::path& season, const std::string& team,
                                            const std::string& playerText, bool hitters);

// A player's season line: his whole code (for the label) and the boxes.
struct LoadedHitter {
  std::string Code;
  HitterSeasonTexts Boxes;
};
struct LoadedPitcher {
  std::string Code;
  PitcherSeasonTexts Boxes;
};
// Nothing when the roster has no such player. Files that cannot be read are
// a DataFileError naming them.
std::optional<LoadedHitter> LoadHitterSeasonLine(const std::filesystem::path& season, const std::string& team,
                                                 const std::string& playerText);
std::optional<LoadedPitcher> LoadPitcherSeasonLine(const std::filesystem::path& season, const std::string& team,
                                                   const std::string& playerText);
TeamSeasonTexts LoadTeamSeasonTotals(const std::filesystem::path& season, const std::string& team);

struct SaveOutcome {
  bool Saved = false;
  std::string Message;  // why nothing was saved; empty for a player the roster does not hold
};
SaveOutcome SaveHitterSeasonLine(const std::filesystem::path& season, const std::string& team,
                                 const std::string& playerText, const HitterSeasonTexts& boxes);
SaveOutcome SavePitcherSeasonLine(const std::filesystem::path& season, const std::string& team,
                                  const std::string& playerText, const PitcherSeasonTexts& boxes);
SaveOutcome SaveTeamSeasonTotals(const std::filesystem::path& season, const std::string& team,
                                 const TeamSeasonTexts& boxes);

}  // namespace tvr::board
