#include "fact.h"

#include "platform/frame/messages.h"

namespace {

constexpr WPARAM kButtonsOffWhenClosing[] = {502, 503, 504};

}  // namespace

MxFact::MxFact(TWindow* parent, int x, int y, int w, int h)
    : MxArticleWindow(parent, x, y, w, h, "00i07.bmp", "00i08.bmp", 1) {}

MxFact::~MxFact() = default;

bool MxFact::CanClose() {
  TWindow* parent = GetParentO();
  if (TWindow* owner = parent ? parent->GetParentO() : nullptr) {
    for (const WPARAM button : kButtonsOffWhenClosing)
      owner->HandleMessage(WMU_ENABLEBUTTON, button, 0);
  }
  return true;
}
