/*
 * Checks the card layout, the file naming and the rating rules, partly against real files in a
 * temporary season folder. Sample cards go through the path functions and writers to disk, come
 * back through the readers, and are compared field by field and against the raw record, so that an
 * encoder and decoder sharing a wrong offset still fail. Other tests write short or odd files
 * directly and look at what the reader or checker reports. The saved game code acts as the judge
 * of which bytes a result cell may hold. The rules on marks, colours and names touch no disk and
 * run as tables of cases.
 */
#include "common/formats/card_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "common/formats/game_state_file.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Gives a test its own season folder with one team folder in it. gtest builds a new fixture object
// for each test, so no card written by one test is seen by the next.
class CardFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep test programs that run at the same time out
    // of each other's folder.
    season = fs::temp_directory_path() / ("tvr_cards_" + std::to_string(::getpid()) + "_" +
                                          std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was killed leaves its folder behind, and process ids are used again, so the
    // folder is emptied before it is built.
    fs::remove_all(season);
    fs::create_directories(season / "WHITE SOX");
  }
  // Runs after a failed ASSERT too, so the folder does not outlive a failing test.
  void TearDown() override { fs::remove_all(season); }
  fs::path season;
};

// Every field different from its neighbours, so a field read at a wrong
// offset shows.
HitterCard SampleHitter() {
  HitterCard c;
  // Fills the 16 characters of the field exactly, so a read that is one byte off or too short
  // changes the text.
  c.Name = "LSMITHERSONJONES";
  c.CardAtBats = 312;
  c.PositionText = "2B-SS     ";
  c.ArmLetter = "B";
  c.RangeRating = 3;
  c.ErrorRating = 20;
  c.SpeedLetter = "A";
  c.StealRating = -2;
  c.AutoStealRating = 11;
  // The texts are given at full field width, blanks included, because the reader is expected to
  // return them untrimmed: BOTH and one blank make the 5 characters.
  c.Bats = "BOTH ";
  c.Power = 4;
  c.GradeSelector = "r";
  c.BracketWord = "NORM";
  c.Unused50 = "wxyz";
  c.Average = ".287";
  c.SecondAverage = ".301";
  c.HomeRuns = 27;
  c.RunsBattedIn = 104;
  for (int k = 1; k <= kHitterCardCellCount; ++k) {
    std::string cell = " " + std::to_string(k) + "-  " + std::to_string(k + 40);
    // Pads the cell to its 15 characters. Cell 1 is " 1-  41" and 8 blanks, cell 36 is " 36-  76"
    // and 7 blanks, so no two cells are equal and a shifted cell shows.
    c.Cells[k] = cell + std::string(kHitterCardCellWidth - cell.size(), ' ');
  }
  c.OnBaseVsRight = ".350";
  c.OnBaseVsLeft = ".340";
  c.SluggingVsRight = ".480";
  c.SluggingVsLeft = ".470";
  c.GradeAdjustmentR = -1;
  c.GradeAdjustmentOther = -3;
  c.GradeValue = 12.5f;
  c.RatingLevel = 4;
  c.GradeLetter = "C";
  c.DoublePlayRating = 6;
  c.BuntRating = "Vg";
  c.Unused637 = 99;
  c.SecondRangeRating = 2;
  c.SecondErrorRating = 15;
  return c;
}

// The pitcher's counterpart of SampleHitter, again with texts at full field width so that they can
// be compared unchanged after reading.
PitcherCard SamplePitcher() {
  PitcherCard p;
  p.Name = "RJ BROWNINGTON      ";
  p.Unused20 = "abcd";
  p.Era = " 3.21";
  p.WonLost = "15-9 ";
  p.Saves = 1;
  p.Games = 33;
  p.GamesStarted = 32;
  p.InningsPitched = 221;
  p.HomeRunRating = 5;
  p.HoldRating = -1;
  p.StealAdjustment = 2;
  p.FatigueRating = 18;
  p.Throws = "LEFT ";
  p.Unused55 = "q";
  p.BracketWord = "NORM";
  for (int i = 0; i < kPitcherColumnEntryCount; ++i) {
    // Builds one 15-character column entry. The letter tells the three columns apart and the
    // numbers tell the rows apart: row 0 of the hit column is "H-3:  30", row 3 is "H0:  33", each
    // followed by blanks.
    auto entry = [&](char tag, int cell) {
      std::string e = std::string(1, tag) + std::to_string(i - 3) + ":  " + std::to_string(cell);
      return e + std::string(kPitcherColumnEntryWidth - e.size(), ' ');
    };
    p.HitColumn[i] = entry('H', 30 + i);
    p.WalkColumn[i] = entry('W', 60 + i);
    p.StrikeoutColumn[i] = entry('K', 90 + i);
  }
  // Control bytes instead of letters, since the field is raw bytes and must come back without
  // being treated as text.
  p.Unused420 = std::string("\x01\x02\x03\x04", 4);
  p.EarlyGrade = "A";
  p.LateGrade = "E";
  p.WildPitchRating = 3;
  p.Unused428 = 7;
  p.BalkRating = "Fr";
  return p;
}

