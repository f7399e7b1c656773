/*
 * Checks the box score archive against a fixture game in a test season. SetUp adds lineups,
 * substitutes, notes and weather to the base fixture; a test then changes the hand-over or the
 * season files and either posts the game and compares the stored rows as text, or calls the
 * archive's functions directly. Changes to state need SaveHandOff before Program is called, while
 * changes to p.handOff act on that one program. The last tests stop the posting midway, repeat it
 * and delete the game, to check that the heading row and its child rows come and go together.
 */
#include "statistics/posting/box_score_archive.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/formats/season_catalogue.h"
#include "common/formats/weather_record.h"
#include "common/pages/box_score_batters.h"
#include "common/storage/posting.h"
#include "statistics/posting/post_game.h"
#include "statistics/posting/posting_test_support.h"

namespace tvr::stats {
namespace {

constexpr const char* kTables[] = {"BoxScore", "BoxScore_Visitor_Hitters", "BoxScore_Visitor_Pitchers",
                                   "BoxScore_Home_Hitters", "BoxScore_Home_Pitchers"};

// The rows the fixture's game stores, by table.
const std::map<std::string, int64_t> kRowsOfTheGame = {
    {"BoxScore", 1},                   // the game
    {"BoxScore_Visitor_Hitters", 3},   // three starters
    {"BoxScore_Visitor_Pitchers", 2},  // starter and reliever
    {"BoxScore_Home_Hitters", 3},      // two starters and a pinch hitter
    {"BoxScore_Home_Pitchers", 2},     // starter and closer
};

// The fixture's game with lineups, substitutes and footer notes.
class BoxScoreArchiveTest : public testing_support::FinishedGameFixture {
 public:
  // Some tests call this again inside a loop to get a fresh, unposted season, so it must work when
  // repeated within one test.
  void SetUp() override {
    FinishedGameFixture::SetUp();
    state.VisitorHits = 6;
    state.HomeHits = 8;
    state.VisitorErrors = 1;
    state.HomeErrors = 0;
    // The box score drops the first two characters of a code, so these three come out as Rammel,
    // Hitakr and Ielder, with positions 6, 4 and 10 stored as ss, 2b and dh. Lineup slots count
    // from 1.
    state.VisitorStartingLineup[1] = "DTRAMMEL";
    state.VisitorStartingPositions[1] = 6;
    state.VisitorStartingLineup[2] = "LWHITAKR";
    state.VisitorStartingPositions[2] = 4;
    state.VisitorStartingLineup[3] = "CFIELDER";
    state.VisitorStartingPositions[3] = 10;
    state.HomeStartingLineup[1] = "DMATTNGL";
    state.HomeStartingPositions[1] = 3;
    state.HomeStartingLineup[2] = "BWILLIAM";
    state.HomeStartingPositions[2] = 8;
    // Slot 2's substitutes: a bench hitter, a starter listed again and a
    // pitcher who pinch-hit; only the first gets a line.
    state.HomeBoxScoreSubs[0] = "POWEILL";
    state.HomeBoxScoreSubSlots[0] = 2;
    state.HomeBoxScoreSubs[1] = "DMATTNGL";
    state.HomeBoxScoreSubSlots[1] = 2;
    state.HomeBoxScoreSubs[2] = "JWETTELAND";
    state.HomeBoxScoreSubSlots[2] = 2;
    // Saved here so that the state set above is what Program sees; a test that changes state
    // afterwards has to save again.
    SaveHandOff();
    // The clubs get cities because vc_visitorteam and vc_hometeam store the city, not the club
    // name.
    db->Execute("UPDATE Teams SET TeamCity = 'Detroit' WHERE Team = 'TIGERS'");
    db->Execute("UPDATE Teams SET TeamCity = 'New York' WHERE Team = 'YANKEES'");

    // Season values are those before the game, and the notes add the two: 1 error on top of 11 is
    // stored as 1( 12).
    BattingRecord trammell = Batting("TIGERS", "DTRAMMEL");
    trammell.GameErrors = 1;
    trammell.SeasonErrors = 11;
    trammell.GameRunsBattedIn = 2;
    RewriteBatting("TIGERS", "DTRAMMEL", trammell);
    BattingRecord mattingly = Batting("YANKEES", "DMATTNGL");
    mattingly.GameDoubles = 1;
    mattingly.SeasonDoubles = 20;
    mattingly.GameStrikeouts = 1;
    RewriteBatting("YANKEES", "DMATTNGL", mattingly);
    // 1 wild pitch on top of 2 gives WP 1( 3), while the walk and the strikeouts go to the
    // pitcher's row.
    PitchingRecord henneman = Pitching("TIGERS", "MHENNEMA");
    henneman.GameWildPitches = 1;
    henneman.SeasonWildPitches = 2;
    henneman.GameWalks = 1;
    henneman.GameStrikeouts = 2;
    WritePitchingRecord(PlayerFileName(season(), "TIGERS", "MHENNEMA", PlayerFile::Pitching), henneman, true);
    // The weather is read from the home club's file, hence YANKEES below. The April of the first
    // weather line is not set here: the month comes from the schedule.
    WeatherRecord weather;
    weather.ParkName = "YANKEE STADIUM";
    weather.TimeOfDay = "NIGHT";
    weather.WindDirection = 3;
    weather.WindSpeed = 14;
    weather.Temperature = 58;
    WriteWeatherRecord(WeatherFilePath(season(), "YANKEES"), testing_support::kFixtureCode, weather);
  }

