// The scenario language's tokens and values, through the runner's own parsing code.
#include "scenario_lexer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scenario_error.h"
#include "scenario_values.h"

namespace {

// Stands in for the runner's table of bound names. The lexer puts the text in place of $w or
// $host, and no value means that the name is unknown.
std::optional<std::string> Names(std::string_view name) {
  if (name == "w") return "1005";
  if (name == "host") return "1";
  return std::nullopt;
}

struct LexCase {
  std::string Line;
  std::vector<std::string> Tokens;
};

// A name ends at the first character that cannot belong to it, so "$w$host" gives 1005 and 1
// joined as 10051, and "$w." gives "1005.". A $ with no name after it stays as it is, a backslash
// is plain text outside quotes, and # opens a comment only at the start of a token.
TEST(ScenarioLexer, SplitsLinesIntoTokens) {
  const std::vector<LexCase> cases = {
      {"send 5 WM_CLOSE", {"send", "5", "WM_CLOSE"}},
      {"  \tmove   10 20  ", {"move", "10", "20"}},
      {"call article \"x=1 y=2\"", {"call", "article", "x=1 y=2"}},
      {"find caption=\"Two words\" as w", {"find", "caption=Two words", "as", "w"}},
      {R"(echo "a \"quoted\" \\ back\nline")", {"echo", "a \"quoted\" \\ back\nline"}},
      {"call picturefact \"\"", {"call", "picturefact", ""}},
      {"# a comment line", {}},
      {"echo a # trailing comment", {"echo", "a"}},
      {"echo \"#kept\" a#kept", {"echo", "#kept", "a#kept"}},
      {"send $w WMU_COPY", {"send", "1005", "WMU_COPY"}},
      {"call copydlg \"ArticleMedia=$w\"", {"call", "copydlg", "ArticleMedia=1005"}},
      {"echo \"$w$host\" $w.", {"echo", "10051", "1005."}},
      {R"(echo "cost \$w" $ 5$)", {"echo", "cost $w", "$", "5$"}},
      {R"(echo C:\dir)", {"echo", R"(C:\dir)"}},
  };
  for (const LexCase& c : cases) {
    EXPECT_EQ(SplitScenarioLine(c.Line, Names), c.Tokens) << "line: " << c.Line;
  }
}

// A backslash at the very end has nothing to escape, so that line is reported for its open quote
// and not for its escape.
TEST(ScenarioLexer, RejectsBrokenQuotesEscapesAndUnknownNames) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"echo \"open", "unclosed double quote"},
      {"echo \"ends in backslash\\", "unclosed double quote"},
      {R"(echo "\q")", "unknown escape \\q"},
      {"send $nobody WM_CLOSE", "unknown name $nobody"},
      {"echo \"ArticleMedia=$nobody\"", "unknown name $nobody"},
  };
  for (const auto& [line, message] : cases) {
    try {
      SplitScenarioLine(line, Names);
      ADD_FAILURE() << "no error for: " << line;
    } catch (const ScenarioError& e) {
      EXPECT_EQ(e.what(), message) << "line: " << line;
    }
  }
}

// "f:" gives the bits of a 32-bit float: 800 is 1.5625 times 2^9, stored as 0x44480000. The bits
// of -500 come out as the positive number 0xC3FA0000, with no sign carried into the upper half.
TEST(ScenarioValues, ReadsNumbersFloatBitsAndMessageNames) {
  const std::vector<std::pair<std::string, std::int64_t>> cases = {
      {"42", 42},
      {"-7", -7},
      {"+3", 3},
      {"0x6C9", 1737},
      {"f:800.0", 0x44480000},
      {"f:-500", 0xC3FA0000},
      {"f:0", 0},
      {"WMU_COPY", 1737},
      {"WM_COMMAND", 0x111},
      {"CM_ZOOM_IN", 7559},
      {"EM_SETSEL", 0xB1},
  };
  for (const auto& [token, value] : cases) {
    EXPECT_EQ(ParseNumberOrName(token), value) << "token: " << token;
  }
}

// The whole token must be used up, so "12abc" and "f:1.5z" fail, as do prefixes and signs with no
// digits. The twenty nines are too large for 64 bits.
TEST(ScenarioValues, RejectsWhatIsNoNumber) {
  for (const std::string token :
       {"", "12abc", "0x", "f:", "f:x", "f:1.5z", "-", "WMU_NOSUCH", "99999999999999999999"}) {
    EXPECT_THROW(ParseNumberOrName(token), ScenarioError) << "token: " << token;
  }
  // This is 2^32, which fits the 64-bit result but no int.
  EXPECT_THROW(ParseInt("4294967296"), ScenarioError);
}

}  // namespace
