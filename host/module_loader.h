// The article-media module, loaded with dlopen on first use. Its viewer entry points are found
// by their bare names and called as HWND entry(HWND parent, const char* command).
#pragma once

#include <string>

#include "platform/win/wintypes.h"

class ModuleLoader {
 public:
  using EntryPoint = HWND (*)(HWND parent, const char* command);

  explicit ModuleLoader(std::string path);
  ~ModuleLoader();
  ModuleLoader(const ModuleLoader&) = delete;
  ModuleLoader& operator=(const ModuleLoader&) = delete;

  // The entry point that the module itself defines under `name`, or null with the reason in
  // `error`. Only plain names (a letter, then letters, digits and underscores) are looked up,
  // and only functions of the module's own file count: a name that resolves into a library the
  // module depends on is no entry point.
  EntryPoint Find(const std::string& name, std::string& error);

 private:
  bool Load(std::string& error);

  std::string LibraryPath;
  void* Handle = nullptr;
  bool Tried = false;
  std::string LoadError;
};
