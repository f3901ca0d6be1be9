// The names a scenario may give messages and command ids (the window system's WM_ and EM_
// messages, the private WMU_ messages and the CM_ command ids), and the names the host prints.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win/wintypes.h"

std::optional<UINT> MessageByName(std::string_view name);
// The WMU_ name of a private message, or the number in decimal when it has none.
std::string PrivateMessageName(UINT msg);
