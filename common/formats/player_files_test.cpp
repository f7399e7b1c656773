/*
 * Checks the fixed-length binary records for rosters, batters, pitchers and teams, first in memory
 * and then as files on disk. The in-memory tests fill a record, encode it, look at bytes at known
 * offsets and decode it back. The file tests use the PlayerFiles fixture, which gives each test
 * its own folder, and cover wrong sizes, absent files, roster layout, name building and changes
 * made in place. The game-part tests rest on two role tables that say what clearing and posting
 * must do to a field, so a change in record layout has to be carried into those tables too.
 */
#include "common/formats/player_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "common/storage/file_io.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Tests that touch the disk use this fixture; those that only work on records in memory are plain
// TESTs and get no folder.
class PlayerFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time apart, and the test name keeps the
    // tests of one run apart.
    dir = fs::temp_directory_path() / ("tvr_pf_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed never reached TearDown, and process ids are reused, so a leftover
    // folder is emptied first. Otherwise the checks that a file was not created could fail on an
    // old file.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Writes raw bytes without going through the record writers, which is how the tests get files of
  // a wrong length. The stream is a temporary, so it is flushed and closed at the end of the
  // statement and the next read sees the whole content.
  void WriteBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  // Stands in for the data folder: the naming functions get it as their root, and team folders sit
  // directly below it.
  fs::path dir;
};

// Plain char may be signed, so without the cast 0xFE would turn into a huge unsigned value and not
// compare equal to 0xFEu.
unsigned Byte(const RecordBytes& r, size_t offset) { return static_cast<unsigned char>(r.Bytes()[offset]); }

// Bytes that differ at every position, so a field read from the wrong offset shows.
RecordBytes Pattern(size_t length) {
  // The bytes run 11, 48, 85, 122 and so on. Because 37 is odd, the sequence goes through all 256
  // byte values before it starts again.
  std::string bytes(length, '\0');
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 37 + 11) % 256);
  return RecordBytes(bytes);
}

// ------------------------------------------------------------ round trips

TEST(PlayerRecords, RosterRecordRoundTripsAtItsOffsets) {
  RosterRecord r;
  // The pointers below are listed in stored order and numbered from 1, so the value n is expected
  // at offset 2 * (n - 1). PCLR is the 17th and lands at 32; PitcherCount is the 31st and lands at
  // 60, which puts the first text field at 62.
  int16_t v = 1;
  for (int16_t* f :
       {&r.BatterStatus, &r.PitcherStatus, &r.PST,          &r.PFATIGUE,     &r.PLREL,        &r.PLRR,
        &r.PLRF,         &r.PMR,           &r.PMRR,         &r.PMRF,         &r.PSMR,         &r.PSMRR,
        &r.SetupFatigue, &r.PSML,          &r.PSMLR,        &r.PCR,          &r.PCLR,         &r.PCL,
        &r.PCRR,         &r.CloserFatigue, &r.SRANKING,     &r.BRRN,         &r.BRLN,         &r.BRRS,
        &r.BRLS,         &r.Positions[1],  &r.Positions[2], &r.Positions[3], &r.Positions[4], &r.HitterCount,
        &r.PitcherCount})
    *f = v++;
  // Codes are written out to the full 20 characters because decoding gives back the padded form; a
  // shorter string here would make the comparison with the decoded record fail.
  r.BatterCode = "XJSMITH             ";
  r.PitcherCode = "PQJONES             ";
  r.PTHROWS = "L";
  // The two bytes differ, so the checks at 103 and 104 also show that the low byte comes first.
  // The offset is odd because 62 + 20 + 20 puts the one-character PTHROWS at 102.
  r.ActiveRosterFlag = 0x0201;

  RecordBytes bytes = Encode(r);
  ASSERT_EQ(bytes.Length(), 105u);
  EXPECT_EQ(bytes.I16(0), 1);
  EXPECT_EQ(bytes.I16(32), 17) << "PCLR, closer ranking against left-handed batters";
  EXPECT_EQ(bytes.I16(36), 19) << "PCRR";
  EXPECT_EQ(bytes.I16(48), 25) << "BRLS";
  EXPECT_EQ(bytes.I16(56), 29) << "POS4";
  EXPECT_EQ(bytes.I16(58), 30);
  EXPECT_EQ(bytes.I16(60), 31);
  EXPECT_EQ(bytes.Text(62, 20), r.BatterCode);
  EXPECT_EQ(bytes.Text(82, 20), r.PitcherCode);
  EXPECT_EQ(bytes.Bytes()[102], 'L');
  EXPECT_EQ(Byte(bytes, 103), 0x01u) << "the last integer sits at the odd offset 103";
  EXPECT_EQ(Byte(bytes, 104), 0x02u);

  EXPECT_EQ(DecodeRosterRecord(bytes), r);
  // Decoding and encoding arbitrary bytes must give the same bytes back. This catches a byte that
  // the codec drops or tidies up, even where the hand-filled record above has no check.
  RecordBytes any = Pattern(105);
  EXPECT_EQ(Encode(DecodeRosterRecord(any)).Bytes(), any.Bytes());
}

