#include "article_list.h"

#include <algorithm>

#include "host_edit.h"
#include "platform/base/case_fold.h"
#include "platform/content/article_library.h"
#include "platform/content/article_search.h"
#include "platform/gdi/dc.h"
#include "platform/win/trace_lines.h"

namespace {

constexpr int kLabelWidth = 64;
constexpr int kFilterHeight = 22;
constexpr int kListTop = 28;
constexpr const char* kLabel = "Articles";
constexpr const char* kFoundLabel = "Found";
constexpr const char* kFilterHint = "type to narrow, Enter to search the text";
constexpr const char* kNoTitle = "No article matches";
constexpr const char* kNoText = "No article holds every word";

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
        if (!List) return false;
        switch (vk) {
          case VK_UP:
          case VK_DOWN:
          case VK_PRIOR:
          case VK_NEXT:
            List->HandleMessage(WM_KEYDOWN, vk, 0);
            return true;
          case VK_RETURN:
            // The first Enter searches the text for what is typed; the next opens the article
            // marked in what was found.
            if (Searched) {
              Open(List->Marked());
            } else {
              Search();
            }
            return true;
          case VK_ESCAPE:
            if (Edit) Edit->SetText("");
            Filter();
            return true;
          default:
            return false;
        }
      });
  List = new THostListBox(this, kListId, 0, kListTop, w, h - kListTop, kNoTitle);
  List->OnChoose = [this](int line) { Open(line); };
  Load();
}

void TArticleList::Load() {
  // Each title is folded once, for the sorting and for every keystroke of the filter: the folded
  // texts' bytes sort as base::CompareNoCase sorts the titles.
  struct Titled {
    std::string Folded;
    Entry Item;
  };
  std::vector<Titled> titled;
  const std::vector<content::SharedArticle> articles = content::SharedArticles();
  titled.reserve(articles.size());
  for (const content::SharedArticle& article : articles)
    titled.push_back({base::FoldCase(article->Title), {article->Title, article->Number, {}}});
  std::sort(titled.begin(), titled.end(), [](const Titled& a, const Titled& b) {
    const int order = a.Folded.compare(b.Folded);
    return order != 0 ? order < 0 : a.Item.Number < b.Item.Number;
  });
  All.clear();
  AllFolded.clear();
  All.reserve(titled.size());
  AllFolded.reserve(titled.size());
  for (Titled& t : titled) {
    All.push_back(std::move(t.Item));
    AllFolded.push_back(std::move(t.Folded));
  }
  Filter();
}

std::optional<TArticleList::Entry> TArticleList::First() const {
  const auto first = std::min_element(
      All.begin(), All.end(), [](const Entry& a, const Entry& b) { return a.Number < b.Number; });
  if (first == All.end()) return std::nullopt;
  return *first;
}

void TArticleList::FocusFilter() {
  if (Edit) Edit->SetFocus();
}

void TArticleList::MarkShown(std::optional<long> number) {
  if (!List) return;
  int line = -1;
  for (std::size_t i = 0; number && i < Shown.size(); ++i) {
    if (Shown[i]->Number == *number) line = static_cast<int>(i);
  }
  List->SetMarked(line);
}

void TArticleList::Filter() {
  const std::string wanted = Edit ? base::FoldCase(Edit->Text()) : std::string();
  Searched = false;
  Found.clear();
  Shown.clear();
  std::vector<std::string> titles;
  for (std::size_t i = 0; i < All.size(); ++i) {
    if (!wanted.empty() && AllFolded[i].find(wanted) == std::string::npos) continue;
    Shown.push_back(&All[i]);
    titles.push_back(All[i].Title);
  }
  // With a text typed, Enter opens the first title that holds it.
  if (List) {
    List->SetEmptyText(kNoTitle);
    List->SetLines(std::move(titles), wanted.empty() || Shown.empty() ? -1 : 0);
  }
  Invalidate();
}

void TArticleList::Search() {
  const std::string query = Edit ? Edit->Text() : std::string();
  Searched = true;
  Found.clear();
  Shown.clear();
  std::vector<std::string> lines;
  for (const content::SearchHit& hit : content::SearchContent(query, content::kSearchHitsShown)) {
    Found.push_back({hit.Article->Title, hit.Article->Number, query});
    lines.push_back(hit.Article->Title + "  \xE2\x80\x94  " + hit.Context);
  }
  for (const Entry& entry : Found) Shown.push_back(&entry);
  trace::Search(query, Shown.size());
  if (List) {
    List->SetEmptyText(kNoText);
    List->SetLines(std::move(lines), Shown.empty() ? -1 : 0);
  }
  Invalidate();
}

void TArticleList::Open(int line) const {
  if (line < 0 || line >= static_cast<int>(Shown.size())) return;
  const Entry chosen = *Shown[static_cast<std::size_t>(line)];
  OpenArticle(chosen);
}

void TArticleList::Paint(TDC& dc, bool, TRect&) {
  DrawPanelLabel(dc, Searched ? kFoundLabel : kLabel, TRect(0, 0, kLabelWidth, kFilterHeight));
}
