/*
 * Offers copied text and a picture to other X programs by owning the CLIPBOARD selection. Set
 * stores the data and claims ownership; the data itself moves later, when another program asks and
 * Serve answers from the stored copies. Serve therefore has to be called regularly, or programs
 * that paste are left waiting. The Owning flag links the two: Set raises it, and losing the
 * selection clears it.
 */
#include "x_clipboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

struct XClipboard::Connection {
  ::Display* Display = nullptr;
  Window Owner = 0;
  Atom Clipboard = 0, Targets = 0, Utf8 = 0, TextAtom = 0, PlainUtf8 = 0, Plain = 0, ImagePng = 0;
  bool Owning = false;

  // The window has to go before the connection it was made on is closed. Both tests matter because
  // Open can fail before either exists.
  ~Connection() {
    if (Owner) XDestroyWindow(Display, Owner);
    if (Display) XCloseDisplay(Display);
  }
};

namespace {

// The largest property a request may carry, with room for the request's own words.
long LargestProperty(::Display* display) {
  // XExtendedMaxRequestSize gives 0 when the server lacks big requests. Both sizes count four-byte
  // units: 65535 units give 262140 - 64 = 262076 bytes.
  const long words = XExtendedMaxRequestSize(display) ? XExtendedMaxRequestSize(display)
                                                      : XMaxRequestSize(display);
  return words * 4 - 64;
}

}  // namespace

std::unique_ptr<XClipboard> XClipboard::Open() {
  auto x = std::make_unique<Connection>();
  x->Display = XOpenDisplay(nullptr);
  if (!x->Display) return nullptr;
  x->Owner = XCreateSimpleWindow(x->Display, DefaultRootWindow(x->Display), 0, 0, 1, 1, 0, 0, 0);
  const auto atom = [&](const char* name) { return XInternAtom(x->Display, name, False); };
  x->Clipboard = atom("CLIPBOARD");
  x->Targets = atom("TARGETS");
  x->Utf8 = atom("UTF8_STRING");
  x->TextAtom = atom("TEXT");
  x->PlainUtf8 = atom("text/plain;charset=utf-8");
  x->Plain = atom("text/plain");
  x->ImagePng = atom("image/png");
  return std::unique_ptr<XClipboard>(new XClipboard(std::move(x)));
}

XClipboard::XClipboard(std::unique_ptr<Connection> connection) : X(std::move(connection)) {}

XClipboard::~XClipboard() = default;

void XClipboard::Set(std::string text, std::string png) {
  Text = std::move(text);
  Png = std::move(png);
  XSetSelectionOwner(X->Display, X->Clipboard, X->Owner, CurrentTime);
  // XSetSelectionOwner reports no result, so ownership is confirmed by asking the server who holds
  // the selection now.
  X->Owning = XGetSelectionOwner(X->Display, X->Clipboard) == X->Owner;
  XFlush(X->Display);
}

void XClipboard::Serve() {
  // XPending does not wait for events, so the loop ends as soon as the queue is empty.
  while (XPending(X->Display) > 0) {
    XEvent event;
    XNextEvent(X->Display, &event);
    if (event.type == SelectionClear) {
      // Another program has taken the clipboard. The stored text and picture stay in memory but
      // are no longer handed out.
      X->Owning = false;
      continue;
    }
    if (event.type != SelectionRequest) continue;
    const XSelectionRequestEvent& request = event.xselectionrequest;
    XSelectionEvent answer{};
    answer.type = SelectionNotify;
    answer.display = request.display;
    answer.requestor = request.requestor;
    answer.selection = request.selection;
    answer.target = request.target;
    answer.time = request.time;
    // An old client names no property: the target is the property.
    const Atom property = request.property ? request.property : request.target;
    // None tells the requestor that it was refused. It is replaced below once data has been put in
    // the property, so unknown targets and oversized data still get an answer.
    answer.property = None;
    const bool text = request.target == X->Utf8 || request.target == X->TextAtom ||
                      request.target == X->PlainUtf8 || request.target == X->Plain;
    // A picture too large for one property is not offered (no incremental transfer).
    const bool picture =
        !Png.empty() && static_cast<long>(Png.size()) <= LargestProperty(X->Display);
    const std::string* data = nullptr;
    if (X->Owning && text) data = &Text;
    if (X->Owning && request.target == X->ImagePng && picture) data = &Png;
    if (X->Owning && request.target == X->Targets) {
      std::vector<Atom> targets = {X->Targets, X->Utf8, X->TextAtom, X->PlainUtf8, X->Plain};
      if (picture) targets.push_back(X->ImagePng);
      // Format 32 makes Xlib read an array of longs, which is what Atom is, and the count is in
      // elements, not bytes.
      XChangeProperty(X->Display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(targets.data()),
                      static_cast<int>(targets.size()));
      answer.property = property;
    } else if (data && static_cast<long>(data->size()) <= LargestProperty(X->Display)) {
      // TEXT leaves the encoding to the owner, so the reply names the real type, UTF8_STRING.
      // Other targets are answered under their own name.
      const Atom type = request.target == X->TextAtom ? X->Utf8 : request.target;
      XChangeProperty(X->Display, request.requestor, property, type, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(data->data()),
                      static_cast<int>(data->size()));
      answer.property = property;
    }
    // Sent after the property is written, since the requestor reads the property when this event
    // arrives.
    XSendEvent(X->Display, request.requestor, False, NoEventMask,
               reinterpret_cast<XEvent*>(&answer));
    XFlush(X->Display);
  }
}
