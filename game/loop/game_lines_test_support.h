#pragma once
// The game lines of every player of a game's two clubs, as their batting and
// pitching files hold them, for the soaks that play whole games.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/formats/player_files.h"
#include "common/storage/file_io.h"

namespace tvr::testing_support {

// By "TEAM/CODE": the batting files of both clubs' players (the pitchers
// included) and the pitching files of their pitchers.
struct GameLines {
  std::map<std::string, BattingRecord> batting;
  std::map<std::string, PitchingRecord> pitching;
};

inline GameLines ReadGameLines(const std::filesystem::path& season, const std::vector<std::string>& teams) {
  GameLines out;
  for (const std::string& team : teams) {
    const auto roster = ReadRoster(PlayerFileName(season, team, TeamFile::Roster));
    std::vector<std::string> players;
    for (const auto& p : roster.Hitters) players.push_back(TrimBlanks(p.BatterCode));
    for (const auto& p : roster.Pitchers) {
      const std::string code = TrimBlanks(p.PitcherCode);
      players.push_back(code);
      out.pitching[team + "/" + code] = ReadPitchingRecord(PlayerFileName(season, team, code, PlayerFile::Pitching));
    }
    for (const std::string& code : players) {
      const std::filesystem::path file = PlayerFileName(season, team, code, PlayerFile::Batting);
      if (std::filesystem::exists(file)) out.batting[team + "/" + code] = ReadBattingRecord(file);
    }
  }
  return out;
}

// Every game count below zero, as " TEAM/CODE Field=-1"; empty when none is.
inline std::string NegativeGameCounts(const GameLines& lines) {
  static const BattingField kBatting[] = {
      BattingField::GameAtBats,      BattingField::GameSingles,        BattingField::GameDoubles,
      BattingField::GameTriples,     BattingField::GameHomeRuns,       BattingField::GameSacrificeFlies,
      BattingField::GameWalks,       BattingField::GameHitByPitch,     BattingField::GameStrikeouts,
      BattingField::GameStolenBases, BattingField::GameCaughtStealing, BattingField::GameRunsBattedIn,
      BattingField::GameRunsScored,  BattingField::GameErrors,         BattingField::GamePassedBalls};
  static const PitchingField kPitching[] = {
      PitchingField::GameSinglesAllowed,  PitchingField::GameDoublesAllowed, PitchingField::GameTriplesAllowed,
      PitchingField::GameHomeRunsAllowed, PitchingField::GameWalks,          PitchingField::GameStrikeouts,
      PitchingField::GameEarnedRuns,      PitchingField::GameWildPitches,    PitchingField::GameRunsAllowed};
  std::string out;
  for (const auto& [who, record] : lines.batting)
    for (BattingField field : kBatting)
      if (FieldOf(record, field) < 0)
        out += " " + who + " " + std::string(FieldName(field)) + "=" + std::to_string(FieldOf(record, field));
  for (const auto& [who, record] : lines.pitching) {
    for (PitchingField field : kPitching)
      if (FieldOf(record, field) < 0)
        out += " " + who + " " + std::string(FieldName(field)) + "=" + std::to_string(FieldOf(record, field));
    if (record.GameInningsPitched < -0.01f) out += " " + who + " GameInningsPitched";
    if (record.GameEarnedRuns > record.GameRunsAllowed) out += " " + who + " GameEarnedRuns>GameRunsAllowed";
  }
  return out;
}

}  // namespace tvr::testing_support
