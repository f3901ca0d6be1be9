// Tags that are parts of one another. The related articles are the article references whose
// database tag occurs anywhere in the profile's Rlartdlg/DisplayDB text, and an event title's
// timeline is found by looking for each timeline's tag in it: a tag inside another is taken for
// it.
#include <sstream>

#include "check_context.h"
#include "platform/content/article_files.h"
#include "platform/settings/cmd_line.h"

namespace contentcheck {
namespace {

// A tag and where it is given.
struct Tag {
  std::string Text;
  std::string File;
  int Line = 0;
  std::string Where;               // how a message names the place
  content::SharedArticle Article;  // the article whose Tag line is the place, read for a fault
};

int LineOf(const Tag& tag) {
  return tag.Article ? content::ArticleKeyLine(*tag.Article, "Tag") : tag.Line;
}

void Remember(std::vector<Tag>& tags, Tag tag) {
  if (tag.Text.empty()) return;
  for (const Tag& known : tags)
    if (known.Text == tag.Text) return;
  tags.push_back(std::move(tag));
}

void CheckParts(CheckContext& context, const std::vector<Tag>& tags, const char* rule) {
  for (const Tag& part : tags) {
    for (const Tag& whole : tags) {
      if (&part == &whole || whole.Text.find(part.Text) == std::string::npos) continue;
      context.Add(Severity::Fault, part.File, LineOf(part),
                  "the tag '" + part.Text + "' is part of the tag '" + whole.Text + "' (" +
                      whole.Where + "): " + rule);
    }
  }
}

}  // namespace

void CheckTags(CheckContext& context) {
  std::vector<Tag> databases;
  const int displayedLine = context.Profile.KeyLine("Rlartdlg", "DisplayDB", '=');
  std::istringstream displayed(context.ProfileValue("Rlartdlg", "DisplayDB"));
  for (std::string word; displayed >> word;)
    Remember(databases, {word, context.ProfileName, displayedLine, "Rlartdlg/DisplayDB", {}});
  for (const content::SharedArticle& shared : context.Articles) {
    const content::Article& article = *shared;
    const std::string& file = context.Library.ShownFile(article);
    Remember(databases, {article.Tag, file, 0, file, shared});
  }
  CheckParts(context, databases,
             "an article reference counts as a related article when its tag occurs anywhere in "
             "Rlartdlg/DisplayDB");

  std::vector<Tag> timelines;
  const int titleTagsLine = context.Profile.KeyLine("Timeline", "MEDMENUNAMEDBTAGS", '=');
  const ZCmdLine titleTags(context.ProfileValue("Timeline", "MEDMENUNAMEDBTAGS"));
  for (const char* key : {"Usa", "World"}) {
    std::string tag;
    titleTags.GetValue(key, tag);
    Remember(timelines,
             {tag, context.ProfileName, titleTagsLine, std::string("its ") + key + "= value", {}});
  }
  CheckParts(context, timelines, "an event title's timeline is found by looking for its tag in it");
}

}  // namespace contentcheck
