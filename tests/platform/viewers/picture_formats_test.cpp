// Pictures of every format the viewers read, each written in the test by its library's own
// encoder, drawn by the viewers and compared pixel by pixel with the library's own decoding:
// what a viewer shows is what the library decodes, its opacity over the viewer's ground. A file
// is known by its content: each is put where the sample work has a BMP file, under its name.
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gdi/picture_rows.h"
#include "support/picture_files.h"
#include "viewers/media_check.h"
#include "viewers_fixture.h"

namespace {

using picture_test::Bytes;
using picture_test::Image;

const Surface::Pixel kPictureGround = 0x28282C;  // the picture viewer's (40, 40, 44)
const Surface::Pixel kSea = 0xB0CEE8;            // the atlas viewer's (176, 206, 232)
// The picture viewer's window in the media frame: a picture of this size is shown 1:1.
constexpr int kShownW = 318, kShownH = 308;

std::string Hex(Surface::Pixel p) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(p));
  return text;
}

// What a pixel with straight opacity shows over the ground.
Surface::Pixel Over(std::uint32_t argb, Surface::Pixel ground) {
  return gdi::OverGround(argb, ground, gdi::Opacity::Alpha);
}

// librsvg's own drawing of an SVG file at w x h, over `ground` (cairo lays it on).
Image RenderSvg(const std::string& svg, int w, int h, Surface::Pixel ground) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  EXPECT_NE(handle, nullptr);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, ((ground >> 16) & 0xFF) / 255.0, ((ground >> 8) & 0xFF) / 255.0,
                       (ground & 0xFF) / 255.0);
  cairo_paint(cr);
  const RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
  EXPECT_TRUE(rsvg_handle_render_document(handle, cr, &viewport, &error));
  cairo_surface_flush(surface);
  Image p{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
  for (int y = 0; y < h; ++y)
    std::memcpy(p.Argb.data() + static_cast<std::size_t>(y) * w,
                cairo_image_surface_get_data(surface) + cairo_image_surface_get_stride(surface) * y,
                4 * static_cast<std::size_t>(w));
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return p;
}

class PictureFormats : public ViewerTest {
 protected:
  // The screen pixels of `viewer`'s rectangle `part` (client coordinates) against `expected`
  // (its pixel (x, y) for the screen's (part.left + x, part.top + y)): the first that differs.
  static ::testing::AssertionResult ShowsAt(
      HWND viewer, const TRect& part, const std::function<Surface::Pixel(int, int)>& expected) {
    RECT r;
    GetWindowRect(viewer, &r);
    for (int y = 0; y < part.Height(); ++y)
      for (int x = 0; x < part.Width(); ++x) {
        const Surface::Pixel shown =
            win::Screen().Get(r.left + part.left + x, r.top + part.top + y);
        if (shown != expected(x, y))
          return ::testing::AssertionFailure()
                 << "pixel (" << x << ", " << y << ") shows " << Hex(shown) << ", the library "
                 << Hex(expected(x, y));
      }
    return ::testing::AssertionSuccess();
  }

  HWND ShowPicture(const Bytes& file, int& enlarge) {
    UseContentWith({{"pictures/danube-delta.bmp", file}});
    Trace.clear();
    std::string article;
    const HWND viewer = mxpicture(Frame->GetHandle(), "id=danube-delta md=PIC", article, enlarge);
    win::PumpMessages();
    return viewer;
  }
};

struct RasterCase {
  const char* Name;
  std::function<Bytes()> Make;
  std::function<Image(const Bytes&)> Decode;  // the library's own
};
void PrintTo(const RasterCase& c, std::ostream* out) { *out << c.Name; }

Image Photo(bool alpha = false) { return picture_test::Photo(kShownW, kShownH, 7, alpha); }

// A flag of four colours, one of them half clear, in 4-bit indices.
Bytes PaletteFlag() {
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(kShownW) * kShownH);
  for (int y = 0; y < kShownH; ++y)
    for (int x = 0; x < kShownW; ++x)
      indices[static_cast<std::size_t>(y) * kShownW + x] =
          static_cast<std::uint8_t>(x < kShownW / 3       ? 0
                                    : x < 2 * kShownW / 3 ? 1
                                    : y < 100             ? 2
                                                          : 3);
  return picture_test::PalettePngOf(kShownW, kShownH,
                                    {0xFF002395, 0xFFFFFFFF, 0xFFED2939, 0x80FFCD00}, indices, 4);
}

