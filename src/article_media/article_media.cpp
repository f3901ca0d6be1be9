#include "article_media.h"

#include "platform/settings/profile.h"

namespace {

constexpr const char* kCaption = "ArticleMediaWindow";
constexpr TRect kPlace{28, 36, 28 + 640, 36 + 360};

bool CentroidSwitchRead = false;

}  // namespace

int MxArticleMedia::CentroidSwitch = 0;

MxArticleMedia::MxArticleMedia(TWindow* parent, const char* commandString)
    : TWindow(parent, nullptr, nullptr),
      CommandString(commandString ? commandString : ""),
      CurrentCommand(CommandString) {
  SetCaption(kCaption);

  Attr.ExStyle |= WS_EX_TRANSPARENT;
  Attr.Style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  Attr.X = kPlace.left;
  Attr.Y = kPlace.top;
  Attr.W = kPlace.Width();
  Attr.H = kPlace.Height();
  SetBkgndColor(TColor::Transparent);

  Buttons = std::make_unique<TWindowRef<MxAnimMenuButton>[]>(kMediaKinds);

  if (!CentroidSwitchRead) {
    CentroidSwitch = ZProfile().GetBool("DevParm", "Centroid", 0);
    CentroidSwitchRead = true;
  }
}

MxArticleMedia::~MxArticleMedia() = default;
