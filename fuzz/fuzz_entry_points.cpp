// Arbitrary command strings to the module's twelve entry points, found by name in the loaded
// module as the host finds them, over the sample work: every call makes a window or none, and
// the window closes when asked. The first byte of an input picks the entry point ('0' to ';'
// pick the twelve in turn), the rest is the command string. "$w" in it stands for an
// article-media window and "$t" for a timeline window (in an article-media window of its own)
// that stay open, so that the dialogs find a source.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "module_loader.h"
#include "platform/artctl/printer.h"
#include "platform/settings/cd_path.h"
#include "platform/settings/profile.h"
#include "platform/toolkit/window.h"
#include "platform/win/winapi.h"
#include "scratch_content.h"

using fuzz::Check;

namespace {

constexpr const char* kEntryNames[] = {"article",     "picture", "video",    "midiaudio",
                                       "waveaudio",   "fact",    "timeline", "atlas",
                                       "picturefact", "yeardlg", "copydlg",  "printdlg"};

class HostWindow : public TWindow {
 public:
  HostWindow() : TWindow(nullptr, "host") {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    Attr.W = 800;
    Attr.H = 600;
  }
};

// The module loaded once, over a run of its own: the sample work read in place, the profile,
// copies and print jobs in a scratch folder; the host window and the windows that "$w" and "$t"
// name are made again only when a call has closed them.
struct Session {
  Session() : Module(MX_FUZZ_MODULE), Scratch(MX_FUZZ_CONTENT_DIR) {
    namespace fs = std::filesystem;
    SetContentFolder(MX_FUZZ_CONTENT_DIR);
    const fs::path profile = Scratch.Scratch() / "profile.ini";
    fs::copy_file(fs::path(MX_FUZZ_CONTENT_DIR) / "profile.ini", profile);
    ZProfile::SetProfilePath(profile.string());
    SetWritableFolder(Scratch.Scratch().string());
    printer::SetPrintFolder((Scratch.Scratch() / "print").string());
    for (const char* name : kEntryNames) {
      std::string error;
      Entries.push_back(Module.Find(name, error));
      Check(Entries.back() != nullptr);
    }
  }

  HWND Host() {
    if (!IsWindow(HostHandle)) {
      auto* host = new HostWindow;
      Check(static_cast<bool>(host->Create()));
      HostHandle = host->GetHandle();
      win::PumpMessages();
    }
    return HostHandle;
  }
  // The command with "$w" and "$t" replaced by the windows' handles.
  std::string WithSources(std::string command) {
    Replace(command, "$w", Source(SourceHandle, kArticle, "name=Volcanoes"));
    const HWND timeline = Source(TimelineHandle, kTimeline,
                                 "id=ev-congress md=EVNT tag=WORLDTIME stringref=<Congress of "
                                 "Vienna> viewer=5");
    Replace(command, "$t", FindTimeline(timeline));
    return command;
  }

 private:
  static constexpr std::size_t kArticle = 0;
  static constexpr std::size_t kTimeline = 6;

  HWND Source(HWND& handle, std::size_t entry, const char* command) {
    if (!IsWindow(handle)) {
      handle = Entries[entry](Host(), command);
      win::PumpMessages();
      Check(IsWindow(handle));
    }
    return handle;
  }
  static HWND FindTimeline(HWND root) {
    for (const HWND child : GetChildWindows(root)) {
      if (GetClassNameOf(child) == "MxTimeline") return child;
      if (const HWND found = FindTimeline(child)) return found;
    }
    return 0;
  }
  static void Replace(std::string& text, const char* name, HWND window) {
    const std::string handle = std::to_string(window);
    for (std::size_t at = 0; (at = text.find(name, at)) != std::string::npos; at += handle.size()) {
      text.replace(at, 2, handle);
    }
  }

 public:
  ModuleLoader Module;
  ScratchContent Scratch;
  std::vector<ModuleLoader::EntryPoint> Entries;
  HWND HostHandle = 0;
  HWND SourceHandle = 0;
  HWND TimelineHandle = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static Session session;
  if (size == 0) return 0;
  const std::size_t pick = bytes[0] % session.Entries.size();
  const std::string command =
      session.WithSources(std::string(reinterpret_cast<const char*>(bytes) + 1, size - 1));
  const HWND host = session.Host();
  const HWND window = session.Entries[pick](host, command.c_str());
  win::PumpMessages();
  Check(IsWindow(host));
  if (!window) return 0;
  Check(IsWindow(window) && GetParent(window) == host);
  SendMessage(window, WM_CLOSE, 0, 0);
  win::PumpMessages();
  Check(!IsWindow(window));
  Check(GetChildWindows(0).size() == 1 && GetChildWindows(host).size() <= 2);
  return 0;
}
