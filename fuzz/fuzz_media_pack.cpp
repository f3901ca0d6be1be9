// Arbitrary bytes as a media pack: looking an item up gives an offset inside the pack or none,
// and a header read from the pack is whole and keeps the format's rules, or is refused.
#include <cstdint>
#include <string>

#include "content/media_header.h"
#include "fuzz_support.h"

using fuzz::Check;

namespace {

bool IsTypeCode(const std::string& code) {
  if (code.empty() || code.size() > 4) return false;
  for (const char c : code) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

// An empty or absolute path, one that goes up a folder, or one with a drive or back slash.
bool LeavesTheFolder(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find_first_of(":\\") != std::string::npos) {
    return true;
  }
  const std::string wrapped = "/" + path + "/";
  return wrapped.find("/../") != std::string::npos;
}

void CheckHeader(const std::string& pack, long offset, std::size_t size) {
  content::MediaHeader header;
  if (!content::ReadMediaHeader(pack, offset, header)) {
    Check(header.Type.empty() && header.Files.empty());
    return;
  }
  Check(offset >= 0 && static_cast<std::size_t>(offset) < size);
  Check(IsTypeCode(header.Type));
  Check(header.External.find_first_of("/.\\") == std::string::npos);
  for (const std::string& file : header.Files) Check(!LeavesTheFolder(file));
  Check(header.Directory.empty() || !LeavesTheFolder(header.Directory));
  Check(header.HasCaption || header.Caption.empty());
  Check(header.HasCredit || header.Credit.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static fuzz::MemoryFile file("media-pack");
  const std::string& pack = file.Write(bytes, size);
  for (const char* id : {"volcano-pic", "a", ""}) {
    const std::int32_t offset = content::FindMediaOffset(pack, id);
    Check(offset >= -1);
    if (offset >= 0) CheckHeader(pack, offset, size);
  }
  // Headers anywhere in the pack: at the offset that its first directory entry gives, and at
  // the first header magic.
  const auto u32 = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at + 4; at + 4 <= size && i-- > at;) value = value << 8 | bytes[i];
    return value;
  };
  if (const std::uint32_t directory = u32(12); directory > 0 && directory < size) {
    CheckHeader(pack, static_cast<long>(u32(directory) & 0x7fffffffu), size);
  }
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  if (const std::size_t magic = text.find("MXMH"); magic != std::string::npos) {
    CheckHeader(pack, static_cast<long>(magic), size);
  }
  return 0;
}
