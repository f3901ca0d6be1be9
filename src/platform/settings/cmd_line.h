// ZCmdLine: reads a command string, a text of blank-separated items that are either a key, an
// equals sign and a value, or a bare word. A value that holds blanks or equals signs is written
// in angle brackets: key=<two words>.
#pragma once

#include <string>
#include <vector>

class ZCmdLine {
 public:
  explicit ZCmdLine(const std::string& commandLine);

  // Non-zero when `key` is present (keys compare without regard to case; the first of repeated
  // keys counts), and `value` is then set to its value, empty for a bare word or "key=". When
  // the key is absent the result is 0 and `value` is left as it was.
  int GetValue(const std::string& key, std::string& value) const;

 private:
  struct Item {
    std::string Key;
    std::string Value;
  };
  std::vector<Item> Items;
};
