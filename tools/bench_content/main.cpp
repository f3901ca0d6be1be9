// mxbenchcontent: the content the benchmarks run on.
//   mxbenchcontent SAMPLE OUT
// OUT becomes a copy of the content folder SAMPLE (its folders and regular files; symbolic links
// are left out, not followed) with these articles added:
//   articles/zz-long.art         "Long article": the longest sample article's text 100 times
//                                (its attribute "Source" names that article)
//   articles/zz-media-1000.art   "Media 1000": 1,000 media items from the sample articles' lists
//   articles/zz-media-10000.art  "Media 10000": 10,000 of them
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_articles.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLongTimes = 100;
constexpr long kFirstNumber = 9001;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// Folders and regular files, never what a symbolic link points to.
void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::file_status status = entry.symlink_status();
    const fs::path target = to / entry.path().filename();
    if (fs::is_directory(status)) {
      CopyFolder(entry.path(), target);
    } else if (fs::is_regular_file(status)) {
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
  }
}

void Make(const fs::path& sample, const fs::path& out) {
  CopyFolder(sample, out);
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(sample / "articles")) {
    if (entry.path().extension() == ".art" && fs::is_regular_file(entry.symlink_status()))
      files.push_back(entry.path());
  }
  if (files.empty()) throw std::runtime_error("no articles in " + (sample / "articles").string());
  std::sort(files.begin(), files.end());
  std::vector<std::string> media;
  ArticleParts longest;
  for (const fs::path& file : files) {
    ArticleParts parts = SplitArticle(ReadText(file));
    media.insert(media.end(), parts.Media.begin(), parts.Media.end());
    if (parts.Text.size() > longest.Text.size()) longest = std::move(parts);
  }
  const fs::path articles = out / "articles";
  WriteText(articles / "zz-long.art",
            RepeatedArticle(longest, "Long article", kFirstNumber, kLongTimes));
  WriteText(articles / "zz-media-1000.art",
            ArticleWithMedia(media, longest.Text, "Media 1000", kFirstNumber + 1, 1000));
  WriteText(articles / "zz-media-10000.art",
            ArticleWithMedia(media, longest.Text, "Media 10000", kFirstNumber + 2, 10000));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: mxbenchcontent SAMPLE OUT\n", stderr);
    return 2;
  }
  try {
    Make(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mxbenchcontent: %s\n", e.what());
    return 1;
  }
}
