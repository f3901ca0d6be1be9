#include "host_session.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "dispatch_answers.h"
#include "front_end.h"
#include "host_window.h"
#include "platform/artctl/clipboard.h"
#include "platform/artctl/printer.h"
#include "platform/frame/messages.h"
#include "platform/settings/cd_path.h"
#include "platform/settings/profile.h"
#include "platform/toolkit/module.h"
#include "platform/win/trace_lines.h"
#include "platform/win/winapi.h"

namespace {

// The entry points that make an article-media window; the host's buttons act on the last one.
constexpr std::array<std::string_view, 8> kArticleMediaEntries = {
    "article", "picture", "video", "midiaudio", "waveaudio", "fact", "timeline", "atlas"};

// The module's media menus are told where the pointer is whenever it moves off them, so that
// a menu closes once the pointer has left both it and its button.
constexpr const char* kMediaMenuClass = "MxMediaMenuWindowClass";

// A file of the folder `folder` as the reader named that folder (`named`): the file itself when
// the folder was not named, or the file lies elsewhere.
std::string NamedAsGiven(const std::string& file, const std::filesystem::path& folder,
                         const std::filesystem::path& named) {
  const std::filesystem::path relative = std::filesystem::path(file).lexically_relative(folder);
  if (named.empty() || folder.empty() || relative.empty() || *relative.begin() == "..") return file;
  return (named / relative).string();
}

bool IsArticleMediaEntry(std::string_view name) {
  for (std::string_view entry : kArticleMediaEntries) {
    if (entry == name) return true;
  }
  return false;
}

// What the status line says of a text copied: its beginning, on one line.
std::string CopiedNote(const std::string& text) {
  constexpr std::size_t kShown = 48;
  std::string shown;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (blank && (shown.empty() || shown.back() == ' ')) continue;
    if (shown.size() == kShown) return "Copied to the clipboard: \"" + shown + "...\"";
    shown += blank ? ' ' : c;
  }
  return "Copied to the clipboard: \"" + shown + "\"";
}

}  // namespace

HostSession::HostSession(const SessionSettings& settings, FrontEnd& front)
    : Front_(front),
      Scratch(settings.ContentDir),
      Shots(settings.ShotsDir.empty() ? std::filesystem::current_path() : settings.ShotsDir),
      Docs(settings.DocsDir),
      Module(settings.ModulePath.string()) {
  SetContentFolder(Scratch.Folder().string());
  SetWritableFolder(Scratch.Scratch().string());
  std::filesystem::path sessionFile = settings.SessionFile;
  std::string profile = settings.ProfilePath.string();
  if (!settings.SeedFolder.empty()) {
    const std::filesystem::path copies = SeedScratch(settings.SeedFolder);
    sessionFile = copies / "session.txt";
    if (std::filesystem::is_regular_file(copies / "profile.ini")) profile = copies / "profile.ini";
  }
  // The run's profile is its own copy of the content's (made now, before anything reads it),
  // unless the reader has one.
  if (profile.empty()) profile = content::WritableContentPath("profile.ini");
  if (profile.empty()) {
    throw std::runtime_error("cannot copy the profile " +
                             (Scratch.Folder() / "profile.ini").string() + " into " +
                             Scratch.Scratch().string());
  }
  ZProfile::SetProfilePath(profile);
  win::SetScreenSize(THostWindow::kWidth, THostWindow::kHeight);
  win::ReportPointerTo(kMediaMenuClass, WMU_MOUSEPOSITION);
  if (!settings.PrintDir.empty()) printer::SetPrintFolder(settings.PrintDir.string());
  Application = std::make_unique<TApplication>("mxhost");
  // The reader's bookmarks are kept beside the profile, never in the content folder.
  Host = std::make_unique<THostWindow>(
      [this](const std::string& entry, const std::string& command, std::string& error) {
        return CallEntry(entry, command, HostHandle(), error).value_or(0);
      },
      std::filesystem::path(profile).parent_path() / "bookmarks.txt", sessionFile);
  if (!Host->Create()) throw std::runtime_error("cannot make the host window");
  Host->SetStatusLifetime(settings.StatusLifetime);
  PreviousHandler = SetDispatchHandler([this](const char* text) { AnswerDispatch(text); });
  PreviousClipboardObserver = clipboard::SetObserver([this](const clipboard::Content& content) {
    Front_.SetClipboard(content);
    Host->SetStatus(CopiedNote(content.Text));
  });
  if (settings.DeliverPrints) Delivery.emplace(settings.PdfFolder);
  PreviousPrintObserver = printer::SetJobObserver([this, folder = settings.PrintDir,
                                                   named = settings.PrintDirNamed](
                                                      const printer::Outcome& job) {
    if (Delivery && !job.File.empty() && std::filesystem::path(job.File).extension() == ".pdf") {
      Host->SetStatus(Delivery->Deliver(job.File));
      return;
    }
    // A job whose PDF could not be written is no print, though its text was kept.
    if (job.File.empty() || Delivery || !job.Failed.empty()) {
      const std::string why = "Could not print: cannot write ";
      Host->SetStatus(why + job.Failed + " (" + job.Reason + ")",
                      why + ShownContentPath(job.Failed) + " (" + job.Reason + ")");
      return;
    }
    const std::string shown = NamedAsGiven(job.File, folder, named);
    Host->SetStatus("Printed to " + shown,
                    "Printed to " + (shown != job.File ? shown : ShownContentPath(job.File)));
  });
  if (settings.OpenFirstArticle) Host->OpenWhereTheReaderWas();
  if (!settings.StartNote.empty()) Host->SetStatus(settings.StartNote);
  Pump();
}

