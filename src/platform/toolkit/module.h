// Module and application objects: a module is a loaded library (or the program) with its
// instance handle and resources; the application is the program's own module.
#pragma once

#include <string>

#include "../win/winapi.h"

class TModule {
 public:
  // Registers the module under its instance handle.
  TModule(const char* name, HINSTANCE instance);
  virtual ~TModule();
  TModule(const TModule&) = delete;
  TModule& operator=(const TModule&) = delete;

  const std::string& GetName() const { return Name; }
  HINSTANCE GetInstance() const { return Instance; }

  // The module's cursor resource by name, or null.
  HCURSOR LoadCursor(const char* name) const;

  // The module object registered for an instance handle, or null.
  static TModule* Find(HINSTANCE instance);

 private:
  std::string Name;
  HINSTANCE Instance;
};

class TApplication : public TModule {
 public:
  explicit TApplication(const char* name, HINSTANCE instance = nullptr);
  ~TApplication() override;

  // The start-up values of the process, as a loaded module sets them.
  static void SetWinMainParams(HINSTANCE instance, HINSTANCE prevInstance, const char* cmdLine,
                               int cmdShow);
  static HINSTANCE GetStartInstance();
  static int GetStartCmdShow();
  static HINSTANCE GetStartPrevInstance();
  static const std::string& GetStartCmdLine();

  // The program's application object (the first one made), or null.
  static TApplication* Current();
};