TEST_F(CardFiles, HitterCardReadsBackFieldByFieldAtItsOffsets) {
  const HitterCard written = SampleHitter();
  // The path is made from a shorter name than the one on the card. Both begin with the same seven
  // characters, so the file is LLSMITHE.hit either way.
  const fs::path file = HitterCardPath(season, "WHITE SOX", OpposingHand::Left, "LSMITHERSON");
  WriteHitterCardFile(file, written);
  // An ASSERT, because with a wrong length the comparisons below would say nothing useful.
  ASSERT_EQ(fs::file_size(file), kHitterCardLength);

  const HitterCard c = ReadHitterCardFile(file);
  EXPECT_EQ(c.Name, written.Name);
  EXPECT_EQ(c.CardAtBats, 312);
  EXPECT_EQ(c.PositionText, "2B-SS     ");
  EXPECT_EQ(c.ArmLetter, "B");
  EXPECT_EQ(c.RangeRating, 3);
  EXPECT_EQ(c.ErrorRating, 20);
  EXPECT_EQ(c.SpeedLetter, "A");
  EXPECT_EQ(c.StealRating, -2);
  EXPECT_EQ(c.AutoStealRating, 11);
  EXPECT_EQ(c.Bats, "BOTH ");
  EXPECT_EQ(c.Power, 4);
  EXPECT_EQ(c.GradeSelector, "r");
  EXPECT_EQ(c.BracketWord, "NORM");
  EXPECT_EQ(c.Unused50, "wxyz");
  EXPECT_EQ(c.Average, ".287");
  EXPECT_EQ(c.SecondAverage, ".301");
  EXPECT_EQ(c.HomeRuns, 27);
  EXPECT_EQ(c.RunsBattedIn, 104);
  for (int k = 1; k <= kHitterCardCellCount; ++k) EXPECT_EQ(c.Cells[k], written.Cells[k]) << "cell " << k;
  EXPECT_EQ(c.OnBaseVsRight, ".350");
  EXPECT_EQ(c.OnBaseVsLeft, ".340");
  EXPECT_EQ(c.SluggingVsRight, ".480");
  EXPECT_EQ(c.SluggingVsLeft, ".470");
  EXPECT_EQ(c.GradeAdjustmentR, -1);
  EXPECT_EQ(c.GradeAdjustmentOther, -3);
  EXPECT_FLOAT_EQ(c.GradeValue, 12.5f);
  EXPECT_EQ(c.RatingLevel, 4);
  EXPECT_EQ(c.GradeLetter, "C");
  EXPECT_EQ(c.DoublePlayRating, 6);
  EXPECT_EQ(c.BuntRating, "Vg");
  EXPECT_EQ(c.Unused637, 99);
  EXPECT_EQ(c.SecondRangeRating, 2);
  EXPECT_EQ(c.SecondErrorRating, 15);

  // The raw record: the grade letter sits after the grade value, not inside it.
  const RecordBytes raw = record_file::Read(file, kHitterCardLength, 1);
  EXPECT_EQ(raw.Text(632, 1), "C");
  EXPECT_FLOAT_EQ(raw.F32(626), 12.5f);
  // The last field: 641 plus its 2 bytes gives the record length of 643.
  EXPECT_EQ(raw.I16(641), 15);
  EXPECT_EQ(raw.Text(66, 15), written.Cells[1]);
  // Cell 36 starts at 66 + 35 x 15 = 591 and ends just before 606, where the on-base texts begin.
  EXPECT_EQ(raw.Text(66 + 35 * 15, 15), written.Cells[36]);
  EXPECT_EQ(EncodeHitterCard(c).Bytes(), raw.Bytes()) << "a card read and written again is unchanged";
  // Cell k belongs to the roll (white - 1) x 6 + black.
  EXPECT_EQ(&c.CellOfRoll(11), &c.Cells[1]);
  // Addresses are compared, not texts, which proves that the card's own element is returned and
  // not a copy. Roll 26 gives (2 - 1) x 6 + 6 = 12.
  EXPECT_EQ(&c.CellOfRoll(26), &c.Cells[12]);
  EXPECT_EQ(&c.CellOfRoll(66), &c.Cells[36]);
  // No die shows 7. The formula alone would turn 17 into cell 7, which belongs to roll 21, so the
  // roll has to be checked before it is converted.
  EXPECT_THROW(c.CellOfRoll(17), std::out_of_range);
}

