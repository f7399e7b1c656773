#include "common/ui/text.h"

#include <gtest/gtest.h>

namespace tvr {
namespace {

TEST(WindowText, Cp1252BytesAndTheirCharactersGoBothWays) {
  struct Case {
    std::string bytes;
    char16_t character;
  };
  const Case cases[] = {
      {"A", u'A'},         {"\x80", u'\u20AC'},  // euro sign
      {"\x92", u'\u2019'},                       // right single quotation mark
      {"\x9F", u'\u0178'},                       // Y with diaeresis
      {"\x81", u'\u0081'},                       // undefined in the code page: kept as its C1 code
      {"\xA0", u'\u00A0'},                       // from here on as Latin-1
      {"\xB0", u'\u00B0'},                       // degree sign, as the weather line shows it
      {"\xE9", u'\u00E9'}, {"\xFF", u'\u00FF'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.bytes[0])));
    EXPECT_EQ(Text(c.bytes), QString(QChar(c.character)));
    EXPECT_EQ(Cp1252(QString(QChar(c.character))), c.bytes);
  }
  const std::string line("JOS\xC9 SAYS \x93HI\x94\0!", 16);
  EXPECT_EQ(Text(line).size(), 16);
  EXPECT_EQ(Cp1252(Text(line)), line);
}

TEST(WindowText, ACharacterTheCodePageLacksBecomesOneQuestionMark) {
  EXPECT_EQ(Cp1252(QString::fromUtf8("a\u4E2Db")), "a?b");
  EXPECT_EQ(Cp1252(QString::fromUtf8("a\U0001F600b")), "a?b");
}

}  // namespace
}  // namespace tvr
