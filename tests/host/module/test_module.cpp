// The host tests' module. Its one entry point, `article`, makes a plain coloured panel in the
// parent window and plays an article-media window's part towards the host: it can enable a
// host button, dispatch a text when clicked, toggle its display state on WMU_RESIZE, and it
// traces the input and private messages it receives (`panel H ...`).
//
// Command string: x=N y=N w=N h=N color=RRGGBB caption=WORD enable=BUTTON idle=1 (trace the
// idle rounds), related=1 (the panel hands out a list of two related articles, as the module's
// related-articles button does: a click dispatches "relart RelArtBMs=<its address>", and the
// command 1 frees the list, whose address a click then still dispatches), and last
// dispatch=TEXT, which takes the rest of the string.
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/frame/bookmark.h"
#include "platform/frame/dispatch.h"
#include "platform/frame/handed_out_bookmarks.h"
#include "platform/frame/idle.h"
#include "platform/frame/messages.h"
#include "platform/toolkit/window.h"
#include "platform/win/trace.h"

namespace {

struct PanelCommand {
  std::string Text;
  std::map<std::string, std::string> Values;
  std::string DispatchText;

  explicit PanelCommand(const std::string& command) : Text(command) {
    std::string rest = command;
    if (const auto at = rest.find("dispatch="); at != std::string::npos) {
      DispatchText = rest.substr(at + 9);
      rest.resize(at);
    }
    std::istringstream items(rest);
    for (std::string item; items >> item;) {
      const auto eq = item.find('=');
      if (eq != std::string::npos) Values[item.substr(0, eq)] = item.substr(eq + 1);
    }
  }

  int Number(const std::string& key, int fallback, int base = 10) const {
    const auto found = Values.find(key);
    return found == Values.end() ? fallback : std::stoi(found->second, nullptr, base);
  }
};

class TestPanel : public TWindow {
 public:
  TestPanel(TWindow* parent, const PanelCommand& command)
      : TWindow(parent, command.Values.count("caption") ? command.Values.at("caption").c_str()
                                                        : "TestPanel"),
        Command(command.Text),
        DispatchText(command.DispatchText) {
    Attr.X = command.Number("x", 40);
    Attr.Y = command.Number("y", 60);
    Attr.W = command.Number("w", 200);
    Attr.H = command.Number("h", 100);
    const int rgb = command.Number("color", 0x3366CC, 16);
    SetBkgndColor(TColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    if (command.Number("idle", 0)) RegisterIdle(this, 1);
    HandsOutRelated = command.Number("related", 0) != 0;
  }
  void SetupWindow() override {
    TWindow::SetupWindow();
    if (HandsOutRelated) HandOutRelatedArticles();
  }
  ~TestPanel() override {
    RegisterIdle(this, 0);
    FreeRelatedArticles();
  }

  bool IdleAction(long idleCount) override {
    trace::Line(Prefix() + "idle " + std::to_string(idleCount));
    return false;
  }

  const char* GetClassName() override { return "TestPanel"; }

  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    switch (msg) {
      case WM_LBUTTONDOWN:
        Trace("lbuttondown", lParam);
        SetFocus();
        return 0;
      case WM_LBUTTONUP:
        Trace("lbuttonup", lParam);
        if (!DispatchText.empty()) ::Dispatch(DispatchText.c_str());
        return 0;
      case WM_RBUTTONDOWN:
        Trace("rbuttondown", lParam);
        return 0;
      case WM_RBUTTONUP:
        Trace("rbuttonup", lParam);
        return 0;
      case WM_COMMAND:
        if (LOWORD(wParam) == 1) FreeRelatedArticles();
        return 0;
      case WM_KEYDOWN:
      case WM_KEYUP:
      case WM_CHAR:
        trace::Line(Prefix() +
                    (msg == WM_KEYDOWN ? "keydown "
                     : msg == WM_KEYUP ? "keyup "
                                       : "char ") +
                    std::to_string(wParam));
        return 0;
      default:
        break;
    }
    if (msg < WM_USER) return TWindow::WindowProc(msg, wParam, lParam);
    trace::Line(Prefix() + "message " + std::to_string(msg) + " " + std::to_string(wParam) + " " +
                std::to_string(lParam));
    switch (msg) {
      case WMU_RESIZE:
        Enlarged = !Enlarged;
        return 0;
      case WMU_GETDISPLAYSTATE:
        return Enlarged;
      case WMU_CREATEBOOKMARK:
        return reinterpret_cast<LRESULT>(new ZBookmark(Command));
      case WMU_NEWBOOKMARK:
        if (lParam == 0) return 0;
        trace::Line(Prefix() + "bookmark " +
                    trace::Quote(reinterpret_cast<const ZBookmark*>(lParam)->Reference));
        return 1;
      default:
        return 0;
    }
  }

 private:
  std::string Prefix() const { return "panel " + std::to_string(HWindow) + " "; }
  void Trace(const char* what, LPARAM lParam) const {
    trace::Line(Prefix() + what + " " + std::to_string(GET_X_LPARAM(lParam)) + " " +
                std::to_string(GET_Y_LPARAM(lParam)));
  }

  void HandOutRelatedArticles() {
    for (const char* name : {"First", "Second"}) {
      ZBookmark& item = RelatedItems.emplace_back("name=" + std::string(name) + " viewer=4");
      item.SetTypeCode("ART");
      item.Title = std::string(name) + " related";
    }
    Related = std::make_unique<ZBookmarkArray>(10, 0, 4);
    for (ZBookmark& item : RelatedItems) Related->Add(&item);
    RegisterHandedOutBookmarks(Related.get(), HWindow);
    std::ostringstream address;
    address << std::hex << reinterpret_cast<std::uintptr_t>(Related.get());
    DispatchText = "relart RelArtBMs=" + address.str();
  }
  void FreeRelatedArticles() {
    WithdrawHandedOutBookmarks(Related.get());
    Related.reset();
  }

  std::string Command;
  std::string DispatchText;
  bool Enlarged = false;
  bool HandsOutRelated = false;
  std::vector<ZBookmark> RelatedItems;  // filled before the array points into it
  std::unique_ptr<ZBookmarkArray> Related;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) HWND article(HWND parent, const char* command) {
  TWindow* parentObject = GetWindowPtr(parent);
  if (!parentObject) return 0;
  const PanelCommand panelCommand(command ? command : "");
  auto* panel = new TestPanel(parentObject, panelCommand);
  if (!panel->Create()) {
    delete panel;
    return 0;
  }
  if (const int button = panelCommand.Number("enable", 0)) {
    parentObject->HandleMessage(WMU_ENABLEBUTTON, static_cast<WPARAM>(button), 1);
  }
  return panel->GetHandle();
}
