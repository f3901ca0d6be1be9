/*
 * Turns a command string into a caption by trying lookups in order: article first, then the media
 * id inside the command. A failed lookup falls through to the next.
 */
#include "item_titles.h"

#include "platform/content/article_library.h"
#include "platform/settings/cmd_line.h"

namespace {

// A media list title without the database tag that an event's title begins with ("#WORLD# ").
std::string WithoutTag(const std::string& title) {
  if (title.size() > 1 && title.front() == '#') {
    const std::size_t end = title.find('#', 1);
    // A title with nothing after its tag stays whole: "#WORLD# Rome" gives "Rome", "#WORLD#" stays
    // "#WORLD#".
    const std::size_t text = end == std::string::npos ? end : title.find_first_not_of(' ', end + 1);
    if (text != std::string::npos) return title.substr(text);
  }
  return title;
}

}  // namespace

std::string ItemTitle(const std::string& command) {
  if (const auto article = content::FindArticle(command)) return article->Title;
  std::string id;
  if (ZCmdLine(command).GetValue("id", id) && !id.empty()) {
    if (const auto listed = content::FindListedMedia(id))
      return WithoutTag(listed->Entry->Title) + " (" + listed->Article->Title + ")";
  }
  return command;
}
