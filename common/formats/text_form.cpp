/*
 * Turns values into the form's texts and reads them back. The Format functions make one text per
 * value, and TextFormWriter closes each with a line end. TextFormReader walks its buffer forward
 * only, cutting it into tokens without judging their kind, so values must be asked for in the
 * order they were written. The TokenTo functions then check and convert a token, whole numbers
 * through ParseWhole and fractions through ParseNumber, and quote a refused value in readable
 * form.
 */
#include "common/formats/text_form.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tvr {

std::string FormatInteger(long value) { return std::to_string(value); }

// The decimal exponent picks the form: from -digits to digits - 1 the value stands in plain
// digits, outside that as mantissa and exponent. At 7 digits 123456.7 (exponent 5) stays plain,
// while 2.5E-09 does not. Zero and NaN leave first, having no usable logarithm.
static std::string FormatSignificant(double value, int digits) {
  if (value == 0 || std::isnan(value)) return "0";
  char buf[64];
  const double magnitude = std::fabs(value);
  const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  if (exponent >= digits || exponent < -digits) {
    // Exponent form, mantissa without trailing zeros: 1E+20, -2.5E-09.
    std::snprintf(buf, sizeof buf, "%.*E", digits - 1, value);
    std::string s(buf);
    size_t e = s.find('E');
    std::string mant = s.substr(0, e);
    std::string exp = s.substr(e);
    if (mant.find('.') != std::string::npos) {
      while (!mant.empty() && mant.back() == '0') mant.pop_back();
      if (!mant.empty() && mant.back() == '.') mant.pop_back();
    }
    return mant + exp;
  }
  std::snprintf(buf, sizeof buf, "%.*g", digits, value);
  std::string s(buf);
  // %g already leaves plain digits below 1E-04. For 1.234E-05 at 7 digits the exponent is -5, so 6
  // + 5 = 11 decimals give 0.00001234000, trimmed below to .00001234.
  if (s.find('e') != std::string::npos || s.find('E') != std::string::npos) {
    // %g chose exponent form inside our plain range; write it out in full.
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, digits - 1 - exponent), value);
    s = buf;
    // Zeros may go only behind a point; in a whole number they carry its size.
    if (s.find('.') != std::string::npos) {
      while (s.back() == '0') s.pop_back();
      if (s.back() == '.') s.pop_back();
    }
  }
  if (s.rfind("0.", 0) == 0)
    s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0)
    s.erase(1, 1);
  return s;
}

std::string FormatReal(float value) { return FormatSignificant(static_cast<double>(value), 7); }
std::string FormatDouble(double value) { return FormatSignificant(value, 15); }
std::string FormatBool(bool value) { return value ? "#TRUE#" : "#FALSE#"; }

// The reader ends a text at the next quote and knows no escape, so a quote inside would cut it
// short. Line breaks are not checked here: callers keep them out.
std::string FormatQuoted(std::string_view text) {
  if (text.find('"') != std::string_view::npos)
    throw TextFormError("a text holding a double quote cannot be stored: " + std::string(text));
  std::string s;
  s.reserve(text.size() + 2);
  s += '"';
  s += text;
  s += '"';
  return s;
}

void TextFormWriter::Line(std::string_view raw) {
  out_ += raw;
  out_ += "\r\n";
  ++lines_;
}

// Takes at most one separator, so an empty line or two commas in a row still yield an empty value.
void TextFormReader::SkipSeparator() {
  // After a value: a comma continues the line, a line end closes it.
  while (pos_ < in_.size() && (in_[pos_] == ' ' || in_[pos_] == '\t')) ++pos_;
  if (pos_ >= in_.size()) return;
  if (in_[pos_] == ',') {
    ++pos_;
    return;
  }
  if (in_[pos_] == '\r') ++pos_;
  if (pos_ < in_.size() && in_[pos_] == '\n') {
    ++pos_;
    ++nextLine_;
  }
}

std::optional<TextFormToken> TextFormReader::Next() {
  TextFormToken token;
  if (!NextInto(token)) return std::nullopt;
  return token;
}

