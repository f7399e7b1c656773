/*
 * Checks the drawn page and the archived rows of a board game, from the small text helpers up to a
 * whole lock-down. A test that needs data makes its own BoardSeason, enters a game's lines in a
 * BoardProgram, and hands them with a BoardGameEntry to the drawing, the archive builder or
 * LockDownGame. Clubs, cities and parks have to be in place before that call, for names, parks and
 * season figures are looked up while the page or the rows are built. Whole outputs are compared
 * with golden files; single rules are checked by column position, by count or by a piece of text.
 */
#include "boardgame/scorvex/board_box_score.h"

#include <gtest/gtest.h>

#include <sstream>

#include "boardgame/scorvex/board_test_support.h"
#include "boardgame/scorvex/lock_down.h"
#include "common/storage/source_tree_test_support.h"

namespace tvr::board {
namespace {

using namespace testing_support;

// Whole-output files under boardgame/scorvex/testdata/. UPDATE_GOLDEN=1 (or
// TVR_UPDATE_GOLDEN=1) writes them afresh; look at the difference before
// keeping it.
void ExpectGolden(const std::string& name, const std::string& actual) {
  tvr::testing_support::ExpectGoldenFile("boardgame/scorvex/testdata/" + name, actual);
}

// Cities and the home clubs' parks of the fixture.
void AddCitiesAndParks(BoardSeason& s) {
  // One list serves both fixtures: the UPDATE for a club the season does not hold matches no row
  // and changes nothing.
  const std::pair<const char*, const char*> cities[] = {
      {"TIGERS", "Detroit"}, {"YANKEES", "New York"}, {"RED HAWKS", "Hawksville"}, {"NIGHT OWLS", "Owlton"}};
  for (const auto& [team, city] : cities)
    s.db->Execute("UPDATE Teams SET TeamCity = ? WHERE Team = ?", {std::string(city), std::string(team)});
  // The cards are filed under the city, not the club's name, so a park is found only when the
  // club's city was set first. The visitors' cities get no card, which the look-up test uses for
  // its empty answer.
  for (const char* city : {"New York", "Owlton"})
    s.db->Execute("INSERT INTO BallParkCards (CardYear, Team, League, BallPark, ImageID) VALUES ('1995', ?, 0, ?, 'x')",
                  {std::string(city), std::string(city) + " Park"});
}

// RED HAWKS 3 at NIGHT OWLS 2 in twenty innings (clubs of two words), with a
// substitute, a pinch runner, a designated hitter, errors, steals, a passed
// ball and wild pitches.
void AddLongGameClubs(BoardSeason& s) {
  s.AddClub("RED HAWKS", {{"J DOE", 100}, {"K ROE", 80}, {"L POE", 20}, {"M COE", 0}},
            {{"P ACE", 45.67f}, {"Q BULL", 0}});
  s.AddClub("NIGHT OWLS", {{"S TOE", 90}, {"T VOE", 70}}, {{"U LOSER", 30.33f}, {"V WILD", 12.0f}});
  // Changes the file that AddClub wrote, so it has to come after it.
  ChangePitchingRecord(PlayerFileName(s.Season(), "RED HAWKS", "P ACE", PlayerFile::Pitching),
                       [](PitchingRecord& r) { r.SeasonEarnedRuns = 17; });
}

// The inning texts add up to the run totals, which are separate boxes: index 4 is the fifth inning
// and index 19 the twentieth, so the visitors have 2 + 1 = 3 and the home club 2. Both lock arrays
// are cleared because a new entry has innings 10 to 20 closed, and the game would otherwise be
// drawn and archived as nine innings.
BoardGameEntry LongGameEntry() {
  BoardGameEntry e;
  e.GameNumber = "7";
  e.VisitorTeam = "RED HAWKS";
  e.HomeTeam = "NIGHT OWLS";
  e.VisitorInnings.fill("0");
  e.HomeInnings.fill("0");
  e.VisitorInnings[4] = "2";
  e.VisitorInnings[19] = "1";
  e.HomeInnings[6] = "2";
  e.VisitorLocked.fill(false);
  e.HomeLocked.fill(false);
  e.VisitorRuns = "3", e.VisitorHits = "11", e.VisitorErrors = "1";
  e.HomeRuns = "2", e.HomeHits = "8", e.HomeErrors = "2";
  e.VisitorLeftOnBase = "12", e.VisitorDoublePlays = "1", e.HomeLeftOnBase = "9", e.HomeDoublePlays = "0";
  e.Month = "September", e.DayNight = "Day", e.WindDirection = "No Wind", e.WindSpeed = "5", e.Temperature = "71";
  return e;
}

// The club names must match those of LongGameEntry and AddLongGameClubs, for lines are kept by
// club and season figures are read by club and player. The visitors are the winners here, so
// winner and visitor name the same club.
void EnterLongGame(BoardProgram& p) {
  p.BoardVisitorTeam = p.WinningTeam = "RED HAWKS";
  p.BoardHomeTeam = p.LosingTeam = "NIGHT OWLS";
  HitterGameLine doe = Hitter("J DOE", 9, 1, 3, 1, 1, 2, 1);
  doe.Position = "6", doe.Errors = 1, doe.StolenBases = 1;
  HitterGameLine roe = Hitter("K ROE", 8, 0, 1, 0, 0, 0, 0);
  roe.LineupOrder = "2", roe.Position = "10", roe.Triples = 1, roe.CaughtStealing = 1, roe.Strikeouts = 2;
  // L POE and M COE both carry the order PH2, so two lines share one place in the batting order.
  HitterGameLine poe = Hitter("L POE", 1, 0, 0, 0, 0, 0, 0);
  poe.LineupOrder = "PH2", poe.Position = "NONE";
  HitterGameLine coe = Hitter("M COE", 0, 0, 0, 0, 0, 0, 1);
  coe.LineupOrder = "PH2", coe.Position = "PR";
  // Set out of batting order: the box score puts them in order.
  for (const HitterGameLine& l : {coe, roe, doe, poe}) p.lines.SetHitterGameLine("RED HAWKS", l);
  HitterGameLine toe = Hitter("S TOE", 8, 0, 2, 1, 0, 1, 1);
  toe.Position = "2", toe.PassedBalls = 1, toe.Errors = 2;
  HitterGameLine voe = Hitter("T VOE", 7, 2, 1, 0, 1, 1, 1);
  voe.LineupOrder = "9";
  p.lines.SetHitterGameLine("NIGHT OWLS", voe);
  p.lines.SetHitterGameLine("NIGHT OWLS", toe);
  // Each side's pitchers cover the twenty innings. The visitors have 9 + 11; the home club has
  // 12.2 + 7.1, where the digit after the point counts outs, so two thirds and one third make the
  // last full inning.
  PitcherGameLine ace = Pitcher("P ACE", 1, "9", 2);
  ace.Win = ace.Save = ace.Starter = true;  // the win is shown, not the save
  ace.WildPitches = 1;
  p.lines.SetPitcherGameLine("RED HAWKS", ace);
  p.lines.SetPitcherGameLine("RED HAWKS", Pitcher("Q BULL", 2, "11", 0));
  PitcherGameLine loser = Pitcher("U LOSER", 1, "12.2", 2);
  loser.Loss = true;
  PitcherGameLine wild = Pitcher("V WILD", 2, "7.1", 1);
  wild.WildPitches = 2;
  wild.Walks = 3;
  p.lines.SetPitcherGameLine("NIGHT OWLS", loser);
  p.lines.SetPitcherGameLine("NIGHT OWLS", wild);
}

// Every column a row holds, in the table's order; NULLs left out.
std::string RowsText(Database& db, const std::string& table) {
  // The table's name is set into the SQL text because an identifier cannot be bound. Ordering by
  // rowid makes the text the same from run to run, as a golden file needs.
  std::string out;
  for (const DbRow& row : db.Query("SELECT * FROM \"" + table + "\" ORDER BY rowid")) {
    out += table + ":";
    // The columns come from the table's definition, so a new column that holds a value shows up in
    // the golden text without a change here. A NULL is skipped but an empty text prints as
    // name=[], which keeps the two apart.
    for (const auto& [name, value] : [&] {
           std::vector<std::pair<std::string, std::string>> cells;
           const auto all = db.Query("SELECT name FROM pragma_table_info(?)", {table});
           for (const DbRow& c : all) {
             const std::string column = c.Text("name");
             if (row.IsNull(column)) continue;
             std::string text = row.Text(column);
             // Seven significant digits hide the tail a float gets when it is stored as a double:
             // 45.67f is held as 45.669998... and prints as 45.67.
             if (const auto* d = std::get_if<double>(&row.Value(column))) {
               std::ostringstream f;
               f.precision(7);
               f << *d;
               text = f.str();
             }
             cells.push_back({column, text});
           }
           return cells;
         }())
      out += " " + name + "=[" + value + "]";
    out += "\n";
  }
  return out;
}

// The rows are printed with their key columns, so a comparison also covers the key that ties the
// child lines to their game.
std::string ArchiveText(Database& db) {
  std::string out;
  for (const char* table : {"BoxScore", "BoxScore_Visitor_Hitters", "BoxScore_Visitor_Pitchers",
                            "BoxScore_Home_Hitters", "BoxScore_Home_Pitchers"})
    out += RowsText(db, table);
  return out;
}

TEST(BoardBoxScore, NamesTitlesAndWeather) {
  EXPECT_EQ(BoxScoreName("J DOE"), "Doe");
  // Only the first letter after the initial stays a capital; a second word of the surname is put
  // in small letters too.
  EXPECT_EQ(BoxScoreName("K VAN DYKE"), "Van dyke");
  EXPECT_TRUE(IsAllStarClub("AL STARS"));
  EXPECT_FALSE(IsAllStarClub("AL Stars"));
  // Two neighbouring codes, 17 and 18, take the two leagues, odd for National and even for
  // American. 23 is the first code past the range.
  EXPECT_EQ(BoardSeasonYear(18).Text, "1997");
  EXPECT_EQ(BoardSeasonYear(18).League, 0);
  EXPECT_EQ(BoardSeasonYear(17).League, 1);
  EXPECT_EQ(BoardSeasonYear(23).Text, "");
  TeamRecord t;
  t.Wins = 52, t.Losses = 40;
  EXPECT_EQ(BoardRecordText(t), "(52 -  40)");
  // n = half the heading's length, halves to even: 25 gives 12, 27 gives 14.
  EXPECT_EQ(BoardTitleText("1995", std::string(25, 'x')), std::string(24, ' ') + "1995" + std::string(12, ' '));
  // Here 13.5 goes up to 14, giving 14 + 12 = 26 blanks in front. Plain cutting off would pass the
  // case of 25 but fail this one, and rounding halves up would do the reverse.
  EXPECT_EQ(BoardTitleText("1995", std::string(27, 'x')), std::string(26, ' ') + "1995" + std::string(14, ' '));

  struct Case {
    const char *month, *dayNight, *wind, *mph, *temperature;
    std::array<std::string, 3> lines;
  };
  // The second case shows that the words "No Wind" drop the speed although 9 is entered. The third
  // shows that an empty direction does not: the line keeps its fixed words around the gap. Empty
  // month and day texts leave their blanks standing as well.
  const Case cases[] = {
      {"April",
       "Night",
       "Wind was blowing out to left",
       "12",
       "68",
       {"April Night game at Park", "Wind was blowing out to left at 12 mph", "Temperature was 68 degrees"}},
      {"", "", "No Wind", "9", "", {"  game at Park", "No Wind", "Temperature was  degrees"}},
      {"May", "Day", "", "", "70", {"May Day game at Park", " at  mph", "Temperature was 70 degrees"}},
  };
  for (const Case& c : cases) {
    BoardGameEntry e;
    e.Month = c.month, e.DayNight = c.dayNight, e.WindDirection = c.wind, e.WindSpeed = c.mph;
    e.Temperature = c.temperature;
    EXPECT_EQ(BuildBoardWeatherLines(e, "Park"), c.lines) << c.wind;
  }
}

TEST(BoardBoxScore, BallparkAndCityLookUpsBindTheirValues) {
  BoardSeason s("lookups");
  AddCitiesAndParks(s);
  // The year is passed with blanks around it, as the centred title holds it, so the look-up has to
  // trim it before comparing it with CardYear.
  EXPECT_EQ(LookUpBoardBallPark(*s.db, kCode, "YANKEES", "   1995  ", 0), "New York Park");
  EXPECT_EQ(LookUpBoardBallPark(*s.db, kCode, "YANKEES", "1995", 1), "");  // no National League card
  EXPECT_EQ(LookUpBoardBallPark(*s.db, kCode, "TIGERS", "1995", 0), "");   // no card for the park
  // A name with an apostrophe is only a value.
  EXPECT_EQ(LookUpBoardBallPark(*s.db, kCode, "O'BRIEN'S", "1995", 0), "");
  EXPECT_EQ(GetBoardTeamCity(*s.db, kCode, " TIGERS "), "Detroit");
  // Found in the partner league, or the name itself when in neither.
  s.db->Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (2, 'CUBS', 'Chicago')");
  EXPECT_EQ(GetBoardTeamCity(*s.db, kCode, "CUBS"), "Chicago");
  EXPECT_EQ(GetBoardTeamCity(*s.db, kCode, "NOBODY'S"), "NOBODY'S");
  // 2002 and 2004 find the club and the card in either league.
  s.db->Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (8, 'EXPOS', 'Montreal')");
  s.db->Execute(
      "INSERT INTO BallParkCards (CardYear, Team, League, BallPark, ImageID) VALUES ('2002', 'Montreal', 1, "
      "'Olympic', 'x')");
  // The club is listed under code 8 and the card under league 1, while the call asks for code 7
  // and league 0. The same mismatch of league gives an empty park for 1995 above.
  EXPECT_EQ(LookUpBoardBallPark(*s.db, 7, "EXPOS", "2002", 0), "Olympic");
}

TEST(BoardBoxScore, NineInningGameIsDrawnAsBefore) {
  BoardSeason s("draw9");
  AddCitiesAndParks(s);
  BoardProgram p = s.Program();
  EnterFixtureGame(p);
  DiskBoardRecords files(s.Season());
  const BoxScorePage page = DrawBoardBoxScore(p, FixtureEntry(), *s.db, files);
  // A file that cannot be read still leaves a page, so the problem list is checked apart from the
  // text.
  EXPECT_TRUE(page.Problems.empty());
  ExpectGolden("board_box_score_9.txt", BoxScorePageText(page));
  EXPECT_EQ(page.Rows.front().FontSize, kSurfaceFont);  // before the heading sets a size
}

TEST(BoardBoxScore, TwentyInningGameIsDrawnAsBefore) {
  BoardSeason s("draw20");
  AddLongGameClubs(s);
  AddCitiesAndParks(s);
  BoardProgram p = s.Program();
  EnterLongGame(p);
  DiskBoardRecords files(s.Season());
  const BoxScorePage page = DrawBoardBoxScore(p, LongGameEntry(), *s.db, files);
  EXPECT_TRUE(page.Problems.empty());
  const std::string text = BoxScorePageText(page);
  ExpectGolden("board_box_score_20.txt", text);
  // The twentieth inning at column 120, R, H and E after it.
  const auto lines = BoxScoreTextLines(page);
  // Both marks are asked for because "20" alone could also turn up among the figures of another
  // line.
  const auto header = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("20") != std::string::npos && l.find(" R ") != std::string::npos;
  });
  ASSERT_NE(header, lines.end());
  // find counts from 0, so column 120 is index 119.
  EXPECT_EQ(header->find("20"), 119u);
  EXPECT_EQ(header->find('R'), 124u);
}

