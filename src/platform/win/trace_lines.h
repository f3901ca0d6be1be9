// The lines of the trace, one function for each kind, in the order of the trace table of
// docs/scenarios.md. Every part of the system writes its lines through these, so that a kind of
// line reads alike wherever it is written: tests and scenario authors read them.
// Each writing function builds its line only while a sink is installed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "wintypes.h"

namespace trace {

// The host: `call ENTRY -> H`, `result N`, `found H`, `error "line N: WHY"`.
void Call(std::string_view entry, HWND result);
void Result(std::int64_t result);
void Found(HWND hwnd);
void Error(int line, std::string_view why);

// The host window: `host MSG WPARAM LPARAM` for a private message, MSG by name or number.
void HostMessage(std::string_view message, WPARAM wParam, LPARAM lParam);

// The frame library: `dispatch "TEXT"`.
void Dispatch(std::string_view text);

// The window system: `created H CLASS "CAPTION" X Y W H parent=P` and `destroyed H`.
void Created(HWND hwnd, std::string_view className, std::string_view caption, int x, int y,
             int width, int height, HWND parent);
void Destroyed(HWND hwnd);

// A sibling viewer: `viewer NAME H parent=P cmd="CMD" [rect=L,T,R,B]`, `viewer-cmd H ID send|post`
// for a WM_COMMAND it receives, `viewer-seek H TIMES` when a click moves it to another time.
void Viewer(std::string_view name, HWND hwnd, HWND parent, std::string_view command,
            const std::optional<TRect>& rect = std::nullopt);
void ViewerCommand(HWND hwnd, int id, bool sent);
void ViewerSeek(HWND hwnd, std::string_view times);

// The settings library's reporter: `report "TEXT" where="FN" flag=N file="UNIT" line=N`; the
// frame library's qelPlaySound: `sound "PATH"`; a profile write: `profile-set "SECTION" "KEY"
// "VALUE"`.
void Report(std::string_view text, std::string_view where, int flag, std::string_view unit,
            int line);
void Sound(std::string_view path);
void ProfileSet(std::string_view section, std::string_view key, std::string_view value);

// The article-controls window H: `article H EVENT`. An event may happen before the window has
// its handle, so the events are texts of their own, written with the handle once it is known.
void Article(HWND hwnd, std::string_view event);
namespace article {
std::string LoadName(std::string_view name);
std::string LoadNumber(long number);
std::string LoadChunk(std::size_t length);
std::string Copy();
std::string CopySelection();
std::string Select(int fromParagraph, int fromOffset, int toParagraph, int toOffset);
std::string Print();
std::string Page(int direction);
std::string GoTo(unsigned paragraph, unsigned offset);
std::string Find(std::string_view text, bool eachWord, std::size_t found);
std::string FindStep(bool next, int place);
std::string FindEnd();
}  // namespace article

// The clipboard and the printer: `clipboard "TEXT"`, `clipboard-picture WIDTH HEIGHT`,
// `print-job "FILE"`, `print-pdf "FILE"`.
void Clipboard(std::string_view text);
void ClipboardPicture(int width, int height);
void PrintJob(std::string_view file);
void PrintPdf(std::string_view file);

// The host window's status line, its find field and its article list's text search:
// `status "TEXT"`, `find "TEXT" N`, `search "TEXT" N`.
void Status(std::string_view text);
void FindField(std::string_view text, int found);
void Search(std::string_view query, std::size_t found);

// The class library: `exception "WHY" hwnd=H msg=N`. A text, since without a sink the class
// library writes it on standard error.
std::string HandlerException(std::string_view why, HWND hwnd, UINT msg);

// One line of `tree`: the window at its depth (two blanks each), with its screen rectangle.
std::string TreeLine(int depth, HWND hwnd, std::string_view className, std::string_view caption,
                     const TRect& screen, bool visible, bool enabled);

}  // namespace trace
