// ZSoundViewer: a sound of the content, wave audio or MIDI music. It shows the sound's title,
// its waveform (one band per channel; for MIDI the notes as bars), its length and its state:
// "Ready" until it is played, "Playing" while it plays, "Played" after, "Stopped" after a stop.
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

  // Where the frame's play and stop buttons leave room for the viewer.
  static constexpr FrameMargins kMargins{10, 10, 10, 50};

 private:
  void SetState(State state);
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

  DECLARE_RESPONSE_TABLE(ZSoundViewer);
};

}  // namespace viewers
