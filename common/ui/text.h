#pragma once
// Texts of the season data and the game state are 8-bit Windows-1252; the
// windows show QString. These two conversions are the only crossing.

#include <QString>
#include <string>
#include <string_view>

namespace tvr {

// Windows-1252 bytes as a QString. Every byte has a character, so nothing is
// lost: the five bytes the code page leaves undefined keep their C1 codes,
// as Windows reads them.
QString Text(std::string_view cp1252);

// A QString as Windows-1252 bytes; a character the code page lacks becomes
// "?", so what a user types can always be stored.
std::string Cp1252(const QString& text);

}  // namespace tvr
