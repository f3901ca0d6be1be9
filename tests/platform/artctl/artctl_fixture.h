// Each test gets a clean window system, its trace, a scratch content folder holding the
// articles it writes, and a window with an empty text container in which the article control
// is made, as an article window makes it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "artctl/article_child_window.h"
#include "artctl/printer.h"
#include "settings/cd_path.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/window_test.h"
#include "toolkit/window.h"
#include "win/winapi.h"

class ArticleControlTest : public WindowTest {
 protected:
  // The text container's place in the window (screen coordinates, the window is at 0, 0) and
  // the size of the article text area of the main article.
  static constexpr TRect kTextArea{20, 30, 268, 222};

  void SetUp() override {
    WindowTest::SetUp();
    SetContentFolder(Content.Folder().string());
    printer::SetPrintFolder({});
  }

  void TearDown() override {
    delete Window;
    WindowTest::TearDown();
  }

  void Write(const std::string& name, const std::string& text) const { Content.Write(name, text); }
  static std::string Read(const std::filesystem::path& path) { return ReadText(path); }

  // Makes the window and its container; with `created` the native windows exist before the
  // control is made.
  ZArticleChildWindow& MakeControl(bool created = true) {
    Window = new TWindow(nullptr, "article");
    Window->Attr.Style = WS_POPUP | WS_VISIBLE;
    Window->Attr.W = 400;
    Window->Attr.H = 300;
    Container = new TWindow(Window);
    PlaceWindow(*Container, kTextArea);
    Container->SetBkgndColor(TColor::Transparent);
    if (created) Window->Create();
    Control = ZArticleChildWindow::Make(*Container);
    win::PumpMessages();
    return *Control;
  }
  void CreateWindows() {
    Window->Create();
    win::PumpMessages();
  }

  // A click with no message handled between the move, the press and the release.
  static void Click(int x, int y) {
    win::InjectMouseMove(x, y);
    win::InjectMouseButton(true, true);
    win::InjectMouseButton(true, false);
    win::PumpMessages();
  }

  std::string Handle() const { return std::to_string(Control->GetHandle()); }
  // The text area's pixels, to tell one page from another.
  static std::vector<Surface::Pixel> TextPixels() {
    std::vector<Surface::Pixel> pixels;
    for (int y = kTextArea.top; y < kTextArea.bottom; ++y) {
      for (int x = kTextArea.left; x < kTextArea.right; ++x)
        pixels.push_back(win::Screen().Get(x, y));
    }
    return pixels;
  }

  ScratchFolder Content{"mx-artctl"};
  TWindow* Window = nullptr;
  TWindow* Container = nullptr;
  ZArticleChildWindow* Control = nullptr;
};

// An article file: the header lines, a media section and the paragraphs.
inline std::string ArticleText(const std::string& header, const std::vector<std::string>& media,
                               const std::vector<std::string>& paragraphs) {
  std::string text = header + "\n[media]\n";
  for (const std::string& line : media) text += line + "\n";
  text += "[text]\n";
  for (const std::string& paragraph : paragraphs) text += paragraph + "\n\n";
  return text;
}

// Paragraphs that fill several pages of the text area together: "Paragraph N." and then
// words that say where they stand, "pNwW" for the W-th word of paragraph N.
inline std::vector<std::string> LongParagraphs(int count) {
  std::vector<std::string> paragraphs;
  for (int n = 0; n < count; ++n) {
    std::string text = "Paragraph " + std::to_string(n) + ".";
    for (int word = 0; word < 30; ++word) {
      text += " p" + std::to_string(n) + "w" + std::to_string(word);
    }
    paragraphs.push_back(text);
  }
  return paragraphs;
}

// The word of `text` that the character at `offset` belongs to.
inline std::string WordAt(const std::string& text, std::size_t offset) {
  const std::size_t begin = text.rfind(' ', offset) + 1;
  return text.substr(begin, text.find(' ', offset) - begin);
}
