/*
 * Turns a palette-indexed picture into the bytes of a one-image GIF. The picture is checked first,
 * then its palette is padded and handed to giflib, which sends its output through a callback into
 * a string. Screen, image and rows must go out in that order, and the string is complete only
 * after the encoder closes.
 */
#include "seasondata/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "common/storage/file_io.h"

namespace tvr::demo {

namespace {

// The returned count tells giflib how much was written; a smaller one would count as a failed
// write.
int AppendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
  return length;
}

// giflib's colour maps hold a power of two of colours.
int ColourMapSize(size_t colours) {
  // Doubles from 2: 1 colour gives 2, 5 give 8, 256 give 256.
  int size = 2;
  while (static_cast<size_t>(size) < colours) size *= 2;
  return size;
}

// Reads the error from the handle, so it must run before the handle is closed.
void Check(int result, GifFileType* gif, const char* step) {
  if (result == GIF_ERROR)
    throw std::runtime_error(std::string("the GIF encoder failed at ") + step + ": " + GifErrorString(gif->Error));
}

}  // namespace

std::string EncodeGif(const IndexedPicture& picture) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))
    throw std::invalid_argument("the picture's pixels do not match its size");
  if (picture.palette.empty() || picture.palette.size() > 256)
    throw std::invalid_argument("a GIF palette holds 1 to 256 colours");
  // The size check above has ruled out an empty pixel list, so the iterator can be dereferenced.
  if (*std::max_element(picture.pixels.begin(), picture.pixels.end()) >= picture.palette.size())
    throw std::invalid_argument("a pixel names a colour the palette does not hold");

  const int mapSize = ColourMapSize(picture.palette.size());
  std::vector<GifColorType> colours(static_cast<size_t>(mapSize), GifColorType{0, 0, 0});
  for (size_t i = 0; i < picture.palette.size(); ++i) {
    const uint32_t rgb = picture.palette[i];
    // The casts keep the low eight bits: 0x123456 becomes 0x12, 0x34, 0x56. Padding entries stay
    // black.
    colours[i] = GifColorType{static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                              static_cast<GifByteType>(rgb)};
  }
  std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(GifMakeMapObject(mapSize, colours.data()),
                                                                 &GifFreeMapObject);
  if (!map) throw std::runtime_error("the GIF encoder could not make its colour map");

  std::string bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, &AppendBytes, &error);
  if (gif == nullptr)
    throw std::runtime_error(std::string("the GIF encoder could not start: ") + GifErrorString(error));
  try {
    Check(EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map.get()), gif, "the screen");
    // Without a map of its own the image uses the screen's.
    Check(EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr), gif, "the image");
    std::vector<GifPixelType> line(static_cast<size_t>(picture.width));
    for (int row = 0; row < picture.height; ++row) {
      const auto start = picture.pixels.begin() + static_cast<std::ptrdiff_t>(row) * picture.width;
      // giflib takes a mutable row, so each is copied out of the const picture.
      std::copy(start, start + picture.width, line.begin());
      Check(EGifPutLine(gif, line.data(), picture.width), gif, "a line");
    }
  } catch (...) {
    EGifCloseFile(gif, &error);
    throw;
  }
  // Stands outside the try block because closing also releases the handle, which the catch would
  // otherwise close again.
  if (EGifCloseFile(gif, &error) == GIF_ERROR)
    throw std::runtime_error(std::string("the GIF encoder could not finish: ") + GifErrorString(error));
  return bytes;
}

void WriteGif(const std::filesystem::path& file, const IndexedPicture& picture) {
  WriteFileAtomically(file, EncodeGif(picture));
}

}  // namespace tvr::demo
