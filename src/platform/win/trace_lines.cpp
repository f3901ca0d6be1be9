/*
 * Turns platform events into the text of trace lines, a keyword followed by fields separated by
 * spaces. The functions that write a line ask Enabled first, so without a sink no string is built.
 * Free text such as captions, paths and search queries goes through Quote, which keeps an event on
 * one line and an empty text visible as "". Class names, entry names and keywords go in as they
 * are. The builders in the article namespace, HandlerException and TreeLine only return their text
 * and leave the writing to the caller.
 */
#include "trace_lines.h"

#include "trace.h"

namespace trace {
namespace {

// Handles, ints and unsigned values all widen to 64 bits here, so one function prints them all in
// decimal with their value kept.
std::string Number(std::int64_t value) { return std::to_string(value); }

}  // namespace

void Call(std::string_view entry, HWND result) {
  if (Enabled()) Line("call " + std::string(entry) + " -> " + Number(result));
}

void Result(std::int64_t result) {
  if (Enabled()) Line("result " + Number(result));
}

void Found(HWND hwnd) {
  if (Enabled()) Line("found " + Number(hwnd));
}

void Error(int line, std::string_view why) {
  if (Enabled()) Line("error " + Quote("line " + Number(line) + ": " + std::string(why)));
}

void HostMessage(std::string_view message, WPARAM wParam, LPARAM lParam) {
  if (!Enabled()) return;
  // These two are printed in their own types, because Number would show an unsigned 64-bit value
  // with its top bit set as negative.
  Line("host " + std::string(message) + " " + std::to_string(wParam) + " " +
       std::to_string(lParam));
}

void Dispatch(std::string_view text) {
  if (Enabled()) Line("dispatch " + Quote(text));
}

void Sound(std::string_view path) {
  if (Enabled()) Line("sound " + Quote(path));
}

// Position and size, not edges: a window 3 of class Edit at 10,20, 80 wide and 24 high in parent 1
// gives created 3 Edit "Find" 10 20 80 24 parent=1.
void Created(HWND hwnd, std::string_view className, std::string_view caption, int x, int y,
             int width, int height, HWND parent) {
  if (!Enabled()) return;
  Line("created " + Number(hwnd) + " " + std::string(className) + " " + Quote(caption) + " " +
       Number(x) + " " + Number(y) + " " + Number(width) + " " + Number(height) +
       " parent=" + Number(parent));
}

void Destroyed(HWND hwnd) {
  if (Enabled()) Line("destroyed " + Number(hwnd));
}

void Viewer(std::string_view name, HWND hwnd, HWND parent, std::string_view command,
            const std::optional<TRect>& rect) {
  if (!Enabled()) return;
  std::string line = "viewer " + std::string(name) + " " + Number(hwnd) +
                     " parent=" + Number(parent) + " cmd=" + Quote(command);
  // Without a rectangle the whole field is left out, which keeps that case apart from an empty
  // rectangle, written as rect=0,0,0,0. The four numbers are edges, not a size.
  if (rect) {
    line += " rect=" + Number(rect->left) + "," + Number(rect->top) + "," + Number(rect->right) +
            "," + Number(rect->bottom);
  }
  Line(line);
}

void ViewerCommand(HWND hwnd, int id, bool sent) {
  // The last word tells how the command travelled: id 101 posted to window 5 gives viewer-cmd 5
  // 101 post.
  if (Enabled()) Line("viewer-cmd " + Number(hwnd) + " " + Number(id) + (sent ? " send" : " post"));
}

void ViewerSeek(HWND hwnd, std::string_view times) {
  if (Enabled()) Line("viewer-seek " + Number(hwnd) + " " + std::string(times));
}

void Report(std::string_view text, std::string_view where, int flag, std::string_view unit,
            int line) {
  if (!Enabled()) return;
  Line("report " + Quote(text) + " where=" + Quote(where) + " flag=" + Number(flag) +
       " file=" + Quote(unit) + " line=" + Number(line));
}

void ProfileSet(std::string_view section, std::string_view key, std::string_view value) {
  if (Enabled()) Line("profile-set " + Quote(section) + " " + Quote(key) + " " + Quote(value));
}

// The event is not quoted here, since the builders below have already quoted the text inside it:
// LoadName of a for window 7 gives article 7 load name="a". Quoting again would escape those
// quotes.
void Article(HWND hwnd, std::string_view event) {
  if (Enabled()) Line("article " + Number(hwnd) + " " + std::string(event));
}

namespace article {

std::string LoadName(std::string_view name) { return "load name=" + Quote(name); }

std::string LoadNumber(long number) { return "load number=" + Number(number); }

// Only the length of the chunk is traced, not its content.
std::string LoadChunk(std::size_t length) { return "load chunk=" + std::to_string(length); }

std::string Copy() { return "copy"; }

std::string CopySelection() { return "copy selection"; }

std::string Select(int fromParagraph, int fromOffset, int toParagraph, int toOffset) {
  return "select " + std::to_string(fromParagraph) + " " + std::to_string(fromOffset) + " " +
         std::to_string(toParagraph) + " " + std::to_string(toOffset);
}

std::string Print() { return "print"; }

std::string Page(int direction) { return "page " + Number(direction); }

std::string GoTo(unsigned paragraph, unsigned offset) {
  return "goto " + Number(paragraph) + " " + Number(offset);
}

std::string Find(std::string_view text, bool eachWord, std::size_t found) {
  // The word words appears only for a search by each word: find "a b" words found=2.
  return "find " + Quote(text) + (eachWord ? " words" : "") + " found=" + std::to_string(found);
}

std::string FindStep(bool next, int place) {
  // The first literal is made a std::string because two literals cannot be added with +.
  return std::string("find ") + (next ? "next" : "previous") + " " + Number(place);
}

std::string FindEnd() { return "find end"; }

}  // namespace article

void Clipboard(std::string_view text) {
  if (Enabled()) Line("clipboard " + Quote(text));
}

void ClipboardPicture(int width, int height) {
  if (Enabled()) Line("clipboard-picture " + std::to_string(width) + " " + std::to_string(height));
}

void PrintJob(std::string_view file) {
  if (Enabled()) Line("print-job " + Quote(file));
}

void PrintPdf(std::string_view file) {
  if (Enabled()) Line("print-pdf " + Quote(file));
}

void Status(std::string_view text) {
  if (Enabled()) Line("status " + Quote(text));
}

void FindField(std::string_view text, int found) {
  // Unlike the article's find event, this line starts with find itself and gives the count or
  // place as a bare number: find "a" 2.
  if (Enabled()) Line("find " + Quote(text) + " " + Number(found));
}

void Search(std::string_view query, std::size_t found) {
  if (Enabled()) Line("search " + Quote(query) + " " + std::to_string(found));
}

std::string HandlerException(std::string_view why, HWND hwnd, UINT msg) {
  return "exception " + Quote(why) + " hwnd=" + Number(hwnd) + " msg=" + Number(msg);
}

std::string TreeLine(int depth, HWND hwnd, std::string_view className, std::string_view caption,
                     const TRect& screen, bool visible, bool enabled) {
  // Two spaces of indent per level; depth must not be negative, as the cast would make it a huge
  // length. The word disabled is added only when it applies: a visible, disabled Edit 3 at depth 1
  // ends in visible disabled, an enabled one in visible.
  return std::string(static_cast<std::size_t>(depth) * 2, ' ') + Number(hwnd) + " " +
         std::string(className) + " " + Quote(caption) + " (" + Number(screen.left) + "," +
         Number(screen.top) + ")-(" + Number(screen.right) + "," + Number(screen.bottom) + ") " +
         (visible ? "visible" : "hidden") + (enabled ? "" : " disabled");
}

}  // namespace trace
