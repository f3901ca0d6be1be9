// Response tables: each window class maps messages and command ids to its member functions.
//
//   class MxFoo : public TWindow {
//     void CmBar();
//     DECLARE_RESPONSE_TABLE(MxFoo);
//   };
//   DEFINE_RESPONSE_TABLE1(MxFoo, TWindow)
//     EV_COMMAND(400, CmBar),
//     EV_WM_SETFOCUS,
//   END_RESPONSE_TABLE;
//
// The lookup is the virtual Find: the class's own table first, then its bases' tables.
#pragma once

#include "../win/wintypes.h"

// Turns a message into a call of a member function through static tables of entries. The DEFINE
// macros write a class's Find and open its table, the EV_ macros add entries whose lambdas unpack
// wParam and lParam for the handler, and END_RESPONSE_TABLE closes it. A caller fills in a
// TEventInfo, calls Find to get the matching entry, and passes the same info to Dispatch. The
// first match ends the lookup, so a derived handler that also wants the base behaviour must call
// it itself.
class TEventHandler;

struct TResponseEntry {
  UINT Msg = 0;
  UINT Id = 0;  // the command id of a WM_COMMAND entry, 0 otherwise
  // A plain function pointer: the entries' lambdas convert to it because they capture nothing, so
  // handler and parameters must come in as arguments.
  LRESULT (*Dispatch)(TEventHandler& handler, WPARAM wParam, LPARAM lParam) = nullptr;
};

class TEventHandler {
 public:
  // The caller sets Msg and Id, with Id 0 for anything but WM_COMMAND so that it equals the
  // entries' Id. Entry is meaningful only after Find has returned true.
  struct TEventInfo {
    UINT Msg = 0;
    UINT Id = 0;
    const TResponseEntry* Entry = nullptr;
  };

  virtual ~TEventHandler() = default;
  // Looks the event up; on success info.Entry is the matching entry.
  virtual bool Find(TEventInfo& info);
  // Call it only after a successful Find with the same info; until then info.Entry is null.
  LRESULT Dispatch(const TEventInfo& info, WPARAM wParam, LPARAM lParam);

 protected:
  // Searches one table, which ends with an entry whose Dispatch is null.
  static bool SearchEntries(const TResponseEntry* entries, TEventInfo& info);
};

// The streamable base of the class library: only its virtual destructor is used here.
class TStreamableBase {
 public:
  virtual ~TStreamableBase() = default;
};

// Leaves the class in its public section and without a final semicolon, which the user writes.
// TMyClass names the class for the entry lambdas; each derived class declares its own, hiding the
// inherited one.
#define DECLARE_RESPONSE_TABLE(cls)               \
 private:                                         \
  using TMyClass = cls;                           \
  static const TResponseEntry ResponseEntries_[]; \
                                                  \
 public:                                          \
  bool Find(TEventInfo& info) override

