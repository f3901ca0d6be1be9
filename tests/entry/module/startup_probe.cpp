// Loads the module named on the command line as the host does, prints what its start-up left
// in the toolkit, unloads it and prints what remains:
//   loaded instance=module prev=null cmdline="" show=1
//   module=found name="" cursor=registered
//   unloaded module=none cursor=none
#include <dlfcn.h>
#include <link.h>

#include <iostream>

#include "toolkit/module.h"

namespace {

const char* Registered(HINSTANCE instance) {
  return LoadCursor(instance, "HOTWORD_CUR") ? "registered" : "none";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: mx_startup_probe MODULE.so\n";
    return 2;
  }
  void* handle = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::cerr << "cannot load " << argv[1] << ": " << dlerror() << '\n';
    return 2;
  }
  link_map* map = nullptr;
  dlinfo(handle, RTLD_DI_LINKMAP, &map);
  const HINSTANCE instance = TApplication::GetStartInstance();
  const bool isModule = map && instance == reinterpret_cast<HINSTANCE>(map->l_addr);
  std::cout << "loaded instance="
            << (isModule   ? "module"
                : instance ? "other"
                           : "null")
            << " prev=" << (TApplication::GetStartPrevInstance() ? "set" : "null") << " cmdline=\""
            << TApplication::GetStartCmdLine() << "\""
            << " show=" << TApplication::GetStartCmdShow() << '\n';
  const TModule* module = TModule::Find(instance);
  std::cout << "module=" << (module ? "found" : "none") << " name=\""
            << (module ? module->GetName() : "") << "\" cursor=" << Registered(instance) << '\n';
  dlclose(handle);
  std::cout << "unloaded module=" << (TModule::Find(instance) ? "found" : "none")
            << " cursor=" << Registered(instance) << '\n';
  return 0;
}
