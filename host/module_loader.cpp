/*
 * Loads a shared library on demand and looks up functions in it. Find calls Load, checks the name,
 * then asks the dynamic linker for the symbol and for the object that defines it. The handle is
 * shared by all lookups and closed by the destructor, so entry points must not be used after the
 * loader is gone.
 */
#include "module_loader.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <utility>

namespace {

bool IsPlainName(const std::string& name) {
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const auto isNameChar = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; };
  return !name.empty() && isLetter(name.front()) &&
         std::all_of(name.begin(), name.end(), isNameChar);
}

}  // namespace

ModuleLoader::ModuleLoader(std::string path) : LibraryPath(std::move(path)) {}

ModuleLoader::~ModuleLoader() {
  if (Handle) dlclose(Handle);
}

bool ModuleLoader::Load(std::string& error) {
  // One attempt only: a failure is remembered, and its message is given again on later calls.
  if (!Tried) {
    Tried = true;
    // RTLD_NOW makes unresolved functions fail here rather than at a later call.
    Handle = dlopen(LibraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!Handle) {
      const char* why = dlerror();
      LoadError = "cannot load the module " + LibraryPath + ": " + (why ? why : "unknown error");
    }
  }
  error = LoadError;
  return Handle != nullptr;
}

ModuleLoader::EntryPoint ModuleLoader::Find(const std::string& name, std::string& error) {
  if (!Load(error)) return nullptr;
  const std::string missing = "the module has no entry point " + name;
  if (!IsPlainName(name)) {
    error = missing;
    return nullptr;
  }
  dlerror();
  void* symbol = dlsym(Handle, name.c_str());
  link_map* own = nullptr;
  Dl_info info{};
  void* found = nullptr;
  void* entry = nullptr;
  // dlsym also searches the module's dependencies, so the symbol's link map must be the module's
  // own; the type check then turns away data symbols.
  if (!symbol || dlinfo(Handle, RTLD_DI_LINKMAP, &own) != 0 ||
      dladdr1(symbol, &info, &found, RTLD_DL_LINKMAP) == 0 || found != own ||
      dladdr1(symbol, &info, &entry, RTLD_DL_SYMENT) == 0 || !entry ||
      ELF64_ST_TYPE(static_cast<const ElfW(Sym)*>(entry)->st_info) != STT_FUNC) {
    error = missing;
    return nullptr;
  }
  return reinterpret_cast<EntryPoint>(symbol);
}
