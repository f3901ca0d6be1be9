// An article-media window under the test host, over the sample reference work and its
// profile, with media lists made for a test or fetched from a sample article through the
// article text control, as the window's main article fetches them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "article/article_fixture.h"
#include "article_media/article_media.h"
#include "platform/artctl/article_child_window.h"
#include "support/media_list.h"

class ArticleMediaTest : public ArticleTest {
 protected:
  void SetUp() override {
    ArticleTest::SetUp();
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