  void RewriteBatting(const std::string& team, const std::string& code, const BattingRecord& b) {
    WriteBattingRecord(PlayerFileName(season(), team, code, PlayerFile::Batting), b, true);
  }

  // Every stored row as "column=value" of its assigned columns, keys left out.
  std::string Dump(const char* table) {
    // The table's own column order sets the order of the dump, not the order in which the archive
    // adds its columns: l_gamenumber comes before l_seasonleague although it is added second.
    std::vector<std::string> columns;
    for (const DbRow& c : db->Query("SELECT name FROM pragma_table_info(?)", {std::string(table)}))
      columns.push_back(c.Text("name"));
    std::string out;
    // Ordering by rowid gives the rows as they were inserted, so the dumps also check the order of
    // batters and pitchers.
    for (const DbRow& row : db->Query(std::string("SELECT * FROM \"") + table + "\" ORDER BY rowid")) {
      std::string line;
      for (const std::string& name : columns) {
        // Null columns are left out, so innings not stored and empty note lists are missing from
        // the text, and a column filled by mistake fails the comparison.
        if (name.ends_with("id") || row.IsNull(name)) continue;
        line += (line.empty() ? "" : "|") + name + "=" + row.Text(name);
      }
      out += line + "\n";
    }
    return out;
  }

