/*
 * Keeps one article in Shown and answers for it. Each LoadArticle traces the request, gets or
 * builds an article and hands it to Show, which ends the find under way and gives the view new
 * blocks. Title, attributes, media and whole text come from Shown, which is never null; paging and
 * selection go to View, which may be gone and is tested before use. A find keeps its places in
 * Found and FoundIndex, and ShowFound passes both to the view.
 */
#include "article_child_window.h"

#include <fstream>
#include <sstream>

#include "../base/case_fold.h"
#include "../content/article_library.h"
#include "../settings/reporter.h"
#include "../win/trace_lines.h"
#include "clipboard.h"
#include "print_header_file.h"
#include "printer.h"

namespace {

constexpr int kHeaderLines = 3;

// An event's menu title carries its database between '#' marks ("#WORLD# 79 ..."): not shown.
std::string IconLabel(const std::string& title) {
  // "#WORLD# 79 Berlin" has its second mark at 6 and its next non-blank at 8, so "79 Berlin" is
  // left. A title without a second mark comes back whole; one with only blanks after it gives "".
  if (title.size() < 2 || title.front() != '#') return title;
  const auto end = title.find('#', 1);
  if (end == std::string::npos) return title;
  const auto start = title.find_first_not_of(' ', end + 1);
  return start == std::string::npos ? std::string() : title.substr(start);
}

// Stops at `length` or at the first NUL, whichever comes first, so a null text is fine with length
// 0. Empty lines make no paragraph: "a\r\n\r\nb" gives "a" and "b", and paragraph numbers count
// only lines with text.
std::vector<std::string> ChunkParagraphs(const char* text, std::size_t length) {
  std::vector<std::string> paragraphs;
  std::string current;
  for (std::size_t i = 0; i < length && text[i] != '\0'; ++i) {
    if (text[i] == '\n') {
      if (!current.empty()) paragraphs.push_back(std::move(current));
      // A moved-from string has no certain content, so it is emptied before the next line is
      // gathered.
      current.clear();
    } else if (text[i] != '\r') {
      current.push_back(text[i]);
    }
  }
  if (!current.empty()) paragraphs.push_back(std::move(current));
  return paragraphs;
}

// The first lines of a print header file; fewer when it has fewer, none when it cannot be read.
std::vector<std::string> HeaderLines(const std::string& path) {
  std::vector<std::string> lines;
  if (path.empty()) return lines;
  std::ifstream in(path);
  for (std::string line; lines.size() < kHeaderLines && std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(ZArticleChildWindow, TWindow)
  EV_WM_SETFOCUS,
  EV_WM_SIZE,
END_RESPONSE_TABLE;
// clang-format on

ZArticleChildWindow* ZArticleChildWindow::Make(TWindow& container) {
  auto* window = new ZArticleChildWindow(container);
  if (container.GetHandle()) window->Create();
  return window;
}

ZArticleChildWindow::ZArticleChildWindow(TWindow& container) : TWindow(&container) {
  // A container without a native window has no client area to ask for, so its planned size is
  // taken.
  const TRect client = container.GetHandle() ? container.GetClientRect()
                                             : TRect(0, 0, container.Attr.W, container.Attr.H);
  Attr.W = client.Width();
  Attr.H = client.Height();
  SetBkgndColor(TColor::Transparent);
  // Page requests from the view come back through Page, so they are traced like those of any other
  // caller.
  View = new artctl::ZArticleTextView(
      this, 0, 0, Attr.W, Attr.H, [this](int direction) { Page(direction); },
      [this](const artctl::TextSelection& selection) {
        Trace(trace::article::Select(selection.Begin().Paragraph, selection.Begin().Offset,
                                     selection.End().Paragraph, selection.End().Offset));
      });
}

void ZArticleChildWindow::SetupWindow() {
  TWindow::SetupWindow();
  // The handle must exist by now: without it Trace would append to the very list this loop walks.
  for (const std::string& event : Untraced) Trace(event);
  Untraced.clear();
}

void ZArticleChildWindow::Trace(const std::string& event) {
  if (!HWindow) {
    Untraced.push_back(event);
    return;
  }
  trace::Article(HWindow, event);
}

void ZArticleChildWindow::Show(content::SharedArticle article) {
  // The places found are positions in the former article and mean nothing in the next one.
  Found.clear();
  FoundIndex = -1;
  Shown = article ? std::move(article) : std::make_shared<const content::Article>();
  std::vector<artctl::TextBlock> blocks;
  blocks.reserve(Shown->Paragraphs.size() + Shown->Media.size());
  // Text blocks go first, so a block's index is its paragraph's index in Shown. FindText builds
  // its blocks in the same order, and its matches rely on this; media titles come after and are
  // not searched.
  for (const std::string& paragraph : Shown->Paragraphs) blocks.push_back({paragraph, {}});
  for (const content::MediaListEntry& entry : Shown->Media) {
    blocks.push_back({IconLabel(entry.Title), entry.TypeCode});
  }
  if (View) View->SetBlocks(std::move(blocks));
}

int ZArticleChildWindow::FindText(const char* text, bool eachWord) {
  const std::string wanted = text ? text : "";
  std::vector<std::string> texts;
  // With `eachWord`, "red  fox" is looked for as "red" and "fox"; otherwise as one text, blanks
  // included.
  if (eachWord) {
    std::istringstream words(wanted);
    for (std::string word; words >> word;) texts.push_back(word);
  } else {
    texts.push_back(wanted);
  }
  std::vector<artctl::TextBlock> blocks;
  for (const std::string& paragraph : Shown->Paragraphs) blocks.push_back({paragraph, {}});
  Found = artctl::FindInBlocks(blocks, texts);
  FoundIndex = Found.empty() ? -1 : 0;
  Trace(trace::article::Find(wanted, eachWord, Found.size()));
  ShowFound();
  return FindCount();
}

int ZArticleChildWindow::FindNext(int direction) {
  if (Found.empty()) return -1;
  const int count = FindCount();
  // Stepping back adds count - 1 instead of taking 1 away, so the sum never goes negative: with 3
  // places, back from 0 gives (0 + 2) % 3 = 2, and forward from 2 gives 0. Any direction but 0
  // goes forward.
  FoundIndex = (FoundIndex + (direction == 0 ? count - 1 : 1)) % count;
  Trace(trace::article::FindStep(direction != 0, FoundIndex + 1));
  ShowFound();
  return FoundIndex;
}

void ZArticleChildWindow::EndFind() {
  // A find without matches leaves the same state as no find, so ending it traces nothing.
  if (Found.empty() && FoundIndex == -1) return;
  Trace(trace::article::FindEnd());
  Found.clear();
  FoundIndex = -1;
  ShowFound();
}

void ZArticleChildWindow::ShowFound() {
  if (View) View->SetMatches(Found, FoundIndex);
}

bool ZArticleChildWindow::LoadArticle(long number) {
  Trace(trace::article::LoadNumber(number));
  auto article = content::FindArticleByNumber(number);
  // Asked before the move, which leaves `article` null.
  const bool found = article != nullptr;
  Show(std::move(article));
  return found;
}

bool ZArticleChildWindow::LoadArticle(const char* command) {
  const std::string text = command ? command : "";
  Trace(trace::article::LoadName(text));
  auto article = content::FindArticle(text);
  const bool found = article != nullptr;
  Show(std::move(article));
  return found;
}

bool ZArticleChildWindow::LoadArticle(ZArticleTextChunk& chunk) {
  // A chunk without text, or with no positive length, loads as an article without paragraphs.
  const std::size_t length = chunk.Text && chunk.Length > 0 ? chunk.Length : 0;
  Trace(trace::article::LoadChunk(length));
  auto text = std::make_shared<content::Article>();
  text->Paragraphs = ChunkParagraphs(chunk.Text.get(), length);
  Show(std::move(text));
  return true;
}

std::string ZArticleChildWindow::WholeText() const {
  std::string text;
  for (const std::string& paragraph : Shown->Paragraphs) text += paragraph + "\n";
  return text;
}

void ZArticleChildWindow::CopyArticle() {
  Trace(trace::article::Copy());
  // Without a view the page's text is empty, and that replaces what the clipboard held.
  if (!Options.CopyEntireArticle) {
    clipboard::SetText(View ? View->PageText() : std::string());
  } else if (Shown->Title.empty()) {
    clipboard::SetText(WholeText());
  } else {
    clipboard::SetText(Shown->Title + "\n\n" + WholeText());
  }
}

bool ZArticleChildWindow::HasSelection() const { return View && !View->Selection().Empty(); }

void ZArticleChildWindow::CopySelection() {
  // Also guards the use of View below, since there is no selection without a view.
  if (!HasSelection()) return;
  Trace(trace::article::CopySelection());
  clipboard::SetText(View->SelectedText());
}

void ZArticleChildWindow::PrintArticle() {
  Trace(trace::article::Print());
  printer::Job job;
  job.Name = Shown->Name.empty() ? "article" : Shown->Name;
  job.Header = HeaderLines(printheader::Find(*Shown).Path);
  job.Title = Shown->Title;
  job.Text = WholeText();
  // Without a view the job keeps its default font.
  if (View) {
    const LOGFONT font = View->TextFont().GetObject();
    job.FontFace = font.lfFaceName;
    job.FontHeight = font.lfHeight;
  }
  printer::Print(job);
}

ZBookmark* ZArticleChildWindow::GetMediaList(int, int* count) {
  const std::size_t items = Shown->Media.size();
  // Set before the early return, so that the caller reads 0 along with the null list.
  if (count) *count = static_cast<int>(items);
  if (items == 0) return nullptr;
  auto* list = new ZBookmark[items];
  for (std::size_t i = 0; i < items; ++i) {
    list[i].SetTypeCode(Shown->Media[i].TypeCode.c_str());
    // The title goes out whole, with the '#' marks that IconLabel takes off for the view.
    list[i].Title = Shown->Media[i].Title;
    list[i].Reference = Shown->Media[i].Reference;
  }
  return list;
}

HWND ZArticleChildWindow::GetTextWindow() { return View ? View->GetHandle() : 0; }

// The pointer is into the article shown: copy the text before the next load replaces it.
const char* ZArticleChildWindow::GetTitle() { return Shown->Title.c_str(); }

void ZArticleChildWindow::Page(int direction) {
  Trace(trace::article::Page(direction));
  if (View) View->Page(direction);
}

int ZArticleChildWindow::IsAtTop() { return !View || View->IsAtTop() ? 1 : 0; }

// The view counts pages from 0.
int ZArticleChildWindow::PageShown() const { return View ? View->PageShown() + 1 : 1; }

int ZArticleChildWindow::IsAtBottom() { return !View || View->IsAtBottom() ? 1 : 0; }

void ZArticleChildWindow::GoToPosition(unsigned short paragraph, unsigned short offset) {
  Trace(trace::article::GoTo(paragraph, offset));
  if (View) View->ShowPosition({paragraph, offset});
}

std::string ZArticleChildWindow::GetAttribute(const char* name) {
  const std::string_view wanted = name ? name : "";
  if (base::EqualNoCase(wanted, "Copyright")) {
    const printheader::Found header = printheader::Find(*Shown);
    if (!header.Problem.empty()) {
      reporter(("The print header file \"" + Shown->Attribute("Copyright") + "\" of \"" +
                Shown->Name + "\" " + header.Problem + ": it is not used")
                   .c_str(),
               "ZArticleChildWindow::GetAttribute", ZRF_ERROR, "article_child_window", __LINE__);
    }
    return header.Path;
  }
  return Shown->Attribute(wanted);
}

void ZArticleChildWindow::SetOptions(const char* options) {
  // Kept here as well as in the view, because CopyArticle reads them.
  Options.Apply(options ? options : "");
  if (View) View->SetOptions(Options);
}

void ZArticleChildWindow::EvSetFocus(HWND) {
  // The view can exist before its native window does, and only a window can take the focus.
  if (View && View->GetHandle()) View->SetFocus();
}

void ZArticleChildWindow::EvSize(uint sizeType, TSize& size) {
  TWindow::EvSize(sizeType, size);
  if (View) View->MoveWindow(0, 0, size.cx, size.cy, true);
}
