/*
 * Reads the catalogue line by line into a growing list of items. A line in brackets opens an item,
 * a line with a key sets a field of the last item opened, and an indented line goes on with the
 * text that the key line before it began. The number of the current line is kept as shared state,
 * so a check at any depth can fail with a message that names it. The first fault throws, and no
 * partial list comes back.
 */
#include "catalog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <string_view>

#include "platform/base/case_fold.h"
#include "platform/settings/cd_path.h"
#include "source_text.h"

namespace {

constexpr std::array<std::string_view, 10> kMediaTypes = {"PIC", "FLAG", "VID",  "ANIM", "SLDS",
                                                          "AUD", "MIDI", "ATLS", "EVNT", "BITE"};
constexpr std::array<std::string_view, 8> kKeys = {"type",   "file",     "dir",     "caption",
                                                   "credit", "external", "article", "rate"};
constexpr std::size_t kMaxText = 0xFFFF;

// "a, b and c", for a message that names what may be written.
template <std::size_t N>
std::string Listed(const std::array<std::string_view, N>& names) {
  std::string text;
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) text += i + 1 == N ? " and " : ", ";
    text += names[i];
  }
  return text;
}

bool IsNameCharacter(char c) {
  // isalnum is defined only for EOF and unsigned char values, so a byte above 0x7F must be cast
  // where char is signed.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
}

bool IsValidId(std::string_view id) {
  return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), IsNameCharacter);
}

bool IsValidExternalName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
}

bool IsValidRate(std::string_view text) {
  int rate = 0;
  // from_chars stops after the last digit, so the end test refuses "12fps"; it takes no leading
  // blank or plus sign, and a number too large for int comes back as an error.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), rate);
  return ec == std::errc() && end == text.data() + text.size() && rate >= 1 && rate <= 60;
}

class CatalogParser {
 public:
  explicit CatalogParser(const std::string& path) : path_(path) {}

  std::vector<CatalogItem> Parse() {
    for (const SourceLine& line : ReadSourceLines(path_)) {
      line_ = line.number;
      const std::string_view text = line.text;
      if (text.find('\0') != std::string_view::npos)
        Fail("a zero byte, which no text of the media pack may hold");
      if (IsBlankOrComment(text)) {
        // A blank or comment line ends a caption, so an indented line after it is taken as a key
        // line.
        continuing_ = nullptr;
        continue;
      }
      const std::string_view trimmed = Trim(text);
      // The bracket is tested before the indent, so a continuation line that begins with '[' opens
      // an item instead of going on with the caption.
      if (trimmed.front() == '[') {
        StartItem(trimmed);
      } else if ((text.front() == ' ' || text.front() == '\t') && continuing_ != nullptr) {
        *continuing_ += ' ';
        *continuing_ += trimmed;
        CheckLength(*continuing_);
      } else {
        KeyLine(trimmed);
      }
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
      // The fault is known only now, so the message is given the line of the item's header, not
      // the last line read.
      line_ = items_[i].line;
      if (items_[i].type.empty()) Fail("the item [" + items_[i].id + "] has no type");
    }
    return std::move(items_);
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw SourceError(path_, line_, message);
  }

  void CheckLength(const std::string& text) const {
    if (text.size() > kMaxText) Fail("a text may hold at most 65535 bytes");
  }

  void StartItem(std::string_view header) {
    continuing_ = nullptr;
    // A lone "[" fails here, so size() - 2 cannot wrap; "[]" leaves an empty id, which IsValidId
    // refuses.
    if (header.back() != ']') Fail("an item starts with [ID]");
    const std::string id(Trim(header.substr(1, header.size() - 2)));
    if (!IsValidId(id)) Fail("an id has 1 to 64 letters, digits, '-', '_' or '.'");
    // Ids that differ only in case count as one, but the item keeps the case as written.
    if (!ids_.insert(base::FoldCase(id)).second) Fail("the id [" + id + "] is used twice");
    items_.push_back({});
    items_.back().id = id;
    items_.back().line = line_;
    keys_.clear();
  }

  void KeyLine(std::string_view text) {
    if (items_.empty()) Fail("expected [ID] before the item's keys");
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
      Fail(
          "expected KEY: VALUE (a line that goes on with a caption, credit or article begins "
          "with a blank)");
    }
    const std::string key = base::FoldCase(Trim(text.substr(0, colon)));
    const std::string value(Trim(text.substr(colon + 1)));
    CheckLength(value);
    // An item may list several files; any other key may come once per item, as keys_ is cleared at
    // each header.
    if (key != "file" && !keys_.insert(key).second) Fail("the key '" + key + "' is given twice");
    CatalogItem& item = items_.back();
    continuing_ = nullptr;
    if (key == "type") {
      if (std::find(kMediaTypes.begin(), kMediaTypes.end(), value) == kMediaTypes.end()) {
        Fail("unknown media type '" + value + "': the types are " + Listed(kMediaTypes));
      }
      item.type = value;
    } else if (key == "file" || key == "dir") {
      if (!content::IsInsideContentFolder(value)) {
        Fail("'" + value + "' is not a path inside the content folder");
      }
      if (key == "file") {
        item.files.push_back(value);
        item.fileLines.push_back(line_);
      } else {
        item.directory = value;
      }
    } else if (key == "caption") {
      item.caption = value;
      item.hasCaption = true;
      continuing_ = &item.caption;
    } else if (key == "credit") {
      item.credit = value;
      item.hasCredit = true;
      continuing_ = &item.credit;
    } else if (key == "external") {
      if (!IsValidExternalName(value)) {
        Fail("an external name has letters, digits, '-' or '_' only: no folder, no extension");
      }
      item.external = value;
      item.externalLine = line_;
    } else if (key == "article") {
      item.article = value;
      continuing_ = &item.article;
    } else if (key == "rate") {
      if (!IsValidRate(value)) Fail("a rate is a whole number of frames per second, 1 to 60");
      item.rate = value;
    } else {
      Fail("unknown key '" + key + "': an item's keys are " + Listed(kKeys));
    }
  }

  std::string path_;
  int line_ = 0;
  std::vector<CatalogItem> items_;
  std::set<std::string> ids_;
  std::set<std::string> keys_;
  // Points into the last item of items_. Adding an item may move the others in memory, so
  // StartItem clears it before the push.
  std::string* continuing_ = nullptr;
};

}  // namespace

std::vector<CatalogItem> ParseCatalog(const std::string& path) {
  return CatalogParser(path).Parse();
}
