#pragma once
// The play-by-play box's texts: every narration line is written as a line
// break and the line in capitals; in rolling mode the box shows the last
// seven lines and the log of the current play keeps them all. The box's
// colours follow the batting club when "Team Colors" is on. No Qt here: the
// main window shows what this keeps.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/screen/screen_colour.h"

namespace tvr {

// CR LF and the line in capitals: the form the box shows and logs.
std::string AnnouncerWrittenForm(std::string_view line);

// AnnouncerRollingText, LastPlayText and AnnouncerLineCount.
class PlayByPlayLog {
 public:
  // Every line counts, also a typewriter line and a line written while the
  // play-by-play text is off. The count stops at 32767: it only has to tell
  // six lines or fewer from more.
  void CountLine();
  // A rolling line in its written form: added to the rolling text and to the
  // log; past the sixth line since the clear the rolling text drops all up to
  // and including its first line break. Count the line first.
  void AddRollingLine(const std::string& written);
  // ClearAnnouncerLog.
  void Clear();

  const std::string& RollingText() const { return rolling_; }
  const std::string& LastPlayText() const { return lastPlay_; }
  int16_t LineCount() const { return count_; }

 private:
  std::string rolling_;
  std::string lastPlay_;
  int16_t count_ = 0;
};

// The text for a Qt text box, whose line breaks are LF alone: every CR goes
// (a typed-out line shows half of its CR LF for a moment).
std::string WithLineFeeds(std::string_view text);

struct CommentaryColours {
  Rgb back;
  Rgb text;
  friend bool operator==(const CommentaryColours&, const CommentaryColours&) = default;
};

// `SetCommentaryTeamColors`: white on navy with "Team Colors" off; else the
// club's own colours by its name as the game state holds it (compared
// exactly), or white on blue for a club the table lacks.
CommentaryColours CommentaryTeamColours(bool teamColorsOn, std::string_view clubName);

}  // namespace tvr
