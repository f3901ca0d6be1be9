// Runs the module's start-up when the shared library is loaded and its shut-down when it is
// unloaded. Only libarticlemedia.so, which takes every object of the module, holds this one.
#include "startup.h"

namespace {

struct LoadHooks {
  LoadHooks() { ModuleStartUp(); }
  ~LoadHooks() { ModuleShutDown(); }
  LoadHooks(const LoadHooks&) = delete;
  LoadHooks& operator=(const LoadHooks&) = delete;
};

const LoadHooks hooks;

}  // namespace