TEST(PlayerRecords, BattingRecordRoundTripsAtItsOffsets) {
  BattingRecord r;
  // A BattingField's numeric value is its byte offset, so the cast walks all 33 fields and each
  // one holds 1000 plus its own offset.
  for (size_t off = 0; off < 66; off += 2) FieldOf(r, BattingField(off)) = static_cast<int16_t>(1000 + off);
  // Replaces the 1000 at offset 0 with a negative number: -2 is 0xFFFE, stored as FE and then FF.
  r.GameAtBats = -2;
  RecordBytes bytes = Encode(r);
  ASSERT_EQ(bytes.Length(), 66u);
  EXPECT_EQ(Byte(bytes, 0), 0xFEu);
  EXPECT_EQ(Byte(bytes, 1), 0xFFu);
  EXPECT_EQ(bytes.I16(30), 1030) << "season at-bats";
  EXPECT_EQ(r.SeasonAtBats, 1030);
  EXPECT_EQ(r.CurrentHitStreak, 1026);
  EXPECT_EQ(r.GameErrors, 1056);
  EXPECT_EQ(r.SeasonPassedBalls, 1062);
  // 1064 is 0x0428, so the last field must be stored as 0x28 followed by 0x04.
  EXPECT_EQ(Byte(bytes, 64), (1064 & 0xFF));
  EXPECT_EQ(Byte(bytes, 65), (1064 >> 8));
  EXPECT_EQ(DecodeBattingRecord(bytes), r);
  RecordBytes any = Pattern(66);
  EXPECT_EQ(Encode(DecodeBattingRecord(any)).Bytes(), any.Bytes());
}

TEST(PlayerRecords, PitchingRecordRoundTripsAtItsOffsets) {
  PitchingRecord r;
  r.GameInningsPitched = 2.997f;
  r.SeasonInningsPitched = 101.33f;
  // Offsets 0 to 3 and 24 to 27 hold the two innings values as four-byte floats. The loop starts
  // at 4 and skips 24 and 26 because no 16-bit field lives there.
  for (size_t off = 4; off < 72; off += 2)
    if (off != 24 && off != 26) FieldOf(r, PitchingField(off)) = static_cast<int16_t>(2000 + off);
  RecordBytes bytes = Encode(r);
  ASSERT_EQ(bytes.Length(), 72u);
  // The floats are copied out of the raw bytes, not decoded, so the check does not depend on the
  // decoder. Exact equality is right here because the values are only copied and never calculated
  // with.
  float game, season;
  std::memcpy(&game, bytes.Bytes().data() + 0, 4);
  std::memcpy(&season, bytes.Bytes().data() + 24, 4);
  EXPECT_EQ(game, 2.997f);
  EXPECT_EQ(season, 101.33f);
  EXPECT_EQ(bytes.I16(4), 2004) << "singles allowed in the game";
  EXPECT_EQ(r.SeasonSinglesAllowed, 2028);
  EXPECT_EQ(r.EntryBaseState, 2048);
  EXPECT_EQ(r.GameWildPitches, 2056);
  EXPECT_EQ(bytes.I16(70), 2070);
  EXPECT_EQ(r.EntryHomeRuns, 2070);
  EXPECT_EQ(DecodePitchingRecord(bytes), r);
  RecordBytes any = Pattern(72);
  EXPECT_EQ(Encode(DecodePitchingRecord(any)).Bytes(), any.Bytes());
}

TEST(PlayerRecords, TeamRecordRoundTripsAtItsOffsets) {
  TeamRecord r;
  r.Wins = 90;
  r.Losses = 72;
  // GameResults is indexed from 1, with game n stored at 4 + 2 * (n - 1). Game 2 holds 302 at
  // offset 6 and game 162 holds 462 at offset 326, so a shift by one slot shows up at both ends.
  for (int n = 1; n <= 162; ++n) r.GameResults[n] = static_cast<int16_t>(n % 2 ? 1 : 300 + n);
  r.GamesPlayed = 162;
  r.GameDoublePlays = 3;
  r.SeasonDoublePlays = 150;
  r.GameLeftOnBase = 8;
  r.SeasonLeftOnBase = 1100;
  RecordBytes bytes = Encode(r);
  // Two counters take 4 bytes, 162 results take 324 and the five remaining counters take 10, which
  // makes 338.
  ASSERT_EQ(bytes.Length(), 338u);
  EXPECT_EQ(bytes.I16(2), 72);
  EXPECT_EQ(bytes.I16(4), 1) << "game 1";
  EXPECT_EQ(bytes.I16(6), 302) << "game 2";
  EXPECT_EQ(bytes.I16(326), 462) << "game 162";
  EXPECT_EQ(bytes.I16(328), 162);
  EXPECT_EQ(bytes.I16(330), 3);
  EXPECT_EQ(bytes.I16(336), 1100);
  EXPECT_EQ(DecodeTeamRecord(bytes), r);
  RecordBytes any = Pattern(338);
  EXPECT_EQ(Encode(DecodeTeamRecord(any)).Bytes(), any.Bytes());
}

// Every named field lands at its own offset and nowhere else.
TEST(PlayerRecords, EachNamedFieldIsItsOffset) {
  // True when the two bytes at off and off + 1 are non-zero and the rest are zero. It relies on a
  // default record encoding to zeros throughout, so a stray default value would fail it as well.
  auto onlyAt = [](const RecordBytes& b, size_t off) {
    for (size_t i = 0; i < b.Length(); ++i)
      if ((i == off || i == off + 1) != (b.Bytes()[i] != 0)) return false;
    return true;
  };
  std::set<std::string_view> names;
  for (size_t off = 0; off < 66; off += 2) {
    BattingRecord r;
    // 0x0101 sets both bytes of the field; a plain 1 would leave the high byte zero and onlyAt
    // would return false.
    FieldOf(r, BattingField(off)) = 0x0101;
    EXPECT_TRUE(onlyAt(Encode(r), off)) << FieldName(BattingField(off));
    names.insert(FieldName(BattingField(off)));
  }
  for (size_t off = 4; off < 72; off += 2) {
    if (off == 24 || off == 26) continue;  // season innings, a real
    PitchingRecord r;
    FieldOf(r, PitchingField(off)) = 0x0101;
    EXPECT_TRUE(onlyAt(Encode(r), off)) << FieldName(PitchingField(off));
  }
  // These are the team fields outside the game results, which fill offsets 4 to 327 and are
  // reached by game number instead.
  for (size_t off : {0, 2, 328, 330, 332, 334, 336}) {
    TeamRecord r;
    FieldOf(r, TeamField(off)) = 0x0101;
    EXPECT_TRUE(onlyAt(Encode(r), off)) << FieldName(TeamField(off));
  }
  // The set drops duplicates, so two offsets sharing a name would leave fewer than 66 / 2 = 33
  // entries.
  EXPECT_EQ(names.size(), 33u) << "every batting field has its own name";
  EXPECT_EQ(FieldName(BattingField::GamePassedBalls), "GamePassedBalls");
}