// The files are removed after the game is entered and before the drawing reads them. No cities or
// parks are added either, and the count of exactly two problems shows that their absence is not
// reported as one.
TEST(BoardBoxScore, DrawingNamesWhatItCouldNotReadAndGoesOn) {
  BoardSeason s("drawmissing");
  BoardProgram p = s.Program();
  EnterFixtureGame(p);
  fs::remove(PlayerFileName(s.Season(), "YANKEES", "JKEY", PlayerFile::Pitching));
  fs::remove(PlayerFileName(s.Season(), "TIGERS", TeamFile::Team));
  DiskBoardRecords files(s.Season());
  const BoxScorePage page = DrawBoardBoxScore(p, FixtureEntry(), *s.db, files);
  ASSERT_EQ(page.Problems.size(), 2u);
  const std::string text = BoxScorePageText(page);
  // The pitcher whose record is gone has no line on the page.
  EXPECT_EQ(text.find("Key "), std::string::npos);
  EXPECT_NE(text.find("Etteland"), std::string::npos);  // the rest is drawn
}

TEST(BoardBoxScore, AGameWithoutRecapValuesEndsWithTheClubsLinesAndOneEmptyLine) {
  BoardSeason s("norecaps");
  BoardProgram p = s.Program();
  EnterFixtureGame(p);
  // Without lines there are no home runs, steals or errors to list. The DP and LOB figures are
  // texts of the entry, so they stay.
  p.lines.ClearHitterGameLines();
  p.lines.ClearPitcherGameLines();
  DiskBoardRecords files(s.Season());
  const auto lines = BoxScoreTextLines(DrawBoardBoxScore(p, FixtureEntry(), *s.db, files));
  // The four lines of the tail are counted back from the end, so there must be at least four.
  ASSERT_GE(lines.size(), 4u);
  const std::vector<std::string> tail(lines.end() - 4, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"", "  DP - Tigers 1 Yankees 2", "  LOB - Tigers 7 Yankees 5", ""}));
}