  void Post() {
    StatsProgram p = Program();
    // ASSERT_EQ leaves this helper, not the test that called it, so after a failed posting the
    // test still runs its comparisons.
    const PostingOutcome outcome = PostFinishedGame(p, Posting());
    ASSERT_EQ(outcome.status, PostingOutcome::Status::Posted) << outcome.message;
  }
};

// Before the game the Tigers stand 2-2 and the Yankees 3-1; the 3-5 loss makes that 2-3 and 4-1.
// The runs by inning add up to the same totals, 2 + 1 and 3 + 2.
TEST_F(BoxScoreArchiveTest, StoresAHomeWinWithoutItsLastAtBat) {
  Post();
  // The home ninth, not batted, is stored as 0; O'Neill pinch-hit in slot 2.
  EXPECT_EQ(Dump("BoxScore"),
            "l_gamenumber=5|l_seasonleague=1|vc_year=1995|vc_heading=TIGERS (2 -  3) @ YANKEES (4 -  1)|"
            "vc_weather1=April Night game at YANKEE STADIUM|vc_weather2=Wind was blowing out to right at 14 mph|"
            "vc_weather3=Temperature was 58 degrees|vc_visitorteam=Detroit|vc_hometeam=New "
            "York|l_vruns=3|l_vhits=6|l_verrors=1|l_hruns=5|"
            "l_hhits=8|l_herrors=0|l_vinn1=2|l_vinn2=0|l_vinn3=0|l_vinn4=1|l_vinn5=0|l_vinn6=0|l_vinn7=0|"
            "l_vinn8=0|l_vinn9=0|l_hinn1=0|l_hinn2=0|l_hinn3=3|l_hinn4=0|l_hinn5=0|l_hinn6=2|l_hinn7=0|"
            "l_hinn8=0|l_hinn9=0|vc_recap1=E - Rammel  1( 12)|vc_recap2=DP - Tigers 1 Yankees 0|"
            "vc_recap3=LOB - Tigers 6 Yankees 5|vc_recap6=2B - Attngl  1( 21)|"
            "vc_recap8=HR - Rammel  1( 11) Attngl  2( 17)|vc_recap10=WP - Ennema  1( 3)|"
            "vc_recap11=RBIS - Rammel  2( 2)\n");
  // Ielder's l_ab 0 next to l_bb 1 comes from one at-bat in the file, which counts the walk. The
  // long digits of s_bavg are float values widened to double, as with 3 / 26 for Rammel.
  EXPECT_EQ(Dump("BoxScore_Visitor_Hitters"),
            "vc_hitter=Rammel|vc_position=ss|l_ab=4|l_r=1|l_h=2|l_bi=2|l_bb=0|l_so=0|s_bavg=0.11538461595773697\n"
            "vc_hitter=Hitakr|vc_position=2b|l_ab=0|l_r=0|l_h=0|l_bi=0|l_bb=0|l_so=0|s_bavg=0.03333333507180214\n"
            "vc_hitter=Ielder|vc_position=dh|l_ab=0|l_r=0|l_h=0|l_bi=0|l_bb=1|l_so=0|s_bavg=0.15000000596046448\n");
  // Ennema has no decision, and his record is stored as one blank, not as an empty text.
  EXPECT_EQ(
      Dump("BoxScore_Visitor_Pitchers"),
      "vc_pitcher=Orris|vc_record=(L 3-4)|s_ip=7|l_r=5|l_er=5|l_h=0|l_hr=0|l_bb=0|l_so=0|s_era=3.551697015762329\n"
      "vc_pitcher=Ennema|vc_record= |s_ip=1|l_r=0|l_er=0|l_h=0|l_hr=0|l_bb=1|l_so=2|s_era=0\n");
  EXPECT_EQ(Dump("BoxScore_Home_Hitters"),
            "vc_hitter=Attngl|vc_position=1b|l_ab=4|l_r=2|l_h=4|l_bi=0|l_bb=0|l_so=1|s_bavg=0.34210526943206787\n"
            "vc_hitter=Illiam|vc_position=cf|l_ab=2|l_r=0|l_h=1|l_bi=0|l_bb=1|l_so=0|s_bavg=0.013888888992369175\n"
            "vc_hitter=Weill|vc_position=ph|l_ab=4|l_r=0|l_h=0|l_bi=0|l_bb=0|l_so=0|s_bavg=0.015625\n");
  EXPECT_EQ(Dump("BoxScore_Home_Pitchers"),
            "vc_pitcher=Ey|vc_record=(W 5-2)|s_ip=8|l_r=3|l_er=3|l_h=0|l_hr=0|l_bb=0|l_so=0|s_era=1.4461703300476074\n"
            "vc_pitcher=Etteland|vc_record=(S 8)|s_ip=1|l_r=0|l_er=0|l_h=0|l_hr=0|l_bb=0|l_so=0|s_era=0\n");
}

TEST_F(BoxScoreArchiveTest, StoresANineInningVisitorWin) {
  // The visitors score three in the ninth off the closer and win 6-5.
  state.InningValue = 9.0f;
  // By innings the visitors now have 2 + 1 + 3 = 6. The line score and TeamRuns are separate
  // fields and both are stored, so the test has to keep them in step itself.
  state.VisitorLineScore[9] = 3;
  state.TeamRuns = {6, 5};
  SaveHandOff();
  PitchingRecord closer = Pitching("YANKEES", "JWETTELAND");
  closer.GameRunsAllowed = 3;
  closer.GameEarnedRuns = 3;
  closer.GameSinglesAllowed = 2;
  closer.GameHomeRunsAllowed = 1;
  WritePitchingRecord(PlayerFileName(season(), "YANKEES", "JWETTELAND", PlayerFile::Pitching), closer, true);
  PitchingRecord henneman = Pitching("TIGERS", "MHENNEMA");
  henneman.GameInningsPitched = 2.0f;  // the eighth and the ninth
  WritePitchingRecord(PlayerFileName(season(), "TIGERS", "MHENNEMA", PlayerFile::Pitching), henneman, true);
  Post();
  EXPECT_EQ(Dump("BoxScore"),
            "l_gamenumber=5|l_seasonleague=1|vc_year=1995|vc_heading=TIGERS (3 -  2) @ YANKEES (3 -  2)|"
            "vc_weather1=April Night game at YANKEE STADIUM|vc_weather2=Wind was blowing out to right at 14 mph|"
            "vc_weather3=Temperature was 58 degrees|vc_visitorteam=Detroit|vc_hometeam=New "
            "York|l_vruns=6|l_vhits=6|l_verrors=1|l_hruns=5|"
            "l_hhits=8|l_herrors=0|l_vinn1=2|l_vinn2=0|l_vinn3=0|l_vinn4=1|l_vinn5=0|l_vinn6=0|l_vinn7=0|"
            "l_vinn8=0|l_vinn9=3|l_hinn1=0|l_hinn2=0|l_hinn3=3|l_hinn4=0|l_hinn5=0|l_hinn6=2|l_hinn7=0|"
            "l_hinn8=0|l_hinn9=0|vc_recap1=E - Rammel  1( 12)|vc_recap2=DP - Tigers 1 Yankees 0|"
            "vc_recap3=LOB - Tigers 6 Yankees 5|vc_recap6=2B - Attngl  1( 21)|"
            "vc_recap8=HR - Rammel  1( 11) Attngl  2( 17)|vc_recap10=WP - Ennema  1( 3)|"
            "vc_recap11=RBIS - Rammel  2( 2)\n");
  // The lead came in the top of the ninth, after Orris had left with 7 innings, so the win goes to
  // Ennema and Orris keeps a blank record.
  EXPECT_EQ(Dump("BoxScore_Visitor_Pitchers"),
            "vc_pitcher=Orris|vc_record= |s_ip=7|l_r=5|l_er=5|l_h=0|l_hr=0|l_bb=0|l_so=0|s_era=3.551697015762329\n"
            "vc_pitcher=Ennema|vc_record=(W 2-0)|s_ip=2|l_r=0|l_er=0|l_h=0|l_hr=0|l_bb=1|l_so=2|s_era=0\n");
  // Etteland's 2 singles and 1 home run make l_h 3. His 3 earned runs over 4 innings, this game's
  // one included, give 3 * 9 / 4 = 6.75.
  EXPECT_EQ(Dump("BoxScore_Home_Pitchers"),
            "vc_pitcher=Ey|vc_record= |s_ip=8|l_r=3|l_er=3|l_h=0|l_hr=0|l_bb=0|l_so=0|s_era=1.4461703300476074\n"
            "vc_pitcher=Etteland|vc_record=(L 0-2)|s_ip=1|l_r=3|l_er=3|l_h=3|l_hr=1|l_bb=0|l_so=0|s_era=6.75\n");
}

TEST_F(BoxScoreArchiveTest, StoresEveryInningOfAnExtraInningGame) {
  // Tied 3-3 after nine; the visitors score in the top of the eleventh and
  // the home side bats in the bottom.
  state.InningValue = 11.0f;
  state.VisitorLineScore[11] = 1;
  // Without the two runs of the sixth the home side has the 3 of the third inning, against 2 + 1 +
  // 1 = 4 for the visitors.
  state.HomeLineScore[6] = 0;
  state.TeamRuns = {4, 3};
  SaveHandOff();
  Post();
  // An InningValue of 11.0 stores eleven columns a side; those from the twelfth on stay null and
  // so do not appear in the text.
  EXPECT_EQ(Dump("BoxScore"),
            "l_gamenumber=5|l_seasonleague=1|vc_year=1995|vc_heading=TIGERS (3 -  2) @ YANKEES (3 -  2)|"
            "vc_weather1=April Night game at YANKEE STADIUM|vc_weather2=Wind was blowing out to right at 14 mph|"
            "vc_weather3=Temperature was 58 degrees|vc_visitorteam=Detroit|vc_hometeam=New "
            "York|l_vruns=4|l_vhits=6|l_verrors=1|l_hruns=3|"
            "l_hhits=8|l_herrors=0|l_vinn1=2|l_vinn2=0|l_vinn3=0|l_vinn4=1|l_vinn5=0|l_vinn6=0|l_vinn7=0|"
            "l_vinn8=0|l_vinn9=0|l_vinn10=0|l_vinn11=1|l_hinn1=0|l_hinn2=0|l_hinn3=3|l_hinn4=0|l_hinn5=0|"
            "l_hinn6=0|l_hinn7=0|l_hinn8=0|l_hinn9=0|l_hinn10=0|l_hinn11=0|vc_recap1=E - Rammel  1( 12)|"
            "vc_recap2=DP - Tigers 1 Yankees 0|vc_recap3=LOB - Tigers 6 Yankees 5|"
            "vc_recap6=2B - Attngl  1( 21)|vc_recap8=HR - Rammel  1( 11) Attngl  2( 17)|"
            "vc_recap10=WP - Ennema  1( 3)|vc_recap11=RBIS - Rammel  2( 2)\n");
}

TEST_F(BoxScoreArchiveTest, AGameWithoutItsWeatherFileIsPostedWithEmptyWeatherLines) {
  const auto file = WeatherFilePath(season(), "YANKEES");
  // A missing and a damaged file must end the same way: the game posted, the weather lines empty
  // and the file named in the message.
  for (bool damaged : {false, true}) {
    // The first round posts the game, so the second needs a fresh season to avoid AlreadyPosted.
    SetUp();
    if (damaged)
      WriteFileAtomically(file, std::string(10, 'x'));  // not a whole record
    else
      fs::remove(file);
    StatsProgram p = Program();
    const PostingOutcome outcome = PostFinishedGame(p, Posting());
    ASSERT_EQ(outcome.status, PostingOutcome::Status::Posted) << outcome.message;
    EXPECT_NE(outcome.message.find("WEATHER.WST"), std::string::npos) << outcome.message;
    const auto row = db->QueryFirst("SELECT vc_weather1, vc_weather2, vc_weather3 FROM BoxScore");
    ASSERT_TRUE(row);
    for (const char* column : {"vc_weather1", "vc_weather2", "vc_weather3"}) EXPECT_EQ(row->Text(column), "");
    EXPECT_EQ(Count("BoxScore_Home_Hitters"), kRowsOfTheGame.at("BoxScore_Home_Hitters"));
  }
}

TEST_F(BoxScoreArchiveTest, AnAllStarGameIsHeadedJulyAndAMenuGameWithoutMonth) {
  StatsProgram p = Program();
  EXPECT_EQ(BoxScoreMonthText(p, 5), "April");
  p.handOff.GameMode = 0;
  EXPECT_EQ(BoxScoreMonthText(p, 5), "");
  // GameMode is still 0 here, so July shows that the all-star test comes first; one all-star club
  // is enough.
  p.handOff.HomeTeamName = "NL Stars";
  EXPECT_EQ(BoxScoreMonthText(p, 5), "July");
}

// The line score's and the archive's city is the suite's one lookup: the
// name trimmed, the other league of the season once, an all-star club by its
// own name, and a club without a city or in neither league by its name.
TEST_F(BoxScoreArchiveTest, TheLineScoreCityIsTheSuitesOneLookup) {
  const int code = testing_support::kFixtureCode;
  // CUBS is entered in the other league, the all-star club has a city that must not be used, and
  // NOMADS has a blank one.
  const struct {
    int league;
    const char* team;
    const char* city;
  } rows[] = {{OtherLeagueCode(code), "CUBS", "Chicago"}, {code, "AL All Stars", "Anywhere"}, {code, "NOMADS", " "}};
  for (const auto& r : rows)
    db->Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{r.league}, r.team, r.city});
  // NL ALL STARS and NOBODY'S are not among the rows inserted above and come back by name. The
  // apostrophe would end a quoted SQL text early if the name were pasted into a query.
  const std::pair<const char*, const char*> cases[] = {
      {" TIGERS ", "Detroit"},          {"CUBS", "Chicago"},  {" AL All Stars ", "AL All Stars"},
      {"NL ALL STARS", "NL ALL STARS"}, {"NOMADS", "NOMADS"}, {"NOBODY'S", "NOBODY'S"},
  };
  for (const auto& [team, shown] : cases)
    EXPECT_EQ(BoxScoreTeamCity(*db, static_cast<int16_t>(code), team), shown) << team;
}

