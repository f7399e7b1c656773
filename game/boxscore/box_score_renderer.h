#pragma once
// `RenderBoxScore`: the newspaper box score of the game in progress or just
// ended, read at this moment from the game state, the players' and teams'
// statistics files, the automatic-series and schedule files, the home club's
// weather record and the `Teams` table. It writes nothing.

#include <array>
#include <string>
#include <string_view>

#include "common/formats/game_side.h"
#include "common/pages/box_score_model.h"
#include "game/engine/game.h"

namespace tvr {

BoxScorePage RenderBoxScore(const Game& g);

// The pieces of the page, for the programs' own page variants and the tests.

// A player's name on a printed page: his code less its two first-name
// letters, trimmed, the first letter upper case, the rest lower case
// ("XYDOE" -> "Doe").
std::string BoxScoreDisplayName(std::string_view code);

// The heading's title: "<visitors> <record> @ <home> <record>", without the
// records in an all-star game or with game mode 0. A record counts the
// current game for the side ahead (a win) and the side behind (a loss); with
// the runs equal both records are empty.
std::string BoxScoreTitle(const GameState& s, int16_t visitorWins, int16_t visitorLosses, int16_t homeWins,
                          int16_t homeLosses);

// The year line and the weather lines (`PrintBoxScoreWeather`) are the
// shared heading's (common/pages/box_score_model.h: CentredYearLine,
// HeadingWeatherLines).

// The number of innings the line score shows at this InningValue.
int BoxScoreInningsShown(float inningValue);

}  // namespace tvr
