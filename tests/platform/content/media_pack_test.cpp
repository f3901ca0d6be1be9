// A media pack read once answers every lookup as the readers that open the file do: on the
// sample pack, on the pack cut short anywhere and with random bytes changed, and with an id
// repeated in its directory.
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "content/media_header.h"
#include "content/media_item.h"
#include "content_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Entry {
  std::string Id;
  std::uint32_t Offset;
  std::size_t At;  // of the entry in the pack
};

// The sample pack's directory, read here independently of the library.
std::vector<Entry> DirectoryOf(const Bytes& pack) {
  std::vector<Entry> entries;
  std::size_t at = U32At(pack, 12);
  for (std::uint32_t i = 0; i < U32At(pack, 8); ++i) {
    const std::size_t length = pack[at + 4];
    entries.push_back(
        {std::string(reinterpret_cast<const char*>(&pack[at + 5]), length), U32At(pack, at), at});
    at += 5 + length;
  }
  return entries;
}

// Ties references to the fields, so two headers compare field by field without copying; both must
// outlive the tuples.
auto Fields(const content::MediaHeader& h) {
  return std::tie(h.Type, h.Id, h.Caption, h.HasCaption, h.Credit, h.HasCredit, h.External,
                  h.Directory, h.Files, h.Article, h.Rate);
}

auto Fields(const content::MediaItem& i) {
  return std::tie(i.Id, i.Type, i.Files, i.Caption, i.Credit, i.ExternalFile, i.Rate, i.Article);
}

std::string Upper(std::string text) {
  // toupper is undefined for most negative values, which a char above 0x7F can have, so each
  // character goes through unsigned char.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

class MediaPackRead : public ScratchContent {
 protected:
  void SetUp() override {
    ScratchContent::SetUp();
    Sample = ReadBytes(MX_CONTENT_DIR "/media/media.pak");
    Entries = DirectoryOf(Sample);
    ASSERT_GT(Entries.size(), 10u);
  }

  // Writes `pack` as the content folder's pack and compares every answer about it.
  void ExpectSameAnswers(const Bytes& pack, const std::string& what) {
    const std::string path = (root / content::kMediaPack).string();
    WriteBytes(path, pack);
    // Made only after the bytes are written, since it has to hold the same pack as the functions
    // beside it that are given the path.
    const content::MediaPack held(path);
    EXPECT_EQ(held.IsReadable(), content::IsReadableMediaPack(path)) << what;
    // An absent id and an empty one join the real ones, which are asked for as they stand and in
    // capitals. The offsets include the pack's end and places outside it; on an empty pack the
    // last one is -3.
    std::vector<std::string> ids = {"no-such-item", ""};
    std::vector<long> offsets = {-1, 0, static_cast<long>(pack.size()),
                                 static_cast<long>(pack.size()) - 3};
    for (const Entry& entry : Entries) {
      ids.insert(ids.end(), {entry.Id, Upper(entry.Id)});
      offsets.push_back(entry.Offset);
    }
    for (const std::string& id : ids) {
      ASSERT_EQ(held.FindOffset(id), content::FindMediaOffset(path, id)) << what << ": " << id;
      const std::string reference = "id=" + id + " md=PIC";
      const auto fromFile = content::FindMediaItem(reference);
      const auto fromHeld = content::FindMediaItem(held, reference);
      // Checked with ASSERT, as the comparison below reads both items once the file's one exists.
      ASSERT_EQ(fromHeld.has_value(), fromFile.has_value()) << what << ": " << id;
      if (fromFile) {
        EXPECT_EQ(Fields(*fromHeld), Fields(*fromFile)) << what << ": " << id;
      }
    }
    for (const long offset : offsets) {
      content::MediaHeader fromFile, fromHeld;
      ASSERT_EQ(held.ReadHeader(offset, fromHeld), content::ReadMediaHeader(path, offset, fromFile))
          << what << " at " << offset;
      // Compared even after a refused read, so both readers must leave the same field values
      // behind when they fail.
      EXPECT_EQ(Fields(fromHeld), Fields(fromFile)) << what << " at " << offset;
    }
  }

  Bytes Sample;
  std::vector<Entry> Entries;
};

TEST_F(MediaPackRead, AnswersAsTheFileReadersOnWholeCutAndDamagedPacks) {
  ExpectSameAnswers(Sample, "the sample pack");
  for (std::size_t length = 0; length < Sample.size(); length += 47) {
    ExpectSameAnswers(Bytes(Sample.begin(), Sample.begin() + length),
                      "cut at " + std::to_string(length));
  }
  // The fixed seed gives the same damage in each run, so a failure can be repeated.
  std::mt19937 random(17);
  for (int i = 0; i < 60; ++i) {
    Bytes damaged = Sample;
    std::string what = "bytes changed at";
    for (int n = 0; n < 3; ++n) {
      const std::size_t at = random() % damaged.size();
      damaged[at] = static_cast<std::uint8_t>(random());
      what += " " + std::to_string(at);
    }
    ExpectSameAnswers(damaged, what);
  }
}

TEST_F(MediaPackRead, AnIdRepeatedInTheDirectoryFindsItsFirstEntry) {
  for (std::size_t second = 1; second < Entries.size(); ++second) {
    for (std::size_t first = 0; first < second; ++first) {
      // Only an id of the same length can be written over another in place; otherwise the entry's
      // length byte and the start of the next entry would no longer fit.
      if (Entries[first].Id.size() != Entries[second].Id.size()) continue;
      Bytes repeated = Sample;
      // The second entry will match these capitals exactly, so a lookup that minded case would
      // return it instead of the first.
      const std::string id = Upper(Entries[first].Id);
      // The id starts five bytes into its entry, after the four-byte offset and the length byte.
      std::copy(id.begin(), id.end(), repeated.begin() + Entries[second].At + 5);
      ExpectSameAnswers(repeated, Entries[first].Id + " repeated");
      // Reads the file that ExpectSameAnswers has just written.
      EXPECT_EQ(content::MediaPack((root / content::kMediaPack).string()).FindOffset(id),
                static_cast<std::int32_t>(Entries[first].Offset));
      return;
    }
  }
  FAIL() << "no two ids of one length in the sample pack";
}

}  // namespace
