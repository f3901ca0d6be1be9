// Media lists as the article text control hands them out, made from a table of records.
#pragma once

#include <memory>
#include <vector>

#include "frame/bookmark.h"

struct MediaRecord {
  const char* Code;
  const char* Title;
  const char* Reference;
};

inline std::unique_ptr<ZBookmark[]> MakeMediaList(const std::vector<MediaRecord>& records) {
  auto list = std::make_unique<ZBookmark[]>(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    list[i].SetTypeCode(records[i].Code);
    list[i].Title = records[i].Title;
    list[i].Reference = records[i].Reference;
  }
  return list;
}
