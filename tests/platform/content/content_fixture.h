// Test helpers: the built sample content as the content folder, and scratch content folders
// made from it for tests that damage files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "settings/cd_path.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

inline std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

inline void PutU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Runs each test with the built sample work as the content folder.
class SampleContent : public ::testing::Test {
 protected:
  void SetUp() override { SetContentFolder(MX_CONTENT_DIR); }
  void TearDown() override { SetContentFolder(MX_CONTENT_DIR); }
};

// Runs each test in an empty scratch content folder of its own, even when runs overlap.
class ScratchContent : public ::testing::Test {
 protected:
  void SetUp() override { SetContentFolder(root.string()); }
  void TearDown() override { SetContentFolder(MX_CONTENT_DIR); }

  ScratchFolder Scratch;
  const std::filesystem::path& root = Scratch.Folder();
};
