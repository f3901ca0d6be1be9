// TWindowRef<T>: how a window keeps a window object it does not own (a child that the class
// library deletes with its parent or on a close, a dialog's source, a menu's button). It reads
// as null once the object's deletion has begun, whoever deleted it, so an owner tests it before
// each use and goes on without the window:
//
//   TWindowRef<MxLBScrollButton> PageUpButton;
//   PageUpButton = MakePageButton(...);          // the parent's child list owns the button
//   if (PageUpButton) PageUpButton->ShowWindow(SW_SHOW);
//
// It reads null as soon as the T it names is no longer whole: once T's own destructor has run
// (while the classes T is built on are taken apart), and for any T from the first step of
// TWindow's destructor (while its native windows are destroyed, the children's WM_DESTROY among
// them, and while its children are deleted). A reference is a value to test at each use, never
// a pointer to keep past a call that may delete windows.
#pragma once

#include "window.h"

template <class T>
class TWindowRef {
 public:
  TWindowRef() = default;
  // Implicit, so that a field reads like the pointer it stands for: `Button = new X(...)`.
  TWindowRef(T* window) : Tracker(window), Held(window != nullptr) {}  // NOLINT

  TWindowRef& operator=(T* window) { return *this = TWindowRef(window); }

  // The window, or null when none was set or its deletion has begun since. (A window whose T
  // part has been destroyed already is no T any more.)
  T* Get() const { return dynamic_cast<T*>(Tracker.Get()); }
  operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)
  T* operator->() const { return Get(); }
  // True when it was given a window that has been deleted since; false when it never had one.
  bool Gone() const { return Held && !Get(); }

 private:
  TWindowTracker Tracker{nullptr};
  bool Held = false;
};
