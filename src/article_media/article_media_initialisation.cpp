// What a new article-media window shows first: the initialisations that the entry points run.
#include <string>

#include "article/main_article.h"
#include "article_media.h"
#include "article_media_kinds.h"
#include "platform/frame/messages.h"

namespace {

// The kinds that an article's first item may open as, by media class, and whether the
// picture-fact button is brought up to date or the sound played afterwards. A first event
// opens the timeline instead (TimelineInit).
struct FirstItemKind {
  const char* MediaClass;
  MxArticleMedia::MediaKind Kind;
  bool UpdatesFactButton;
  bool Plays;
};
// Rows are tried from the top, and a class takes in its member codes: an item coded MIDI matches
// AUD and opens as a sound that plays, and ANIM or SLDS opens as a video.
constexpr FirstItemKind kFirstItemKinds[] = {
    {"PIC", MxArticleMedia::PictureKind, true, false},
    {"VID", MxArticleMedia::VideoKind, false, false},
    {"AUD", MxArticleMedia::SoundKind, false, true},
    {"FACT", MxArticleMedia::FactKind, false, false},
    {"ATLS", MxArticleMedia::AtlasKind, false, false},
};

}  // namespace

// The order matters: LoadButtons reads the media list through the article after its Init,
// DefaultMediaInit needs that list, and BuildButtons takes the RelatedList that LoadButtons has
// just replaced.
void MxArticleMedia::ArticleInit() {
  if (MainArticle) MainArticle->Init(CommandString.c_str());
  if (MainArticle) MainArticle->UpdateWindow();
  LoadButtons();
  DefaultMediaInit();
  if (MainArticle) MainArticle->BuildButtons(RelatedList.get());
}

void MxArticleMedia::DefaultMediaInit() {
  // An index of -1 stands for no position yet. Both indexes are set even when the article has no
  // media.
  if (CurrentIndex == -1) CurrentIndex = 0;
  ShownIndex = CurrentIndex;
  if (!MediaItems || MediaItemCount == 0) return;

  // A copy: the list goes with the next article.
  const ZBookmark first = MediaItems[0];
  for (const FirstItemKind& kind : kFirstItemKinds) {
    if (!IsMediaAMemberOf(first.TypeCode, kind.MediaClass)) continue;
    CurrentCommand = first.Reference;
    OpenInFrame(kind.Kind, first.Reference, first.TypeCode, OpenedBy::Initialisation);
    if (kind.UpdatesFactButton) UpdateMainFactButton();
    if (kind.Plays) PlayInViewer();
    return;
  }
  if (IsMediaAMemberOf(first.TypeCode, "EVNT")) TimelineInit();
}

void MxArticleMedia::PictureInit() {
  MediaInit(PictureKind, "", false, FactButtonStep::BeforeArticle);
}
void MxArticleMedia::VideoInit() {
  MediaInit(VideoKind, MediaCodeOf(CommandString), false, FactButtonStep::AfterArticle);
}
void MxArticleMedia::SoundInit() {
  MediaInit(SoundKind, "AUD", true, FactButtonStep::AfterArticle);
}
void MxArticleMedia::MidiInit() {
  MediaInit(SoundKind, "MIDI", true, FactButtonStep::AfterArticle);
}
void MxArticleMedia::AtlasInit() { MediaInit(AtlasKind, "", false, FactButtonStep::None); }
void MxArticleMedia::FactInit() { MediaInit(FactKind, "", false, FactButtonStep::None); }
void MxArticleMedia::TimelineInit() { MediaInit(TimelineKind, "", false, FactButtonStep::None); }

// Works from the item to its article: the frame opens CommandString first, and what OpenInFrame
// returns names the article to show beside it. When it names none, or there is no main article,
// this method loads no buttons, sets no index and plays nothing.
void MxArticleMedia::MediaInit(MediaKind kind, const std::string& code, bool playSound,
                               FactButtonStep step) {
  const ViewerArticle article = OpenInFrame(kind, CommandString, code, OpenedBy::Initialisation);
  if (step == FactButtonStep::BeforeArticle) UpdateMainFactButton();

  if (article.Named() && MainArticle) {
    if (article.Number != 0) {
      MainArticle->Init(article.Number);
    } else {
      MainArticle->Init(article.Reference.c_str());
    }
    if (playSound) PlayInViewer();
    LoadButtons();
    if (MainArticle) MainArticle->BuildButtons(RelatedList.get());
    if (MainArticle) MainArticle->UpdateWindow();
    // Has to follow LoadButtons, which makes the list anew. The search compares media locations,
    // not text, and gives -1 when none matches; a match at 2 lets the next click go on to 3, or
    // back to 0 if the list ends there.
    if (const auto& list = this->*MediaKindInfo(kind).List) {
      CurrentIndex = ShownIndex = FindIndexForMedia(*list, CommandString);
    }
  }

  if (step == FactButtonStep::AfterArticle) UpdateMainFactButton();
}

void MxArticleMedia::UpdateMainFactButton() {
  if (MainArticle) MainArticle->UpdateFactButton();
}

void MxArticleMedia::PlayInViewer() {
  // Posted, not sent, so the call returns without waiting for the viewer to act on it.
  if (ViewerWindow) ::PostMessage(ViewerWindow, WM_COMMAND, CM_MEDIA_PLAY, 0);
}
