/*
 * Encodes a melody as a single MIDI track: a tempo, a program change, then a note-on and note-off
 * pair for each sounding note. Every event is preceded by the ticks since the one before it, which
 * is how rests and note lengths are expressed.
 */
#include "midi_writer.h"

#include <cstdint>

#include "byte_buffer.h"

namespace {

// Splits the value into groups of 7 bits, highest first, with the top bit set on all but the last:
// 200 becomes 0x81 0x48.
void VariableLength(ByteBuffer& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.U8(groups[--count] | 0x80);
  out.U8(groups[0]);
}

void BigEndian32(ByteBuffer& out, std::uint32_t v) {
  out.U8(v >> 24);
  out.U8(v >> 16);
  out.U8(v >> 8);
  out.U8(v);
}

}  // namespace

std::vector<std::uint8_t> EncodeMidi(const std::vector<MidiNote>& melody, int program,
                                     int microsecondsPerQuarter) {
  // Built apart because the track's length has to come before its bytes.
  ByteBuffer track;
  VariableLength(track, 0);
  track.U8(0xFF);  // tempo
  track.U8(0x51);
  track.U8(3);
  track.U8(microsecondsPerQuarter >> 16);
  track.U8(microsecondsPerQuarter >> 8);
  track.U8(microsecondsPerQuarter);
  VariableLength(track, 0);
  track.U8(0xC0);  // program change, channel 1
  track.U8(program);
  std::uint32_t pendingRest = 0;
  for (const MidiNote& note : melody) {
    if (note.pitch == 0) {
      // A rest emits no event; it lengthens the wait before the next one, and rests in a row add
      // up.
      pendingRest += note.ticks;
      continue;
    }
    VariableLength(track, pendingRest);
    track.U8(0x90);
    track.U8(note.pitch);
    track.U8(note.velocity);
    VariableLength(track, static_cast<std::uint32_t>(note.ticks));
    track.U8(0x80);
    track.U8(note.pitch);
    track.U8(0);
    pendingRest = 0;
  }
  VariableLength(track, pendingRest);
  track.U8(0xFF);  // end of track
  track.U8(0x2F);
  track.U8(0);

  ByteBuffer out;
  out.Text("MThd");
  BigEndian32(out, 6);
  out.U8(0);
  out.U8(0);  // format 0
  out.U8(0);
  out.U8(1);  // one track
  out.U8(kTicksPerQuarter >> 8);
  out.U8(kTicksPerQuarter & 0xFF);
  out.Text("MTrk");
  BigEndian32(out, static_cast<std::uint32_t>(track.Size()));
  for (std::uint8_t b : track.Bytes()) out.U8(b);
  return out.Bytes();
}
