/*
 * Loads a picture, saves it in one of three formats, and chains the two to convert a file. Saving
 * goes through a QSaveFile, so the bytes gather in a temporary file and reach the target name at
 * commit; a failure before that leaves an existing target untouched. BMP and JPEG are written by
 * QImageWriter, while GIF bytes are first built in memory, where encoder errors travel as
 * exceptions until SavePicture turns them into its returned text.
 */
#include "common/ui/picture_files.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tvr {

namespace {

QString PathText(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }

std::string Named(const std::filesystem::path& file, const std::string& what) { return file.string() + ": " + what; }

// giflib's write callback: UserData is the string given to EGifOpen, and a returned count other
// than length would be taken as a failed write.
int AppendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
  return length;
}

void Check(int result, GifFileType* gif) {
  if (result == GIF_ERROR) throw std::runtime_error(std::string("GIF encoder: ") + GifErrorString(gif->Error));
}

}  // namespace

std::string EncodeGifPicture(const QImage& picture) {
  if (picture.isNull()) throw std::invalid_argument("there is no picture to write");
  const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  const QList<QRgb> table = indexed.colorTable();
  // giflib's colour maps hold a power of two of colours, 2 to 256.
  int mapSize = 2;
  while (mapSize < table.size()) mapSize *= 2;
  // Unused slots stay black: three colours need a map of four, and no pixel points at the fourth.
  std::vector<GifColorType> colours(static_cast<size_t>(mapSize), GifColorType{0, 0, 0});
  for (qsizetype i = 0; i < table.size(); ++i)
    colours[static_cast<size_t>(i)] =
        GifColorType{static_cast<GifByteType>(qRed(table[i])), static_cast<GifByteType>(qGreen(table[i])),
                     static_cast<GifByteType>(qBlue(table[i]))};
  std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(GifMakeMapObject(mapSize, colours.data()),
                                                                 &GifFreeMapObject);
  if (!map) throw std::runtime_error("GIF encoder: no colour map");
  std::string bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, &AppendBytes, &error);
  if (gif == nullptr) throw std::runtime_error(std::string("GIF encoder: ") + GifErrorString(error));
  try {
    // The order is fixed by the format: the screen with the shared colour map, then the image,
    // then its rows from the top.
    Check(EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map.get()), gif);
    Check(EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr), gif);
    // Rows go out at the picture's width, not at bytesPerLine: Qt pads a 301-pixel line to 304
    // bytes.
    for (int row = 0; row < indexed.height(); ++row)
      Check(EGifPutLine(gif, const_cast<GifPixelType*>(indexed.constScanLine(row)), indexed.width()), gif);
  } catch (...) {
    // Frees the encoder; its result is ignored so that the first error is the one passed on.
    EGifCloseFile(gif, &error);
    throw;
  }
  // Closing writes the trailer, so the bytes are complete only after this succeeds.
  if (EGifCloseFile(gif, &error) == GIF_ERROR)
    throw std::runtime_error(std::string("GIF encoder: ") + GifErrorString(error));
  return bytes;
}

std::string SavePicture(const QImage& picture, const std::filesystem::path& file, PictureFormat format, int quality) {
  if (file.empty()) return "No file name was given.";
  if (picture.isNull()) return Named(file, "there is no picture to save");
  QSaveFile out(PathText(file));
  if (!out.open(QIODevice::WriteOnly)) return Named(file, out.errorString().toStdString());
  if (format == PictureFormat::Gif) {
    try {
      const std::string bytes = EncodeGifPicture(picture);
      // The result is not tested here because QSaveFile remembers a write error and commit then
      // fails.
      out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    } catch (const std::exception& e) {
      out.cancelWriting();
      return Named(file, e.what());
    }
  } else {
    QImageWriter writer(&out, format == PictureFormat::Bmp ? "bmp" : "jpeg");
    if (format == PictureFormat::Jpeg) writer.setQuality(std::clamp(quality, 0, 100));
    if (!writer.write(picture)) {
      out.cancelWriting();
      return Named(file, writer.errorString().toStdString());
    }
  }
  if (!out.commit()) return Named(file, out.errorString().toStdString());
  return "";
}

std::string LoadPicture(const std::filesystem::path& file, QImage& picture) {
  if (file.empty()) return "No file name was given.";
  QImageReader reader(PathText(file));
  reader.setDecideFormatFromContent(true);
  // A failed read leaves the picture null, replacing whatever the caller had in it.
  picture = reader.read();
  if (picture.isNull()) return Named(file, reader.errorString().toStdString());
  return "";
}

std::string ConvertPicture(const std::filesystem::path& source, const std::filesystem::path& target,
                           PictureFormat format, int quality) {
  QImage picture;
  // The source is wholly in memory before the target is opened, so both may be the same file, and
  // an unreadable source creates no target.
  if (std::string error = LoadPicture(source, picture); !error.empty()) return error;
  return SavePicture(picture, target, format, quality);
}

}  // namespace tvr
