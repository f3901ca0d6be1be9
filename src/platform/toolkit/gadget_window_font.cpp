/*
 * Turns a point size and style flags into the font of gadget windows.
 */
#include "gadget_window_font.h"

#include "../gdi/hdc.h"
#include "../gdi/muldiv.h"

namespace {
constexpr int kStandardPointSize = 8;
constexpr const char* kGadgetFace = "MS Sans Serif";
}  // namespace

TGadgetWindowFont::TGadgetWindowFont(int pointSize, bool bold, bool italic)
    : TFont(kGadgetFace,
            -MulDiv(pointSize > 0 ? pointSize : kStandardPointSize,
                    ::GetDeviceCaps(nullptr, LOGPIXELSY), 72),
            0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, italic ? 1 : 0) {}
