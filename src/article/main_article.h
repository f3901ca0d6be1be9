// MxMainArticle: the article window on the left of the article-media window. Above its text it
// draws the article title, and it carries up to three buttons of its own: the pronunciation
// (the article's sound bite, played while the title shows in red), the related articles, and
// the picture fact of the item that the media frame shows.
#pragma once

#include "article_window.h"
#include "platform/controls/anim_button.h"
#include "platform/gdi/dc.h"
#include "platform/toolkit/window_ref.h"

class MxArticleMedia;
class MxBookmarkArray;

class MxMainArticle : public virtual MxArticleWindow {
 public:
  // The article-media window passes itself for both: it is the parent, and the window whose
  // media list, current item, viewer and related articles this one consults. The geometry is
  // fixed, so making the contents measures no bitmap.
  MxMainArticle(TWindow* parent, MxArticleMedia* owner);
  ~MxMainArticle() override;

  // Once the article is loaded: the pronunciation button for the first BITE item of the
  // owner's media list, the related-articles button when the owner has related articles, and
  // the picture-fact button. `related` is the owner's related-article array.
  void BuildButtons(MxBookmarkArray* related);
  // The picture-fact button for the owner's current item, after each change of it: made when
  // the item is a picture, video, animation, slide show, sound or MIDI item whose caption and
  // credit are not empty; otherwise there is none, and an earlier item's button goes.
  void UpdateFactButton();

  // Command 480: plays the first BITE item's sound (its header's directory, external name and
  // ".WAV") with the title drawn in light red meanwhile. A header that is not valid or names
  // no sound is reported, and nothing plays.
  void Pronounce();
  // Command 460: dispatches the "Rlartdlg"/"Action" text, " RelArtBMs=" and the related-article
  // array's address in hexadecimal; nothing when the action text is empty.
  void ShowRelatedArticles();
  // Command 470: dispatches the "PictureFact"/"Action" text with the owner's current command
  // and the picture-fact window's place; nothing without a viewer of the owner's application,
  // a current command or an action text.
  void ShowPictureFact();

  // The title, bold and centred in the top of the window, word-wrapped: light red while
  // highlighted, black otherwise.
  void DrawTitle(TDC& dc, bool highlight);
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  int PronounceIndex = 0;  // the first BITE item in the owner's media list
  // The picture-fact button while there is one: a child, replaced while the window lives.
  TWindowRef<MxAnimButton> FactButton;
  // The owner's related-article array, as BuildButtons got it; the owner keeps it.
  MxBookmarkArray* RelatedBookmarks = nullptr;
  // The article-media window this one serves, which holds it in its tree.
  TWindowRef<MxArticleMedia> Owner;

 private:
  void RemoveFactButton();

  DECLARE_RESPONSE_TABLE(MxMainArticle);
};
