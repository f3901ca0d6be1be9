// The media files of a viewer's item, read so that a file that cannot be read is reported once,
// with the file and the reason, and the viewer can say in its window what is wrong.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "../content/media_item.h"
#include "../gdi/bitmap.h"
#include "../gdi/dib.h"

namespace viewers {

// What could not be done with a media file.
enum class Failure { Read, Play };

// Reports that the media file at `path` cannot be read (or played), as
// `report "Cannot read FILE: WHY"` (FILE relative to the content folder) with `where`, flag 2
// and the unit "viewers".
void ReportFailure(Failure failure, const std::string& path, const std::string& why,
                   const char* where);
// What a viewer says in its window about that file: "Cannot read NAME: WHY." (NAME without its
// folder).
std::string FailureText(Failure failure, const std::string& path, const std::string& why);
// What a viewer says in its window about file `index` of `item` when the content folder refused
// it (its path is "", the refusal reported once when the item was found): "Cannot read NAME: it
// leads out of the content folder." with NAME as the catalogue gives it. "" for a file that
// was not refused.
std::string RefusedText(Failure failure, const content::MediaItem& item, std::size_t index);

// How a picture is brought to the size it is shown at: each pixel the one under its centre, as
// StretchDIBits takes them, or the mean of those it covers (gdi/picture_rows.h).
enum class Scaling { Sampled, Averaged };

// A picture file of an item, drawn at the size its viewer shows it.
struct ShownPicture {
  std::unique_ptr<TBitmap> Pixels;  // null when the file cannot be read
  TSize Size;                       // the picture's own size
  std::string Problem;              // why it cannot be read
};

// The picture at `path` (any format gdi/picture_file.h reads, known by its content) drawn at the
// size that `sizeFor` gives for its own size, any opacity blended over `ground`. A picture that
// cannot be read is reported, with `where`.
ShownPicture DrawPicture(const std::string& path, const std::function<TSize(TSize own)>& sizeFor,
                         Scaling scaling, TColor ground, const char* where);
// The whole picture at its own size (an SVG picture no more than 4096 pixels along a side), any
// opacity blended over `ground`: for printing. !IsOK() when it cannot be read.
std::unique_ptr<TDib> WholePicture(const std::string& path, TColor ground);

}  // namespace viewers
