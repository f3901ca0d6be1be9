/*
 * Lays out a media pack as a 16-byte file header, one record per catalogue item, and a closing
 * directory of record offsets and ids. Sizes and offsets are known only once the data is written,
 * so zeros hold their places until they are patched.
 */
#include <string_view>

#include "byte_buffer.h"
#include "catalog.h"
#include "platform/content/media_pack_format.h"

namespace {

// A tag byte, a 16-bit length, then the text without a terminator: the id "abc" takes 6 bytes. The
// length field can express at most 65,535 bytes.
void FieldText(ByteBuffer& out, mediapack::Field field, std::string_view text) {
  out.U8(static_cast<std::uint8_t>(field));
  out.U16(static_cast<std::uint32_t>(text.size()));
  out.Text(text);
}

void Header(ByteBuffer& out, const CatalogItem& item) {
  using mediapack::Field;
  const std::size_t start = out.Size();
  out.Text(std::string_view(mediapack::kHeaderMagic, 4));
  out.U32(0);  // size, patched below
  FieldText(out, Field::Type, item.type);
  FieldText(out, Field::Id, item.id);
  // The flag lets a caption that is present but empty still be written.
  if (item.hasCaption) FieldText(out, Field::Caption, item.caption);
  if (item.hasCredit) FieldText(out, Field::Credit, item.credit);
  if (!item.external.empty()) FieldText(out, Field::External, item.external);
  if (!item.directory.empty()) FieldText(out, Field::Directory, item.directory);
  for (const std::string& file : item.files) FieldText(out, Field::File, file);
  if (!item.article.empty()) FieldText(out, Field::Article, item.article);
  if (!item.rate.empty()) FieldText(out, Field::Rate, item.rate);
  // The size counts the whole record, its magic and this field included.
  out.PatchU32(start + 4, static_cast<std::uint32_t>(out.Size() - start));
}

}  // namespace

std::vector<std::uint8_t> BuildMediaPack(const std::vector<CatalogItem>& items) {
  ByteBuffer out;
  out.Text(std::string_view(mediapack::kFileMagic, 4));
  out.U32(mediapack::kVersion);
  out.U32(static_cast<std::uint32_t>(items.size()));
  out.U32(0);  // directory offset, patched below
  std::vector<std::uint32_t> offsets;
  for (const CatalogItem& item : items) {
    offsets.push_back(static_cast<std::uint32_t>(out.Size()));
    Header(out, item);
  }
  // Byte 12 follows the magic, version and count, 4 bytes each.
  out.PatchU32(12, static_cast<std::uint32_t>(out.Size()));
  for (std::size_t i = 0; i < items.size(); ++i) {
    out.U32(offsets[i]);
    // One length byte limits an id to 255 bytes.
    out.U8(static_cast<std::uint32_t>(items[i].id.size()));
    out.Text(items[i].id);
  }
  return out.Bytes();
}
