/*
 * Runs a sound viewer as a small state machine around a playing position: the constructor reads
 * the file into Wave or Notes, commands and clicks change Position and Now, and Paint draws from
 * these. CmPlay makes a source, starts the device sound and registers for idle time; IdleAction
 * then copies the sound's clock into Position until the sound has ended. EndSound saves the
 * position before it drops the sound, so a command that sets its own position does so afterwards.
 * A Notice that is not empty blocks playing and seeking.
 */
#include "sound_viewer.h"

#include <algorithm>
#include <cmath>

#include "../frame/idle.h"
#include "../frame/messages.h"
#include "../frame/sound_file_source.h"
#include "midi_synth.h"
#include "sound_font.h"
#include "viewer_drawing.h"
#include "viewers.h"

namespace viewers {
namespace {

constexpr int kPeakSlices = 256;
constexpr int kPad = 8;
const TColor kPanel(236, 240, 244);
const TColor kBox(255, 255, 255);
const TColor kInk(21, 101, 192);
const TColor kInkPlayed(13, 71, 161);

struct StateName {
  ZSoundViewer::State State;
  const char* Text;
};
constexpr StateName kStateNames[] = {
    {ZSoundViewer::State::Ready, "Ready"},
    {ZSoundViewer::State::Playing, "Playing"},
    {ZSoundViewer::State::Played, "Played"},
    {ZSoundViewer::State::Stopped, "Stopped"},
};

const char* NameOf(ZSoundViewer::State state) {
  for (const StateName& name : kStateNames) {
    if (name.State == state) return name.Text;
  }
  return "";
}

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(ZSoundViewer, ZViewerWindow)
  EV_COMMAND(CM_MEDIA_REWIND, CmRewind),
  EV_COMMAND(CM_MEDIA_PLAY, CmPlay),
  EV_COMMAND(CM_MEDIA_STOP, CmStop),
  EV_WM_SIZE,
  EV_WM_LBUTTONDOWN,
END_RESPONSE_TABLE;
// clang-format on

ZSoundViewer::ZSoundViewer(TWindow* parent, const char* command, Kind kind)
    : ZViewerWindow(parent, kind == Kind::Midi ? "ZMidiViewer" : "ZWaveViewer",
                    kind == Kind::Midi ? "midiaudio" : "waveaudio", command),
      Sort(kind) {
  if (Item() && !Item()->Files.empty()) {
    SoundFile = Item()->Files.front();
    Notice = RefusedText(Failure::Read, *Item(), 0);
  }
  if (!SoundFile.empty()) {
    std::string why;
    if (Sort == Kind::Midi) {
      Notes = ReadMidiNotes(SoundFile, &why);
    } else {
      Wave = SummarizeWave(SoundFile, kPeakSlices, &why);
    }
    if (!Wave && !Notes) Fail(Failure::Read, why);
  }
  // The sound font loads while the window opens, so that the music sounds when it is played.
  if (Notes && frame::InstalledAudioDevice()) MidiSynthesizer::Shared();
  PlaceInParent(kMargins);
}

// EndSound skips the idle registration when no sound is held, so it is withdrawn here in any case,
// before the object goes.
ZSoundViewer::~ZSoundViewer() { RegisterIdle(this, 0); }

void ZSoundViewer::CleanupWindow() {
  EndSound();
  ZViewerWindow::CleanupWindow();
}

void ZSoundViewer::Fail(Failure failure, const std::string& why) {
  ReportFailure(failure, SoundFile, why, GetClassName());
  Notice = FailureText(failure, SoundFile, why);
  Invalidate();
}

void ZSoundViewer::SetState(State state) {
  Now = state;
  Invalidate();
}

double ZSoundViewer::Seconds() const { return Wave ? Wave->Seconds : Notes ? Notes->Seconds : 0; }

std::string ZSoundViewer::Times() const {
  // The end of a play sets Position back to 0 for the next one, so in the Played state the full
  // length stands in for the time played.
  return PlayingTimes(Now == State::Played ? Seconds() : Position, Seconds());
}

// A null result has two meanings that the caller tells apart by `why`: left empty, there is no
// device and the play simply ends at once; filled, it is a failure to report. The font is looked
// for before the device counts, so missing fonts are reported without a device too.
std::unique_ptr<frame::SampleSource> ZSoundViewer::Source(std::string& why) const {
  const bool audible = frame::InstalledAudioDevice() != nullptr;
  if (Sort == Kind::Wave) {
    return audible ? frame::SoundFileSource::Open(SoundFile, Position, &why) : nullptr;
  }
  if (FindSoundFont().empty()) {
    why = "no General MIDI sound font is installed";
    return nullptr;
  }
  return audible ? MidiSynthesizer::Shared()->Play(*Notes, Position, &why) : nullptr;
}

void ZSoundViewer::EndSound() {
  if (!Sound) return;
  // The clock has to be read before the reset destroys the sound. It is capped at the length, so
  // that the bar and the time do not run past the end.
  Position = std::min(Sound->Seconds(), Seconds());
  Sound.reset();
  RegisterIdle(this, 0);
}

void ZSoundViewer::CmRewind() {
  EndSound();
  Position = 0;
  SetState(State::Ready);
}

void ZSoundViewer::CmStop() {
  EndSound();
  SetState(State::Stopped);
}

void ZSoundViewer::CmPlay() {
  if (Sound && !Sound->Ended()) return;  // it plays on
  EndSound();
  // EndSound has already run, so a sound that ended before an idle round noticed it is cleared
  // away even when nothing new may start.
  if (!(Wave || Notes) || !Notice.empty()) return;
  // A position at the end, as after a click on the bar's far right, would leave nothing to play,
  // so the play starts over.
  if (Position >= Seconds()) Position = 0;
  std::string why;
  std::unique_ptr<frame::SampleSource> source = Source(why);
  if (!why.empty()) return Fail(Failure::Play, why);
  SetState(State::Playing);
  // The window is repainted at once, so that it says "Playing" before the sound starts.
  UpdateWindow();
  Sound = frame::MediaSound::Start(SoundFile, std::move(source), Position);
  if (Sound) {
    RegisterIdle(this, 1);
    return;
  }
  // No sound was started, so no idle round will ever close this play; its end state is set here,
  // the same one IdleAction sets after a finished sound.
  Position = 0;
  SetState(State::Played);
}

bool ZSoundViewer::IdleAction(long) {
  if (!Sound) return false;
  if (!Sound->Ended()) {
    // The bar and the time move by tenths of a second.
    const double at = std::min(Sound->Seconds(), Seconds());
    // From 1.28 to 1.31 seconds the tenths go from 12 to 13 and the window is repainted; from 1.31
    // to 1.38 they stay at 13 and it is not.
    if (std::floor(at * 10) != std::floor(Position * 10)) Invalidate();
    Position = at;
    return true;
  }
  // Both answers are copied first, because EndSound destroys the sound they come from.
  const bool finished = Sound->Finished();
  const std::string problem = Sound->Problem();
  EndSound();
  if (!problem.empty()) {
    Fail(Failure::Play, problem);
  } else if (finished) {
    Position = 0;
    SetState(State::Played);
  } else {
    SetState(State::Stopped);  // another sound took the device
  }
  return false;
}

void ZSoundViewer::EvLButtonDown(uint, TPoint& point) {
  const TRect bar = ProgressBarArea(GetClientRect());
  if (!(Wave || Notes) || !Notice.empty() || !bar.Contains(point)) return;
  // This is noted before EndSound clears Sound, since it decides whether the play goes on from the
  // new point.
  const bool playing = Sound != nullptr;
  EndSound();
  Position = ProgressAt(bar, point.x) * Seconds();
  // The Played state draws a full bar and the full time whatever Position holds, so it has to be
  // left for the new position to show.
  if (Now == State::Played) Now = State::Ready;
  TraceSeek(Times());
  Invalidate();
  if (playing) CmPlay();
}

void ZSoundViewer::DrawWave(TDC& dc, const TRect& box) const {
  const TBrush ink(Now == State::Played ? kInkPlayed : kInk);
  const int bands = static_cast<int>(Wave->Peaks.size());
  for (int band = 0; band < bands; ++band) {
    // Both edges come from the same formula, so neighbouring bands meet without a gap: a height of
    // 101 with two bands gives edges at 0, 50 and 101.
    const int top = box.top + box.Height() * band / bands;
    const int bottom = box.top + box.Height() * (band + 1) / bands;
    const int middle = (top + bottom) / 2;
    const int reach = std::max(0, (bottom - top) / 2 - 2);
    const std::vector<float>& peaks = Wave->Peaks[static_cast<std::size_t>(band)];
    for (int x = box.left; x < box.right; ++x) {
      // The offset stays below the width, so the slice stays below kPeakSlices: in a box 512 wide
      // the last column, 511, gives slice 255. Peaks must hold that many values for each band.
      const auto slice = static_cast<std::size_t>((x - box.left) * kPeakSlices / box.Width());
      // At least 1, so that silence still draws a thin line, two pixels high.
      const int half = std::max(1, static_cast<int>(peaks[slice] * reach));
      dc.FillRect(TRect(x, middle - half, x + 1, middle + half), ink);
    }
  }
}

void ZSoundViewer::DrawNotes(TDC& dc, const TRect& box) const {
  // Without notes the pitch range below would be inverted, and a length of 0 would be divided by.
  if (Notes->Notes.empty() || Notes->Seconds <= 0) return;
  int low = 127, high = 0;
  for (const MidiNoteEvent& note : Notes->Notes) {
    low = std::min(low, note.Pitch);
    high = std::max(high, note.Pitch);
  }
  const int span = high - low + 1;
  const int bar = std::clamp(box.Height() / span, 2, 8);
  const TBrush ink(Now == State::Played ? kInkPlayed : kInk);
  for (const MidiNoteEvent& note : Notes->Notes) {
    const int left = box.left + static_cast<int>(note.Start / Notes->Seconds * box.Width());
    const int right =
        box.left + static_cast<int>((note.Start + note.Length) / Notes->Seconds * box.Width());
    // The lowest pitch lies at the bottom, with 2 pixels kept free above and below. In a box 104
    // high with pitches 60 to 69 the span is 10: pitch 60 starts 12 above the bottom edge, and
    // pitch 69 starts 102 above it, 2 below the top.
    const int top = box.bottom - 2 - (note.Pitch - low + 1) * (box.Height() - 4) / span;
    // One pixel is taken off the right end to part notes that follow each other, but a very short
    // note keeps a width of one.
    dc.FillRect(TRect(left, top, std::max(right - 1, left + 1), top + bar), ink);
  }
}

void ZSoundViewer::Paint(TDC& dc, bool, TRect&) {
  const TRect client = GetClientRect();
  dc.FillRect(client, TBrush(kPanel));
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(TColor(20, 20, 20));
  dc.SelectObject(TitleFont());
  const TRect titleArea(kPad, kPad, client.right - kPad, kPad + 40);
  const std::string title = Item() ? ItemTitle() : "No sound";
  dc.DrawText(title.c_str(), -1, titleArea, DT_CENTER | DT_WORDBREAK);
  dc.RestoreFont();

  const TRect bar = ProgressBarArea(client);
  const TRect box(kPad, titleArea.bottom + 4, client.right - kPad, bar.top - kPad);
  if (!box.IsEmpty()) {
    dc.FillRect(box, TBrush(kBox));
    if (!Notice.empty()) {
      DrawNotice(dc, box, Notice, TColor(20, 20, 20));
    } else if (Wave) {
      DrawWave(dc, box);
    } else if (Notes) {
      DrawNotes(dc, box);
    }
  }
  const bool playable = (Wave || Notes) && Notice.empty();
  if (playable) {
    // The lower bound keeps a sound of length 0 from dividing by zero.
    DrawProgressBar(dc, bar, Now == State::Played ? 1 : Position / std::max(Seconds(), 1e-9));
  }
  DrawStatusStrip(dc, client,
                  playable         ? NameOf(Now)
                  : Notice.empty() ? "No sound"
                                   : "Cannot play",
                  Wave || Notes ? (Sort == Kind::Midi ? "MIDI " : "") + Times() : "");
}

void ZSoundViewer::EvSize(uint sizeType, TSize& size) {
  TWindow::EvSize(sizeType, size);
  Invalidate();
}

namespace {

HWND MakeSoundViewer(HWND parent, const char* command, std::string& article,
                     ZSoundViewer::Kind kind) {
  // Cleared first, so that a viewer that cannot be made leaves no command of an earlier one
  // behind.
  article.clear();
  TWindow* parentWindow = ViewerParent(parent);
  if (!parentWindow) return 0;
  auto* viewer = ZViewerWindow::Make(new ZSoundViewer(parentWindow, command, kind));
  if (!viewer) return 0;
  article = viewer->ArticleCommand();
  return viewer->GetHandle();
}

}  // namespace
}  // namespace viewers

HWND mxwaveaudio(HWND parent, const char* command, std::string& article) {
  return viewers::MakeSoundViewer(parent, command, article, viewers::ZSoundViewer::Kind::Wave);
}

HWND mxmidiaudio(HWND parent, const char* command, std::string& article) {
  return viewers::MakeSoundViewer(parent, command, article, viewers::ZSoundViewer::Kind::Midi);
}
