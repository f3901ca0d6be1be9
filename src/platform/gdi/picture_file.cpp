/*
 * Recognises a picture file by its first bytes and passes it to the reader of its format. Both
 * entry points open the file under the budget's size limit and sniff it, and stop there with a
 * reason if it is no known picture. BMP then takes a path of its own, while the other formats are
 * loaded whole and decoded by the function that the format table names. Problems travel back as
 * phrases, an empty string meaning success.
 */
#include "picture_file.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "bmp_rows.h"
#include "dib.h"
#include "picture_bytes.h"
#include "picture_readers.h"

namespace gdi {
namespace {

// Also bounds the search for an svg element: one that begins beyond these bytes does not count.
constexpr std::size_t kHeadBytes = 4096;
constexpr const char* kCannotRead = "cannot read the file";

using Reader = std::string (*)(const std::uint8_t* data, std::size_t size,
                               const PictureBudget& budget, RowSink& sink);

struct Format {
  PictureFormat Kind;
  const char* Signature;  // the file's first bytes
  // 0 for a format without a fixed signature, which FormatOf leaves to IsSvg.
  std::size_t Length;
  Reader Read;  // null for BMP, which is read a part at a time
};

constexpr Format kFormats[] = {
    {PictureFormat::Bmp, "BM", 2, nullptr},
    {PictureFormat::Png, "\x89PNG\r\n\x1A\n", 8, ReadPngRows},
    {PictureFormat::Jpeg, "\xFF\xD8\xFF", 3, ReadJpegRows},
    {PictureFormat::Gif, "GIF8", 4, ReadGifRows},
    {PictureFormat::Webp, "RIFF", 4, ReadWebpRows},
    {PictureFormat::Svg, "", 0, ReadSvgRows},
};

// The result of the search is dereferenced unchecked, so `kind` must be in the table. Unknown is
// not, and the callers return before they get here with it.
const Format& FormatFor(PictureFormat kind) {
  return *std::find_if(std::begin(kFormats), std::end(kFormats),
                       [kind](const Format& f) { return f.Kind == kind; });
}

// An SVG file is XML text (after a byte-order mark and blanks) with an svg element near its start.
bool IsSvg(std::string_view head) {
  if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
  const std::size_t start = head.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && head[start] == '<' &&
         head.find("<svg", start) != std::string_view::npos;
}

constexpr const char* kUnknown =
    "not a picture file of a kind that is read (BMP, PNG, JPEG, WebP, GIF or SVG)";

}  // namespace

PictureFormat FormatOf(const std::uint8_t* head, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(head), size);
  for (const Format& format : kFormats) {
    // An empty signature would match any file, so the SVG entry is passed over here and tried only
    // after the loop.
    if (format.Length == 0 ||
        bytes.substr(0, format.Length) != std::string_view(format.Signature, format.Length))
      continue;
    // RIFF is a container for other kinds of data too, such as WAV sound; bytes 8 to 11 name the
    // content. The length is tested first because substr throws when it starts beyond the end.
    if (format.Kind == PictureFormat::Webp && (bytes.size() < 12 || bytes.substr(8, 4) != "WEBP"))
      continue;
    return format.Kind;
  }
  return IsSvg(bytes) ? PictureFormat::Svg : PictureFormat::Unknown;
}

namespace {

// The file's format, with its first bytes read; Unknown with `problem` set when it cannot be
// read or is no picture.
PictureFormat Sniff(const PictureBytes& file, std::string& problem) {
  if (!file.Problem().empty()) {
    problem = file.Problem();
    return PictureFormat::Unknown;
  }
  // Read fails when asked for more than the file holds, so a shorter file is asked for just its
  // own size. An empty file gives a head of 0 bytes and ends as Unknown.
  const std::size_t head =
      static_cast<std::size_t>(std::min<std::uint64_t>(file.Size(), kHeadBytes));
  const auto bytes = file.Read(head);
  if (!bytes) {
    problem = kCannotRead;
    return PictureFormat::Unknown;
  }
  const PictureFormat format = FormatOf(bytes.get(), head);
  if (format == PictureFormat::Unknown) problem = kUnknown;
  return format;
}

std::string ReadWhole(const PictureBytes& file, PictureFormat format, const PictureBudget& budget,
                      RowSink& sink) {
  const auto size = static_cast<std::size_t>(file.Size());
  const auto data = file.Read(size);
  if (!data) return kCannotRead;
  // Read is null for BMP, so callers must have dealt with that format before.
  return FormatFor(format).Read(data.get(), size, budget, sink);
}

}  // namespace

std::string ReadPictureRows(const std::string& path, RowSink& sink, const PictureBudget& budget) {
  // With kPictureBudget the limit is 64,000,000 * 4 + 1,048,576 = 257,048,576 bytes; a larger file
  // is refused at opening, which Sniff reports through Problem().
  const PictureBytes file(path.c_str(), LargestFile(budget));
  std::string problem;
  const PictureFormat format = Sniff(file, problem);
  if (format == PictureFormat::Unknown) return problem;
  if (format == PictureFormat::Bmp) return ReadBmpRows(file, budget, sink);
  return ReadWhole(file, format, budget, sink);
}

std::string PictureFileProblem(const std::string& path, const PictureBudget& budget) {
  const PictureBytes file(path.c_str(), LargestFile(budget));
  std::string problem;
  const PictureFormat format = Sniff(file, problem);
  if (format == PictureFormat::Unknown) return problem;
  if (format == PictureFormat::Bmp) return DibFileProblem(path.c_str(), budget);
  // The decoder needs a sink even when only its verdict is wanted.
  DiscardedRows nothing;
  return ReadWhole(file, format, budget, nothing);
}

}  // namespace gdi
