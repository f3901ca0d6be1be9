// The content the benchmarks run on: the sample work with large generated articles beside its
// own, made by mxbenchcontent into a temporary folder when a benchmark first asks for it, and
// removed at exit.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class BenchContent {
 public:
  // The generated articles (tools/bench_content/main.cpp); the long one's attribute "Source"
  // names the sample article it repeats.
  static constexpr const char* kLongArticle = "Long article";
  static constexpr const char* kMedia1000 = "Media 1000";
  static constexpr const char* kMedia10000 = "Media 10000";

  static const std::filesystem::path& Folder() {
    static const BenchContent content;
    return content.Content;
  }

 private:
  BenchContent() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mx-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    Root = pattern;
    Content = Root / "content";
    const std::string command =
        std::string(MX_BIN_DIR "/mxbenchcontent ") + MX_CONTENT_DIR + " " + Content.string();
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  }
  ~BenchContent() {
    std::error_code ignored;
    std::filesystem::remove_all(Root, ignored);
  }

  std::filesystem::path Root;
  std::filesystem::path Content;
};
