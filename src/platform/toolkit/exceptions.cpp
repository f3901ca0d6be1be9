/*
 * Composes the text of a failed check and shortens source paths for it.
 */
#include "exceptions.h"

xerror::xerror(const char* kind, const char* expression, const char* source, int line)
    : xmsg(std::string(kind) + " violated: " + expression + ", file " + source + ", line " +
           std::to_string(line)),
      Expr(expression),
      File(source),
      LineNo(line) {}

namespace toolkit {

std::string SourceName(const char* path) {
  std::string name(path ? path : "");
  if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos) {
    name.erase(0, slash + 1);
  }
  // Cuts at the first dot, so "a/x.tar.gz" gives "x"; a name that starts with a dot is kept whole.
  if (const auto dot = name.find('.'); dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace toolkit
