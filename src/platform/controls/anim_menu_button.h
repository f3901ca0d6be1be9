// MxAnimMenuButton: a media button. Besides clicking like an MxAnimButton (the click command),
// it follows the pointer: when the pointer comes onto it, it sends the enter command to its
// parent, and when the pointer goes off it, the leave command, each once per crossing. While
// the button is held (the pointer captured) crossings are told the same way. With the keyboard
// on it, Space sends the enter command as the pointer coming onto it does.
#pragma once

#include "anim_button.h"

class MxAnimMenuButton : public MxAnimButton {
 public:
  MxAnimMenuButton(const char* bitmap, int x, int y, TWindow* parent, int enterId, int leaveId,
                   int clickId, const char* text, int frames, int step, TFont* font,
                   TModule* module);

  const char* GetClassName() override { return "MxAnimMenuButton"; }

  void EvMouseMove(uint modKeys, TPoint& point);
  void EvMouseLeave();
  void EvLButtonUp(uint modKeys, TPoint& point);
  void EvKeyDown(uint key, uint repeatCount, uint flags);

 private:
  // Sends the enter or leave command when the pointer's side changed; false when that
  // deleted the button.
  bool PointerNowInside(bool inside);

  int EnterId;
  int LeaveId;
  bool Inside = false;

  DECLARE_RESPONSE_TABLE(MxAnimMenuButton);
};
