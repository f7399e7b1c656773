/*
 * Moves manager ratings between the text of on-screen boxes and the 16-bit fields of a roster
 * record. One table ties box names to members of the record, while the position boxes are resolved
 * apart because they index an array. A save works out the player's range of record numbers from
 * the file's counts, fills a copy of his record box by box, and writes it after the last box has
 * been accepted. A refused box returns earlier, so the file stays as it was.
 */
#include "diveved/teams/player_ratings.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "common/formats/number_format.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace {

// Two boxes may name one member: PSMRF and PSMLF both reach SetupFatigue, PCRF and PCLF both
// CloserFatigue.
struct BoxField {
  const char* box;
  int16_t RosterRecord::*field;
};

// clang-format off
constexpr BoxField kFields[] = {
    {"BRRN", &RosterRecord::BRRN}, {"BRLN", &RosterRecord::BRLN}, {"BRRS", &RosterRecord::BRRS},
    {"BRLS", &RosterRecord::BRLS},
    {"PST", &RosterRecord::PST}, {"SRANKING", &RosterRecord::SRANKING}, {"PFATIGUE", &RosterRecord::PFATIGUE},
    {"PLREL", &RosterRecord::PLREL}, {"PLRR", &RosterRecord::PLRR}, {"PLRF", &RosterRecord::PLRF},
    {"PMR", &RosterRecord::PMR}, {"PMRR", &RosterRecord::PMRR}, {"PMRF", &RosterRecord::PMRF},
    {"PSMR", &RosterRecord::PSMR}, {"PSMRR", &RosterRecord::PSMRR}, {"PSMRF", &RosterRecord::SetupFatigue},
    {"PSML", &RosterRecord::PSML}, {"PSMLR", &RosterRecord::PSMLR}, {"PSMLF", &RosterRecord::SetupFatigue},
    {"PCR", &RosterRecord::PCR}, {"PCRR", &RosterRecord::PCRR}, {"PCRF", &RosterRecord::CloserFatigue},
    {"PCL", &RosterRecord::PCL}, {"PCLR", &RosterRecord::PCLR}, {"PCLF", &RosterRecord::CloserFatigue},
};
// clang-format on

}  // namespace

std::string FormatRating(int16_t value) { return (value >= 0 ? " " : "") + std::to_string(value); }

std::optional<int16_t> ParseRating(const std::string& text) {
  const std::string t = TrimBlanks(text);
  char* end = nullptr;
  const double value = std::strtod(t.c_str(), &end);
  // An end pointer that has not moved means no number was found. Infinity and NaN, which strtod
  // also reads from text, give 0 here before they can reach the rounding.
  if (end == t.c_str() || !std::isfinite(value)) return int16_t{0};
  // Rounding comes before the range check: 32767.4 becomes 32767 and is kept, 32767.6 becomes
  // 32768 and is refused.
  const long rounded = RoundHalfEven(value);
  if (rounded < -32768 || rounded > 32767) return std::nullopt;
  return static_cast<int16_t>(rounded);
}

int16_t& RatingField(RosterRecord& record, const std::string& box) {
  for (const BoxField& f : kFields)
    if (box == f.box) return record.*f.field;
  // The digit itself is the index, so POS1 is Positions[1] and element 0 is not reachable through
  // a box.
  if (box.size() == 4 && box.rfind("POS", 0) == 0 && box[3] >= '1' && box[3] <= '4')
    return record.Positions[static_cast<size_t>(box[3] - '0')];
  throw std::logic_error("no rating box " + box);
}

std::optional<RosterRecord> FindRatedPlayer(const std::filesystem::path& rosterFile, const std::string& code,
                                            bool pitcher) {
  const Roster roster = ReadRoster(rosterFile);
  for (const RosterRecord& r : pitcher ? roster.Pitchers : roster.Hitters)
    if (TrimBlanks(pitcher ? r.PitcherCode : r.BatterCode) == TrimBlanks(code)) return r;
  return std::nullopt;
}

std::optional<std::string> SavePlayerRatings(const std::filesystem::path& rosterFile, const std::string& code,
                                             bool pitcher, const std::vector<std::string>& values,
                                             const std::string& throws) {
  const RosterCounts counts = ReadRosterCounts(rosterFile);
  // Records count from 1 with the hitters first: 20 hitters and 9 pitchers put the pitchers at 21
  // to 29.
  const int first = pitcher ? counts.Hitters + 1 : 1;
  const int last = pitcher ? counts.Hitters + counts.Pitchers : counts.Hitters;
  for (int n = first; n <= last; ++n) {
    RosterRecord record = ReadRosterRecord(rosterFile, n);
    if (TrimBlanks(pitcher ? record.PitcherCode : record.BatterCode) != TrimBlanks(code)) continue;
    const auto boxes = pitcher ? std::vector<const char*>(kPitcherBoxes.begin(), kPitcherBoxes.end())
                               : std::vector<const char*>(kBatterBoxes.begin(), kBatterBoxes.end());
    for (size_t i = 0; i < boxes.size(); ++i) {
      // A list shorter than the boxes reads as empty texts, which parse to 0, so the boxes left
      // out overwrite their fields with 0.
      const std::string text = i < values.size() ? values[i] : "";
      const auto value = ParseRating(text);
      const std::string box = boxes[i];
      if (!value) return box + " holds \"" + TrimBlanks(text) + "\", expected a number from -32768 to 32767";
      // A position no reader takes would make the whole roster unreadable.
      if (box.rfind("POS", 0) == 0 && !IsRosterPosition(*value))
        return box + " holds " + std::to_string(*value) + ", expected " + kRosterPositionValues;
      RatingField(record, box) = *value;
    }
    if (pitcher) record.PTHROWS = throws.empty() ? " " : throws.substr(0, 1);
    WriteRosterRecord(rosterFile, n, record);
    return std::string();
  }
  return std::nullopt;
}

}  // namespace tvr
