// TWindowRef<T>: how a window keeps a window object it does not own (a child that the class
// library deletes with its parent or on a close, a dialog's source, a menu's button). It reads
// as null once the object has been deleted, whoever deleted it, so an owner tests it before use
// and goes on without the window:
//
//   TWindowRef<MxLBScrollButton> PageUpButton;
//   PageUpButton = MakePageButton(...);          // the parent's child list owns the button
//   if (PageUpButton) PageUpButton->ShowWindow(SW_SHOW);
#pragma once

#include "window.h"

template <class T>
class TWindowRef {
 public:
  TWindowRef() = default;
  // Implicit, so that a field reads like the pointer it stands for: `Button = new X(...)`.
  TWindowRef(T* window) : Window(window), Tracker(window) {}  // NOLINT(google-explicit-constructor)

  TWindowRef& operator=(T* window) {
    Window = window;
    Tracker = TWindowTracker(window);
    return *this;
  }

  // The window, or null when none was set or it has been deleted since.
  T* Get() const { return Tracker.Deleted() ? nullptr : Window; }
  operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)
  T* operator->() const { return Get(); }

 private:
  T* Window = nullptr;
  TWindowTracker Tracker{nullptr};
};
