/*
 * Checks that a media header is read correctly from the sample pack and refused when the pack is
 * damaged. One path goes from a command line through locateMedia and the pack's directory to a
 * location, whose data file and offset open a ZMediaHdrRdr; the other takes the offset from
 * OffsetOf and opens the reader directly. The reader's Status is 1 for a valid header and 0 for a
 * refused one. Tests on damage change the bytes held by the DamagedPack fixture, or a copy, and
 * must write them to the scratch folder before anything opens the pack.
 */
#include "content/media_header_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "content/media_item.h"
#include "content/media_location.h"
#include "content/media_pack_format.h"
#include "content_fixture.h"

namespace {

const std::string kSamplePack = MX_CONTENT_DIR "/media/media.pak";

// The header offset of `id` from the pack's directory, read here independently of the
// library.
std::uint32_t OffsetOf(const std::vector<std::uint8_t>& pack, std::string_view id) {
  // The pack's file header holds the item count at byte 8 and the directory's offset at byte 12.
  // An entry is a four-byte header offset, a length byte and the id, so a ten-letter id takes 15
  // bytes.
  std::size_t at = U32At(pack, 12);
  for (std::uint32_t i = 0; i < U32At(pack, 8); ++i) {
    const std::size_t length = pack[at + 4];
    if (std::string_view(reinterpret_cast<const char*>(&pack[at + 5]), length) == id) {
      return U32At(pack, at);
    }
    at += 5 + length;
  }
  ADD_FAILURE() << "no item " << id << " in the sample pack";
  return 0;
}

// Gives the position of the entry itself, whose first four bytes are the item's header offset, so
// that a test can overwrite them. The id must be in the pack, as the walk ends only at a match.
std::size_t DirectoryEntryOf(const std::vector<std::uint8_t>& pack, std::string_view id) {
  std::size_t at = U32At(pack, 12);
  while (std::string_view(reinterpret_cast<const char*>(&pack[at + 5]), pack[at + 4]) != id) {
    at += 5 + pack[at + 4];
  }
  return at;
}

// Where `text` first occurs in the bytes, from `from` on.
std::size_t Find(const std::vector<std::uint8_t>& bytes, std::string_view text, std::size_t from) {
  const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::size_t at = all.find(text, from);
  EXPECT_NE(at, std::string_view::npos) << text;
  return at;
}

TEST_F(SampleContent, CaptionAndCreditComeAsOneChunkCaptionFirst) {
  ZCmdLine command("id=vienna-bells md=AUD viewer=5");
  std::unique_ptr<ZMediaLocation> location(locateMedia(command));
  ASSERT_NE(location, nullptr);
  ZMediaHdrRdr reader(location->DataFile.c_str(), location->Offset);
  ASSERT_EQ(reader.Status, 1);
  std::unique_ptr<ZArticleTextChunk> chunk(reader.getCaptionAndCredit());
  ASSERT_NE(chunk, nullptr);
  const std::string expected =
      "Three church bells ringing one after another.\nSound synthesized for the sample work.";
  EXPECT_EQ(std::string(chunk->Text.get()), expected);
  EXPECT_EQ(chunk->Length, static_cast<std::int32_t>(expected.size()));
  std::string name = "untouched";
  EXPECT_EQ(reader.getExternalName(name), 0);
  EXPECT_EQ(name, "untouched");
}

TEST_F(SampleContent, ContinuedCatalogueLinesJoinWithOneBlank) {
  const auto item = content::FindMediaItem("id=danube-delta");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Caption,
            "The Danube delta from the air: the river divides into three main arms among reed "
            "beds and lakes before it reaches the Black Sea.");
}

TEST_F(SampleContent, ItemWithoutCaptionOrCreditGivesNoChunk) {
  const std::vector<std::uint8_t> pack = ReadBytes(kSamplePack);
  ZMediaHdrRdr reader(kSamplePack.c_str(), OffsetOf(pack, "volcano-rumble"));
  // With a valid header, the null below means that there is no text, not that the reading failed.
  ASSERT_EQ(reader.Status, 1);
  EXPECT_EQ(reader.getCaptionAndCredit(), nullptr);
}

TEST(ArticleTextChunk, MayBeReleasedBufferFirstOrAllAtOnce) {
  auto* early = new ZArticleTextChunk("caption");
  // Once the buffer is freed here, deleting the chunk must not free it a second time.
  early->Text.reset();
  delete early;
  auto* whole = new ZArticleTextChunk("caption");
  EXPECT_EQ(whole->Length, 7);
  EXPECT_EQ(whole->Text[7], '\0');
  delete whole;
  ZArticleTextChunk empty;
  EXPECT_FALSE(empty.Text);
  EXPECT_EQ(empty.Length, 0);
}

