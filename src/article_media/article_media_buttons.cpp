// The media buttons along the bottom of the article-media window, rebuilt from the article's
// media list whenever another article comes in.
#include <memory>

#include "article/main_article.h"
#include "article_media.h"
#include "article_media_kinds.h"
#include "platform/frame/handed_out_bookmarks.h"
#include "platform/frame/screen_to_client.h"
#include "platform/toolkit/gadget_window_font.h"

namespace {

constexpr int kButtonBarTop = 312;
// The menu buttons' settings: no caption, an animation of 6 frames advancing 1 at a time.
constexpr int kButtonFrames = 6;
constexpr int kButtonStep = 1;

}  // namespace

void MxArticleMedia::LoadButtons() {
  if (!MainArticle) return;
  // An open menu lists one of the arrays replaced below, and the host may read the related
  // articles only while they are the window's.
  DestroyMediaMenu();
  WithdrawHandedOutBookmarks(RelatedList.get());
  RemoveButtons();

  MediaItems.reset();
  MediaItemCount = 0;
  if (MainArticle && MainArticle->ArticleChild) {
    int count = 0;
    MediaItems.reset(MainArticle->ArticleChild->GetMediaList(0, &count));
    MediaItemCount = MediaItems ? count : 0;
  }

  int longestTitle = 0;
  RelatedList = std::make_unique<MxBookmarkArray>();
  FactList = std::make_unique<MxBookmarkArray>();
  CheckForRelatedArticles(RelatedList.get(), FactList.get(), longestTitle);
  RegisterHandedOutBookmarks(RelatedList.get(), GetHandle());

  int x = 0;
  int slot = 0;
  for (const MediaKind kind : kButtonBarOrder) {
    const MxMediaKindInfo& info = MediaKindInfo(kind);
    std::unique_ptr<MxBookmarkArray>& list = this->*info.List;
    // The facts came with the related articles.
    if (kind != FactKind) {
      list = std::make_unique<MxBookmarkArray>();
      if (kind == TimelineKind) {
        CheckForEvent(list.get(), longestTitle);
      } else {
        CheckForMedia(list.get(), longestTitle, info.MediaType);
      }
    }
    if (!list->IsEmpty()) AddButton(kind, x, slot);
  }
}

void MxArticleMedia::RemoveButtons() {
  TWindow* parent = GetParentO();
  for (int slot = 0; slot < kMediaKinds; ++slot) {
    if (!Buttons[slot]) continue;
    TRect area = Buttons[slot]->GetWindowRect();
    if (parent) area = MxScreenToClient(area, parent);
    Buttons[slot]->CloseWindow(0);
    delete Buttons[slot].Get();
    Buttons[slot] = nullptr;
    if (parent) parent->InvalidateRect(area, true);
  }
}

void MxArticleMedia::AddButton(MediaKind kind, int& x, int& slot) {
  const MxMediaKindInfo& info = MediaKindInfo(kind);
  Buttons[slot] =
      new MxAnimMenuButton(info.ButtonBitmap, x, kButtonBarTop, this, info.EnterCommand,
                           kMediaButtonLeaveCommand, info.ClickCommand, nullptr, kButtonFrames,
                           kButtonStep, new TGadgetWindowFont(10, false, false), nullptr);
  Buttons[slot]->Create();
  if (const MxAnimMenuButton* button = Buttons[slot]) {
    const TWindowAttr& at = button->Attr;
    ButtonRects[kind] = TRect(at.X, at.Y, at.X + at.W, at.Y + at.H);
    x += at.W;
  }
  ButtonIndices[kind] = slot;
  ++slot;
}
