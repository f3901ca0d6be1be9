/*
 * Reads a line once from left to right, with Pos as the only moving state. Tokens skips blanks and
 * stops at the end or a comment, Token gathers one token, and Escape and Substitute take over just
 * after a backslash or $ and leave Pos behind what they used.
 */
#include "scenario_lexer.h"

#include "scenario_error.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

class Lexer {
 public:
  Lexer(std::string_view line, const NameLookup& names) : Line(line), Names(names) {}

  std::vector<std::string> Tokens() {
    std::vector<std::string> tokens;
    while (true) {
      while (Pos < Line.size() && IsBlank(Line[Pos])) ++Pos;
      if (Pos == Line.size() || Line[Pos] == '#') return tokens;
      tokens.push_back(Token());
    }
  }

 private:
  // A quote switches quoting on or off without ending the token, so ab"c d"e gives abc de, and a
  // bare "" gives an empty token.
  std::string Token() {
    std::string text;
    bool quoted = false;
    while (Pos < Line.size() && (quoted || !IsBlank(Line[Pos]))) {
      const char c = Line[Pos++];
      if (c == '"') {
        quoted = !quoted;
      } else if (c == '$') {
        // The value is appended unscanned, so blanks, quotes or $ in it neither split the token
        // nor expand again.
        text += Substitute();
      } else if (c == '\\' && quoted) {
        text += Escape();
      } else {
        text += c;
      }
    }
    if (quoted) throw ScenarioError("unclosed double quote");
    return text;
  }

  char Escape() {
    if (Pos == Line.size()) throw ScenarioError("unclosed double quote");
    const char c = Line[Pos++];
    switch (c) {
      case '"':
      case '\\':
      case '$':
        return c;
      case 'n':
        return '\n';
      default:
        throw ScenarioError(std::string("unknown escape \\") + c);
    }
  }

  // Called after a `$`; a `$` that starts no name stays as it is.
  std::string Substitute() {
    if (Pos == Line.size() || !IsNameStart(Line[Pos])) return "$";
    const std::size_t start = Pos;
    while (Pos < Line.size() && IsNameChar(Line[Pos])) ++Pos;
    const std::string_view name = Line.substr(start, Pos - start);
    // An empty NameLookup knows no names, so calling it is avoided and the name is reported as
    // unknown.
    if (auto value = Names ? Names(name) : std::nullopt) return *value;
    throw ScenarioError("unknown name $" + std::string(name));
  }

  std::string_view Line;
  const NameLookup& Names;
  std::size_t Pos = 0;
};

}  // namespace

std::vector<std::string> SplitScenarioLine(std::string_view line, const NameLookup& names) {
  return Lexer(line, names).Tokens();
}
