// The option words of an article child window (SetOptions). Each call sets the words it names
// and leaves the others as they were; unknown words are ignored.
//
//   showscrollbar=1      a position bar along the right edge of the text shows which part of
//                        the article the page is (0: no bar, the text takes the whole width)
//   showicons=1          a media icon line (the item's type code and title) stands above the
//                        paragraph each of the article's media items is placed at (0: none)
//   singleclick          a single click on the text pages it: in the upper half of the view
//                        up, in the lower half down ("singleclick=0": clicks only take focus)
//   copyentirearticle    copying takes the title and the whole text ("=0": the page shown)
//   scalevideofonts=1    the text font grows with the screen's logical pixels per inch
//                        (0: the application font's 13 pixels whatever the screen)
//
// A bare word or "word=" with an empty value turns the option on; "=0" turns it off.
#pragma once

#include <string>

namespace artctl {

struct ArticleOptions {
  bool ShowScrollBar = false;
  bool ShowIcons = false;
  bool SingleClick = false;
  bool CopyEntireArticle = false;
  bool ScaleFonts = false;

  void Apply(const std::string& words);
};

}  // namespace artctl
