// MxBookmarkArray: the media items of one kind of an article, in article order: pointers into
// the article's media list, which owns the records. A new array has 11 slots and grows by 4
// whenever an item finds every slot used (15, 19, ...); reading at or past the slots fails
// the container precondition "Lim == 0 || Data != 0 && index < Lim".
#pragma once

#include "platform/frame/bookmark.h"
#include "platform/toolkit/containers.h"

class MxBookmarkArray : public TArrayAsVector<ZBookmark*> {
 public:
  static constexpr int kUpperBound = 10;
  static constexpr int kGrowth = 4;

  MxBookmarkArray() : TArrayAsVector<ZBookmark*>(kUpperBound, 0, kGrowth) {}
};
