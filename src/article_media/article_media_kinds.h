// The kinds of media item of the article-media window, as data: for each kind its code while an
// item of it is shown, its list, its media button with the commands that the button and the
// kind's media menu send, and the frame in which its items are shown; the three video frames;
// the order of the button bar.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "article_media.h"
#include "bookmark_array.h"
#include "platform/gdi/geometry.h"
#include "platform/settings/cmd_line.h"

struct MxMediaKindInfo {
  MxArticleMedia::MediaKind Kind;
  const char* MediaType;  // MediaType while an item of the kind is shown
  std::unique_ptr<MxBookmarkArray> MxArticleMedia::*List;
  const char* ButtonBitmap;
  int LaunchCommand;  // the kind's media menu: launch the selection
  int ClickCommand;   // the button clicked: the next item
  int EnterCommand;   // the pointer onto the button: the kind's media menu
  // The frame that shows an item; a video's frame goes by its code (MxVideoFrame).
  const char* FrameBitmap;
  TPoint LauncherPlace;        // where a launcher opens the frame
  TPoint InitialisationPlace;  // where an initialisation opens it
};

// The pointer leaving any media button, and the media menu's close command.
inline constexpr int kMediaButtonLeaveCommand = 460;
inline constexpr int kMediaMenuCloseCommand = 470;

// By MxArticleMedia::MediaKind.
inline constexpr MxMediaKindInfo kMediaKindTable[MxArticleMedia::kMediaKinds] = {
    {MxArticleMedia::PictureKind,
     "PIC",
     &MxArticleMedia::PictureList,
     "04i03.bmp",
     420,
     421,
     422,
     "04o01M.bmp",
     {248, 20},
     {248, 20}},
    {MxArticleMedia::VideoKind,
     "VID",
     &MxArticleMedia::VideoList,
     "04i01.bmp",
     400,
     401,
     402,
     nullptr,
     {248, 20},
     {248, 20}},
    {MxArticleMedia::SoundKind,
     "AUD",
     &MxArticleMedia::SoundList,
     "04i02.bmp",
     410,
     411,
     412,
     "04o05.bmp",
     {248, 20},
     {248, 20}},
    {MxArticleMedia::TimelineKind,
     "EVNT",
     &MxArticleMedia::EventList,
     "04i07.bmp",
     430,
     431,
     432,
     "04o10.bmp",
     {248, 2},
     {248, 20}},
    {MxArticleMedia::AtlasKind,
     "ATLS",
     &MxArticleMedia::AtlasList,
     "04i04.bmp",
     450,
     451,
     452,
     "04o01M.bmp",
     {248, 20},
     {248, 20}},
    {MxArticleMedia::FactKind,
     "FACT",
     &MxArticleMedia::FactList,
     "04i06.bmp",
     440,
     441,
     442,
     "04o06.bmp",
     {248, 4},
     {248, 4}},
};

inline const MxMediaKindInfo& MediaKindInfo(MxArticleMedia::MediaKind kind) {
  return kMediaKindTable[kind];
}

// The kinds in the order of their buttons, left to right.
inline constexpr MxArticleMedia::MediaKind kButtonBarOrder[] = {
    MxArticleMedia::PictureKind, MxArticleMedia::VideoKind,    MxArticleMedia::SoundKind,
    MxArticleMedia::AtlasKind,   MxArticleMedia::TimelineKind, MxArticleMedia::FactKind};

// The frames of moving images, by media type code: the frame bitmap, the places of its play
// and stop buttons ((0, 0): the frame's defaults) and the display rectangle of the viewer.
struct MxVideoFrame {
  std::string_view Code;
  const char* Bitmap;
  TPoint Button1;
  TPoint Button2;
  TRect Display;
};
inline constexpr MxVideoFrame kVideoFrames[] = {
    {"VID", "04o09.bmp", {0, 0}, {0, 0}, {93, 61, 253, 181}},
    {"ANIM", "04o07.bmp", {192, 282}, {240, 282}, {11, 30, 331, 270}},
    {"SLDS", "04o08.bmp", {204, 254}, {252, 254}, {11, 46, 331, 246}},
};

// The frame of a video code; null for any other code, for which there is none.
inline const MxVideoFrame* VideoFrameFor(std::string_view code) {
  for (const MxVideoFrame& frame : kVideoFrames) {
    if (frame.Code == code) return &frame;
  }
  return nullptr;
}

// The md key of an item's reference: the code that chooses a video's frame and a sound's
// viewer.
inline std::string MediaCodeOf(const std::string& reference) {
  std::string code;
  ZCmdLine(reference).GetValue("md", code);
  return code;
}