TEST_F(BoxScoreArchiveTest, InningValueDecidesTheInningsStored) {
  struct Case {
    float inningValue;
    int innings;
  };
  // 8.5 and 9.0 lead to the same nine columns, so the number of innings stored does not tell
  // whether the home side batted in the ninth.
  const Case cases[] = {
      {0.0f, 0},    // no inning played: no inning column
      {8.0f, 8},    // the top of the ninth not yet over
      {8.5f, 9},    // home side not batting in the ninth: its ninth still stored
      {9.0f, 9},    // full nine
      {30.0f, 30},  // the last column
  };
  for (const Case& c : cases) {
    StatsProgram p = Program();
    p.handOff.InningValue = c.inningValue;
    SeasonFileSet files(season());
    const BoxScoreArchive a = BuildBoxScoreArchive(p, files, *db, 5);
    int visitor = 0;
    int home = 0;
    for (const auto& [column, value] : a.game.Values) {
      // starts_with adds 0 or 1, and the two prefixes do not match the totals such as l_vruns or
      // l_hhits.
      visitor += column.starts_with("l_vinn");
      home += column.starts_with("l_hinn");
    }
    EXPECT_EQ(visitor, c.innings) << c.inningValue;
    EXPECT_EQ(home, c.innings) << c.inningValue;
  }
}

