/*
 * Runs a scenario script against a host session, one command to a line. Run reads the lines;
 * RunLine splits each, finds its first word in a table of member functions, checks the count of
 * arguments, calls the function and, for every command but post, empties the message queue. A
 * failure is an exception, which RunLine turns into a trace line and an error count, so that the
 * script goes on. Windows bound to names by call and find live in Names and come back as decimal
 * handles when a later line is split. The Shift and Control state also lasts from line to line.
 */
#include "scenario_runner.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <set>
#include <sstream>

#include "host_session.h"
#include "keyboard.h"
#include "platform/base/case_fold.h"
#include "platform/base/utf8.h"
#include "platform/frame/bookmark.h"
#include "platform/frame/messages.h"
#include "platform/gdi/png.h"
#include "platform/win/trace.h"
#include "platform/win/trace_lines.h"
#include "platform/win/winapi.h"
#include "scenario_error.h"
#include "scenario_lexer.h"
#include "scenario_values.h"

namespace fs = std::filesystem;

// A row of the command table. MinArgs and MaxArgs are inclusive and count the words after the
// command's name, so a function may index its first MinArgs arguments without a check.
struct ScenarioRunner::Command {
  std::string_view Name;
  void (ScenarioRunner::*Run)(const Args&);
  std::size_t MinArgs;
  std::size_t MaxArgs;
  bool Delivers;  // the queue is emptied after the line
  std::string_view Usage;
};

