// The pronunciation: the sound bite's file, the title in light red while it plays, and the
// reports for sound bites whose headers cannot say what to play.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "main_article_fixture.h"
#include "platform/content/media_header.h"
#include "platform/win/trace.h"
#include "support/audio_capture.h"

namespace {

namespace fs = std::filesystem;

// How many pixels of an area of the screen show exactly a colour.
int PixelsOf(const TRect& area, TColor colour) {
  // Each comparison adds 1 or 0. The right and bottom edges are outside the area, so a 240 x 22
  // area is checked as exactly 5280 pixels.
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      count += win::Screen().Get(x, y) == Surface::FromColor(colour);
    }
  }
  return count;
}

// The title has to be sampled during playback, because it is black again by the time Click
// returns. The capture device's BeforeWait hook takes the samples, and the state after the click
// is compared with the one taken before it.
TEST_F(MainArticleTest, TitleShowsLightRedAndTheWaitCursorForAsLongAsThePronunciationPlays) {
  ShowArticle("name=Vienna");
  BuildButtons();
  // The title is drawn from the article's top left corner, so this strip is in screen coordinates,
  // as PixelsOf reads the screen.
  const TRect title(ScreenRect(*Article).TopLeft(), TSize(240, 22));
  const auto look = [&title] {
    return std::make_pair(PixelsOf(title, TColor::LtRed), PixelsOf(title, TColor::Black));
  };
  const auto before = look();
  std::vector<std::pair<int, int>> looks;  // while each sound of the click plays
  std::vector<HCURSOR> cursors;
  {
    AudioCapture device;
    // Runs once for each sound: index 0 is the button's own click, index 1 the pronunciation.
    // Everything below that speaks of playing uses index 1.
    device.BeforeWait = [&] {
      looks.push_back(look());
      cursors.push_back(GetCursor());
      SaveShotTo("MX_ARTICLE_SHOTS", "main-article-pronouncing", ScreenRect(*Article));
    };
    Click(Centre(Button(kPronounceId)));
    // The button's click, then the pronunciation, VIENNA.WAV (0.96 s).
    ASSERT_EQ(device.Voices.size(), 2u);
    EXPECT_NEAR(device.Voices[1].Seconds(), 0.96, 0.01);
  }
  // Guards the indexing below, which would read past the end if a sound had been skipped.
  ASSERT_EQ(looks.size(), 2u);
  const std::optional<std::pair<int, int>> playing = looks[1];
  const HCURSOR cursor = cursors[1];
  EXPECT_EQ(before.first, 0);
  EXPECT_GT(before.second, 100) << "the title is drawn in black";
  ASSERT_TRUE(playing) << "the pronunciation played";
  EXPECT_GT(playing->first, 100) << "light red while it plays";
  EXPECT_EQ(playing->second, 0) << "with nothing of the black title left";
  EXPECT_EQ(look(), before) << "black again once it has played";
  EXPECT_EQ(cursor, LoadCursor(nullptr, IDC_WAIT)) << "the wait cursor shows meanwhile";
  EXPECT_NE(GetCursor(), cursor);
}