// Leaves the array's brace open for the entries that follow. The || stops at the class's own
// match, so the base is asked only for what this table lacks.
#define DEFINE_RESPONSE_TABLE1(cls, base)                             \
  bool cls::Find(TEventInfo& info) {                                  \
    return SearchEntries(ResponseEntries_, info) || base::Find(info); \
  }                                                                   \
  const TResponseEntry cls::ResponseEntries_[] = {
// For a message that both bases handle, base1 wins.
#define DEFINE_RESPONSE_TABLE2(cls, base1, base2)                                           \
  bool cls::Find(TEventInfo& info) {                                                        \
    return SearchEntries(ResponseEntries_, info) || base1::Find(info) || base2::Find(info); \
  }                                                                                         \
  const TResponseEntry cls::ResponseEntries_[] = {
// The null Dispatch marks the end for SearchEntries, which gets no length and would otherwise run
// past the array.
#define END_RESPONSE_TABLE \
  { 0, 0, nullptr }        \
  }

// The body is pasted into the lambda and must return an LRESULT itself. Since the lambda stands in
// the initializer of a static member, it may call the class's private handlers. The cast goes from
// the common base to the class that owns the table, and throws std::bad_cast if the object is not
// of that class.
#define MX_EV_ENTRY(msg, id, body)                                         \
  {                                                                        \
    (msg), static_cast<UINT>(id),                                          \
        [](TEventHandler& h_, WPARAM wParam_, LPARAM lParam_) -> LRESULT { \
          [[maybe_unused]] TMyClass& self_ = dynamic_cast<TMyClass&>(h_);  \
          [[maybe_unused]] WPARAM w_ = wParam_;                            \
          [[maybe_unused]] LPARAM l_ = lParam_;                            \
          body                                                             \
        }                                                                  \
  }

// void method()
#define EV_COMMAND(id, method) MX_EV_ENTRY(WM_COMMAND, id, self_.method(); return 0;)
// LRESULT method(WPARAM, LPARAM)
#define EV_MESSAGE(msg, method) MX_EV_ENTRY(msg, 0, return self_.method(w_, l_);)
// void method(uint wParam, TPoint& point), the point packed into lParam
#define EV_MESSAGE_POINT(msg, method)                                \
  MX_EV_ENTRY(msg, 0, TPoint p_(GET_X_LPARAM(l_), GET_Y_LPARAM(l_)); \
              self_.method(static_cast<uint>(w_), p_); return 0;)

using uint = unsigned int;

// The EV_WM_ entries fix the handler's name and parameters, so the class must have, or inherit, a
// member that fits.
#define EV_WM_SETFOCUS \
  MX_EV_ENTRY(WM_SETFOCUS, 0, self_.EvSetFocus(static_cast<HWND>(w_)); return 0;)
#define EV_WM_KILLFOCUS \
  MX_EV_ENTRY(WM_KILLFOCUS, 0, self_.EvKillFocus(static_cast<HWND>(w_)); return 0;)
#define EV_WM_SHOWWINDOW \
  MX_EV_ENTRY(WM_SHOWWINDOW, 0, self_.EvShowWindow(w_ != 0, static_cast<uint>(l_)); return 0;)
// The low word is the width and the high word the height: 0x00C80140 gives 320 by 200.
#define EV_WM_SIZE                                                                                \
  MX_EV_ENTRY(                                                                                    \
      WM_SIZE, 0,                                                                                 \
      TSize s_(LOWORD(static_cast<std::uintptr_t>(l_)), HIWORD(static_cast<std::uintptr_t>(l_))); \
      self_.EvSize(static_cast<uint>(w_), s_); return 0;)
#define EV_WM_DESTROY MX_EV_ENTRY(WM_DESTROY, 0, self_.EvDestroy(); return 0;)
#define EV_WM_CLOSE MX_EV_ENTRY(WM_CLOSE, 0, self_.EvClose(); return 0;)
#define EV_WM_PAINT MX_EV_ENTRY(WM_PAINT, 0, self_.EvPaint(); return 0;)
// The handler's bool becomes the message result, where 1 says that the background has been erased.
#define EV_WM_ERASEBKGND \
  MX_EV_ENTRY(WM_ERASEBKGND, 0, return self_.EvEraseBkgnd(reinterpret_cast<HDC>(w_)) ? 1 : 0;)
// The coordinates are read as signed, because a captured pointer can be left of or above the
// window: a low word of 0xFFFF means -1, not 65535. The point is a named variable because the
// handlers take a non-const reference.
#define MX_EV_MOUSE(msg, method)                                     \
  MX_EV_ENTRY(msg, 0, TPoint p_(GET_X_LPARAM(l_), GET_Y_LPARAM(l_)); \
              self_.method(static_cast<uint>(w_), p_); return 0;)
#define EV_WM_MOUSEMOVE MX_EV_MOUSE(WM_MOUSEMOVE, EvMouseMove)
#define EV_WM_LBUTTONDOWN MX_EV_MOUSE(WM_LBUTTONDOWN, EvLButtonDown)
#define EV_WM_LBUTTONUP MX_EV_MOUSE(WM_LBUTTONUP, EvLButtonUp)
#define EV_WM_LBUTTONDBLCLK MX_EV_MOUSE(WM_LBUTTONDBLCLK, EvLButtonDblClk)
#define EV_WM_RBUTTONDOWN MX_EV_MOUSE(WM_RBUTTONDOWN, EvRButtonDown)
#define EV_WM_RBUTTONUP MX_EV_MOUSE(WM_RBUTTONUP, EvRButtonUp)
#define EV_WM_MOUSELEAVE MX_EV_ENTRY(WM_MOUSELEAVE, 0, self_.EvMouseLeave(); return 0;)
// Splits lParam into the repeat count (low word) and the key flags (high word): 0x014B0001 gives 1
// and 0x014B.
#define MX_EV_KEY(msg, method)                                                             \
  MX_EV_ENTRY(msg, 0,                                                                      \
              self_.method(static_cast<uint>(w_), LOWORD(static_cast<std::uintptr_t>(l_)), \
                           HIWORD(static_cast<std::uintptr_t>(l_)));                       \
              return 0;)
#define EV_WM_KEYDOWN MX_EV_KEY(WM_KEYDOWN, EvKeyDown)
#define EV_WM_KEYUP MX_EV_KEY(WM_KEYUP, EvKeyUp)
#define EV_WM_CHAR MX_EV_KEY(WM_CHAR, EvChar)