// ------------------------------------------------------- damaged files

TEST_F(PlayerFiles, StatisticsFileOfWrongSizeIsReportedByName) {
  struct Case {
    const char* name;
    size_t size;
  };
  // A batting record is 66 bytes. The sizes are one less, one more, exactly two records and
  // nothing at all, so a reader that accepts any multiple of 66 or just takes the first 66 bytes
  // would be caught.
  const Case cases[] = {{"SHORT.BST", 65}, {"LONG.BST", 67}, {"TWO.BST", 132}, {"EMPTY.BST", 0}};
  for (const Case& c : cases) {
    fs::path f = dir / c.name;
    WriteBytes(f, std::string(c.size, '\x01'));
    try {
      ReadBattingRecord(f);
      // Reached only when the read did not throw. EXPECT_THROW is not used here because the
      // exception's file and message are examined below.
      ADD_FAILURE() << c.name << " was read";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.File(), f);
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
    }
    // A change refuses it too and leaves it as it was.
    EXPECT_THROW(AddToField(f, BattingField::GameAtBats, 1), DataFileError) << c.name;
    EXPECT_THROW(WriteBattingRecord(f, BattingRecord{}), DataFileError) << c.name;
    // Comparing the whole content shows that the size is checked before the file is truncated or
    // written to.
    EXPECT_EQ(ReadWholeFile(f), std::string(c.size, '\x01')) << c.name;
  }
  WriteBytes(dir / "T.TST", std::string(337, '\0'));
  EXPECT_THROW(ReadTeamRecord(dir / "T.TST"), DataFileError);
  // The name plays no part in the check: 66 bytes would be a valid batting record, but a pitching
  // record needs 72.
  WriteBytes(dir / "P.PST", std::string(66, '\0'));  // a batting-sized file under a pitching name
  EXPECT_THROW(ReadPitchingRecord(dir / "P.PST"), DataFileError);
}

TEST_F(PlayerFiles, MissingFilesAreErrorsAndNeverCreated) {
  // Neither the file nor its team folder exists. The existence checks at the end catch an open
  // mode that creates a file before the read fails.
  fs::path f = dir / "YANKEES" / "NOBODY.BST";
  EXPECT_THROW(ReadBattingRecord(f), DataFileError);
  EXPECT_THROW(AddToField(f, BattingField::GameAtBats, 1), DataFileError);
  EXPECT_THROW(SetField(dir / "X.PST", PitchingField::EntryBaseState, 3), DataFileError);
  EXPECT_THROW(ReadRosterCounts(dir / "X.ROS"), DataFileError);
  EXPECT_THROW(ReadRoster(dir / "X.ROS"), DataFileError);
  EXPECT_FALSE(fs::exists(f));
  EXPECT_FALSE(fs::exists(dir / "X.PST"));
  EXPECT_FALSE(fs::exists(dir / "X.ROS"));
}

TEST_F(PlayerFiles, DamagedRostersAreReportedByName) {
  fs::path f = dir / "CUBS.ROS";
  // Record 100 carries the hitter and pitcher counts, so a file of 99 records leaves the reader
  // with no idea how many players it holds.
  WriteBytes(f, std::string(105 * 99, '\0'));  // no counts record
  EXPECT_THROW(ReadRosterCounts(f), DataFileError);
  EXPECT_THROW(ReadRoster(f), DataFileError);
  // Record 1 is whole here, yet the three stray bytes after record 100 must still make the read
  // fail: the file length is checked, not just the part being read.
  WriteBytes(f, std::string(105 * 100 + 3, '\0'));
  EXPECT_THROW(ReadRosterRecord(f, 1), DataFileError);

  struct Counts {
    int16_t hitters, pitchers;
  };
  // 60 + 40 is one more than the 99 player slots. The negative pairs add up to 9, which a check of
  // the sum alone would let through, so each count has to be tested by itself.
  for (Counts c : {Counts{60, 40}, Counts{-1, 10}, Counts{10, -1}}) {
    RecordBytes record100(105);
    // Offsets 58 and 60 are HitterCount and PitcherCount, the same places the roster round trip
    // checks.
    record100.SetI16(58, c.hitters);
    record100.SetI16(60, c.pitchers);
    std::string bytes(105 * 99, '\0');
    WriteBytes(f, bytes + record100.Bytes());
    try {
      ReadRoster(f);
      ADD_FAILURE() << c.hitters << "+" << c.pitchers << " was read";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.File(), f);
    }
    // The counts are checked when they are read alone too, so a caller that never loads the whole
    // roster gets the same error.
    EXPECT_THROW(ReadRosterCounts(f), DataFileError);
  }
}

// ------------------------------------------------------------------ rosters