TEST(BoardBoxScore, OpenInningBoxesDecideTheLineScoreColumns) {
  BoardSeason s("columns");
  BoardProgram p = s.Program();
  EnterFixtureGame(p);
  DiskBoardRecords files(s.Season());
  // Returns the header of the line score and the three lines under it: the visitors, the home
  // club, and the line that takes the home totals when they do not fit. The header is known by its
  // start, 24 blanks and a 1.
  const auto lineScore = [&](const BoardGameEntry& e) {
    const auto lines = BoxScoreTextLines(DrawBoardBoxScore(p, e, *s.db, files));
    const auto header = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.rfind(std::string(24, ' ') + "1", 0) == 0; });
    return std::vector<std::string>(header, header + 4);
  };
  // Nine open boxes: R at 70, H at 74, E at 79.
  BoardGameEntry e = FixtureEntry();
  auto rows = lineScore(e);
  EXPECT_EQ(rows[0].find('R'), 69u);
  EXPECT_EQ(rows[0].find('H'), 73u);
  EXPECT_EQ(rows[0].find('E'), 78u);
  // Box 10 closed and 11 open: still nine.
  e.VisitorLocked[10] = false;
  EXPECT_EQ(lineScore(e)[0].find('R'), 69u);
  // The home club with a tenth open box: its totals go to the visitor's
  // columns, on the next line, since the tenth inning stands at column 70.
  e = FixtureEntry();
  // Index 9 is the tenth box. Only the home club's is opened, so the visitors' line still has nine
  // innings and its R column is the place where the home club's tenth inning is printed.
  e.HomeLocked[9] = false;
  e.HomeInnings[9] = "7";
  rows = lineScore(e);
  EXPECT_EQ(rows[2].substr(69), "7");
  // The gaps put the totals under R, H and E: indexes 69, 73 and 78.
  EXPECT_EQ(rows[3], std::string(69, ' ') + "2   2    0");
}

