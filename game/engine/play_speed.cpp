#include "game/engine/play_speed.h"

#include "common/file_io.h"
#include "common/text_form.h"

namespace tvr {

PlaySpeeds ReadPlaySpeed(const std::filesystem::path& dataRoot) {
  const auto file = ResolveCaseInsensitive(dataRoot, "PlaySpeed");
  PlaySpeeds defaults;
  std::string contents;
  try {
    contents = ReadWholeFile(file);
  } catch (const DataFileError&) {
    defaults.Problem = file.string() + " is missing; the play-by-play speed is 500 and the chart speed 300.";
    return defaults;
  }
  try {
    TextFormReader reader(std::move(contents));
    auto a = reader.Next();
    auto c = reader.Next();
    if (!a || !c) throw TextFormValueError("the file holds fewer than two values");
    PlaySpeeds read{TokenToInt32(*a), TokenToInt32(*c), ""};
    auto inRange = [](int32_t v) { return v >= kMinPlaySpeed && v <= kMaxPlaySpeed; };
    if (!inRange(read.Announcer) || !inRange(read.Chart))
      throw TextFormValueError("a speed lies outside 100 to 5000");
    return read;
  } catch (const TextFormValueError& e) {
    defaults.Problem = file.string() + ": " + e.what() + "; the play-by-play speed is 500 and the chart speed 300.";
    return defaults;
  }
}

void WritePlaySpeed(const std::filesystem::path& dataRoot, int32_t announcer, int32_t chart) {
  TextFormWriter w;
  w.Integer(announcer);
  w.Integer(chart);
  WriteFileAtomically(ResolveCaseInsensitive(dataRoot, "PlaySpeed"), w.Contents());
}

}  // namespace tvr
