/*
 * Keeps the process-wide tables behind modules and the application: a map from instance handle to
 * module, the start-up values and the first application made. Constructors enter the objects and
 * destructors take them out, so lookups return plain pointers that hold only while the object
 * lives.
 */
#include "module.h"

#include <map>

namespace {

// A static inside a function is built on first use, so a global TModule can register whatever the
// initialization order of the source files.
std::map<HINSTANCE, TModule*>& Registry() {
  static std::map<HINSTANCE, TModule*> modules;
  return modules;
}

struct StartValues {
  HINSTANCE Instance = nullptr;
  HINSTANCE PrevInstance = nullptr;
  std::string CmdLine;
  int CmdShow = SW_SHOWNORMAL;
};

StartValues& Start() {
  static StartValues values;
  return values;
}

TApplication* FirstApplication = nullptr;

}  // namespace

TModule::TModule(const char* name, HINSTANCE instance)
    : Name(name ? name : ""), Instance(instance) {
  // The first module made for an instance is the one found for it.
  Registry().emplace(instance, this);
}

TModule::~TModule() {
  auto& modules = Registry();
  // A later module with the same handle was never entered, and its end must not remove the first
  // one.
  if (auto it = modules.find(Instance); it != modules.end() && it->second == this)
    modules.erase(it);
}

HCURSOR TModule::LoadCursor(const char* name) const { return ::LoadCursor(Instance, name); }

TModule* TModule::Find(HINSTANCE instance) {
  const auto& modules = Registry();
  const auto it = modules.find(instance);
  return it == modules.end() ? nullptr : it->second;
}

// Without an instance the stored start-up value is read right here, so SetWinMainParams has to run
// earlier.
TApplication::TApplication(const char* name, HINSTANCE instance)
    : TModule(name, instance ? instance : GetStartInstance()) {
  if (!FirstApplication) FirstApplication = this;
}

TApplication::~TApplication() {
  // No other existing application moves up; Current returns null until a new one is made.
  if (FirstApplication == this) FirstApplication = nullptr;
}

void TApplication::SetWinMainParams(HINSTANCE instance, HINSTANCE prevInstance, const char* cmdLine,
                                    int cmdShow) {
  Start() = {instance, prevInstance, cmdLine ? cmdLine : "", cmdShow};
}

HINSTANCE TApplication::GetStartInstance() { return Start().Instance; }
int TApplication::GetStartCmdShow() { return Start().CmdShow; }
HINSTANCE TApplication::GetStartPrevInstance() { return Start().PrevInstance; }
const std::string& TApplication::GetStartCmdLine() { return Start().CmdLine; }

TApplication* TApplication::Current() { return FirstApplication; }
