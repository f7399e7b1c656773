#pragma once
// The pages for people who play the coming game on the physical board game:
// the computer-generated lineups page (each club's batting order with its
// season figures, its starter, bench and bullpen, and the day's weather)
// and the values written into the boxes of the empty board-game score
// sheet. No drawing here: each page is a list of prints, placed as a
// printer places them (a position in twips, a tab column, the text, a line
// end), which the window or the printer carries out.

#include <optional>
#include <string>
#include <vector>

#include "common/formats/player_files.h"
#include "game/engine/game.h"

namespace tvr {

struct PagePrint {
  std::optional<int> x;  // twips: the current position is set here first
  std::optional<int> y;
  int tab = 0;  // > 0: first move to this character column (1 is the left edge)
  std::string text;
  bool lineEnd = false;  // then to the left edge of the next line
  bool underline = false;
  int width = 0;  // twips: > 0, the room of the text's box, which it is drawn small enough to keep to
};
using PagePrints = std::vector<PagePrint>;

// The page's size on the screen, in twips.
inline constexpr int kBoardPageWidth = 12630;
inline constexpr int kBoardPageHeight = 15840;

// The computer-generated lineups page for a surface `surfaceWidth` twips
// wide. Leaves CurrentSide at 1 and CurrentTeam at the home club,
// as the listings it runs set them. A statistics or weather file that
// cannot be read prints zeros; a bench or bullpen that cannot be listed
// prints why in its place.
PagePrints ComputerLineupsPage(Game& g, int surfaceWidth = kBoardPageWidth);

// The values of the board-game score sheet at the places of its boxes. The
// first value that cannot be found (a card that cannot be read, a name too
// short to carry its prefix) stops the filling: what was found stays and
// `stopped` says why.
struct BoardScoreSheet {
  PagePrints prints;
  std::string stopped;
};
BoardScoreSheet FillBoardScoreSheet(Game& g);

// The season batting average of a statistics record, ".000" form; walks are
// counted among its at-bats.
std::string SeasonBattingAverageText(const BattingRecord& record);

// A starter's earned-run average with the runs of the game so far, "#0.00".
std::string StarterEraText(const PitchingRecord& record);

// The weather lines of the page, game time, temperature and wind.
std::vector<std::string> WeatherLines(const std::string& gameMonth, const std::string& timeOfDay, int temperature,
                                      int windDirection, int windSpeed);

}  // namespace tvr