TEST_F(PlayerFiles, RosterHoldsHittersThenPitchersAndCountsInRecord100) {
  Roster roster;
  for (const char* code : {"XAAARON", "XBBONDS", "XCCOBB"}) {
    RosterRecord r;
    r.BatterCode = code;
    // WriteRoster and ReadRoster give back padded codes, so the short code is sent through the
    // codec first; otherwise the comparison of hitters further down would fail on the missing
    // blanks.
    roster.Hitters.push_back(DecodeRosterRecord(Encode(r)));  // stored form, padded to 20
  }
  for (const char* code : {"PDDEAN", "PEEYOUNG"}) {
    RosterRecord r;
    r.PitcherCode = code;
    r.PTHROWS = "R";
    roster.Pitchers.push_back(DecodeRosterRecord(Encode(r)));
  }
  fs::path f = dir / "CARDINAL.ROS";
  WriteRoster(f, roster);
  // The file has 100 records however few players there are: three hitters in records 1 to 3, two
  // pitchers in 4 and 5, and the counts in record 100.
  EXPECT_EQ(fs::file_size(f), 100u * 105u);
  RosterCounts counts = ReadRosterCounts(f);
  EXPECT_EQ(counts.Hitters, 3);
  EXPECT_EQ(counts.Pitchers, 2);
  // Record numbers start at 1 and pitcher i is at the hitter count plus i, so the first pitcher is
  // 3 + 1 = 4. Adding a hitter therefore moves every pitcher.
  EXPECT_EQ(ReadRosterRecord(f, 4).PitcherCode, "PDDEAN              ");
  EXPECT_EQ(ReadRosterRecord(f, 5).PitcherCode, "PEEYOUNG            ");

  // Whatever lies between the last pitcher and record 100 is not read.
  RosterRecord junk;
  junk.BatterCode = "JUNK";
  // Record 50 lies past the fifth and last player but before the counts, so the roster read below
  // must come out unchanged.
  WriteRosterRecord(f, 50, junk);
  Roster back = ReadRoster(f);
  EXPECT_EQ(back.Hitters, roster.Hitters);
  EXPECT_EQ(back.Pitchers, roster.Pitchers);

  // One player's ratings rewritten in place.
  RosterRecord rated = back.Pitchers[0];
  rated.PST = 1;
  rated.SRANKING = 2;
  WriteRosterRecord(f, 4, rated);
  EXPECT_EQ(ReadRosterRecord(f, 4), rated);
  EXPECT_EQ(fs::file_size(f), 100u * 105u);
  // Rewriting one record needs an existing roster; a file made from a single record would have no
  // counts.
  EXPECT_THROW(WriteRosterRecord(dir / "NONE.ROS", 1, rated), DataFileError);
  EXPECT_FALSE(fs::exists(dir / "NONE.ROS"));
}

TEST_F(PlayerFiles, RosterOfMoreThan99PlayersIsRefused) {
  Roster roster;
  roster.Hitters.resize(60);
  // 60 + 39 fills records 1 to 99 exactly. One more pitcher would need record 100, where the
  // counts are kept.
  roster.Pitchers.resize(39);
  WriteRoster(dir / "FULL.ROS", roster);
  EXPECT_EQ(ReadRoster(dir / "FULL.ROS").Pitchers.size(), 39u);
  roster.Pitchers.resize(40);
  // The size is refused with length_error, not DataFileError, because the fault is in the roster
  // passed in and not in a file. It must be thrown before the file is opened, as the next check
  // shows.
  EXPECT_THROW(WriteRoster(dir / "OVER.ROS", roster), std::length_error);
  EXPECT_FALSE(fs::exists(dir / "OVER.ROS"));
}

// --------------------------------------------------------------- file names

TEST_F(PlayerFiles, PlayerFileNameRule) {
  struct Case {
    const char* team;
    const char* code;  // nullptr for the team's own files
    int kind;          // 0 roster / batting, 1 team / pitching
    const char* expected;
  };
  // The folder keeps the whole trimmed team name while the file stem stops at seven characters: "
  // WHITE SOX  " gives the folder "WHITE SOX" and the stem "WHITE S". For the code " AB C" the
  // trimmed length is 4, and the first four characters of the untrimmed code are " AB ", so the
  // stem keeps its leading blank.
  const Case cases[] = {
      {"YANKEES", nullptr, 0, "YANKEES/YANKEES.ROS"},
      {"  WHITE SOX  ", nullptr, 1, "WHITE SOX/WHITE S.TST"},  // trimmed; the blank stays in the stem
      {"RED SOX", nullptr, 0, "RED SOX/RED SOX.ROS"},
      {"DIAMONDBACKS", nullptr, 0, "DIAMONDBACKS/DIAMOND.ROS"},  // 12 characters cut to 7
      {"SOX", nullptr, 1, "SOX/SOX.TST"},                        // 3 characters kept whole
      {"YANKEES", "ABC", 0, "YANKEES/ABC.BST"},
      {"YANKEES", "XJSMITH             ", 1, "YANKEES/XJSMITH.PST"},  // a roster code as stored
      {"YANKEES", "ABCDEFGHIJKL", 0, "YANKEES/ABCDEFG.BST"},
      {"YANKEES", "JRODRIGUE", 0, "YANKEES/JRODRIG.BST"},  // nine characters keep seven
      {"YANKEES", "DUMMY", 0, "YANKEES/DUMMY.BST"},        // a placeholder forms a name like any other
      {"YANKEES", "XJ SMITH", 0, "YANKEES/XJ SMIT.BST"},
      // The length comes from the trimmed code, the characters from the code as given.
      {"YANKEES", " AB C", 0, "YANKEES/ AB .BST"},
  };
  for (const Case& c : cases) {
    // A null code selects the overload for the team's own files, and the same kind number then
    // means something else in each branch.
    fs::path got = c.code ? PlayerFileName(dir, c.team, c.code, c.kind ? PlayerFile::Pitching : PlayerFile::Batting)
                          : PlayerFileName(dir, c.team, c.kind ? TeamFile::Team : TeamFile::Roster);
    EXPECT_EQ(got, dir / c.expected) << c.team << " / " << (c.code ? c.code : "");
  }
  // Callers must keep codes distinct within their first seven characters, or two players of a team
  // would read and write one record.
  EXPECT_EQ(PlayerFileName(dir, "GIANTS", "XMCCOVEY1", PlayerFile::Batting),
            PlayerFileName(dir, "GIANTS", "XMCCOVEY2", PlayerFile::Batting))
      << "codes that agree in seven characters name the same file";
  EXPECT_EQ(TeamFolder(dir, " WHITE SOX "), dir / "WHITE SOX");
}

