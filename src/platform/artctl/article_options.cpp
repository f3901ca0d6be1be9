/*
 * Turns option words into flags through a table that pairs each word with a member of
 * ArticleOptions, so a new option needs its member and one more row.
 */
#include "article_options.h"

#include "../settings/cmd_line.h"

namespace artctl {

void ArticleOptions::Apply(const std::string& words) {
  const ZCmdLine line(words);
  const struct {
    const char* Word;
    bool ArticleOptions::*Flag;
  } kWords[] = {
      {"showscrollbar", &ArticleOptions::ShowScrollBar},
      {"showicons", &ArticleOptions::ShowIcons},
      {"singleclick", &ArticleOptions::SingleClick},
      {"copyentirearticle", &ArticleOptions::CopyEntireArticle},
      {"scalevideofonts", &ArticleOptions::ScaleFonts},
  };
  for (const auto& word : kWords) {
    std::string value;
    // Only the exact text "0" turns a flag off.
    if (line.GetValue(word.Word, value)) this->*word.Flag = value != "0";
  }
}

}  // namespace artctl
