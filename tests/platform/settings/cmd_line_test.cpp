#include "settings/cmd_line.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kAbsent = "(absent)";

// What GetValue gives for `key` in `text`: the value, or kAbsent when it returned 0 (the value
// passed in must then be untouched).
std::string ValueOf(const std::string& text, const std::string& key) {
  std::string value = kAbsent;
  const int found = ZCmdLine(text).GetValue(key, value);
  if (!found && value != kAbsent) return "(absent, but the value was changed to " + value + ")";
  if (found && value == kAbsent) return "(present, but the value was not set)";
  return value;
}

TEST(CmdLineTest, ReadsValuesOfEveryShape) {
  const struct {
    const char* text;
    const char* key;
    const char* expected;
  } cases[] = {
      {"viewer=4 md=VID", "md", "VID"},
      {"viewer=4 md=VID", "viewer", "4"},
      {"viewer=4 md=VID", "tag", kAbsent},
      {"", "md", kAbsent},
      {"   \t ", "md", kAbsent},
      // Angle brackets hold blanks and equals signs; the value is the text between them.
      {"PictureFact cmd=<id=7> rect=<6 284> ", "cmd", "id=7"},
      {"PictureFact cmd=<id=7> rect=<6 284> ", "rect", "6 284"},
      {"PictureFact cmd=<id=7> rect=<6 284> ", "id", kAbsent},
      {"Usa=<US history> World=<World history>", "World", "World history"},
      {"a=<> b=1", "a", ""},
      {"a=<> b=1", "b", "1"},
      // Brackets nest, so a command string with bracket values can be wrapped whole.
      {"cmd=<md=PIC caption=<a b>> rect=<1 2>", "cmd", "md=PIC caption=<a b>"},
      {"cmd=<md=PIC caption=<a b>> rect=<1 2>", "rect", "1 2"},
      // An unclosed bracket runs to the end of the text.
      {"x=1 cmd=<open to the end", "cmd", "open to the end"},
      {"x=1 cmd=<open to the end", "x", "1"},
      // A bracket inside a plain value is plain text.
      {"name=a<b> next=2", "name", "a<b>"},
      // Present but empty: "key=" and bare words.
      {"tag= md=VID", "tag", ""},
      {"showscrollbar=0 singleclick copyentirearticle", "singleclick", ""},
      {"showscrollbar=0 singleclick copyentirearticle", "copyentirearticle", ""},
      {"showscrollbar=0 singleclick", "showscrollbar", "0"},
      // Keys ignore case; the first of repeated keys counts.
      {"TimelineHandle=12", "timelinehandle", "12"},
      {"md=VID MD=ANIM", "md", "VID"},
      {"md md=VID", "md", ""},
      // A value ends at the first blank; the rest of the line is further items.
      {"stringref=Fall of Rome", "stringref", "Fall"},
      {"stringref=Fall of Rome", "of", ""},
      // Tabs and line breaks separate items as blanks do.
      {"a=1\tb=2\nc=3", "c", "3"},
      // An item without a key is skipped and matches no key.
      {"=orphan md=VID", "", kAbsent},
      {"=orphan md=VID", "md", "VID"},
      // Equals signs after the first belong to the value.
      {"eq=a=b", "eq", "a=b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValueOf(c.text, c.key), c.expected)
        << "key \"" << c.key << "\" in \"" << c.text << "\"";
  }
}

}  // namespace
