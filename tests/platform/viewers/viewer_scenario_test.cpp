// `mxhost run` on a scenario that calls the viewers through the test module's entry point and
// shoots the screen, as a user of the host would.
#include <gtest/gtest.h>
#include <stdio.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gdi/png.h"
#include "support/scratch_folder.h"

namespace {

struct HostRun {
  // Stays -1 if the host could not be started, which the test's check for 0 then catches.
  int Status = -1;
  std::vector<std::string> Lines;
};

HostRun RunHost(const std::filesystem::path& script, const std::filesystem::path& shots) {
  // The quotes keep paths with spaces whole for the shell, and 2>&1 brings error output into the
  // same lines, where it can explain a failed run.
  const std::string command = std::string("'") + MX_BIN_DIR + "/mxhost' run '" + script.string() +
                              "' --module '" + MX_VIEWERS_TEST_MODULE + "' --shots '" +
                              shots.string() + "' 2>&1";
  HostRun run;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return run;
  std::string line;
  // An int holds EOF apart from the byte 0xFF, which a char could confuse with it.
  for (int c; (c = fgetc(out)) != EOF;) {
    if (c == '\n') {
      run.Lines.push_back(line);
      line.clear();
    } else {
      line.push_back(static_cast<char>(c));
    }
  }
  // This is the wait status, not the bare exit code; it is 0 only when the command exited with 0.
  run.Status = pclose(out);
  return run;
}

// The first line that starts with `prefix`, or "".
std::string LineStarting(const HostRun& run, const std::string& prefix) {
  for (const std::string& line : run.Lines) {
    // Searching backwards from position 0 can match only at the start of the line.
    if (line.rfind(prefix, 0) == 0) return line;
  }
  return {};
}

// How many colours the screen shows in the rectangle: an image has many, a fill one.
std::size_t Colours(const Surface& shot, const TRect& area) {
  std::set<Surface::Pixel> seen;
  // The right and bottom edges are not part of the area.
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) seen.insert(shot.Get(x, y));
  }
  return seen.size();
}

class ViewerScenario : public ::testing::Test {
 protected:
  ScratchFolder Scratch;
};

TEST_F(ViewerScenario, HostRunShowsAPictureAVideoFrameAndAMap) {
  const auto script = Scratch.Folder() / "viewers.scn";
  // The eight idle rounds go past the first frame, which lasts seven. Play is posted while both
  // stops are sent, so the pump between them is needed for play to arrive before the second stop.
  // That stop also holds the video still for the shot.
  std::ofstream(script) << "call viewertest \"\" as row\n"
                           "find class=ZVideoViewer in $row as video\n"
                           "idle 8\n"
                           "command $video CM_MEDIA_STOP\n"
                           "post $video WM_COMMAND CM_MEDIA_PLAY\n"
                           "pump\n"
                           "command $video CM_MEDIA_STOP\n"
                           "shot viewers.png\n";
  const HostRun run = RunHost(script, Scratch.Folder());
  ASSERT_EQ(run.Status, 0) << (run.Lines.empty() ? "no output" : run.Lines.back());

  const std::string frames = LineStarting(run, "viewertest frames ");
  ASSERT_FALSE(frames.empty());
  // 18 is the length of the prefix searched for above; the three handles follow it in the order
  // picture, video, atlas.
  std::istringstream handles(frames.substr(18));
  std::string picture, video, atlas;
  handles >> picture >> video >> atlas;
  const std::string videoViewer = LineStarting(run, "found ").substr(6);
  const std::string pictureLine = LineStarting(run, "viewer picture ");
  // The picture viewer's own handle is not known here, so only the end of its line, from the
  // parent on, is compared. The video viewer's handle comes from the script's find, which allows a
  // comparison of the whole line.
  const std::string pictureEnd = " parent=" + picture + " cmd=\"id=volcano-pic\"";
  EXPECT_TRUE(pictureLine.size() > pictureEnd.size() &&
              pictureLine.compare(pictureLine.size() - pictureEnd.size(), pictureEnd.size(),
                                  pictureEnd) == 0)
      << pictureLine;
  // The rectangle is the display area that the test module passes, in the frame's coordinates.
  EXPECT_EQ(LineStarting(run, "viewer video "),
            "viewer video " + videoViewer + " parent=" + video +
                " cmd=\"id=volcano-eruption\" rect=50,90,210,210");
  EXPECT_NE(LineStarting(run, "viewer atlas ").find(" parent=" + atlas + " "), std::string::npos);
  std::vector<std::string> commands;
  for (const std::string& line : run.Lines) {
    if (line.rfind("viewer-cmd ", 0) == 0) commands.push_back(line);
  }
  // 1209 is the stop command and 1207 play. The list checks the order as well as how each one
  // arrived, sent or posted.
  EXPECT_EQ(commands, (std::vector<std::string>{"viewer-cmd " + videoViewer + " 1209 send",
                                                "viewer-cmd " + videoViewer + " 1207 post",
                                                "viewer-cmd " + videoViewer + " 1209 send"}));

  Surface shot;
  ASSERT_TRUE(ReadPng((Scratch.Folder() / "viewers.png").string(), shot));
  // The row of frames is at (0, 40): frames 260 x 300, 10 apart, each with a 10-pixel border.
  const TRect pictureArea(10 + 20, 40 + 100, 250 - 20, 40 + 200);
  // The second frame starts at x 270, that is 260 + 10. The area ends at 194 rather than 210,
  // leaving out the display's bottom 16 rows, so that the colours counted come from the image.
  const TRect videoArea(270 + 50, 40 + 90, 270 + 210, 40 + 194);
  const TRect mapArea(540 + 20, 40 + 20, 800 - 20, 40 + 260);
  EXPECT_GT(Colours(shot, pictureArea), 50u) << "no picture in the first frame";
  EXPECT_GT(Colours(shot, videoArea), 20u) << "no video frame in the second frame";
  EXPECT_GT(Colours(shot, mapArea), 20u) << "no map in the third frame";
  for (const int left : {0, 270, 540}) {
    // Column 1 lies in the border, whose rings have one colour each, so rows 20 and 150 match
    // unless a viewer has drawn over one of them.
    EXPECT_EQ(shot.Get(left + 1, 40 + 150), shot.Get(left + 1, 40 + 20))
        << "the border of the frame at x " << left << " is covered";
    // The frame's middle must differ from its border, or an evenly filled screen would pass the
    // check above.
    EXPECT_NE(shot.Get(left + 1, 40 + 150), shot.Get(left + 130, 40 + 150));
  }
}

}  // namespace
