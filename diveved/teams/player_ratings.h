#pragma once
// The manager's ratings a roster record carries: a batter's rankings and
// fielding positions, a pitcher's roles with their rankings and fatigue and
// his throwing hand, as the Player Ratings window shows and edits them.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/formats/player_files.h"

namespace tvr {

// A number as a box shows it: a blank before a number that is not negative.
std::string FormatRating(int16_t value);
// A box's value: its leading number rounded half to even ("2.5" -> 2, "3.5"
// -> 4, no number -> 0). Nothing when it does not fit a 16-bit rating.
std::optional<int16_t> ParseRating(const std::string& text);

// The batter boxes in the order they are written: BRRN, BRLN, BRRS, BRLS,
// POS1 .. POS4.
inline constexpr std::array<const char*, 8> kBatterBoxes{"BRRN", "BRLN", "BRRS", "BRLS",
                                                         "POS1", "POS2", "POS3", "POS4"};
// The pitcher boxes but PTHROWS, in the order they are written; of a pair
// that shares one fatigue value the later box wins.
inline constexpr std::array<const char*, 21> kPitcherBoxes{
    "PST",   "SRANKING", "PFATIGUE", "PLREL", "PLRR", "PLRF", "PMR",  "PMRR", "PMRF", "PSMR", "PSMRR",
    "PSMRF", "PSML",     "PSMLR",    "PSMLF", "PCR",  "PCRR", "PCRF", "PCL",  "PCLR", "PCLF"};

// The field of a box in a roster record.
int16_t& RatingField(RosterRecord& record, const std::string& box);

// The batter or pitcher of a club's roster with that code (trimmed, exact).
std::optional<RosterRecord> FindRatedPlayer(const std::filesystem::path& rosterFile, const std::string& code,
                                            bool pitcher);

// Writes the boxes' values into the player's record (the other fields as
// they are). `values` holds one text per box of kBatterBoxes or
// kPitcherBoxes; `throws` the PTHROWS text for a pitcher. Returns an empty
// text when saved, nothing when the player is not on the roster, and else
// why the first box refused cannot be stored, naming the box and what it
// takes: a value that is no 16-bit number, or a position (POS1 .. POS4) the
// roster's readers would refuse. Nothing is written then.
std::optional<std::string> SavePlayerRatings(const std::filesystem::path& rosterFile, const std::string& code,
                                             bool pitcher, const std::vector<std::string>& values,
                                             const std::string& throws = "");

}  // namespace tvr
