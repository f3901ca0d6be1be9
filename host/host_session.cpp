#include "host_session.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "front_end.h"
#include "host_window.h"
#include "platform/frame/messages.h"
#include "platform/media/content_path.h"
#include "platform/settings/cd_path.h"
#include "platform/settings/profile.h"
#include "platform/toolkit/module.h"
#include "platform/win/trace.h"
#include "platform/win/winapi.h"

namespace {

// The entry points that make an article-media window; the host's buttons act on the last one.
constexpr std::array<std::string_view, 8> kArticleMediaEntries = {
    "article", "picture", "video", "midiaudio", "waveaudio", "fact", "timeline", "atlas"};

// The module's media menus are told where the pointer is whenever it moves off them, so that
// a menu closes once the pointer has left both it and its button.
constexpr const char* kMediaMenuClass = "MxMediaMenuWindowClass";

bool IsArticleMediaEntry(std::string_view name) {
  for (std::string_view entry : kArticleMediaEntries) {
    if (entry == name) return true;
  }
  return false;
}

}  // namespace

HostSession::HostSession(const SessionSettings& settings, FrontEnd& front)
    : Front_(front),
      Scratch(settings.ContentDir),
      Shots(settings.ShotsDir.empty() ? std::filesystem::current_path() : settings.ShotsDir),
      Module(settings.ModulePath.string()) {
  SetContentFolder(Scratch.Folder().string());
  SetWritableFolder(Scratch.Scratch().string());
  // The run's profile is its own copy of the content's (made now, before anything reads it),
  // unless a profile file is named.
  const std::string profile = settings.ProfilePath.empty()
                                  ? content::WritableContentPath("profile.ini")
                                  : settings.ProfilePath.string();
  if (profile.empty()) {
    throw std::runtime_error("cannot copy the profile " +
                             (Scratch.Folder() / "profile.ini").string() + " into " +
                             Scratch.Scratch().string());
  }
  ZProfile::SetProfilePath(profile);
  win::SetScreenSize(THostWindow::kWidth, THostWindow::kHeight);
  win::ReportPointerTo(kMediaMenuClass, WMU_MOUSEPOSITION);
  Application = std::make_unique<TApplication>("mxhost");
  Host = std::make_unique<THostWindow>();
  if (!Host->Create()) throw std::runtime_error("cannot make the host window");
  PreviousHandler = SetDispatchHandler([this](const char* text) { AnswerDispatch(text); });
  Pump();
}

HostSession::~HostSession() {
  SetDispatchHandler(std::move(PreviousHandler));
  win::ReportPointerTo(kMediaMenuClass, 0);
  // Windows of the module may still be waiting to be deleted; their code must still be there.
  win::PumpMessages();
  Host.reset();
  win::PumpMessages();
  Application.reset();
  SetWritableFolder({});
}

HWND HostSession::HostHandle() const { return Host->GetHandle(); }

std::optional<HWND> HostSession::CallEntry(const std::string& name, const std::string& command,
                                           HWND parent, std::string& error) {
  const ModuleLoader::EntryPoint entry = Module.Find(name, error);
  if (!entry) return std::nullopt;
  const HWND result = entry(parent, command.c_str());
  trace::Line("call " + name + " -> " + std::to_string(result));
  if (result && IsArticleMediaEntry(name)) Host->SetArticleMedia(result);
  return result;
}

bool HostSession::SetProfileValue(const std::string& section, const std::string& key,
                                  const std::string& value) {
  return ZProfile().SetWithoutTrace(section.c_str(), key.c_str(), value.c_str());
}

void HostSession::Pump() {
  win::PumpMessages();
  Front_.Present(win::Screen());
}

void HostSession::AnswerDispatch(const char* text) {
  const std::string_view command(text);
  const std::size_t blank = command.find(' ');
  const std::string name(command.substr(0, blank));
  const std::string rest(blank == std::string_view::npos ? "" : command.substr(blank + 1));
  std::string error;
  // The window the user asked for takes the keyboard, as a newly opened window does.
  if (const std::optional<HWND> window = CallEntry(name, rest, HostHandle(), error);
      window && *window) {
    ::SetFocus(*window);
  }
}