namespace {

// An upper limit that no line can pass: find then judges its words itself, and echo takes whatever
// comes.
constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

// The same rule as the lexer has for $NAME, so that a name that can be bound can also be written
// in a later line. The ranges are spelled out, which keeps the locale out of it.
bool IsName(std::string_view name) {
  const auto start = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  };
  if (name.empty() || !start(name[0])) return false;
  for (char c : name) {
    if (!start(c) && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

// Parameters that the receiver reads as pointers. A scenario has nothing to point them at, so
// it may give only 0 for them.
struct PointerParameters {
  UINT Msg;
  std::string_view Name;
  bool WParam;
  bool LParam;
};

// A true marks a parameter that must be 0. The other one is free: WM_SETTEXT with wParam 7 and
// lParam 0 passes, with lParam 7 it is refused.
constexpr std::array kPointerParameters = {
    PointerParameters{WM_ERASEBKGND, "WM_ERASEBKGND", true, false},  // a device context
    PointerParameters{WM_SETTEXT, "WM_SETTEXT", false, true},
    PointerParameters{WM_GETTEXT, "WM_GETTEXT", false, true},
    PointerParameters{EM_GETSEL, "EM_GETSEL", true, true},
    PointerParameters{WMU_NEWBOOKMARK, "WMU_NEWBOOKMARK", false, true},  // a ZBookmark
};

// The window system's own life-cycle messages: they tell a window's object that its window is
// being made or has gone. Given by a scenario, they would make an object forget a window that
// stays, or set up again one that stands.
struct LifeCycleMessage {
  UINT Msg;
  std::string_view Name;
};

constexpr std::array kLifeCycleMessages = {
    LifeCycleMessage{WM_NCCREATE, "WM_NCCREATE"},
    LifeCycleMessage{WM_CREATE, "WM_CREATE"},
    LifeCycleMessage{WM_DESTROY, "WM_DESTROY"},
    LifeCycleMessage{WM_NCDESTROY, "WM_NCDESTROY"},
};

// Throws for a message that a scenario may not send or post as given.
void CheckScenarioMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  for (const LifeCycleMessage& m : kLifeCycleMessages) {
    if (m.Msg == msg) {
      throw ScenarioError(std::string(m.Name) +
                          " is the window system's own; a scenario cannot send or post it");
    }
  }
  for (const PointerParameters& p : kPointerParameters) {
    if (p.Msg != msg) continue;
    // When both are pointers and both are given, wParam is the one named.
    const char* which = p.WParam && wParam ? "wParam" : p.LParam && lParam ? "lParam" : nullptr;
    if (which) {
      throw ScenarioError(std::string(p.Name) + " carries a pointer in " + which +
                          "; a scenario can give only 0");
    }
  }
}

// Windows below `parent` for a search, top first: the popups it owns (they stand above it),
// then its children. With parent 0: the windows that have no owner.
std::vector<HWND> WindowsBelow(HWND parent) {
  std::vector<HWND> below;
  for (HWND top : GetChildWindows(0)) {
    const HWND owner = GetParent(top);
    // GetParent gives a popup's owner. An owner that is no longer a window counts as none, so that
    // its popup can still be found from the top.
    if (parent ? owner == parent : (owner == 0 || !IsWindow(owner))) below.push_back(top);
  }
  if (parent) {
    for (HWND child : GetChildWindows(parent)) below.push_back(child);
  }
  return below;
}

// A field left unset matches anything and those set must all match; with none set, the first
// window reached is the answer.
struct FindCriteria {
  std::optional<std::string> Class;
  std::optional<std::string> Caption;
  std::optional<int> Id;

  bool Match(HWND hwnd) const {
    // Class names compare without regard to case, captions exactly.
    if (Class && !base::EqualNoCase(GetClassNameOf(hwnd), *Class)) return false;
    if (Caption && GetWindowTextOf(hwnd) != *Caption) return false;
    return !Id || GetDlgCtrlID(hwnd) == *Id;
  }

  // Each part brings its own leading blank, so the text can follow "no window matches" directly,
  // even when it is empty.
  std::string Describe() const {
    std::string text;
    if (Class) text += " class=" + *Class;
    if (Caption) text += " caption=" + trace::Quote(*Caption);
    if (Id) text += " id=" + std::to_string(*Id);
    return text;
  }
};

// Tests a window before those below it, so the first match is the topmost on its level, and the
// starting window itself is not tested. The set keeps a window that is reached by two ways, as
// popup and as child, from being searched twice, and would end a loop of owners.
HWND FindDepthFirst(HWND parent, const FindCriteria& criteria, std::set<HWND>& seen) {
  for (HWND hwnd : WindowsBelow(parent)) {
    if (!seen.insert(hwnd).second) continue;
    if (criteria.Match(hwnd)) return hwnd;
    if (HWND found = FindDepthFirst(hwnd, criteria, seen)) return found;
  }
  return 0;
}

}  // namespace

const ScenarioRunner::Command* ScenarioRunner::FindCommand(std::string_view name) {
  using R = ScenarioRunner;
  // Static, because FindCommand returns pointers into it. Only post has Delivers false: its
  // message stays queued until a later line empties the queue, so a scenario can post several
  // messages before any is handled.
  static constexpr std::array kCommands = {
      Command{"profile", &R::Profile, 3, 3, true, "profile SECTION KEY VALUE"},
      Command{"call", &R::Call, 2, 5, true, "call ENTRY \"CMD\" [PARENT] [as NAME]"},
      Command{"send", &R::Send, 2, 4, true, "send H MSG [WPARAM [LPARAM]]"},
      Command{"post", &R::Post, 2, 4, false, "post H MSG [WPARAM [LPARAM]]"},
      Command{"command", &R::SendCommand, 2, 2, true, "command H ID"},
      Command{"move", &R::Move, 2, 2, true, "move X Y"},
      Command{"down", &R::Down, 2, 2, true, "down X Y"},
      Command{"up", &R::Up, 2, 2, true, "up X Y"},
      Command{"click", &R::Click, 2, 2, true, "click X Y"},
      Command{"rclick", &R::RightClick, 2, 2, true, "rclick X Y"},
      Command{"dblclick", &R::DoubleClick, 2, 2, true, "dblclick X Y"},
      Command{"wheel", &R::Wheel, 3, 3, true, "wheel X Y NOTCHES"},
      Command{"movew", &R::MoveToWindow, 1, 1, true, "movew H"},
      Command{"clickw", &R::ClickWindow, 1, 1, true, "clickw H"},
      Command{"key", &R::Key, 1, 1, true, "key VK"},
      Command{"keydown", &R::KeyDown, 1, 1, true, "keydown VK"},
      Command{"keyup", &R::KeyUp, 1, 1, true, "keyup VK"},
      Command{"char", &R::Char, 1, 1, true, "char C"},
      Command{"type", &R::Type, 1, 1, true, "type \"TEXT\""},
      Command{"pump", &R::Pump, 0, 0, true, "pump"},
      Command{"idle", &R::Idle, 0, 1, true, "idle [N]"},
      Command{"find", &R::Find, 0, kAny, true,
              "find [class=C] [caption=\"T\"] [id=N] [in H] [as NAME]"},
      Command{"tree", &R::Tree, 0, 1, true, "tree [H]"},
      Command{"shot", &R::Shot, 1, 2, true, "shot FILE [H]"},
      Command{"docshot", &R::DocShot, 1, 1, true, "docshot FILE"},
      Command{"close", &R::Close, 1, 1, true, "close H"},
      Command{"echo", &R::Echo, 0, kAny, true, "echo TEXT"},
  };
  for (const Command& command : kCommands) {
    if (command.Name == name) return &command;
  }
  return nullptr;
}

ScenarioRunner::ScenarioRunner(HostSession& session) : Session(session) {
  // Lets $host be expanded like a bound name; CheckBindable keeps it from being bound to another
  // window.
  Names["host"] = session.HostHandle();
}

// False only when an error was traced; an empty line or a mere comment counts as run.
bool ScenarioRunner::RunLine(std::string_view line, int number) {
  try {
    // Names are replaced here, before the command is known, so an unknown $NAME fails the line
    // before anything is done.
    Args tokens = SplitScenarioLine(line, [this](std::string_view name) { return Lookup(name); });
    if (tokens.empty()) return true;
    const Command* command = FindCommand(tokens.front());
    if (!command) throw ScenarioError("unknown command " + tokens.front());
    const Args args(tokens.begin() + 1, tokens.end());
    if (args.size() < command->MinArgs || args.size() > command->MaxArgs) {
      throw ScenarioError("usage: " + std::string(command->Usage));
    }
    (this->*command->Run)(args);
    // Inside the try, so an exception while messages are delivered is charged to this line. A
    // command that throws skips this step, and what it left queued waits for a later line.
    if (command->Delivers) Session.Pump();
    return true;
  } catch (const std::exception& e) {
    // Catches more than ScenarioError: a filesystem error from making a shot's folder, for one,
    // also ends just its own line.
    trace::Error(number, e.what());
  }
  return false;
}

int ScenarioRunner::Run(std::istream& script) {
  int errors = 0;
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Counted before the line runs and for blank lines too, so the first line is 1 and numbers
    // agree with a text editor's.
    if (!RunLine(line, ++number)) ++errors;
  }
  return errors;
}

