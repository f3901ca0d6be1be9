/*
 * Asks the dynamic loader which binary contains this code and uses its load address as the handle.
 */
#include "module_instance.h"

#include <dlfcn.h>

HINSTANCE ModuleInstance() {
  static const HINSTANCE instance = [] {
    Dl_info info{};
    return dladdr(reinterpret_cast<const void*>(&ModuleInstance), &info) ? info.dli_fbase : nullptr;
  }();
  return instance;
}

TModule* ModuleObject() { return TModule::Find(ModuleInstance()); }
