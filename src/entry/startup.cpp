/*
 * Sets up and takes down what the module keeps with the toolkit and the resource registries.
 */
#include "startup.h"

#include "module_instance.h"
#include "module_resources.h"

namespace {
// Stays null when the toolkit already had a module object, which shut-down then leaves alone.
TModule* MadeAtStartUp = nullptr;
}  // namespace

void ModuleStartUp() {
  const HINSTANCE instance = ModuleInstance();
  if (!TModule::Find(instance)) MadeAtStartUp = new TModule(nullptr, instance);
  TApplication::SetWinMainParams(instance, nullptr, "", SW_SHOWNORMAL);
  RegisterModuleResources(instance);
}

void ModuleShutDown() {
  UnregisterModuleResources(ModuleInstance());
  delete MadeAtStartUp;
  MadeAtStartUp = nullptr;
}
