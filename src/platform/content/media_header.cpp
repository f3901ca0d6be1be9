/*
 * Reads media packs: finds an item's header by its id in the pack's directory, then checks that
 * header and parses it into a MediaHeader. WalkDirectory and ReadHeaderAt do the work over a
 * PackBytes, so the same code serves a file on disk (CheckedFile) and a pack in memory
 * (HeldBytes). ReadMediaHeader and FindMediaOffset first ask the kept content pack and open the
 * file only when another one is named. ContentMediaPack holds that pack in a static and replaces
 * it when the path or the file's stamp changes.
 */
#include "media_header.h"

#include <unistd.h>

#include <cerrno>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

#include "../base/case_fold.h"
#include "../base/file_stamp.h"
#include "../base/regular_file.h"
#include "../settings/cd_path.h"
#include "media_item.h"
#include "media_pack_format.h"

namespace content {
namespace {

// Bytes of a media pack read at checked positions: Read succeeds only for bytes that lie
// wholly inside the pack.
class PackBytes {
 public:
  virtual ~PackBytes() = default;
  virtual std::uint64_t Size() const = 0;
  virtual bool Read(std::uint64_t offset, std::uint64_t length, std::string& bytes) = 0;
};

// The bytes of a pack file, read from the file as they are asked for. Only a regular file is
// read: anything else in its place has no bytes.
class CheckedFile : public PackBytes {
 public:
  explicit CheckedFile(const std::string& path) : file_(base::RegularFile::Open(path)) {}

  std::uint64_t Size() const override { return file_.Size(); }

  bool Read(std::uint64_t offset, std::uint64_t length, std::string& bytes) override {
    // The order of the tests matters: once offset is known to be at most Size(), the subtraction
    // cannot wrap, while offset + length could. With 100 bytes, offset 90 and length 20 fail
    // because 20 > 10.
    if (!file_ || offset > Size() || length > Size() - offset) return false;
    bytes.resize(length);
    std::uint64_t done = 0;
    while (done < length) {
      const ssize_t n = ::pread(file_.Descriptor(), bytes.data() + done, length - done,
                                static_cast<off_t>(offset + done));
      // An interrupted read is tried again. A result of 0 means that the file has become shorter
      // since its size was taken, and failing there keeps the loop from running forever.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::uint64_t>(n);
    }
    return true;
  }

 private:
  base::RegularFile file_;
};

// The bytes of a pack held in memory.
class HeldBytes : public PackBytes {
 public:
  explicit HeldBytes(std::string_view bytes) : bytes_(bytes) {}

  std::uint64_t Size() const override { return bytes_.size(); }

  bool Read(std::uint64_t offset, std::uint64_t length, std::string& bytes) override {
    if (offset > bytes_.size() || length > bytes_.size() - offset) return false;
    bytes.assign(bytes_.substr(offset, length));
    return true;
  }

