// The host's list of articles over a small work of a few databases that the test writes: with a
// [Library] section, a library of databases, categories and A to Z pages, walked by pointer and
// keys; without one, the flat list of titles. The list is read as the window tree holds it (the
// lines of its list window) and by the articles that its lines open.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "article_list.h"
#include "list_box.h"
#include "platform/settings/cd_path.h"
#include "platform/settings/profile.h"
#include "support/scratch_folder.h"
#include "support/window_test.h"

namespace fs = std::filesystem;

namespace {

constexpr TRect kPlace{28, 404, 28 + 340, 404 + 168};  // where the host shows its list
constexpr const char* kDash = "  \u2014  ";

struct Written {
  std::string Title;
  std::string Tag;  // "" for none
};

// Bars: more articles than a shelf shows without its A to Z index, under A, B, E (Éclair with
// them) and no letter at all.
std::vector<Written> SmallWork() {
  std::vector<Written> work = {
      {"cherry", "[FOO:fruit]"},
      {"Banana", "[FOO:fruit]"},
      {"apple", "[FOO:fruit]"},
      {"Leek", "[FOO:vegetable]"},
      {"Turnip", "[FOO:root-vegetable]"},
      {"Bread", "[FOO]"},
      {"Zeta", "[XY]"},
      {"Read me", ""},
      {"\u00c9clair", "[BAR]"},
      {"42nd Street", "[BAR]"},
      {"Espresso", "[BAR]"},
  };
  for (int i = 0; i < 100; ++i) {
    work.push_back({"Alpha " + std::to_string(100 + i), "[BAR]"});
    work.push_back({"Beta " + std::to_string(100 + i), "[BAR]"});
  }
  return work;
}

class LibraryView : public WindowTest {
 protected:
  // The work written, its profile with `library` as its [Library] section, and the host's list
  // over it in a window of the screen's size.
  void Open(const std::string& library) {
    fs::create_directories(Folder / "articles");
    std::ofstream(Folder / "profile.ini") << "[Global Config]\nUserName=\n\n" << library;
    const std::vector<Written> work = SmallWork();
    for (std::size_t i = 0; i < work.size(); ++i) {
      std::ofstream file(Folder / "articles" / ("a" + std::to_string(i) + ".art"));
      file << "Name: " << work[i].Title << "\nNumber: " << 1 + i << "\n";
      if (!work[i].Tag.empty()) file << "Tag: " << work[i].Tag << "\nSeqNum: " << 1 + i << "\n";
      file << "Title: " << work[i].Title << "\n\n[media]\n\n[text]\nSome text.\n";
    }
    SetContentFolder(Folder.Folder().string());
    ZProfile::SetProfilePath((Folder / "profile.ini").string());
    Window = std::make_unique<TWindow>(nullptr, "host");
    Window->Attr.Style = WS_POPUP | WS_VISIBLE;
    PlaceWindow(*Window, TRect(0, 0, 800, 600));
    Articles =
        new TArticleList(Window.get(), kPlace.left, kPlace.top, kPlace.Width(), kPlace.Height(),
                         [this](const TArticleList::Entry& e) { Opened.push_back(e.Title); });
    Window->Create();
    Pump();
  }
  void TearDown() override {
    Window.reset();
    ZProfile::SetProfilePath({});
    SetContentFolder({});
    WindowTest::TearDown();
  }

  THostListBox& List() const {
    const HWND panel = ::GetChildWindows(Window->GetHandle()).front();
    for (const HWND child : ::GetChildWindows(panel)) {
      if (::GetDlgCtrlID(child) == TArticleList::kListId)
        return *dynamic_cast<THostListBox*>(GetWindowPtr(child));
    }
    throw std::runtime_error("no list");
  }
  std::vector<std::string> Lines() const { return List().Lines(); }
  // A click on one of the lines shown (0 the first from the top).
  static void ClickLine(int line) { Click(100, 442 + THostListBox::kLineHeight * line); }
  static void Type(const std::string& text) {
    for (const char c : text) {
      win::InjectChar(static_cast<unsigned char>(c));
      Pump();
    }
  }

  ScratchFolder Folder;
  std::unique_ptr<TWindow> Window;
  TWindowRef<TArticleList> Articles;
  std::vector<std::string> Opened;
};

constexpr const char* kLibrary = "[Library]\nFOO=Foods\nBAR=Bars\n";

TEST_F(LibraryView, ShowsTheDatabasesThenACategoryThenItsArticlesAndGoesBack) {
  Open(kLibrary);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"All articles, A to Z (211)", "Bars (203)",
                                               "Foods (6)", "XY (1)", "Read me"}))
      << "those [Library] names by name, then the others by their code, then what has none";
  ClickLine(2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"\u2039 Library", "All of Foods (6)", "Fruit (3)",
                                               "Root vegetable (1)", "Vegetable (1)"}));
  ClickLine(2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"\u2039 Foods", "apple", "Banana", "cherry"}));
  ClickLine(2);
  EXPECT_EQ(Opened, std::vector<std::string>{"Banana"});
  // Escape in the list goes up a page, the line that led down marked.
  Key(VK_ESCAPE);
  EXPECT_EQ(Lines()[2], "Fruit (3)");
  EXPECT_EQ(List().Marked(), 2);
  ClickLine(0);
  EXPECT_EQ(Lines().front(), "All articles, A to Z (211)");
  EXPECT_EQ(List().Marked(), 2) << "Foods";
  ClickLine(4);
  EXPECT_EQ(Opened.back(), "Read me");
}

