// ZArticleTextChunk: a block of text that an article window shows as it would an article,
// such as the caption and credit of a media item.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

struct ZArticleTextChunk {
  ZArticleTextChunk() = default;
  explicit ZArticleTextChunk(std::string_view text)
      : Text(new char[text.size() + 1]), Length(static_cast<std::int32_t>(text.size())) {
    std::memcpy(Text.get(), text.data(), text.size());
    Text[text.size()] = '\0';
  }

  // The text, zero-terminated; the chunk owns it. A caller that releases the buffer before
  // the chunk does so with Text.reset(); deleting the chunk frees whatever it still holds, so
  // either order is safe.
  std::unique_ptr<char[]> Text;
  // Bytes of text without the terminating zero; 0 for no text.
  std::int32_t Length = 0;
};
