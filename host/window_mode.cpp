#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

#include "front_end.h"
#include "host_modes.h"
#include "host_window.h"
#include "platform/frame/audio_device.h"
#include "reader_folder.h"
#include "scenario_runner.h"
#include "trace_output.h"
#include "window_place.h"

namespace {

// Frames are shown at about 60 a second while idle work wants time, 10 a second otherwise.
constexpr int kBusyWaitMs = 16;
constexpr int kQuietWaitMs = 100;
// A message of the status line is read in this time; the line is empty again after it.
constexpr std::chrono::seconds kStatusLifetime{12};

// The session in the window: the scenario first, if any, then the user's input until the
// window closes. 1 when a line of the scenario gave an error.
int RunWindow(const HostOptions& options, const SessionSettings& settings, FrontEnd& front,
              std::istream* script) {
  HostSession session(settings, front);
  trace::SetSink(LinesTo(stdout));
  const int errors = script ? ScenarioRunner(session).Run(*script) : 0;

  const auto start = std::chrono::steady_clock::now();
  int frames = 0;
  long idleCount = 0;
  bool idleWanted = true;
  while (true) {
    bool fed = false;
    if (!front.FeedInput(idleWanted ? kBusyWaitMs : kQuietWaitMs, fed)) break;
    if (fed) {
      idleCount = 0;
      idleWanted = true;
    } else {
      idleWanted = win::RunIdle(idleCount++);
    }
    session.Pump();
    // The reader's input may have turned the page: kept at once, as a signal may end the run.
    if (fed) session.KeepTurnedPage();
    ++frames;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if ((options.Frames && frames >= options.Frames) ||
        (options.Seconds > 0 && elapsed.count() >= options.Seconds)) {
      break;
    }
  }
  trace::SetSink({});
  return errors == 0 ? 0 : 1;
}

// Where the window's place is kept: beside the session that --profile keeps, or in the reader's
// own folder; empty: nowhere.
std::filesystem::path PlaceFileFor(const SessionSettings& settings) {
  if (!settings.SessionFile.empty()) return WindowPlaceFile(settings.SessionFile);
  if (!settings.ProfilePath.empty()) return {};
  std::string ignored;
  const std::filesystem::path folder = ReaderFolderFor(settings.ContentDir, ignored);
  return folder.empty() ? folder : WindowPlaceFile(folder / "session.txt");
}

}  // namespace

int RunWindowMode(const HostOptions& options, SessionSettings settings) {
  std::string error;
  std::filesystem::path placeFile = PlaceFileFor(settings);
  const auto front =
      MakeSdlFrontEnd(TSize(THostWindow::kWidth, THostWindow::kHeight),
                      placeFile.empty() ? std::nullopt : ReadWindowPlace(placeFile), error);
  if (!front) {
    std::cerr << "mxhost: " << error << "\n"
              << "The interactive host needs a display (is DISPLAY set?). Without one, use\n"
              << "`mxhost run SCRIPT` or `mxhost tour`; see `mxhost --help`.\n";
    return 3;
  }
  std::ifstream script;
  if (!options.Script.empty()) {
    script.open(options.Script);
    if (!script) {
      std::cerr << "mxhost: cannot read the scenario " << options.Script << "\n";
      return 2;
    }
  }
  // The frame library's sounds play on the window's audio device while the window is open.
  frame::AudioDevice* previousDevice = frame::SetAudioDevice(front->Audio());
  // A reader's print jobs go to the printer or the documents folder, unless --print keeps them.
  settings.DeliverPrints = settings.PrintDir.empty();
  // The reader's own folder keeps the profile, the bookmarks and the place between runs.
  if (settings.ProfilePath.empty()) {
    const ReaderPlace place = ChooseReaderPlace(settings.ContentDir);
    settings.ProfilePath = place.Profile;
    settings.SessionFile = place.Session;
    settings.SeedFolder = place.Seed;
    if (!place.Problem.empty()) {
      placeFile.clear();
      // What it means first, the status line being short.
      const std::string note = " and place are kept only until the host closes: " + place.Problem;
      std::cerr << "mxhost: bookmarks" << note << "\n";
      settings.StartNote = "Bookmarks" + note;
    }
  }
  settings.OpenFirstArticle = options.StartArticle.value_or(options.Script.empty());
  settings.StatusLifetime = kStatusLifetime;
  const int status = RunWindow(options, settings, *front, script.is_open() ? &script : nullptr);
  if (const std::optional<WindowPlace> place = front->Place(); place && !placeFile.empty()) {
    if (!WriteWindowPlace(placeFile, *place, error))
      std::cerr << "mxhost: the window's place cannot be kept: " << error << "\n";
  }
  frame::SetAudioDevice(previousDevice);
  return status;
}
