// ZSoundViewer: a sound of the content, wave audio or MIDI music. It shows the sound's title,
// its waveform (one band per channel; for MIDI the notes as bars), a progress bar, the time
// played of its length and its state: "Ready" until it is played, "Playing" while it plays,
// "Played" after, "Stopped" after a stop. A click on the bar moves the playing position there:
// a sound that plays goes on from that point, any other starts there on its next play.
// The sound plays as the frame library's media sound (frame/media_sound.h) on the host's audio
// device, while the window goes on answering; the viewer follows the audio clock on idle time,
// its bar and time moving as it plays. Without a device (a headless run) a play is over the
// moment it starts. MIDI music is rendered by a General MIDI synthesizer as it plays
// (midi_synth.h). A sound that cannot be read, or music that cannot be played, is reported once,
// and the window says why.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "../frame/media_sound.h"
#include "midi_notes.h"
#include "viewer_files.h"
#include "viewer_window.h"
#include "wave_samples.h"

namespace viewers {

class ZSoundViewer : public ZViewerWindow {
 public:
  enum class Kind { Wave, Midi };
  enum class State { Ready, Playing, Played, Stopped };

  ZSoundViewer(TWindow* parent, const char* command, Kind kind);
  ~ZSoundViewer() override;

  void CmRewind();
  void CmPlay();
  void CmStop();
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void EvSize(uint sizeType, TSize& size);
  void EvLButtonDown(uint modKeys, TPoint& point);
  bool IdleAction(long idleCount) override;
  // The sound ends with the native window.
  void CleanupWindow() override;

  // Where the frame's play and stop buttons leave room for the viewer.
  static constexpr FrameMargins kMargins{10, 10, 10, 50};

 private:
  void SetState(State state);
  double Seconds() const;
  std::string Times() const;
  // What the device plays from the playing position: nothing without a device, or with `why`
  // set when the sound cannot be played.
  std::unique_ptr<frame::SampleSource> Source(std::string& why) const;
  // Ends the sound that plays, if one does, leaving the playing position where it came to.
  void EndSound();
  void DrawWave(TDC& dc, const TRect& box) const;
  void DrawNotes(TDC& dc, const TRect& box) const;
  // Reports a failure with the sound file; the window says it from then on.
  void Fail(Failure failure, const std::string& why);

  Kind Sort;
  State Now = State::Ready;
  std::string SoundFile;
  std::optional<WaveSummary> Wave;
  std::optional<MidiPiece> Notes;
  std::string Notice;   // what is wrong with the sound, "" when nothing is
  double Position = 0;  // where the next play starts, in seconds; while it plays, where it is
  std::unique_ptr<frame::MediaSound> Sound;  // while it plays on the device

  DECLARE_RESPONSE_TABLE(ZSoundViewer);
};

}  // namespace viewers