TEST(FileStems, StemLengthIsAtMostSevenOfTheTrimmedName) {
  struct Case {
    const char* name;
    int16_t length;
  };
  // The length is the smaller of 7 and the trimmed length. Blanks alone give 0, and a 20-character
  // stored code counts only its visible part, so XJONES gives 6.
  for (Case c : {Case{"", 0}, Case{"   ", 0}, Case{"ABC", 3}, Case{"  ABC  ", 3}, Case{"ABCDEFG", 7},
                 Case{"ABCDEFGHI", 7}, Case{"XJSMITH             ", 7}, Case{"XJONES              ", 6}})
    EXPECT_EQ(FileStemLength(c.name), c.length) << '"' << c.name << '"';
  EXPECT_EQ(FileStem("XJONES              "), "XJONES");
}

TEST_F(PlayerFiles, ExistingFilesMatchWithoutRegardToCase) {
  // The files are left empty on purpose: the lookup goes by name only, so it must succeed although
  // no valid record is inside.
  WriteBytes(dir / "Yankees" / "yankees.ros", "");
  WriteBytes(dir / "Yankees" / "xjsmith.pst", "");
  WriteBytes(dir / "Yankees" / "XBROWN.bst", "");
  EXPECT_EQ(PlayerFileName(dir, "YANKEES", TeamFile::Roster), dir / "Yankees" / "yankees.ros");
  EXPECT_EQ(PlayerFileName(dir, "YANKEES", "XJSMITH", PlayerFile::Pitching), dir / "Yankees" / "xjsmith.pst");
  // Folder and file are matched separately, and each comes back spelled as it is on disk, whatever
  // the spelling asked for.
  EXPECT_EQ(PlayerFileName(dir, "yankees", "xbrown", PlayerFile::Batting), dir / "Yankees" / "XBROWN.bst");
  EXPECT_EQ(TeamFolder(dir, "YANKEES"), dir / "Yankees");
  // A file not there yet comes back in capitals inside the existing folder.
  EXPECT_EQ(PlayerFileName(dir, "YANKEES", TeamFile::Team), dir / "Yankees" / "YANKEES.TST");
}

TEST_F(PlayerFiles, NamesThatWouldLeaveTheTeamFolderAreRefused) {
  // Blank names, the two dot names and both kinds of slash are refused, since each would point at
  // the root folder, its parent or some other folder.
  for (const char* team : {"", "   ", ".", "..", "../ROYALS", "A/B", "A\\B"})
    EXPECT_THROW(PlayerFileName(dir, team, TeamFile::Roster), std::invalid_argument) << team;
  // Each of these codes has its separator within the first seven characters, so it would survive
  // the cut and end up in the path.
  for (const char* code : {"../../X", "XA/B", "X\\Y"})
    EXPECT_THROW(PlayerFileName(dir, "YANKEES", code, PlayerFile::Batting), std::invalid_argument) << code;
  // A separator past the seventh character never reaches the file name.
  EXPECT_EQ(PlayerFileName(dir, "YANKEES", "XABCDEF/Z", PlayerFile::Batting), dir / "YANKEES" / "XABCDEF.BST");
}

// ------------------------------------------------ game part and season part

BattingRecord DistinctBatting() {
  // Each field gets 100 plus its offset, so a season total that took the wrong game field would
  // come out with a different sum.
  BattingRecord r;
  for (size_t off = 0; off < 66; off += 2) FieldOf(r, BattingField(off)) = static_cast<int16_t>(100 + off);
  return r;
}

PitchingRecord DistinctPitching() {
  PitchingRecord r;
  // Whole numbers are used because their float sum is exact, which lets the posting test compare
  // with 52 directly.
  r.GameInningsPitched = 2.0f;
  r.SeasonInningsPitched = 50.0f;
  for (size_t off = 4; off < 72; off += 2)
    if (off != 24 && off != 26) FieldOf(r, PitchingField(off)) = static_cast<int16_t>(100 + off);
  return r;
}

// Game fields become zero on both clearing and posting, Season fields grow by their game field on
// posting only, and Kept fields stay as they are, apart from the hit streaks when a game is
// posted.
enum class Role { Game, Season, Kept };

// The batting fields by role; a season field names the game field added into it.
struct BattingRole {
  BattingField field;
  Role role;
  // Meaningful only in Season rows. The {} in other rows is offset 0, which is GameAtBats, so the
  // role must be tested before this is used.
  BattingField game;
};