// Decimal text, which Handle parses back. A name outlives its window; Window then refuses the
// number.
std::optional<std::string> ScenarioRunner::Lookup(std::string_view name) const {
  const auto found = Names.find(name);
  if (found == Names.end()) return std::nullopt;
  return std::to_string(found->second);
}

// Checks the range but not that the window exists, so 0 passes. The check comes before the cast,
// which could otherwise wrap a large number round to some other window's handle.
HWND ScenarioRunner::Handle(const std::string& token) const {
  if (token == "host") return Session.HostHandle();
  const std::int64_t value = ParseNumber(token);
  if (value < 0 || value > std::numeric_limits<HWND>::max()) {
    throw ScenarioError("not a window handle: " + token);
  }
  return static_cast<HWND>(value);
}

HWND ScenarioRunner::Window(const std::string& token) const {
  const HWND hwnd = Handle(token);
  if (!IsWindow(hwnd)) throw ScenarioError("no window " + std::to_string(hwnd));
  return hwnd;
}

void ScenarioRunner::CheckBindable(const std::string& name) {
  if (!IsName(name)) throw ScenarioError("not a name: " + name);
  if (name == "host") throw ScenarioError("$host always names the host window");
}

void ScenarioRunner::Bind(const std::string& name, HWND hwnd) {
  CheckBindable(name);
  // A name already in use moves to the new window.
  Names[name] = hwnd;
}

