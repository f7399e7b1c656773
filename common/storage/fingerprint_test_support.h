#pragma once
// Fingerprints that stand for what a test accepted once, or for what two
// runs must agree on: a CRC-32 of bytes, and of a folder's files.

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/storage/file_io.h"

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
    crc = Fingerprint(std::filesystem::relative(file, folder).generic_string() + '\0', crc);
    crc = Fingerprint(ReadWholeFile(file), crc);
  }
  return crc;
}

}  // namespace tvr::testing_support
