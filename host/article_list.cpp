#include "article_list.h"

#include <algorithm>
#include <cctype>

#include "platform/gdi/dc.h"
#include "platform/media/article_library.h"
#include "platform/toolkit/control_look.h"
#include "platform/toolkit/edit.h"

namespace {

constexpr int kLabelWidth = 64;
constexpr int kFilterHeight = 22;
constexpr int kListTop = 28;
constexpr const char* kLabel = "Articles";
constexpr const char* kFilterHint = "type to narrow the list";

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// The filter box: an edit field that tells its list of each change of its text and hands it
// the keys that move through the list.
class TFilterEdit : public TEdit {
 public:
  TFilterEdit(TWindow* parent, int x, int y, int w, int h, std::function<void()> changed,
              std::function<bool(UINT vk)> listKey)
      : TEdit(parent, TArticleList::kFilterId, "", x, y, w, h),
        Changed(std::move(changed)),
        ListKey(std::move(listKey)) {}

  std::string Text() const {
    std::string text(static_cast<std::size_t>(GetTextLen()) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetText(text.data(), static_cast<int>(text.size()))));
    return text;
  }

  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_KEYDOWN && ListKey(static_cast<UINT>(wParam))) return 0;
    if (msg == WM_CHAR && (wParam == '\r' || wParam == 27)) return 0;  // handled as keys
    const std::string before = Text();
    const LRESULT result = TEdit::WindowProc(msg, wParam, lParam);
    if (Text() != before) Changed();
    return result;
  }

  void Paint(TDC& dc, bool erase, TRect& rect) override {
    TEdit::Paint(dc, erase, rect);
    if (GetTextLen() > 0) return;
    TRect hint = GetClientRect();
    hint.left += 4;
    dc.SelectObject(toolkit::ControlFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(toolkit::kDisabledTextColor);
    dc.DrawText(kFilterHint, -1, hint, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.RestoreFont();
  }

 private:
  std::function<void()> Changed;
  std::function<bool(UINT vk)> ListKey;
};

TArticleList::TArticleList(TWindow* parent, int x, int y, int w, int h, OpenAction open)
    : TWindow(parent, nullptr), OpenArticle(std::move(open)) {
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  if (parent) SetBkgndColor(parent->GetBkgndColor());
  Edit = new TFilterEdit(
      this, kLabelWidth, 0, w - kLabelWidth, kFilterHeight, [this] { Filter(); },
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
            Open(List->Marked());
            return true;
          case VK_ESCAPE:
            if (Edit) Edit->SetText("");
            Filter();
            return true;
          default:
            return false;
        }
      });
  List = new THostListBox(this, kListId, 0, kListTop, w, h - kListTop, "No article matches");
  List->OnChoose = [this](int line) { Open(line); };
  Load();
}

void TArticleList::Load() {
  All.clear();
  for (const content::Article& article : content::LoadArticles()) {
    All.push_back({article.Title, article.Number});
  }
  std::sort(All.begin(), All.end(), [](const Entry& a, const Entry& b) {
    const std::string ta = Lower(a.Title), tb = Lower(b.Title);
    return ta != tb ? ta < tb : a.Number < b.Number;
  });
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
    if (Shown[i].Number == *number) line = static_cast<int>(i);
  }
  List->SetMarked(line);
}

void TArticleList::Filter() {
  const std::string wanted = Edit ? Lower(Edit->Text()) : std::string();
  Shown.clear();
  std::vector<std::string> titles;
  for (const Entry& entry : All) {
    if (Lower(entry.Title).find(wanted) == std::string::npos) continue;
    Shown.push_back(entry);
    titles.push_back(entry.Title);
  }
  // With a text typed, Enter opens the first title that holds it.
  if (List) List->SetLines(std::move(titles), wanted.empty() || Shown.empty() ? -1 : 0);
}

void TArticleList::Open(int line) const {
  if (line < 0 || line >= static_cast<int>(Shown.size())) return;
  const Entry chosen = Shown[static_cast<std::size_t>(line)];
  OpenArticle(chosen);
}

void TArticleList::Paint(TDC& dc, bool, TRect&) {
  DrawPanelLabel(dc, kLabel, TRect(0, 0, kLabelWidth, kFilterHeight));
}
