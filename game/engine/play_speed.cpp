/*
 * Reads, checks and writes the two speeds of the PlaySpeed file. ReadPlaySpeedFile parses the text
 * and reports a status without judging the range; ReadPlaySpeed builds on it and turns every
 * status but Read, and a speed out of range, into the default pair plus a reason. WritePlaySpeed
 * applies the same range check before it writes, so it stores no pair that ReadPlaySpeed would
 * turn down for its range.
 */
#include "game/engine/play_speed.h"

#include <stdexcept>
#include <tuple>

#include "common/formats/text_form.h"
#include "common/storage/file_io.h"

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
  if (!FileExists(read.file)) {
    // Problem stays empty here; ReadPlaySpeed words the missing file itself.
    read.status = PlaySpeedFile::Status::Missing;
    return read;
  }
  try {
    contents = ReadWholeFile(read.file, kPlaySpeedFileLimit);
  } catch (const DataFileError& e) {
    // A folder, pipe or device, or a file far too large: damaged, not missing.
    read.status = PlaySpeedFile::Status::Damaged;
    // This text already names the file, so it gets no prefix, unlike the parse errors caught
    // below.
    read.Problem = e.what();
    return read;
  }
  TextFormReader reader(std::move(contents));
  auto value = [&](const char* which, size_t line, int32_t& into) {
    std::optional<TextFormToken> token = reader.Next();
    if (!token)
      throw TextFormValueError(std::string("the file ends before the ") + which + " speed on line " +
                               std::to_string(line));
    if (reader.Line() != line || token->unclosed)
      throw TextFormValueError("line " + std::to_string(line) + " does not hold the " + which + " speed alone");
    try {
      into = TokenToInt32(*token);
    } catch (const TextFormValueError& e) {
      throw TextFormValueError("line " + std::to_string(line) + ": the " + which + " speed " + e.what() +
                               ", expected a whole number of milliseconds, " + SpeedRange());
    }
  };
  try {
    value("play-by-play", 1, read.Announcer);
    // A file that ends after the first speed, or whose second line is blank,
    // holds the play-by-play speed alone.
    TextFormReader rest = reader;
    // Looks ahead on a copy, so that value() below still finds the second token unread.
    const std::optional<TextFormToken> second = rest.Next();
    if (!second || (second->Empty() && !rest.Next())) {
      read.status = PlaySpeedFile::Status::FirstOnly;
      read.Problem = read.file.string() + ": the file ends before the chart speed on line 2";
      return read;
    }
    value("chart", 2, read.Chart);
    // Blank lines after the two speeds are let through; the first token with text in it damages
    // the file.
    while (std::optional<TextFormToken> more = reader.Next())
      if (!more->Empty())
        throw TextFormValueError("line " + std::to_string(reader.Line()) + " holds \"" + ReadableText(more->text) +
                                 "\" after the two speeds, expected nothing more");
    read.status = PlaySpeedFile::Status::Read;
  } catch (const TextFormValueError& e) {
    // Announcer may already be filled when the chart speed fails, so status must be looked at
    // before the numbers.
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
    case PlaySpeedFile::Status::FirstOnly:
      defaults.Problem = read.Problem + DefaultsTaken();
      return defaults;
    case PlaySpeedFile::Status::Read:
      break;
  }
  for (const auto& [line, which, speed] :
       {std::tuple{1, "play-by-play", read.Announcer}, std::tuple{2, "chart", read.Chart}})
    if (!IsPlaySpeedInRange(speed)) {
      defaults.Problem = read.file.string() + ": line " + std::to_string(line) + ": the " + which + " speed " +
                         std::to_string(speed) + " lies outside " + SpeedRange() + DefaultsTaken();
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