// The rows cover all 33 fields in offset order. The game-part tests look only at what is listed,
// so a field without a row goes unchecked there.
constexpr BattingRole kBattingRoles[] = {
    {BattingField::GameAtBats, Role::Game, {}},
    {BattingField::GameSingles, Role::Game, {}},
    {BattingField::GameDoubles, Role::Game, {}},
    {BattingField::GameTriples, Role::Game, {}},
    {BattingField::GameHomeRuns, Role::Game, {}},
    {BattingField::GameSacrificeFlies, Role::Game, {}},
    {BattingField::GameWalks, Role::Game, {}},
    {BattingField::GameHitByPitch, Role::Game, {}},
    {BattingField::GameStrikeouts, Role::Game, {}},
    {BattingField::GameStolenBases, Role::Game, {}},
    {BattingField::GameCaughtStealing, Role::Game, {}},
    {BattingField::GameRunsBattedIn, Role::Game, {}},
    {BattingField::GameRunsScored, Role::Game, {}},
    {BattingField::CurrentHitStreak, Role::Kept, {}},  // the streak rule is checked apart
    {BattingField::LongestHitStreak, Role::Kept, {}},
    {BattingField::SeasonAtBats, Role::Season, BattingField::GameAtBats},
    {BattingField::SeasonSingles, Role::Season, BattingField::GameSingles},
    {BattingField::SeasonDoubles, Role::Season, BattingField::GameDoubles},
    {BattingField::SeasonTriples, Role::Season, BattingField::GameTriples},
    {BattingField::SeasonHomeRuns, Role::Season, BattingField::GameHomeRuns},
    {BattingField::SeasonSacrificeFlies, Role::Season, BattingField::GameSacrificeFlies},
    {BattingField::SeasonWalks, Role::Season, BattingField::GameWalks},
    {BattingField::SeasonHitByPitch, Role::Season, BattingField::GameHitByPitch},
    {BattingField::SeasonStrikeouts, Role::Season, BattingField::GameStrikeouts},
    {BattingField::SeasonStolenBases, Role::Season, BattingField::GameStolenBases},
    {BattingField::SeasonCaughtStealing, Role::Season, BattingField::GameCaughtStealing},
    {BattingField::SeasonRunsBattedIn, Role::Season, BattingField::GameRunsBattedIn},
    {BattingField::SeasonRunsScored, Role::Season, BattingField::GameRunsScored},
    {BattingField::GameErrors, Role::Game, {}},
    {BattingField::SeasonErrors, Role::Season, BattingField::GameErrors},
    {BattingField::GamePassedBalls, Role::Game, {}},
    {BattingField::SeasonPassedBalls, Role::Season, BattingField::GamePassedBalls},
    {BattingField::GamesPlayed, Role::Kept, {}},
};

struct PitchingRole {
  PitchingField field;
  Role role;
  // As in the batting table, used only for Season rows; {} here is offset 0, where the game
  // innings float starts, and not a 16-bit field at all.
  PitchingField game;
};

// The two innings values have no rows because they are floats that FieldOf does not reach; the
// tests check them separately.
constexpr PitchingRole kPitchingRoles[] = {
    {PitchingField::GameSinglesAllowed, Role::Game, {}},
    {PitchingField::GameDoublesAllowed, Role::Game, {}},
    {PitchingField::GameTriplesAllowed, Role::Game, {}},
    {PitchingField::GameHomeRunsAllowed, Role::Game, {}},
    {PitchingField::GameWalks, Role::Game, {}},
    {PitchingField::GameStrikeouts, Role::Game, {}},
    {PitchingField::GameEarnedRuns, Role::Game, {}},
    {PitchingField::GameWins, Role::Game, {}},
    {PitchingField::GameLosses, Role::Game, {}},
    {PitchingField::GameSaves, Role::Game, {}},
    {PitchingField::SeasonSinglesAllowed, Role::Season, PitchingField::GameSinglesAllowed},
    {PitchingField::SeasonDoublesAllowed, Role::Season, PitchingField::GameDoublesAllowed},
    {PitchingField::SeasonTriplesAllowed, Role::Season, PitchingField::GameTriplesAllowed},
    {PitchingField::SeasonHomeRunsAllowed, Role::Season, PitchingField::GameHomeRunsAllowed},
    {PitchingField::SeasonWalks, Role::Season, PitchingField::GameWalks},
    {PitchingField::SeasonStrikeouts, Role::Season, PitchingField::GameStrikeouts},
    {PitchingField::SeasonEarnedRuns, Role::Season, PitchingField::GameEarnedRuns},
    {PitchingField::SeasonWins, Role::Season, PitchingField::GameWins},
    {PitchingField::SeasonLosses, Role::Season, PitchingField::GameLosses},
    {PitchingField::SeasonSaves, Role::Season, PitchingField::GameSaves},
    {PitchingField::EntryBaseState, Role::Kept, {}},
    {PitchingField::GamesRested, Role::Kept, {}},
    {PitchingField::CompleteGames, Role::Kept, {}},
    {PitchingField::Shutouts, Role::Kept, {}},
    {PitchingField::GameWildPitches, Role::Game, {}},
    {PitchingField::SeasonWildPitches, Role::Season, PitchingField::GameWildPitches},
    {PitchingField::GameRunsAllowed, Role::Game, {}},
    {PitchingField::SeasonRunsAllowed, Role::Season, PitchingField::GameRunsAllowed},
    {PitchingField::GamesPitched, Role::Kept, {}},
    {PitchingField::GamesStarted, Role::Kept, {}},
    {PitchingField::EntryVisitorRuns, Role::Kept, {}},
    {PitchingField::EntryHomeRuns, Role::Kept, {}},
};

