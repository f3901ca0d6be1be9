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

#include <type_traits>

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

// TOwnerRef<T>: how a window keeps the window that owns it (the window that made it and holds
// it in its tree) when T's class lies in a library above the holder's, one that the holder's
// code may not link against: it needs only T's declaration, no run-time type information of T.
// So it reads null from the first step of TWindow's destructor rather than once T's own
// destructor has run; hold it only in a window that nothing reaches while T's own destructor
// runs (a child of T, which only TWindow's destructor deletes, is such a window).
template <class T>
class TOwnerRef {
  static_assert(std::is_base_of_v<TWindow, T>, "an owner is a window");

 public:
  TOwnerRef() = default;
  TOwnerRef(T* window) : Tracker(window) {}  // NOLINT(google-explicit-constructor)

  TOwnerRef& operator=(T* window) { return *this = TOwnerRef(window); }

  // Left out of the sanitizers' type check, which would need T's type information.
  __attribute__((no_sanitize("vptr"))) T* Get() const { return static_cast<T*>(Tracker.Get()); }
  operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)
  T* operator->() const { return Get(); }

 private:
  TWindowTracker Tracker{nullptr};
};