TEST_F(CardFiles, PitcherCardReadsBackFieldByFieldAtItsOffsets) {
  const PitcherCard written = SamplePitcher();
  const fs::path file = PitcherCardPath(season, "WHITE SOX", OpposingHand::Right, "RJ BROWNINGTON");
  WritePitcherCardFile(file, written);
  ASSERT_EQ(fs::file_size(file), kPitcherCardLength);

  const PitcherCard p = ReadPitcherCardFile(file);
  EXPECT_EQ(p.Name, written.Name);
  EXPECT_EQ(p.Unused20, "abcd");
  EXPECT_EQ(p.Era, " 3.21");
  EXPECT_EQ(p.WonLost, "15-9 ");
  EXPECT_EQ(p.Saves, 1);
  EXPECT_EQ(p.Games, 33);
  EXPECT_EQ(p.GamesStarted, 32);
  EXPECT_EQ(p.InningsPitched, 221);
  EXPECT_EQ(p.HomeRunRating, 5);
  EXPECT_EQ(p.HoldRating, -1);
  EXPECT_EQ(p.StealAdjustment, 2);
  EXPECT_EQ(p.FatigueRating, 18);
  EXPECT_EQ(p.Throws, "LEFT ");
  EXPECT_EQ(p.Unused55, "q");
  EXPECT_EQ(p.BracketWord, "NORM");
  EXPECT_EQ(p.HitColumn, written.HitColumn);
  EXPECT_EQ(p.WalkColumn, written.WalkColumn);
  EXPECT_EQ(p.StrikeoutColumn, written.StrikeoutColumn);
  EXPECT_EQ(p.Unused420, written.Unused420);
  EXPECT_EQ(p.EarlyGrade, "A");
  EXPECT_EQ(p.LateGrade, "E");
  EXPECT_EQ(p.WildPitchRating, 3);
  EXPECT_EQ(p.Unused428, 7);
  EXPECT_EQ(p.BalkRating, "Fr");

  const RecordBytes raw = record_file::Read(file, kPitcherCardLength, 1);
  EXPECT_EQ(raw.Text(60, 15), written.HitColumn[0]);
  // The last walk entry starts at 180 + 7 x 15 = 285 and ends at 300, where the strikeout column
  // begins.
  EXPECT_EQ(raw.Text(180 + 7 * 15, 15), written.WalkColumn[7]);
  EXPECT_EQ(raw.Text(300 + 3 * 15, 15), written.StrikeoutColumn[3]);
  EXPECT_EQ(raw.Text(430, 2), "Fr");
  // Covers the fields not looked at in the raw record above: a byte lost or moved by decoding and
  // encoding makes the records differ.
  EXPECT_EQ(EncodePitcherCard(p).Bytes(), raw.Bytes());
}

