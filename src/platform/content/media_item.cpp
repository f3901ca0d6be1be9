/*
 * Turns a reference into a MediaItem: the id is taken from the command string, looked up in a
 * pack, and the header found there is copied with its file names resolved to full paths. The two
 * finders differ in which pack they ask and in whether refused paths are reported.
 */
#include "media_item.h"

#include <charconv>

#include "../settings/cd_path.h"
#include "../settings/cmd_line.h"
#include "media_header.h"

namespace content {

namespace {

std::string IdOf(const std::string& reference) {
  std::string id;
  ZCmdLine(reference).GetValue("id", id);
  return id;
}

// The item of the header; its files' refusals are reported unless `reported` is false.
MediaItem ItemOf(const MediaHeader& header, bool reported) {
  const auto resolve = reported ? ResolveContentPath : ResolveContentPathUnreported;
  MediaItem item;
  item.Id = header.Id;
  item.Type = header.Type;
  item.Caption = header.Caption;
  item.Credit = header.Credit;
  item.Article = header.Article;
  for (const std::string& file : header.Files) item.Files.push_back(resolve(file));
  item.FileNames = header.Files;
  if (!header.External.empty()) {
    const std::string name = header.External + ".WAV";
    item.ExternalName = header.Directory.empty() ? name : header.Directory + "/" + name;
    item.ExternalFile = resolve(item.ExternalName);
  }
  if (!header.Rate.empty()) {
    // Reads the leading whole number only: "29.97" gives 29, and text that does not start with a
    // number leaves Rate at 0.
    std::from_chars(header.Rate.data(), header.Rate.data() + header.Rate.size(), item.Rate);
  }
  return item;
}

}  // namespace

std::optional<MediaItem> FindMediaItem(const std::string& reference) {
  const std::string id = IdOf(reference);
  if (id.empty()) return std::nullopt;
  const std::shared_ptr<const MediaPack> pack = ContentMediaPack();
  MediaHeader header;
  // An unknown id gives offset -1, which ReadHeader refuses, so both failures end here.
  if (!pack->ReadHeader(pack->FindOffset(id), header)) return std::nullopt;
  return ItemOf(header, true);
}

std::optional<MediaItem> FindMediaItem(const MediaPack& pack, const std::string& reference) {
  const std::string id = IdOf(reference);
  MediaHeader header;
  if (id.empty() || !pack.ReadHeader(pack.FindOffset(id), header)) return std::nullopt;
  return ItemOf(header, false);
}

}  // namespace content
