// One pointer move that changes the highlight of a media menu, in a menu of 10 lines against one
// of 1,000 lines. A move draws only the line the pointer left and the line it entered, so the
// long menu's move should cost no more than the short one's; the goal allows it 1.5 times.
//
// The pointer goes through the window system as a user's would: the move is injected and the
// queue pumped. The 1,000-line menu does not fit under its button and opens above it, mostly
// off the screen; the moves go between two of its lines that are on the screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "article_media/bookmark_array.h"
#include "entry/startup.h"
#include "media/media_menu.h"
#include "platform/win/winapi.h"

namespace {

constexpr TRect kButton{0, 312, 40, 356};  // in the owner, as the video button stands

class MenuScene {
 public:
  explicit MenuScene(int lines) : Records(std::make_unique<ZBookmark[]>(lines)) {
    win::Reset();
    for (int i = 0; i < lines; ++i) {
      Records[i].SetTypeCode(i % 2 ? "VID" : "ANIM");
      Records[i].Title = "Video number " + std::to_string(i);
      Records[i].Reference = "id=video-" + std::to_string(i);
      List.Add(&Records[i]);
    }
    Host = std::make_unique<TWindow>(nullptr, "host");
    Host->Attr.Style = WS_POPUP | WS_VISIBLE;
    Host->Attr.W = 800;
    Host->Attr.H = 600;
    Host->SetBkgndColor(TColor(40, 80, 160));
    auto* owner = new TWindow(Host.get(), "owner");
    owner->Attr.X = 28;
    owner->Attr.Y = 36;
    owner->Attr.W = 640;
    owner->Attr.H = 360;
    owner->SetBkgndColor(TColor::Transparent);
    Host->Create();
    Menu = new MxMediaMenu(owner, 400, 470, &List, &Selection, &CurrentIndex, kButton, nullptr);
    Menu->Create();
    win::PumpMessages();
    // Two neighbouring lines on the screen, near the menu's last line.
    RECT menu;
    GetWindowRect(Menu->HWindow, &menu);
    const int last = lines - 2;
    X = menu.left + 40;
    YFirst = menu.top + 10 + (last - 1) * Menu->ItemHeight + Menu->ItemHeight / 2;
    YSecond = YFirst + Menu->ItemHeight;
  }
  ~MenuScene() {
    Host.reset();
    win::Reset();
  }
  MenuScene(const MenuScene&) = delete;
  MenuScene& operator=(const MenuScene&) = delete;

  // Moves the pointer onto the other of the two lines.
  void Move() {
    OnSecond = !OnSecond;
    win::InjectMouseMove(X, OnSecond ? YSecond : YFirst);
    win::PumpMessages();
  }
  int Highlight() const { return Menu->HighlightIndex; }

 private:
  std::unique_ptr<ZBookmark[]> Records;
  MxBookmarkArray List;
  std::string Selection;
  int CurrentIndex = -1;
  std::unique_ptr<TWindow> Host;
  MxMediaMenu* Menu = nullptr;  // a child of the owner
  int X = 0;
  int YFirst = 0;
  int YSecond = 0;
  bool OnSecond = false;
};

void MoveHighlight(benchmark::State& state, int lines, const char* label) {
  MenuScene scene(lines);
  scene.Move();
  const int before = scene.Highlight();
  scene.Move();
  if (scene.Highlight() == before || scene.Highlight() < 0) {
    state.SkipWithError("the move did not change the highlight");
  }
  for (auto _ : state) scene.Move();
  state.SetLabel(label);
}

void BM_Move10(benchmark::State& state) { MoveHighlight(state, 10, "baseline"); }
void BM_Move1000(benchmark::State& state) { MoveHighlight(state, 1000, "goal:max=1.5"); }

}  // namespace

BENCHMARK(BM_Move10)->Name("MenuHighlightMove/10_lines")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Move1000)->Name("MenuHighlightMove/1000_lines")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  ModuleStartUp();  // the frame bitmaps are the module's resources
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ModuleShutDown();
  return 0;
}