TEST(BoardBoxScore, LockDownArchivesTheGameAsBefore) {
  BoardSeason s("archive9");
  AddCitiesAndParks(s);
  BoardProgram p = s.Program();
  EnterFixtureGame(p);
  LockDownSetup setup;
  setup.database = s.db.get();
  // Goes through the whole lock-down and not the builder alone, because the archive must hold the
  // figures the game leaves. The setup only borrows the database; the season keeps owning it.
  ASSERT_TRUE(LockDownGame(p, FixtureEntry(), setup).Posted());
  // The season figures include the game: JKEY's record reads 5-2 after it.
  const std::string text = ArchiveText(*s.db);
  EXPECT_NE(text.find("vc_record=[(W 5-2)]"), std::string::npos);
  ExpectGolden("board_archive_9.txt", text);
}

TEST(BoardBoxScore, TwentyInningArchiveAsBefore) {
  BoardSeason s("archive20");
  AddLongGameClubs(s);
  AddCitiesAndParks(s);
  BoardProgram p = s.Program();
  EnterLongGame(p);
  DiskBoardRecords files(s.Season());
  // Nothing is posted here, so the season figures are those AddLongGameClubs wrote, without this
  // game. The game number is passed as a number of its own and agrees with the entry's text "7".
  StoreBoardBoxScore(*s.db, BuildBoardBoxScoreArchive(p, LongGameEntry(), 7, *s.db, files));
  const std::string text = ArchiveText(*s.db);
  EXPECT_NE(text.find("l_vinn20=[1]"), std::string::npos);
  // An open inning without runs is stored as 0 and not left out.
  EXPECT_NE(text.find("l_hinn20=[0]"), std::string::npos);
  ExpectGolden("board_archive_20.txt", text);
}

