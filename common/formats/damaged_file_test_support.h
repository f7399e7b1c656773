#pragma once
// Seeded damage for the readers' tests: cuts, flipped bits, oversized lines
// or tails, values of the wrong kind and numbers out of range, laid on a good
// file. And the checks every refusal must pass: the file is named, the
// message is readable text, and nothing on disk changed.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "common/storage/file_io.h"

namespace tvr::testing_support {

class Damage {
 public:
  explicit Damage(uint32_t seed) : rng_(seed) {}

  size_t Pick(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

  // One of five kinds of damage to a text file, chosen by `i`.
  std::string Text(const std::string& good, int i, size_t longLine) {
    static const char* const junk[] = {"\"x\"", "#TRUE#", "1.5", "-99999", "40000",  "7",    "-1",
                                       "\"",    "",       ",",   "1E+40",  "\"A\",", "99,9", "\x1b[2J"};
    std::string bytes = good;
    switch (i % 5) {
      case 0:
      case 1:
        CutOrFlip(bytes, i);
        break;
      case 2: {  // an oversized line put in
        const size_t at = bytes.find('\n', Pick(bytes.size()));
        bytes.insert(at == std::string::npos ? bytes.size() : at + 1,
                     std::string(longLine + Pick(5000), Pick(2) ? 'A' : '\xff') + "\r\n");
        break;
      }
      default: {  // a line replaced by a value of a wrong kind or out of range
        size_t start = bytes.rfind('\n', Pick(bytes.size()));
        start = start == std::string::npos ? 0 : start + 1;
        size_t end = bytes.find('\r', start);
        if (end == std::string::npos) end = bytes.size();
        bytes.replace(start, end - start, junk[Pick(std::size(junk))]);
      }
    }
    return bytes;
  }

  // One of five kinds of damage to a file of fixed-length records.
  std::string Binary(const std::string& good, int i, size_t recordLength) {
    std::string bytes = good;
    switch (i % 5) {
      case 0:
      case 1:
        CutOrFlip(bytes, i);
        break;
      case 2:  // records or junk added, up to far past any size the file may have
        bytes += std::string(Pick(2) ? recordLength * (1 + Pick(40)) : 1 + Pick(1 << 16), static_cast<char>(Pick(256)));
        break;
      case 3: {  // a 16-bit number set to an extreme
        static const int16_t extremes[] = {-32768, -1, 0, 11, 99, 9999, 32767};
        if (bytes.size() < 2) break;
        const size_t at = Pick(bytes.size() - 1);
        const auto v = static_cast<uint16_t>(extremes[Pick(std::size(extremes))]);
        bytes[at] = static_cast<char>(v & 0xff);
        bytes[at + 1] = static_cast<char>(v >> 8);
        break;
      }
      default:  // a control character or a high byte in the middle of a text
        if (!bytes.empty()) bytes[Pick(bytes.size())] = "\x01\x1b\n\x7f\xff"[Pick(5)];
    }
    return bytes;
  }

 private:
  // The damage both kinds of file share: cut anywhere (`i` % 5 == 0), or a
  // few bits flipped.
  void CutOrFlip(std::string& bytes, int i) {
    if (i % 5 == 0) {
      bytes.resize(Pick(bytes.size()));
      return;
    }
    for (size_t k = 0, n = 1 + Pick(4); k < n && !bytes.empty(); ++k)
      bytes[Pick(bytes.size())] ^= static_cast<char>(1 << Pick(8));
  }

  std::mt19937 rng_;
};

// Whether `file` holds nothing of a season's data: a database's
// shared-memory index of its log, which every reader writes to, or a log
// made empty by the first reader.
inline bool IsLogIndex(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  std::error_code ec;
  return name.ends_with("-shm") || (name.ends_with("-wal") && std::filesystem::file_size(file, ec) == 0 && !ec);
}

// Every file under `folder` with its bytes, to show that a refusal wrote nothing.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && !IsLogIndex(entry.path()))
      files[entry.path().string()] = ReadWholeFile(entry.path());
  return files;
}

// A refusal names the damaged file first and shows nothing but printable text.
inline ::testing::AssertionResult NamesFileReadably(const std::string& what, const std::filesystem::path& file) {
  if (what.rfind(file.string() + ": ", 0) != 0)
    return ::testing::AssertionFailure() << "does not start with " << file << ": " << what;
  for (char ch : what)
    if (ch < 0x20 || ch == 0x7f) return ::testing::AssertionFailure() << "unreadable byte in: " << what;
  return ::testing::AssertionSuccess();
}

// A named pipe, then a link to /dev/zero, laid in place of `file`: `read`
// refuses each by the file's name as not a regular file, never waits on the
// pipe nor reads the device, and leaves no regular file in its place.
inline void ExpectPipeAndDeviceRefused(const std::filesystem::path& file, const std::function<void()>& read) {
  for (int k = 0; k < 2; ++k) {
    std::filesystem::remove(file);
    if (k == 0)
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    else
      std::filesystem::create_symlink("/dev/zero", file);
    try {
      read();
      ADD_FAILURE() << "taken";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.File(), file);
      EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::is_regular_file(file));
  }
}

}  // namespace tvr::testing_support
