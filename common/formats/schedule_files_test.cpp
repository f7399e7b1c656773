/*
 * Checks the two record codecs on bytes in memory, then the file functions on files in a scratch
 * folder. The codec tests read the raw offsets before decoding, because a round trip alone would
 * still pass if encoding and decoding shared the same wrong layout. The file tests cover reading
 * past the end, a missing file and a file of the wrong length, and they check that a failed read
 * creates nothing.
 */
#include "common/formats/schedule_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/storage/file_io.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// The process number and the test name make up the folder name, so tests running at the same time
// do not share files.
class ScheduleFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tvr_sched_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST(ScheduleRecordCodec, FieldsSitAtTheirOffsets) {
  ScheduleRecord g{27, 3, 9, 2};
  RecordBytes b = Encode(g);
  ASSERT_EQ(b.Length(), 8u);
  EXPECT_EQ(b.I16(0), 27);
  EXPECT_EQ(b.I16(2), 3);
  EXPECT_EQ(b.I16(4), 9);
  EXPECT_EQ(b.I16(6), 2);
  EXPECT_EQ(DecodeScheduleRecord(b), g);
  EXPECT_TRUE(g.HasGame());
  EXPECT_FALSE((ScheduleRecord{0, 3, 4, 1}).HasGame());
  EXPECT_FALSE((ScheduleRecord{3, 0, 4, 1}).HasGame());
}

// The fields fill 2 + 9 + 9 + 9 + 2 = 31 bytes, which puts the second name at 11 and the last
// number at 29.
TEST(AutoSeriesRecordCodec, NamesAreCutToNineCharactersAtOddOffsets) {
  AutoSeriesRecord r;
  r.NextGameNumber = 412;
  r.SeriesHomeTeam = AutoSeriesName("  DIAMONDBACKS ");
  r.SeriesVisitorTeam = AutoSeriesName("RED SOX");
  r.StopAtTeam = AutoSeriesName(" ");
  r.TargetGameNumber = -3;
  RecordBytes b = Encode(r);
  ASSERT_EQ(b.Length(), 31u);
  EXPECT_EQ(b.I16(0), 412);
  EXPECT_EQ(b.Text(2, 9), "DIAMONDBA");
  EXPECT_EQ(b.Text(11, 9), "RED SOX  ");
  EXPECT_EQ(b.Text(20, 9), std::string(9, ' '));
  EXPECT_EQ(b.I16(29), -3);
  EXPECT_EQ(DecodeAutoSeriesRecord(b), r);
}

TEST(ScheduleFileName, OneFilePerLeagueButSharedIn2002And2004) {
  const struct {
    int code;
    const char* name;
  } cases[] = {{1, "95al.sch"},    {3, "96al.sch"},  {4, "96nl.sch"},  {7, "02nlal.sch"},
               {8, "02nlal.sch"},  {11, "69nl.sch"}, {12, "69al.sch"}, {13, "04nlal.sch"},
               {14, "04nlal.sch"}, {17, "97nl.sch"}, {18, "97al.sch"}, {22, "56al.sch"}};
  // The odd code is not always the American League: 3 is "96al" but 11 is "69nl". Codes 17 and 18
  // get names too, although the season catalogue marks 1997 as not scheduled.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(ScheduleFileName(c.code));
    EXPECT_EQ(*ScheduleFileName(c.code), c.name);
  }
  EXPECT_FALSE(ScheduleFileName(0));
  EXPECT_FALSE(ScheduleFileName(23));
}

TEST_F(ScheduleFilesTest, ScheduleRoundTripAndTheEndOfTheSeason) {
  fs::path file = dir / "95al.sch";
  // The game after the empty record is still read back by ReadSchedule, but it does not count:
  // four records, two scheduled games.
  std::vector<ScheduleRecord> games = {{15, 16, 4, 2}, {15, 16, 4, 1}, {0, 0, 0, 0}, {17, 18, 5, 2}};
  WriteSchedule(file, games);
  EXPECT_EQ(fs::file_size(file), 32u);
  EXPECT_EQ(ReadSchedule(file), games);
  EXPECT_EQ(CountScheduledGames(games), 2);  // the first empty record ends the season
  EXPECT_EQ(ReadScheduleGame(file, 2), games[1]);
  EXPECT_EQ(ReadScheduleGame(file, 5), ScheduleRecord{});  // past the end: no game
  EXPECT_EQ(ReadScheduleGame(file, 0), ScheduleRecord{});
}

TEST_F(ScheduleFilesTest, ScheduleIsMatchedWithoutRegardToCaseAndNeverCreated) {
  std::ofstream(dir / "02NLAL.sch", std::ios::binary) << std::string(8, '\0');
  auto file = ScheduleFile(dir, 8);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->filename(), "02NLAL.sch");
  EXPECT_THROW(ReadSchedule(dir / "64al.sch"), DataFileError);
  EXPECT_FALSE(fs::exists(dir / "64al.sch"));
}

TEST_F(ScheduleFilesTest, DamagedScheduleIsNamed) {
  fs::path file = dir / "56nl.sch";
  // Thirteen bytes make one whole record and five bytes over. Game 1 lies inside the whole part,
  // yet reading it must fail as well.
  std::ofstream(file, std::ios::binary) << std::string(13, '\0');
  try {
    ReadSchedule(file);
    FAIL() << "a 13-byte schedule was read";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.File(), file);
  }
  EXPECT_THROW(ReadScheduleGame(file, 1), DataFileError);
}

TEST_F(ScheduleFilesTest, AutoSeriesRecordsByCodeLeaveEarlierRecordsZero) {
  fs::path file = AutoSeriesFile(dir);
  EXPECT_EQ(file.filename(), "AutoSeries");
  EXPECT_THROW(ReadAutoSeries(file, 21), DataFileError);  // missing, and not created
  EXPECT_FALSE(fs::exists(file));

  AutoSeriesRecord r;
  r.NextGameNumber = 1;
  // Writing the last code first makes the file its full 22 * 31 = 682 bytes at once, with records
  // 1 to 21 zero.
  WriteAutoSeries(file, 22, r);
  EXPECT_EQ(fs::file_size(file), 22u * 31u);
  EXPECT_EQ(ReadAutoSeries(file, 22), r);
  AutoSeriesRecord never = ReadAutoSeries(file, 1);
  EXPECT_EQ(never.NextGameNumber, 0);
  // A never-written name is nine zero bytes, not the nine blanks of a default AutoSeriesRecord, so
  // the two do not compare equal.
  EXPECT_EQ(never.SeriesHomeTeam, std::string(9, '\0'));

  r.NextGameNumber = 77;
  // Writing an earlier record must neither shorten the file nor touch record 22.
  WriteAutoSeries(file, 21, r);
  EXPECT_EQ(fs::file_size(file), 22u * 31u);
  EXPECT_EQ(ReadAutoSeries(file, 21).NextGameNumber, 77);
  EXPECT_EQ(ReadAutoSeries(file, 22).NextGameNumber, 1);
  EXPECT_EQ(ReadAutoSeries(file, 30).NextGameNumber, 0);  // past the end
}

}  // namespace
}  // namespace tvr
