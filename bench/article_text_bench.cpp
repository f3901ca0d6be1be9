// Opening an article in the article text control, as the main article opens it (loaded by name
// and its first page painted): an article 100 times as long as the longest sample article,
// against that sample article itself. The content folder's articles have been read before, as
// they are once a run has opened its first article.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_content.h"
#include "platform/artctl/article_child_window.h"
#include "platform/content/article_library.h"
#include "platform/settings/cd_path.h"
#include "platform/toolkit/window.h"
#include "platform/win/winapi.h"

namespace {

constexpr const char* kMainArticleOptions =
    "showscrollbar=0 showicons=0 singleclick copyentirearticle scalevideofonts=0";

// A window with the main article's text area and the article control in it.
class ArticleScene {
 public:
  ArticleScene() {
    win::Reset();
    SetContentFolder(BenchContent::Folder().string());
    Window = std::make_unique<TWindow>(nullptr, "article");
    Window->Attr.Style = WS_POPUP | WS_VISIBLE;
    Window->Attr.W = 640;
    Window->Attr.H = 360;
    auto* container = new TWindow(Window.get());
    container->Attr.X = 4;
    container->Attr.Y = 60;
    container->Attr.W = 240;
    container->Attr.H = 200;
    container->SetBkgndColor(TColor::Transparent);
    Window->Create();
    Control = ZArticleChildWindow::Make(*container);
    Control->SetOptions(kMainArticleOptions);
    win::PumpMessages();
  }
  ~ArticleScene() {
    Window.reset();
    win::Reset();
  }
  ArticleScene(const ArticleScene&) = delete;
  ArticleScene& operator=(const ArticleScene&) = delete;

  // Loads the article and paints its first page; false when it was not found.
  bool Open(const std::string& name) {
    const bool found = Control->LoadArticle(("name=<" + name + ">").c_str());
    win::PumpMessages();
    return found;
  }

 private:
  std::unique_ptr<TWindow> Window;
  ZArticleChildWindow* Control = nullptr;  // a child of the window's container
};

void OpenArticle(benchmark::State& state, const std::string& name, const char* label) {
  ArticleScene scene;
  if (name.empty() || !scene.Open(name)) state.SkipWithError("the article is not there");
  for (auto _ : state) benchmark::DoNotOptimize(scene.Open(name));
  state.SetLabel(label);
}

std::string LongestSample() {
  SetContentFolder(BenchContent::Folder().string());
  const auto article = content::FindArticleByName(BenchContent::kLongArticle);
  return article ? article->Attribute("Source") : std::string();
}

void BM_OpenLongestSample(benchmark::State& state) {
  OpenArticle(state, LongestSample(), "baseline");
}
void BM_OpenLongArticle(benchmark::State& state) {
  OpenArticle(state, BenchContent::kLongArticle, "goal:max=2");
}

}  // namespace

BENCHMARK(BM_OpenLongestSample)->Name("ArticleOpen/longest_sample")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenLongArticle)->Name("ArticleOpen/100_times_longer")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
