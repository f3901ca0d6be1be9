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

// TOwnerRef<State>: how a window keeps the window that owns it (the window that made it and
// holds it in its tree) when the owner's class lies in a library above the holder's, one that
// the holder's code may not link against. It keeps the owner's window and the part of the owner
// that the holder reads: `State`, a plain base of the owner's class (no virtual functions),
// declared where the holder can see it. Reading a plain State needs no run-time type
// information of the owner's class, so the holder's library needs nothing of the library above.
//
//   TOwnerRef<MxArticleMediaState> Owner;        // given the MxArticleMedia that made this one
//   if (Owner) Use(Owner->MediaType);
//
// It reads null from the first step of TWindow's destructor (rather than once the owner's own
// destructor has run); hold it only in a window that nothing reaches while the owner's own
// destructor runs (a child of the owner, which only TWindow's destructor deletes, is such a
// window).
template <class State>
class TOwnerRef {
  static_assert(!std::is_polymorphic_v<State>, "the state read through it is a plain base");

 public:
  TOwnerRef() = default;
  // `owner` derives from TWindow and from State, neither of them a virtual base: the two
  // conversions are then plain offsets, which no type check looks at.
  template <class Owner>
  TOwnerRef(Owner* owner) : Tracker(owner), Held(owner) {}  // NOLINT(google-explicit-constructor)

  // The owner's state, or null when none was set or the owner's deletion has begun.
  State* Get() const { return Tracker.Get() ? Held : nullptr; }
  operator State*() const { return Get(); }  // NOLINT(google-explicit-constructor)
  State* operator->() const { return Get(); }
  // The owner as a window (its handle, its application), with the same lifetime.
  TWindow* Window() const { return Tracker.Get(); }

 private:
  TWindowTracker Tracker{nullptr};
  State* Held = nullptr;
};
