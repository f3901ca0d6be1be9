/*
 * Fills a side panel with a text box above a list, through which a reader browses, narrows or
 * searches the articles and opens one. Each way of filling the list rebuilds Choices, which says
 * what a line leads to, and Texts, which holds ready wording for the leading lines, then hands
 * both over through ShowLines. Choosing a line comes back through Open, which either turns to
 * another page or calls the open action. Shown stays put while the reader filters or searches, so
 * clearing the box returns to the same page. Load must run before anything reads the index or the
 * shelves.
 */
#include "article_list.h"

#include "host_edit.h"
#include "platform/base/case_fold.h"
#include "platform/content/article_catalogue.h"
#include "platform/content/article_search.h"
#include "platform/gdi/dc.h"
#include "platform/win/trace_lines.h"

namespace {

constexpr int kLabelWidth = 64;
constexpr int kFilterHeight = 22;
// The box ends at 22, so this leaves a gap of 6 above the list.
constexpr int kListTop = 28;
constexpr const char* kLabel = "Articles";
constexpr const char* kLibraryLabel = "Library";
constexpr const char* kFoundLabel = "Found";
constexpr const char* kFilterHint = "type to narrow, Enter to search the text";
constexpr const char* kNoTitle = "No article matches";
constexpr const char* kNoText = "No article holds every word";
constexpr const char* kDash = "  \xE2\x80\x94  ";  // between a title and what is said of it
constexpr const char* kBack = "\xE2\x80\xB9 ";     // before the name of the page above

// The first place of [from, to) where `before` no longer holds, `before` holding up to some place
// and not after it. (clang 14, which the sanitizer build uses, refuses std::ranges::partition_point
// over an iota view with this standard library.)
template <class Before>
std::size_t PartitionPoint(std::size_t from, std::size_t to, const Before& before) {
  // Halves the range until it is empty. With places 0 to 2 holding in a range of 0 to 5, the
  // middles are 2, 4 and 3, and the result is 3. When none holds it returns the start, when all
  // hold the end.
  while (from < to) {
    const std::size_t middle = from + (to - from) / 2;
    if (before(middle)) {
      from = middle + 1;
    } else {
      to = middle;
    }
  }
  return from;
}

// A count as the reader reads it: 334,508.
std::string Count(std::size_t n) {
  std::string digits = std::to_string(n);
  // Works from the right, so that a comma put in never shifts the places still to come: 1234567
  // gets one at 4, then at 1, giving 1,234,567. The place is signed because it starts below zero
  // for one or two digits.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// What follows a title in a list that names each article's database: its name, when it has one.
std::string Named(const std::string& database) {
  return database.empty() ? std::string() : kDash + database;
}

std::string Counted(const std::string& name, std::size_t n) { return name + " (" + Count(n) + ")"; }

}  // namespace

TArticleList::TArticleList(TWindow* parent, int x, int y, int w, int h, OpenAction open)
    : TWindow(parent, nullptr), OpenArticle(std::move(open)) {
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  if (parent) SetBkgndColor(parent->GetBkgndColor());
  Edit = new THostEdit(
      this, kFilterId, kLabelWidth, 0, w - kLabelWidth, kFilterHeight, kFilterHint,
      [this] { Filter(); },
      [this](UINT vk) {
        // The box is made before the list, so the handler must do without a list at first.
        if (!List) return false;
        const bool empty = !Edit || Edit->Text().empty();
        switch (vk) {
          case VK_UP:
          case VK_DOWN:
          case VK_PRIOR:
          case VK_NEXT:
            // The arrow and page keys go on to the list, so the mark moves while the typing stays
            // in the box.
            List->HandleMessage(WM_KEYDOWN, vk, 0);
            return true;
          case VK_RETURN:
            // The first Enter searches the text for what is typed; the next opens the article
            // marked in what was found. In the library, Enter in the empty box chooses the line.
            if (Searched || (Shelves && empty)) {
              Open(List->Marked());
            } else {
              Search();
            }
            return true;
          case VK_ESCAPE:
            // With text typed or a search shown, Escape first clears that; only from a plain
            // library page does it climb a page.
            if (Shelves && empty && !Searched) {
              GoUp();
            } else {
              ShowAll();
            }
            return true;
          default:
            return false;
        }
      });
  List = new THostListBox(this, kListId, 0, kListTop, w, h - kListTop, kNoTitle);
  List->OnChoose = [this](int line) { Open(line); };
  List->OnEscape = [this] {
    // Without shelves there are no pages to climb, and Escape in the list does nothing.
    if (!Shelves) return;
    if (Filtered || Searched) {
      ShowAll();
    } else {
      GoUp();
    }
  };
  Load();
}

void TArticleList::Load() {
  Index.emplace();
  // The shelves hold places in the index, so they are made anew with it. The page shown and the
  // letters kept go too, since their numbers refer to the old shelves and places.
  Shelves = LibraryShelves::Make(*Index);
  Shown = {};
  LettersOf.reset();
  ShelfLetters.clear();
  Filter();
}

std::optional<TArticleList::Entry> TArticleList::First() const {
  const std::size_t first = Index->First();
  // An index with no first article answers with its size, which is no valid place.
  if (first == Index->Size()) return std::nullopt;
  const ArticleListIndex::Item item = (*Index)[first];
  return Entry{std::string(item.Title), item.Number, {}};
}

void TArticleList::FocusFilter() {
  if (Edit) Edit->SetFocus();
}

void TArticleList::MarkShown(std::optional<long> number) {
  if (!List) return;
  int line = -1;
  const std::optional<std::size_t> numbered = number ? Index->Numbered(*number) : std::nullopt;
  for (std::size_t i = 0; number && i < Choices.size(); ++i) {
    const Choice& c = Choices[i];
    // Lines that lead to a page carry Place 0 as a filler, so without this skip they could pass
    // for the article at place 0.
    if (c.To) continue;
    if (c.Hit >= 0 ? Found[static_cast<std::size_t>(c.Hit)].Number == *number
                   : Index->Is(c.Place, numbered))
      line = static_cast<int>(i);
  }
  // Stays -1, which marks nothing, when no number is given or no line shows that article. If
  // several lines show it, the last one is marked.
  List->SetMarked(line);
}

void TArticleList::Filter() {
  const std::string wanted = Edit ? base::FoldCase(Edit->Text()) : std::string();
  // An empty box means browsing when there are shelves. Without them the code below runs with an
  // empty text, which every title begins with, so the whole list is shown.
  if (Shelves && wanted.empty()) {
    ShowPage(Shown);
    return;
  }
  Searched = false;
  Filtered = true;
  Found.clear();
  Choices.clear();
  Texts.clear();
  TitlesWithDatabase = Shelves.has_value();
  // The titles that begin with the text typed come first, the title that is that text at their
  // head; then those that hold it further on. Each part keeps the list's order, in which the
  // titles that begin with it stand together.
  const std::size_t first = PartitionPoint(
      0, Index->Size(), [&](std::size_t place) { return Index->FoldedTitle(place) < wanted; });
  const std::size_t end = PartitionPoint(first, Index->Size(), [&](std::size_t place) {
    return Index->FoldedTitle(place).starts_with(wanted);
  });
  for (std::size_t place = first; place < end; ++place)
    Choices.push_back({place, -1, std::nullopt});
  for (std::size_t place = 0; place < Index->Size(); ++place) {
    const std::size_t at = Index->FoldedTitle(place).find(wanted);
    // A title found at 0 is already in the first part. For "art", the titles "art" and "art deco"
    // come from there and "modern art" is added here.
    if (at != std::string_view::npos && at != 0) Choices.push_back({place, -1, std::nullopt});
  }
  // With a text typed, the first title that holds it is marked.
  if (List) List->SetEmptyText(kNoTitle);
  ShowLines(wanted.empty() || Choices.empty() ? -1 : 0);
}

void TArticleList::Search() {
  const std::string query = Edit ? Edit->Text() : std::string();
  Searched = true;
  Filtered = false;
  Found.clear();
  Choices.clear();
  Texts.clear();
  for (const content::SearchHit& hit : content::SearchContent(query, content::kSearchHitsShown)) {
    // Hit is the index that the entry pushed next will have, so this line must come before the
    // push to Found. Every hit also gets its own text, which keeps Texts as long as Choices.
    Choices.push_back({0, static_cast<int>(Found.size()), std::nullopt});
    Found.push_back({hit.Article->Title, hit.Article->Number, query});
    Texts.push_back(hit.Article->Title + DatabaseNamed(hit.Article->Tag) + kDash + hit.Context);
  }
  trace::Search(query, Found.size());
  if (List) List->SetEmptyText(kNoText);
  ShowLines(Found.empty() ? -1 : 0);
}

void TArticleList::Open(int line) {
  // A list with nothing marked gives -1, which ends here.
  if (line < 0 || line >= static_cast<int>(Choices.size())) return;
  // A copy, because ShowPage clears Choices while it still needs the page that the choice holds.
  const Choice chosen = Choices[static_cast<std::size_t>(line)];
  if (chosen.To) {
    ShowPage(*chosen.To);
    return;
  }
  if (chosen.Hit >= 0) {
    const Entry found = Found[static_cast<std::size_t>(chosen.Hit)];
    OpenArticle(found);
    return;
  }
  const ArticleListIndex::Item item = (*Index)[chosen.Place];
  OpenArticle({std::string(item.Title), item.Number, {}});
}

void TArticleList::ShowAll() {
  if (Edit) Edit->SetText("");
  Filter();
}

void TArticleList::GoUp() {
  if (Shelves && Shown.What != Page::Library) ShowPage(Above(Shown));
}

TArticleList::Page TArticleList::Above(const Page& page) const {
  switch (page.What) {
    case Page::Letter:
      return {Page::Shelf, page.Database, page.Category, -1};
    case Page::Shelf:
      // A shelf inside a database with categories goes up to its list of categories; a database
      // without them, or the shelf of all articles, goes straight to the library.
      if (page.Database >= 0 &&
          !Shelves->Databases()[static_cast<std::size_t>(page.Database)].Categories.empty())
        return {Page::Categories, page.Database, -1, -1};
      return {};
    default:
      return {};
  }
}

std::string TArticleList::ShelfName(const Page& page) const {
  if (page.Database < 0) return "All articles";
  const LibraryShelves::Shelf& database =
      Shelves->Databases()[static_cast<std::size_t>(page.Database)];
  if (page.Category >= 0)
    return database.Name + ": " + database.Categories[static_cast<std::size_t>(page.Category)].Name;
  // The page of categories already bears the plain name, so the shelf of everything in that
  // database is told apart by "All of".
  return database.Categories.empty() ? database.Name : "All of " + database.Name;
}

std::string TArticleList::PageName(const Page& page) {
  switch (page.What) {
    case Page::Library:
      return kLibraryLabel;
    case Page::Categories:
      return Shelves->Databases()[static_cast<std::size_t>(page.Database)].Name;
    default:
      return ShelfName(page) + (ShelfArticles(page).size() > kIndexedFrom ? ", A to Z" : "");
  }
}

const LibraryShelves::Places& TArticleList::ShelfArticles(const Page& page) {
  if (page.Database < 0) {
    // Every place in order, filled on first use. Comparing sizes is enough after a reload, since
    // the content depends on the size alone: 5 articles always give 0 to 4.
    if (AllPlaces.size() != Index->Size()) {
      AllPlaces.resize(Index->Size());
      for (std::size_t place = 0; place < AllPlaces.size(); ++place)
        AllPlaces[place] = static_cast<std::uint32_t>(place);
    }
    return AllPlaces;
  }
  const LibraryShelves::Shelf& database =
      Shelves->Databases()[static_cast<std::size_t>(page.Database)];
  return page.Category < 0 ? database.Articles
                           : database.Categories[static_cast<std::size_t>(page.Category)].Articles;
}

const std::vector<LibraryShelves::Letter>& TArticleList::Letters(const Page& page) {
  // The letter is left out of the key, so a shelf's A to Z page and the pages of its letters share
  // one division instead of sorting it out again. The reference returned holds until another shelf
  // is asked for or Load runs.
  const Page shelf{Page::Shelf, page.Database, page.Category, -1};
  if (LettersOf != shelf) {
    ShelfLetters = LibraryShelves::AToZ(*Index, ShelfArticles(shelf));
    LettersOf = shelf;
  }
  return ShelfLetters;
}

void TArticleList::AddTitles(const LibraryShelves::Places& places, bool withDatabase) {
  TitlesWithDatabase = withDatabase;
  Choices.reserve(Choices.size() + places.size());
  // Adds no texts, so these lines must follow all lines that have one; LineText words them when
  // the list asks.
  for (const std::uint32_t place : places) Choices.push_back({place, -1, std::nullopt});
}

void TArticleList::ShowLines(int marked) {
  if (List)
    List->SetLines(
        Choices.size(), [this](std::size_t line) { return LineText(line); }, marked);
  Invalidate();
}

std::string TArticleList::LineText(std::size_t line) const {
  if (line < Texts.size()) return Texts[line];
  const std::size_t place = Choices[line].Place;
  std::string title((*Index)[place].Title);
  if (TitlesWithDatabase) title += Named(Shelves->DatabaseOf(place));
  return title;
}

std::string TArticleList::DatabaseNamed(const std::string& tag) const {
  if (!Shelves) return {};
  std::string_view database, category;
  content::SplitTag(tag, database, category);
  return Named(Shelves->DatabaseCalled(database));
}

void TArticleList::ShowPage(const Page& page) {
  // Kept before Shown changes, to find the line to mark at the end. When Filter passes Shown
  // itself, both are the same page and no line is marked.
  const Page left = Shown;
  Shown = page;
  Searched = false;
  Filtered = false;
  Found.clear();
  Choices.clear();
  Texts.clear();
  TitlesWithDatabase = false;
  const auto line = [&](std::string text, const Page& to) {
    Texts.push_back(std::move(text));
    Choices.push_back({0, -1, to});
  };
  if (page.What != Page::Library) line(kBack + PageName(Above(page)), Above(page));
  const std::vector<LibraryShelves::Shelf>& databases = Shelves->Databases();
  switch (page.What) {
    case Page::Library: {
      const Page all{Page::Shelf, -1, -1, -1};
      line(Counted(PageName(all), Index->Size()), all);
      for (std::size_t d = 0; d < databases.size(); ++d) {
        const int at = static_cast<int>(d);
        line(Counted(databases[d].Name, databases[d].Articles.size()),
             databases[d].Categories.empty() ? Page{Page::Shelf, at, -1, -1}
                                             : Page{Page::Categories, at, -1, -1});
      }
      // These articles belong to no database, so there is no name to add.
      AddTitles(Shelves->WithoutDatabase(), false);
      break;
    }
    case Page::Categories: {
      const LibraryShelves::Shelf& database = databases[static_cast<std::size_t>(page.Database)];
      const Page all{Page::Shelf, page.Database, -1, -1};
      line(Counted(PageName(all), database.Articles.size()), all);
      for (std::size_t c = 0; c < database.Categories.size(); ++c) {
        const Page category{Page::Shelf, page.Database, static_cast<int>(c), -1};
        line(Counted(database.Categories[c].Name, database.Categories[c].Articles.size()),
             category);
      }
      break;
    }
    case Page::Shelf:
      if (ShelfArticles(page).size() <= kIndexedFrom) {
        // Only the shelf of all articles mixes databases, so only there does a title need its
        // database named.
        AddTitles(ShelfArticles(page), page.Database < 0);
        break;
      }
      for (std::size_t l = 0; l < Letters(page).size(); ++l) {
        const LibraryShelves::Letter& letter = Letters(page)[l];
        // Relies on each letter holding at least one article. A line reads like "A (1,204)
        // Aardvark – Azure".
        const std::string first((*Index)[letter.Articles.front()].Title);
        const std::string last((*Index)[letter.Articles.back()].Title);
        line(Counted(letter.Name, letter.Articles.size()) + "  " + first + " \xE2\x80\x93 " + last,
             {Page::Letter, page.Database, page.Category, static_cast<int>(l)});
      }
      break;
    case Page::Letter:
      AddTitles(Letters(page)[static_cast<std::size_t>(page.LetterAt)].Articles, page.Database < 0);
      break;
  }
  // Back up from a page below, the line that leads down to it is marked.
  int marked = -1;
  for (std::size_t i = 1; i < Choices.size(); ++i) {
    if (Choices[i].To == left) marked = static_cast<int>(i);
  }
  if (List) List->SetEmptyText(kNoTitle);
  ShowLines(marked);
}

void TArticleList::Paint(TDC& dc, bool, TRect&) {
  // A filter searches titles across all shelves, so the label then says articles, not library.
  const char* label = Searched ? kFoundLabel : Shelves && !Filtered ? kLibraryLabel : kLabel;
  DrawPanelLabel(dc, label, TRect(0, 0, kLabelWidth, kFilterHeight));
}
