// Short random scenarios over a picture-fact window and an article window: windows inside them
// closed or deleted, clicks, keys, focus and repaints in any order. Seeded, so every run plays
// the same scenarios; the sanitizers watch that no window object is used after it is gone.
#include <random>
#include <sstream>

#include "article/picture_fact.h"
#include "article_window_fixture.h"
#include "platform/frame/messages.h"

namespace {

constexpr unsigned kSeed = 20261222;
constexpr int kScenarios = 300;
constexpr int kSteps = 8;

class RandomClosing : public ArticleWindowTest {
 protected:
  // The two windows and everything inside them that still stands.
  std::vector<HWND> Standing() const {
    std::vector<HWND> all;
    for (const HWND top : {PictureFact, Article}) {
      if (!IsWindow(top)) continue;
      all.push_back(top);
      const std::vector<HWND> below = Descendants(top);
      all.insert(all.end(), below.begin(), below.end());
    }
    return all;
  }

  // One random step on a random standing window; returns what it did, for the failure message.
  std::string Step(std::mt19937& random) {
    const std::vector<HWND> standing = Standing();
    if (standing.empty()) return "nothing stands";
    const HWND target = standing[random() % standing.size()];
    const std::string on = " " + GetClassNameOf(target) + " " + Str(target);
    switch (random() % 8) {
      case 0:
        SendMessage(target, WM_CLOSE, 0, 0);
        Pump();
        return "close" + on;
      case 1:
        delete GetWindowPtr(target);
        Pump();
        return "delete" + on;
      case 2:
        Click(Centre(target));
        return "click" + on;
      case 3: {
        const UINT keys[] = {VK_NEXT, VK_PRIOR, VK_UP, VK_DOWN, VK_ESCAPE, VK_RETURN, 'A'};
        const UINT key = keys[random() % std::size(keys)];
        SetFocus(target);
        Key(key, key == VK_ESCAPE ? 27 : key == VK_RETURN ? 13 : 0);
        return "key " + std::to_string(key) + " in" + on;
      }
      case 4:
        SetFocus(target);
        Pump();
        return "focus" + on;
      case 5:
        InvalidateRect(target, nullptr, true);
        Pump();
        return "repaint" + on;
      case 6:
        ShowWindow(target, random() % 2 ? SW_SHOW : SW_HIDE);
        Pump();
        return "show or hide" + on;
      default: {
        const UINT commands[] = {400, 401, CM_COPY, CM_PRINT};
        const UINT command = commands[random() % std::size(commands)];
        SendMessage(target, WM_COMMAND, command, 0);
        Pump();
        return "command " + std::to_string(command) + " to" + on;
      }
    }
  }

  HWND PictureFact = 0;
  HWND Article = 0;
};

TEST_F(RandomClosing, NoScenarioReachesAWindowObjectThatIsGone) {
  std::mt19937 random(kSeed);
  for (int scenario = 0; scenario < kScenarios; ++scenario) {
    PictureFact = picturefact(*Host, "cmd=<id=volcano-pic> rect=<6 284>");
    Article = *MakeWindow(kLongArticle);
    ASSERT_NE(PictureFact, 0u);
    std::ostringstream steps;
    for (int step = 0; step < kSteps; ++step) steps << "\n  " << Step(random);
    SCOPED_TRACE("scenario " + std::to_string(scenario) + ":" + steps.str());
    EXPECT_TRUE(IsWindow(*Host));
    EXPECT_EQ(Lines({"exception"}), std::vector<std::string>{});

    for (const HWND top : {PictureFact, Article}) delete GetWindowPtr(top);
    Pump();
    EXPECT_TRUE(Standing().empty());
    Trace.clear();
  }
}

}  // namespace
