#include "pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "../base/utf8.h"
#include "../gdi/dib.h"
#include "../gdi/font.h"
#include "base/c_deleter.h"
#include "cairo_faces.h"
#include "text_layout.h"

namespace printer {
namespace {

constexpr double kPageWidth = 595.28;  // A4, in points
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 56.69;  // 2 cm
// 595.28 - 2 * 56.69 = 481.9 points.
constexpr double kTextWidth = kPageWidth - 2 * kMargin;
constexpr double kPointsPerPixel = 11.0 / 13.0;
constexpr double kTitleScale = 1.5;
constexpr double kLineSpacing = 1.3;    // lines, in font sizes
constexpr double kParagraphGap = 0.35;  // between paragraphs, in lines

using CairoSurface = std::unique_ptr<cairo_surface_t, CDeleter<cairo_surface_destroy>>;
using CairoContext = std::unique_ptr<cairo_t, CDeleter<cairo_destroy>>;

// Cairo takes valid UTF-8 only: a byte that starts no sequence goes in as its character.
std::string Utf8(std::string_view text) { return base::EncodeUtf8(base::DecodeUtf8(text)); }

// The number of bytes of the UTF-8 character that starts at `at`.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  std::size_t end = at;
  base::NextCharacter(text, end);
  return end - at;
}

// Sets lines on pages from the top of the first, starting a page where the next does not fit.
class PageWriter {
 public:
  explicit PageWriter(cairo_t* cr) : Cr(cr) {}

  void UseFont(CairoTextFaces& faces, double size) {
    Faces = &faces;
    cairo_set_font_face(Cr, faces.Main());
    cairo_set_font_size(Cr, size);
    cairo_font_extents(Cr, &Font);
    LineHeight = size * kLineSpacing;
  }

  // One paragraph (UTF-8), wrapped at blanks; a word wider than a line is broken where it
  // reaches the margin. An empty paragraph is an empty line.
  void Paragraph(std::string_view text) {
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t blank = text.find(' ', at);
      const std::string_view word =
          text.substr(at, blank == std::string_view::npos ? std::string_view::npos : blank - at);
      at = blank == std::string_view::npos ? text.size() : blank + 1;
      // Two blanks in a row yield an empty word, which adds just a blank, so "a  b" keeps its
      // spacing inside a line. Blanks at the start of a line are dropped.
      const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
      if (Width(joined) <= kTextWidth) {
        line = joined;
        continue;
      }
      if (!line.empty()) SetLine(line);
      // A word that fits comes back whole and starts the next line; a longer one sets its full
      // lines first and leaves the rest.
      line = BreakLongWord(word);
    }
    SetLine(line);
  }

  void Gap(double lines) { Y += LineHeight * lines; }

  // The picture centred, as wide as the text and at most half a page high.
  void Picture(const TDib& dib) {
    const int w = dib.Width();
    const int h = dib.Height();
    if (w <= 0 || h <= 0) return;
    CairoSurface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return;
    // Cairo wants a flush before its pixels are written directly, and cairo_surface_mark_dirty
    // afterwards.
    cairo_surface_flush(image.get());
    unsigned char* data = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    for (int y = 0; y < h; ++y) {
      // Rows are found by cairo's stride, since a row may be longer than its pixels.
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < w; ++x) {
        const TColor c = dib.GetPixelColor(x, y);
        // RGB24 keeps a pixel in one 32-bit word with red in bits 16 to 23 and the top byte
        // unused: pure red is 0x00FF0000.
        row[x] = static_cast<std::uint32_t>(c.Red() << 16 | c.Green() << 8 | c.Blue());
      }
    }
    cairo_surface_mark_dirty(image.get());
    // The smaller scale wins. A picture of 200 by 400 pixels could grow by 2.41 to the text width
    // but only by 0.91 to half a page, so it is shown about 182 by 364 points.
    const double scale = std::min(kTextWidth / w, (kPageHeight - 2 * kMargin) / 2 / h);
    const double shownHeight = h * scale;
    // This may start a page and reset Y, so it has to come before Y is used to place the picture.
    Room(shownHeight);
    // Saving and restoring keeps the picture's shift and scale away from the text that follows.
    cairo_save(Cr);
    cairo_translate(Cr, kMargin + (kTextWidth - w * scale) / 2, Y);
    cairo_scale(Cr, scale, scale);
    cairo_set_source_surface(Cr, image.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(Cr), CAIRO_FILTER_GOOD);
    cairo_paint(Cr);
    cairo_restore(Cr);
    Y += shownHeight + LineHeight;
  }

 private:
  // Each run of the text in its face, the main face set again after them.
  template <class Each>
  void ForEachRun(std::string_view text, Each each) {
    for (const CairoTextFaces::Run& run : Faces->Runs(text)) {
      cairo_set_font_face(Cr, run.Face);
      each(std::string(run.Text));
    }
    cairo_set_font_face(Cr, Faces->Main());
  }

  double Width(const std::string& text) {
    double width = 0;
    ForEachRun(text, [&](const std::string& run) {
      cairo_text_extents_t extents;
      cairo_text_extents(Cr, run.c_str(), &extents);
      width += extents.x_advance;
    });
    return width;
  }

  // Sets the lines of a word that fills them and returns the rest of it.
  std::string BreakLongWord(std::string_view word) {
    std::string piece;
    for (std::size_t at = 0; at < word.size();) {
      const std::size_t length = CharacterLength(word, at);
      const std::string longer = piece + std::string(word.substr(at, length));
      // An empty piece takes its character even if that alone is too wide, so the loop always
      // moves on. When a line is set, `at` stays put and the same character starts the next piece.
      if (!piece.empty() && Width(longer) > kTextWidth) {
        SetLine(piece);
        piece.clear();
        continue;
      }
      piece = longer;
      at += length;
    }
    return piece;
  }

  void Room(double height) {
    // The lower limit is 841.89 - 56.69 = 785.2 points. At the top of a page no new one is
    // started, so something taller than a page does not leave a blank page before it.
    if (Y > kMargin && Y + height > kPageHeight - kMargin) {
      cairo_show_page(Cr);
      Y = kMargin;
    }
  }

  void SetLine(const std::string& line) {
    Room(LineHeight);
    cairo_move_to(Cr, kMargin, Y + Font.ascent);
    // Each run goes on from where the one before it ended.
    ForEachRun(line, [&](const std::string& run) { cairo_show_text(Cr, run.c_str()); });
    Y += LineHeight;
  }

  cairo_t* Cr;
  CairoTextFaces* Faces = nullptr;
  cairo_font_extents_t Font{};
  double LineHeight = 0;
  double Y = kMargin;
};

