/*
 * Draws a button from a bitmap and runs its press animation in idle time. TButtonGadget decides
 * when the gadget is pressed; the mouse handlers compare that state and start or stop the
 * animation. Frame then climbs to Frames by Step in each idle round, and Paint turns it into how
 * far the face is pressed. A click ends in Activate, which settles the button's state before it
 * tells the observer and the parent.
 */
#include "bitmap_gadget.h"

#include <algorithm>

#include "../toolkit/gadget_window.h"
#include "bitmap_manager.h"

namespace {
constexpr TColor kTextColor = TColor::Black;
constexpr TColor kDisabledTextColor = TColor::Gray;
}  // namespace

ZBitmapGadget::ZBitmapGadget(const char* bitmap, int id, TType type, TState state, const char* text,
                             int frames, int step)
    : TButtonGadget(id, type, true, state),
      Face([bitmap] {
        const auto named = ZBitmapManager::ButtonBitmap(bitmap);
        return named ? named->Pixels() : nullptr;
      }()),
      Text(text ? text : ""),
      HasText(text && *text),
      Frames(std::max(frames, 1)),
      Step(std::max(step, 1)) {
  if (Face.HasBitmap()) SetSize(Face.Size());
}

// The idle handler holds this pointer, so it must not outlive the gadget.
ZBitmapGadget::~ZBitmapGadget() { win::RemoveIdleHandler(this); }

// The gadget's own flag and its window must both be enabled. Without a window, or before the
// window has a handle, the flag alone decides.
bool ZBitmapGadget::ShowsEnabled() const {
  if (!GetEnabled()) return false;
  const TGadgetWindow* window = GetGadgetWindow();
  return !window || !window->GetHandle() || ::IsWindowEnabled(window->GetHandle());
}

void ZBitmapGadget::Paint(TDC& dc) {
  if (!Face.HasBitmap()) {
    TButtonGadget::Paint(dc);
    return;
  }
  const TRect& bounds = GetBounds();
  const bool down = IsPressed() || GetButtonState() == Down;
  if (!ShowsEnabled()) {
    Face.PaintDisabled(dc, bounds.TopLeft());
  } else if (IsPressed()) {
    // With 3 frames the face is drawn at 1/3, 2/3 and then fully down.
    Face.PaintDown(dc, bounds.TopLeft(), static_cast<double>(Frame) / Frames);
  } else if (down) {
    Face.PaintDown(dc, bounds.TopLeft(), 1.0);
  } else {
    Face.PaintUp(dc, bounds.TopLeft());
  }
  // The text moves one pixel right and down along with the pressed face.
  PaintFace(dc, down ? bounds.OffsetBy(1, 1) : bounds);
}

void ZBitmapGadget::PaintFace(TDC& dc, const TRect& face) {
  const TGadgetWindow* window = GetGadgetWindow();
  if (!HasText || !window) return;
  dc.SelectObject(window->GetFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(ShowsEnabled() ? kTextColor : kDisabledTextColor);
  dc.DrawText(Text.c_str(), -1, face, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc.RestoreFont();
}

// Starts at 1, so the first paint already shows some of the press. A button with a single frame is
// fully down at once and needs no idle handler.
void ZBitmapGadget::StartPress() {
  Frame = 1;
  if (Frame < Frames) win::AddIdleHandler(this, [this](long) { return AdvancePress(); });
}

void ZBitmapGadget::StopPress() {
  Frame = 0;
  win::RemoveIdleHandler(this);
}

bool ZBitmapGadget::AdvancePress() {
  // The cap keeps the fraction in Paint at 1 or below: with 6 frames and a step of 4, Frame goes
  // 1, 5, 6.
  Frame = std::min(Frame + Step, Frames);
  Invalidate();
  if (Frame < Frames) return true;
  win::RemoveIdleHandler(this);
  return false;
}

void ZBitmapGadget::LButtonDown(uint modKeys, const TPoint& point) {
  TButtonGadget::LButtonDown(modKeys, point);
  // The base class may not have taken the press, so its state is asked after the call.
  if (IsPressed()) StartPress();
}

void ZBitmapGadget::MouseMove(uint modKeys, const TPoint& point) {
  const bool wasPressed = IsPressed();
  TButtonGadget::MouseMove(modKeys, point);
  if (IsPressed() == wasPressed) return;
  // Back over the gadget the press starts again from its first frame.
  if (IsPressed()) {
    StartPress();
  } else {
    StopPress();
  }
}

void ZBitmapGadget::LButtonUp(uint modKeys, const TPoint& point) {
  StopPress();
  // Last: the command of a click may delete this gadget.
  TButtonGadget::LButtonUp(modKeys, point);
}

// An exclusive button stays down when clicked again; a non-exclusive one toggles; a command button
// keeps its state.
void ZBitmapGadget::Activate() {
  TGadgetWindow* window = GetGadgetWindow();
  switch (GetButtonType()) {
    case Exclusive:
      SetButtonState(Down);
      if (!window) break;
      // Releases only the exclusive buttons in the same gadget window; buttons in windows of their
      // own are not reached from here.
      for (TGadget* other : window->GetGadgets()) {
        auto* button = dynamic_cast<TButtonGadget*>(other);
        if (button && button != this && button->GetButtonType() == Exclusive)
          button->SetButtonState(Up);
      }
      break;
    case NonExclusive:
      SetButtonState(GetButtonState() == Down ? Up : Down);
      break;
    case Command:
      break;
  }
  // The observer runs before the command, so whatever it changes is in place when the parent hears
  // of the click. The command comes last because it may delete this gadget.
  if (StateObserver) StateObserver();
  if (window) ::SendMessage(window->GetParentH(), WM_COMMAND, static_cast<WPARAM>(GetId()), 0);
}