const RasterCase kRasters[] = {
    {"PngColours", [] { return picture_test::PngOf(Photo(), PNG_FORMAT_BGR); },
     picture_test::DecodePng},
    {"PngWithAlpha", [] { return picture_test::PngOf(Photo(true), PNG_FORMAT_BGRA); },
     picture_test::DecodePng},
    {"PngGrey", [] { return picture_test::PngOf(Photo(), PNG_FORMAT_GRAY); },
     picture_test::DecodePng},
    {"PngGreyWithAlpha", [] { return picture_test::PngOf(Photo(true), PNG_FORMAT_GA); },
     picture_test::DecodePng},
    {"PngSixteenBitLinear",
     [] { return picture_test::PngOf(Photo(true), PNG_FORMAT_LINEAR_RGB_ALPHA); },
     picture_test::DecodePng},
    {"PngColourTable", PaletteFlag, picture_test::DecodePng},
    {"PngInterlaced", [] { return picture_test::InterlacedPngOf(Photo(true)); },
     picture_test::DecodePng},
    {"Jpeg420", [] { return picture_test::JpegOf(Photo(), 90, TJSAMP_420); },
     picture_test::DecodeJpeg},
    {"JpegProgressive444",
     [] { return picture_test::JpegOf(Photo(), 85, TJSAMP_444, TJFLAG_PROGRESSIVE); },
     picture_test::DecodeJpeg},
    {"JpegGrey", [] { return picture_test::JpegOf(Photo(), 90, TJSAMP_GRAY); },
     picture_test::DecodeJpeg},
    {"WebpLossy", [] { return picture_test::WebpOf(Photo(), false); }, picture_test::DecodeWebp},
    {"WebpLosslessWithAlpha", [] { return picture_test::WebpOf(Photo(true), true); },
     picture_test::DecodeWebp},
};

class RasterFormats : public PictureFormats, public ::testing::WithParamInterface<RasterCase> {};

TEST_P(RasterFormats, AreDrawnAsTheLibraryDecodesThem) {
  const Bytes file = GetParam().Make();
  const Image decoded = GetParam().Decode(file);
  ASSERT_EQ(decoded.Width, kShownW);
  int enlarge = -1;
  const HWND viewer = ShowPicture(file, enlarge);
  EXPECT_TRUE(Reports().empty()) << Reports().front();
  EXPECT_EQ(enlarge, 0);
  EXPECT_TRUE(ShowsAt(viewer, TRect(0, 0, kShownW, kShownH),
                      [&](int x, int y) { return Over(decoded.At(x, y), kPictureGround); }));
}

INSTANTIATE_TEST_SUITE_P(Pictures, RasterFormats, ::testing::ValuesIn(kRasters),
                         [](const auto& info) { return std::string(info.param.Name); });

// The first image of a GIF on its screen, clear where the image does not reach and at its
// transparent index; interlaced rows in their places.
TEST_F(PictureFormats, AGifShowsItsFirstImageOnItsScreen) {
  for (const bool interlaced : {false, true}) {
    picture_test::GifPicture gif{
        kShownW, kShownH, 20,        30, 200, 150, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF},
        {},      3,       interlaced};
    for (int y = 0; y < gif.Height; ++y)
      for (int x = 0; x < gif.Width; ++x)
        gif.Indices.push_back(static_cast<std::uint8_t>((x / 7 + y / 5) % 4));
    int enlarge = -1;
    const HWND viewer = ShowPicture(picture_test::GifOf(gif), enlarge);
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(ShowsAt(viewer, TRect(0, 0, kShownW, kShownH), [&](int x, int y) -> Surface::Pixel {
      const int fx = x - gif.Left, fy = y - gif.Top;
      if (fx < 0 || fy < 0 || fx >= gif.Width || fy >= gif.Height) return kPictureGround;
      const int index = gif.Indices[static_cast<std::size_t>(fy) * gif.Width + fx];
      return index == gif.Transparent ? kPictureGround : gif.Colours[index];
    })) << (interlaced ? "interlaced" : "in order");
    DestroyWindow(viewer);
  }
}

