/*
 * Exercises the roster changes against real files in a temporary season folder, rebuilt for each
 * fixture test. A test usually calls an operation, checks its result code, and then reads the
 * roster back from disk to see what was stored. Steps within a test build on one another, so their
 * order matters. Where a refusal must leave no trace, some tests compare the file's bytes before
 * and after. The printed eligibility list needs no files and is tested on a roster in memory.
 */
#include "diveved/teams/roster_operations.h"

#include <unistd.h>

#include <utility>

#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// The shared start is a METS roster of three batters and two pitchers, with PEPITCH in both lists,
// and a CUBS folder without a roster file. The tests' expected positions and counts rest on this.
class RosterOperations : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder.
    // Removing the folder first clears what an aborted run with the same id may have left.
    season_ = fs::temp_directory_path() / ("tvr-rosters-" + std::to_string(getpid()));
    fs::remove_all(season_);
    for (const char* club : {"METS", "CUBS"}) fs::create_directories(season_ / club);
    Roster mets;
    for (const char* b : {"JOSMITH", "ALJONES", "PEPITCH"}) mets.Hitters.push_back(Player(b, true));
    for (const char* p : {"PEPITCH", "BOARM"}) mets.Pitchers.push_back(Player(p, false));
    WriteRoster(File("METS"), mets);
  }
  void TearDown() override { fs::remove_all(season_); }
  // Fills one of the two codes, so a player in both lists needs two calls. The ranking of 3 is a
  // marker by which the trade test sees that more than the code was carried over.
  static RosterRecord Player(const char* code, bool batter) {
    RosterRecord r;
    (batter ? r.BatterCode : r.PitcherCode) = code;
    r.SRANKING = 3;
    return r;
  }
  fs::path File(const char* club) { return PlayerFileName(season_, club, TeamFile::Roster); }
  std::vector<std::string> Codes(const char* club, bool batters) {
    std::vector<std::string> codes;
    // A club without a roster file counts as having no codes, so tests can ask about CUBS before
    // anything is written there.
    if (!fs::exists(File(club))) return codes;
    const Roster r = ReadRoster(File(club));
    for (const RosterRecord& p : batters ? r.Hitters : r.Pitchers)
      codes.push_back(TrimBlanks(batters ? p.BatterCode : p.PitcherCode));
    return codes;
  }
  fs::path season_;
};

// The lower-case draft is stored in upper case and then refused when typed again. The clash is
// looked for across clubs: JOSMITHE is drafted for CUBS while JOSMITH is on METS.
TEST_F(RosterOperations, DraftsGoLastInTheirListAndAreRefusedTwiceOrOnAStemClash) {
  EXPECT_EQ(DraftBatter(season_, "METS", "newguy"), RosterChange::Done);
  EXPECT_EQ(Codes("METS", true), (std::vector<std::string>{"JOSMITH", "ALJONES", "PEPITCH", "NEWGUY"}));
  EXPECT_EQ(Codes("METS", false), (std::vector<std::string>{"PEPITCH", "BOARM"}));
  EXPECT_EQ(DraftBatter(season_, "METS", "NEWGUY"), RosterChange::AlreadyBatter);
  EXPECT_EQ(RosterChangeMessage(RosterChange::AlreadyPitcher), "Pithcher is already on the Roster!");
  EXPECT_EQ(DraftPitcher(season_, "METS", "BOARM"), RosterChange::AlreadyPitcher);
  EXPECT_EQ(DraftBatter(season_, "METS", ""), RosterChange::Nothing);
  // "JOSMITHE" would write the files of "JOSMITH".
  EXPECT_EQ(DraftPitcher(season_, "CUBS", "JOSMITHE"), RosterChange::StemTaken);
  EXPECT_EQ(FindStemClash(season_, "JOSMITHE"), "JOSMITH");
  EXPECT_EQ(DraftPitcher(season_, "CUBS", "NEWARM"), RosterChange::Done);  // onto a club without a roster
  EXPECT_EQ(Codes("CUBS", false), std::vector<std::string>{"NEWARM"});
}

