#include "game/engine/play_speed.h"

#include <stdexcept>

#include "common/file_io.h"
#include "common/text_form.h"

namespace tvr {

namespace {

std::string DefaultsTaken() {
  return "; the play-by-play speed is " + std::to_string(kDefaultAnnouncerSpeed) + " and the chart speed " +
         std::to_string(kDefaultChartSpeed) + ".";
}

std::string SpeedRange() { return std::to_string(kMinPlaySpeed) + " to " + std::to_string(kMaxPlaySpeed); }

}  // namespace

PlaySpeedFile ReadPlaySpeedFile(const std::filesystem::path& dataRoot) {
  PlaySpeedFile read;
  read.file = ResolveCaseInsensitive(dataRoot, "PlaySpeed");
  std::string contents;
  try {
    contents = ReadWholeFile(read.file);
  } catch (const DataFileError&) {
    read.status = PlaySpeedFile::Status::Missing;
    return read;
  }
  try {
    TextFormReader reader(std::move(contents));
    auto a = reader.Next();
    auto c = reader.Next();
    if (!a || !c) throw TextFormValueError("the file holds fewer than two values");
    read.Announcer = TokenToInt32(*a);
    read.Chart = TokenToInt32(*c);
    read.status = PlaySpeedFile::Status::Read;
  } catch (const TextFormValueError& e) {
    read.status = PlaySpeedFile::Status::Damaged;
    read.Problem = read.file.string() + ": " + e.what();
  }
  return read;
}

std::string PlaySpeedOutOfRangeMessage(const std::filesystem::path& file, const char* which, int32_t milliseconds) {
  return file.string() + ": the " + which + " speed " + std::to_string(milliseconds) + " lies outside " + SpeedRange() +
         " and is not taken.";
}

PlaySpeeds ReadPlaySpeed(const std::filesystem::path& dataRoot) {
  const PlaySpeedFile read = ReadPlaySpeedFile(dataRoot);
  PlaySpeeds defaults;
  switch (read.status) {
    case PlaySpeedFile::Status::Missing:
      defaults.Problem = read.file.string() + " is missing" + DefaultsTaken();
      return defaults;
    case PlaySpeedFile::Status::Damaged:
      defaults.Problem = read.Problem + DefaultsTaken();
      return defaults;
    case PlaySpeedFile::Status::Read:
      break;
  }
  if (!IsPlaySpeedInRange(read.Announcer) || !IsPlaySpeedInRange(read.Chart)) {
    defaults.Problem = read.file.string() + ": a speed lies outside " + SpeedRange() + DefaultsTaken();
    return defaults;
  }
  return PlaySpeeds{read.Announcer, read.Chart, ""};
}

void WritePlaySpeed(const std::filesystem::path& dataRoot, int32_t announcer, int32_t chart) {
  // A speed the readers would refuse is never written: the file keeps the
  // last good pair.
  if (!IsPlaySpeedInRange(announcer) || !IsPlaySpeedInRange(chart))
    throw std::invalid_argument("a play speed must lie between " + std::to_string(kMinPlaySpeed) + " and " +
                                std::to_string(kMaxPlaySpeed) + " milliseconds");
  TextFormWriter w;
  w.Integer(announcer);
  w.Integer(chart);
  WriteFileAtomically(ResolveCaseInsensitive(dataRoot, "PlaySpeed"), w.Contents());
}

}  // namespace tvr
