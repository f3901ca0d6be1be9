// What the host does with a text that the module dispatches. The profile's "Action" values
// name the requests: a text that begins with the copy, print, picture-fact or go-to-year
// action (sections "Copydlg", "Printdlg", "PictureFact", "Yeardlg") is answered by the module's
// entry point for it (copydlg, printdlg, picturefact, yeardlg) with the rest of the text as
// its command string; one that begins with the related-articles action ("Rlartdlg") by the
// host's own list of related articles. Any other text "NAME rest" calls the module's entry
// point NAME, when it has one. Nothing in a text is ever run as a command.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DispatchAnswer {
  enum class Kind { EntryPoint, RelatedArticles };
  Kind What = Kind::EntryPoint;
  std::string Entry;    // for an entry point: its name
  std::string Command;  // the rest of the text
};

DispatchAnswer AnswerFor(std::string_view text);

// The address of the related-article list that a request's command names ("RelArtBMs=" and
// lower-case or capital hexadecimal digits), or nothing when it names none that could be one.
std::optional<std::uintptr_t> RelatedArticlesAddress(const std::string& command);
