/*
 * Checks how the game-state file and activeDir are written and read back under the three programs'
 * rules. A typical case saves a state, damages or compares single lines of the file, reads it with
 * one program's loader and looks at which values changed, which stayed and what the error says.
 * The expected line positions are mostly literal numbers, so a shift in the item table shows up
 * instead of being followed. Values set before a load act as markers: if they survive, the loader
 * did not touch them. Loads depend on activeDir as well as on the state file, so cases that write
 * one by hand still need the other in place.
 */
#include "common/formats/game_state_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <random>

#include "common/formats/game_state_test_support.h"
#include "common/formats/text_form.h"
#include "common/storage/file_io.h"
#include "common/storage/fingerprint_test_support.h"

namespace tvr {
namespace {

using testing_support::ExpectSameSavedValues;
using testing_support::FillEverySavedValue;

// The cases below rely on what the fixture sets up: a data root holding a TVR69 folder, and a
// state_ with season code 11 and that folder, so that StateFile() is TVRVAL69nl. Season code and
// folder have to stay in step with StateFile(), or a case would damage one file and load another.
class GameStateFileTest : public testing_support::SeasonFolderFixture {};

// The items GAME writes as an empty line and DIVEVED writes as an integer. The set checks the
// table's Empty kinds and also serves as the item numbers passed to EmptyItemValue.
const std::set<int> kEmptyItems = {56, 82, 129, 146, 156};

// A shared pass takes its index ranges from its first item, so a later item with other ranges
// would be written at the wrong indexes. The look back at items[i - 1] relies on the very first
// item starting a pass of its own.
TEST(GameStateItemTable, HoldsThe227ItemsInFileOrder) {
  auto items = GameStateItems();
  ASSERT_EQ(items.size(), 227u);
  int lines = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(items[i].kind == ItemKind::Empty, kEmptyItems.count(items[i].number) == 1) << items[i].name;
    // Items of one pass run over the same indexes.
    if (items[i].sharesPass) {
      EXPECT_EQ(items[i].rows.first, items[i - 1].rows.first) << items[i].name;
      EXPECT_EQ(items[i].rows.last, items[i - 1].rows.last) << items[i].name;
      EXPECT_EQ(items[i].cols.last, items[i - 1].cols.last) << items[i].name;
    }
    // Interleaving changes the order of lines but not their number, so adding up rows times
    // columns is enough. A score sheet of 270 cells by 3 codes gives 810 lines.
    lines += items[i].Lines();
  }
  EXPECT_EQ(lines, kStateFileLines);
  // Every item missing from this map must have width 0, since a width makes the text padded or
  // cut. A stray width on a name would change what a save and load gives back.
  const std::map<int, size_t> widths = {{74, 8}, {75, 8}, {196, 20}, {198, 20}, {219, 20}, {221, 10}};
  for (const auto& item : items) {
    auto w = widths.find(item.number);
    EXPECT_EQ(item.width, w == widths.end() ? 0u : w->second) << item.name;
  }
}

// Bounds belong to single number items only: a list's index range is no bound
// on its values.
TEST(GameStateItemTable, BoundsSitOnSingleNumberItems) {
  // A fresh state holds 0 in its numbers, so each bound must admit 0 or a newly saved game could
  // not be loaded again. A die value bounded 1 to 6 passes through zeroToo, an inning value
  // bounded 0 to 30 through the range itself.
  int bounded = 0;
  for (const auto& item : GameStateItems()) {
    std::optional<ValueBounds> bounds = GameStateItemBounds(item.number);
    if (!bounds) continue;
    ++bounded;
    EXPECT_EQ(item.Lines(), 1) << item.name;
    EXPECT_TRUE(item.kind == ItemKind::Integer || item.kind == ItemKind::Real) << item.name;
    EXPECT_LE(bounds->lo, bounds->hi) << item.name;
    // A fresh state loads.
    const bool freshFits = (bounds->lo <= 0 && 0 <= bounds->hi) || bounds->zeroToo;
    EXPECT_TRUE(freshFits) << item.name;
  }
  // Keeps the loop from passing without checking anything, as it would if the lookup returned
  // nothing for every item.
  EXPECT_GT(bounded, 80);
}

// The league cannot be worked out from whether the code is odd or even: 1 is "al" while 11 is
// "nl", and 2 is "nl" while 12 is "al". Codes 0 and 23 lie just outside the range at either end
// and give no name.
TEST(GameStateFileNames, FollowTheSeasonCode) {
  const std::pair<int, const char*> cases[] = {{1, "TVRVAL95al"},  {2, "TVRVAL95nl"},  {11, "TVRVAL69nl"},
                                               {12, "TVRVAL69al"}, {17, "TVRVAL97nl"}, {18, "TVRVAL97al"},
                                               {21, "TVRVAL56nl"}, {22, "TVRVAL56al"}};
  for (const auto& [code, name] : cases) EXPECT_EQ(GameStateFileName(code), name) << code;
  EXPECT_FALSE(GameStateFileName(0));
  EXPECT_FALSE(GameStateFileName(23));
}

// The inside check has to compare whole path parts. "/srv/tvrx/TVR95/" begins with the same
// characters as the root "/srv/tvr" and is still outside it. A single "." part is dropped, while a
// trailing slash is kept, which matters because path comparison tells "TVR95/" from "TVR95".
TEST(GameStateFileNames, SeasonFolderMustLieInsideTheDataRoot) {
  const fs::path root = "/srv/tvr";
  EXPECT_EQ(SeasonFolderPath(root, "/srv/tvr/TVR95/"), fs::path("/srv/tvr/TVR95/"));
  EXPECT_EQ(SeasonFolderPath(root, "TVR95/"), fs::path("/srv/tvr/TVR95/"));
  EXPECT_EQ(SeasonFolderPath(root, "/srv/tvr/./TVR95"), fs::path("/srv/tvr/TVR95"));
  // A ".." is refused even where it stays inside: "a" may be a link.
  for (const char* outside : {"/etc/", "../TVR95/", "/srv/tvr/../other/", "/srv/tvrx/TVR95/", "TVR95/../../x",
                              "/srv/tvr/a/../TVR95", "a/../TVR95/"})
    EXPECT_FALSE(SeasonFolderPath(root, outside)) << outside;
}

TEST_F(GameStateFileTest, FreshStateIs3165LinesWithBlankScoreSheets) {
  SaveGameState(state_, root_);
  EXPECT_EQ(ReadWholeFile(root_ / "activeDir"), "11,\"" + state_.SeasonFolder + "\"\r\n");
  const std::string contents = ReadWholeFile(StateFile());
  auto lines = Lines(StateFile());
  ASSERT_EQ(lines.size(), 3165u);
  // Counting both characters in the raw bytes shows that each line ends in CR LF, the last one
  // included. The split lines alone would not show a missing final line end.
  EXPECT_EQ(std::count(contents.begin(), contents.end(), '\n'), 3165);
  EXPECT_EQ(std::count(contents.begin(), contents.end(), '\r'), 3165);
  // Items 74 and 75: 810 lines each of eight blanks between quotes.
  for (size_t line = 280; line <= 1899; ++line) ASSERT_EQ(lines[line - 1], "\"        \"") << line;
  // These are the lines of items 56, 82, 129, 146 and 156. GAME leaves them bare, without even a
  // pair of quotes, but they still count as lines and hold the later items in place.
  for (size_t line : {234, 1906, 2005, 2051, 2061}) EXPECT_EQ(lines[line - 1], "") << line;
  EXPECT_EQ(lines[50 - 1], "0");    // InningValue
  EXPECT_EQ(lines[3164 - 1], "0");  // WaitingProgramId
  EXPECT_EQ(lines[3165 - 1], "#FALSE#");
  EXPECT_EQ(lines[3145 - 1], "\"" + std::string(20, ' ') + "\"");  // SignalSlotRunner(0)
  EXPECT_EQ(lines[3147 - 1], "\"" + std::string(10, ' ') + "\"");  // SignalSlotCode(0)
  // Only the two files: the temporary files of the atomic writes are gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "TVR69"), fs::directory_iterator()), 1);
  // The two entries are activeDir and the TVR69 folder, so a temporary file left beside activeDir
  // would raise the count.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 2);
}

TEST_F(GameStateFileTest, LinesFollowTheItemOrderAndItsHomeFirstExceptions) {
  // Home and visitor values are chosen to differ throughout, so a pair written in the wrong order
  // shows as a wrong line and not as a match by chance.
  state_.InningValue = 8.5f;
  state_.HomePitcher = "HOMER";
  state_.VisitorPitcher = "VISITOR";
  state_.HomeBattingSlot = 4;
  state_.VisitorBattingSlot = 7;
  state_.GameStarted = 1;
  state_.HomeScoreSheet[1][0] = "1B";
  state_.HomeScoreSheet[2][1] = "SB";
  state_.VisitorScoreSheet[1][0] = "K";
  state_.VisitorScoreSheet[270][2] = "HR";
  state_.TeamRuns = {3, 5};
  state_.ResumeMarker = 100;
  state_.VisitorLineScore[0] = 9;
  state_.GameMode = 2;
  state_.PitcherFacedByVisitorSlot[1] = "V1";
  state_.PitcherFacedByHomeSlot[1] = "H1";
  state_.VisitorStartingLineup[1] = "VS";
  state_.VisitorStartingPositions[1] = 6;
  state_.HomeStartingLineup[1] = "HS";
  state_.HomeStartingPositions[1] = 8;
  state_.HomeBoxScoreSubs[0] = "HSUB";
  state_.VisitorBoxScoreSubs[0] = "VSUB";
  state_.SpareTextPairs[0][0] = "A";
  state_.SignalSlotRunner[0] = "SMITH";
  state_.SignalSlotBase[0] = 2;
  state_.SignalSlotCode[0] = "AA";
  state_.SignalSlotQualified[0] = true;
  state_.WaitingProgramId = 4321.5;
  state_.AutoStealMinimal = true;
  SaveGameState(state_, root_);
  auto lines = Lines(StateFile());
  ASSERT_EQ(lines.size(), 3165u);
  const std::pair<size_t, std::string> anchors[] = {
      {50, "8.5"},
      {53, "\"HOMER\""},       // item 21, home pitcher before the visitors'
      {54, "\"VISITOR\""},     // item 22
      {55, "4"},               // item 23, home slot first
      {56, "7"},               // item 24
      {111, "1"},              // item 52
      {280, "\"1B      \""},   // item 74 cell 1 code 0
      {284, "\"SB      \""},   // cell 2 code 1
      {1090, "\"K       \""},  // item 75 cell 1 code 0
      {1899, "\"HR      \""},  // cell 270 code 2
      {1925, "3"},             // TeamRuns [0]
      {1926, "5"},             // TeamRuns [1]
      {2068, "100"},           // ResumeMarker
      {2071, "9"},             // VisitorLineScore(0)
      {2193, "2"},             // GameMode
      {2196, "\"V1\""},        // items 171 and 172 alternate
      {2197, "\"H1\""},
      {2990, "\"VS\""},  // items 192 to 195, four lines per slot
      {2991, "6"},
      {2992, "\"HS\""},
      {2993, "8"},
      {3026, "\"HSUB                \""},  // item 196, home first, 20 characters
      {3028, "\"VSUB                \""},  // item 198
      {3126, "\"A\""},                     // item 209
      {3145, "\"SMITH               \""},  // items 219 to 222
      {3146, "2"},
      {3147, "\"AA        \""},
      {3148, "#TRUE#"},
      {3164, "4321.5"},
      {3165, "#TRUE#"},
  };
  for (const auto& [line, text] : anchors) EXPECT_EQ(lines[line - 1], text) << "line " << line;
}

TEST_F(GameStateFileTest, SaveThenLoadGivesBackEveryValue) {
  GameState saved = state_;
  FillEverySavedValue(saved, GameStateItems());
  // GAME refuses values outside an item's bounds, so the filled state has to be fitted before it
  // is saved or the load below would throw. Values set after this step must respect the bounds
  // themselves; 7.33 lies within the 0 to 30 of InningValue.
  testing_support::FitSavedValuesIntoBounds(saved);
  saved.InningValue = 7.33f;
  saved.VisitorPitcherEndurance = -.67f;
  saved.HomePitcherEndurance = 30.f;
  saved.VisitorTeamName = "  YANKEES  ";
  saved.WaitingProgramId = 1234567890.125;
  saved.ChartSpeed = 300;
  SaveGameState(saved, root_);

  GameState loaded;
  // ChartSpeed was saved as 300 and is set to 77 here. It must still be 77 after the load, which
  // shows that the loader leaves members outside the item table alone.
  loaded.ChartSpeed = 77;  // working values are not in the file
  loaded.CardResult = "HG2";
  LoadGameState(loaded, root_);
  ExpectSameSavedValues(saved, loaded, GameStateItems());
  EXPECT_EQ(loaded.LeagueSeasonCode, 11);
  EXPECT_EQ(loaded.SeasonFolder, state_.SeasonFolder);
  // These are exact comparisons of floating-point values, so the text in the file must carry
  // enough digits to give back the very same float or double.
  EXPECT_EQ(loaded.InningValue, 7.33f);
  EXPECT_EQ(loaded.VisitorPitcherEndurance, -.67f);
  EXPECT_EQ(loaded.VisitorTeamName, "  YANKEES  ");
  EXPECT_EQ(loaded.WaitingProgramId, 1234567890.125);
  EXPECT_EQ(loaded.ChartSpeed, 77);
  EXPECT_EQ(loaded.CardResult, "HG2");

  // Saving what was loaded writes the same bytes again.
  const std::string first = ReadWholeFile(StateFile());
  // Comparing bytes catches what comparing values would miss, such as a number that reads back
  // equal but is written in another form the second time.
  SaveGameState(loaded, root_);
  EXPECT_EQ(ReadWholeFile(StateFile()), first);
}

TEST_F(GameStateFileTest, FixedWidthTextsArePaddedOrCutToTheirWidth) {
  state_.HomeScoreSheet[5][0] = "BB";                    // held short
  state_.VisitorBoxScoreSubs[3] = std::string(25, 'X');  // held too long
  SaveGameState(state_, root_);
  auto lines = Lines(StateFile());
  EXPECT_EQ(lines[280 + 12 - 1], "\"BB      \"");
  GameState loaded;
  LoadGameState(loaded, root_);
  EXPECT_EQ(loaded.HomeScoreSheet[5][0], "BB      ");
  EXPECT_EQ(loaded.VisitorBoxScoreSubs[3], std::string(20, 'X'));

  // A file from elsewhere with short and long fixed-width texts.
  lines[280 - 1] = "\"HR\"";
  lines[3145 - 1] = "\"" + std::string(30, 'R') + "\"";
  WriteLines(StateFile(), lines);
  // The first half showed the writer fitting texts to their width. Here the file itself holds the
  // wrong lengths, so the reader has to pad "HR" to 8 characters and cut 30 down to 20.
  LoadGameState(loaded, root_);
  EXPECT_EQ(loaded.HomeScoreSheet[1][0], "HR      ");
  EXPECT_EQ(loaded.SignalSlotRunner[0], std::string(20, 'R'));
}

TEST_F(GameStateFileTest, FindsAndReplacesTheStateFileWhateverItsCase) {
  SaveGameState(state_, root_);
  fs::rename(StateFile(), root_ / "TVR69" / "tvrval69NL");
  state_.Outs = 2;
  SaveGameState(state_, root_);
  // The save must replace the file found under the other spelling. A second file under the usual
  // name would leave two candidates for one season, and a load could pick the stale one. Outs is
  // changed to 2 so that the reload proves the new contents were read.
  EXPECT_FALSE(fs::exists(StateFile()));
  GameState loaded;
  LoadGameState(loaded, root_);
  EXPECT_EQ(loaded.Outs, 2);
}

// ---- GAME refuses a file it cannot read whole.

struct Damage {
  const char* what;
  void (*apply)(std::vector<std::string>&);
  const char* message;  // part of the error message
};

TEST_F(GameStateFileTest, GameRefusesAShortOrDamagedFileAndKeepsItsState) {
  const Damage cases[] = {
      {"cut short", [](auto& l) { l.resize(3000); }, "line 3001: the file ends before"},
      {"empty", [](auto& l) { l.clear(); }, "line 1: the file ends before HitAndRunOn"},
      {"text in an integer", [](auto& l) { l[2] = "x"; }, "line 3: "},
      {"too large for an integer", [](auto& l) { l[2] = "40000"; }, "Outs (item 3)"},
      {"two values on a line", [](auto& l) { l[2] = "1,2"; }, "line 4: "},
      {"a boolean that is not one", [](auto& l) { l[3164] = "TRUE"; }, "line 3165: "},
      {"values after the last item", [](auto& l) { l.push_back("7"); }, "line 3166: the file goes on"},
  };
  SaveGameState(state_, root_);
  const auto good = Lines(StateFile());
  for (const auto& c : cases) {
    // Each case starts from the undamaged lines, so that damage does not add up from one case to
    // the next and hide which fault was reported.
    auto lines = good;
    c.apply(lines);
    WriteLines(StateFile(), lines);
    GameState loaded;
    loaded.VisitorTeamName = "KEEP";
    loaded.Outs = 2;
    try {
      LoadGameState(loaded, root_);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.File(), StateFile()) << c.what;
      EXPECT_NE(std::string(e.what()).find("TVRVAL69nl"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
    EXPECT_EQ(loaded.VisitorTeamName, "KEEP") << c.what;
    EXPECT_EQ(loaded.Outs, 2) << c.what;
    // The season code comes from activeDir, which is read without trouble before the state file
    // fails. It must still be 0, so the promise to leave the state alone covers activeDir's values
    // too.
    EXPECT_EQ(loaded.LeagueSeasonCode, 0) << c.what;
  }
  // Trailing empty lines are no damage.
  auto lines = good;
  lines.push_back("");
  WriteLines(StateFile(), lines);
  GameState loaded;
  EXPECT_NO_THROW(LoadGameState(loaded, root_));
}

// The line of one value in the state file.
size_t LineOf(int number, int row = 0, int col = 0) {
  // Counts lines through ForEachValue, so shared passes are counted as they are written. Row and
  // column are the item's own indexes: a list that starts at 1 is not found with the default 0.
  // Nothing found gives 0, which no caller may use, since callers subtract 1 to index a vector.
  size_t line = 0, found = 0;
  state_file_detail::ForEachValue(GameStateItems(), [&](const StateItem& item, int r, int c) {
    ++line;
    if (item.number == number && r == row && c == col) found = line;
  });
  return found;
}

// Each message names the file, the line and the item, what was found and
// what was expected; found bytes are shown as readable text.
TEST_F(GameStateFileTest, GameNamesTheLineTheItemAndWhatWasWrong) {
  // Far longer than the 1024 characters a value may have, yet the whole file stays under the limit
  // of 1,048,576 bytes. The error must therefore come from the line's value and not from the
  // file's size.
  const std::string longName(1'000'000, 'A');
  struct Case {
    size_t line;
    // May hold any bytes. The case with a zero byte passes an explicit length of 6 to the string,
    // because building it from the bare literal would stop at that byte.
    std::string text;     // the line as damaged
    std::string message;  // the whole message after the file's name
  } cases[] = {
      {LineOf(3), "7", "line 3: Outs (item 3) holds 7, expected 0 to 3"},
      {LineOf(3), "-1", "line 3: Outs (item 3) holds -1, expected 0 to 3"},
      {LineOf(18), "-2", "line 50: InningValue (item 18) holds -2, expected 0 to 30"},
      {LineOf(101), "-43", "line 1925: TeamRuns (item 101) holds -43, expected 0 to 32767"},
      {LineOf(102), "-46", "line 1926: TeamRuns (item 102) holds -46, expected 0 to 32767"},
      {LineOf(168), "9", "line 2193: GameMode (item 168) holds 9, expected 0 to 5"},
      {LineOf(152), "7",
       "line " + std::to_string(LineOf(152)) + ": WhiteDieValue (item 152) holds 7, expected 1 to 6 (or 0)"},
      {LineOf(154), "41",
       "line " + std::to_string(LineOf(154)) + ": RangeCheckMark (item 154) holds 41, expected 42 (or 0)"},
      {LineOf(3), "40000",
       "line 3: \"40000\" is out of range for an integer (-32768 to 32767), expected for Outs (item 3)"},
      {LineOf(19), "\"ATHLETICS",
       "line 51: the quoted text is not closed on its line, expected for VisitorTeamName (item 19)"},
      {LineOf(20), "\"" + longName + "\"",
       "line 52: the value is 1000000 characters long, more than the 1024 any value of the file may have, for "
       "HomeTeamName (item 20)"},
      {LineOf(3), std::string("\x1b[2J\xff\0", 6),
       "line 3: \"\\x1B[2J\\xFF\\x00\" is not an integer, expected for Outs (item 3)"},
  };
  SaveGameState(state_, root_);
  const auto good = Lines(StateFile());
  for (const auto& c : cases) {
    auto lines = good;
    lines[c.line - 1] = c.text;
    WriteLines(StateFile(), lines);
    GameState loaded;
    loaded.Outs = 2;
    try {
      LoadGameState(loaded, root_);
      ADD_FAILURE() << c.message << ": no error";
    } catch (const DataFileError& e) {
      // The whole message is compared, not a part of it, so a change to the wording, the bounds or
      // the escaping of unreadable bytes needs the matching entry changed here.
      EXPECT_EQ(std::string(e.what()), StateFile().string() + ": " + c.message);
    }
    EXPECT_EQ(loaded.Outs, 2) << c.message;
  }
}

// A state file that is a pipe or a device, or larger than any state file can
// be, is refused by name without waiting on it or reading it whole.
TEST_F(GameStateFileTest, GameRefusesAStateFileThatIsNoRegularFileOrTooLarge) {
  SaveGameState(state_, root_);
  const std::string good = ReadWholeFile(StateFile());
  struct Case {
    const char* what;
    // Puts the replacement in place of the state file. Opening a pipe with no writer can wait
    // forever and /dev/zero never ends, so a reader that did not check the file's type first would
    // hang here instead of failing.
    void (*make)(const fs::path& file, const std::string& good);
    const char* message;
  } cases[] = {
      {"a named pipe", [](const fs::path& f, const std::string&) { ::mkfifo(f.c_str(), 0600); }, "not a regular file"},
      {"a link to /dev/zero", [](const fs::path& f, const std::string&) { fs::create_symlink("/dev/zero", f); },
       "not a regular file"},
      {"padded past the limit",
       [](const fs::path& f, const std::string& g) {
         // Empty lines after the last value are no damage in themselves, so it is the size alone
         // that gets this file refused.
         std::ofstream(f, std::ios::binary) << g << std::string(kStateFileLimit, '\n');
       },
       "larger than"},
  };
  for (const auto& c : cases) {
    // The old file has to go first: neither a pipe nor a link can be created under a name that
    // exists.
    fs::remove(StateFile());
    c.make(StateFile(), good);
    GameState loaded;
    try {
      LoadGameState(loaded, root_);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.File(), StateFile()) << c.what;
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

// Seeded damage of every kind: the reader either takes the file or refuses
// it by name, with a readable message, and never keeps a partly read state.
TEST_F(GameStateFileTest, DamagedStateFilesAreRefusedByNameNeverCrashedOn) {
  GameState saved = state_;
  FillEverySavedValue(saved, GameStateItems());
  testing_support::FitSavedValuesIntoBounds(saved);
  SaveGameState(saved, root_);
  const std::string good = ReadWholeFile(StateFile());
  const std::string junk[] = {"\"x\"", "#TRUE#", "1.5", "-99999", "40000", "7", "-1", "\"", "", ",", "1E+40"};
  // The fixed seed repeats the same damage on each run, so the index i printed with a failure is
  // enough to find the case again.
  std::mt19937 rng(20261213);
  // Gives an index from 0 to n - 1, so n must not be 0.
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  int refused = 0, oversizeRefused = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string bytes = good;
    // Cases 0, 1 and 2 each get 600 of the 3000 rounds; the default branch takes the remainders 3
    // and 4 and so gets 1200.
    switch (i % 5) {
      case 0:  // cut anywhere
        bytes.resize(pick(bytes.size()));
        break;
      case 1:  // a few bytes flipped
        for (int k = 0; k < 1 + static_cast<int>(pick(4)); ++k) bytes[pick(bytes.size())] ^= 1 << pick(8);
        break;
      case 2: {  // an oversized line put in
        // Searches for a line end from a random place and inserts just after it, so the long text
        // forms a line of its own and does not lengthen an existing one. It has 1025 to 6024
        // characters, so even the shortest is over the limit by one.
        size_t at = bytes.find('\n', pick(bytes.size()));
        bytes.insert(at == std::string::npos ? bytes.size() : at + 1,
                     std::string(kLongestStateValue + 1 + pick(5000), pick(2) ? 'A' : '\xff') + "\r\n");
        break;
      }
      default: {  // a line replaced by a value of a wrong kind or out of range
        // Finds the start of a line by looking back for the line end before it. If the random
        // place is the file's last line end, start equals the file's length, no CR follows, and
        // the junk is added as an extra line at the end.
        size_t start = bytes.rfind('\n', pick(bytes.size()));
        start = start == std::string::npos ? 0 : start + 1;
        size_t end = bytes.find('\r', start);
        if (end == std::string::npos) end = bytes.size();
        bytes.replace(start, end - start, junk[pick(std::size(junk))]);
      }
    }
    WriteFileWhole(StateFile(), bytes, false);
    GameState loaded;
    loaded.VisitorTeamName = "KEEP";
    try {
      LoadGameState(loaded, root_);
    } catch (const DataFileError& e) {
      ++refused;
      if (i % 5 == 2) ++oversizeRefused;
      const std::string what = e.what();
      ASSERT_EQ(e.File(), StateFile()) << i;
      ASSERT_EQ(what.rfind(StateFile().string() + ": line ", 0), 0u) << i << ": " << what;
      // The message may quote damaged bytes, so this proves that control characters and bytes
      // above ASCII were escaped before they reached it.
      for (char ch : what) ASSERT_TRUE(ch >= 0x20 && ch < 0x7f) << i << ": " << what;
      ASSERT_EQ(loaded.VisitorTeamName, "KEEP") << i;
    }
  }
  // A line put in always shows; a flipped bit inside a name is no damage the file can show.
  EXPECT_EQ(oversizeRefused, 600);
  // A lower bound, because a replaced line can still be valid: "7" fits many an integer and
  // "\"x\"" fits a text. Such files are taken without an error and are not counted.
  EXPECT_GT(refused, 1500);
}

TEST_F(GameStateFileTest, GameRefusesAMissingFileOrSeasonByName) {
  GameState loaded;
  EXPECT_THROW(LoadGameState(loaded, root_), DataFileError);  // no activeDir
  EXPECT_FALSE(fs::exists(root_ / "activeDir"));

  // Now activeDir is sound and the season's file is absent, so the blame has to move from
  // activeDir to the state file.
  WriteActiveDir(root_, {11, state_.SeasonFolder});
  try {
    LoadGameState(loaded, root_);
    ADD_FAILURE();
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.File(), StateFile());
  }
  EXPECT_FALSE(fs::exists(StateFile()));  // reading never creates it

  // All of these are faults of activeDir and must be reported against it, not against a state
  // file. The entry with code 0 and an empty folder is what DIVEVED writes when no season is
  // chosen; GAME does not accept it.
  const std::pair<std::string, std::string> badSeasons[] = {
      {"23,\"" + state_.SeasonFolder + "\"\r\n", "season code 23"},
      {"0,\"\"\r\n", "season code 0"},
      {"x,\"" + state_.SeasonFolder + "\"\r\n", "line 1"},
      {"11\r\n", "line 1"},
      {"11,\"/etc/\"\r\n", "outside the data folder"},
      {"11,\"TVR69/../TVR69/\"\r\n", "has a \"..\" part"},
  };
  for (const auto& [contents, message] : badSeasons) {
    WriteFileAtomically(root_ / "activeDir", contents);
    try {
      LoadGameState(loaded, root_);
      ADD_FAILURE() << contents;
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.File(), root_ / "activeDir");
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

// ---- Saving.

TEST_F(GameStateFileTest, ATextHoldingAQuoteIsRefusedBeforeAnyFileIsTouched) {
  SaveGameState(state_, root_);
  const std::string oldState = ReadWholeFile(StateFile());
  const std::string oldActiveDir = ReadWholeFile(root_ / "activeDir");

  GameState bad = state_;
  // With code 12 the new activeDir line would differ from the old one, which has 11. Had the save
  // written activeDir before finding the quote in the lineup, the comparison at the end would show
  // it.
  bad.LeagueSeasonCode = 12;
  bad.VisitorLineup[3] = "XO\"BRIEN";
  try {
    SaveGameState(bad, root_);
    ADD_FAILURE();
  } catch (const TextFormError& e) {
    EXPECT_NE(std::string(e.what()).find("VisitorLineup(3) (item 4)"), std::string::npos) << e.what();
  }
  bad = state_;
  // Here the quote is in the folder, which goes into activeDir and not into the 227 items, so it
  // needs its own check before writing.
  bad.SeasonFolder += "\"";
  EXPECT_THROW(SaveGameState(bad, root_), TextFormError);
  EXPECT_EQ(ReadWholeFile(StateFile()), oldState);
  EXPECT_EQ(ReadWholeFile(root_ / "activeDir"), oldActiveDir);
}

TEST_F(GameStateFileTest, ASeasonCodeWithoutAFileFailsAfterActiveDirIsWritten) {
  for (int16_t code : {0, 23}) {
    GameState bad = state_;
    bad.LeagueSeasonCode = code;
    EXPECT_THROW(SaveGameState(bad, root_), DataFileError) << code;
    // The failed save leaves the bad code in activeDir, because that file is written before the
    // state file's name is worked out. Callers cannot count on activeDir being unchanged after
    // this error.
    EXPECT_EQ(ReadWholeFile(root_ / "activeDir"), std::to_string(code) + ",\"" + state_.SeasonFolder + "\"\r\n");
  }
  EXPECT_TRUE(fs::is_empty(root_ / "TVR69"));

  // A season folder outside the data root is not written to.
  const fs::path outside = root_.parent_path() / (root_.filename().string() + "_outside");
  fs::create_directories(outside);
  GameState away = state_;
  away.SeasonFolder = outside.string() + "/";
  EXPECT_THROW(SaveGameState(away, root_), DataFileError);
  EXPECT_TRUE(fs::is_empty(outside));
  fs::remove_all(outside);
}

// ---- DIVEVED.

TEST_F(GameStateFileTest, DivevedReadsGamesEmptyItemsAsZeroAndGameDropsDivevedsIntegers) {
  GameState saved = state_;
  FillEverySavedValue(saved, GameStateItems());
  testing_support::FitSavedValuesIntoBounds(saved);
  SaveGameState(saved, root_);
  const auto gameLines = Lines(StateFile());

  GameState diveved;
  HandOverExtras extras;
  // The 9 is a marker: finding 0 afterwards shows that an empty line was read as the number 0 and
  // not skipped.
  for (int item : kEmptyItems) EmptyItemValue(extras, item) = 9;
  LoadDivevedState(diveved, extras, root_);
  for (int item : kEmptyItems) EXPECT_EQ(EmptyItemValue(extras, item), 0) << item;
  // Item 209 is left out because DIVEVED reads it into the extras, so the state's own
  // SpareTextPairs are not filled.
  ExpectSameSavedValues(saved, diveved, GameStateItems(), {209});
  EXPECT_EQ(extras.SpareTextPairs[0][0], (KindlessValue{KindlessValue::Kind::Text, saved.SpareTextPairs[0][0]}));

  // DIVEVED writes numbers at the five items and every other line as read.
  extras.EmptyItem82 = 17;
  SaveDivevedState(diveved, extras, root_);
  const auto divevedLines = Lines(StateFile());
  ASSERT_EQ(divevedLines.size(), 3165u);
  const std::map<size_t, std::string> numbers = {{234, "0"}, {1906, "17"}, {2005, "0"}, {2051, "0"}, {2061, "0"}};
  for (size_t line = 1; line <= 3165; ++line) {
    auto n = numbers.find(line);
    // Apart from the five numbers, a load and save by DIVEVED must give back each line exactly as
    // GAME wrote it. That includes item 209, whose quotes survive because the extras remember that
    // the values were quoted.
    EXPECT_EQ(divevedLines[line - 1], n == numbers.end() ? gameLines[line - 1] : n->second) << line;
  }

  GameState game;
  LoadGameState(game, root_);
  ExpectSameSavedValues(saved, game, GameStateItems());

  HandOverExtras derizoz;
  GameState handOff;
  ReadGameHandOff(handOff, derizoz, root_);
  EXPECT_EQ(derizoz.EmptyItem82, 17);
  // Nothing is excluded here: unlike DIVEVED, DERIZOZ reads item 209 as texts into the state
  // itself.
  ExpectSameSavedValues(saved, handOff, GameStateItems());
}

TEST_F(GameStateFileTest, DivevedKeepsItem209AsItWasRead) {
  HandOverExtras extras;
  extras.SpareTextPairs[0][0] = {KindlessValue::Kind::Bare, "12"};
  extras.SpareTextPairs[0][1] = {KindlessValue::Kind::Text, "JONES"};
  extras.SpareTextPairs[1][0] = {KindlessValue::Kind::Text, ""};
  SaveDivevedState(state_, extras, root_);
  auto lines = Lines(StateFile());
  const std::vector<std::string> item209(lines.begin() + 3125, lines.begin() + 3135);
  EXPECT_EQ(item209, (std::vector<std::string>{"12", "\"JONES\"", "\"\"", "", "", "", "", "", "", ""}));

  HandOverExtras again;
  GameState diveved;
  LoadDivevedState(diveved, again, root_);
  // An empty quoted text and a value that was never set are written differently, as two quotes and
  // as a bare empty line, and must come back as different kinds. Treating both as an empty string
  // would lose that.
  EXPECT_EQ(again.SpareTextPairs, extras.SpareTextPairs);

  // GAME and DERIZOZ read all ten as texts and GAME writes them back quoted.
  GameState game;
  LoadGameState(game, root_);
  EXPECT_EQ(game.SpareTextPairs[0][0], "12");
  EXPECT_EQ(game.SpareTextPairs[0][1], "JONES");
  EXPECT_EQ(game.SpareTextPairs[1][0], "");
  SaveGameState(game, root_);
  // The passage through GAME loses the kind: the bare 12 is held as a text there, so it is written
  // back in quotes.
  EXPECT_EQ(Lines(StateFile())[3125], "\"12\"");
}

// The reset clears the play of a game and keeps the settings, the per-season
// flags and what an out-of-town run needs later (the waiting program's id).
TEST_F(GameStateFileTest, DivevedResetClearsTheGameAndKeepsTheSettings) {
  std::set<int> cleared;
  for (const auto& [first, last] :
       {std::pair{1, 38}, {40, 40}, {42, 167}, {171, 172}, {174, 186}, {192, 201}, {204, 206}, {212, 214}, {225, 225}})
    for (int n = first; n <= last; ++n) cleared.insert(n);
  std::set<int> kept;
  for (int n = 1; n <= 227; ++n)
    if (!cleared.count(n)) kept.insert(n);
  // The ranges above add up to 197 items, which leaves 30 of the 227. This guards against a
  // mistyped range, which would move items from one check to the other.
  ASSERT_EQ(kept.size(), 30u);

  GameState filled = state_;
  FillEverySavedValue(filled, GameStateItems());
  HandOverExtras extras;
  extras.EmptyItem82 = 17;
  extras.SpareTextPairs[0][1] = {KindlessValue::Kind::Text, "JONES"};
  GameState reset = filled;
  ResetDivevedState(reset, extras);
  // The two comparisons complement each other. The first leaves out the cleared items and so
  // checks that the kept ones still equal the filled state; the second leaves out the kept ones
  // and checks the cleared ones against a fresh state.
  ExpectSameSavedValues(filled, reset, GameStateItems(), cleared);
  ExpectSameSavedValues(GameState{}, reset, GameStateItems(), kept);
  EXPECT_EQ(reset.CurrentTeam, "");
  EXPECT_EQ(reset.ResumeMarker, 0);
  // If the filler had put 0 here, the next comparison could not tell a kept value from a cleared
  // one.
  EXPECT_NE(filled.WaitingProgramId, 0);
  EXPECT_EQ(reset.WaitingProgramId, filled.WaitingProgramId);
  EXPECT_EQ(extras.EmptyItem82, 0);
  EXPECT_EQ(extras.SpareTextPairs[0][1].text, "JONES");  // item 209 is kept

  // Both score sheets are saved blank again: 810 lines each of eight blanks.
  reset.LeagueSeasonCode = state_.LeagueSeasonCode;
  reset.SeasonFolder = state_.SeasonFolder;
  SaveDivevedState(reset, extras, root_);
  const auto lines = Lines(StateFile());
  for (size_t line = 280; line <= 1899; ++line) ASSERT_EQ(lines[line - 1], "\"        \"") << line;
}

TEST_F(GameStateFileTest, DivevedWithoutASeasonWritesOnlyActiveDir) {
  GameState none;
  // Code 0 means no season for DIVEVED and is no error: activeDir is written and the state file
  // left out. GAME throws for the same code, so the two save paths must not be merged without
  // keeping this case.
  SaveDivevedState(none, HandOverExtras{}, root_);
  EXPECT_EQ(ReadWholeFile(root_ / "activeDir"), "0,\"\"\r\n");
  EXPECT_TRUE(fs::is_empty(root_ / "TVR69"));

  GameState bad = state_;
  bad.LeagueSeasonCode = 23;
  EXPECT_THROW(SaveDivevedState(bad, HandOverExtras{}, root_), DataFileError);
  EXPECT_TRUE(fs::is_empty(root_ / "TVR69"));
}

TEST_F(GameStateFileTest, DivevedStopsAtTheFirstValueItCannotRead) {
  GameState saved = state_;
  // The values are not fitted into GAME's bounds here, because refusing a number for its bounds is
  // GAME's rule and the loader under test is DIVEVED's.
  FillEverySavedValue(saved, GameStateItems());
  SaveGameState(saved, root_);
  const auto good = Lines(StateFile());

  struct Case {
    const char* what;
    size_t lines;    // lines kept (cut short), or 0
    size_t badLine;  // line made unreadable, or 0
    const char* bad;
  } cases[] = {
      {"cut in the middle of item 54", 150, 0, ""},
      {"a text where GameOver stands", 0, 274, "abc"},
      {"a number too large for its item", 0, 274, "40000"},
  };
  for (const auto& c : cases) {
    auto lines = good;
    if (c.lines) lines.resize(c.lines);
    if (c.badLine) lines[c.badLine - 1] = c.bad;
    WriteLines(StateFile(), lines);

    GameState before;
    // The values set here differ from the defaults and sit at or after the places where reading
    // stops, so each one surviving shows that the loader changed nothing from there on.
    before.GameOver = 5;
    before.GameMode = 4;
    before.GamePlayersUsed[100] = "EARLIER";
    GameState diveved = before;
    HandOverExtras extras;
    LoadDivevedState(diveved, extras, root_);
    EXPECT_EQ(diveved.LeagueSeasonCode, 11) << c.what;
    EXPECT_EQ(diveved.Outs, saved.Outs) << c.what;
    EXPECT_EQ(diveved.AdvanceThreshold, saved.AdvanceThreshold) << c.what;  // item 53
    EXPECT_EQ(diveved.GameMode, 4) << c.what;
    EXPECT_EQ(diveved.GameOver, 5) << c.what;
    if (c.lines) {
      // Lines 113..150 hold GamePlayersUsed(1..38).
      EXPECT_EQ(diveved.GamePlayersUsed[38], saved.GamePlayersUsed[38]) << c.what;
      EXPECT_EQ(diveved.GamePlayersUsed[39], "") << c.what;
      EXPECT_EQ(diveved.GamePlayersUsed[100], "EARLIER") << c.what;
    } else {
      EXPECT_EQ(diveved.HitCredited, before.HitCredited) << c.what;  // item 73, after the bad one
      EXPECT_EQ(diveved.FielderName, saved.FielderName) << c.what;   // item 67, before it
    }
  }

  // No activeDir: nothing is read and nothing changes.
  fs::remove(root_ / "activeDir");
  GameState untouched;
  untouched.Outs = 2;
  HandOverExtras extras;
  LoadDivevedState(untouched, extras, root_);
  EXPECT_EQ(untouched.Outs, 2);
  EXPECT_EQ(untouched.LeagueSeasonCode, 0);
  EXPECT_FALSE(fs::exists(root_ / "activeDir"));
}

// ---- DERIZOZ.

TEST_F(GameStateFileTest, DerizozSkipsAValueItCannotReadAndReadsTheRest) {
  GameState saved = state_;
  FillEverySavedValue(saved, GameStateItems());
  SaveGameState(saved, root_);
  auto lines = Lines(StateFile());
  lines[274 - 1] = "abc";         // GameOver
  lines[1925 - 1] = "\"seven\"";  // TeamRuns [0]
  lines[1906 - 1] = "whatever";   // item 82
  WriteLines(StateFile(), lines);
  const std::string before = ReadWholeFile(StateFile());

  GameState handOff;
  handOff.GameOver = 5;
  handOff.TeamRuns[0] = 6;
  HandOverExtras extras;
  ReadGameHandOff(handOff, extras, root_);
  EXPECT_EQ(handOff.GameOver, 5);
  EXPECT_EQ(handOff.TeamRuns[0], 6);
  EXPECT_EQ(extras.EmptyItem82, 0);
  // Items 68 and 101 are excluded because their lines were made unreadable. Item 82 needs no
  // exclusion: its integer lives in the extras, which is checked on its own.
  ExpectSameSavedValues(saved, handOff, GameStateItems(), {68, 101});
  EXPECT_EQ(ReadWholeFile(StateFile()), before);

  // Cut short: the items after the cut keep their values.
  lines.resize(2000);
  WriteLines(StateFile(), lines);
  GameState cut;
  cut.GameMode = 4;
  ReadGameHandOff(cut, extras, root_);
  EXPECT_EQ(cut.HomeErrors, 0);  // item 130, line 2006
  EXPECT_EQ(cut.GameMode, 4);
  EXPECT_EQ(cut.VisitorHits, saved.VisitorHits);

  // Without activeDir nothing is read.
  fs::remove(root_ / "activeDir");
  GameState none;
  ReadGameHandOff(none, extras, root_);
  EXPECT_EQ(none.LeagueSeasonCode, 0);
  EXPECT_EQ(none.VisitorHits, 0);
}

// The item table and the values GAME lets through are transcribed figures
// that no rule holds: each item's kind, width, index ranges, pass and bounds
// against their accepted copy (an item's bound one off would refuse a state
// file GAME writes, or take one it refuses).
TEST(GameStateItemTable, ItemsAndBoundsAsAccepted) {
  std::vector<testing_support::AcceptedEntry> entries;
  for (const StateItem& item : GameStateItems()) {
    char number[8];
    std::snprintf(number, sizeof number, "%03d", item.number);
    // The kind is recorded as its position in ItemKind, from Integer as 0 to Empty as 6.
    // Reordering that enum or adding a kind in the middle changes the entries even though the
    // table is the same. A score sheet gives kind5,width8,rows1..270,cols0..2.
    std::string value = "kind" + std::to_string(static_cast<int>(item.kind)) + ",width" + std::to_string(item.width) +
                        ",rows" + std::to_string(item.rows.first) + ".." + std::to_string(item.rows.last) + ",cols" +
                        std::to_string(item.cols.first) + ".." + std::to_string(item.cols.last) +
                        (item.sharesPass ? ",shared" : "");
    // Items without bounds get no values part at all, so adding or removing a bound changes an
    // entry just as moving one does. The ending "|0" marks bounds that let 0 through besides the
    // range.
    if (const std::optional<ValueBounds> b = GameStateItemBounds(item.number))
      value += ",values" + FormatDouble(b->lo) + ".." + FormatDouble(b->hi) + (b->zeroToo ? "|0" : "");
    entries.emplace_back(std::string(number) + " " + item.name, value);
  }
  testing_support::ExpectAcceptedCopies("common/formats/testdata/game_state_items.txt", std::move(entries),
                                        "the game-state items");
}

}  // namespace
}  // namespace tvr
