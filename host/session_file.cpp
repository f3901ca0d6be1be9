/*
 * Turns the visit history into tab-separated text and back, one line per visit under a heading.
 * Writing goes through JoinFields and reading through SplitFields, so titles and commands with
 * tabs or line breaks survive. The reader is lenient: a malformed line is dropped and the visits
 * around it are kept.
 */
#include "session_file.h"

#include <charconv>
#include <optional>

#include "platform/settings/atomic_file.h"
#include "tab_fields.h"

namespace {

constexpr const char* kHeading =
    "# mxhost: the articles shown in the last run, the one on screen marked `shown`, and its "
    "page\n";
constexpr std::string_view kVisit = "visit";
constexpr std::string_view kShown = "shown";
constexpr std::size_t kFields = 5;

// The whole field must be a number of 1 or more; "", "0", "12x" and a value too large for int all
// give page 1.
int PageOf(const std::string& text) {
  int page = 1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), page);
  return ec == std::errc() && end == text.data() + text.size() && page >= 1 ? page : 1;
}

}  // namespace

Session ReadSession(const std::filesystem::path& file, std::string& problem) {
  Session session;
  const std::optional<std::string> text = settings::ReadWholeFile(file.string(), problem);
  if (!text) return session;
  std::vector<std::string> fields;
  for (std::size_t at = 0; at < text->size();) {
    std::size_t end = text->find('\n', at);
    if (end == std::string::npos) end = text->size();
    std::string_view line(text->data() + at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The heading line is dropped here too: it has no tab, so it splits into one field, not five.
    if (!SplitFields(line, fields) || fields.size() != kFields) continue;
    if ((fields[0] != kVisit && fields[0] != kShown) || fields[1].empty() || fields[2].empty())
      continue;
    if (fields[0] == kShown) {
      // Taken before the visit is appended, so it is that visit's own index. If several lines say
      // `shown`, the last one wins.
      session.Shown = static_cast<int>(session.Visits.size());
      session.Page = PageOf(fields[4]);
    }
    session.Visits.push_back({fields[1], fields[2], fields[3]});
  }
  // With no line marked, the newest visit counts as shown, at the default page 1.
  if (session.Shown < 0 && !session.Visits.empty())
    session.Shown = static_cast<int>(session.Visits.size()) - 1;
  return session;
}

bool WriteSession(const std::filesystem::path& file, const Session& session, std::string& error) {
  std::string text = kHeading;
  for (std::size_t i = 0; i < session.Visits.size(); ++i) {
    const Visit& visit = session.Visits[i];
    const bool shown = static_cast<int>(i) == session.Shown;
    text += JoinFields({std::string(shown ? kShown : kVisit), visit.Entry, visit.Command,
                        visit.Title, std::to_string(shown ? session.Page : 1)}) +
            "\n";
  }
  return settings::ReplaceFile(file.string(), text, error);
}
