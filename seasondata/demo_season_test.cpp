/*
 * Makes demo data roots in scratch folders with MakeDemoSeason and reads them back with the
 * programs' own readers. One test makes every season once and hands the root to a row of check
 * functions, none of which needs another to have run first. The other tests make 1956 roots to
 * compare seeds and accepted fingerprints, or offer an occupied folder or an unknown year that
 * must be refused. Fatal assertions in a check function leave only that function, so the later
 * checks and the cleanup still run.
 */
#include "seasondata/demo_season.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "common/formats/card_files.h"
#include "common/formats/lineup_files.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/formats/season_availability.h"
#include "common/formats/season_catalogue.h"
#include "common/formats/text_form.h"
#include "common/formats/weather_record.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/fingerprint_test_support.h"
#include "game/cards/ballpark_card.h"
#include "seasondata/parks.h"
#include "seasondata/season_clubs.h"

namespace tvr::demo {
namespace {

namespace fs = std::filesystem;

// Data roots of the tests go to a memory file system where there is one: the
// record writers flush every file to disk, which costs more than the making.
fs::path ScratchBase() {
  // The error_code form turns a missing folder into a plain false instead of an exception, and the
  // access check passes over one that exists but can't be written; both cases fall back to the
  // system's temporary folder.
  std::error_code ec;
  if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

fs::path TempRoot(const std::string& name) {
  // The process id keeps tests that run side by side in separate processes apart. The folder is
  // cleared but not created, because MakeDemoSeason takes only a missing or empty root and the
  // unknown-season test expects that none appears.
  fs::path dir = ScratchBase() / ("tvr_demo_" + std::to_string(::getpid()) + "_" + name);
  fs::remove_all(dir);
  return dir;
}

// The codes of one year share a folder, so different codes can give the same path. The season is
// dereferenced unchecked: `code` must be one that the catalogue knows.
fs::path SeasonFolderOf(const fs::path& root, int code) { return root / SeasonFolderName(*FindLeagueSeason(code)); }

std::vector<int> Codes() {
  std::vector<int> codes;
  for (int code = 1; code <= kLeagueSeasonCount; ++code) codes.push_back(code);
  return codes;
}

// Adds up the games of each club from the schedule's records and compares the total with the
// season's length. A game counts once for the visitor and once for the home club.
void CheckEveryClubPlaysItsSeasonLengthInAWholeSchedule(const fs::path& root) {
  SCOPED_TRACE("EveryClubPlaysItsSeasonLengthInAWholeSchedule");
  Database db(root / "TVR.db");
  std::map<std::pair<int64_t, int64_t>, std::string> teams;  // (LeagueID, ScheduleID) -> Team
  for (const auto& row : db.Query("SELECT LeagueID, ScheduleID, Team FROM Teams WHERE ScheduleID IS NOT NULL"))
    teams[{row.Int("LeagueID"), row.Int("ScheduleID")}] = row.Text("Team");
  for (int code : Codes()) {
    SCOPED_TRACE(code);
    auto file = ScheduleFile(SeasonFolderOf(root, code), code);
    ASSERT_TRUE(file && fs::exists(*file));
    const auto games = ReadSchedule(*file);  // refuses a file of broken records
    EXPECT_EQ(CountScheduledGames(games), static_cast<int>(games.size()));
    std::map<std::string, int> played;
    for (const auto& g : games)
      for (int id : {g.VisitorScheduleId, g.HomeScheduleId}) {
        // Resolved as the schedule readers do: this league, then the other.
        auto at = teams.find({code, id});
        if (at == teams.end()) at = teams.find({PartnerCode(code), id});
        ASSERT_NE(at, teams.end()) << "schedule number " << id;
        ++played[at->second];
      }
    // A shared schedule also counts the partner league's clubs, so only this code's are compared.
    // A club without a game gets 0 from the map's index operator and fails rather than being
    // passed over.
    for (const auto& club : ClubsOf(code)) EXPECT_EQ(played[club.team], SeasonLength(code)) << club.team;
  }
}

// Reads each code's own record: the maker writes one for every code of the season into that
// season's single file.
void CheckAutomaticSeriesRecordsStartAtTheFirstGame(const fs::path& root) {
  SCOPED_TRACE("AutomaticSeriesRecordsStartAtTheFirstGame");
  for (int code : Codes()) {
    const fs::path file = AutoSeriesFile(SeasonFolderOf(root, code));
    EXPECT_NO_THROW(record_file::RecordCount(file, kAutoSeriesRecordLength));  // whole records
    const AutoSeriesRecord r = ReadAutoSeries(file, code);
    EXPECT_EQ(r.NextGameNumber, 1) << code;
    EXPECT_EQ(r.StopAtTeam, std::string(9, ' '));
  }
  // The records before a season's own stay as never written.
  EXPECT_EQ(fs::file_size(AutoSeriesFile(root / "TVR56")), 22u * kAutoSeriesRecordLength);
  // Record 1 belongs to another season here: it reads 0, where a code of 1956 itself reads 1. The
  // size shows that the file ends after record 22.
  EXPECT_EQ(ReadAutoSeries(AutoSeriesFile(root / "TVR56"), 1).NextGameNumber, 0);
}

// Joins the database to the folders: each row must have a team folder in its season, and the
// number of rows per league-season must match the club list.
void CheckEveryTeamsRowHasItsFolder(const fs::path& root) {
  SCOPED_TRACE("EveryTeamsRowHasItsFolder");
  Database db(root / "TVR.db");
  std::map<int64_t, int> rows;
  for (const auto& row : db.Query("SELECT * FROM Teams ORDER BY rowid")) {
    const int64_t code = row.Int("LeagueID");
    ++rows[code];
    const std::string team = row.Text("Team");
    EXPECT_TRUE(fs::is_directory(TeamFolder(SeasonFolderOf(root, static_cast<int>(code)), team))) << team;
    EXPECT_FALSE(row.Text("TeamCity").empty());
    // The clubs of a schedule have their card logo; the all-star clubs none.
    if (team.ends_with("Stars")) {
      EXPECT_TRUE(row.IsNull("ScheduleID"));
      EXPECT_TRUE(row.IsNull("CardLogo"));
    } else {
      EXPECT_FALSE(row.IsNull("CardLogo")) << team;
    }
  }
  // Checked before the loop below, whose index operator would add a zero entry for a missing code
  // and so hide the gap in the size.
  EXPECT_EQ(rows.size(), Codes().size());
  for (int code : Codes()) EXPECT_EQ(rows[code], static_cast<int>(ClubsOf(code).size()) + 1) << code;
}

// Follows the chain from a club's weather record to the ballpark card in the database and on to
// the card's two pictures, whose file names are built from its ImageId.
void CheckEveryClubsWeatherRecordFindsItsBallparkCard(const fs::path& root) {
  SCOPED_TRACE("EveryClubsWeatherRecordFindsItsBallparkCard");
  Database db(root / "TVR.db");
  for (int code : Codes()) {
    const fs::path season = SeasonFolderOf(root, code);
    for (const auto& club : ClubsOf(code)) {
      SCOPED_TRACE(std::to_string(code) + " " + club.team);
      const fs::path file = WeatherFilePath(season, club.team);
      // The maker writes the same weather under both codes of the season, so the partner's record
      // must also name this club's own park.
      for (int c : {code, PartnerCode(code)}) {
        const WeatherRecord w = ReadWeatherRecord(file, c);
        EXPECT_EQ(TrimBlanks(w.HomeClub), club.team);
        EXPECT_FALSE(TrimBlanks(w.VisitorClub).empty());
        EXPECT_EQ(TrimBlanks(w.ParkName), HomeParkOf(club.team, code)->ballPark);
        ParkCardResults card;
        EXPECT_NO_THROW(LoadBallParkCard(db, w.HomeClub, c, w.ParkLeague, card));
        EXPECT_FALSE(card.ImageId.empty());
        EXPECT_TRUE(fs::exists(root / "BallParks" / ("bp" + card.ImageId + ".bmp")));
        EXPECT_TRUE(fs::exists(root / "Ball Park Diagrams" / ("bpd" + card.ImageId + ".bmp")));
      }
    }
  }
}

// Starts from the roster and opens every file it implies: batting and pitching records, cards
// against both hands, and the two lineup files. The hitters' codes gathered on the way serve as
// the reference for the pitchers and the lineups.
void CheckEveryRosteredPlayerHasHisCardsAndStatistics(const fs::path& root) {
  SCOPED_TRACE("EveryRosteredPlayerHasHisCardsAndStatistics");
  for (int code : Codes()) {
    const fs::path season = SeasonFolderOf(root, code);
    for (const auto& club : ClubsOf(code)) {
      SCOPED_TRACE(std::to_string(code) + " " + club.team);
      const Roster roster = ReadRoster(PlayerFileName(season, club.team, TeamFile::Roster));
      ASSERT_FALSE(roster.Hitters.empty());
      ASSERT_FALSE(roster.Pitchers.empty());
      EXPECT_NO_THROW(ReadTeamRecord(PlayerFileName(season, club.team, TeamFile::Team)));
      std::set<std::string> batters;
      for (const auto& h : roster.Hitters) {
        const std::string code20 = TrimBlanks(h.BatterCode);
        batters.insert(code20);
        EXPECT_NO_THROW(ReadBattingRecord(PlayerFileName(season, club.team, code20, PlayerFile::Batting))) << code20;
        for (auto hand : {OpposingHand::Left, OpposingHand::Right})
          EXPECT_NO_THROW(ReadHitterCardFile(HitterCardPath(season, club.team, hand, code20))) << code20;
      }
      for (const auto& p : roster.Pitchers) {
        const std::string code20 = TrimBlanks(p.PitcherCode);
        // A pitcher must be listed among the hitters too, since the set is filled from that list
        // alone.
        EXPECT_TRUE(batters.count(code20)) << code20 << " has no batting record";
        EXPECT_NO_THROW(ReadPitchingRecord(PlayerFileName(season, club.team, code20, PlayerFile::Pitching))) << code20;
        for (auto hand : {OpposingHand::Left, OpposingHand::Right})
          EXPECT_NO_THROW(ReadPitcherCardFile(PitcherCardPath(season, club.team, hand, code20))) << code20;
      }
      // Both lineup files: nine quoted names of the roster and a position. The
      // American League has the designated hitter from 1973 on; without him
      // the pitcher's slot stays empty until the starter is known.
      const LeagueSeason facts = *FindLeagueSeason(code);
      // Worked out from league and year rather than read from the catalogue's designatedHitter
      // flag, so the flag itself is tested by the next line.
      const bool designatedHitter = facts.league == League::American && facts.year >= 1973;
      EXPECT_EQ(UsesDesignatedHitter(club.team, code), designatedHitter);
      for (const char* side : {"L", "R"}) {
        const fs::path file = ResolveCaseInsensitive(TeamFolder(season, club.team), side + FileStem(club.team));
        TextFormReader reader(ReadWholeFile(file));
        int hitters = 0, pitcherSlots = 0;
        for (int slot = 1; slot <= 9; ++slot) {
          auto name = reader.Next();
          auto position = reader.Next();
          ASSERT_TRUE(name && position) << file << " slot " << slot;
          const std::string player = TrimBlanks(TokenToText(*name));
          const int pos = TokenToInt16(*position);
          // Position 1 isn't accepted: the pitcher's slot is a blank name with position 0, and the
          // designated hitter is a name with position 0.
          EXPECT_TRUE(pos == 0 || (pos >= 2 && pos <= 10)) << file << " slot " << slot;
          hitters += pos == 0 && !player.empty();  // the designated hitter plays no position
          // Leaves before the roster lookup, which a blank name would fail.
          if (player.empty() && pos == 0) {
            ++pitcherSlots;
            continue;
          }
          EXPECT_TRUE(batters.count(player)) << file << " slot " << slot;
        }
        // In nine slots a lineup with the designated hitter has him and eight fielders; without
        // him it has eight fielders and one open slot.
        EXPECT_EQ(hitters, designatedHitter ? 1 : 0) << file;
        EXPECT_EQ(pitcherSlots, designatedHitter ? 0 : 1) << file;
      }
    }
  }
}

// Both all-star clubs must exist in every season folder, whichever league the code belongs to,
// while the weather record is looked up for the game's home club alone.
void CheckAllStarFoldersHoldWhatTheDraftAndTheGameRead(const fs::path& root) {
  SCOPED_TRACE("AllStarFoldersHoldWhatTheDraftAndTheGameRead");
  Database db(root / "TVR.db");
  for (int code : Codes()) {
    SCOPED_TRACE(code);
    const fs::path season = SeasonFolderOf(root, code);
    for (const char* team : {kAlAllStars, kNlAllStars}) {
      const RosterCounts counts = ReadRosterCounts(PlayerFileName(season, team, TeamFile::Roster));
      EXPECT_EQ(counts.Hitters, 0);
      EXPECT_EQ(counts.Pitchers, 0);
      // "AL All .ROS": the stem keeps its blank.
      EXPECT_EQ(PlayerFileName(season, team, TeamFile::Roster).filename(), std::string(team).substr(0, 7) + ".ROS");
      EXPECT_NO_THROW(ReadTeamRecord(PlayerFileName(season, team, TeamFile::Team)));
    }
    const AllStarGame game = AllStarGameOf(code);
    const WeatherRecord w = ReadWeatherRecord(WeatherFilePath(season, game.homeTeam), code);
    EXPECT_EQ(w.HomeClub, game.homeTeam);
    EXPECT_EQ(w.VisitorClub, game.visitingTeam);
    EXPECT_EQ(w.TimeOfDay, "DAY  ");
    ParkCardResults card;
    EXPECT_NO_THROW(LoadBallParkCard(db, ToUpperAscii(game.homeTeam), code, w.ParkLeague, card));
  }
}

// Every player of a season folder has files of his own: no two codes of a
// season share a file stem (the statistics export puts them side by side).
void CheckEveryPlayerOfASeasonHasHisOwnFileStem(const fs::path& root) {
  SCOPED_TRACE("EveryPlayerOfASeasonHasHisOwnFileStem");
  for (const auto& season : fs::directory_iterator(root)) {
    if (!season.is_directory()) continue;
    // Declared inside the loop, so a stem may be used again in another season.
    std::map<std::string, std::string> codeOfStem;
    for (const auto& club : fs::directory_iterator(season.path())) {
      if (!club.is_directory()) continue;
      for (const auto& file : fs::directory_iterator(club.path())) {
        if (file.path().extension() != ".ROS") continue;
        const Roster roster = ReadRoster(file.path());
        for (const auto* list : {&roster.Hitters, &roster.Pitchers})
          for (const RosterRecord& r : *list)
            for (const std::string& code : {TrimBlanks(r.BatterCode), TrimBlanks(r.PitcherCode)}) {
              if (code.empty()) continue;
              // emplace keeps the first code stored for a stem. A code met again, as when a
              // pitcher is also listed as a hitter, is equal and passes; a different code with the
              // same stem fails.
              const auto [at, fresh] = codeOfStem.emplace(FileStem(code), code);
              EXPECT_TRUE(fresh || at->second == code) << season.path() << ": " << at->second << " and " << code;
            }
      }
    }
  }
}

// The seasons' availability rows name players of their clubs, never a
// starter or a lineup regular, so every club fields a team in every game.
void CheckAvailabilityRowsNameOnlyBenchPlayersAndRelievers(const fs::path& root) {
  SCOPED_TRACE("AvailabilityRowsNameOnlyBenchPlayersAndRelievers");
  for (int code : Codes()) {
    const fs::path season = SeasonFolderOf(root, code);
    const SeasonAvailability availability = LoadSeasonAvailability(season);
    // 1997 is the one season expected to have no batter rows; its pitcher rows aren't looked at
    // either.
    if (FindLeagueSeason(code)->year == 1997) {
      EXPECT_TRUE(availability.Batters.empty());
      continue;
    }
    EXPECT_FALSE(availability.Batters.empty()) << code;
    for (const ClubSection& section : availability.Pitchers)
      for (const AvailabilityRow& row : section.Rows) {
        const Roster roster = ReadRoster(PlayerFileName(season, section.Club, TeamFile::Roster));
        const auto pitcher = std::find_if(roster.Pitchers.begin(), roster.Pitchers.end(), [&](const RosterRecord& r) {
          return TrimBlanks(r.PitcherCode) == row.PlayerCode;
        });
        ASSERT_NE(pitcher, roster.Pitchers.end()) << section.Club << " " << row.PlayerCode;
        EXPECT_EQ(pitcher->PST, 0) << row.PlayerCode;
      }
    for (const ClubSection& section : availability.Batters)
      for (const AvailabilityRow& row : section.Rows)
        for (const char* hand : {"L", "R"}) {
          const auto lines = ReadLineupFile(LineupFilePath(season, section.Club, hand));
          // Names are taken from entries 1 to 9, the batting slots; neither the L nor the R lineup
          // may hold the player.
          for (int k = 1; k <= 9; ++k) EXPECT_NE(TrimBlanks(lines[k].Name), row.PlayerCode) << section.Club;
        }
  }
}

void CheckPlaySpeedHoldsTheTwoPauses(const fs::path& root) {
  SCOPED_TRACE("PlaySpeedHoldsTheTwoPauses");
  EXPECT_EQ(ReadWholeFile(root / "PlaySpeed"), "500\r\n300\r\n");
}

// The checks of the whole data root, each reading its files back with the
// readers of the programs. One root is made for all of them: under CTest
// every test runs in a process of its own.
TEST(DemoSeason, WritesADataRootThatTheProgramsReadersAccept) {
  const fs::path root = TempRoot("seasons");
  MakeDemoSeason(root, DemoSeasonOptions{11, {}});
  CheckEveryClubPlaysItsSeasonLengthInAWholeSchedule(root);
  CheckAutomaticSeriesRecordsStartAtTheFirstGame(root);
  CheckEveryTeamsRowHasItsFolder(root);
  CheckEveryClubsWeatherRecordFindsItsBallparkCard(root);
  CheckEveryRosteredPlayerHasHisCardsAndStatistics(root);
  CheckAllStarFoldersHoldWhatTheDraftAndTheGameRead(root);
  CheckPlaySpeedHoldsTheTwoPauses(root);
  CheckEveryPlayerOfASeasonHasHisOwnFileStem(root);
  CheckAvailabilityRowsNameOnlyBenchPlayersAndRelievers(root);
  // Each season draws from its own streams, whatever else is written.
  const fs::path alone = TempRoot("alone");
  // PartSeed depends on the seed and the part's name alone, so leaving out the other years must
  // not change a byte of this folder.
  MakeDemoSeason(alone, DemoSeasonOptions{11, {1956}});
  EXPECT_EQ(testing_support::TreeFingerprint(alone / "TVR56"), testing_support::TreeFingerprint(root / "TVR56"));
  fs::remove_all(alone);
  fs::remove_all(root);
}

TEST(DemoSeason, TheSameSeedWritesTheSameBytes) {
  const fs::path once = TempRoot("once"), twice = TempRoot("twice"), other = TempRoot("other");
  MakeDemoSeason(once, DemoSeasonOptions{11, {1956}});
  MakeDemoSeason(twice, DemoSeasonOptions{11, {1956}});
  MakeDemoSeason(other, DemoSeasonOptions{12, {1956}});
  EXPECT_EQ(testing_support::TreeFingerprint(once), testing_support::TreeFingerprint(twice));  // the database included
  EXPECT_NE(testing_support::TreeFingerprint(other / "TVR56"), testing_support::TreeFingerprint(once / "TVR56"));
  for (const auto& dir : {once, twice, other}) fs::remove_all(dir);
}

TEST(DemoSeason, AnExistingFolderIsNeverWrittenInto) {
  const fs::path root = TempRoot("existing");
  fs::create_directories(root / "TVR95");
  { std::ofstream(root / "TVR95" / "95al.sch") << "keep"; }
  // The options name no unknown year, so it is the occupied folder that is refused.
  EXPECT_THROW(MakeDemoSeason(root, DemoSeasonOptions{}), DataFileError);
  EXPECT_EQ(ReadWholeFile(root / "TVR95" / "95al.sch"), "keep");
  // The refusal comes before the first write, so no database may appear beside the old file.
  EXPECT_FALSE(fs::exists(root / "TVR.db"));
  fs::remove_all(root);
}

TEST(DemoSeasonOptions, UnknownSeasonIsRefusedBeforeAnythingIsWritten) {
  const fs::path root = TempRoot("unknown");
  // The years are checked before the root is created, which is why nothing is left to remove.
  EXPECT_THROW(MakeDemoSeason(root, DemoSeasonOptions{1, {1999}}), std::invalid_argument);
  EXPECT_FALSE(fs::exists(root));
}

// The season a seed draws is held by nothing but its accepted copy: each
// file of 1956's folder (rosters, cards, statistics, schedule, weather)
// drawn from seed 11, so a changed draw of the club maker, the schedule
// maker or the names names the files it changed.
TEST(DemoSeason, TheSeasonASeedDrawsAsAccepted) {
  const fs::path root = TempRoot("accepted");
  MakeDemoSeason(root, DemoSeasonOptions{11, {1956}});
  // Paths are taken relative to the root and with forward slashes, so that the process id in the
  // folder's name doesn't enter the accepted copy.
  std::vector<testing_support::AcceptedEntry> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root / "TVR56"))
    if (entry.is_regular_file())
      entries.emplace_back(entry.path().lexically_relative(root).generic_string(),
                           testing_support::FingerprintText(testing_support::Fingerprint(ReadWholeFile(entry.path()))));
  fs::remove_all(root);
  testing_support::ExpectAcceptedCopies("seasondata/testdata/demo_season_1956.txt", std::move(entries),
                                        "the 1956 season of seed 11");
}

}  // namespace
}  // namespace tvr::demo
