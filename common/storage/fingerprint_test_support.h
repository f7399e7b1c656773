#pragma once
// Fingerprints that stand for what a test accepted once, or for what two
// runs must agree on: a CRC-32 of bytes, and of a folder's files; and the
// accepted copies of a family of transcribed figures (phrase bands, chart
// rows, window geometry), one entry a table or a control, kept in a file of
// the tree.

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/storage/file_io.h"
#include "common/storage/source_tree_test_support.h"

namespace tvr::testing_support {

// The CRC-32 of `bytes`, going on from `crc` (0 for a first part).
inline uint32_t Fingerprint(std::string_view bytes, uint32_t crc = 0) {
  return static_cast<uint32_t>(
      crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// The names (relative to the folder) and bytes of every file under `folder`,
// in name order.
inline uint32_t TreeFingerprint(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  uint32_t crc = 0;
  for (const std::filesystem::path& file : files) {
    crc = Fingerprint(file.lexically_relative(folder).generic_string() + '\0', crc);
    crc = Fingerprint(ReadWholeFile(file), crc);
  }
  return crc;
}

// The fingerprint as the accepted copies write it: eight hex digits.
inline std::string FingerprintText(uint32_t fingerprint) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", fingerprint);
  return text;
}

// One entry of a family: its name (a table as "file name", a control as
// "window/control") and what stands for it (a fingerprint, or the figures
// themselves when they are short), neither with a line break, the value
// without a blank.
using AcceptedEntry = std::pair<std::string, std::string>;

// Every entry of `entries` against the accepted copy `relative` (a file of the
// tree, "value name" a line, in name order): a failure names each entry
// changed, new or gone, and says how to take the new ones when the change is
// meant. With TVR_UPDATE_GOLDEN=1 the file is written afresh instead.
inline void ExpectAcceptedCopies(std::string_view relative, std::vector<AcceptedEntry> entries,
                                 std::string_view family) {
  std::sort(entries.begin(), entries.end());
  for (size_t i = 1; i < entries.size(); ++i)
    ASSERT_NE(entries[i - 1].first, entries[i].first) << "two entries of " << family << " share a name";
  if (UpdatingAcceptedCopies()) {
    std::string text;
    for (const auto& [name, value] : entries) text += value + " " + name + "\n";
    WriteAcceptedCopy(relative, text);
    return;
  }
  std::map<std::string, std::string> accepted;
  std::string text;
  if (ReadSourceFile(relative, text)) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
      const size_t blank = line.find(' ');
      if (blank != std::string::npos) accepted[line.substr(blank + 1)] = line.substr(0, blank);
    }
  }
  std::vector<std::string> differences;
  for (const auto& [name, value] : entries) {
    const auto it = accepted.find(name);
    if (it == accepted.end())
      differences.push_back("new: " + name + " (" + value + ")");
    else if (it->second != value)
      differences.push_back("changed: " + name + " (accepted " + it->second + ", now " + value + ")");
    if (it != accepted.end()) accepted.erase(it);
  }
  for (const auto& [name, value] : accepted) differences.push_back("gone: " + name);
  if (differences.empty()) return;

  constexpr size_t kShown = 40;
  std::string message = std::string(family) + ": " + std::to_string(differences.size()) +
                        " entries differ from the accepted copies in " + std::string(relative) + ":\n";
  for (size_t i = 0; i < differences.size() && i < kShown; ++i) message += "  " + differences[i] + "\n";
  if (differences.size() > kShown) message += "  ... and " + std::to_string(differences.size() - kShown) + " more\n";
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::error_code ec;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
  message +=
      "These figures are held by nothing but their accepted copies. If the change is meant, take it with\n  "
      "TVR_UPDATE_GOLDEN=1 build/bin/" +
      program + " --gtest_filter=" + test->test_suite_name() + "." + test->name() + "\nand commit " +
      std::string(relative) + " with it.";
  ADD_FAILURE() << message;
}

}  // namespace tvr::testing_support
