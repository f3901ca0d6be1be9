// Runs scenarios: one command a line, each turned into calls of entry points, messages and
// injected input, with the queue emptied after every line but `post`. A line that cannot be
// run gives an `error "line N: TEXT"` trace line and the run goes on. The language is described
// in docs/scenarios.md.
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/geometry.h"
#include "platform/win/wintypes.h"

class HostSession;

class ScenarioRunner {
 public:
  explicit ScenarioRunner(HostSession& session);

  // Runs one line; false when it gave an error line.
  bool RunLine(std::string_view line, int number);
  // Runs every line of the script; returns the number of lines that gave an error.
  int Run(std::istream& script);
  int ShotsWritten() const { return Shots; }

 private:
  using Args = std::vector<std::string>;
  struct Command;
  static const Command* FindCommand(std::string_view name);

  void Profile(const Args& args);
  void Call(const Args& args);
  void Send(const Args& args);
  void Post(const Args& args);
  void SendCommand(const Args& args);
  void Move(const Args& args);
  void Down(const Args& args);
  void Up(const Args& args);
  void Click(const Args& args);
  void RightClick(const Args& args);
  void DoubleClick(const Args& args);
  void Wheel(const Args& args);
  void MoveToWindow(const Args& args);
  void ClickWindow(const Args& args);
  void Key(const Args& args);
  void KeyDown(const Args& args);
  void KeyUp(const Args& args);
  void Char(const Args& args);
  void Type(const Args& args);
  void Pump(const Args& args);
  void Idle(const Args& args);
  void Find(const Args& args);
  void Tree(const Args& args);
  void Shot(const Args& args);
  void DocShot(const Args& args);
  void WriteShot(const std::filesystem::path& file, const std::filesystem::path& folder,
                 const TRect& area);
  void Close(const Args& args);
  void Echo(const Args& args);

  // Each injected event is delivered before the next, as time passes between a user's moves.
  void Deliver(const std::function<void()>& inject);
  void PointerAt(const Args& args);
  void Button(bool left, bool down);
  void Press(UINT vk, bool down);
  // Throws when `name` cannot name a handle (not a name, or "host").
  static void CheckBindable(const std::string& name);
  void Bind(const std::string& name, HWND hwnd);

  HWND Handle(const std::string& token) const;
  // A handle that names a live window.
  HWND Window(const std::string& token) const;
  std::optional<std::string> Lookup(std::string_view name) const;

  HostSession& Session;
  std::map<std::string, HWND, std::less<>> Names;
  bool ShiftDown = false;
  bool ControlDown = false;
  int Shots = 0;
};
