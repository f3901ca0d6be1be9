/*
 * An article window with preset page-button bitmaps that always agrees to close, after calling
 * DisableViewerButtonsTwoLevelsUp on itself.
 */
#include "fact.h"

#include "host_buttons.h"

MxFact::MxFact(TWindow* parent, int x, int y, int w, int h)
    : MxArticleWindow(parent, x, y, w, h, "00i07.bmp", "00i08.bmp", 1) {}

MxFact::~MxFact() = default;

bool MxFact::CanClose() {
  DisableViewerButtonsTwoLevelsUp(*this);
  return true;
}
