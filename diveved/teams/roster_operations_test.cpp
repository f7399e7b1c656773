#include "diveved/teams/roster_operations.h"

#include <unistd.h>

#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

class RosterOperations : public ::testing::Test {
 protected:
  void SetUp() override {
    season_ = fs::temp_directory_path() / ("tvr-rosters-" + std::to_string(getpid()));
    fs::remove_all(season_);
    for (const char* club : {"METS", "CUBS"}) fs::create_directories(season_ / club);
    Roster mets;
    for (const char* b : {"JOSMITH", "ALJONES", "PEPITCH"}) mets.Hitters.push_back(Player(b, true));
    for (const char* p : {"PEPITCH", "BOARM"}) mets.Pitchers.push_back(Player(p, false));
    WriteRoster(File("METS"), mets);
  }
  void TearDown() override { fs::remove_all(season_); }
  static RosterRecord Player(const char* code, bool batter) {
    RosterRecord r;
    (batter ? r.BatterCode : r.PitcherCode) = code;
    r.SRANKING = 3;
    return r;
  }
  fs::path File(const char* club) { return PlayerFileName(season_, club, TeamFile::Roster); }
  std::vector<std::string> Codes(const char* club, bool batters) {
    std::vector<std::string> codes;
    if (!fs::exists(File(club))) return codes;
    const Roster r = ReadRoster(File(club));
    for (const RosterRecord& p : batters ? r.Hitters : r.Pitchers)
      codes.push_back(TrimBlanks(batters ? p.BatterCode : p.PitcherCode));
    return codes;
  }
  fs::path season_;
};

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

TEST_F(RosterOperations, NinetyNinePlayersAtMost) {
  Roster full;
  for (int i = 0; i < 99; ++i) full.Hitters.push_back(Player(("P" + std::to_string(i)).c_str(), true));
  WriteRoster(File("CUBS"), full);
  EXPECT_EQ(DraftBatter(season_, "CUBS", "ONEMORE"), RosterChange::RosterFull);
  EXPECT_EQ(TradeRosterPlayer(season_, "METS", "BOARM", "CUBS"), RosterChange::RosterFull);
  EXPECT_EQ(Codes("METS", false).size(), 2u);  // nobody left the Mets
}

TEST_F(RosterOperations, DeletesCloseTheGap) {
  EXPECT_EQ(DeleteRosterBatter(season_, "METS", "aljones"), RosterChange::Done);
  EXPECT_EQ(Codes("METS", true), (std::vector<std::string>{"JOSMITH", "PEPITCH"}));
  EXPECT_EQ(DeleteRosterPitcher(season_, "METS", "NOBODY"), RosterChange::Nothing);
  EXPECT_EQ(DeleteRosterPitcher(season_, "METS", "BOARM"), RosterChange::Done);
  EXPECT_EQ(Codes("METS", false), std::vector<std::string>{"PEPITCH"});
}

TEST_F(RosterOperations, TradeMovesBothRecordsWhole) {
  Roster cubs;
  cubs.Hitters = {Player("CUBAT", true), Player("CUARM", true)};
  cubs.Pitchers = {Player("CUARM", false)};
  WriteRoster(File("CUBS"), cubs);
  EXPECT_EQ(TradeRosterPlayer(season_, "METS", "PEPITCH", ""), RosterChange::NoTargetClub);
  EXPECT_EQ(TradeRosterPlayer(season_, "METS", "PEPITCH", "cubs"), RosterChange::Done);
  EXPECT_EQ(Codes("METS", true), (std::vector<std::string>{"JOSMITH", "ALJONES"}));
  EXPECT_EQ(Codes("METS", false), std::vector<std::string>{"BOARM"});
  // The batter record goes after the position players, ahead of the pitchers' batter records.
  EXPECT_EQ(Codes("CUBS", true), (std::vector<std::string>{"CUBAT", "PEPITCH", "CUARM"}));
  EXPECT_EQ(Codes("CUBS", false), (std::vector<std::string>{"CUARM", "PEPITCH"}));
  EXPECT_EQ(ReadRoster(File("CUBS")).Pitchers[1].SRANKING, 3);  // the record whole
}

}  // namespace
}  // namespace tvr
