#include "sound_viewer.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "../frame/messages.h"
#include "../frame/sound.h"
#include "../frame/wave_file.h"
#include "midi_render.h"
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
  if (Item() && !Item()->Files.empty()) SoundFile = Item()->Files.front();
  if (!SoundFile.empty()) {
    std::string why;
    if (Sort == Kind::Midi) {
      Notes = ReadMidiNotes(SoundFile, &why);
    } else {
      Wave = SummarizeWave(SoundFile, kPeakSlices, &why);
    }
    if (!Wave && !Notes) Fail(Failure::Read, why);
  }
  PlaceInParent(kMargins);
}

ZSoundViewer::~ZSoundViewer() {
  if (!Rendered.empty()) {
    std::error_code ignored;
    std::filesystem::remove(Rendered, ignored);
  }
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

std::string ZSoundViewer::PlayableFile() {
  if (Sort == Kind::Wave) return Wave ? SoundFile : std::string();
  if (!Notes || !Notice.empty()) return {};
  if (Rendered.empty()) {
    const auto file =
        std::filesystem::temp_directory_path() /
        ("mxviewer-" + std::to_string(::getpid()) + "-" + std::to_string(GetHandle()) + ".wav");
    if (const std::string problem = RenderMidiToWave(SoundFile, file.string(), FindSoundFont());
        !problem.empty()) {
      std::error_code ignored;
      std::filesystem::remove(file, ignored);
      Fail(Failure::Play, problem);
      return {};
    }
    Rendered = file.string();
  }
  return Rendered;
}

double ZSoundViewer::Seconds() const { return Wave ? Wave->Seconds : Notes ? Notes->Seconds : 0; }

std::string ZSoundViewer::Times() const {
  return PlayingTimes(Now == State::Played ? Seconds() : Position, Seconds());
}

void ZSoundViewer::CmRewind() {
  Position = 0;
  SetState(State::Ready);
}

void ZSoundViewer::CmStop() { SetState(State::Stopped); }

void ZSoundViewer::CmPlay() {
  const std::string file = PlayableFile();
  if (file.empty()) return;
  if (Position >= Seconds()) Position = 0;
  SetState(State::Playing);
  UpdateWindow();
  const TWindowTracker self(this);
  PlayFromPosition(file);
  if (self.Deleted()) return;
  Position = 0;
  SetState(State::Played);
}

void ZSoundViewer::PlayFromPosition(const std::string& file) {
  if (Position <= 0) {
    qelPlaySound(file.c_str(), 0);
    return;
  }
  const auto rest =
      std::filesystem::temp_directory_path() /
      ("mxviewer-" + std::to_string(::getpid()) + "-" + std::to_string(GetHandle()) + "-rest.wav");
  if (const std::string problem = frame::WritePlainWave(file, rest.string(), Position);
      problem.empty()) {
    qelPlaySound(rest.string().c_str(), 0);
  } else {
    Fail(Failure::Play, problem);
  }
  std::error_code ignored;
  std::filesystem::remove(rest, ignored);
}

void ZSoundViewer::EvLButtonDown(uint, TPoint& point) {
  const TRect bar = ProgressBarArea(GetClientRect());
  if (!(Wave || Notes) || !Notice.empty() || !bar.Contains(point)) return;
  Position = ProgressAt(bar, point.x) * Seconds();
  if (Now == State::Played) Now = State::Ready;
  TraceSeek(Times());
  Invalidate();
}

void ZSoundViewer::DrawWave(TDC& dc, const TRect& box) const {
  const TBrush ink(Now == State::Played ? kInkPlayed : kInk);
  const int bands = static_cast<int>(Wave->Peaks.size());
  for (int band = 0; band < bands; ++band) {
    const int top = box.top + box.Height() * band / bands;
    const int bottom = box.top + box.Height() * (band + 1) / bands;
    const int middle = (top + bottom) / 2;
    const int reach = std::max(0, (bottom - top) / 2 - 2);
    const std::vector<float>& peaks = Wave->Peaks[static_cast<std::size_t>(band)];
    for (int x = box.left; x < box.right; ++x) {
      const auto slice = static_cast<std::size_t>((x - box.left) * kPeakSlices / box.Width());
      const int half = std::max(1, static_cast<int>(peaks[slice] * reach));
      dc.FillRect(TRect(x, middle - half, x + 1, middle + half), ink);
    }
  }
}

void ZSoundViewer::DrawNotes(TDC& dc, const TRect& box) const {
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
    const int top = box.bottom - 2 - (note.Pitch - low + 1) * (box.Height() - 4) / span;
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
