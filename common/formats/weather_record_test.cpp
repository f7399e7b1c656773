/*
 * These tests pin the byte layout of the weather record, its lossless round trip, and how the file
 * functions treat missing, damaged and partly filled files. The layout tests work in memory on the
 * record Sample() builds; the file tests run in a fixture that gives each its own empty folder
 * under the system's temporary directory. Expected numbers are written out as literals, so a
 * change of length or offset in the codec fails here.
 */
#include "common/formats/weather_record.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "common/storage/file_io.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

class WeatherFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() / ("tvr_wst_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed never reached TearDown, and process ids come round again, so leftovers
    // are cleared before the folder is made.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// The texts are given at full stored width because decoding keeps the blanks: with "YANKEES"
// alone, the decoded record would not compare equal. Two values are negative so that the sign is
// tested too.
WeatherRecord Sample() {
  WeatherRecord w;
  w.HomeClub = "YANKEES     ";
  w.VisitorClub = "RED SOX     ";
  w.ParkName = "YANKEE STADIUM                ";
  w.WindDirection = 3;
  w.Temperature = 91;
  w.TimeOfDay = "DAY  ";
  w.HomeRunFactorRight = -2;
  w.HomeRunFactorLeft = 3;
  w.WindSpeed = 17;
  w.TemperatureEnduranceAdjustment = -4;
  w.ParkLeague = 1;
  return w;
}

TEST(WeatherRecord, FieldsSitAtTheirOffsets) {
  const RecordBytes b = EncodeWeatherRecord(Sample());
  ASSERT_EQ(b.Length(), 73u);
  EXPECT_EQ(b.Text(0, 12), "YANKEES     ");
  EXPECT_EQ(b.Text(12, 12), "RED SOX     ");
  EXPECT_EQ(b.Text(24, 30), "YANKEE STADIUM                ");
  EXPECT_EQ(b.I16(54), 3);
  EXPECT_EQ(b.I16(56), 91);
  EXPECT_EQ(b.Text(58, 5), "DAY  ");
  // The integers from 63 on lie at odd offsets.
  EXPECT_EQ(b.I16(63), -2);
  EXPECT_EQ(b.I16(65), 3);
  EXPECT_EQ(b.I16(67), 17);
  EXPECT_EQ(b.I16(69), -4);
  EXPECT_EQ(b.I16(71), 1);
  // -2 is 0xFFFE in 16 bits and the low byte is stored first, hence 0xFE at 63 and 0xFF at 64.
  EXPECT_EQ(static_cast<unsigned char>(b.Bytes()[63]), 0xFE);
  EXPECT_EQ(static_cast<unsigned char>(b.Bytes()[64]), 0xFF);
  EXPECT_EQ(DecodeWeatherRecord(b), Sample());

  // Short texts are padded with blanks.
  WeatherRecord shortTexts;
  shortTexts.HomeClub = "A";
  shortTexts.TimeOfDay = "NIGHT";
  EXPECT_EQ(EncodeWeatherRecord(shortTexts).Text(0, 12), "A           ");
}

TEST(WeatherRecord, AnyRecordRoundTripsByteForByte) {
  std::string bytes(73, '\0');
  // 37 is odd, so the 73 bytes are all different (11, 48, 85 ...) and a byte moved or dropped
  // cannot go unnoticed.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 37 + 11) & 0xFF);
  const RecordBytes original(bytes);
  // Most of these bytes make no sensible weather, so decoding must not check values; the range
  // checks belong to reading from a file.
  EXPECT_EQ(EncodeWeatherRecord(DecodeWeatherRecord(original)).Bytes(), bytes);
  EXPECT_THROW(DecodeWeatherRecord(RecordBytes(72)), std::invalid_argument);
}

TEST_F(WeatherFileTest, RecordNumberIsTheLeagueSeason) {
  const fs::path file = dir / "WEATHER.WST";
  WriteWeatherRecord(file, 13, Sample());
  // Records count from 1: writing number 13 into a new file also makes the 12 before it, 949 bytes
  // in all.
  EXPECT_EQ(fs::file_size(file), 13u * 73u);
  EXPECT_EQ(ReadWeatherRecord(file, 13), Sample());
  WeatherRecord other = Sample();
  other.Temperature = 55;
  // Writing an earlier record must neither shorten the file nor touch record 13.
  WriteWeatherRecord(file, 2, other);
  EXPECT_EQ(ReadWeatherRecord(file, 2).Temperature, 55);
  EXPECT_EQ(ReadWeatherRecord(file, 13), Sample());
  EXPECT_THROW(ReadWeatherRecord(file, 14), DataFileError);
  EXPECT_THROW(ReadWeatherRecord(file, 0), DataFileError);
}

TEST_F(WeatherFileTest, ShortOrMissingFileIsReportedByName) {
  const fs::path file = dir / "WEATHER.WST";
  // 100 bytes are one whole record and 27 over, so record 1 is there in full and the file is still
  // refused.
  std::ofstream(file, std::ios::binary) << std::string(100, 'x');
  try {
    ReadWeatherRecord(file, 1);
    FAIL() << "a file that is not a whole number of records is damaged";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.File(), file);
    EXPECT_NE(std::string(e.what()).find("WEATHER.WST"), std::string::npos) << e.what();
  }
  const fs::path missing = dir / "TIGERS" / "WEATHER.WST";
  EXPECT_THROW(ReadWeatherRecord(missing, 1), DataFileError);
  EXPECT_FALSE(fs::exists(missing)) << "reading never creates the file";
}

TEST_F(WeatherFileTest, PathIsTheHomeClubsFolder) {
  fs::create_directories(dir / "RED SOX");
  // The file is lower case on disk, and the path returned must carry that spelling, not the
  // constant's.
  std::ofstream(dir / "RED SOX" / "weather.wst", std::ios::binary) << std::string(73, ' ');
  EXPECT_EQ(WeatherFilePath(dir, " red sox "), dir / "RED SOX" / "weather.wst");
  EXPECT_THROW(WeatherFilePath(dir, "../ELSEWHERE"), std::invalid_argument);
  EXPECT_THROW(WeatherFilePath(dir, "   "), std::invalid_argument);
}

}  // namespace
}  // namespace tvr
