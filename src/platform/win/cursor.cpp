// Cursors: the standard ones drawn here, and the cursor resources that modules register.
#include "cursor.h"

#include <map>
#include <memory>
#include <utility>

#include "../base/case_fold.h"
#include "window_system.h"

namespace {

// 'X' black, 'o' white, anything else clear; rows from the top.
struct Pattern {
  int Id;
  const char* Name;
  TPoint HotSpot;
  // Rows may differ in length; what lies beyond a row's end stays clear.
  std::vector<const char*> Rows;
};

// Hot spots count column, then row, from the top left: the arrow's is its tip, the I-beam's lies
// on its stem.
const Pattern kStandardPatterns[] = {
    {IDC_ARROW,
     "IDC_ARROW",
     {0, 0},
     {"X", "XX", "XoX", "XooX", "XoooX", "XooooX", "XoooooX", "XooooooX", "XoooooooX", "XooooooooX",
      "XoooooooooX", "XooooooXXXXX", "XoooXooX", "XooXXooX", "XoX XooX", "XX   XooX", "X     XooX",
      "      XooX", "       XX"}},
    {IDC_IBEAM,
     "IDC_IBEAM",
     {3, 8},
     {"XXX XXX", "   X", "   X", "   X", "   X", "   X", "   X", "   X", "   X", "   X", "   X",
      "   X", "   X", "   X", "   X", "XXX XXX"}},
    {IDC_WAIT,
     "IDC_WAIT",
     {6, 10},
     {"XXXXXXXXXXXXX", "XoooooooooooX", "XXXXXXXXXXXXX", " XoooooooooX",  " XoooooooooX",
      " XooXoXoXooX",  "  XooXoXooX",   "   XooXooX",    "    XoooX",     "     XoX",
      "     XoX",      "    XoooX",     "   XooXooX",    "  XoooooooX",   " XoooXoXoooX",
      " XooXoXoXooX",  " XoXoXoXoXoX",  "XXXXXXXXXXXXX", "XoooooooooooX", "XXXXXXXXXXXXX"}},
};

// Draws a pattern into the top left of a 32 by 32 cursor. A pattern has to fit in that size, since
// the loops check no bounds.
win::Cursor Draw(const Pattern& pattern) {
  win::Cursor cursor;
  cursor.Name = pattern.Name;
  cursor.HotSpot = pattern.HotSpot;
  // Every pixel starts clear, so the loops write only black and white ones.
  cursor.Pixels.assign(static_cast<std::size_t>(cursor.Width) * cursor.Height, win::Cursor::Clear);
  for (std::size_t y = 0; y < pattern.Rows.size(); ++y) {
    for (std::size_t x = 0; pattern.Rows[y][x]; ++x) {
      const char c = pattern.Rows[y][x];
      if (c == 'X' || c == 'o') {
        // Rows lie one after another: the 'o' in the arrow's third row, at x 1 and y 2, sets pixel
        // 2 * 32 + 1 = 65 to white.
        cursor.Pixels[y * cursor.Width + x] = c == 'X' ? win::Cursor::Black : win::Cursor::White;
      }
    }
  }
  return cursor;
}

// Never destroyed, as the window system's state is not: a module that a program links shuts
// down after the program's statics are gone, and its cursors give the pointer back the arrow.
const std::map<int, win::Cursor>& StandardCursors() {
  // Built once, on first use. Handles are addresses of the map's entries, so the entries must stay
  // where they are.
  static const auto* const cursors = [] {
    auto* made = new std::map<int, win::Cursor>;
    for (const Pattern& pattern : kStandardPatterns) made->emplace(pattern.Id, Draw(pattern));
    return made;
  }();
  return *cursors;
}

using ModuleCursors = std::map<std::string, std::unique_ptr<win::Cursor>>;

// Cursors by module, then by case-folded name. Each is held by its own pointer, so its address,
// which is the handle, survives changes to the maps.
std::map<HINSTANCE, ModuleCursors>& Registered() {
  static std::map<HINSTANCE, ModuleCursors> registered;
  return registered;
}

}  // namespace

namespace win {

void RegisterCursor(HINSTANCE instance, const std::string& name, Cursor cursor) {
  // Instance 0 is kept for the standard cursors.
  if (!instance) return;
  auto& slot = Registered()[instance][base::FoldCase(name)];
  // Windows, classes and the pointer may still hold the old handle, so they have to drop it before
  // the next line frees the cursor. They do not take up the new one: it has to be loaded and set
  // again.
  if (slot) detail::ForgetCursor(slot.get());
  slot = std::make_unique<Cursor>(std::move(cursor));
}

void UnregisterCursors(HINSTANCE instance) {
  const auto it = Registered().find(instance);
  if (it == Registered().end()) return;
  // As above, the handles are dropped first, because erasing the module's entry frees its cursors.
  for (const auto& [name, cursor] : it->second) detail::ForgetCursor(cursor.get());
  Registered().erase(it);
}

namespace detail {

HCURSOR ArrowCursor() { return &StandardCursors().at(IDC_ARROW); }

}  // namespace detail
}  // namespace win

HCURSOR LoadCursor(HINSTANCE instance, const char* name) {
  // Standard cursors are not found by name, only by number through the overload below.
  if (!instance || !name) return nullptr;
  const auto module = Registered().find(instance);
  if (module == Registered().end()) return nullptr;
  const auto it = module->second.find(base::FoldCase(name));
  return it == module->second.end() ? nullptr : it->second.get();
}

// A module's numbered cursor is registered under the name "#<number>".
HCURSOR LoadCursor(HINSTANCE instance, int id) {
  // Number 5 of a module is looked up as "#5".
  if (instance) return LoadCursor(instance, ("#" + std::to_string(id)).c_str());
  const auto it = StandardCursors().find(id);
  return it == StandardCursors().end() ? nullptr : &it->second;
}

HCURSOR SetCursor(HCURSOR cursor) {
  // Lasts until the next injected pointer move, which sets the cursor of the window under the
  // pointer again.
  return std::exchange(win::detail::Sys().Pointer.Shown, cursor);
}

HCURSOR GetCursor() { return win::detail::Sys().Pointer.Shown; }
