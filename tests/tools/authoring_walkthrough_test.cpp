// The walk-through of docs/content.md, section 9, step by step through the real commands: a copy
// of the sample's source folder, a new article with a hand-made picture and sound, the build,
// the check, and the article opened in mxhost with its picture shown and its sound played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gdi/png.h"
#include "platform/gdi/gdi_test_support.h"
#include "program_run.h"
#include "support/scratch_folder.h"
#include "support/wave_bytes.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kLighthouseRed = 0xC83C28;  // the hand-made picture: one colour

template <class Bytes>
void WriteBytes(const fs::path& file, const Bytes& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

bool HasLine(const std::vector<std::string>& lines, const std::string& wanted) {
  for (const std::string& line : lines)
    if (line == wanted) return true;
  return false;
}

TEST(AuthoringWalkThrough, NewArticleWithAPictureAndASoundBuildsChecksAndOpens) {
  ScratchFolder scratch;
  const fs::path work = scratch.Folder() / "mywork";
  const fs::path built = scratch.Folder() / "mywork-built";

  // 1. A copy of the sample's source folder.
  fs::copy(MX_SOURCE_DIR "/content", work, fs::copy_options::recursive);

  // 2. The author's own picture and sound, in files/.
  WriteBytes(work / "files/pictures/lighthouse.bmp",
             gdi_test::MakeBmp(320, 240, 24, {}, [](int, int) { return kLighthouseRed; }));
  wave_test::WaveParts horn;
  horn.Rate = 22050;
  horn.Samples = wave_test::Sine(220, 1.0, horn.Rate, 1, 0.4, {0});
  WriteBytes(work / "files/sounds/foghorn.wav", wave_test::WaveFile(horn));

  // 3. Their blocks in the media catalogue.
  std::ofstream(work / "media/catalog.txt", std::ios::app)
      << "\n[lighthouse-pic]\n"
         "type: PIC\n"
         "file: pictures/lighthouse.bmp\n"
         "caption: A lighthouse on its rock at dusk.\n"
         "credit: Picture made for this walk-through.\n"
         "article: tag=ENCY seqnum=20 viewer=4\n"
         "\n[lighthouse-horn]\n"
         "type: AUD\n"
         "file: sounds/foghorn.wav\n"
         "caption: The fog horn, sounding once.\n"
         "credit: Sound made for this walk-through.\n"
         "article: tag=ENCY seqnum=20 viewer=4\n";

  // 4. The article.
  std::ofstream(work / "articles/lighthouse.art")
      << "Name: Lighthouse\n"
         "Number: 120\n"
         "Tag: ENCY\n"
         "SeqNum: 20\n"
         "Title: The lighthouse\n"
         "Copyright: headers/encyclopedia.hdr\n"
         "\n[media]\n"
         "PIC  | A lighthouse on its rock | id=lighthouse-pic md=PIC viewer=5\n"
         "AUD  | The fog horn             | id=lighthouse-horn md=AUD viewer=5\n"
         "ART  | Volcanoes                | tag=ENCY seqnum=4 viewer=4\n"
         "\n[text]\n"
         "A lighthouse is a tower with a bright lamp at its top that guides ships at\n"
         "night and warns them of rocks and shallow water.\n"
         "\n"
         "In fog, when the lamp cannot be seen, a horn sounds at fixed times instead.\n";

  // 5. Build, 6. check.
  const ProgramRun build = RunProgram("mxcontent", {"build", work.string(), built.string()});
  ASSERT_EQ(build.Status, 0) << build.Errors;
  const ProgramRun check = RunProgram("mxcontent", {"check", built.string()});
  EXPECT_EQ(check.Status, 0) << check.Out;
  EXPECT_EQ(check.Out, "");

  // 7. Open it: the picture first, then the sound from the media bar's second button.
  const std::string script = scratch.Write("lighthouse.scn",
                                           "call article \"name=Lighthouse\" as w\n"
                                           "shot lighthouse.png\n"
                                           "click 88 370\n");
  const ProgramRun host = RunProgram(
      "mxhost", {"run", script, "--content", built.string(), "--shots", scratch.Folder().string()});
  ASSERT_EQ(host.Status, 0) << host.Errors;
  EXPECT_EQ(host.Errors, "") << "mxhost found faults in the content folder";
  const std::vector<std::string> lines = host.Lines();
  EXPECT_EQ(host.Out.find("report"), std::string::npos) << host.Out;
  EXPECT_NE(host.Out.find(" cmd=\"id=lighthouse-pic md=PIC viewer=5\"\n"), std::string::npos)
      << host.Out;
  EXPECT_NE(host.Out.find(" cmd=\"id=lighthouse-horn md=AUD viewer=5\"\n"), std::string::npos)
      << host.Out;
  EXPECT_TRUE(HasLine(lines, "sound \"" + (built / "sounds/foghorn.wav").string() + "\""))
      << host.Out;

  Surface shot;
  ASSERT_TRUE(ReadPng(scratch.File("lighthouse.png"), shot));
  EXPECT_EQ(shot.Get(445, 220), kLighthouseRed) << "the middle of the media frame";
}

}  // namespace
