/*
 * Reads one media header on construction and keeps the outcome in Status, which both getters test
 * before they use Header.
 */
#include "media_header_reader.h"

ZMediaHdrRdr::ZMediaHdrRdr(const char* file, long offset) {
  if (file != nullptr && content::ReadMediaHeader(file, offset, Header)) Status = 1;
}

ZMediaHdrRdr::~ZMediaHdrRdr() = default;

ZArticleTextChunk* ZMediaHdrRdr::getCaptionAndCredit() {
  if (Status != 1 || (!Header.HasCaption && !Header.HasCredit)) return nullptr;
  std::string text = Header.Caption;
  // The line break goes in only between two non-empty texts.
  if (!Header.Caption.empty() && !Header.Credit.empty()) text += '\n';
  text += Header.Credit;
  return new ZArticleTextChunk(text);
}

int ZMediaHdrRdr::getExternalName(std::string& name) {
  if (Status != 1 || Header.External.empty()) return 0;
  name = Header.External;
  return 1;
}
