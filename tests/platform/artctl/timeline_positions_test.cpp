// The sample work's timeline lists give each event as a paragraph and a character of its
// timeline article; going to that position must show the paragraph that tells the event.
#include <cmath>
#include <fstream>
#include <sstream>

#include "artctl/clipboard.h"
#include "artctl_fixture.h"

namespace {

struct TimelineCase {
  const char* List;  // in the content sources
  const char* Article;
};

// GoogleTest finds this by argument lookup and prints the list's name for a parameter instead of
// its raw bytes.
void PrintTo(const TimelineCase& c, std::ostream* os) { *os << c.List; }

class TimelinePositions : public ArticleControlTest,
                          public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(TimelinePositions, EachEventsPositionShowsTheParagraphOfItsYear) {
  SetContentFolder(MX_CONTENT_DIR);
  ZArticleChildWindow& control = MakeControl();
  ASSERT_TRUE(control.LoadArticle(GetParam().Article));
  // With copyentirearticle=0 the copy below holds the page shown, so a paragraph on some other
  // page cannot satisfy the search.
  control.SetOptions("showscrollbar=0 showicons=1 singleclick copyentirearticle=0");

  std::ifstream list(std::string(MX_SOURCE_DIR) + "/content/timeline/" + GetParam().List);
  ASSERT_TRUE(list) << GetParam().List;
  int events = 0;
  for (std::string line; std::getline(list, line);) {
    // Blank lines and # comments carry no event and must not count as one.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    double year = 0;
    unsigned paragraph = 0, offset = 0;
    fields >> year >> paragraph >> offset;
    control.GoToPosition(static_cast<unsigned short>(paragraph),
                         static_cast<unsigned short>(offset));
    control.CopyArticle();
    // The paragraph is expected to open with the bare year and a full stop: -44 gives "44 BC." and
    // 1969 gives "1969.". The cast drops any fraction, so 1914.5 also looks for "1914.".
    const std::string told =
        std::to_string(static_cast<long>(std::fabs(year))) + (year < 0 ? " BC." : ".");
    // The added newline lets the first paragraph of the page match too, while searching for
    // newline plus year keeps "969." from matching inside "1969.".
    const std::string page = "\n" + clipboard::Text();
    EXPECT_NE(page.find("\n" + told), std::string::npos)
        << line << ": the page shown has no paragraph starting " << told << "\n"
        << clipboard::Text();
    ++events;
  }
  // Guards against a list that opens but yields hardly any events, which would let the loop pass
  // without testing much.
  EXPECT_GT(events, 5);
}

INSTANTIATE_TEST_SUITE_P(Sample, TimelinePositions,
                         ::testing::Values(TimelineCase{"world.txt", "World timeline"},
                                           TimelineCase{"ustime.txt", "US timeline"}),
                         [](const auto& info) { return info.index == 0 ? "World" : "US"; });

}  // namespace
