// A print job laid out on A4 pages and written as a PDF: margins of 2 cm, the header lines and
// the title at the top of the first page, a media job's picture below them (as wide as the text
// and at most half a page high), then the text, each paragraph wrapped at blanks and carried
// over to as many pages as it needs. Text is set in the font file that draws the job's font on
// screen, at 11 points for a 13-pixel screen font (the title bold and half as large again), and
// each character that file lacks in the face the screen draws it from.
#pragma once

#include <string>

#include "printer.h"

namespace printer {

// Writes the job to the open file `fd` (which stays open); returns "" when written, else why
// not.
std::string WritePdf(const Job& job, int fd);

}  // namespace printer