// Emptying the queue after each injected event lets the windows react before the next one: a press
// may open or move something that the release should then meet.
void ScenarioRunner::Deliver(const std::function<void()>& inject) {
  inject();
  Session.Pump();
}

void ScenarioRunner::Profile(const Args& args) {
  if (!Session.SetProfileValue(args[0], args[1], args[2])) {
    throw ScenarioError("cannot set " + args[0] + "/" + args[1] + " in the profile");
  }
}

void ScenarioRunner::Call(const Args& args) {
  Args rest(args.begin() + 2, args.end());
  std::string name;
  // For `call E "C" 5 as w` the rest is 5, as, w: the name becomes w and 5 stays as the parent.
  // The name is checked now, so a bad one fails before the entry has run.
  if (rest.size() >= 2 && rest[rest.size() - 2] == "as") {
    name = rest.back();
    CheckBindable(name);
    rest.resize(rest.size() - 2);
  }
  // The table's limit of five arguments also admits two or three words without "as"; they are
  // refused here.
  if (rest.size() > 1) {
    throw ScenarioError("usage: call ENTRY \"CMD\" [PARENT] [as NAME]");
  }
  // Handle rather than Window: the entry may be given 0 or a handle whose window has gone.
  const HWND parent = rest.empty() ? Session.HostHandle() : Handle(rest[0]);
  std::string error;
  const std::optional<HWND> result = Session.CallEntry(args[0], args[1], parent, error);
  if (!result) throw ScenarioError(error);
  if (!name.empty()) Bind(name, *result);
}

void ScenarioRunner::Send(const Args& args) {
  const HWND hwnd = Window(args[0]);
  const auto msg = static_cast<UINT>(ParseNumberOrName(args[1]));
  // A parameter that is left out is sent as 0.
  const auto wParam = static_cast<WPARAM>(args.size() > 2 ? ParseNumberOrName(args[2]) : 0);
  const auto lParam = static_cast<LPARAM>(args.size() > 3 ? ParseNumberOrName(args[3]) : 0);
  CheckScenarioMessage(msg, wParam, lParam);
  const LRESULT result = ::SendMessage(hwnd, msg, wParam, lParam);
  trace::Result(result);
  // The receiver of a made bookmark owns it; here that is the runner, which has no use for it.
  if (msg == WMU_CREATEBOOKMARK) delete reinterpret_cast<ZBookmark*>(result);
}

void ScenarioRunner::Post(const Args& args) {
  const HWND hwnd = Window(args[0]);
  const auto msg = static_cast<UINT>(ParseNumberOrName(args[1]));
  const auto wParam = static_cast<WPARAM>(args.size() > 2 ? ParseNumberOrName(args[2]) : 0);
  const auto lParam = static_cast<LPARAM>(args.size() > 3 ? ParseNumberOrName(args[3]) : 0);
  // Checked when posted, since by the time the message is handled its line is over and could no
  // longer be given the error.
  CheckScenarioMessage(msg, wParam, lParam);
  if (msg == WMU_CREATEBOOKMARK) {
    throw ScenarioError("the bookmark of a posted WMU_CREATEBOOKMARK reaches no one; send it");
  }
  if (!::PostMessage(hwnd, msg, wParam, lParam)) throw ScenarioError("the message was not posted");
}

void ScenarioRunner::SendCommand(const Args& args) {
  const HWND hwnd = Window(args[0]);
  const auto id = static_cast<WPARAM>(ParseNumberOrName(args[1]));
  // The number goes in whole as wParam: an ID below 65536 leaves the high word, where a control
  // puts its notification code, at 0. No control is named in lParam.
  trace::Result(::SendMessage(hwnd, WM_COMMAND, id, 0));
}

// Reads only the first two arguments, so wheel can pass its three. Both are parsed before the
// pointer moves.
void ScenarioRunner::PointerAt(const Args& args) {
  const int x = ParseInt(args[0]);
  const int y = ParseInt(args[1]);
  Deliver([&] { win::InjectMouseMove(x, y); });
}

