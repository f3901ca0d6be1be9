// A host session: everything a run of the host stands on. It points the settings library at the
// content folder (read in place) and at the run's scratch folder (for what the run writes), makes
// the application object and the host window, loads the module on first use, answers the
// module's dispatched texts (dispatch_answers.h), and tells the front end and the status line of
// what is copied to the clipboard and printed.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "module_loader.h"
#include "platform/artctl/clipboard.h"
#include "platform/artctl/printer.h"
#include "platform/frame/dispatch.h"
#include "print_delivery.h"
#include "scratch_content.h"

class FrontEnd;
class TApplication;
class THostWindow;

struct SessionSettings {
  std::filesystem::path ContentDir;
  std::filesystem::path ProfilePath;  // empty: the run's copy of the content's profile.ini
  std::filesystem::path ModulePath;
  std::filesystem::path ShotsDir;
  std::filesystem::path DocsDir;   // where `docshot` writes; empty: nowhere
  std::filesystem::path PrintDir;  // empty: print/ in the scratch folder
  // PrintDir as the reader named it (relative to the folder the host started in, when it was
  // so named): the status line names a job under it so, as the reader would write it.
  std::filesystem::path PrintDirNamed;
  // Where the reader was is kept (session_file.h); empty: nowhere (headless runs, the tour).
  std::filesystem::path SessionFile;
  // A reader's folder that cannot be written: its profile, bookmarks and session are copied
  // into the scratch folder and used there, so that the session goes on in memory.
  std::filesystem::path SeedFolder;
  std::string StartNote;  // said on the status line once the host stands
  // How long a status message stays at most (0: until another article-media window is shown).
  std::chrono::seconds StatusLifetime{0};
  // Each print job's PDF is sent on from the scratch folder (print_delivery.h): to PdfFolder,
  // or (when that is empty) to the default printer or the documents folder.
  bool DeliverPrints = false;
  std::filesystem::path PdfFolder;
  // The host opens at start what the session file says was shown last, or else the work's
  // first article.
  bool OpenFirstArticle = false;
};

class HostSession {
 public:
  HostSession(const SessionSettings& settings, FrontEnd& front);
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  HWND HostHandle() const;
  const std::filesystem::path& ShotsFolder() const { return Shots; }
  const std::filesystem::path& DocsFolder() const { return Docs; }

  // Calls the module's entry point `name` with `parent` and `command`, traces
  // `call NAME -> H` and returns H; an article-media entry point's window becomes the one the
  // host's buttons act on, and joins the host's history. Without such an entry point: nothing,
  // and the reason in `error`.
  std::optional<HWND> CallEntry(const std::string& name, const std::string& command, HWND parent,
                                std::string& error);
  // Sets a profile value without a trace line; false when it cannot be stored.
  bool SetProfileValue(const std::string& section, const std::string& key,
                       const std::string& value);
  // Delivers every queued message, paints, and shows the screen.
  void Pump();
  // Keeps where the reader is for the next start once the reader has turned the page.
  void KeepTurnedPage();

 private:
  // A request of the module's: an entry point called with the rest of the text as its
  // command (the window it makes gets the keyboard focus), or the host's related articles.
  void AnswerDispatch(const char* text);
  // Copies the reader's files from `folder` into a folder of the scratch folder, where the
  // session keeps them; that folder.
  std::filesystem::path SeedScratch(const std::filesystem::path& folder);

  FrontEnd& Front_;
  ScratchContent Scratch;
  std::filesystem::path Shots;
  std::filesystem::path Docs;
  ModuleLoader Module;
  std::unique_ptr<TApplication> Application;
  std::unique_ptr<THostWindow> Host;
  DispatchHandler PreviousHandler;
  clipboard::Observer PreviousClipboardObserver;
  printer::JobObserver PreviousPrintObserver;
  std::optional<PrintDelivery> Delivery;
};
