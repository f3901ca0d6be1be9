// The media files of a viewer's item, read so that a file that cannot be read is reported once,
// with the file and the reason, and the viewer can say in its window what is wrong.
#pragma once

#include <memory>
#include <string>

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

// The picture at `path`, with any alpha blended over `ground`. A picture that cannot be read is
// reported and comes back with !IsOK() and the reason in ErrorText().
std::unique_ptr<TDib> ReadPicture(const std::string& path, TColor ground, const char* where);

}  // namespace viewers
