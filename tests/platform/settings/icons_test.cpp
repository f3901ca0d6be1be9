#include "settings/icons.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gdi/memory_dc.h"
#include "gdi/png.h"
#include "settings/sys_color.h"

namespace {

const std::vector<std::string> kCodes = {"ART",  "FACT", "PIC",  "FLAG", "VID",  "ANIM",
                                         "SLDS", "AUD",  "MIDI", "ATLS", "EVNT", "BITE"};

constexpr std::uint32_t kMaskRop = 0x00B8074A;  // brush where the mask is black, else the screen

std::string Hex(Surface::Pixel p) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", p);
  return text;
}

// Draws an icon as a menu line shows it: the image 1:1, and on a marked line the mask laid over
// it with a brush of the line's colour.
void DrawIcon(TDC& dc, ZIcon& icon, int x, int y, const TColor* marked) {
  const TRect size(0, 0, icon.Image.Width(), icon.Image.Height());
  dc.StretchDIBits(size.OffsetBy(x, y), size, icon.Image);
  if (!marked) return;
  TMemoryDC maskDC(dc);
  maskDC.SelectObject(icon.Mask);
  const TBrush brush(*marked);
  dc.SelectObject(brush);
  dc.BitBlt(x, y, size.Width(), size.Height(), maskDC, 0, 0, kMaskRop);
  dc.RestoreBrush();
}

// Saves a sheet of every icon, plain and marked, beside its code, and enlarged three times
// below, as a PNG in the folder named by MX_SETTINGS_SHOTS, when it is set, so that a person can
// judge how the icons read in a menu.
void SaveIconSheet() {
  const char* folder = std::getenv("MX_SETTINGS_SHOTS");
  if (!folder) return;
  std::vector<std::string> codes = kCodes;
  codes.push_back("other");
  const int line = 20;
  const int rows = static_cast<int>(codes.size());
  TBitmap sheet(3 * 140, rows * line * 4 + 8);
  TMemoryDC dc(sheet);
  dc.FillRect(TRect(0, 0, sheet.Width(), sheet.Height()), TBrush(GetAppSysColor(5)));
  const TFont font("MS Sans Serif", 13);
  dc.SelectObject(font);
  dc.SetBkMode(TRANSPARENT);
  const TColor highlight = GetAppSysColor(13);
  for (int i = 0; i < rows; ++i) {
    ZIcon& icon = *GetIcon(codes[static_cast<std::size_t>(i)].c_str(), nullptr);
    const int y = 4 + i * line;
    DrawIcon(dc, icon, 6, y + 2, nullptr);
    dc.SetTextColor(GetAppSysColor(8));
    dc.TextOut(28, y + 3, codes[static_cast<std::size_t>(i)].c_str());
    dc.FillRect(TRect(70, y, 140, y + line), TBrush(highlight));
    DrawIcon(dc, icon, 74, y + 2, &highlight);
    dc.SetTextColor(GetAppSysColor(14));
    dc.TextOut(96, y + 3, codes[static_cast<std::size_t>(i)].c_str());
  }
  const int top = 8 + rows * line;
  dc.StretchBlt(0, top, 3 * 140, 3 * rows * line, dc, 0, 0, 140, rows * line);
  EXPECT_TRUE(WritePng(sheet.GetSurface(), TRect(0, 0, sheet.Width(), sheet.Height()),
                       std::string(folder) + "/settings_icons.png"));
}

TEST(IconsTest, EveryMediaTypeHasItsOwnIconAndEveryOtherCodeTheGenericOne) {
  std::vector<ZIcon*> icons;
  for (const std::string& code : kCodes) {
    ZIcon* icon = GetIcon(code.c_str(), nullptr);
    ASSERT_NE(icon, nullptr) << code;
    EXPECT_EQ(GetIcon(code.c_str(), nullptr), icon) << code << ": made once and kept";
    EXPECT_TRUE(icon->Image.IsOK()) << code;
    EXPECT_EQ(icon->Image.Width(), 16) << code;
    EXPECT_EQ(icon->Image.Height(), 16) << code;
    EXPECT_EQ(icon->Mask.Width(), icon->Image.Width()) << code;
    EXPECT_EQ(icon->Mask.Height(), icon->Image.Height()) << code;
    icons.push_back(icon);
  }
  ZIcon* generic = GetIcon("XYZ", nullptr);
  EXPECT_EQ(GetIcon(nullptr, nullptr), generic);
  EXPECT_EQ(GetIcon("pic", nullptr), generic) << "codes compare exactly";
  EXPECT_EQ(GetIcon("", nullptr), generic);
  icons.push_back(generic);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    for (std::size_t j = i + 1; j < icons.size(); ++j) {
      const bool same = icons[i]->Image.SizeImage() == icons[j]->Image.SizeImage() &&
                        std::memcmp(icons[i]->Image.GetBits(), icons[j]->Image.GetBits(),
                                    icons[i]->Image.SizeImage()) == 0;
      EXPECT_FALSE(same) << "icons " << i << " and " << j << " look the same";
    }
  }
}

// On a marked line the icon's background takes the line's colour and its own pixels stay; on
// an unmarked line its white background matches the menu's.
TEST(IconsTest, MaskIsWhiteExactlyOverTheIconsOwnPixels) {
  const TColor highlight = GetAppSysColor(13);
  std::vector<std::string> codes = kCodes;
  codes.push_back("generic");
  for (const std::string& code : codes) {
    ZIcon& icon = *GetIcon(code.c_str(), nullptr);
    TBitmap plain(16, 16);
    TBitmap marked(16, 16);
    {
      TMemoryDC dc(plain);
      DrawIcon(dc, icon, 0, 0, nullptr);
      TMemoryDC markedDC(marked);
      DrawIcon(markedDC, icon, 0, 0, &highlight);
    }
    int own = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const Surface::Pixel mask = icon.Mask.GetSurface().Get(x, y);
        ASSERT_TRUE(mask == 0 || mask == 0xFFFFFF) << code << " mask at " << x << "," << y;
        const Surface::Pixel image = plain.GetSurface().Get(x, y);
        const Surface::Pixel expected = mask ? image : Surface::FromColor(highlight);
        EXPECT_EQ(Hex(marked.GetSurface().Get(x, y)), Hex(expected))
            << code << " marked at " << x << "," << y;
        if (!mask) {
          EXPECT_EQ(Hex(image), "FFFFFF") << code << " background at " << x << "," << y;
        }
        own += mask ? 1 : 0;
      }
    }
    EXPECT_GT(own, 20) << code << " has hardly any pixels of its own";
    EXPECT_LT(own, 256) << code << " has no background";
  }
  SaveIconSheet();
}

}  // namespace
