#pragma once
// Saved report pictures: BMP and JPEG written and read through Qt, GIF read
// through Qt and written through giflib (Qt cannot write it). Every function
// answers with an empty text on success, else a description of what failed
// that names the file. A file is written whole or not at all.

#include <QImage>
#include <filesystem>
#include <string>

namespace tvr {

enum class PictureFormat { Bmp, Gif, Jpeg };

// JPEG quality runs 0..100 here; other formats ignore it.
std::string SavePicture(const QImage& picture, const std::filesystem::path& file, PictureFormat format,
                        int quality = 75);

// Reads a BMP, GIF or JPEG file, whatever its name says.
std::string LoadPicture(const std::filesystem::path& file, QImage& picture);

// Reads `source` and writes it to `target` in `format`.
std::string ConvertPicture(const std::filesystem::path& source, const std::filesystem::path& target,
                           PictureFormat format, int quality = 75);

// The bytes of a GIF file of the picture: at most 256 colours, taken
// exactly when the picture has no more (a report page has a handful).
std::string EncodeGifPicture(const QImage& picture);

}  // namespace tvr
