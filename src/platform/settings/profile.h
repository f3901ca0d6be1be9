// ZProfile: the application profile, an INI file whose sections and keys compare without regard
// to case. The host names the file once; each accessor takes it when first asked, from the one
// copy that the process keeps: read again only when the file's stamp says it changed, and
// replaced by what a Set writes.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "ini_document.h"

class ZProfile {
 public:
  ZProfile() = default;
  ZProfile(const ZProfile&) = delete;
  ZProfile& operator=(const ZProfile&) = delete;

  // The profile file of the process; without one every value is its default and nothing can be
  // written.
  static void SetProfilePath(const std::string& path);
  static const std::string& ProfilePath();

  // The value, or `defaultValue` when the key is missing. The text stays valid as long as this
  // accessor lives.
  const char* Get(const char* section, const char* key, const char* defaultValue) const;
  // 1 for "1", "true", "yes" or "on", 0 for "0", "false", "no" or "off" (any case; other numbers
  // count as true), `defaultValue` when the key is missing or holds anything else.
  int GetBool(const char* section, const char* key, int defaultValue) const;

  // Writes the value and traces `profile-set "SECTION" "KEY" "VALUE"`. The file is replaced
  // whole, keeping every other line; false (reported) when the value cannot be stored (a line
  // break in it) or the file cannot be written, and the old file then stays as it was.
  bool Set(const char* section, const char* key, const char* value);
  // The same without the trace line, for the host's own settings.
  bool SetWithoutTrace(const char* section, const char* key, const char* value);

 private:
  std::optional<std::string> Find(const char* section, const char* key) const;
  bool Store(const char* section, const char* key, const char* value);

  mutable std::shared_ptr<const settings::IniDocument> Document;
  mutable std::deque<std::string> Returned;  // the texts handed out by Get
};
