// Opening a media file of the content (a sound, a piece of music) for its reader, as a regular
// file only (base/regular_file.h), with the reason a viewer gives when it cannot.
#pragma once

#include <string>

#include "base/regular_file.h"

namespace frame {

// The file, or one that is not open with `why` set: "cannot open the file" when it is missing or
// cannot be opened, else what it is ("it is a folder", "it is a FIFO", "it is too large ...").
base::RegularFile OpenMediaFile(const std::string& path, std::string& why,
                                std::uint64_t maxSize = base::kNoSizeLimit);

}  // namespace frame