TEST_F(BoxScoreArchiveTest, TeamsLineCarriesRecordsOnlyForARegularGame) {
  struct Case {
    const char* visitor;
    const char* home;
    int16_t mode;
    int16_t visitorRuns;
    int16_t homeRuns;
    const char* line;
  };
  // The files say 2-2 and 3-1 throughout. Modes 1 and 3 behave alike, while 0 drops the records.
  // In a tie the empty record leaves its blanks behind, hence two before the @ and one at the end.
  const Case cases[] = {
      {"TIGERS", "YANKEES", 3, 3, 5, "TIGERS (2 -  3) @ YANKEES (4 -  1)"},  // home win
      {"TIGERS", "YANKEES", 1, 6, 5, "TIGERS (3 -  2) @ YANKEES (3 -  2)"},  // visitor win
      {"TIGERS", "YANKEES", 3, 4, 4, "TIGERS  @ YANKEES "},                  // a tie: empty records
      {"TIGERS", "YANKEES", 0, 3, 5, "TIGERS @ YANKEES"},                    // no game mode
      {"AL Stars", "NL STARS", 3, 3, 5, "AL Stars @ NL STARS"},              // all-star clubs, any case
  };
  for (const Case& c : cases) {
    StatsProgram p = Program();
    p.handOff.VisitorTeamName = c.visitor;
    p.handOff.HomeTeamName = c.home;
    p.handOff.GameMode = c.mode;
    p.handOff.TeamRuns = {c.visitorRuns, c.homeRuns};
    SeasonFileSet files(season());
    EXPECT_EQ(BoxScoreTeamsLine(p, files), c.line);
  }
}

