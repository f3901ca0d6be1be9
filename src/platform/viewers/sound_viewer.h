// ZSoundViewer: a sound of the content, wave audio or MIDI music. It shows the sound's title,
// its waveform (one band per channel; for MIDI the notes as bars), a progress bar, the time
// played of its length and its state: "Ready" until it is played, "Playing" while it plays,
// "Played" after, "Stopped" after a stop. A click on the bar moves the playing position there:
// the next play starts at that point (from a plain wave copy of the rest, made for the play).
// Playing goes through the frame library's qelPlaySound, which the interactive host sends to its
// audio device and which returns at once in a headless run; MIDI music is played from a wave
// file that a General MIDI synthesizer renders from it on the first play. A sound that cannot be
// read, or music that cannot be rendered, is reported once, and the window says why.
#pragma once

#include <optional>
#include <string>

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

  // Where the frame's play and stop buttons leave room for the viewer.
  static constexpr FrameMargins kMargins{10, 10, 10, 50};

 private:
  void SetState(State state);
  double Seconds() const;
  std::string Times() const;
  // Plays `file` from the playing position.
  void PlayFromPosition(const std::string& file);
  // The wave file that plays the sound ("" when there is none).
  std::string PlayableFile();
  void DrawWave(TDC& dc, const TRect& box) const;
  void DrawNotes(TDC& dc, const TRect& box) const;
  // Reports a failure with the sound file; the window says it from then on.
  void Fail(Failure failure, const std::string& why);

  Kind Sort;
  State Now = State::Ready;
  std::string SoundFile;
  std::optional<WaveSummary> Wave;
  std::optional<MidiPiece> Notes;
  std::string Rendered;  // a wave file made from MIDI music, removed with the viewer
  std::string Notice;    // what is wrong with the sound, "" when nothing is
  double Position = 0;   // where the next play starts, in seconds

  DECLARE_RESPONSE_TABLE(ZSoundViewer);
};

}  // namespace viewers