TEST(BoardBoxScore, ArchivedInningsStopAtTheFirstClosedBox) {
  BoardSeason s("innings");
  BoardProgram p = s.Program();
  EnterFixtureGame(p);
  DiskBoardRecords files(s.Season());
  // The archive row holds a column only for an inning it stores, so counting the names that start
  // with l_vinn and l_hinn gives the innings kept for each club.
  const auto innings = [&](const BoardGameEntry& e) {
    const BoardBoxScoreArchive a = BuildBoardBoxScoreArchive(p, e, kGame, *s.db, files);
    int v = 0, h = 0;
    for (const auto& [column, value] : a.game.Values) {
      if (column.rfind("l_vinn", 0) == 0) ++v;
      if (column.rfind("l_hinn", 0) == 0) ++h;
    }
    return std::pair{v, h};
  };
  BoardGameEntry e = FixtureEntry();
  EXPECT_EQ(innings(e), std::pair(9, 9));
  // Opens boxes 10 to 12 for the visitors and 10 and 11 for the home club, which gives 12 and 11.
  for (int i = 9; i < 12; ++i) e.VisitorLocked[static_cast<size_t>(i)] = false;
  for (int i = 9; i < 11; ++i) e.HomeLocked[static_cast<size_t>(i)] = false;
  EXPECT_EQ(innings(e), std::pair(12, 11));  // home box 12 closed
  e = FixtureEntry();
  e.VisitorLocked[10] = e.HomeLocked[10] = false;  // box 10 closed, 11 open
  EXPECT_EQ(innings(e), std::pair(9, 9));
  e = FixtureEntry();
  e.VisitorLocked.fill(false);
  e.HomeLocked.fill(false);
  e.VisitorLocked[4] = true;  // the home club stops where either box is closed
  // Closing the visitors' fifth box leaves four innings for both clubs, although the home club's
  // own boxes are all open.
  EXPECT_EQ(innings(e), std::pair(4, 4));
}

