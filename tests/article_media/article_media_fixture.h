// Article-media windows under the test host, over the sample reference work and its profile
// or a copy of it with articles of a test's own. ArticleMediaTest has one window, with media
// lists made for a test or fetched from a sample article through the article text control, as
// the window's main article fetches them.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "article/article_fixture.h"
#include "article_media/article_media.h"
#include "article_media/article_media_kinds.h"
#include "media/media_menu.h"
#include "platform/artctl/article_child_window.h"
#include "platform/frame/messages.h"
#include "support/media_list.h"
#include "support/scratch_folder.h"

// An article of a test's own, as a file of the content folder's articles.
struct ArticleFile {
  const char* File;
  const char* Text;
};

// An article-media window that notes every command it receives, as its handlers get them.
class CommandNotingWindow : public MxArticleMedia {
 public:
  CommandNotingWindow(TWindow* parent, const char* command, std::vector<int>& commands)
      : MxArticleMedia(parent, command), Commands(commands) {}
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_COMMAND) Commands.push_back(static_cast<int>(LOWORD(wParam)));
    return MxArticleMedia::WindowProc(msg, wParam, lParam);
  }

 private:
  std::vector<int>& Commands;
};

class ArticleMediaWorkTest : public ArticleTest {
 protected:
  void SetUp() override {
    ArticleTest::SetUp();
    // As the host asks: the media menus hear of every pointer move off them.
    win::ReportPointerTo(kMediaMenuClass, WMU_MOUSEPOSITION);
  }

  static constexpr const char* kMediaMenuClass = "MxMediaMenuWindowClass";

  // The media frames made (the window system's "created" lines of class MxMedia) as caption,
  // place and size; the viewers made (the viewers' lines) without their handles.
  std::vector<std::string> FramesMade() const {
    std::vector<std::string> frames;
    const std::regex created(R"(created \d+ MxMedia (".*" -?\d+ -?\d+ \d+ \d+) .*)");
    for (const std::string& line : Lines("created ")) {
      std::smatch m;
      if (std::regex_match(line, m, created)) frames.push_back(m[1]);
    }
    return frames;
  }
  std::vector<std::string> ViewersCalled() const {
    std::vector<std::string> viewers;
    for (const std::string& line : Lines("viewer ")) {
      viewers.push_back(std::regex_replace(line, std::regex(R"( \d+ parent=\d+)"), ""));
    }
    return viewers;
  }

  // The window object of a handle that an entry point returned; null for none.
  static MxArticleMedia* ArticleMediaOf(HWND hwnd) {
    return dynamic_cast<MxArticleMedia*>(GetWindowPtr(hwnd));
  }

  // The sample work in a content folder of the test's own, with these articles added and,
  // when given, these blocks added to its media catalogue (its pack is then built anew).
  void UseSampleWith(const std::vector<ArticleFile>& articles, const std::string& catalogue = "") {
    namespace fs = std::filesystem;
    const fs::path sample = MX_CONTENT_DIR;
    const fs::path work = Scratch / "content";
    fs::create_directories(work / "articles");
    for (const auto& entry : fs::directory_iterator(sample)) {
      const fs::path name = entry.path().filename();
      if (name == "articles" || (name == "media" && !catalogue.empty())) continue;
      if (name == "profile.ini") {
        fs::copy_file(entry.path(), work / name);
      } else {
        MirrorInto(entry.path(), work / name);
      }
    }
    for (const auto& entry : fs::directory_iterator(sample / "articles")) {
      fs::copy_file(entry.path(), work / "articles" / entry.path().filename());
    }
    for (const ArticleFile& f : articles) std::ofstream(work / "articles" / f.File) << f.Text;
    if (!catalogue.empty()) {
      fs::create_directories(work / "media");
      const fs::path source = Scratch / "catalog.txt";
      fs::copy_file(fs::path(MX_SOURCE_DIR) / "content/media/catalog.txt", source);
      std::ofstream(source, std::ios::app) << "\n" << catalogue;
      const std::string pack = std::string(MX_BIN_DIR) + "/mxcontent pack " + source.string() +
                               " " + (work / "media/media.pak").string();
      const int status = std::system(pack.c_str());
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << pack;
    }
    UseContent(work);
  }

  // The media menu of a kind, opened as the window opens it when the pointer enters the kind's
  // button: over the button, or over `over` (in the window's client coordinates).
  static MxMediaMenu* OpenMenu(MxArticleMedia& window, MxArticleMedia::MediaKind kind,
                               const TRect* over = nullptr) {
    const MxMediaKindInfo& info = MediaKindInfo(kind);
    auto* menu = new MxMediaMenu(&window, info.LaunchCommand, kMediaMenuCloseCommand,
                                 (window.*info.List).get(), &window.Selection, &window.CurrentIndex,
                                 over ? *over : window.ButtonRects[kind],
                                 window.Buttons[window.ButtonIndices[kind]]);
    window.MediaMenu = menu;
    EXPECT_TRUE(menu->Create());
    win::PumpMessages();
    return menu;
  }
};

class ArticleMediaTest : public ArticleMediaWorkTest {
 protected:
  void SetUp() override {
    ArticleMediaWorkTest::SetUp();
    Window = new MxArticleMedia(Host, "name=Volcanoes");
  }

  // Gives the window a media list of these records.
  void UseMediaList(const std::vector<MediaRecord>& records) {
    Window->MediaItems = MakeMediaList(records);
    Window->MediaItemCount = static_cast<int>(records.size());
  }
  // Gives the window the media list of a sample article, fetched by an article text control
  // inside it.
  void UseMediaListOf(const char* article) {
    ASSERT_TRUE(Window->Create());
    auto* container = new TWindow(Window, "text");
    container->Attr.W = 248;
    container->Attr.H = 292;
    ASSERT_TRUE(container->Create());
    ZArticleChildWindow* control = ZArticleChildWindow::Make(*container);
    ASSERT_TRUE(control->LoadArticle(article));
    int count = 0;
    Window->MediaItems.reset(control->GetMediaList(0, &count));
    Window->MediaItemCount = count;
  }

  // The titles, codes or references of an array's items, in order.
  static std::vector<std::string> Titles(MxBookmarkArray& list) {
    std::vector<std::string> out;
    for (ZBookmark* item : list) out.push_back(item->Title);
    return out;
  }
  static std::vector<std::string> Codes(MxBookmarkArray& list) {
    std::vector<std::string> out;
    for (ZBookmark* item : list) out.emplace_back(item->TypeCode);
    return out;
  }

  MxArticleMedia* Window = nullptr;  // a child of the host, deleted with it
};