// An SVG picture is drawn at the size it is shown, in the picture viewer and in the atlas at
// each zoom step: what librsvg draws at that size, not a smaller drawing made larger.
TEST_F(PictureFormats, AnSvgPictureIsDrawnAtTheSizeItIsShown) {
  const std::string svg = picture_test::SvgFlag(300, 200);
  int enlarge = -1;
  const HWND picture = ShowPicture(Bytes(svg.begin(), svg.end()), enlarge);
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(enlarge, 0) << "300 x 200 fits the window";
  // 300 x 200 fitted into 318 x 308: 318 x 212, 48 rows down.
  const Image drawn = RenderSvg(svg, 318, 212, kPictureGround);
  EXPECT_TRUE(ShowsAt(picture, TRect(0, 48, 318, 260),
                      [&](int x, int y) { return drawn.At(x, y) & 0xFFFFFF; }));
  DestroyWindow(picture);

  UseContentWith({{"maps/danube.bmp", Bytes(svg.begin(), svg.end())}});
  std::string article;
  const HWND atlas = mxatlas(Frame->GetHandle(), "id=danube-map md=ATLS", article);
  win::PumpMessages();
  Command(atlas, CM_ZOOM_IN);
  Command(atlas, CM_ZOOM_IN);
  // At 4x the map is 1272 x 848 about the window's centre (159, 154): its pixel (477, 270) at
  // the window's top left.
  const Image zoomed = RenderSvg(svg, 1272, 848, kSea);
  EXPECT_TRUE(ShowsAt(atlas, TRect(0, 0, 318, 130),
                      [&](int x, int y) { return zoomed.At(x + 477, y + 270) & 0xFFFFFF; }));
  SaveShotTo("MX_VIEWER_SHOTS", "svg-atlas-zoomed", kFrameRect);
}

// An SVG file that refers to another file, inside the content folder or outside it, draws
// nothing of it: only what the file itself holds is drawn.
TEST_F(PictureFormats, AnSvgPictureLoadsNothingItRefersTo) {
  const Bytes png = picture_test::PngOf(picture_test::Photo(40, 40, 2), PNG_FORMAT_BGR);
  const std::string outside = Scratch.Write("outside.png", std::string(png.begin(), png.end()));
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "width=\"318\" height=\"308\">\n"
      "  <image x=\"0\" y=\"0\" width=\"159\" height=\"308\" xlink:href=\"file://" +
      outside +
      "\"/>\n"
      "  <image x=\"159\" y=\"0\" width=\"159\" height=\"308\" href=\"inside.png\"/>\n"
      "</svg>\n";
  UseContentWith(
      {{"pictures/danube-delta.bmp", Bytes(svg.begin(), svg.end())}, {"pictures/inside.png", png}});
  std::string article;
  int enlarge = 0;
  const HWND viewer = mxpicture(Frame->GetHandle(), "id=danube-delta md=PIC", article, enlarge);
  win::PumpMessages();
  EXPECT_TRUE(Reports().empty());
  EXPECT_TRUE(
      ShowsAt(viewer, TRect(0, 0, kShownW, kShownH), [](int, int) { return kPictureGround; }));
}

// Of an animated WebP file, its first frame; a CMYK JPEG's inks in the colours they print.
TEST_F(PictureFormats, AnAnimationShowsItsFirstFrameAndCmykItsInks) {
  const Image first = Photo(true);
  const Image second = picture_test::Photo(kShownW, kShownH, 99);
  int enlarge = -1;
  HWND viewer = ShowPicture(picture_test::AnimatedWebpOf({first, second}), enlarge);
  EXPECT_TRUE(Reports().empty());
  EXPECT_TRUE(ShowsAt(viewer, TRect(0, 0, kShownW, kShownH),
                      [&](int x, int y) { return Over(first.At(x, y), kPictureGround); }));
  DestroyWindow(viewer);

  // Four patches of ink, each a quarter: none, full cyan, half magenta, full black.
  const std::uint8_t kInks[4][4] = {{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 128, 0, 0}, {0, 0, 0, 255}};
  const Surface::Pixel kPrinted[4] = {0xFFFFFF, 0x00FFFF, 0xFF7FFF, 0x000000};
  std::vector<std::uint8_t> inks;
  for (int y = 0; y < kShownH; ++y)
    for (int x = 0; x < kShownW; ++x) {
      const auto& ink = kInks[(y < kShownH / 2 ? 0 : 2) + (x < kShownW / 2 ? 0 : 1)];
      inks.insert(inks.end(), ink, ink + 4);
    }
  viewer = ShowPicture(picture_test::CmykJpegOf(kShownW, kShownH, inks), enlarge);
  EXPECT_TRUE(Reports().empty());
  RECT r;
  GetWindowRect(viewer, &r);
  for (int patch = 0; patch < 4; ++patch) {
    const Surface::Pixel shown = win::Screen().Get(r.left + kShownW / 4 + patch % 2 * kShownW / 2,
                                                   r.top + kShownH / 4 + patch / 2 * kShownH / 2);
    for (int shift = 0; shift <= 16; shift += 8)
      EXPECT_NEAR(static_cast<int>((shown >> shift) & 0xFF),
                  static_cast<int>((kPrinted[patch] >> shift) & 0xFF), 3)
          << "patch " << patch << " shows " << Hex(shown);
  }
}