TEST(BoardBoxScore, RecapListsHoldElevenAndAllStarHeadingsNoRecords) {
  BoardSeason s("recaps");
  std::vector<std::pair<std::string, int16_t>> hitters;
  // Twelve hitters, A to L, one more than a recap list holds. Each gets the same game line below,
  // so each belongs in the home run list and the limit alone decides who is left out.
  for (char c = 'A'; c <= 'L'; ++c) hitters.push_back({std::string(1, c) + " HITTER" + c, 50});
  s.AddClub("AL STARS", hitters, {});
  s.AddClub("NL STARS", {}, {});
  BoardProgram p = s.Program();
  p.WinningTeam = "AL STARS", p.LosingTeam = "NL STARS";
  for (const auto& [name, ab] : hitters) {
    HitterGameLine l = Hitter(name, 4, 0, 1, 0, 1, 1, 1);
    p.lines.SetHitterGameLine("AL STARS", l);
  }
  BoardGameEntry e = FixtureEntry();
  e.VisitorTeam = "AL STARS", e.HomeTeam = "NL STARS";
  DiskBoardRecords files(s.Season());
  const BoardBoxScoreArchive a = BuildBoardBoxScoreArchive(p, e, kGame, *s.db, files);
  std::string homeRuns, heading;
  for (const auto& [column, value] : a.game.Values) {
    if (column == "vc_recap8") homeRuns = std::get<std::string>(value);
    if (column == "vc_heading") heading = std::get<std::string>(value);
    EXPECT_NE(column, "vc_recap1");  // no errors: no errors line
  }
  EXPECT_EQ(heading, "AL STARS @ NL STARS");
  EXPECT_NE(homeRuns.find("Hitterk  1( 10)"), std::string::npos);
  // The eleventh name, Hitterk, is the last one listed and the twelfth is dropped from the recap.
  // The limit does not touch the hitters' own rows, which stay at twelve.
  EXPECT_EQ(homeRuns.find("Hitterl"), std::string::npos);
  EXPECT_EQ(a.visitorHitters.size(), 12u);
  // The drawing labels an all-star club's line by its name.
  const std::string text = BoxScorePageText(DrawBoardBoxScore(p, e, *s.db, files));
  EXPECT_NE(text.find("\n AL STARS"), std::string::npos);
}

