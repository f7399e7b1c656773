// The is-the-out phrasing: the batter is named as the maker of the out, and
// at the third out of the first nine innings the scoreboard or the new score
// follows.

#include <array>

#include "common/storage/file_io.h"
#include "game/announcer/out_line.h"
#include "game/announcer/out_line_rows.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

using namespace out_line;

// The side ahead comes first; on a tie the scoreboard names the side at bat
// first and the new score gives the fielding side's runs first.
constexpr Row kRegulation[] = {
    {.runs = RunCount::None,
     .score = Score::AheadOrLevel,
     .text = "{batter} IS THE {ordinal} OUT, THE SCOREBOARD READS {bat} {batRuns} - {field} {fieldRuns}"},
    {.runs = RunCount::None,
     .score = Score::Behind,
     .text = "{batter} IS THE {ordinal} OUT, THE SCOREBOARD READS {field} {fieldRuns} - {bat} {batRuns}"},
    {.runs = RunCount::Some,
     .score = Score::Ahead,
     .text = "{batter} IS THE {ordinal} OUT, IT'S NOW A {batRuns} TO {fieldRuns} BALLGAME"},
    {.runs = RunCount::Some,
     .score = Score::BehindOrLevel,
     .text = "{batter} IS THE {ordinal} OUT, IT'S NOW A {fieldRuns} TO {batRuns} BALLGAME"},
};

constexpr Row kExtraInnings[] = {
    {.text = "{batter} IS THE {ordinal} OUT"},
};

constexpr Closing kClosings[] = {
    {{Test::Below, 1.0f, 0, Half::Top}, kRegulation},
    {{Test::Below, 1.0f, 0, Half::Bottom}, kRegulation},
    {{Test::Within, 1.0f, 8.5f, Half::Own}, kRegulation},
    {{Test::AtLeast, 9.0f, 0, Half::Either}, kExtraInnings},
};

// The rightmost CurrentBatterNameLength - 2 characters of the trimmed name:
// the lineup name without its two-character prefix.
std::string Surname(const GameState& s) {
  const std::string name = TrimBlanks(s.CurrentBatterName);
  const int keep = s.CurrentBatterNameLength - 2;
  if (keep <= 0) return "";
  return static_cast<size_t>(keep) >= name.size() ? name : name.substr(name.size() - static_cast<size_t>(keep));
}

}  // namespace

// Only the ordinal word is spoken by this phrasing.
void NarrateOutIsTheOut(Game& g, const std::string& /*countWord*/, const std::string& ordinalWord,
                        const std::string& /*inningWord*/) {
  const GameState& s = g.state;
  if (!IsQuickPlay(g)) {
    if (s.Outs < 2) {
      g.screen.WriteAnnouncerLine(Surname(s) + " IS THE " + ordinalWord + " OUT");
    } else if (s.Outs == 2) {
      const std::array<Fill, 2> fills{Fill{"batter", Surname(s)}, Fill{"ordinal", ordinalWord}};
      SpeakClosingLine(g, kClosings, fills);
    }
  }
  if (s.Outs == 2) WaitAnnouncerDelay(g);
}

}  // namespace tvr
