// Folding the case of every article of the sample work, as the search's index and find in the
// article fold the texts they read. The baseline is the folding the texts had before, of ASCII
// and of the Latin-1 capitals in place, which gives the same answers on these texts but for the
// Greek final sigma (folded as sigma, of the same size); the figure is Unicode's simple folding
// through ICU.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/case_fold.h"

namespace {

std::vector<std::string> SampleTexts() {
  std::vector<std::string> texts;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(MX_CONTENT_DIR) / "articles")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    texts.push_back(text.str());
  }
  return texts;
}

std::string FoldAsciiAndLatin1(std::string text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'A' && c <= 'Z') {
      text[i] = static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xC3 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97)
        text[i + 1] = static_cast<char>(next + 0x20);
      ++i;
    }
  }
  return text;
}

template <typename Fold>
void FoldAll(benchmark::State& state, Fold fold, const char* label) {
  const std::vector<std::string> texts = SampleTexts();
  std::size_t bytes = 0;
  for (const std::string& text : texts) {
    bytes += text.size();
    if (fold(text).size() != base::FoldCase(text).size())
      state.SkipWithError("the two foldings differ");
  }
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(fold(text));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.SetLabel(label);
}

void BM_AsciiAndLatin1(benchmark::State& state) { FoldAll(state, FoldAsciiAndLatin1, "baseline"); }
void BM_Unicode(benchmark::State& state) {
  FoldAll(
      state, [](const std::string& text) { return base::FoldCase(text); }, "goal:max=3");
}

}  // namespace

BENCHMARK(BM_AsciiAndLatin1)->Name("CaseFold/ascii_and_latin1")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Unicode)->Name("CaseFold/unicode_simple")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