std::filesystem::path HostSession::SeedScratch(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  const fs::path copies = Scratch.Scratch() / "reader";
  std::error_code error;
  fs::create_directory(copies, error);
  for (const char* name : {"profile.ini", "bookmarks.txt", "session.txt"}) {
    if (fs::is_regular_file(folder / name, error))
      fs::copy_file(folder / name, copies / name, error);
  }
  return copies;
}

HostSession::~HostSession() {
  // Where the reader is now, for the next start.
  Host->KeepSession();
  SetDispatchHandler(std::move(PreviousHandler));
  clipboard::SetObserver(std::move(PreviousClipboardObserver));
  printer::SetJobObserver(std::move(PreviousPrintObserver));
  win::ReportPointerTo(kMediaMenuClass, 0);
  // Windows of the module may still be waiting to be deleted; their code must still be there.
  win::PumpMessages();
  Host.reset();
  win::PumpMessages();
  Application.reset();
  printer::SetPrintFolder({});
  SetWritableFolder({});
}

HWND HostSession::HostHandle() const { return Host->GetHandle(); }

std::optional<HWND> HostSession::CallEntry(const std::string& name, const std::string& command,
                                           HWND parent, std::string& error) {
  const ModuleLoader::EntryPoint entry = Module.Find(name, error);
  if (!entry) return std::nullopt;
  const HWND result = entry(parent, command.c_str());
  trace::Call(name, result);
  if (result && IsArticleMediaEntry(name)) Host->ArticleMediaShown(result, name, command);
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

void HostSession::KeepTurnedPage() { Host->KeepTurnedPage(); }

void HostSession::AnswerDispatch(const char* text) {
  const DispatchAnswer answer = AnswerFor(text);
  if (answer.What == DispatchAnswer::Kind::RelatedArticles) {
    Host->ShowRelatedArticles(answer.Command);
    return;
  }
  std::string error;
  // The window the user asked for takes the keyboard, as a newly opened window does.
  if (const std::optional<HWND> window =
          CallEntry(answer.Entry, answer.Command, HostHandle(), error);
      window && *window) {
    ::SetFocus(*window);
  }
}
