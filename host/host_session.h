// A host session: everything a run of the host stands on. It points the settings library at the
// content folder (read in place) and at the run's scratch folder (for what the run writes), makes
// the application object and the host window, loads the module on first use and answers the
// module's dispatched texts.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "module_loader.h"
#include "platform/frame/dispatch.h"
#include "scratch_content.h"

class FrontEnd;
class TApplication;
class THostWindow;

struct SessionSettings {
  std::filesystem::path ContentDir;
  std::filesystem::path ProfilePath;  // empty: the run's copy of the content's profile.ini
  std::filesystem::path ModulePath;
  std::filesystem::path ShotsDir;
};

class HostSession {
 public:
  HostSession(const SessionSettings& settings, FrontEnd& front);
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  HWND HostHandle() const;
  const std::filesystem::path& ShotsFolder() const { return Shots; }

  // Calls the module's entry point `name` with `parent` and `command`, traces
  // `call NAME -> H` and returns H; an article-media entry point's window becomes the one the
  // host's buttons act on. Without such an entry point: nothing, and the reason in `error`.
  std::optional<HWND> CallEntry(const std::string& name, const std::string& command, HWND parent,
                                std::string& error);
  // Sets a profile value without a trace line; false when it cannot be stored.
  bool SetProfileValue(const std::string& section, const std::string& key,
                       const std::string& value);
  // Delivers every queued message, paints, and shows the screen.
  void Pump();

 private:
  // "NAME rest...": the module's entry point NAME is called with the rest as its command, and
  // the window it makes gets the keyboard focus.
  void AnswerDispatch(const char* text);

  FrontEnd& Front_;
  ScratchContent Scratch;
  std::filesystem::path Shots;
  ModuleLoader Module;
  std::unique_ptr<TApplication> Application;
  std::unique_ptr<THostWindow> Host;
  DispatchHandler PreviousHandler;
};
