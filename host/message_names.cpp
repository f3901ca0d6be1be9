/*
 * Maps message and command names to numbers and private message numbers back to names. Both
 * directions scan one constant table from the top, and the first match wins. MessageByName accepts
 * every entry, while PrivateMessageName considers only those whose name starts with WMU_.
 */
#include "message_names.h"

#include <array>

#include "platform/frame/messages.h"

namespace {

struct NamedMessage {
  std::string_view Name;
  UINT Value;
};

// Makes the text from the same identifier as the value, so a name cannot drift from its number.
#define MX_NAMED(name) \
  NamedMessage { #name, name }
// The array's size follows from the list, so a new name needs only its own line here.
constexpr std::array kMessages = {
    MX_NAMED(WM_NULL),
    MX_NAMED(WM_CREATE),
    MX_NAMED(WM_DESTROY),
    MX_NAMED(WM_MOVE),
    MX_NAMED(WM_SIZE),
    MX_NAMED(WM_SETFOCUS),
    MX_NAMED(WM_KILLFOCUS),
    MX_NAMED(WM_ENABLE),
    MX_NAMED(WM_SETTEXT),
    MX_NAMED(WM_GETTEXT),
    MX_NAMED(WM_GETTEXTLENGTH),
    MX_NAMED(WM_PAINT),
    MX_NAMED(WM_CLOSE),
    MX_NAMED(WM_ERASEBKGND),
    MX_NAMED(WM_SHOWWINDOW),
    MX_NAMED(WM_SETCURSOR),
    MX_NAMED(WM_SETFONT),
    MX_NAMED(WM_GETFONT),
    MX_NAMED(WM_NCCREATE),
    MX_NAMED(WM_NCDESTROY),
    MX_NAMED(WM_KEYDOWN),
    MX_NAMED(WM_KEYUP),
    MX_NAMED(WM_CHAR),
    MX_NAMED(WM_COMMAND),
    MX_NAMED(WM_TIMER),
    MX_NAMED(WM_MOUSEMOVE),
    MX_NAMED(WM_LBUTTONDOWN),
    MX_NAMED(WM_LBUTTONUP),
    MX_NAMED(WM_LBUTTONDBLCLK),
    MX_NAMED(WM_RBUTTONDOWN),
    MX_NAMED(WM_RBUTTONUP),
    MX_NAMED(WM_RBUTTONDBLCLK),
    MX_NAMED(WM_MOUSELEAVE),
    MX_NAMED(WM_USER),
    MX_NAMED(EM_GETSEL),
    MX_NAMED(EM_SETSEL),
    MX_NAMED(EM_LIMITTEXT),
    MX_NAMED(WMU_ENABLEBUTTON),
    MX_NAMED(WMU_QUERYTYPE),
    MX_NAMED(WMU_CAPABILITY),
    MX_NAMED(WMU_NEWBOOKMARK),
    MX_NAMED(WMU_CREATEBOOKMARK),
    MX_NAMED(WMU_MOUSEPOSITION),
    MX_NAMED(WMU_COPY),
    MX_NAMED(WMU_PRINT),
    MX_NAMED(WMU_ZOOM),
    MX_NAMED(WMU_RESIZE),
    MX_NAMED(WMU_ENABLEREGION2),
    MX_NAMED(WMU_GETDISPLAYSTATE),
    MX_NAMED(WMU_GOTOYEAR),
    MX_NAMED(CM_CENTROID),
    MX_NAMED(CM_MEDIA_REWIND),
    MX_NAMED(CM_MEDIA_PLAY),
    MX_NAMED(CM_MEDIA_STOP),
    MX_NAMED(CM_MEDIA_COPY),
    MX_NAMED(CM_MEDIA_PRINT),
    MX_NAMED(CM_ATLAS_PRINT),
    MX_NAMED(CM_COPY),
    MX_NAMED(CM_PRINT),
    MX_NAMED(CM_ZOOM_OUT),
    MX_NAMED(CM_ZOOM_IN),
};
#undef MX_NAMED

}  // namespace

// The match is exact and case-sensitive: "WM_PAINT" is found, "wm_paint" gives nullopt.
std::optional<UINT> MessageByName(std::string_view name) {
  for (const NamedMessage& m : kMessages) {
    if (m.Name == name) return m.Value;
  }
  return std::nullopt;
}

std::string PrivateMessageName(UINT msg) {
  for (const NamedMessage& m : kMessages) {
    // The prefix is tested together with the value, so an entry of another family with the same
    // number cannot hide a WMU_ name. A number listed only under a WM_, EM_ or CM_ name comes out
    // in decimal.
    if (m.Value == msg && m.Name.starts_with("WMU_")) return std::string(m.Name);
  }
  return std::to_string(msg);
}
