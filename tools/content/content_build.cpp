/*
 * Builds a content folder in two phases. CheckFolders first rejects unsuitable folder pairs;
 * FromSources and HandMade then load or generate their files in memory, as maps from relative path
 * to bytes. Only when both have succeeded does BuildContentFolder write: the files from the
 * sources, the generated media and named bitmaps, then the author's own files. Each path written
 * is reported to one BuiltFiles object, whose Finish call ends the build.
 */
#include "content_build.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <vector>

#include "built_files.h"
#include "byte_buffer.h"
#include "catalog.h"
#include "generated_media.h"
#include "named_bitmap_files.h"
#include "source_text.h"
#include "timeline_list.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kProfile = "profile.ini";
constexpr const char* kCatalogue = "media/catalog.txt";
constexpr const char* kPack = "media/media.pak";
constexpr const char* kHandMade = "files";
constexpr const char* kHandMadeReadme = "README.md";  // says what the folder is for; not copied

// What a source folder must hold.
constexpr const char* kRequired[] = {kProfile, "articles", kCatalogue};

// Text files copied as they are: the files of the folder that end so.
struct CopiedTexts {
  const char* Folder;
  // Needs its leading dot, because it is compared with fs::path::extension(), which returns the
  // dot too. The comparison is case-sensitive, so page.ART is not copied.
  const char* Extension;
};
constexpr CopiedTexts kCopiedTexts[] = {{"articles", ".art"}, {"headers", ".hdr"}};

std::vector<std::uint8_t> ReadAll(const fs::path& file) {
  // Binary mode keeps line endings as they are, so copied texts match their sources byte for byte.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Works on the text of the paths alone, so both must already be canonical. Seen from /a/b, the
// path /a/b/c gives c and counts as inside, while /a/x gives ../x and does not. An empty result
// means that no relative path exists, as between two drives.
bool Inside(const fs::path& folder, const fs::path& other) {
  const fs::path relative = other.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

void CheckFolders(const fs::path& source, const fs::path& out) {
  std::string missing;
  for (const char* required : kRequired) {
    if (!fs::exists(source / required))
      missing += std::string(missing.empty() ? "" : ", ") + required;
  }
  if (!missing.empty()) {
    throw std::runtime_error(source.string() + " is not a content source folder: it has no " +
                             missing);
  }
  // weakly_canonical accepts an output folder that does not exist yet, and resolves the links and
  // dots that would hide an overlap from Inside.
  const fs::path from = fs::weakly_canonical(source), to = fs::weakly_canonical(out);
  if (from == to || Inside(from, to) || Inside(to, from)) {
    throw std::runtime_error("the content folder " + out.string() +
                             " must lie outside the source folder " + source.string() +
                             ", and the source outside it");
  }
  if (fs::exists(out) && !fs::is_directory(out))
    throw std::runtime_error(out.string() + " is not a folder");
  // A folder that holds other things is not written into: the build would replace its files.
  if (fs::is_directory(out) && !fs::is_empty(out) && !BuiltFiles(out).FolderWasBuilt() &&
      !fs::exists(out / kProfile)) {
    throw std::runtime_error(out.string() +
                             " holds other files and no content: name a new or empty folder");
  }
}

// The files of a folder of the source, by their paths inside it, sorted.
std::vector<std::string> FilesUnder(const fs::path& folder) {
  std::vector<std::string> files;
  // A missing folder gives an empty list, which is what makes headers, timeline and files optional
  // in a source folder.
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file())
      files.push_back(entry.path().lexically_relative(folder).generic_string());
  }
  // Directory iteration has no fixed order; sorting means files are read, and the first fault met,
  // in the same order on each run.
  std::sort(files.begin(), files.end());
  return files;
}

// Every file made from the sources, by its path in the content folder, with its bytes.
using Files = std::map<std::string, std::vector<std::uint8_t>>;

Files FromSources(const fs::path& source) {
  Files files;
  files[kProfile] = ReadAll(source / kProfile);
  files[kCatalogue] = ReadAll(source / kCatalogue);
  files[kPack] = BuildMediaPack(ParseCatalog((source / kCatalogue).string()));
  for (const CopiedTexts& texts : kCopiedTexts) {
    for (const std::string& name : FilesUnder(source / texts.Folder)) {
      // FilesUnder descends into subfolders, but only texts directly in the folder are taken. Its
      // generic paths separate with a slash on every platform, so this test catches any nesting.
      if (name.find('/') == std::string::npos && fs::path(name).extension() == texts.Extension)
        files[std::string(texts.Folder) + "/" + name] = ReadAll(source / texts.Folder / name);
    }
  }
  for (const std::string& name : FilesUnder(source / "timeline")) {
    const fs::path list(name);
    if (list.has_parent_path() || list.extension() != ".txt") continue;
    // The list timeline/events.txt becomes timeline/events.tmx.
    files["timeline/" + list.stem().string() + ".tmx"] =
        BuildTimelineIndex(ParseTimelineList((source / "timeline" / name).string()));
  }
  return files;
}

// The author's own files, which go over the generated ones but may not replace a file made from
// the sources.
Files HandMade(const fs::path& source, const Files& fromSources) {
  Files files;
  const fs::path folder = source / kHandMade;
  for (const std::string& name : FilesUnder(folder)) {
    if (name == kHandMadeReadme) continue;
    // Only names made from the sources and the build's own list are refused. A name such as
    // pictures/volcano.bmp passes, and later overwrites the generated picture.
    if (fromSources.count(name) || name == kBuiltFilesList) {
      throw std::runtime_error((fs::path(kHandMade) / name).string() + " would replace the " +
                               name + " that the build makes from the sources");
    }
    files[name] = ReadAll(folder / name);
  }
  return files;
}

}  // namespace

void BuildContentFolder(const std::string& sourceFolder, const std::string& outFolder) {
  const fs::path source(sourceFolder), out(outFolder);
  CheckFolders(source, out);
  const Files fromSources = FromSources(source);
  const Files handMade = HandMade(source, fromSources);

  BuiltFiles built(out);
  for (const auto& [name, bytes] : fromSources) {
    WriteFileAtomically((out / name).string(), bytes);
    built.Wrote(name);
  }
  for (const std::string& name : WriteGeneratedMedia(out.string())) built.Wrote(name);
  for (const std::string& name : bitmaps::WriteNamedBitmaps(out / "bitmaps"))
    built.Wrote("bitmaps/" + name);
  // Written after the generated media so that the author's file wins where both have the same
  // path; that path is then reported to built twice.
  for (const auto& [name, bytes] : handMade) {
    WriteFileAtomically((out / name).string(), bytes);
    built.Wrote(name);
  }
  built.Finish();
}