// A photograph taken with the camera turned: its rows are the sensor's, and its Exif data says
// how they stand. The picture is shown as it was taken, each corner of the stored picture where
// Exif's orientation puts it, a quarter turn swapping its width and height.
struct TurnedPhoto {
  int Orientation;
  // Where the stored picture's top-left, top-right and bottom-left corners show: 0 top left, 1
  // top right, 2 bottom left, 3 bottom right.
  int Corners[3];
};
void PrintTo(const TurnedPhoto& c, std::ostream* out) { *out << c.Orientation; }

class TurnedPhotos : public PictureFormats, public ::testing::WithParamInterface<TurnedPhoto> {};

TEST_P(TurnedPhotos, StandAsTheyWereTaken) {
  const TurnedPhoto& c = GetParam();
  const bool quarterTurn = c.Orientation >= 5;
  // Stored so that, turned, it fills the viewer 1:1: quarters of red, green, blue and white.
  const int w = quarterTurn ? kShownH : kShownW, h = quarterTurn ? kShownW : kShownH;
  const Surface::Pixel kQuarters[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  Image stored{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      stored.Argb[static_cast<std::size_t>(y) * w + x] =
          0xFF000000u | kQuarters[(y < h / 2 ? 0 : 2) + (x < w / 2 ? 0 : 1)];
  const Bytes file = picture_test::WithExifOrientation(picture_test::JpegOf(stored, 95, TJSAMP_444),
                                                       c.Orientation, c.Orientation % 2 == 0);
  int enlarge = -1;
  const HWND viewer = ShowPicture(file, enlarge);
  EXPECT_TRUE(Reports().empty()) << Reports().front();
  RECT r;
  GetWindowRect(viewer, &r);
  const auto shownAt = [&](int corner) {
    return win::Screen().Get(r.left + kShownW / 4 + corner % 2 * kShownW / 2,
                             r.top + kShownH / 4 + corner / 2 * kShownH / 2);
  };
  int seen[4] = {c.Corners[0], c.Corners[1], c.Corners[2],
                 6 - c.Corners[0] - c.Corners[1] - c.Corners[2]};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Surface::Pixel shown = shownAt(seen[quarter]);
    for (int shift = 0; shift <= 16; shift += 8)
      EXPECT_NEAR(static_cast<int>((shown >> shift) & 0xFF),
                  static_cast<int>((kQuarters[quarter] >> shift) & 0xFF), 8)
          << "the stored quarter " << quarter << " shows " << Hex(shown) << " at corner "
          << seen[quarter];
  }
  // Nothing of the viewer's ground shows: the turned picture fills it.
  EXPECT_NE(win::Screen().Get(r.left + 2, r.top + 2), kPictureGround);
  EXPECT_NE(win::Screen().Get(r.left + kShownW - 3, r.top + kShownH - 3), kPictureGround);
}

// Exif's orientations: row 0 of the stored picture at the top, the right, the bottom or the
// left of what is shown, and column 0 along one side of it.
const TurnedPhoto kTurned[] = {
    {1, {0, 1, 2}}, {2, {1, 0, 3}}, {3, {3, 2, 1}}, {4, {2, 3, 0}},
    {5, {0, 2, 1}}, {6, {1, 3, 0}}, {7, {3, 1, 2}}, {8, {2, 0, 3}},
};
INSTANTIATE_TEST_SUITE_P(Pictures, TurnedPhotos, ::testing::ValuesIn(kTurned),
                         [](const auto& info) {
                           return "Orientation" + std::to_string(info.param.Orientation);
                         });

// A frame of a moving image may be of any format too.
TEST_F(PictureFormats, AVideoFrameMayBeAPngPicture) {
  // 156 x 78 fills the frame's 160 x 78 picture area from x 2.
  const Image photo = picture_test::Photo(156, 78, 3);
  UseContentWith({{"video/vienna-tram/frame00.bmp", picture_test::PngOf(photo, PNG_FORMAT_BGR)}});
  std::string article;
  TRect rect(10, 10, 170, 114);
  const HWND video = mxvideo(Frame->GetHandle(), "id=vienna-tram md=VID", rect, article);
  win::PumpMessages();
  EXPECT_TRUE(Reports().empty());
  EXPECT_TRUE(ShowsAt(video, TRect(2, 0, 158, 78),
                      [&](int x, int y) { return photo.At(x, y) & 0xFFFFFF; }));
}

struct Refused {
  const char* Name;
  std::function<Bytes()> Make;
  const char* Reason;  // the start of what the viewer and the check say
};
void PrintTo(const Refused& c, std::ostream* out) { *out << c.Name; }

Bytes Cut(Bytes bytes, std::size_t keep) {
  bytes.resize(keep);
  return bytes;
}

// A PNG whose header claims `w` x `h` over a file of little data.
Bytes PngClaiming(int w, int h) {
  Bytes png = picture_test::PngOf(picture_test::Photo(4, 4, 1), PNG_FORMAT_BGR);
  const auto put = [&png](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
  };
  put(16, static_cast<std::uint32_t>(w));
  put(20, static_cast<std::uint32_t>(h));
  put(29, static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)));  // the header's checksum
  return png;
}