TEST_F(LibraryView, AShelfOfManyArticlesShowsItsAToZFirst) {
  Open(kLibrary);
  ClickLine(1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "\u2039 Library", "A (100)  Alpha 100 \u2013 Alpha 199",
                         "B (100)  Beta 100 \u2013 Beta 199", "E (2)  Espresso \u2013 \u00c9clair",
                         "Other (1)  42nd Street \u2013 42nd Street"}));
  ClickLine(3);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"\u2039 Bars, A to Z", "Espresso", "\u00c9clair"}));
  // The keyboard in the empty filter box: Down marks, Enter chooses, Escape goes back.
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_RETURN, 13);
  EXPECT_EQ(Opened, std::vector<std::string>{"Espresso"});
  Key(VK_ESCAPE, 27);
  EXPECT_EQ(Lines()[3], "E (2)  Espresso \u2013 \u00c9clair");
  Key(VK_ESCAPE, 27);
  Key(VK_ESCAPE, 27);
  EXPECT_EQ(Lines().front(), "All articles, A to Z (211)") << "the library is the top";
}

TEST_F(LibraryView, TypingNarrowsTheWholeWorkNamingEachDatabaseAndEscapeGoesBack) {
  Open(kLibrary);
  ClickLine(2);
  Click(200, 415);  // the filter box
  Type("EA");
  EXPECT_EQ(Lines(), (std::vector<std::string>{std::string("Bread") + kDash + "Foods",
                                               std::string("Read me")}));
  ClickLine(0);
  EXPECT_EQ(Opened, std::vector<std::string>{"Bread"});
  Key(VK_ESCAPE, 27);  // in the list, which the click gave the keyboard
  EXPECT_EQ(Lines().front(), "\u2039 Library") << "the page shown before, Foods";
}

// A reader typing a word looks for the title that is that word or begins with it: those come
// first, the rest after them, each part by title; the first is marked, for Enter.
TEST_F(LibraryView, TitlesThatBeginWithWhatIsTypedComeFirst) {
  const auto named = [](const char* title, const char* database) {
    return std::string(title) + kDash + database;
  };
  const struct {
    const char* Profile;
    const char* Typed;
    std::vector<std::string> Lines;
  } cases[] = {
      {kLibrary,
       "r",
       {"Read me", named("42nd Street", "Bars"), named("Bread", "Foods"), named("cherry", "Foods"),
        named("Espresso", "Bars"), named("Turnip", "Foods"), named("\u00c9clair", "Bars")}},
      {kLibrary, "BREAD", {named("Bread", "Foods")}},
      {"", "R", {"Read me", "42nd Street", "Bread", "cherry", "Espresso", "Turnip", "\u00c9clair"}},
  };
  for (const auto& c : cases) {
    Open(c.Profile);
    Click(200, 415);  // the filter box
    Type(c.Typed);
    EXPECT_EQ(Lines(), c.Lines) << c.Typed;
    EXPECT_EQ(List().Marked(), 0) << c.Typed;
    Key(VK_RETURN, 13);  // the first Enter searches the text; the next opens the marked line
    Key(VK_RETURN, 13);
    Window.reset();
  }
  EXPECT_EQ(Opened, (std::vector<std::string>{"Read me", "Bread", "Read me"}));
}

// What the text search finds is named as the filter names titles: with its database in a
// library, without one elsewhere; then its line of context.
TEST_F(LibraryView, WhatTheSearchFindsIsNamedWithItsDatabase) {
  const struct {
    const char* Profile;
    std::string Begins;
  } cases[] = {
      {kLibrary, std::string("Bread") + kDash + "Foods" + kDash},
      {"", std::string("Bread") + kDash},
  };
  for (const auto& c : cases) {
    Open(c.Profile);
    Click(200, 415);  // the filter box
    Type("bread");
    Key(VK_RETURN, 13);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u) << c.Profile;
    EXPECT_EQ(lines.front().substr(0, c.Begins.size()), c.Begins) << lines.front();
    EXPECT_EQ(lines.front().find("Foods"), c.Begins.find("Foods")) << lines.front();
    Window.reset();
  }
}

// The host marks the article it shows among the lines, wherever the list's order puts it (the
// titles' order is not the files').
TEST_F(LibraryView, TheArticleShownIsMarkedAmongTheLinesShown) {
  Open(kLibrary);
  Click(200, 415);  // the filter box
  Type("e");
  const std::vector<std::string> lines = Lines();
  const auto lineOf = [&lines](const std::string& text) {
    return static_cast<int>(std::find(lines.begin(), lines.end(), text) - lines.begin());
  };
  const struct {
    std::optional<long> Number;
    int Marked;
  } cases[] = {
      {4, lineOf(std::string("Leek") + kDash + "Foods")},
      {11, lineOf(std::string("Espresso") + kDash + "Bars")},
      {5, -1},  // Turnip: not among the lines
      {999, -1},
      {std::nullopt, -1},
  };
  for (const auto& c : cases) {
    Articles->MarkShown(c.Number);
    EXPECT_EQ(List().Marked(), c.Marked) << c.Number.value_or(0);
  }
}

TEST_F(LibraryView, WithoutALibraryTheTitlesStandInOneList) {
  for (const char* profile : {"", "[Library]\nNONE=Nothing\n"}) {
    Open(profile);
    ASSERT_EQ(Lines().size(), SmallWork().size()) << profile;
    EXPECT_EQ(Lines().front(), "42nd Street") << profile;
    EXPECT_EQ(Lines().back(), "\u00c9clair") << profile;
    Window.reset();
  }
}

}  // namespace