TEST(GamePart, ClearingTheGameZeroesExactlyTheGamePart) {
  // Expected values come from this untouched copy, so a season or kept field that was altered by
  // mistake cannot pass by being compared with itself.
  const BattingRecord before = DistinctBatting();
  BattingRecord b = before;
  ClearGamePart(b);
  for (const auto& row : kBattingRoles)
    EXPECT_EQ(FieldOf(b, row.field), row.role == Role::Game ? 0 : FieldOf(before, row.field)) << FieldName(row.field);

  const PitchingRecord pBefore = DistinctPitching();
  PitchingRecord p = pBefore;
  ClearGamePart(p);
  EXPECT_EQ(p.GameInningsPitched, 0.0f);
  EXPECT_EQ(p.SeasonInningsPitched, 50.0f);
  for (const auto& row : kPitchingRoles)
    EXPECT_EQ(FieldOf(p, row.field), row.role == Role::Game ? 0 : FieldOf(pBefore, row.field)) << FieldName(row.field);

  TeamRecord t;
  t.Wins = 5;
  t.Losses = 6;
  // The first and last slots are set so that a clear running into either end of the results would
  // show.
  t.GameResults[1] = 1;
  t.GameResults[162] = 1;
  t.GamesPlayed = 11;
  t.GameDoublePlays = 2;
  t.SeasonDoublePlays = 20;
  t.GameLeftOnBase = 7;
  t.SeasonLeftOnBase = 70;
  // The expected record is built from the full one with just the two game counters zeroed, so the
  // comparison covers the wins, losses and results as well.
  TeamRecord tExpected = t;
  tExpected.GameDoublePlays = 0;
  tExpected.GameLeftOnBase = 0;
  ClearGamePart(t);
  EXPECT_EQ(t, tExpected);
}

TEST(GamePart, PostingAddsTheGameIntoTheSeasonAndZeroesIt) {
  const BattingRecord before = DistinctBatting();
  BattingRecord b = before;
  PostGamePart(b);
  // For example, SeasonAtBats starts at 130 and GameAtBats at 100, so posting must leave 230 and
  // 0.
  for (const auto& row : kBattingRoles) {
    int expected = row.role == Role::Game     ? 0
                   : row.role == Role::Season ? FieldOf(before, row.field) + FieldOf(before, row.game)
                                              : FieldOf(before, row.field);
    // The current streak goes from 126 to 127. The longest is 128 and is not passed, which is why
    // its row can stay Kept without a special case.
    if (row.field == BattingField::CurrentHitStreak) expected += 1;  // the game had hits
    EXPECT_EQ(FieldOf(b, row.field), expected) << FieldName(row.field);
  }

  const PitchingRecord pBefore = DistinctPitching();
  PitchingRecord p = pBefore;
  // The caller supplies the rounding of innings. Returning the value as it is leaves the plain
  // sum, 2 + 50.
  PostGamePart(p, [](float ip) { return ip; });
  EXPECT_EQ(p.GameInningsPitched, 0.0f);
  EXPECT_EQ(p.SeasonInningsPitched, 52.0f);
  for (const auto& row : kPitchingRoles) {
    int expected = row.role == Role::Game     ? 0
                   : row.role == Role::Season ? FieldOf(pBefore, row.field) + FieldOf(pBefore, row.game)
                                              : FieldOf(pBefore, row.field);
    EXPECT_EQ(FieldOf(p, row.field), expected) << FieldName(row.field);
  }

  TeamRecord t;
  t.GameResults[3] = 1;
  t.GamesPlayed = 3;
  t.GameDoublePlays = 2;
  t.SeasonDoublePlays = 20;
  t.GameLeftOnBase = 7;
  t.SeasonLeftOnBase = 70;
  PostGamePart(t);
  EXPECT_EQ(t.GameDoublePlays, 0);
  EXPECT_EQ(t.SeasonDoublePlays, 22);
  EXPECT_EQ(t.GameLeftOnBase, 0);
  EXPECT_EQ(t.SeasonLeftOnBase, 77);
  EXPECT_EQ(t.GameResults[3], 1);
  // Posting moves the two game counters only; counting the game and recording its result are left
  // to other calls.
  EXPECT_EQ(t.GamesPlayed, 3);
}

TEST(GamePart, PostedInningsAreRoundedPartsRoundedAgain) {
  PitchingRecord p;
  p.GameInningsPitched = 2.9f;
  p.SeasonInningsPitched = 3.9f;
  // Truncation shows that each part is rounded before the addition: 2 + 3 gives 5, while cutting
  // the raw sum of 6.8 would give 6.
  PostGamePart(p, [](float ip) { return static_cast<float>(static_cast<int>(ip)); });
  EXPECT_EQ(p.SeasonInningsPitched, 5.0f) << "trunc(trunc(2.9) + trunc(3.9))";
  EXPECT_EQ(p.GameInningsPitched, 0.0f);
}

TEST(GamePart, HitStreakAfterAGame) {
  // The streak depends on the at-bats and hits of the game, so posting has to look at them before
  // it zeroes them.
  struct Case {
    int16_t atBats, singles, homeRuns, walks, current, longest;
    int16_t wantCurrent, wantLongest;
  };
  const Case cases[] = {
      {4, 1, 0, 0, 3, 5, 4, 5},  // a hit extends the streak
      {4, 0, 1, 0, 5, 5, 6, 6},  // and raises the longest when it passes it
      {2, 0, 0, 2, 3, 5, 0, 5},  // walks only: at-bats include walks, so the streak ends
      {3, 0, 0, 0, 3, 5, 0, 5},  // hitless
      {0, 0, 0, 0, 3, 5, 3, 5},  // did not bat: kept
  };
  for (const Case& c : cases) {
    BattingRecord r;
    r.GameAtBats = c.atBats;
    r.GameSingles = c.singles;
    r.GameHomeRuns = c.homeRuns;
    r.GameWalks = c.walks;
    r.CurrentHitStreak = c.current;
    r.LongestHitStreak = c.longest;
    PostGamePart(r);
    EXPECT_EQ(r.CurrentHitStreak, c.wantCurrent) << c.atBats << " AB, " << c.walks << " BB";
    EXPECT_EQ(r.LongestHitStreak, c.wantLongest);
    // With the game part zeroed, posting the record again counts as a game without batting and
    // leaves the streak alone.
    EXPECT_EQ(r.GameAtBats, 0);
  }
}