TEST_F(BoxScoreArchiveTest, AFooterListKeepsItsFirstElevenPlayers) {
  // Twelve Tigers and the Yankees' Mattingly made errors: the list stops at
  // the eleventh Tiger.
  const auto rosterFile = PlayerFileName(season(), "TIGERS", TeamFile::Roster);
  Roster roster = ReadRoster(rosterFile);
  roster.Hitters.clear();
  BattingRecord fumbler;
  fumbler.GameErrors = 1;
  for (int i = 1; i <= 12; ++i) {
    RosterRecord r;
    // XP stands for the two characters the display drops, and i = 1..12 gives the letters A..L, so
    // XPAFIELD is shown as Afield.
    r.BatterCode = std::string("XP") + static_cast<char>('A' + i - 1) + "FIELD";  // Afield .. Lfield
    roster.Hitters.push_back(r);
    RewriteBatting("TIGERS", r.BatterCode, fumbler);
  }
  WriteRoster(rosterFile, roster);
  // Mattingly would be the thirteenth: the visitors fill the list before the home side is reached.
  RewriteBatting("YANKEES", "DMATTNGL", fumbler);
  // The old starters are no longer on the roster, so the lineup is emptied. The error notes do not
  // depend on it, as they are collected from the roster.
  state.VisitorStartingLineup = {};
  SaveHandOff();

  StatsProgram p = Program();
  SeasonFileSet files(season());
  const BoxScoreArchive a = BuildBoxScoreArchive(p, files, *db, 5);
  std::string errors;
  for (const auto& [column, value] : a.game.Values)
    if (column == "vc_recap1") errors = std::get<std::string>(value);
  EXPECT_EQ(errors,
            "E - Afield  1( 1) Bfield  1( 1) Cfield  1( 1) Dfield  1( 1) Efield  1( 1) Ffield  1( 1) "
            "Gfield  1( 1) Hfield  1( 1) Ifield  1( 1) Jfield  1( 1) Kfield  1( 1)");
}