// A pack damaged in one way, and the offset that the damaged header is then read at.
struct Damage {
  const char* what;
  // Changes the pack in place, where `first` is the offset of the header to damage, and returns
  // the offset to read at, a long so that it can be negative.
  std::function<long(std::vector<std::uint8_t>& pack, std::uint32_t first)> apply;
};

class DamagedPack : public ScratchContent {
 protected:
  void SetUp() override {
    ScratchContent::SetUp();
    pack = ReadBytes(kSamplePack);
    ASSERT_GT(pack.size(), 100u);
  }

  std::string PackPath() const { return (root / "media/media.pak").string(); }

  std::vector<std::uint8_t> pack;
};

TEST_F(DamagedPack, HeaderThatIsNotValidGivesStatusZeroAndNoAnswers) {
  const Damage damages[] = {
      {"pack cut inside the header",
       [](auto& p, std::uint32_t first) {
         p.resize(first + 12);
         return long{first};
       }},
      {"pack cut inside the fixed part",
       [](auto& p, std::uint32_t first) {
         p.resize(first + 5);
         return long{first};
       }},
      {"header size past the end of the file",
       [](auto& p, std::uint32_t first) {
         // One byte more than the file has left: with the header at 100 in a pack of 1000 bytes it
         // claims 901 where 900 remain.
         PutU32(p, first + 4, static_cast<std::uint32_t>(p.size() - first + 1));
         return long{first};
       }},
      {"huge header size",
       [](auto& p, std::uint32_t first) {
         // Added to the offset in 32 bits, this size wraps round to one less than the offset,
         // which a check on the sum alone would let through.
         PutU32(p, first + 4, 0xFFFFFFFFu);
         return long{first};
       }},
      {"header size below its fixed part",
       [](auto& p, std::uint32_t first) {
         // Four bytes end before the size field itself, which takes bytes 4 to 7 of the header.
         PutU32(p, first + 4, 4);
         return long{first};
       }},
      {"field length past the header",
       [](auto& p, std::uint32_t first) {
         p[first + 9] = 0xFF;
         p[first + 10] = 0xFF;
         return long{first};
       }},
      {"wrong magic",
       [](auto& p, std::uint32_t first) {
         p[first] = 'X';
         return long{first};
       }},
      {"offset past the end",
       [](auto& p, std::uint32_t) { return static_cast<long>(p.size()) + 100; }},
      {"offset at the last bytes",
       [](auto& p, std::uint32_t) { return static_cast<long>(p.size()) - 3; }},
      {"offset at the end", [](auto& p, std::uint32_t) { return static_cast<long>(p.size()); }},
      {"negative offset", [](auto&, std::uint32_t) { return -8L; }},
      {"file path that leaves the content folder",
       [](auto& p, std::uint32_t first) {
         const std::size_t at = Find(p, "pictures/danube-delta.bmp", first);
         // The number of bytes stays the same, so the stored lengths still fit and only the path
         // is bad: it becomes ../tures/danube-delta.bmp.
         p[at] = '.';
         p[at + 1] = '.';
         p[at + 2] = '/';
         return long{first};
       }},
      {"type code in small letters",
       [](auto& p, std::uint32_t first) {
         p[first + 11] = 'p';
         return long{first};
       }},
      {"zero byte inside a text",
       [](auto& p, std::uint32_t first) {
         // The blank after "The" becomes a zero, so the stored length still covers the whole text
         // but a C string would end there.
         p[Find(p, "The Danube delta", first) + 3] = 0;
         return long{first};
       }},
  };
  const std::uint32_t first = OffsetOf(pack, "danube-delta");
  ASSERT_EQ(first, mediapack::kFileHeaderSize) << "the delta picture is the pack's first item";
  for (const Damage& damage : damages) {
    std::vector<std::uint8_t> damaged = pack;
    const long offset = damage.apply(damaged, first);
    WriteBytes(PackPath(), damaged);
    ZMediaHdrRdr reader(PackPath().c_str(), offset);
    EXPECT_EQ(reader.Status, 0) << damage.what;
    EXPECT_EQ(reader.getCaptionAndCredit(), nullptr) << damage.what;
    std::string name;
    EXPECT_EQ(reader.getExternalName(name), 0) << damage.what;
  }
}

