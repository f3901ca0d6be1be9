// What a benchmark of a viewer stands on: a scratch content folder holding the sample's media
// pack and the files of the benchmark in place of the sample's own, and a host window of the
// screen's size for the viewers to be made in. Both go with the object.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings/cd_path.h"
#include "platform/toolkit/window.h"
#include "platform/win/winapi.h"

class ViewerScene {
 public:
  using Files = std::vector<std::pair<std::string, std::vector<std::uint8_t>>>;

  // `files`: paths in the content folder and their bytes.
  explicit ViewerScene(const Files& files)
      : Root(std::filesystem::temp_directory_path() / ("mx-bench-" + std::to_string(::getpid()))) {
    namespace fs = std::filesystem;
    fs::create_directories(Root / "media");
    fs::copy_file(MX_CONTENT_DIR "/media/media.pak", Root / "media/media.pak",
                  fs::copy_options::overwrite_existing);
    for (const auto& [path, bytes] : files) {
      fs::create_directories((Root / path).parent_path());
      std::ofstream(Root / path, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    }
    SetContentFolder(Root.string());
    win::Reset();
    Window = new TWindow(nullptr, "host");
    Window->Attr.Style = WS_POPUP | WS_VISIBLE;
    Window->Attr.W = 800;
    Window->Attr.H = 600;
    Window->Create();
  }
  ~ViewerScene() {
    delete Window;
    win::Reset();
    std::filesystem::remove_all(Root);
  }
  ViewerScene(const ViewerScene&) = delete;
  ViewerScene& operator=(const ViewerScene&) = delete;

  HWND Host() const { return Window->GetHandle(); }
  const std::filesystem::path& Folder() const { return Root; }

 private:
  std::filesystem::path Root;
  TWindow* Window;
};