TEST_F(CardFiles, MissingOrShortCardIsReportedByNameAndNeverCreated) {
  const fs::path missing = HitterCardPath(season, "WHITE SOX", OpposingHand::Right, "XNOBODY");
  try {
    ReadHitterCardFile(missing);
    // FAIL records the failure and returns from the test without throwing, so the catch below does
    // not see it.
    FAIL() << "a missing card must be an error";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.File(), missing);
    // The message has to hold the hand letter and the stem, not the player name alone. XNOBODY has
    // exactly seven characters and is not cut.
    EXPECT_NE(std::string(e.what()).find("RXNOBODY.hit"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_THROW(ReadPitcherCardFile(PitcherCardPath(season, "WHITE SOX", OpposingHand::Left, "XNOBODY")), DataFileError);

  // A short file, an empty one, and a pitcher card where a hitter card is
  // expected: each named, none changed.
  struct Case {
    const char* Name;
    size_t size;
  };
  // The pitcher-sized file has 432 bytes where 643 are needed, so it is refused for its length
  // whatever it contains.
  for (const Case& c : {Case{"RSHORT.hit", 600}, Case{"REMPTY.hit", 0}, Case{"RPITCH.hit", kPitcherCardLength}}) {
    const fs::path file = season / "WHITE SOX" / c.Name;
    // The stream is a temporary and closes at the end of this statement, so the bytes are in the
    // file before it is read.
    std::ofstream(file, std::ios::binary) << std::string(c.size, ' ');
    try {
      ReadHitterCardFile(file);
      // Unlike FAIL, this lets the loop go on to the remaining cases.
      ADD_FAILURE() << c.Name << " was read";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.File(), file);
    }
    EXPECT_EQ(fs::file_size(file), c.size) << c.Name;
  }
}

// Every byte value, in places of a hitter's result cells, of the names and of
// a pitcher's columns. A card is refused only for a result cell whose text a
// saved game could not keep (the state file holds the cell of the last roll):
// the check refuses exactly the bytes that do not come back from a saved
// state, and never a byte anywhere else of a card.
TEST_F(CardFiles, OnlyACellTheSavedGameCannotKeepIsRefused) {
  fs::create_directories(season / "TVR69");
  GameState state;
  state.LeagueSeasonCode = 11;
  state.SeasonFolder = (season / "TVR69").string() + "/";
  // Whether a state whose cell of the last roll holds the byte comes back
  // whole once saved; held in one file unit, so nothing reaches the disk.
  std::array<bool, 256> kept{};
  {
    const FileUnitScope held(nullptr);
    for (int value = 0; value < 256; ++value) {
      // The byte stands between two digits so that trimming cannot remove it: a blank gives "5 2"
      // and is still tested.
      state.CardCellText = TrimBlanks(std::string(" 5") + static_cast<char>(value) + "2  ");
      try {
        SaveGameState(state, season);
        // A new state for each byte, so that a text left from the byte before cannot pass for one
        // that was loaded.
        GameState loaded;
        LoadGameState(loaded, season);
        kept[value] = loaded.CardCellText == state.CardCellText;
      } catch (const std::exception&) {
        // A byte that makes saving or loading throw counts as not kept, the same as one that comes
        // back changed.
        kept[value] = false;
      }
    }
  }

  std::string hitterBytes(kHitterCardLength, ' ');
  // The low byte comes first, so 3 and 0 read as 3. Left as blanks, the two bytes would read as
  // 8224.
  hitterBytes[630] = 3;  // rating level 3, a 16-bit number
  hitterBytes[631] = 0;
  struct Kind {
    fs::path file;
    std::string bytes;
    void (*check)(const fs::path&);
    // Places in the cells (their first and last bytes among them), the
    // name and any other text.
    std::vector<size_t> places;
    // The cells cover 66 to 605, so 605 is the last byte that can be refused and 606 the first
    // that cannot. The extension is needed because a pitcher's columns lie at some of the same
    // offsets.
    bool inACell(size_t at) const { return at >= 66 && at < 66 + 36 * 15 && file.extension() == ".hit"; }
  };
  const Kind kinds[] = {
      {season / "WHITE SOX" / "RBYTES.hit",
       hitterBytes,
       CheckHitterCardFile,
       {0, 15, 54, 66, 67, 80, 81, 330, 604, 605, 606, 632}},
      {season / "WHITE SOX" / "RBYTES.PIT",
       std::string(kPitcherCardLength, ' '),
       CheckPitcherCardFile,
       {0, 19, 50, 60, 61, 179, 180, 300, 419, 424}},
  };
  for (const Kind& kind : kinds) {
    std::ofstream(kind.file, std::ios::binary) << kind.bytes;
    for (int value = 0; value < 256; ++value) {
      for (const size_t at : kind.places) {
        // Starts from the unchanged record each time, so exactly one place is under test.
        std::string bytes = kind.bytes;
        bytes[at] = static_cast<char>(value);
        const bool refused = kind.inACell(at) && !kept[value];
        // Written over in place: a file cut and written again waits for the
        // disk each time.
        std::fstream(kind.file, std::ios::binary | std::ios::in | std::ios::out) << bytes;
        try {
          kind.check(kind.file);
          EXPECT_FALSE(refused) << "byte " << value << " at " << at << " passed";
        } catch (const DataFileError& e) {
          EXPECT_TRUE(refused) << "byte " << value << " at " << at << ": " << e.what();
          // Integer division gives the cell number: byte 80 gives 14 / 15 + 1 = 1, byte 81 gives
          // 15 / 15 + 1 = 2.
          const std::string cell = "result cell " + std::to_string((at - 66) / 15 + 1) + " holds";
          EXPECT_NE(std::string(e.what()).find(cell), std::string::npos) << e.what();
        }
      }
    }
  }
  // A line break (CR or LF) and the double quote.
  EXPECT_EQ(std::count(kept.begin(), kept.end(), false), 3);
}

// A rating level the table does not know marks no cell; the card is read.
TEST_F(CardFiles, ARatingLevelOutsideOneToFiveIsReadAndMarksNoCell) {
  // The nearest levels on both sides of 1 to 5, a negative one and the largest 16-bit value.
  for (const int16_t level : {int16_t{0}, int16_t{6}, int16_t{-1}, int16_t{32767}}) {
    HitterCard card = SampleHitter();
    card.RatingLevel = level;
    // The levels still differ after the cut to seven characters: 32767 ends up in RLEVEL32.hit.
    const fs::path file = HitterCardPath(season, "WHITE SOX", OpposingHand::Right, "LEVEL" + std::to_string(level));
    WriteHitterCardFile(file, card);
    try {
      CheckHitterCardFile(file);
      const HitterCard read = ReadHitterCardFile(file);
      EXPECT_EQ(read.RatingLevel, level);
      for (const char* cell : {"300(3)", "300(2)", "200(2)", "300(1)", "200(1)"})
        EXPECT_EQ(GetRatingLevelMark(cell, read.RatingLevel), "") << cell << " at level " << level;
    } catch (const std::exception& e) {
      ADD_FAILURE() << "level " << level << ": " << e.what();
    }
  }
}

TEST_F(CardFiles, FileNamesUseTheHandAndTheSevenCharacterStem) {
  const fs::path team = season / "WHITE SOX";
  struct Case {
    std::string_view player;
    OpposingHand hand;
    bool pitcher;
    const char* expected;
  };
  // The stem is taken after trimming, and a blank inside the name counts: RJ BROWNINGTON gives "RJ
  // BROW", with the hand letter put in front.
  const Case cases[] = {
      {"ABE", OpposingHand::Left, false, "LABE.hit"},
      {"  ABE  ", OpposingHand::Right, false, "RABE.hit"},
      {"LSMITHERSON", OpposingHand::Left, false, "LLSMITHE.hit"},
      {"RJ BROWNINGTON", OpposingHand::Right, true, "RRJ BROW.PIT"},
  };
  for (const auto& c : cases) {
    const fs::path p = c.pitcher ? PitcherCardPath(season, " WHITE SOX ", c.hand, c.player)
                                 : HitterCardPath(season, " WHITE SOX ", c.hand, c.player);
    // The team folder is still empty here, so these names are built from the player name and not
    // found on disk.
    EXPECT_EQ(p, team / c.expected) << c.player;
  }
  // Names are matched without regard to case.
  std::ofstream(team / "llsmithe.HIT") << "";
  // Now a file with other letter case exists, and the path returned has the spelling found on
  // disk, for the folder as well as the file.
  EXPECT_EQ(HitterCardPath(season, "white sox", OpposingHand::Left, "LSMITHERSON"), team / "llsmithe.HIT");
  // A name that would lead out of the team folder is refused.
  EXPECT_THROW(HitterCardPath(season, "..", OpposingHand::Left, "ABE"), std::invalid_argument);
  EXPECT_THROW(HitterCardPath(season, "SOX/../..", OpposingHand::Left, "ABE"), std::invalid_argument);
  EXPECT_THROW(PitcherCardPath(season, "WHITE SOX", OpposingHand::Left, "AB/CD"), std::invalid_argument);
  // The backslash is refused too, although POSIX systems allow it in a file name.
  EXPECT_THROW(PitcherCardPath(season, "WHITE SOX", OpposingHand::Left, "AB\\CD"), std::invalid_argument);
}

TEST(CardRules, RatingLevelMark) {
  struct Case {
    const char* text;
    int level;
    const char* mark;
  };
  // Each result counts from its own level upwards: 300(3) from 1, 300(2) from 2, 200(2) from 3,
  // 300(1) from 4, 200(1) from 5. The text must match in full, so a trailing star, letter or blank
  // loses the mark.
  const Case cases[] = {
      {"300(3)", 1, "*"}, {"300(3)", 5, "*"}, {"300(2)", 1, ""},  {"300(2)", 2, "*"}, {"200(2)", 2, ""},
      {"200(2)", 3, "*"}, {"300(1)", 3, ""},  {"300(1)", 4, "*"}, {"200(1)", 4, ""},  {"200(1)", 5, "*"},
      {"300(2)*", 5, ""}, {"300(2)e", 5, ""}, {"300(2) ", 5, ""}, {"300", 5, ""},     {"52", 5, ""},
      {"300(3)", 0, ""},  {"300(3)", 6, ""},  {"200(1)", -1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetRatingLevelMark(c.text, c.level), c.mark) << c.text << " at " << c.level;
}

TEST(CardRules, CellColourReadsCharactersSixToEight) {
  struct Case {
    const char* cell;
    CardColor colour;
  };
  // The characters are counted from 1: in " 11- 40" the number starts at the sixth. A star after
  // it does not matter, so "29*" counts as 29, while 198 needs all three characters or it would
  // pass as 19. Cells too short to hold a number are blue and raise no error.
  const Case cases[] = {
      {" 11- 1         ", kHitCellColor},
      {" 11- 40        ", kHitCellColor},
      {" 11- 41        ", kOtherCellColor},
      {" 11- 0         ", kOtherCellColor},
      {" 11- 00        ", kOtherCellColor},
      {" 11- 29*       ", kHitCellColor},
      {" 11- 300(2)    ", kOtherCellColor},
      {" 11- 198       ", kOtherCellColor},
      {" 11-  7        ", kHitCellColor},
      {" 11- -5        ", kOtherCellColor},
      {" 11-           ", kOtherCellColor},
      {" 11-", kOtherCellColor},
      {"", kOtherCellColor},
  };
  for (const auto& c : cases) EXPECT_EQ(HitterCardCellColor(c.cell), c.colour) << '"' << c.cell << '"';
}

TEST(CardRules, SecondPositionRatingsAndFullNames) {
  // Codes 18 and 23 are the direct neighbours of 19 and 22, so a limit that is off by one fails
  // here.
  EXPECT_FALSE(HasSecondPositionRatings(18));
  EXPECT_TRUE(HasSecondPositionRatings(19));
  EXPECT_TRUE(HasSecondPositionRatings(22));
  EXPECT_FALSE(HasSecondPositionRatings(23));

  EXPECT_EQ(GetFullPlayerName("  JQ WILLIAMSONSMI  ", 5), "JQ WILLIAMSONSMI");
  // The card name has 16 characters, the full width of a hitter's name field, and the display name
  // has 18, which would not fit on the card.
  const CardNameFix fixes[] = {{13, "JQ WILLIAMSONSMI", "JQ WILLIAMSONSMITH"}};
  EXPECT_EQ(GetFullPlayerName("JQ WILLIAMSONSMI ", 13, fixes), "JQ WILLIAMSONSMITH");
  // The same name in another season stays as it is, because an entry applies to its own season
  // code.
  EXPECT_EQ(GetFullPlayerName("JQ WILLIAMSONSMI", 14, fixes), "JQ WILLIAMSONSMI");
}

}  // namespace
}  // namespace tvr
