// What the main article's buttons ask the host for: the related-article list and the picture
// fact of the item shown, by dispatched texts.
#include <regex>
#include <string_view>

#include "article/picture_fact.h"
#include "main_article_fixture.h"
#include "platform/frame/dispatch.h"

namespace {

class MainArticleCommands : public MainArticleTest {
 protected:
  void TearDown() override {
    SetDispatchHandler(OldHandler);
    MainArticleTest::TearDown();
  }

  // Vienna with its media, its buttons and a picture shown by the picture viewer, as the owner
  // shows its first picture.
  void ShowVienna() {
    ShowArticle("name=Vienna");
    BuildButtons();
    ShowPicture("id=vienna-skyline md=PIC viewer=5");
    Trace.clear();
  }
  // The host's answer to a dispatched text: the picture-fact entry point called with the rest
  // of the text, under the host window.
  void AnswerAsTheHost() {
    OldHandler = SetDispatchHandler([this](const char* text) {
      const std::string_view command = text;
      const std::size_t blank = command.find(' ');
      if (command.substr(0, blank) != "picturefact") return;
      PictureFact = picturefact(*Host, std::string(command.substr(blank + 1)).c_str());
    });
  }

  HWND PictureFact = 0;

 private:
  DispatchHandler OldHandler;
};

TEST_F(MainArticleCommands, RelatedArticlesTextEndsWithTheArraysAddress) {
  ShowVienna();
  Click(Centre(Button(kRelatedId)));
  const auto sent = Lines({"dispatch "});
  ASSERT_EQ(sent.size(), 1u);
  std::smatch address;
  ASSERT_TRUE(std::regex_match(
      sent[0], address, std::regex(R"re(dispatch "relart RelArtBMs=([1-9a-f][0-9a-f]*)")re")))
      << sent[0];
  EXPECT_EQ(std::stoull(address[1], nullptr, 16),
            reinterpret_cast<std::uintptr_t>(Owner->RelatedList.get()));
}

TEST_F(MainArticleCommands, PictureFactButtonOpensTheCaptionBelowTheArticle) {
  AnswerAsTheHost();
  ShowVienna();
  Click(Centre(Button(kFactId)));
  EXPECT_EQ(Lines({"dispatch "}), std::vector<std::string>{"dispatch \"picturefact "
                                                           "cmd=<id=vienna-skyline md=PIC "
                                                           "viewer=5> rect=<6 284> \""});
  ASSERT_NE(PictureFact, 0u);
  EXPECT_EQ(GetWindowTextOf(PictureFact), "PictureFactWindow");
  EXPECT_EQ(RectIn(PictureFact, *Host).TopLeft(), TPoint(6, 284));
}

TEST_F(MainArticleCommands, PictureFactTextEndsWithABlank) {
  UseProfile({{"PictureFact", "Action", "PictureFact"}});
  ShowVienna();
  Owner->CurrentCommand = "id=7";
  SendMessage(*Article, WM_COMMAND, kFactId, 0);
  EXPECT_EQ(Lines({"dispatch "}),
            std::vector<std::string>{"dispatch \"PictureFact cmd=<id=7> rect=<6 284> \""});
}

TEST_F(MainArticleCommands, NothingIsSentWithoutWhatTheTextNeeds) {
  const struct {
    const char* Missing;
    UINT Command;
    std::function<void()> Take;
  } cases[] = {
      {"related-articles action", kRelatedId,
       [this] {
         UseProfile({{"Rlartdlg", "Action", ""}});
       }},
      {"picture-fact action", kFactId,
       [this] {
         UseProfile({{"PictureFact", "Action", ""}});
       }},
      {"current command", kFactId, [this] { Owner->CurrentCommand.clear(); }},
      {"viewer", kFactId, [this] { Owner->ViewerWindow = 0; }},
      {"viewer that has gone", kFactId, [this] { DestroyWindow(Owner->ViewerWindow); }},
  };
  ShowVienna();
  const std::string command = Owner->CurrentCommand;
  const HWND viewer = Owner->ViewerWindow;
  for (const auto& c : cases) {
    c.Take();
    Trace.clear();
    SendMessage(*Article, WM_COMMAND, c.Command, 0);
    EXPECT_EQ(Lines({"dispatch "}), std::vector<std::string>{}) << "without a " << c.Missing;
    UseProfile({});
    Owner->CurrentCommand = command;
    Owner->ViewerWindow = viewer;
  }
}

}  // namespace