TEST(GamePart, SeasonTotalPast16BitsIsRefusedAndNothingChanges) {
  BattingRecord b = DistinctBatting();
  // GameRunsScored is 124, so the total would be 32891. Many other season fields come before this
  // one in the record, so all sums must be checked before the first is stored, or the comparison
  // below would find some already posted.
  b.SeasonRunsScored = 32767;
  const BattingRecord before = b;
  EXPECT_THROW(PostGamePart(b), std::overflow_error);
  EXPECT_EQ(b, before);

  PitchingRecord p = DistinctPitching();
  p.SeasonRunsAllowed = 32767;
  const PitchingRecord pBefore = p;
  EXPECT_THROW(PostGamePart(p, [](float ip) { return ip; }), std::overflow_error);
  // The same rule for pitching: 32767 + 160 does not fit, and the game must remain unposted so
  // that it is not lost or counted twice.
  EXPECT_EQ(p, pBefore);
}

TEST(GamePart, GameResultsBeyondTheLastSlotAreNotWritten) {
  TeamRecord t;
  t.GamesPlayed = 162;
  EXPECT_TRUE(SetGameResult(t, 162, 1));
  EXPECT_EQ(t.GameResults[162], 1);
  TeamRecord before = t;
  // By the stored layout, slot 163 would fall at offset 328, where GamesPlayed is, and slot 0 at
  // offset 2, where Losses is. Both numbers are reported as false and leave the record as it was.
  EXPECT_FALSE(SetGameResult(t, 163, 1));
  EXPECT_FALSE(SetGameResult(t, 0, 1));
  EXPECT_EQ(t, before);
}

// ---------------------------------------------------- one field in a file

TEST_F(PlayerFiles, OneFieldIsChangedInPlace) {
  fs::path bst = PlayerFileName(dir, "YANKEES", "XJSMITH", PlayerFile::Batting);
  fs::create_directories(bst.parent_path());
  BattingRecord start = DistinctBatting();
  // The last argument is true here because the file does not exist yet; the pitching and team
  // files below are first written the same way.
  WriteBattingRecord(bst, start, true);
  ASSERT_EQ(fs::file_size(bst), 66u);

  AddToField(bst, BattingField::GameAtBats, 1);
  // GameAtBats starts at 100, so the second call returns 102, and the -1 after it leaves 101 in
  // the file. Comparing the whole record then shows that no neighbouring field moved.
  BattingRecord r = AddToField(bst, BattingField::GameAtBats, 1);
  EXPECT_EQ(r.GameAtBats, start.GameAtBats + 2) << "the record as written comes back";
  AddToField(bst, BattingField::GameAtBats, -1);
  BattingRecord expected = start;
  expected.GameAtBats = static_cast<int16_t>(start.GameAtBats + 1);
  EXPECT_EQ(ReadBattingRecord(bst), expected);
  EXPECT_EQ(fs::file_size(bst), 66u);

  SetField(bst, BattingField::GameErrors, 32767);
  // In a file the overflow is reported as DataFileError, unlike the overflow_error that posting a
  // record in memory throws.
  EXPECT_THROW(AddToField(bst, BattingField::GameErrors, 1), DataFileError);
  EXPECT_EQ(ReadBattingRecord(bst).GameErrors, 32767) << "a refused sum writes nothing";

  fs::path pst = PlayerFileName(dir, "YANKEES", "PJONES", PlayerFile::Pitching);
  WritePitchingRecord(pst, PitchingRecord{}, true);
  // Each pass is a complete read, change and write, so the third one must build on what the first
  // two stored. The sum of three 0.333f steps may be off in the last bits, hence EXPECT_FLOAT_EQ
  // below.
  for (int out = 0; out < 3; ++out)
    ChangePitchingRecord(pst, [](PitchingRecord& p) { p.GameInningsPitched += 0.333f; });
  // Several fields change in one write here, and the innings stored by the loop must survive it.
  ChangePitchingRecord(pst, [](PitchingRecord& p) {
    p.EntryBaseState = 3;
    p.EntryVisitorRuns = 4;
    p.EntryHomeRuns = 2;
  });
  PitchingRecord p = ReadPitchingRecord(pst);
  EXPECT_FLOAT_EQ(p.GameInningsPitched, 0.999f);
  EXPECT_EQ(p.EntryBaseState, 3);
  EXPECT_EQ(p.EntryVisitorRuns, 4);
  EXPECT_EQ(p.EntryHomeRuns, 2);

  fs::path tst = PlayerFileName(dir, "YANKEES", TeamFile::Team);
  WriteTeamRecord(tst, TeamRecord{}, true);
  AddToField(tst, TeamField::GameLeftOnBase, 2);
  EXPECT_EQ(ReadTeamRecord(tst).GameLeftOnBase, 2);

  // A clear read-change-write of a whole game part.
  ChangeBattingRecord(bst, [](BattingRecord& b) { ClearGamePart(b); });
  EXPECT_EQ(ReadBattingRecord(bst).GameAtBats, 0);
  // Clearing throws the game away without posting it, so the season at-bats are still the 130 they
  // started with.
  EXPECT_EQ(ReadBattingRecord(bst).SeasonAtBats, start.SeasonAtBats);
}

}  // namespace
}  // namespace tvr