// A content folder of the test's own, whose media pack holds sound bites with and without an
// external name, one whose header is damaged, and pictures with a caption and with an empty
// one.
class ScratchPack : public MainArticleTest {
 protected:
  // The order matters: the base class provides Scratch, the pack must exist before its header can
  // be damaged, and UseContent comes last so that the content is complete when it is taken up.
  void SetUp() override {
    MainArticleTest::SetUp();
    Content = Scratch / "content";
    fs::create_directories(Content / "media");
    fs::copy_file(fs::path(MX_CONTENT_DIR) / "profile.ini", Content / "profile.ini");
    // The stream is a temporary, closed at the end of this statement, so the catalog is fully
    // written before the pack tool reads it.
    std::ofstream(Scratch / "catalog.txt") << "[good-say]\ntype: BITE\nexternal: GOOD\n"
                                              "dir: sounds\n\n"
                                              "[no-name-say]\ntype: BITE\ndir: sounds\n\n"
                                              "[broken-say]\ntype: BITE\nexternal: BROKEN\n\n"
                                              "[captioned]\ntype: PIC\ncaption: A caption.\n"
                                              "credit: A credit.\n\n"
                                              "[empty-caption]\ntype: PIC\ncaption:\ncredit:\n";
    Pack = (Content / "media/media.pak").string();
    const std::string pack = std::string(MX_BIN_DIR) + "/mxcontent pack " +
                             (Scratch / "catalog.txt").string() + " " + Pack;
    // std::system returns a wait status, not an exit code, hence the two macros.
    const int status = std::system(pack.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << pack;
    // The damaged header no longer starts with its magic; the pack's directory still finds it.
    std::fstream file(Pack, std::ios::in | std::ios::out | std::ios::binary);
    // Opening for both reading and writing keeps the rest of the pack; one byte is overwritten in
    // place, so no offset shifts.
    file.seekp(OffsetOf("broken-say"));
    file.put('X');
    file.close();
    UseContent(Content);
  }

  std::int32_t OffsetOf(const char* id) const { return content::FindMediaOffset(Pack, id); }

  fs::path Content;
  std::string Pack;
};

// A null Report means that no report is expected, a null Sound that nothing plays. An item that is
// not found has both null: it fails silently.
struct PronounceCase {
  const char* Name;
  const char* Item;
  const char* Report;  // with FILE and OFFSET in place of the pack and the item's offset
  const char* Sound;
};
void PrintTo(const PronounceCase& c, std::ostream* os) { *os << c.Name; }

class Pronouncing : public ScratchPack, public ::testing::WithParamInterface<PronounceCase> {
 protected:
  // Works on its own copy of the text and replaces the first match only. Both placeholders must
  // occur, since replacing at a failed find throws. "File:" is not matched because the search is
  // case-sensitive. The path goes in first, so it must not itself contain OFFSET.
  std::string Expected(std::string text) const {
    const auto replace = [&text](const std::string& what, const std::string& with) {
      text.replace(text.find(what), what.size(), with);
    };
    replace("FILE", Pack);
    replace("OFFSET", std::to_string(OffsetOf(GetParam().Item)));
    return text;
  }
};

TEST_P(Pronouncing, HeaderSaysWhatToPlayOrIsReported) {
  const std::string reference = std::string("id=") + GetParam().Item + " md=BITE viewer=5";
  ShowArticle("name=Nothing", {{"BITE", "Say", reference.c_str()}});
  BuildButtons();
  // The button is there in all the cases, even for an item the pack lacks; the difference shows
  // only when it is pressed.
  ASSERT_EQ(ButtonCount(kPronounceId), 1);
  Trace.clear();
  // The command is sent straight to the article, so the click sound of a real button press does
  // not join the expected sounds.
  SendMessage(*Article, WM_COMMAND, kPronounceId, 0);

  const auto sounds = Lines({"sound "});
  const auto reports = Lines({"report "});
  if (GetParam().Sound) {
    EXPECT_EQ(sounds,
              std::vector<std::string>{
                  "sound " + trace::Quote((Content / "sounds").string() + "/" + GetParam().Sound)});
  } else {
    EXPECT_EQ(sounds, std::vector<std::string>{}) << "nothing plays";
  }
  if (!GetParam().Report) {
    EXPECT_EQ(reports, std::vector<std::string>{});
    return;
  }
  ASSERT_EQ(reports.size(), 1u);
  // The source line number is left out of the comparison: the report must begin with this text,
  // and what follows need only parse as a positive number.
  const std::string start = "report " + trace::Quote(Expected(GetParam().Report)) +
                            " where=\"MxMainArticle::Pronounce\" flag=2 file=\"mainart\" line=";
  ASSERT_EQ(reports[0].rfind(start, 0), 0u) << reports[0];
  EXPECT_GT(std::stoi(reports[0].substr(start.size())), 0) << reports[0];
}

INSTANTIATE_TEST_SUITE_P(
    MainArticle, Pronouncing,
    ::testing::Values(
        PronounceCase{"ExternalName", "good-say", nullptr, "GOOD.WAV"},
        PronounceCase{"NoExternalName", "no-name-say",
                      "No external name specified in media header.\nFile: FILE\nOffset: OFFSET",
                      nullptr},
        PronounceCase{"HeaderNotValid", "broken-say",
                      "Media header invalid in\nFile: FILE\nat Offset: OFFSET", nullptr},
        PronounceCase{"ItemNotFound", "no-such-say", nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.Name); });

// The captioned picture comes first to prove that the button can appear here, so its absence
// afterwards is due to the empty caption and credit. Both the child window and the article's
// pointer to it must be gone.
TEST_F(ScratchPack, EmptyCaptionAndCreditTakeThePictureFactButtonAway) {
  ShowArticle("name=Nothing");
  BuildButtons();
  ShowItem("PIC", "id=captioned md=PIC viewer=5");
  ASSERT_EQ(ButtonCount(kFactId), 1);
  ShowItem("PIC", "id=empty-caption md=PIC viewer=5");
  EXPECT_EQ(ButtonCount(kFactId), 0);
  EXPECT_EQ(Article->FactButton.Get(), nullptr);
}

}  // namespace
