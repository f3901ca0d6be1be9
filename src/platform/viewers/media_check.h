// Whether the viewers will read a media file: for checking a reference work's content before
// a reader meets a file that is refused.
#pragma once

#include <cstddef>
#include <string>

namespace viewers {

// "" when the file at `path`, a file of a media item of type `typeCode` (PIC, FLAG, ATLS, VID,
// ANIM, SLDS: pictures and frames, or a moving image's one video file; AUD and BITE: sounds;
// MIDI: music), will be read by the viewer of that type (the frame library's sound player for a
// pronunciation, BITE); otherwise why not, as the viewer's report says it. Types whose items have
// no files of their own give "no files are read for items of type CODE". `itemFiles` is how many
// files the item has: a moving image of one file may be a video file.
std::string MediaFileProblem(const std::string& typeCode, const std::string& path,
                             std::size_t itemFiles = 1);

}  // namespace viewers