// The full roster is written directly, without 99 drafts. BOARM has a pitcher record only, so his
// trade needs a single place and fails at 99 + 1 = 100.
TEST_F(RosterOperations, NinetyNinePlayersAtMost) {
  Roster full;
  for (int i = 0; i < 99; ++i) full.Hitters.push_back(Player(("P" + std::to_string(i)).c_str(), true));
  WriteRoster(File("CUBS"), full);
  EXPECT_EQ(DraftBatter(season_, "CUBS", "ONEMORE"), RosterChange::RosterFull);
  EXPECT_EQ(TradeRosterPlayer(season_, "METS", "BOARM", "CUBS"), RosterChange::RosterFull);
  EXPECT_EQ(Codes("METS", false).size(), 2u);  // nobody left the Mets
}

// A code typed in lower case still finds its record, and the players left keep their order.
TEST_F(RosterOperations, DeletesCloseTheGap) {
  EXPECT_EQ(DeleteRosterBatter(season_, "METS", "aljones"), RosterChange::Done);
  EXPECT_EQ(Codes("METS", true), (std::vector<std::string>{"JOSMITH", "PEPITCH"}));
  EXPECT_EQ(DeleteRosterPitcher(season_, "METS", "NOBODY"), RosterChange::NotOnRoster);
  EXPECT_EQ(DeleteRosterPitcher(season_, "METS", "BOARM"), RosterChange::Done);
  EXPECT_EQ(Codes("METS", false), std::vector<std::string>{"PEPITCH"});
}

// PEPITCH loses his batter record but stays a pitcher. With two batters left the pitchers start at
// record 3, so record 5, where BOARM was, has to be cleared, or he would still be readable there.
TEST_F(RosterOperations, DeletingTheLastBatterMovesThePitchersDownAndBlanksTheFreedSlot) {
  // METS: batters 1-3, pitchers at records 4 and 5.
  EXPECT_EQ(DeleteRosterBatter(season_, "METS", "PEPITCH"), RosterChange::Done);
  const fs::path file = File("METS");
  EXPECT_EQ(ReadRosterCounts(file).Hitters, 2);
  EXPECT_EQ(TrimBlanks(ReadRosterRecord(file, 3).PitcherCode), "PEPITCH");
  EXPECT_EQ(TrimBlanks(ReadRosterRecord(file, 4).PitcherCode), "BOARM");
  const RosterRecord freed = ReadRosterRecord(file, 5);
  EXPECT_EQ(TrimBlanks(freed.BatterCode) + TrimBlanks(freed.PitcherCode), "");
}

TEST_F(RosterOperations, TypedCodesAreUpperCasedButNotTrimmed) {
  // The bytes are compared rather than the codes, so a change anywhere in the file would show.
  const std::string before = ReadWholeFile(File("METS"));
  // Nobody's code is blank: an empty or blank box deletes nobody.
  for (const char* typed : {"", " ", "   "}) {
    EXPECT_EQ(DeleteRosterBatter(season_, "METS", typed), RosterChange::Nothing) << '"' << typed << '"';
    EXPECT_EQ(DeleteRosterPitcher(season_, "METS", typed), RosterChange::Nothing) << '"' << typed << '"';
    EXPECT_EQ(DraftBatter(season_, "METS", typed), RosterChange::Nothing) << '"' << typed << '"';
  }
  EXPECT_EQ(ReadWholeFile(File("METS")), before);
  // The stored code is trimmed for the comparison, the typed one is not: a
  // trailing blank is not seen as the same player.
  EXPECT_EQ(DraftBatter(season_, "METS", "josmith "), RosterChange::Done);
  // The draft passes the stem check as well: that check trims the code first, finds it equal to
  // JOSMITH and takes it for the same player. It then goes to the end of the list as a further
  // record.
  EXPECT_EQ(Codes("METS", true), (std::vector<std::string>{"JOSMITH", "ALJONES", "PEPITCH", "JOSMITH"}));
  EXPECT_EQ(DeleteRosterBatter(season_, "METS", "aljones "), RosterChange::NotOnRoster);
}

