#include "boardgame/scorvex/line_score.h"

#include <gtest/gtest.h>

#include "boardgame/scorvex/board_test_support.h"

namespace tvr::board {
namespace {

using namespace testing_support;

TEST(LineScore, GameNumberMustBeEnteredAndNotRecorded) {
  BoardSeason s("game_number");
  s.db->Execute("INSERT INTO QPLog (Game, seasonLeague) VALUES (57, 1), (12, 7), (30, 2)");
  struct Case {
    int16_t code;
    const char* typed;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {1, "", kNeedGameNumber},                     // empty box
      {1, "0", kNeedGameNumber},                    //
      {1, "0000", kNeedGameNumber},                 //
      {1, "1; DROP TABLE QPLog", kNeedGameNumber},  // pasted text is never SQL
      {1, "057", kGameAlreadyRecorded},             // matched as a number
      {1, "58", ""},                                //
      {2, "57", ""},                                // another league-season
      {8, "12", kGameAlreadyRecorded},              // 2002's leagues share their game numbers
      {7, "12", kGameAlreadyRecorded},              //
      {1, "30", ""},                                // 1995's leagues do not
  };
  for (const Case& c : cases) {
    std::string message;
    const auto game = CheckGameNumber(*s.db, c.code, c.typed, &message);
    EXPECT_EQ(message, c.message) << c.typed;
    EXPECT_EQ(game.has_value(), std::string(c.message).empty()) << c.typed;
  }
  EXPECT_EQ(s.db->QueryFirst("SELECT COUNT(*) AS n FROM QPLog")->Int("n"), 3);
}

TEST(LineScore, PostedMarkCountsAsRecorded) {
  BoardSeason s("posted_mark");
  EnsurePostingTables(*s.db);
  PostingPlan plan;
  plan.Mark = PostedMark{13, 40, "DERIZOZ"};
  ASSERT_EQ(CommitPosting(*s.db, plan), PostingResult::Posted);
  EXPECT_EQ(IsGameRecorded(*s.db, 14, 40), 1);  // the partner league of 2004
  EXPECT_EQ(IsGameRecorded(*s.db, 13, 41), 0);
}

TEST(LineScore, NeedsTwoClubsAndAWinner) {
  BoardSeason s("validate");
  struct Case {
    LineScoreEntry entry;
    const char* winner;  // empty: invalid
  };
  const Case cases[] = {
      {{"TIGERS", "YANKEES", "5", "3"}, "TIGERS"},    // visitors win
      {{"TIGERS", "YANKEES", "3", "5"}, "YANKEES"},   // home wins
      {{"TIGERS", "YANKEES", "12", "11"}, "TIGERS"},  // extra innings: the runs boxes decide
      {{"TIGERS", "YANKEES", "3", "3"}, ""},          // a tie cannot be recorded
      {{"", "YANKEES", "5", "3"}, ""},                // no visitor chosen
      {{"TIGERS", "", "5", "3"}, ""},                 // no home club chosen
      {{"YANKEES", "YANKEES", "5", "3"}, ""},         // one club against itself
      {{"TIGERS", "YANKEES", "", "3"}, ""},           // an emptied runs box
  };
  for (const Case& c : cases) {
    BoardProgram p = s.Program();
    p.WinningTeam = "before";
    const LineScoreCheck check = ValidateLineScore(p, c.entry);
    const bool valid = std::string(c.winner) != "";
    EXPECT_EQ(check.valid, valid) << c.entry.VisitorTeam << " " << c.entry.VisitorRuns << "-" << c.entry.HomeRuns;
    EXPECT_EQ(p.WinningTeam, valid ? c.winner : "before");
    // The clubs and runs are taken on every call.
    EXPECT_EQ(p.BoardVisitorTeam, c.entry.VisitorTeam);
    if (valid) {
      EXPECT_EQ(check.winnerRecord, "2 - 2");
      EXPECT_EQ(check.loserRecord, "2 - 2");
    }
  }
}

TEST(LineScore, ClubWithoutTeamFileIsNamed) {
  BoardSeason s("no_team_file");
  fs::remove(PlayerFileName(s.Season(), "TIGERS", TeamFile::Team));
  BoardProgram p = s.Program();
  const LineScoreCheck check = ValidateLineScore(p, {"TIGERS", "YANKEES", "5", "3"});
  EXPECT_FALSE(check.valid);
  EXPECT_NE(check.problem.find("TIGERS.TST"), std::string::npos) << check.problem;
}

TEST(LineScore, RunsBoxShowsTheSumOfTheInnings) {
  std::array<std::string, 20> innings;
  innings.fill("0");
  innings[0] = "3";
  innings[9] = "2";  // an opened extra inning
  innings[4] = "";   // an emptied box counts 0
  EXPECT_EQ(SumOfInnings(innings), 5);
}

}  // namespace
}  // namespace tvr::board
