// MxFact: the fact window, an article window with the default geometry in which the media frame
// shows a fact (a short article of its own).
#pragma once

#include "article_window.h"

class MxFact : public MxArticleWindow {
 public:
  MxFact(TWindow* parent, int x, int y, int w, int h);
  ~MxFact() override;

  // Tells the window two levels up (the article-media window) to disable the host's buttons
  // 502 to 504, which a fact has no use for; always agrees to close.
  bool CanClose() override;
};