const Refused kRefused[] = {
    {"PngCutShort", [] { return Cut(picture_test::PngOf(Photo(), PNG_FORMAT_BGR), 5000); },
     "PNG data cut short"},
    {"JpegOfNothing",
     [] {
       return Bytes{0xFF, 0xD8, 0xFF, 0xD9};
     },
     "JPEG datastream contains no image"},
    {"WebpCutShort", [] { return Cut(picture_test::WebpOf(Photo(), false), 200); },
     "WebP data cut short"},
    {"GifWithoutImage",
     [] {
       picture_test::GifPicture gif{4, 4, 0, 0, 4, 4, {0, 0xFFFFFF}, Bytes(16, 1)};
       // The header, the screen and its colour table, then the end of the file.
       Bytes bytes = Cut(picture_test::GifOf(gif), 13 + 6);
       bytes.push_back(0x3B);
       return bytes;
     },
     "a GIF file without an image"},
    {"SvgNotWellFormed",
     [] {
       const std::string t = "<svg><rect></svg>";
       return Bytes(t.begin(), t.end());
     },
     "damaged SVG data"},
    {"SvgWithoutSize",
     [] {
       const std::string t = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
       return Bytes(t.begin(), t.end());
     },
     "an SVG picture with neither a size nor a viewBox"},
    {"PngBeyondTheBudget", [] { return PngClaiming(9000, 9000); },
     "9000 x 9000 pixels is more than a picture may have"},
    {"PngBomb", [] { return PngClaiming(7000, 7000); }, "7000 x 7000 pixels is far more than its"},
    {"GifBomb",
     [] {
       picture_test::GifPicture gif{16000, 4000, 0, 0, 1, 1, {0, 0xFFFFFF}, Bytes(1, 1)};
       return picture_test::GifOf(gif);
     },
     "16000 x 4000 pixels is far more than its"},
    {"NoPictureAtAll",
     [] {
       const std::string t = "hello";
       return Bytes(t.begin(), t.end());
     },
     "not a picture file of a kind that is read (BMP, PNG, JPEG, WebP, GIF or SVG)"},
};

class RefusedPictures : public PictureFormats, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedPictures, AreReportedWithTheirReasonAndTheCheckSaysTheSame) {
  const Bytes file = GetParam().Make();
  int enlarge = -1;
  ShowPicture(file, enlarge);
  const std::vector<std::string> reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  const std::string said = "Cannot read pictures/danube-delta.bmp: ";
  const std::size_t at = reports.front().find(said);
  ASSERT_NE(at, std::string::npos) << reports.front();
  const std::string reason = reports.front().substr(
      at + said.size(), reports.front().find("\" where=") - at - said.size());
  EXPECT_EQ(reason.rfind(GetParam().Reason, 0), 0u) << reason;
  EXPECT_EQ(viewers::MediaFileProblem("PIC", ContentFolder() + "/pictures/danube-delta.bmp"),
            reason);
}

INSTANTIATE_TEST_SUITE_P(Pictures, RefusedPictures, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
