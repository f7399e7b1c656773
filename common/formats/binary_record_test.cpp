/*
 * Tests the byte layout of record fields and the behaviour of record files on disk: writing in
 * place, refusing damaged sizes and refusing anything that is not a regular file. The file tests
 * each work in a folder of their own, which the fixture makes and removes. The last one runs each
 * operation on a second thread, so that one that hangs is reported as a failure.
 */
#include "common/formats/binary_record.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

#include "common/storage/file_io.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test runs at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() / ("tvr_rec_" + std::to_string(::getpid()) + "_" + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST(RecordBytes, FieldsAreLittleEndianAtTheirOffsets) {
  // The fields lie without gaps at 1 to 2, 3 to 6, 7 to 10 and 11 to 15, with the numbers at odd
  // offsets to show that no alignment is needed.
  RecordBytes r(16);
  r.SetI16(1, 0x1234);
  r.SetI32(3, -2);
  r.SetF32(7, 0.333f);
  r.SetText(11, 5, "AB");
  const std::string& b = r.Bytes();
  EXPECT_EQ(static_cast<unsigned char>(b[1]), 0x34);
  EXPECT_EQ(static_cast<unsigned char>(b[2]), 0x12);
  // -2 is stored as FE FF FF FF, lowest byte first, so byte 3 is FE and byte 6 is FF.
  EXPECT_EQ(static_cast<unsigned char>(b[3]), 0xFE);
  EXPECT_EQ(static_cast<unsigned char>(b[6]), 0xFF);
  EXPECT_EQ(r.I16(1), 0x1234);
  EXPECT_EQ(r.I32(3), -2);
  EXPECT_FLOAT_EQ(r.F32(7), 0.333f);
  EXPECT_EQ(r.Text(11, 5), "AB   ");
  r.SetText(11, 5, "ABCDEFG");
  EXPECT_EQ(r.Text(11, 5), "ABCDE");
  // Four bytes from 13 would end at 17, one past the record.
  EXPECT_THROW(r.I32(13), std::out_of_range);
}

TEST_F(TempDir, RecordFileWritesInPlaceAndRefusesDamagedFiles) {
  fs::path f = dir / "team.tst";
  RecordBytes a(10), b(10);
  a.SetI16(0, 7);
  b.SetI16(0, 9);
  EXPECT_THROW(record_file::Read(f, 10, 1), DataFileError);
  EXPECT_FALSE(fs::exists(f)) << "a reader never creates the file";
  record_file::Write(f, a, 2, true);  // record 1 is zero-filled
  EXPECT_EQ(fs::file_size(f), 20u);
  // Works without `create` because the file already holds two records.
  record_file::Write(f, b, 1);
  EXPECT_EQ(record_file::Read(f, 10, 1).I16(0), 9);
  EXPECT_EQ(record_file::Read(f, 10, 2).I16(0), 7);
  EXPECT_THROW(record_file::Read(f, 10, 3), DataFileError);
  EXPECT_THROW(record_file::Write(f, b, 3), DataFileError);

  // The file now has 23 bytes. Record 1 is still whole, yet reading it must fail, because the size
  // is judged before the number.
  std::ofstream(f, std::ios::app | std::ios::binary) << "xyz";
  try {
    record_file::Read(f, 10, 1);
    FAIL() << "a file of the wrong size must be refused";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.File(), f);
    EXPECT_NE(std::string(e.what()).find("team.tst"), std::string::npos);
  }
}

// A named pipe, a device or a folder where a record file should be is refused
// by name at once: nothing waits for a writer that never comes.
TEST_F(TempDir, RecordFileRefusesAPipeInsteadOfWaitingOnIt) {
  const fs::path file = dir / "GAMES.SCH";
  const std::pair<const char*, std::function<void()>> readers[] = {
      {"count", [&] { record_file::RecordCount(file, 8); }},
      {"read", [&] { record_file::Read(file, 8, 1); }},
      {"read all", [&] { record_file::ReadAll(file, 8); }},
      {"write", [&] { record_file::Write(file, RecordBytes(8), 1); }},
      {"write or create", [&] { record_file::Write(file, RecordBytes(8), 1, true); }},
  };
  const std::pair<const char*, std::function<void()>> makes[] = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"/dev/zero", [&] { fs::create_symlink("/dev/zero", file); }},
      {"a folder", [&] { fs::create_directory(file); }},
  };
  for (const auto& [what, make] : makes)
    for (const auto& [name, read] : readers) {
      SCOPED_TRACE(std::string(what) + ", " + name);
      // Takes away what the previous round made; for a link this removes the link and not the
      // device behind it.
      fs::remove_all(file);
      make();
      // The outcome comes back as text, so the checks stay on the test's own thread.
      auto done = std::async(std::launch::async, [&]() -> std::string {
        try {
          read();
        } catch (const DataFileError& e) {
          return e.File() == file ? e.what() : "another file named";
        }
        return "taken";
      });
      if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Let the blocked open go so that the test ends.
        const int fd = ::open(file.c_str(), O_RDWR | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        ADD_FAILURE() << "still waiting on the pipe after 5 s";
      }
      const std::string message = done.get();
      EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
      // rfind from position 0 finds the text only at the very start, so the message must begin
      // with the file's path.
      EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
    }
  // The folder is the last thing made and is not cleared after its rounds, so it must still stand
  // after both writes.
  EXPECT_TRUE(fs::is_directory(file));
}

}  // namespace
}  // namespace tvr