// Carries no position: the button acts where the pointer was last put, so callers move it first.
void ScenarioRunner::Button(bool left, bool down) {
  Deliver([&] { win::InjectMouseButton(left, down); });
}

void ScenarioRunner::Move(const Args& args) { PointerAt(args); }

void ScenarioRunner::Down(const Args& args) {
  PointerAt(args);
  Button(true, true);
}

void ScenarioRunner::Up(const Args& args) {
  PointerAt(args);
  Button(true, false);
}

void ScenarioRunner::Click(const Args& args) {
  PointerAt(args);
  Button(true, true);
  Button(true, false);
}

void ScenarioRunner::DoubleClick(const Args& args) {
  Click(args);
  // The second press is injected already marked as a double click, so timing plays no part. The
  // windows see down, up, double, up.
  Deliver([&] { win::InjectMouseButton(true, true, true); });
  Button(true, false);
}

void ScenarioRunner::Wheel(const Args& args) {
  PointerAt(args);
  const int notches = ParseInt(args[2]);
  // Two notches make 2 * 120 = 240, and a negative count turns the wheel the other way.
  Deliver([&] { win::InjectMouseWheel(notches * WHEEL_DELTA); });
}

void ScenarioRunner::RightClick(const Args& args) {
  PointerAt(args);
  Button(false, true);
  Button(false, false);
}

namespace {

// Given as text so that it can stand in for the X and Y of a scenario line. Halves are dropped:
// edges 10 and 15 give 10 + 5 / 2 = 12. It is read once, so a window that moves under the pointer
// is still clicked at its old centre.
std::vector<std::string> CentreOf(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return {std::to_string(r.left + (r.right - r.left) / 2),
          std::to_string(r.top + (r.bottom - r.top) / 2)};
}

UINT KeyOf(const std::string& token) {
  // Names are tried first; a number must then lie from 1 to 254.
  if (auto vk = VirtualKeyByName(token)) return *vk;
  const std::int64_t value = ParseNumber(token);
  if (value <= 0 || value > 0xFE) throw ScenarioError("not a virtual key: " + token);
  return static_cast<UINT>(value);
}

}  // namespace

void ScenarioRunner::MoveToWindow(const Args& args) { PointerAt(CentreOf(Window(args[0]))); }

void ScenarioRunner::ClickWindow(const Args& args) { Click(CentreOf(Window(args[0]))); }

void ScenarioRunner::Press(UINT vk, bool down) {
  // Noted before the character is worked out and kept after the line: a keydown of Shift shifts
  // the keys of later lines until its keyup.
  if (vk == VK_SHIFT) ShiftDown = down;
  if (vk == VK_CONTROL) ControlDown = down;
  Deliver([&] { win::InjectKey(vk, down); });
  // A character comes from the press alone, after the key message has been handled, and only if
  // the key makes one.
  if (!down) return;
  if (const UINT c = CharForKey(vk, ShiftDown, ControlDown)) Deliver([&] { win::InjectChar(c); });
}

void ScenarioRunner::Key(const Args& args) {
  const UINT vk = KeyOf(args[0]);
  Press(vk, true);
  Press(vk, false);
}

void ScenarioRunner::KeyDown(const Args& args) { Press(KeyOf(args[0]), true); }

void ScenarioRunner::KeyUp(const Args& args) { Press(KeyOf(args[0]), false); }

void ScenarioRunner::Char(const Args& args) {
  const std::u32string chars = base::DecodeUtf8(args[0]);
  // One character stands for itself, anything else is read as a number: "7" sends the digit 7,
  // code 55, while "65" sends A.
  const UINT c = chars.size() == 1 ? chars[0] : static_cast<UINT>(ParseNumber(args[0]));
  Deliver([&] { win::InjectChar(c); });
}

void ScenarioRunner::Type(const Args& args) {
  // Characters only, with no key presses around them; each is handled before the next is injected.
  for (const char32_t c : base::DecodeUtf8(args[0])) Deliver([&] { win::InjectChar(c); });
}

