// The sound of a viewer (a wave sound, MIDI music, a video's sound track): it plays on the
// host's audio device while the window goes on answering, and says how far it has come by the
// audio clock. One media sound plays at a time: starting one stops the one before, and a sound
// stops when its object goes (its viewer closes). The sounds of qelPlaySound (clicks,
// pronunciations) play beside it.
#pragma once

#include <memory>
#include <string>

#include "audio_device.h"

namespace frame {

class MediaSound {
 public:
  // Writes the trace line `sound "PATH"` and starts `source`, whose first frame is `startSecond`
  // into the sound at `path`. Nothing when there is no audio device or it cannot play: then
  // nothing is heard, and the sound counts as played the moment it starts (a headless run).
  static std::unique_ptr<MediaSound> Start(const std::string& path,
                                           std::unique_ptr<SampleSource> source,
                                           double startSecond);
  ~MediaSound();
  MediaSound(const MediaSound&) = delete;
  MediaSound& operator=(const MediaSound&) = delete;

  // Ends it at once.
  void Stop();
  // Whether it has ended: played to its end, failed, stopped, or stopped by another media sound.
  bool Ended() const { return Playing->Ended(); }
  // Whether it ended by playing to its end (or by its source failing).
  bool Finished() const { return Playing->Finished(); }
  // The audio clock: the second of the sound that the device has come to.
  double Seconds() const;
  // Why its source failed while it played ("" when it did not).
  std::string Problem() const { return Playing->Problem(); }

 private:
  MediaSound(std::shared_ptr<Voice> voice, double startSecond)
      : Playing(std::move(voice)), StartSecond(startSecond) {}

  std::shared_ptr<Voice> Playing;
  double StartSecond;
};

}  // namespace frame