// A code no roster reader takes, or that cannot name a file, never reaches
// the roster: the file keeps its bytes and every reader still takes it.
TEST_F(RosterOperations, ACodeNoProgramCouldReadBackIsRefused) {
  const std::string before = ReadWholeFile(File("METS"));
  // A hex escape ends at the first character that is no hex digit, here the "g" and the "x", so
  // the strings hold the bytes 0x7F and 0x01 followed by letters. Each code is tried in both
  // lists, since the check comes before the list is chosen.
  for (const char* typed : {"ab\tcd", "a/b", "a\\b", "new\x7fguy", "\x01x"}) {
    EXPECT_EQ(DraftBatter(season_, "METS", typed), RosterChange::UnstorableCode) << typed;
    EXPECT_EQ(DraftPitcher(season_, "METS", typed), RosterChange::UnstorableCode) << typed;
    EXPECT_EQ(ReadWholeFile(File("METS")), before) << typed;
  }
  EXPECT_EQ(Codes("METS", true).size(), 3u);
  EXPECT_NE(RosterChangeMessage(RosterChange::UnstorableCode).find("path separator"), std::string::npos);
  // Codes of other characters are drafted as before.
  EXPECT_EQ(DraftBatter(season_, "METS", "o'neil-jr."), RosterChange::Done);
  // An apostrophe, a hyphen and a full stop are kept, and the ten characters are not cut to the
  // length of a file stem.
  EXPECT_EQ(Codes("METS", true).back(), "O'NEIL-JR.");
}

// Each batter needs a .bst file and each pitcher a .pst file, so PEPITCH has one of both. The
// at-bats of 42 show that the contents were copied and not just the names.
TEST_F(RosterOperations, TransferStatsCopiesTheRostersFilesAgainAndNamesAMissingOne) {
  BattingRecord batting;
  batting.SeasonAtBats = 42;
  for (const char* stem : {"JOSMITH", "ALJONES", "PEPITCH"})
    WriteBattingRecord(season_ / (std::string(stem) + ".bst"), batting, true);
  for (const char* stem : {"PEPITCH", "BOARM"}) WritePitchingRecord(season_ / (std::string(stem) + ".pst"), {}, true);
  WriteTeamRecord(season_ / "METS.tst", {}, true);
  // A second run copies the same files over the first copies.
  for (int run = 0; run < 2; ++run) {
    // The blanks around the club's name are trimmed, both for finding the files and in the
    // message.
    EXPECT_EQ(TransferTeamStats(season_, " METS "), "Finished METS Stats Transfer") << run;
    EXPECT_EQ(ReadBattingRecord(ResolveCaseInsensitive(season_ / "METS", "ALJONES.BST")).SeasonAtBats, 42);
    EXPECT_TRUE(fs::exists(ResolveCaseInsensitive(season_ / "METS", "BOARM.PST")));
  }
  // A file missing stops the transfer there and says which, not "already transferred".
  fs::remove(season_ / "BOARM.pst");
  // BOARM.pst is fifth in the copying order, after three .bst files and PEPITCH.pst, so this run
  // ends before it reaches METS.tst.
  const std::string message = TransferTeamStats(season_, "METS");
  EXPECT_NE(message.find("BOARM.pst"), std::string::npos) << message;
  EXPECT_EQ(message.find("Finished"), std::string::npos) << message;
}

