// ZMediaHdrRdr: reads the media header of one item, as a ZMediaLocation names it (file and
// byte offset), and answers for its caption and credit and its external sound.
#pragma once

#include <string>

#include "article_text_chunk.h"
#include "media_header.h"

class ZMediaHdrRdr {
 public:
  ZMediaHdrRdr(const char* file, long offset);
  ~ZMediaHdrRdr();
  ZMediaHdrRdr(const ZMediaHdrRdr&) = delete;
  ZMediaHdrRdr& operator=(const ZMediaHdrRdr&) = delete;

  // 1 when a valid header was read, 0 when the bytes at the offset are not one (or the file
  // cannot be read).
  int Status = 0;

  // A new chunk the caller deletes: the caption, a line break, the credit (either alone when
  // the other is missing); null when the header has neither, or is not valid. A caption and a
  // credit that are both given empty make a chunk of length 0.
  ZArticleTextChunk* getCaptionAndCredit();
  // 1 and the external sound's name (no folder, no extension) in `name`; 0, with `name`
  // untouched, when the header names none or is not valid.
  int getExternalName(std::string& name);

 private:
  content::MediaHeader Header;
};
