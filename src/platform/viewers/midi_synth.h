// MIDI music played where only samples can be played: a General MIDI synthesizer (FluidSynth,
// with a sound font) renders the music block by block as the audio device asks for it, following
// the file's own tempo map, so that it sounds at once whatever the length of the piece.
#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>

#include "../frame/audio_device.h"
#include "midi_notes.h"

namespace viewers {

// Frames a second of the music rendered.
constexpr int kMidiRenderRate = 44100;
// A longer piece is cut there.
constexpr double kMidiLongestSeconds = 600;

// One synthesizer with its sound font. The font loads on a thread of its own from the moment the
// synthesizer is made; the music waits for it on the device's thread, never on the window's.
// It plays one piece at a time: a new one ends the one before.
class MidiSynthesizer : public std::enable_shared_from_this<MidiSynthesizer> {
 public:
  // The process's synthesizer, with the system's General MIDI sound font (sound_font.h), made
  // (and its font begun to load) the first time it is asked for.
  static std::shared_ptr<MidiSynthesizer> Shared();

  explicit MidiSynthesizer(const std::string& soundFont);
  ~MidiSynthesizer();
  MidiSynthesizer(const MidiSynthesizer&) = delete;
  MidiSynthesizer& operator=(const MidiSynthesizer&) = delete;

  // The music of `piece` from `fromSecond` (its tick there by the piece's tempo map): the notes
  // to the last event and the two seconds after it in which the synthesizer lets them ring on,
  // cut at kMidiLongestSeconds. Nothing, with `why` set, when the synthesizer cannot start or
  // play the file. A sound font that cannot be loaded ends the music at once, its Problem()
  // saying why.
  std::unique_ptr<frame::SampleSource> Play(const MidiPiece& piece, double fromSecond,
                                            std::string* why = nullptr);

 private:
  class Music;
  friend class Music;

  // Waits for the sound font: "" once it is loaded, else why it is not.
  const std::string& FontProblem() const { return FontLoaded.get(); }
  // Renders the next frames of piece `piece`; fewer than asked once it has ended or another
  // piece has taken the synthesizer.
  long long Render(std::uint64_t piece, float* samples, long long frames);
  // Ends piece `piece` if it still plays.
  void End(std::uint64_t piece);

  std::mutex Lock;  // the player, the piece and the rendering
  fluid_settings_t* Settings = nullptr;
  fluid_synth_t* Synth = nullptr;
  fluid_player_t* Player = nullptr;
  std::uint64_t Piece = 0;     // the piece that plays, counted from 1
  std::uint64_t SeekTick = 0;  // where the piece that plays goes on its first round
  std::shared_future<std::string> FontLoaded;
  std::string StartProblem;  // why the synthesizer could not start ("" when it did)
};

}  // namespace viewers