TEST_F(DamagedPack, ExternalNameWithAFolderMakesTheHeaderInvalid) {
  const std::uint32_t offset = OffsetOf(pack, "danube-say");
  // The search starts at the item's own header, so a match in an earlier item is not taken; DANUBE
  // becomes ../UBE.
  const std::size_t at = Find(pack, "DANUBE", offset);
  pack[at] = '.';
  pack[at + 1] = '.';
  pack[at + 2] = '/';
  WriteBytes(PackPath(), pack);
  EXPECT_EQ(ZMediaHdrRdr(PackPath().c_str(), offset).Status, 0);
}

TEST_F(DamagedPack, ItemsBeforeACutStayReadable) {
  // Both offsets are read before the cut, which takes the directory away with the end of the pack.
  const std::uint32_t first = OffsetOf(pack, "danube-delta");
  const std::uint32_t second = OffsetOf(pack, "danube-map");
  pack.resize(second + 6);
  WriteBytes(PackPath(), pack);
  EXPECT_EQ(ZMediaHdrRdr(PackPath().c_str(), first).Status, 1);
  EXPECT_EQ(ZMediaHdrRdr(PackPath().c_str(), second).Status, 0);
  ZCmdLine command("id=danube-delta");
  EXPECT_EQ(std::unique_ptr<ZMediaLocation>(locateMedia(command)), nullptr)
      << "the directory at the end is gone";
}

TEST_F(DamagedPack, DirectoryEntryPointingOutsideLocatesAnItemWhoseHeaderIsInvalid) {
  // Overwrites the entry's header offset with one far past the file's end that is still positive
  // as a signed 32-bit number, as the check on Offset below needs.
  PutU32(pack, DirectoryEntryOf(pack, "danube-say"), 0x7FFFFFF0u);
  WriteBytes(PackPath(), pack);
  ZCmdLine command("id=danube-say md=BITE viewer=5");
  std::unique_ptr<ZMediaLocation> location(locateMedia(command));
  ASSERT_NE(location, nullptr);
  EXPECT_EQ(location->Offset, 0x7FFFFFF0);
  EXPECT_EQ(location->MediaType, "");
  EXPECT_EQ(location->Directory, root.string() + "/");
  EXPECT_EQ(ZMediaHdrRdr(location->DataFile.c_str(), location->Offset).Status, 0);
  // The directory alone was enough for locateMedia to give a location, but FindMediaItem also
  // needs a valid header and finds nothing.
  EXPECT_FALSE(content::FindMediaItem("id=danube-say"));
}

TEST_F(DamagedPack, DirectoryThatDoesNotFitTheFileFindsNothing) {
  struct DirectoryDamage {
    const char* what;
    std::function<void(std::vector<std::uint8_t>& pack)> apply;
    const char* id;  // an item the damage keeps from being found
  };
  // This must be the directory's last entry, so that a length byte of 255 there runs past the end
  // of the pack.
  const std::size_t lastLength = DirectoryEntryOf(pack, "ev-st-helens") + 4;
  // The case with 0xFFFFFFFF entries looks for an id that the pack does not have, so that the
  // search has to go past the real entries and must stop where the directory ends.
  const DirectoryDamage damages[] = {
      {"directory offset past the end",
       [](auto& p) { PutU32(p, 12, static_cast<std::uint32_t>(p.size() + 1)); }, "danube-delta"},
      {"directory offset inside the file header", [](auto& p) { PutU32(p, 12, 3); },
       "danube-delta"},
      {"more entries than the directory holds", [](auto& p) { PutU32(p, 8, 0xFFFFFFFFu); },
       "no-such-item"},
      {"last id running past the end", [lastLength](auto& p) { p[lastLength] = 0xFF; },
       "ev-st-helens"},
      {"wrong version", [](auto& p) { PutU32(p, 4, 2); }, "danube-delta"},
      {"wrong magic", [](auto& p) { p[1] = 'Y'; }, "danube-delta"},
  };
  for (const DirectoryDamage& damage : damages) {
    std::vector<std::uint8_t> damaged = pack;
    damage.apply(damaged);
    WriteBytes(PackPath(), damaged);
    ZCmdLine command(std::string("id=") + damage.id);
    EXPECT_EQ(std::unique_ptr<ZMediaLocation>(locateMedia(command)), nullptr) << damage.what;
  }
}

}  // namespace