 private:
  // Only a view: the string it was made from must outlive this object and stay unchanged.
  std::string_view bytes_;
};

// Little-endian, built from the highest byte down: the bytes 10 02 00 00 (hex) give 0x210, which
// is 528. The cast to an unsigned byte keeps values from 0x80 up from being sign-extended. The
// caller makes sure that four bytes are there.
std::uint32_t U32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return v;
}

std::uint32_t U16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

bool IsTypeCode(std::string_view code) {
  if (code.empty() || code.size() > 4) return false;
  for (char c : code) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

// Dots and slashes fail the character test, which leaves no way to name a folder or an extension.
bool IsPlainName(std::string_view name) {
  for (char c : name) {
    const bool letterOrDigit =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '-' && c != '_') return false;
  }
  return !name.empty();
}

// The text is stored before it is judged, so a refusal leaves the header partly filled;
// ReadHeaderAt clears it then.
bool StoreField(MediaHeader& header, mediapack::Field field, std::string_view text) {
  using mediapack::Field;
  switch (field) {
    case Field::Type:
      header.Type = text;
      return IsTypeCode(text);
    case Field::Id:
      header.Id = text;
      return true;
    case Field::Caption:
      header.Caption = text;
      header.HasCaption = true;
      return true;
    case Field::Credit:
      header.Credit = text;
      header.HasCredit = true;
      return true;
    case Field::External:
      header.External = text;
      return IsPlainName(text);
    case Field::Directory:
      header.Directory = text;
      return IsInsideContentFolder(text);
    case Field::File:
      header.Files.emplace_back(text);
      return IsInsideContentFolder(text);
    case Field::Article:
      header.Article = text;
      return true;
    case Field::Rate:
      header.Rate = text;
      return true;
  }
  return true;  // a field of a later version: skipped
}

// `bytes` is a whole header, and `at` never passes its end, so each subtraction below is free of
// wrapping. A field with tag 2 and length 5 takes 3 + 5 = 8 bytes. A header that ends exactly
// after a field is complete; one or two bytes left over make it invalid.
bool ParseFields(std::string_view bytes, MediaHeader& header) {
  std::set<std::uint8_t> seen;
  std::size_t at = mediapack::kHeaderFixedSize;
  while (at < bytes.size()) {
    if (bytes.size() - at < mediapack::kFieldFixedSize) return false;
    const auto tag = static_cast<std::uint8_t>(bytes[at]);
    const std::size_t length = U16(bytes, at + 1);
    at += mediapack::kFieldFixedSize;
    if (length > bytes.size() - at) return false;
    const std::string_view text = bytes.substr(at, length);
    at += length;
    if (text.find('\0') != std::string_view::npos) return false;
    const auto field = static_cast<mediapack::Field>(tag);
    // Only File may repeat. A repeated tag that is not known here is refused too, although its
    // first appearance is skipped.
    if (field != mediapack::Field::File && !seen.insert(tag).second) return false;
    if (!StoreField(header, field, text)) return false;
  }
  return !header.Type.empty();
}

// Reads twice: the fixed part first, to learn the size, then the whole header from the same
// offset. A negative offset is refused here, so a finder's -1 can be passed straight in.
bool ReadHeaderAt(PackBytes& in, long offset, MediaHeader& header) {
  header = MediaHeader{};
  if (offset < 0) return false;
  std::string fixed;
  if (!in.Read(static_cast<std::uint64_t>(offset), mediapack::kHeaderFixedSize, fixed)) {
    return false;
  }
  if (fixed.compare(0, 4, mediapack::kHeaderMagic, 4) != 0) return false;
  const std::uint32_t size = U32(fixed, 4);
  // The lower limit makes sure that the fixed part is within `bytes` when ParseFields starts
  // behind it; the upper one bounds the memory that a size from the file can ask for.
  if (size < mediapack::kHeaderFixedSize || size > mediapack::kMaxHeaderSize) return false;
  std::string bytes;
  if (!in.Read(static_cast<std::uint64_t>(offset), size, bytes)) return false;
  if (!ParseFields(bytes, header)) {
    header = MediaHeader{};
    return false;
  }
  return true;
}

// Calls `entry` with each (id, offset) of the pack's directory until it returns true. False when
// the pack has no valid file header or its directory runs past the file.
bool WalkDirectory(PackBytes& in,
                   const std::function<bool(std::string_view, std::uint32_t)>& entry) {
  std::string fixed;
  if (!in.Read(0, mediapack::kFileHeaderSize, fixed)) return false;
  if (fixed.compare(0, 4, mediapack::kFileMagic, 4) != 0 || U32(fixed, 4) != mediapack::kVersion) {
    return false;
  }
  const std::uint32_t count = U32(fixed, 8);
  const std::uint32_t directoryOffset = U32(fixed, 12);
  std::string directory;
  // The directory has no stored length, so everything from its offset to the end of the pack is
  // read.
  if (directoryOffset < mediapack::kFileHeaderSize || directoryOffset > in.Size() ||
      !in.Read(directoryOffset, in.Size() - directoryOffset, directory)) {
    return false;
  }
  std::size_t at = 0;
  // The count is not used to reserve memory: one that is too large just fails when the bytes run
  // out. Bytes after the last counted entry are ignored.
  for (std::uint32_t i = 0; i < count; ++i) {
    if (directory.size() - at < mediapack::kDirectoryEntryFixedSize) return false;
    const std::uint32_t offset = U32(directory, at);
    const std::size_t length = static_cast<std::uint8_t>(directory[at + 4]);
    at += mediapack::kDirectoryEntryFixedSize;
    if (length > directory.size() - at) return false;
    const std::string_view entryId(directory.data() + at, length);
    at += length;
    if (entry(entryId, offset)) return true;
  }
  return true;
}

// A directory entry's offset as the finders give it: -1 beyond what they can hold.
std::int32_t FoundOffset(std::uint32_t offset) {
  return offset <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())
             ? static_cast<std::int32_t>(offset)
             : -1;
}

}  // namespace

