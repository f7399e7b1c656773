#pragma once
// The winning, losing and saving pitchers of a finished game, decided from
// the line score by half-innings, the order in which each side used its
// pitchers and each one's game innings, runs and entry situation. Posting
// also adds the decisions, complete games and shutouts to the pitchers'
// season counts.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "statistics/posting/season_files.h"
#include "statistics/posting/stats_program.h"

namespace tvr::stats {

// A pitcher chosen for a decision: his side and his place (1..) in its list.
struct DecisionPick {
  Side side = Side::Visitors;
  int index = 0;
  bool operator==(const DecisionPick&) const = default;
};

struct PitchingDecisions {
  std::optional<DecisionPick> winner;
  std::optional<DecisionPick> loser;
  std::optional<DecisionPick> saver;
};

// A listed pitcher's record (game part not yet posted), by side and name as
// listed.
using PitcherRecordLookup = std::function<const PitchingRecord&(Side side, const std::string& listedName)>;

// Decides the game. The visitors first: a winner, else a loser; when they
// get neither, the home side is not decided either. A starter listed again
// is replaced in its list by the side's placeholder when a search reaches
// that entry (the list keeps it). Innings past the 30th are not read.
PitchingDecisions DecidePitchers(GameState& s, int16_t leagueSeasonCode, const PitcherRecordLookup& lookup);

// True when the visitors' runs of innings 1 to 8 are at least the home side's.
bool HomeNotAheadAfterEight(const GameState& s);

// Whether a reliever who finished the game gets the save, by the season's
// rule: lead is his side's lead when he entered, bases the base state then
// (0 empty .. 7 loaded).
bool EarnsSave(int16_t leagueSeasonCode, int lead, float inningsPitched, int16_t baseState);

// Decides the game with the records of `files`, sets p.pitchersOfRecord for
// every pitcher chosen and, with StatsMode::Post, adds the season counts.
PitchingDecisions DecidePitchingRecords(StatsProgram& p, SeasonFileSet& files, StatsMode mode);

}  // namespace tvr::stats
