// The window's place kept between runs: read back as written, and a file that holds no place
// (damaged by hand, or of another kind) gives none, so that the window opens at its new place.
#include "window_place.h"

#include <gtest/gtest.h>

#include "host_process.h"

namespace {

TEST(WindowPlaceFile, ReadBackAsWrittenAndNoneFromAFileThatHoldsNoPlace) {
  const ScratchFolder folder;
  const auto file = folder / "window.txt";
  std::string error;
  ASSERT_TRUE(WriteWindowPlace(file, {120, -40, 1000, 700, true}, error)) << error;
  const std::optional<WindowPlace> read = ReadWindowPlace(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->X, 120);
  EXPECT_EQ(read->Y, -40);
  EXPECT_EQ(read->Width, 1000);
  EXPECT_EQ(read->Height, 700);
  EXPECT_TRUE(read->FullScreen);
  const struct {
    const char* Case;
    const char* Text;
  } none[] = {
      {"empty", ""},
      {"words only", "window here there\n"},
      {"no height", "window 1 2 300\n"},
      {"a size of nothing", "window 1 2 0 600\n"},
      {"a negative size", "window 1 2 -800 600\n"},
      {"another kind of line", "session 1 2 800 600\n"},
  };
  for (const auto& c : none) {
    WriteFile(file, c.Text);
    EXPECT_FALSE(ReadWindowPlace(file)) << c.Case;
  }
  EXPECT_FALSE(ReadWindowPlace(folder / "missing.txt")) << "no file";
  EXPECT_EQ(WindowPlaceFile({}), std::filesystem::path()) << "no session file, no place";
}

}  // namespace
