// The class library's exceptions: xmsg carries a message, xerror is a failed check, and
// precondition is a failed check of what a function requires of its caller.
#pragma once

#include <exception>
#include <string>
#include <utility>

class xmsg : public std::exception {
 public:
  explicit xmsg(std::string message) : Message(std::move(message)) {}
  const std::string& why() const { return Message; }
  const char* what() const noexcept override { return Message.c_str(); }

 private:
  std::string Message;
};

class xerror : public xmsg {
 public:
  // "<kind> violated: <expression>, file <source>, line <line>"
  xerror(const char* kind, const char* expression, const char* source, int line);

  const std::string& Expression() const { return Expr; }
  const std::string& Source() const { return File; }
  int Line() const { return LineNo; }

 private:
  std::string Expr;
  std::string File;
  int LineNo;
};

class precondition : public xerror {
 public:
  precondition(const char* expression, const char* source, int line)
      : xerror("Precondition", expression, source, line) {}
};

namespace toolkit {
// The name a check reports for its source file: the base name without its extension
// ("src/media/medmenu.cpp" gives "medmenu").
std::string SourceName(const char* path);
}  // namespace toolkit

// Throws precondition when `expr` is false, reporting `text` as written.
#define PRECONDITION(expr)                                                                     \
  do {                                                                                         \
    if (!(expr)) throw precondition(#expr, ::toolkit::SourceName(__FILE__).c_str(), __LINE__); \
  } while (0)

// The same, for a check whose reported text differs from the C++ that tests it.
#define PRECONDITIONX(expr, text)                                                               \
  do {                                                                                          \
    if (!(expr)) throw precondition((text), ::toolkit::SourceName(__FILE__).c_str(), __LINE__); \
  } while (0)
