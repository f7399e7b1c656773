#pragma once
// GIF files for the pictures of the demo data root. Qt reads GIF but cannot
// write it, so the encoding is giflib's; the picture comes in as palette
// indices.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tvr::demo {

struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> palette;  // 0xRRGGBB, at most 256 colours
  std::vector<uint8_t> pixels;    // width x height palette indices, row by row
};

// The bytes of a GIF file. A picture whose sizes do not match its pixels, or
// whose palette is empty, too long or does not hold an index, is refused
// with std::invalid_argument.
std::string EncodeGif(const IndexedPicture& picture);

// Writes the GIF file whole (temporary file and rename).
void WriteGif(const std::filesystem::path& file, const IndexedPicture& picture);

}  // namespace tvr::demo