// The flags are set to 1 throughout and then changed for single players, which covers a mark in
// either column and no mark at all.
TEST(EligibilityList, TitleCentredAndPositionPlayersBesideThePitchers) {
  // 20 batter records, the last 9 the pitchers': 11 position players.
  Roster roster;
  for (int i = 0; i < 20; ++i) {
    RosterRecord r;
    r.BatterCode = "BAT" + std::to_string(i + 1);
    r.ActiveRosterFlag = 1;
    roster.Hitters.push_back(r);
  }
  for (int i = 0; i < 9; ++i) {
    RosterRecord r;
    r.PitcherCode = "ARM" + std::to_string(i + 1);
    r.ActiveRosterFlag = 1;
    roster.Pitchers.push_back(r);
  }
  roster.Hitters[1].ActiveRosterFlag = 0;
  roster.Hitters[2].ActiveRosterFlag = 2;  // neither: no mark
  roster.Pitchers[2].ActiveRosterFlag = 0;
  const std::vector<PrintedLines> page = EligibilityListPage("ANGELS", roster);
  ASSERT_EQ(page.size(), 4u);
  // The title at 50 twips, the heads underlined at 300, the hitters and
  // beside them the pitchers both from 500.
  const std::pair<int, bool> places[] = {{50, false}, {300, true}, {500, false}, {500, false}};
  for (size_t i = 0; i < page.size(); ++i) {
    EXPECT_EQ(page[i].top, places[i].first) << i;
    EXPECT_EQ(page[i].underlined, places[i].second) << i;
  }
  // 33 characters: 62 - 16 (16.5 to the even 16) = column 46.
  ASSERT_EQ(page[0].lines.size(), 1u);
  EXPECT_EQ(page[0].lines[0], (std::vector<PrintColumnText>{{46, "**** ANGELS Eligibility List ****"}}));
  // One more character than ANGELS moves the start by a column, as 17 is exact and needs no
  // rounding.
  EXPECT_EQ(EligibilityListPage("YANKEES", roster)[0].lines[0][0].column, 45);  // 34 characters: 62 - 17
  ASSERT_EQ(page[1].lines.size(), 1u);
  EXPECT_EQ(page[1].lines[0], (std::vector<PrintColumnText>{{2, "Hitters"},
                                                            {32, "Available"},
                                                            {45, "Not Available"},
                                                            {62, "Pitchers"},
                                                            {92, "Available"},
                                                            {105, "Not Available"}}));
  // Gathers the columns of the marks alone. An empty result means the line has the player's code
  // but no "X".
  const auto marks = [](const std::vector<PrintColumnText>& line) {
    std::vector<int> at;
    for (const PrintColumnText& t : line)
      if (t.text == "X") at.push_back(t.column);
    return at;
  };
  const auto& hitters = page[2].lines;
  const auto& pitchers = page[3].lines;
  // The counts are checked with ASSERT because the lines below index into both blocks and would
  // read past the end if one were short.
  ASSERT_EQ(hitters.size(), 11u);
  ASSERT_EQ(pitchers.size(), 9u);
  EXPECT_EQ(marks(hitters[0]), std::vector<int>{37});
  EXPECT_EQ(marks(hitters[1]), std::vector<int>{51});
  EXPECT_EQ(marks(hitters[2]), std::vector<int>{});
  EXPECT_EQ(marks(pitchers[0]), std::vector<int>{97});
  EXPECT_EQ(marks(pitchers[1]), std::vector<int>{97});
  EXPECT_EQ(marks(pitchers[2]), std::vector<int>{111});
  // BAT11 is the last batter printed; BAT12 to BAT20 stand for the pitchers and must not appear in
  // this block.
  EXPECT_EQ(hitters[10].front(), (PrintColumnText{2, "BAT11"}));
  EXPECT_EQ(pitchers[8].front(), (PrintColumnText{62, "ARM9"}));
}

// CUBS starts with two batter records and one pitcher, so the incoming batter belongs at index 2 -
// 1 = 1, between CUBAT and CUARM.
TEST_F(RosterOperations, TradeMovesBothRecordsWhole) {
  Roster cubs;
  cubs.Hitters = {Player("CUBAT", true), Player("CUARM", true)};
  cubs.Pitchers = {Player("CUARM", false)};
  WriteRoster(File("CUBS"), cubs);
  EXPECT_EQ(TradeRosterPlayer(season_, "METS", "PEPITCH", ""), RosterChange::NoTargetClub);
  // The target is trimmed and put in upper case before the comparison, so " mets " is recognised
  // as the player's own club.
  EXPECT_EQ(TradeRosterPlayer(season_, "METS", "PEPITCH", " mets "), RosterChange::NoTargetClub);
  EXPECT_EQ(Codes("METS", false), (std::vector<std::string>{"PEPITCH", "BOARM"}));
  EXPECT_EQ(TradeRosterPlayer(season_, "METS", "PEPITCH", "cubs"), RosterChange::Done);
  EXPECT_EQ(Codes("METS", true), (std::vector<std::string>{"JOSMITH", "ALJONES"}));
  EXPECT_EQ(Codes("METS", false), std::vector<std::string>{"BOARM"});
  // The batter record goes after the position players, ahead of the pitchers' batter records.
  EXPECT_EQ(Codes("CUBS", true), (std::vector<std::string>{"CUBAT", "PEPITCH", "CUARM"}));
  EXPECT_EQ(Codes("CUBS", false), (std::vector<std::string>{"CUARM", "PEPITCH"}));
  // Index 1 is the newcomer, behind CUARM. A trade that carried over just his code would leave the
  // ranking at its default.
  EXPECT_EQ(ReadRoster(File("CUBS")).Pitchers[1].SRANKING, 3);  // the record whole
}

}  // namespace
}  // namespace tvr
