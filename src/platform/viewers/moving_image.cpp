/*
 * Chooses the player by content: a single file that reads as video is decoded, anything else, a
 * null item included, becomes a frame series.
 */
#include "moving_image.h"

#include "decoded_video.h"
#include "frame_series.h"
#include "video_file.h"

namespace viewers {

std::unique_ptr<MovingImage> MovingImageOf(const content::MediaItem* item) {
  if (item && item->Files.size() == 1 && ReadAsVideo(item->Files.front()))
    return std::make_unique<DecodedVideo>(item->Files.front());
  return std::make_unique<FrameSeries>(item);
}

}  // namespace viewers
