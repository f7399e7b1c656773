/*
 * Keeps the play-by-play text and picks its colours, without any Qt. A narration line is put in
 * written form, counted with CountLine and then passed to AddRollingLine, which trims according to
 * that count, so counting must come first. Clear resets both texts and the count together, since a
 * leftover count would start trimming too early.
 */
#include "game/screen/play_by_play.h"

#include <array>
#include <limits>

#include "common/storage/file_io.h"

namespace tvr {

namespace {

struct ClubColours {
  const char* club;
  CommentaryColours colours;
};

// The size must equal the number of rows: with fewer, the rest would hold null club names, which
// the lookup below would compare.
constexpr std::array<ClubColours, 32> kClubColours = {{
    {"GIANTS", {{249, 201, 119}, {0, 0, 0}}},         {"CARDINALS", {{206, 21, 11}, {255, 255, 0}}},
    {"ATHLETICS", {{8, 132, 40}, {251, 207, 78}}},    {"BLUE JAYS", {{207, 207, 207}, {10, 17, 114}}},
    {"ORIOLES", {{255, 74, 15}, {0, 0, 0}}},          {"RED SOX", {{206, 21, 11}, {9, 11, 41}}},
    {"BREWERS", {{182, 35, 44}, {19, 39, 78}}},       {"YANKEES", {{255, 255, 255}, {35, 24, 105}}},
    {"INDIANS", {{207, 45, 41}, {9, 11, 41}}},        {"TIGERS", {{255, 255, 255}, {11, 15, 77}}},
    {"ROYALS", {{255, 255, 255}, {14, 50, 134}}},     {"ANGELS", {{255, 255, 255}, {206, 21, 11}}},
    {"RANGERS", {{222, 206, 206}, {178, 18, 38}}},    {"TWINS", {{206, 21, 11}, {60, 71, 99}}},
    {"MARINERS", {{188, 185, 185}, {19, 39, 78}}},    {"WHITE SOX", {{255, 255, 255}, {0, 0, 0}}},
    {"CUBS", {{11, 15, 77}, {206, 21, 11}}},          {"METS", {{19, 39, 78}, {246, 74, 15}}},
    {"EXPOS", {{206, 21, 11}, {11, 15, 77}}},         {"PIRATES", {{0, 0, 0}, {254, 206, 49}}},
    {"PHILLIES", {{206, 21, 11}, {14, 50, 134}}},     {"PADRES", {{96, 161, 201}, {34, 62, 102}}},
    {"ASTROS", {{168, 51, 33}, {25, 28, 33}}},        {"DODGERS", {{255, 255, 255}, {14, 50, 134}}},
    {"REDS", {{178, 18, 38}, {255, 255, 255}}},       {"BRAVES", {{206, 21, 11}, {19, 39, 78}}},
    {"COLT45S", {{255, 255, 255}, {83, 69, 101}}},    {"DEVIL RAYS", {{141, 138, 178}, {0, 40, 32}}},
    {"DIAMONDBACKS", {{255, 255, 255}, {0, 78, 77}}}, {"MARLINS", {{231, 229, 229}, {36, 136, 201}}},
    {"PILOTS", {{24, 66, 114}, {215, 172, 80}}},      {"SENATORS", {{253, 253, 240}, {160, 28, 9}}},
}};

constexpr CommentaryColours kOtherClub{{58, 63, 254}, {255, 255, 255}};
constexpr CommentaryColours kOptionOff{{0, 0, 128}, {255, 255, 255}};

}  // namespace

std::string AnnouncerWrittenForm(std::string_view line) { return "\r\n" + ToUpperAscii(line); }

void PlayByPlayLog::CountLine() {
  // One step past 32767 would not fit in int16_t; a count wrapped to a negative value would fail
  // the `> 6` test and stop the trimming.
  if (count_ < std::numeric_limits<int16_t>::max()) ++count_;
}

void PlayByPlayLog::AddRollingLine(const std::string& written) {
  rolling_ += written;
  lastPlay_ += written;
  if (count_ > 6) {
    // Everything up to and including the first line break goes; without one
    // only the first character would, as the box's own trimming did.
    const size_t p = rolling_.find("\r\n");
    rolling_.erase(0, p == std::string::npos ? 1 : p + 2);
  }
}

void PlayByPlayLog::Clear() {
  rolling_.clear();
  lastPlay_.clear();
  count_ = 0;
}

std::string WithLineFeeds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

CommentaryColours CommentaryTeamColours(bool teamColorsOn, std::string_view clubName) {
  // Tested before the table, so with the option off even a listed club gets the plain colours.
  if (!teamColorsOn) return kOptionOff;
  for (const ClubColours& row : kClubColours)
    if (clubName == row.club) return row.colours;
  return kOtherClub;
}

}  // namespace tvr
