/*
 * Gives callers a font as a plain value: both constructors end in FontInstance::Create, and the
 * queries forward to the shared instance. Font is therefore set after construction, and the
 * queries use it without a null check.
 */
#include "font.h"

#include <cstring>

#include "font_engine.h"

TFont::TFont(const char* facename, int height, int width, int escapement, int orientation,
             int weight, std::uint8_t pitchAndFamily, std::uint8_t italic, std::uint8_t underline,
             std::uint8_t strikeOut, std::uint8_t charSet, std::uint8_t outputPrecision,
             std::uint8_t clipPrecision, std::uint8_t quality) {
  LOGFONT log;
  log.lfHeight = height;
  log.lfWidth = width;
  log.lfEscapement = escapement;
  log.lfOrientation = orientation;
  log.lfWeight = weight;
  log.lfItalic = italic;
  log.lfUnderline = underline;
  log.lfStrikeOut = strikeOut;
  log.lfCharSet = charSet;
  log.lfOutPrecision = outputPrecision;
  log.lfClipPrecision = clipPrecision;
  log.lfQuality = quality;
  log.lfPitchAndFamily = pitchAndFamily;
  // Copies at most 31 characters; the field starts zeroed, so a longer name is cut but still ends
  // in a null.
  if (facename) std::strncpy(log.lfFaceName, facename, sizeof(log.lfFaceName) - 1);
  Font = gdi::FontInstance::Create(log);
}

TFont::TFont(const LOGFONT& logFont) : Font(gdi::FontInstance::Create(logFont)) {}

HFONT TFont::GetHandle() const { return Font->Handle(); }

LOGFONT TFont::GetObject() const { return Font->Log(); }

TEXTMETRIC TFont::GetTextMetrics() const { return Font->Metrics(); }
