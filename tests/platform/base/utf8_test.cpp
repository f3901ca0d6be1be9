/*
 * Checks decoding, encoding and counting of UTF-8. Decoding never fails: a byte that belongs to no
 * valid sequence becomes the Latin-1 character of the same value, and counting follows the same
 * reading.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, DecodesEveryLengthAndReadsABadByteAsItsLatin1Character) {
  struct Case {
    const char* What;
    std::string Text;
    std::u32string Characters;
  };
  // In "cut short by ASCII" two bytes of a three-byte sequence meet a bracket: each of the two
  // becomes its own character, and the bracket is still read as itself.
  const Case cases[] = {
      {"one to four bytes", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"a\u00E9\u20AC\U0001F600"},
      {"a zero byte is a character", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
      {"Latin-1 text", "J\xFCrgen", U"J\u00FCrgen"},
      {"stray continuation", "\x80x", U"\u0080x"},
      {"cut short by the end", "x\xE2\x82", U"x\u00E2\u0082"},
      {"cut short by ASCII", "\xE2\x82(", U"\u00E2\u0082("},
      {"overlong", "\xC0\xAF", U"\u00C0\u00AF"},
      {"surrogate", "\xED\xA0\x80", U"\u00ED\u00A0\u0080"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\u00F4\u0090\u0080\u0080"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(base::DecodeUtf8(c.Text), c.Characters);
  }
}

TEST(Utf8, EncodesWhatItDecodesAndNoInvalidCharacter) {
  const std::string text = "Dvo\xC5\x99\xC3\xA1k \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80";
  EXPECT_EQ(base::EncodeUtf8(base::DecodeUtf8(text)), text);
  EXPECT_EQ(base::EncodeUtf8(base::DecodeUtf8("J\xFCrgen")), "J\xC3\xBCrgen");
  // A surrogate and a value above U+10FFFF each become the replacement character U+FFFD, three
  // bytes long.
  EXPECT_EQ(base::EncodeUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, CountsCharactersAndFindsWhereEachStarts) {
  const std::string text = "Dvo\xC5\x99\xC3\xA1k";  // Dvořák: 6 characters in 8 bytes
  EXPECT_EQ(base::CharactersIn(text, text.size()), 6);
  EXPECT_EQ(base::CharactersIn(text, 4), 4) << "a character begun in the bytes counts";
  EXPECT_EQ(base::CharactersIn(text, 99), 6);
  // The first three letters take a byte each and the fourth takes two, so four characters end at
  // byte 5.
  EXPECT_EQ(base::BytesOf(text, 4), 5u);
  EXPECT_EQ(base::BytesOf(text, 6), text.size());
  EXPECT_EQ(base::BytesOf(text, 99), text.size());
  EXPECT_EQ(base::CharactersIn("\x80\xC3", 2), 2) << "bad bytes count as the decoder reads them";
}

}  // namespace
