// The related articles that an article-media window hands the host by address: registered for
// as long as they are the window's, so that the host can tell them from any other address.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>

#include "article/main_article.h"
#include "article_media/entry_points.h"
#include "article_media_fixture.h"
#include "platform/frame/handed_out_bookmarks.h"

namespace {

class HandedOutRelatedArticles : public ArticleMediaWorkTest {
 protected:
  // The address that the related-articles button hands the host, read from its dispatch.
  std::uintptr_t AddressHandedOut(MxArticleMedia& window) {
    Trace.clear();
    const TWindow* button = window.MainArticle ? window.MainArticle->ChildWithId(460) : nullptr;
    EXPECT_NE(button, nullptr) << "the related-articles button";
    if (!button) return 0;
    Click(Centre(*button));
    std::smatch address;
    const auto sent = Lines({"dispatch "});
    EXPECT_EQ(sent.size(), 1u);
    if (sent.empty() || !std::regex_match(sent[0], address,
                                          std::regex(R"re(dispatch "relart RelArtBMs=(\w+)")re"))) {
      return 0;
    }
    return std::stoull(address[1], nullptr, 16);
  }
};

TEST_F(HandedOutRelatedArticles, AreFoundWhileTheyAreTheWindowsAndNotOnceReplacedOrClosed) {
  const HWND hwnd = article(*Host, "name=Vienna");
  MxArticleMedia* window = ArticleMediaOf(hwnd);
  ASSERT_NE(window, nullptr);
  const std::uintptr_t vienna = AddressHandedOut(*window);
  const auto found = FindHandedOutBookmarks(vienna);
  ASSERT_TRUE(found) << "the address handed out is registered";
  EXPECT_EQ(found->Owner, hwnd);
  ASSERT_EQ(found->Array->GetItemsInContainer(), 2u);
  EXPECT_EQ((*found->Array)[0]->Title, "Joseph Haydn");

  // Another article in the same window replaces the arrays.
  ZBookmark danube("tag=ENCY seqnum=1 viewer=4");
  danube.SetTypeCode("ART");
  ASSERT_EQ(SendMessage(hwnd, WMU_NEWBOOKMARK, 0, reinterpret_cast<LPARAM>(&danube)), 1);
  Pump();
  EXPECT_FALSE(FindHandedOutBookmarks(vienna)) << "Vienna's related articles are gone";
  const std::uintptr_t now = AddressHandedOut(*window);
  ASSERT_TRUE(FindHandedOutBookmarks(now));

  SendMessage(hwnd, WM_CLOSE, 0, 0);
  Pump();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_FALSE(FindHandedOutBookmarks(now)) << "a closed window's related articles are gone";
}

}  // namespace
