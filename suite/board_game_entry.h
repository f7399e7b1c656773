#pragma once
// A board game typed into Scorvex as a person types it from the score sheet
// of a game played on the board: the [Scorvex] section of a driver script
// (ui_driver/ui_driver.cpp) for frmScv1.
//
// The game is a scheduled game of the 1995 AL season of a demo root, between
// the two clubs the schedule gives it. The home club wins 2 - 1; each club
// sends one real hitter of its roster to bat (all of its runs and hits are
// his, so that the hitters' lines add up to the line score) and one real
// pitcher of its roster to pitch. The entry is locked down, its question
// answered Yes, its success message read, and the window closed.
//
//   const BoardGameClubs clubs = ScheduledClubs(root_, NextGame());
//   Drive("DIVEVED", "...[Scorvex]\n" + LockDownABoardGameScript(root_, NextGame()));

#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>

#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"

namespace tvr::hand_over {

namespace board_entry {

namespace fs = std::filesystem;

// The season the entry is for, as Scorvex's season list names it.
inline constexpr const char* kSeasonName = "1995 AL";
inline constexpr int kLeagueSeasonCode = 1;
inline fs::path SeasonFolder(const fs::path& root) { return root / "TVR95"; }

// The club that a schedule number stands for in the season's clubs.
inline std::string ClubOfScheduleNumber(Database& db, int scheduleId) {
  const auto row = db.QueryFirst("SELECT Team FROM Teams WHERE LeagueID = ? AND ScheduleID = ? ORDER BY rowid",
                                 {int64_t{kLeagueSeasonCode}, int64_t{scheduleId}}, "Teams");
  if (!row) throw std::runtime_error("no club has the schedule number " + std::to_string(scheduleId));
  return TrimBlanks(row->Text("Team"));
}

// Game `game` of the season's schedule; it must hold a game.
inline ScheduleRecord ScheduledGame(const fs::path& root, int game) {
  const auto file = ScheduleFile(SeasonFolder(root), kLeagueSeasonCode);
  if (!file) throw std::runtime_error("the 1995 AL season has no schedule");
  const ScheduleRecord scheduled = ReadScheduleGame(*file, game);
  if (!scheduled.HasGame()) throw std::runtime_error("game " + std::to_string(game) + " is not in the schedule");
  return scheduled;
}

// The players a club sends out: the first position player and the first
// starter of the rotation (the first pitcher when none is marked), as the
// roster lists them.
struct Lineup {
  std::string hitter;
  std::string position;  // the hitter's first position, as the position list shows it
  std::string pitcher;
};

inline Lineup LineupOf(const fs::path& root, const std::string& club) {
  const Roster roster = ReadRoster(PlayerFileName(SeasonFolder(root), club, TeamFile::Roster));
  Lineup lineup;
  for (const RosterRecord& r : roster.Hitters)
    if (r.Positions[1] > 1) {
      lineup.hitter = TrimBlanks(r.BatterCode);
      lineup.position = std::to_string(r.Positions[1]);
      break;
    }
  for (const RosterRecord& r : roster.Pitchers)
    if (r.PST != 0 || lineup.pitcher.empty()) {
      lineup.pitcher = TrimBlanks(r.PitcherCode);
      if (r.PST != 0) break;
    }
  if (lineup.hitter.empty() || lineup.pitcher.empty())
    throw std::runtime_error(club + " has no position player or no pitcher on its roster");
  return lineup;
}

// One club's part of the game: its row of the line score and its players'
// lines. Every count is the text typed into its box.
struct ClubGame {
  std::string club;
  const char* row;  // "V" or "H": the letter of its line-score boxes (txtVINN0, txtHHits)
  bool won = false;
  const char* innings[9];
  const char* hits;
  const char* leftOnBase;
  const char* doublePlays;
  const char* battingOrder;
  // At-bats (walks apart), runs, hits, runs batted in, doubles, triples,
  // home runs, walks, strikeouts: the hitter boxes in their order.
  const char* hitter[9];
  const char* inningsPitched;
  // Hits, runs, earned runs, walks, strikeouts.
  const char* pitcher[5];
};

// The lines typed for one club: the team button that opens its entry, its
// hitter and its pitcher.
inline std::string ClubLinesScript(const fs::path& root, const ClubGame& g) {
  static constexpr const char* kHitterBoxes[] = {"TxtAtBats",  "txtRuns",    "TxtHits",  "TxtRBI",       "TxtDouble",
                                                 "TxtTriples", "TxtHomerun", "TxtWalks", "TxtStrikeouts"};
  // The runs box of a pitcher's line is named TxtEarnRuns2, the earned runs box TxtEarnRuns.
  static constexpr const char* kPitcherBoxes[] = {"TxtPHits", "TxtEarnRuns2", "TxtEarnRuns", "TxtPWalks",
                                                  "TxtPStrikeouts"};
  const Lineup lineup = LineupOf(root, g.club);
  // The team button shows the club's name once the line score is set.
  std::string script = "click frmScv1 " + g.club + "\n";
  script += "choose frmScv1 cbHitters " + lineup.hitter + "\n";
  for (size_t i = 0; i < std::size(kHitterBoxes); ++i)
    script += std::string("type frmScv1 ") + kHitterBoxes[i] + " " + g.hitter[i] + "\n";
  script += std::string("choose frmScv1 cbOrderInLineup ") + g.battingOrder + "\n";
  script += "choose frmScv1 cmbPositionPlayed " + lineup.position + "\n";
  script += "click frmScv1 Set Hitter Game Stats\n";
  script += "choose frmScv1 cbPitchers " + lineup.pitcher + "\n";
  script += std::string("type frmScv1 TxtInningsPitched ") + g.inningsPitched + "\n";
  for (size_t i = 0; i < std::size(kPitcherBoxes); ++i)
    script += std::string("type frmScv1 ") + kPitcherBoxes[i] + " " + g.pitcher[i] + "\n";
  // He started and pitched the whole game for his club.
  script += std::string("check frmScv1 ") + (g.won ? "ChkWinningPitcher" : "ChkLosingPitcher") + "\n";
  script += "check frmScv1 ChkStarter\n";
  script += "check frmScv1 ChkCompleteGame\n";
  script += "click frmScv1 Set Pitcher Game Stats\n";
  return script;
}

}  // namespace board_entry

// The clubs of a game of the 1995 AL schedule of `root`.
struct BoardGameClubs {
  std::string visitor;
  std::string home;
};

inline BoardGameClubs ScheduledClubs(const std::filesystem::path& root, int game) {
  using namespace board_entry;
  const ScheduleRecord scheduled = ScheduledGame(root, game);
  Database db(root / "TVR.db");
  return {ClubOfScheduleNumber(db, scheduled.VisitorScheduleId), ClubOfScheduleNumber(db, scheduled.HomeScheduleId)};
}

// The [Scorvex] steps (without the heading) that type game `game` of the
// 1995 AL schedule of `root` into frmScv1 and lock it down: the season
// chosen, the game number, the line score inning by inning with hits, left on
// base and double plays, the weather of the schedule's month and time of day,
// Set Team Stats, then each club's lines (the winner's first), Lock Down and
// its question and message, and the window closed.
inline std::string LockDownABoardGameScript(const std::filesystem::path& root, int game) {
  using namespace board_entry;
  const BoardGameClubs clubs = ScheduledClubs(root, game);
  const ScheduleRecord scheduled = ScheduledGame(root, game);
  static constexpr const char* kMonths[] = {"March", "April", "May", "June", "July", "August", "September", "October"};
  // The visitors score in the third, the home club in the second and the
  // eighth: the home club wins 2 - 1, its ninth not batted.
  const ClubGame visitor{.club = clubs.visitor,
                         .row = "V",
                         .won = false,
                         .innings = {"0", "0", "1", "0", "0", "0", "0", "0", "0"},
                         .hits = "2",
                         .leftOnBase = "5",
                         .doublePlays = "1",
                         .battingOrder = "1",
                         .hitter = {"4", "1", "2", "1", "1", "0", "0", "0", "1"},
                         .inningsPitched = "8",
                         .pitcher = {"3", "2", "2", "1", "5"}};
  const ClubGame home{.club = clubs.home,
                      .row = "H",
                      .won = true,
                      .innings = {"0", "1", "0", "0", "0", "0", "0", "1", "0"},
                      .hits = "3",
                      .leftOnBase = "6",
                      .doublePlays = "0",
                      .battingOrder = "3",
                      .hitter = {"4", "2", "3", "2", "1", "0", "1", "0", "0"},
                      .inningsPitched = "9",
                      .pitcher = {"2", "1", "1", "2", "6"}};

  std::string script = std::string("choose frmScv1 ComboSeason ") + kSeasonName + "\n";
  script += "type frmScv1 txt_game " + std::to_string(game) + "\n";
  script += "choose frmScv1 cmbVisitor " + clubs.visitor + "\n";
  script += "choose frmScv1 cmbHome " + clubs.home + "\n";
  // Leaving an inning box adds the side's runs up in its runs box.
  for (const ClubGame* side : {&visitor, &home})
    for (int inning = 0; inning < 9; ++inning)
      script += std::string("type frmScv1 txt") + side->row + "INN" + std::to_string(inning) + " " +
                side->innings[inning] + "\n";
  for (const ClubGame* side : {&visitor, &home}) {
    const std::string prefix = std::string("type frmScv1 txt") + side->row;
    script += prefix + "Hits " + side->hits + "\n";
    script += prefix + "LOB " + side->leftOnBase + "\n";
    script += prefix + "DP " + side->doublePlays + "\n";
  }
  if (scheduled.MonthNumber >= 3 && scheduled.MonthNumber <= 10)
    script += std::string("choose frmScv1 cmbMonth ") + kMonths[scheduled.MonthNumber - 3] + "\n";
  script += std::string("choose frmScv1 cmbDayNight ") + (scheduled.DayNightCode == 2 ? "Night" : "Day") + "\n";
  script += "choose frmScv1 cmbWindDirection No Wind\n";
  script += "type frmScv1 txtTemperature 72\n";
  script += "click frmScv1 Set Team Stats\n";
  script += ClubLinesScript(root, home);
  script += ClubLinesScript(root, visitor);
  script += R"(click frmScv1 Toolbar1>Lock Down Game Stats
answer Lock Down Game Stats? => Yes
answer Scorvex are Updated => OK
close frmScv1
)";
  return script;
}

}  // namespace tvr::hand_over