// Inner empty lines are kept but a final newline adds nothing: "a\n\nb\n" gives "a", "" and "b".
// The views point into `text`, which must outlive them.
std::vector<std::string_view> Paragraphs(std::string_view text) {
  std::vector<std::string_view> paragraphs;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    paragraphs.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return paragraphs;
}

void SetJob(cairo_t* cr, const Job& job) {
  CairoTextFaces regular(job.FontFace, FW_NORMAL);
  CairoTextFaces bold(job.FontFace, FW_BOLD);
  const double size = std::abs(job.FontHeight != 0 ? job.FontHeight : 13) * kPointsPerPixel;
  cairo_set_source_rgb(cr, 0, 0, 0);
  PageWriter pages(cr);
  pages.UseFont(regular, size);
  for (const std::string& line : job.Header) pages.Paragraph(Utf8(line));
  if (!job.Header.empty()) pages.Gap(1);
  if (!job.Title.empty()) {
    pages.UseFont(bold, size * kTitleScale);
    pages.Paragraph(Utf8(job.Title));
    pages.Gap(0.5);
    pages.UseFont(regular, size);
  }
  if (job.Picture && job.Picture->IsOK()) pages.Picture(*job.Picture);
  for (const std::string_view paragraph : Paragraphs(job.Text)) {
    pages.Paragraph(Utf8(paragraph));
    pages.Gap(kParagraphGap);
  }
}

}  // namespace

std::string WritePdf(const Job& job, int fd) {
  // What the stream wrote to: the file, and the first error met (0: none).
  struct Output {
    int Fd;
    int Error = 0;
  } output{fd};
  const cairo_write_func_t toFile = [](void* closure, const unsigned char* data,
                                       unsigned int length) {
    auto& out = *static_cast<Output*>(closure);
    while (length > 0 && out.Error == 0) {
      const ssize_t n = write(out.Fd, data, length);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        out.Error = n < 0 ? errno : EIO;
        break;
      }
      data += n;
      length -= static_cast<unsigned int>(n);
    }
    return out.Error == 0 ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
  };
  CairoSurface pdf(cairo_pdf_surface_create_for_stream(toFile, &output, kPageWidth, kPageHeight));
  if (cairo_surface_status(pdf.get()) == CAIRO_STATUS_SUCCESS) {
    const std::string title = Utf8(job.Title.empty() ? job.Name : job.Title);
    cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    {
      const CairoContext cr(cairo_create(pdf.get()));
      SetJob(cr.get(), job);
    }
    cairo_surface_finish(pdf.get());
  }
  if (output.Error != 0) return std::strerror(output.Error);
  const cairo_status_t status = cairo_surface_status(pdf.get());
  if (status == CAIRO_STATUS_SUCCESS) return {};
  return cairo_status_to_string(status);
}

}  // namespace printer