bool ReadMediaHeader(const std::string& file, long offset, MediaHeader& header) {
  if (const auto pack = ContentMediaPack(); !file.empty() && pack->File() == file)
    return pack->ReadHeader(offset, header);
  CheckedFile in(file);
  return ReadHeaderAt(in, offset, header);
}

std::int32_t FindMediaOffset(const std::string& packFile, const std::string& id) {
  if (const auto pack = ContentMediaPack(); !packFile.empty() && pack->File() == packFile)
    return pack->FindOffset(id);
  // The walk stops at the first match, so damage further on in the directory does not hide the
  // item, while damage before it gives -1.
  std::int32_t found = -1;
  CheckedFile in(packFile);
  WalkDirectory(in, [&](std::string_view entryId, std::uint32_t offset) {
    if (!base::EqualNoCase(entryId, id)) return false;
    found = FoundOffset(offset);
    return true;
  });
  return found;
}

bool IsReadableMediaPack(const std::string& packFile) {
  CheckedFile in(packFile);
  // The callback never accepts an entry, which forces the walk through the whole directory.
  return WalkDirectory(in, [](std::string_view, std::uint32_t) { return false; });
}

MediaPack::MediaPack(const std::string& packFile) : Path(packFile) {
  CheckedFile file(packFile);
  // After a failed read the empty Bytes make the walk below fail at the file header, which leaves
  // Readable false and Offsets empty.
  if (!file.Read(0, file.Size(), Bytes)) Bytes.clear();
  HeldBytes in(Bytes);
  Readable = WalkDirectory(in, [this](std::string_view entryId, std::uint32_t offset) {
    // try_emplace keeps the first entry of a repeated id, the one FindMediaOffset would stop at.
    // Entries met before a damaged one stay findable, even though Readable becomes false.
    Offsets.try_emplace(base::FoldCase(entryId), FoundOffset(offset));
    return false;
  });
}

std::int32_t MediaPack::FindOffset(std::string_view id) const {
  const auto found = Offsets.find(base::FoldCase(id));
  return found == Offsets.end() ? -1 : found->second;
}

bool MediaPack::ReadHeader(long offset, MediaHeader& header) const {
  HeldBytes in(Bytes);
  return ReadHeaderAt(in, offset, header);
}

std::shared_ptr<const MediaPack> ContentMediaPack() {
  struct Kept {
    std::optional<base::FileStamp> Stamp;
    std::shared_ptr<const MediaPack> Pack;
  };
  static Kept kept;
  const std::string path = ResolveContentPath(kMediaPack);
  // The stamp is taken before the pack is read: if the file changes in between, the kept stamp is
  // the older one and the next call reads again.
  const std::optional<base::FileStamp> stamp = base::StampOf(path);
  // Replacing the kept pack does not disturb callers that still hold the former one, since they
  // share its ownership.
  if (!kept.Pack || kept.Pack->File() != path || kept.Stamp != stamp)
    kept = {stamp, std::make_shared<const MediaPack>(path)};
  return kept.Pack;
}

}  // namespace content
