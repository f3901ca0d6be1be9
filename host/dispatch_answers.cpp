/*
 * Sorts a dispatched text into a request and its command, and reads the list address out of a
 * related-articles command. AnswerFor tries the table in order, with the action names taken from
 * the profile, and falls back to splitting the text at its first blank.
 */
#include "dispatch_answers.h"

#include <charconv>

#include "platform/settings/cmd_line.h"
#include "platform/settings/profile.h"

namespace {

struct Request {
  const char* Section;  // whose "Action" names the request
  DispatchAnswer::Kind What;
  const char* Entry;  // the entry point that answers it
};

constexpr Request kRequests[] = {
    {"Copydlg", DispatchAnswer::Kind::EntryPoint, "copydlg"},
    {"Printdlg", DispatchAnswer::Kind::EntryPoint, "printdlg"},
    {"PictureFact", DispatchAnswer::Kind::EntryPoint, "picturefact"},
    {"Yeardlg", DispatchAnswer::Kind::EntryPoint, "yeardlg"},
    {"Rlartdlg", DispatchAnswer::Kind::RelatedArticles, ""},
};

// The rest of `text` after `action` and one blank, when the text begins with them.
std::optional<std::string_view> After(std::string_view text, std::string_view action) {
  // An action the profile does not set is empty and would otherwise match any text.
  if (action.empty() || !text.starts_with(action)) return std::nullopt;
  const std::string_view rest = text.substr(action.size());
  if (rest.empty()) return rest;
  // The action must end at a blank: with the action "Copy", the text "Copying x" does not match.
  if (rest.front() != ' ') return std::nullopt;
  return rest.substr(1);
}

}  // namespace

DispatchAnswer AnswerFor(std::string_view text) {
  for (const Request& request : kRequests) {
    const std::string action = ZProfile().Get(request.Section, "Action", "");
    if (const auto rest = After(text, action)) {
      return {request.What, request.Entry, std::string(*rest)};
    }
  }
  const std::size_t blank = text.find(' ');
  // Without a blank, the whole text is the name and the command is empty.
  return {DispatchAnswer::Kind::EntryPoint, std::string(text.substr(0, blank)),
          blank == std::string_view::npos ? std::string() : std::string(text.substr(blank + 1))};
}

std::optional<std::uintptr_t> RelatedArticlesAddress(const std::string& command) {
  std::string digits;
  if (!ZCmdLine(command).GetValue("RelArtBMs", digits) || digits.empty()) return std::nullopt;
  std::uintptr_t address = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), address, 16);
  // The digits must be used up to the last one, so "1F" gives 31 while "0x1F" stops at the x and
  // is refused, as is a number too large for an address.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return address;
}
