// What a video viewer plays: a series of picture files shown one after the other
// (frame_series.h), or a video file decoded as it plays (decoded_video.h). The viewer's window
// draws the picture area, the progress bar and the strip from it and hands it the commands, the
// idle rounds and the clicks on the bar.
#pragma once

#include <memory>
#include <string>

#include "../content/media_item.h"
#include "../gdi/dc.h"
#include "../gdi/dib.h"

namespace viewers {

class MovingImage {
 public:
  virtual ~MovingImage() = default;

  // The viewer's window stands: a moving image that plays at once begins (its sound starts).
  virtual void Begin() {}
  // Whether there is nothing to play ("No video").
  virtual bool Empty() const = 0;
  virtual bool Playing() const = 0;
  // How far the playing position is along the video, 0 (the start) to 1 (the end).
  virtual double Done() const = 0;
  // The time played and the length ("0:00.8 / 0:01.5"); "" when nothing is known of them.
  virtual std::string Times() const = 0;

  virtual void Rewind() = 0;
  // Plays on, from the start when it stands at the end.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  // One round of idle time while it plays: true when what the window shows has changed.
  virtual bool Idle() = 0;
  // Moves the playing position to `at` along the video (0 to 1), to the frame there.
  virtual void SeekTo(double at) = 0;

  // Draws the frame shown into `area` (fitted into it, its proportions kept, on black), or says
  // in it why it cannot: the whole area.
  virtual void Draw(TDC& dc, const TRect& area) = 0;
  // The frame shown, whole, for a print job (null: none).
  virtual const TDib* Whole() = 0;
};

// What the item's files are: one video file (known by its content), else a series of picture
// files, one a frame.
std::unique_ptr<MovingImage> MovingImageOf(const content::MediaItem* item);

}  // namespace viewers
