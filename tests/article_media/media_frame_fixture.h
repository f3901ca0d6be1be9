// Media frames made as the article-media window makes them: inside a created article-media
// window under the test host, while the window's MediaType names the kind of item to show.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "article_media_fixture.h"
#include "media/media_frame.h"

class MediaFrameTest : public ArticleMediaTest {
 protected:
  void SetUp() override {
    ArticleMediaTest::SetUp();
    ASSERT_TRUE(Window->Create());
    Pump();
    Trace.clear();
  }

  // A frame of the owner's window, made and created while the owner's MediaType is `code`.
  MxMedia* MakeFrame(const char* code, const char* bitmap, TPoint at,
                     std::array<int, 4> buttons = {}) {
    Window->MediaType = code;
    auto* frame = new MxMedia(Window, Window, at.x, at.y, bitmap, buttons[0], buttons[1],
                              buttons[2], buttons[3]);
    EXPECT_TRUE(frame->Create());
    Pump();
    return frame;
  }

  // The frame's child windows of a class, in the order they were made.
  static std::vector<HWND> ChildrenOfClass(HWND frame, const std::string& className) {
    std::vector<HWND> found;
    for (const HWND child : GetChildWindows(frame)) {
      if (GetClassNameOf(child) == className) found.push_back(child);
    }
    return found;
  }
  // The frame's button with a command id; 0 when there is none.
  static HWND FrameButton(HWND frame, int id) {
    const HWND button = ChildById(frame, id);
    return GetClassNameOf(button) == "MxAnimButton" ? button : 0;
  }

  // Saves the frame as the screen shows it, when MX_MEDIA_FRAME_SHOTS names a folder.
  static void Shot(const char* name, HWND frame) {
    Pump();
    SaveShotTo("MX_MEDIA_FRAME_SHOTS", name, ScreenRect(frame));
  }

  // The line that the window system wrote when it made `hwnd`: class, caption, place, size.
  std::string CreatedLine(HWND hwnd) const {
    const std::vector<std::string> lines = Lines("created " + Str(hwnd) + " ");
    return lines.empty() ? "" : lines.front();
  }
};
