// The copy and print dialogs over an article-media window that the entry point `article` made
// for Volcanoes, which then shows in its media frame an item of the kind a test asks for. The
// work is a scratch copy of the sample (articles, print header files and profile copied, the
// rest linked), so that the headers the print dialog rewrites are the test's own.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "article/article_fixture.h"
#include "article/main_article.h"
#include "article_media/article_media.h"
#include "article_media/entry_points.h"
#include "dialogs/copy_dialog.h"
#include "dialogs/print_dialog.h"
#include "media/media_frame.h"
#include "platform/settings/profile.h"
#include "support/scratch_folder.h"

class DialogTest : public ArticleTest {
 protected:
  // The dialogs' children, by id.
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;
  static constexpr int kUserNameId = 100;
  static constexpr int kPrintArticleId = 1345;
  static constexpr int kPrintMediaId = 1346;
  // The copy dialog's choices: gadgets of its bar, each 76 pixels wide, side by side.
  static constexpr int kChoiceWidth = 76;

  // The main article's and the fact's print header files.
  static constexpr const char* kArticleHeader = "headers/encyclopedia.hdr";
  static constexpr const char* kFactHeader = "headers/almanac.hdr";

  void SetUp() override {
    ArticleTest::SetUp();
    namespace fs = std::filesystem;
    Work = Scratch / "content";
    fs::create_directories(Work);
    for (const auto& entry : fs::directory_iterator(MX_CONTENT_DIR)) {
      const fs::path name = entry.path().filename();
      if (name == "articles" || name == "headers" || name == "profile.ini") {
        fs::copy(entry.path(), Work / name, fs::copy_options::recursive);
      } else {
        MirrorInto(entry.path(), Work / name);
      }
    }
    UseContent(Work);

    Owner = dynamic_cast<MxArticleMedia*>(GetWindowPtr(article(*Host, "name=Volcanoes")));
    ASSERT_NE(Owner, nullptr);
    Pump();
    Trace.clear();
  }

  // The owner shows an item of Volcanoes of this media type in a new media frame, as its
  // launchers show one: "PIC", "VID", "AUD" and "ATLS" in the sibling viewer of the kind, "FACT"
  // the facts of Volcanoes in the frame's fact window.
  void Show(const std::string& type) {
    struct Item {
      const char* Type;
      MxArticleMedia::MediaKind Kind;
      const char* Reference;
    };
    static constexpr Item kItems[] = {
        {"PIC", MxArticleMedia::PictureKind, "id=volcano-pic md=PIC viewer=5"},
        {"VID", MxArticleMedia::VideoKind, "id=volcano-eruption md=VID viewer=5"},
        {"AUD", MxArticleMedia::SoundKind, "id=volcano-rumble md=AUD viewer=5"},
        {"ATLS", MxArticleMedia::AtlasKind, "id=volcano-map md=ATLS viewer=5"},
        {"FACT", MxArticleMedia::FactKind, "tag=ALMA seqnum=3 viewer=4"},
    };
    for (const Item& item : kItems) {
      if (type != item.Type) continue;
      Owner->OpenInFrame(item.Kind, item.Reference, item.Type, MxArticleMedia::OpenedBy::Launcher);
      ASSERT_EQ(Owner->MediaType, type);
      ASSERT_NE(Owner->ViewerWindow, 0u) << type;
      Pump();
      Trace.clear();
      return;
    }
    FAIL() << "no item of the type " << type;
  }

  // The dialogs as the host opens them for the owner's dispatched request.
  HWND OpenCopyDialog() { return Open(copydlg); }
  HWND OpenPrintDialog() { return Open(printdlg); }
  HWND Open(HWND (*entry)(HWND, const char*)) {
    Dialog = entry(*Host, ("ArticleMedia=" + Str(*Owner)).c_str());
    Pump();
    return Dialog;
  }

  HWND Child(int id) const { return ChildById(Dialog, id); }
  void ClickChild(int id) { Click(Centre(Child(id))); }
  // The copy dialog's choice in the bar's place `slot` (0 the article, 1 the media item).
  void ClickCopyChoice(int slot) {
    const HWND bar = FindByClass(Dialog, "MxMultipleSelectBar");
    const TRect r = ScreenRect(bar);
    Click(r.left + slot * kChoiceWidth + kChoiceWidth / 2, r.top + r.Height() / 2);
  }
  int CopyChoiceCount() const {
    return ScreenRect(FindByClass(Dialog, "MxMultipleSelectBar")).Width() / kChoiceWidth;
  }

  // The handles the commands go to.
  std::string Viewer() const { return Str(Owner->ViewerWindow); }
  std::string MainText() const { return Str(*Owner->MainArticle->ArticleChild); }
  std::string FactText() const { return Str(*Owner->MediaFrame->FactWindow->ArticleChild); }

  // The commands the windows acted on, in order: viewer commands and the article control's
  // copies and prints.
  std::vector<std::string> Commands() const {
    std::vector<std::string> found;
    for (const std::string& line : Lines({"viewer-cmd ", "article "})) {
      if (line.rfind("viewer-cmd ", 0) == 0 || line.ends_with(" copy") ||
          line.ends_with(" print")) {
        found.push_back(line);
      }
    }
    return found;
  }

  std::string ReadWork(const std::string& file) const { return ReadText(Work / file); }
  void WriteWork(const std::string& file, std::string_view text) const {
    std::ofstream(Work / file, std::ios::binary) << text;
  }
  static std::string UserName() { return ZProfile().Get("Global Config", "UserName", ""); }
  static void SetUserName(const char* name) {
    ZProfile().SetWithoutTrace("Global Config", "UserName", name);
  }

  std::filesystem::path Work;
  MxArticleMedia* Owner = nullptr;  // a child of the host, deleted with it
  HWND Dialog = 0;
};
