/*
 * Checks case folding and the comparison, prefix test and hash that ignore case. All of them have
 * to agree on one rule, simple folding, which replaces one character by one other: texts that fold
 * alike must compare equal and hash alike, even when their sizes in bytes differ. Much of the
 * input is written as byte escapes, so that the tests fix the exact UTF-8 or Latin-1 bytes.
 */
#include "base/case_fold.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "base/utf8.h"

namespace {

TEST(CaseFold, FoldsEveryScriptAsUnicodesSimpleFolding) {
  struct Case {
    const char* What;
    const char* Text;
    const char* Folded;
  };
  const Case cases[] = {
      {"ASCII", "Lava FLOW", "lava flow"},
      {"Latin-1", "\xC3\x89T\xC3\x89 \xC3\x96sterreich", "\xC3\xA9t\xC3\xA9 \xC3\xB6sterreich"},
      {"Latin Extended", "DVO\xC5\x98\xC3\x81K", "dvo\xC5\x99\xC3\xA1k"},
      {"Greek, final sigma as sigma", "\xCE\x9A\xCF\x8C\xCF\x83\xCE\xBC\xCE\xBF\xCF\x82",
       "\xCE\xBA\xCF\x8C\xCF\x83\xCE\xBC\xCE\xBF\xCF\x83"},
      {"Cyrillic", "\xD0\x94\xD1\x83\xD0\xBD\xD0\xB0\xD0\x99",
       "\xD0\xB4\xD1\x83\xD0\xBD\xD0\xB0\xD0\xB9"},
      {"Japanese has no case", "\xE5\xAF\x8C\xE5\xA3\xAB\xE5\xB1\xB1",
       "\xE5\xAF\x8C\xE5\xA3\xAB\xE5\xB1\xB1"},
      {"Kelvin sign, three bytes to one", "\xE2\x84\xAA", "k"},
      {"capital sharp s to sharp s; sharp s stays", "\xE1\xBA\x9E\xC3\x9F", "\xC3\x9F\xC3\x9F"},
      {"a Latin-1 byte as its character", "\xC9T\xC9", "\xC3\xA9t\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const std::string folded = base::FoldCase(c.Text);
    EXPECT_EQ(folded, c.Folded);
    // Folding may change the bytes but not the number of characters: the Kelvin sign shrinks from
    // three bytes to one and remains one character. The 99 lies past the end of these texts, so
    // the whole text is counted.
    EXPECT_EQ(base::CharactersIn(folded, folded.size()), base::CharactersIn(c.Text, 99))
        << "as many characters as the text";
  }
}

TEST(CaseFold, ComparesAndSortsWithoutRegardToCase) {
  EXPECT_TRUE(base::EqualNoCase("Global Config", "GLOBAL config"));
  // The literal is split because e is a hexadecimal digit and would otherwise be read as part of
  // the escape before it.
  EXPECT_TRUE(
      base::EqualNoCase("\xE2\x84\xAA"
                        "elvin",
                        "KELVIN"))
      << "sizes differ, texts do not";
  // The sharp s stays one character and is not spelled out as ss, so six characters face seven.
  EXPECT_FALSE(
      base::EqualNoCase("Stra\xC3\x9F"
                        "e",
                        "STRASSE"))
      << "simple folding: one to one";
  EXPECT_FALSE(base::EqualNoCase("abc", "ab"));
  EXPECT_TRUE(base::StartsWithNoCase("\xC3\x96sterreich", "\xC3\xB6ST"));
  EXPECT_TRUE(base::StartsWithNoCase("abc", ""));
  EXPECT_FALSE(base::StartsWithNoCase("ab", "abc"));
  EXPECT_LT(base::CompareNoCase("apple", "Banana"), 0);
  EXPECT_GT(base::CompareNoCase("cherry", "BANANA"), 0);
  // The capital folds to U+00E9, which lies above z at U+007A; accents are not sorted beside their
  // base letters.
  EXPECT_LT(base::CompareNoCase("Zebra", "\xC3\x89lan"), 0) << "by code point";
  EXPECT_LT(base::CompareNoCase("Vienna", "vienna: facts"), 0) << "the shorter first";
  EXPECT_EQ(base::CompareNoCase("\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9"), 0);
}

// Texts that compare equal hash alike, however their bytes fall into the hash's eight-byte
// steps; texts that differ (in a character, or only in their length) hash apart.
TEST(CaseFold, HashAgreesWithTheComparison) {
  const struct {
    const char* A;
    const char* B;
  } equal[] = {
      {"", ""},
      {"Congress of Vienna", "CONGRESS OF vienna"},
      {"@[`{ az AZ", "@[`{ AZ az"},  // the characters beside A to Z stay as they are
      {"\xE2\x84\xAA"
       "elvin scale",
       "KELVIN SCALE"},
      {"Wien \xC3\x89T\xC3\x89 und Stra\xC3\x9F"
       "e",
       "WIEN \xC3\xA9t\xC3\xA9 UND STRA\xC3\x9F"
       "E"},
      {"Le \xC9T\xC9 latin-1", "le \xC3\xA9t\xC3\xA9 LATIN-1"},
      {"\xCE\x9A\xCF\x8C\xCF\x83\xCE\xBC\xCE\xBF\xCF\x82 twelve chars",
       "\xCE\xBA\xCF\x8C\xCF\x83\xCE\xBC\xCE\xBF\xCF\x83 TWELVE CHARS"},
  };
  for (const auto& c : equal) {
    SCOPED_TRACE(c.A);
    // Equal hashes are demanded only of equal texts, so the pair itself is checked first.
    ASSERT_TRUE(base::EqualNoCase(c.A, c.B));
    EXPECT_EQ(base::HashNoCase(c.A), base::HashNoCase(c.B));
  }
  // The length 4 takes in the final zero byte; built from the literal alone the string would end
  // at three characters and equal "abc".
  const std::string withZero("abc\0", 4);
  const struct {
    std::string A;
    std::string B;
  } unequal[] = {{"abc", withZero},
                 {"abc", "ab"},
                 {"Event 12345678", "Event 12345679"},
                 {"Stra\xC3\x9F"
                  "e",
                  "STRASSE"}};
  for (const auto& c : unequal) {
    SCOPED_TRACE(c.A);
    ASSERT_FALSE(base::EqualNoCase(c.A, c.B));
    EXPECT_NE(base::HashNoCase(c.A), base::HashNoCase(c.B));
  }
  std::unordered_set<std::uint64_t> hashes;
  // The set drops repeated values, so a single collision leaves fewer than 100000. An evenly
  // spread 64-bit hash would collide among the five thousand million pairs with a chance below one
  // in a thousand million.
  for (int i = 0; i < 100000; ++i) hashes.insert(base::HashNoCase("Event " + std::to_string(i)));
  EXPECT_EQ(hashes.size(), 100000u) << "no two of many like names hash alike";
}

}  // namespace
