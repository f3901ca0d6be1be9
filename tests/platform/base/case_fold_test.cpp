#include "base/case_fold.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(base::CharactersIn(folded, folded.size()), base::CharactersIn(c.Text, 99))
        << "as many characters as the text";
  }
}

TEST(CaseFold, ComparesAndSortsWithoutRegardToCase) {
  EXPECT_TRUE(base::EqualNoCase("Global Config", "GLOBAL config"));
  EXPECT_TRUE(
      base::EqualNoCase("\xE2\x84\xAA"
                        "elvin",
                        "KELVIN"))
      << "sizes differ, texts do not";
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
  EXPECT_LT(base::CompareNoCase("Zebra", "\xC3\x89lan"), 0) << "by code point";
  EXPECT_LT(base::CompareNoCase("Vienna", "vienna: facts"), 0) << "the shorter first";
  EXPECT_EQ(base::CompareNoCase("\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9"), 0);
}

}  // namespace
