/*
 * Converts text both ways between Windows-1252 bytes and QString, one unit at a time. Both
 * directions share one table for 0x80..0x9F, so they cannot disagree; outside it a byte's value is
 * its character's code. Text decodes each byte, and Cp1252 encodes each character or surrogate
 * pair.
 */
#include "common/ui/text.h"

#include <array>

namespace tvr {

namespace {

// 0x80..0x9F: where Windows-1252 differs from Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char16_t Decode(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char16_t{byte};
}

char Encode(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  // The index is the byte less 0x80: U+2019 stands at entry 18, so it gives 0x92.
  for (size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

QString Text(std::string_view cp1252) {
  QString text(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
  for (size_t i = 0; i < cp1252.size(); ++i)
    text[static_cast<qsizetype>(i)] = QChar(Decode(static_cast<unsigned char>(cp1252[i])));
  return text;
}

std::string Cp1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A character beyond the 16-bit range is a surrogate pair: one "?".
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    // After a pair, i stands on the low half, which the table lacks, so Encode gives the one "?".
    bytes += Encode(text[i].unicode());
  }
  return bytes;
}

}  // namespace tvr