TEST(BoardBoxScore, LinesHangOnTheirOwnGameWhateverItsKey) {
  BoardSeason s("keys");
  // An earlier game with a key past 16 bits, and its own line.
  s.db->Execute("INSERT INTO BoxScore (l_boxscoreid, l_gamenumber, l_seasonleague) VALUES (70000, 1, 1)");
  s.db->Execute("INSERT INTO BoxScore_Home_Hitters (l_boxscoreid, vc_hitter) VALUES (70000, 'Old')");
  BoardProgram p = s.Program();
  EnterFixtureGame(p);
  LockDownSetup setup;
  setup.database = s.db.get();
  ASSERT_TRUE(LockDownGame(p, FixtureEntry(), setup).Posted());
  const int64_t key = s.db->QueryFirst("SELECT l_boxscoreid FROM BoxScore WHERE l_gamenumber = ?", {int64_t{kGame}})
                          ->Int("l_boxscoreid");
  // The new key follows the highest one in the table. Cut to 16 bits, 70001 would become 4465 and
  // the lines would hang on a game that does not exist.
  EXPECT_GT(key, 70000);
  EXPECT_EQ(s.db->QueryFirst("SELECT COUNT(*) AS n FROM BoxScore_Home_Hitters WHERE l_boxscoreid = ?", {key})->Int("n"),
            2);
  // The earlier game still has just its own line, so none of the new ones went to it.
  EXPECT_EQ(s.db->QueryFirst("SELECT COUNT(*) AS n FROM BoxScore_Home_Hitters WHERE l_boxscoreid = 70000")->Int("n"),
            1);
}

TEST(BoardBoxScore, AGameRowThatCannotBeStoredLocksDownNothing) {
  BoardSeason s("parentfails");
  s.db->Execute("INSERT INTO BoxScore (l_gamenumber, l_seasonleague) VALUES (1, 1)");
  // The trigger is made after the row above, since it refuses every insert into BoxScore from then
  // on. The snapshot follows both, so it shows the state just before the lock-down.
  s.db->Execute("CREATE TRIGGER refuse BEFORE INSERT ON BoxScore BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  const std::string before = s.Snapshot();
  BoardProgram p = s.Program();
  EnterFixtureGame(p);
  LockDownSetup setup;
  setup.database = s.db.get();
  const LockDownOutcome out = LockDownGame(p, FixtureEntry(), setup);
  EXPECT_FALSE(out.Posted());
  // The database's own words reach the outcome's message.
  EXPECT_NE(out.message.find("disk full"), std::string::npos) << out.message;
  // No line went to the other game, and the game itself was not posted.
  EXPECT_TRUE(s.Snapshot() == before);
  // Checked through the posting record as well: the game must still be open for another lock-down.
  EXPECT_FALSE(IsGamePosted(*s.db, kCode, kGame));
}

}  // namespace
}  // namespace tvr::board
