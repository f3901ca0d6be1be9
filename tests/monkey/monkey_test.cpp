// The monkey: a seeded random walk over the module's windows inside the host's own session, the
// module loaded as the host loads it. Each step calls an entry point with an odd command
// string, sends or posts a message with odd parameters to a live window, moves, clicks or types
// through the window system, or closes or deletes any of the module's windows. After every step:
// at most one media menu is open per article-media window, its arrays point into its media list,
// no message reached a window that was going away, and the host's buttons are as the last
// WMU_ENABLEBUTTON for each set them. MX_MONKEY_SEED, MX_MONKEY_STEPS and MX_MONKEY_RUNS (seeds
// in a row from the first) choose the walk; a failure names the seed and the steps before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "article_media/article_media.h"
#include "front_end.h"
#include "host_session.h"
#include "platform/frame/messages.h"
#include "platform/toolkit/window.h"
#include "platform/win/trace.h"
#include "platform/win/winapi.h"

namespace {

// Runs seeded walks and reports the first rule that breaks. Walk installs a trace sink that feeds
// HostTrace, opens a host session, then alternates Monkey::Step and Monkey::Broken until the steps
// run out or something is wrong. HostTrace is the shared state: the sink fills in the windows made
// and the button states, and the Monkey reads both by reference, so it must outlive the session
// and the Monkey. The random choices all come from one generator, so adding, dropping or
// reordering a draw changes the rest of the walk for every seed. A separate test leaves a module
// cursor shown when the program ends.
constexpr unsigned kSeed = 20261225;
constexpr int kSteps = 2000;
constexpr std::size_t kRememberedSteps = 25;
// Once this many stand, CallEntry deletes a window instead of opening another.
constexpr std::size_t kMaxArticleMediaWindows = 4;
constexpr const char* kMediaMenuClass = "MxMediaMenuWindowClass";

// The entry points with commands that the sample work answers; the walk bends them, and gives
// them to other entry points too. "$w" stands for an article-media window, "$t" for a timeline.
struct EntryCommands {
  const char* Entry;
  std::vector<const char*> Commands;
};
const EntryCommands kEntries[] = {
    {"article",
     {"name=Volcanoes", "name=Vienna", "number=3", "tag=ENCY seqnum=1", "World timeline"}},
    {"picture", {"id=volcano-pic md=PIC viewer=5", "id=flag-france md=FLAG viewer=5"}},
    {"video", {"id=vienna-tram md=VID viewer=5"}},
    {"midiaudio", {"id=haydn-minuet md=MIDI viewer=5"}},
    {"waveaudio", {"id=vienna-bells md=AUD viewer=5"}},
    {"fact", {"tag=ALMA seqnum=2 viewer=4"}},
    {"timeline", {"id=ev-congress md=EVNT tag=WORLDTIME stringref=<Congress of Vienna> viewer=5"}},
    {"atlas", {"id=danube-map md=ATLS viewer=5"}},
    {"picturefact", {"cmd=<id=volcano-pic> rect=<6 284>", "cmd=<id=danube-delta> rect=<0 0>"}},
    {"yeardlg", {"TimelineHandle=$t"}},
    {"copydlg", {"ArticleMedia=$w"}},
    {"printdlg", {"ArticleMedia=$w"}},
};

constexpr UINT kCommandIds[] = {1,    2,    400,  401,  402,  403,  404,  405,  406,
                                407,  408,  409,  410,  470,  1002, 1202, 1207, 1209,
                                7102, 7103, 7211, 7307, 7308, 7558, 7559};

constexpr UINT kKeys[] = {VK_NEXT, VK_PRIOR,  VK_UP,     VK_DOWN, VK_LEFT,  VK_RIGHT, VK_HOME,
                          VK_END,  VK_ESCAPE, VK_RETURN, VK_TAB,  VK_SPACE, VK_BACK,  VK_DELETE,
                          VK_F1,   VK_F3,     'A',       'F',     '1'};

// The typed character of a key, as the keyboard gives it.
UINT CharOf(UINT key) {
  switch (key) {
    case VK_ESCAPE:
      return 27;
    case VK_RETURN:
      return 13;
    case VK_TAB:
      return 9;
    case VK_SPACE:
      return ' ';
    case VK_BACK:
      return 8;
    case 'A':
    case 'F':
    case '1':
      return key;
    // 0 means that the key types nothing, and Keys() then injects no character after the key
    // press.
    default:
      return 0;
  }
}

// An unset or empty variable gives the fallback. Text that does not start with a number reads as
// 0, not as the fallback.
unsigned FromEnvironment(const char* name, unsigned fallback) {
  const char* text = std::getenv(name);
  return text && *text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

// What the host's trace tells: the windows its entry-point calls made and the state that
// WMU_ENABLEBUTTON gave each of its buttons.
struct HostTrace {
  // Reads a trace line word by word. "call article -> 12" adds window 12 to Made; the third word
  // is skipped unread. A call line without a handle leaves `made` at 0 and adds nothing.
  void Heard(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string first, second;
    words >> first >> second;
    if (first == "host" && second == "WMU_ENABLEBUTTON") {
      WPARAM button = 0;
      long on = 0;
      words >> button >> on;
      // Numbers outside the host's button range are dropped, since Broken() compares only the
      // buttons within it.
      if (button >= HOST_BUTTON_FIRST && button <= HOST_BUTTON_LAST) Buttons[button] = on != 0;
    } else if (first == "call") {
      std::string arrow;
      HWND made = 0;
      words >> arrow >> made;
      if (made) Made.insert(made);
    }
  }

  // Handles are never taken out, so one found here may belong to a window long gone. Users start
  // from live windows or ask IsWindow as well.
  std::set<HWND> Made;
  // A button without an entry has had no WMU_ENABLEBUTTON yet and is expected to be disabled.
  std::map<WPARAM, bool> Buttons;
};

class Monkey {
 public:
  // The count of late deliveries is taken at the start, so those from an earlier walk in the same
  // process are not held against this one.
  Monkey(unsigned seed, HostSession& session, HostTrace& host)
      : Random(seed),
        Session(session),
        Made(host.Made),
        Buttons(host.Buttons),
        LateBaseline(win::LateDeliveries()) {}

  std::string Step() {
    using Action = std::string (Monkey::*)();
    struct Weighted {
      int Weight;
      Action Do;
    };
    static constexpr Weighted kActions[] = {{12, &Monkey::CallEntry}, {25, &Monkey::SendOddMessage},
                                            {8, &Monkey::Command},    {30, &Monkey::Pointer},
                                            {12, &Monkey::Keys},      {6, &Monkey::Close},
                                            {3, &Monkey::Delete},     {4, &Monkey::Idle}};
    // The weights add up to 100, the range of the roll, so each is a percentage. A roll of 40
    // falls to 28 after CallEntry, to 3 after SendOddMessage and to -5 at Command, which is run.
    // When a weight changes, the others must make up the difference, or the rest of the range goes
    // to Idle or the last actions are cut short.
    int roll = static_cast<int>(Pick(100));
    for (const Weighted& action : kActions) {
      if ((roll -= action.Weight) < 0) return (this->*action.Do)();
    }
    return Idle();
  }

  // What is wrong now, or "".
  std::string Broken() {
    if (!IsWindow(Host())) return "the host window is gone";
    if (win::LateDeliveries() != LateBaseline) {
      return std::to_string(win::LateDeliveries() - LateBaseline) +
             " messages reached windows that were going away";
    }
    for (WPARAM id = HOST_BUTTON_FIRST; id <= HOST_BUTTON_LAST; ++id) {
      const HWND button = ChildById(Host(), static_cast<int>(id));
      // The count is asked first because indexing the map would insert an entry for a button that
      // was never mentioned. A button that cannot be found fails the check too, whatever its
      // expected state.
      const bool expected = Buttons.count(id) && Buttons[id];
      if (!button || IsWindowEnabled(button) != expected) {
        return "host button " + std::to_string(id) + " is " +
               (IsWindowEnabled(button) ? "enabled" : "disabled") + " after WMU_ENABLEBUTTON " +
               (expected ? "1" : "0");
      }
    }
    for (const HWND window : ArticleMediaWindows()) {
      if (std::string what = BrokenArticleMedia(window); !what.empty()) {
        return "article-media window " + std::to_string(window) + ": " + what;
      }
    }
    return {};
  }

  // Deletes every window of the module that still stands.
  void CloseAll() {
    // The list is a snapshot, and deleting one window can take others with it, hence the IsWindow
    // test for each. Only windows that an entry point made are deleted here; those inside or owned
    // by them are expected to go along, which Walk checks afterwards.
    for (const HWND window : ModuleWindows()) {
      if (IsWindow(window) && Made.count(window)) delete GetWindowPtr(window);
      win::PumpMessages();
    }
  }

  // What stands after a step, for MX_MONKEY_SHOW: the article-media windows and open menus.
  std::string Shows() const {
    return " [" + std::to_string(ArticleMediaWindows().size()) + " windows, " +
           std::to_string(OfClass(kMediaMenuClass).size()) + " menus]";
  }

  std::vector<HWND> ModuleWindows() const {
    std::vector<HWND> all;
    // The handles are collected afresh on every call. A message or a deletion can make the result
    // stale, so it is not kept across steps.
    for (const HWND window : AllWindows()) {
      if (IsModuleWindow(window)) all.push_back(window);
    }
    return all;
  }

 private:
  // Gives 0 to count - 1. For a count of 0 it gives 0 and draws nothing, so a caller that indexes
  // with the result must first know that its list is not empty.
  std::size_t Pick(std::size_t count) { return count ? Random() % count : 0; }
  bool Chance(int percent) { return static_cast<int>(Pick(100)) < percent; }
  template <class T, std::size_t N>
  const T& PickOf(const T (&items)[N]) {
    return items[Pick(N)];
  }
  HWND Host() const { return Session.HostHandle(); }

  static void Collect(HWND parent, std::vector<HWND>& out) {
    // Goes depth first, each window before its children. A parent of 0 stands for the top level,
    // which is how AllWindows() starts.
    for (const HWND child : GetChildWindows(parent)) {
      out.push_back(child);
      Collect(child, out);
    }
  }
  static std::vector<HWND> AllWindows() {
    std::vector<HWND> all;
    Collect(0, all);
    return all;
  }
  static HWND ChildById(HWND parent, int id) {
    for (const HWND child : GetChildWindows(parent)) {
      if (GetDlgCtrlID(child) == id) return child;
    }
    return 0;
  }
  // A window an entry point made, or one inside it or owned by it.
  bool IsModuleWindow(HWND window) const {
    // GetParent gives the owner of an owned popup, so a media menu is traced back to its
    // article-media window although it is not a child of it.
    for (HWND w = window; w; w = GetParent(w)) {
      if (Made.count(w)) return true;
    }
    return false;
  }
  static MxArticleMedia* ArticleMediaOf(HWND window) {
    // Gives null both for a handle without a window object and for a window of another class, so
    // it also serves as the test for article-media windows.
    return dynamic_cast<MxArticleMedia*>(GetWindowPtr(window));
  }
  std::vector<HWND> ArticleMediaWindows() const {
    std::vector<HWND> found;
    for (const HWND window : ModuleWindows()) {
      if (ArticleMediaOf(window)) found.push_back(window);
    }
    return found;
  }
  // The timelines shown in article-media windows.
  std::vector<HWND> Timelines() const {
    std::vector<HWND> found;
    for (const HWND window : ArticleMediaWindows()) {
      const MxArticleMedia& state = *ArticleMediaOf(window);
      // The viewer's handle may outlast the viewer, so it counts only while the window lives.
      if (state.MediaType == "EVNT" && IsWindow(state.ViewerWindow)) {
        found.push_back(state.ViewerWindow);
      }
    }
    return found;
  }
  std::vector<HWND> OfClass(std::string_view name) const {
    std::vector<HWND> found;
    for (const HWND window : ModuleWindows()) {
      if (GetClassNameOf(window) == name) found.push_back(window);
    }
    return found;
  }
  static bool Within(HWND window, HWND ancestor) {
    for (HWND w = window; w; w = GetParent(w)) {
      if (w == ancestor) return true;
    }
    return false;
  }

  std::string BrokenArticleMedia(HWND window) const {
    const std::vector<HWND> menus = OfClass(kMediaMenuClass);
    const auto open =
        std::count_if(menus.begin(), menus.end(), [&](HWND menu) { return Within(menu, window); });
    if (open > 1) return std::to_string(open) + " media menus are open";
    const MxArticleMedia& state = *ArticleMediaOf(window);
    if (state.MediaItemCount < 0 || (state.MediaItemCount > 0 && !state.MediaItems)) {
      return "a media list of " + std::to_string(state.MediaItemCount) + " items without records";
    }
    // The records form the half-open range from first to end. Without records both are null, so
    // any entry in an array then counts as outside.
    const ZBookmark* first = state.MediaItems.get();
    const ZBookmark* end = first ? first + state.MediaItemCount : first;
    // One set serves all the arrays, so a record listed twice is caught whether it is in two of
    // them or twice in the same one.
    std::set<const ZBookmark*> seen;
    for (const auto* list :
         {&state.PictureList, &state.VideoList, &state.SoundList, &state.EventList,
          &state.AtlasList, &state.FactList, &state.RelatedList}) {
      // An array that has not been made is allowed; only those that exist are checked.
      if (!*list) continue;
      for (const ZBookmark* item : **list) {
        if (item < first || item >= end) return "an array points outside the media list";
        if (!seen.insert(item).second) return "a record is in two arrays";
      }
    }
    if (state.CurrentIndex < -1 || state.ShownIndex < -1) return "an index below -1";
    return {};
  }

  // A window to act on: one of the module's, now and then the host or one of its own.
  HWND AnyWindow() {
    const std::vector<HWND> module = ModuleWindows();
    // With module windows present, nine picks in ten come from them. The rest, and every pick when
    // there are none, come from all windows, which include the module's own as well.
    if (!module.empty() && !Chance(10)) return module[Pick(module.size())];
    const std::vector<HWND> all = AllWindows();
    return all.empty() ? Host() : all[Pick(all.size())];
  }
  HWND AnyModuleWindow() {
    const std::vector<HWND> module = ModuleWindows();
    return module.empty() ? 0 : module[Pick(module.size())];
  }
  // A handle as an odd parameter: a live window, a dead or never made one, or 0.
  HWND OddHandle() {
    switch (Pick(4)) {
      case 0:
        return AnyWindow();
      case 1:
        return static_cast<HWND>(Pick(5000));
      case 2:
        return std::numeric_limits<HWND>::max();
      default:
        return 0;
    }
  }
  LPARAM OddNumber() {
    // The last entry is the smallest 32-bit integer. It is written as a subtraction because
    // 0x80000000 does not fit an int.
    constexpr LPARAM kOdd[] = {0, 1, -1, 2, 255, 65535, 0x7FFFFFFF, -0x7FFFFFFF - 1};
    return Chance(50) ? PickOf(kOdd) : static_cast<LPARAM>(static_cast<int>(Random()));
  }
  LPARAM OddPoint() {
    // Converted to int before the subtraction, so that x runs from -100 to 899 and does not wrap
    // around as an unsigned number. MAKELPARAM keeps the low 16 bits of each coordinate, and
    // negative ones come back when they are read as signed words.
    const int x = static_cast<int>(Pick(1000)) - 100;
    const int y = static_cast<int>(Pick(800)) - 100;
    return Chance(80) ? MAKELPARAM(x, y) : OddNumber();
  }

  std::string Describe(HWND window) const {
    return GetClassNameOf(window) + " " + std::to_string(window);
  }

  const char* AnyCommand() {
    // The entry point is drawn first and its command second, so the only command of a short list
    // comes up more often than one of a long list.
    const EntryCommands& entry = PickOf(kEntries);
    return entry.Commands[Pick(entry.Commands.size())];
  }

  // One of the entry point's own commands or another's, bent now and then.
  std::string OddCommand(const EntryCommands& entry) {
    std::string command = Chance(60) ? entry.Commands[Pick(entry.Commands.size())] : AnyCommand();
    // Half of the time the value is 6, which bends nothing, and a drawn 5 bends nothing either. So
    // 5 in 12 commands are bent and 7 in 12 go through as chosen.
    switch (Chance(50) ? 6 : Pick(6)) {
      case 0:
        // The length may be 0 or the whole command, so this can also give an empty string or no
        // change.
        command = command.substr(0, Pick(command.size() + 1));
        break;
      case 1:
        // The character is one of 1 to 126, never 0, which would end the command early for code
        // that reads it as a C string.
        command.insert(Pick(command.size() + 1), 1, static_cast<char>(1 + Pick(126)));
        break;
      case 2:
        command += std::string(" ") + AnyCommand();
        break;
      case 3: {
        // Only the first digit is replaced: "number=3" becomes "number=-1" or
        // "number=99999999999", the latter too large for 32 bits.
        const std::size_t digit = command.find_first_of("0123456789");
        if (digit != std::string::npos)
          command.replace(digit, 1, Chance(50) ? "-1" : "99999999999");
        break;
      }
      case 4: {
        command.clear();
        for (std::size_t n = Pick(24); n > 0; --n) command += static_cast<char>(1 + Pick(126));
        break;
      }
      default:
        break;
    }
    // The placeholders are filled in after the bending, so a second command appended above gets
    // its handles too. One that was cut in half stays in the command as plain text.
    Replace(command, "$w", [&] {
      const std::vector<HWND> windows = ArticleMediaWindows();
      return windows.empty() || Chance(10) ? OddHandle() : windows[Pick(windows.size())];
    });
    Replace(command, "$t", [&] {
      const std::vector<HWND> timelines = Timelines();
      return timelines.empty() || Chance(10) ? OddHandle() : timelines[Pick(timelines.size())];
    });
    return command;
  }
  static void Replace(std::string& text, std::string_view name, const std::function<HWND()>& by) {
    // The search goes on from the start of the inserted text. That is a decimal number and cannot
    // contain a placeholder, so the loop ends. Each occurrence asks `by` again and may get a
    // different window.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
      text.replace(at, name.size(), std::to_string(by()));
    }
  }

  std::string CallEntry() {
    if (ArticleMediaWindows().size() >= kMaxArticleMediaWindows) return Delete();
    const EntryCommands& entry = PickOf(kEntries);
    const std::string name = entry.Entry;
    const std::string command = OddCommand(entry);
    const HWND parent = Chance(85) ? Host() : OddHandle();
    std::string error;
    const std::optional<HWND> made = Session.CallEntry(name, command, parent, error);
    win::PumpMessages();
    // A call that gave no result is reported as window 0, the same as one that made none.
    return "call " + name + " \"" + command + "\" in " + std::to_string(parent) + " -> " +
           std::to_string(made.value_or(0));
  }

  std::string SendOddMessage() {
    // The host's messages go mostly to the windows they are meant for.
    const std::vector<HWND> windows = ArticleMediaWindows();
    HWND target = !windows.empty() && Chance(60) ? windows[Pick(windows.size())] : AnyWindow();
    UINT msg = 0;
    // Both parameters start out odd, and the cases below replace only those that need a certain
    // shape.
    WPARAM wParam = static_cast<WPARAM>(OddNumber());
    LPARAM lParam = OddNumber();
    switch (Pick(16)) {
      case 0:
        msg = WMU_CAPABILITY;
        wParam = Pick(3);
        break;
      case 1:
        msg = Chance(50) ? WMU_COPY : WMU_PRINT;
        break;
      case 2:
        msg = WMU_ZOOM;
        break;
      case 3:
        msg = WMU_RESIZE;
        break;
      case 4:
        msg = WMU_ENABLEREGION2;
        wParam = Chance(80) ? Pick(2) : wParam;
        break;
      case 5:
        msg = WMU_GETDISPLAYSTATE;
        break;
      case 6: {
        msg = WMU_GOTOYEAR;
        constexpr float kYears[] = {1815.0f,
                                    -3000.0f,
                                    0.0f,
                                    1e30f,
                                    -1e30f,
                                    std::numeric_limits<float>::quiet_NaN(),
                                    std::numeric_limits<float>::infinity()};
        // The year travels as the bits of a float, not as an integer: 1815.0f is sent as
        // 0x44E2E000. A plain cast would send 1815, which is a tiny fraction when read as a float.
        lParam = static_cast<LPARAM>(std::bit_cast<std::uint32_t>(PickOf(kYears)));
        break;
      }
      case 7:
        msg = WMU_QUERYTYPE;
        break;
      case 8:
        msg = WMU_MOUSEPOSITION;
        lParam = OddPoint();
        break;
      case 9:
        msg = WMU_ENABLEBUTTON;
        wParam = HOST_BUTTON_FIRST + Pick(6);
        lParam = static_cast<LPARAM>(Pick(2));
        break;
      case 10:
        // Bookmark messages carry a pointer, so they get a step of their own with real records.
        // The target and numbers drawn above are dropped.
        return Bookmarks();
      case 11:
        msg = WM_SIZE;
        lParam = OddPoint();
        break;
      case 12: {
        constexpr UINT kPointer[] = {WM_MOUSEMOVE,     WM_LBUTTONDOWN, WM_LBUTTONUP,
                                     WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP};
        msg = PickOf(kPointer);
        wParam = Pick(4);
        lParam = OddPoint();
        break;
      }
      case 13: {
        constexpr UINT kKeyMessages[] = {WM_KEYDOWN, WM_KEYUP, WM_CHAR};
        msg = PickOf(kKeyMessages);
        wParam = PickOf(kKeys);
        break;
      }
      case 14: {
        constexpr UINT kState[] = {WM_SETFOCUS, WM_KILLFOCUS, WM_SHOWWINDOW, WM_ENABLE,
                                   WM_PAINT,    WM_TIMER,     WM_MOUSELEAVE, WM_NULL};
        msg = PickOf(kState);
        // The focus messages carry a window handle in wParam; for the others 0 or 1 will do.
        wParam = msg == WM_SETFOCUS || msg == WM_KILLFOCUS ? OddHandle() : Pick(2);
        lParam = 0;
        break;
      }
      default:
        msg = WM_USER + static_cast<UINT>(Pick(0x800));
        // The random range can hit the two bookmark messages, whose pointers must not be made up
        // from random numbers, so another message takes their place.
        if (msg == WMU_NEWBOOKMARK || msg == WMU_CREATEBOOKMARK) msg = WMU_CAPABILITY;
        break;
    }
    const bool post = Chance(30);
    // Described before the message goes out, because the target may be gone afterwards. The other
    // steps that send, close or delete do the same.
    const std::string on = Describe(target);
    if (post) {
      PostMessage(target, msg, wParam, lParam);
    } else {
      SendMessage(target, msg, wParam, lParam);
    }
    win::PumpMessages();
    return std::string(post ? "post " : "send ") + std::to_string(msg) + " " +
           std::to_string(wParam) + " " + std::to_string(lParam) + " to " + on;
  }

  // A bookmark made by an article-media window and handed to another (or the same) one.
  std::string Bookmarks() {
    const std::vector<HWND> windows = ArticleMediaWindows();
    if (windows.empty()) return "no window for a bookmark";
    const HWND from = windows[Pick(windows.size())];
    // The window answers with a record that now belongs to the caller, so it is freed at the end
    // of this step. An answer of 0 leaves `mark` empty.
    std::unique_ptr<ZBookmark> mark(
        reinterpret_cast<ZBookmark*>(SendMessage(from, WMU_CREATEBOOKMARK, 0, 0)));
    win::PumpMessages();
    ZBookmark odd(OddCommand(PickOf(kEntries)));
    // Without a mark the odd one, built from a bent command, is given. Both live only until this
    // function returns, which is why the message below is sent and never posted.
    ZBookmark* given = mark && Chance(70) ? mark.get() : &odd;
    const HWND to = AnyWindow();
    const std::string on = Describe(to);
    SendMessage(to, WMU_NEWBOOKMARK, 0, reinterpret_cast<LPARAM>(Chance(90) ? given : nullptr));
    win::PumpMessages();
    return "bookmark of " + std::to_string(from) + " (" + (mark ? mark->Reference : "none") +
           ") to " + on;
  }

  std::string Idle() {
    win::RunIdle(static_cast<long>(Pick(3)));
    win::PumpMessages();
    return "idle";
  }

  std::string Command() {
    const HWND target = AnyWindow();
    const UINT id = Chance(90) ? PickOf(kCommandIds) : static_cast<UINT>(Pick(65536));
    // The id stays below 65536, so the high word of wParam is 0, as for a command from a menu. A
    // control handle is added one time in five, and it may be a dead one.
    const LPARAM control = Chance(80) ? 0 : static_cast<LPARAM>(OddHandle());
    const std::string on = Describe(target);
    SendMessage(target, WM_COMMAND, id, control);
    win::PumpMessages();
    return "command " + std::to_string(id) + " to " + on;
  }

  // A point on the screen: inside a window of the module, on a media button, or anywhere.
  POINT SomePoint() {
    // The braces fix the order of the two draws, x before y, which a seed needs in order to give
    // the same point again. The point ranges from -10 to 809 and from -10 to 609.
    POINT p{static_cast<int>(Pick(820)) - 10, static_cast<int>(Pick(620)) - 10};
    const std::vector<HWND> windows = ArticleMediaWindows();
    if (!windows.empty() && Chance(35)) {
      const HWND window = windows[Pick(windows.size())];
      const TRect& button = ArticleMediaOf(window)->ButtonRects[Pick(MxArticleMedia::kMediaKinds)];
      // A rectangle without width or height counts as one pixel, so its left top corner is chosen.
      p = {button.left + static_cast<int>(Pick(std::max(1, button.Width()))),
           button.top + static_cast<int>(Pick(std::max(1, button.Height())))};
      // The button rectangles are in the window's client coordinates, while the injected pointer
      // works on the screen.
      ClientToScreen(window, &p);
    } else if (const HWND window = AnyModuleWindow(); window && Chance(60)) {
      RECT r{};
      GetWindowRect(window, &r);
      p = {r.left + static_cast<int>(Pick(std::max(1, static_cast<int>(r.right - r.left)))),
           r.top + static_cast<int>(Pick(std::max(1, static_cast<int>(r.bottom - r.top))))};
    }
    return p;
  }

  std::string Pointer() {
    const POINT p = SomePoint();
    win::InjectMouseMove(p.x, p.y);
    win::PumpMessages();
    const std::string at = " at " + std::to_string(p.x) + "," + std::to_string(p.y);
    switch (Pick(6)) {
      case 0:
      case 1:
        return "move" + at;
      case 2:
        // A lone press stays down into the following steps until some later step releases it, so
        // moves, keys and closings also happen with the button held.
        win::InjectMouseButton(true, true);
        win::PumpMessages();
        return "press" + at;
      case 3:
        win::InjectMouseButton(true, false);
        win::PumpMessages();
        return "release" + at;
      case 4: {
        const bool left = Chance(80);
        win::InjectMouseButton(left, true);
        win::PumpMessages();
        win::InjectMouseButton(left, false);
        win::PumpMessages();
        return std::string(left ? "click" : "right click") + at;
      }
      default: {
        // Chosen after the first move was handled, so it reflects windows that the move opened or
        // closed. The button is released only once the move to this point has been pumped.
        const POINT q = SomePoint();
        win::InjectMouseButton(true, true);
        win::InjectMouseMove(q.x, q.y);
        win::PumpMessages();
        win::InjectMouseButton(true, false);
        win::PumpMessages();
        return "drag" + at + " to " + std::to_string(q.x) + "," + std::to_string(q.y);
      }
    }
  }

  std::string Keys() {
    std::string focus;
    if (Chance(50)) {
      const HWND window = AnyWindow();
      SetFocus(window);
      focus = " in " + Describe(window);
    }
    const UINT key = PickOf(kKeys);
    // The two zeros leave half of the keys without a modifier.
    constexpr UINT kHeld[] = {0, 0, VK_CONTROL, VK_SHIFT};
    const UINT held = PickOf(kHeld);
    if (held) win::InjectKey(held, true);
    win::InjectKey(key, true);
    // With Control held no character is typed; Shift does not hold it back. The modifier goes down
    // before the key and up after it.
    if (const UINT ch = CharOf(key); ch && held != VK_CONTROL) win::InjectChar(ch);
    win::InjectKey(key, false);
    if (held) win::InjectKey(held, false);
    win::PumpMessages();
    return "key " + std::to_string(key) + (held ? " with " + std::to_string(held) : "") + focus;
  }

  std::string Close() {
    const HWND window = AnyModuleWindow();
    if (!window) return "nothing to close";
    const std::string what = Describe(window);
    // A sent WM_CLOSE is handled before the call returns; a posted one waits in the queue for the
    // pump below.
    if (Chance(50)) {
      SendMessage(window, WM_CLOSE, 0, 0);
    } else {
      PostMessage(window, WM_CLOSE, 0, 0);
    }
    win::PumpMessages();
    return "close " + what;
  }

  std::string Delete() {
    const HWND window = AnyModuleWindow();
    // Any of the module's windows may be hit, inner ones and menus included, not just those that
    // an entry point made. A handle without a window object is left alone.
    TWindow* object = window ? GetWindowPtr(window) : nullptr;
    if (!object) return "nothing to delete";
    const std::string what = Describe(window);
    delete object;
    win::PumpMessages();
    return "delete " + what;
  }

  // The standard fixes the numbers that mt19937 gives for a seed, so a reported seed draws the
  // same sequence elsewhere.
  std::mt19937 Random;
  HostSession& Session;
  const std::set<HWND>& Made;
  std::map<WPARAM, bool>& Buttons;
  const long LateBaseline;
};

// A session over the sample work that opens its first article.
SessionSettings SampleSession() {
  SessionSettings settings;
  settings.ContentDir = MX_CONTENT_DIR;
  settings.ModulePath = std::string(MX_LIB_DIR) + "/libarticlemedia.so";
  settings.OpenFirstArticle = true;
  return settings;
}

// Walks `steps` steps from `seed` in a new host session; "" when every step kept the rules,
// else what broke, the seed and the steps before it.
std::string Walk(unsigned seed, int steps) {
  HostTrace host;
  // Set before the session starts, so that the call which opens the first article is heard and its
  // window counts as one of the module's.
  const trace::Sink old = trace::SetSink([&host](std::string_view line) { host.Heard(line); });
  const std::unique_ptr<FrontEnd> front = MakeNullFrontEnd();
  std::string broken;
  {
    HostSession session(SampleSession(), *front);
    Monkey monkey(seed, session, host);
    std::deque<std::string> done;
    const bool show = std::getenv("MX_MONKEY_SHOW") != nullptr;
    for (int step = 0; step < steps && broken.empty(); ++step) {
      done.push_back(std::to_string(step) + ": " + monkey.Step());
      if (show) std::fprintf(stderr, "%s%s\n", done.back().c_str(), monkey.Shows().c_str());
      // The step just taken is already in the list, so a report ends with the step that broke the
      // rule.
      if (done.size() > kRememberedSteps) done.pop_front();
      if (const std::string what = monkey.Broken(); !what.empty()) {
        std::ostringstream report;
        // Steps count from 0, so a walk that broke after step 41 needs 42 steps to get there
        // again.
        report << "seed " << seed << " (MX_MONKEY_SEED=" << seed << " MX_MONKEY_STEPS=" << step + 1
               << "), after step " << step << ": " << what << "\nthe last steps:";
        for (const std::string& line : done) report << "\n  " << line;
        broken = report.str();
      }
    }
    // Runs after a broken walk too, while the session still stands. Leftover windows are reported
    // only if nothing broke before, so the first finding is not overwritten.
    monkey.CloseAll();
    if (broken.empty() && !monkey.ModuleWindows().empty()) {
      broken = "seed " + std::to_string(seed) + ": windows of the module outlived their deletion";
    }
  }
  // The old sink returns only after the block above has ended the session, whose closing lines
  // still go to `host`.
  trace::SetSink(old);
  return broken;
}

TEST(Monkey, EveryStepOfARandomWalkKeepsTheRules) {
  const unsigned seed = FromEnvironment("MX_MONKEY_SEED", kSeed);
  const int steps = static_cast<int>(FromEnvironment("MX_MONKEY_STEPS", kSteps));
  const unsigned runs = FromEnvironment("MX_MONKEY_RUNS", 1);
  for (unsigned run = 0; run < runs; ++run) {
    // Three runs from seed 5 walk 5, 6 and 7. Each has a session of its own, and the first that
    // breaks ends the test with its report.
    const std::string broken = Walk(seed + run, steps);
    ASSERT_EQ(broken, "");
  }
}

// The program ends with the module's text cursor shown, and the module, linked with the
// program, shuts down after the window system's statics would have gone.
TEST(Monkey, AProgramMayEndWithTheModulesCursorShown) {
  const std::unique_ptr<FrontEnd> front = MakeNullFrontEnd();
  const HostSession session(SampleSession(), *front);
  std::vector<HWND> windows = GetChildWindows(0);
  HCURSOR text = nullptr;
  // Searches the window tree with a list used as a stack, and stops at the first text view that
  // has a cursor.
  while (!windows.empty() && !text) {
    const HWND window = windows.back();
    windows.pop_back();
    if (GetClassNameOf(window) == "ZArticleTextView") text = GetWindowCursor(window);
    for (const HWND child : GetChildWindows(window)) windows.push_back(child);
  }
  ASSERT_NE(text, nullptr);
  // Nothing puts the cursor back on purpose: what is tried here is the end of the program, after
  // the last line of the test.
  SetCursor(text);
}

}  // namespace
