// A main article in a small owner of the real state: the main article that an article-media
// window under the test host made in its constructor, with the window's media list, related
// articles and current item set by a test as the window's own operations set them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "article/article_fixture.h"
#include "article/main_article.h"
#include "article_media/article_media.h"
#include "platform/frame/bitmap_manager.h"
#include "platform/viewers/viewers.h"
#include "support/media_list.h"

class MainArticleTest : public ArticleTest {
 protected:
  // The buttons of the main article, by their commands.
  static constexpr int kPronounceId = 480;
  static constexpr int kRelatedId = 460;
  static constexpr int kFactId = 470;

  void SetUp() override {
    ArticleTest::SetUp();
    OldObserver = ZBitmapManager::SetLoadObserver([this](const std::string& file) {
      BitmapsRead.push_back(std::filesystem::path(file).filename().string());
    });
    Owner = new MxArticleMedia(Host, "name=Vienna");
    Article = Owner->MainArticle;
  }
  void TearDown() override {
    ZBitmapManager::SetLoadObserver(OldObserver);
    ArticleTest::TearDown();
  }

  // The owner and its main article on the screen, the article loaded, and the owner's media
  // list and related articles taken from it, as the owner's button loader takes them.
  void ShowArticle(const char* article) {
    ASSERT_TRUE(Owner->Create());
    Article->Init(article);
    int count = 0;
    ASSERT_NE(Article->ArticleChild.Get(), nullptr);
    Owner->MediaItems.reset(Article->ArticleChild->GetMediaList(0, &count));
    Owner->MediaItemCount = count;
    SortRelatedArticles();
    Pump();
  }
  // The same with a media list of these records in place of the article's own.
  void ShowArticle(const char* article, const std::vector<MediaRecord>& records) {
    ShowArticle(article);
    Owner->MediaItems = MakeMediaList(records);
    Owner->MediaItemCount = static_cast<int>(records.size());
    SortRelatedArticles();
  }
  void SortRelatedArticles() {
    Owner->RelatedList = std::make_unique<MxBookmarkArray>();
    Owner->FactList = std::make_unique<MxBookmarkArray>();
    int longest = 0;
    Owner->CheckForRelatedArticles(Owner->RelatedList.get(), Owner->FactList.get(), longest);
  }
  void BuildButtons() {
    Article->BuildButtons(Owner->RelatedList.get());
    Pump();
  }
  // The owner shows another item, and tells its main article.
  void ShowItem(const char* mediaType, const char* command) {
    Owner->MediaType = mediaType;
    Owner->CurrentCommand = command;
    BitmapsRead.clear();
    Article->UpdateFactButton();
    Pump();
  }

  // A picture shown by the picture viewer in a window where the media frame stands, as the
  // owner's picture launcher will show it.
  void ShowPicture(const char* command) {
    auto* frame = new TWindow(Owner, "frame");
    PlaceWindow(*frame, TRect(248, 20, 640, 312));
    ASSERT_TRUE(frame->Create());
    std::string article;
    int enlarge = 0;
    Owner->ViewerWindow = mxpicture(*frame, command, article, enlarge);
    ShowItem("PIC", command);
  }

  HWND Button(int id) const { return ChildById(*Article, id); }
  int ButtonCount(int id) const {
    int count = 0;
    for (const HWND child : GetChildWindows(*Article)) count += GetDlgCtrlID(child) == id;
    return count;
  }
  // A profile of the test's own, a copy of the sample work's with these values.
  struct ProfileValue {
    const char* Section;
    const char* Key;
    const char* Value;
  };
  void UseProfile(const std::vector<ProfileValue>& values) {
    const std::filesystem::path profile = Scratch / "profile.ini";
    std::filesystem::copy_file(std::filesystem::path(MX_CONTENT_DIR) / "profile.ini", profile,
                               std::filesystem::copy_options::overwrite_existing);
    ZProfile::SetProfilePath(profile.string());
    for (const ProfileValue& v : values) ZProfile().SetWithoutTrace(v.Section, v.Key, v.Value);
  }

  MxArticleMedia* Owner = nullptr;       // a child of the host, deleted with it
  MxMainArticle* Article = nullptr;      // a child of the owner
  std::vector<std::string> BitmapsRead;  // the file names of the bitmaps read, in order

 private:
  ZBitmapManager::LoadObserver OldObserver;
};
