#pragma once
// The text form shared by the current-season file, the game-state file and
// its one-play backup: one value per line (two, separated by a comma, in the
// current-season file), quoted texts with no escaping, #TRUE#/#FALSE#, reals
// without a leading zero (".5", "-.67") and empty lines for empty items.
// Lines end in CR LF; either ending is read.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tvr {

// A text that the form cannot hold (it contains a double quote).
class TextFormError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

std::string FormatInteger(long value);
// At most 7 significant digits for a real, 15 for a double; no trailing
// zeros, no point when whole, no digit before the point below 1 in size,
// exponent form ("1E+20") for very large or small values.
std::string FormatReal(float value);
std::string FormatDouble(double value);
std::string FormatBool(bool value);
// The text between double quotes, as held; throws TextFormError on a quote.
std::string FormatQuoted(std::string_view text);

// Builds a file line by line with CR LF endings.
class TextFormWriter {
 public:
  void Integer(long value) { Line(FormatInteger(value)); }
  void Real(float value) { Line(FormatReal(value)); }
  void Double(double value) { Line(FormatDouble(value)); }
  void Bool(bool value) { Line(FormatBool(value)); }
  void Quoted(std::string_view text) { Line(FormatQuoted(text)); }
  void Empty() { Line(""); }
  void Line(std::string_view raw);
  const std::string& Contents() const { return out_; }
  size_t LineCount() const { return lines_; }

 private:
  std::string out_;
  size_t lines_ = 0;
};

// One value as read: quoted or not, and its characters.
struct TextFormToken {
  bool quoted = false;
  std::string text;
  // A quoted text whose closing quote is not on the line it starts on: the
  // form never breaks a text over lines, so the file is damaged there.
  bool unclosed = false;
  bool Empty() const { return !quoted && text.empty(); }
};

// A value that cannot be converted to the kind it is read into.
class TextFormValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads values in order, the way they were written. A quoted text runs to the
// next double quote; an unquoted value runs to the next comma or line end,
// leading blanks skipped.
class TextFormReader {
 public:
  explicit TextFormReader(std::string contents) : in_(std::move(contents)) {}
  bool AtEnd() const { return pos_ >= in_.size(); }
  // The next value, or nothing at the end of the file.
  std::optional<TextFormToken> Next();
  // The same into `token`, whose text keeps its room from value to value;
  // false (and `token` as it was) at the end of the file.
  bool NextInto(TextFormToken& token);
  // The line (1-based) the last value came from, for messages.
  size_t Line() const { return line_; }

 private:
  void SkipSeparator();
  std::string in_;
  size_t pos_ = 0;
  size_t line_ = 0;
  size_t nextLine_ = 1;
};

// A value or text as it may be shown in a message: bytes that are not
// printable ASCII become \xNN escapes, and a text longer than `longest`
// characters is cut, with its full length given.
std::string ReadableText(std::string_view text, size_t longest = 40);

// A control character (below a blank, or DEL): a text of a file that holds
// one was damaged, or the file is not what it is taken for.
inline bool IsControlCharacter(char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f; }

// The characters a quoted text of this form cannot hold: a line break ends
// its line, a double quote its quotes. A text read from elsewhere that the
// game-state file keeps must be free of them.
inline constexpr std::string_view kUnquotableCharacters("\r\n\"", 3);

// Conversions of a read value to the receiving kind. An empty value gives 0,
// false or empty text; anything else that does not fit throws TextFormValueError.
int16_t TokenToInt16(const TextFormToken& token);
int32_t TokenToInt32(const TextFormToken& token);
float TokenToReal(const TextFormToken& token);
double TokenToDouble(const TextFormToken& token);
bool TokenToBool(const TextFormToken& token);
std::string TokenToText(const TextFormToken& token);
// A fixed-width text: padded with blanks or cut to `width`.
std::string TokenToFixedText(const TextFormToken& token, size_t width);

}  // namespace tvr
