/*
 * Checks that a failed PRECONDITION throws an exception naming expression, source and line, and
 * how the source name is cut from a path.
 */
#include "toolkit/exceptions.h"

#include <gtest/gtest.h>

namespace {

// The check must stay on one line, exactly three lines above the line constant in the next test,
// which computes the expected number as __LINE__ - 3. Inserting a line between them breaks that
// test.
void CheckCorner(const void* pUpperLeftCorner) { PRECONDITION(pUpperLeftCorner != NULL); }

TEST(Precondition, MessageNamesTheExpressionTheSourceAndTheLine) {
  const int line = __LINE__ - 3;
  try {
    CheckCorner(nullptr);
    FAIL() << "no exception";
  } catch (const xmsg& e) {
    EXPECT_EQ(e.why(),
              "Precondition violated: pUpperLeftCorner != NULL, file exceptions_test, "
              "line " +
                  std::to_string(line));
    // It is a precondition, a kind of xerror.
    EXPECT_NE(dynamic_cast<const precondition*>(&e), nullptr);
    EXPECT_NE(dynamic_cast<const xerror*>(&e), nullptr);
  }
  EXPECT_NO_THROW(CheckCorner(&line));
}

TEST(Precondition, SourceNameIsTheFileBaseNameWithoutExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/work/src/media/medmenu.cpp", "medmenu"},
      {"medmenu.cpp", "medmenu"},
      {"C:\\src\\mainart.cpp", "mainart"},
      {"containers.h", "containers"},
      {"noextension", "noextension"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(toolkit::SourceName(path), name) << path;
}

}  // namespace
