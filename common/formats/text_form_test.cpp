/*
 * Pins the exact characters the text form writes and how they are read back, since files and
 * messages depend on both. Values are formatted or given as hand-made tokens, and the reader runs
 * over short buffers with mixed line ends, empty values and open quotes. Refusals are checked by
 * exception type, and for whole numbers by the full message too.
 */
#include "common/formats/text_form.h"

#include <gtest/gtest.h>

namespace tvr {
namespace {

TEST(TextForm, RealsHaveNoLeadingZeroAndNoTrailingZeros) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{0.f, "0"},          {8.5f, "8.5"}, {7.33f, "7.33"},  {.5f, ".5"},      {-.67f, "-.67"},
               {30.f, "30"},        {-1.f, "-1"},  {1e20f, "1E+20"}, {0.333f, ".333"}, {123456.7f, "123456.7"},
               {2.5e-9f, "2.5E-09"}};
  for (const auto& c : cases) EXPECT_EQ(FormatReal(c.value), c.text) << c.value;
  // The exponent -5 lies within the seven places allowed for plain digits, unlike 2.5E-09 above.
  EXPECT_EQ(FormatReal(1.234e-5f), ".00001234");  // small, in plain digits: still seven significant ones at most
  EXPECT_EQ(FormatDouble(1234567890.125), "1234567890.125");
  EXPECT_EQ(FormatDouble(-0.25), "-.25");
}

TEST(TextForm, RealsReadBackExactly) {
  // These values need no more than seven significant digits, so exact equality holds; a float that
  // needs eight or nine would not always come back.
  for (float v : {8.5f, 7.33f, .5f, -.67f, 30.f, 1e20f, 0.333f, 100.1f, 6.666667f, -2.5e-9f}) {
    TextFormToken t{false, FormatReal(v)};
    EXPECT_EQ(TokenToReal(t), v) << t.text;
  }
}

TEST(TextForm, QuotedTextRefusesADoubleQuote) {
  EXPECT_EQ(FormatQuoted("  A B  "), "\"  A B  \"");
  EXPECT_THROW(FormatQuoted("O\"Brien"), TextFormError);
  EXPECT_EQ(FormatQuoted("O'Brien"), "\"O'Brien\"");
}

TEST(TextForm, ReaderTakesValuesInOrderWithEitherLineEnding) {
  // The backslash before the closing quote is an ordinary character, and the comma inside "a, b "
  // does not split it.
  TextFormReader r("5,\"C:\\TVR\\TVR71\\\"\r\n\r\n\"a, b \"\n#TRUE#\n  -.67  \r\n");
  auto t = r.Next();
  EXPECT_EQ(TokenToInt16(*t), 5);
  t = r.Next();
  EXPECT_TRUE(t->quoted);
  EXPECT_EQ(t->text, "C:\\TVR\\TVR71\\");
  EXPECT_EQ(r.Line(), 1u);
  t = r.Next();
  EXPECT_TRUE(t->Empty());
  EXPECT_EQ(TokenToInt16(*t), 0);
  EXPECT_EQ(TokenToFixedText(*t, 3), "   ");
  t = r.Next();
  EXPECT_EQ(t->text, "a, b ");
  EXPECT_EQ(TokenToFixedText(*t, 3), "a, ");
  EXPECT_TRUE(TokenToBool(*r.Next()));
  t = r.Next();
  EXPECT_EQ(r.Line(), 5u);
  EXPECT_FLOAT_EQ(TokenToReal(*t), -.67f);
  EXPECT_FALSE(r.Next().has_value());
}

TEST(TextForm, BadValuesAreRefused) {
  // In turn: letters, a fraction, a quoted number, a value above 32767 and a second sign.
  const TextFormToken bad[] = {{false, "abc"}, {false, "1.5"}, {true, "7"}, {false, "99999"}, {false, "--1"}};
  for (const auto& t : bad) EXPECT_THROW(TokenToInt16(t), TextFormValueError) << t.text;
  EXPECT_THROW(TokenToReal({false, "x1"}), TextFormValueError);
  EXPECT_THROW(TokenToBool({false, "TRUE"}), TextFormValueError);
  EXPECT_EQ(TokenToInt32({false, "-70000"}), -70000);
}

// Messages show what was found as readable text and say what is wrong with it.
TEST(TextForm, MessagesShowTheValueReadablyAndSayWhatIsWrong) {
  // The 5000 digits end in "x" because characters are checked before range; digits alone would
  // report a value out of range.
  struct Case {
    TextFormToken token;
    std::string message;
  } cases[] = {
      {{false, "40000"}, "\"40000\" is out of range for an integer (-32768 to 32767)"},
      {{false, "-40000"}, "\"-40000\" is out of range for an integer (-32768 to 32767)"},
      {{false, std::string("\x01\xff\0z", 4)}, "\"\\x01\\xFF\\x00z\" is not an integer"},
      {{false, std::string(5000, '9') + "x"},
       "\"" + std::string(40, '9') + "... (5001 characters)\" is not an integer"},
  };
  for (const auto& c : cases) {
    try {
      TokenToInt16(c.token);
      // Without this a conversion that throws nothing would pass unnoticed.
      ADD_FAILURE() << c.message;
    } catch (const TextFormValueError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// A quoted text is never broken over lines: one left open is flagged on the
// line it opens on, and the values after it keep their own line numbers.
TEST(TextForm, AnUnclosedQuoteIsFlaggedOnItsOwnLine) {
  TextFormReader reader("1\r\n\"OPEN\r\n2\r\n\"X\"\r\n3\r\n\"LAST");
  struct Expect {
    size_t line;
    bool unclosed;
  } expected[] = {{1, false}, {2, true}, {5, false}, {6, true}};
  for (const auto& e : expected) {
    std::optional<TextFormToken> token = reader.Next();
    ASSERT_TRUE(token);
    EXPECT_EQ(reader.Line(), e.line) << token->text;
    EXPECT_EQ(token->unclosed, e.unclosed) << token->text;
  }
  EXPECT_FALSE(reader.Next());
}

// An empty item is a line of its own and counts, which keeps later values in their places.
TEST(TextForm, WriterEndsLinesWithCrLf) {
  TextFormWriter w;
  w.Integer(-1);
  w.Empty();
  w.Bool(false);
  w.Quoted("x ");
  EXPECT_EQ(w.Contents(), "-1\r\n\r\n#FALSE#\r\n\"x \"\r\n");
  EXPECT_EQ(w.LineCount(), 4u);
}

}  // namespace
}  // namespace tvr
