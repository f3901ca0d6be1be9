// mxsearchcontent: a reference work of many generated articles, for measuring the search.
//   mxsearchcontent OUT COUNT
// OUT/articles gets COUNT articles, gen-N.art for N from 1, each with a title of three words and
// four paragraphs of sixty. The words are made of syllables, 6,000 of them, drawn so that a few
// are common and most are rare, as in a real text; the same COUNT always gives the same work.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kWords = 6000;
constexpr int kTitleWords = 3;
constexpr int kParagraphs = 4;
constexpr int kParagraphWords = 60;
constexpr long kFirstNumber = 100001;

constexpr const char* kSyllables[] = {"ka",  "lo",  "mi",  "ne",  "ru",  "sa",  "te",   "vo",
                                      "bri", "dan", "gor", "hel", "jun", "pol", "quer", "zim"};
constexpr int kSyllableCount = sizeof(kSyllables) / sizeof(kSyllables[0]);

// A small fixed generator, so that the work is the same on every machine.
class Random {
 public:
  std::uint32_t Next() {
    State = State * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(State >> 33);
  }
  // Skewed towards 0: most draws fall on the first words.
  int Word() {
    const double u = (Next() % 1000000) / 1000000.0;
    return static_cast<int>(kWords * u * u * u);
  }

 private:
  std::uint64_t State = 0x2545F4914F6CDD1Dull;
};

std::string WordOf(int n) {
  std::string word;
  for (int i = 0; i < 3 || n > 0; ++i) {
    word += kSyllables[n % kSyllableCount];
    n /= kSyllableCount;
  }
  return word;
}

void Write(const fs::path& folder, int count) {
  std::vector<std::string> words;
  for (int i = 0; i < kWords; ++i) words.push_back(WordOf(i));
  Random random;
  fs::create_directories(folder / "articles");
  for (int n = 1; n <= count; ++n) {
    std::string title;
    for (int w = 0; w < kTitleWords; ++w) {
      std::string word = words[static_cast<std::size_t>(random.Word())];
      word[0] = static_cast<char>(word[0] - 'a' + 'A');
      title += (w ? " " : "") + word;
    }
    std::string text = "Name: Gen " + std::to_string(n) +
                       "\nNumber: " + std::to_string(kFirstNumber + n) + "\nTitle: " + title +
                       "\n\n[text]\n";
    for (int p = 0; p < kParagraphs; ++p) {
      for (int w = 0; w < kParagraphWords; ++w) {
        text += (w ? " " : "") + words[static_cast<std::size_t>(random.Word())];
      }
      text += ".\n\n";
    }
    const fs::path file = folder / "articles" / ("gen-" + std::to_string(n) + ".art");
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mxsearchcontent OUT COUNT\n");
    return 2;
  }
  try {
    const int count = std::stoi(argv[2]);
    if (count < 1) throw std::runtime_error("COUNT must be at least 1");
    Write(argv[1], count);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mxsearchcontent: %s\n", e.what());
    return 1;
  }
  return 0;
}