// At the end it returns before touching the token, and a line end that closes the file adds no
// empty value after it.
bool TextFormReader::NextInto(TextFormToken& token) {
  const size_t size = in_.size();
  if (pos_ >= size) return false;
  const char* in = in_.data();
  // Fixed before reading, because nextLine_ moves on while the value and its separator are
  // consumed.
  line_ = nextLine_;
  while (pos_ < size && (in[pos_] == ' ' || in[pos_] == '\t')) ++pos_;
  token.unclosed = false;
  if (pos_ < size && in[pos_] == '"') {
    token.quoted = true;
    // Without a closing quote the text takes the rest of the file.
    size_t close = in_.find('"', pos_ + 1);
    if (close == std::string::npos) close = size;
    token.text.assign(in + pos_ + 1, close - pos_ - 1);
    // A text that runs over line ends still counts them, so the lines of
    // the values after it are named right.
    bool lineEnd = false;
    for (char c : token.text) {
      if (c == '\n') ++nextLine_;
      lineEnd = lineEnd || c == '\n' || c == '\r';
    }
    token.unclosed = close == size || lineEnd;
    pos_ = std::min(close + 1, size);
    // Anything between the closing quote and the separator is dropped.
    while (pos_ < size && in[pos_] != ',' && in[pos_] != '\r' && in[pos_] != '\n') ++pos_;
  } else {
    token.quoted = false;
    size_t end = pos_;
    while (end < size && in[end] != ',' && in[end] != '\r' && in[end] != '\n') ++end;
    // Trailing blanks are cut from unquoted values only; a quoted text keeps its own.
    size_t last = end;
    while (last > pos_ && (in[last - 1] == ' ' || in[last - 1] == '\t')) --last;
    token.text.assign(in + pos_, last - pos_);
    pos_ = end;
  }
  SkipSeparator();
  return true;
}

// The limit counts bytes of the text, not of the result, where an escaped byte takes four
// characters.
std::string ReadableText(std::string_view text, size_t longest) {
  std::string out;
  const size_t shown = std::min(text.size(), longest);
  for (size_t i = 0; i < shown; ++i) {
    // Unsigned, so that a byte from 0x80 up prints as two hex digits and not as a negative number.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " characters)";
  return out;
}

static TextFormValueError BadValue(const TextFormToken& token, const char* kind) {
  return TextFormValueError("\"" + ReadableText(token.text) + "\" is not " + kind);
}

// Empty means unquoted and without characters; a quoted empty text is refused like any other
// quoted one.
static long long ParseWhole(const TextFormToken& token, long long lo, long long hi, const char* kind) {
  if (token.Empty()) return 0;
  if (token.quoted) throw BadValue(token, kind);
  const std::string& s = token.text;
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size()) throw BadValue(token, kind);
  // With only digits left after the sign, strtoll takes the whole text and needs no end check.
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') throw BadValue(token, kind);
  // strtoll sets errno only on overflow and never clears it, so an older error would otherwise
  // count against this value.
  errno = 0;
  long long v = std::strtoll(s.c_str(), nullptr, 10);
  if (errno == ERANGE || v < lo || v > hi)
    throw TextFormValueError("\"" + ReadableText(token.text) + "\" is out of range for " + kind + " (" +
                             std::to_string(lo) + " to " + std::to_string(hi) + ")");
  return v;
}

int16_t TokenToInt16(const TextFormToken& token) {
  return static_cast<int16_t>(
      ParseWhole(token, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), "an integer"));
}

int32_t TokenToInt32(const TextFormToken& token) {
  return static_cast<int32_t>(
      ParseWhole(token, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), "a long integer"));
}

static double ParseNumber(const TextFormToken& token, const char* kind) {
  if (token.Empty()) return 0;
  if (token.quoted) throw BadValue(token, kind);
  const std::string& s = token.text;
  // Keeps out what strtod would accept but the form does not have: "inf", "nan", hexadecimal and
  // leading white space.
  for (char c : s) {
    bool ok = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E' || c == 'e';
    if (!ok) throw BadValue(token, kind);
  }
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  // The end check refuses allowed characters in a wrong order, such as "1-2" or "1E".
  if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) throw BadValue(token, kind);
  return v;
}

float TokenToReal(const TextFormToken& token) {
  double v = ParseNumber(token, "a real number");
  // Tested before narrowing, since converting a double beyond the float range is undefined: 1E39
  // is refused here.
  if (std::fabs(v) > std::numeric_limits<float>::max()) throw BadValue(token, "a real number");
  return static_cast<float>(v);
}

double TokenToDouble(const TextFormToken& token) { return ParseNumber(token, "a number"); }

// Only the exact unquoted words count; "TRUE" and a quoted "#TRUE#" are refused.
bool TokenToBool(const TextFormToken& token) {
  if (token.Empty()) return false;
  if (!token.quoted) {
    if (token.text == "#TRUE#") return true;
    if (token.text == "#FALSE#") return false;
  }
  throw BadValue(token, "#TRUE# or #FALSE#");
}

// Takes any token, quoted or not, and leaves the unclosed flag for the caller to check.
std::string TokenToText(const TextFormToken& token) { return token.text; }

// Width counts bytes: at 3, "a, b " becomes "a, " and an empty value three blanks.
std::string TokenToFixedText(const TextFormToken& token, size_t width) {
  std::string s = token.text.substr(0, std::min(width, token.text.size()));
  s.resize(width, ' ');
  return s;
}

}  // namespace tvr