TEST_F(BoxScoreArchiveTest, SubstitutesFollowInListOrderAndEmptyLinesStoreZeros) {
  // Slot 2 without its starter: two bench hitters batted there, in list order,
  // the second come in to play center field; the first's mark is not kept.
  state.HomeStartingLineup[2] = "";
  // With his starting place empty, BWILLIAM counts as a substitute, and entry 3 puts him behind
  // POWEILL's entry 0.
  state.HomeBoxScoreSubs[3] = "BWILLIAM";
  state.HomeBoxScoreSubSlots[3] = 2;
  BoxScoreSubMark(state, Side::Home, 3) = "cf";
  SaveHandOff();
  // Whitaker only ever walked: no official at-bat, an average of 0.
  BattingRecord whitaker = Batting("TIGERS", "LWHITAKR");
  whitaker.SeasonAtBats = whitaker.SeasonWalks = 3;
  whitaker.GameAtBats = whitaker.GameWalks = 1;
  WriteBattingRecord(PlayerFileName(season(), "TIGERS", "LWHITAKR", PlayerFile::Batting), whitaker, true);
  // The closer entered and got nobody out, and allowed nothing.
  PitchingRecord closer = Pitching("YANKEES", "JWETTELAND");
  // No inning, walk or hit makes him idle for the archive, so his record is left blank; with 0
  // season innings as well, his ERA is 0.
  closer.GameInningsPitched = 0;
  closer.SeasonInningsPitched = 0;
  closer.GameWalks = 0;
  closer.GameSinglesAllowed = closer.GameDoublesAllowed = closer.GameTriplesAllowed = closer.GameHomeRunsAllowed = 0;
  WritePitchingRecord(PlayerFileName(season(), "YANKEES", "JWETTELAND", PlayerFile::Pitching), closer, true);

  StatsProgram p = Program();
  SeasonFileSet files(season());
  const BoxScoreArchive a = BuildBoxScoreArchive(p, files, *db, 5);
  // Returns ? for a column that is not there, so a missing column fails the comparison instead of
  // passing for an empty text.
  auto text = [](const RowToInsert& row, const std::string& column) -> std::string {
    for (const auto& [name, value] : row.Values)
      if (name == column) {
        if (const auto* t = std::get_if<std::string>(&value)) return *t;
        if (const auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
        if (const auto* d = std::get_if<double>(&value)) return std::to_string(*d);
      }
    return "?";
  };
  std::vector<std::string> home;
  for (const RowToInsert& row : a.hitters[1]) home.push_back(text(row, "vc_hitter") + " " + text(row, "vc_position"));
  EXPECT_EQ(home, (std::vector<std::string>{"Attngl 1b", "Weill ph", "Illiam cf"}));
  ASSERT_GE(a.hitters[0].size(), 2u);
  EXPECT_EQ(text(a.hitters[0][1], "vc_hitter"), "Hitakr");
  EXPECT_EQ(text(a.hitters[0][1], "s_bavg"), std::to_string(0.0));
  ASSERT_EQ(a.pitchers[1].size(), 2u);
  EXPECT_EQ(text(a.pitchers[1][1], "vc_pitcher"), "Etteland");
  EXPECT_EQ(text(a.pitchers[1][1], "vc_record"), " ");  // even as a pitcher of record
  EXPECT_EQ(text(a.pitchers[1][1], "l_h"), "0");
  EXPECT_EQ(text(a.pitchers[1][1], "s_era"), std::to_string(0.0));
  // The decision itself stands: he is still the saving pitcher in p, and the blank is made in his
  // row alone.
  EXPECT_EQ(p.pitchersOfRecord.SavingPitcher, "JWETTELAND");
}

TEST_F(BoxScoreArchiveTest, APostingStoppedAtAnyStepKeepsAllOrNoneOfTheArchive) {
  const PostingStep steps[] = {PostingStep::FileStaged, PostingStep::Committed, PostingStep::FileMoved,
                               PostingStep::Done};
  for (PostingStep stop : steps) {
    SetUp();  // a fresh season each time
    PostingSetup setup = Posting();
    // Throws the first time the chosen step is reached, which stands in for a program that breaks
    // off there.
    setup.stepHook = [stop](PostingStep step, size_t) {
      if (step == stop) throw DataFileError("TVR.db", "stopped");
    };
    StatsProgram p = Program();
    PostFinishedGame(p, setup);
    // The files are staged before the rows are stored, and the rows before
    // any file is put in place: a stop while staging finds nothing posted,
    // one at any later step the game posted.
    const bool committed = stop != PostingStep::FileStaged;
    for (const char* table : kTables)
      EXPECT_EQ(Count(table), committed ? kRowsOfTheGame.at(table) : 0) << table << " stopped at " << int(stop);
  }
}

TEST_F(BoxScoreArchiveTest, ASecondPostingAddsNoRow) {
  Post();
  StatsProgram again = Program();
  EXPECT_EQ(PostFinishedGame(again, Posting()).status, PostingOutcome::Status::AlreadyPosted);
  for (const char* table : kTables) EXPECT_EQ(Count(table), kRowsOfTheGame.at(table)) << table;
}

TEST_F(BoxScoreArchiveTest, DeletingAGameDeletesItsLines) {
  Post();
  // The statement names the game table alone, so the child rows have to go by the database's own
  // rules.
  db->Execute("DELETE FROM BoxScore");
  for (const char* table : kTables) EXPECT_EQ(Count(table), 0) << table;
}

}  // namespace
}  // namespace tvr::stats
