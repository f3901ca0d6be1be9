// The article-media window's answers to the host's messages: the copy and print dialogs asked
// for, zoom, the enlarged layout of the media frame, what the window can do and how it is laid
// out, bookmarks, and the gate that refuses input while the host has switched it off.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "article_media.h"
#include "media/media_frame.h"
#include "platform/frame/bookmark.h"
#include "platform/frame/dispatch.h"
#include "platform/frame/messages.h"
#include "platform/settings/cmd_line.h"
#include "platform/settings/profile.h"

namespace {

// The media frame's two layouts, in the window's client coordinates.
constexpr TRect kNormalFrame{248, 20, 248 + 338, 20 + 328};
constexpr TRect kEnlargedFrame{0, 20, 0 + 586, 20 + 330};

// What the input gate swallows while input is refused.
constexpr UINT kInputMessages[] = {WM_KEYDOWN,     WM_KEYUP,     WM_MOUSEMOVE,
                                   WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                                   WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};

// The launchers that show a bookmark, by the entry point that would show it.
struct BookmarkLauncher {
  std::string_view EntryName;
  void (MxArticleMedia::*Launch)();
};
constexpr BookmarkLauncher kBookmarkLaunchers[] = {
    {"article", &MxArticleMedia::LaunchArticle}, {"picture", &MxArticleMedia::LaunchPicture},
    {"video", &MxArticleMedia::LaunchMovie},     {"waveaudio", &MxArticleMedia::LaunchSound},
    {"fact", &MxArticleMedia::LaunchFact},       {"timeline", &MxArticleMedia::LaunchTimeline},
    {"atlas", &MxArticleMedia::LaunchAtlas},
};

// Whether a reference's viewer family ("viewer", a decimal number) is this window's, 4 or 5.
bool OfThisWindowsViewers(const std::string& reference) {
  std::string family;
  if (!ZCmdLine(reference).GetValue("viewer", family) || family.empty()) return false;
  const long number = std::strtol(family.c_str(), nullptr, 10);
  return number == 4 || number == 5;
}

// Asks the host for the dialog of a profile section ("Copydlg", "Printdlg") over `window`.
void AskHostForDialog(const char* section, HWND window) {
  const std::string action = ZProfile().Get(section, "Action", "");
  if (action.empty()) return;
  ::Dispatch((action + " ArticleMedia=" + std::to_string(window)).c_str());
}

}  // namespace

LRESULT MxArticleMedia::WmuCopy(WPARAM, LPARAM) {
  AskHostForDialog("Copydlg", GetHandle());
  return 0;
}

LRESULT MxArticleMedia::WmuPrint(WPARAM, LPARAM) {
  AskHostForDialog("Printdlg", GetHandle());
  return 0;
}

LRESULT MxArticleMedia::WmuZoom(WPARAM wParam, LPARAM) {
  if (ViewerWindow) ::PostMessage(ViewerWindow, WM_COMMAND, wParam ? CM_ZOOM_IN : CM_ZOOM_OUT, 0);
  return 0;
}

LRESULT MxArticleMedia::WmuResize(WPARAM, LPARAM) {
  if (!MediaFrame || !ViewerWindow) return 0;
  TRect place = kEnlargedFrame;
  if (DisplayState == 1) {
    DisplayState = 0;
    place = kNormalFrame;
    RepaintInParent(MediaFrame->GetWindowRect());
  } else {
    DisplayState = 1;
  }
  if (MediaFrame)
    MediaFrame->MoveWindow(place.left, place.top, place.Width(), place.Height(), true);
  BringWindowToTop();
  if (!MediaFrame) return 0;
  MediaFrame->BringWindowToTop();
  ::MoveWindow(ViewerWindow, 0, 0, MediaFrame->Attr.W, MediaFrame->Attr.H, true);
  return 0;
}

LRESULT MxArticleMedia::WmuCapability(WPARAM wParam, LPARAM) { return wParam == 0 ? 1 : 0; }

LRESULT MxArticleMedia::WmuGetDisplayState(WPARAM, LPARAM) { return DisplayState != 0 ? 1 : 0; }

LRESULT MxArticleMedia::WmuNewBookmark(WPARAM, LPARAM lParam) {
  const auto* bookmark = reinterpret_cast<const ZBookmark*>(lParam);
  if (!bookmark || !OfThisWindowsViewers(bookmark->Reference)) return 0;
  Selection = bookmark->Reference;
  const std::string entryName = bookmark->GetEntryName();
  for (const BookmarkLauncher& launcher : kBookmarkLaunchers) {
    if (launcher.EntryName == entryName) {
      (this->*launcher.Launch)();
      // Another article comes in a new main article, on top; an enlarged frame stays over it.
      if (DisplayState == 1 && MediaFrame) MediaFrame->BringWindowToTop();
      return 1;
    }
  }
  return 0;
}

ZBookmark* MxArticleMedia::CreateBookmark() { return new ZBookmark(CommandString); }

LRESULT MxArticleMedia::WmuCreateBookmark(WPARAM, LPARAM) {
  return reinterpret_cast<LRESULT>(CreateBookmark());
}

LRESULT MxArticleMedia::WmuEnableRegion2(WPARAM wParam, LPARAM) {
  InputEnabled = static_cast<int>(wParam);
  if (!ViewerWindow) return 0;
  if (wParam != 0) {
    AtlasIdle = 1;
  } else if (MediaType == "ATLS") {
    AtlasIdle = 0;
  } else {
    ::SendMessage(ViewerWindow, WM_COMMAND, CM_MEDIA_STOP, 0);
  }
  return 0;
}

bool MxArticleMedia::PreProcessMsg(MSG& msg) {
  if (InputEnabled == 0 && std::find(std::begin(kInputMessages), std::end(kInputMessages),
                                     msg.message) != std::end(kInputMessages)) {
    return true;
  }
  // Input is enabled here: a disabled window swallowed every key above.
  if (msg.message == WM_KEYDOWN && MediaKey(static_cast<uint>(msg.wParam))) return true;
  return TWindow::PreProcessMsg(msg);
}
