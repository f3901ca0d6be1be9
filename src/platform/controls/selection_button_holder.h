// MxSelectionButtonHolder: groups exclusive MxTwoStateButtons (siblings of the holder) so that
// at most one of them is down: clicking one releases the others. It is an invisible child
// window of no size; the buttons and the holder may go in any order.
#pragma once

#include <vector>

#include "../toolkit/window.h"
#include "../toolkit/window_ref.h"

class MxTwoStateButton;

class MxSelectionButtonHolder : public TWindow {
 public:
  explicit MxSelectionButtonHolder(TWindow* parent, int x = 0, int y = 0, int w = 0, int h = 0,
                                   TModule* module = nullptr);

  // Adds the button to the group (a button belongs to one group: the last it joined). A button
  // that is down already puts the group's other buttons up.
  void InsertButton(MxTwoStateButton* button);

  const char* GetClassName() override { return "MxSelectionButtonHolder"; }

 private:
  friend class MxTwoStateButton;
  // The button went down: the others of the group go up.
  void WentDown(const MxTwoStateButton* button);

  std::vector<TWindowRef<MxTwoStateButton>> Buttons;
};
