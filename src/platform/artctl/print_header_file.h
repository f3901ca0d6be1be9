// The print header file that an article names in its "Copyright" attribute, relative to the
// content folder: its first three lines head every printed copy of the article, and the print
// dialog rewrites the first before each print. Only a header is taken for one, so that nothing
// else of the content is ever read as a header or stamped: a text file (one that holds no zero
// byte) inside the content folder, or one still to be made under headers/. A folder, a device
// or a pipe, a picture or any other data, or a missing file elsewhere is left alone.
#pragma once

#include <string>

#include "../content/article.h"

namespace printheader {

struct Found {
  std::string Path;     // where the header is read and changed, "" when none is to be used
  std::string Problem;  // why the file named is not used ("" when it is, or none is named)
};

// The run's own copy when it keeps one (content::WritableContentPath, made here), else the file
// in the content folder.
Found Find(const content::Article& article);

}  // namespace printheader
