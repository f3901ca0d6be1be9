// The private window messages, command ids and host buttons that the module, the host and
// the sibling viewers share. The numbers are fixed; nothing is registered at run time.
#pragma once

#include "../win/wintypes.h"

// Private messages.
constexpr UINT WMU_ENABLEBUTTON = 1546;     // 0x60A  module to host: wParam button, lParam 1/0
constexpr UINT WMU_QUERYTYPE = 1557;        // 0x615  to the media frame: result 2
constexpr UINT WMU_CAPABILITY = 1558;       // 0x616  host to window: 1 when wParam is 0
constexpr UINT WMU_NEWBOOKMARK = 1559;      // 0x617  host to window: lParam a ZBookmark*
constexpr UINT WMU_CREATEBOOKMARK = 1566;   // 0x61E  host to window: result a new ZBookmark*
constexpr UINT WMU_MOUSEPOSITION = 1577;    // 0x629  to the media menu: screen point in lParam
constexpr UINT WMU_COPY = 1737;             // 0x6C9
constexpr UINT WMU_PRINT = 1738;            // 0x6CA
constexpr UINT WMU_ZOOM = 1739;             // 0x6CB  wParam 0 zooms out, other zooms in
constexpr UINT WMU_RESIZE = 1740;           // 0x6CC
constexpr UINT WMU_ENABLEREGION2 = 1747;    // 0x6D3  wParam 1 enables input, 0 disables
constexpr UINT WMU_GETDISPLAYSTATE = 1752;  // 0x6D8  result 1 enlarged, 0 normal
constexpr UINT WMU_GOTOYEAR = 1792;         // 0x700  lParam the year's float bits

// Command ids sent as WM_COMMAND (wParam the id, lParam 0).
constexpr UINT CM_CENTROID = 1002;      // 0x3EA
constexpr UINT CM_MEDIA_REWIND = 1202;  // 0x4B2
constexpr UINT CM_MEDIA_PLAY = 1207;    // 0x4B7
constexpr UINT CM_MEDIA_STOP = 1209;    // 0x4B9
constexpr UINT CM_MEDIA_COPY = 7102;    // 0x1BBE
constexpr UINT CM_MEDIA_PRINT = 7103;   // 0x1BBF
constexpr UINT CM_ATLAS_PRINT = 7211;   // 0x1C2B
constexpr UINT CM_COPY = 7307;          // 0x1C8B
constexpr UINT CM_PRINT = 7308;         // 0x1C8C
constexpr UINT CM_ZOOM_OUT = 7558;      // 0x1D86
constexpr UINT CM_ZOOM_IN = 7559;       // 0x1D87

// The host's buttons that the module enables and disables with WMU_ENABLEBUTTON. The first two
// serve every article-media window; the last three only the viewers that can zoom or enlarge.
constexpr WPARAM HOST_BUTTON_COPY = 500;
constexpr WPARAM HOST_BUTTON_PRINT = 501;
constexpr WPARAM HOST_BUTTON_ZOOM_IN = 502;
constexpr WPARAM HOST_BUTTON_ZOOM_OUT = 503;
constexpr WPARAM HOST_BUTTON_ENLARGE = 504;
constexpr WPARAM HOST_BUTTON_FIRST = HOST_BUTTON_COPY;
constexpr WPARAM HOST_BUTTON_LAST = HOST_BUTTON_ENLARGE;
