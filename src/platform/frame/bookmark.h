// ZBookmark: one media item as the libraries and the module pass it around: a media type
// code, the title shown in menus and the item's reference (its command string). Media lists
// are plain arrays of bookmarks, made with new[] and freed with delete[].
#pragma once

#include <string>

#include "../toolkit/event_handler.h"

class ZBookmark : public TStreamableBase {
 public:
  // An empty bookmark for a callee to fill.
  ZBookmark();
  // A bookmark of a command string as a viewer was called with it: no type code or title.
  explicit ZBookmark(const std::string& commandString);
  ZBookmark(const ZBookmark& other);
  ZBookmark& operator=(const ZBookmark& other);
  ~ZBookmark() override;

  // Copies at most four characters of `code` into TypeCode.
  void SetTypeCode(const char* code);

  // The viewer entry point that shows the item, by this rule:
  // 1. The code is TypeCode or, when that is empty, the reference's "md" value. By the code:
  //    ART "article", FACT "fact", PIC and FLAG "picture", VID, ANIM and SLDS "video", AUD and
  //    BITE "waveaudio", MIDI "midiaudio", ATLS "atlas", EVNT "timeline"; any other code "".
  // 2. Without a code, a reference that names an article (keys "tag" and "seqnum", "name" or
  //    "number", or a bare name without '=') gives "fact" when its tag is not empty and does
  //    not occur in the profile's list of displayed databases ("Rlartdlg", "DisplayDB"): the
  //    module's own rule for article references. Otherwise it gives "article".
  // 3. Anything else gives "".
  std::string GetEntryName() const;

  char TypeCode[5] = {};  // a media type code of up to four letters, zero-terminated
  std::string Title;
  std::string Reference;
};
