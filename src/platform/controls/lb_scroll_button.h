// MxLBScrollButton: a page button. It is an MxAnimButton that remembers the list box it pages
// and its direction; the module binds it to no list box and handles its command itself.
#pragma once

#include "anim_button.h"

// The list boxes that page buttons can be bound to (none in this system).
class MxFVListBox;

class MxLBScrollButton : public MxAnimButton {
 public:
  enum tPageDir { PageUp = 15000, PageDown = 15001 };

  MxLBScrollButton(MxFVListBox* listBox, tPageDir direction, const char* bitmap, int x, int y,
                   TWindow* parent, int id, const char* text, int frames, int step, TFont* font,
                   TModule* module)
      : MxAnimButton(bitmap, x, y, parent, id, text, frames, step, font, module),
        ListBox(listBox),
        Direction(direction) {}

  MxFVListBox* GetListBox() const { return ListBox; }
  tPageDir GetPageDir() const { return Direction; }

  const char* GetClassName() override { return "MxLBScrollButton"; }

 private:
  MxFVListBox* ListBox;
  tPageDir Direction;
};