// Emptying the queue after the line is the whole command.
void ScenarioRunner::Pump(const Args&) {}

void ScenarioRunner::Idle(const Args& args) {
  const int rounds = args.empty() ? 1 : ParseInt(args[0]);
  // A count below 0 can only have been given, as the default is 1, so args[0] exists here.
  if (rounds < 0) throw ScenarioError("idle needs a count of rounds, not " + args[0]);
  for (int round = 0; round < rounds; ++round) {
    // Rounds are numbered from 0 afresh on each line, and messages that idle work queues are
    // delivered before the next round.
    win::RunIdle(round);
    Session.Pump();
  }
}

void ScenarioRunner::Find(const Args& args) {
  FindCriteria criteria;
  HWND within = 0;
  std::string name;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto value = [&](std::string_view key) { return arg.substr(key.size()); };
    if (arg.starts_with("class=")) {
      criteria.Class = value("class=");
    } else if (arg.starts_with("caption=")) {
      criteria.Caption = value("caption=");
    } else if (arg.starts_with("id=")) {
      criteria.Id = ParseInt(value("id="));
    } else if ((arg == "in" || arg == "as") && i + 1 < args.size()) {
      if (arg == "in") {
        within = Window(args[++i]);
      } else {
        name = args[++i];
        // Checked before the search; the name host is refused later, by Bind, before the find is
        // traced.
        if (!IsName(name)) throw ScenarioError("not a name: " + name);
      }
    } else {
      throw ScenarioError("usage: find [class=C] [caption=\"T\"] [id=N] [in H] [as NAME]");
    }
  }
  std::set<HWND> seen;
  // With no "in", the search starts from the windows that have no owner and reaches the rest
  // through them.
  const HWND found = FindDepthFirst(within, criteria, seen);
  if (!found) throw ScenarioError("no window matches" + criteria.Describe());
  if (!name.empty()) Bind(name, found);
  trace::Found(found);
}

void ScenarioRunner::Tree(const Args& args) {
  std::istringstream lines(win::DescribeTree(args.empty() ? 0 : Window(args[0])));
  for (std::string line; std::getline(lines, line);) trace::Line(line);
}

void ScenarioRunner::Shot(const Args& args) {
  const Surface& screen = win::Screen();
  TRect area = screen.Bounds();
  if (args.size() > 1) {
    RECT r;
    GetWindowRect(Window(args[1]), &r);
    // Cut to the screen: on one 640 wide, a window from 600 to 700 gives a shot 40 wide. The
    // pixels are the screen's, so whatever covers the window is in the picture.
    area = TRect(r) & screen.Bounds();
    if (area.IsEmpty()) throw ScenarioError("window " + args[1] + " is off the screen");
  }
  WriteShot(args[0], Session.ShotsFolder(), area);
  // Reached only when the file was written, as WriteShot throws otherwise.
  ++Shots;
}

// Without a docs folder this does nothing and is no error, so the same script runs either way.
// These pictures are not counted in Shots.
void ScenarioRunner::DocShot(const Args& args) {
  if (!Session.DocsFolder().empty()) {
    WriteShot(args[0], Session.DocsFolder(), win::Screen().Bounds());
  }
}

void ScenarioRunner::WriteShot(const fs::path& file, const fs::path& folder, const TRect& area) {
  // An absolute path is used as it stands, whichever folder was passed.
  const fs::path path = file.is_relative() ? folder / file : file;
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  if (!WritePng(win::Screen(), area, path.string())) {
    throw ScenarioError("cannot write " + path.string());
  }
}

// A request that the window may decline; neither the answer nor whether the window went is traced.
void ScenarioRunner::Close(const Args& args) { ::SendMessage(Window(args[0]), WM_CLOSE, 0, 0); }

void ScenarioRunner::Echo(const Args& args) {
  std::string text;
  // The words are joined by single blanks after names and quotes have been dealt with, so a wider
  // gap survives only inside quotes.
  for (std::size_t i = 0; i < args.size(); ++i) text += (i ? " " : "") + args[i];
  trace::Line(text);
}
